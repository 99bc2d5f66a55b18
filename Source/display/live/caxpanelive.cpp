/*
 * Runs the live view pane: it builds the window, skin and buttons from ini files, tiles the video
 * displays by division and first channel, and reacts to clicks, timers, display events and window
 * messages. Clicks end in command; a change of page goes through layout, which places the
 * displays, moves the selection if it left the page and sends the video commands. In create the
 * connector starts first, then readSkin, createControls and resized run in that order, since
 * placing needs both the ini offsets and the finished buttons.
 */
#include "display/live/caxpanelive.h"

#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/cpictureex.h"
#include "display/cprintdlg.h"
#include "display/cstatusbutton.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/live/clivedisplayapp.h"
#include "display/live/cptzpresetdlg.h"
#include "display/live/livestrings.h"
#include "display/live/livepanewidget.h"
#include "display/live/panelayout.h"
#include "win/loader.h"
#include "win/wtext.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QLocale>
#include <QPainter>
#include <QUrl>

namespace
{

QString q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

std::u16string u(const QString& s)
{
    return s.toStdU16String();
}

// Reads the published image ini, so the library record must be filled before the pane is created.
int imageInt(const QString& key, int def)
{
    return iniInt(displayLibrary().imageIni, u"LIVE_MAIN_POSITION", u(key).c_str(), def);
}

// name, id, bitmap, placed from the right and from the bottom
struct ButtonRule {
    const char* name;
    int id;
    int bitmap;
    bool fromBottom;
};
// createControls makes the buttons from this list and setFullScreen hides and shows them by it, so
// a new entry gets both.
const ButtonRule kCommandButtons[] = {
    {"LIVE_MAIN_PTZPRESET", liveid::kPtzPreset, 13041, false},
    {"LIVE_MAIN_TILT_UP", liveid::kTiltUp, 13042, false},
    {"LIVE_MAIN_TILT_DOWN", liveid::kTiltDown, 13043, false},
    {"LIVE_MAIN_PAN_LEFT", liveid::kPanLeft, 13044, false},
    {"LIVE_MAIN_PAN_RIGHT", liveid::kPanRight, 13045, false},
    {"LIVE_MAIN_ZOOM_WIDE", liveid::kZoomWide, 13046, false},
    {"LIVE_MAIN_ZOOM_TELE", liveid::kZoomTele, 13047, false},
    {"LIVE_MAIN_PAUSE", liveid::kPause, 13040, false},
    {"LIVE_MAIN_SAVE", liveid::kSave, 13039, false},
    {"LIVE_MAIN_PRINT", liveid::kPrint, 13034, false},
    {"LIVE_MAIN_SWITCH", liveid::kSwitch, 13020, false},
    {"LIVE_MAIN_FULLSCREEN", liveid::kFullScreen, 13021, false},
    {"LIVE_MAIN_EXIT", liveid::kExit, 13022, true},
};
// A division button whose number is not listed here does nothing when clicked.
const int kLayoutDivisions[] = {1, 2, 3, 4, 6, 8, 9, 16, 20};
// paint looks its bitmaps up by these ids, so an id newly used there has to be added here as well;
// 12037 is loaded apart in readSkin.
const int kSkinIds[] = {13015, 13016, 13017, 13013, 13014, 13010, 13011, 13012, 13049, 13048, 13050, 13051};

bool isLayoutDivision(int d)
{
    for (int x : kLayoutDivisions)
        if (x == d) return true;
    return false;
}

} // namespace

CAxPaneLive::CAxPaneLive() : m_sink(nullptr), m_source(nullptr)
{
    m_dialogs.error = [this](const QString& text, const QString& title) {
        QMessageBox::critical(m_widget, title, text);
    };
    m_dialogs.saveFile = [](QWidget* parent, const QString& path) {
        QFileDialog dlg(parent, QString(), path, QStringLiteral("Jpeg Files (*.jpg)"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("jpg"));
        dlg.selectFile(path);
        // A cancelled dialog and an empty choice both give an empty path.
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                 : QString();
    };
    m_dialogs.printSize = [](QWidget* parent, int initial) {
        CPrintDlg dlg(parent);
        dlg.setPrintSize(initial);
        // -1 stands for cancel, which keeps it apart from the sizes 0 to 2.
        return dlg.exec() == QDialog::Accepted ? dlg.printSize() : -1;
    };
    m_dialogs.toDisplay = [](HWND display, UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessageW(display, message, wParam, lParam);
    };
    // A meter that was not started ignores its ticks, so they start before any display can deliver
    // a frame.
    for (FrameRateMeter& m : m_meters) m.Start();
    m_sink.m_eventListener = &CAxPaneLive::listenEvent;
    // The listener is a plain function pointer, so the object travels along as m_user and
    // listenEvent casts it back.
    m_sink.m_user = this;
}

CAxPaneLive::~CAxPaneLive()
{
    delete m_widget.data(); // its destruction ends the process
    m_source.Term();
    m_sink.Term();
    // Term runs only after an Init that succeeded, and before release, because the pointer leads
    // into the module being released.
    if (m_rendererInit && m_renderer.Term) m_renderer.Term();
    m_rendererInit = false;
    if (m_renderer.module) m_renderer.release();
    if (m_connector.module) FreeLibrary(m_connector.module);
    // Drops the function pointers into the library just freed.
    m_connector = LiveConnectorBinding{};
}

void CAxPaneLive::windowDestroyed()
{
    delete m_presetDlg.data();
    if (m_logo) m_logo->Stop();
    // Both timers stop before endProcess, so no later tick reaches a pane that has lost its
    // window.
    m_switchTimer.stop();
    m_clockTimer.stop();
    endProcess();
    // The buttons are children of the window and go with it; only the pointers are dropped here,
    // so button() and channelButton() give null from now on.
    m_buttons.clear();
    for (CStatusButton*& b : m_channelButtons) b = nullptr;
    m_window.reset();
}

QWidget* CAxPaneLive::window() const
{
    return m_widget.data();
}

HWND CAxPaneLive::parentHwnd() const
{
    return m_parentHwnd;
}

QWidget* CAxPaneLive::create(QWidget* parent)
{
    // A second call returns the window that already exists.
    if (m_widget) return m_widget;
    auto* w = new LivePaneWidget(this, parent);
    w->setObjectName(QStringLiteral("14000"));
    m_widget = w;
    m_window =
        std::make_unique<wnd::WidgetWindow>(w, [this](UINT m, WPARAM wp, LPARAM lp) { return windowProc(m, wp, lp); });
    m_parentHwnd = wnd::hwndOf(parent);
    // The native window comes before the controls, because each button is given hwnd() as the
    // window it notifies.
    m_window->create(m_parentHwnd);
    const DisplayLibrary& lib = displayLibrary();
    // The key has to be spelled as the ini file spells it; with any other spelling the time stays
    // at 10 seconds.
    m_switchingSeconds = iniInt(lib.configIni, u"Option", u"SwtichingTime", 10);
    if (!startConnector()) {
        // nothing ran yet: no end of process for this window
        m_endDone = true;
        delete w;
        // Set back so that a later create that succeeds can still end its process.
        m_endDone = false;
        m_widget = nullptr;
        return nullptr;
    }
    readSkin();
    createControls();
    w->setGeometry(0, 0, m_paneWidth, m_paneHeight);
    resized(m_paneWidth, m_paneHeight);
    // Two ticks a second show a new second at most about half a second late; onClockTimer ignores
    // a tick within the same second.
    m_clockTimer.setInterval(500);
    QObject::connect(&m_clockTimer, &QTimer::timeout, w, [this] { onClockTimer(); });
    m_clockTimer.start();
    onClockTimer();
    // Only connected here; setSwitching starts and stops the timer.
    QObject::connect(&m_switchTimer, &QTimer::timeout, w, [this] { onSwitchTimer(); });
    w->show();
    return w;
}

void CAxPaneLive::readSkin()
{
    const DisplayLibrary& lib = displayLibrary();
    m_paneWidth = imageInt(QStringLiteral("LIVE_MAIN_CX"), 1024);
    m_paneHeight = imageInt(QStringLiteral("LIVE_MAIN_CY"), 768);
    for (int id : kSkinIds) m_skin[id] = resourceBitmap(id);
    m_controlWidth = imageInt(QStringLiteral("LIVE_MAIN_CONTROL_CX"), 188);
    m_controlHeight = imageInt(QStringLiteral("LIVE_MAIN_CONTROL_CY"), 113);
    m_controlPanelY = imageInt(QStringLiteral("LIVE_MAIN_CONTROL_BG_Y"), 150);
    m_timePanelY = imageInt(QStringLiteral("LIVE_MAIN_TIME_BG_Y"), 10);
    m_screenX = imageInt(QStringLiteral("LIVE_SCREEN_X"), 5);
    m_screenY = imageInt(QStringLiteral("LIVE_SCREEN_Y"), 10);
    m_ciX = imageInt(QStringLiteral("LIVE_MAIN_CI_X"), 0);
    m_ciY = imageInt(QStringLiteral("LIVE_MAIN_CI_Y"), 0);
    m_ciWidth = imageInt(QStringLiteral("LIVE_MAIN_CI_CX"), 0);
    m_ciHeight = imageInt(QStringLiteral("LIVE_MAIN_CI_CY"), 0);
    // The x value is a distance from the right edge, the y value one from the top.
    m_logoRect = QRect(QPoint(m_paneWidth - m_ciX, m_ciY), QSize(m_ciWidth, m_ciHeight));
    // With an offset of 0 no logo is made, so the other uses of m_logo test it for null first.
    if (m_ciX != 0) {
        if (m_serverType == 2) m_skin[12037] = resourceBitmap(12037);
        m_logo = new CPictureEx(m_widget);
        // a picture, not a control: clicks reach the pane (the home page link)
        m_logo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_logo->hide();
        // If the picture does not load, the label stays hidden.
        if (m_logo->Load(q(liveDisplayApp().m_logoPath))) {
            m_logo->setGeometry(m_logoRect);
            m_logo->show();
            m_logo->ShowPicture();
        }
    }
    m_versionX = imageInt(QStringLiteral("LIVE_MAIN_VERSION_X"), 0);
    m_versionY = imageInt(QStringLiteral("LIVE_MAIN_VERSION_Y"), 0);
    const std::u16string& di = lib.displayIni;
    m_clock.setFonts(QStringLiteral("LCD"), iniInt(di, u"TIMER", u"date_font_h", 20),
                     iniInt(di, u"TIMER", u"time_font_h", 18), iniInt(di, u"TIMER", u"play_time_font_h", 14));
    auto offset = [](const char* key) {
        return QPoint(imageInt(QStringLiteral("LIVE_MAIN_DISPLAY_%1_X").arg(QLatin1String(key)), 100),
                      imageInt(QStringLiteral("LIVE_MAIN_DISPLAY_%1_Y").arg(QLatin1String(key)), 500));
    };
    // Kept as offsets, because resized turns them into positions again for every new pane size.
    m_dateOffset = offset("DATE");
    m_timeOffset = offset("TIME");
    m_playOffset = offset("PLAYTIME");
    m_clock.m_background = iniColour(di, u"TIMER", QStringLiteral("color_bg"), 0, 0, 0);
    m_clock.m_dateColour = iniColour(di, u"TIMER", QStringLiteral("date_color_txt"), 255, 255, 255);
    m_clock.m_timeColour = iniColour(di, u"TIMER", QStringLiteral("time_color_txt"), 0, 0, 0);
    m_clock.m_timeBackground = iniColour(di, u"TIMER", QStringLiteral("time_color_bg"), 0, 0, 0);
}

CButtonCtrl* CAxPaneLive::makeButton(const char* name, int id, int bitmap, bool visible)
{
    auto* b = new CButtonCtrl(m_widget, hwnd(), id);
    b->LoadStrip(bitmap);
    const QString tip =
        iniString(displayLibrary().stringIni, u"LIVE_MAIN_STRING", u(QString::fromLatin1(name)).c_str());
    const std::u16string t = u(tip);
    b->SetToolTipText(t.c_str());
    b->setVisible(visible);
    // Both maps use the same id: m_buttons finds the button, and m_buttonNames gives placeControls
    // the stem of its ini keys. A second button under an id would replace the first in both.
    m_buttons[id] = b;
    m_buttonNames[id] = QString::fromLatin1(name);
    // With m_widget as context object the connection ends together with the window.
    QObject::connect(b, &QPushButton::clicked, m_widget, [this, id] { command(id); });
    return b;
}

void CAxPaneLive::createControls()
{
    // A renderer that does not load is only logged; the controls are made all the same.
    if (!m_renderer.complete()) {
        if (!m_renderer.bind(displayLibrary().moduleFolder))
            displayLog(2, QStringLiteral("Skelvra_VS2010.dll not loaded."));
    }
    // The flag keeps Init from running again after a success and tells the destructor whether Term
    // is due.
    if (m_renderer.Init && !m_rendererInit) m_rendererInit = m_renderer.Init() != 0;

    makeButton("LIVE_MAIN_SEARCH", liveid::kSearch, 13053, true);
    makeButton("LIVE_MAIN_LIVE", liveid::kLive, 13052, true)->setToggled(true);
    if (m_serverType == 2) {
        // Made hidden; setFullScreen shows these two only while m_setupAllowed is set.
        makeButton("LIVE_MAIN_SETUP", liveid::kSetup, 13054, false);
        makeButton("LIVE_MAIN_REBOOT", liveid::kReboot, 13055, false);
    }
    const DisplayLibrary& lib = displayLibrary();
    for (int c = 0; c < 20; ++c) {
        // Channel buttons live in their own array and not in m_buttons, so button() does not find
        // them and placeControls moves them in a separate loop.
        auto* b = new CStatusButton(m_widget, hwnd(), liveid::kChannel1 + c);
        b->LoadStrip(13101 + c);
        const std::u16string tip =
            u(iniString(lib.stringIni, u"CHANNEL", u(QStringLiteral("CHANNEL_%1").arg(c + 1)).c_str()));
        b->SetToolTipText(tip.c_str());
        b->hide();
        m_channelButtons[c] = b;
        const int id = liveid::kChannel1 + c;
        QObject::connect(b, &QPushButton::clicked, m_widget, [this, id] { command(id); });
    }
    // Bit i stands for division i + 1. The default 0x810881A9 has bits 0, 3, 5, 7, 8, 15 and 19
    // set below bit 20, which gives the divisions 1, 4, 6, 8, 9, 16 and 20; the higher bits are
    // not looked at.
    m_divisionMask = static_cast<uint32_t>(imageInt(QStringLiteral("LIVE_DIVISION"), static_cast<int>(0x810881A9)));
    for (int i = 0; i < 20; ++i) {
        if (!(m_divisionMask & (1u << i))) continue;
        const QByteArray name = QStringLiteral("LIVE_DIVISION_%1").arg(i + 1).toLatin1();
        CButtonCtrl* b = makeButton(name.constData(), liveid::kDivision1 + i, 13201 + i, false);
        // Division 1 starts lit, and layout moves the light on from there.
        b->setToggled(i == 0);
    }
    for (const ButtonRule& r : kCommandButtons) makeButton(r.name, r.id, r.bitmap, true);
}

QPoint CAxPaneLive::placeOf(const QString& name, bool fromRight, bool fromBottom) const
{
    // From the right or bottom the ini value is a distance to that edge: in a pane 1024 wide, an
    // _X of 188 gives x = 836.
    const int x = imageInt(name + QStringLiteral("_X"), 0);
    const int y = imageInt(name + QStringLiteral("_Y"), 0);
    return QPoint(fromRight ? m_paneWidth - x : x, fromBottom ? m_paneHeight - y : y);
}

void CAxPaneLive::placeControls()
{
    for (auto& [id, b] : m_buttons) {
        // Division buttons and Exit are measured from the bottom, the other buttons here from the
        // top, and all of them from the right. Channel buttons below are measured from the left
        // and the bottom.
        const bool division = id >= liveid::kDivision1 && id < liveid::kDivision1 + 20;
        b->move(placeOf(m_buttonNames[id], true, division || id == liveid::kExit));
    }
    for (int c = 0; c < 20; ++c)
        if (m_channelButtons[c])
            m_channelButtons[c]->move(placeOf(QStringLiteral("LIVE_CHANNEL_%1").arg(c + 1), false, true));
}

CButtonCtrl* CAxPaneLive::button(int id) const
{
    auto it = m_buttons.find(id);
    // Null for an id that was not made, for instance a division missing from the mask, so callers
    // test the result.
    return it == m_buttons.end() ? nullptr : it->second;
}

CStatusButton* CAxPaneLive::channelButton(int channel) const
{
    return channel >= 0 && channel < 20 ? m_channelButtons[channel] : nullptr;
}

CDisplaySkelvra* CAxPaneLive::display(int index) const
{
    // Null for an index outside the current displays, which lets selectDisplay take any number.
    return index >= 0 && index < m_displayCount.load() ? m_displays[index] : nullptr;
}

// ---- layout --------------------------------------------------------------------------------------------------------

void CAxPaneLive::placeDisplays(int d, int s, bool fullScreen20)
{
    const QRect area = m_fullScreen ? QRect(0, 0, m_paneWidth, m_paneHeight) : m_videoArea;
    const int count = m_displayCount.load();
    // Every display is collapsed and hidden first, so that only the cells laid out below end up
    // visible and the mask can be built from zero.
    for (int i = 0; i < count; ++i) {
        m_displays[i]->MoveTo(0, 0, 0, 0);
        if (m_displays[i]->IsVisible()) m_displays[i]->Hide();
    }
    m_visibleMask = 0;
    const int last = livelayout::lastChannel(d, s);
    for (int c = s; c <= last; ++c) {
        // With m_maxDivision at 16, channel 17 is drawn by display 1.
        const int index = c >= m_maxDivision ? c - m_maxDivision : c;
        if (index < 0 || index >= count) continue;
        const QRect r = livelayout::cellRect(d, c - s, area, fullScreen20);
        m_displays[index]->MoveTo(r.x(), r.y(), r.width(), r.height());
        if (!m_displays[index]->IsVisible()) m_displays[index]->Show();
        // the channel the cell shows: a page past the last channel starts again with the first ones
        if (index < 32) m_visibleMask |= 1u << index;
    }
    for (int c = 0; c < 20; ++c) m_channels[c].shown = (m_visibleMask >> c) & 1u;
}

void CAxPaneLive::layout(int d, int s, bool force)
{
    // Taken before placeDisplays rebuilds the mask; comparing the two at the end tells which
    // streams to stop and start.
    const uint32_t visibleBefore = m_visibleMask;
    if (s == -1) {
        // An s of -1 asks for the next page. It is worked out from the division and first channel
        // still in force, so those members must not change before this call.
        s = livelayout::nextPageStart(d, m_division, m_firstChannel, m_currentChannel, m_channelCount);
        if (d == m_division) selectChannelButton(s);
    }
    if (!force && d == m_division && s == m_firstChannel) {
        // Nothing moves on an unchanged page, yet the division buttons are enabled again.
        for (int i = 0; i < 20; ++i)
            if (CButtonCtrl* b = button(liveid::kDivision1 + i)) b->setButtonEnabled(true);
        return;
    }
    if (CButtonCtrl* old = button(liveid::kDivision1 + m_division - 1)) old->setToggled(false);
    if (CButtonCtrl* now = button(liveid::kDivision1 + d - 1)) now->setToggled(true);
    m_visibleMask = 0;
    if (m_widget) m_widget->update(m_videoArea);
    placeDisplays(d, s, false);
    m_firstChannel = s;

    // The selection stays while its display is still on the page; otherwise the page's first
    // channel takes over, and audio with it. The range tests come first because a shift by a
    // negative or too large count is undefined.
    if (m_selectedDisplay < 0 || m_selectedDisplay >= 32 || !(m_visibleMask >> m_selectedDisplay & 1u)) {
        const int old = m_selectedDisplay;
        selectDisplay(s);
        followSelection(s);
        if (old != s) audioFollows(s);
    }
    if (d != m_division) {
        m_previousDivision = m_division;
        m_division = d;
        if (CButtonCtrl* sw = button(liveid::kSwitch)) sw->setButtonEnabled(d != 20);
        // m_returnStart and m_previousDivision are where a double click in single view leads back
        // to. Single view leaves m_returnStart alone, so the page is still known on the way back.
        if (d != 1) m_returnStart = s;
    } else if (d != 1) {
        m_returnStart = s;
    }

    // Going from mask 3 to mask 6, off is 1 and the stop names channel 0 alone. The start below is
    // sent because bit 2 is new, but it names the whole page, 6.
    const uint32_t off = visibleBefore & ~m_visibleMask;
    if (off && m_channelMask >= visibleBefore) sendCommand(VQ_LiveVideo, false, off);
    if (m_visibleMask & ~visibleBefore) sendCommand(VQ_LiveVideo, true, m_visibleMask);
    if (force) sendCommand(VQ_LiveVideo, true, m_visibleMask);
}

void CAxPaneLive::selectChannelButton(int c)
{
    m_currentChannel = c;
    // the button toggles its own look on a press; the pane's choice wins
    for (int i = 0; i < 20; ++i) {
        if (!m_channelButtons[i]) continue;
        // A channel at or past m_maxDivision lights no button. m_selected is only an input, so
        // UpdateState has to follow it.
        m_channelButtons[i]->m_selected = i == c && c < m_maxDivision;
        m_channelButtons[i]->UpdateState();
    }
}

void CAxPaneLive::selectDisplay(int index)
{
    // one display framed: the one the commands act on
    if (index != m_selectedDisplay)
        if (CDisplaySkelvra* old = display(m_selectedDisplay)) old->Select(false);
    // Stored even when no display has this index; then the old frame is gone and no new one
    // appears.
    m_selectedDisplay = index;
    if (CDisplaySkelvra* d = display(index)) d->Select(true);
}

void CAxPaneLive::followSelection(int c)
{
    if (c < 0 || c >= m_channelCount) return;
    // Save and Print work only on a paused channel, so both are enabled by the same flag that
    // lights Pause.
    const bool paused = c < 20 && m_channels[c].paused;
    if (CButtonCtrl* b = button(liveid::kPause)) b->setToggled(paused);
    if (CButtonCtrl* b = button(liveid::kSave)) b->setButtonEnabled(paused);
    if (CButtonCtrl* b = button(liveid::kPrint)) b->setButtonEnabled(paused);
    if (m_presetDlg) m_presetDlg->setChannel(m_selectedDisplay);
}

void CAxPaneLive::audioFollows(int c)
{
    // The old channel is switched off before the new one is switched on. A channel outside 0 to 31
    // has no bit in the mask, so no command is sent for it, but it is still remembered.
    if (m_audioChannel >= 0 && m_audioChannel < 32) sendCommand(VQ_LiveAudio, false, 1u << m_audioChannel);
    if (c >= 0 && c < 32) sendCommand(VQ_LiveAudio, true, 1u << c);
    m_audioChannel = c;
}

void CAxPaneLive::singleView(int c)
{
    layout(1, c, false);
}

void CAxPaneLive::setSwitching(bool on)
{
    m_switching = on;
    if (on)
        m_switchTimer.start(m_switchingSeconds * 1000);
    else
        m_switchTimer.stop();
    if (CButtonCtrl* b = button(liveid::kSwitch)) b->setToggled(on);
}

void CAxPaneLive::onSwitchTimer()
{
    // -1 makes layout turn to the next page. The divisions 2 and 3 can be laid out but are not
    // switched by the timer.
    switch (m_division) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 9:
    case 16:
    case 20:
        layout(m_division, -1, false);
        break;
    default:
        break;
    }
}

void CAxPaneLive::setFullScreen(bool on)
{
    // Set before placeDisplays runs, which reads it to choose between the whole pane and the video
    // area.
    m_fullScreen = on;
    if (CButtonCtrl* b = button(liveid::kFullScreen)) b->setToggled(on);
    if (m_logo) {
        if (on) {
            m_logo->Stop();
            m_logo->hide();
        } else if (m_logo->frameCount() > 0) {
            // A logo without frames has nothing to show and stays hidden.
            m_logo->show();
            m_logo->ShowPicture();
        }
    }
    // While this is false, DrawDateTime returns without drawing, so the clock does not show over
    // the video.
    m_clock.m_enabled = !on;
    for (int id : {liveid::kSearch, liveid::kLive})
        if (CButtonCtrl* b = button(id)) b->setVisible(!on);
    for (int id : {liveid::kSetup, liveid::kReboot})
        if (CButtonCtrl* b = button(id)) b->setVisible(!on && m_setupAllowed);
    for (int c = 0; c < 20; ++c)
        if (m_channelButtons[c]) m_channelButtons[c]->setVisible(!on && c < m_channelCount);
    for (int i = 0; i < 20; ++i)
        if (CButtonCtrl* b = button(liveid::kDivision1 + i))
            b->setVisible(!on && m_displaysCreated && i <= m_maxDivision);
    for (const ButtonRule& r : kCommandButtons)
        if (CButtonCtrl* b = button(r.id)) b->setVisible(!on);
    // Calls placeDisplays and not layout: the page stays the same, so no selection has to move and
    // no video command is due.
    placeDisplays(m_division, m_firstChannel, m_division == 20);
    if (m_widget) m_widget->update();
}

void CAxPaneLive::resized(int width, int height)
{
    m_paneWidth = width;
    m_paneHeight = height;
    // A QRect made from two points includes the second one, hence the 1 taken off. With m_screenX
    // 5, width 1024 and m_controlWidth 188 the area runs from x 5 to 835 and is 831 wide.
    m_videoArea =
        QRect(QPoint(m_screenX, m_screenY), QPoint(width - m_controlWidth, height - m_controlHeight) - QPoint(1, 1));
    placeDisplays(m_division, m_firstChannel, m_fullScreen && m_division == 20);
    // Date and time keep their distance from the right and top edges, the play time from the right
    // and bottom.
    m_clock.m_datePos = QPoint(width - m_dateOffset.x(), m_dateOffset.y());
    m_clock.m_timePos = QPoint(width - m_timeOffset.x(), m_timeOffset.y());
    m_clock.m_playTimePos = QPoint(width - m_playOffset.x(), height - m_playOffset.y());
    placeControls();
    // The defaults differ from those in readSkin: without these keys the size is 0 there and
    // becomes 150 by 61 here.
    m_ciWidth = imageInt(QStringLiteral("LIVE_MAIN_CI_CX"), 150);
    m_ciHeight = imageInt(QStringLiteral("LIVE_MAIN_CI_CY"), 61);
    m_logoRect = QRect(QPoint(width - m_ciX, m_ciY), QSize(m_ciWidth, m_ciHeight));
    if (m_logo) m_logo->setGeometry(m_logoRect);
}

QString CAxPaneLive::clockDateFormat(const QString& shortFormat)
{
    // Only the first letter decides: "d.M.yy" gives "dd.MM.yyyy", "M/d/yy" gives "MM.dd.yyyy", and
    // anything else, an empty format included, puts the year first.
    const QChar first = shortFormat.isEmpty() ? QChar() : shortFormat.at(0);
    if (first == QLatin1Char('d') || first == QLatin1Char('D')) return QStringLiteral("dd.MM.yyyy");
    if (first == QLatin1Char('M') || first == QLatin1Char('m')) return QStringLiteral("MM.dd.yyyy");
    return QStringLiteral("yyyy.MM.dd");
}

void CAxPaneLive::onClockTimer()
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 second = now.toSecsSinceEpoch();
    // Most of the repaint is saved here, since the texts change only with the second.
    if (second == m_lastClockSecond) return;
    m_clockDate = now.toString(clockDateFormat(QLocale().dateFormat(QLocale::ShortFormat)));
    m_clockTime = now.toString(QStringLiteral("HH:mm:ss"));
    m_lastClockSecond = second;
    if (m_widget) m_widget->update(QRect(m_clock.m_datePos.x() - 4, 0, m_paneWidth, m_timePanelY + 80));
}

void CAxPaneLive::paint(QPainter& p)
{
    const int w = m_paneWidth, h = m_paneHeight;
    // Painted from back to front: the frame first, then the panels, then logo, version and clock
    // over them.
    p.fillRect(QRect(0, 0, w, h), Qt::black);
    // A bitmap that did not load is a null pixmap of width and height 0; it draws nothing and the
    // edges stretch into its place.
    auto bmp = [this](int id) -> const QPixmap& { return m_skin[id]; };
    const QPixmap &tl = bmp(13015), &top = bmp(13016), &tr = bmp(13017), &left = bmp(13013), &right = bmp(13014);
    const QPixmap &bl = bmp(13010), &bottom = bmp(13011), &br = bmp(13012);
    p.drawPixmap(0, 0, tl);
    // The edges fill the room between the corners: with corners 10 and 20 wide in a pane of 1024
    // the top strip is 994 wide.
    p.drawPixmap(QRect(tl.width(), 0, w - tl.width() - tr.width(), top.height()), top);
    p.drawPixmap(w - tr.width(), 0, tr);
    p.drawPixmap(QRect(0, tl.height(), left.width(), h - tl.height() - bl.height()), left);
    p.drawPixmap(QRect(w - right.width(), tr.height(), right.width(), h - tr.height() - br.height()), right);
    p.drawPixmap(0, h - bl.height(), bl);
    p.drawPixmap(w - br.width(), h - br.height(), br);
    p.drawPixmap(QRect(bl.width(), h - bottom.height(), w - bl.width() - br.width(), bottom.height()), bottom);
    const QPixmap &time = bmp(13049), &control = bmp(13048);
    p.drawPixmap(w - time.width(), m_timePanelY, time);
    p.drawPixmap(w - control.width(), m_controlPanelY, control);
    p.drawPixmap(bl.width(), h - bmp(13050).height(), bmp(13050));
    p.drawPixmap(w - br.width() - bmp(13051).width(), h - bmp(13051).height(), bmp(13051));
    if (m_serverType == 2 && m_ciX != 0) p.drawPixmap(w - m_ciX, m_ciY, bmp(12037));
    // The version comes with UM_SERVERLIST_INFO, and 0 prints nothing.
    if (m_serverType == 2 && m_recorderVersion != 0) {
        const uint32_t v = m_recorderVersion;
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        // drawText takes the baseline, so the ascent is added to make m_versionY the top of the
        // text. The lowest byte is printed first: 0x04030201 reads 1.2.3.4.
        p.drawText(QPoint(w - m_versionX, m_versionY + p.fontMetrics().ascent()), QStringLiteral("DVR Ver.%1.%2.%3.%4")
                                                                                      .arg(v & 0xFF)
                                                                                      .arg((v >> 8) & 0xFF)
                                                                                      .arg((v >> 16) & 0xFF)
                                                                                      .arg((v >> 24) & 0xFF));
    }
    m_clock.DrawDateTime(p, m_clockDate, m_clockTime);
}

void CAxPaneLive::leftClick(const QPoint& at)
{
    // With m_ciX at 0 the rectangle starts at the pane's right edge, so no click inside the pane
    // falls into it.
    if (!m_logoRect.contains(at) || m_skin[13049].isNull()) return;
    const QString page = iniString(displayLibrary().configIni, u"SERVER", u"HomePage").trimmed();
    if (page.isEmpty()) return;
    // Strict mode refuses a malformed address where the default would try to correct it, so the
    // tests below judge what the ini really holds.
    const QUrl url(page, QUrl::StrictMode);
    // only a web address leaves the pane, and never through a shell
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty()) {
        displayLog(2, QStringLiteral("HomePage is not a web address."));
        return;
    }
    QDesktopServices::openUrl(url);
}

void CAxPaneLive::listenEvent(const char16_t* name, DisplayEventArgs* args, IEventSource*, EventConnection*, void* user)
{
    if (user && name && args) static_cast<CAxPaneLive*>(user)->onDisplayEvent(name, args);
}

void CAxPaneLive::onDisplayEvent(const char16_t* name, DisplayEventArgs* args)
{
    if (args->senderKind != kKindDisplay) return;
    int index = -1;
    const int count = m_displayCount.load();
    // An event from a display that is not among the current ones finds no index and is dropped.
    for (int i = 0; i < count; ++i)
        if (static_cast<IDisplay*>(m_displays[i]) == args->sender) index = i;
    if (index < 0) return;
    const std::u16string n(name);
    if (n == u"SelectDisplay") {
        // Remembered for every mouse message and not just the left button, because
        // UM_DISPLAY_TOOL_QUERY is answered from it.
        m_lastMouseMessage = args->params.empty() ? 0 : args->params[0].lVal;
        if (m_lastMouseMessage == static_cast<int>(WM_LBUTTONDOWN)) {
            const int old = m_selectedDisplay;
            selectDisplay(index);
            followSelection(index);
            // A click on the display already selected sends no audio commands.
            if (old != index) audioFollows(index);
        }
    } else if (n == u"DoubleClick") {
        // Posted, so that the layout change runs after the event has returned to the display that
        // fired it.
        PostMessageW(hwnd(), UM_PANE_ACTION, 1, index);
    } else if (n == u"RClick") {
        if (m_fullScreen) setFullScreen(false);
    }
}

// ---- messages and commands -----------------------------------------------------------------------------------------

LRESULT CAxPaneLive::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UM_DISPLAY_TOOL_QUERY:
        // The answer is written through lParam, so the BOOL must still exist when this runs; that
        // calls for sending the message, not posting it.
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = m_lastMouseMessage == static_cast<int>(WM_MBUTTONDOWN);
        return 0;
    case UM_PANE_ACTION:
        if (wParam == 1) {
            const int c = static_cast<int>(lParam);
            // A double click works both ways: from single view back to the remembered page, from a
            // page to the single view of the clicked display.
            if (m_division == 1) {
                layout(m_previousDivision, m_returnStart, false);
            } else {
                selectChannelButton(c);
                followSelection(c);
                singleView(c);
            }
        } else if (wParam == 3) {
            disconnectSession();
        }
        return 0;
    case UM_PTZ_BUTTON:
        ptzButton(static_cast<int>(wParam), lParam);
        return 0;
    case UM_CHANGE_PANE:
        if (wParam == 2) resume();
        return 0;
    case UM_DISPLAY_READY:
        displayReady();
        return 0;
    case UM_COMMON_TERM:
        // Not run again once the end is under way.
        if (!m_ending) endProcess();
        return 0;
    case UM_SERVERLIST_READY:
        serverListReady(wParam);
        return 0;
    case UM_SERVERLIST_INFO:
        m_recorderVersion = static_cast<uint32_t>(wParam);
        if (m_widget) m_widget->update();
        return 0;
    case kMsgShowError:
        showError(static_cast<int>(wParam));
        // Posted after showError returns, which with the message box means once it has been
        // closed. The message carries a pointer into the application's m_userId, so that string
        // must not change before the message is handled.
        if (lParam == kThenLogIn)
            PostMessageW(parentHwnd(), UM_CHANGE_PANE, 7,
                         reinterpret_cast<LPARAM>(liveDisplayApp().m_userId.c_str()));
        return 0;
    default:
        return 0;
    }
}

void CAxPaneLive::command(int id)
{
    // The ids of channels and divisions each form a run of 20, so the distance from the first one
    // is the index.
    if (id >= liveid::kChannel1 && id < liveid::kChannel1 + 20) {
        const int c = id - liveid::kChannel1;
        followSelection(c);
        const bool same = c == m_currentChannel;
        selectChannelButton(c);
        // A click on the current channel does nothing in single view but opens single view from
        // any other division.
        if (!same || m_division != 1) singleView(c);
        return;
    }
    if (id >= liveid::kDivision1 && id < liveid::kDivision1 + 20) {
        const int d = id - liveid::kDivision1 + 1;
        // Passes -1, so a division button asks for a page and not for a fixed first channel.
        if (isLayoutDivision(d)) layout(d, -1, false);
        return;
    }
    switch (id) {
    case 1:
    case liveid::kExit:
        logInOrOut();
        break;
    case liveid::kSwitch:
        setSwitching(!m_switching);
        break;
    case liveid::kFullScreen:
        setFullScreen(!m_fullScreen);
        break;
    case liveid::kSave:
        snapshot();
        break;
    case liveid::kPrint:
        print();
        break;
    case liveid::kPause:
        pause();
        break;
    case liveid::kPtzPreset:
        openPresetDialog();
        break;
    case liveid::kSearch:
        toSearch();
        break;
    case liveid::kSetup:
        remoteSetup();
        break;
    case liveid::kReboot:
        reboot();
        break;
    default:
        break;
    }
}

void CAxPaneLive::showError(int textId)
{
    const QString text = liveString(textId), title = liveString(12028);
    // With no error function set the message is dropped without a sign.
    if (m_dialogs.error) m_dialogs.error(text, title);
}
