/*
 * Runs the recorder's board test against the simulated device layer and checks the alarm outputs,
 * the network address, the callbacks, the video outputs, the marker file and the MAC address. A
 * test first calls useBoard, which gives the configuration and the simulated board the same camera
 * count, and then starts the whole board test through startTest or calls single bridge methods.
 * Results are read back from the layer's journal and state or from a spy on the bridge's
 * notifications. Tests that skip startTest initialise the layer themselves where they need it.
 */
#include "dvr/tdvrapi.h"
#include "dvr/tdvrapi-dal/boardtest.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvrfixture.h"
#include "bridgespy.h"
#include "msgcapture.h"
#include "root/dvrpath.h"

#include "libdal/dalsim.h"

#include <QFile>
#include <QDir>
#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/stat.h>

namespace
{

class BoardTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        // One tick an hour, given in milliseconds, keeps periodic work of the layer out of the
        // journal and the spies while a test runs.
        dalsim::setTickInterval(3600 * 1000);
    }

    // The configuration of a board of `videos` cameras named `board`, and the simulated board to match.
    void useBoard(int videos, const char* board = "")
    {
        DeviceRecord d = testDevice(videos);
        std::strncpy(d.board, board, sizeof d.board - 1);
        d.sensors = 4;
        config(d);
        dalsim::setCameras(videos);
    }

    // Starts the board test on the simulated layer with this command line.
    TDVRAPI& startTest(std::vector<const char*> args)
    {
        // The argument count comes from the vector, and no null pointer ends the list, so the
        // callee has to go by the count.
        TDVRAPI& api = bridge();
        api.dvrTestInit(int(args.size()), const_cast<char**>(args.data()));
        return api;
    }

    static int calls(const std::string& fn)
    {
        // journalNames selects by the beginning of a name, so a longer name could be in the
        // result; counting exact matches leaves those out.
        const auto names = dalsim::journalNames(fn);
        return int(std::count(names.begin(), names.end(), fn));
    }
};

struct AlarmCase {
    const char* name;
    const char* board;
    int step;
    const char* text;
    const char* args; // of DalIoRunAlarm
};

// The first three boards switch output 0 alone. The others, a board without a name included,
// switch all outputs with -1 and the mask 65535, sixteen set bits, which the text shows as sixteen
// ones. Only step 0 switches on; step 2 switches off just as step 1 does.
const AlarmCase kAlarmCases[] = {
    {"KM7Q_On", "BOARD_TYPE_KM7Q", 0, "1", "0, 1"},
    {"KM7QA_On", "BOARD_TYPE_KM7QA", 0, "1", "0, 1"},
    {"KM7QM_Off", "BOARD_TYPE_KM7QM", 1, "0", "0, 0"},
    {"Other_On", "BOARD_TYPE_KM7QX", 0, "1111111111111111", "-1, 65535"},
    {"Other_Off", "BOARD_TYPE_KM7QX", 1, "0", "-1, 0"},
    {"Unnamed_On", "", 0, "1111111111111111", "-1, 65535"},
    {"Unnamed_OtherStep", "", 2, "0", "-1, 0"},
};

class AlarmOutTest : public BoardTest, public testing::WithParamInterface<AlarmCase>
{
};

TEST_P(AlarmOutTest, SwitchesTheBoardsOutputsAndNamesThePattern)
{
    const AlarmCase& c = GetParam();
    useBoard(16, c.board);
    EXPECT_EQ(bridge().testAlarmOut(c.step), QLatin1String(c.text));
    const auto journal = dalsim::journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], (dalsim::Call{"DalIoRunAlarm", c.args}));
}

INSTANTIATE_TEST_SUITE_P(Boards, AlarmOutTest, testing::ValuesIn(kAlarmCases),
                         [](const testing::TestParamInfo<AlarmCase>& i) { return std::string(i.param.name); });

TEST_F(BoardTest, AlarmTestSwitchesAllSixteenOutputsOnAndOff)
{
    useBoard(16, "BOARD_TYPE_X");
    // Starts from all outputs off, so the set bits below can only come from step 0.
    DalIoRunAlarm(-1, 0);
    bridge().testAlarmOut(0);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0xFFFFu);
    bridge().testAlarmOut(1);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);
}

TEST_F(BoardTest, DaemonOptionAfterTheProgramNameFixesTheAddress)
{
    const char* nameOnly[] = {"/dvr/recorder-daemon"};
    const char* option[] = {"recorder", "-daemon"};
    const char* inside[] = {"recorder", "--dsp", "x-daemony"};
    // The program name holds the word too but is skipped: the search begins at the second
    // argument. There a part of a word is enough, as in x-daemony.
    EXPECT_FALSE(bridge::wantsFixedAddress(1, const_cast<char**>(nameOnly)));
    EXPECT_TRUE(bridge::wantsFixedAddress(2, const_cast<char**>(option)));
    EXPECT_TRUE(bridge::wantsFixedAddress(3, const_cast<char**>(inside)));
}

TEST_F(BoardTest, ProgramNamedDaemonKeepsTheAddressAndSkipsTheNetworkStart)
{
    useBoard(16);
    const NetAddr before = dalsim::address();
    MsgCapture msgs;
    TDVRAPI& api = bridge();
    BridgeSpy spy(&api);
    startTest({"/dvr/recorder-daemon"});
    EXPECT_EQ(calls("DalNetSetEth0"), 0);
    EXPECT_EQ(std::memcmp(dalsim::address().ip, before.ip, 4), 0);
    // The skipped network start has to leave exactly one trace, which shows that the step was
    // reached and passed over on purpose.
    EXPECT_TRUE(msgs.debug.filter(QStringLiteral("skipped in a sandbox")).size() == 1)
        << msgs.debug.join('\n').toStdString();
    // the address is read again and the dialog told
    bool told = false;
    // Other notifications may come with the start, so the whole spy is searched for the address
    // change instead of one fixed position.
    for (const auto& s : spy) told = told || s.at(0).toInt() == SIG_NET_ADDR;
    EXPECT_TRUE(told);
}

TEST_F(BoardTest, DaemonOptionSetsTheFactoryAddressOnTheLayer)
{
    useBoard(16);
    const NetAddr before = dalsim::address();
    startTest({"recorder", "-daemon"});
    const NetAddr a = dalsim::address();
    const uint8_t ip[4] = {192, 168, 251, 100}, mask[4] = {255, 255, 0, 0}, gw[4] = {192, 168, 0, 1};
    EXPECT_EQ(a.dhcp, 0);
    EXPECT_EQ(std::memcmp(a.ip, ip, 4), 0);
    EXPECT_EQ(std::memcmp(a.mask, mask, 4), 0);
    EXPECT_EQ(std::memcmp(a.gateway, gw, 4), 0);
    // The factory address replaces the IP, mask and gateway but keeps the board's own MAC.
    EXPECT_EQ(std::memcmp(a.mac, before.mac, 6), 0);
    EXPECT_NE(a.dns[0] | a.dns[1] | a.dns[2] | a.dns[3], 0);
}

TEST_F(BoardTest, TestStartRegistersOnlyTheTestCallbacksAndStartsTheLayer)
{
    useBoard(16);
    TDVRAPI& api = startTest({"recorder"});
    EXPECT_TRUE(dalsim::running());
    EXPECT_EQ(dalsim::oem(), "VARDEK");
    EXPECT_EQ(dalsim::appInfo().version, 0x01000201u);
    const auto names = dalsim::journalNames();
    for (const char* fn : {"DalIoSetCb", "DalEncrSetCb", "DalNetSetCb", "DalBackupSetCb"})
        EXPECT_EQ(calls(fn), 1) << fn;
    for (const char* fn : {"DalDecSetCb", "DalNeseSetCb", "DalVinSetCb", "DalPosSetCb"}) EXPECT_EQ(calls(fn), 0) << fn;
    // the network is set up after the start, the disks mounted after that
    auto at = [&](const char* fn) { return std::find(names.begin(), names.end(), fn) - names.begin(); };
    EXPECT_LT(at("DalStart"), at("DalNetSetPort"));
    EXPECT_LT(at("DalNetSetPort"), at("DalEncrMountSd"));
    EXPECT_EQ(dalsim::sensorOn(3), 1);
    // The configuration has four sensors, numbered 0 to 3, so 3 is the last one switched on and 4
    // is outside.
    EXPECT_EQ(dalsim::sensorOn(4), -1);
    EXPECT_EQ(dalsim::ioOutputs().rmcId, -1);
    EXPECT_STREQ(bridgeState(api).net().netStatus.mac, "00:1c:a0:51:00:01");
    EXPECT_EQ(bridgeState(api).live().numLayout, bridgeState(api).caps().vout.layout_count);
}

TEST_F(BoardTest, TestCallbacksReportMountsFormatTextsAndAddressChanges)
{
    useBoard(8);
    TDVRAPI& api = startTest({"recorder"});
    // the start's own mount
    EXPECT_EQ(api.jobs().testMounts, 1);
    BridgeSpy spy(&api);

    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SD_MOUNT, 0, 0));
    // wait() only reacts to a further emission, so the count is looked at first: the notification
    // may have arrived before the wait begins.
    ASSERT_TRUE(spy.count() > 0 || spy.wait(2000));
    EXPECT_EQ(spy.takeLast().at(0).toInt(), SIG_SD_INFO);
    EXPECT_EQ(api.jobs().testMounts, 2);

    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_FORMAT, 0, 0, "Formatting 40%"));
    ASSERT_TRUE(spy.count() > 0 || spy.wait(2000));
    const auto format = spy.takeLast();
    EXPECT_EQ(format.at(0).toInt(), SIG_STORAGE_JOB);
    EXPECT_EQ(format.at(4).toString(), QStringLiteral("Formatting 40%"));

    // the disk state of a restart is built and dropped
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SD_RESTART, 0, 0));
    EXPECT_EQ(spy.count(), 0);

    int result = 0;
    ASSERT_TRUE(dalsim::fireNet(CBT_NET_SET, nullptr, nullptr, 0, &result));
    // The result starts at 0, so -1 shows that the test callback answered and did not just leave
    // the value alone.
    EXPECT_EQ(result, -1);
    ASSERT_TRUE(spy.count() > 0 || spy.wait(2000));
    EXPECT_EQ(spy.takeLast().at(0).toInt(), SIG_NET_ADDR);
    ASSERT_TRUE(dalsim::fireNet(CBT_NET_FU_START, nullptr, nullptr, 1021, &result));
    EXPECT_EQ(result, -1);

    EncCamCfg answer[DAL_MAX_CAMERAS];
    // The records are filled with a pattern first, so a field the callback does not write would
    // show up as 0x5a bytes and not pass for a zero.
    std::memset(answer, 0x5a, sizeof answer);
    ASSERT_TRUE(dalsim::fireEncCfg(nullptr, answer));
    // Index 7 is the last of the eight cameras and gets real settings; record 8, the first one
    // beyond them, must come back all zero.
    const int32_t* w = reinterpret_cast<const int32_t*>(&answer[7]);
    EXPECT_EQ(std::vector<int32_t>(w, w + 6), (std::vector<int32_t>{0, 1, 0, 3, 0, 0}));
    const EncCamCfg zero{};
    EXPECT_EQ(std::memcmp(&answer[8], &zero, sizeof zero), 0);
}

TEST_F(BoardTest, OutputsOfEightCamerasLeaveTheOtherCellsEmpty)
{
    useBoard(8);
    TDVRAPI& api = bridge();
    DalInit();
    // The LED is switched on beforehand so that the 0 below proves testOutputs switched it off.
    DalIoTestLed(1);
    api.testOutputs();
    const dalsim::Output out = dalsim::output(0);
    std::vector<int> want(DAL_MAX_CELLS, -1);
    for (int i = 0; i < 8; ++i) want[size_t(i)] = i;
    EXPECT_EQ(out.chain, want);
    VoutCaps vout{};
    DalVoutGetCaps(&vout);
    EXPECT_EQ(out.layout, vout.layout_codes[vout.layout_count - 1]);
    EXPECT_EQ(dalsim::ledState(), 0);
    EXPECT_EQ(calls("DalAinLink"), 1);
    EXPECT_EQ(calls("DalEncnSetCfg"), 1);

    // Choosing a layout links each cell to the input of its own number, beyond the eight cameras
    // too, unlike the -1 cells left by testOutputs.
    api.testLayout(9);
    std::vector<int> full(DAL_MAX_CELLS);
    for (int i = 0; i < DAL_MAX_CELLS; ++i) full[size_t(i)] = i;
    EXPECT_EQ(dalsim::output(0).layout, 9);
    EXPECT_EQ(dalsim::output(0).chain, full);
}

TEST_F(BoardTest, MarkerFileIsWrittenOwnerWritableAndTheWatchdogArmed)
{
    useBoard(16);
    TDVRAPI& api = bridge();
    DalInit();
    DalStart();
    // The old text is longer than the new one, so the comparison below also shows that the file is
    // replaced and no tail of it remains.
    writeFile("/dvr/board_ok.txt", "left over from an earlier try");
    EXPECT_EQ(api.setBoardOk(1), 0);
    // The marker is three bytes long because the terminating NUL is written as well; the explicit
    // length keeps it in the comparison.
    EXPECT_EQ(readFile("/dvr/board_ok.txt"), QByteArray("ok\0", 3));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(rootPath("/dvr/board_ok.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_TRUE(dalsim::watchdog().on);
    EXPECT_EQ(dalsim::watchdog().timeout, 3);

    EXPECT_EQ(api.setBoardOk(0), 0);
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/board_ok.txt")));
}

TEST_F(BoardTest, MarkerThatCannotBeWrittenIsReportedButTheWatchdogStillRuns)
{
    useBoard(16);
    TDVRAPI& api = bridge();
    DalInit();
    DalStart();
    // a folder in the marker's place
    QDir().mkpath(rootPath("/dvr/board_ok.txt"));
    // A folder cannot be opened as a file for writing, so the marker fails and -1 is returned, yet
    // the watchdog must be armed all the same.
    EXPECT_EQ(api.setBoardOk(1), -1);
    EXPECT_TRUE(dalsim::watchdog().on);
}

TEST_F(BoardTest, FactoryMacGoesToTheBoard)
{
    useBoard(16);
    TDVRAPI& api = bridge();
    EXPECT_EQ(api.setEthAddr(QStringLiteral("00:1c:a0:aa:bb:cc"), 20, 1), 0);
    EXPECT_EQ(dalsim::lastCmdText(), "00:1c:a0:aa:bb:cc");
    char buf[128] = {};
    DalCmd("get-ethaddr", buf, sizeof buf);
    EXPECT_STREQ(buf, "00:1c:a0:aa:bb:cc");
    // a text that is no MAC leaves the board's
    api.setEthAddr(QStringLiteral("00:1c:zz"));
    DalCmd("get-ethaddr", buf, sizeof buf);
    EXPECT_STREQ(buf, "00:1c:a0:aa:bb:cc");
}

} // namespace
