// The settings-apply thread as the setup frame starts it: page applies, OK and CANCEL, import and defaults, and
// requests that arrive while a run is going. These cases also run under ThreadSanitizer (`make tsan`).
#include "mainfixture.h"
#include "mainpeer.h"
#include "setupthpeer.h"

#include "app/props_camera.h"
#include "app/props_network.h"
#include "app/props_record.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "main/tsetupth.h"
#include "root/dvrpath.h"
#include "toolkit/tstatuswnd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The edit copy of a section, as a page leaves it.
template <typename T> T& edited(int idx)
{
    // Being a free function, it can be called from captureless lambdas that convert to plain
    // function pointers, as the change lists below need. The cast is unchecked, so T has to be the
    // struct that belongs to idx.
    return *static_cast<T*>(g_obj.config->getproperty(idx, 0));
}

// Drives the thread only through the setup window's signals and learns of each end through m_ends.
// A case edits copy 0 of a section, sends a request and then compares copy 0 with copy 1, the
// settings in force, and with the journal of device calls.
class SetupThread : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        // Shortens the wait before a run starts. Cases that have to act while a run is still
        // pending raise it again before they send their request.
        setupthState(*m_main->setupth()).startDelayMs() = 1;
        // counted after the main window's own end handler, which is connected first
        QObject::connect(m_main->setupth(), &QThread::finished, &m_ctx, [this] { ++m_ends; });
    }
    TSetupWnd* setup() const { return m_main->wnd<TSetupWnd>(Wnd_Setup); }
    TStatusWnd* status() const { return m_main->wnd<TStatusWnd>(Wnd_Status); }
    // Sends one setup request and waits until `runs` runs of the thread have ended.
    void request(int type, int runs = 1)
    {
        // The count is read before the signal goes out, so the wait is for ends caused by this
        // request and not for earlier ones.
        const int before = m_ends;
        emit setup()->sg_request(type, 0, 0);
        waitRuns(before + runs);
    }
    void importFile(const QString& name)
    {
        const int before = m_ends;
        // Code 78 carries a file name, so it goes through the text signal; the wait is the same as
        // in request().
        emit setup()->sg_requestText(78, name, 0);
        waitRuns(before + 1);
    }
    void waitRuns(int n)
    {
        // Waiting runs the event loop, which also delivers the end notices that raise m_ends.
        // After 10 s the assertion fails, but it leaves only this helper: the calling case goes on
        // to its own checks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_ends >= n; }, 10000));
    }
    static int count(const std::vector<std::string>& names, const char* fn)
    {
        return int(std::count(names.begin(), names.end(), std::string(fn)));
    }
    static int indexOf(const std::vector<std::string>& names, const char* fn)
    {
        // Position of the first call of that name, or -1 if it was not made.
        const auto it = std::find(names.begin(), names.end(), std::string(fn));
        return it == names.end() ? -1 : int(it - names.begin());
    }
    template <typename T> void setBoth(int idx, void (*change)(T&))
    {
        // Changing both copies alike sets a starting state without leaving a difference for the
        // next apply to find. T can't be deduced from a lambda, so callers name it.
        change(prop<T>(idx, 0));
        change(prop<T>(idx, 1));
    }

    // Receiver of the connection made in SetUp. It is destroyed before the base fixture's members,
    // and the connection that captures this goes with it.
    QObject m_ctx;
    int m_ends = 0;
};

// The cases build on one another: each run brings both copies level, so the next case differs in
// its one field only. A changed dwell must not cause a mode switch of the output, while resolution
// and ratio each cause exactly one.
TEST_F(SetupThread, DisplayPageTouchesTheOutputOnlyForItsOwnFields)
{
    struct Case {
        const char* name;
        void (*change)(DisplayProp&);
        bool newOutput;
    };
    const Case cases[] = {
        {"SequenceDwellOnly", [](DisplayProp& d) { d.seqdur = 4; }, false},
        {"Resolution", [](DisplayProp& d) { d.res = 1; }, true},
        {"FourByThree", [](DisplayProp& d) { d.ratio = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(prop<DisplayProp>(IDX_PROP_DISPLAY, 0));
        dalsim::clearJournal();
        request(5);
        const auto names = dalsim::journalNames();
        EXPECT_EQ(count(names, "DalVoutSetVgaRes"), c.newOutput ? 1 : 0);
        EXPECT_EQ(std::memcmp(&prop<DisplayProp>(IDX_PROP_DISPLAY, 0), &prop<DisplayProp>(IDX_PROP_DISPLAY, 1),
                              sizeof(DisplayProp)),
                  0);
    }
    // The dwell set by the first case has survived the two later applies.
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 1).seqdur, 4);
}

TEST_F(SetupThread, TimeDifferenceMovesTheClockOnce)
{
    // The same difference is sent by a page apply (31) and by OK (1), as either may be the one
    // that moves the clock.
    for (int flag : {31, 1}) {
        SCOPED_TRACE(flag);
        prop<DateTimeProp>(IDX_PROP_DT, 0).diff = 3600;
        dalsim::clearJournal();
        request(flag);
        auto names = dalsim::journalNames();
        // Exactly one call is required before positions are compared, so the clock's index is
        // known to be real.
        ASSERT_EQ(count(names, "DalSysSetTime"), 1);
        // recording stops around the change of clock
        EXPECT_LT(indexOf(names, "DalEncrStop"), indexOf(names, "DalSysSetTime"));
        EXPECT_LT(indexOf(names, "DalSysSetTime"), indexOf(names, "DalEncrStart"));
        // The difference is used up by the run. With 0 in both copies, the repeated request below
        // starts with no 3600 s pending.
        EXPECT_EQ(prop<DateTimeProp>(IDX_PROP_DT, 0).diff, 0);
        EXPECT_EQ(prop<DateTimeProp>(IDX_PROP_DT, 1).diff, 0);

        // nothing new: the clock stays
        dalsim::clearJournal();
        request(flag);
        EXPECT_EQ(count(dalsim::journalNames(), "DalSysSetTime"), 0);
    }
}

TEST_F(SetupThread, CancelRestoresTheSettingsInForceAndNeverTheClock)
{
    prop<DisplayProp>(IDX_PROP_DISPLAY, 0).res = 1; // a resolution preview
    prop<DateTimeProp>(IDX_PROP_DT, 0).diff = 600;
    dalsim::clearJournal();
    request(2);
    const auto names = dalsim::journalNames();
    // The edit copy is back at the value in force, 0, and the pending 600 s are dropped without
    // being applied.
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 0).res, 0);
    EXPECT_EQ(prop<DateTimeProp>(IDX_PROP_DT, 0).diff, 0);
    // The previewed resolution differs from the one in force, so the output has to be set once
    // more to go back.
    EXPECT_EQ(count(names, "DalVoutSetVgaRes"), 1);
    EXPECT_EQ(count(names, "DalSysSetTime"), 0);
    // CANCEL is a setup stop as well: the OSD lock is released
    EXPECT_EQ(int(bridgeState(g_api).live().osdLock), 0);
}

TEST_F(SetupThread, OkWithStorageChangedStopsTheEncoderAroundThePushes)
{
    // Flipping the bit makes a real change whatever value the fixture started with.
    prop<StorageProp>(IDX_PROP_STORAGE, 0).overwrite ^= 1;
    dalsim::clearJournal();
    request(1);
    const auto names = dalsim::journalNames();
    const int stop = indexOf(names, "DalEncrStop"), push = indexOf(names, "DalEncrSetAd"),
              start = indexOf(names, "DalEncrStart");
    // A missing call has index -1, which would pass the less-than check below, so the stop is
    // first shown to exist.
    ASSERT_GE(stop, 0);
    EXPECT_LT(stop, push);
    EXPECT_LT(push, start);
    // nothing else changed: no other section is pushed
    EXPECT_EQ(count(names, "DalVoutSetVgaRes"), 0);
    EXPECT_EQ(count(names, "DalSetUserInfo"), 0);
    EXPECT_EQ(prop<StorageProp>(IDX_PROP_STORAGE, 1).overwrite, prop<StorageProp>(IDX_PROP_STORAGE, 0).overwrite);
}

// OK keeps and CANCEL drops a changed recording section; either way the encoder learns the section in force
// between its stop and its start, once for each section that changed.
TEST_F(SetupThread, OkAndCancelPushEachChangedRecordingSectionWhileTheEncoderStands)
{
    // Each entry of changes touches one section, so the length of the list is also the number of
    // pushes expected: 1 for the single cases, 2 for holiday and event together.
    struct Case {
        const char* name;
        int flag;
        std::vector<void (*)()> changes;
    };
    const Case cases[] = {
        {"RecordOnOk", 1, {[] { edited<RecordProp>(IDX_PROP_RECORD).entry[2].recType ^= 1; }}},
        {"GroupOnOk", 1, {[] { edited<GroupProp>(IDX_PROP_GROUP).group[1][0].contFps ^= 1; }}},
        {"ScheduleOnCancel", 2, {[] { edited<ScheduleProp>(IDX_PROP_SCHEDULE).cells[3][9] ^= 1; }}},
        {"HolidayAndEventOnOk",
         1,
         {[] { edited<HolidayProp>(IDX_PROP_HOLIDAY).day[4][7] ^= 1; },
          [] { edited<EventProp>(IDX_PROP_EVENT).cell[1][2] ^= 2; }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto change : c.changes) change();
        dalsim::clearJournal();
        request(c.flag);
        const auto names = dalsim::journalNames();
        const int stop = indexOf(names, "DalEncrStop"), start = indexOf(names, "DalEncrStart");
        ASSERT_GE(stop, 0);
        ASSERT_GT(start, stop);
        int pushed = 0;
        // Counts the pushes strictly between the first stop and the first start. Together with the
        // total below this shows that none happened outside that span: for two changed sections
        // both counts have to be 2.
        for (int i = stop + 1; i < start; ++i) pushed += names[size_t(i)] == "DalEncrRefresh";
        EXPECT_EQ(pushed, int(c.changes.size()));
        EXPECT_EQ(count(names, "DalEncrRefresh"), int(c.changes.size()));
    }
}

TEST_F(SetupThread, RemovedUserIsLoggedOutOnOk)
{
    // The user has to exist in both copies first; blanking the name in the edit copy alone is then
    // what counts as a removal.
    setBoth<UserProp>(IDX_PROP_USER, [](UserProp& u) { std::strcpy(u.users[2].name, "guest"); });
    mainState(*m_main).loginUser() = 2;
    mainState(*m_main).loginSel() = 2;
    mainState(*m_main).loggedIn() = 1;
    m_main->info()->setLockState(false);
    prop<UserProp>(IDX_PROP_USER, 0).users[2].name[0] = '\0';
    dalsim::clearJournal();
    request(1);

    EXPECT_EQ(mainState(*m_main).loggedIn(), 0);
    EXPECT_EQ(m_main->loginUser(), 0);
    EXPECT_EQ(mainState(*m_main).loginSel(), 0);
    // The log record still carries the removed user's name, although that entry is already blank
    // in the edit copy.
    const LogRecord rec = g_api.log()->lastrecord();
    EXPECT_EQ(rec.type, 0x2002);
    EXPECT_STREQ(rec.text, "guest");
    const auto calls = dalsim::journal();
    // Matches the log-in call with an empty quoted name, not just any log-in. The search for the
    // user table then starts from this position, which proves the order.
    const auto out = std::find(calls.begin(), calls.end(), dalsim::Call{"DalLogin", "\"\""});
    ASSERT_NE(out, calls.end());
    // the device learns the new user table after the log-out
    EXPECT_NE(std::find_if(out, calls.end(), [](const dalsim::Call& c) { return c.fn == "DalSetUserInfo"; }),
              calls.end());
}

TEST_F(SetupThread, UserPageKeepsALoggedInUserWhoseEntryStays)
{
    setBoth<UserProp>(IDX_PROP_USER, [](UserProp& u) { std::strcpy(u.users[1].name, "op"); });
    mainState(*m_main).loginUser() = 1;
    mainState(*m_main).loggedIn() = 1;
    // Entry 3 differs between the copies, so the run has a changed user table to apply, while
    // entry 1 of the logged-in user is the same in both.
    prop<UserProp>(IDX_PROP_USER, 0).users[3].setup = 1; // another user's right
    std::strcpy(prop<UserProp>(IDX_PROP_USER, 0).users[3].name, "new");
    request(32);
    EXPECT_EQ(mainState(*m_main).loggedIn(), 1);
    EXPECT_EQ(m_main->loginUser(), 1);
}

TEST_F(SetupThread, ImportRefusesForeignFilesAndNamesOutsideTheBackupFolder)
{
    // The same good file is placed in the backup folder, in a folder below it and outside it. The
    // refused names that point to such a copy therefore fail because of their path, not because of
    // a bad or absent file.
    QDir().mkpath(dvrPath(QStringLiteral("/backup/sub")));
    QDir().mkpath(dvrPath(QStringLiteral("/etc")));
    // a file of this recorder: the live settings with another dwell
    prop<DisplayProp>(IDX_PROP_DISPLAY, 1).seqdur = 3;
    // Writes the dwell of 3 to the file that is copied below. Both copies are then set to 0, so a
    // 3 seen later can only have come from an import.
    g_obj.config->save(-1);
    setBoth<DisplayProp>(IDX_PROP_DISPLAY, [](DisplayProp& d) { d.seqdur = 0; });
    for (const char* to : {"/backup/good.conf", "/backup/sub/good.conf", "/etc/good.conf"})
        ASSERT_TRUE(QFile::copy(dvrPath(QStringLiteral("/dvr/t.conf")), dvrPath(QString::fromLatin1(to))));
    QFile foreign(dvrPath(QStringLiteral("/backup/other.conf")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // Readable as settings, but it names a different model.
    foreign.write("[DEVICES]\nmodel=XR-9\nvideos=8\n");
    foreign.close();

    for (const char* name : {"other.conf", "../etc/good.conf", "sub/good.conf", "..", "missing.conf"}) {
        SCOPED_TRACE(name);
        // A fresh spy for each name, so the failure text of an earlier refusal can't count for
        // this one.
        QSignalSpy texts(m_main.get(), &TMain::sg_ctrlStatus);
        importFile(QString::fromLatin1(name));
        const bool failed = std::any_of(texts.begin(), texts.end(), [](const QList<QVariant>& a) {
            return a[0].toInt() == SIG_STATUS_TEXT && a[2].toString() == g_obj.string->text(283);
        });
        EXPECT_TRUE(failed);
        EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 0).seqdur, 0);
    }

    // Taken by value, as the reference would follow any later change of the live record.
    const DeviceRecord before = prop<DeviceRecord>(IDX_PROP_DEVICES, 1);
    dalsim::clearJournal();
    importFile(QStringLiteral("good.conf"));
    // into the edit copy only; OK applies it later
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 0).seqdur, 3);
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 1).seqdur, 0);
    // The device's own identity is not replaced by what the file says.
    EXPECT_STREQ(prop<DeviceRecord>(IDX_PROP_DEVICES, 0).model, before.model);
    EXPECT_EQ(prop<DeviceRecord>(IDX_PROP_DEVICES, 0).videos, before.videos);
    // the previews follow the imported settings
    const auto names = dalsim::journalNames();
    EXPECT_GT(count(names, "DalVinSetColor"), 0);
    EXPECT_EQ(count(names, "DalVoutSetVgaRes"), 1);
}

TEST_F(SetupThread, DefaultsGoIntoTheEditCopy)
{
    setBoth<DisplayProp>(IDX_PROP_DISPLAY, [](DisplayProp& d) { d.seqdur = 4; });
    request(79);
    // Only the edit copy moves away from 4; the settings in force keep it until they are applied.
    EXPECT_NE(prop<DisplayProp>(IDX_PROP_DISPLAY, 0).seqdur, 4);
    EXPECT_EQ(prop<DisplayProp>(IDX_PROP_DISPLAY, 1).seqdur, 4);
}

TEST_F(SetupThread, AQuickSecondApplyRunsAfterTheFirst)
{
    // Long enough that the first run is still in its start delay when the second request arrives.
    setupthState(*m_main->setupth()).startDelayMs() = 100;
    prop<AudioProp>(IDX_PROP_AUDIO, 0).out = 3;
    prop<StorageProp>(IDX_PROP_STORAGE, 0).overwrite ^= 1;
    dalsim::clearJournal();
    const int before = m_ends;
    emit setup()->sg_request(17, 0, 0);
    emit setup()->sg_request(33, 0, 0);
    // The running request isn't in the queue; only the one that waits is.
    EXPECT_EQ(mainState(*m_main).setupQueue().size(), 1);
    waitRuns(before + 2);

    const auto names = dalsim::journalNames();
    ASSERT_GE(indexOf(names, "DalAinLink"), 0);
    // The audio call of request 17 comes before the storage push of request 33, so the runs don't
    // overlap or change places.
    EXPECT_LT(indexOf(names, "DalAinLink"), indexOf(names, "DalEncrSetAd"));
    EXPECT_EQ(prop<AudioProp>(IDX_PROP_AUDIO, 1).out, 3);
    // The output setting counts from 1 and the channel from 0: out 3 gives channel 2.
    EXPECT_EQ(mainState(*m_main).audioCh(), 2);
    EXPECT_EQ(prop<StorageProp>(IDX_PROP_STORAGE, 1).overwrite, prop<StorageProp>(IDX_PROP_STORAGE, 0).overwrite);
    EXPECT_TRUE(mainState(*m_main).setupQueue().isEmpty());
    EXPECT_EQ(m_main->setupth()->flag(), 33);
}

TEST_F(SetupThread, AudioPageSetsTheOutputEvenUnchanged)
{
    // Both copies hold 2, so nothing differs. No link is pushed, yet the output is still set, to
    // channel 1.
    setBoth<AudioProp>(IDX_PROP_AUDIO, [](AudioProp& a) { a.out = 2; });
    dalsim::clearJournal();
    request(17);
    EXPECT_EQ(count(dalsim::journalNames(), "DalAinLink"), 0);
    EXPECT_EQ(mainState(*m_main).audioCh(), 1);
    EXPECT_EQ(dalsim::audioOut(), 1);
}

TEST_F(SetupThread, OsdLanguageSwitchesBeforeTheRun)
{
    // Holds the run back for 300 ms, so what is seen right after the signal can't be the work of
    // the thread.
    setupthState(*m_main->setupth()).startDelayMs() = 300;
    std::strcpy(prop<OsdProp>(IDX_PROP_OSD, 0).lang, "Korean");
    // A value other than 0, so that the reset checked below is visible.
    mainState(*m_main).strgTick() = 30;
    const int before = m_ends;
    emit setup()->sg_request(4, 0, 0);
    // switched on the GUI thread, before the run has applied anything
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Dotum"));
    EXPECT_EQ(mainState(*m_main).strgTick(), 0);
    EXPECT_TRUE(status()->isVisible());
    waitRuns(before + 1);
    EXPECT_STREQ(prop<OsdProp>(IDX_PROP_OSD, 1).lang, "Korean");
    // The application font belongs to the whole process, so the case goes back to English at its
    // end.
    g_obj.string->setLanguage(QStringLiteral("English"), QStringLiteral("Korean"));
}

TEST_F(SetupThread, AddressWithDhcpLeavesTheStatusUp)
{
    // DHCP is on in both copies, which leaves the DNS address as the only difference for the first
    // run.
    setBoth<NetAddrProp>(IDX_PROP_NETADDR, [](NetAddrProp& a) { a.dhcp = 1; });
    std::strcpy(prop<NetAddrProp>(IDX_PROP_NETADDR, 0).dns, "10.0.0.53");
    request(24);
    EXPECT_EQ(setupthState(*m_main->setupth()).addrChanged().load(), 1);
    EXPECT_TRUE(status()->isVisible());
    // with nothing changed the pop-up goes 2 s after the run
    request(24);
    // The first run brought the copies level, so the second finds no change and clears the mark.
    EXPECT_EQ(setupthState(*m_main->setupth()).addrChanged().load(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !status()->isVisible(); }, 5000));
}

TEST_F(SetupThread, WindowGoneDuringARunEndsItWithoutItsWindowSteps)
{
    // Leaves time to destroy the window before the run gets to its work.
    setupthState(*m_main->setupth()).startDelayMs() = 20;
    prop<DisplayProp>(IDX_PROP_DISPLAY, 0).res = 1;
    emit setup()->sg_request(5, 0, 0);
    // The GUI thread is blocked in the destructor here. A run that waited for that thread to do a
    // window step would never end, and neither would this line.
    m_main.reset(); // waits for the run, which must not wait for the window
    SUCCEED();
}

} // namespace
