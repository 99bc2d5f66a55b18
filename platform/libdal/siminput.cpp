// The simulated device's inputs and outputs: front panel, remote control, sensors, alarm outputs, buzzer, audio
// routing and the text-input ports, and the callback threads of the video-input, text-input, encoder and decoder
// families.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace
{

using dal::core;

// One callback thread with its queue of jobs; started on first use.
class LaneThread
{
public:
    // Destroying a std::thread that is still joinable ends the process, so the thread is joined
    // first.
    ~LaneThread() { stop(); }

    // Blocks until the job has run on the lane's thread. False means that it did not run: the core
    // was not running, or stop() dropped it from the queue.
    bool run(const std::function<void()>& fn)
    {
        if (!core().running()) return false;
        // Shared between the waiting caller and the queue or loop(), so the flags stay alive for
        // whichever side finishes last.
        auto job = std::make_shared<Job>();
        job->fn = fn;
        std::unique_lock<std::mutex> lock(m_mutex);
        // A job that calls run() on its own lane would wait for itself forever, so it is executed
        // in place. The lock is dropped first because the nested job may need it again.
        if (std::this_thread::get_id() == m_id) {
            lock.unlock();
            fn();
            return true;
        }
        // Also true after stop(), which moves the thread out, so a stopped lane starts again with
        // the next job. The new thread cannot take a job before m_id is set, because loop() needs
        // the mutex held here.
        if (!m_thread.joinable()) {
            m_stop = false;
            m_thread = std::thread([this] { loop(); });
            m_id = m_thread.get_id();
        }
        m_jobs.push_back(job);
        m_wake.notify_all();
        // Waiting releases the mutex, which lets loop() take the job. Either loop() or stop() sets
        // `done`, and m_done is shared by all callers, so each checks its own job.
        m_done.wait(lock, [&] { return job->done; });
        return job->ran;
    }

    // Lets the job in progress finish and drops the queued ones. It must not be called on the
    // lane's own thread, which would then join itself.
    void stop()
    {
        std::thread t;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable()) return;
            m_stop = true;
            m_wake.notify_all();
            // Moved to a local so that the join happens without the mutex, which loop() needs to
            // mark its current job as done.
            t = std::move(m_thread);
        }
        t.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        // Thread ids can be reused once a thread has been joined, so a stale id could make a
        // stranger look like this lane. It is cleared after the join, as a job still running may
        // call run() again.
        m_id = std::thread::id();
        for (auto& job : m_jobs) job->done = true; // never ran
        m_jobs.clear();
        m_done.notify_all();
    }

    // False also while stop() waits for the thread, since m_thread has already been moved away by
    // then.
    bool isCurrent()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread.joinable() && std::this_thread::get_id() == m_id;
    }

private:
    struct Job {
        std::function<void()> fn;
        bool done = false;
        bool ran = false;
    };

    void loop()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
                // Tested before the queue is looked at, so jobs still waiting are left for stop()
                // to release.
                if (m_stop) return;
                job = m_jobs.front();
                m_jobs.pop_front();
            }
            // Runs without the mutex, so other threads can queue jobs and the job itself can call
            // back into this lane.
            job->fn();
            std::lock_guard<std::mutex> lock(m_mutex);
            job->done = true;
            job->ran = true;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::shared_ptr<Job>> m_jobs;
    std::thread m_thread;
    std::thread::id m_id;
    bool m_stop = false;
};

// One thread per lane, so a slow callback in one family does not hold up the others.
LaneThread g_lanes[dal::LaneCount];

// What the recorder set on the device's inputs and outputs.
struct InputDevice {
    dalsim::IoOutputs out;
    // Both sensor arrays start at -1, which means not set yet.
    int sensorOn[32];
    int sensorNo[32];
    int aout = -2;
    std::vector<int32_t> ainLinks;
    PosCfg pos{};
    PosInfo ports{};
    int ticks = 0;                      // ticks fired by hand
    // Kept so that recordingChanges() can report differences instead of the full state each time.
    int recState[DAL_MAX_CAMERAS] = {}; // as last told to the recorder
    InputDevice()
    {
        for (int i = 0; i < 32; ++i) sensorOn[i] = sensorNo[i] = -1;
    }
};

std::mutex g_inputLock; // guards g_input
InputDevice g_input;

// The mutex is not recursive, so `f` must not call withInput() or a function that uses it, and
// must not fire events whose listeners might. The plain `auto` return type makes results copies
// taken under the lock.
template <typename F> auto withInput(F&& f)
{
    std::lock_guard<std::mutex> lock(g_inputLock);
    return f(g_input);
}

bool ioEvent(int type, int val1, int val2)
{
    return dalsim::fireIo(type, val1, val2);
}

// The desktop keys that stand for the board keys a desktop keyboard lacks (the README lists them), in Qt's
// numbers: the key, and Ctrl where it is held with it.
constexpr int kCtrl = 0x04000000;
constexpr int kModifierMask = 0x1E000000; // Shift, Ctrl, Alt, Meta; the keypad's flag does not count
struct DesktopKey {
    int key;
    int modifiers;
    const char* label;
};
const DesktopKey kDesktopKeys[] = {
    {'M', kCtrl, "MENU"},    {'S', kCtrl, "SEARCH"}, {'D', kCtrl, "DISPLAY"},  {'B', kCtrl, "BACKUP"},
    {'P', kCtrl, "PTZ"},     {'I', kCtrl, "INFO"},   {'L', kCtrl, "LOCK"},     {'E', kCtrl, "LOCK/EXIT"},
    {'Z', kCtrl, "ZOOM"},    {'Q', kCtrl, "SEQ"},    {'T', kCtrl, "10P"},      {'J', kCtrl, "EJECT"},
    {'R', kCtrl, "PB"},      {'W', kCtrl, "SLOW"},   {0x01000038, 0, "PANIC"}, {0x01000006, 0, "PLAY"},
    {0x01000007, 0, "STOP"}, {0x01000010, 0, "FB"},  {0x01000011, 0, "FF"},    {0x01000016, 0, "SB"},
    {0x01000017, 0, "SF"},
};

} // namespace

namespace dal
{

bool runOnLane(Lane lane, const std::function<void()>& job)
{
    // The lane number indexes g_lanes directly, so it is checked here.
    if (lane < 0 || lane >= LaneCount) return false;
    return g_lanes[lane].run(job);
}

void stopLanes()
{
    for (LaneThread& l : g_lanes)
        if (!l.isCurrent()) l.stop();
}

bool onLane()
{
    for (LaneThread& l : g_lanes)
        if (l.isCurrent()) return true;
    return false;
}

void resetInput()
{
    // Replaces the whole record, so the hand-fired tick count and the remembered recording states
    // start over too.
    withInput([](InputDevice& d) { d = InputDevice(); });
}

// Compares the wanted state of each camera with the remembered one, stores it and returns the
// differences. With 4 cameras, the first call while recording gives (0,1) to (3,1), the same call
// again gives nothing, and one after recording stops gives (0,0) to (3,0).
std::vector<std::pair<int, int>> recordingChanges(bool recording, int cameras)
{
    std::vector<std::pair<int, int>> changed;
    withInput([&](InputDevice& d) {
        for (int cam = 0; cam < DAL_MAX_CAMERAS; ++cam) {
            const int state = recording && cam < cameras ? 1 : 0;
            if (d.recState[cam] == state) continue;
            d.recState[cam] = state;
            changed.emplace_back(cam, state);
        }
    });
    return changed;
}

} // namespace dal

extern "C" {

int DalIoRunAlarm(int mask, int value)
{
    core().record("DalIoRunAlarm", dal::args(mask, value));
    withInput([&](InputDevice& d) {
        // The mask picks the outputs to change and the others keep their state. With alarms 0001,
        // mask 0011 and value 0010 the result is 0010. alarmCalls rises by one for a call that
        // switches at least one output on, however many it switches.
        const uint32_t m = uint32_t(mask), v = uint32_t(value);
        if (m & v & ~d.out.alarms) ++d.out.alarmCalls;
        d.out.alarms = (d.out.alarms & ~m) | (v & m);
    });
    return 0;
}

int DalIoRunBuzzer(int on)
{
    core().record("DalIoRunBuzzer", dal::args(on));
    withInput([&](InputDevice& d) {
        // Counts changes from off to on; a repeated "on" while it sounds adds nothing.
        if (on && !d.out.buzzer) ++d.out.buzzerCalls;
        d.out.buzzer = on != 0;
    });
    return 0;
}

int DalIoSetBuzzer(int on)
{
    core().record("DalIoSetBuzzer", dal::args(on));
    withInput([&](InputDevice& d) { d.out.keyBuzzer = on; });
    return 0;
}

int DalIoSetRmc(int id, int flag)
{
    core().record("DalIoSetRmc", dal::args(id, flag));
    withInput([&](InputDevice& d) { d.out.rmcId = id; });
    return 0;
}

int DalIoSetSensor(int sensor, int on, int normally_open)
{
    core().record("DalIoSetSensor", dal::args(sensor, on, normally_open));
    if (sensor < 0 || sensor >= 32) return -1;
    withInput([&](InputDevice& d) {
        d.sensorOn[sensor] = on;
        d.sensorNo[sensor] = normally_open;
    });
    return 0;
}

int DalAoutSet(int ch)
{
    core().record("DalAoutSet", dal::args(ch));
    withInput([&](InputDevice& d) { d.aout = ch; });
    return 0;
}

int DalAinLink(const int32_t* table)
{
    core().record("DalAinLink", dal::args(static_cast<const void*>(table)));
    if (!table) return -1;
    // Copies DAL_MAX_CAMERAS entries, so the caller's table must hold at least that many and may
    // be freed afterwards.
    withInput([&](InputDevice& d) { d.ainLinks.assign(table, table + DAL_MAX_CAMERAS); });
    return 0;
}

int DalIoDesktopKey(int key, int modifiers, int state)
{
    // The modifiers must match exactly once the keypad flag is masked off: Ctrl+M is MENU, but
    // Ctrl+Shift+M finds no entry and gives -1.
    for (const DesktopKey& k : kDesktopKeys)
        if (k.key == key && k.modifiers == (modifiers & kModifierMask))
            return ioEvent(CBT_IO_KEY, state, int(dalsim::keyCode(k.label))) ? 0 : -1;
    return -1;
}

int DalIoDesktopJog(int direction)
{
    // Reduced to a single step either way, with 0 counted as backwards; jog() below passes its
    // number on unchanged.
    return ioEvent(CBT_IO_JOG, 0, direction <= 0 ? -1 : 1) ? 0 : -1;
}

int DalPosScan(PosInfo* info)
{
    core().record("DalPosScan", dal::args(static_cast<const void*>(info)));
    if (info) withInput([&](InputDevice& d) { *info = d.ports; });
    return 0;
}

int DalPosSet(const PosCfg* cfg)
{
    core().record("DalPosSet", dal::args(static_cast<const void*>(cfg)));
    if (!cfg) return -1;
    withInput([&](InputDevice& d) { d.pos = *cfg; });
    return 0;
}

} // extern "C"

namespace dalsim
{

bool pressKey(int state, uint32_t code)
{
    return ioEvent(CBT_IO_KEY, state, int(code));
}

bool pressRemoteKey(int state, uint32_t code)
{
    return ioEvent(CBT_IO_RMC, state, int(code));
}

// Turns a key's label into its board code, or 0 for an unknown label. "EXIT" uses the letters E
// and S, 0x45 and 0x53, which gives 0x4B524553.
uint32_t keyCode(const std::string& label)
{
    // the board's codes: "KR" and two letters of the key
    auto kr = [](char a, char b) { return 0x4B520000u | uint32_t(uint8_t(a)) << 8 | uint8_t(b); };
    static const std::pair<const char*, uint32_t> kLabels[] = {
        {"EXIT", kr('E', 'S')},    {"ENTER", kr('E', 'N')},  {"STILL", kr('P', 'A')},    {"LEFT", kr('L', 'E')},
        {"UP", kr('U', 'P')},      {"RIGHT", kr('R', 'I')},  {"DOWN", kr('D', 'O')},     {"PANIC", kr('P', 'N')},
        {"DISPLAY", kr('D', 'I')}, {"BACKUP", kr('B', 'A')}, {"PTZ", kr('P', 'T')},      {"INFO", kr('I', 'N')},
        {"LOCK", kr('L', 'O')},    {"FB", kr('F', 'B')},     {"PB", kr('P', 'B')},       {"FF", kr('F', 'F')},
        {"SB", kr('S', 'B')},      {"SF", kr('S', 'F')},     {"LOCK/EXIT", 0x4B4B4C54u}, {"10P", kr('1', '0')},
        {"SLOW", kr('S', 'L')},    {"EJECT", kr('E', 'J')},  {"SEQ", kr('S', 'W')},      {"MENU", kr('M', 'E')},
        {"STOP", kr('S', 'T')},    {"SEARCH", kr('S', 'E')}, {"PLAY", kr('P', 'F')},     {"ZOOM", kr('Z', 'O')},
        {"CH10", kr('C', '0')},    {"CH19", kr('C', '9')},   {"CH20", kr('C', 'A')},
    };
    // A digit key has a zero byte in place of its first letter, so "5" becomes 0x4B520035.
    if (label.size() == 1 && label[0] >= '0' && label[0] <= '9') return kr(0, label[0]);
    // CH11 to CH18 are computed from their last digit, so "CH15" gives C and 5, 0x4B524335. CH10,
    // CH19 and CH20 do not follow this and stand in the table.
    if (label.size() == 4 && label.compare(0, 3, "CH1") == 0 && label[3] >= '1' && label[3] <= '8')
        return kr('C', label[3]);
    for (const auto& l : kLabels)
        if (label == l.first) return l.second;
    return 0;
}

bool jog(int direction)
{
    return ioEvent(CBT_IO_JOG, 0, direction);
}

bool shuttle(int position)
{
    return ioEvent(CBT_IO_SHUTTLE, 0, position);
}

bool sensor(int sensor, int state)
{
    return ioEvent(CBT_IO_SENSOR, sensor, state);
}

bool tick()
{
    // The count is taken in a short locked step of its own, because recordingChanges() below takes
    // the same lock.
    const int n = withInput([](InputDevice& d) { return ++d.ticks; });
    if (core().running())
        for (const auto& c : dal::recordingChanges(core().recording(), core().cameras()))
            fireEncNotify(CBT_ENC_REC_STATE, c.first, c.second, nullptr);
    // Ticks fired by hand are added to the core's own count, so each one moves the number forward.
    return ioEvent(CBT_IO_TICK, core().ticks() + n, 0);
}

bool videoLoss(int camera, int state)
{
    return fireVin(CBT_VIN_VL, camera, state, nullptr);
}

bool motion(int camera, int state)
{
    return fireVin(CBT_VIN_MOTION, camera, state, nullptr);
}

bool motionTrace(int camera, const MotionTrace& trace)
{
    // the layer's own buffer, overwritten once the callback has returned
    MotionTrace buf = trace;
    const bool ok = fireVin(CBT_VIN_MDTRACE, camera, 0, &buf);
    // Spoils the buffer on purpose: a listener that kept the pointer instead of copying the trace
    // finds 0xA5 bytes here.
    std::memset(&buf, 0xA5, sizeof buf);
    return ok;
}

bool textLine(int kind, int channel, int value, const std::string& text)
{
    // A writable copy with its own terminator, which the fill below overwrites as well.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    const bool ok = firePos(kind, channel, value, buf.data());
    std::fill(buf.begin(), buf.end(), 'x');
    return ok;
}

bool encoderNotice(int type, int val1, int val2, const char* msg)
{
    return fireEncNotify(type, val1, val2, msg);
}

IoOutputs ioOutputs()
{
    return withInput([](InputDevice& d) { return d.out; });
}

int sensorOn(int s)
{
    // A sensor number outside 0 to 31 gives -1, the same answer as a sensor that was never set.
    return s < 0 || s >= 32 ? -1 : withInput([&](InputDevice& d) { return d.sensorOn[s]; });
}

int sensorNormallyOpen(int s)
{
    return s < 0 || s >= 32 ? -1 : withInput([&](InputDevice& d) { return d.sensorNo[s]; });
}

int audioOut()
{
    return withInput([](InputDevice& d) { return d.aout; });
}

std::vector<int32_t> audioLinks()
{
    return withInput([](InputDevice& d) { return d.ainLinks; });
}

PosCfg posSetup()
{
    return withInput([](InputDevice& d) { return d.pos; });
}

void setPosPorts(const PosInfo& ports)
{
    withInput([&](InputDevice& d) { d.ports = ports; });
}

} // namespace dalsim
