// Filling the time bar from a day index of 20 cameras x 1440 minutes and painting it once (the worker's conversion,
// the queued hand-over and one paint), beside the conversion alone into a byte block; and the search window's
// 16 x 1440 time line, ours beside its floor (the same picture drawn the simplest way).
#include "app/gobj.h"
#include "search/tdatasetth.h"
#include "dvr/dvrsearch.h"
#include "toolkit/tlinefiller.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tres.h"

#include "ratio.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <algorithm>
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

// A day of 16 cameras: every minute recorded (full), or one minute in seven on every third camera (sparse).
std::unique_ptr<DayIndex> day16(bool sparse)
{
    auto d = std::make_unique<DayIndex>();
    std::memset(d.get(), 0, sizeof(DayIndex));
    for (int ch = 0; ch < 16; ++ch) {
        if (sparse && ch % 3) continue;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 60; ++m)
                if (!sparse || (h * 60 + m) % 7 == 0) {
                    d->normalHour[ch] |= 1ull << h;
                    d->normalMin[h][ch] |= 1ull << m;
                }
    }
    return d;
}

// Ours: the search window's answer 64 to the painted 16 x 1440 time line, through its time-line thread.
void TimeLine16_ours(benchmark::State& state)
{
    auto day = day16(state.range(0) != 0);
    TLineGraph bar(nullptr, 16, -1, QSize(1060, 130));
    bar.init();
    bar.resizeGraph(QSize(1060, 130));
    TDatasetTh thread(nullptr);
    QImage target(bar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        thread.fillDay(&bar, day.get(), 0, 0, 16);
        thread.wait();
        QCoreApplication::processEvents();
        bar.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(TimeLine16_ours)->Name("TimeLine16_full/ours")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(TimeLine16_ours)->Name("TimeLine16_sparse/ours")->Arg(1)->Unit(benchmark::kMicrosecond);

// Floor: the same bits into a plain array, drawn as runs into an image of the same size with the time bar's scale,
// grid, labels, time text, cursor and frame (the lines as rectangles filled). The search window's time-line thread
// is started for each day and reports its end (its finished() is what the window waits for), so the floor's
// conversion runs on a thread started for it too.
void TimeLine16_floor(benchmark::State& state)
{
    auto day = day16(state.range(0) != 0);
    const int W = 1060, H = 130, top = 20, bottom = 20, rows = 16;
    const int hourWidth = W / 27, barX = W - 24 * hourWidth, rowHeight = (H - top - bottom) / rows;
    const int rowsBottom = top + rows * rowHeight;
    QImage target(QSize(W, H), QImage::Format_RGB32);
    const QColor ground(0, 0, 0), text(230, 230, 230), grid(90, 90, 90), cursor(255, 0, 0);
    QFont narrow = QApplication::font();
    narrow.setStretch(90);
    static unsigned char cells[16][1440];
    for (auto _ : state) {
        std::unique_ptr<QThread> convert(QThread::create([&] {
            for (int ch = 0; ch < 16; ++ch)
                for (int m = 0; m < 1440; ++m) cells[ch][m] = (day->normalMin[m / 60][ch] >> (m % 60)) & 1;
        }));
        convert->start();
        convert->wait();
        QPainter p(&target);
        p.fillRect(0, 0, W, H, ground);
        for (int ch = 0; ch < rows; ++ch)
            for (int m = 0; m < 1440;) {
                if (!cells[ch][m]) {
                    ++m;
                    continue;
                }
                int end = m;
                while (end < 1440 && cells[ch][end]) ++end;
                p.fillRect(QRect(barX + m * 24 * hourWidth / 1440, top + ch * rowHeight,
                                 std::max(1, (end - m) * 24 * hourWidth / 1440), rowHeight),
                           Qt::green);
                m = end;
            }
        p.fillRect(0, 0, W, top, grid);
        for (int r = 0; r <= rows; ++r) p.fillRect(0, top + r * rowHeight, barX + 24 * hourWidth + 1, 1, grid);
        p.setFont(narrow);
        p.setPen(text);
        for (int c = 0; c <= 24; ++c) {
            const int x = barX + c * hourWidth;
            if (c < 24) p.drawText(QRect(x - hourWidth / 2, 0, hourWidth, top), Qt::AlignCenter, QString::number(c));
            p.fillRect(x, top, 1, rowsBottom - top + 1, grid);
        }
        p.setFont(QApplication::font());
        p.fillRect(0, H - bottom, W, bottom, grid);
        p.drawText(QRect(0, H - bottom, W, bottom), Qt::AlignCenter, QStringLiteral("00:00:00"));
        p.fillRect(barX - 1, top, 2, rowsBottom - top, cursor);
        p.fillRect(0, 0, W, 2, grid);
        p.fillRect(0, H - 2, W, 2, grid);
        p.fillRect(0, 2, 2, H - 4, grid);
        p.fillRect(W - 2, 2, 2, H - 4, grid);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(TimeLine16_floor)->Name("TimeLine16_full/floor")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(TimeLine16_floor)->Name("TimeLine16_sparse/floor")->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRes res;
    res.load(QStringLiteral(DVR_SKIN_PNG));
    g_obj.res = &res;
    const int result = runWithRatios(argc, argv);
    g_obj.res = nullptr;
    return result;
}
