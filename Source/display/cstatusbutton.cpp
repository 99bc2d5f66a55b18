/*
 * Reduces a channel's selection, activity and lock inputs to one drawn state and picks the strip
 * frame for it. The inputs are plain public members, so whoever sets them must call UpdateState
 * before the look changes. A press toggles the selection, and a release posts whatever state is
 * current by then.
 */
#include "display/cstatusbutton.h"

#include "win/messages.h"

#include <QMouseEvent>
#include <QPainter>

CStatusButton::CStatusButton(QWidget* parent, HWND notify, int id) : CButtonCtrl(parent, notify, id, 12) {}

void CStatusButton::UpdateState()
{
    // The first match wins: with m_lock4 and m_selected both set the state is 4, not 3.
    if (m_lock5)
        m_state = 5;
    else if (m_lock4)
        m_state = 4;
    else if (m_selected)
        m_state = 3;
    else if (m_level1 == 1 || m_level2 == 1)
        m_state = 2;
    else if (m_active)
        m_state = 1;
    else
        m_state = 0;
    update();
}

int CStatusButton::currentFrame() const
{
    static const int kSelectedFrames[3] = {3, 4, 5};
    static const int kFrames[6] = {0, 1, 2, 6, 10, 11};
    if (isDown()) {
        if (m_state == 3) return -1;
        return m_state >= 0 && m_state <= 2 ? kSelectedFrames[m_state] : 0;
    }
    if (!m_enabled) return 6;
    // selected in state 3 (the selection itself) shows the selected look rather than nothing
    if (m_selected) return m_state >= 0 && m_state <= 2 ? kSelectedFrames[m_state] : (m_state == 3 ? 3 : -1);
    return m_state >= 0 && m_state <= 5 ? kFrames[m_state] : -1;
}

void CStatusButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int frame = currentFrame();
    // A pressed paint leaves the state at 3 until the next UpdateState.
    if (isDown() && frame >= 0) {
        m_previousState = m_state;
        m_state = 3;
    }
    drawFrame(p, frame);
}

void CStatusButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && !m_lock4 && !m_lock5) m_selected = !m_selected;
    CButtonCtrl::mousePressEvent(e);
}

void CStatusButton::mouseReleaseEvent(QMouseEvent* e)
{
    const Qt::MouseButton button = e->button();
    // The base handler runs first, so an UpdateState it triggers decides the state posted.
    CButtonCtrl::mouseReleaseEvent(e);
    if (button == Qt::LeftButton && m_state != 4 && m_notify) PostMessageW(m_notify, 0x0591, m_postValue, m_state);
}
