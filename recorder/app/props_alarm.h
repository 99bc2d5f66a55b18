#pragma once

#include <cstdint>

// Alarm, pan-tilt-zoom and control sections.

struct AlarmProp {
    uint8_t raw[1952];
};
static_assert(sizeof(AlarmProp) == 1952);

struct PresetProp {
    uint8_t raw[23120];
};
static_assert(sizeof(PresetProp) == 23120);

struct PtzProp {
    uint8_t raw[800];
};
static_assert(sizeof(PtzProp) == 800);

struct ControlProp {
    uint8_t raw[24];
};
static_assert(sizeof(ControlProp) == 24);

