#pragma once

#include <QSlider>

// A horizontal value slider with an id and the edit lock: while locked (Enter), the arrows and the jog dial step
// its value instead of moving the focus. GUI thread.
class TSlider : public QSlider
{
    Q_OBJECT
public:
    TSlider(QWidget* parent, int id);

    // Offers a key to the lock; nonzero when the slider used it.
    int isLock(int key);
    int isLocked() const { return m_lock; }

    int m_id = 0;
    int m_lock = 0;

signals:
    void sg_valueChanged(int id, int val);

public slots:
    void sl_valueChanged(int val);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
