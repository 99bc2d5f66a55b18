#pragma once

// Setup page 21: the id the recorder answers to on the infrared remote control and the key buzzer. Section CONTROL.
// GUI thread.

#include "setup/tsetuppage.h"

class TSetupCtrl : public TSetupPage
{
    Q_OBJECT
public:
    enum Row { RowId, RowBuzzer };

    TSetupCtrl(QWidget* frame, int id, const QSize& size);

protected:
    void build() override;
    void adjustKeymap() override;
    int defaultId() const override { return 1; }
};
