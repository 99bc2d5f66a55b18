/*
 * Gives a line edit three extra behaviours: a click-only mode that reports its id instead of
 * editing, a lock that keeps the left and right arrows on the text cursor, and a cursor position
 * kept across focus changes. The key handler sets and clears the lock, while isLock consumes keys
 * for its caller as long as the lock is set. Losing the focus stores the cursor position and
 * gaining it puts it back.
 */
#include "toolkit/tedit.h"

#include "toolkit/tdefwnd.h"

#include <QKeyEvent>
#include <QMouseEvent>

TEdit::TEdit(QWidget* parent, int id, int click)
    : QLineEdit(parent), m_owner(qobject_cast<TDefWnd*>(parent)), m_id(id), m_clickOnly(click)
{
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    setReadOnly(click != 0);
    connect(this, &QLineEdit::textEdited, this, &TEdit::sl_textChanged);
}

void TEdit::setEditMode(int mode)
{
    m_editMode = mode;
    switch (mode) {
    case 1:
        setEchoMode(QLineEdit::Password);
        break;
    case 0:
        setReadOnly(false);
        setEchoMode(QLineEdit::Normal);
        setCursor(Qt::ArrowCursor);
        m_clickOnly = 0;
        break;
    case 2:
        break;
    default:
        setEchoMode(QLineEdit::Normal);
        break;
    }
}

void TEdit::sl_textChanged(QString str)
{
    // setText does not emit textEdited, so the cut does not call this slot again. With a limit of
    // 14, a string of 20 characters keeps its first 14.
    if (str.length() > maxLength()) {
        setText(str.left(maxLength()));
        setCursorPosition(maxLength());
    } else if (str.length() == maxLength()) {
        end(false);
    }
}

int TEdit::isLock(int key)
{
    if (!m_lock) return 0;
    switch (key) {
    case Qt::Key_Left:
        cursorBackward(false);
        return 1;
    case Qt::Key_Right:
        cursorForward(false);
        return 1;
    case Qt::Key_Escape:
        m_lock = 0;
        return 1;
    default:
        return 1;
    }
}

void TEdit::mousePressEvent(QMouseEvent* e)
{
    setFocusMode(0);
    setFocus(Qt::OtherFocusReason);
    update();
    if (m_clickOnly && e->button() == Qt::LeftButton) {
        emit sg_clicked(m_id);
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (m_clickOnly && key == Qt::Key_Return) {
        emit sg_clicked(m_id);
        return;
    }
    if (key == Qt::Key_Escape) m_lock = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) m_lock = 1;
    // The owner sees the arrow first and the line edit still handles it afterwards; m_owner is
    // null when the parent is no TDefWnd.
    if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) && m_owner)
        m_owner->evtKeydown(key);
    QLineEdit::keyPressEvent(e);
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    m_cursorPos = cursorPosition();
    QLineEdit::focusOutEvent(e);
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    if (!m_clickOnly && m_cursorPos >= 0) setCursorPosition(m_cursorPos);
    QLineEdit::focusInEvent(e);
}

void TEdit::enterEvent(QEvent*)
{
    setFocus(Qt::OtherFocusReason);
}
