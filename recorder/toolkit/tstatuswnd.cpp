#include "toolkit/tstatuswnd.h"

#include "app/gobj.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

TStatusWnd::TStatusWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    // it takes no keys: the window under it keeps the keyboard
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(89);
}

void TStatusWnd::setText(const QString& text)
{
    m_text = text;
    if (isVisible()) update();
}

void TStatusWnd::setLines(const QStringList& lines)
{
    m_lines = lines;
    if (!isVisible()) return;
    update();
    // Pending events may hide this window or post its deletion: nothing here touches it after they ran, and a
    // setLines from inside them does not run the event loop once more.
    if (m_inEvents) return;
    QPointer<TStatusWnd> self(this);
    m_inEvents = true;
    QCoreApplication::processEvents();
    if (self) m_inEvents = false;
}

void TStatusWnd::evtHide()
{
    m_title.clear();
    m_text.clear();
    m_lines.clear();
}

void TStatusWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    const int W = width(), H = height();
    QFont title = font();
    title.setBold(true);
    p.setFont(title);
    p.setPen(TRes::themeColor(15));
    p.drawText(QRect(0, 0, W, 44), Qt::AlignCenter, m_title);
    p.setFont(font());
    p.setPen(TRes::themeColor(16));
    const int b = (H - 12 - 32) / 2;
    int top = 32;
    if (!m_text.isEmpty()) {
        p.drawText(QRect(0, 32, W, H - 32), Qt::AlignCenter, m_text);
        top = H; // the lines start below the text area, outside the window
    }
    for (int k = 0; k < m_lines.size(); ++k) p.drawText(QRect(0, top + k * b, W, b), Qt::AlignCenter, m_lines[k]);
}
