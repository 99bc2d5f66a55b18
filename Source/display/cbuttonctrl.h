#pragma once

#include "win/types.h"

#include <QPixmap>
#include <QPushButton>

// A bitmap push button drawn from one strip of equal frames (normal, pressed, hover, toggled, toggled and pressed,
// toggled and hover, disabled). Posts its mouse presses to the parent window as UM_BUTTON_EVENT when asked, and the
// pan-tilt-zoom buttons (15307-15312) as UM_PTZ_BUTTON. Window thread.
class CButtonCtrl : public QPushButton
{
    Q_OBJECT
public:
    // notify: the parent's window handle, where the messages go; id: the control id
    CButtonCtrl(QWidget* parent, HWND notify, int id, int frames = 7);

    int id() const { return m_id; }
    // loads the strip of a resource id and resizes the button to one frame
    bool LoadStrip(int bitmapId);
    void setStrip(const QPixmap& strip);
    void SetToolTipText(const char16_t* text);
    void setToggled(bool on);
    bool toggled() const { return m_toggledLook; }
    void setButtonEnabled(bool on);
    bool buttonEnabled() const { return m_enabled; }
    // the frame the button shows now
    virtual int currentFrame() const;

    int m_offsetX = 0, m_offsetY = 0; // position read from the image ini by the pane
    bool m_reportLeft = false;
    bool m_reportRight = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawFrame(QPainter& p, int frame);
    void post(UINT message, LPARAM code);

    HWND m_notify = nullptr;
    int m_id = 0;
    int m_frames = 7;
    QPixmap m_strip;
    int m_frameWidth = 0, m_frameHeight = 0;
    bool m_hover = false;
    bool m_toggledLook = false;
    bool m_enabled = true;
};
