#include "display/live/livepanewidget.h"

#include "display/live/caxpanelive.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

LivePaneWidget::LivePaneWidget(CAxPaneLive* pane, QWidget* parent) : QWidget(parent), m_pane(pane)
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

LivePaneWidget::~LivePaneWidget()
{
    // before the children go: the displays and dialogs are deleted by the pane
    m_pane->windowDestroyed();
}

void LivePaneWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_pane->paint(p);
}

void LivePaneWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pane->resized(event->size().width(), event->size().height());
}

void LivePaneWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // the controls follow the client size; the displays stay where they are
    m_pane->m_paneWidth = width();
    m_pane->m_paneHeight = height();
    m_pane->placeControls();
}

void LivePaneWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_pane->leftClick(event->pos());
    QWidget::mousePressEvent(event);
}
