/*
 * Turns message structs into frame bodies and back. Each encode writes its fields through a Writer
 * and the matching decode reads them in the same order, so a change on one side needs the same
 * change on the other; no names or tags go on the wire. Video and audio differ: a fixed prefix is
 * followed by raw media bytes up to the end of the body. wellFormed picks the decoder for a frame
 * type and keeps just its verdict.
 */
#include "wire/messages.h"

#include "wire/codec.h"

namespace wire
{

const char kServiceLive[] = "live";
const char kServicePlayback[] = "playback";
const char kServiceSetup[] = "setup";
const char kServiceBackup[] = "backup";

const char kSuccess[] = "Success";
const char kLoginFailed[] = "LoginFailed";
const char kNotSupported[] = "NotSupported";
const char kUnknownProtocol[] = "UnknownProtocol";

namespace
{

// Starts event, video and audio bodies. getKey has to read the same four fields in the same order,
// or the fields behind them shift too.
void putKey(Writer& w, const ChannelKey& k)
{
    w.i32(k.product).i32(k.session).i32(k.key).u32(k.flags);
}

ChannelKey getKey(Reader& r)
{
    ChannelKey k;
    k.product = r.i32();
    k.session = r.i32();
    k.key = r.i32();
    k.flags = r.u32();
    return k;
}

} // namespace

std::vector<uint8_t> encode(const Hello& m)
{
    return Writer().str(m.service).u32(m.version).take();
}
// Fills m in place even when it returns false: fields past the point of failure become zero or
// empty. The contents of m count only on true, and the other decoders that fill a struct work the
// same way.
bool decode(const std::vector<uint8_t>& body, Hello& m)
{
    Reader r(body);
    m.service = r.str();
    m.version = r.u32();
    return r.done();
}

std::vector<uint8_t> encode(const Login& m)
{
    return Writer().str(m.user).str(m.password).take();
}
bool decode(const std::vector<uint8_t>& body, Login& m)
{
    Reader r(body);
    m.user = r.str();
    m.password = r.str();
    return r.done();
}

std::vector<uint8_t> encode(const Request& m)
{
    // The flag travels apart from the text, so a request without XML stays distinct from one with
    // an empty XML string.
    return Writer().u32(m.seq).str(m.name).u8(m.hasXml ? 1 : 0).str(m.xml).take();
}
bool decode(const std::vector<uint8_t>& body, Request& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.name = r.str();
    const uint8_t has = r.u8();
    m.hasXml = has != 0;
    m.xml = r.str();
    // The flag byte must be exactly 0 or 1. A 2 would already have set hasXml, but the body is
    // still rejected.
    return r.done() && has <= 1;
}

std::vector<uint8_t> encode(const Answer& m)
{
    return Writer().u32(m.seq).str(m.name).str(m.result).str(m.xml).take();
}
bool decode(const std::vector<uint8_t>& body, Answer& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.name = r.str();
    m.result = r.str();
    m.xml = r.str();
    return r.done();
}

std::vector<uint8_t> encode(const Notify& m)
{
    return Writer().str(m.text1).str(m.text2).str(m.text3).take();
}
bool decode(const std::vector<uint8_t>& body, Notify& m)
{
    Reader r(body);
    m.text1 = r.str();
    m.text2 = r.str();
    m.text3 = r.str();
    return r.done();
}

std::vector<uint8_t> encode(const Event& m)
{
    // A named Writer is needed because putKey takes a non-const reference, which a temporary
    // cannot bind to.
    Writer w;
    putKey(w, m.ch);
    w.u64(m.time).u16(m.type).u16(m.status).i32(m.channel);
    return w.take();
}
bool decode(const std::vector<uint8_t>& body, Event& m)
{
    Reader r(body);
    m.ch = getKey(r);
    m.time = r.u64();
    m.type = r.u16();
    m.status = r.u16();
    m.channel = r.i32();
    return r.done();
}

std::vector<uint8_t> encode(const SetupPacket& m)
{
    return Writer().u32(m.seq).blob(m.packet).take();
}
// The inner packet is carried as plain bytes; its own head and length are not looked at here.
bool decode(const std::vector<uint8_t>& body, SetupPacket& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.packet = r.blob();
    return r.done();
}

std::vector<uint8_t> encode(const SetupReply& m)
{
    return Writer().u32(m.seq).blob(m.reply).take();
}
bool decode(const std::vector<uint8_t>& body, SetupReply& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.reply = r.blob();
    return r.done();
}

std::vector<uint8_t> encode(const FileGet& m)
{
    return Writer().u32(m.seq).str(m.path).take();
}
bool decode(const std::vector<uint8_t>& body, FileGet& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.path = r.str();
    return r.done();
}

std::vector<uint8_t> encode(const FilePut& m)
{
    return Writer().u32(m.seq).str(m.name).blob(m.content).take();
}
bool decode(const std::vector<uint8_t>& body, FilePut& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.name = r.str();
    m.content = r.blob();
    return r.done();
}

std::vector<uint8_t> encode(const FileData& m)
{
    return Writer().u32(m.seq).str(m.path).blob(m.content).take();
}
bool decode(const std::vector<uint8_t>& body, FileData& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.path = r.str();
    m.content = r.blob();
    return r.done();
}

std::vector<uint8_t> encode(const FileResult& m)
{
    return Writer().u32(m.seq).i32(m.status).str(m.text).take();
}
bool decode(const std::vector<uint8_t>& body, FileResult& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.status = r.i32();
    m.text = r.str();
    return r.done();
}

// The chunk carries its own length although it is the last field, so a body cut short fails to
// decode. Media data has no such length.
std::vector<uint8_t> encode(const BackupData& m)
{
    return Writer().u32(m.seq).blob(m.chunk).take();
}
bool decode(const std::vector<uint8_t>& body, BackupData& m)
{
    Reader r(body);
    m.seq = r.u32();
    m.chunk = r.blob();
    return r.done();
}

// Writes the 40 bytes in front of a picture: 16 of key and 24 of head. Being separate from the
// picture, they can be sent with a shared picture buffer that is not copied.
std::vector<uint8_t> encodeVideoPrefix(const ChannelKey& ch, const VideoHead& h)
{
    Writer w;
    putKey(w, ch);
    w.u64(h.time).i32(h.compress).u16(h.width).u16(h.height).i32(h.value1).u16(h.value2).u16(h.keyFrame);
    return w.take();
}

// The audio counterpart, 36 bytes: 16 of key and 20 of head.
std::vector<uint8_t> encodeAudioPrefix(const ChannelKey& ch, const AudioHead& h)
{
    Writer w;
    putKey(w, ch);
    w.u64(h.time).i32(h.format).i32(h.rate).u16(h.channels).u16(h.bits);
    return w.take();
}

std::vector<uint8_t> encodeVideo(const Media& m)
{
    Writer w;
    // Replaces the writer's empty buffer with the finished prefix; raw then appends behind it.
    w.bytes() = encodeVideoPrefix(m.ch, m.video);
    // raw adds no length: the frame length already tells where the picture ends.
    return w.raw(m.data.data(), m.data.size()).take();
}

// Copies nothing: data points into body and is valid only as long as body is neither changed nor
// freed. On false, data and size are untouched, though ch and h may be partly filled.
bool decodeVideo(const uint8_t* body, size_t bodySize, ChannelKey& ch, VideoHead& h, const uint8_t*& data, size_t& size)
{
    Reader r(body, bodySize);
    ch = getKey(r);
    h.time = r.u64();
    h.compress = r.i32();
    h.width = r.u16();
    h.height = r.u16();
    h.value1 = r.i32();
    h.value2 = r.u16();
    h.keyFrame = r.u16();
    // ok() and not done(), because the media bytes are still unread at this point. Zero media
    // bytes are accepted.
    if (!r.ok()) return false;
    data = r.here();
    size = r.left();
    return true;
}

bool decodeAudio(const uint8_t* body, size_t bodySize, ChannelKey& ch, AudioHead& h, const uint8_t*& data, size_t& size)
{
    Reader r(body, bodySize);
    ch = getKey(r);
    h.time = r.u64();
    h.format = r.i32();
    h.rate = r.i32();
    h.channels = r.u16();
    h.bits = r.u16();
    if (!r.ok()) return false;
    data = r.here();
    size = r.left();
    return true;
}

bool decodeVideo(const std::vector<uint8_t>& body, Media& m)
{
    const uint8_t* p = nullptr;
    size_t n = 0;
    if (!decodeVideo(body.data(), body.size(), m.ch, m.video, p, n)) return false;
    // Copies the picture out, so m does not depend on body afterwards.
    m.data.assign(p, p + n);
    return true;
}

// Decodes into a throwaway struct, so it judges the structure of a body and not the meaning of its
// values. A hello with an unknown service name passes here and is refused by Greeting. A new frame
// type needs a case here, or its bodies count as malformed.
bool wellFormed(Type type, const std::vector<uint8_t>& body)
{
    ChannelKey ch;
    // Outputs the media decoders require; they are not read here, so they can stay unset.
    const uint8_t* p;
    size_t n;
    switch (type) {
    case Type::Hello: {
        Hello m;
        return decode(body, m);
    }
    case Type::Login: {
        Login m;
        return decode(body, m);
    }
    case Type::Request: {
        Request m;
        return decode(body, m);
    }
    case Type::Answer: {
        Answer m;
        return decode(body, m);
    }
    case Type::Notify: {
        Notify m;
        return decode(body, m);
    }
    case Type::Video: {
        VideoHead h;
        return decodeVideo(body.data(), body.size(), ch, h, p, n);
    }
    case Type::Audio: {
        AudioHead h;
        return decodeAudio(body.data(), body.size(), ch, h, p, n);
    }
    case Type::Event: {
        Event m;
        return decode(body, m);
    }
    case Type::SetupPacket: {
        SetupPacket m;
        return decode(body, m);
    }
    case Type::SetupReply: {
        SetupReply m;
        return decode(body, m);
    }
    case Type::FileGet: {
        FileGet m;
        return decode(body, m);
    }
    case Type::FilePut: {
        FilePut m;
        return decode(body, m);
    }
    case Type::FileData: {
        FileData m;
        return decode(body, m);
    }
    case Type::FileResult: {
        FileResult m;
        return decode(body, m);
    }
    case Type::BackupData: {
        BackupData m;
        return decode(body, m);
    }
    case Type::Bye:
        return body.empty();
    }
    // Reached for a type value that has no case above.
    return false;
}

} // namespace wire
