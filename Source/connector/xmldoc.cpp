/*
 * Wraps pugixml for 16-bit text: loadXml converts to UTF-8 and parses, selectNodes runs an XPath
 * query, and the nodes convert values back on reading. Nodes are handles into the document's tree,
 * so they must not be used after the next loadXml or after the document is gone.
 */
#include "connector/xmldoc.h"

#include "win/wtext.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace oxwyn
{

bool parseInt32(const std::u16string& text, int32_t& out)
{
    const std::string s = win::toUtf8(text);
    if (s.empty() || s.size() > 16) return false;
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    // end must reach the last byte, so "12a" fails; the range test works on 64 bits, so 2147483648
    // is refused instead of wrapping.
    if (errno != 0 || end != begin + s.size() || v < INT32_MIN || v > INT32_MAX) return false;
    if (s[0] == ' ' || s[0] == '\t' || s[0] == '\n' || s[0] == '+') return false;
    out = static_cast<int32_t>(v);
    return true;
}

std::vector<XmlNode> XmlNode::selectNodes(const char* path) const
{
    std::vector<XmlNode> nodes;
    // pugixml throws on a malformed path; the caller then gets an empty list, the same as for no
    // match.
    try {
        // A path can also match attributes, whose node() is empty; those are left out.
        for (const pugi::xpath_node& n : m_node.select_nodes(path))
            if (n.node()) nodes.emplace_back(n.node());
    } catch (const pugi::xpath_exception&) {
        nodes.clear();
    }
    return nodes;
}

bool XmlNode::hasAttribute(const char* name) const
{
    return bool(m_node.attribute(name));
}

std::u16string XmlNode::attribute(const char* name) const
{
    return win::fromUtf8(m_node.attribute(name).value());
}

bool XmlNode::attributeInt(const char* name, int32_t& out) const
{
    if (!hasAttribute(name)) return false;
    return parseInt32(attribute(name), out);
}

std::u16string XmlNode::text() const
{
    return win::fromUtf8(m_node.text().get());
}

bool XmlDocument::loadXml(const char16_t* text)
{
    m_doc.reset();
    m_error = {};
    if (!text) {
        m_error.reason = u"no text";
        return false;
    }
    const std::string utf8 = win::toUtf8(text);
    const pugi::xml_parse_result r =
        m_doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    if (r) return true;
    // line and column of the error offset
    int line = 1, column = 1;
    const ptrdiff_t end = std::min<ptrdiff_t>(r.offset, static_cast<ptrdiff_t>(utf8.size()));
    for (ptrdiff_t i = 0; i < end; ++i) {
        if (utf8[size_t(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    m_error.line = line;
    m_error.column = column;
    m_error.reason = win::fromUtf8(r.description());
    // A failed parse can leave a partial tree; dropping it makes later queries find nothing.
    m_doc.reset();
    return false;
}

std::vector<XmlNode> XmlDocument::selectNodes(const char* path) const
{
    return XmlNode(m_doc).selectNodes(path);
}

} // namespace oxwyn
