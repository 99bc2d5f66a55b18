/*
 * Supplies the date arithmetic for the shared section editing and logs the lock state on each key.
 */
#include "toolkit/tdate.h"

TDate::TDate(QWidget* parent) : TDateTimeLock<QDateEdit>(parent, QDateTimeEdit::YearSection) {}

int TDate::isLock(int key)
{
    qDebug("TDate::isLock.. m_lock:%d key:%08x\n", m_lock, key);
    return TDateTimeLock<QDateEdit>::isLock(key);
}

void TDate::keyPressEvent(QKeyEvent* e)
{
    qDebug("TDate::keyPressEvent.. m_lock:%d\n", m_lock);
    TDateTimeLock<QDateEdit>::keyPressEvent(e);
}

// Works on the whole date, so days carry over: 31 January plus one day is 1 February. Adding a
// month to 31 January gives the last day of February.
void TDate::step(QDateTimeEdit::Section section, int sign)
{
    switch (section) {
    case YearSection:
        setDate(date().addYears(sign));
        break;
    case MonthSection:
        setDate(date().addMonths(sign));
        break;
    case DaySection:
        setDate(date().addDays(sign));
        break;
    default:
        break;
    }
}
