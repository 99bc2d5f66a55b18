#pragma once

#include <cstdint>

// Recording settings sections.

struct RecordProp {
    uint8_t raw[240];
};
static_assert(sizeof(RecordProp) == 240);

struct GroupProp {
    uint8_t raw[960];
};
static_assert(sizeof(GroupProp) == 960);

struct ScheduleProp {
    uint8_t raw[1160];
};
static_assert(sizeof(ScheduleProp) == 1160);

struct HolidayProp {
    uint8_t raw[384];
};
static_assert(sizeof(HolidayProp) == 384);

struct EventProp {
    uint8_t raw[400];
};
static_assert(sizeof(EventProp) == 400);

