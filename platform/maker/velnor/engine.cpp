// The network engines: Velnor.Playback and Velnor.Live (and their Q7C.Quomb editions) over the wire protocol. One
// connection per session id, each read by an I/O thread of its own that calls the delegate; requests are sent from
// the caller's thread. Built once per library: VELNOR_LIVE and VELNOR_Q7C choose the kind and the edition.
#include "velnor/velnor.h"

#include "wire/client.h"
#include "wire/messages.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#ifndef VELNOR_LIVE
#error VELNOR_LIVE must be 0 or 1
#endif

// Gives the entry points unmangled C names and keeps them visible even when the library is built
// with hidden symbols.
#define VELNOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

using namespace Tessaro;

#if VELNOR_LIVE
namespace Kind = Tessaro::Live;
// Sent in the Hello frame, so it tells the recorder which service this connection wants.
const char* const kService = wire::kServiceLive;
#else
namespace Kind = Tessaro::Playback;
const char* const kService = wire::kServicePlayback;
#endif

#if VELNOR_Q7C
// The one id for which the exported entry points below create an engine.
const Iid kEngineId = Kind::kIidEngineQ7C;
#else
const Iid kEngineId = Kind::kIidEngine;
#endif

// Encodes UTF-16 as UTF-8. Null gives an empty string, and a surrogate without its partner becomes
// U+FFFD.
std::string utf8(const char16_t* s)
{
    std::string out;
    if (!s) return out;
    for (; *s; ++s) {
        uint32_t c = *s;
        // Looking at s[1] stays within the string, since *s is not the terminator and s[1] is at
        // worst that. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step
        // skips the second half.
        if (c >= 0xD800 && c <= 0xDBFF && s[1] >= 0xDC00 && s[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(s[1]) - 0xDC00);
            ++s;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Decodes UTF-8 from the wire without ever failing: c starts as U+FFFD and is replaced only where
// a sequence can be read, while n counts the bytes to step over.
std::u16string utf16(const std::string& s)
{
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const uint8_t b = uint8_t(s[i]);
        uint32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
        }
        if (n > 1) {
            // A sequence cut off by the end of the string uses up the rest and yields a single
            // U+FFFD.
            if (i + n > s.size()) {
                n = s.size() - i;
            } else {
                // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for n of 2,
                // 3 or 4. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
                c = b & (0x7F >> n);
                for (size_t k = 1; k < n; ++k) {
                    const uint8_t cb = uint8_t(s[i + k]);
                    if ((cb & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        // Stops before the offending byte so that it is read again as a new start:
                        // E2 82 41 gives U+FFFD and then "A".
                        n = k;
                        break;
                    }
                    c = c << 6 | (cb & 0x3F);
                }
            }
        }
        i += n;
        // Splits a value above 0xFFFF into a surrogate pair: 0x1F600 leaves 0xF600, giving D83D
        // and DE00. Values beyond 0x10FFFF take the other branch and become U+FFFD.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c > 0xFFFF ? 0xFFFD : c);
        }
    }
    return out;
}

// Splits the 64-bit time into its low and high halves, low half first.
FileTime fileTime(uint64_t t)
{
    return {uint32_t(t), uint32_t(t >> 32)};
}

// One connection to the recorder.
struct Link {
    // Shared between the engine's map, the I/O thread and any call in progress, so it outlives its
    // removal from the map. The three atomics are the fields that callers and the I/O thread both
    // touch while the connection runs.
    int32_t id = 0;
    std::string host;
    uint16_t port = 0;
    std::string user, password;
    wire::Client client;
    std::thread io;
    std::atomic<bool> loggedIn{false};
    std::atomic<bool> stopping{false};
    std::atomic<uint32_t> seq{0};
};

class Engine : public Kind::IConnectorEngine
{
public:
    Engine();
    ~Engine() override;

    Result QueryInterface(const Iid* iid, void** out) override
    {
        if (!out) return kInvalidArg;
        if (iid && (*iid == kEngineId || *iid == kIidObject)) {
            *out = static_cast<Kind::IConnectorEngine*>(this);
            return kOk;
        }
        *out = nullptr;
        return kNoInterface;
    }

    int32_t Version() override { return 1; }

    Result Initialize(const char16_t* initXml, Kind::IConnectorDelegate* delegate) override
    {
        // The checks come before the assignment, so a refused call leaves the previous delegate in
        // place.
        if (!delegate) return kInvalidArg;
        // the options are read for their form only: this engine needs none of the limits
        pugi::xml_document doc;
        if (initXml && !doc.load_string(utf8(initXml).c_str())) return kInvalidArg;
        std::lock_guard<std::mutex> lock(m_lock);
        m_delegate = delegate;
        return kOk;
    }

    Result Terminate() override
    {
        // The ids are copied first because Disconnect() takes m_lock itself and erases from the
        // map. The delegate stays set, so Connect() still works afterwards.
        std::vector<int32_t> ids;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (const auto& [id, l] : m_links) ids.push_back(id);
        }
        for (const int32_t id : ids) Disconnect(id);
        return kOk;
    }

    Result Connect(int32_t sessionId, const char16_t* address, int32_t port, const char16_t* userId,
                   const char16_t* password) override
    {
        if (!address || port <= 0 || port > 65535) return kInvalidArg;
        // A session id has at most one connection, so an earlier one is ended first. This must
        // happen before m_lock is taken below, because Disconnect() locks it too.
        Disconnect(sessionId);
        auto link = std::make_shared<Link>();
        link->id = sessionId;
        link->host = utf8(address);
        link->port = uint16_t(port);
        link->user = utf8(userId);
        link->password = utf8(password);
        // Held until the thread is stored in link->io. run() begins by taking the same lock, so no
        // delegate call can come before Disconnect() is able to recognise its own thread. kOk
        // means only that the thread was started; success or failure to connect arrives through
        // OnStatus.
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_delegate) return kFail;
        m_links[sessionId] = link;
        link->io = std::thread([this, link] { run(*link); });
        return kOk;
    }

    Result Disconnect(int32_t sessionId) override
    {
        // The link leaves the map under the lock, but the rest runs without it: the I/O thread may
        // itself need m_lock, in delegate() or in a Request() made from a callback, and joining
        // while holding it would deadlock. An unknown id counts as success.
        std::shared_ptr<Link> link;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            const auto it = m_links.find(sessionId);
            if (it == m_links.end()) return kOk;
            link = it->second;
            m_links.erase(it);
        }
        // Set before the shutdown, so that run() takes the end of the connection as wanted and
        // does not report it through OnStatus.
        link->stopping = true;
        link->client.send(wire::Type::Bye, {});
        link->client.shutdown();
        if (link->io.get_id() == std::this_thread::get_id())
            link->io.detach(); // asked from its own delegate call: the thread ends when that returns
        else if (link->io.joinable())
            link->io.join();
        return kOk;
    }

#if VELNOR_LIVE
    Result Request(int32_t sessionId, const char16_t* requestName, const char16_t* xml) override
    {
        return send(sessionId, requestName, xml);
    }
#else
    Result Request(int32_t sessionId, const char16_t* requestName, const char16_t* xml, int32_t) override
    {
        return send(sessionId, requestName, xml);
    }
#endif

private:
    Result send(int32_t sessionId, const char16_t* requestName, const char16_t* xml)
    {
        if (!requestName || !*requestName) return kInvalidArg;
        // The copied pointer keeps the link alive while sending, even if another thread
        // disconnects the session meanwhile; the lock is not held during the send.
        std::shared_ptr<Link> link;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            const auto it = m_links.find(sessionId);
            if (it != m_links.end()) link = it->second;
        }
        // Requests are refused until the Login answer has been delivered, and again once the
        // connection has ended.
        if (!link || !link->loggedIn) return kFail;
        wire::Request r;
        // Numbers start at 1 for each connection, and the atomic increment keeps them distinct
        // when several threads send.
        r.seq = ++link->seq;
        r.name = utf8(requestName);
        // Null and empty xml both turn into an empty string, so this flag is what tells them apart
        // on the wire.
        r.hasXml = xml != nullptr;
        r.xml = utf8(xml);
        return link->client.send(wire::Type::Request, wire::encode(r)) ? kOk : kFail;
    }

    Kind::IConnectorDelegate* delegate()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_delegate;
    }

    // The connection's I/O thread: connect, say hello, log in, then hand every frame to the delegate.
    void run(Link& link)
    {
        // Read once for the life of the connection: a delegate given to Initialize() later serves
        // only connections made after that.
        Kind::IConnectorDelegate* d = delegate();
        std::string why;
        if (!link.client.connect(link.host, link.port, &why)) {
            if (!link.stopping) d->OnStatus(link.id, 1);
            return;
        }
        // Login follows Hello without waiting for a reply; its outcome comes back as an Answer
        // frame, which deliver() handles.
        link.client.send(wire::Type::Hello, wire::encode(wire::Hello{kService, wire::kVersion}));
        link.client.send(wire::Type::Login, wire::encode(wire::Login{link.user, link.password}));
        // the password is not needed any more
        std::fill(link.password.begin(), link.password.end(), '\0');
        // frames are taken in batches: the next one, and all that have come behind it meanwhile
        std::vector<wire::Client::Received> batch;
        std::vector<std::pair<std::pair<int32_t, int32_t>, size_t>> newest; // camera, its last picture in the batch
        while (!link.stopping && link.client.receiveAll(batch, &why)) {
            newest.clear();
#if VELNOR_LIVE
            // of the live pictures of a camera in one batch only the newest is handed over: a PC that draws slower
            // than the recorder sends shows each camera's latest picture, and no picture queues on the way to it
            for (size_t i = 0; i < batch.size() && batch.size() > 1; ++i) {
                wire::ChannelKey ch;
                // With pictures of cameras A, B and A in one batch, the list ends as A at 2 and B
                // at 1, so the picture at 0 is dropped. Other frames keep their place and order.
                if (batch[i].type != wire::Type::Video || !videoChannel(batch[i], ch)) continue;
                const std::pair<int32_t, int32_t> camera{ch.product, ch.session};
                auto it = std::find_if(newest.begin(), newest.end(), [&](const auto& n) { return n.first == camera; });
                if (it == newest.end())
                    newest.emplace_back(camera, i);
                else
                    it->second = i;
            }
#endif
            bool open = true;
            for (size_t i = 0; i < batch.size() && open && !link.stopping; ++i) {
                // The list stays empty for playback and for a batch of one frame, and then every
                // picture is handed over.
                if (!newest.empty() && batch[i].type == wire::Type::Video && !isNewest(newest, batch[i], i)) continue;
                open = deliver(link, d, batch[i].type, batch[i].body, batch[i].size);
            }
            if (!open) break;
        }
        // Cleared before the callback, so a Request() made from OnStatus already fails. The link
        // stays in the map after the connection ends by itself, until Disconnect(), Terminate() or
        // a new Connect() for its id joins the finished thread.
        link.loggedIn = false;
        if (!link.stopping) d->OnStatus(link.id, 0);
    }

    // Decodes the whole frame but keeps only the channel; false means that the frame is malformed.
    static bool videoChannel(const wire::Client::Received& f, wire::ChannelKey& ch)
    {
        wire::VideoHead h;
        const uint8_t* data = nullptr;
        size_t size = 0;
        return wire::decodeVideo(f.body, f.size, ch, h, data, size);
    }

    // whether frame i of the batch is the last picture of its camera there (one that does not read is handed over,
    // so that the connection ends on it)
    static bool isNewest(const std::vector<std::pair<std::pair<int32_t, int32_t>, size_t>>& newest,
                         const wire::Client::Received& f, size_t i)
    {
        wire::ChannelKey ch;
        if (!videoChannel(f, ch)) return true;
        for (const auto& [camera, last] : newest)
            if (camera == std::make_pair(ch.product, ch.session)) return last == i;
        return true;
    }

    // false: a malformed frame, which ends the connection
    bool deliver(Link& link, Kind::IConnectorDelegate* d, wire::Type type, const uint8_t* bytes, size_t count)
    {
        // pictures and sound are read in place; the rare other frames from a copy
        const auto body = [&] { return std::vector<uint8_t>(bytes, bytes + count); };
        switch (type) {
        case wire::Type::Answer: {
            wire::Answer a;
            if (!wire::decode(body(), a)) return false;
            // Locals keep the converted text alive during the callback; the pointers passed to the
            // delegate are valid only until it returns.
            const std::u16string name = utf16(a.name), result = utf16(a.result), xml = utf16(a.xml);
#if VELNOR_LIVE
            d->OnResponse(link.id, name.c_str(), int32_t(a.seq), result.c_str(), xml.c_str());
#else
            d->OnResponse(link.id, name.c_str(), int32_t(a.seq), result.c_str(), xml.c_str(), 0);
#endif
            // The delegate sees the answer itself first. loggedIn is set before the two statuses,
            // so a Request() made from either one is accepted, and a second Login answer does not
            // repeat them.
            if (a.name == "Login" && a.result == wire::kSuccess && !link.loggedIn) {
                link.loggedIn = true;
                d->OnStatus(link.id, 4);
                d->OnStatus(link.id, 5);
            }
            return true;
        }
        case wire::Type::Video: {
            wire::ChannelKey ch;
            wire::VideoHead h;
            const uint8_t* data = nullptr;
            size_t size = 0;
            if (!wire::decodeVideo(bytes, count, ch, h, data, size)) return false;
            // The header is a local and data points into the received batch, so a delegate that
            // needs the picture later has to copy it during the call.
            VideoFrameHeader vh{fileTime(h.time), h.compress, h.width,       h.height, h.value1,
                                h.value2,         h.keyFrame, int32_t(size), 0};
            const int32_t keys[2] = {ch.product, ch.session};
#if VELNOR_LIVE
            d->OnVideo(link.id, &keys, &vh, data);
#else
            // Playback passes a second pair, the key and flags of the channel, which the live
            // interface does not have.
            const int32_t keyAndFlags[2] = {ch.key, int32_t(ch.flags)};
            d->OnVideo(link.id, &keys, &keyAndFlags, &vh, data);
#endif
            return true;
        }
        case wire::Type::Audio: {
            wire::ChannelKey ch;
            wire::AudioHead h;
            const uint8_t* data = nullptr;
            size_t size = 0;
            if (!wire::decodeAudio(bytes, count, ch, h, data, size)) return false;
            AudioFrameHeader ah{fileTime(h.time), h.format, h.rate, h.channels, h.bits, int32_t(size)};
            const int32_t keys[2] = {ch.product, ch.session};
#if VELNOR_LIVE
            d->OnAudio(link.id, &keys, &ah, data);
#else
            const int32_t keyAndFlags[2] = {ch.key, int32_t(ch.flags)};
            d->OnAudio(link.id, &keys, &keyAndFlags, &ah, data);
#endif
            return true;
        }
        case wire::Type::Event: {
            wire::Event e;
            // Decoded in both kinds, so a malformed event ends a playback connection too, although
            // only the live delegate receives events.
            if (!wire::decode(body(), e)) return false;
#if VELNOR_LIVE
            const LiveEventRecord rec{fileTime(e.time), e.type, e.status, e.channel};
            const int32_t keys[2] = {e.ch.product, e.ch.session};
            d->OnEvent(link.id, &keys, &rec);
#endif
            return true;
        }
        case wire::Type::Notify: {
            wire::Notify n;
            if (!wire::decode(body(), n)) return false;
#if !VELNOR_LIVE
            const std::u16string t1 = utf16(n.text1), t2 = utf16(n.text2), t3 = utf16(n.text3);
            d->OnNotify(link.id, t1.c_str(), t2.c_str(), t3.c_str());
#endif
            return true;
        }
        // Leaves the loop by the same way as a malformed frame, so a goodbye from the recorder is
        // reported as status 0.
        case wire::Type::Bye:
            return false;
        default:
            // frames of the setup and backup services are not for an engine
            return wire::wellFormed(type, body());
        }
    }

    std::mutex m_lock; // guards m_delegate and m_links
    Kind::IConnectorDelegate* m_delegate = nullptr;
    // Holds a connection from Connect() until it is disconnected, even if its thread has already
    // ended.
    std::map<int32_t, std::shared_ptr<Link>> m_links;
};

// Engines still alive when the library is unloaded are ended then, so no I/O thread outlives its code.
struct Registry {
    std::mutex lock; // guards engines
    std::set<Engine*> engines;
    ~Registry()
    {
        // The set is emptied before the loop and the lock released, because ~Engine() takes the
        // same lock and erases from the same set.
        std::set<Engine*> left;
        {
            std::lock_guard<std::mutex> l(lock);
            left.swap(engines);
        }
        for (Engine* e : left) {
            e->Terminate();
            delete e;
        }
    }
};

Registry& registry()
{
    // Built by the first engine's constructor and destroyed when the library is unloaded or the
    // process exits.
    static Registry r;
    return r;
}

Engine::Engine()
{
    std::lock_guard<std::mutex> l(registry().lock);
    registry().engines.insert(this);
}

Engine::~Engine()
{
    // Must come first: the I/O threads use this object, so they have to be ended while its members
    // still exist. Erasing afterwards does nothing if the Registry has already taken the engine
    // out.
    Terminate();
    std::lock_guard<std::mutex> l(registry().lock);
    registry().engines.erase(this);
}

} // namespace

VELNOR_EXPORT Result Tessaro_QueryInterface(const Iid* iid, void** out)
{
    if (!out) return kInvalidArg;
    *out = nullptr;
    // Only the engine id is accepted here, while the method of the same purpose on an engine also
    // answers to the base object id. Each success creates a new engine, and one that nobody
    // deletes is ended by the Registry.
    if (!iid || !(*iid == kEngineId)) return kNoInterface;
    *out = static_cast<Kind::IConnectorEngine*>(new Engine);
    return kOk;
}

VELNOR_EXPORT Result Tessaro_CreateInstance(const Iid* iid, void** out)
{
    return Tessaro_QueryInterface(iid, out);
}
