#include "toolkit/tbackgrnd.h"

TBackgrnd::TBackgrnd(QWidget* parent, int id, const QSize& size) : QWidget(parent, Qt::FramelessWindowHint), m_id(id)
{
    setFixedSize(size);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}
