// The DDNS page: the fields each service type text enables, the maker's address and the server form's account built
// from the MAC (and nothing from a short one), choosing a service, the state line, Default, the keyboards, and the
// round trip from a hand-written file through Apply to the device and the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/optionlists.h"
#include "app/props_network.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupddns.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QLabel>
#include <QApplication>
#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// The last three groups give the maker's host name 3c4d5e, all six without colons the account
// 001a2b3c4d5e.
const char kMac[] = "00:1a:2b:3c:4d:5e";

// fill() writes a complete DDNS section into the edit copy and show() opens the page on it, so
// fill() has to come first. The tests then compare the widgets with the section behind d(). The
// loops end each case with Cancel and waitRun(), and the next fill() overwrites all the fields, so
// no case builds on the one before it.
class SetupDdnsTest : public NetSetupFixture
{
protected:
    // This page() hides the base class template of the same name, hence the qualified call.
    TSetupDdns* page() { return SetupFixture::page<TSetupDdns>(Btn_Network_Ddns); }
    DdnsProp& d() { return edit<DdnsProp>(IDX_PROP_DDNS); }
    TEdit* ed(int id) { return page()->m_edits[size_t(id)]; }
    QString status() { return page()->m_status->text(); }
    // The text for "no service" is read from the option list's first entry instead of being
    // spelled out here.
    static QByteArray none() { return TConfig::getdata(IDX_DATA_DDNS_TYPE).value(0).toUtf8(); }
    void fill(const QByteArray& type)
    {
        // The type comes from the caller, so the copy is bounded by the field and always ends in a
        // zero.
        qstrncpy(d().type, type.constData(), sizeof d().type);
        std::strcpy(d().mac, kMac);
        std::strcpy(d().serverip, "203.0.113.5");
        d().serverport = 4100;
        std::strcpy(d().domain, "mine.example");
        std::strcpy(d().id, "acc");
        std::strcpy(d().pw, "pw");
        d().dur = 5;
    }
    void show() { openAwaiting(Btn_Network_Ddns, Act_InfoDdns); }
};

TEST_F(SetupDdnsTest, EachTypeTextEnablesItsFields)
{
    // the fields in key-map order: server address, port, domain, account, password, then period and test
    struct Case {
        const char* name;
        QByteArray type;
        // Index 0 stands for "none" but also for type texts the combo does not list, such as
        // "DDNS", "VARDEK" or "Dyn".
        int combo;
        QString enabled; // one letter per field: s p d i w u t
        QString domainShown;
        QString idShown;
        QString pwShown;
        // The server address and port share the page with the domain: when they are visible the
        // domain is hidden, and the other way round.
        bool serverShown;
    };
    const QString maker = "http://3c4d5e." + QString::fromLatin1(TSetupDdns::makerDomain());
    const Case cases[] = {
        {"None", none(), 0, "", "mine.example", "acc", "pw", false},
        {"Maker", "Q7 DDNS", 1, "ut", maker, "acc", "pw", false},
        {"DynDNS", "DynDNS", 2, "diwt", "mine.example", "acc", "pw", false},
        {"NoIp", "NO-IP", 3, "diwut", "mine.example", "acc", "pw", false},
        {"ServerForm", "DDNS", 0, "", "", "001a2b3c4d5e", "", true},
        {"Firm", "VARDEK", 0, "ut", QString::fromLatin1(TSetupDdns::firmHost()), "", "", false},
        {"Unknown", "Dyn", 0, "", "mine.example", "acc", "pw", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.type);
        show();
        EXPECT_EQ(page()->m_type->currentIndex(), c.combo);
        // The order must match the letters in "spdiwut", because the loop below pairs the two by
        // index. For DynDNS with "diwt", f = 2 ('d') has to be enabled and f = 5 ('u') disabled.
        const QWidget* fields[7] = {ed(TSetupDdns::EdServerIp),
                                    ed(TSetupDdns::EdServerPort),
                                    ed(TSetupDdns::EdDomain),
                                    ed(TSetupDdns::EdId),
                                    ed(TSetupDdns::EdPw),
                                    page()->m_dur,
                                    page()->m_test};
        const char letters[] = "spdiwut";
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(fields[f]->isEnabled(), c.enabled.contains(QLatin1Char(letters[f]))) << letters[f];
        EXPECT_EQ(ed(TSetupDdns::EdDomain)->text(), c.domainShown);
        EXPECT_EQ(ed(TSetupDdns::EdId)->text(), c.idShown);
        EXPECT_EQ(ed(TSetupDdns::EdPw)->text(), c.pwShown);
        EXPECT_EQ(ed(TSetupDdns::EdServerIp)->isVisible(), c.serverShown);
        EXPECT_EQ(ed(TSetupDdns::EdServerPort)->isVisible(), c.serverShown);
        EXPECT_EQ(ed(TSetupDdns::EdDomain)->isVisible(), !c.serverShown);
        if (c.serverShown) {
            EXPECT_EQ(ed(TSetupDdns::EdServerIp)->text(), "203.0.113.5");
            EXPECT_EQ(ed(TSetupDdns::EdServerPort)->text(), "4100");
        }
        // the type text stays until a type is picked; only the maker's address and the server account are written
        EXPECT_EQ(QByteArray(d().type), c.type);
        // The password stays in the section even for the types whose field shows it empty, "DDNS"
        // and "VARDEK".
        EXPECT_STREQ(d().pw, "pw");
        // The firm's host is display only: with "VARDEK" the field shows it while the section
        // still holds mine.example.
        EXPECT_EQ(QString::fromUtf8(d().domain), c.type == "Q7 DDNS" ? maker : QString("mine.example"));
        EXPECT_STREQ(d().id, c.type == "DDNS" ? "001a2b3c4d5e" : "acc");
        EXPECT_EQ(ed(TSetupDdns::EdPw)->echoMode(), QLineEdit::Password);
        // Cancel closes setup, so the next case's show() opens and loads the page anew.
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

// The two static functions are checked on their own first, then through the page, where a short
// MAC also has to clear what the section held before.
TEST_F(SetupDdnsTest, AddressesFromTheMac)
{
    struct Case {
        const char* name;
        QByteArray mac;
        QByteArray address;
        QByteArray account;
    };
    const QByteArray domain = "ddns.test";
    // The MAC is split at its colons and an empty group still counts as one. "00::2b:3c::5e" has
    // six groups: the last three, "3c", "" and "5e", give 3c5e, and all six joined give 002b3c5e.
    // Three groups, or a text without colons, give an empty address and account.
    const Case cases[] = {
        {"Full", kMac, "http://3c4d5e.ddns.test", "001a2b3c4d5e"},
        {"EmptyGroupsKept", "00::2b:3c::5e", "http://3c5e.ddns.test", "002b3c5e"},
        {"ThreeGroups", "00:1a:2b", "", ""},
        {"Empty", "", "", ""},
        {"NoColons", "001a2b3c4d5e", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TSetupDdns::makerAddress(c.mac, domain), c.address);
        EXPECT_EQ(TSetupDdns::macAccount(c.mac), c.account);
    }
    // on the page: the build setting's domain, and a short MAC leaves field and section empty
    fill("Q7 DDNS");
    show();
    EXPECT_EQ(QByteArray(d().domain), "http://3c4d5e." + TSetupDdns::makerDomain());
    clickMenu(Btn_Cancel);
    waitRun();
    for (const QByteArray& type : {QByteArray("Q7 DDNS"), QByteArray("DDNS")}) {
        SCOPED_TRACE(type.constData());
        fill(type);
        // This has to follow fill(), which writes the full MAC.
        std::strcpy(d().mac, "00:1a:2b");
        show();
        // Each type derives a different field, the account for "DDNS" and the domain for the
        // maker's service. fill() had put "acc" and "mine.example" there, so an empty field shows
        // that the page cleared it.
        if (type == "DDNS") {
            EXPECT_STREQ(d().id, "");
            EXPECT_TRUE(ed(TSetupDdns::EdId)->text().isEmpty());
        } else {
            EXPECT_STREQ(d().domain, "");
            EXPECT_TRUE(ed(TSetupDdns::EdDomain)->text().isEmpty());
        }
        clickMenu(Btn_Cancel);
        waitRun();
    }
}

TEST_F(SetupDdnsTest, ChoosingAServiceKeepsOrEmptiesTheAccount)
{
    // from is the type loaded, index the combo entry then picked, and type the text this must
    // store. emptied applies to account, password and domain together.
    struct Case {
        const char* name;
        QByteArray from;
        int index;
        QByteArray type;
        bool emptied;
    };
    // Picking a service with a typed account, DynDNS or NO-IP, starts with empty fields, while the
    // maker's service and none leave them filled. The index picked differs from the one loaded in
    // every row; "Foo" is not listed and loads as 0, so 3 is a change there too.
    const Case cases[] = {
        {"DynDNS", "Q7 DDNS", 2, "DynDNS", true},
        {"NoIp", "Foo", 3, "NO-IP", true},
        {"Maker", "NO-IP", 1, "Q7 DDNS", false},
        {"None", "DynDNS", 0, none(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.from);
        show();
        page()->m_type->setCurrentIndex(c.index);
        EXPECT_EQ(QByteArray(d().type), c.type);
        EXPECT_EQ(QByteArray(d().id).isEmpty(), c.emptied);
        EXPECT_EQ(QByteArray(d().pw).isEmpty(), c.emptied);
        EXPECT_EQ(QByteArray(d().domain).isEmpty(), c.emptied);
        EXPECT_EQ(ed(TSetupDdns::EdId)->text().isEmpty(), c.emptied);
        clickMenu(Btn_Cancel);
        waitRun();
    }
    // the maker's address goes again when a typed-account service is chosen, and on loading one
    fill("Q7 DDNS");
    show();
    // Loading the maker's service had written its address into the domain. Index 3, NO-IP, must
    // not inherit it.
    page()->m_type->setCurrentIndex(3);
    EXPECT_STREQ(d().domain, "");
    clickMenu(Btn_Cancel);
    waitRun();
    fill("DynDNS");
    // The domain ends in the maker's own, as if left over from that service. Loading drops only
    // this address and keeps the account "acc", whereas picking a service empties the account as
    // well.
    qstrncpy(d().domain, "old." + TSetupDdns::makerDomain(), sizeof d().domain);
    show();
    EXPECT_STREQ(d().domain, "");
    EXPECT_STREQ(d().id, "acc");
    // the period is stored as its index
    page()->m_dur->setCurrentIndex(7);
    EXPECT_EQ(d().dur, 7);
}

TEST_F(SetupDdnsTest, StateLineOnlyForListedServices)
{
    struct Case {
        const char* name;
        QByteArray type;
        bool shown;
    };
    const Case cases[] = {
        {"Maker", "Q7 DDNS", true}, {"NoIp", "NO-IP", true},   {"None", none(), false},
        {"Firm", "VARDEK", false},  {"Server", "DDNS", false},
    };
    QString text("Success [2026/01/02 10:00:00]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.type);
        show();
        // The old text makes both outcomes visible: a listed service must replace it, any other
        // must clear it.
        page()->m_status->setText("old");
        frame()->reply(Act_InfoDdns, 0, &text);
        EXPECT_EQ(status(), c.shown ? text : QString());
        clickMenu(Btn_Cancel);
        waitRun();
    }
    // the test waits with "Please wait..." until the device's state replaces it
    fill("NO-IP");
    show();
    // Requests sent while the page opened are dropped, so that the check after the click sees the
    // test request alone.
    takeRequests();
    page()->m_test->click();
    EXPECT_EQ(status(), TString::uiText(190));
    EXPECT_EQ(takeCodes(), std::vector<int>{Act_TestDdns});
    // The wait polls for up to five seconds. An empty line does not end it, so a line that was
    // merely cleared is not taken for the device's state.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() != TString::uiText(190) && !status().isEmpty(); }, 5000));
    // choosing none clears it
    page()->m_type->setCurrentIndex(0);
    EXPECT_TRUE(status().isEmpty());
}

TEST_F(SetupDdnsTest, DefaultKeepsTheMac)
{
    fill("NO-IP");
    // fill() stored 5. With 7 the period differs from the default of 3 and from the value the
    // other tests use.
    d().dur = 7;
    show();
    pageState(*page()).btnDefault()->click();
    EXPECT_STREQ(d().mac, kMac);
    EXPECT_EQ(QByteArray(d().type), none());
    EXPECT_EQ(d().dur, 3);
    // Default empties the domain, unlike picking none in the combo, which leaves the typed fields
    // in place.
    EXPECT_STREQ(d().domain, "");
    EXPECT_EQ(page()->m_type->currentIndex(), 0);
    EXPECT_EQ(page()->m_dur->currentIndex(), 3);
    // With no service set there is nothing to test, so the button is disabled.
    EXPECT_FALSE(page()->m_test->isEnabled());
}

// The first part opens the keyboard from each text field and checks its title, length limit, echo
// and what an answer stores. The second walks the key map for a type that leaves some fields
// hidden or disabled.
TEST_F(SetupDdnsTest, KeyboardsAndKeys)
{
    struct Case {
        const char* name;
        int edit;
        // Number of the interface text shown as the keyboard's title.
        int title;
        int maxLength; // 0: the numeric keypad
        bool password;
        QString typed;
        QByteArray stored; // empty: unchanged
    };
    const Case cases[] = {
        {"Domain", TSetupDdns::EdDomain, 269, 99, false, "cam.example", "cam.example"},
        {"Account", TSetupDdns::EdId, 268, 31, false, "me", "me"},
        {"Password", TSetupDdns::EdPw, 261, 31, true, "s3cret", "s3cret"},
        {"AccountWithATab", TSetupDdns::EdId, 268, 31, false, "a\tb", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill("NO-IP");
        show();
        // The bytes are copied here, because the answer below may overwrite the section.
        const QByteArray before = c.edit == TSetupDdns::EdDomain ? d().domain
                                  : c.edit == TSetupDdns::EdId   ? d().id
                                                                 : d().pw;
        QTest::mouseClick(ed(c.edit), Qt::LeftButton);
        settle();
        ASSERT_TRUE(keyboard()->isVisible());
        EXPECT_EQ(keyboard()->m_title, TString::uiText(c.title));
        EXPECT_EQ(keyboard()->m_edit->maxLength(), c.maxLength);
        EXPECT_EQ(keyboard()->m_edit->echoMode() == QLineEdit::Password, c.password);
        answerKeyboard(c.typed);
        const QByteArray now = c.edit == TSetupDdns::EdDomain ? d().domain
                               : c.edit == TSetupDdns::EdId   ? d().id
                                                              : d().pw;
        EXPECT_EQ(now, c.stored.isEmpty() ? before : c.stored);
        // The message must appear exactly in the case where nothing was stored.
        EXPECT_EQ(msg()->isVisible(), c.stored.isEmpty());
        // The message has to be answered before the menu's Cancel is used to end the case.
        if (msg()->isVisible()) answerQuestion(0);
        clickMenu(Btn_Cancel);
        waitRun();
    }
    // the key map: from the type down the enabled fields to the test, Apply and Default
    fill("DynDNS");
    show();
    ASSERT_EQ(page()->keymap().size(), 23u);
    page()->m_type->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(ed(TSetupDdns::EdDomain)->hasFocus()); // the server fields are hidden
    // The three steps lead from the domain over account and password to the test button, passing
    // over the disabled period.
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(page()->m_test->hasFocus()); // the period is disabled for DynDNS
    key(Qt::Key_Down);
    EXPECT_TRUE(pageState(*page()).btnApply()->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(pageState(*page()).btnDefault()->hasFocus());
    // Default has no field above it in its column, so Up returns to the test button.
    key(Qt::Key_Up);
    EXPECT_TRUE(page()->m_test->hasFocus());
    // With no control focused the key map's fallbacks apply: jog right goes to the test button and
    // Left to the type.
    page()->setFocus();
    key(JOG_RIGHT_KEY);
    EXPECT_TRUE(page()->m_test->hasFocus());
    page()->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(page()->m_type->hasFocus());
}

class SetupDdnsFileTest : public SetupDdnsTest
{
protected:
    // The period 2 and the domain cam.example are what the test changes; the type and the account
    // stay as written, to show that Apply keeps them.
    QByteArray confText() const override
    {
        return "[NETDDNS]\ntype=NO-IP\ndur=2\nserverip=\nserverport=0\ndomain=cam.example\nid=me\npw=pw1\n"
               "mac=00:1a:2b:3c:4d:5e\n";
    }
};

TEST_F(SetupDdnsFileTest, RoundTripFromFileThroughApplyToTheDeviceAndTheFile)
{
    show();
    EXPECT_EQ(page()->m_type->currentText(), "NO-IP");
    EXPECT_EQ(page()->m_dur->currentIndex(), 2);
    EXPECT_EQ(ed(TSetupDdns::EdDomain)->text(), "cam.example");
    EXPECT_EQ(ed(TSetupDdns::EdId)->text(), "me");
    QTest::mouseClick(ed(TSetupDdns::EdDomain), Qt::LeftButton);
    settle();
    answerKeyboard("shop.example");
    page()->m_dur->setCurrentIndex(5);
    // Pushes logged before this point must not count, since exactly one is expected from Apply.
    dalsim::clearJournal();
    pageState(*page()).btnApply()->click();
    waitRun();
    int pushes = 0;
    // The comparison adds 1 for each matching call and 0 for the others.
    for (const dalsim::Call& call : dalsim::takeJournal()) pushes += call.fn == "DalNeseSetDdns";
    EXPECT_EQ(pushes, 1);
    // The file is read only after waitRun() has returned, so that Apply has finished its work.
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("NETDDNS/type").toString(), "NO-IP");
    EXPECT_EQ(file.value("NETDDNS/domain").toString(), "shop.example");
    EXPECT_EQ(file.value("NETDDNS/dur").toInt(), 5);
    EXPECT_EQ(file.value("NETDDNS/id").toString(), "me");
    // the device start wrote the board's MAC
    EXPECT_EQ(file.value("NETDDNS/mac").toString().count(':'), 5);
}

} // namespace
