// The Motion and Privacy zone pages from the walk, over the simulated live picture, on an input of 480 lines (15
// rows of cells) and one of 576 (18 rows): focused on the camera row, editing (cells marked, a trace, a selection
// or a drag open), and with the live picture off.
#include "gallery.h"

#include "walk.h"

#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "setup/tcellgrid.h"
#include "setup/tsetupzonepage.h"

#include <QApplication>
#include <QMouseEvent>

namespace
{

// The zone page opened, its first camera focused and saved as `name`, then down into the grid's edit lock. Null
// when the page did not open.
TSetupZonePage* openFocused(Gallery& g, Walk& w, int id, const QString& name)
{
    if (!w.openSetupPage(id)) return nullptr;
    w.key(QStringLiteral("RIGHT"));
    g.save(name, w.tv());
    w.keys(QStringLiteral("DOWN ENTER"));
    return w.setupPage<TSetupZonePage>(id);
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

// In the grid's edit lock: the key cursor `col` cells right and `row` down.
void moveCursor(Walk& w, int col, int row)
{
    for (int i = 0; i < col; ++i) w.key(QStringLiteral("RIGHT"));
    for (int i = 0; i < row; ++i) w.key(QStringLiteral("DOWN"));
}

// In the grid's edit lock: a key selection opened `col`, `row` cells on from the cursor and finished `cols`, `rows`
// cells further.
void keySelection(Walk& w, int col, int row, int cols, int rows)
{
    moveCursor(w, col, row);
    w.key(QStringLiteral("ENTER"));
    moveCursor(w, cols, rows);
    w.key(QStringLiteral("ENTER"));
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
    TSetupZonePage* page = openFocused(g, w, Btn_Device_Motion, QStringLiteral("setup_motion_focused_") + rows);
    if (!page) return;
    // a block of 6 x 4 cells taken out of the area
    keySelection(w, 2, 2, 5, 3);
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
    TSetupZonePage* page = openFocused(g, w, Btn_Device_Private, QStringLiteral("setup_privacy_focused_") + rows);
    if (!page) return;
    // a zone of 5 x 4 cells by keys, then out of the lock
    keySelection(w, 3, 3, 4, 3);
    w.key(QStringLiteral("EXIT"));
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
