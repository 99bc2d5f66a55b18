// Remote-setup packets as the recorder reads them: a 2-byte reserved field, a big-endian u16 command, a big-endian
// u32 length and the payload, whose integers are big-endian too. The one place that converts that byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wire::setup
{

constexpr size_t kHeadSize = 8;

void putBe16(uint8_t* p, uint16_t v);
void putBe32(uint8_t* p, uint32_t v);
uint16_t getBe16(const uint8_t* p);
uint32_t getBe32(const uint8_t* p);

// Builds payloads field by field in the recorder's order.
class Payload
{
public:
    Payload& u32(uint32_t v);
    Payload& i32(int32_t v) { return u32(uint32_t(v)); }
    Payload& text(const std::string& s); // with its NUL
    const std::vector<uint8_t>& data() const { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

// A whole packet: head and payload.
std::vector<uint8_t> makePacket(uint16_t command, const std::vector<uint8_t>& payload);
// Command and payload of a packet; false when the head is short or its length disagrees with the bytes.
bool parsePacket(const std::vector<uint8_t>& packet, uint16_t& command, std::vector<uint8_t>& payload);
// A reply read as a NUL-terminated text (CAPS, RESULT); empty when there is none.
std::string replyText(const std::vector<uint8_t>& reply);
// The big-endian u32 at byte `at` of a reply; false when the reply is shorter.
bool replyU32(const std::vector<uint8_t>& reply, size_t at, uint32_t& out);

} // namespace wire::setup
