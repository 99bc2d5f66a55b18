#pragma once

// Setup page 9 (Record): the recording settings of each camera, one table of section RECORD, with the recording
// load against the device's budget and the days the disks hold. The Group page is the same page over the four
// tables of GROUP with a group selector. Apply, Menu and the frame's leave check refuse while a table is over the
// budget. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>

struct RecordEntry;
struct StrgInfo;
class TButton;
class TCombo;

class TSetupRecord : public TSetupPage
{
    Q_OBJECT
public:
    // The nine setting combos in page order.
    enum Setting {
        SetType,
        SetContRes,
        SetContFps,
        SetContQuality,
        SetEvtRes,
        SetEvtFps,
        SetEvtQuality,
        SetDuration,
        SetPreAlarm,
        Settings
    };
    enum { BtnApplyAll = 20, BtnAudio = 21, BtnDefault = 22, BtnApply = 23, BtnMenu = 24 };

    TSetupRecord(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtPaint(QPaintEvent* e) override;
    void answer(int type, void* data) override;
    int leaveCheck() override { return checkFps(); }

    // The budget check of every table in order; 1 when one is over (the warning is shown), else 0.
    int checkFps();
    // The storage answer: the capacity the days estimate divides.
    void initSet(const StrgInfo* info);
    // Days the disks hold at the shown table's settings; 0 when it records nothing.
    double estimatedDays() const;
    // The shown table's load, its text, and the days text ("" before a capacity came).
    double recordLoad() const;
    QString totalText() const;
    // The total is drawn in red: the unrounded load above the budget, or no number.
    bool totalRed() const;
    QString daysText() const;

    // The table of group g (the Record page has one), null outside them.
    RecordEntry* table(int g) const;
    RecordEntry* shownTable() const { return table(m_group); }
    int groupCount() const { return m_groups; }
    TCombo* setting(int s) const { return s >= 0 && s < Settings ? m_combo[s + m_first] : nullptr; }
    // The Group page's selector (null on the Record page).
    TCombo* groupCombo() const { return m_first ? m_combo[0] : nullptr; }

    int m_group = 0;
    double m_hddTotal = 0.0;
    TButton* m_btnApplyAll = nullptr;
    TButton* m_btnAudio = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_fromMsg(int answer);

protected:
    TSetupRecord(QWidget* frame, int id, const QSize& size, int groups);

    void build() override;
    void load() override;
    void retranslate() override;
    void cameraChanged(int cam) override;
    int defaultId() const override { return BtnDefault; }

    // Loads the selected camera of the selected table into the controls and sets what its record type enables.
    void showCamera();
    bool validCamera() const;
    int videos() const;
    int audios() const;
    int frames() const;
    // The first table over the budget, -1 when none.
    int overBudget() const;
    void warn();
    void fillCombos();

private:
    int m_groups = 1;
    int m_first = 0; // combo id of the first setting: 1 behind the Group page's selector
    TCombo* m_combo[Settings + 1] = {};
    int m_rowTop = 0;
    int m_lastSettingCtl = -1;
    QRect m_rowRect[14];
    QRect m_frameRect;
    QMetaObject::Connection m_warnConn;
};
