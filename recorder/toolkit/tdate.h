#pragma once

#include "toolkit/tdatetimelock.h"

#include <QDateEdit>

// A date field edited section by section under the edit lock. GUI thread.
class TDate : public TDateTimeLock<QDateEdit>
{
    Q_OBJECT
public:
    explicit TDate(QWidget* parent);

    int isLock(int key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void step(QDateTimeEdit::Section section, int sign) override;
};
