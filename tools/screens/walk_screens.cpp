// Every screen a user reaches from the real start-up, taken from the walk: the recorder started on the simulated
// board with its own settings file and fonts, driven by the board's keys, the keyboard and the mouse, each picture
// what the TV shows (the on-screen layer over the simulated video plane at the alpha the recorder set).
#include "gallery.h"

#include "walk.h"

#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "search/tbackupwnd.h"
#include "toolkit/tlinegraph.h"

#include <QDateTime>
#include <QWidget>

#include <algorithm>

namespace
{

// The information bar, as the pointer at the bottom of the screen brings it.
void showBar(Walk& w)
{
    w.pointer(QPoint(w.output().width() / 2, w.output().height() - 20));
    w.tick();
    w.waitFor([&] { return w.main().m_wnd[Wnd_Info]->isVisible(); }, 80);
}

void hideBar(Walk& w)
{
    w.pointer(QPoint(w.output().width() / 2, w.output().height() / 3));
    w.tick();
}

// Waits until the search window's time line shows the day it asked for.
void waitDay(Walk& w)
{
    w.waitNotice();
    w.waitFor([&] {
        auto* line = w.main().m_wnd[Wnd_Search]->findChild<TLineGraph*>();
        if (!line) return false;
        for (int r = 0; r < TLineGraph::MaxRows; ++r)
            for (int m = 0; m < TLineGraph::Minutes; ++m)
                if (line->cell(r, m)) return true;
        return false;
    });
}

void searchScreens(Gallery& g)
{
    for (int res : {0, 2}) {
        Walk::Options o;
        o.settings = {{QStringLiteral("DISPLAY/res"), QString::number(res)}};
        Walk walk(o);
        walk.run([&](Walk& w) {
            recordLastHalfHour(10);
            w.logInByKeys();
            w.waitNotice();
            const QString size = QStringLiteral("%1x%2").arg(w.output().width()).arg(w.output().height());
            w.key(QStringLiteral("SEARCH"));
            waitDay(w);
            g.save(QStringLiteral("search_time_") + size, w.tv());
            if (res) return;
            // focus on camera 1's button: Mode, Refresh, Backup, Exit, 1
            w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN"));
            g.save(QStringLiteral("search_time_focus_camera1"), w.tv());
            w.key(QStringLiteral("PLAY"));
            w.keys(QStringLiteral("FF FF"));
            w.tick();
            g.save(QStringLiteral("search_playing_x4"), w.tv());
            w.key(QStringLiteral("STOP"));
            // the options panel
            w.keys(QStringLiteral("UP UP UP RIGHT ENTER"));
            g.save(QStringLiteral("search_options"), w.tv());
            w.key(QStringLiteral("EXIT"));
            // the event search through the mode list
            w.keys(QStringLiteral("UP ENTER"));
            g.save(QStringLiteral("search_mode_list_open"), w.tv());
            w.keys(QStringLiteral("DOWN ENTER"));
            w.waitNotice();
            w.tick(2);
            w.waitNotice();
            g.save(QStringLiteral("search_event"), w.tv());
            auto searchShown = [&] { return w.main().m_wnd[Wnd_Search]->isVisible(); };
            for (int k = 0; k < 3 && w.read<bool>(searchShown); ++k) {
                w.key(QStringLiteral("EXIT"));
                w.waitNotice();
            }
        });
    }

    // a second recording of today after a clock change: the search asks which one
    Walk overlap;
    overlap.run([&](Walk& w) {
        recordLastHalfHour(10);
        const QDate today = QDate::currentDate();
        const int again = dalsim::storeAddDay(today.year(), today.month(), today.day());
        for (int m = 60; m < 120; ++m) dalsim::storeAddMinutes(again, m, 0xffff, false);
        // the log-in opens the search window the key asked for
        w.keys(QStringLiteral("SEARCH ENTER"));
        for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) w.type(k);
        w.type(Qt::Key_Return);
        w.waitNotice();
        w.waitFor([&] {
            for (QWidget* x : w.shownWindows())
                if (w.read<bool>([&] { return x->inherits("TMsgWnd"); })) return true;
            return false;
        });
        g.save(QStringLiteral("search_overlap_question"), w.tv());
    });
}

} // namespace

// The backup window: a stick with dates, an estimate, a copy under way and its end, no device, 12-hour times.
void backupScreens(Gallery& g)
{
    auto backupWnd = [](Walk& w) { return static_cast<TBackupWnd*>(w.main().m_wnd[Wnd_Backup]); };
    Walk walk;
    walk.run([&](Walk& w) {
        recordLastHalfHour(10);
        w.logInByKeys();
        w.waitNotice();
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        w.waitFor([&] { return backupWnd(w)->m_numDate > 0; });
        g.save(QStringLiteral("backup_usb_ready"), w.tv());
        // Exit, All On, Estimation
        w.keys(QStringLiteral("UP UP LEFT"));
        g.save(QStringLiteral("backup_focus_estimation"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.waitFor([&] { return backupWnd(w)->m_running == 0 && !backupWnd(w)->m_status.isEmpty(); });
        g.save(QStringLiteral("backup_estimated"), w.tv());
        // a copy held half-way
        dalsim::holdBackup(2);
        w.keys(QStringLiteral("DOWN ENTER"));
        dalsim::waitBackupHeld(5000);
        w.settle();
        g.save(QStringLiteral("backup_copying"), w.tv());
        dalsim::releaseBackup();
        w.waitFor([&] { return backupWnd(w)->m_running == 0; });
        g.save(QStringLiteral("backup_copied"), w.tv());
        // the From date list open
        w.keys(QStringLiteral("UP UP UP UP UP ENTER"));
        g.save(QStringLiteral("backup_date_list_open"), w.tv());
        w.keys(QStringLiteral("EXIT EXIT"));
        w.waitNotice();
        // without a stick
        dalsim::plugMedium("USB1", false);
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        g.save(QStringLiteral("backup_no_device"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
    });

    Walk::Options o;
    o.settings = {{QStringLiteral("DTFORM/time"), QStringLiteral("1")}};
    Walk twelve(o);
    twelve.run([&](Walk& w) {
        w.logInByKeys();
        w.waitNotice();
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        w.waitFor([&] { return backupWnd(w)->m_numDate > 0; });
        g.save(QStringLiteral("backup_12_hour_times"), w.tv());
    });
}

void walkScreens(Gallery& g)
{
    Walk live;
    live.run([&](Walk& w) {
        g.save(QStringLiteral("live_16split_start"), w.tv());
        showBar(w);
        g.save(QStringLiteral("live_16split_info_bar"), w.tv());
        hideBar(w);

        w.key(QStringLiteral("MENU"));
        g.save(QStringLiteral("menu_live_logged_out"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("menu_live_setup_submenu"), w.tv());
        w.keys(QStringLiteral("EXIT EXIT"));

        w.key(QStringLiteral("DISPLAY"));
        g.save(QStringLiteral("split_selector"), w.tv());
        w.keys(QStringLiteral("RIGHT ENTER"));
        g.save(QStringLiteral("split_selector_quad"), w.tv());
        w.key(QStringLiteral("EXIT"));
        g.save(QStringLiteral("live_quad"), w.tv());
        w.keys(QStringLiteral("DISPLAY RIGHT RIGHT ENTER EXIT"));
        g.save(QStringLiteral("live_layout3"), w.tv());
        w.keys(QStringLiteral("DISPLAY RIGHT RIGHT RIGHT ENTER EXIT"));
        g.save(QStringLiteral("live_layout4"), w.tv());
        w.key(QStringLiteral("3"));
        g.save(QStringLiteral("live_camera3"), w.tv());
        showBar(w);
        g.save(QStringLiteral("live_camera3_info_bar"), w.tv());
        hideBar(w);

        w.keys(QStringLiteral("MENU DOWN DOWN ENTER"));
        g.save(QStringLiteral("audio_selector"), w.tv());
        w.key(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("audio_selector_input1"), w.tv());
        w.key(QStringLiteral("EXIT"));

        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("zoom_camera3"), w.tv());
        w.keys(QStringLiteral("RIGHT RIGHT DOWN"));
        g.save(QStringLiteral("zoom_camera3_moved"), w.tv());
        w.key(QStringLiteral("EXIT"));

        w.key(QStringLiteral("INFO"));
        g.save(QStringLiteral("live_camera3_osd_off"), w.tv());
        w.key(QStringLiteral("INFO"));

        // back to the 16 cells, a motion on camera 6
        w.keys(QStringLiteral("DISPLAY LEFT LEFT LEFT LEFT ENTER EXIT"));
        dalsim::motion(5, 1);
        w.tick();
        g.save(QStringLiteral("live_motion_camera6"), w.tv());
        dalsim::motion(5, 0);
        w.tick(12);

        w.key(QStringLiteral("SEARCH"));
        g.save(QStringLiteral("login"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("login_password_keyboard"), w.tv());
        for (int k : {Qt::Key_9, Qt::Key_9}) w.type(k);
        g.save(QStringLiteral("login_password_typed"), w.tv());
        w.type(Qt::Key_Return);
        g.save(QStringLiteral("login_wrong_password"), w.tv());
        w.key(QStringLiteral("ENTER"));

        w.logInByKeys();
        w.waitNotice();
        w.key(QStringLiteral("MENU"));
        g.save(QStringLiteral("menu_live_logged_in"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.keys(QStringLiteral("MENU ENTER ENTER"));
        g.save(QStringLiteral("setup"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        w.keys(QStringLiteral("5 PTZ"));
        g.save(QStringLiteral("ptz_camera5"), w.tv());
        w.key(QStringLiteral("EXIT"));

        w.key(QStringLiteral("PLAY"));
        w.tick();
        showBar(w);
        g.save(QStringLiteral("instant_replay"), w.tv());
        w.key(QStringLiteral("STILL"));
        g.save(QStringLiteral("instant_replay_paused"), w.tv());
        w.key(QStringLiteral("STOP"));
    });

    searchScreens(g);
    backupScreens(g);

    // the other output resolutions of the option list
    for (int res : {1, 2}) {
        Walk::Options o;
        o.settings = {{QStringLiteral("DISPLAY/res"), QString::number(res)}};
        Walk other(o);
        other.run([&](Walk& w) {
            showBar(w);
            const QSize out = w.output();
            g.save(QStringLiteral("live_%1x%2_info_bar").arg(out.width()).arg(out.height()), w.tv());
        });
    }
}
