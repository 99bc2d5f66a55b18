/*
 * Counts ticks into a running second, publishes the total once a second has passed and adds it to
 * a running minute published in the same way. Start allocates the counters and takes the start
 * times; before it, Tick and Restart return at once because m_count is 0.
 */
#include "display/frameratemeter.h"

#include "win/clock.h"

namespace
{
int64_t counterNow()
{
    LARGE_INTEGER v{};
    QueryPerformanceCounter(&v);
    return v.QuadPart;
}
} // namespace

void FrameRateMeter::Reset()
{
    Free();
    m_count = 0;
    m_frequency = m_secondStart = m_minuteStart = 0;
}

void FrameRateMeter::Start()
{
    Free();
    m_count = 1;
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    m_frequency = f.QuadPart;
    m_secondStart = m_minuteStart = counterNow();
    m_lastSecond = new int[m_count]();
    m_lastMinute = new int[m_count]();
    m_runningSecond = new int[m_count]();
    m_runningMinute = new int[m_count]();
}

void FrameRateMeter::Restart()
{
    if (m_count == 0) return;
    for (int i = 0; i < m_count; ++i) m_lastSecond[i] = m_lastMinute[i] = m_runningSecond[i] = m_runningMinute[i] = 0;
    m_secondStart = m_minuteStart = counterNow();
}

void FrameRateMeter::Tick()
{
    if (m_count == 0) return;
    const int64_t now = counterNow();
    m_runningSecond[0] += 1;
    // A second ends only on a tick, so rate() keeps its last value while no ticks arrive.
    if (now - m_secondStart < m_frequency) return;
    for (int i = 0; i < m_count; ++i) {
        m_lastSecond[i] = m_runningSecond[i];
        m_runningSecond[i] = 0;
        m_runningMinute[i] += m_lastSecond[i];
    }
    m_secondStart = now;
    // At a frequency of 10,000,000 this is 600,000,000 counts.
    if (now - m_minuteStart < 60 * m_frequency) return;
    for (int i = 0; i < m_count; ++i) {
        m_lastMinute[i] = m_runningMinute[i];
        m_runningMinute[i] = 0;
    }
    m_minuteStart = now;
}

void FrameRateMeter::Free()
{
    delete[] m_lastSecond;
    delete[] m_lastMinute;
    delete[] m_runningSecond;
    delete[] m_runningMinute;
    // Nulled so that a second Free deletes nothing and rate() gives 0.
    m_lastSecond = m_lastMinute = m_runningSecond = m_runningMinute = nullptr;
    m_count = 0;
}
