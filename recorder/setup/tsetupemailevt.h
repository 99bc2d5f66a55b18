#pragma once

// The "Event Set" dialog of the E-mail page: which sensor, motion, video-loss, POS, S.M.A.R.T. and system-log events
// send mail and whether a picture goes with it. It edits the event flags of the EMAIL section of the edit copy in
// place and keeps a byte copy of the whole section from its opening, which CANCEL, Escape and a hide of the page or
// the frame put back. A top-level, application-modal window owned by the E-mail page for the whole run. GUI thread.

#include "app/props_network.h"
#include "setup/tsetupdialog.h"

#include <array>

class TSetupEmailEvt : public TSetupDialog
{
    Q_OBJECT
public:
    enum {
        Buttons = 70,
        RowCols = 21, // 20 inputs and All
        AllSensor = 20,
        AllMotion = 41,
        AllVloss = 62,
        BtnSmart = 64,
        BtnPos = 65,
        BtnSyslog = 66,
        BtnImage = 67,
        BtnOk = 68,
        BtnCancel = 69,
        KeymapSize = 69,
    };

    TSetupEmailEvt(QWidget* parent, int id, const QSize& size);
    ~TSetupEmailEvt() override;

    void init(QPixmap* background) override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // Checks and shows the buttons from the edit copy and the device's counts.
    void loadCtrls();
    void buildKeymap();

    // What All of each row (Sensor, Motion, VideoLoss) sets next; kept across openings.
    std::array<int, 3> m_toggle{{1, 1, 1}};

public slots:
    void sl_btnclicked(int id, int state) override;

private:
    struct Counts {
        int sensors = 0, cameras = 0, txtin = 0;
    };
    static Counts counts();
    static EmailProp* section();
    int rowCount(int row) const;
    uint8_t* rowFlags(EmailProp& e, int row) const;
    // Left edge of grid column c (20 is All).
    int columnX(int c) const;
    int rowY(int row) const; // grid rows 0-2, then the single rows 3 (POS) to 6 (Add Image)
    int singleRow(int id) const;

    Counts m_counts;
};
