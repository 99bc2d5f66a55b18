#pragma once

#include <cstdint>

// Camera, audio, motion and text-input sections.

struct CameraProp {
    uint8_t raw[1440];
};
static_assert(sizeof(CameraProp) == 1440);

struct PrivacyProp {
    uint8_t raw[1440];
};
static_assert(sizeof(PrivacyProp) == 1440);

struct AudioProp {
    uint8_t raw[84];
};
static_assert(sizeof(AudioProp) == 84);

struct MotionProp {
    uint8_t raw[1528];
};
static_assert(sizeof(MotionProp) == 1528);

struct PosProp {
    uint8_t raw[1028];
};
static_assert(sizeof(PosProp) == 1028);

