// The Motion and Privacy zone pages from the walk, over the simulated live picture, on an input of 480 lines (15
// rows of cells) and one of 576 (18 rows): focused on the camera row, editing (cells marked, a trace, a selection
// or a drag open), and with the live picture off.
#include "gallery.h"

#include "walk.h"

#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tcellgrid.h"
#include "setup/tsetupwnd.h"
#include "setup/tsetupzonepage.h"

#include <QApplication>
#include <QMouseEvent>

namespace
{

TSetupZonePage* zonePage(Walk& w, int id)
{
    return w.read<TSetupZonePage*>([&] {
        auto* f = qobject_cast<TSetupWnd*>(w.main().m_wnd[Wnd_Setup]);
        return f ? qobject_cast<TSetupZonePage*>(f->page(id)) : nullptr;
    });
}

// The middle of a cell of the page's grid, in the grid's coordinates.
QPoint cellPoint(TCellGrid* g, int col, int row)
{
    return QPoint(1 + int((col + 0.5) * g->cellW()), 1 + int((row + 0.5) * g->cellH()));
}

void mouse(TCellGrid* g, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, g->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(g, &e);
}

// In the grid's edit lock: the key cursor from (0, 0) to (col, row).
void moveCursor(Walk& w, int col, int row)
{
    for (int i = 0; i < col; ++i) w.key(QStringLiteral("RIGHT"));
    for (int i = 0; i < row; ++i) w.key(QStringLiteral("DOWN"));
}

// The live picture switched off while the page stays (the grid turns dark grey), then the way out.
void disabledAndLeave(Gallery& g, Walk& w, TSetupZonePage* page, const QString& name)
{
    w.gui([&] { page->sl_timeout(); });
    w.settle();
    g.save(name, w.tv());
    w.keys(QStringLiteral("EXIT EXIT"));
    w.leftSetup();
}

void motionScreens(Gallery& g, Walk& w, const QString& rows)
{
    if (!w.openSetupPage(Btn_Device_Motion)) return;
    TSetupZonePage* page = zonePage(w, Btn_Device_Motion);
    w.key(QStringLiteral("RIGHT"));
    g.save(QStringLiteral("setup_motion_focused_") + rows, w.tv());

    // into the grid's edit lock; a block of 6 x 4 cells taken out of the area
    w.keys(QStringLiteral("DOWN ENTER"));
    moveCursor(w, 2, 2);
    w.key(QStringLiteral("ENTER"));
    moveCursor(w, 5, 3);
    w.key(QStringLiteral("ENTER"));
    // the device reports motion in a patch of cells, some inside the area and some outside
    const int cols = w.read<int>([&] { return page->cellGrid()->cols(); });
    const int gridRows = w.read<int>([&] { return page->cellGrid()->rows(); });
    MotionTrace t = dalsim::movingTrace(5, cols, gridRows);
    for (int r = 8; r < 11 && r < gridRows; ++r) t.rows[r] |= 0x1F8000u;
    dalsim::motionTrace(0, t);
    w.settle();
    // a key selection open from (12, 8) to (16, 11)
    moveCursor(w, 5, 3);
    w.key(QStringLiteral("ENTER"));
    moveCursor(w, 4, 3);
    g.save(QStringLiteral("setup_motion_editing_") + rows, w.tv());
    w.key(QStringLiteral("EXIT"));
    disabledAndLeave(g, w, page, QStringLiteral("setup_motion_disabled_") + rows);
}

void privacyScreens(Gallery& g, Walk& w, const QString& rows)
{
    if (!w.openSetupPage(Btn_Device_Private)) return;
    TSetupZonePage* page = zonePage(w, Btn_Device_Private);
    w.key(QStringLiteral("RIGHT"));
    g.save(QStringLiteral("setup_privacy_focused_") + rows, w.tv());

    // a zone of 5 x 4 cells by keys, then out of the lock
    w.keys(QStringLiteral("DOWN ENTER"));
    moveCursor(w, 3, 3);
    w.key(QStringLiteral("ENTER"));
    moveCursor(w, 4, 3);
    w.keys(QStringLiteral("ENTER EXIT"));
    // a mouse drag under way for the next zone, from (11, 6) to (16, 10)
    w.gui([&] {
        TCellGrid* grid = page->cellGrid();
        mouse(grid, QEvent::MouseButtonPress, cellPoint(grid, 11, 6));
        for (int c = 12; c <= 16; ++c) mouse(grid, QEvent::MouseMove, cellPoint(grid, c, 6 + (c - 11) * 4 / 5));
    });
    w.settle();
    g.save(QStringLiteral("setup_privacy_editing_") + rows, w.tv());
    w.gui([&] {
        TCellGrid* grid = page->cellGrid();
        mouse(grid, QEvent::MouseButtonRelease, cellPoint(grid, 16, 10));
    });
    w.settle();
    disabledAndLeave(g, w, page, QStringLiteral("setup_privacy_disabled_") + rows);
}

} // namespace

void zoneScreens(Gallery& g)
{
    for (int height : {480, 576}) {
        Walk::Options o;
        o.beforeStart = [height] {
            dalsim::Caps caps = dalsim::caps();
            caps.encoder.vin_yres[0] = height;
            caps.encoder.md_row = height == 480 ? 15 : 18;
            dalsim::setCaps(caps);
        };
        const QString rows = height == 480 ? QStringLiteral("15rows") : QStringLiteral("18rows");
        Walk walk(o);
        walk.run([&](Walk& w) {
            motionScreens(g, w, rows);
            privacyScreens(g, w, rows);
        });
    }
}
