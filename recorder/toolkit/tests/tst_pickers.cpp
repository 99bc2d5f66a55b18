/*
 * Drives the time bar, the calendar with its entry strip, and the weekly schedule through their
 * public slots, keys and fields, then checks the state, signals and pixels that result. The tests
 * run on one fixture whose host widget parents the controls that need focus, while a few controls
 * stand alone. Controls go through init() before use, and tests that send real key or mouse events
 * or check focus activate the window first. Many tests reuse one control over a table of cases, so
 * a row either depends on the state the previous row left or has that state reset at the top of
 * the loop.
 */
#include "tests/listfixture.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tcalendarpop.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tlinefiller.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tscheduler.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <cstring>
#include <vector>

namespace
{

using PickerTest = ListFixture;

// Builds a graph ready for use: init(), then the size, then the button row, whose position the
// geometry test reads. The host is passed as the widget's parent.
TLineGraph* makeGraph(QWidget* host, int rows, QSize size)
{
    auto* g = new TLineGraph(host, rows, -1, size);
    g->init();
    g->resizeGraph(size);
    g->placeButtons();
    return g;
}

// Seconds since midnight, the unit that pos2time() and the request signal are compared in. hms(21,
// 30) is 77400.
int hms(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

} // namespace

TEST_F(PickerTest, TimeBarGeometryAndZoomFromHalfPastNine)
{
    TLineGraph* g = makeGraph(host.get(), 4, QSize(540, 200));
    // The 24 hours of 20 pixels make 480, and with the 60 pixels to the left of the bar they fill
    // the width of 540. Vertically, 20 pixels above the rows, 4 rows of 40 and a button row from y
    // 180 fill the 200.
    EXPECT_EQ(g->m_hourWidth, 20);
    EXPECT_EQ(g->barWidth(), 480);
    EXPECT_EQ(g->m_barX, 60);
    EXPECT_EQ(g->m_rowHeight, 40);
    EXPECT_EQ(g->m_buttons[5]->pos(), QPoint(540 - 2 - 40, 180));

    QSignalSpy request(g, &TLineGraph::sg_request);
    // At zoom 0 a pixel stands for 86400 / 480 = 180 seconds, so x 490 is (490 - 60) * 180 =
    // 77400, or 21:30.
    QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(490, 50));
    EXPECT_EQ(g->pos2time(), hms(21, 30));
    ASSERT_EQ(request.count(), 1);
    EXPECT_EQ(request.at(0), (QList<QVariant>{0, hms(21, 30)}));

    struct Step {
        int button;
        int zoom, start, end, cursor;
    };
    // The rows run in order on one graph. Buttons 1 and 4 zoom in and out, 0 and 5 shift the
    // window back and on. Zoom 1 spans 4 hours at 30 seconds a pixel and zoom 2 spans 2 hours at
    // 15, so the 430 pixels from the bar's start give 20:00 + 3:35 and 22:00 + 1:47:30. Zooming in
    // at the deepest level, moving on at 24:00 and moving back at zoom 0 change nothing.
    const Step steps[] = {{1, 1, hms(20, 0), hms(24, 0), hms(23, 35)},
                          {1, 2, hms(22, 0), hms(24, 0), hms(23, 47, 30)},
                          {1, 2, hms(22, 0), hms(24, 0), hms(23, 47, 30)},
                          {5, 2, hms(22, 0), hms(24, 0), hms(23, 47, 30)},
                          {0, 2, hms(21, 0), hms(23, 0), hms(22, 47, 30)},
                          {4, 1, hms(20, 0), hms(24, 0), hms(23, 35)},
                          {4, 0, 0, hms(24, 0), hms(21, 30)},
                          {0, 0, 0, hms(24, 0), hms(21, 30)}};
    for (const Step& s : steps) {
        g->sl_btnclicked(s.button, 2);
        EXPECT_EQ(g->m_zoom, s.zoom) << s.button;
        EXPECT_EQ(g->m_start, s.start) << s.button;
        EXPECT_EQ(g->m_end, s.end) << s.button;
        EXPECT_EQ(g->pos2time(), s.cursor) << s.button;
        // The cursor holds its pixel through zooms and shifts, and only the time beneath it
        // changes.
        EXPECT_EQ(g->m_cursorX, 490);
    }

    // "<" at 00:00 of a zoomed window keeps it there
    g->m_cursorX = g->m_barX;
    // With the cursor on the bar's first pixel the zoomed window starts at 00:00, which leaves the
    // back button no room.
    g->sl_btnclicked(1, 2);
    g->sl_btnclicked(0, 2);
    EXPECT_EQ(g->m_start, 0);
    EXPECT_EQ(g->m_zoom, 1);
}

TEST_F(PickerTest, TimeBarCursorSteps)
{
    TLineGraph* g = makeGraph(host.get(), 1, QSize(540, 200));
    activate();
    g->setFocus();
    EXPECT_EQ(g->keyAction(Qt::Key_Left), 0); // neither key mode nor an active cursor
    // Return on the focused graph turns key mode on, and without it the arrow keys below would be
    // refused with 0.
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(g->m_keyMode, 1);
    struct Case {
        const char* name;
        int zoom, start, cursor, key;
        int x; // cursor x afterwards
    };
    // A step is an hour, ten minutes or five minutes at zoom 0, 1 and 2, and the result lies on a
    // whole step, rounded down. So 01:30 goes back to 00:00 and on to 02:00, at x 60 + 2 * 20. A
    // step that reaches the window's end would land on x 540, one past the bar, and is held at
    // 539.
    const Case cases[] = {
        {"HalfPastZeroBack", 0, 0, hms(0, 30), Qt::Key_Left, 60},
        {"ZeroBackStays", 0, 0, 0, Qt::Key_Left, 60},
        {"HalfPastOneBack", 0, 0, hms(1, 30), Qt::Key_Left, 60},
        {"HalfPastOneOn", 0, 0, hms(1, 30), Qt::Key_Right, 100},
        {"LastHourOnStopsInside", 0, 0, hms(23, 30), Qt::Key_Right, 539},
        {"TenMinutesBack", 1, hms(8, 0), hms(8, 25), Qt::Key_Left, 60 + 20},
        {"TenMinutesOn", 1, hms(8, 0), hms(8, 25), Qt::Key_Right, 60 + 3 * 20},
        {"ZoomedWindowEndStopsInside", 1, hms(8, 0), hms(11, 55), Qt::Key_Right, 539},
        {"FiveMinutesOn", 2, hms(8, 0), hms(8, 7), Qt::Key_Right, 60 + 2 * 20},
    };
    for (const Case& c : cases) {
        g->m_zoom = c.zoom;
        g->m_start = c.start;
        // The zoom has to be set first, because the span follows from it: 24, 4 or 2 hours.
        g->m_end = c.start + g->span();
        // time2pos() takes seconds from the window's start, not from midnight, so the start is
        // subtracted here.
        g->m_cursorX = g->time2pos(c.cursor - c.start);
        EXPECT_EQ(g->keyAction(c.key), 1) << c.name;
        EXPECT_EQ(g->m_cursorX, c.x) << c.name;
    }

    QSignalSpy request(g, &TLineGraph::sg_request);
    // The last case left a two-hour window, so zoom and start go back to the full day before 06:00
    // is turned into a position.
    g->m_zoom = 0;
    g->m_start = 0;
    g->m_cursorX = g->time2pos(hms(6, 0));
    g->keyAction(Qt::Key_Enter);
    ASSERT_EQ(request.count(), 1);
    // The first argument is 1 for Enter, where the mouse click in the geometry test gave 0.
    EXPECT_EQ(request.at(0), (QList<QVariant>{1, hms(6, 0)}));
    // Down leaves the bar for the buttons, Right goes from button 1 to button 4, and Up returns to
    // the bar itself.
    g->keyAction(Qt::Key_Down);
    EXPECT_TRUE(g->m_buttons[1]->hasFocus());
    g->keyAction(Qt::Key_Right);
    EXPECT_TRUE(g->m_buttons[4]->hasFocus());
    g->keyAction(Qt::Key_Up);
    EXPECT_TRUE(g->hasFocus());
    // Escape ends key mode, so the next arrow is refused with 0 as it was at the start.
    g->keyAction(Qt::Key_Escape);
    EXPECT_EQ(g->keyAction(Qt::Key_Left), 0);
}

TEST_F(PickerTest, TimeBarPaintsCellsByValue)
{
    TLineGraph* g = makeGraph(host.get(), 2, QSize(540, 200));
    struct Case {
        int value;
        QRgb rgb;
    };
    // Values 2 and 3 share a colour. The 0 comes last, so it also shows that a painted cell can be
    // cleared again; its colour entry is not used, because the check takes the theme colour
    // instead.
    const Case cases[] = {{1, qRgb(100, 255, 200)}, {2, qRgb(0, 0, 255)}, {3, qRgb(0, 0, 255)}, {0, 0}};
    for (const Case& c : cases) {
        // Twelve minutes are needed to fill whole pixels: one pixel covers 3 minutes, so 600 to
        // 611 take x 260 to 263.
        for (int m = 600; m < 612; ++m) g->setCell(1, m, c.value);
        const QImage img = g->grab().toImage();
        // The second pixel of that run, halfway down row 1: 20 pixels above the rows, 80 for row 0
        // and half of row 1.
        const QRgb shown = img.pixel(261, 20 + 80 + 40);
        EXPECT_EQ(shown, c.value ? c.rgb : theme(33)) << c.value;
    }
    g->setCell(20, 0, 1); // outside the block: ignored
    g->setCell(0, 1440, 1);
    EXPECT_EQ(g->cell(0, 1439), 0);

    // rows of 16 pixels or less carry no labels
    g->setRows(20, 0);
    // The 160 pixels that the rows share, divided by 20.
    EXPECT_EQ(g->m_rowHeight, 8);
}

TEST_F(PickerTest, TimeBarWorkerHandsCellsOverQueued)
{
    TLineGraph* g = makeGraph(host.get(), 20, QSize(540, 400));
    auto index = std::make_unique<DayIndex>();
    std::memset(index.get(), 0, sizeof(DayIndex));
    // A set bit in the hour word says that the hour's minute word is worth reading. Hour words are
    // indexed by channel, minute words by hour and then channel.
    index->normalHour[0] = 1ull << 1;
    index->normalMin[1][0] = 0x3ff; // 01:00-01:09
    index->eventHour[0] = 1ull << 1;
    index->eventMin[1][0] = 1ull << 5; // 01:05 also an event
    index->eventHour[3] = 1ull << 23;
    // Hour 23, minute 59 is 23 * 60 + 59 = 1439, the last minute of the day.
    index->eventMin[23][3] = 1ull << 59;
    index->normalMin[5][3] = 1; // hour bit not set: not read

    TLineFiller filler;
    // The spy must exist before fill() starts the thread, or a quick finish would go uncounted.
    QSignalSpy done(&filler, &QThread::finished);
    filler.fill(g, *index, 0, 20);
    // the filler may end before the wait begins
    ASSERT_TRUE(done.count() > 0 || done.wait(5000));
    // The cells arrive as queued calls on this thread, so they have to be delivered before cell()
    // is read. The wait above may have been skipped, in which case nothing has run the event loop
    // yet.
    QCoreApplication::processEvents();
    struct Case {
        int row, minute, value;
    };
    // A minute is 0 when empty, 1 for normal and 2 for an event, and the event wins where both are
    // set, as at 65. Minutes 59 and 70 lie just outside the ten recorded ones. Minute 300 of row 3
    // stays 0 because its hour bit is missing.
    const Case cases[] = {{0, 59, 0}, {0, 60, 1},   {0, 65, 2},  {0, 69, 1},
                          {0, 70, 0}, {3, 1439, 2}, {3, 300, 0}, {1, 60, 0}};
    for (const Case& c : cases) EXPECT_EQ(g->cell(c.row, c.minute), c.value) << c.row << ":" << c.minute;

    // one channel on row 0
    done.clear();
    // The last two arguments are the first channel and the number of channels, so channel 3 goes
    // to row 0.
    filler.fill(g, *index, 3, 1);
    ASSERT_TRUE(done.count() > 0 || done.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(g->cell(0, 1439), 2);
    // Channel 0's old cells are gone from row 0, and row 3 no longer holds channel 3: a fill
    // replaces the former contents even in rows it has no channel for.
    EXPECT_EQ(g->cell(0, 65), 0);
    EXPECT_EQ(g->cell(3, 1439), 0);
}

TEST_F(PickerTest, CalendarMonthGrid)
{
    TCalendar cal(nullptr, 0, QSize(280, 240));
    cal.init();
    struct Case {
        int year, month;
        int firstCell, days;
    };
    // The first cell is the weekday of the 1st counted from Sunday as 0. March 2025 starts on a
    // Saturday, cell 6, and June 2025 on a Sunday, cell 0. The two Februaries cover 29 and 28
    // days.
    const Case cases[] = {{2025, 3, 6, 31}, {2024, 2, 4, 29}, {2025, 2, 6, 28}, {2025, 6, 0, 30}};
    for (const Case& c : cases) {
        cal.setMonth(c.year, c.month);
        EXPECT_EQ(cal.cellOf(1), c.firstCell) << c.year << "-" << c.month;
        EXPECT_EQ(cal.cellOf(c.days), c.firstCell + c.days - 1);
        // The day after the month's last has no cell, which cellOf() reports as -1, so its result
        // needs a check before it is used as an index.
        EXPECT_EQ(cal.cellOf(c.days + 1), -1);
    }
    cal.setMonth(2025, 3);
    // Day 31 is 30 cells after cell 6, which puts it in the sixth week row.
    EXPECT_EQ(cal.cellOf(31), 36);
    cal.setDayMark(5, 1);
    cal.setDayMark(12, 3);
    cal.setDayMark(40, 1); // not shown: ignored
    // Marks are stored by cell and not by day: the mark of day 5 is in cell 10 here.
    EXPECT_EQ(cal.m_marks[cal.cellOf(5)], 1);
    EXPECT_EQ(cal.m_marks[cal.cellOf(12)], 3);
    int marked = 0;
    // Counting the whole grid shows that day 40 did not end up in some other cell.
    for (unsigned char m : cal.m_marks) marked += m ? 1 : 0;
    EXPECT_EQ(marked, 2);
    cal.setMonth(2025, 4);
    EXPECT_EQ(cal.m_marks[cal.cellOf(12)], 0);
}

TEST_F(PickerTest, CalendarMonthChangesAcrossYears)
{
    TCalendar cal(nullptr, 0, QSize(280, 240));
    cal.init();
    struct Case {
        const char* name;
        QDate from;
        int button;
        QDate to;
    };
    // Button 0 goes a month back and button 1 a month on. The day is kept where the new month has
    // it and otherwise drops to that month's last day, so 30 March gives 28 February in 2025 but
    // 29 in 2024.
    const Case cases[] = {
        {"JanuaryBack", {2025, 1, 15}, 0, {2024, 12, 15}},
        {"DecemberOn", {2025, 12, 10}, 1, {2026, 1, 10}},
        {"ThirtiethToFebruary", {2025, 3, 30}, 0, {2025, 2, 28}},
        {"ThirtiethToLeapFebruary", {2024, 3, 30}, 0, {2024, 2, 29}},
        {"TwentyNinthIntoLeapFebruary", {2024, 1, 29}, 1, {2024, 2, 29}},
        {"ThirtyFirstToApril", {2025, 3, 31}, 1, {2025, 4, 30}},
    };
    QSignalSpy changed(&cal, &TCalendar::sg_changeMonth);
    for (const Case& c : cases) {
        cal.setMonth(c.from.year(), c.from.month());
        cal.setDay(c.from.day());
        cal.sl_btnclicked(c.button, 2);
        EXPECT_EQ(cal.date(), c.to) << c.name;
        // takeLast() must not be called on an empty list, so a missing signal has to stop the test
        // here.
        ASSERT_FALSE(changed.isEmpty());
        // The newest signal is the one compared, so any that setting up the month and day may have
        // sent do not matter.
        EXPECT_EQ(changed.takeLast().at(0).toDate(), c.to) << c.name;
    }
    // mark mode asks the owner instead
    QSignalSpy state(&cal, &TCalendar::sg_state);
    cal.setMarkMode(1);
    cal.sl_btnclicked(0, 2);
    cal.sl_btnclicked(1, 2);
    // The date is still the result of the last table row. In mark mode the buttons only send -1 or
    // 1 and leave the month change to the receiver.
    EXPECT_EQ(cal.date(), QDate(2025, 4, 30));
    ASSERT_EQ(state.count(), 2);
    EXPECT_EQ(state.at(0).at(0).toInt(), -1);
    EXPECT_EQ(state.at(1).at(0).toInt(), 1);
}

// The keys on an active calendar: the cursor over the days, out to the month buttons and back. March 2025 starts
// in cell 6 (a Saturday) and ends in cell 36.
TEST_F(PickerTest, CalendarKeysMoveBetweenDaysAndMonthButtons)
{
    auto* cal = new TCalendar(host.get(), 0, QSize(280, 240));
    cal->init();
    activate();
    enum { None = -1, Prev = 0, Next = 1 };
    struct Case {
        const char* name;
        int day;
        std::vector<int> keys;
        int endDay;
        int focus; // the month button holding the focus
        int last;  // keyAction's result for the last key
    };
    // Day 2 is the first Sunday, in cell 7, and Up from there reaches the month buttons because
    // cell 0 holds no day. Down from a button lands on day 2 whichever day was left. The jog keys
    // treat days and buttons as one chain, in which the last day is followed by Prev, Next and day
    // 1. Up from Prev after jogging off day 31 gives day 29, the last Saturday, in cell 34.
    const Case cases[] = {
        {"RightADay", 10, {Qt::Key_Right}, 11, None, 1},
        {"LeftStopsAtTheFirst", 1, {Qt::Key_Left}, 1, None, 1},
        {"DownAWeek", 3, {Qt::Key_Down}, 10, None, 1},
        {"UpOutOfTheFirstWeek", 2, {Qt::Key_Up}, 2, Prev, 1},
        {"DownFromTheButtons", 3, {Qt::Key_Up, Qt::Key_Down}, 2, None, 1},
        {"RightFromPrevToNext", 3, {Qt::Key_Up, Qt::Key_Right}, 3, Next, 1},
        {"UpOnTheButtonsGoesDown", 3, {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up}, 2, None, 1},
        {"JogOffTheLastDay", 31, {JOG_RIGHT_KEY}, 31, Prev, 1},
        {"JogUpFromTheButtonToTheLastWeek", 31, {JOG_RIGHT_KEY, Qt::Key_Up}, 29, None, 1},
        {"JogRightFromPrevToNext", 2, {Qt::Key_Up, JOG_RIGHT_KEY}, 2, Next, 1},
        {"JogRightFromNextToTheFirstDay", 2, {Qt::Key_Up, JOG_RIGHT_KEY, JOG_RIGHT_KEY}, 1, None, 1},
        {"JogLeftFromPrevToTheLastDay", 2, {Qt::Key_Up, JOG_LEFT_KEY}, 31, None, 1},
        {"JogLeftADay", 10, {JOG_LEFT_KEY}, 9, None, 1},
        {"EscapeEndsTheKeys", 10, {Qt::Key_Escape, Qt::Key_Right}, 10, None, 0},
    };
    for (const Case& c : cases) {
        cal->setMonth(2025, 3);
        cal->selectDay(c.day);
        // The calendar is shared by the cases, so the button focus, the zone and the active flag
        // left by the previous one are put back. Escape in particular ends the active state.
        cal->m_focusBtn = nullptr;
        cal->m_zone = 1;
        cal->m_active = 1;
        // A value that differs from both expected results, 1 for a key that was taken and 0 for
        // one that was refused.
        int last = -1;
        for (int key : c.keys) last = cal->keyAction(key);
        EXPECT_EQ(cal->date(), QDate(2025, 3, c.endDay)) << c.name;
        const int focus = cal->m_focusBtn == cal->m_btnPrev ? Prev : cal->m_focusBtn == cal->m_btnNext ? Next : None;
        EXPECT_EQ(focus, c.focus) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

TEST_F(PickerTest, CalendarMarkedDayOpensTheStrip)
{
    auto* cal = new TCalendar(host.get(), 0, QSize(280, 240));
    cal->init();
    activate();
    cal->setMonth(2025, 3);
    cal->setMarkMode(1);
    cal->setDayMark(12, 3);
    cal->setDayMark(20, 9);
    cal->setDayMark(21, 1);

    // a release on an unmarked day leaves the selection
    cal->selectDay(21);
    QTest::mouseRelease(cal, Qt::LeftButton, Qt::NoModifier, cal->cellRect(cal->cellOf(3)).center());
    EXPECT_EQ(cal->date(), QDate(2025, 3, 21));

    QSignalSpy index(cal, &TCalendar::sg_dayindex);
    QSignalSpy chosen(cal, &TCalendar::sg_dblclicked);
    cal->m_active = 1;
    cal->keyAction(Qt::Key_Enter);
    EXPECT_EQ(chosen.count(), 1); // mark 1: chosen at once
    cal->selectDay(12);
    cal->keyAction(Qt::Key_Enter);
    TCalendarPop* pop = cal->m_pop;
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->m_first, 0);
    // A strip of three entries opens with the last one selected, in cell 2 counted from 0.
    EXPECT_EQ(pop->selectedCell(), 2);
    // While the strip is open the calendar's own keyAction() passes Return to it, which closes it
    // and reports the chosen entry counted from 1, here 3.
    EXPECT_EQ(cal->keyAction(Qt::Key_Return), 1);
    EXPECT_FALSE(pop->isVisible());
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(index.at(0).at(0).toInt(), 3);

    // nine entries: 4..9 first, never beyond 9
    pop->setCount(9);
    pop->open();
    struct Step {
        int button, first;
    };
    // Button 0 moves the strip one entry back and button 1 one entry on. With nine entries and six
    // in view the first index stays within 0 to 3, so the repeated steps at both ends change
    // nothing.
    const Step steps[] = {{0, 2}, {1, 3}, {1, 3}, {0, 2}, {0, 1}, {0, 0}, {0, 0}};
    EXPECT_EQ(pop->m_first, 3);
    for (const Step& s : steps) {
        pop->sl_btnclicked(s.button, 2);
        EXPECT_EQ(pop->m_first, s.first);
    }
    pop->hide();
}

TEST_F(PickerTest, CalendarJogChainRunsThroughTheMonthButtons)
{
    auto* cal = new TCalendar(host.get(), 0, QSize(280, 240));
    cal->init();
    activate();
    cal->setMonth(2025, 6); // starts on a Sunday
    cal->selectDay(1);
    cal->m_active = 1;
    // Going back from day 1 reaches Next first, since Next is the button that precedes day 1 in
    // the chain.
    cal->keyAction(JOG_LEFT_KEY);
    EXPECT_EQ(cal->m_focusBtn, cal->m_btnNext);

    cal->m_focusBtn = nullptr;
    cal->selectDay(30);
    struct Step {
        TButton* button; // null: a day
        int day;
    };
    // While a button has the focus the date does not move. It stays at 30 through both buttons and
    // becomes 1 only when the chain re-enters the days.
    const Step right[] = {{cal->m_btnPrev, 30}, {cal->m_btnNext, 30}, {nullptr, 1}, {nullptr, 2}};
    for (const Step& s : right) {
        cal->keyAction(JOG_RIGHT_KEY);
        EXPECT_EQ(cal->m_focusBtn, s.button);
        EXPECT_EQ(cal->date().day(), s.day);
    }
    // Carries on from day 2, where the forward walk ended, and retraces it in reverse. The date
    // now waits at 1 on the buttons.
    const Step left[] = {{nullptr, 1}, {cal->m_btnNext, 1}, {cal->m_btnPrev, 1}, {nullptr, 30}};
    for (const Step& s : left) {
        cal->keyAction(JOG_LEFT_KEY);
        EXPECT_EQ(cal->m_focusBtn, s.button);
        EXPECT_EQ(cal->date().day(), s.day);
    }
}

TEST_F(PickerTest, ScheduleGeometryAndValues)
{
    TScheduler s(nullptr, 0, QSize(700, 300));
    s.init();
    EXPECT_EQ(s.m_cellWidth, 24);
    EXPECT_EQ(s.m_rowHeight, 30);
    // The day labels take the width of four cells, 4 * 24 = 96, and an hour of 24 pixels gives
    // 3600 / 24 = 150 seconds a pixel. Below the header row of 30, eight rows of 30 end at 270,
    // where the buttons begin.
    EXPECT_EQ(s.m_gridRect.left(), 96);
    EXPECT_EQ(s.m_secPerPixel, 150);
    EXPECT_EQ(s.m_buttons[3]->geometry(), QRect(26 * 24 - 1, 270, 48, 30));

    struct Case {
        int value, written;
    };
    // What gets written is one less than the current value, and 0 turns into 4.
    const Case cases[] = {{1, 0}, {2, 1}, {4, 3}, {0, 4}};
    for (const Case& c : cases) {
        s.m_value = c.value;
        EXPECT_EQ(s.writtenValue(), c.written) << c.value;
    }

    // a cell at zoom 0 is 4 pixels wide: cell 1 of Sunday starts at x 100
    char block[TScheduler::BlockSize];
    // The block holds 144 cells of ten minutes for each row, row after row, so index 1 is Sunday
    // 00:10. The rest is filled with 4, which paints in the background colour and leaves the blue
    // cell alone between its neighbours.
    std::memset(block, 4, sizeof(block));
    block[1] = 2;
    s.setData(block);
    const QImage img = s.grab().toImage();
    EXPECT_EQ(img.pixel(101, 45), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(99, 45), theme(33));
    EXPECT_EQ(img.pixel(104, 45), theme(33));
}

TEST_F(PickerTest, ScheduleSecondWriteCycles)
{
    auto* s = new TScheduler(host.get(), 0, QSize(700, 300));
    s->init();
    activate();
    QSignalSpy changed(s, &TScheduler::sg_changeValue);
    s->m_value = 0; // writes 4
    // The field where the header and the day labels meet, and a click there writes the whole grid.
    // The two cells checked in the loop stand for different days and hours.
    const QPoint corner(20, 15);
    struct Step {
        int sunday0, monday100;
    };
    // The first click writes 4. Each later click finds its target already written and moves the
    // value on by one, with 4 going round to 0.
    const Step steps[] = {{4, 4}, {0, 0}, {1, 1}};
    for (const Step& st : steps) {
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, corner);
        EXPECT_EQ(s->m_data[0][0], st.sunday0);
        EXPECT_EQ(s->m_data[1][100], st.monday100);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toInt(), 1);
    }
    // a grid cell: 3 becomes 4 on the second click
    s->m_value = 4;
    const QPoint cell(96 + 2 * 24 + 5, 30 + 4 * 30 + 5); // hour 2 of Thursday
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, cell);
    // An hour column covers six cells, so hour 2 is 12 to 17. Cell 18 still has the 1 from the
    // corner clicks.
    EXPECT_EQ(s->m_data[4][12], 3);
    EXPECT_EQ(s->m_data[4][17], 3);
    EXPECT_EQ(s->m_data[4][18], 1);
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(s->m_data[4][12], 4);
}

TEST_F(PickerTest, ScheduleLockSelection)
{
    auto* s = new TScheduler(host.get(), 0, QSize(700, 300));
    s->init();
    activate();
    s->m_active = 1;
    s->m_mode = TScheduler::ModeGrid;
    s->m_col = 5;
    s->m_row = 2;
    s->m_value = 2;
    // The first Return fixes one corner of the selection at the current cell. From here the keys
    // move the other corner, held in m_col2 and m_row2.
    EXPECT_EQ(s->isLock(Qt::Key_Return), 1);
    ASSERT_EQ(s->m_lock, 1);
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) s->isLock(key);
    EXPECT_EQ(QPoint(s->m_col2, s->m_row2), QPoint(8, 3));
    s->isLock(Qt::Key_Return);
    // The block covers both corners: rows 2 and 3, hours 5 to 8, so cells 5 * 6 = 30 to 8 * 6 + 5
    // = 53. All the other cells must still be 0. The value 2 is written as 1.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 144; ++c)
            ASSERT_EQ(s->m_data[r][c], (r == 2 || r == 3) && c >= 30 && c <= 53 ? 1 : 0) << r << "," << c;
    // Writing does not end the selection. Escape does, and the cursor then takes over the moved
    // corner.
    EXPECT_EQ(s->m_lock, 1);
    s->isLock(Qt::Key_Escape);
    EXPECT_EQ(s->m_lock, 0);
    EXPECT_EQ(QPoint(s->m_col, s->m_row), QPoint(8, 3));

    // the corner stops at column 23 with the arrows and wraps with the jog dial
    s->m_col = 20;
    s->m_row = 7;
    s->isLock(Qt::Key_Return);
    // Three steps reach column 23, and the other two must have no effect.
    for (int i = 0; i < 5; ++i) s->isLock(Qt::Key_Right);
    EXPECT_EQ(QPoint(s->m_col2, s->m_row2), QPoint(23, 7));
    s->isLock(JOG_RIGHT_KEY);
    EXPECT_EQ(QPoint(s->m_col2, s->m_row2), QPoint(0, 0));
    s->isLock(JOG_LEFT_KEY);
    EXPECT_EQ(QPoint(s->m_col2, s->m_row2), QPoint(23, 7));
}

TEST_F(PickerTest, ScheduleJogWalkEnds)
{
    auto* s = new TScheduler(host.get(), 0, QSize(700, 300));
    s->init();
    activate();
    EXPECT_EQ(s->isLock(JOG_RIGHT_KEY), 0); // not active
    s->m_active = 1;
    s->m_mode = TScheduler::ModeGrid;
    s->m_col = 23;
    s->m_row = 7;
    struct Step {
        int key, mode, col, row;
        int button; // focused button index, -1 none
    };
    // Forward from the last cell goes straight to the corner field, but back from the corner stops
    // at button 0 before it returns to the grid. Down and Up move between the grid and the buttons
    // without losing the cell, so column 23 and row 7 survive the detour.
    const Step steps[] = {
        {JOG_RIGHT_KEY, TScheduler::ModeCorner, 0, 0, -1}, {JOG_LEFT_KEY, TScheduler::ModeButtons, 0, 0, 0},
        {JOG_LEFT_KEY, TScheduler::ModeGrid, 23, 7, -1},   {JOG_LEFT_KEY, TScheduler::ModeGrid, 22, 7, -1},
        {JOG_RIGHT_KEY, TScheduler::ModeGrid, 23, 7, -1},  {Qt::Key_Down, TScheduler::ModeButtons, 23, 7, 0},
        {Qt::Key_Up, TScheduler::ModeGrid, 23, 7, -1}};
    for (const Step& st : steps) {
        EXPECT_EQ(s->isLock(st.key), 1);
        EXPECT_EQ(s->m_mode, st.mode) << st.key;
        EXPECT_EQ(QPoint(s->m_col, s->m_row), QPoint(st.col, st.row)) << st.key;
        // Focus is checked only in the steps that end on a button.
        if (st.button >= 0) {
            EXPECT_TRUE(s->m_buttons[st.button]->hasFocus()) << st.key;
        }
    }
    // The rectangle follows the cell in pixels: 96 + 23 * 24 = 648 across and 30 + 7 * 30 = 240
    // down.
    EXPECT_EQ(s->m_focusRect, QRect(QPoint(96 + 23 * 24, 30 + 7 * 30), QSize(24, 30)));

    // header end and day labels
    s->m_mode = TScheduler::ModeHeader;
    // Past the last hour of the header the jog dial goes on to the first day label, and back from
    // there it returns to hour 23.
    s->m_col = 23;
    s->isLock(JOG_RIGHT_KEY);
    EXPECT_EQ(s->m_mode, TScheduler::ModeDays);
    EXPECT_EQ(QPoint(s->m_col, s->m_row), QPoint(0, 0));
    s->isLock(JOG_LEFT_KEY);
    EXPECT_EQ(s->m_mode, TScheduler::ModeHeader);
    EXPECT_EQ(s->m_col, 23);
}

TEST_F(PickerTest, ScheduleZoomAndHover)
{
    TScheduler s(nullptr, 0, QSize(700, 300));
    s.init();
    s.sl_btnclicked(3, 2);
    EXPECT_EQ(s.m_firstHour, 0); // not zoomed: nothing
    // Zooming opens the four-hour window that holds the current column, so column 9 gives the
    // hours from 8.
    s.m_col = 9;
    s.sl_btnclicked(1, 2);
    EXPECT_EQ(s.m_zoom, 1);
    EXPECT_EQ(s.m_firstHour, 8);
    // Four hours over the grid's 576 pixels: 14400 / 576 = 25.
    EXPECT_EQ(s.m_secPerPixel, 25);
    for (int i = 0; i < 20; ++i) s.sl_btnclicked(3, 2);
    // The window stops at 20, the last start that leaves four hours before midnight, however often
    // the button is pressed.
    EXPECT_EQ(s.m_firstHour, 20);
    s.sl_btnclicked(2, 2);
    EXPECT_EQ(s.m_zoom, 0);
    EXPECT_EQ(s.m_firstHour, 0);

    QSignalSpy changed(&s, &TScheduler::sg_changeValue);
    s.m_data[0][0] = 2;
    s.m_data[0][1] = 2;
    // Cells are 4 pixels wide from x 96, so 97 is cell 0, 101 is cell 1 and 120 is cell 6. A
    // signal is sent only when the value under the pointer changes, with -1 outside the grid, so
    // five moves give three signals.
    s.hoverAt(QPoint(97, 40));
    s.hoverAt(QPoint(101, 40)); // next cell, same value
    s.hoverAt(QPoint(120, 40)); // 0
    s.hoverAt(QPoint(10, 10));  // left the grid
    s.hoverAt(QPoint(5, 5));
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 2);
    EXPECT_EQ(changed.at(1).at(1).toInt(), 0);
    EXPECT_EQ(changed.at(2).at(1).toInt(), -1);
}

namespace
{

// Relative luminance as WCAG defines it: each channel is made linear before weighting, since the
// stored sRGB values are not proportional to light.
double luminance(const QColor& c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white. The lighter colour
// goes on top, so the order of the arguments does not matter.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Sundays stay blue, in a shade that reads on the calendar's panels and header on a TV.
TEST_F(PickerTest, CalendarSundaysReadOnTheSkin)
{
    // Comparing the hue alone leaves saturation and brightness free for a shade that is easier to
    // read.
    const int blue = QColor(0, 0, 255).hue();
    EXPECT_EQ(TCalendar::sundayColor().hue(), blue);
    EXPECT_EQ(TCalendar::sundayHeaderColor().hue(), blue);
    // the days on the panel
    EXPECT_GE(contrast(TCalendar::sundayColor(), TRes::themeColor(33, Qt::gray)), 4.5);
    // the weekday band: at least as readable as the other weekdays' names
    const QColor band = TRes::themeColor(36, Qt::gray);
    EXPECT_GE(contrast(TCalendar::sundayHeaderColor(), band), contrast(TRes::themeColor(33, Qt::gray), band));
}

namespace
{

// The hour scale at the Schedule page's size: two-digit hours stand apart, none reaches its neighbour's cell or the
// grid's right edge.
TEST_F(PickerTest, ScheduleHourLabelsStandApart)
{
    TScheduler s(nullptr, 0, QSize(TRes::metric(136), TRes::metric(137)));
    s.init();
    const QImage img = s.grab().toImage();
    const int cw = s.m_cellWidth, rh = s.m_rowHeight;
    const QRgb band = theme(35);
    // Starts at 1 because the left edge of hour 0 has no earlier hour beside it, and includes
    // Columns to cover the right edge.
    for (int c = 1; c <= TScheduler::Columns; ++c) {
        // the start of hour c; after the last hour the pixel beside the grid's frame
        const int edge = 4 * cw + c * cw;
        // Inside the grid, the last pixel column of one hour and the first of the next are both
        // tested, so a label that spills over in either direction is caught.
        const std::vector<int> xs =
            c < TScheduler::Columns ? std::vector<int>{edge - 1, edge} : std::vector<int>{img.width() - 2};
        // Every tested pixel must have the plain band colour. The two pixel rows at the top and at
        // the bottom of the header are left out.
        for (int x : xs)
            for (int y = 2; y < rh - 2; ++y)
                EXPECT_EQ(img.pixel(x, y), band) << "hour " << c << " at " << x << "," << y;
    }
}

} // namespace

// A control painted, then changed, shows what the same control changed before its first paint shows: what a paint
// keeps of the last drawing never outlives a change.
TEST_F(PickerTest, ADrawingKeptForTheNextPaintFollowsEachChange)
{
    activate();
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        // Applied to both copies of the control, so it must depend only on the widget it is given.
        std::function<void(QWidget*)> change;
    };
    auto graph = [](QWidget* h) -> QWidget* { return makeGraph(h, 4, QSize(540, 200)); };
    auto calendar = [](QWidget* h) -> QWidget* {
        auto* c = new TCalendar(h, 0, QSize(280, 240));
        c->init();
        c->setMonth(2025, 3);
        return c;
    };
    auto button = [](QWidget* h) -> QWidget* {
        auto* b = new TButton(h, nullptr, QStringLiteral("Play"), 0, Qt::white, 0);
        b->resize(90, 30);
        return b;
    };
    auto asGraph = [](QWidget* w) { return static_cast<TLineGraph*>(w); };
    auto asCalendar = [](QWidget* w) { return static_cast<TCalendar*>(w); };
    // The cursor and active cases write the field directly and call no setter, so the next paint
    // has to notice the new value by itself.
    const Case cases[] = {
        {"graph cells", graph,
         [&](QWidget* w) {
             for (int m = 600; m < 660; ++m) asGraph(w)->setCell(1, m, 2);
         }},
        {"graph rows", graph, [&](QWidget* w) { asGraph(w)->setRows(2, 3); }},
        {"graph cursor", graph, [&](QWidget* w) { asGraph(w)->m_cursorX += 40; }},
        {"calendar month", calendar, [&](QWidget* w) { asCalendar(w)->setMonth(2025, 4); }},
        {"calendar mark", calendar,
         [&](QWidget* w) {
             asCalendar(w)->setMarkMode(1);
             asCalendar(w)->setDayMark(12, 3);
         }},
        {"calendar active", calendar, [&](QWidget* w) { asCalendar(w)->m_active = 1; }},
        {"button caption", button, [](QWidget* w) { static_cast<TButton*>(w)->setCaption(QStringLiteral("Stop")); }},
        {"button disabled", button, [](QWidget* w) { w->setEnabled(false); }},
        {"button pressed", button, [](QWidget* w) { static_cast<TButton*>(w)->setDown(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* painted = c.make(host.get());
        painted->show();
        // This first grab makes the control paint, so that anything it keeps of the drawing exists
        // before the change.
        const QImage before = painted->grab().toImage();
        c.change(painted);
        QWidget* fresh = c.make(host.get());
        // Both copies sit at the same place on the host, so a difference between the images cannot
        // come from their position.
        fresh->move(painted->pos());
        c.change(fresh);
        fresh->show();
        const QImage after = painted->grab().toImage();
        // Without a visible change, the comparison with the fresh control would pass even if the
        // old drawing were shown again.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, fresh->grab().toImage());
        // Both are children of the host and would otherwise stay on it during the next case.
        delete painted;
        delete fresh;
    }
}
