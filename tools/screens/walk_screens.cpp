// Every screen a user reaches from the real start-up, taken from the walk: the recorder started on the simulated
// board with its own settings file and fonts, driven by the board's keys, the keyboard and the mouse, each picture
// what the TV shows (the on-screen layer over the simulated video plane at the alpha the recorder set).
#include "gallery.h"

#include "walk.h"

#include "dvrpeer.h"
#include "mainpeer.h"
#include "searchpeer.h"

#include "app/gobj.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/taudiownd.h"
#include "main/tmain.h"
#include "main/tsplitwnd.h"
#include "search/tbackupwnd.h"
#include "search/tsearchopt.h"
#include "search/tsearchwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace
{

bool shown(Walk& w, int id)
{
    return mainState(w.main()).wnd()[id] && mainState(w.main()).wnd()[id]->isVisible();
}

bool focusedIn(Walk& w, int id)
{
    const QWidget* f = QApplication::focusWidget();
    return f && mainState(w.main()).wnd()[id] && mainState(w.main()).wnd()[id]->isAncestorOf(f);
}

// The information bar, as the pointer at the bottom of the screen brings it.
void showBar(Walk& w)
{
    w.pointer(QPoint(w.output().width() / 2, w.output().height() - 20));
    w.tick();
    w.waitFor([&] { return shown(w, Wnd_Info); }, 80);
}

void hideBar(Walk& w)
{
    w.pointer(QPoint(w.output().width() / 2, w.output().height() / 3));
    w.tick();
}

TSplitWnd* splitWnd(Walk& w)
{
    return static_cast<TSplitWnd*>(mainState(w.main()).wnd()[Wnd_Split]);
}

// The live view shows layout `code` (page `page` when one is given).
bool liveShows(int code, int page = -1)
{
    const TDVRAPI::View v = g_api.liveViews().live;
    return v.layout == code && (page < 0 || v.page == page);
}

// The layout that shows every camera: the last of the device's list.
int allCameras()
{
    return g_api.layoutAt(TSplitWnd::layoutCount() - 1);
}

// In the open split selector, LEFT or RIGHT to the button of layout `code`; false when it has none.
bool toLayoutButton(Walk& w, int code)
{
    const int target = w.read<int>([&] {
        for (int k = 0; k < TSplitWnd::layoutCount(); ++k)
            if (g_api.layoutAt(k) == code) return k;
        return -1;
    });
    if (target < 0) return false;
    const bool left = target < w.read<int>([&] { return splitWnd(w)->m_current; });
    return w.keyUntil(left ? QStringLiteral("LEFT") : QStringLiteral("RIGHT"),
                      [&] { return splitWnd(w)->m_current == target; }, 32);
}

// DISPLAY, the selector to the button of layout `code`, ENTER and EXIT: the live view shows that layout.
bool chooseLayout(Walk& w, int code)
{
    w.key(QStringLiteral("DISPLAY"));
    if (!w.waitFor([&] { return shown(w, Wnd_Split); }) || !toLayoutButton(w, code)) return false;
    w.keys(QStringLiteral("ENTER EXIT"));
    return w.waitFor([&] { return liveShows(code) && !shown(w, Wnd_Split); });
}

TSearchWnd* searchWnd(Walk& w)
{
    return static_cast<TSearchWnd*>(mainState(w.main()).wnd()[Wnd_Search]);
}

// Waits until the search window's time line shows the day it asked for.
void waitDay(Walk& w)
{
    w.waitNotice();
    w.waitFor([&] {
        auto* line = searchWnd(w)->findChild<TLineGraph*>();
        if (!line) return false;
        for (int r = 0; r < TLineGraph::MaxRows; ++r)
            for (int m = 0; m < TLineGraph::Minutes; ++m)
                if (line->cell(r, m)) return true;
        return false;
    });
}

// Events of the last ten minutes in today's list: motions on several cameras and two sensors.
void eventsOfLastTenMinutes()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int day = dalsim::storeDayId(now.date().year(), now.date().month(), now.date().day());
    const int secs = now.time().msecsSinceStartOfDay() / 1000;
    for (int i = 0; i < 12; ++i) {
        // item types: 32 + sensor, 64 + camera for a motion
        const int type = i % 5 == 4 ? 32 + i / 5 : 64 + i * 5 % 16;
        dalsim::storeAddItem(day, type, std::max(0, secs - 590 + i * 47), 12 + i * 17 % 40);
    }
}

void searchScreens(Gallery& g)
{
    for (int res : {0, 2}) {
        Walk::Options o;
        o.settings = {{QStringLiteral("DISPLAY/res"), QString::number(res)}};
        Walk walk(o);
        walk.run([&](Walk& w) {
            recordLastHalfHour(10);
            eventsOfLastTenMinutes();
            w.logInByKeys();
            w.waitNotice();
            const QString size = QStringLiteral("%1x%2").arg(w.output().width()).arg(w.output().height());
            TSearchWnd* s = searchWnd(w);
            w.key(QStringLiteral("SEARCH"));
            waitDay(w);
            // the window opens with the focus on its Mode list
            shoot(g, w, QStringLiteral("search_time_") + size, focusOn(searchState(*s).combo()[TSearchWnd::Cb_Mode]));
            if (res) return;
            // down Refresh, Backup and Exit to camera 1's button
            w.keyUntil(QStringLiteral("DOWN"), focusOn(searchState(*s).btn()[TSearchWnd::Btn_Ch0]), 6);
            shoot(g, w, QStringLiteral("search_time_focus_camera1"),
                  focusOn(searchState(*s).btn()[TSearchWnd::Btn_Ch0]));
            w.key(QStringLiteral("PLAY"));
            w.keys(QStringLiteral("FF FF"));
            w.tick();
            shoot(g, w, QStringLiteral("search_playing_x4"),
                  [] { return g_api.isPlayback() != 0 && g_api.playback().rate == 4; });
            w.key(QStringLiteral("STOP"));
            // the options panel: up to Refresh, right to Option
            w.keyUntil(QStringLiteral("UP"), focusOn(searchState(*s).btn()[TSearchWnd::Btn_Refresh]), 6);
            w.keyUntil(QStringLiteral("RIGHT"), focusOn(searchState(*s).btn()[TSearchWnd::Btn_Option]), 2);
            w.key(QStringLiteral("ENTER"));
            shoot(g, w, QStringLiteral("search_options"), [&] { return searchState(*s).opt()->isVisible(); });
            w.key(QStringLiteral("EXIT"));
            w.waitFor([&] { return !searchState(*s).opt()->isVisible() && focusedIn(w, Wnd_Search); });
            // the event search through the mode list
            TCombo* mode = searchState(*s).combo()[TSearchWnd::Cb_Mode];
            w.keyUntil(QStringLiteral("UP"), focusOn(searchState(*s).combo()[TSearchWnd::Cb_Mode]), 4);
            w.key(QStringLiteral("ENTER"));
            shoot(g, w, QStringLiteral("search_mode_list_open"), [&] { return mode->view()->isVisible(); });
            w.keys(QStringLiteral("DOWN ENTER"));
            w.waitNotice();
            w.tick(2);
            w.waitNotice();
            shoot(g, w, QStringLiteral("search_event"), [&] {
                return searchState(*s).type() == 1 && !mode->view()->isVisible() &&
                       searchState(*s).listView()->isVisible() && !searchState(*s).listView()->m_items.isEmpty();
            });
            for (int k = 0; k < 3 && w.read<bool>([&] { return s->isVisible(); }); ++k) {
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
        shoot(g, w, QStringLiteral("search_overlap_question"), [&] { return shown(w, Wnd_Msg); });
    });
}

} // namespace

// The backup window: a stick with dates, an estimate, a copy under way and its end, no device, 12-hour times.
void backupScreens(Gallery& g)
{
    auto backupWnd = [](Walk& w) { return static_cast<TBackupWnd*>(mainState(w.main()).wnd()[Wnd_Backup]); };
    Walk walk;
    walk.run([&](Walk& w) {
        recordLastHalfHour(10);
        w.logInByKeys();
        w.waitNotice();
        TBackupWnd* b = backupWnd(w);
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        // the window opens with the focus on Exit
        shoot(g, w, QStringLiteral("backup_usb_ready"),
              [&] { return b->m_numDate > 0 && QApplication::focusWidget() == b->m_btn[TBackupWnd::Btn_Exit]; });
        // up to All On, left to Estimation
        w.keyUntil(QStringLiteral("UP"), focusOn(b->m_btn[TBackupWnd::Btn_AllOn]), 4);
        w.key(QStringLiteral("LEFT"));
        shoot(g, w, QStringLiteral("backup_focus_estimation"), focusOn(b->m_btn[TBackupWnd::Btn_Estimate]));
        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("backup_estimated"),
              [&] { return b->m_running == 0 && b->m_status.contains(QStringLiteral("MB")); });
        // a copy held half-way: its start, its size and five of its ten minutes
        dalsim::holdBackup(7);
        w.keyUntil(QStringLiteral("DOWN"), focusOn(b->m_btn[TBackupWnd::Btn_Start]), 2);
        w.key(QStringLiteral("ENTER"));
        const bool held = dalsim::waitBackupHeld(5000);
        shoot(g, w, QStringLiteral("backup_copying"), [&] { return held && b->m_running != 0 && b->m_percent > 0; });
        dalsim::releaseBackup();
        shoot(g, w, QStringLiteral("backup_copied"), [&] { return b->m_running == 0 && b->m_percent == 100; });
        // the From date list open
        TCombo* from = b->m_combo[TBackupWnd::Cb_From];
        w.keyUntil(QStringLiteral("UP"), focusOn(from), 8);
        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("backup_date_list_open"), [&] { return from->view()->isVisible(); });
        w.keys(QStringLiteral("EXIT EXIT"));
        w.waitNotice();
        // without a stick: the empty disc drive is all there is
        dalsim::plugMedium("USB1", false);
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        shoot(g, w, QStringLiteral("backup_no_device"),
              [&] { return b->isVisible() && !b->m_scanning && b->m_device != TBackupWnd::Dev_Usb; });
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
        shoot(g, w, QStringLiteral("backup_12_hour_times"), [&] { return backupWnd(w)->m_numDate > 0; });
    });
}

void walkScreens(Gallery& g)
{
    Walk live;
    live.run([&](Walk& w) {
        shoot(g, w, QStringLiteral("live_16split_start"), [] { return liveShows(allCameras()); });
        showBar(w);
        shoot(g, w, QStringLiteral("live_16split_info_bar"), [&] { return shown(w, Wnd_Info); });
        hideBar(w);

        w.key(QStringLiteral("MENU"));
        g.save(QStringLiteral("menu_live_logged_out"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("menu_live_setup_submenu"), w.tv());
        w.keys(QStringLiteral("EXIT EXIT"));

        // the selector opens on the current layout's button; over to the quad's (four cells), ENTER
        w.key(QStringLiteral("DISPLAY"));
        shoot(g, w, QStringLiteral("split_selector"), [&] { return shown(w, Wnd_Split); });
        const int quad = w.read<int>([] {
            for (int k = 0; k < TSplitWnd::layoutCount(); ++k)
                if (g_api.numLayoutCam(g_api.layoutAt(k)) == 4) return g_api.layoutAt(k);
            return -1;
        });
        toLayoutButton(w, quad);
        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("split_selector_quad"), [&] { return shown(w, Wnd_Split) && liveShows(quad); });
        w.key(QStringLiteral("EXIT"));
        shoot(g, w, QStringLiteral("live_quad"), [&] { return !shown(w, Wnd_Split) && liveShows(quad); });
        for (int code : {3, 4}) {
            const QString name = QStringLiteral("live_layout%1").arg(code);
            if (!chooseLayout(w, code)) g.miss(name);
            g.save(name, w.tv());
        }
        w.key(QStringLiteral("3"));
        shoot(g, w, QStringLiteral("live_camera3"), [] { return liveShows(1, 2); });
        showBar(w);
        shoot(g, w, QStringLiteral("live_camera3_info_bar"), [&] { return shown(w, Wnd_Info); });
        hideBar(w);

        w.keys(QStringLiteral("MENU DOWN DOWN ENTER"));
        auto* audio = static_cast<TAudioWnd*>(mainState(w.main()).wnd()[Wnd_Audio]);
        shoot(g, w, QStringLiteral("audio_selector"), [&] { return audio->isVisible(); });
        // it opens on the input that plays (box 1, input 0); RIGHT to input 1 (box 0 is Off)
        w.key(QStringLiteral("RIGHT"));
        shoot(g, w, QStringLiteral("audio_selector_input1"), [&] { return audio->isVisible() && audio->m_current == 2; });
        w.key(QStringLiteral("EXIT"));

        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("zoom_camera3"), [&] { return shown(w, Wnd_Zoom); });
        w.keys(QStringLiteral("RIGHT RIGHT DOWN"));
        shoot(g, w, QStringLiteral("zoom_camera3_moved"), [&] { return shown(w, Wnd_Zoom); });
        w.key(QStringLiteral("EXIT"));
        // the information bar comes back a second after the zoom closed
        w.waitFor([&] { return !shown(w, Wnd_Zoom) && shown(w, Wnd_Info); });

        w.key(QStringLiteral("INFO"));
        shoot(g, w, QStringLiteral("live_camera3_osd_off"), [] {
            std::lock_guard<std::recursive_mutex> lock(bridgeState(g_api).picLock());
            return !bridgeState(g_api).live().camStatus[2].item[0].visible;
        });
        w.key(QStringLiteral("INFO"));

        // back to all the cells, a motion on camera 6
        if (!chooseLayout(w, w.read<int>(allCameras))) g.miss(QStringLiteral("live_motion_camera6"));
        dalsim::motion(5, 1);
        w.tick();
        shoot(g, w, QStringLiteral("live_motion_camera6"), [] {
            std::lock_guard<std::recursive_mutex> lock(bridgeState(g_api).picLock());
            return liveShows(allCameras()) && bridgeState(g_api).live().camStatus[5].item[4].visible;
        });
        dalsim::motion(5, 0);
        w.tick(12);

        w.key(QStringLiteral("SEARCH"));
        shoot(g, w, QStringLiteral("login"), [&] { return shown(w, Wnd_Login); });
        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("login_password_keyboard"), [] { return g_obj.keyboard->isVisible(); });
        for (int k : {Qt::Key_9, Qt::Key_9}) w.type(k);
        g.save(QStringLiteral("login_password_typed"), w.tv());
        w.type(Qt::Key_Return);
        shoot(g, w, QStringLiteral("login_wrong_password"), [&] { return shown(w, Wnd_Msg); });
        w.key(QStringLiteral("ENTER"));

        w.logInByKeys();
        w.waitNotice();
        w.key(QStringLiteral("MENU"));
        g.save(QStringLiteral("menu_live_logged_in"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.keys(QStringLiteral("MENU ENTER ENTER"));
        shoot(g, w, QStringLiteral("setup"), [&] { return shown(w, Wnd_Setup); });
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        w.keys(QStringLiteral("5 PTZ"));
        shoot(g, w, QStringLiteral("ptz_camera5"), [&] { return shown(w, Wnd_Ptz) && liveShows(1, 4); });
        w.key(QStringLiteral("EXIT"));

        w.key(QStringLiteral("PLAY"));
        w.tick();
        showBar(w);
        shoot(g, w, QStringLiteral("instant_replay"), [] { return g_api.isPlayback() != 0; });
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
