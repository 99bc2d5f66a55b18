// Keys, shuttle, sensors, text input, encoder and decoder callbacks and the alarm outputs, each fired from the
// simulated device layer's own threads.
#include "dvr/tdvrapi.h"
#include "dvrfixture.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "sandbox.h"

#include "libdal/dalsim.h"

#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace
{

// One notification as the tests compare it: the signal's type and its first two values. The fourth
// integer and both strings are dropped when it is recorded, so no test here can check them through
// a Note.
struct Note {
    int type, v1, v2;
    bool operator==(const Note& o) const { return type == o.type && v1 == o.v1 && v2 == o.v2; }
};
// Found by GoogleTest when an EXPECT_EQ on notes fails, so the message shows the three numbers
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Note& n)
{
    return os << "{" << n.type << ", " << n.v1 << ", " << n.v2 << "}";
}

// Codes as the device layer delivers them, not Qt keys. The bridge translates them, and the result
// can depend on the source: kKeyFb arrives as F17 from the panel and as F24 from the remote.
constexpr uint32_t kKeyFb = 0x4B524642, kKeyEnter = 0x4B52454E, kKeyPanic = 0x4B52504E, kKeyRight = 0x4B525249;

// A board of four cameras, four sensors and two alarm outputs (the buzzer's ALARM row is 2), started with every
// callback of the bridge registered and no tick of its own.
class InputTest : public DvrFixture
{
protected:
    // The order matters: the camera count and tick interval are set before DalInit, and the
    // callbacks are registered before DalStart lets the layer's threads run. The base fixture
    // comes first because config() and bridge() are used right after it.
    void SetUp() override
    {
        DvrFixture::SetUp();
        dalsim::setCameras(4);
        // One hour in milliseconds, so no tick comes by itself during a test. Countdowns move only
        // through ticks() or dalsim::tick(), which makes the exact tick counts below repeatable.
        dalsim::setTickInterval(3600 * 1000);
        DeviceRecord dev{};
        dev.videos = 4;
        dev.sensors = 4;
        dev.alarmouts = 5;
        cfg = &config(dev);
        // Clears every link between inputs and outputs, so an output can fire only through a link
        // the test sets itself.
        std::memset(alarm(), 0, sizeof(AlarmProp));
        api = &bridge();
        TDVRAPI::getCaps(&bridgeState(*api).caps().board, &bridgeState(*api).caps().enc,
                         &bridgeState(*api).caps().vout);
        DalInit();
        DalIoSetCb(TDVRAPI::CbIo, api);
        DalVinSetCb(TDVRAPI::CbVin, api);
        DalPosSetCb(TDVRAPI::CbPos, api);
        DalEncrSetCb(TDVRAPI::CbEncCfg, TDVRAPI::CbEncNotify, api);
        DalDecSetCb(TDVRAPI::CbDecInfo, api);
        DalStart();
        // The receiver serves as the connection's context object: a signal emitted on a device
        // thread is queued to the receiver's thread, where the lambda runs. So "seen" needs no
        // lock, but a note appears in it only after events are processed.
        QObject::connect(api, &TDVRAPI::sg_dvrNotify, &receiver,
                         [this](int type, int v1, int v2, int, QString, QString) {
                             seen.push_back({type, v1, v2});
                         });
    }
    void TearDown() override
    {
        // Stops the device layer before the base fixture is torn down, so that no callback is
        // still running into the bridge at that point.
        DalStop();
        DvrFixture::TearDown();
    }

    // Gives a pointer into the settings, through which tests change what the bridge reads next.
    // The cast is unchecked: T has to be the record type that belongs to idx, as in
    // live<AlarmProp>(IDX_PROP_ALARM).
    template <typename T> T* live(int idx) { return static_cast<T*>(cfg->getproperty(idx, 1)); }
    AlarmProp* alarm() { return live<AlarmProp>(IDX_PROP_ALARM); }

    // Everything queued to the GUI thread so far has been delivered.
    void settle()
    {
        // The second pass is for events that a handler run by the first one posts in turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Delivers what is queued, then returns the notes of one type in order of arrival. Nothing is
    // removed from "seen", so a later call returns the earlier notes again unless the test clears
    // the list.
    std::vector<Note> notes(int type)
    {
        settle();
        std::vector<Note> out;
        for (const Note& n : seen)
            if (n.type == type) out.push_back(n);
        return out;
    }
    // Counts journal entries whose function name and argument text both match exactly. The
    // arguments are compared as text, so "1, 1" needs the comma and the space.
    int count(const std::string& fn, const std::string& args)
    {
        int n = 0;
        for (const dalsim::Call& c : dalsim::journal())
            if (c.fn == fn && c.args == args) ++n;
        return n;
    }
    // Advances the simulated clock by n ticks. ASSERT_TRUE leaves only this helper: after a failed
    // tick the test is marked failed, but the calling test body goes on.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(dalsim::tick());
    }

    TConfig* cfg = nullptr;
    TDVRAPI* api = nullptr;
    QObject receiver;
    // Notes in order of arrival, written only by the lambda connected in SetUp.
    std::vector<Note> seen;
};

struct KeyCase {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique in its table. The same goes for the other case tables.
    const char* name;
    bool remote;
    // 1 is a press and 2 a release; the bridge passes the value on as the note's first value.
    int state;
    uint32_t code;
    int key;
};

// The rows cover one code from two sources, a release, a digit, a code outside the usual pattern
// and a code the translation does not know.
const KeyCase kKeyCases[] = {
    {"PanelFbIsF17", false, 1, kKeyFb, Qt::Key_F17},
    {"RemoteFbIsF24", true, 1, kKeyFb, Qt::Key_F24},
    {"PanelEnterRelease", false, 2, kKeyEnter, Qt::Key_Enter},
    {"RemoteDigit7", true, 1, 0x4B520037, Qt::Key_7},
    {"LockExitWithoutKR", false, 1, 0x4B4B4C54, Qt::Key_F29},
    {"UnknownCodePassesUnchanged", false, 1, 0x12345678, 0x12345678},
};

class KeyTest : public InputTest, public testing::WithParamInterface<KeyCase>
{
};

// The source selects both the signal and the fromRmc flag. Comparing the whole list also proves
// that exactly one note was sent. For RemoteDigit7 that is {SIG_KEY_RMC, 1, Qt::Key_7}.
TEST_P(KeyTest, ReachesTheWindowsAsAQtKey)
{
    const KeyCase& c = GetParam();
    ASSERT_TRUE(c.remote ? dalsim::pressRemoteKey(c.state, c.code) : dalsim::pressKey(c.state, c.code));
    const int sig = c.remote ? SIG_KEY_RMC : SIG_KEY;
    EXPECT_EQ(notes(sig), (std::vector<Note>{{sig, c.state, c.key}}));
    EXPECT_EQ(bridgeState(*api).input().fromRmc, c.remote ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, KeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// Needs no fixture, since keyName is static. The two FB keys differ here: F24 from the remote has
// the name, while F17 from the panel yields an empty string.
TEST(KeyNameTest, NamesOfTheBoardTest)
{
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_F24), "FB");
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_F12), "CH20");
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_F35), "STATUS");
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_LaunchMedia), "AUDIO");
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_F9), ""); // the panic key has no name
    EXPECT_EQ(TDVRAPI::keyName(Qt::Key_F17), "");
}

TEST_F(InputTest, PanicKeyTogglesAndLogsEachChange)
{
    ASSERT_TRUE(dalsim::pressKey(1, kKeyPanic));
    ASSERT_TRUE(dalsim::pressKey(2, kKeyPanic)); // a release changes nothing
    EXPECT_EQ(bridgeState(*api).panicOn(), 1);
    EXPECT_EQ(api->log()->lastrecord().type, LOG_PANIC_START);
    ASSERT_TRUE(dalsim::pressKey(1, kKeyPanic));
    EXPECT_EQ(bridgeState(*api).panicOn(), 0);
    EXPECT_EQ(api->log()->lastrecord().type, LOG_PANIC_STOP);
    // The first value is the new panic state, so press, release, press gives 1 and then 0, with no
    // note for the release.
    EXPECT_EQ(notes(SIG_IO_PANIC), (std::vector<Note>{{SIG_IO_PANIC, 1, 0}, {SIG_IO_PANIC, 0, 0}}));
    // Panic handling does not consume the key: both presses and the release still reach the
    // windows.
    EXPECT_EQ(notes(SIG_KEY).size(), 3u);
}

struct ShuttleCase {
    const char* name;
    std::vector<int> positions;
    std::vector<Note> keys;
};

// In the first row the ring passes 4, 5 and 4 again, yet only one Enter press is expected, and the
// release follows at 0. Position -4 sends an Escape press alone, and returning to 0 adds nothing.
const ShuttleCase kShuttle[] = {
    {"EnterPressAndRelease", {0, 4, 5, 4, 0}, {{SIG_KEY, 1, Qt::Key_Enter}, {SIG_KEY, 2, Qt::Key_Enter}}},
    {"EscapeWithoutRelease", {0, -4, 0}, {{SIG_KEY, 1, Qt::Key_Escape}}},
    {"OtherPositionsAreSilent", {1, 7, -7, 0}, {}},
};

class ShuttleTest : public InputTest, public testing::WithParamInterface<ShuttleCase>
{
};

TEST_P(ShuttleTest, OutsidePlaybackActsAsKeys)
{
    for (int p : GetParam().positions) ASSERT_TRUE(dalsim::shuttle(p));
    EXPECT_EQ(notes(SIG_KEY), GetParam().keys);
    // Without playback the ring must not touch the decoder, so neither a rate nor a step call may
    // appear in the journal.
    EXPECT_EQ(dalsim::journalNames("DalDecRate").size() + dalsim::journalNames("DalDecStep").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ShuttleTest, testing::ValuesIn(kShuttle),
                         [](const testing::TestParamInfo<ShuttleCase>& i) { return std::string(i.param.name); });

// The sign of the position is the direction, and each further position doubles the speed: 2 gives
// 2, 3 gives 4 and 4 gives 8. Returning to 0 makes a step call whose argument is "1" for forward
// and "0" for backward.
TEST_F(InputTest, ShuttleDuringPlaybackSetsRatesAndSteps)
{
    // Playback is simulated by setting the flag directly. This alone moves the ring from sending
    // keys to driving the decoder.
    bridgeState(*api).play().playing = 1;
    dalsim::clearJournal();
    ASSERT_TRUE(dalsim::shuttle(-3));
    ASSERT_TRUE(dalsim::shuttle(4));
    ASSERT_TRUE(dalsim::shuttle(0)); // after a forward rate: one frame forward
    ASSERT_TRUE(dalsim::shuttle(-2));
    ASSERT_TRUE(dalsim::shuttle(0)); // after a backward rate: one frame backward
    ASSERT_TRUE(dalsim::shuttle(9)); // outside the ring: ignored
    ASSERT_TRUE(dalsim::jog(1));
    const std::vector<dalsim::Call> want = {{"DalDecRate", "-4"}, {"DalDecRate", "8"}, {"DalDecStep", "1"},
                                            {"DalDecRate", "-2"}, {"DalDecStep", "0"}, {"DalDecStep", "1"}};
    // Keeps the decoder calls only, in journal order, so other device calls in between do not
    // disturb the comparison.
    std::vector<dalsim::Call> got;
    for (const dalsim::Call& c : dalsim::journal())
        if (c.fn.rfind("DalDec", 0) == 0) got.push_back(c);
    EXPECT_EQ(got, want);
    EXPECT_TRUE(notes(SIG_KEY).empty());
}

// The shuttle back at its centre steps one frame: forward only after a forward rate.
struct ShuttleStepCase {
    const char* name;
    // Decoder rate in force when the ring returns to its centre. 0.0 is not a forward rate, so it
    // leads to the backward step "0".
    double rate;
    const char* step;
};

const ShuttleStepCase kShuttleSteps[] = {
    {"AfterAForwardRate", 8.0, "1"},
    {"AfterABackwardRate", -2.0, "0"},
    {"WhilePausedBackward", 0.0, "0"},
};

class ShuttleStepTest : public InputTest, public testing::WithParamInterface<ShuttleStepCase>
{
};

TEST_P(ShuttleStepTest, CentreStepsOneFrame)
{
    bridgeState(*api).play().playing = 1;
    bridgeState(*api).play().rate = GetParam().rate;
    dalsim::clearJournal();
    ASSERT_TRUE(dalsim::shuttle(0));
    // First shows that the step is the only decoder call, then the next line checks its direction.
    EXPECT_EQ(dalsim::journalNames("DalDec"), std::vector<std::string>{"DalDecStep"});
    EXPECT_EQ(count("DalDecStep", GetParam().step), 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, ShuttleStepTest, testing::ValuesIn(kShuttleSteps),
                         [](const auto& i) { return std::string(i.param.name); });

// The key press puts a hold on the ring, under which position 6 is ignored. Position 0 only ends
// the hold, so the next position, 2, is the first to reach the decoder again.
TEST_F(InputTest, RightKeyDuringFastPlaybackIsSwallowedAndHoldsTheRing)
{
    bridgeState(*api).play().playing = 1;
    ASSERT_TRUE(dalsim::shuttle(5));
    // Drops the rate call made by position 5, so the journal holds only what happens from the key
    // press on.
    dalsim::clearJournal();
    ASSERT_TRUE(dalsim::pressKey(1, kKeyRight));
    ASSERT_TRUE(dalsim::shuttle(6));
    ASSERT_TRUE(dalsim::shuttle(0)); // releases the hold, no step
    ASSERT_TRUE(dalsim::shuttle(2));
    EXPECT_TRUE(notes(SIG_KEY).empty());
    EXPECT_EQ(dalsim::journalNames("DalDec"), std::vector<std::string>{"DalDecRate"});
    EXPECT_EQ(count("DalDecRate", "2"), 1);
}

TEST_F(InputTest, MotionTraceNotificationCarriesTheBridgesOwnCopy)
{
    MotionTrace t{};
    t.rows[0] = 0x11;
    ASSERT_TRUE(dalsim::motionTrace(2, t)); // the layer scribbles over its buffer after the call
    EXPECT_EQ(api->motionTraceInfo().raw[0], 0x11);
    t.rows[0] = 0x22;
    // A trace of another camera replaces the previous one: there is one copy, and raw[0] changes
    // from 0x11 to 0x22. The note carries only the camera number, not the rows.
    ASSERT_TRUE(dalsim::motionTrace(3, t));
    EXPECT_EQ(api->motionTraceInfo().raw[0], 0x22);
    EXPECT_EQ(notes(SIG_VIN_MDTRACE), (std::vector<Note>{{SIG_VIN_MDTRACE, 2, 0}, {SIG_VIN_MDTRACE, 3, 0}}));
}

// Alarm outputs: row 0 and the buzzer (row 2) follow sensor 1 with a five-second hold.
class AlarmTest : public InputTest
{
protected:
    // Runs after the base SetUp, which sets cfg and clears the alarm settings; links made earlier
    // would be lost.
    void SetUp() override
    {
        InputTest::SetUp();
        alarm()->out[0].sensorOn[1] = 1;
        alarm()->out[2].sensorOn[1] = 1;
        // A row of a duration list, not a number of seconds.
        alarm()->out[0].dur = 0; // 5 seconds
        alarm()->out[2].dur = 0;
    }
};

// The ten ticks with the sensor active use up none of the hold. The release starts it at 5, so
// after four more ticks the outputs are still on and the fifth switches them off.
TEST_F(AlarmTest, OutputAndBuzzerGoOffFiveTicksAfterTheLastFire)
{
    ASSERT_TRUE(dalsim::sensor(1, 1));
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u);
    EXPECT_TRUE(dalsim::ioOutputs().buzzer);
    ticks(10); // an active event keeps them on
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u);
    ASSERT_TRUE(dalsim::sensor(1, 0)); // re-armed with the hold time, no second switch
    ticks(4);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u);
    EXPECT_TRUE(dalsim::ioOutputs().buzzer);
    ticks(1);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);
    EXPECT_FALSE(dalsim::ioOutputs().buzzer);
    // Still 1 although the output has gone off since, so this counter shows that it was switched
    // on just once.
    EXPECT_EQ(dalsim::ioOutputs().alarmCalls, 1);
    EXPECT_EQ(dalsim::ioOutputs().buzzerCalls, 1);
    EXPECT_EQ(count("DalIoRunAlarm", "1, 1"), 1);
    EXPECT_EQ(count("DalIoRunBuzzer", "1"), 1);
}

// A sensor event with value 0 also starts the hold. The first sets 5 and three ticks leave 2; the
// second sets 5 again and four ticks leave 1. Without the re-arm the output would have gone off at
// the fifth tick.
TEST_F(AlarmTest, ARearmWhileOnMakesNoSecondDeviceCall)
{
    ASSERT_TRUE(dalsim::sensor(1, 0));
    ticks(3);
    ASSERT_TRUE(dalsim::sensor(1, 0));
    ticks(4);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u); // seven ticks after the first fire, four after the second
    EXPECT_EQ(count("DalIoRunAlarm", "1, 1"), 1);
    ticks(1);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);
}

// Sensor 4 is the first number past a board of four, and -1 lies below the range. Both must be
// turned away before they are used as an index into the link table.
TEST_F(AlarmTest, UnlinkedOrOutOfRangeInputsFireNothing)
{
    ASSERT_TRUE(dalsim::sensor(0, 1)); // not linked
    ASSERT_TRUE(dalsim::sensor(4, 1)); // beyond the cameras
    ASSERT_TRUE(dalsim::sensor(-1, 1));
    ASSERT_TRUE(dalsim::motion(1, 1)); // linked for the sensor only
    EXPECT_EQ(dalsim::ioOutputs().alarmCalls, 0);
    EXPECT_EQ(dalsim::ioOutputs().buzzerCalls, 0);
}

TEST_F(AlarmTest, SmartWarningFiresTheOutputItNames)
{
    live<SmartProp>(IDX_PROP_SMART)->on = 1;
    live<SmartProp>(IDX_PROP_SMART)->errorcnt = 2; // 6 errors
    // Both disks have to count as present. Disk 0 stays one error below the limit of 6 and disk 1
    // reaches it, so a single disk is enough to warn.
    live<DeviceRecord>(IDX_PROP_DEVICES)->storage = 2;
    dalsim::Disk d = dalsim::disk(0);
    d.errors = 5;
    dalsim::setDisk(0, d);
    d.errors = 6;
    dalsim::setDisk(1, d);
    api->checkStorage(); // the disk list the S.M.A.R.T. refresh reads

    // -1 names no output: the windows are still notified, but nothing is switched.
    live<SmartProp>(IDX_PROP_SMART)->alarm = -1;
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SMART_ERR, 0, 0));
    EXPECT_EQ(notes(SIG_ENC_SMART_ERR), (std::vector<Note>{{SIG_ENC_SMART_ERR, 2, 0}}));
    EXPECT_EQ(dalsim::ioOutputs().alarmCalls + dalsim::ioOutputs().buzzerCalls, 0);

    live<SmartProp>(IDX_PROP_SMART)->alarm = 2; // the buzzer's row
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SMART_ERR, 0, 0));
    EXPECT_TRUE(dalsim::ioOutputs().buzzer);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);
}

// "errorcnt" names a row of the error-count list, not a count.
struct SmartLimitCase {
    const char* name;
    int errorcnt; // list index
    int errors;
    bool warns;
};

// The limit itself already warns: row 0 is quiet at 1 error and warns at 2, and row 5 is quiet at
// 14 and warns at 15. Reading the index as a count would make row 5 warn at 14.
const SmartLimitCase kSmartLimits[] = {
    {"DefaultHealthyDiskIsQuiet", 0, 0, false}, {"DefaultOneErrorIsQuiet", 0, 1, false},
    {"DefaultTwoErrorsWarn", 0, 2, true},       {"FifteenBelowTheLimit", 5, 14, false},
    {"FifteenAtTheLimit", 5, 15, true},         {"TwentyBelowTheLimit", 6, 19, false},
};

class SmartLimitTest : public AlarmTest, public testing::WithParamInterface<SmartLimitCase>
{
};

TEST_P(SmartLimitTest, WarnsFromTheCountTheListNames)
{
    const SmartLimitCase& c = GetParam();
    auto* smart = live<SmartProp>(IDX_PROP_SMART);
    smart->on = 1;
    smart->errorcnt = c.errorcnt;
    // Selects the buzzer's row, so the warning can be seen on the device as well as in the notes.
    smart->alarm = 2;
    live<DeviceRecord>(IDX_PROP_DEVICES)->storage = 1;
    dalsim::Disk d = dalsim::disk(0);
    d.errors = c.errors;
    dalsim::setDisk(0, d);
    api->checkStorage();
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SMART_ERR, 0, 0));
    EXPECT_EQ(notes(SIG_ENC_SMART_ERR).size(), c.warns ? 1u : 0u);
    EXPECT_EQ(dalsim::ioOutputs().buzzer, c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmartLimitTest, testing::ValuesIn(kSmartLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// Temperature has to exceed the limit, unlike the error count, which warns on reaching it. With a
// limit of 50, a disk at 50 is quiet and one at 51 warns and switches output 0.
TEST_F(AlarmTest, SmartTemperatureEqualToTheLimitDoesNotCount)
{
    auto* smart = live<SmartProp>(IDX_PROP_SMART);
    smart->on = 1;
    smart->heat = 8; // 50 degrees
    smart->alarm = 0;
    live<DeviceRecord>(IDX_PROP_DEVICES)->storage = 1;
    dalsim::Disk d = dalsim::disk(0);
    d.temperature = 50;
    dalsim::setDisk(0, d);
    api->checkStorage();
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SMART_TEMP, 0, 0));
    EXPECT_TRUE(notes(SIG_ENC_SMART_TEMP).empty());
    d.temperature = 51; // the code refreshes the record from the device
    dalsim::setDisk(0, d);
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SMART_TEMP, 0, 0));
    EXPECT_EQ(notes(SIG_ENC_SMART_TEMP).size(), 1u);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u);
}

// Applying the settings must neither cut a running hold short nor miss an event that is already
// active. Outputs 0 and 1 together give the mask 1 + 2 = 3; after five ticks output 0 has run out
// and 2 remains.
TEST_F(AlarmTest, ApplyingTheSettingsKeepsACountingOutputOnAndRaisesActiveEvents)
{
    ASSERT_TRUE(dalsim::sensor(1, 0)); // output 0 and the buzzer count down
    alarm()->out[1].motionOn[2] = 1;
    // Written straight into the state, so no motion callback runs. Output 1 can come on only
    // through sensorSetdevice().
    bridgeState(*api).live().camStatus[2].motion = 1; // motion still active on camera 2
    api->sensorSetdevice();
    const dalsim::IoOutputs out = dalsim::ioOutputs();
    EXPECT_EQ(out.alarms, 3u);
    EXPECT_TRUE(out.buzzer);
    EXPECT_EQ(dalsim::sensorOn(3), 1);
    // The board has four sensors, numbered 0 to 3, so number 4 is not set up.
    EXPECT_EQ(dalsim::sensorOn(4), -1);
    ticks(5);
    EXPECT_EQ(dalsim::ioOutputs().alarms, 2u); // the motion output holds while the event lasts
}

TEST_F(AlarmTest, SensorTypeControlAudioAndTextInputReachTheDevice)
{
    alarm()->sensortype[2] = 1; // N.C
    api->sensorSetdevice();
    EXPECT_EQ(dalsim::sensorNormallyOpen(2), 0);
    EXPECT_EQ(dalsim::sensorNormallyOpen(1), 1);

    live<ControlProp>(IDX_PROP_CONTROL)->dvrid = 8;
    live<ControlProp>(IDX_PROP_CONTROL)->keybuzzer = 1;
    api->ctrlSetdevice();
    // The setting counts from 1 and the device from 0, so 8 becomes 7.
    EXPECT_EQ(dalsim::ioOutputs().rmcId, 7);
    EXPECT_EQ(dalsim::ioOutputs().keyBuzzer, 1);

    auto* audio = live<AudioProp>(IDX_PROP_AUDIO);
    audio->out = 0;
    audio->in[1] = 3;
    api->audioSetdevice();
    // A setting of 0 means no audio output and reaches the device as -1. setAout(2) further down
    // passes its number on unchanged.
    EXPECT_EQ(dalsim::audioOut(), -1);
    const std::vector<int32_t> links = dalsim::audioLinks();
    ASSERT_EQ(links.size(), 32u);
    EXPECT_EQ(links[1], 3);
    // An input past the board's four keeps its own number as its link.
    EXPECT_EQ(links[25], 25);
    api->setAout(2);
    EXPECT_EQ(dalsim::audioOut(), 2);

    auto* pos = live<PosProp>(IDX_PROP_POS);
    pos->s[0].channel = 0;
    pos->s[4].channel = 3;
    pos->s[4].baudrate = 2;
    pos->s[4].morelines = 4;
    std::memset(pos->s[4].ta_end, 'E', sizeof pos->s[4].ta_end); // a full field: cut to 31 characters
    std::strcpy(pos->s[4].ignore4, "VOID");
    api->posSetdevice();
    // The setup as the device received it. This local hides the fixture's cfg pointer until the
    // end of the test.
    const PosCfg cfg = dalsim::posSetup();
    // Channels are stored from 1 with 0 for none: 0 becomes -1 and 3 becomes 2.
    EXPECT_EQ(cfg.inputs[0].channel, -1);
    EXPECT_EQ(cfg.inputs[4].channel, 2);
    EXPECT_EQ(cfg.inputs[4].baud, 2);
    EXPECT_EQ(cfg.inputs[4].morelines, 4);
    // The stored field is filled to its last byte and has no terminator. The copy must therefore
    // stop at 31 characters and add one, or building this string would read past the field.
    EXPECT_EQ(std::string(cfg.inputs[4].end), std::string(31, 'E'));
    EXPECT_STREQ(cfg.inputs[4].ignore[3], "VOID");
    EXPECT_EQ(cfg.inputs[5].channel, 0); // slots 5-7 stay zero

    // posScan() fetches the port list from the device again, so a port that turns up after the
    // start appears in the bridge's state.
    PosInfo ports{};
    ports.usb[1] = 1;
    dalsim::setPosPorts(ports);
    api->posScan();
    EXPECT_EQ(bridgeState(*api).input().posInfo.usb[1], 1);
}

// Text-input lines over live cells: the OSD is set up on a quad of the four cameras.
class TextInputTest : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // A row of a list of display times, not a time itself.
        live<PosProp>(IDX_PROP_POS)->overlaytime = 0; // 10 seconds
        api->initOsd();
        settle();
        // Forgets the notes that setting up the OSD caused, so each test sees only its own.
        seen.clear();
    }
    // lines taken off the screen
    std::vector<Note> ends()
    {
        std::vector<Note> out;
        // A second value of 0 marks the end of a line; the first value is its channel.
        for (const Note& n : notes(SIG_POS_TEXTIN))
            if (n.v2 == 0) out.push_back(n);
        return out;
    }
};

// The overlay's 1920 x 1080 picture is made with the first line: a recorder without text input never holds it.
TEST_F(TextInputTest, TheOverlayPictureComesWithTheFirstLine)
{
    // A reference into the bridge's state, so the checks after the first line see the new picture
    // without fetching it again.
    const TextOverlay& ov = bridgeState(*api).live().textOverlay;
    ASSERT_NE(ov.picture, nullptr);
    EXPECT_TRUE(ov.picture->isNull());
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 1, 1, "COLA 1.99"));
    ASSERT_EQ(ov.picture->size(), QSize(1920, 1080));
    const TextArea& a = ov.area[1];
    bool drawn = false;
    // Searches only the area of channel 1 and stops at the first pixel that is not opaque black.
    for (int y = a.areaY; y < a.areaY + a.areaH && !drawn; ++y)
        for (int x = a.areaX; x < a.areaX + a.areaW && !drawn; ++x) drawn = ov.picture->pixel(x, y) != 0xFF000000u;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(ov.picture->pixel(1919, 1079), 0xFF000000u); // black elsewhere
}

TEST_F(TextInputTest, ALineDisappearsAfterItsDisplayTime)
{
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 1, 1, "COLA 1.99"));
    EXPECT_EQ(bridgeState(*api).live().textLine[1], QByteArray("COLA 1.99"));
    EXPECT_EQ(bridgeState(*api).live().textOverlay.area[1].shown, 1);
    EXPECT_EQ(bridgeState(*api).live().textOverlay.area[1].valid, 1);
    EXPECT_FALSE(notes(SIG_OSD_POS_UPDATE).empty());
    // Cleared so that the ten SIG_IO_MOVE notes counted at the end come from the ten ticks alone.
    seen.clear();
    ticks(9);
    EXPECT_TRUE(ends().empty());
    ticks(1);
    EXPECT_EQ(ends(), (std::vector<Note>{{SIG_POS_TEXTIN, 1, 0}}));
    EXPECT_EQ(bridgeState(*api).live().textOverlay.area[1].shown, 0);
    EXPECT_TRUE(bridgeState(*api).live().textLine[1].isEmpty());
    EXPECT_EQ(notes(SIG_IO_MOVE).size(), 10u);
}

// With playback on and a rate of 0.0, twenty ticks leave the countdown at 10. Once the decoder
// reports rate 1.0 the full ten ticks still have to pass before the line goes.
TEST_F(TextInputTest, APausedPlaybackHoldsTheLine)
{
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 2, 1, "TOTAL"));
    bridgeState(*api).play().mode = 1; // playback, decoder rate 0.0
    ticks(20);
    EXPECT_TRUE(ends().empty());
    EXPECT_EQ(bridgeState(*api).live().textOverlay.countdown[2], 10);
    DecInfo* rate = new DecInfo();
    rate->rate = 1.0;
    ASSERT_TRUE(dalsim::fireDecInfo(CBT_DEC_RATE, rate));
    // Freed as soon as the call returns, so the bridge has to copy what it needs and must not keep
    // the pointer.
    delete rate;
    ticks(10);
    EXPECT_EQ(ends(), (std::vector<Note>{{SIG_POS_TEXTIN, 2, 0}}));
}

TEST_F(TextInputTest, LinesForChannelsOutsideTheBoardChangeNothing)
{
    const TextOverlay before = bridgeState(*api).live().textOverlay;
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 20, 1, "X"));
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 4, 1, "X"));
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, -1, 1, "X"));
    // Compares every byte of the overlay, countdowns and picture pointer included, so a write for
    // channel 20, 4 or -1 anywhere inside it would show.
    EXPECT_EQ(std::memcmp(&before, &bridgeState(*api).live().textOverlay, sizeof before), 0);
    // still passed on to the windows
    EXPECT_EQ(notes(SIG_POS_TEXTIN).size(), 3u);
    // a decoder line past the block's 32 channels is dropped
    DecInfo* info = new DecInfo();
    std::strcpy(info->channels[0].textin, "Y");
    // Channels run from 0 to 31, so this code is the first past the end.
    EXPECT_TRUE(dalsim::fireDecInfo(CBT_DEC_TEXTIN_CH + 32, info));
    delete info;
}

// The link is looked up by the line's channel: a line on channel 0 leaves output 0 off, and one on
// channel 2 switches it on.
TEST_F(TextInputTest, TheAlarmFollowsTheChannelOfTheLine)
{
    alarm()->out[0].txtinOn[2] = 1;
    alarm()->out[0].dur = 0;
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 0, 1, "A"));
    EXPECT_EQ(dalsim::ioOutputs().alarms, 0u);
    ASSERT_TRUE(dalsim::textLine(CBT_POS_TEXTIN, 2, 1, "B"));
    EXPECT_EQ(dalsim::ioOutputs().alarms, 1u);
}

TEST_F(TextInputTest, OsdIconsFollowTheCameraState)
{
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_REC_STATE, 1, 2));
    ASSERT_TRUE(dalsim::sensor(1, 1));
    // Delivers what both callbacks queued before the icons are worked out from the camera's state.
    settle();
    api->updateOsdIcons(1);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[0].visible, 1);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[1].visible, 0);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[2].visible, 1);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[3].visible, 1);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[7].visible, 0);
    api->setOsdOn(0);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].item[2].visible, 0);
    EXPECT_EQ(notes(SIG_OSD_UPDATE).back(), (Note{SIG_OSD_UPDATE, -1, 0}));
}

// The encoder's configuration answer.
class EncCfgTest : public InputTest
{
protected:
    // Asks the bridge for the encoder settings at a made-up moment. Months count from 0 as in
    // struct tm, and the fields not set here, minutes among them, stay 0.
    std::vector<EncCamCfg> answer(int wday, int mon = 0, int mday = 1, int hour = 12)
    {
        struct tm now {
        };
        now.tm_wday = wday;
        now.tm_mon = mon;
        now.tm_mday = mday;
        now.tm_hour = hour;
        // Sized for the layer's maximum rather than the four cameras, since the callback receives
        // only a pointer and no length.
        std::vector<EncCamCfg> a(DAL_MAX_CAMERAS);
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns one.
        EXPECT_TRUE(dalsim::fireEncCfg(&now, a.data()));
        return a;
    }
};

TEST_F(EncCfgTest, PanicRecordsEveryCameraWhateverTheSchedule)
{
    live<ScheduleProp>(IDX_PROP_SCHEDULE)->on = 1;
    // Fills the whole week with 4, the value for no recording, so whatever is recorded below comes
    // from the panic state.
    std::memset(live<ScheduleProp>(IDX_PROP_SCHEDULE)->cells, 4, sizeof ScheduleProp::cells);
    bridgeState(*api).panicOn() = 1;
    const std::vector<EncCamCfg> a = answer(3);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(a[c].audio, 1);
        EXPECT_EQ(a[c].cont_on, 1);
        EXPECT_EQ(a[c].cont_res, 0);
        EXPECT_EQ(a[c].cont_quality, 3);
        EXPECT_EQ(a[c].event_on, 0);
        EXPECT_EQ(a[c].sensor_mask, 0u);
    }
    // Camera 4 does not exist on this board, so even panic leaves its entry off.
    EXPECT_EQ(a[4].cont_on, 0);
}

// A day has six cells an hour, so noon is cell 12 * 6 = 72. Rows 0 to 6 are weekdays starting with
// Sunday, and row 7 is the holiday row, which wins when both apply.
TEST_F(EncCfgTest, SundayHolidayTakesTheHolidayRow)
{
    auto* s = live<ScheduleProp>(IDX_PROP_SCHEDULE);
    s->on = 1;
    s->holiydayOn = 1;
    s->cells[0][12 * 6] = 0; // Sunday noon: group A
    s->cells[7][12 * 6] = 2; // holiday noon: group C
    // Indexed by the month from 0 and the day of the month as it is, matching answer(0, 4, 5). The
    // next day, also asked for as a Sunday, is no holiday and takes row 0.
    live<HolidayProp>(IDX_PROP_HOLIDAY)->day[4][5] = 1;
    auto* g = live<GroupProp>(IDX_PROP_GROUP);
    g->group[0][1].recType = 1;
    g->group[2][1].recType = 2;
    g->group[2][1].evtDuration = 17;
    const std::vector<EncCamCfg> holiday = answer(0, 4, 5);
    EXPECT_EQ(holiday[1].cont_on, 0);
    EXPECT_EQ(holiday[1].event_on, 1);
    EXPECT_EQ(holiday[1].event_duration, 17);
    const std::vector<EncCamCfg> sunday = answer(0, 4, 6);
    EXPECT_EQ(sunday[1].cont_on, 1);
    EXPECT_EQ(sunday[1].event_on, 0);
    s->cells[0][12 * 6] = 4; // no recording
    // No recording also switches audio off, so the sum is 0 for every camera.
    for (const EncCamCfg& c : answer(0, 4, 6)) EXPECT_EQ(c.cont_on + c.event_on + c.audio, 0);
}

TEST_F(EncCfgTest, EventMasksAndFrameRateIndexes)
{
    auto* ev = live<EventProp>(IDX_PROP_EVENT);
    std::memset(ev, 0, sizeof *ev);
    // Cells are indexed by camera and input, and the input number becomes the bit. 1 sets the
    // sensor mask, 2 motion, 4 text input and 3 all three, which is why bit 5 appears in each
    // mask.
    ev->cell[2][5] = 3;
    ev->cell[2][6] = 4;
    ev->cell[2][7] = 1;
    ev->cell[2][8] = 2;
    auto* rec = live<RecordProp>(IDX_PROP_RECORD);
    rec->entry[2].recType = 3;
    // Valid indexes end at num_fidx - 1, so this one falls back to 0 in the answer, while the
    // valid event index 2 is kept.
    rec->entry[2].contFps = uint8_t(bridgeState(*api).caps().enc.num_fidx); // one past the list
    rec->entry[2].evtFps = 2;
    rec->entry[2].contQuality = 0;
    const std::vector<EncCamCfg> a = answer(2);
    EXPECT_EQ(a[2].sensor_mask, (1u << 5) | (1u << 7));
    EXPECT_EQ(a[2].motion_mask, (1u << 5) | (1u << 8));
    EXPECT_EQ(a[2].textin_mask, (1u << 5) | (1u << 6));
    EXPECT_EQ(a[2].cont_fidx, 0);
    EXPECT_EQ(a[2].event_fidx, 2);
    // The stored quality 0 reaches the encoder as 3: the two do not share a numbering.
    EXPECT_EQ(a[2].cont_quality, 3);
    EXPECT_EQ(a[2].cont_on, 1);
    EXPECT_EQ(a[2].event_on, 1);
}

TEST_F(InputTest, DecoderInformationTextAndNoViewRight)
{
    DecChannelInfo e{};
    e.width = 704;
    e.height = 480;
    e.fps = 7.5;
    e.quality = 2;
    e.audio = 1;
    EXPECT_EQ(api->decInfoText(1, e), "704x480 7.5 H A");
    e.fps = 30;
    e.quality = 7;
    e.audio = 0;
    // The audio letter is replaced by a space, so the text keeps its trailing blanks when there is
    // no audio.
    EXPECT_EQ(api->decInfoText(1, e), "704x480 30 S  ");
    e.width = 0;
    EXPECT_EQ(api->decInfoText(1, e), "No Data");
    live<UserProp>(IDX_PROP_USER)->users[0].camlocal[1] = 0; // admin may not watch camera 1
    // The view right is checked before the data: the same empty record gives "No Data" for camera
    // 2 but nothing at all for camera 1.
    EXPECT_EQ(api->decInfoText(1, e), "");
    EXPECT_EQ(api->decInfoText(2, e), "No Data");
}

TEST_F(InputTest, DecoderReportsReachTheBlockAndTheWindows)
{
    DecInfo* info = new DecInfo();
    info->year = 2024;
    info->month = 2;
    info->day = 29;
    info->time = 3600.25;
    info->channels[1].width = 352;
    info->channels[1].fps = 15;
    ASSERT_TRUE(dalsim::fireDecInfo(CBT_DEC_DATETIME, info));
    // Only the whole second counts. The second report sends no time note and does not replace the
    // stored 3600.25, as the checks below show.
    info->time = 3600.75; // the same second
    ASSERT_TRUE(dalsim::fireDecInfo(CBT_DEC_DATETIME, info));
    ASSERT_TRUE(dalsim::fireDecInfo(1, info));
    ASSERT_TRUE(dalsim::fireDecInfo(5, info)); // beyond the cameras: not copied
    EXPECT_EQ(notes(SIG_DEC_INFO_DATE).size(), 1u);
    EXPECT_EQ(notes(SIG_DEC_INFO_TIME).size(), 1u);
    const DecInfoBlock block = api->decInfo();
    DecInfo copy;
    // Copies the block byte by byte into a DecInfo, which works only while both share the same
    // layout and the block is no smaller.
    std::memcpy(&copy, &block, sizeof copy);
    EXPECT_EQ(copy.year, 2024);
    EXPECT_EQ(copy.day, 29);
    EXPECT_EQ(copy.time, 3600.25);
    EXPECT_EQ(copy.channels[1].width, 352);
    delete info;
}

TEST_F(InputTest, DiskMountIsFinishedOnTheGuiThread)
{
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SD_MOUNT, 1, 0));
    // Recording has already stopped when the notice returns. Restarting needs settle(), because
    // that part is queued to the GUI thread.
    EXPECT_FALSE(dalsim::recording());
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_SD_RESTART, 0, 0));
    settle();
    EXPECT_TRUE(dalsim::recording());
    EXPECT_EQ(notes(SIG_SD_INFO).size(), 3u);
    ASSERT_TRUE(dalsim::encoderNotice(CBT_ENC_FORMAT, 0, 0, "50%"));
    settle();
    // The "50%" is not visible here, since a Note keeps no strings.
    EXPECT_EQ(seen.back(), (Note{SIG_STATUS_TEXT, 0, 0}));
}

// Every callback family at once, while the GUI thread changes the layout and the OSD switches and reads the
// decoder block: run under ThreadSanitizer, this shows the shared state is guarded.
TEST_F(TextInputTest, CallbacksAndTheGuiThreadShareTheOsdStateSafely)
{
    // These links let the sensor and motion threads start output holds while the tick thread
    // counts them down.
    alarm()->out[0].sensorOn[1] = 1;
    alarm()->out[0].motionOn[2] = 1;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) dalsim::textLine(CBT_POS_TEXTIN, i % 4, 1, "LINE " + std::to_string(i));
    });
    threads.emplace_back([&] {
        while (!stop) dalsim::tick();
    });
    threads.emplace_back([&] {
        for (int i = 0; !stop; ++i) {
            dalsim::sensor(1, i & 1);
            dalsim::motion(2, i & 1);
        }
    });
    // Owns its DecInfo, so the test shares no buffer between threads. The time grows by a whole
    // second on each round, so every date report brings a new time.
    threads.emplace_back([&] {
        auto info = std::make_unique<DecInfo>();
        for (int i = 0; !stop; ++i) {
            info->rate = i % 3;
            info->time = i;
            std::snprintf(info->channels[1].textin, 16, "DEC %d", i);
            dalsim::fireDecInfo(CBT_DEC_RATE, info.get());
            dalsim::fireDecInfo(CBT_DEC_DATETIME, info.get());
            dalsim::fireDecInfo(CBT_DEC_TEXTIN_CH + 1, info.get());
        }
    });
    QElapsedTimer t;
    t.start();
    // Runs for 1.5 seconds and processes events on each round, so notes are delivered while the
    // callbacks keep producing more.
    for (int i = 0; t.elapsed() < 1500; ++i) {
        api->setOsdLock(i & 1);
        api->setOsdOn(1);
        api->mkLayoutOsd();
        (void)api->decInfo();
        api->textAreaRect(i % 4);
        QCoreApplication::processEvents();
    }
    stop = true;
    // The threads hold references to locals of this test, so they have to end before it returns.
    // Joining before settle() also means that nothing new is queued during the last delivery.
    for (std::thread& th : threads) th.join();
    settle();
    EXPECT_GT(dalsim::ticks() + notes(SIG_IO_MOVE).size(), 0u);
}

} // namespace
