/*
 * Steps the chosen section by adding signed seconds to the time; QTime wraps at midnight, so 23:30
 * plus one hour becomes 00:30. Other sections change nothing.
 */
#include "toolkit/ttime.h"

TTime::TTime(QWidget* parent) : TDateTimeLock<QTimeEdit>(parent, QDateTimeEdit::HourSection) {}

void TTime::step(QDateTimeEdit::Section section, int sign)
{
    switch (section) {
    case AmPmSection:
        setTime(time().addSecs(sign * 12 * 3600));
        break;
    case HourSection:
        setTime(time().addSecs(sign * 3600));
        break;
    case MinuteSection:
        setTime(time().addSecs(sign * 60));
        break;
    case SecondSection:
        setTime(time().addSecs(sign));
        break;
    default:
        break;
    }
}
