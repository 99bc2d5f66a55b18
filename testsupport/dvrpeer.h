#pragma once

#include "dvr/tdvrapi.h"

// Test access to the bridge's private state families. The bridge's own tests, the fixtures and the screen gallery
// set up and read the state directly; product code goes through TDVRAPI's accessors and operations.
class TDvrApiPeer
{
public:
    explicit TDvrApiPeer(TDVRAPI& api) : m_api(api) {}

    QWidget*& sendTo() { return m_api.m_sendTo; }
    char (&loginUser())[16] { return m_api.m_loginUser; }
    int& wdtOn() { return m_api.m_wdtOn; }
    std::atomic<int>& panicOn() { return m_api.m_panicOn; }
    StartState& start() { return m_api.m_start; }
    CapsState& caps() { return m_api.m_caps; }
    LiveState& live() { return m_api.m_live; }
    std::recursive_mutex& picLock() { return m_api.m_picLock; }
    std::mutex& alarmLock() { return m_api.m_alarmLock; }
    std::mutex& settingsLock() { return m_api.m_settingsLock; }
    InputState& input() { return m_api.m_input; }
    SearchState& search() { return m_api.m_search; }
    PlaybackState& play() { return m_api.m_play; }
    BackupState& backup() { return m_api.m_backup; }
    NetState& net() { return m_api.m_net; }
    StorageState& storage() { return m_api.m_storage; }
    JobState& jobs() { return m_api.m_jobs; }

private:
    TDVRAPI& m_api;
};

inline TDvrApiPeer bridgeState(TDVRAPI& api)
{
    return TDvrApiPeer(api);
}
