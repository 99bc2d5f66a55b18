/*
 * Draws stored text lines into fixed-height bands of alternating shade, with a rule below the last
 * band and a frame around the widget. Changing the lines or the band count paints nothing by
 * itself; refresh does that.
 */
#include "toolkit/tposview.h"

#include "app/gobj.h"
#include "paint/fills.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

TPosView::TPosView(QWidget* parent, int, const QSize& size) : QWidget(parent, Qt::FramelessWindowHint)
{
    resize(size);
    const int fh = QFontMetrics(QApplication::font()).height();
    // At least two spare pixels per row are reserved, then the rows are stretched over the height:
    // 100 high with a font height of 16 gives 5 rows of 20.
    const int rows = std::max(1, size.height() / (fh + 2));
    m_lineHeight = std::max(1, size.height() / rows);
    m_lineCount = rows;
}

void TPosView::addLine(const QString& text)
{
    // A text already present is not added again.
    if (!m_lines.contains(text)) m_lines.append(text);
}

void TPosView::removeLine(const QString& text)
{
    m_lines.removeAll(text);
}

void TPosView::refresh()
{
    if (!isVisible()) return;
    update();
    // Paints before returning, but also runs other pending events, so slots may be called from
    // inside refresh.
    QCoreApplication::processEvents();
}

void TPosView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width(), H = height();
    p.fillRect(rect(), TRes::themeColor(33, Qt::gray));
    p.setFont(QApplication::font());
    p.setPen(TRes::themeColor(34, Qt::gray));
    const QColor even = TRes::themeColor(33, Qt::gray).darker(120);
    // Bands without a line are still painted, and lines beyond m_lineCount are not shown.
    for (int i = 0; i < m_lineCount; ++i) {
        const QRect band(0, i * m_lineHeight, W, m_lineHeight);
        p.fillRect(band, i % 2 == 0 ? even : TRes::themeColor(33, Qt::gray));
        if (i < m_lines.count()) p.drawText(band.translated(2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_lines[i]);
    }
    fills::line(p, 0, m_lineCount * m_lineHeight, W, m_lineCount * m_lineHeight, TRes::themeColor(34, Qt::gray));
    fills::rectOutline(p, QRect(QPoint(1, 1), QPoint(W - 2, H - 2)), TRes::themeColor(35, Qt::gray), 2);
}
