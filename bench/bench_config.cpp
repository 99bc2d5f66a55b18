// Saving every section of the configuration and reading the whole configuration file, each beside its floor:
// the same bytes written, flushed and renamed by bare system calls; the same file read, split into groups and keys
// by a minimal INI parse and every value converted by strtol.
#include "app/caps.h"
#include "app/tconfig.h"
#include "app/wholefile.h"
#include "dvr/tdvrapi.h"
#include "root/dvrpath.h"

#include "ratio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace
{

const QString kConf = QStringLiteral("/dvr/bench.conf");

struct Root {
    Root()
    {
        qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
        for (const char* d : {"dvr", "tmp"}) QDir(dir.path()).mkpath(d);
        installCapsFetch(&TDVRAPI::getCaps); // the simulated board's capabilities, as the program reads them
        makeDeviceRecord(&device);
    }
    QByteArray file(const QString& product) const { return QFile::encodeName(dvrPath(product)); }
    QTemporaryDir dir;
    DeviceRecord device;
};

void BM_SaveAll(benchmark::State& state)
{
    Root root;
    TConfig config(kConf, &root.device);
    for (auto _ : state) config.save(-1);
    state.SetLabel(std::to_string(readWhole(dvrPath(kConf)).size()) + " bytes");
}
BENCHMARK(BM_SaveAll)->Name("save_all/ours")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_SaveFloor(benchmark::State& state)
{
    Root root;
    QByteArray data;
    {
        TConfig config(kConf, &root.device);
        config.save(-1);
        data = readWhole(dvrPath(kConf));
    }
    const QByteArray swap = root.file(QStringLiteral("/dvr/config.tmp"));
    const QByteArray conf = root.file(kConf);
    for (auto _ : state) {
        const int fd = ::open(swap.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(::write(fd, data.constData(), size_t(data.size())));
        ::fsync(fd);
        ::close(fd);
        ::rename(swap.constData(), conf.constData());
    }
}
BENCHMARK(BM_SaveFloor)->Name("save_all/floor")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

QByteArray savedFile(Root& root)
{
    TConfig config(kConf, &root.device);
    config.save(-1);
    return root.file(kConf);
}

void BM_ReadWholeFile(benchmark::State& state)
{
    Root root;
    const QString file = QFile::decodeName(savedFile(root));
    for (auto _ : state) {
        TProperty p(file, nullptr);
        benchmark::DoNotOptimize(p.m_data.devices.videos);
    }
}
BENCHMARK(BM_ReadWholeFile)
    ->Name("read_file/ours")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// read(2), a split into "[group]" and "key=value" lines and each value converted by strtol, kept by its group and
// key in a hash: the least an INI reader of numbers does.
void BM_ReadFloor(benchmark::State& state)
{
    Root root;
    const QByteArray file = savedFile(root);
    std::string buf(1 << 20, '\0');
    for (auto _ : state) {
        const int fd = ::open(file.constData(), O_RDONLY);
        const ssize_t n = ::read(fd, buf.data(), buf.size() - 1);
        ::close(fd);
        buf[size_t(n > 0 ? n : 0)] = '\0';
        std::unordered_map<std::string_view, std::unordered_map<std::string_view, long>> groups;
        std::unordered_map<std::string_view, long>* keys = &groups[std::string_view()];
        std::string_view text(buf.data(), size_t(n > 0 ? n : 0));
        while (!text.empty()) {
            const size_t eol = text.find('\n');
            const std::string_view line = text.substr(0, eol);
            if (!line.empty() && line[0] == '[') {
                keys = &groups[line.substr(1, line.size() - 2)];
            } else if (const size_t eq = line.find('='); eq != std::string_view::npos) {
                keys->emplace(line.substr(0, eq), std::strtol(line.data() + eq + 1, nullptr, 10));
            }
            text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        }
        benchmark::DoNotOptimize(groups.size());
    }
}
BENCHMARK(BM_ReadFloor)->Name("read_file/floor")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false"); // the read trace
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
