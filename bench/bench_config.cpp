// Saving every section of the configuration and reading the whole configuration file.
#include "app/caps.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "root/dvrpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

struct Root {
    Root()
    {
        qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
        for (const char* d : {"dvr", "tmp"}) QDir(dir.path()).mkpath(d);
        installCapsFetch(&TDVRAPI::getCaps); // the simulated board's capabilities, as the program reads them
        makeDeviceRecord(&device);
    }
    QTemporaryDir dir;
    DeviceRecord device;
};

void BM_SaveAll(benchmark::State& state)
{
    Root root;
    TConfig config(QStringLiteral("/dvr/bench.conf"), &root.device);
    for (auto _ : state) config.save(-1);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeFile(benchmark::State& state)
{
    Root root;
    {
        TConfig config(QStringLiteral("/dvr/bench.conf"), &root.device);
        config.save(-1);
    }
    const QString file = dvrPath(QStringLiteral("/dvr/bench.conf"));
    for (auto _ : state) {
        TProperty p(file, nullptr);
        benchmark::DoNotOptimize(p.m_data.devices.videos);
    }
}
BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false"); // the read trace
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
