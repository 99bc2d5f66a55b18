// The Record category's pages as a user works them from the live screen by the board's keys: a setting changed,
// Apply, what the live settings and the file then hold, and EXIT back to the live screen.
#include "walk.h"
#include "setuppagepeer.h"

#include "app/gobj.h"
#include "app/props_record.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "dvr/setupacts.h"
#include "main/tmain.h"
#include "setup/tsetupeventin.h"
#include "setup/tsetupholiday.h"
#include "setup/tsetuprecord.h"
#include "setup/tsetupschedule.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tscheduler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>

#include <gtest/gtest.h>

namespace
{

// Record page: camera 2's record type chosen from the opened list by keys, Apply, the live copy takes it.
TEST(WalkRecordPages, RecordTypeChosenByKeysIsApplied)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Record_Record));
        auto* p = w.setupPage<TSetupRecord>(Btn_Record_Record);
        ASSERT_TRUE(p);
        // into the camera row, to camera 2, select it, down to Rec Type and open its list
        w.keys(QStringLiteral("RIGHT RIGHT ENTER DOWN"));
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return p->setting(TSetupRecord::SetType); }));
        EXPECT_EQ(w.read<int>([&] { return pageState(*p).camera(); }), 1);
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.read<bool>([&] { return p->setting(TSetupRecord::SetType)->view()->isVisible(); }));
        // "Continuously" to "Event"
        w.keys(QStringLiteral("DOWN ENTER"));
        EXPECT_EQ(w.section<IDX_PROP_RECORD>(0).entry[1].recType, 2);
        EXPECT_FALSE(w.read<bool>([&] { return p->setting(TSetupRecord::SetContFps)->isEnabled(); }));
        // down the enabled rows to Apply
        ASSERT_TRUE(w.keyUntil(
            QStringLiteral("DOWN"), [&] { return QApplication::focusWidget() == pageState(*p).btnApply(); }, 12));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([&] { return w.section<IDX_PROP_RECORD>().entry[1].recType == 2; }));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// Schedule page: Schedule On, Monday 10:00-11:00 painted with group A in the grid's key edit mode, Apply.
TEST(WalkRecordPages, ScheduleHourPaintedByKeysIsApplied)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Record_Schedule));
        auto* p = w.setupPage<TSetupSchedule>(Btn_Record_Schedule);
        ASSERT_TRUE(p);
        w.keys(QStringLiteral("RIGHT ENTER DOWN"));
        EXPECT_EQ(w.section<IDX_PROP_SCHEDULE>(0).on, 1);
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return p->m_grid; }));
        // the grid's edit mode: from its corner right along the hours to 10, down to Monday, a selection written
        w.key(QStringLiteral("ENTER"));
        w.key(QStringLiteral("RIGHT"));
        for (int i = 0; i < 10; ++i) w.key(QStringLiteral("RIGHT"));
        w.keys(QStringLiteral("DOWN DOWN ENTER ENTER"));
        EXPECT_EQ(w.section<IDX_PROP_SCHEDULE>(0).cells[1][60], 0);
        // out of the selection; the cursor off the hour and back: the status of group A for every camera
        w.keys(QStringLiteral("EXIT LEFT"));
        EXPECT_EQ(w.read<QString>([&] { return p->m_status.value(0); }), QStringLiteral("None"));
        w.key(QStringLiteral("RIGHT"));
        EXPECT_EQ(w.read<QString>([&] { return p->m_status.value(15); }), QStringLiteral("C/D1/30"));
        // out of the edit mode, down to Apply
        w.keys(QStringLiteral("EXIT DOWN ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([&] {
            const ScheduleProp s = w.section<IDX_PROP_SCHEDULE>();
            return s.on == 1 && s.cells[1][60] == 0 && s.cells[1][65] == 0 && s.cells[1][66] == 4;
        }));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// Holiday page: today added from the calendar by Add, Apply; Event In: cell (1,1) cycled by Enter, Apply.
TEST(WalkRecordPages, HolidayAndEventInByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Record_Holiday));
        auto* h = w.setupPage<TSetupHoliday>(Btn_Record_Holiday);
        ASSERT_TRUE(h);
        const QDate day = w.read<QDate>([&] { return h->m_calendar->date(); });
        w.keys(QStringLiteral("RIGHT DOWN"));
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return h->m_btnAdd; }));
        w.keys(QStringLiteral("ENTER DOWN DOWN"));
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return pageState(*h).btnApply(); }));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([&] { return w.section<IDX_PROP_HOLIDAY>().day[day.month() - 1][day.day()] == 1; }));

        EXPECT_TRUE(w.exitSetup());
        ASSERT_TRUE(w.openSetupPage(Btn_Record_Eventin));
        auto* e = w.setupPage<TSetupEventin>(Btn_Record_Eventin);
        w.keys(QStringLiteral("RIGHT DOWN RIGHT"));
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return static_cast<QWidget*>(e->cell(1, 1)); }));
        w.key(QStringLiteral("ENTER")); // 3 (the diagonal's default) to nothing
        EXPECT_EQ(w.section<IDX_PROP_EVENT>(0).cell[1][1], 0);
        for (int i = 0; i < 15; ++i) w.key(QStringLiteral("DOWN"));
        EXPECT_EQ(w.focused(), w.read<QWidget*>([&] { return pageState(*e).btnApply(); }));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([&] { return w.section<IDX_PROP_EVENT>().cell[1][1] == 0; }));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
