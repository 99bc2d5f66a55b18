#pragma once

// Setup page 10: the four record groups A-D of section GROUP, the Record page over a group selector; the OK of its
// budget warning shows the first group over the budget. GUI thread.

#include "setup/tsetuprecord.h"

class TSetupGroup : public TSetupRecord
{
    Q_OBJECT
public:
    TSetupGroup(QWidget* frame, int id, const QSize& size);
};
