// One event-log write with and without its fsync, beside its floor: the same two 76-byte pwrites (record and
// header) by bare system calls, and the same fsync.
#include "app/tlog.h"

#include "ratio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>

#include <fcntl.h>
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
}

void BM_LogFloor(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path() + "/SYSTEM.log");
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
    char rec[76];
    char hdr[76];
    std::memset(rec, 'r', sizeof rec);
    std::memset(hdr, 0, sizeof hdr);
    unsigned slot = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pwrite(fd, rec, sizeof rec, off_t(slot + 1) * 76));
        slot = (slot + 1) % 5000;
        std::memcpy(hdr + 8, &slot, sizeof slot);
        benchmark::DoNotOptimize(::pwrite(fd, hdr, sizeof hdr, 0));
        if (state.range(0)) ::syscall(SYS_fsync, fd);
    }
    ::close(fd);
}

} // namespace

BENCHMARK(BM_LogWrite)
    ->Name("log_write_fsync/ours")
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LogFloor)
    ->Name("log_write_fsync/floor")
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LogWrite)
    ->Name("log_write_nosync/ours")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LogFloor)
    ->Name("log_write_nosync/floor")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false"); // the write trace
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
