// The network service of the simulated device layer: the PC's live, playback, setup and backup connections on one
// loopback port. Everything below runs on the service's own thread (the network thread) except the entry points of
// simnetsvc.h, which post to it or take the client table's lock.
#include "libdal/simnetsvc.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simini.h"
#include "libdal/simnetpic.h"
#include "libdal/simstorage.h"
#include "libdal/simstore.h"

#include "root/dvrpath.h"
#include "wire/codec.h"
#include "wire/greeting.h"
#include "wire/messages.h"
#include "wire/server.h"
#include "wire/setup.h"
#include "wire/timefmt.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <asio.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>
#include <thread>

namespace
{

using dal::core;
using Minutes = std::bitset<1440>;

// Holds the port the service really listens on, for readers that cannot know it when port 0 let
// the system choose. It exists while the service runs: start writes it and stop removes it.
const char kPortFile[] = "/dvr/dalsim.port";

// Rights of a user slot.
enum Right { RightSetup = 1, RightSearch = 2, RightBackup = 4, RightPtz = 8, RightNetwork = 16 };

// Kinds of the client list.
enum Kind { KindLive = 1, KindSearch = 2, KindSetup = 3, KindBackup = 4 };

const int kLiveHz = 30;                // live sending ticks a second
const int kPlayHz = 10;                // playback pictures a second and channel at speed 1
const int kLoopFrames = 8;             // pictures of a camera's live loop
const int64_t kPictureMs = 1000;       // a recorded minute holds a picture every second
const size_t kMaxBacklog = 4u << 20;   // bytes queued to a connection before its live pictures are skipped
const size_t kBackupStep = 256;        // pictures of a backup stream sent between other work
const size_t kMaxFileBytes = 4u << 20; // largest file a PC may fetch or upload
const size_t kLogLimit = 200;
const size_t kLogLine = 200;           // bytes of a log line
const size_t kPeerText = 32;           // bytes of a peer's text in a log line
const size_t kLoginsKept = 64;         // decided log-ins kept for netStats
const size_t kPeersKept = 1024;        // peers whose failed log-ins are counted
const auto kForgetFailures = std::chrono::minutes(10); // a peer quiet this long starts afresh

// Product id of this recorder in the server list.
const int kProduct = 0;
// flags of a played-back picture: bit value 2 asks the PC to show it
const uint32_t kShowFrame = 2;

// Playback state of one camera on one connection. A year of 0 means that no readable "goto" has
// come yet, and "play", "step" and "still" send nothing then. Searches for recorded minutes stay
// within the day stored here.
struct Play {
    bool playing = false;
    bool forward = true;
    double speed = 1.0;
    int year = 0, month = 0, day = 0;
    int64_t pos = 0; // wall-clock ms
    uint32_t frames = 0;
    // The second shown in `picture`. Several playback frames fall into one second and share the
    // drawing; -1 makes the first frame draw one.
    int64_t renderedSecond = -1;
    dal::Jpeg picture;
};

// The recorded pictures of one camera from one time to another, both in (wall-clock ms on picture times).
struct PictureRun {
    int cam = 0;
    int64_t from = 0, to = 0;
    // Both ends are counted: a run from 0 to 59000 holds 60 pictures, and one with equal ends
    // holds one.
    int64_t count() const { return (to - from) / kPictureMs + 1; }
};

// A backup stream with its cursor. `run` and `next` name the picture to send next, so the work can
// stop after any picture and go on later. The stream is finished once `run` reaches the number of
// runs. `seq` is the number of the request that the closing answer belongs to.
struct BackupJob {
    uint32_t seq = 0;
    std::vector<PictureRun> runs;
    size_t run = 0;   // the run sent now
    int64_t next = 0; // its next picture time
    uint64_t pictures = 0, bytes = 0;
};

struct Session {
    wire::Greeting greeting;
    int kind = 0;
    std::unique_ptr<asio::steady_timer> held; // the log-in, until its peer's delay has passed
    bool loggedIn = false;
    std::string user;
    int rights = 0;
    uint32_t mask = 0; // cameras the user may see over the network
    // The three live masks hold a bit for each camera the client asked for. Senders combine them
    // with `mask`, which holds the user's cameras.
    uint32_t liveVideo = 0;
    uint32_t liveAudio = 0;
    uint32_t liveEvents = 0;
    std::map<int, Play> plays;
    std::unique_ptr<BackupJob> backup;
};

Session& sessionOf(const wire::ConnectionPtr& c)
{
    // The session is created at the first use of a connection and lives as long as the
    // connection's state. The cast below is valid only while nothing else is stored in `state`.
    if (!c->state) c->state = std::make_shared<Session>();
    return *static_cast<Session*>(c->state.get());
}

bool sameText(const std::string& a, const std::string& b)
{
    // compares every byte whatever differs first
    unsigned diff = unsigned(a.size() ^ b.size());
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        diff |= unsigned(uint8_t(i < a.size() ? a[i] : 0) ^ uint8_t(i < b.size() ? b[i] : 0));
    return diff == 0;
}

// A file name a PC may upload: one plain name, no folder, nothing hidden behind control characters.
bool plainName(const std::string& name)
{
    // The limit of 255 bytes is the usual longest file name on Linux. Bytes from 0x80 up pass the
    // check below, so UTF-8 names are accepted.
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || uint8_t(c) < 0x20 || c == 0x7f) return false;
    return true;
}

wire::WallTime wallOfSeconds(int64_t secs)
{
    const time_t t = time_t(secs);
    struct tm tmv {
    };
    localtime_r(&t, &tmv);
    return {tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec, 0};
}

// The time of the recorded picture shown at `ms`.
int64_t pictureTime(int64_t ms)
{
    // Rounds down to a whole picture time, also below zero, where a plain remainder would round
    // up: 12345 gives 12000 and -1 gives -1000.
    return ms - ((ms % kPictureMs) + kPictureMs) % kPictureMs;
}

// The device clock as the recorder's local wall-clock time in ms.
int64_t wallNowMs()
{
    const int64_t ms = dal::deviceNowMs();
    // Rounds the seconds down for negative times too, so that the milliseconds added below stay
    // between 0 and 999: -1500 splits into -2 seconds and 500 ms.
    const int64_t secs = ms / 1000 - (ms % 1000 < 0);
    return wire::wallMs(wallOfSeconds(secs)) + (ms - secs * 1000);
}

int64_t dayStartMs(int y, int m, int d)
{
    return wire::wallMs({y, m, d, 0, 0, 0, 0});
}

std::string versionText(uint32_t v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", v >> 24, v >> 16 & 255, v >> 8 & 255, v & 255);
    return buf;
}

std::string printXml(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// What a peer sent, for a log line: printable ASCII as it is, the quote, the backslash and every other byte as
// \xNN, at most kPeerText bytes of it ("..." after a cut). A peer cannot start a line of its own.
std::string peerText(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // The cut counts bytes of the input. An escaped byte takes four characters, so the result
        // can reach 4 * 32 + 3 = 131. The longest refused log-in line is then 175 characters and
        // stays below kLogLine with its reason intact.
        if (i == kPeerText) return out + "...";
        const uint8_t c = uint8_t(s[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// A user id a peer sent, for the recorder's event log: printable ASCII, '?' for any other byte, 19 bytes at most.
std::string eventUser(const std::string& s)
{
    std::string out = s.substr(0, 19);
    for (char& c : out)
        if (uint8_t(c) < 0x20 || uint8_t(c) >= 0x7f) c = '?';
    return out;
}

wire::ServerLimits serverLimits(const dalsim::NetLimits& l)
{
    wire::ServerLimits out;
    // Each limit is raised to at least 1, so a zero or negative setting cannot leave the server
    // with no waiting time or no room for a connection.
    out.waitingTime = std::chrono::milliseconds(std::max(1, l.waitingMs));
    out.maxWaiting = size_t(std::max(1, l.maxWaiting));
    out.maxConnections = size_t(std::max(1, l.maxConnections));
    out.readPause = size_t(std::max(1l, l.readPauseBytes));
    out.acceptRetry = std::chrono::milliseconds(std::max(1, l.acceptRetryMs));
    return out;
}

// Owns the network thread and nearly all state used on it. Other threads hand work over with post,
// or with run when they need the result, which is why the session and stream data need no lock.
// The log lines and the client table are shared and have locks of their own. A service is started
// once, stopped once and then discarded.
class NetService : public wire::Server::Handler
{
public:
    explicit NetService(const dalsim::NetLimits& limits)
        : m_limits(limits), m_server(m_io, *this, [this](const std::string& line) { log(line); }, serverLimits(limits))
    {
    }

    bool start(uint16_t port, std::string* why)
    {
        // Listening comes before the thread is created, so a port that is taken is reported to the
        // caller and leaves no thread to clean up.
        if (!m_server.listen(port, why)) return false;
        writePortFile();
        // Keeps io_context::run from returning when no handler is pending. stop releases it, and
        // the thread ends after the last handler.
        m_work.emplace(asio::make_work_guard(m_io));
        m_thread = std::thread([this] { m_io.run(); });
        // The timers belong to the network thread, so they are armed there and not by the caller.
        post([this] {
            every(m_liveTimer, std::chrono::microseconds(1000000 / kLiveHz), &NetService::liveTick);
            every(m_playTimer, std::chrono::microseconds(1000000 / kPlayHz), &NetService::playTick);
        });
        return true;
    }

    void stop()
    {
        // Everything is taken down on the network thread, so no handler is running at the same
        // time. The join below waits for that thread, so stop must not be called from it.
        post([this] {
            // a tick already due runs after the cancel and must not arm its timer again
            m_stopping = true;
            m_liveTimer.cancel();
            m_playTimer.cancel();
            m_server.stop();
            m_work.reset();
        });
        if (m_thread.joinable()) m_thread.join();
        QFile::remove(dvrPath(QString::fromLatin1(kPortFile)));
    }

    uint16_t port() const { return m_port; }

    template <typename F> void post(F&& f) { asio::post(m_io, std::forward<F>(f)); }

    // Runs f on the network thread and waits for it.
    template <typename F> void run(F&& f)
    {
        // The promise and f live on this stack, which is why the call waits. Called on the network
        // thread it would wait for itself, and after stop the posted job would not run, so it may
        // be used neither there nor then.
        std::promise<void> done;
        post([&] {
            f();
            done.set_value();
        });
        done.get_future().wait();
    }

    void setStreams(const EncnCamCfg* cams)
    {
        // Copied before posting, because the caller's array may be gone when the job runs. The
        // array must hold DAL_MAX_CAMERAS entries.
        std::vector<EncnCamCfg> copy(cams, cams + DAL_MAX_CAMERAS);
        post([this, copy] { m_streams = copy; });
    }

    void event(int kind, int camera, int status)
    {
        post([=] { sendEvent(kind, camera, status); });
    }

    void disconnectAll()
    {
        post([this] { m_server.closeAll(); });
    }

    dalsim::NetStats stats()
    {
        dalsim::NetStats out;
        // All the figures are read in one job on the network thread, so they belong to the same
        // moment.
        run([&] {
            const wire::ServerStats s = m_server.stats();
            out.connections = int(s.connections);
            out.waiting = int(s.waiting);
            out.mostUnsent = long(s.mostUnsent);
            out.acceptFailures = long(s.acceptFailures);
            out.readPauses = long(s.readPauses);
            out.acceptPaused = s.acceptPaused;
            out.logins.assign(m_logins.begin(), m_logins.end());
        });
        return out;
    }

    void burstLive(int framesPerCamera)
    {
        run([&] {
            const uint64_t now = wire::fileTimeFromWallMs(wallNowMs());
            const auto conns = m_server.connections();
            const uint32_t wanted = wantedLive(conns, &Session::liveVideo);
            // Sends at once without the frame-rate credit of liveTick and without looking at the
            // stream's `on`. All pictures of a burst carry the same time. The backlog limit in
            // sendLive still applies, so a slow client may miss some of them.
            for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam)
                for (int i = 0; i < framesPerCamera && (wanted & (1u << cam)); ++i) sendLiveFrame(conns, cam, now);
        });
    }

    // ---- wire::Server::Handler, on the network thread ----

    void onClose(const wire::ConnectionPtr& c) override
    {
        // The timer's handler holds a pointer to the connection, so it is cancelled to let go of
        // it. A handler already due comes without an error and is stopped by its check of
        // c->open() instead. Erasing an id that never logged in does nothing.
        if (Session& s = sessionOf(c); s.held) s.held->cancel();
        std::lock_guard<std::mutex> lock(clientsLock());
        clients().erase(c->id());
    }

    bool onFrame(const wire::ConnectionPtr& c, wire::Type type, std::vector<uint8_t>& body) override
    {
        Session& s = sessionOf(c);
        // Until the log-in has succeeded, a frame of whatever type goes to the greeting, so no
        // request, setup packet or file command is carried out for an unknown user.
        if (!s.loggedIn) return greet(c, s, type, body);
        switch (type) {
        case wire::Type::Request: {
            wire::Request r;
            if (!wire::decode(body, r)) return false;
            request(c, s, r);
            return true;
        }
        case wire::Type::SetupPacket:
            return s.kind == KindSetup && setupPacket(c, s, body);
        case wire::Type::FileGet:
            return s.kind == KindSetup && fileGet(c, s, body);
        case wire::Type::FilePut:
            return s.kind == KindSetup && filePut(c, s, body);
        case wire::Type::Bye:
            c->closeAfterSend();
            return true;
        default:
            return false; // frames only the recorder sends
        }
    }

private:
    void log(const std::string& text)
    {
        const std::string line = text.size() > kLogLine ? text.substr(0, kLogLine - 3) + "..." : text;
        std::fprintf(stderr, "dalnet: %s\n", line.c_str());
        // The lines are static and outlive the service, so netLog can still read them after a
        // stop. Other threads read them, hence the lock, although the lines are written by the
        // service.
        std::lock_guard<std::mutex> lock(logLock());
        auto& l = logLines();
        l.push_back(line);
        while (l.size() > kLogLimit) l.pop_front();
    }

    void writePortFile()
    {
        // Asked of the server and not taken from the request, since port 0 lets the system choose
        // one. This runs before the thread starts, and the port does not change afterwards.
        m_port = m_server.port();
        // QSaveFile writes beside the target and renames on commit, so a reader finds no
        // half-written number. If the file cannot be opened, the service runs without it.
        QSaveFile f(dvrPath(QString::fromLatin1(kPortFile)));
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(QByteArray::number(m_port) + "\n");
        f.commit();
    }

    static std::mutex& logLock()
    {
        static std::mutex m;
        return m;
    }

public:
    static std::deque<std::string>& logLines()
    {
        static std::deque<std::string> l;
        return l;
    }
    static std::mutex& clientsLock()
    {
        static std::mutex m;
        return m;
    }
    // logged-in connections by id; guarded by clientsLock()
    static std::map<int, NetClient>& clients()
    {
        static std::map<int, NetClient> c;
        return c;
    }
    static std::mutex& publicLogLock() { return logLock(); }

private:
    // ---- the first two frames ----

    bool greet(const wire::ConnectionPtr& c, Session& s, wire::Type type, const std::vector<uint8_t>& body)
    {
        // Also the list of services that Greeting may accept: kKinds.at throws for any other name.
        // Greeting answers More once it knows the service and LogIn once the log-in has come.
        static const std::map<std::string, int> kKinds = {{wire::kServiceLive, KindLive},
                                                          {wire::kServicePlayback, KindSearch},
                                                          {wire::kServiceSetup, KindSetup},
                                                          {wire::kServiceBackup, KindBackup}};
        switch (s.greeting.take(type, body)) {
        case wire::Greeting::Step::More:
            s.kind = kKinds.at(s.greeting.service());
            return true;
        case wire::Greeting::Step::LogIn:
            holdLogin(c, s);
            return true;
        case wire::Greeting::Step::Refuse:
            break;
        }
        // A refused greeting is closed here with its reason, so the frame counts as handled and
        // true is returned.
        c->close(s.greeting.why());
        return true;
    }

    // Failed log-ins of one peer: counted, and what delays its next ones.
    struct Peer {
        int failures = 0;
        std::chrono::steady_clock::time_point last; // of its last decision
        std::chrono::steady_clock::time_point next; // taken by the log-ins it has waiting
        std::chrono::steady_clock::time_point seen;
    };

    std::chrono::milliseconds failureDelay(int failures) const
    {
        if (failures < m_limits.freeFailures) return std::chrono::milliseconds(0);
        // The delay doubles with each failure from the allowed number on. With 3 free failures, a
        // delay of 500 ms and a maximum of 8000, failures 3, 4 and 5 give 500, 1000 and 2000, and
        // 7 and more give 8000. Capping the doublings at 20 keeps the shift within 64 bits.
        const int doublings = std::min(failures - m_limits.freeFailures, 20);
        return std::chrono::milliseconds(
            std::min<int64_t>(int64_t(m_limits.failureDelayMs) << doublings, m_limits.failureDelayMaxMs));
    }

    Peer& peerOf(uint32_t address, std::chrono::steady_clock::time_point now)
    {
        // Each call first drops the peers that have been quiet too long, which may include the one
        // asked for; it then starts with no failures. If the table is still full and the peer is
        // new, the one quiet for longest makes room, so the table stays at kPeersKept. The
        // reference stays valid until that entry is erased.
        for (auto it = m_peers.begin(); it != m_peers.end();)
            it = now - it->second.seen > kForgetFailures ? m_peers.erase(it) : std::next(it);
        if (m_peers.size() >= kPeersKept && !m_peers.count(address))
            m_peers.erase(std::min_element(m_peers.begin(), m_peers.end(), [](const auto& a, const auto& b) {
                return a.second.seen < b.second.seen;
            }));
        Peer& p = m_peers[address];
        p.seen = now;
        return p;
    }

    // A peer whose log-ins failed has each of its log-ins decided a delay after the one before, whatever the
    // password: parallel connections take their turns one behind the other.
    void holdLogin(const wire::ConnectionPtr& c, Session& s)
    {
        const auto now = std::chrono::steady_clock::now();
        Peer& p = peerOf(c->peerAddress(), now);
        // Reserves a turn and moves `next` behind it. With a delay of 1000 ms, three log-ins
        // arriving together at time 0 get the turns 0, 1000 and 2000. A peer without a delay is
        // decided at once.
        const auto turn = std::max(now, p.next);
        p.next = std::max(p.next, turn + failureDelay(p.failures));
        holdUntil(c, s, turn);
    }

    void holdUntil(const wire::ConnectionPtr& c, Session& s, std::chrono::steady_clock::time_point at)
    {
        const auto now = std::chrono::steady_clock::now();
        // the turn was given before the peer's last decision: the delay counts from that decision
        const Peer& p = peerOf(c->peerAddress(), now);
        // Runs again when the timer fires. If another log-in of the peer failed at 900 with a
        // delay of 2000, a turn at 1000 moves to 2900 and the timer is armed anew. A turn that
        // still holds leads straight to the decision.
        at = std::max(at, p.last + failureDelay(p.failures));
        if (at <= now) return decideLogin(c, s);
        if (!s.held) s.held = std::make_unique<asio::steady_timer>(m_io);
        s.held->expires_at(at);
        // The handler keeps the connection alive while it waits and looks up the session again
        // when it runs. Cancelling the timer ends it through the error code.
        s.held->async_wait([this, c, at](const asio::error_code& ec) {
            if (!ec && c->open()) holdUntil(c, sessionOf(c), at);
        });
    }

    void decideLogin(const wire::ConnectionPtr& c, Session& s)
    {
        const wire::Login& l = s.greeting.login();
        int slot = -1;
        dalsim::UserSlot user;
        // The first slot with the id decides, even if a later one has the same id. An empty user
        // name skips the search, since unused slots have an empty id too.
        for (int i = 0; i < 8 && !l.user.empty(); ++i) {
            user = dalsim::user(i);
            if (user.id == l.user) {
                slot = i;
                break;
            }
        }
        const bool passwordOk = slot >= 0 && sameText(user.password, l.password);
        const bool allowed = passwordOk && (user.rights & RightNetwork);
        const auto now = std::chrono::steady_clock::now();
        Peer& p = peerOf(c->peerAddress(), now);
        // Stored before the delay is worked out, because log-ins still held count their delay from
        // this moment.
        p.last = now;
        m_logins.push_back({peerText(l.user), allowed,
                            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count()});
        while (m_logins.size() > kLoginsKept) m_logins.pop_front();
        wire::Answer a;
        a.name = "Login";
        if (!allowed) {
            ++p.failures;
            p.next = std::max(p.next, now + failureDelay(p.failures));
            // never the password, only why
            log("login refused for user \"" + peerText(l.user) + "\" (" +
                (slot < 0      ? "unknown user"
                 : !passwordOk ? "wrong password"
                               : "no network right") +
                ")");
            // the recorder's event log; the callback runs on the layer's thread
            const std::string who = eventUser(l.user);
            dalsim::fireNet(CBT_NET_LOGIN_FAIL, who.c_str(), nullptr, int(c->peerAddress()));
            a.result = wire::kLoginFailed;
            c->send(wire::Type::Answer, wire::encode(a));
            // The connection is closed after the queued answer has gone out, so that the client
            // gets to see the refusal.
            c->closeAfterSend();
            return;
        }
        // the peer's next log-ins are its own again (other connections' held ones keep their turn)
        p.failures = 0;
        p.next = now;
        c->admit();
        s.loggedIn = true;
        s.user = l.user;
        // Rights and cameras are copied at log-in. A later DalSetUserInfo changes nothing for this
        // connection; the client has to log in again.
        s.rights = user.rights;
        s.mask = user.netMask & cameraMask();
        a.result = wire::kSuccess;
        pugi::xml_document doc;
        auto n = doc.append_child("Login");
        n.append_attribute("user") = l.user.c_str();
        n.append_attribute("rights") = s.rights;
        a.xml = printXml(doc);
        // listed before the answer goes out: a client that has its answer is in the list
        NetClient nc{};
        nc.kind = s.kind;
        // Each client is listed under the loopback address, the one address the service listens
        // on.
        std::memcpy(nc.ip, "\x7f\x00\x00\x01", 4);
        {
            std::lock_guard<std::mutex> lock(clientsLock());
            clients()[c->id()] = nc;
        }
        c->send(wire::Type::Answer, wire::encode(a));
    }

    static uint32_t cameraMask()
    {
        const int n = std::min(dalsim::cameras(), DAL_MAX_CAMERAS);
        // Shifting a 32-bit value by 32 is undefined, so 32 cameras get all bits directly. Four
        // cameras give 0xF.
        return n >= 32 ? ~0u : (1u << n) - 1;
    }

    // ---- requests ----

    void answer(const wire::ConnectionPtr& c, const wire::Request& r, const std::string& result,
                const std::string& xml = std::string())
    {
        wire::Answer a{r.seq, r.name, result, xml};
        c->send(wire::Type::Answer, wire::encode(a));
    }

    void refuse(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r)
    {
        answer(c, r, s.kind == KindSearch ? wire::kUnknownProtocol : wire::kNotSupported);
    }

    void request(const wire::ConnectionPtr& c, Session& s, const wire::Request& r)
    {
        pugi::xml_document doc;
        // A fragment may have several top elements or none, which an ordinary parse would refuse.
        // A request without XML goes on with an empty document.
        if (r.hasXml && !doc.load_string(r.xml.c_str(), pugi::parse_default | pugi::parse_fragment)) {
            log("connection " + std::to_string(c->id()) + ": unreadable XML in " + peerText(r.name));
            return refuse(c, s, r);
        }
        const std::string& n = r.name;
        if (n == "ServerList") return serverList(c, s, r);
        if (n == "SystemReboot") {
            if (!(s.rights & RightSetup)) return refuse(c, s, r);
            // A reboot is recorded and answered with success; the connection and the service stay
            // up.
            core().record("NetSystemReboot", dal::args(s.user.c_str()));
            return answer(c, r, wire::kSuccess);
        }
        switch (s.kind) {
        case KindLive:
            if (n == "LiveVideo" || n == "LiveAudio" || n == "LiveEvent") return live(c, s, r, doc);
            if (n == "LiveEventLatest") return liveLatest(c, s, r);
            if (n == "LegacyPtzControl") return ptz(c, s, r, doc);
            if (n == "LiveVideoTranscoderConfig") return answer(c, r, wire::kSuccess);
            break;
        case KindSearch:
            // Without the right the switch is left, so the request ends in the refusal below just
            // like an unknown name.
            if (!(s.rights & RightSearch)) break;
            if (n == "LatestRecordDate" || n == "LatestEventDate") return latest(c, s, r, doc);
            if (n == "RecordDate" || n == "EventDate") return monthDays(c, s, r, doc);
            if (n == "RecordTime" || n == "EventTime") return spans(c, s, r, doc);
            if (n == "Control") return control(c, s, r, doc);
            break;
        case KindBackup:
            if (!(s.rights & RightBackup)) break;
            if (n == "BackupDays") return backupDays(c, s, r);
            if (n == "BackupEstimate" || n == "BackupRange") return backupRange(c, s, r, doc);
            if (n == "BackupStop") {
                s.backup.reset();
                return answer(c, r, wire::kSuccess);
            }
            break;
        default:
            break;
        }
        refuse(c, s, r);
    }

    void serverList(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r)
    {
        pugi::xml_document doc;
        auto list = doc.append_child("ServerList");
        auto p = list.append_child("Product");
        const dalsim::AppInfo app = dalsim::appInfo();
        const std::string model = "SIM-" + std::to_string(dalsim::cameras());
        p.append_attribute("id") = kProduct;
        p.append_attribute("name") = app.name.empty() ? model.c_str() : app.name.c_str();
        p.append_attribute("url") = "127.0.0.1";
        p.append_attribute("playbackPort") = m_port;
        p.append_attribute("setupPort") = m_port;
        p.append_attribute("version") = versionText(app.version).c_str();
        auto server = p.append_child("Server");
        for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
            // Cameras outside the user's mask are left out of the list; they are not shown as
            // disabled.
            if (!(s.mask & (1u << cam))) continue;
            auto ch = server.append_child("Channel");
            std::string name = dalsim::camera(cam).name;
            if (name.empty()) name = "CAM" + std::to_string(cam + 1);
            ch.append_attribute("name") = name.c_str();
            ch.append_attribute("sessionId") = cam;
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    // Cameras named by the Session elements of a request (their "id"), with each element; false when one is
    // outside the user's cameras.
    static bool sessionsOf(const pugi::xml_document& doc, const Session& s,
                           std::vector<std::pair<int, pugi::xml_node>>& out)
    {
        for (const auto& x : doc.select_nodes("//Session")) {
            const pugi::xml_node n = x.node();
            // A missing id reads as -1 and fails the range check. One wrong camera refuses the
            // whole request, and callers check before they change anything. A request without
            // Session elements gives true and an empty list, so a caller that needs one tests for
            // it. The nodes refer to doc, which must outlive them.
            const int cam = n.attribute("id").as_int(-1);
            if (cam < 0 || cam >= DAL_MAX_CAMERAS || !(s.mask & (1u << cam))) return false;
            out.emplace_back(cam, n);
        }
        return true;
    }

    static std::string wrap(const wire::Request& r) { return "<" + r.name + ">" + r.xml + "</" + r.name + ">"; }

    // ---- live ----

    void live(const wire::ConnectionPtr& c, Session& s, const wire::Request& r, const pugi::xml_document& doc)
    {
        std::vector<std::pair<int, pugi::xml_node>> list;
        if (!sessionsOf(doc, s, list)) return refuse(c, s, r);
        // The number of audio inputs follows from the number of cameras, so it is read anew when a
        // client asks for sound and kept for the ticks of liveSound.
        if (r.name == "LiveAudio") m_audioInputs = audioInputs();
        uint32_t& bits = r.name == "LiveVideo" ? s.liveVideo : r.name == "LiveAudio" ? s.liveAudio : s.liveEvents;
        for (const auto& [cam, n] : list) {
            const bool on = std::string(n.attribute("recv").as_string()) == "1";
            // The cameras named in the request change and the others keep their state. With
            // cameras 0 and 2 on (0101), switching camera 1 on gives 0111. A "recv" other than "1"
            // switches the camera off.
            bits = on ? bits | 1u << cam : bits & ~(1u << cam);
        }
        answer(c, r, wire::kSuccess, wrap(r));
    }

    void liveLatest(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r)
    {
        answer(c, r, wire::kSuccess);
        for (const auto& [key, status] : m_lastEvents) {
            // Undoes the key of sendEvent: 9 is camera 2, kind 1. The frames carry the time of
            // this request, not that of the event, because just the status is kept.
            const int cam = key / 4, kind = key % 4;
            if (s.mask & (1u << cam)) c->send(wire::Type::Event, wire::encode(eventFrame(kind, cam, status)));
        }
    }

    void ptz(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r, const pugi::xml_document& doc)
    {
        std::vector<std::pair<int, pugi::xml_node>> list;
        if (!(s.rights & RightPtz) || !sessionsOf(doc, s, list) || list.empty()) return refuse(c, s, r);
        for (const auto& [cam, n] : list) {
            const int link = dalsim::ptzLink(cam);
            // A camera without a link of its own, reported as a negative number, is addressed by
            // its camera number.
            const int addr = link >= 0 ? link : cam;
            const int code = n.attribute("code").as_int(), action = n.attribute("action").as_int();
            if (action)
                DalPtzCmd(addr, code);
            else
                DalPtzStop(addr, code);
        }
        answer(c, r, wire::kSuccess, wrap(r));
    }

    static wire::Event eventFrame(int kind, int cam, int status)
    {
        wire::Event e;
        e.ch = {kProduct, cam, cam, 0};
        e.time = wire::fileTimeFromWallMs(wallNowMs());
        e.type = uint16_t(kind);
        e.status = uint16_t(status);
        e.channel = cam;
        return e;
    }

    void sendEvent(int kind, int cam, int status)
    {
        if (cam < 0 || cam >= DAL_MAX_CAMERAS || kind < 0 || kind > 2) return;
        // Kept even when nobody is listening, so that LiveEventLatest can report it later. The key
        // leaves room for four kinds to a camera, which the check above respects.
        m_lastEvents[cam * 4 + kind] = status;
        const auto body = wire::encode(eventFrame(kind, cam, status));
        for (const auto& c : m_server.connections()) {
            const Session& s = sessionOf(c);
            if (s.loggedIn && (s.liveEvents & s.mask & (1u << cam))) c->send(wire::Type::Event, body);
        }
    }

    const std::vector<dal::Jpeg>& loopOf(int cam, int res, int quality)
    {
        // Camera 2 at resolution 1 and quality 2 has the key 32 + 4 + 2 = 38. The clamps keep odd
        // settings from running into another camera's keys. A loop is drawn at its first use and
        // then kept, so the first viewer of a setting costs eight encodings on the network thread.
        // References stay valid when the map grows.
        auto& loop = m_loops[cam * 16 + std::clamp(res, 0, 1) * 4 + std::clamp(quality, 0, 3)];
        if (loop.empty()) {
            int w, h;
            dal::netPictureSize(res, w, h);
            for (int i = 0; i < kLoopFrames; ++i)
                loop.push_back(dal::netPicture(cam, w, h, dal::netJpegQuality(quality), i, std::string()));
        }
        return loop;
    }

    const EncnCamCfg& streamOf(int cam)
    {
        static const EncnCamCfg kDefault = {1, 1, 2, 0};
        // m_streams is either empty or holds DAL_MAX_CAMERAS entries, as setStreams fills it, so a
        // camera number that has passed its range check is a valid index.
        return m_streams.empty() ? kDefault : m_streams[size_t(cam)];
    }

    // The next picture of a camera's stream, taken at `now` (a FILETIME), to every connection that asked for it.
    void sendLiveFrame(const std::vector<wire::ConnectionPtr>& conns, int cam, uint64_t now)
    {
        const EncnCamCfg& cfg = streamOf(cam);
        const auto& loop = loopOf(cam, cfg.res, cfg.quality);
        // The counter belongs to the camera, not to a connection, and advances even if a slow
        // client is skipped. That client sees the loss as a gap in the numbers.
        const uint32_t frame = m_liveFrames[cam]++;
        wire::VideoHead h;
        int w, hh;
        dal::netPictureSize(cfg.res, w, hh);
        h.width = uint16_t(w);
        h.height = uint16_t(hh);
        h.time = now;
        h.value1 = int32_t(frame);
        const auto prefix = wire::encodeVideoPrefix({kProduct, cam, cam, 0}, h);
        sendLive(conns, &Session::liveVideo, cam, wire::Type::Video, prefix, loop[frame % loop.size()]);
    }

    // The cameras whose live stream (`live` is Session::liveVideo or liveAudio) some connection asked for.
    static uint32_t wantedLive(const std::vector<wire::ConnectionPtr>& conns, uint32_t Session::*live)
    {
        uint32_t wanted = 0;
        for (const auto& c : conns) wanted |= sessionOf(c).*live & sessionOf(c).mask;
        return wanted;
    }

    // A live packet of a camera to every connection that asked for that stream of it; a slow client loses
    // packets, the others do not wait.
    template <typename Data>
    static void sendLive(const std::vector<wire::ConnectionPtr>& conns, uint32_t Session::*live, int cam,
                         wire::Type type, const std::vector<uint8_t>& prefix, const Data& data)
    {
        for (const auto& c : conns) {
            const Session& s = sessionOf(c);
            // The backlog is looked at for each connection and packet, so a client that catches up
            // gets pictures again by itself.
            if ((s.*live & s.mask & (1u << cam)) && c->backlog() <= kMaxBacklog) c->send(type, prefix, data);
        }
    }

    // Cameras with an audio input.
    static uint32_t audioInputs()
    {
        const int n = dal::boardAudios(dalsim::cameras());
        return n >= 32 ? ~0u : (1u << n) - 1;
    }

    // The sound packets due by now (one every 20 ms of the steady clock) of every camera with an audio input, to
    // the connections that asked for it. A pause without listeners starts again from now, without a burst.
    void liveSound(const std::vector<wire::ConnectionPtr>& conns)
    {
        const uint32_t wanted = wantedLive(conns, &Session::liveAudio) & m_audioInputs;
        const auto now = std::chrono::steady_clock::now();
        const auto packet = std::chrono::milliseconds(dal::kSoundPacketMs);
        // A tick comes about every 33 ms and a packet is due every 20 ms, so a tick sends one or
        // two: at 33 ms those due at 0 and 20, with 40 next. After more than a second without
        // sending, the due time restarts at now, or all the missed packets would go out together.
        if (!wanted || now - m_soundDue > std::chrono::seconds(1)) m_soundDue = now;
        if (!wanted) return;
        const int64_t wallNow = wallNowMs();
        for (; m_soundDue <= now; m_soundDue += packet, ++m_soundPackets) {
            const int64_t late = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_soundDue).count();
            // the packet's time on the device clock: the tick's lateness never turns it back, a clock set back does
            const int64_t at = wallNow - late;
            // A step back of less than a second is taken for tick jitter and repeats the last
            // stamp: after 5000, a packet at 4990 is stamped 5000. A larger step means that the
            // clock was set back and is followed: 3000 stays 3000.
            m_soundStamp = at < m_soundStamp && m_soundStamp - at < 1000 ? m_soundStamp : at;
            wire::AudioHead h;
            h.time = wire::fileTimeFromWallMs(m_soundStamp);
            h.format = wire::kAudioMuLaw;
            h.rate = dal::kSoundRate;
            h.channels = 1;
            h.bits = 8;
            for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
                if (!(wanted & (1u << cam))) continue;
                auto& loop = m_tones[cam];
                if (loop.empty()) loop = dal::netToneLoop(cam);
                const auto prefix = wire::encodeAudioPrefix({kProduct, cam, cam, 0}, h);
                // One packet counter serves all cameras, so their tones stay in step, and a camera
                // switched on later joins in the middle of its loop.
                const dal::Sound& sound = loop[m_soundPackets % loop.size()];
                sendLive(conns, &Session::liveAudio, cam, wire::Type::Audio, prefix, sound);
            }
        }
    }

    // Runs tick every period on the service's thread until the timer is cancelled or the service stops.
    void every(asio::steady_timer& timer, std::chrono::microseconds period, void (NetService::*tick)())
    {
        // The timer is armed again after the tick has run, so a slow tick delays the next one and
        // ticks do not pile up. The handler keeps a reference to the timer, which therefore has to
        // be a member of the service.
        timer.expires_after(period);
        timer.async_wait([this, &timer, period, tick](const asio::error_code& ec) {
            if (ec || m_stopping) return;
            (this->*tick)();
            every(timer, period, tick);
        });
    }

    void liveTick()
    {
        static const double kFps[] = {30, 15, 7.5, 5, 2, 1};
        const auto conns = m_server.connections();
        const uint64_t now = wire::fileTimeFromWallMs(wallNowMs());
        const uint32_t wanted = wantedLive(conns, &Session::liveVideo);
        for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
            if (!(wanted & (1u << cam))) continue;
            const EncnCamCfg& cfg = streamOf(cam);
            if (!cfg.on) continue;
            // The credit spreads a rate over the 30 ticks of a second: 7.5 pictures a second add
            // 0.25 a tick, so every fourth tick sends one. It grows only while the camera is
            // wanted and on, so no pictures are saved up for the first viewer.
            m_credit[cam] += kFps[std::clamp<int>(cfg.fidx, 0, 5)] / kLiveHz;
            while (m_credit[cam] >= 1.0) {
                m_credit[cam] -= 1.0;
                sendLiveFrame(conns, cam, now);
            }
        }
        liveSound(conns);
    }

    // ---- the recording store ----

    bool db() { return m_db.get() || dal::Store::openFile(m_db); }

    // Minutes recorded (normally or on events) by a camera on a date.
    Minutes minutes(int y, int m, int d, int cam)
    {
        Minutes out;
        if (!db()) return out;
        dal::Stmt q(m_db.get(), "SELECT r.hour, r.normal | r.event FROM rei r JOIN days d ON d.id = r.day_id"
                                " WHERE d.year = ?1 AND d.month = ?2 AND d.day = ?3 AND r.ch = ?4");
        q.bind(1, y).bind(2, m).bind(3, d).bind(4, cam);
        while (q.step() == SQLITE_ROW) {
            const int hour = int(q.col(0));
            // One bit for each minute of the hour: bit 5 of hour 2 sets minute 125 of the day.
            // Rows with an hour outside 0 to 23 are skipped, since they would fall outside the
            // bitset.
            const uint64_t bits = uint64_t(q.col(1));
            if (hour < 0 || hour > 23) continue;
            for (int i = 0; i < 60; ++i)
                if (bits >> i & 1) out.set(size_t(hour * 60 + i));
        }
        return out;
    }

    // The runs of recorded minutes of a day: the first minute of each and the minute after its last.
    static std::vector<std::pair<int, int>> minuteRuns(const Minutes& mins)
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < 1440;) {
            if (!mins.test(size_t(i))) {
                ++i;
                continue;
            }
            // The end is one past the last recorded minute: recordings in minutes 10, 11 and 12
            // give the pair 10, 13.
            int j = i;
            while (j < 1440 && mins.test(size_t(j))) ++j;
            out.emplace_back(i, j);
            i = j;
        }
        return out;
    }

    static int itemKind(int eventValue) { return eventValue == 2 ? dal::kItemSensor : dal::kItemMotion; }

    // Event periods (seconds of the day, start and end) of a camera on a date.
    std::vector<std::pair<int, int>> events(int y, int m, int d, int cam, int kind)
    {
        std::vector<std::pair<int, int>> out;
        if (!db()) return out;
        dal::Stmt q(m_db.get(), "SELECT i.secs, i.duration FROM items i JOIN days d ON d.id = i.day_id"
                                " WHERE d.year = ?1 AND d.month = ?2 AND d.day = ?3 AND i.type = ?4 ORDER BY i.secs");
        // Items are stored with the camera number added to the event kind in one type column, so
        // one value selects both. The other event queries bind it the same way.
        q.bind(1, y).bind(2, m).bind(3, d).bind(4, kind + cam);
        // A duration below one second counts as one, so that the period has a length. The end
        // stops at the last second of the day: an event at 86390 lasting 60 seconds ends at 86399
        // and is not continued on the next day.
        while (q.step() == SQLITE_ROW)
            out.emplace_back(int(q.col(0)), int(std::min<int64_t>(86399, q.col(0) + std::max<int64_t>(1, q.col(1)))));
        return out;
    }

    // Days of a month with recordings (kind < 0) or events of a kind, of a camera.
    std::set<int> daysOfMonth(int y, int m, int cam, int kind)
    {
        std::set<int> out;
        if (!db()) return out;
        const char* sql = kind < 0 ? "SELECT DISTINCT d.day FROM days d JOIN rei r ON r.day_id = d.id"
                                     " WHERE d.year = ?1 AND d.month = ?2 AND r.ch = ?3 AND (r.normal | r.event) != 0"
                                   : "SELECT DISTINCT d.day FROM days d JOIN items i ON i.day_id = d.id"
                                     " WHERE d.year = ?1 AND d.month = ?2 AND i.type = ?3";
        // Both queries take the same three parameters, which lets one bind line serve them. The
        // third is the camera for recordings and the item type for events.
        dal::Stmt q(m_db.get(), sql);
        q.bind(1, y).bind(2, m).bind(3, kind < 0 ? cam : kind + cam);
        while (q.step() == SQLITE_ROW) out.insert(int(q.col(0)));
        return out;
    }

    // Newest or oldest date with recordings (kind < 0) or events of a kind, of a camera; false when none.
    bool edgeDate(int cam, int kind, bool latest, wire::WallTime& out)
    {
        if (!db()) return false;
        const std::string order = latest ? " ORDER BY d.year DESC, d.month DESC, d.day DESC LIMIT 1"
                                         : " ORDER BY d.year, d.month, d.day LIMIT 1";
        const std::string sql =
            (kind < 0 ? std::string("SELECT d.year, d.month, d.day FROM days d JOIN rei r ON r.day_id = d.id"
                                    " WHERE r.ch = ?1 AND (r.normal | r.event) != 0")
                      : std::string("SELECT d.year, d.month, d.day FROM days d JOIN items i ON i.day_id = d.id"
                                    " WHERE i.type = ?1")) +
            order;
        dal::Stmt q(m_db.get(), sql.c_str());
        q.bind(1, kind < 0 ? cam : kind + cam);
        // No row means that the camera has nothing recorded, and `out` is left as it was.
        if (q.step() != SQLITE_ROW) return false;
        out = {int(q.col(0)), int(q.col(1)), int(q.col(2)), 0, 0, 0, 0};
        return true;
    }

    // ---- search answers ----

    void latest(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r, const pugi::xml_document& req)
    {
        const bool events = r.name == "LatestEventDate";
        pugi::xml_document doc;
        auto root = doc.append_child(r.name.c_str());
        for (const auto& x : req.select_nodes("//Product")) {
            const pugi::xml_node pn = x.node();
            const bool newest = std::string(pn.attribute("mode").as_string("latest")) != "oldest";
            const int kind = events ? itemKind(pn.attribute("type").as_int(1)) : -1;
            auto p = root.append_child("Product");
            p.append_attribute("id") = pn.attribute("id").as_int();
            for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
                wire::WallTime t;
                // The answer covers the user's cameras, whichever the request names. A camera
                // without a date gets no Session element. A "mode" other than "oldest" asks for
                // the newest date.
                if (!(s.mask & (1u << cam)) || !edgeDate(cam, kind, newest, t)) continue;
                auto sn = p.append_child("Session");
                sn.append_attribute("id") = cam;
                sn.append_attribute("date") = wire::dateText(t).c_str();
            }
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    // A Session element of a day answer: id, the event kind asked for, and the Julian dates as base64.
    static void julianSession(pugi::xml_node parent, const pugi::xml_node& asked, const std::vector<double>& dates)
    {
        auto sn = parent.append_child("Session");
        sn.append_attribute("id") = asked.attribute("id").as_int();
        // The event kind is repeated only if the request had one, so the client can match the
        // answer to its question.
        if (asked.attribute("event")) sn.append_attribute("event") = asked.attribute("event").as_int();
        sn.append_attribute("type") = "julian";
        sn.append_attribute("count") = unsigned(dates.size());
        sn.text() = wire::julianBlob(dates).c_str();
    }

    void monthDays(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r,
                   const pugi::xml_document& req)
    {
        std::vector<std::pair<int, pugi::xml_node>> list;
        if (!sessionsOf(req, s, list)) return refuse(c, s, r);
        const bool events = r.name == "EventDate";
        pugi::xml_document doc;
        auto root = doc.append_child(r.name.c_str());
        for (const auto& x : req.select_nodes("//Product")) {
            auto p = root.append_child("Product");
            p.append_attribute("id") = x.node().attribute("id").as_int();
            for (const pugi::xml_node& sn : x.node().children("Session")) {
                // sessionsOf has checked each Session element of the document, these included, so
                // the number needs no further check here.
                const int cam = sn.attribute("id").as_int();
                wire::WallTime from;
                // An element with an unreadable time is left out of the answer, and the others are
                // still answered.
                if (!wire::parseTimeText(sn.attribute("stime").as_string(), from)) continue;
                const int kind = events ? itemKind(sn.attribute("event").as_int(1)) : -1;
                std::vector<double> dates;
                for (const int day : daysOfMonth(from.year, from.month, cam, kind))
                    dates.push_back(wire::julianFromWallMs(dayStartMs(from.year, from.month, day)));
                julianSession(p, sn, dates);
            }
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    void spans(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r, const pugi::xml_document& req)
    {
        std::vector<std::pair<int, pugi::xml_node>> list;
        if (!sessionsOf(req, s, list)) return refuse(c, s, r);
        const bool events = r.name == "EventTime";
        pugi::xml_document doc;
        auto root = doc.append_child(r.name.c_str());
        for (const auto& x : req.select_nodes("//Product")) {
            auto p = root.append_child("Product");
            p.append_attribute("id") = x.node().attribute("id").as_int();
            for (const pugi::xml_node& sn : x.node().children("Session")) {
                const int cam = sn.attribute("id").as_int();
                wire::WallTime from, to;
                if (!wire::parseTimeText(sn.attribute("stime").as_string(), from) ||
                    !wire::parseTimeText(sn.attribute("etime").as_string(), to))
                    continue;
                const int64_t lo = wire::wallMs(from), hi = wire::wallMs(to);
                std::vector<double> dates;
                // at most a month of days
                const int64_t firstDay = wire::daysFromCivil(from.year, from.month, from.day);
                // Both days are included, so a request covers at most 32 calendar days and one
                // query is made for each. If the end lies before the start, the loop does not run
                // and the answer is empty.
                const int64_t lastDay = std::min(firstDay + 31, wire::daysFromCivil(to.year, to.month, to.day));
                for (int64_t dn = firstDay; dn <= lastDay; ++dn) {
                    int y, m, d;
                    wire::civilFromDays(dn, y, m, d);
                    const int64_t base = dayStartMs(y, m, d);
                    std::vector<std::pair<int, int>> periods; // seconds of the day, both ends in
                    if (events) {
                        periods = this->events(y, m, d, cam, itemKind(sn.attribute("event").as_int(1)));
                    } else {
                        // The exclusive end of the run becomes its last second: minutes 10 to 13
                        // turn into seconds 600 to 779.
                        for (const auto& [first, end] : minuteRuns(minutes(y, m, d, cam)))
                            periods.emplace_back(first * 60, end * 60 - 1);
                    }
                    for (const auto& [a, b] : periods) {
                        // Cuts the period to the time asked for. Periods outside it, or of no
                        // length after the cut, are dropped. The dates go out in pairs of start
                        // and end, so the count in the answer is twice the number of periods.
                        const int64_t st = std::max(lo, base + int64_t(a) * 1000),
                                      en = std::min(hi, base + int64_t(b) * 1000);
                        if (st >= en) continue;
                        dates.push_back(wire::julianFromWallMs(st));
                        dates.push_back(wire::julianFromWallMs(en));
                    }
                }
                julianSession(p, sn, dates);
            }
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    // ---- playback ----

    // The recorded position at or after (forward) or at or before `pos` on its day; false when there is none.
    bool recordedAt(int cam, Play& p, int64_t pos, bool forward, int64_t& out)
    {
        const Minutes mins = minutes(p.year, p.month, p.day, cam);
        const int64_t base = dayStartMs(p.year, p.month, p.day);
        const int64_t rel = pos - base;
        // A position outside the day ends the search, so playback stops at midnight and a new
        // "goto" has to choose the next day.
        if (rel < 0 || rel >= 86400000LL) return false;
        int minute = int(rel / 60000);
        if (mins.test(size_t(minute))) {
            out = pos;
            return true;
        }
        for (minute += forward ? 1 : -1; minute >= 0 && minute < 1440; minute += forward ? 1 : -1)
            if (mins.test(size_t(minute))) {
                // Forward takes the start of the next recorded minute, backward the last
                // millisecond of the previous one. From 10:00:30 with recordings at 09:58 and
                // 10:05, this gives 10:05:00.000 or 09:58:59.999.
                out = base + minute * int64_t(60000) + (forward ? 0 : 59999);
                return true;
            }
        return false;
    }

    void sendPlayFrame(const wire::ConnectionPtr& c, int cam, Play& p)
    {
        const int64_t second = p.pos / 1000;
        if (second != p.renderedSecond || !p.picture) {
            const EncnCamCfg& cfg = streamOf(cam);
            int w, h;
            dal::netPictureSize(cfg.res, w, h);
            p.picture = dal::netPicture(cam, w, h, dal::netJpegQuality(cfg.quality), int(second % kLoopFrames),
                                        wire::timeText(wire::wallFromMs(p.pos)));
            p.renderedSecond = second;
        }
        // A frame for a slow client is dropped before it is numbered, so playback numbers have no
        // gap, while the position has moved on. Live pictures differ: they are numbered even when
        // skipped.
        if (c->backlog() > kMaxBacklog) return;
        wire::VideoHead h;
        const EncnCamCfg& cfg = streamOf(cam);
        int w, hh;
        dal::netPictureSize(cfg.res, w, hh);
        h.width = uint16_t(w);
        h.height = uint16_t(hh);
        h.time = wire::fileTimeFromWallMs(p.pos);
        h.value1 = int32_t(p.frames++);
        c->send(wire::Type::Video, wire::encodeVideoPrefix({kProduct, cam, cam, kShowFrame}, h), p.picture);
    }

    void control(const wire::ConnectionPtr& c, Session& s, const wire::Request& r, const pugi::xml_document& req)
    {
        std::vector<std::pair<int, pugi::xml_node>> list;
        if (!sessionsOf(req, s, list) || list.empty()) return refuse(c, s, r);
        pugi::xml_document doc;
        auto root = doc.append_child("Control");
        auto p = root.append_child("Product");
        p.append_attribute("id") = kProduct;
        for (const auto& [cam, n] : list) {
            const std::string type = n.attribute("type").as_string();
            std::string result = type, text;
            // Creates the state at the first command for a camera, "open" included. Each Session
            // element gets its own result, so one failure does not stop the others, and the
            // request as a whole is answered with success.
            Play& play = s.plays[cam];
            if (type == "goto") {
                wire::WallTime t;
                int64_t at = 0;
                bool found = wire::parseTimeText(n.attribute("time").as_string(), t);
                if (found) {
                    play.year = t.year;
                    play.month = t.month;
                    play.day = t.day;
                    found = recordedAt(cam, play, wire::wallMs(t), true, at);
                }
                if (found) {
                    play.pos = at;
                    text = wire::timeText(wire::wallFromMs(at), true);
                    // The picture found is sent at once, ahead of the answer to the request, which
                    // goes out after all elements are done.
                    sendPlayFrame(c, cam, play);
                } else {
                    play.playing = false;
                    result = "CannotFound";
                }
            } else if (type == "play" || type == "step") {
                play.forward = std::string(n.attribute("direction").as_string("forward")) != "backward";
                if (play.year == 0) {
                    result = "CannotFound";
                } else if (type == "play") {
                    play.playing = true;
                } else {
                    play.playing = false;
                    // at least to the next recorded picture, however short the step asked for
                    const int64_t ms = std::clamp<int64_t>(n.attribute("msec").as_llong(1000), 1, 3600000);
                    const int64_t shown = pictureTime(play.pos);
                    // From 12345 a step of 100 ms forward would stay within the picture of 12000,
                    // so the target becomes 13000; backward it becomes 11000. A longer step is
                    // taken as asked.
                    const int64_t target = play.forward ? std::max(play.pos + ms, shown + kPictureMs)
                                                        : std::min(play.pos - ms, shown - kPictureMs);
                    int64_t at = 0;
                    if (recordedAt(cam, play, pictureTime(target), play.forward, at)) {
                        // A backward search that crosses a gap ends at the last millisecond of a
                        // minute. Rounding down turns 59999 into 59000, the last picture of that
                        // minute.
                        play.pos = pictureTime(at);
                        sendPlayFrame(c, cam, play);
                    } else {
                        result = "CannotFound";
                    }
                }
            } else if (type == "pause") {
                play.playing = false;
            } else if (type == "speed") {
                const double v = n.attribute("speed").as_double(1.0);
                // The direction comes from "play" or "step", so the sign is dropped here: -2
                // becomes 2. Zero is raised to 1/16, since playback would stand still with it, and
                // a value that is no finite number becomes 1.
                play.speed = std::isfinite(v) ? std::clamp(std::fabs(v), 1.0 / 16, 64.0) : 1.0;
            } else if (type == "still") {
                play.playing = false;
                if (play.year) sendPlayFrame(c, cam, play);
            } else if (type == "close") {
                // `play` refers to the erased entry and must not be used after this.
                s.plays.erase(cam);
            } else if (type != "open" && type != "mute") {
                result = "CannotFound";
            }
            auto sn = p.append_child("Session");
            sn.append_attribute("id") = cam;
            sn.append_attribute("key") = n.attribute("key").as_int(cam);
            sn.append_attribute("type") = result.c_str();
            if (!text.empty()) sn.text() = text.c_str();
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    void playTick()
    {
        for (const auto& c : m_server.connections()) {
            Session& s = sessionOf(c);
            for (auto& [cam, p] : s.plays) {
                if (!p.playing) continue;
                // At ten pictures a second, speed 1 moves 100 ms a tick and speed 64 moves 6400.
                // The lowest speed, 1/16, still gives 6 ms, so the position moves on every tick.
                const int64_t step = int64_t(1000.0 / kPlayHz * p.speed);
                int64_t at = 0;
                // If the new position falls into a gap, playback jumps to the next recorded minute
                // in its direction. With nothing left on that day it stops, and the client is told
                // once.
                if (!recordedAt(cam, p, p.pos + (p.forward ? step : -step), p.forward, at)) {
                    p.playing = false;
                    endOfRecord(c, cam);
                    continue;
                }
                p.pos = at;
                sendPlayFrame(c, cam, p);
            }
            if (s.backup) backupStep(c, s);
        }
    }

    void endOfRecord(const wire::ConnectionPtr& c, int cam)
    {
        pugi::xml_document doc;
        auto sn = doc.append_child("Control").append_child("Product");
        sn.append_attribute("id") = kProduct;
        auto se = sn.append_child("Session");
        se.append_attribute("id") = cam;
        se.append_attribute("key") = cam;
        se.append_attribute("type") = "play";
        se.text() = "VideoEndOfRecord";
        c->send(wire::Type::Notify, wire::encode(wire::Notify{"Control", "VideoEndOfRecord", printXml(doc)}));
    }

    // ---- backup ----

    void backupDays(const wire::ConnectionPtr& c, const Session& s, const wire::Request& r)
    {
        pugi::xml_document doc;
        auto root = doc.append_child("BackupDays");
        if (db()) {
            dal::Stmt q(m_db.get(),
                        "SELECT DISTINCT d.year, d.month, d.day, r.ch FROM days d JOIN rei r"
                        " ON r.day_id = d.id WHERE (r.normal | r.event) != 0 ORDER BY d.year, d.month, d.day");
            // A day comes once for each recorded camera, so the set reduces it to a single entry
            // and keeps the dates in order. Days with recordings of other cameras alone are left
            // out.
            std::set<std::tuple<int, int, int>> days;
            while (q.step() == SQLITE_ROW) {
                const int cam = int(q.col(3));
                if (cam >= 0 && cam < DAL_MAX_CAMERAS && (s.mask & (1u << cam)))
                    days.emplace(int(q.col(0)), int(q.col(1)), int(q.col(2)));
            }
            for (const auto& [y, m, d] : days) {
                auto n = root.append_child("Day");
                n.append_attribute("year") = y;
                n.append_attribute("month") = m;
                n.append_attribute("day") = d;
            }
        }
        answer(c, r, wire::kSuccess, printXml(doc));
    }

    void backupRange(const wire::ConnectionPtr& c, Session& s, const wire::Request& r, const pugi::xml_document& req)
    {
        const pugi::xml_node n = req.child("Backup");
        wire::WallTime from, to;
        if (!n || !wire::parseTimeText(n.attribute("from").as_string(), from) ||
            !wire::parseTimeText(n.attribute("to").as_string(), to))
            return refuse(c, s, r);
        // Cameras the user may not see are dropped without a word, while the Session requests are
        // refused as a whole for them.
        const uint32_t cams = uint32_t(n.attribute("cameras").as_ullong()) & s.mask;
        auto job = std::make_unique<BackupJob>();
        job->seq = r.seq;
        const int64_t lo = wire::wallMs(from), hi = wire::wallMs(to);
        const int64_t firstDay = wire::daysFromCivil(from.year, from.month, from.day);
        const int64_t lastDay = std::min(firstDay + 31, wire::daysFromCivil(to.year, to.month, to.day));
        // every recorded picture from `from` to `to`, both in; a run of recorded minutes is one run of pictures
        for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
            if (!(cams & (1u << cam))) continue;
            for (int64_t dn = firstDay; dn <= lastDay; ++dn) {
                int y, m, d;
                wire::civilFromDays(dn, y, m, d);
                const int64_t base = dayStartMs(y, m, d);
                for (const auto& [first, end] : minuteRuns(minutes(y, m, d, cam))) {
                    // The start is rounded up and the end down to picture times: from 12001 the
                    // first picture is 13000, from 12000 it is 12000. A run's exclusive end minus
                    // one picture is its last one, so minute 0 alone gives 0 to 59000.
                    const int64_t a = std::max(base + first * int64_t(60000), pictureTime(lo + kPictureMs - 1));
                    const int64_t b = std::min(base + end * int64_t(60000) - kPictureMs, pictureTime(hi));
                    if (a <= b) job->runs.push_back({cam, a, b});
                }
            }
        }
        uint64_t pictures = 0, bytes = 0;
        for (const PictureRun& run : job->runs) {
            pictures += uint64_t(run.count());
            // The sizes are added picture by picture with the same function that the stream uses,
            // so an estimate matches what the stream sends for an unchanged store. A fully
            // recorded day is 86400 steps for each camera.
            for (int64_t t = run.from; t <= run.to; t += kPictureMs) bytes += backupPicture(run.cam, t)->size();
        }
        if (r.name == "BackupEstimate") {
            pugi::xml_document doc;
            auto e = doc.append_child("BackupEstimate");
            e.append_attribute("pictures") = (unsigned long long)pictures;
            e.append_attribute("bytes") = (unsigned long long)bytes;
            return answer(c, r, wire::kSuccess, printXml(doc));
        }
        // Checked after the estimate has been answered, so a client may ask for an estimate while
        // a stream runs.
        if (s.backup) return refuse(c, s, r); // one stream at a time
        if (!job->runs.empty()) job->next = job->runs.front().from;
        s.backup = std::move(job);
        // The first part goes out at once. With no recorded pictures in the range, this call
        // already sends the closing answer with both counts at 0 and removes the job.
        backupStep(c, s);
    }

    // The picture a backup holds of a camera at a picture time: the camera's own picture of that second.
    const dal::Jpeg& backupPicture(int cam, int64_t at)
    {
        // Size and quality are fixed and do not follow the stream settings, so a change of those
        // cannot alter a backup between its estimate and its end.
        const auto& loop = loopOf(cam, 1, 2);
        return loop[size_t(at / kPictureMs % kLoopFrames)];
    }

    // Sends the next part of the backup stream; the play tick calls it again until it is done.
    void backupStep(const wire::ConnectionPtr& c, Session& s)
    {
        BackupJob& job = *s.backup;
        // Each call sends at most 256 pictures, and then the network thread turns to other
        // connections. With ten play ticks a second that is up to 2560 pictures a second.
        for (size_t n = 0; n < kBackupStep && job.run < job.runs.size(); ++n) {
            // The cursor has not moved yet, so the next tick goes on with this very picture.
            // Unlike live and playback pictures, none is dropped.
            if (c->backlog() > kMaxBacklog) return;
            const PictureRun& run = job.runs[job.run];
            const int64_t at = job.next;
            const dal::Jpeg& pic = backupPicture(run.cam, at);
            wire::Writer chunk;
            chunk.u32(0x31504B42).i32(run.cam).u64(wire::fileTimeFromWallMs(at)).blob(*pic);
            wire::BackupData data{job.seq, chunk.take()};
            ++job.pictures;
            job.bytes += pic->size();
            c->send(wire::Type::BackupData, wire::encode(data));
            job.next += kPictureMs;
            // Past the end of a run the cursor goes to the start of the next one. After the last
            // run, `next` is left as it is and `run` alone marks the end.
            if (job.next > run.to && ++job.run < job.runs.size()) job.next = job.runs[job.run].from;
        }
        if (job.run < job.runs.size()) return;
        pugi::xml_document doc;
        auto e = doc.append_child("BackupRange");
        e.append_attribute("pictures") = (unsigned long long)job.pictures;
        e.append_attribute("bytes") = (unsigned long long)job.bytes;
        // The one successful answer to a BackupRange request comes here, after all its data and
        // with the number of that request.
        wire::Answer a{job.seq, "BackupRange", wire::kSuccess, printXml(doc)};
        c->send(wire::Type::Answer, wire::encode(a));
        // Destroys the job that `job` refers to, so it has to come last.
        s.backup.reset();
    }

    // ---- setup ----

    bool setupPacket(const wire::ConnectionPtr& c, const Session& s, const std::vector<uint8_t>& body)
    {
        wire::SetupPacket p;
        uint16_t command = 0;
        std::vector<uint8_t> payload;
        if (!wire::decode(body, p) || !wire::setup::parsePacket(p.packet, command, payload)) return false;
        wire::SetupReply reply{p.seq, {}};
        // A user without the setup right gets an empty reply, not an error, and the packet does
        // not reach the recorder. A packet that cannot be parsed returns false instead.
        if (s.rights & RightSetup) reply.reply = deliverPacket(p.packet);
        c->send(wire::Type::SetupReply, wire::encode(reply));
        return true;
    }

    // Hands a packet to the recorder's network callback on the layer's thread; the reply bytes it filled.
    static std::vector<uint8_t> deliverPacket(const std::vector<uint8_t>& packet)
    {
        auto reply = std::make_unique<NetReply>();
        // Zeroed so that a callback which writes nothing leaves a length of 0. The reply is read
        // as soon as fireNet returns, so the callback must have finished by then.
        std::memset(reply.get(), 0, sizeof *reply);
        if (!dalsim::fireNet(CBT_NET_PACKET, packet.data(), reply.get(), int(packet.size()))) return {};
        // The length is set by the callback, so it is limited to the size of the buffer before the
        // copy.
        const size_t len = std::min<size_t>(reply->len, sizeof reply->buf);
        return std::vector<uint8_t>(reply->buf, reply->buf + len);
    }

    // Files the recorder offers: the configuration, image and log files that its capability text names.
    static std::set<std::string> offeredFiles()
    {
        // The recorder is asked again at each file request, so the list follows its present
        // answer. The text is a row of key:path words split at the first colon: "conf:/a/b" offers
        // /a/b. Words without a colon are skipped.
        const std::string caps = wire::setup::replyText(deliverPacket(wire::setup::makePacket(0x600, {})));
        std::set<std::string> out;
        std::istringstream in(caps);
        std::string token;
        while (in >> token) {
            const size_t colon = token.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = token.substr(0, colon), path = token.substr(colon + 1);
            // the library is code: the PC runs nothing it downloads
            if ((key == "conf" || key == "img" || key == "log") && !path.empty() &&
                path.find("..") == std::string::npos)
                out.insert(path);
        }
        return out;
    }

    bool fileGet(const wire::ConnectionPtr& c, const Session& s, const std::vector<uint8_t>& body)
    {
        wire::FileGet g;
        if (!wire::decode(body, g)) return false;
        wire::FileResult refused{g.seq, -1, "NotPermitted"};
        // The path has to equal an offered one letter by letter. A user without the right gets the
        // same answer as one who asks for a path that is not offered.
        if (!(s.rights & RightSetup) || !offeredFiles().count(g.path)) {
            log("connection " + std::to_string(c->id()) + ": file get refused");
            c->send(wire::Type::FileResult, wire::encode(refused));
            return true;
        }
        QFile f(dvrPath(QString::fromStdString(g.path)));
        // The size is checked before reading, so a large file is not loaded into memory. It is
        // answered like a file that cannot be opened.
        if (!f.open(QIODevice::ReadOnly) || f.size() > qint64(kMaxFileBytes)) {
            refused.text = "NotFound";
            c->send(wire::Type::FileResult, wire::encode(refused));
            return true;
        }
        const QByteArray bytes = f.readAll();
        wire::FileData d{g.seq, g.path, std::vector<uint8_t>(bytes.begin(), bytes.end())};
        c->send(wire::Type::FileData, wire::encode(d));
        return true;
    }

    bool filePut(const wire::ConnectionPtr& c, const Session& s, const std::vector<uint8_t>& body)
    {
        wire::FilePut p;
        if (!wire::decode(body, p)) return false;
        wire::FileResult res{p.seq, -1, "NotPermitted"};
        if (!(s.rights & RightSetup) || !plainName(p.name) || p.content.size() > kMaxFileBytes) {
            log("connection " + std::to_string(c->id()) + ": file put refused");
            c->send(wire::Type::FileResult, wire::encode(res));
            return true;
        }
        // This device path is also the text of a successful answer, so the client learns where the
        // recorder will look, not where the file lies on the host.
        const std::string product = std::string(DalNetUploadDir()) + "/" + p.name;
        QDir().mkpath(dvrPath(QString::fromLatin1(DalNetUploadDir())));
        QSaveFile f(dvrPath(QString::fromStdString(product)));
        // Permissions are set before the content is written, so other users of the host cannot
        // read it in between. The target changes at commit alone; if a step before it fails, an
        // earlier upload of that name stays as it was.
        const bool ok = f.open(QIODevice::WriteOnly) &&
                        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                        f.write(reinterpret_cast<const char*>(p.content.data()), qint64(p.content.size())) ==
                            qint64(p.content.size()) &&
                        f.commit();
        res.status = ok ? 0 : -1;
        res.text = ok ? product : "WriteFailed";
        c->send(wire::Type::FileResult, wire::encode(res));
        return true;
    }

    const dalsim::NetLimits m_limits;
    // Stands before the server and the timers because they are built on it. Members are destroyed
    // in reverse order, so it also outlives them.
    asio::io_context m_io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
    wire::Server m_server;
    asio::steady_timer m_liveTimer{m_io};
    asio::steady_timer m_playTimer{m_io};
    std::thread m_thread;
    uint16_t m_port = 0;
    // network thread only from here on
    bool m_stopping = false;
    std::vector<EncnCamCfg> m_streams;             // empty: every stream on at the default
    std::map<int, std::vector<dal::Jpeg>> m_loops; // by camera, resolution and quality
    uint32_t m_liveFrames[DAL_MAX_CAMERAS] = {};
    uint32_t m_audioInputs = 0;                       // as of the last LiveAudio request
    std::map<int, std::vector<dal::Sound>> m_tones;   // by camera
    std::chrono::steady_clock::time_point m_soundDue; // of the next sound packet
    uint32_t m_soundPackets = 0;
    int64_t m_soundStamp = 0; // wall-clock ms of the last sound packet
    double m_credit[DAL_MAX_CAMERAS] = {};
    std::map<int, int> m_lastEvents; // camera * 4 + kind -> status
    std::map<uint32_t, Peer> m_peers;  // by IPv4 address
    std::deque<dalsim::NetLogin> m_logins;
    dal::Db m_db;
};

// netStats and netBurstLive hold this lock while they wait for the network thread, so nothing that
// runs on that thread may take it.
std::mutex g_svcLock; // guards g_svc, g_setPort, g_streams and g_limits
std::unique_ptr<NetService> g_svc;
int g_setPort = 0;
// Kept outside the service so that settings made before a start, or between two runs, reach the
// next service.
std::vector<EncnCamCfg> g_streams;
dalsim::NetLimits g_limits;

} // namespace

namespace dal
{

void netStart()
{
    const SimIni ini;
    if (ini.value(QString(), QStringLiteral("net")).toString() != QLatin1String("on")) return;
    std::lock_guard<std::mutex> lock(g_svcLock);
    // A second start leaves the running service and its port alone.
    if (g_svc) return;
    // a port named in the file wins over DalNetSetPort's; one outside 0-65535 reads as none
    const int filePort = ini.number(QString(), QStringLiteral("net_port"), -1, 0, 65535);
    const int port = filePort >= 0 ? filePort : g_setPort;
    auto svc = std::make_unique<NetService>(g_limits);
    std::string why;
    // If listening fails, svc is destroyed on return and g_svc stays null, so the other entry
    // points go on as if the service were off.
    if (port < 0 || port > 65535 || !svc->start(uint16_t(port), &why)) {
        std::fprintf(stderr, "dalnet: cannot listen on 127.0.0.1:%d: %s\n", port, why.c_str());
        return;
    }
    if (!g_streams.empty()) svc->setStreams(g_streams.data());
    g_svc = std::move(svc);
}

void netStop()
{
    std::unique_ptr<NetService> svc;
    {
        std::lock_guard<std::mutex> lock(g_svcLock);
        // Taken out under the lock and stopped after it is released. stop waits for the network
        // thread, and meanwhile other callers find no service instead of blocking on g_svcLock.
        svc = std::move(g_svc);
    }
    if (svc) svc->stop();
    std::lock_guard<std::mutex> lock(NetService::clientsLock());
    // The table is static and would keep entries of connections that the stop ended, so it is
    // emptied once the thread is gone.
    NetService::clients().clear();
}

void netReset()
{
    netStop();
    std::lock_guard<std::mutex> lock(g_svcLock);
    // Only the limits return to their defaults; the port and the stream settings stay for the next
    // start.
    g_limits = dalsim::NetLimits();
}

void netSetPort(int port)
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    g_setPort = port;
}

void netSetStreams(const EncnCamCfg* cams)
{
    if (!cams) return;
    std::lock_guard<std::mutex> lock(g_svcLock);
    // Stored even while no service runs, and passed on at the next start. A null pointer leaves
    // the present settings in force.
    g_streams.assign(cams, cams + DAL_MAX_CAMERAS);
    if (g_svc) g_svc->setStreams(cams);
}

void netEvent(int kind, int camera, int status)
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    if (g_svc) g_svc->event(kind, camera, status);
}

void netAddClients(NetClientList* list)
{
    std::lock_guard<std::mutex> lock(NetService::clientsLock());
    for (const auto& [id, c] : NetService::clients()) {
        // The count goes on past the end of the array, so it tells how many clients there are even
        // if not all of them fit. Backup clients are listed, but have no counter of their own.
        if (list->count >= 0 && list->count < DAL_MAX_CLIENTS) list->clients[list->count] = c;
        ++list->count;
        if (c.kind >= 1 && c.kind <= 3) ++list->counts[c.kind - 1];
    }
}

void netDisconnectAll()
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    if (g_svc) g_svc->disconnectAll();
}

} // namespace dal

extern "C" int DalNetDisconnectAll(void)
{
    core().record("DalNetDisconnectAll", "");
    dal::netDisconnectAll();
    return 0;
}

namespace dalsim
{

int netPort()
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    return g_svc ? g_svc->port() : 0;
}

std::vector<std::string> netLog()
{
    std::lock_guard<std::mutex> lock(NetService::publicLogLock());
    const auto& l = NetService::logLines();
    return std::vector<std::string>(l.begin(), l.end());
}

void clearNetLog()
{
    std::lock_guard<std::mutex> lock(NetService::publicLogLock());
    NetService::logLines().clear();
}

void setNetLimits(const NetLimits& limits)
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    // The limits are read when a service is built, so a running one keeps those it started with.
    g_limits = limits;
}

NetStats netStats()
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    return g_svc ? g_svc->stats() : NetStats();
}

void netBurstLive(int framesPerCamera)
{
    std::lock_guard<std::mutex> lock(g_svcLock);
    if (g_svc) g_svc->burstLive(framesPerCamera);
}

} // namespace dalsim
