#pragma once

#include <cstdint>

// Device capability sections.

struct PtzDrvProp {
    uint8_t raw[644];
};
static_assert(sizeof(PtzDrvProp) == 644);

struct TimeZoneProp {
    uint8_t raw[3124];
};
static_assert(sizeof(TimeZoneProp) == 3124);

struct AvcCapsProp {
    uint8_t raw[992];
};
static_assert(sizeof(AvcCapsProp) == 992);

