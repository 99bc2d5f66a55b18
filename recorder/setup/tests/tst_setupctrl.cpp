// The Control page: the remote-controller id list and the key buzzer, Default, the key map, and the round trip from
// a hand-written file to the device and the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_alarm.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupctrl.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"

#include <QSettings>

namespace
{

// The fixture's helpers look up the page and its row controls afresh on every call, so no test
// keeps a pointer across a page change. ectl() is the edit copy the page works on. The tests
// change a widget and read that copy, or write the copy and look at the widget. The file-based
// tests below add Apply and compare the device and the saved file.
class SetupCtrlTest : public SetupFixture
{
protected:
    TSetupCtrl* ctrl() { return page<TSetupCtrl>(Btn_Device_Ctrl); }
    TCombo* id() { return qobject_cast<TCombo*>(pageState(*ctrl()).rowCtls()[TSetupCtrl::RowId]); }
    TButton* buzzer() { return qobject_cast<TButton*>(pageState(*ctrl()).rowCtls()[TSetupCtrl::RowBuzzer]); }
    ControlProp& ectl() { return edit<ControlProp>(IDX_PROP_CONTROL); }
};

TEST_F(SetupCtrlTest, ListBuzzerAndDefault)
{
    openPage(Btn_Device_Ctrl);
    ASSERT_EQ(id()->count(), 101);
    EXPECT_EQ(id()->itemText(0), "All");
    EXPECT_EQ(id()->itemText(1), "00");
    EXPECT_EQ(id()->itemText(100), "99");
    id()->setCurrentIndex(100);
    EXPECT_EQ(ectl().dvrid, 100);
    // Each pass writes the flag straight into the edit copy, then leaves for the Camera page and
    // returns, so the page has to load it again. The two clicks bring the value back: for v = 1
    // they store 0, then 1.
    for (int v : {1, 0}) {
        SCOPED_TRACE(v);
        ectl().keybuzzer = v;
        clickMenu(Btn_Device_Camera);
        clickMenu(Btn_Device_Ctrl);
        EXPECT_EQ(buzzer()->isChecked(), v == 1);
        buzzer()->click();
        EXPECT_EQ(ectl().keybuzzer, 1 - v);
        buzzer()->click();
        EXPECT_EQ(ectl().keybuzzer, v);
    }
    // By now the id is 100 and the buzzer 0, so both values Default restores differ from the
    // current ones.
    pageState(*ctrl()).btnDefault()->click();
    EXPECT_EQ(id()->currentText(), "All");
    EXPECT_TRUE(buzzer()->isChecked());
    EXPECT_EQ(ectl().dvrid, 0);
    EXPECT_EQ(ectl().keybuzzer, 1);
    // This is the first time the test takes the requests, so it covers everything above: choosing
    // an id, toggling, changing pages and Default ask the device for nothing.
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupCtrlTest, KeyMapAndFallbacks)
{
    openPage(Btn_Device_Ctrl);
    ASSERT_EQ(ctrl()->keymap().size(), 19u);
    // The focus starts on the menu's own button, so the first key has to lead from the menu into
    // the page.
    frame()->button(Btn_Device_Ctrl)->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(id()->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(buzzer()->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Up});
    EXPECT_TRUE(id()->hasFocus()); // Default's Up
    // With the focus on the page itself and on no control, the key map's fallbacks decide where a
    // key goes.
    ctrl()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(id()->hasFocus());
    ctrl()->setFocus();
    key(JOG_LEFT_KEY);
    EXPECT_TRUE(buzzer()->hasFocus());
}

// text is the raw dvrid as written in the file, index the combo entry it must load as. Entry 0 is
// "All" and entry n is id n - 1, so "7" shows "06".
struct IdCase {
    const char* text;
    int index;
};

class SetupCtrlFileTest : public SetupCtrlTest, public testing::WithParamInterface<IdCase>
{
protected:
    // The buzzer is off in the file, so the single click in the test has to turn it on.
    QByteArray confText() const override
    {
        return QByteArray("[CONTROL]\ndvrid=") + GetParam().text + "\nkeybuzzer=0\n";
    }
};

TEST_P(SetupCtrlFileTest, RoundTripFromFileThroughThePageToTheDevice)
{
    openPage(Btn_Device_Ctrl);
    EXPECT_EQ(id()->currentIndex(), GetParam().index);
    EXPECT_FALSE(buzzer()->isChecked());
    // No case loads as 13, so this is a real change for each of them.
    id()->setCurrentIndex(13); // id 12
    buzzer()->click();
    // Calls logged before Apply must not count as its effect.
    dalsim::clearJournal();
    pageState(*ctrl()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(takeCodes(), std::vector<int>{Btn_Device_Ctrl});
    // The flag keeps the verdict on the last DalIoSetRmc call. rfind from position 0 is a prefix
    // test, and the comma in "12," keeps an id such as 120 from matching.
    bool rmc = false;
    for (const dalsim::Call& c : dalsim::takeJournal())
        if (c.fn == "DalIoSetRmc") rmc = c.args.rfind("12,", 0) == 0;
    EXPECT_TRUE(rmc);
    EXPECT_EQ(dalsim::ioOutputs().rmcId, 12);
    EXPECT_EQ(dalsim::ioOutputs().keyBuzzer, 1);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    // The file keeps the combo index, 13, while the device was given the id itself, 12.
    EXPECT_EQ(file.value("CONTROL/dvrid").toInt(), 13);
    EXPECT_EQ(file.value("CONTROL/keybuzzer").toInt(), 1);
    EXPECT_EQ(fileKeys("CONTROL"), (QStringList{"dvrid", "keybuzzer"}));
}

// 101 and -5 read as "All", 100 as "99"
INSTANTIATE_TEST_SUITE_P(Ids, SetupCtrlFileTest,
                         testing::Values(IdCase{"101", 0}, IdCase{"-5", 0}, IdCase{"100", 100}, IdCase{"7", 7}));

} // namespace
