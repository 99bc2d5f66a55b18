#pragma once

#include "connector/sessioninfo.h"
#include "connector/vqcommand.h"
#include "display/ceventsink.h"
#include "display/ceventsource.h"
#include "display/ctimedisplay.h"
#include "display/frameratemeter.h"
#include "display/search/paneplay.h"
#include "display/search/panesseams.h"
#include "display/search/panetime.h"
#include "display/search/searchconnectorlibrary.h"
#include "display/search/searchlogin.h"
#include "display/search/workqueue.h"
#include "display/skelvratable.h"
#include "skelvra/widgetwindow.h"
#include "win/types.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CButtonCtrl;
class CDisplaySkelvra;
class QComboBox;
class QScrollBar;
class QTimer;

// The pane's private messages (besides the suite's UM_* numbers).
constexpr UINT UM_SEARCH_TIMELINE = 2227;    // the time line's clicks (sub-code in wParam)
constexpr UINT UM_SEARCH_THUMBNAIL = 2229;   // display clicks in thumbnail mode
constexpr UINT UM_SEARCH_RUN = WM_APP + 83;  // runs the functions queued for the window thread
constexpr UINT UM_SEARCH_CALL = WM_APP + 84; // runs the function lParam points to (a send from another thread)

// Sub-codes of UM_PANE_ACTION.
constexpr WPARAM kActShowDate = 1;
constexpr WPARAM kActMarkDays = 2;
constexpr WPARAM kActDaySpans = 3;
constexpr WPARAM kActDoubleClick = 5;
constexpr WPARAM kActRightClick = 6;
constexpr WPARAM kActEndProcess = 7;

// Command ids of the pane's controls.
constexpr int kIdPane = 14000;
constexpr int kIdChannelFirst = 14001; // 14001-14020
constexpr int kIdDivisionBase = 15000; // 15000 + division
constexpr int kIdPrevFrame = 15101;
constexpr int kIdReverse = 15102;
constexpr int kIdPause = 15103;
constexpr int kIdPlay = 15104;
constexpr int kIdNextFrame = 15106;
constexpr int kIdModeChange = 15201;
constexpr int kIdSave = 15301;
constexpr int kIdPrint = 15302;
constexpr int kIdPowerSearch = 15303;
constexpr int kIdPanorama = 15304;
constexpr int kIdSpeedLeft = 15305;
constexpr int kIdSpeedRight = 15306;
constexpr int kIdHour = 15307;
constexpr int kIdMinute = 15308;
constexpr int kIdSecond = 15309;
constexpr int kIdTimeline = 15310;
constexpr int kIdTimelineH = 15311;
constexpr int kIdTimelineV = 15312;
constexpr int kIdTimeSearch = 15313;
constexpr int kIdSelectHour = 15314;
constexpr int kIdSelectMinute = 15315;
constexpr int kIdSelectSecond = 15316;
constexpr int kIdSearch = 15317;
constexpr int kIdExit = 15999;

// Window timers.
constexpr int kTimerClock = 2;     // the play clock, 100 ms
constexpr int kTimerDateText = 3;  // date and time text, 500 ms
constexpr int kTimerForceExit = 4; // forced exit, 10 s after the host's exit

// Search modes.
constexpr int kModeAll = 255;
constexpr int kModeRecord = 254;

// Channels that have play state and span lists.
constexpr int kPlayChannels = 20;

// One channel's place in the day's spans.
struct ChannelPlayState {
    SYSTEMTIME entry{};
    SYSTEMTIME exit{};
    SYSTEMTIME followingEntry{};
    SYSTEMTIME lastFrameTime{};
    int spanIndex = 0;
    uint8_t inSpan = 0;
    int resolutionClass = 0;
    int width = 0;
    int height = 0;
};

// A list of one channel's spans, in time order.
using SpanList = std::vector<PlaySpan>;

// The search and playback pane: one per library load, built at load without a window; Create gives it its window
// (a child of the host's window). Widgets, timers and painting run on the window thread; the work thread runs the
// queue; the connector calls the six procedures on its own threads. Shared state: the queue (its lock), commandBusy
// (atomic), the play times, channel records, span lists, current date and time, search mode and current channel
// (the time lock), commandsEnabled, drawEnabled and the pending-open flag (the command lock).
class CAxPaneSearch
{
public:
    CAxPaneSearch();
    ~CAxPaneSearch();
    CAxPaneSearch(const CAxPaneSearch&) = delete;
    CAxPaneSearch& operator=(const CAxPaneSearch&) = delete;

    // ---- window (pane window, grid, painting, sizing) ----
    // the pane window (control id 14000) as a child of parent; null when it cannot be made
    QWidget* create(QWidget* parent);
    QWidget* window() const { return m_widget; }
    HWND hwnd() const { return m_window ? m_window->hwnd() : nullptr; }
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // runs fn on the window thread: now when called there (or without a window), else queued to it
    void runOnWindow(std::function<void()> fn);
    // runs fn on the window thread and waits for it (nothing when the window is gone)
    void runOnWindowAndWait(const std::function<void()>& fn);
    // the pane window enabled or not (on the window thread)
    void enableWindow(bool on);

    // the session's channels: displays, time line, then the start of playback set-up (UM_DISPLAY_READY)
    void buildGrid(const SessionInfo* session);
    // the grid for a mask of channels (division, page, thumbnail cells)
    void LayoutDisplays(uint32_t mask);
    QRect videoArea() const { return m_videoArea; }
    // the cell rectangle of cell index in the current division (or thumbnail layout)
    QRect cellRect(int cell, bool thumbnailLayout) const;
    // the channel buttons of the recorder's channels (all but the current one enabled) and the division buttons up
    // to maxDivision, shown when the displays are ready
    void showChannelButtons();
    // where the pane draws the mode indicator (room for its largest bitmap) and the speed box
    QRect modeRect() const;
    QRect speedRect() const;
    // where the play time text is drawn, at its font's size, and the clock's date and time texts of now
    QRect playTimeRect() const;
    void dateTimeTexts(QString& date, QString& time) const;
    // the font of the letter of the speed box's "%.1fx" (its number is in the clock's face)
    QFont speedLetterFont() const;
    const CTimeDisplay& timeDisplay() const { return m_timeDisplay; }
    void invalidateSpeed();
    void invalidateMode();
    void invalidateChannelButtons(int oldChannel, int newChannel);
    CButtonCtrl* button(int id) const;
    QComboBox* timeList(int id) const;
    IDisplay* displayForChannel(int index) const;
    int displayCount() const { return static_cast<int>(m_displays.size()); }
    // the displays shown now (bit i: display i), kept by the pane as it shows and hides them
    uint32_t shownMask() const { return m_shownMask.load(); }
    // display index framed, the one framed before (previous) no more
    void frameDisplay(int index, int previous);
    // the display-event listener (the pane's event sink)
    void onDisplayEvent(const char16_t* name, DisplayEventArgs* args);

    // ---- seams ----
    // a copy of the commands' playback choices (the defaults while the pane has no commands); any thread
    PlaybackChoices choices() const;
    ISearchExecutor& executor() { return *m_executor; }
    IPaneCommands& commands() { return *m_commands; }
    ICalendar* calendar() { return m_calendar.get(); }
    ITimeline* timeline() { return m_timeline.get(); }
    void setCommands(std::unique_ptr<IPaneCommands> c);
    void setCalendar(std::unique_ptr<ICalendar> c);
    void setTimeline(std::unique_ptr<ITimeline> t);

    // ---- queue, work thread, connector ----
    // the connector bound, started and logged in with login; true also when it was started before
    bool startConnector(const SearchLogin& login);
    void pushCommand(WorkCommand* command) { m_queue.pushCommand(command); }
    WorkCommand* popCommand() { return m_queue.popCommand(); }
    void clearCommands() { m_queue.clearCommands(); }
    WorkCommandQueue& queue() { return m_queue; }
    // queues a connector request carrying a copy of command
    void queueRequest(const VQCommand& command) { pushCommand(WorkCommand::request(command)); }
    bool startWorkThread();
    // clears the running flag and waits for the thread to end
    void stopWorkThread();
    bool workThreadRunning() const { return m_workThreadRunning.load(); }
    long exchangeBusy(long value) { return m_commandBusy.exchange(value); }
    long commandBusy() const { return m_commandBusy.load(); }
    CSearchConnectorLibrary& connector() { return m_connector; }
    // the executor run on one record, the step of the work thread (tests drive it without the thread)
    bool runOneCommand();

    // ---- answers (connector threads) ----
    void onResponse(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml);
    void onNotify(int32_t sessionId, const char16_t* kind, const char16_t* name, const char16_t* xml);
    void onVideo(int32_t channel, const char16_t* channelInfo, const Tessaro::VideoFrameHeader* header,
                 const BITMAPINFOHEADER* bitmap, const void* picture);
    void onPicture(int32_t channel, const char16_t* channelInfo, uint32_t timeLow, uint32_t timeHigh,
                   const BITMAPINFOHEADER* bitmap, const void* picture);

    // ---- play state and time navigation ----
    // the play state shared with the work and connector threads
    CPanePlay& play() { return m_play; }
    const CPanePlay& play() const { return m_play; }
    void setPlayTime(const SYSTEMTIME& t);
    SYSTEMTIME clockBaseOf() const;
    SYSTEMTIME playTime() const;
    SYSTEMTIME segmentEnd() const;
    SYSTEMTIME nextTime() const;
    // the time of the lead channel's last picture, and of the last thumbnail picture
    SYSTEMTIME leadPictureTime() const;
    SYSTEMTIME thumbnailPictureTime() const;
    bool firstPlayTime(const SYSTEMTIME& from, SYSTEMTIME& out);
    int mergeAllModeSpans();
    bool findNextPlayTime(const SYSTEMTIME& t);
    bool updateChannelInfo(const SYSTEMTIME& t);
    void gotoTime(const SYSTEMTIME& t, bool snapToFirst, bool fromClock);
    bool anyChannelInSpan();
    void freeChannelSpans();
    void onClockTimer();
    void onForceExitTimer();
    void endProcess();
    bool ended() const { return m_ended; }
    // the host's exit began: no more pictures are drawn
    bool closing() const { return m_closing.load(); }
    void setClosing(bool on) { m_closing = on; }
    // the date pattern of the system's short-date format
    static QString datePattern(const QString& shortDateFormat);
    void startTimer(int id, int ms);
    bool timerActive(int id) const;

    // ---- play actions, requests, drawing ----
    void queueControl(int channel, int type, bool allChannels, uint32_t mask);
    bool keyFrameDecision(bool& keyFrameOnly);
    void setPlayState(int state);
    void onPlayAction(uint32_t mask, const std::u16string& action);
    void clearDisplays(int index);
    bool isInSpan(const SYSTEMTIME& t, int channel);
    void drawPlayTime(const SYSTEMTIME& t);

    // ---- locked state shared with the work and connector threads ----
    PackedTime currentDateTime() const;
    void setCurrentDateTime(const PackedTime& t);
    SYSTEMTIME currentDay() const; // the date of currentDate
    int searchMode() const;
    void setSearchMode(int mode);
    int currentChannel() const;
    void setCurrentChannel(int channel);
    bool commandsEnabled() const;
    void setCommandsEnabled(bool on, bool log = false);
    bool drawEnabled() const;
    void setDrawEnabled(bool on);
    bool pendingOpen() const;
    void setPendingOpen(bool on);
    ChannelPlayState channelState(int channel) const;
    void setChannelFormat(int channel, int resolutionClass, int width, int height);
    SpanList spans(int channel) const; // a copy of channelSpans[channel]
    std::recursive_mutex& timeLock() const { return m_timeLock; }

    // ---- login values of Create ----
    // kept for the connector's start (at the window's creation and a restart) and the remote backup
    void setLogin(SearchLogin login);
    const SearchLogin& login() const { return m_login; }
    int serverType() const { return m_login.serverType; }
    void forgetPassword() { m_login.forgetPassword(); }

    // ---- the session and the layout ----
    // the session's channels, the division that holds them all, and their mask (set by the grid)
    int channelCount() const { return m_channelCount; }
    int maxDivision() const { return m_maxDivision; }
    uint32_t channelMask() const { return m_channelMask; }
    // the channels the layout shows (any thread)
    uint32_t visibleMask() const { return m_visibleMask.load(); }
    void setVisibleMask(uint32_t mask) { m_visibleMask = mask; }
    // the configuration leaves the key-frame mode to the processor's load ("AutoKeyFrameByCPU")
    bool autoKeyFrameByCpu() const { return m_autoKeyFrameByCpu; }
    // the host said "OnReady" (the server list's arrival says it too)
    void setHostReady() { m_hostReady = true; }
    // when the last day request was sent (win::clock, ms)
    int64_t lastDayQueryMs() const { return m_lastDayQueryMs.load(); }
    void setLastDayQueryMs(int64_t ms) { m_lastDayQueryMs = ms; }
    // the renderer binding (tests may fill it before the window is made)
    SkelvraTable& renderer() { return m_renderer; }

private:
    friend class CSearchExecutor;
    friend class CAxPaneSearchPeer;
    friend class SearchPaneWidget;
    // the relayout of a size change
    void layoutForSize(int width, int height);
    // the child controls moved for a size, the grid left as it is (showing the window)
    void placeForSize(int width, int height);
    // the window is being destroyed (the pane widget's destructor)
    void onDestroy();
    void paint(QPainter& p);
    // after an end of process, with the window still there: the connector started again as at the window's
    // creation, the pane as on its first connection (the host showing the pane again asks for it)
    void restart();
    void createControls();
    void readSurface();
    void placeControls();
    CButtonCtrl* addButton(const char* key, int id, int bitmap, bool fromTop, int frames = 7);
    void placeTimeline();
    void workLoop();
    void onUiCommand(int id);
    int loopBound() const;
    void setSegmentEnd(const SYSTEMTIME& t);
    void setNextTime(const SYSTEMTIME& t);
    bool updateSegmentEnd(const SYSTEMTIME& t);
    bool updateNextPlayTime(const SYSTEMTIME& t);
    void logFindNextPlayTime(const SYSTEMTIME& t, int64_t ms);
    void queueGoto(const SYSTEMTIME& t);
    void loadSpans(int answerKind, bool reset);
    void pauseVisible();
    void onDateTextTimer();
    void stopTimer(int id);
    void handleFailure(int32_t code, const std::u16string& name, const std::u16string& result);
    void handleLatest(bool record, const std::u16string& xml);
    void handleDates(bool record, const std::u16string& xml);
    void handleTimes(bool record, const std::u16string& xml);
    void handleControl(const std::u16string& xml);
    void onDaySpansReady();
    // shows a message box (error icon) on the window thread; tests replace it
    void messageBox(int textId, int captionId);
    void drawImage(int channel, const SYSTEMTIME& time, const BITMAPINFOHEADER* bitmap, const void* picture,
                   const Tessaro::VideoFrameHeader* header, const char16_t* channelInfo);
    void enableButtons(int state);
    void showDisplay(int index, bool on);
    // the key-frame mode a speed request decided, kept by the commands
    void setKeyFrameOnly(bool on);

    QPointer<QWidget> m_widget;
    std::unique_ptr<wnd::WidgetWindow> m_window;
    std::unique_ptr<ISearchExecutor> m_executor;
    std::unique_ptr<IPaneCommands> m_commands;
    std::unique_ptr<ICalendar> m_calendar;
    std::unique_ptr<ITimeline> m_timeline;
    // tests: the message boxes, and every play action handed to onPlayAction
    std::function<void(const QString& text, const QString& caption)> m_messageBoxHook;
    std::function<void(uint32_t mask, const std::u16string& action)> m_playActionSpy;

    // session and configuration
    SearchLogin m_login;
    const SessionInfo* m_session = nullptr;
    int m_channelCount = 0;
    int m_maxDivision = 16;
    uint32_t m_channelMask = 0;
    std::atomic<uint32_t> m_visibleMask{0};
    int m_lastEventKindIndex = 2; // the event kind whose day answer comes last
    bool m_autoKeyFrameByCpu = false;
    int m_displayVideoHeaderTime = 0;
    bool m_hostReady = false;
    bool m_serverListReady = false;
    std::atomic<int64_t> m_lastDayQueryMs{0};
    UINT m_lastMouseMessage = 0;

    // grid and surface
    std::vector<std::unique_ptr<CDisplaySkelvra>> m_displays;
    SkelvraTable m_renderer;
    CEventSink m_sink;
    CEventSource m_source;
    QRect m_videoArea{5, 10, 1024 - 5 - 188, 768 - 10 - 166};
    int m_width = 1024, m_height = 768;
    int m_controlCx = 188, m_controlCy = 166;
    QPoint m_modePos, m_speedPos;
    QPoint m_dateAnchor, m_timeAnchor, m_playTimeAnchor;
    QImage m_frame[10]; // images: the pane is built before any GUI application exists
    QImage m_modeBitmaps[4];
    COLORREF m_speedBack = 0, m_speedText = 0;
    CTimeDisplay m_timeDisplay;
    std::map<int, CButtonCtrl*> m_buttons; // children of the pane window
    std::map<int, bool> m_buttonFromTop;
    QComboBox* m_lists[3] = {};
    int m_listX[3] = {}, m_listY = 0;
    int m_timelineX = 0, m_timelineY = 0, m_timelineCx = 417, m_timelineCy = 0;
    std::map<int, QTimer*> m_timers;
    qint64 m_lastDrawnSecond = -1;
    QRect m_dateTimeRect; // where the clock's texts were last drawn
    QString m_playTimeText;

    // the window-thread queue of runOnWindow
    std::mutex m_runLock; // guards m_runQueue
    std::deque<std::function<void()>> m_runQueue;

    // queue, thread, connector
    WorkCommandQueue m_queue;
    std::atomic<long> m_commandBusy{0};
    std::atomic<bool> m_workThreadRunning{false};
    std::atomic<bool> m_workThreadDone{true};
    std::thread m_workThread;
    CSearchConnectorLibrary m_connector;

    // locks
    mutable std::recursive_mutex m_timeLock;    // play times, channel records, span lists, current date and time,
                                                // search mode, current channel, leadPictureTime
    mutable std::recursive_mutex m_commandLock; // commandsEnabled, drawEnabled, pending-open flag
    SYSTEMTIME m_playTime{}, m_clockBase{}, m_segmentEnd{}, m_nextTime{};
    PackedTime m_current;
    int m_searchMode = kModeAll;
    int m_currentChannel = 0;
    bool m_commandsEnabled = true;
    bool m_drawEnabled = false;
    bool m_pendingOpen = false;

    // play
    CPanePlay m_play;
    SYSTEMTIME m_lastClockTime{}; // window thread
    std::atomic<int> m_leadChannel{0};
    SYSTEMTIME m_leadPictureTime{}; // time lock
    std::atomic<DWORD> m_lastPictureTick{0};
    SYSTEMTIME m_thumbnailPictureTime{}; // time lock
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_forceTerm{false};
    FrameRateMeter m_meters[kPlayChannels];

    // span lists (time lock)
    SpanList m_channelSpans[kPlayChannels];
    SpanList m_recordSpans[kPlayChannels];
    SpanList m_eventSpans1[kPlayChannels];
    SpanList m_eventSpans2[kPlayChannels];
    ChannelPlayState m_channels[kPlayChannels];

    // pictures inside the pane (endProcess waits for none)
    std::atomic<int> m_picturesInside{0};
    std::atomic<bool> m_displaysGone{false};
    std::atomic<uint32_t> m_shownMask{0};
    bool m_ended = false; // the end of process ran and no restart since
};
