#pragma once

#include "display/cbuttonctrl.h"

// The channel button: a strip of twelve frames and a drawn state 0-5 from its activity inputs. A left release
// posts 0x0591 (postValue, state) to the parent unless the state is 4. Window thread.
class CStatusButton : public CButtonCtrl
{
    Q_OBJECT
public:
    CStatusButton(QWidget* parent, HWND notify, int id);

    void UpdateState();
    int state() const { return m_state; }
    int currentFrame() const override;

    bool m_selected = false;
    int m_previousState = 0;
    bool m_active = false;
    int m_level1 = 0, m_level2 = 0;
    bool m_lock4 = false, m_lock5 = false;
    WPARAM m_postValue = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_state = 0;
};
