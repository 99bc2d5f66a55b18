// The network setup pages as a user reaches them: from the live screen into the Network category by the board's
// keys, each page used by keys and the USB keyboard, and left again, with what the TV then shows and what the
// settings file holds.
#include "walk.h"
#include "dvrpeer.h"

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

TSetupWnd* setup(Walk& w)
{
    return static_cast<TSetupWnd*>(w.main().m_wnd[Wnd_Setup]);
}

// What has the keyboard focus: the class and the control's id ("TEdit 0"), or "" for none.
QString focused(Walk& w)
{
    return w.read<QString>([] {
        QWidget* f = QApplication::focusWidget();
        if (!f) return QString();
        int id = -1;
        if (auto* e = qobject_cast<TEdit*>(f)) id = e->m_id;
        if (auto* b = qobject_cast<TButton*>(f)) id = b->m_id;
        if (auto* c = qobject_cast<TCombo*>(f)) id = c->m_id;
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(f->metaObject()->className())).arg(id);
    });
}

// From the live screen by keys: logged in, the page opened through the Network category, the focus moved Right
// into it, and its own request answered.
void openNetworkPage(Walk& w, int page)
{
    ASSERT_TRUE(w.openSetupPage(page));
    w.key(QStringLiteral("RIGHT"));
    w.settle();
}

QStringList shownNames(Walk& w)
{
    QStringList names;
    for (QWidget* x : w.shownWindows())
        names << w.read<QString>([&] { return QString::fromLatin1(x->metaObject()->className()); });
    return names;
}

template <typename Page> Page* page(Walk& w, int id)
{
    return qobject_cast<Page*>(setup(w)->page(id));
}

// The open keyboard or keypad.
TVKeyPad* openPad(Walk& w)
{
    return w.read<TVKeyPad*>([] {
        for (QWidget* x : {g_obj.keyboard, g_obj.numboard})
            if (x && x->isVisible()) return static_cast<TVKeyPad*>(x);
        return static_cast<TVKeyPad*>(nullptr);
    });
}

// Down the open pad's focus grid to its bottom row, then onto OK (the left button), and press it.
void pressOk(Walk& w)
{
    TVKeyPad* pad = openPad(w);
    if (!pad) return;
    while (w.read<int>([&] { return pad->m_focusRow; }) < 5) w.key(QStringLiteral("DOWN"));
    if (w.read<int>([&] { return pad->m_focusCol; }) != 0) w.key(QStringLiteral("LEFT"));
    w.key(QStringLiteral("ENTER"));
}

// On the open full keyboard (focus on OK): "<-" pressed `erase` times, three rows up; then `text` typed on the USB
// keyboard into the entry line, two rows further up; then OK.
void keyboardEntry(Walk& w, int erase, const QString& text)
{
    w.keys(QStringLiteral("UP UP UP"));
    for (int i = 0; i < erase; ++i) w.key(QStringLiteral("ENTER"));
    w.keys(QStringLiteral("UP UP"));
    for (QChar c : text) {
        const char ch = c.toLatin1();
        w.type(ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : ch == '.' ? Qt::Key_Period : int(ch));
    }
    pressOk(w);
}

// On the open numeric keypad: "0" then "<-" to its right pressed `erase` + 1 times, then the digits by the board's
// number keys and "." by the arrows (the key left of "0"), then OK.
void keypadEntry(Walk& w, int erase, const QString& text)
{
    TVKeyPad* pad = openPad(w);
    if (!pad) return;
    w.keys(QStringLiteral("0 RIGHT"));
    for (int i = 0; i <= erase; ++i) w.key(QStringLiteral("ENTER"));
    for (QChar c : text) {
        if (c != QLatin1Char('.')) {
            w.key(QString(c));
            continue;
        }
        while (w.read<int>([&] { return pad->m_focusRow; }) < 4) w.key(QStringLiteral("DOWN"));
        while (w.read<int>([&] { return pad->m_focusCol; }) > 0) w.key(QStringLiteral("LEFT"));
        w.key(QStringLiteral("ENTER"));
    }
    pressOk(w);
}

QString fileValue(Walk& w, const char* key)
{
    return QSettings(w.settingsFile(), QSettings::IniFormat).value(QLatin1String(key)).toString();
}

TEST(WalkNetwork, AddressNameTypedAndApplied)
{
    Walk walk;
    walk.run([](Walk& w) {
        openNetworkPage(w, Btn_Network_Addr);
        ASSERT_EQ(focused(w), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        keyboardEntry(w, 5, QStringLiteral("shop"));
        EXPECT_FALSE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        // down the column to Apply: with DHCP on the address fields are passed over
        w.keys(QStringLiteral("DOWN DOWN DOWN"));
        EXPECT_EQ(focused(w), "TEdit 4");
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(focused(w), "TButton 2");
        w.key(QStringLiteral("ENTER"));
        // with DHCP on the status pop-up waits for the interface's new lease, which the network then gives
        ASSERT_TRUE(w.waitFor([&] { return !w.main().m_setupth->isRunning() && !setup(w)->m_running; }));
        EXPECT_TRUE(shownNames(w).contains(QStringLiteral("TStatusWnd")));
        EXPECT_EQ(fileValue(w, "NETADDR/name"), "shop");
        NetAddr lease = dalsim::address();
        lease.dhcp = 1;
        lease.ip[3] = 77;
        ASSERT_TRUE(dalsim::changeAddress(lease));
        EXPECT_TRUE(w.waitNotice());
        EXPECT_TRUE(w.read<QString>([&] {
                         return page<TSetupAddr>(w, Btn_Network_Addr)->m_edits[TSetupAddr::EdIp]->text();
                     }).endsWith(QLatin1String(".77")));
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkNetwork, PortOutOfRangeIsRefusedThenAGoodOneTaken)
{
    Walk walk;
    walk.run([](Walk& w) {
        openNetworkPage(w, Btn_Network_Port);
        ASSERT_EQ(focused(w), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyNumboard")));
        keypadEntry(w, 0, QStringLiteral("1")); // 80001
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TMsgWnd")));
        EXPECT_EQ(w.read<QString>([] { return static_cast<TMsgWnd*>(g_obj.msgWnd)->m_text; }), "Out Of Range");
        w.key(QStringLiteral("ENTER"));
        EXPECT_FALSE(shownNames(w).contains(QStringLiteral("TMsgWnd")));
        auto watch = [&] {
            return w.read<int>([] { return int(dvrprops::section<NetPortProp>(IDX_PROP_NETPORT, 0)->watch); });
        };
        EXPECT_EQ(watch(), 8000);
        w.key(QStringLiteral("ENTER"));
        keypadEntry(w, 4, QStringLiteral("8100"));
        EXPECT_EQ(watch(), 8100);
        EXPECT_EQ(w.read<QString>([&] { return page<TSetupPort>(w, Btn_Network_Port)->m_edits[0]->text(); }), "8100");
        // CANCEL leaves the ports as they were
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
        EXPECT_EQ(watch(), 8000);
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkNetwork, DdnsServiceChosenFromItsList)
{
    Walk walk;
    walk.run([](Walk& w) {
        openNetworkPage(w, Btn_Network_Ddns);
        ASSERT_EQ(focused(w), "TCombo 0");
        auto* ddns = w.read<TSetupDdns*>([&] { return page<TSetupDdns>(w, Btn_Network_Ddns); });
        EXPECT_FALSE(w.read<bool>([&] { return ddns->m_edits[TSetupDdns::EdDomain]->isEnabled(); }));
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.read<bool>([&] { return ddns->m_type->view()->isVisible(); }));
        w.keys(QStringLiteral("DOWN DOWN ENTER"));
        EXPECT_FALSE(w.read<bool>([&] { return ddns->m_type->view()->isVisible(); }));
        EXPECT_EQ(w.read<QString>([&] { return ddns->m_type->currentText(); }), "DynDNS");
        EXPECT_TRUE(w.read<bool>([&] { return ddns->m_edits[TSetupDdns::EdDomain]->isEnabled(); }));
        // down to the domain and its keyboard
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(focused(w), "TEdit 2");
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
        keyboardEntry(w, 0, QStringLiteral("cam.example"));
        EXPECT_EQ(
            w.read<QString>([] { return QString::fromUtf8(dvrprops::section<DdnsProp>(IDX_PROP_DDNS, 0)->domain); }),
            "cam.example");
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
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
        dalsim::setClients(3, {a, b, c});
        openNetworkPage(w, Btn_Network_Status);
        auto* st = w.read<TSetupStatus*>([&] { return page<TSetupStatus>(w, Btn_Network_Status); });
        ASSERT_TRUE(w.waitFor([&] { return st->m_list->count() == 3; }));
        EXPECT_EQ(w.read<QString>([&] { return st->m_list->itemText(2); }), "10.0.0.2(Setup)");
        EXPECT_EQ(w.read<QString>(
                      [&] { return st->m_counts[0]->text() + st->m_counts[1]->text() + st->m_counts[2]->text(); }),
                  "201");
        EXPECT_EQ(focused(w), "TCombo 0");
        w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(focused(w), "TButton 0");
        dalsim::setClients(1, {c});
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.waitFor([&] { return st->m_list->count() == 1; }));
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
