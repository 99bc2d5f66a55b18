/*
 * Packs and checks the fixed head in front of a frame body, and cuts a byte stream back into
 * frames. Type and length go high byte first, unlike the fields inside bodies. FrameDecoder
 * gathers input through feed and gives out one frame per next call, so next has to be repeated
 * until it wants more. A bad head leaves its text in m_error; from then on feed ignores input and
 * next keeps returning Error.
 */
#include "wire/frame.h"

#include <cstring>

namespace wire
{

void encodeHead(Type type, uint32_t length, uint8_t* out)
{
    const uint16_t t = uint16_t(type);
    out[0] = kMagic;
    out[1] = kVersion;
    out[2] = uint8_t(t >> 8);
    out[3] = uint8_t(t);
    out[4] = uint8_t(length >> 24);
    out[5] = uint8_t(length >> 16);
    out[6] = uint8_t(length >> 8);
    out[7] = uint8_t(length);
}

bool decodeHead(const uint8_t* in, Head& out, std::string* why, uint32_t cap)
{
    auto fail = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (in[0] != kMagic) return fail("bad magic");
    if (in[1] != kVersion) return fail("unsupported version");
    const uint16_t t = uint16_t(in[2] << 8 | in[3]);
    if (t == 0 || t > kLastType) return fail("unknown frame type");
    const uint32_t len = uint32_t(in[4]) << 24 | uint32_t(in[5]) << 16 | uint32_t(in[6]) << 8 | in[7];
    // Checked before out is written, so a rejected head leaves out as it was.
    if (len > cap) return fail("oversize frame");
    out.type = Type(t);
    out.length = len;
    return true;
}

std::vector<uint8_t> encodeFrame(Type type, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out(kHeadSize + body.size());
    encodeHead(type, uint32_t(body.size()), out.data());
    if (!body.empty()) std::memcpy(out.data() + kHeadSize, body.data(), body.size());
    return out;
}

void FrameDecoder::feed(const uint8_t* data, size_t size)
{
    if (!m_error.empty() || size == 0) return;
    // drop what was consumed before growing
    if (m_pos > 0 && m_pos == m_buf.size()) {
        m_buf.clear();
        m_pos = 0;
    } else if (m_pos > 65536) {
        // Erasing moves the unread tail down, so it waits until more than 64 KiB is consumed.
        m_buf.erase(m_buf.begin(), m_buf.begin() + std::ptrdiff_t(m_pos));
        m_pos = 0;
    }
    m_buf.insert(m_buf.end(), data, data + size);
}

FrameDecoder::Status FrameDecoder::next(Frame& out)
{
    if (!m_error.empty()) return Status::Error;
    if (m_buf.size() - m_pos < kHeadSize) return Status::NeedMore;
    Head h;
    if (!decodeHead(m_buf.data() + m_pos, h, &m_error, m_cap)) return Status::Error;
    // m_pos has not moved yet, so the same head is decoded again once more bytes are in.
    if (m_buf.size() - m_pos - kHeadSize < h.length) return Status::NeedMore;
    const uint8_t* body = m_buf.data() + m_pos + kHeadSize;
    out.type = h.type;
    out.body.assign(body, body + h.length);
    m_pos += kHeadSize + h.length;
    return Status::Frame;
}

} // namespace wire
