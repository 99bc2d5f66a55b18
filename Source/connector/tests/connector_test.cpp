/*
 * Drives one playback connector from both sides without a real engine: the tests call its public
 * methods as a pane would, then feed it the answers and status codes an engine would send. What
 * comes out is read back from three places: the requests the test engine kept, the messages the
 * parent window received and the callbacks stored in Pane. Most command tests start from
 * loggedIn(), because the connector refuses them until a login and a server list have brought the
 * session to state 3. Work the connector posts to its own window runs only when the test processes
 * events. One test leaves the test engine out to load an installed library, and the last one
 * checks the XML wrapper alone.
 */
#include "connector/ctessaroplayback.h"
#include "connector/xmldoc.h"
#include "pcsandbox.h"
#include "testengine.h"
#include "win/wtext.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace
{

// Narrow strings let the expected XML be written as plain literals and let a failed check print
// readable text.
std::string u8(const std::u16string& s)
{
    return win::toUtf8(s);
}

// A parent window that keeps what it is sent or posted.
struct Recorder : MessageTarget {
    struct Msg {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Msg> got;
    LRESULT windowProc(UINT m, WPARAM w, LPARAM l) override
    {
        got.push_back({m, w, l});
        return 0;
    }
};

// Passed as the context pointer of setCallBack; onResponse and onNotify cast it back, so whichever
// Pane was registered last is the one that fills up.
struct Pane {
    struct Answer {
        int32_t code;
        std::string name, result, xml;
        int32_t value;
    };
    std::vector<Answer> answers;
    std::vector<std::string> notes;
};

void onResponse(int32_t code, const char16_t* name, const char16_t* result, const char16_t* xml, int32_t value,
                void* ctx)
{
    // The texts are converted to owned strings at once, so the checks can read them after the
    // connector's buffers are gone.
    static_cast<Pane*>(ctx)->answers.push_back({code, win::toUtf8(name), win::toUtf8(result), win::toUtf8(xml), value});
}
// These two do nothing but must still be passed: a callback record without an event function is
// not used at all, as CallbacksWithoutEventOrVideoAreNeverUsed shows.
void onEvent(int32_t, int32_t, const void*, void*) {}
void onVideo(int32_t, int32_t, const char16_t*, const Tessaro::VideoFrameHeader*, const BITMAPINFOHEADER*, const void*,
             void*)
{
}
void onNotify(int32_t, const char16_t* a, const char16_t* b, const char16_t* c, void* ctx)
{
    // Joining the three texts with bars lets one comparison check all of them and their order, as
    // in "a|b|c".
    static_cast<Pane*>(ctx)->notes.push_back(win::toUtf8(a) + "|" + win::toUtf8(b) + "|" + win::toUtf8(c));
}

class ConnectorTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        // The window has to exist before args() is called, since args() copies its handle. The
        // test engine is set here, ahead of init, so that init binds to it and loads no library.
        parent = CreateMessageWindow(&parentTarget);
        conn.setTestEngine(&engine);
    }
    void TearDown() override
    {
        DestroyWindow(parent);
        PcSandbox::TearDown();
    }
    ConnectorInitArgs args(int mode = 2)
    {
        ConnectorInitArgs a;
        a.parent = parent;
        a.engineMode = mode;
        // These six numbers come back in the InitOption text that
        // InitBindsOnceAndSendsTheInitOptions compares, so changing one here means changing it
        // there too.
        a.maxSession = 4;
        a.maxThread = 2;
        a.maxTTL = 64;
        a.maxMTU = 1500;
        a.maxRecvBuff = 65536;
        a.maxSendBuff = 32768;
        return a;
    }
    // init, connect, register, log in and read the two-product list; the engine's requests are then cleared
    void loggedIn(bool serverList = true)
    {
        ASSERT_EQ(conn.init(args()), 1);
        ASSERT_EQ(conn.connect(u"127.0.0.1", 9000, u"admin", u"pw"), 1);
        conn.setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, onNotify, 0, &pane);
        // The answers are handed straight to the delegate method, in the order an engine would
        // give them: first the login, then the list that moves the session to state 3.
        conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
        // Tests that check the effects of a list pass false and send their own, because the
        // requests and answers caused by this one are cleared below.
        if (serverList) conn.OnResponse(0, u"ServerList", 2, u"Success", kTwoProducts, 0);
        // Cleared so that a test counts only what it causes itself. The engine's connects and the
        // parent's messages are kept, which is why the second connect in
        // SecondConnectReusesSessionZeroAndResetsItsState is number two.
        engine.requests.clear();
        pane.answers.clear();
    }
    bool send(int type, uint32_t mask, const void* arg = nullptr, size_t argSize = 0, int32_t option = 0)
    {
        // The argument travels as raw bytes and its size depends on the type: one byte for a
        // switch or direction, four for a stream number, eight for a speed and sixteen for a
        // SYSTEMTIME.
        const VQCommand c = vqCommand(type, mask, arg, argSize, option);
        return conn.sendVQCommand(&c);
    }

    Recorder parentTarget;
    HWND parent = nullptr;
    TestEngine engine;
    Pane pane;
    // Declared last so that it is destroyed first, while the engine, the pane and the parent
    // target it points to still exist.
    CTessaroPlayBack conn;
};

} // namespace

// ---- exports, sessions and callbacks ----

TEST_F(ConnectorTest, InitBindsOnceAndSendsTheInitOptions)
{
    ConnectorInitArgs a = args(2);
    a.playbackNotBuffering = 1;
    a.enableVideoSync = 0;
    ASSERT_EQ(conn.init(a), 1);
    EXPECT_EQ(u8(engine.initXml), "<Tessaro><Velnor.Playback><InitOption id='Oxwyn.Search.Link' maxSession='4' "
                                  "maxThread='2' maxTTL='64' maxMTU='1500' maxRecvBuff='65536' "
                                  "maxSendBuff='32768'/></Velnor.Playback></Tessaro>");
    EXPECT_EQ(engine.delegate, static_cast<Tessaro::Playback::IConnectorDelegate*>(&conn));
    EXPECT_TRUE(IsWindow(conn.window()));

    // a second Init changes nothing
    ConnectorInitArgs b = args(7);
    // Mode and video sync both differ from the first call, so the checks below would notice if any
    // of these arguments were taken over. The call still reports 1, as the connector is already
    // bound.
    b.enableVideoSync = 1;
    EXPECT_EQ(conn.init(b), 1);
    EXPECT_EQ(conn.engineMode(), 2);
    EXPECT_TRUE(conn.playbackNotBuffering());
    EXPECT_FALSE(conn.enableVideoSync());
}

TEST_F(ConnectorTest, WithoutInitNothingReachesAnEngine)
{
    EXPECT_EQ(conn.connect(u"a", 1, u"u", u"p"), 0);
    EXPECT_EQ(conn.disconnect(0), 0);
    // Ending a connector that was never started counts as success, yet the engine must not hear of
    // it.
    EXPECT_EQ(conn.term(), 1);
    EXPECT_TRUE(engine.connects.empty());
    EXPECT_EQ(engine.terminated, 0);

    // When the engine refuses its options, init returns 0 and leaves no window behind.
    engine.initResult = Tessaro::kFail;
    EXPECT_EQ(conn.init(args()), 0);
    EXPECT_EQ(conn.window(), nullptr);
}

TEST_F(ConnectorTest, SecondConnectReusesSessionZeroAndResetsItsState)
{
    loggedIn();
    const SessionInfo* s = conn.getSession();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->state, 3);
    EXPECT_EQ(conn.connect(u"10.0.0.2", 9001, u"other", u"pw2"), 1);
    // The same record is reused, so a pointer taken before the second connect stays valid and
    // shows the new address and port.
    EXPECT_EQ(conn.getSession(), s);
    EXPECT_EQ(s->id, 0);
    EXPECT_EQ(s->state, 0);
    // Connecting resets the state but not the channel records: the six from the earlier list stay
    // until another list replaces them.
    EXPECT_EQ(s->channels.size(), 6u);
    EXPECT_EQ(u8(s->address), "10.0.0.2");
    EXPECT_EQ(s->port, 9001);
    ASSERT_EQ(engine.connects.size(), 2u);
    EXPECT_EQ(engine.connects[1].session, 0);

    // An engine result of 5 is reported to the caller as 0, not passed through.
    engine.connectResult = 5;
    EXPECT_EQ(conn.connect(u"x", 1, u"u", u"p"), 0);
}

TEST_F(ConnectorTest, PowerSearchNeedsTheLogin)
{
    ASSERT_EQ(conn.init(args()), 1);
    EXPECT_EQ(conn.setPowerSearch(1), 0); // no session
    ASSERT_EQ(conn.connect(u"a", 1, u"u", u"p"), 1);
    // A session exists by now but has not logged in, so the setting is refused and the flag stays
    // off; the login answer alone makes the same call succeed.
    EXPECT_EQ(conn.setPowerSearch(1), 0);
    EXPECT_FALSE(conn.powerSearch());
    conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
    EXPECT_EQ(conn.setPowerSearch(1), 1);
    EXPECT_TRUE(conn.powerSearch());
}

TEST_F(ConnectorTest, GetChInfoFindsByThreeKeys)
{
    loggedIn();
    int16_t ch = -1;
    // Product 2, session 21 and key 21 belong to the fifth channel of the list, counted from zero
    // over both products, hence 4.
    EXPECT_EQ(conn.getChInfo(&ch, 2, 21, 21, 0), 1);
    EXPECT_EQ(ch, 4);
    // The output pointer is optional; with null the call just tells whether the channel exists.
    EXPECT_EQ(conn.getChInfo(nullptr, 2, 21, 21, 0), 1);
    // All keys must match together: session 21 exists, but under product 2.
    EXPECT_EQ(conn.getChInfo(&ch, 1, 21, 21, 0), 0);
    EXPECT_EQ(conn.getChInfo(&ch, 2, 21, 21, 1), 0); // no thumbnail search
}

TEST_F(ConnectorTest, CallbacksWithoutEventOrVideoAreNeverUsed)
{
    ASSERT_EQ(conn.init(args()), 1);
    ASSERT_EQ(conn.connect(u"a", 1, u"u", u"p"), 1);
    // loggedIn() is avoided here because it registers a complete record. With the event function
    // missing, even the response and notify functions that were given stay silent.
    conn.setCallBack(onResponse, nullptr, onVideo, nullptr, nullptr, onNotify, 0, &pane);
    conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
    conn.OnNotify(0, u"a", u"b", u"c");
    EXPECT_TRUE(pane.answers.empty());
    EXPECT_TRUE(pane.notes.empty());

    // a full record is appended and used; registering again overwrites it
    Pane other;
    conn.setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, onNotify, 0, &other);
    conn.setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, onNotify, 0, &pane);
    conn.OnNotify(0, u"a", u"b", u"c");
    EXPECT_TRUE(other.notes.empty());
    EXPECT_EQ(pane.notes, std::vector<std::string>{"a|b|c"});
    // The session number is checked before the callback is used, so a notice for session 3 is
    // dropped and the count stays at one.
    conn.OnNotify(3, u"a", u"b", u"c"); // no such session
    EXPECT_EQ(pane.notes.size(), 1u);
}

TEST_F(ConnectorTest, DisconnectAndTermKeepTheSession)
{
    loggedIn();
    EXPECT_EQ(conn.disconnect(0), 1);
    EXPECT_EQ(engine.disconnects, std::vector<int32_t>{0});
    // Success is returned without asking the engine, so a caller may disconnect twice; a session
    // that was never created gives 0 instead.
    EXPECT_EQ(conn.disconnect(0), 1); // already at state 0: the engine is not asked again
    EXPECT_EQ(engine.disconnects.size(), 1u);
    EXPECT_EQ(conn.disconnect(1), 0);
    EXPECT_EQ(conn.term(), 1);
    EXPECT_EQ(engine.terminated, 1);
    // Term empties the channel list but keeps the session record, so getSession() still returns a
    // pointer afterwards.
    ASSERT_NE(conn.getSession(), nullptr);
    EXPECT_TRUE(conn.getSession()->channels.empty());
}

// ---- engine binding and delegate ----

TEST_F(ConnectorTest, EngineFilesAndIds)
{
    // The mode chooses the library file and the interface id together. The two have to agree,
    // since the id is what is asked of the engine in that file.
    EXPECT_EQ(u8(CTessaroPlayBack::engineFile(2)), "Velnor.Playback.Q7C.Quomb.dll");
    EXPECT_EQ(u8(CTessaroPlayBack::engineFile(7)), "Velnor.Playback.dll");
    EXPECT_TRUE(CTessaroPlayBack::engineIid(7) == Tessaro::Playback::kIidEngine);
    EXPECT_TRUE(CTessaroPlayBack::engineIid(2) == Tessaro::Playback::kIidEngineQ7C);
}

TEST_F(ConnectorTest, EngineModeSevenLoadsThePlaybackEngineFromTheOwnFolder)
{
    // A fresh connector without a test engine, so init has to find a library in the module folder.
    // The same object is tried three times, which shows that a failed init does not block a later
    // one.
    CTessaroPlayBack real;
    EXPECT_EQ(real.init(args(7)), 0); // nothing installed yet
    ASSERT_TRUE(installFromPc("Velnor.Playback.so"));
    EXPECT_EQ(real.init(args(2)), 0); // the Q7C edition is missing
    EXPECT_EQ(real.init(args(7)), 1);
    // The name reported is the .dll name from engineFile(), although the file installed above ends
    // in .so.
    EXPECT_EQ(u8(real.loadedEngineFile()), "Velnor.Playback.dll");
    EXPECT_EQ(real.term(), 1);
}

TEST_F(ConnectorTest, DelegateAnswersForItsOwnIds)
{
    void* out = nullptr;
    EXPECT_EQ(conn.QueryInterface(&Tessaro::Playback::kIidDelegate, &out), Tessaro::kOk);
    // QueryInterface fills a void pointer, so the expected address must first be cast to the
    // interface; a base class can lie at another address than the whole object.
    EXPECT_EQ(out, static_cast<Tessaro::Playback::IConnectorDelegate*>(&conn));
    EXPECT_EQ(conn.QueryInterface(&Tessaro::kIidObject, &out), Tessaro::kOk);
    // The pointer still holds the result of the previous call, so finding null below proves that a
    // refused id clears it.
    EXPECT_EQ(conn.QueryInterface(&Tessaro::Playback::kIidEngine, &out), Tessaro::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(conn.QueryInterface(&Tessaro::kIidObject, nullptr), Tessaro::kInvalidArg);
}

TEST_F(ConnectorTest, EngineStatusTable)
{
    ASSERT_EQ(conn.init(args()), 1);
    ASSERT_EQ(conn.connect(u"a", 1, u"u", u"p"), 1);
    conn.setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, onNotify, 0, &pane);
    // The messages are given directly to windowProc, with the session in wParam and the status in
    // lParam, so no event loop is needed. These three codes must cause no callback, no request and
    // no message to the parent.
    for (int status : {2, 3, 6}) conn.windowProc(UM_ENGINE_STATUS, 0, status);
    EXPECT_TRUE(pane.answers.empty());
    EXPECT_TRUE(engine.requests.empty());
    EXPECT_TRUE(parentTarget.got.empty());

    // Both codes reach the pane as the same answer: code -2, three empty texts and value 0.
    for (int status : {0, 1}) conn.windowProc(UM_ENGINE_STATUS, 0, status);
    ASSERT_EQ(pane.answers.size(), 2u);
    for (const auto& a : pane.answers) {
        EXPECT_EQ(a.code, -2);
        EXPECT_EQ(a.name + a.result + a.xml, "");
        EXPECT_EQ(a.value, 0);
    }

    // This status changes the session state and is passed on to the parent. A count of exactly one
    // also shows that codes 0 and 1 were not forwarded.
    conn.windowProc(UM_ENGINE_STATUS, 0, 4);
    EXPECT_EQ(conn.getSession()->state, 4);
    ASSERT_EQ(parentTarget.got.size(), 1u);
    EXPECT_EQ(parentTarget.got[0].message, UM_ENGINE_STATUS);
    EXPECT_EQ(parentTarget.got[0].lParam, 4);

    // Status 5 makes the connector ask for the server list, a request that carries no XML body.
    conn.windowProc(UM_ENGINE_STATUS, 0, 5);
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(u8(engine.requests[0].name), "ServerList");
    EXPECT_FALSE(engine.requests[0].hasXml);
}

TEST_F(ConnectorTest, StatusFromTheEngineThreadArrivesOnTheWindow)
{
    ASSERT_EQ(conn.init(args()), 1);
    ASSERT_EQ(conn.connect(u"a", 1, u"u", u"p"), 1);
    // The delegate may be called on an engine thread, so it only posts the status; the state
    // changes when the window's messages are run, which the two checks around processEvents()
    // separate.
    EXPECT_EQ(conn.OnStatus(0, 4), Tessaro::kOk);
    EXPECT_EQ(conn.getSession()->state, 0); // posted, not yet run
    QCoreApplication::processEvents();
    EXPECT_EQ(conn.getSession()->state, 4);
}

TEST_F(ConnectorTest, ErrorAnswersReachThePaneAndOnlySomeDisconnect)
{
    loggedIn();
    conn.OnResponse(0, u"RecordDate", 3, u"NotSupported", u"<x/>", 7);
    ASSERT_EQ(pane.answers.size(), 1u);
    EXPECT_EQ(pane.answers[0].code, -3);
    EXPECT_EQ(pane.answers[0].result, "NotSupported");
    // A disconnect that was posted would run here. Without this call the empty list below would
    // prove nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine.disconnects.empty());
    EXPECT_EQ(conn.getSession()->state, 3);

    // CannotFound does end the connection, and the session drops from state 3 to 0 once the posted
    // work has run; NotSupported above left both alone.
    conn.OnResponse(0, u"Control", 4, u"CannotFound", u"", 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.disconnects, std::vector<int32_t>{0});
    EXPECT_EQ(conn.getSession()->state, 0);
}

TEST_F(ConnectorTest, ServerListNumbersChannelsOverProductsAndOpensThem)
{
    loggedIn(false);
    conn.OnResponse(0, u"ServerList", 2, u"Success", kTwoProducts, 0);
    const SessionInfo* s = conn.getSession();
    EXPECT_EQ(s->state, 3);
    EXPECT_EQ(s->channelCount, 6);
    ASSERT_EQ(s->channels.size(), 6u);
    ASSERT_EQ(s->audioChannels.size(), 6u);
    const int32_t products[] = {1, 1, 1, 2, 2, 2};
    const int32_t sessions[] = {10, 11, 12, 20, 21, 22};
    // Channel numbers run on from one product to the next: product 1 holds 0 to 2 and product 2
    // goes on with 3 to 5. Commands rely on this, as bit n of a mask means channel n.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s->channels[i].channel, i);
        EXPECT_EQ(s->channels[i].productId, products[i]);
        EXPECT_EQ(s->channels[i].sessionId, sessions[i]);
        EXPECT_EQ(s->channels[i].key, sessions[i]);
        EXPECT_EQ(s->audioChannels[i].channel, i);
    }
    EXPECT_EQ(u8(s->channels[3].text), " d1");
    EXPECT_EQ(conn.channelThreadsStarted(), 6);
    ASSERT_FALSE(parentTarget.got.empty());
    EXPECT_EQ(parentTarget.got.back().message, UM_SERVERLIST_READY);
    // A new list leads to two requests in a fixed order: the video streams are opened first, then
    // the sound is muted.
    ASSERT_EQ(engine.requests.size(), 2u);
    EXPECT_NE(u8(engine.requests[0].xml).find("type='open' stream='video'"), std::string::npos);
    EXPECT_NE(u8(engine.requests[1].xml).find("type='mute' status='on'"), std::string::npos);
    ASSERT_EQ(pane.answers.size(), 1u);
    EXPECT_EQ(pane.answers[0].code, 0);
    EXPECT_EQ(pane.answers[0].name, "ServerList");

    // a repeated list replaces the records
    conn.OnResponse(0, u"ServerList", 5, u"Success", kTwoProducts, 0);
    // Six and not twelve: the second list takes the place of the first, and the session pointer
    // taken earlier is still good.
    EXPECT_EQ(s->channels.size(), 6u);
}

TEST_F(ConnectorTest, BadServerListsLeaveNoChannels)
{
    loggedIn(false);
    // An unclosed document, an empty list, a product id that is no number, a session id too large
    // for 32 bits and an empty text. Each must leave no channel and send no open request.
    const char16_t* cases[] = {
        u"<ServerList><Product id='1'>",
        u"<ServerList/>",
        u"<ServerList><Product id='x'><Server><Channel name='a' sessionId='1'/></Server></Product></ServerList>",
        (u"<ServerList><Product id='1'><Server><Channel name='a' sessionId='99999999999'/></Server></Product>"
         u"</ServerList>"),
        u"",
    };
    for (const char16_t* xml : cases) {
        conn.OnResponse(0, u"ServerList", 2, u"Success", xml, 0);
        EXPECT_EQ(conn.getSession()->channelCount, 0) << u8(xml);
        EXPECT_TRUE(engine.requests.empty()) << u8(xml);
    }
    // Null is accepted and ignored; the check is simply that the call returns.
    conn.parseServerList(nullptr, 0);

    // more channels than a mask can name are cut at 32
    std::u16string many = u"<ServerList><Product id='0'><Server>";
    for (int i = 0; i < 40; ++i) many += u"<Channel name='c' sessionId='" + win::fromUtf8(std::to_string(i)) + u"'/>";
    many += u"</Server></Product></ServerList>";
    conn.OnResponse(0, u"ServerList", 2, u"Success", many.c_str(), 0);
    // Masks are 32 bits wide, so of the 40 channels the last eight could never be addressed and
    // are dropped.
    EXPECT_EQ(conn.getSession()->channelCount, 32);
}

// ---- commands ----

TEST_F(ConnectorTest, CommandsToXml)
{
    loggedIn();
    const uint8_t on = 1, off = 0;
    const int32_t stream0 = 0, stream2 = 2, stream7 = 7;
    const double speed = 1.5;
    // RecordDate takes the year and month from this value: its range starts at 2026-02-01
    // 00:00:00. The event time request further down uses the same value to the second.
    const SYSTEMTIME feb = st(2026, 2, 10, 5, 6, 7);
    const SYSTEMTIME end = st(2026, 2, 11, 8, 9, 10);
    // The 89 milliseconds check the zero padding, as the goto text must end in .089.
    const SYSTEMTIME gotoT = st(2026, 3, 4, 5, 6, 7, 89);
    // The option means something different per type: the event type for the latest event, the sync
    // switch for play and the milliseconds for step.
    struct Case {
        const char* what;
        int type;
        uint32_t mask;
        const void* arg;
        size_t argSize;
        int32_t option;
        bool result;
        const char* name; // null: no request
        const char* xml;
    };
    // Masks pick channels by bit. 0x0C is bits 2 and 3, which are session 12 of product 1 and
    // session 20 of product 2, so the request has two Product elements. 0x80 is bit 7, beyond the
    // six channels, so nothing is sent and the result is false. The date requests with mask 0
    // cover all products instead.
    const Case cases[] = {
        {"latest record", 2, 0, &on, 1, 0, true, "LatestRecordDate",
         "<Product id='0' mode='latest'/><Product id='1' mode='latest'/><Product id='2' mode='latest'/>"},
        {"oldest event", 3, 0, &off, 1, 5, true, "LatestEventDate",
         "<Product id='0' type='5' mode='oldest'/><Product id='1' type='5' mode='oldest'/>"
         "<Product id='2' type='5' mode='oldest'/>"},
        {"record date in February", 4, 0, &feb, 16, 0, true, "RecordDate",
         "<Product id='0'></Product><Product id='1'>"
         "<Session id='10' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "<Session id='11' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "<Session id='12' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "</Product><Product id='2'>"
         "<Session id='20' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "<Session id='21' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "<Session id='22' interval='day' stime='2026-02-01 00:00:00' etime='2026-02-31 23:59:59'></Session>"
         "</Product>"},
        {"goto", 9, 0x1, &gotoT, 16, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='goto' time='2026-03-04 05:06:07.089'/></Product>"},
        {"open video and audio", 8, 0x1, &stream0, 4, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='open' stream='video'/>"
         "<Session id='10' key='10' type='open' stream='audio'/></Product>"},
        {"open audio", 8, 0x2, &stream2, 4, 0, true, "Control",
         "<Product id='1'><Session id='11' key='11' type='open' stream='audio'/></Product>"},
        {"speed", 12, 0x1, &speed, 8, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='speed' speed='1.5' keyframeOnly='on'/></Product>"},
        {"play over two products", 11, 0x0C, &on, 1, 1, true, "Control",
         "<Product id='1'><Session id='12' key='12' type='play' direction='forward' sync='on'/></Product>"
         "<Product id='2'><Session id='20' key='20' type='play' direction='forward' sync='on'/></Product>"},
        {"step", 14, 0x20, &off, 1, 250, true, "Control",
         "<Product id='2'><Session id='22' key='22' type='step' direction='backward' msec='250'/></Product>"},
        {"mute off", 16, 0x1, &off, 1, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='mute' status='off'/></Product>"},
        {"still", 10, 0x1, nullptr, 0, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='still'/></Product>"},
        {"close", 21, 0x1, nullptr, 0, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='close'/></Product>"},
        {"thumbnail play", 20, 0x11, nullptr, 0, 0, true, "Control",
         "<Product id='1'><Session id='10' key='10' type='play' direction='forward' sync='off'/></Product>"
         "<Product id='2'><Session id='21' key='21' type='play' direction='forward' sync='off'/></Product>"},
        {"thumbnail stop", 19, 0x1, nullptr, 0, 0, true, nullptr, nullptr},
        {"mask matching no channel", 10, 0x80, nullptr, 0, 0, false, nullptr, nullptr},
        {"open with an unknown stream", 8, 0x1, &stream7, 4, 0, false, nullptr, nullptr},
        {"type 15", 15, 0x1, nullptr, 0, 0, false, nullptr, nullptr},
        {"type 17", 17, 0x1, nullptr, 0, 0, false, nullptr, nullptr},
        {"type 18", 18, 0x1, nullptr, 0, 0, false, nullptr, nullptr},
        {"type 22", 22, 0x1, nullptr, 0, 0, false, nullptr, nullptr},
        {"type 1", 1, 0x1, nullptr, 0, 0, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the size check below shows that one command makes exactly one
        // request, even for two products or two streams.
        engine.requests.clear();
        EXPECT_EQ(send(c.type, c.mask, c.arg, c.argSize, c.option), c.result) << c.what;
        if (!c.name) {
            EXPECT_TRUE(engine.requests.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(engine.requests.size(), 1u) << c.what;
        EXPECT_EQ(engine.requests[0].session, 0);
        EXPECT_EQ(u8(engine.requests[0].name), c.name) << c.what;
        EXPECT_EQ(u8(engine.requests[0].xml), c.xml) << c.what;
    }

    // the time requests
    VQCommand t{};
    t.type = VQ_EventTime;
    t.startTime = feb;
    t.endTime = end;
    t.option = 3;
    engine.requests.clear();
    EXPECT_TRUE(conn.sendVQCommand(&t));
    EXPECT_NE(u8(engine.requests.at(0).xml)
                  .find("<Session id='10' event='3' interval='sec' stime='2026-02-10 05:06:07' "
                        "etime='2026-02-11 08:09:10'/>"),
              std::string::npos);
    EXPECT_EQ(u8(engine.requests.at(0).name), "EventTime");
}

TEST_F(ConnectorTest, RequestResultsAndRefusals)
{
    loggedIn();
    const uint8_t on = 1;
    engine.requestResult = Tessaro::kFail;
    EXPECT_FALSE(send(2, 0, &on, 1));
    EXPECT_FALSE(send(4, 0));
    EXPECT_FALSE(send(10, 1));
    // Every other command in this group turns false when the engine fails; this one reports true
    // all the same.
    EXPECT_TRUE(send(20, 1)); // thumbnail play ignores the engine's result
    // A result of 1 is not zero but still counts as success, so a test for equality with zero
    // would be wrong here.
    engine.requestResult = 1;
    EXPECT_TRUE(send(4, 0));
    EXPECT_FALSE(conn.sendVQCommand(nullptr));

    // The channel records survive a new connect, so it is the state alone that refuses these
    // commands. Even type 19, which needs no request and succeeds when logged in, returns false.
    conn.connect(u"a", 1, u"u", u"p"); // state 0 again
    engine.requests.clear();
    EXPECT_FALSE(send(4, 0));
    EXPECT_FALSE(send(19, 0));
    EXPECT_TRUE(engine.requests.empty());
}

TEST_F(ConnectorTest, PauseClearsDecodeFlags)
{
    loggedIn();
    // A goto answer sets the decode flag of each channel it names, whether or not its Session
    // element has text.
    conn.parseControlAnswer(u"<Control><Product id='1'><Session id='10' key='10' type='goto'>t</Session>"
                            u"<Session id='11' key='11' type='goto'/></Product></Control>",
                            0);
    EXPECT_TRUE(conn.channelDecodeEnabled(0));
    EXPECT_TRUE(conn.channelDecodeEnabled(1));
    EXPECT_TRUE(conn.enableDecode());

    const uint8_t zero = 0, one = 1;
    // With a zero byte, pause clears the flag of the masked channel and leaves the overall switch
    // on; with a one byte, below, it turns the overall switch off as well.
    EXPECT_TRUE(send(13, 0x1, &zero, 1));
    EXPECT_FALSE(conn.channelDecodeEnabled(0));
    EXPECT_TRUE(conn.channelDecodeEnabled(1));
    EXPECT_TRUE(conn.enableDecode());
    EXPECT_EQ(u8(engine.requests.back().xml), "<Product id='1'><Session id='10' key='10' type='pause'/></Product>");

    EXPECT_TRUE(send(13, 0x2, &one, 1));
    EXPECT_FALSE(conn.channelDecodeEnabled(1));
    EXPECT_FALSE(conn.enableDecode());
}

TEST_F(ConnectorTest, LocalEffectsOfControlRequests)
{
    loggedIn();
    const uint8_t fwd = 1;
    EXPECT_TRUE(send(11, 0x5, &fwd, 1, 1));
    EXPECT_TRUE(conn.enableDecode());
    // The mask of the play command is kept as it came: 0x5 is channels 0 and 2. The option of 1
    // turns sync on.
    EXPECT_EQ(conn.showCellMask(), 0x5u);
    EXPECT_TRUE(conn.playSync());
    // A goto stops decoding at once, so that pictures from the old position are not shown while
    // the new one is awaited.
    EXPECT_TRUE(send(9, 0x1));
    EXPECT_FALSE(conn.enableDecode());
    EXPECT_TRUE(send(20, 0x1));
    EXPECT_TRUE(conn.thumbnailMode());
    // An empty mask is a valid way to leave thumbnail mode and returns true, unlike a still
    // command whose mask matches no channel.
    EXPECT_TRUE(send(20, 0x0)); // an empty mask stops it
    EXPECT_FALSE(conn.thumbnailMode());
}

TEST_F(ConnectorTest, ControlAnswersAreOutsideInput)
{
    loggedIn();
    const uint8_t zero = 0;
    // An accepted goto answer would set this flag again, so it must be off first; a flag still off
    // after each text shows that the text was rejected.
    ASSERT_TRUE(send(13, 0x1, &zero, 1)); // pause clears channel 0's decode flag
    // A missing key, a product id that is no number, a key too large for 32 bits, an unclosed
    // document and an empty text.
    const char16_t* cases[] = {
        u"<Control><Product id='1'><Session id='10' type='goto'/></Product></Control>",
        u"<Control><Product id='q'><Session id='10' key='10' type='goto'/></Product></Control>",
        u"<Control><Product id='1'><Session id='10' key='99999999999' type='goto'/>",
        u"<Control>",
        u"",
    };
    for (const char16_t* xml : cases) {
        conn.parseControlAnswer(xml, 0);
        EXPECT_FALSE(conn.channelDecodeEnabled(0)) << u8(xml);
    }
    conn.parseControlAnswer(nullptr, 0);
}

TEST(XmlDocument, ParseErrorPosition)
{
    oxwyn::XmlDocument doc;
    EXPECT_FALSE(doc.loadXml(u"<a>\n  <b></c></a>"));
    EXPECT_EQ(doc.parseError().line, 2);
    EXPECT_GT(doc.parseError().column, 1);
    EXPECT_FALSE(doc.parseError().reason.empty());
    ASSERT_TRUE(doc.loadXml(u"<a><b id='-5'>t\u00e9</b></a>"));
    // The path starts at the document, so it names the root element first.
    auto nodes = doc.selectNodes("a/b");
    ASSERT_EQ(nodes.size(), 1u);
    int32_t id = 0;
    EXPECT_TRUE(nodes[0].attributeInt("id", id));
    EXPECT_EQ(id, -5);
    EXPECT_EQ(nodes[0].text(), u"t\u00e9");
    EXPECT_TRUE(doc.selectNodes("a/[").empty()); // a bad path selects nothing
}
