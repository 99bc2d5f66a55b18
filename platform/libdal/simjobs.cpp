/*
 * Runs queued jobs one at a time on a worker thread that starts with the first post. A job is a
 * function called again and again on the core's event thread until it returns false. One lock
 * guards the queue and flags but is released during a step. A holdable job can be paused between
 * steps, and clear() drops everything and joins the worker.
 */
#include "libdal/simjobs.h"

#include "libdal/dalcore.h"

#include <chrono>

namespace dal
{

StepRunner::~StepRunner()
{
    clear();
}

void StepRunner::post(Step job, bool holdable)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_thread.joinable()) {
        m_quit = false;
        m_thread = std::thread([this] { loop(); });
    }
    m_jobs.emplace_back(std::move(job), holdable);
    m_wake.notify_all();
}

void StepRunner::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Also returns when no worker exists, as before the first post or after clear().
    m_idleCv.wait(lock, [this] { return (m_jobs.empty() && !m_busy) || !m_thread.joinable(); });
}

// Must not be called from a step: it would wait for the worker, which waits for that step.
void StepRunner::clear()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_quit = true;
        m_jobs.clear();
        m_holdAt = 0;
        m_wake.notify_all();
        t = std::move(m_thread);
    }
    if (t.joinable()) t.join();
    std::lock_guard<std::mutex> lock(m_lock);
    m_busy = false;
    m_held = false;
    m_idleCv.notify_all();
}

void StepRunner::holdAfter(int steps)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Zero or less lifts the hold, which is how release() works.
    m_holdAt = steps > 0 ? steps : 0;
    m_wake.notify_all();
}

bool StepRunner::waitHeld(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_idleCv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_held; });
}

void StepRunner::release()
{
    holdAfter(0);
}

void StepRunner::loop()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_quit) {
        if (m_jobs.empty()) {
            m_idleCv.notify_all();
            m_wake.wait(lock);
            continue;
        }
        // named copies, not a structured binding: a lambda below captures the job
        auto front = std::move(m_jobs.front());
        m_jobs.pop_front();
        auto& job = front.first;
        const bool holdable = front.second;
        m_busy = true;
        for (int step = 0; !m_quit; ++step) {
            // With m_holdAt at 2, steps 0 and 1 run and the job pauses before its third.
            if (holdable && m_holdAt > 0 && step == m_holdAt) {
                m_held = true;
                m_idleCv.notify_all();
                m_wake.wait(lock, [this] { return m_quit || m_holdAt == 0; });
                m_held = false;
                if (m_quit) break;
            }
            // Unlocked so that the step may post further jobs.
            lock.unlock();
            bool more = false;
            // refused after DalStop: the job is dropped
            const bool ran = core().runOnEventThread([&] { more = job(); });
            lock.lock();
            if (!ran || !more) break;
        }
        m_busy = false;
    }
    m_idleCv.notify_all();
}

} // namespace dal
