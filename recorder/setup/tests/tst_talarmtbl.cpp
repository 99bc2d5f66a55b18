// The table of check cells on its own: toggles by click and by edit-mode keys, the wrapping cursor, leaving edit
// mode, and what a toggle repaints.
#include "setup/talarmtbl.h"

#include "toolkit/tdefwnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Collects the rectangles the table is asked to paint.
class PaintSpy : public QObject
{
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class TableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_top = std::make_unique<QWidget>();
        m_top->resize(700, 500);
        m_other = new QWidget(m_top.get());
        m_other->setFocusPolicy(Qt::StrongFocus);
        m_table = new TAlarmtbl(m_top.get());
        m_table->setGeometry(10, 10, 640, 480);
        m_top->show();
        QApplication::setActiveWindow(m_top.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_top.get()));
        size(3, 4);
    }
    // A table of rows x cols cells of 20 x 20 pixels.
    void size(int rows, int cols)
    {
        m_table->setCellSize(20, 20);
        m_table->setTableSize(rows, cols);
    }
    void press(int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_table, &e);
    }
    void click(int x, int y) { QTest::mouseClick(m_table, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    // The middle of data cell (row, col).
    QPoint cell(int row, int col) const { return m_table->cellRect(row, col).center(); }

    std::unique_ptr<QWidget> m_top;
    QWidget* m_other = nullptr;
    TAlarmtbl* m_table = nullptr;
};

TEST_F(TableTest, OneCellKeepsTheCursorOnEveryMove)
{
    size(1, 1);
    press(Qt::Key_Enter);
    ASSERT_TRUE(m_table->editing());
    for (int k : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Left), int(Qt::Key_Right), int(JOG_LEFT_KEY),
                  int(JOG_RIGHT_KEY)}) {
        EXPECT_EQ(m_table->isLock(k), 1) << k;
        EXPECT_EQ(m_table->cursor(), QPoint(0, 0)) << k;
    }
    EXPECT_EQ(m_table->focusRect(), m_table->cellRect(0, 0));
}

TEST_F(TableTest, CursorWrapsWithArrowsAndJogInReadingOrder)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        QPoint cursor; // (column, row)
    };
    const Case cases[] = {
        {"JogLeftFromFirstToLast", {JOG_LEFT_KEY}, {3, 2}},
        {"JogRightFromLastToFirst", {JOG_LEFT_KEY, JOG_RIGHT_KEY}, {0, 0}},
        {"JogRightToNextRow", {JOG_RIGHT_KEY, JOG_RIGHT_KEY, JOG_RIGHT_KEY, JOG_RIGHT_KEY}, {0, 1}},
        {"JogLeftToPreviousRow", {Qt::Key_Down, JOG_LEFT_KEY}, {3, 0}},
        {"UpWraps", {Qt::Key_Up}, {0, 2}},
        {"LeftWrapsInTheRow", {Qt::Key_Down, Qt::Key_Left}, {3, 1}},
        {"RightWraps", {Qt::Key_Left, Qt::Key_Right}, {0, 0}},
        {"OtherKeyDoesNothing", {Qt::Key_A, Qt::Key_Space}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(Qt::Key_Enter); // every Enter starts at the first cell
        for (int k : c.keys) EXPECT_EQ(m_table->isLock(k), 1);
        EXPECT_EQ(m_table->cursor(), c.cursor);
        EXPECT_EQ(m_table->focusRect(), m_table->cellRect(c.cursor.y(), c.cursor.x()));
    }
}

TEST_F(TableTest, ClicksToggleDataCellsOnly)
{
    QSignalSpy spy(m_table, &TAlarmtbl::sg_request);
    // title column, header row, right of the last column, below the last row
    for (QPoint p : {QPoint(10, 30), QPoint(90, 5), QPoint(8 * 20 + 5, 30), QPoint(90, 4 * 20 + 5)})
        click(p.x(), p.y());
    EXPECT_TRUE(m_table->hasFocus());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(m_table->focusRect().isEmpty());

    // a click toggles without edit mode, a second one clears again
    click(cell(2, 3).x(), cell(2, 3).y());
    click(cell(2, 3).x(), cell(2, 3).y());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0], (QList<QVariant>{2, 3, 1}));
    EXPECT_EQ(spy[1], (QList<QVariant>{2, 3, 0}));
    EXPECT_FALSE(m_table->editing());
    // any non-zero value written by a page counts as set
    m_table->m_cells[0][0] = 7;
    click(cell(0, 0).x(), cell(0, 0).y());
    EXPECT_EQ(spy[2], (QList<QVariant>{0, 0, 0}));
}

TEST_F(TableTest, EditModeTogglesTheCursorCellAndEndsOnEscapeOrFocusLoss)
{
    QSignalSpy spy(m_table, &TAlarmtbl::sg_request);
    EXPECT_EQ(m_table->isLock(Qt::Key_Escape), 0);
    EXPECT_EQ(m_table->isLock(Qt::Key_Enter), 0);
    EXPECT_EQ(spy.count(), 0);

    press(Qt::Key_Return);
    EXPECT_TRUE(m_table->hasFocus());
    m_table->isLock(Qt::Key_Right);
    m_table->isLock(Qt::Key_Enter);
    EXPECT_EQ(spy.takeFirst(), (QList<QVariant>{0, 1, 1}));
    EXPECT_EQ(m_table->m_cells[0][1], 1);

    m_table->isLock(Qt::Key_Backspace);
    EXPECT_FALSE(m_table->editing());
    EXPECT_TRUE(m_table->focusRect().isEmpty());
    EXPECT_EQ(m_table->cursor(), QPoint(1, 0)); // the cursor is kept

    press(Qt::Key_Enter);
    m_table->isLock(Qt::Key_Down);
    m_other->setFocus();
    EXPECT_FALSE(m_table->editing());
    EXPECT_EQ(m_table->isLock(Qt::Key_Down), 0);
    press(Qt::Key_Enter);
    EXPECT_EQ(m_table->cursor(), QPoint(0, 0));
    // Escape delivered to the table leaves edit mode too
    press(Qt::Key_Escape);
    EXPECT_FALSE(m_table->editing());
}

TEST_F(TableTest, SizesClampClearAndOnlyShrink)
{
    m_table->m_cells[22][19] = 1;
    m_table->setTableSize(40, 0);
    EXPECT_EQ(m_table->rows(), 23);
    EXPECT_EQ(m_table->cols(), 1);
    EXPECT_EQ(m_table->m_cells[22][19], 0);
    // a resize shrinks cells to fit, and never grows them back
    m_table->setTableSize(3, 4);
    m_table->setCellSize(100, 100);
    m_table->resize(160, 120);
    EXPECT_EQ(m_table->cellWidth(), 20);
    EXPECT_EQ(m_table->cellHeight(), 30);
    m_table->resize(640, 480);
    EXPECT_EQ(m_table->cellWidth(), 20);
    EXPECT_EQ(m_table->cellHeight(), 30);
}

TEST_F(TableTest, AToggleRepaintsOnlyTheOldAndNewFocusRectangles)
{
    click(cell(0, 0).x(), cell(0, 0).y());
    QApplication::processEvents();
    PaintSpy spy;
    m_table->installEventFilter(&spy);
    click(cell(2, 3).x(), cell(2, 3).y());
    QApplication::processEvents();
    const QRegion expected =
        QRegion(m_table->cellRect(0, 0).adjusted(-1, -1, 1, 1)) + m_table->cellRect(2, 3).adjusted(-1, -1, 1, 1);
    EXPECT_EQ(spy.painted, expected);
    m_table->removeEventFilter(&spy);
}

} // namespace
