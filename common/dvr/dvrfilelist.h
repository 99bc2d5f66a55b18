#pragma once

#include <cstddef>
#include <cstdint>

// A folder listing for the file chooser, filled by the device bridge and read by the chooser during the call.

enum { kFileListSlots = 200, kFileNameSize = 64 };

// The totals of a listing.
struct FileListInfo {
    int32_t count; // names that matched
    int32_t pages; // ceiling of count / lines; 0 when nothing matched
    int32_t lines; // names per page, as asked for
};
static_assert(sizeof(FileListInfo) == 12);

// One page of a listing.
struct FileListPage {
    int32_t num;                               // names on this page, at most lines
    char names[kFileListSlots][kFileNameSize]; // UTF-8, NUL-terminated, at most 63 bytes
    int32_t page;                              // index of this page; -1 when it does not exist (num 0)
};
static_assert(sizeof(FileListPage) == 4 + 200 * 64 + 4);
static_assert(offsetof(FileListPage, page) == 12804);
