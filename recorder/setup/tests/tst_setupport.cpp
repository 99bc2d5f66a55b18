// The network port page: the port rules through the keypad with out-of-range and clashing ports refused, the UPnP
// switch with its test and state line, Default, the key map, and the round trip from a hand-written file through
// Apply to the device and the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_network.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupport.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeynumboard.h"

#include <QLabel>
#include <QApplication>
#include <QSettings>
#include <QTest>

namespace
{

// These tests type ports on the keypad, click the UPnP controls and compare the edit copy with
// what the page shows. Device answers are either handed straight to the frame with reply(), which
// fixes their text and moment, or awaited from the simulated device. The file test goes one step
// further and follows Apply to the device call and the settings file. A test sets up the edit copy
// before show(), since the page fills its fields when it opens.
class SetupPortTest : public NetSetupFixture
{
protected:
    // The qualified name is required: this member hides the fixture's template of the same name,
    // so a plain page<TSetupPort>() would not find it.
    TSetupPort* page() { return SetupFixture::page<TSetupPort>(Btn_Network_Port); }
    NetPortProp& p() { return edit<NetPortProp>(IDX_PROP_NETPORT); }
    // The id is one of the Ed values, which run in the order watch, search, setup, web.
    TEdit* ed(int id) { return page()->m_edits[size_t(id)]; }
    QString status() { return page()->m_status->text(); }
    void show() { openAwaiting(Btn_Network_Port, Act_InfoUpnp); }
    // Enters a port the way a user does: click the field, then answer the keypad. With ok false
    // the keypad is cancelled. The checks on title and mode make sure that it was opened for a
    // port and not for an address.
    void type(int edit, const QString& text, bool ok = true)
    {
        QTest::mouseClick(ed(edit), Qt::LeftButton);
        settle();
        // A failed ASSERT leaves just this helper, not the test that called it, so the keypad then
        // stays unanswered and later checks in the test fail too.
        ASSERT_TRUE(keypad()->isVisible());
        EXPECT_EQ(keypad()->m_title, TString::uiText(273));
        EXPECT_EQ(keypad()->m_ipMode, 0);
        answerKeyboard(text, ok);
    }
};

TEST_F(SetupPortTest, PortsAreCheckedAgainstTheirRangeAndEachOther)
{
    struct Case {
        const char* name;
        NetPortProp start;
        int edit;
        const char* typed;
        bool refused;
        NetPortProp after; // what is stored afterwards
    };
    const NetPortProp defaults{8000, 8000, 8000, 80, 0};
    // Watch, search and setup take 8000 to 9999 and may share a number. Web may be 80 or a port in
    // the upper range, but not the watch or setup port, and the clash is refused from either side.
    // 7999 and 10000 probe the two ends. 73536 is 65536 + 8000: cut to 16 bits it would become a
    // valid 8000, so the range check has to come before the value is narrowed.
    const Case cases[] = {
        {"WatchSearchSetupAllAt8000", {8100, 8000, 8000, 80, 0}, TSetupPort::EdWatch, "8000", false, defaults},
        {"Search9999", defaults, TSetupPort::EdSearch, "9999", false, {8000, 9999, 8000, 80, 0}},
        {"Web80", {8000, 8000, 8000, 8080, 0}, TSetupPort::EdWeb, "80", false, defaults},
        {"Web8001", defaults, TSetupPort::EdWeb, "8001", false, {8000, 8000, 8000, 8001, 0}},
        {"WebOnTheWatchPort", defaults, TSetupPort::EdWeb, "8000", true, defaults},
        {"WebOnTheSetupPort", {8000, 8000, 8500, 80, 0}, TSetupPort::EdWeb, "8500", true, {8000, 8000, 8500, 80, 0}},
        {"Web81", defaults, TSetupPort::EdWeb, "81", true, defaults},
        {"WatchOnTheWebPort",
         {8000, 8000, 8000, 9999, 0},
         TSetupPort::EdWatch,
         "9999",
         true,
         {8000, 8000, 8000, 9999, 0}},
        {"Watch7999", defaults, TSetupPort::EdWatch, "7999", true, defaults},
        {"Watch10000", defaults, TSetupPort::EdWatch, "10000", true, defaults},
        {"SetupAbove16Bits", defaults, TSetupPort::EdSetup, "73536", true, defaults},
        {"Watch80", defaults, TSetupPort::EdWatch, "80", true, defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must precede show(), or the page would show the previous values and check the typed port
        // against them.
        p() = c.start;
        show();
        type(c.edit, c.typed);
        const bool refused = c.refused;
        EXPECT_EQ(p().watch, c.after.watch);
        EXPECT_EQ(p().search, c.after.search);
        EXPECT_EQ(p().setup, c.after.setup);
        EXPECT_EQ(p().web, c.after.web);
        // The box must also stay hidden for an accepted port, so the flag is compared in both
        // directions.
        EXPECT_EQ(msg()->isVisible(), refused);
        if (refused) {
            EXPECT_EQ(msg()->m_title, TString::uiText(205));
            EXPECT_EQ(msg()->m_text, TString::uiText(250));
            answerQuestion(0);
        }
        // the fields show what is stored
        const uint16_t shown[4] = {p().watch, p().search, p().setup, p().web};
        // After a refusal the field has to go back to the stored port: with 81 typed for web it
        // reads 80 again.
        for (int e = 0; e < 4; ++e) EXPECT_EQ(ed(e)->text(), QString::number(shown[e])) << e;
        // Cancel throws the case's ports away, and the run has to end before the next case opens
        // setup.
        clickMenu(Btn_Cancel);
        waitRun();
    }
    // Cancel on the keypad changes nothing
    show();
    // 8888 would be accepted as a watch port, so it is the keypad's Cancel alone that keeps it
    // out.
    type(TSetupPort::EdWatch, "8888", false);
    EXPECT_EQ(p().watch, 8000);
    EXPECT_FALSE(msg()->isVisible());
}

TEST_F(SetupPortTest, UpnpSwitchGovernsTheTestAndTheStateLine)
{
    show();
    EXPECT_FALSE(page()->m_upnp->isChecked());
    EXPECT_FALSE(page()->m_test->isEnabled());
    QString text("Success [2026/01/02 10:00:00]");
    // Delivers an answer as if the device had sent it. The text goes by pointer and is reused for
    // the later replies.
    frame()->reply(Act_InfoUpnp, 0, &text);
    EXPECT_TRUE(status().isEmpty()) << "no state while UPnP is off";
    page()->m_upnp->click();
    EXPECT_EQ(p().upnp, 1);
    EXPECT_TRUE(page()->m_test->isEnabled());
    // The answer that came while UPnP was off was not kept for later; the line stays empty until a
    // new one arrives.
    EXPECT_TRUE(status().isEmpty());
    frame()->reply(Act_InfoUpnp, 0, &text);
    EXPECT_EQ(status(), text);
    takeRequests();
    page()->m_test->click();
    // The waiting text is set by the click itself, before the answer can come in.
    EXPECT_EQ(status(), TString::uiText(190));
    EXPECT_EQ(takeCodes(), std::vector<int>{Act_TestUpnp});
    // the device's answer replaces "Please wait..."
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() != TString::uiText(190) && !status().isEmpty(); }, 5000));
    pageState(*page()).btnApply()->click();
    EXPECT_TRUE(status().isEmpty());
    // Apply is queued under the page's own button code. The test request was taken above, so
    // nothing else may be in the list.
    EXPECT_EQ(takeCodes(), std::vector<int>{Btn_Network_Port});
    waitRun();
    // Puts a state on the line again, because Apply has just cleared it and switching UPnP off
    // must clear it too.
    frame()->reply(Act_InfoUpnp, 0, &text);
    page()->m_upnp->click();
    EXPECT_EQ(p().upnp, 0);
    EXPECT_TRUE(status().isEmpty());
    EXPECT_FALSE(page()->m_test->isEnabled());
    // the arrows pass over the disabled test
    page()->m_upnp->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*page()).btnApply()->hasFocus());
    EXPECT_EQ(page()->keymap().size(), 21u);
}

TEST_F(SetupPortTest, DefaultAndKeys)
{
    // Each field differs from its default, and the first three ports differ from each other, so a
    // field that Default missed or mixed up would show.
    p() = NetPortProp{8100, 8200, 8300, 8080, 1};
    show();
    EXPECT_EQ(ed(TSetupPort::EdSetup)->text(), "8300");
    pageState(*page()).btnDefault()->click();
    EXPECT_EQ(p().watch, 8000);
    EXPECT_EQ(p().web, 80);
    EXPECT_EQ(p().upnp, 0);
    EXPECT_EQ(ed(TSetupPort::EdWeb)->text(), "80");
    EXPECT_FALSE(page()->m_upnp->isChecked());
    EXPECT_EQ(live<NetPortProp>(IDX_PROP_NETPORT).web, 80);
    // Enter on a port opens the keypad; the jog without a focus goes to the UPnP switch
    ed(TSetupPort::EdWeb)->setFocus();
    key(Qt::Key_Enter);
    EXPECT_TRUE(keypad()->isVisible());
    answerKeyboard(QString(), false);
    // The keypad was a window of its own. The setup window has to be active again before the focus
    // checks that follow mean anything.
    activate();
    page()->setFocus();
    key(JOG_LEFT_KEY);
    EXPECT_TRUE(page()->m_upnp->hasFocus());
    // With no control in focus the fallback depends on the key: the jog goes to the UPnP switch,
    // Down to the watch port.
    page()->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(ed(TSetupPort::EdWatch)->hasFocus());
}

class SetupPortFileTest : public SetupPortTest
{
protected:
    QByteArray confText() const override
    {
        // Four different ports, so that two swapped ones would be noticed on the page, in the
        // device call and in the file.
        return "[NETPORT]\nwatch=8100\nsearch=8200\nsetup=8300\nweb=8080\nupnp=0\n";
    }
};

TEST_F(SetupPortFileTest, RoundTripFromFileThroughApplyToTheDeviceAndTheFile)
{
    show();
    EXPECT_EQ(ed(TSetupPort::EdWatch)->text(), "8100");
    EXPECT_EQ(ed(TSetupPort::EdWeb)->text(), "8080");
    type(TSetupPort::EdWatch, "8500");
    type(TSetupPort::EdWeb, "80");
    // Drops earlier device calls, so that the port call found below comes from Apply.
    dalsim::clearJournal();
    pageState(*page()).btnApply()->click();
    waitRun();
    std::vector<std::string> ports;
    for (const dalsim::Call& call : dalsim::takeJournal())
        if (call.fn == "DalNetSetPort") ports.push_back(call.args);
    // Comparing the whole list proves a single call with the ports in the order watch, search,
    // setup, web. The search and setup ports go along although they were not edited.
    EXPECT_EQ(ports, std::vector<std::string>{"8500, 8200, 8300, 80"});
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETPORT/watch").toInt(), 8500);
    EXPECT_EQ(file.value("NETPORT/search").toInt(), 8200);
    EXPECT_EQ(file.value("NETPORT/web").toInt(), 80);
    EXPECT_EQ(file.value("NETPORT/upnp").toInt(), 0);
}

} // namespace
