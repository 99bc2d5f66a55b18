// The live connector over a scriptable live engine and the fake codec.
#include "connector/ctessarolive.h"
#include "fakecodec.h"
#include "pcsandbox.h"
#include "win/wtext.h"

#include <QCoreApplication>

#include <cstring>
#include <vector>

namespace
{

// Stands in for the live engine and records what the connector asks of it. Each call succeeds by
// default; a case sets requestResult to make Request fail after it has been recorded.
struct LiveEngine : Tessaro::Live::IConnectorEngine {
    struct Call {
        std::string name, xml;
        // Tells a null XML argument from an empty one, since xml is an empty string for both.
        bool hasXml;
    };
    Tessaro::Result QueryInterface(const Tessaro::Iid*, void**) override { return Tessaro::kNoInterface; }
    int32_t Version() override { return 1; }
    Tessaro::Result Initialize(const char16_t* xml, Tessaro::Live::IConnectorDelegate*) override
    {
        initXml = win::toUtf8(xml);
        return 0;
    }
    Tessaro::Result Terminate() override
    {
        ++terminated;
        return 0;
    }
    Tessaro::Result Connect(int32_t, const char16_t*, int32_t, const char16_t*, const char16_t*) override
    {
        ++connects;
        return 0;
    }
    Tessaro::Result Disconnect(int32_t) override
    {
        ++disconnects;
        return 0;
    }
    Tessaro::Result Request(int32_t, const char16_t* name, const char16_t* xml) override
    {
        requests.push_back({win::toUtf8(name), xml ? win::toUtf8(xml) : "", xml != nullptr});
        return requestResult;
    }
    std::string initXml;
    int terminated = 0, connects = 0, disconnects = 0;
    Tessaro::Result requestResult = 0;
    std::vector<Call> requests;
};

struct Parent : MessageTarget {
    std::vector<std::pair<UINT, WPARAM>> got;
    LRESULT windowProc(UINT m, WPARAM w, LPARAM) override
    {
        got.push_back({m, w});
        return 0;
    }
};

// Needs no lock: the live connector calls back within the call that delivers a frame, picture or
// event, so the case can read the lists as soon as that call returns.
struct Pane {
    std::vector<int32_t> videoChannels;
    std::vector<std::pair<int32_t, int>> events; // channel, event type
    int pictures = 0;
};
void onResponse(int32_t, const char16_t*, const char16_t*, const char16_t*, int32_t, void*) {}
void onEvent(int32_t, int32_t channel, const void* e, void* ctx)
{
    static_cast<Pane*>(ctx)->events.push_back({channel, static_cast<const Tessaro::LiveEventRecord*>(e)->type});
}
void onVideo(int32_t, int32_t channel, const char16_t*, const Tessaro::VideoFrameHeader*, const BITMAPINFOHEADER* b,
             const void* picture, void* ctx)
{
    // 40 is the size of a BITMAPINFOHEADER. A frame without a picture or with another header size
    // is not recorded, so the channel lists of the cases would come up short.
    if (picture && b->biSize == 40) static_cast<Pane*>(ctx)->videoChannels.push_back(channel);
}
void onPicture(int32_t, int32_t, const char16_t*, uint32_t, uint32_t, const BITMAPINFOHEADER*, const void*, void* ctx)
{
    ++static_cast<Pane*>(ctx)->pictures;
}

// Sessions are numbered 0 to 3 like the channels, so a mask bit and its session id agree in the
// requests below. The list has no setupPort, which makes the connector fall back to its default.
const char16_t* kList = u"<ServerList><Product id='0' name='DVR' url='u' playbackPort='9' version='1.2.3.4'><Server>"
                        u"<Channel name='a' sessionId='0'/><Channel name='b' sessionId='1'/>"
                        u"<Channel name='c' sessionId='2'/><Channel name='d' sessionId='3'/></Server></Product>"
                        u"</ServerList>";

class LiveTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        FakeCodec::get().reset();
        parent = CreateMessageWindow(&parentTarget);
        conn = std::make_unique<CTessaroLive>();
        conn->setTestEngine(&engine);
        conn->setCodecEntries(FakeCodec::entries());
    }
    void TearDown() override
    {
        conn.reset();
        DestroyWindow(parent);
        PcSandbox::TearDown();
    }
    // Feeds in the engine's replies by hand after init and connect. The requests made so far are
    // cleared, but the messages posted to the parent are kept, so posted() can still find those of
    // the login.
    void loggedIn(int mode = 0, const char16_t* list = kList)
    {
        LiveConnectorInitArgs a;
        a.parent = parent;
        a.engineMode = mode;
        a.videoBuffering = 3;
        ASSERT_EQ(conn->init(a), 1);
        ASSERT_EQ(conn->connect(u"127.0.0.1", 9000, u"admin", u"pw"), 1);
        conn->setCallBack(onResponse, onEvent, onVideo, onPicture, nullptr, &pane);
        conn->OnResponse(0, u"Login", 1, u"Success", u"");
        conn->OnResponse(0, u"ServerList", 2, u"Success", list);
        engine.requests.clear();
    }
    int32_t send(int type, uint32_t mask, uint8_t recv = 1)
    {
        VQCommand c{};
        c.type = type;
        c.channelMask = mask;
        // The argument byte goes over the start of startTime, the place from which these commands
        // read their recv value.
        std::memcpy(&c.startTime, &recv, 1);
        return conn->sendVQCommand(&c);
    }
    // the posted message's wParam, after the window's queue ran
    WPARAM posted(UINT message)
    {
        // Looks through the received messages before each pass of the event loop, so one that has
        // already arrived is found at once. The first match wins; after 50 passes without one the
        // result has all bits set.
        for (int i = 0; i < 50; ++i) {
            for (auto& [m, w] : parentTarget.got)
                if (m == message) return w;
            QCoreApplication::processEvents();
        }
        return WPARAM(-1);
    }

    Parent parentTarget;
    HWND parent = nullptr;
    LiveEngine engine;
    Pane pane;
    std::unique_ptr<CTessaroLive> conn;
};

} // namespace

TEST_F(LiveTest, InitTextAndEngineFiles)
{
    loggedIn();
    // Only videoBuffering was given a value, so the other limits must appear as 0 and not be left
    // out.
    EXPECT_EQ(engine.initXml, "<Tessaro><Velnor.Live><InitOption id='Oxwyn.Live.Link' maxSession='0' maxThread='0' "
                              "maxTTL='0' maxMTU='0' maxRecvBuff='0' maxSendBuff='0' videoBuffering='3'/>"
                              "</Velnor.Live></Tessaro>");
    EXPECT_EQ(win::toUtf8(CTessaroLive::engineFile(2)), "Velnor.Live.Q7C.Quomb.dll");
    EXPECT_EQ(win::toUtf8(CTessaroLive::engineFile(0)), "Velnor.Live.dll");
}

TEST_F(LiveTest, ServerListVersionAndSetupPort)
{
    loggedIn();
    EXPECT_EQ(posted(UM_SERVERLIST_INFO), WPARAM(0x04030201));
    EXPECT_EQ(posted(UM_SERVERLIST_READY), WPARAM(8000)); // no setupPort
    const LiveSessionInfo* s = conn->getSession();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->state, 3);
    EXPECT_EQ(s->channelCount, 4);
    EXPECT_EQ(win::toUtf8(s->channels[2].text), " c");
    // Starts at -1 so that the 3 below must have been written by the call, which looks up the
    // channel of product 0 and session 3.
    int16_t ch = -1;
    EXPECT_EQ(conn->getChInfo(&ch, 0, 3), 1);
    EXPECT_EQ(ch, 3);

    // a repeated list replaces the records
    conn->doServerList(u"<ServerList><Product id='0' setupPort='9100'><Server><Channel name='x' sessionId='7'/>"
                       u"</Server></Product></ServerList>",
                       0);
    EXPECT_EQ(conn->getSession()->channels.size(), 1u);
    EXPECT_EQ(conn->getSession()->version, 0u);
    EXPECT_EQ(conn->setupPort(), 9100);
}

TEST_F(LiveTest, LiveRequests)
{
    loggedIn();
    // Mask 0x5 has bits 0 and 2 set, so the one request names sessions 0 and 2 and skips session
    // 1.
    EXPECT_EQ(send(VQ_LiveVideo, 0x5), 1);
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].name, "LiveVideo");
    EXPECT_EQ(engine.requests[0].xml, "<Product id='0'><Session id='0' recv='1'/><Session id='2' recv='1'/></Product>");
    EXPECT_EQ(send(VQ_LiveEvent, 0x2, 0), 1);
    EXPECT_EQ(engine.requests[1].xml,
              "<Product id='0'><Session id='1' recv='0' type='11:1,1,1,1,1,1,1,1,1,1,1'/></Product>");

    // LiveAudio recv 1 makes channel 3 current; recv 0 keeps it
    EXPECT_EQ(send(VQ_LiveAudio, 0x8, 1), 1);
    EXPECT_EQ(conn->currentAudio(), std::make_pair(0, 3));
    EXPECT_EQ(send(VQ_LiveAudio, 0x2, 0), 1);
    EXPECT_EQ(conn->currentAudio(), std::make_pair(0, 3));

    // LiveEventLatest: no XML, but 0 without a selected channel
    engine.requests.clear();
    EXPECT_EQ(send(VQ_LiveEventLatest, 0x1), 1);
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].name, "LiveEventLatest");
    EXPECT_FALSE(engine.requests[0].hasXml);
    // 0x30 has only bits 4 and 5 set, past the four channels of the list. Nothing is selected, so
    // the command fails before the engine is asked, and the request count below stays at 1.
    EXPECT_EQ(send(VQ_LiveEventLatest, 0x30), 0);
    EXPECT_EQ(send(VQ_LiveVideo, 0), 0);
    EXPECT_EQ(engine.requests.size(), 1u);

    // A failure of the engine's Request must come back as 0, even though the command itself was
    // well formed.
    engine.requestResult = Tessaro::kFail;
    EXPECT_EQ(send(VQ_LiveVideo, 0x1), 0);
}

TEST_F(LiveTest, PtzAndReboot)
{
    loggedIn();
    EXPECT_EQ(conn->sendPtzAction(1, 3, 1, 5), 1);
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].name, "LegacyPtzControl");
    EXPECT_EQ(engine.requests[0].xml, "<Product id='0'><Session id='1' code='3' action='1' speed='5'/></Product>");
    // There is no channel 9. That nothing was sent for it shows below, where the reboot is only
    // the second request.
    EXPECT_EQ(conn->sendPtzAction(9, 3, 1, 5), 0);
    conn->reboot();
    ASSERT_EQ(engine.requests.size(), 2u);
    EXPECT_EQ(engine.requests[1].name, "SystemReboot");
    EXPECT_FALSE(engine.requests[1].hasXml);
}

struct TranscoderCase {
    const char* name;
    int engineMode;
    int32_t index, mode;
    uint8_t flag;
    uint16_t resolution;
    const char* xml; // null: nothing sent
};

class Transcoder : public LiveTest, public testing::WithParamInterface<TranscoderCase>
{
};

TEST_P(Transcoder, Request)
{
    const TranscoderCase& c = GetParam();
    loggedIn(c.engineMode);
    TranscoderConfig configs[4] = {};
    // Each channel gets its own bps, 1000 for channel 0 up to 4000 for channel 3. The OneChannel
    // case with index 2 must therefore send 3000, which proves that the entry is taken by channel
    // index.
    for (int i = 0; i < 4; ++i) configs[i] = {uint32_t(1000 * (i + 1)), c.resolution, 3, 15, 30, c.flag, {}};
    // The result is 0 whether or not something was sent, so only the recorded requests tell the
    // cases apart.
    EXPECT_EQ(conn->sendTransCoderConfig(c.index, c.mode, configs), 0);
    if (!c.xml) {
        EXPECT_TRUE(engine.requests.empty());
        return;
    }
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_EQ(engine.requests[0].name, "LiveVideoTranscoderConfig");
    EXPECT_EQ(engine.requests[0].xml, c.xml);
}

// Mode 1 configures the channel at index and mode 0 all of them; another mode sends nothing. The
// index is checked in mode 0 too, as the case with -1 shows. Resolution 2 gives 352x240, 5 gives
// 1920x1080, and the unknown 9 is still sent, with a size of 0x0.
INSTANTIATE_TEST_SUITE_P(
    Live, Transcoder,
    testing::Values(
        TranscoderCase{"OneChannel", 0, 2, 1, 1, 2,
                       "<Product id='0'><Session id='2' width='352' height='240' bps='3000' fps='15' gop='30' "
                       "quality='3'/></Product>"},
        TranscoderCase{"UnknownResolutionIsZero", 0, 0, 1, 1, 9,
                       "<Product id='0'><Session id='0' width='0' height='0' bps='1000' fps='15' gop='30' "
                       "quality='3'/></Product>"},
        TranscoderCase{"AllChannels", 0, 0, 0, 1, 5,
                       "<Product id='0'><Session id='0' width='1920' height='1080' bps='1000' fps='15' gop='30' "
                       "quality='3'/><Session id='1' width='1920' height='1080' bps='2000' fps='15' gop='30' "
                       "quality='3'/><Session id='2' width='1920' height='1080' bps='3000' fps='15' gop='30' "
                       "quality='3'/><Session id='3' width='1920' height='1080' bps='4000' fps='15' gop='30' "
                       "quality='3'/></Product>"},
        TranscoderCase{"EngineModeTwo", 2, 0, 0, 1, 2, nullptr},
        TranscoderCase{"FirstFlagZero", 0, 0, 0, 0, 2, nullptr},
        TranscoderCase{"IndexPastTheChannels", 0, 4, 1, 1, 2, nullptr},
        TranscoderCase{"NegativeIndex", 0, -1, 0, 1, 2, nullptr}, TranscoderCase{"OtherMode", 0, 0, 3, 1, 2, nullptr}),
    [](const testing::TestParamInfo<TranscoderCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, VideoPicturesAndEventsReachThePaneByChannel)
{
    loggedIn();
    Tessaro::VideoFrameHeader h{};
    h.compress = 1;
    h.width = 352;
    h.height = 240;
    h.keyFrame = 1;
    h.length = 4;
    const uint8_t data[4] = {};
    // Product first, then session. Session 2 is the third channel of the list, so the pane must
    // see channel 2.
    const int32_t keys[2] = {0, 2};
    conn->OnVideo(0, &keys, &h, data);
    conn->OnVideo(0, &keys, &h, data);
    EXPECT_EQ(pane.videoChannels, (std::vector<int32_t>{2, 2}));
    // Both frames have the same format and size, so the second one reuses the decoder of the
    // first.
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().creates), 1);
    h.width = 704; // another size: a new decoder
    conn->OnVideo(0, &keys, &h, data);
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().creates), 2);

    // With a stride of 2 and two rows a plane needs 4 bytes, so 8 are enough for the 2x2 picture.
    uint8_t planes[3][8] = {};
    Tessaro::PictureDescriptor p{};
    p.width = 2;
    p.height = 2;
    for (int i = 0; i < 3; ++i) {
        p.plane[i] = planes[i];
        p.stride[i] = 2;
    }
    conn->OnPicture(0, &keys, &p);
    EXPECT_EQ(pane.pictures, 1);

    Tessaro::LiveEventRecord e{};
    e.type = 1;
    e.status = 1;
    const int32_t other[2] = {0, 3};
    conn->OnEvent(0, &other, &e);
    EXPECT_EQ(pane.events, (std::vector<std::pair<int32_t, int>>{{3, 1}}));

    // after Term: no video, no DisConnect
    conn->term();
    conn->OnVideo(0, &keys, &h, data);
    // Two frames at width 352 and one at 704 make three; the one sent after term adds nothing.
    EXPECT_EQ(pane.videoChannels.size(), 3u);
    EXPECT_EQ(conn->disconnect(0), 0);
    EXPECT_EQ(engine.terminated, 1);
    // The first deletion came when the width changed and the decoder was replaced.
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().deletes), 2); // Term released the decoder
}

TEST_F(LiveTest, DisconnectReleasesTheRecordsAndCreationFailureSkips)
{
    loggedIn();
    // Stays set for the rest of the case; the reset() in the next SetUp clears it.
    FakeCodec::get().failCreate = true;
    Tessaro::VideoFrameHeader h{};
    h.keyFrame = 1;
    h.length = 1;
    const uint8_t data[1] = {};
    const int32_t keys[2] = {0, 0};
    // A key frame would normally get a decoder made. Here create returns null, so the frame is
    // passed over without a callback.
    conn->OnVideo(0, &keys, &h, data);
    EXPECT_TRUE(pane.videoChannels.empty());
    EXPECT_EQ(conn->disconnect(0), 1);
    EXPECT_EQ(engine.disconnects, 1);
    // The session record can still be fetched after a disconnect, but it is back in state 0 and
    // has no channels.
    EXPECT_EQ(conn->getSession()->state, 0);
    EXPECT_TRUE(conn->getSession()->channels.empty());
}
