#pragma once

#include <cstddef>
#include <cstdint>

// Alarm, pan-tilt-zoom and control sections.

enum {
    kSensorEntries = 20,
    kAlarmRows = 23,
    kPresetCameraEntries = 20,
    kPresets = 32,
};

// One alarm output: the events that switch it on, and for how long.
struct AlarmOutputEntry {
    uint8_t sensorOn[20];
    uint8_t motionOn[20];
    uint8_t vlossOn[20];
    uint8_t txtinOn[20];
    int32_t dur; // duration list index, 0..10
};
static_assert(sizeof(AlarmOutputEntry) == 84);
static_assert(offsetof(AlarmOutputEntry, dur) == 80);

// Rows 0..R-1 are the relay outputs (R = alarmouts - 3), then the buzzer, the pop-up and the spot pop-up.
struct AlarmProp {
    uint8_t sensortype[kSensorEntries]; // 0 N.O, 1 N.C
    AlarmOutputEntry out[kAlarmRows];
};
static_assert(sizeof(AlarmProp) == 1952);
static_assert(offsetof(AlarmProp, out) == 20);

struct PresetEntry {
    int16_t on;
    char name[32]; // UTF-8
};
static_assert(sizeof(PresetEntry) == 34);

struct PresetCameraEntry {
    uint8_t speedpan;  // 0..6
    uint8_t speedtilt; // 0..6
    uint8_t tourOn;
    uint8_t dur;                  // dwell list index, 0..4
    int16_t seq[kPresets];        // tour steps: preset number 1..32, 0 empty
    PresetEntry preset[kPresets]; // entry p is preset number p + 1
};
static_assert(sizeof(PresetCameraEntry) == 1156);
static_assert(offsetof(PresetCameraEntry, seq) == 4 && offsetof(PresetCameraEntry, preset) == 68);

struct PresetProp {
    PresetCameraEntry cam[kPresetCameraEntries];
};
static_assert(sizeof(PresetProp) == 23120);

struct PtzCameraEntry {
    char driver[32]; // empty for none
    int32_t addr;    // 0..255
    int32_t baud;    // baud list index, 0..5
};
static_assert(sizeof(PtzCameraEntry) == 40);

struct PtzProp {
    PtzCameraEntry cam[kPresetCameraEntries];
};
static_assert(sizeof(PtzProp) == 800);

struct ControlProp {
    int32_t reserved[4];
    int32_t dvrid; // 0 any id, n the id n - 1
    int32_t keybuzzer;
};
static_assert(sizeof(ControlProp) == 24);
static_assert(offsetof(ControlProp, dvrid) == 16);
