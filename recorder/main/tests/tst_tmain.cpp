// The main window's window table, start-up timing and screen regions, read back from the simulated layer.
#include "mainfixture.h"
#include "mainpeer.h"

#include "dvr/dvrprops.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tstatuswnd.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace
{

// Adds nothing to MainFixture; the derived name just groups these tests. They reach the window
// through the fixture's m_main, which a test may destroy and build again.
class MainWindowTest : public MainFixture
{
};

// Every window of the table at its size and place, hidden, the children in their stacking order.
void expectWindowTable(TMain& main)
{
    // The expected places are computed from the window's own size. At 1280 by 720 the information
    // bar belongs at x = (1280 - 640) / 2 = 320 and y = 720 - 32 - 16 = 672.
    const int W = main.width(), H = main.height();
    // A fatal assertion in this helper leaves the helper but not the calling test, which goes on
    // with its next line.
    ASSERT_EQ(W, 1280); // the simulated board's first output size
    struct Row {
        int id;
        QSize size;
        QPoint at;
        bool child;
    };
    // The keyboard shows why its x has its own formula: (1280 - 386) / 4 is 223 in whole numbers
    // and twice that is 446, while plain halving would give the odd 447.
    const std::vector<Row> rows = {
        {Wnd_Info, {640, 32}, {(W - 640) / 2, H - 32 - 16}, true},
        {Wnd_Msg, {488, 140}, {(W - 488) / 2, (H - 140) / 2}, false},
        // the keyboard's x is even: twice a quarter, not a half
        {Wnd_VKeyboard, {386, 238}, {2 * ((W - 386) / 4), (H - 238) / 2}, false},
        {Wnd_VKeyNumboard, {218, 250}, {(W - 218) / 2, (H - 250) / 2}, false},
        {Wnd_File, {380, 300}, {(W - 380) / 2, (H - 300) / 2}, false},
        {Wnd_Backup, {800, 440}, {(W - 800) / 2, (H - 440) / 2}, true},
        {Wnd_Search, {W, H}, {0, 0}, true},
        {Wnd_Setup, {800, 600}, {(W - 800) / 2, (H - 600) / 2}, true},
        {Wnd_Login, {320, 140}, {(W - 320) / 2, (H - 140) / 2}, true},
        {Wnd_Status, {488, 108}, {(W - 488) / 2, (H - 108) / 2}, false},
        {Wnd_Ptz, {W, H}, {0, 0}, true},
        {Wnd_Zoom, {W, H}, {0, 0}, true},
        {Wnd_Split, {1004, 32}, {(W - 1004) / 2, H - 32 - 16}, false},
        {Wnd_Audio, {398, 32}, {(W - 398) / 2, H - 32 - 16}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        // The cast gives null for an empty slot as well as for an object of another type, so the
        // assertion below covers both before w is used.
        auto* w = qobject_cast<TDefWnd*>(mainState(main).wnd()[r.id]);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_id, r.id);
        EXPECT_EQ(w->size(), r.size);
        EXPECT_EQ(w->pos(), r.at);
        EXPECT_EQ(w->parentWidget() == &main, r.child);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(mainState(main).wnd()[Wnd_MainMenu], mainState(main).menu());
    EXPECT_EQ(mainState(main).wnd()[Wnd_SetupMenu], mainState(main).setupMenu());
    // These slots of the table have no window. Code that walks the table or takes an id from
    // outside has to expect null here.
    for (int id : {int(Wnd_Main), 17, 18}) EXPECT_EQ(mainState(main).wnd()[id], nullptr);
    // The global pointers must name the very objects in the table, not second copies of these
    // windows.
    EXPECT_EQ(g_obj.msgWnd, mainState(main).wnd()[Wnd_Msg]);
    EXPECT_EQ(g_obj.keyboard, mainState(main).wnd()[Wnd_VKeyboard]);
    EXPECT_EQ(g_obj.numboard, mainState(main).wnd()[Wnd_VKeyNumboard]);
    EXPECT_EQ(g_obj.fileWnd, mainState(main).wnd()[Wnd_File]);

    // the children of the main window in their stacking order, the lowest first
    std::vector<int> order;
    // Qt keeps child widgets in stacking order in children(): raise() moves one to the end of the
    // list and lower() to the front. The cast skips children that are not TDefWnd.
    for (QObject* o : main.children())
        if (auto* w = qobject_cast<TDefWnd*>(o)) order.push_back(w->m_id);
    EXPECT_EQ(order, (std::vector<int>{Wnd_Setup, Wnd_Search, Wnd_Backup, Wnd_Info, Wnd_Ptz, Wnd_Zoom, Wnd_Login}));
}

TEST_F(MainWindowTest, WindowsAreCreatedInOrderWithTheirIdsSizesAndPlaces)
{
    expectWindowTable(*m_main);
}

TEST_F(MainWindowTest, WindowsTheFirstScreenDoesNotShowComeRightAfterItsFirstPaint)
{
    const int later[] = {Wnd_File, Wnd_Setup, Wnd_Search, Wnd_Backup, Wnd_Ptz, Wnd_Zoom, Wnd_Login};
    auto deferred = [] {
        return std::make_unique<TMain>(nullptr, Wnd_Main, TDVRAPI::outputSize(1), TMain::Build::AfterFirstPaint);
    };
    // The old window is destroyed first. Assigning alone would build the new one while the old one
    // still lived, and g_obj.fileWnd is expected to be null right after the build.
    m_main.reset();
    m_main = deferred();
    for (int id : later) EXPECT_EQ(mainState(*m_main).wnd()[id], nullptr) << id;
    EXPECT_EQ(g_obj.fileWnd, nullptr);
    ASSERT_NE(m_main->info(), nullptr);

    m_main->show();
    // repaint() paints before it returns, so the next check can tell a window made during the
    // paint from one made later by the event loop.
    m_main->repaint();
    EXPECT_EQ(mainState(*m_main).wnd()[Wnd_Setup], nullptr) << "made inside the paint";
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(*m_main).wnd()[Wnd_Setup] != nullptr; }));
    expectWindowTable(*m_main);

    // asked for before the first paint, they are made at once
    m_main.reset();
    m_main = deferred();
    // Asking for one postponed window is enough to bring in all of them: the table check that
    // follows expects every row, although nothing has been painted yet.
    ASSERT_NE(m_main->wnd<TDefWnd>(Wnd_Search), nullptr);
    expectWindowTable(*m_main);
}

TEST_F(MainWindowTest, VgaOutputPutsTheBarLineAtTheBottomEdge)
{
    prop<DisplayProp>(IDX_PROP_DISPLAY, 1).device = 1;
    m_main->changeDisplay(1);
    const int H = m_main->height();
    // On this output the bars lose the gap of 16 lines below them that the window table expects
    // otherwise: H - 32 instead of H - 32 - 16.
    for (int id : {Wnd_Info, Wnd_Split, Wnd_Audio}) EXPECT_EQ(mainState(*m_main).wnd()[id]->y(), H - 32) << id;
    EXPECT_EQ(mainState(*m_main).infoRect(), QRect((1280 - 640) / 2, H - 32, 640, 48));
}

TEST_F(MainWindowTest, DeviceStartsHalfASecondAfterTheFirstShowAndPaintsDarkBefore)
{
    m_main->show();
    // posted events only: processing the event loop may run the half-second timer when the machine is slow
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(mainState(*m_main).ready(), 0);
    EXPECT_EQ(m_main->grab().toImage().pixelColor(10, 10), QColor(16, 16, 16));
    EXPECT_TRUE(dalsim::journalNames("DalVoutSetAlpha").empty());

    // The ten seconds are a ceiling for slow machines; the wait ends as soon as the start has set
    // ready.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(*m_main).ready() == 1; }, 10000));
    EXPECT_EQ(m_main->grab().toImage().pixelColor(100, 100), QColor(0, 0, 0));
    const auto calls = dalsim::journal();
    // hidden during the start (level 0), then shown again over the whole first output size (a window's own
    // rectangle may come between them on a slow machine)
    const std::vector<dalsim::Call> alpha = [&] {
        std::vector<dalsim::Call> v;
        // rfind with position 0 matches only at the beginning, so this keeps the calls for the
        // whole 1280 by 720 area whatever their level, which is the last argument.
        for (const auto& c : calls)
            if (c.fn == "DalVoutSetAlpha" && c.args.rfind("0, 0, 1280, 720, ", 0) == 0) v.push_back(c);
        return v;
    }();
    // More full-size calls may follow, so the count is a minimum; it also guards the two indexed
    // reads below.
    ASSERT_GE(alpha.size(), 2u);
    EXPECT_EQ(alpha[0].args, "0, 0, 1280, 720, 0");
    EXPECT_EQ(alpha[1].args, "0, 0, 1280, 720, 7");
    // the kept OSD alpha is back in the live copy and copied to the edit copy
    EXPECT_EQ(prop<OsdProp>(IDX_PROP_OSD, 1).alpha, 7);
    EXPECT_EQ(prop<OsdProp>(IDX_PROP_OSD, 0).alpha, 7);
    // The property counts audio channels from 1 and the window from 0, so an out of 1 must give
    // channel 0.
    EXPECT_EQ(mainState(*m_main).audioCh(), prop<AudioProp>(IDX_PROP_AUDIO, 1).out - 1);
}

TEST_F(MainWindowTest, ToolWindowsCoverTheirRectanglesInTheAlphaPlane)
{
    // the edit copy's OSD alpha 3 covers a window with level 4
    prop<OsdProp>(IDX_PROP_OSD, 0).alpha = 3;
    m_main->show();
    auto* msg = m_main->wnd<TMsgWnd>(Wnd_Msg);
    auto* status = m_main->wnd<TStatusWnd>(Wnd_Status);
    const QRect mr = msg->geometry(), sr = status->geometry();
    ASSERT_TRUE(mr.intersects(sr));
    auto level = [](QPoint p) { return dalsim::alphaMap().at(p.x(), p.y()); };
    // Both windows are centred, at 1280 by 720 the message window from y = 290 and the lower
    // status window from y = 306. The point two lines below the message window's top, y = 292, is
    // therefore outside the status window, whose centre lies in both.
    const QPoint onlyMsg(mr.left() + 2, mr.top() + 2), both = sr.center(), outside(5, 5);

    QSignalSpy spy(msg, &TDefWnd::sg_showed);
    msg->show();
    // wait() counts only a signal emitted after it begins, so the report has to come from the
    // event loop and not from inside show().
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_EQ(level(onlyMsg), 4);
    EXPECT_EQ(level(both), 4);
    EXPECT_EQ(level(outside), 7);
    EXPECT_EQ(mainState(*m_main).rgn()[Wnd_Msg], QRegion(mr));

    QSignalSpy spy2(status, &TDefWnd::sg_showed);
    status->show();
    ASSERT_TRUE(spy2.wait(10000));
    // From here on the journal holds just what hiding the message window causes, which the loop
    // below relies on.
    dalsim::clearJournal();
    msg->hideWnd();
    // only the part the status window does not keep covered is uncovered again
    EXPECT_EQ(level(onlyMsg), 7);
    EXPECT_EQ(level(both), 4);
    for (const auto& c : dalsim::journal())
        if (c.fn == "DalVoutSetAlpha") {
            // The text after the last space is the level. Every call made while hiding must
            // uncover with 7; a 4 would mean that the status window's area was covered anew.
            EXPECT_EQ(c.args.substr(c.args.rfind(' ') + 1), "7");
        }

    status->hideWnd();
    EXPECT_EQ(level(both), 7);
    // The union of all regions is empty only if each of them is, so no window has left a covered
    // area behind.
    QRegion all;
    for (const QRegion& r : mainState(*m_main).rgn()) all += r;
    EXPECT_TRUE(all.isEmpty());
}

TEST_F(MainWindowTest, LateShownReportsAndFullScreenToolsAddNoRegion)
{
    auto* msg = m_main->wnd<TMsgWnd>(Wnd_Msg);
    dalsim::clearJournal();
    // a window hidden again before its delayed report
    m_main->sl_showed(Wnd_Msg, 1, msg->m_region);
    EXPECT_TRUE(mainState(*m_main).rgn()[Wnd_Msg].isEmpty());
    // the zoom window's own reports only ever clear
    mainState(*m_main).wnd()[Wnd_Zoom]->setVisible(true);
    m_main->sl_showed(Wnd_Zoom, 1, QRegion(0, 0, 100, 100));
    EXPECT_TRUE(mainState(*m_main).rgn()[Wnd_Zoom].isEmpty());
    // ids without a window
    for (int id : {-1, int(Wnd_Main), 17, 18, 19}) m_main->sl_showed(id, 1, QRegion(0, 0, 50, 50));
    // The journal was cleared at the start of the test, so none of the reports above may have
    // touched the alpha plane.
    EXPECT_TRUE(dalsim::journalNames("DalVoutSetAlpha").empty());
}

TEST_F(MainWindowTest, OpeningTheMenuFreesTheBarRegion)
{
    prop<InfoProp>(IDX_PROP_INFO, 1).on = 1;
    m_main->show();
    auto* bar = m_main->info();
    bar->setVisible(true);
    // The report is handed in directly instead of waiting for the delayed one, which makes the
    // bar's region present at once.
    m_main->sl_showed(Wnd_Info, 1, bar->m_region);
    // Without a region to begin with, the later check that it is gone would prove nothing.
    ASSERT_FALSE(mainState(*m_main).rgn()[Wnd_Info].isEmpty());
    mainState(*m_main).menu()->setVisible(true);
    m_main->sl_showed(Wnd_MainMenu, 1,
                      QRegion(0, 0, mainState(*m_main).menu()->width(), mainState(*m_main).menu()->height()));
    EXPECT_TRUE(mainState(*m_main).rgn()[Wnd_Info].isEmpty());
    EXPECT_FALSE(mainState(*m_main).rgn()[Wnd_MainMenu].isEmpty());
    mainState(*m_main).menu()->setVisible(false);
}

TEST_F(MainWindowTest, InformationBarFollowsItsSettingsAndThePointer)
{
    auto& ib = prop<InfoProp>(IDX_PROP_INFO, 1);
    ib.on = 0;
    ib.autoHide = 1;
    m_main->show();
    m_main->changeDisplay(1);
    mainState(*m_main).mousePos() = QPoint(0, 0); // on the screen, outside the hot area
    m_main->showInfoBar(1, 0);
    EXPECT_FALSE(m_main->isInfoVisible());
    // With the second argument 1 the bar appears although it is switched off and the pointer is
    // away from it.
    m_main->showInfoBar(1, 1);
    EXPECT_TRUE(m_main->isInfoVisible());
    mainState(*m_main).exitPowerOff() = 1;
    // While exitPowerOff is set, a request to hide leaves the bar as it is.
    m_main->showInfoBar(0, 0);
    EXPECT_TRUE(m_main->isInfoVisible());
    mainState(*m_main).exitPowerOff() = 0;
    ib.autoHide = 0;
    // Without auto-hide the on setting decides, and it is still 0, so even a request to show ends
    // with the bar hidden.
    m_main->showInfoBar(1, 0);
    EXPECT_FALSE(m_main->isInfoVisible());
}

TEST_F(MainWindowTest, StatusPopUp)
{
    auto* st = m_main->wnd<TStatusWnd>(Wnd_Status);
    // A text that arrives while the pop-up is closed is dropped: it neither opens the window nor
    // waits for the next opening.
    m_main->sl_ctrlStatus(SIG_STATUS_TEXT, QStringLiteral("T"), QStringLiteral("x"));
    EXPECT_FALSE(st->isVisible());
    EXPECT_TRUE(st->m_text.isEmpty());
    m_main->sl_ctrlStatus(SIG_STATUS_SHOW, QStringLiteral("Setup"), QStringLiteral("Please wait..."));
    EXPECT_TRUE(st->isVisible());
    // An empty title keeps the one already shown, while the text is replaced.
    m_main->sl_ctrlStatus(SIG_STATUS_SHOW, QString(), QStringLiteral("Done"));
    EXPECT_EQ(st->m_title, QStringLiteral("Setup"));
    EXPECT_EQ(st->m_text, QStringLiteral("Done"));
    m_main->sl_hideStatus();
    EXPECT_FALSE(st->isVisible());
}

TEST_F(MainWindowTest, HeatWarningsWinOverErrorsAtStart)
{
    auto& smart = prop<SmartProp>(IDX_PROP_SMART, 1);
    smart.on = 1;
    // The properties hold list indexes, not limits. Asking the configuration for the values keeps
    // the test right if the lists change.
    const int heat = g_obj.config->getvaluefromindex(35, smart.heat);
    const int errs = g_obj.config->getvaluefromindex(33, smart.errorcnt);
    // the device's disks, which the start reads through checkStorage and checkSmart
    prop<DeviceRecord>(IDX_PROP_DEVICES, 1).storage = 3;
    dalsim::Disk d = dalsim::disk(0);
    d.errors = 0;
    d.temperature = heat + 5;
    dalsim::setDisk(0, d);
    dalsim::setDisk(2, d);
    // This disk sits exactly at the heat limit and at the error limit. It gets no line of its own,
    // so the message has two lines, for the first and the third disk.
    d.temperature = heat;
    d.errors = errs;
    dalsim::setDisk(1, d);
    m_main->sl_initDvr();
    auto* msg = m_main->wnd<TMsgWnd>(Wnd_Msg);
    EXPECT_TRUE(msg->isVisible());
    ASSERT_EQ(msg->m_lines.size(), 2);
    // Disk numbers in the text count from 1, and the reading comes before the limit: with a limit
    // of 50 the line ends in HDD1, 55 degrees, 50 degrees.
    EXPECT_TRUE(msg->m_lines[0].endsWith(QString::asprintf("(HDD1 %d", heat + 5) + QChar(176) +
                                         QString::asprintf("C/%d", heat) + QChar(176) + QStringLiteral("C)")));
    EXPECT_TRUE(msg->m_lines[1].contains(QStringLiteral("(HDD3 ")));
    msg->setVisible(false);
}

TEST_F(MainWindowTest, UpgradePanelIsRaw565OfItsFixedSize)
{
    m_main->readyUpgradeImage("/dvr/upgradeImage.raw", "1.0.3.0");
    const QByteArray raw = readFile("/dvr/upgradeImage.raw");
    ASSERT_EQ(raw.size(), 176000);
    auto px = [&](int x, int y) {
        // Two bytes per pixel, 440 pixels per row and 200 rows make the 176000 bytes. Pixel (280,
        // 130) starts at (130 * 440 + 280) * 2 = 114960, low byte first; the uchar casts keep a
        // byte above 127 from turning negative.
        const int i = (y * 440 + x) * 2;
        return quint16(uchar(raw[i]) | (uchar(raw[i + 1]) << 8));
    };
    EXPECT_EQ(px(280, 130), 0x001F); // inside the blue download box
    EXPECT_EQ(dvrprops::versionText(1021), QStringLiteral("1.0.2.1"));
    // an existing file is replaced
    writeFile("/dvr/upgradeImage.raw", QByteArray(200000, 'x'));
    m_main->readyUpgradeImage("/dvr/upgradeImage.raw", "0.0.0.0");
    // The old file was longer, so leftover bytes after the new image would show in the size.
    EXPECT_EQ(readFile("/dvr/upgradeImage.raw").size(), 176000);
}

} // namespace
