#pragma once

#include "display/live/caxpanelive.h"

// Test access to the live pane's private state: the session and layout the tests read back, the server type, the
// modes, and the dialogs they replace. Product code goes through the pane's accessors and operations.
class CAxPaneLivePeer
{
public:
    explicit CAxPaneLivePeer(CAxPaneLive& pane) : m_pane(pane) {}

    int serverType() const { return m_pane.m_serverType; }
    int channelCount() const { return m_pane.m_channelCount; }
    int maxDivision() const { return m_pane.m_maxDivision; }
    uint32_t channelMask() const { return m_pane.m_channelMask; }
    int currentChannel() const { return m_pane.m_currentChannel; }
    int selectedDisplay() const { return m_pane.m_selectedDisplay; }
    int division() const { return m_pane.m_division; }
    int firstChannel() const { return m_pane.m_firstChannel; }
    uint32_t visibleMask() const { return m_pane.m_visibleMask; }
    bool switching() const { return m_pane.m_switching; }
    bool fullScreen() const { return m_pane.m_fullScreen; }
    bool setupAllowed() const { return m_pane.m_setupAllowed; }
    uint32_t recorderVersion() const { return m_pane.m_recorderVersion; }
    LivePaneDialogs& dialogs() { return m_pane.m_dialogs; }

private:
    CAxPaneLive& m_pane;
};

inline CAxPaneLivePeer livePaneState(CAxPaneLive& pane)
{
    return CAxPaneLivePeer(pane);
}
