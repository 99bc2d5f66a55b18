#include "startup/startup.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/tdvrth.h"
#include "dvr/dvrsig.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "main/tsetupth.h"
#include "main/ttestwnd.h"
#include "msgcapture.h"
#include "root/dvrpath.h"
#include "dvrfixture.h"
#include "mainpeer.h"
#include "setupthpeer.h"
#include "toolkit/tbackgrnd.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QProcess>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>

namespace
{

// Runs the program's start-up on the real objects and the simulated layer in the sandbox root; only the seams
// (detach, event loops, power-off wait) are the test's.
class StartupTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        writeFile("/dvr/board_ok.txt", "");
        m_seams.runMainLoop = [this](TMain& main) {
            ++m_mainLoops;
            if (m_onMainLoop) m_onMainLoop(main);
            mainState(main).exitUpgrade() = m_upgrade;
            mainState(main).exitPowerOff() = m_poweroff;
            return 5;
        };
        m_seams.runBoardTest = [this](TTestWnd& dialog) {
            ++m_boardTests;
            if (m_onBoardTest) m_onBoardTest(dialog);
            return 3;
        };
        m_seams.waitForPowerOff = [this] { ++m_powerWaits; };
    }
    void TearDown() override
    {
        // the endings that keep the singletons and the board-test windows leave them to the test
        delete g_obj.testWnd;
        delete g_obj.backgrnd;
        delete g_obj.string;
        delete g_obj.res;
        delete g_obj.config;
        g_obj = AppObjects{};
        DvrFixture::TearDown();
    }
    int run(const char* arg0 = "recorder")
    {
        m_args = {QByteArray(arg0), QByteArray("-disablewdt")};
        m_argv = {m_args[0].data(), m_args[1].data(), nullptr};
        return runRecorder(2, m_argv.data(), m_seams);
    }
    void releaseSingletons()
    {
        delete g_obj.string;
        delete g_obj.res;
        delete g_obj.config;
        g_obj = AppObjects{};
    }

    StartupSeams m_seams;
    std::function<void(TMain&)> m_onMainLoop;
    std::function<void(TTestWnd&)> m_onBoardTest;
    int m_upgrade = 0;
    int m_poweroff = 0;
    int m_mainLoops = 0;
    int m_boardTests = 0;
    int m_powerWaits = 0;
    QList<QByteArray> m_args;
    std::vector<char*> m_argv;
};

TEST_F(StartupTest, NormalRunBuildsEverythingThenCleansUpInOrder)
{
    MsgCapture log;
    QPointer<TMain> window;
    QPointer<TRes> res;
    bool resGoesAfterTextsBeforeConfig = false;
    bool windowGoesLast = false;
    m_onMainLoop = [&](TMain& main) {
        window = &main;
        res = g_obj.res;
        ASSERT_NE(g_obj.string, nullptr);
        ASSERT_NE(g_obj.res, nullptr);
        ASSERT_NE(g_obj.config, nullptr);
        EXPECT_EQ(QApplication::style(), g_obj.res->style());
        EXPECT_EQ(g_obj.res->screenSize(), QSize(1280, 1024)); // the last output size of the simulated board
        EXPECT_EQ(main.m_id, 14);
        EXPECT_EQ(main.size(), QSize(1280, 1024));
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(g_obj.testWnd, nullptr);
        EXPECT_EQ(g_obj.backgrnd, nullptr);
        // the video standard is settled before the device record is built from the board
        const std::vector<std::string> calls = dalsim::journalNames();
        const auto at = [&](const char* fn) { return std::find(calls.begin(), calls.end(), fn) - calls.begin(); };
        EXPECT_LT(at("DalCmd"), at("DalGetCaps"));
        QObject::connect(g_obj.res, &QObject::destroyed,
                         [&] { resGoesAfterTextsBeforeConfig = !g_obj.string && g_obj.config; });
        QObject::connect(&main, &QObject::destroyed, [&] { windowGoesLast = !g_obj.string && !g_obj.config; });
    };
    EXPECT_EQ(run(), 5);
    EXPECT_EQ(m_mainLoops, 1);
    EXPECT_EQ(m_powerWaits, 0);
    EXPECT_TRUE(log.debug.contains("screen size cx:1280 cy:1024\n"));
    EXPECT_TRUE(resGoesAfterTextsBeforeConfig);
    EXPECT_TRUE(windowGoesLast);
    EXPECT_TRUE(res.isNull());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(g_obj.string, nullptr);
    EXPECT_EQ(g_obj.res, nullptr);
    EXPECT_EQ(g_obj.config, nullptr);
}

// A whole start, run and exit in an empty current folder (the root folder once the recorder has detached) leave
// nothing there.
TEST_F(StartupTest, CurrentFolderStaysEmpty)
{
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    m_onMainLoop = [&](TMain& main) {
        // the device start and a settings save while the main window runs
        main.sl_initDvr();
        g_obj.config->save(-1);
    };
    EXPECT_EQ(run(), 5);
    QDir::setCurrent(before);
    EXPECT_TRUE(
        QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(StartupTest, ConfigurationFileIsWrittenAtEveryStart)
{
    writeFile("/dvr/Q7-SIM-16.conf", "[DTFORM]\ndate = 2\n");
    m_poweroff = 1; // keeps the manager for a look
    run();
    ASSERT_NE(g_obj.config, nullptr);
    EXPECT_EQ(g_obj.config->path(), QStringLiteral("/dvr/Q7-SIM-16.conf"));
    const QByteArray file = readFile("/dvr/Q7-SIM-16.conf");
    EXPECT_FALSE(file.contains("date = 2"));
    EXPECT_TRUE(file.contains("date=2"));
    EXPECT_TRUE(file.contains("tzone=GMT+09:00 Seoul"));
    const auto* dev = props::section<IDX_PROP_DEVICES>(1);
    EXPECT_STREQ(dev->tzone, "GMT+09:00 Seoul");
    EXPECT_STREQ(dev->oem, "Q7");
}

// What a start writes: DEVICES and the sections of the all-sections write, owner-only; the same text again when the
// file is made anew; and an import of that file leaves the edit copy as it was.
TEST_F(StartupTest, StartWritesEveryGroupAndTheSameTextAgain)
{
    const QString conf = QStringLiteral("/dvr/Q7-SIM-16.conf");
    m_poweroff = 1;
    run();
    const QByteArray first = readFile(conf);
    QSettings file(rootPath(conf), QSettings::IniFormat);
    const QStringList written = {
        "DEVICES", "OSD",     "DISPLAY",  "DTFORM",     "INFOBAR", "SPOT",     "COLOR", "RECORD",  "GROUP", "SCHEDULE",
        "HOLIDAY", "EVENT",   "CAMERA",   "PRIVATE",    "AUDIO",   "MOTION",   "ALARM", "PTZ",     "POS",   "CONTROL",
        "NETADDR", "NETPORT", "NETEMAIL", "NETCONTROL", "NETDDNS", "DATETIME", "USER",  "STORAGE", "SMART"};
    QStringList groups = file.childGroups();
    groups.sort();
    QStringList expected = written;
    expected.sort();
    EXPECT_EQ(groups, expected);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(rootPath(conf)) & others, QFile::Permissions());

    // the edit copy, level with the live copy, does not change when the file is imported into it (but for the
    // board words of the device record, which the file does not hold)
    const auto image = [](int id) {
        QByteArray bytes(static_cast<const char*>(g_obj.config->getproperty(id, 0)), TProperty::sectionSize(id));
        if (id == IDX_PROP_DEVICES) {
            auto* d = reinterpret_cast<DeviceRecord*>(bytes.data());
            d->boardWord1 = d->boardWord2 = d->boardWord3 = 0;
        }
        return bytes;
    };
    g_obj.config->reload(QString());
    std::vector<QByteArray> before;
    for (int id = 0; id < IDX_PROP_COUNT; ++id) before.push_back(image(id));
    EXPECT_EQ(g_obj.config->reload(conf), 0);
    for (int id = 0; id < IDX_PROP_COUNT; ++id) EXPECT_EQ(image(id), before[id]) << TProperty::groupName(id);

    releaseSingletons();
    QFile::remove(rootPath(conf));
    run();
    EXPECT_EQ(readFile(conf), first);
}

// Values no page offers, at the ends of the integer range: the start takes them in range and saves them so.
TEST_F(StartupTest, OutOfRangeValuesAreBoundedWhenRead)
{
    writeFile("/dvr/Q7-SIM-16.conf", "[AUDIO]\nout=-2147483648\n[POS]\ns[0].channel=-2147483648\n"
                                     "s[1].channel=2147483647\n[DISPLAY]\nratio=-2147483648\n");
    m_poweroff = 1;
    run();
    const auto* audio = props::section<IDX_PROP_AUDIO>(1);
    const auto* pos = props::section<IDX_PROP_POS>(1);
    EXPECT_EQ(audio->out, 1);
    EXPECT_EQ(pos->s[0].channel, 1);
    EXPECT_EQ(pos->s[1].channel, 2);
    const QByteArray file = readFile("/dvr/Q7-SIM-16.conf");
    EXPECT_FALSE(file.contains("2147483648")) << file.constData();
    EXPECT_FALSE(file.contains("2147483647")) << file.constData();
}

// SIGTERM while the apply thread pushes a section: the settings stay until the thread has ended.
TEST_F(StartupTest, TerminationDuringAnApplyWaitsForTheApplyThread)
{
    std::mutex lock;
    std::condition_variable cv;
    bool held = false, configGone = false;
    QThread* gui = QThread::currentThread();
    // the apply thread's audio push is held until the settings are gone or the thread is asked to end
    dalsim::setCallHook([&](const std::string& fn) {
        if (fn != "DalAoutSet" || QThread::currentThread() == gui) return;
        std::unique_lock<std::mutex> l(lock);
        held = true;
        cv.notify_all();
        while (!configGone && !QThread::currentThread()->isInterruptionRequested())
            cv.wait_for(l, std::chrono::milliseconds(10));
    });
    m_onMainLoop = [&](TMain& main) {
        QObject::connect(g_obj.config, &QObject::destroyed, [&] {
            std::lock_guard<std::mutex> l(lock);
            configGone = true;
            cv.notify_all();
        });
        // the user edits once the recorder is up: its device start makes the edit copy the live one again
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(main).ready() == 1; }, 10000));
        props::section<IDX_PROP_AUDIO>(0)->out = 2;
        setupthState(*main.setupth()).startDelayMs() = 0;
        main.startSetupth(1, 0, 0); // the whole setup's OK
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> l(lock);
                return held;
            },
            10000));
        main.sl_shutdown(); // what SIGTERM does
    };
    EXPECT_EQ(run(), 5);
    EXPECT_EQ(g_obj.config, nullptr);
    dalsim::setCallHook(nullptr);
}

// Ends the event loop once `when` holds, at the next step the apply thread hands to the GUI thread: the loop ends
// (as a TERM ends it) while the thread is in the middle of its run.
class EndLoopWhen : public QObject
{
public:
    EndLoopWhen(QEventLoop& loop, std::function<bool()> when) : m_loop(loop), m_when(std::move(when))
    {
        qApp->installEventFilter(this);
    }
    ~EndLoopWhen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MetaCall && m_when()) m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
    std::function<bool()> m_when;
};

// SIGTERM while a PC's OK is being applied, after its first changed section and before its last: both are saved.
TEST_F(StartupTest, TerminationDuringARemoteApplySavesAllOfIt)
{
    int heat = 0;
    m_onMainLoop = [&](TMain& main) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(main).ready() == 1; }, 10000));
        // the edit copy as a PC's uploaded file leaves it: two sections far apart in the apply's order
        auto* audio = props::section<IDX_PROP_AUDIO>(0);
        auto* smart = props::section<IDX_PROP_SMART>(0);
        audio->out = 2;
        heat = smart->heat = (smart->heat + 1) % 13;
        setupthState(*main.setupth()).startDelayMs() = 0;
        QEventLoop loop;
        const EndLoopWhen end(loop, [] { return props::section<IDX_PROP_AUDIO>(1)->out == 2; });
        g_api.notify(SIG_NET_SETUP, 0, 0, 1);
        loop.exec();
        ASSERT_NE(props::section<IDX_PROP_SMART>(1)->heat, heat);
        main.sl_shutdown(); // what SIGTERM does
    };
    EXPECT_EQ(run(), 5);
    QSettings file(rootPath("/dvr/Q7-SIM-16.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("AUDIO/out").toInt(), 2);
    EXPECT_EQ(file.value("SMART/heat").toInt(), heat);
}

// A job of the bridge that still holds its last text when the run ends is ended before the settings go.
TEST_F(StartupTest, EndingStopsTheJobThread)
{
    QDir().mkpath(rootPath("/backup"));
    m_onMainLoop = [](TMain&) {
        g_api.worker()->setHoldTime(600000);
        ASSERT_EQ(g_api.exportConf("saved.conf"), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dvrPath("/backup/saved.conf")); }, 10000));
    };
    EXPECT_EQ(run(), 5);
    EXPECT_FALSE(g_api.worker()->isRunning());
    g_api.worker()->setHoldTime(3000);
}

TEST_F(StartupTest, ParentOfADetachReturnsAtOnce)
{
    char** seen = nullptr;
    m_seams.daemonize = [&](int, char** argv) {
        seen = argv;
        return -1;
    };
    EXPECT_EQ(run("recorder-daemon"), 0);
    EXPECT_EQ(seen, m_argv.data());
    EXPECT_EQ(g_obj.string, nullptr);
    EXPECT_EQ(g_obj.res, nullptr);
    EXPECT_TRUE(dalsim::journal().empty());
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/Q7-SIM-16.conf")));
    EXPECT_EQ(m_mainLoops + m_boardTests, 0);
}

TEST_F(StartupTest, BoardTestWithoutTheMarker)
{
    QFile::remove(rootPath("/dvr/board_ok.txt"));
    m_onBoardTest = [](TTestWnd& dialog) {
        EXPECT_EQ(g_obj.testWnd, &dialog);
        EXPECT_EQ(dialog.pos(), QPoint(392, 132));
        EXPECT_EQ(dialog.size(), QSize(496, 456));
        ASSERT_NE(g_obj.backgrnd, nullptr);
        EXPECT_EQ(g_obj.backgrnd->pos(), QPoint(0, 0));
        EXPECT_EQ(g_obj.backgrnd->size(), QSize(1280, 720));
        EXPECT_TRUE(g_obj.backgrnd->isVisible());
        const auto calls = dalsim::journal();
        EXPECT_NE(std::find(calls.begin(), calls.end(), dalsim::Call{"DalVoutSetAlpha", "0, 0, 1280, 720, 7"}),
                  calls.end());
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(m_boardTests, 1);
    EXPECT_EQ(m_mainLoops, 0);
    EXPECT_EQ(g_obj.res->screenSize(), QSize(-1, -1)); // no screen size on this path
    EXPECT_NE(g_obj.config, nullptr);                  // the singletons are kept on this path
    EXPECT_NE(g_obj.testWnd, nullptr);
    EXPECT_TRUE(QFile::exists(rootPath("/dvr/Q7-SIM-16.conf")));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TMain*>(w), nullptr);
}

struct LanguageCase {
    const char* name;
    const char* lang;
    const char* font;
    bool translated;
};
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class LanguageTest : public StartupTest, public testing::WithParamInterface<LanguageCase>
{
};

// The main window starts in the language of the display section; a name that is empty or not in the table leaves
// the English source texts and the Tahoma font.
TEST_P(LanguageTest, DisplaySectionChoosesTheLanguage)
{
    const LanguageCase& c = GetParam();
    writeFile("/dvr/Q7-SIM-16.conf", QByteArray("[OSD]\nlang=") + c.lang + "\n");
    bool translated = false;
    QString family;
    m_onMainLoop = [&](TMain&) {
        for (int id = 0; id < 411 && !translated; ++id)
            translated =
                TString::sourceText(id) && g_obj.string->text(id) != QString::fromUtf8(TString::sourceText(id));
        family = QApplication::font().family();
    };
    run();
    EXPECT_EQ(translated, c.translated);
    EXPECT_EQ(family, QString::fromLatin1(c.font));
}

const LanguageCase kLanguages[] = {
    {"Korean", "Korean", "Dotum", true},
    {"Empty", "", "Tahoma", false},
    {"NotInTheTable", "Klingon", "Tahoma", false},
};
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndingCase {
    const char* name;
    int upgrade, poweroff;
    Ending ending;
};
void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndingTest : public StartupTest, public testing::WithParamInterface<EndingCase>
{
};

TEST_P(EndingTest, FlagsDecide)
{
    const EndingCase& c = GetParam();
    EXPECT_EQ(decideEnding(c.upgrade, c.poweroff), c.ending);
    // the installer of the sandbox notes its arguments
    writeFile("/dvr/upgrade", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/installer.args\"\n");
    QFile::setPermissions(rootPath("/dvr/upgrade"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_upgrade = c.upgrade;
    m_poweroff = c.poweroff;
    EXPECT_EQ(run(), 5);
    EXPECT_EQ(m_powerWaits, c.ending == Ending::PowerOff ? 1 : 0);
    // the clean-up empties the slots; the power-off ending keeps them
    EXPECT_EQ(g_obj.config == nullptr, c.ending != Ending::PowerOff);
    if (c.ending == Ending::Upgrade) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile("/dvr/installer.args").isEmpty(); }, 30000));
        EXPECT_EQ(readFile("/dvr/installer.args"), rootPath("/dvr/fwr").toUtf8() + " skip_crc_check reboot\n");
    } else {
        EXPECT_FALSE(QFile::exists(rootPath("/dvr/installer.args")));
    }
}

const EndingCase kEndings[] = {
    {"Neither", 0, 0, Ending::CleanUp},
    {"Upgrade", 1, 0, Ending::Upgrade},
    {"PowerOff", 0, 1, Ending::PowerOff},
    {"BothUpgradeWins", 1, 1, Ending::Upgrade},
};
INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// A firmware the bridge's worker accepted during the run ends it with the installer.
TEST_F(StartupTest, AcceptedFirmwareEndsWithTheInstaller)
{
    QDir().mkpath(rootPath("/backup"));
    QTemporaryDir dir;
    writeFile("/backup/dvr#1.2.3.4.fwr", QByteArray());
    {
        QFile script(dir.filePath("upgrade"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/installer.args\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_EQ(QProcess::execute("tar", {"-czf", rootPath("/backup/dvr#1.2.3.4.fwr"), "-C", dir.path(), "./upgrade"}),
              0);
    m_onMainLoop = [](TMain&) {
        g_api.worker()->setHoldTime(0);
        QSignalSpy done(g_api.worker(), &QThread::finished);
        ASSERT_EQ(g_api.upgradeExtSd("dvr#1.2.3.4.fwr"), 0);
        ASSERT_TRUE(done.count() > 0 || done.wait(30000));
    };
    EXPECT_EQ(run(), 5);
    EXPECT_EQ(bridgeState(g_api).jobs().fUpgrade, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile("/dvr/installer.args").isEmpty(); }, 30000));
    EXPECT_EQ(readFile("/dvr/installer.args"), rootPath("/dvr/fwr").toUtf8() + " skip_crc_check reboot\n");
    bridgeState(g_api).jobs().fUpgrade = 0;
}

// The loop ends (a TERM) while the install puts its complete new set in place: the ending waits for it and starts
// the installer rather than leaving the new files unused.
TEST_F(StartupTest, AnInstallUnderWayWhenTheLoopEndsIsFinishedAndInstalled)
{
    QDir().mkpath(rootPath("/backup"));
    QTemporaryDir dir;
    {
        QFile script(dir.filePath("upgrade"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/installer.args\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_EQ(QProcess::execute("tar", {"-czf", rootPath("/backup/dvr#1.2.3.5.fwr"), "-C", dir.path(), "./upgrade"}),
              0);
    std::mutex lock;
    std::condition_variable cv;
    bool complete = false;
    const QString journal = rootPath("/dvr/fwr_ver.tmp");
    // the install holds right after its new set became complete until the ending asks it to stop (a stop has no
    // signal to wait on); the loop ends once it holds there
    dalsim::setSyncHook([&](const std::string&) {
        if (!QFile::exists(journal) || complete) return;
        {
            std::lock_guard<std::mutex> l(lock);
            complete = true;
            cv.notify_all();
        }
        for (int i = 0; i < 10000 && !QThread::currentThread()->isInterruptionRequested(); ++i) QThread::msleep(1);
    });
    m_onMainLoop = [&](TMain&) {
        g_api.worker()->setHoldTime(0);
        ASSERT_EQ(g_api.upgradeExtSd("dvr#1.2.3.5.fwr"), 0);
        std::unique_lock<std::mutex> l(lock);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(30), [&] { return complete; }));
    };
    EXPECT_EQ(run(), 5);
    dalsim::setSyncHook(nullptr);
    EXPECT_EQ(bridgeState(g_api).jobs().fUpgrade, 1);
    EXPECT_EQ(readFile("/dvr/fwr_ver"), "1.2.3.5\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile("/dvr/installer.args").isEmpty(); }, 30000));
    bridgeState(g_api).jobs().fUpgrade = 0;
}

// After SHUTDOWN the run waits for the power to go without cleaning up; a TERM (the desktop run's Ctrl-C) still
// ends the wait.
TEST_F(StartupTest, TerminationEndsThePowerOffWait)
{
    m_seams.waitForPowerOff = StartupSeams().waitForPowerOff;
    m_poweroff = 1;
    m_onMainLoop = [](TMain&) { std::raise(SIGTERM); };
    EXPECT_EQ(run(), 5);
    EXPECT_NE(g_obj.config, nullptr);
}

// With the program's own loops, SIGTERM ends either screen through its own shutdown.
class SignalTest : public StartupTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SignalTest, TerminationEndsTheRun)
{
    const bool boardTest = GetParam();
    if (boardTest) QFile::remove(rootPath("/dvr/board_ok.txt"));
    const StartupSeams program;
    m_seams.runMainLoop = program.runMainLoop;
    m_seams.runBoardTest = program.runBoardTest;
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(run(), 0);
    if (boardTest) {
        ASSERT_NE(g_obj.testWnd, nullptr);
        EXPECT_EQ(static_cast<TTestWnd*>(g_obj.testWnd)->result(), int(QDialog::Rejected));
    } else {
        EXPECT_EQ(g_obj.config, nullptr); // cleaned up
        EXPECT_FALSE(dalsim::running());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SignalTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "BoardTest" : "MainWindow"); });

} // namespace
