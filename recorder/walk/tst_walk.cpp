// The recorder as a user runs it: the real start-up, driven by the board's keys, the USB keyboard and the mouse,
// and what the TV then shows, read from the window tree and the on-screen-display state.
#include "walk.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "main/tsplitwnd.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

QString nameOf(QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

// Logs in as the administrator: the log-in window from a key that needs it, then the password typed on the USB
// keyboard and Enter.
void logIn(Walk& w)
{
    w.key(QStringLiteral("SEARCH"));
    w.key(QStringLiteral("ENTER"));
    for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) w.type(k);
    w.type(Qt::Key_Return);
    // the search window the key asked for
    w.key(QStringLiteral("EXIT"));
}

bool loggedIn(Walk& w)
{
    return w.read<bool>([&] { return w.main().m_loggedIn == 1; });
}

QStringList shownNames(Walk& w)
{
    QStringList names;
    for (QWidget* x : w.shownWindows()) names << w.read<QString>([&] { return nameOf(x); });
    return names;
}

// Every shown window, the main window included, lies on the output picture; the main window covers it.
void expectOnScreen(Walk& w, const QString& where)
{
    const QRect screen(QPoint(0, 0), w.output());
    w.gui([&] {
        EXPECT_EQ(w.main().geometry(), screen) << qPrintable(where);
        for (int id = 0; id < Wnd_Main; ++id) {
            QWidget* x = w.main().m_wnd[id];
            if (!x || !x->isVisible()) continue;
            const QRect r(x->mapToGlobal(QPoint(0, 0)), x->size());
            EXPECT_TRUE(screen.contains(r)) << qPrintable(where) << " " << qPrintable(nameOf(x)) << " at " << r.x()
                                            << "," << r.y() << " " << r.width() << "x" << r.height();
        }
    });
}

// The title of every shown cell names the camera of that cell and lies in it; no other camera shows a title.
void expectTitles(Walk& w, bool shown, const QString& where)
{
    const std::vector<LayoutCell> cells = dalsim::cells(0);
    w.gui([&] {
        std::lock_guard<std::recursive_mutex> lock(g_api.m_picLock);
        const int videos = dvrprops::videos(1);
        std::vector<int> cellOf(videos, -1);
        for (size_t k = 0; k < cells.size(); ++k)
            if (cells[k].show && cells[k].channel >= 0 && cells[k].channel < videos) cellOf[cells[k].channel] = int(k);
        int titles = 0;
        for (int ch = 0; ch < videos; ++ch) {
            const OsdItem& title = g_api.m_live.camStatus[ch].item[0];
            if (cellOf[ch] < 0) {
                EXPECT_FALSE(title.visible) << qPrintable(where) << " camera " << ch + 1 << " is not on the screen";
                continue;
            }
            const LayoutCell& c = cells[size_t(cellOf[ch])];
            EXPECT_EQ(bool(title.visible), shown) << qPrintable(where) << " camera " << ch + 1;
            EXPECT_EQ(title.picture, g_api.namePicture(ch)) << qPrintable(where) << " camera " << ch + 1;
            EXPECT_TRUE(QRect(c.x, c.y, c.w, c.h).contains(QRect(title.x, title.y, title.w, title.h)))
                << qPrintable(where) << " camera " << ch + 1;
            titles += title.visible;
        }
        if (shown) {
            EXPECT_GT(titles, 0) << qPrintable(where);
        }
    });
}

void expectLayout(Walk& w, int layout, int page)
{
    EXPECT_EQ(w.read<int>([] { return int(g_api.m_live.layout); }), layout);
    EXPECT_EQ(w.read<int>([] { return int(g_api.m_live.sw); }), page);
}

// The main window's picture as the TV shows it holds nothing but the titles and marks of the shown cameras: a
// title left over from another layout is a lit pixel outside every item.
void expectNoStaleTitles(Walk& w, const QString& where)
{
    w.gui([&] {
        std::lock_guard<std::recursive_mutex> lock(g_api.m_picLock);
        QRegion items;
        for (const CamStatus& cs : g_api.m_live.camStatus)
            for (const OsdItem& it : cs.item)
                if (it.visible) items += QRect(it.x, it.y, it.w, it.h);
        for (int id = 0; id < Wnd_Main; ++id)
            if (QWidget* x = w.main().m_wnd[id]; x && x->isVisible()) items += x->geometry();
        // what the window shows now, not a fresh painting of it
        const QImage img = QApplication::primaryScreen()
                               ->grabWindow(w.main().winId())
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        int stray = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if ((img.pixel(x, y) & 0xffffff) != 0 && !items.contains(QPoint(x, y))) ++stray;
        EXPECT_EQ(stray, 0) << qPrintable(where);
    });
}

// ---- the screen for each output resolution ----

class WalkScreen : public testing::TestWithParam<int>
{
};

TEST_P(WalkScreen, EveryWindowLiesOnTheOutput)
{
    Walk::Options o;
    o.settings = {{QStringLiteral("DISPLAY/res"), QString::number(GetParam())}};
    Walk walk(o);
    walk.run([](Walk& w) {
        expectOnScreen(w, QStringLiteral("start"));
        w.key(QStringLiteral("INFO")); // OSD off and on: the information bar comes with it when set
        w.key(QStringLiteral("INFO"));
        w.gui([&] { w.main().showInfoBar(1, 1); });
        w.settle();
        expectOnScreen(w, QStringLiteral("information bar"));
        w.gui([&] { w.main().showInfoBar(0, 0); });
        for (const char* keys : {"DISPLAY", "SEARCH", "ZOOM", "MENU"}) {
            w.keys(QString::fromLatin1(keys));
            expectOnScreen(w, QString::fromLatin1(keys));
            w.key(QStringLiteral("EXIT"));
        }
        logIn(w);
        for (const char* keys : {"SEARCH", "BACKUP", "PTZ"}) {
            w.keys(QString::fromLatin1(keys));
            expectOnScreen(w, QString::fromLatin1(keys));
            w.key(QStringLiteral("EXIT"));
        }
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, WalkScreen, testing::Values(0, 1, 2));

// ---- camera titles ----

struct TitleCase {
    const char* name;
    std::function<void(Walk&)> steps;
    bool shown;
};

const TitleCase kTitleCases[] = {
    {"Start", [](Walk&) {}, true},
    {"Channel3", [](Walk& w) { w.key(QStringLiteral("3")); }, true},
    {"Channel13", [](Walk& w) { w.keys(QStringLiteral("10P 3")); }, true},
    {"Quad", [](Walk& w) { w.keys(QStringLiteral("3 DISPLAY RIGHT ENTER EXIT")); }, true},
    {"QuadSecondPage", [](Walk& w) { w.keys(QStringLiteral("DISPLAY RIGHT ENTER ENTER EXIT")); }, true},
    {"SplitCamera7", [](Walk& w) {
         w.key(QStringLiteral("DISPLAY"));
         const int steps = w.read<int>([] { return TSplitWnd::layoutCount() + 6; });
         for (int i = 0; i < steps; ++i) w.key(QStringLiteral("RIGHT"));
         w.keys(QStringLiteral("ENTER EXIT"));
     },
     true},
    {"Sequence", [](Walk& w) {
         w.keys(QStringLiteral("DISPLAY RIGHT ENTER EXIT UP"));
         w.tick(12);
     },
     true},
    {"OsdOff", [](Walk& w) { w.key(QStringLiteral("INFO")); }, false},
    {"OsdOffOn", [](Walk& w) { w.keys(QStringLiteral("INFO 5 INFO")); }, true},
    {"FullCellByMouse", [](Walk& w) {
         // a double click on camera 6 of the 16 cells shows it alone, a second one goes back
         w.doubleClick(QPoint(400, 250));
         expectLayout(w, 1, 5);
         w.doubleClick(QPoint(400, 250));
         w.doubleClick(QPoint(1000, 500));
     },
     true},
    {"LogInOut", [](Walk& w) {
         logIn(w);
         w.key(QStringLiteral("7"));
         w.key(QStringLiteral("LOCK"));
     },
     true},
};

class WalkTitles : public testing::TestWithParam<TitleCase>
{
};

TEST_P(WalkTitles, EveryShownCellNamesItsCamera)
{
    Walk walk;
    walk.run([](Walk& w) {
        GetParam().steps(w);
        w.tick();
        expectTitles(w, GetParam().shown, QString::fromLatin1(GetParam().name));
        expectNoStaleTitles(w, QString::fromLatin1(GetParam().name));
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WalkTitles, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& i) { return std::string(i.param.name); });

// ---- every window a user can open closes by its exit key ----

struct ExitCase {
    const char* name;
    bool login;
    const char* open;  // keys from the live screen
    const char* shown; // the window they show
    const char* leave; // the keys that close it
};

const ExitCase kExitCases[] = {
    {"Menu", false, "MENU", "QMenu", "EXIT"},
    {"SetupMenu", false, "MENU ENTER", "QMenu", "EXIT EXIT"},
    {"LogIn", false, "SEARCH", "TLogin", "EXIT"},
    {"Password", false, "SEARCH ENTER", "TVKeyboard", "EXIT"},
    {"Split", false, "DISPLAY", "TSplitWnd", "EXIT"},
    {"Zoom", false, "ZOOM", "TZoomWnd", "EXIT"},
    {"Audio", false, "MENU DOWN DOWN ENTER", "TAudioWnd", "EXIT"},
    {"Search", true, "SEARCH", "TSearchWnd", "EXIT"},
    {"Backup", true, "BACKUP", "TBackupWnd", "EXIT"},
    {"Ptz", true, "PTZ", "TPtzWnd", "EXIT"},
    {"Setup", true, "MENU ENTER ENTER", "TSetupWnd", "EXIT"},
    {"SearchByMenuKey", true, "SEARCH", "TSearchWnd", "MENU"},
    {"SetupByMenuKey", true, "MENU ENTER ENTER", "TSetupWnd", "MENU"},
};

class WalkExit : public testing::TestWithParam<ExitCase>
{
};

TEST_P(WalkExit, ClosesByItsExitKey)
{
    Walk walk;
    walk.run([](Walk& w) {
        const ExitCase& c = GetParam();
        if (c.login) {
            logIn(w);
            ASSERT_TRUE(loggedIn(w));
        }
        w.keys(QString::fromLatin1(c.open));
        ASSERT_TRUE(shownNames(w).contains(QString::fromLatin1(c.shown))) << qPrintable(shownNames(w).join(' '));
        w.keys(QString::fromLatin1(c.leave));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList()) << c.name;
        // and the live screen takes keys again
        w.key(QStringLiteral("2"));
        EXPECT_EQ(w.read<int>([] { return int(g_api.m_live.layout); }), 1);
        EXPECT_EQ(w.read<int>([] { return int(g_api.m_live.sw); }), 1);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Windows, WalkExit, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& i) { return std::string(i.param.name); });

// The stand-ins of the search, backup and setup windows close by a right click too.
TEST(WalkStandins, CloseByRightClick)
{
    Walk walk;
    walk.run([](Walk& w) {
        logIn(w);
        for (const char* open : {"SEARCH", "BACKUP", "MENU ENTER ENTER"}) {
            w.keys(QString::fromLatin1(open));
            ASSERT_EQ(shownNames(w).size(), 1) << open;
            w.click(QPoint(640, 360), true);
            w.waitNotice();
            EXPECT_EQ(shownNames(w), QStringList()) << open;
        }
    });
}

// ---- keys of the live screen, from the board and from a USB keyboard ----

struct KeyCase {
    const char* name;
    const char* device; // board key labels
    int keyboard;       // the same key on a USB keyboard, 0 none
    std::function<void(Walk&)> expect;
};

void expectShown(Walk& w, const char* cls)
{
    EXPECT_TRUE(shownNames(w).contains(QString::fromLatin1(cls))) << qPrintable(shownNames(w).join(' '));
}

const KeyCase kKeyCases[] = {
    {"Digit3", "3", Qt::Key_3, [](Walk& w) { expectLayout(w, 1, 2); }},
    {"Digit0", "0", Qt::Key_0, [](Walk& w) { expectLayout(w, 1, 9); }},
    {"Channel11", "CH11", Qt::Key_F1, [](Walk& w) { expectLayout(w, 1, 10); }},
    {"Channel16", "CH16", Qt::Key_F6, [](Walk& w) { expectLayout(w, 1, 15); }},
    {"Display", "DISPLAY", Qt::Key_F18, [](Walk& w) { expectShown(w, "TSplitWnd"); }},
    {"Search", "SEARCH", Qt::Key_Search, [](Walk& w) { expectShown(w, "TLogin"); }},
    {"Backup", "BACKUP", Qt::Key_F20, [](Walk& w) { expectShown(w, "TLogin"); }},
    {"Ptz", "PTZ", Qt::Key_F21, [](Walk& w) { expectShown(w, "TLogin"); }},
    {"Play", "PLAY", Qt::Key_Play, [](Walk& w) { expectShown(w, "TLogin"); }},
    {"Menu", "MENU", Qt::Key_Menu, [](Walk& w) { expectShown(w, "QMenu"); }},
    {"Zoom", "ZOOM", Qt::Key_Zoom, [](Walk& w) { expectShown(w, "TZoomWnd"); }},
    {"Info", "INFO", Qt::Key_F22, [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return w.main().m_osdOn; }), 0); }},
    {"SequenceUp", "UP", Qt::Key_Up, [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return w.main().m_seqOn; }), 1); }},
    {"SequenceDown", "DOWN", Qt::Key_Down,
     [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return w.main().m_seqOn; }), 1); }},
    {"EnterInOneCell", "1 ENTER", 0, [](Walk& w) { expectShown(w, "TZoomWnd"); }},
};

class WalkKeys : public testing::TestWithParam<std::tuple<KeyCase, bool>>
{
};

TEST_P(WalkKeys, LiveScreenKeyDoesWhatItSays)
{
    const KeyCase& c = std::get<0>(GetParam());
    const bool keyboard = std::get<1>(GetParam());
    if (keyboard && !c.keyboard) GTEST_SKIP() << "no such key on a keyboard";
    Walk walk;
    walk.run([&](Walk& w) {
        // the sequence keys need pages to step through
        if (c.device == std::string("UP") || c.device == std::string("DOWN"))
            w.keys(QStringLiteral("DISPLAY RIGHT ENTER EXIT"));
        if (keyboard)
            w.type(c.keyboard);
        else
            w.keys(QString::fromLatin1(c.device));
        c.expect(w);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Keys, WalkKeys, testing::Combine(testing::ValuesIn(kKeyCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<KeyCase, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_Keyboard" : "_Board");
                         });

// ---- selectors and tool windows take arrows and Escape from the board and the keyboard ----

struct ToolCase {
    const char* name;
    const char* open;
    const char* cls;
};

const ToolCase kToolCases[] = {
    {"Split", "DISPLAY", "TSplitWnd"},
    {"Audio", "MENU DOWN DOWN ENTER", "TAudioWnd"},
    {"Zoom", "ZOOM", "TZoomWnd"},
};

class WalkTools : public testing::TestWithParam<std::tuple<ToolCase, bool>>
{
};

TEST_P(WalkTools, ArrowsMoveAndEscapeCloses)
{
    const ToolCase& c = std::get<0>(GetParam());
    const bool keyboard = std::get<1>(GetParam());
    Walk walk;
    walk.run([&](Walk& w) {
        w.keys(QString::fromLatin1(c.open));
        ASSERT_TRUE(shownNames(w).contains(QString::fromLatin1(c.cls)));
        const QImage before = w.tv();
        if (keyboard)
            w.type(Qt::Key_Right);
        else
            w.key(QStringLiteral("RIGHT"));
        EXPECT_NE(w.tv(), before) << "the arrow changed nothing on the screen";
        if (keyboard)
            w.type(Qt::Key_Escape);
        else
            w.key(QStringLiteral("EXIT"));
        EXPECT_EQ(shownNames(w), QStringList());
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Tools, WalkTools, testing::Combine(testing::ValuesIn(kToolCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<ToolCase, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_Keyboard" : "_Board");
                         });

} // namespace
