// Requests of the pan-tilt-zoom window: the camera's single-cell view and tour, camera commands, presets and the
// commit of the set-up dialog.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "main/tptzwnd.h"

#include <QCoreApplication>
#include <QTimer>

void TMain::sl_fromPtz(int type, int val, int val2)
{
    qDebug("======== sl_fromPtz(%d, %d, %d) ========\n", type, val, val2);
    auto* ptz = wnd<TPtzWnd>(Wnd_Ptz);
    if (!ptz && type != Ptz_Exit) return;

    // Status pop-up, the PRESET section committed (saved when it changed), then the camera.
    auto commitPreset = [&](auto device) {
        emit sg_ctrlStatus(SIG_STATUS_SHOW, TString::uiText(13), TString::uiText(190));
        QCoreApplication::processEvents();
        device();
        QTimer::singleShot(2000, this, &TMain::sl_hideStatus);
    };
    auto apply = [] {
        if (g_obj.config) g_obj.config->apply(IDX_PROP_PRESET, nullptr, nullptr, 1);
    };

    switch (type) {
    case Ptz_Camera:
        g_api.showFullCell(val);
        g_api.resetPtzTour(val);
        break;
    case Ptz_Exit:
        g_api.endFullCell();
        g_api.writeLog(LOG_PTZ_STOP, nullptr, nullptr);
        g_api.setOsdLock(0);
        g_api.setOsdOn(m_osdOn);
        applyAudio(1, 0);
        break;
    case Ptz_Show:
        g_api.zoomCell(val);
        g_api.resetPtzTour(val);
        m_pipRect = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
        sl_showed(Wnd_Ptz, 0, QRegion(m_pipRect));
        break;
    case Ptz_UpStart:
    case Ptz_DownStart:
    case Ptz_LeftStart:
    case Ptz_RightStart:
    case Ptz_UpStop:
    case Ptz_DownStop:
    case Ptz_LeftStop:
    case Ptz_RightStop: {
        // up, down, left, right are device commands 2, 3, 0, 1
        static const int kDir[4] = {2, 3, 0, 1};
        const int start = (type - Ptz_UpStart) % 2 == 0;
        if (type == Ptz_LeftStart) qDebug("=========== ptz left ==========");
        g_api.ptzControl(val, kDir[(type - Ptz_UpStart) / 2], start, start ? val2 : 0);
        break;
    }
    case Ptz_PresetRun:
        g_api.ptzControl(val, 10, val2, 0);
        break;
    case Ptz_PresetSet:
    case Ptz_PresetClear:
        commitPreset([&] {
            apply();
            g_api.ptzControl(val, type == Ptz_PresetSet ? 11 : 12, val2, 0);
        });
        break;
    case Ptz_PopupShown:
    case Ptz_PopupHidden:
        sl_showed(Wnd_Ptz, type == Ptz_PopupShown, QRegion(ptz->popupRect(val)));
        break;
    case Ptz_SetupOk:
        // the device clearing compares the two copies, so it comes before the commit; the push reads the live copy
        commitPreset([&] {
            g_api.presetSetdevice(val);
            apply();
            g_api.ptzSetdevice(val, 1);
            g_api.startPtzTour(val);
        });
        break;
    default:
        if (type >= Ptz_LensFirst && type <= Ptz_LensLast)
            g_api.ptzControl(val, 4 + (type - Ptz_LensFirst) / 2, (type % 2) == 0 ? 1 : 0, 0);
        break;
    }
}
