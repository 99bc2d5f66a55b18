#pragma once

#include "win/types.h"

#include <atomic>

// Play states.
enum PlayState : int {
    PlayIdle = 0,
    PlayStepped = 1,
    PlayBackward = 2,
    PlayPaused = 4,
    PlayForward = 5,
    PlaySteppedForward = 6
};

// What the answer to a goto is followed by (set when the goto is asked for).
enum class PlayAction : int {
    None = 0,
    Still = 1,        // a goto the user asked for: the picture there, still
    Play = 2,         // a goto of the play clock, or play: playing on
    StepBackward = 4, // a frame back
    StepForward = 5   // a frame forward
};

// The search pane's play as its window, work and connector threads share it: the state the recorder's answers set,
// the action the next goto answer carries out, the direction, the play clock's start tick and speed, and whether
// the next pause answer only clears the displays a layout closed. Each value is atomic on its own.
class CPanePlay
{
public:
    int state() const { return m_state.load(); } // a PlayState
    void setState(int state) { m_state = state; }
    bool playing() const
    {
        const int s = m_state.load();
        return s == PlayForward || s == PlayBackward;
    }

    PlayAction action() const { return m_action.load(); }
    void setAction(PlayAction action) { m_action = action; }

    // the direction of play (false: backward)
    bool forward() const { return m_forward.load(); }
    void setForward(bool on) { m_forward = on; }
    // playing forward, or stepping a frame forward
    bool movingForward() const { return forward() || action() == PlayAction::StepForward; }

    // the tick the play clock counts from (0: not counting) and its speed
    DWORD clockTick() const { return m_clockTick.load(); }
    void setClockTick(DWORD tick) { m_clockTick = tick; }
    double clockSpeed() const { return m_clockSpeed.load(); }
    void setClockSpeed(double speed) { m_clockSpeed = speed; }

    bool pauseClearsDisplays() const { return m_pauseClearsDisplays.load(); }
    void setPauseClearsDisplays(bool on) { m_pauseClearsDisplays = on; }
    // the flag, cleared
    bool takePauseClearsDisplays() { return m_pauseClearsDisplays.exchange(false); }

    // as before the first connection
    void reset()
    {
        m_state = PlayIdle;
        m_action = PlayAction::None;
        m_forward = true;
        m_clockTick = 0;
        m_clockSpeed = 1.0;
        m_pauseClearsDisplays = false;
    }

private:
    std::atomic<int> m_state{PlayIdle};
    std::atomic<PlayAction> m_action{PlayAction::None};
    std::atomic<bool> m_forward{true};
    std::atomic<DWORD> m_clockTick{0};
    std::atomic<double> m_clockSpeed{1.0};
    std::atomic<bool> m_pauseClearsDisplays{false};
};
