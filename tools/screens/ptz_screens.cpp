// The pan-tilt-zoom screen of a 16-camera recorder over its camera's picture: the screen itself, a drag, the camera
// menu, the preset keypad and the set-up dialog, each composed over the simulated video plane.
#include "devicescreen.h"
#include "gallery.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "main/tptzpreset.h"
#include "main/tptzsetup.h"
#include "main/tptzwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

// Runs the event loop for ms milliseconds: the windows' visibility reports follow their show by 1 ms.
void settleFor(int ms = 30)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The Qt layer as the device blends it: pure black is transparent. Top-level pop-ups are drawn where they stand.
QImage compose(TMain& main, const std::vector<QWidget*>& popups)
{
    settleFor();
    QImage osd = main.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    {
        QPainter p(&osd);
        for (QWidget* w : popups)
            if (w && w->isVisible()) p.drawPixmap(w->pos(), w->grab());
    }
    return devicescreen::blend(osd, devicescreen::cellVideo(osd.size()));
}

void mouse(QWidget* w, QEvent::Type type, QPoint p)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

void ptzScreens(Gallery& g)
{
    devicescreen::Board board;
    TConfig* config = board.config();
    for (int live : {1, 0}) {
        auto* cams = static_cast<CameraProp*>(config->getproperty(IDX_PROP_CAM, live));
        std::strcpy(cams->cam[2].name, "Loading Dock");
        auto* preset = static_cast<PresetProp*>(config->getproperty(IDX_PROP_PRESET, live));
        PresetCameraEntry& e = preset->cam[2];
        e.speedpan = 3;
        e.speedtilt = 2;
        e.tourOn = 1;
        e.dur = 2;
        const char* names[] = {"Gate", "Ramp", "정문 주차장", "Door 4"};
        for (int k = 0; k < 4; ++k) {
            e.preset[k].on = 1;
            std::strcpy(e.preset[k].name, names[k]);
            e.seq[k] = int16_t(k + 1);
        }
        e.preset[9].on = 1;
        std::strcpy(e.preset[9].name, "Yard");
    }
    board.start();

    {
        TMain main(nullptr, Wnd_Main, TDVRAPI::outputSize(1));
        devicescreen::showMain(main);
        // the device start that the first show schedules runs before the screen is set up
        settleFor(700);
        g_api.alphaFill(0, 0, main.width(), main.height(), -1);
        main.changeDisplay(1);

        auto* ptz = main.wnd<TPtzWnd>(Wnd_Ptz);
        ptz->setCamera(2);
        ptz->setRemote(0);
        ptz->show();
        settleFor();
        const std::vector<QWidget*> popups = {ptz->m_setup, ptz->m_camMenu, main.m_wnd[Wnd_VKeyboard],
                                              main.m_wnd[Wnd_Msg]};
        g.save(QStringLiteral("ptz_window"), compose(main, popups));

        ptz->setRemote(1);
        g.save(QStringLiteral("ptz_window_remote_keys"), compose(main, popups));
        ptz->setRemote(0);

        // a drag up and to the right of its start: the up arrow remains
        const QPoint start(ptz->width() / 2 - 100, ptz->height() / 2);
        mouse(ptz, QEvent::MouseButtonPress, start);
        mouse(ptz, QEvent::MouseMove, start + QPoint(30, -120));
        g.save(QStringLiteral("ptz_drag_up"), compose(main, popups));
        mouse(ptz, QEvent::MouseButtonRelease, start + QPoint(30, -120));

        // the camera menu, as its 1 ms placement leaves it
        ptz->m_camMenu->popup(ptz->mapToGlobal(ptz->m_btn[TPtzWnd::Btn_Camera]->pos()));
        settleFor();
        ptz->sl_mCamshow();
        g.save(QStringLiteral("ptz_camera_menu"), compose(main, popups));
        ptz->m_camMenu->hide();
        settleFor();

        // the keypad with a number typed on the front panel
        ptz->evtKeydown(Qt::Key_Enter);
        settleFor();
        ptz->m_preset->evtKeydown(Qt::Key_1);
        ptz->m_preset->evtKeydown(Qt::Key_2);
        ptz->m_preset->evtKeydown(Qt::Key_0);
        g.save(QStringLiteral("ptz_preset_keypad"), compose(main, popups));
        ptz->m_preset->evtKeydown(Qt::Key_Escape);
        settleFor();

        // the set-up dialog, first and second page
        ptz->sl_btnclicked(TPtzWnd::Btn_Setup, 0);
        settleFor();
        QApplication::setActiveWindow(ptz->m_setup);
        ptz->m_setup->m_combo[TPtzsetup::Cb_Pan]->setFocus();
        g.save(QStringLiteral("ptz_setup"), compose(main, popups));
        ptz->m_setup->sl_btnclicked(TPtzsetup::Btn_Page0 + 1, 0);
        g.save(QStringLiteral("ptz_setup_page2"), compose(main, popups));
        g.shot(QStringLiteral("ptz_setup_dialog"), ptz->m_setup);
        ptz->m_setup->sl_btnclicked(TPtzsetup::Btn_Cancel, 0);
        settleFor();

        ptz->hide();
        main.hide();
        g_api.resetPtzTour(-1);
        g_api.dvrfinish();
    }
}
