#pragma once

#include "setup/tsetupwnd.h"

// Test access to the setup frame's menu and page state; product code goes through TSetupWnd's accessors.
class TSetupWndPeer
{
public:
    explicit TSetupWndPeer(TSetupWnd& w) : m_w(w) {}

    int& startMenu() { return m_w.m_startMenu; }
    int& menu() { return m_w.m_menu; }
    int& lastMenu() { return m_w.m_lastMenu; }
    int& nextPage() { return m_w.m_nextPage; }
    int& page() { return m_w.m_page; }
    int& askShutdown() { return m_w.m_askShutdown; }
    int& pipHold() { return m_w.m_pipHold; }
    int& running() { return m_w.m_running; }
    int& lockWaitMs() { return m_w.m_lockWaitMs; }

private:
    TSetupWnd& m_w;
};

inline TSetupWndPeer setupWndState(TSetupWnd& w)
{
    return TSetupWndPeer(w);
}
