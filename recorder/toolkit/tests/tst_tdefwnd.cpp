/*
 * Tests the base classes for windows and dialogs: the order of their handlers and show reports,
 * their geometry, and the ways a key moves the focus between controls. Subclasses that log their
 * handler calls make the order visible. Two navigation schemes are covered, maps in which each
 * entry names its neighbours and grids of widget pointers in which empty cells are allowed. The
 * last test joins the map scheme with the window's key handlers, from the arrow keys to an Enter
 * that clicks a button. Focus works only in an active window, so the focus tests show and activate
 * theirs first.
 */
#include "toolkit/tdefdlg.h"
#include "toolkit/tdefwnd.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Makes the window active with no control focused (Qt focuses the first one on activation).
void activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
}

// Records the order of its handlers.
class LogWnd : public TDefWnd
{
public:
    using TDefWnd::TDefWnd;
    // Public so that a test can read it and clear it between steps.
    QStringList log;
    void connectTo() override { log << "connectTo"; }
    void disconnectFrom() override { log << "disconnectFrom"; }
    void evtShow() override { log << "evtShow"; }
    void evtHide() override { log << "evtHide"; }
    void evtResize() override { log << "evtResize"; }
    void evtLanguage() override { log << "evtLanguage"; }
    void evtKeydown(int key) override { log << QString("down %1").arg(key); }
    // Refuses everything, so a key that is still logged proves that the window class does not ask
    // this filter.
    bool evtFilter(QEvent*) override { return false; }
};

class LogDlg : public TDefDlg
{
public:
    using TDefDlg::TDefDlg;
    QStringList log;
    bool filter = true;
    void evtShow() override { log << "evtShow"; }
    void evtHide() override { log << "evtHide"; }
    void evtLanguage() override { log << "evtLanguage"; }
    void evtKeydown(int key) override { log << QString("down %1").arg(key); }
    // True lets the event through, the reverse of Qt's own eventFilter(). With the flag off only
    // key presses are refused, so showing, hiding and painting go on as usual.
    bool evtFilter(QEvent* e) override { return filter || e->type() != QEvent::KeyPress; }
};

} // namespace

TEST(TDefWnd, ShowReportsAfterHandlersAndHideWndReportsBeforeHiding)
{
    LogWnd w(nullptr, 5, QSize(100, 50));
    QSignalSpy spy(&w, &TDefWnd::sg_showed);
    w.show();
    // Resize events are not the subject here, so they are taken out before the order is compared.
    w.log.removeAll("evtResize");
    EXPECT_EQ(w.log, QStringList({"evtShow", "connectTo"}));
    // The report of showing arrives only once the event loop runs, after both handlers, so it has
    // to be waited for. Its arguments are the window's id, 1 for shown or 0 for hidden, and the
    // region.
    ASSERT_TRUE(spy.wait(10000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 5);
    EXPECT_EQ(spy[0][1].toInt(), 1);
    EXPECT_EQ(spy[0][2].value<QRegion>(), QRegion(0, 0, 100, 50));

    w.log.clear();
    bool visibleAtReport = false;
    // Looks at the window from inside the report, the only moment at which the order of reporting
    // and hiding can be seen.
    QObject::connect(&w, &TDefWnd::sg_showed, [&](int, int b, QRegion) {
        if (b == 0) visibleAtReport = w.isVisible();
    });
    w.hideWnd();
    EXPECT_TRUE(visibleAtReport);
    // No wait is needed here, since hideWnd() sends its report before it returns.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][1].toInt(), 0);
    EXPECT_EQ(w.log, QStringList({"evtHide", "disconnectFrom"}));

    // hideWnd on a hidden window still reports; a plain hide() never does
    w.hideWnd();
    EXPECT_EQ(spy.count(), 3);
    w.show();
    ASSERT_TRUE(spy.wait(10000));
    const int before = spy.count();
    w.hide();
    EXPECT_EQ(spy.count(), before);
}

TEST(TDefWnd, ChildHiddenWithItsParentStaysHiddenAndRunsEvtHideOnce)
{
    TDefWnd parent(nullptr, 0, QSize(200, 200));
    auto* child = new LogWnd(&parent, 1, QSize(50, 50));
    parent.show();
    child->show();
    child->log.clear();
    parent.hide();
    // The child gets its handlers through the parent's hide, without a call of its own, and each
    // runs once.
    EXPECT_EQ(child->log, QStringList({"evtHide", "disconnectFrom"}));
    parent.show();
    // Plain Qt would show this child again together with its parent. Here it stays hidden until it
    // is shown itself.
    EXPECT_FALSE(child->isVisible());
}

TEST(TDefWnd, LanguageChangeGoesToEvtLanguageAndEvtFilterIsNotConsulted)
{
    LogWnd w(nullptr, 0, QSize(10, 10));
    QEvent lang(QEvent::LanguageChange);
    QApplication::sendEvent(&w, &lang);
    EXPECT_EQ(w.log, QStringList({"evtLanguage"}));
    // LogWnd's filter refuses everything, yet keys still arrive
    QTest::keyPress(&w, Qt::Key_A);
    EXPECT_EQ(w.log.last(), QString("down %1").arg(int(Qt::Key_A)));
}

TEST(TDefWnd, ResizeRebuildsRectAndRegion)
{
    LogWnd w(nullptr, 0, QSize(10, 10));
    w.log.clear();
    w.resize(30, 20);
    // The window is not shown, and Qt holds back the resize event of a hidden widget, so the event
    // is sent by hand. The single log entry below confirms that it arrives once.
    QResizeEvent re(QSize(30, 20), QSize(10, 10));
    QApplication::sendEvent(&w, &re);
    EXPECT_EQ(w.m_rect, QRect(0, 0, 30, 20));
    // QRect::right() is left + width - 1, so a width of 30 gives 29.
    EXPECT_EQ(w.m_rect.right(), 29);
    EXPECT_EQ(w.m_region, QRegion(0, 0, 30, 20));
    EXPECT_EQ(w.log.count("evtResize"), 1);
}

TEST(TDefWnd, CenterOn)
{
    QWidget other;
    other.setGeometry(100, 100, 300, 200);
    TDefWnd w(nullptr, 0, QSize(101, 50));
    w.move(7, 7);
    w.centerOn(nullptr);
    // Without a widget to centre on, the position stays as it was.
    EXPECT_EQ(w.pos(), QPoint(7, 7));
    w.centerOn(&other);
    // dw 199: (199 / 4) * 2 = 98, an even offset
    EXPECT_EQ(w.pos(), other.mapToGlobal(QPoint(98, 75)));
    TDefWnd wide(nullptr, 0, QSize(500, 50));
    wide.centerOn(&other);
    // A window wider than its target gets a negative offset and overhangs evenly: 300 - 500 =
    // -200, and (-200 / 4) * 2 = -100. The height difference of 150 is simply halved to 75,
    // without the rounding to an even number.
    EXPECT_EQ(wide.pos(), other.mapToGlobal(QPoint(-100, 75)));
}

TEST(TDefDlg, ReportsHidingFromHideEventAndFilterDropsEvents)
{
    LogDlg d(nullptr, 3, QSize(40, 40));
    QSignalSpy spy(&d, &TDefDlg::sg_showed);
    d.show();
    ASSERT_TRUE(spy.wait(10000));
    d.log.clear();
    QObject::connect(&d, &TDefDlg::sg_showed, [&](int, int b, QRegion) {
        if (b == 0) d.log << "report";
    });
    d.hide();
    // A plain hide() reports here, unlike in the window class, and the report comes before
    // evtHide.
    EXPECT_EQ(d.log, QStringList({"report", "evtHide"}));

    d.log.clear();
    QTest::keyPress(&d, Qt::Key_B);
    d.filter = false;
    QTest::keyPress(&d, Qt::Key_C);
    // Only the first key gets through, because the second was sent with the filter refusing key
    // presses.
    EXPECT_EQ(d.log, QStringList({QString("down %1").arg(int(Qt::Key_B))}));
}

namespace
{

// A window with n push buttons in a row, shown and active so that focus works.
class KeymapTest : public testing::Test
{
protected:
    void make(int n)
    {
        wnd = std::make_unique<TDefWnd>(nullptr, 0, QSize(400, 100));
        for (int i = 0; i < n; ++i) {
            auto* b = new QPushButton(QString::number(i), wnd.get());
            b->setGeometry(10 + 30 * i, 10, 25, 25);
            // The window owns the buttons as their parent, and the vector holds plain pointers in
            // row order.
            btn.push_back(b);
        }
        wnd->show();
        activate(wnd.get());
    }
    // A ring: right and left step along the row, up and down stay.
    std::vector<KeymapEntry> ring()
    {
        std::vector<KeymapEntry> map;
        const int n = int(btn.size());
        // After the button itself an entry names its right, left, upper and lower neighbours.
        // Adding n before the modulo keeps the left index from going negative: with four buttons,
        // button 0 has button 3 on its left.
        for (int i = 0; i < n; ++i) map.push_back({14, btn[i], btn[(i + 1) % n], btn[(i + n - 1) % n], btn[i], btn[i]});
        return map;
    }
    void focus(int i)
    {
        btn[i]->setFocus();
        // Checked at once, because a window that is not active would not give the button focus and
        // the results that follow would mislead.
        ASSERT_TRUE(btn[i]->hasFocus());
    }
    std::unique_ptr<TDefWnd> wnd;
    std::vector<QPushButton*> btn;
};

} // namespace

TEST_F(KeymapTest, FocusNextAndMoveOverARing)
{
    make(4);
    auto map = ring();
    // All three lookups start from the focused entry, so without focus they return null.
    EXPECT_EQ(TDefWnd::keymapFocus(map.data(), 4), nullptr);
    EXPECT_EQ(TDefWnd::keymapNext(JOG_RIGHT_KEY, map.data(), 4), nullptr);
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, map.data(), 4), nullptr);
    focus(3);
    EXPECT_EQ(TDefWnd::keymapFocus(map.data(), 4), btn[3]);
    EXPECT_EQ(TDefWnd::keymapNext(JOG_RIGHT_KEY, map.data(), 4), btn[0]);
    // Still counted from button 3: the lookups return the target and leave it to the caller to set
    // the focus.
    EXPECT_EQ(TDefWnd::keymapNext(JOG_LEFT_KEY, map.data(), 4), btn[2]);
    EXPECT_EQ(TDefWnd::keymapNext(Qt::Key_A, map.data(), 4), nullptr);
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, map.data(), 4), btn[0]);
    // Up names the button itself in this ring, so the focused control comes back. A key that is no
    // direction gives null instead.
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Up, map.data(), 4), btn[3]);
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Space, map.data(), 4), nullptr);

    // a hidden right neighbour is passed over along the same direction
    btn[1]->hide();
    focus(0);
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, map.data(), 4), btn[2]);
    EXPECT_EQ(TDefWnd::keymapNext(JOG_RIGHT_KEY, map.data(), 4), btn[2]);
    // everything else unusable: a full turn ends on the focused control
    btn[2]->setEnabled(false);
    btn[3]->hide();
    EXPECT_EQ(TDefWnd::keymapNext(JOG_RIGHT_KEY, map.data(), 4), btn[0]);
    EXPECT_EQ(TDefWnd::keymapNext(JOG_LEFT_KEY, map.data(), 4), btn[0]);
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, map.data(), 4), btn[0]);
}

TEST_F(KeymapTest, OneEntryMapReturnsTheFocusedControl)
{
    make(1);
    KeymapEntry map[1] = {{14, btn[0], btn[0], btn[0], btn[0], btn[0]}};
    focus(0);
    // With a single entry the step in either direction comes straight back to the same control.
    for (int key : {int(JOG_LEFT_KEY), int(JOG_RIGHT_KEY)}) EXPECT_EQ(TDefWnd::keymapNext(key, map, 1), btn[0]);
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        EXPECT_EQ(TDefWnd::keymapMove(key, map, 1), btn[0]);
}

TEST_F(KeymapTest, BrokenMapsEndTheWalkWithNull)
{
    make(3);
    focus(0);
    // a null neighbour
    KeymapEntry nullNeighbour[1] = {{14, btn[0], nullptr, btn[0], btn[0], btn[0]}};
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, nullNeighbour, 1), nullptr);
    // a hidden neighbour without an entry of its own
    btn[1]->hide();
    KeymapEntry orphan[1] = {{14, btn[0], btn[1], btn[0], btn[0], btn[0]}};
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, orphan, 1), nullptr);
    // a ring of hidden controls that never comes back to the focus
    btn[2]->hide();
    // The walk from button 0 goes to 1 and 2 and then back to 1, never to 0, and both are hidden.
    // It has to stop by itself and return null instead of circling forever.
    KeymapEntry hiddenRing[3] = {{14, btn[0], btn[1], btn[0], btn[0], btn[0]},
                                 {14, btn[1], btn[2], btn[1], btn[1], btn[1]},
                                 {14, btn[2], btn[1], btn[2], btn[2], btn[2]}};
    EXPECT_EQ(TDefWnd::keymapMove(Qt::Key_Right, hiddenRing, 3), nullptr);
}

namespace
{

struct NaviCase {
    const char* name;
    // Grid size. The cells string must hold rows * cols characters.
    int rows, cols;
    const char* cells; // row-major: '.' null, 'x' usable, 'h' hidden
    // Row and column of the focused cell at the start, -1 for no focus.
    int fr, fc;
    int key;
    bool wrap;
    // sep is the index of a column that stands apart from the others, and entry is the row at
    // which it is entered from the side; -1 turns either off.
    int sep, entry;
    int er, ec; // expected cell, -1 for null
};

// Where Down meets an empty cell it looks to the left first: from row 2, column 3 it takes column
// 1 of the last row although column 4 is closer. Right over an empty cell keeps to the new column
// and finds it in another row, so 0,0 leads to 1,1 and not to 0,2. Vertical moves stay inside or
// outside the separate column, and if the entry row is empty there, its first usable cell is
// taken.
const NaviCase kNavi[] = {
    {"UpRow0NoWrapStays", 3, 3, "xxxxxxxxx", 0, 1, Qt::Key_Up, false, -1, -1, 0, 1},
    {"UpRow0Wraps", 3, 3, "xxxxxxxxx", 0, 1, Qt::Key_Up, true, -1, -1, 2, 1},
    {"LeftCol0NoWrapStays", 3, 3, "xxxxxxxxx", 1, 0, Qt::Key_Left, false, -1, -1, 1, 0},
    {"LeftCol0Wraps", 3, 3, "xxxxxxxxx", 1, 0, Qt::Key_Left, true, -1, -1, 1, 2},
    {"DownSearchesLeftwardFirst", 4, 5, "xxxxxxxxxxxxxxx.x..x", 2, 3, Qt::Key_Down, true, -1, -1, 3, 1},
    {"DownOnlyColumn0", 4, 5, "xxxxxxxxxxxxxxxx....", 2, 3, Qt::Key_Down, true, -1, -1, 3, 0},
    {"DownSkipsHiddenRow", 4, 2, "xxxxhhxx", 1, 0, Qt::Key_Down, false, -1, -1, 3, 0},
    {"RightSkipsNullCell", 2, 3, "x.xxxx", 0, 0, Qt::Key_Right, false, -1, -1, 1, 1},
    {"EntryRowIntoSeparateColumn", 6, 3, "xxxxxxxxxxxxxxxxxx", 1, 1, Qt::Key_Left, true, 0, 4, 4, 0},
    {"VerticalSkipsSeparateColumn", 3, 3, "xxx.xxxxx", 0, 1, Qt::Key_Down, true, 0, -1, 1, 1},
    {"SeparateColumnKeepsToItself", 3, 3, "xxxxxxxxx", 0, 0, Qt::Key_Down, true, 0, -1, 1, 0},
    {"EntryRowNullFallsBackToFirst", 3, 2, "xx.xxx", 2, 1, Qt::Key_Left, true, 0, 1, 0, 0},
    {"NoFocusNull", 2, 2, "xxxx", -1, -1, Qt::Key_Down, true, -1, -1, -1, -1},
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes.
void PrintTo(const NaviCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeynaviTest : public testing::TestWithParam<NaviCase>
{
};

} // namespace

TEST_P(KeynaviTest, MovesTheFocus)
{
    const NaviCase& c = GetParam();
    TDefWnd wnd(nullptr, 0, QSize(600, 600));
    std::vector<QWidget*> grid(size_t(c.rows * c.cols), nullptr);
    for (int i = 0; i < c.rows * c.cols; ++i) {
        // The grid slot stays null, which is how an empty cell is passed to keynavi().
        if (c.cells[i] == '.') continue;
        auto* b = new QPushButton(&wnd);
        b->setGeometry(10 + 40 * (i % c.cols), 10 + 30 * (i / c.cols), 30, 20);
        // Hidden explicitly before the window is shown, so wnd.show() does not bring the button
        // back.
        if (c.cells[i] == 'h') b->hide();
        grid[size_t(i)] = b;
    }
    wnd.show();
    activate(&wnd);
    // The grid is one flat array in row order, so a cell's index is row * cols + column.
    QWidget* focused = c.fr >= 0 ? grid[size_t(c.fr * c.cols + c.fc)] : nullptr;
    if (focused) focused->setFocus();
    QWidget* expected = c.er >= 0 ? grid[size_t(c.er * c.cols + c.ec)] : nullptr;
    QWidget* got = TDefWnd::keynavi(c.key, grid.data(), c.rows, c.cols, c.wrap, c.sep, c.entry);
    EXPECT_EQ(got, expected);
    if (expected) {
        // keynavi() sets the focus itself, unlike the map lookups, which only return the target.
        EXPECT_TRUE(expected->hasFocus());
    } else if (focused) {
        EXPECT_TRUE(focused->hasFocus());
    }
}

// The case name becomes part of the test name, so it may contain only letters and digits and must
// be unique within the table.
INSTANTIATE_TEST_SUITE_P(Grid, KeynaviTest, testing::ValuesIn(kNavi),
                         [](const testing::TestParamInfo<NaviCase>& i) { return std::string(i.param.name); });

namespace
{

// A window that follows the key convention over its map.
class ConventionWnd : public TDefWnd
{
public:
    using TDefWnd::TDefWnd;
    // Points to an array that the test keeps; the window does not own it.
    KeymapEntry* map = nullptr;
    int count = 0;
    // The control that receives the focus when an arrow key arrives and no entry of the map has
    // it.
    QWidget* def = nullptr;
    void evtKeydown(int key) override { keymapKeydown(key, map, count, def); }
    void evtKeyup(int key) override { keymapKeyup(key); }
};

} // namespace

TEST(TDefWndKeys, EnterClicksTheFocusedButtonOnceAndArrowsFallBackToTheDefault)
{
    ConventionWnd w(nullptr, 0, QSize(200, 100));
    auto* a = new QPushButton("a", &w);
    auto* b = new QPushButton("b", &w);
    a->setGeometry(0, 0, 50, 20);
    b->setGeometry(60, 0, 50, 20);
    KeymapEntry map[2] = {{14, a, b, b, a, a}, {14, b, a, a, b, b}};
    w.map = map;
    w.count = 2;
    w.def = a;
    w.show();
    activate(&w);

    // no focused entry: Enter posts nothing, arrows go to the default control
    QSignalSpy clicks(b, &QPushButton::clicked);
    QTest::keyClick(&w, Qt::Key_Enter);
    QCoreApplication::processEvents();
    // Enter remembers the control it acts on until the key is released, and here there was none to
    // remember.
    EXPECT_EQ(w.m_focus, nullptr);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_TRUE(a->hasFocus());

    // keys reach the window itself, as the main window posts them
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyPress(&w, Qt::Key_Enter);
    // The press is posted to the button, so the queue has to be run before isDown() shows it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(b->isDown());
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyRelease(&w, Qt::Key_Enter);
    QCoreApplication::processEvents();
    // The click comes with the release and only once. Between the two keys the button is down but
    // has not been clicked.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(b->isDown());
}
