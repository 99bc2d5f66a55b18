/*
 * Builds and lays out a window that plays channels in a grid of displays, framed by buttons, time
 * lists, a calendar and a timeline placed from ini offsets. create() starts the connector and
 * makes the controls; UM_SERVERLIST_READY then leads to buildGrid(), whose UM_DISPLAY_READY queues
 * the first work command and starts the work thread. Clicks, display events and messages not
 * handled here go to the command handler, and its choices() decide how the cells are laid out.
 * m_width, m_height and m_videoArea are shared by the placing and painting code, so a resize
 * updates them first.
 */
#include "display/search/caxpanesearch.h"

#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "skelvra/fontfaces.h"
#include "win/clock.h"
#include "win/wtext.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

// The pane window's widget: hands painting, sizing and showing to the pane.
class SearchPaneWidget : public QWidget
{
public:
    SearchPaneWidget(QWidget* parent, CAxPaneSearch* pane) : QWidget(parent), m_pane(pane) {}

    // Calls back into the pane, so the pane must still be alive when its widget is destroyed,
    // whether by the pane or by a Qt parent.
    ~SearchPaneWidget() override { m_pane->onDestroy(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_pane->paint(p);
    }

    // Unlike showEvent, a change of size also moves the displays, because the cells are cut from
    // the video area.
    void resizeEvent(QResizeEvent*) override { m_pane->layoutForSize(width(), height()); }

    // shown again: the controls follow the size, the grid stays
    void showEvent(QShowEvent*) override { m_pane->placeForSize(width(), height()); }

private:
    // Not owned: the pane creates this widget and deletes it in its own destructor.
    CAxPaneSearch* m_pane;
};

namespace
{

const std::u16string& imageIni()
{
    return displayLibrary().imageIni;
}

// Reads one layout number from the image ini; def is the fallback, so a position without one falls
// back to 0.
int pos(const char* key, int def = 0)
{
    return iniInt(imageIni(), u"SEARCH_MAIN_POSITION", QString::fromLatin1(key).toStdU16String().c_str(), def);
}

// Columns of the evenly divided search grid: 6 and 8 both give 3 here, 20 gives 5, and anything
// above 25 gives 6.
int columnsOf(int division)
{
    if (division <= 2) return 1;
    if (division <= 4) return 2;
    if (division <= 9) return 3;
    if (division <= 16) return 4;
    if (division <= 25) return 5;
    return 6;
}

// the last cell of a page from first: division 2 shows one channel, division 3 four
int lastCellOf(int division, int first)
{
    if (division == 2) return first;
    if (division == 3) return first + 3;
    return first + division - 1;
}

// A plain function, since the sink holds a function pointer; user is the pane that the constructor
// stored in m_sink.m_user.
void eventListener(const char16_t* name, DisplayEventArgs* args, IEventSource*, EventConnection*, void* user)
{
    static_cast<CAxPaneSearch*>(user)->onDisplayEvent(name, args);
}

} // namespace

// The sink is wired up here because buildGrid() later attaches it to each display it makes.
CAxPaneSearch::CAxPaneSearch()
{
    m_sink.m_eventListener = &eventListener;
    m_sink.m_user = this;
    for (FrameRateMeter& m : m_meters) m.Start();
    m_executor = makeSearchExecutor(*this);
    m_commands = makePaneCommands(*this);
}

// Takes the parts down in dependency order: child parts before the widget, the work thread before
// the queue and displays, the displays before the renderer they point to.
CAxPaneSearch::~CAxPaneSearch()
{
    // the window's end (library unload): the end of process, once, while the parts still exist
    if (m_widget && !m_closing.exchange(true)) endProcess();
    // The timeline and calendar were made on m_widget, so they are released while it still exists.
    m_timeline.reset();
    m_calendar.reset();
    m_window.reset();
    // Runs ~SearchPaneWidget, which calls onDestroy() on this pane; the members used there must
    // not have been torn down yet. If the widget is already gone, the pointer is null and delete
    // does nothing.
    delete m_widget.data();
    // Stopped before the queue is cleared and the displays are destroyed, so that no work command
    // is left running against them.
    stopWorkThread();
    m_queue.clearCommands();
    m_sink.Term();
    m_source.Term();
    // The displays hold &m_renderer, so they go before its Term and release below.
    m_displays.clear();
    for (auto& [id, timer] : m_timers) delete timer;
    m_timers.clear();
    m_connector.release();
    if (m_renderer.module) {
        // Term is a pointer into the loaded module and has to be called before release().
        if (m_renderer.Term) m_renderer.Term();
        m_renderer.release();
    }
    forgetPassword();
}

void CAxPaneSearch::setLogin(SearchLogin login)
{
    // The old password is dropped explicitly before the new login is moved over it.
    m_login.forgetPassword();
    m_login = std::move(login);
}

// Returns a copy, and default choices while there is no command handler, so layout and paint code
// can call it without a check.
PlaybackChoices CAxPaneSearch::choices() const
{
    return m_commands ? m_commands->choices() : PlaybackChoices{};
}

void CAxPaneSearch::setKeyFrameOnly(bool on)
{
    if (m_commands) m_commands->SetKeyFrameOnly(on);
}

// Replaces the handler made by the constructor; the pane takes ownership and the former one is
// destroyed.
void CAxPaneSearch::setCommands(std::unique_ptr<IPaneCommands> c)
{
    m_commands = std::move(c);
}

// A calendar set before create() is kept, because createControls() makes one only when none is
// there. The same holds for setTimeline().
void CAxPaneSearch::setCalendar(std::unique_ptr<ICalendar> c)
{
    m_calendar = std::move(c);
}

void CAxPaneSearch::setTimeline(std::unique_ptr<ITimeline> t)
{
    m_timeline = std::move(t);
}

// Creates the window once; a further call returns the existing widget without reading the settings
// again.
QWidget* CAxPaneSearch::create(QWidget* parent)
{
    if (m_widget) return m_widget;
    auto* w = new SearchPaneWidget(parent, this);
    w->setObjectName(QString::number(kIdPane));
    w->setGeometry(0, 0, 100, 100);
    m_widget = w;
    m_window =
        std::make_unique<wnd::WidgetWindow>(w, [this](UINT m, WPARAM wp, LPARAM lp) { return windowProc(m, wp, lp); });
    // the host's handle is the parent window: UM_CHANGE_PANE and the like go there
    m_window->create(wnd::hwndOf(parent));

    const std::u16string& config = displayLibrary().configIni;
    m_autoKeyFrameByCpu = iniInt(config, u"SPEED", u"AutoKeyFrameByCPU", 0) != 0;
    m_displayVideoHeaderTime = iniInt(config, u"Option", u"DisplayVideoHeaderTime", 0);

    startConnector(m_login);

    // Sizes and anchors must be read before createControls(), which ends by placing the controls
    // with them.
    readSurface();
    startTimer(kTimerDateText, 500);
    createControls();
    m_lastEventKindIndex = serverType() == 2 ? 1 : 2;
    // Shown last, because the resize and show events call back into the pane to place controls and
    // displays.
    w->show();
    return w;
}

// Loads sizes, anchors, images, fonts and colours from the ini files and resources. The ini size
// serves until the widget's first resize or show event replaces it.
void CAxPaneSearch::readSurface()
{
    m_width = pos("SEARCH_MAIN_CX", 1024);
    m_height = pos("SEARCH_MAIN_CY", 768);
    m_controlCx = pos("SEARCH_MAIN_CONTROL_CX", 188);
    m_controlCy = pos("SEARCH_MAIN_CONTROL_CY", 166);
    const int sx = pos("SEARCH_SCREEN_X", 5);
    const int sy = pos("SEARCH_SCREEN_Y", 10);
    // QRect built from two points includes both corners, hence the - 1. With the fallbacks the
    // area runs from (5, 10) to (835, 601), which is 831 x 592.
    m_videoArea = QRect(QPoint(sx, sy), QPoint(m_width - m_controlCx - 1, m_height - m_controlCy - 1));
    // These are distances from the window's right edge and from its top or bottom edge, not
    // coordinates; modeRect(), speedRect() and placeControls() convert them.
    m_modePos = QPoint(pos("SEARCH_MAIN_MODE_X"), pos("SEARCH_MAIN_MODE_Y"));
    m_speedPos = QPoint(pos("SEARCH_MAIN_SPEED_X"), pos("SEARCH_MAIN_SPEED_Y"));
    m_dateAnchor = QPoint(pos("SEARCH_MAIN_DISPLAY_DATE_X", 100), pos("SEARCH_MAIN_DISPLAY_DATE_Y", 500));
    m_timeAnchor = QPoint(pos("SEARCH_MAIN_DISPLAY_TIME_X", 100), pos("SEARCH_MAIN_DISPLAY_TIME_Y", 500));
    m_playTimeAnchor = QPoint(pos("SEARCH_MAIN_DISPLAY_PLAYTIME_X", 100), pos("SEARCH_MAIN_DISPLAY_PLAYTIME_Y", 500));

    // The order is the one paint() indexes: top left, top, top right, left, right, bottom left,
    // bottom, bottom right, then two images on the right edge.
    static const int kFrameIds[10] = {13015, 13016, 13017, 13013, 13014, 13010, 13011, 13012, 13045, 13044};
    for (int i = 0; i < 10; ++i) m_frame[i] = resourceBitmap(kFrameIds[i]).toImage();
    // The order matches modeIndex in paint(): kModeAll, kModeRecord, mode 1, mode 2.
    static const int kModeIds[4] = {13019, 13009, 13020, 13022};
    for (int i = 0; i < 4; ++i) m_modeBitmaps[i] = resourceBitmap(kModeIds[i]).toImage();

    const std::u16string& disp = displayLibrary().displayIni;
    m_timeDisplay.setFonts(QStringLiteral("LCD"), iniInt(disp, u"TIMER", u"date_font_h", 20),
                           iniInt(disp, u"TIMER", u"time_font_h", 18), iniInt(disp, u"TIMER", u"play_time_font_h", 14));
    m_timeDisplay.m_background = iniColour(disp, u"TIMER", QStringLiteral("color_bg"), 0, 0, 0);
    m_timeDisplay.m_dateColour = iniColour(disp, u"TIMER", QStringLiteral("date_color_txt"), 255, 255, 255);
    m_timeDisplay.m_timeColour = iniColour(disp, u"TIMER", QStringLiteral("time_color_txt"), 0, 0, 0);
    m_timeDisplay.m_timeBackground = iniColour(disp, u"TIMER", QStringLiteral("time_color_bg"), 0, 0, 0);
    m_speedBack = iniColour(disp, u"COLOR", QStringLiteral("search_channel"), 0, 0, 0);
    m_speedText = iniColour(disp, u"COLOR", QStringLiteral("search_channel_name"), 255, 255, 255);
}

// Makes a button and records it under its id. The offsets come from key_X and key_Y; X counts from
// the right edge, and fromTop tells placeControls() whether Y counts from the top or the bottom.
CButtonCtrl* CAxPaneSearch::addButton(const char* key, int id, int bitmap, bool fromTop, int frames)
{
    auto* b = new CButtonCtrl(m_widget, hwnd(), id, frames);
    b->LoadStrip(bitmap);
    b->m_offsetX = pos((QByteArray(key) + "_X").constData());
    b->m_offsetY = pos((QByteArray(key) + "_Y").constData());
    // The button is the connection's context object, so the connection ends with it.
    QObject::connect(b, &QPushButton::clicked, b, [this, id] { onUiCommand(id); });
    m_buttons[id] = b;
    m_buttonFromTop[id] = fromTop;
    return b;
}

// Makes the buttons, time lists, calendar and timeline and binds the renderer. Needs m_widget, the
// window handle and the values of readSurface().
void CAxPaneSearch::createControls()
{
    addButton("SEARCH_MAIN_EXIT", kIdExit, 13024, true);
    addButton("SEARCH_MAIN_SEARCH", kIdSearch, 13046, true);
    // Channel buttons use lower-case ini keys, so they are set up here without addButton(). They
    // stay hidden until showChannelButtons() knows the channel count.
    for (int n = 1; n <= 20; ++n) {
        auto* b = new CButtonCtrl(m_widget, hwnd(), kIdChannelFirst + n - 1, 7);
        b->LoadStrip(13100 + n);
        b->m_offsetX = pos(QStringLiteral("search_channel_%1_x").arg(n).toLatin1().constData());
        b->m_offsetY = pos(QStringLiteral("search_channel_%1_y").arg(n).toLatin1().constData());
        const int id = kIdChannelFirst + n - 1;
        QObject::connect(b, &QPushButton::clicked, b, [this, id] { onUiCommand(id); });
        m_buttons[id] = b;
        m_buttonFromTop[id] = true;
        b->hide();
    }
    // Bit n - 1 offers division n. The fallback 0x81088109 has bits 0, 3, 8, 15, 19, 24 and 31
    // set, meaning 1, 4, 9, 16, 20, 25 and 32; the loop below makes buttons up to 20.
    const uint32_t divisions = static_cast<uint32_t>(pos("SEARCH_DIVISION", static_cast<int>(0x81088109u)));
    for (int n = 1; n <= 20; ++n) {
        if (!(divisions & (1u << (n - 1)))) continue;
        addButton(QStringLiteral("SEARCH_DIVISION_%1").arg(n).toLatin1().constData(), kIdDivisionBase + n, 13200 + n,
                  true)
            ->hide();
    }
    addButton("SEARCH_MAIN_PRINT", kIdPrint, 13034, true)->setButtonEnabled(false);
    addButton("SEARCH_MAIN_POWERSEARCH", kIdPowerSearch, 13033, true)->hide();
    addButton("SEARCH_MAIN_PANORAMA", kIdPanorama, 13030, true)->hide();
    addButton("SEARCH_MAIN_SPEED_LEFT", kIdSpeedLeft, 13027, true);
    addButton("SEARCH_MAIN_SPEED_RIGHT", kIdSpeedRight, 13037, true);
    addButton("SEARCH_MAIN_PREVFRAME", kIdPrevFrame, 13036, true)->setButtonEnabled(false);
    addButton("SEARCH_MAIN_REVERSE", kIdReverse, 13035, true)->setButtonEnabled(false);
    addButton("SEARCH_MAIN_PAUSE", kIdPause, 13031, true)->setButtonEnabled(false);
    addButton("SEARCH_MAIN_PLAY", kIdPlay, 13032, true);
    addButton("SEARCH_MAIN_NEXTFRAME", kIdNextFrame, 13025, true);
    // From here on the offsets count from the bottom edge, so these buttons follow the lower
    // border when the height changes.
    addButton("SEARCH_MAIN_HOUR", kIdHour, 13026, false);
    addButton("SEARCH_MAIN_MINUTE", kIdMinute, 13028, false);
    addButton("SEARCH_MAIN_SECOND", kIdSecond, 13038, false);
    addButton("SEARCH_MAIN_MODECHANGE", kIdModeChange, 13029, false);
    addButton("SEARCH_MAIN_SAVE", kIdSave, 13039, false)->setButtonEnabled(false);
    addButton("SEARCH_MAIN_TIMESEARCH", kIdTimeSearch, 13023, false);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    const char* listKeys[3] = {"SEARCH_MAIN_SELECT_HOUR_X", "SEARCH_MAIN_SELECT_MINUTE_X",
                               "SEARCH_MAIN_SELECT_SECOND_X"};
    const int listIds[3] = {kIdSelectHour, kIdSelectMinute, kIdSelectSecond};
    // The lists start at 0, so an entry's index equals its hour, minute or second, and the current
    // time can be used directly as the selected index.
    const int counts[3] = {24, 60, 60};
    const int selected[3] = {now.wHour, now.wMinute, now.wSecond};
    QFont listFont(QStringLiteral("System"));
    listFont.setPixelSize(11);
    listFont.setBold(true);
    m_listY = pos("SEARCH_MAIN_SELECT_Y");
    for (int i = 0; i < 3; ++i) {
        auto* list = new QComboBox(m_widget);
        list->setObjectName(QString::number(listIds[i]));
        list->setFont(listFont);
        for (int v = 0; v < counts[i]; ++v) list->addItem(QString::asprintf("%2d", v));
        list->setCurrentIndex(selected[i]);
        // Font and entries are set first because sizeHint() depends on them.
        list->resize(pos("SEARCH_MAIN_SELECT_CX"), list->sizeHint().height());
        m_listX[i] = pos(listKeys[i]);
        const int id = listIds[i];
        // activated() comes from a user's choice, not from setCurrentIndex(), so setting a list in
        // code raises no command.
        QObject::connect(list, QOverload<int>::of(&QComboBox::activated), list, [this, id] { onUiCommand(id); });
        m_lists[i] = list;
    }

    if (!m_calendar) m_calendar = makeCalendar(*this, m_widget);
    if (!m_timeline) m_timeline = makeTimeline(*this, m_widget);

    // the renderer, once per pane
    if (!m_renderer.complete()) {
        // Init runs only after a successful bind, since it is one of the pointers bound from the
        // module.
        if (m_renderer.bind(displayLibrary().moduleFolder) && m_renderer.Init) m_renderer.Init();
    }
    placeControls();
}

// Positions everything around the grid from m_width and m_height. It can be repeated at any size,
// because the stored offsets are not changed.
void CAxPaneSearch::placeControls()
{
    if (!m_widget) return;
    const int w = m_width, h = m_height;
    auto place = [&](const QPoint& anchor, bool fromTop, QPoint& out) {
        // An anchor with x 0 leaves the position as it was.
        if (anchor.x() == 0) return;
        out = QPoint(w - anchor.x(), fromTop ? anchor.y() : h - anchor.y());
    };
    place(m_dateAnchor, true, m_timeDisplay.m_datePos);
    place(m_timeAnchor, true, m_timeDisplay.m_timePos);
    place(m_playTimeAnchor, false, m_timeDisplay.m_playTimePos);
    for (auto& [id, b] : m_buttons) {
        const int y = m_buttonFromTop[id] ? b->m_offsetY : h - b->m_offsetY;
        // For example, offset 100 in a window 1024 wide puts the button's left edge at 924.
        b->move(w - b->m_offsetX, y);
    }
    for (int i = 0; i < 3; ++i)
        if (m_lists[i]) m_lists[i]->move(w - m_listX[i], h - m_listY);
    if (m_calendar && m_calendar->widget()) {
        m_calendar->widget()->move(w - pos("SEARCH_MAIN_CALANDER_X"), h - pos("SEARCH_MAIN_CALANDER_Y"));
    }
    // The timeline is created in buildGrid(), so it is not placed before the server list has
    // arrived.
    if (m_serverListReady) placeTimeline();
}

void CAxPaneSearch::placeTimeline()
{
    if (!m_timeline) return;
    m_timelineX = pos("SEARCH_MAIN_TIMELINE_X");
    m_timelineY = pos("SEARCH_MAIN_TIMELINE_Y");
    m_timelineCx = pos("SEARCH_MAIN_TIMELINE_CX", 417);
    m_timelineCy = pos("SEARCH_MAIN_TIMELINE_CY");
    // The CX setting is the width left free, not the timeline's own: 1024 - 417 gives a timeline
    // 607 wide.
    m_timeline->place(m_timelineX, m_height - m_timelineY, m_width - m_timelineCx, m_timelineCy);
}

// Null when no such button was made, for example a division missing from the SEARCH_DIVISION mask.
CButtonCtrl* CAxPaneSearch::button(int id) const
{
    auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

QComboBox* CAxPaneSearch::timeList(int id) const
{
    // Relies on the hour, minute and second ids being consecutive, in the order of m_lists.
    if (id < kIdSelectHour || id > kIdSelectSecond) return nullptr;
    return m_lists[id - kIdSelectHour];
}

void CAxPaneSearch::onUiCommand(int id)
{
    if (m_commands) m_commands->OnCommand(id);
}

// Null for an index outside the grid, so callers may pass -1 for no display.
IDisplay* CAxPaneSearch::displayForChannel(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_displays.size())) return nullptr;
    return m_displays[static_cast<size_t>(index)].get();
}

// Sizes the grid for a session and reports it ready. May run again for a new session: existing
// displays are kept and missing ones added.
void CAxPaneSearch::buildGrid(const SessionInfo* session)
{
    m_session = session;
    // Without a session nothing is built and the pane is not marked ready here.
    if (!session) return;
    m_channelCount = std::max(0, session->channelCount.load());
    static const int kSteps[] = {1, 4, 9, 16, 20, 25, 32};
    // The smallest step that holds the channels: 7 channels give 9. With more than 32, no step
    // fits and the channel count itself stays.
    m_maxDivision = m_channelCount;
    for (int s : kSteps) {
        if (s >= m_channelCount) {
            m_maxDivision = s;
            break;
        }
    }
    m_channelMask = 0;
    // The mask has 32 bits; the i < 32 test keeps the shift defined and leaves later channels
    // without a bit.
    for (int i = 0; i < m_channelCount && i < 32; ++i) m_channelMask |= 1u << i;

    // At least 25 displays, because the thumbnail search can fill 25 cells even with few channels.
    const int count = std::max(25, m_maxDivision);
    for (int i = static_cast<int>(m_displays.size()); i < count; ++i) {
        auto d = std::make_unique<CDisplaySkelvra>(hwnd(), &m_renderer);
        const std::u16string name = QString::asprintf("Search_Channel_%02d", i + 1).toStdU16String();
        d->SetName(name.c_str());
        // The displays share one sink; onDisplayEvent() tells them apart by the sender.
        d->source().AddSink(&m_sink);
        m_displays.push_back(std::move(d));
    }
    if (m_timeline) {
        m_timeline->create(serverType(), serverType() == 2, m_channelCount, m_channelCount);
    }
    // Set before the message below, whose handler ignores it while this flag is false.
    m_serverListReady = true;
    placeTimeline();
    // Sent, not posted, so the ready handling has finished when buildGrid() returns.
    if (hwnd()) SendMessageW(hwnd(), UM_DISPLAY_READY, 0, 0);
}

// Cells run row by row from the top left. In an 831 x 592 area at (5, 10), division 4 gives cells
// of 415 x 296, and cell 3 starts at (420, 306).
QRect CAxPaneSearch::cellRect(int cell, bool thumbnailLayout) const
{
    const PlaybackChoices c = choices();
    int cols = columnsOf(c.division);
    // 20 is the one division whose rows differ from its columns: 5 across, 4 down.
    int rows = c.division == 20 ? 4 : cols;
    if (thumbnailLayout) {
        // the thumbnail search keeps the division it came from; its cells follow the level
        const int cells = c.thumbnailLevel == 1 ? 6 : c.thumbnailLevel == 2 ? 12 : 25;
        if (cells == 6) {
            cols = 3;
            rows = 2;
        } else if (cells == 12) {
            cols = 4;
            rows = 3;
        } else {
            cols = 5;
            rows = 5;
        }
    }
    // Whole-pixel cells: a remainder stays free at the right and bottom of the area.
    const int cw = m_videoArea.width() / cols;
    const int ch = m_videoArea.height() / rows;
    return QRect(m_videoArea.left() + (cell % cols) * cw, m_videoArea.top() + (cell / cols) * ch, cw, ch);
}

namespace
{

// division 1 without fitting: the channel's own size (a 704-wide picture 480 high), capped, centred
QRect ownSize(const QRect& area, const ChannelPlayState& ch)
{
    // A size not known yet falls back to the whole area. A 704 x 240 picture in the 831 x 592 area
    // at (5, 10) becomes 704 x 480, placed at (68, 66).
    int w = ch.width > 0 ? ch.width : area.width();
    int h = ch.width == 704 ? 480 : (ch.height > 0 ? ch.height : area.height());
    w = std::min(w, area.width());
    h = std::min(h, area.height());
    return QRect(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
}

} // namespace

// Lays out the channels in mask, one bit each: pauses those no longer seen, empties the grid, then
// places and shows the chosen displays.
void CAxPaneSearch::LayoutDisplays(uint32_t mask)
{
    setPendingOpen(false);
    const PlaybackChoices choice = choices();
    const uint32_t visible = m_visibleMask.load();
    if (!choice.thumbnailMode) {
        // Open channels that are no longer visible: 0xff open with 0x0f visible leaves 0xf0 to
        // pause.
        const uint32_t gone = choice.openMask & ~visible;
        if (m_play.playing() && gone != 0 && m_channelMask >= choice.openMask) {
            m_play.setPauseClearsDisplays(true);
            VQCommand c{};
            c.type = VQ_Pause;
            c.channelMask = gone;
            queueRequest(c);
        }
    } else if (mask == 0x3f && m_channelMask != 0x3f) {
        // The flag is set before the pause is queued, so it is in place when the request is
        // carried out.
        m_play.setPauseClearsDisplays(true);
        VQCommand c{};
        c.type = VQ_Pause;
        // With 16 channels, 0xffff ^ 0x3f gives 0xffc0, the channels after the first six.
        c.channelMask = m_channelMask ^ 0x3fu;
        queueRequest(c);
    }

    // The whole grid is emptied first, so no display of the former page stays visible over the new
    // one.
    for (int i = 0; i < displayCount(); ++i) {
        m_displays[static_cast<size_t>(i)]->MoveTo(0, 0, 0, 0);
        showDisplay(i, false);
    }
    const int limit = choice.thumbnailMode ? std::min(displayCount(), 25) : m_maxDivision;
    for (int i = 0; i < limit && i < displayCount() && i < 32; ++i) {
        if (!(mask & (1u << i))) continue;
        // Thumbnails use the display index as the cell; otherwise the cell counts from the page's
        // first channel, so channel 5 on a page from 4 is cell 1.
        const int cell = choice.thumbnailMode ? i : i - choice.firstChannel;
        // A channel before the page's first has no cell and keeps the empty rectangle set above.
        if (cell < 0) continue;
        QRect r = cellRect(cell, choice.thumbnailMode);
        // Only a single, unfitted picture takes its own size. The index is clamped to the last
        // channel that has a play state.
        if (!choice.thumbnailMode && choice.division == 1 && !choice.fitToCell)
            r = ownSize(m_videoArea, channelState(std::min(i, kPlayChannels - 1)));
        m_displays[static_cast<size_t>(i)]->MoveTo(r.x(), r.y(), r.width(), r.height());
    }
    if (m_widget) m_widget->update(m_videoArea);
    // Shown after the placing loop, so no display appears at a former position.
    for (int i = 0; i < displayCount() && i < 32; ++i)
        if (mask & (1u << i)) showDisplay(i, true);
    if (m_timeline) {
        int first = choice.firstChannel;
        // The timeline has at least four rows, so a page of one channel is widened to its group of
        // four: channel 6 shows rows 4 to 7.
        if (choice.division <= 2) first -= first % 4;
        m_timeline->showRows(first, choice.division <= 3 ? 4 : choice.division);
    }
    for (auto& [id, b] : m_buttons)
        if (id > kIdDivisionBase && id <= kIdDivisionBase + 32) b->setButtonEnabled(true);
}

void CAxPaneSearch::showDisplay(int index, bool on)
{
    IDisplay* d = displayForChannel(index);
    if (!d) return;
    // A shift of 32 or more would be undefined, so displays from index 32 up get no bit in
    // m_shownMask.
    const uint32_t bit = index < 32 ? 1u << index : 0;
    if (on) {
        d->Show();
        m_shownMask |= bit;
    } else if (m_shownMask.load() & bit) {
        // Hide is called only for a display marked as shown, so repeated layouts do not hide it
        // twice.
        d->Hide();
        m_shownMask &= ~bit;
    }
}

// Takes over a new size and rebuilds the current page of cells. Also usable before buildGrid(),
// when the display count of 0 makes the loops empty.
void CAxPaneSearch::layoutForSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // Moves only the right and bottom edges; the top left corner stays where readSurface() put it.
    m_videoArea.setRight(width - m_controlCx - 1);
    m_videoArea.setBottom(height - m_controlCy - 1);
    const PlaybackChoices choice = choices();
    const int limit = choice.thumbnailMode ? std::min(displayCount(), 25) : std::min(m_maxDivision, displayCount());
    for (int i = 0; i < limit; ++i) {
        m_displays[static_cast<size_t>(i)]->MoveTo(0, 0, 0, 0);
        showDisplay(i, false);
    }
    const int first = choice.firstChannel;
    const int last = lastCellOf(choice.division, first);
    // The page may reach past the last display, so limit ends it early.
    for (int i = first; i <= last && i < limit; ++i) {
        QRect r = cellRect(i - first, false);
        if (choice.division == 1 && !choice.fitToCell)
            r = ownSize(m_videoArea, channelState(std::min(i, kPlayChannels - 1)));
        m_displays[static_cast<size_t>(i)]->MoveTo(r.x(), r.y(), r.width(), r.height());
        showDisplay(i, true);
    }
    placeControls();
}

// The same sizes as layoutForSize(), without touching the displays, so showing the pane again does
// not disturb the pictures.
void CAxPaneSearch::placeForSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_videoArea.setRight(width - m_controlCx - 1);
    m_videoArea.setBottom(height - m_controlCy - 1);
    placeControls();
}

void CAxPaneSearch::showChannelButtons()
{
    for (int n = 0; n < 20; ++n) {
        if (CButtonCtrl* b = button(kIdChannelFirst + n)) {
            // With 16 channels, buttons 1 to 16 are visible and 17 to 20 hidden. The current
            // channel's button is disabled, as choosing it again would change nothing.
            b->setVisible(n < m_channelCount);
            b->setButtonEnabled(n != currentChannel());
        }
    }
    // This loop only shows buttons; with a largest division of 9, those for 16 and 20 stay hidden
    // as they were created.
    for (auto& [id, b] : m_buttons)
        if (id > kIdDivisionBase && id <= kIdDivisionBase + 32 && id - kIdDivisionBase - 1 <= m_maxDivision) b->show();
}

QRect CAxPaneSearch::modeRect() const
{
    QSize size;
    // Takes the largest width and height of the mode images, so the rectangle covers whichever one
    // is drawn.
    for (const QImage& b : m_modeBitmaps) size = size.expandedTo(b.size());
    return QRect(QPoint(m_width - m_modePos.x(), m_height - m_modePos.y()), size);
}

QRect CAxPaneSearch::speedRect() const
{
    // Measured on five digits rather than the current speed, so the box keeps its size when the
    // number changes.
    return QRect(QPoint(m_width - m_speedPos.x(), m_speedPos.y()),
                 QFontMetrics(m_timeDisplay.m_playTimeFont).size(0, QStringLiteral("00000")));
}

// A copy of the play-time font with only the family changed, so the letter keeps the number's
// size.
QFont CAxPaneSearch::speedLetterFont() const
{
    // the seven-segment face draws letters as segments ("x" like "H")
    QFont f = m_timeDisplay.m_playTimeFont;
    f.setFamily(pcfont::installedFace(QString()));
    return f;
}

// The present local time, not the playback position. The locale's short date format is turned into
// a pattern whose day, month and year marks are replaced by zero-padded numbers.
void CAxPaneSearch::dateTimeTexts(QString& date, QString& time) const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    QLocale locale;
    date = datePattern(locale.dateFormat(QLocale::ShortFormat));
    date.replace(QLatin1String("%d"), QString::asprintf("%02d", now.wDay));
    date.replace(QLatin1String("%m"), QString::asprintf("%02d", now.wMonth));
    date.replace(QLatin1String("%Y"), QString::asprintf("%04d", now.wYear));
    time = QString::asprintf("%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
}

// Follows the current text, so its width changes with m_playTimeText.
QRect CAxPaneSearch::playTimeRect() const
{
    return QRect(m_timeDisplay.m_playTimePos, QFontMetrics(m_timeDisplay.m_playTimeFont).size(0, m_playTimeText));
}

void CAxPaneSearch::invalidateSpeed()
{
    // Repaints the pane as a whole, not just speedRect().
    wnd::invalidate(m_widget);
}

void CAxPaneSearch::invalidateMode()
{
    wnd::invalidate(m_widget);
}

// Only the two buttons affected are repainted; a channel without a button is skipped.
void CAxPaneSearch::invalidateChannelButtons(int oldChannel, int newChannel)
{
    for (int ch : {oldChannel, newChannel}) {
        if (CButtonCtrl* b = button(kIdChannelFirst + ch)) b->update();
    }
}

// Draws from back to front: black ground, frame, mode image, speed, clock, play time. A missing
// image is skipped.
void CAxPaneSearch::paint(QPainter& p)
{
    const int w = m_width, h = m_height;
    p.fillRect(QRect(0, 0, w, h), Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    const QImage& tl = m_frame[0];
    const QImage& tr = m_frame[2];
    if (!tl.isNull()) p.drawImage(0, 0, tl);
    // The edge is stretched between the corners. A null corner has width 0, so the edge then
    // reaches the window's border; max() keeps a narrow window from giving a negative width.
    if (!m_frame[1].isNull())
        p.drawImage(QRect(tl.width(), 0, std::max(0, w - tl.width() - tr.width()), m_frame[1].height()), m_frame[1]);
    if (!tr.isNull()) p.drawImage(w - tr.width(), 0, tr);
    if (!m_frame[3].isNull())
        p.drawImage(QRect(0, tl.height(), m_frame[3].width(), std::max(0, h - tl.height())), m_frame[3]);
    if (!m_frame[4].isNull())
        p.drawImage(QRect(w - m_frame[4].width(), tr.height(), m_frame[4].width(), std::max(0, h - tr.height())),
                    m_frame[4]);
    const QImage& bl = m_frame[5];
    const QImage& br = m_frame[7];
    if (!bl.isNull()) p.drawImage(0, h - bl.height(), bl);
    if (!m_frame[6].isNull())
        p.drawImage(
            QRect(bl.width(), h - m_frame[6].height(), std::max(0, w - bl.width() - br.width()), m_frame[6].height()),
            m_frame[6]);
    if (!br.isNull()) p.drawImage(w - br.width(), h - br.height(), br);
    if (!m_frame[8].isNull()) p.drawImage(w - m_frame[8].width(), 10, m_frame[8]);
    if (!m_frame[9].isNull()) p.drawImage(w - m_frame[9].width(), 150, m_frame[9]);

    const int mode = searchMode();
    // Any other mode gives -1 and no mode image is drawn.
    const int modeIndex = mode == kModeAll ? 0 : mode == kModeRecord ? 1 : mode == 1 ? 2 : mode == 2 ? 3 : -1;
    if (modeIndex >= 0 && !m_modeBitmaps[modeIndex].isNull())
        p.drawImage(modeRect().topLeft(), m_modeBitmaps[modeIndex]);

    // "%.1fx": the number in the clock's face, the letter in one that draws it as a letter
    const QRect box = speedRect();
    p.fillRect(box, fromColorRef(m_speedBack));
    p.setPen(fromColorRef(m_speedText));
    const QString number = QString::asprintf("%.1f", choices().speed), letter = QStringLiteral("x");
    const QFont& numberFont = m_timeDisplay.m_playTimeFont;
    const QFont letterFont = speedLetterFont();
    const int numberWidth = QFontMetrics(numberFont).horizontalAdvance(number);
    const int width = numberWidth + QFontMetrics(letterFont).horizontalAdvance(letter);
    // Number and letter are centred as one text although they use two fonts, so their widths are
    // added before the left edge is worked out.
    const QRect numberBox(box.center().x() - width / 2, box.top(), numberWidth, box.height());
    p.setFont(numberFont);
    p.drawText(numberBox, Qt::AlignRight | Qt::AlignVCenter, number);
    p.setFont(letterFont);
    // QRect::right() is the last pixel inside the number's box, so the letter begins one further
    // on.
    p.drawText(QRect(numberBox.right() + 1, box.top(), width - numberWidth, box.height()),
               Qt::AlignLeft | Qt::AlignVCenter, letter);

    QString date, time;
    dateTimeTexts(date, time);
    m_timeDisplay.DrawDateTime(p, date, time);
    if (!m_playTimeText.isEmpty() && m_timeDisplay.m_enabled) {
        p.setFont(m_timeDisplay.m_playTimeFont);
        const QRect r = playTimeRect();
        p.fillRect(r, fromColorRef(m_timeDisplay.m_timeBackground));
        p.setPen(fromColorRef(m_timeDisplay.m_timeColour));
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop, m_playTimeText);
    }
}

// Moves the selection frame; if index equals previous it is just set again, without being taken
// off in between.
void CAxPaneSearch::frameDisplay(int index, int previous)
{
    // one display framed: the one selected last
    if (index != previous)
        if (IDisplay* old = displayForChannel(previous)) old->Select(false);
    if (IDisplay* d = displayForChannel(index)) d->Select(true);
}

// Turns a display's named event into an action for its channel. Events from other senders, or from
// a display not in this grid, are dropped.
void CAxPaneSearch::onDisplayEvent(const char16_t* name, DisplayEventArgs* args)
{
    if (!name || !args || args->senderKind != kKindDisplay) return;
    int index = -1;
    for (size_t i = 0; i < m_displays.size(); ++i) {
        if (m_displays[i].get() == static_cast<IDisplay*>(args->sender)) index = static_cast<int>(i);
    }
    if (index < 0) return;
    const std::u16string n(name);
    const LPARAM lp = index;
    if (n == u"SelectDisplay") {
        // Kept for buttons other than the left one too, because UM_DISPLAY_TOOL_QUERY asks about
        // the middle button later.
        m_lastMouseMessage = args->params.empty() ? 0 : static_cast<UINT>(args->params[0].lVal);
        if (m_lastMouseMessage != WM_LBUTTONDOWN) return;
        if (m_commands) m_commands->SelectDisplay(index);
        if (choices().thumbnailMode)
            PostMessageW(hwnd(), UM_SEARCH_THUMBNAIL, 3, lp);
        else if (m_commands)
            m_commands->SetAudioChannel(index, false);
    } else if (n == u"DoubleClick") {
        if (choices().thumbnailMode)
            PostMessageW(hwnd(), UM_SEARCH_THUMBNAIL, 1, lp);
        else
            PostMessageW(hwnd(), UM_PANE_ACTION, kActDoubleClick, lp);
    } else if (n == u"Menu") {
        // Posted in either mode, unlike the right click below, which is passed on only outside the
        // thumbnail search.
        PostMessageW(hwnd(), UM_SEARCH_THUMBNAIL, 2, lp);
    } else if (n == u"RClick") {
        if (!choices().thumbnailMode) PostMessageW(hwnd(), UM_PANE_ACTION, kActRightClick, lp);
    }
}

// Runs fn at once on the window's thread, or on the calling thread if there is no window;
// otherwise queues it and returns without waiting. What fn captures must therefore outlive the
// call.
void CAxPaneSearch::runOnWindow(std::function<void()> fn)
{
    const HWND h = hwnd();
    if (!h || IsWindowThread(h)) {
        fn();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_runLock);
        m_runQueue.push_back(std::move(fn));
    }
    // Posted after the lock is released. One message may run several queued functions, and a later
    // one may then find the queue empty.
    PostMessageW(h, UM_SEARCH_RUN, 0, 0);
}

// Handles the pane's own messages and offers the others to the command handler.
LRESULT CAxPaneSearch::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UM_SEARCH_RUN: {
        std::deque<std::function<void()>> run;
        {
            std::lock_guard<std::mutex> lock(m_runLock);
            // Swapped out under the lock and run without it, so other threads can queue more work
            // while these functions run.
            run.swap(m_runQueue);
        }
        for (auto& fn : run) fn();
        return 0;
    }
    case UM_SEARCH_CALL:
        // lParam points to the sender's function object, which must stay alive until this call is
        // done.
        if (lParam) (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    case UM_DISPLAY_TOOL_QUERY:
        if (lParam) *reinterpret_cast<int*>(lParam) = m_lastMouseMessage == WM_MBUTTONDOWN ? 1 : 0;
        return 0;
    case UM_SERVERLIST_READY:
        // the server list's arrival makes both ready; the host's "OnReady" only says it again
        m_hostReady = true;
        // The session is null while the connector has no GetSession, and buildGrid() then stops
        // early.
        buildGrid(m_connector.GetSession ? m_connector.GetSession() : nullptr);
        return 0;
    case UM_DISPLAY_READY:
        // Both flags are needed, so an early message has no effect.
        if (!m_hostReady || !m_serverListReady) return 0;
        showChannelButtons();
        if (m_play.state() != PlayIdle) setPlayState(PlayIdle);
        // Queued before the thread starts, so the command is already waiting for it.
        pushCommand(WorkCommand::make(CmdReady));
        startWorkThread();
        return 0;
    case UM_COMMON_TERM:
        endProcess();
        return 0;
    case UM_CHANGE_PANE:
        // shown again after its connection ended: started again as on its first connection
        if (wParam == 4 && m_ended) {
            restart();
            return 0;
        }
        break;
    case UM_PANE_ACTION:
        if (wParam == kActDaySpans) {
            // The channel is selected first, then its day spans are taken over, and the jump to
            // the clock's base time comes last.
            if (m_commands) m_commands->SelectChannel(currentChannel());
            onDaySpansReady();
            gotoTime(clockBaseOf(), true, false);
            return 0;
        }
        if (wParam == kActEndProcess) {
            endProcess();
            return 0;
        }
        break;
    default:
        break;
    }
    LRESULT result = 0;
    // Also reached by UM_CHANGE_PANE and UM_PANE_ACTION values not handled above; a message nobody
    // takes returns 0.
    if (m_commands && m_commands->OnMessage(message, wParam, lParam, result)) return result;
    return 0;
}
