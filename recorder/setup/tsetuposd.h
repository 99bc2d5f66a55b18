#pragma once

// Setup page 4: date and time formats, display language, the on-screen display's alpha (shown live), the OSD switch,
// the information bar and the disk-usage display. Sections OSD, DTFORM and INFO. GUI thread.

#include "setup/tsetuppage.h"

class TSetupOsd : public TSetupPage
{
    Q_OBJECT
public:
    enum Row { RowDate, RowTime, RowLang, RowAlpha, RowOsd, RowInfobar, RowHdd };

    TSetupOsd(QWidget* frame, int id, const QSize& size);

    // The information-bar choice of the INFO section's pair, and the pair of a choice.
    static int infobarIndex(int on, int autoHide);
    static void infobarFields(int index, int& on, int& autoHide);

protected:
    void build() override;
    void afterDefault() override;
    void adjustKeymap() override;
    int defaultId() const override { return 2; }
};
