// The live screen's context menu (live and playback), the log-in window and the split and audio selectors, each
// over the simulated video plane of a 16-camera, 4-audio recorder.
#include "devicescreen.h"
#include "dvrpeer.h"
#include "gallery.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/taudiownd.h"
#include "main/tlogin.h"
#include "main/tmain.h"
#include "main/tsplitwnd.h"
#include "toolkit/tres.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{

// Draws the pictures of the given widgets at their places over the video plane.
QImage overVideo(const std::vector<std::pair<QWidget*, QPoint>>& parts)
{
    // The widgets need not be on a real screen together: each is grabbed alone and painted at its
    // given point, in list order, so a later part covers an earlier one.
    QImage screen = Gallery::videoPlane(QSize(1280, 720));
    QPainter p(&screen);
    for (const auto& part : parts) p.drawPixmap(part.second, part.first->grab());
    return screen;
}

} // namespace

void loginScreens(Gallery& g)
{
    devicescreen::Board board;
    TConfig* config = board.config();
    // Both copies of the user section, live 1 and live 0, get the third user's name, and this is
    // done before the board starts.
    for (int live : {1, 0}) {
        auto* users = static_cast<UserProp*>(config->getproperty(IDX_PROP_USER, live));
        std::strcpy(users->users[2].name, "operator");
    }
    board.start();

    {
        // The inner block makes the windows go away before the board they were built on.
        TMain main(nullptr, Wnd_Main, TDVRAPI::outputSize(1));
        // Only the video output's capabilities are wanted, so the other two pointers are null.
        TDVRAPI::getCaps(nullptr, nullptr, &bridgeState(g_api).caps().vout);
        DalVoutSetVgaRes(0, 2);
        main.m_ready = 1;
        main.m_osdOn = 1;
        g_api.dispLayout(8, 0);

        // the context menu where a right click opens it, with its Setup sub-menu open
        auto menuShot = [&](const QString& name, bool withSetup) {
            // The menu is built anew for each picture, after the caller has set the log-in and
            // playback state it is to show.
            main.buildMenu();
            QMenu* menu = main.m_menu;
            menu->popup(QPoint(420, 180));
            settle();
            std::vector<std::pair<QWidget*, QPoint>> parts{{menu, QPoint(420, 180)}};
            if (withSetup && main.m_setupMenu) {
                // Marks the first entry as the active one, so that the open sub-menu appears to
                // belong to it. The sub-menu starts at the menu's right edge: a menu 200 wide puts
                // it at x 620.
                menu->setActiveAction(menu->actions().first());
                main.m_setupMenu->popup(QPoint(420 + menu->width(), 180));
                settle();
                parts.push_back({main.m_setupMenu, QPoint(420 + menu->width(), 180)});
            }
            g.save(name, overVideo(parts));
            if (main.m_setupMenu) main.m_setupMenu->hide();
            menu->hide();
            settle();
        };
        menuShot(QStringLiteral("menu_live_logged_out"), true);
        main.m_loggedIn = 1;
        menuShot(QStringLiteral("menu_live_logged_in"), false);
        // Playback state is set for this one picture and cleared right after, so the windows that
        // follow are drawn as live.
        bridgeState(g_api).play().mode = 1;
        bridgeState(g_api).play().deint = 1;
        menuShot(QStringLiteral("menu_playback"), false);
        bridgeState(g_api).play().mode = 0;
        bridgeState(g_api).play().deint = 0;

        TLogin login(nullptr, Wnd_Login, TRes::size(8));
        login.init(nullptr);
        login.setUser(0);
        g.shot(QStringLiteral("login_admin"), &login, {}, true);
        // Starts from user 0 again, so the button click in the next picture steps on from a known
        // user.
        login.setUser(0);
        g.shot(
            QStringLiteral("login_next_user"), &login, [&] { login.sl_btnclicked(1, 0); }, true);

        auto strip = [&](const QString& name, TDefWnd* w, const std::function<void()>& prepare) {
            // Centred, with 16 pixels left below: a window of 400 by 60 goes to x 440, y 644.
            w->move((1280 - w->width()) / 2, 720 - w->height() - 16);
            w->show();
            QApplication::setActiveWindow(w);
            settle();
            // The state is set after the window has been shown and its events handled, so nothing
            // done on showing can replace it.
            if (prepare) prepare();
            settle();
            g.save(name, overVideo({{w, w->pos()}}));
            w->hide();
        };
        TSplitWnd split(nullptr, Wnd_Split, TRes::size(145));
        split.init(nullptr);
        strip(QStringLiteral("split_selector_16split"), &split, [&] { split.setSplit(9); });
        strip(QStringLiteral("split_selector_camera5"), &split, [&] {
            split.setSplit(9);
            // The cursor index counts the layouts first and the cameras after them from 0, so
            // adding 4 gives camera 5. The field is written directly, hence the update() call.
            split.m_current = TSplitWnd::layoutCount() + 4;
            split.update();
        });
        bridgeState(g_api).play().playing = 1;
        strip(QStringLiteral("split_selector_playback"), &split, [&] { split.setSplit(1); });
        bridgeState(g_api).play().playing = 0;

        TAudioWnd audio(nullptr, Wnd_Audio, TRes::size(147));
        strip(QStringLiteral("audio_selector_off"), &audio, [&] { audio.setCurrent(0); });
        strip(QStringLiteral("audio_selector_input2"), &audio, [&] { audio.setCurrent(2); });

        // Called while the main window still exists; the windows are destroyed at the end of this
        // block.
        g_api.dvrfinish();
    }
}
