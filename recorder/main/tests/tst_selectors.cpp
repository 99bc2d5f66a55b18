// The log-in window's user stepping and reports, and the split and audio selectors' cursor and reports.
#include "mainfixture.h"
#include "mainpeer.h"

#include "app/props_system.h"
#include "main/taudiownd.h"
#include "main/tlogin.h"
#include "main/tsplitwnd.h"
#include "toolkit/tbutton.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <vector>

namespace
{

// Drives the log-in, split and audio windows through their handlers, key events and mouse presses,
// then compares the cursor, the button states and the sg_request reports with what is expected.
// The user table exists in two copies, and the helper here fills both alike, so a test that needs
// them to differ edits one afterwards. Playback state and output caps are set through
// bridgeState(g_api) before a window is shown, since the buttons are expected to match them from
// then on.
class SelectorTest : public MainFixture
{
protected:
    // Gives ids only to the listed user records.
    void users(std::vector<int> withId)
    {
        // Both copies are written, so no difference left by earlier edits remains between them.
        for (int live : {0, 1}) {
            UserProp& u = prop<UserProp>(IDX_PROP_USER, live);
            // An empty first character is what makes a record count as having no id. All eight are
            // cleared first, so ids from an earlier row of a test cannot linger.
            for (int i = 0; i < 8; ++i) u.users[i].name[0] = '\0';
            for (int i : withId) std::snprintf(u.users[i].name, sizeof u.users[i].name, "user%d", i);
        }
    }
    TLogin* login() { return m_main->wnd<TLogin>(Wnd_Login); }
    TSplitWnd* split() { return m_main->wnd<TSplitWnd>(Wnd_Split); }
    TAudioWnd* audio() { return m_main->wnd<TAudioWnd>(Wnd_Audio); }
};

TEST_F(SelectorTest, LogInStepsOverEmptyIds)
{
    // The wanted user is checked after each click, so want needs one entry per button. With ids 0,
    // 3 and 5, next goes 0, 3, 5, 0, and previous from 0 wraps to 5. With no ids at all the search
    // must still end, and the user stays at 4.
    const struct {
        const char* name;
        std::vector<int> ids;
        int from;
        std::vector<int> buttons; // 0 previous, 1 next
        std::vector<int> want;
    } rows[] = {
        {"NextWraps", {0, 3, 5}, 0, {1, 1, 1}, {3, 5, 0}},
        {"PreviousWraps", {0, 3, 5}, 0, {0}, {5}},
        {"OnlyOneStays", {2}, 2, {0, 1}, {2, 2}},
        {"NoneStays", {}, 4, {1}, {4}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        users(r.ids);
        login()->setUser(r.from);
        for (size_t i = 0; i < r.buttons.size(); ++i) {
            login()->sl_btnclicked(r.buttons[i], 0);
            EXPECT_EQ(login()->user(), r.want[i]);
        }
    }
    // 9 and -1 lie outside the records 0 to 7 and fall back to 0. The last row left every id
    // empty, so the fallback does not depend on user 0 having one.
    login()->setUser(9);
    EXPECT_EQ(login()->user(), 0);
    login()->setUser(-1);
    EXPECT_EQ(login()->user(), 0);
}

TEST_F(SelectorTest, LogInShowsTheLiveIdsNotTheEdits)
{
    users({0, 3});
    // an unapplied edit of the user table is not offered
    std::strcpy(prop<UserProp>(IDX_PROP_USER, 0).users[5].name, "pending");
    login()->setUser(3);
    // Next from 3 would stop at 5 if the edited copy were read. The live copy has no id there, so
    // the step wraps to 0.
    login()->sl_btnclicked(1, 0);
    EXPECT_EQ(login()->user(), 0);
    EXPECT_EQ(TLogin::userId(3), QStringLiteral("user3"));
}

TEST_F(SelectorTest, LogInOkReportsAfterHidingCancelAndEscapeDoNot)
{
    // A child widget counts as visible only while its parents are shown, so the isVisible() checks
    // below need the main window up.
    m_main->show();
    users({0, 3});
    QSignalSpy req(login(), &TLogin::sg_request);
    bool hiddenAtReport = false;
    // Records the window's visibility at the moment of the report, which a check made after the
    // emit could not tell.
    QObject::connect(login(), &TLogin::sg_request, [&] { hiddenAtReport = !login()->isVisible(); });
    // 3 stands for the cancel button and 0 for the Escape key. Both must close the window without
    // a report.
    for (int how : {3, 0}) {
        login()->setUser(3);
        login()->show();
        ASSERT_TRUE(login()->isVisible());
        if (how == 3)
            login()->sl_btnclicked(3, 0);
        else
            login()->evtKeydown(Qt::Key_Escape);
        EXPECT_FALSE(login()->isVisible());
    }
    EXPECT_EQ(req.size(), 0);
    login()->show();
    // Emitting the button's own signal tests its connection to the window as well as the handler.
    // User 3 is still set from the loop, so the report must carry 2 and 3.
    emit login()->m_btnOk->sg_clicked(2, 0);
    // the main window asks for the password at once; answer it away
    ASSERT_EQ(req.size(), 1);
    EXPECT_EQ(req[0][0].toInt(), 2);
    EXPECT_EQ(req[0][1].toInt(), 3);
    EXPECT_TRUE(hiddenAtReport);
    mainState(*m_main).wnd()[Wnd_VKeyboard]->setVisible(false);
}

TEST_F(SelectorTest, SplitButtonsFollowTheOutputAndPlayback)
{
    bridgeState(g_api).caps().vout.layout_count = 8;
    split()->show();
    // With a layout count of 8 only buttons 0 to 7 show; any beyond that stay hidden.
    for (int k = 0; k < TSplitWnd::Buttons; ++k) EXPECT_EQ(split()->m_layoutBtn[k]->isVisible(), k < 8) << k;
    split()->hide();
    bridgeState(g_api).play().playing = 1;
    split()->show();
    // During playback layouts 4 and 5 cannot be chosen. They come back once playing is cleared and
    // the window is shown again.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(split()->m_layoutBtn[k]->isEnabled(), k != 4 && k != 5) << k;
    split()->hide();
    bridgeState(g_api).play().playing = 0;
    split()->show();
    EXPECT_TRUE(split()->m_layoutBtn[4]->isEnabled());
    split()->hide();

    // setSplit() takes a layout code, not a button index. An unknown code puts the cursor on 0 and
    // leaves every button in state 2, while code 8 belongs to button 5, which goes to state 1.
    split()->setSplit(5); // no button has code 5
    EXPECT_EQ(split()->m_current, 0);
    for (TButton* b : split()->m_layoutBtn) EXPECT_EQ(b->state(), 2);
    split()->setSplit(8);
    EXPECT_EQ(split()->m_current, 5);
    EXPECT_EQ(split()->m_layoutBtn[5]->state(), 1);
}

// Every board lists its layouts in the selector's button order: the button that gives a layout is the one lit for
// it, and the one its picture shows.
TEST_F(SelectorTest, EveryBoardsLayoutsAreTheirButtons)
{
    for (int cameras : {4, 8, 16, 20}) {
        SCOPED_TRACE(cameras);
        ASSERT_TRUE(dalsim::setCameras(cameras));
        // The caps are read again for the board just set and copied into the bridge state, so that
        // the layout calls below do not work from the previous board.
        VoutCaps vout{};
        TDVRAPI::getCaps(nullptr, nullptr, &vout);
        bridgeState(g_api).caps().vout = vout;
        const int count = TSplitWnd::layoutCount();
        ASSERT_GE(count, 2);
        // Goes from button to layout code and back; a code without a button, or one listed out of
        // order, would not return k.
        for (int k = 0; k < count; ++k) EXPECT_EQ(TSplitWnd::buttonOf(g_api.layoutAt(k)), k) << k;
    }
    dalsim::setCameras(0);
}

TEST_F(SelectorTest, SplitCursorWrapsAndEnterReports)
{
    bridgeState(g_api).caps().vout.layout_count = 8;
    // One cursor runs over both groups: 0 to 7 are the layouts and 8 to 23 the cameras, so N is
    // 24.
    const int L = 8, N = L + split()->m_videos;
    ASSERT_EQ(split()->m_videos, 16);
    QSignalSpy req(split(), &TSplitWnd::sg_request);
    split()->show();
    split()->setSplit(1);
    // Code 1 put the cursor on 0, so one step left wraps to the last camera, 23.
    split()->evtKeydown(Qt::Key_Left);
    EXPECT_EQ(split()->m_current, N - 1);
    split()->evtKeydown(JOG_RIGHT_KEY);
    EXPECT_EQ(split()->m_current, 0);
    split()->evtKeydown(Qt::Key_Return); // moves nothing, reports nothing
    EXPECT_EQ(split()->m_current, 0);
    EXPECT_EQ(req.size(), 0);

    // The cursor is set directly, which moves it without changing the split. Enter then reports
    // the layout code with -1 for the camera.
    split()->m_current = 2;
    split()->evtKeydown(Qt::Key_Enter);
    ASSERT_EQ(req.size(), 1);
    EXPECT_EQ(req[0][0].toInt(), g_api.layoutAt(2));
    EXPECT_EQ(req[0][1].toInt(), -1);
    EXPECT_EQ(split()->m_layoutBtn[2]->state(), 1);

    // Cursor 11 is camera 3, as 11 - 8 = 3. For a camera the layout is the part reported as -1.
    split()->m_current = L + 3;
    split()->evtKeydown(Qt::Key_Enter);
    ASSERT_EQ(req.size(), 2);
    EXPECT_EQ(req[1][0].toInt(), -1);
    EXPECT_EQ(req[1][1].toInt(), 3);

    // The press alone selects and reports, with no release needed, and takes the cursor to 8 + 6 =
    // 14.
    QTest::mousePress(split(), Qt::LeftButton, {}, split()->m_camRect[6].center());
    ASSERT_EQ(req.size(), 3);
    EXPECT_EQ(req[2][1].toInt(), 6);
    EXPECT_EQ(split()->m_current, L + 6);
    split()->evtKeydown(Qt::Key_Escape);
    EXPECT_FALSE(split()->isVisible());
}

TEST_F(SelectorTest, AudioBoxesWrapAndReportTheChannel)
{
    ASSERT_EQ(audio()->m_count, 5); // four inputs and off
    QSignalSpy req(audio(), &TAudioWnd::sg_request);
    audio()->show();
    // Box 4 is the last of the five, so a step right wraps to box 0, the off box, which reports
    // -1.
    audio()->setCurrent(4);
    audio()->evtKeydown(Qt::Key_Right);
    EXPECT_EQ(audio()->m_current, 0);
    audio()->evtKeydown(Qt::Key_Enter);
    ASSERT_EQ(req.size(), 1);
    EXPECT_EQ(req[0][0].toInt(), -1);
    audio()->evtKeydown(JOG_LEFT_KEY);
    EXPECT_EQ(audio()->m_current, 4);
    // Up neither moves the cursor nor reports.
    audio()->evtKeydown(Qt::Key_Up);
    EXPECT_EQ(audio()->m_current, 4);
    EXPECT_EQ(req.size(), 1);

    // The rectangle array reaches past the boxes in use, so a press must also be checked against
    // the count.
    QTest::mousePress(audio(), Qt::LeftButton, {}, audio()->m_boxRect[10].center());
    EXPECT_EQ(req.size(), 1); // no box 10 on four inputs
    QTest::mousePress(audio(), Qt::LeftButton, {}, audio()->m_boxRect[2].center());
    ASSERT_EQ(req.size(), 2);
    // Box 0 is off, so an input's channel is its box number less one: box 2 reports 1.
    EXPECT_EQ(req[1][0].toInt(), 1);
    EXPECT_EQ(audio()->m_current, 2);
    audio()->evtKeydown(Qt::Key_Escape);
    EXPECT_FALSE(audio()->isVisible());
}

} // namespace
