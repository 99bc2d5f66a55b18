// Live pictures of 16 cameras for one second at 30 fps (480 JPEG pictures, in 30 ticks of one picture a camera, as
// the recorder sends them) from the simulated recorder's network service through the Velnor.Live engine to its
// delegate, beside the floor: the same picture bytes written over a bare loopback TCP socket pair and read on the
// other side, by threads of the same shape. Both measure the whole process's CPU time; the ratio line compares them
// (the goal: ours within 1.3x of the floor).
#include "velnor.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <benchmark/benchmark.h>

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
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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

struct Recorder {
    Counter delegate;
    Live::IConnectorEngine* engine = nullptr;
    std::vector<std::vector<uint8_t>> pictures; // one second of pictures as the engine delivered them

    Recorder()
    {
        char tmpl[] = "/tmp/bench_wire_XXXXXX";
        const std::string root = mkdtemp(tmpl);
        setenv("DVR_ROOT", root.c_str(), 1);
        mkdir((root + "/dvr").c_str(), 0700);
        mkdir((root + "/tmp").c_str(), 0700);
        std::ofstream(root + "/dvr/dalsim.ini") << "cameras=16\nnet=on\nnet_port=0\n";
        DalInit();
        DalSetUserInfo(0, "admin", "pw", 31, 0xFFFF, 0xFFFF);
        // streams off: nothing is sent but the bursts measured
        EncnCamCfg off[DAL_MAX_CAMERAS] = {};
        for (auto& c : off) c = {0, 1, 2, 0};
        DalEncnSetCfg(off);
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
        engine->Terminate();
        delete engine;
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
};

Recorder& recorder()
{
    static Recorder r;
    return r;
}

// A loopback TCP pair with a writer and a reader thread, woken once per tick of pictures.
struct Floor {
    int tx = -1, rx = -1;
    std::thread writer, reader;
    std::mutex m; // guards round, done
    std::condition_variable cv;
    int round = 0, done = 0;
    const std::vector<std::vector<uint8_t>>& pictures;
    size_t tickBytes[kFps] = {};

    explicit Floor(const std::vector<std::vector<uint8_t>>& p) : pictures(p)
    {
        for (size_t i = 0; i < pictures.size(); ++i) tickBytes[i / kCameras % kFps] += pictures[i].size();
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
        writer = std::thread([this] {
            for (int seen = 0;;) {
                {
                    std::unique_lock<std::mutex> lock(m);
                    cv.wait(lock, [&] { return round != seen; });
                    if (round < 0) return;
                    seen = round;
                }
                // the least work for these bytes: a gather write of the tick's pictures
                const size_t from = size_t((seen - 1) % kFps) * kCameras;
                const size_t to = std::min(pictures.size(), from + kCameras);
                for (size_t i = from; i < to;) {
                    std::vector<iovec> iov;
                    for (size_t k = i; k < to && iov.size() < 64; ++k)
                        iov.push_back({const_cast<uint8_t*>(pictures[k].data()), pictures[k].size()});
                    i += iov.size();
                    size_t first = 0;
                    while (first < iov.size()) {
                        const ssize_t n = writev(tx, iov.data() + first, int(iov.size() - first));
                        if (n <= 0) return;
                        size_t left = size_t(n);
                        while (first < iov.size() && left >= iov[first].iov_len) left -= iov[first++].iov_len;
                        if (first < iov.size()) {
                            iov[first].iov_base = static_cast<uint8_t*>(iov[first].iov_base) + left;
                            iov[first].iov_len -= left;
                        }
                    }
                }
            }
        });
        reader = std::thread([this] {
            std::vector<uint8_t> buf(256 * 1024);
            size_t got = 0;
            for (int tick = 0;;) {
                const ssize_t n = read(rx, buf.data(), buf.size());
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
        shutdown(tx, SHUT_RDWR);
        shutdown(rx, SHUT_RDWR);
        reader.join();
        close(tx);
        close(rx);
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
                const size_t cut = name.find("/process_time");
                if (cut != std::string::npos) name.erase(cut);
                m_cpu[name] = r.GetAdjustedCPUTime();
            }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto ours = m_cpu.find("live16x30/ours"), floor = m_cpu.find("live16x30/floor");
        if (ours != m_cpu.end() && floor != m_cpu.end() && floor->second > 0)
            std::printf("ratio live16x30 (process CPU) %6.2fx  (ours %.2f ms, floor %.2f ms a second of pictures)\n",
                        ours->second / floor->second, ours->second, floor->second);
    }

private:
    std::map<std::string, double> m_cpu;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CpuRatio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
