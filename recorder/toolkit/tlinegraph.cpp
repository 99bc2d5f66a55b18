/*
 * Draws a day of recordings as rows of minute cells and turns mouse, key and button input into a
 * time of day. The cursor is stored as a pixel, m_cursorX, and pos2time derives its time from
 * m_zoom and m_start, so zooming or panning changes the time under a cursor that stays in place.
 * Buttons change the zoom and the start, normalise then fits the window into the day, and refresh
 * repaints. The bar geometry comes from layout, so resizeGraph or setRows has to run before
 * positions mean anything. Both also empty the cells, which therefore have to be filled
 * afterwards.
 */
#include "toolkit/tlinegraph.h"

#include "app/gobj.h"
#include "paint/fills.h"
#include "toolkit/tbutton.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

// The id and the size are ignored. Clamping the row count keeps the division in layout away from
// zero and the row index inside m_cells.
TLineGraph::TLineGraph(QWidget* parent, int rows, int, QSize)
    : QWidget(parent, Qt::SubWindow), m_rows(std::max(1, std::min<int>(rows, MaxRows)))
{
    setAttribute(Qt::WA_OpaquePaintEvent); // each paint fills the whole graph
}

void TLineGraph::init()
{
    createButtons();
    reset();
    for (TButton* b : m_buttons)
        if (b) connect(b, &TButton::sg_clicked, this, &TLineGraph::sl_btnclicked);
}

void TLineGraph::createButtons()
{
    // The id is the index in m_buttons as well as the id sl_btnclicked receives. Slots 2 and 3
    // stay null, hence the null checks wherever the array is walked.
    const struct {
        int id;
        const char* text;
    } specs[] = {{0, "<"}, {1, "+"}, {5, ">"}, {4, "-"}};
    for (const auto& s : specs) {
        auto* b = new TButton(this, nullptr, QString::fromLatin1(s.text), s.id, QColor(255, 255, 255), -1);
        b->resize(40, 18);
        b->show();
        m_buttons[s.id] = b;
    }
    placeButtons();
}

void TLineGraph::placeButtons()
{
    // The pan buttons take the outer corners and the zoom buttons sit inside them. With W 580 and
    // buttons 40 wide, the x positions are 2, 42, 498 and 538.
    const int W = width(), H = height();
    const int w0 = m_buttons[0] ? m_buttons[0]->width() : 40;
    if (m_buttons[0]) m_buttons[0]->move(2, H - 20);
    if (m_buttons[1]) m_buttons[1]->move(w0 + 2, H - 20);
    if (m_buttons[5]) m_buttons[5]->move(W - 2 - w0, H - 20);
    if (m_buttons[4]) m_buttons[4]->move(W - 2 - 2 * w0, H - 20);
    m_btnRow = QRect(QPoint(0, H - 20), QPoint(W - 1, H - 1));
}

void TLineGraph::resizeGraph(const QSize& size)
{
    resize(size);
    layout(size);
}

void TLineGraph::setRows(int rows, int firstChannel)
{
    // rows beyond the cell block would paint outside it
    m_rows = std::max(1, std::min<int>(rows, MaxRows));
    m_firstChannel = firstChannel;
    layout(size());
}

void TLineGraph::layout(const QSize& size)
{
    m_cursorActive = 0;
    m_keyMode = 0;
    // The width is split into 27 hour widths, 24 for the bar and the rest, remainder included, for
    // the channel labels on the left. A width of 660 gives 24 pixels an hour and m_barX 84. The
    // minimum of 1 keeps barWidth above zero, by which pos2time divides.
    m_hourWidth = std::max(1, size.width() / 27);
    m_barX = size.width() - 24 * m_hourWidth;
    m_cursorX = m_barX;
    // Pixels left over by the division stay empty below the last row.
    m_rowHeight = (size.height() - m_top - m_bottom) / m_rows;
    clearCells();
}

void TLineGraph::reset()
{
    m_zoom = 0;
    m_start = 0;
    m_end = 86400;
    m_cursorX = m_barX;
    clearCells();
}

void TLineGraph::clearCells()
{
    std::memset(m_cells, 0, sizeof(m_cells));
}

void TLineGraph::setCell(int row, int minute, int value)
{
    if (row < 0 || row >= MaxRows || minute < 0 || minute >= Minutes) return;
    m_cells[row][minute] = static_cast<unsigned char>(value);
}

int TLineGraph::cell(int row, int minute) const
{
    if (row < 0 || row >= MaxRows || minute < 0 || minute >= Minutes) return 0;
    return m_cells[row][minute];
}

void TLineGraph::setCells(const QByteArray& cells)
{
    // A block shorter than the array leaves the remaining rows empty instead of showing the
    // previous day, and a longer one is cut to the array.
    std::memset(m_cells, 0, sizeof(m_cells));
    std::memcpy(m_cells, cells.constData(), std::min<size_t>(cells.size(), sizeof(m_cells)));
    refresh();
}

void TLineGraph::refresh()
{
    if (!isVisible()) return;
    update();
    // Pending events, the repaint among them, are handled before this returns, so other slots can
    // run inside the call. Callers finish their state changes first.
    QCoreApplication::processEvents();
}

// Seconds the bar covers: 24 hours at zoom 0, 4 at zoom 1 and 2 at zoom 2.
int TLineGraph::span() const
{
    return m_zoom == 0 ? 86400 : m_zoom == 1 ? 14400 : 7200;
}

int TLineGraph::pos2time() const
{
    const int barW = barWidth();
    const int base = m_zoom == 0 ? 0 : m_start;
    // With a bar 576 wide at zoom 1 and m_start 28800, a cursor 144 pixels into the bar gives 144
    // * 14400 / 576 + 28800 = 32400, which is 09:00. Multiplying before dividing keeps the
    // precision.
    return (m_cursorX - m_barX) * span() / barW + base;
}

int TLineGraph::time2pos(int offset) const
{
    return offset * barWidth() / span() + m_barX;
}

// Keeps the window inside the day. The buttons leave m_start on whole hours, so a 4-hour window
// moved to 21:00 (75600) goes back to 20:00, and a 2-hour window at 23:00 goes back to 22:00.
// m_end follows from m_start and has to be renewed after each change of either zoom or start.
void TLineGraph::normalise()
{
    if (m_start < 0) m_start = 0;
    if (m_zoom == 0) {
        m_start = 0;
        m_end = 86400;
    } else if (m_zoom == 1) {
        if (m_start > 75599) m_start = 72000;
        m_end = m_start + 14400;
    } else {
        if (m_start > 82799) m_start = 79200;
        m_end = m_start + 7200;
    }
}

void TLineGraph::sl_btnclicked(int id, int)
{
    switch (id) {
    case 1:
        if (m_zoom < 2) {
            // The new window starts at the full hour under the cursor: 09:40 is 34800 seconds and
            // gives 32400. This has to precede the zoom change, because pos2time reads m_zoom.
            m_start = pos2time() / 3600 * 3600;
            m_zoom = m_zoom + 1;
        }
        break;
    case 4:
        if (m_zoom == 1) {
            m_zoom = 0;
            m_start = 0;
        } else if (m_zoom == 2) {
            // The start is kept, and normalise pulls it back if the wider window would pass
            // midnight, for instance from 22:00 to 20:00.
            m_zoom = 1;
        }
        break;
    case 0:
        // A pan moves by one hour and does nothing at zoom 0, where the whole day is in view.
        if (m_zoom) m_start -= 3600;
        break;
    case 5:
        if (m_zoom) m_start += 3600;
        break;
    default:
        break;
    }
    normalise();
    refresh();
}

void TLineGraph::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    m_cursorActive = 0;
    const int x = e->x(), y = e->y();
    if (inBar(x) && m_top <= y && y < m_top + m_rows * m_rowHeight) {
        m_cursorActive = 1;
        if (x != m_cursorX) {
            m_cursorX = x;
            update();
            QCoreApplication::processEvents();
        }
    }
}

void TLineGraph::mouseReleaseEvent(QMouseEvent*)
{
    m_cursorActive = 0;
    // The test uses the stored cursor and not the release point, so a press in the bar released
    // elsewhere still reports the time.
    if (inBar(m_cursorX)) emit sg_request(Req_Cursor, pos2time());
}

void TLineGraph::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt delivers press, release, double click and release, so a Req_Cursor goes out before this
    // request and another one after it.
    if (inBar(m_cursorX)) emit sg_request(Req_Play, pos2time());
}

void TLineGraph::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        m_cursorActive = 1;
        // Key mode outlasts the mouse release that clears m_cursorActive; Escape in keyAction or a
        // new layout ends it.
        m_keyMode = 1;
        repaint();
    }
}

int TLineGraph::focusedButton() const
{
    for (int i = 0; i < 6; ++i)
        if (m_buttons[i] && m_buttons[i]->hasFocus()) return i;
    return -1;
}

// Walking the indices 0, 1, 4, 5 is also the order on screen from left to right. The null slots
// are skipped, and at either end the focus stays where it is.
void TLineGraph::focusNextButton(int from, int step)
{
    for (int i = from + step; i >= 0 && i < 6; i += step) {
        if (m_buttons[i]) {
            m_buttons[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Moves the cursor to a multiple of the step, counted from the window start: 60, 10 or 5 minutes
// by zoom. At zoom 0 a step right from 01:30 computes (5400 + 3600) / 3600 * 3600 = 7200, so it
// lands on 02:00.
void TLineGraph::stepCursor(int direction)
{
    const int step = m_zoom == 0 ? 3600 : m_zoom == 1 ? 600 : 300;
    const int t = pos2time();
    int offset;
    if (direction < 0) {
        offset = std::max(0, (t - m_start - step) / step * step);
    } else {
        // the cursor stops at the window's last second, inside the bar
        offset = std::min((t - m_start + step) / step * step, span() - 1);
    }
    const int x = time2pos(offset);
    if (x == m_cursorX) return;
    m_cursorX = x;
    update();
    QCoreApplication::processEvents();
}

// Once the bar has the keys it reports each one as used, including those it has no action for, so
// the caller does not act on them too.
int TLineGraph::keyAction(int key)
{
    if (!m_keyMode && !m_cursorActive) return 0;
    const int focused = focusedButton();
    if (key < Qt::Key_Escape || key > Qt::Key_Down) return 1;
    switch (key) {
    case Qt::Key_Escape:
        // Clearing both flags makes the next call return 0, which gives the keys back to the
        // caller.
        m_keyMode = 0;
        m_cursorActive = 0;
        repaint();
        break;
    case Qt::Key_Left:
        if (focused < 0)
            stepCursor(-1);
        else
            focusNextButton(focused, -1);
        break;
    case Qt::Key_Right:
        if (focused < 0)
            stepCursor(1);
        else
            focusNextButton(focused, 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down switch between the graph and the button row, entering the row at the zoom-in
        // button.
        if (focused < 0) {
            if (m_buttons[1]) m_buttons[1]->setFocus(Qt::OtherFocusReason);
        } else {
            m_cursorActive = 1;
            setFocus(Qt::OtherFocusReason);
        }
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused < 0) {
            const int t = pos2time();
            qDebug("========== time graph h:%d m:%d s:%d ==============", t / 3600, t % 3600 / 60, t % 60);
            emit sg_request(Req_Play, t);
        } else {
            // A posted press and release make a full click, which comes back through
            // sl_btnclicked.
            TDefWnd::postSpace(m_buttons[focused], true);
            TDefWnd::postSpace(m_buttons[focused], false);
        }
        break;
    default:
        break;
    }
    return 1;
}

void TLineGraph::paintEvent(QPaintEvent*)
{
    // The key gathers the state that drawGraph draws from, including the theme colours 33 to 37.
    // Whatever else drawGraph is made to read has to be added here, since the key is what tells
    // the cache that the picture has changed.
    TPaintKey key;
    key.add(m_rows).add(m_firstChannel).add(m_barX).add(m_hourWidth).add(m_rowHeight).add(m_top).add(m_zoom);
    key.add(m_start).add(m_end).add(m_cursorX).add(m_cursorActive).add(m_btnRow).add(hasFocus()).add(pos2time());
    for (int r = 0; r < m_rows && r < MaxRows; ++r) key.addBytes(m_cells[r], Minutes);
    for (int id = 33; id <= 37; ++id) key.add(TRes::themeColor(id, Qt::gray));
    m_paintCache.paint(this, key, [this](QPainter& p) { drawGraph(p); });
}

void TLineGraph::drawGraph(QPainter& p)
{
    const int W = width();
    const int barW = barWidth();
    const int sp = span();
    const int rowsBottom = m_top + m_rows * m_rowHeight;
    p.fillRect(rect(), TRes::themeColor(33, Qt::gray));
    p.fillRect(QRect(QPoint(0, m_top), QPoint(m_barX - 1, rowsBottom - 1)), TRes::themeColor(36, Qt::gray));

    // a run of equal minutes is one rectangle: the same pixels as one per minute
    const QColor normal(100, 255, 200), event(0, 0, 255);
    const int first = m_start / 60, last = m_end / 60;
    // Left edge of a minute: with m_start 28800, a bar of 576 pixels at 84 and zoom 1, minute 540
    // gives 3600 * 576 / 14400 + 84 = 228.
    auto xOf = [&](int minute) { return (60 * minute - m_start) * barW / sp + m_barX; };
    for (int r = 0; r < m_rows && r < MaxRows; ++r) {
        const int top = m_top + r * m_rowHeight;
        int m = first;
        while (m < last && m < Minutes) {
            const int v = m_cells[r][m] > 1 ? 2 : m_cells[r][m];
            int end = m + 1;
            while (end < last && end < Minutes && (m_cells[r][end] > 1 ? 2 : m_cells[r][end]) == v) ++end;
            if (v) {
                const int x1 = xOf(m), x2 = xOf(end);
                // At zoom 0 a minute can be narrower than a pixel, and a run that rounds to no
                // width draws nothing.
                if (x2 > x1) p.fillRect(x1, top, x2 - x1, m_rowHeight, v == 1 ? normal : event);
            }
            m = end;
        }
    }

    p.fillRect(QRect(QPoint(0, 0), QPoint(W - 1, m_top - 1)), TRes::themeColor(35, Qt::gray));
    const QColor grid = TRes::themeColor(35, Qt::gray);
    fills::line(p, 0, m_top, m_barX + barW, m_top, grid);
    QFont font = QApplication::font();
    p.setFont(font);
    for (int r = 0; r < m_rows; ++r) {
        const int top = m_top + r * m_rowHeight;
        // Rows of 16 pixels or less get no channel label. Channels count from 0 in the code and
        // from 1 on screen.
        if (m_rowHeight > 16) {
            p.setPen(TRes::themeColor(33, Qt::gray));
            p.drawText(QRect(QPoint(0, top), QPoint(m_barX - 5, top + m_rowHeight - 1)),
                       Qt::AlignRight | Qt::AlignVCenter, QString::asprintf("%dCH", m_firstChannel + 1 + r));
        }
        fills::line(p, 0, top + m_rowHeight, m_barX + barW, top + m_rowHeight, grid);
    }

    QFont narrow = font;
    narrow.setStretch(90);
    p.setFont(narrow);
    const int hw = m_hourWidth;
    // The 24 columns stand for 1 hour, 10 minutes or 5 minutes by zoom, and the 25th line closes
    // the right edge without a label.
    for (int c = 0; c <= 24; ++c) {
        const int x = m_barX + c * hw;
        if (c < 24) {
            p.setPen(TRes::themeColor(33, Qt::gray));
            if (m_zoom == 0) {
                p.drawText(QRect(x - hw / 2, 0, hw, m_top), Qt::AlignCenter, QString::number(c));
            } else if ((m_zoom == 1 && c % 3 == 0) || (m_zoom == 2 && c % 4 == 0)) {
                // Labels come every 30 minutes at zoom 1 and every 20 at zoom 2. With a start of
                // 08:00, column 9 at zoom 1 reads 09:30 and column 16 at zoom 2 reads 09:20.
                const QString label = m_zoom == 1
                                          ? QString::asprintf("%02d:%02d", c / 6 + m_start / 3600, c % 6 * 10)
                                          : QString::asprintf("%02d:%02d", c / 12 + m_start / 3600, c % 12 / 2 * 10);
                p.drawText(QRect(QPoint(x - hw, 0), QPoint(x + hw - 1, m_top - 1)), Qt::AlignCenter, label);
                fills::line(p, x, m_rowHeight / 2, x, m_rowHeight, TRes::themeColor(33, Qt::gray));
            }
        }
        fills::line(p, x, m_top, x, rowsBottom, grid);
    }

    p.setFont(font);
    p.fillRect(m_btnRow, TRes::themeColor(35, Qt::gray));
    const int t = pos2time();
    p.setPen(TRes::themeColor(33, Qt::gray));
    p.drawText(m_btnRow, Qt::AlignCenter, QString::asprintf("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60));

    const bool focused = hasFocus();
    // The highlight colour shows where the keys go: on the cursor while it is active, otherwise on
    // the outer frame.
    fills::line(p, m_cursorX, m_top + 1, m_cursorX, rowsBottom - 1,
                focused && m_cursorActive ? TRes::themeColor(37, Qt::gray) : QColor(255, 0, 0), 2);
    fills::rectOutline(p, QRect(QPoint(1, 1), QPoint(W - 2, height() - 2)),
                       focused && !m_cursorActive ? TRes::themeColor(37, Qt::gray) : TRes::themeColor(35, Qt::gray), 2);
}
