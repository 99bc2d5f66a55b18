// Both connectors against the simulated recorder's network service (net=on) with the real engines, codec and
// scaler loaded from the module folder: live pictures of four cameras decoded, live sound played, a seeded minute
// played back through the frame queues.
#include "binders/ccodeclibrary.h"
#include "binders/cloglibrary.h"
#include "connector/cscalelibrary.h"
#include "connector/ctessarolive.h"
#include "connector/ctessaroplayback.h"
#include "libdal/dalsim.h"
#include "pcsandbox.h"
#include "simrecorder.h"
#include "win/waveout.h"
#include "win/wtext.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace
{

// The connectors need a parent handle, but these tests read their results from the pane and the
// connectors, so its messages are dropped.
struct Parent : MessageTarget {
    LRESULT windowProc(UINT, WPARAM, LPARAM) override { return 0; }
};

// What the pane got, from the engines' and channel threads.
struct Pane {
    std::mutex lock;                 // guards everything below
    std::map<int32_t, int> pictures; // channel -> decoded pictures
    std::vector<uint64_t> times;     // FILETIME of each
    BITMAPINFOHEADER last{};
    bool pictureSane = true;
    std::vector<std::string> notes;
};

void onResponse(int32_t, const char16_t*, const char16_t*, const char16_t*, int32_t, void*) {}
void onEvent(int32_t, int32_t, const void*, void*) {}
// Runs on the connectors' threads while the test polls the same Pane, hence the lock around
// everything it does.
void onVideo(int32_t, int32_t channel, const char16_t*, const Tessaro::VideoFrameHeader* h, const BITMAPINFOHEADER* b,
             const void* picture, void* ctx)
{
    auto* p = static_cast<Pane*>(ctx);
    std::lock_guard<std::mutex> l(p->lock);
    ++p->pictures[channel];
    // The high half is widened before the shift; a 32-bit value shifted by 32 would not give a
    // valid result.
    p->times.push_back(uint64_t(h->time.high) << 32 | h->time.low);
    p->last = *b;
    // a YUY2 picture: luma of the moving band and the digits varies
    const auto* px = static_cast<const uint8_t*>(picture);
    bool varies = false;
    // YUY2 uses two bytes per pixel with luma at the even offsets, so the loop goes in steps of
    // two and stops at the first luma that differs from pixel 0.
    for (LONG i = 2; i < b->biWidth * b->biHeight * 2 && !varies; i += 2) varies = px[i] != px[0];
    // The flag is only ever cleared, so a single flat picture at any time fails the test.
    if (!varies) p->pictureSane = false;
}
void onNotify(int32_t, const char16_t*, const char16_t* b, const char16_t*, void* ctx)
{
    auto* p = static_cast<Pane*>(ctx);
    std::lock_guard<std::mutex> l(p->lock);
    // Keeps the second text only; that is where the search test finds "VideoEndOfRecord".
    p->notes.push_back(win::toUtf8(b));
}

class EndToEnd : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        ASSERT_TRUE(recorder.start(m_root.path()));
        port = recorder.port;
        // The libraries must be in the module folder before the codec and scaler objects are made
        // and before a connector's init looks for its engine.
        for (const char* f : {"Velnor.Live.so", "Velnor.Playback.so", "Brantle.so", "Kescale.so"})
            ASSERT_TRUE(installFromPc(QString::fromLatin1(f))) << f;
        codec = std::make_unique<CCodecLibrary>(log, u"EndToEnd");
        scale = std::make_unique<CScaleLibrary>();
        ASSERT_TRUE(codec->isBound());
        parent = CreateMessageWindow(&parentTarget);
    }
    void TearDown() override
    {
        // The connectors go first: their threads still call the codec and scaler and write to the
        // pane. Codec, scaler and recorder are released only when nobody uses them any more.
        live.reset();
        search.reset();
        DestroyWindow(parent);
        scale.reset();
        codec.reset();
        recorder.stop();
        PcSandbox::TearDown();
    }

    // the live connector, logged in and with the recorder's 16 cameras
    void connectLive()
    {
        live = std::make_unique<CTessaroLive>();
        live->setCodecEntries(codecEntries(*codec, *scale));
        LiveConnectorInitArgs a;
        a.parent = parent;
        a.engineMode = 0;
        ASSERT_EQ(live->init(a), 1);
        live->setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, &pane);
        ASSERT_EQ(live->connect(u"127.0.0.1", port, u"admin", u"s3cret"), 1);
        // The camera list arrives on another thread some time after connect returns, so the
        // session is polled until it is there with all 16 channels.
        ASSERT_TRUE(until([&] { return live->getSession() && live->getSession()->channelCount == 16; }));
    }
    // a live request (22 video, 23 audio) switching the channels of `mask` on
    static VQCommand liveOn(int32_t type, uint32_t mask)
    {
        VQCommand c{};
        c.type = type;
        c.channelMask = mask;
        // The start time doubles as the argument area of a command: for a switch, its first byte
        // is the on flag.
        reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
        return c;
    }

    SimRecorder recorder;
    int port = 0;
    CLogLibrary log;
    std::unique_ptr<CCodecLibrary> codec;
    std::unique_ptr<CScaleLibrary> scale;
    Parent parentTarget;
    HWND parent = nullptr;
    Pane pane;
    std::unique_ptr<CTessaroLive> live;
    std::unique_ptr<CTessaroPlayBack> search;
};

} // namespace

TEST_F(EndToEnd, LiveConnectorDecodesPicturesOfFourCameras)
{
    // An ASSERT inside connectLive() leaves only that function; this wrapper makes its failure end
    // the test too.
    ASSERT_NO_FATAL_FAILURE(connectLive());
    const VQCommand c = liveOn(VQ_LiveVideo, 0xF);
    ASSERT_EQ(live->sendVQCommand(&c), 1);
    // The lock is taken anew for each poll and released in between, so the picture callback can
    // get in. Mask 0xF is channels 0 to 3, and each must deliver three pictures.
    ASSERT_TRUE(until([&] {
        std::lock_guard<std::mutex> l(pane.lock);
        if (pane.pictures.size() < 4) return false;
        for (auto& [ch, n] : pane.pictures)
            if (n < 3) return false;
        return true;
    }));
    // Held until the body ends while pictures keep coming. It is released before TearDown, which
    // must not wait for a callback stuck on this lock.
    std::lock_guard<std::mutex> l(pane.lock);
    EXPECT_EQ(pane.pictures.size(), 4u);
    EXPECT_EQ(pane.last.biWidth, 352);
    EXPECT_EQ(pane.last.biHeight, 240);
    EXPECT_EQ(pane.last.biCompression, FOURCC_YUY2);
    EXPECT_EQ(pane.last.biSizeImage, 352u * 240u * 2u);
    EXPECT_TRUE(pane.pictureSane);
}

TEST_F(EndToEnd, LiveConnectorPlaysTheSoundOfTheChosenCamera)
{
    // what the player hands to the sound device, from the engine's thread
    struct Heard {
        std::mutex lock; // guards everything below
        WAVEFORMATEX format{};
        size_t bytes = 0;
        int peak = 0;
    };
    // Shared between test, factory and sink, because the connector and its sink live on until
    // TearDown, after the locals of this body are gone.
    auto heard = std::make_shared<Heard>();
    struct Ear : win::AudioSink {
        std::shared_ptr<Heard> heard;
        bool open(const WAVEFORMATEX& f) override
        {
            std::lock_guard<std::mutex> l(heard->lock);
            heard->format = f;
            return true;
        }
        void play(WAVEHDR* h) override
        {
            {
                std::lock_guard<std::mutex> l(heard->lock);
                const auto* pcm = reinterpret_cast<const int16_t*>(h->lpData);
                // The buffer length is in bytes, so half of it is the number of 16-bit samples.
                for (DWORD i = 0; i < h->dwBufferLength / 2; ++i) heard->peak = std::max(heard->peak, std::abs(pcm[i]));
                heard->bytes += h->dwBufferLength;
            }
            // Marked done only after the samples were read, as the player may then reuse the
            // buffer.
            markDone(h);
        }
        void reset() override {}
    };
    win::setAudioSinkFactory([heard] {
        auto ear = std::make_unique<Ear>();
        ear->heard = heard;
        return ear;
    });
    // Removes the factory on every way out, including an ASSERT that returns early, so later tests
    // do not get this sink.
    struct Unset {
        ~Unset() { win::setAudioSinkFactory({}); }
    } unset;

    ASSERT_NO_FATAL_FAILURE(connectLive());
    const VQCommand c = liveOn(VQ_LiveAudio, 0x1);
    ASSERT_EQ(live->sendVQCommand(&c), 1);
    // half a second of sound at 8 kHz, as 16-bit samples
    ASSERT_TRUE(until([&] {
        std::lock_guard<std::mutex> l(heard->lock);
        return heard->bytes >= 8000;
    }));
    EXPECT_EQ(live->currentAudio(), std::make_pair(0, 0));
    std::lock_guard<std::mutex> l(heard->lock);
    EXPECT_EQ(heard->format.nSamplesPerSec, 8000u);
    EXPECT_EQ(heard->format.nChannels, 1);
    EXPECT_EQ(heard->format.wBitsPerSample, 16);
    EXPECT_GT(heard->peak, 4000); // the beep, not silence
    std::lock_guard<std::mutex> p(pane.lock);
    // Only sound was requested, so no picture may have been delivered.
    EXPECT_TRUE(pane.pictures.empty());
}

TEST_F(EndToEnd, SearchConnectorPlaysASeededMinuteThroughItsQueues)
{
    const int day = dalsim::storeDayId(2026, 12, 10);
    ASSERT_GT(day, 0);
    // Minutes count from midnight: 10 * 60 + 15 is 615, or 10:15. The mask 1u << 2 stands for
    // channel 2, the one the commands below address.
    ASSERT_TRUE(dalsim::storeAddMinutes(day, 10 * 60 + 15, 1u << 2, false));

    search = std::make_unique<CTessaroPlayBack>();
    search->setCodecEntries(codecEntries(*codec, *scale));
    ConnectorInitArgs a;
    a.parent = parent;
    a.engineMode = 0;
    ASSERT_EQ(search->init(a), 1);
    ASSERT_EQ(search->connect(u"127.0.0.1", port, u"admin", u"s3cret"), 1);
    search->setCallBack(onResponse, onEvent, onVideo, nullptr, nullptr, onNotify, 0, &pane);
    // Sixteen started channel threads show that the server list was received and handled, which
    // commands depend on.
    ASSERT_TRUE(until([&] { return search->channelThreadsStarted() == 16; }));

    VQCommand c{};
    c.type = VQ_Goto;
    c.channelMask = 1u << 2;
    c.startTime = {2026, 12, 0, 10, 10, 15, 0, 0};
    ASSERT_TRUE(search->sendVQCommand(&c));
    // Goto turns decoding off until its answer arrives, so the test waits for both switches before
    // it sends speed and play.
    ASSERT_TRUE(until([&] { return search->channelDecodeEnabled(2) && search->enableDecode(); }));
    // Zeroed again so that no bytes of the goto time remain in the argument area.
    c = VQCommand{};
    c.type = VQ_Speed;
    c.channelMask = 1u << 2;
    const double speed = 16;
    // The speed is a double stored in the bytes of a SYSTEMTIME, so it is copied in, not assigned.
    std::memcpy(&c.startTime, &speed, sizeof speed);
    c.option = 1;
    ASSERT_TRUE(search->sendVQCommand(&c));
    c = VQCommand{};
    c.type = VQ_Play;
    c.channelMask = 1u << 2;
    reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
    c.option = 1; // sync on
    ASSERT_TRUE(search->sendVQCommand(&c));

    ASSERT_TRUE(until(
        [&] {
            std::lock_guard<std::mutex> l(pane.lock);
            // Indexing creates the entry for channel 2 if needed, so a map of size one below means
            // that no other channel delivered pictures.
            return !pane.notes.empty() && pane.pictures[2] >= 5;
        },
        30s));
    std::lock_guard<std::mutex> l(pane.lock);
    EXPECT_EQ(pane.notes[0], "VideoEndOfRecord");
    EXPECT_EQ(pane.pictures.size(), 1u);
    EXPECT_TRUE(pane.pictureSane);
    // The seeded minute from its first to its last millisecond, 10:15:00.000 to 10:15:59.999; a
    // picture outside it would come from the wrong recording time.
    SYSTEMTIME from{2026, 12, 0, 10, 10, 15, 0, 0}, to{2026, 12, 0, 10, 10, 15, 59, 999};
    FILETIME lo{}, hi{};
    SystemTimeToFileTime(&from, &lo);
    SystemTimeToFileTime(&to, &hi);
    for (const uint64_t t : pane.times) {
        EXPECT_GE(t, win::fileTimeValue(lo));
        EXPECT_LE(t, win::fileTimeValue(hi));
    }
}

// A process that ends without unloading the connectors: the engine libraries end their engines from their own exit
// steps, which run first; the connectors let go of theirs before that, so nothing is deleted twice.
class ExitOrder : public PcSandbox
{
};

TEST_F(ExitOrder, ConnectorsAliveAtExitLetGoOfTheirEnginesFirst)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // exit statement, instead of going on from a fork of a process that may have threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    ASSERT_TRUE(installFromPc(QStringLiteral("Velnor.Live.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Velnor.Playback.so")));
    // The connectors are static because std::exit destroys statics but not locals, so they are
    // still alive when the exit steps begin. A failed init leaves through _Exit with code 3, which
    // skips those steps and cannot be mistaken for a crash in them. Only a shutdown that runs to
    // its end gives code 0.
    EXPECT_EXIT(
        {
            static std::unique_ptr<CTessaroLive> live;
            static std::unique_ptr<CTessaroPlayBack> search;
            live = std::make_unique<CTessaroLive>();
            search = std::make_unique<CTessaroPlayBack>();
            LiveConnectorInitArgs a;
            a.engineMode = 0;
            ConnectorInitArgs b;
            b.engineMode = 0;
            if (live->init(a) != 1 || search->init(b) != 1) std::_Exit(3);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
