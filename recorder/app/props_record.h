#pragma once

#include <algorithm>
#include <cstdint>

// Recording settings sections.

enum {
    kRecordCameras = 20,
    kRecordGroups = 4,
    kScheduleRows = 8,
    kScheduleCells = 144,
    kHolidayMonths = 12,
    kHolidayDays = 32,
    kEventCameras = 20
};

// Recording settings of one camera. Every field is an option-list index.
struct RecordEntry {
    uint8_t recType;      // 0 none, 1 continuously, 2 event, 3 continuous and event
    uint8_t audioOn;      // record the camera's audio
    uint8_t contRes;      // below num_rridx
    uint8_t contFps;      // below num_fidx
    uint8_t contQuality;  // 0..3
    uint8_t evtRes;       // below num_rridx
    uint8_t evtFps;       // below num_fidx
    uint8_t evtQuality;   // 0..3
    uint16_t evtDuration; // seconds after an event, 0..59
    uint16_t preAlarm;    // seconds before an event, 0..4
};
static_assert(sizeof(RecordEntry) == 12);

struct RecordProp {
    RecordEntry entry[kRecordCameras];
};
static_assert(sizeof(RecordProp) == 240);

// Record groups A to D.
struct GroupProp {
    RecordEntry group[kRecordGroups][kRecordCameras];
};
static_assert(sizeof(GroupProp) == 960);

struct ScheduleProp {
    int32_t on;         // schedule in force; else RECORD applies
    int32_t holiydayOn; // holidays use row 7 (the key is spelt so)
    // rows Sunday..Saturday and holiday; a cell is ten minutes: 0..3 record group, 4 no recording
    uint8_t cells[kScheduleRows][kScheduleCells];
};
static_assert(sizeof(ScheduleProp) == 1160);

// Row m is month m + 1, byte d day d (byte 0 unused); 1 marks a holiday.
struct HolidayProp {
    uint8_t day[kHolidayMonths][kHolidayDays];
};
static_assert(sizeof(HolidayProp) == 384);

// Row r is the recording camera, byte i input i: 0 none, 1 sensor, 2 motion, 3 all three, 4 text input.
struct EventProp {
    uint8_t cell[kEventCameras][kEventCameras];
};
static_assert(sizeof(EventProp) == 400);

// Sum over the cameras 0 .. count-1 that take(i) accepts of what each entry records, where stream(res, fidx, quality)
// values one stream: its continuous stream, its event stream, or the larger of the two when it records both;
// nothing for no recording. The recording load and the recording-rate estimate both add up a table so.
template <typename Take, typename Stream>
double sumRecorded(const RecordEntry* entries, int count, Take&& take, Stream&& stream)
{
    double total = 0;
    for (int i = 0; i < count; ++i) {
        if (!take(i)) continue;
        const RecordEntry& e = entries[i];
        const double cont = e.recType == 1 || e.recType == 3 ? stream(e.contRes, e.contFps, e.contQuality) : 0.0;
        const double evt = e.recType == 2 || e.recType == 3 ? stream(e.evtRes, e.evtFps, e.evtQuality) : 0.0;
        total += std::max(cont, evt);
    }
    return total;
}

// Default settings of camera cam on a device with the given number of audio inputs.
RecordEntry recordEntryDefault(int cam, int audios);
// The same in record group 0..3 (A..D), with the group's own record type.
RecordEntry groupEntryDefault(int group, int cam, int audios);
// The EVENT defaults: each camera below videos starts on its own input, 3 below sensors, else 2.
void eventDefaultMatrix(EventProp* out, int videos, int sensors);
