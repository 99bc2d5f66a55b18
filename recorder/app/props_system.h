#pragma once

#include <cstdint>

// System settings sections.

struct DateTimeProp {
    char tz[64]; // a zone name of the TIMEZONE section
    char server[64];
    int32_t dst;
    int32_t check; // list 18
    int32_t diff;  // pending clock change in seconds
};
static_assert(sizeof(DateTimeProp) == 140);

// One user slot; an empty name marks an empty slot.
struct UserEntry {
    char name[16];
    char password[16];
    uint8_t setup;
    uint8_t search;
    uint8_t backup;
    uint8_t ptz;
    uint8_t network;
    uint8_t reserved[3];
    uint8_t camlocal[20];
    uint8_t camnet[20];
};
static_assert(sizeof(UserEntry) == 80);

// A named slot with neither a password nor any right or camera: no password was set for it (an imported slot of a
// new ID), and it cannot log in until the administrator sets one.
inline bool passwordUnset(const UserEntry& e)
{
    if (e.name[0] == '\0' || e.password[0] != '\0') return false;
    uint8_t any = e.setup | e.search | e.backup | e.ptz | e.network;
    for (int c = 0; c < 20; ++c) any |= e.camlocal[c] | e.camnet[c];
    return any == 0;
}

struct UserProp {
    int32_t autolock;   // list 19
    UserEntry users[8]; // slot 0 is the administrator
};
static_assert(sizeof(UserProp) == 644);

struct StorageProp {
    int32_t mirror;
    int32_t overwrite;
    int32_t autodelete; // list 31
};
static_assert(sizeof(StorageProp) == 12);

struct SmartProp {
    int32_t on;
    int32_t day;      // list 32
    int32_t errorcnt; // list 33
    int32_t time;     // list 34
    int32_t heat;     // list 35
    int32_t alarm;    // row of the ALARM section
};
static_assert(sizeof(SmartProp) == 24);
