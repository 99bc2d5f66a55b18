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

template <typename... A> std::string args(const A&... a)
{
    std::string out;
    ((out += (out.empty() ? "" : ", ") + arg(a)), ...);
    return out;
}

// Registered callbacks with their contexts.
struct Callbacks {
    CbIo io = nullptr;
    void* ioCtx = nullptr;
    CbVin vin = nullptr;
    void* vinCtx = nullptr;
    CbPos pos = nullptr;
    void* posCtx = nullptr;
    CbEncCfg encCfg = nullptr;
    CbEncNotify encNotify = nullptr;
    void* encCtx = nullptr;
    CbDecInfo dec = nullptr;
    void* decCtx = nullptr;
    CbNet net = nullptr;
    void* netCtx = nullptr;
    CbNese nese = nullptr;
    void* neseCtx = nullptr;
    CbBackup backup = nullptr;
    void* backupCtx = nullptr;
};

// What the simulated device keeps between calls; extend here as callers need more.
struct DeviceState {
    int layout = 0;               // layout code on the main output, 0 = none yet
    int32_t chain[DAL_MAX_CELLS]; // channels of its cells
    NetAddr addr{};
    bool recording = false; // between DalEncrStart and DalEncrStop or DalStop
    DeviceState();
};

class Core
{
public:
    static Core& instance();
    ~Core();

    void record(const char* fn, std::string args);
    std::vector<dalsim::Call> journal(bool clear);
    void clearJournal();

    int cameras();
    bool setCameras(int n);

    // Lifecycle; results as the device layer answers them.
    int init();
    int start();
    int stop();
    int exit();
    bool running();
    int ticks();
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

    std::mutex m_journalMutex; // guards m_journal
    std::vector<dalsim::Call> m_journal;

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

} // namespace dal
