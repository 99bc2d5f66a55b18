#pragma once

#include <cstdint>

// System settings sections.

struct DateTimeProp {
    uint8_t raw[140];
};
static_assert(sizeof(DateTimeProp) == 140);

struct UserProp {
    uint8_t raw[644];
};
static_assert(sizeof(UserProp) == 644);

struct StorageProp {
    uint8_t raw[12];
};
static_assert(sizeof(StorageProp) == 12);

struct SmartProp {
    uint8_t raw[24];
};
static_assert(sizeof(SmartProp) == 24);

