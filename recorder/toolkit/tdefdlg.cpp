/*
 * Translates Qt's events into the evt* handlers and reports visibility through sg_showed. Showing
 * calls connectTo, then evtShow, and reports 1 from a timer once the event loop runs again. Hiding
 * reports 0 first, while the connections made in connectTo still stand, then calls evtHide and
 * disconnectFrom.
 */
#include "toolkit/tdefdlg.h"

#include <QKeyEvent>
#include <QTimer>

TDefDlg::TDefDlg(QWidget* parent, int id, const QSize& size)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint), m_id(id), m_parent(parent),
      m_rect(0, 0, size.width(), size.height()), m_region(m_rect)
{
    resize(size);
}

void TDefDlg::init(QPixmap*) {}

void TDefDlg::sl_shown()
{
    emit sg_showed(m_id, 1, m_region);
}

bool TDefDlg::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        evtLanguage();
        return false;
    }
    if (!evtFilter(e)) return false;
    return QWidget::event(e);
}

// QDialog's own handler is not called, so Escape does not close the dialog and Enter does not
// press a default button unless evtKeydown does it.
void TDefDlg::keyPressEvent(QKeyEvent* e)
{
    evtKeydown(e->key());
}

void TDefDlg::keyReleaseEvent(QKeyEvent* e)
{
    evtKeyup(e->key());
}

void TDefDlg::paintEvent(QPaintEvent* e)
{
    evtPaint(e);
}

void TDefDlg::resizeEvent(QResizeEvent*)
{
    m_rect = QRect(0, 0, width(), height());
    m_region = QRegion(m_rect);
    evtResize();
}

void TDefDlg::showEvent(QShowEvent*)
{
    connectTo();
    evtShow();
    QTimer::singleShot(1, this, &TDefDlg::sl_shown);
}

void TDefDlg::hideEvent(QHideEvent*)
{
    emit sg_showed(m_id, 0, m_region);
    evtHide();
    disconnectFrom();
}
