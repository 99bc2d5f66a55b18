// What the bridge asks of the device layer, read from the simulated layer's journal.
#include "dvr/tdvrapi.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "dvr/tdvrth.h"

#include "root/dvrpath.h"
#include "app/gobj.h"
#include "dvrfixture.h"
#include "app/props.h"
#include "app/tconfig.h"

#include "libdal/dalsim.h"

#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

using Names = std::vector<std::string>;

// Drops the arguments, so that a test can compare the order of calls on its own.
Names names(const std::vector<dalsim::Call>& calls)
{
    Names out;
    for (const dalsim::Call& c : calls) out.push_back(c.fn);
    return out;
}

// Picks the calls of exactly this name with their arguments, in journal order; a name that was
// never called gives an empty list.
std::vector<dalsim::Call> callsOf(const std::string& fn)
{
    std::vector<dalsim::Call> out;
    for (const dalsim::Call& c : dalsim::journal())
        if (c.fn == fn) out.push_back(c);
    return out;
}

class DeviceTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        api = &bridge();
    }

    TDVRAPI* api = nullptr;
};

TEST_F(DeviceTest, DeviceStopCallsTheLayerInOrder)
{
    // Recording is started first so that the stop has something to end; clearing the journal then
    // leaves only the calls of the shutdown.
    DalEncrStart();
    dalsim::clearJournal();
    api->dvrfinish();
    EXPECT_FALSE(dalsim::recording());
    const auto calls = dalsim::journal();
    // The watchdog is switched off before the slower steps, and decoding and recording stop before
    // the layer itself does. DalExit must come last.
    EXPECT_EQ(names(calls), (Names{"db6_printf", "db6_printf", "DalIoSetWdt", "DalIoRunBuzzer", "DalDecStop",
                                   "DalEncrStop", "DalStop", "DalExit"}));
    EXPECT_EQ(calls[2].args, "0, -1");
    EXPECT_EQ(calls[3].args, "0");
    EXPECT_NE(calls[0].args.find("dvrfinish.. m_fUpgrade:0"), std::string::npos);
}

TEST_F(DeviceTest, DisabledWatchdogGetsNoCallAtStop)
{
    // With the flag at 0 neither clearing, setting nor the shutdown may touch the watchdog, while
    // the rest of the shutdown still runs.
    bridgeState(*api).wdtOn() = 0; // "-disablewdt"
    api->clearWdt();
    api->setWdttime(30);
    api->dvrfinish();
    EXPECT_TRUE(dalsim::journalNames("DalIoSetWdt").empty());
    EXPECT_TRUE(dalsim::journalNames("DalIoClearWdt").empty());
    EXPECT_EQ(dalsim::journalNames("DalExit").size(), 1u);
}

TEST_F(DeviceTest, PendingUpgradeLeavesTheWatchdogArmed)
{
    api->setWdttime(120);
    bridgeState(*api).jobs().fUpgrade = 1;
    api->dvrfinish();
    // The single call is the one from setWdttime: with an upgrade pending, the shutdown does not
    // switch the watchdog off, and its 120 stays in force.
    EXPECT_EQ(callsOf("DalIoSetWdt").size(), 1u);
    EXPECT_TRUE(dalsim::watchdog().on);
    EXPECT_EQ(dalsim::watchdog().timeout, 120);
}

TEST_F(DeviceTest, AcceptedUpgradeArmsTheWatchdogBeforeShutdown)
{
    bridgeState(*api).jobs().fUpgrade = 1;
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    ASSERT_TRUE(api->worker()->readyForrun(TDvrTh::ModeUpgrade, QStringLiteral("/backup/fw.bin")));
    api->sl_thFinished();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toInt(), SIG_SHUTDOWN);
    const auto wdt = callsOf("DalIoSetWdt");
    // The watchdog is first switched on with -1 for the time and then given 30, which is the
    // timeout left at the end.
    ASSERT_EQ(wdt.size(), 2u);
    EXPECT_EQ(wdt[0].args, "1, -1");
    EXPECT_EQ(wdt[1].args, "1, 30");
    EXPECT_TRUE(dalsim::watchdog().on);
    EXPECT_EQ(dalsim::watchdog().timeout, 30);
}

TEST_F(DeviceTest, CapsAskBothRecordsInOrder)
{
    VoutCaps vout{};
    TDVRAPI::getCaps(nullptr, nullptr, &vout);
    const auto calls = dalsim::journal();
    ASSERT_EQ(names(calls), (Names{"DalGetCaps", "DalVoutGetCaps"}));
    EXPECT_EQ(calls[0].args, "null, null, {...}");
    EXPECT_GT(vout.res2_count, 0);
}

struct VgaCase {
    const char* name;
    int arg;
    int res;   // DISPLAY res of the live copy
    int ratio; // DISPLAY ratio
    std::string sentRes;
};

// An argument of -1 takes the resolution from the settings; any other value here is sent as it is,
// so 1 wins over the configured 2. The ratio is a switch: 2 is sent as "1", just like 1.
const VgaCase kVga[] = {
    {"FromSettings", -1, 2, 0, "0, 2"},
    {"Explicit", 1, 2, 1, "0, 1"},
    {"RatioTwoIsOn", -1, 0, 2, "0, 0"},
};

class VgaResTest : public DeviceTest, public testing::WithParamInterface<VgaCase>
{
};

TEST_P(VgaResTest, PushesResolutionViewAndRatio)
{
    const VgaCase& c = GetParam();
    DeviceRecord dev{};
    dev.videos = 16;
    TConfig cfg(QStringLiteral("/dvr/t.conf"), &dev);
    g_obj.config = &cfg;
    auto* display = props::section<IDX_PROP_DISPLAY>(&cfg, 1);
    display->res = c.res;
    display->ratio = c.ratio;
    dalsim::clearJournal();
    api->setVgaRes(c.arg);
    const auto calls = dalsim::journal();
    // The order is fixed: the resolution first, then the view, then the ratio as a text command.
    ASSERT_EQ(names(calls), (Names{"DalVoutSetVgaRes", "DalVoutSetViw", "DalCmd"}));
    EXPECT_EQ(calls[0].args, c.sentRes);
    EXPECT_EQ(calls[1].args, "0, 1, -1, -1");
    EXPECT_EQ(calls[2].args, "\"full-screen-4:3\", {...}, 0");
    EXPECT_EQ(dalsim::lastCmdText(), c.ratio ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, VgaResTest, testing::ValuesIn(kVga),
                         [](const testing::TestParamInfo<VgaCase>& i) { return std::string(i.param.name); });

struct AlphaCase {
    const char* name;
    int alpha;
    int support;
    std::string sent; // DalVoutSetAlpha arguments, empty for no call
};

// The layer gets 7 minus the level, so 3 becomes 4 and 0 becomes 7. A negative level is skipped
// unless the output supports alpha, and then counts as level 0.
const AlphaCase kAlpha[] = {
    {"Level3SendsFour", 3, 0, "1, 2, 30, 40, 4"},
    {"Level0SendsSeven", 0, 0, "1, 2, 30, 40, 7"},
    {"NegativeWithoutSupportDoesNothing", -1, 0, ""},
    {"NegativeWithSupportFillsLevel0", -1, 1, "1, 2, 30, 40, 7"},
};

class AlphaFillTest : public DeviceTest, public testing::WithParamInterface<AlphaCase>
{
};

TEST_P(AlphaFillTest, SendsTheInvertedLevel)
{
    const AlphaCase& c = GetParam();
    bridgeState(*api).caps().vout.alpha = c.support;
    EXPECT_EQ(api->alphaFill(1, 2, 30, 40, c.alpha), 0);
    const auto calls = callsOf("DalVoutSetAlpha");
    if (c.sent.empty()) {
        EXPECT_TRUE(calls.empty());
    } else {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, c.sent);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlphaFillTest, testing::ValuesIn(kAlpha),
                         [](const testing::TestParamInfo<AlphaCase>& i) { return std::string(i.param.name); });

TEST_F(DeviceTest, EncoderStartsOnlyWithADisk)
{
    // A disk number of -1 means there is none: the disks are checked but recording is not started.
    // With disk 0 the start comes first and the check follows.
    bridgeState(*api).storage().diskCheck.disk = -1;
    api->startEncoder();
    EXPECT_EQ(names(dalsim::journal()), (Names{"Db6CheckSd"}));
    EXPECT_FALSE(dalsim::recording());
    dalsim::clearJournal();
    bridgeState(*api).storage().diskCheck.disk = 0;
    api->startEncoder();
    EXPECT_EQ(names(dalsim::journal()), (Names{"DalEncrStart", "Db6CheckSd"}));
    EXPECT_TRUE(dalsim::recording());
    api->encStop();
    EXPECT_FALSE(dalsim::recording());
}

TEST_F(DeviceTest, SmallRecordingOperations)
{
    EXPECT_EQ(api->runPanic(1), 0);
    api->encStop();
    api->encRefresh();
    TDVRAPI::checkDead();
    api->numLayoutBigCam(3);
    // A null source is refused with -1 before the layer is reached, so the list below has no entry
    // for it.
    EXPECT_EQ(api->alphaCopy(nullptr, 0, 0, 0, 0, 10, 10), -1);
    EXPECT_EQ(names(dalsim::journal()),
              (Names{"DalEncrRefresh", "DalEncrStop", "DalEncrRefresh", "DalCheckDead", "DalVoutNumBigCell"}));
}

TEST_F(DeviceTest, ServiceResetOfTheOutputAndTheDisks)
{
    api->serviceReset(4);
    EXPECT_EQ(callsOf("DalVoutSetVgaRes").at(0).args, "0, 0");
    dalsim::clearJournal();
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    api->serviceReset(3);
    // Recording is stopped and the network clients are disconnected before the disks are
    // formatted, so nobody uses them meanwhile. The -1 in the format call stands in the place of a
    // single disk's number.
    EXPECT_EQ(names(dalsim::journal()), (Names{"DalEncrStop", "DalNetDisconnectAll", "DalEncrFormatSd"}));
    EXPECT_EQ(callsOf("DalEncrFormatSd").at(0).args, "-1, 0");
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), SIG_STATUS_SHOW);
}

struct VideoCase {
    const char* name;
    const char* answer;
    bool markerBefore;
    bool sendsPal;
    bool markerAfter;
};

// The marker file decides when the device answers "none": with it PAL is set, without it the
// default stays. A clear answer corrects the marker instead, so "pal" creates it and "ntsc"
// removes it.
const VideoCase kVideo[] = {
    {"NoneWithoutMarkerKeepsDefault", "none", false, false, false},
    {"NoneWithMarkerSetsPal", "none", true, true, true},
    {"PalCreatesMarker", "pal", false, true, true},
    {"NtscRemovesMarker", "ntsc", true, false, false},
    {"NtscWithoutMarker", "ntsc", false, false, false},
};

class VideoTypeTest : public DeviceTest, public testing::WithParamInterface<VideoCase>
{
};

TEST_P(VideoTypeTest, FollowsTheDeviceAndTheMarker)
{
    const VideoCase& c = GetParam();
    dalsim::setVideoType(c.answer);
    if (c.markerBefore) writeFile("/dvr/video-type-pal", "pal\n");
    EXPECT_EQ(TDVRAPI::initVideoType(), 0);
    const auto cmds = callsOf("DalCmd");
    ASSERT_GE(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].args, "\"get-video-type\", {...}, 12");
    // The question is always asked; the second command is sent for PAL alone, since NTSC needs
    // none.
    ASSERT_EQ(cmds.size(), c.sendsPal ? 2u : 1u);
    if (c.sendsPal) {
        EXPECT_EQ(cmds[1].args, "\"video-type\", {...}, 4"); // the length counts the NUL
        EXPECT_EQ(dalsim::lastCmdText(), "pal");
    }
    EXPECT_EQ(QFile::exists(rootPath("/dvr/video-type-pal")), c.markerAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, VideoTypeTest, testing::ValuesIn(kVideo),
                         [](const testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });

TEST(DaemonTest, AnyArgumentHoldingTheWordDetaches)
{
    const struct {
        std::vector<const char*> args;
        bool detach;
    } cases[] = {
        {{"recorder"}, false},           {{"recorder", "-disablewdt", "--dsp", "x"}, false},
        {{"recorder", "-daemon"}, true}, {{"recorder", "--run-daemonized"}, true}, // a substring is enough
        {{"/usr/bin/rec-daemon"}, true},                                           // the program name counts too
    };
    // The argument list is rebuilt as a plain argv. Unlike wantsFixedAddress, wantsDaemon also
    // looks at the program name, so a renamed binary detaches without an option.
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(bridge::wantsDaemon(int(argv.size()), argv.data()), c.detach) << c.args.back();
    }
}

} // namespace
