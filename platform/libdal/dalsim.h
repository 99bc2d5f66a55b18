// Control API of the simulated device layer, for tests and the desktop run only; the recorder never includes it.
// Every function may be called from any thread except where it says otherwise.
#pragma once

#include "libdal/dal.h"

#include <string>
#include <vector>

#define DALSIM_EXPORT __attribute__((visibility("default")))

namespace dalsim
{

// One call of a device-layer function: its name and its arguments as text ("0, 1, -1, -1"; texts in quotes,
// records as "{...}" or "null").
struct Call {
    std::string fn;
    std::string args;
    bool operator==(const Call& o) const { return fn == o.fn && args == o.args; }
};

// The calls recorded since the last clear, in the order they were made.
DALSIM_EXPORT std::vector<Call> journal();
// Returns the journal and empties it in one step.
DALSIM_EXPORT std::vector<Call> takeJournal();
DALSIM_EXPORT void clearJournal();
// Names of the calls in the journal, in order, optionally only those whose name starts with `prefix`.
DALSIM_EXPORT std::vector<std::string> journalNames(const std::string& prefix = std::string());

// Board size: 4, 8, 16 or 20 cameras; 0 goes back to the settings file ("/dvr/dalsim.ini", `cameras=N`, default 16),
// which is read once (again after reset() or under another root).
// Returns false for another count.
DALSIM_EXPORT bool setCameras(int cameras);
// The board size now in effect.
DALSIM_EXPORT int cameras();

struct Watchdog {
    bool on = false;
    int timeout = 0; // seconds
    int clears = 0;  // keep-alives since it was last armed
};
DALSIM_EXPORT Watchdog watchdog();

// Whether the layer is started (between DalStart and DalStop).
DALSIM_EXPORT bool running();
// Whether the encoder records (between DalEncrStart and DalEncrStop or DalStop).
DALSIM_EXPORT bool recording();
// Ticks delivered since DalStart.
DALSIM_EXPORT int ticks();
// Tick period in milliseconds (default 1000); takes effect from the next tick.
DALSIM_EXPORT void setTickInterval(int ms);

// Fire a callback with these arguments on the layer's thread and wait until it returned. False when the layer is
// not started or no such callback is registered; *result gets the callback's result. From inside a callback the
// call runs at once on that thread.
DALSIM_EXPORT bool fireIo(int type, int val1, int val2, int* result = nullptr);
DALSIM_EXPORT bool fireVin(int type, int val1, int val2, void* data, int* result = nullptr);
DALSIM_EXPORT bool firePos(int type, int val1, int val2, const char* text, int* result = nullptr);
DALSIM_EXPORT bool fireEncCfg(const struct tm* now, EncCamCfg* answer, int* result = nullptr);
DALSIM_EXPORT bool fireEncNotify(int type, int val1, int val2, const char* msg, int* result = nullptr);
DALSIM_EXPORT bool fireDecInfo(int type, const DecInfo* info, int* result = nullptr);
DALSIM_EXPORT bool fireNet(int type, const void* data, void* reply, int value, int* result = nullptr);
DALSIM_EXPORT bool fireNese(int type, const void* info, const char* state, int* result = nullptr);
DALSIM_EXPORT bool fireBackup(int type, intptr_t info, const char* status, int* result = nullptr);

// Answer of DalCmd("get-video-type"), e.g. "ntsc" (the default), "pal" or "none".
DALSIM_EXPORT void setVideoType(const std::string& answer);
// Input text of the last setting command of DalCmd ("video-type", "full-screen-4:3", ...).
DALSIM_EXPORT std::string lastCmdText();

// Puts the layer back to its state at load: stopped (as DalStop), callbacks, board choice and the settings file's
// board size forgotten, journal empty. Not from a callback.
DALSIM_EXPORT void reset();

} // namespace dalsim
