#pragma once

#include "display/search/panesseams.h"

#include <QString>

// The executor of the pane's work queue: runs each record on the work thread; division, channel and mode steps
// reach the widgets through the window thread, requests go to the connector.
class CSearchExecutor : public ISearchExecutor
{
public:
    explicit CSearchExecutor(CAxPaneSearch& pane) : m_pane(pane) {}
    bool SendCommand(WorkCommand* command) override;
    bool SendVQCommand(VQCommand* command) override;

    // "%02dCH ~ %02dCH" of the lowest and highest of channels 0-19 in mask (1-based), "0" for none
    static QString channelRange(uint32_t mask);

private:
    CAxPaneSearch& m_pane;
};
