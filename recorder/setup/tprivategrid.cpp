/*
 * Converts the device's largest zone into whole cells in resized(), keeps a drag within that many
 * cells of its start, and draws a frame while a selection is being made or the grid is locked.
 * Mask data is not read, so the image depends only on the selection state. When a selection
 * finishes, its end cell goes out as kind 2.
 */
#include "setup/tprivategrid.h"

#include "app/caps.h"
#include "app/props_camera.h"
#include "toolkit/tres.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

TPrivateGrid::TPrivateGrid(QWidget* parent) : TPrivateGrid(parent, privacyRowsInUse()) {}

TPrivateGrid::TPrivateGrid(QWidget* parent, int rows) : TCellGrid(parent, kPrivacyColumns, rows) {}

void TPrivateGrid::setMask(const uint32_t*)
{
    mkImage();
}

void TPrivateGrid::resized()
{
    const EncoderCaps enc = encoderCaps();
    m_maxW = int(std::trunc((width() - 2) * enc.privacy_cx / m_cellW));
    m_maxH = int(std::trunc((height() - 2) * enc.privacy_cy / m_cellH));
}

// The start cell counts towards the zone, hence the one taken off. With a start of 5 and a largest
// zone of 4, a drag to 10 stops at 8 and a drag to 0 stops at 2.
QPoint TPrivateGrid::limitDrag(QPoint end) const
{
    if (m_maxW <= 0 || m_maxH <= 0) return end;
    const auto limit = [](int at, int start, int most) {
        if (std::abs(at - start) <= most - 1) return at;
        return at > start ? start + most - 1 : start - most + 1;
    };
    return QPoint(limit(end.x(), m_dragStart.x(), m_maxW), limit(end.y(), m_dragStart.y(), m_maxH));
}

void TPrivateGrid::mkImage()
{
    if (m_image.isNull()) return;
    m_image.fill(0xFF000000u);
    if (!m_selecting && !m_lock) return;
    QPainter p(&m_image);
    QPen pen(TRes::themeColor(37));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRect frame = m_rcFocus.isEmpty() ? m_image.rect() : m_rcFocus;
    // the pen's two pixels inside the frame
    p.drawRect(QRectF(frame).adjusted(1, 1, -1, -1));
}

void TPrivateGrid::finishSelection(int, int, int x1, int y1)
{
    redraw();
    emit sg_request(2, x1, y1);
}

void TPrivateGrid::afterRelease()
{
    m_dragStart = m_dragEnd = QPoint(0, 0);
}
