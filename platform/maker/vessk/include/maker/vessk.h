#pragma once

// Vessk.so, the maker's remote access library: a backup handle copies a range of the recorder's recordings into a
// file over the wire's backup service; a setup handle draws the recorder's remote setup into a window of its
// caller. Callers bind the entry points by name ("vessk_backup_new", ...) into the table of function types below.
//
// Threads and ownership: every entry may be called from any thread. A handle's notifications come on the handle's
// own thread (never from inside an entry point); the callback must not call vessk_*_delete. Texts are UTF-8 and
// are copied before the call returns. Results: 0 for success, otherwise one of the negative VESSK_E_* codes, whose
// text vessk_get_reason gives.
//
// The backup file ("YYYYMMDDhhmmss.exe"): little-endian throughout.
//   header, 40 bytes:  "VSKBKUP1" (8 bytes), u32 version (1), u32 camera mask (bit n = camera n + 1),
//                      u64 start and u64 end of the range (FILETIME of the recorder's wall clock),
//                      u32 frame count (0xFFFFFFFF until the file is complete), u32 reserved (0)
//   frames, in the order the recorder sent them, each: u32 "VFRM" (0x4D524656), i32 camera (0-based),
//                      u64 time (FILETIME), u32 size, then size bytes of JPEG picture
// The file is written as "<name>.part" and takes its name only when it is whole: its count written and the file on
// the disk, never over another file. A part file (count still 0xFFFFFFFF) was cut short.

#include <cstddef>
#include <cstdint>

extern "C" {

// Notification types (callback: context, type, value; the result is ignored).
enum : int {
    VESSK_NOTIFY_CONNECTED = 0x10001,     // 0, or an error code: the connection could not be made
    VESSK_NOTIFY_DISCONNECTED = 0x10002,  // 0 when asked for, or the error that ended the session
    VESSK_NOTIFY_SETUP_LOAD = 0x40001,    // setup pages loaded (value: their count)
    VESSK_NOTIFY_JOB_STARTED = 0x50001,   // backup steps of the job (one per picture), or an error code
    VESSK_NOTIFY_JOB_FINISHED = 0x50002,  // frames written (also after a stop), or an error code
    VESSK_NOTIFY_DAY_LIST = 0x50003,      // recorded days now readable with vessk_backup_get_time
    VESSK_NOTIFY_PROGRESS = 0x50004,      // steps done + 1, or an error code
    VESSK_NOTIFY_ESTI_STARTED = 0x50005,  // steps of the estimation (1), or an error code
    VESSK_NOTIFY_ESTI_FINISHED = 0x50006, // 0, or an error code; vessk_backup_get_range then gives the size
    VESSK_NOTIFY_SIZE = 0x50007,          // the estimated size in MB
};

// Error codes.
enum : int {
    VESSK_E_ARGUMENT = -1, // a null or invalid argument, or a handle of the other kind
    VESSK_E_STATE = -2,    // not logged in, not connected, or busy with another job
    VESSK_E_CONNECT = -3,  // the recorder could not be reached, or the connection broke
    VESSK_E_LOGIN = -4,    // user or password refused
    VESSK_E_REFUSED = -5,  // the recorder refused a request
    VESSK_E_FILE = -6,     // the backup file could not be created or written
    VESSK_E_PROTOCOL = -7, // the recorder sent something unreadable
    VESSK_E_EMPTY = -8,    // nothing recorded in the range
    VESSK_E_SETUP = -9,    // the setup pages refused (their reason says why)
};

// One recorded day of the day list: 28 bytes.
struct VesskDay {
    int32_t year, month, day;
    int32_t reserved[4];
};
static_assert(sizeof(VesskDay) == 28, "the day record is 28 bytes");

typedef struct VesskHandle* VESSK_HANDLE;
typedef int (*VesskCallback)(void* context, int type, int value);

typedef int (*VesskSetLoginFn)(VESSK_HANDLE, const char* address, int port, const char* user, const char* password);
typedef int (*VesskSetCbFn)(VESSK_HANDLE, VesskCallback callback, void* context);
typedef int (*VesskConnectedFn)(VESSK_HANDLE);
typedef int (*VesskGetReasonFn)(VESSK_HANDLE, char* buffer, int size);
typedef VESSK_HANDLE (*VesskBackupNewFn)(int reserved, int version);
typedef void (*VesskBackupDeleteFn)(VESSK_HANDLE);
typedef int (*VesskBackupConnectFn)(VESSK_HANDLE);
typedef void (*VesskBackupDisconnectFn)(VESSK_HANDLE);
typedef int (*VesskBackupEstiFn)(VESSK_HANDLE);
typedef int (*VesskBackupStartFn)(VESSK_HANDLE);
typedef int (*VesskBackupStopFn)(VESSK_HANDLE);
typedef int (*VesskBackupGetNameFn)(VESSK_HANDLE, char* buffer, int size);
typedef int (*VesskBackupGetTimeFn)(VESSK_HANDLE, int index, VesskDay* out);
typedef int (*VesskBackupGetRangeFn)(VESSK_HANDLE, int, int, int, int, double* bytes);
typedef int (*VesskBackupSetToFn)(VESSK_HANDLE, int dayIndex, int secondsOfDay);
typedef int (*VesskBackupSetFromFn)(VESSK_HANDLE, int dayIndex, int secondsOfDay);
typedef int (*VesskBackupSetCamFn)(VESSK_HANDLE, uint32_t cameraMask);
typedef int (*VesskBackupSetNameFn)(VESSK_HANDLE, const char* path);
typedef VESSK_HANDLE (*VesskSetupNewFn)(int reserved);
typedef void (*VesskSetupDeleteFn)(VESSK_HANDLE);
typedef int (*VesskSetupConnectFn)(VESSK_HANDLE);
typedef void (*VesskSetupDisconnectFn)(VESSK_HANDLE);
// window: a window handle of the message layer (win/messages.h) whose widget the pages are drawn into; the four
// values are the area within it, -1 for the whole
typedef int (*VesskSetupSetWndFn)(VESSK_HANDLE, void* window, int x, int y, int cx, int cy);
}

// The backup file's fixed values.
namespace vessk
{
constexpr char kFileMagic[9] = "VSKBKUP1";
constexpr uint32_t kFileVersion = 1;
constexpr size_t kFileHeadSize = 40;
constexpr uint32_t kFrameMagic = 0x4D524656; // "VFRM"
constexpr uint32_t kCountOpen = 0xFFFFFFFFu;
constexpr size_t kFrameHeadSize = 20;
// the size of a complete file of that many frames holding that many picture bytes
constexpr uint64_t fileSize(uint64_t frames, uint64_t pictureBytes)
{
    return kFileHeadSize + frames * kFrameHeadSize + pictureBytes;
}
} // namespace vessk
