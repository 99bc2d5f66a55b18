// The engines against the simulated device layer's network service over loopback: logins, server list, live
// pictures, sound and events, playback of a seeded minute, remote setup and files, malformed frames.
#include "velnor/velnor.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "simfixture.h"
#include "wire/client.h"
#include "wire/codec.h"
#include "wire/messages.h"
#include "wire/setup.h"
#include "wire/timefmt.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <pugixml.hpp>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using namespace Tessaro;

// Only ASCII survives: each UTF-16 unit of 0x80 or more becomes one '?', so a surrogate pair gives
// two. A null pointer gives an empty string, which lets the callbacks pass their texts on without
// a check of their own.
std::string narrow(const char16_t* s)
{
    std::string out;
    for (; s && *s; ++s) out += char(*s < 0x80 ? *s : '?');
    return out;
}

// Widens byte by byte without decoding UTF-8, so only ASCII text comes out right; the users and
// passwords of these tests are ASCII.
std::u16string wide(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// One answer of an engine, narrowed to ASCII. A Reply left empty is what Record::answer() returns
// when nothing came in time, so a check of `result` then fails rather than hangs.
struct Reply {
    std::string name, result, xml;
};

// One picture as the delegate got it, with its own copy of the bytes, so a test can still decode
// it after the callback has returned.
struct Frame {
    int camera;
    int64_t wallMs;
    int width, height;
    bool jpeg;
    int32_t number; // the recorder's running number of the camera's pictures
    std::vector<uint8_t> bytes;
};

// One sound packet: its header is kept whole for the format checks, while of the samples only the
// loudest is kept, which is enough to tell tone from silence.
struct Sound {
    int camera;
    int64_t wallMs;
    AudioFrameHeader head;
    int peak; // of the decoded samples
};

// G.711 mu-law to a 16-bit sample.
int fromMuLaw(uint8_t b)
{
    // Mu-law bytes are sent inverted. After the inversion bit 7 is the sign, bits 4 to 6 the
    // exponent and bits 0 to 3 the mantissa; 0x84 is the bias, added before the shift and taken
    // off after it. So 0xFF becomes 0x00 and gives 0x84 - 0x84 = 0, and 0x80 becomes 0x7F and
    // gives ((15 << 3) + 0x84) << 7 = 32256, less 132 = 32124.
    b = uint8_t(~b);
    const int t = (((b & 0x0F) << 3) + 0x84) << ((b & 0x70) >> 4);
    return b & 0x80 ? 0x84 - t : t - 0x84;
}

// What a delegate received, for either engine kind; waits on a condition, never sleeps.
class Record
{
public:
    void status(int s)
    {
        add([&] { statuses.push_back(s); });
    }
    void reply(const char16_t* n, const char16_t* r, const char16_t* x)
    {
        add([&] { replies.push_back({narrow(n), narrow(r), narrow(x)}); });
    }
    void video(const int32_t (*keys)[2], const VideoFrameHeader* h, const void* data)
    {
        // Called before the lock is taken: a hook that blocks here holds up the engine's thread,
        // but the test's thread can still read the record through wait() and locked().
        if (beforeVideo) beforeVideo();
        const auto* p = static_cast<const uint8_t*>(data);
        // The length is tested first, so a picture of four bytes or fewer is never looked into.
        // 0xFF 0xD8 is the start marker of a JPEG stream, so the flag needs both the header's word
        // for it and the data's.
        const bool jpeg = h->length > 4 && p[0] == 0xFF && p[1] == 0xD8 && h->compress == kCompressJpeg;
        // The time comes as two 32-bit halves; the high one is widened before the shift, as a
        // 32-bit value cannot be shifted by 32.
        const uint64_t ft = uint64_t(h->time.high) << 32 | h->time.low;
        add([&] {
            frames.push_back({(*keys)[1], wire::wallMsFromFileTime(ft), h->width, h->height, jpeg, h->value1,
                              std::vector<uint8_t>(p, p + h->length)});
        });
    }
    void audio(const int32_t (*keys)[2], const AudioFrameHeader* h, const void* data)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        int peak = 0;
        // Decoded before the lock is taken, so a waiting test is not held up by it. A packet of
        // pure silence, all 0xFF, gives a peak of 0.
        for (int i = 0; i < h->length; ++i) peak = std::max(peak, std::abs(fromMuLaw(p[i])));
        const uint64_t ft = uint64_t(h->time.high) << 32 | h->time.low;
        add([&] { sounds.push_back({(*keys)[1], wire::wallMsFromFileTime(ft), *h, peak}); });
    }
    void event(const LiveEventRecord* e)
    {
        add([&] { events.push_back(*e); });
    }
    void notify(const char16_t* t2)
    {
        add([&] { notes.push_back(narrow(t2)); });
    }

    // `done` runs with the mutex held, so it reads the fields directly and must not call wait(),
    // locked() or answer(), which would lock the same non-recursive mutex again. It is looked at
    // once at the start, after each thing recorded and at the timeout; the value returned is its
    // last result.
    bool wait(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, timeout, done);
    }
    // The answer to a request, waited for.
    Reply answer(const std::string& name)
    {
        // Stays empty when the wait times out. The wait's own result is dropped, as the callers
        // compare `result` or load `xml` and fail there.
        Reply out;
        wait([&] {
            // The oldest reply of that name wins. A test that sends the same request twice must
            // clear `replies` in between, or it gets the first answer again at once.
            for (const Reply& r : replies)
                if (r.name == name) {
                    out = r;
                    return true;
                }
            return false;
        });
        return out;
    }
    // The result is returned by value, so a field handed out this way is a copy that can be read
    // after the lock is gone. Like the predicates of wait(), `f` must not take the lock itself.
    template <typename F> auto locked(F&& f)
    {
        std::lock_guard<std::mutex> lock(m);
        return f();
    }

    // runs on the engine's thread before each picture is taken (set before the first one comes)
    std::function<void()> beforeVideo;
    std::mutex m; // guards everything below
    std::condition_variable cv;
    std::vector<int> statuses;
    std::vector<Reply> replies;
    std::vector<Frame> frames;
    std::vector<Sound> sounds;
    std::vector<LiveEventRecord> events;
    std::vector<std::string> notes;

private:
    template <typename F> void add(F&& f)
    {
        // The change and the notification share one lock, so a waiting test cannot miss a change
        // between looking at its condition and going to sleep.
        std::lock_guard<std::mutex> lock(m);
        f();
        cv.notify_all();
    }
};

// Passes the live engine's callbacks on to a Record and drops the picture descriptors. It holds
// only a reference, so the Record has to outlive the engine that calls it.
class LiveDelegate : public Live::IConnectorDelegate
{
public:
    explicit LiveDelegate(Record& r) : rec(r) {}
    Result QueryInterface(const Iid*, void**) override { return kNoInterface; }
    Result OnStatus(int32_t, int32_t s) override { return rec.status(s), kOk; }
    Result OnResponse(int32_t, const char16_t* n, int32_t, const char16_t* r, const char16_t* x) override
    {
        return rec.reply(n, r, x), kOk;
    }
    Result OnEvent(int32_t, const int32_t (*)[2], const LiveEventRecord* e) override { return rec.event(e), kOk; }
    Result OnPicture(int32_t, const int32_t (*)[2], const PictureDescriptor*) override { return kOk; }
    Result OnVideo(int32_t, const int32_t (*k)[2], const VideoFrameHeader* h, const void* d) override
    {
        return rec.video(k, h, d), 1;
    }
    Result OnAudio(int32_t, const int32_t (*k)[2], const AudioFrameHeader* h, const void* d) override
    {
        return rec.audio(k, h, d), kOk;
    }
    Record& rec;
};

// The playback counterpart of LiveDelegate. It feeds the same kind of Record, so the tests wait on
// both engines in the same way; sound, picture descriptors and the extra callback are dropped, and
// of a notification only the second text is kept.
class PlayDelegate : public Playback::IConnectorDelegate
{
public:
    explicit PlayDelegate(Record& r) : rec(r) {}
    Result QueryInterface(const Iid*, void**) override { return kNoInterface; }
    Result OnStatus(int32_t, int32_t s) override { return rec.status(s), kOk; }
    Result OnResponse(int32_t, const char16_t* n, int32_t, const char16_t* r, const char16_t* x, int32_t) override
    {
        return rec.reply(n, r, x), kOk;
    }
    Result OnPicture(int32_t, const int32_t (*)[2], const int32_t*, const PictureDescriptor*) override { return kOk; }
    Result OnVideo(int32_t, const int32_t (*k)[2], const int32_t (*)[2], const VideoFrameHeader* h,
                   const void* d) override
    {
        return rec.video(k, h, d), 1;
    }
    Result OnAudio(int32_t, const int32_t (*)[2], const int32_t (*)[2], const AudioFrameHeader*, const void*) override
    {
        return kOk;
    }
    Result OnNotify(int32_t, const char16_t*, const char16_t* t2, const char16_t*) override
    {
        return rec.notify(t2), kOk;
    }
    Result OnExtra(int32_t, int32_t, int32_t, int32_t) override { return kOk; }
    Record& rec;
};

// An engine from its library, as a connector binds it.
template <typename Engine> Engine* loadEngine(const char* file, const Iid& iid)
{
    void* lib = dlopen(file, RTLD_NOW | RTLD_LOCAL); // kept loaded: the engines' threads live in it
    if (!lib) return nullptr;
    auto query = reinterpret_cast<QueryInterfaceFn>(dlsym(lib, "Tessaro_QueryInterface"));
    // Tessaro_CreateInstance is only looked up, not called: a library without it does not count as
    // an engine, though the object itself comes from the query function.
    if (!query || !dlsym(lib, "Tessaro_CreateInstance")) return nullptr;
    void* out = nullptr;
    if (query(&iid, &out) < 0) return nullptr;
    // A cast from void* adjusts nothing, so `Engine` must be the very interface that `iid` names;
    // a mismatched pair would compile and go wrong at the first call.
    return static_cast<Engine*>(out);
}

// The recorder's side of remote setup: answers the capability text and echoes the information asked for.
std::mutex g_packetLock; // guards g_packets and g_refusals
// The command numbers of the packets that reached the bridge, in order of arrival. This and the
// list of refusals are globals and outlive a test, so SetUp empties them.
std::vector<int> g_packets;
std::vector<std::pair<std::string, int>> g_refusals; // CBT_NET_LOGIN_FAIL: user, address

// The meaning of the arguments depends on `type`: for a failed log-in `data` is the user's name
// and `value` the address; for a packet `data` is its bytes and `value` their number. The lists
// are locked because the tests read them from their own thread.
int fakeBridge(void*, int type, const void* data, void* reply, int value)
{
    if (type == CBT_NET_LOGIN_FAIL) {
        std::lock_guard<std::mutex> lock(g_packetLock);
        g_refusals.emplace_back(static_cast<const char*>(data), value);
        return 0;
    }
    // A packet's payload begins at byte 8, so anything shorter has no complete head and is neither
    // read nor counted. The command is the big-endian 16-bit number at byte 2.
    if (type != CBT_NET_PACKET || value < 8) return 0;
    const auto* p = static_cast<const uint8_t*>(data);
    const int cmd = wire::setup::getBe16(p + 2);
    {
        std::lock_guard<std::mutex> lock(g_packetLock);
        g_packets.push_back(cmd);
    }
    auto* nr = static_cast<NetReply*>(reply);
    if (cmd == 0x600) {
        const char caps[] = "dll:/tmp/kolvi.dll conf:/tmp/ACME-SIM.conf img:/dvr/img_res.png log:/dvr/SYSTEM.log";
        std::memcpy(nr->buf, caps, sizeof caps);
        // sizeof counts the terminating zero too, so the reply carries the text as a complete C
        // string.
        nr->len = sizeof caps;
    } else if (cmd == 0x614 && value >= 12) {
        // Copies back the first four payload bytes, which is why the branch asks for at least 8 +
        // 4 = 12 bytes. A packet that asks for 50 is thus answered with 50.
        std::memcpy(nr->buf, p + 8, 4);
        nr->len = 4;
    }
    return 0;
}

// Starts a fresh simulated recorder for each test and takes it down again. The helpers below
// create engines or raw clients against it; engines, delegates and records are kept in members,
// since the engines call back from their own threads until TearDown deletes them.
class Loopback : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        dalsim::setTickInterval(3600 * 1000);
        dalsim::setClock(localTime(2026, 12, 17, 12, 0, 0));
        // With net_port=0 no fixed port is asked for; the one in use is read from netPort() once
        // the service runs. Tests therefore do not collide over a port number.
        writeFile("/dvr/dalsim.ini", "cameras=16\nnet=on\nnet_port=0\n");
        ASSERT_EQ(DalInit(), 0);
        DalNetSetCb(fakeBridge, this);
        // The last argument has bit n for camera n counted from zero, while the remarks beside it
        // count from one: 0x000B is bits 0, 1 and 3, the session ids the viewer's server list must
        // hold. In the fourth argument 16 goes with the log-in: guest has 2 without it and is
        // refused.
        DalSetUserInfo(0, "admin", "s3cret", 31, 0xFFFF, 0xFFFF);
        DalSetUserInfo(1, "guest", "guestpw", 2, 0xFFFF, 0xFFFF);      // no network right
        DalSetUserInfo(2, "viewer", "viewpw", 16, 0xFFFF, 0x000B);     // cameras 1, 2 and 4, live only
        DalSetUserInfo(3, "searcher", "findpw", 16 | 2, 0xFFFF, 0x04); // camera 3 only
        ASSERT_EQ(DalStart(), 0);
        // Read only after the start, as the port is not settled before; restartWith() has to read
        // it again for the same reason.
        m_port = dalsim::netPort();
        ASSERT_GT(m_port, 0);
        std::lock_guard<std::mutex> lock(g_packetLock);
        g_packets.clear();
        g_refusals.clear();
    }
    void TearDown() override
    {
        // The engines go first: their threads may call a delegate, and through it a Record, until
        // they are deleted. The delegates and records are members and live until the fixture is
        // destroyed, after this method.
        for (auto* e : m_live) delete e;
        for (auto* e : m_play) delete e;
        DalStop();
        DalExit();
        SimTest::TearDown();
    }

    // Returns as soon as the connect is under way; a pointer that is not null says only that the
    // library was loaded. Whether the log-in worked shows in the record: use loggedIn() or the
    // "Login" answer.
    Live::IConnectorEngine* live(Record& rec, const char* user, const char* password)
    {
        auto* e = loadEngine<Live::IConnectorEngine>(VELNOR_LIVE_SO, Live::kIidEngine);
        if (!e) return nullptr;
        // Listed before anything else is done with it, so TearDown deletes the engine however the
        // test ends.
        m_live.push_back(e);
        m_delegates.emplace_back(new LiveDelegate(rec));
        e->Initialize(
            u"<Tessaro><Velnor.Live><InitOption id='Oxwyn.Live.Link' maxSession='1'/></Velnor.Live></Tessaro>",
            static_cast<Live::IConnectorDelegate*>(m_delegates.back().get()));
        e->Connect(0, u"127.0.0.1", m_port, wide(user).c_str(), wide(password).c_str());
        return e;
    }

    // Works as live() does, with the playback library and without an initialisation text.
    Playback::IConnectorEngine* playback(Record& rec, const char* user, const char* password)
    {
        auto* e = loadEngine<Playback::IConnectorEngine>(VELNOR_PLAYBACK_SO, Playback::kIidEngine);
        if (!e) return nullptr;
        m_play.push_back(e);
        m_delegates.emplace_back(new PlayDelegate(rec));
        e->Initialize(nullptr, static_cast<Playback::IConnectorDelegate*>(m_delegates.back().get()));
        e->Connect(0, u"127.0.0.1", m_port, wide(user).c_str(), wide(password).c_str());
        return e;
    }

    // A good log-in reports status 4 and then 5, and nothing else. A refused one reports a single
    // 0, so the wait for two statuses runs its full five seconds before this returns false.
    static bool loggedIn(Record& rec)
    {
        return rec.wait([&] { return rec.statuses.size() >= 2; }) && rec.locked([&] {
            return rec.statuses == std::vector<int>{4, 5};
        });
    }

    // camera 2 recorded 2026-12-10 10:15 (one minute), and a playback engine logged in to play it; null when not
    Playback::IConnectorEngine* playbackOfASeededMinute(Record& rec)
    {
        // The minute is counted from midnight: 10 * 60 + 15 = 615. The cameras are a bit mask, so
        // 1u << 2 records camera 2 alone, the one camera the searcher may see.
        const int day = dalsim::storeDayId(2026, 12, 10);
        if (day <= 0 || !dalsim::storeAddMinutes(day, 10 * 60 + 15, 1u << 2, false)) return nullptr;
        auto* e = playback(rec, "searcher", "findpw");
        return e && loggedIn(rec) ? e : nullptr;
    }

    // A raw wire client of a service, logged in.
    std::unique_ptr<wire::Client> raw(const char* service, const char* user, const char* password,
                                      std::string* result = nullptr)
    {
        auto c = std::make_unique<wire::Client>();
        if (!c->connect("127.0.0.1", uint16_t(m_port), nullptr)) return nullptr;
        // Hello and Login go out back to back without a wait between them; the first frame that
        // comes back must be the answer to the login.
        c->send(wire::Type::Hello, wire::encode(wire::Hello{service, wire::kVersion}));
        c->send(wire::Type::Login, wire::encode(wire::Login{user, password}));
        wire::Type t;
        std::vector<uint8_t> body;
        wire::Answer a;
        if (!c->receive(t, body, nullptr) || t != wire::Type::Answer || !wire::decode(body, a)) return nullptr;
        // A refused log-in also returns a client, since an answer did come; null means no
        // connection or no proper answer. A caller that needs to be logged in passes `result` and
        // checks it.
        if (result) *result = a.result;
        return c;
    }

    // Takes exactly one frame from the stream. A frame of another type gives false and is lost, so
    // the tests have to read the replies in the order in which they are sent.
    template <typename M> static bool receiveAs(wire::Client& c, wire::Type want, M& out)
    {
        wire::Type t;
        std::vector<uint8_t> body;
        return c.receive(t, body, nullptr) && t == want && wire::decode(body, out);
    }

    // outlives the engines, which TearDown ends first
    Record& record()
    {
        // A deque leaves its elements in place when it grows, so references handed out earlier
        // stay valid. A vector would have to move them, and a Record with its mutex cannot be
        // moved.
        m_records.emplace_back();
        return m_records.back();
    }

    // The service again with other bounds.
    void restartWith(const dalsim::NetLimits& limits)
    {
        // The limits are set while the service is stopped, so it starts with them. Connections
        // made before would be lost, hence the tests call this first. An ASSERT in here leaves
        // only this helper, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
        DalStop();
        dalsim::setNetLimits(limits);
        ASSERT_EQ(DalStart(), 0);
        m_port = dalsim::netPort();
        ASSERT_GT(m_port, 0);
    }

    int m_port = 0;
    std::deque<Record> m_records;
    std::vector<Live::IConnectorEngine*> m_live;
    std::vector<Playback::IConnectorEngine*> m_play;
    std::vector<std::unique_ptr<IObject>> m_delegates;
};

// `name` becomes the end of the test's name, so it must be unique within the table and made of
// letters and digits.
struct LoginCase {
    const char* name;
    const char* user;
    const char* password;
    bool ok;
};

class LoginTest : public Loopback, public testing::WithParamInterface<LoginCase>
{
};

TEST_P(LoginTest, TheRecorderDecides)
{
    const LoginCase& c = GetParam();
    dalsim::clearNetLog();
    Record& rec = record();
    ASSERT_TRUE(live(rec, c.user, c.password));
    const Reply login = rec.answer("Login");
    EXPECT_EQ(login.result, c.ok ? "Success" : "LoginFailed");
    if (c.ok) {
        EXPECT_TRUE(loggedIn(rec));
        return;
    }
    // refused: the recorder closes, the engine reports the close and never status 4
    ASSERT_TRUE(rec.wait([&] { return !rec.statuses.empty(); }));
    // The list holds a single 0: the log-in never got as far as a 4. Compared as a whole, so a
    // status too many fails as well.
    EXPECT_EQ(rec.locked([&] { return rec.statuses; }), std::vector<int>{0});
    EXPECT_EQ(m_live.back()->Request(0, u"ServerList", nullptr), kFail);
    const auto log = dalsim::netLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.user), std::string::npos);
    // An empty pattern is found at position 0 of any text, so the check would fail for a case
    // without a password; it is made only when there is one to look for.
    if (*c.password) {
        EXPECT_EQ(log[0].find(c.password), std::string::npos);
    }
}

// The wrong password is the right one without its last character, so a comparison that stops at
// the shorter length would be noticed.
const LoginCase kLogins[] = {
    {"Good", "admin", "s3cret", true},
    {"WrongPassword", "admin", "s3cre", false},
    {"UnknownUser", "nobody", "s3cret", false},
    {"NoNetworkRight", "guest", "guestpw", false},
    {"EmptyUser", "", "", false},
};
INSTANTIATE_TEST_SUITE_P(Loopback, LoginTest, testing::ValuesIn(kLogins),
                         [](const testing::TestParamInfo<LoginCase>& i) { return i.param.name; });

TEST_F(Loopback, ConnectToAClosedPortReportsStatusOne)
{
    Record& rec = record();
    // Done by hand instead of with live(), because the service has to stop between setting up the
    // engine and connecting. m_port still holds the port that was in use a moment ago.
    auto* e = loadEngine<Live::IConnectorEngine>(VELNOR_LIVE_SO, Live::kIidEngine);
    ASSERT_TRUE(e);
    m_live.push_back(e);
    m_delegates.emplace_back(new LiveDelegate(rec));
    e->Initialize(nullptr, static_cast<Live::IConnectorDelegate*>(m_delegates.back().get()));
    DalStop(); // nothing listens any more
    e->Connect(0, u"127.0.0.1", m_port, u"admin", u"s3cret");
    ASSERT_TRUE(rec.wait([&] { return !rec.statuses.empty(); }));
    EXPECT_EQ(rec.locked([&] { return rec.statuses; }), std::vector<int>{1});
    e->Terminate();
}

TEST_F(Loopback, ServerListNamesOnlyTheUsersCameras)
{
    Record& rec = record();
    auto* e = live(rec, "viewer", "viewpw");
    ASSERT_TRUE(e && loggedIn(rec));
    ASSERT_EQ(e->Request(0, u"ServerList", nullptr), kOk);
    const Reply r = rec.answer("ServerList");
    ASSERT_EQ(r.result, "Success");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(r.xml.c_str()));
    const auto product = doc.select_node("ServerList/Product").node();
    EXPECT_EQ(product.attribute("setupPort").as_int(), m_port);
    EXPECT_TRUE(product.attribute("version"));
    std::vector<int> sessions;
    for (const auto& n : doc.select_nodes("ServerList/Product/Server/Channel")) {
        sessions.push_back(n.node().attribute("sessionId").as_int());
        EXPECT_STRNE(n.node().attribute("name").as_string(), "");
    }
    // Exactly the bits of the viewer's mask 0x000B, in ascending order; camera 2 must not be
    // listed at all, not merely marked.
    EXPECT_EQ(sessions, (std::vector<int>{0, 1, 3}));
}

TEST_F(Loopback, LivePicturesFromFourCamerasAndEvents)
{
    Record& rec = record();
    auto* e = live(rec, "admin", "s3cret");
    ASSERT_TRUE(e && loggedIn(rec));
    const char16_t xml[] = u"<Product id='0'><Session id='0' recv='1'/><Session id='5' recv='1'/>"
                           u"<Session id='10' recv='1'/><Session id='15' recv='1'/></Product>";
    ASSERT_EQ(e->Request(0, u"LiveVideo", xml), kOk);
    EXPECT_EQ(rec.answer("LiveVideo").result, "Success");
    const std::set<int> want = {0, 5, 10, 15};
    // Three pictures of each camera asked for, so that a camera which sent one and then stopped
    // does not pass. operator[] makes a missing camera count 0.
    ASSERT_TRUE(rec.wait([&] {
        std::map<int, int> per;
        for (const Frame& f : rec.frames) ++per[f.camera];
        for (int cam : want)
            if (per[cam] < 3) return false;
        return true;
    }));
    rec.locked([&] {
        for (const Frame& f : rec.frames) {
            // Pictures of a camera nobody asked for would be recorded as well, and show here.
            EXPECT_TRUE(want.count(f.camera)) << f.camera;
            EXPECT_TRUE(f.jpeg);
            EXPECT_EQ(f.width, 352);
            EXPECT_EQ(f.height, 240);
        }
        return 0;
    });

    ASSERT_EQ(e->Request(0, u"LiveEvent", u"<Product id='0'><Session id='5' recv='1' type='11:1'/></Product>"), kOk);
    // The answer is waited for before anything happens on the device: events raised before the
    // subscription stands would not be sent.
    rec.answer("LiveEvent");
    // no recorder registered for them: the layer still reports them to the PC
    dalsim::motion(5, 1);
    dalsim::motion(6, 1); // not asked for
    dalsim::videoLoss(5, 1);
    ASSERT_TRUE(rec.wait([&] { return rec.events.size() >= 2; }));
    rec.locked([&] {
        EXPECT_EQ(rec.events[0].type, 1);
        EXPECT_EQ(rec.events[0].status, 1);
        EXPECT_EQ(rec.events[0].channel, 5);
        // The loss of video on camera 5 was raised after the motion on camera 6. If the event of
        // camera 6 had been let through, it would stand here with type 1, so this also proves the
        // filter.
        EXPECT_EQ(rec.events[1].type, 0);
        return 0;
    });
}

TEST_F(Loopback, APcBehindTheLivePicturesGetsTheNewestOfEachCamera)
{
    Record& rec = record();
    // the PC is busy with the first picture until the test lets it go on
    std::mutex gate;
    std::condition_variable gateCv;
    bool busy = false, goOn = false;
    // Set before the engine exists, since its thread reads the hook without a lock. The first
    // picture blocks in it until `goOn`; each later one finds `busy` set and passes straight
    // through.
    rec.beforeVideo = [&] {
        std::unique_lock<std::mutex> l(gate);
        if (busy) return;
        busy = true;
        gateCv.notify_all();
        gateCv.wait(l, [&] { return goOn; });
    };
    auto* e = live(rec, "admin", "s3cret");
    ASSERT_TRUE(e && loggedIn(rec));
    ASSERT_EQ(e->Request(0, u"LiveVideo", u"<Product id='0'><Session id='0' recv='1'/><Session id='5' recv='1'/>"
                                          u"</Product>"),
              kOk);
    {
        std::unique_lock<std::mutex> l(gate);
        ASSERT_TRUE(gateCv.wait_for(l, 10s, [&] { return busy; }));
    }
    // meanwhile 60 pictures of each camera arrive (the second call waits until the first one's are on the socket)
    dalsim::netBurstLive(60);
    dalsim::netBurstLive(0);
    {
        std::lock_guard<std::mutex> l(gate);
        goOn = true;
    }
    gateCv.notify_all();
    // the PC catches up: both cameras' pictures past the burst come, and of the burst only a few were taken
    int32_t burstEnd[2] = {};
    ASSERT_TRUE(rec.wait(
        [&] {
            // Works with the pictures' running numbers, not with their count: skipped pictures
            // leave gaps, so a number of 60 or more can be reached with only a few pictures taken.
            // burstEnd carries the numbers out for the failure messages.
            std::map<int, int32_t> newest;
            for (const Frame& f : rec.frames) newest[f.camera] = std::max(newest[f.camera], f.number);
            burstEnd[0] = newest[0];
            burstEnd[1] = newest[5];
            return newest[0] >= 60 && newest[5] >= 60;
        },
        20s));
    rec.locked([&] {
        std::map<int, int> taken;
        for (const Frame& f : rec.frames) ++taken[f.camera];
        // A PC that had been sent everything would have at least 60 pictures of each camera by
        // now. Fewer than 30 means that most of the backlog was dropped while the first picture
        // was being held.
        EXPECT_LT(taken[0], 30) << burstEnd[0];
        EXPECT_LT(taken[5], 30) << burstEnd[1];
        // in order, each camera's newest last
        std::map<int, int32_t> last;
        for (const Frame& f : rec.frames) {
            // Strictly greater: a picture may be skipped but not repeated or sent late. The -1
            // lets a camera's first picture have the number 0.
            EXPECT_GT(f.number, last.count(f.camera) ? last[f.camera] : -1) << f.camera;
            last[f.camera] = f.number;
        }
        return 0;
    });
}

TEST_F(Loopback, LivePicturesCarryTheirCaptureTime)
{
    Record& rec = record();
    auto* e = live(rec, "admin", "s3cret");
    ASSERT_TRUE(e && loggedIn(rec));
    ASSERT_EQ(e->Request(0, u"LiveVideo",
                         u"<Product id='0'><Session id='0' recv='1'/><Session id='7' recv='1'/>"
                         u"</Product>"),
              kOk);
    // over a second of pictures (30 a second): a time that went back at a second's turn would show
    ASSERT_TRUE(rec.wait(
        [&] {
            // 40 pictures at 30 a second span about 1.3 seconds, so the turn of a second lies
            // within them wherever they begin.
            std::map<int, int> per;
            for (const Frame& f : rec.frames) ++per[f.camera];
            return per[0] >= 40 && per[7] >= 40;
        },
        20s));
    // the device clock stands at noon in these tests
    const int64_t now = wire::wallMs({2026, 12, 17, 12, 0, 0, 0});
    rec.locked([&] {
        std::map<int, int64_t> last;
        for (const Frame& f : rec.frames) {
            EXPECT_LE(std::abs(f.wallMs - now), 5000) << wire::timeText(wire::wallFromMs(f.wallMs), true);
            // Equal times are allowed, only a step back is not. Each camera is compared with its
            // own last picture, as the two streams are mixed in the record.
            EXPECT_GE(f.wallMs, last.count(f.camera) ? last[f.camera] : 0) << f.camera;
            last[f.camera] = f.wallMs;
        }
        return 0;
    });
}

TEST_F(Loopback, LiveSoundOnlyForAskedCamerasWithAnAudioInput)
{
    // cameras 0 to 3 have audio inputs (four by default)
    Record& rec = record();
    auto* e = live(rec, "admin", "s3cret");
    ASSERT_TRUE(e && loggedIn(rec));
    Record& viewer = record();
    auto* v = live(viewer, "viewer", "viewpw");
    ASSERT_TRUE(v && loggedIn(viewer));
    // camera 2 is not the viewer's
    v->Request(0, u"LiveAudio", u"<Product id='0'><Session id='2' recv='1'/></Product>");
    // Bit 2 is not set in the viewer's mask 0x000B, so the whole request is refused.
    EXPECT_EQ(viewer.answer("LiveAudio").result, "NotSupported");

    e->Request(0, u"LiveAudio", u"<Product id='0'><Session id='1' recv='1'/><Session id='6' recv='1'/></Product>");
    // Camera 6 has no audio input yet, but the request still succeeds; the checks below then find
    // sound of camera 1 only.
    EXPECT_EQ(rec.answer("LiveAudio").result, "Success");
    // under the record's lock
    const auto count = [](const Record& r, int cam) {
        // Takes no lock itself, so that it can be used in the predicates of wait(), which already
        // hold it; elsewhere it is called through locked().
        return std::count_if(r.sounds.begin(), r.sounds.end(), [&](const Sound& x) { return x.camera == cam; });
    };
    // a second has 40 packets of tone and 10 of silence
    ASSERT_TRUE(rec.wait([&] { return rec.sounds.size() >= 12; }, 20s));
    const int64_t now = wire::wallMs({2026, 12, 17, 12, 0, 0, 0});
    rec.locked([&] {
        int64_t last = 0;
        for (const Sound& x : rec.sounds) {
            EXPECT_EQ(x.camera, 1);
            EXPECT_EQ(x.head.format, wire::kAudioMuLaw);
            EXPECT_EQ(x.head.rate, 8000);
            EXPECT_EQ(x.head.channels, 1);
            EXPECT_EQ(x.head.bits, 8);
            EXPECT_EQ(x.head.length, 160); // 20 ms
            EXPECT_LE(std::abs(x.wallMs - now), 5000);
            EXPECT_GE(x.wallMs, last);
            last = x.wallMs;
        }
        // With ten silent packets in a second, at least two of any twelve in a row carry tone, so
        // the check does not depend on where in the second the sound began.
        EXPECT_TRUE(std::any_of(rec.sounds.begin(), rec.sounds.end(), [](const Sound& x) { return x.peak > 4000; }));
        return 0;
    });

    // off for camera 1: nothing of it after the answer; camera 6 sounds once the board has eight inputs
    writeFile("/dvr/dalsim.ini", "cameras=16\nnet=on\nnet_port=0\naudios=8\n");
    // The earlier LiveAudio answer is still in the record, and answer() would return it at once.
    rec.locked([&] { return rec.replies.clear(), 0; });
    e->Request(0, u"LiveAudio", u"<Product id='0'><Session id='1' recv='0'/><Session id='6' recv='1'/></Product>");
    EXPECT_EQ(rec.answer("LiveAudio").result, "Success");
    // Counted only after the answer has arrived. Sound of camera 1 sent before it is allowed; from
    // here on the number must stand still, and five packets of camera 6 give it time to show
    // otherwise.
    const auto ones = rec.locked([&] { return count(rec, 1); });
    ASSERT_TRUE(rec.wait([&] { return count(rec, 6) >= 5; }, 20s));
    rec.locked([&] {
        EXPECT_EQ(count(rec, 1), ones);
        EXPECT_EQ(count(rec, 0), 0);
        return 0;
    });
    EXPECT_TRUE(viewer.locked([&] { return viewer.sounds.empty(); }));
}

TEST_F(Loopback, LiveRequestsBeyondTheRightsAreRefused)
{
    Record& rec = record();
    auto* e = live(rec, "viewer", "viewpw");
    ASSERT_TRUE(e && loggedIn(rec));
    // camera 3 is not the viewer's; PTZ and reboot need rights the viewer lacks
    e->Request(0, u"LiveVideo", u"<Product id='0'><Session id='2' recv='1'/></Product>");
    EXPECT_EQ(rec.answer("LiveVideo").result, "NotSupported");
    e->Request(0, u"LegacyPtzControl", u"<Product id='0'><Session id='0' code='3' action='1' speed='5'/></Product>");
    EXPECT_EQ(rec.answer("LegacyPtzControl").result, "NotSupported");
    e->Request(0, u"SystemReboot", nullptr);
    EXPECT_EQ(rec.answer("SystemReboot").result, "NotSupported");
    e->Request(0, u"RecordDate", u"<Product id='0'/>");
    EXPECT_EQ(rec.answer("RecordDate").result, "NotSupported");
    // The refusals must not have had effects either: no picture was sent and no command reached
    // the cameras.
    EXPECT_TRUE(rec.locked([&] { return rec.frames.empty(); }));
    EXPECT_TRUE(dalsim::ptzCommands().empty());

    // Two of the same kinds of request from a user with all the rights bits set, to show that they
    // were refused for the rights and not for their form.
    Record& admin = record();
    auto* a = live(admin, "admin", "s3cret");
    ASSERT_TRUE(a && loggedIn(admin));
    a->Request(0, u"LegacyPtzControl", u"<Product id='0'><Session id='2' code='3' action='1' speed='5'/></Product>");
    EXPECT_EQ(admin.answer("LegacyPtzControl").result, "Success");
    ASSERT_EQ(dalsim::ptzCommands().size(), 1u);
    EXPECT_EQ(dalsim::ptzCommands()[0].cmd, 3);
    a->Request(0, u"SystemReboot", nullptr);
    EXPECT_EQ(admin.answer("SystemReboot").result, "Success");
    EXPECT_EQ(dalsim::journalNames("NetSystemReboot").size(), 1u);
}

TEST_F(Loopback, PlaysASeededMinuteWithTimesInsideIt)
{
    Record& rec = record();
    auto* e = playbackOfASeededMinute(rec);
    ASSERT_TRUE(e);

    e->Request(0, u"RecordDate",
               u"<Product id='0'><Session id='2' interval='day' stime='2026-12-01 00:00:00' "
               u"etime='2026-12-31 23:59:59'></Session></Product>",
               0);
    const Reply month = rec.answer("RecordDate");
    ASSERT_EQ(month.result, "Success");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(month.xml.c_str()));
    auto session = doc.select_node("RecordDate/Product/Session").node();
    EXPECT_STREQ(session.attribute("type").as_string(), "julian");
    // One value for each recorded day, as midnight of that day in Julian form. The minute lies on
    // a single day, so the whole month holds one.
    ASSERT_EQ(session.attribute("count").as_int(), 1);
    const auto days = wire::julianValues(session.text().as_string());
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(wire::timeText(wire::wallFromMs(wire::wallMsFromJulian(days[0]))), "2026-12-10 00:00:00");

    e->Request(0, u"RecordTime",
               u"<Product id='0'><Session id='2' interval='sec' stime='2026-12-10 00:00:00' "
               u"etime='2026-12-10 23:59:59'></Session></Product>",
               0);
    const Reply spans = rec.answer("RecordTime");
    ASSERT_TRUE(doc.load_string(spans.xml.c_str()));
    const auto pair = wire::julianValues(doc.select_node("RecordTime/Product/Session").node().text().as_string());
    ASSERT_EQ(pair.size(), 2u);
    // `hi` is the last millisecond of the minute and bounds the played pictures. The answered span
    // ends at lo + 59000 instead, the beginning of the minute's last second.
    const int64_t lo = wire::wallMs({2026, 12, 10, 10, 15, 0, 0}), hi = lo + 59999;
    EXPECT_EQ(wire::wallMsFromJulian(pair[0]), lo);
    EXPECT_EQ(wire::wallMsFromJulian(pair[1]), lo + 59000);

    // nothing recorded at 09:00 on another day
    e->Request(0, u"Control",
               u"<Product id='0'><Session id='2' key='2' type='goto' time='2026-12-11 09:00:00.000'/></Product>", 0);
    ASSERT_TRUE(doc.load_string(rec.answer("Control").xml.c_str()));
    EXPECT_STREQ(doc.select_node("Control/Product/Session").node().attribute("type").as_string(), "CannotFound");
    // The next request is called "Control" too, so the answer just read has to go.
    rec.locked([&] { return rec.replies.clear(), 0; });

    e->Request(0, u"Control",
               u"<Product id='0'><Session id='2' key='2' type='goto' time='2026-12-10 10:00:00.000'/></Product>", 0);
    ASSERT_TRUE(doc.load_string(rec.answer("Control").xml.c_str()));
    auto gotoAnswer = doc.select_node("Control/Product/Session").node();
    EXPECT_STREQ(gotoAnswer.attribute("type").as_string(), "goto");
    // Nothing is recorded at 10:00, so the goto moves on to the first picture after it, and the
    // answer names the time really reached. With nothing later to move to, as on the next day
    // above, the answer is CannotFound.
    EXPECT_STREQ(gotoAnswer.text().as_string(), "2026-12-10 10:15:00.000");
    e->Request(0, u"Control",
               u"<Product id='0'><Session id='2' key='2' type='speed' speed='64' keyframeOnly='on'/></Product>", 0);
    e->Request(0, u"Control",
               u"<Product id='0'><Session id='2' key='2' type='play' direction='forward' sync='on'/></Product>", 0);
    ASSERT_TRUE(rec.wait([&] { return !rec.notes.empty(); }, 10s));
    rec.locked([&] {
        EXPECT_EQ(rec.notes[0], "VideoEndOfRecord");
        // The end notice has come, so the run is over. A lower bound is enough here, since how
        // many pictures are shown at this speed is not fixed; what counts is that each lies inside
        // the minute.
        EXPECT_GE(rec.frames.size(), 5u);
        for (const Frame& f : rec.frames) {
            EXPECT_EQ(f.camera, 2);
            EXPECT_TRUE(f.jpeg);
            EXPECT_GE(f.wallMs, lo);
            EXPECT_LE(f.wallMs, hi);
        }
        return 0;
    });

    // another camera than the user's (the earlier answers dropped first: this one may come at once)
    rec.locked([&] { return rec.replies.clear(), 0; });
    e->Request(0, u"Control",
               u"<Product id='0'><Session id='0' key='0' type='goto' time='2026-12-10 10:15:00.000'/></Product>", 0);
    // Playback refuses a camera outside the user's mask with this word, where the live service
    // says NotSupported.
    EXPECT_EQ(rec.answer("Control").result, "UnknownProtocol");
}

TEST_F(Loopback, AFrameStepShowsTheNextRecordedPicture)
{
    Record& rec = record();
    auto* e = playbackOfASeededMinute(rec);
    ASSERT_TRUE(e);
    // each control's answer, and the time of the picture it sent (-1: none)
    const auto control = [&](const std::u16string& session) {
        // Both lists are emptied first, so that the answer and the picture looked at below belong
        // to this control and not to the one before.
        rec.locked([&] { return rec.replies.clear(), rec.frames.clear(), 0; });
        e->Request(0, u"Control", (u"<Product id='0'><Session id='2' key='2' " + session + u"/></Product>").c_str(), 0);
        pugi::xml_document doc;
        doc.load_string(rec.answer("Control").xml.c_str());
        const std::string type = doc.select_node("Control/Product/Session").node().attribute("type").as_string();
        // Read straight after the answer, without waiting for a picture. This relies on the
        // picture being delivered before the answer; the other way round, -1 would be seen.
        const int64_t shown = rec.locked([&] { return rec.frames.empty() ? int64_t(-1) : rec.frames.back().wallMs; });
        return std::make_pair(type, shown);
    };
    const auto at = [](int minute, int second, int ms = 0) {
        return wire::wallMs({2026, 12, 10, 10, minute, second, ms});
    };
    // The position keeps the 400 ms it was asked for. A step of 10 ms would lead to 10:15:00.410,
    // where no new picture begins, so it goes on to the one at 10:15:01.000.
    EXPECT_EQ(control(u"type='goto' time='2026-12-10 10:15:00.400'"), std::make_pair(std::string("goto"), at(15, 0, 400)));
    // a step of 10 ms goes on to the next second's picture, and back
    EXPECT_EQ(control(u"type='step' direction='forward' msec='10'"), std::make_pair(std::string("step"), at(15, 1)));
    EXPECT_EQ(control(u"type='step' direction='forward' msec='10'"), std::make_pair(std::string("step"), at(15, 2)));
    // From 10:15:02.000, 10 ms back is 10:15:01.990; the picture shown at that moment is the one
    // of 10:15:01.000.
    EXPECT_EQ(control(u"type='step' direction='backward' msec='10'"), std::make_pair(std::string("step"), at(15, 1)));
    // a longer step goes as far as it asks
    EXPECT_EQ(control(u"type='step' direction='forward' msec='30000'"), std::make_pair(std::string("step"), at(15, 31)));
    // before and after the recorded minute there is nothing
    EXPECT_EQ(control(u"type='goto' time='2026-12-10 10:15:00.000'"), std::make_pair(std::string("goto"), at(15, 0)));
    // No earlier picture exists: the answer is CannotFound, and the -1 shows that no picture was
    // sent with it.
    EXPECT_EQ(control(u"type='step' direction='backward' msec='10'"), std::make_pair(std::string("CannotFound"), int64_t(-1)));
    EXPECT_EQ(control(u"type='goto' time='2026-12-10 10:15:59.000'"), std::make_pair(std::string("goto"), at(15, 59)));
    EXPECT_EQ(control(u"type='step' direction='forward' msec='10'"), std::make_pair(std::string("CannotFound"), int64_t(-1)));
}

TEST_F(Loopback, APlayedPicturesTimeLiesClearOfTheRowsThePcWritesIn)
{
    Record& rec = record();
    auto* e = playbackOfASeededMinute(rec);
    ASSERT_TRUE(e);
    // two pictures eight seconds apart: the same picture of the camera's loop, another time in it
    const auto pictureAt = [&](const char16_t* time) {
        rec.locked([&] { return rec.replies.clear(), rec.frames.clear(), 0; });
        e->Request(0, u"Control",
                   (std::u16string(u"<Product id='0'><Session id='2' key='2' type='goto' time='") + time +
                    u"'/></Product>")
                       .c_str(),
                   0);
        rec.answer("Control");
        return rec.locked([&] {
            // Decoded under the record's lock, since the bytes belong to the record. The fixed
            // 32-bit format makes pixel() comparable between the two; without a picture the image
            // is null and the ASSERT below stops the test.
            return rec.frames.empty() ? QImage()
                                      : QImage::fromData(rec.frames.back().bytes.data(),
                                                         int(rec.frames.back().bytes.size()))
                                            .convertToFormat(QImage::Format_RGB32);
        });
    };
    const QImage a = pictureAt(u"2026-12-10 10:15:00.000"), b = pictureAt(u"2026-12-10 10:15:08.000");
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // Start values that any differing row replaces: `first` shrinks from the height and `last`
    // grows from -1. A `last` still at -1 means the two pictures did not differ.
    int first = a.height(), last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel differences are summed, and 120 is well above what JPEG coding
            // alone changes around the altered digits, so only the rows of the text itself count.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 120) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
        }
    ASSERT_GE(last, 0) << "the time is in the picture";
    // the PC's texts take the top and the bottom rows of a cell: a sixth of its height each at the least
    EXPECT_GE(first, a.height() / 6);
    // With a height of 240 a sixth is 40 rows, so the differing rows must lie between 40 and 200.
    EXPECT_LE(last, a.height() - a.height() / 6);
}

TEST_F(Loopback, RemoteSetupPacketReachesTheBridgeAndItsReplyComesBack)
{
    std::string result;
    auto c = raw(wire::kServiceSetup, "admin", "s3cret", &result);
    ASSERT_TRUE(c);
    ASSERT_EQ(result, "Success");
    // The payload is one 32-bit number, 50. fakeBridge copies it from byte 8 of the packet into
    // its reply, so getting 50 back shows that the packet arrived whole and that the reply took
    // the way back.
    const auto packet = wire::setup::makePacket(0x614, wire::setup::Payload().u32(50).data());
    ASSERT_TRUE(c->send(wire::Type::SetupPacket, wire::encode(wire::SetupPacket{9, packet})));
    wire::SetupReply reply;
    ASSERT_TRUE(receiveAs(*c, wire::Type::SetupReply, reply));
    EXPECT_EQ(reply.seq, 9u);
    uint32_t rsType = 0;
    ASSERT_TRUE(wire::setup::replyU32(reply.reply, 0, rsType));
    EXPECT_EQ(rsType, 50u);
    {
        std::lock_guard<std::mutex> lock(g_packetLock);
        EXPECT_EQ(g_packets, std::vector<int>{0x614});
    }

    // the library of the capability text is code: refused; the configuration is offered
    ASSERT_TRUE(c->send(wire::Type::FileGet, wire::encode(wire::FileGet{10, "/tmp/kolvi.dll"})));
    wire::FileResult refused;
    ASSERT_TRUE(receiveAs(*c, wire::Type::FileResult, refused));
    EXPECT_EQ(refused.status, -1);
    EXPECT_EQ(refused.text, "NotPermitted");
    // Both files are created, so the refusal of the second is about permission and not about a
    // missing file. Only the first is named in the capability text.
    writeFile("/tmp/ACME-SIM.conf", "[DEVICES]\n");
    writeFile("/etc/passwd", "root\n");
    ASSERT_TRUE(c->send(wire::Type::FileGet, wire::encode(wire::FileGet{11, "/etc/passwd"})));
    ASSERT_TRUE(receiveAs(*c, wire::Type::FileResult, refused));
    // The number of the request comes back in the result, which shows that this is the answer to
    // the second request and not a repeat of the first.
    EXPECT_EQ(refused.seq, 11u);
    ASSERT_TRUE(c->send(wire::Type::FileGet, wire::encode(wire::FileGet{12, "/tmp/ACME-SIM.conf"})));
    wire::FileData data;
    ASSERT_TRUE(receiveAs(*c, wire::Type::FileData, data));
    EXPECT_EQ(std::string(data.content.begin(), data.content.end()), "[DEVICES]\n");

    // Names that would lead out of the upload directory or into a directory below it. Each is
    // refused as a whole, not cut down to its last part.
    for (const char* bad : {"../evil.conf", "a/b.conf", ".."}) {
        ASSERT_TRUE(c->send(wire::Type::FilePut, wire::encode(wire::FilePut{13, bad, {1, 2}})));
        ASSERT_TRUE(receiveAs(*c, wire::Type::FileResult, refused));
        EXPECT_EQ(refused.status, -1) << bad;
    }
    ASSERT_TRUE(c->send(wire::Type::FilePut, wire::encode(wire::FilePut{14, "new.conf", {'x'}})));
    wire::FileResult stored;
    ASSERT_TRUE(receiveAs(*c, wire::Type::FileResult, stored));
    EXPECT_EQ(stored.status, 0);
    // The answer names the path as the device sees it; rootPath() turns it into the place in the
    // test's own tree, where the file can be examined.
    EXPECT_EQ(stored.text, std::string(DalNetUploadDir()) + "/new.conf");
    const QFileInfo info(rootPath(QString::fromStdString(stored.text)));
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    // the viewer has no setup right: the packet gets an empty reply and never reaches the bridge
    auto v = raw(wire::kServiceSetup, "viewer", "viewpw");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->send(wire::Type::SetupPacket, wire::encode(wire::SetupPacket{1, packet})));
    ASSERT_TRUE(receiveAs(*v, wire::Type::SetupReply, reply));
    EXPECT_TRUE(reply.reply.empty());
    // The lock is held to the end of the test. Of all the requests only four packets came through:
    // the 0x614 one and one look-up for each of the three FileGets; the uploads and the viewer's
    // packet added none.
    std::lock_guard<std::mutex> lock(g_packetLock);
    EXPECT_EQ(g_packets.size(), 4u); // the packet and a capability look-up for each file asked for
}

TEST_F(Loopback, BackupListsRecordedDaysAndStreamsARange)
{
    const int day = dalsim::storeDayId(2026, 12, 10);
    ASSERT_GT(day, 0);
    // Camera 3 is recorded in the first minute too, so a range that ignored its camera mask would
    // bring its pictures as well.
    ASSERT_TRUE(dalsim::storeAddMinutes(day, 10 * 60 + 15, 1u << 2 | 1u << 3, false));
    ASSERT_TRUE(dalsim::storeAddMinutes(day, 10 * 60 + 16, 1u << 2, false));
    auto c = raw(wire::kServiceBackup, "admin", "s3cret");
    ASSERT_TRUE(c);
    // The third field of the request says whether a text follows; an empty one is sent as no text
    // at all.
    const auto ask = [&](uint32_t seq, const char* name, const std::string& xml) {
        return c->send(wire::Type::Request, wire::encode(wire::Request{seq, name, !xml.empty(), xml}));
    };
    ASSERT_TRUE(ask(1, "BackupDays", ""));
    wire::Answer days;
    ASSERT_TRUE(receiveAs(*c, wire::Type::Answer, days));
    EXPECT_EQ(days.xml, "<BackupDays><Day year=\"2026\" month=\"12\" day=\"10\"/></BackupDays>");

    // camera 2 from 10:15:30 to 10:16:10: every second's picture of both of its minutes in the range, both ends
    // in; camera 3 is not asked for
    const std::string range = "<Backup cameras='4' from='2026-12-10 10:15:30' to='2026-12-10 10:16:10'/>";
    ASSERT_TRUE(ask(2, "BackupEstimate", range));
    wire::Answer estimate;
    ASSERT_TRUE(receiveAs(*c, wire::Type::Answer, estimate));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(estimate.xml.c_str()));
    // 10:15:30 to 10:15:59 gives 30 pictures and 10:16:00 to 10:16:10 another 11, together 41, as
    // both ends count.
    EXPECT_EQ(doc.child("BackupEstimate").attribute("pictures").as_int(), 41) << estimate.xml;
    ASSERT_TRUE(ask(3, "BackupRange", range));
    std::vector<int64_t> stamps;
    uint64_t bytes = 0;
    wire::Type t;
    std::vector<uint8_t> body;
    // Ends at the first frame that is not BackupData. `t` and `body` then still hold that frame,
    // which must be the closing answer and is decoded after the loop.
    while (c->receive(t, body, nullptr) && t == wire::Type::BackupData) {
        wire::BackupData d;
        ASSERT_TRUE(wire::decode(body, d));
        EXPECT_EQ(d.seq, 3u);
        // The layout of a chunk, read in order: a fixed mark, the camera, the file time and the
        // JPEG with its length. done() then checks that nothing is left over.
        wire::Reader r(d.chunk);
        EXPECT_EQ(r.u32(), 0x31504B42u);
        EXPECT_EQ(r.i32(), 2);
        stamps.push_back(wire::wallMsFromFileTime(r.u64()));
        const auto jpeg = r.blob();
        EXPECT_TRUE(r.done());
        EXPECT_TRUE(jpeg.size() > 2 && jpeg[0] == 0xFF && jpeg[1] == 0xD8);
        bytes += jpeg.size();
    }
    ASSERT_EQ(t, wire::Type::Answer);
    wire::Answer end;
    ASSERT_TRUE(wire::decode(body, end));
    EXPECT_EQ(end.name, "BackupRange");
    EXPECT_EQ(end.result, "Success");
    std::vector<int64_t> seconds;
    for (int64_t t = wire::wallMs({2026, 12, 10, 10, 15, 30, 0}); t <= wire::wallMs({2026, 12, 10, 10, 16, 10, 0});
         t += 1000)
        seconds.push_back(t);
    // Compared as whole lists, so a missing, doubled or misplaced second fails, not only a wrong
    // count.
    EXPECT_EQ(stamps, seconds);
    // the estimate counted the bytes that came
    EXPECT_EQ(doc.child("BackupEstimate").attribute("bytes").as_ullong(), bytes);
    ASSERT_TRUE(doc.load_string(end.xml.c_str()));
    // The closing answer must report the same sum as the estimate. Both count the JPEG bytes
    // alone, without the fields in front of them in each chunk.
    EXPECT_EQ(doc.child("BackupRange").attribute("bytes").as_ullong(), bytes);

    // the viewer may not back up
    auto v = raw(wire::kServiceBackup, "viewer", "viewpw");
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->send(wire::Type::Request, wire::encode(wire::Request{1, "BackupRange", true, range})));
    wire::Answer refused;
    ASSERT_TRUE(receiveAs(*v, wire::Type::Answer, refused));
    EXPECT_EQ(refused.result, "NotSupported");
}

TEST_F(Loopback, MalformedFramesCloseOnlyThatConnection)
{
    Record& rec = record();
    auto* e = live(rec, "admin", "s3cret");
    ASSERT_TRUE(e && loggedIn(rec));
    e->Request(0, u"LiveVideo", u"<Product id='0'><Session id='1' recv='1'/></Product>");
    rec.answer("LiveVideo");
    dalsim::clearNetLog();

    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The handmade heads are the magic, the version, two bytes of type and four of length, the
    // highest byte first. So 0x7F, 0, 0, 0 announces about two gigabytes, and the last one
    // announces 40 bytes and sends two. The bad length has a correct head, but the text inside
    // claims more characters than the one that follows.
    const std::vector<Bad> bad = {
        {"unknown type", {wire::kMagic, wire::kVersion, 0, 99, 0, 0, 0, 0}},
        {"oversize", {wire::kMagic, wire::kVersion, 0, 3, 0x7F, 0, 0, 0}},
        {"bad length", wire::encodeFrame(wire::Type::Hello, {5, 0, 0, 0, 'l'})},
        {"truncated", {wire::kMagic, wire::kVersion, 0, 1, 0, 0, 0, 40, 1, 2}},
    };
    for (const Bad& b : bad) {
        auto c = std::make_unique<wire::Client>();
        ASSERT_TRUE(c->connect("127.0.0.1", uint16_t(m_port), nullptr));
        ASSERT_TRUE(c->sendRaw(b.bytes.data(), b.bytes.size()));
        // Only the end of the sending side makes the frame truncated; without it the recorder
        // would go on waiting for the other 38 bytes.
        if (std::string(b.name) == "truncated") c->shutdownSend();
        wire::Type t;
        std::vector<uint8_t> body;
        std::string why;
        EXPECT_FALSE(c->receive(t, body, &why)) << b.name;
    }
    // A line in the log does not wake the record's wait. The pictures of camera 1, which keep
    // arriving on the engine's connection, do, and each time the log is looked at again.
    ASSERT_TRUE(rec.wait([] { return dalsim::netLog().size() >= 4; }));
    EXPECT_EQ(dalsim::netLog().size(), bad.size());
    // the engine's connection goes on
    const size_t before = rec.locked([&] { return rec.frames.size(); });
    EXPECT_TRUE(rec.wait([&] { return rec.frames.size() > before + 5; }));
    // Still the 4 and 5 of the log-in: a closed connection would have added a third status.
    EXPECT_EQ(rec.locked([&] { return rec.statuses.size(); }), 2u);
}

TEST_F(Loopback, ClientListAndDisconnectAll)
{
    Record& a = record();
    Record& b = record();
    ASSERT_TRUE(live(a, "admin", "s3cret") && loggedIn(a));
    ASSERT_TRUE(playback(b, "searcher", "findpw") && loggedIn(b));
    NetClientList list{};
    // counts[0] is the number of live clients and counts[1] that of playback clients, so each
    // engine must show up under its own kind.
    ASSERT_EQ(DalNetGetClientInfo(&list), 0);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.counts[0], 1);
    EXPECT_EQ(list.counts[1], 1);
    EXPECT_EQ(list.clients[0].ip[0], 127);
    ASSERT_EQ(DalNetDisconnectAll(), 0);
    // The third status follows the 4 and 5 of the log-in, and it is the same 0 that a refused
    // log-in reports: the recorder closed the connection.
    EXPECT_TRUE(a.wait([&] { return a.statuses.size() == 3; }));
    EXPECT_TRUE(b.wait([&] { return b.statuses.size() == 3; }));
    EXPECT_EQ(a.locked([&] { return a.statuses.back(); }), 0);
}

// ---- the service's bounds, as a hostile or careless peer meets them ----

// A connection that sends its own bytes: the hostile cases, and a client that reads only when told.
class RawPeer
{
public:
    explicit RawPeer(int port, int receiveBuffer = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0) return;
        // set before the connect, so that the window the recorder sees stays this small
        if (receiveBuffer > 0) ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // On failure the descriptor is given back at once and m_fd returns to -1, so ok() tells
        // the caller and the destructor has nothing to close.
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawPeer()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    bool send(const std::vector<uint8_t>& bytes)
    {
        for (size_t at = 0; at < bytes.size();) {
            // May take only part of the bytes, hence the loop, and blocks while the buffers are
            // full. MSG_NOSIGNAL turns writing to a connection the recorder has closed into an
            // error instead of a SIGPIPE that would end the test program. With no bytes to send
            // the result is true.
            const ssize_t n = ::send(m_fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += size_t(n);
        }
        return true;
    }
    // True when the recorder ended the connection by `end`; what it sent before is read and dropped.
    bool endedBy(std::chrono::steady_clock::time_point end)
    {
        for (;;) {
            if (!waitReadable(end)) return false;
            char buf[4096];
            // An orderly close gives 0 and a reset -1; the recorder may end a connection either
            // way, so both count.
            if (::recv(m_fd, buf, sizeof buf, 0) <= 0) return true;
        }
    }
    // The next frame the recorder sent; false at the end of the stream or when none came within `limit`.
    bool frame(wire::Frame& out, std::chrono::milliseconds limit = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The decoder keeps what it has not used between calls, so several frames read in one go
        // come out one per call, before the socket is read again.
        while (m_in.next(out) == wire::FrameDecoder::Status::NeedMore) {
            if (!waitReadable(end)) return false;
            uint8_t buf[65536];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            m_in.feed(buf, size_t(n));
        }
        // The loop is also left when the stream is broken; an empty error text tells a complete
        // frame from that.
        return m_in.error().empty();
    }

private:
    bool waitReadable(std::chrono::steady_clock::time_point end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        // poll() takes a negative time as wait for ever, so a deadline already past has to be
        // caught before the call.
        return left.count() > 0 && ::poll(&p, 1, int(left.count())) > 0;
    }

    int m_fd = -1;
    wire::FrameDecoder m_in;
};

std::vector<uint8_t> helloFrame()
{
    return wire::encodeFrame(wire::Type::Hello, wire::encode(wire::Hello{wire::kServiceLive, wire::kVersion}));
}

// Hello and login in one buffer, so a single send carries the whole log-in and the caller need not
// read in between.
std::vector<uint8_t> loginFrames(const std::string& user, const std::string& password)
{
    std::vector<uint8_t> out = helloFrame();
    const auto login = wire::encodeFrame(wire::Type::Login, wire::encode(wire::Login{user, password}));
    out.insert(out.end(), login.begin(), login.end());
    return out;
}

// Announces a body of `length` bytes and sends none of it, so whatever the recorder does, it does
// on the word of the head alone. `before` holds complete frames to go in front.
std::vector<uint8_t> headOnly(wire::Type type, uint32_t length, std::vector<uint8_t> before = {})
{
    uint8_t h[wire::kHeadSize];
    wire::encodeHead(type, length, h);
    before.insert(before.end(), h, h + sizeof h);
    return before;
}

// The service's own state has no event to wait on: asked again every millisecond until it holds, for at most 10 s.
bool eventually(const std::function<bool()>& done)
{
    // The condition is looked at before the clock, so one that already holds returns at once.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool logged(const std::string& part)
{
    for (const std::string& line : dalsim::netLog())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The bytes are made by a plain function, since the table is constant; its lambdas capture nothing
// and convert to such a pointer. `logged` is a part of the line that the recorder must write about
// these peers.
struct HostileCase {
    const char* name;
    int peers; // connections that each send `bytes` and then nothing
    std::vector<uint8_t> (*bytes)();
    const char* logged;
};

class HostileTest : public Loopback, public testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileTest, EndedWhileARealClientLogsInBeside)
{
    const HostileCase& c = GetParam();
    dalsim::NetLimits limits;
    limits.waitingMs = 300;
    limits.maxWaiting = 8;
    ASSERT_NO_FATAL_FAILURE(restartWith(limits));
    dalsim::clearNetLog();
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int i = 0; i < c.peers; ++i) {
        peers.push_back(std::make_unique<RawPeer>(m_port));
        // The peers are kept in the list and not closed here, so it is the recorder that has to
        // end them. For the silent ones the send has nothing to do and succeeds even on a
        // connection already closed.
        ASSERT_TRUE(peers.back()->ok() && peers.back()->send(c.bytes()));
    }
    std::string result;
    // Logs in while the peers are still there. In the last case 40 of them meet room for 8, so
    // this also shows that a crowd of waiting connections does not keep a real client out.
    auto real = raw(wire::kServiceLive, "admin", "s3cret", &result);
    ASSERT_TRUE(real);
    EXPECT_EQ(result, "Success");
    EXPECT_LE(dalsim::netStats().waiting, limits.maxWaiting);
    const auto end = std::chrono::steady_clock::now() + 5s;
    // One deadline for all of them, so 40 peers cannot add up to 40 times five seconds.
    for (auto& p : peers) EXPECT_TRUE(p->endedBy(end));
    EXPECT_TRUE(logged(c.logged));
    // the real client goes on past the time limit of a log-in
    ASSERT_TRUE(real->send(wire::Type::Request, wire::encode(wire::Request{1, "ServerList", false, {}})));
    wire::Answer list;
    ASSERT_TRUE(receiveAs(*real, wire::Type::Answer, list));
    EXPECT_EQ(list.result, "Success");
}

// The sizes are chosen at the edges: the largest body a frame may ever have, but too early, and
// one byte more than a login may have. The peers that say nothing are left to the 300 ms limit.
const HostileCase kHostile[] = {
    {"BodyOfEightMiBAnnouncedBeforeTheLogIn", 1, [] { return headOnly(wire::Type::Hello, wire::kMaxBody); },
     "oversize frame before a log-in"},
    {"LoginLargerThanALogIn", 1,
     [] { return headOnly(wire::Type::Login, wire::kMaxLoginBody + 1, helloFrame()); },
     "oversize frame before a log-in"},
    {"SilentAfterConnecting", 1, [] { return std::vector<uint8_t>(); }, "no log-in in time"},
    {"SilentAfterTheHello", 1, helloFrame, "no log-in in time"},
    {"MoreWaitingThanThereIsRoomFor", 40, [] { return std::vector<uint8_t>(); },
     "too many connections waiting for a log-in"},
};
INSTANTIATE_TEST_SUITE_P(Loopback, HostileTest, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileCase>& i) { return i.param.name; });

TEST_F(Loopback, ConnectionsBeyondTheCapAreClosedAndTheOthersStay)
{
    dalsim::NetLimits limits;
    limits.maxConnections = 6;
    ASSERT_NO_FATAL_FAILURE(restartWith(limits));
    std::vector<std::unique_ptr<wire::Client>> in;
    for (int i = 0; i < 6; ++i) {
        in.push_back(raw(wire::kServiceLive, "admin", "s3cret"));
        ASSERT_TRUE(in.back());
    }
    RawPeer late(m_port);
    // Connecting still works beyond the cap, as the system completes it before the recorder
    // decides; the refusal shows only as the close that follows.
    ASSERT_TRUE(late.ok());
    EXPECT_TRUE(late.endedBy(std::chrono::steady_clock::now() + 5s));
    EXPECT_EQ(dalsim::netStats().connections, 6);
    EXPECT_TRUE(logged("too many connections"));
    // one leaves, and there is room again
    in.front()->shutdown();
    in.erase(in.begin());
    // The recorder notices the departure on its own thread, so the new log-in is tried only once
    // the count has gone down.
    ASSERT_TRUE(eventually([] { return dalsim::netStats().connections == 5; }));
    EXPECT_TRUE(raw(wire::kServiceLive, "admin", "s3cret"));
}

// Out of descriptors the service waits for one without trying again and again, and takes the waiting clients once
// one is free.
TEST_F(Loopback, OutOfDescriptorsTheAcceptWaitsWithoutSpinning)
{
    dalsim::NetLimits limits;
    limits.maxConnections = limits.maxWaiting = 1000;
    limits.acceptRetryMs = 60000; // only a closed connection frees one here
    ASSERT_NO_FATAL_FAILURE(restartWith(limits));
    auto user = raw(wire::kServiceLive, "admin", "s3cret");
    ASSERT_TRUE(user);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Puts the limit back however the test is left, a failed ASSERT included; otherwise the tests
    // after it in the same process would run short of descriptors.
    struct Restore {
        rlimit r;
        ~Restore() { ::setrlimit(RLIMIT_NOFILE, &r); }
    } restore{saved};
    int open = 0;
    // F_GETFD fails on a number that is not open, so this counts the descriptors in use among the
    // first 4096.
    for (int fd = 0; fd < 4096; ++fd) open += ::fcntl(fd, F_GETFD) != -1;
    rlimit low = saved;
    // The limit bounds the descriptor number. With 40 open and no gaps it becomes 64 and leaves 24
    // free. Clients and recorder run in one process, so each connection uses up two of them.
    low.rlim_cur = rlim_t(open + 24);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // a descriptor kept back: once the clients have taken all others, the next client takes it and the recorder
    // has none left for its accept
    int spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(spare, 0);
    std::vector<std::unique_ptr<RawPeer>> peers;
    std::unique_ptr<RawPeer> waiting;
    while (!waiting) {
        const int before = dalsim::netStats().connections;
        auto p = std::make_unique<RawPeer>(m_port);
        // No descriptor is left even for the client's own end, so the spare one is given up and
        // the client tried again. It then takes the last one, and the accept on the recorder's
        // side fails. The spare can be given up only once; a second shortage fails the test.
        if (!p->ok()) {
            ASSERT_GE(spare, 0) << "no descriptor for a client";
            ::close(spare);
            spare = -1;
            continue;
        }
        // Each client ends in one of two ways: the recorder has accepted it, or the accept is
        // paused. A paused accept makes this client the waiting one and ends the loop; the others
        // go into `peers`.
        ASSERT_TRUE(eventually([&] {
            const dalsim::NetStats s = dalsim::netStats();
            return s.connections > before || s.acceptPaused;
        }));
        (dalsim::netStats().acceptPaused ? waiting : peers.emplace_back()) = std::move(p);
    }
    // If the spare was not needed, closing it frees a descriptor without closing a connection, so
    // the accept stays paused and the count of failures below still holds.
    if (spare >= 0) ::close(spare);
    ASSERT_GT(peers.size(), 2u);
    // the network thread goes round many times meanwhile; the accept is not tried again
    for (uint32_t seq = 1; seq <= 20; ++seq) {
        ASSERT_TRUE(user->send(wire::Type::Request, wire::encode(wire::Request{seq, "ServerList", false, {}})));
        wire::Answer a;
        ASSERT_TRUE(receiveAs(*user, wire::Type::Answer, a));
    }
    // Twenty requests have been served since, and a service that tried again on every round would
    // have counted more failures.
    EXPECT_EQ(dalsim::netStats().acceptFailures, 1);
    EXPECT_TRUE(logged("waiting for a free descriptor"));
    // two leave: the waiting client is taken, and a real log-in gets in
    peers.resize(peers.size() - 2);
    ASSERT_TRUE(eventually([] { return !dalsim::netStats().acceptPaused; }));
    // This client has been connected since before the pause, held by the system; it is the same
    // connection that now logs in.
    ASSERT_TRUE(waiting->send(loginFrames("admin", "s3cret")));
    wire::Frame f;
    ASSERT_TRUE(waiting->frame(f));
    wire::Answer a;
    ASSERT_TRUE(wire::decode(f.body, a));
    EXPECT_EQ(a.result, "Success");
}

// A client that asks and never reads: the recorder stops reading it once its unsent answers pass the bound, answers
// the others meanwhile, and loses none of its answers once it reads.
TEST_F(Loopback, AClientThatDoesNotReadIsNotReadAndCostsNoOther)
{
    dalsim::NetLimits limits;
    limits.readPauseBytes = 64 * 1024;
    ASSERT_NO_FATAL_FAILURE(restartWith(limits));
    // With a small receive window little of what the recorder sends leaves its side, so its unsent
    // answers pile up quickly.
    RawPeer slow(m_port, 4096);
    ASSERT_TRUE(slow.ok() && slow.send(loginFrames("admin", "s3cret")));
    wire::Frame f;
    ASSERT_TRUE(slow.frame(f));
    const int kAsked = 2000; // answers of about a kilobyte each: megabytes, far more than the sockets hold
    std::vector<uint8_t> asks;
    for (int i = 0; i < kAsked; ++i) {
        const auto one = wire::encodeFrame(wire::Type::Request,
                                           wire::encode(wire::Request{uint32_t(i + 1), "ServerList", false, {}}));
        asks.insert(asks.end(), one.begin(), one.end());
    }
    // Returns only when the system has taken every request, although the recorder stops reading
    // part of the way. The requests are small enough for the socket buffers, so this does not
    // block for good.
    ASSERT_TRUE(slow.send(asks));
    ASSERT_TRUE(eventually([] { return dalsim::netStats().readPauses > 0; }));
    // The pause comes after an answer has been queued, so the last one may go past the bound; the
    // 4096 bytes on top leave room for it.
    EXPECT_LE(dalsim::netStats().mostUnsent, 64 * 1024 + 4096);
    auto other = raw(wire::kServiceLive, "admin", "s3cret");
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->send(wire::Type::Request, wire::encode(wire::Request{1, "ServerList", false, {}})));
    wire::Answer a;
    ASSERT_TRUE(receiveAs(*other, wire::Type::Answer, a));
    int answered = 0;
    // Counts only answers whose number is exactly the next one, so a lost, doubled or swapped
    // answer stops the count. The loop then ends when no further frame comes.
    while (answered < kAsked && slow.frame(f))
        if (f.type == wire::Type::Answer && wire::decode(f.body, a) && a.seq == uint32_t(answered + 1)) ++answered;
    EXPECT_EQ(answered, kAsked);
    EXPECT_LE(dalsim::netStats().mostUnsent, 64 * 1024 + 4096);
}

// Failed log-ins of a peer: the first few free, then each decided a growing delay after the one before, in parallel
// too, the right password as well; every refusal reaches the recorder's event log.
TEST_F(Loopback, FailedLogInsSlowThePeersNextOnes)
{
    dalsim::NetLimits limits;
    limits.freeFailures = 2;
    limits.failureDelayMs = 40;
    limits.failureDelayMaxMs = 160;
    ASSERT_NO_FATAL_FAILURE(restartWith(limits));
    // The client is dropped at once, which closes its connection; only the text of the answer is
    // kept, empty when none came.
    const auto attempt = [&](const char* password) {
        std::string result;
        raw(wire::kServiceLive, "admin", password, &result);
        return result;
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(attempt("guess"), "LoginFailed");
    {
        // three at once queue one behind the other
        std::vector<std::unique_ptr<RawPeer>> at;
        // All three connections are open before any of them is decided, so a delay kept for each
        // connection on its own would let them through side by side.
        for (int i = 0; i < 3; ++i) {
            at.push_back(std::make_unique<RawPeer>(m_port));
            ASSERT_TRUE(at.back()->ok() && at.back()->send(loginFrames("admin", "guess")));
        }
        const auto end = std::chrono::steady_clock::now() + 5s;
        for (auto& p : at) EXPECT_TRUE(p->endedBy(end));
    }
    EXPECT_EQ(attempt("s3cret"), "Success");
    EXPECT_EQ(attempt("s3cret"), "Success");
    const std::vector<dalsim::NetLogin> logins = dalsim::netStats().logins;
    // Four failures in a row, three at once and two successes make nine decisions. Index 7 is the
    // first right password, which still has to wait the 160 ms earned by the seven failures before
    // it.
    ASSERT_EQ(logins.size(), 9u);
    // the delay after n failures: none for the first two, then 40 ms doubling up to 160 ms; the success clears it
    const int64_t kDelay[] = {0, 0, 40, 80, 160, 160, 160, 160, 0};
    for (size_t i = 1; i < logins.size(); ++i)
        EXPECT_GE(logins[i].atMs - logins[i - 1].atMs, kDelay[i]) << "log-in " << i;
    EXPECT_TRUE(logins[7].ok);
    EXPECT_FALSE(logins[6].ok);
    std::lock_guard<std::mutex> lock(g_packetLock);
    ASSERT_EQ(g_refusals.size(), 7u);
    // The bridge gets the address as an int in network byte order: 0x0100007f is how a
    // little-endian machine reads the loopback address.
    EXPECT_EQ(g_refusals[0], std::make_pair(std::string("admin"), 0x0100007f));
}

// A refused user name is shown printable and short: no line of its own, no line longer than the bound.
TEST_F(Loopback, RefusedNamesCannotForgeOrGrowTheLog)
{
    dalsim::clearNetLog();
    for (const std::string& name : {std::string("x\nlogin ok for user admin"), std::string(400, 'n')}) {
        std::string result;
        ASSERT_TRUE(raw(wire::kServiceLive, name.c_str(), "pw", &result));
        EXPECT_EQ(result, "LoginFailed");
    }
    const auto log = dalsim::netLog();
    ASSERT_EQ(log.size(), 2u);
    // The line break in the name appears as the four characters \x0a, so the name stays within its
    // own line and quotes. The second name of 400 characters is cut to 32 and marked with dots.
    EXPECT_EQ(log[0], "login refused for user \"x\\x0alogin ok for user admin\" (unknown user)");
    EXPECT_EQ(log[1], "login refused for user \"" + std::string(32, 'n') + "...\" (unknown user)");
    std::lock_guard<std::mutex> lock(g_packetLock);
    ASSERT_EQ(g_refusals.size(), 2u);
    // The bridge's copy follows other rules than the log: the line break becomes '?', and the name
    // ends after 19 characters without a mark.
    EXPECT_EQ(g_refusals[0].first, "x?login ok for user");
}

TEST(Engines, LibrariesAnswerOnlyTheirOwnIdsAndKiocpStarts)
{
    struct Lib {
        const char* file;
        Iid own;
        Iid other;
    };
    const Lib libs[] = {{VELNOR_PLAYBACK_SO, Playback::kIidEngine, Playback::kIidEngineQ7C},
                        {VELNOR_PLAYBACK_Q7C_SO, Playback::kIidEngineQ7C, Playback::kIidEngine},
                        {VELNOR_LIVE_SO, Live::kIidEngine, Live::kIidEngineQ7C},
                        {VELNOR_LIVE_Q7C_SO, Live::kIidEngineQ7C, Live::kIidEngine}};
    for (const Lib& l : libs) {
        void* lib = dlopen(l.file, RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(lib) << l.file;
        auto query = reinterpret_cast<QueryInterfaceFn>(dlsym(lib, "Tessaro_QueryInterface"));
        ASSERT_TRUE(query);
        // Preset to something other than null, so the check after the refusal proves that the
        // library cleared it.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(query(&l.other, &out), kNoInterface);
        EXPECT_EQ(out, nullptr);
        ASSERT_EQ(query(&l.own, &out), kOk);
        auto* obj = static_cast<IObject*>(out);
        void* again = nullptr;
        // Asking the object for its base interface must give the same pointer as before, the usual
        // rule by which two interface pointers can be compared for identity.
        EXPECT_EQ(obj->QueryInterface(&kIidObject, &again), kOk);
        EXPECT_EQ(again, out);
        delete obj;
    }
    void* k = dlopen(KIOCP_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(k);
    auto init = reinterpret_cast<int (*)()>(dlsym(k, "KiocpInit"));
    auto term = reinterpret_cast<void (*)()>(dlsym(k, "KiocpTerm"));
    auto count = reinterpret_cast<int (*)()>(dlsym(k, "KiocpSimInitCount"));
    ASSERT_TRUE(init && term && count);
    EXPECT_EQ(init(), 0);
    // The count goes up with the start and back to 0 with the end, so it shows that KiocpTerm
    // undoes exactly what KiocpInit did.
    EXPECT_EQ(count(), 1);
    term();
    EXPECT_EQ(count(), 0);
}

} // namespace
