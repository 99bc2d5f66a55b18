// The setup frame on the real main window: categories and pages, the live picture handed between preview pages,
// OK / CANCEL / SHUTDOWN, the leave check, answers routed to the pages, and what the frame refuses.
#include "setupfixture.h"
#include "setuppagepeer.h"
#include "setupthpeer.h"
#include "setupwndpeer.h"

#include "app/tstring.h"
#include "main/tsetupth.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "app/props_network.h"
#include "app/tproperty.h"
#include "setup/tsetupaddr.h"
#include "setup/tsetupdt.h"
#include "setup/tsetupport.h"
#include "setup/tsetuppos.h"
#include "setup/tsetuprecord.h"
#include "setup/tsetupstrg.h"
#include "toolkit/tedit.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstring>

namespace
{

class SetupWndTest : public SetupFixture
{
protected:
    TButton* btn(int id) const { return frame()->button(id); }
};

TEST_F(SetupWndTest, EachCategoryOpensItsFirstPageWithTheFocusOnTheCategory)
{
    struct Case {
        int category, first;
        bool shutdown;
    };
    for (const Case& c :
         {Case{3, 4, false}, Case{8, 9, false}, Case{14, 15, false}, Case{23, 24, false}, Case{30, 31, true}}) {
        SCOPED_TRACE(c.category);
        openSetup(c.category);
        ASSERT_TRUE(frame()->isVisible());
        EXPECT_EQ(setupWndState(*frame()).page(), c.first);
        EXPECT_TRUE(page(c.first)->isVisible());
        EXPECT_EQ(frame()->shownPage(), page(c.first));
        EXPECT_EQ(btn(c.first)->state(), 1);
        EXPECT_EQ(btn(c.category)->state(), 1);
        EXPECT_TRUE(btn(c.category)->hasFocus());
        // SHUTDOWN only in System
        EXPECT_EQ(btn(Btn_Shutdown)->isVisible(), c.shutdown);
        // the menu key table: the categories, the open category's page buttons, SHUTDOWN, OK, CANCEL
        const auto& menu = frame()->menuKeymap();
        EXPECT_EQ(menu[0][0], btn(3));
        EXPECT_EQ(menu[0][4], btn(30));
        EXPECT_EQ(menu[1][0], btn(c.first));
        EXPECT_EQ(menu[10][0], btn(Btn_Ok));
        // CANCEL closes it again
        clickMenu(Btn_Cancel);
        EXPECT_FALSE(frame()->isVisible());
        EXPECT_EQ(takeCodes().back(), Act_Cancel);
        EXPECT_FALSE(page(c.first)->isVisible());
        waitRun();
    }
}

TEST_F(SetupWndTest, OpenCategoryAndShownPageClickedAgainDoNothing)
{
    openSetup(8);
    clickMenu(Btn_Record_Schedule);
    EXPECT_EQ(setupWndState(*frame()).page(), 11);
    EXPECT_EQ(btn(9)->state(), 2);
    EXPECT_EQ(btn(11)->state(), 1);
    takeRequests();
    clickMenu(Btn_Record);
    clickMenu(Btn_Record_Schedule);
    EXPECT_EQ(setupWndState(*frame()).page(), 11);
    EXPECT_TRUE(page(11)->isVisible());
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupWndTest, PreviewIsHandedBetweenPreviewPagesAndEndedForOthers)
{
    openPage(Btn_Device_Private);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipStart, 0, 0}}));
    pageState(*page(Btn_Device_Motion)).camera() = 5;
    clickMenu(Btn_Device_Motion);
    // Private Zone to Motion: one 82 with the Motion camera (and its motion flag), no 81; then the trace
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipCell, 5, 1}, {Act_MotionTrace, 5, 1}}));
    EXPECT_EQ(setupWndState(*frame()).pipHold(), 0);
    // Motion to Alarm ends the trace and the picture
    clickMenu(Btn_Device_Alarm);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_MotionTrace, Act_PipEnd}));
    EXPECT_EQ(frame()->previewRect(), QRect(0, 0, -1, -1));
    // the main window's page change from Color to Motion works the same way
    openPage(Btn_Display_Color);
    takeRequests();
    frame()->sl_btnclicked(Btn_Device_Motion, 0);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipCell, 5, 1}, {Act_MotionTrace, 5, 1}}));
}

TEST_F(SetupWndTest, OkOnAPreviewPageEndsThePictureFirst)
{
    openPage(Btn_Device_Ptz);
    const QRect area = page(Btn_Device_Ptz)->previewArea();
    EXPECT_EQ(frame()->previewRect(), QRect(page(Btn_Device_Ptz)->mapToGlobal(area.topLeft()), area.size()));
    takeRequests();
    clickMenu(Btn_Ok);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_PipEnd, Act_Ok}));
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

TEST_F(SetupWndTest, ShutdownAsksAndCancelGivesThePictureBack)
{
    openPage(Btn_Display_Color);
    takeRequests();
    // the button shows only in System; the frame takes the click from the main window all the same
    frame()->sl_btnclicked(Btn_Shutdown, 0);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_PipEnd}));
    ASSERT_TRUE(msg()->isVisible());
    EXPECT_EQ(msg()->m_title, TString::uiText(25));
    EXPECT_EQ(msg()->m_text, TString::uiText(235) + "?");
    answerQuestion(1);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipStart, 0, 0}}));
    EXPECT_TRUE(frame()->isVisible());
    // a second answer finds no question
    emit msg()->sg_request(0);
    EXPECT_TRUE(takeRequests().empty());

    openPage(Btn_System_Dt);
    takeRequests();
    clickMenu(Btn_Shutdown);
    answerQuestion(0);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Shutdown}));
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(SetupWndTest, AVetoKeepsThePageAndCancelIsNeverVetoed)
{
    // the recording pages refuse to be left over the budget: every camera records 30 full frames, 480 in all
    auto& frames = edit<DeviceRecord>(IDX_PROP_DEVICES).frames;
    frames = 400;
    openSetup(8);
    for (int id : {Btn_Record_Group, Btn_Device, Btn_Ok}) {
        clickMenu(id);
        EXPECT_EQ(setupWndState(*frame()).page(), Btn_Record_Record);
        EXPECT_TRUE(msg()->isVisible());
        answerQuestion(0);
    }
    EXPECT_TRUE(frame()->isVisible());
    frames = 480;
    clickMenu(Btn_Record_Group);
    EXPECT_EQ(setupWndState(*frame()).page(), Btn_Record_Group);
    frames = 400;
    clickMenu(Btn_Cancel);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_FALSE(msg()->isVisible());
    waitRun();
}

TEST_F(SetupWndTest, StorageAnswerGoesToTheFirstVisibleOfStorageRecordGroup)
{
    StrgInfo info{};
    // the Storage page shows the summary, the Record and Group pages keep the disk size
    std::strcpy(info.type, TString::uiText(100).toUtf8().constData());
    const auto strg = [&] { return page<TSetupStrg>(Btn_System_Strg)->m_total->text(); };
    const auto totals = [&] {
        return std::vector<double>{page<TSetupRecord>(Btn_Record_Record)->m_hddTotal / 1048576,
                                   page<TSetupRecord>(Btn_Record_Group)->m_hddTotal / 1048576};
    };
    info.totalMb = 7 * 1024;
    openPage(Btn_System_Strg);
    frame()->reply(Act_InfoStrg, 0, &info);
    EXPECT_EQ(strg(), TString::uiText(100) + " 0/7 GB");
    info.totalMb = 8 * 1024;
    openPage(Btn_Record_Record);
    frame()->reply(Act_InfoStrg, 0, &info);
    EXPECT_EQ(totals()[0], 8192.0);
    EXPECT_NE(totals()[1], 8192.0);
    info.totalMb = 9 * 1024;
    openPage(Btn_Record_Group);
    frame()->reply(Act_InfoStrg, 0, &info);
    EXPECT_EQ(totals()[1], 9216.0);
    EXPECT_EQ(totals()[0], 8192.0);
    EXPECT_EQ(strg(), TString::uiText(100) + " 0/7 GB");
    // the shown page's own request 100 ms after show was answered by the main window as well
    clickMenu(Btn_Cancel);
    waitRun();
    // hidden: nothing reaches a page
    edit<NetPortProp>(IDX_PROP_NETPORT).upnp = 1;
    QString text("x");
    frame()->reply(Act_InfoUpnp, 0, &text);
    EXPECT_TRUE(page<TSetupPort>(Btn_Network_Port)->m_status->text().isEmpty());
}

TEST_F(SetupWndTest, PagesAreBuiltOnFirstUse)
{
    for (int id = 0; id < TSetupWnd::MenuIds; ++id) EXPECT_EQ(frame()->builtPage(id), nullptr) << id;
    openSetup(3);
    EXPECT_NE(frame()->builtPage(Btn_Display_Osd), nullptr);
    EXPECT_EQ(frame()->builtPage(Btn_Display_Color), nullptr);
    EXPECT_EQ(frame()->page(Btn_Display), nullptr);
    EXPECT_EQ(frame()->shownPage(), page(Btn_Display_Osd));
    // a page built while the frame is connected sends its requests as the others do
    takeRequests();
    clickMenu(Btn_Display_Color);
    ASSERT_NE(frame()->builtPage(Btn_Display_Color), nullptr);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipStart, 0, 0}}));
}

TEST_F(SetupWndTest, RoutedAnswersReachTheirPages)
{
    openSetup(3);
    edit<NetPortProp>(IDX_PROP_NETPORT).upnp = 1;
    QString text("running");
    // a page not built yet takes nothing and is not built for it
    frame()->reply(Act_InfoUpnp, 0, &text);
    EXPECT_EQ(frame()->builtPage(Btn_Network_Port), nullptr);
    // a built one takes it hidden
    page<TSetupPort>(Btn_Network_Port);
    frame()->reply(Act_InfoUpnp, 0, &text);
    EXPECT_EQ(page<TSetupPort>(Btn_Network_Port)->m_status->text(), "running");
    DhcpInfo dhcp{};
    qstrcpy(dhcp.addr, "10.0.0.7");
    page<TSetupAddr>(Btn_Network_Addr);
    frame()->reply(Act_InfoDhcp, 0, &dhcp);
    EXPECT_EQ(page<TSetupAddr>(Btn_Network_Addr)->m_edits[TSetupAddr::EdIp]->text(), "10.0.0.7");
    // needs the page visible
    page<TSetupPos>(Btn_Device_Pos);
    PosInfo ports{};
    ports.usb[0] = 1;
    frame()->reply(Act_InfoPos, 0, &ports);
    EXPECT_EQ(page<TSetupPos>(Btn_Device_Pos)->m_ports[1], 0);
    // outside 48-75
    frame()->reply(Act_ConfImport, 0, nullptr);
    const QDateTime given(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    frame()->setDtTime(1, "2026/01/02 03:04:05");
    EXPECT_NE(page<TSetupDt>(Btn_System_Dt)->m_refTime, given);
    openPage(Btn_System_Dt);
    frame()->setDtTime(1, "2026/01/02 03:04:05");
    EXPECT_EQ(page<TSetupDt>(Btn_System_Dt)->m_refTime, given);
}

TEST_F(SetupWndTest, AddressPageShownAsksForTheAddress)
{
    openSetup(23);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !takeRequests().empty(); }, 2000));
    // the frame's request and the page's own, both answered
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !page<TSetupAddr>(Btn_Network_Addr)->m_edits[TSetupAddr::EdIp]->text().isEmpty(); }, 2000));
}

TEST_F(SetupWndTest, UnentitledCodesAreDroppedAndEscapeClosesAsCancel)
{
    openSetup(3);
    TSetupPage* osd = page(Btn_Display_Osd);
    takeRequests();
    for (int code : {int(Act_ColorAll), int(Btn_Display_Disp), int(Act_PipStart), int(Act_ConfImport), 99})
        emit osd->sg_action(code, 0, 0);
    emit osd->sg_actionText(Act_ConfExport, "x", 0);
    EXPECT_TRUE(takeRequests().empty());
    emit osd->sg_action(Act_OsdAlpha, 5, 0);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_OsdAlpha, 5, 0}}));
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

TEST_F(SetupWndTest, NoClickOrKeyFromApplyUntilTheRunEnds)
{
    openSetup(3);
    takeRequests();
    setupthState(*m_main->setupth()).startDelayMs() = 300;
    pageState(*page(Btn_Display_Osd)).btnApply()->click();
    settle();
    EXPECT_EQ(takeCodes(), (std::vector<int>{Btn_Display_Osd}));
    EXPECT_EQ(setupWndState(*frame()).running(), 1);
    clickMenu(Btn_Display_Spot);
    key(Qt::Key_Escape);
    EXPECT_EQ(setupWndState(*frame()).page(), Btn_Display_Osd);
    EXPECT_TRUE(frame()->isVisible());
    waitRun();
    clickMenu(Btn_Display_Spot);
    EXPECT_EQ(setupWndState(*frame()).page(), Btn_Display_Spot);
}

TEST_F(SetupWndTest, HideClosesTheKeyboardWithCancel)
{
    openSetup(3);
    auto* pad = static_cast<TDefWnd*>(g_obj.keyboard);
    QSignalSpy answers(pad, SIGNAL(sg_reply(int, QString)));
    pad->show();
    clickMenu(Btn_Cancel);
    EXPECT_FALSE(pad->isVisible());
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0][0].toInt(), 1);
    waitRun();
}

// The Menu button is created hidden; a click on it hides its page, on form pages as on the others.
TEST_F(SetupWndTest, TheHiddenMenuHidesItsPage)
{
    for (int id : {Btn_Display_Osd, Btn_Display_Color, Btn_Network_Addr, Btn_Network_Port, Btn_System_Dt,
                   Btn_System_User, Btn_System_Strg, Btn_System_Smart}) {
        SCOPED_TRACE(id);
        openShown(id);
        TSetupPage* p = page(id);
        ASSERT_TRUE(p->isVisible());
        EXPECT_FALSE(pageState(*p).btnMenu()->isVisible());
        pageState(*p).btnMenu()->click();
        settle();
        EXPECT_FALSE(p->isVisible());
    }
    waitRun();
}

TEST_F(SetupWndTest, FrameKeysWalkTheMenuWhenNoPageIsShown)
{
    openSetup(3);
    page(Btn_Display_Osd)->hideWnd();
    setupWndState(*frame()).page() = -1;
    btn(Btn_Display)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(btn(Btn_Record)->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(btn(Btn_Ok)->hasFocus());
    key(Qt::Key_Escape);
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

} // namespace
