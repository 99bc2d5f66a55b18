/*
 * Shows a row of boxes for the audio output; keys and clicks both move m_current, repaint, and
 * report the box number less one, so box 0 reports -1. The constructor takes the number of usable
 * boxes from the device properties and lays out all the rectangles, which painting and hit testing
 * then share.
 */
#include "main/taudiownd.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "dvr/dvrprops.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

void centrePointerOn(QWidget* w)
{
    const int edge = TRes::size(14).width() - 1;
    const QPoint now = QCursor::pos();
    if (now.x() >= edge || now.y() >= edge) return;
    QCursor::setPos(w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2)));
}

TAudioWnd::TAudioWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setFocusPolicy(Qt::StrongFocus);
    const auto* d = dvrprops::section<IDX_PROP_DEVICES>(1);
    // One box more than the inputs, for "off": 4 inputs give 5 boxes, 20 are cut to 17, and a
    // missing section leaves box 0 alone.
    m_count = std::clamp((d ? d->audios : 0) + 1, 1, int(Boxes));
    if (g_obj.res) {
        m_background = g_obj.res->laterPixmap(147);
        m_offImage = g_obj.res->pixmap(34);
    }
    const QSize b = TRes::size(34);
    for (int k = 0; k < Boxes; ++k)
        m_boxRect[k] =
            QRect(20 + k * (TRes::metric(151) + b.width()), (size.height() - b.height()) / 2, b.width(), b.height());
}

void TAudioWnd::evtShow()
{
    setFocus(Qt::OtherFocusReason);
    centrePointerOn(this);
}

void TAudioWnd::evtKeydown(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        hideWnd();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return;
    case Qt::Key_Left:
    case JOG_LEFT_KEY:
        // Wraps round: with 5 boxes, left of box 0 is box 4.
        m_current = m_current - 1 < 0 ? m_count - 1 : m_current - 1;
        break;
    case Qt::Key_Right:
    case JOG_RIGHT_KEY:
        m_current = m_current + 1 >= m_count ? 0 : m_current + 1;
        break;
    default:
        // Enter comes through here to the repaint and the signal below.
        break;
    }
    update();
    // Lets the posted repaint run, so the mark has moved before the receiver acts.
    QCoreApplication::processEvents();
    if (key == Qt::Key_Enter) emit sg_request(m_current - 1);
}

void TAudioWnd::mousePressEvent(QMouseEvent* e)
{
    for (int k = 0; k < Boxes; ++k) {
        if (!m_boxRect[k].contains(e->pos())) continue;
        // Boxes past m_count have a rectangle but cannot be chosen.
        if (k >= m_count) return;
        m_current = k;
        update();
        QCoreApplication::processEvents();
        emit sg_request(k - 1);
        return;
    }
}

void TAudioWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    // the "off" picture holds the four faces of a button side by side: the normal one shows
    if (m_offImage) {
        const int fw = m_offImage->width() / 4;
        p.drawPixmap(m_boxRect[0], *m_offImage, QRect(0, 0, fw > 0 ? fw : m_offImage->width(), m_offImage->height()));
    }
    p.setPen(QPen(QColor(240, 240, 240), 2));
    for (int k = 1; k < m_count; ++k) {
        drawTextFit(&p, m_boxRect[k], Qt::AlignCenter, QString::asprintf("%d", k));
    }
    const QColor mark = g_obj.res ? g_obj.res->color(37) : QColor(Qt::yellow);
    p.setPen(QPen(mark, 2));
    p.setBrush(Qt::NoBrush);
    // setCurrent checks nothing, so the index is checked here.
    if (m_current >= 0 && m_current < Boxes) p.drawRect(m_boxRect[m_current]);
}
