#pragma once

#include "display/search/panesseams.h"

#include <QPointer>

class CTimelinePanel;

// The pane's time line: a CTimelinePanel (the control and its two scroll bars) whose clicks are posted to the pane
// as message 2227. Window thread, except addBar, clearBars and setSuspended (the answer thread).
class CSearchTimeline : public ITimeline
{
public:
    CSearchTimeline(CAxPaneSearch& pane, QWidget* parent);
    ~CSearchTimeline() override;

    QWidget* widget() override;
    void create(int serverType, bool repeatEnabled, int rowCount, int visibleRows) override;
    void place(int x, int y, int width, int height) override;
    void addBar(const SYSTEMTIME& start, const SYSTEMTIME& end, int channel, int kind) override;
    void clearBars() override;
    void setDay(const SYSTEMTIME& day) override;
    void setSuspended(bool on) override;
    void repaint() override;
    void setCursor(int second, int playState) override;
    void setMode(int mode) override;
    void showRows(int firstChannel, int rows) override;
    void reset() override;

    CTimelinePanel* panel() const { return m_panel.data(); }

private:
    CAxPaneSearch& m_pane;
    QPointer<CTimelinePanel> m_panel; // owned by the pane window
};
