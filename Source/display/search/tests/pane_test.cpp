/*
 * Drives the search pane from library start-up to a running work thread, with a fake connector
 * that records calls and returns preset results. Creating the window starts the connector, which
 * runs init, connect and callback registration in that order. The server list then builds the
 * grid, and the ready message starts the work thread, which sends queued requests one at a time.
 * An accepted request keeps the pane busy until its answer arrives. Effects that come from the
 * work thread or through posted messages are awaited with until or pump, while SendMessageW
 * handlers have finished when the call returns.
 */
#include "display/cbuttonctrl.h"
#include "display/search/csearchdisplayapp.h"
#include "display/search/searchexports.h"
#include "searchfixture.h"
#include "searchpanepeer.h"
#include "skelvra/skelvrasim.h"
#include "skelvra/widgetwindow.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

// ---- library start-up and Create ----

class SearchAppTest : public DisplayFixture
{
protected:
    void TearDown() override
    {
        // The app object outlives a single test, so it is unloaded before the base fixture goes.
        // CreateKeepsTheLoginValues has already unloaded it by then, so a second unload must be
        // harmless.
        searchDisplayUnload();
        DisplayFixture::TearDown();
    }
};

// One configuration and the image ini it must lead to, named relative to the module folder.
struct IniCase {
    const char* name;
    const char* config; // null: no configuration ini
    const char16_t* image;
};

class SearchIniChoice : public SearchAppTest, public testing::WithParamInterface<IniCase>
{
};

TEST_P(SearchIniChoice, ImageIniFollowsTheServerType)
{
    // The file has to exist before searchDisplayLoad, which makes the choice.
    if (GetParam().config) writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), GetParam().config);
    searchDisplayLoad(moduleFolder().toStdU16String());
    EXPECT_EQ(searchDisplayApp().m_imageIni, modulePath(QString::fromUtf16(GetParam().image)));
    // The choice is kept in two places, the app and the display library, and both must agree.
    EXPECT_EQ(displayLibrary().imageIni, modulePath(QString::fromUtf16(GetParam().image)));
}

// A missing configuration gives the same ini as server type 2; types 1 and 3 share the other one.
const IniCase kIniCases[] = {
    {"NoConfig", nullptr, u"Oxwyn.Image.q7c.ini"},
    {"Type2", "[SERVER]\nServerType=2\n", u"Oxwyn.Image.q7c.ini"},
    {"Type1", "[SERVER]\nServerType=1\n", u"Oxwyn.Image.ini"},
    {"Type3", "[SERVER]\nServerType=3\n", u"Oxwyn.Image.ini"},
};
INSTANTIATE_TEST_SUITE_P(Types, SearchIniChoice, testing::ValuesIn(kIniCases),
                         [](const testing::TestParamInfo<IniCase>& i) { return std::string(i.param.name); });

TEST_F(SearchAppTest, SaveFolderIsDvrSaveBelowTheDesktopAndNotMadeYet)
{
    searchDisplayLoad(moduleFolder().toStdU16String());
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString save = QString::fromStdU16String(searchDisplayApp().m_saveFolder);
    EXPECT_EQ(save, desktop + QStringLiteral("/DVRSave"));
    // Loading only works out the path. The check needs a desktop that has no such folder yet.
    EXPECT_FALSE(QDir(save).exists());
    bool logged = false;
    for (auto& [level, line] : LogLines::lines()) logged |= level == 0 && line == QStringLiteral("Save Dir = ") + save;
    EXPECT_TRUE(logged);
}

TEST_F(SearchAppTest, CreateKeepsTheLoginValuesAndMakesTheWindowWithAnEmptyPassword)
{
    searchDisplayLoad(moduleFolder().toStdU16String());
    CSearchDisplayApp& app = searchDisplayApp();
    // The fake renderer and connector go in before Create, because Create already starts the
    // connector.
    app.m_pane.renderer() = m_table;
    FakeConnector conn;
    conn.fill(app.m_pane.connector());
    // The port 0x12345 does not fit in 16 bits and must be kept whole in the login.
    QWidget* w = Create(m_parent.widget(), 1, u"10.0.0.5", 0x12345, u"admin", u"");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), m_parent.widget());
    EXPECT_EQ(w->objectName(), QStringLiteral("14000"));
    EXPECT_EQ(app.m_serverType, 1);
    const SearchLogin& login = app.m_pane.login();
    EXPECT_EQ(login.serverType, 1);
    EXPECT_EQ(login.address, u"10.0.0.5");
    EXPECT_EQ(login.port, 0x12345);
    EXPECT_EQ(login.userId, u"admin");
    EXPECT_EQ(login.password, u"");
    // An empty password does not stop the connect; it is passed on as it is.
    EXPECT_EQ(conn.connects, 1);
    EXPECT_EQ(conn.connectPassword, u"");
    EXPECT_EQ(searchPaneState(app.m_pane).lastEventKindIndex(), 2);
    // conn is local, so the pane that calls into it is unloaded, and the static pointer cleared,
    // before conn goes out of scope. Leaving this to TearDown would be too late.
    searchDisplayUnload();
    FakeConnector::current() = nullptr;
}

// ---- the pane window and its grid ----

using PaneWindowTest = SearchFixture;

// Nine is the smallest division among 1, 4, 9 and so on that holds six channels. 25 displays are
// made all the same, and the mask has one bit for each channel: (1 << 6) - 1 = 0x3f.
TEST_F(PaneWindowTest, SixChannelsGetDivisionNineTwentyFiveDisplaysAndTheirMask)
{
    open(6);
    EXPECT_EQ(pane->channelCount(), 6);
    EXPECT_EQ(pane->maxDivision(), 9);
    EXPECT_EQ(pane->displayCount(), 25);
    EXPECT_EQ(pane->channelMask(), 0x3fu);
    EXPECT_EQ(timeline->created, 1);
    EXPECT_EQ(std::u16string(pane->displayForChannel(0)->GetName()), u"Search_Channel_01");
    EXPECT_EQ(std::u16string(pane->displayForChannel(24)->GetName()), u"Search_Channel_25");
}

TEST_F(PaneWindowTest, ThirtyTwoChannelsGetThirtyTwoDisplays)
{
    open(32);
    EXPECT_EQ(pane->maxDivision(), 32);
    EXPECT_EQ(pane->displayCount(), 32);
    // With 32 channels all bits are set. This cannot be had as (1u << 32) - 1, because shifting a
    // 32-bit value by 32 is undefined.
    EXPECT_EQ(pane->channelMask(), 0xffffffffu);
}

TEST_F(PaneWindowTest, WithoutSessionNoGridIsBuilt)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    // A null session is accepted and leaves both the displays and the time line unmade.
    pane->buildGrid(nullptr);
    EXPECT_EQ(pane->displayCount(), 0);
    EXPECT_EQ(timeline->created, 0);
}

TEST_F(PaneWindowTest, OnlyTheDivisionButtonsOfTheMaskExistAndStartHidden)
{
    open(16);
    std::vector<int> made;
    for (int n = 1; n <= 20; ++n)
        if (CButtonCtrl* b = pane->button(kIdDivisionBase + n)) {
            made.push_back(n);
            // isVisibleTo asks whether the button would show if the pane did, so the result does
            // not depend on the pane being on screen.
            EXPECT_FALSE(b->isVisibleTo(pane->window()));
        }
    EXPECT_EQ(made, (std::vector<int>{1, 4, 9, 16, 20}));
    EXPECT_FALSE(pane->button(kIdPrint)->buttonEnabled());
    EXPECT_TRUE(pane->button(kIdPlay)->buttonEnabled());
    EXPECT_FALSE(pane->button(kIdPause)->buttonEnabled());
    EXPECT_FALSE(pane->button(kIdPanorama)->isVisibleTo(pane->window()));
}

TEST_F(PaneWindowTest, DivisionTwentyLaysOutFiveColumnsByFourRows)
{
    open(20);
    commands->playback.division = 20;
    commands->playback.firstChannel = 0;
    pane->LayoutDisplays(0xFFFFF);
    const QRect area = pane->videoArea();
    const QRect c0 = wnd::geometry(pane->displayForChannel(0)->GetHwnd());
    const QRect c19 = wnd::geometry(pane->displayForChannel(19)->GetHwnd());
    EXPECT_EQ(c0.width(), area.width() / 5);
    EXPECT_EQ(c0.height(), area.height() / 4);
    // Channel 19 sits in column 19 % 5 = 4 and row 19 / 5 = 3. Cell sizes are whole-number
    // divisions, so offsets are multiples of the cell size and any remainder stays unused at the
    // right and bottom.
    EXPECT_EQ(c19.x(), area.left() + 4 * (area.width() / 5));
    EXPECT_EQ(c19.y(), area.top() + 3 * (area.height() / 4));
    EXPECT_EQ(pane->shownMask(), 0xFFFFFu);
    EXPECT_EQ(timeline->rows, 20);
}

TEST_F(PaneWindowTest, DivisionOneShowsA704WidePicture480HighCentredUnlessFitted)
{
    open(4);
    pane->setChannelFormat(1, 3, 704, 576);
    commands->playback.division = 1;
    commands->playback.firstChannel = 1;
    pane->LayoutDisplays(0x2);
    const QRect area = pane->videoArea();
    const QRect r = wnd::geometry(pane->displayForChannel(1)->GetHwnd());
    // The channel's own height of 576 is not used: the picture is 480 high, and its width is cut
    // to the video area if that is narrower than 704.
    EXPECT_EQ(r.size(), QSize(std::min(704, area.width()), 480));
    EXPECT_EQ(r.center().y(), area.center().y());
    EXPECT_EQ(timeline->firstRow, 0); // rounded down to a multiple of four
    EXPECT_EQ(timeline->rows, 4);
    commands->playback.fitToCell = true;
    pane->LayoutDisplays(0x2);
    // With fitToCell the fixed size no longer applies and the single display fills the whole video
    // area.
    EXPECT_EQ(wnd::geometry(pane->displayForChannel(1)->GetHwnd()), area);
}

TEST_F(PaneWindowTest, DisplayEventsRouteByKindAndMiddleClickChangesNothing)
{
    open(4);
    // Hands the pane an event as if the display at index had sent it. The pump lets messages
    // posted by the handler arrive before the caller checks.
    auto fire = [&](int index, const char16_t* name, int param) {
        DisplayEventArgs args;
        args.sender = pane->displayForChannel(index);
        VARIANT v{};
        v.lVal = param;
        args.params.push_back(v);
        pane->onDisplayEvent(name, &args);
        pump();
    };
    fire(2, u"MClick", 0);
    EXPECT_TRUE(commands->messages.empty());
    fire(2, u"DoubleClick", 0);
    ASSERT_EQ(commands->count(UM_PANE_ACTION, kActDoubleClick), 1);
    // The message carries the index of the display that sent the event.
    EXPECT_EQ(commands->messages.back().lParam, 2);
    fire(3, u"RClick", 0);
    EXPECT_EQ(commands->count(UM_PANE_ACTION, kActRightClick), 1);
    fire(1, u"SelectDisplay", WM_LBUTTONDOWN);
    EXPECT_EQ(commands->playback.selectedDisplay, 1);
    fire(1, u"SelectDisplay", WM_MBUTTONDOWN);
    int middle = 0;
    // The query writes its answer through the pointer in lParam, so middle must outlive the call;
    // SendMessageW returns only after the handler has run.
    SendMessageW(pane->hwnd(), UM_DISPLAY_TOOL_QUERY, 0, reinterpret_cast<LPARAM>(&middle));
    EXPECT_EQ(middle, 1);
    commands->playback.thumbnailMode = true;
    fire(0, u"DoubleClick", 0);
    // In thumbnail mode a double click takes another route and arrives as UM_SEARCH_THUMBNAIL with
    // 1 instead of as a pane action.
    EXPECT_EQ(commands->count(UM_SEARCH_THUMBNAIL, 1), 1);
}

TEST_F(PaneWindowTest, TheSpeedBoxDrawsItsLetterAsALetter)
{
    open(4);
    // Draws one character white on black into an image, so that two glyphs can be compared pixel
    // by pixel.
    const auto glyph = [&](const QFont& font, QChar c) {
        QImage image(QFontMetrics(font).size(0, QStringLiteral("00000")), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(image.rect(), Qt::AlignCenter, QString(c));
        return image;
    };
    // the clock's seven-segment face draws "x" as the segments of an "H"
    const QFont clock = pane->timeDisplay().m_playTimeFont;
    // Confirms the premise first: if the clock's font drew "x" and "X" differently, the
    // comparisons below would show nothing about the problem.
    ASSERT_EQ(glyph(clock, QLatin1Char('x')), glyph(clock, QLatin1Char('X')));
    const QFont speed = pane->speedLetterFont();
    EXPECT_EQ(speed.pixelSize(), clock.pixelSize());
    EXPECT_NE(glyph(speed, QLatin1Char('x')), glyph(clock, QLatin1Char('x')));
    EXPECT_NE(glyph(speed, QLatin1Char('x')), glyph(speed, QLatin1Char('H')));
}

TEST_F(PaneWindowTest, OnlyTheDisplayClickedLastIsFramed)
{
    pane->setCommands(makePaneCommands(*pane));
    // The recording commands are no longer the pane's, so the fixture's pointer to them is cleared
    // and must not be used in the rest of this test.
    commands = nullptr;
    open(4);
    commandsState(pane->commands()).choices().division = 4;
    pane->LayoutDisplays(0xF);
    // The order 2, 0, 3 moves the selection both back and forward, so a frame left behind on an
    // earlier cell would be noticed.
    for (int cell : {2, 0, 3}) {
        QTest::mouseClick(wnd::widgetOf(pane->displayForChannel(cell)->GetHwnd()), Qt::LeftButton, {}, QPoint(4, 4));
        pump();
        EXPECT_EQ(pane->choices().selectedDisplay, cell);
        // Looks at all displays, including those outside the division of four, and expects the
        // frame on the clicked one only.
        for (int i = 0; i < pane->displayCount(); ++i)
            EXPECT_EQ(SkelvraSim_Selected(pane->displayForChannel(i)->GetHwnd()) != 0, i == cell) << cell << " " << i;
    }
}

TEST_F(PaneWindowTest, AfterTheRecorderEndedTheSessionShowingThePaneStartsItAgain)
{
    pane->setCommands(makePaneCommands(*pane));
    commands = nullptr;
    open(4);
    ASSERT_EQ(connector.inits, 1);
    ASSERT_EQ(connector.connects, 1);
    // Set to a value other than 1, so that the check after the restart proves the division was
    // reset.
    commandsState(pane->commands()).choices().division = 9;
    pane->LayoutDisplays(0xF);
    // the recorder restarts: the pane ends its process
    pane->onResponse(-2, u"Control", u"", u"");
    pump();
    EXPECT_EQ(connector.terms, 1);
    EXPECT_EQ(pane->displayCount(), 0);
    EXPECT_TRUE(pane->ended());
    // the host shows the pane again: the connector starts as at the window's creation
    SendMessageW(pane->hwnd(), UM_CHANGE_PANE, 4, 0);
    EXPECT_FALSE(pane->ended());
    EXPECT_EQ(connector.inits, 2);
    EXPECT_EQ(connector.connects, 2);
    EXPECT_EQ(connector.callbacks, 2);
    EXPECT_EQ(connector.connectPassword, pane->login().password);
    // The restart does not keep the division of 9 chosen before.
    EXPECT_EQ(pane->choices().division, 1);
    // and the server list builds the grid and starts the playback set-up again
    connector.sent.clear();
    SendMessageW(pane->hwnd(), UM_SERVERLIST_READY, 0, 0);
    EXPECT_EQ(pane->displayCount(), 25);
    EXPECT_TRUE(pane->workThreadRunning());
    ASSERT_TRUE(until([&] { return !connector.sent.empty(); }));
    EXPECT_EQ(connector.sent[0].type, VQ_LatestEventDate);
    EXPECT_FALSE(pane->closing());
    // ended again it starts again; shown while it runs, it is left as it is
    pane->endProcess();
    SendMessageW(pane->hwnd(), UM_CHANGE_PANE, 4, 0);
    // The counter goes to 3 for the ended pane and stays there for the second message, which finds
    // it running.
    EXPECT_EQ(connector.inits, 3);
    SendMessageW(pane->hwnd(), UM_CHANGE_PANE, 4, 0);
    EXPECT_EQ(connector.inits, 3);
}

TEST_F(PaneWindowTest, ReadyMessageNeedsBothFlagsThenQueuesReadyAndStartsOneWorkThread)
{
    // The connector accepts requests, so the pane stays busy after the first one, as no answer
    // ever comes in this test.
    connector.sendResult = 1;
    open(6);
    // the server list alone: nothing
    EXPECT_EQ(pane->queue().size(), 0u);
    EXPECT_FALSE(pane->workThreadRunning());
    // The second of the two flags; the server list has already come in through open.
    pane->setHostReady();
    SendMessageW(pane->hwnd(), UM_DISPLAY_READY, 0, 0);
    EXPECT_TRUE(pane->workThreadRunning());
    // Channel buttons start at kIdChannelFirst + 0, so with six channels +5 is the last one shown
    // and +6 is hidden.
    EXPECT_TRUE(pane->button(kIdChannelFirst + 5)->isVisibleTo(pane->window()));
    EXPECT_FALSE(pane->button(kIdChannelFirst + 6)->isVisibleTo(pane->window()));
    // the ready record runs: today, then the latest event date is asked for
    ASSERT_TRUE(until([&] { return !connector.sent.empty(); }));
    EXPECT_EQ(connector.sent[0].type, VQ_LatestEventDate);
    EXPECT_EQ(connector.sent[0].option, 1);
    EXPECT_EQ(pane->commandBusy(), 1);
    SYSTEMTIME today{};
    GetLocalTime(&today);
    EXPECT_EQ(pane->currentDay().wDay, today.wDay);
    // a second ready while the thread runs starts no second consumer
    SendMessageW(pane->hwnd(), UM_DISPLAY_READY, 0, 0);
    EXPECT_TRUE(pane->workThreadRunning());
    pane->endProcess();
    EXPECT_FALSE(pane->workThreadRunning());
    // Ending the process clears the busy state even though the pending request was never answered;
    // otherwise a later start would be blocked.
    EXPECT_EQ(pane->commandBusy(), 0);
}

TEST_F(PaneWindowTest, TheServerListsArrivalIsReadyWithoutTheHost)
{
    connector.sendResult = 1;
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    connector.session.channelCount = 6;
    connector.session.state = 3;
    // setHostReady is never called here, so the server list's message alone has to start the
    // thread.
    SendMessageW(pane->hwnd(), UM_SERVERLIST_READY, 8000, 0);
    EXPECT_TRUE(pane->workThreadRunning());
    ASSERT_TRUE(until([&] { return !connector.sent.empty(); }));
    EXPECT_EQ(connector.sent[0].type, VQ_LatestEventDate);
    pane->endProcess();
}

// ---- connector start ----

using ConnectorStartTest = SearchFixture;

TEST_F(ConnectorStartTest, DefaultsWithoutIniThenConnectAndRegister)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    EXPECT_EQ(connector.inits, 1);
    // The arguments are compared by position. The next test shows where the ini values land among
    // them: MaxSession is second, VideoBuffering eighth and EnableVideoSync ninth.
    EXPECT_EQ(connector.initArgs, (std::vector<int32_t>{2, 10, 0, 60000, 4096, 4096, 0, 1000, 1, 1, 0}));
    EXPECT_EQ(connector.connects, 1);
    EXPECT_EQ(connector.callbacks, 1);
    EXPECT_EQ(connector.context, pane.get());
    // again: true at once, nothing called again
    EXPECT_TRUE(pane->startConnector(pane->login()));
    EXPECT_EQ(connector.inits, 1);
}

TEST_F(ConnectorStartTest, LimitsComeFromTheTwoIniFiles)
{
    writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), "[OPTION]\nEnableVideoSync=0\nThrowAwayBuffer=7\n");
    // the other keys are read from the current folder's file
    const QString cwd = m_root.path() + QStringLiteral("/cwd");
    ASSERT_TRUE(QDir().mkpath(cwd));
    QFile local(cwd + QStringLiteral("/Oxwyn.Config.ini"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("[LOG]\nMaxSession=3\nVideoBuffering=250\n[Embedded Option]\nPlaybackNotBuffering=5\n");
    local.close();
    const QString saved = QDir::currentPath();
    // The current folder belongs to the whole process. It is put back right after create and
    // before the ASSERT, because a failing ASSERT leaves the test at once.
    ASSERT_TRUE(QDir::setCurrent(cwd));
    setServerType(1);
    QWidget* w = pane->create(m_parent.widget());
    QDir::setCurrent(saved);
    ASSERT_NE(w, nullptr);
    // Compared with the defaults, server type 2 becomes 1, 10 sessions become 3, buffering 1000
    // becomes 250 and video sync 1 becomes 0.
    EXPECT_EQ(connector.initArgs, (std::vector<int32_t>{1, 3, 0, 60000, 4096, 4096, 0, 250, 0, 1, 1}));
}

TEST_F(ConnectorStartTest, FailedInitStopsBeforeConnectAndIsNotTriedAgain)
{
    connector.initResult = 0;
    ASSERT_NE(pane->create(m_parent.widget()), nullptr); // the window is made all the same
    EXPECT_TRUE(logged(QStringLiteral("Search.Link Init() Failed."), 2));
    EXPECT_EQ(connector.connects, 0);
    EXPECT_EQ(connector.callbacks, 0);
    // True here means that the start was already tried, not that there is a connection: Init
    // failed and is still counted only once.
    EXPECT_TRUE(pane->startConnector(pane->login()));
    EXPECT_EQ(connector.inits, 1);
}

TEST_F(ConnectorStartTest, FailedConnectLogsNoPasswordAndLeavesThePaneUnblocked)
{
    connector.connectResult = 0;
    SearchLogin login;
    login.address = u"10.1.2.3";
    // The login's port has a bit above the low 16 set. The log line shows 9000, which is 0x10000 +
    // 9000 without that bit.
    login.port = 0x10000 + 9000;
    login.userId = u"admin";
    login.password = u"s3cret";
    pane->setLogin(login);
    // Marks the pane busy beforehand, so that the 0 at the end proves the failed connect released
    // it.
    pane->exchangeBusy(1);
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    EXPECT_TRUE(logged(QStringLiteral("Search.Link Server(10.1.2.3::9000, admin::2)Connect Failed."), 2));
    for (auto& [level, line] : LogLines::lines()) EXPECT_FALSE(line.contains(QStringLiteral("s3cret")));
    EXPECT_EQ(connector.callbacks, 0);
    EXPECT_EQ(pane->commandBusy(), 0);
}

TEST_F(ConnectorStartTest, MissingLibraryFailsLikeInitAndCallsNothing)
{
    // An empty library table has no entries to call. The pane must report this like a failed Init
    // and still make its window.
    pane->connector() = CSearchConnectorLibrary{};
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    EXPECT_TRUE(logged(QStringLiteral("Search.Link Init() Failed."), 2));
    EXPECT_EQ(connector.inits, 0);
    EXPECT_EQ(pane->connector().module, nullptr);
}

TEST_F(ConnectorStartTest, RealConnectorLibraryBindsWithoutTheDecodeFlagEntry)
{
    ASSERT_TRUE(installFromPc(QStringLiteral("Oxwyn.Search.Link.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Kiocp.so")));
    ASSERT_TRUE(installFromPc(QStringLiteral("Velnor.Playback.so")));
    // Starts from an empty table, so that non-null entries can only come from bind and not from
    // the fake connector.
    pane->connector() = CSearchConnectorLibrary{};
    ASSERT_TRUE(pane->connector().bind(moduleFolder().toStdU16String()));
    CSearchConnectorLibrary& c = pane->connector();
    EXPECT_NE(c.Init, nullptr);
    EXPECT_NE(c.SendVQCommand, nullptr);
    EXPECT_NE(c.InitVideoQueue, nullptr);
    // bind succeeds although this entry is absent, so it is optional and must be checked for null
    // before it is called.
    EXPECT_EQ(c.SetVideoDecodeFlag, nullptr);
}

// ---- the work thread and commandBusy ----

using WorkThreadTest = SearchFixture;

// No work thread runs here; the test takes commands one by one with runOneCommand, which returns
// false and leaves the request queued while the pane is busy.
TEST_F(WorkThreadTest, BusyBlocksTheQueueUntilAnAnswerClearsIt)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    VQCommand goto_{};
    goto_.type = VQ_Goto;
    goto_.channelMask = 1;
    pane->queueRequest(goto_);
    VQCommand still{};
    still.type = VQ_Still;
    still.channelMask = 1;
    pane->queueRequest(still);
    EXPECT_TRUE(pane->runOneCommand());
    EXPECT_EQ(pane->commandBusy(), 1); // accepted: busy until the answer
    EXPECT_FALSE(pane->runOneCommand());
    EXPECT_FALSE(pane->runOneCommand());
    ASSERT_EQ(connector.sent.size(), 1u);
    // An answer for the channel, not the passing of time, releases the queue, and the waiting
    // still request is then sent.
    pane->onResponse(0, u"Control", u"", controlAnswer({{0, "open"}}).c_str());
    EXPECT_EQ(pane->commandBusy(), 0);
    EXPECT_TRUE(pane->runOneCommand());
    EXPECT_EQ(connector.sent.size(), 2u);
}

TEST_F(WorkThreadTest, RefusedRequestAndPauseClearBusyAtOnce)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    VQCommand pause{};
    pause.type = VQ_Pause;
    pause.channelMask = 3;
    pane->queueRequest(pause);
    EXPECT_TRUE(pane->runOneCommand());
    // A pause does not wait for an answer, so the next request could go out at once.
    EXPECT_EQ(pane->commandBusy(), 0);
    // From here on the connector refuses requests. No answer will follow a refusal, so busy must
    // be cleared and the commands enabled right away or the pane would stay locked.
    connector.sendResult = 0;
    pane->setCommandsEnabled(false);
    VQCommand day{};
    day.type = VQ_RecordTime;
    day.startTime = st(2024, 3, 5);
    pane->queueRequest(day);
    EXPECT_TRUE(pane->runOneCommand());
    EXPECT_EQ(pane->commandBusy(), 0);
    EXPECT_TRUE(pane->commandsEnabled());
    EXPECT_TRUE(logged(QStringLiteral("EnableCommand = true"), 3));
    EXPECT_TRUE(logged(QStringLiteral("SendVQCommand::RecordTime (2024.03.05) failed."), 0));
}

TEST_F(WorkThreadTest, ExecutorRunsDivisionChannelAndModeOnTheWindowThread)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    ASSERT_TRUE(pane->startWorkThread());
    pane->pushCommand(WorkCommand::make(CmdChangeDivision, 9));
    pane->pushCommand(WorkCommand::make(CmdChangeChannel, 3));
    pane->pushCommand(WorkCommand::make(CmdChangeMode, 254));
    // The work thread hands these commands to the window thread, so the test has to keep pumping
    // messages until they have run.
    ASSERT_TRUE(until([&] { return pane->searchMode() == 254 && !commands->channels.empty(); }));
    ASSERT_EQ(commands->divisions.size(), 1u);
    // A division change without a given first channel passes -1 for it.
    EXPECT_EQ(commands->divisions[0], std::make_pair(9, -1));
    EXPECT_EQ(commands->channels[0], 3);
    // Awaited on its own, because the time line may get the new mode later than the pane does.
    EXPECT_TRUE(until([&] { return timeline->mode == 254; }));
    EXPECT_TRUE(logged(QStringLiteral("SendCommand::CmdChangeMode (254)"), 0));
    pane->stopWorkThread();
    // The end line is checked straight after the stop, so stopWorkThread has to wait for the
    // thread to finish.
    EXPECT_TRUE(logged(QStringLiteral("Work Command thread end"), 0));
}

TEST_F(PaneWindowTest, ThePaneWindowIsAChildOfTheHostsWindow)
{
    open(4);
    EXPECT_EQ(GetParent(pane->hwnd()), m_parent.hwnd());
    // The widget and the window handle must lead to each other, since the tests send messages to
    // the handle and inspect the widget.
    EXPECT_EQ(wnd::hwndOf(pane->window()), pane->hwnd());
}
