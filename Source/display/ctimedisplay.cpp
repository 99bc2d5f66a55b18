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

namespace
{
// the positions are the texts' top left corners; each box is as wide as its text advances, so the last segment
// digit is never cut
QRect textBox(const QFont& font, const QPoint& at, const QString& text)
{
    const QFontMetrics fm(font);
    return QRect(at, QSize(fm.horizontalAdvance(text) + 2, fm.height() + 2));
}
} // namespace

void CTimeDisplay::DrawDateTime(QPainter& p, const QString& date, const QString& time)
{
    if (!m_enabled) return;
    p.save();
    auto draw = [&](const QFont& font, const QPoint& at, const QString& text) {
        const QRect box = textBox(font, at, text);
        p.fillRect(box, fromColorRef(m_background));
        p.setFont(font);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    p.setPen(fromColorRef(m_dateColour));
    draw(m_dateFont, m_datePos, date);
    draw(m_timeFont, m_timePos, time);
    p.restore();
}

QRect CTimeDisplay::dateTimeRect(const QString& date, const QString& time) const
{
    // a little room around the boxes for glyphs that are not clipped to them
    return textBox(m_dateFont, m_datePos, date).united(textBox(m_timeFont, m_timePos, time)).adjusted(-2, -2, 2, 2);
}
