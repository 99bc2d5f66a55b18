/*
 * Paints a plain titled panel and turns Escape, the Menu key and a right click into leave(), which
 * the backup window routes to the slot of its exit button. That slot calls hideWnd before it emits
 * the request.
 */
#include "main/standins.h"

#include "app/gobj.h"
#include "toolkit/tres.h"

#include <QMouseEvent>
#include <QPainter>

TStandinWnd::TStandinWnd(QWidget* parent, int id, const QSize& size, const QString& title)
    : TDefWnd(parent, id, size), m_title(title)
{
}

void TStandinWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    // Without a resource object the given default colour is used, so the panel can paint before a
    // theme is there.
    const auto theme = [](int id, QColor def) { return g_obj.res ? g_obj.res->color(id) : def; };
    p.fillRect(rect(), theme(33, QColor(40, 44, 52)));
    p.setPen(QPen(theme(35, QColor(120, 130, 150)), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(theme(15, Qt::white));
    // The title strip is 32 pixels high, or the window's height if that is less.
    p.drawText(QRect(0, 0, width(), qMin(height(), 32)), Qt::AlignCenter, m_title);
    p.setPen(theme(16, QColor(190, 196, 206)));
    p.drawText(QRect(0, height() - 40, width(), 32), Qt::AlignCenter,
               QStringLiteral("EXIT, MENU or a right click: back to the live screen"));
}

void TStandinWnd::evtKeydown(int key)
{
    if (key == Qt::Key_Escape || key == Qt::Key_Menu) leave();
}

void TStandinWnd::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) leave();
}

TBackupWnd::TBackupWnd(QWidget* parent, int id, const QSize& size)
    : TStandinWnd(parent, id, size, QStringLiteral("Backup"))
{
    setWindowModality(Qt::ApplicationModal);
}

void TBackupWnd::sl_btnclicked(int id, int)
{
    if (id != Act_Exit) return;
    hideWnd();
    emit sg_request(Act_Exit, nullptr, nullptr);
}
