#pragma once

#include <cstddef>
#include <cstdint>

// Paging records of the folder listing and the event-log pages, handed by the main window to the system-log page
// and the file chooser byte for byte.

// Totals of the last listing or log paging.
struct PageCounts {
    int32_t total; // names or log records
    int32_t pages;
    int32_t lines; // per page
};
static_assert(sizeof(PageCounts) == 12, "PageCounts");

// One page: file names, or the event texts and the date-time texts of log records; NUL-terminated UTF-8.
struct LogPageInfo {
    int32_t count;
    char text[100][64];
    char time[100][64];
    int32_t page; // -1 none
};
static_assert(sizeof(LogPageInfo) == 4 + 2 * 6400 + 4 && offsetof(LogPageInfo, page) == 12804, "LogPageInfo");
