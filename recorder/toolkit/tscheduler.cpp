/*
 * Shows and edits a table of group values, one row per day and one cell per ten minutes, by mouse
 * or keys. Both ways mark an area in m_focusRect, have setdata() fill the cells behind it, and
 * call written() to repaint and signal the change. m_mode holds the area in use, and m_zoom with
 * m_firstHour decides which cells a column stands for. init() must run before the widget is used,
 * as it makes the buttons, the hit areas and the hover timer. Arrow and jog keys come in through
 * isLock(), while keyPressEvent() takes only Enter, Escape and Backspace.
 */
#include "toolkit/tscheduler.h"

#include "app/gobj.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "paint/fills.h"
#include "toolkit/tbutton.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

// The lower bound is applied last, so it wins if the bounds ever cross.
int clampTo(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}

} // namespace

// The width is split into 28 columns, 4 for the day labels and 24 for the grid, and the height
// into 10 rows: header, eight days, buttons. A width of 680 gives 680 / 28 = 24, already a
// multiple of 6, so a ten-minute cell is 4 pixels and one pixel stands for 150 seconds. The 8
// pixels left over stay outside the grid.
TScheduler::TScheduler(QWidget* parent, int id, const QSize& size) : QWidget(parent, Qt::FramelessWindowHint), m_id(id)
{
    resize(size);
    // a column holds six cells of whole pixels
    m_cellWidth = std::max(6, size.width() / 28 / 6 * 6);
    m_rowHeight = std::max(1, size.height() / 10);
    m_secPerPixel = 3600 / m_cellWidth;
}

// Call once: a second call would make another set of buttons and another timer.
void TScheduler::init()
{
    createButtons();
    reset();
}

void TScheduler::createButtons()
{
    const int cw = m_cellWidth, rh = m_rowHeight;
    const char* texts[4] = {"<", "+", "-", ">"};
    const int xs[4] = {1, 2 * cw + 1, 24 * cw - 1, 26 * cw - 1};
    for (int i = 0; i < 4; ++i) {
        // The index i is the id that sl_btnclicked() receives: 0 and 3 scroll, 1 zooms in, 2 zooms
        // out.
        m_buttons[i] = new TButton(this, nullptr, QString::fromLatin1(texts[i]), i, QColor(255, 255, 255), -1);
        m_buttons[i]->setGeometry(xs[i], 9 * rh, 2 * cw, rh);
        m_buttons[i]->show();
        connect(m_buttons[i], &TButton::sg_clicked, this, &TScheduler::sl_btnclicked);
    }
    // QRect built from two points includes both corners, hence the - 1 on each far edge. The four
    // areas share no pixel, so a point falls in one of them at most.
    m_cornerRect = QRect(QPoint(0, 0), QPoint(4 * cw - 1, rh - 1));
    m_headerRect = QRect(QPoint(4 * cw, 0), QPoint(28 * cw - 1, rh - 1));
    m_dayRect = QRect(QPoint(0, rh), QPoint(4 * cw - 1, 9 * rh - 1));
    m_gridRect = QRect(QPoint(4 * cw, rh), QPoint(28 * cw - 1, 9 * rh - 1));
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TScheduler::sl_timeout);
}

// Zeroed cells are not blank: 0 is a group value that paintEvent() fills with its first colour.
// The key cursor and m_mode keep their values, and no repaint is asked for.
void TScheduler::reset()
{
    m_zoom = 0;
    m_firstHour = 0;
    m_value = 0;
    m_curValue = 0;
    m_lock = 0;
    m_focusRect = QRect();
    m_lastRect = QRect();
    m_mouseStart = m_mouseCur = QPoint(0, 0);
    m_secPerPixel = 3600 / m_cellWidth;
    std::memset(m_data, 0, sizeof(m_data));
}

void TScheduler::setData(const char* block)
{
    if (!block) return;
    // Copies the full size of m_data, so the block must hold at least that many bytes. No signal
    // is sent for data set this way.
    std::memcpy(m_data, block, sizeof(m_data));
    repaint();
}

// Zoomed out, a column is an hour of six cells, so column 3 starts at cell 18, or 3:00. Zoomed in,
// a column is one cell: with m_firstHour 8, column 3 is cell 51, or 8:30.
int TScheduler::columnFirstCell(int col) const
{
    return m_zoom ? 6 * m_firstHour + col : 6 * col;
}

// Fills the cells chosen by mode; a and b are columns and rows in either order, not pixels. The
// header uses only a.x() and a day only a.y(). Day and corner modes take all cells of their rows
// even when zoomed in, where part of the day is out of view.
void TScheduler::setdata(int mode, QPoint a, QPoint b)
{
    int r1 = 0, r2 = -1, c1 = 0, c2 = -1; // rows and columns (inclusive); cells from the columns
    bool allCells = false;
    switch (mode) {
    case ModeHeader:
        r1 = 0, r2 = Rows - 1, c1 = c2 = clampTo(a.x(), 0, Columns - 1);
        break;
    case ModeDays:
        r1 = r2 = clampTo(a.y(), 0, Rows - 1), allCells = true;
        break;
    case ModeGrid:
        r1 = clampTo(std::min(a.y(), b.y()), 0, Rows - 1), r2 = clampTo(std::max(a.y(), b.y()), 0, Rows - 1);
        c1 = clampTo(std::min(a.x(), b.x()), 0, Columns - 1), c2 = clampTo(std::max(a.x(), b.x()), 0, Columns - 1);
        break;
    case ModeCorner:
        r1 = 0, r2 = Rows - 1, allCells = true;
        break;
    default:
        return;
    }
    // Writing the same box again steps each cell on by itself, so 3 and 4 become 4 and 0. A new
    // box gets one value throughout. The test needs m_focusRect to be still the box of this
    // selection, so callers move the box only after the write.
    const bool cycle = m_focusRect == m_lastRect;
    qDebug("========== setdata org(%d,%d,%d,%d) new(%d,%d,%d,%d) ===========", m_focusRect.left(), m_focusRect.top(),
           m_focusRect.right(), m_focusRect.bottom(), m_lastRect.left(), m_lastRect.top(), m_lastRect.right(),
           m_lastRect.bottom());
    const int value = writtenValue();
    int first = 0, last = Cells - 1;
    if (!allCells) {
        first = columnFirstCell(c1);
        last = columnFirstCell(c2) + columnCells() - 1;
    }
    first = clampTo(first, 0, Cells - 1);
    last = clampTo(last, 0, Cells - 1);
    for (int r = r1; r <= r2; ++r)
        for (int c = first; c <= last; ++c)
            m_data[r][c] = static_cast<unsigned char>(cycle ? (m_data[r][c] + 1) % 5 : value);
    if (!cycle) m_lastRect = m_focusRect;
}

void TScheduler::written()
{
    // Repaints before the signal, so the screen already shows the new cells while receivers run.
    // They get a pointer into this widget, not a copy.
    repaint();
    emit sg_changeValue(Change_Cells, m_curValue, &m_block);
}

void TScheduler::sl_btnclicked(int id, int)
{
    switch (id) {
    case 1:
        if (m_zoom == 0) {
            // the window opens an hour before the key cursor's column
            m_firstHour = clampTo(m_col - 1, 0, 20);
            m_secPerPixel = 600 / m_cellWidth;
            m_zoom = 1;
            repaint();
        }
        break;
    case 2:
        if (m_zoom) {
            m_zoom = 0;
            m_firstHour = 0;
            m_secPerPixel = 3600 / m_cellWidth;
            repaint();
        }
        break;
    case 0:
        // Scrolling goes by whole hours, six columns at a time, and does nothing when zoomed out,
        // where the whole day is visible.
        if (m_zoom && m_firstHour > 0) {
            --m_firstHour;
            repaint();
        }
        break;
    case 3:
        if (m_zoom && m_firstHour < 20) {
            ++m_firstHour;
            repaint();
        }
        break;
    default:
        break;
    }
}

QRect TScheduler::cellBox(int col, int row) const
{
    const int cw = m_cellWidth, rh = m_rowHeight;
    return QRect(QPoint(4 * cw + col * cw, rh + row * rh), QPoint(4 * cw + col * cw + cw - 1, rh + row * rh + rh - 1));
}

// Inverse of cellBox(), without limits, so callers first check the area the point is in. Over the
// header only x() is usable, and over the day labels only y().
QPoint TScheduler::gridCellAt(const QPoint& p) const
{
    return QPoint((p.x() - 4 * m_cellWidth) / m_cellWidth, (p.y() - m_rowHeight) / m_rowHeight);
}

QRect TScheduler::headerBox(int col) const
{
    const int cw = m_cellWidth, x = 4 * cw + col * cw;
    return QRect(QPoint(x, 2), QPoint(x + cw - 1, m_rowHeight - 1));
}

QRect TScheduler::dayBox(int row) const
{
    const int rh = m_rowHeight, y = rh + row * rh;
    return QRect(QPoint(2, y + 2), QPoint(4 * m_cellWidth - 1, y + rh - 1));
}

// The right and bottom edges lie one pixel beyond cellBox(), so a one-cell selection made with the
// keys does not equal the box of a click on that cell. setdata() therefore takes them for
// different boxes.
QRect TScheduler::selectionBox(QPoint a, QPoint b) const
{
    const int cw = m_cellWidth, rh = m_rowHeight;
    const int c1 = std::max(0, std::min(a.x(), b.x())), c2 = std::max(0, std::max(a.x(), b.x()));
    const int r1 = std::max(0, std::min(a.y(), b.y())), r2 = std::max(0, std::max(a.y(), b.y()));
    return QRect(QPoint(4 * cw + c1 * cw, rh + r1 * rh), QPoint(4 * cw + (c2 + 1) * cw, rh + (r2 + 1) * rh));
}

// Repaints just the old and the new box, each widened by grow so that the outline around it is
// covered too. An empty box removes the outline.
void TScheduler::setFocusBox(const QRect& box, int grow)
{
    if (box == m_focusRect) return;
    if (m_focusRect.isValid()) update(m_focusRect.adjusted(-grow, -grow, grow, grow));
    m_focusRect = box;
    if (box.isValid()) update(box.adjusted(-grow, -grow, grow, grow));
}

// Only marks the start and the box; cells are written on release. The mouse keeps its position in
// m_mouseStart and m_mouseCur and leaves the key cursor in m_col and m_row alone.
void TScheduler::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    setFocus(Qt::OtherFocusReason);
    const QPoint p = e->pos();
    const QPoint cell = gridCellAt(p);
    QRect box;
    if (m_cornerRect.contains(p)) {
        m_mode = ModeCorner;
        m_mouseStart = m_mouseCur = QPoint(0, 0);
        box = m_cornerRect.adjusted(2, 2, 0, 0);
    } else if (m_gridRect.contains(p)) {
        m_mode = ModeGrid;
        m_mouseStart = m_mouseCur = cell;
        box = cellBox(cell.x(), cell.y());
    } else if (m_headerRect.contains(p)) {
        m_mode = ModeHeader;
        m_mouseStart = m_mouseCur = QPoint(cell.x(), 0);
        box = headerBox(cell.x());
    } else if (m_dayRect.contains(p)) {
        m_mode = ModeDays;
        m_mouseStart = m_mouseCur = QPoint(0, cell.y());
        box = dayBox(cell.y());
    } else {
        m_mode = ModeNone;
        m_mouseStart = m_mouseCur = QPoint(0, 0);
    }
    setFocusBox(box, 2);
}

void TScheduler::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint p = e->pos();
    const QPoint cell = gridCellAt(p);
    // Only a drag in the grid stretches the box. Outside the grid the last cell reached stays the
    // end of the selection.
    if (m_gridRect.contains(p) && m_mode == ModeGrid) {
        if (cell == m_mouseCur) return;
        m_mouseCur = cell;
        setFocusBox(selectionBox(m_mouseStart, m_mouseCur), 2);
    } else if (m_headerRect.contains(p) && m_mode == ModeHeader) {
        m_mouseCur = QPoint(cell.x(), 0);
    } else if (m_dayRect.contains(p) && m_mode == ModeDays) {
        m_mouseCur = QPoint(0, cell.y());
    } else if (m_cornerRect.contains(p) && m_mode == ModeCorner) {
        m_mouseCur = QPoint(0, 0);
    }
}

// A write needs the release in the area where the press was, and for the header and day labels in
// the same column or row. Any other release leaves the cells unchanged, which lets the user cancel
// by moving away.
void TScheduler::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->pos();
    const QPoint cell = gridCellAt(p);
    if (m_cornerRect.contains(p)) {
        if (m_mode == ModeCorner) {
            setdata(ModeCorner, m_mouseStart, m_mouseCur);
            written();
        }
        return;
    }
    if (m_gridRect.contains(p)) {
        if (m_mode == ModeGrid) {
            setdata(ModeGrid, m_mouseStart, m_mouseCur);
            written();
        }
        // After a drag the box shrinks to the cell under the pointer. It must follow setdata(),
        // which stores the dragged box in m_lastRect; dragging over the same cells again then
        // cycles them.
        setFocusBox(cellBox(cell.x(), cell.y()), 2);
    } else if (m_headerRect.contains(p)) {
        if (m_mode == ModeHeader && cell.x() == m_mouseStart.x()) {
            setdata(ModeHeader, m_mouseStart, m_mouseCur);
            written();
        }
        setFocusBox(headerBox(cell.x()), 2);
    } else if (m_dayRect.contains(p)) {
        if (m_mode == ModeDays && cell.y() == m_mouseStart.y()) {
            setdata(ModeDays, m_mouseStart, m_mouseCur);
            written();
        }
        setFocusBox(dayBox(cell.y()), 2);
    } else {
        setFocusBox(QRect(), 2);
        m_mode = ModeNone;
        return;
    }
    m_mouseStart = m_mouseCur = QPoint(0, 0);
}

// Asks for the global cursor position every 100 ms, so hovering is noticed without a pressed
// button or mouse move events.
void TScheduler::sl_timeout()
{
    hoverAt(mapFromGlobal(QCursor::pos()));
}

void TScheduler::hoverAt(const QPoint& p)
{
    const int cw = m_cellWidth, rh = m_rowHeight;
    if (m_gridRect.contains(p)) {
        const int row = clampTo((p.y() - rh) / rh, 0, Rows - 1);
        // Turns pixels into seconds of the day, then into ten-minute cells. With 24-pixel columns,
        // 100 pixels into the grid is 100 * 150 = 15000 s, cell 25, or 4:10. Zoomed in from 8:00
        // it is 100 * 25 + 28800 = 31300 s, cell 52, or 8:40.
        const int cell = clampTo(((p.x() - 4 * cw) * m_secPerPixel + 3600 * m_firstHour) / 600, 0, Cells - 1);
        const int value = m_data[row][cell];
        if (value == m_curValue) return;
        qDebug("========= group value cur:%d new:%d[%d][%d] ==========", m_curValue, value, row, cell);
        m_curValue = value;
        emit sg_changeValue(Change_Hover, value, nullptr);
    } else if (m_curValue != -1) {
        m_curValue = -1;
        emit sg_changeValue(Change_Hover, -1, nullptr);
    }
}

int TScheduler::buttonIndex() const
{
    for (int i = 0; i < 4; ++i)
        if (m_buttons[i] && m_buttons[i] == m_focusBtn) return i;
    return -1;
}

// Moves the outline and the keyboard focus but not m_col and m_row, which callers set themselves.
// For ModeButtons, col is the button's index, and one outside 0 to 3 picks the first.
void TScheduler::moveFocus(int mode, int col, int row)
{
    if (m_focusBtn && m_focusBtn->hasFocus()) m_focusBtn->clearFocus();
    // Stored only when the area changes, so stepping from button to button keeps the area that Up
    // or Down returns to.
    if (mode != m_mode) m_prevMode = m_mode;
    m_mode = mode;
    if (mode == ModeButtons) {
        setFocusBox(QRect(), 1);
        m_focusBtn = m_buttons[col >= 0 && col < 4 ? col : 0];
        setFocus(Qt::OtherFocusReason);
        m_focusBtn->setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    setFocus(Qt::OtherFocusReason);
    const int cw = m_cellWidth, rh = m_rowHeight;
    if (mode == ModeHeader || mode == ModeDays || mode == ModeCorner) {
        col = std::max(0, col);
        row = std::max(0, row);
    }
    QRect box;
    switch (mode) {
    case ModeHeader:
        box = QRect(QPoint(4 * cw + col * cw, row * rh + 2), QPoint(4 * cw + col * cw + cw - 1, row * rh + rh - 1));
        break;
    case ModeDays:
    case ModeCorner: {
        // The corner lies in the header row and the days start one row below it, so the same
        // formula serves both with a different top.
        const int T = mode == ModeDays ? rh : 0;
        box = QRect(QPoint(col * cw + 2, T + row * rh + 2), QPoint(col * cw + 4 * cw - 1, T + row * rh + rh - 1));
        break;
    }
    case ModeGrid:
        box = cellBox(col, row);
        break;
    default:
        break;
    }
    qDebug("========= move focus org(%d,%d,%d,%d) ============", box.left(), box.top(), box.right(), box.bottom());
    setFocusBox(box, 1);
}

void TScheduler::escape()
{
    // With a selection open, the first Escape only drops it and leaves the cursor at the stretched
    // end: started in column 3 and stretched to 7, it lands on 7. The next Escape ends key mode,
    // and paintEvent() then hides the focus box.
    if (!m_lock) {
        m_active = 0;
        if (m_focusBtn) m_focusBtn->clearFocus();
        m_focusBtn = nullptr;
        setFocus(Qt::OtherFocusReason);
    } else {
        m_lock = 0;
        m_col = std::max(0, m_col2);
        m_row = std::max(0, m_row2);
        moveFocus(m_mode, m_col, m_row);
    }
    repaint();
}

void TScheduler::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    qDebug("========= TScheduler::keyPressEvent(%d) ============", key);
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        escape();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The first Enter only turns key mode on and shows the cursor where it was left; later
        // ones act through isLock(). Arrow keys have no effect here.
        if (m_active) {
            isLock(key);
        } else {
            m_active = 1;
            if (m_focusBtn) {
                m_focusBtn->setFocus(Qt::OtherFocusReason);
            } else {
                m_col = std::max(0, m_col);
                m_row = std::max(0, m_row);
                moveFocus(m_mode, m_col, m_row);
            }
        }
        repaint();
    }
}

void TScheduler::reportCursorCell(int key)
{
    // Takes the first cell of the cursor's column as its value, so an hour of mixed groups reports
    // the one at its start. The limits keep the indexes inside m_data.
    const int cell = clampTo(columnFirstCell(m_col), 0, Cells - 1);
    const int row = clampTo(m_row, 0, Rows - 1);
    const int value = m_data[row][cell];
    qDebug(key == Qt::Key_Up ? "KeyUp.. tx:%d ty:%d m_curValue:%d m_data:%d\n"
                             : "KeyDown.. tx:%d ty:%d m_curValue:%d m_data:%d\n",
           cell, row, m_curValue, value);
    if (value == m_curValue) return;
    m_curValue = value;
    emit sg_changeValue(Change_Hover, value, nullptr);
}

// Gives 0 only when key mode is off, so the owner can use the key elsewhere. In key mode it gives
// 1 even for keys it does not act on.
int TScheduler::isLock(int key)
{
    if (!m_active) return 0;
    qDebug("========= TScheduler::isLock(%d) ============", key);
    // Qt numbers Left, Up, Right and Down one after another, so a range test covers the four.
    const bool arrow = key >= Qt::Key_Left && key <= Qt::Key_Down;
    const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;

    // Comes before the ordinary moves: while a selection is open, arrows and jog stretch it and
    // the cursor stays as its fixed corner.
    if (m_lock && (arrow || jog)) {
        stretchSelection(key);
        return 1;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enterKey(key);
        return 1;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        escape();
        return 1;
    }
    if (!arrow && !jog) return 1;

    // the focus moves within its area or on to the next one; each area has its own step
    struct Row {
        int mode;
        void (TScheduler::*move)(const Move&);
    };
    static const Row kRows[] = {
        {ModeHeader, &TScheduler::moveInHeader},   {ModeDays, &TScheduler::moveInDays},
        {ModeGrid, &TScheduler::moveInGrid},       {ModeCorner, &TScheduler::moveInCorner},
        {ModeButtons, &TScheduler::moveInButtons},
    };
    const Move mv{key == Qt::Key_Up, key == Qt::Key_Down, key == Qt::Key_Left || key == JOG_LEFT_KEY, key};
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (r.mode == m_mode) row = &r;
    // A mode without an entry, such as ModeNone after a click outside the areas, starts again from
    // the corner.
    if (row) {
        (this->*row->move)(mv);
    } else {
        m_col = m_row = 0;
        moveFocus(ModeCorner, 0, 0);
    }
    reportCursorCell(key);
    return 1;
}

// Moves the free end m_col2, m_row2; the other end may lie on any side, as selectionBox() sorts
// them. Arrows stop at the edges, but the jog runs on through the rows: right from the last column
// of row 2 goes to column 0 of row 3, and from the last cell back to the first.
void TScheduler::stretchSelection(int key)
{
    switch (key) {
    case Qt::Key_Up:
        m_row2 = std::max(0, m_row2 - 1);
        break;
    case Qt::Key_Down:
        m_row2 = std::min(Rows - 1, m_row2 + 1);
        break;
    case Qt::Key_Left:
        m_col2 = std::max(0, m_col2 - 1);
        break;
    case Qt::Key_Right:
        m_col2 = std::min(Columns - 1, m_col2 + 1);
        break;
    case JOG_RIGHT_KEY:
        if (++m_col2 > Columns - 1) {
            m_col2 = 0;
            m_row2 = m_row2 >= Rows - 1 ? 0 : m_row2 + 1;
        }
        break;
    default:
        if (--m_col2 < 0) {
            m_col2 = Columns - 1;
            m_row2 = m_row2 <= 0 ? Rows - 1 : m_row2 - 1;
        }
        break;
    }
    setFocusBox(selectionBox(QPoint(m_col, m_row), QPoint(m_col2, m_row2)), 2);
}

void TScheduler::enterKey(int key)
{
    if (m_mode == ModeButtons) {
        if (m_focusBtn) {
            const int btn = buttonIndex();
            // The button gets a press and then a release, and moveFocus() then puts the focus back
            // on it so that Enter can be repeated.
            TDefWnd::postSpace(m_focusBtn, true);
            TDefWnd::postSpace(m_focusBtn, false);
            moveFocus(ModeButtons, btn, 0);
        }
        return;
    }
    const QPoint cursor(m_col, m_row);
    // the area of the focus box decides what Enter writes
    int area = ModeGrid;
    if (m_focusRect.isValid()) {
        if (m_cornerRect.contains(m_focusRect))
            area = ModeCorner;
        else if (m_headerRect.contains(m_focusRect))
            area = ModeHeader;
        else if (m_dayRect.contains(m_focusRect))
            area = ModeDays;
    }
    m_mode = area;
    if (area != ModeGrid) {
        setdata(area, cursor, cursor);
        written();
    } else if (m_lock) {
        setdata(ModeGrid, cursor, QPoint(m_col2, m_row2));
        written();
    } else {
        m_lock = 1;
        m_col2 = m_col;
        m_row2 = m_row;
        setFocusBox(selectionBox(cursor, cursor), 2);
    }
    reportCursorCell(key);
}

// The references let the steps below change the stored cursor itself. Going right past the last
// column leads to the first day label, which continues the reading order the jog follows.
void TScheduler::moveInHeader(const Move& mv)
{
    int& c = m_col;
    int& r = m_row;
    if (mv.up) {
        moveFocus(ModeButtons, 0, 0);
    } else if (mv.down) {
        r = 0;
        moveFocus(ModeGrid, c, 0);
    } else if (mv.left) {
        r = 0;
        if (c == 0) {
            moveFocus(ModeCorner, 0, 0);
        } else {
            --c;
            moveFocus(ModeHeader, c, 0);
        }
    } else if (c == Columns - 1) {
        c = r = 0;
        moveFocus(ModeDays, 0, 0);
    } else {
        ++c;
        moveFocus(ModeHeader, c, r);
    }
}

void TScheduler::moveInDays(const Move& mv)
{
    int& c = m_col;
    int& r = m_row;
    if (mv.up) {
        if (r == 0) {
            moveFocus(ModeCorner, 0, 0);
        } else {
            --r;
            moveFocus(ModeDays, c, r);
        }
    } else if (mv.down) {
        if (r == Rows - 1) {
            moveFocus(ModeButtons, 0, 0);
        } else {
            ++r;
            moveFocus(ModeDays, c, r);
        }
    } else if (mv.left) {
        // Left of a day label is the end of the row above: from row 3 the cursor goes to the last
        // column of row 2, and from the first day to the last header column.
        c = Columns - 1;
        if (r == 0) {
            moveFocus(ModeHeader, Columns - 1, 0);
        } else {
            --r;
            moveFocus(ModeGrid, Columns - 1, r);
        }
    } else {
        moveFocus(ModeGrid, c, r);
    }
}

void TScheduler::moveInGrid(const Move& mv)
{
    int& c = m_col;
    int& r = m_row;
    if (mv.up) {
        if (r == 0) {
            moveFocus(ModeHeader, c, 0);
        } else {
            --r;
            moveFocus(ModeGrid, c, r);
        }
    } else if (mv.down) {
        if (r == Rows - 1) {
            moveFocus(ModeButtons, 0, 0);
        } else {
            ++r;
            moveFocus(ModeGrid, c, r);
        }
    } else if (mv.left) {
        if (c == 0) {
            moveFocus(ModeDays, 0, r);
        } else {
            --c;
            moveFocus(ModeGrid, c, r);
        }
    } else if (c == Columns - 1 && r == Rows - 1) {
        c = r = 0;
        moveFocus(ModeCorner, 0, 0);
    } else if (c == Columns - 1) {
        c = 0;
        ++r;
        moveFocus(ModeDays, 0, r);
    } else {
        ++c;
        moveFocus(ModeGrid, c, r);
    }
}

void TScheduler::moveInCorner(const Move& mv)
{
    if (mv.up || mv.left) {
        moveFocus(ModeButtons, 0, 0);
    } else if (mv.down) {
        m_col = m_row = 0;
        moveFocus(ModeDays, 0, 0);
    } else {
        moveFocus(ModeHeader, 0, 0);
    }
}

// Left and right arrows circle among the four buttons, while the jog leaves them at either end:
// back from the first to the last grid cell, on from the last to the corner. That is why mv.key is
// tested here and not mv.left, which is true for both.
void TScheduler::moveInButtons(const Move& mv)
{
    const int btn = buttonIndex();
    if (mv.up || mv.down) {
        moveFocus(m_prevMode, m_col, m_row);
    } else if (mv.key == Qt::Key_Left) {
        moveFocus(ModeButtons, btn <= 0 ? 3 : btn - 1, 0);
    } else if (mv.key == JOG_LEFT_KEY) {
        if (btn == 0) {
            m_col = Columns - 1;
            m_row = Rows - 1;
            moveFocus(ModeGrid, m_col, m_row);
        } else {
            moveFocus(ModeButtons, btn - 1, 0);
        }
    } else if (mv.key == Qt::Key_Right) {
        moveFocus(ModeButtons, btn == 3 ? 0 : btn + 1, 0);
    } else if (btn == 3) {
        m_col = m_row = 0;
        moveFocus(ModeCorner, 0, 0);
    } else {
        moveFocus(ModeButtons, btn + 1, 0);
    }
}

void TScheduler::enterEvent(QEvent*)
{
    // Pointing at the widget is enough for isLock() to accept keys; no Enter is needed first.
    m_active = 1;
    setFocus(Qt::OtherFocusReason);
    m_timer->start();
}

void TScheduler::leaveEvent(QEvent*)
{
    m_active = 0;
    clearFocus();
    m_timer->stop();
}

void TScheduler::hideEvent(QHideEvent*)
{
    // The next showing starts with the cursor at the first cell; the data and the zoom are kept.
    m_col = m_row = m_col2 = m_row2 = 0;
    m_focusRect = QRect();
    m_active = 0;
    // The timer exists only after createButtons(), and a hide may come before that.
    if (m_timer) m_timer->stop();
}

void TScheduler::focusOutEvent(QFocusEvent*)
{
    if (m_focusRect.isValid()) update(m_focusRect.adjusted(-1, -1, 1, 1));
}

void TScheduler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width(), H = height();
    const int cw = m_cellWidth, rh = m_rowHeight;
    p.fillRect(rect(), TRes::themeColor(33, Qt::gray));
    p.setPen(TRes::themeColor(35, Qt::gray));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), QPoint(W - 2, H - 2)).adjusted(0, 0, -1, -1));
    p.fillRect(QRect(QPoint(0, 0), QPoint(W - 1, rh - 1)), TRes::themeColor(35, Qt::gray));
    p.fillRect(QRect(QPoint(0, rh), QPoint(4 * cw - 1, 9 * rh - 1)), TRes::themeColor(35, Qt::gray));

    const QColor groups[4] = {QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255), QColor(100, 100, 100)};
    const int first = m_zoom ? 6 * m_firstHour : 0;
    const int count = m_zoom ? 24 : Cells;
    // The column width is a multiple of 6, so six cells fill a column exactly and the colours stay
    // in line with the hour lines.
    const int px = m_zoom ? cw : cw / 6;
    for (int r = 0; r < Rows; ++r) {
        int i = 0;
        // Neighbouring cells of equal value are painted as one rectangle: with 4-pixel cells, 36
        // equal cells from midnight make a single fill 144 wide. Value 4 has no colour and leaves
        // the background showing.
        while (i < count) {
            const int v = m_data[r][first + i];
            int end = i + 1;
            while (end < count && m_data[r][first + end] == v) ++end;
            if (v < 4) p.fillRect(4 * cw + i * px, rh * (r + 1), (end - i) * px, rh, groups[v]);
            i = end;
        }
    }

    p.setPen(TRes::themeColor(33, Qt::gray));
    p.drawText(m_cornerRect, Qt::AlignCenter, TString::uiText(52));
    for (int i = 0; i < Rows; ++i)
        drawTextFit(&p, QRect(0, rh * (i + 1), 4 * cw, rh), Qt::AlignCenter, TString::uiText(179 + i));
    for (int i = 0; i <= Rows; ++i)
        fills::line(p, 0, rh * (i + 1), 28 * cw, rh * (i + 1), TRes::themeColor(35, Qt::gray));

    // One pass more than there are columns, without a label, draws the line that closes the grid
    // on the right. The lines come after the fills, which would cover them.
    for (int c = 0; c <= Columns; ++c) {
        const int x = 4 * cw + c * cw;
        if (c < Columns) {
            p.setPen(TRes::themeColor(33, Qt::gray));
            if (!m_zoom) {
                // a blank either side, so two-digit hours stand apart and the last clears the edge
                drawTextFit(&p, QRect(x, 0, cw, rh).adjusted(2, 0, -2, 0), Qt::AlignCenter, QString::number(c));
            } else if (c % 6 == 0) {
                fills::line(p, x, rh / 2, x, rh, TRes::themeColor(33, Qt::gray));
                drawTextFit(&p, QRect(x, 0, 2 * cw, rh), Qt::AlignCenter,
                            QString::asprintf("%d:00", m_firstHour + c / 6));
            }
        }
        fills::line(p, x, rh, x, H - rh, TRes::themeColor(35, Qt::gray));
    }

    fills::rectOutline(p, QRect(QPoint(0, 0), QPoint(W - 1, H - 1)),
                       hasFocus() || m_active ? TRes::themeColor(37, Qt::gray) : TRes::themeColor(35, Qt::gray), 2);
    if (m_active) {
        if (m_mode == ModeButtons) {
            // enterEvent() gives the focus to the widget itself, so a button that was in use gets
            // it back at the next paint.
            if (m_focusBtn && !m_focusBtn->hasFocus()) m_focusBtn->setFocus(Qt::OtherFocusReason);
        } else if (m_focusRect.isValid()) {
            fills::rectOutline(p, m_focusRect, TRes::themeColor(37, Qt::gray), 2);
        }
    }
}
