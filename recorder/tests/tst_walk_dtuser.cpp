// The Date/Time and User pages as a user reaches them: from the live screen into the System category by the
// board's keys, each page used by keys and the USB keyboard, and left again, with what the layer and the settings
// file then hold.
#include "walk.h"
#include "dvrpeer.h"
#include "setupwndpeer.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "app/tproperty.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "main/tsetupth.h"
#include "setup/tsetupusercam.h"
#include "setup/tsetupuser.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tvkeypad.h"

#include <QApplication>
#include <QDateTime>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

bool runEnded(Walk& w)
{
    return w.waitFor([&] { return !w.main().setupth()->isRunning() && !setupWndState(*w.setupFrame()).running(); });
}

TEST(WalkDtUser, DateTimeHourSteppedAndApplied)
{
    Walk walk;
    walk.run([](Walk& w) {
        const qint64 noon = QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)).toSecsSinceEpoch();
        dalsim::setClock(noon);
        ASSERT_TRUE(w.enterSetupPage(Btn_System_Dt));
        ASSERT_EQ(w.focusedName(), "TCombo 0");
        // down the column to the time editor (the daylight-saving button is passed over for a zone without it)
        for (int i = 0; i < 4 && w.focusedName() != QLatin1String("TTime -1"); ++i) w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(w.focusedName(), "TTime -1");
        // Enter locks it, Up steps the hour, Exit unlocks and stays on the page
        w.keys(QStringLiteral("ENTER UP EXIT"));
        EXPECT_EQ(w.setupPageShown(), Btn_System_Dt);
        EXPECT_EQ(w.read<int>([] { return dvrprops::section<IDX_PROP_DT>(0)->diff; }), 3600);
        // down past the server, the interval and Sync to Apply
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN"));
        EXPECT_EQ(w.focusedName(), "TButton 3");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(runEnded(w));
        EXPECT_EQ(dalsim::clock(), noon + 3600);
        EXPECT_EQ(QSettings(w.settingsFile(), QSettings::IniFormat).value("DATETIME/diff").toInt(), 0);
        // the apply notice closes by itself; then Exit leaves setup
        w.waitNotice();
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkDtUser, UserAddedWithACameraRightAndApplied)
{
    Walk::Options o;
    o.cameras = 8;
    Walk walk(o);
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(Btn_System_User));
        ASSERT_EQ(w.focusedName(), "TButton 0");
        // slot 1, its ID typed
        w.keys(QStringLiteral("RIGHT ENTER DOWN"));
        ASSERT_EQ(w.focusedName(), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_NE(w.openPad(), nullptr);
        w.keyboardEntry(QStringLiteral("guard"));
        EXPECT_EQ(w.read<QString>([] { return QString::fromUtf8(dvrprops::section<IDX_PROP_USER>(0)->users[1].name); }),
                  "guard");
        // Search on, then the camera rights: camera 2 on the recorder
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        for (int i = 0; i < 4; ++i) w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(w.focusedName(), "TButton 14");
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(w.focusedName(), "TButton 0");
        w.keys(QStringLiteral("RIGHT ENTER UP ENTER"));
        EXPECT_EQ(w.focusedName(), "TButton 14");
        // down to Apply
        w.keys(QStringLiteral("DOWN DOWN"));
        EXPECT_EQ(w.focusedName(), "TButton 16");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(runEnded(w));
        const dalsim::UserSlot slot = dalsim::user(1);
        EXPECT_EQ(slot.id, "guard");
        EXPECT_EQ(slot.rights, 2);
        EXPECT_EQ(slot.localMask, 0x2u);
        const QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value("USER/id01").toString(), "guard");
        EXPECT_EQ(file.value("USER/camlocal01").toString(), "01000000");
        w.waitNotice();
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
