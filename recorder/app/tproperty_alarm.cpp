// Alarm output, preset, pan-tilt-zoom and control sections.
#include "app/tproperty.h"

#include <algorithm>
#include <cstring>

namespace
{

// The alarm output rows of the device: its count of outputs, bounded by the table before any arithmetic.
int outputRows(const DeviceRecord& d)
{
    // Defaults, write and read take their row count from here, so the three agree on which rows
    // are relays and which key each row gets.
    return TProperty::bounded(d.alarmouts, kAlarmRows);
}

// INI key of the duration of alarm output row r of rows: the relays ("relay<r>_dur<rr>"), then "buzzer", "popup"
// and "spotpopup".
QString durationKey(int r, int rows)
{
    // With 7 rows, relays is 4: rows 0 to 3 are relays and row 4 picks kOthers[0], the buzzer. The
    // key still carries the row number 4, not a count from 0. With 2 rows, relays is held at 0, so
    // row 0 is the buzzer and row 1 the popup; a negative relays would shift the index into
    // kOthers.
    const int relays = std::max(rows - 3, 0);
    if (r < relays) return QLatin1String("relay") + QString::number(r) + TProperty::keyName("_dur", r);
    static const char* const kOthers[] = {"buzzer_dur", "popup_dur", "spotpopup_dur"};
    return TProperty::keyName(kOthers[r - relays], r); // rows stop below rows, at most relays + 3
}

// Fills a caller's record instead of m_data, so that alarmRead can build a separate set of
// defaults without touching the live settings. The sensor count may come in unbounded; rows must
// already be bounded by the table.
void makeAlarmDefaults(AlarmProp& a, int sensors, int rows)
{
    std::memset(&a, 0, sizeof a);
    const int relays = rows - 3;
    for (int r = 0; r < rows; ++r) {
        a.out[r].dur = 0;
        // Ties a relay to the sensor of the same number. With 7 rows and 2 sensors, only rows 0
        // and 1 get a flag; the last three rows are not relays and get none. The kSensorEntries
        // test keeps the index inside sensorOn when the device reports more sensors than the table
        // holds.
        if (r < relays && r < sensors && r < kSensorEntries) a.out[r].sensorOn[r] = 1;
    }
}

} // namespace

void TProperty::alarmDefaults()
{
    makeAlarmDefaults(m_data.alarm, m_data.devices.sensors, outputRows(m_data.devices));
}

void TProperty::alarmWrite()
{
    const AlarmProp& a = m_data.alarm;
    const int rows = outputRows(m_data.devices);
    // The sensor flags follow the device's sensor count, while the motion, video loss and text
    // flags below use a fixed 20. alarmRead must use the same lengths.
    const int sensors = bounded(m_data.devices.sensors, kSensorEntries);
    beginSection("ALARM");
    setFlags(keyName("sensortype", 0), a.sensortype, sensors);
    for (int r = 0; r < rows; ++r) {
        const AlarmOutputEntry& o = a.out[r];
        setValue(durationKey(r, rows), o.dur);
        setFlags(keyName("sensorOn", r), o.sensorOn, sensors);
        setFlags(keyName("motionOn", r), o.motionOn, 20);
        setFlags(keyName("vlossOn", r), o.vlossOn, 20);
        setFlags(keyName("txtinOn", r), o.txtinOn, 20);
    }
    endGroup();
}

void TProperty::alarmRead()
{
    AlarmProp& a = m_data.alarm;
    const int rows = outputRows(m_data.devices);
    const int sensors = bounded(m_data.devices.sensors, kSensorEntries);
    AlarmProp def;
    // The defaults go to a local record, so rows at and above the device's count keep what m_data
    // already held. Of the fields read below, the duration is the one that takes its fallback from
    // here.
    makeAlarmDefaults(def, m_data.devices.sensors, rows);
    beginGroup(QStringLiteral("ALARM"));
    getFlags(keyName("sensortype", 0), a.sensortype, sensors);
    for (int r = 0; r < rows; ++r) {
        AlarmOutputEntry& o = a.out[r];
        o.dur = getInt(durationKey(r, rows), def.out[r].dur, 0, 10);
        getFlags(keyName("sensorOn", r), o.sensorOn, sensors);
        getFlags(keyName("motionOn", r), o.motionOn, 20);
        getFlags(keyName("vlossOn", r), o.vlossOn, 20);
        getFlags(keyName("txtinOn", r), o.txtinOn, 20);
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
    // Stores the cameras the device has, held to the table. The device record must therefore be
    // filled before this section is written or read.
    const int n = bounded(m_data.devices.videos, kPresetCameraEntries);
    beginSection("PRESET");
    for (int c = 0; c < n; ++c) {
        const PresetCameraEntry& e = pr.cam[c];
        setValue(keyName("dur", c), int(e.dur));
        setValue(keyName("speedpan", c), int(e.speedpan));
        setValue(keyName("speedtilt", c), int(e.speedtilt));
        setValue(keyName("tourOn", c), int(e.tourOn));
        // A preset's sequence number, flag and name are three keys that share the camera and
        // preset numbers; presetRead builds the same keys.
        for (int p = 0; p < kPresets; ++p) {
            setValue(keyName("data", c, "_seq", p), int(e.seq[p]));
            setValue(keyName("data", c, "_on", p), int(e.preset[p].on));
            setText(keyName("data", c, "_name", p), e.preset[p].name);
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
        // The cut comes before the range test: with max 6, a stored 7 becomes 0, -1 becomes 255
        // and then 0, and 260 becomes 4 and is kept.
        const uint8_t v = uint8_t(getInt(key, 0));
        return v > max ? uint8_t(0) : v;
    };
    beginGroup(QStringLiteral("PRESET"));
    for (int c = 0; c < n; ++c) {
        PresetCameraEntry& e = pr.cam[c];
        e.dur = byteIn(keyName("dur", c), 4);
        e.speedpan = byteIn(keyName("speedpan", c), 6);
        e.speedtilt = byteIn(keyName("speedtilt", c), 6);
        e.tourOn = getBool(keyName("tourOn", c), false) ? 1 : 0;
        for (int p = 0; p < kPresets; ++p) {
            // Read as unsigned 16 bits, so a negative number turns large and fails the test below:
            // -1 becomes 65535 and then 0. The value kPresets itself is accepted.
            const uint16_t seq = uint16_t(getInt(keyName("data", c, "_seq", p), 0));
            e.seq[p] = seq > kPresets ? 0 : int16_t(seq);
            e.preset[p].on = getBool(keyName("data", c, "_on", p), false) ? 1 : 0;
            getText(keyName("data", c, "_name", p), e.preset[p].name, sizeof e.preset[p].name, "");
        }
    }
    endGroup();
}

void TProperty::ptzDefaults()
{
    // Covers the whole table, not just the cameras present, because ptzRead leaves entries at and
    // above the video count alone.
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
        setText(keyName("driver", c), pt.cam[c].driver);
        setValue(keyName("addr", c), pt.cam[c].addr);
        setValue(keyName("baud", c), pt.cam[c].baud);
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
        getText(keyName("driver", c), e.driver, sizeof e.driver, "");
        e.addr = getInt(keyName("addr", c), 0);
        // The unsigned compare rejects both ends at once: -1 becomes 4294967295, which is above
        // 255.
        if (uint32_t(e.addr) > 255) e.addr = 0;
        e.baud = getInt(keyName("baud", c), 1);
        // A missing key gives 1, as in ptzDefaults, but a stored number outside 0 to 5 gives 0.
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
    // Must come first: the reads below pass the current field as the fallback for a missing key.
    controlDefaults();
    beginGroup(QStringLiteral("CONTROL"));
    c.dvrid = getInt("dvrid", c.dvrid);
    if (uint32_t(c.dvrid) > 100) c.dvrid = 0;
    c.keybuzzer = getInt("keybuzzer", c.keybuzzer, 0, 1);
    endGroup();
}
