/*
 * Forwards value changes with the slider's id and keeps an edit lock that decides whether arrow
 * keys step the value. isLock needs the slider to have focus; Enter toggles the lock, and Escape
 * or Backspace drops it. The mouse pointer gives and takes focus, and losing focus clears the
 * lock.
 */
#include "toolkit/tslider.h"

#include "toolkit/tdefwnd.h"

#include <QCoreApplication>
#include <QKeyEvent>

TSlider::TSlider(QWidget* parent, int id) : QSlider(Qt::Horizontal, parent), m_id(id)
{
    connect(this, &QSlider::valueChanged, this, &TSlider::sl_valueChanged);
}

void TSlider::sl_valueChanged(int val)
{
    emit sg_valueChanged(m_id, val);
}

int TSlider::isLock(int key)
{
    if (!hasFocus()) return 0;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        m_lock = 0;
        update();
        return 1;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        m_lock = !m_lock;
        update();
        return m_lock;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        qDebug("======= TSlider::isLock : %d ===========\n", m_lock);
        if (!m_lock) return 0;
        const int k = key == JOG_LEFT_KEY ? Qt::Key_Left : key == JOG_RIGHT_KEY ? Qt::Key_Right : key;
        // The step is posted, not made here: QSlider handles the arrow after isLock has returned.
        // A jog key becomes Left or Right first.
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
        return 1;
    }
    default:
        return m_lock;
    }
}

void TSlider::focusOutEvent(QFocusEvent* e)
{
    m_lock = 0;
    QWidget::focusOutEvent(e);
}

void TSlider::enterEvent(QEvent*)
{
    setFocus(Qt::OtherFocusReason);
}

void TSlider::leaveEvent(QEvent*)
{
    clearFocus();
}
