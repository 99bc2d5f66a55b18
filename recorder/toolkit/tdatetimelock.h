/*
 * Keeps three things in step for a date or time field: the lock flag, the read-only state and the
 * highlighted section. Keys arrive through keyPressEvent, which starts or ends editing itself and
 * passes the rest to isLock; an owner can also call isLock directly. m_section is the section that
 * setLock and the mouse entering highlight, and the focus and leave handlers refresh it from the
 * field.
 */
#pragma once

#include "toolkit/tdefwnd.h"

#include <QDateTimeEdit>
#include <QKeyEvent>

// The section editing shared by the date and time fields: read-only until locked (Space, Return, Enter or the
// mouse entering), then Left, Right and the jog move between sections and Up and Down step the current one; typed
// digits never reach the field. `step` adds one unit of a section (sign = direction). GUI thread.
template <class Base> class TDateTimeLock : public Base
{
public:
    explicit TDateTimeLock(QWidget* parent, QDateTimeEdit::Section first) : Base(parent), m_section(first)
    {
        Base::setReadOnly(true);
    }

    void setLock(int lock)
    {
        m_lock = lock;
        selectSection(m_section);
    }

    // Returns 0 while unlocked, so a caller can use the key for its own navigation, and 1 when the
    // key was used here. Digits also return 1 while locked, although they change nothing.
    int isLock(int key)
    {
        if (!m_lock) return 0;
        const int n = Base::sectionCount();
        const int i = Base::currentSectionIndex();
        switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Escape:
            endEdit();
            return 1;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            startEdit(Base::currentSection());
            return 1;
        case Qt::Key_Left:
        case JOG_LEFT_KEY:
            // Movement wraps: with three sections, left from index 0 goes to 2 and right from 2
            // goes to 0.
            selectIndex(i == 0 ? n - 1 : i - 1);
            return 1;
        case Qt::Key_Right:
        case JOG_RIGHT_KEY:
            selectIndex(i + 1 >= n ? 0 : i + 1);
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Read before the step, so that the same section can be highlighted again whatever the
            // new value does to the selection.
            const QDateTimeEdit::Section s = Base::currentSection();
            step(s, key == Qt::Key_Up ? 1 : -1);
            Base::setReadOnly(false);
            selectSection(s);
            return 1;
        }
        default:
            return (key >= Qt::Key_0 && key <= Qt::Key_9) ? 1 : 0;
        }
    }

    int m_lock = 0;
    QDateTimeEdit::Section m_section;

protected:
    virtual void step(QDateTimeEdit::Section section, int sign) = 0;

    void selectSection(QDateTimeEdit::Section s)
    {
        if (s == QDateTimeEdit::NoSection) return;
        Base::setCurrentSection(s);
        Base::setSelectedSection(s);
    }
    void selectIndex(int i)
    {
        Base::setCurrentSectionIndex(i);
        Base::setSelectedSection(Base::currentSection());
    }
    void startEdit(QDateTimeEdit::Section s)
    {
        m_lock = 1;
        Base::setReadOnly(false);
        selectSection(s);
    }
    void endEdit()
    {
        m_lock = 0;
        Base::setReadOnly(true);
        Base::setSelectedSection(QDateTimeEdit::NoSection);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        // These keys are handled ahead of isLock because isLock ignores everything while unlocked,
        // and editing could then never be started from the keyboard.
        switch (e->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Escape:
            endEdit();
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            startEdit(Base::currentSection());
            break;
        default:
            // isLock is not virtual: this runs the version above even if a subclass declares its
            // own.
            isLock(e->key());
            break;
        }
        Base::setFocus(Qt::OtherFocusReason);
    }
    void enterEvent(QEvent*) override
    {
        // Set before setFocus, which can deliver focusInEvent at once; that handler picks its
        // branch by m_lock.
        m_lock = 1;
        Base::setReadOnly(false);
        Base::setFocus(Qt::OtherFocusReason);
        selectSection(m_section);
    }
    void leaveEvent(QEvent*) override
    {
        m_lock = 0;
        m_section = Base::currentSection();
        Base::setReadOnly(true);
        Base::clearFocus();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        if (m_lock) {
            Base::focusInEvent(e);
            m_section = Base::currentSection();
        } else {
            Base::setReadOnly(false);
            Base::setSelectedSection(QDateTimeEdit::NoSection);
        }
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // Losing the focus ends the edit, so section keys do nothing until editing is started
        // again.
        m_lock = 0;
        m_section = Base::currentSection();
        Base::setReadOnly(true);
        QAbstractSpinBox::focusOutEvent(e);
    }
};
