#include "toolkit/tbackgrnd.h"

#include <QPainter>

TBackgrnd::TBackgrnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    // a picture behind the board-test dialog, which takes the keys
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TBackgrnd::evtPaint(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0));
}
