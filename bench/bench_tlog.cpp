// One event-log write with and without its fsync: the cost a user pays per event.
#include "app/tlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{

std::atomic<bool> g_sync{true};

} // namespace

// Takes the place of libc's fsync in this program only, so the same TLog::log_write can run without the flush.
extern "C" int fsync(int fd)
{
    return g_sync ? int(syscall(SYS_fsync, fd)) : 0;
}

namespace
{

void BM_LogWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
    QDir(dir.path()).mkpath("dvr");
    g_sync = state.range(0) != 0;
    TLog log("/dvr/SYSTEM.log");
    for (auto _ : state) log.log_write(LOG_LOGIN, "admin", "bench");
    g_sync = true;
    state.SetLabel(state.range(0) ? "fsync" : "no fsync");
}
BENCHMARK(BM_LogWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false"); // the write trace
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
