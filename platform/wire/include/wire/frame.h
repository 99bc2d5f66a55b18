// Frames of the PC-recorder protocol: an 8-byte head {magic, version, type, length} in network byte order and a
// body of at most kMaxBody bytes. Pure functions and a streaming decoder; no sockets, no threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wire
{

constexpr uint8_t kMagic = 0x57;
constexpr uint8_t kVersion = 1;
constexpr size_t kHeadSize = 8;
// Largest body a peer accepts; a frame that announces more closes the connection.
constexpr uint32_t kMaxBody = 8u << 20;
// Largest body of the frames a peer sends before it has logged in (Hello, Login): a server refuses more then.
constexpr uint32_t kMaxLoginBody = 512;

enum class Type : uint16_t {
    Hello = 1,       // first frame of a connection: the service it wants
    Login = 2,       // user and password; answered by an Answer named "Login"
    Request = 3,     // named request with optional XML
    Answer = 4,      // answer to a Request (same sequence number)
    Notify = 5,      // three texts, unasked
    Video = 6,       // one compressed picture of a channel
    Audio = 7,       // one compressed audio packet of a channel
    Event = 8,       // one live event of a channel
    SetupPacket = 9, // a remote-setup packet, as the recorder reads it (big-endian head and payload)
    SetupReply = 10, // the recorder's reply bytes (may be empty: no reply)
    FileGet = 11,    // fetch a file the recorder offers
    FilePut = 12,    // upload a file by plain name
    FileData = 13,   // the content of a fetched file
    FileResult = 14, // outcome of a FileGet or FilePut
    BackupData = 15, // a chunk of a backup range stream
    Bye = 16,        // the sender closes
};
constexpr uint16_t kLastType = 16;

struct Head {
    Type type = Type::Bye;
    uint32_t length = 0;
};

// Head of a frame into 8 bytes.
void encodeHead(Type type, uint32_t length, uint8_t* out);
// Reads a head; false with a reason for a wrong magic, another version, an unknown type or a body above `cap`.
bool decodeHead(const uint8_t* in, Head& out, std::string* why, uint32_t cap = kMaxBody);
// A whole frame: head and body.
std::vector<uint8_t> encodeFrame(Type type, const std::vector<uint8_t>& body);

struct Frame {
    Type type = Type::Bye;
    std::vector<uint8_t> body;
};

// Cuts frames out of a byte stream as it arrives. After an error it stays in error.
class FrameDecoder
{
public:
    enum class Status { NeedMore, Frame, Error };
    explicit FrameDecoder(uint32_t cap = kMaxBody) : m_cap(cap) {}

    void feed(const uint8_t* data, size_t size);
    // The next whole frame into `out`, or NeedMore, or Error (see error()).
    Status next(Frame& out);
    const std::string& error() const { return m_error; }
    // Bytes held that do not yet make a frame: non-zero at the end of a stream means it was cut short.
    size_t pending() const { return m_buf.size() - m_pos; }

private:
    uint32_t m_cap;
    std::vector<uint8_t> m_buf;
    size_t m_pos = 0;
    std::string m_error;
};

} // namespace wire
