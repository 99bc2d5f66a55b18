// The E-mail page, its Event Set dialog and the network stream page as a user reaches them: from the live screen
// by the board's keys into the Network category, each in its states (focused, editing, a list open, disabled, over
// the stream budget with its warning).
#include "gallery.h"

#include "walk.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "caps/devcaps.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "setup/tsetupwnd.h"

#include <QWidget>

namespace
{

// From the live screen into setup, over to the Network category and down its page buttons to page `id`.
void openNetworkPage(Walk& w, int id)
{
    w.keys(QStringLiteral("MENU ENTER ENTER"));
    w.waitNotice();
    w.keys(QStringLiteral("RIGHT RIGHT RIGHT ENTER DOWN"));
    for (int p = Btn_Network_Addr; p < id; ++p) w.key(QStringLiteral("DOWN"));
    w.key(QStringLiteral("ENTER"));
}

void typeText(Walk& w, const QList<int>& keys)
{
    for (int k : keys) w.type(k);
}

// The device's counts as the Event Set dialog reads them.
void deviceCounts(Walk& w, int sensors, int txtin)
{
    w.gui([&] {
        for (int live : {0, 1}) {
            auto* d = props::section<IDX_PROP_DEVICES>(live);
            d->sensors = sensors;
            d->txtin = txtin;
        }
    });
}

// The simulated encoder with a 60 fps rate after its own six: one camera at 60 fps fills a group past its capacity.
int fastEncoder(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    const int r = TDVRAPI::getCaps(board, enc, vout);
    if (enc && enc->num_fidx == 6) {
        enc->fidx2fps[6] = 60;
        enc->num_fidx = 7;
    }
    return r;
}

} // namespace

void netSetupScreens(Gallery& g)
{
    Walk email;
    email.run([&](Walk& w) {
        w.logInByKeys();
        openNetworkPage(w, Btn_Network_Email);
        g.save(QStringLiteral("setup_email_off"), w.tv());
        w.keys(QStringLiteral("RIGHT ENTER DOWN"));
        g.save(QStringLiteral("setup_email_on_focused"), w.tv());
        w.keys(QStringLiteral("DOWN DOWN ENTER"));
        typeText(w, {Qt::Key_1, Qt::Key_9, Qt::Key_2});
        g.save(QStringLiteral("setup_email_server_keyboard"), w.tv());
        w.type(Qt::Key_Return);
        w.keys(QStringLiteral("DOWN DOWN DOWN DOWN DOWN ENTER"));
        typeText(w, {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4});
        g.save(QStringLiteral("setup_email_password_keyboard"), w.tv());
        w.type(Qt::Key_Return);
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_email_duration_list"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_email_on_edited"), w.tv());
        deviceCounts(w, 16, 0);
        w.keys(QStringLiteral("DOWN RIGHT ENTER"));
        g.save(QStringLiteral("setup_email_event_set_16_16_no_pos"), w.tv());
        w.keys(QStringLiteral("RIGHT RIGHT ENTER DOWN ENTER"));
        g.save(QStringLiteral("setup_email_event_set_16_16_checked"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
    });

    Walk::Options eight;
    eight.cameras = 8;
    Walk small(eight);
    small.run([&](Walk& w) {
        w.logInByKeys();
        openNetworkPage(w, Btn_Network_Email);
        deviceCounts(w, 4, 1);
        w.keys(QStringLiteral("RIGHT ENTER"));
        for (int i = 0; i < 10; ++i) w.key(QStringLiteral("DOWN"));
        w.keys(QStringLiteral("RIGHT ENTER"));
        g.save(QStringLiteral("setup_email_event_set_4_8_pos"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
    });

    installCapsFetch(&fastEncoder);
    Walk stream;
    stream.run([&](Walk& w) {
        w.logInByKeys();
        openNetworkPage(w, Btn_Network_NetCtrl);
        w.keys(QStringLiteral("RIGHT"));
        g.save(QStringLiteral("setup_netctrl_within_budget"), w.tv());
        w.keys(QStringLiteral("RIGHT RIGHT ENTER DOWN DOWN DOWN ENTER"));
        g.save(QStringLiteral("setup_netctrl_fps_list"), w.tv());
        for (int i = 0; i < 6; ++i) w.key(QStringLiteral("DOWN"));
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_netctrl_over_budget"), w.tv());
        w.gui([] {}); // the window system gives the keys back to the setup window
        w.keys(QStringLiteral("DOWN DOWN DOWN ENTER"));
        w.waitFor([] { return g_obj.msgWnd && g_obj.msgWnd->isVisible(); }, 40);
        g.save(QStringLiteral("setup_netctrl_warning"), w.tv());
        w.keys(QStringLiteral("ENTER EXIT"));
        w.waitNotice();
    });
    installCapsFetch(&TDVRAPI::getCaps);
}
