#include "display/ctimedisplay.h"

#include "display/displayres.h"
#include "skelvra/fontfaces.h"

#include <QFontMetrics>
#include <QPainter>

void CTimeDisplay::setFonts(const QString& face, int dateHeight, int timeHeight, int playTimeHeight)
{
    auto make = [&](int h) {
        QFont f(pcfont::installedFace(face));
        f.setPixelSize(qMax(6, h));
        f.setBold(true);
        return f;
    };
    m_dateFont = make(dateHeight);
    m_timeFont = make(timeHeight);
    m_playTimeFont = make(playTimeHeight);
}

void CTimeDisplay::DrawDateTime(QPainter& p, const QString& date, const QString& time)
{
    if (!m_enabled) return;
    p.save();
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(fromColorRef(m_background));
    p.setPen(fromColorRef(m_dateColour));
    // the positions are the texts' top left corners
    p.setFont(m_dateFont);
    const QRect dateBox = QFontMetrics(m_dateFont).boundingRect(date).translated(0, 0);
    p.fillRect(QRect(m_datePos, dateBox.size()).adjusted(0, 0, 2, 2), fromColorRef(m_background));
    p.drawText(QRect(m_datePos, dateBox.size()).adjusted(0, 0, 4, 4), Qt::AlignLeft | Qt::AlignTop, date);
    p.setFont(m_timeFont);
    const QRect timeBox = QFontMetrics(m_timeFont).boundingRect(time);
    p.fillRect(QRect(m_timePos, timeBox.size()).adjusted(0, 0, 2, 2), fromColorRef(m_background));
    p.drawText(QRect(m_timePos, timeBox.size()).adjusted(0, 0, 4, 4), Qt::AlignLeft | Qt::AlignTop, time);
    p.restore();
}
