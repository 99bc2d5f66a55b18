// The live screen of a 16-camera recorder in its layouts, with the information bar, an event pop-up and a channel
// entry, each composed over the simulated video plane as the output would show it.
#include "devicescreen.h"
#include "gallery.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "toolkit/tres.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

// The Qt layer as the device blends it (see dalsim::AlphaMap): pure black is transparent.
QImage compose(TMain& main)
{
    settle();
    QImage osd = main.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    {
        QPainter p(&osd);
        for (int id = 1; id < Wnd_Count; ++id) {
            QWidget* w = main.m_wnd[id];
            if (w && w != &main && w->isWindow() && w->isVisible()) p.drawPixmap(w->pos(), w->grab());
        }
    }
    return devicescreen::blend(osd, devicescreen::cellVideo(osd.size()));
}

} // namespace

void mainScreens(Gallery& g)
{
    devicescreen::Board board;
    TConfig* config = board.config();
    for (int live : {1, 0}) {
        static_cast<InfoProp*>(config->getproperty(IDX_PROP_INFO, live))->on = 1;
    }
    auto* alarm = static_cast<AlarmProp*>(config->getproperty(IDX_PROP_ALARM, 1));
    alarm->out[2].motionOn[5] = 1;
    board.start();

    {
        TMain main(nullptr, Wnd_Main, TDVRAPI::outputSize(1));
        devicescreen::showMain(main);
        g_api.alphaFill(0, 0, main.width(), main.height(), -1);
        main.changeDisplay(1);
        TInfo* bar = main.info();
        bar->updateStrg(g_obj.string->text(100).toUtf8().constData(), 0, nullptr, 57.25);
        main.m_audioCh = 0;

        auto liveShot = [&](const QString& name, int lay, int page) {
            g_api.dispLayout(lay, page);
            g_api.setOsdOn(1);
            main.applyAudio(1, 0);
            main.showInfoBar(1, 1);
            main.sl_showed(Wnd_Info, 1, bar->m_region);
            bar->updateClock();
            main.update();
            g.save(name, compose(main));
        };
        liveShot(QStringLiteral("main_live_full"), 1, 0);
        liveShot(QStringLiteral("main_live_quad"), 2, 0);
        liveShot(QStringLiteral("main_live_9split"), 5, 0);
        liveShot(QStringLiteral("main_live_16split"), 8, 0);

        // a motion event on camera 6 takes the screen
        g_api.dispLayout(8, 0);
        main.firePopup(SIG_VIN_MOTION, 5, 1);
        g_api.setOsdOn(1);
        main.update();
        g.save(QStringLiteral("main_popup_motion_cam6"), compose(main));
        main.firePopup(SIG_VIN_MOTION, 5, 0);
        for (int i = 0; i < 10; ++i) main.popupTick();

        // the plus-ten key, then 3: camera 13 full screen
        g_api.dispLayout(8, 0);
        main.evtKeydown(Qt::Key_F30);
        main.evtKeydown(Qt::Key_3);
        g_api.setOsdOn(1);
        main.update();
        g.save(QStringLiteral("main_channel_entry_cam13"), compose(main));

        main.hide();
        g_api.dvrfinish();
    }
}
