#pragma once

#include "main/tsetupth.h"

// Test access to the settings-apply thread's request and its start delay; product code goes through TSetupth's
// accessors.
class TSetupthPeer
{
public:
    explicit TSetupthPeer(TSetupth& th) : m_th(th) {}

    int& flag() { return m_th.m_flag; }
    QString& val1() { return m_th.m_val1; }
    int& val2() { return m_th.m_val2; }
    QString& text() { return m_th.m_text; }
    std::atomic<int>& addrChanged() { return m_th.m_addrChanged; }
    int& startDelayMs() { return m_th.m_startDelayMs; }

private:
    TSetupth& m_th;
};

inline TSetupthPeer setupthState(TSetupth& th)
{
    return TSetupthPeer(th);
}
