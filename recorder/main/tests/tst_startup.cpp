/*
 * Runs the program's start and end, runRecorder, with fake steps in a sandbox, and checks the
 * order of the steps, the life of the shared objects in g_obj and the files left behind. FakeSteps
 * notes each step by name and samples g_obj at that moment, while its preset results choose the
 * path taken. A case sets those results first, calls run() and then reads the notes. Some endings
 * keep the singletons in g_obj, so the fixture deletes them afterwards. The last case leaves the
 * fake steps aside and checks that the main window's shutdown slot ends a real event loop.
 */
#include "app/appmain.h"

#include "root/dvrpath.h"
#include "app/gobj.h"
#include "sandbox.h"
#include "toolkit/tbackgrnd.h"
#include "app/tconfig.h"
#include "main/tmain.h"
#include "toolkit/tres.h"
#include "app/tstring.h"
#include "main/ttestwnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{

// Records the steps run and what the program had built by then.
class FakeSteps : public StartupSteps
{
public:
    QStringList calls;
    // 0 lets the start go on; -1 stands for the parent of a detach, which has to return at once.
    int daemonResult = 0;
    int upgrade = 0;
    int poweroff = 0;
    // Differs from 0, so a run that returns 5 is seen to pass on the result of the event loop.
    int loopResult = 5;
    char** seenArgv = nullptr;
    QString resPath;
    QSize screen;
    bool stringBeforeRes = false;
    // Starts as the opposite of what the normal run expects, as do the flags around it. A step
    // that was never reached therefore fails the check instead of passing by default.
    bool configBeforeVideo = true;
    bool configAtMainWindow = false;
    bool stringDeletedBeforeRes = false;
    bool configDeletedBeforeWindow = false;
    // The fake owns what it creates and hands out raw pointers, so these objects can still be
    // looked at after the run.
    std::unique_ptr<TRes> res;
    std::unique_ptr<TBackgrnd> background;
    std::unique_ptr<TTestWnd> testWnd;

    int daemonize(int, char** argv) override
    {
        calls << "daemonize";
        seenArgv = argv;
        return daemonResult;
    }
    void initProcess() override { calls << "initProcess"; }
    std::unique_ptr<QApplication> createApplication(int&, char**) override
    {
        calls << "createApplication";
        return nullptr; // the test main's application stands in
    }
    TRes* createRes() override
    {
        calls << "createRes";
        stringBeforeRes = g_obj.string != nullptr;
        res = std::make_unique<TRes>();
        return res.get();
    }
    void loadRes(TRes*, const QString& path) override
    {
        calls << "loadRes";
        resPath = path;
    }
    void applyStyle(TRes*) override { calls << "applyStyle"; }
    void setScreenSize(TRes*, const QSize& size) override
    {
        calls << "setScreenSize";
        screen = size;
    }
    void deleteRes(TRes* r) override
    {
        calls << "deleteRes";
        // Samples the order of deletion: the texts are already gone here while the configuration
        // still exists.
        stringDeletedBeforeRes = g_obj.string == nullptr && g_obj.config != nullptr;
        EXPECT_EQ(r, res.get());
        res.reset();
    }
    void initVideoType() override
    {
        calls << "initVideoType";
        configBeforeVideo = g_obj.config != nullptr;
    }
    void createMainWindow(const QSize&) override
    {
        calls << "createMainWindow";
        configAtMainWindow = g_obj.config != nullptr;
    }
    void showMainWindow() override { calls << "showMainWindow"; }
    int exec() override
    {
        calls << "exec";
        return loopResult;
    }
    int upgradeFlag() override { return upgrade; }
    int powerOffFlag() override { return poweroff; }
    void destroyMainWindow() override
    {
        calls << "destroyMainWindow";
        // By now both the configuration and the resource pointer have to be cleared.
        configDeletedBeforeWindow = g_obj.config == nullptr && g_obj.res == nullptr;
    }
    // Returns at once, so the power-off path can be tested at all; run() then comes back with the
    // loop's result.
    void sleepForever() override { calls << "sleepForever"; }
    QWidget* createBackground() override
    {
        calls << "createBackground";
        background = std::make_unique<TBackgrnd>(nullptr, 0, QSize(1280, 720));
        return background.get();
    }
    void alphaFill(int x, int y, int w, int h, int alpha) override
    {
        // The arguments are part of the note, so comparing the list checks them as well.
        calls << QString::asprintf("alphaFill %d %d %d %d %d", x, y, w, h, alpha);
    }
    QWidget* createTestWnd() override
    {
        calls << "createTestWnd";
        testWnd = std::make_unique<TTestWnd>(nullptr, 0, QSize(496, 456));
        return testWnd.get();
    }
    void initTestWnd(int, char**) override { calls << "initTestWnd"; }
    int execTestWnd() override
    {
        calls << "execTestWnd";
        // The board test case expects 0 from run(), which shows that this 3 doesn't become the
        // exit code.
        return 3;
    }
};

// The steps shared by the normal run and the board test, up to the point where the marker file
// decides between them.
const QStringList kStart = {"daemonize", "initProcess", "createApplication", "createRes",
                            "loadRes",   "applyStyle",  "initVideoType"};

class StartupTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        // With this marker the start goes to the main window; without it the board test is shown
        // instead.
        writeFile("/dvr/board_ok.txt", "");
    }
    void TearDown() override
    {
        // the endings that keep the singletons leave them to the test
        delete g_obj.string;
        // After a clean end these pointers are null and deleting them does nothing.
        delete g_obj.config;
        // Resets every pointer, so the next case doesn't start with one that is already deleted.
        g_obj = AppObjects{};
        SandboxTest::TearDown();
    }
    int run(const char* arg0 = "recorder")
    {
        m_args = {QByteArray(arg0), QByteArray("-disablewdt")};
        // The pointers lead into m_args, so both are members and stay valid after the run, when
        // the case compares the argv that was seen. The array ends with a null pointer that the
        // count of 2 leaves out.
        m_argv = {m_args[0].data(), m_args[1].data(), nullptr};
        return runRecorder(2, m_argv.data(), m_steps);
    }

    FakeSteps m_steps;
    QList<QByteArray> m_args;
    std::vector<char*> m_argv;
};

TEST_F(StartupTest, NormalRunInOrderThenCleanUp)
{
    EXPECT_EQ(run(), 5);
    // The whole list is compared, so an extra, missing or misplaced step fails.
    EXPECT_EQ(m_steps.calls, (kStart + QStringList{"setScreenSize", "createMainWindow", "showMainWindow", "exec",
                                                   "deleteRes", "destroyMainWindow"}));
    EXPECT_EQ(m_steps.seenArgv, m_argv.data());
    EXPECT_TRUE(m_steps.stringBeforeRes);
    EXPECT_FALSE(m_steps.configBeforeVideo);
    EXPECT_TRUE(m_steps.configAtMainWindow);
    EXPECT_TRUE(m_steps.stringDeletedBeforeRes);
    EXPECT_TRUE(m_steps.configDeletedBeforeWindow);
    EXPECT_TRUE(m_steps.resPath.endsWith("/img_res.png"));
    EXPECT_EQ(m_steps.screen, QSize(1280, 720)); // the last output size of the simulated board
    EXPECT_EQ(g_obj.string, nullptr);
    EXPECT_EQ(g_obj.config, nullptr);
}

TEST_F(StartupTest, ConfigurationFileIsWrittenAtEveryStart)
{
    // Written by hand with blanks around the equals sign. Afterwards the value is still 2 but the
    // blanks are gone, which shows that the file was read and then written again.
    writeFile("/dvr/Q7-SIM-16.conf", "[DTFORM]\ndate = 2\n");
    m_steps.poweroff = 1; // keeps the manager for a look
    run();
    ASSERT_NE(g_obj.config, nullptr);
    EXPECT_EQ(g_obj.config->path(), QStringLiteral("/dvr/Q7-SIM-16.conf"));
    const QByteArray file = readFile("/dvr/Q7-SIM-16.conf");
    EXPECT_FALSE(file.contains("date = 2"));
    EXPECT_TRUE(file.contains("date=2"));
    // Not in the file given, so the start itself has filled in this value.
    EXPECT_TRUE(file.contains("tzone=GMT+09:00 Seoul"));
    const auto* dev = static_cast<DeviceRecord*>(g_obj.config->getproperty(IDX_PROP_DEVICES, 1));
    EXPECT_STREQ(dev->tzone, "GMT+09:00 Seoul");
    EXPECT_STREQ(dev->oem, "Q7");
}

// What a start writes: DEVICES and the sections of the all-sections write, owner-only; the same text again when the
// file is made anew; and an import of that file leaves the edit copy as it was.
TEST_F(StartupTest, StartWritesEveryGroupAndTheSameTextAgain)
{
    const QString conf = QStringLiteral("/dvr/Q7-SIM-16.conf");
    // Takes the power-off ending, which keeps g_obj.config for the checks below.
    m_steps.poweroff = 1;
    run();
    const QByteArray first = readFile(conf);
    QSettings file(rootPath(conf), QSettings::IniFormat);
    const QStringList written = {
        "DEVICES", "OSD",     "DISPLAY",  "DTFORM",     "INFOBAR", "SPOT",     "COLOR", "RECORD",  "GROUP", "SCHEDULE",
        "HOLIDAY", "EVENT",   "CAMERA",   "PRIVATE",    "AUDIO",   "MOTION",   "ALARM", "PTZ",     "POS",   "CONTROL",
        "NETADDR", "NETPORT", "NETEMAIL", "NETCONTROL", "NETDDNS", "DATETIME", "USER",  "STORAGE", "SMART"};
    QStringList groups = file.childGroups();
    // Both lists are sorted, as only the set of groups matters here and not their order.
    groups.sort();
    QStringList expected = written;
    expected.sort();
    EXPECT_EQ(groups, expected);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The mask keeps the group's and others' rights only; the owner's are not checked.
    EXPECT_EQ(QFile::permissions(rootPath(conf)) & others, QFile::Permissions());

    // the edit copy, level with the live copy, does not change when the file is imported into it (but for the
    // board words of the device record, which the file does not hold)
    const auto image = [](int id) {
        // Makes a copy of the section's bytes, so clearing the board words below doesn't touch the
        // manager's own record.
        QByteArray bytes(static_cast<const char*>(g_obj.config->getproperty(id, 0)), TProperty::sectionSize(id));
        if (id == IDX_PROP_DEVICES) {
            auto* d = reinterpret_cast<DeviceRecord*>(bytes.data());
            d->boardWord1 = d->boardWord2 = d->boardWord3 = 0;
        }
        return bytes;
    };
    g_obj.config->reload(QString());
    std::vector<QByteArray> before;
    // The images are taken before the import and compared byte for byte after it, one section at a
    // time.
    for (int id = 0; id < IDX_PROP_COUNT; ++id) before.push_back(image(id));
    EXPECT_EQ(g_obj.config->reload(conf), 0);
    for (int id = 0; id < IDX_PROP_COUNT; ++id) EXPECT_EQ(image(id), before[id]) << TProperty::groupName(id);

    // The first run kept its objects, so they are removed by hand before the second one builds its
    // own. With the file gone too, the second text is made from nothing.
    delete g_obj.string;
    delete g_obj.config;
    g_obj = AppObjects{};
    QFile::remove(rootPath(conf));
    run();
    EXPECT_EQ(readFile(conf), first);
}

TEST_F(StartupTest, ParentOfADetachReturnsAtOnce)
{
    m_steps.daemonResult = -1;
    EXPECT_EQ(run("recorder-daemon"), 0);
    // Nothing after the detach may run in the parent: no application, no texts and no
    // configuration.
    EXPECT_EQ(m_steps.calls, QStringList{"daemonize"});
    EXPECT_EQ(g_obj.string, nullptr);
    EXPECT_FALSE(QFile::exists(rootPath("/tmp/Q7-SIM-16.conf")));
}

TEST_F(StartupTest, BoardTestWithoutTheMarker)
{
    QFile::remove(rootPath("/dvr/board_ok.txt"));
    EXPECT_EQ(run(), 0);
    // The fill covers the whole 1280 x 720 screen with alpha 0 before the test window is made.
    EXPECT_EQ(m_steps.calls, (kStart + QStringList{"createBackground", "alphaFill 0 0 1280 720 0", "createTestWnd",
                                                   "initTestWnd", "execTestWnd"}));
    EXPECT_EQ(g_obj.backgrnd, m_steps.background.get());
    EXPECT_EQ(g_obj.backgrnd->pos(), QPoint(0, 0));
    EXPECT_TRUE(g_obj.backgrnd->isVisible());
    EXPECT_EQ(g_obj.testWnd, m_steps.testWnd.get());
    // Centred on the screen: (1280 - 496) / 2 = 392 and (720 - 456) / 2 = 132.
    EXPECT_EQ(g_obj.testWnd->pos(), QPoint(392, 132));
    EXPECT_EQ(g_obj.testWnd->size(), QSize(496, 456));
    EXPECT_NE(g_obj.config, nullptr); // kept on this path
    EXPECT_TRUE(QFile::exists(rootPath("/dvr/Q7-SIM-16.conf")));
}

// The name serves twice: as the suffix of the test's name and as the text printed when a case
// fails.
struct EndingCase {
    const char* name;
    int upgrade, poweroff;
    Ending ending;
};
// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// EndingCase.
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
    // The decision is checked alone first, then through a whole run with the same two flags.
    EXPECT_EQ(decideEnding(c.upgrade, c.poweroff), c.ending);
    // the installer of the sandbox notes its arguments
    writeFile("/dvr/upgrade", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/installer.args\"\n");
    // The script has to be executable, or it couldn't be started as a program.
    QFile::setPermissions(rootPath("/dvr/upgrade"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_steps.upgrade = c.upgrade;
    m_steps.poweroff = c.poweroff;
    EXPECT_EQ(run(), 5);
    const bool slept = m_steps.calls.contains("sleepForever");
    const bool cleaned = m_steps.calls.contains("destroyMainWindow");
    // Sleeping and cleaning up exclude each other: only power-off sleeps, while the upgrade cleans
    // up like a normal end.
    EXPECT_EQ(slept, c.ending == Ending::PowerOff);
    EXPECT_EQ(cleaned, c.ending != Ending::PowerOff);
    if (c.ending == Ending::Upgrade) {
        // The installer may still be at work when run() has returned, so its note is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !readFile("/dvr/installer.args").isEmpty(); }, 5000));
        EXPECT_EQ(readFile("/dvr/installer.args"), rootPath("/dvr/fwr").toUtf8() + " skip_crc_check reboot\n");
    } else {
        EXPECT_FALSE(QFile::exists(rootPath("/dvr/installer.args")));
    }
}

// All four combinations of the two flags; with both set the upgrade wins over the power-off.
const EndingCase kEndings[] = {
    {"Neither", 0, 0, Ending::CleanUp},
    {"Upgrade", 1, 0, Ending::Upgrade},
    {"PowerOff", 0, 1, Ending::PowerOff},
    {"BothUpgradeWins", 1, 1, Ending::Upgrade},
};
// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

class TMainTest : public SandboxTest
{
};

TEST_F(TMainTest, ShutdownEndsTheEventLoop)
{
    TMain main(nullptr, 14, QSize(640, 360));
    EXPECT_EQ(main.m_id, 14);
    EXPECT_EQ(main.size(), QSize(640, 360));
    EXPECT_EQ(main.m_exitUpgrade, 0);
    EXPECT_EQ(main.m_exitPowerOff, 0);
    QEventLoop loop;
    // Fires only once the loop below is running; a quit sent before exec() would have no effect.
    QTimer::singleShot(0, &main, &TMain::sl_shutdown);
    QTimer guard;
    guard.setSingleShot(true);
    // Ends the loop with 1 after 5 s, so a shutdown that doesn't work gives a failed check instead
    // of a test that hangs.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    guard.start(5000);
    EXPECT_EQ(loop.exec(), 0);
}

} // namespace
