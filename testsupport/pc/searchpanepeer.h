#pragma once

#include "display/search/caxpanesearch.h"
#include "display/search/cpanecommands.h"

// Test access to the search pane's private state: the session's channels as the grid sets them, the answers' state,
// the span lists (under the pane's time lock) and the hooks that see message boxes and play actions. The pane's own
// tests, the screen gallery, the benchmarks and the fuzzers set up and read the state directly; product code goes
// through the pane's accessors and operations.
class CAxPaneSearchPeer
{
public:
    explicit CAxPaneSearchPeer(CAxPaneSearch& pane) : m_pane(pane) {}

    int& channelCount() { return m_pane.m_channelCount; }
    int& maxDivision() { return m_pane.m_maxDivision; }
    uint32_t& channelMask() { return m_pane.m_channelMask; }
    int& lastEventKindIndex() { return m_pane.m_lastEventKindIndex; }
    std::atomic<int>& leadChannel() { return m_pane.m_leadChannel; }
    SYSTEMTIME& thumbnailPictureTime() { return m_pane.m_thumbnailPictureTime; }
    SpanList (&channelSpans())[kPlayChannels] { return m_pane.m_channelSpans; }
    SpanList (&recordSpans())[kPlayChannels] { return m_pane.m_recordSpans; }
    SpanList (&eventSpans1())[kPlayChannels] { return m_pane.m_eventSpans1; }
    std::function<void(const QString&, const QString&)>& messageBoxHook() { return m_pane.m_messageBoxHook; }
    std::function<void(uint32_t, const std::u16string&)>& playActionSpy() { return m_pane.m_playActionSpy; }
    // the clock's timer as it fires when the second has changed
    void dateTextTimerInANewSecond()
    {
        m_pane.m_lastDrawnSecond = -1;
        m_pane.onDateTextTimer();
    }

private:
    CAxPaneSearch& m_pane;
};

inline CAxPaneSearchPeer searchPaneState(CAxPaneSearch& pane)
{
    return CAxPaneSearchPeer(pane);
}

// Test access to the search pane commands' private state: the playback choices the tests set up, and the dialogs
// they replace (on the window thread, no other thread running). Product code goes through the commands' operations
// and the pane's copy of the choices.
class CPaneCommandsPeer
{
public:
    explicit CPaneCommandsPeer(CPaneCommands& commands) : m_commands(commands) {}

    PlaybackChoices& choices() { return m_commands.m_choices; }
    std::function<QString(const QString&)>& saveDialog() { return m_commands.m_saveDialog; }
    std::function<int()>& printDialog() { return m_commands.m_printDialog; }
    std::function<void(const QString&, const QString&)>& errorBox() { return m_commands.m_errorBox; }

private:
    CPaneCommands& m_commands;
};

// the peer of a pane's own commands (not a test's recording ones)
inline CPaneCommandsPeer commandsState(IPaneCommands& commands)
{
    return CPaneCommandsPeer(dynamic_cast<CPaneCommands&>(commands));
}
