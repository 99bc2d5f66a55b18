/*
 * Checks the bridge on a started simulated layer without the full device start-up: the path of
 * notifications to the windows, what a finished worker job emits, the recording-rate estimates,
 * service resets and process set-up. Notifications are sent from the layer's own thread through
 * onDeviceThread where the thread matters, and from the GUI thread, where they arrive at once,
 * where it doesn't. The rate tests build their expected sums from the single-stream estimate,
 * which has its own table of hand-worked numbers. Tests that change process-wide state, such as
 * environment variables or the global config pointer, put it back before they end.
 */
#include "dvr/bridgecalls.h"
#include "dvr/tdvrapi.h"

#include "dvr/tdvrth.h"

#include "root/dvrpath.h"
#include "app/gobj.h"
#include "app/props_record.h"
#include "dvrfixture.h"
#include "app/props.h"
#include "app/tconfig.h"

#include "libdal/dalsim.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

namespace
{

// 99 is an event type the tests made up for themselves. Other events the layer may fire while this
// callback is registered are ignored, as ctx is meant to run just once.
int runOnLayer(void* ctx, int type, int, int)
{
    if (type == 99) (*static_cast<const std::function<void()>*>(ctx))();
    return 0;
}

// Runs f inside a callback on the simulated device layer's own thread, and waits for it.
void onDeviceThread(const std::function<void()>& f)
{
    // Registers the address of f, not a copy, so f has to live until the callback is removed
    // below. The const_cast only fits the void pointer parameter; runOnLayer casts it back to
    // const.
    DalIoSetCb(runOnLayer, const_cast<std::function<void()>*>(&f));
    EXPECT_TRUE(dalsim::fireIo(99, 0, 0));
    // Without this the layer would keep a pointer to a function object that is gone once the
    // caller returns. It leaves no I/O callback at all, not the one registered before.
    DalIoSetCb(nullptr, nullptr);
}

// Writes one 32-bit field by its byte offset in a section, for fields reached without their
// struct. Nothing checks the offset, so it has to follow the section's layout.
void setField(TConfig& cfg, int idx, int live, int offset, int32_t value)
{
    std::memcpy(static_cast<uint8_t*>(cfg.getproperty(idx, live)) + offset, &value, sizeof value);
}

class BridgeTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        startLayer();
        api = &bridge();
    }

    TDVRAPI* api = nullptr;
};

// How a notification code reaches the windows.
enum class Route { Silent, Direct, DirectKeepsP, GuiFinish };

// Silent codes emit nothing. Direct ones are emitted on the calling thread with rs forced to 0,
// and DirectKeepsP ones keep rs. GuiFinish ones first travel through sg_fromDvr and are emitted
// again on the GUI thread.
struct RouteCase {
    const char* name;
    int code;
    Route route;
};

// Bare numbers are codes that notify drops. The named Silent codes are dropped by it too, although
// some of them reach the windows another way, as SIG_SD_INFO does after a disk mount.
const RouteCase kRoutes[] = {
    {"OsdUpdate", SIG_OSD_UPDATE, Route::DirectKeepsP},
    {"OsdPosUpdate", SIG_OSD_POS_UPDATE, Route::DirectKeepsP},
    {"IoPanic", SIG_IO_PANIC, Route::Direct},
    {"Key", SIG_KEY, Route::Direct},
    {"KeyRmc", SIG_KEY_RMC, Route::Direct},
    {"IoEvent6", SIG_IO_EVENT6, Route::Direct},
    {"IoMove", SIG_IO_MOVE, Route::Direct},
    {"Code3337", 3337, Route::Silent},
    {"IoSensor", SIG_IO_SENSOR, Route::GuiFinish},
    {"VinMotion", SIG_VIN_MOTION, Route::GuiFinish},
    {"VinVl", SIG_VIN_VL, Route::GuiFinish},
    {"VinMdtrace", SIG_VIN_MDTRACE, Route::Direct},
    {"SmartErr", SIG_ENC_SMART_ERR, Route::GuiFinish},
    {"SmartTemp", SIG_ENC_SMART_TEMP, Route::GuiFinish},
    {"Code3344", 3344, Route::Silent},
    {"PosTextin", SIG_POS_TEXTIN, Route::GuiFinish},
    {"PosTextin2", SIG_POS_TEXTIN2, Route::GuiFinish},
    {"PosUsbNotThroughNotify", SIG_POS_USB, Route::Silent},
    {"DecInfo", SIG_DEC_INFO, Route::Direct},
    {"DecInfoDate", SIG_DEC_INFO_DATE, Route::Direct},
    {"DecInfoTime", SIG_DEC_INFO_TIME, Route::Direct},
    {"DecInfoRate", SIG_DEC_INFO_RATE, Route::Direct},
    {"Code4448", 4448, Route::Silent},
    {"CellUpdate", SIG_CELL_UPDATE, Route::GuiFinish},
    {"EncEvent2", SIG_ENC_EVENT2, Route::Direct},
    {"NtpTimechange", SIG_NTP_TIMECHANGE, Route::Direct},
    {"NtpTestchange", SIG_NTP_TESTCHANGE, Route::Direct},
    {"EmailResultIsDirectOnly", SIG_EMAIL_RESULT, Route::Silent},
    {"NetSetup", SIG_NET_SETUP, Route::DirectKeepsP},
    {"NetRsSet", SIG_NET_RS_SET, Route::DirectKeepsP},
    {"NetRsTest", SIG_NET_RS_TEST, Route::DirectKeepsP},
    {"SdInfoIsDirectOnly", SIG_SD_INFO, Route::Silent},
    {"Shutdown", SIG_SHUTDOWN, Route::Direct},
};

class NotifyRouteTest : public BridgeTest, public testing::WithParamInterface<RouteCase>
{
};

TEST_P(NotifyRouteTest, ReachesTheGuiThreadTheDocumentedWay)
{
    const RouteCase& c = GetParam();
    QThread* gui = QThread::currentThread();
    // Filled on the emitting thread and read here after the sentinel has arrived, so the two
    // threads don't use it at the same time.
    QMap<int, QThread*> emitters; // code -> thread that emitted it
    QList<QList<int>> seen;
    QObject receiver; // lives in the GUI thread like the main window
    // A direct connection runs the lambda on whichever thread emits, which is how the emitter is
    // recorded.
    QObject::connect(
        api, &TDVRAPI::sg_dvrNotify, api,
        [&](int type, int, int, int, QString, QString) { emitters[type] = QThread::currentThread(); },
        Qt::DirectConnection);
    // The receiver belongs to the GUI thread, so a signal emitted on the layer's thread is queued
    // and delivered here by the event loop, in the order it was emitted.
    QObject::connect(api, &TDVRAPI::sg_dvrNotify, &receiver,
                     [&](int type, int v1, int v2, int rs, QString str, QString strm) {
                         EXPECT_EQ(QThread::currentThread(), gui);
                         EXPECT_TRUE(str.isEmpty() && strm.isEmpty());
                         seen << QList<int>{type, v1, v2, rs};
                     });
    QSignalSpy fromDvr(api, &TDVRAPI::sg_fromDvr);
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);

    onDeviceThread([&] {
        api->notify(c.code, 3, 4, 39);
        // The first value, -7, marks the sentinel and not its code, because SIG_SHUTDOWN is itself
        // one of the tested codes and is then sent with 3.
        api->notify(SIG_SHUTDOWN, -7, 0, 0); // sentinel: everything before it has been delivered
    });
    // the sentinel is queued last, so once it is in, everything before it has been delivered
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && seen.last().value(1) == -7; }, 5000));

    const int rs = c.route == Route::DirectKeepsP ? 39 : 0;
    if (c.route == Route::Silent) {
        // The one entry is the sentinel.
        EXPECT_EQ(seen.size(), 1);
        EXPECT_EQ(fromDvr.size(), 0);
        return;
    }
    // The tested code and the sentinel, so a code delivered twice fails here.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], (QList<int>{c.code, 3, 4, rs}));
    if (c.route == Route::GuiFinish) {
        EXPECT_EQ(fromDvr.size(), 1);
        EXPECT_EQ(emitters.value(c.code), gui); // re-emitted by sl_fromDvr on the GUI thread
    } else {
        EXPECT_EQ(fromDvr.size(), 0);
        EXPECT_NE(emitters.value(c.code), gui); // emitted on the device layer's thread
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, NotifyRouteTest, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<RouteCase>& i) { return std::string(i.param.name); });

TEST_F(BridgeTest, TextInputLineTravelsAsACopy)
{
    QSignalSpy spy(api, &TDVRAPI::sg_fromDvr);
    onDeviceThread([&] {
        char line[] = "TOTAL 12.50";
        api->notify(SIG_POS_TEXTIN, 2, 1, 0, line);
        // Overwrites the text but keeps the terminator, so a bridge that had stored the pointer
        // would show a row of x instead of the line.
        std::memset(line, 'x', sizeof line - 1); // the device reuses its buffer after the callback
    });
    QCoreApplication::processEvents(); // sl_fromDvr updates the camera state on this thread
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][4].toByteArray(), QByteArray("TOTAL 12.50"));
    EXPECT_EQ(bridgeState(*api).live().camStatus[2].txtin, 1);
}

// The lock holds back the notification but not the state: the camera flags change at once and are
// there to be read when the lock ends.
TEST_F(BridgeTest, SensorAndRecordingStateAreHeldBackWhileTheOsdIsLocked)
{
    api->setOsdLock(1);
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    api->notify(SIG_IO_SENSOR, 1, 1);
    api->notify(SIG_CELL_UPDATE, 1, 2);
    api->notify(SIG_VIN_VL, 1, 1); // video loss is never held back
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), SIG_VIN_VL);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].sensor, 1);
    // The value 2 sent with SIG_CELL_UPDATE means event recording here: it sets evt and leaves rec
    // at 0.
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].evt, 1);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].rec, 0);
    EXPECT_EQ(bridgeState(*api).live().camStatus[1].vloss, 1);
}

TEST_F(BridgeTest, DiskMountIsAnsweredWithSdInfo)
{
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    api->notify(SIG_VIN_VL, 0, 0); // emitted at once on the GUI thread
    // Emits the internal signal by hand in place of the layer's mount callback. Everything is on
    // one thread, so the answer is in the spy as soon as emit returns.
    emit api->sg_fromDvr(SIG_SD_MOUNT, 0, 0, 0);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[1][0].toInt(), SIG_SD_INFO);
}

TEST_F(BridgeTest, CellOfChannel)
{
    EXPECT_EQ(api->cellOfChannel(0), -1);
    bridgeState(*api).live().vidwnd.count = 3;
    bridgeState(*api).live().vidwnd.cell[0].ch = 5;
    bridgeState(*api).live().vidwnd.cell[1].ch = 2;
    bridgeState(*api).live().vidwnd.cell[2].ch = 2;
    // Channel 2 is in cells 1 and 2, and the search returns the first of them.
    EXPECT_EQ(api->cellOfChannel(2), 1);
    EXPECT_EQ(api->cellOfChannel(5), 0);
    EXPECT_EQ(api->cellOfChannel(7), -1);
    // The cell entries stay filled, but a count of 0 puts them all out of use.
    bridgeState(*api).live().vidwnd.count = 0;
    EXPECT_EQ(api->cellOfChannel(5), -1);
}

TEST_F(BridgeTest, InitState)
{
    EXPECT_STREQ(bridgeState(*api).loginUser(), "admin");
    EXPECT_EQ(bridgeState(*api).wdtOn(), 1);
    EXPECT_EQ(bridgeState(*api).live().sowOsdOn, 1);
    EXPECT_EQ(bridgeState(*api).play().thumbCount, 12);
    EXPECT_EQ(bridgeState(*api).play().thumbDur, 3600);
    ASSERT_NE(api->worker(), nullptr);
    EXPECT_EQ(api->worker()->mode(), TDvrTh::ModeNone);
    // As its parent, the bridge owns the worker and deletes it with itself.
    EXPECT_EQ(api->worker()->parent(), api);
    EXPECT_NE(api->tourThread(), nullptr);
    ASSERT_NE(api->log(), nullptr);
    EXPECT_TRUE(QFile::exists(dvrPath("/dvr/SYSTEM.log")));
}

struct FinishCase {
    const char* name;
    int mode;
    int upgrade;
    QList<int> codes;
};

// The upgrade flag counts in upgrade mode alone: the configuration export runs with it set and
// still asks for no shutdown. For an accepted upgrade the shutdown is announced before the pop-up
// is hidden.
const FinishCase kFinish[] = {
    {"UpgradeAccepted", TDvrTh::ModeUpgrade, 1, {SIG_SHUTDOWN, SIG_STATUS_HIDE}},
    {"UpgradeRefused", TDvrTh::ModeUpgrade, 0, {SIG_STATUS_HIDE}},
    {"LogExport", TDvrTh::ModeSaveLog, 0, {SIG_STATUS_HIDE}},
    {"ConfExport", TDvrTh::ModeExportConf, 1, {SIG_STATUS_HIDE}},
    {"NoJob", TDvrTh::ModeNone, 1, {}},
};

class ThFinishedTest : public BridgeTest, public testing::WithParamInterface<FinishCase>
{
};

TEST_P(ThFinishedTest, EmitsByWorkerMode)
{
    const FinishCase& c = GetParam();
    bridgeState(*api).jobs().fUpgrade = c.upgrade;
    // Both start at 1 so that their clearing shows. It must happen in every mode, even when there
    // was no job.
    bridgeState(*api).jobs().nTest = bridgeState(*api).jobs().nTestNet = 1;
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    // the job's own ending is the jobs' tests'; here only what the finished worker's mode asks for
    ASSERT_TRUE(api->worker()->readyForrun(c.mode, QStringLiteral("fw.bin")));
    // Called directly as a slot; the worker is given its mode above, but the test doesn't start
    // its thread.
    api->sl_thFinished();
    QList<int> codes;
    for (const QList<QVariant>& args : spy) codes << args[0].toInt();
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(bridgeState(*api).jobs().nTest, 0);
    EXPECT_EQ(bridgeState(*api).jobs().nTestNet, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ThFinishedTest, testing::ValuesIn(kFinish),
                         [](const testing::TestParamInfo<FinishCase>& i) { return std::string(i.param.name); });

// Bytes per second of one stream, worked out by hand for the simulated encoder record (reference rate 30, weights
// 1.0, 0.5 and 0.25 for its three recording resolutions): base x fps / 30 x 1.2, x 1.4 unless full rate at
// resolution 0, x the weight, / 8.
struct StreamCase {
    const char* name;
    int res;
    int quality;
    double fps;
    double bytesPerSecond;
};

// The 1.4 is left out only when both conditions hold: resolution 0 at half rate has it, and so
// does resolution 1 at full rate. Qualities 3 and 7 share the base of 1,700,000.
const StreamCase kStreams[] = {
    {"FullRateRes0HasNoFactor", 0, 0, 30, 390000},           // 2,600,000 x 1.2 / 8
    {"Res0LowRateHasFactor", 0, 1, 15, 241500},              // 2,300,000 x 0.5 x 1.2 x 1.4 / 8
    {"Res1FullRateHasFactor", 1, 2, 30, 210000},             // 2,000,000 x 1.2 x 1.4 x 0.5 / 8
    {"Quality3Base", 2, 3, 5, 14875},                        // 1,700,000 / 6 x 1.2 x 1.4 x 0.25 / 8
    {"Quality7Base", 0, 7, 30, 255000},                      // 1,700,000 x 1.2 / 8
    {"ResOutsideTableKeepsFactorNoRatio", 9, 0, 30, 546000}, // 2,600,000 x 1.2 x 1.4 / 8
};

class StreamRateTest : public BridgeTest, public testing::WithParamInterface<StreamCase>
{
};

TEST_P(StreamRateTest, WorkedNumbers)
{
    const StreamCase& c = GetParam();
    // The 30 is the reference rate the frame rate is divided by. The small tolerance allows for
    // fractions such as 5 / 30, which have no exact binary form.
    EXPECT_NEAR(TDVRAPI::estimateStreamRate(30, c.res, c.quality, c.fps), c.bytesPerSecond, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, StreamRateTest, testing::ValuesIn(kStreams),
                         [](const testing::TestParamInfo<StreamCase>& i) { return std::string(i.param.name); });

class RecordRateTest : public BridgeTest
{
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // Zeroed apart from the four cameras, which is the number that estimateRecordRate takes
        // into account.
        DeviceRecord dev{};
        dev.videos = 4;
        cfg = &config(dev);
        DalGetCaps(nullptr, &enc, nullptr);
    }
    // Uses the tested class's own formula, so the tests below check which streams are chosen and
    // how they are added up, not the formula itself.
    double stream(int res, int q, int fidx) const
    {
        return TDVRAPI::estimateStreamRate(enc.ref_fps, res, q, enc.fidx2fps[fidx]);
    }

    TConfig* cfg = nullptr;
    EncoderCaps enc{};
};

TEST_F(RecordRateTest, SumsTheCamerasByRecordType)
{
    // The first value of an entry is the record type: 1 continuous, 2 event, 3 both. The third to
    // fifth are the continuous stream's resolution, frame-rate index and quality, and the next
    // three are the event stream's settings.
    RecordEntry e[kRecordCameras] = {};
    e[0] = {1, 0, 0, 0, 0, 1, 1, 1, 10, 0}; // continuous
    e[1] = {2, 0, 0, 0, 0, 1, 1, 1, 10, 0}; // event
    e[2] = {3, 0, 2, 3, 2, 0, 0, 0, 10, 0}; // both: event dearer
    e[3] = {3, 0, 0, 0, 0, 2, 5, 3, 10, 0}; // both: continuous dearer, counted alone
    e[4] = {1, 0, 0, 0, 0, 0, 0, 0, 10, 0}; // beyond videos
    // One term for each of cameras 0 to 3. With both types on, a camera adds its dearer stream and
    // not the sum of the two. The 1.2 is applied to the total, on top of the 1.2 already inside
    // each stream.
    const double want = (stream(0, 0, 0) + stream(1, 1, 1) + stream(0, 0, 0) + stream(0, 0, 0)) * 1.2;
    EXPECT_DOUBLE_EQ(TDVRAPI::estimateRecordRate(e), want);
}

TEST_F(RecordRateTest, FrameRateIndexOutsideTheListCountsTheFirstRate)
{
    RecordEntry e[kRecordCameras] = {};
    // Index 200 lies beyond the frame-rate list, so the estimate falls back to index 0 and keeps
    // resolution 1.
    e[0] = {1, 0, 1, 200, 0, 0, 0, 0, 10, 0};
    EXPECT_DOUBLE_EQ(TDVRAPI::estimateRecordRate(e), stream(1, 0, 0) * 1.2);
}

TEST_F(RecordRateTest, DisabledCameraAddsNothing)
{
    RecordEntry e[kRecordCameras] = {};
    e[0] = {1, 0, 0, 0, 0, 0, 0, 0, 10, 0};
    e[1] = {1, 0, 0, 0, 0, 0, 0, 0, 10, 0};
    // Each camera's record takes 72 bytes, so this is byte 136 of the section, the field at 64 in
    // the second record. A value of 1 there means off.
    setField(*cfg, IDX_PROP_CAM, 0, 1 * 72 + 64, 1); // camera 1 switched off in the edit copy
    EXPECT_DOUBLE_EQ(TDVRAPI::estimateRecordRate(e), stream(0, 0, 0) * 1.2);
}

TEST_F(RecordRateTest, NoCamerasGiveZero)
{
    // Changes the edit copy, the one the estimate reads, so the entry filled in below has no
    // camera to belong to.
    props::section<IDX_PROP_DEVICES>(cfg, 0)->videos = 0;
    RecordEntry e[kRecordCameras] = {};
    e[0] = {1, 0, 0, 0, 0, 0, 0, 0, 10, 0};
    EXPECT_EQ(TDVRAPI::estimateRecordRate(e), 0.0);
}

TEST_F(RecordRateTest, OutputSizeFollowsTheChosenCopy)
{
    VoutCaps vout{};
    DalVoutGetCaps(&vout);
    // The live copy gets index 2 and the edit copy index 1, so an answer taken from the wrong copy
    // gives the wrong size.
    setField(*cfg, IDX_PROP_DISPLAY, 1, 4, 2);
    setField(*cfg, IDX_PROP_DISPLAY, 0, 4, 1);
    EXPECT_EQ(TDVRAPI::outputSize(1), QSize(vout.res2_w[2], vout.res2_h[2]));
    EXPECT_EQ(TDVRAPI::outputSize(0), QSize(vout.res2_w[1], vout.res2_h[1]));
}

struct ResetCase {
    const char* name;
    int kind;
    QStringList removed;
};

// Kinds 0 to 2 each remove one file. A number on either side of that range must leave every file
// in place.
const ResetCase kResets[] = {
    {"BoardMarker", 0, {"/dvr/board_ok.txt"}}, {"ConfigFile", 1, {"/dvr/t.conf"}},
    {"EventLog", 2, {"/dvr/SYSTEM.log"}},      {"Kind5DoesNothing", 5, {}},
    {"NegativeKindDoesNothing", -1, {}},
};

class ServiceResetTest : public RecordRateTest, public testing::WithParamInterface<ResetCase>
{
};

TEST_P(ServiceResetTest, RemovesExactlyItsFile)
{
    const ResetCase& c = GetParam();
    // The last two are near misses: another file in the same directory, and the config file's name
    // in a different one.
    const QStringList files = {"/dvr/board_ok.txt", "/dvr/t.conf", "/dvr/SYSTEM.log", "/dvr/other.conf", "/tmp/t.conf"};
    for (const QString& f : files) writeFile(f, "x");
    api->serviceReset(c.kind);
    for (const QString& f : files) EXPECT_EQ(QFile::exists(rootPath(f)), !c.removed.contains(f)) << qPrintable(f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceResetTest, testing::ValuesIn(kResets),
                         [](const testing::TestParamInfo<ResetCase>& i) { return std::string(i.param.name); });

TEST_F(RecordRateTest, ConfigPathOutsideTheRootIsNotRemoved)
{
    QTemporaryDir outside;
    const QString victim = outside.path() + "/keep.conf";
    QFile f(victim);
    // A fatal check, placed before the global pointer is changed, so leaving early can't leave it
    // pointing at a local object.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DeviceRecord dev{};
    // a path that climbs out of the root
    TConfig escaping(QStringLiteral("/dvr/../../../../../../../..") + victim, &dev);
    // serviceReset takes the path from the global config, so the test swaps in its own. It has to
    // be put back before escaping goes out of scope, as the fixture still relies on the pointer.
    g_obj.config = &escaping;
    api->serviceReset(1);
    g_obj.config = cfg;
    EXPECT_TRUE(QFile::exists(victim));
}

TEST_F(BridgeTest, DaemonizeWithoutTheOptionStaysInTheForeground)
{
    // Writable arrays, because argv takes char pointers and not string literals; the list ends in
    // a null pointer as main's does.
    char a0[] = "recorder", a1[] = "-skipnetwork";
    char* argv[] = {a0, a1, nullptr};
    EXPECT_EQ(TDVRAPI::daemonize(2, argv), 0);
}

TEST_F(BridgeTest, ProcessSetUpPointsFontsIntoTheRootAndLinksNoMouse)
{
    const QByteArray before = qgetenv("QT_QPA_FONTDIR");
    EXPECT_EQ(TDVRAPI::initProcess(), 0);
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_FONTDIR"), rootPath("/dvr"));
    EXPECT_FALSE(QFileInfo::exists(rootPath("/dev/input")));
    // A null array means the variable wasn't set at all, so it is removed again rather than set to
    // an empty string.
    if (before.isNull())
        qunsetenv("QT_QPA_FONTDIR");
    else
        qputenv("QT_QPA_FONTDIR", before);
}

// The zone is read once: TZ names the zone file, so local-time conversions never look at it again; a zone the
// environment gives is left alone, and a reload keeps what it found.
TEST_F(BridgeTest, ProcessSetUpNamesTheZoneFileOnce)
{
    const QByteArray before = qgetenv("TZ");
    // initProcess changes the font directory as well, so that variable has to be saved here too.
    const QByteArray fontDir = qgetenv("QT_QPA_FONTDIR");
    qunsetenv("TZ");
    EXPECT_EQ(TDVRAPI::initProcess(), 0);
    // The leading colon marks the rest as the name of a zone file and not as a zone rule to parse.
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    bridge::reloadTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    // From here on the environment names a zone, which a second set-up must not replace.
    qputenv("TZ", "UTC");
    EXPECT_EQ(TDVRAPI::initProcess(), 0);
    EXPECT_EQ(qgetenv("TZ"), QByteArray("UTC"));
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    // The C library keeps the zone it last read, so restoring the variable alone could leave later
    // tests converting in the wrong zone.
    tzset();
    if (fontDir.isNull())
        qunsetenv("QT_QPA_FONTDIR");
    else
        qputenv("QT_QPA_FONTDIR", fontDir);
}

} // namespace
