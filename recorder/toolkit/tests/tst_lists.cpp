#include "dvr/dvrfilelist.h"
#include "tests/listfixture.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tlistview.h"
#include "toolkit/tposview.h"
#include "toolkit/tptzbtn.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

using ListTest = ListFixture;

// The main window's side of the file chooser: a folder of `count` names answered page by page.
struct Folder {
    // The lambda captures this and has no context object, so the Folder must stay at its address
    // for as long as the window can emit requests.
    explicit Folder(TFileWnd* w, int count) : wnd(w)
    {
        for (int i = 0; i < count; ++i) names.push_back(QString::asprintf("file%02d.fwr", i));
        QObject::connect(w, &TFileWnd::sg_request, [this](int type, int val1, QString, QString) {
            requests.push_back({type, val1});
            if (type == 2) {
                // The line count arrives with the first request and is kept, because the page
                // requests that follow carry only a page number.
                lines = val1;
                // Rounds up to whole pages: 25 names at 8 lines give (25 + 7) / 8 = 4 pages, and
                // no names give 7 / 8 = 0. The record lives only for this call.
                const FileListInfo info{int(names.size()), (int(names.size()) + lines - 1) / lines, lines};
                wnd->initListview(&info);
            } else if (type == 3) {
                FileListPage page{};
                const int first = val1 * lines;
                // A page outside the folder is answered with -1 and no names. With 25 names and 8
                // lines, page 3 starts at 24 and is valid, while page 4 starts at 32 and is
                // refused.
                page.page = first < int(names.size()) && val1 >= 0 ? val1 : -1;
                // The page check comes first in the condition, so a negative page never indexes
                // names. The last page stops at the end of the folder, so page 3 of 25 names
                // copies one name.
                for (int i = first; page.page >= 0 && i < first + lines && i < int(names.size()); ++i)
                    std::strcpy(page.names[page.num++], names[i].toUtf8().constData());
                wnd->readListview(&page);
            }
        });
    }
    TFileWnd* wnd;
    std::vector<QString> names;
    // Type and first value of the requests in the order they came; tests compare its size before
    // and after a step to tell whether the window asked at all.
    std::vector<std::pair<int, int>> requests;
    int lines = 0;
};

} // namespace

TEST_F(ListTest, FileChooserPagesThroughTwentyFiveNames)
{
    TFileWnd w(nullptr, 4, TRes::size(4));
    w.init();
    w.setPath(QStringLiteral("/backup"), QStringLiteral("*.fwr"));
    // Connected before show(), which is what sends the first requests, so the record starts with
    // {2, 8}: the count request for 8 lines.
    Folder folder(&w, 25);
    w.show();
    ASSERT_EQ(w.m_list->maxLine(), 8);
    EXPECT_EQ(w.m_pages, 4);
    EXPECT_EQ(w.m_curPage, 0);
    EXPECT_EQ(w.m_list->lineText(0), QStringLiteral("file00.fwr"));
    EXPECT_EQ(folder.requests.front(), std::make_pair(2, 8));

    struct Step {
        int listId; // the list's paging request
        int page;   // the page asked for, -1: no request
        int shown;  // current page afterwards
    };
    // Ids 0 to 3 are first, previous, next and last; previous on page 0 and next on page 3 must
    // not send a request. Id 4 asks for the page given as second argument, here 1, which the other
    // ids ignore.
    const Step steps[] = {{1, -1, 0}, {2, 1, 1}, {2, 2, 2}, {2, 3, 3}, {2, -1, 3}, {0, 0, 0}, {3, 3, 3}, {4, 1, 1}};
    for (const Step& s : steps) {
        const size_t before = folder.requests.size();
        w.sl_fromlist(s.listId, 1);
        if (s.page < 0) {
            EXPECT_EQ(folder.requests.size(), before) << s.listId;
        } else {
            ASSERT_EQ(folder.requests.size(), before + 1) << s.listId;
            EXPECT_EQ(folder.requests.back(), std::make_pair(3, s.page));
        }
        EXPECT_EQ(w.m_curPage, s.shown) << s.listId;
    }
    w.sl_fromlist(3, 0);
    EXPECT_EQ(w.m_list->lineText(0), QStringLiteral("file24.fwr"));
    EXPECT_TRUE(w.m_list->lineText(1).isEmpty());
}

TEST_F(ListTest, FileChooserAnswersOnOkOnlyAndStartsFresh)
{
    TFileWnd w(nullptr, 4, TRes::size(4));
    w.init();
    Folder folder(&w, 3);
    QSignalSpy reply(&w, &TFileWnd::sg_reply);

    w.show();
    w.m_list->m_selLine = 1;
    w.sl_clickedList(5);
    EXPECT_EQ(w.m_fileName->text(), QStringLiteral("file01.fwr"));
    // Button 1 closes without a reply and drops the chosen name, so the next show() starts with no
    // file.
    w.sl_btnclicked(1, 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(reply.count(), 0);
    EXPECT_TRUE(w.m_fileName->text().isEmpty());

    w.show();
    EXPECT_EQ(w.m_curPage, 0);
    // Button 0 replies even when nothing was picked; the reply then carries an empty name.
    w.sl_btnclicked(0, 0);
    ASSERT_EQ(reply.count(), 1);
    EXPECT_EQ(reply.at(0).at(0).toString(), QString());

    // an empty folder asks for no page
    Folder empty(&w, 0);
    // Both folders are connected to the window and both answer its requests, so the first has to
    // be emptied as well or it would still report three names.
    folder.names.clear();
    w.show();
    EXPECT_EQ(w.m_pages, 0);
    EXPECT_EQ(w.m_curPage, -1);
}

TEST_F(ListTest, FileChooserPageRecordIsReadWithinItsBounds)
{
    TFileWnd w(nullptr, 4, TRes::size(4));
    w.init();
    auto page = std::make_unique<FileListPage>();
    // Fills the whole record, num and page included, so those two are set afterwards. Reading must
    // stop at a name's 64 bytes since no terminator follows.
    std::memset(page.get(), 'x', sizeof(FileListPage)); // names without their NUL
    // Far more names than the record holds; the reader has to limit the count to its array instead
    // of trusting it.
    page->num = 100000;
    page->page = 0;
    w.readListview(page.get());
    EXPECT_EQ(w.m_list->m_items.count(), 1); // 200 equal names are one item
    EXPECT_EQ(w.m_list->m_items.first().size(), 64);
}

TEST_F(ListTest, FileChooserKeyMapSkipsTheDisabledDevice)
{
    TFileWnd w(nullptr, 4, TRes::size(4));
    w.init();
    Folder folder(&w, 3);
    w.show();
    // Without an active window setFocus() would not show up in QApplication::focusWidget().
    QApplication::setActiveWindow(&w);
    // The expected targets below hold only while the device box is disabled: Up from the list then
    // ends at OK and Down from the buttons at the list.
    ASSERT_FALSE(w.m_device->isEnabled());
    struct Case {
        const char* name;
        QWidget* from;
        int key;
        QWidget* to;
    };
    // The jog runs in a ring: right from Cancel comes round to the list, and left from the list
    // goes back to Cancel.
    const Case cases[] = {{"UpFromList", w.m_list, Qt::Key_Up, w.m_btnOk},
                          {"DownFromOk", w.m_btnOk, Qt::Key_Down, w.m_list},
                          {"DownFromCancel", w.m_btnCancel, Qt::Key_Down, w.m_list},
                          {"RightFromOk", w.m_btnOk, Qt::Key_Right, w.m_btnCancel},
                          {"JogRightFromCancel", w.m_btnCancel, JOG_RIGHT_KEY, w.m_list},
                          {"JogLeftFromList", w.m_list, JOG_LEFT_KEY, w.m_btnCancel}};
    for (const Case& c : cases) {
        // An active list uses the keys for its own lines; at 0 it leaves them to the window, which
        // then moves the focus.
        w.m_list->m_active = 0;
        c.from->setFocus();
        w.evtKeydown(c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to) << c.name;
    }
    QSignalSpy reply(&w, &TFileWnd::sg_reply);
    w.m_list->m_active = 0;
    // Escape acts like button 1: the window closes and sends no reply.
    w.evtKeydown(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(reply.count(), 0);
}

TEST_F(ListTest, ListGeometryAndOwnPaging)
{
    // The host owns the list as its parent, so the test does not delete it. The size is chosen for
    // 8 lines, which the page numbers below rely on.
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 1, 1);
    list->init();
    activate();
    list->show();
    ASSERT_EQ(list->maxLine(), 8);
    EXPECT_EQ(list->m_textWidth, 276);
    // The buttons are placed from m_height, the height the lines use, and not from the widget's
    // own height; next and last stand 23 pixels apart.
    EXPECT_EQ(list->m_btnNext->pos(), QPoint(275, list->m_height - 47));
    EXPECT_EQ(list->m_btnLast->pos(), QPoint(275, list->m_height - 24));
    for (int i = 0; i < 25; ++i) list->addItem(QString::asprintf("name %d", i));
    list->addItem(QStringLiteral("name 3")); // present: not twice
    EXPECT_EQ(list->m_items.count(), 25);
    EXPECT_EQ(list->m_localPages, 4);
    // Adding an item turns to the page it lands on, so 25 items at 8 lines end on page 3 of 0 to
    // 3.
    EXPECT_EQ(list->m_pageCur, 3);

    QSignalSpy notify(list, &TListView::sg_notify);
    struct Step {
        int button;
        int page;
    };
    // Previous on page 0 and next on page 3 leave the page where it is, but the button is still
    // reported each time.
    const Step steps[] = {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 3}, {1, 2}, {3, 3}};
    for (const Step& s : steps) {
        list->sl_btnclicked(s.button, 2);
        EXPECT_EQ(list->m_pageCur, s.page) << s.button;
        EXPECT_EQ(notify.takeLast(), (QList<QVariant>{s.button, 0}));
    }
    // Page 3 begins at item 3 * 8 = 24.
    EXPECT_EQ(list->lineText(0), QStringLiteral("name 24"));
}

TEST_F(ListTest, ListButtonsBelowAFullPageOnlyReport)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 0, 1);
    list->init();
    QSignalSpy notify(list, &TListView::sg_notify);
    // One item short of a page and exactly a page: 8 items must not open an empty second page when
    // next is pressed.
    for (int items : {7, 8}) {
        list->clear();
        for (int i = 0; i < items; ++i) list->addItem(QString::number(i));
        list->sl_btnclicked(2, 2);
        EXPECT_EQ(list->m_pageCur, 0) << items;
        EXPECT_EQ(notify.takeLast(), (QList<QVariant>{2, 0})) << items;
    }
}

TEST_F(ListTest, ListTrackClickJumpsATenthOfThePages)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 400), 0, 1);
    list->init();
    activate();
    list->show();
    // The puck is shown only for more than one page. A tenth of 25 pages is 2 in whole numbers,
    // which is the jump checked below.
    list->renewalSliderPuck(25);
    ASSERT_TRUE(list->m_puck->isVisibleTo(list));
    QSignalSpy notify(list, &TListView::sg_notify);
    struct Case {
        int from;
        bool above;
        int to;
    };
    // From page 10 a click goes to 8 or 12. Page 1 going up stops at 0, and page 23 going down
    // stops at 24, the last page.
    const Case cases[] = {{10, true, 8}, {10, false, 12}, {1, true, 0}, {23, false, 24}, {24, false, 24}};
    for (const Case& c : cases) {
        list->moveSliderPuck(c.from);
        const int x = list->m_puck->x() + 10;
        const int y = c.above ? list->m_trackRect.top() + 1 : list->m_trackRect.bottom();
        // Makes sure the click really falls on the wanted side of the puck, since the direction of
        // the jump depends on it.
        ASSERT_TRUE(c.above ? y < list->m_puck->y() : y > list->m_puck->y()) << c.from;
        // The jump happens on release alone; no press is sent before it.
        QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        ASSERT_FALSE(notify.isEmpty());
        EXPECT_EQ(notify.takeLast(), (QList<QVariant>{4, c.to})) << c.from;
    }
    // a single page hides the puck and the puck reports nothing
    list->renewalSliderPuck(1);
    EXPECT_FALSE(list->m_puck->isVisibleTo(list));
    notify.clear();
    list->sl_sliderReleased();
    EXPECT_TRUE(notify.isEmpty());
}

TEST_F(ListTest, ListJogChainRunsLinesThenButtons)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 1, 1);
    list->init();
    activate();
    list->show();
    for (int i = 0; i < 8; ++i) list->addItem(QString::number(i));
    EXPECT_EQ(list->keyAction(JOG_RIGHT_KEY), 0); // not active: the owner's key
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(list->m_active, 1);
    EXPECT_EQ(list->m_selLine, 0);
    struct Step {
        int key;
        int line;
        int button; // m_btnFocus
    };
    const Step steps[] = {{JOG_RIGHT_KEY, 1, -1}, {JOG_LEFT_KEY, 0, -1},  {JOG_LEFT_KEY, -1, 3},
                          {JOG_LEFT_KEY, -1, 2},  {JOG_RIGHT_KEY, -1, 3}, {JOG_RIGHT_KEY, -1, 3}};
    for (const Step& s : steps) {
        EXPECT_EQ(list->keyAction(s.key), 1);
        EXPECT_EQ(list->m_selLine, s.line);
        EXPECT_EQ(list->m_btnFocus, s.button);
    }
    EXPECT_TRUE(list->m_btnLast->hasFocus());

    // from the last line of the page the jog moves on to the first page button
    list->m_btnFocus = -1;
    list->m_selLine = 6;
    list->keyAction(JOG_RIGHT_KEY);
    EXPECT_EQ(list->m_selLine, 7);
    list->keyAction(JOG_RIGHT_KEY);
    EXPECT_EQ(list->m_selLine, -1);
    EXPECT_EQ(list->m_btnFocus, 0);
    EXPECT_TRUE(list->m_btnFirst->hasFocus());
}

TEST_F(ListTest, ListClearKeepsLineZeroSelectedWithoutHighlight)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 0, 1);
    list->init();
    activate();
    list->show();
    for (int i = 0; i < 5; ++i) list->addItem(QString::number(i));
    // Activates the list without the Return key, so the Down key that follows is what creates the
    // highlight.
    list->m_active = 1;
    list->m_btnFocus = -1;
    list->keyAction(Qt::Key_Down);
    ASSERT_TRUE(list->m_selRect.isValid());
    list->setLineValue(0, 40);
    list->clear();
    EXPECT_EQ(list->m_selLine, 0);
    EXPECT_FALSE(list->m_selRect.isValid());
    EXPECT_EQ(list->lineValue(0), 0);
    for (int i = 0; i < 5; ++i) {
        list->addItem(QString::number(i));
        list->setLineValue(i, 100 + i);
    }
    QSignalSpy clicked(list, &TListView::sg_clicked);
    list->keyAction(Qt::Key_Enter);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 100);
    list->keyAction(Qt::Key_Down);
    EXPECT_EQ(list->m_selLine, 1);
    EXPECT_EQ(list->selectedText(), QStringLiteral("1"));
}

TEST_F(ListTest, ListToggleAndRemove)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 1, 1);
    list->init();
    for (int i = 0; i < 9; ++i) list->addItem(QString::number(i));
    // Returns 0 when it adds the text and 1 when it removes it. Ten items at 8 lines make two
    // pages, and the view is on the second, page 1.
    EXPECT_EQ(list->toggleItem(QStringLiteral("new")), 0);
    EXPECT_EQ(list->m_pageCur, 1);
    EXPECT_EQ(list->m_AllPages, 2);
    EXPECT_EQ(list->toggleItem(QStringLiteral("new")), 1);
    EXPECT_EQ(list->m_items.count(), 9);

    list->clear();
    list->addItem(QStringLiteral("only"));
    list->removeItem(QStringLiteral("only"));
    // With the last item gone there is no current page, shown as -1, and reading a line gives
    // empty text.
    EXPECT_EQ(list->m_pageCur, -1);
    EXPECT_FALSE(list->m_puck->isVisibleTo(list));
    EXPECT_TRUE(list->lineText(0).isEmpty());
    list->grab(); // paints no text, reads no item
}

TEST_F(ListTest, ListRelayoutFollowsTheLineCount)
{
    auto* list = new TListView(host.get(), -1, QSize(300, 160), 0, 1);
    list->init();
    list->setLineValue(7, 77);
    // The values are kept per line, so they may be dropped only when the number of lines changes.
    list->relayout(); // same count: values survive
    EXPECT_EQ(list->lineValue(7), 77);
    list->resize(300, 400);
    list->relayout();
    ASSERT_EQ(list->maxLine(), 21);
    EXPECT_EQ(int(list->m_lineValues.size()), 21);
    list->setLineValue(20, 5);
    EXPECT_EQ(list->lineValue(20), 5);
    EXPECT_EQ(list->m_btnLast->y(), list->m_height - 24);
}

TEST_F(ListTest, PosViewBands)
{
    TPosView view(nullptr, 0, QSize(300, 8 * 19));
    ASSERT_EQ(view.m_lineCount, 8);
    const int lh = view.m_lineHeight;
    struct Case {
        const char* name;
        int lines;
        int last;
    };
    // The second number is the index of the last band, so 5 means six bands. Bands without a line
    // are still painted, only without text.
    const Case cases[] = {{"EightEmpty", 0, 7}, {"ThreeOfThree", 3, 2}, {"TwoOfSix", 2, 5}};
    for (const Case& c : cases) {
        view.clear();
        for (int i = 0; i < c.lines; ++i) view.addLine(QString::asprintf("ITEM %d  1.00", i));
        view.setMaxLine(c.last);
        const QImage img = view.grab().toImage();
        const int bands = c.last + 1;
        for (int i = 0; i < bands; ++i) {
            const QRgb band = i % 2 == 0 ? res->color(33).darker(120).rgb() : theme(33);
            // Column 250 lies right of the searched text area, which ends at 120, so the pixel
            // shows the plain band colour. Even bands are the darker ones.
            EXPECT_EQ(img.pixel(250, i * lh + lh / 2), band) << c.name << " band " << i;
            bool text = false;
            for (int x = 2; x < 120 && !text; ++x)
                for (int y = i * lh + 2; y < (i + 1) * lh - 2 && !text; ++y) text = img.pixel(x, y) == theme(34);
            EXPECT_EQ(text, i < c.lines) << c.name << " band " << i;
        }
        // Bands that fill the view leave no row under them to check.
        if (bands * lh < view.height() - 2) {
            EXPECT_EQ(img.pixel(150, bands * lh), theme(34)) << c.name;
        }
    }
    view.addLine(QStringLiteral("A"));
    view.addLine(QStringLiteral("A"));
    // Written straight into m_lines because addLine() refuses a text already present; removeLine()
    // has to take out both copies.
    view.m_lines << QStringLiteral("B") << QStringLiteral("B");
    const int before = view.m_lines.count();
    view.removeLine(QStringLiteral("B"));
    EXPECT_EQ(view.m_lines.count(), before - 2);
    EXPECT_EQ(view.m_lines.count(QStringLiteral("A")), 1);
}

TEST_F(ListTest, PadHitTable)
{
    TPtzbtn pad(host.get());
    pad.resize(72, 72);
    struct Case {
        QPoint p;
        int dir;
    };
    // The centre has no neutral spot and counts as Up. Corners and the outer edge below the Down
    // arrow hit nothing.
    const Case cases[] = {{{36, 35}, TPtzbtn::Up},
                          {{36, 10}, TPtzbtn::Up},
                          {{36, 60}, TPtzbtn::Down},
                          {{10, 35}, TPtzbtn::Left},
                          {{60, 35}, TPtzbtn::Right},
                          {{2, 2}, -1},
                          {{69, 69}, -1},
                          {{36, 70}, -1}};
    for (const Case& c : cases) EXPECT_EQ(pad.hitTest(c.p), c.dir) << c.p.x() << "," << c.p.y();
}

TEST_F(ListTest, PadMouseAndKeySequences)
{
    auto* pad = new TPtzbtn(host.get());
    pad->resize(72, 72);
    activate();
    QSignalSpy spy(pad, &TPtzbtn::sg_keynotify);
    // Returns the signals since the last call and empties the spy, so an expectation sees only its
    // own steps. The first number is 1 for press and 0 for release, the second the direction.
    auto take = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& a : spy) out.push_back({a.at(0).toInt(), a.at(1).toInt()});
        spy.clear();
        return out;
    };
    using Seq = std::vector<std::pair<int, int>>;

    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(36, 10));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(36, 10));
    EXPECT_EQ(take(), (Seq{{1, 0}, {0, 0}}));
    EXPECT_EQ(pad->m_state, 0);

    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(36, 60));
    // Moving within the same arrow sends nothing; the press and release of Down stay the only two
    // signals.
    QTest::mouseMove(pad, QPoint(40, 62));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(40, 62));
    EXPECT_EQ(take(), (Seq{{1, 1}, {0, 1}}));
    EXPECT_EQ(pad->m_state, 2);

    // a corner press reports nothing; its release ends the direction last highlighted
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(take(), (Seq{{0, 1}}));

    EXPECT_EQ(pad->keyAction(Qt::Key_Return, 1), 0); // not in key mode
    // Return through the widget's key handler enters key mode, whereas keyAction() above declines
    // keys until then.
    QTest::keyClick(pad, Qt::Key_Return);
    ASSERT_EQ(pad->m_keyMode, 1);
    pad->keyAction(Qt::Key_Left, 1);
    pad->keyAction(Qt::Key_Left, 0);
    EXPECT_EQ(take(), (Seq{{1, 2}, {0, 2}}));
    pad->m_keyDir = TPtzbtn::Up;
    // Three steps lead from Up round to Left; the releases move nothing. Jog steps only choose a
    // direction and send no signal, which the next take() confirms.
    for (int i = 0; i < 3; ++i) {
        pad->keyAction(JOG_RIGHT_KEY, 1);
        pad->keyAction(JOG_RIGHT_KEY, 0);
    }
    EXPECT_EQ(pad->m_keyDir, TPtzbtn::Left);
    EXPECT_EQ(pad->m_state, 5);
    pad->keyAction(JOG_LEFT_KEY, 1);
    EXPECT_EQ(pad->m_keyDir, TPtzbtn::Down);
    pad->keyAction(JOG_RIGHT_KEY, 1);
    // Enter sends press and release for the chosen direction, here Left after one jog back and one
    // forward.
    pad->keyAction(Qt::Key_Enter, 1);
    pad->keyAction(Qt::Key_Enter, 0);
    EXPECT_EQ(take(), (Seq{{1, 2}, {0, 2}}));
    // Escape is still taken, but it ends key mode, so the next key is declined with 0.
    EXPECT_EQ(pad->keyAction(Qt::Key_Escape, 1), 1);
    EXPECT_EQ(pad->m_state, TPtzbtn::Neutral);
    EXPECT_EQ(pad->keyAction(Qt::Key_Up, 1), 0);
}

namespace
{

// A line's text stands clear of the list's frame, and what the whole lines leave under them
// shows the window under the list, not a loose band.
TEST_F(ListTest, LinesStandInsideTheFrame)
{
    // Red under the list makes it visible where the list paints nothing of its own.
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, Qt::red);
    host->setPalette(pal);
    auto* list = new TListView(host.get(), -1, QSize(300, 170), 0, 1);
    list->init();
    list->addItem(QStringLiteral("Wg_Wg_Wg"));
    activate();
    list->show();
    // The check below needs rows left over: 170 pixels must not divide into whole lines.
    ASSERT_LT(list->m_height + 1, list->height());
    const QImage img = host->grab(list->geometry()).toImage();
    const QColor text = res->color(34);
    // Smoothed glyph edges differ a little from the text colour, so a pixel counts as text when
    // its three channel differences add up to less than 60.
    const auto isText = [&](QRgb p) {
        return std::abs(qRed(p) - text.red()) + std::abs(qGreen(p) - text.green()) + std::abs(qBlue(p) - text.blue()) <
               60;
    };
    int left = list->m_textWidth;
    for (int y = 0; y < list->m_lineHeight; ++y)
        for (int x = 0; x < list->m_textWidth; ++x)
            if (isText(img.pixel(x, y))) left = std::min(left, x);
    EXPECT_GE(left, 4); // the frame is 2 pixels wide
    for (int y = list->m_height + 1; y < list->height(); ++y) EXPECT_EQ(img.pixel(10, y), qRgb(255, 0, 0)) << y;
}

} // namespace
