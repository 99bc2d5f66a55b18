// The recorder as a user runs it: the real start-up, driven by the board's keys, the USB keyboard and the mouse,
// and what the TV then shows, read from the window tree and the on-screen-display state.
#include "walk.h"
#include "dvrpeer.h"
#include "mainpeer.h"
#include "setuppagepeer.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "main/taudiownd.h"
#include "main/tsplitwnd.h"
#include "search/tbackupwnd.h"
#include "dvr/setupacts.h"
#include "setup/setuppages.h"
#include "setup/tsetuppage.h"
#include "setup/tsetupwnd.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

QString nameOf(QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

bool loggedIn(Walk& w)
{
    return w.read<bool>([&] { return mainState(w.main()).loggedIn() == 1; });
}

QStringList shownNames(Walk& w)
{
    QStringList names;
    for (QWidget* x : w.windowsOverLive()) names << w.read<QString>([&] { return nameOf(x); });
    return names;
}

// Every shown window, the main window included, lies on the output picture; the main window covers it.
void expectOnScreen(Walk& w, const QString& where)
{
    const QRect screen(QPoint(0, 0), w.output());
    w.gui([&] {
        EXPECT_EQ(w.main().geometry(), screen) << qPrintable(where);
        for (int id = 0; id < Wnd_Main; ++id) {
            QWidget* x = mainState(w.main()).wnd()[id];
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
        std::lock_guard<std::recursive_mutex> lock(bridgeState(g_api).picLock());
        const int videos = dvrprops::videos(1);
        std::vector<int> cellOf(videos, -1);
        for (size_t k = 0; k < cells.size(); ++k)
            if (cells[k].show && cells[k].channel >= 0 && cells[k].channel < videos) cellOf[cells[k].channel] = int(k);
        int titles = 0;
        for (int ch = 0; ch < videos; ++ch) {
            const OsdItem& title = bridgeState(g_api).live().camStatus[ch].item[0];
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
    EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().layout); }), layout);
    EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().sw); }), page);
}

// The main window's picture as the TV shows it holds nothing but the titles and marks of the shown cameras: a
// title left over from another layout is a lit pixel outside every item.
void expectNoStaleTitles(Walk& w, const QString& where)
{
    w.gui([&] {
        std::lock_guard<std::recursive_mutex> lock(bridgeState(g_api).picLock());
        QRegion items;
        for (const CamStatus& cs : bridgeState(g_api).live().camStatus)
            for (const OsdItem& it : cs.item)
                if (it.visible) items += QRect(it.x, it.y, it.w, it.h);
        for (int id = 0; id < Wnd_Main; ++id)
            if (QWidget* x = mainState(w.main()).wnd()[id]; x && x->isVisible()) items += x->geometry();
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
            w.waitNotice();
            expectOnScreen(w, QString::fromLatin1(keys));
            w.key(QStringLiteral("EXIT"));
        }
        w.logInByKeys();
        for (const char* keys : {"SEARCH", "BACKUP", "PTZ"}) {
            w.keys(QString::fromLatin1(keys));
            w.waitNotice();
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
    {"SplitCamera7",
     [](Walk& w) {
         w.key(QStringLiteral("DISPLAY"));
         const int steps = w.read<int>([] { return TSplitWnd::layoutCount() + 6; });
         for (int i = 0; i < steps; ++i) w.key(QStringLiteral("RIGHT"));
         w.keys(QStringLiteral("ENTER EXIT"));
     },
     true},
    {"Sequence",
     [](Walk& w) {
         w.keys(QStringLiteral("DISPLAY LEFT ENTER EXIT UP")); // the 13 split, two pages
         w.tick(12);
     },
     true},
    {"OsdOff", [](Walk& w) { w.key(QStringLiteral("INFO")); }, false},
    {"OsdOffOn", [](Walk& w) { w.keys(QStringLiteral("INFO 5 INFO")); }, true},
    {"FullCellByMouse",
     [](Walk& w) {
         // a double click on camera 6 of the 16 cells shows it alone, a second one goes back
         w.doubleClick(QPoint(400, 250));
         expectLayout(w, 1, 5);
         w.doubleClick(QPoint(400, 250));
         w.doubleClick(QPoint(1000, 500));
     },
     true},
    {"LogInOut",
     [](Walk& w) {
         w.logInByKeys();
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
            w.logInByKeys();
            ASSERT_TRUE(loggedIn(w));
        }
        w.keys(QString::fromLatin1(c.open));
        w.waitNotice();
        ASSERT_TRUE(shownNames(w).contains(QString::fromLatin1(c.shown))) << qPrintable(shownNames(w).join(' '));
        w.keys(QString::fromLatin1(c.leave));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList()) << c.name;
        // and the live screen takes keys again
        w.key(QStringLiteral("2"));
        EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().layout); }), 1);
        EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().sw); }), 1);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Windows, WalkExit, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& i) { return std::string(i.param.name); });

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
    {"Info", "INFO", Qt::Key_F22,
     [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return mainState(w.main()).osdOn(); }), 0); }},
    {"SequenceUp", "UP", Qt::Key_Up,
     [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return mainState(w.main()).seqOn(); }), 1); }},
    {"SequenceDown", "DOWN", Qt::Key_Down,
     [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return mainState(w.main()).seqOn(); }), 1); }},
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
            w.keys(QStringLiteral("DISPLAY LEFT ENTER EXIT")); // from the 16 split to 13, two pages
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
        w.waitNotice();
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

namespace
{

// The largest difference of a colour channel between two pictures of one size (rounding of blends differs a
// little between paint devices).
int imageDistance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 255;
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max(
                {d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

int litPixels(const QImage& img)
{
    int lit = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) lit += qGray(img.pixel(x, y)) > 140;
    return lit;
}

// ---- what a user saw on the way ----

TEST(WalkSeen, MenuOpensWithItsFirstEntryLit)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.key(QStringLiteral("MENU"));
        w.gui([&] {
            QMenu* menu = mainState(w.main()).menu();
            ASSERT_TRUE(menu->isVisible());
            EXPECT_EQ(menu->activeAction(), menu->actions().value(0));
            // lit, not opened: the Setup entry's sub-menu waits for Enter
            EXPECT_FALSE(mainState(w.main()).setupMenu() && mainState(w.main()).setupMenu()->isVisible());
        });
    });
}

TEST(WalkSeen, PasswordKeyboardTakesEnterAndKeepsTheTextOnEscape)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.keys(QStringLiteral("SEARCH ENTER"));
        for (int k : {Qt::Key_1, Qt::Key_2}) w.type(k);
        w.type(Qt::Key_Escape);
        ASSERT_TRUE(shownNames(w).contains(QStringLiteral("TVKeyboard"))) << "one Escape threw the password away";
        for (int k : {Qt::Key_3, Qt::Key_4}) w.type(k);
        w.type(Qt::Key_Return);
        EXPECT_TRUE(loggedIn(w)) << "Enter did not take the password";
        // an empty keyboard closes on the first Escape
        w.key(QStringLiteral("EXIT"));
        w.keys(QStringLiteral("LOCK SEARCH ENTER"));
        w.type(Qt::Key_Escape);
        EXPECT_FALSE(shownNames(w).contains(QStringLiteral("TVKeyboard")));
    });
}

// Four hot disks at start: a warning of four lines, each above the button band.
TEST(WalkSeen, FourLineMessageKeepsItsLastLineAboveTheButtons)
{
    Walk::Options o;
    for (int d = 0; d < 4; ++d) o.deviceIni += QStringLiteral("[disk%1]\ntype=hdd\nsize=1T\ntemperature=75\n").arg(d);
    o.settings = {{QStringLiteral("SMART/on"), QStringLiteral("1")}};
    Walk walk(o);
    walk.run([](Walk& w) {
        w.gui([&] {
            auto* msg = qobject_cast<TMsgWnd*>(mainState(w.main()).wnd()[Wnd_Msg]);
            ASSERT_TRUE(msg && msg->isVisible());
            ASSERT_EQ(msg->m_lines.size(), 4);
            const int lineH = msg->fontMetrics().height();
            // title band 44, button band 40 of the skin's box
            EXPECT_LE(44 + 4 * lineH, msg->height() - 40);
            EXPECT_GE(msg->m_btnOk->y(), msg->height() - 40);
            const QRect screen(QPoint(0, 0), w.main().size());
            EXPECT_TRUE(screen.contains(msg->geometry()));
        });
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(shownNames(w), QStringList());
    });
}

TEST(WalkSeen, AudioOffBoxShowsOneFace)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.keys(QStringLiteral("MENU DOWN DOWN ENTER"));
        w.gui([&] {
            auto* audio = qobject_cast<TAudioWnd*>(mainState(w.main()).wnd()[Wnd_Audio]);
            ASSERT_TRUE(audio && audio->isVisible() && audio->m_offImage);
            const QRect box = audio->m_boxRect[0];
            const QPixmap& strip = *audio->m_offImage;
            QImage face(box.size(), QImage::Format_RGB32);
            face.fill(Qt::black);
            {
                QPainter p(&face);
                if (audio->m_background) p.drawPixmap(face.rect(), *audio->m_background, box);
                p.drawPixmap(face.rect(), strip, QRect(0, 0, strip.width() / 4, strip.height()));
            }
            // inside the frame that marks the current box
            const QRect inner = QRect(QPoint(0, 0), box.size()).adjusted(2, 2, -2, -2);
            const QImage shownBox = audio->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_LE(imageDistance(shownBox.copy(inner), face.copy(inner)), 12);
        });
    });
}

TEST(WalkSeen, DisabledButtonsLookDisabled)
{
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.keys(QStringLiteral("PLAY DISPLAY"));
        w.gui([&] {
            auto* split = qobject_cast<TSplitWnd*>(mainState(w.main()).wnd()[Wnd_Split]);
            ASSERT_TRUE(split && split->isVisible());
            TButton* off = split->m_layoutBtn[4];
            TButton* on = split->m_layoutBtn[3];
            ASSERT_FALSE(off->isEnabled());
            ASSERT_TRUE(on->isEnabled());
            // the lit strokes of a layout picture: none are left on a disabled button
            EXPECT_LT(litPixels(off->grab().toImage()) * 4, litPixels(on->grab().toImage()));
        });
    });
}

TEST(WalkSeen, InstantReplayShowsItsSpeed)
{
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.key(QStringLiteral("PLAY"));
        ASSERT_TRUE(w.read<bool>([] { return g_api.isPlayback(); }));
        auto rate = [&] { return w.read<QString>([&] { return w.main().info()->text(TInfo::FRate); }); };
        EXPECT_EQ(rate(), QStringLiteral("X 1"));
        w.key(QStringLiteral("FF"));
        EXPECT_EQ(rate(), QStringLiteral("X 2"));
        w.key(QStringLiteral("STILL"));
        EXPECT_EQ(rate(), QStringLiteral("Pause"));
    });
}

TEST(WalkSeen, InformationBarShowsTheRecordedShareOfTheDisk)
{
    Walk walk;
    walk.run([](Walk& w) {
        const QString text = w.read<QString>([&] { return w.main().info()->text(TInfo::FStrg); });
        EXPECT_EQ(text, QStringLiteral("60%")); // 30 days on the simulated disk
    });
}

TEST(WalkSeen, UpgradePanelLabelsAreWhole)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.gui([&] {
            w.main().readyUpgradeImage("/tmp/upgrade.raw", "1.0.3.0");
            QFile f(w.rootPath(QStringLiteral("/tmp/upgrade.raw")));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray raw = f.readAll();
            const QSize size = TRes::size(126);
            ASSERT_EQ(raw.size(), size.width() * size.height() * 2);
            const QImage panel(reinterpret_cast<const uchar*>(raw.constData()), size.width(), size.height(),
                               size.width() * 2, QImage::Format_RGB16);
            const QImage skin = g_obj.res->pixmap(126)->toImage().convertToFormat(QImage::Format_RGB16);
            // the lit columns of the first label's row, left of the value boxes, against the bare skin
            int left = size.width(), right = -1;
            for (int y = 50; y <= 73; ++y)
                for (int x = 0; x < 168; ++x)
                    if (panel.pixel(x, y) != skin.pixel(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0);
            const int wanted = QFontMetrics(QApplication::font()).horizontalAdvance(TString::uiText(253));
            EXPECT_GE(right - left + 3, wanted) << "the label is cut";
        });
    });
}

// The program asks for "Tahoma" (and Dotum, SimHei, Meiryo for Korean, Chinese and Japanese): the font folder holds
// open fonts under those names, proportional ones, so nothing falls back to a fixed font.
struct FontCase {
    const char* language;
    const char* family;
    char16_t sample;
};

const FontCase kFontCases[] = {
    {"English", "Tahoma", u'W'},
    {"Korean", "Dotum", u'\uD55C'},
    {"Chinese", "SimHei", u'\u4E2D'},
    {"Japanese", "Meiryo", u'\u3042'},
};

class WalkFonts : public testing::TestWithParam<FontCase>
{
};

TEST_P(WalkFonts, ProgramFontIsTheNamedProportionalOne)
{
    Walk::Options o;
    o.settings = {{QStringLiteral("OSD/lang"), QString::fromLatin1(GetParam().language)}};
    Walk walk(o);
    walk.run([](Walk& w) {
        w.gui([] {
            const QFont font = QApplication::font();
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), QString::fromLatin1(GetParam().family));
            EXPECT_FALSE(info.fixedPitch());
            EXPECT_EQ(info.pixelSize(), 12);
            EXPECT_TRUE(QFontMetrics(font).inFont(QChar(GetParam().sample)));
            EXPECT_NE(QFontMetrics(font).horizontalAdvance(QStringLiteral("iiii")),
                      QFontMetrics(font).horizontalAdvance(QStringLiteral("WWWW")));
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, WalkFonts, testing::ValuesIn(kFontCases),
                         [](const testing::TestParamInfo<FontCase>& i) { return std::string(i.param.language); });

} // namespace

// ---- setup by keys: into each category and back, the OSD page, the SHUTDOWN question ----

namespace
{

QWidget* menuButton(Walk& w, int id)
{
    return w.read<QWidget*>([&] { return static_cast<QWidget*>(w.setupFrame()->button(id)); });
}

std::vector<int> pagesOf(int category)
{
    std::vector<int> out;
    for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd(); ++p)
        if (p->category == category) out.push_back(p->id);
    return out;
}

class WalkSetup : public testing::TestWithParam<int>
{
};

// The frame opens on the category with its first page, the focus on the category's button; DOWN and ENTER open
// each page of the category in turn; EXIT leaves setup for the live screen, which takes its keys again.
TEST_P(WalkSetup, CategoryOpensByKeysAndExitLeaves)
{
    const int category = GetParam();
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetup(category));
        EXPECT_EQ(w.setupPageShown(), firstPageOf(category));
        EXPECT_EQ(w.focused(), menuButton(w, category));
        expectOnScreen(w, QStringLiteral("setup"));
        // the frame is cut to its rounded outline: corners out, body and buttons in
        w.gui([&] {
            TSetupWnd* f = w.setupFrame();
            const QRegion shape = f->mask();
            EXPECT_FALSE(shape.contains(QPoint(0, 0)));
            EXPECT_FALSE(shape.contains(QPoint(f->width() - 1, f->height() - 1)));
            for (int id : {category, int(Btn_Ok), int(Btn_Cancel)})
                EXPECT_TRUE(shape.contains(f->button(id)->geometry())) << id;
        });
        for (int id : pagesOf(category)) {
            w.keys(QStringLiteral("DOWN ENTER"));
            EXPECT_EQ(w.setupPageShown(), id);
            EXPECT_EQ(w.focused(), menuButton(w, id));
        }
        EXPECT_TRUE(w.exitSetup());
        w.key(QStringLiteral("2"));
        expectLayout(w, 1, 1);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Categories, WalkSetup, testing::Values(3, 8, 14, 23, 30),
                         [](const testing::TestParamInfo<int>& i) { return "Category" + std::to_string(i.param); });

// The helper the page walks use reaches a page from the live screen: the last page of each category (the
// category walks above open every page in turn).
TEST(WalkSetupPages, LastPageOfEachCategoryIsReachedByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        for (int category : kSetupCategories) {
            const int id = pagesOf(category).back();
            EXPECT_TRUE(w.openSetupPage(id)) << id;
            EXPECT_EQ(w.focused(), menuButton(w, id)) << id;
            w.key(QStringLiteral("EXIT"));
            EXPECT_TRUE(w.leftSetup()) << id;
        }
    });
    EXPECT_TRUE(walk.ok());
}

// LEFT and RIGHT walk the category ring; ENTER opens the category under the focus.
TEST(WalkSetupPages, CategoriesFollowEachOtherByArrows)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetup(Btn_Display));
        for (int category : {8, 14, 23, 30, 3}) {
            w.keys(QStringLiteral("RIGHT ENTER"));
            EXPECT_EQ(w.read<int>([&] { return w.setupFrame()->category(); }), category);
            EXPECT_EQ(w.setupPageShown(), firstPageOf(category));
            EXPECT_EQ(w.focused(), menuButton(w, category));
        }
        w.keys(QStringLiteral("LEFT ENTER"));
        EXPECT_EQ(w.setupPageShown(), firstPageOf(Btn_System));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// The OSD page worked by keys: its check row toggled, Apply pressed, the live copy and the file take it; EXIT.
TEST(WalkSetupPages, OsdPageAppliesItsCheckByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Osd));
        const auto osdOn = [&](int copy) {
            return w.read<int>([&] { return props::section<IDX_PROP_OSD>(copy)->osdOn; });
        };
        ASSERT_EQ(osdOn(1), 1);
        // into the page (date row), down to the OSD check
        w.keys(QStringLiteral("RIGHT DOWN DOWN DOWN DOWN ENTER"));
        EXPECT_EQ(osdOn(0), 0);
        EXPECT_EQ(osdOn(1), 1);
        // down to Apply
        w.keys(QStringLiteral("DOWN DOWN DOWN"));
        TSetupPage* osd = w.read<TSetupPage*>([&] { return w.setupFrame()->page(Btn_Display_Osd); });
        ASSERT_EQ(w.focused(), w.read<QWidget*>([&] { return static_cast<QWidget*>(pageState(*osd).btnApply()); }));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_TRUE(w.waitFor([&] { return osdOn(1) == 0; }));
        EXPECT_EQ(w.setupPageShown(), Btn_Display_Osd);
        EXPECT_TRUE(w.exitSetup());
        QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("OSD/osdOn")).toInt(), 0);
    });
    EXPECT_TRUE(walk.ok());
}

// SHUTDOWN, under the System pages, asks first; EXIT on the question keeps setup and the recorder running.
TEST(WalkSetupPages, ShutdownAsksAndExitKeepsSetup)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetup(Btn_System));
        for (size_t i = 0; i <= pagesOf(Btn_System).size(); ++i) w.key(QStringLiteral("DOWN"));
        ASSERT_EQ(w.focused(), menuButton(w, Btn_Shutdown));
        w.key(QStringLiteral("ENTER"));
        auto* msg = w.read<TMsgWnd*>([&] { return qobject_cast<TMsgWnd*>(mainState(w.main()).wnd()[Wnd_Msg]); });
        ASSERT_TRUE(w.read<bool>([&] { return msg->isVisible(); }));
        EXPECT_EQ(w.read<QString>([&] { return msg->m_text; }), TString::uiText(235) + "?");
        w.key(QStringLiteral("EXIT"));
        EXPECT_FALSE(w.read<bool>([&] { return msg->isVisible(); }));
        EXPECT_EQ(w.setupPageShown(), firstPageOf(Btn_System));
        EXPECT_TRUE(dalsim::running());
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// ---- the search window ----

TEST(WalkSearch, PlaysTodayAndGoesBackToLive)
{
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.key(QStringLiteral("SEARCH"));
        w.waitNotice();
        ASSERT_EQ(shownNames(w), QStringList{QStringLiteral("TSearchWnd")});
        w.key(QStringLiteral("PLAY"));
        EXPECT_TRUE(w.waitFor([] { return g_api.isPlayback() != 0; }));
        EXPECT_EQ(shownNames(w), QStringList{QStringLiteral("TSearchWnd")});
        w.key(QStringLiteral("FF"));
        EXPECT_TRUE(w.waitFor([] { return g_api.playback().rate > 1; }));
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList());
        EXPECT_FALSE(w.read<bool>([] { return g_api.isPlayback() != 0; }));
        w.key(QStringLiteral("2"));
        EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().sw); }), 1);
    });
    EXPECT_TRUE(walk.ok());
}

// A day recorded twice (the clock was set back): the search asks before it loads one.
TEST(WalkSearch, AsksWhichRecordingOfAnOverlappedDay)
{
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour();
        const QDate today = QDate::currentDate();
        const int again = dalsim::storeAddDay(today.year(), today.month(), today.day());
        for (int m = 60; m < 120; ++m) dalsim::storeAddMinutes(again, m, 0xffff, false);
        // the log-in opens the search window the key asked for
        w.keys(QStringLiteral("SEARCH ENTER"));
        for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) w.type(k);
        w.type(Qt::Key_Return);
        w.waitNotice();
        ASSERT_TRUE(w.waitFor([&] { return shownNames(w).contains(QStringLiteral("TMsgWnd")); }, 1200));
        w.key(QStringLiteral("ENTER"));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList{QStringLiteral("TSearchWnd")});
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// ---- the backup window ----

TBackupWnd* backupWnd(Walk& w)
{
    return w.read<TBackupWnd*>([&] { return static_cast<TBackupWnd*>(mainState(w.main()).wnd()[Wnd_Backup]); });
}

// From the live screen to a copy of the last ten minutes on the stick and back, by keys alone.
TEST(WalkBackup, EstimatesAndCopiesTheLastTenMinutesToTheStick)
{
    Walk walk;
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.key(QStringLiteral("BACKUP"));
        w.waitNotice();
        TBackupWnd* b = backupWnd(w);
        ASSERT_TRUE(w.waitFor([&] { return b->isVisible() && b->m_numDate > 0; }));
        EXPECT_EQ(w.read<int>([&] { return b->m_device; }), int(TBackupWnd::Dev_Usb));
        EXPECT_TRUE(w.read<QString>([&] { return b->m_devLine->text(); }).endsWith(QStringLiteral("/8000 MB")));
        // from Exit up to All On, left to Estimation
        w.keys(QStringLiteral("UP LEFT"));
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return b->m_running == 0 && b->m_status.contains(QStringLiteral("MB")); }));
        EXPECT_TRUE(w.read<QString>([&] { return b->m_status; }).startsWith(QStringLiteral("[0 MB/")));
        // down to Start
        w.keys(QStringLiteral("DOWN ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return b->m_running == 0 && b->m_percent == 100; }, 800));
        dalsim::waitBackupIdle();
        const QDir stick(QString::fromStdString(dalsim::mediumDir("USB1")));
        EXPECT_FALSE(stick.entryList(QDir::Files).isEmpty());
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();
        EXPECT_EQ(shownNames(w), QStringList());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
