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

void openPage(Walk& w, int page)
{
    w.openSetupPage(page);
    w.key(QStringLiteral("RIGHT"));
    w.settle();
}

void leave(Walk& w)
{
    w.key(QStringLiteral("EXIT"));
    w.leftSetup();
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

// `text` typed on the USB keyboard into the open keyboard's line (five rows above OK), and OK pressed unless not.
void keyboardEntry(Walk& w, const QString& text, bool ok = true)
{
    w.keys(QStringLiteral("UP UP UP UP UP"));
    for (QChar c : text) {
        const char ch = c.toLatin1();
        w.type(ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : ch == '-' ? Qt::Key_Minus : int(ch));
    }
    if (ok) pressOk(w);
}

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
        openPage(w, Btn_System_Dt);
        g.save(QStringLiteral("setup_sys_datetime_24h_dst"), w.tv());
        // down to the time editor, locked on its hour
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_sys_datetime_time_locked"), w.tv());
        w.keys(QStringLiteral("EXIT DOWN ENTER"));
        g.save(QStringLiteral("setup_sys_datetime_server_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        leave(w);
    });
    Walk::Options twelve;
    twelve.settings = {{QStringLiteral("DATETIME/tz"), QStringLiteral("GMT+09:00 Seoul")},
                       {QStringLiteral("DTFORM/date"), QStringLiteral("1")},
                       {QStringLiteral("DTFORM/time"), QStringLiteral("1")}};
    Walk other(twelve);
    other.run([&](Walk& w) {
        dalsim::setClock(afternoon());
        openPage(w, Btn_System_Dt);
        g.save(QStringLiteral("setup_sys_datetime_12h_no_dst"), w.tv());
        leave(w);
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
        openPage(w, Btn_System_User);
        g.save(QStringLiteral("setup_sys_user_admin"), w.tv());
        // the administrator's password: old, new and confirmation, each in password echo
        w.keys(QStringLiteral("DOWN ENTER"));
        keyboardEntry(w, QStringLiteral(DVR_ADMIN_PASSWORD), false);
        g.save(QStringLiteral("setup_sys_user_password_old"), w.tv());
        pressOk(w);
        keyboardEntry(w, QStringLiteral("night-4"), false);
        g.save(QStringLiteral("setup_sys_user_password_new"), w.tv());
        pressOk(w);
        keyboardEntry(w, QStringLiteral("night-4"), false);
        g.save(QStringLiteral("setup_sys_user_password_confirm"), w.tv());
        pressOk(w);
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
        leave(w);
    });
}

} // namespace

void dtUserScreens(Gallery& g)
{
    dateTimeScreens(g);
    userScreens(g);
}
