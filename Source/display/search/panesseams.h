#pragma once

// The seams between the search pane's core (queue, connector, answers, play state, drawing) and its parts built
// beside it: the executor of the work queue, the pane commands and host bridge, the month calendar and the time
// line. The pane holds one object of each, made by the make* functions below; tests put recording ones in their
// place (CAxPaneSearch::setCommands, setCalendar, setTimeline).

#include "display/search/playbackchoices.h"
#include "win/records.h"
#include "win/types.h"

#include <cstdint>
#include <memory>

class CAxPaneSearch;
class QWidget;
struct VQCommand;
struct WorkCommand;

// The executor: the work thread hands it every record of the queue, in order, one at a time (work thread only).
// It sets the pane's commandBusy to 1 when it starts a record and clears it when the record is done, except for a
// connector request that the connector accepted, which stays busy until the connector's next answer.
class ISearchExecutor
{
public:
    virtual ~ISearchExecutor() = default;
    // runs one record (the caller frees it); true when done, for a connector request the request's result
    virtual bool SendCommand(WorkCommand* command) = 0;
    // sends one request through the connector and applies its local effects; the connector's result
    virtual bool SendVQCommand(VQCommand* command) = 0;
};

// The pane commands and the host bridge: what the pane's buttons, lists and mouse clicks do, the named events of
// the host, and the pane messages those own; they keep the playback choices. Window thread only, but for choices()
// and SetKeyFrameOnly; the executor reaches ChangeDivision and SelectChannel through the window thread.
class IPaneCommands
{
public:
    virtual ~IPaneCommands() = default;
    // a copy of the playback choices, as the pane reads them (any thread)
    virtual PlaybackChoices choices() const = 0;
    // the key-frame mode a speed request of the pane decided, the other choices left as they are (any thread)
    virtual void SetKeyFrameOnly(bool on) = 0;
    // display index selected, the only one framed
    virtual void SelectDisplay(int index) = 0;
    // the layout, sound, speed and repeat choices of a first connection (the pane's restart)
    virtual void ResetChoices() = 0;
    // lays out division cells from channel start (negative: the pane chooses the page); keep forces the layout
    virtual void ChangeDivision(int division, int start, bool keep) = 0;
    // makes channel current; true when the channel buttons should go to single view
    virtual bool SelectChannel(int channel) = 0;
    // moves the sound to channel, or switches it off with -1
    virtual void SetAudioChannel(int channel, bool silent) = 0;
    // a pane control's command id (button clicked, list chosen)
    virtual void OnCommand(int id) = 0;
    // a named event with its "key=value;" parameters (either may be null)
    virtual void OnNamedEvent(const char16_t* name, const char16_t* params) = 0;
    // the window messages the pane does not take itself (UM_CHANGE_PANE, UM_PANE_ACTION 1, 2, 5, 6, 2229, 2227);
    // true when handled, with the result
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

// The month calendar, as the month answers and the play requests reach it. Window thread only.
class ICalendar
{
public:
    virtual ~ICalendar() = default;
    // the calendar's window (a child of the pane), null when it has none
    virtual QWidget* widget() = 0;
    // marks day d (1-31) for bit d-1 of mask; replace clears the marks first
    virtual void setDayMarks(uint32_t mask, bool replace) = 0;
    // all 32 marks off, repainted
    virtual void clearDayMarks() = 0;
    // date picking on (paused) or off (playing, file export starting)
    virtual void setPickingAllowed(bool on) = 0;
};

// The time line, as the play state, the day answers and the layout reach it. Window thread, except addBar,
// clearBars and setSuspended, which the answer thread calls while it loads a day.
class ITimeline
{
public:
    virtual ~ITimeline() = default;
    virtual QWidget* widget() = 0;
    // the server list is ready: rows for the channels, all shown; repeat selection only for server type 2
    virtual void create(int serverType, bool repeatEnabled, int rowCount, int visibleRows) = 0;
    // the control's place in the pane (its scroll bars go below and to the right of it)
    virtual void place(int x, int y, int width, int height) = 0;
    // one period of channel on the day; kind 254 records, 1 and 2 events
    virtual void addBar(const SYSTEMTIME& start, const SYSTEMTIME& end, int channel, int kind) = 0;
    virtual void clearBars() = 0;
    // the day shown (year, month, day); the scale is drawn again
    virtual void setDay(const SYSTEMTIME& day) = 0;
    // bars are not drawn while spans are loaded
    virtual void setSuspended(bool on) = 0;
    virtual void repaint() = 0;
    // the play cursor at a second of the day (-1 none) and the play state it moves in
    virtual void setCursor(int second, int playState) = 0;
    // the search mode: which bars are drawn
    virtual void setMode(int mode) = 0;
    // the layout's page: its first channel and how many channel rows it shows
    virtual void showRows(int firstChannel, int rows) = 0;
    // bars, cursor and repeat range gone (end of process)
    virtual void reset() = 0;
};

// Made by the pane, each in its part's own file: searchexecutor.cpp, cpanecommands.cpp, panecalendar.cpp,
// panetimeline.cpp.
std::unique_ptr<ISearchExecutor> makeSearchExecutor(CAxPaneSearch& pane);
std::unique_ptr<IPaneCommands> makePaneCommands(CAxPaneSearch& pane);
std::unique_ptr<ICalendar> makeCalendar(CAxPaneSearch& pane, QWidget* parent);
std::unique_ptr<ITimeline> makeTimeline(CAxPaneSearch& pane, QWidget* parent);
