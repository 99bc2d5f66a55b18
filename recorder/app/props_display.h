#pragma once

#include <cstdint>

// Display settings sections.

struct OsdProp {
    uint8_t raw[48];
};
static_assert(sizeof(OsdProp) == 48);

struct DisplayProp {
    uint8_t raw[16];
};
static_assert(sizeof(DisplayProp) == 16);

struct DtformProp {
    uint8_t raw[8];
};
static_assert(sizeof(DtformProp) == 8);

struct InfoProp {
    uint8_t raw[16];
};
static_assert(sizeof(InfoProp) == 16);

struct SpotProp {
    uint8_t raw[88];
};
static_assert(sizeof(SpotProp) == 88);

struct ColorProp {
    uint8_t raw[80];
};
static_assert(sizeof(ColorProp) == 80);

struct SearchOptProp {
    uint8_t raw[24];
};
static_assert(sizeof(SearchOptProp) == 24);

