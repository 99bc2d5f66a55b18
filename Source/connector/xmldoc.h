#pragma once

// A small XML reader with the operations the connector uses: load a document from a 16-bit text, select nodes by
// a path, read attributes and text, and the parse error's line, column and reason. Answers from the network are
// outside input: every read can fail and says so.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace oxwyn
{

class XmlNode
{
public:
    explicit XmlNode(pugi::xml_node node) : m_node(node) {}
    std::vector<XmlNode> selectNodes(const char* path) const;
    bool hasAttribute(const char* name) const;
    std::u16string attribute(const char* name) const; // empty when missing
    // a decimal 32-bit integer and nothing else; false for a missing or malformed value
    bool attributeInt(const char* name, int32_t& out) const;
    std::u16string text() const;

private:
    pugi::xml_node m_node;
};

struct XmlParseError {
    int line = 0;
    int column = 0;
    std::u16string reason;
};

class XmlDocument
{
public:
    bool loadXml(const char16_t* text); // false for a null text or a parse error
    const XmlParseError& parseError() const { return m_error; }
    std::vector<XmlNode> selectNodes(const char* path) const;

private:
    pugi::xml_document m_doc;
    XmlParseError m_error;
};

// strict decimal 32-bit integer
bool parseInt32(const std::u16string& text, int32_t& out);

} // namespace oxwyn
