/*
 * Binds a playback engine, keeps the sessions and their channel records, turns VQCommand
 * structures into XML requests and turns the engine's XML answers back into records and host
 * callbacks. Answers and notifications are handled directly in the delegate methods, while status
 * changes, session closes and forced ends are handled in windowProc. The normal order is init,
 * connect, engine status 5, the ServerList request and parseServerList, which opens and mutes the
 * channels it found. Later commands go through sendVQCommand, where buildRequest makes the XML
 * under m_sessionLock and request passes it to the engine with the lock released. Teardown ends
 * the engine first, then the channel threads, then the codecs.
 */
#include "connector/ctessaroplayback.h"

#include "binders/cloglibrary.h"
#include "connector/connectorlog.h"
#include "connector/engineexit.h"
#include "connector/xmldoc.h"
#include "win/clock.h"
#include "win/loader.h"
#include "win/wtext.h"

#include <cstring>
#include <locale>
#include <sstream>

using namespace Tessaro;
using oxwyn::num;
using oxwyn::same;
using Tessaro::Playback::IConnectorEngine;

namespace
{

constexpr const char16_t* kSource = u"Oxwyn.Search.Link";
constexpr int32_t kMaxChannels = 32; // channel numbers 0-31 (the command mask)

// The format must match withDay: six integer conversions when it is true, two (year and month)
// when it is false. With false, "%04d-%02d-01 00:00:00" for March 2024 gives "2024-03-01
// 00:00:00".
std::u16string dateText(const char* format, const SYSTEMTIME& t, bool withDay)
{
    return withDay ? win::fromUtf8(win::format(format, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond))
                   : win::fromUtf8(win::format(format, t.wYear, t.wMonth));
}

// Commands that need no time carry their argument in the bytes of startTime, and the command type
// decides how those bytes are read. This reads the first byte as an on/off or direction flag.
uint8_t argByte(const VQCommand& c)
{
    return reinterpret_cast<const uint8_t*>(&c.startTime)[0];
}
// Copied with memcpy because SYSTEMTIME is only aligned for 16-bit words, so reading it through an
// int32_t pointer would break alignment and aliasing rules.
int32_t argInt(const VQCommand& c)
{
    int32_t v;
    std::memcpy(&v, &c.startTime, sizeof v);
    return v;
}
// The double takes the first 8 of the 16 bytes of SYSTEMTIME; VQ_Speed reads its factor this way.
double argDouble(const VQCommand& c)
{
    double v;
    std::memcpy(&v, &c.startTime, sizeof v);
    return v;
}

} // namespace

CTessaroPlayBack::CTessaroPlayBack(CLogLibrary* log) : m_log(log) {}

// Must run on the thread that called init, because DestroyWindow works only on the thread that
// created the window.
CTessaroPlayBack::~CTessaroPlayBack()
{
    // The exit hook goes first, so that endEngine cannot be called for an object that is being
    // destroyed.
    oxwyn::forgetEngineAtExit(this);
    // the engine's threads and ours end before anything they use goes
    if (m_engine && m_engine != m_testEngine && !m_engineTerminated) m_engine->Terminate();
    m_engineTerminated = true;
    stopChannelThreads();
    // The queues are unbound only once the channel threads have stopped.
    for (FrameQueue& q : m_queues) q.unbind();
    releaseThumbnailLists();
    // Codecs are gathered in a local list under the lock and released after it, so their teardown
    // does not run with the session tables locked.
    CodecList codecs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        for (auto& [id, s] : m_sessions) collectCodecs(s.channels, s.audioChannels, codecs);
        m_sessions.clear();
        deleteCallbacks();
    }
    releaseCodecs(codecs);
    // The player closes before the reference to the audio codec it was opened for is dropped.
    m_player.Close();
    m_playing.reset();
    oxwyn::deleteEngine(m_engine, m_testEngine, m_engineModule);
    // The window goes last, since the delegate methods use m_hwnd for as long as the engine
    // exists.
    if (m_hwnd) DestroyWindow(m_hwnd);
}

// ---- exports ----

int32_t CTessaroPlayBack::init(const ConnectorInitArgs& args)
{
    // A repeated init succeeds without binding again, so the arguments of the second call are
    // ignored.
    if (m_hwnd) return 1;
    // When this flag is set no channel threads are started for a server list, which is why term
    // and commonTerm check it before stopping them.
    m_playbackNotBuffering = args.playbackNotBuffering != 0;
    m_engineMode = args.engineMode;
    if (!bindEngine(args)) return 0;
    m_enableVideoSync = args.enableVideoSync != 0;
    m_throwAwayBuffer = args.throwAwayBuffer != 0;
    m_parent = args.parent;
    // Messages for this window are dispatched on the calling thread, so that thread has to run a
    // message loop for status changes and session closes to be handled.
    m_hwnd = CreateMessageWindow(this, args.parent);
    return m_hwnd ? 1 : 0;
}

// Returns 1 in every case, also when no engine was bound. The engine object itself stays allocated
// until the destructor or endEngine.
int32_t CTessaroPlayBack::term()
{
    CLOG(LOG_INFO, u"Oxwyn.Search.Link Term");
    if (!m_engine) return 1;
    m_engine->Terminate();
    // Keeps the destructor and endEngine from terminating the same engine a second time.
    m_engineTerminated = true;
    if (!m_playbackNotBuffering) stopChannelThreads();
    m_thumbActive = false;
    releaseThumbnailLists();
    releaseSessionDecoders();
    return 1;
}

// Returns before anything has ended: the message is posted, and commonTerm does the work later on
// the window's thread.
int32_t CTessaroPlayBack::forceTerm()
{
    if (m_hwnd) PostMessageW(m_hwnd, UM_FORCE_TERM, 0, 0);
    return 1;
}

// Reuses the session with index 0 if there is one, so a reconnect keeps its id and only replaces
// address, user and port. A result of 1 means that the engine accepted the call; the login is
// confirmed later by the "Login" answer, which sets state 2.
int32_t CTessaroPlayBack::connect(const char16_t* address, int32_t port, const char16_t* userId,
                                  const char16_t* password)
{
    if (!m_engine) return 0;
    int32_t id = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        SessionInfo* s = findByIndex(0);
        if (!s) {
            id = m_sessionCounter++;
            s = &m_sessions[id];
            s->index = 0;
            s->id = id;
        }
        id = s->id;
        win::wcopy(s->address, MAX_PATH, address ? address : u"");
        win::wcopy(s->userId, MAX_PATH, userId ? userId : u"");
        win::wcopy(s->password, MAX_PATH, password ? password : u"");
        s->port = static_cast<uint16_t>(port);
        // State 0 makes buildRequest and setPowerSearch refuse their work until the new login has
        // been answered.
        s->state = 0;
    }
    // Called after the lock is released, for the same reason as Disconnect below. Null strings are
    // passed on as empty ones.
    return m_engine->Connect(id, address ? address : u"", static_cast<uint16_t>(port), userId ? userId : u"",
                             password ? password : u"") == 0
               ? 1
               : 0;
}

// Returns 0 when there is no engine or no session with this index. A session already at state 0
// gives 1 without an engine call.
int32_t CTessaroPlayBack::disconnect(int32_t index)
{
    if (!m_engine) return 0;
    // -1 stands for "nothing to disconnect".
    int32_t id = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        SessionInfo* s = findByIndex(index);
        if (!s) return 0;
        if (s->state != 0) {
            id = s->id;
            // Reset under the lock and before the engine call, so a second disconnect that arrives
            // meanwhile finds state 0 and does not call the engine again.
            s->state = 0;
        }
    }
    // outside the lock: the engine may wait for its threads, which call back into the tables
    if (id >= 0) m_engine->Disconnect(id);
    CLOG(LOG_INFO, u"Disconnect : %d", index);
    return 1;
}

void CTessaroPlayBack::setCallBack(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                                   ConnectorPictureProc picture, ConnectorReservedProc reserved,
                                   ConnectorNotifyProc notify, int32_t extra, void* context)
{
    setPaneCallbacks({0, context, response, event, video, picture, reserved, notify, extra});
}

const SessionInfo* CTessaroPlayBack::getSession() const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    return findById(0);
}

// Translates the engine's triple of product, session and key into the channel number used in
// command masks. Without a match it returns 0 and leaves channelOut untouched; a null channelOut
// makes it a plain existence test.
int32_t CTessaroPlayBack::getChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId, int32_t key,
                                    int32_t fromPanorama) const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    auto match = [&](const std::vector<ChannelRecord>& list) -> int32_t {
        for (const ChannelRecord& c : list)
            if (c.productId == productId && c.sessionId == sessionId && c.key == key) {
                if (channelOut) *channelOut = static_cast<int16_t>(c.channel);
                return 1;
            }
        return 0;
    };
    // The thumbnail records are kept apart from the sessions, so this lookup works even when
    // session 0 does not exist.
    if (fromPanorama) return match(m_thumbChannels);
    const SessionInfo* s = findById(0);
    return s ? match(s->channels) : 0;
}

// Refused, with the flag left as it was, while session 0 is missing or at state 0.
int32_t CTessaroPlayBack::setPowerSearch(int32_t on)
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    const SessionInfo* s = findById(0);
    if (!s || s->state == 0) return 0;
    m_powerSearch = on != 0;
    return 1;
}

// The flag follows the requests: building a "pause" clears it and a successful "goto" answer sets
// it. An unknown channel counts as disabled.
bool CTessaroPlayBack::channelDecodeEnabled(int32_t channel) const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    const SessionInfo* s = findById(0);
    if (!s) return false;
    for (const ChannelRecord& c : s->channels)
        if (c.channel == channel) return c.decodeEnabled;
    return false;
}

// ---- tables ----

SessionInfo* CTessaroPlayBack::findByIndex(int32_t index)
{
    // The caller must hold m_sessionLock and use the returned pointer only while holding it.
    for (auto& [id, s] : m_sessions)
        if (s.index == index) return &s;
    return nullptr;
}

// The session id selects the callbacks, while code is what the host receives: the session id after
// success, -2 when the connection failed or was lost, -3 when a request was answered with an
// error.
void CTessaroPlayBack::respond(int32_t sessionId, int32_t code, const char16_t* name, const char16_t* result,
                               const char16_t* xml, int32_t value)
{
    ConnectorCallbacks cb;
    if (lookupCallbacks(sessionId, cb) && cb.response) cb.response(code, name, result, xml, value, cb.context);
}

// Besides releasing the codecs this drops the channel records and sets every session to state 0,
// so commands are refused afterwards. commonTerm, in contrast, keeps the records.
void CTessaroPlayBack::releaseSessionDecoders()
{
    CodecList codecs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        for (auto& [id, s] : m_sessions) {
            collectCodecs(s.channels, s.audioChannels, codecs);
            s.channels.clear();
            s.audioChannels.clear();
            s.state = 0;
        }
    }
    releaseCodecs(codecs);
}

// ---- engine binding ----

const char16_t* CTessaroPlayBack::engineFile(int32_t mode)
{
    // Mode 2 picks the Q7C library and every other value the plain one. engineIid must make the
    // same choice, because the interface asked for has to belong to the library that is loaded.
    return mode == 2 ? u"Velnor.Playback.Q7C.Quomb.dll" : u"Velnor.Playback.dll";
}

const Iid& CTessaroPlayBack::engineIid(int32_t mode)
{
    return mode == 2 ? Playback::kIidEngineQ7C : Playback::kIidEngine;
}

std::u16string CTessaroPlayBack::initXml(const ConnectorInitArgs& a) const
{
    return u"<Tessaro><Velnor.Playback>" + oxwyn::initOption(a, kSource) + u"</Velnor.Playback></Tessaro>";
}

bool CTessaroPlayBack::bindEngine(const ConnectorInitArgs& args)
{
    m_engineFile = engineFile(args.engineMode);
    IConnectorEngine* engine = oxwyn::bindEngine(
        m_testEngine, reinterpret_cast<const void*>(&CTessaroPlayBack::engineFile), m_engineFile.c_str(),
        engineIid(args.engineMode), initXml(args), static_cast<Playback::IConnectorDelegate*>(this), m_engineModule);
    // On failure m_engine keeps its earlier value and init returns 0 before creating a window.
    if (!engine) return false;
    m_engine = engine;
    // A test engine is not registered for the exit hook; endEngine leaves it alone as well.
    if (engine != m_testEngine) oxwyn::watchEngineAtExit(this, &CTessaroPlayBack::endEngineAtExit);
    return true;
}

// Runs at process exit through the registered hook. A second call does nothing, because m_engine
// is null by then.
void CTessaroPlayBack::endEngine()
{
    if (!m_engine || m_engine == m_testEngine) return;
    if (!m_engineTerminated) m_engine->Terminate();
    m_engineTerminated = true;
    stopChannelThreads();
    delete m_engine;
    // From here on connect and disconnect return 0 and request returns kFail instead of reaching a
    // deleted engine.
    m_engine = nullptr;
}

// ---- delegate ----

Result CTessaroPlayBack::QueryInterface(const Iid* iid, void** out)
{
    return oxwyn::queryDelegate(static_cast<Playback::IConnectorDelegate*>(this), Playback::kIidDelegate, iid, out);
}

Result CTessaroPlayBack::OnStatus(int32_t sessionId, int32_t status)
{
    return oxwyn::postEngineStatus(m_hwnd, sessionId, status);
}

Result CTessaroPlayBack::OnResponse(int32_t sessionId, const char16_t* requestName, int32_t, const char16_t* result,
                                    const char16_t* xml, int32_t value)
{
    const char16_t* name = requestName ? requestName : u"";
    const char16_t* res = result ? result : u"";
    const char16_t* text = xml ? xml : u"";
    // Failure path: the host hears of the error first, with code -3, and then the session is
    // closed.
    if (!same(res, u"Success")) {
        respond(sessionId, -3, name, res, text, value);
        CLOG(LOG_ERROR, u"[%d] OnResponse ERROR - %s, %s, %s", sessionId, name, res, text);
        // These two results concern only the one request, so the session stays open.
        if (same(res, u"UnknownProtocol") || same(res, u"NotSupported")) return kOk;
        // Posted rather than calling disconnect here, because Disconnect may wait for the engine
        // thread that is running this very method.
        PostMessageW(m_hwnd, UM_SESSION_CLOSE, WPARAM(sessionId), 0);
        return kOk;
    }
    const std::u16string n = name;
    if (n == u"Login") {
        {
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            if (SessionInfo* s = findById(sessionId)) s->state = 2;
        }
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %d", sessionId, name, res, value);
    } else if (n == u"ServerList") {
        {
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            // Set before parseServerList runs, since the commands sent from there are refused
            // while the state is 0.
            if (SessionInfo* s = findById(sessionId)) s->state = 3;
        }
        parseServerList(text, sessionId);
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %d", sessionId, name, res, value);
        // The new records are in place by now, so the parent can look channels up while it handles
        // the message. SendMessage holds the calling thread until the parent has finished.
        if (m_parent) SendMessageW(m_parent, UM_SERVERLIST_READY, 0, 0);
    } else if (n == u"RecordDate" || n == u"RecordTime" || n == u"EventDate" || n == u"EventTime") {
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %d", sessionId, name, res, value);
    } else if (n == u"Control") {
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %d", sessionId, name, res, value);
        parseControlAnswer(text, sessionId);
    } else {
        // Only answers without a branch of their own are logged with their full XML.
        CLOG(LOG_INFO, u"[%d] OnResponse - %s, %s, %s, %d", sessionId, name, res, text, value);
    }
    // The host's callback comes after the tables are updated, so it sees the state that belongs to
    // this answer.
    respond(sessionId, sessionId, name, res, text, value);
    return kOk;
}

// A notification for an unknown session is logged but not passed on.
Result CTessaroPlayBack::OnNotify(int32_t sessionId, const char16_t* text1, const char16_t* text2,
                                  const char16_t* text3)
{
    const char16_t* t1 = text1 ? text1 : u"";
    const char16_t* t2 = text2 ? text2 : u"";
    const char16_t* t3 = text3 ? text3 : u"";
    CLOG(LOG_NOTICE, u"[%d] OnNotify - %s, %s, %s", sessionId, t1, t2, t3);
    bool exists;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        exists = findById(sessionId) != nullptr;
    }
    // The session check above has released the lock, so the host's callback does not run inside
    // its scope.
    ConnectorCallbacks cb;
    if (exists && lookupCallbacks(sessionId, cb) && cb.notify) cb.notify(sessionId, t1, t2, t3, cb.context);
    return kOk;
}

// ---- window ----

LRESULT CTessaroPlayBack::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The messages that concern a session carry its id in wParam.
    const int32_t sessionId = static_cast<int32_t>(wParam);
    switch (message) {
    case UM_ENGINE_STATUS:
        // Status 0 (disconnected) and 1 (connection failed) both reach the host as code -2 with
        // empty texts; only the log tells them apart.
        switch (static_cast<int32_t>(lParam)) {
        case 0:
            CLOG(LOG_INFO, u"PlayBack Server disconnected. (%d)", 0);
            respond(sessionId, -2, u"", u"", u"", 0);
            break;
        case 1:
            CLOG(LOG_INFO, u"PlayBack Server Connection failed. (%d)", 1);
            respond(sessionId, -2, u"", u"", u"", 0);
            break;
        case 4: {
            {
                std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
                // operator[] creates the record if the session is not in the table yet, which is
                // why the id is written again below.
                SessionInfo& s = m_sessions[sessionId];
                s.id = sessionId;
                s.state = 4;
            }
            // Sent outside the lock, so the parent can call the exports from its own thread while
            // this one waits.
            if (m_parent) SendMessageW(m_parent, UM_ENGINE_STATUS, wParam, 4);
            break;
        }
        case 5:
            // The answer arrives in OnResponse as "ServerList" and leads to parseServerList.
            if (m_engine) m_engine->Request(sessionId, u"ServerList", nullptr, 0);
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
    case UM_COMMON_TERM:
        CLOG(LOG_INFO, u"Common Term Start");
        // The parent is told with SendMessage here, so this message has been fully handled by both
        // windows when it returns; UM_FORCE_TERM below posts instead.
        commonTerm(message, wParam, lParam, false);
        CLOG(LOG_INFO, u"Common Term End");
        return 0;
    case UM_FORCE_TERM:
        CLOG(LOG_INFO, u"ForceTerm Start");
        commonTerm(message, wParam, lParam, true);
        CLOG(LOG_INFO, u"ForceTerm End");
        return 0;
    default:
        return 0;
    }
}

// Forwards the same message and parameters to the parent once everything has stopped, which tells
// the parent that the end is complete. Without a parent the work is done silently.
void CTessaroPlayBack::commonTerm(UINT message, WPARAM wParam, LPARAM lParam, bool post)
{
    // the threads stop (and are waited for) before their decoders go
    if (!m_playbackNotBuffering) stopChannelThreads();
    // Cleared before the lists go, because the control code chooses between thumbnail and session
    // records by this flag.
    m_thumbActive = false;
    releaseThumbnailLists();
    CodecList codecs;
    {
        // decoders and scalers of every channel; the records stay
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        for (auto& [id, s] : m_sessions) collectCodecs(s.channels, s.audioChannels, codecs);
    }
    releaseCodecs(codecs);
    if (!m_parent) return;
    if (post)
        PostMessageW(m_parent, message, wParam, lParam);
    else
        SendMessageW(m_parent, message, wParam, lParam);
}

// ---- answers ----

void CTessaroPlayBack::parseServerList(const char16_t* xml, int32_t sessionId)
{
    oxwyn::XmlDocument doc;
    // XML that does not load leaves both lists empty; the session then loses its old records and
    // no command is sent.
    const bool loaded = doc.loadXml(xml);
    std::vector<ChannelRecord> channels;
    std::vector<AudioChannelRecord> audio;
    if (loaded) {
        // Numbers run on across products in document order: products with 4 and 2 channels get 0-3
        // and 4-5. A channel without a readable sessionId is skipped and uses up no number.
        int32_t counter = 0;
        for (const oxwyn::XmlNode& product : doc.selectNodes("ServerList/Product")) {
            int32_t productId;
            if (!product.attributeInt("id", productId)) continue;
            for (const oxwyn::XmlNode& ch : product.selectNodes("Server/Channel")) {
                int32_t engineSession;
                if (!ch.attributeInt("sessionId", engineSession)) continue;
                // Leaves only this product's loop; the products after it stop at the same check.
                if (counter >= kMaxChannels) break;
                oxwyn::addServerChannel(channels, audio, productId, engineSession, counter, ch.attribute("name"));
                ++counter;
            }
        }
    }
    int32_t count = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        SessionInfo* s = findById(sessionId);
        // If the session is gone, the new lists are simply dropped.
        if (!s) return;
        // a repeated list replaces the records
        s->channels = std::move(channels);
        s->audioChannels = std::move(audio);
        count = static_cast<int32_t>(s->channels.size());
        s->channelCount = count;
    }
    if (count == 0) return;
    // A count of 4 gives 0xF. 32 is handled apart because shifting a 32-bit value by 32 is
    // undefined.
    const uint32_t mask = count >= 32 ? 0xFFFFFFFFu : ((1u << count) - 1u);
    // Started before the Open command, so the threads exist when the first frames come in.
    if (!m_playbackNotBuffering) startChannelThreads(count);
    // The zeroed startTime reads as stream 0 in the "open" row, which asks for video and audio of
    // every channel.
    VQCommand cmd{};
    cmd.type = VQ_Open;
    cmd.channelMask = mask;
    sendVQCommand(&cmd);
    cmd = VQCommand{};
    cmd.type = VQ_Mute;
    cmd.channelMask = mask;
    // First byte 1 means mute on, so all channels start silent until one is unmuted.
    reinterpret_cast<uint8_t*>(&cmd.startTime)[0] = 1;
    sendVQCommand(&cmd);
}

void CTessaroPlayBack::parseControlAnswer(const char16_t* xml, int32_t sessionId)
{
    oxwyn::XmlDocument doc;
    if (!doc.loadXml(xml)) return;
    // Outlives the loops: after them it holds the type of the last session element read, and that
    // decides whether decoding resumes.
    std::u16string lastType;
    for (const oxwyn::XmlNode& product : doc.selectNodes("Control/Product")) {
        int32_t productId;
        if (!product.attributeInt("id", productId)) continue;
        for (const oxwyn::XmlNode& session : product.selectNodes("Session")) {
            int32_t engineSession = 0, key = 0;
            // Both attributes must be readable. "close" is checked before this matters, as it ends
            // the whole thumbnail search and not a single channel.
            const bool keyed = session.attributeInt("id", engineSession) && session.attributeInt("key", key);
            lastType = session.attribute("type");
            if (lastType == u"close" && m_thumbActive) {
                int32_t first = 0;
                {
                    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
                    first = m_thumbChannels.empty() ? 0 : m_thumbChannels.front().channel;
                }
                CLOG(LOG_INFO, u"Thumbnail Search End (%d)", first);
                m_thumbActive = false;
                releaseThumbnailLists();
                // Ends this product's sessions only; products that follow are still read, now with
                // the thumbnail search off.
                break;
            }
            if (!keyed || (lastType != u"goto" && lastType != u"pause")) continue;
            // Taken anew for each session element and released at the end of the pass.
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            SessionInfo* s = findById(sessionId);
            // During a thumbnail search the answers belong to the thumbnail records, and the
            // session need not exist.
            std::vector<ChannelRecord>* list = m_thumbActive ? &m_thumbChannels : (s ? &s->channels : nullptr);
            if (!list) continue;
            for (ChannelRecord& c : *list) {
                if (c.productId != productId || c.sessionId != engineSession || c.key != key) continue;
                if (lastType == u"goto") {
                    c.decodeEnabled = true;
                    CLOG(LOG_NOTICE, u"SetEnableChDecode(%02dCH) = %s (%d)", c.channel + 1, u"true",
                         int(GetTickCount()));
                }
                // "pause": the channel's frame queue is emptied
                if (lastType == u"pause" && c.channel >= 0 && c.channel < kFrameQueues) m_queues[c.channel].clear();
                break;
            }
        }
    }
    // Building the "goto" request switched decoding off; this successful answer switches it back
    // on, so nothing is decoded during the jump.
    if (lastType == u"goto") {
        setEnableDecode(true);
        CLOG(LOG_NOTICE, u"SetStartDecode = %s (%d)", u"false", int(GetTickCount()));
    }
}

// ---- commands ----

Result CTessaroPlayBack::request(const char16_t* name, const std::u16string& xml)
{
    // Without an engine the result is kFail, which sendVQCommand reports as false under the
    // NotFail rule. Every request goes to session 0.
    if (!m_engine) return kFail;
    return m_engine->Request(0, name, xml.c_str(), 0);
}

// Returns false for a null, refused or unknown command. Otherwise the rule stored by the builder
// decides how the engine's result is read.
bool CTessaroPlayBack::sendVQCommand(const VQCommand* cmd)
{
    if (!cmd) return false;
    Pending out;
    if (!buildRequest(*cmd, out)) return false;
    // The thumbnail stop ends here: its work was done while building, and the null name says that
    // there is nothing to send.
    if (!out.name) return true; // answered without a request
    // the engine is called without the lock: its threads call back into the tables
    const Result r = request(out.name, out.xml);
    // Date and time queries use NonNegative, Control and the latest/oldest queries NotFail.
    // Thumbnail play counts as success whatever the engine returned.
    switch (out.rule) {
    case Pending::NonNegative:
        return r >= 0;
    case Pending::NotFail:
        return r != kFail;
    default:
        return true;
    }
}

// Holds the lock for the whole build, because the builders read the channel records and some
// change them; they rely on it and do not lock themselves.
bool CTessaroPlayBack::buildRequest(const VQCommand& cmdIn, Pending& out)
{
    const VQCommand* cmd = &cmdIn;
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    SessionInfo* s = findById(0);
    // Session 0 must exist and have left state 0, or no command is accepted.
    if (!s || s->state == 0) return false;
    switch (cmd->type) {
    case VQ_LatestRecordDate:
    case VQ_LatestEventDate:
        return buildLatestRequest(*cmd, *s, out);
    case VQ_RecordDate:
    case VQ_RecordTime:
    case VQ_EventDate:
    case VQ_EventTime:
        return buildDateRequest(*cmd, *s, out);
    case VQ_Open:
    case VQ_Goto:
    case VQ_Still:
    case VQ_Play:
    case VQ_Speed:
    case VQ_Pause:
    case VQ_Step:
    case VQ_Mute:
    case VQ_Close:
        return buildControl(*cmd, *s, out);
    case VQ_ThumbnailStop:
    case VQ_ThumbnailPlay:
        return buildThumbnailPlay(*cmd, *s, out);
    default:
        return false;
    }
}

bool CTessaroPlayBack::buildLatestRequest(const VQCommand& cmd, const SessionInfo& s, Pending& out)
{
    // A non-zero first byte asks for the newest entry, zero for the oldest.
    const std::u16string mode = argByte(cmd) ? u"latest" : u"oldest";
    const bool event = cmd.type == VQ_LatestEventDate;
    auto element = [&](int32_t product) {
        return u"<Product id='" + num(product) + (event ? u"' type='" + num(cmd.option) : u"") + u"' mode='" + mode +
               u"'/>";
    };
    // Product 0 is asked for first, then one element follows at each change of product id.
    // Channels of products 5, 5 and 7 give elements 0, 5 and 7, which works because
    // parseServerList adds the channels product by product.
    std::u16string xml = element(0);
    int32_t current = 0;
    for (const ChannelRecord& c : s.channels)
        if (c.productId != current) {
            current = c.productId;
            xml += element(current);
        }
    out = {event ? u"LatestEventDate" : u"LatestRecordDate", xml, Pending::NotFail};
    return true;
}

// The two time queries use startTime and endTime to the second. The two date queries cover one
// month taken from startTime alone and ignore endTime.
bool CTessaroPlayBack::buildDateRequest(const VQCommand& cmd, const SessionInfo& s, Pending& out)
{
    const bool byTime = cmd.type == VQ_RecordTime || cmd.type == VQ_EventTime;
    const bool event = cmd.type == VQ_EventDate || cmd.type == VQ_EventTime;
    std::u16string start, end;
    if (byTime) {
        start = dateText("%04d-%02d-%02d %02d:%02d:%02d", cmd.startTime, true);
        end = dateText("%04d-%02d-%02d %02d:%02d:%02d", cmd.endTime, true);
    } else {
        start = dateText("%04d-%02d-01 00:00:00", cmd.startTime, false);
        // Day 31 is fixed text: a startTime in March 2024 ends at "2024-03-31 23:59:59".
        end = dateText("%04d-%02d-31 23:59:59", cmd.startTime, false);
    }
    const std::u16string interval = byTime ? u"sec" : u"day";
    // Opened for product 0 to match the starting value of current. If the first channel belongs to
    // product 5, an empty product 0 element comes before it.
    std::u16string xml = u"<Product id='0'>";
    int32_t current = 0;
    for (const ChannelRecord& c : s.channels) {
        if (c.productId != current) {
            current = c.productId;
            xml += u"</Product><Product id='" + num(current) + u"'>";
        }
        xml += u"<Session id='" + num(c.sessionId) + u"'";
        if (event) xml += u" event='" + num(cmd.option) + u"'";
        xml += u" interval='" + interval + u"' stime='" + start + u"' etime='" + end + u"'";
        xml += event ? u"/>" : u"></Session>";
    }
    xml += u"</Product>";
    // Indexed by the distance from VQ_RecordDate, so the four command values must stay consecutive
    // and in this order; otherwise a query goes out under another name.
    static const char16_t* const names[] = {u"RecordDate", u"RecordTime", u"EventDate", u"EventTime"};
    if (cmd.type == VQ_RecordTime) CLOG(LOG_DETAIL, u"Send XML : %s", xml.c_str());
    out = {names[cmd.type - VQ_RecordDate], xml, Pending::NonNegative};
    return true;
}

// One Control request's walk over the cells: a thumbnail search's goto gives each cell its own running hour and
// minute.
struct CTessaroPlayBack::ControlPass {
    // A reference, so the command must outlive the pass; both live only while buildControl runs.
    const VQCommand& cmd;
    bool thumbs;
    // Advanced by the "goto" row each time it writes a cell, so cells left out of the mask take no
    // time step.
    int32_t runHour;
    int32_t runMinute;
};

// The Control request's types, one row each: the type attribute, the step before the request (false refuses it), and
// the rest of one channel's session element after its head "<Session id='..' key='..' type='<text>".
struct CTessaroPlayBack::ControlRow {
    int32_t type;
    // Goes into the head without its closing quote, so each session function must begin its text
    // with that quote.
    const char16_t* text;
    // Null means that there is nothing to do beforehand and the command is accepted.
    bool (*prepare)(CTessaroPlayBack& self, const VQCommand& cmd);
    // The head is passed in as well, so that a row can write a second element for the same
    // channel; only "open" does so.
    std::u16string (*session)(CTessaroPlayBack& self, ControlPass& pass, ChannelRecord& rec,
                              const std::u16string& head);
};

const CTessaroPlayBack::ControlRow* CTessaroPlayBack::controlRow(int32_t type)
{
    using Self = CTessaroPlayBack;
    // These helpers are static because the row functions must not capture anything: only lambdas
    // without captures convert to the plain function pointers of ControlRow.
    static const auto direction = [](const VQCommand& cmd) {
        return std::u16string(argByte(cmd) ? u"forward" : u"backward");
    };
    // For types without further attributes: closes the quote and the element.
    static const auto plain = [](Self&, ControlPass&, ChannelRecord&, const std::u16string&) {
        return std::u16string(u"'/>");
    };
    static const auto stopDecode = [](Self& self, const VQCommand&) {
        self.setEnableDecode(false);
        return true;
    };
    // Resumes decoding and makes the command's channels the shown cells; used by still, play and
    // step.
    static const auto startShown = [](Self& self, const VQCommand& cmd) {
        self.setEnableDecode(true);
        self.setShowCell(cmd.channelMask);
        return true;
    };
    static const ControlRow rows[] = {
        {VQ_Open, u"open", [](Self&, const VQCommand& cmd) { return argInt(cmd) >= 0 && argInt(cmd) <= 2; },
         [](Self&, ControlPass& pass, ChannelRecord&, const std::u16string& head) {
             // 0 means both streams, 1 video, 2 audio; prepare has already refused other values.
             const int32_t stream = argInt(pass.cmd);
             std::u16string xml = stream == 2 ? u"' stream='audio'/>" : u"' stream='video'/>";
             // For stream 0 the channel gets two complete elements, the video one closed above and
             // an audio one with the same head.
             if (stream == 0) xml += head + u"' stream='audio'/>";
             return xml;
         }},
        {VQ_Goto, u"goto", stopDecode,
         [](Self& self, ControlPass& pass, ChannelRecord&, const std::u16string&) {
             const SYSTEMTIME& t = pass.cmd.startTime;
             // A normal jump sends the same time, to the millisecond, for every channel.
             if (!pass.thumbs)
                 return u"' time='" +
                        win::fromUtf8(win::format("%04d-%02d-%02d %02d:%02d:%02d.%03d", t.wYear, t.wMonth, t.wDay,
                                                  t.wHour, t.wMinute, t.wSecond, t.wMilliseconds)) +
                        u"'/>";
             // The date comes from startTime, but hour and minute come from the pass, with seconds
             // and milliseconds at zero.
             const std::u16string xml =
                 u"' time='" +
                 win::fromUtf8(win::format("%04d-%02d-%02d %02d:%02d:%02d.%03d", t.wYear, t.wMonth, t.wDay,
                                           pass.runHour, pass.runMinute, 0, 0)) +
                 u"'/>";
             // Mode 0 steps by an hour (00:00, 01:00, 02:00), mode 1 by ten minutes (14:00, 14:10
             // for hour base 14) and other modes by one minute.
             if (self.m_thumbModeIndex == 0)
                 ++pass.runHour;
             else if (self.m_thumbModeIndex == 1)
                 pass.runMinute += 10;
             else
                 ++pass.runMinute;
             return xml;
         }},
        {VQ_Still, u"still", startShown, plain},
        {VQ_Play, u"play",
         [](Self& self, const VQCommand& cmd) {
             startShown(self, cmd);
             // Only the low byte of option is the sync flag, here and in the XML below.
             self.m_playSync = (cmd.option & 0xFF) != 0;
             return true;
         },
         [](Self&, ControlPass& pass, ChannelRecord&, const std::u16string&) {
             return u"' direction='" + direction(pass.cmd) + u"' sync='" + ((pass.cmd.option & 0xFF) ? u"on" : u"off") +
                    u"'/>";
         }},
        {VQ_Speed, u"speed", nullptr,
         [](Self&, ControlPass& pass, ChannelRecord&, const std::u16string&) {
             std::ostringstream speed;
             // Keeps the decimal separator a point whatever the global locale is, so 0.5 is sent
             // as "0.5".
             speed.imbue(std::locale::classic());
             speed << argDouble(pass.cmd);
             // The flag is inverted: a non-zero low byte asks for all frames, zero for key frames
             // only.
             return u"' speed='" + win::fromUtf8(speed.str()) + u"' keyframeOnly='" +
                    ((pass.cmd.option & 0xFF) ? u"off" : u"on") + u"'/>";
         }},
        {VQ_Pause, u"pause",
         [](Self& self, const VQCommand& cmd) {
             // A non-zero first byte stops decoding as a whole, in addition to the flags cleared
             // for each channel below.
             if (argByte(cmd)) self.setEnableDecode(false);
             return true;
         },
         [](Self& self, ControlPass&, ChannelRecord& rec, const std::u16string&) {
             // Takes effect while the request is being built, before the engine has answered.
             rec.decodeEnabled = false;
             if (self.m_log)
                 Log(*self.m_log, kSource, LOG_NOTICE, u"SetEnableChDecode(%02dCH) = %s (%d)", rec.channel + 1,
                     u"false", int(GetTickCount()));
             return std::u16string(u"'/>");
         }},
        {VQ_Step, u"step", startShown,
         [](Self&, ControlPass& pass, ChannelRecord&, const std::u16string&) {
             return u"' direction='" + direction(pass.cmd) + u"' msec='" + num(pass.cmd.option) + u"'/>";
         }},
        {VQ_Mute, u"mute", nullptr,
         [](Self& self, ControlPass& pass, ChannelRecord& rec, const std::u16string&) {
             const bool on = argByte(pass.cmd) != 0;
             // Unmuting makes this channel the current audio channel. If the mask holds several,
             // the last one written stays.
             if (!on) self.m_audioChannel = {0, rec.productId, rec.sessionId, rec.key};
             return std::u16string(u"' status='") + (on ? u"on" : u"off") + u"'/>";
         }},
        {VQ_Close, u"close", stopDecode, plain},
    };
    for (const ControlRow& row : rows)
        if (row.type == type) return &row;
    // Null for a type without a row; buildControl then refuses the command.
    return nullptr;
}

bool CTessaroPlayBack::buildControl(const VQCommand& cmd, SessionInfo& s, Pending& out)
{
    const ControlRow* row = controlRow(cmd.type);
    // prepare runs before any channel is looked at, so its changes hold even if no channel matches
    // the mask.
    if (!row || (row->prepare && !row->prepare(*this, cmd))) return false;
    // Mode 0 starts at 00:00, mode 2 at m_hourBase:m_minuteBase and other modes at the full hour
    // of m_hourBase. In mode 2 with base 14:20 the cells get 14:20, 14:21 and so on.
    ControlPass pass{cmd, m_thumbActive, m_thumbModeIndex == 0 ? 0 : m_hourBase,
                     m_thumbModeIndex == 2 ? m_minuteBase : 0};
    const int32_t count = pass.thumbs ? int32_t(m_thumbChannels.size()) : s.channelCount.load();
    std::vector<ChannelRecord>& list = pass.thumbs ? m_thumbChannels : s.channels;
    oxwyn::ProductGroups groups;
    // Walks channel numbers and not list positions; the limit of 32 also keeps the shift below
    // valid.
    for (int32_t c = 0; c < count && c < kMaxChannels; ++c) {
        // Mask 5 selects channels 0 and 2.
        if (!(cmd.channelMask & (1u << c))) continue;
        ChannelRecord* rec = oxwyn::findChannel(list, c);
        if (!rec) continue;
        groups.enter(rec->productId);
        const std::u16string head =
            u"<Session id='" + num(rec->sessionId) + u"' key='" + num(rec->key) + u"' type='" + row->text;
        groups.xml += head + row->session(*this, pass, *rec, head);
    }
    const std::u16string xml = groups.xml + u"</Product>";
    CLOG(LOG_DETAIL, u"Send XML : %s", xml.c_str());
    // Only the closing tag means that no selected channel had a record, so the command fails
    // without a request.
    if (xml == u"</Product>") return false;
    out = {u"Control", xml, Pending::NotFail};
    return true;
}

bool CTessaroPlayBack::buildThumbnailPlay(const VQCommand& cmd, SessionInfo& s, Pending& out)
{
    // A play command with an empty mask is treated as a stop.
    if (cmd.type == VQ_ThumbnailStop || cmd.channelMask == 0) {
        m_thumbnailMode = false;
        setEnableDecode(false);
        // Leaves the name null, which sendVQCommand reports as success without calling the engine.
        out = {};
        return true;
    }
    m_thumbnailMode = true;
    oxwyn::ProductGroups groups;
    std::u16string& xml = groups.xml;
    // Uses the session's own records, not the thumbnail records that buildControl takes during a
    // search.
    for (int32_t c = 0; c < s.channelCount && c < kMaxChannels; ++c) {
        if (!(cmd.channelMask & (1u << c))) continue;
        const ChannelRecord* rec = oxwyn::findChannel(s.channels, c);
        if (!rec) continue;
        groups.enter(rec->productId);
        xml += u"<Session id='" + num(rec->sessionId) + u"' key='" + num(rec->key) +
               u"' type='play' direction='forward' sync='off'/>";
    }
    xml += u"</Product>";
    if (xml == u"</Product>") return false;
    out = {u"Control", xml, Pending::Ignore};
    return true;
}
