// The Holiday page: adding, deleting and toggling dates on the calendar and the list, Delete All, the keys, and
// Apply to the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_record.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupholiday.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tlistview.h"

#include <QSettings>

namespace
{

// Drives the Holiday page on the setup frame and checks that its list, its calendar marks and the
// edit copy of the record stay in step. A test opens the page, picks a date, then presses a
// button, since Add, Delete and a double click act on the date selected in the calendar. Flags
// written straight into the record reach the list only when the page is next shown, so some tests
// set them before opening and others after, on purpose.
class SetupHolidayTest : public SetupFixture
{
protected:
    TSetupHoliday* hol() { return page<TSetupHoliday>(Btn_Record_Holiday); }
    HolidayProp& ehol() { return edit<HolidayProp>(IDX_PROP_HOLIDAY); }
    // Months count from 1 here but from 0 in the record, while days count from 1 in both: pick(12,
    // 25) goes with day[11][25].
    void pick(int month, int day)
    {
        hol()->m_calendar->setMonth(2024, month);
        hol()->m_calendar->setDay(day);
    }
    // Marks are stored by calendar cell, so the day is converted first; the answer holds for the
    // month on display.
    bool marked(int day) { return hol()->m_calendar->m_marks[hol()->m_calendar->cellOf(day)] != 0; }
    QStringList items() { return hol()->m_list->m_items; }
};

TEST_F(SetupHolidayTest, AddDeleteAndToggle)
{
    struct Step {
        const char* name;
        int button; // -1: a double click
        QStringList list;
        int flag;
        bool mark;
    };
    // The rows share one page and build on each other, so their order matters: the second Add must
    // find the date already listed and leave a single entry.
    const Step steps[] = {
        {"Add", TSetupHoliday::BtnAdd, {"12 - 25"}, 1, true},
        {"AddAgainOnce", TSetupHoliday::BtnAdd, {"12 - 25"}, 1, true},
        {"DoubleClickRemoves", -1, {}, 0, false},
        {"DoubleClickAddsBack", -1, {"12 - 25"}, 1, true},
        {"Delete", TSetupHoliday::BtnDelete, {}, 0, false},
    };
    openPage(Btn_Record_Holiday);
    pick(12, 25);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.button < 0)
            emit hol()->m_calendar->sg_dblclicked(QDate(2000, 1, 1)); // the calendar's date counts, not this
        else
            hol()->sl_btnclicked(s.button, 0);
        EXPECT_EQ(items(), s.list);
        EXPECT_EQ(ehol().day[11][25], s.flag);
        EXPECT_EQ(marked(25), s.mark);
    }
    // a date not listed: its flag cleared, nothing else
    ehol().day[2][4] = 1;
    pick(3, 4);
    hol()->m_btnDelete->click();
    EXPECT_EQ(ehol().day[2][4], 0);
    EXPECT_TRUE(items().isEmpty());
}

TEST_F(SetupHolidayTest, AddedDatesAreSortedAtTheNextShow)
{
    openPage(Btn_Record_Holiday);
    pick(12, 25);
    hol()->m_btnAdd->click();
    pick(1, 1);
    hol()->m_btnAdd->click();
    // Add appends to the end, so December stays ahead of January until the page is shown again.
    EXPECT_EQ(items(), (QStringList{"12 - 25", "01 - 01"}));
    clickMenu(Btn_Record_Eventin);
    clickMenu(Btn_Record_Holiday);
    EXPECT_EQ(items(), (QStringList{"01 - 01", "12 - 25"}));
    // the calendar shows this month with its marks
    EXPECT_EQ(hol()->m_calendar->date().month(), QDate::currentDate().month());
}

TEST_F(SetupHolidayTest, ManyHolidaysPageTheList)
{
    for (int d = 1; d <= 31; ++d) ehol().day[0][d] = 1;
    openPage(Btn_Record_Holiday);
    const int lines = hol()->m_list->maxLine();
    EXPECT_EQ(items().size(), 31);
    // Rounds up so a partly filled page counts: with 10 lines, 31 dates would need (31 + 9) / 10 =
    // 4 pages.
    EXPECT_EQ(hol()->m_list->m_AllPages, (31 + lines - 1) / lines);
}

TEST_F(SetupHolidayTest, DeleteAllThenApplyWritesTwelveMonthsOfZeros)
{
    // Both the edit and the live copy start with 5 May and 31 December set, the latter being the
    // highest index in use.
    for (int copy : {0, 1}) {
        prop<HolidayProp>(IDX_PROP_HOLIDAY, copy).day[4][5] = 1;
        prop<HolidayProp>(IDX_PROP_HOLIDAY, copy).day[11][31] = 1;
    }
    openPage(Btn_Record_Holiday);
    EXPECT_EQ(items().size(), 2);
    hol()->m_btnDeleteAll->click();
    EXPECT_TRUE(items().isEmpty());
    pageState(*hol()).btnApply()->click();
    settle();
    waitRun();
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    file.beginGroup("HOLIDAY");
    // Stops here on a wrong count, because the loop below would pass without checking anything if
    // the group were empty.
    ASSERT_EQ(file.childKeys().size(), 12);
    for (const QString& k : file.childKeys()) EXPECT_EQ(file.value(k).toString(), QString(32, '0')) << k.toStdString();
}

TEST_F(SetupHolidayTest, KeyMap)
{
    openPage(Btn_Record_Holiday);
    TSetupHoliday* p = hol();
    ASSERT_EQ(p->keymap().size(), 19u);
    // Each key starts from the focus the previous one left, so the presses can't be reordered.
    frame()->button(Btn_Record_Holiday)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(p->m_calendar->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(p->m_btnAdd->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(p->m_btnDelete->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*p).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(p->m_btnDeleteAll->hasFocus());
    // Enter on Delete All presses it
    ehol().day[0][1] = 1;
    // The flag was set after the page was shown, so Delete All has to clear the record itself and
    // not just the listed dates.
    key(Qt::Key_Enter);
    EXPECT_EQ(ehol().day[0][1], 0);
    // Coming from another page's button, Left enters at the list instead of the calendar.
    frame()->button(Btn_Record_Record)->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(p->m_list->hasFocus());
}

} // namespace
