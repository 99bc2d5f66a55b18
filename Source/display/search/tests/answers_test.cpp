/*
 * Feeds answer texts to the pane's onResponse, as the connector would, and checks what follows:
 * the spans, the bars and calendar marks, the posted actions, the queued requests and the log. The
 * pane starts on 5 March 2024, and the expected dates build on that. Answers go through one
 * helper, which also checks that the busy mark has fallen, for failures as well as successes.
 */
#include "searchfixture.h"

namespace
{

class AnswersTest : public SearchFixture
{
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        openOnDay(4, 0xF);
        // Keeps the channel mask and action text that a Control answer leads to, in order of
        // arrival.
        searchPaneState(*pane).playActionSpy() = [this](uint32_t mask, const std::u16string& action) {
            actions.emplace_back(mask, action);
        };
    }
    void answer(int32_t code, const char16_t* name, const std::u16string& xml, const char16_t* result = u"")
    {
        // Raised first, so that the check below proves onResponse lowered it. The pump then runs
        // what the answer left for the window thread.
        pane->exchangeBusy(1);
        pane->onResponse(code, name, result, xml.c_str());
        EXPECT_EQ(pane->commandBusy(), 0);
        pump();
    }
    std::vector<std::pair<uint32_t, std::u16string>> actions;
};

// Gives the periods as wall times in list order; cursor and flags are left out.
std::vector<std::pair<SYSTEMTIME, SYSTEMTIME>> spansOf(const SpanList& list)
{
    std::vector<std::pair<SYSTEMTIME, SYSTEMTIME>> out;
    for (const PlaySpan& s : list) out.emplace_back(unpackTime(s.start), unpackTime(s.end));
    return out;
}

} // namespace

TEST_F(AnswersTest, RecordTimeCutsPeriodsAtTheDaysEdgesAndDropsEmptyOnes)
{
    // In this mode the record answer alone fills the spans. In mode 255, used by the next test,
    // they stay empty until the last event kind has been answered.
    pane->setSearchMode(254);
    answer(0, u"RecordTime",
           daysAnswer("RecordTime",
                      {
                          {0, {st(2024, 3, 4, 23), st(2024, 3, 5, 1), st(2024, 3, 5, 22), st(2024, 3, 6, 2)}},
                          // equal to the second: no span
                          {1, {st(2024, 3, 5, 10, 0, 0, 100), st(2024, 3, 5, 10, 0, 0, 900)}},
                          // a count beyond the data reads only what is there
                          {2, {st(2024, 3, 5, 8), st(2024, 3, 5, 9)}, 8},
                          // unknown to the connector, or not Julian data: skipped
                          {-1, {st(2024, 3, 5, 8), st(2024, 3, 5, 9)}},
                          {3, {st(2024, 3, 5, 8), st(2024, 3, 5, 9)}, -1, "text"},
                      }));
    const auto ch0 = spansOf(pane->spans(0));
    ASSERT_EQ(ch0.size(), 2u);
    // The period that began the evening before now starts one millisecond after midnight, not at
    // midnight itself.
    EXPECT_TRUE(sameTime(ch0[0].first, st(2024, 3, 5, 0, 0, 0, 1)));
    EXPECT_TRUE(sameTime(ch0[0].second, st(2024, 3, 5, 1)));
    EXPECT_TRUE(sameTime(ch0[1].first, st(2024, 3, 5, 22)));
    EXPECT_TRUE(sameTime(ch0[1].second, st(2024, 3, 5, 23, 59, 59, 999)));
    EXPECT_TRUE(pane->spans(1).empty());
    EXPECT_EQ(pane->spans(2).size(), 1u);
    EXPECT_TRUE(pane->spans(3).empty());
    // Channel 0 adds nothing to the bits set when a span is made; channel 2 would read 0x1FC2.
    EXPECT_EQ(pane->spans(0)[0].flags, 0x1FC0u);
    // the time line got the day and three bars of kind 254; the clock starts at the first span
    EXPECT_EQ(timeline->day.wDay, 5);
    // Two bars come from channel 0 and one from channel 2; the dropped and skipped periods give
    // none.
    EXPECT_EQ(timeline->bars.size(), 3u);
    EXPECT_EQ(timeline->bars[0].kind, 254);
    EXPECT_FALSE(timeline->suspended);
}

TEST_F(AnswersTest, EventTimeInTheAllModeKeepsTheRecordTimeSpansAndMerges)
{
    setServerType(2);
    // With index 1 a single EventTime answer completes the day and starts the merge.
    searchPaneState(*pane).lastEventKindIndex() = 1;
    pane->setSearchMode(255);
    answer(0, u"RecordTime",
           daysAnswer(
               "RecordTime",
               {{0, {st(2024, 3, 5, 10), st(2024, 3, 5, 10, 10), st(2024, 3, 5, 10, 30), st(2024, 3, 5, 10, 40)}}}));
    EXPECT_TRUE(pane->spans(0).empty()); // not merged before the last event kind
    EXPECT_EQ(timeline->bars.size(), 2u);
    answer(0, u"EventTime", daysAnswer("EventTime", {{0, {st(2024, 3, 5, 10, 5), st(2024, 3, 5, 10, 35)}}}));
    {
        // The record and event lists are read under the pane's time lock; the block ends so that
        // it is released before the calls below.
        std::lock_guard<std::recursive_mutex> lock(pane->timeLock());
        EXPECT_EQ(searchPaneState(*pane).recordSpans()[0].size(), 2u);
        EXPECT_EQ(searchPaneState(*pane).eventSpans1()[0].size(), 1u);
    }
    // The records cover 10:00-10:10 and 10:30-10:40, the event 10:05-10:35. Record time wins where
    // they overlap, so the event adds only the gap from 10:10 to 10:30, as the middle of three
    // spans.
    const auto merged = spansOf(pane->spans(0));
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_TRUE(sameTime(merged[1].first, st(2024, 3, 5, 10, 10)));
    EXPECT_TRUE(sameTime(merged[1].second, st(2024, 3, 5, 10, 30)));
    // both answers' bars stay on the time line
    ASSERT_EQ(timeline->bars.size(), 3u);
    EXPECT_EQ(timeline->bars[2].kind, 1);
    // the day is shown from its first span: the current channel selected, a goto there
    EXPECT_TRUE(sameTime(pane->playTime(), st(2024, 3, 5, 10)));
    EXPECT_EQ(commands->channels, std::vector<int>{0});
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, VQ_Goto);
    EXPECT_TRUE(sameTime(q[0].startTime, st(2024, 3, 5, 10)));
}

// Channel 0 begins at 10:00 and channel 1 at 9:30, so the day must open at 9:30, the earliest
// start of all channels, although the play state still says backward.
TEST_F(AnswersTest, ADayPickedAfterReversePlayIsShownFromItsFirstSpan)
{
    setServerType(2);
    searchPaneState(*pane).lastEventKindIndex() = 1;
    pane->setSearchMode(255);
    // the last play went backward
    pane->play().setForward(false);
    pane->play().setAction(PlayAction::Play);
    answer(0, u"RecordTime",
           daysAnswer("RecordTime", {{0, {st(2024, 3, 5, 10), st(2024, 3, 5, 10, 10)}},
                                     {1, {st(2024, 3, 5, 9, 30), st(2024, 3, 5, 9, 40)}}}));
    // An answer without periods still counts as the last event kind and completes the day.
    answer(0, u"EventTime", daysAnswer("EventTime", {}));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
    EXPECT_TRUE(sameTime(pane->playTime(), st(2024, 3, 5, 9, 30)));
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, VQ_Goto);
    EXPECT_TRUE(sameTime(q[0].startTime, st(2024, 3, 5, 9, 30)));
}

TEST_F(AnswersTest, ControlAnswerWithOnlyCannotFoundGivesAnEmptyMask)
{
    answer(0, u"Control", controlAnswer({{5, "CannotFound"}}));
    // The action is still reported, with no channel in its mask, instead of being left out.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].first, 0u);
    EXPECT_TRUE(logged(QStringLiteral("[5 CH] File not found."), 6));
    // channels without material answered last do not hide the action of the others
    answer(0, u"Control", controlAnswer({{1, "goto"}, {34, "goto"}, {-4, "goto"}, {3, "CannotFound"}}));
    ASSERT_EQ(actions.size(), 2u);
    // Channel 1 sets bit 1 and channel 34 sets bit 2. The negative channel and the one not found
    // add nothing, so the mask is 6.
    EXPECT_EQ(actions[1].first, (1u << 1) | (1u << 2)); // channel 34 is bit 34 & 31
    EXPECT_EQ(actions[1].second, u"goto");
}

// Of the dates in an answer the pane takes the earliest, and only when it lies before its own. 10
// March is therefore ignored, like the empty and the unreadable date, while 15 January wins over 1
// and 20 February.
TEST_F(AnswersTest, LatestRecordDateKeepsTheEarliestDateBeforeThePanesDate)
{
    const std::u16string later = u"<LatestRecordDate><Product id='1'><Session date='2024-03-10'/>"
                                 u"<Session date=''/><Session date='garbage'/></Product></LatestRecordDate>";
    answer(0, u"LatestRecordDate", later);
    EXPECT_TRUE(sameTime(unpackTime(pane->currentDateTime()), st(2024, 3, 5)));
    // The date is shown even though it did not change.
    EXPECT_EQ(commands->count(UM_PANE_ACTION, kActShowDate), 1);

    const std::u16string earlier = u"<LatestRecordDate><Product id='1'><Session date='2024-02-01'/></Product>"
                                   u"<Product id='2'><Session date='2024-01-15'/><Session date='2024-02-20'/>"
                                   u"</Product></LatestRecordDate>";
    answer(0, u"LatestRecordDate", earlier);
    EXPECT_TRUE(sameTime(unpackTime(pane->currentDateTime()), st(2024, 1, 15)));
}

TEST_F(AnswersTest, LatestEventDateAsksForTheLatestRecordDate)
{
    answer(0, u"LatestEventDate", u"<LatestEventDate><Product id='1'/></LatestEventDate>");
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, VQ_LatestRecordDate);
    EXPECT_EQ(q[0].channelMask, 0u);
    // The argument sits in the first byte of startTime, the form CmdReady uses for its own date
    // query.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&q[0].startTime)[0], 1);
}

// One row of the failure table: code, request and result go into the answer, the other fields say
// what must follow.
struct FailureCase {
    const char* name;
    int32_t code;
    const char16_t* request;
    const char16_t* result;
    const char* line; // the last line logged
    WPARAM posted;    // 0: nothing posted
    bool closing;
    bool box;
};

class FailureTest : public AnswersTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailureTest, FollowsTheFailureTable)
{
    const FailureCase& c = GetParam();
    // Disabled first, so that the next check shows the failure enabled the window again.
    pane->window()->setEnabled(false);
    answer(c.code, c.request, u"", c.result);
    EXPECT_TRUE(pane->window()->isEnabled());
    EXPECT_TRUE(logged(QString::fromLatin1(c.line))) << c.line;
    EXPECT_EQ(pane->closing(), c.closing);
    EXPECT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_EQ(boxes.at(0), QStringLiteral("DVR|Server diconnected."));
    }
    if (c.posted == kActEndProcess) {
        // The end of process is checked by its effects: the connector terminated once and no
        // display left.
        EXPECT_EQ(connector.terms, 1); // the end of process ran
        EXPECT_EQ(pane->displayCount(), 0);
    } else if (c.posted) {
        EXPECT_EQ(commands->count(UM_PANE_ACTION, c.posted), 1);
    } else {
        EXPECT_TRUE(commands->messages.empty());
        EXPECT_EQ(connector.terms, 0);
    }
}

// Code -3 depends on the texts too: UnknownProtocol posts kActShowDate for LatestEventDate and
// only logs for Control, while Timeout ends the process. Code -5 depends on the request:
// ServerList marks the pane as closing, Login does not.
const FailureCase kFailures[] = {
    {"LatestEventUnknownProtocol", -3, u"LatestEventDate", u"UnknownProtocol",
     "Not support LatestRecordDate or LatestEventDate.", kActShowDate, false, false},
    {"OtherUnknownProtocol", -3, u"Control", u"UnknownProtocol", "Not support Protocol", 0, false, false},
    {"OtherDisconnected", -3, u"Control", u"Timeout", "Playback is valid disconnected.", kActEndProcess, false, false},
    {"Forced", -2, u"Control", u"", "Playback is forcely disconnected by Tessaro Playback Server", kActEndProcess, true,
     true},
    {"Disconnected", -1, u"Control", u"", "Playback is valid disconnected.", kActEndProcess, true, false},
    {"Login", -5, u"Login", u"", "Playback Login Failed.", kActEndProcess, false, false},
    {"ServerList", -5, u"ServerList", u"", "Playback ServerList Not Founded.", kActEndProcess, true, false},
};
// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Codes, FailureTest, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// A table row checks one line only; this request must log the general line as well as its own.
TEST_F(AnswersTest, UnknownProtocolForLatestEventDateLogsBothLines)
{
    answer(-3, u"LatestEventDate", u"", u"UnknownProtocol");
    EXPECT_TRUE(logged(QStringLiteral("Not support Protocol"), 0));
    EXPECT_TRUE(logged(QStringLiteral("Not support LatestRecordDate or LatestEventDate."), 0));
}

TEST_F(AnswersTest, DateAnswersMarkTheDaysOfThePanesMonth)
{
    pane->setSearchMode(255);
    answer(0, u"RecordDate",
           daysAnswer("RecordDate", {{0, {st(2024, 3, 1, 12), st(2024, 3, 31, 12), st(2024, 4, 2, 12)}},
                                     {1, {st(2023, 3, 7, 12)}, 1, "julian_q7c"}}));
    // Day n sets bit n - 1: 1, 31 and 7 March give bits 0, 30 and 6. 2 April is left out because
    // its month differs.
    EXPECT_EQ(calendar->marks, (1u << 0) | (1u << 30) | (1u << 6)); // the year is not compared
    EXPECT_TRUE(calendar->lastReplace);
    answer(0, u"EventDate", daysAnswer("EventDate", {{0, {st(2024, 3, 9, 12)}}}));
    EXPECT_FALSE(calendar->lastReplace); // events add to the marks in the all mode
    EXPECT_EQ(calendar->marks, (1u << 0) | (1u << 30) | (1u << 6) | (1u << 8));
}

TEST_F(AnswersTest, BrokenXmlIsLoggedAndDropped)
{
    answer(0, u"RecordTime", u"<RecordTime><Product");
    // Only the start of the line is compared, as the text after the L is not fixed by this test.
    bool found = false;
    for (auto& [level, line] : LogLines::lines())
        found |= level == 2 && line.startsWith(QStringLiteral("receiveTessaroEvent: L"));
    EXPECT_TRUE(found);
    // Well-formed text under an unknown name is logged whole, with its code, at level 0.
    answer(0, u"Whatever", u"<x/>");
    EXPECT_TRUE(logged(QStringLiteral("[0] TessaroPlayBackEvent - Whatever, <x/>"), 0));
}
