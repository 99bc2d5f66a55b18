// The simulated device layer: start and stop, the board's capabilities, callbacks, watchdog and named commands.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simptzfwr.h"
#include "libdal/simsearch.h"
#include "libdal/simstore.h"
#include "libdal/simbackup.h"
#include "libdal/simlive.h"
#include "libdal/simini.h"
#include "libdal/simnetsvc.h"
#include "libdal/simstorage.h"
#include "libdal/simtest.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace
{

using dal::core;

struct Zone {
    const char* name;
    int dst;
};

// Time zones by display name; the handle of a zone is its index + 1.
const Zone kZones[] = {
    {"GMT-08:00 Pacific Time", 1}, {"GMT-05:00 Eastern Time", 1}, {"GMT+00:00 London", 1},    {"GMT+01:00 Paris", 1},
    {"GMT+02:00 Athens", 1},       {"GMT+04:00 Dubai", 0},        {"GMT+05:30 New Delhi", 0}, {"GMT+08:00 Beijing", 0},
    {"GMT+09:00 Seoul", 0},        {"GMT+09:00 Tokyo", 0},        {"GMT+10:00 Sydney", 1},
};

// Video standard the board answers, and the input text of the last setting command.
std::mutex g_cmdLock; // guards g_videoType and g_lastCmdText
// The get-video-type command answers with this. The video-type command does not change it, as its
// text goes to g_lastCmdText; setVideoType() and reset() do.
std::string g_videoType = "ntsc";
std::mutex g_encCfgLock; // guards g_encCfg
// Holds the last answer DalEncrRefresh got, one entry a camera. The plan that Core::loop() fetches
// for recording is a separate copy and does not show here.
EncCamCfg g_encCfg[DAL_MAX_CAMERAS] = {};
std::string g_lastCmdText;

// snprintf cuts a long answer and still ends it with a null: "ntsc" into a buffer of 4 bytes gives
// "nts". A null buffer or a size of 0 or less leaves the caller's memory untouched, and DalCmd
// still reports success.
void copyAnswer(char* buf, int size, const char* text)
{
    if (!buf || size <= 0) return;
    std::snprintf(buf, size_t(size), "%s", text);
}

// Derives the counts from the board size: 16 cameras give 4 alarms and 4 storage slots, 8 cameras
// give 2 and 2. The memset comes first so that the reserved words and the tails of the texts are
// zero.
void fillBoard(BoardCaps* board, int cams)
{
    std::memset(board, 0, sizeof *board);
    std::snprintf(board->model, sizeof board->model, "SIM-%d", cams);
    std::snprintf(board->board, sizeof board->board, "%s", dal::boardName().c_str());
    board->videos = cams;
    board->audios = dal::boardAudios(cams);
    board->sensors = cams;
    board->relays = 1;
    board->alarms = cams / 4;
    board->storage = cams >= 16 ? 4 : 2;
}

// Scales the encoder record by chips of four cameras. With 16 cameras there are 4 chips and a
// total of 4 * 120 = 480 frames; with 4 cameras, 1 chip and 120.
void fillEncoder(EncoderCaps* enc, int cams)
{
    std::memset(enc, 0, sizeof *enc);
    const int chips = cams / 4;
    enc->num_chip = chips;
    enc->num_cam_per_chip = 4;
    // budgets in frames of the first resolution: one chip records four cameras at full size and 30 fps
    const int perChip = 120;
    // The count must match the entries filled below it, because readers take it as the length of
    // the array. The ratio is the pixel count relative to entry 0: 704x240 is half of 704x480,
    // 352x240 a quarter.
    enc->num_rridx = 3;
    enc->rridx[0] = {704, 480, perChip * chips, perChip, 1.0};
    enc->rridx[1] = {704, 240, perChip * chips, perChip, 0.5};
    enc->rridx[2] = {352, 240, perChip * chips, perChip, 0.25};
    // The network-stream list has its own reference size, so its ratios start again at 1.0 for
    // 352x240 and give 0.25 for 176x120.
    enc->num_nridx = 2;
    enc->nridx[0] = {352, 240, perChip * chips, perChip, 1.0};
    enc->nridx[1] = {176, 120, perChip * chips, perChip, 0.25};
    const double fps[] = {30, 15, 7.5, 5, 2, 1};
    enc->num_fidx = int(sizeof fps / sizeof fps[0]);
    std::memcpy(enc->fidx2fps, fps, sizeof fps);
    enc->ref_fps = 30;
    enc->num_vin_res = 1;
    enc->vin_xres[0] = 720;
    enc->vin_yres[0] = 480; // NTSC
    enc->md_row = 15;
    enc->md_col = 22;
    enc->num_privacy = 1;
    enc->privacy_cx = 0.5;
    enc->privacy_cy = 0.5;
}

// Records a test set (dalsim::setCaps); unset, they follow the board.
std::mutex g_capsLock; // guards g_encSet, g_enc and g_outputs
// While this is false g_enc is ignored, whatever it holds; clearCaps() relies on that and resets
// just the flag.
bool g_encSet = false;
EncoderCaps g_enc{};
std::vector<dalsim::OutputRes> g_outputs; // empty: the board's list

// Returns a copy, so callers can walk the list without holding g_capsLock. The lock is released
// before the board's list is built.
std::vector<dalsim::OutputRes> outputList()
{
    {
        std::lock_guard<std::mutex> lock(g_capsLock);
        if (!g_outputs.empty()) return g_outputs;
    }
    std::vector<dalsim::OutputRes> list;
    for (int i = 0; i < dal::kOutputResCount; ++i) list.push_back({dal::kOutputResW[i], dal::kOutputResH[i]});
    return list;
}

// A test record replaces the board's record as a whole, and cams then has no influence on it.
void encoderRecord(EncoderCaps* enc, int cams)
{
    {
        std::lock_guard<std::mutex> lock(g_capsLock);
        if (g_encSet) {
            *enc = g_enc;
            return;
        }
    }
    fillEncoder(enc, cams);
}

// The res1 and res2 arrays hold 10 entries each and the loop does not check that, so the list must
// not be longer; setCaps() refuses longer test lists. Both outputs get the same sizes.
void fillVout(VoutCaps* vout, int cams)
{
    std::memset(vout, 0, sizeof *vout);
    // the last entry is the screen size at start-up
    const std::vector<dalsim::OutputRes> list = outputList();
    vout->res1_count = vout->res2_count = int(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        vout->res1_w[i] = vout->res2_w[i] = list[i].w;
        vout->res1_h[i] = vout->res2_h[i] = list[i].h;
    }
    // 25 is the length of layout_codes in VoutCaps; change the two together.
    vout->layout_count = dal::boardLayouts(cams, vout->layout_codes, 25);
    vout->alpha = 1;
}

// An event of input or camera n goes into the recording store while the encoder records.
void storeEvent(int kind, int n, const char* text)
{
    // Drops events for channels that the store or the current board does not have. On a board of 4
    // cameras, channel 4 is ignored while 3 is kept.
    if (n < 0 || n >= dal::kStoreChannels || n >= core().cameras()) return;
    if (core().recording()) dal::Store::instance().event(kind + n, n, text);
}

// Turns a function pointer into the pointer type that dal::arg() accepts, so the journal shows
// {...} or null for a callback and never its address.
template <typename Fn> const void* fnArg(Fn fn)
{
    return reinterpret_cast<const void*>(fn);
}

// Journals a registration as "callback, context" and puts it in its slot.
template <typename Fn> int registerCallback(const char* name, dal::Slot<Fn> dal::Callbacks::*slot, Fn cb, void* ctx)
{
    // The journal entry is written before the slot changes, so a call hook runs while the old
    // callback is still registered. A null cb empties the slot, since fireOn() skips a slot
    // without a function.
    core().record(name, dal::args(fnArg(cb), ctx));
    core().setCallbacks([&](dal::Callbacks& c) { c.*slot = {cb, ctx}; });
    return 0;
}

// Calls the callback of a slot, as registered when the event thread runs it; false when none is registered or the
// layer is not started.
// Threads of the callbacks: the I/O, network, service and backup ones come on the event thread, the others on
// threads of their own, as on the device.
enum { OnEventThread = -1 };

// Passes the call to the chosen thread and hands back what the callback returned. The job refers
// to this function's locals and to the caller's pointers, so the runner must not return before the
// job has finished or been dropped.
template <typename Fn, typename... A> bool fireOn(int lane, dal::Slot<Fn> dal::Callbacks::*slot, int* result, A... a)
{
    bool delivered = false;
    int r = 0;
    auto via = [lane](const std::function<void()>& job) {
        return lane == OnEventThread ? core().runOnEventThread(job) : dal::runOnLane(dal::Lane(lane), job);
    };
    const bool ran = via([&] {
        // Copies the slot, which keeps function and context as one pair and leaves no layer lock
        // held during the call. The callback may therefore register callbacks itself.
        const dal::Slot<Fn> s = core().callbacks().*slot;
        if (!s.fn) return;
        r = s.fn(s.ctx, a...);
        delivered = true;
    });
    // result is written after a real delivery alone; otherwise the caller's value stays, so a
    // caller can preset a default.
    if (ran && delivered && result) *result = r;
    return ran && delivered;
}

template <typename Fn, typename... A> bool fire(dal::Slot<Fn> dal::Callbacks::*slot, int* result, A... a)
{
    return fireOn(OnEventThread, slot, result, a...);
}

} // namespace

namespace dal
{

// Without the setting a board has one audio input a camera up to 4: 16 cameras give 4.
int boardAudios(int cameras)
{
    // `audios=N` in the settings file: a board with more audio inputs, at most one a camera
    return SimIni().number(QString(), QStringLiteral("audios"), std::min(cameras, 4), 0, cameras);
}

int outputResCount()
{
    return int(outputList().size());
}

// An index outside the list, such as -1 or the list's length, selects entry 0. Both w and h must
// point to valid integers, as they are written without a check.
void outputRes(int res, int* w, int* h)
{
    const std::vector<dalsim::OutputRes> list = outputList();
    const dalsim::OutputRes& r = list[res >= 0 && size_t(res) < list.size() ? size_t(res) : 0];
    *w = r.w;
    *h = r.h;
}

} // namespace dal

extern "C" {

int DalInit(void)
{
    core().record("DalInit", "");
    return core().init();
}

// Needs DalInit first; otherwise core().start() gives -1 and neither history nor network is
// touched. Calling it on a started layer gives 0 and goes through the history and network steps
// again.
int DalStart(void)
{
    core().record("DalStart", "");
    const int r = core().start();
    if (r != 0) return r;
    // the desktop run's history to search ("history=N" in the settings file), filled once per date
    const int days = dal::Store::historyFromFile();
    if (days > 0) dal::Store::instance().seed(days, core().cameras());
    dal::netStart();
    return r;
}

// Core::stop() refuses with -1 when called from a callback. In that case the network, the decoder
// and the recording flag stay as they are, so the layer keeps working as a whole.
int DalStop(void)
{
    core().record("DalStop", "");
    const int r = core().stop();
    if (r == 0) dal::netStop();
    if (r == 0) {
        dal::decoderStop();
        // Clearing the flag here means that the next DalStart begins without recording until
        // DalEncrStart is called.
        core().withDevice([](dal::DeviceState& d) { d.recording = false; });
    }
    return r;
}

int DalExit(void)
{
    core().record("DalExit", "");
    return core().exit();
}

int DalEncrStart(void)
{
    core().record("DalEncrStart", "");
    core().withDevice([](dal::DeviceState& d) { d.recording = true; });
    return 0;
}

// Asks the registered callback on the encoder lane and stores its answer. It returns 0 in each
// case, also when the layer is not running or nobody answered; g_encCfg then keeps its earlier
// content.
int DalEncrRefresh(void)
{
    core().record("DalEncrRefresh", "");
    // the encoder asks for its configuration again, at the device clock's local time
    if (!core().running()) return 0;
    const time_t t = time_t(dalsim::clock());
    struct tm now {
    };
    localtime_r(&t, &now);
    // The callback fills a zeroed local array and g_encCfg is replaced afterwards under its lock.
    // That way encoderConfig() never sees a half-filled answer, and the callback can call it
    // without blocking on g_encCfgLock.
    EncCamCfg answer[DAL_MAX_CAMERAS] = {};
    if (!dalsim::fireEncCfg(&now, answer)) return 0;
    std::lock_guard<std::mutex> lock(g_encCfgLock);
    std::memcpy(g_encCfg, answer, sizeof answer);
    return 0;
}

int DalEncrStop(void)
{
    core().record("DalEncrStop", "");
    core().withDevice([](dal::DeviceState& d) { d.recording = false; });
    return 0;
}

// The query commands write their answer into buf, while the setting commands read buf as input
// text. A null or unlisted name returns -1, but the call is in the journal by then.
int DalCmd(const char* name, char* buf, int size)
{
    core().record("DalCmd", dal::args(name, static_cast<const void*>(buf), size));
    if (!name) return -1;
    if (!std::strcmp(name, "get-ethaddr")) {
        copyAnswer(buf, size, dal::boardMacText().c_str());
        return 0;
    }
    if (!std::strcmp(name, "gigabit-enabled")) {
        copyAnswer(buf, size, dal::gigabitEnabled() ? "yes" : "no");
        return 0;
    }
    if (!std::strcmp(name, "get-video-type")) {
        std::lock_guard<std::mutex> lock(g_cmdLock);
        copyAnswer(buf, size, g_videoType.c_str());
        return 0;
    }
    if (!std::strcmp(name, "sync")) return dal::syncFile(buf, size);
    const char* const known[] = {"fpgaconf", "set-ethaddr", "video-type", "full-screen-4:3", "spot_osd"};
    for (const char* k : known)
        if (!std::strcmp(name, k)) {
            // Reads up to the first null and at most size bytes, so the text need not be
            // terminated when a size is given. With size 0 the limit is 256 bytes. A null buf
            // gives an empty text.
            const std::string text =
                buf ? std::string(buf, strnlen(buf, size > 0 ? size_t(size) : 256)) : std::string();
            {
                std::lock_guard<std::mutex> lock(g_cmdLock);
                // Stored before the command is carried out, so lastCmdText() shows the text even
                // if setBoardMac() or spotOsdCommand() reports a failure.
                g_lastCmdText = text;
            }
            if (!std::strcmp(name, "set-ethaddr")) return dal::setBoardMac(text.c_str());
            return std::strcmp(name, "spot_osd") ? 0 : dal::spotOsdCommand(text.c_str());
        }
    return -1;
}

// The camera count is read once, so all records filled by one call describe the same board size.
int DalGetCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    core().record("DalGetCaps", dal::args(static_cast<const void*>(board), static_cast<const void*>(enc),
                                          static_cast<const void*>(vout)));
    const int cams = core().cameras();
    if (board) fillBoard(board, cams);
    if (enc) encoderRecord(enc, cams);
    if (vout) fillVout(vout, cams);
    return 0;
}

int DalVoutGetCaps(VoutCaps* vout)
{
    core().record("DalVoutGetCaps", dal::args(static_cast<const void*>(vout)));
    if (vout) fillVout(vout, core().cameras());
    return 0;
}

int DalIoSetWdt(int on, int seconds)
{
    core().record("DalIoSetWdt", dal::args(on, seconds));
    core().setWdt(on, seconds);
    return 0;
}

int DalIoClearWdt(int reserved)
{
    core().record("DalIoClearWdt", dal::args(reserved));
    core().clearWdt();
    return 0;
}

// The callback registrations: each fills its slot, as a table.
int DalIoSetCb(CbIo cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::io, cb, ctx);
}
int DalVinSetCb(CbVin cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::vin, cb, ctx);
}
int DalPosSetCb(CbPos cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::pos, cb, ctx);
}
int DalDecSetCb(CbDecInfo cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::dec, cb, ctx);
}
int DalNetSetCb(CbNet cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::net, cb, ctx);
}
int DalNeseSetCb(CbNese cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::nese, cb, ctx);
}
int DalBackupSetCb(CbBackup cb, void* ctx)
{
    return registerCallback(__func__, &dal::Callbacks::backup, cb, ctx);
}

// Both slots change within one setCallbacks() call and share the context, so no thread can see the
// new configuration callback next to the old notification callback.
int DalEncrSetCb(CbEncCfg cfg, CbEncNotify notify, void* ctx)
{
    core().record(__func__, dal::args(fnArg(cfg), fnArg(notify), ctx));
    core().setCallbacks([&](dal::Callbacks& c) {
        c.encCfg = {cfg, ctx};
        c.encNotify = {notify, ctx};
    });
    return 0;
}

// No size is passed, so the caller's buffer must hold 128 bytes; copyAnswer() may write up to that
// many, including the final null.
int DalGetMasterPwd(char* buf)
{
    core().record("DalGetMasterPwd", dal::args(static_cast<const void*>(buf)));
    copyAnswer(buf, 128, DAL_SIM_MASTER_PWD);
    return 0;
}

// Accepts 1 to 11 with the present table: handle 8 gives kZones[7], "GMT+08:00 Beijing". Other
// handles give an empty text rather than null. The returned text is static and must not be freed.
const char* DalSysTzName(int32_t handle)
{
    core().record("DalSysTzName", dal::args(handle));
    if (handle < 1 || handle > int(sizeof kZones / sizeof kZones[0])) return "";
    return kZones[handle - 1].name;
}

// Formats into 1024 bytes, so longer messages are cut to 1023 characters, and the return value is
// the length after the cut. A null fmt records an empty text.
int db6_printf(int level, const char* src, int line, const char* fmt, ...)
{
    char text[1024] = {};
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(text, sizeof text, fmt, ap);
        va_end(ap);
    }
    core().record("db6_printf", dal::args(level, src, line, static_cast<const char*>(text)));
    return int(std::strlen(text));
}

int DalNetGetEth0(NetAddr* addr)
{
    core().record("DalNetGetEth0", dal::args(static_cast<const void*>(addr)));
    if (addr) *addr = core().withDevice([](const dal::DeviceState& s) { return s.addr; });
    return 0;
}

// The hardware address in the record is ignored, because setAddress() keeps the device's own. A
// null record changes nothing and returns -1.
int DalNetSetEth0(const NetAddr* addr)
{
    core().record("DalNetSetEth0", dal::args(static_cast<const void*>(addr)));
    if (!addr) return -1;
    core().withDevice([&](dal::DeviceState& s) { s.setAddress(*addr); });
    return 0;
}

int DalSysGetCaps(TzCaps* list)
{
    core().record("DalSysGetCaps", dal::args(static_cast<const void*>(list)));
    if (!list) return 0;
    std::memset(list, 0, sizeof *list);
    for (const Zone& z : kZones) {
        // count is raised while the entry is picked, so the first zone goes to zones[0] with
        // handle 1 and the last to zones[10] with handle 11. These are the handles DalSysTzName()
        // expects.
        TzEntry& e = list->zones[list->count++];
        e.name = list->count; // index + 1
        e.dst = z.dst;
    }
    return 0;
}

} // extern "C"

namespace dalsim
{

std::vector<Call> journal()
{
    return core().journal(false);
}
std::vector<Call> takeJournal()
{
    return core().journal(true);
}
void clearJournal()
{
    core().clearJournal();
}

void setCallHook(std::function<void(const std::string& fn)> hook)
{
    core().setCallHook(std::move(hook));
}

// Returns the names in call order, repeats included, and leaves the journal as it is. An empty
// prefix matches each call.
std::vector<std::string> journalNames(const std::string& prefix)
{
    std::vector<std::string> out;
    for (const Call& c : core().journal(false))
        if (c.fn.compare(0, prefix.size(), prefix) == 0) out.push_back(c.fn);
    return out;
}

bool setCameras(int cameras)
{
    return core().setCameras(cameras);
}
int cameras()
{
    return core().cameras();
}
Watchdog watchdog()
{
    return core().watchdog();
}
bool running()
{
    return core().running();
}
bool recording()
{
    return core().recording();
}
int ticks()
{
    return core().ticks();
}
void setTickInterval(int ms)
{
    core().setTickInterval(ms);
}
// Returns a copy; a camera number out of range gives a zeroed record instead of an error.
EncCamCfg encoderConfig(int cam)
{
    if (cam < 0 || cam >= DAL_MAX_CAMERAS) return EncCamCfg{};
    std::lock_guard<std::mutex> lock(g_encCfgLock);
    return g_encCfg[cam];
}

Caps caps()
{
    Caps c;
    encoderRecord(&c.encoder, core().cameras());
    c.outputs = outputList();
    return c;
}

// All checks come before the lock and the assignments, so a refused set leaves the earlier one in
// force. Replaces the encoder record and the output list together.
bool setCaps(const Caps& c)
{
    const EncoderCaps& e = c.encoder;
    // The upper limits used below are the array lengths of EncoderCaps and VoutCaps. The lower
    // limit of 1 also matters for outputs: an empty g_outputs means the board's own list.
    const auto within = [](int n, int max) { return n >= 1 && n <= max; };
    if (!within(int(c.outputs.size()), 10) || !within(e.num_rridx, 8) || !within(e.num_nridx, 8) ||
        !within(e.num_fidx, 60) || !within(e.num_vin_res, 4))
        return false;
    for (const OutputRes& r : c.outputs)
        if (r.w <= 0 || r.h <= 0) return false;
    std::lock_guard<std::mutex> lock(g_capsLock);
    g_encSet = true;
    g_enc = e;
    g_outputs = c.outputs;
    return true;
}

void clearCaps()
{
    std::lock_guard<std::mutex> lock(g_capsLock);
    g_encSet = false;
    g_outputs.clear();
}

// Brings the simulation back to its state before DalInit, so a test must call DalInit and DalStart
// again.
void reset()
{
    clearCaps();
    dal::decoderReset();
    dal::netReset();
    dal::resetNet();
    dal::resetPtz();
    dal::resetFwr();
    dal::resetBackup();
    dal::resetStorage();
    // Stops the event thread, whose ticks work on the store, so this has to stay ahead of the
    // store's own reset.
    core().reset();
    dal::searchReset();
    dal::Store::instance().reset();
    dal::resetInput();
    dal::resetTest();
    dal::resetStart();
    {
        // The inner block releases this lock before g_cmdLock is taken, so the two are not held
        // together.
        std::lock_guard<std::mutex> lock(g_encCfgLock);
        std::memset(g_encCfg, 0, sizeof g_encCfg);
    }
    std::lock_guard<std::mutex> lock(g_cmdLock);
    g_videoType = "ntsc";
    g_lastCmdText.clear();
}

void setVideoType(const std::string& answer)
{
    std::lock_guard<std::mutex> lock(g_cmdLock);
    g_videoType = answer;
}

std::string lastCmdText()
{
    std::lock_guard<std::mutex> lock(g_cmdLock);
    return g_lastCmdText;
}

// Panic can be switched on only while the encoder records; otherwise the request is passed on as
// off.
void setPanic(bool on)
{
    dal::Store::instance().setPanic(on && recording(), core().cameras());
}

// The store and the network service learn of a sensor before the callback runs, and also when no
// callback is registered. The store gets the start alone (val2 not 0), the network both start and
// end.
bool fireIo(int type, int val1, int val2, int* result)
{
    if (type == CBT_IO_SENSOR && val2) storeEvent(dal::kItemSensor, val1, nullptr);
    if (type == CBT_IO_SENSOR) dal::netEvent(2, val1, val2);
    return fire(&dal::Callbacks::io, result, type, val1, val2);
}
// Motion and video loss follow the pattern of fireIo(), with netEvent() kinds 1 and 0. Other types
// go straight to the callback on the video-input lane.
bool fireVin(int type, int val1, int val2, void* data, int* result)
{
    if (type == CBT_VIN_MOTION && val2) storeEvent(dal::kItemMotion, val1, nullptr);
    if (type == CBT_VIN_VL && val2) storeEvent(dal::kItemVideoLoss, val1, nullptr);
    if (type == CBT_VIN_MOTION || type == CBT_VIN_VL) dal::netEvent(type == CBT_VIN_VL ? 0 : 1, val1, val2);
    return fireOn(dal::LaneVin, &dal::Callbacks::vin, result, type, val1, val2, data);
}
// A null or empty text still reaches the callback but makes no event in the store.
bool firePos(int type, int val1, int val2, const char* text, int* result)
{
    if ((type == CBT_POS_TEXTIN || type == CBT_POS_TEXTIN2) && text && *text) storeEvent(dal::kItemText, val1, text);
    return fireOn(dal::LanePos, &dal::Callbacks::pos, result, type, val1, val2, text);
}
// Runs on the encoder lane, whereas Core::loop() calls the same callback from the event thread. A
// callback must therefore cope with calls from both.
bool fireEncCfg(const struct tm* now, EncCamCfg* answer, int* result)
{
    return fireOn(dal::LaneEnc, &dal::Callbacks::encCfg, result, now, answer);
}
bool fireEncNotify(int type, int val1, int val2, const char* msg, int* result)
{
    return fireOn(dal::LaneEnc, &dal::Callbacks::encNotify, result, type, val1, val2, msg);
}
bool fireDecInfo(int type, const DecInfo* info, int* result)
{
    return fireOn(dal::LaneDec, &dal::Callbacks::dec, result, type, info);
}
bool fireNet(int type, const void* data, void* reply, int value, int* result)
{
    return fire(&dal::Callbacks::net, result, type, data, reply, value);
}
bool fireNese(int type, const void* info, const char* state, int* result)
{
    return fire(&dal::Callbacks::nese, result, type, info, state);
}
bool fireBackup(int type, int info, const BackupRange* range, const char* status, int* result)
{
    return fire(&dal::Callbacks::backup, result, type, info, range, status);
}

} // namespace dalsim
