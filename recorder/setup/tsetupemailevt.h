#pragma once

// The "Event Set" dialog of the E-mail page: which sensor, motion, video-loss, POS, S.M.A.R.T. and system-log events
// send mail and whether a picture goes with it. It edits the event flags of the EMAIL section of the edit copy in
// place and keeps a byte copy of the whole section from its opening, which CANCEL, Escape and a hide of the page or
// the frame put back. A top-level, application-modal window owned by the E-mail page for the whole run. GUI thread.

#include "app/props_network.h"
#include "toolkit/tdefwnd.h"

#include <QRect>

#include <array>
#include <memory>
#include <vector>

class QIcon;
class TButton;

class TSetupEmailEvt : public TDefWnd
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
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Checks and shows the buttons from the edit copy and the device's counts.
    void loadCtrls();
    void buildKeymap();
    TButton* button(int id) const { return id >= 0 && id < Buttons ? m_btn[id] : nullptr; }
    const std::vector<KeymapEntry>& keymap() const { return m_keymap; }

    // What All of each row (Sensor, Motion, VideoLoss) sets next; kept across openings.
    std::array<int, 3> m_toggle{{1, 1, 1}};
    EmailProp m_restore{};
    bool m_restoreTaken = false;

public slots:
    void sl_btnclicked(int id, int state);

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

    TButton* m_btn[Buttons] = {};
    std::unique_ptr<QIcon> m_iconCheck;
    std::unique_ptr<QIcon> m_iconBtn;
    std::vector<KeymapEntry> m_keymap;
    Counts m_counts;
};
