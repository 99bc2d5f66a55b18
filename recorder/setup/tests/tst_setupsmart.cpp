// The S.M.A.R.T. page: the checks off disabling the lists, emptying the disk labels and asking nothing; the On
// button; the disk values as the device reports them; the alarm list for the relay counts; the SMART section from a
// file to the device layer and back to the file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_system.h"
#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupsmart.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QLabel>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace
{

const QString deg(QChar(0xB0));

// Runs the page on a simulated device. The tests read the widgets' texts and states directly, and
// the edited section through esmart().
class SetupSmartTest : public SetupFixture
{
protected:
    void device(DeviceRecord& d) const override
    {
        d.storage = 4;
        d.alarmouts = outputs();
        d.boardWord3 = 1;
    }
    // Virtual so that the file fixture can raise it to 7, which lengthens the alarm list from
    // three entries to six.
    virtual int outputs() const { return 4; }
    // Hides the fixture's template of the same name, so the call inside has to be qualified.
    TSetupSmart* page() { return SetupFixture::page<TSetupSmart>(Btn_System_Smart); }
    SmartProp& esmart() { return edit<SmartProp>(IDX_PROP_SMART); }
    QStringList alarms()
    {
        QStringList out;
        for (int i = 0; i < page()->m_combos[4]->count(); ++i) out << page()->m_combos[4]->itemText(i);
        return out;
    }
    // True only if every list is in the asked state. With some enabled and some disabled, both
    // combosEnabled(true) and combosEnabled(false) fail.
    bool combosEnabled(bool on)
    {
        return std::all_of(page()->m_combos.begin(), page()->m_combos.end(),
                           [on](TCombo* c) { return c->isEnabled() == on; });
    }
    // Takes the recorded requests out as it looks, so a second call in a row answers for newer
    // requests only.
    bool has69()
    {
        const auto codes = takeCodes();
        return std::find(codes.begin(), codes.end(), int(Act_InfoSmart)) != codes.end();
    }
};

TEST_F(SetupSmartTest, OffDisablesAndEmptiesOnAsksAtTheNextShowing)
{
    // a disk with 3 errors in 120 tests at 35 degrees
    dalsim::Disk d = dalsim::disk(0);
    d.tests = 120;
    d.errors = 3;
    d.temperature = 35;
    dalsim::setDisk(0, d);
    // Has to follow setDisk, so that the check runs on the changed disk.
    g_api.checkStorage();

    esmart().on = 0;
    SmartInfo info{};
    info.valid[1] = 1;
    info.tests[1] = 7;
    page()->initSet(&info); // hidden: still fills
    EXPECT_EQ(page()->m_count[1]->text(), "0/7");
    openPage(Btn_System_Smart);
    EXPECT_TRUE(combosEnabled(false));
    // The label read 0/7 a moment ago, so showing the page with the checks off must clear what a
    // hidden page was given.
    EXPECT_TRUE(page()->m_count[1]->text().isEmpty());
    EXPECT_TRUE(page()->m_heat[1]->text().isEmpty());
    // Calls the slot directly: even when prompted, the page must send no Act_InfoSmart while the
    // checks are off.
    page()->sl_showStatus();
    EXPECT_FALSE(has69());

    // On: the lists at once, the values at the next showing
    QTest::mouseClick(page()->m_on, Qt::LeftButton);
    EXPECT_EQ(esmart().on, 1);
    EXPECT_TRUE(combosEnabled(true));
    EXPECT_TRUE(page()->m_count[0]->text().isEmpty());
    // Leaves the page and comes back, because switching On only enables the lists and the values
    // wait for a new showing.
    clickMenu(Btn_System_Strg);
    // Drops the requests sent so far, so the Act_InfoSmart found below can only come from the
    // second showing.
    takeRequests();
    clickMenu(Btn_System_Smart);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page()->m_count[0]->text().isEmpty(); }, 5000));
    EXPECT_EQ(page()->m_count[0]->text(), "3/120");
    // 35 * 9 / 5 + 32 = 95.
    EXPECT_EQ(page()->m_heat[0]->text(), "35" + deg + "C (95" + deg + "F)");
    EXPECT_TRUE(has69());

    // a slot without values keeps its labels
    info = SmartInfo{};
    page()->initSet(&info);
    EXPECT_EQ(page()->m_count[0]->text(), "3/120");
}

TEST_F(SetupSmartTest, TemperatureAndAlarmTexts)
{
    EXPECT_EQ(TSetupSmart::heatText(40), "40" + deg + "C (104" + deg + "F)");
    // Exactly 26.6 in Fahrenheit, shown as 27.
    EXPECT_EQ(TSetupSmart::heatText(-3), "-3" + deg + "C (27" + deg + "F)");
    const QString a = TString::uiText(364), buzzer = TString::uiText(62), popup = TString::uiText(63);
    struct Case {
        int outputs, relays;
        QStringList list;
    };
    // Four outputs give one alarm entry and seven give four. The relay count only decides how many
    // of these carry (R), so 9 relays add nothing over 4. Buzzer and pop-up close the list.
    const Case cases[] = {
        {4, 1, {a + " 1(R)", buzzer, popup}},
        {7, 1, {a + " 1(R)", a + " 2", a + " 3", a + " 4", buzzer, popup}},
        {7, 4, {a + " 1(R)", a + " 2(R)", a + " 3(R)", a + " 4(R)", buzzer, popup}},
        {7, 9, {a + " 1(R)", a + " 2(R)", a + " 3(R)", a + " 4(R)", buzzer, popup}},
    };
    for (const Case& c : cases) EXPECT_EQ(TSetupSmart::alarmList(c.outputs, c.relays), c.list) << c.outputs;
    // the page's list for this device, the default on the pop-up
    openPage(Btn_System_Smart);
    EXPECT_EQ(alarms(), TSetupSmart::alarmList(4, 1));
    EXPECT_EQ(page()->m_combos[4]->currentText(), popup);
}

TEST_F(SetupSmartTest, DefaultAndKeys)
{
    openPage(Btn_System_Smart);
    QTest::mouseClick(page()->m_on, Qt::LeftButton);
    page()->m_combos[3]->setCurrentIndex(2);
    page()->m_combos[4]->setCurrentIndex(0);
    EXPECT_EQ(esmart().heat, 2);
    EXPECT_EQ(esmart().alarm, 0);
    QTest::mouseClick(pageState(*page()).btnDefault(), Qt::LeftButton);
    EXPECT_EQ(esmart().on, 0);
    EXPECT_EQ(esmart().heat, 9);
    // Index 2 is the pop-up in this device's list of three.
    EXPECT_EQ(esmart().alarm, 2);
    EXPECT_EQ(page()->m_combos[3]->currentIndex(), 9);
    EXPECT_TRUE(combosEnabled(false));

    ASSERT_EQ(page()->keymap().size(), 22u);
    // Down from On: the disabled lists are passed over to Apply
    page()->m_on->setFocus();
    // The lists are disabled here because Default has just switched the checks off.
    keys({Qt::Key_Down});
    EXPECT_EQ(QApplication::focusWidget(), pageState(*page()).btnApply());
    keys({Qt::Key_Right});
    EXPECT_EQ(QApplication::focusWidget(), pageState(*page()).btnDefault());
}

class SetupSmartFileTest : public SetupSmartTest
{
protected:
    int outputs() const override { return 7; }
    // heat and alarm are out of range on purpose, to see what the page makes of them.
    QByteArray confText() const override { return "[SMART]\non=1\nday=2\nerrorcnt=1\ntime=1\nheat=13\nalarm=-1\n"; }
};

TEST_F(SetupSmartFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPage(Btn_System_Smart);
    EXPECT_TRUE(page()->m_on->isChecked());
    EXPECT_EQ(page()->m_combos[0]->currentIndex(), 2);
    EXPECT_EQ(page()->m_combos[3]->currentIndex(), 0); // 13 is out of the list
    // The -1 from the file comes up as the pop-up, the last of six entries here.
    EXPECT_EQ(page()->m_combos[4]->currentText(), TString::uiText(63));
    EXPECT_EQ(alarms().size(), 6);
    page()->m_combos[2]->setCurrentIndex(3); // 6 hours
    // Index 3 is the fourth alarm output, an entry that the three-entry list of the base fixture
    // lacks.
    page()->m_combos[4]->setCurrentIndex(3);
    settle();
    takeRequests();
    dalsim::clearJournal();
    QTest::mouseClick(pageState(*page()).btnApply(), Qt::LeftButton);
    EXPECT_EQ(takeCodes(), std::vector<int>{Btn_System_Smart});
    // Apply's work has to end before the journal and the saved file are read.
    waitRun();
    bool pushed = false;
    // 6 hours are 21600 seconds. Other calls may stand in the journal; one match is enough.
    for (const dalsim::Call& c : dalsim::takeJournal()) pushed |= c.fn == "DalEncrSetSmart" && c.args == "1, 2, 21600";
    EXPECT_TRUE(pushed);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("SMART/time").toInt(), 3);
    EXPECT_EQ(file.value("SMART/alarm").toInt(), 3);
    // The test never touched this list, yet the 13 from the file is saved as the 0 the page
    // showed.
    EXPECT_EQ(file.value("SMART/heat").toInt(), 0);
}

} // namespace
