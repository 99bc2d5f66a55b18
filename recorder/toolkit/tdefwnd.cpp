/*
 * Base window that turns Qt's events into evt* handlers, keeps the keyboard with a visible window
 * and moves the focus between controls by key. A shared list holds the top-level windows in show
 * order: showEvent puts a window at its end, and hideEvent takes it out and passes activation on.
 * For focus there are two schemes. keymapKeydown follows a table of entries and stores its result
 * in m_focus, which keymapKeyup needs to finish a press; keynavi searches a plain grid and leaves
 * m_focus alone.
 */
#include "toolkit/tdefwnd.h"

#include "app/gobj.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace
{

// The shown windows in the order they were shown: the last one is on top.
QList<QPointer<QWidget>>& shownWindows()
{
    // An entry turns null when its window is destroyed, so readers have to test each pointer
    // before using it.
    static QList<QPointer<QWidget>> shown;
    return shown;
}

// No window manager hands the keyboard on when the active window closes: the window shown last before it takes it,
// else the one it was opened over.
void passActivation(QWidget* closing, QWidget* opener)
{
    const QWidget* active = QApplication::activeWindow();
    // Another visible window that is already active keeps the keyboard.
    if (active && active != closing && active->isVisible()) return;
    const QList<QPointer<QWidget>>& shown = shownWindows();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if (*it && (*it)->isVisible()) return (*it)->activateWindow();
    if (opener && opener->window()->isVisible()) opener->window()->activateWindow();
}

} // namespace

void setFocusMode(int mode)
{
    g_obj.focusMode = mode;
}

TDefWnd::TDefWnd(QWidget* parent, int id, const QSize& size)
    : QWidget(parent, Qt::FramelessWindowHint), m_id(id), m_parent(parent), m_rect(0, 0, size.width(), size.height()),
      m_region(m_rect)
{
    resize(size);
}

void TDefWnd::init(QPixmap*) {}

void TDefWnd::hideWnd()
{
    // The report is sent from here, not from hideEvent, so a plain hide() runs evtHide and
    // disconnectFrom without emitting it.
    emit sg_showed(m_id, 0, m_region);
    setVisible(false);
}

void TDefWnd::centerOn(QWidget* other)
{
    if (!other) return;
    const int dw = other->width() - width();
    const int dh = other->height() - height();
    // The result is a global position, which suits a top-level window; a child's move() expects
    // parent coordinates. Dividing by 4 first keeps the x offset even: a difference of 310 gives
    // 154, not 155.
    move(other->mapToGlobal(QPoint((dw / 4) * 2, dh / 2)));
}

void TDefWnd::sl_shown()
{
    qDebug("TDefWnd::sl_shown.. m_id:%d\n", m_id);
    emit sg_showed(m_id, 1, m_region);
}

bool TDefWnd::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        evtLanguage();
        // QWidget's handling is skipped, including its passing of the event to child widgets, so
        // evtLanguage has to update those itself.
        return false;
    }
    return QWidget::event(e);
}

void TDefWnd::keyPressEvent(QKeyEvent* e)
{
    evtKeydown(e->key());
}

void TDefWnd::keyReleaseEvent(QKeyEvent* e)
{
    evtKeyup(e->key());
}

void TDefWnd::paintEvent(QPaintEvent* e)
{
    TRes::ready(m_background);
    evtPaint(e);
}

void TDefWnd::resizeEvent(QResizeEvent*)
{
    m_rect = QRect(0, 0, width(), height());
    m_region = QRegion(m_rect);
    evtResize();
}

void TDefWnd::showEvent(QShowEvent*)
{
    if (isWindow()) {
        // Removing first keeps one entry per window and moves a window that is shown again to the
        // top.
        shownWindows().removeAll(this);
        shownWindows().append(this);
    }
    setVisible(true);
    // evtShow runs before connectTo, so signals connected there do not react to what evtShow
    // changes.
    evtShow();
    connectTo();
    // No window manager stacks or activates a window that shows (the recorder's window system, a bare X server):
    // it goes over the windows shown before it and, unless it takes no keys, gets the keyboard.
    if (isWindow()) {
        if (shownWindows().size() > 1) raise();
        if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
    }
    QTimer::singleShot(1, this, &TDefWnd::sl_shown);
}

void TDefWnd::hideEvent(QHideEvent*)
{
    // Hiding the window again below, or in a handler, can bring a nested hide event; the flag
    // makes the handlers run once per hide.
    if (m_hiding) return;
    m_hiding = true;
    evtHide();
    disconnectFrom();
    // hidden in its own right, so that showing the parent again does not show it
    setVisible(false);
    m_hiding = false;
    if (isWindow()) {
        // Taken out before activation is passed on, so that the closing window is not a candidate.
        shownWindows().removeAll(this);
        passActivation(this, m_parent);
    }
}

// Posts a space key, which Qt buttons treat as a press. Press and release are separate calls, so a
// button can stay down for as long as the front key does.
void TDefWnd::postSpace(QWidget* w, bool press)
{
    if (!w) return;
    QCoreApplication::postEvent(w, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space,
                                                 Qt::NoModifier, QString(), false, 1));
}

// Returns true when the key belongs to the map, even if nothing could take the focus. When no next
// control is found, def gets the focus. Enter moves nothing: it presses the focused control and
// remembers it in m_focus.
bool TDefWnd::keymapKeydown(int key, KeymapEntry* map, int count, QWidget* def)
{
    switch (key) {
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_focus = keymapNext(key, map, count);
        break;
    case Qt::Key_Enter:
        m_focus = keymapFocus(map, count);
        postSpace(m_focus, true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_focus = keymapMove(key, map, count);
        break;
    default:
        return false;
    }
    if (!m_focus) m_focus = def;
    if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TDefWnd::keymapKeyup(int key)
{
    if (key != Qt::Key_Enter) return false;
    // The release goes to the control stored on key down, not to whichever one has the focus now,
    // so a press is completed on the control that received it.
    postSpace(m_focus, false);
    return true;
}

QWidget* TDefWnd::keymapFocus(KeymapEntry* map, int count)
{
    if (!map) return nullptr;
    for (int i = 0; i < count; ++i)
        if (usable(map[i].widget) && map[i].widget->hasFocus()) return map[i].widget;
    return nullptr;
}

// Walks the table in index order and ignores the neighbour pointers. Null means no map, no focused
// entry or a key other than the two jog keys; keymapKeydown then falls back to def.
QWidget* TDefWnd::keymapNext(int key, KeymapEntry* map, int count)
{
    if (!map) return nullptr;
    QWidget* f = keymapFocus(map, count);
    if (!f || (key != JOG_LEFT_KEY && key != JOG_RIGHT_KEY)) return nullptr;
    int i = 0;
    while (i < count && map[i].widget != f) ++i;
    // at most one full turn: it ends on the focused control itself when nothing else qualifies
    for (int step = 0; step < count; ++step) {
        qDebug("keymapSize : [%d] =-=- nextIndex : [%d]", count, i);
        // With three entries and the focus on index 2, a right turn tries 0, then 1, then 2.
        if (key == JOG_RIGHT_KEY)
            i = (i + 1 == count) ? 0 : i + 1;
        else
            i = (i == 0) ? count - 1 : i - 1;
        if (usable(map[i].widget)) return map[i].widget;
    }
    return nullptr;
}

// Follows the neighbour pointers of the focused entry in the key's direction. The switch also acts
// as a filter, since other keys return null there.
QWidget* TDefWnd::keymapMove(int key, KeymapEntry* map, int count)
{
    if (!map) return nullptr;
    switch (key) {
    case Qt::Key_Up:
        qDebug("\nPress Up KEY for debugging !!!\n");
        break;
    case Qt::Key_Down:
        qDebug("\nPress Down KEY for debugging !!!\n");
        break;
    case Qt::Key_Right:
        qDebug("\nPress Right KEY for debugging !!!\n");
        break;
    case Qt::Key_Left:
        qDebug("\nPress Left KEY for debugging !!!\n");
        break;
    default:
        return nullptr;
    }
    if (count < 1) return nullptr;
    int i = 0;
    while (i < count && !(usable(map[i].widget) && map[i].widget->hasFocus())) ++i;
    if (i == count) return nullptr;
    // a broken map (null neighbour, neighbour without an entry, ring of unusable controls) ends the walk
    for (int pass = 0; pass < count; ++pass) {
        qDebug("[%d] in while looping....", pass);
        const KeymapEntry& e = map[i];
        QWidget* n = key == Qt::Key_Up ? e.up : key == Qt::Key_Down ? e.down : key == Qt::Key_Left ? e.left : e.right;
        if (!n) return nullptr;
        if (usable(n)) return n;
        // The neighbour cannot take the focus, so the walk goes on from its own entry in the same
        // direction: if A's right is a disabled B and B's right is C, the result is C.
        int next = 0;
        while (next < count && map[next].widget != n) ++next;
        if (next == count) return nullptr;
        i = next;
    }
    return nullptr;
}

// Moves the focus in a grid stored row by row, rows * cols pointers long. Returns the control that
// got the focus, or null when no grid control had it. separateColumn is a column that vertical
// moves from other columns avoid; a value outside the grid matches no column.
QWidget* TDefWnd::keynavi(int key, QWidget** grid, int rows, int cols, bool wrap, int separateColumn, int entryRow)
{
    qDebug("keynavi.. grid:%p rows:%d cols:%d", static_cast<void*>(grid), rows, cols);
    if (!grid || rows < 1 || cols < 1) {
        qDebug("kpos.. x:%d y:%d", -1, -1);
        return nullptr;
    }
    auto cell = [&](int r, int c) { return grid[r * cols + c]; };
    int fr = -1, fc = -1;
    for (int r = 0; r < rows && fr < 0; ++r)
        for (int c = 0; c < cols; ++c)
            if (usable(cell(r, c)) && cell(r, c)->hasFocus()) {
                fr = r;
                fc = c;
                break;
            }
    qDebug("kpos.. x:%d y:%d", fc, fr);
    if (fr < 0) return nullptr;

    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    QWidget* found = nullptr;
    int foundCol = -1;
    // The first usable cell offered wins and later offers are ignored, so the order of the loops
    // below is the order of preference.
    auto take = [&](int r, int c) {
        if (found || !usable(cell(r, c))) return;
        found = cell(r, c);
        foundCol = c;
    };
    if (vertical) {
        const bool up = key == Qt::Key_Up;
        int target = up ? fr - 1 : fr + 1;
        // Without wrap the target at an edge is the focused row itself, so the search finds the
        // focused control again and the focus stays.
        if (up && fr == 0) target = wrap ? rows - 1 : 0;
        if (!up && fr == rows - 1) target = wrap ? 0 : rows - 1;
        const int stepR = up ? -1 : 1;
        // From inside the separate column, its own cells are tried first; other columns are
        // searched only if none of them is usable.
        if (fc == separateColumn)
            for (int r = target; r >= 0 && r < rows && !found; r += stepR) take(r, separateColumn);
        for (int r = target; r >= 0 && r < rows && !found; r += stepR) {
            // Within a row, the same column comes first, then those to its left, then those to its
            // right: from column 2 of 4 the order is 2, 1, 0, 3.
            for (int c = fc; c >= 0; --c)
                if (c != separateColumn) take(r, c);
            for (int c = fc; c < cols; ++c)
                if (c != separateColumn) take(r, c);
        }
    } else if (horizontal) {
        const bool left = key == Qt::Key_Left;
        int target = left ? fc - 1 : fc + 1;
        if (left && fc == 0) target = wrap ? cols - 1 : 0;
        if (!left && fc == cols - 1) target = wrap ? 0 : cols - 1;
        const int stepC = left ? -1 : 1;
        for (int c = target; c >= 0 && c < cols && !found; c += stepC) {
            // Within a column, the focused row comes first, then the rows above it, then those
            // below.
            for (int r = fr; r >= 0; --r) take(r, c);
            for (int r = fr; r < rows; ++r) take(r, c);
        }
    }
    // Entering the separate column from another one lands on entryRow, whichever row the search
    // hit. That cell is taken without the usable test; a negative entryRow turns this off.
    if (found && foundCol == separateColumn && fc != separateColumn && entryRow >= 0 && entryRow < rows) {
        found = cell(entryRow, separateColumn);
    }
    // The search ran off the grid, for example when every row above is unusable. Up takes the
    // first usable cell from the bottom row upwards; other keys, including those that are not
    // arrows, take the first from the top. This happens even without wrap.
    if (!found) {
        if (key == Qt::Key_Up) {
            for (int r = rows - 1; r >= 0 && !found; --r)
                for (int c = 0; c < cols && !found; ++c) take(r, c);
        } else {
            for (int r = 0; r < rows && !found; ++r)
                for (int c = 0; c < cols && !found; ++c) take(r, c);
        }
    }
    if (!found) return nullptr;
    found->setFocus(Qt::OtherFocusReason);
    return found;
}
