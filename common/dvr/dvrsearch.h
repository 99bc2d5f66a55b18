#pragma once

#include "libdal/dalrecords.h"

#include <cstddef>
#include <cstdint>

// Records of the search database reader, handed to the search window by pointer (MonthIndex, SearchDate,
// SearchItem and EventFilter are the device layer's, in libdal/dal.h).

enum { kSearchChannels = 20, kItemsPerPageMax = 40, kItemTextSize = 2000 };

// Recorded minutes of one day: bit h of an hour mask, bit m of the minute mask of hour h; entries per channel.
struct DayIndex {
    uint64_t normalHour[kSearchChannels];
    uint64_t eventHour[kSearchChannels];
    uint64_t normalMin[24][kSearchChannels];
    uint64_t eventMin[24][kSearchChannels];
};
static_assert(sizeof(DayIndex) == 8000);

// One page of list items and, in the text mode, their texts.
struct SearchItemPage {
    int32_t page;
    int32_t pages;
    int32_t count; // items on this page; 0 or less = none
    uint8_t work[DB6_WORK_SIZE];
    SearchItem items[kItemsPerPageMax];
    char texts[kItemsPerPageMax][kItemTextSize];
};
static_assert(sizeof(SearchItemPage) == 12 + 164 + 40 * 16 + 40 * 2000);
static_assert(offsetof(SearchItemPage, items) == 176);

// The search window's request.
struct SearchReq {
    int32_t mode;    // 0 time, 1 event, 2 text, 3 thumbnail, 4 panorama
    char dbPath[64]; // "" = the recording disk's database
    int32_t evtType; // 0 All, 1 Record, 2 Sensor, 3 Motion, 4 POS, 5 VideoLoss
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t dayIdx; // which date record of the day, from 1; 0 the first, negative the last
    int32_t page;
    int32_t unused1[3];
    int32_t chkday; // load the day, not only a page of it
    int32_t itemsPerPage;
    int32_t unused2;
    union {
        uint8_t channels[kSearchChannels]; // event mode
        char text[64];                     // text mode
    };
};
static_assert(sizeof(SearchReq) == 180);
static_assert(offsetof(SearchReq, chkday) == 104 && offsetof(SearchReq, channels) == 116);
