// The live path of 16 cameras at 30 fps from the simulated recorder's network service, each beside its floor:
// - live16x30: one second of pictures (480 JPEG pictures, in 30 ticks of one picture a camera, unpaced) through the
//   Velnor.Live engine to its delegate, against the same bytes over a bare loopback TCP socket pair (the wire and
//   the engine only);
// - live16x30_paced: the recorder's paced stream through the whole PC side as the web-page control shows it (the
//   live display library, its connector, the engine, the codec and the renderer, 16 cells painted), against the
//   same pictures written 16 a tick at 30 ticks a second over a loopback socket, decoded to YUY2 by the same codec
//   (a decoder a camera) and shown (converted and scaled into their cells of a screen picture, with the cells'
//   texts and outlines, screenfloor.h); CPU of the process for one second of pictures;
// - live_burst16: one picture of every camera at once, to the last cell painted, against the same 16 pictures sent
//   over a socket by a thread of their own (as the recorder's network thread sends them), decoded and shown one
//   after another.
// Both are also set against the floor without the display end ("against decode").
// The ratio lines compare each pair (the goal: ours within 1.3x of the floor).
#include "velnor/velnor.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "maker/brantle.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"

#include "ratio.h"
#include "screenfloor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace Tessaro;

const int kCameras = 16;
const int kFps = 30;
const int kFrames = kCameras * kFps;

// Counts pictures; keeps a copy of the first second's pictures for the floor.
class Counter : public Live::IConnectorDelegate
{
public:
    Result QueryInterface(const Iid*, void**) override { return kNoInterface; }
    Result OnStatus(int32_t, int32_t s) override
    {
        std::lock_guard<std::mutex> lock(m);
        statuses.push_back(s);
        cv.notify_all();
        return kOk;
    }
    Result OnResponse(int32_t, const char16_t*, int32_t, const char16_t*, const char16_t*) override
    {
        std::lock_guard<std::mutex> lock(m);
        ++answers;
        cv.notify_all();
        return kOk;
    }
    Result OnEvent(int32_t, const int32_t (*)[2], const LiveEventRecord*) override { return kOk; }
    Result OnPicture(int32_t, const int32_t (*)[2], const PictureDescriptor*) override { return kOk; }
    Result OnVideo(int32_t, const int32_t (*)[2], const VideoFrameHeader* h, const void* data) override
    {
        if (keep) {
            const auto* p = static_cast<const uint8_t*>(data);
            kept.emplace_back(p, p + h->length);
        }
        if (++frames == target) {
            std::lock_guard<std::mutex> lock(m);
            cv.notify_all();
        }
        return 1;
    }
    Result OnAudio(int32_t, const int32_t (*)[2], const AudioFrameHeader*, const void*) override { return kOk; }

    void waitFrames(int n)
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return frames.load() >= n; });
    }

    std::mutex m; // guards statuses, answers
    std::condition_variable cv;
    std::vector<int> statuses;
    int answers = 0;
    std::atomic<int> frames{0};
    std::atomic<int> target{kFrames};
    bool keep = false;
    std::vector<std::vector<uint8_t>> kept;
};

void setStreams(bool on)
{
    EncnCamCfg cams[DAL_MAX_CAMERAS] = {};
    for (auto& c : cams) c = {int16_t(on ? 1 : 0), 1, 2, 0}; // 352 x 240 at 30 fps
    DalEncnSetCfg(cams);
}

// The simulated recorder in this process, its network service on a free loopback port, and an engine connection
// that asked for every camera's video; the streams are off, so only the bursts asked for are sent.
struct Recorder {
    Counter delegate;
    Live::IConnectorEngine* engine = nullptr;
    std::vector<std::vector<uint8_t>> pictures; // one second of pictures as the engine delivered them
    std::string root;

    Recorder()
    {
        char tmpl[] = "/tmp/bench_wire_XXXXXX";
        root = mkdtemp(tmpl);
        setenv("DVR_ROOT", root.c_str(), 1);
        mkdir((root + "/dvr").c_str(), 0700);
        mkdir((root + "/tmp").c_str(), 0700);
        std::ofstream(root + "/dvr/dalsim.ini") << "cameras=16\nnet=on\nnet_port=0\n";
        DalInit();
        DalSetUserInfo(0, "admin", "pw", 31, 0xFFFF, 0xFFFF);
        setStreams(false);
        DalStart();
        void* lib = dlopen(VELNOR_LIVE_SO, RTLD_NOW);
        auto query = reinterpret_cast<QueryInterfaceFn>(dlsym(lib, "Tessaro_QueryInterface"));
        void* out = nullptr;
        query(&Live::kIidEngine, &out);
        engine = static_cast<Live::IConnectorEngine*>(out);
        engine->Initialize(nullptr, &delegate);
        engine->Connect(0, u"127.0.0.1", dalsim::netPort(), u"admin", u"pw");
        {
            std::unique_lock<std::mutex> lock(delegate.m);
            delegate.cv.wait(lock, [&] { return delegate.statuses.size() >= 2; });
        }
        std::u16string xml = u"<Product id='0'>";
        for (int c = 0; c < kCameras; ++c) {
            const std::string s = "<Session id='" + std::to_string(c) + "' recv='1'/>";
            xml += std::u16string(s.begin(), s.end());
        }
        xml += u"</Product>";
        engine->Request(0, u"LiveVideo", xml.c_str());
        {
            std::unique_lock<std::mutex> lock(delegate.m);
            delegate.cv.wait(lock, [&] { return delegate.answers >= 2; });
        }
        delegate.keep = true;
        second();
        delegate.keep = false;
        pictures = std::move(delegate.kept);
    }

    ~Recorder()
    {
        closeEngine();
        DalStop();
    }

    // One second of pictures, delivered tick by tick (the engine hands over only the newest picture of a camera
    // when more of it have come).
    void second()
    {
        delegate.frames = 0;
        for (int tick = 1; tick <= kFps; ++tick) {
            delegate.target = tick * kCameras;
            dalsim::netBurstLive(1);
            delegate.waitFrames(tick * kCameras);
        }
    }

    // Ends the engine's connection, so that the pane's is the only one the recorder sends to.
    void closeEngine()
    {
        if (!engine) return;
        engine->Terminate();
        delete engine;
        engine = nullptr;
    }
};

Recorder& recorder()
{
    static Recorder r;
    return r;
}

// A loopback TCP pair.
struct SocketPair {
    int tx = -1, rx = -1;
    SocketPair()
    {
        const int ls = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(ls, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(ls, reinterpret_cast<sockaddr*>(&a), &len);
        listen(ls, 1);
        tx = socket(AF_INET, SOCK_STREAM, 0);
        connect(tx, reinterpret_cast<sockaddr*>(&a), sizeof a);
        rx = accept(ls, nullptr, nullptr);
        close(ls);
        const int one = 1;
        setsockopt(tx, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~SocketPair()
    {
        close(tx);
        close(rx);
    }
    void shut()
    {
        shutdown(tx, SHUT_RDWR);
        shutdown(rx, SHUT_RDWR);
    }
};

// Writes the buffers whole: the least work for these bytes, gather writes of up to 64 buffers.
bool writeAll(int fd, std::vector<iovec> all)
{
    for (size_t i = 0; i < all.size();) {
        const size_t n = std::min<size_t>(64, all.size() - i);
        iovec* iov = all.data() + i;
        size_t first = 0;
        while (first < n) {
            const ssize_t w = writev(fd, iov + first, int(n - first));
            if (w <= 0) return false;
            size_t left = size_t(w);
            while (first < n && left >= iov[first].iov_len) left -= iov[first++].iov_len;
            if (first < n) {
                iov[first].iov_base = static_cast<uint8_t*>(iov[first].iov_base) + left;
                iov[first].iov_len -= left;
            }
        }
        i += n;
    }
    return true;
}

// A writer and a reader thread on a loopback pair, woken once per tick of pictures.
struct Floor {
    SocketPair pair;
    std::thread writer, reader;
    std::mutex m; // guards round, done
    std::condition_variable cv;
    int round = 0, done = 0;
    const std::vector<std::vector<uint8_t>>& pictures;
    size_t tickBytes[kFps] = {};

    explicit Floor(const std::vector<std::vector<uint8_t>>& p) : pictures(p)
    {
        for (size_t i = 0; i < pictures.size(); ++i) tickBytes[i / kCameras % kFps] += pictures[i].size();
        writer = std::thread([this] {
            for (int seen = 0;;) {
                {
                    std::unique_lock<std::mutex> lock(m);
                    cv.wait(lock, [&] { return round != seen; });
                    if (round < 0) return;
                    seen = round;
                }
                // a gather write of the tick's pictures
                const size_t from = size_t((seen - 1) % kFps) * kCameras;
                const size_t to = std::min(pictures.size(), from + kCameras);
                std::vector<iovec> iov;
                for (size_t k = from; k < to; ++k)
                    iov.push_back({const_cast<uint8_t*>(pictures[k].data()), pictures[k].size()});
                if (!writeAll(pair.tx, std::move(iov))) return;
            }
        });
        reader = std::thread([this] {
            std::vector<uint8_t> buf(256 * 1024);
            size_t got = 0;
            for (int tick = 0;;) {
                const ssize_t n = read(pair.rx, buf.data(), buf.size());
                if (n <= 0) return;
                got += size_t(n);
                if (got >= tickBytes[tick]) {
                    got -= tickBytes[tick];
                    tick = (tick + 1) % kFps;
                    std::lock_guard<std::mutex> lock(m);
                    ++done;
                    cv.notify_all();
                }
            }
        });
    }
    ~Floor()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            round = -1;
            cv.notify_all();
        }
        writer.join();
        pair.shut();
        reader.join();
    }
    void second()
    {
        for (int tick = 0; tick < kFps; ++tick) {
            std::unique_lock<std::mutex> lock(m);
            const int want = done + 1;
            ++round;
            cv.notify_all();
            cv.wait(lock, [&] { return done >= want; });
        }
    }
};

void liveOurs(benchmark::State& state)
{
    Recorder& r = recorder();
    if (!r.engine) {
        state.SkipWithError("the engine's connection was closed");
        return;
    }
    for (auto _ : state) r.second();
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(liveOurs)->Name("live16x30/ours")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void liveFloor(benchmark::State& state)
{
    Floor f(recorder().pictures);
    for (auto _ : state) f.second();
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(liveFloor)->Name("live16x30/floor")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// ---- the whole PC side ----

using CreateProc = QWidget* (*)(QWidget*, int);
using ConnectProc = BOOL (*)(const char16_t*, int, const char16_t*, const char16_t*);
using DisconnectProc = void (*)();
using CountProc = int (*)(HWND);

// Runs the GUI thread's events until done holds: the renderer posts a repaint for every picture, the timer looks
// again now and then.
void runUntil(const std::function<bool()>& done)
{
    QTimer poll;
    poll.start(20);
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The live pane as the web-page control shows it: the real display library, connector, engine, codec and renderer
// from a module folder of their own (no logging library), in a 1024 x 768 window of the message layer, logged in to
// the recorder above and showing its 16 cameras in 16 cells.
struct LivePane {
    QTemporaryDir folder;
    QWidget host;
    wnd::WidgetWindow hostWindow{&host};
    HMODULE library = nullptr, renderer = nullptr;
    DisconnectProc disconnect = nullptr;
    CountProc drawCount = nullptr, paintedDraw = nullptr;
    std::vector<HWND> cells;
    bool ok = false;

    LivePane()
    {
        recorder().closeEngine();
        const QString pc = QStringLiteral(DVR_PC_DIR);
        const QString module = folder.path() + QStringLiteral("/module");
        QDir().mkpath(module);
        for (const char* sub : {"home", "home/.local/share", "home/.config", "runtime"})
            QDir().mkpath(folder.path() + QLatin1Char('/') + QLatin1String(sub));
        qputenv("HOME", QFile::encodeName(folder.path() + QStringLiteral("/home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/home/.local/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + QStringLiteral("/home/.config")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path() + QStringLiteral("/runtime")));
        for (const char* f :
             {"Oxwyn.Live.Display.so", "Oxwyn.Live.Link.so", "Velnor.Live.so", "Velnor.Live.Q7C.Quomb.so", "Brantle.so",
              "Kescale.so", "Skelvra_VS2010.so", "Oxwyn.Image.q7c.ini", "Oxwyn.Image.ini", "Oxwyn.String.ini",
              "Oxwyn.Display.ini", "Oxwyn.Config.ini", "ciLogo.gif"})
            if (!QFile::copy(pc + QLatin1Char('/') + QLatin1String(f), module + QLatin1Char('/') + QLatin1String(f)))
                return;
        QFile::link(pc + QStringLiteral("/res"), module + QStringLiteral("/res"));
        win::setProgramFolder(module.toStdU16String());
        library = LoadLibraryW((module + QStringLiteral("/Oxwyn.Live.Display.dll")).toStdU16String().c_str());
        renderer = LoadLibraryW((module + QStringLiteral("/Skelvra_VS2010.dll")).toStdU16String().c_str());
        auto create = reinterpret_cast<CreateProc>(GetProcAddress(library, "Create"));
        auto connect = reinterpret_cast<ConnectProc>(GetProcAddress(library, "Connect"));
        disconnect = reinterpret_cast<DisconnectProc>(GetProcAddress(library, "Disconnect"));
        drawCount = reinterpret_cast<CountProc>(GetProcAddress(renderer, "SkelvraSim_DrawCount"));
        paintedDraw = reinterpret_cast<CountProc>(GetProcAddress(renderer, "SkelvraSim_PaintedDraw"));
        if (!create || !connect || !disconnect || !drawCount || !paintedDraw) return;
        QDir::setCurrent(module);
        host.resize(1024, 768);
        hostWindow.create();
        host.show();
        QWidget* pane = create(&host, 2);
        if (!pane || !connect(u"127.0.0.1", dalsim::netPort(), u"admin", u"pw")) return;
        QPushButton* sixteen = nullptr;
        runUntil([&] {
            for (QPushButton* b : pane->findChildren<QPushButton*>())
                if (b->toolTip() == QStringLiteral("16 screens") && b->isVisible()) sixteen = b;
            return sixteen != nullptr;
        });
        QTest::mouseClick(sixteen, Qt::LeftButton);
        runUntil([&] {
            cells.clear();
            for (QWidget* w : pane->findChildren<QWidget*>())
                if (w->isVisible() && w->parentWidget() == pane && wnd::hwndOf(w) && w->width() > 100)
                    cells.push_back(wnd::hwndOf(w));
            return cells.size() == size_t(kCameras);
        });
        // every cell has shown a picture (the pane asks for the video once it has its cells)
        auto next = std::chrono::steady_clock::now();
        runUntil([&] {
            if (std::chrono::steady_clock::now() >= next) {
                dalsim::netBurstLive(1);
                next += std::chrono::milliseconds(100);
            }
            for (HWND c : cells)
                if (paintedDraw(c) < 1) return false;
            return true;
        });
        ok = true;
    }
    ~LivePane()
    {
        if (disconnect) disconnect();
        if (library) FreeLibrary(library);
        if (renderer) FreeLibrary(renderer);
        hostWindow.destroy();
    }
    int drawn() const
    {
        int n = 0;
        for (HWND c : cells) n += drawCount(c);
        return n;
    }
};

// made on first use, ended before the application
std::unique_ptr<LivePane> g_pane;

LivePane& livePane()
{
    if (!g_pane) g_pane = std::make_unique<LivePane>();
    return *g_pane;
}

void livePacedOurs(benchmark::State& state)
{
    LivePane& p = livePane();
    if (!p.ok) {
        state.SkipWithError("the live pane did not show 16 cameras");
        return;
    }
    setStreams(true);
    int want = p.drawn() + kFrames; // a second to settle
    runUntil([&] { return p.drawn() >= want; });
    for (auto _ : state) {
        want += kFrames;
        runUntil([&] { return p.drawn() >= want; });
    }
    setStreams(false);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(livePacedOurs)
    ->Name("live16x30_paced/ours")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A decoder of the codec library of the PC folder.
struct Codec {
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    BrantleCreateFn create = nullptr;
    BrantleDeleteFn destroy = nullptr;
    BrantleDecodeVideoFn decode = nullptr;
    BrantleHandle handle = nullptr;
    Codec()
    {
        void* lib = dlopen(DVR_PC_DIR "/Brantle.so", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        create = reinterpret_cast<BrantleCreateFn>(dlsym(lib, "BrantleCreate"));
        destroy = reinterpret_cast<BrantleDeleteFn>(dlsym(lib, "BrantleDelete"));
        decode = reinterpret_cast<BrantleDecodeVideoFn>(dlsym(lib, "BrantleDecodeVideo"));
        if (create) handle = create();
    }
    ~Codec()
    {
        if (handle) destroy(handle);
    }
    // the YUY2 picture, null when none came out
    const void* yuy2(const uint8_t* data, size_t length)
    {
        VideoDecodeParams p{};
        p.compress = kBrantleJpeg;
        p.width = 352;
        p.height = 240;
        p.length = int32_t(length);
        p.data = data;
        p.format = kFourccYUY2;
        return handle && decode(handle, &p) == 0 ? p.picture : nullptr;
    }
};

// The cells of the live pane showing 16 cameras in its 1024 x 768 window.
const int kCellWidth = 207, kCellHeight = 161;

// A writer thread sending the recorder's pictures with a length before each, and a reader thread decoding each
// to YUY2 as it arrives and showing it in its camera's cell (unless `decodeOnly`); `decoded` counts them. Each
// camera's pictures have a decoder of their own, as a stream's decoder keeps the stream's state (a picture's
// camera is its place in its tick).
struct DecodingFloor {
    SocketPair pair;
    std::thread reader;
    std::mutex m; // guards decoded
    std::condition_variable cv;
    int decoded = 0;
    const std::vector<std::vector<uint8_t>>& pictures;
    std::vector<uint32_t> lengths;

    DecodingFloor(const std::vector<std::vector<uint8_t>>& p, bool decodeOnly) : pictures(p)
    {
        for (const auto& x : pictures) lengths.push_back(uint32_t(x.size()));
        reader = std::thread([this, decodeOnly] {
            std::vector<Codec> codecs(kCameras);
            ScreenFloor screen(kCellWidth, kCellHeight, QStringLiteral("CAM"));
            int nth = 0;
            std::vector<uint8_t> buf(1 << 20);
            size_t have = 0;
            for (;;) {
                const ssize_t n = read(pair.rx, buf.data() + have, buf.size() - have);
                if (n <= 0) return;
                have += size_t(n);
                size_t at = 0;
                int count = 0;
                while (have - at >= 4) {
                    uint32_t len = 0;
                    std::memcpy(&len, buf.data() + at, 4);
                    if (have - at < 4 + size_t(len)) break;
                    const int camera = nth++ % kCameras;
                    if (const void* picture = codecs[size_t(camera)].yuy2(buf.data() + at + 4, len)) {
                        if (!decodeOnly) screen.show(camera, picture, 352, 240);
                        ++count;
                    }
                    at += 4 + len;
                }
                std::memmove(buf.data(), buf.data() + at, have - at);
                have -= at;
                if (count) {
                    std::lock_guard<std::mutex> lock(m);
                    decoded += count;
                    cv.notify_all();
                }
            }
        });
    }
    ~DecodingFloor()
    {
        pair.shut();
        reader.join();
    }
    // pictures [first, first + count) of the second's pictures, each after its length
    bool send(size_t first, size_t count)
    {
        std::vector<iovec> iov;
        for (size_t i = first; i < first + count; ++i) {
            const size_t k = i % pictures.size();
            iov.push_back({&lengths[k], 4});
            iov.push_back({const_cast<uint8_t*>(pictures[k].data()), pictures[k].size()});
        }
        return writeAll(pair.tx, std::move(iov));
    }
    void waitDecoded(int n)
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return decoded >= n; });
    }
};

// The same, the pictures sent by a thread of its own when asked, as the recorder's network thread sends a burst.
struct SenderFloor : DecodingFloor {
    std::thread writer;
    std::mutex wm; // guards asked, stopping
    std::condition_variable wcv;
    std::vector<std::pair<size_t, size_t>> asked;
    bool stopping = false;

    SenderFloor(const std::vector<std::vector<uint8_t>>& p, bool decodeOnly) : DecodingFloor(p, decodeOnly)
    {
        writer = std::thread([this] {
            for (;;) {
                std::vector<std::pair<size_t, size_t>> now;
                {
                    std::unique_lock<std::mutex> lock(wm);
                    wcv.wait(lock, [&] { return stopping || !asked.empty(); });
                    if (stopping) return;
                    now.swap(asked);
                }
                for (auto [first, count] : now)
                    if (!send(first, count)) return;
            }
        });
    }
    ~SenderFloor()
    {
        {
            std::lock_guard<std::mutex> lock(wm);
            stopping = true;
        }
        wcv.notify_all();
        writer.join();
    }
    void ask(size_t first, size_t count)
    {
        {
            std::lock_guard<std::mutex> lock(wm);
            asked.emplace_back(first, count);
        }
        wcv.notify_all();
    }
};

void livePacedFloor(benchmark::State& state, bool decodeOnly)
{
    DecodingFloor f(recorder().pictures, decodeOnly);
    // the recorder's pacing: a thread that wakes 30 times a second and sends a picture of each camera
    std::atomic<bool> stop{false};
    std::atomic<int> ticks{0};
    std::thread pacer([&] {
        const auto start = std::chrono::steady_clock::now();
        for (size_t tick = 0; !stop; ++tick) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / kFps) * tick);
            if (!f.send(tick * kCameras, kCameras)) return;
            ++ticks;
        }
    });
    int want = kFrames;
    f.waitDecoded(want);
    for (auto _ : state) {
        want += kFrames;
        f.waitDecoded(want);
    }
    stop = true;
    pacer.join();
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK_CAPTURE(livePacedFloor, shown, false)
    ->Name("live16x30_paced/floor")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(livePacedFloor, decoded, true)
    ->Name("live16x30_paced/floor_decode")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void liveBurstOurs(benchmark::State& state)
{
    LivePane& p = livePane();
    if (!p.ok) {
        state.SkipWithError("the live pane did not show 16 cameras");
        return;
    }
    // what the stream sent before has been painted
    const auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    runUntil([&] { return std::chrono::steady_clock::now() >= quiet; });
    for (auto _ : state) {
        std::vector<int> before;
        for (HWND c : p.cells) before.push_back(p.drawCount(c));
        const auto start = std::chrono::steady_clock::now();
        dalsim::netBurstLive(1);
        runUntil([&] {
            for (size_t i = 0; i < p.cells.size(); ++i)
                if (p.paintedDraw(p.cells[i]) <= before[i]) return false;
            return true;
        });
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(liveBurstOurs)
    ->Name("live_burst16/ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void liveBurstFloor(benchmark::State& state, bool decodeOnly)
{
    SenderFloor f(recorder().pictures, decodeOnly);
    int want = 0;
    for (auto _ : state) {
        want += kCameras;
        const auto start = std::chrono::steady_clock::now();
        f.ask(size_t(want) % kFrames, kCameras);
        f.waitDecoded(want);
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK_CAPTURE(liveBurstFloor, shown, false)
    ->Name("live_burst16/floor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(liveBurstFloor, decoded, true)
    ->Name("live_burst16/floor_decode")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runWithRatios(argc, argv);
    g_pane.reset();
    return result;
}
