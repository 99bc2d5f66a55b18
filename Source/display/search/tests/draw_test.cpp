/*
 * Tests how the search pane reacts to three kinds of input: play answers, control requests and
 * decoded pictures. The DrawTest fixture opens the pane with two visible channels. The tests push
 * input through calls such as onPlayAction, queueControl and onPicture, then read back the
 * buttons, display texts, timers and request queue. Reading the queue with queuedRequests also
 * empties it, so each check sees only what was queued since the last read. A goto switches drawing
 * off, so tests that feed pictures after one must switch it on again themselves.
 */
#include "display/cbuttonctrl.h"
#include "searchfixture.h"

#include <QPaintEvent>
#include <QTest>

#include <cstring>

namespace
{

SYSTEMTIME at(int h, int m, int s = 0)
{
    return st(2024, 3, 5, h, m, s);
}

// Joins the two halves of the FILETIME into one 64-bit count. The cast has to come before the
// shift, because shifting a 32-bit value by 32 is undefined.
uint64_t fileTime(const SYSTEMTIME& t)
{
    FILETIME ft{};
    SystemTimeToFileTime(&t, &ft);
    return static_cast<uint64_t>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime;
}

class DrawTest : public SearchFixture
{
public:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // Mask 0x3 makes channels 0 and 1 the visible ones, so a request queued without its own
        // mask later carries 0x3.
        openOnDay(4, 0x3, 254);
    }
    // a picture of channel at t
    void picture(int channel, const SYSTEMTIME& t)
    {
        BITMAPINFOHEADER h{};
        // yuy2 also fills the header h. The pixels live only until picture returns.
        std::vector<uint8_t> px = yuy2(16, 8, 80, 128, 128, &h);
        const uint64_t ft = fileTime(t);
        // The time goes in as two 32-bit halves, low half first.
        pane->onPicture(channel, u"CH", static_cast<uint32_t>(ft), static_cast<uint32_t>(ft >> 32), &h, px.data());
    }
};

// One play state and the buttons expected to be on in it. The print column also serves for the
// save button, and power search has no column because its value follows from the state.
struct EnableCase {
    const char* name;
    int state;
    bool prev, reverse, pause, play, next, print, timeSearch;
};

class EnableTest : public DrawTest, public testing::WithParamInterface<EnableCase>
{
};

TEST_P(EnableTest, PlayStateEnablesItsButtons)
{
    const EnableCase& c = GetParam();
    // Starting from off makes the idle row meaningful: a state that leaves the button alone still
    // shows off, while one that enables it shows on.
    pane->button(kIdTimeSearch)->setButtonEnabled(false);
    pane->setPlayState(c.state);
    auto on = [&](int id) { return pane->button(id)->buttonEnabled(); };
    EXPECT_EQ(on(kIdPrevFrame), c.prev);
    EXPECT_EQ(on(kIdReverse), c.reverse);
    EXPECT_EQ(on(kIdPause), c.pause);
    EXPECT_EQ(on(kIdPlay), c.play);
    EXPECT_EQ(on(kIdNextFrame), c.next);
    EXPECT_EQ(on(kIdPrint), c.print);
    EXPECT_EQ(on(kIdSave), c.print);
    EXPECT_EQ(on(kIdTimeSearch), c.timeSearch);
    // Power search is blocked only while playing in either direction, so even the unknown state 7
    // expects it on.
    EXPECT_EQ(on(kIdPowerSearch), c.state != PlayForward && c.state != PlayBackward);
}

const EnableCase kEnableCases[] = {
    // time search stays as it was (off here) when idle
    {"Idle", 0, false, false, false, true, true, false, false},
    {"Backward", 2, false, false, true, true, false, false, false},
    {"Forward", 5, false, true, true, false, false, false, false},
    {"Stepped", 1, true, true, false, true, true, true, true},
    {"Three", 3, true, true, false, true, true, true, true},
    {"Paused", 4, true, true, false, true, true, true, true},
    {"SteppedForward", 6, true, true, false, true, true, true, true},
    {"Unknown", 7, false, false, false, false, false, true, true},
};
// The row's name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(States, EnableTest, testing::ValuesIn(kEnableCases),
                         [](const testing::TestParamInfo<EnableCase>& i) { return std::string(i.param.name); });

struct FollowUpCase {
    const char* name;
    int playAction;
    int type;   // -1: nothing queued
    int arg;    // first byte of startTime
    int option; // option
};

class GotoFollowUpTest : public DrawTest, public testing::WithParamInterface<FollowUpCase>
{
};

TEST_P(GotoFollowUpTest, GotoAnswerQueuesTheFollowUpAndDrawsAgain)
{
    const FollowUpCase& c = GetParam();
    pane->play().setAction(static_cast<PlayAction>(c.playAction));
    // The direction is forward in every row, so the 0 expected for the frame-back row comes from
    // its action and not from this flag.
    pane->play().setForward(true);
    // Switched off first, so that the check below proves the answer switched the commands on
    // again.
    pane->setCommandsEnabled(false);
    pane->onPlayAction(0x3, u"goto");
    // These three hold for every row: even an unknown action starts the clock and enables commands
    // and drawing.
    EXPECT_TRUE(pane->timerActive(kTimerClock));
    EXPECT_TRUE(pane->commandsEnabled());
    EXPECT_TRUE(pane->drawEnabled());
    const auto q = queuedRequests();
    if (c.type < 0) {
        EXPECT_TRUE(q.empty());
        EXPECT_TRUE(logged(QStringLiteral("Not defined play action!"), 2));
        return;
    }
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, c.type);
    EXPECT_EQ(q[0].channelMask, 0x3u);
    // For these requests startTime holds no time; its bytes carry arguments. For a step the first
    // byte is the direction, 1 forward and 0 back.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&q[0].startTime)[0], c.arg);
    EXPECT_EQ(q[0].option, c.option);
}

const FollowUpCase kFollowUps[] = {
    {"UserGotoStills", 1, VQ_Still, 0, 0},       {"ClockGotoPlays", 2, VQ_Play, 1, 1},
    {"FrameBackSteps", 4, VQ_Step, 0, 10},       {"FrameForwardSteps", 5, VQ_Step, 1, 10},
    {"UnknownActionQueuesNothing", 3, -1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Actions, GotoFollowUpTest, testing::ValuesIn(kFollowUps),
                         [](const testing::TestParamInfo<FollowUpCase>& i) { return std::string(i.param.name); });

} // namespace

TEST_F(DrawTest, GotoAnswerForFewerChannelsClearsTheMissingOnesDisplays)
{
    pane->play().setAction(PlayAction::Play);
    pane->displayForChannel(0)->SetText(3, u"zero", false);
    pane->displayForChannel(1)->SetText(3, u"one", false);
    // Mask 0x1 answers for channel 0 alone. Channel 1 is visible but missing from the answer, so
    // its text goes while channel 0 keeps "zero".
    pane->onPlayAction(0x1, u"goto");
    char16_t text[MAX_PATH + 1] = {};
    pane->displayForChannel(0)->GetText(3, text);
    EXPECT_EQ(std::u16string(text), u"zero");
    // The buffer still holds "zero" from the first read, so an empty result means GetText wrote an
    // empty string over it.
    pane->displayForChannel(1)->GetText(3, text);
    EXPECT_EQ(std::u16string(text), u"");
}

TEST_F(DrawTest, SpeedFourOn720PWithTwoRealFramesAsksForKeyFramesOnly)
{
    writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), "[DIVISION_04_REALFRAME]\n720P=2\n");
    commands->playback.speed = 4.0;
    pane->setChannelFormat(1, 4, 1280, 720);
    pane->queueControl(-1, VQ_Speed, true, 0);
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, VQ_Speed);
    EXPECT_EQ(q[0].channelMask, 0xFu); // all channels
    double speed = 0;
    // The speed travels as a double in the first 8 of startTime's 16 bytes. Copying the bytes
    // avoids reading a SYSTEMTIME through a double pointer.
    std::memcpy(&speed, &q[0].startTime, sizeof speed);
    EXPECT_EQ(speed, 4.0);
    EXPECT_EQ(q[0].option, 0); // key frames only
    EXPECT_TRUE(commands->playback.keyFrameOnly);
    EXPECT_TRUE(logged(QStringLiteral("keyframeOnly value = on"), 0));
    // at speed 2 all frames are played
    commands->playback.speed = 2.0;
    pane->queueControl(-1, VQ_Speed, true, 0);
    // The first read emptied the queue, so at(0) is the new request and not the one sent for speed
    // 4.
    EXPECT_EQ(queuedRequests().at(0).option, 1);
}

// Five calls give four requests: the last pause has neither an explicit mask nor a visible channel
// and is dropped.
TEST_F(DrawTest, ControlRequestsTakeTheirMaskAndArguments)
{
    pane->queueControl(-1, 15, false, 0); // a step backward
    // Channel index 2 becomes the mask 1 << 2 = 0x4.
    pane->queueControl(2, 18, false, 0);  // mute off for channel 3
    pane->queueControl(-1, VQ_Pause, false, 0x8);
    pane->queueControl(-1, VQ_Close, false, 0);
    pane->setVisibleMask(0);
    pane->queueControl(-1, VQ_Pause, false, 0); // no channel: nothing
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 4u);
    auto arg = [](const VQCommand& c) { return reinterpret_cast<const uint8_t*>(&c.startTime)[0]; };
    EXPECT_EQ(q[0].type, VQ_Step);
    EXPECT_EQ(arg(q[0]), 0);
    EXPECT_EQ(q[0].option, 10);
    EXPECT_EQ(q[1].type, VQ_Mute);
    EXPECT_EQ(q[1].channelMask, 0x4u);
    EXPECT_EQ(arg(q[1]), 0);
    EXPECT_EQ(q[2].channelMask, 0x8u);
    EXPECT_EQ(arg(q[2]), 0); // an explicit mask: not all channels
    EXPECT_EQ(q[3].channelMask, 0x3u);
    // Without an explicit mask the request goes to the visible channels 0x3 and its first byte is
    // 1, unlike the pause for 0x8 above.
    EXPECT_EQ(arg(q[3]), 1);
}

TEST_F(DrawTest, PlayAnswerBackwardPlaysBackwardFromNow)
{
    ManualClock clock;
    // The clock only moves by hand, so the tick the pane stored and the one read in the check are
    // equal.
    win::setClock(&clock);
    pane->play().setForward(false);
    pane->onPlayAction(0x3, u"play");
    EXPECT_EQ(pane->play().state(), PlayBackward);
    EXPECT_EQ(pane->play().clockTick(), GetTickCount());
    // The clock is a local object, so the pointer to it must be taken back before the test ends.
    win::setClock(nullptr);
}

TEST_F(DrawTest, PauseAfterARefreshOnlyClearsThePausedDisplays)
{
    pane->startTimer(kTimerClock, 100);
    pane->play().setState(PlayForward);
    pane->play().setPauseClearsDisplays(true);
    pane->displayForChannel(1)->SetText(3, u"one", false);
    pane->onPlayAction(0x2, u"pause");
    EXPECT_EQ(pane->play().state(), PlayForward);
    EXPECT_TRUE(pane->timerActive(kTimerClock));
    // The flag works once: the first pause uses it up and leaves play and the clock running, so
    // the second one really pauses.
    EXPECT_FALSE(pane->play().pauseClearsDisplays());
    char16_t text[MAX_PATH + 1] = {};
    pane->displayForChannel(1)->GetText(3, text);
    EXPECT_EQ(std::u16string(text), u"");
    // the next pause pauses
    pane->onPlayAction(0x2, u"pause");
    EXPECT_EQ(pane->play().state(), PlayPaused);
    EXPECT_FALSE(pane->timerActive(kTimerClock));
}

TEST_F(DrawTest, RepeatSendsAForwardPicturePastTheEndBackToTheStart)
{
    addSpans(0, {{at(10, 0), at(10, 30)}});
    pane->gotoTime(at(10, 1), false, true);
    // Throws away what gotoTime queued, so that the checks below see only requests caused by
    // pictures.
    queuedRequests();
    pane->setDrawEnabled(true);
    pane->play().setState(PlayForward);
    pane->play().setForward(true);
    commands->playback.durationRepeat = true;
    commands->playback.repeatStart = at(10, 2);
    commands->playback.repeatEnd = at(10, 5);
    picture(0, at(10, 4));
    EXPECT_TRUE(queuedRequests().empty());
    // 10:06 is past the repeat end of 10:05 but still inside the recorded span up to 10:30, so the
    // goto comes from the repeat and not from the span's end.
    picture(0, at(10, 6));
    const auto q = queuedRequests();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, VQ_Goto);
    EXPECT_EQ(calendarSeconds(q[0].startTime), calendarSeconds(at(10, 2)));
}

// the paint events of a widget and the region they covered
struct PaintSpy : QObject {
    int paints = 0;
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent*>(e)->region();
        }
        // Returning false passes the event on, so the pane still paints while it is watched.
        return false;
    }
};

// An empty inner region lies within any other, so callers first make sure that something was
// painted.
bool within(const QRegion& inner, const QRegion& outer)
{
    return (inner - outer).isEmpty();
}

TEST_F(DrawTest, ThePlayTimeAndTheClockRepaintOnlyTheirTexts)
{
    m_parent.widget()->resize(1024, 768);
    m_parent.widget()->show();
    // A window that is not exposed gets no paint events. The pump below then uses up the first
    // full paints before the spy is installed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_parent.widget()));
    pump();
    PaintSpy panePaints;
    pane->window()->installEventFilter(&panePaints);
    // pumps until the pane painted again (a few rounds: the call goes through the window's queue first)
    auto painted = [&] {
        panePaints.region = QRegion();
        const int before = panePaints.paints;
        for (int i = 0; i < 50 && panePaints.paints == before; ++i) pump();
        return panePaints.paints > before;
    };

    pane->drawPlayTime(at(10, 2, 3));
    ASSERT_TRUE(painted());
    EXPECT_TRUE(within(pane->playTimeRect(), panePaints.region));
    // Checked in both directions, so the painted region is exactly the play time's rectangle.
    EXPECT_TRUE(within(panePaints.region, pane->playTimeRect()));

    searchPaneState(*pane).dateTextTimerInANewSecond();
    ASSERT_TRUE(painted());
    QString date, time;
    pane->dateTimeTexts(date, time);
    const QRect texts = pane->timeDisplay().dateTimeRect(date, time);
    EXPECT_TRUE(within(panePaints.region, texts.adjusted(0, 0, 20, 0))); // the second may have moved on
}

TEST_F(DrawTest, PicturesAreDroppedOutsideSpansAndWhileDrawingIsOff)
{
    addSpans(0, {{at(10, 0), at(10, 30)}});
    pane->gotoTime(at(10, 1), false, true);
    auto drawnTime = [&](int ch) {
        char16_t text[MAX_PATH + 1] = {};
        pane->displayForChannel(ch)->GetText(0, text);
        return std::u16string(text);
    };
    picture(0, at(10, 2));
    EXPECT_EQ(drawnTime(0), u""); // drawing is off until the goto answer
    pane->setDrawEnabled(true);
    picture(0, at(10, 2));
    EXPECT_EQ(drawnTime(0), u" 2024.03.05 10:02:00");
    // The mask bit and index of the second channel are 1 based on zero, and its missing span alone
    // stops the picture, as drawing is on by now.
    picture(1, at(10, 2)); // channel 2 has no span
    EXPECT_EQ(drawnTime(1), u"");
    picture(25, at(10, 2)); // no play state: nothing
    pane->setClosing(true);
    picture(0, at(10, 3));
    // The text still shows 10:02, so the 10:03 picture was dropped once closing was set.
    EXPECT_EQ(drawnTime(0), u" 2024.03.05 10:02:00");
}
