#pragma once

#include <cstdint>

// Display settings sections.

enum { kSpotSlots = 20, kColorCameras = 20 };

struct OsdProp {
    char lang[32]; // interface language name
    int32_t alpha; // blending level 1..7
    int32_t osdOn;
    int32_t deintOn;
    int32_t hdddisp; // disk usage on the information bar: 0 percent, 1 oldest date
};
static_assert(sizeof(OsdProp) == 48);

struct DisplayProp {
    int32_t device; // 0 composite, 1 VGA
    int32_t res;    // output resolution index, 0..2
    int32_t seqdur; // live sequence dwell, seconds = index + 1
    int32_t ratio;  // full screen 4:3
};
static_assert(sizeof(DisplayProp) == 16);

struct DtformProp {
    int32_t date; // 0 YYYY/MM/DD, 1 MM/DD/YYYY, 2 DD/MM/YYYY
    int32_t time; // 0 24 hours, 1 12 hours
};
static_assert(sizeof(DtformProp) == 8);

struct InfoProp {
    int32_t on;
    int32_t autoHide; // key "auto"
    int32_t reserved[2];
};
static_assert(sizeof(InfoProp) == 16);

struct SpotProp {
    int32_t mode;               // 0 full, 1 quad
    int32_t dwell;              // seconds = index + 1
    int32_t orders[kSpotSlots]; // camera of each sequence slot; negative ends the sequence
};
static_assert(sizeof(SpotProp) == 88);

// Picture adjustment of one camera, each 1..100.
struct ColorEntry {
    uint8_t brightness;
    uint8_t contrast;
    uint8_t saturation;
    uint8_t hue;
};
static_assert(sizeof(ColorEntry) == 4);

struct ColorProp {
    ColorEntry entry[kColorCameras];
};
static_assert(sizeof(ColorProp) == 80);

struct SearchOptProp {
    int32_t mode;     // time, event, text input, thumbnail, panorama
    int32_t type;     // event filter
    int32_t channel;  // camera, 0-based
    int32_t interval; // 10, 20, 30 minutes, 1, 2 hours
    int32_t deinterlace;
    int32_t pos; // text-input lines shown during playback
};
static_assert(sizeof(SearchOptProp) == 24);
