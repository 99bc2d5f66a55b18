// The Date/Time and User pages as a user reaches them: from the live screen into the System category by the
// board's keys, each page used by keys and the USB keyboard, and left again, with what the layer and the settings
// file then hold.
#include "walk.h"
#include "dvrpeer.h"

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

TSetupWnd* setup(Walk& w)
{
    return static_cast<TSetupWnd*>(w.main().m_wnd[Wnd_Setup]);
}

// What has the keyboard focus: the class and the control's id ("TEdit 0"; -1 for other controls), or "".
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

void openSystemPage(Walk& w, int page)
{
    ASSERT_TRUE(w.openSetupPage(page));
    w.key(QStringLiteral("RIGHT"));
    w.settle();
}

TVKeyPad* openPad(Walk& w)
{
    return w.read<TVKeyPad*>([] {
        for (QWidget* x : {g_obj.keyboard, g_obj.numboard})
            if (x && x->isVisible()) return static_cast<TVKeyPad*>(x);
        return static_cast<TVKeyPad*>(nullptr);
    });
}

void pressOk(Walk& w)
{
    TVKeyPad* pad = openPad(w);
    if (!pad) return;
    while (w.read<int>([&] { return pad->m_focusRow; }) < 5) w.key(QStringLiteral("DOWN"));
    if (w.read<int>([&] { return pad->m_focusCol; }) != 0) w.key(QStringLiteral("LEFT"));
    w.key(QStringLiteral("ENTER"));
}

// On the open full keyboard: `text` typed on the USB keyboard into the entry line (five rows above OK), then OK.
void keyboardEntry(Walk& w, const QString& text)
{
    w.keys(QStringLiteral("UP UP UP UP UP"));
    for (QChar c : text) {
        const char ch = c.toLatin1();
        w.type(ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : int(ch));
    }
    pressOk(w);
}

bool runEnded(Walk& w)
{
    return w.waitFor([&] { return !w.main().m_setupth->isRunning() && !setup(w)->m_running; });
}

TEST(WalkDtUser, DateTimeHourSteppedAndApplied)
{
    Walk walk;
    walk.run([](Walk& w) {
        const qint64 noon = QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)).toSecsSinceEpoch();
        dalsim::setClock(noon);
        openSystemPage(w, Btn_System_Dt);
        ASSERT_EQ(focused(w), "TCombo 0");
        // down the column to the time editor (the daylight-saving button is passed over for a zone without it)
        for (int i = 0; i < 4 && focused(w) != QLatin1String("TTime -1"); ++i) w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(focused(w), "TTime -1");
        // Enter locks it, Up steps the hour, Exit unlocks and stays on the page
        w.keys(QStringLiteral("ENTER UP EXIT"));
        EXPECT_EQ(w.setupPageShown(), Btn_System_Dt);
        EXPECT_EQ(w.read<int>([] { return dvrprops::section<DateTimeProp>(IDX_PROP_DT, 0)->diff; }), 3600);
        // down past the server, the interval and Sync to Apply
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN"));
        EXPECT_EQ(focused(w), "TButton 3");
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(runEnded(w));
        EXPECT_EQ(dalsim::clock(), noon + 3600);
        EXPECT_EQ(QSettings(w.settingsFile(), QSettings::IniFormat).value("DATETIME/diff").toInt(), 0);
        // the apply notice closes by itself; then Exit leaves setup
        w.waitNotice();
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkDtUser, UserAddedWithACameraRightAndApplied)
{
    Walk::Options o;
    o.cameras = 8;
    Walk walk(o);
    walk.run([](Walk& w) {
        openSystemPage(w, Btn_System_User);
        ASSERT_EQ(focused(w), "TButton 0");
        // slot 1, its ID typed
        w.keys(QStringLiteral("RIGHT ENTER DOWN"));
        ASSERT_EQ(focused(w), "TEdit 0");
        w.key(QStringLiteral("ENTER"));
        ASSERT_NE(openPad(w), nullptr);
        keyboardEntry(w, QStringLiteral("guard"));
        EXPECT_EQ(w.read<QString>(
                      [] { return QString::fromUtf8(dvrprops::section<UserProp>(IDX_PROP_USER, 0)->users[1].name); }),
                  "guard");
        // Search on, then the camera rights: camera 2 on the recorder
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        for (int i = 0; i < 4; ++i) w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(focused(w), "TButton 14");
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(focused(w), "TButton 0");
        w.keys(QStringLiteral("RIGHT ENTER UP ENTER"));
        EXPECT_EQ(focused(w), "TButton 14");
        // down to Apply
        w.keys(QStringLiteral("DOWN DOWN"));
        EXPECT_EQ(focused(w), "TButton 16");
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
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.leftSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
