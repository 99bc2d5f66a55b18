/*
 * Paints a 4 x 4 dot for each cell into the grid's image, from the cell mask and two copies of the
 * motion trace. A full repaint goes through mkImage; a new trace waits in m_trace until sl_timeout
 * repaints only the dots that changed. Both paths take their colour from dotColor, which reads
 * m_drawn and not m_trace.
 */
#include "setup/tmotiongrid.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "toolkit/tres.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace
{

QPoint motionGridSize()
{
    const auto* m = props::section<IDX_PROP_MOTION>(0);
    return m ? QPoint(m->md_col, m->md_row) : QPoint(1, 1);
}

} // namespace

TMotionGrid::TMotionGrid(QWidget* parent) : TMotionGrid(parent, motionGridSize().x(), motionGridSize().y()) {}

TMotionGrid::TMotionGrid(QWidget* parent, int cols, int rows) : TCellGrid(parent, cols, rows) {}

void TMotionGrid::reset()
{
    TCellGrid::reset();
    std::memset(m_cells, 0, sizeof m_cells);
    // Clearing both copies leaves them equal, so a timer still pending from setTrace finds nothing
    // to draw.
    std::memset(m_trace, 0, sizeof m_trace);
    std::memset(m_drawn, 0, sizeof m_drawn);
}

void TMotionGrid::setMask(const uint32_t mask[18])
{
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < m_cols; ++x) m_cells[y][x] = (mask[y] >> x) & 1u;
    mkImage();
}

void TMotionGrid::setTrace(const MotionTraceInfo* rec)
{
    if (!rec || m_selecting) return;
    // 18 row masks in host order, bit x = column x
    static_assert(sizeof rec->raw == sizeof m_trace);
    std::memcpy(m_trace, rec->raw, sizeof m_trace);
    QTimer::singleShot(1, this, &TMotionGrid::sl_timeout);
}

QRect TMotionGrid::dotRect(int col, int row) const
{
    // Centres the dot in its cell: with cells 20 wide, column 3 starts at 60 and its dot at 68.
    return QRect(int(std::trunc(col * m_cellW + (m_cellW - 4) / 2)), int(std::trunc(row * m_cellH + (m_cellH - 4) / 2)),
                 4, 4);
}

QRgb TMotionGrid::dotColor(int col, int row) const
{
    if (!m_cells[row][col]) return Black;
    // a cell keeps its trace across a redraw of the whole grid
    return (m_drawn[row] >> col) & 1u ? Red : Green;
}

void TMotionGrid::mkImage()
{
    if (m_image.isNull()) return;
    QPainter p(&m_image);
    const bool outline = m_selecting || m_lock;
    const QColor frame = TRes::themeColor(37);
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < m_cols; ++x) {
            const QRect dot = dotRect(x, y);
            p.fillRect(dot, QColor::fromRgb(dotColor(x, y)));
            if (outline && m_rcFocus.contains(dot.topLeft())) {
                p.setPen(frame);
                p.setBrush(Qt::NoBrush);
                // A one-pixel pen draws one pixel past the width and height, so the outline is
                // shrunk to stay on the dot.
                p.drawRect(dot.adjusted(0, 0, -1, -1));
            }
        }
}

void TMotionGrid::finishSelection(int x0, int y0, int x1, int y1)
{
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    // Dragging from (5, 4) back to (2, 1) still reads cell (5, 4); if it is set, all 16 cells are
    // cleared.
    const uint8_t value = m_cells[bottom][right] ? 0 : 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) m_cells[y][x] = value;
    redraw();
    emit sg_request(1, x1, y1);
}

void TMotionGrid::sl_timeout()
{
    // Returning before m_drawn changes keeps the difference for a later call.
    if (m_image.isNull()) return;
    QPainter p(&m_image);
    for (int y = 0; y < m_rows; ++y) {
        if (m_trace[y] == m_drawn[y]) continue;
        // Trace 0110 over drawn 0011 gives 0101: column 0 returns to green, column 2 turns red.
        const uint32_t changed = m_trace[y] ^ m_drawn[y];
        // Must precede the loop, since dotColor reads m_drawn. Bits of unset cells are stored too,
        // so such a cell shows red once it is set and redrawn.
        m_drawn[y] = m_trace[y];
        for (int x = 0; x < m_cols; ++x) {
            if (!m_cells[y][x] || !((changed >> x) & 1u)) continue;
            const QRect dot = dotRect(x, y);
            p.fillRect(dot, QColor::fromRgb(dotColor(x, y)));
            // the dot in widget coordinates, one pixel larger on each side
            update(dot.translated(1, 1).adjusted(-1, -1, 1, 1));
        }
    }
}
