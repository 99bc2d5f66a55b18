#pragma once

#include "toolkit/tdatetimelock.h"

#include <QTimeEdit>

// A time field edited section by section under the edit lock. GUI thread.
class TTime : public TDateTimeLock<QTimeEdit>
{
    Q_OBJECT
public:
    explicit TTime(QWidget* parent);

protected:
    void step(QDateTimeEdit::Section section, int sign) override;
};
