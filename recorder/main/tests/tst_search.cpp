// Requests of the search, backup and file windows to the main window.
#include "mainfixture.h"

#include "app/tstring.h"
#include "dvr/dvrsearch.h"
#include "main/windows.h"
#include "root/dvrpath.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tstatuswnd.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <cstring>

namespace
{

// Emits the request signals of the search, backup and file windows, as the windows themselves
// would, and checks what the main window does in return. Results are read from the replies a
// QSignalSpy catches, from the calls in the dalsim journal and from the windows' own state. The
// handlers run inside the emit, so a result can be checked on the next line. Playback and import
// state is set through bridgeState(g_api), and the tests clear the flags they raised there once
// done.
class SearchRequestTest : public MainFixture
{
protected:
    TSearchWnd* search() const { return m_main->wnd<TSearchWnd>(Wnd_Search); }
    TBackupWnd* backup() const { return m_main->wnd<TBackupWnd>(Wnd_Backup); }
    TStatusWnd* status() const { return m_main->wnd<TStatusWnd>(Wnd_Status); }
    static SearchReq request(int year, int month, int day)
    {
        // The braces zero every field that is not set below, so a request carries no leftover
        // stack values.
        SearchReq r{};
        r.year = year;
        r.month = month;
        r.day = day;
        r.itemsPerPage = 10;
        return r;
    }
    // The number itself travels in the pointer, which must not be dereferenced. Going through
    // intptr_t gives it the pointer's width before the cast.
    static void* arg(int v) { return reinterpret_cast<void*>(intptr_t(v)); }
};

TEST_F(SearchRequestTest, FastAndSlowRatesStepAndWrap)
{
    struct Case {
        double current;
        int dir;
        double fast, slow;
    };
    // Forward, 32.0 steps to 64.0 and 64.0 wraps to 2.0; backward, the fast rates begin at -1.0,
    // so -64.0 wraps to that. The slow rate alternates: 0.5 gives 0.25, and 0.25 gives 0.5 again.
    // A rate of the opposite direction starts afresh, so -4.0 with dir 1 gives 2.0 and 0.5.
    const Case cases[] = {
        {1.0, 1, 2.0, 0.5},      {2.0, 1, 4.0, 0.5},       {32.0, 1, 64.0, 0.5},    {64.0, 1, 2.0, 0.5},
        {-4.0, 1, 2.0, 0.5},     {0.5, 1, 2.0, 0.25},      {0.25, 1, 2.0, 0.5},     {1.0, -1, -1.0, -0.5},
        {-1.0, -1, -2.0, -0.5},  {-32.0, -1, -64.0, -0.5}, {-64.0, -1, -1.0, -0.5}, {-0.5, -1, -1.0, -0.25},
        {-0.25, -1, -1.0, -0.5}, {0.0, -1, -1.0, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " dir " << c.dir);
        // Exact comparison works because the expected rates are powers of two, which a double
        // holds without rounding.
        EXPECT_EQ(TMain::fastRate(c.current, c.dir), c.fast);
        EXPECT_EQ(TMain::slowRate(c.current, c.dir), c.slow);
    }
}

TEST_F(SearchRequestTest, PauseStepsAgainstTheRewind)
{
    bridgeState(g_api).play().playing = 1;
    for (double rate : {-2.0, 1.0}) {
        bridgeState(g_api).play().rate = rate;
        // Cleared on each pass, so the single call expected below belongs to this rate alone.
        dalsim::clearJournal();
        emit search()->sg_request(TSearchWnd::Act_CtrlPause, nullptr);
        const auto calls = dalsim::journal();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], (dalsim::Call{"DalDecStep", rate < 0 ? "0" : "1"}));
    }
    bridgeState(g_api).play().playing = 0;
}

TEST_F(SearchRequestTest, ImplausibleYearsAreDropped)
{
    QSignalSpy replies(search(), &TSearchWnd::sg_reply);
    status()->show();
    // Month and day are valid in each request, so only the year can be the reason for dropping it.
    for (int year : {0, 3001, -5}) {
        SCOPED_TRACE(year);
        SearchReq r = request(year, 1, 1);
        dalsim::clearJournal();
        emit search()->sg_request(TSearchWnd::Act_LoadDbTime, &r);
        emit search()->sg_request(TSearchWnd::Act_LoadDataTime, &r);
        EXPECT_TRUE(dalsim::journalNames("Db6").empty());
        EXPECT_TRUE(dalsim::journalNames("DalDec").empty());
    }
    // These two carry no record and must stay unanswered too. The spy has been counting since
    // before the loop, so its zero covers the dated requests as well.
    emit search()->sg_request(TSearchWnd::Act_LoadDataEvt, nullptr);
    emit search()->sg_request(TSearchWnd::Act_LoadDbEvt, nullptr);
    EXPECT_EQ(replies.count(), 0);
    // a day request hides the status pop-up
    EXPECT_FALSE(status()->isVisible());
}

TEST_F(SearchRequestTest, NextMonthAtTheEndAnswersNothingThenTheMonthAgain)
{
    // This is the only day the test records, which leaves no later month to move to.
    const int day = dalsim::storeDayId(2013, 5, 10);
    ASSERT_GE(day, 0);
    ASSERT_TRUE(dalsim::storeAddMinutes(day, 600, 0x1, false));
    QSignalSpy replies(search(), &TSearchWnd::sg_reply);
    SearchReq r = request(2013, 5, 10);
    emit search()->sg_request(TSearchWnd::Act_LoadDbTime, &r);
    ASSERT_EQ(replies.count(), 1);
    EXPECT_EQ(replies[0][0].toInt(), 63);
    ASSERT_NE(replies[0][1].value<void*>(), nullptr);

    // The reply to the first load is dropped, so the counts below start with Act_NextMonth.
    replies.clear();
    // an answer's record is valid while the window takes it: read it then
    std::vector<MonthIndex> months;
    const QMetaObject::Connection taken = QObject::connect(search(), &TSearchWnd::sg_reply, [&](int, void* param) {
        if (param) months.push_back(*static_cast<const MonthIndex*>(param));
    });
    // The request carries no date, so the month loaded above is the starting point. A null reply
    // comes first, as there is no next month, and then May 2013 once more.
    emit search()->sg_request(TSearchWnd::Act_NextMonth, nullptr);
    // The lambda refers to the local vector, so the connection must not outlive it.
    QObject::disconnect(taken);
    ASSERT_EQ(replies.count(), 2);
    EXPECT_EQ(replies[0][1].value<void*>(), nullptr);
    EXPECT_NE(replies[1][1].value<void*>(), nullptr);
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].year, 2013);
    EXPECT_EQ(months[0].month, 5);
}

TEST_F(SearchRequestTest, BackupWhileAnOuterDatabaseIsOpenWarns)
{
    bridgeState(g_api).search().importedDb = 1;
    emit search()->sg_request(TSearchWnd::Act_Backup, nullptr);
    auto* msg = m_main->wnd<TMsgWnd>(Wnd_Msg);
    EXPECT_TRUE(msg->isVisible());
    EXPECT_EQ(msg->m_lines, QStringList{g_obj.string->text(342)});
    // isHidden() looks at the window's own flag, while isVisible() also depends on its parents
    // being shown.
    EXPECT_TRUE(backup()->isHidden());

    // Hidden by hand, so that the last check on the message tells only about the second request.
    msg->hide();
    bridgeState(g_api).search().importedDb = 0;
    emit search()->sg_request(TSearchWnd::Act_Backup, nullptr);
    EXPECT_FALSE(backup()->isHidden());
    EXPECT_FALSE(msg->isVisible());
    backup()->hide();
}

TEST_F(SearchRequestTest, MountOfAnEmptyOpticalDeviceShowsNoData)
{
    bridgeState(g_api).play().playing = 1;
    bridgeState(g_api).play().rate = 2.0;
    status()->show();
    dalsim::clearJournal();
    emit backup()->sg_request(TBackupWnd::Act_MountExtSd, arg(1), arg(0));
    EXPECT_EQ(status()->m_text, g_obj.string->text(236));
    // a running playback is not paused
    EXPECT_TRUE(dalsim::journalNames("DalDecRate").empty());
    bridgeState(g_api).play().playing = 0;
}

TEST_F(SearchRequestTest, CameraMaskIsTheUsersHiddenCameras)
{
    hideCamera(5);
    emit backup()->sg_request(TBackupWnd::Act_CamMask, nullptr, nullptr);
    // Bits count from 0, so camera 5 alone gives 1 << 5, which is 32.
    EXPECT_EQ(backup()->m_camOff, 1 << 5);
}

TEST_F(SearchRequestTest, FileListingIsFilledBeforeThePages)
{
    QDir().mkpath(dvrPath(QStringLiteral("/backup")));
    // Creates fw0.fwr to fw6.fwr, each closed when f leaves scope. With the 5 passed in the
    // request below, seven files make two pages, of five and two.
    for (int i = 0; i < 7; ++i) {
        QFile f(dvrPath(QStringLiteral("/backup/fw%1.fwr").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* file = static_cast<TFileWnd*>(g_obj.fileWnd);
    // the chooser asks for page 0 itself once it has the totals
    emit file->sg_request(2, 5, QStringLiteral("/backup"), QStringLiteral("*.fwr"));
    EXPECT_EQ(file->m_pages, 2);
    EXPECT_EQ(file->m_curPage, 0);
    // Pages count from 0, so page 1 is the last of the two.
    emit file->sg_request(3, 1, QString(), QString());
    EXPECT_EQ(file->m_curPage, 1);
}

} // namespace
