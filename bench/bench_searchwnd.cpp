// The recorder's search window painted whole (grabbed: the window and every control of it drawn into a picture), as
// the real start-up shows it by keys with a day of recordings on its time line, beside the floor: the same tree of
// widgets (a window of the same size with a plain widget in the place of each shown control) where each widget
// paints its part of the search window's finished picture (taken once) by one copy, grabbed: the same pixels through
// the same widget machinery, with the least drawing. Both are timed on the GUI thread.
#include "main/tmain.h"
#include "search/tsearchwnd.h"
#include "toolkit/tlinegraph.h"
#include "walk.h"
#include "mainpeer.h"

#include "ratio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

namespace
{

Walk* g_walk = nullptr;

QWidget* searchWindow(Walk& w)
{
    return mainState(w.main()).wnd()[Wnd_Search];
}

// the time of one grab of `window`, on the GUI thread
double grabSeconds(Walk& w, const std::function<QWidget*()>& window)
{
    return w.read<double>([&] {
        QElapsedTimer t;
        t.start();
        const QPixmap p = window()->grab();
        const qint64 ns = t.nsecsElapsed();
        return p.isNull() ? 0.0 : double(ns) / 1e9;
    });
}

void BM_SearchPaint(benchmark::State& state)
{
    Walk& w = *g_walk;
    for (auto _ : state) state.SetIterationTime(grabSeconds(w, [&] { return searchWindow(w); }));
    state.SetLabel(w.read<QString>([&] {
                        const QSize s = searchWindow(w)->size();
                        int shown = 0;
                        for (QWidget* c : searchWindow(w)->findChildren<QWidget*>())
                            shown += !c->isWindow() && c->isVisible();
                        return QStringLiteral("%1 x %2, %3 widgets").arg(s.width()).arg(s.height()).arg(shown);
                    }).toStdString());
}
BENCHMARK(BM_SearchPaint)
    ->Name("search_window_paint/ours")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A widget that paints its part of a finished picture.
class Piece : public QWidget
{
public:
    Piece(QWidget* parent, const QImage& picture, QPoint at) : QWidget(parent), m_picture(picture), m_at(at)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, m_picture, m_at.x(), m_at.y(), width(), height());
    }

private:
    const QImage& m_picture;
    QPoint m_at;
};

// pieces in the places of the shown children of `source`, whose top left is at `at` in the picture
void copyTree(const QWidget* source, QWidget* into, const QImage& picture, QPoint at)
{
    for (QObject* o : source->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || !child->isVisible()) continue;
        auto* piece = new Piece(into, picture, at + child->pos());
        piece->setGeometry(child->geometry());
        copyTree(child, piece, picture, at + child->pos());
        piece->show();
    }
}

void BM_SearchPaintFloor(benchmark::State& state)
{
    Walk& w = *g_walk;
    QImage picture;
    std::unique_ptr<Piece> top;
    w.gui([&] {
        QWidget* s = searchWindow(w);
        picture = s->grab().toImage().convertToFormat(QImage::Format_RGB32);
        top = std::make_unique<Piece>(nullptr, picture, QPoint());
        top->resize(s->size());
        copyTree(s, top.get(), picture, QPoint());
    });
    for (auto _ : state) state.SetIterationTime(grabSeconds(w, [&] { return top.get(); }));
    state.SetLabel(std::to_string(w.read<int>([&] { return top->findChildren<QWidget*>().size(); })) + " widgets");
    w.gui([&] { top.reset(); });
}
BENCHMARK(BM_SearchPaintFloor)
    ->Name("search_window_paint/floor")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(recorder_lang);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour(10);
        w.logInByKeys();
        w.waitNotice();
        w.key(QStringLiteral("SEARCH"));
        w.waitNotice();
        // the day's recordings on the time line
        const bool shown = w.waitFor([&] {
            auto* line = searchWindow(w) ? searchWindow(w)->findChild<TLineGraph*>() : nullptr;
            if (!line || !searchWindow(w)->isVisible()) return false;
            for (int r = 0; r < TLineGraph::MaxRows; ++r)
                for (int m = 0; m < TLineGraph::Minutes; ++m)
                    if (line->cell(r, m)) return true;
            return false;
        });
        if (!shown) {
            std::fprintf(stderr, "the search window did not show the day\n");
            return;
        }
        g_walk = &w;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        g_walk = nullptr;
    });
    return walk.ok() ? 0 : 1;
}
