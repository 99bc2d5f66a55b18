/*
 * Drives the pane's play state through a table of cases and a few single tests, without real time
 * passing. A case stores spans, jumps or plays to a time, moves a manual clock and calls the timer
 * handler itself, then looks at the requests the pane queued, the time line's cursor and the
 * message boxes. Reading the queue also empties it, so each look shows only what happened since
 * the one before. Every case gets a fresh fixture, opened on the same day that at() builds its
 * times for.
 */
#include "searchfixture.h"

#include <QTimer>

namespace
{

using Spans = std::vector<std::pair<SYSTEMTIME, SYSTEMTIME>>;

// Fixed to 2024-03-05, the day openOnDay() sets on the pane; times of another day would not match
// the spans under test.
SYSTEMTIME at(int h, int m, int s = 0, int ms = 0)
{
    return st(2024, 3, 5, h, m, s, ms);
}

// Declared early because PlayCase takes a PlayTest& while PlayTest itself needs PlayCase as its
// parameter type.
class PlayTest;

// One case of the play state: spans on channel 1, what is done, what must hold.
struct PlayCase {
    // Also becomes the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(PlayTest&)> run;
};

class PlayTest : public SearchFixture, public testing::WithParamInterface<PlayCase>
{
public:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // Installed before the pane opens its day, so that no tick is taken from the real clock in
        // between.
        win::setClock(&clock);
        openOnDay(1, 1, 254);
    }
    void TearDown() override
    {
        // The clock is a member of this fixture, so the global pointer must be cleared before the
        // fixture goes away.
        win::setClock(nullptr);
        SearchFixture::TearDown();
    }
    // playing forward from t with the clock counting
    void playFrom(const SYSTEMTIME& t, double speed = 1.0)
    {
        pane->gotoTime(t, false, true);
        // Throws away the request that the jump itself queued; a case then sees only what the
        // clock caused.
        queuedRequests();
        pane->play().setState(PlayForward);
        pane->setDrawEnabled(true);
        pane->play().setClockSpeed(speed);
        // The starting tick is taken last, so the first tick(1000) counts exactly 1000 ms from
        // here.
        pane->play().setClockTick(GetTickCount());
    }
    // the clock's next tick after ms of wall time
    void tick(int64_t ms)
    {
        clock.advanceMs(ms);
        // The handler is called directly, so no event loop has to run and each call is exactly one
        // tick.
        pane->onClockTimer();
    }
    // merges records and events of the all mode on channel 0; the spans that result
    int merge(const Spans& records, const Spans& events, Spans& out)
    {
        pane->setSearchMode(255);
        {
            // The span lists are changed under the pane's time lock, which is released again
            // before the merge starts.
            std::lock_guard<std::recursive_mutex> lock(pane->timeLock());
            for (auto& [s, e] : records) searchPaneState(*pane).recordSpans()[0].push_back(makeSpan(s, e, 0));
            for (auto& [s, e] : events) searchPaneState(*pane).eventSpans1()[0].push_back(makeSpan(s, e, 0));
        }
        // The returned number is not the number of spans: filling the gap between two records
        // returns 2 while three spans result.
        const int n = pane->mergeAllModeSpans();
        for (const PlaySpan& sp : pane->spans(0)) out.emplace_back(unpackTime(sp.start), unpackTime(sp.end));
        return n;
    }

    ManualClock clock;
};

// Compares in order, so the merge cases also pin the sequence of the spans and not just their set.
bool same(const Spans& a, const Spans& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (calendarSeconds(a[i].first) != calendarSeconds(b[i].first) ||
            calendarSeconds(a[i].second) != calendarSeconds(b[i].second))
            return false;
    return true;
}

void expectTime(const SYSTEMTIME& got, const SYSTEMTIME& want)
{
    EXPECT_EQ(calendarSeconds(got), calendarSeconds(want))
        << got.wHour << ":" << got.wMinute << ":" << got.wSecond << " != " << want.wHour << ":" << want.wMinute << ":"
        << want.wSecond;
}

const PlayCase kCases[] = {
    {"OneSecondGapIsOneStretch",
     [](PlayTest& f) {
         // The second span starts one second after the first ends, at 10:05:01, and still
         // continues it: the stretch found from 10:02 ends at 10:10.
         f.addSpans(0, {{at(10, 0), at(10, 5)}, {at(10, 5, 1), at(10, 10)}});
         f.pane->gotoTime(at(10, 2), false, false);
         expectTime(f.pane->segmentEnd(), at(10, 10));
         const auto q = f.queuedRequests();
         // ASSERT leaves the lambda when the queue is empty, before q[0] would read past the
         // vector.
         ASSERT_EQ(q.size(), 1u);
         EXPECT_EQ(q[0].type, VQ_Goto);
         EXPECT_EQ(q[0].channelMask, 1u);
         expectTime(q[0].startTime, at(10, 2));
         EXPECT_EQ(f.pane->play().action(), PlayAction::Still);
         EXPECT_FALSE(f.pane->drawEnabled());
     }},
    {"ClockJumpsOverTheGapTo1030",
     [](PlayTest& f) {
         f.addSpans(0, {{at(10, 0), at(10, 5)}, {at(10, 30), at(10, 40)}});
         f.playFrom(at(10, 2));
         expectTime(f.pane->segmentEnd(), at(10, 5));
         expectTime(f.pane->nextTime(), at(10, 30));
         // 10:02:00 plus 179 s is 10:04:59, one second short of the end of the span, so nothing
         // may be sent yet.
         f.tick(179000);
         EXPECT_TRUE(f.queuedRequests().empty());
         f.tick(1000); // 10:05:00
         const auto q = f.queuedRequests();
         ASSERT_EQ(q.size(), 1u);
         EXPECT_EQ(q[0].type, VQ_Goto);
         expectTime(q[0].startTime, at(10, 30));
         EXPECT_EQ(f.pane->play().action(), PlayAction::Play);
     }},
    {"PausesAtTheEndOfTheLastSpan",
     [](PlayTest& f) {
         f.addSpans(0, {{at(10, 0), at(10, 5)}});
         f.playFrom(at(10, 4));
         // 10:04 plus 60 s reaches the end at 10:05 with no later span to jump to, so the pane
         // pauses instead of sending a goto.
         f.tick(60000);
         const auto q = f.queuedRequests();
         ASSERT_EQ(q.size(), 1u);
         EXPECT_EQ(q[0].type, VQ_Pause);
         EXPECT_EQ(q[0].channelMask, 1u);
         // In a pause request the first byte of startTime holds 1 rather than part of a date,
         // hence the raw byte access.
         EXPECT_EQ(reinterpret_cast<const uint8_t*>(&q[0].startTime)[0], 1);
     }},
    {"MergeFillsTheGapBetweenRecords",
     [](PlayTest& f) {
         Spans out;
         // The event from 10:05 to 10:35 overlaps both records and is cut to the free part between
         // them, 10:10 to 10:30.
         EXPECT_EQ(f.merge({{at(10, 0), at(10, 10)}, {at(10, 30), at(10, 40)}}, {{at(10, 5), at(10, 35)}}, out), 2);
         EXPECT_TRUE(same(out, {{at(10, 0), at(10, 10)}, {at(10, 10), at(10, 30)}, {at(10, 30), at(10, 40)}}));
     }},
    {"MergeAppendsAnOverlappingEventWhole",
     [](PlayTest& f) {
         Spans out;
         // With no second record to close a gap, the event keeps its own start at 10:05, so the
         // two spans overlap.
         EXPECT_EQ(f.merge({{at(10, 0), at(10, 10)}}, {{at(10, 5), at(10, 20)}}, out), 2);
         EXPECT_TRUE(same(out, {{at(10, 0), at(10, 10)}, {at(10, 5), at(10, 20)}}));
     }},
    {"MergeDropsAnEventInsideARecord",
     [](PlayTest& f) {
         Spans out;
         EXPECT_EQ(f.merge({{at(10, 0), at(10, 10)}}, {{at(10, 2), at(10, 8)}}, out), 1);
         EXPECT_TRUE(same(out, {{at(10, 0), at(10, 10)}}));
     }},
    {"PausesAt235959",
     [](PlayTest& f) {
         f.addSpans(0, {{at(23, 0), at(23, 59, 59, 999)}});
         f.playFrom(at(23, 59, 50));
         f.tick(8000);
         EXPECT_TRUE(f.queuedRequests().empty());
         // 23:59:50 plus 9 s is 23:59:59. The pause comes at that second, although the span runs
         // on for another 999 ms.
         f.tick(1000);
         const auto q = f.queuedRequests();
         ASSERT_EQ(q.size(), 1u);
         EXPECT_EQ(q[0].type, VQ_Pause);
     }},
    {"SnapsToTheFirstSpanAt0930",
     [](PlayTest& f) {
         f.addSpans(0, {{at(9, 30), at(10, 0)}});
         // With the second argument true, a time before the first span moves to its start, while
         // 9:45 lies inside the span and stays.
         f.pane->gotoTime(at(9, 0), true, false);
         expectTime(f.pane->playTime(), at(9, 30));
         f.pane->gotoTime(at(9, 45), true, false);
         expectTime(f.pane->playTime(), at(9, 45));
         EXPECT_EQ(f.timeline->cursor, 9 * 3600 + 45 * 60);
     }},
    {"NoSpanSaysNotRecordingFile",
     [](PlayTest& f) {
         // The same jump with the second argument false does not look for another span: it shows
         // the message and queues nothing.
         f.pane->gotoTime(at(12, 0), false, false);
         ASSERT_EQ(f.boxes.size(), 1u);
         EXPECT_EQ(f.boxes[0], QStringLiteral("DVR|Not recording file."));
         EXPECT_TRUE(f.queuedRequests().empty());
         EXPECT_FALSE(f.pane->pendingOpen());
     }},
    {"ClockAtSpeedTwo",
     [](PlayTest& f) {
         f.addSpans(0, {{at(10, 0), at(11, 0)}});
         f.playFrom(at(10, 10), 2.0);
         f.tick(1000);
         EXPECT_EQ(f.timeline->cursor, 10 * 3600 + 10 * 60 + 2);
         // 1500 ms at double speed is 3 s, added to the 2 s already played: the cursor stands 5 s
         // after 10:10.
         f.tick(1500);
         EXPECT_EQ(f.timeline->cursor, 10 * 3600 + 10 * 60 + 5);
     }},
    {"ClockAtSpeedHalf",
     [](PlayTest& f) {
         f.addSpans(0, {{at(10, 0), at(11, 0)}});
         f.playFrom(at(10, 10), 0.5);
         f.tick(1000);
         // Half a second has been played, which does not move the cursor yet. The remainder must
         // be kept, because the next 1000 ms complete the first whole second.
         EXPECT_EQ(f.timeline->cursor, 10 * 3600 + 10 * 60);
         f.tick(1000);
         EXPECT_EQ(f.timeline->cursor, 10 * 3600 + 10 * 60 + 1);
         f.tick(2000);
         EXPECT_EQ(f.timeline->cursor, 10 * 3600 + 10 * 60 + 2);
     }},
    {"EndOfProcessTwiceUsesForceTermTheSecondTime",
     [](PlayTest& f) {
         f.pane->endProcess();
         EXPECT_EQ(f.connector.terms, 1);
         EXPECT_EQ(f.pane->displayCount(), 0);
         EXPECT_EQ(f.calendar->clears, 1);
         EXPECT_EQ(f.timeline->resets, 1);
         EXPECT_FALSE(f.pane->timerActive(kTimerDateText));
         // The first end called Term; the timer that follows must go to ForceTerm and leave the
         // count of Term at 1.
         f.pane->onForceExitTimer();
         f.pump();
         EXPECT_EQ(f.connector.forceTerms, 1);
         EXPECT_EQ(f.connector.terms, 1);
         EXPECT_TRUE(f.logged(QStringLiteral("Search Force Term"), 0));
     }},
};

TEST_P(PlayTest, Case)
{
    GetParam().run(*this);
}

// Without the name generator the cases would be numbered, and a failure would not tell which one
// it was.
INSTANTIATE_TEST_SUITE_P(Cases, PlayTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlayCase>& i) { return std::string(i.param.name); });

} // namespace

// Keeps these tests out of the parameterized suite; they use the plain fixture and open the pane
// themselves, if at all.
class PlayHelpersTest : public SearchFixture
{
};

TEST_F(PlayHelpersTest, DatePatternFollowsTheShortDateFormatsFirstLetter)
{
    // Only the order of the parts follows the system's format: the separator is a dot and the year
    // has four digits even for "M/d/yy". An empty format falls back to year first.
    EXPECT_EQ(CAxPaneSearch::datePattern(QStringLiteral("dd/MM/yyyy")), QStringLiteral("%d.%m.%Y"));
    EXPECT_EQ(CAxPaneSearch::datePattern(QStringLiteral("M/d/yy")), QStringLiteral("%m.%d.%Y"));
    EXPECT_EQ(CAxPaneSearch::datePattern(QStringLiteral("yyyy-MM-dd")), QStringLiteral("%Y.%m.%d"));
    EXPECT_EQ(CAxPaneSearch::datePattern(QString()), QStringLiteral("%Y.%m.%d"));
}

TEST_F(PlayHelpersTest, UnsetGotoIsLoggedAndIgnored)
{
    open(4);
    pane->setVisibleMask(1);
    // An all-zero SYSTEMTIME means no time was set; it leaves a log line but neither a request nor
    // a message box.
    pane->gotoTime(SYSTEMTIME{}, true, false);
    EXPECT_TRUE(logged(QStringLiteral("gotoTime()::st = 0000.00.00 00:00:00 (1) return."), 0));
    EXPECT_TRUE(queuedRequests().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PlayHelpersTest, ChannelsBeyondTwentyHaveNoPlayState)
{
    open(32);
    pane->setVisibleMask(0xFFFFFFFFu);
    commands->playback.division = 32;
    pane->LayoutDisplays(0xFFFFFFFFu);
    // All 32 channels are shown and no spans are stored, so each query must come back empty:
    // false, false and 0.
    EXPECT_FALSE(pane->isInSpan(st(2024, 3, 5, 10), 25));
    EXPECT_FALSE(pane->findNextPlayTime(st(2024, 3, 5, 10)));
    EXPECT_EQ(pane->mergeAllModeSpans(), 0);
}
