// The pane's commands, host bridge, calendar and time line parts, and its save, print and tool launches, on the
// pane with a scripted connector.
#include "display/cbuttonctrl.h"
#include "display/search/controls/cdrawcalendar.h"
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"
#include "display/search/cpanecommands.h"
#include "display/search/panecalendar.h"
#include "display/search/panetimeline.h"
#include "searchfixture.h"
#include "searchpanepeer.h"
#include "skelvra/widgetwindow.h"
#include "win/namedlock.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStandardPaths>

#include <atomic>
#include <cstring>
#include <set>
#include <thread>

namespace
{

// the pane with its real commands, calendar and time line
class CommandsTest : public SearchFixture
{
protected:
    // Swaps the parts the base fixture put into the pane for the real ones. The fixture's own
    // pointers commands, calendar and timeline are cleared along with the parts they stood for, so
    // a test that used one would meet null instead of a replaced object. The real calendar and
    // time line are reached through cal() and panel() once openPane() has run.
    void SetUp() override
    {
        SearchFixture::SetUp();
        auto c = std::make_unique<CPaneCommands>(*pane);
        // The raw pointer is taken before the move, because c is empty once setCommands() has
        // taken over ownership.
        cmd = c.get();
        pane->setCommands(std::move(c));
        commands = nullptr;
        pane->setCalendar(nullptr);
        calendar = nullptr;
        pane->setTimeline(nullptr);
        timeline = nullptr;
        // Message boxes are collected instead of shown, so no test waits for a user. The handler
        // gets the text first, but each entry is stored as caption, bar, text, for example
        // "DVR|You have no default printer.".
        peer().errorBox() = [this](const QString& text, const QString& caption) {
            boxes.push_back(caption + QLatin1Char('|') + text);
        };
    }
    // The server type is set before open(), so the pane opens already knowing it. pump() then runs
    // the events that opening left pending, and the test starts from a settled pane.
    void openPane(int channels, int serverType = 2)
    {
        setServerType(serverType);
        open(channels);
        pump();
    }
    // Sends an event the way the host does, as UTF-16 pointers. A default QString is null and
    // arrives as a null pointer, which is how an event without parameters is tested; an empty but
    // non-null string would arrive as a pointer to an empty text. The local copy p keeps the
    // characters alive during the call.
    void event(const char16_t* name, const QString& params = {})
    {
        const std::u16string p = params.toStdU16String();
        cmd->OnNamedEvent(name, params.isNull() ? nullptr : p.c_str());
    }
    // the requests waiting, as "type" or "type:option", other records as "cN:value"
    std::vector<std::string> waiting()
    {
        std::vector<std::string> out;
        // The snapshot leaves the queue as it was, so a test may call waiting() and then still
        // read the requests. A connector record is given as its bare value, any other as kind and
        // value: a waiting division of 9 reads "c2:9".
        for (const WorkCommand& w : pane->queue().snapshot())
            out.push_back(w.kind == CmdConnector ? std::to_string(w.value)
                                                 : "c" + std::to_string(w.kind) + ":" + std::to_string(w.value));
        return out;
    }
    // Gives the queued connector requests in queue order as "type:option", such as "5:255".
    // Records of other kinds do not appear here; waiting() shows those.
    std::vector<std::string> requestsWithKinds()
    {
        std::vector<std::string> out;
        for (const VQCommand& c : queuedRequests())
            out.push_back(std::to_string(c.type) + ":" + std::to_string(c.option));
        return out;
    }
    // The cast is followed at once, so the pane must already hold a CSearchTimeline. Call it only
    // after openPane(), since SetUp() leaves the time line null; the same holds for cal() and its
    // CSearchCalendar.
    CTimelinePanel* panel() { return dynamic_cast<CSearchTimeline*>(pane->timeline())->panel(); }
    CDrawCalendar* cal() { return dynamic_cast<CSearchCalendar*>(pane->calendar())->control(); }
    // Sets the pane's current date directly, without an event and its requests. The time of day
    // becomes 10:00:00 whatever it was before.
    void setDate(int y, int m, int d)
    {
        PackedTime t = pane->currentDateTime();
        packTime(st(y, m, d, 10, 0, 0), t);
        pane->setCurrentDateTime(t);
    }

    // the commands' playback choices, as the tests set and read them
    CPaneCommandsPeer peer() { return CPaneCommandsPeer(*cmd); }
    // A live reference into the commands, not a copy: a value written here is what the next
    // command works with, and no request is queued for the change itself.
    PlaybackChoices& choice() { return peer().choices(); }

    // Not owned. The pane holds the commands, so the pointer is good only while the pane keeps
    // them.
    CPaneCommands* cmd = nullptr;
    ManualClock m_clock; // outlives the pane, which reads the clock until it is gone
};

// ---- host bridge ----

TEST_F(CommandsTest, EventNamesIgnoreCase)
{
    openPane(16);
    choice().thumbnailMode = true;
    pane->setVisibleMask(0x3f);
    pane->clearCommands();
    event(u"onplay");
    const auto sent = queuedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, VQ_Play);
    // The mask is the pane's visible mask and not all 16 channels: six visible cells give 0x3f.
    EXPECT_EQ(sent[0].channelMask, 0x3fu);
    // A play request uses startTime as raw bytes and not as a date. The first byte is 1 here,
    // where the pane also ends up playing forward.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&sent[0].startTime)[0], 1);
    EXPECT_EQ(sent[0].option, 1);
    EXPECT_TRUE(pane->play().forward());
}

// The order of the keys matters. With the month ahead of the year, the request still goes out for
// all 16 channels and with the year 2012, but its month is 0 and not 8. The other tests write the
// year first.
TEST_F(CommandsTest, CalendarTextWithTheMonthFirstAsksForMonthZero)
{
    openPane(16);
    pane->clearCommands();
    event(u"OnChangeCalendar", QStringLiteral("month=8;year=2012;day=27;"));
    const auto sent = queuedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, VQ_RecordDate);
    EXPECT_EQ(sent[0].startTime.wYear, 2012);
    EXPECT_EQ(sent[0].startTime.wMonth, 0);
    EXPECT_EQ(sent[0].channelMask, 0xffffu);
}

// One row of the table: the event sent, the server type and search mode it meets, and the requests
// that must follow in exactly this order. The name becomes the ending of the test's name.
struct RequestCase {
    const char* name;
    const char16_t* event;
    int serverType, mode;
    std::vector<std::string> expected; // "type:option"
};

// Adds the table row to the fixture. Each row runs as a test of its own with a fresh pane, so no
// queue or mode carries over from the row before.
class RequestTableTest : public CommandsTest, public testing::WithParamInterface<RequestCase>
{
};

TEST_P(RequestTableTest, QueuesTheRequestsOfTheModeAndServerType)
{
    const RequestCase& c = GetParam();
    openPane(16, c.serverType);
    // The mode and the date are in place before the queue is cleared, so whatever is found
    // afterwards comes from the event alone.
    pane->setSearchMode(c.mode);
    setDate(2012, 8, 27);
    pane->clearCommands();
    const bool modeChange = std::u16string(c.event) == u"OnChangeMode";
    event(c.event, modeChange ? QStringLiteral("mode=%1").arg(c.mode) : QStringLiteral("year=2012;month=8;day=27;"));
    // A mode change queues a record of kind 4 with the new mode ahead of its requests. The queue
    // is checked for being empty first, because front() on an empty vector is undefined.
    if (modeChange) {
        const std::vector<std::string> all = waiting();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front(), "c4:" + std::to_string(c.mode));
    }
    EXPECT_EQ(requestsWithKinds(), c.expected);
}

// How the rows hang together: a calendar event asks for types 4 and 6, a date event for 5 and 7, a
// mode event for both pairs. Mode 254 takes only 4 and 5, modes 1 and 2 only 6 and 7 with the mode
// as option, and 255 takes both sorts. In mode 255 server type 2 leaves out option 2. On a mode
// event type 2 also drops 4 and 6, while type 3 drops only 4. Type 5 carries option 255 only for a
// mode event in mode 255, otherwise 0.
const RequestCase kRequestCases[] = {
    {"MonthAllType1", u"OnChangeCalendar", 1, 255, {"4:0", "6:1", "6:2"}},
    {"MonthAllType2", u"OnChangeCalendar", 2, 255, {"4:0"}},
    {"MonthRecords", u"OnChangeCalendar", 1, 254, {"4:0"}},
    {"MonthKind2", u"OnChangeCalendar", 1, 2, {"6:2"}},
    {"DayAllType2", u"OnChangeDate", 2, 255, {"5:0", "7:1"}},
    {"DayAllType1", u"OnChangeDate", 1, 255, {"5:0", "7:1", "7:2"}},
    {"DayKind1", u"OnChangeDate", 2, 1, {"7:1"}},
    {"ModeAllType1", u"OnChangeMode", 1, 255, {"4:0", "5:255", "6:1", "7:1", "6:2", "7:2"}},
    {"ModeAllType2", u"OnChangeMode", 2, 255, {"5:255", "7:1"}},
    {"ModeAllType3", u"OnChangeMode", 3, 255, {"5:255", "6:1", "7:1", "6:2", "7:2"}},
    {"ModeRecordsType2", u"OnChangeMode", 2, 254, {"5:0"}},
    {"ModeRecordsType1", u"OnChangeMode", 1, 254, {"4:0", "5:0"}},
    {"ModeKind2Type1", u"OnChangeMode", 1, 2, {"6:2", "7:2"}},
    {"ModeKind1Type2", u"OnChangeMode", 2, 1, {"7:1"}},
};
// The last argument names each test after its row, so a failure shows "MonthAllType1" and not an
// index. GoogleTest wants these names unique and made of letters, digits and underscores, which a
// new row has to respect.
INSTANTIATE_TEST_SUITE_P(Tables, RequestTableTest, testing::ValuesIn(kRequestCases),
                         [](const testing::TestParamInfo<RequestCase>& i) { return std::string(i.param.name); });

TEST_F(CommandsTest, DayRequestCoversTheWholeDayAndDisablesThePane)
{
    openPane(16);
    pane->clearCommands();
    event(u"OnChangeDate", QStringLiteral("year=2012;month=8;day=27;"));
    // Pending events are run before the window's state is read.
    pump();
    EXPECT_FALSE(pane->window()->isEnabled());
    const auto sent = queuedRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].startTime.wDay, 27);
    // The event names only the day; the request spans it from 0:00:00 to 23:59:59, with the last
    // second included.
    EXPECT_EQ(sent[0].startTime.wHour, 0);
    EXPECT_EQ(sent[0].endTime.wHour, 23);
    EXPECT_EQ(sent[0].endTime.wMinute, 59);
    EXPECT_EQ(sent[0].endTime.wSecond, 59);
}

// Calls the executor directly to reach its failure path: the send returns false, the date already
// shown stays, and the pane becomes usable again without an answer from the server.
TEST_F(CommandsTest, RefusedMonthRequestKeepsTheDateAndEnablesThePane)
{
    openPane(16);
    setDate(2012, 8, 27);
    const PackedTime before = pane->currentDateTime();
    // Disabled by hand, so that finding the window enabled at the end proves the failure path
    // enabled it and not that it was never disabled.
    pane->window()->setEnabled(false);
    connector.sendResult = 0;
    VQCommand c{};
    c.type = VQ_RecordDate;
    c.startTime = st(2013, 1, 1);
    EXPECT_FALSE(pane->executor().SendVQCommand(&c));
    pump();
    EXPECT_EQ(pane->currentDateTime().date, before.date);
    EXPECT_TRUE(pane->window()->isEnabled());
    EXPECT_TRUE(pane->commandsEnabled());
    // The request gave only 1 January as its start. The logged range runs to the 31st, so the end
    // was worked out from the month.
    EXPECT_TRUE(logged(QStringLiteral("SendVQCommand::RecordDate (2013.01.01~2013.01.31) failed."), 0));
}

TEST_F(CommandsTest, EventNamesInAnyCaseDivisionTextWithABarAndScaleWithCase)
{
    openPane(16);
    pane->clearCommands();
    event(u"OnChangeDivision", QStringLiteral("x|9"));
    // The division is the number after the bar: "x|9" queues kind 2 with value 9, and what stands
    // before the bar has no effect on the result.
    EXPECT_EQ(waiting(), (std::vector<std::string>{"c2:9"}));
    // the later division takes the place of the one waiting
    event(u"ONCHANGEDIVISION", QStringLiteral("x|4"));
    event(u"onchangechannel", QStringLiteral("channel=3"));
    // a name no event has, and none
    event(u"OnChangeDivisions", QStringLiteral("x|1"));
    event(nullptr, QStringLiteral("x|1"));
    // Four events since the last look leave two records: the 9 has become 4, the channel was added
    // behind it, and the unknown and null names queued nothing.
    EXPECT_EQ(waiting(), (std::vector<std::string>{"c2:4", "c3:3"}));
    event(u"OnTimelineScale", QStringLiteral("scale=Hour"));
    EXPECT_EQ(panel()->ctrl()->level(), 0);
    // "minute" gives level 1 and "hour" level 0. Going there and back shows that each word really
    // switches the level.
    event(u"OnTimelineScale", QStringLiteral("scale=minute"));
    EXPECT_EQ(panel()->ctrl()->level(), 1);
    event(u"OnTimelineScale", QStringLiteral("scale=hour"));
    EXPECT_EQ(panel()->ctrl()->level(), 0);
}

TEST_F(CommandsTest, TimelineEventsPlaceShowAndScroll)
{
    openPane(16);
    // The four numbers are taken as the control's rectangle in the order x, y, width, height.
    event(u"OnTimelinePosition", QStringLiteral("x=10;y=500;width=600;height=120;"));
    EXPECT_EQ(panel()->ctrl()->geometry(), QRect(10, 500, 600, 120));
    event(u"OnTimelineChannelCount", QStringLiteral("count=8"));
    EXPECT_EQ(panel()->ctrl()->visibleRows(), 8);
    // A count of 6 is not taken over: the rows stay at the 8 set before.
    event(u"OnTimelineChannelCount", QStringLiteral("count=6"));
    EXPECT_EQ(panel()->ctrl()->visibleRows(), 8);
    event(u"OnTimelineStartChannel", QStringLiteral("channel=4"));
    EXPECT_EQ(panel()->ctrl()->firstRow(), 4);
    event(u"OnTimelineStartTime", QStringLiteral("hour=13;minute=20;second=5;"));
    // The left edge is kept as a second of the day: 13:20:05 is 46800 + 1200 + 5 = 48005.
    EXPECT_EQ(panel()->ctrl()->leftSecond(), 13 * 3600 + 20 * 60 + 5);
    // The control and its vertical scroll bar hide and show together, so both are checked each
    // time.
    event(u"OnTimelineShow", QStringLiteral("show=false"));
    EXPECT_TRUE(panel()->ctrl()->isHidden());
    EXPECT_TRUE(panel()->verticalBar()->isHidden());
    event(u"OnTimelineShow", QStringLiteral("show=true"));
    EXPECT_FALSE(panel()->ctrl()->isHidden());
    EXPECT_FALSE(panel()->verticalBar()->isHidden());
}

TEST_F(CommandsTest, SelectedTimeOutsideTheListDoesNothing)
{
    openPane(16);
    // One span means a list with the single position 0, so 1 and -1 are the nearest positions
    // outside it on either side.
    addSpans(0, {{st(2012, 8, 27, 9), st(2012, 8, 27, 10)}});
    pane->clearCommands();
    event(u"OnSelectedTime", QStringLiteral("position=1"));
    event(u"OnSelectedTime", QStringLiteral("position=-1"));
    EXPECT_TRUE(waiting().empty());
}

TEST_F(CommandsTest, SpeedEventTakesWholeRatesOnly)
{
    openPane(16);
    // A rate of 0 and an event without parameters both leave the speed at its initial 1.0.
    event(u"OnChangeSpeed", QStringLiteral("rate=0"));
    event(u"OnChangeSpeed");
    EXPECT_EQ(choice().speed, 1.0);
    // 20 is accepted although the speed buttons stop at 10, so the event is not bound to the
    // buttons' steps.
    event(u"OnChangeSpeed", QStringLiteral("rate=20"));
    EXPECT_EQ(choice().speed, 20.0);
}

// ---- commands ----

TEST_F(CommandsTest, DivisionFourPagesThroughSixteenChannelsAndWraps)
{
    openPane(16);
    cmd->ChangeDivision(4, 0, false);
    ASSERT_EQ(pane->visibleMask(), 0xfu);
    std::vector<uint32_t> pages;
    for (int i = 0; i < 4; ++i) {
        // Pressing the button of the division already shown turns the page instead of changing the
        // layout. The first channel goes 0, 4, 8, 12 and back to 0, which gives the masks 0xf0,
        // 0xf00, 0xf000 and 0xf.
        cmd->OnCommand(kIdDivisionBase + 4);
        pages.push_back(pane->visibleMask());
    }
    EXPECT_EQ(pages, (std::vector<uint32_t>{0xf0, 0xf00, 0xf000, 0xf}));
    EXPECT_EQ(choice().firstChannel, 0);
}

TEST_F(CommandsTest, DivisionNineFromTheSecondPageShowsTheFirstNine)
{
    openPane(16);
    cmd->ChangeDivision(4, 4, false);
    cmd->SelectChannel(5);
    ASSERT_EQ(pane->currentChannel(), 5);
    // Pressing the button of another division changes the layout. The page start 4 is not carried
    // over: channels 0 to 8 are shown, mask 0x1ff, with the current channel 5 among them, and the
    // division left behind is remembered.
    cmd->OnCommand(kIdDivisionBase + 9);
    EXPECT_EQ(choice().division, 9);
    EXPECT_EQ(choice().firstChannel, 0);
    EXPECT_EQ(pane->visibleMask(), 0x1ffu);
    EXPECT_EQ(choice().previousDivision, 4);
}

// Selects the channel that is already current, in three situations. What SelectChannel() returns
// and whether it touches the sound depend on the layout and the channel, so its result must not be
// read as plain success or failure.
TEST_F(CommandsTest, ChannelButtonsInDivisionsOneAndTwo)
{
    openPane(16);
    cmd->ChangeDivision(1, 4, false);
    cmd->SelectChannel(4);
    // the fifth channel again: nothing happens
    EXPECT_FALSE(cmd->SelectChannel(4));
    cmd->OnCommand(kIdChannelFirst + 4);
    EXPECT_EQ(choice().firstChannel, 4);
    // the second channel, already shown alone: true, and the view stays
    cmd->ChangeDivision(1, 1, false);
    cmd->SelectChannel(1);
    EXPECT_TRUE(cmd->SelectChannel(1));
    cmd->OnCommand(kIdChannelFirst + 1);
    EXPECT_EQ(choice().division, 1);
    EXPECT_EQ(choice().firstChannel, 1);
    // Stops the test if the button does not exist, because the next line follows the pointer.
    ASSERT_NE(pane->button(kIdDivisionBase + 4), nullptr);
    EXPECT_TRUE(pane->button(kIdDivisionBase + 4)->buttonEnabled());

    // division 2, one of the first four current: it takes the sound, the layout stays
    cmd->ChangeDivision(2, 0, false);
    cmd->SelectChannel(2);
    // With no audio channel set, a later value of 2 can only come from the call below. That call
    // returns false and still moves the sound, sending one mute request with mask 1 << 2 = 4.
    choice().audioChannel = -1;
    pane->clearCommands();
    EXPECT_FALSE(cmd->SelectChannel(2));
    EXPECT_EQ(choice().audioChannel, 2);
    EXPECT_EQ(choice().division, 2);
    const auto sent = queuedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, VQ_Mute);
    EXPECT_EQ(sent[0].channelMask, 1u << 2);
}

TEST_F(CommandsTest, SpeedButtonsFollowTheLadder)
{
    openPane(16);
    cmd->ChangeDivision(4, 0, false);
    std::vector<double> speeds;
    // From 1, six presses climb to 10, the top step, where the right button is disabled.
    for (int i = 0; i < 6; ++i) {
        cmd->OnCommand(kIdSpeedRight);
        speeds.push_back(choice().speed);
    }
    EXPECT_EQ(speeds, (std::vector<double>{2, 3, 4, 5, 8, 10}));
    EXPECT_FALSE(pane->button(kIdSpeedRight)->buttonEnabled());
    // Eight presses are exactly the way down from 10: 8, 5, 4, 3, 2, 1, 0.5, 0.1. There the left
    // button is disabled in turn.
    for (int i = 0; i < 8; ++i) cmd->OnCommand(kIdSpeedLeft);
    EXPECT_DOUBLE_EQ(choice().speed, 0.1);
    EXPECT_FALSE(pane->button(kIdSpeedLeft)->buttonEnabled());
    cmd->OnCommand(kIdSpeedRight);
    EXPECT_DOUBLE_EQ(choice().speed, 0.5);

    // division 20 holds the speed at 5
    cmd->ChangeDivision(20, 0, false);
    choice().speed = 5;
    pane->clearCommands();
    cmd->OnCommand(kIdSpeedRight);
    EXPECT_EQ(choice().speed, 5.0);
    const auto sent = queuedRequests();
    ASSERT_FALSE(sent.empty());
    double sentSpeed = 0;
    // A speed request carries its value as a double in the bytes of startTime. memcpy reads it
    // back without treating a SYSTEMTIME as a double, which the language's aliasing rules forbid.
    // The request goes out even though the speed stayed at 5.
    std::memcpy(&sentSpeed, &sent.back().startTime, sizeof sentSpeed);
    EXPECT_EQ(sent.back().type, VQ_Speed);
    EXPECT_EQ(sentSpeed, 5.0);
}

// The window thread changes the speed, the division and the repeat range while a connector thread draws pictures of
// changing size (each deciding the key-frame mode again), asks for the speed and copies the choices.
TEST_F(CommandsTest, ChoicesChangedWhileAnotherThreadDrawsStayWhole)
{
    openPane(16);
    const SYSTEMTIME day = st(2024, 3, 5);
    setDate(2024, 3, 5);
    // The recording reaches to 11:30 so that it covers every range used below: the latest one, k =
    // 29, runs from 9:29 to 11:29.
    addSpans(0, {{st(2024, 3, 5, 9, 0, 0), st(2024, 3, 5, 11, 30, 0)}});
    cmd->ChangeDivision(4, 0, true);
    pane->gotoTime(st(2024, 3, 5, 10, 0, 0), false, true);
    pane->setDrawEnabled(true);
    CTimelineCtrl* tl = panel()->ctrl();
    tl->setDay(day);
    LRESULT r = 0;
    // range k: from 9:00 + k minutes, two hours long, the pictures' 10:00 always inside
    auto setRange = [&](int k) {
        // The range is first set in the control, and the message then makes the commands take it
        // over. The start minute changes with k while the length stays two hours, which lets a
        // reader recognise a half-written range.
        tl->setRepeat(9 * 3600 + 60 * k, 11 * 3600 + 60 * k);
        cmd->OnMessage(UM_SEARCH_TIMELINE, CTimelineCtrl::RepeatChanged, 0, r);
    };
    // One range is set before the thread starts, so the drawing thread may demand a repeat range
    // from its very first copy.
    setRange(0);
    ASSERT_TRUE(choice().durationRepeat);
    const double kSpeeds[] = {2, 1, 4, 8};
    const int kDivisions[] = {9, 4};

    BITMAPINFOHEADER small{}, large{};
    const std::vector<uint8_t> smallPixels = yuy2(16, 8, 80, 128, 128, &small);
    const std::vector<uint8_t> largePixels = yuy2(32, 16, 80, 128, 128, &large);
    FILETIME ft{};
    const SYSTEMTIME shot = st(2024, 3, 5, 10, 0, 0);
    SystemTimeToFileTime(&shot, &ft);

    std::atomic<bool> done{false};
    std::atomic<int> copies{0}, torn{0};
    std::thread drawer([&] {
        // Runs until the window thread is done, but at least 50 rounds, so there are copies to
        // judge even if the window thread finishes first.
        for (int i = 0; !done.load() || i < 50; ++i) {
            const bool big = i % 2 != 0;
            pane->onPicture(0, u"CH", ft.dwLowDateTime, ft.dwHighDateTime, big ? &large : &small,
                            big ? largePixels.data() : smallPixels.data());
            pane->queueControl(-1, VQ_Speed, true, 0);
            pane->onPlayAction(0x1, u"speed");
            // A copy of all choices in one go. The checks below look at fields that belong
            // together and would disagree if a write landed in the middle of the copy.
            const PlaybackChoices c = pane->choices();
            // A start from one range joined to the end of the next would lie 7260 seconds apart
            // instead of 7200, so even a shift of one minute is noticed.
            const int64_t start = calendarSeconds(c.repeatStart), end = calendarSeconds(c.repeatEnd);
            // The initial speed 1 is also one of the speeds written, so copies made before the
            // first SetSpeed() pass as well.
            const bool speedWritten = c.speed == 1 || c.speed == 2 || c.speed == 4 || c.speed == 8;
            const bool rangeWhole = c.durationRepeat && end - start == 2 * 3600 && c.repeatStart.wHour == 9 &&
                                    c.repeatStart.wDay == 5 && c.repeatEnd.wDay == 5;
            if (!speedWritten || (c.division != 4 && c.division != 9) || !rangeWhole) ++torn;
            ++copies;
        }
    });
    const int kRounds = 200;
    // Each round changes three groups of choices one after the other. A copy may therefore mix an
    // old speed with a new division; only the values themselves and the two ends of the range have
    // to fit.
    for (int i = 0; i < kRounds; ++i) {
        cmd->SetSpeed(kSpeeds[i % 4]);
        cmd->ChangeDivision(kDivisions[i % 2], 0, true);
        setRange(i % 30);
    }
    // The flag ends the loop and join() waits for it. Only then are the counters and choices read,
    // with no other thread writing.
    done = true;
    drawer.join();
    EXPECT_GT(copies.load(), 0);
    EXPECT_EQ(torn.load(), 0);

    // the drawing thread's key-frame writes lost none of the window thread's last choices
    const int last = kRounds - 1;
    // The last round is 199, which leaves speed 8 (199 % 4 = 3), division 4 (199 % 2 = 1) and the
    // range 9:19 to 11:19 (199 % 30 = 19).
    EXPECT_EQ(choice().speed, kSpeeds[last % 4]);
    EXPECT_EQ(choice().division, kDivisions[last % 2]);
    EXPECT_EQ(choice().repeatStart.wMinute, last % 30);
    EXPECT_EQ(choice().repeatEnd.wHour, 11);

    // and its own last decision is the one kept
    queuedRequests();
    // The older requests were taken out just before, so exactly one is expected. It is queued from
    // a thread of its own, as the drawing thread did, and joined at once so nothing runs beside
    // the checks.
    std::thread([&] { pane->queueControl(-1, VQ_Speed, true, 0); }).join();
    const auto sent = queuedRequests();
    ASSERT_EQ(sent.size(), 1u);
    double sentSpeed = 0;
    std::memcpy(&sentSpeed, &sent[0].startTime, sizeof sentSpeed);
    EXPECT_EQ(sentSpeed, kSpeeds[last % 4]);
    // Option 0 in the request stands for key frames only; the stored choice must agree with what
    // was sent.
    EXPECT_EQ(choice().keyFrameOnly, sent[0].option == 0);
    pump();
}

// Presses made while the pane is busy or its commands are disabled are dropped and not kept for
// later: after three presses the speed is 2, the result of the last one alone.
TEST_F(CommandsTest, ButtonsWaitWhileBusyOrDisabled)
{
    openPane(16);
    pane->exchangeBusy(1);
    cmd->OnCommand(kIdSpeedRight);
    EXPECT_EQ(choice().speed, 1.0);
    pane->exchangeBusy(0);
    pane->setCommandsEnabled(false);
    cmd->OnCommand(kIdSpeedRight);
    EXPECT_EQ(choice().speed, 1.0);
    pane->setCommandsEnabled(true);
    cmd->OnCommand(kIdSpeedRight);
    EXPECT_EQ(choice().speed, 2.0);
}

// On server type 1 the button walks 255, 254, 1, 2 and round again.
TEST_F(CommandsTest, ModeButtonCyclesOnServerType1)
{
    openPane(16, 1);
    std::vector<int> modes;
    for (int i = 0; i < 4; ++i) {
        pane->clearCommands();
        cmd->OnCommand(kIdModeChange);
        const auto w = pane->queue().snapshot();
        ASSERT_FALSE(w.empty());
        ASSERT_EQ(w.front().kind, CmdChangeMode);
        modes.push_back(w.front().value);
        // The button only queues the mode it wants. No work thread carries the record out here, so
        // the test sets the mode itself; without that, each press would start from the same mode.
        pane->setSearchMode(w.front().value);
    }
    EXPECT_EQ(modes, (std::vector<int>{254, 1, 2, 255}));
}

TEST_F(CommandsTest, DoubleClickGoesToOneCellAndBack)
{
    openPane(16);
    cmd->ChangeDivision(9, 0, false);
    LRESULT r = 0;
    // The double click carries the display's number, 3, which becomes the single channel shown and
    // the current one.
    ASSERT_TRUE(cmd->OnMessage(UM_PANE_ACTION, kActDoubleClick, 3, r));
    EXPECT_EQ(choice().division, 1);
    EXPECT_EQ(choice().firstChannel, 3);
    EXPECT_EQ(pane->currentChannel(), 3);
    // The same double click in a single cell undoes the first, restoring the division and its page
    // start.
    cmd->OnMessage(UM_PANE_ACTION, kActDoubleClick, 3, r);
    EXPECT_EQ(choice().division, 9);
    EXPECT_EQ(choice().firstChannel, 0);
    // a right click in one cell flips the fit
    cmd->OnMessage(UM_PANE_ACTION, kActDoubleClick, 3, r);
    cmd->OnMessage(UM_PANE_ACTION, kActRightClick, 3, r);
    EXPECT_TRUE(choice().fitToCell);
}

TEST_F(CommandsTest, ShownAgainWithinThreeMinutesStartsNothing)
{
    ManualClock& clock = m_clock;
    // The clock is in place before the pane opens, so the time since the last day query is
    // entirely in the test's hands.
    win::setClock(&clock);
    openPane(16);
    pane->setHostReady();
    // 179 seconds ago is one second short of the limit. The clock then moves on by 1000 ms to
    // exactly 180 seconds, which already counts as long enough.
    pane->setLastDayQueryMs(clock.utcMs() - 179 * 1000);
    pane->clearCommands();
    pane->windowProc(UM_CHANGE_PANE, 4, 0);
    pump();
    EXPECT_FALSE(pane->workThreadRunning());
    // three whole minutes: the playback set-up starts again (its ready record and the work thread)
    clock.advanceMs(1000);
    pane->windowProc(UM_CHANGE_PANE, 4, 0);
    pump();
    EXPECT_TRUE(pane->workThreadRunning());
    // The restarted thread is stopped here, so it is not left working while the fixture is taken
    // down.
    pane->stopWorkThread();
}

TEST_F(CommandsTest, MarksReachTheCalendarAndItsPicksTheBridge)
{
    openPane(16);
    cal()->setDate(QDate(2012, 8, 1));
    LRESULT r = 0;
    // The days arrive as a bit mask in which bit n stands for day n + 1: 1 << 26 marks the 27th
    // and bit 0 the 1st.
    cmd->OnMessage(UM_PANE_ACTION, kActMarkDays, (1 << 26) | 1, r);
    EXPECT_TRUE(cal()->isMarked(27));
    EXPECT_TRUE(cal()->isMarked(1));
    EXPECT_FALSE(cal()->isMarked(2));
    pane->clearCommands();
    // Raises the calendar's signal by hand in place of a mouse pick. The request that follows
    // shows that the signal is connected to the commands' event handling.
    emit cal()->sg_namedEvent(QStringLiteral("OnChangeDate"), QStringLiteral("year=2012;month=8;day=27;"));
    const auto sent = queuedRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].type, VQ_RecordTime);
    EXPECT_EQ(sent[0].startTime.wDay, 27);
}

TEST_F(CommandsTest, TimelineRepeatRangeAndClicks)
{
    openPane(16);
    CTimelineCtrl* tl = panel()->ctrl();
    SYSTEMTIME day = st(2012, 8, 27);
    tl->setDay(day);
    // The control counts in seconds of the day: 9 * 3600 + 1800 = 34200 is 9:30. The message only
    // reports a change, and the commands turn the control's seconds into times on its day.
    tl->setRepeat(9 * 3600 + 1800, 10 * 3600);
    LRESULT r = 0;
    cmd->OnMessage(UM_SEARCH_TIMELINE, CTimelineCtrl::RepeatChanged, 0, r);
    EXPECT_TRUE(choice().durationRepeat);
    EXPECT_EQ(choice().repeatStart.wHour, 9);
    EXPECT_EQ(choice().repeatStart.wMinute, 30);
    EXPECT_EQ(choice().repeatEnd.wHour, 10);
    // a click on the rows drops the range and goes there
    cmd->OnMessage(UM_SEARCH_TIMELINE, CTimelineCtrl::GotoSecond, 11 * 3600, r);
    EXPECT_FALSE(choice().durationRepeat);
    // -1 is the control's value for no range, so the range is gone from the control as well as
    // from the choices.
    EXPECT_EQ(tl->repeatStartSecond(), -1);
    // ignored while busy and in thumbnail mode
    tl->setRepeat(100, 200);
    pane->exchangeBusy(1);
    cmd->OnMessage(UM_SEARCH_TIMELINE, CTimelineCtrl::RepeatChanged, 0, r);
    EXPECT_FALSE(choice().durationRepeat);
    pane->exchangeBusy(0);
    // the control's own clicks arrive as posted messages
    cmd->OnMessage(UM_SEARCH_TIMELINE, CTimelineCtrl::LevelChanged, 2, r);
    EXPECT_EQ(panel()->lastAppliedLevel(), 2);
    EXPECT_FALSE(panel()->horizontalBar()->isHidden());
}

// Shared by the whole test program, because recordPanorama() is called through a plain function
// pointer and cannot hold state of its own. A test has to clear the list before it counts calls.
std::vector<std::vector<int32_t>>& panoramaCalls()
{
    static std::vector<std::vector<int32_t>> calls;
    return calls;
}

// Takes the place of the connector's panorama function. Each call is kept as on, channel, mode,
// base, option, so index 0 tells switching on from switching off.
int32_t recordPanorama(int32_t on, int32_t channel, int32_t mode, int32_t base, int32_t option)
{
    panoramaCalls().push_back({on, channel, mode, base, option});
    return 1;
}

// Follows the whole way through thumbnail search: in from division 9, down to one hour, a
// selection there, back up, and out again.
TEST_F(CommandsTest, ThumbnailSearchWalksItsLevelsAndGivesTheDivisionBack)
{
    openPane(16);
    panoramaCalls().clear();
    pane->connector().SetPanorama = &recordPanorama;
    cmd->ChangeDivision(9, 0, false);
    setDate(2012, 8, 27);
    pane->clearCommands();
    cmd->OnCommand(kIdPanorama);
    EXPECT_TRUE(choice().thumbnailMode);
    // The stored division stays 9 although 25 cells are shown. That is what leaving the mode
    // relies on to restore the view.
    EXPECT_EQ(choice().division, 9);
    EXPECT_EQ(pane->visibleMask(), (1u << 25) - 1);
    EXPECT_FALSE(pane->button(kIdModeChange)->buttonEnabled());
    ASSERT_EQ(panoramaCalls().size(), 1u);
    EXPECT_EQ(panoramaCalls()[0][0], 1);
    EXPECT_EQ(panoramaCalls()[0][2], 0);
    auto sent = queuedRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, VQ_Goto);
    // 25 cells are visible but only 24 are asked for, one for each hour of the day, so the last
    // cell of the 5 x 5 grid stays without a request.
    EXPECT_EQ(sent[0].channelMask, (1u << 24) - 1);
    EXPECT_EQ(sent[0].startTime.wDay, 27);
    // its cells lay out by the level: 25 as 5 x 5, 6 as 3 x 2
    EXPECT_EQ(pane->cellRect(0, true).width(), pane->videoArea().width() / 5);

    // a double click on hour 14 opens its six ten-minute blocks; an index past them is refused
    LRESULT r = 0;
    cmd->OnMessage(UM_SEARCH_THUMBNAIL, 1, 14, r);
    EXPECT_EQ(choice().thumbnailLevel, 1);
    EXPECT_EQ(choice().thumbnailHour, 14);
    EXPECT_EQ(pane->visibleMask(), 0x3fu);
    EXPECT_EQ(pane->cellRect(0, true).width(), pane->videoArea().width() / 3);
    EXPECT_EQ(panel()->ctrl()->level(), 1);
    // The time line follows into the hour: its left edge moves to 14 * 3600 = 50400.
    EXPECT_EQ(panel()->ctrl()->leftSecond(), 14 * 3600);
    cmd->OnMessage(UM_SEARCH_THUMBNAIL, 1, 7, r);
    EXPECT_EQ(choice().thumbnailLevel, 1);
    // The first number of the message tells the actions apart: 1 opens a cell, 2 goes back up a
    // level, 3 only selects, here cell 4.
    cmd->OnMessage(UM_SEARCH_THUMBNAIL, 3, 4, r);
    EXPECT_EQ(choice().thumbnailSelection, 4);
    cmd->OnMessage(UM_SEARCH_THUMBNAIL, 2, 0, r);
    EXPECT_EQ(choice().thumbnailLevel, 0);

    // leaving gives the division and its page back
    pane->exchangeBusy(0);
    // Buttons are ignored while the pane is busy, so the busy mark had to be cleared before this
    // press could leave the mode.
    cmd->OnCommand(kIdPanorama);
    EXPECT_FALSE(choice().thumbnailMode);
    EXPECT_EQ(choice().division, 9);
    EXPECT_EQ(pane->visibleMask(), 0x1ffu);
    EXPECT_TRUE(pane->button(kIdModeChange)->buttonEnabled());
    EXPECT_EQ(panoramaCalls().back()[0], 0);
}

// ---- save, print, tools ----

class ExportTest : public CommandsTest
{
protected:
    QString desktopSave() const { return homePath() + QStringLiteral("/Desktop/DVRSave"); }
    // The tool started in these tests writes what it was given to report.txt: its arguments as
    // "arg:" lines and the text from its input as a "secret:" line. Empty lines are removed, so an
    // empty report gives an empty list.
    QStringList report() const
    {
        QStringList lines = QString::fromUtf8(readModuleFile(QStringLiteral("report.txt"))).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
};

TEST_F(ExportTest, SaveProposesTheDisplayAndPictureTimeInTheSaveFolder)
{
    openPane(16);
    pane->setPlayTime(st(2012, 8, 27, 10, 5, 7));
    choice().selectedDisplay = 3;
    QString proposed;
    // The empty name returned stands for a cancelled dialog, so only the proposal is tested and
    // nothing is saved.
    peer().saveDialog() = [&](const QString& p) {
        proposed = p;
        return QString();
    };
    cmd->OnCommand(kIdSave);
    // Display 3 is written as 04, counted from one and padded to two digits. The folder has been
    // created by then, even though the dialog was cancelled.
    EXPECT_EQ(proposed, desktopSave() + QStringLiteral("/04_2012-08-27_10-05-07.jpg"));
    EXPECT_TRUE(QDir(desktopSave()).exists());

    // thumbnail level 1: hour 14, selection 3, last picture at minute 47
    choice().thumbnailMode = true;
    choice().thumbnailLevel = 1;
    choice().thumbnailHour = 14;
    choice().thumbnailSelection = 3;
    {
        // The thumbnail's picture time is written under the pane's time lock, and the block ends
        // the lock before pictureTime() is called.
        std::lock_guard<std::recursive_mutex> lock(pane->timeLock());
        searchPaneState(*pane).thumbnailPictureTime() = st(2012, 8, 27, 9, 47, 12);
    }
    // The hour comes from the opened thumbnail, 14, and not from the picture's 9. Block 3 starts
    // at minute 30, and the picture's 47 adds its last digit: 30 + 47 % 10 = 37.
    const SYSTEMTIME t = cmd->pictureTime();
    EXPECT_EQ(t.wHour, 14);
    EXPECT_EQ(t.wMinute, 37);
}

TEST_F(ExportTest, NoSelectedDisplayOrACancelSavesNothing)
{
    openPane(4);
    int asked = 0;
    peer().saveDialog() = [&](const QString&) {
        ++asked;
        return QString();
    };
    // Display 40 does not exist in a pane of four channels, so the save stops before its dialog is
    // asked for.
    choice().selectedDisplay = 40;
    cmd->OnCommand(kIdSave);
    cmd->OnCommand(kIdPrint);
    EXPECT_EQ(asked, 0);
    choice().selectedDisplay = 0;
    cmd->OnCommand(kIdSave);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QDir(desktopSave()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportTest, SaveWithARepeatRangeOnServerType1DoesNothing)
{
    // The tool is installed although it must not run; otherwise a missing report could simply mean
    // there was nothing to start.
    ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("KZRemoteBackup")));
    openPane(16, 1);
    choice().durationRepeat = true;
    int asked = 0;
    peer().saveDialog() = [&](const QString&) {
        ++asked;
        return QString();
    };
    cmd->OnCommand(kIdSave);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(moduleFolder() + QStringLiteral("/report.txt")));
}

// The whole report is compared, so an additional argument, such as one showing the password, would
// fail the test. Command lines can be read by other processes, which is why the password may
// appear only in the text passed to the tool's input.
TEST_F(ExportTest, RemoteBackupGetsTheRepeatRangeAndThePasswordOnlyOnItsInput)
{
    ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("KZRemoteBackup")));
    openPane(16, 2);
    SearchLogin login;
    login.address = u"127.0.0.1";
    login.port = 9010;
    login.userId = u"admin";
    login.password = u"pa ss";
    pane->setLogin(login);
    choice().durationRepeat = true;
    choice().repeatStart = st(2012, 8, 27, 9, 30);
    choice().repeatEnd = st(2012, 8, 27, 10, 0);
    cmd->OnCommand(kIdSave);
    // The expected seconds are worked out in local time, the QDateTime default, instead of being
    // written as fixed numbers, so the test holds in any time zone.
    const qint64 start = QDateTime(QDate(2012, 8, 27), QTime(9, 30)).toSecsSinceEpoch();
    const qint64 end = QDateTime(QDate(2012, 8, 27), QTime(10, 0)).toSecsSinceEpoch();
    EXPECT_EQ(report(), (QStringList{QStringLiteral("arg:/name=127.0.0.1"), QStringLiteral("arg:/ip=127.0.0.1"),
                                     QStringLiteral("arg:/port=9010"), QStringLiteral("arg:/user=admin"),
                                     QStringLiteral("arg:/tch=16"), QStringLiteral("arg:/st=%1").arg(start),
                                     QStringLiteral("arg:/et=%1").arg(end), QStringLiteral("secret:pa ss")}));
}

TEST_F(ExportTest, FileExportStartsTheToolForTheChannelsSpansAndEnablesCommandsAgain)
{
    ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("Search.Vantrel")));
    openPane(16);
    cmd->SelectChannel(2);
    // Two spans with a gap between them. The tool gets one range from the first start to the last
    // end, 9:00 to 12:30, with the gap inside it.
    addSpans(2, {{st(2012, 8, 27, 9), st(2012, 8, 27, 10)}, {st(2012, 8, 27, 11), st(2012, 8, 27, 12, 30)}});
    cmd->OnCommand(kIdPowerSearch);
    const qint64 start = QDateTime(QDate(2012, 8, 27), QTime(9, 0)).toSecsSinceEpoch();
    const qint64 end = QDateTime(QDate(2012, 8, 27), QTime(12, 30)).toSecsSinceEpoch();
    EXPECT_EQ(report(),
              (QStringList{QStringLiteral("arg:/path="), QStringLiteral("arg:/tch=16"), QStringLiteral("arg:/ch=2"),
                           QStringLiteral("arg:/st=%1").arg(start), QStringLiteral("arg:/et=%1").arg(end),
                           QStringLiteral("arg:/ps=true"), QStringLiteral("secret:")}));
    EXPECT_TRUE(pane->commandsEnabled());
    EXPECT_FALSE(cal()->datePicking());
    // The commands are enabled again by the time they are checked, so only the log can show that
    // they were disabled while the tool was started.
    EXPECT_TRUE(logged(QStringLiteral("EnableCommand = false"), 3));
    EXPECT_TRUE(logged(QStringLiteral("EnableCommand = true"), 3));
}

TEST_F(ExportTest, FileExportRefusesWhileAnExportDialogIsOpen)
{
    ASSERT_TRUE(installFile(QStringLiteral(WIN_TESTTOOL), QStringLiteral("Search.Vantrel")));
    openPane(16);
    // Holds the lock an open export would hold. It must be acquired here, or the refusal would not
    // be the test's own doing.
    win::NamedLock open(u"File Export");
    ASSERT_TRUE(open.acquired());
    cmd->OnCommand(kIdPowerSearch);
    EXPECT_EQ(boxes, (std::vector<QString>{QStringLiteral("DVR|Please execute, after term of file export ")}));
    EXPECT_FALSE(QFile::exists(moduleFolder() + QStringLiteral("/report.txt")));
}

TEST_F(ExportTest, AreaSnapshotWritesConvasAndCopiesItToTheChosenFile)
{
    openPane(4, 2);
    pane->setPlayTime(st(2012, 8, 27, 10, 5, 7));
    const QString chosen = moduleFolder() + QStringLiteral("/area.jpg");
    peer().saveDialog() = [&](const QString&) { return chosen; };
    cmd->OnCommand(kIdAreaSnapshot);
    const QString convas = homePath() + QStringLiteral("/Documents/Convas.jpg");
    // The picture is first written to the Documents folder and then copied to the chosen file.
    // Both are checked, the copy by loading it and comparing its size with the video area.
    ASSERT_TRUE(QFile::exists(convas));
    const QImage area(chosen);
    EXPECT_EQ(area.size(), pane->videoArea().size());
}

// Needs a machine without a default printer. The missing printer is reported only after the dialog
// was accepted with 1.
TEST_F(ExportTest, PrintWithoutAPrinterSaysSo)
{
    openPane(4);
    choice().selectedDisplay = 0;
    int asked = 0;
    peer().printDialog() = [&] {
        ++asked;
        return 1;
    };
    cmd->OnCommand(kIdPrint);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(boxes, (std::vector<QString>{QStringLiteral("DVR|You have no default printer.")}));
    // With -1 from the dialog the print ends without a word: the count stays at the one box from
    // before.
    peer().printDialog() = [] { return -1; };
    cmd->OnCommand(kIdPrint);
    EXPECT_EQ(boxes.size(), 1u);
}

// ---- layout on the PC skin ----

// Every shown control, the video area and the drawn indicators lie inside the pane and apart from each other, at the
// smallest size the host gives the pane, at the design size and on a large screen, with the time line at the day and
// at the hour (with its scroll bar).
TEST_F(CommandsTest, OnThePcSkinEveryControlLiesInsideThePaneApartFromTheOthers)
{
    DisplayLibrary& lib = displayLibrary();
    // The skin's folder and ini files are set before openPane(), so the pane is built with this
    // skin from the start.
    lib.moduleFolder = QStringLiteral(DVR_PC_DIR).toStdU16String();
    lib.imageIni = lib.moduleFolder + u"/Oxwyn.Image.q7c.ini";
    lib.displayIni = lib.moduleFolder + u"/Oxwyn.Display.ini";
    openPane(20);
    pane->showChannelButtons();
    QWidget* w = pane->window();
    w->window()->show(); // a hidden window gets no size events
    std::set<QWidget*> displays;
    for (int i = 0; i < pane->displayCount(); ++i) displays.insert(wnd::widgetOf(pane->displayForChannel(i)->GetHwnd()));
    for (const QSize size : {QSize(1000, 720), QSize(1024, 768), QSize(1920, 1080)}) {
        for (int level : {0, 1}) {
            w->resize(size);
            pump();
            // The level is applied after the resize events have run, so it is laid out at the new
            // size.
            cmd->applyLevel(level, false);
            // The check returns its findings as texts. Comparing with an empty list makes a
            // failure print every fault, followed by the size and level.
            EXPECT_EQ(paneLayoutFaults(w, pane->videoArea(),
                                       {{QStringLiteral("mode"), pane->modeRect()},
                                        {QStringLiteral("speed"), pane->speedRect()}},
                                       displays),
                      std::vector<std::string>{})
                << size.width() << "x" << size.height() << " level " << level;
        }
    }
    // the calendar's title clear of its arrows in every month
    CDrawCalendar* c = cal();
    // Day 28 exists in all twelve months, so every setDate() here gets a valid date.
    for (int m = 1; m <= 12; ++m) {
        c->setDate(QDate(2026, m, 28));
        EXPECT_FALSE(c->titleRect().intersects(c->leftArrowRect())) << m;
        EXPECT_FALSE(c->titleRect().intersects(c->rightArrowRect())) << m;
    }
}

} // namespace
