// The search pane against the simulated recorder's network service (net=on) through the real connector, engine,
// codec and scaler loaded from the module folder: start-up date search, a day's spans, a goto and play.
#include "libdal/dalsim.h"
#include "searchendtoend.h"

namespace
{

class SearchEndToEnd : public SearchEndToEndFixture
{
public:
    void SetUp() override
    {
        SearchEndToEndFixture::SetUp();
        if (HasFatalFailure()) return;
        const int day = dalsim::storeDayId(2026, 12, 10);
        ASSERT_GT(day, 0);
        ASSERT_TRUE(dalsim::storeAddMinutes(day, 10 * 60 + 15, 1u << 2, false));
    }
};

} // namespace

TEST_F(SearchEndToEnd, FindsTheRecordedDayLoadsItsSpansAndPlaysIt)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    ASSERT_NE(pane->connector().module, nullptr);
    // server list, ready, CmdReady, latest event date, latest record date, then the date is shown
    ASSERT_TRUE(until([&] { return commands->count(UM_PANE_ACTION, kActShowDate) == 1; }, std::chrono::seconds(30)));
    EXPECT_EQ(pane->channelCount(), 16);
    EXPECT_EQ(pane->displayCount(), 25);
    SYSTEMTIME today{};
    GetLocalTime(&today);
    if (calendarSeconds(today) > calendarSeconds(st(2026, 12, 11))) {
        const SYSTEMTIME shown = pane->currentDay();
        EXPECT_EQ(shown.wYear, 2026);
        EXPECT_EQ(shown.wMonth, 12);
        EXPECT_EQ(shown.wDay, 10);
    }

    // the day's recorded periods in the record mode
    PackedTime day;
    packTime(st(2026, 12, 10), day);
    pane->setCurrentDateTime(day);
    pane->setSearchMode(254);
    VQCommand times{};
    times.type = VQ_RecordTime;
    times.channelMask = pane->channelMask();
    times.startTime = st(2026, 12, 10);
    times.endTime = st(2026, 12, 10, 23, 59, 59);
    pane->queueRequest(times);
    ASSERT_TRUE(until([&] { return pane->spans(2).size() == 1; }));
    const PlaySpan span = pane->spans(2)[0];
    EXPECT_EQ(calendarSeconds(unpackTime(span.start)), calendarSeconds(st(2026, 12, 10, 10, 15)));
    EXPECT_EQ(calendarSeconds(unpackTime(span.end)), calendarSeconds(st(2026, 12, 10, 10, 15, 59)));
    ASSERT_TRUE(until([&] { return !timeline->barsNow().empty(); }));
    EXPECT_EQ(timeline->barsNow().at(0).channel, 2);

    // a goto into the minute is followed by play; the channel's pictures set the play time
    commands->playback.division = 4;
    commands->playback.firstChannel = 0;
    pane->setVisibleMask(0xF);
    pane->LayoutDisplays(0xF);
    pane->play().setForward(true);
    pane->gotoTime(st(2026, 12, 10, 10, 15, 5), true, true);
    ASSERT_TRUE(until([&] { return pane->play().state() == PlayForward; }, std::chrono::seconds(30)));
    // the clock is started through the window thread
    EXPECT_TRUE(until([&] { return pane->timerActive(kTimerClock); }));
    ASSERT_TRUE(until(
        [&] {
            const SYSTEMTIME lead = pane->leadPictureTime();
            return lead.wHour == 10 && lead.wMinute == 15 && lead.wSecond >= 5;
        },
        std::chrono::seconds(30)));
    EXPECT_EQ(searchPaneState(*pane).leadChannel().load(), 2);
}
