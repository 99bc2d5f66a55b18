// The pane's connector start, its work command thread, the window-thread hand-offs and the locked state.
#include "display/search/caxpanesearch.h"

#include "display/displaylog.h"
#include "display/displayres.h"
#include "win/clock.h"
#include "win/com.h"
#include "win/profile.h"

#include <QTimer>

#include <chrono>
#include <functional>

namespace
{

// This and the other procs handed to SetCallBack turn a plain callback into a method call on the
// pane. The context is the pane pointer that startConnector registers; a null one drops the call.
void responseProc(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml, int32_t,
                  void* context)
{
    if (context) static_cast<CAxPaneSearch*>(context)->onResponse(code, requestName, result, xml);
}

// Ignores its arguments and only fills the second slot of SetCallBack, as reservedProc does for
// the fifth.
void eventProc(int32_t, int32_t, const void*, void*) {}

void videoProc(int32_t, int32_t channel, const char16_t* channelInfo, const Tessaro::VideoFrameHeader* header,
               const BITMAPINFOHEADER* bitmap, const void* picture, void* context)
{
    if (context) static_cast<CAxPaneSearch*>(context)->onVideo(channel, channelInfo, header, bitmap, picture);
}

void pictureProc(int32_t, int32_t channel, const char16_t* channelInfo, uint32_t timeLow, uint32_t timeHigh,
                 const BITMAPINFOHEADER* bitmap, const void* picture, void* context)
{
    if (context)
        static_cast<CAxPaneSearch*>(context)->onPicture(channel, channelInfo, timeLow, timeHigh, bitmap, picture);
}

void reservedProc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void notifyProc(int32_t sessionId, const char16_t* kind, const char16_t* name, const char16_t* xml, void* context)
{
    if (context) static_cast<CAxPaneSearch*>(context)->onNotify(sessionId, kind, name, xml);
}

// Reduces a setting to 0 or 1 before startConnector narrows it to uint8_t, where a value such as
// 256 would otherwise turn into 0.
int flag(int v)
{
    return v != 0 ? 1 : 0;
}

} // namespace

// Reads the settings, then calls Init, Connect and SetCallBack in that order. The callbacks are
// registered only once Connect has succeeded, and a failure of Init or Connect is logged and
// returned as false.
bool CAxPaneSearch::startConnector(const SearchLogin& login)
{
    if (m_connector.bound) return true;
    const std::u16string local = u".\\Oxwyn.Config.ini";
    auto logInt = [&](const char16_t* key, int def) {
        return static_cast<int32_t>(GetPrivateProfileIntW(u"LOG", key, def, local.c_str()));
    };
    const int32_t maxSession = logInt(u"MaxSession", 10);
    const int32_t maxThread = logInt(u"MaxThread", 0);
    const int32_t maxTTL = logInt(u"MaxTTL", 60000);
    const int32_t maxMTU = logInt(u"MaxMTU", 4096);
    const int32_t maxRecvBuff = logInt(u"MaxRecvBuff", 4096);
    const int32_t maxSendBuff = logInt(u"MaxSendBuff", 0);
    const int32_t videoBuffering = logInt(u"VideoBuffering", 1000);
    const std::u16string& config = displayLibrary().configIni;
    // These two options come from the display library's ini, while PlaybackNotBuffering below is
    // read from the local file again.
    const int videoSync =
        flag(static_cast<int>(GetPrivateProfileIntW(u"OPTION", u"EnableVideoSync", 1, config.c_str())));
    const int throwAway =
        flag(static_cast<int>(GetPrivateProfileIntW(u"OPTION", u"ThrowAwayBuffer", 1, config.c_str())));
    const int notBuffering =
        flag(static_cast<int>(GetPrivateProfileIntW(u"Embedded Option", u"PlaybackNotBuffering", 0, local.c_str())));
    // a table already filled (by a test) is kept
    if (m_connector.Init)
        m_connector.bound = true;
    else
        m_connector.bind(displayLibrary().moduleFolder);
    // a missing library or entry point fails as a failed Init does
    if (!m_connector.Init || !m_connector.Connect || !m_connector.SetCallBack ||
        m_connector.Init(hwnd(), this, login.serverType, maxSession, maxThread, maxTTL, maxMTU, maxRecvBuff,
                         maxSendBuff, videoBuffering, static_cast<uint8_t>(videoSync), static_cast<uint8_t>(throwAway),
                         notBuffering) == 0) {
        displayLog(2, QStringLiteral("Search.Link Init() Failed."));
        return false;
    }
    // The port is cut to 16 bits here and in the log line below, so both show the same number.
    if (m_connector.Connect(login.address.c_str(), static_cast<uint16_t>(login.port), login.userId.c_str(),
                            login.password.c_str()) == 0) {
        displayLog(2, QStringLiteral("Search.Link Server(%1::%2, %3::%4)Connect Failed.")
                          .arg(QString::fromStdU16String(login.address))
                          .arg(static_cast<uint16_t>(login.port))
                          .arg(QString::fromStdU16String(login.userId))
                          .arg(login.serverType));
        // no answer will ever come to clear it
        exchangeBusy(0);
        return false;
    }
    // The last argument comes back as the context of each proc, so the pane has to stay alive for
    // as long as the connector can call them.
    m_connector.SetCallBack(&responseProc, &eventProc, &videoProc, &pictureProc, &reservedProc, &notifyProc, 0, this);
    return true;
}

bool CAxPaneSearch::startWorkThread()
{
    // one consumer at most: a start while the thread runs is ignored
    if (m_workThreadRunning.load()) return true;
    // A thread that ended by itself is still joinable, and assigning a new std::thread over a
    // joinable one would terminate the program.
    if (m_workThread.joinable()) m_workThread.join();
    // Both flags are set before the thread exists. Set afterwards, the new loop could read the old
    // false and end at once, or its own done mark could be overwritten.
    m_workThreadRunning = true;
    m_workThreadDone = false;
    try {
        m_workThread = std::thread([this] { workLoop(); });
    } catch (const std::system_error&) {
        // Put back so that a later start tries again instead of taking the thread for running.
        m_workThreadRunning = false;
        return true;
    }
    // The number is a hash of the thread id cut to 31 bits, which keeps it non-negative; it need
    // not match the id a debugger shows.
    displayLog(0, QStringLiteral("Work Command Thread ID %1")
                      .arg(static_cast<int>(std::hash<std::thread::id>{}(m_workThread.get_id()) & 0x7fffffff)));
    return true;
}

// Clears the running flag, then waits until workLoop has ended. A command in progress is finished
// first, since the flag is only tested between commands.
void CAxPaneSearch::stopWorkThread()
{
    m_workThreadRunning = false;
    if (!m_workThread.joinable()) return;
    // A thread cannot join itself, so a stop issued from inside a command lets the thread go and
    // returns without waiting.
    if (m_workThread.get_id() == std::this_thread::get_id()) {
        m_workThread.detach();
        return;
    }
    // the thread may be waiting for this (the window) thread: run what it sends while it ends
    while (!m_workThreadDone.load()) {
        MSG msg;
        // Even with PM_NOREMOVE, PeekMessageW delivers messages sent from other threads, while
        // posted ones stay queued. That answers a worker blocked in runOnWindowAndWait; a plain
        // join here would leave both threads waiting for each other.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_workThread.join();
}

// Takes at most one command per pass and then sleeps 10 ms, so no more than about 100 commands
// start in a second. COM is set up for this thread (0 is the multithreaded model) and released
// before it ends.
void CAxPaneSearch::workLoop()
{
    CoInitializeEx(nullptr, 0);
    while (m_workThreadRunning.load()) {
        runOneCommand();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    displayLog(0, QStringLiteral("Work Command thread end"));
    CoUninitialize();
    // Has to stay the last statement: stopWorkThread stops serving sent messages as soon as it
    // sees this flag, so nothing after it may wait for the window.
    m_workThreadDone = true;
}

// Returns true when a command was taken off the queue, even if there was no executor to run it.
bool CAxPaneSearch::runOneCommand()
{
    if (m_queue.size() == 0) return false;
    // While a command is marked busy the next one stays in the queue, so it is delayed and not
    // lost.
    if (m_commandBusy.load() == 1) return false;
    WorkCommand* c = m_queue.popCommand();
    // The queue can be emptied by another thread between the size test and the pop, hence the
    // second check.
    if (!c) return false;
    if (m_executor) m_executor->SendCommand(c);
    // The command is released as soon as SendCommand returns, so an executor must copy what it
    // needs later.
    freeCommand(c);
    return true;
}

// Runs fn directly when there is no window or the caller is already on its thread; otherwise it
// blocks until the window has handled the message.
void CAxPaneSearch::runOnWindowAndWait(const std::function<void()>& fn)
{
    const HWND h = hwnd();
    if (!h || IsWindowThread(h)) {
        fn();
        return;
    }
    // Only the address of fn travels in the message. This holds because SendMessageW returns after
    // the handler is done; a posted message could find the function gone.
    SendMessageW(h, UM_SEARCH_CALL, 0, reinterpret_cast<LPARAM>(&fn));
}

void CAxPaneSearch::enableWindow(bool on)
{
    runOnWindow([this, on] {
        if (m_widget) m_widget->setEnabled(on);
    });
}

// ---- timers ----

void CAxPaneSearch::startTimer(int id, int ms)
{
    // Qt timers have to be created, started and stopped in the thread they belong to, hence the
    // detour through runOnWindow.
    runOnWindow([this, id, ms] {
        if (!m_widget) return;
        // The reference points into the map, so the timer made below is stored under its id and
        // reused by later starts.
        QTimer*& t = m_timers[id];
        if (!t) {
            t = new QTimer();
            // With m_widget as the connection's context object, ticks stop arriving once the
            // widget is destroyed. An id other than the three tested ones ticks without effect.
            QObject::connect(t, &QTimer::timeout, m_widget, [this, id] {
                if (id == kTimerClock)
                    onClockTimer();
                else if (id == kTimerDateText)
                    onDateTextTimer();
                else if (id == kTimerForceExit)
                    onForceExitTimer();
            });
        }
        // Starting a timer that is already active restarts it with the new interval.
        t->start(ms);
    });
}

void CAxPaneSearch::stopTimer(int id)
{
    runOnWindow([this, id] {
        auto it = m_timers.find(id);
        // The stopped timer stays in the map for the next startTimer.
        if (it != m_timers.end() && it->second) it->second->stop();
    });
}

// Reads the map in the calling thread without a lock, so it belongs on the thread that runs the
// timers.
bool CAxPaneSearch::timerActive(int id) const
{
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second && it->second->isActive();
}

// ---- locked state ----

PackedTime CAxPaneSearch::currentDateTime() const
{
    // m_timeLock guards the times, mode, current channel, channel states and spans. Getters return
    // copies, so a caller never sees a half-written value.
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_current;
}

void CAxPaneSearch::setCurrentDateTime(const PackedTime& t)
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    m_current = t;
}

SYSTEMTIME CAxPaneSearch::currentDay() const
{
    return unpackDate(currentDateTime().date);
}

int CAxPaneSearch::searchMode() const
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_searchMode;
}

void CAxPaneSearch::setSearchMode(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    m_searchMode = mode;
}

int CAxPaneSearch::currentChannel() const
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_currentChannel;
}

void CAxPaneSearch::setCurrentChannel(int channel)
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    m_currentChannel = channel;
}

// The three switches for commands, drawing and the pending open share m_commandLock, not
// m_timeLock.
bool CAxPaneSearch::commandsEnabled() const
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    return m_commandsEnabled;
}

void CAxPaneSearch::setCommandsEnabled(bool on, bool log)
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    m_commandsEnabled = on;
    // Logged while the lock is held, so the log lines keep the order of the changes.
    if (log)
        displayLog(3, QStringLiteral("EnableCommand = %1").arg(on ? QStringLiteral("true") : QStringLiteral("false")));
}

bool CAxPaneSearch::drawEnabled() const
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    return m_drawEnabled;
}

void CAxPaneSearch::setDrawEnabled(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    m_drawEnabled = on;
}

bool CAxPaneSearch::pendingOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    return m_pendingOpen;
}

void CAxPaneSearch::setPendingOpen(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_commandLock);
    m_pendingOpen = on;
}

SYSTEMTIME CAxPaneSearch::leadPictureTime() const
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_leadPictureTime;
}

SYSTEMTIME CAxPaneSearch::thumbnailPictureTime() const
{
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_thumbnailPictureTime;
}

// A channel outside 0 to kPlayChannels - 1 yields a default state and never reaches the array.
ChannelPlayState CAxPaneSearch::channelState(int channel) const
{
    if (channel < 0 || channel >= kPlayChannels) return ChannelPlayState{};
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    return m_channels[channel];
}

// The three values change under one lock, so channelState cannot return a new width with an old
// height. The other fields of the channel are left alone.
void CAxPaneSearch::setChannelFormat(int channel, int resolutionClass, int width, int height)
{
    if (channel < 0 || channel >= kPlayChannels) return;
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    m_channels[channel].resolutionClass = resolutionClass;
    m_channels[channel].width = width;
    m_channels[channel].height = height;
}

SpanList CAxPaneSearch::spans(int channel) const
{
    if (channel < 0 || channel >= kPlayChannels) return {};
    std::lock_guard<std::recursive_mutex> lock(m_timeLock);
    // Returns a copy, which the caller can walk after the lock is released.
    return m_channelSpans[channel];
}
