// The Date/Time and User pages as the walk reaches them: Date/Time in 24- and 12-hour form, with a daylight-saving
// zone and without, its time editor locked and its server keyboard; User with the administrator and with slot 3
// and its rights, the password keyboard's three titles in password echo, and the camera rights dialog for 8
// cameras.
#include "gallery.h"

#include "walk.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tvkeypad.h"

#include <QDateTime>
#include <QWidget>

namespace
{

qint64 afternoon()
{
    return QDateTime(QDate(2026, 3, 10), QTime(15, 42, 7)).toSecsSinceEpoch();
}

void dateTimeScreens(Gallery& g)
{
    Walk::Options o;
    o.settings = {{QStringLiteral("DATETIME/tz"), QStringLiteral("GMT+01:00 Paris")},
                  {QStringLiteral("DATETIME/dst"), QStringLiteral("1")},
                  {QStringLiteral("DATETIME/check"), QStringLiteral("2")}};
    Walk walk(o);
    walk.run([&](Walk& w) {
        dalsim::setClock(afternoon());
        w.enterSetupPage(Btn_System_Dt);
        g.save(QStringLiteral("setup_sys_datetime_24h_dst"), w.tv());
        // down to the time editor, locked on its hour
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_sys_datetime_time_locked"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN ENTER"));
        g.save(QStringLiteral("setup_sys_datetime_server_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });
    Walk::Options twelve;
    twelve.settings = {{QStringLiteral("DATETIME/tz"), QStringLiteral("GMT+09:00 Seoul")},
                       {QStringLiteral("DTFORM/date"), QStringLiteral("1")},
                       {QStringLiteral("DTFORM/time"), QStringLiteral("1")}};
    Walk other(twelve);
    other.run([&](Walk& w) {
        dalsim::setClock(afternoon());
        w.enterSetupPage(Btn_System_Dt);
        g.save(QStringLiteral("setup_sys_datetime_12h_no_dst"), w.tv());
        w.exitSetup();
    });
}

void userScreens(Gallery& g)
{
    Walk::Options o;
    o.cameras = 8;
    o.settings = {{QStringLiteral("USER/id03"), QStringLiteral("night")},
                  {QStringLiteral("USER/setup03"), QStringLiteral("0")},
                  {QStringLiteral("USER/search03"), QStringLiteral("1")},
                  {QStringLiteral("USER/backup03"), QStringLiteral("1")},
                  {QStringLiteral("USER/network03"), QStringLiteral("1")},
                  {QStringLiteral("USER/camlocal03"), QStringLiteral("11110000")},
                  {QStringLiteral("USER/camnet03"), QStringLiteral("10100000")}};
    Walk walk(o);
    walk.run([&](Walk& w) {
        w.enterSetupPage(Btn_System_User);
        g.save(QStringLiteral("setup_sys_user_admin"), w.tv());
        // the administrator's password: old, new and confirmation, each in password echo
        w.keys(QStringLiteral("DOWN ENTER"));
        w.keyboardEntry(QStringLiteral(DVR_ADMIN_PASSWORD), 0, false);
        g.save(QStringLiteral("setup_sys_user_password_old"), w.tv());
        w.pressPadOk();
        w.keyboardEntry(QStringLiteral("night-4"), 0, false);
        g.save(QStringLiteral("setup_sys_user_password_new"), w.tv());
        w.pressPadOk();
        w.keyboardEntry(QStringLiteral("night-4"), 0, false);
        g.save(QStringLiteral("setup_sys_user_password_confirm"), w.tv());
        w.pressPadOk();
        // slot 3 and its rights, then its camera rights
        w.keys(QStringLiteral("UP RIGHT RIGHT RIGHT ENTER"));
        g.save(QStringLiteral("setup_sys_user_slot3"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_sys_user_id_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        for (int i = 0; i < 7; ++i) w.key(QStringLiteral("DOWN"));
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_sys_user_cameras"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });
}

} // namespace

void dtUserScreens(Gallery& g)
{
    dateTimeScreens(g);
    userScreens(g);
}
