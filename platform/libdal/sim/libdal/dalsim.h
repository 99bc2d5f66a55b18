// Control API of the simulated device layer, for tests and the desktop run only; the recorder never includes it.
// Every function may be called from any thread except where it says otherwise.
#pragma once

#include "libdal/dal.h"

#include <ctime>
#include <functional>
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

// The journal keeps the newest calls, at most this many; older ones are dropped as new ones come.
constexpr size_t kJournalLimit = 20000;
// The calls recorded since the last clear, in the order they were made.
DALSIM_EXPORT std::vector<Call> journal();
// Returns the journal and empties it in one step.
DALSIM_EXPORT std::vector<Call> takeJournal();
DALSIM_EXPORT void clearJournal();
// Runs `hook` with the name of every device-layer call as it is recorded, on the caller's thread, after the call is
// in the journal and before it does anything; a test cuts or holds a run at a chosen step with it. Empty: none.
// reset() removes it.
DALSIM_EXPORT void setCallHook(std::function<void(const std::string& fn)> hook);
// Names of the calls in the journal, in order, optionally only those whose name starts with `prefix`.
DALSIM_EXPORT std::vector<std::string> journalNames(const std::string& prefix = std::string());

// Name of the board in its capability record (default "Zorb-sim"), read when the recorder asks for it.
DALSIM_EXPORT void setBoardName(const std::string& name);
// Board size: 4, 8, 16 or 20 cameras; 0 goes back to the settings file ("/dvr/dalsim.ini", `cameras=N`, default 16),
// which is read once (again after reset() or under another root).
// Returns false for another count.
DALSIM_EXPORT bool setCameras(int cameras);
// The board size now in effect. Its audio inputs are min(cameras, 4), or `audios=N` of the settings file (0 up to
// the cameras), read at each capability query.
DALSIM_EXPORT int cameras();

// The capability records a test chooses: the encoder record (camera groups, recording and network resolutions with
// their weights and frame budgets, frame rates, motion grid, privacy zones, input size) and the output resolutions
// (width, height) that the DISPLAY section's res indexes, the last being the screen at start-up.
struct OutputRes {
    int w = 0, h = 0;
};
struct Caps {
    EncoderCaps encoder{};
    std::vector<OutputRes> outputs;
};
// The records DalGetCaps and DalVoutGetCaps answer now: those set by setCaps, else the ones that follow the board
// size. A test starts from these and changes what it needs.
DALSIM_EXPORT Caps caps();
// From now on DalGetCaps and DalVoutGetCaps answer these records (the board record and the layouts still follow the
// board size), and the outputs take their sizes from the list. Set them before the recorder starts: it reads them
// once at its start. False, nothing changed, for 0 or more than 10 outputs, a size not above 0, or counts beyond
// the record's lists (resolutions 1..8, frame rates 1..60, input sizes 1..4). clearCaps() and reset() go back to
// the board's records.
DALSIM_EXPORT bool setCaps(const Caps& caps);
DALSIM_EXPORT void clearCaps();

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
// What the encoder-configuration callback answered for camera `cam` at the last DalEncrRefresh, which asks it on the
// encoder thread at the device clock's local time (setClock); zeros before any answer and after reset().
DALSIM_EXPORT EncCamCfg encoderConfig(int cam);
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
DALSIM_EXPORT bool fireBackup(int type, int info, const BackupRange* range, const char* status, int* result = nullptr);

// ---- Front panel, remote control, sensors, video inputs, text input and encoder notices ----
// Each is delivered like the device delivers it and waited for: keys, jog, shuttle, sensors and the tick on the
// I/O thread (the one that ticks), video loss, motion and traces on the video-input thread, text lines on the
// text-input thread, encoder notices on the encoder thread. False when the layer is not started or the callback
// is not registered.
DALSIM_EXPORT bool pressKey(int state, uint32_t code); // front panel; state 1 press, 2 release
DALSIM_EXPORT bool pressRemoteKey(int state, uint32_t code);
// The code the board sends for the key printed `label` on its front panel and remote control: a digit "0".."9",
// "EXIT", "ENTER", "UP", "DOWN", "LEFT", "RIGHT", "MENU", "SEARCH", "DISPLAY", "BACKUP", "PTZ", "INFO", "LOCK",
// "STILL", "PLAY", "STOP", "FB", "PB", "FF", "SB", "SF", "SLOW", "SEQ", "ZOOM", "10P", "EJECT", "PANIC",
// "LOCK/EXIT", "CH10" .. "CH20"; 0 for another label.
DALSIM_EXPORT uint32_t keyCode(const std::string& label);
DALSIM_EXPORT bool jog(int direction); // <= 0 left, > 0 right
DALSIM_EXPORT bool shuttle(int position);
DALSIM_EXPORT bool sensor(int sensor, int state);
DALSIM_EXPORT bool tick(); // one I/O tick now, numbered after the last one
DALSIM_EXPORT bool videoLoss(int camera, int state);
DALSIM_EXPORT bool motion(int camera, int state);
DALSIM_EXPORT bool motionTrace(int camera, const MotionTrace& trace);
// With `trace=1` in the settings file ("/dvr/dalsim.ini", the desktop run) the layer reports a moving patch of
// motion cells for the camera whose trace DalVinSetMdTrace switched on, from a thread of its own through the
// video-input thread, four times a second, until the trace is off or the layer stops. Tests fire motionTrace.
// The record of trace step `step` on a grid of cols x rows cells: what that thread reports.
DALSIM_EXPORT MotionTrace movingTrace(int step, int cols, int rows);
// Whether that thread runs; switching the trace off ends it, and delivers what it fired, before DalVinSetMdTrace
// returns.
DALSIM_EXPORT bool traceRunning();
// kind CBT_POS_TEXTIN or CBT_POS_TEXTIN2; the text lives in a buffer that the layer reuses after the call.
DALSIM_EXPORT bool textLine(int kind, int channel, int value, const std::string& text);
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

// ---- The recording store and the decoder ----
// The store records, and an instant replay plays, at the device clock (setClock below).
// Fills the days before today with a deterministic history (as `history=N` in "/dvr/dalsim.ini" does at
// DalStart); dates that hold a record are skipped. Returns the days filled, -1 on failure.
DALSIM_EXPORT int seedHistory(int days);
// The newest date record of a date, made when missing; storeAddDay always makes another. -1 on failure.
DALSIM_EXPORT int storeDayId(int year, int month, int day);
DALSIM_EXPORT int storeAddDay(int year, int month, int day);
// Marks minute (0-1439) of a date record as recorded (normal or event) for the cameras of the mask.
DALSIM_EXPORT bool storeAddMinutes(int dayId, int minute, uint32_t cameras, bool event);
// Adds a list item (type code as SearchItem) at secs of the day.
DALSIM_EXPORT bool storeAddItem(int dayId, int type, int secs, int duration, const std::string& text = std::string(),
                                int res = 0, int fidx = 0);
// One second of the encoder into the store now, as the I/O tick does while it records (every camera of the board).
DALSIM_EXPORT void storeTick();
// Panic recording: every camera records events while it is on and the encoder records.
DALSIM_EXPORT void setPanic(bool on);
// Whether the decoder plays, and its position in seconds of the day.
DALSIM_EXPORT bool decPlaying();
DALSIM_EXPORT double decPosition();
// The next n DalDecStart calls are refused (-1).
DALSIM_EXPORT void refuseDecStarts(int n);

// ---- Outputs and cameras: what the live-view and camera calls set ----

// Outputs the layer keeps: 0 the main output, 1 the second, 2 the spot output.
constexpr int kOutputs = 3;

// Digital zoom of an output; the window is in output pixels.
struct Zoom {
    bool on = false;
    int factor = 1;
    double xr = -1.0, yr = -1.0; // centre as fractions of the output, -1 when off
    int x = 0, y = 0, w = 0, h = 0;
};

struct Output {
    int layout = 0;               // layout code shown, 0 before the first DalVoutSetLayout
    std::vector<int> chain;       // DAL_MAX_CELLS channels of its cells, -1 an empty cell
    int viewKind = DAL_VIEW_FULL; // DAL_VIEW_* of DalVoutSetViw
    int viewX = -1, viewY = -1;   // its position, -1 the default
    int width = 0, height = 0;    // output size in pixels
    Zoom zoom;
};
// State of output `out` (0..kOutputs-1); an empty Output for another number.
DALSIM_EXPORT Output output(int out);
// Cells of output `out` as DalVoutGetLayoutInfo reports them for the main output.
DALSIM_EXPORT std::vector<LayoutCell> cells(int out);
// A picture-in-picture view (DAL_VIEW_LIVE_PIP, DAL_VIEW_PLAY_PIP at a position) shows the channel of the layout's
// first cell in a window of this size at that position.
constexpr int kPipWidth = 484, kPipHeight = 370;

// One DalVoutSetAlpha call, clipped to the main output; level as the call gave it (0..7).
struct AlphaRect {
    int x, y, w, h, level;
};
// The rectangles still visible in the alpha plane, oldest first (a rectangle wholly covered by a later one is
// dropped).
DALSIM_EXPORT std::vector<AlphaRect> alphaRects();

// The alpha plane of the main output, one level a pixel, rows top first, as DalVoutSetAlpha set it. The bridge
// sends 7 - the OSD "alpha" setting where a window covers the screen (0 for the default setting 7: the window
// reads clearly) and 7 where nothing covers it (only the small OSD pictures). So the layer blends the OSD plane at
// weight (7 - l)/7 for levels 0..6, and level 7, every pixel's level until a call says otherwise, turns blending
// off: the OSD shows as drawn. OSD pixels that are pure black (0xFF000000) are transparent whatever the level.
struct AlphaMap {
    int width = 0, height = 0;
    std::vector<uint8_t> level; // width * height
    int at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? level[size_t(y) * size_t(width) + size_t(x)] : -1;
    }
    // Weight 0..7 of the OSD plane over the video at a pixel; 7 outside the plane.
    int osdWeight(int x, int y) const
    {
        const int l = at(x, y);
        return l < 0 || l >= 7 ? 7 : 7 - l;
    }
};
DALSIM_EXPORT AlphaMap alphaMap();
// What the main output shows with `argb` (ARGB32, rows `stride` bytes apart) as its on-screen layer: the simulated
// cameras in the cells of the current layout (or the picture-in-picture window) in the colours their controls give,
// each camera's privacy zone covered, the zoomed part over the whole output while a zoom is on, the layer blended
// over them as alphaMap() says. DalVoutCompose does the same when the settings file asks for it (`compose=1`, the
// desktop run); this one always does.
DALSIM_EXPORT void composeScreen(uint32_t* argb, int width, int height, int stride);

// Privacy zone 0 of a camera as fractions of the picture; on is false after a zero rectangle.
struct Privacy {
    bool on = false;
    double sx = 0, sy = 0, cx = 0, cy = 0;
};

// What a camera was told. Values never set are -1 (numbers) or empty.
struct Camera {
    std::string name; // bytes of DalSetCamName
    int off = -1;     // DalVinSetCamOff
    int covert = -1;  // DalVoutSetCovert
    int brightness = -1, contrast = -1, saturation = -1, hue = -1;
    int mdSensitivity = -1;
    bool mdAreaSet = false;
    uint32_t mdArea[18] = {}; // row masks of the last DalVinSetMd with masks
    int mdTrace = -1;
    Privacy privacy;
    // Name picture of the spot output: 120 x 20 pixels, 240 bytes a row, bytes Y Cb Y Cr; empty until sent.
    std::vector<uint8_t> spotName;
};
// State of camera `cam` (0..DAL_MAX_CAMERAS-1); an empty Camera for another number.
DALSIM_EXPORT Camera camera(int cam);

// ---- Network services, address, clients, clock and remote setup ----

enum class Service { Ntp, Ddns, Email, Upnp };
// How the next tests of a service end: success or failure, answered through the network-service callback after
// `delayMs` (default: success after 50 ms). A DDNS or UPnP answer also becomes the layer's result record.
DALSIM_EXPORT void setServiceAnswer(Service service, bool ok, int delayMs = 50);
// Waits until every test answer due so far has been delivered (or dropped by DalStop). Not from a callback.
DALSIM_EXPORT void waitServiceAnswers();
// The result records that DalNeseGetDdnsResult and DalNeseGetUpnpResult hand out.
DALSIM_EXPORT void setDdnsResult(const DdnsResult& result);
DALSIM_EXPORT void setUpnpResult(const UpnpResult& result);
// The time server's clock, as seconds ahead of the device clock (default 0), for its test answers.
DALSIM_EXPORT void setNtpOffset(int64_t seconds);
// The device clock: it follows the host's time until set; setClock stops it at `seconds`, after which only
// DalSysSetTime moves it. The host's clock is never changed. setClock also sets the recording store's clock.
DALSIM_EXPORT void setClock(int64_t seconds);
DALSIM_EXPORT int64_t clock();
// Changes the interface address as a PC's network setup would, then fires CBT_NET_SET on the layer's thread.
DALSIM_EXPORT bool changeAddress(const NetAddr& addr);
DALSIM_EXPORT NetAddr address();
// Plugs the network cable in or out: fires CBT_NET_LINK.
DALSIM_EXPORT bool setCable(bool connected);
// The client list: `count` is reported as given, the entries beyond DAL_MAX_CLIENTS are dropped.
DALSIM_EXPORT void setClients(int count, const std::vector<NetClient>& clients);
// What DalSetUserInfo last stored in a user slot.
struct UserSlot {
    std::string id;
    std::string password;
    int rights = 0;
    uint32_t localMask = 0;
    uint32_t netMask = 0;
};
DALSIM_EXPORT UserSlot user(int slot);
// The master password: the build setting DAL_SIM_MASTER_PWD.
DALSIM_EXPORT std::string masterPassword();
// Host path of the upload folder (DalNetUploadDir under the sandbox root), created when missing.
DALSIM_EXPORT std::string uploadDir();
// Sends one remote-setup packet as the network thread delivers it: an 8-byte head (big-endian command and
// length) and the payload, with a cleared reply record. False when the layer is not started or no network
// callback is registered. `length` overrides the head's length field when not negative.
DALSIM_EXPORT bool fireRemoteSetup(int command, const std::vector<uint8_t>& payload, NetReply* reply, long length = -1);

// ---- The network service for the PC ----
// With `net=on` in "/dvr/dalsim.ini" DalStart opens one port on 127.0.0.1 for the PC's live, playback, setup and
// backup connections: `net_port=N` (0: any free port), else the watch port of the last DalNetSetPort. The port is
// written to "/dvr/dalsim.port" under the root. DalStop closes it.
// The port listened on, 0 when the service is off.
DALSIM_EXPORT int netPort();
// Lines the service logged (refused logins, malformed frames, refused files), oldest first; never a password. Each
// line is at most 200 bytes, and what a peer sent is shown printable (other bytes as \xNN), at most 32 bytes of it.
DALSIM_EXPORT std::vector<std::string> netLog();
DALSIM_EXPORT void clearNetLog();
// Sends at once `framesPerCamera` live pictures of every camera to every connection that asked for its video, and
// returns when they are queued (benchmarks: the stream without its pacing).
DALSIM_EXPORT void netBurstLive(int framesPerCamera);
// The service's bounds, taken at the next DalStart (reset() restores these): how long a connection has to log in
// and how many may wait for it, how many there may be, the unsent bytes above which a connection is not read, the
// retry of an accept out of descriptors, and the delay of log-ins from a peer whose log-ins failed (none for the
// first `freeFailures`, then `failureDelayMs`, doubled by each further failure up to `failureDelayMaxMs`; log-ins
// of that peer are decided one delay apart, and a successful one clears its failures).
struct NetLimits {
    int waitingMs = 15000;
    int maxWaiting = 16;
    int maxConnections = 64;
    long readPauseBytes = 8l << 20;
    int acceptRetryMs = 500;
    int freeFailures = 3;
    int failureDelayMs = 250;
    int failureDelayMaxMs = 8000;
};
DALSIM_EXPORT void setNetLimits(const NetLimits& limits);
// A log-in the service decided: the user as the log shows it, the outcome, and when (steady clock, ms).
struct NetLogin {
    std::string user;
    bool ok = false;
    int64_t atMs = 0;
};
// What the service holds now and has done since DalStart.
struct NetStats {
    int connections = 0;
    int waiting = 0;      // not logged in
    long mostUnsent = 0;  // the largest backlog a connection had
    long acceptFailures = 0;
    long readPauses = 0;  // times a connection was left unread until its backlog drained
    bool acceptPaused = false;
    std::vector<NetLogin> logins; // the last 64, oldest first
};
DALSIM_EXPORT NetStats netStats();

// ---- Pan-tilt-zoom ----

// An address entry as DalPtzSetAddr last set it; driver -1 when never set.
struct PtzAddress {
    int driver = -1;
    int baud = 0;
    int panSpeed = 0;
    int tiltSpeed = 0;
};
DALSIM_EXPORT PtzAddress ptzAddress(int addr);
// Address a camera was linked to by DalPtzLinkCamAddr, -1 when never.
DALSIM_EXPORT int ptzLink(int cam);
// One movement or preset command received: fn "DalPtzCmd", "DalPtzStop" or "DalPtzPreset"; arg the 0-based
// preset index of DalPtzPreset, else -1.
struct PtzCommand {
    std::string fn;
    int addr = 0;
    int cmd = 0;
    int arg = -1;
};
// The commands received since the last clear, oldest first.
DALSIM_EXPORT std::vector<PtzCommand> ptzCommands();
DALSIM_EXPORT void clearPtzCommands();
// Waits until at least `count` commands were received; false when the time ran out first.
DALSIM_EXPORT bool waitPtzCommands(size_t count, int timeoutMs);

// ---- Firmware ----

// DalCmd("gigabit-enabled") answers "yes" when on, "no" when off (the default).
DALSIM_EXPORT void setGigabit(bool on);
// Called on the caller's thread after each DalCmd("sync") flushed `path` (a host path): what is on the disk then is
// what a power cut at that step leaves. Null removes it; a reset removes it.
DALSIM_EXPORT void setSyncHook(std::function<void(const std::string& path)> hook);
// A firmware upgrade sent by a PC, as the network thread delivers it: CBT_NET_FU_START with `version` (four decimal
// digits, 1021 = 1.0.2.1, or 0); when accepted the bytes are stored as `name` in the upload folder, checked as
// DalCheckValidFwr checks, and CBT_NET_FU_END reports "fname:<product path> size:<bytes> ver:<a.b.c.d>" with the
// check's result. Not from a callback.
struct FirmwareDelivery {
    int startResult = 0;  // the callback's answer to the start; -1 refuses
    bool started = false; // the start was delivered and accepted
    bool valid = false;   // the stored file passed the check
    bool ended = false;   // CBT_NET_FU_END was delivered
    std::string path;     // product path of the stored file
};
DALSIM_EXPORT FirmwareDelivery sendFirmware(const std::string& name, const std::vector<uint8_t>& bytes, int version);
// The PC stops its upgrade: fires CBT_NET_FU_STOP.
DALSIM_EXPORT bool stopFirmware();

// ---- Disks ----
// Disk slots as "/dvr/dalsim.ini" describes them, read at the first use after a reset. A group per slot:
//   [disk0]  type=hdd (hdd, cd or none), model=..., size=500G, used=120G (bytes; K, M, G, T are powers of 1000),
//            temperature=38, health=good (or bad), tests=12, errors=0, formatted=1 (carries the recording
//            database), dirty=0 (its file system wants a check)
//   [storage] mirror=0
// Without any [diskN] group slot 0 holds a formatted 1T hard disk. Format and check change the slots.
struct Disk {
    int type = 0; // 1 hard disk, 2 CD/DVD drive, 0 none
    std::string model;
    int64_t size = 0; // bytes
    int64_t used = 0; // bytes
    int temperature = 0;
    bool healthy = true;
    int tests = 0;
    int errors = 0;
    bool formatted = false;
    bool dirty = false;
};
DALSIM_EXPORT Disk disk(int slot);
DALSIM_EXPORT void setDisk(int slot, const Disk& disk);
DALSIM_EXPORT bool mirror();
// The next DalEncrGetSdInfo calls fail (non-zero) while set.
DALSIM_EXPORT void failSdInfo(bool fail);
// Auto-delete seconds of the last DalEncrSetAd (-1 overwrite off), and the last DalEncrSetSmart values.
DALSIM_EXPORT int autoDelete();
// Waits until every format and check asked for so far has ended (or was dropped by DalStop). Not from a callback.
DALSIM_EXPORT void waitDiskJobs();

// ---- Backup media ----
// Media as "/dvr/dalsim.ini" describes them, read at the first use after a reset. A group per medium:
//   [medium0]  name=USB1 (a plain name), kind=usb (or optical), capacity=8G (an optical disc: 0 = no disc)
//   [backup]   minute=64K (bytes a camera-minute of recording takes in a backup)
// Without any [mediumN] group there is one 8G stick "USB1" and an empty optical writer "DVD". The report shows the
// first optical writer as device 0 and the first USB stick that is plugged in as device 1. A medium's content is the
// folder "/media/<name>" under the root; a backup file is written there as "<name>.part" and renamed when whole.
// The stick that DalBackupMount mounts shows at "/backup" (a link to its folder) until DalBackupUmount, another
// device's selection or its removal; "/backup" is then an empty folder again. A "/backup" folder that holds files of
// its own is left as it is.
struct Medium {
    std::string name;
    int kind = 0; // 1 optical, 2 USB (as BackupDevInfo's type)
    int64_t capacity = 0;
    bool present = true; // a stick plugged in, a disc in the writer
};
DALSIM_EXPORT std::vector<Medium> media();
// Host path of a medium's folder.
DALSIM_EXPORT std::string mediumDir(const std::string& name);
// Plugs a stick in or pulls it out (a disc in or out): reported as CBT_BACKUP_INFO_BD on the layer's thread. A copy
// to a medium that went away fails at its next step. False for an unknown name.
DALSIM_EXPORT bool plugMedium(const std::string& name, bool present);
// Bytes a backup of `cameraMinutes` camera-minutes takes: a fixed head, then one block a camera-minute; 0 for none.
DALSIM_EXPORT int64_t backupSize(int64_t cameraMinutes);
// The next copy pauses after `steps` of its steps (0: no pause) until releaseBackup; waitBackupHeld waits until it
// has paused (false after timeoutMs).
DALSIM_EXPORT void holdBackup(int steps);
DALSIM_EXPORT bool waitBackupHeld(int timeoutMs);
DALSIM_EXPORT void releaseBackup();
// Waits until every backup request asked for so far has been answered. Not from a callback.
DALSIM_EXPORT void waitBackupIdle();

// ---- Factory board test ----
// The LED test as last set (1 on, 0 off, -1 never set), the OEM code, and the recorder name and version of
// DalSetAppInfo. The board's MAC is set by DalCmd("set-ethaddr") and read by "get-ethaddr" and DalNetGetEth0.
DALSIM_EXPORT int ledState();
DALSIM_EXPORT std::string oem();
struct AppInfo {
    std::string name;
    uint32_t version = 0;
};
DALSIM_EXPORT AppInfo appInfo();

// Puts the layer back to its state at load: stopped (as DalStop), callbacks, board choice, the clocks, open
// databases, disks and media forgotten, journal empty. Not from a callback.
DALSIM_EXPORT void reset();

} // namespace dalsim
