/*
 * Shows a grid of on/off cells and lets the mouse or keys flip them, reporting each flip through
 * sg_request. Two positions are kept: the key cursor in data cells, and the focus cell in grid
 * cells, which count the header row and the title columns too. Enter in keyPressEvent starts edit
 * mode; from then on cursor keys act through isLock, until Escape, Backspace or loss of focus ends
 * it. State changes only schedule repaints; paintEvent renders the touched part into the image and
 * copies it to the screen.
 */
#include "setup/talarmtbl.h"

#include "app/textconv.h"
#include "toolkit/tdefwnd.h"
#include "paint/fills.h"
#include "toolkit/tres.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace
{

QRect grown(const QRect& r)
{
    return r.adjusted(-1, -1, 1, 1);
}

} // namespace

TAlarmtbl::TAlarmtbl(QWidget* parent) : QWidget(parent, Qt::SubWindow | Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::ClickFocus);
    // the image holds every pixel; Qt need not clear what is painted over anyway
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TAlarmtbl::~TAlarmtbl() = default;

void TAlarmtbl::setCellSize(int w, int h)
{
    // At least one pixel, since mousePressEvent divides by the cell size.
    m_cellW = std::max(1, w);
    m_cellH = std::max(1, h);
}

void TAlarmtbl::setTableSize(int rows, int cols)
{
    m_rows = std::clamp(rows, 1, int(MaxRows));
    m_cols = std::clamp(cols, 1, int(MaxCols));
    std::memset(m_cells, 0, sizeof m_cells);
    // Pulls the key cursor back into a smaller table: column 7 becomes 3 when only 4 columns
    // remain.
    m_curCol = std::min(m_curCol, m_cols - 1);
    m_curRow = std::min(m_curRow, m_rows - 1);
}

QRect TAlarmtbl::cellRect(int row, int col) const
{
    // With 4 title columns and cells of 30 x 20, data cell (0, 2) starts at x = 6 * 30 = 180, y =
    // 20.
    return QRect((m_headerCols + col) * m_cellW, (row + 1) * m_cellH, m_cellW, m_cellH);
}

void TAlarmtbl::setFocusRect(const QRect& r)
{
    // The old frame has to be scheduled before m_focusRect is overwritten, or it would stay on the
    // screen.
    if (!m_focusRect.isEmpty()) update(grown(m_focusRect));
    m_focusRect = r;
    if (!r.isEmpty()) update(grown(r));
}

void TAlarmtbl::followCursor()
{
    setFocusRect(cellRect(m_curRow, m_curCol));
}

// Any non-zero value flips to 0. The cell is stored before the signal, so a receiver reading
// m_cells sees the new state. No repaint is requested here: both callers frame the cell first, and
// that queued update paints the new value.
void TAlarmtbl::toggle(int row, int col)
{
    quint8& cell = m_cells[row][col];
    cell = cell == 0 ? 1 : 0;
    emit sg_request(row, col, cell);
}

void TAlarmtbl::leaveEdit()
{
    m_edit = 0;
    m_focusCol = m_focusRow = 0;
    // Corners (0, 0) and (-1, -1) make a rectangle of width and height 0, which isEmpty() reports
    // as no frame.
    m_focusRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    update();
}

int TAlarmtbl::isLock(int key)
{
    qDebug("============ TAlarmtbl::isLock(%d) ===========", key);
    if (!m_edit) return 0;
    if (m_focusCol == 0 || m_focusRow == 0) return 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        followCursor();
        toggle(m_curRow, m_curCol);
        return 1;
    case Qt::Key_Up:
        // Adding m_rows first keeps the modulo from going negative: from row 0 of 5, (0 + 4) % 5
        // gives row 4.
        m_curRow = (m_curRow + m_rows - 1) % m_rows;
        break;
    case Qt::Key_Down:
        m_curRow = (m_curRow + 1) % m_rows;
        break;
    case Qt::Key_Left:
        m_curCol = (m_curCol + m_cols - 1) % m_cols;
        break;
    case Qt::Key_Right:
        m_curCol = (m_curCol + 1) % m_cols;
        break;
    case JOG_RIGHT_KEY:
        // The jog walks in reading order: with 2 rows and 3 columns, (0, 2) is followed by (1, 0),
        // and the last cell (1, 2) by (0, 0).
        if (++m_curCol == m_cols) {
            m_curCol = 0;
            m_curRow = (m_curRow + 1) % m_rows;
        }
        break;
    case JOG_LEFT_KEY:
        if (--m_curCol < 0) {
            m_curCol = m_cols - 1;
            m_curRow = (m_curRow + m_rows - 1) % m_rows;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        leaveEdit();
        return 1;
    default:
        // Other keys are swallowed too, so the page does not act on them during edit mode.
        return 1;
    }
    m_focusCol = m_headerCols + m_curCol;
    m_focusRow = m_curRow + 1;
    followCursor();
    return 1;
}

// Enter always starts at the first data cell, not at the last cursor position. Arrow keys do
// nothing here; they move the cursor only when passed to isLock.
void TAlarmtbl::keyPressEvent(QKeyEvent* e)
{
    qDebug("============ TAlarmtbl::keyPressEvent(%d) ===========", e->key());
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        isLock(e->key());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        m_focusCol = m_headerCols;
        m_focusRow = 1;
        m_curCol = m_curRow = 0;
        m_edit = 1;
        followCursor();
        update();
        break;
    default:
        break;
    }
    e->accept();
}

void TAlarmtbl::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
}

void TAlarmtbl::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    // Without a framed cell the focus outline runs round the whole image, so only a full repaint
    // removes it.
    if (m_focusRect.isEmpty()) update();
    e->accept();
    const int gc = e->pos().x() / m_cellW;
    const int gr = e->pos().y() / m_cellH;
    // Integer division truncates towards zero, so x = -5 would count as column 0; negative
    // positions need their own test.
    if (e->pos().x() < 0 || e->pos().y() < 0) return;
    if (gc < m_headerCols || gc >= m_headerCols + m_cols || gr < 1 || gr > m_rows) return;
    m_focusCol = gc;
    m_focusRow = gr;
    setFocusRect(QRect(gc * m_cellW, gr * m_cellH, m_cellW, m_cellH));
    toggle(gr - 1, gc - m_headerCols);
}

void TAlarmtbl::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
}

void TAlarmtbl::focusInEvent(QFocusEvent*)
{
    update();
}

void TAlarmtbl::focusOutEvent(QFocusEvent*)
{
    leaveEdit();
}

void TAlarmtbl::resizeEvent(QResizeEvent*)
{
    m_headerCols = HeaderCols;
    // cells only shrink here; setCellSize sets them
    m_cellW = std::max(1, std::min(m_cellW, width() / (m_cols + HeaderCols)));
    m_cellH = std::max(1, std::min(m_cellH, height() / (m_rows + 1)));
    // The image must have the new size before render draws into it.
    m_image.reset(new QImage(size(), QImage::Format_RGB32));
    render(rect());
}

void TAlarmtbl::render(const QRect& r)
{
    if (!m_image) return;
    QPainter p(m_image.get());
    const QColor back = TRes::themeColor(33, Qt::black);
    const QColor lines = TRes::themeColor(35, Qt::darkGray);
    const int W = m_cellW, H = m_cellH;
    const int tableW = (m_headerCols + m_cols) * W;
    const int tableH = (m_rows + 1) * H;

    p.fillRect(r, back);
    for (int row = 0; row < m_rows; ++row)
        for (int col = 0; col < m_cols; ++col)
            if (m_cells[row][col]) p.fillRect(cellRect(row, col) & r, QColor(255, 0, 0));
    p.fillRect(QRect(0, 0, m_headerCols * W, tableH) & r, lines);
    // the texts and lines are cheap; the fills above are what the repainted rectangle bounds
    p.setClipRect(r);
    // A header and m_rows data rows need m_rows + 2 lines: 3 rows give i = 0 to 4. Title i - 1
    // belongs to grid row i.
    for (int i = 0; i <= m_rows + 1; ++i) {
        if (i >= 1 && i <= m_titles.size()) {
            p.setPen(back);
            drawTextFit(&p, QRect(QPoint(0, i * H), QPoint(m_headerCols * W - 1, (i + 1) * H - 1)), Qt::AlignCenter,
                        m_titles[i - 1]);
        }
        fills::line(p, 0, i * H, tableW, i * H, lines, 2);
    }
    // Filled after the row lines and before the column numbers, which it would otherwise cover.
    p.fillRect(QRect(QPoint(0, 0), QPoint(tableW - 1, H - 1)) & r, lines);
    for (int c = 0; c <= m_cols; ++c) {
        const int x = (m_headerCols + c) * W;
        if (c < m_cols) {
            p.setPen(back);
            drawTextFit(&p, QRect(x, 0, W, H), Qt::AlignCenter, QString::number(c + 1));
        }
        fills::line(p, x, 0, x, tableH, lines, 2);
    }
    if (hasFocus()) {
        fills::rectOutline(p, m_focusRect.isEmpty() ? m_image->rect().adjusted(1, 1, -1, -1) : m_focusRect,
                           TRes::themeColor(37, Qt::yellow), 2);
    }
}

void TAlarmtbl::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (m_image) {
        render(e->rect());
        p.drawImage(e->rect(), *m_image, e->rect());
    }
    // Drawn on the widget and not into the image, so the frame is gone with the next full repaint
    // after edit mode ends.
    if (m_edit) {
        p.setPen(QPen(TRes::themeColor(37, Qt::yellow), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}
