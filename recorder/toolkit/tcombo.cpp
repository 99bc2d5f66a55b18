/*
 * Adds an id to the index-change signal, gives the box focus while the mouse is over it and maps
 * the front keys to list movement.
 */
#include "toolkit/tcombo.h"

#include "toolkit/tdefwnd.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

TCombo::TCombo(QWidget* parent, int id) : QComboBox(parent), m_id(id)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TCombo::sl_changeIndex);
}

void TCombo::sl_changeIndex(int idx)
{
    emit sg_changeIndex(m_id, idx);
}

// The translated key is posted, so the list handles it after this call has returned. On Enter the
// row is therefore the one highlighted before the key, and the pop-up is closed and the row
// applied here directly.
int TCombo::popupKey(int key)
{
    QAbstractItemView* list = view();
    if (!list || !list->isVisible()) return 0;
    const int row = list->currentIndex().row();
    int k = key;
    switch (key) {
    case JOG_RIGHT_KEY:
        k = Qt::Key_Down;
        break;
    case JOG_LEFT_KEY:
        k = Qt::Key_Up;
        break;
    case Qt::Key_Left:
        k = Qt::Key_PageUp;
        break;
    case Qt::Key_Right:
        k = Qt::Key_PageDown;
        break;
    default:
        break;
    }
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
    if (key == Qt::Key_Enter) {
        hidePopup();
        setCurrentIndex(row);
    }
    return 1;
}

void TCombo::enterEvent(QEvent*)
{
    setFocus(Qt::OtherFocusReason);
}

void TCombo::leaveEvent(QEvent*)
{
    clearFocus();
}
