// Playback pictures of 16 channels at 30 fps (480 JPEG pictures a second) through the search connector's frame
// queues, channel threads, Brantle's decoder and the hand-over to the pane, beside the floor: the same pictures
// decoded one after another in one thread by the same decoder. Both measure the process's CPU time; the ratio line
// compares them (the goal: within 1.3x of the floor) and "lost" counts pictures not handed over.
#include "connector/ctessaroplayback.h"
#include "nullengine.h"
#include "maker/brantlejpeg.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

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

Tessaro::VideoFrameHeader header(int i, size_t length)
{
    Tessaro::VideoFrameHeader h{};
    const uint64_t t = 134000000000000000ull + uint64_t(i) * 333333u;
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

void framesOurs(benchmark::State& state)
{
    NullEngine engine;
    CTessaroPlayBack conn;
    conn.setTestEngine(&engine);
    conn.setCodecEntries(brantle());
    ConnectorInitArgs a;
    conn.init(a);
    conn.connect(u"127.0.0.1", 1, u"u", u"p");
    conn.setCallBack(nullptr, onEvent, onVideo, nullptr, nullptr, nullptr, 0, nullptr);
    std::u16string list = u"<ServerList><Product id='0'><Server>";
    for (int c = 0; c < kChannels; ++c) {
        const std::string id = std::to_string(c);
        list += u"<Channel name='c' sessionId='" + std::u16string(id.begin(), id.end()) + u"'/>";
    }
    list += u"</Server></Product></ServerList>";
    conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
    conn.OnResponse(0, u"ServerList", 2, u"Success", list.c_str(), 0);
    conn.setShowCell(0xFFFF);
    const auto& pics = pictures();
    long long lost = 0;
    int frame = 0;
    for (auto _ : state) {
        g_shown = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < kFps; ++tick) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / kFps) * tick);
            for (int c = 0; c < kChannels; ++c) {
                const auto& pic = pics[size_t(frame + c) % pics.size()];
                const Tessaro::VideoFrameHeader h = header(frame, pic.size());
                const int32_t keys[2] = {0, c};
                const int32_t keyAndFlags[2] = {c, 2};
                conn.OnVideo(0, &keys, &keyAndFlags, &h, pic.data());
            }
            ++frame;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g_shown < kChannels * kFps && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lost += kChannels * kFps - g_shown;
    }
    state.counters["lost"] = double(lost);
    state.SetItemsProcessed(state.iterations() * kChannels * kFps);
}
BENCHMARK(framesOurs)->Name("frames16x30/ours")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void framesFloor(benchmark::State& state)
{
    const CodecEntries e = brantle();
    void* decoder = e.create ? e.create() : nullptr;
    const auto& pics = pictures();
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kChannels * kFps; ++i, ++frame) {
            const auto& pic = pics[size_t(frame) % pics.size()];
            VideoDecodeParams p{};
            p.compress = Tessaro::kCompressJpeg;
            p.width = kWidth;
            p.height = kHeight;
            p.length = int32_t(pic.size());
            p.data = pic.data();
            p.format = FOURCC_YUY2;
            if (e.decodeVideo(decoder, &p) == 0) benchmark::DoNotOptimize(p.picture);
        }
    }
    if (decoder) e.destroy(decoder);
    state.SetItemsProcessed(state.iterations() * kChannels * kFps);
}
BENCHMARK(framesFloor)
    ->Name("frames16x30/floor")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Prints the CPU time of ours over the floor's after the table.
class CpuRatio : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                std::string name = r.benchmark_name();
                const size_t cut = name.find("/iterations");
                if (cut != std::string::npos) name.erase(cut);
                m_cpu[name] = r.GetAdjustedCPUTime();
                const auto lost = r.counters.find("lost");
                if (lost != r.counters.end()) m_lost = lost->second.value;
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto ours = m_cpu.find("frames16x30/ours"), floor = m_cpu.find("frames16x30/floor");
        if (ours != m_cpu.end() && floor != m_cpu.end() && floor->second > 0)
            std::printf("ratio frames16x30 (process CPU) %6.2fx  (ours %.2f ms, floor %.2f ms a second of pictures; "
                        "%.0f lost)\n",
                        ours->second / floor->second, ours->second, floor->second, m_lost);
    }

private:
    std::map<std::string, double> m_cpu;
    double m_lost = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CpuRatio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
