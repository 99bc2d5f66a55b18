// The Alarm page: the tabs and where their edits land in the ALARM section, the device's counts shaping the page,
// Default, the table's edit mode among the page's keys, and the round trip from a hand-written file to the saved one.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/talarmtbl.h"
#include "setup/tsetupalarm.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// 16 cameras, 4 sensors, 4 physical outputs of which 2 relays, one text input.
class SetupAlarmTest : public SetupFixture
{
protected:
    void device(DeviceRecord& d) const override
    {
        d.sensors = 4;
        d.alarmouts = 7;
        d.boardWord3 = 2;
        d.txtin = m_texts;
    }
    TSetupAlarm* alarm() { return page<TSetupAlarm>(Btn_Device_Alarm); }
    TAlarmtbl* table() { return alarm()->m_table; }
    AlarmProp& ealarm() { return edit<AlarmProp>(IDX_PROP_ALARM); }
    const uint8_t* bytes() { return reinterpret_cast<const uint8_t*>(&ealarm()); }
    void tab(int t) { alarm()->m_tabs[t]->click(); }
    void clickCell(int row, int col)
    {
        QTest::mouseClick(table(), Qt::LeftButton, Qt::NoModifier, table()->cellRect(row, col).center());
    }
    int m_texts = 1;
};

TEST_F(SetupAlarmTest, OutputTitlesFollowTheDevice)
{
    openPage(Btn_Device_Alarm);
    EXPECT_EQ(table()->m_titles,
              (QStringList{"Alarm 1(R)", "Alarm 2(R)", "Alarm 3", "Alarm 4", "Buzzer", "Popup", "Spot Popup"}));
    EXPECT_EQ(TSetupAlarm::outputTitles(4, 5), (QStringList{"Alarm 1(R)", "Buzzer", "Popup", "Spot Popup"}));
    // the page opens on Sensor Type: one box per sensor, no table
    EXPECT_FALSE(table()->isVisible());
    for (int i = 0; i < TSetupAlarm::SensorBoxes; ++i)
        EXPECT_EQ(alarm()->m_boxes[TSetupAlarm::FirstSensorBox + i]->isVisible(), i < 4) << i;
}

// Each tab is as wide as its caption needs: none is drawn squeezed, and they stand side by side in order.
TEST_F(SetupAlarmTest, TabCaptionsKeepTheFontOfTheirNeighbours)
{
    openPage(Btn_Device_Alarm);
    for (int t = 0; t < TSetupAlarm::Tabs; ++t) {
        const TButton* b = alarm()->m_tabs[t];
        EXPECT_EQ(b->font().stretch(), QApplication::font().stretch()) << t;
        EXPECT_GE(b->width(), TRes::size(85).width()) << t;
        if (t > 0) {
            EXPECT_EQ(b->x(), alarm()->m_tabs[t - 1]->geometry().right() + 1) << t;
        }
    }
}

TEST_F(SetupAlarmTest, ATableToggleLandsInTheTabsBytes)
{
    struct Case {
        const char* name;
        int tab, offset, cols;
    };
    const Case cases[] = {
        {"SensorIn", TSetupAlarm::Tab_Sensor, 0, 4},
        {"Motion", TSetupAlarm::Tab_Motion, 20, 16},
        {"Pos", TSetupAlarm::Tab_Pos, 60, 1},
        {"VideoLoss", TSetupAlarm::Tab_VideoLoss, 40, 16},
    };
    openPage(Btn_Device_Alarm);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(ealarm().out, 0, sizeof ealarm().out);
        tab(c.tab);
        ASSERT_TRUE(table()->isVisible());
        EXPECT_EQ(table()->rows(), 7);
        EXPECT_EQ(table()->cols(), c.cols);
        const int col = c.cols - 1;
        clickCell(5, col);
        const int at = 20 + 84 * 5 + c.offset + col;
        for (int b = 20; b < int(sizeof(AlarmProp)); ++b) ASSERT_EQ(bytes()[b], b == at ? 1 : 0) << b;
        clickCell(5, col);
        EXPECT_EQ(bytes()[at], 0);
    }
    EXPECT_TRUE(takeRequests().empty()); // nothing reaches the device before Apply
}

TEST_F(SetupAlarmTest, EachBoxChangesOnlyItsOwnField)
{
    openPage(Btn_Device_Alarm);
    AlarmProp before = ealarm();
    alarm()->m_boxes[TSetupAlarm::FirstSensorBox + 2]->setCurrentIndex(1);
    before.sensortype[2] = 1;
    EXPECT_EQ(std::memcmp(&before, &ealarm(), sizeof before), 0);
    tab(TSetupAlarm::Tab_Duration);
    for (int i = 0; i < TSetupAlarm::DurationBoxes; ++i) EXPECT_EQ(alarm()->m_boxes[i]->isVisible(), i < 7) << i;
    alarm()->m_boxes[6]->setCurrentIndex(10);
    before.out[6].dur = 10;
    EXPECT_EQ(std::memcmp(&before, &ealarm(), sizeof before), 0);
}

TEST_F(SetupAlarmTest, DefaultLinksSensorsToThePhysicalOutputsOnly)
{
    openPage(Btn_Device_Alarm);
    tab(TSetupAlarm::Tab_Sensor);
    std::memset(&ealarm(), 1, sizeof(AlarmProp));
    pageState(*alarm()).btnDefault()->click();
    for (int r = 0; r < 7; ++r)
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(ealarm().out[r].sensorOn[s], r == s ? 1 : 0) << r << s;
            EXPECT_EQ(table()->m_cells[r][s], r == s ? 1 : 0) << r << s;
        }
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(ealarm().out[r].dur, 0);
        for (int c = 0; c < 20; ++c) EXPECT_EQ(ealarm().out[r].motionOn[c] + ealarm().out[r].vlossOn[c], 0);
    }
    EXPECT_EQ(ealarm().sensortype[0], 0);
    // the shown tab stays, and stays after leaving the page
    clickMenu(Btn_Device_Camera);
    clickMenu(Btn_Device_Alarm);
    EXPECT_EQ(alarm()->m_tab, TSetupAlarm::Tab_Sensor);
    EXPECT_TRUE(table()->isVisible());
}

class SetupAlarmNoTextTest : public SetupAlarmTest
{
protected:
    SetupAlarmNoTextTest() { m_texts = 0; }
};

TEST_F(SetupAlarmNoTextTest, WithoutATextInputThePosTabIsHiddenAndTheRestCloseUp)
{
    openPage(Btn_Device_Alarm);
    EXPECT_FALSE(alarm()->m_tabs[TSetupAlarm::Tab_Pos]->isVisible());
    EXPECT_EQ(alarm()->m_tabs[TSetupAlarm::Tab_VideoLoss]->x(),
              alarm()->m_tabs[TSetupAlarm::Tab_Motion]->geometry().right() + 1);
    alarm()->m_tabs[TSetupAlarm::Tab_Motion]->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(alarm()->m_tabs[TSetupAlarm::Tab_VideoLoss]->hasFocus());
}

TEST_F(SetupAlarmTest, KeysWalkTheTabColumnsAndTheTablesEditMode)
{
    openPage(Btn_Device_Alarm);
    EXPECT_EQ(alarm()->keymap().size(), 67u);
    // Sensor Type: 4 boxes in two columns of 2
    TCombo* const* box = &alarm()->m_boxes[TSetupAlarm::FirstSensorBox];
    box[0]->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(box[2]->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*alarm()).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(box[1]->hasFocus());

    // Duration of 7 outputs: columns of 4 and 3; the shorter column's last box is beside the last row
    tab(TSetupAlarm::Tab_Duration);
    alarm()->m_boxes[3]->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(alarm()->m_boxes[6]->hasFocus());
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_TRUE(alarm()->m_tabs[TSetupAlarm::Tab_Duration]->hasFocus());

    // the table: Enter starts its edit mode, keys then move its cursor, Escape ends it, a second Escape cancels
    tab(TSetupAlarm::Tab_Motion);
    alarm()->m_tabs[TSetupAlarm::Tab_Motion]->setFocus();
    key(Qt::Key_Down);
    ASSERT_TRUE(table()->hasFocus());
    key(Qt::Key_Enter);
    ASSERT_TRUE(table()->editing());
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Enter});
    EXPECT_EQ(ealarm().out[1].motionOn[1], 1);
    EXPECT_TRUE(table()->hasFocus());
    takeRequests();
    key(Qt::Key_Escape);
    EXPECT_FALSE(table()->editing());
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(takeRequests().empty());
    // Up from the table reaches the selected tab, not tab 0
    key(Qt::Key_Up);
    EXPECT_TRUE(alarm()->m_tabs[TSetupAlarm::Tab_Motion]->hasFocus());
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    waitRun();
}

class SetupAlarmFileTest : public SetupAlarmTest
{
protected:
    QByteArray confText() const override
    {
        return "[ALARM]\nsensortype00=0100\n"
               "relay0_dur00=3\nsensorOn00=1\nmotionOn00=01\nvlossOn00=\ntxtinOn00=1\n"
               "relay1_dur01=4\nsensorOn01=x1\n"
               "buzzer_dur04=2\nsensorOn04=0011\n"
               "popup_dur05=0\nspotpopup_dur06=10\n";
    }
};

TEST_F(SetupAlarmFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPage(Btn_Device_Alarm);
    EXPECT_EQ(alarm()->m_boxes[TSetupAlarm::FirstSensorBox + 1]->currentIndex(), 1);
    tab(TSetupAlarm::Tab_Sensor);
    // a short string leaves the rest unlinked; a character other than "1" is not a link
    EXPECT_EQ(table()->m_cells[0][0], 1);
    EXPECT_EQ(table()->m_cells[0][1], 0);
    EXPECT_EQ(table()->m_cells[1][0], 0);
    EXPECT_EQ(table()->m_cells[1][1], 1);
    EXPECT_EQ(table()->m_cells[4][3], 1);
    clickCell(4, 0);                                                   // the buzzer on sensor 1
    alarm()->m_boxes[TSetupAlarm::FirstSensorBox]->setCurrentIndex(1); // boxes of a hidden tab still store
    tab(TSetupAlarm::Tab_Duration);
    EXPECT_EQ(alarm()->m_boxes[6]->currentIndex(), 10);
    alarm()->m_boxes[1]->setCurrentIndex(7);

    dalsim::clearJournal();
    pageState(*alarm()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::sensorNormallyOpen(0), 0);
    EXPECT_EQ(dalsim::sensorNormallyOpen(1), 0);
    EXPECT_EQ(dalsim::sensorNormallyOpen(2), 1);
    bool sensorsSet = false;
    for (const dalsim::Call& c : dalsim::takeJournal()) sensorsSet |= c.fn == "DalIoSetSensor";
    EXPECT_TRUE(sensorsSet);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    file.beginGroup("ALARM");
    EXPECT_EQ(file.value("sensortype00").toString(), "1100");
    EXPECT_EQ(file.value("sensorOn04").toString(), "1011");
    EXPECT_EQ(file.value("relay1_dur01").toInt(), 7);
    EXPECT_EQ(file.value("txtinOn00").toString(), "10000000000000000000");
    EXPECT_EQ(file.value("spotpopup_dur06").toInt(), 10);
    EXPECT_TRUE(alarm()->isVisible());
}

} // namespace
