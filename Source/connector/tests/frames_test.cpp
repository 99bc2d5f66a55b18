// Frame queues, channel threads, the sync watch, the thumbnail search and the audio path of the search connector,
// over a scriptable engine and a fake codec.
#include "binders/cloglibrary.h"
#include "connector/ctessaroplayback.h"
#include "fakecodec.h"
#include "pcsandbox.h"
#include "testengine.h"
#include "win/clock.h"
#include "win/waveout.h"
#include "win/wtext.h"

#include <QCoreApplication>
#include <QFile>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace
{

struct Parent : MessageTarget {
    LRESULT windowProc(UINT, WPARAM, LPARAM) override { return 0; }
};

// What the pane was handed, waited for on a condition.
struct Shown {
    std::mutex lock; // guards values
    std::condition_variable changed;
    std::vector<int32_t> values; // value1 of each frame handed over
    std::vector<int32_t> channels;
    // The predicate is checked before the first sleep, so frames handed over before the call count
    // as well. False means that n frames did not come within ten seconds.
    bool waitCount(size_t n)
    {
        std::unique_lock<std::mutex> l(lock);
        return changed.wait_for(l, 10s, [&] { return values.size() >= n; });
    }
    std::vector<int32_t> snapshot()
    {
        std::lock_guard<std::mutex> l(lock);
        return values;
    }
};

void onVideo(int32_t, int32_t channel, const char16_t*, const Tessaro::VideoFrameHeader* h, const BITMAPINFOHEADER*,
             const void*, void* ctx)
{
    // ctx is the address of shown, given last to setCallBack. The lock is needed because frames
    // can arrive on a channel thread while the case reads the lists.
    auto* s = static_cast<Shown*>(ctx);
    std::lock_guard<std::mutex> l(s->lock);
    s->values.push_back(h->value1);
    s->channels.push_back(channel);
    s->changed.notify_all();
}
void onEvent(int32_t, int32_t, const void*, void*) {}
void onResponse(int32_t, const char16_t*, const char16_t*, const char16_t*, int32_t, void*) {}

SYSTEMTIME at(int h, int m, int s, int ms = 0)
{
    return st(2026, 12, 10, h, m, s, ms);
}

// Size and length stay fixed, so two headers differ in format only through compress. The length of
// 4 matches the four data bytes that video() sends.
Tessaro::VideoFrameHeader header(bool key, int32_t value1 = 0, int32_t compress = 1, SYSTEMTIME t = at(10, 0, 0))
{
    Tessaro::VideoFrameHeader h{};
    FILETIME ft{};
    SystemTimeToFileTime(&t, &ft);
    h.time = {ft.dwLowDateTime, ft.dwHighDateTime};
    h.compress = compress;
    h.width = 352;
    h.height = 240;
    h.value1 = value1;
    h.keyFrame = key ? 1 : 0;
    h.length = 4;
    return h;
}

// Each case starts with a connector wired to the test engine and the fake codec but not yet
// initialised; loggedIn() or the case itself calls init.
class FramesTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        FakeCodec::get().reset();
        parent = CreateMessageWindow(&parentTarget);
        conn = std::make_unique<CTessaroPlayBack>();
        conn->setTestEngine(&engine);
        conn->setCodecEntries(FakeCodec::entries());
    }
    void TearDown() override
    {
        // The connector holds the parent window handle, so it is destroyed before the window is.
        conn.reset();
        // Drops a factory that captured the fixture, as the one of AudioTest does, before the
        // fixture itself goes away.
        win::setAudioSinkFactory({});
        DestroyWindow(parent);
        PcSandbox::TearDown();
    }
    // Runs init and connect, then plays the engine's part by feeding in the Login and ServerList
    // replies. Requests made on the way are cleared, so a case finds only its own. A failed ASSERT
    // in here leaves this helper, not the calling case.
    void loggedIn(bool throwAway = true, bool videoSync = true, bool notBuffering = false)
    {
        ConnectorInitArgs a;
        a.parent = parent;
        a.throwAwayBuffer = throwAway;
        a.enableVideoSync = videoSync;
        a.playbackNotBuffering = notBuffering;
        ASSERT_EQ(conn->init(a), 1);
        ASSERT_EQ(conn->connect(u"127.0.0.1", 9000, u"admin", u"pw"), 1);
        conn->setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, nullptr, 0, &shown);
        conn->OnResponse(0, u"Login", 1, u"Success", u"", 0);
        conn->OnResponse(0, u"ServerList", 2, u"Success", kTwoProducts, 0);
        engine.requests.clear();
    }
    // a frame of channel 0 (product 1, session 10) unless told otherwise
    void video(const Tessaro::VideoFrameHeader& h, int32_t session = 10, int32_t product = 1, int32_t key = -1,
               int32_t flags = 2)
    {
        const int32_t keys[2] = {product, session};
        // A negative key stands for the session id. The thumbnail case passes a key of its own,
        // because its cells share one session.
        const int32_t keyAndFlags[2] = {key < 0 ? session : key, flags};
        const uint8_t data[4] = {1, 2, 3, 4};
        conn->OnVideo(0, &keys, &keyAndFlags, &h, data);
    }
    bool send(int type, uint32_t mask, const void* arg = nullptr, size_t argSize = 0, int32_t option = 0)
    {
        const VQCommand c = vqCommand(type, mask, arg, argSize, option);
        return conn->sendVQCommand(&c);
    }

    Parent parentTarget;
    HWND parent = nullptr;
    TestEngine engine;
    Shown shown;
    std::unique_ptr<CTessaroPlayBack> conn;
};

} // namespace

// ---- the skip rule ----

struct SkipCase {
    const char* name;
    bool throwAway;
    int before;                 // non-key frames queued first
    std::vector<bool> then;     // key frame or not
    std::vector<size_t> sizes;  // the queue's size after each
    std::vector<bool> skipping; // the skip state after each
};

class SkipRule : public FramesTest, public testing::WithParamInterface<SkipCase>
{
};

TEST_P(SkipRule, QueueSizes)
{
    const SkipCase& c = GetParam();
    loggedIn(c.throwAway, false); // no sync watch: it would clear syncBusy
    FrameQueue& q = conn->frameQueue(0);
    q.syncBusy = 1; // the channel's thread leaves the queue alone
    // The limits mean more than, not at least: with 901 frames the last one arrives when 900 are
    // queued and must still go in, which the ASSERT below checks.
    for (int i = 0; i < c.before; ++i) video(header(false, i));
    ASSERT_EQ(q.size(), size_t(c.before));
    // sizes and skipping are read with the index of then, so the three lists of a case must be
    // equally long.
    for (size_t i = 0; i < c.then.size(); ++i) {
        video(header(c.then[i], 10000 + int(i)));
        EXPECT_EQ(q.size(), c.sizes[i]) << "frame " << i;
        EXPECT_EQ(q.skippingNow(), bool(c.skipping[i])) << "frame " << i;
    }
}

// In the first case the key frame finds 91 queued, becomes the 92nd and turns skipping on. The
// next two non-key frames are lost. The second key frame makes 93 and ends the skipping although
// the queue is still over 90, so the last non-key frame goes in as the 94th.
INSTANTIATE_TEST_SUITE_P(
    Frames, SkipRule,
    testing::Values(
        // over 90: a key frame is kept and starts skipping; non-key frames go until the next key frame
        SkipCase{"KeyFrameAfter91",
                 true,
                 91,
                 {true, false, false, true, false},
                 {92, 92, 92, 93, 94},
                 {true, true, true, false, false}},
        // over 900: a non-key frame is dropped at once; a key frame is still kept
        SkipCase{"NonKeyAfter901", true, 901, {false, true, false}, {901, 902, 902}, {false, true, true}},
        // throw-away off: the queue grows freely
        SkipCase{"ThrowAwayOff", false, 950, {true, false, false}, {951, 952, 953}, {false, false, false}}),
    [](const testing::TestParamInfo<SkipCase>& i) { return std::string(i.param.name); });

// ---- channel threads ----

TEST_F(FramesTest, AFormatChangeWaitsForTheNextKeyFrame)
{
    loggedIn();
    video(header(true, 1, 1));
    video(header(false, 2, 1));
    video(header(false, 3, 2)); // another format: its decoder goes, a non-key frame cannot make one
    video(header(false, 4, 2));
    video(header(true, 5, 2));
    video(header(false, 6, 2));
    // Frame 6 is the fourth one handed over. Both decoders were made and the first one destroyed
    // before it, so the counts below have settled when the wait ends.
    ASSERT_TRUE(shown.waitCount(4));
    EXPECT_EQ(shown.snapshot(), (std::vector<int32_t>{1, 2, 5, 6}));
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().creates), 2);
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().deletes), 1);
}

TEST_F(FramesTest, PlayWithSyncOffDecodesButHandsNothingOver)
{
    loggedIn();
    const uint8_t forward = 1;
    ASSERT_TRUE(send(11, 0x1, &forward, 1, 0)); // sync off
    EXPECT_FALSE(conn->playSync());
    for (int i = 0; i < 3; ++i) video(header(true, i));
    // No handover will come to wait for, so the decode count is what tells that the frames went
    // through the channel's thread.
    ASSERT_TRUE(FakeCodec::get().waitFor(FakeCodec::get().videoDecodes, 3));
    EXPECT_TRUE(shown.snapshot().empty());
}

TEST_F(FramesTest, FramesNotToBeShownAndFramesOfStoppedChannelsAreNotHandedOver)
{
    loggedIn();
    video(header(true, 1), 10, 1, -1, 0); // flags without 2: decoded, not shown
    video(header(true, 2), 10, 1, -1, 2);
    // Frame 2 was queued behind frame 1, so once it has been shown, frame 1 has already been
    // passed over and its absence needs no extra wait.
    ASSERT_TRUE(shown.waitCount(1));
    EXPECT_EQ(shown.snapshot(), std::vector<int32_t>{2});

    conn->stopChannelThreads(); // waits for them
    EXPECT_FALSE(conn->channelThreadRunning(0));
    video(header(true, 3));
    // No thread is left to take the frame out, so an empty queue means it was refused on arrival.
    EXPECT_EQ(conn->frameQueue(0).size(), 0u);
}

TEST_F(FramesTest, TwentyOneChannelsStartNone)
{
    ConnectorInitArgs a;
    a.parent = parent;
    ASSERT_EQ(conn->init(a), 1);
    // A request for 21 is refused as a whole: neither a channel thread nor the sync watch may be
    // left running. 20 is accepted, and channels count from 0, so 19 is the last.
    EXPECT_FALSE(conn->startChannelThreads(21));
    for (int c = 0; c < kFrameQueues; ++c) EXPECT_FALSE(conn->channelThreadRunning(c));
    EXPECT_FALSE(conn->syncWatchRunning());
    EXPECT_TRUE(conn->startChannelThreads(20));
    EXPECT_TRUE(conn->channelThreadRunning(19));
    EXPECT_TRUE(conn->syncWatchRunning());
}

TEST_F(FramesTest, DecodingAtOnceWithoutBuffering)
{
    loggedIn(true, true, true);
    EXPECT_EQ(conn->channelThreadsStarted(), 0);
    video(header(true, 7));
    // Without channel threads the frame is decoded and handed over inside OnVideo, so the result
    // can be checked at once, without a wait.
    EXPECT_EQ(shown.snapshot(), std::vector<int32_t>{7});
    video(header(true, 8, FakeCodec::kBad)); // a decode failure drops the frame
    EXPECT_EQ(shown.snapshot(), std::vector<int32_t>{7});
    // The second decoder was made for the bad key frame before its decode failed, so the dropped
    // frame still counts here.
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().creates), 2); // the format changed
}

// ---- the sync watch ----

TEST_F(FramesTest, SyncWatchTrimsALagOfThreeSecondsAtItsNextRound)
{
    ManualClock clock;
    win::setClock(&clock);
    ConnectorInitArgs a;
    a.parent = parent;
    ASSERT_EQ(conn->init(a), 1);
    // With no channel threads nothing but the watch takes frames out, so the queue sizes below
    // show its work alone.
    ASSERT_TRUE(conn->startChannelThreads(0)); // the watch only
    ASSERT_TRUE(conn->waitSyncRounds(0, 10s));

    auto fill = [&](int c, std::vector<std::pair<bool, SYSTEMTIME>> frames) {
        for (auto& [key, t] : frames) {
            auto item = std::make_unique<FrameItem>();
            item->header = header(key, 0, 1, t);
            conn->frameQueue(c).push(std::move(item));
        }
    };
    // The last frame is as old as the first but stands behind the key frame. It shows that
    // trimming works from the front and stops at the key frame instead of removing old frames
    // wherever they are.
    fill(0, {{false, at(10, 0, 1)}, {false, at(10, 0, 2)}, {true, at(10, 0, 2, 500)}, {false, at(10, 0, 1)}});
    fill(1, {{false, at(10, 0, 4)}});
    conn->frameQueue(0).setLastShown(at(10, 0, 0));
    conn->frameQueue(1).setLastShown(at(10, 0, 2));

    // two seconds apart: untouched
    clock.advanceMs(30000);
    // Each advance of 30000 ms brings one more round. Waiting for the round number makes sure the
    // watch has looked at the queues before their sizes are checked.
    ASSERT_TRUE(conn->waitSyncRounds(1, 10s));
    EXPECT_EQ(conn->frameQueue(0).size(), 4u);

    // three seconds apart: nothing before the next round, then the stale non-key frames up to the key frame go
    conn->frameQueue(1).setLastShown(at(10, 0, 3));
    EXPECT_EQ(conn->frameQueue(0).size(), 4u);
    clock.advanceMs(30000);
    ASSERT_TRUE(conn->waitSyncRounds(2, 10s));
    // The non-key frames of second 1 and second 2 are gone. The key frame of 2.5 seconds stays
    // with the frame after it, though both are older than the 3 seconds channel 1 has reached.
    // Channel 1 is ahead and loses nothing.
    EXPECT_EQ(conn->frameQueue(0).size(), 2u);
    EXPECT_EQ(conn->frameQueue(1).size(), 1u);
}

// ---- the thumbnail search ----

TEST_F(FramesTest, ThumbnailSearchCellsPastTheQueuesAreDropped)
{
    loggedIn();
    // The second argument picks channel 1, whose session is 11. The cells share that session and
    // are told apart by their keys, which count from 1 while the vector counts from 0.
    EXPECT_EQ(conn->setPanorama(1, 1, 0, 0, 0), 1);
    EXPECT_TRUE(conn->thumbnailSearchActive());
    EXPECT_FALSE(conn->enableDecode());
    const auto cells = conn->thumbnailCells();
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[23].key, 24);
    EXPECT_EQ(cells[23].sessionId, 11);
    // Normal playback is paused first, and only then are the cells opened.
    ASSERT_EQ(engine.requests.size(), 2u);
    EXPECT_NE(win::toUtf8(engine.requests[0].xml).find("type='pause'"), std::string::npos);
    EXPECT_NE(win::toUtf8(engine.requests[1].xml).find("<Session id='11' key='24' type='open' stream='video'/>"),
              std::string::npos);

    // Starting the search left decoding off, so the case turns it on itself before it sends
    // frames.
    conn->setEnableDecode(true);
    conn->stopChannelThreads(); // nothing takes the frames out
    for (int key = 1; key <= 24; ++key) video(header(true, key), 11, 1, key);
    // One frame was sent for each of the 24 keys. Exactly one in each queue means that the keys
    // past the last queue were not wrapped round onto an earlier one, which would then hold two.
    for (int q = 0; q < kFrameQueues; ++q) EXPECT_EQ(conn->frameQueue(q).size(), 1u) << q;

    // ending it: queues unbound, the cells closed
    engine.requests.clear();
    EXPECT_EQ(conn->setPanorama(0, 0, 0, 0, 0), 1);
    EXPECT_FALSE(conn->thumbnailSearchActive());
    for (int q = 0; q < kFrameQueues; ++q) EXPECT_EQ(conn->frameQueue(q).size(), 0u);
    ASSERT_EQ(engine.requests.size(), 1u);
    EXPECT_NE(win::toUtf8(engine.requests[0].xml).find("type='close'"), std::string::npos);
}

// A goto during the search gives each cell its own time: the hours of the day, then ten-minute steps from the chosen
// hour, then minutes from the chosen ten.
TEST_F(FramesTest, ThumbnailSearchGotoGivesEachCellItsTime)
{
    loggedIn();
    // The rows build on each other, so their order matters. Mode 1 takes base 5 as the hour; mode
    // 2 takes base 3 as the ten minutes within the hour kept from the row before, which gives
    // 05:30 for its first cell.
    const struct {
        int32_t mode, base;
        const char* cells[3];
    } steps[] = {
        {0, 0, {"00:00:00.000", "01:00:00.000", "02:00:00.000"}},
        {1, 5, {"05:00:00.000", "05:10:00.000", "05:20:00.000"}},
        {2, 3, {"05:30:00.000", "05:31:00.000", "05:32:00.000"}},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(conn->setPanorama(1, 1, step.mode, step.base, 0), 1);
        engine.requests.clear();
        VQCommand go{};
        go.type = VQ_Goto;
        // During the search the mask selects cells, not channels: 0x7 means the cells with keys 1
        // to 3.
        go.channelMask = 0x7;
        // SYSTEMTIME has the day of the week in third place, so this is 2026-03-04 17:45:12.345.
        // Only the date reaches the request; the cell's own time replaces the rest.
        go.startTime = {2026, 3, 0, 4, 17, 45, 12, 345};
        ASSERT_TRUE(conn->sendVQCommand(&go));
        ASSERT_EQ(engine.requests.size(), 1u);
        std::string expected = "<Product id='1'>";
        for (int cell = 0; cell < 3; ++cell)
            expected += "<Session id='11' key='" + std::to_string(cell + 1) + "' type='goto' time='2026-03-04 " +
                        step.cells[cell] + "'/>";
        EXPECT_EQ(win::toUtf8(engine.requests[0].xml), expected + "</Product>") << "mode " << step.mode;
    }
}

TEST_F(FramesTest, ThumbnailSearchNeedsTheLogin)
{
    ConnectorInitArgs a;
    a.parent = parent;
    // Only init has run, with no connect and no server list, so the search must refuse to start.
    ASSERT_EQ(conn->init(a), 1);
    EXPECT_EQ(conn->setPanorama(1, 0, 0, 0, 0), 0);
}

// ---- audio ----

class AudioTest : public FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        win::setClock(&clock);
        win::setAudioSinkFactory([this] {
            // The player owns the sink; the raw pointer is kept to look into its queue. One entry
            // is added per sink made, so the size of sinks tells how often the device was opened.
            auto sink = std::make_unique<win::ClockAudioSink>();
            sinks.push_back(sink.get());
            return sink;
        });
    }
    void audio(int32_t session, int32_t rate = 8000, int32_t length = 800, int32_t product = 1)
    {
        const int32_t keys[2] = {product, session};
        const int32_t keyAndFlags[2] = {session, 2};
        Tessaro::AudioFrameHeader h{};
        h.format = 7;
        h.rate = rate;
        h.channels = 1;
        h.bits = 8;
        h.length = length;
        // 40000 bytes is the longest packet a case may pass, and twice that just fills the fake
        // codec's PCM buffer.
        static uint8_t data[40000];
        conn->OnAudio(0, &keys, &keyAndFlags, &h, data);
    }
    // A byte of 0 in command 16 lifts the mute of the masked channel and makes it the current one,
    // whose packets are played.
    void muteOff(uint32_t mask)
    {
        const uint8_t off = 0;
        ASSERT_TRUE(send(16, mask, &off, 1));
    }

    ManualClock clock;
    std::vector<win::ClockAudioSink*> sinks; // owned by the player's device
};

TEST_F(AudioTest, TheThirtyFirstPacketWhileThirtyPlayIsDropped)
{
    loggedIn();
    muteOff(0x1);
    for (int i = 0; i < 30; ++i) audio(10);
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0]->queued(), 30);
    // The position names the next buffer to fill and wraps at 30: it is back at 0 after thirty
    // packets, stays there when the next one is dropped, and moves to 1 once a freed buffer has
    // been filled again.
    EXPECT_EQ(conn->player().position(), 0);
    audio(10);
    EXPECT_EQ(sinks[0]->queued(), 30);
    EXPECT_EQ(conn->player().position(), 0);

    clock.advanceMs(100); // 1600 bytes at 16000 bytes a second: the first buffer has played
    sinks[0]->update();
    EXPECT_EQ(sinks[0]->queued(), 29);
    audio(10, 8000, 30000); // 60000 bytes of PCM: cut to one buffer, never past it
    EXPECT_EQ(sinks[0]->queued(), 30);
    EXPECT_EQ(conn->player().position(), 1);
}

TEST_F(AudioTest, MuteOffOnAnotherChannelReopensWithItsFormat)
{
    loggedIn();
    muteOff(0x1);
    audio(10, 8000);
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0]->format().nSamplesPerSec, 8000u);
    // Mask 0x2 selects the channel of session 11. The switch alone opens nothing: the second sink
    // appears with that session's first packet, which brings the new rate.
    muteOff(0x2);
    audio(10, 8000); // channel 1 is not current any more: not played
    EXPECT_EQ(sinks.size(), 1u);
    audio(11, 16000);
    ASSERT_EQ(sinks.size(), 2u);
    EXPECT_EQ(sinks[1]->format().nSamplesPerSec, 16000u);
    EXPECT_EQ(sinks[1]->queued(), 1);
}

TEST_F(AudioTest, WithoutACurrentChannelNothingPlaysAndEveryPacketSaysSo)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
    CLogLibrary log;
    // The fixture's connector was built without a log, so it is replaced, and the engine and codec
    // have to be set again on the new one.
    conn = std::make_unique<CTessaroPlayBack>(&log);
    conn->setTestEngine(&engine);
    conn->setCodecEntries(FakeCodec::entries());
    loggedIn();
    audio(10);
    audio(11);
    audio(11);
    EXPECT_TRUE(sinks.empty());
    EXPECT_EQ(FakeCodec::get().count(FakeCodec::get().audioDecodes), 0);
    // The connector was given a pointer to log, a local of this case, so it must go before log
    // does; leaving it to TearDown would be too late.
    conn.reset();
    QFile file(homePath() + QStringLiteral("/.local/share/Pendrel/Pendrel.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("currentAudioSessionId = -1, sessionId = 10 Audio On")), 1);
    // Two packets of session 11 give two lines, so the message is written per packet and not once
    // per session.
    EXPECT_EQ(text.count(QStringLiteral("currentAudioSessionId = -1, sessionId = 11 Audio On")), 2);
}
