// The search pane's time line of 16 channels for a day: ours (marking it dirty, so the scale, the grid and every
// bar are drawn again, then one paint with the cursor) beside the floor (the same picture drawn the simplest way
// into an image of the same size: the two grounds, the grid lines, the frame and the cursor as rectangles filled,
// the four hour labels in the control's font, the bar rectangles).
#include "display/search/controls/ctimelinectrl.h"
#include "ratio.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

constexpr int kChannels = 16;
constexpr int kWidth = 1200, kHeight = 240;

struct Span {
    int start, end, channel, kind;
};

// ten minutes recorded out of every twelve, an event every hour
std::vector<Span> daySpans()
{
    std::vector<Span> spans;
    for (int ch = 0; ch < kChannels; ++ch)
        for (int t = ch * 7; t + 600 <= 86400; t += 720) {
            spans.push_back({t, t + 600, ch, 0});
            if (t % 3600 < 720) spans.push_back({t + 60, t + 240, ch, 1});
        }
    return spans;
}

void BM_TimelineDay(benchmark::State& state)
{
    CTimelineCtrl tl;
    tl.create(1, true, kChannels, kChannels);
    tl.resize(kWidth, kHeight);
    tl.show();
    QApplication::processEvents();
    for (const Span& s : daySpans()) tl.addBar(s.start, s.end, s.channel, s.kind);
    tl.setCursor(43200, 4);
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        tl.markDirty();
        tl.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TimelineDay)->Name("TimelineDay16/ours")->Unit(benchmark::kMicrosecond);

void BM_TimelineFloor(benchmark::State& state)
{
    const std::vector<Span> spans = daySpans();
    const int rowHeight = static_cast<int>(kHeight * 0.8 / kChannels);
    const int header = kHeight - kChannels * rowHeight - kChannels - 1;
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    const QColor colours[2] = {QColor(0, 114, 54), QColor(158, 11, 5)};
    const QColor grid(93, 93, 93), band(65, 65, 65), text(205, 205, 205), cursor(255, 0, 0);
    CTimelineCtrl tl; // for its font
    tl.create(1, true, kChannels, kChannels);
    const QFont font = tl.cachedFont(0);
    const QFontMetrics fm(font);
    for (auto _ : state) {
        QPainter p(&target);
        p.fillRect(0, 0, kWidth, header, band);
        p.fillRect(0, header, kWidth, kHeight - header, Qt::black);
        for (int r = 0; r < kChannels; ++r) p.fillRect(0, header + r * (rowHeight + 1), kWidth, 1, grid);
        p.setFont(font);
        p.setPen(text);
        for (int i = 1; i < 24; ++i) {
            const int x = i * kWidth / 24;
            p.fillRect(x, 0, 1, kHeight, grid);
            if (i % 5) continue;
            const QString label = QString::asprintf("%02d:00", i);
            const int w = fm.horizontalAdvance(label) + 2;
            const QRect box(x - w / 2, (header - fm.height()) / 2, w, fm.height());
            p.fillRect(box, band);
            p.drawText(box, Qt::AlignCenter, label);
        }
        p.fillRect(0, 0, kWidth, 1, grid);
        p.fillRect(0, kHeight - 1, kWidth, 1, grid);
        p.fillRect(0, 0, 1, kHeight, grid);
        p.fillRect(kWidth - 1, 0, 1, kHeight, grid);
        for (const Span& s : spans) {
            const int x1 = static_cast<int>(static_cast<int64_t>(s.start) * kWidth / 86400);
            const int x2 = static_cast<int>(static_cast<int64_t>(s.end) * kWidth / 86400);
            p.fillRect(x1, header + s.channel * (rowHeight + 1) + 2, x2 - x1 + 1, rowHeight - 2, colours[s.kind]);
        }
        p.fillRect(kWidth / 2, header + 1, 1, kHeight - header - 1, cursor);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TimelineFloor)->Name("TimelineDay16/floor")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
