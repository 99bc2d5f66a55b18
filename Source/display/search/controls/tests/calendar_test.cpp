/*
 * Tests the calendar in two parts: the month grid, built by a static function without a widget,
 * and the widget itself, driven by synthetic mouse events. The widget tests share a fixture that
 * starts on 10 February 2012. They find a day's cell through the grid, click the middle of its
 * rectangle and read the named events from a signal spy. Colours are checked on a grabbed picture
 * of the widget.
 */
#include "display/search/controls/cdrawcalendar.h"

#include "pcsandbox.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace
{

// One month with the cells worth checking. A day of the previous month is stored as day - 40 and
// one of the next month as 40 + day, so only the shown month's days lie in 1 to 31.
struct GridCase {
    const char* name;
    int year, month;
    std::vector<int> head; // the first cells
    int dayOneAt;          // cell of day 1
    int lastDayAt;         // cell of the month's last day
    int afterLast;         // the cell after it
};

class CalendarGridTest : public testing::TestWithParam<GridCase>
{
};

TEST_P(CalendarGridTest, SundayFirstWithNeighbouringDays)
{
    const GridCase& c = GetParam();
    CDrawCalendar::Grid g{};
    ASSERT_TRUE(CDrawCalendar::buildGrid(c.year, c.month, g));
    for (size_t i = 0; i < c.head.size(); ++i) EXPECT_EQ(g[i], c.head[i]) << "cell " << i;
    EXPECT_EQ(g[static_cast<size_t>(c.dayOneAt)], 1);
    const int days = QDate(c.year, c.month, 1).daysInMonth();
    EXPECT_EQ(g[static_cast<size_t>(c.lastDayAt)], days);
    EXPECT_EQ(g[static_cast<size_t>(c.afterLast)], 41); // next month's 1
    // The last cell counts on from the next month's first day: with afterLast 37 it is 41 + 4 =
    // 45, the 5th.
    EXPECT_EQ(g[41], 41 + (41 - c.afterLast));
}

const GridCase kGridCases[] = {
    // 1 September 2013 is a Sunday: the whole first row is August's last week
    {"FirstIsSunday", 2013, 9, {25 - 40, 26 - 40, 27 - 40, 28 - 40, 29 - 40, 30 - 40, 31 - 40, 1}, 7, 36, 37},
    // 1 February 2012 is a Wednesday; 29 days, then March
    {"LeapFebruary", 2012, 2, {29 - 40, 30 - 40, 31 - 40, 1}, 3, 31, 32},
    // March after a leap February: the row starts with 26-29 February
    {"MarchAfterLeap", 2012, 3, {26 - 40, 27 - 40, 28 - 40, 29 - 40, 1}, 4, 34, 35},
    {"January", 2013, 1, {30 - 40, 31 - 40, 1}, 2, 32, 33},
};
INSTANTIATE_TEST_SUITE_P(Months, CalendarGridTest, testing::ValuesIn(kGridCases),
                         [](const testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

TEST(CalendarGrid, RefusesYearsBefore1900AndBadMonths)
{
    CDrawCalendar::Grid g{};
    // A refused month must leave the caller's grid alone; the fill with 7 makes a write to the
    // first cell visible.
    g.fill(7);
    EXPECT_FALSE(CDrawCalendar::buildGrid(1899, 12, g));
    EXPECT_FALSE(CDrawCalendar::buildGrid(2012, 13, g));
    EXPECT_FALSE(CDrawCalendar::buildGrid(2012, 0, g));
    EXPECT_EQ(g[0], 7);
}

class CalendarTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        // The pixel numbers in the layout test are worked out from this size.
        m_cal.resize(172, 150);
        m_cal.show();
        ASSERT_TRUE(m_cal.setDate(QDate(2012, 2, 10)));
    }
    // Finds the cell that holds a grid value. A plain day number matches only the shown month,
    // because the neighbours' codes lie outside 1 to 31, while 41 finds the next month's first
    // day. Gives -1 when no cell has the value.
    int cellOf(int day) const
    {
        for (int i = 0; i < 42; ++i)
            if (m_cal.grid()[static_cast<size_t>(i)] == day) return i;
        return -1;
    }
    void move(const QPoint& pt)
    {
        QMouseEvent e(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&m_cal, &e);
    }
    // A move to the same point goes first, so the hover state belongs to pt before the button goes
    // down.
    void click(const QPoint& pt)
    {
        move(pt);
        QTest::mouseClick(&m_cal, Qt::LeftButton, Qt::NoModifier, pt);
    }
    // true when some pixel of the rectangle has exactly this colour
    bool hasColour(const QRect& r, const QColor& c)
    {
        // The picture is taken once and then scanned. The match is exact, so blended edge pixels
        // do not count.
        const QImage img = m_cal.grab().toImage();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y) == c) return true;
        return false;
    }

    CDrawCalendar m_cal;
};

TEST_F(CalendarTest, LayoutFollowsTheFontSize)
{
    // s 7: cells 17 wide with gaps of 4, centred; rows 14 high from the bottom, 2 apart
    EXPECT_EQ(m_cal.cellRect(0).width(), 17);
    // QRect::right() is left + width - 1, so a gap of 4 reads as 5.
    EXPECT_EQ(m_cal.cellRect(1).left() - m_cal.cellRect(0).right(), 5);
    // (172 - 119 - 24) / 2 gives 14 in integer division.
    EXPECT_EQ(m_cal.cellRect(0).left(), (172 - 7 * 17 - 6 * 4) / 2);
    // Cell 35 starts the sixth and last row, cell 28 the row above it.
    EXPECT_EQ(m_cal.cellRect(35).top(), 150 - 21 + 1);
    EXPECT_EQ(m_cal.cellRect(35).height(), 14);
    EXPECT_EQ(m_cal.cellRect(35).top() - m_cal.cellRect(28).bottom() - 1, 2);
    EXPECT_LT(m_cal.leftArrowRect().bottom(), 20);
}

TEST_F(CalendarTest, OnlyMarkedDaysOfTheMonthArePicked)
{
    QSignalSpy spy(&m_cal, &CDrawCalendar::sg_namedEvent);
    // Bit n stands for day n + 1.
    m_cal.setDayMarks(1u << 14 | 1u << 28, true); // 15 and 29 February
    // unmarked day, previous month's day, next month's day: nothing, no hover frame
    for (const int cell : {cellOf(14), 0, cellOf(41)}) {
        click(m_cal.cellRect(cell).center());
        EXPECT_TRUE(m_cal.hoverRect().isNull()) << cell;
    }
    EXPECT_EQ(spy.count(), 0);

    click(m_cal.cellRect(cellOf(29)).center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("OnChangeDate"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("year=2012;month=2;day=29;"));
    EXPECT_EQ(m_cal.selectedDay(), QDate(2012, 2, 29));

    // marks are cleared on request before the new ones are set
    m_cal.setDayMarks(1u << 1, true);
    EXPECT_FALSE(m_cal.isMarked(29));
    EXPECT_TRUE(m_cal.isMarked(2));
    m_cal.clearDayMarks();
    EXPECT_FALSE(m_cal.isMarked(2));
}

TEST_F(CalendarTest, LeftArrowOnJanuaryGoesToDecemberOfTheYearBefore)
{
    ASSERT_TRUE(m_cal.setDate(QDate(2013, 1, 20)));
    QSignalSpy spy(&m_cal, &CDrawCalendar::sg_namedEvent);
    click(m_cal.leftArrowRect().center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("OnChangeCalendar"));
    // The event text carries day 2, while the shown month is held as its first day.
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("year=2012;month=12;day=2;"));
    EXPECT_EQ(m_cal.shownMonth(), QDate(2012, 12, 1));
    // 1 December 2012 is a Saturday
    EXPECT_EQ(m_cal.grid()[6], 1);

    // The first click crosses the year end again and the second goes on to February; the spy has
    // counted all three arrow clicks.
    click(m_cal.rightArrowRect().center());
    click(m_cal.rightArrowRect().center());
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[2][1].toString(), QStringLiteral("year=2013;month=2;day=2;"));
}

TEST_F(CalendarTest, NothingReactsWhilePickingIsOff)
{
    QSignalSpy spy(&m_cal, &CDrawCalendar::sg_namedEvent);
    // The 15th is marked, so only the switch can keep its click from being reported.
    m_cal.setDayMarks(1u << 14, true);
    m_cal.setDatePicking(false);
    click(m_cal.cellRect(cellOf(15)).center());
    click(m_cal.leftArrowRect().center());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(m_cal.hoverRect().isNull());
    // setDate keeps the day it was given, so a calendar that has not moved still answers with the
    // 10th.
    EXPECT_EQ(m_cal.shownMonth(), QDate(2012, 2, 10));

    m_cal.setDatePicking(true);
    // The same click now works without new marks: they outlive the switch.
    click(m_cal.cellRect(cellOf(15)).center());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(CalendarTest, ColoursAndFontSizeComeFromTheDisplayIni)
{
    writeModuleFile(QStringLiteral("Oxwyn.Display.ini"),
                    "[COLOR]\ncal_mrk_r=10\ncal_mrk_g=200\ncal_mrk_b=30\ncal_bck_r=1\ncal_bck_g=2\ncal_bck_b=3\n"
                    "search_calander_font_size=8\n");
    // The font size is read from the same section as the colours. Going from 7 to 8 widens a cell
    // from 17 to 20.
    m_cal.loadStyle(modulePath(QStringLiteral("Oxwyn.Display.ini")));
    EXPECT_EQ(m_cal.fontSize(), 8);
    EXPECT_EQ(m_cal.cellRect(0).width(), 20);
    m_cal.setDayMarks(1u << 20, true); // 21 February, a Tuesday
    const QRect cell = m_cal.cellRect(cellOf(21));
    EXPECT_TRUE(hasColour(cell, QColor(10, 200, 30)));
    // The unmarked neighbour shows that the colour belongs to the mark and not to every cell.
    EXPECT_FALSE(hasColour(m_cal.cellRect(cellOf(22)), QColor(10, 200, 30)));
    EXPECT_EQ(m_cal.grab().toImage().pixelColor(1, 148), QColor(1, 2, 3));
}

} // namespace
