#pragma once

// Setup page 34: the SMART section (checks on, check day, the error count of the start message, the check interval,
// the temperature limit, the alarm output) and, while the checks are on, each disk's errors, tests and temperature,
// asked for 100 ms after each showing. GUI thread.

#include "setup/tsetuppage.h"

#include <QRect>
#include <QStringList>

#include <array>

class QLabel;
class TButton;
class TCombo;
struct SmartInfo;

class TSetupSmart : public TSetupPage
{
    Q_OBJECT
public:
    enum { Slots = 16, BtnOn = 0, BtnDefault = 1, BtnApply = 2, BtnMenu = 3, Combos = 5 };

    TSetupSmart(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void answer(int type, void* data) override;

    // Reply 69, also while the page is hidden: the labels of the slots whose values are valid. Null is ignored.
    void initSet(const SmartInfo* info);
    // Check, combos and their enabling from the edit copy; with the checks off the disk labels are emptied.
    void loadCtrls();

    // The alarm outputs the list offers, row i of the ALARM section at entry i: the relays "Alarm n(R)", further
    // outputs "Alarm n", then "Buzzer" and "Popup" (`outputs` - 1 entries).
    static QStringList alarmList(int outputs, int relays);
    // The temperature text "t°C (f°F)".
    static QString heatText(int celsius);

    TButton* m_on = nullptr;
    std::array<TCombo*, Combos> m_combos{};
    std::array<QLabel*, Slots> m_count{};
    std::array<QLabel*, Slots> m_heat{};
    int m_slots = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_show() override;
    // Asks for the disk values while the checks are on.
    void sl_showStatus();

protected:
    void build() override;
    void load() override { loadCtrls(); }
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    struct Caption {
        QRect rect;
        int text;
        int flags;
    };
    std::vector<Caption> m_captions;
    std::array<QRect, 3> m_groupRects{};
    QRect m_header;
    std::array<QRect, Slots> m_numbers{};
};
