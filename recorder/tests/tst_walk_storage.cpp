// The Storage and S.M.A.R.T. pages as a user reaches them: from the live screen into the System category by the
// board's keys, the disks listed, a format question declined, overwrite switched off and applied, the checks switched
// on and applied, and the pages left again, with what the device layer and the settings file then hold.
#include "walk.h"
#include "mainpeer.h"
#include "setuppagepeer.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetupsmart.h"
#include "setup/tsetupstrg.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

// Slot 0 a formatted disk in use, slot 1 a new disk, slot 2 a DVD drive, slot 3 empty.
const char* const kDisks = "[disk0]\ntype=hdd\nmodel=SIM-1T\nsize=1T\nused=120G\nformatted=1\ntemperature=35\n"
                           "tests=120\nerrors=3\n[disk1]\ntype=hdd\nmodel=SIM-2T\nsize=2T\nformatted=0\n"
                           "[disk2]\ntype=cd\nmodel=DVD-RW\n";

Walk::Options disks()
{
    Walk::Options o;
    o.deviceIni = QString::fromLatin1(kDisks);
    return o;
}

TEST(WalkStorage, ListsTheDisksDeclinesAFormatAndAppliesOverwrite)
{
    Walk walk(disks());
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_System_Strg));
        auto* strg = w.setupPage<TSetupStrg>(Btn_System_Strg);
        ASSERT_TRUE(w.waitFor([&] { return !strg->m_slotLabel[0]->text().isEmpty(); }));
        EXPECT_TRUE(w.read<QString>([&] { return strg->m_slotLabel[0]->text(); }).endsWith(" GB"));
        EXPECT_EQ(w.read<QString>([&] { return strg->m_slotLabel[1]->text(); }), TString::uiText(104));
        EXPECT_FALSE(w.read<bool>([&] { return strg->m_format[2]->isEnabled(); }));

        // into the page: Format of slot 0 asks, EXIT declines
        w.key(QStringLiteral("RIGHT"));
        ASSERT_EQ(w.focused(), strg->m_format[0]);
        w.key(QStringLiteral("ENTER"));
        auto* msg = w.read<TMsgWnd*>([&] { return qobject_cast<TMsgWnd*>(mainState(w.main()).wnd()[Wnd_Msg]); });
        ASSERT_TRUE(w.read<bool>([&] { return msg->isVisible(); }));
        EXPECT_EQ(w.read<QString>([&] { return msg->m_text; }), TString::uiText(235) + "?");
        w.key(QStringLiteral("EXIT"));
        EXPECT_FALSE(w.read<bool>([&] { return msg->isVisible(); }));
        EXPECT_TRUE(w.read<bool>([] { return dalsim::disk(0).formatted && !dalsim::disk(1).formatted; }));

        // down the column (the new disk's Format, the rest passed over), the total, Run, then Overwrite
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN"));
        ASSERT_EQ(w.focused(), strg->m_overwrite);
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(w.read<int>([] { return props::section<IDX_PROP_STORAGE>(0)->overwrite; }), 0);
        // Mirroring (the new disk is no smaller than the first: possible), the list, Apply
        w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(w.focused(), strg->m_mirror);
        w.keys(QStringLiteral("DOWN DOWN"));
        ASSERT_EQ(w.focused(), pageState(*strg).btnApply());
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([] { return props::section<IDX_PROP_STORAGE>(1)->overwrite == 0; }));
        EXPECT_EQ(w.read<int>([] { return dalsim::autoDelete(); }), -1);
        EXPECT_TRUE(w.exitSetup());
        QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("STORAGE/overwrite")).toInt(), 0);
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkStorage, SmartOnIsAppliedAndTheNextShowingListsTheDisk)
{
    Walk walk(disks());
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_System_Smart));
        auto* smart = w.setupPage<TSetupSmart>(Btn_System_Smart);
        w.key(QStringLiteral("RIGHT"));
        ASSERT_EQ(w.focused(), smart->m_on);
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.read<bool>([&] { return smart->m_combos[0]->isEnabled(); }));
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN DOWN"));
        ASSERT_EQ(w.focused(), pageState(*smart).btnApply());
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([] { return props::section<IDX_PROP_SMART>(1)->on == 1; }));
        EXPECT_TRUE(w.exitSetup());
        QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("SMART/on")).toInt(), 1);

        // shown again: the disk's values, asked afresh (the last showing may have had them already)
        w.gui([&] { smart->m_count[0]->clear(); });
        ASSERT_TRUE(w.openSetupPage(Btn_System_Smart));
        EXPECT_TRUE(w.waitFor([&] { return smart->m_count[0]->text() == QStringLiteral("3/120"); }));
        w.waitNotice();
        // the notice closed: the page has the keyboard again
        EXPECT_TRUE(w.waitFor([&] { return w.focused() != nullptr; }, 40));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
