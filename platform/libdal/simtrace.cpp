// The motion trace the simulated device reports by itself in the desktop run (`trace=1` in its settings file): a
// patch of cells that wanders over the picture of the camera whose trace is on, four times a second.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simini.h"
#include "libdal/simlive.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{

using dal::core;

constexpr auto kTraceStep = std::chrono::milliseconds(250);

// One position along a line that goes back and forth over 0..span.
int bounce(int step, int span)
{
    if (span <= 0) return 0;
    const int t = step % (2 * span);
    return t <= span ? t : 2 * span - t;
}

// The camera whose trace is on, -1 when none.
int tracedCamera()
{
    const int cams = core().cameras();
    for (int c = 0; c < cams; ++c)
        if (dalsim::camera(c).mdTrace == 1) return c;
    return -1;
}

class TraceThread
{
public:
    ~TraceThread() { stop(); }

    void start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable()) return;
        m_stop = false;
        m_thread = std::thread([this] { loop(); });
    }

    bool running()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread.joinable();
    }

    void stop()
    {
        std::thread t;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable()) return;
            m_stop = true;
            m_wake.notify_all();
            t = std::move(m_thread);
        }
        // never from the trace thread itself: it only fires the callback, which does not switch the trace
        t.join();
    }

private:
    void loop()
    {
        EncoderCaps enc{};
        DalGetCaps(nullptr, &enc, nullptr);
        const int cols = std::clamp(int(enc.md_col), 1, 32), rows = std::clamp(int(enc.md_row), 1, 18);
        for (int step = 0;; ++step) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (m_wake.wait_for(lock, kTraceStep, [&] { return m_stop; })) return;
            }
            const int cam = tracedCamera();
            if (cam >= 0) dalsim::motionTrace(cam, dalsim::movingTrace(step, cols, rows));
        }
    }

    std::mutex m_mutex; // guards m_thread and m_stop
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

TraceThread g_trace;

} // namespace

namespace dal
{

void traceSwitched()
{
    const bool wanted =
        core().running() && SimIni().number(QString(), QStringLiteral("trace"), 0, 0, 1) == 1 && tracedCamera() >= 0;
    if (wanted)
        g_trace.start();
    else
        g_trace.stop();
}

void stopTrace()
{
    g_trace.stop();
}

} // namespace dal

namespace dalsim
{

MotionTrace movingTrace(int step, int cols, int rows)
{
    MotionTrace t{};
    cols = std::clamp(cols, 1, 32);
    rows = std::clamp(rows, 1, 18);
    // a patch of 4 x 3 cells on a slanted path, and a single cell that follows it a little behind
    const int w = std::min(4, cols), h = std::min(3, rows);
    const int x = bounce(step, cols - w), y = bounce(step * 2 / 3, rows - h);
    for (int r = y; r < y + h; ++r)
        for (int c = x; c < x + w; ++c) t.rows[r] |= 1u << c;
    const int fx = bounce(step + cols / 2, cols - 1), fy = bounce(step / 2 + rows / 2, rows - 1);
    t.rows[fy] |= 1u << fx;
    return t;
}

bool traceRunning()
{
    return g_trace.running();
}

} // namespace dalsim
