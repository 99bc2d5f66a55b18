/*
 * Draws a button from up to three pictures named after its caption and gives it the focus when the
 * pointer moves over it. loadBitmaps must run before the pictures show; until then the stock
 * button is painted.
 */
#include "display/cbuttonctrl2.h"

#include "display/displayres.h"

#include <QMouseEvent>
#include <QPainter>

CButtonCtrl2::CButtonCtrl2(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // not take the focus.
    setMouseTracking(true);
}

bool CButtonCtrl2::loadBitmaps()
{
    const DisplayLibrary& lib = displayLibrary();
    const QString base = QString::fromStdU16String(lib.moduleFolder) + QLatin1Char('/') +
                         QString::fromStdU16String(lib.resourceFolder) + QLatin1Char('/') + text();
    m_up.load(base + QLatin1Char('U') + QStringLiteral(".png"));
    m_down.load(base + QLatin1Char('D') + QStringLiteral(".png"));
    m_focus.load(base + QLatin1Char('F') + QStringLiteral(".png"));
    // The up picture alone decides the size and the result; the other two may be missing.
    if (!m_up.isNull()) resize(m_up.size());
    return !m_up.isNull();
}

void CButtonCtrl2::paintEvent(QPaintEvent* e)
{
    const QPixmap& look = isDown() ? m_down : (hasFocus() && !m_focus.isNull() ? m_focus : m_up);
    if (look.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawPixmap(rect(), look);
}

void CButtonCtrl2::mouseMoveEvent(QMouseEvent* e)
{
    if (rect().contains(e->pos()) && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        setCursor(resourceCursor(13008));
    }
    QPushButton::mouseMoveEvent(e);
}

void CButtonCtrl2::leaveEvent(QEvent*)
{
    // swallowed: the focus stays where the pointer left it
}
