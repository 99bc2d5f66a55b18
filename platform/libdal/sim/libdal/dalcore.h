// State of the simulated device layer (internal): the call journal, the board, the callbacks and the event thread.
#pragma once

#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dal
{

// Formats call arguments for the journal.
std::string arg(int v);
std::string arg(unsigned v);
std::string arg(long v);
std::string arg(long long v);
std::string arg(double v);
std::string arg(const char* s);
std::string arg(const void* p);
// Any other record pointer shows as "{...}" or "null".
template <typename T> std::string arg(const T* p)
{
    return arg(static_cast<const void*>(p));
}

template <typename... A> std::string args(const A&... a)
{
    std::string out;
    ((out += (out.empty() ? "" : ", ") + arg(a)), ...);
    return out;
}

// Journals a call of fn with its arguments and answers 0: the whole body of a function the simulation only records.
template <typename... A> int recorded(const char* fn, const A&... a);

// One registered callback with the context it gets back as its first argument.
template <typename Fn> struct Slot {
    Fn fn = nullptr;
    void* ctx = nullptr;
};

// Registered callbacks, one slot a kind (the two encoder callbacks share their context).
struct Callbacks {
    Slot<CbIo> io;
    Slot<CbVin> vin;
    Slot<CbPos> pos;
    Slot<CbEncCfg> encCfg;
    Slot<CbEncNotify> encNotify;
    Slot<CbDecInfo> dec;
    Slot<CbNet> net;
    Slot<CbNese> nese;
    Slot<CbBackup> backup;
};

// What the simulated device keeps between calls; extend here as callers need more.
struct DeviceState {
    NetAddr addr{};
    bool recording = false; // between DalEncrStart and DalEncrStop or DalStop
    DeviceState();
    // Takes a new interface address; the MAC stays the board's.
    void setAddress(const NetAddr& a);
};

class Core
{
public:
    static Core& instance();
    ~Core();

    void record(const char* fn, std::string args);
    std::vector<dalsim::Call> journal(bool clear);
    void clearJournal();
    void setCallHook(std::function<void(const std::string&)> hook);

    int cameras();
    bool setCameras(int n);

    // Lifecycle; results as the device layer answers them.
    int init();
    int start();
    int stop();
    int exit();
    bool running();
    int ticks();
    int tickInterval();
    void setTickInterval(int ms);

    // Registration and a snapshot for delivery.
    void setCallbacks(const std::function<void(Callbacks&)>& change);
    Callbacks callbacks();

    // Runs job on the event thread and waits for it. False when not started (the job did not run).
    bool runOnEventThread(const std::function<void()>& job);

    // Watchdog.
    void setWdt(int on, int seconds);
    void clearWdt();
    dalsim::Watchdog watchdog();

    // Runs f with the device state under the state lock; f must not call back into the layer.
    template <typename F> auto withDevice(F&& f)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        return f(m_device);
    }
    bool recording()
    {
        return withDevice([](const DeviceState& d) { return d.recording; });
    }

    void reset();

private:
    struct Job {
        std::function<void()> fn;
        bool done = false;
        bool ran = false;
    };

    void loop();
    void stopThread();
    void finish(const std::shared_ptr<Job>& job, bool ran);

    std::mutex m_journalMutex;                                                 // guards m_journal
    std::deque<dalsim::Call> m_journal;                                        // the newest dalsim::kJournalLimit calls
    std::shared_ptr<const std::function<void(const std::string&)>> m_callHook; // guarded by m_journalMutex

    std::mutex m_stateMutex;           // guards everything below
    std::condition_variable m_wake;    // event thread: a job, a stop or the next tick
    std::condition_variable m_jobDone; // waiters of runOnEventThread
    std::deque<std::shared_ptr<Job>> m_jobs;
    Callbacks m_cb;
    int m_camerasOverride = 0;
    // the settings file's board size, read once for the root it was read under (0: not read yet)
    int m_fileCameras = 0;
    QString m_fileRead;
    bool m_inited = false;
    bool m_started = false;
    bool m_stopRequested = false;
    int m_ticks = 0;
    std::chrono::milliseconds m_tickInterval{1000};
    std::thread m_thread;
    std::thread::id m_threadId;
    dalsim::Watchdog m_wdt;
    DeviceState m_device;
};

inline Core& core()
{
    return Core::instance();
}

template <typename... A> int recorded(const char* fn, const A&... a)
{
    core().record(fn, args(a...));
    return 0;
}

// Name of the board in its capability record, and its reset to "Zorb-sim" (simstart.cpp).
std::string boardName();
void resetStart();
// Callback threads of their own for the families that the device calls from other threads than the I/O one.
enum Lane { LaneVin, LanePos, LaneEnc, LaneDec, LaneCount };
// Runs job on the lane's thread (started on first use) and waits for it; at once when already on that thread.
// False when the layer is not started (the job did not run).
bool runOnLane(Lane lane, const std::function<void()>& job);
// Ends every lane thread; jobs that arrive later start it again. Not from a lane's own thread.
void stopLanes();
// Whether the calling thread is one of the lanes.
bool onLane();
// Forgets the I/O, audio and text-input device state (siminput.cpp).
void resetInput();
// The cameras whose recording state (1 recording, 0 not) changed since the last call, to be told as the encoder's
// CBT_ENC_REC_STATE: every camera of the board records while the encoder does.
std::vector<std::pair<int, int>> recordingChanges(bool recording, int cameras);

// Forgets the network side's state and its pending test answers (simnet.cpp).
void resetNet();
// The device clock (DalSysGetTime's) in ms since 1970, from one reading (simnet.cpp).
int64_t deviceNowMs();
// Audio inputs of a board of `cameras` (the first cameras have them): min(cameras, 4), or `audios=N` of the
// settings file (0 up to the cameras), read at each call (dal.cpp).
int boardAudios(int cameras);

} // namespace dal
