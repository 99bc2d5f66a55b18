#include "walk.h"
#include "mainpeer.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "toolkit/tres.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "main/tvideomix.h"
#include "main/ttestwnd.h"
#include "setup/setuppages.h"
#include "setup/tsetuppage.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbackgrnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tvkeypad.h"
#include "startup/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{

// A chain of zero timers on the GUI thread: each link is one pass of whatever event loop runs there.
void chain(int rounds, const std::function<void()>& done)
{
    if (rounds <= 0) {
        done();
        return;
    }
    QTimer::singleShot(0, qApp, [rounds, done] { chain(rounds - 1, done); });
}

// The recorder's fonts (scripts/make-fonts) into the sandbox's font folder, as the desktop run puts them there.
void installFonts(const QString& folder)
{
    const QDir fonts(QStringLiteral(DVR_FONT_DIR));
    for (const QString& f : fonts.entryList(QDir::Files)) QFile::link(fonts.filePath(f), folder + QLatin1Char('/') + f);
}

// The desktop run's screen mix: a window over all the others that input passes through.
bool screenMix(const QWidget* w)
{
    return w && w->isWindow() && (w->windowFlags() & Qt::WindowTransparentForInput);
}

// The widget a click at a point of the screen reaches, as the window system finds it: through a window that lets
// input pass, to the one under it.
QWidget* widgetUnder(QPoint screen)
{
    QWidget* w = QApplication::widgetAt(screen);
    if (!w || !screenMix(w->window())) return w;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWindow* win = *it;
        if (!win->isVisible() || (win->flags() & Qt::WindowTransparentForInput) || !win->geometry().contains(screen))
            continue;
        QWidget* top = QWidget::find(win->winId());
        if (!top) continue;
        QWidget* child = top->childAt(top->mapFromGlobal(screen));
        return child ? child : top;
    }
    return nullptr;
}

} // namespace

Walk::Walk(const Options& options) : m_options(options)
{
    prepareRoot();
}

Walk::Walk() : Walk(Options()) {}

Walk::~Walk()
{
    qunsetenv("DVR_ROOT");
}

QString Walk::rootPath(const QString& productPath) const
{
    return m_root.path() + productPath;
}

QString Walk::settingsFile() const
{
    return rootPath(QStringLiteral("/dvr/Q7-SIM-%1.conf").arg(m_options.cameras));
}

void Walk::prepareRoot()
{
    // the folders and files that the desktop run prepares (scripts/run-recorder)
    QDir root(m_root.path());
    // the media's folders, and "/backup" where the layer mounts a stick
    for (const char* dir : {"dvr", "tmp", "var/volatile", "media", "backup"}) root.mkpath(QLatin1String(dir));
    if (!m_options.boardTest) {
        QFile marker(rootPath(QStringLiteral("/dvr/board_ok.txt")));
        marker.open(QIODevice::WriteOnly);
        marker.close();
    }
    QFile ini(rootPath(QStringLiteral("/dvr/dalsim.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QStringLiteral("cameras=%1\nhistory=%2\n%3")
                      .arg(m_options.cameras)
                      .arg(m_options.history)
                      .arg(m_options.deviceIni)
                      .toLatin1());
    ini.close();
    installFonts(rootPath(QStringLiteral("/dvr")));
    if (!m_options.settings.isEmpty()) {
        QSettings file(settingsFile(), QSettings::IniFormat);
        for (const auto& s : m_options.settings) file.setValue(s.first, s.second);
    }
}

void Walk::gui(const std::function<void()>& fn)
{
    if (QThread::currentThread() == qApp->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(qApp, fn, Qt::BlockingQueuedConnection);
}

void Walk::settle(int rounds)
{
    QSemaphore done;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            chain(rounds, [&] {
                activateTop();
                done.release();
            });
        },
        Qt::QueuedConnection);
    done.acquire();
}

void Walk::activateTop()
{
    // the recorder's window system gives the keyboard to the top window when the active one is hidden; the
    // offscreen one leaves no window active
    if (QApplication::activeWindow() || QApplication::activePopupWidget()) return;
    QWidget* top = m_main;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != m_main && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
            !screenMix(w))
            top = w;
    if (top) QApplication::setActiveWindow(top);
}

bool Walk::waitFor(const std::function<bool()>& cond, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        if (read<bool>(cond)) return true;
        // one pass of the loop after a short timer, so timed steps of the start come due
        QSemaphore done;
        QMetaObject::invokeMethod(
            qApp, [&] { QTimer::singleShot(25, qApp, [&] { done.release(); }); }, Qt::QueuedConnection);
        done.acquire();
    }
    return false;
}

bool Walk::waitNotice()
{
    return waitFor(
        [this] {
            const QWidget* status = mainState(*m_main).wnd()[Wnd_Status];
            return !(status && status->isVisible());
        },
        1200);
}

int Walk::run(const std::function<void(Walk&)>& scenario)
{
    qputenv("DVR_ROOT", QFile::encodeName(m_root.path()));
    dalsim::reset();
    // the scenario fires the ticks
    dalsim::setTickInterval(24 * 3600 * 1000);
    if (m_options.beforeStart) m_options.beforeStart();

    // The event loop the recorder would run, with the scenario on its own thread once `ready` holds.
    auto walkLoop = [&](const std::function<bool()>& ready) {
        QEventLoop loop;
        std::atomic<bool> finished{false};
        std::thread walker([&] {
            m_ok = waitFor(ready, 1200);
            if (m_ok) {
                settle();
                if (m_options.tickAfterStart) tick();
                scenario(*this);
            }
            // the end of a run as the power key's clean exit leaves it: menus closed, device stopped
            gui([&] {
                while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            });
            settle();
            gui([&] {
                g_api.dvrfinish();
                finished = true;
                loop.quit();
            });
        });
        if (!finished) loop.exec();
        walker.join();
    };
    StartupSeams seams;
    seams.daemonize = [](int, char**) { return 0; };
    seams.waitForPowerOff = [] {};
    seams.runBoardTest = [&](TTestWnd& dialog) {
        dialog.show();
        walkLoop([&dialog] { return dialog.isVisible() && dalsim::running(); });
        return 0;
    };
    seams.runMainLoop = [&](TMain& main) {
        m_main = &main;
        // the live screen once the start's disk check has closed its notice
        walkLoop([&] {
            const QWidget* status = mainState(main).wnd()[Wnd_Status];
            return mainState(main).ready() == 1 && dalsim::running() && !(status && status->isVisible());
        });
        m_main = nullptr;
        return 0;
    };
    QByteArray arg0("recorder"), arg1("-disablewdt");
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    const int result = runRecorder(2, argv, seams);
    // the board test's ending keeps its windows
    delete g_obj.testWnd;
    delete g_obj.backgrnd;
    delete g_obj.string;
    delete g_obj.res;
    delete g_obj.config;
    g_obj = AppObjects{};
    dalsim::reset();
    return result;
}

void Walk::key(const QString& label, bool remote)
{
    const uint32_t code = dalsim::keyCode(label.toStdString());
    if (!code) {
        qWarning("walk: no key labelled %s", qPrintable(label));
        return;
    }
    for (int state : {1, 2}) {
        if (remote)
            dalsim::pressRemoteKey(state, code);
        else
            dalsim::pressKey(state, code);
        settle();
    }
}

void Walk::keys(const QString& labels, bool remote)
{
    for (const QString& k : labels.split(QLatin1Char(' '), Qt::SkipEmptyParts)) key(k, remote);
}

bool Walk::keyUntil(const QString& label, const std::function<bool()>& cond, int most)
{
    for (int i = 0; i < most; ++i) {
        if (read<bool>(cond)) return true;
        key(label);
    }
    return read<bool>(cond);
}

void Walk::type(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // posted, not waited for: the key may open a menu
    QMetaObject::invokeMethod(
        qApp,
        [this, qtKey, modifiers] {
            QWindow* to = QGuiApplication::focusWindow();
            if (!to && m_main) to = m_main->windowHandle();
            QString text = qtKey >= 0x20 && qtKey <= 0x7e ? QString(QChar(qtKey)).toLower() : QString();
            // a letter with Ctrl is its control character
            if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
                text = QString(QChar(qtKey - Qt::Key_A + 1));
            if (to) QTest::sendKeyEvent(QTest::Click, to, Qt::Key(qtKey), text, modifiers);
        },
        Qt::QueuedConnection);
    settle();
}

void Walk::wheel(int notches)
{
    gui([&] {
        QWidget* top = QApplication::activeWindow() ? QApplication::activeWindow() : m_main;
        if (!top) return;
        const QPoint at(top->width() / 2, top->height() / 2);
        QWidget* w = top->childAt(at) ? top->childAt(at) : top;
        const QPoint local = w->mapFrom(top, at);
        QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // as the window system delivers it
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w, &e);
    });
    settle();
}

void Walk::jog(int direction)
{
    dalsim::jog(direction);
    settle();
}

void Walk::tick(int count)
{
    for (int i = 0; i < count; ++i) {
        dalsim::tick();
        settle();
    }
}

void Walk::click(QPoint screen, bool right)
{
    // posted, not waited for: a click may open a menu whose own loop runs until a later step closes it
    QMetaObject::invokeMethod(
        qApp,
        [screen, right] {
            QWidget* w = widgetUnder(screen);
            if (!w) return;
            QWidget* top = w->window();
            QCursor::setPos(screen);
            QTest::mouseClick(top->windowHandle(), right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                              top->mapFromGlobal(screen));
        },
        Qt::QueuedConnection);
    settle();
}

void Walk::doubleClick(QPoint screen)
{
    QMetaObject::invokeMethod(
        qApp,
        [screen] {
            QWidget* w = widgetUnder(screen);
            if (!w) return;
            QWidget* top = w->window();
            QCursor::setPos(screen);
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, top->mapFromGlobal(screen));
        },
        Qt::QueuedConnection);
    settle();
}

void Walk::pointer(QPoint screen)
{
    gui([&] {
        QCursor::setPos(screen);
        if (QWidget* w = widgetUnder(screen))
            QTest::mouseMove(w->window()->windowHandle(), w->window()->mapFromGlobal(screen));
    });
    settle();
}

void Walk::logIn()
{
    if (read<bool>([this] { return mainState(*m_main).loggedIn() == 1; })) return;
    logInByKeys();
    waitNotice();
}

void Walk::logInByKeys()
{
    keys(QStringLiteral("SEARCH ENTER"));
    for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) type(k);
    type(Qt::Key_Return);
    // the search window the key asked for, once its database has loaded
    waitNotice();
    key(QStringLiteral("EXIT"));
}

bool Walk::enterSetupPage(int id)
{
    if (!openSetupPage(id)) return false;
    key(QStringLiteral("RIGHT"));
    settle();
    return true;
}

bool Walk::exitSetup()
{
    key(QStringLiteral("EXIT"));
    return leftSetup();
}

TSetupWnd* Walk::setupFrame() const
{
    return static_cast<TSetupWnd*>(mainState(*m_main).wnd()[Wnd_Setup]);
}

QWidget* Walk::setupPageWidget(int id)
{
    return read<QWidget*>([&]() -> QWidget* {
        auto* f = qobject_cast<TSetupWnd*>(mainState(*m_main).wnd()[Wnd_Setup]);
        return f ? f->page(id) : nullptr;
    });
}

TVKeyPad* Walk::openPad()
{
    return read<TVKeyPad*>([] {
        for (QWidget* x : {g_obj.keyboard, g_obj.numboard})
            if (x && x->isVisible()) return static_cast<TVKeyPad*>(x);
        return static_cast<TVKeyPad*>(nullptr);
    });
}

void Walk::pressPadOk()
{
    TVKeyPad* pad = openPad();
    if (!pad) return;
    while (read<int>([&] { return pad->m_focusRow; }) < 5) key(QStringLiteral("DOWN"));
    if (read<int>([&] { return pad->m_focusCol; }) != 0) key(QStringLiteral("LEFT"));
    key(QStringLiteral("ENTER"));
}

void Walk::typeText(const QString& text)
{
    // Qt's key codes of digits, capitals and punctuation are their characters
    for (QChar c : text) {
        const char ch = c.toLatin1();
        type(ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a') : int(ch));
    }
}

void Walk::keyboardEntry(const QString& text, int erase, bool ok)
{
    keys(QStringLiteral("UP UP UP"));
    for (int i = 0; i < erase; ++i) key(QStringLiteral("ENTER"));
    keys(QStringLiteral("UP UP"));
    typeText(text);
    if (ok) pressPadOk();
}

void Walk::keypadEntry(const QString& text, int erase, bool ok)
{
    TVKeyPad* pad = openPad();
    if (!pad) return;
    keys(QStringLiteral("0 RIGHT"));
    for (int i = 0; i <= erase; ++i) key(QStringLiteral("ENTER"));
    for (QChar c : text) {
        if (c != QLatin1Char('.')) {
            key(QString(c));
            continue;
        }
        if (read<bool>([&] { return pad->m_edit->text().endsWith(QLatin1Char('.')); })) continue;
        while (read<int>([&] { return pad->m_focusRow; }) < 4) key(QStringLiteral("DOWN"));
        while (read<int>([&] { return pad->m_focusCol; }) > 0) key(QStringLiteral("LEFT"));
        key(QStringLiteral("ENTER"));
    }
    if (ok) pressPadOk();
}

QWidget* Walk::focused()
{
    return read<QWidget*>([] { return QApplication::focusWidget(); });
}

QString Walk::focusedName()
{
    return read<QString>([] {
        QWidget* f = QApplication::focusWidget();
        if (!f) return QString();
        int id = -1;
        if (auto* e = qobject_cast<TEdit*>(f)) id = e->m_id;
        if (auto* b = qobject_cast<TButton*>(f)) id = b->m_id;
        if (auto* c = qobject_cast<TCombo*>(f)) id = c->m_id;
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(f->metaObject()->className())).arg(id);
    });
}

bool Walk::openSetup(int category)
{
    const int index = int(std::find(std::begin(kSetupCategories), std::end(kSetupCategories), category) -
                          std::begin(kSetupCategories));
    if (index >= 5) return false;
    logIn();
    keys(QStringLiteral("MENU ENTER"));
    for (int i = 0; i < index; ++i) key(QStringLiteral("DOWN"));
    key(QStringLiteral("ENTER"));
    return waitFor([this, category] {
        auto* f = qobject_cast<TSetupWnd*>(mainState(*m_main).wnd()[Wnd_Setup]);
        return f && f->isVisible() && f->category() == category;
    });
}

bool Walk::openSetupPage(int id)
{
    const SetupPageInfo* info = ::setupPage(id);
    if (!info || !openSetup(info->category)) return false;
    // the page buttons of the category in id order, under the category's button
    int steps = 1;
    for (const SetupPageInfo* p = setupPagesBegin(); p != setupPagesEnd() && p->id < id; ++p)
        steps += p->category == info->category;
    for (int i = 0; i < steps; ++i) key(QStringLiteral("DOWN"));
    key(QStringLiteral("ENTER"));
    if (!waitFor([this, id] { return setupPageShown() == id; }, 40)) return false;
    // the page's own request of its showing has gone out and its notice, if any, has closed, as before a user's
    // first key
    waitFor([this] {
        auto* f = qobject_cast<TSetupWnd*>(mainState(*m_main).wnd()[Wnd_Setup]);
        TSetupPage* p = f ? f->shownPage() : nullptr;
        return !p || !p->showPending();
    });
    waitNotice();
    return true;
}

int Walk::setupPageShown()
{
    return read<int>([this] {
        auto* f = qobject_cast<TSetupWnd*>(mainState(*m_main).wnd()[Wnd_Setup]);
        TSetupPage* p = f && f->isVisible() ? f->shownPage() : nullptr;
        return p ? p->m_id : -1;
    });
}

bool Walk::leftSetup()
{
    waitNotice();
    return waitFor([this] {
               const QWidget* f = mainState(*m_main).wnd()[Wnd_Setup];
               const QWidget* status = mainState(*m_main).wnd()[Wnd_Status];
               return !(f && f->isVisible()) && !(status && status->isVisible());
           }) &&
           windowsOverLive().isEmpty();
}

QSize Walk::output()
{
    return read<QSize>([] { return TDVRAPI::outputSize(1); });
}

QList<QWidget*> Walk::shownWindows()
{
    return read<QList<QWidget*>>([this] {
        QList<QWidget*> shown;
        // the main window's table first (or the board test's background): the bar and the windows in their order,
        // then the tool windows that open over them (file chooser, keyboards, message); any other window after
        // them, menus last: they open above everything
        static const int kStack[] = {Wnd_Info,   Wnd_Backup,       Wnd_Search,    Wnd_Setup, Wnd_Login,
                                     Wnd_Status, Wnd_Ptz,          Wnd_Zoom,      Wnd_Split, Wnd_Audio,
                                     Wnd_File,   Wnd_VKeyNumboard, Wnd_VKeyboard, Wnd_Msg};
        for (int id : kStack)
            if (QWidget* w = m_main ? mainState(*m_main).wnd()[id] : nullptr; w && w->isVisible()) shown << w;
        if (g_obj.backgrnd && g_obj.backgrnd->isVisible()) shown << g_obj.backgrnd;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_main && w->isVisible() && !shown.contains(w) && !qobject_cast<QMenu*>(w) && !screenMix(w))
                shown << w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w) && w->isVisible()) shown << w;
        return shown;
    });
}

QList<QWidget*> Walk::windowsOverLive()
{
    QList<QWidget*> shown = shownWindows();
    shown.removeOne(m_main ? mainState(*m_main).wnd()[Wnd_Info] : nullptr);
    return shown;
}

QImage Walk::tv()
{
    const QList<QWidget*> windows = shownWindows();
    QImage picture;
    gui([&] {
        const QSize out = TDVRAPI::outputSize(1);
        QImage osd;
        if (m_main && mainState(*m_main).mix()) {
            // the screen's own layer: what the desktop run mixes
            osd = mainState(*m_main).mix()->layer(out);
        } else {
            // the board test: its windows in their order
            osd = QImage(out, QImage::Format_ARGB32);
            osd.fill(Qt::black);
            QPainter p(&osd);
            for (QWidget* w : windows) TVideoMix::drawWindow(p, w, QPoint(0, 0));
        }
        // the one composition of the simulated output (the desktop run shows the same)
        dalsim::composeScreen(reinterpret_cast<uint32_t*>(osd.bits()), osd.width(), osd.height(),
                              int(osd.bytesPerLine()));
        picture = osd;
    });
    return picture;
}

QImage Walk::desktop()
{
    const QList<QWidget*> windows = shownWindows();
    QImage picture;
    gui([&] {
        QImage screen(TDVRAPI::outputSize(1), QImage::Format_ARGB32);
        screen.fill(Qt::black);
        QPainter p(&screen);
        // what each window last put on the screen, stacked as the window system stacks them
        auto put = [&](QWidget* w) {
            p.drawPixmap(w->mapToGlobal(QPoint(0, 0)), QApplication::primaryScreen()->grabWindow(w->winId()));
        };
        if (m_main) put(m_main);
        for (QWidget* w : windows)
            if (w->isWindow()) put(w);
        if (m_main && mainState(*m_main).mix() && mainState(*m_main).mix()->isVisible()) put(mainState(*m_main).mix());
        p.end();
        picture = screen;
    });
    return picture;
}

QImage Walk::desktopLikeTheTv(const QRect& box, int rounds)
{
    auto near = [](const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                    std::abs(qBlue(p) - qBlue(q)) > 2)
                    return false;
            }
        return true;
    };
    QImage shown;
    const bool same = waitFor(
        [&] {
            shown = desktop().copy(box).convertToFormat(QImage::Format_RGB32);
            return near(shown, tv().copy(box).convertToFormat(QImage::Format_RGB32));
        },
        rounds);
    return same ? shown : QImage();
}

bool startToLiveScreen()
{
    Walk::Options o;
    o.history = 0;
    o.tickAfterStart = false;
    Walk walk(o);
    walk.run([](Walk&) {});
    return walk.ok();
}

void recordLastHalfHour(int eventMinutes)
{
    const QDateTime now = QDateTime::currentDateTime();
    const int day = dalsim::storeDayId(now.date().year(), now.date().month(), now.date().day());
    const int m = now.time().hour() * 60 + now.time().minute();
    for (int k = std::max(0, m - 30); k <= m; ++k) dalsim::storeAddMinutes(day, k, 0xffff, k > m - eventMinutes);
}
