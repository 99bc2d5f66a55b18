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

// Board size: 4, 8, 16 or 20 cameras; 0 goes back to the settings file ("/dvr/dalsim.ini", `cameras=N`, default 16).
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

// ---- Front panel, remote control, sensors, video inputs, text input and encoder notices ----
// Each is delivered like the device delivers it and waited for: keys, jog, shuttle, sensors and the tick on the
// I/O thread (the one that ticks), video loss, motion and traces on the video-input thread, text lines on the
// text-input thread, encoder notices on the encoder thread. False when the layer is not started or the callback
// is not registered.
DALSIM_EXPORT bool pressKey(int state, uint32_t code); // front panel; state 1 press, 2 release
DALSIM_EXPORT bool pressRemoteKey(int state, uint32_t code);
DALSIM_EXPORT bool jog(int direction); // <= 0 left, > 0 right
DALSIM_EXPORT bool shuttle(int position);
DALSIM_EXPORT bool sensor(int sensor, int state);
DALSIM_EXPORT bool tick(); // one I/O tick now, numbered after the last one
DALSIM_EXPORT bool videoLoss(int camera, int state);
DALSIM_EXPORT bool motion(int camera, int state);
DALSIM_EXPORT bool motionTrace(int camera, const MotionTrace& trace);
// kind CBT_POS_TEXTIN or CBT_POS_TEXTIN2; the text lives in a buffer that the layer reuses after the call.
DALSIM_EXPORT bool textLine(int kind, int channel, int value, const std::string& text);
DALSIM_EXPORT bool textUsb();
DALSIM_EXPORT bool encoderNotice(int type, int val1, int val2, const char* msg = nullptr);

// What the recorder set on the outputs: alarm outputs (bit i = output i on), the buzzer, the key buzzer, the
// remote-controller id, and how often each was switched.
struct IoOutputs {
    uint32_t alarms = 0;
    bool buzzer = false;
    int alarmCalls = 0;  // DalIoRunAlarm calls that switched an output on
    int buzzerCalls = 0; // DalIoRunBuzzer calls that switched the buzzer on
    int keyBuzzer = -1;  // -1 never set
    int rmcId = -2;      // -2 never set
};
DALSIM_EXPORT IoOutputs ioOutputs();
// Sensor s as set by DalIoSetSensor: on, and normally open (1) or closed (0); -1 never set.
DALSIM_EXPORT int sensorOn(int s);
DALSIM_EXPORT int sensorNormallyOpen(int s);
// Audio output channel (-1 off, -2 never set) and the 32 audio-input links of the last DalAinLink (empty before).
DALSIM_EXPORT int audioOut();
DALSIM_EXPORT std::vector<int32_t> audioLinks();
// The last text-input set-up (all zero before), and the port states that DalPosScan answers.
DALSIM_EXPORT PosCfg posSetup();
DALSIM_EXPORT void setPosPorts(const PosInfo& ports);

// Answer of DalCmd("get-video-type"), e.g. "ntsc" (the default), "pal" or "none".
DALSIM_EXPORT void setVideoType(const std::string& answer);
// Input text of the last setting command of DalCmd ("video-type", "full-screen-4:3", ...).
DALSIM_EXPORT std::string lastCmdText();

// Puts the layer back to its state at load: stopped (as DalStop), callbacks and board choice forgotten, journal
// empty. Not from a callback.
DALSIM_EXPORT void reset();

} // namespace dalsim
