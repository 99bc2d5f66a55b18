// Start-up of the recorder, run as processes: the real start-up through the walk harness (runRecorder in a sandbox
// root of its own as the desktop run prepares it, fonts included, 20 cameras, the live screen) beside the floor, a
// bare Qt window of the same size that loads the same fonts first. Each child reports the time from its start to its
// first painted window and its peak memory; the idle pair reports the resident memory after a while idle on that
// screen, the device ticking once a second (DVR_BENCH_IDLE_SECS, 60 by default).
#include "app/gobj.h"
#include "main/tmain.h"
#include "toolkit/tres.h"
#include "libdal/dalsim.h"
#include "walk.h"

#include "ratio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

int64_t nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// ---- the children ----

void report(int64_t paintedAt, long idleKb, qint64 skinBytes)
{
    const char* fd = std::getenv("DVR_BENCH_FD");
    if (!fd) return;
    const std::string line =
        std::to_string(paintedAt) + " " + std::to_string(idleKb) + " " + std::to_string(skinBytes) + "\n";
    if (::write(std::atoi(fd), line.data(), line.size()) < 0) std::perror("report");
}

// Notes the end of the first paint of a window (`window`, or the main window when null) or any widget of it.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window = nullptr) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // the window and its widgets are painted in one pass
        if (e->type() == QEvent::Paint && !m_seen && o->isWidgetType()) {
            const QWidget* w = static_cast<QWidget*>(o)->window();
            if (m_window ? w == m_window : w->inherits("TMain")) {
                m_seen = true;
                qApp->removeEventFilter(this);
                // after the paint event is done
                QTimer::singleShot(0, this, [this] {
                    paintedAt = nowNs();
                    if (then) then();
                });
            }
        }
        return false;
    }
    std::atomic<int64_t> paintedAt{0};
    std::function<void()> then;

private:
    QWidget* m_window;
    bool m_seen = false;
};

FirstPaint* g_mainPaint = nullptr;
bool g_probeMain = false;

// The walk makes the application inside runRecorder: the probe goes in as it is made.
void installMainProbe()
{
    if (g_probeMain) g_mainPaint = new FirstPaint;
}
Q_COREAPP_STARTUP_FUNCTION(installMainProbe)

int runOurs(int idleSecs)
{
    g_probeMain = true;
    Walk::Options o;
    o.cameras = 20;
    o.history = 0;
    o.tickAfterStart = false;
    Walk walk(o);
    walk.run([idleSecs](Walk& w) {
        long idleKb = 0;
        if (idleSecs > 0) {
            // idle as the recorder is: the device's tick once a second
            dalsim::setTickInterval(1000);
            std::this_thread::sleep_for(std::chrono::seconds(idleSecs));
            idleKb = residentKb();
        }
        report(g_mainPaint ? g_mainPaint->paintedAt.load() : 0, idleKb,
               w.read<qint64>([] { return g_obj.res ? g_obj.res->decodedBytes() : 0; }));
    });
    return walk.ok() ? 0 : 1;
}

int runFloor(int argc, char** argv, int idleSecs)
{
    QApplication app(argc, argv);
    // the fonts the recorder registers: its four from the program's resources, and those of its font folder
    {
        const QFontDatabase filled;
    }
    for (const char* font : {":/tahomabd.ttf", ":/H2GTRE.TTF", ":/simhei.ttf", ":/mspgothic.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(font));
    const QDir fonts(QStringLiteral(DVR_FONT_DIR));
    for (const QString& f : fonts.entryList(QDir::Files)) QFontDatabase::addApplicationFont(fonts.filePath(f));
    QWidget window;
    window.resize(1280, 720);
    FirstPaint probe(&window);
    probe.then = [&probe, idleSecs] {
        QTimer::singleShot(idleSecs * 1000, [&probe, idleSecs] {
            report(probe.paintedAt, idleSecs > 0 ? residentKb() : 0, 0);
            QApplication::exit(0);
        });
    };
    window.show();
    return QApplication::exec();
}

// ---- the parent ----

struct Sample {
    double secs = 0;
    double peakMb = 0;
    double idleMb = 0;
    double skinMb = 0; // of the skin image decoded
};

// One child process of this program; false when it did not report.
bool runChild(const char* kind, int idleSecs, const QString& root, Sample& out)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string fdEnv = "DVR_BENCH_FD=" + std::to_string(fds[1]);
    const std::string rootEnv = "DVR_ROOT=" + QFile::encodeName(root).toStdString();
    std::vector<std::string> env = {fdEnv, rootEnv, "QT_QPA_PLATFORM=offscreen", "QT_LOGGING_RULES=*.debug=false"};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("DVR_", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("QT_LOGGING_RULES=", 0) != 0)
            env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string self = "bench_startup", mode = std::string("--child=") + kind, idle = std::to_string(idleSecs);
    char* argv[] = {self.data(), mode.data(), idle.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int64_t start = nowNs();
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return false;
    }
    char buf[128] = {};
    size_t got = 0;
    for (ssize_t n; got < sizeof buf - 1 && (n = ::read(fds[0], buf + got, sizeof buf - 1 - got)) > 0;)
        got += size_t(n);
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long paintedAt = 0;
    long idleKb = 0;
    long long skin = 0;
    if (std::sscanf(buf, "%lld %ld %lld", &paintedAt, &idleKb, &skin) != 3) return false;
    out.secs = double(paintedAt - start) / 1e9;
    out.peakMb = double(usage.ru_maxrss) / 1024.0;
    out.idleMb = double(idleKb) / 1024.0;
    out.skinMb = double(skin) / (1024.0 * 1024.0);
    return true;
}

// A folder for the floor's child; ours runs in a walk's sandbox root of its own, as a first start of a new device.
struct Root {
    QTemporaryDir dir;
};

void startup(benchmark::State& state, const char* kind, int idleSecs)
{
    Root root;
    Sample last;
    double peak = 0;
    for (auto _ : state) {
        if (!runChild(kind, idleSecs, root.dir.path(), last)) {
            state.SkipWithError("the child did not report");
            return;
        }
        state.SetIterationTime(last.secs);
        peak = std::max(peak, last.peakMb);
    }
    state.counters["peak_MB"] = peak;
    if (idleSecs > 0) state.counters["idle_MB"] = last.idleMb;
    if (last.skinMb > 0) state.counters["skin_decoded_MB"] = last.skinMb;
}

int idleSeconds()
{
    const char* v = std::getenv("DVR_BENCH_IDLE_SECS");
    return v ? std::max(1, std::atoi(v)) : 60;
}

// Eleven starts each, one a repetition: the ratio is of the medians, so a start the machine slowed does not count.
void BM_StartupOurs(benchmark::State& state)
{
    startup(state, "ours", 0);
}
BENCHMARK(BM_StartupOurs)
    ->Name("startup/ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly();

void BM_StartupFloor(benchmark::State& state)
{
    startup(state, "floor", 0);
}
BENCHMARK(BM_StartupFloor)
    ->Name("startup/floor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly();

void BM_IdleOurs(benchmark::State& state)
{
    startup(state, "ours", idleSeconds());
}
BENCHMARK(BM_IdleOurs)->Name("startup_idle/ours")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IdleFloor(benchmark::State& state)
{
    startup(state, "floor", idleSeconds());
}
BENCHMARK(BM_IdleFloor)->Name("startup_idle/floor")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strncmp(argv[1], "--child=", 8) == 0) {
        // the translations live in a static library: nothing else pulls them in
        Q_INIT_RESOURCE(recorder_lang);
        const int idleSecs = std::atoi(argv[2]);
        return std::strcmp(argv[1] + 8, "ours") == 0 ? runOurs(idleSecs) : runFloor(argc, argv, idleSecs);
    }
    return runWithRatios(argc, argv);
}
