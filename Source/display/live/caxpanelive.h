#pragma once

#include "connector/ctessarolive.h"
#include "display/ceventsink.h"
#include "display/ceventsource.h"
#include "display/cpictureex.h"
#include "display/ctimedisplay.h"
#include "display/frameratemeter.h"
#include "display/live/cptzpresetdlg.h"
#include "display/live/livepanewidget.h"
#include "display/skelvratable.h"
#include "skelvra/widgetwindow.h"
#include "win/types.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CButtonCtrl;
class CDisplaySkelvra;
class CStatusButton;

// The live connector's eleven entry points, bound by name from "Oxwyn.Live.Link.dll" (all or none).
struct LiveConnectorBinding {
    HMODULE module = nullptr;
    int32_t (*Init)(HWND parent, void* pane, int32_t engineMode, int32_t maxSession, int32_t maxThread, int32_t maxTTL,
                    int32_t maxMTU, int32_t maxRecvBuff, int32_t maxSendBuff, int32_t videoBuffering) = nullptr;
    int32_t (*Connect)(const char16_t* address, int32_t port, const char16_t* userId,
                       const char16_t* password) = nullptr;
    int32_t (*DisConnect)() = nullptr;
    int32_t (*GetChInfo)(int16_t* channelOut, int32_t productId, int32_t sessionId) = nullptr;
    const LiveSessionInfo* (*GetSession)() = nullptr;
    int32_t (*SendVQCommand)(const VQCommand* command) = nullptr;
    int32_t (*SendPtzAction)(int32_t channel, int32_t code, int32_t value, int32_t speed) = nullptr;
    int32_t (*SendTransCoderConfig)(int32_t index, int32_t mode, const TranscoderConfig* configs) = nullptr;
    void (*SetCallBack)(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                        ConnectorPictureProc picture, ConnectorReservedProc reserved, void* context) = nullptr;
    int32_t (*Term)() = nullptr;
    void (*Reboot)() = nullptr;

    bool complete() const
    {
        return Init && Connect && DisConnect && GetChInfo && GetSession && SendVQCommand && SendPtzAction &&
               SendTransCoderConfig && SetCallBack && Term && Reboot;
    }
};

// Control ids of the pane.
namespace liveid
{
constexpr int kChannel1 = 14001;
constexpr int kDivision1 = 15001;
constexpr int kSave = 15301, kPrint = 15302, kSwitch = 15303, kFullScreen = 15304, kPause = 15305;
constexpr int kPtzPreset = 15306, kTiltUp = 15307, kTiltDown = 15308, kPanLeft = 15309, kPanRight = 15310;
constexpr int kZoomWide = 15311, kZoomTele = 15312, kLive = 15313, kSearch = 15314, kSetup = 15315;
constexpr int kReboot = 15316, kExit = 15999;
} // namespace liveid

// What the pane asks of the user; tests replace these.
struct LivePaneDialogs {
    // an error message box
    std::function<void(const QString& text, const QString& title)> error;
    // the save dialog: the chosen path, empty when cancelled
    std::function<QString(QWidget* parent, const QString& defaultPath)> saveFile;
    // the print dialog: the chosen size 0-2, -1 when cancelled
    std::function<int(QWidget* parent, int initial)> printSize;
    // a message to a display window (the renderer saves and prints there)
    std::function<LRESULT(HWND display, UINT message, WPARAM wParam, LPARAM lParam)> toDisplay;
};

// Per channel: shown and paused flags and the last picture's size, read and written by the connector's threads.
struct LiveChannelState {
    std::atomic<bool> shown{false};
    std::atomic<bool> paused{false};
    std::atomic<int> sizeClass{0};
    std::atomic<int> width{0}, height{0};
    std::atomic<bool> eventLatch{false};
    // its live video was switched on: the next picture starts the rate anew
    std::atomic<bool> streamStarted{false};
};

// The live pane: built at library load without a window; Create makes its window (a child of the host's window,
// control id 14000), skin, controls and clock, and starts its connector. Everything runs on the window thread
// except the connector's callbacks, which draw and set flags from the engine's threads.
class CAxPaneLive
{
public:
    CAxPaneLive();
    ~CAxPaneLive();

    // the pane window as a child of parent; null when it cannot be made
    QWidget* create(QWidget* parent);
    QWidget* window() const;
    HWND hwnd() const { return m_window ? m_window->hwnd() : nullptr; }
    bool hasConnector() const { return m_connector.complete(); }
    LiveConnectorBinding& connector() { return m_connector; }
    SkelvraTable& renderer() { return m_renderer; }

    // a command of a button or the host (ids above)
    void command(int id);
    // timer 1: the next page of the current division
    void onSwitchTimer();
    QTimer& switchTimer() { return m_switchTimer; }

    CButtonCtrl* button(int id) const;
    CStatusButton* channelButton(int channel) const;
    CDisplaySkelvra* display(int index) const;
    int displayCount() const { return m_displayCount.load(); }
    CPTZPresetDlg* presetDialog() const { return m_presetDlg.data(); }
    CPictureEx* logo() const { return m_logo.data(); }
    QRect videoArea() const { return m_videoArea; }
    QRect logoRect() const { return m_logoRect; }
    QString clockTime() const { return m_clockTime; }
    LiveChannelState& channel(int c) { return m_channels[c]; }

    // the session's streams are gone (disconnected): every stream switched on later starts anew
    void streamsEnded() { m_streaming = 0; }
    // the date format of the clock for a short date format of the locale
    static QString clockDateFormat(const QString& shortFormat);
    // the snapshot's default name for a 0-based channel and a time
    static QString snapshotName(int channel, const SYSTEMTIME& time);
    // the remote setup tool's arguments and whether a password goes with them
    std::vector<std::u16string> setupArguments(bool* withPassword) const;

    // the recorder's kind the host named at creation
    void setServerType(int type) { m_serverType = type; }
    // the end of process began: the connector is not called again
    bool ending() const { return m_ending.load(); }

private:
    friend class LivePaneWidget;
    friend class CAxPaneLivePeer;
    // layout of division d from start s (-1: the next page); force sends the streams again
    void layout(int d, int s, bool force);
    // the end of process, once: displays deleted, connector terminated, the parent told
    void endProcess();
    // the window's messages
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // sends one stream command for the channels of mask (paused channels left out of an "on"); nothing when empty
    void sendCommand(int32_t type, bool on, uint32_t mask);
    // creation
    bool startConnector();
    bool bindConnector();
    void readSkin();
    void createControls();
    CButtonCtrl* makeButton(const char* name, int id, int bitmap, bool visible);
    void placeControls();
    void windowDestroyed();
    QPoint placeOf(const QString& name, bool fromRight, bool fromBottom) const;
    // layout
    void placeDisplays(int d, int s, bool fullScreen20);
    void selectChannelButton(int c);
    // selectedDisplay = index, its display the only one framed
    void selectDisplay(int index);
    void followSelection(int c);
    void audioFollows(int c);
    void singleView(int c);
    void setSwitching(bool on);
    void setFullScreen(bool on);
    void onClockTimer();
    void resized(int width, int height);
    void paint(QPainter& p);
    void leftClick(const QPoint& at);
    static void listenEvent(const char16_t* name, DisplayEventArgs* args, IEventSource* source,
                            EventConnection* connection, void* user);
    void onDisplayEvent(const char16_t* name, DisplayEventArgs* args);
    // commands
    void ptzButton(int id, LPARAM value);
    void openPresetDialog();
    void pause();
    void snapshot();
    void print();
    void toSearch();
    void remoteSetup();
    void reboot();
    void logInOrOut();
    // connection
    void serverListReady(WPARAM port);
    void displayReady();
    void resume();
    void disconnectSession();
    void showError(int textId);
    static void onResponse(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml,
                           int32_t value, void* context);
    static void onEvent(int32_t sessionId, int32_t channel, const void* event, void* context);
    static void onVideo(int32_t sessionId, int32_t channel, const char16_t* channelInfo,
                        const Tessaro::VideoFrameHeader* header, const BITMAPINFOHEADER* bitmap, const void* picture,
                        void* context);
    static void onPicture(int32_t sessionId, int32_t channel, const char16_t* channelInfo, uint32_t timeLow,
                          uint32_t timeHigh, const BITMAPINFOHEADER* bitmap, const void* picture, void* context);
    static void onReserved(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
    void response(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml);
    void event(int32_t channel, const Tessaro::LiveEventRecord* record);
    void picture(int32_t channel, const char16_t* channelInfo, uint64_t fileTime, const BITMAPINFOHEADER* bitmap,
                 const void* pixels, bool video);
    void clearTextsOfUnpaused();
    HWND parentHwnd() const;

    // posted to the pane by the engine's threads: an error box with the text of string id wParam; lParam
    // kThenLogIn asks the control for a new log-in once the box is closed
    static constexpr UINT kMsgShowError = WM_APP + 0x52;
    static constexpr LPARAM kThenLogIn = 1;

    // the session, the layout and the modes (window thread; m_ending is read by the engine's threads too)
    int m_serverType = 2;
    int m_channelCount = 0;
    int m_maxDivision = 16;
    int m_setupPort = 8000;
    int m_currentChannel = 0;
    int m_returnStart = 0;
    int m_audioChannel = -1;
    int m_selectedDisplay = 0;
    int m_division = 1;
    int m_previousDivision = 1;
    int m_firstChannel = 0;
    uint32_t m_channelMask = 0;
    uint32_t m_visibleMask = 0;
    uint32_t m_streaming = 0; // channels whose live video is on (window thread)
    bool m_switching = false;
    bool m_fullScreen = false;
    std::atomic<bool> m_ending{false};
    bool m_setupAllowed = false;
    uint32_t m_recorderVersion = 0;
    SYSTEMTIME m_pausedFrameTime{};
    int m_switchingSeconds = 10;
    int m_lastMouseMessage = 0;
    uint32_t m_divisionMask = 0x810881A9;
    bool m_displaysCreated = false;
    LivePaneDialogs m_dialogs; // tests replace them

    QPointer<LivePaneWidget> m_widget;
    HWND m_parentHwnd = nullptr; // set at creation, read by the engine's threads
    std::unique_ptr<wnd::WidgetWindow> m_window;
    LiveConnectorBinding m_connector;
    SkelvraTable m_renderer;
    bool m_rendererInit = false;

    // the displays: built once on the window thread before any stream is on; published by m_displayCount and
    // not changed again until the end of process has waited for the callbacks to leave
    std::vector<CDisplaySkelvra*> m_displays;
    std::atomic<int> m_displayCount{0};
    std::atomic<int> m_inCallback{0}; // callbacks running now
    LiveChannelState m_channels[20];
    FrameRateMeter m_meters[20];
    std::atomic<uint64_t> m_lastFrameTime{0}; // FILETIME of the newest picture

    CEventSink m_sink;
    CEventSource m_source;
    std::map<int, CButtonCtrl*> m_buttons;
    std::map<int, QString> m_buttonNames;
    CStatusButton* m_channelButtons[20]{};
    QPointer<CPictureEx> m_logo;
    QPointer<CPTZPresetDlg> m_presetDlg;
    CTimeDisplay m_clock;
    QTimer m_switchTimer, m_clockTimer;
    QString m_clockDate, m_clockTime;
    qint64 m_lastClockSecond = 0;
    bool m_endDone = false;

    // skin
    std::map<int, QPixmap> m_skin;
    int m_paneWidth = 1024, m_paneHeight = 768;
    int m_controlWidth = 188, m_controlHeight = 113, m_controlPanelY = 150, m_timePanelY = 10;
    int m_screenX = 5, m_screenY = 10;
    QRect m_videoArea;
    int m_ciX = 0, m_ciY = 0, m_ciWidth = 0, m_ciHeight = 0;
    QRect m_logoRect;
    int m_versionX = 0, m_versionY = 0;
    QPoint m_dateOffset{100, 500}, m_timeOffset{100, 500}, m_playOffset{100, 500};
};
