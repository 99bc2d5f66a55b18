// The context menu's rights and log-in, the device notification dispatcher, the tick and the key routing.
#include "mainfixture.h"
#include "mainpeer.h"
#include "setupthpeer.h"
#include "setupwndpeer.h"

#include "app/props_system.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "main/windows.h"
#include "main/taudiownd.h"
#include "main/tinfo.h"
#include "main/tlogin.h"
#include "main/tsetupth.h"
#include "main/tsplitwnd.h"
#include "main/tzoomwnd.h"
#include "main/tmain.h"
#include "root/dvrpath.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tstatuswnd.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

namespace
{

// Menu entries are recognised by their text in the installed language, so the tests look the text
// up by id instead of writing it out.
QString tr_(int id)
{
    return g_obj.string->text(id);
}

// Records the key events that reach widgets.
class KeySpy : public QObject
{
public:
    struct Seen {
        QObject* to;
        QEvent::Type type;
        int key;
    };
    // A filter on the application sees an event before its receiver does. An event that a widget
    // ignores can be seen again for its parent, so readers of seen have to select by receiver.
    KeySpy() { qApp->installEventFilter(this); }
    ~KeySpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            seen.push_back({o, e->type(), static_cast<QKeyEvent*>(e)->key()});
        // The event is not consumed, so the code under test still handles it.
        return false;
    }
    std::vector<Seen> seen;
};

// Drives the main window by calling its slots and menu functions directly, then reads the outcome
// from its state, the bridge state, the log and the journal of simulated device calls.
class DispatchTest : public MainFixture
{
public:
    // Sets up two known accounts: user 0 with the password 1111, and entry 3 as a guest whose
    // single right is search. The base SetUp runs first, because m_main is used below.
    void SetUp() override
    {
        MainFixture::SetUp();
        UserProp& u = prop<UserProp>(IDX_PROP_USER, 1);
        std::strcpy(u.users[0].password, "1111");
        UserEntry& guest = u.users[3];
        // Clearing the whole entry takes away all rights it may have had, so that the search right
        // set below is the one that remains.
        std::memset(&guest, 0, sizeof guest);
        std::strcpy(guest.name, "guest");
        std::strcpy(guest.password, "abc");
        guest.search = 1;
        mainState(*m_main).ready() = 1;
    }
    // The cast is unchecked. The slot of Wnd_SetupMenu holds a QMenu, so that id must not be
    // passed here.
    TDefWnd* w(int id) { return static_cast<TDefWnd*>(mainState(*m_main).wnd()[id]); }
    TMsgWnd* msg() { return m_main->wnd<TMsgWnd>(Wnd_Msg); }
    TInfo* infoBar() { return m_main->info(); }
    TVKeyboard* keyboard() { return m_main->wnd<TVKeyboard>(Wnd_VKeyboard); }
    // Chooses user idx in the log-in window and types pwd on the keyboard.
    void logIn(int idx, const QString& pwd)
    {
        // Request 2 with an index is the choice of a user. The keyboard's reply then carries a
        // code, 0 for an entered text and 1 for cancel, and the text itself; neither window has to
        // be operated for this.
        m_main->sl_fromLogin(2, idx);
        emit keyboard()->sg_reply(0, pwd);
    }
    int logCount() { return g_api.log()->count(); }
    LogRecord lastLog() { return g_api.log()->lastrecord(); }
    void hideAll()
    {
        // A slot can be null, as that of the setup menu is after the menu was built for playback,
        // hence the test before each call.
        for (int id = 0; id <= Wnd_Audio; ++id)
            if (mainState(*m_main).wnd()[id]) mainState(*m_main).wnd()[id]->setVisible(false);
    }
    void settle()
    {
        // Handling one event may post another, so a single round is not relied on.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    SmartProp& smart() { return prop<SmartProp>(IDX_PROP_SMART, 1); }

    // The two spies and m_logBefore are filled by NotifyTest just before it sends its note; in the
    // other tests they stay null and 0.
    std::unique_ptr<QSignalSpy> m_setupReplies;
    std::unique_ptr<QSignalSpy> m_searchReplies;
    int m_logBefore = 0;
};

// ---- Menu, rights and log-in ----

TEST_F(DispatchTest, NeedLoginTable)
{
    const struct {
        int text;
        bool need;
    } rows[] = {{2, true},   {9, true},    {11, true},  {12, true},  {13, true},  {19, true},
                {10, false}, {131, false}, {20, false}, {14, false}, {15, false}, {17, false}};
    for (const auto& r : rows) {
        // Each text is asked about twice: logged out, where the table decides, and logged in,
        // where no entry asks for a log-in any more.
        mainState(*m_main).loggedIn() = 0;
        EXPECT_EQ(m_main->needLogin(tr_(r.text)), r.need) << r.text;
        mainState(*m_main).loggedIn() = 1;
        EXPECT_FALSE(m_main->needLogin(tr_(r.text))) << r.text;
    }
}

TEST_F(DispatchTest, MenusOfLiveAndPlayback)
{
    // Flattens a menu into "text:number" strings, so that one comparison covers the entries, their
    // order and their numbers. The text comes from whatsThis, not from the visible label.
    auto entries = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << a->whatsThis() + QLatin1Char(':') + a->data().toString();
        return out;
    };
    m_main->buildMenu();
    ASSERT_NE(mainState(*m_main).setupMenu(), nullptr);
    EXPECT_EQ(mainState(*m_main).wnd()[Wnd_SetupMenu], mainState(*m_main).setupMenu());
    // All five setup entries carry the same text and differ in their number alone, which is the
    // second argument of runMenu; PendingActionRunsOnceAfterTheRightPassword shows 23 arriving as
    // the start menu.
    const QString s = tr_(2);
    EXPECT_EQ(entries(mainState(*m_main).setupMenu()),
              (QStringList{s + ":3", s + ":8", s + ":14", s + ":23", s + ":30"}));
    QStringList live = entries(mainState(*m_main).menu());
    EXPECT_EQ(live.size(), 11);
    EXPECT_EQ(live.last(), tr_(19) + ":0");
    // The number -1 stands for no fixed camera: zoom then takes the one under the place of the
    // menu.
    EXPECT_EQ(live[7], tr_(20) + ":-1");
    mainState(*m_main).loggedIn() = 1;
    m_main->buildMenu();
    // The last entry follows the log-in state: text 19 while logged out, text 17, the lock, while
    // logged in.
    EXPECT_EQ(entries(mainState(*m_main).menu()).last(), tr_(17) + ":0");

    bridgeState(g_api).play().mode = 1;
    m_main->buildMenu();
    EXPECT_EQ(mainState(*m_main).setupMenu(), nullptr);
    // The window slot has to be cleared together with the pointer, since loops over the slots,
    // such as hideAll, test for null and nothing else.
    EXPECT_EQ(mainState(*m_main).wnd()[Wnd_SetupMenu], nullptr);
    const QStringList pb = entries(mainState(*m_main).menu());
    ASSERT_EQ(pb.size(), 9);
    EXPECT_EQ(pb.first(), tr_(9) + ":0");
    EXPECT_EQ(pb.last(), tr_(32) + ":0");
    // g_api is global, so the mode is put back by hand.
    bridgeState(g_api).play().mode = 0;
}

TEST_F(DispatchTest, RefusedRightWarnsAndOpensNothing)
{
    m_main->show();
    logIn(3, QStringLiteral("abc")); // search only
    ASSERT_EQ(mainState(*m_main).loggedIn(), 1);
    const int before = logCount();
    // The guest is logged in, so what fails here is the right and not the log-in: message 296
    // appears, and neither the window nor a log record follows.
    m_main->runMenu(tr_(2), 3);
    EXPECT_FALSE(w(Wnd_Setup)->isVisible());
    EXPECT_TRUE(msg()->isVisible());
    EXPECT_EQ(msg()->m_text, tr_(296));
    EXPECT_EQ(logCount(), before);
    msg()->hideWnd();
    // The same user does have the search right, which shows that the refusal above was about setup
    // alone.
    m_main->runMenu(tr_(9), 0);
    EXPECT_TRUE(w(Wnd_Search)->isVisible());
    EXPECT_EQ(lastLog().type, LOG_SEARCH_START);
}

TEST_F(DispatchTest, PendingActionRunsOnceAfterTheRightPassword)
{
    m_main->show();
    mainState(*m_main).loginUser() = 0;
    // Nobody is logged in, so the request is kept and the log-in window comes up; the number 23
    // has to survive until the password is accepted.
    m_main->runMenu(tr_(2), 23);
    EXPECT_TRUE(w(Wnd_Login)->isVisible());
    EXPECT_EQ(mainState(*m_main).pendingMenu(), tr_(2));
    // logIn bypasses this window, so it is hidden by hand.
    w(Wnd_Login)->setVisible(false);

    // a wrong password keeps the action; nothing of the typed text reaches the log
    const int before = logCount();
    logIn(0, QStringLiteral("111"));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_TRUE(msg()->isVisible());
    EXPECT_EQ(msg()->m_text, tr_(290));
    EXPECT_EQ(logCount(), before);
    EXPECT_EQ(mainState(*m_main).pendingMenu(), tr_(2));
    msg()->hideWnd();
    // a password that starts like the stored one but runs on is wrong too
    logIn(0, QStringLiteral("11112"));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    msg()->hideWnd();

    // Counted again here, so that the difference below covers the successful log-in and what it
    // releases.
    const int logged = logCount();
    logIn(0, QStringLiteral("1111"));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 1);
    EXPECT_TRUE(w(Wnd_Setup)->isVisible());
    EXPECT_EQ(setupWndState(*m_main->wnd<TSetupWnd>(Wnd_Setup)).startMenu(), 23);
    EXPECT_TRUE(mainState(*m_main).pendingMenu().isEmpty());
    // The user table holds an index, not a time: the countdown is loaded with the value that list
    // 19 of the configuration has at that index.
    EXPECT_EQ(mainState(*m_main).autoOut(),
              g_obj.config->getvaluefromindex(19, prop<UserProp>(IDX_PROP_USER, 1).autolock));
    // the log-in, then the kept Setup, each once
    EXPECT_EQ(logCount(), logged + 2);
    EXPECT_EQ(lastLog().type, LOG_SETUP_START);

    // the keyboard answers once: a second reply is not taken as a log-in
    w(Wnd_Setup)->setVisible(false);
    // The lock logs out without opening the log-in window, so the reply sent next has no chosen
    // user waiting for it.
    m_main->runMenu(tr_(17), 0);
    ASSERT_EQ(mainState(*m_main).loggedIn(), 0);
    emit keyboard()->sg_reply(0, QStringLiteral("1111"));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_FALSE(w(Wnd_Setup)->isVisible());
}

TEST_F(DispatchTest, PlaybackKeyKeptWhileLoggedOutRunsOnce)
{
    m_main->show();
    // Play is pressed while nobody is logged in, so playback is kept as the pending action just as
    // a menu entry would be.
    m_main->evtKeydown(Qt::Key_Play);
    w(Wnd_Login)->setVisible(false);
    // Cleared right before the log-in, so that the decoder starts counted below come from the kept
    // action.
    dalsim::clearJournal();
    logIn(0, QStringLiteral("1111"));
    const size_t starts = dalsim::journalNames("DalDecStart").size();
    EXPECT_GT(starts, 0u);
    EXPECT_TRUE(mainState(*m_main).pendingMenu().isEmpty());
    // The journal is not cleared for the second log-in: an unchanged count means that the action
    // did not run again.
    m_main->runMenu(tr_(17), 0);
    logIn(0, QStringLiteral("1111"));
    EXPECT_EQ(dalsim::journalNames("DalDecStart").size(), starts);
    // The kept action has really started playback on the global bridge, so it is stopped and the
    // mode reset before the next test.
    g_api.decStop();
    g_api.setMode(0);
}

TEST_F(DispatchTest, MasterPasswordLogsInAsTheChosenUser)
{
    m_main->show();
    // The simulator supplies the master password. The log-in still counts as that of the chosen
    // entry: user 3 is the one logged in, and the log record carries the name "guest".
    logIn(3, QString::fromStdString(dalsim::masterPassword()));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 1);
    EXPECT_EQ(m_main->loginUser(), 3);
    EXPECT_STREQ(lastLog().text, "guest");
    // an index outside the table never logs in
    m_main->runMenu(tr_(17), 0);
    logIn(9, QString::fromStdString(dalsim::masterPassword()));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    msg()->hideWnd();
    // cancel changes nothing
    m_main->sl_fromLogin(2, 0);
    emit keyboard()->sg_reply(1, QStringLiteral("1111"));
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_FALSE(msg()->isVisible());
}

TEST_F(DispatchTest, LockWritesTheLogOutOfTheUserWhoWasIn)
{
    m_main->show();
    logIn(3, QStringLiteral("abc"));
    m_main->runMenu(tr_(17), 0);
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    // -1 is where the countdown rests after a log-out; the automatic log-out below ends at the
    // same value.
    EXPECT_EQ(mainState(*m_main).autoOut(), -1);
    EXPECT_EQ(lastLog().type, LOG_LOGOUT);
    EXPECT_STREQ(lastLog().text, "guest");
}

// Each entry of the context menu, logged in with every right: its window or its step, and the place of the menu
// forgotten; an entry it does not know, or one refused, keeps the place.
TEST_F(DispatchTest, EachMenuEntryRunsItsStep)
{
    m_main->show();
    logIn(0, QStringLiteral("1111"));
    ASSERT_EQ(mainState(*m_main).loggedIn(), 1);
    struct Case {
        int text;
        int wnd; // the window it shows, -1 none
        std::function<bool(TMain&)> ran;
    };
    // A row names a window, a check, or both in principle; an absent check is skipped. Playback is
    // the last row because it is stopped after the loop, so no later row runs with the decoder
    // going.
    const Case cases[] = {
        {2, Wnd_Setup, nullptr},
        {9, Wnd_Search, nullptr},
        {10, Wnd_Split, nullptr},
        {131, Wnd_Audio, nullptr},
        {11, Wnd_Backup, nullptr},
        {13, Wnd_Ptz, nullptr},
        {20, Wnd_Zoom, nullptr},
        {14, -1, [](TMain& m) { return mainState(m).seqOn() != 0; }},
        {15, -1, [](TMain& m) { return mainState(m).osdOn() != 0; }},
        {12, -1, [](TMain&) { return !dalsim::journalNames("DalDecStart").empty(); }},
    };
    for (const Case& c : cases) {
        // Windows, journal and both switches are reset for each row, so that a result cannot be
        // left over from the row before.
        hideAll();
        dalsim::clearJournal();
        mainState(*m_main).seqOn() = 0;
        mainState(*m_main).osdOn() = 0;
        // A place other than the origin, so that (0, 0) afterwards shows that the entry forgot it.
        mainState(*m_main).menuPos() = QPoint(10, 10);
        m_main->runMenu(tr_(c.text), 0);
        if (c.wnd >= 0) {
            EXPECT_TRUE(w(c.wnd)->isVisible()) << c.text;
        }
        if (c.ran) {
            EXPECT_TRUE(c.ran(*m_main)) << c.text;
        }
        EXPECT_EQ(mainState(*m_main).menuPos(), QPoint(0, 0)) << c.text;
    }
    g_api.decStop();
    g_api.setMode(0);
    hideAll();

    mainState(*m_main).menuPos() = QPoint(10, 10);
    m_main->runMenu(QStringLiteral("no such entry"), 0);
    EXPECT_EQ(mainState(*m_main).menuPos(), QPoint(10, 10));
    // Changes from the user with every right to the guest, whose missing backup right gives the
    // refused case.
    m_main->runMenu(tr_(17), 0);
    logIn(3, QStringLiteral("abc")); // search only
    mainState(*m_main).menuPos() = QPoint(10, 10);
    m_main->runMenu(tr_(11), 0);
    EXPECT_FALSE(w(Wnd_Backup)->isVisible());
    EXPECT_EQ(msg()->m_text, tr_(296));
    EXPECT_EQ(mainState(*m_main).menuPos(), QPoint(10, 10));
}

TEST_F(DispatchTest, ZoomTakesTheCameraOfTheKeyOrUnderTheMenu)
{
    m_main->show();
    // A number of 0 or more names the camera itself, so the place of the menu plays no part in the
    // choice.
    m_main->runMenu(tr_(20), 5);
    EXPECT_EQ(m_main->wnd<TZoomWnd>(Wnd_Zoom)->camera(), 5);
    EXPECT_TRUE(w(Wnd_Zoom)->isVisible());
    EXPECT_EQ(mainState(*m_main).menuPos(), QPoint(0, 0));
    w(Wnd_Zoom)->setVisible(false);
    g_api.dispLayout(2, 0);
    mainState(*m_main).menuPos() = QPoint(m_main->width() * 3 / 4, m_main->height() * 3 / 4);
    // The expected camera is looked up before the call, because running the entry resets menuPos
    // to (0, 0).
    const int want = g_api.findCell(mainState(*m_main).menuPos().x(), mainState(*m_main).menuPos().y());
    m_main->runMenu(tr_(20), -1);
    EXPECT_EQ(m_main->wnd<TZoomWnd>(Wnd_Zoom)->camera(), want);
}

// ---- Notifications ----

struct NoteCase {
    // One row of the notification table. The name becomes part of the test's name; type, val1,
    // val2, rs and strm are the arguments of sl_fromDvr; prepare may be empty, while check is
    // called without a test and has to be set.
    const char* name;
    int type, val1, val2, rs;
    const char* strm;
    std::vector<int> shown; // windows visible before
    std::function<void(DispatchTest&)> prepare;
    std::function<void(DispatchTest&, TMain&)> check;
};

class NotifyTest : public DispatchTest, public testing::WithParamInterface<NoteCase>
{
};

// The order matters: show the windows, wait for their own timers, prepare, attach the spies, send
// the note, let posted events run, check. Anything that happens before the spies are attached is
// not counted as an effect of the note.
TEST_P(NotifyTest, Dispatch)
{
    const NoteCase& c = GetParam();
    m_main->show();
    settle();
    // The status window is held back here and shown after the wait, or an opening timer could hide
    // it again before the note arrives.
    for (int id : c.shown)
        if (id != Wnd_Status) mainState(*m_main).wnd()[id]->setVisible(true);
    if (!c.shown.empty()) {
        // the windows' own timers of their showing (the search window drops the opening notice after 20 ms) have
        // run by the time a note comes; the notice shown is the note's
        QEventLoop loop;
        QTimer::singleShot(40, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (std::count(c.shown.begin(), c.shown.end(), Wnd_Status)) mainState(*m_main).wnd()[Wnd_Status]->setVisible(true);
    // Runs after the windows are up, so that showing them cannot change what it sets.
    if (c.prepare) c.prepare(*this);
    // New spies, the log count and an empty journal form the zero point from which the checks
    // count.
    m_setupReplies = std::make_unique<QSignalSpy>(m_main->wnd<TSetupWnd>(Wnd_Setup), &TSetupWnd::sg_reply);
    m_searchReplies = std::make_unique<QSignalSpy>(m_main->wnd<TSearchWnd>(Wnd_Search), &TSearchWnd::sg_reply);
    m_logBefore = logCount();
    dalsim::clearJournal();
    m_main->sl_fromDvr(c.type, c.val1, c.val2, c.rs, QString(), QString::fromUtf8(c.strm));
    // Effects that arrive as posted events have to be delivered before the check looks.
    settle();
    c.check(*this, *m_main);
    hideAll();
}

// The setup frame's answers other than the region report (50) that every show brings.
std::vector<int> setupAnswers(DispatchTest& t)
{
    std::vector<int> out;
    // The order of the answers is kept, and callers compare the whole list, so an additional
    // answer fails a test as well as a missing one.
    for (const QList<QVariant>& args : *t.m_setupReplies)
        if (args[0].toInt() != 50) out.push_back(args[0].toInt());
    return out;
}
const auto setupReply = [](int type) {
    // The type is captured by value, because the returned check is stored in the table and
    // outlives this call.
    return [type](DispatchTest& t, TMain&) { EXPECT_EQ(setupAnswers(t), std::vector<int>{type}); };
};
const auto noSetupReply = [](DispatchTest& t, TMain&) { EXPECT_TRUE(setupAnswers(t).empty()); };

// The values follow the order of the fields in NoteCase. Each row stands alone: it lists the
// windows it needs open and sets the state it depends on in prepare.
const NoteCase kNotes[] = {
    {"PanicRefreshesAndShows",
     SIG_IO_PANIC,
     1,
     0,
     0,
     "",
     {},
     {},
     [](DispatchTest&, TMain& m) {
         // val1 arrives as the panic state of the information bar, and the encoder is refreshed
         // exactly once.
         EXPECT_EQ(m.info()->m_panic, 1);
         EXPECT_EQ(dalsim::journalNames("DalEncrRefresh").size(), 1u);
     }},
    {"MotionTraceToTheOpenSetup", SIG_VIN_MDTRACE, 0, 0, 0, "", {Wnd_Setup}, {}, setupReply(48)},
    {"MotionTraceWithSetupClosed", SIG_VIN_MDTRACE, 0, 0, 0, "", {}, {}, noSetupReply},
    {"DhcpToTheOpenSetup", SIG_NET_ADDR, 0, 0, 0, "", {Wnd_Setup}, {}, setupReply(58)},
    {"DdnsToTheOpenSetup", SIG_NET_DDNS, 0, 0, 0, "ok", {Wnd_Setup}, {}, setupReply(62)},
    {"StorageInfoToTheOpenSetup",
     SIG_SD_INFO,
     0,
     0,
     0,
     "",
     {Wnd_Setup},
     {},
     [](DispatchTest& t, TMain& m) {
         // Reuses the plain reply check, then makes sure that the storage was queried once for the
         // note.
         setupReply(66)(t, m);
         EXPECT_EQ(dalsim::journalNames("DalEncrGetSdInfo").size(), 1u);
     }},
    // the information bar's network button: 1 connected, 2 not
    {"CableConnected",
     SIG_NET_CABLE,
     1,
     0,
     0,
     "",
     {},
     {},
     [](DispatchTest&, TMain& m) { EXPECT_EQ(m.info()->button(Info_Net)->state(), 1); }},
    {"CableDisconnected",
     SIG_NET_CABLE,
     0,
     0,
     0,
     "",
     {},
     [](DispatchTest& t) { t.infoBar()->setNetState(true); },
     [](DispatchTest&, TMain& m) { EXPECT_EQ(m.info()->button(Info_Net)->state(), 2); }},
    {"EmailSuccessLogged",
     SIG_EMAIL_RESULT,
     0,
     0,
     0,
     "Success",
     {},
     {},
     [](DispatchTest& t, TMain&) {
         // This row and the failure row below send the same numbers; the text "Success" or
         // "Failed" is what decides about the log record.
         EXPECT_EQ(t.logCount(), t.m_logBefore + 1);
         EXPECT_EQ(t.lastLog().type, LOG_EMAIL_SEND);
     }},
    {"EmailFailureNotLogged",
     SIG_EMAIL_RESULT,
     0,
     0,
     0,
     "Failed",
     {},
     {},
     [](DispatchTest& t, TMain&) { EXPECT_EQ(t.logCount(), t.m_logBefore); }},
    {"NtpTimeChange",
     SIG_NTP_TIMECHANGE,
     1700000000,
     0,
     0,
     "",
     {},
     {},
     [](DispatchTest& t, TMain&) {
         // val1 is the new time in seconds. One note causes one encoder stop and one setting of
         // the clock, and the time change is the newest log record.
         EXPECT_EQ(dalsim::journalNames("DalEncrStop").size(), 1u);
         EXPECT_EQ(dalsim::journalNames("DalSysSetTime").size(), 1u);
         EXPECT_EQ(t.lastLog().type, LOG_NTP_TIMECHANGE);
     }},
    {"SmartErrorsShowAMessage",
     SIG_ENC_SMART_ERR,
     0x5,
     0,
     0,
     "",
     {},
     [](DispatchTest& t) { t.smart().on = 1; },
     [](DispatchTest& t, TMain&) {
         // val1 is a bit mask with one bit per disk, counted from 1 in the texts: 0x5 is binary
         // 101, so bits 0 and 2 report HDD1 and HDD3. That makes two message lines, and the newest
         // log record is the one of HDD 3.
         EXPECT_TRUE(t.msg()->isVisible());
         EXPECT_EQ(t.msg()->m_lines.size(), 2);
         EXPECT_TRUE(t.msg()->m_lines[1].contains(QStringLiteral("(HDD3  ")));
         EXPECT_EQ(t.lastLog().type, LOG_SMART_ERROR);
         EXPECT_STREQ(t.lastLog().contents, "HDD 3 (0/0)");
     }},
    {"SmartErrorsOffSayNothing",
     SIG_ENC_SMART_ERR,
     0x5,
     0,
     0,
     "",
     {},
     [](DispatchTest& t) { t.smart().on = 0; },
     [](DispatchTest& t, TMain&) {
         // The same mask with the option off: neither a message nor a log record.
         EXPECT_FALSE(t.msg()->isVisible());
         EXPECT_EQ(t.logCount(), t.m_logBefore);
     }},
    {"SmartErrorsUnderTheSetupFrameLoggedNotShown",
     SIG_ENC_SMART_ERR,
     0x1,
     0,
     0,
     "",
     {Wnd_Setup},
     [](DispatchTest& t) { t.smart().on = 1; },
     [](DispatchTest& t, TMain&) {
         // The mask 0x1 reports one disk, so the log grows by one record, while the open setup
         // window keeps the message from showing.
         EXPECT_FALSE(t.msg()->isVisible());
         EXPECT_EQ(t.logCount(), t.m_logBefore + 1);
     }},
    {"UsbDetectFailedForSearch",
     SIG_BD_DETECT,
     Wnd_Search,
     TSearchWnd::Act_DetectUsb,
     0,
     "",
     {Wnd_Search},
     {},
     [](DispatchTest& t, TMain&) { EXPECT_EQ(t.m_searchReplies->size(), 0); }},
    {"UsbMountForSearch",
     SIG_BD_MOUNT,
     Wnd_Search,
     TSearchWnd::Act_MountUsb,
     1,
     "",
     {Wnd_Search},
     {},
     [](DispatchTest& t, TMain&) {
         // val1 names the window that asked and val2 its action, which comes back as the type of
         // the reply. rs is 1 here; the detect row above has 0 and gets no reply.
         auto& spy = *t.m_searchReplies;
         ASSERT_EQ(spy.size(), 1);
         EXPECT_EQ(spy[0][0].toInt(), int(TSearchWnd::Act_MountUsb));
     }},
    {"UsbDetectForSetup", SIG_BD_DETECT, Wnd_Setup, 74, 1, "", {Wnd_Setup}, {}, setupReply(74)},
    {"UsbPairNobodyAskedFor", SIG_BD_DETECT, Wnd_Setup, 75, 1, "", {Wnd_Setup}, {}, noSetupReply},
    {"BackupInfoClearsTheStatusFirst",
     SIG_BD_INFO,
     Wnd_Backup,
     29,
     0,
     "",
     {Wnd_Status},
     {},
     [](DispatchTest& t, TMain&) { EXPECT_FALSE(t.w(Wnd_Status)->isVisible()); }},
    {"RemoteTestLeavesBusyBackupOpen",
     SIG_NET_RS_TEST,
     0,
     0,
     59,
     "",
     {Wnd_Search, Wnd_Backup, Wnd_Login, Wnd_Split},
     [](DispatchTest&) { bridgeState(g_api).backup().busy = 1; },
     [](DispatchTest& t, TMain&) {
         // While a backup is busy the search and backup windows stay open, but the log-in window
         // is closed all the same.
         EXPECT_TRUE(t.w(Wnd_Search)->isVisible());
         EXPECT_TRUE(t.w(Wnd_Backup)->isVisible());
         EXPECT_FALSE(t.w(Wnd_Login)->isVisible());
         EXPECT_TRUE(t.w(Wnd_Split)->isVisible()); // ids 1 to 11 only
         // Set in prepare on the global bridge, so it is taken back here.
         bridgeState(g_api).backup().busy = 0;
     }},
    {"RemoteTestClosesIdleWindows",
     SIG_NET_RS_TEST,
     0,
     0,
     59,
     "",
     {Wnd_Search, Wnd_Setup, Wnd_Status},
     {},
     [](DispatchTest& t, TMain&) {
         // With no backup busy the search window closes too, along with setup and status.
         EXPECT_FALSE(t.w(Wnd_Search)->isVisible());
         EXPECT_FALSE(t.w(Wnd_Setup)->isVisible());
         EXPECT_FALSE(t.w(Wnd_Status)->isVisible());
     }},
    {"UpgradeStartClosesAllButStatus",
     SIG_FU_START,
     0,
     0,
     0,
     "",
     {Wnd_Search, Wnd_Status, Wnd_Backup},
     {},
     [](DispatchTest& t, TMain&) {
         // The status window is the exception among the three shown, and the encoder is stopped
         // once.
         EXPECT_FALSE(t.w(Wnd_Search)->isVisible());
         EXPECT_FALSE(t.w(Wnd_Backup)->isVisible());
         EXPECT_TRUE(t.w(Wnd_Status)->isVisible());
         EXPECT_EQ(dalsim::journalNames("DalEncrStop").size(), 1u);
     }},
    {"UpgradeFailedRestartsRecording",
     SIG_FU_END,
     0,
     0,
     0,
     "1.0.3.0",
     {},
     {},
     [](DispatchTest&, TMain& m) {
         // val1 0 means that the upgrade failed: the program is not marked for an upgrade exit,
         // and the encoder is started again.
         EXPECT_EQ(m.exitUpgrade(), 0);
         EXPECT_EQ(dalsim::journalNames("DalEncrStart").size(), 1u);
     }},
    {"UpgradeEndPreparesAndQuits",
     SIG_FU_END,
     1,
     0,
     0,
     "1.0.3.0",
     {},
     {},
     [](DispatchTest& t, TMain& m) {
         // val1 1 is the good end: the exit mark is set, the upgrade is the newest log record, and
         // the image file exists under the recorder's path.
         EXPECT_EQ(m.exitUpgrade(), 1);
         EXPECT_EQ(t.lastLog().type, LOG_NET_UPGRADE);
         EXPECT_TRUE(QFile::exists(dvrPath(QStringLiteral("/dvr/upgradeImage.raw"))));
     }},
    {"ShutdownForTheInstaller",
     SIG_SHUTDOWN,
     0,
     0,
     0,
     "",
     {},
     {},
     [](DispatchTest&, TMain& m) { EXPECT_EQ(m.exitUpgrade(), 1); }},
    {"StorageJobTextIgnored",
     2231,
     0,
     0,
     0,
     "x",
     {},
     {},
     [](DispatchTest&, TMain&) { EXPECT_TRUE(dalsim::journal().empty()); }},
};

// GoogleTest needs names that are unique within the suite and made of letters, digits and
// underscores, so a new row has to keep to that.
INSTANTIATE_TEST_SUITE_P(Codes, NotifyTest, testing::ValuesIn(kNotes),
                         [](const testing::TestParamInfo<NoteCase>& i) { return std::string(i.param.name); });

// ---- Remote setup ----

TEST_F(DispatchTest, RemoteSetupRunsAfterTheCancelOfTheOpenSetup)
{
    m_main->show();
    w(Wnd_Setup)->setVisible(true);
    // the setup frame's CANCEL starts an apply run
    TSetupth* th = m_main->setupth();
    // Shortens the wait before a run starts, so that two runs fit easily into the time limits
    // below.
    setupthState(*th).startDelayMs() = 1;
    // the request each run ended with, read on the thread itself
    std::vector<int> ran;
    // The list is filled on the worker thread and read by the test, so both sides take the lock.
    std::mutex ranLock;
    QObject::connect(
        th, &QThread::finished, th,
        [&] {
            std::lock_guard<std::mutex> l(ranLock);
            ran.push_back(th->flag());
        },
        Qt::DirectConnection);
    QSignalSpy runs(th, &QThread::finished);
    // rs 7 is the remote request. Handling it closes the open setup, whose cancel starts a run of
    // its own, so the remote request has to wait for that run to end.
    m_main->sl_fromDvr(SIG_NET_SETUP, 0, 0, 7);
    EXPECT_FALSE(w(Wnd_Setup)->isVisible());
    while (runs.size() < 2) ASSERT_TRUE(runs.wait(5000));
    // finished is emitted shortly before the thread has really ended, hence the wait before the
    // results are read.
    th->wait();
    std::lock_guard<std::mutex> l(ranLock);
    // 2 is the run of the cancel and 7 the remote request: both ran, in this order, and neither
    // replaced the other.
    EXPECT_EQ(ran, (std::vector<int>{2, 7}));
    EXPECT_TRUE(mainState(*m_main).afterApply().empty());
    EXPECT_TRUE(w(Wnd_Status)->isVisible());
}

// ---- Keys ----

struct KeyCase {
    // One row of the key table. The states seen in it are 1 for a press, 2 for a release and 4 for
    // a repeat, which arrives as a press; 3 posts nothing.
    const char* name;
    bool loggedIn;
    int open; // window shown, -1 none
    int state, key;
    int wantTo; // window id, Wnd_Main for the main window's own handler, -1 nowhere
    int wantType;
    int wantKey;
};

// F29 depends on the situation: logged in with no window open it acts as F23, the lock; with a
// window open it reaches that window as Escape. An open information bar does not count as a window
// and leaves the key to the main window.
const KeyCase kKeys[] = {
    {"F29LoggedInIsLock", true, -1, 1, Qt::Key_F29, Wnd_Main, QEvent::KeyPress, Qt::Key_F23},
    {"F29WithAWindowIsEscape", true, Wnd_Split, 1, Qt::Key_F29, Wnd_Split, QEvent::KeyPress, Qt::Key_Escape},
    {"F29LoggedOutIsEscape", false, Wnd_Audio, 1, Qt::Key_F29, Wnd_Audio, QEvent::KeyPress, Qt::Key_Escape},
    {"RepeatIsAPress", true, Wnd_Audio, 4, Qt::Key_Left, Wnd_Audio, QEvent::KeyPress, Qt::Key_Left},
    {"ReleaseToTheWindow", true, Wnd_Split, 2, Qt::Key_Enter, Wnd_Split, QEvent::KeyRelease, Qt::Key_Enter},
    {"OtherStatePostsNothing", true, Wnd_Split, 3, Qt::Key_Enter, -1, 0, 0},
    {"BarGoesToTheMain", true, Wnd_Info, 1, Qt::Key_3, Wnd_Main, QEvent::KeyPress, Qt::Key_3},
    {"NoWindowGoesToTheMain", false, -1, 1, Qt::Key_3, Wnd_Main, QEvent::KeyPress, Qt::Key_3},
};

class KeyRouteTest : public DispatchTest, public testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyRouteTest, Route)
{
    const KeyCase& c = GetParam();
    m_main->show();
    settle();
    // Removes whatever show() brought up, so that the window of the row is the one open.
    hideAll();
    mainState(*m_main).loggedIn() = c.loggedIn;
    // A marker: if it is still 3 afterwards, the key did not reload the log-out countdown.
    mainState(*m_main).autoOut() = 3;
    if (c.open >= 0) mainState(*m_main).wnd()[c.open]->setVisible(true);
    // Starts from layout 8, so that the change to layout 1 by the key 3 can be seen.
    g_api.dispLayout(8, 0);
    KeySpy spy;
    // States 2 and 3 are sent as SIG_KEY and the others as SIG_KEY_RMC, so both sources of keys
    // are used.
    m_main->sl_fromDvr(c.state == 2 || c.state == 3 ? SIG_KEY : SIG_KEY_RMC, c.state, c.key);
    settle();
    // Keeps the events whose receiver is one of the window slots; the spy also records those that
    // other objects receive.
    std::vector<KeySpy::Seen> toWindows;
    for (const auto& e : spy.seen)
        for (int id = 0; id <= Wnd_Audio; ++id)
            if (e.to == mainState(*m_main).wnd()[id]) toWindows.push_back(e);
    const int reloaded = g_obj.config->getvaluefromindex(19, prop<UserProp>(IDX_PROP_USER, 1).autolock);
    // The main window handles its keys without an event to a window slot, so the proof is the
    // changed state: logged out after the lock, or a single picture after the key 3.
    if (c.wantTo == Wnd_Main) {
        EXPECT_TRUE(toWindows.empty());
        if (c.wantKey == Qt::Key_F23) {
            EXPECT_EQ(mainState(*m_main).loggedIn(), 0); // Lock ran
        } else {
            EXPECT_EQ(bridgeState(g_api).live().layout, 1); // channel 3
        }
        // The lock ends the countdown at -1; the other keys of the main window leave the marker at
        // 3.
        EXPECT_EQ(mainState(*m_main).autoOut(), c.wantKey == Qt::Key_F23 ? -1 : 3); // not reloaded
    } else if (c.wantTo < 0) {
        EXPECT_TRUE(toWindows.empty());
        // Even the state that posts nothing counts as use of the recorder and reloads the
        // countdown.
        EXPECT_EQ(mainState(*m_main).autoOut(), reloaded);
    } else {
        ASSERT_EQ(toWindows.size(), 1u);
        EXPECT_EQ(toWindows[0].to, mainState(*m_main).wnd()[c.wantTo]);
        EXPECT_EQ(toWindows[0].type, c.wantType);
        EXPECT_EQ(toWindows[0].key, c.wantKey);
        EXPECT_EQ(mainState(*m_main).autoOut(), reloaded);
    }
    hideAll();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyRouteTest, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

TEST_F(DispatchTest, JogMovesTheOpenMenu)
{
    m_main->show();
    m_main->buildMenu();
    // popup() returns at once, unlike exec(), so the test can go on sending keys to the open menu.
    mainState(*m_main).menu()->popup(QPoint(40, 40));
    settle();
    ASSERT_TRUE(mainState(*m_main).menu()->isVisible());
    KeySpy spy;
    m_main->sl_fromDvr(SIG_KEY, 1, JOG_RIGHT_KEY);
    m_main->sl_fromDvr(SIG_KEY, 1, JOG_LEFT_KEY);
    settle();
    std::vector<int> keys;
    // Presses are enough here; releases would only add entries to the list.
    for (const auto& e : spy.seen)
        if (e.to == mainState(*m_main).menu() && e.type == QEvent::KeyPress) keys.push_back(e.key);
    // Turning right moves down the menu and turning left moves up, in the order sent.
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_Up}));
    mainState(*m_main).menu()->hide();
}

// ---- Tick ----

TEST_F(DispatchTest, StorageIsCheckedAtTheFirstTickThenEverySixty)
{
    std::vector<int> checks;
    // SIG_IO_MOVE serves as the tick. The 125 ticks are numbered 0 to 124, which takes in the
    // checks at 0, 60 and 120.
    for (int t = 0; t < 125; ++t) {
        // Cleared for each tick, so that a query found afterwards belongs to this tick.
        dalsim::clearJournal();
        m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
        if (!dalsim::journalNames("DalEncrGetSdInfo").empty()) checks.push_back(t);
    }
    EXPECT_EQ(checks, (std::vector<int>{0, 60, 120}));
    // during playback neither the storage nor the id countdown advance
    m_main->sl_fromDvr(SIG_IO_EVENT6, 7, 1);
    EXPECT_EQ(mainState(*m_main).idCount(), 5);
    bridgeState(g_api).play().playing = 1;
    // At 0 a storage check would be due, so its absence below is the effect of playback.
    mainState(*m_main).strgTick() = 0;
    dalsim::clearJournal();
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_TRUE(dalsim::journalNames("DalEncrGetSdInfo").empty());
    EXPECT_EQ(mainState(*m_main).idCount(), 5);
    bridgeState(g_api).play().playing = 0;
    // With playback over, five ticks take the countdown from 5 to 0, and the bar's m_en is then 0
    // as well.
    for (int t = 0; t < 5; ++t) m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(mainState(*m_main).idCount(), 0);
    EXPECT_EQ(m_main->info()->m_en, 0);
}

TEST_F(DispatchTest, PointerParkedAfterAMinuteAndHeldOnThePicture)
{
    const QSize out = TDVRAPI::outputSize(1);
    QCursor::setPos(100, 100);
    // Records the present place as the last one known, so that the first tick does not take the
    // pointer for moved.
    mainState(*m_main).mousePos() = m_main->mapFromGlobal(QCursor::pos());
    mainState(*m_main).idleTicks() = 0;
    // 61 idle ticks leave the pointer where it is; the next one parks it in the last pixel at the
    // lower right of the window.
    for (int t = 0; t < 61; ++t) m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(QCursor::pos(), QPoint(100, 100));
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(m_main->mapFromGlobal(QCursor::pos()), QPoint(m_main->width() - 1, m_main->height() - 1));

    // off the picture with no countdown: pulled back to its edge
    mainState(*m_main).autoOut() = 0;
    QCursor::setPos(m_main->mapToGlobal(QPoint(out.width() + 40, 20)));
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    // Only x was outside, by 40 pixels, so it is pulled back to the width while y stays 20.
    EXPECT_EQ(m_main->mapFromGlobal(QCursor::pos()), QPoint(out.width(), 20));
    // with the countdown running it stays, and the countdown is reloaded
    mainState(*m_main).autoOut() = 5;
    QCursor::setPos(m_main->mapToGlobal(QPoint(20, out.height() + 30)));
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(m_main->mapFromGlobal(QCursor::pos()), QPoint(20, out.height() + 30));
    // The moved pointer counts as use, so the countdown is loaded afresh from the user table.
    EXPECT_EQ(mainState(*m_main).autoOut(),
              g_obj.config->getvaluefromindex(19, prop<UserProp>(IDX_PROP_USER, 1).autolock));
}

TEST_F(DispatchTest, AutoLogoutClosesTheWindowsButNotDuringABackup)
{
    m_main->show();
    mainState(*m_main).loggedIn() = 1;
    mainState(*m_main).loginUser() = 3;
    // 10 would be used up well within the 40 ticks below if the busy backup did not hold the
    // log-out back.
    mainState(*m_main).autoOut() = 10;
    for (int id : {Wnd_Backup, Wnd_Split, Wnd_VKeyboard}) mainState(*m_main).wnd()[id]->setVisible(true);
    bridgeState(g_api).backup().busy = 1;
    for (int t = 0; t < 40; ++t) m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(mainState(*m_main).loggedIn(), 1);
    EXPECT_GT(mainState(*m_main).autoOut(), 0);

    bridgeState(g_api).backup().busy = 0;
    // From 2 the first tick still leaves the user logged in, and the second logs out.
    mainState(*m_main).autoOut() = 2;
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(mainState(*m_main).loggedIn(), 1);
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_EQ(mainState(*m_main).autoOut(), -1);
    // the log-out, then the backup window's own end as it closes
    EXPECT_EQ(lastLog().type, 0x5001);
    LogRecord out{};
    // The log is a ring, so the place is taken modulo its slots. The newest record is at first +
    // count - 1, and the one before it at first + count - 2: with first 0 and 5 records, that is
    // slot 3.
    ASSERT_TRUE(g_api.log()->read((g_api.log()->first() + logCount() - 2) % TLog::Slots, &out));
    EXPECT_EQ(out.type, LOG_AUTO_OUT);
    EXPECT_STREQ(out.text, "guest");
    EXPECT_FALSE(w(Wnd_Backup)->isVisible());
    EXPECT_FALSE(w(Wnd_Split)->isVisible());
    EXPECT_TRUE(w(Wnd_VKeyboard)->isVisible()); // keyboards stay
    hideAll();
}

TEST_F(DispatchTest, SequenceStepsAndStopsWhenEveryCameraIsHidden)
{
    g_api.dispLayout(2, 0);
    mainState(*m_main).seqOn() = 1;
    mainState(*m_main).nMainSeqDur() = 0; // a dwell of 0 steps on every tick
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    // Each tick moves on by one step, from the 0 set by dispLayout to 1 and then to 2.
    EXPECT_EQ(bridgeState(g_api).live().sw, 1);
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(bridgeState(g_api).live().sw, 2);

    // single cell: a hidden camera is stepped over; none left stops the sequence
    g_api.dispLayout(1, 0);
    // The layout call has put the picture back to camera 0. Camera 1 would be next, but it is
    // hidden, so the step goes on to 2.
    hideCamera(1);
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(bridgeState(g_api).live().sw, 2);
    // Takes the local view of all 16 cameras away. The next tick finds none to show, so it
    // switches the sequence off and leaves the picture at 2.
    for (int ch = 0; ch < 16; ++ch) prop<UserProp>(IDX_PROP_USER, 1).users[0].camlocal[ch] = 0;
    m_main->sl_fromDvr(SIG_IO_MOVE, 0, 0);
    EXPECT_EQ(mainState(*m_main).seqOn(), 0);
    EXPECT_EQ(bridgeState(g_api).live().sw, 2);
}

} // namespace
