/*
 * Drives the real setup window through posted keys, button clicks and synthetic mouse events, and
 * records what it asks of the main window. SetUp() brings the main window to a started, quiet
 * state and only then attaches a signal spy. The helpers act on the frame and run the event loop,
 * and the take functions drain the spy. Work that goes on in the settings thread outlasts a
 * helper's return, so waitRun() has to come before a case checks its results.
 */
#include "setupfixture.h"
#include "mainpeer.h"
#include "setupthpeer.h"
#include "setupwndpeer.h"

#include "app/props_caps.h"
#include "dvr/setupacts.h"
#include "main/tsetupth.h"
#include "setup/tcellgrid.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"
#include "toolkit/tvkeypad.h"
#include "toolkit/tedit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

void SetupFixture::SetUp()
{
    MainFixture::SetUp();
    // the edit copy level with the live one, as after the device start
    g_obj.config->reload(QString());
    setupthState(*m_main->setupth()).startDelayMs() = 1;
    m_main->show();
    // setup opens on a started device, as on the recorder: the start half a second after the first show, with the
    // status pop-up it raises closed again, is over before the case begins
    EXPECT_TRUE(QTest::qWaitFor([this] { return mainState(*m_main).ready() == 1; }, 10000));
    settle();
    m_main->sl_hideStatus();
    QApplication::setActiveWindow(m_main.get());
    settle();
    // Cleared after the start has settled, so the journal a case reads holds no device calls from
    // the start.
    dalsim::clearJournal();
    // Attached last, so requests sent during the start are not counted as the case's own.
    m_requests = std::make_unique<QSignalSpy>(frame(), &TSetupWnd::sg_request);
}

// The spy goes first, while the frame it listens to still exists. The thread is then waited for,
// because the base teardown follows and a run in progress may still be using the main window's
// objects. The null checks cover a SetUp() that stopped early.
void SetupFixture::TearDown()
{
    m_requests.reset();
    if (m_main && m_main->setupth()) m_main->setupth()->wait();
    MainFixture::TearDown();
}

// A refusal returns before any copy is touched. Otherwise the bridge's record is read back from
// the layer, and its encoder part goes to index 0, the edit copy, and index 1, the live one, so
// that both agree.
bool SetupFixture::setCaps(const dalsim::Caps& caps)
{
    if (!dalsim::setCaps(caps)) return false;
    CapsState& c = bridgeState(g_api).caps();
    TDVRAPI::getCaps(&c.board, &c.enc, &c.vout);
    prop<AvcCapsProp>(IDX_PROP_AVCCAPS, 0) = c.enc;
    prop<AvcCapsProp>(IDX_PROP_AVCCAPS, 1) = c.enc;
    return true;
}

TSetupWnd* SetupFixture::frame() const
{
    return m_main->wnd<TSetupWnd>(Wnd_Setup);
}

TMsgWnd* SetupFixture::msg() const
{
    return m_main->wnd<TMsgWnd>(Wnd_Msg);
}

// Several passes, because handling one event may post another: a key can post a Space, whose click
// then posts more. Timers that are not yet due are not waited for.
void SetupFixture::settle()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The category is set before show(), so that the frame already has it when it appears.
void SetupFixture::openSetup(int category)
{
    frame()->setStartMenu(category);
    frame()->show();
    settle();
}

// Gives null for an unknown id. A hidden frame is opened on the page's category; a visible one on
// another category gets that category's button clicked first, then the page's.
TSetupPage* SetupFixture::openPage(int id)
{
    const SetupPageInfo* info = setupPage(id);
    if (!info) return nullptr;
    if (!frame()->isVisible()) openSetup(info->category);
    if (frame()->category() != info->category) clickMenu(info->category);
    clickMenu(id);
    // the page's own request of its showing has gone out, as it has before a user's first key
    TSetupPage* page = frame()->page(id);
    // At most five seconds. Running out is not reported here: the page is returned with its
    // request still pending.
    QDeadlineTimer limit(5000);
    while (page && page->showPending() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    settle();
    return page;
}

void SetupFixture::openShown(int id)
{
    TSetupPage* shown = openPage(id);
    ASSERT_TRUE(shown && shown->isVisible());
}

void SetupFixture::dragCells(TCellGrid* grid, QPoint from, QPoint to)
{
    // Maps a cell to the pixel at its middle, offset by 1. With cells 20 wide, column 3 gives 1 +
    // int(3.5 * 20) = 71.
    const auto at = [&](QPoint c) {
        return QPoint(1 + int((c.x() + 0.5) * grid->cellW()), 1 + int((c.y() + 0.5) * grid->cellH()));
    };
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, at(from));
    // The move names no button as its cause but Left as held, which is how Qt describes a drag.
    QMouseEvent move(QEvent::MouseMove, at(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, at(to));
    settle();
}

void SetupFixture::clickMenu(int id)
{
    if (TButton* b = frame()->button(id)) b->click();
    settle();
}

// The event queue takes ownership of posted events, hence the plain new. The press is fully
// handled before the release is posted.
void SetupFixture::key(int k)
{
    QCoreApplication::postEvent(frame(), new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
    settle();
    QCoreApplication::postEvent(frame(), new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier));
    settle();
}

void SetupFixture::keys(std::initializer_list<int> ks)
{
    for (int k : ks) key(k);
}

// Answers the first visible pad, the keyboard before the number pad, and passes 0 for OK or 1 for
// Cancel. The text is set even when cancelling. With no pad visible nothing happens.
void SetupFixture::answerKeyboard(const QString& text, bool ok)
{
    for (QWidget* w : {g_obj.keyboard, g_obj.numboard}) {
        auto* pad = static_cast<TVKeyPad*>(w);
        if (!pad || !pad->isVisible()) continue;
        if (pad->m_edit) pad->m_edit->setText(text);
        pad->sl_btnclicked(ok ? 0 : 1, 0);
        settle();
        return;
    }
}

void SetupFixture::answerQuestion(int answer)
{
    msg()->sl_btnclicked(answer, 0);
    settle();
}

// Reading empties the spy, so a second call returns just what was sent in between.
std::vector<SetupFixture::Req> SetupFixture::takeRequests()
{
    std::vector<Req> out;
    for (const QList<QVariant>& a : *m_requests) out.push_back(Req{a[0].toInt(), a[1].toInt(), a[2].toInt()});
    m_requests->clear();
    return out;
}

// Requests that `keep` turns down are dropped as well; a later call will not find them.
std::vector<SetupFixture::Req> SetupFixture::takeRequestsIf(const std::function<bool(int code)>& keep)
{
    std::vector<Req> out;
    for (const Req& r : takeRequests())
        if (keep(r.code)) out.push_back(r);
    return out;
}

// Both ends count, so this relies on the preview codes lying together between the two enumerators.
bool SetupFixture::isPreviewCode(int code)
{
    return code >= Act_PipStart && code <= Act_PipCell;
}

std::vector<int> SetupFixture::takeCodes()
{
    std::vector<int> out;
    for (const Req& r : takeRequests()) out.push_back(r.code);
    return out;
}

// Idle takes three things at once: the thread stopped, no request queued behind it, and the frame
// no longer marked as running. Checking the thread alone could succeed between two queued
// requests. A timeout fails the case but returns only from this function, so the caller's next
// lines still run.
void SetupFixture::waitRun()
{
    TSetupth* th = m_main->setupth();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !th->isRunning() && mainState(*m_main).setupQueue().isEmpty() && !setupWndState(*frame()).running();
        },
        10000));
    // the status pop-up's hiding timer has nothing left to wait for
    m_main->sl_hideStatus();
    // the offscreen platform gives the activation back to no window by itself
    QApplication::setActiveWindow(m_main.get());
    settle();
}

void NetSetupFixture::SetUp()
{
    SetupFixture::SetUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(*m_main).ready() != 0; }, 5000));
    // Lets settings runs begun by the start finish, so they do not mix with the case's own.
    waitRun();
}

void NetSetupFixture::activate()
{
    QApplication::setActiveWindow(m_main.get());
    settle();
}

TVKeyboard* NetSetupFixture::keyboard()
{
    return static_cast<TVKeyboard*>(g_obj.keyboard);
}

TVKeyNumboard* NetSetupFixture::keypad()
{
    return static_cast<TVKeyNumboard*>(g_obj.numboard);
}

// The spy is cleared before the page opens, so a request sent while openPage() is still running
// counts too. The matching request stays in the spy for a later takeRequests().
void NetSetupFixture::openAwaiting(int id, int code)
{
    m_requests->clear();
    openPage(id);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& r : *m_requests)
                if (r[0].toInt() == code) return true;
            return false;
        },
        2000));
}
