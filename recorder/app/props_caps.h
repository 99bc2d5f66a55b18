#pragma once

#include "libdal/dalrecords.h"

#include <cstdint>

// Device capability sections.

enum {
    kPtzDrivers = 20,
    kTimeZones = 65,
};

struct PtzDrvProp {
    int32_t cnt;
    char driver[kPtzDrivers][32];
};
static_assert(sizeof(PtzDrvProp) == 644);

struct TimeZoneEntry {
    int32_t dst; // 1 when the zone has daylight saving
    char local[44];
};
static_assert(sizeof(TimeZoneEntry) == 48);

struct TimeZoneProp {
    int32_t cnt;
    TimeZoneEntry zone[kTimeZones];
};
static_assert(sizeof(TimeZoneProp) == 3124);

// The encoder capability record, byte for byte as the device layer fills it.
using AvcCapsProp = EncoderCaps;
static_assert(sizeof(AvcCapsProp) == 992);

// Copies the device's encoder capability record into the section; true when any byte changed.
bool refreshAvcCaps(AvcCapsProp& caps);
