// The two cell grids on their own: the key cursor, the edit lock, mouse selections, the motion grid's toggle rule
// and trace, the privacy grid's largest zone.
#include "sandbox.h"

#include "setup/tmotiongrid.h"
#include "setup/tprivategrid.h"
#include "toolkit/tdefwnd.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// One sg_request as plain numbers, so a whole sequence can be compared with a list. Kind 0 marks
// the start of a selection; its end is kind 1 on the motion grid and kind 2 on the privacy grid.
struct Sig {
    int kind, col, row;
    bool operator==(const Sig& o) const { return kind == o.kind && col == o.col && row == o.row; }
};

// Empties the spy after reading, so each call returns only the signals since the call before.
std::vector<Sig> signalsOf(QSignalSpy& spy)
{
    std::vector<Sig> out;
    for (const QList<QVariant>& a : spy) out.push_back(Sig{a[0].toInt(), a[1].toInt(), a[2].toInt()});
    spy.clear();
    return out;
}

// Delivers the key straight to the widget and returns when it is handled, so the test needs
// neither the focus nor an event loop.
void sendKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // In Qt a release event no longer lists its button as held, while presses and moves of a drag
    // do, so the held buttons are set by the event type.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// One fixture for both grids. The parent owns the grid, and the spy collects its requests for
// sigs().
template <typename Grid> class GridTest : public SandboxTest
{
protected:
    // A grid of cols x rows cells of 22 x 20 pixels over a shown parent, with the preview on.
    void make(int cols, int rows)
    {
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(800, 600);
        // black below the grid, as the page's preview rectangle
        QPalette pal = m_parent->palette();
        pal.setColor(QPalette::Window, Qt::black);
        m_parent->setPalette(pal);
        m_parent->setAutoFillBackground(true);
        // The two constructors differ: the privacy grid is given only its rows, so cols then only
        // sets the widget's width.
        if constexpr (std::is_same_v<Grid, TMotionGrid>)
            m_grid = new TMotionGrid(m_parent.get(), cols, rows);
        else
            m_grid = new TPrivateGrid(m_parent.get(), rows);
        // The grid gets the address, not the value, so a test can switch the preview later by
        // writing m_preview.
        m_grid->setPreviewFlag(&m_preview);
        // The 2 extra pixels are a border of one pixel on each side: 22 x 15 cells give 486 x 302.
        // at() counts on this size, so a test that resizes the grid must work out its own
        // positions.
        m_grid->resize(cols * 22 + 2, rows * 20 + 2);
        m_parent->show();
        m_spy = std::make_unique<QSignalSpy>(m_grid, &TCellGrid::sg_request);
    }
    // Goes through the widget's key event, while keys() calls isLock() directly. The difference
    // matters for Enter: the event locks the grid or drops an open selection, but isLock() starts
    // or ends one.
    void lock() { sendKey(m_grid, Qt::Key_Enter); }
    void keys(std::initializer_list<int> ks)
    {
        for (int k : ks) m_grid->isLock(k);
    }
    // The middle of a cell in widget coordinates.
    QPoint at(int col, int row) const { return QPoint(1 + col * 22 + 11, 1 + row * 20 + 10); }
    std::vector<Sig> sigs() { return signalsOf(*m_spy); }

    // Declared before the parent, so it outlives the grid that reads it through the pointer; the
    // spy is declared last and is destroyed first.
    int m_preview = 1;
    std::unique_ptr<QWidget> m_parent;
    Grid* m_grid = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;
};

using MotionGridTest = GridTest<TMotionGrid>;
using PrivateGridTest = GridTest<TPrivateGrid>;

// ---- the key cursor in the edit lock ----

struct CursorCase {
    const char* name;
    // Cells are given as column, row; the test walks the cursor here before it sends the keys.
    QPoint start;
    std::vector<int> keys;
    QPoint end;
};

// The grid is 22 x 15, so its last cell is (21, 14). The jog keys run through it as one long line,
// carrying into the next or previous row, while the arrow keys wrap within their own row or
// column.
const CursorCase kCursorCases[] = {
    {"JogRightFromLastCellWrapsToFirst", {21, 14}, {JOG_RIGHT_KEY}, {0, 0}},
    {"JogRightAtRowEndCarriesDown", {21, 3}, {JOG_RIGHT_KEY}, {0, 4}},
    {"JogLeftFromFirstCellWrapsToLast", {0, 0}, {JOG_LEFT_KEY}, {21, 14}},
    {"JogLeftAtRowStartCarriesUp", {0, 5}, {JOG_LEFT_KEY}, {21, 4}},
    {"LeftInColumn0StaysInTheRow", {0, 6}, {Qt::Key_Left}, {21, 6}},
    {"RightInLastColumnStaysInTheRow", {21, 6}, {Qt::Key_Right}, {0, 6}},
    {"UpInRow0StaysInTheColumn", {7, 0}, {Qt::Key_Up}, {7, 14}},
    {"DownInLastRowStaysInTheColumn", {7, 14}, {Qt::Key_Down}, {7, 0}},
};

class GridCursor : public MotionGridTest, public testing::WithParamInterface<CursorCase>
{
};

TEST_P(GridCursor, MovesWithWrapAround)
{
    const CursorCase& c = GetParam();
    make(22, 15);
    // Without the lock the grid would not use the arrow keys. The walk to the start cell counts
    // from (0, 0), where the cursor of a new grid stands.
    lock();
    // walk the cursor to the start cell
    for (int i = 0; i < c.start.x(); ++i) m_grid->isLock(Qt::Key_Right);
    for (int i = 0; i < c.start.y(); ++i) m_grid->isLock(Qt::Key_Down);
    // Stops here if the walk went wrong, so the failure is not blamed on the key under test.
    ASSERT_EQ(m_grid->keyStart(), c.start);
    for (int k : c.keys) EXPECT_EQ(m_grid->isLock(k), 1);
    EXPECT_EQ(m_grid->keyStart(), c.end);
    // With no selection open, both ends move together as one cursor.
    EXPECT_EQ(m_grid->keyEnd(), c.end);
    // Moving the cursor alone sends no request.
    EXPECT_TRUE(sigs().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, GridCursor, testing::ValuesIn(kCursorCases),
                         [](const testing::TestParamInfo<CursorCase>& i) { return std::string(i.param.name); });

TEST_F(MotionGridTest, KeysPassUntilEnterLocksTheGrid)
{
    make(22, 15);
    // 0 means the grid leaves the key to others, 1 that it has used it.
    EXPECT_EQ(m_grid->isLock(Qt::Key_Right), 0);
    lock();
    EXPECT_TRUE(m_grid->locked());
    // every key is used while locked, also one the grid does not know
    EXPECT_EQ(m_grid->isLock(Qt::Key_F5), 1);
}

TEST_F(MotionGridTest, EnterTwiceTogglesOneCellWithKinds0Then1)
{
    make(22, 15);
    // The mask has one 32-bit word per row with bit 0 for column 0. It has 18 words, more than the
    // 15 rows used here.
    uint32_t all[18];
    std::fill(std::begin(all), std::end(all), 0xFFFFFFFFu);
    m_grid->setMask(all);
    lock();
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    keys({Qt::Key_Enter, Qt::Key_Enter});
    // The first Enter sends the start, the second the end, both at (2, 1). The cell was in the
    // area, so it goes out, and its neighbours to the left and above stay in.
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 2, 1}, {1, 2, 1}}));
    EXPECT_FALSE(m_grid->cell(2, 1));
    EXPECT_TRUE(m_grid->cell(1, 1));
    EXPECT_TRUE(m_grid->cell(2, 0));
    // again: the cell comes back
    keys({Qt::Key_Enter, Qt::Key_Enter});
    EXPECT_TRUE(m_grid->cell(2, 1));
    EXPECT_TRUE(m_grid->locked());
}

TEST_F(MotionGridTest, EscapeDropsAKeySelectionThenLeavesTheLock)
{
    make(22, 15);
    lock();
    // Enter opens the selection at (0, 0) and the arrows stretch it to (2, 1). Only the start is
    // sent, as no second Enter ends it.
    keys({Qt::Key_Enter, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 0, 0}}));
    m_grid->isLock(Qt::Key_Escape);
    // Dropping a selection sends no end, so whoever listens must expect a start that is never
    // completed.
    EXPECT_TRUE(sigs().empty());
    EXPECT_FALSE(m_grid->selecting());
    EXPECT_TRUE(m_grid->locked());
    // the cursor stays where the dropped selection ended
    EXPECT_EQ(m_grid->keyStart(), QPoint(2, 1));
    EXPECT_FALSE(m_grid->cell(0, 0));
    // With no selection open, the key leaves the lock; Backspace does here what Escape would.
    m_grid->isLock(Qt::Key_Backspace);
    EXPECT_FALSE(m_grid->locked());
    EXPECT_EQ(m_grid->isLock(Qt::Key_Right), 0);
}

TEST_F(MotionGridTest, EnterToTheGridItselfDropsAnOpenKeySelection)
{
    make(22, 15);
    lock();
    keys({Qt::Key_Enter, Qt::Key_Right});
    ASSERT_TRUE(m_grid->selecting());
    // The same key sent to the widget as an event does not complete the selection but drops it,
    // and the lock stays.
    lock();
    EXPECT_FALSE(m_grid->selecting());
    EXPECT_TRUE(m_grid->locked());
}

// ---- the bottom-right rule ----

struct RuleCase {
    const char* name;
    bool bottomRightIn; // the reference cell before the drag
    bool expected;      // every cell of the rectangle after it
};

const RuleCase kRuleCases[] = {
    {"BottomRightInTakesTheRectangleOut", true, false},
    {"BottomRightOutPutsTheRectangleIn", false, true},
};

class GridRule : public MotionGridTest, public testing::WithParamInterface<RuleCase>
{
};

// All cells of the rectangle get one new value, the opposite of what its bottom-right cell had,
// whatever the others held and whichever way the drag went.
TEST_P(GridRule, ByTheBottomRightCell)
{
    const RuleCase& c = GetParam();
    make(22, 15);
    // a chequered area; the reference cell (5, 4) as the case wants it
    uint32_t mask[18] = {};
    // Even rows have their odd columns set, odd rows their even ones, so the rectangle holds both
    // values and a plain inversion would fail the test.
    for (int y = 0; y < 15; ++y) mask[y] = y % 2 ? 0x55555555u : 0xAAAAAAAAu;
    mask[4] = c.bottomRightIn ? mask[4] | 1u << 5 : mask[4] & ~(1u << 5);
    m_grid->setMask(mask);
    // dragged from the bottom right up to the top left: the rule still takes the bottom-right cell
    mouse(m_grid, QEvent::MouseButtonPress, at(5, 4));
    mouse(m_grid, QEvent::MouseMove, at(3, 2));
    mouse(m_grid, QEvent::MouseButtonRelease, at(3, 2));
    // The requests keep the order of the drag, from (5, 4) to (3, 2); only the rule looks at the
    // corners of the rectangle.
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 5, 4}, {1, 3, 2}}));
    for (int y = 2; y <= 4; ++y)
        for (int x = 3; x <= 5; ++x) EXPECT_EQ(m_grid->cell(x, y), c.expected) << x << "," << y;
    // cells around it keep their value
    EXPECT_EQ(m_grid->cell(6, 4), bool(mask[4] >> 6 & 1));
    // Row 2 has only odd columns set, so column 2 must still be out, even when the rectangle
    // beside it was put in.
    EXPECT_EQ(m_grid->cell(2, 2), bool(mask[2] >> 2 & 1));
}

INSTANTIATE_TEST_SUITE_P(Mouse, GridRule, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

TEST_F(MotionGridTest, BorderPressTakesTheEdgeCellAndOutsideMovesKeepTheEnd)
{
    make(22, 15);
    const QSize s = m_grid->size();
    // the one-pixel border at the right and bottom maps past the last cell
    ASSERT_EQ(m_grid->cellAt(QPoint(s.width() - 1, s.height() - 1)), QPoint(22, 15));
    // At x = 485 the column comes out as (485 - 1) / 22 = 22, one past the last. The press must
    // bring this back to cell (21, 14), or it would start outside the grid.
    mouse(m_grid, QEvent::MouseButtonPress, QPoint(s.width() - 1, s.height() - 1));
    // Height 5 lies in row 0, but x is outside the widget, so the move is ignored and the end
    // stays at (21, 14).
    mouse(m_grid, QEvent::MouseMove, QPoint(s.width() + 40, 5));
    mouse(m_grid, QEvent::MouseButtonRelease, QPoint(s.width() + 40, 5));
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 21, 14}, {1, 21, 14}}));
    EXPECT_TRUE(m_grid->cell(21, 14));
}

TEST_F(MotionGridTest, RightButtonOnlyTakesTheFocus)
{
    make(22, 15);
    // Qt reports the focus only in the active window, so the parent is made active before the
    // press.
    m_parent->activateWindow();
    QApplication::setActiveWindow(m_parent.get());
    mouse(m_grid, QEvent::MouseButtonPress, at(2, 2), Qt::RightButton);
    mouse(m_grid, QEvent::MouseButtonRelease, at(2, 2), Qt::RightButton);
    EXPECT_TRUE(sigs().empty());
    EXPECT_FALSE(m_grid->cell(2, 2));
    EXPECT_TRUE(m_grid->hasFocus());
}

// A dot is green for a cell in the area and black for one outside. A traced cell turns red only if
// it is also in the area.
TEST_F(MotionGridTest, DotsByAreaAndTraceOnlyOnAreaCells)
{
    make(22, 15);
    uint32_t mask[18] = {};
    mask[3] = 0x0Fu; // columns 0-3 of row 3 in the area
    m_grid->setMask(mask);
    // Reads one pixel inside the dot's top-left corner from the grid's own image, so neither the
    // blending with the parent nor the dot's edge plays a part.
    const auto pixel = [&](int c, int r) {
        return m_grid->image().pixel(m_grid->dotRect(c, r).topLeft() + QPoint(1, 1));
    };
    EXPECT_EQ(pixel(2, 3), TMotionGrid::Green);
    EXPECT_EQ(pixel(5, 3), TMotionGrid::Black);

    MotionTraceInfo trace{};
    const uint32_t row3 = 0x3Cu; // columns 2-5: two inside the area, two outside
    // The trace is a byte array with four bytes per row, so row 3 starts at byte 12.
    std::memcpy(trace.raw + 3 * 4, &row3, 4);
    m_grid->setTrace(&trace);
    // The image is redrawn some time after setTrace, so the first pixel is waited for; the others
    // can then be read at once. 0x0F and 0x3C share columns 2 and 3, and only these turn red.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixel(2, 3) == TMotionGrid::Red; }, 2000));
    EXPECT_EQ(pixel(3, 3), TMotionGrid::Red);
    EXPECT_EQ(pixel(1, 3), TMotionGrid::Green);
    EXPECT_EQ(pixel(4, 3), TMotionGrid::Black);
    EXPECT_EQ(pixel(5, 3), TMotionGrid::Black);
    // the trace goes: green again
    MotionTraceInfo none{};
    m_grid->setTrace(&none);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pixel(2, 3) == TMotionGrid::Green; }, 2000));
}

TEST_F(MotionGridTest, TraceIsDroppedWhileSelecting)
{
    make(22, 15);
    uint32_t all[18];
    std::fill(std::begin(all), std::end(all), 0xFFFFFFFFu);
    m_grid->setMask(all);
    // Pressed and not released, so the selection stays open while the trace arrives.
    mouse(m_grid, QEvent::MouseButtonPress, at(0, 0));
    MotionTraceInfo trace{};
    std::memset(trace.raw, 0xFF, sizeof trace.raw);
    m_grid->setTrace(&trace);
    // Leaves time for a redraw. Cell (9, 9) is in both the area and the trace, so it would be red
    // by now if the trace had been taken.
    QTest::qWait(20);
    EXPECT_EQ(m_grid->image().pixel(m_grid->dotRect(9, 9).center()), TMotionGrid::Green);
}

TEST_F(MotionGridTest, PreviewOffPaintsPlainDarkGrey)
{
    make(22, 15);
    uint32_t all[18];
    std::fill(std::begin(all), std::end(all), 0xFFFFFFFFu);
    m_grid->setMask(all);
    m_preview = 0;
    // The parent is grabbed, not the grid, so the picture includes the black background that the
    // grid is blended with.
    const QRect area = m_grid->geometry();
    const QImage off = m_parent->grab(area).toImage();
    // dotRect counts from inside the border, so one pixel is added each way to reach the widget's
    // coordinates.
    const QRect dot = m_grid->dotRect(4, 4).translated(1, 1);
    EXPECT_EQ(off.pixelColor(dot.center()), QColor(16, 16, 16));
    // The corner has the same grey as the middle of a dot, so neither dots nor border show while
    // the preview is off.
    EXPECT_EQ(off.pixelColor(0, 0), QColor(16, 16, 16));
    m_preview = 1;
    const QImage on = m_parent->grab(area).toImage();
    // at 70 % over the black picture area
    EXPECT_NEAR(on.pixelColor(dot.center()).green(), 255 * 0.7, 1.0);
    EXPECT_EQ(on.pixelColor(dot.center()).red(), 0);
}

// ---- the privacy grid ----

TEST_F(PrivateGridTest, DragStopsAtTheLargestZoneBothWays)
{
    // 0.5 of the simulated encoder's privacy width on a picture of 704 pixels: 11 columns
    make(22, 15);
    // The width is 704 pixels of picture plus the two border pixels. Half of the 22 columns is the
    // limit of 11.
    m_grid->resize(706, 15 * 20 + 2);
    ASSERT_EQ(m_grid->maxW(), 11);
    const double cw = m_grid->cellW();
    // at() assumes cells 22 pixels wide, which no longer holds after the resize, so the middle of
    // a cell is worked out from the grid's own cell width.
    const auto px = [&](int col, int row) { return QPoint(1 + int(col * cw + cw / 2), 1 + row * 20 + 10); };
    mouse(m_grid, QEvent::MouseButtonPress, px(5, 2));
    mouse(m_grid, QEvent::MouseMove, px(21, 2));
    mouse(m_grid, QEvent::MouseButtonRelease, px(21, 2));
    // Counting the cell where the drag began, 5 to 15 are 11 columns, though the mouse went on to
    // 21. Leftwards below, 16 to 6 are 11 as well.
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 5, 2}, {2, 15, 2}}));
    mouse(m_grid, QEvent::MouseButtonPress, px(16, 2));
    mouse(m_grid, QEvent::MouseMove, px(0, 2));
    mouse(m_grid, QEvent::MouseButtonRelease, px(0, 2));
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 16, 2}, {2, 6, 2}}));
}

// The moves through the cells in between send nothing; a listener gets the start and the final
// end.
TEST_F(PrivateGridTest, DragSendsExactlyKinds0And2)
{
    make(22, 15);
    mouse(m_grid, QEvent::MouseButtonPress, at(1, 1));
    for (int c = 2; c <= 4; ++c) mouse(m_grid, QEvent::MouseMove, at(c, c));
    mouse(m_grid, QEvent::MouseButtonRelease, at(4, 4));
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 1, 1}, {2, 4, 4}}));
    EXPECT_FALSE(m_grid->selecting());
}

TEST_F(PrivateGridTest, AKeySelectionIsNotLimited)
{
    make(22, 15);
    ASSERT_EQ(m_grid->maxW(), 11);
    lock();
    keys({Qt::Key_Enter});
    // Twenty steps from column 0 select 21 columns, well over the limit of 11 that holds for the
    // mouse.
    for (int i = 0; i < 20; ++i) keys({Qt::Key_Right});
    keys({Qt::Key_Enter});
    EXPECT_EQ(sigs(), (std::vector<Sig>{{0, 0, 0}, {2, 20, 0}}));
}

TEST_F(PrivateGridTest, RowsFollowTheInputHeight)
{
    // the simulated board's input is 480 lines high
    TPrivateGrid grid(nullptr);
    // Made without a row count, unlike the grids from make(), so both numbers are the grid's own.
    EXPECT_EQ(grid.cols(), 22);
    EXPECT_EQ(grid.rows(), 15);
}

} // namespace
