// Alarm output, preset, pan-tilt-zoom and control sections.
#include "app/tproperty.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// INI name of alarm output row r: the relays, then "buzzer", "popup" and "spotpopup".
QByteArray outputName(int r, int alarmouts)
{
    const int relays = std::max(alarmouts - 3, 0);
    if (r < relays) return QByteArray("relay") + QByteArray::number(r);
    static const char* const kOthers[] = {"buzzer", "popup", "spotpopup"};
    return kOthers[r - relays]; // rows stop below alarmouts, at most relays + 3
}

void makeAlarmDefaults(AlarmProp& a, int sensors, int alarmouts)
{
    std::memset(&a, 0, sizeof a);
    const int relays = alarmouts - 3;
    for (int r = 0; r < TProperty::bounded(alarmouts, kAlarmRows); ++r) {
        a.out[r].dur = 0;
        if (r < relays && r < sensors && r < kSensorEntries) a.out[r].sensorOn[r] = 1;
    }
}

} // namespace

void TProperty::alarmDefaults()
{
    makeAlarmDefaults(m_data.alarm, m_data.devices.sensors, m_data.devices.alarmouts);
}

void TProperty::alarmWrite()
{
    const AlarmProp& a = m_data.alarm;
    const int alarmouts = m_data.devices.alarmouts;
    const int sensors = bounded(m_data.devices.sensors, kSensorEntries);
    beginSection("ALARM");
    setFlags(QString::asprintf("sensortype%02d", 0), a.sensortype, sensors);
    for (int r = 0; r < bounded(alarmouts, kAlarmRows); ++r) {
        const AlarmOutputEntry& o = a.out[r];
        setValue(QString::asprintf("%s_dur%02d", outputName(r, alarmouts).constData(), r), o.dur);
        setFlags(QString::asprintf("sensorOn%02d", r), o.sensorOn, sensors);
        setFlags(QString::asprintf("motionOn%02d", r), o.motionOn, 20);
        setFlags(QString::asprintf("vlossOn%02d", r), o.vlossOn, 20);
        setFlags(QString::asprintf("txtinOn%02d", r), o.txtinOn, 20);
    }
    endGroup();
}

void TProperty::alarmRead()
{
    AlarmProp& a = m_data.alarm;
    const int alarmouts = m_data.devices.alarmouts;
    const int sensors = bounded(m_data.devices.sensors, kSensorEntries);
    AlarmProp def;
    makeAlarmDefaults(def, m_data.devices.sensors, alarmouts);
    beginGroup(QStringLiteral("ALARM"));
    getFlags(QString::asprintf("sensortype%02d", 0), a.sensortype, sensors);
    for (int r = 0; r < bounded(alarmouts, kAlarmRows); ++r) {
        AlarmOutputEntry& o = a.out[r];
        o.dur = getInt(QString::asprintf("%s_dur%02d", outputName(r, alarmouts).constData(), r), def.out[r].dur);
        getFlags(QString::asprintf("sensorOn%02d", r), o.sensorOn, sensors);
        getFlags(QString::asprintf("motionOn%02d", r), o.motionOn, 20);
        getFlags(QString::asprintf("vlossOn%02d", r), o.vlossOn, 20);
        getFlags(QString::asprintf("txtinOn%02d", r), o.txtinOn, 20);
    }
    endGroup();
}

void TProperty::presetDefaults()
{
    std::memset(&m_data.preset, 0, sizeof m_data.preset);
}

void TProperty::presetWrite()
{
    const PresetProp& pr = m_data.preset;
    const int n = bounded(m_data.devices.videos, kPresetCameraEntries);
    beginSection("PRESET");
    for (int c = 0; c < n; ++c) {
        const PresetCameraEntry& e = pr.cam[c];
        setValue(QString::asprintf("dur%02d", c), int(e.dur));
        setValue(QString::asprintf("speedpan%02d", c), int(e.speedpan));
        setValue(QString::asprintf("speedtilt%02d", c), int(e.speedtilt));
        setValue(QString::asprintf("tourOn%02d", c), int(e.tourOn));
        for (int p = 0; p < kPresets; ++p) {
            setValue(QString::asprintf("data%02d_seq%02d", c, p), int(e.seq[p]));
            setValue(QString::asprintf("data%02d_on%02d", c, p), int(e.preset[p].on));
            setText(QString::asprintf("data%02d_name%02d", c, p), e.preset[p].name);
        }
    }
    endGroup();
}

void TProperty::presetRead()
{
    PresetProp& pr = m_data.preset;
    const int n = bounded(m_data.devices.videos, kPresetCameraEntries);
    // an out-of-range value is mended to 0 after it is cut to the field's width
    auto byteIn = [this](const QString& key, unsigned max) {
        const uint8_t v = uint8_t(getInt(key, 0));
        return v > max ? uint8_t(0) : v;
    };
    beginGroup(QStringLiteral("PRESET"));
    for (int c = 0; c < n; ++c) {
        PresetCameraEntry& e = pr.cam[c];
        e.dur = byteIn(QString::asprintf("dur%02d", c), 4);
        e.speedpan = byteIn(QString::asprintf("speedpan%02d", c), 6);
        e.speedtilt = byteIn(QString::asprintf("speedtilt%02d", c), 6);
        e.tourOn = getBool(QString::asprintf("tourOn%02d", c), false) ? 1 : 0;
        for (int p = 0; p < kPresets; ++p) {
            const uint16_t seq = uint16_t(getInt(QString::asprintf("data%02d_seq%02d", c, p), 0));
            e.seq[p] = seq > kPresets ? 0 : int16_t(seq);
            e.preset[p].on = getBool(QString::asprintf("data%02d_on%02d", c, p), false) ? 1 : 0;
            getText(QString::asprintf("data%02d_name%02d", c, p), e.preset[p].name, sizeof e.preset[p].name, "");
        }
    }
    endGroup();
}

void TProperty::ptzDefaults()
{
    for (PtzCameraEntry& e : m_data.ptz.cam) {
        std::memset(e.driver, 0, sizeof e.driver);
        e.addr = 0;
        e.baud = 1;
    }
}

void TProperty::ptzWrite()
{
    const PtzProp& pt = m_data.ptz;
    const int n = bounded(m_data.devices.videos, kPresetCameraEntries);
    beginSection("PTZ");
    for (int c = 0; c < n; ++c) {
        setText(QString::asprintf("driver%02d", c), pt.cam[c].driver);
        setValue(QString::asprintf("addr%02d", c), pt.cam[c].addr);
        setValue(QString::asprintf("baud%02d", c), pt.cam[c].baud);
    }
    endGroup();
}

void TProperty::ptzRead()
{
    PtzProp& pt = m_data.ptz;
    const int n = bounded(m_data.devices.videos, kPresetCameraEntries);
    beginGroup(QStringLiteral("PTZ"));
    for (int c = 0; c < n; ++c) {
        PtzCameraEntry& e = pt.cam[c];
        getText(QString::asprintf("driver%02d", c), e.driver, sizeof e.driver, "");
        e.addr = getInt(QString::asprintf("addr%02d", c), 0);
        if (uint32_t(e.addr) > 255) e.addr = 0;
        e.baud = getInt(QString::asprintf("baud%02d", c), 1);
        if (uint32_t(e.baud) > 5) e.baud = 0;
    }
    endGroup();
}

void TProperty::controlDefaults()
{
    ControlProp& c = m_data.control;
    std::memset(&c, 0, sizeof c);
    c.dvrid = 0;
    c.keybuzzer = 1;
}

void TProperty::controlWrite()
{
    const ControlProp& c = m_data.control;
    beginSection("CONTROL");
    setValue(QStringLiteral("dvrid"), c.dvrid);
    setValue(QStringLiteral("keybuzzer"), c.keybuzzer);
    endGroup();
}

void TProperty::controlRead()
{
    ControlProp& c = m_data.control;
    controlDefaults();
    beginGroup(QStringLiteral("CONTROL"));
    c.dvrid = getInt("dvrid", c.dvrid);
    if (uint32_t(c.dvrid) > 100) c.dvrid = 0;
    c.keybuzzer = getInt("keybuzzer", c.keybuzzer);
    endGroup();
}
