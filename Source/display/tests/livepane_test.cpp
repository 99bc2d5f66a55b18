// The live pane over a recording connector: layouts and pages, switching, single view, full screen, the stream
// commands, the connector's answers, events and pictures, and the end of process.
#include "display/cbuttonctrl.h"
#include "display/cbuttonctrl2.h"
#include "display/cdisplayskelvra.h"
#include "display/cstatusbutton.h"
#include "display/live/clivedisplayapp.h"
#include "display/live/liveexports.h"
#include "display/live/panelayout.h"
#include "displayfixture.h"
#include "fakeliveconnector.h"
#include "livepanepeer.h"
#include "skelvra/skelvrasim.h"
#include "skelvra/widgetwindow.h"
#include "win/profile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <thread>

namespace
{

using Cmd = FakeLiveConnector::Command;

// Runs the live pane against the fake connector. A test drives it by commands, window messages or
// mouse events, then reads the recorded stream commands, the display geometry, or what the dialog
// callbacks set in SetUp have stored in the members at the end of the class.
class LivePane : public DisplayFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the lines below need its module folder and its m_table.
        DisplayFixture::SetUp();
        for (const char* f : {"Oxwyn.Image.q7c.ini", "Oxwyn.Image.ini", "Oxwyn.String.ini", "Oxwyn.Display.ini",
                              "Oxwyn.Config.ini", "ciLogo.gif"})
            ASSERT_TRUE(installFromPc(QString::fromLatin1(f))) << f;
        ASSERT_TRUE(QFile::link(QStringLiteral(DVR_PC_DIR "/res"), moduleFolder() + QStringLiteral("/res")));
        // The fake is one object shared through get(), so without the reset the commands, counters
        // and results of an earlier test would still be in it.
        FakeLiveConnector::get().reset();
        // Loading comes before pane(), which reaches the pane through liveDisplayApp(). The
        // connector and renderer are then swapped before a test calls create(), so that the
        // window's own start already talks to the fake.
        liveDisplayLoad(moduleFolder().toStdU16String());
        CAxPaneLive& p = pane();
        p.connector() = FakeLiveConnector::binding();
        p.renderer() = m_table;
        // Stores title and text as one string, for example "DVR|Login failed.", so a test compares
        // both at once and no real box blocks the run.
        livePaneState(p).dialogs().error = [this](const QString& text, const QString& title) {
            errors.push_back(title + QLatin1Char('|') + text);
        };
        // Keeps the path the pane proposes apart from the one the user picks; chosenPath stays
        // empty until a test sets it.
        livePaneState(p).dialogs().saveFile = [this](QWidget*, const QString& path) {
            proposedPath = path;
            return chosenPath;
        };
        livePaneState(p).dialogs().printSize = [this](QWidget*, int initial) {
            printInitial = initial;
            return printChoice;
        };
        // Catches the messages the pane sends to a display. The text behind lParam is copied
        // during the call, so the record does not depend on how long the sender keeps its buffer.
        livePaneState(p).dialogs().toDisplay = [this](HWND display, UINT message, WPARAM wParam,
                                                      LPARAM lParam) -> LRESULT {
            toDisplay.push_back(
                {display, message, wParam, QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))});
            return displayAnswer;
        };
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the module is unloaded while the base fixture it was loaded on
        // still stands.
        liveDisplayUnload();
        DisplayFixture::TearDown();
    }
    static CAxPaneLive& pane() { return liveDisplayApp().m_pane; }
    static CAxPaneLivePeer state() { return livePaneState(pane()); }
    static FakeLiveConnector& fake() { return FakeLiveConnector::get(); }

    // The parent is sized and shown first. Qt reports a child as visible only when its ancestors
    // are, so the visibility checks would fail under a hidden parent, and the expected full-screen
    // geometry rests on 1024 by 768.
    QWidget* create(int serverType = 2)
    {
        m_parent.widget()->resize(1024, 768);
        m_parent.widget()->show();
        return Create(m_parent.widget(), serverType);
    }
    // connected, the server list of a recorder of that many channels read, the first page shown
    void connectWith(int channels, const char16_t* user = u"admin", int checkUser = 0, WPARAM port = 0)
    {
        ASSERT_NE(create(), nullptr);
        fake().session.channelCount = channels;
        ASSERT_EQ(Connect2(u"127.0.0.1", 9000, user, u"pw", checkUser), TRUE);
        SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, port, 0);
    }
    // the pane's posted messages
    static void pump()
    {
        // Several rounds, so that a message posted while another is being handled is delivered as
        // well.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Empties the whole record, not just the commands of the given type. Two calls in a row
    // therefore see separate spans of time, and commands of other types are gone after the first.
    static std::vector<Cmd> commandsOf(int32_t type)
    {
        std::vector<Cmd> out;
        for (const Cmd& c : fake().takeCommands())
            if (c.type == type) out.push_back(c);
        return out;
    }
    static QRect geometryOf(int index) { return wnd::geometry(pane().display(index)->GetHwnd()); }
    // An id without a button counts as not visible, so a test can ask about a control whether or
    // not it was built.
    static bool visible(int id)
    {
        CButtonCtrl* b = pane().button(id);
        return b && b->isVisible();
    }
    // Delivers a picture as the connector's callback would, with the 64-bit file time split into
    // its low and high 32 bits. The default splits into 0 and 0x01D80000.
    void picture(int channel, int w, int h, uint64_t fileTime = 0x01D8000000000000ull)
    {
        BITMAPINFOHEADER header;
        const std::vector<uint8_t> px = yuy2(w, h, 120, 128, 128, &header);
        fake().picture(0, channel, u" CAM", static_cast<uint32_t>(fileTime), static_cast<uint32_t>(fileTime >> 32),
                       &header, px.data(), fake().context);
    }

    // a decoded live picture of the video stream, which the frame-rate meter counts
    void video(int channel, int w = 352, int h = 240)
    {
        BITMAPINFOHEADER header;
        const std::vector<uint8_t> px = yuy2(w, h, 120, 128, 128, &header);
        Tessaro::VideoFrameHeader frame{};
        // The same two halves as the default time of picture().
        frame.time = {0x00000000u, 0x01D80000u};
        fake().video(0, channel, u" CAM", &frame, &header, px.data(), fake().context);
    }
    static QString text(int display, int index)
    {
        return QString::fromStdU16String(SkelvraSim_Text(pane().display(display)->GetHwnd(), index));
    }

    struct DisplayMessage {
        HWND display;
        UINT message;
        WPARAM wParam;
        QString text;
    };
    std::vector<QString> errors;
    QString proposedPath, chosenPath;
    // printInitial stays -1 until the print dialog is asked for, which lets a test tell "not
    // opened" from "opened with 0". printChoice is what the dialog answers; -1 there cancels.
    int printInitial = -1, printChoice = 0;
    std::vector<DisplayMessage> toDisplay;
    // The result handed back for a message to a display. A test sets it to 0 to make printing
    // fail.
    LRESULT displayAnswer = 1;
};

// Follows the start in order: creating the window starts the connector with no displays yet,
// connecting adds none, and the server list message builds them. Twenty displays are made even for
// eight channels; the channel count limits the mask, the buttons and the divisions offered.
TEST_F(LivePane, ConnectorStartsWithThePaneWindowAndTheDisplaysComeWithTheServerList)
{
    ASSERT_NE(create(), nullptr);
    EXPECT_EQ(fake().inits, 1);
    EXPECT_EQ(fake().initParent, pane().hwnd());
    EXPECT_EQ(fake().context, &pane());
    EXPECT_EQ(pane().displayCount(), 0);

    fake().session.channelCount = 8;
    ASSERT_EQ(Connect(u"127.0.0.1", 9000, u"admin", u"pw"), TRUE);
    SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, 0, 0);
    EXPECT_EQ(state().channelCount(), 8);
    EXPECT_EQ(state().maxDivision(), 9);
    EXPECT_EQ(state().channelMask(), 0xFFu);
    EXPECT_EQ(pane().displayCount(), 20);
    EXPECT_EQ(QString::fromUtf16(pane().display(7)->GetName()), QStringLiteral("Live_Channel_08"));
    std::vector<int> shown;
    for (int d = 1; d <= 20; ++d)
        if (visible(liveid::kDivision1 + d - 1)) shown.push_back(d);
    // Button d has the id kDivision1 + d - 1. With eight channels the largest division is 9, so
    // the buttons for the larger grids stay hidden.
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 6, 8, 9}));
    for (int c = 0; c < 20; ++c) EXPECT_EQ(pane().channelButton(c)->isVisible(), c < 8) << c;
    // the first page: four cells from channel 0, events for every channel, video for the page
    EXPECT_EQ(state().division(), 4);
    EXPECT_EQ(state().visibleMask(), 0xFu);
    const std::vector<Cmd> sent = fake().takeCommands();
    ASSERT_GE(sent.size(), 2u);
    // Events are asked for before video and for the eight channels, 0xFF, while video covers just
    // the four cells of the page, 0xF. The order of the two commands is part of the check.
    EXPECT_EQ(sent[0], (Cmd{VQ_LiveEvent, 0xFF, true}));
    EXPECT_EQ(sent[1], (Cmd{VQ_LiveVideo, 0xF, true}));
    // a second server list builds nothing again
    fake().session.channelCount = 16;
    // The count of 16 set above must not get through, since displays and channel buttons already
    // exist for the first list.
    SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, 0, 0);
    EXPECT_EQ(state().channelCount(), 8);
}

TEST_F(LivePane, InitFailureFailsTheWindow)
{
    // An Init result of 0 is a failure. It has to travel up through the window's creation, so that
    // Create returns null, besides leaving a line in the log.
    fake().initResult = 0;
    EXPECT_EQ(create(), nullptr);
    EXPECT_TRUE(LogLines::contains(QStringLiteral("Oxwyn.Live.Link Init(2) Failed."), 2));
}

// With 20 channels a page that would run past the end is pulled back so that it ends on the last
// channel, and the page after that is the first again. For nine cells: 0, 9, then 18 becomes 20 -
// 9 = 11, then 0. For sixteen: 0, then 20 - 16 = 4, then 0.
TEST_F(LivePane, SwitchingPagesOfNineAndSixteen)
{
    connectWith(20);
    pane().command(liveid::kDivision1 + 8);
    EXPECT_EQ(state().division(), 9);
    EXPECT_EQ(state().firstChannel(), 0);
    pane().command(liveid::kSwitch);
    EXPECT_TRUE(state().switching());
    EXPECT_TRUE(pane().switchTimer().isActive());
    EXPECT_EQ(pane().switchTimer().interval(), 10000);
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i) {
        // The handler is called directly, so the test need not wait for the ten-second interval
        // checked above.
        pane().onSwitchTimer();
        starts.push_back(state().firstChannel());
    }
    EXPECT_EQ(starts, (std::vector<int>{9, 11, 0}));

    pane().command(liveid::kDivision1 + 15);
    starts = {state().firstChannel()};
    for (int i = 0; i < 2; ++i) {
        pane().onSwitchTimer();
        starts.push_back(state().firstChannel());
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 4, 0}));
    // The same command turns switching off again and must stop the timer too.
    pane().command(liveid::kSwitch);
    EXPECT_FALSE(pane().switchTimer().isActive());
}

TEST_F(LivePane, EightCellsSpanTheFirstChannel)
{
    connectWith(20);
    pane().command(liveid::kDivision1 + 7);
    ASSERT_EQ(state().division(), 8);
    ASSERT_EQ(state().firstChannel(), 0);
    const QRect area = pane().videoArea();
    // The layout is a grid of four by four quarters. The first cell takes three by three of them,
    // three cells fill the right column and four the bottom row: 9 + 3 + 4 = 16. Whole-number
    // division may leave a few pixels over at the right and the bottom.
    const int cw = area.width() / 4, ch = area.height() / 4;
    EXPECT_EQ(geometryOf(0), QRect(area.x(), area.y(), 3 * cw, 3 * ch));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(geometryOf(k), QRect(area.x() + 3 * cw, area.y() + (k - 1) * ch, cw, ch));
    for (int k = 4; k <= 7; ++k) EXPECT_EQ(geometryOf(k), QRect(area.x() + (k - 4) * cw, area.y() + 3 * ch, cw, ch));
    // The display exists, as the twenty are built together, but it has no cell in this division
    // and must be hidden.
    EXPECT_FALSE(pane().display(8)->IsVisible());
    EXPECT_EQ(state().visibleMask(), 0xFFu);
}

// Every shown control lies inside the pane, apart from the others and from the video area, at the smallest size the
// host gives the pane, at the design size and on a large screen.
TEST_F(LivePane, OnThePcSkinEveryControlLiesInsideThePaneApartFromTheOthers)
{
    connectWith(20);
    pump();
    std::set<QWidget*> displays;
    for (int i = 0; i < pane().displayCount(); ++i) displays.insert(wnd::widgetOf(pane().display(i)->GetHwnd()));
    for (const QSize size : {QSize(1000, 720), QSize(1024, 768), QSize(1920, 1080)}) {
        // The same pane is resized in turn, so the layout has to be right when it is redone, not
        // just when first built. The check waits until the posted messages have been handled.
        pane().window()->resize(size);
        pump();
        EXPECT_EQ(paneLayoutFaults(pane().window(), pane().videoArea(), {}, displays), std::vector<std::string>{})
            << size.width() << "x" << size.height();
    }
}

TEST_F(LivePane, TwentyCellsDisableSwitching)
{
    connectWith(20);
    // Twenty cells show the twenty channels at once, so there is no further page to switch to and
    // the button is disabled. Going back to four cells must enable it again and move the pressed
    // look to the other division button.
    pane().command(liveid::kDivision1 + 19);
    EXPECT_EQ(state().division(), 20);
    EXPECT_FALSE(pane().button(liveid::kSwitch)->buttonEnabled());
    EXPECT_TRUE(pane().button(liveid::kDivision1 + 19)->toggled());
    pane().command(liveid::kDivision1 + 3);
    EXPECT_TRUE(pane().button(liveid::kSwitch)->buttonEnabled());
    EXPECT_FALSE(pane().button(liveid::kDivision1 + 19)->toggled());
}

TEST_F(LivePane, DoubleClickShowsOneChannelAndReturnsToThePage)
{
    connectWith(20);
    pane().onSwitchTimer(); // the page of channels 5 to 8
    ASSERT_EQ(state().firstChannel(), 4);
    QWidget* cell = wnd::widgetOf(pane().display(6)->GetHwnd());
    ASSERT_NE(cell, nullptr);
    // Display 6 belongs to channel 6 whatever the page: it is enlarged to the whole video area and
    // the mask becomes 1 << 6. The second double click has to bring back both the old division and
    // the old page, channels 4 to 7, which is mask 0xF0.
    QTest::mouseDClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
    pump();
    EXPECT_EQ(state().division(), 1);
    EXPECT_EQ(state().firstChannel(), 6);
    EXPECT_EQ(state().visibleMask(), 1u << 6);
    EXPECT_EQ(geometryOf(6), pane().videoArea());
    QTest::mouseDClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
    pump();
    EXPECT_EQ(state().division(), 4);
    EXPECT_EQ(state().firstChannel(), 4);
    EXPECT_EQ(state().visibleMask(), 0xF0u);
}

TEST_F(LivePane, ChannelButtonsShowOneChannel)
{
    connectWith(8);
    // A channel button leads to the single view and makes its channel the current one, which then
    // decides the page when the division changes.
    QTest::mouseClick(pane().channelButton(2), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(state().division(), 1);
    EXPECT_EQ(state().firstChannel(), 2);
    EXPECT_EQ(state().currentChannel(), 2);
    EXPECT_TRUE(pane().channelButton(2)->m_selected);
    EXPECT_FALSE(pane().channelButton(0)->m_selected);
    // the same button again keeps the view and its selected look
    QTest::mouseClick(pane().channelButton(2), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(state().division(), 1);
    EXPECT_TRUE(pane().channelButton(2)->m_selected);
    // four cells: the page that holds the current channel
    pane().command(liveid::kDivision1 + 3);
    EXPECT_EQ(state().division(), 4);
    EXPECT_EQ(state().firstChannel(), 0);
    // Asking for the division already shown means the next page, here from 0 to 4, and the current
    // channel moves to the first one of that page.
    pane().command(liveid::kDivision1 + 3);
    EXPECT_EQ(state().firstChannel(), 4);
    EXPECT_EQ(state().currentChannel(), 4);
}

TEST_F(LivePane, FullScreenHidesEveryButtonAndARightClickLeavesIt)
{
    // The login is one that may see the setup buttons, so that leaving full screen can be checked
    // to bring those back as well.
    connectWith(16, u"tech", 1);
    ASSERT_TRUE(visible(liveid::kSetup));
    ASSERT_NE(pane().logo(), nullptr);
    ASSERT_TRUE(pane().logo()->isVisible());
    pane().command(liveid::kFullScreen);
    EXPECT_TRUE(state().fullScreen());
    for (QPushButton* b : pane().window()->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isVisible()) << b->toolTip().toStdString();
    EXPECT_FALSE(pane().logo()->isVisible());
    // In full screen the four cells share the whole pane, not the video area: 1024 by 768 halved
    // both ways gives 512 by 384.
    EXPECT_EQ(geometryOf(0), QRect(0, 0, 512, 384));

    QWidget* cell = wnd::widgetOf(pane().display(1)->GetHwnd());
    // The right click is sent to a display, since in full screen the displays cover the pane and
    // no button is left to press.
    QTest::mousePress(cell, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(cell, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(state().fullScreen());
    EXPECT_TRUE(visible(liveid::kExit));
    EXPECT_TRUE(visible(liveid::kSetup));
    EXPECT_TRUE(visible(liveid::kDivision1 + 15));
    EXPECT_TRUE(pane().channelButton(15)->isVisible());
    EXPECT_TRUE(pane().logo()->isVisible());
    EXPECT_EQ(geometryOf(0).topLeft(), pane().videoArea().topLeft());
}

// Bit n of a mask is channel n. A page change switches off the channels that leave and then
// switches on the new page, from which paused channels are left out.
TEST_F(LivePane, StreamsFollowThePageAndLeavePausedChannelsOut)
{
    connectWith(20);
    fake().takeCommands();
    pane().command(liveid::kPause); // channel 1, the selected one
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0x1, false}}));
    pane().command(liveid::kDivision1 + 3); // the same division: the next page
    EXPECT_EQ(state().firstChannel(), 4);
    // The command that switches off names the whole old page, 0xF, including the channel whose
    // stream the pause had already stopped.
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0xF, false}, {VQ_LiveVideo, 0xF0, true}}));
    // Five pages of four: from 4 the steps lead to 8, 12, 16 and back to 0.
    pane().onSwitchTimer();
    pane().onSwitchTimer();
    pane().onSwitchTimer();
    pane().onSwitchTimer(); // back to channels 1 to 4
    ASSERT_EQ(state().firstChannel(), 0);
    const std::vector<Cmd> last = commandsOf(VQ_LiveVideo);
    ASSERT_FALSE(last.empty());
    // Several page changes are in the record by now, so just the last is compared: channels 0 to 3
    // make 0xF, less the paused channel 0 leaves 0xE.
    EXPECT_EQ(last.back(), (Cmd{VQ_LiveVideo, 0xE, true}));
    // the control showing the pane again
    SendMessageW(pane().hwnd(), UM_CHANGE_PANE, 2, 0);
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0xE, true}}));
}

TEST_F(LivePane, APagePastTheLastChannelShowsTheFirstOnesLive)
{
    connectWith(16);
    pane().command(liveid::kDivision1 + 8);
    fake().takeCommands();
    pane().onSwitchTimer(); // channels 10 to 16, then 1 and 2 again
    ASSERT_EQ(state().firstChannel(), 9);
    EXPECT_EQ(state().visibleMask(), 0xFE03u);
    // Nine cells from channel 9 cover 9 to 15 and wrap to 0 and 1: 0xFE00 | 0x3 = 0xFE03. Channels
    // 0 and 1 were on the old page, 0x1FF, and stay, so the off command holds 2 to 8, 0x1FC. The
    // on command names the whole new page, running streams included.
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0x1FC, false}, {VQ_LiveVideo, 0xFE03, true}}));
    EXPECT_TRUE(pane().channel(0).shown);
    EXPECT_TRUE(pane().channel(1).shown);
    EXPECT_FALSE(pane().channel(2).shown);
    const int drawn = SkelvraSim_DrawCount(pane().display(1)->GetHwnd());
    // Channel 1 has wrapped to the end of the page but still draws on its own display, index 1:
    // displays are tied to channels, not to places on the page.
    picture(1, 352, 240);
    EXPECT_EQ(SkelvraSim_DrawCount(pane().display(1)->GetHwnd()), drawn + 1);
    // the selected channel is on the page: it stays selected
    EXPECT_EQ(state().selectedDisplay(), 0);
    // the next page (its start of 18 becomes 11) wraps to channels 1 to 4
    pane().onSwitchTimer();
    EXPECT_EQ(state().firstChannel(), 11);
    // The start is limited by the twenty displays, 20 - 9 = 11, and not by the 16 channels. Places
    // 11 to 19 give channels 11 to 15 and 0 to 3, or 0xF80F; of the old page just 9 and 10 leave,
    // which is 0x600.
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0x600, false}, {VQ_LiveVideo, 0xF80F, true}}));
}

TEST_F(LivePane, TheRateShownIsThatOfThePicturesDrawn)
{
    // The rate depends on time, so the test moves a clock of its own by hand and the expected
    // numbers are exact.
    ManualClock clock;
    win::setClock(&clock);
    connectWith(4);
    // ten pictures a second: the rate comes once a whole second has been counted
    for (int i = 0; i <= 10; ++i) {
        video(0);
        if (i == 9) {
            EXPECT_EQ(text(0, kRateText), QString());
        }
        clock.advanceMs(100);
    }
    EXPECT_EQ(text(0, kRateText), QStringLiteral("11FPS "));
    // paused: the picture stays, without a rate, and a picture still on its way is not drawn
    pane().command(liveid::kPause);
    EXPECT_EQ(text(0, kRateText), QString());
    const int drawn = SkelvraSim_DrawCount(pane().display(0)->GetHwnd());
    // A picture that arrives after the pause must leave the frozen one alone, so the draw count
    // does not move, while the camera's name stays on the display.
    video(0);
    EXPECT_EQ(SkelvraSim_DrawCount(pane().display(0)->GetHwnd()), drawn);
    EXPECT_EQ(text(0, 3), QStringLiteral(" CAM"));
    // playing again, the stream counts anew: no rate of the time before the pause
    clock.advanceMs(5000);
    pane().command(liveid::kPause);
    // More than a second has gone by since the last counted picture. Had the old count been kept,
    // this picture would close it and show a rate; an empty text proves the fresh start.
    video(0);
    EXPECT_EQ(text(0, kRateText), QString());
    // streams switched off for the search pane show no rate, and start anew when the pane shows again
    video(1);
    clock.advanceMs(1000);
    video(1);
    EXPECT_EQ(text(1, kRateText), QStringLiteral("2FPS "));
    pane().command(liveid::kSearch);
    EXPECT_EQ(text(1, kRateText), QString());
    SendMessageW(pane().hwnd(), UM_CHANGE_PANE, 2, 0);
    clock.advanceMs(3000);
    video(1);
    EXPECT_EQ(text(1, kRateText), QString());
    // The clock is a local of this test, so the shared pointer to it is cleared before it goes out
    // of scope.
    win::setClock(nullptr);
}

TEST_F(LivePane, AudioFollowsTheSelectedCell)
{
    connectWith(20);
    fake().takeCommands();
    QTest::mouseClick(wnd::widgetOf(pane().display(2)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(state().selectedDisplay(), 2);
    // Channel 2 is mask 0x4. When the selection moves on to channel 3, the old channel's audio is
    // switched off before the new one, 0x8, is switched on.
    EXPECT_EQ(commandsOf(VQ_LiveAudio), (std::vector<Cmd>{{VQ_LiveAudio, 0x4, true}}));
    QTest::mouseClick(wnd::widgetOf(pane().display(3)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(commandsOf(VQ_LiveAudio), (std::vector<Cmd>{{VQ_LiveAudio, 0x4, false}, {VQ_LiveAudio, 0x8, true}}));
}

TEST_F(LivePane, OnlyTheSelectedCellIsFramed)
{
    connectWith(20);
    // Collects the framed displays over the whole set, hidden ones included, so a frame left
    // behind on another page is found too.
    const auto framed = [] {
        std::vector<int> out;
        for (int i = 0; i < pane().displayCount(); ++i)
            if (SkelvraSim_Selected(pane().display(i)->GetHwnd())) out.push_back(i);
        return out;
    };
    EXPECT_EQ(framed(), std::vector<int>{0});
    for (int cell : {2, 3, 1}) {
        QTest::mouseClick(wnd::widgetOf(pane().display(cell)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(framed(), std::vector<int>{cell});
    }
    // a page without the selected channel selects its first one
    pane().onSwitchTimer();
    EXPECT_EQ(state().selectedDisplay(), 4);
    EXPECT_EQ(framed(), std::vector<int>{4});
}

// One answer of the connector and what the pane must make of it. The name becomes the last part of
// the test's name.
struct AnswerCase {
    const char* name;
    int32_t code;
    const char16_t* request;
    const char16_t* result;
    const char* log;  // the line logged
    bool disconnects; // the session is closed
    const char* box;  // the message box's text, or null
};

class Answers : public LivePane, public testing::WithParamInterface<AnswerCase>
{
};

TEST_P(Answers, NegativeAnswers)
{
    const AnswerCase& c = GetParam();
    connectWith(4);
    // Connecting may log lines of its own; they are dropped so that the line found below comes
    // from the answer.
    LogLines::clear();
    fake().response(c.code, c.request, c.result, u"", 0, fake().context);
    pump();
    EXPECT_TRUE(LogLines::contains(QString::fromLatin1(c.log)));
    EXPECT_EQ(fake().disconnects, c.disconnects ? 1 : 0);
    // The flag and the disconnect count are checked together: a closed session must be both
    // reported to the connector and forgotten by the application.
    EXPECT_EQ(liveDisplayApp().m_connected.load(), !c.disconnects);
    if (c.box)
        EXPECT_EQ(errors, (std::vector<QString>{QStringLiteral("DVR|") + QString::fromLatin1(c.box)}));
    else
        EXPECT_TRUE(errors.empty());
}

// Code -3 closes the session unless the result says that the request is not supported or not
// known; those are just logged. With -1 the request decides the log line, and an empty one means
// that the session was lost. A box appears for the forced disconnect and the refused login.
const AnswerCase kAnswers[] = {
    {"ServerListFails", -1, u"ServerList", u"Fail", "Live ServerList Not Founded.", true, nullptr},
    {"NotSupportedOnlyLogs", -3, u"LiveEventLatest", u"NotSupported", "Not support Protocol", false, nullptr},
    {"UnknownProtocolOnlyLogs", -3, u"LiveAudio", u"UnknownProtocol", "Not support Protocol", false, nullptr},
    {"OtherFailureDisconnects", -3, u"LiveVideo", u"Fail", "Live is valid disconnected.", true, nullptr},
    {"SessionLost", -1, u"", u"", "Live is valid disconnected.", true, nullptr},
    {"ForcedOff", -2, u"", u"", "Live is forcely disconnected by Tessaro Live Server", true, "Server diconnected."},
    {"LoginRefused", -1, u"Login", u"Fail", "Live Login Failed.", true, "Login failed."},
};
// The suffix is taken from the row, so names must be unique and hold letters, digits or
// underscores for the test framework to accept them.
INSTANTIATE_TEST_SUITE_P(Live, Answers, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivePane, LoginRefusedAsksTheControlForTheLoginDialogOnceTheBoxIsClosed)
{
    connectWith(4);
    // the box runs its own loop while it is shown, and posts to itself, as a modal box does
    bool askedDuringTheBox = true;
    state().dialogs().error = [&](const QString&, const QString&) {
        QEventLoop box;
        // Makes sure that posted events are handled inside the box's loop. A request for the login
        // dialog that had merely been posted before the box would be delivered here and be seen by
        // the check after exec().
        QMetaObject::invokeMethod(&box, [] {}, Qt::QueuedConnection);
        QTimer::singleShot(50, &box, &QEventLoop::quit);
        box.exec();
        askedDuringTheBox = !m_parent.messages(UM_CHANGE_PANE).empty();
    };
    // from the engine's thread, as the answer comes
    std::thread([] { fake().response(-1, u"Login", u"Fail", u"", 0, fake().context); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_parent.messages(UM_CHANGE_PANE).empty(); }, 5000));
    EXPECT_FALSE(askedDuringTheBox);
    const auto sent = m_parent.messages(UM_CHANGE_PANE);
    ASSERT_EQ(sent.size(), 1u);
    // The parent gets one message, with 7 asking for the login dialog and the user name of the
    // refused login behind lParam.
    EXPECT_EQ(sent[0].wParam, 7u);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(sent[0].lParam)), QStringLiteral("admin"));
}

TEST_F(LivePane, PausedChannelKeepsPictureAndTextsWhenTheConnectionDrops)
{
    connectWith(4);
    picture(0, 352, 240);
    picture(1, 352, 240);
    ASSERT_EQ(SkelvraSim_DrawCount(pane().display(0)->GetHwnd()), 1);
    pane().command(liveid::kPause);
    ASSERT_TRUE(pane().channel(0).paused);
    // This is the answer for a lost session, which clears the displays of channels that are
    // playing. The paused channel keeps its text because its picture may still be looked at, saved
    // or printed.
    fake().response(-1, u"", u"", u"", 0, fake().context);
    pump();
    // One character more than a text record, and zeroed, so the string is terminated even when a
    // record is full.
    char16_t text[kTextRecordChars + 1]{};
    pane().display(0)->GetText(3, text);
    EXPECT_EQ(QString::fromUtf16(text), QStringLiteral(" CAM"));
    pane().display(1)->GetText(3, text);
    EXPECT_EQ(QString::fromUtf16(text), QString());
}

TEST_F(LivePane, PicturesDrawOnlyOnShownChannelsWithTheirSizeClass)
{
    connectWith(20);
    struct Size {
        int w, h, cls;
    };
    // The order goes down and up again on purpose: the class must follow the latest picture and
    // not the largest one seen.
    for (const Size& s : {Size{1920, 1080, 6}, Size{704, 480, 3}, Size{352, 240, 1}, Size{640, 360, 2},
                          Size{1280, 720, 4}, Size{1280, 960, 5}}) {
        picture(2, s.w, s.h);
        EXPECT_EQ(pane().channel(2).sizeClass, s.cls) << s.w << "x" << s.h;
    }
    EXPECT_EQ(SkelvraSim_DrawCount(pane().display(2)->GetHwnd()), 6);
    // Channel 9 is outside the first page. Its picture is neither drawn nor measured, so the size
    // class keeps its initial 0.
    picture(9, 352, 240); // not on the page
    EXPECT_EQ(SkelvraSim_DrawCount(pane().display(9)->GetHwnd()), 0);
    EXPECT_EQ(pane().channel(9).sizeClass, 0);
}

TEST_F(LivePane, TypeSevenLatchesTheEventMark)
{
    connectWith(4);
    // Sends one event record for channel 1; the status says whether the event begins, 1, or ends,
    // 0.
    auto fire = [](uint16_t type, uint16_t status) {
        Tessaro::LiveEventRecord r{};
        r.type = type;
        r.status = status;
        fake().event(0, 1, &r, fake().context);
    };
    CDisplaySkelvra* d = pane().display(1);
    fire(1, 1);
    EXPECT_EQ(d->statusFlags() & 0x01u, 0x01u);
    fire(1, 0);
    EXPECT_EQ(d->statusFlags() & 0x01u, 0u);
    // Types 1 and 7 share the mark 0x01. An ordinary type 1 event clears it when it ends, but once
    // type 7 has set the latch, the end of a type 1 event leaves the mark in place.
    fire(7, 1);
    EXPECT_TRUE(pane().channel(1).eventLatch);
    EXPECT_EQ(d->statusFlags() & 0x01u, 0x01u);
    fire(2, 0);
    fire(1, 0);
    EXPECT_EQ(d->statusFlags() & 0x01u, 0x01u);
    EXPECT_EQ(d->statusFlags() & 0x02u, 0u);
    fire(0, 1);
    EXPECT_EQ(d->statusFlags() & 0x40u, 0x40u);
}

struct SetupUserCase {
    const char* name;
    const char16_t* user;
    int checkUser;
    bool shown;
};
class SetupUser : public LivePane, public testing::WithParamInterface<SetupUserCase>
{
};
TEST_P(SetupUser, SetupButtonsShowOnlyForTheSetupUser)
{
    connectWith(4, GetParam().user, GetParam().checkUser);
    EXPECT_EQ(state().setupAllowed(), GetParam().shown);
    EXPECT_EQ(visible(liveid::kSetup), GetParam().shown);
    EXPECT_EQ(visible(liveid::kReboot), GetParam().shown);
}
// The setup user is recognised without regard to case, and just when the login asks for the check:
// the right name with a checkUser of 0 still gets no setup buttons.
const SetupUserCase kSetupUsers[] = {
    {"SetupUser", u"TECH", 1, true},
    {"SetupUserLowerCase", u"tech", 1, true},
    {"OtherUser", u"admin", 1, false},
    {"NoCheck", u"TECH", 0, false},
};
INSTANTIATE_TEST_SUITE_P(Live, SetupUser, testing::ValuesIn(kSetupUsers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivePane, EndOfProcessWaitsForPicturesInFlight)
{
    connectWith(4);
    std::atomic<bool> stop{false};
    std::atomic<int> drawn{0};
    // Plays the engine, which delivers pictures from its own thread without pause. The pixel
    // buffer belongs to this thread and outlives its loop.
    std::thread engine([&] {
        BITMAPINFOHEADER header;
        const std::vector<uint8_t> px = yuy2(352, 240, 90, 128, 128, &header);
        while (!stop) {
            fake().picture(0, 1, u" CAM", 1, 0x01D80000, &header, px.data(), fake().context);
            ++drawn;
        }
    });
    while (drawn < 20) std::this_thread::yield();
    // SendMessageW returns when the message has been handled, so the displays must be gone by the
    // next line although the engine is still calling. Pictures that come later find no display and
    // have to be dropped without touching one.
    SendMessageW(pane().hwnd(), UM_COMMON_TERM, 0, 0);
    EXPECT_EQ(pane().displayCount(), 0);
    stop = true;
    engine.join();
    EXPECT_EQ(fake().terms, 1);
    pump();
    // The parent is told through a posted message, which is why the queue is pumped before
    // counting.
    EXPECT_EQ(m_parent.messages(UM_COMMON_TERM).size(), 1u);
    // once only
    SendMessageW(pane().hwnd(), UM_COMMON_TERM, 0, 0);
    EXPECT_EQ(fake().terms, 1);
}

TEST_F(LivePane, LogOutAndLogIn)
{
    connectWith(4, u"TECH", 1);
    // The exit button has two uses. While connected it logs out and hides the setup buttons; once
    // disconnected, the second press asks the parent for the login dialog, which is the message
    // with 7.
    pane().command(liveid::kExit);
    EXPECT_EQ(fake().disconnects, 1);
    EXPECT_FALSE(liveDisplayApp().m_connected);
    EXPECT_FALSE(visible(liveid::kSetup));
    pane().command(liveid::kExit);
    pump();
    const auto sent = m_parent.messages(UM_CHANGE_PANE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wParam, 7u);
}

TEST_F(LivePane, VersionAndClock)
{
    connectWith(4);
    SendMessageW(pane().hwnd(), UM_SERVERLIST_INFO, 0x04030201, 0);
    EXPECT_EQ(state().recorderVersion(), 0x04030201u);
    EXPECT_FALSE(pane().clockTime().isEmpty());
    // The locale's short format decides just the order of day, month and year. The result has
    // dots, two-digit days and months and a four-digit year whatever the input had, and an empty
    // format falls back to the year first.
    EXPECT_EQ(CAxPaneLive::clockDateFormat(QStringLiteral("d/M/yy")), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(CAxPaneLive::clockDateFormat(QStringLiteral("M/d/yy")), QStringLiteral("MM.dd.yyyy"));
    EXPECT_EQ(CAxPaneLive::clockDateFormat(QStringLiteral("yyyy-MM-dd")), QStringLiteral("yyyy.MM.dd"));
    EXPECT_EQ(CAxPaneLive::clockDateFormat(QString()), QStringLiteral("yyyy.MM.dd"));
}

// Checks the page arithmetic alone, without a pane, which makes it the quickest place to try a
// change to the rule.
TEST(LiveLayout, PageStartRule)
{
    struct Case {
        int requested, division, first, current, count, start;
    };
    // The same division steps on by a page, is pulled back at the end and then wraps to 0. A new
    // division starts at the page holding the current channel: for 4 cells and channel 6 that is
    // 4. Eight cells differ: they start at the current channel itself, 5, and step by one, to 6.
    const Case cases[] = {
        {9, 9, 0, 0, 20, 9}, {9, 9, 9, 0, 20, 11}, {9, 9, 11, 0, 20, 0}, {16, 16, 0, 0, 20, 4}, {16, 16, 4, 0, 20, 0},
        {4, 1, 0, 6, 20, 4}, {8, 4, 0, 5, 20, 5},  {8, 8, 5, 5, 20, 6},  {1, 1, 3, 3, 4, 0},    {4, 4, 0, 0, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(livelayout::nextPageStart(c.requested, c.division, c.first, c.current, c.count), c.start)
            << c.requested << " " << c.division << " " << c.first;
    // The result is the largest grid offered, not the channel count: 8 channels give 9 and 17 give
    // 20. It is capped at 32, even for 40 channels.
    EXPECT_EQ(livelayout::maxDivisionFor(8), 9);
    EXPECT_EQ(livelayout::maxDivisionFor(17), 20);
    EXPECT_EQ(livelayout::maxDivisionFor(40), 32);
}

} // namespace

namespace
{

// ---- commands ------------------------------------------------------------------------------------------------------

TEST_F(LivePane, PresetDigitsStayBelowOneHundred)
{
    connectWith(4);
    pane().command(liveid::kPtzPreset);
    CPTZPresetDlg* dlg = pane().presetDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->channel(), 0);
    struct Case {
        std::vector<int> digits;
        std::vector<int> numbers;
    };
    // A digit is appended while the number stays below 100; otherwise it begins a new number. So
    // 1, 2, 3 gives 1, 12 and then 3, since 123 is too large, and 5, 0, 0 ends at 0, since 500 is.
    const Case cases[] = {{{1, 2, 3}, {1, 12, 3}}, {{5, 0}, {5, 50}}, {{5, 0, 0}, {5, 50, 0}}, {{9, 9, 9}, {9, 99, 9}}};
    for (const Case& c : cases) {
        std::vector<int> seen;
        for (int d : c.digits) {
            QTest::mouseClick(dlg->button(QStringLiteral("PRE%1").arg(d)), Qt::LeftButton);
            seen.push_back(dlg->number());
        }
        EXPECT_EQ(seen, c.numbers);
        EXPECT_EQ(dlg->editText(), QString::number(c.numbers.back()));
        // Going to the preset sends the number and clears the entry, so the next case starts from
        // nothing. A number of 0 is sent like the others, as the third expected row shows.
        QTest::mouseClick(dlg->button(QStringLiteral("PRESETGO")), Qt::LeftButton);
        EXPECT_EQ(dlg->number(), 0);
        EXPECT_TRUE(dlg->editText().isEmpty());
    }
    std::vector<std::array<int32_t, 4>> expected;
    for (int n : {3, 50, 0, 9}) expected.push_back({0, 55, n, -1});
    EXPECT_EQ(fake().ptz, expected);
}

TEST_F(LivePane, PresetCommandsGoToTheSelectedChannel)
{
    connectWith(4);
    QTest::mouseClick(wnd::widgetOf(pane().display(2)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
    pane().command(liveid::kPtzPreset);
    CPTZPresetDlg* dlg = pane().presetDialog();
    EXPECT_EQ(dlg->channel(), 2);
    QTest::mouseClick(dlg->button(QStringLiteral("PRE7")), Qt::LeftButton);
    QTest::mouseClick(dlg->button(QStringLiteral("PRESETS")), Qt::LeftButton);
    QTest::mouseClick(dlg->button(QStringLiteral("PRE7")), Qt::LeftButton);
    QTest::mouseClick(dlg->button(QStringLiteral("PRESETCLEAR")), Qt::LeftButton);
    // The first CLEARALL is refused and the second confirmed. The expected list has a single row
    // with 54, so a refusal must send nothing.
    bool asked = false;
    dlg->m_confirm = [&](QWidget*, const QString& text) {
        asked = text == QStringLiteral("All saved preset will be deleted. Do you want to continue?");
        return false;
    };
    QTest::mouseClick(dlg->button(QStringLiteral("CLEARALL")), Qt::LeftButton);
    EXPECT_TRUE(asked);
    dlg->m_confirm = [](QWidget*, const QString&) { return true; };
    QTest::mouseClick(dlg->button(QStringLiteral("CLEARALL")), Qt::LeftButton);
    // The touring state is static and may be left over from an earlier test, so it is read rather
    // than assumed. The second click puts it back as it was.
    const bool touring = CPTZPresetDlg::touring();
    QTest::mouseClick(dlg->button(QStringLiteral("PRESETTOUR_N")), Qt::LeftButton);
    EXPECT_EQ(CPTZPresetDlg::touring(), !touring);
    EXPECT_EQ(dlg->button(QStringLiteral("PRESETTOUR_N"))->text(),
              touring ? QStringLiteral("PRESETTOUR_N") : QStringLiteral("PRESETTOUR_A"));
    QTest::mouseClick(dlg->button(QStringLiteral("PRESETTOUR_N")), Qt::LeftButton);
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    // Starting a tour sends 58 and stopping it sends 59, so the pair is swapped when a tour was
    // already running at the start.
    const int t1 = touring ? 59 : 58, t2 = touring ? 58 : 59;
    EXPECT_EQ(fake().ptz,
              (std::vector<std::array<int32_t, 4>>{
                  {2, 57, 7, -1}, {2, 53, 7, -1}, {2, 54, 2, -1}, {2, 60, t1, -1}, {2, 60, t2, -1}, {0, 1000, 0, -1}}));
    // the dialog stays alive and follows the selection
    pane().command(liveid::kPtzPreset);
    // The same object comes back, so a pointer to the dialog stays good after it has been closed.
    EXPECT_EQ(pane().presetDialog(), dlg);
}

TEST_F(LivePane, PanTiltZoomWhileHeld)
{
    connectWith(4);
    QTest::mouseClick(wnd::widgetOf(pane().display(3)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
    CButtonCtrl* up = pane().button(liveid::kTiltUp);
    // The movement lasts as long as the button is held: the press sends 0 as the third value and
    // the release sends -1. The zoom button is still held at the check, so it has a start row and
    // no stop row.
    QTest::mousePress(up, Qt::LeftButton, {}, QPoint(5, 5));
    pump();
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(5, 5));
    pump();
    QTest::mousePress(pane().button(liveid::kZoomTele), Qt::LeftButton, {}, QPoint(5, 5));
    pump();
    EXPECT_EQ(fake().ptz, (std::vector<std::array<int32_t, 4>>{{3, 1, 0, -1}, {3, 1, -1, -1}, {3, 6, 0, -1}}));
}

TEST_F(LivePane, PauseSnapshotAndPrintOfThePausedChannel)
{
    connectWith(4);
    QTest::mouseClick(wnd::widgetOf(pane().display(2)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
    // 2012-08-27 10:47:05 as a FILETIME
    SYSTEMTIME t{2012, 8, 1, 27, 10, 47, 5, 0};
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&t, &ft));
    // The high half is widened to 64 bits before the shift; in 32 bits a shift by 32 would be
    // undefined.
    picture(2, 1920, 1080, uint64_t(ft.dwHighDateTime) << 32 | ft.dwLowDateTime);
    // nothing before the pause
    pane().command(liveid::kSave);
    pane().command(liveid::kPrint);
    EXPECT_TRUE(proposedPath.isEmpty());
    EXPECT_EQ(printInitial, -1);
    EXPECT_FALSE(pane().button(liveid::kSave)->buttonEnabled());

    pane().command(liveid::kPause);
    EXPECT_TRUE(pane().channel(2).paused);
    EXPECT_TRUE(pane().button(liveid::kPause)->toggled());
    EXPECT_TRUE(pane().button(liveid::kSave)->buttonEnabled());
    EXPECT_TRUE(pane().button(liveid::kPrint)->buttonEnabled());

    chosenPath = homePath() + QStringLiteral("/shot.jpg");
    pane().command(liveid::kSave);
    // The name is built from the one-based channel number and the time of the paused picture, not
    // from the current time.
    EXPECT_EQ(proposedPath,
              QString::fromStdU16String(liveDisplayApp().m_saveFolder) + QStringLiteral("/03_2012-08-27_10-47-05.jpg"));
    ASSERT_EQ(toDisplay.size(), 1u);
    EXPECT_EQ(toDisplay[0].display, pane().display(2)->GetHwnd());
    EXPECT_EQ(toDisplay[0].message, UM_DISPLAY_SAVE);
    EXPECT_EQ(toDisplay[0].wParam, 1u);
    EXPECT_EQ(toDisplay[0].text, chosenPath);

    struct PrintCase {
        int choice;
        WPARAM sent;
    };
    // The choice goes into the low word: 1 is sent as 1, while 0 and 2 are both sent as 2. The bit
    // 0x10000 is set in the three cases.
    for (const PrintCase& c : {PrintCase{0, 0x10002}, PrintCase{1, 0x10001}, PrintCase{2, 0x10002}}) {
        toDisplay.clear();
        printChoice = c.choice;
        pane().command(liveid::kPrint);
        // The dialog starts at 0 on each pass, so the choice made before is not remembered.
        EXPECT_EQ(printInitial, 0);
        ASSERT_EQ(toDisplay.size(), 1u);
        EXPECT_EQ(toDisplay[0].message, UM_DISPLAY_PRINT);
        EXPECT_EQ(toDisplay[0].wParam, c.sent) << c.choice;
        EXPECT_EQ(toDisplay[0].text, QStringLiteral("Live_Channel_03"));
    }
    // A result of 0 from the display is shown to the user as a missing printer. The cancelled
    // dialog below differs: nothing reaches the display at all.
    displayAnswer = 0;
    pane().command(liveid::kPrint);
    EXPECT_EQ(errors, (std::vector<QString>{QStringLiteral("DVR|You have no default printer.")}));
    toDisplay.clear();
    printChoice = -1;
    pane().command(liveid::kPrint);
    EXPECT_TRUE(toDisplay.empty());

    // the pause is undone and the channel's video comes back
    fake().takeCommands();
    // Just the video of this channel, mask 0x4, is switched on again; the rest of the page was
    // never stopped.
    pane().command(liveid::kPause);
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0x4, true}}));
    EXPECT_FALSE(pane().button(liveid::kPause)->toggled());
}

TEST_F(LivePane, SnapshotNames)
{
    EXPECT_EQ(CAxPaneLive::snapshotName(2, SYSTEMTIME{2012, 8, 1, 27, 10, 47, 5, 0}),
              QStringLiteral("03_2012-08-27_10-47-05.jpg"));
    // The channel counts from zero, so 15 becomes 16, and one-digit parts are padded. The day of
    // the week plays no part in the name.
    EXPECT_EQ(CAxPaneLive::snapshotName(15, SYSTEMTIME{2026, 1, 0, 2, 3, 4, 5, 0}),
              QStringLiteral("16_2026-01-02_03-04-05.jpg"));
}

TEST_F(LivePane, SearchLeavesWithTheVideoOffOrSaysDisconnected)
{
    connectWith(4);
    fake().takeCommands();
    // Leaving for the search pane stops the page's video and then asks the parent to change panes
    // with 4. Once disconnected, the same button shows a box instead.
    pane().command(liveid::kSearch);
    EXPECT_EQ(commandsOf(VQ_LiveVideo), (std::vector<Cmd>{{VQ_LiveVideo, 0xF, false}}));
    const auto sent = m_parent.messages(UM_CHANGE_PANE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wParam, 4u);
    Disconnect();
    pane().command(liveid::kSearch);
    EXPECT_EQ(errors, (std::vector<QString>{QStringLiteral("DVR|Live is disconnected.")}));
    pane().command(liveid::kReboot);
    EXPECT_EQ(fake().reboots, 1);
}

TEST_F(LivePane, SetupPortFallsBackUntilTheServerListSaysOtherwise)
{
    ASSERT_NE(create(), nullptr);
    fake().session.channelCount = 4;
    ASSERT_EQ(Connect2(u"10.1.2.3", 9000, u"TECH", u"", 1), TRUE);
    // Starts as true, so that the false expected for an empty password must have been written by
    // the call.
    bool withPassword = true;
    EXPECT_EQ(pane().setupArguments(&withPassword),
              (std::vector<std::u16string>{u"/ip=10.1.2.3", u"/port=8000", u"/user=TECH", u"/setup=true"}));
    EXPECT_FALSE(withPassword);
    // The port for the setup tool without a password is 8000 until a server list names one. A
    // later list with 0 says nothing about the port and must not overwrite the 8100 already known.
    SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, 8100, 0);
    EXPECT_EQ(pane().setupArguments(nullptr)[1], u"/port=8100");
    SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, 0, 0);
    EXPECT_EQ(pane().setupArguments(nullptr)[1], u"/port=8100");
    // with a stored password: the login port
    Disconnect();
    // With a password the login port is used instead, and the flag tells the caller that a
    // password has to be handed over; it is not among the arguments.
    ASSERT_EQ(Connect2(u"10.1.2.3", 9000, u"TECH", u"pw", 1), TRUE);
    EXPECT_EQ(pane().setupArguments(&withPassword)[1], u"/port=9000");
    EXPECT_TRUE(withPassword);
}

TEST_F(LivePane, RemoteSetupStartsTheToolWithThePasswordOnItsInput)
{
    // A small test program is installed under the tool's name. It writes its arguments and what it
    // read from its input to report.txt, where the test finds them.
    ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("KZRemoteBackup")));
    ASSERT_NE(create(), nullptr);
    fake().session.channelCount = 4;
    // The space and the slash in the password check that it arrives whole, without being split or
    // taken for an option.
    ASSERT_EQ(Connect2(u"10.1.2.3", 9000, u"TECH", u"se cret/1", 1), TRUE);
    SendMessageW(pane().hwnd(), UM_SERVERLIST_READY, 0, 0);
    ASSERT_TRUE(visible(liveid::kSetup));
    pane().command(liveid::kSetup);
    QStringList report = QString::fromUtf8(readModuleFile(QStringLiteral("report.txt"))).split(QLatin1Char('\n'));
    report.removeAll(QString());
    EXPECT_EQ(report, (QStringList{QStringLiteral("arg:/ip=10.1.2.3"), QStringLiteral("arg:/port=9000"),
                                   QStringLiteral("arg:/user=TECH"), QStringLiteral("arg:/setup=true"),
                                   QStringLiteral("secret:se cret/1")}));
}

TEST_F(LivePane, RemoteSetupWithoutTheToolLogs)
{
    connectWith(4, u"TECH", 1);
    // Clears the log first, so the failure line must come from the setup command.
    LogLines::clear();
    pane().command(liveid::kSetup);
    EXPECT_TRUE(LogLines::contains(QStringLiteral("KZRemoteBackup could not be started."), 2));
}

} // namespace

namespace
{

// Collects the addresses Qt is asked to open. As a class with Q_OBJECT in a source file, it needs
// the .moc include at the end.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    // Must stay a slot with this name and argument: QDesktopServices calls it by name, as "open".
    void open(const QUrl& url) { urls << url.toString(); }

public:
    QStringList urls;
};

TEST_F(LivePane, HomePageOpensOnlyWebAddresses)
{
    ASSERT_NE(create(), nullptr);
    UrlCatcher catcher;
    const char* schemes[] = {"http", "https", "file", "ftp", "javascript"};
    // The refused schemes get a handler too, so an address that slipped through would be recorded
    // in the catcher instead of starting a program.
    for (const char* s : schemes) QDesktopServices::setUrlHandler(QString::fromLatin1(s), &catcher, "open");
    struct Case {
        const char16_t* page;
        const char* opened; // null: nothing opened
    };
    const Case cases[] = {{u"https://example.com/dvr", "https://example.com/dvr"},
                          {u"http://10.0.0.1:8080", "http://10.0.0.1:8080"},
                          {u"file:///etc/passwd", nullptr},
                          {u"ftp://10.0.0.1/", nullptr},
                          {u"javascript:alert(1)", nullptr},
                          {u"calc.exe", nullptr},
                          {u"", nullptr}};
    const QRect logo = pane().logoRect();
    ASSERT_FALSE(logo.isEmpty());
    for (const Case& c : cases) {
        catcher.urls.clear();
        // The ini file is rewritten between clicks with no reload, so the pane has to read the
        // home page anew at each click.
        WritePrivateProfileStringW(u"SERVER", u"HomePage", c.page, liveDisplayApp().m_configIni.c_str());
        QTest::mouseClick(pane().window(), Qt::LeftButton, {}, logo.center());
        EXPECT_EQ(catcher.urls, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList())
            << QString::fromUtf16(c.page).toStdString();
    }
    // outside the logo nothing opens
    catcher.urls.clear();
    WritePrivateProfileStringW(u"SERVER", u"HomePage", u"https://example.com", liveDisplayApp().m_configIni.c_str());
    // Five pixels left of and above the logo's corner, with a web address that would open, so an
    // empty list can only be due to the position.
    QTest::mouseClick(pane().window(), Qt::LeftButton, {}, QPoint(logo.left() - 5, logo.top() - 5));
    EXPECT_TRUE(catcher.urls.isEmpty());
    // Gives the schemes back to the platform's own handling for whatever runs later in this
    // process.
    for (const char* s : schemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
}

} // namespace

#include "livepane_test.moc"
