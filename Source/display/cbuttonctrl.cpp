/*
 * Paints a push button from a strip of frames and reports its mouse buttons to another window. The
 * toggled, enabled and hover flags, with Qt's own pressed state, choose the frame at each repaint,
 * so a change of flag is followed by update(). Messages are posted, not sent, so the handlers do
 * not wait for the receiver.
 */
#include "display/cbuttonctrl.h"

#include "display/displayres.h"
#include "win/messages.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
bool isPtzButton(int id)
{
    return id >= 15307 && id <= 15312;
}
} // namespace

CButtonCtrl::CButtonCtrl(QWidget* parent, HWND notify, int id, int frames)
    : QPushButton(parent), m_notify(notify), m_id(id), m_frames(frames)
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

bool CButtonCtrl::LoadStrip(int bitmapId)
{
    QPixmap strip = resourceBitmap(bitmapId);
    if (strip.isNull()) return false;
    setStrip(strip);
    return true;
}

void CButtonCtrl::setStrip(const QPixmap& strip)
{
    m_strip = strip;
    // Integer division: a strip 73 pixels wide with 7 frames gives frames of 10, and the last 3
    // columns are not drawn. m_frames must not be 0.
    m_frameWidth = strip.width() / m_frames;
    m_frameHeight = strip.height();
    resize(m_frameWidth, m_frameHeight);
    show();
    update();
}

void CButtonCtrl::SetToolTipText(const char16_t* text)
{
    if (!text) return;
    setToolTip(QString::fromUtf16(text));
}

void CButtonCtrl::setToggled(bool on)
{
    m_toggledLook = on;
    update();
}

void CButtonCtrl::setButtonEnabled(bool on)
{
    m_enabled = on;
    setEnabled(on);
    // Otherwise the button would show as hovered when enabled again; the next enter event sets the
    // flag anew.
    if (!on) m_hover = false;
    update();
}

int CButtonCtrl::currentFrame() const
{
    // The order ranks the states: pressed before disabled, disabled before hover. Frame 6 serves a
    // disabled button whether toggled or not.
    if (isDown()) return m_toggledLook ? 4 : 1;
    if (!m_enabled) return 6;
    if (m_hover) return m_toggledLook ? 5 : 2;
    return m_toggledLook ? 3 : 0;
}

void CButtonCtrl::drawFrame(QPainter& p, int frame)
{
    // A short strip paints nothing for the frames it lacks, such as the disabled frame 6 of a
    // strip with 4.
    if (m_strip.isNull() || frame < 0 || frame >= m_frames) return;
    p.drawPixmap(QRect(0, 0, width(), height()), m_strip, QRect(frame * m_frameWidth, 0, m_frameWidth, m_frameHeight));
}

void CButtonCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(p, currentFrame());
}

void CButtonCtrl::enterEvent(QEvent* e)
{
    if (m_enabled && !m_hover) {
        m_hover = true;
        update();
    }
    QPushButton::enterEvent(e);
}

void CButtonCtrl::leaveEvent(QEvent* e)
{
    m_hover = false;
    update();
    QPushButton::leaveEvent(e);
}

void CButtonCtrl::post(UINT message, LPARAM code)
{
    if (m_notify) PostMessageW(m_notify, message, static_cast<WPARAM>(m_id), code);
}

void CButtonCtrl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // The codes are 0x10000 for left down, 1 for left up, 2 for right down and 3 for right up.
        if (m_reportLeft) post(UM_BUTTON_EVENT, 0x10000);
        if (displayLibrary().ptzButtons && isPtzButton(m_id)) post(UM_PTZ_BUTTON, 0);
    } else if (e->button() == Qt::RightButton && m_reportRight) {
        post(UM_BUTTON_EVENT, 2);
    }
    QPushButton::mousePressEvent(e);
}

void CButtonCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    const Qt::MouseButton button = e->button();
    // The base class goes first, so handlers connected to clicked run before the release is
    // posted.
    QPushButton::mouseReleaseEvent(e);
    if (button == Qt::LeftButton) {
        if (m_reportLeft) post(UM_BUTTON_EVENT, 1);
        if (displayLibrary().ptzButtons && isPtzButton(m_id)) post(UM_PTZ_BUTTON, -1);
    } else if (button == Qt::RightButton && m_reportRight) {
        post(UM_BUTTON_EVENT, 3);
    }
}
