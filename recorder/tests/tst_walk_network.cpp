// The network setup pages as a user reaches them: from the live screen into the Network category by the board's
// keys, each page used by keys and the USB keyboard, and left again, with what the TV then shows and what the
// settings file holds.
#include "walk.h"
#include "dvrpeer.h"
#include "setupwndpeer.h"

#include "app/gobj.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "dvr/setupacts.h"
#include "main/tmain.h"
#include "main/tsetupth.h"
#include "setup/tsetupaddr.h"
#include "setup/tsetupddns.h"
#include "setup/tsetupport.h"
#include "setup/tsetupstatus.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeypad.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

// Each test hands one lambda to walk.run, which opens a page, sends it keys, looks at widgets
// through w.read or w.waitFor, and leaves by exitSetup. An ASSERT that fails returns from the
// lambda only, so the walk.ok() check after it still runs. Focus and open windows are asserted
// before further keys are sent, because a key goes to whatever holds the focus and a wrong start
// would make every later step meaningless. Windows are told apart by their class names, gathered
// here from those currently shown.
QStringList shownNames(Walk& w)
{
    QStringList names;
    for (QWidget* x : w.shownWindows())
        names << w.read<QString>([&] { return QString::fromLatin1(x->metaObject()->className()); });
    return names;
}

// Opens the settings file anew for each lookup, with the key given as section/name. A key that is
// absent gives an empty string.
QString fileValue(Walk& w, const char* key)
{
    return QSettings(w.settingsFile(), QSettings::IniFormat).value(QLatin1String(key)).toString();
}

TEST(WalkNetwork, AddressNameTypedAndApplied)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(Btn_Network_Addr));
        ASSERT_EQ(w.focusedName(), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        w.keyboardEntry(QStringLiteral("shop"), 5);
        EXPECT_FALSE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        // down the column to Apply: with DHCP on the address fields are passed over
        w.keys(QStringLiteral("DOWN DOWN DOWN"));
        EXPECT_EQ(w.focusedName(), "TEdit 4");
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(w.focusedName(), "TButton 2");
        w.key(QStringLiteral("ENTER"));
        // with DHCP on the status pop-up waits for the interface's new lease, which the network then gives
        ASSERT_TRUE(
            w.waitFor([&] { return !w.main().setupth()->isRunning() && !setupWndState(*w.setupFrame()).running(); }));
        // The pop-up outlasts the setup work: both waits above are over and the name is already in
        // the file, yet no new address has arrived.
        EXPECT_TRUE(shownNames(w).contains(QStringLiteral("TStatusWnd")));
        EXPECT_EQ(fileValue(w, "NETADDR/name"), "shop");
        // Starting from the simulator's current address keeps the first three octets, so only the
        // last one changes and the check for ".77" holds on whatever subnet it uses.
        NetAddr lease = dalsim::address();
        lease.dhcp = 1;
        lease.ip[3] = 77;
        ASSERT_TRUE(dalsim::changeAddress(lease));
        EXPECT_TRUE(w.waitNotice());
        EXPECT_TRUE(w.read<QString>([&] {
                         return w.setupPage<TSetupAddr>(Btn_Network_Addr)->m_edits[TSetupAddr::EdIp]->text();
                     }).endsWith(QLatin1String(".77")));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkNetwork, PortOutOfRangeIsRefusedThenAGoodOneTaken)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(Btn_Network_Port));
        ASSERT_EQ(w.focusedName(), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyNumboard")));
        // The 0 leaves the field's 8000 in place, so the 1 lands behind it. 80001 is above 65535,
        // the highest port number.
        w.keypadEntry(QStringLiteral("1"), 0); // 80001
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TMsgWnd")));
        EXPECT_EQ(w.read<QString>([] { return static_cast<TMsgWnd*>(g_obj.msgWnd)->m_text; }), "Out Of Range");
        w.key(QStringLiteral("ENTER"));
        EXPECT_FALSE(shownNames(w).contains(QStringLiteral("TMsgWnd")));
        // Reads copy 0 of the section afresh at each call. The page writes this copy as soon as an
        // entry is accepted, without Apply, so a refused entry must leave it at 8000.
        auto watch = [&] { return w.read<int>([] { return int(dvrprops::section<IDX_PROP_NETPORT>(0)->watch); }); };
        EXPECT_EQ(watch(), 8000);
        w.key(QStringLiteral("ENTER"));
        // The 4 clears the four old digits first; with 0 the entry would run on to 80008100.
        w.keypadEntry(QStringLiteral("8100"), 4);
        EXPECT_EQ(watch(), 8100);
        EXPECT_EQ(w.read<QString>([&] { return w.setupPage<TSetupPort>(Btn_Network_Port)->m_edits[0]->text(); }),
                  "8100");
        // CANCEL leaves the ports as they were
        EXPECT_TRUE(w.exitSetup());
        EXPECT_EQ(watch(), 8000);
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkNetwork, DdnsServiceChosenFromItsList)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(Btn_Network_Ddns));
        ASSERT_EQ(w.focusedName(), "TCombo 0");
        auto* ddns = w.read<TSetupDdns*>([&] { return w.setupPage<TSetupDdns>(Btn_Network_Ddns); });
        // The domain field starts disabled and is enabled by the choice of DynDNS. The later DOWN
        // relies on that to land on it.
        EXPECT_FALSE(w.read<bool>([&] { return ddns->m_edits[TSetupDdns::EdDomain]->isEnabled(); }));
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.read<bool>([&] { return ddns->m_type->view()->isVisible(); }));
        w.keys(QStringLiteral("DOWN DOWN ENTER"));
        EXPECT_FALSE(w.read<bool>([&] { return ddns->m_type->view()->isVisible(); }));
        EXPECT_EQ(w.read<QString>([&] { return ddns->m_type->currentText(); }), "DynDNS");
        EXPECT_TRUE(w.read<bool>([&] { return ddns->m_edits[TSetupDdns::EdDomain]->isEnabled(); }));
        // down to the domain and its keyboard
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(w.focusedName(), "TEdit 2");
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        w.keyboardEntry(QStringLiteral("cam.example"), 0);
        EXPECT_EQ(w.read<QString>([] { return QString::fromUtf8(dvrprops::section<IDX_PROP_DDNS>(0)->domain); }),
                  "cam.example");
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkNetwork, StatusListsTheClientsAndRefreshes)
{
    Walk walk;
    walk.run([](Walk& w) {
        NetClient a{}, b{}, c{};
        a.kind = 1, a.ip[0] = 192, a.ip[1] = 168, a.ip[3] = 10;
        b.kind = 1, b.ip[0] = 192, b.ip[1] = 168, b.ip[3] = 11;
        c.kind = 3, c.ip[0] = 10, c.ip[3] = 2;
        // Set before the page is opened, so that its first listing already finds three clients.
        dalsim::setClients(3, {a, b, c});
        ASSERT_TRUE(w.enterSetupPage(Btn_Network_Status));
        auto* st = w.read<TSetupStatus*>([&] { return w.setupPage<TSetupStatus>(Btn_Network_Status); });
        ASSERT_TRUE(w.waitFor([&] { return st->m_list->count() == 3; }));
        EXPECT_EQ(w.read<QString>([&] { return st->m_list->itemText(2); }), "10.0.0.2(Setup)");
        // Two clients of kind 1, none of kind 2 and one of kind 3 give the labels 2, 0 and 1,
        // joined as "201".
        EXPECT_EQ(w.read<QString>(
                      [&] { return st->m_counts[0]->text() + st->m_counts[1]->text() + st->m_counts[2]->text(); }),
                  "201");
        EXPECT_EQ(w.focusedName(), "TCombo 0");
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(w.focusedName(), "TButton 0");
        // One client replaces the three, so the list must shrink to 1; a refresh that merely
        // appended would show 4.
        dalsim::setClients(1, {c});
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.waitFor([&] { return st->m_list->count() == 1; }));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
