#pragma once

// One clock for the PC suite's tick counts, performance counter and local time, so that meters and play clocks
// can run on a clock a test moves by hand. Safe from any thread.

#include "win/records.h"

namespace win
{

class WIN_EXPORT Clock
{
public:
    virtual ~Clock();
    // monotonic time in nanoseconds from an arbitrary start
    virtual uint64_t monotonicNs() const;
    // wall time in milliseconds since 1970 (UTC)
    virtual int64_t utcMs() const;
};

// The clock every call below reads; null puts the system clock back. The clock is not owned.
WIN_EXPORT void setClock(Clock* clock);
WIN_EXPORT Clock& clock();

} // namespace win

// milliseconds of the monotonic clock, wrapping at 2^32
WIN_EXPORT DWORD GetTickCount();
WIN_EXPORT ULONGLONG GetTickCount64();
// the monotonic clock in nanoseconds, and its frequency (10^9)
WIN_EXPORT BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
WIN_EXPORT BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
WIN_EXPORT void GetLocalTime(SYSTEMTIME* st);
