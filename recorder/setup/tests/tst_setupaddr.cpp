// The network address page: which address the fields show by mode, DHCP off adopting only a real lease, the PPPoE
// set, the keyboards' answers with bad input refused, Default, the key map, and the round trip from a hand-written
// file through Apply to the device and the saved file, with the lease notice after a DHCP apply.
#include "setupfixture.h"
#include "setuppagepeer.h"
#include "setupwndpeer.h"

#include "app/props_network.h"
#include "app/tstring.h"
#include "app/tproperty.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "main/tsetupth.h"
#include "root/dvrpath.h"
#include "setup/tsetupaddr.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tstatuswnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// Builds a reply for initSet(). The record starts zeroed and qstrncpy terminates each copy within
// its field, so an empty argument leaves an empty text. That is how a reply without a mask is
// made.
DhcpInfo lease(const char* addr, const char* mask, const char* gate)
{
    DhcpInfo d{};
    qstrncpy(d.addr, addr, sizeof d.addr);
    qstrncpy(d.mask, mask, sizeof d.mask);
    qstrncpy(d.gateway, gate, sizeof d.gateway);
    return d;
}

// Works on the edit copy of the address record, reached through a(). The tests write it before
// show() and expect the page to open with those values. The live record is a separate object,
// which the Default test reads to prove that it stays untouched.
class SetupAddrTest : public NetSetupFixture
{
protected:
    // The SetupFixture:: qualifier is needed because this page() hides the base class template of
    // the same name.
    TSetupAddr* page() { return SetupFixture::page<TSetupAddr>(Btn_Network_Addr); }
    NetAddrProp& a() { return edit<NetAddrProp>(IDX_PROP_NETADDR); }
    TEdit* ed(int id) { return page()->m_edits[size_t(id)]; }
    QString text(int id) { return ed(id)->text(); }
    // Fills the edit copy only, so it has to run before show() for the fields to load it. The
    // copies are unbounded, so the texts must fit the record's fields.
    void setStatic(const char* ip, const char* mask, const char* gate)
    {
        std::strcpy(a().ip, ip);
        std::strcpy(a().mask, mask);
        std::strcpy(a().gate, gate);
    }
    // Shows the page and lets the address requests of the frame and the page be answered.
    void show()
    {
        openPage(Btn_Network_Addr);
        settle();
    }
    // Settles after the click, so that a caller can check at once whether a keyboard came up.
    void clickEdit(int id)
    {
        QTest::mouseClick(ed(id), Qt::LeftButton);
        settle();
    }
};

TEST_F(SetupAddrTest, DhcpOffAdoptsOnlyALeaseThatFilledTheFields)
{
    struct Case {
        const char* name;
        bool dhcpOnShow;
        bool reply;
        DhcpInfo info;
        const char* ip; // what `ip` holds after DHCP off
        const char* mask;
    };
    // The rows differ in whether DHCP is already on when the page opens and in what is handed to
    // initSet(). `ip` and `mask` are the edit copy's values after the final click.
    const Case cases[] = {
        {"AfterALease", true, true, lease("10.1.2.3", "255.255.0.0", "10.1.0.1"), "10.1.2.3", "255.255.0.0"},
        {"OnThenOffWithoutReply", false, false, {}, "192.168.0.5", "255.255.255.0"},
        {"EmptyReply", true, true, DhcpInfo{}, "192.168.0.5", "255.255.255.0"},
        {"ReplyWithoutMask", true, true, lease("10.1.2.3", "", "10.1.0.1"), "192.168.0.5", "255.255.255.0"},
        {"ReplyOutOfRange", true, true, lease("999.1.1.1", "255.0.0.0", "10.0.0.1"), "192.168.0.5", "255.255.255.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStatic("192.168.0.5", "255.255.255.0", "192.168.0.1");
        a().dhcp = c.dhcpOnShow ? 1 : 0;
        show();
        // Calls the page's reply handler directly, so the case decides the last reply the page
        // sees before DHCP goes off.
        if (c.reply) page()->initSet(&c.info);
        if (!c.dhcpOnShow) {
            page()->m_dhcp->click(); // on: the fields keep their texts and are disabled
            EXPECT_EQ(a().dhcp, 1);
            EXPECT_FALSE(ed(TSetupAddr::EdIp)->isEnabled());
            EXPECT_EQ(text(TSetupAddr::EdIp), "192.168.0.5");
        }
        // Every row arrives here with DHCP on, either from the start or through the click above,
        // so this click always means off.
        page()->m_dhcp->click();
        EXPECT_EQ(a().dhcp, 0);
        EXPECT_STREQ(a().ip, c.ip);
        EXPECT_STREQ(a().mask, c.mask);
        // the fields show what is stored, and can be typed again
        EXPECT_EQ(text(TSetupAddr::EdIp), c.ip);
        EXPECT_EQ(text(TSetupAddr::EdMask), c.mask);
        EXPECT_TRUE(ed(TSetupAddr::EdIp)->isEnabled());
        // Cancelling ends the pass, so that the next row opens the page again with its own values.
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

TEST_F(SetupAddrTest, AddressReplyGoesWhereTheModeShowsIt)
{
    struct Case {
        const char* name;
        int type, dhcp;
        const char* ethernetIp;
        const char* pppoeIp;
    };
    const Case cases[] = {
        {"Dhcp", 0, 1, "10.9.8.7", ""},
        {"StaticIgnoresIt", 0, 0, "192.168.0.5", ""},
        {"Pppoe", 1, 0, "", "10.9.8.7"},
    };
    const DhcpInfo info = lease("10.9.8.7", "255.0.0.0", "10.0.0.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStatic("192.168.0.5", "255.255.255.0", "192.168.0.1");
        a().type = int16_t(c.type);
        a().dhcp = int16_t(c.dhcp);
        show();
        // Cleared after show(), since opening the page may already have brought a reply; a text
        // found later can then only come from the calls below.
        ed(TSetupAddr::EdPppIp)->clear();
        if (c.type == 1) ed(TSetupAddr::EdIp)->clear();
        page()->initSet(&info);
        // A null reply must change nothing. It comes after the real one, so the checks below would
        // catch it wiping the fields.
        page()->initSet(nullptr);
        EXPECT_EQ(text(TSetupAddr::EdIp), c.ethernetIp);
        EXPECT_EQ(text(TSetupAddr::EdPppIp), c.pppoeIp);
        EXPECT_STREQ(a().ip, "192.168.0.5");
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

// The texts in a reply need not be terminated. Reading has to stop at the end of each field, and a
// text that is no address must not count as a lease.
TEST_F(SetupAddrTest, ReplyTextsAreReadWithinTheirFields)
{
    a().dhcp = 1;
    show();
    DhcpInfo info{};
    std::memset(info.addr, '1', sizeof info.addr); // no NUL in the first field
    std::strcpy(info.mask, "255.0.0.0");
    page()->initSet(&info);
    // The 64 characters are the whole of the filled field; a longer text would mean the read had
    // run past its end.
    EXPECT_EQ(text(TSetupAddr::EdIp), QString(64, '1'));
    EXPECT_EQ(text(TSetupAddr::EdMask), "255.0.0.0");
    EXPECT_FALSE(page()->m_leased);
}

// Type 1 swaps the visible fields for the PPPoE ones. The test goes on in one page through the
// keyboard rules, the arrow keys and the way back to Ethernet, so each step builds on the state
// the previous one left.
TEST_F(SetupAddrTest, PppoeSectionShowsItsOwnSet)
{
    a().type = 1;
    std::strcpy(a().pppid, "shop");
    std::strcpy(a().ppppw, "secret");
    std::strcpy(a().dns, "1.1.1.1");
    show();
    EXPECT_EQ(page()->m_type->currentIndex(), -1); // the list has only "Ethernet"
    for (int e : {TSetupAddr::EdPppId, TSetupAddr::EdPppPw, TSetupAddr::EdPppIp, TSetupAddr::EdPppDns})
        EXPECT_TRUE(ed(e)->isVisible()) << e;
    for (int e : {TSetupAddr::EdIp, TSetupAddr::EdMask, TSetupAddr::EdGate, TSetupAddr::EdDns})
        EXPECT_FALSE(ed(e)->isVisible()) << e;
    EXPECT_FALSE(page()->m_dhcp->isVisible());
    EXPECT_EQ(text(TSetupAddr::EdPppId), "shop");
    EXPECT_EQ(text(TSetupAddr::EdPppDns), "1.1.1.1");
    EXPECT_EQ(ed(TSetupAddr::EdPppPw)->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(ed(TSetupAddr::EdPppIp)->isEnabled());
    // the obtained address opens no keyboard, even asked directly
    page()->sl_edclicked(TSetupAddr::EdPppIp);
    settle();
    EXPECT_FALSE(keyboard()->isVisible() || keypad()->isVisible());
    // the password keyboard opens masked and without the stored password
    clickEdit(TSetupAddr::EdPppPw);
    ASSERT_TRUE(keyboard()->isVisible());
    EXPECT_EQ(keyboard()->m_edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(keyboard()->m_edit->text().isEmpty());
    answerKeyboard("n3w");
    EXPECT_STREQ(a().ppppw, "n3w");
    // Qt gives the key focus to the active window, so the page's window is activated again once
    // the keyboard has been answered; the focus checks below depend on it.
    activate();
    // the arrows pass over the hidden Ethernet fields
    page()->m_type->setFocus();
    key(Qt::Key_Down);
    // Down goes straight from the type box to Apply, so the visible PPPoE fields are no stops on
    // this path either.
    EXPECT_TRUE(pageState(*page()).btnApply()->hasFocus());
    // picking "Ethernet" switches to the Ethernet set
    page()->m_type->setCurrentIndex(0);
    // The index went from -1 to 0, a real change, and that is what moves the stored type from 1 to
    // 0.
    EXPECT_EQ(a().type, 0);
    EXPECT_TRUE(ed(TSetupAddr::EdIp)->isVisible());
    EXPECT_FALSE(ed(TSetupAddr::EdPppId)->isVisible());
}

// Each row types one answer and checks the stored field, the warning and whether the keyboard is
// still open. Refusals differ: a name with a line break warns and closes the keyboard, while a bad
// address warns and leaves the keypad open for another try.
TEST_F(SetupAddrTest, KeyboardAnswersAreStoredOrRefused)
{
    struct Case {
        const char* name;
        int edit;
        QString typed;
        bool ok;         // OK (true) or Cancel
        QString stored;  // the field afterwards, as UTF-8 text
        bool warned;     // the message window is up
        bool keypadOpen; // the keypad refused and stays open
    };
    // Each of these characters takes 3 bytes. The stored name is expected to keep 10 of them, 30
    // bytes; an 11th would need 33, and cutting by bytes alone could leave part of a character.
    const QString hangul = QString(16, QChar(0xAC00)); // 48 bytes in UTF-8
    const Case cases[] = {
        {"Name", TSetupAddr::EdName, "Front door", true, "Front door", false, false},
        {"KoreanNameCutOnAWholeCharacter", TSetupAddr::EdName, hangul, true, QString(10, QChar(0xAC00)), false, false},
        {"NameWithALineBreak", TSetupAddr::EdName, "a\nb", true, "DVR 1", true, false},
        {"NameCancelled", TSetupAddr::EdName, "other", false, "DVR 1", false, false},
        {"Ip", TSetupAddr::EdIp, "10.0.0.9", true, "10.0.0.9", false, false},
        {"IpOver255", TSetupAddr::EdIp, "999.1.1.1", true, "192.168.0.5", true, true},
        {"IpNotFourParts", TSetupAddr::EdIp, "10.0.9", true, "192.168.0.5", true, true},
        {"Dns", TSetupAddr::EdDns, "9.9.9.9", true, "9.9.9.9", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStatic("192.168.0.5", "255.255.255.0", "192.168.0.1");
        a().dhcp = 0;
        show();
        clickEdit(c.edit);
        // Names are typed on the full keyboard, addresses on the keypad. The cast gives both
        // branches of the conditional one pointer type.
        TVKeyPad* pad = c.edit == TSetupAddr::EdName ? static_cast<TVKeyPad*>(keyboard()) : keypad();
        ASSERT_TRUE(pad->isVisible());
        EXPECT_EQ(pad->m_edit->text(), text(c.edit)); // preset with the field
        answerKeyboard(c.typed, c.ok);
        // Picks the stored field that belongs to the edit; whatever is neither the name nor the
        // DNS is checked against `ip`.
        const char* field = c.edit == TSetupAddr::EdName ? a().name : c.edit == TSetupAddr::EdDns ? a().dns : a().ip;
        EXPECT_EQ(QString::fromUtf8(field), c.stored);
        EXPECT_EQ(msg()->isVisible(), c.warned);
        EXPECT_EQ(pad->isVisible(), c.keypadOpen);
        // The warning is answered before the keypad that refused the input is closed, as both can
        // be up at once.
        if (msg()->isVisible()) answerQuestion(0);
        if (pad->isVisible()) answerKeyboard(QString(), false);
        // Cancel also has to undo the edit. The loop never resets the name, yet later rows expect
        // "DVR 1" after "Front door" was stored.
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

// Default writes the edit copy and refreshes the fields, and neither the live record nor the
// device hears of it. Both copies are named "Shop" first, so the edit name turning to "DVR 1"
// while the live one stays tells them apart.
TEST_F(SetupAddrTest, DefaultResetsTheEditCopyOnly)
{
    std::strcpy(live<NetAddrProp>(IDX_PROP_NETADDR).name, "Shop");
    std::strcpy(a().name, "Shop");
    a().dhcp = 0;
    std::strcpy(a().pppid, "id");
    setStatic("192.168.0.5", "255.255.0.0", "192.168.0.1");
    show();
    // Drops what opening the page requested, so the empty list at the end speaks for Default
    // alone.
    takeRequests();
    pageState(*page()).btnDefault()->click();
    EXPECT_STREQ(a().name, "DVR 1");
    EXPECT_EQ(a().dhcp, 1);
    EXPECT_STREQ(a().ip, "0.0.0.0");
    EXPECT_STREQ(a().mask, "255.255.255.0");
    EXPECT_STREQ(a().pppid, "");
    EXPECT_EQ(text(TSetupAddr::EdName), "DVR 1");
    EXPECT_TRUE(page()->m_dhcp->isChecked());
    EXPECT_FALSE(ed(TSetupAddr::EdIp)->isEnabled());
    EXPECT_STREQ(live<NetAddrProp>(IDX_PROP_NETADDR).name, "Shop");
    EXPECT_EQ(takeCodes(), std::vector<int>{}) << "Default sends nothing";
}

// Walks the focus from the menu button through the column and back. The order matters, since DHCP
// is on at first, which disables three fields and lets Down jump from DHCP to DNS.
TEST_F(SetupAddrTest, KeysFollowTheColumnAndEnterOpensTheKeyboard)
{
    a().dhcp = 1;
    show();
    ASSERT_EQ(page()->keymap().size(), 22u);
    // from the page's own button into the column
    frame()->button(Btn_Network_Addr)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(ed(TSetupAddr::EdName)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(page()->m_dhcp->hasFocus());
    // DHCP on: the address, mask and gateway are passed over
    key(Qt::Key_Down);
    EXPECT_TRUE(ed(TSetupAddr::EdDns)->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*page()).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(ed(TSetupAddr::EdDns)->hasFocus());
    key(Qt::Key_Left);
    EXPECT_TRUE(frame()->button(Btn_Network_Addr)->hasFocus());
    // Enter on an edit opens its keyboard at once
    ed(TSetupAddr::EdName)->setFocus();
    key(Qt::Key_Enter);
    ASSERT_TRUE(keyboard()->isVisible());
    EXPECT_EQ(keyboard()->m_title, TString::uiText(263));
    answerKeyboard(QString(), false);
    // The keyboard was cancelled; its window must give the activation back before focus is checked
    // again.
    activate();
    // Enter on DHCP presses it
    page()->m_dhcp->setFocus();
    key(Qt::Key_Enter);
    EXPECT_EQ(a().dhcp, 0);
    // nothing focused: the jog goes to DHCP, an arrow to the name
    page()->setFocus();
    key(JOG_RIGHT_KEY);
    EXPECT_TRUE(page()->m_dhcp->hasFocus());
    page()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(ed(TSetupAddr::EdName)->hasFocus());
    // Empties the request list so that Escape can be shown to send exactly one cancel.
    takeRequests();
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), std::vector<int>{Act_Cancel});
    waitRun();
}

// Starts from a saved static address, so the first Apply has a known value to change and the DHCP
// part starts from off.
class SetupAddrFileTest : public SetupAddrTest
{
protected:
    QByteArray confText() const override
    {
        return "[NETADDR]\ntype=0\ndhcp=0\nname=Shop\nip=192.168.1.20\nmask=255.255.255.0\ngate=192.168.1.1\n"
               "dns=192.168.1.1\npppid=\nppppw=\n";
    }
};

// Follows one edit from the file to the field, the device and the file again, then repeats Apply
// with DHCP on. The second half needs the first, because the simulated lease is built from the
// address the device holds by then.
TEST_F(SetupAddrFileTest, RoundTripFromFileThroughApplyToTheDeviceAndTheFile)
{
    show();
    EXPECT_EQ(text(TSetupAddr::EdName), "Shop");
    EXPECT_EQ(text(TSetupAddr::EdIp), "192.168.1.20");
    EXPECT_EQ(text(TSetupAddr::EdGate), "192.168.1.1");
    EXPECT_FALSE(page()->m_dhcp->isChecked());
    clickEdit(TSetupAddr::EdIp);
    answerKeyboard("192.168.1.30");
    // Cleared just before Apply, so a DalNetSetEth0 call found in the journal was caused by it.
    dalsim::clearJournal();
    takeRequests();
    pageState(*page()).btnApply()->click();
    EXPECT_EQ(takeCodes(), std::vector<int>{Btn_Network_Addr});
    waitRun();
    bool set = false;
    for (const dalsim::Call& call : dalsim::takeJournal()) set = set || call.fn == "DalNetSetEth0";
    EXPECT_TRUE(set);
    const NetAddr dev = dalsim::address();
    EXPECT_EQ(dev.dhcp, 0);
    EXPECT_EQ(dev.ip[3], 30);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETADDR/ip").toString(), "192.168.1.30");
    EXPECT_EQ(file.value("NETADDR/name").toString(), "Shop");
    EXPECT_EQ(file.value("NETADDR/dhcp").toInt(), 0);

    // DHCP on: the status pop-up stays up until the lease arrives, and the page shows the lease
    page()->m_dhcp->click();
    pageState(*page()).btnApply()->click();
    TStatusWnd* status = m_main->wnd<TStatusWnd>(Wnd_Status);
    // Apply counts as finished when both the setup thread and the frame are idle. Only then does a
    // visible status window prove that it is waiting for the lease and not for the Apply itself.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !m_main->setupth()->isRunning() && !setupWndState(*frame()).running(); }, 10000));
    settle();
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(QSettings(dvrPath("/dvr/t.conf"), QSettings::IniFormat).value("NETADDR/dhcp").toInt(), 1);
    // Starts from the device's present address, so only the DHCP flag and the IP differ in the
    // simulated lease.
    NetAddr leased = dalsim::address();
    leased.dhcp = 1;
    const uint8_t ip[4] = {10, 20, 30, 40};
    std::memcpy(leased.ip, ip, 4);
    ASSERT_TRUE(dalsim::changeAddress(leased));
    // The change reaches the page through events, so the test polls for the text and does not
    // expect it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text(TSetupAddr::EdIp) == "10.20.30.40"; }, 5000));
    EXPECT_TRUE(page()->m_leased);
    waitRun();
}

} // namespace
