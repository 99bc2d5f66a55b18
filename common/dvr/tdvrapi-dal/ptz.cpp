// Pan-tilt-zoom control, presets and the preset tours to the device.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tptztourth.h"

#include "app/props_alarm.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace
{

// Cameras a camera index from outside may name: those of the board, at most the settings' entries.
int ptzCameras()
{
    return std::min<int>(dvrprops::videos(1), kPresetCameraEntries);
}

QByteArray driverName(const PtzCameraEntry& e)
{
    return QByteArray(e.driver, int(strnlen(e.driver, sizeof e.driver)));
}

// The device's driver of a stored name: an empty name is the section's "none", the device's driver 0.
int findDriver(const QByteArray& name)
{
    return name.isEmpty() ? 0 : DalPtzFindDriver(name.constData());
}

} // namespace

int TDVRAPI::ptzControl(int cam, int cmd, int arg, int speed)
{
    const auto* ptz = dvrprops::section<IDX_PROP_PTZ>(0);
    const auto* preset = dvrprops::section<IDX_PROP_PRESET>(1);
    if (!ptz || !preset || cam < 0 || cam >= ptzCameras()) return -1;
    const PtzCameraEntry& p = ptz->cam[cam];
    const PresetCameraEntry& e = preset->cam[cam];
    // not tested: a missing driver gets what the device layer answers for it
    const int driver = findDriver(driverName(p));
    int r = 0;
    if (arg) {
        if (speed > 0) r = DalPtzSetAddr(p.addr, driver, p.baud, speed, speed);
        if (cmd >= 0 && cmd <= 9) return DalPtzCmd(p.addr, cmd);
    } else {
        r = DalPtzSetAddr(p.addr, driver, p.baud, e.speedpan + 1, e.speedtilt + 1);
        if (cmd >= 0 && cmd <= 9) return DalPtzStop(p.addr, cmd);
    }
    switch (cmd) {
    case 10:
        return DalPtzPreset(p.addr, DAL_PTZ_PRESET_GOTO, arg);
    case 11:
        return DalPtzPreset(p.addr, DAL_PTZ_PRESET_STORE, arg);
    case 12:
        return DalPtzPreset(p.addr, DAL_PTZ_PRESET_CLEAR, arg);
    default:
        return r;
    }
}

void TDVRAPI::ptzSetdevice(int ch, int copy)
{
    dvrTrace("TDVRAPI::ptzSetdevice ch:%d idx:%d\n", ch, copy);
    const auto* ptz = dvrprops::section<IDX_PROP_PTZ>(copy);
    const auto* preset = dvrprops::section<IDX_PROP_PRESET>(copy);
    if (!ptz || !preset || ch >= ptzCameras()) return;
    const int from = ch < 0 ? 0 : ch;
    const int to = ch < 0 ? ptzCameras() : ch + 1;
    // cameras without a driver first: an address they share with a camera that has one ends with that driver
    for (int pass = 0; pass < 2; ++pass)
        for (int c = from; c < to; ++c) {
            const PtzCameraEntry& p = ptz->cam[c];
            const PresetCameraEntry& e = preset->cam[c];
            const QByteArray name = driverName(p);
            if (name.isEmpty() != (pass == 0)) continue;
            const int driver = findDriver(name);
            if (ch < 0)
                dvrTrace("i:%d didx:%d rate:%d driver:%s \n", c, driver, p.baud, name.constData());
            else
                dvrTrace("didx:%d rate:%d driver:%s\n", driver, p.baud, name.constData());
            if (driver < 0) continue;
            DalPtzSetAddr(p.addr, driver, p.baud, e.speedpan + 1, e.speedtilt + 1);
            DalPtzLinkCamAddr(c, p.addr);
        }
    startPtzTour(ch);
}

void TDVRAPI::presetSetdevice(int ch)
{
    const auto* ptz = dvrprops::section<IDX_PROP_PTZ>(0);
    const auto* live = dvrprops::section<IDX_PROP_PRESET>(1);
    const auto* edit = dvrprops::section<IDX_PROP_PRESET>(0);
    if (!ptz || !live || !edit || ch < 0 || ch >= ptzCameras()) return;
    for (int k = 0; k < kPresets; ++k)
        if (live->cam[ch].preset[k].on && !edit->cam[ch].preset[k].on)
            DalPtzPreset(ptz->cam[ch].addr, DAL_PTZ_PRESET_CLEAR, k);
}

int TDVRAPI::startPtzTour(int ch)
{
    if (!m_tourTh) return 0;
    m_tourTh->loadTour(ch);
    if (!m_tourTh->hasTour()) return 0;
    m_tourTh->armTour(ch);
    m_tourTh->startTour();
    return 1;
}

void TDVRAPI::resumePtzTour(int ch)
{
    if (!m_tourTh) return;
    m_tourTh->armTour(ch);
    if (m_tourTh->hasTour()) m_tourTh->startTour();
}
