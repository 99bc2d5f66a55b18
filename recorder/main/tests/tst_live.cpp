// Layouts and pages, pop-ups, audio, the channel entry, playback rates and the information bar's texts.
#include "mainfixture.h"
#include "mainpeer.h"

#include "app/tstring.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "toolkit/tbutton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <vector>

namespace
{

// Drives the main window through its public calls and slots and compares the result with the
// bridge's state, the simulated device layer and the information bar. The fixture supplies the
// window as m_main, while the bridge g_api is one global object, so a test first puts the screen
// into a known layout and page with show(). Larger checks run from tables whose rows share one
// window, and whatever an earlier row may have left behind is set again at the top of the loop.
// Nothing waits for real timers: ticks are called by hand and the time of a key is set back
// instead.
class LiveScreenTest : public MainFixture
{
protected:
    // A failed ASSERT leaves just this helper, not the calling test, so a test goes on after a
    // layout that was not taken.
    void show(int lay, int page)
    {
        g_api.dispLayout(lay, page);
        ASSERT_EQ(bridgeState(g_api).live().layout, lay);
    }
};

// Device layout codes: 1 single, 2 quad, 13 nine cells, 8 sixteen cells.
struct SplitCase {
    const char* name;
    int lay, page;  // shown before
    // One of the two is -1: either a layout is asked for, or a zero-based channel whose page is to
    // be found in the current layout.
    int split, num; // asked for
    int wantLay, wantPage;
};

// With 16 channels a quad has pages 0 to 3 and nine cells have pages 0 and 1. Asking for the
// layout already shown steps a page on, from 3 back to 0. A change of layout keeps the page number
// if the new layout has it, so quad page 1 stays 1 in nine cells while page 3 falls back to 0.
// Channel 13 in a quad lies on page 13 / 4 = 3.
const SplitCase kSplits[] = {
    {"OtherLayoutKeepsPage0", 8, 0, 2, -1, 2, 0},
    {"SameLayoutStepsOn", 2, 0, 2, -1, 2, 1},
    {"SameLayoutWrapsAfterLast", 2, 3, 2, -1, 2, 0},
    {"OtherLayoutKeepsPageItHas", 2, 1, 13, -1, 13, 1},
    {"OtherLayoutDropsPageItLacks", 2, 3, 13, -1, 13, 0},
    {"ChannelFindsItsPage", 2, 0, -1, 13, 2, 3},
    {"SixteenOnOnePage", 2, 2, 8, -1, 8, 0},
};

TEST_F(LiveScreenTest, SplitSelectorPageTransitions)
{
    for (const SplitCase& c : kSplits) {
        SCOPED_TRACE(c.name);
        show(c.lay, c.page);
        g_api.dispLayout(c.lay, c.page);
        // Switched on directly in the state, so that the check after setSplit proves that choosing
        // a layout by hand ends the sequence.
        mainState(*m_main).seqOn() = 1;
        m_main->setSplit(c.split, c.num);
        EXPECT_EQ(mainState(*m_main).seqOn(), 0);
        EXPECT_EQ(bridgeState(g_api).live().layout, c.wantLay);
        EXPECT_EQ(bridgeState(g_api).live().sw, c.wantPage);
        EXPECT_EQ(shownLayout(), c.wantLay);
    }
}

TEST_F(LiveScreenTest, SequenceTogglesOnlyWithSeveralPagesAndStepsOnTheTick)
{
    // Sixteen cells hold the 16 channels on one page, so there is nothing to step through and the
    // request is refused.
    show(8, 0);
    m_main->seqLayout(1);
    EXPECT_EQ(mainState(*m_main).seqOn(), 0);
    show(2, 0);
    m_main->seqLayout(1);
    ASSERT_EQ(mainState(*m_main).seqOn(), 1);
    EXPECT_EQ(m_main->info()->button(Info_Seq)->state(), 1);
    // Exactly one full dwell of ticks: the page moves on the last of them, from 0 to 1.
    for (int i = 0; i < mainState(*m_main).nMainSeqDur(); ++i) m_main->seqTick();
    EXPECT_EQ(bridgeState(g_api).live().sw, 1);
    // The same argument again switches the sequence off; the call toggles. The button state is 1
    // for on and 2 for off.
    m_main->seqLayout(1);
    EXPECT_EQ(mainState(*m_main).seqOn(), 0);
    EXPECT_EQ(m_main->info()->button(Info_Seq)->state(), 2);
}

TEST_F(LiveScreenTest, DoubleClickShowsTheCellAndReturns)
{
    m_main->show();
    // Page 1 of the quad holds channels 4 to 7, so channel 5 is certain to have a cell to click.
    show(2, 1);
    // Takes the rectangle from the cells the simulated layer was given for output 0, so the test
    // needs no layout arithmetic of its own. If the channel is missing, the empty rectangle makes
    // the assertion below stop the test.
    const QRect cell = [] {
        for (const auto& c : dalsim::cells(0))
            if (c.channel == 5) return QRect(c.x, c.y, c.w, c.h);
        return QRect();
    }();
    ASSERT_TRUE(cell.isValid());
    QTest::mouseDClick(m_main.get(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(bridgeState(g_api).live().layout, 1);
    // In layout 1 a page is one channel, so sw holds the channel number itself.
    EXPECT_EQ(bridgeState(g_api).live().sw, 5);
    // The second double click goes back to the layout and page left by the first, quad page 1, not
    // to page 0.
    QTest::mouseDClick(m_main.get(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(bridgeState(g_api).live().layout, 2);
    EXPECT_EQ(bridgeState(g_api).live().sw, 1);

    // from a start in layout 1: the last layout of the list, page 0
    show(1, 3);
    // With layout 1 saved as well there is no split screen to return to, which forces the
    // fallback.
    bridgeState(g_api).live().savedLayout = 1;
    QTest::mouseDClick(m_main.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(bridgeState(g_api).live().layout, g_api.layoutAt(bridgeState(g_api).caps().vout.layout_count - 1));
    EXPECT_EQ(bridgeState(g_api).live().sw, 0);

    // a hidden camera stays off the screen
    show(2, 1);
    hideCamera(5);
    // The rectangle found earlier still fits, because the same layout and page are on the screen
    // again.
    QTest::mouseDClick(m_main.get(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(bridgeState(g_api).live().layout, 2);
}

TEST_F(LiveScreenTest, PopUpStartsEndsAndIsBlocked)
{
    show(8, 0);
    // popupRow(false) is the row for the main screen and popupRow(true) the one for the spot
    // output; the flags in it are per channel.
    popupRow(false).motionOn[3] = 1;
    popupRow(false).dur = 0; // 5 seconds

    m_main->firePopup(SIG_VIN_MOTION, 3, 1);
    EXPECT_EQ(shownLayout(), 1);
    EXPECT_EQ(firstCell(), 3);
    // While the signal lasts the count stands at a very large value, so ticks do not end the
    // pop-up. The end of the signal replaces it with the 5 seconds chosen by dur 0.
    EXPECT_EQ(mainState(*m_main).popupCount(), 31536000);
    m_main->firePopup(SIG_VIN_MOTION, 3, 0);
    EXPECT_EQ(mainState(*m_main).popupCount(), 5);
    // Four ticks bring the count from 5 to 1 with the camera still shown; the fifth ends the
    // pop-up and restores layout 8.
    for (int i = 0; i < 4; ++i) m_main->popupTick();
    EXPECT_EQ(bridgeState(g_api).live().layout, 1);
    m_main->popupTick();
    EXPECT_EQ(bridgeState(g_api).live().layout, 8);
    EXPECT_EQ(mainState(*m_main).popupCh(), -1);

    // an end without a pop-up, a disabled flag and a hidden camera do nothing
    m_main->firePopup(SIG_VIN_MOTION, 3, 0);
    m_main->firePopup(SIG_VIN_MOTION, 4, 1);
    // The motion flag of channel 3 is still set, so the refusal that follows can come from the
    // hidden camera alone.
    hideCamera(3);
    m_main->firePopup(SIG_VIN_MOTION, 3, 1);
    EXPECT_EQ(bridgeState(g_api).live().layout, 8);
    EXPECT_EQ(mainState(*m_main).popupCh(), -1);
}

TEST_F(LiveScreenTest, PopUpEndsUnrestoredWhenTheSetupOpens)
{
    m_main->show();
    show(2, 2);
    popupRow(false).sensorOn[6] = 1;
    m_main->firePopup(SIG_IO_SENSOR, 6, 1);
    ASSERT_EQ(bridgeState(g_api).live().layout, 1);
    mainState(*m_main).wnd()[Wnd_Setup]->setVisible(true);
    m_main->firePopup(SIG_IO_SENSOR, 6, 1); // refused while the setup is open
    // One tick is enough although the signal never ended: an open setup ends the pop-up without
    // counting down. The layout stays at 1 instead of going back to the quad, so the screen does
    // not change under the setup.
    m_main->popupTick();
    EXPECT_EQ(mainState(*m_main).popupCh(), -1);
    EXPECT_EQ(bridgeState(g_api).live().layout, 1);
    mainState(*m_main).wnd()[Wnd_Setup]->setVisible(false);
}

// The spot pop-up keeps its own channel and count, and fireSpotPopup and spotPopupTick mirror the
// pair for the main screen. As dur is 0, five ticks after the end of the signal bring the channel
// back to -1.
TEST_F(LiveScreenTest, SpotPopUpCountsDown)
{
    popupRow(true).vlossOn[2] = 1;
    popupRow(true).dur = 0;
    m_main->fireSpotPopup(SIG_VIN_VL, 2, 1);
    EXPECT_EQ(mainState(*m_main).spotCh(), 2);
    EXPECT_EQ(dalsim::output(2).chain[0], 2); // the spot output
    m_main->fireSpotPopup(SIG_VIN_VL, 2, 0);
    for (int i = 0; i < 5; ++i) m_main->spotPopupTick();
    EXPECT_EQ(mainState(*m_main).spotCh(), -1);
}

struct AudioCase {
    const char* name;
    int chosen; // m_audioCh
    int lay, page;
    int out; // audio output expected
};

// In layout 1 the page is the camera, and its number becomes the output: camera 2 gives 2, while
// camera 9 has no audio and gives -1. A choice of -1 keeps the sound off there too. In the rows
// with layouts 2 and 5 the chosen output is expected whatever the page.
const AudioCase kAudio[] = {
    {"SingleFollowsTheCamera", 0, 1, 2, 2},     {"SingleBeyondAudiosIsOff", 0, 1, 9, -1},
    {"AllOffStaysOffInSingle", -1, 1, 2, -1},   {"SplitKeepsTheChoice", 1, 2, 3, 1},
    {"SplitPageBeyondAudiosIsOff", 1, 5, 1, 1}, {"QuadPageFourIsOff", 3, 2, 0, 3},
};

TEST_F(LiveScreenTest, AudioFollowsTheScreen)
{
    for (const AudioCase& c : kAudio) {
        SCOPED_TRACE(c.name);
        show(c.lay, c.page);
        // Written past setAudio, so that the output seen below comes from applyAudio and not from
        // the choice being made.
        mainState(*m_main).audioCh() = c.chosen;
        m_main->applyAudio(1, 0);
        EXPECT_EQ(dalsim::audioOut(), c.out);
        // The bar counts from 1, so output 2 reads "3"; with the sound off the text is empty.
        EXPECT_EQ(m_main->info()->text(TInfo::FAudio), c.out >= 0 ? QString::number(c.out + 1) : QString());
    }
    m_main->setAudio(2);
    EXPECT_EQ(mainState(*m_main).audioCh(), 2);
    // Numbers out of range are ignored, not clamped: the choice of 2 made just before must survive
    // both.
    for (int bad : {-2, 4}) {
        m_main->setAudio(bad);
        EXPECT_EQ(mainState(*m_main).audioCh(), 2);
    }
}

struct EntryCase {
    const char* name;
    std::vector<int> keys; // Qt keys; 0 lets six seconds pass
    int wantPage;          // channel shown in layout 1 (page), -1 nothing
};

// wantPage counts from 0, the keys from 1. Key 3 gives page 2, and 0 stands for ten and gives 9.
// F30 adds ten to the digit that follows, so 3 becomes 13 and page 12; after six seconds the ten
// has lapsed and 3 means 3 again. Ten plus 7 is 17, more than the 16 channels, and nothing is
// shown.
const EntryCase kEntries[] = {
    {"DigitAtOnce", {Qt::Key_3}, 2},
    {"ZeroIsTen", {Qt::Key_0}, 9},
    {"PlusTenThenDigit", {Qt::Key_F30, Qt::Key_3}, 12},
    {"PlusTenThenLateDigit", {Qt::Key_F30, 0, Qt::Key_3}, 2},
    {"PlusTenAloneWaits", {Qt::Key_F30}, -1},
    {"SeventeenIsDropped", {Qt::Key_F30, Qt::Key_7}, -1},
    {"ChannelKeyF1", {Qt::Key_F1}, 10},
    {"HiddenCameraRefused", {Qt::Key_5}, -1},
};

TEST_F(LiveScreenTest, ChannelEntryTiming)
{
    // Channel 4 is the one that key 5 asks for in the last row.
    hideCamera(4);
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        show(8, 0);
        // A row may end with a ten still waiting, which would turn the next row's digit into a
        // number above ten, so both the entry and its time are emptied first.
        mainState(*m_main).nChKey() = 0;
        mainState(*m_main).chKeyTime() = QTime();
        for (int k : c.keys) {
            // Moves the time of the last key six seconds into the past instead of sleeping.
            if (k == 0)
                mainState(*m_main).chKeyTime() = QTime::currentTime().addSecs(-6);
            else
                m_main->evtKeydown(k);
        }
        if (c.wantPage < 0) {
            EXPECT_EQ(bridgeState(g_api).live().layout, 8);
        } else {
            EXPECT_EQ(bridgeState(g_api).live().layout, 1);
            EXPECT_EQ(bridgeState(g_api).live().sw, c.wantPage);
        }
    }
}

struct RateCase {
    const char* name;
    double rate;
    int type;
    double want;
};

// Fast keys start at 2 in their direction, double up to 64 and then start at 2 again. The slow
// forward key goes from 1 to 0.5 to 0.25 and back to 0.5. Play and reverse set 1 and -1 whatever
// the rate was, and pause leaves the rate alone.
const RateCase kRates[] = {
    {"FastFwdFrom1", 1, Info_FastFwd, 2},
    {"FastFwdDoubles", 8, Info_FastFwd, 16},
    {"FastFwdWrapsAt64", 64, Info_FastFwd, 2},
    {"FastRewFrom1", 1, Info_FastRew, -2},
    {"FastRewDoubles", -4, Info_FastRew, -8},
    {"FastRewWrapsAt64", -64, Info_FastRew, -2},
    {"SlowFwd", 1, Info_SlowFwd, 0.5},
    {"SlowFwdAgain", 0.5, Info_SlowFwd, 0.25},
    {"SlowFwdThird", 0.25, Info_SlowFwd, 0.5},
    {"SlowRew", -0.5, Info_SlowRew, -0.25},
    {"Rew", 4, Info_Rew, -1},
    {"Play", -8, Info_Play, 1},
    {"PauseKeepsTheRate", 2, Info_Pause, 2},
};

TEST_F(LiveScreenTest, PlaybackRates)
{
    for (const RateCase& c : kRates) {
        SCOPED_TRACE(c.name);
        bridgeState(g_api).play().playing = 1;
        bridgeState(g_api).play().rate = c.rate;
        // Emptied right before the key, so that the journal shows exactly one decoder command for
        // it: a step for pause, a new rate for the other types.
        dalsim::clearJournal();
        m_main->runDecKey(-1, c.type);
        EXPECT_DOUBLE_EQ(bridgeState(g_api).play().rate, c.want);
        const auto names = dalsim::journalNames("DalDec");
        EXPECT_EQ(names, std::vector<std::string>{c.type == Info_Pause ? "DalDecStep" : "DalDecRate"});
    }
    // a key overrides the type
    bridgeState(g_api).play().rate = 1;
    m_main->runDecKey(Qt::Key_F26, -1);
    EXPECT_DOUBLE_EQ(bridgeState(g_api).play().rate, 2);
    bridgeState(g_api).play().playing = 0;
}

TEST_F(LiveScreenTest, PlaybackKeyWithoutLogInAsksForIt)
{
    m_main->show();
    // The request is not lost: the key waits in pendingMenu and pendingData while the log-in
    // window is open.
    m_main->evtKeydown(Qt::Key_Play);
    EXPECT_TRUE(mainState(*m_main).wnd()[Wnd_Login]->isVisible());
    EXPECT_EQ(mainState(*m_main).pendingMenu(), QStringLiteral("STR_KEY_PLAY"));
    EXPECT_EQ(mainState(*m_main).pendingData(), int(Qt::Key_Play));
    mainState(*m_main).wnd()[Wnd_Login]->setVisible(false);
    // The bar's route stores the button type in pendingKey instead of a Qt key.
    m_main->sl_fromInfobar(Info_FastFwd);
    EXPECT_EQ(mainState(*m_main).pendingKey(), int(Info_FastFwd));
    mainState(*m_main).wnd()[Wnd_Login]->setVisible(false);
}

TEST_F(LiveScreenTest, ServiceCodeResetsTheOutput)
{
    // Both copies of the display section start away from 0, so the reset shows in each of them.
    prop<DisplayProp>(IDX_PROP_DISPLAY, 1).res = 2;
    prop<DisplayProp>(IDX_PROP_DISPLAY, 0).res = 2;
    // seven digits in a row clear the collected ones
    for (char d : std::string("1234567")) m_main->serviceKey(Qt::Key_0 + (d - '0'));
    EXPECT_TRUE(mainState(*m_main).svcDigits().isEmpty());
    // a non-digit key starts the collection again
    for (char d : std::string("52918")) m_main->serviceKey(Qt::Key_0 + (d - '0'));
    m_main->serviceKey(Qt::Key_Escape);
    m_main->serviceKey(Qt::Key_4);
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 1).res, 2);
    // Drops the single digit typed just before, which would otherwise stand in front of the code.
    m_main->serviceKey(Qt::Key_Escape);
    for (char d : std::string(DVR_SERVICE_CODE)) m_main->serviceKey(Qt::Key_0 + (d - '0'));
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 1).res, 0);
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 0).res, 0);
    EXPECT_TRUE(mainState(*m_main).svcDigits().isEmpty());
}

// ---- Information bar ----

TEST_F(LiveScreenTest, BarRateTexts)
{
    // Rates below 1 in size follow the X directly, whole rates come after a space: "X0.5" but "X
    // 2".
    const struct {
        double rate;
        const char* text;
    } rows[] = {{-0.5, "X-0.5"}, {0.25, "X0.25"},  {-0.25, "X-0.25"}, {0.5, "X0.5"},
                {1.0, "X 1"},    {-64.0, "X -64"}, {2.0, "X 2"}};
    for (const auto& r : rows) EXPECT_EQ(TInfo::rateText(r.rate), QLatin1String(r.text)) << r.rate;
    EXPECT_EQ(TInfo::rateText(0.0), g_obj.string->text(111));

    TInfo* bar = m_main->info();
    bar->updateRate(4.0); // live mode: nothing
    EXPECT_EQ(bar->text(TInfo::FRate), g_obj.string->text(111));
    // Mode 1 is playback, where the rate text is live; going back to mode 0 at the end leaves the
    // bar as it was found.
    bar->setMode(1);
    bar->updateRate(-16.0);
    EXPECT_EQ(bar->text(TInfo::FRate), QStringLiteral("X -16"));
    bar->setMode(0);
}

TEST_F(LiveScreenTest, BarIdAndPanicTexts)
{
    TInfo* bar = m_main->info();
    // Numbers are padded to two digits and id -1 reads "All". The selection 1007 shows as "X7" and
    // 150 as "XX", so the text keeps its width.
    const struct {
        int id, sel;
        const char* text;
    } rows[] = {{5, 1007, "ID:05 SEL:X7"}, {-1, 150, "ID:All SEL:XX"}, {12, 3, "ID:12 SEL:03"}};
    for (const auto& r : rows) {
        bar->updateId(1, r.id, r.sel);
        EXPECT_EQ(bar->text(TInfo::FId), QLatin1String(r.text));
        EXPECT_TRUE(bar->button(Info_Date)->isHidden());
    }
    bar->updatePanic(1);
    EXPECT_EQ(bar->text(TInfo::FId), QStringLiteral("PANIC"));
    // The ID display ends while the panic text is still up, so the date button must stay hidden;
    // it comes back once neither needs the place.
    bar->updateId(0, -1, -1);
    EXPECT_TRUE(bar->button(Info_Date)->isHidden());
    bar->updatePanic(0);
    EXPECT_FALSE(bar->button(Info_Date)->isHidden());
}

TEST_F(LiveScreenTest, BarStorageTexts)
{
    const QString hdd = g_obj.string->text(100);
    // The value is shown with one decimal, so 57.25 reads 57.2%. A 1 as second argument puts text
    // 196 in place of the percentage, and a 1 as the last one shows the date of the oldest
    // recording.
    EXPECT_EQ(TInfo::strgText(hdd, 0, nullptr, 57.25, 0), QStringLiteral("57.2%"));
    EXPECT_EQ(TInfo::strgText(hdd, 1, nullptr, 57.25, 0), g_obj.string->text(196));
    const QDateTime oldest(QDate(2013, 5, 20), QTime(10, 0));
    EXPECT_EQ(TInfo::strgText(hdd, 0, &oldest, 57.25, 1), g_obj.config->datetext(2013, 5, 20));
    TInfo* bar = m_main->info();
    // The pointer comes from a temporary that lives until the end of this statement. The name is
    // what sets the button: the disk's own text gives state 1, "No HDD" gives state 2 and is shown
    // as it is.
    bar->updateStrg(hdd.toUtf8().constData(), 0, nullptr, 10.0);
    EXPECT_EQ(bar->button(Info_Hdd)->state(), 1);
    bar->updateStrg("No HDD", 0, nullptr, 0.0);
    EXPECT_EQ(bar->button(Info_Hdd)->state(), 2);
    EXPECT_EQ(bar->text(TInfo::FStrg), QStringLiteral("No HDD"));
}

TEST_F(LiveScreenTest, BarButtonsReportAllButTheNetwork)
{
    TInfo* bar = m_main->info();
    QSignalSpy spy(bar, &TInfo::sg_request);
    for (int id : {int(Info_Net), 17, -1}) bar->sl_btnclicked(id, 0);
    EXPECT_EQ(spy.count(), 0);
    bar->sl_btnclicked(Info_Seq, 0);
    bar->evtKeydown(Qt::Key_Stop);
    // Stops the test before spy[1] is read if a signal is missing. The key and the button share
    // one path, so the stop key arrives as Info_Stop.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][0].toInt(), int(Info_Stop));
}

} // namespace
