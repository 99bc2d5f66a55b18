// The search window on the real main window: requests per type, answers, paging, keys, layout, import, options.
#include "mainfixture.h"

#include "app/props_display.h"
#include "app/tstring.h"
#include "dvrpeer.h"
#include "searchpeer.h"
#include "search/tdatasetth.h"
#include "search/tsearchopt.h"
#include "search/tsearchwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tposview.h"
#include "toolkit/tvkeyboard.h"

#include "root/dvrpath.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <vector>

namespace
{

// One recorded request. The argument is kept as a number for requests that carry one; req is
// filled for load requests and stays zeroed for the others.
struct Sent {
    int type;
    intptr_t value;
    SearchReq req;
};

class SearchWndTest : public MainFixture
{
protected:
    TSearchWnd* s() const { return m_main->wnd<TSearchWnd>(Wnd_Search); }
    TMsgWnd* msg() const { return m_main->wnd<TMsgWnd>(Wnd_Msg); }

    // The window's requests are recorded instead of reaching the main window.
    void open()
    {
        QObject::disconnect(s(), &TSearchWnd::sg_request, m_main.get(), nullptr);
        QObject::connect(s(), &TSearchWnd::sg_request, [this](int type, void* p) {
            Sent r{type, reinterpret_cast<intptr_t>(p), {}};
            // Only the codes in this range carry a SearchReq. Others pass a plain number as the
            // pointer, a play position for example, and reading through that would crash.
            if (type >= TSearchWnd::Act_LoadDataTime && type <= TSearchWnd::Act_LoadDbEvt && p)
                r.req = *static_cast<const SearchReq*>(p);
            m_sent.push_back(r);
        });
        m_main->show();
        s()->show();
    }
    // The requests sent, without the status pop-up's and the picture-in-picture's.
    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const Sent& r : m_sent)
            if (r.type != 66 && r.type != 67 && r.type != 72 && r.type != 73) out.push_back(r);
        return out;
    }
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const Sent& r : sent()) out.push_back(r.type);
        return out;
    }
    // Runs the event loop until a request of the type is in the list or the time is up. Older
    // requests count too, so a test clears m_sent first when it waits for a new one. The default
    // of three seconds leaves room for the one-second delay before a day loads.
    bool waitFor(int type, int ms = 3000)
    {
        return QTest::qWaitFor(
            [&] {
                for (const Sent& r : sent())
                    if (r.type == type) return true;
                return false;
            },
            ms);
    }
    // Goes through the combo box, as a user would, so the change of mode also sends its load
    // request.
    void setMode(int mode) { searchState(*s()).combo()[TSearchWnd::Cb_Mode]->setCurrentIndex(mode); }

    std::vector<Sent> m_sent;
};

// Builds May 2013. The array is indexed by the day number itself, so {17, 1} marks the 17th; days
// not listed stay 0. A mark of 1 is one recording, 2 an overlap.
MonthIndex month(std::initializer_list<std::pair<int, int>> marks)
{
    MonthIndex m{};
    m.year = 2013;
    m.month = 5;
    for (auto [day, mark] : marks) m.count[day] = mark;
    return m;
}

// Checks the request for each of the three searches in turn, using one window and changing its
// mode.
TEST_F(SearchWndTest, RequestRecordPerType)
{
    open();
    ASSERT_EQ(codes(), std::vector<int>{TSearchWnd::Act_LoadDbTime});
    EXPECT_EQ(sent()[0].req.mode, 0);
    EXPECT_EQ(sent()[0].req.chkday, 1);
    EXPECT_EQ(sent()[0].req.itemsPerPage, 6);

    // event search: channel entry 3 sets flag byte 2 only, "All" all 20
    setMode(1);
    // Entry 0 of the list is "All", so entry n stands for channel index n - 1.
    searchState(*s()).combo()[TSearchWnd::Cb_Channel]->setCurrentIndex(3);
    // sent() builds a new list at each call, so the record is copied here before that list is
    // gone.
    SearchReq r = sent().back().req;
    EXPECT_EQ(sent().back().type, TSearchWnd::Act_LoadDbEvt);
    for (int c = 0; c < kSearchChannels; ++c) EXPECT_EQ(r.channels[c], c == 2 ? 1 : 0) << c;
    searchState(*s()).combo()[TSearchWnd::Cb_Channel]->setCurrentIndex(0);
    r = sent().back().req;
    for (int c = 0; c < kSearchChannels; ++c) EXPECT_EQ(r.channels[c], 1) << c;

    // text search: a 70-byte Korean text is cut to 63 bytes on a whole character
    setMode(2);
    // Opens the shared on-screen keyboard for the text field; the reply is then emitted by hand
    // instead of typed.
    s()->sl_edclicked(0);
    auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    ASSERT_TRUE(kb && kb->isVisible());
    // This character takes three bytes in UTF-8: 23 of them and one letter make 70 bytes, and the
    // 63 that remain are 21 whole characters.
    const QString korean = QString(23, QChar(0xD55C)) + QLatin1Char('a');
    ASSERT_EQ(korean.toUtf8().size(), 70);
    emit kb->sg_reply(0, korean);
    kb->hide();
    r = sent().back().req;
    EXPECT_EQ(sent().back().type, TSearchWnd::Act_LoadDbEvt);
    EXPECT_EQ(r.evtType, 4);
    EXPECT_EQ(QByteArray(r.text), QString(21, QChar(0xD55C)).toUtf8());
    // With -1 no keyboard answer is awaited, which is why the second one below is ignored. The
    // keyboard is shared, so a late answer could otherwise change this window's search.
    EXPECT_EQ(searchState(*s()).reqId(), -1);
    // the keyboard answers once: a second answer changes nothing
    const size_t n = sent().size();
    emit kb->sg_reply(0, QStringLiteral("other"));
    EXPECT_EQ(sent().size(), n);
}

// Each change of mode opens its own database once, in order. A further dbload() while the time
// database is still unanswered must not ask for it again.
TEST_F(SearchWndTest, EventThenTimeReopensOnceEach)
{
    open();
    m_sent.clear();
    setMode(1);
    setMode(0);
    EXPECT_EQ(codes(), (std::vector<int>{TSearchWnd::Act_LoadDbEvt, TSearchWnd::Act_LoadDbTime}));
    s()->dbload(0, 0);
    EXPECT_EQ(codes().size(), 2u);
}

// A day asked for (a day pick, a time-mode load still due) while another mode's database loads waits for its answer:
// looked for before it, the day is empty and "No Data" shows over the pictures that come
TEST_F(SearchWndTest, ADayWaitsForTheDatabaseBeingLoaded)
{
    open();
    // Answering the first load and waiting for its day settles the window, so that only the event
    // load is pending in the next step.
    MonthIndex one = month({{17, 1}});
    s()->reply(TSearchWnd::Reply_Db, &one);
    ASSERT_TRUE(waitFor(TSearchWnd::Act_LoadDataTime));
    m_sent.clear();
    setMode(1);
    ASSERT_EQ(codes(), std::vector<int>{TSearchWnd::Act_LoadDbEvt});
    s()->sl_dblclicked(QDate(2013, 5, 17));
    // Gives a day request sent too early the time to show up; the list must still hold the
    // database load alone.
    QTest::qWait(300);
    EXPECT_EQ(codes(), std::vector<int>{TSearchWnd::Act_LoadDbEvt});
    // the answer loads the day
    s()->reply(TSearchWnd::Reply_Db, &one);
    // The day loads as an event request, since the mode has changed meanwhile, and the 17th that
    // was picked is kept.
    ASSERT_TRUE(waitFor(TSearchWnd::Act_LoadDataEvt));
    EXPECT_EQ(sent().back().req.day, 17);
}

// Takes the answer of a database load through its cases: one recording, an overlap, a kept date
// with no recording, and a failed open.
TEST_F(SearchWndTest, AnswerOfTheDatabaseByMark)
{
    open();
    // one recording: the day loads after a second
    MonthIndex one = month({{3, 1}, {17, 1}});
    s()->reply(TSearchWnd::Reply_Db, &one);
    ASSERT_TRUE(waitFor(TSearchWnd::Act_LoadDataTime));
    EXPECT_EQ(sent().back().req.day, 17);
    EXPECT_EQ(sent().back().req.dayIdx, -1);

    // two: the overlap question; OK loads the latest
    m_sent.clear();
    MonthIndex two = month({{9, 2}});
    s()->reply(TSearchWnd::Reply_Db, &two);
    // The question also appears after a delay, so it is waited for. Until it is answered no day
    // may be requested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return msg()->isVisible(); }, 3000));
    EXPECT_EQ(msg()->m_lines.value(0), g_obj.string->text(362));
    EXPECT_TRUE(codes().empty());
    msg()->sl_btnclicked(0, 0);
    ASSERT_TRUE(waitFor(TSearchWnd::Act_LoadDataTime));
    EXPECT_EQ(sent().back().req.day, 9);

    // a kept date without a recording: "No Data" at once
    m_sent.clear();
    s()->dbload(1, 1);
    // The date kept from the step before is the 9th, while this month has a recording on the 2nd
    // only.
    MonthIndex none = month({{2, 1}});
    s()->reply(TSearchWnd::Reply_Db, &none);
    EXPECT_TRUE(msg()->isVisible());
    EXPECT_EQ(msg()->m_lines, QStringList{g_obj.string->text(236)});
    // Hidden so that the next check sees the message of the failed open and not this one.
    msg()->hide();
    // a failed open: no data
    s()->reply(TSearchWnd::Reply_Db, nullptr);
    EXPECT_TRUE(msg()->isVisible());
}

// Checks how an event page is listed, how the paging actions pick the next page, and what a click
// on a line plays.
TEST_F(SearchWndTest, EventPagesListAndPage)
{
    open();
    setMode(1);
    auto page = std::make_unique<SearchItemPage>();
    // Cleared as a whole, so that the fields and texts not set below are zero and empty.
    std::memset(page.get(), 0, sizeof *page);
    page->page = 2;
    page->pages = 3;
    page->count = 2;
    page->items[0].hour = 1;
    page->items[0].minute = 2;
    // The seconds are stored above the lowest bit, so 5 << 1 is listed as 05.
    page->items[0].second2 = 5 << 1;
    page->items[0].duration = 0;
    page->items[1].hour = 23;
    s()->reply(TSearchWnd::Reply_Day, page.get());
    // Page 2 is the third page of six lines, so its first line is number 2 * 6 + 1 = 13. A
    // duration of 0 is shown as one second.
    EXPECT_TRUE(searchState(*s()).listView()->lineText(0).startsWith(QStringLiteral("0013 01:02:05 (00:01) ")));
    // The value of a line is its time in seconds of the day: 3600 + 2 * 60 + 5 = 3725.
    EXPECT_EQ(searchState(*s()).listView()->lineValue(0), 3725);

    struct Case {
        int from, action, val, page;
    };
    // With three pages, action 2 goes forward and wraps from 2 to 0, and action 1 goes back and
    // wraps from 0 to 2. Action 0 asks for page 0, action 3 for page -1, and action 4 takes the
    // page from val.
    const Case cases[] = {{2, 2, 0, 0}, {0, 1, 0, 2}, {1, 2, 0, 2}, {1, 0, 0, 0}, {1, 3, 0, -1}, {0, 4, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " action " << c.action);
        m_sent.clear();
        // page() gives access to the window's own field, so this sets the page the action starts
        // from.
        searchState(*s()).page() = c.from;
        s()->sl_fromlist(c.action, c.val);
        ASSERT_TRUE(waitFor(TSearchWnd::Act_LoadDataEvt));
        EXPECT_EQ(sent().back().req.page, c.page);
        EXPECT_EQ(sent().back().req.chkday, 0);
    }
    // an event line plays from its start
    m_sent.clear();
    s()->sl_clickedList(3725);
    EXPECT_EQ(codes(), std::vector<int>{TSearchWnd::Act_CtrlPlay});
    EXPECT_EQ(sent()[0].value, 3725);
}

// One text is shown in two forms: the list puts it on a single line with a tab for the line break,
// and the text view splits it into separate lines.
TEST_F(SearchWndTest, TextSearchShowsTheChosenText)
{
    open();
    setMode(2);
    auto page = std::make_unique<SearchItemPage>();
    std::memset(page.get(), 0, sizeof *page);
    page->pages = 1;
    page->count = 1;
    page->items[0].hour = 10;
    std::strcpy(page->texts[0], "COFFEE 2.50\nTOTAL 2.50");
    s()->reply(TSearchWnd::Reply_Day, page.get());
    EXPECT_TRUE(searchState(*s()).listView()->lineText(0).endsWith(QStringLiteral("     COFFEE 2.50\tTOTAL 2.50")));
    // The line is found by its time, 10 * 3600 = 36000.
    s()->sl_clickedList(36000);
    EXPECT_EQ(searchState(*s()).posView()->m_lines, (QStringList{"COFFEE 2.50", "TOTAL 2.50"}));
    // A new page must clear the text view, as the text shown belonged to a line of the old page.
    s()->reply(TSearchWnd::Reply_Day, page.get());
    EXPECT_TRUE(searchState(*s()).posView()->m_lines.isEmpty());
}

// The same key sends different requests depending on whether playback runs and at what rate, so
// each case sets both before the key.
TEST_F(SearchWndTest, KeysToRequests)
{
    open();
    searchState(*s()).position() = 100;
    struct Case {
        int key;
        int playing;
        double rate;
        int type;
        // The argument sent with the request: the position 100 set above, or -1 when Play is
        // pressed during playback at normal speed.
        intptr_t value;
    };
    // F17 at -2 sends the fast rewind, but at -64, at normal speed and when stopped it sends the
    // plain rewind. F31 keeps the direction of play: slow rewind at -0.5, slow forward at 2.
    const Case cases[] = {
        {Qt::Key_F17, 1, -2, TSearchWnd::Act_CtrlFastRew, 100},
        {Qt::Key_F17, 1, -64, TSearchWnd::Act_CtrlRew, 100},
        {Qt::Key_F17, 1, 1, TSearchWnd::Act_CtrlRew, 100},
        {Qt::Key_F17, 0, 0, TSearchWnd::Act_CtrlRew, 100},
        {Qt::Key_Play, 1, 1, TSearchWnd::Act_CtrlPlay, -1},
        {Qt::Key_Play, 0, 0, TSearchWnd::Act_CtrlPlay, 100},
        {Qt::Key_F26, 0, 0, TSearchWnd::Act_CtrlFastFwd, 100},
        {Qt::Key_F31, 1, -0.5, TSearchWnd::Act_CtrlSlowRew, 100},
        {Qt::Key_F31, 1, 2, TSearchWnd::Act_CtrlSlowFwd, 100},
        {Qt::Key_Pause, 0, 0, TSearchWnd::Act_CtrlPause, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " playing " << c.playing << " at " << c.rate);
        bridgeState(g_api).play().playing = c.playing;
        bridgeState(g_api).play().rate = c.rate;
        m_sent.clear();
        s()->evtKeydown(c.key);
        // Asserted because the lines below read the first entry, which does not exist in an empty
        // list.
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent()[0].type, c.type);
        EXPECT_EQ(sent()[0].value, c.value);
    }
    bridgeState(g_api).play().playing = 0;

    // with the options panel open, Escape goes to the panel and the window stays
    s()->sl_btnclicked(TSearchWnd::Btn_Option, 0);
    ASSERT_TRUE(searchState(*s()).opt()->isVisible());
    m_sent.clear();
    // The first Escape is used up by the panel and sends nothing; only the second one closes the
    // window.
    s()->evtKeydown(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s()->isVisible());
    EXPECT_FALSE(searchState(*s()).opt()->isVisible());
    EXPECT_TRUE(codes().empty());

    // Escape leaves
    s()->evtKeydown(Qt::Key_Escape);
    EXPECT_FALSE(s()->isVisible());
    EXPECT_EQ(codes(), std::vector<int>{TSearchWnd::Act_Exit});
}

// Whole rates have a space after the X and fractions have none. The sign is kept, and rate 0 gives
// a text of its own instead of a number.
TEST_F(SearchWndTest, SpeedTexts)
{
    struct Case {
        double rate;
        const char* text;
    };
    const Case cases[] = {{1, "X 1"}, {64, "X 64"}, {-1, "X -1"}, {0.5, "X0.5"}, {-0.5, "X-0.5"}, {0.25, "X0.25"}};
    for (const Case& c : cases) EXPECT_EQ(TSearchWnd::rateText(c.rate), QString::fromLatin1(c.text)) << c.rate;
    EXPECT_EQ(TSearchWnd::rateText(0), g_obj.string->text(111));
}

TEST_F(SearchWndTest, LayoutOfTwelveAndEightCameras)
{
    struct Case {
        int videos;
        int downFrom, downTo; // channel button index -> button id
    };
    const Case cases[] = {
        {12, 0, TSearchWnd::Btn_Ch0 + 5}, {8, 0, TSearchWnd::Btn_Ch0 + 5}, {8, 3, TSearchWnd::Btn_Split0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videos);
        // The count is set before the window is built, so this window's layout follows the case
        // and not the count the fixture started with.
        prop<DeviceRecord>(IDX_PROP_DEVICES, 1).videos = c.videos;
        TSearchWnd w(nullptr, Wnd_Search, QSize(1280, 720));
        w.init(nullptr);
        w.show();
        const bool twelve = c.videos == 12;
        // Four of the split buttons are hidden with twelve cameras, and two others stay visible
        // but are disabled.
        for (int k = 8; k < 12; ++k)
            EXPECT_EQ(searchState(w).btn()[TSearchWnd::Btn_Split0 + k]->isHidden(), twelve) << k;
        EXPECT_EQ(searchState(w).btn()[TSearchWnd::Btn_Split0 + 4]->isEnabled(), !twelve);
        EXPECT_EQ(searchState(w).btn()[TSearchWnd::Btn_Split0 + 5]->isEnabled(), !twelve);
        // rows of four on twelve cameras, of five otherwise
        const int perRow = twelve ? 4 : 5;
        // The first button of the second row has the same x as the very first button and a larger
        // y, which shows where the row breaks.
        EXPECT_EQ(searchState(w).btn()[TSearchWnd::Btn_Ch0 + perRow]->x(),
                  searchState(w).btn()[TSearchWnd::Btn_Ch0]->x());
        EXPECT_GT(searchState(w).btn()[TSearchWnd::Btn_Ch0 + perRow]->y(),
                  searchState(w).btn()[TSearchWnd::Btn_Ch0]->y());
        EXPECT_EQ(searchState(w).keymap()[TSearchWnd::Btn_Ch0 + c.downFrom].down, searchState(w).btn()[c.downTo]);
        // No button is made above the camera count, so its slot is null; code going through the
        // channel buttons has to expect that.
        EXPECT_EQ(searchState(w).btn()[TSearchWnd::Btn_Ch0 + c.videos], nullptr);
        w.hide();
    }
}

// A double click shows the camera under the pointer alone, and a second one restores the layout
// and the channel from before.
TEST_F(SearchWndTest, DoubleClickToOneCellAndBack)
{
    open();
    g_api.dispLayout(2, 1);
    // Looks up where channel 5 is drawn. An empty rectangle means it is not on the screen, and the
    // assertion then stops the test before it clicks on the wrong place.
    const QRect cell = [] {
        for (const auto& c : dalsim::cells(0))
            if (c.channel == 5) return QRect(c.x, c.y, c.w, c.h);
        return QRect();
    }();
    ASSERT_TRUE(cell.isValid());
    // The cells are in the main window's coordinates, so the point goes through global ones to
    // reach the search window's.
    const QPoint at = s()->mapFromGlobal(m_main->mapToGlobal(cell.center()));
    QTest::mouseDClick(s(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(bridgeState(g_api).live().layout, 1);
    EXPECT_EQ(bridgeState(g_api).live().sw, 5);
    // The same point now lies in the single picture, so this click takes the way back to layout 2
    // and channel 1.
    QTest::mouseDClick(s(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(bridgeState(g_api).live().layout, 2);
    EXPECT_EQ(bridgeState(g_api).live().sw, 1);
    // the right button does nothing
    QTest::mouseDClick(s(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(bridgeState(g_api).live().layout, 2);
}

// A name is refused if it contains a slash or a line break, or if the path becomes too long. The
// prefix "/backup/" has 8 characters, so a name of 55 gives 63 and fits, while 56 gives 64 and
// does not.
TEST_F(SearchWndTest, ImportTakesPlainNamesOnly)
{
    open();
    struct Case {
        QString name;
        const char* path; // null: refused
    };
    const Case cases[] = {
        {QStringLiteral("a.exe"), "/backup/a.exe"},
        {QString(55, QLatin1Char('n')), nullptr}, // filled below: 63 bytes fit
        {QStringLiteral("../x.exe"), nullptr},
        {QStringLiteral("d/x.exe"), nullptr},
        {QString(56, QLatin1Char('n')), nullptr},
        {QStringLiteral("a\nb.exe"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A null path gives an empty array, which marks the refused cases below.
        const QByteArray want = c.name.size() == 55 ? "/backup/" + c.name.toLatin1() : QByteArray(c.path);
        m_sent.clear();
        msg()->hide();
        // Cleared so that a refused name can be seen to have left the stored path alone.
        std::memset(searchState(*s()).szdb(), 0, sizeof searchState(*s()).szdb());
        s()->sl_fromFile(c.name);
        if (want.isEmpty()) {
            EXPECT_TRUE(codes().empty());
            EXPECT_TRUE(msg()->isVisible());
            EXPECT_EQ(msg()->m_title, g_obj.string->text(31));
            EXPECT_EQ(msg()->m_lines, QStringList{g_obj.string->text(204)});
            EXPECT_EQ(searchState(*s()).szdb()[0], 0);
        } else {
            ASSERT_EQ(codes(), std::vector<int>{TSearchWnd::Act_LoadDbTime});
            EXPECT_EQ(QByteArray(sent()[0].req.dbPath), want);
        }
    }
}

// Follows the options from the configuration file into the panel, through OK to the live settings,
// the decoder and the saved file, and then checks that Escape drops a change.
TEST_F(SearchWndTest, OptionsRoundTrip)
{
    QDir().mkpath(dvrPath(QStringLiteral("/backup")));
    QFile f(dvrPath(QStringLiteral("/backup/opt.conf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Values different from what the test sets later, so that each change can be told from what
    // was loaded.
    f.write("[DEVICES]\nmodel=SIM-16\nvideos=16\n[SEARCHOPT]\nMode=3\nType=2\nChannel=5\nInterval=1\n"
            "deinterlace=0\npos=0\n");
    f.close();
    ASSERT_EQ(g_obj.config->reload(QStringLiteral("/backup/opt.conf")), 0);

    open();
    s()->sl_btnclicked(TSearchWnd::Btn_Option, 0);
    TSearchOpt* opt = searchState(*s()).opt();
    ASSERT_TRUE(opt->isVisible());
    EXPECT_EQ(opt->m_combo[TSearchOpt::Cb_Mode]->currentIndex(), 3);
    EXPECT_EQ(opt->m_combo[TSearchOpt::Cb_Event]->currentIndex(), 2);
    EXPECT_EQ(opt->m_combo[TSearchOpt::Cb_Channel]->currentIndex(), 5);
    // This list has no "All" in front: entry 0 is camera 1, unlike the channel list of the search
    // window.
    EXPECT_EQ(opt->m_combo[TSearchOpt::Cb_Channel]->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(opt->m_combo[TSearchOpt::Cb_Interval]->currentIndex(), 1);
    EXPECT_FALSE(opt->m_btn[TSearchOpt::Btn_ShowPos]->isChecked());

    opt->m_combo[TSearchOpt::Cb_Interval]->setCurrentIndex(2);
    opt->m_btn[TSearchOpt::Btn_Deint]->click();
    // the main window turns OK into the decoder's de-interlace
    QObject::connect(s(), &TSearchWnd::sg_request, m_main.get(), &TMain::sl_fromSearch);
    // Emptied right before OK, so the journal holds only the calls that OK causes.
    dalsim::clearJournal();
    opt->sl_btnclicked(TSearchOpt::Btn_Ok, 0);
    EXPECT_FALSE(opt->isVisible());
    const auto journal = dalsim::takeJournal();
    bool deint = false;
    // The last call counts if there are several, since that is the state the decoder is left in.
    for (const auto& c : journal)
        if (c.fn == "DalDecSetDeint") deint = c.args == "1";
    EXPECT_TRUE(deint);
    // Copy 1 holds the live settings, and copy 0, read at the end, is the one the panel edits.
    const auto& live = prop<SearchOptProp>(IDX_PROP_SEARCHOPT, 1);
    EXPECT_EQ(live.interval, 2);
    EXPECT_EQ(live.deinterlace, 1);
    EXPECT_EQ(fileKeys(QStringLiteral("SEARCHOPT")),
              (QStringList{"Channel", "Interval", "Mode", "Type", "deinterlace", "pos"}));
    QSettings saved(dvrPath(QStringLiteral("/dvr/t.conf")), QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("SEARCHOPT/Interval")).toInt(), 2);
    EXPECT_EQ(saved.value(QStringLiteral("SEARCHOPT/deinterlace")).toInt(), 1);
    // Mode was not touched, and must be saved with the value it was loaded with.
    EXPECT_EQ(saved.value(QStringLiteral("SEARCHOPT/Mode")).toInt(), 3);

    // Escape reverts the edit copy
    s()->sl_btnclicked(TSearchWnd::Btn_Option, 0);
    opt->m_combo[TSearchOpt::Cb_Mode]->setCurrentIndex(1);
    opt->evtKeydown(Qt::Key_Escape);
    EXPECT_EQ(prop<SearchOptProp>(IDX_PROP_SEARCHOPT, 0).mode, 3);
}

// The window is disabled while the backup window takes over. With an imported database the main
// window refuses the backup and has to enable it again, or the user would be left with a window
// that takes no input. The requests therefore go to the real main window here, without open().
TEST_F(SearchWndTest, BackupRefusedEnablesTheWindowAgain)
{
    m_main->show();
    s()->show();
    bridgeState(g_api).search().importedDb = 1;
    s()->sl_btnclicked(TSearchWnd::Btn_Backup, 0);
    EXPECT_TRUE(s()->isEnabled());
    msg()->hide();
    bridgeState(g_api).search().importedDb = 0;
    s()->sl_btnclicked(TSearchWnd::Btn_Backup, 0);
    EXPECT_FALSE(s()->isEnabled());
}

// ---- the time-line thread ----

class DatasetTest : public SandboxTest
{
protected:
    // Runs one fill to its end, so the cells can be read afterwards without the thread still
    // writing to them. With expectRun false it checks only that nothing was started.
    void fill(TLineGraph& g, const DayIndex& d, int type, int ch, int videos, bool expectRun = true)
    {
        TDatasetTh th(nullptr);
        // Connected before the start, so that even a very short run is not missed.
        QSignalSpy done(&th, &QThread::finished);
        ASSERT_EQ(th.fillDay(&g, &d, type, ch, videos), expectRun);
        if (expectRun) {
            ASSERT_TRUE(done.wait(5000));
        }
        QCoreApplication::processEvents();
    }
    // Channel 3 in hour 10, with normal recording in minutes 0 to 9 and events in 5 to 14. The
    // hour bits can be left out to test that the minutes then do not count.
    static DayIndex hour10(bool hourBits)
    {
        DayIndex d{};
        if (hourBits) {
            d.normalHour[3] = 1ull << 10;
            d.eventHour[3] = 1ull << 10;
        }
        d.normalMin[10][3] = 0x3ffull;     // minutes 0-9
        d.eventMin[10][3] = 0x3ffull << 5; // minutes 5-14
        return d;
    }
    // The number of cells in use over the whole day, which also shows up stray cells outside the
    // expected minutes.
    static int count(const TLineGraph& g, int row)
    {
        int n = 0;
        for (int m = 0; m < TLineGraph::Minutes; ++m) n += g.cell(row, m) != 0;
        return n;
    }
};

// Hour 10 starts at minute 600. Where the two kinds overlap, in minutes 5 to 9, the event wins, so
// five cells are 1 and ten are 2, fifteen together.
TEST_F(DatasetTest, HourTenByType)
{
    TLineGraph g(nullptr, 20, -1, QSize(600, 200));
    fill(g, hour10(true), 0, 0, 16);
    for (int m = 600; m < 605; ++m) EXPECT_EQ(g.cell(3, m), 1) << m;
    for (int m = 605; m < 615; ++m) EXPECT_EQ(g.cell(3, m), 2) << m;
    EXPECT_EQ(count(g, 3), 15);

    // The minute bits are the same, but without the hour bit they are ignored; the cells of the
    // fill before must be gone too.
    fill(g, hour10(false), 0, 0, 16);
    EXPECT_EQ(count(g, 3), 0);

    // Type 3 draws the chosen channel in row 0, and the remaining rows must be empty, including
    // row 3 where the channel was before.
    fill(g, hour10(true), 3, 3, 16);
    EXPECT_EQ(g.cell(0, 600), 1);
    EXPECT_EQ(g.cell(0, 610), 2);
    EXPECT_EQ(count(g, 0), 15);
    for (int r = 1; r < 20; ++r) EXPECT_EQ(count(g, r), 0) << r;

    // event and text types leave the cells alone
    for (int type : {1, 2}) {
        // The index is empty, so a fill would wipe row 0; the fifteen cells that remain show that
        // none took place.
        fill(g, DayIndex{}, type, 0, 16, false);
        EXPECT_EQ(count(g, 0), 15);
    }
    TDatasetTh th(nullptr);
    EXPECT_FALSE(th.fillDay(&g, nullptr, 0, 0, 16));
}

// Channels 4 and up have every bit set while the first four are empty. With a count of 4, one cell
// in use would mean that a channel above the count had been read.
TEST_F(DatasetTest, ChannelsAboveTheCountAreNotRead)
{
    DayIndex d{};
    for (int c = 4; c < kSearchChannels; ++c) {
        d.normalHour[c] = d.eventHour[c] = ~0ull;
        for (int h = 0; h < 24; ++h) d.normalMin[h][c] = d.eventMin[h][c] = ~0ull;
    }
    TLineGraph g(nullptr, 20, -1, QSize(600, 200));
    fill(g, d, 0, 0, 4);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(count(g, r), 0) << r;
}

} // namespace
