/*
 * Moves five tables of recording settings between m_data and text rows in the settings store:
 * camera entries, the same entries per group, schedule cells, holidays and the event matrix. A
 * read falls back on the table's defaults where a row is missing, and the entry, schedule and
 * event reads replace numbers that are out of range instead of rejecting the row. Camera counts
 * and several defaults come from m_data.devices, so that record must be filled first. The two
 * check methods work on tables already in m_data and reset those that exceed the frame budget.
 */
#include "app/tproperty.h"

#include "app/caps.h"
#include "app/tconfig.h"

#include <algorithm>
#include <cstring>

namespace
{

// The record type of each group's defaults: A and D continuously, B event, C both.
const uint8_t kGroupTypes[kRecordGroups] = {1, 2, 3, 1};

int cameraCount(const DeviceRecord& d)
{
    return TProperty::bounded(d.videos, kRecordCameras);
}

// File order, which differs from the field order.
QString entryText(const RecordEntry& e)
{
    // These positions are the stored format, and parseEntry unpacks by the same ones. Changing the
    // order in one place only would shift fields, for instance loading the audio flag as a
    // resolution.
    const int v[10] = {e.recType, e.audioOn,    e.contRes, e.contQuality, e.contFps,
                       e.evtRes,  e.evtQuality, e.evtFps,  e.preAlarm,    e.evtDuration};
    return TProperty::numbersText(v, 10);
}

// Numbers the text does not reach keep the fields of def; each field is then mended to its range.
RecordEntry parseEntry(const QString& text, const RecordEntry& def, const EncoderCaps& enc)
{
    // The array starts as the defaults and is overwritten from the front, so a text with three
    // numbers changes recType, audioOn and contRes and leaves the other seven at def.
    int v[10] = {def.recType, def.audioOn,    def.contRes, def.contQuality, def.contFps,
                 def.evtRes,  def.evtQuality, def.evtFps,  def.preAlarm,    def.evtDuration};
    const QByteArray bytes = text.toLatin1();
    TProperty::scanNumbers(bytes.constData(), v, 10, 2);
    RecordEntry e;
    e.recType = uint8_t(v[0]);
    e.audioOn = uint8_t(v[1]);
    e.contRes = uint8_t(v[2]);
    e.contQuality = uint8_t(v[3]);
    e.contFps = uint8_t(v[4]);
    e.evtRes = uint8_t(v[5]);
    e.evtQuality = uint8_t(v[6]);
    e.evtFps = uint8_t(v[7]);
    e.preAlarm = uint16_t(v[8]);
    e.evtDuration = uint16_t(v[9]);

    // The highest valid index is the count less one: with 3 resolutions, 2 is kept and 3 becomes
    // 0.
    const unsigned resCount = unsigned(enc.num_rridx), fpsCount = unsigned(enc.num_fidx);
    // A bad field falls to 0, not to def: a stored duration of 75 becomes 0 although the default
    // is 10. The unsigned casts above turn -1 into 255 or 65535, so the upper limit catches it
    // too.
    if (e.recType > 3) e.recType = 0;
    if (e.contQuality > 3) e.contQuality = 0;
    if (e.evtQuality > 3) e.evtQuality = 0;
    if (e.contRes >= resCount) e.contRes = 0;
    if (e.evtRes >= resCount) e.evtRes = 0;
    if (e.contFps >= fpsCount) e.contFps = 0;
    if (e.evtFps >= fpsCount) e.evtFps = 0;
    if (e.preAlarm > 4) e.preAlarm = 0;
    if (e.evtDuration > 59) e.evtDuration = 0;
    return e;
}

// Cell value of a digit character; anything else gives 0.
int digitAt(const QString& s, int i)
{
    // A row shorter than its table gives 0 for the cells past its end, so callers can loop over
    // the full width without testing the length.
    if (i >= s.size()) return 0;
    const int c = s.at(i).unicode();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

} // namespace

RecordEntry recordEntryDefault(int cam, int audios)
{
    RecordEntry e{};
    e.recType = 1;
    // With 4 audio inputs, cameras 0 to 3 record sound by default and camera 4 does not.
    e.audioOn = cam < audios ? 1 : 0;
    e.evtDuration = 10;
    return e;
}

RecordEntry groupEntryDefault(int group, int cam, int audios)
{
    RecordEntry e = recordEntryDefault(cam, audios);
    // A group number outside the table keeps type 1 from recordEntryDefault, so kGroupTypes is not
    // read out of bounds.
    if (group >= 0 && group < kRecordGroups) e.recType = kGroupTypes[group];
    return e;
}

void eventDefaultMatrix(EventProp* out, int videos, int sensors)
{
    std::memset(out, 0, sizeof *out);
    const int n = TProperty::bounded(videos, kEventCameras);
    // Only the diagonal is set, which pairs an input with the camera of the same number. With 4
    // videos and 2 sensors it reads 3, 3, 2, 2, and the other cells stay 0.
    for (int i = 0; i < n; ++i) out->cell[i][i] = i < sensors ? 3 : 2;
}

void TProperty::recordDefaults()
{
    // Covers the whole table, not just the cameras present, so entries past the camera count hold
    // defined values too.
    for (int i = 0; i < kRecordCameras; ++i) m_data.record.entry[i] = recordEntryDefault(i, m_data.devices.audios);
}

void TProperty::recordWrite()
{
    const int n = cameraCount(m_data.devices);
    beginSection("RECORD");
    for (int i = 0; i < n; ++i) setValue(keyName("data", i), entryText(m_data.record.entry[i]));
    endGroup();
}

void TProperty::recordRead()
{
    const DeviceRecord& d = m_data.devices;
    const EncoderCaps enc = encoderCaps();
    const int n = cameraCount(d);
    RecordEntry* entry = m_data.record.entry;
    beginGroup(QStringLiteral("RECORD"));
    for (int i = 0; i < kRecordCameras; ++i) {
        const RecordEntry def = recordEntryDefault(i, d.audios);
        // A missing key gives an empty text, which leaves def in place inside parseEntry. Cameras
        // from n upwards take def without a lookup, even if the store still has a row for them.
        entry[i] = i < n ? parseEntry(value(keyName("data", i), QString()).toString(), def, enc) : def;
    }
    endGroup();
}

void TProperty::recordCheck()
{
    const DeviceRecord& d = m_data.devices;
    // The load belongs to the table as a whole, so a refusal resets the entries of every camera,
    // not one culprit. It is also worked out from m_data.camera, which must be loaded by then.
    if (!TConfig::withinBudget(TConfig::tableload(m_data.record.entry, cameraCount(d), &m_data.camera), d.frames))
        recordDefaults();
}

void TProperty::groupDefaults()
{
    for (int g = 0; g < kRecordGroups; ++g) groupTableDefaults(g);
}

void TProperty::groupTableDefaults(int g)
{
    for (int i = 0; i < kRecordCameras; ++i) m_data.group.group[g][i] = groupEntryDefault(g, i, m_data.devices.audios);
}

void TProperty::groupCheck()
{
    const DeviceRecord& d = m_data.devices;
    // Each group is weighed alone, so resetting one leaves the others as they were.
    for (int g = 0; g < kRecordGroups; ++g)
        if (!TConfig::withinBudget(TConfig::tableload(m_data.group.group[g], cameraCount(d), &m_data.camera), d.frames))
            groupTableDefaults(g);
}

void TProperty::groupWrite()
{
    const int n = cameraCount(m_data.devices);
    beginSection("GROUP");
    for (int g = 0; g < kRecordGroups; ++g)
        for (int i = 0; i < n; ++i) setValue(keyName("g", g, "data", i), entryText(m_data.group.group[g][i]));
    endGroup();
}

void TProperty::groupRead()
{
    const DeviceRecord& d = m_data.devices;
    const EncoderCaps enc = encoderCaps();
    const int n = cameraCount(d);
    beginGroup(QStringLiteral("GROUP"));
    for (int g = 0; g < kRecordGroups; ++g) {
        RecordEntry* entry = m_data.group.group[g];
        for (int i = 0; i < kRecordCameras; ++i) {
            // a missing key or number takes the group's own default, as Default gives it
            const RecordEntry def = groupEntryDefault(g, i, d.audios);
            entry[i] = i < n ? parseEntry(value(keyName("g", g, "data", i), QString()).toString(), def, enc) : def;
        }
    }
    endGroup();
}

void TProperty::scheduleDefaults()
{
    ScheduleProp& s = m_data.schedule;
    s.on = 0;
    s.holiydayOn = 1;
    // memset fills bytes, which works here because a cell is one byte wide.
    std::memset(s.cells, 4, sizeof s.cells);
}

void TProperty::scheduleWrite()
{
    const ScheduleProp& s = m_data.schedule;
    beginSection("SCHEDULE");
    setValue(QStringLiteral("on"), s.on);
    setValue(QStringLiteral("holiydayOn"), s.holiydayOn);
    for (int d = 0; d < kScheduleRows; ++d) {
        setValue(indexedKey("data", d), digitsText(s.cells[d], kScheduleCells));
    }
    endGroup();
}

void TProperty::scheduleRead()
{
    scheduleDefaults();
    ScheduleProp& s = m_data.schedule;
    beginGroup(QStringLiteral("SCHEDULE"));
    s.on = getBool("on", s.on);
    s.holiydayOn = getBool("holiydayOn", s.holiydayOn);
    // A missing row reads as 4 throughout, the same as scheduleDefaults. A row that is present but
    // short is different: its missing cells become 0 through digitAt.
    const QString allOff(kScheduleCells, QLatin1Char('4'));
    for (int d = 0; d < kScheduleRows; ++d) {
        const QString row = value(indexedKey("data", d), allOff).toString();
        for (int c = 0; c < kScheduleCells; ++c) {
            const uint8_t v = uint8_t(digitAt(row, c));
            // Digits 5 to 9 also end as 0, so a row starting "0149" gives 0, 1, 4, 0.
            s.cells[d][c] = v > 4 ? 0 : v;
        }
    }
    endGroup();
}

void TProperty::holidayDefaults()
{
    std::memset(&m_data.holiday, 0, sizeof m_data.holiday);
}

void TProperty::holidayWrite()
{
    beginSection("HOLIDAY");
    for (int m = 0; m < kHolidayMonths; ++m) {
        setValue(keyName("data", m), digitsText(m_data.holiday.day[m], kHolidayDays));
    }
    endGroup();
}

void TProperty::holidayRead()
{
    holidayDefaults();
    beginGroup(QStringLiteral("HOLIDAY"));
    for (int m = 0; m < kHolidayMonths; ++m) {
        // The fallback 0 turns into the one-character text "0"; digitAt then supplies 0 for the
        // remaining days.
        const QString row = value(keyName("data", m), 0).toString();
        for (int d = 0; d < kHolidayDays; ++d) m_data.holiday.day[m][d] = uint8_t(digitAt(row, d));
    }
    endGroup();
}

void TProperty::eventDefaults()
{
    eventDefaultMatrix(&m_data.event, m_data.devices.videos, m_data.devices.sensors);
}

void TProperty::eventWrite()
{
    const int n = cameraCount(m_data.devices);
    beginSection("EVENT");
    for (int r = 0; r < n; ++r) {
        QString row;
        // One character per cell, so the format holds only values 0 to 9; eventRead lets nothing
        // above 4 into the table.
        for (int i = 0; i < n; ++i) row += QChar(ushort('0' + m_data.event.cell[r][i]));
        setValue(keyName("evts", r), row);
    }
    endGroup();
}

void TProperty::eventRead()
{
    const DeviceRecord& d = m_data.devices;
    const int n = cameraCount(d);
    EventProp def;
    eventDefaultMatrix(&def, d.videos, d.sensors);
    m_data.event = def;
    beginGroup(QStringLiteral("EVENT"));
    for (int r = 0; r < n; ++r) {
        const QString row = value(keyName("evts", r), QString()).toString().left(kEventCameras);
        for (int i = 0; i < n; ++i) {
            uint8_t v = i < row.size() ? uint8_t(row.at(i).unicode() - '0') : 0xFF;
            // The order of these tests matters. With 2 sensors, the text "35x1" for row 1 gives 3,
            // then 0 since 5 is above 4, then the default 0 for the non-digit, then 2, because
            // columns without a sensor allow only 0 or 2.
            if (v > 8) v = def.cell[r][i];
            if (v > 4) v = 0;
            if (i >= d.sensors && v != 0) v = 2;
            m_data.event.cell[r][i] = v;
        }
    }
    endGroup();
}
