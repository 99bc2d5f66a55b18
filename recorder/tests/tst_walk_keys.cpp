// Keys as a user at a desktop gives them: the board's keys, a USB keyboard's and the desktop's stand-ins for the
// board keys it lacks, into the windows that open one over another, lists that open and close, and the on-screen
// keyboards typed on.
#include "walk.h"
#include "dvrpeer.h"
#include "mainpeer.h"
#include "setuppagepeer.h"

#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "main/tsplitwnd.h"
#include "search/tbackupwnd.h"
#include "setup/setuppages.h"
#include "setup/tsetupaddr.h"
#include "setup/tsetupcamera.h"
#include "setup/tsetupdisp.h"
#include "setup/tsetuppage.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeypad.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

namespace
{

QStringList shownNames(Walk& w)
{
    QStringList names;
    for (QWidget* x : w.windowsOverLive())
        names << w.read<QString>([&] { return QString::fromLatin1(x->metaObject()->className()); });
    return names;
}

bool shown(Walk& w, const char* cls)
{
    return shownNames(w).contains(QString::fromLatin1(cls));
}

int layout(Walk& w)
{
    return w.read<int>([] { return int(bridgeState(g_api).live().layout); });
}

// The name of a row run by the board's keys and by the keyboard's.
template <typename Case> std::string byHand(const testing::TestParamInfo<std::tuple<Case, bool>>& i)
{
    return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_Keyboard" : "_Board");
}

// ENTER on the board, or the USB keyboard's main Return key.
void enter(Walk& w, bool keyboard)
{
    if (keyboard)
        w.type(Qt::Key_Return);
    else
        w.key(QStringLiteral("ENTER"));
}

// ---- the keyboard's Return is the board's ENTER wherever ENTER acts ----

struct ReturnCase {
    const char* name;
    std::function<void(Walk&)> reach;   // from the live screen to the control ENTER works
    std::function<void(Walk&)> pressed; // what ENTER did there
};

const ReturnCase kReturnCases[] = {
    {"LogInWindowOpensThePasswordKeyboard", [](Walk& w) { w.key(QStringLiteral("SEARCH")); },
     [](Walk& w) { EXPECT_TRUE(shown(w, "TVKeyboard")) << qPrintable(shownNames(w).join(' ')); }},
    {"SplitSelectorTakesTheLayout",
     [](Walk& w) {
         // from the layout lit to the one before it
         w.keys(QStringLiteral("DISPLAY LEFT LEFT"));
         ASSERT_LT(w.read<int>([&] { return w.main().wnd<TSplitWnd>(Wnd_Split)->m_current; }),
                   TSplitWnd::layoutCount());
     },
     [](Walk& w) {
         const int chosen = w.read<int>([&] { return w.main().wnd<TSplitWnd>(Wnd_Split)->m_current; });
         EXPECT_EQ(layout(w), w.read<int>([&] { return g_api.layoutAt(chosen); }));
     }},
    {"MessageWindowAnswers",
     [](Walk& w) {
         ASSERT_TRUE(w.openSetup(Btn_System));
         w.keyUntil(QStringLiteral("DOWN"),
                    [&] { return QApplication::focusWidget() == w.setupFrame()->button(Btn_Shutdown); });
         w.key(QStringLiteral("ENTER"));
         ASSERT_TRUE(shown(w, "TMsgWnd"));
         // CANCEL of the shutdown question
         w.key(QStringLiteral("RIGHT"));
     },
     [](Walk& w) {
         EXPECT_FALSE(shown(w, "TMsgWnd"));
         EXPECT_TRUE(dalsim::running());
         EXPECT_EQ(w.setupPageShown(), Btn_System_Dt);
     }},
    {"SetupPageTogglesACheck",
     [](Walk& w) {
         ASSERT_TRUE(w.enterSetupPage(Btn_Display_Disp));
         w.keyUntil(QStringLiteral("DOWN"), [&] {
             return QApplication::focusWidget() ==
                    pageState(*w.setupPage<TSetupDisp>(Btn_Display_Disp)).rowCtls().back();
         });
     },
     [](Walk& w) { EXPECT_EQ(w.read<int>([] { return dvrprops::section<IDX_PROP_DISPLAY>(0)->ratio; }), 1); }},
    {"BackupWindowCloses",
     [](Walk& w) {
         w.logIn();
         w.key(QStringLiteral("BACKUP"));
         ASSERT_TRUE(w.waitFor([&] { return mainState(w.main()).wnd()[Wnd_Backup]->isVisible(); }));
         w.waitNotice();
         // to its Exit button
         w.keyUntil(QStringLiteral("RIGHT"), [&] {
             return QApplication::focusWidget() ==
                    static_cast<TBackupWnd*>(mainState(w.main()).wnd()[Wnd_Backup])->m_btn[TBackupWnd::Btn_Exit];
         });
     },
     [](Walk& w) { EXPECT_FALSE(w.read<bool>([&] { return mainState(w.main()).wnd()[Wnd_Backup]->isVisible(); })); }},
};

class WalkReturn : public testing::TestWithParam<std::tuple<ReturnCase, bool>>
{
};

TEST_P(WalkReturn, DoesWhatEnterDoes)
{
    const ReturnCase& c = std::get<0>(GetParam());
    Walk walk;
    walk.run([&](Walk& w) {
        c.reach(w);
        enter(w, std::get<1>(GetParam()));
        w.waitNotice();
        c.pressed(w);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Windows, WalkReturn, testing::Combine(testing::ValuesIn(kReturnCases), testing::Bool()),
                         byHand<ReturnCase>);

} // namespace

namespace
{

// ---- an open list takes the keys first ----

TCombo* focusedCombo(Walk& w)
{
    return w.read<TCombo*>([] { return qobject_cast<TCombo*>(QApplication::focusWidget()); });
}

bool listOpen(Walk& w, TCombo* c)
{
    return w.read<bool>([&] { return c->view()->isVisible(); });
}

struct ListCase {
    const char* name;
    int page;
    const char* path; // keys from the page's first control, before DOWN to the first list
};

const ListCase kListCases[] = {
    {"Osd", Btn_Display_Osd, ""},
    {"Motion", Btn_Device_Motion, "DOWN RIGHT"}, // over the grid to the sensitivity
    {"Alarm", Btn_Device_Alarm, ""},
};

class WalkOpenList : public testing::TestWithParam<std::tuple<ListCase, bool>>
{
};

// A list opened by ENTER, moved one row and chosen, stays closed with the choice; opened again, moved, and left
// by EXIT, it closes alone: the page, its edits and the setup frame stay.
TEST_P(WalkOpenList, ChoiceClosesItAndExitClosesOnlyIt)
{
    const int page = std::get<0>(GetParam()).page;
    const bool keyboard = std::get<1>(GetParam());
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(page));
        w.keys(QString::fromLatin1(std::get<0>(GetParam()).path));
        ASSERT_TRUE(w.keyUntil(QStringLiteral("DOWN"), [] {
            return qobject_cast<TCombo*>(QApplication::focusWidget()) != nullptr;
        })) << qPrintable(w.focusedName());
        TCombo* list = focusedCombo(w);
        const int before = w.read<int>([&] { return list->currentIndex(); });
        // one row on: down, or up from the last
        const bool last = before + 1 == w.read<int>([&] { return list->count(); });
        const int chosen = last ? before - 1 : before + 1;
        const auto down = [&] {
            if (keyboard)
                w.type(last ? Qt::Key_Up : Qt::Key_Down);
            else
                w.key(QLatin1String(last ? "UP" : "DOWN"));
        };

        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(listOpen(w, list));
        down();
        enter(w, keyboard);
        w.settle();
        EXPECT_FALSE(listOpen(w, list));
        EXPECT_EQ(w.read<int>([&] { return list->currentIndex(); }), chosen);
        EXPECT_EQ(w.focused(), list);

        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(listOpen(w, list));
        down();
        if (keyboard)
            w.type(Qt::Key_Escape);
        else
            w.key(QStringLiteral("EXIT"));
        w.settle();
        EXPECT_FALSE(listOpen(w, list));
        EXPECT_EQ(w.setupPageShown(), page);
        EXPECT_EQ(w.read<int>([&] { return list->currentIndex(); }), chosen);
        // the next EXIT is the page's: setup closes as CANCEL
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Pages, WalkOpenList, testing::Combine(testing::ValuesIn(kListCases), testing::Bool()),
                         byHand<ListCase>);

} // namespace

namespace
{

// ---- the on-screen keyboards typed on from a USB keyboard ----

// The second log-in of a run, as the first: the password typed on the keyboard and Enter, whatever the keyboard's
// key frame stood on after the first.
TEST(WalkTyped, SecondLogInByTypingAndEnter)
{
    Walk walk;
    walk.run([](Walk& w) {
        for (int round = 0; round < 2; ++round) {
            w.keys(QStringLiteral("SEARCH ENTER"));
            ASSERT_NE(w.openPad(), nullptr) << round;
            w.typeText(QStringLiteral("1234"));
            w.type(Qt::Key_Enter);
            EXPECT_EQ(w.openPad(), nullptr) << round;
            w.waitNotice();
            EXPECT_TRUE(w.read<bool>([&] { return mainState(w.main()).loggedIn() == 1; })) << round;
            // out of the search window the key opened, and the lock logs out
            w.key(QStringLiteral("EXIT"));
            w.key(QStringLiteral("LOCK"));
            ASSERT_TRUE(w.read<bool>([&] { return mainState(w.main()).loggedIn() == 0; })) << round;
        }
    });
    EXPECT_TRUE(walk.ok());
}

// A name typed while OK has the keyboard's focus lands in the entry line, and Return keeps it.
TEST(WalkTyped, CameraNameTypedWithTheFocusOnOk)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.enterSetupPage(Btn_Device_Camera));
        TEdit* name = w.read<TEdit*>([&] { return w.setupPage<TSetupCamera>(Btn_Device_Camera)->nameEdit(); });
        ASSERT_TRUE(w.keyUntil(QStringLiteral("DOWN"), [&] { return QApplication::focusWidget() == name; }));
        w.key(QStringLiteral("ENTER"));
        TVKeyPad* pad = w.openPad();
        ASSERT_NE(pad, nullptr);
        ASSERT_EQ(w.focused(), w.read<QWidget*>([&] { return static_cast<QWidget*>(pad->m_btnOk); }));
        w.gui([&] { pad->m_edit->clear(); });
        w.typeText(QStringLiteral("gate"));
        w.type(Qt::Key_Backspace);
        w.typeText(QStringLiteral("e2"));
        w.type(Qt::Key_Return);
        EXPECT_EQ(w.openPad(), nullptr);
        EXPECT_EQ(w.read<QString>([&] { return name->text(); }), "gate2");
        EXPECT_STREQ(w.section<IDX_PROP_CAM>(0).cam[0].name, "gate2");
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// What a window's own pixels show on the screen now, as its last paints left them (not painted afresh).
QImage onScreen(QWidget* w)
{
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- the keyboards' focus frame ----

// The frame walked along a row of keys by the arrows and the jog stands on one key at a time: the screen shows what
// a fresh paint of the keyboard shows.
TEST(WalkPads, FocusFrameLeavesNoTrace)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.keys(QStringLiteral("SEARCH ENTER"));
        TVKeyPad* pad = w.openPad();
        ASSERT_NE(pad, nullptr);
        w.keys(QStringLiteral("UP RIGHT RIGHT RIGHT UP LEFT"));
        w.jog(1);
        w.settle();
        w.gui([&] {
            ASSERT_TRUE(pad->m_focusRect.isValid());
            EXPECT_EQ(onScreen(pad), painted(pad));
        });
        w.key(QStringLiteral("EXIT"));
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// ---- what the pages show alike ----

// The Camera page's Disable and Covert boxes are the check boxes of every page: off, on, and (Disable) on again.
TEST(WalkPageLook, CameraPageCheckBoxesLookLikeEveryPagesOnes)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Disp));
        auto* ratio = w.read<TButton*>([&] {
            return static_cast<TButton*>(pageState(*w.setupPage<TSetupDisp>(Btn_Display_Disp)).rowCtls().back());
        });
        w.key(QStringLiteral("EXIT"));
        ASSERT_TRUE(w.leftSetup());
        ASSERT_TRUE(w.enterSetupPage(Btn_Device_Camera));
        auto* camera = w.setupPage<TSetupCamera>(Btn_Device_Camera);
        w.gui([&] {
            for (TButton* box : {camera->disableBox(), camera->covertBox()})
                for (bool on : {false, true}) {
                    ratio->setChecked(on);
                    box->setChecked(on);
                    ASSERT_EQ(box->size(), ratio->size());
                    EXPECT_EQ(painted(box), painted(ratio)) << (on ? "on" : "off");
                }
        });
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// Apply and Default stand at one place on every page, Apply first, at the bottom.
TEST(WalkPageLook, ApplyAndDefaultStandAlikeOnEveryPage)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.openSetup(Btn_Display));
        w.gui([&] {
            TSetupPage* first = w.setupFrame()->page(Btn_Display_Osd);
            const QRect apply = pageState(*first).btnApply()->geometry(),
                        def = pageState(*first).btnDefault()->geometry();
            EXPECT_LT(apply.right(), def.left());
            EXPECT_EQ(apply.top(), def.top());
            EXPECT_GT(apply.top(), first->height() * 3 / 4);
            for (const SetupPageInfo* i = setupPagesBegin(); i != setupPagesEnd(); ++i) {
                TSetupPage* p = w.setupFrame()->page(i->id);
                if (pageState(*p).btnApply()->isHidden()) continue; // the pages without them
                EXPECT_EQ(pageState(*p).btnApply()->geometry(), apply) << i->id;
                EXPECT_EQ(pageState(*p).btnDefault()->geometry(), def) << i->id;
            }
        });
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// ---- the desktop's keys for the board keys a keyboard lacks ----

struct DesktopCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(Walk&)> expect; // what the board key does
};

void expectShownWindow(Walk& w, const char* cls)
{
    EXPECT_TRUE(shown(w, cls)) << qPrintable(shownNames(w).join(' '));
}

const DesktopCase kDesktopCases[] = {
    {"Display", Qt::Key_D, Qt::ControlModifier, [](Walk& w) { expectShownWindow(w, "TSplitWnd"); }},
    {"Menu", Qt::Key_M, Qt::ControlModifier,
     [](Walk& w) { EXPECT_TRUE(w.read<bool>([&] { return mainState(w.main()).menu()->isVisible(); })); }},
    {"Search", Qt::Key_S, Qt::ControlModifier, [](Walk& w) { expectShownWindow(w, "TLogin"); }},
    {"Backup", Qt::Key_B, Qt::ControlModifier, [](Walk& w) { expectShownWindow(w, "TLogin"); }},
    {"Ptz", Qt::Key_P, Qt::ControlModifier, [](Walk& w) { expectShownWindow(w, "TLogin"); }},
    {"Zoom", Qt::Key_Z, Qt::ControlModifier, [](Walk& w) { expectShownWindow(w, "TZoomWnd"); }},
    {"Info", Qt::Key_I, Qt::ControlModifier,
     [](Walk& w) { EXPECT_EQ(w.read<int>([&] { return mainState(w.main()).osdOn(); }), 0); }},
    {"PlayNeedsALogIn", Qt::Key_Insert, Qt::NoModifier, [](Walk& w) { expectShownWindow(w, "TLogin"); }},
    {"FastBackNeedsALogIn", Qt::Key_Home, Qt::NoModifier, [](Walk& w) { expectShownWindow(w, "TLogin"); }},
    // the panic key is the board's alone: the bridge takes it before any window
    {"Panic", Qt::Key_F9, Qt::NoModifier,
     [](Walk& w) { EXPECT_EQ(w.read<QString>([&] { return w.main().info()->text(TInfo::FId); }), "PANIC"); }},
    // plus ten, then the board's 3: camera 13
    {"PlusTen", Qt::Key_T, Qt::ControlModifier,
     [](Walk& w) {
         w.key(QStringLiteral("3"));
         EXPECT_EQ(layout(w), 1);
         EXPECT_EQ(w.read<int>([] { return int(bridgeState(g_api).live().sw); }), 12);
     }},
};

class WalkDesktopKeys : public testing::TestWithParam<DesktopCase>
{
};

TEST_P(WalkDesktopKeys, DoWhatTheBoardKeyDoes)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.type(GetParam().key, GetParam().modifiers);
        GetParam().expect(w);
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Keys, WalkDesktopKeys, testing::ValuesIn(kDesktopCases),
                         [](const testing::TestParamInfo<DesktopCase>& i) { return std::string(i.param.name); });

// The wheel turns the jog: in the split selector each notch moves the cursor one box, back and forth.
TEST(WalkDesktopWheel, WheelIsTheJog)
{
    Walk walk;
    walk.run([](Walk& w) {
        w.key(QStringLiteral("DISPLAY"));
        auto* split = w.read<TSplitWnd*>([&] { return w.main().wnd<TSplitWnd>(Wnd_Split); });
        const int at = w.read<int>([&] { return split->m_current; });
        w.wheel(-2); // towards the user: forward
        EXPECT_EQ(w.read<int>([&] { return split->m_current; }), at + 2);
        w.wheel(1);
        EXPECT_EQ(w.read<int>([&] { return split->m_current; }), at + 1);
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace

namespace
{

// ---- on an X server without a window manager (scripts/with-xvfb), which stacks and activates nothing itself ----

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What the screen shows where the window lies is the window's own picture: nothing covers it.
bool seenWhole(QWidget* w)
{
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    return screen.convertToFormat(QImage::Format_RGB32) == painted(w);
}

// The log-in by keys, each window waited for: the X server activates a window in its own time, and keys typed
// before that go to the window active before it.
void logInOnX(Walk& w)
{
    w.keys(QStringLiteral("SEARCH ENTER"));
    ASSERT_TRUE(
        w.waitFor([] { return g_obj.keyboard->isVisible() && QApplication::activeWindow() == g_obj.keyboard; }));
    w.typeText(QStringLiteral("1234"));
    w.type(Qt::Key_Return);
    ASSERT_TRUE(w.waitFor([&] { return mainState(w.main()).loggedIn() == 1; }));
    w.waitNotice();
    w.key(QStringLiteral("EXIT"));
    ASSERT_TRUE(w.waitFor([&] { return !mainState(w.main()).wnd()[Wnd_Search]->isVisible(); }));
}

class WalkX11 : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!onX11()) GTEST_SKIP() << "needs a real X server (scripts/with-xvfb)";
    }
};

struct ActiveCase {
    const char* name;
    const char* keys;
    int window;
};

const ActiveCase kActiveCases[] = {
    {"SplitSelector", "DISPLAY", Wnd_Split},
    {"AudioSelector", "MENU DOWN DOWN ENTER", Wnd_Audio},
    {"PasswordKeyboard", "SEARCH ENTER", Wnd_VKeyboard},
};

// Each window that opens takes the keyboard (its own focus shows) and lies whole on the screen; the live screen
// takes the keyboard back when it closes.
TEST_F(WalkX11, SelectorsAndKeyboardsTakeTheKeyboardWhenTheyShow)
{
    Walk walk;
    walk.run([](Walk& w) {
        QWidget* live = w.read<QWidget*>([&] { return static_cast<QWidget*>(&w.main()); });
        for (const ActiveCase& c : kActiveCases) {
            w.keys(QString::fromLatin1(c.keys));
            QWidget* shownWnd = w.read<QWidget*>([&] { return mainState(w.main()).wnd()[c.window]; });
            EXPECT_TRUE(w.waitFor([&] { return QApplication::activeWindow() == shownWnd; })) << c.name;
            QWidget* focus = w.focused();
            EXPECT_TRUE(focus && w.read<bool>([&] { return shownWnd->isAncestorOf(focus); })) << c.name;
            EXPECT_TRUE(w.waitFor([&] { return seenWhole(shownWnd); })) << c.name;
            w.key(QStringLiteral("EXIT"));
            EXPECT_TRUE(w.waitFor([&] { return QApplication::activeWindow() == live; })) << c.name;
        }
    });
    EXPECT_TRUE(walk.ok());
}

// The shutdown question asked and declined, then an address refused by the keypad: the warning is the window on
// top, whole on the screen, and takes the keys.
TEST_F(WalkX11, KeypadWarningShowsOverTheKeypad)
{
    Walk::Options o;
    o.settings = {{QStringLiteral("NETADDR/dhcp"), QStringLiteral("0")}};
    Walk walk(o);
    walk.run([](Walk& w) {
        logInOnX(w);
        ASSERT_TRUE(w.openSetup(Btn_System));
        w.keyUntil(QStringLiteral("DOWN"),
                   [&] { return QApplication::focusWidget() == w.setupFrame()->button(Btn_Shutdown); });
        w.key(QStringLiteral("ENTER"));
        TMsgWnd* msg = w.read<TMsgWnd*>([] { return qobject_cast<TMsgWnd*>(g_obj.msgWnd); });
        ASSERT_TRUE(w.waitFor([&] { return msg->isVisible(); }));
        w.key(QStringLiteral("EXIT"));
        ASSERT_TRUE(w.waitFor([&] { return !msg->isVisible(); }));
        w.key(QStringLiteral("EXIT"));
        ASSERT_TRUE(w.leftSetup());

        ASSERT_TRUE(w.enterSetupPage(Btn_Network_Addr));
        TEdit* ip =
            w.read<TEdit*>([&] { return w.setupPage<TSetupAddr>(Btn_Network_Addr)->m_edits[TSetupAddr::EdIp]; });
        ASSERT_TRUE(w.keyUntil(QStringLiteral("DOWN"), [&] { return QApplication::focusWidget() == ip; }));
        w.key(QStringLiteral("ENTER"));
        TVKeyPad* pad = w.openPad();
        ASSERT_NE(pad, nullptr);
        ASSERT_TRUE(w.waitFor([&] { return QApplication::activeWindow() == pad; }));
        w.keypadEntry(QStringLiteral("999.1.1.1"), 15);
        ASSERT_TRUE(w.waitFor([&] { return msg->isVisible(); }));
        EXPECT_TRUE(w.waitFor([&] { return seenWhole(msg); }));
        EXPECT_TRUE(w.waitFor([&] { return QApplication::activeWindow() == msg; }));
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.waitFor([&] { return !msg->isVisible() && QApplication::activeWindow() == pad; }));
        w.key(QStringLiteral("EXIT"));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
