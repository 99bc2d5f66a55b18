// Device start-up: the options, the FPGA image, the order of every step against the simulated layer's journal, and
// what the start records in the settings.
#include "dvr/tdvrapi.h"

#include "app/tconfig.h"
#include "dvrfixture.h"
#include "bridgespy.h"
#include "msgcapture.h"
#include "root/dvrpath.h"

#include "libdal/dalsim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

#include <cstring>
#include <set>

namespace
{

// One device-layer call, used both for the expected steps and for those seen in the journal, so
// the two lists can be compared index by index.
struct Row {
    std::string fn;
    std::string args; // empty: any
};
// Must stay in the same namespace as Row: PrintToString finds it by argument lookup, and without
// it a failed size check would print raw bytes instead of the steps seen.
std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.fn << "(" << r.args << ")";
}

class StartupTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        // So long an interval keeps the simulated board's ticks out of tests that compare exact
        // calls. The test that needs ticks sets a short interval itself before it starts the
        // device.
        dalsim::setTickInterval(3600 * 1000);
    }
    void TearDown() override
    {
        // The layer is stopped before the base fixture takes down what it set up, the reverse of
        // the set-up order.
        DalStop();
        DvrFixture::TearDown();
    }

    // The results of config and texts are dropped on purpose: the calls are there so that both
    // have run before the bridge is asked for.
    TDVRAPI& api()
    {
        config();
        texts();
        return bridge();
    }
    // The second argument of getproperty picks the copy: 1 is the live one, 0 the edit one. The
    // cast is unchecked, so S has to be the struct that belongs to the section idx.
    template <typename S> S& live(int idx) { return *static_cast<S*>(config().getproperty(idx, 1)); }
    template <typename S> S& edit(int idx) { return *static_cast<S*>(config().getproperty(idx, 0)); }

    // Both steps as the main window runs them.
    void start(const QStringList& args = {QStringLiteral("recorder")})
    {
        // The argument list begins with the program name, as argv does. The core has to come up
        // first, because dvrinit on its own finds a layer that refuses to start.
        api().coreInit(args);
        api().setSendTo(nullptr);
        api().dvrinit();
    }
    int calls(const std::string& fn)
    {
        // Counts exact name matches in the whole journal, each comparison adding 0 or 1. Calls
        // made by coreInit are included unless the test clears the journal in between.
        int n = 0;
        for (const dalsim::Call& c : dalsim::journal()) n += c.fn == fn;
        return n;
    }
    QVariant fileValue(const QString& key)
    {
        // Opens the settings file apart from the config object, so it shows what was saved, not
        // what the copies in memory hold. A missing key gives an invalid value, which reads as an
        // empty string or as 0.
        return QSettings(dvrPath(QStringLiteral("/dvr/t.conf")), QSettings::IniFormat).value(key);
    }
};

// The order of the start's steps, each by the call that shows it; a run of one camera's calls counts once. Only
// the watchdog calls count one by one.
TEST_F(StartupTest, DvrinitRunsItsStepsInOrder)
{
    live<EmailProp>(IDX_PROP_EMAIL).on = 1;
    api().coreInit({QStringLiteral("recorder")});
    // Drops what coreInit logged, so that the list below describes dvrinit alone.
    dalsim::clearJournal();
    // Has to exist before dvrinit, since the status pop-up it must catch is the first notification
    // of the start.
    BridgeSpy notes(&api());
    EXPECT_EQ(api().dvrinit(), 0);
    QCoreApplication::processEvents(); // the disk mount's GUI stage

    // The watchdog timeout goes from -1 to 120 for the long part of the start and to 30 near its
    // end, with six clears between the slow steps. DalVoutGetLayoutInfo stands here twice because
    // DalVoutSetLayout comes between its two calls and ends the first run.
    const std::vector<Row> expected = {
        {"DalIoSetWdt", "1, -1"},     {"DalIoSetWdt", "1, 120"},    {"DalIoSetCb", ""},
        {"DalEncrSetCb", ""},         {"DalDecSetCb", ""},          {"DalNetSetCb", ""},
        {"DalBackupSetCb", ""},       {"DalNeseSetCb", ""},         {"DalVinSetCb", ""},
        {"DalPosSetCb", ""},          {"DalSetCamName", ""},        {"DalStart", ""},
        {"DalVinSetPrivacy", ""},     {"DalIoRunAlarm", ""},        {"DalIoClearWdt", "0"},
        {"DalPtzFindDriver", ""},     {"DalIoClearWdt", "0"},       {"DalIoSetRmc", ""},
        {"DalIoClearWdt", "0"},       {"DalVoutGetLayoutInfo", ""}, {"DalVoutSetLayout", ""},
        {"DalVoutGetLayoutInfo", ""}, {"DalEncrMountSd", ""},       {"DalVinSetColor", ""},
        {"DalNetSetEth0", ""},        {"DalIoClearWdt", "0"},       {"DalIoClearWdt", "0"},
        {"DalNeseSetEmail", ""},      {"DalNetSetPort", ""},        {"DalEncrSetAd", ""},
        {"DalEncrStart", ""},         {"Db6CheckSd", ""},           {"DalIoClearWdt", "0"},
        {"DalPtzGetCaps", ""},        {"DalSysGetCaps", ""},        {"DalIoSetWdt", "1, 30"},
        {"DalAoutSet", ""},           {"DalNetGetEth0", ""},        {"DalVinSetMd", ""},
        {"DalEncnSetCfg", ""},        {"DalEncrSetSmart", ""},      {"DalPosSet", ""},
        {"Db6CheckSd", ""}, // the disk mount finished on the GUI thread
    };
    // Only functions named in the expected list are compared. A step that calls some other
    // function passes unnoticed until it gets a row above.
    std::set<std::string> names;
    for (const Row& r : expected) names.insert(r.fn);
    std::vector<Row> seen;
    for (const dalsim::Call& c : dalsim::journal()) {
        if (!names.count(c.fn)) continue;
        const bool watchdog = c.fn == "DalIoSetWdt" || c.fn == "DalIoClearWdt";
        // Compares with the last row kept, not with the last journal entry, so calls outside the
        // list don't break a run. Four DalSetCamName calls in a row become one row with the first
        // call's arguments, while two DalIoClearWdt in a row stay two.
        if (!watchdog && !seen.empty() && seen.back().fn == c.fn) continue;
        seen.push_back({c.fn, c.args});
    }
    // A fatal check, because the loop below indexes both lists with the same i.
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].fn, expected[i].fn) << "step " << i;
        if (!expected[i].args.empty()) {
            EXPECT_EQ(seen[i].args, expected[i].args) << "step " << i;
        }
    }

    // the status pop-up is raised first and hidden by the disk mount, which the windows then hear of
    ASSERT_GE(notes.size(), 3);
    // The spy stores the signal's arguments in order: code, two values, rs, then the two strings,
    // so indexes 4 and 5 are the title and the message of the pop-up.
    EXPECT_EQ(notes[0][0].toInt(), SIG_STATUS_SHOW);
    EXPECT_EQ(notes[0][4].toString(), QStringLiteral("HDD Check"));
    EXPECT_EQ(notes[0][5].toString(), QStringLiteral("Please wait..."));
    std::vector<int> types;
    for (const QList<QVariant>& n : notes) types.push_back(n[0].toInt());
    EXPECT_EQ(std::count(types.begin(), types.end(), SIG_STATUS_HIDE), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), SIG_SD_INFO), 2); // from the callback and from its GUI stage
    EXPECT_TRUE(dalsim::recording());
    // The state left by the last DalIoSetWdt of the sequence, "1, 30".
    EXPECT_EQ(dalsim::watchdog().timeout, 30);
}

TEST_F(StartupTest, AfterTheStartTheBoardTicksAndRecords)
{
    // Set before the start and so overrides the long interval from SetUp.
    dalsim::setTickInterval(5);
    start();
    BridgeSpy notes(&api());
    // Recounts everything the spy holds on each call. The spy is made after the start, so moves
    // announced during the start don't count.
    auto moves = [&] {
        return std::count_if(notes.begin(), notes.end(), [](const QList<QVariant>& n) { return n[0] == SIG_IO_MOVE; });
    };
    // Gives up after 600 waits of 50 ms, 30 seconds at most, so a board that never ticks fails the
    // test instead of hanging it.
    for (int i = 0; i < 600 && moves() < 3; ++i) notes.wait(50); // each tick reaches the windows
    EXPECT_GE(moves(), 3);
    EXPECT_GE(dalsim::ticks(), 3);
    EXPECT_TRUE(dalsim::recording());
    // Ticking goes on for as long as the device runs, so the journal has to stay within its limit.
    EXPECT_LE(dalsim::journal().size(), dalsim::kJournalLimit);
}

TEST_F(StartupTest, OptionsAndTheWatchdogSwitch)
{
    // --dsp takes the argument after it as its value, while -disablewdt is a plain switch.
    start({QStringLiteral("recorder"), QStringLiteral("--dsp"), QStringLiteral("dsp-image"),
           QStringLiteral("-disablewdt")});
    EXPECT_STREQ(bridgeState(api()).start().dsp, "dsp-image");
    // With the switch given, the watchdog is not touched at all, not even to turn it off.
    EXPECT_EQ(calls("DalIoSetWdt"), 0);
    EXPECT_EQ(calls("DalIoClearWdt"), 0);
    EXPECT_FALSE(dalsim::watchdog().on);
}

TEST_F(StartupTest, NoOptionsKeepTheWatchdog)
{
    start();
    EXPECT_STREQ(bridgeState(api()).start().fpga, "");
    // The same six clears that the step list of DvrinitRunsItsStepsInOrder holds.
    EXPECT_EQ(calls("DalIoClearWdt"), 6);
    EXPECT_TRUE(dalsim::watchdog().on);
}

TEST_F(StartupTest, FpgaImageOnlyOnTheTwentyInputZorbBoard)
{
    // loads tells whether the image command must reach the layer, file what the start options must
    // hold afterwards. The two are independent: on the Acme board the given path is kept although
    // nothing is loaded, and the default path is filled in just for the board that loads it.
    struct Case {
        const char* board;
        int cameras;
        QStringList args;
        bool loads;
        const char* file;
    };
    const QString prog = QStringLiteral("recorder"), opt = QStringLiteral("--fpga"), img = QStringLiteral("/x.bin");
    const Case cases[] = {
        {"Zorb-sim", 20, {prog}, true, "/dvr/fpga.bin"},
        {"Zorb-sim", 20, {prog, opt, img}, true, "/x.bin"},
        {"Zorb-sim", 20, {prog, opt}, true, "/dvr/fpga.bin"}, // an option with no value is ignored
        {"Zorb-sim", 16, {prog}, false, ""},
        {"Acme", 20, {prog, opt, img}, false, "/x.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.cameras) + " " + c.args.join(' ').toStdString());
        // The reset comes first, as it would otherwise undo the board name and camera count, and
        // both must be in place before coreInit looks at the board.
        dalsim::reset();
        dalsim::setBoardName(c.board);
        dalsim::setCameras(c.cameras);
        TDVRAPI bridge;
        bridge.init();
        bridge.coreInit(c.args);
        // DalCmd also carries other commands, so the arguments decide: rfind with position 0 is a
        // test for the prefix "fpgaconf", quotes included.
        EXPECT_EQ(
            calls("DalCmd") > 0 &&
                [&] {
                    for (const dalsim::Call& call : dalsim::journal())
                        if (call.fn == "DalCmd" && call.args.rfind("\"fpgaconf\"", 0) == 0) return true;
                    return false;
                }(),
            c.loads);
        EXPECT_STREQ(bridgeState(bridge).start().fpga, c.file);
        DalExit();
    }
}

TEST_F(StartupTest, PtzDriversTakenOverOnlyWhenTheCountChanges)
{
    // the layer reports five drivers, "NONE" first
    auto& drv = live<PtzDrvProp>(IDX_PROP_PTZDRV);
    // The unchanged case runs first, because it expects no driver names in the settings file, and
    // the second case writes them there.
    for (int same : {1, 0}) {
        SCOPED_TRACE(same);
        dalsim::reset();
        // A count of 5 equals the layer's, so the old names stay even though they differ. A count
        // of 2 makes the start take over names 0 to 4.
        drv.cnt = same ? 5 : 2;
        for (int i = 0; i < kPtzDrivers; ++i) std::snprintf(drv.driver[i], sizeof drv.driver[i], "OLD%d", i);
        TDVRAPI bridge;
        bridge.init();
        bridge.coreInit({QStringLiteral("recorder")});
        bridge.dvrinit();
        EXPECT_EQ(drv.cnt, 5);
        EXPECT_STREQ(drv.driver[0], same ? "OLD0" : "NONE");
        EXPECT_STREQ(drv.driver[4], same ? "OLD4" : "LG");
        // Entries past the reported count are left as they were in both cases.
        EXPECT_STREQ(drv.driver[5], "OLD5");
        EXPECT_EQ(fileValue(QStringLiteral("PTZDRV/driver1")).toString(), same ? QString() : QStringLiteral("PELCO-D"));
        DalStop();
        DalExit();
    }
}

TEST_F(StartupTest, EncoderCapsSavedOnlyWhenTheyDiffer)
{
    // The 7 is a marker that differs from the layer's 4: if it is still in the file after the
    // start, nothing was saved. As above, the case that must not save has to run first.
    writeFile(QStringLiteral("/dvr/t.conf"), "[AvcCaps]\nnum_chip=7\n");
    for (int same : {1, 0}) {
        SCOPED_TRACE(same);
        dalsim::reset();
        auto& caps = live<AvcCapsProp>(IDX_PROP_AVCCAPS);
        // Either the live copy is filled from the layer itself, so the start finds no difference,
        // or it is zeroed, so it does.
        if (same)
            DalGetCaps(nullptr, &caps, nullptr);
        else
            std::memset(&caps, 0, sizeof caps);
        TDVRAPI bridge;
        bridge.init();
        bridge.coreInit({QStringLiteral("recorder")});
        bridge.dvrinit();
        EXPECT_EQ(caps.num_chip, 4);
        EXPECT_EQ(fileValue(QStringLiteral("AvcCaps/num_chip")).toInt(), same ? 7 : 4);
        DalStop();
        DalExit();
    }
}

TEST_F(StartupTest, TimeZonesMacAndMotionGridRecorded)
{
    live<TimeZoneProp>(IDX_PROP_TIMEZONE).cnt = 0;
    std::strcpy(live<DdnsProp>(IDX_PROP_DDNS).mac, "00:1c:a0:51:00:01"); // the same text: saved all the same
    // A wrong row count for the start to replace: the file and the reloaded edit copy must both
    // read 15 afterwards.
    edit<MotionProp>(IDX_PROP_MOTION).md_row = 3;
    start();
    const auto& tz = live<TimeZoneProp>(IDX_PROP_TIMEZONE);
    EXPECT_EQ(tz.cnt, 11);
    EXPECT_STREQ(tz.zone[0].local, "GMT-08:00 Pacific Time");
    EXPECT_EQ(tz.zone[0].dst, 1);
    EXPECT_EQ(tz.zone[5].dst, 0);
    EXPECT_STREQ(bridgeState(api()).net().netStatus.mac, "00:1c:a0:51:00:01");
    EXPECT_EQ(fileValue(QStringLiteral("NETDDNS/mac")).toString(), QStringLiteral("00:1c:a0:51:00:01"));
    // the grid reaches the file and survives the live copy taken over by the edit copy after the start
    EXPECT_EQ(fileValue(QStringLiteral("MOTION/md_row")).toInt(), 15);
    config().reload(QString());
    EXPECT_EQ(edit<MotionProp>(IDX_PROP_MOTION).md_row, 15);
    EXPECT_EQ(edit<MotionProp>(IDX_PROP_MOTION).md_col, 22);
}

TEST_F(StartupTest, RemoteSetupLibraryUnpackedIntoTmp)
{
    // nothing to unpack: the start goes on
    start();
    EXPECT_FALSE(QFile::exists(rootPath("/tmp/kolvi.dll")));
    // DalPosSet is among the last steps of the start, so one call shows that the start ran on past
    // the missing archive.
    EXPECT_EQ(calls("DalPosSet"), 1);
    // The first run is shut down completely before a second bridge brings the layer up again.
    DalStop();
    DalExit();
    QDir().mkpath(rootPath("/pack"));
    writeFile(QStringLiteral("/pack/kolvi.dll"), "library");
    // The -C option makes tar store the bare file name, so that unpacking into /tmp gives
    // /tmp/kolvi.dll and not a copy of the pack directory.
    ASSERT_EQ(QProcess::execute(QStringLiteral("tar"),
                                {QStringLiteral("-czf"), rootPath("/dvr/kolvi.dll.tgz"), QStringLiteral("-C"),
                                 rootPath("/pack"), QStringLiteral("kolvi.dll")}),
              0);
    TDVRAPI bridge;
    bridge.init();
    bridge.coreInit({QStringLiteral("recorder")});
    bridge.dvrinit();
    QFile f(rootPath("/tmp/kolvi.dll"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("library"));
}

TEST_F(StartupTest, FailedLayerStartIsLoggedAndTheStartGoesOn)
{
    // without DalInit the layer refuses to start
    MsgCapture msgs;
    // dvrinit is called with no coreInit before it, which is what makes DalStart fail.
    api().dvrinit();
    EXPECT_TRUE(msgs.warnings.join('\n').contains(QLatin1String("DalStart failed")));
    EXPECT_EQ(calls("DalPosSet"), 1);
}

TEST_F(StartupTest, BoardTestReadsInputsStandardAndMac)
{
    QString mac;
    int vin = 0, ntsc = 0;
    // A static call that needs neither a bridge nor a start. It answers through the reference
    // arguments, whose initial zeros and empty text show that each was written.
    EXPECT_EQ(TDVRAPI::getVctl(mac, vin, ntsc), 1);
    EXPECT_EQ(vin, 16);
    EXPECT_EQ(ntsc, 1);
    EXPECT_EQ(mac, QStringLiteral("00:1c:a0:51:00:01"));
}

} // namespace
