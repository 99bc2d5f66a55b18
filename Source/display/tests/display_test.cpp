/*
 * Runs the Skelvra display against a simulated renderer, then tests event sources and sinks on
 * their own and the frame rate meter on a hand-moved clock. Each DisplayTest gets a display on the
 * fixture's parent window and function table, with a test sink hooked to its source so that fired
 * events land in an EventLog. Pictures enter through the Draw calls, mouse and renderer messages
 * through SendMessageW or QTest. Results are read from the display's getters, from the SkelvraSim_
 * queries and from the messages the parent recorded, and several tests compare two of these to
 * show that display and renderer agree.
 */
#include "display/cdisplayskelvra.h"
#include "display/frameratemeter.h"
#include "displayfixture.h"
#include "skelvra/skelvrasim.h"
#include "win/clock.h"
#include "win/loader.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace
{

// what the display's source fired, by event name
struct EventLog {
    // Names and values are copied in firing order, so they can be read after the dispatch has
    // returned.
    std::vector<std::pair<std::u16string, std::vector<int32_t>>> events;
    int count(const std::u16string& name) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](auto& e) { return e.first == name; }));
    }
    static void listener(const char16_t* name, DisplayEventArgs* args, IEventSource*, EventConnection*, void* user)
    {
        std::vector<int32_t> params;
        // Each parameter is read as lVal, so the log is right only for 32-bit integer arguments.
        for (const VARIANT& v : args->params) params.push_back(v.lVal);
        // The user pointer is the sink's m_user and must point to an EventLog; nothing checks its
        // type.
        static_cast<EventLog*>(user)->events.emplace_back(name, params);
    }
};

class DisplayTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the display is built from the parent window and the table.
        DisplayFixture::SetUp();
        m_display = std::make_unique<CDisplaySkelvra>(m_parent.hwnd(), &m_table);
        m_paneSink.m_eventListener = &EventLog::listener;
        m_paneSink.m_user = &m_events;
        m_display->source().AddSink(&m_paneSink);
    }
    void TearDown() override
    {
        // The display goes while the parent window and the table still exist, so the base is torn
        // down after it.
        m_display.reset();
        DisplayFixture::TearDown();
    }
    std::u16string text(int index)
    {
        // Room for 260 characters and the terminator. Zeroed, it gives an empty string if GetText
        // writes nothing.
        char16_t buf[261]{};
        m_display->GetText(index, buf);
        return buf;
    }
    bool drawPicture(float fps)
    {
        BITMAPINFOHEADER h;
        // The header is filled by this call, so it must come before the draw that reads it.
        const auto px = yuy2(8, 4, 120, 128, 128, &h);
        return m_display->Draw(&h, px.data(), fps);
    }
    LRESULT sendToDisplay(UINT m, WPARAM w, LPARAM l) { return SendMessageW(m_display->GetHwnd(), m, w, l); }

    // The sink and the log are declared ahead of the display and so are destroyed after it; an
    // event fired while it closes still finds them.
    CEventSink m_paneSink;
    EventLog m_events;
    std::unique_ptr<CDisplaySkelvra> m_display;
};

TEST_F(DisplayTest, TextRecordsStartWithTheirPositionsAndColours)
{
    // Pins the record's size, so a field added or resized shows up here.
    EXPECT_EQ(sizeof(TextRecord), 564u);
    char16_t buf[261];
    uint32_t colour = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(m_display->GetText(i, buf));
        EXPECT_EQ(buf[0], 0);
        EXPECT_TRUE(m_display->GetTextColor(i, &colour));
        EXPECT_EQ(colour, 0xFFFFFFFFu);
    }
    // The five records are 0 to 4, so 5 is the first index refused.
    EXPECT_FALSE(m_display->GetText(5, buf));
    EXPECT_EQ(m_display->GetType(), 3);
    EXPECT_EQ(m_display->GetTag(), 0);
    EXPECT_EQ(SkelvraSim_Groups(m_display->GetHwnd()), u"Live");
}

TEST_F(DisplayTest, DrawKeepsTheRateTextUntilAPositiveRateComes)
{
    ASSERT_TRUE(drawPicture(29.97f));
    // The rate is cut, not rounded: 29.97 gives 29.
    EXPECT_EQ(text(4), u"(29 FPS)");
    ASSERT_TRUE(drawPicture(-1));
    EXPECT_EQ(text(4), u"(29 FPS)");
    // The renderer must hold the same text as the display's own record. Both draws count, though
    // the second changed no text.
    EXPECT_EQ(SkelvraSim_Text(m_display->GetHwnd(), 4), u"(29 FPS)");
    EXPECT_EQ(SkelvraSim_DrawCount(m_display->GetHwnd()), 2);
}

TEST_F(DisplayTest, DrawWithDateWritesTheDateAndTheName)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 120, 128, 128, &h);
    // SYSTEMTIME has the day of the week between month and day: 1 is the weekday and 27 the day.
    SYSTEMTIME t{2012, 8, 1, 27, 10, 47, 5, 0};
    ASSERT_TRUE(m_display->DrawWithDate(&h, px.data(), t, u"CAM 01"));
    EXPECT_EQ(text(0), u" 2012.08.27 10:47:05");
    EXPECT_EQ(text(3), u"CAM 01");
    ASSERT_TRUE(m_display->DrawWithDateAndRate(&h, px.data(), t, u"CAM 01", 7.9f));
    // This call writes the rate into the same record as Draw but in another form, without brackets
    // and with a trailing blank.
    EXPECT_EQ(text(4), u"7FPS ");
}

TEST_F(DisplayTest, DrawnTextsPadEachFieldAndWidenPastIt)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 120, 128, 128, &h);
    const struct {
        SYSTEMTIME t;
        const char16_t* text;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, u" 0000.00.00 00:00:00"},
        {{999, 1, 0, 2, 3, 4, 5, 0}, u" 0999.01.02 03:04:05"},
        {{65535, 100, 0, 31, 123, 59, 60, 999}, u" 65535.100.31 123:59:60"},
    };
    // The year is padded to four digits and the other fields to two. These are minimum widths:
    // month 100 and hour 123 are written in full, and out-of-range values are not corrected.
    for (const auto& c : cases) {
        ASSERT_TRUE(m_display->DrawWithDate(&h, px.data(), c.t, nullptr));
        EXPECT_EQ(text(0), c.text);
        EXPECT_EQ(text(3), u"");
    }
    // The first value is padded to three places with its sign counted, so -5 becomes -05. Of the
    // second only the low 16 bits are printed, so 0xFFFFFFFF becomes 65535. A rate of 0 leaves out
    // its bracket.
    const struct {
        int value1;
        uint32_t value2;
        float fps;
        const char16_t* text;
    } codes[] = {
        {-5, 0, 0, u"13:05:09.250 (-05,00)"},
        {12345, 0xFFFFFFFF, 123.9f, u"13:05:09.250 (12345,65535) (123FPS)"},
        {-1234, 1, 1.5f, u"13:05:09.250 (-1234,01) (01FPS)"},
    };
    // Two 16-bit fields share each number, the first in the low half: 13 and 5 give 13:05, 9 and
    // 250 give 09.250.
    const uint32_t hourMinute = 13 | (5u << 16), secondMilli = 9 | (250u << 16);
    for (const auto& c : codes) {
        ASSERT_TRUE(
            m_display->DrawWithTimeCode(&h, px.data(), 0, 0, hourMinute, secondMilli, c.value1, c.value2, c.fps));
        EXPECT_EQ(text(4), c.text);
    }
    ASSERT_TRUE(m_display->Draw(&h, px.data(), 1234.5f));
    EXPECT_EQ(text(4), u"(1234 FPS)");
}

TEST_F(DisplayTest, DrawWithTimeCodeFormatsTheHalves)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 120, 128, 128, &h);
    const uint32_t hourMinute = 13 | (5u << 16), secondMilli = 9 | (250u << 16);
    // The 5 in the high half of 0x00050003 must not show; the plain 3 of the second call prints
    // the same 03.
    ASSERT_TRUE(m_display->DrawWithTimeCode(&h, px.data(), 0, 0, hourMinute, secondMilli, 7, 0x00050003, 15.5f));
    EXPECT_EQ(text(4), u"13:05:09.250 (007,03) (15FPS)");
    ASSERT_TRUE(m_display->DrawWithTimeCode(&h, px.data(), 0, 0, hourMinute, secondMilli, 7, 3, 0));
    EXPECT_EQ(text(4), u"13:05:09.250 (007,03)");
}

TEST_F(DisplayTest, VideoLossOnThenOff)
{
    const HWND hwnd = m_display->GetHwnd();
    // Raises another bit first. The flags must then be exactly 0x40, which shows that video loss
    // drops what was set before.
    SetStatus(m_display.get(), 1, true);
    // Emptied so that the journal holds just the renderer calls of the next step; the comparison
    // checks their order too.
    SkelvraSim_ClearJournal(hwnd);
    SetStatus(m_display.get(), kStatusVideoLoss, true);
    EXPECT_EQ(text(2), u"Video Loss");
    EXPECT_EQ(m_display->statusFlags(), 0x40u);
    EXPECT_EQ(SkelvraSim_Journal(hwnd), (std::vector<std::string>{"Clear 15 1", "DrawAsPossible"}));
    EXPECT_EQ(SkelvraSim_Text(hwnd, 2), u"Video Loss");

    SkelvraSim_ClearJournal(hwnd);
    SetStatus(m_display.get(), kStatusVideoLoss, false);
    EXPECT_EQ(text(2), u"");
    EXPECT_EQ(m_display->statusFlags(), 0u);
    // Turning video loss off does not bring back the status set before it: the flags go to 0, and
    // so does the value passed to UpdateStatus.
    EXPECT_EQ(SkelvraSim_Journal(hwnd), (std::vector<std::string>{"Clear 6 1", "UpdateStatus 0"}));
}

TEST_F(DisplayTest, StatusKindsSetTheirBits)
{
    // Indexed by kind. Entry 2 holds 0x40, the video loss bit, and is left out of the loop because
    // setting it would drop the others.
    const DWORD bits[7] = {0x01, 0x02, 0x40, 0x04, 0x10, 0x08, 0x20};
    for (int kind : {0, 1, 3, 4, 5, 6}) {
        SetStatus(m_display.get(), kind, true);
        EXPECT_TRUE(m_display->statusFlags() & bits[kind]) << kind;
        EXPECT_EQ(SkelvraSim_Status(m_display->GetHwnd()), m_display->statusFlags());
    }
    EXPECT_EQ(text(1), u"Emergency");
    SetStatus(m_display.get(), 6, false);
    EXPECT_EQ(text(1), u"");
    // Kinds other than 6 are still on, so the flags are compared with a copy rather than with 0.
    const DWORD before = m_display->statusFlags();
    SetStatus(m_display.get(), 7, true);
    EXPECT_EQ(m_display->statusFlags(), before);
}

TEST_F(DisplayTest, TextIndexOutsideTheRecordsChangesNothing)
{
    m_display->SetText(5, u"x", false);
    m_display->SetText(-1, u"x", false);
    // A null text must be accepted without harm; the record still takes a text afterwards.
    m_display->SetText(3, nullptr, true);
    m_display->SetText(3, u"Gate", false);
    EXPECT_EQ(text(3), u"Gate");
    const std::u16string longText(300, u'a');
    m_display->SetText(3, longText.c_str(), false);
    // 300 characters are cut to 260, which leaves the last of the 261 places for the terminator.
    EXPECT_EQ(text(3).size(), 260u);
    uint32_t colour = 0;
    EXPECT_FALSE(m_display->GetTextColor(7, &colour));
}

TEST_F(DisplayTest, TextStyleSetsTheColourOfItsTextAndTheFontOfTheFirst)
{
    LOGFONTW font{};
    font.lfWeight = 700;
    const std::u16string face = u"Arial";
    // Only the letters are copied; the terminator comes from the zeroed font structure.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    m_display->SetTextStyle(3, 0xFF00FF00, 0, font, true);
    uint32_t colour = 0;
    ASSERT_TRUE(m_display->GetTextColor(3, &colour));
    EXPECT_EQ(colour, 0xFF00FF00u);
    ASSERT_TRUE(m_display->GetTextColor(0, &colour));
    // Setting the colour of record 3 must leave record 0 white, even though the font goes with the
    // first text.
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    // Index 9 has no record. The draw after it shows that the display still works.
    m_display->SetTextStyle(9, 0xFF0000FF, 0, font, false);
    ASSERT_TRUE(drawPicture(0));
}

TEST_F(DisplayTest, InterfacesByKind)
{
    // Starts as a non-null value, so the null below proves that the call wrote to it.
    void* out = reinterpret_cast<void*>(1);
    m_display->GetInterface(0, &out);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<void*>(1);
    m_display->GetInterface(4, &out);
    EXPECT_EQ(out, nullptr);
    m_display->GetInterface(3, &out);
    // The cast matters: a base interface can lie at another address than the object, and void
    // pointers compare by address alone.
    EXPECT_EQ(out, static_cast<IDisplay*>(m_display.get()));

    // the display's own sink answers kind 3 through its owner
    m_display->sink().GetInterface(3, &out);
    EXPECT_EQ(out, static_cast<IDisplay*>(m_display.get()));
    m_display->sink().GetInterface(2, &out);
    EXPECT_EQ(out, static_cast<IEventSink*>(&m_display->sink()));
    m_display->source().GetInterface(1, &out);
    EXPECT_EQ(out, static_cast<IEventSource*>(&m_display->source()));
    // an ownerless sink knows only itself
    CEventSink lone;
    lone.GetInterface(3, &out);
    EXPECT_EQ(out, nullptr);
}

TEST_F(DisplayTest, WheelFiresOnceAndLeaveAlwaysFires)
{
    // The wheel distance sits in the high word. Going through uint16_t turns -120 into 0xFF88 and
    // gives 0xFF880000, with no sign bits spilling above.
    const WPARAM down = static_cast<WPARAM>(static_cast<uint16_t>(-120)) << 16;
    EXPECT_EQ(sendToDisplay(WM_MOUSEWHEEL, down, 0), 1);
    EXPECT_EQ(sendToDisplay(WM_MOUSEWHEEL, down, 0), 1);
    // The second turn in the same direction is answered with 1 but fires nothing.
    ASSERT_EQ(m_events.count(u"DisplayPtzCtrl"), 1);
    EXPECT_EQ(m_events.events.back().second, (std::vector<int32_t>{6, -1}));
    // The other direction fires at once, with 5 in place of 6.
    sendToDisplay(WM_MOUSEWHEEL, WPARAM(120) << 16, 0);
    EXPECT_EQ(m_events.events.back().second, (std::vector<int32_t>{5, -1}));

    m_events.events.clear();
    sendToDisplay(0x02A3, 0, 0);
    ASSERT_EQ(m_events.count(u"DisplayPtzCtrl"), 1);
    // Leaving fires with -1 as the direction and forgets the last one.
    EXPECT_EQ(m_events.events.back().second, (std::vector<int32_t>{-1, -1}));
    // after leaving the same direction fires again
    sendToDisplay(WM_MOUSEWHEEL, WPARAM(120) << 16, 0);
    EXPECT_EQ(m_events.count(u"DisplayPtzCtrl"), 2);

    // wheel input ignored, or pan-tilt-zoom not allowed: nothing fires
    m_events.events.clear();
    SkelvraSim_SetWheelAnswers(m_display->GetHwnd(), 4, 0);
    // The last direction fired was up, so a downward turn would fire if it were allowed; the
    // silence comes from the renderer's answers, not from the repeat check. The message is still
    // answered with 1.
    EXPECT_EQ(sendToDisplay(WM_MOUSEWHEEL, down, 0), 1);
    SkelvraSim_SetWheelAnswers(m_display->GetHwnd(), 0, 1);
    EXPECT_EQ(sendToDisplay(WM_MOUSEWHEEL, down, 0), 1);
    EXPECT_EQ(m_events.count(u"DisplayPtzCtrl"), 0);
}

TEST_F(DisplayTest, RealMouseInputReachesThePane)
{
    m_parent.widget()->show();
    m_display->MoveTo(10, 10, 320, 240);
    m_display->Show();
    QWidget* view = SkelvraSim_Widget(m_display->GetHwnd());
    ASSERT_NE(view, nullptr);
    // The renderer's own widget has to follow MoveTo, as the clicks below are aimed at that
    // widget.
    EXPECT_EQ(view->geometry(), QRect(10, 10, 320, 240));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_GE(m_events.count(u"SelectDisplay"), 1);
    // Index 0 holds an event from before the click, so the selection is read at 1. Its parameter,
    // 513, is the value of WM_LBUTTONDOWN.
    EXPECT_EQ(m_events.events[1].second, (std::vector<int32_t>{513}));
    EXPECT_TRUE(SkelvraSim_Selected(m_display->GetHwnd()));
    EXPECT_EQ(Skelvra_GetToolMode(m_display->GetHwnd()), 1);

    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(m_events.count(u"DoubleClick"), 1);
    // A double click reaches the pane twice over, as an event and as a message to the parent
    // window.
    EXPECT_EQ(m_parent.messages(0x0537).size(), 1u);

    QTest::mousePress(view, Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(30, 40));
    // Press and release at the same point give one RClick and one Menu event, plus one message to
    // the parent.
    EXPECT_EQ(m_events.count(u"RClick"), 1);
    EXPECT_EQ(m_events.count(u"Menu"), 1);
    EXPECT_EQ(m_parent.messages(0x0548).size(), 1u);
}

TEST_F(DisplayTest, MiddleClickAsksThePaneForTheTool)
{
    m_display->SetName(u"Live_Channel_03");
    sendToDisplay(WM_MBUTTONDOWN, 0, 0);
    // The parent has not agreed yet, so the tool must stay as it was although the question was
    // asked.
    EXPECT_NE(Skelvra_GetToolMode(m_display->GetHwnd()), 3);
    auto asked = m_parent.messages(UM_DISPLAY_TOOL_QUERY);
    ASSERT_EQ(asked.size(), 1u);
    // The wParam is a pointer to the display's name, read here after the message has returned, so
    // that storage must still be in place.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(asked[0].wParam)), u"Live_Channel_03");
    m_parent.toolAnswer = TRUE;
    sendToDisplay(WM_MBUTTONDOWN, 0, 0);
    EXPECT_EQ(Skelvra_GetToolMode(m_display->GetHwnd()), 3);
    // The event carries the mouse message itself: 519 is WM_MBUTTONDOWN.
    EXPECT_EQ(m_events.events.back().second, (std::vector<int32_t>{519}));
}

TEST_F(DisplayTest, RendererMessagesGoOnToThePane)
{
    m_display->SetName(u"Live_Channel_01");
    EXPECT_EQ(sendToDisplay(0x052D, 1, 5), 1);
    EXPECT_EQ(sendToDisplay(0x052D, 3, 5), 1);
    // Both messages are answered with 1, but only one of them goes on to the parent.
    EXPECT_EQ(m_parent.messages(0x052D).size(), 1u);
    EXPECT_EQ(sendToDisplay(0x052E, 9, 5), 1);
    auto passed = m_parent.messages(0x052E);
    ASSERT_EQ(passed.size(), 1u);
    // The 9 that was sent is gone: the display puts a pointer to its name into wParam, so the
    // parent can tell which display is speaking.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(passed[0].wParam)), u"Live_Channel_01");
    EXPECT_EQ(sendToDisplay(0x0534, 0, 0), 1);
    EXPECT_EQ(m_events.events.back().second, (std::vector<int32_t>{513}));
    // A message the display does not handle here comes back as 0.
    EXPECT_EQ(sendToDisplay(0x052F, 0, 0), 0);
}

TEST_F(DisplayTest, SuppressAndResumeOnlyChangeWhatIsAnnounced)
{
    m_parent.widget()->show();
    m_display->Show();
    EXPECT_TRUE(m_display->IsVisible());
    m_display->Suppress();
    EXPECT_TRUE(m_display->IsSuppressed());
    m_display->Show();
    // The first Show fires; the one under suppression does not. Suppress itself counts as a Hide
    // and Resume as the second Show.
    EXPECT_EQ(m_events.count(u"Show"), 1);
    EXPECT_EQ(m_events.count(u"Hide"), 1);
    m_display->Resume();
    EXPECT_EQ(m_events.count(u"Show"), 2);
    m_display->Hide();
    EXPECT_FALSE(m_display->IsVisible());
}

TEST_F(DisplayTest, SwapImageExchangesThePicturesAndEmptiesTheRates)
{
    CDisplaySkelvra other(m_parent.hwnd(), &m_table);
    BITMAPINFOHEADER h;
    const auto bright = yuy2(8, 4, 200, 128, 128, &h);
    ASSERT_TRUE(m_display->Draw(&h, bright.data(), 25));
    m_display->SwapImage(&other);
    // The draw at 25 had written a rate, which belongs to the old picture and must not stay
    // behind.
    EXPECT_EQ(text(4), u"");
    BITMAPINFOHEADER got{};
    const int size = other.GetImage(&got);
    // 8 by 4 pixels at 2 bytes each make 64.
    ASSERT_EQ(size, 64);
    EXPECT_EQ(got.biWidth, 8);
    std::vector<uint8_t> copy(size);
    ASSERT_TRUE(other.CopyImage(copy.data()));
    EXPECT_EQ(copy, bright);
    // The exchange goes both ways: this display now holds the other one's missing picture, so
    // there is no size and nothing to copy.
    EXPECT_EQ(m_display->GetImage(&got), 0);
    EXPECT_FALSE(m_display->CopyImage(copy.data()));
}

TEST_F(DisplayTest, CopyImageRefusesAPictureGrownSinceGetImage)
{
    BITMAPINFOHEADER h;
    const auto small = yuy2(4, 2, 100, 128, 128, &h);
    ASSERT_TRUE(m_display->Draw(&h, small.data(), 0));
    BITMAPINFOHEADER got{};
    const int size = m_display->GetImage(&got);
    // A caller sizes its buffer from this result, here 4 x 2 x 2 bytes. The next picture needs
    // 256, so a later copy must be refused rather than run past the buffer.
    ASSERT_EQ(size, 16);
    const auto big = yuy2(16, 8, 100, 128, 128, &h);
    ASSERT_TRUE(m_display->Draw(&h, big.data(), 0));
    std::vector<uint8_t> room(size + 8, 0xAB);
    EXPECT_FALSE(m_display->CopyImage(room.data()));
    // The byte right behind the promised 16 still has its fill value, so nothing was written
    // beyond them.
    EXPECT_EQ(room[size], 0xAB);
}

TEST_F(DisplayTest, ClearTextsEmptiesEverything)
{
    ASSERT_TRUE(drawPicture(10));
    SetStatus(m_display.get(), 0, true);
    m_display->ClearTexts();
    EXPECT_EQ(text(4), u"");
    EXPECT_EQ(m_display->statusFlags(), 0u);
    m_display->SetStyleFlag(true);
    EXPECT_TRUE(m_display->GetStyleFlag());
    m_display->SetStyleFlag(false);
    EXPECT_FALSE(m_display->GetStyleFlag());
    // Switching the flag on and off again must leave the renderer's style at 7.
    EXPECT_EQ(Skelvra_GetStyle(m_display->GetHwnd()), 7u);
}

TEST_F(DisplayTest, DrawsFromAnotherThreadReachTheWindow)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 120, 128, 128, &h);
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) m_display->Draw(&h, px.data(), static_cast<float>(i));
    });
    // The window's thread is blocked here and runs no events, so a Draw that waited for it would
    // never return.
    worker.join();
    EXPECT_EQ(SkelvraSim_DrawCount(m_display->GetHwnd()), 50);
    // The last pass draws with i at 49. The event loop has not run yet, so the text must have
    // arrived without it.
    EXPECT_EQ(SkelvraSim_Text(m_display->GetHwnd(), 4), u"(49 FPS)");
    QCoreApplication::processEvents();
}

TEST_F(DisplayTest, TheIdlePictureComesFromTheImageIni)
{
    // Written before the display is built, since the background is expected right after
    // construction.
    writeModuleFile(QStringLiteral("Oxwyn.Image.q7c.ini"), "[SEARCH_MAIN_IMAGE]\nSEARCH_MAIN_DISPLAY_LOGO=idle.png\n");
    CDisplaySkelvra d(m_parent.hwnd(), &m_table);
    // The bare file name in the ini is resolved against the module folder.
    EXPECT_EQ(SkelvraSim_Background(d.GetHwnd()), modulePath(QStringLiteral("idle.png")));
}

TEST_F(DisplayTest, ADisplayWithoutARendererFailsQuietly)
{
    // With no table there is no renderer window, so each call below has to cope with a null
    // handle.
    CDisplaySkelvra d(m_parent.hwnd(), nullptr);
    EXPECT_EQ(d.GetHwnd(), nullptr);
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 120, 128, 128, &h);
    EXPECT_FALSE(d.Draw(&h, px.data(), 30));
    d.Show();
    // Visibility is the display's own state and changes even without a window.
    EXPECT_TRUE(d.IsVisible());
    SetStatus(&d, 2, true);
    EXPECT_EQ(d.GetImage(&h), 0);
}

TEST_F(DisplayTest, TheTableBindsEveryEntryPointByName)
{
    // Binding needs the library in the module folder, so the test ends here if it could not be put
    // there.
    ASSERT_TRUE(installFromPc(QStringLiteral("Skelvra_VS2010.so")));
    SkelvraTable t;
    EXPECT_TRUE(t.bind(moduleFolder().toStdU16String()));
    EXPECT_TRUE(t.complete());
    t.release();
    EXPECT_FALSE(t.complete());
    // not there: every slot stays null
    SkelvraTable missing;
    EXPECT_FALSE(missing.bind(modulePath(QStringLiteral("nowhere"))));
    EXPECT_EQ(missing.Draw, nullptr);
}

// ---- events ----

struct Counter {
    int calls = 0;
    bool throwIt = false;
    static void listener(const char16_t*, DisplayEventArgs*, IEventSource*, EventConnection*, void* user)
    {
        auto* c = static_cast<Counter*>(user);
        // Counted before the throw, so a call that throws is still seen.
        ++c->calls;
        if (c->throwIt) throw std::runtime_error("listener");
    }
};

TEST_F(DisplayFixture, DuplicateSinkIsRefused)
{
    CEventSource source;
    CEventSink sink;
    EXPECT_TRUE(source.AddSink(&sink));
    EXPECT_FALSE(source.AddSink(&sink));
    EXPECT_EQ(source.GetCount(), 1);
    // One AddSink links both sides, and the refused second one must not leave an extra entry on
    // either.
    EXPECT_EQ(sink.GetCount(), 1);
    IEventSource* got = nullptr;
    EXPECT_TRUE(sink.GetSource(0, &got));
    EXPECT_EQ(got, &source);
    EXPECT_FALSE(sink.GetSource(1, &got));
    // A failed lookup also clears the pointer, which still held the source from the call before.
    EXPECT_EQ(got, nullptr);
    source.RemoveSink(&sink, true);
    EXPECT_EQ(source.GetCount(), 0);
    EXPECT_EQ(sink.GetCount(), 0);
}

TEST_F(DisplayFixture, AThrowingListenerStopsTheDispatchWithItsLogLine)
{
    CEventSource source;
    CEventSink first, second;
    Counter a, b;
    a.throwIt = true;
    first.m_eventListener = second.m_eventListener = &Counter::listener;
    first.m_user = &a;
    second.m_user = &b;
    // Sinks are called in the order they were added, so the throwing one has to go in first.
    source.AddSink(&first);
    source.AddSink(&second);
    DisplayEventArgs args;
    // The exception must end inside Fire: it reaches the log, not this test, and the second sink
    // is skipped.
    source.Fire(u"Show", &args);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
    const auto lines = LogLines::lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), std::make_pair(2, QStringLiteral("Exception CEventSink::listenEvent.")));
    // without the throw both listen
    a.throwIt = false;
    source.Fire(u"Show", &args);
    // The sink that threw stays linked and is called again.
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(DisplayFixture, TermOnEitherSideUnlinksBoth)
{
    // Held by pointer so that it can be destroyed while the sink is still alive.
    auto source = std::make_unique<CEventSource>();
    CEventSink sink;
    source->AddSink(&sink);
    source.reset();
    EXPECT_EQ(sink.GetCount(), 0);
    CEventSource other;
    {
        CEventSink shortLived;
        other.AddSink(&shortLived);
    }
    // The sink died at the end of the inner block and must have taken itself off the source's
    // list, or the source would keep a dangling pointer.
    EXPECT_EQ(other.GetCount(), 0);
}

// ---- meter ----

class ManualClockFixture : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // Installed before a test creates its meter, so that its readings come from the clock the
        // test moves.
        win::setClock(&m_clock);
    }
    ManualClock m_clock;
};

TEST_F(ManualClockFixture, MeterCountsTheLastWholeSecond)
{
    FrameRateMeter meter;
    EXPECT_EQ(meter.rate(), 0);
    meter.Start();
    for (int i = 0; i < 30; ++i) {
        meter.Tick();
        m_clock.advanceMs(10);
    }
    // 30 ticks span only 300 ms, so no second has closed and the rate is still 0.
    EXPECT_EQ(meter.rate(), 0);
    m_clock.advanceMs(1000);
    meter.Tick();
    // This tick comes at 1300 ms, closes the second and is counted in it: 30 + 1 = 31.
    EXPECT_EQ(meter.rate(), 31);
    // a whole minute later the minute holds the seconds closed in it
    m_clock.advanceMs(60000);
    meter.Tick();
    // 31 from the first closed second and 1 for the tick just made.
    EXPECT_EQ(meter.lastMinute(), 32);
    meter.Free();
    EXPECT_EQ(meter.rate(), 0);
    // A tick after Free must do no harm.
    meter.Tick();
}

} // namespace
