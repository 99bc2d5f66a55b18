/*
 * Links a client program to a live video engine. Requests go to the engine as small XML texts.
 * Answers, events, pictures and sound come back through the On... methods, which look up the
 * session and channel and pass the data to the client's callbacks or the sound player. Status
 * changes and session closing go through a message window, so they run on the window's thread and
 * not the engine's. The session table is shared by all of this under m_sessionLock, while each
 * decoder has its own lock. init must succeed before connect, and the engine must end before its
 * decoders are released.
 */
#include "connector/ctessarolive.h"

#include "binders/cloglibrary.h"
#include "connector/connectorlog.h"
#include "connector/engineexit.h"
#include "connector/xmldoc.h"
#include "win/loader.h"
#include "win/wtext.h"

#include <cstdio>
#include <cstring>

using namespace Tessaro;
using oxwyn::num;
using oxwyn::same;
using Tessaro::Live::IConnectorEngine;

namespace
{

constexpr const char16_t* kSource = u"Oxwyn.Live.Link";
constexpr int32_t kMaxChannels = 32; // channel numbers 0-31 (the command mask)
// Used when a product in the server list has no readable setupPort.
constexpr int32_t kDefaultSetupPort = 8000;

// width and height of a transcoder resolution code; codes outside 0-5 give 0 x 0
void resolutionOf(uint16_t code, int& w, int& h)
{
    // Indexed by the code: 3 gives 704 x 480 and 5 gives 1920 x 1080. Code 6 fails the range test
    // below and leaves 0 x 0.
    static const int sizes[6][2] = {{0, 0}, {176, 120}, {352, 240}, {704, 480}, {1280, 720}, {1920, 1080}};
    w = h = 0;
    if (code < 6) {
        w = sizes[code][0];
        h = sizes[code][1];
    }
}

} // namespace

CTessaroLive::CTessaroLive(CLogLibrary* log) : m_log(log) {}

// The order matters: engine threads first, then decoders, tables, sound, the engine object and
// last the window that OnStatus posts to. Works after term() too, since m_engineTerminated stops a
// second Terminate. The test engine is not terminated here.
CTessaroLive::~CTessaroLive()
{
    // Counterpart of watchEngineAtExit in bindEngine, which registered this object.
    oxwyn::forgetEngineAtExit(this);
    // the engine's threads end before the decoders they use go
    if (m_engine && m_engine != m_testEngine && !m_engineTerminated) m_engine->Terminate();
    m_engineTerminated = true;
    releaseAllDecoders();
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        m_sessions.clear();
        deleteCallbacks();
    }
    {
        // The same lock OnAudio holds while it uses the player. Resetting m_playing drops the last
        // reference this object keeps to a decoder.
        std::lock_guard<std::mutex> l(m_audioLock);
        m_player.Close();
        m_playing.reset();
    }
    oxwyn::deleteEngine(m_engine, m_testEngine, m_engineModule);
    // Windows lets only the creating thread destroy a window, so the object has to be deleted on
    // the thread that called init.
    if (m_hwnd) DestroyWindow(m_hwnd);
}

// ---- exports ----

int32_t CTessaroLive::init(const LiveConnectorInitArgs& args)
{
    // The window doubles as the mark of a finished init: a second call reports success and binds
    // nothing again.
    if (m_hwnd) return 1;
    m_engineMode = args.engineMode;
    if (!bindEngine(args)) return 0;
    m_parent = args.parent;
    m_hwnd = CreateMessageWindow(this, args.parent);
    return m_hwnd ? 1 : 0;
}

// Stops the work but keeps the engine object, the window and the session entries for the
// destructor. m_terminated goes up first, so OnVideo and OnPicture turn frames away while the
// engine is still ending. Nothing here sets it back, so the object cannot be started again.
int32_t CTessaroLive::term()
{
    m_terminated = true;
    CLOG(LOG_INFO, u"Oxwyn.Live.Link Term");
    if (m_engine && !m_engineTerminated) {
        // ends the engine's threads, the decoders' only users
        m_engine->Terminate();
        // From here connect and request refuse, although m_engine still points to an object.
        m_engineTerminated = true;
    }
    releaseAllDecoders();
    return 1;
}

// Uses session 0 only. Null strings count as empty. The result is 1 when the engine accepts the
// call; whether the login worked is learnt later through OnResponse.
int32_t CTessaroLive::connect(const char16_t* address, int32_t port, const char16_t* userId, const char16_t* password)
{
    if (!m_engine || m_engineTerminated) return 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        // Filled in before the engine's Connect, because its callbacks look the session up by id
        // and ignore one they cannot find. A later connect reuses the same entry.
        LiveSessionInfo& s = m_sessions[0];
        s.id = 0;
        win::wcopy(s.address, MAX_PATH, std::u16string(address ? address : u"").substr(0, MAX_PATH - 1));
        win::wcopy(s.userId, MAX_PATH, std::u16string(userId ? userId : u"").substr(0, MAX_PATH - 1));
        win::wcopy(s.password, MAX_PATH, std::u16string(password ? password : u"").substr(0, MAX_PATH - 1));
        s.port = static_cast<uint16_t>(port);
    }
    return m_engine->Connect(0, address ? address : u"", port, userId ? userId : u"", password ? password : u"") == 0
               ? 1
               : 0;
}

// Must not run on the engine's own thread, since it waits for that thread. OnResponse therefore
// posts UM_SESSION_CLOSE instead of calling it. The session entry stays in the table with state 0,
// which makes the send methods refuse until a new login.
int32_t CTessaroLive::disconnect(int32_t id)
{
    if (!m_engine || m_terminated) return 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        if (!findById(id)) return 0;
    }
    // outside the lock: the engine waits for its thread, which calls back into the tables; once it returns no
    // frame of this session is being decoded
    m_engine->Disconnect(id);
    CodecList codecs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        // Looked up again because the lock was free during the engine call and the earlier result
        // may no longer hold.
        if (LiveSessionInfo* s = findById(id)) takeDecoders(*s, codecs);
    }
    releaseCodecs(codecs);
    CLOG(LOG_INFO, u"Disconnect : %d", id);
    return 1;
}

void CTessaroLive::setCallBack(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                               ConnectorPictureProc picture, ConnectorReservedProc reserved, void* context)
{
    setPaneCallbacks({0, context, response, event, video, picture, reserved, nullptr, 0});
}

const LiveSessionInfo* CTessaroLive::getSession() const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    return findById(0);
}

// Translates the engine's pair of product and session id into the connector's own channel number.
// The first match wins. channelOut may be null when the caller only wants to know whether the
// channel exists.
int32_t CTessaroLive::getChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId) const
{
    if (m_terminated) return 0;
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    const LiveSessionInfo* s = findById(0);
    if (!s) return 0;
    for (const ChannelRecord& c : s->channels)
        if (c.productId == productId && c.sessionId == sessionId) {
            if (channelOut) *channelOut = static_cast<int16_t>(c.channel);
            return 1;
        }
    return 0;
}

std::pair<int32_t, int32_t> CTessaroLive::currentAudio() const
{
    // Both halves are read under one lock, so they come from the same choice made in
    // sendVQCommand.
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    return {m_audioProduct, m_audioSession};
}

// ---- tables ----

void CTessaroLive::respond(int32_t sessionId, int32_t code, const char16_t* name, const char16_t* result,
                           const char16_t* xml)
{
    // Codes seen by the client: the session id for a successful answer, -1 for disconnected, -2
    // for not connected and -3 for an answer that reports an error.
    ConnectorCallbacks cb;
    if (lookupCallbacks(sessionId, cb) && cb.response) cb.response(code, name, result, xml, 0, cb.context);
}

// The decoders' users are stopped first or wait on each record's lock: no sleep is needed before they go.
void CTessaroLive::takeDecoders(LiveSessionInfo& s, CodecList& out)
{
    // The caller holds m_sessionLock. State 0 makes sendVQCommand, sendPtzAction and OnEvent turn
    // this session down. The decoders are only moved to the list, to be released after the lock is
    // let go.
    s.state = 0;
    for (ChannelRecord& c : s.channels) out.push_back(c.codec);
    for (AudioChannelRecord& a : s.audioChannels) out.push_back(a.codec);
    s.channels.clear();
    s.audioChannels.clear();
}

void CTessaroLive::releaseAllDecoders()
{
    // Collected under the lock but released outside it. A video callback runs with its decoder's
    // lock held and may call getChInfo, which needs m_sessionLock; waiting here for the decoder
    // while holding m_sessionLock could then deadlock.
    CodecList codecs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        for (auto& [id, s] : m_sessions) takeDecoders(s, codecs);
    }
    releaseCodecs(codecs);
}

// ---- engine binding ----

const char16_t* CTessaroLive::engineFile(int32_t mode)
{
    return mode == 2 ? u"Velnor.Live.Q7C.Quomb.dll" : u"Velnor.Live.dll";
}

const Iid& CTessaroLive::engineIid(int32_t mode)
{
    // Has to choose by the same mode test as engineFile, so that the interface asked for belongs
    // to the library that is loaded.
    return mode == 2 ? Live::kIidEngineQ7C : Live::kIidEngine;
}

std::u16string CTessaroLive::initXml(const LiveConnectorInitArgs& a) const
{
    return u"<Tessaro><Velnor.Live>" +
           oxwyn::initOption(a, kSource, u" videoBuffering='" + num(a.videoBuffering) + u"'") +
           u"</Velnor.Live></Tessaro>";
}

bool CTessaroLive::bindEngine(const LiveConnectorInitArgs& args)
{
    IConnectorEngine* engine = oxwyn::bindEngine(m_testEngine, reinterpret_cast<const void*>(&CTessaroLive::engineFile),
                                                 engineFile(args.engineMode), engineIid(args.engineMode), initXml(args),
                                                 static_cast<Live::IConnectorDelegate*>(this), m_engineModule);
    if (!engine) return false;
    // Set only on success, so after a failed bind connect and request keep refusing.
    m_engine = engine;
    if (engine != m_testEngine) oxwyn::watchEngineAtExit(this, &CTessaroLive::endEngineAtExit);
    return true;
}

// Ends and deletes the engine ahead of the destructor. m_engine is null afterwards, so the
// destructor skips Terminate. A test engine is left alone, as it is in bindEngine, where no exit
// watch is set for it.
void CTessaroLive::endEngine()
{
    if (!m_engine || m_engine == m_testEngine) return;
    if (!m_engineTerminated) m_engine->Terminate();
    m_engineTerminated = true;
    delete m_engine;
    m_engine = nullptr;
}

// Sends to session 0, the one connect opens; callers take 0 as accepted. They call it after
// letting go of m_sessionLock, because the engine may call back into the tables.
Result CTessaroLive::request(const char16_t* name, const char16_t* xml)
{
    if (!m_engine || m_engineTerminated) return kFail;
    return m_engine->Request(0, name, xml);
}

// ---- requests ----

int32_t CTessaroLive::sendVQCommand(const VQCommand* cmd)
{
    // Turns the channel mask into a list of engine sessions grouped by product, then sends it
    // under the request name for the command type. Mask 0x5, for example, picks channels 0 and 2.
    // Returns 0 when no session is active or no selected channel has a record.
    if (!cmd) return 0;
    std::u16string xml;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        LiveSessionInfo* s = findById(0);
        if (!s || s->state == 0) return 0;
        // startTime serves as a switch here: a first byte other than zero asks the engine to send
        // (recv='1'), zero asks it to stop.
        const bool recv = reinterpret_cast<const uint8_t*>(&cmd->startTime)[0] != 0;
        oxwyn::ProductGroups groups;
        // The limit of 32 also keeps the shift below valid, as 1u has only 32 bits.
        for (int32_t c = 0; c < s->channelCount && c < kMaxChannels; ++c) {
            if (!(cmd->channelMask & (1u << c)) || m_terminated) continue;
            const ChannelRecord* rec = oxwyn::findChannel(s->channels, c);
            if (!rec) continue;
            groups.enter(rec->productId);
            const std::u16string head = u"<Session id='" + num(rec->sessionId) + u"' recv='" + (recv ? u"1" : u"0");
            switch (cmd->type) {
            case VQ_LiveVideo:
            case VQ_LiveAudio:
            case VQ_LiveEventLatest:
                groups.xml += head + u"'/>";
                break;
            case VQ_LiveEvent:
                groups.xml += head + u"' type='11:1,1,1,1,1,1,1,1,1,1,1'/>";
                break;
            default:
                break;
            }
            // OnAudio plays just this one pair. If the mask names several channels, the last one
            // with a record wins: with 0x6 that is channel 2. Switching audio off leaves the pair
            // as it was.
            if (cmd->type == VQ_LiveAudio && recv) {
                m_audioProduct = rec->productId;
                m_audioSession = rec->sessionId;
            }
        }
        xml = groups.xml + u"</Product>";
    }
    CLOG(LOG_INFO, u"Send XML : %s", xml.c_str());
    // The closing tag alone means that no channel was entered in the loop, so there is nothing to
    // send.
    if (xml == u"</Product>") return 0;
    Result r;
    switch (cmd->type) {
    case VQ_LiveVideo:
        r = request(u"LiveVideo", xml.c_str());
        break;
    case VQ_LiveAudio:
        r = request(u"LiveAudio", xml.c_str());
        break;
    case VQ_LiveEvent:
        r = request(u"LiveEvent", xml.c_str());
        break;
    case VQ_LiveEventLatest:
        // The list built above only served to check that a channel was selected; the request
        // itself carries no XML.
        r = request(u"LiveEventLatest", nullptr);
        break;
    default:
        return 1;
    }
    return r == 0 ? 1 : 0;
}

int32_t CTessaroLive::sendPtzAction(int32_t channel, int32_t code, int32_t action, int32_t speed)
{
    std::u16string xml;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const LiveSessionInfo* s = findById(0);
        if (!s || s->state == 0 || m_terminated) return 0;
        const ChannelRecord* rec = nullptr;
        // Searches by the stored channel number, not by position in the list.
        for (const ChannelRecord& r : s->channels)
            if (r.channel == channel) {
                rec = &r;
                break;
            }
        if (!rec) return 0;
        xml = u"<Product id='" + num(rec->productId) + u"'><Session id='" + num(rec->sessionId) + u"' code='" +
              num(code) + u"' action='" + num(action) + u"' speed='" + num(speed) + u"'/></Product>";
    }
    CLOG(LOG_INFO, u"%02dCH PTZ Control (code=%d, action=%d)", channel + 1, code, action);
    return request(u"LegacyPtzControl", xml.c_str()) == 0 ? 1 : 0;
}

int32_t CTessaroLive::sendTransCoderConfig(int32_t index, int32_t mode, const TranscoderConfig* configs)
{
    // configs is read by record position: mode 0 needs an entry for each channel record, mode 1
    // needs one at index. Entry 0 is read in both modes, because its flag decides whether anything
    // is sent. A negative index is refused even in mode 0, which does not use it otherwise.
    if (index < 0 || !configs || m_engineMode == 2) return 0;
    std::u16string xml;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const LiveSessionInfo* s = findById(0);
        if (!s || s->state == 0) return 0;
        auto element = [&](const ChannelRecord& rec, const TranscoderConfig& c) {
            int w, h;
            resolutionOf(c.resolution, w, h);
            return u"<Session id='" + num(rec.sessionId) + u"' width='" + num(w) + u"' height='" + num(h) + u"' bps='" +
                   num(c.bps) + u"' fps='" + num(c.fps) + u"' gop='" + num(c.gop) + u"' quality='" + num(c.quality) +
                   u"'/>";
        };
        if (mode == 0) {
            // Neighbouring records of one product share a Product element. Product ids 7, 7, 9
            // give one element for 7 with two sessions and a second one for 9. With no records
            // only the closing tag is written, and the test before the request drops it.
            bool first = true;
            int32_t current = 0;
            for (size_t i = 0; i < s->channels.size(); ++i) {
                const ChannelRecord& rec = s->channels[i];
                if (first) {
                    xml += u"<Product id='" + num(rec.productId) + u"'>";
                    current = rec.productId;
                    first = false;
                } else if (rec.productId != current) {
                    current = rec.productId;
                    xml += u"</Product><Product id='" + num(current) + u"'>";
                }
                xml += element(rec, configs[i]);
            }
            xml += u"</Product>";
        } else if (mode == 1) {
            // an index past the channel records sends nothing
            if (size_t(index) >= s->channels.size()) return 0;
            const ChannelRecord& rec = s->channels[size_t(index)];
            xml = u"<Product id='" + num(rec.productId) + u"'>" + element(rec, configs[index]) + u"</Product>";
        } else {
            return 0;
        }
    }
    if (xml != u"</Product>" && configs[0].flag != 0) {
        request(u"LiveVideoTranscoderConfig", xml.c_str());
        CLOG(LOG_DETAIL, u"Send XML : %s", xml.c_str());
    }
    return 0;
}

void CTessaroLive::reboot()
{
    if (m_terminated) return;
    int32_t state;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const LiveSessionInfo* s = findById(0);
        if (!s) return;
        // Copied out so that the request is made without the lock.
        state = s->state;
    }
    if (state != 0) request(u"SystemReboot", nullptr);
    CLOG(LOG_INFO, u"Reboot : %d", 0);
}

// ---- the server list ----

void CTessaroLive::doServerList(const char16_t* xml, int32_t sessionId)
{
    // The list is parsed into local tables without the lock and swapped in at the end, so a text
    // that fails to parse leaves the old channels in place.
    oxwyn::XmlDocument doc;
    if (!doc.loadXml(xml)) {
        const auto& e = doc.parseError();
        CLOG(LOG_ERROR, u"Oxwyn.Live.Connect.DoServerList: L%d:C%d %s", e.line, e.column, e.reason.c_str());
        return;
    }
    std::vector<ChannelRecord> channels;
    std::vector<AudioChannelRecord> audio;
    uint32_t version = 0;
    int32_t setupPort = kDefaultSetupPort;
    int32_t counter = 0;
    // Channel numbers run on across products: if the first has four channels, the next starts at
    // 4. Setup port and version are set anew for each product with an id, so the last one decides.
    for (const oxwyn::XmlNode& product : doc.selectNodes("ServerList/Product")) {
        int32_t productId;
        if (!product.attributeInt("id", productId)) continue;
        int32_t port;
        setupPort = product.attributeInt("setupPort", port) ? port : kDefaultSetupPort;
        const std::string v = win::toUtf8(product.attribute("version"));
        unsigned short a = 0, b = 0, c = 0, d = 0;
        version = 0;
        if (!v.empty() && std::sscanf(v.c_str(), "%hu.%hu.%hu.%hu", &a, &b, &c, &d) >= 1)
            version = (((uint32_t(d & 0xFF) * 256 | (c & 0xFF)) * 256 | (b & 0xFF)) * 256) | (a & 0xFF);
        for (const oxwyn::XmlNode& ch : product.selectNodes("Server/Channel")) {
            int32_t engineSession;
            // A channel without a session id is skipped and uses up no number.
            if (!ch.attributeInt("sessionId", engineSession)) continue;
            // Leaves only the inner loop; later products can still set the port and version.
            if (counter >= kMaxChannels) break;
            oxwyn::addServerChannel(channels, audio, productId, engineSession, counter, ch.attribute("name"));
            ++counter;
        }
    }
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    m_setupPort = setupPort;
    LiveSessionInfo* s = findById(sessionId);
    if (!s) return;
    // a repeated list replaces the records (their decoders go with the last user)
    s->channels = std::move(channels);
    s->audioChannels = std::move(audio);
    s->channelCount = counter;
    s->version = version;
}

// ---- delegate ----

Result CTessaroLive::QueryInterface(const Iid* iid, void** out)
{
    return oxwyn::queryDelegate(static_cast<Live::IConnectorDelegate*>(this), Live::kIidDelegate, iid, out);
}

Result CTessaroLive::OnStatus(int32_t sessionId, int32_t status)
{
    // Posted rather than handled here: windowProc deals with it on the window's thread, leaving
    // the engine's thread free.
    return oxwyn::postEngineStatus(m_hwnd, sessionId, status);
}

Result CTessaroLive::OnResponse(int32_t sessionId, const char16_t* requestName, int32_t, const char16_t* result,
                                const char16_t* xml)
{
    // Runs on the engine's thread. Null texts become empty ones, so the comparisons, the log and
    // the client's callback get real strings.
    const char16_t* name = requestName ? requestName : u"";
    const char16_t* res = result ? result : u"";
    const char16_t* text = xml ? xml : u"";
    if (!same(res, u"Success")) {
        respond(sessionId, -3, name, res, text);
        CLOG(LOG_ERROR, u"[%d] OnResponse ERROR - %s, %s, %s", sessionId, name, res, text);
        // These two results reject a single request, so the session stays open. Any other failure
        // closes it.
        if (same(res, u"UnknownProtocol") || same(res, u"NotSupported")) return kOk;
        // Posted because disconnect waits for the engine's thread, which is the one running here.
        PostMessageW(m_hwnd, UM_SESSION_CLOSE, WPARAM(sessionId), 0);
        return kOk;
    }
    const std::u16string n = name;
    if (n == u"Login") {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        // Session states: 2 after login, 3 once the server list arrives, 4 on engine status 4, and
        // 0 when the decoders are taken. The send methods only test for 0.
        if (LiveSessionInfo* s = findById(sessionId)) s->state = 2;
    } else if (n == u"ServerList") {
        {
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            if (LiveSessionInfo* s = findById(sessionId)) s->state = 3;
        }
        // Done before respond at the end, so that the client's callback already finds the new
        // channels.
        doServerList(text, sessionId);
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s", sessionId, name, res);
        uint32_t version = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            if (const LiveSessionInfo* s = findById(sessionId)) version = s->version;
        }
        if (m_parent) {
            // The version is posted ahead of the ready message, so the parent has it when it
            // learns that the list is ready.
            PostMessageW(m_parent, UM_SERVERLIST_INFO, WPARAM(version), 0);
            PostMessageW(m_parent, UM_SERVERLIST_READY, WPARAM(m_setupPort.load()), 0);
        }
    } else {
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %s", sessionId, name, res, text);
    }
    respond(sessionId, sessionId, name, res, text);
    return kOk;
}

Result CTessaroLive::OnEvent(int32_t sessionId, const int32_t (*channelKeys)[2], const LiveEventRecord* event)
{
    // channelKeys points to one pair: product id first, engine session id second. Matching
    // channels are gathered under the lock and the callbacks are made after it, so a slow client
    // does not block the table.
    if (!channelKeys || !event) return kOk;
    std::vector<int32_t> found;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const LiveSessionInfo* s = findById(sessionId);
        if (!s || s->state == 0) return kOk;
        for (const ChannelRecord& c : s->channels)
            if (c.productId == (*channelKeys)[0] && c.sessionId == (*channelKeys)[1]) {
                CLOG(LOG_DETAIL, u"(%02dCH) EventType=%d, status = %d", c.sessionId, int(event->type),
                     int(event->status));
                found.push_back(c.channel);
            }
    }
    ConnectorCallbacks cb;
    if (found.empty() || !lookupCallbacks(sessionId, cb) || !cb.event) return kOk;
    for (const int32_t channel : found) cb.event(sessionId, channel, event, cb.context);
    return kOk;
}

std::vector<CTessaroLive::Hit> CTessaroLive::channelHits(int32_t sessionId, const int32_t (*channelKeys)[2]) const
{
    // Each hit holds its own copy of the channel's data and a shared reference to the decoder.
    // Callers can thus decode without m_sessionLock, and a new server list arriving meanwhile
    // cannot free the decoder under them. channelKeys must not be null.
    std::vector<Hit> hits;
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    const LiveSessionInfo* s = findById(sessionId);
    if (!s) return hits;
    for (const ChannelRecord& c : s->channels)
        if (c.productId == (*channelKeys)[0] && c.sessionId == (*channelKeys)[1])
            hits.push_back({c.codec, c.channel, c.text});
    return hits;
}

Result CTessaroLive::OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const VideoFrameHeader* header,
                             const void* data)
{
    if (m_terminated || !channelKeys || !header) return 1;
    // A zero length may come with null data; a negative length, or a positive one without data,
    // drops the frame.
    if (header->length < 0 || (header->length > 0 && !data)) return 1;
    const std::vector<Hit> hits = channelHits(sessionId, channelKeys);
    ConnectorCallbacks cb;
    const bool hasCb = lookupCallbacks(sessionId, cb);
    for (const Hit& hit : hits) {
        ChannelCodec& codec = *hit.codec;
        // held through the hand-over: the picture belongs to the decoder
        std::lock_guard<std::mutex> l(codec.lock);
        const void* picture = nullptr;
        // Decoding comes before the callback test, so the decoder follows the stream even while no
        // video callback is set. A frame that gives no picture is skipped for this channel only.
        if (!codec.decodeFrame(m_codecs, *header, data, picture)) continue;
        if (hasCb && cb.video)
            cb.video(sessionId, hit.channel, hit.info.c_str(), header, &codec.bitmapInfo, picture, cb.context);
    }
    return 1;
}

Result CTessaroLive::OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2], const PictureDescriptor* picture)
{
    if (m_terminated || !channelKeys || !picture) return kOk;
    const std::vector<Hit> hits = channelHits(sessionId, channelKeys);
    ConnectorCallbacks cb;
    const bool hasCb = lookupCallbacks(sessionId, cb);
    for (const Hit& hit : hits) {
        ChannelCodec& codec = *hit.codec;
        std::lock_guard<std::mutex> l(codec.lock);
        // The decoder's lock stays held through the callback, as in OnVideo, because bitmapInfo
        // and the scaled picture are handed over by pointer.
        const void* scaled = codec.scalePicture(m_codecs, *picture);
        if (!scaled) continue;
        if (hasCb && cb.picture)
            cb.picture(sessionId, hit.channel, hit.info.c_str(), picture->time.low, picture->time.high,
                       &codec.bitmapInfo, scaled, cb.context);
    }
    return kOk;
}

Result CTessaroLive::OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const AudioFrameHeader* header,
                             const void* data)
{
    if (!channelKeys || !header) return kOk;
    if (header->length < 0 || (header->length > 0 && !data)) return kOk;
    // Only the pair chosen by the last VQ_LiveAudio command is played. Packets for other channels
    // find no codec below and are dropped.
    const int32_t product = (*channelKeys)[0], engineSession = (*channelKeys)[1];
    std::shared_ptr<ChannelCodec> codec;
    int32_t currentSession;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const LiveSessionInfo* s = findById(sessionId);
        if (!s) return kOk;
        currentSession = m_audioSession;
        for (const AudioChannelRecord& a : s->audioChannels)
            if (a.productId == product && a.sessionId == engineSession && a.productId == m_audioProduct &&
                a.sessionId == m_audioSession) {
                codec = a.codec;
                break;
            }
    }
    if (currentSession != engineSession)
        CLOG(LOG_ERROR, u"currentAudioSessionId = %d, sessionId = %d Audio On", currentSession, engineSession);
    if (!codec) return kOk;
    // Taken before the decoder's lock; keep that order wherever both are needed. It guards
    // m_player and m_playing together.
    std::lock_guard<std::mutex> al(m_audioLock);
    std::lock_guard<std::mutex> l(codec->lock);
    // a decoder that cannot be made skips the packet
    AudioDecodeParams p;
    if (!codec->decodeAudio(m_codecs, *header, data, p)) return kOk;
    // A change of channel reopens the player in the new decoder's format. The shared reference
    // keeps the old decoder alive until then, so a new one cannot turn up at the same address and
    // pass for it.
    if (m_playing != codec) {
        m_playing = codec;
        // A missing sound device is only logged, and writing goes on as usual.
        if (m_player.Reopen(p.outFormat)) CLOG(LOG_NOTICE, u"No sound device: audio is played to nothing");
    }
    m_player.Write(p.pcm, p.pcmLength);
    return kOk;
}

// ---- window ----

LRESULT CTessaroLive::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Holds the session id for the status and close messages. Messages arrive on the thread that
    // called init, so waiting for the engine's thread is possible here.
    const int32_t sessionId = static_cast<int32_t>(wParam);
    switch (message) {
    case UM_ENGINE_STATUS:
        switch (static_cast<int32_t>(lParam)) {
        case 0:
            CLOG(LOG_INFO, u"Tessaro Live Server disconnected.");
            respond(sessionId, -1, u"", u"", u"");
            break;
        case 1:
            CLOG(LOG_INFO, u"Tessaro Live Server not connected.");
            respond(sessionId, -2, u"", u"", u"");
            break;
        case 4: {
            {
                std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
                if (LiveSessionInfo* s = findById(sessionId)) s->state = 4;
            }
            // Sent after the lock's block has ended: SendMessageW waits for the parent, which may
            // call back into this object.
            if (m_parent) SendMessageW(m_parent, UM_ENGINE_STATUS, wParam, 4);
            break;
        }
        case 5:
            // The answer comes back through OnResponse as "ServerList" and fills the channel
            // tables. The engine is called directly because request always uses session 0, while
            // the id here comes from the message.
            if (m_engine && !m_engineTerminated) m_engine->Request(sessionId, u"ServerList", nullptr);
            break;
        default:
            break;
        }
        return 0;
    case UM_SESSION_CLOSE:
        disconnect(sessionId);
        return 0;
    case UM_RECVSTOP:
        CLOG(LOG_INFO, u"UM_RECVSTOP Called");
        return 0;
    case UM_COMMON_TERM: {
        CLOG(LOG_INFO, u"Common Term");
        // Frees the decoders and sets the sessions to state 0 before the parent hears of it. The
        // engine itself runs on until term or the destructor.
        releaseAllDecoders();
        if (m_parent) SendMessageW(m_parent, message, wParam, lParam);
        return 0;
    }
    default:
        return 0;
    }
}
