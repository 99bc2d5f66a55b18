#pragma once

#include "app/props.h"

#include <QImage>
#include <QObject>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

class TMain;
class TSetupWnd;
class TVKeyPad;
class QWidget;

// The recorder as a user runs it: the real start-up (runRecorder) in a sandbox root of its own, on the simulated
// board, offscreen. A scenario runs on a thread of its own while the recorder's event loops (menus included) run on
// the GUI thread; keys, jog and remote codes go in where the board delivers them (the simulated front panel and
// remote, into the device bridge), mouse clicks through Qt, and every look at the windows runs on the GUI thread
// through gui(). The device's one-second tick is fired by the scenario (tick()), so a walk is deterministic.
class Walk
{
public:
    struct Options {
        int cameras = 16;
        int history = 30; // days of recordings before today
        // "GROUP/key" = value lines written into the settings file before the start (the file is then the one the
        // start writes, with these values read back)
        QList<QPair<QString, QString>> settings;
        bool tickAfterStart = true; // the first tick, as a second after the start
        bool boardTest = false;     // no factory marker: the start runs the board test
        QString deviceIni;          // more lines of the simulated board's settings file ("/dvr/dalsim.ini")
        // runs after the simulated layer is reset and before the recorder starts (dalsim::setCaps, say)
        std::function<void()> beforeStart;
    };

    explicit Walk(const Options& options);
    Walk();
    ~Walk();

    // Starts the recorder, waits for the live screen, runs `scenario`, then ends the run as a clean exit does.
    // Returns runRecorder's result; false from ok() when the live screen never came.
    int run(const std::function<void(Walk&)>& scenario);
    bool ok() const { return m_ok; }

    // Runs fn on the GUI thread, inside whatever event loop runs there, and returns when it has run.
    void gui(const std::function<void()>& fn);
    template <typename T> T read(const std::function<T()>& fn)
    {
        T value{};
        gui([&] { value = fn(); });
        return value;
    }
    // A copy of a settings section (copy 0 the edit copy, 1 the live one), read on the GUI thread.
    template <int Idx> SectionType<Idx> section(int copy = 1)
    {
        return read<SectionType<Idx>>([&] { return *props::section<Idx>(copy); });
    }
    // Waits until a passing notice of the status window (a disk check, a setup being applied) has closed itself.
    bool waitNotice();
    // Runs the GUI thread until cond (read there) holds, at most `rounds` short waits; false when it never did.
    bool waitFor(const std::function<bool()>& cond, int rounds = 400);
    // Moves the mouse pointer to a point of the screen, through Qt.
    void pointer(QPoint screen);
    // Lets the GUI thread work off what is queued (device notifications, posted keys, layouts, repaints).
    void settle(int rounds = 12);

    // A key of the front panel by its label (dalsim::keyCode), pressed and released; remote: of the remote control.
    void key(const QString& label, bool remote = false);
    // Several keys in a row, labels separated by spaces ("MENU DOWN ENTER").
    void keys(const QString& labels, bool remote = false);
    // `label` pressed until cond (read on the GUI thread) holds, at most `most` times, as a user walks the focus to
    // a control by its arrow: true when cond holds.
    //     w.keyUntil(QStringLiteral("DOWN"), [&] { return QApplication::focusWidget() == list; });
    bool keyUntil(const QString& label, const std::function<bool()>& cond, int most = 24);
    void jog(int direction);
    // A key of a USB keyboard (a Qt key code), with `modifiers` held, through Qt to the window that has the
    // keyboard; a letter, digit or sign brings its text as the keyboard's does.
    void type(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The mouse wheel turned `notches` notches (negative: towards the user), over the middle of the screen,
    // through Qt.
    void wheel(int notches);
    // Device ticks (one a second on the recorder).
    void tick(int count = 1);
    // A mouse click at a point of the screen, through Qt, on the window shown there.
    void click(QPoint screen, bool right = false);
    void doubleClick(QPoint screen);

    // ---- Setup by keys (helpers for the setup pages' walks) ----
    // Logs in as the administrator by keys: SEARCH brings the log-in window, ENTER its password keyboard, "1234" is
    // typed on the USB keyboard with Return, and EXIT closes the search window the key asked for once it has loaded
    // its database. Nothing when someone is logged in already.
    void logIn();
    // The same keys whoever is logged in, without the last wait: the log-in window from SEARCH, the password, and
    // EXIT once the search window has loaded.
    void logInByKeys();
    // From the live screen, opens the setup frame on `category` (3 Display, 8 Record, 14 Device, 23 Network, 30
    // System) by keys, logging in first when needed: MENU, ENTER on its Setup entry, DOWN to the category, ENTER.
    // The frame then shows the category's first page with the focus on the category's button. True when it does.
    bool openSetup(int category);
    // From the live screen, opens setup page `id` (4-36, Btn_* of dvr/setupacts.h) by keys: openSetup on the
    // page's category, DOWN along the page buttons to the page's own, ENTER. The page is then shown with the focus
    // on its page button: RIGHT goes into the page, to its first control. True when the page is shown.
    //     walk.run([](Walk& w) {
    //         ASSERT_TRUE(w.openSetupPage(Btn_Display_Color));
    //         w.keys("RIGHT ENTER");          // into the page, work its first control
    //         w.key("EXIT");                  // CANCEL: back to the live screen
    //         EXPECT_TRUE(w.leftSetup());
    //     });
    bool openSetupPage(int id);
    // The page the setup frame shows (its id), -1 when the frame is hidden or shows none.
    int setupPageShown();
    // The setup frame is hidden, its apply notice closed, and no window is left on the live screen.
    bool leftSetup();
    // openSetupPage, then RIGHT into the page and its own request answered. True when the page is shown.
    bool enterSetupPage(int id);
    // EXIT (CANCEL) out of setup, then leftSetup().
    bool exitSetup();
    // The setup frame, and its page `id` as a `Page` (null when it is none).
    TSetupWnd* setupFrame() const;
    template <typename Page> Page* setupPage(int id) { return qobject_cast<Page*>(setupPageWidget(id)); }
    QWidget* setupPageWidget(int id);

    // ---- The borrowed keyboards by keys ----
    // The open keyboard or keypad, null when none is shown.
    TVKeyPad* openPad();
    // Down the open pad's focus grid to its bottom row, then onto OK (the left button), and press it.
    void pressPadOk();
    // `text` typed on the USB keyboard (letters, digits and the punctuation of Qt's key codes).
    void typeText(const QString& text);
    // On the open full keyboard (focus on OK): "<-" pressed `erase` times three rows up, then `text` typed into the
    // entry line two rows further up (five above OK), then OK unless `ok` is false.
    void keyboardEntry(const QString& text, int erase = 0, bool ok = true);
    // On the open numeric keypad: "0", then "<-" to its right pressed `erase` + 1 times; the digits by the board's
    // number keys and "." by the arrows (the key left of "0"; none where the keypad in IP mode brought the dot
    // itself after a third digit); then OK unless `ok` is false.
    void keypadEntry(const QString& text, int erase = 0, bool ok = true);

    // What has the keyboard focus; focusedName(): its class and the control's id ("TEdit 0"; -1 for a control
    // without one), "" for none.
    QWidget* focused();
    QString focusedName();

    // The main window; use only inside gui().
    TMain& main() const { return *m_main; }
    // The output picture's size (the DISPLAY section's resolution).
    QSize output();
    // The windows shown on the screen, top-level ones other than the main window, in the order they would stack.
    QList<QWidget*> shownWindows();
    // The same without the live screen's information bar, which shows itself a second after any window closes.
    QList<QWidget*> windowsOverLive();
    // The picture the TV shows: the on-screen layer (main window and shown windows) blended over the simulated
    // video plane at the alpha the recorder set, cropped to the output.
    QImage tv();
    // The picture the desktop window shows (`compose=1`, as `make run` starts it): what each window of the program
    // last put on the screen, stacked as the window system stacks them.
    QImage desktop();
    // The desktop window's picture of `box` once it shows there what the TV shows (each colour within a rounding);
    // a null image when it does not within `rounds`.
    QImage desktopLikeTheTv(const QRect& box, int rounds = 40);

    // The sandbox root and the settings file's host path.
    QString rootPath(const QString& productPath) const;
    QString settingsFile() const;

private:
    void prepareRoot();
    void activateTop();

    Options m_options;
    QTemporaryDir m_root;
    TMain* m_main = nullptr;
    bool m_ok = false;
};

// One real start-up to the first painted live screen, then the end of the run: the benchmark's unit.
bool startToLiveScreen();

// Recordings of the last half hour of today in the simulated store (the last `eventMinutes` of it with events), for
// an instant replay or a search to find.
void recordLastHalfHour(int eventMinutes = 0);
