// The live pane's side that faces the recorder: the connector binding and start, the displays, the stream
// commands, the connector's answers, events and pictures (on the engine's threads), log in and out, and the end of
// process.
#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/cstatusbutton.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/live/caxpanelive.h"
#include "display/live/clivedisplayapp.h"
#include "display/live/panelayout.h"
#include "win/clock.h"
#include "win/loader.h"
#include "win/profile.h"
#include "win/wtext.h"

#include <thread>

#ifndef OXWYN_SETUP_USER
// The value must be upper case, since serverListReady() compares it with the user id after
// toUpper(); a lower-case override would never match.
#define OXWYN_SETUP_USER "TECH"
#endif

namespace
{

QString q(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// counts a callback in while it runs, so the end of process can wait for it to leave
class CallbackScope
{
public:
    // The counter belongs to the pane, so the scope is opened only after the context is known not
    // to be null. Leaving through the destructor covers the early returns in the callbacks too.
    explicit CallbackScope(std::atomic<int>& counter) : m_counter(counter) { ++m_counter; }
    ~CallbackScope() { --m_counter; }

private:
    std::atomic<int>& m_counter;
};

} // namespace

// Loads the connector from the library's own folder and collects its entry points in a local
// binding. m_connector is assigned only when every name was found, so it never holds half a table;
// on success the module stays loaded for as long as those pointers are in use.
bool CAxPaneLive::bindConnector()
{
    const std::u16string path = win::joinPath(displayLibrary().moduleFolder, u"Oxwyn.Live.Link.dll");
    LiveConnectorBinding b;
    b.module = LoadLibraryW(path.c_str());
    if (!b.module) {
        displayLog(2, QStringLiteral("Oxwyn.Live.Link not loaded."));
        return false;
    }
    const std::vector<std::string> missing = win::bindProcs(
        b.module, {win::procEntry("VQLiveConnector_Init", b.Init), win::procEntry("VQLiveConnector_Connect", b.Connect),
                   win::procEntry("VQLiveConnector_DisConnect", b.DisConnect),
                   win::procEntry("VQLiveConnector_GetChInfo", b.GetChInfo),
                   win::procEntry("VQLiveConnector_GetSession", b.GetSession),
                   win::procEntry("VQLiveConnector_SendVQCommand", b.SendVQCommand),
                   win::procEntry("VQLiveConnector_SendPtzAction", b.SendPtzAction),
                   win::procEntry("VQLiveConnector_SendTransCoderConfig", b.SendTransCoderConfig),
                   win::procEntry("VQLiveConnector_SetCallBack", b.SetCallBack),
                   win::procEntry("VQLiveConnector_Term", b.Term), win::procEntry("VQLiveConnector_Reboot", b.Reboot)});
    if (!missing.empty()) {
        // an incomplete binding is never called: the pane runs without a connector
        for (const std::string& name : missing)
            displayLog(2,
                       QStringLiteral("Oxwyn.Live.Link entry point %1 not found.").arg(QString::fromStdString(name)));
        FreeLibrary(b.module);
        return false;
    }
    m_connector = b;
    return true;
}

// Returns false only when Init() itself reports 0. A connector that cannot be loaded still gives
// true, so callers must not take true to mean that a connection is possible.
bool CAxPaneLive::startConnector()
{
    if (!m_connector.complete() && !bindConnector()) return true; // the pane still shows; connecting fails
    // This path is relative, unlike the DLL's path, which is built from moduleFolder. A key that
    // is absent gives the default passed beside it.
    const char16_t* ini = u".\\Oxwyn.Config.ini";
    auto log = [ini](const char16_t* key, int def) {
        return static_cast<int32_t>(GetPrivateProfileIntW(u"LOG", key, def, ini));
    };
    const int32_t ok = m_connector.Init(hwnd(), this, m_serverType, log(u"MaxSession", 10), log(u"MaxThread", 0),
                                        log(u"MaxTTL", 60000), log(u"MaxMTU", 4096), log(u"MaxRecvBuff", 4096),
                                        log(u"MaxSendBuff", 512000), log(u"VideoBuffering", 1000));
    if (!ok) {
        displayLog(2, QStringLiteral("Oxwyn.Live.Link Init(%1) Failed.").arg(m_serverType));
        return false;
    }
    // The pane goes along as the context, and each static callback casts it back to reach its
    // member function.
    m_connector.SetCallBack(&CAxPaneLive::onResponse, &CAxPaneLive::onEvent, &CAxPaneLive::onVideo,
                            &CAxPaneLive::onPicture, &CAxPaneLive::onReserved, this);
    displayLog(0, QStringLiteral("Oxwyn.Live.Link.dll loaded."));
    return true;
}

// Sends one on or off command for the channels whose bits are set in mask. Paused channels are
// taken out only when switching on, so an off command still reaches them: with channel 1 paused, a
// mask of binary 111 goes out as 101 for on and as 111 for off. A mask left empty sends nothing.
void CAxPaneLive::sendCommand(int32_t type, bool on, uint32_t mask)
{
    if (!hasConnector() || m_ending) return;
    if (on)
        for (int c = 0; c < 20; ++c)
            if (m_channels[c].paused) mask &= ~(1u << c);
    if (mask == 0) return;
    VQCommand cmd{};
    cmd.type = type;
    cmd.channelMask = mask;
    // The on/off flag travels in the first byte of startTime; the rest of the structure stays zero
    // from its initialisation.
    reinterpret_cast<uint8_t*>(&cmd.startTime)[0] = on ? 1 : 0;
    m_connector.SendVQCommand(&cmd);
    if (type != VQ_LiveVideo) return;
    // the rate shown is that of the pictures drawn: a stream that starts counts anew, one that stops shows none
    const uint32_t changed = on ? mask & ~m_streaming : mask & m_streaming;
    m_streaming = on ? m_streaming | mask : m_streaming & ~mask;
    for (int c = 0; c < 20; ++c) {
        if (!(changed & (1u << c))) continue;
        // Only a flag is raised here; picture() takes it with the first video picture that follows
        // and restarts the meter there.
        if (on)
            m_channels[c].streamStarted = true;
        else if (CDisplaySkelvra* d = display(c))
            d->showText(kRateText, u"");
    }
}

// Prepares the pane once the channel list is known. The displays are made the first time only; a
// later call keeps them and the channel count, but checks the setup right again and may take a new
// port.
void CAxPaneLive::serverListReady(WPARAM port)
{
    displayLog(0, QStringLiteral("Live Display Init done."));
    // Without a connector the session is null and the channel count becomes 0, yet the displays
    // are still created.
    const LiveSessionInfo* session = hasConnector() ? m_connector.GetSession() : nullptr;
    const CLiveDisplayApp& app = liveDisplayApp();
    if (m_serverType == 2 && app.m_checkUser) {
        // The comparison ignores case, so "tech" and "Tech" both match the default name. The right
        // only shows or hides the two buttons here, and they stay hidden in full screen.
        m_setupAllowed = QString::fromStdU16String(app.m_userId).toUpper() == QLatin1String(OXWYN_SETUP_USER);
        for (int id : {liveid::kSetup, liveid::kReboot})
            if (CButtonCtrl* b = button(id)) b->setVisible(m_setupAllowed && !m_fullScreen);
    }
    if (!m_displaysCreated) {
        m_displaysCreated = true;
        int count = session ? session->channelCount.load() : 0;
        if (count > 20) {
            displayLog(2, QStringLiteral("Live channels above 20 are not shown (%1).").arg(count));
            count = 20;
        }
        m_channelCount = count < 0 ? 0 : count;
        m_maxDivision = livelayout::maxDivisionFor(m_channelCount);
        // One bit for each channel: 4 channels give 0xF and 20 give 0xFFFFF. No channel gives 0,
        // which sendCommand() does not send.
        m_channelMask = m_channelCount >= 32 ? 0xFFFFFFFFu : (1u << m_channelCount) - 1u;
        // At least 20 displays are made, one for each possible channel, and more when the largest
        // division has more places than that.
        const int displays = std::max(20, m_maxDivision);
        m_displays.reserve(displays);
        for (int i = 0; i < displays; ++i) {
            auto* d = new CDisplaySkelvra(hwnd(), &m_renderer);
            const std::u16string name = win::wformat(u"Live_Channel_%02d", i + 1);
            d->SetName(name.c_str());
            d->SetParent(hwnd(), false);
            d->source().AddSink(&m_sink);
            d->Hide();
            m_displays.push_back(d);
        }
        // The count is stored after the list is filled, because clearTextsOfUnpaused() loads it
        // first and then indexes m_displays up to it, also from a connector callback.
        m_displayCount.store(displays);
    }
    if (port != 0) m_setupPort = static_cast<int>(port);
    // Sent rather than posted, so the handler has finished before this method returns. A port of 0
    // has left the earlier m_setupPort in place.
    SendMessageW(hwnd(), UM_DISPLAY_READY, 0, 0);
}

void CAxPaneLive::displayReady()
{
    displayLog(0, QStringLiteral("Live Display Ready done."));
    if (m_displayCount.load() == 0) return;
    // Events are asked for on every channel, shown or not, while resume() asks for video only on
    // the visible ones.
    sendCommand(VQ_LiveEvent, true, m_channelMask);
    for (int c = 0; c < 20; ++c) {
        if (!m_channelButtons[c]) continue;
        m_channelButtons[c]->setVisible(c < m_channelCount && !m_fullScreen);
        m_channelButtons[c]->setButtonEnabled(true);
    }
    for (int i = 0; i < 20; ++i)
        if (CButtonCtrl* b = button(liveid::kDivision1 + i)) b->setVisible(i <= m_maxDivision && !m_fullScreen);
    layout(4, 0, true);
    selectDisplay(m_selectedDisplay);
    selectChannelButton(m_currentChannel);
    followSelection(m_currentChannel);
    if (m_serverType == 1) sendCommand(VQ_LiveEventLatest, true, m_channelMask);
}

void CAxPaneLive::resume()
{
    sendCommand(VQ_LiveVideo, true, m_visibleMask);
}

void CAxPaneLive::disconnectSession()
{
    liveDisplayApp().disconnect();
}

void CAxPaneLive::logInOrOut()
{
    // One button serves both directions, and m_connected decides. Logged out, the parent is asked
    // to change the pane; logged in, the setup and reboot buttons go first, since their visibility
    // was decided for the user now leaving.
    CLiveDisplayApp& app = liveDisplayApp();
    if (!app.m_connected) {
        PostMessageW(parentHwnd(), UM_CHANGE_PANE, 7, reinterpret_cast<LPARAM>(app.m_userId.c_str()));
        return;
    }
    if (m_ending) return;
    for (int id : {liveid::kSetup, liveid::kReboot})
        if (CButtonCtrl* b = button(id)) b->hide();
    app.disconnect();
}

void CAxPaneLive::clearTextsOfUnpaused()
{
    const int count = m_displayCount.load();
    // Displays from index 20 on have no channel state, so the index is tested before m_channels is
    // read; they are always cleared.
    for (int i = 0; i < count; ++i)
        if (i >= 20 || !m_channels[i].paused) m_displays[i]->ClearTexts();
}

void CAxPaneLive::onResponse(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml,
                             int32_t, void* context)
{
    auto* pane = static_cast<CAxPaneLive*>(context);
    if (!pane) return;
    CallbackScope scope(pane->m_inCallback);
    pane->response(code, requestName, result, xml);
}

// Sorts the connector's answers. Codes of 0 and above are only logged; a negative one ends the
// session, except an unknown or unsupported request with code -3. This runs on the engine's
// threads, so boxes and pane actions are posted to the window instead of being run here.
void CAxPaneLive::response(int32_t code, const char16_t* requestName, const char16_t* result, const char16_t* xml)
{
    if (code >= 0) {
        displayLog(6, QStringLiteral("[%1] receiveLiveEvent - %2, %3").arg(code).arg(q(requestName), q(xml)));
        return;
    }
    // A null name or result becomes an empty string, because constructing a std::u16string from a
    // null pointer is undefined.
    const std::u16string name = requestName ? requestName : u"";
    const std::u16string res = result ? result : u"";
    // an answer the recorder does not know leaves the session as it is
    if (name != u"Login" && name != u"ServerList" && code == -3 &&
        (res == u"UnknownProtocol" || res == u"NotSupported")) {
        displayLog(0, QStringLiteral("Not support Protocol"));
        return;
    }
    CLiveDisplayApp& app = liveDisplayApp();
    // exchange() clears the flag and tells whether a session was there. The -2 branch needs that:
    // if several such answers arrive, only the one that finds the flag set brings up the box.
    const bool wasConnected = app.m_connected.exchange(false);
    const HWND self = hwnd();
    if (name == u"Login") {
        displayLog(2, QStringLiteral("Live Login Failed."));
        // the box first: the new log-in is asked for when it is closed
        PostMessageW(self, kMsgShowError, 12026, kThenLogIn);
        PostMessageW(self, UM_PANE_ACTION, 3, 0);
    } else if (name == u"ServerList") {
        displayLog(2, QStringLiteral("Live ServerList Not Founded."));
        PostMessageW(self, UM_PANE_ACTION, 3, 0);
    } else if (code == -3 || code == -1) {
        displayLog(2, QStringLiteral("Live is valid disconnected."));
        if (!m_ending) clearTextsOfUnpaused();
        PostMessageW(self, UM_PANE_ACTION, 3, 0);
    } else if (code == -2) {
        displayLog(2, QStringLiteral("Live is forcely disconnected by Tessaro Live Server"));
        if (!m_ending) clearTextsOfUnpaused();
        if (wasConnected) PostMessageW(self, kMsgShowError, 12027, 0);
        PostMessageW(self, UM_PANE_ACTION, 3, 0);
    }
}

void CAxPaneLive::onEvent(int32_t, int32_t channel, const void* event, void* context)
{
    auto* pane = static_cast<CAxPaneLive*>(context);
    if (!pane || !event) return;
    // The callback counts itself in before it reads m_ending. In the other order endProcess()
    // could see a count of 0 and delete the displays while a callback that had already passed the
    // test was about to draw.
    CallbackScope scope(pane->m_inCallback);
    if (pane->m_ending) return;
    pane->event(channel, static_cast<const Tessaro::LiveEventRecord*>(event));
}

// Maps the record's type to a status kind of the display: 0 to 2, 1 to 1, 2 to 3 and 7 to 0. Other
// types are dropped.
void CAxPaneLive::event(int32_t channel, const Tessaro::LiveEventRecord* record)
{
    if (channel < 0 || channel >= 20) return;
    CDisplaySkelvra* d = display(channel);
    if (!d) return;
    const bool on = record->status != 0;
    int kind;
    switch (record->type) {
    case 0:
        kind = 2;
        break;
    case 1:
        kind = 1;
        break;
    case 2:
        kind = 3;
        break;
    case 7:
        m_channels[channel].eventLatch = on;
        kind = 0;
        break;
    default:
        return;
    }
    SetStatus(d, kind, on);
    // Kind 0 also follows kinds 1 and 3, unless type 7 holds it. After a type 7 record with status
    // on, a type 1 record with status off clears kind 1 but leaves kind 0 lit; with the latch off
    // it clears both.
    if (!m_channels[channel].eventLatch && (kind == 1 || kind == 3)) d->setStatus(0, on);
}

void CAxPaneLive::onVideo(int32_t, int32_t channel, const char16_t* channelInfo,
                          const Tessaro::VideoFrameHeader* header, const BITMAPINFOHEADER* bitmap, const void* picture,
                          void* context)
{
    auto* pane = static_cast<CAxPaneLive*>(context);
    if (!pane || !header) return;
    CallbackScope scope(pane->m_inCallback);
    if (pane->m_ending) return;
    // The high half is widened to 64 bits before the shift; high 1 and low 5 give 4294967301.
    pane->picture(channel, channelInfo, uint64_t(header->time.high) << 32 | header->time.low, bitmap, picture, true);
}

void CAxPaneLive::onPicture(int32_t, int32_t channel, const char16_t* channelInfo, uint32_t timeLow, uint32_t timeHigh,
                            const BITMAPINFOHEADER* bitmap, const void* picture, void* context)
{
    auto* pane = static_cast<CAxPaneLive*>(context);
    if (!pane) return;
    CallbackScope scope(pane->m_inCallback);
    if (pane->m_ending) return;
    pane->picture(channel, channelInfo, uint64_t(timeHigh) << 32 | timeLow, bitmap, picture, false);
}

// Common end of both picture callbacks; video tells them apart, because only stream pictures count
// towards the rate.
void CAxPaneLive::picture(int32_t ch, const char16_t* channelInfo, uint64_t fileTime, const BITMAPINFOHEADER* bitmap,
                          const void* pixels, bool video)
{
    // a paused channel keeps the picture it had
    if (ch < 0 || ch >= 20 || !bitmap || !m_channels[ch].shown || m_channels[ch].paused) return;
    LiveChannelState& state = m_channels[ch];
    m_lastFrameTime = fileTime;
    const FILETIME ft{static_cast<DWORD>(fileTime & 0xFFFFFFFFu), static_cast<DWORD>(fileTime >> 32)};
    SYSTEMTIME st{};
    FileTimeToSystemTime(&ft, &st);
    // A negative biHeight marks a bitmap stored top row first, so -480 is a height of 480. The
    // size class is worked out again only when the size changes.
    const int w = bitmap->biWidth, h = bitmap->biHeight < 0 ? -bitmap->biHeight : bitmap->biHeight;
    if (w != state.width || h != state.height) {
        state.width = w;
        state.height = h;
        state.sizeClass = livelayout::sizeClass(w, h);
    }
    CDisplaySkelvra* d = display(ch);
    if (!d) return;
    if (m_serverType == 2) {
        if (video) {
            // exchange() lets one picture consume the start flag. The meter restarts and the old
            // rate text goes before this picture is counted, so time without a stream does not
            // enter the new rate.
            if (state.streamStarted.exchange(false)) {
                m_meters[ch].Restart();
                d->SetText(kRateText, u"", false);
            }
            m_meters[ch].Tick();
            d->DrawWithDateAndRate(bitmap, pixels, st, channelInfo, static_cast<float>(m_meters[ch].rate()));
        } else {
            d->DrawWithDate(bitmap, pixels, st, channelInfo);
        }
    } else {
        // For the other server types the picture is drawn without date or rate.
        d->Draw(bitmap, pixels, -1);
    }
}

void CAxPaneLive::endProcess()
{
    if (m_endDone) return;
    m_endDone = true;
    displayLog(0, QStringLiteral("CAxPaneLive::endProcess - %1").arg(GetTickCount()));
    // Set before the wait: callbacks that arrive from now on leave without touching a display, and
    // sendCommand() and the application's disconnect() stop calling the connector.
    m_ending = true;
    // no picture or event callback may be inside a display when it goes
    while (m_inCallback.load() > 0) {
        MSG msg;
        // Nothing is taken from the queue, but PeekMessageW lets messages sent by other threads be
        // handled. A callback waiting in SendMessageW for this thread could otherwise never leave,
        // and the loop would not end.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
        std::this_thread::yield();
    }
    // The count drops to 0 before the first delete, so code that loads it afterwards finds no
    // display to use.
    const int count = m_displayCount.exchange(0);
    for (int i = 0; i < count; ++i) {
        m_displays[i]->Hide();
        delete m_displays[i];
    }
    m_displays.clear();
    if (hasConnector()) m_connector.Term();
    displayLog(0, QStringLiteral("CAxPaneLive::endProcess - %1 End").arg(GetTickCount()));
    PostMessageW(parentHwnd(), UM_COMMON_TERM, 0, 0);
}
