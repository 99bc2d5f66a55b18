/*
 * Lets the user pick a rectangle of cells, by dragging or by keys, and hands its two corners to
 * finishSelection. The mouse path keeps its corners in m_dragStart and m_dragEnd, the key path in
 * m_sx, m_sy, m_ex and m_ey; both share m_selecting and the frame m_rcFocus. Enter in
 * keyPressEvent sets m_lock, and only then does isLock take keys. Most changes end in redraw,
 * which rebuilds the image through mkImage before painting it.
 */
#include "setup/tcellgrid.h"

#include "dvr/tdvrapi.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TCellGrid::TCellGrid(QWidget* parent, int cols, int rows)
    : QWidget(parent, Qt::SubWindow | Qt::FramelessWindowHint), m_cols(std::clamp(cols, 1, int(MaxCols))),
      m_rows(std::clamp(rows, 1, int(MaxRows)))
{
    setFocusPolicy(Qt::ClickFocus);
}

QPoint TCellGrid::cellAt(QPoint pos) const
{
    // The 1 taken off is the border in front of the image. With cells 12.5 wide, x = 26 gives 25 /
    // 12.5 = column 2. Positions beyond the grid give cells beyond it, so callers clamp or test
    // the result.
    return QPoint(int(std::trunc((pos.x() - 1) / m_cellW)), int(std::trunc((pos.y() - 1) / m_cellH)));
}

// The corners may come in any order. The far edge is the next cell's start less one, so fractional
// cell sizes add up no error: columns 1 to 2 at 12.5 wide span pixels 12 to 36.
QRect TCellGrid::cellFrame(int c0, int r0, int c1, int r1) const
{
    const int left = std::min(c0, c1), right = std::max(c0, c1);
    const int top = std::min(r0, r1), bottom = std::max(r0, r1);
    return QRect(QPoint(int(std::trunc(left * m_cellW)), int(std::trunc(top * m_cellH))),
                 QPoint(int(std::trunc((right + 1) * m_cellW - 1)), int(std::trunc((bottom + 1) * m_cellH - 1))));
}

void TCellGrid::reset()
{
    m_selecting = false;
    m_lock = false;
    m_rcFocus = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TCellGrid::updateAlpha()
{
    const QPoint g = mapToGlobal(QPoint(1, 1));
    // the device may have no copy into its alpha plane; nothing depends on the result
    g_api.alphaCopy(&m_alpha, g.x(), g.y(), -1, -1, -1, -1);
}

void TCellGrid::redraw()
{
    mkImage();
    // Paints at once instead of queueing, so the image must already be rebuilt.
    repaint();
}

void TCellGrid::setFrameFromKeys()
{
    m_rcFocus = cellFrame(m_sx, m_sy, m_ex, m_ey);
}

int TCellGrid::isLock(int key)
{
    if (!m_lock) return 0;
    // the cursor the keys move: the start cell, or the end cell while a selection is open
    int& x = m_selecting ? m_ex : m_sx;
    int& y = m_selecting ? m_ey : m_sy;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The first Enter opens a selection at the start cell, the second closes it. Opened at (2,
        // 1) and moved to (5, 3), it reports 2, 1, 5, 3; then the start cell moves to (5, 3),
        // where the cursor stays.
        if (!m_selecting) {
            m_selecting = true;
            setFrameFromKeys();
            redraw();
            emit sg_request(0, m_sx, m_sy);
            return 1;
        }
        finishSelection(m_sx, m_sy, m_ex, m_ey);
        m_selecting = false;
        m_sx = m_ex;
        m_sy = m_ey;
        break;
    case JOG_RIGHT_KEY:
        if (++x >= m_cols) {
            x = 0;
            y = (y + 1) % m_rows;
        }
        break;
    case JOG_LEFT_KEY:
        if (--x < 0) {
            x = m_cols - 1;
            y = (y + m_rows - 1) % m_rows;
        }
        break;
    case Qt::Key_Left:
        x = (x + m_cols - 1) % m_cols;
        break;
    case Qt::Key_Right:
        x = (x + 1) % m_cols;
        break;
    case Qt::Key_Up:
        y = (y + m_rows - 1) % m_rows;
        break;
    case Qt::Key_Down:
        y = (y + 1) % m_rows;
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (m_selecting) {
            // the open selection is dropped without a report
            m_sx = m_ex;
            m_sy = m_ey;
        } else {
            // With no selection open, Escape or Backspace gives the keys back to the caller; with
            // one open, it takes a second press.
            m_lock = false;
        }
        m_selecting = false;
        break;
    default:
        return 1;
    }
    if (!m_selecting) {
        // Outside a selection the end cell follows the start cell, so the frame covers a single
        // cell.
        m_ex = m_sx;
        m_ey = m_sy;
    }
    setFrameFromKeys();
    redraw();
    return 1;
}

void TCellGrid::afterRelease()
{
    m_dragStart = m_dragEnd;
}

void TCellGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    // Exactly the left button: a press with another button held as well starts nothing.
    if (e->buttons() != Qt::LeftButton) return;
    // the one-pixel border at the right and bottom takes the nearest cell
    QPoint c = cellAt(e->pos());
    c = QPoint(std::clamp(c.x(), 0, m_cols - 1), std::clamp(c.y(), 0, m_rows - 1));
    m_selecting = true;
    m_dragStart = m_dragEnd = c;
    m_rcFocus = cellFrame(c.x(), c.y(), c.x(), c.y());
    redraw();
    emit sg_request(0, c.x(), c.y());
}

void TCellGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton || !m_selecting) return;
    const QPoint c = cellAt(e->pos());
    // Leaving the grid keeps the last cell inside it, and movement within one cell causes no
    // redraw.
    if (!inside(c.x(), c.y()) || c == m_dragEnd) return;
    m_dragEnd = limitDrag(c);
    m_rcFocus = cellFrame(m_dragStart.x(), m_dragStart.y(), m_dragEnd.x(), m_dragEnd.y());
    redraw();
}

void TCellGrid::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_selecting) return;
    const QPoint end = m_dragEnd;
    const int x = int(std::trunc(end.x() * m_cellW)), y = int(std::trunc(end.y() * m_cellH));
    // The frame shrinks from the dragged range to the cell where the drag ended.
    m_rcFocus = QRect(QPoint(x, y), QPoint(x + int(std::trunc(m_cellW)) - 1, y + int(std::trunc(m_cellH)) - 1));
    // A click without movement has equal corners and so reports a range of one cell.
    if (inside(end.x(), end.y()))
        finishSelection(m_dragStart.x(), m_dragStart.y(), end.x(), end.y());
    else
        mkImage();
    afterRelease();
    // Cleared last, so finishSelection and afterRelease still run with the selection marked open.
    m_selecting = false;
}

// The default handler would call mousePressEvent; left empty, the second press of a double click
// opens no selection, and its release finds nothing to report.
void TCellGrid::mouseDoubleClickEvent(QMouseEvent*) {}

void TCellGrid::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        isLock(e->key());
        m_selecting = false;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusOnEnter()) setFocus(Qt::OtherFocusReason);
        m_selecting = false;
        m_lock = true;
        setFrameFromKeys();
        redraw();
        break;
    default:
        break;
    }
    e->accept();
}

void TCellGrid::focusInEvent(QFocusEvent*)
{
    redraw();
}

void TCellGrid::focusOutEvent(QFocusEvent*)
{
    redraw();
}

void TCellGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!previewOn()) {
        p.fillRect(rect(), QColor(16, 16, 16));
        return;
    }
    p.setOpacity(paintOpacity());
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(16, 16, 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawImage(1, 1, m_image);
    // The frame also stays while the keys are locked to the grid, even without focus.
    if (hasFocus() || m_lock) {
        QPen pen(TRes::themeColor(37));
        pen.setWidth(3);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 3, height() - 3)));
    }
}

void TCellGrid::resizeEvent(QResizeEvent*)
{
    // At least one pixel each way, since a QImage of size 0 is null.
    const int w = std::max(1, width() - 2), h = std::max(1, height() - 2);
    m_cellW = double(width() - 2) / m_cols;
    m_cellH = double(height() - 2) / m_rows;
    // Keeps cellAt from dividing by zero when the widget is no larger than its border.
    if (m_cellW <= 0) m_cellW = 1.0;
    if (m_cellH <= 0) m_cellH = 1.0;
    m_image = QImage(w, h, QImage::Format_RGB32);
    m_image.fill(0xFF000000u);
    m_alpha = QImage(w, h, QImage::Format_RGB32);
    m_alpha.fill(0xFF000000u);
    // Called once cell sizes and both images are new, and before mkImage draws.
    resized();
    mkImage();
}

void TCellGrid::hideEvent(QHideEvent*)
{
    // The next Enter after showing the grid again starts from cell (0, 0).
    m_sx = m_sy = m_ex = m_ey = 0;
    m_lock = false;
    // a drag cut short by the hide does not keep the trace away
    m_selecting = false;
    m_rcFocus = QRect(QPoint(0, 0), QPoint(-1, -1));
}
