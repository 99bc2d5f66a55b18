/*
 * Appends integers and length-prefixed byte runs to a growing buffer, low byte first, and reads
 * them back in the same order. Reader bounds-checks through take, which latches a failure flag, so
 * a caller can read a whole message and test for failure once at the end. Failed reads yield zero
 * or empty values.
 */
#include "wire/codec.h"

namespace wire
{

void Writer::put(uint64_t v, size_t bytes)
{
    const size_t at = m_out.size();
    m_out.resize(at + bytes);
    // Low byte first whatever the host order: 0x1234 in two bytes becomes 34 12.
    for (size_t i = 0; i < bytes; ++i) m_out[at + i] = uint8_t(v >> (8 * i));
}

Writer& Writer::u8(uint8_t v)
{
    m_out.push_back(v);
    return *this;
}

Writer& Writer::u16(uint16_t v)
{
    put(v, 2);
    return *this;
}

Writer& Writer::u32(uint32_t v)
{
    put(v, 4);
    return *this;
}

Writer& Writer::u64(uint64_t v)
{
    put(v, 8);
    return *this;
}

Writer& Writer::str(const std::string& s)
{
    return blob(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

Writer& Writer::blob(const uint8_t* p, size_t n)
{
    u32(uint32_t(n));
    return raw(p, n);
}

Writer& Writer::raw(const uint8_t* p, size_t n)
{
    if (n) m_out.insert(m_out.end(), p, p + n);
    return *this;
}

bool Reader::take(size_t n)
{
    // Comparing with the bytes left, not with m_at + n, cannot wrap for a huge n.
    if (m_fail || m_n - m_at < n) {
        m_fail = true;
        return false;
    }
    return true;
}

uint8_t Reader::u8()
{
    if (!take(1)) return 0;
    return m_p[m_at++];
}

uint16_t Reader::u16()
{
    if (!take(2)) return 0;
    const uint16_t v = uint16_t(m_p[m_at] | m_p[m_at + 1] << 8);
    m_at += 2;
    return v;
}

uint32_t Reader::u32()
{
    if (!take(4)) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | m_p[m_at + size_t(i)];
    m_at += 4;
    return v;
}

uint64_t Reader::u64()
{
    if (!take(8)) return 0;
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | m_p[m_at + size_t(i)];
    m_at += 8;
    return v;
}

std::string Reader::str()
{
    const uint32_t n = u32();
    // If the length itself could not be read, n is 0 and take(0) still fails through the latched
    // flag.
    if (!take(n)) return std::string();
    std::string s(reinterpret_cast<const char*>(m_p + m_at), n);
    m_at += n;
    return s;
}

std::vector<uint8_t> Reader::blob()
{
    const uint32_t n = u32();
    if (!take(n)) return {};
    std::vector<uint8_t> v(m_p + m_at, m_p + m_at + n);
    m_at += n;
    return v;
}

} // namespace wire
