#include "main/tmain.h"

#include "dvr/tdvrapi.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

TMain::TMain(QWidget* parent, int id, const QSize& size) : QWidget(parent, Qt::FramelessWindowHint), m_id(id)
{
    setFixedSize(size);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    g_api.init();
}

TMain::~TMain() = default;

void TMain::sl_shutdown()
{
    g_api.dvrfinish();
    QCursor::setPos(mapToGlobal(QPoint(width() - 1, height() - 1)));
    QApplication::quit();
}

void TMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    QTimer::singleShot(500, this, &TMain::sl_initDvr);
}

void TMain::sl_initDvr()
{
    g_api.coreInit();
    g_api.setSendTo(this);
    g_api.dvrinit();
}
