/*
 * Keeps the state of the simulated layer and runs its event thread. Calls are written to a bounded
 * journal under one mutex, while start-up, callbacks, watchdog, ticks and jobs share a second one.
 * init() must come before start(), which launches loop(); that thread runs jobs queued by
 * runOnEventThread() and, between them, periodic ticks that fetch the recording plan, drive the
 * store and call the callbacks. User code is called with neither mutex held, so it may call back
 * into the layer. stopThread() ends the thread and releases callers still waiting for a job.
 */
#include "libdal/dalcore.h"

#include "libdal/simini.h"
#include "libdal/simlive.h"
#include "libdal/simstorage.h"
#include "libdal/simstore.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace dal
{

std::string arg(int v)
{
    return std::to_string(v);
}
std::string arg(unsigned v)
{
    return std::to_string(v);
}
std::string arg(long v)
{
    return std::to_string(v);
}
std::string arg(long long v)
{
    return std::to_string(v);
}

// %g keeps journal texts short: 30.0 becomes 30 and 7.5 stays 7.5.
std::string arg(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The quotes let a reader of the journal tell an empty text from a null pointer and a text from a
// number.
std::string arg(const char* s)
{
    return s ? "\"" + std::string(s) + "\"" : "null";
}

// Pointers are reduced to set or not set, so that journal texts are the same from run to run.
std::string arg(const void* p)
{
    return p ? "{...}" : "null";
}

DeviceState::DeviceState()
{
    addr.dhcp = 0;
    const uint8_t ip[4] = {192, 168, 0, 100}, mask[4] = {255, 255, 255, 0}, gw[4] = {192, 168, 0, 1},
                  dns[4] = {192, 168, 0, 1}, mac[6] = {0x00, 0x1c, 0xa0, 0x51, 0x00, 0x01};
    std::memcpy(addr.ip, ip, 4);
    std::memcpy(addr.mask, mask, 4);
    std::memcpy(addr.gateway, gw, 4);
    std::memcpy(addr.dns, dns, 4);
    std::memcpy(addr.mac, mac, 6);
}

// Takes over all fields except the hardware address, which is saved first because the assignment
// overwrites it.
void DeviceState::setAddress(const NetAddr& a)
{
    const NetAddr keep = addr;
    addr = a;
    std::memcpy(addr.mac, keep.mac, sizeof keep.mac);
}

Core& Core::instance()
{
    static Core core;
    return core;
}

// A program that ends without DalStop must not leave the event thread running into its static destructors.
Core::~Core()
{
    stopThread();
}

// Adds the call and then runs the hook on the calling thread. The shared pointer keeps the hook
// alive for this call even if setCallHook() replaces it meanwhile.
void Core::record(const char* fn, std::string args)
{
    std::shared_ptr<const std::function<void(const std::string&)>> hook;
    {
        std::lock_guard<std::mutex> lock(m_journalMutex);
        m_journal.push_back({fn, std::move(args)});
        // a long run keeps only the newest calls
        while (m_journal.size() > dalsim::kJournalLimit) m_journal.pop_front();
        hook = m_callHook;
    }
    // outside the lock: a hook may hold the caller's thread while others go on
    if (hook) (*hook)(fn);
}

void Core::setCallHook(std::function<void(const std::string&)> hook)
{
    std::lock_guard<std::mutex> lock(m_journalMutex);
    // An empty function is stored as a null pointer, which is what record() tests before calling.
    m_callHook = hook ? std::make_shared<const std::function<void(const std::string&)>>(std::move(hook)) : nullptr;
}

// Copying and clearing happen under one lock, so a call recorded by another thread is either in
// the result or left for the next one.
std::vector<dalsim::Call> Core::journal(bool clear)
{
    std::lock_guard<std::mutex> lock(m_journalMutex);
    std::vector<dalsim::Call> out(m_journal.begin(), m_journal.end());
    if (clear) m_journal.clear();
    return out;
}

void Core::clearJournal()
{
    std::lock_guard<std::mutex> lock(m_journalMutex);
    m_journal.clear();
}

static bool validBoardSize(int n)
{
    return n == 4 || n == 8 || n == 16 || n == 20;
}

// The board size from the settings file's "cameras=N", default 16.
static int camerasFromFile()
{
    // The range check alone would let 12 through, so the value is checked again against the real
    // board sizes; 12 gives 16.
    const int n = SimIni().number(QString(), QStringLiteral("cameras"), 16, 4, 20);
    return validBoardSize(n) ? n : 16;
}

// A size set by setCameras() wins over the file. Otherwise the file is read again when its path
// has changed or nothing is cached, which a count of 0 marks.
int Core::cameras()
{
    // read once a start; a test that changes the root reads its own file, and reset() forgets it
    const QString file = settingsFile();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_camerasOverride) return m_camerasOverride;
    if (m_fileCameras == 0 || m_fileRead != file) {
        m_fileCameras = camerasFromFile();
        m_fileRead = file;
    }
    return m_fileCameras;
}

// 0 removes the override and returns to the file's value. Other sizes that no board has are
// refused and leave the current one.
bool Core::setCameras(int n)
{
    if (n != 0 && !validBoardSize(n)) return false;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_camerasOverride = n;
    return true;
}

int Core::init()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_inited = true;
    return 0;
}

// Returns -1 before init(), and 0 without a second thread when already started.
int Core::start()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_inited) return -1;
    if (m_started) return 0;
    m_started = true;
    m_stopRequested = false;
    m_ticks = 0;
    // The new thread first needs m_stateMutex, held here, so it cannot run a job or tick before
    // m_threadId is set.
    m_thread = std::thread([this] { loop(); });
    m_threadId = m_thread.get_id();
    return 0;
}

int Core::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (std::this_thread::get_id() == m_threadId || onLane())
            return -1; // joining ourselves would hang; a callback must not stop the layer
    }
    stopThread();
    return 0;
}

int Core::exit()
{
    stopThread();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_inited = false;
    m_cb = Callbacks();
    return 0;
}

bool Core::running()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_started;
}

int Core::ticks()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_ticks;
}

int Core::tickInterval()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return int(m_tickInterval.count());
}

void Core::setTickInterval(int ms)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Zero or a negative value selects 1000 ms. loop() adds the interval when a tick fires, so the
    // tick already scheduled keeps its time.
    m_tickInterval = std::chrono::milliseconds(ms > 0 ? ms : 1000);
    m_wake.notify_all();
}

void Core::stopThread()
{
    stopTrace();
    stopLanes();
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_thread.joinable()) return;
        m_stopRequested = true;
        m_wake.notify_all();
        // Moving the thread out under the lock makes a second caller find nothing to join. The
        // join itself must happen unlocked, because loop() needs the mutex to see the stop
        // request.
        t = std::move(m_thread);
    }
    t.join();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_started = false;
    m_threadId = std::thread::id();
    // jobs that arrived too late never run
    for (auto& job : m_jobs) {
        // Wakes the callers blocked in runOnEventThread(), which then return false; without this
        // they would wait for good.
        job->done = true;
        job->ran = false;
    }
    m_jobs.clear();
    m_jobDone.notify_all();
}

void Core::setCallbacks(const std::function<void(Callbacks&)>& change)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    change(m_cb);
}

Callbacks Core::callbacks()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_cb;
}

// Queues the job and blocks until it has run or the layer stops. The caller must not hold a lock
// that the job needs.
bool Core::runOnEventThread(const std::function<void()>& fn)
{
    auto job = std::make_shared<Job>();
    job->fn = fn;
    std::unique_lock<std::mutex> lock(m_stateMutex);
    if (!m_started || m_stopRequested) return false;
    // On the event thread itself the job runs at once, since waiting for its own queue would never
    // end.
    if (std::this_thread::get_id() == m_threadId) {
        lock.unlock();
        fn();
        return true;
    }
    m_jobs.push_back(job);
    m_wake.notify_all();
    m_jobDone.wait(lock, [&] { return job->done; });
    return job->ran;
}

void Core::finish(const std::shared_ptr<Job>& job, bool ran)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    job->done = true;
    job->ran = ran;
    m_jobDone.notify_all();
}

void Core::loop()
{
    // the encoder asks the recorder how to record when recording starts and at every new minute
    std::vector<EncCamCfg> plan;
    int64_t planMinute = -1;
    auto next = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        next += m_tickInterval;
    }
    for (;;) {
        std::shared_ptr<Job> job;
        bool tick = false;
        int tickNo = 0;
        {
            std::unique_lock<std::mutex> lock(m_stateMutex);
            // Wakes for a stop, a job or the time of the next tick. A stop goes first, then jobs,
            // so a due tick waits until the queue is empty.
            m_wake.wait_until(lock, next, [&] { return m_stopRequested || !m_jobs.empty(); });
            if (m_stopRequested) return;
            if (!m_jobs.empty()) {
                job = m_jobs.front();
                m_jobs.pop_front();
            } else if (std::chrono::steady_clock::now() >= next) {
                tick = true;
                tickNo = ++m_ticks;
                next += m_tickInterval;
                const auto now = std::chrono::steady_clock::now();
                // With a 1000 ms interval, a tick due at 5000 but run at 7500 first gives 6000,
                // which is past, so the next is set to 8500.
                if (next < now) // a slow callback does not make a burst of ticks
                    next = now + m_tickInterval;
            }
        }
        if (job) {
            job->fn();
            finish(job, true);
        } else if (tick) {
            // One copy serves the whole tick; a registration made by a callback counts from the
            // next tick.
            const Callbacks cb = callbacks();
            const bool rec = recording();
            const time_t now = Store::now();
            // Dropping the plan makes the next recording start ask again at its first tick, even
            // within the same minute.
            if (!rec || !cb.encCfg.fn) {
                plan.clear();
                // Minutes are counted from the epoch: second 119 is in minute 1 and second 120 in
                // minute 2, which triggers a new request.
                planMinute = -1;
            } else if (plan.empty() || int64_t(now / 60) != planMinute) {
                plan.assign(DAL_MAX_CAMERAS, EncCamCfg{});
                struct tm local {
                };
                localtime_r(&now, &local);
                cb.encCfg.fn(cb.encCfg.ctx, &local, plan.data());
                planMinute = int64_t(now / 60);
            }
            // The store is ticked also without recording, then with no plan. Its notices go out
            // first, then recording changes, then the I/O tick.
            const std::vector<Store::Notice> notices =
                Store::instance().tick(rec, cameras(), plan.empty() ? nullptr : plan.data());
            for (const Store::Notice& n : notices)
                if (cb.encNotify.fn) cb.encNotify.fn(cb.encNotify.ctx, n.type, 0, 0, n.msg.c_str());
            // on this thread, as the store's notices: the encoder lane may be stopping with the layer
            if (cb.encNotify.fn)
                for (const auto& c : recordingChanges(rec, cameras()))
                    cb.encNotify.fn(cb.encNotify.ctx, CBT_ENC_REC_STATE, c.first, c.second, nullptr);
            if (cb.io.fn) cb.io.fn(cb.io.ctx, CBT_IO_TICK, tickNo, 0);
        }
    }
}

void Core::setWdt(int on, int seconds)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_wdt.on = on != 0;
    // A negative time-out keeps the previous one, while the count of keep-alives restarts with
    // each call.
    if (seconds >= 0) m_wdt.timeout = seconds;
    m_wdt.clears = 0;
}

void Core::clearWdt()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    ++m_wdt.clears;
}

dalsim::Watchdog Core::watchdog()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_wdt;
}

void Core::reset()
{
    // Must come before the lock below, which stopThread() takes itself, and before the state is
    // cleared, which the running thread still uses.
    stopThread();
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_inited = false;
        m_cb = Callbacks();
        m_camerasOverride = 0;
        m_fileCameras = 0;
        m_wdt = dalsim::Watchdog();
        m_tickInterval = std::chrono::milliseconds(1000);
        m_ticks = 0;
        m_device = DeviceState();
    }
    resetLive();
    clearJournal();
    setCallHook(nullptr);
}

} // namespace dal
