/*
 * Supplies the tick, performance-counter and local-time calls from one replaceable clock, so that
 * swapping it moves them together. They ask clock() for the source at the moment of the call: the
 * installed one, or the built-in one over std::chrono when none is installed. Elapsed-time calls
 * read monotonic nanoseconds, while the local time reads UTC milliseconds.
 */
#include "win/clock.h"

#include <atomic>
#include <chrono>

namespace win
{

namespace
{
Clock g_systemClock;
std::atomic<Clock*> g_clock{nullptr};
} // namespace

Clock::~Clock() = default;

uint64_t Clock::monotonicNs() const
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

int64_t Clock::utcMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void setClock(Clock* c)
{
    // Only the pointer is kept: the caller still owns the clock and must keep it alive while
    // installed. Null brings the system clock back.
    g_clock.store(c);
}

Clock& clock()
{
    Clock* c = g_clock.load();
    return c ? *c : g_systemClock;
}

} // namespace win

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count starts again at 0 after 2^32 ms, about 49.7 days.
    return static_cast<DWORD>(GetTickCount64());
}

ULONGLONG GetTickCount64()
{
    return win::clock().monotonicNs() / 1000000u;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (!count) return FALSE;
    count->QuadPart = static_cast<LONGLONG>(win::clock().monotonicNs());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (!frequency) return FALSE;
    frequency->QuadPart = 1000000000;
    return TRUE;
}

void GetLocalTime(SYSTEMTIME* st)
{
    if (!st) return;
    const int64_t ms = win::clock().utcMs();
    *st = win::unixToLocalSystemTime(ms / 1000);
    st->wMilliseconds = static_cast<WORD>(ms % 1000);
}
