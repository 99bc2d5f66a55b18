// Little-endian field writer and bounds-checked reader for frame bodies. Records go field by field: no struct
// images and no pointers on the wire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wire
{

class Writer
{
public:
    Writer() { m_out.reserve(64); }
    Writer& u8(uint8_t v);
    Writer& u16(uint16_t v);
    Writer& u32(uint32_t v);
    Writer& i32(int32_t v) { return u32(uint32_t(v)); }
    Writer& u64(uint64_t v);
    // u32 length, then the bytes
    Writer& str(const std::string& s);
    Writer& blob(const uint8_t* p, size_t n);
    Writer& blob(const std::vector<uint8_t>& v) { return blob(v.data(), v.size()); }
    // bytes without a length: only as the last field
    Writer& raw(const uint8_t* p, size_t n);
    std::vector<uint8_t>& bytes() { return m_out; }
    std::vector<uint8_t> take() { return std::move(m_out); }

private:
    // little-endian, the low `bytes` bytes of v
    void put(uint64_t v, size_t bytes);
    std::vector<uint8_t> m_out;
};

// Reads fields in order; any read past the end sets the failure flag and yields zeros from then on.
class Reader
{
public:
    Reader(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
    explicit Reader(const std::vector<uint8_t>& v) : Reader(v.data(), v.size()) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int32_t i32() { return int32_t(u32()); }
    uint64_t u64();
    std::string str();
    std::vector<uint8_t> blob();
    size_t left() const { return m_fail ? 0 : m_n - m_at; }
    const uint8_t* here() const { return m_p + m_at; }
    bool ok() const { return !m_fail; }
    // ok and every byte read
    bool done() const { return !m_fail && m_at == m_n; }

private:
    bool take(size_t n);
    const uint8_t* m_p;
    size_t m_n;
    size_t m_at = 0;
    bool m_fail = false;
};

} // namespace wire
