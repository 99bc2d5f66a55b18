// Long jobs of the simulated device layer (internal): each job is a state machine whose steps run one at a time on
// the layer's event thread, so ticks and other callbacks interleave with them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dal
{

class StepRunner
{
public:
    // One step on the event thread; returns true while more steps follow.
    using Step = std::function<bool()>;

    ~StepRunner();

    // Queues a job; jobs run one after the other. A holdable job pauses where holdAfter says.
    void post(Step job, bool holdable = false);
    // Waits until every job queued so far has ended. Not from the event thread.
    void waitIdle();
    // Drops queued jobs, ends a paused one and waits for the running step; later posts start afresh.
    void clear();

    // The next holdable job pauses before its step number `steps` (from 0; 0 = no pause) until release.
    void holdAfter(int steps);
    bool waitHeld(int timeoutMs);
    void release();

private:
    void loop();

    std::mutex m_lock; // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_idleCv;
    std::deque<std::pair<Step, bool>> m_jobs;
    bool m_busy = false;
    bool m_quit = false;
    int m_holdAt = 0;
    bool m_held = false;
    std::thread m_thread;
};

} // namespace dal
