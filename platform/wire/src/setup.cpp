/*
 * Builds and parses setup packets, and reads values out of replies. A packet is a head with a
 * command at offset 2 and a payload length at offset 4, both high byte first, then the payload.
 * Payload gathers the arguments that makePacket wraps; parsePacket is its inverse.
 */
#include "wire/setup.h"

#include <cstring>

namespace wire::setup
{

void putBe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

void putBe32(uint8_t* p, uint32_t v)
{
    // The shifts run 24, 16, 8, 0, so the high byte comes first.
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}

uint16_t getBe16(const uint8_t* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

uint32_t getBe32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

Payload& Payload::u32(uint32_t v)
{
    uint8_t b[4];
    putBe32(b, v);
    m_data.insert(m_data.end(), b, b + 4);
    return *this;
}

Payload& Payload::text(const std::string& s)
{
    m_data.insert(m_data.end(), s.begin(), s.end());
    m_data.push_back(0);
    return *this;
}

std::vector<uint8_t> makePacket(uint16_t command, const std::vector<uint8_t>& payload)
{
    // The vector starts zeroed, so the first two bytes, not set below, go out as 0.
    std::vector<uint8_t> p(kHeadSize + payload.size());
    putBe16(p.data() + 2, command);
    putBe32(p.data() + 4, uint32_t(payload.size()));
    if (!payload.empty()) std::memcpy(p.data() + kHeadSize, payload.data(), payload.size());
    return p;
}

bool parsePacket(const std::vector<uint8_t>& packet, uint16_t& command, std::vector<uint8_t>& payload)
{
    if (packet.size() < kHeadSize) return false;
    const uint32_t len = getBe32(packet.data() + 4);
    // The length must match exactly: both missing and surplus bytes are rejected, before the
    // outputs are touched.
    if (len != packet.size() - kHeadSize) return false;
    command = getBe16(packet.data() + 2);
    payload.assign(packet.begin() + kHeadSize, packet.end());
    return true;
}

std::string replyText(const std::vector<uint8_t>& reply)
{
    size_t n = 0;
    while (n < reply.size() && reply[n]) ++n;
    // Ends at the first zero byte, or at the end of the reply if there is none.
    return std::string(reinterpret_cast<const char*>(reply.data()), n);
}

bool replyU32(const std::vector<uint8_t>& reply, size_t at, uint32_t& out)
{
    if (reply.size() < at + 4) return false;
    out = getBe32(reply.data() + at);
    return true;
}

} // namespace wire::setup
