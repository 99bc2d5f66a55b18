// What the windows read of the bridge's state: copies taken under the family's lock, and the OSD painted under its
// lock.
#include "dvr/tdvrapi.h"

#include <QMutexLocker>
#include <QPainter>

#include <algorithm>

TDVRAPI::OsdRects TDVRAPI::osdRects()
{
    OsdRects r;
    PicLocker lock(m_picLock);
    for (int ch = 0; ch < kDvrCameras; ++ch) {
        const CamStatus& cs = m_live.camStatus[ch];
        r.pos[ch] = cs.cellCh;
        for (int e = 0; e < 8; ++e) r.rect[ch][e] = QRect(cs.item[e].x, cs.item[e].y, cs.item[e].w, cs.item[e].h);
    }
    return r;
}

void TDVRAPI::drawOsd(QPainter* p, int videos)
{
    PicLocker lock(m_picLock);
    // Painting order from back to front: item 0 lies under the rest, and item 5, drawn last,
    // covers whatever it overlaps.
    static const int kOrder[8] = {0, 7, 1, 2, 4, 3, 6, 5};
    for (const CamStatus& cs : m_live.camStatus) {
        if (!cs.item[0].picture || !cs.item[0].visible) continue;
        for (int k : kOrder) {
            const OsdItem& it = cs.item[k];
            if (!it.visible || !it.picture) continue;
            // Items 0 and 7 keep their natural size and are cropped to w x h; the others are
            // scaled to fill their rectangle.
            if (k == 0 || k == 7)
                p->drawImage(QPoint(it.x, it.y), *it.picture, QRect(0, 0, it.w, it.h));
            else
                p->drawImage(QRect(it.x, it.y, it.w, it.h), *it.picture);
        }
    }
    const TextOverlay& ov = m_live.textOverlay;
    for (int ch = 0; ch < std::min<int>(videos, kDvrCameras) && ov.picture; ++ch) {
        const TextArea& a = ov.area[ch];
        // Source and target start at the same coordinates, so the overlay picture is laid out in
        // the painter's own coordinates.
        if (a.shown && a.valid && a.drawnW > 0)
            p->drawImage(QPoint(a.drawnX, a.drawnY), *ov.picture, QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH));
    }
}

TDVRAPI::NetView TDVRAPI::net() const
{
    // The returned value is built before the locker is destroyed, so both records are copied
    // within one hold.
    QMutexLocker lock(&m_net.lock.mutex);
    return {m_net.dhcpInfo, m_net.netStatus};
}
