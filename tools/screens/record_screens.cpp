// The Record category's setup pages as a user reaches them from the live screen by the board's keys: Record within
// and over the recording budget, Group, Schedule with a painted week, Holiday with its marks and list, Event In on
// 16 and 4 cameras; each shown, focused, edited and with the fields its record type turns off.
#include "gallery.h"

#include "walk.h"

#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "setup/tsetuprecord.h"

#include <QDate>

namespace
{

// A working week: weekdays 08:00-18:00 group A, nights group C, weekends group D all day, holidays no recording.
QString weekRow(int day)
{
    QString row;
    for (int c = 0; c < 144; ++c) {
        const int hour = c / 6;
        char v = '2';
        if (day == 0 || day == 6)
            v = '3';
        else if (day == 7)
            v = '4';
        else if (hour >= 8 && hour < 18)
            v = '0';
        else if (hour >= 18 && hour < 20)
            v = '1';
        row += QLatin1Char(v);
    }
    return row;
}

// Holidays of this month and of others, more than one page of the list holds.
QList<QPair<QString, QString>> holidays()
{
    const int month = QDate::currentDate().month();
    QList<QPair<QString, QString>> out;
    for (int m = 1; m <= 12; ++m) {
        QString row(32, QLatin1Char('0'));
        if (m == month)
            for (int d : {3, 9, 10, 17, 24}) row[d] = QLatin1Char('1');
        else
            for (int d : {1, 15}) row[d] = QLatin1Char('1');
        out << qMakePair(QStringLiteral("HOLIDAY/data%1").arg(m - 1, 2, 10, QLatin1Char('0')), row);
    }
    return out;
}

// The Record page once the storage answer has brought the capacity of the days estimate.
void waitDays(Walk& w)
{
    w.waitFor([&] {
        auto* p = w.setupPage<TSetupRecord>(Btn_Record_Record);
        return p && p->m_hddTotal > 0;
    });
    w.settle();
}

} // namespace

void recordScreens(Gallery& g)
{
    Walk::Options o;
    for (int d = 0; d < 8; ++d) o.settings << qMakePair(QStringLiteral("SCHEDULE/data%1").arg(d), weekRow(d));
    o.settings << qMakePair(QStringLiteral("SCHEDULE/on"), QStringLiteral("1"));
    o.settings << holidays();
    Walk walk(o);
    walk.run([&](Walk& w) {
        // Record: the load within the budget and the days the disks hold
        if (!w.openSetupPage(Btn_Record_Record)) return;
        waitDays(w);
        g.save(QStringLiteral("setup_record"), w.tv());
        w.keys(QStringLiteral("RIGHT DOWN"));
        g.save(QStringLiteral("setup_record_focused"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_record_type_list"), w.tv());
        // "Event": the continuous settings off
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_record_event_disabled"), w.tv());
        w.exitSetup();

        // Group: group C chosen from the selector's list
        if (!w.openSetupPage(Btn_Record_Group)) return;
        w.settle();
        w.keys(QStringLiteral("RIGHT ENTER"));
        g.save(QStringLiteral("setup_group_selector_list"), w.tv());
        w.keys(QStringLiteral("DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_group_c"), w.tv());
        w.exitSetup();

        // Schedule: the painted week; the grid in its key edit mode on Monday 09:00, the status of group A
        if (!w.openSetupPage(Btn_Record_Schedule)) return;
        g.save(QStringLiteral("setup_schedule"), w.tv());
        w.keys(QStringLiteral("RIGHT DOWN ENTER RIGHT"));
        for (int i = 0; i < 9; ++i) w.key(QStringLiteral("RIGHT"));
        w.keys(QStringLiteral("DOWN DOWN"));
        g.save(QStringLiteral("setup_schedule_editing"), w.tv());
        w.keys(QStringLiteral("ENTER RIGHT RIGHT DOWN"));
        g.save(QStringLiteral("setup_schedule_selection"), w.tv());
        w.keys(QStringLiteral("EXIT EXIT"));
        w.exitSetup();

        // Holiday: this month's marks and the list on its second page; the focus on Add
        if (!w.openSetupPage(Btn_Record_Holiday)) return;
        g.save(QStringLiteral("setup_holiday"), w.tv());
        w.keys(QStringLiteral("RIGHT DOWN"));
        g.save(QStringLiteral("setup_holiday_focused"), w.tv());
        w.exitSetup();

        // Event In on 16 cameras: the diagonal, a few cells changed by keys
        if (!w.openSetupPage(Btn_Record_Eventin)) return;
        g.save(QStringLiteral("setup_eventin_16"), w.tv());
        // camera 1 on input 2's sensor and 3's motion, camera 2 on input 1's text input; the diagonal all three
        w.keys(QStringLiteral("RIGHT RIGHT ENTER RIGHT ENTER ENTER DOWN LEFT LEFT ENTER ENTER ENTER"));
        g.save(QStringLiteral("setup_eventin_16_edited"), w.tv());
        w.exitSetup();
    });

    // Event In on a 4-camera board
    Walk::Options four;
    four.cameras = 4;
    Walk small(four);
    small.run([&](Walk& w) {
        if (!w.openSetupPage(Btn_Record_Eventin)) return;
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_eventin_4"), w.tv());
        w.exitSetup();
    });

    // A board whose budget is 400 frames: every camera at 30 full frames weighs 480, over it
    Walk::Options tight;
    tight.beforeStart = [] {
        dalsim::Caps caps = dalsim::caps();
        caps.encoder.rridx[0].max_fps = 400;
        dalsim::setCaps(caps);
    };
    Walk over(tight);
    over.run([&](Walk& w) {
        // the category opens on its Record page
        if (!w.openSetup(Btn_Record)) return;
        waitDays(w);
        g.save(QStringLiteral("setup_record_over_budget"), w.tv());
        // down to Apply and press it: the warning, and nothing applied
        w.keys(QStringLiteral("DOWN RIGHT DOWN DOWN DOWN DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_record_over_budget_warning"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.exitSetup();
    });
}
