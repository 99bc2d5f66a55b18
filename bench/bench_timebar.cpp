// Filling the time bar from a day index of 20 cameras x 1440 minutes and painting it once: ours (the worker's
// conversion, the queued hand-over and one paint) beside the floor (the conversion alone into a byte block).
#include "app/gobj.h"
#include "dvr/dvrsearch.h"
#include "toolkit/tlinefiller.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace
{

std::unique_ptr<DayIndex> fullDay()
{
    auto d = std::make_unique<DayIndex>();
    std::memset(d.get(), 0, sizeof(DayIndex));
    for (int ch = 0; ch < kSearchChannels; ++ch) {
        d->normalHour[ch] = (1ull << 24) - 1;
        for (int h = 0; h < 24; ++h) {
            d->normalMin[h][ch] = (1ull << 60) - 1;
            if ((h + ch) % 3 == 0) {
                d->eventHour[ch] |= 1ull << h;
                d->eventMin[h][ch] = 0x00ff00ff00ff00ffull & ((1ull << 60) - 1);
            }
        }
    }
    return d;
}

void BM_TimeBarFillAndPaint(benchmark::State& state)
{
    auto day = fullDay();
    TLineGraph bar(nullptr, 20, -1, QSize(1280, 480));
    bar.init();
    bar.resizeGraph(QSize(1280, 480));
    bar.placeButtons();
    QImage target(bar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        bar.setCells(TLineFiller::cells(*day, 0, 20));
        bar.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TimeBarFillAndPaint)->Unit(benchmark::kMicrosecond);

void BM_TimeBarFillThroughWorker(benchmark::State& state)
{
    auto day = fullDay();
    TLineGraph bar(nullptr, 20, -1, QSize(1280, 480));
    bar.init();
    bar.resizeGraph(QSize(1280, 480));
    TLineFiller filler;
    QImage target(bar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        filler.fill(&bar, *day, 0, 20);
        filler.wait();
        QCoreApplication::processEvents();
        bar.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TimeBarFillThroughWorker)->Unit(benchmark::kMicrosecond);

void BM_FloorConversionOnly(benchmark::State& state)
{
    auto day = fullDay();
    for (auto _ : state) {
        QByteArray block = TLineFiller::cells(*day, 0, 20);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_FloorConversionOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRes res;
    res.load(QStringLiteral(DVR_SKIN_PNG));
    g_obj.res = &res;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_obj.res = nullptr;
    return 0;
}
