#pragma once

#include <cstdint>

// Frames per second of one channel, counted per decoded frame on the decoding thread: the last whole second's count
// and the last whole minute's. One counter here (the arrays are kept for the form's sake).
class FrameRateMeter
{
public:
    ~FrameRateMeter() { Free(); }

    void Reset();
    void Start();
    // a started meter counted anew from now (a stream that starts again), without allocating
    void Restart();
    void Tick();
    void Free();
    // frames of the last whole second; 0 when the meter has no counters
    int rate() const { return m_lastSecond ? m_lastSecond[0] : 0; }
    int lastMinute() const { return m_lastMinute ? m_lastMinute[0] : 0; }

private:
    int m_count = 0;
    int64_t m_frequency = 0;
    int64_t m_secondStart = 0;
    int64_t m_minuteStart = 0;
    int* m_lastSecond = nullptr;
    int* m_lastMinute = nullptr;
    int* m_runningSecond = nullptr;
    int* m_runningMinute = nullptr;
};
