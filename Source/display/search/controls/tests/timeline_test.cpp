/*
 * Tests the timeline control alone and then inside the panel that adds its scroll bars. The
 * control tests choose widths that make seconds and pixels convert easily, send mouse events to
 * the header or the rows, and check state, notifications and single pixels of a grabbed picture.
 * The panel tests check how zoom level, cursor and row pages move the scroll bars and the
 * control's height, and how moving a bar changes the control in turn.
 */
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"

#include "pcsandbox.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace
{

// The colours expected for bars of kind 0, 1 and 2, the last argument of addBar.
const QColor kRecord(0, 114, 54);
const QColor kEvent1(158, 11, 5);
const QColor kEvent2(175, 215, 255);

int hms(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

class TimelineTest : public PcSandbox
{
protected:
    // By default the visible rows equal the channels. Events are processed after show() so that
    // the new size has taken effect before a test reads the geometry.
    void make(int width, int height, int serverType = 2, bool repeat = true, int rows = 4)
    {
        m_tl.create(serverType, repeat, rows, rows);
        m_tl.resize(width, height);
        m_tl.show();
        QApplication::processEvents();
    }
    QImage picture() { return m_tl.grab().toImage(); }
    // the colour in the middle of a shown row's bar band
    QColor at(int x, int shownRow = 0)
    {
        return picture().pixelColor(x, m_tl.rowTop(shownRow) + m_tl.barInset() + m_tl.barHeight() / 2);
    }
    void press(Qt::MouseButton b, const QPoint& pt) { QTest::mousePress(&m_tl, b, Qt::NoModifier, pt); }
    void release(Qt::MouseButton b, const QPoint& pt) { QTest::mouseRelease(&m_tl, b, Qt::NoModifier, pt); }
    // The middle of the header, where clicks change the zoom level.
    int scaleY() const { return m_tl.headerHeight() / 2; }
    // Two pixels into the second shown row. At 200 pixels and four rows that is above the bar,
    // whose inset is 3, so a bar cannot hide what is drawn there.
    int rowsY() const { return m_tl.rowTop(1) + 2; }

    CTimelineCtrl m_tl;
};

TEST_F(TimelineTest, RowGeometryFromHeightAndRows)
{
    make(400, 200);
    EXPECT_EQ(m_tl.rowHeight(), 40);
    EXPECT_EQ(m_tl.headerHeight(), 35);
    EXPECT_EQ(m_tl.barInset(), 3);
    // The inset is taken off above and below: 40 - 2 * 3 = 34, and further down 10 - 2 * 1 = 8.
    EXPECT_EQ(m_tl.barHeight(), 34);
    m_tl.setVisibleRows(16, false);
    EXPECT_EQ(m_tl.rowHeight(), 10);
    EXPECT_EQ(m_tl.headerHeight(), 40 - 17);
    EXPECT_EQ(m_tl.barInset(), 1);
    EXPECT_EQ(m_tl.barHeight(), 8);
    // a band below 27 pixels takes one pixel from every row
    m_tl.resize(400, 120);
    QApplication::processEvents();
    // At 6 pixels the sixteen rows would leave 120 - 96 = 24 for the band, which is below 27; at 5
    // they leave 40.
    EXPECT_EQ(m_tl.rowHeight(), 5);
    EXPECT_EQ(m_tl.headerHeight(), 120 - 16 * 5 - 17);
    EXPECT_EQ(m_tl.barHeight(), 3);
}

TEST_F(TimelineTest, DayViewDrawsBarsAtTheirSeconds)
{
    // 400 pixels for 86400 seconds make 216 seconds a pixel, so 06:00 falls on x 100 and 12:00 on
    // x 200. The end is exclusive, which makes 199 the last coloured pixel.
    make(400, 200);
    m_tl.addBar(hms(6, 0), hms(12, 0), 0, 0);
    m_tl.addBar(hms(20, 0), hms(20, 0, 1), 1, 0); // one second
    m_tl.markDirty();
    EXPECT_EQ(at(100), kRecord);
    EXPECT_EQ(at(199), kRecord);
    EXPECT_NE(at(99), kRecord);
    EXPECT_NE(at(200), kRecord);
    // 20:00 is x 333.3: the one-second bar is one pixel wide
    EXPECT_EQ(at(333, 1), kRecord);
    EXPECT_NE(at(332, 1), kRecord);
    EXPECT_NE(at(334, 1), kRecord);
    // a channel beyond the rows is ignored
    m_tl.addBar(hms(1, 0), hms(2, 0), 4, 0);
    // Channel 1 moves up to the top shown row, and its bar must move with it.
    m_tl.setFirstRow(1);
    EXPECT_EQ(at(333, 0), kRecord);
}

// A server type and mode, with the kinds of bar that must show.
struct ModeCase {
    const char* name;
    int serverType, mode;
    bool record, event1, event2;
};

class TimelineModeTest : public TimelineTest, public testing::WithParamInterface<ModeCase>
{
};

TEST_P(TimelineModeTest, DrawsTheListsOfTheMode)
{
    const ModeCase& c = GetParam();
    // At 480 pixels one pixel is 180 seconds, hence the divisions by 180 below. The three bars do
    // not overlap, so each sample point can meet only its own kind.
    make(480, 200, c.serverType);
    m_tl.addBar(hms(1, 0), hms(4, 0), 0, 0);
    m_tl.addBar(hms(10, 0), hms(13, 0), 0, 1);
    m_tl.addBar(hms(18, 0), hms(21, 0), 0, 2);
    m_tl.setMode(c.mode);
    // The comparison is made on both sides, so a case also fails when a bar shows that should not.
    EXPECT_EQ(at(hms(2, 0) / 180) == kRecord, c.record);
    EXPECT_EQ(at(hms(11, 0) / 180) == kEvent1, c.event1);
    EXPECT_EQ(at(hms(19, 0) / 180) == kEvent2, c.event2);
}

// Mode 255 leaves out the kind 2 bars for server type 2.
const ModeCase kModeCases[] = {
    {"AllOnType1", 1, 255, true, true, true},   {"AllOnType2", 2, 255, true, true, false},
    {"Continuous", 1, 254, true, false, false}, {"Kind1", 1, 1, false, true, false},
    {"Kind2", 1, 2, false, false, true},
};
INSTANTIATE_TEST_SUITE_P(Modes, TimelineModeTest, testing::ValuesIn(kModeCases),
                         [](const testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

TEST_F(TimelineTest, ClearedOrSuspendedBarsAreNotDrawn)
{
    make(480, 200);
    m_tl.addBar(hms(1, 0), hms(4, 0), 0, 0);
    // Suspending only hides the bars: they are back afterwards without being added again.
    m_tl.setSuspended(true);
    EXPECT_NE(at(hms(2, 0) / 180), kRecord);
    m_tl.setSuspended(false);
    EXPECT_EQ(at(hms(2, 0) / 180), kRecord);
    m_tl.setCursor(hms(3, 0), 0);
    m_tl.clearBars();
    EXPECT_NE(at(hms(2, 0) / 180), kRecord);
    // Clearing the bars also drops the cursor, and -1 stands for no cursor.
    EXPECT_EQ(m_tl.cursorSecond(), -1);
}

TEST_F(TimelineTest, ScaleClicksZoomInAndRightClicksOut)
{
    make(480, 200);
    QSignalSpy spy(&m_tl, &CTimelineCtrl::sg_notify);
    // 13:40 in the day view (180 s a pixel)
    press(Qt::LeftButton, QPoint(hms(13, 40) / 180, scaleY()));
    EXPECT_EQ(m_tl.level(), 1);
    EXPECT_EQ(m_tl.leftSecond(), hms(13, 0));
    EXPECT_EQ(m_tl.secondsPerView(), 3600);
    // 13:47 in the hour view (7.5 s a pixel)
    press(Qt::LeftButton, QPoint(47 * 60 * 2 / 15, scaleY()));
    // One hour on 480 pixels is 7.5 seconds a pixel, so minute 47 lies at x 376; the view then
    // starts at its ten-minute block.
    EXPECT_EQ(m_tl.level(), 2);
    EXPECT_EQ(m_tl.leftSecond(), hms(13, 40));
    EXPECT_EQ(m_tl.units(), 10);
    // no deeper than ten minutes
    press(Qt::LeftButton, QPoint(10, scaleY()));
    EXPECT_EQ(m_tl.level(), 2);
    press(Qt::RightButton, QPoint(10, scaleY()));
    EXPECT_EQ(m_tl.level(), 1);
    // Zooming out returns to the full hour that holds the block, not to the block's own start.
    EXPECT_EQ(m_tl.leftSecond(), hms(13, 0));
    press(Qt::RightButton, QPoint(10, scaleY()));
    EXPECT_EQ(m_tl.level(), 0);
    EXPECT_EQ(m_tl.leftSecond(), 0);
    // Two steps in and two out; the refused click at the deepest level sends nothing.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy[0], (QList<QVariant>{CTimelineCtrl::LevelChanged, 1}));
    EXPECT_EQ(spy[1], (QList<QVariant>{CTimelineCtrl::LevelChanged, 2}));
    EXPECT_EQ(spy[3], (QList<QVariant>{CTimelineCtrl::LevelChanged, 0}));
}

TEST_F(TimelineTest, WithoutRepeatTheRightButtonDoesNothing)
{
    // With repeat off the right button neither zooms out nor chooses a range.
    make(480, 200, 1, false);
    QSignalSpy spy(&m_tl, &CTimelineCtrl::sg_notify);
    press(Qt::LeftButton, QPoint(hms(13, 40) / 180, scaleY()));
    press(Qt::RightButton, QPoint(10, scaleY()));
    EXPECT_EQ(m_tl.level(), 1);
    press(Qt::RightButton, QPoint(200, rowsY()));
    release(Qt::RightButton, QPoint(190, rowsY()));
    EXPECT_EQ(m_tl.repeatStartSecond(), -1);
    // The one notification is the zoom in by the left button.
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(TimelineTest, RightDragChoosesTheRepeatRange)
{
    make(480, 200);
    QSignalSpy spy(&m_tl, &CTimelineCtrl::sg_notify);
    // The drag runs from x 200 back to x 190, so the control has to put the two ends in order.
    press(Qt::RightButton, QPoint(hms(10, 0) / 180, rowsY()));
    release(Qt::RightButton, QPoint(hms(9, 30) / 180, rowsY()));
    EXPECT_EQ(m_tl.repeatStartSecond(), hms(9, 30));
    EXPECT_EQ(m_tl.repeatEndSecond(), hms(10, 0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), int(CTimelineCtrl::RepeatChanged));
    // the range is filled grey behind the rows
    EXPECT_EQ(at(hms(9, 45) / 180), QColor(128, 128, 128));

    // Pressing and releasing on the same pixel removes the range, and that is notified as a change
    // too.
    press(Qt::RightButton, QPoint(100, rowsY()));
    release(Qt::RightButton, QPoint(100, rowsY()));
    EXPECT_EQ(m_tl.repeatStartSecond(), -1);
    EXPECT_EQ(m_tl.repeatEndSecond(), -1);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TimelineTest, LeftClickOnTheRowsAsksToGoThere)
{
    SYSTEMTIME day{};
    day.wYear = 2012;
    day.wMonth = 8;
    day.wDay = 27;
    make(480, 200);
    // The day supplies the date that secondsToTime adds to the seconds.
    m_tl.setDay(day);
    QSignalSpy spy(&m_tl, &CTimelineCtrl::sg_notify);
    press(Qt::LeftButton, QPoint(250, rowsY()));
    release(Qt::LeftButton, QPoint(250, rowsY()));
    ASSERT_EQ(spy.count(), 1);
    // 250 * 180 is 45000 seconds, which is 12:30:00.
    EXPECT_EQ(spy[0], (QList<QVariant>{CTimelineCtrl::GotoSecond, 250 * 180}));
    EXPECT_EQ(m_tl.cursorSecond(), 250 * 180);
    const SYSTEMTIME t = m_tl.secondsToTime(250 * 180);
    EXPECT_EQ(t.wYear, 2012);
    EXPECT_EQ(t.wDay, 27);
    EXPECT_EQ(t.wHour, 12);
    EXPECT_EQ(t.wMinute, 30);
    // the cursor is a red line over the rows
    EXPECT_EQ(picture().pixelColor(250, rowsY()), QColor(255, 0, 0));
    // The point lies in the second shown row, and the tip counts channels from 1.
    EXPECT_EQ(m_tl.tipAt(QPoint(250, rowsY())), QStringLiteral("CH:02 TIME:12:30:00"));
}

TEST_F(TimelineTest, FontCacheFindsAFontAgain)
{
    make(480, 200);
    const int n = m_tl.fontCount();
    // create() has already put two fonts in the cache, so the next new one gets index 2.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(m_tl.cachedFont(1).bold());
    const int a = m_tl.addFont(QStringLiteral("Arial"), 12, true, QFont::Bold);
    EXPECT_EQ(a, n);
    // The family name is compared without case, so the same index comes back.
    EXPECT_EQ(m_tl.addFont(QStringLiteral("arial"), 12, true, QFont::Bold), a);
    // A different third argument makes a new entry. Its index n + 1 also shows that the repeated
    // request before it added nothing.
    EXPECT_EQ(m_tl.addFont(QStringLiteral("Arial"), 12, false, QFont::Bold), n + 1);
    EXPECT_EQ(m_tl.cachedFont(a).pixelSize(), 12);
}

class TimelinePanelTest : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        m_pane.resize(800, 400);
        m_panel = new CTimelinePanel(&m_pane);
        m_panel->ctrl()->create(2, true, 16, 16);
        m_panel->place(10, 200, 480, 136);
        // The pane is shown after the panel exists, because Qt leaves a child hidden when it is
        // added to a parent that is already visible.
        m_pane.show();
        QApplication::processEvents();
    }
    QWidget m_pane;
    CTimelinePanel* m_panel = nullptr;
};

TEST_F(TimelinePanelTest, LevelsMoveTheScrollBarAndTheHeight)
{
    CTimelineCtrl* tl = m_panel->ctrl();
    QSignalSpy applied(m_panel, &CTimelinePanel::sg_levelApplied);
    EXPECT_EQ(tl->height(), 136);
    EXPECT_FALSE(m_panel->horizontalBar()->isVisible());
    tl->setCursor(hms(15, 27), 4);
    // The second argument makes the view follow the cursor: 15:27 lies in the ten-minute block
    // from 15:20.
    m_panel->applyLevel(2, true);
    EXPECT_EQ(tl->leftSecond(), hms(15, 20));
    // The horizontal bar takes 16 of the 136 pixels, so it sits at y 200 + 120 = 320.
    EXPECT_EQ(tl->height(), 120);
    EXPECT_TRUE(m_panel->horizontalBar()->isVisible());
    EXPECT_EQ(m_panel->horizontalBar()->geometry(), QRect(10, 320, 480, 16));
    // A day has 144 blocks of ten minutes and the bar counts from 1: 15:20 is 92 blocks in, so the
    // value is 93.
    EXPECT_EQ(m_panel->horizontalBar()->maximum(), 144);
    EXPECT_EQ(m_panel->horizontalBar()->value(), hms(15, 20) / 600 + 1);
    // scrolling moves the left edge by ten minutes
    m_panel->horizontalBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(tl->leftSecond(), hms(15, 30));
    m_panel->applyLevel(0, true);
    EXPECT_EQ(tl->height(), 136);
    EXPECT_EQ(tl->leftSecond(), 0);
    EXPECT_FALSE(m_panel->horizontalBar()->isVisible());
    EXPECT_EQ(applied.count(), 2);
}

TEST_F(TimelinePanelTest, CursorPastTheRightEdgeScrollsToTheNextHour)
{
    CTimelineCtrl* tl = m_panel->ctrl();
    // the pane's handling of sub-code 5: apply the level again, following the cursor
    QObject::connect(
        tl, &CTimelineCtrl::sg_notify, m_panel,
        [this](int code, int) {
            if (code == CTimelineCtrl::CursorLeftView) m_panel->applyLevel(m_panel->ctrl()->level(), true);
        },
        Qt::QueuedConnection);
    // The view must stand on the cursor's hour first, as leaving it is what the test watches.
    tl->setCursor(hms(13, 10), 4);
    m_panel->applyLevel(1, true);
    ASSERT_EQ(tl->leftSecond(), hms(13, 0));
    QSignalSpy spy(tl, &CTimelineCtrl::sg_notify);
    // State 5 is forward play. 13:59:59 is the last second of the view, so nothing is sent yet.
    tl->setCursor(hms(13, 59, 59), 5);
    tl->setCursor(hms(14, 0, 1), 4); // not playing forward: stays
    EXPECT_EQ(spy.count(), 0);
    tl->setCursor(hms(14, 0, 1), 5);
    ASSERT_EQ(spy.count(), 1);
    // The connection is queued, so the level is applied only when events are processed, after
    // setCursor has returned.
    QApplication::processEvents();
    EXPECT_EQ(tl->leftSecond(), hms(14, 0));
    // At the hour level the bar counts hours from 1, so 14:00 is 15.
    EXPECT_EQ(m_panel->horizontalBar()->value(), 15);
}

TEST_F(TimelinePanelTest, PagesSetRowsAndTheVerticalBar)
{
    CTimelineCtrl* tl = m_panel->ctrl();
    // Shows four rows from channel 4 out of 16.
    m_panel->showRows(4, 4, 16);
    EXPECT_EQ(tl->firstRow(), 4);
    EXPECT_EQ(tl->visibleRows(), 4);
    EXPECT_TRUE(m_panel->verticalBar()->isVisible());
    // 16 - 4 + 1 = 13 positions, counted from 1, so value 9 puts row 8 at the top.
    EXPECT_EQ(m_panel->verticalBar()->maximum(), 13);
    m_panel->verticalBar()->setValue(9);
    EXPECT_EQ(tl->firstRow(), 8);
    m_panel->setRowCount(12, 16); // not a count the host may give
    EXPECT_EQ(tl->visibleRows(), 4);
    // With all 16 channels in view there is nothing to scroll, so the bar goes away.
    m_panel->setRowCount(16, 16);
    EXPECT_FALSE(m_panel->verticalBar()->isVisible());
    m_panel->setShown(false, 16);
    EXPECT_FALSE(tl->isVisible());
}

} // namespace
