// Playback pictures of 16 channels at 30 fps (480 JPEG pictures a second), each beside the floor of the same
// pictures decoded one after another in one thread by the same codec (Brantle, a decoder a channel), CPU of the
// process:
// - frames16x30: through the search connector's frame queues, channel threads, decoder and the hand-over;
// - playback16x30: the same, handed to the search pane, which draws them on its 16 displays through the renderer,
//   painted in a 1024 x 768 window; its floor decodes and shows (converts and scales into its cell of a screen
//   picture, with the cell's texts and outline, screenfloor.h) 16 pictures a tick at 30 ticks a second, as they
//   come to be shown, and ours is set against the decoding alone, back to back, too ("against decode").
// "lost" counts pictures not handed over (not drawn). The goal: within 1.3x (playback 1.5x) of the floor.
#include "connector/ctessaroplayback.h"
#include "display/displayres.h"
#include "display/idisplay.h"
#include "display/search/caxpanesearch.h"
#include "display/skelvralinked.h"
#include "maker/brantlejpeg.h"
#include "nullengine.h"
#include "skelvra/skelvrasim.h"
#include "skelvra/widgetwindow.h"

#include "ratio.h"
#include "screenfloor.h"
#include "searchpanepeer.h"

#include <QApplication>
#include <QTimer>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace
{

const int kChannels = 16;
const int kFps = 30;
const int kWidth = 352, kHeight = 240;

std::vector<uint8_t> encode(int seed)
{
    std::vector<uint8_t> rgb(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &rgb[(size_t(y) * kWidth + x) * 3];
            p[0] = uint8_t(x + seed * 13);
            p[1] = uint8_t(y * 2 + (((x / 8 + y / 8 + seed) & 1) ? 60 : 0));
            p[2] = uint8_t(128 + 100 * std::sin((x + y + seed * 7) / 9.0));
        }
    return encodeJpeg(rgb, kWidth, kHeight, 3, 75);
}

const std::vector<std::vector<uint8_t>>& pictures()
{
    static const std::vector<std::vector<uint8_t>> p = [] {
        std::vector<std::vector<uint8_t>> v;
        for (int i = 0; i < 8; ++i) v.push_back(encode(i));
        return v;
    }();
    return p;
}

CodecEntries brantle()
{
    static void* lib = dlopen(BRANTLE_SO, RTLD_NOW | RTLD_LOCAL);
    CodecEntries e;
    if (!lib) return e;
    e.create = reinterpret_cast<BrantleCreateFn>(dlsym(lib, "BrantleCreate"));
    e.destroy = reinterpret_cast<BrantleDeleteFn>(dlsym(lib, "BrantleDelete"));
    e.decodeVideo = reinterpret_cast<BrantleDecodeVideoFn>(dlsym(lib, "BrantleDecodeVideo"));
    e.decodeAudio = reinterpret_cast<BrantleDecodeAudioFn>(dlsym(lib, "BrantleDecodeAudio"));
    return e;
}

// 2024-03-05 10:00 as a FILETIME
const uint64_t kTenOClock = 133540416000000000ull;

Tessaro::VideoFrameHeader header(int i, size_t length)
{
    Tessaro::VideoFrameHeader h{};
    const uint64_t t = kTenOClock + uint64_t(i) * 333333u;
    h.time = {uint32_t(t), uint32_t(t >> 32)};
    h.compress = Tessaro::kCompressJpeg;
    h.width = kWidth;
    h.height = kHeight;
    h.value1 = i;
    h.keyFrame = 1;
    h.length = int32_t(length);
    return h;
}

std::atomic<int> g_shown{0};
void onVideo(int32_t, int32_t, const char16_t*, const Tessaro::VideoFrameHeader*, const BITMAPINFOHEADER*,
             const void* picture, void*)
{
    if (picture) ++g_shown;
}
void onEvent(int32_t, int32_t, const void*, void*) {}

// The search connector on the null engine, logged in, with a server list of the 16 channels and all shown, handing
// its pictures to `video`.
void startConnector(CTessaroPlayBack& conn, NullEngine& engine, ConnectorVideoProc video, void* context)
{
    conn.setTestEngine(&engine);
    conn.setCodecEntries(brantle());
    ConnectorInitArgs a;
    conn.init(a);
    conn.connect(u"127.0.0.1", 1, u"u", u"p");
    conn.setCallBack(nullptr, onEvent, video, nullptr, nullptr, nullptr, 0, context);
    std::u16string list = u"<ServerList><Product id='0'><Server>";
    for (int c = 0; c < kChannels; ++c) {
        const std::string id = std::to_string(c);
        list += u"<Channel name='c' sessionId='" + std::u16string(id.begin(), id.end()) + u"'/>";
    }
    list += u"</Server></Product></ServerList>";
    conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
    conn.OnResponse(0, u"ServerList", 2, u"Success", list.c_str(), 0);
    conn.setShowCell(0xFFFF);
}

// A second of frames, `first` the first frame's number, delivered as the engine's thread would: 30 ticks, paced,
// each a frame of every channel.
void deliverSecond(CTessaroPlayBack& conn, int first)
{
    const auto& pics = pictures();
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < kFps; ++tick) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / kFps) * tick);
        for (int c = 0; c < kChannels; ++c) {
            const auto& pic = pics[size_t(first + tick + c) % pics.size()];
            const Tessaro::VideoFrameHeader h = header(first + tick, pic.size());
            const int32_t keys[2] = {0, c};
            const int32_t keyAndFlags[2] = {c, 2};
            conn.OnVideo(0, &keys, &keyAndFlags, &h, pic.data());
        }
    }
}

void framesOurs(benchmark::State& state)
{
    NullEngine engine;
    CTessaroPlayBack conn;
    startConnector(conn, engine, onVideo, nullptr);
    long long lost = 0;
    int frame = 0;
    for (auto _ : state) {
        g_shown = 0;
        deliverSecond(conn, frame);
        frame += kFps;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g_shown < kChannels * kFps && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lost += kChannels * kFps - g_shown;
    }
    state.counters["lost"] = double(lost);
    state.SetItemsProcessed(state.iterations() * kChannels * kFps);
}
BENCHMARK(framesOurs)->Name("frames16x30/ours")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The search pane's cells for 16 channels in its 1024 x 768 window.
const int kCellWidth = 207, kCellHeight = 152;

// The pictures decoded one after another, back to back; or paced as the playback shows them and each shown. Each
// channel's pictures have a decoder of their own, as a stream's decoder keeps the stream's state.
void framesFloor(benchmark::State& state, bool shown)
{
    const CodecEntries e = brantle();
    std::vector<void*> decoders;
    for (int c = 0; c < kChannels && e.create; ++c) decoders.push_back(e.create());
    const auto& pics = pictures();
    ScreenFloor screen(kCellWidth, kCellHeight, QStringLiteral("CH "));
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kChannels * kFps; ++i, ++frame) {
            if (shown && i % kChannels == 0)
                std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / kFps) * (i / kChannels));
            const auto& pic = pics[size_t(frame) % pics.size()];
            VideoDecodeParams p{};
            p.compress = Tessaro::kCompressJpeg;
            p.width = kWidth;
            p.height = kHeight;
            p.length = int32_t(pic.size());
            p.data = pic.data();
            p.format = FOURCC_YUY2;
            void* decoder = decoders.empty() ? nullptr : decoders[size_t(i % kChannels)];
            if (e.decodeVideo(decoder, &p) != 0 || !p.picture) continue;
            if (shown) screen.show(i % kChannels, p.picture, kWidth, kHeight);
            benchmark::DoNotOptimize(p.picture);
        }
    }
    for (void* decoder : decoders)
        if (decoder) e.destroy(decoder);
    state.SetItemsProcessed(state.iterations() * kChannels * kFps);
}
BENCHMARK_CAPTURE(framesFloor, decoded, false)
    ->Name("frames16x30/floor")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_CAPTURE(framesFloor, shown, true)
    ->Name("playback16x30/floor")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(framesFloor, decoded, false)
    ->Name("playback16x30/floor_decode")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// ---- the search pane ----

// The pane's connector entry points: the connector is driven here, the pane only asks for its session.
SessionInfo g_session;
int32_t stubInit(HWND, void*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t, uint8_t,
                 int32_t)
{
    return 1;
}
int32_t stubConnect(const char16_t*, int32_t, const char16_t*, const char16_t*)
{
    return 1;
}
void stubSetCallBack(ConnectorResponseProc, ConnectorEventProc, ConnectorVideoProc, ConnectorPictureProc,
                     ConnectorReservedProc, ConnectorNotifyProc, int32_t, void*)
{
}
int32_t stubTerm()
{
    return 1;
}
const SessionInfo* stubSession()
{
    return &g_session;
}
int32_t stubChInfo(int16_t* out, int32_t, int32_t, int32_t key, int32_t)
{
    if (key < 0) return 0;
    *out = static_cast<int16_t>(key);
    return 1;
}
uint8_t stubSend(const VQCommand*)
{
    return 1;
}

// The search pane with the PC folder's ini files and the renderer linked in, in a 1024 x 768 window of the message
// layer, on a day whose spans cover every channel, playing: 16 displays, one a channel.
struct SearchPane {
    QWidget host;
    wnd::WidgetWindow hostWindow{&host};
    CAxPaneSearch pane;
    std::vector<HWND> displays;

    SearchPane()
    {
        DisplayAppFiles files;
        files.setModuleFolder(DVR_PC_DIR_U);
        DisplayLibrary& lib = files.publish();
        lib.resourceFolder = u"res/Oxwyn.Search.Display";
        lib.group = u"Search";
        lib.ptzButtons = false;
        lib.statusOverlay = false;
        bindLinkedSkelvra(pane.renderer());
        CSearchConnectorLibrary& c = pane.connector();
        c.Init = &stubInit;
        c.Connect = &stubConnect;
        c.SetCallBack = &stubSetCallBack;
        c.Term = &stubTerm;
        c.ForceTerm = &stubTerm;
        c.GetSession = &stubSession;
        c.GetChInfo = &stubChInfo;
        c.SendVQCommand = &stubSend;
        host.resize(1024, 768);
        hostWindow.create();
        host.show();
        pane.create(&host);
        pane.window()->resize(1024, 768);
        g_session.channelCount = kChannels;
        g_session.state = 3;
        pane.buildGrid(&g_session);
        PackedTime day;
        packTime(SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, day);
        pane.setCurrentDateTime(day);
        pane.setSearchMode(254);
        commandsState(pane.commands()).choices().division = kChannels;
        pane.setVisibleMask((1u << kChannels) - 1);
        pane.LayoutDisplays(pane.visibleMask());
        {
            std::lock_guard<std::recursive_mutex> lock(pane.timeLock());
            for (int ch = 0; ch < kChannels; ++ch)
                searchPaneState(pane).channelSpans()[ch].push_back(
                    makeSpan(SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, SYSTEMTIME{2024, 3, 0, 5, 23, 59, 59, 0}, ch));
        }
        pane.gotoTime(SYSTEMTIME{2024, 3, 0, 5, 10, 0, 0, 0}, false, true);
        pane.setCommandsEnabled(true);
        pane.setDrawEnabled(true);
        pane.setPlayState(5);
        for (int ch = 0; ch < kChannels; ++ch)
            if (IDisplay* d = pane.displayForChannel(ch)) displays.push_back(d->GetHwnd());
        QCoreApplication::processEvents();
    }
    int drawn() const
    {
        int n = 0;
        for (HWND d : displays) n += SkelvraSim_DrawCount(d);
        return n;
    }
};

void paneVideo(int32_t, int32_t channel, const char16_t* info, const Tessaro::VideoFrameHeader* header,
               const BITMAPINFOHEADER* bitmap, const void* picture, void* context)
{
    if (picture) static_cast<CAxPaneSearch*>(context)->onVideo(channel, info, header, bitmap, picture);
}

void playbackOurs(benchmark::State& state)
{
    SearchPane sp;
    NullEngine engine;
    CTessaroPlayBack conn;
    startConnector(conn, engine, paneVideo, &sp.pane);
    if (sp.displays.size() != size_t(kChannels)) {
        state.SkipWithError("the pane has no 16 displays");
        return;
    }
    long long lost = 0;
    int frame = 0;
    for (auto _ : state) {
        const int before = sp.drawn();
        // the engine's thread delivers a second of frames; the window thread paints meanwhile
        std::thread feeder([&] { deliverSecond(conn, frame); });
        QTimer poll;
        poll.start(20);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        while (sp.drawn() - before < kChannels * kFps && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        feeder.join();
        frame += kFps;
        lost += kChannels * kFps - (sp.drawn() - before);
    }
    state.counters["lost"] = double(lost);
    state.SetItemsProcessed(state.iterations() * kChannels * kFps);
}
BENCHMARK(playbackOurs)
    ->Name("playback16x30/ours")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
