// The Schedule page: the group to paint, the switches, the status of the hovered group, its keys; and the round trip
// from a hand-written file through the Schedule and Holiday pages and Apply to what the encoder is told and the
// saved file.
#include "setupfixture.h"

#include "app/props_record.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "dvrpeer.h"
#include "setuppagepeer.h"
#include "libdal/dal.h"
#include "root/dvrpath.h"
#include "setup/tsetupholiday.h"
#include "setup/tsetupschedule.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tscheduler.h"

#include <QDateTime>
#include <QImage>
#include <QSettings>

#include <algorithm>
#include <cstdlib>

namespace
{

class SetupScheduleTest : public SetupFixture
{
protected:
    TSetupSchedule* sched() { return page<TSetupSchedule>(Btn_Record_Schedule); }
    ScheduleProp& esched() { return edit<ScheduleProp>(IDX_PROP_SCHEDULE); }
    // Paints hour `hour` of `row` with the checked group through the grid's key edit mode, by keys alone.
    void paintHour(int row, int hour)
    {
        TScheduler* g = sched()->m_grid;
        g->setFocus();
        key(Qt::Key_Enter); // the grid's key edit mode, where it was left
        ASSERT_EQ(g->m_active, 1);
        if (g->m_mode == TScheduler::ModeGrid) {
            // back to the corner: up into the hour scale, then left
            for (int i = g->m_row; i >= 0; --i) key(Qt::Key_Up);
            for (int i = g->m_col; i >= 0; --i) key(Qt::Key_Left);
        }
        ASSERT_EQ(g->m_mode, TScheduler::ModeCorner);
        key(Qt::Key_Right); // hour 0 of the scale
        for (int i = 0; i < hour; ++i) key(Qt::Key_Right);
        for (int i = 0; i <= row; ++i) key(Qt::Key_Down);
        ASSERT_EQ(g->m_mode, TScheduler::ModeGrid);
        ASSERT_EQ(QPoint(g->m_col, g->m_row), QPoint(hour, row));
        keys({Qt::Key_Enter, Qt::Key_Enter});   // a selection of one hour, written
        keys({Qt::Key_Escape, Qt::Key_Escape}); // out of the selection, out of the grid's edit mode
        ASSERT_EQ(g->m_active, 0);
    }
};

struct StatusCase {
    const char* name;
    int recType, contRes, contFps, evtRes, evtFps;
    const char* text;
};

// The simulated board: resolutions 704x480, 704x240, 352x240; frame rates 30, 15, 7.5, 5, 2, 1.
const StatusCase kStatus[] = {
    {"None", 0, 0, 0, 0, 0, "None"},           {"ContinuousD1", 1, 0, 0, 2, 2, "C/D1/30"},
    {"EventCif", 2, 0, 0, 2, 2, "E/CIF/7.5"},  {"BothShowsContinuous", 3, 1, 1, 2, 5, "C.E/2CIF/15"},
    {"TypeAboveThree", 7, 0, 0, 0, 0, "None"},
};

class ScheduleStatusTest : public SetupScheduleTest, public testing::WithParamInterface<StatusCase>
{
};

TEST_P(ScheduleStatusTest, TextOfAnEntry)
{
    const StatusCase& c = GetParam();
    EXPECT_EQ(TSetupSchedule::statusText(c.recType, c.contRes, c.contFps, c.evtRes, c.evtFps), QString(c.text));
}

INSTANTIATE_TEST_SUITE_P(Types, ScheduleStatusTest, testing::ValuesIn(kStatus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupScheduleTest, HoverShowsTheGroupOfTheCellForEveryCamera)
{
    GroupProp& g = edit<GroupProp>(IDX_PROP_GROUP);
    g.group[2][0] = RecordEntry{2, 0, 0, 0, 0, 1, 2, 0, 10, 0};
    openPage(Btn_Record_Schedule);
    ASSERT_EQ(sched()->m_status.size(), 16);
    EXPECT_EQ(sched()->statusRows(), 4);
    struct Hover {
        int value;
        QString first, last;
    };
    for (const Hover& h : {Hover{2, "E/2CIF/7.5", "C.E/D1/30"}, Hover{4, "None", "None"}, Hover{-1, "None", "None"},
                           Hover{0, "C/D1/30", "C/D1/30"}}) {
        SCOPED_TRACE(h.value);
        emit sched()->m_grid->sg_changeValue(0, h.value, nullptr);
        ASSERT_EQ(sched()->m_status.size(), 16);
        EXPECT_EQ(sched()->m_status.first(), h.first);
        EXPECT_EQ(sched()->m_status.last(), h.last);
    }
    // a count not divisible by four keeps its last cameras in a last row
    sched()->m_cameras = 10;
    emit sched()->m_grid->sg_changeValue(0, 1, nullptr);
    EXPECT_EQ(sched()->m_status.size(), 10);
    EXPECT_EQ(sched()->statusRows(), 3);
}

TEST_F(SetupScheduleTest, GroupButtonsSwitchesAndDefault)
{
    openPage(Btn_Record_Schedule);
    TSetupSchedule* p = sched();
    EXPECT_TRUE(p->m_group[1]->isChecked());
    EXPECT_EQ(p->m_grid->m_value, 1);
    // the checked one stays checked
    p->m_group[1]->click();
    EXPECT_TRUE(p->m_group[1]->isChecked());
    EXPECT_EQ(p->m_grid->m_value, 1);
    p->m_group[3]->click();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->m_group[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(p->m_grid->m_value, 3);

    p->m_scheduleOn->click();
    p->m_holidayOn->click();
    EXPECT_EQ(esched().on, 1);
    EXPECT_EQ(esched().holiydayOn, 0);
    paintHour(1, 10);
    EXPECT_EQ(esched().cells[1][60], 2);
    edit<HolidayProp>(IDX_PROP_HOLIDAY).day[0][1] = 1;

    // Default: this section only, the paint choice kept
    pageState(*p).btnDefault()->click();
    EXPECT_EQ(esched().on, 0);
    EXPECT_EQ(esched().holiydayOn, 1);
    EXPECT_EQ(esched().cells[1][60], 4);
    EXPECT_EQ(p->m_grid->m_data[1][60], 4);
    EXPECT_TRUE(p->m_holidayOn->isChecked());
    EXPECT_EQ(p->m_grid->m_value, 3);
    EXPECT_EQ(edit<HolidayProp>(IDX_PROP_HOLIDAY).day[0][1], 1);
}

TEST_F(SetupScheduleTest, KeyMapAndKeys)
{
    openPage(Btn_Record_Schedule);
    TSetupSchedule* p = sched();
    ASSERT_EQ(p->keymap().size(), 22u);
    // from the page button right to Schedule On, down to the grid, right along the group buttons
    frame()->button(Btn_Record_Schedule)->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(p->m_scheduleOn->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_EQ(esched().on, 1);
    key(Qt::Key_Down);
    EXPECT_TRUE(p->m_grid->hasFocus());
    key(Qt::Key_Right);
    EXPECT_TRUE(p->m_group[0]->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*p).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(p->m_group[4]->hasFocus());
    pageState(*p).btnDefault()->setFocus();
    key(Qt::Key_Up);
    EXPECT_TRUE(p->m_grid->hasFocus());
    // the page buttons' Left is Holiday On
    frame()->button(Btn_Record_Group)->setFocus();
    key(Qt::Key_Left);
    EXPECT_TRUE(p->m_holidayOn->hasFocus());
    // while the grid edits, Escape is the grid's; then it closes setup
    p->m_grid->setFocus();
    key(Qt::Key_Enter);
    takeRequests();
    key(Qt::Key_Escape);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(p->m_grid->m_active, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(takeCodes(), (std::vector<int>{Act_Cancel}));
    waitRun();
}

// Group C (continuous and event) paints Monday 10:00-11:00, group B the holiday row at the same hour.
class ScheduleRoundTripTest : public SetupScheduleTest
{
protected:
    void SetUp() override
    {
        SetupScheduleTest::SetUp();
        // the encoder asks the program's bridge for its configuration, as after the device start
        CapsState& caps = bridgeState(g_api).caps();
        TDVRAPI::getCaps(&caps.board, &caps.enc, &caps.vout);
        DalEncrSetCb(TDVRAPI::CbEncCfg, TDVRAPI::CbEncNotify, &g_api);
    }
    QByteArray confText() const override
    {
        return "[GROUP]\ng02data00=03 01 01 02 01 02 01 03 02 20\n[SCHEDULE]\non=1\nholiydayOn=1\n";
    }
};

TEST_F(ScheduleRoundTripTest, FromFileThroughThePagesToTheEncoderAndTheSavedFile)
{
    openPage(Btn_Record_Schedule);
    EXPECT_TRUE(sched()->m_scheduleOn->isChecked());
    sched()->m_group[3]->click();
    paintHour(1, 10);
    sched()->m_group[2]->click();
    paintHour(7, 10);
    dalsim::clearJournal();
    // Monday 3 June 2024, 10:20 on the device
    const QDateTime monday(QDate(2024, 6, 3), QTime(10, 20));
    dalsim::setClock(monday.toSecsSinceEpoch());
    pageState(*sched()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::journalNames("DalEncrRefresh").size(), 1u);
    EncCamCfg c = dalsim::encoderConfig(0);
    EXPECT_EQ(c.cont_on, 1);
    EXPECT_EQ(c.event_on, 1);
    EXPECT_EQ(c.cont_fidx, 1);
    EXPECT_EQ(c.event_fidx, 3);
    EXPECT_EQ(c.event_duration, 20);
    EXPECT_EQ(c.prealarm, 2);
    EXPECT_EQ(dalsim::encoderConfig(1).cont_on, 1); // group C's default: both
    EXPECT_EQ(dalsim::encoderConfig(1).event_on, 1);

    // the same date a holiday: the holiday row, group B (event only)
    openPage(Btn_Record_Holiday);
    auto* hol = page<TSetupHoliday>(Btn_Record_Holiday);
    hol->m_calendar->setMonth(2024, 6);
    hol->m_calendar->setDay(3);
    hol->m_btnAdd->click();
    dalsim::clearJournal();
    pageState(*hol).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(dalsim::journalNames("DalEncrRefresh").size(), 1u);
    c = dalsim::encoderConfig(0);
    EXPECT_EQ(c.cont_on, 0);
    EXPECT_EQ(c.event_on, 1);

    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    const QString monday60 = file.value("SCHEDULE/data1").toString();
    ASSERT_EQ(monday60.size(), kScheduleCells);
    EXPECT_EQ(monday60.mid(58, 8), "44222222");
    EXPECT_EQ(file.value("SCHEDULE/data7").toString().mid(60, 7), "1111114");
    EXPECT_EQ(file.value("SCHEDULE/on").toInt(), 1);
    EXPECT_EQ(file.value("HOLIDAY/data05").toString(), "0001" + QString(28, '0'));
}

} // namespace

namespace
{

// The legend's letters read on their colours: dark on the light ones, light on the dark blue of group C.
TEST_F(SetupScheduleTest, LegendLettersStandOutOfTheirColours)
{
    openPage(Btn_Record_Schedule);
    const QImage img = sched()->grab().toImage();
    const QColor fills[4] = {QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255), QColor(100, 100, 100)};
    for (int g = 0; g < 4; ++g) {
        // the legend band of group g, beside its check button
        const QRect button = sched()->m_group[g + 1]->geometry();
        const QRect band(button.right() + 7, button.top(), sched()->width() - 12 - button.right() - 7, button.height());
        int strongest = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                strongest = std::max(strongest, std::abs(qGray(img.pixel(x, y)) - qGray(fills[g].rgb())));
        EXPECT_GT(strongest, 80) << "group " << char('A' + g);
    }
}

} // namespace
