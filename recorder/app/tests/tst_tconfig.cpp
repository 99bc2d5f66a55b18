/*
 * Checks the object that holds two copies of the settings record, edit (0) and live (1), and moves
 * sections between them and the files. apply() carries edits to the live copy and normally saves;
 * revert() and reload() fill the edit copy; save() writes the live copy through a working copy in
 * /tmp and a swap file to the stored file in /dvr. Further tests cover the device record built
 * from the board, the date and time texts, and the recording load with its budget. Stored files
 * are checked with iniValue(), so a cached QSettings value can't stand in for what is on disk.
 */
#include "app/tconfig.h"

#include "app/caps.h"
#include "app/props.h"
#include "libdal/dalsim.h"
#include "root/dvrpath.h"
#include "msgcapture.h"
#include "dvrfixture.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Modes are compared for equality with this, so an extra group or other bit fails just as a
// missing owner bit does.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QFile::Permissions modeOf(const QString& host)
{
    // ignore the user/other duplication Qt adds for the owner
    return QFileInfo(host).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// A plain reader of "[group]" and "key=value" lines, independent of QSettings and its cache.
QVariant iniValue(const QByteArray& ini, const QString& groupKey)
{
    // groupKey has the form GROUP/key and is split at the first slash.
    const QString group = groupKey.section(QLatin1Char('/'), 0, 0);
    const QString key = groupKey.section(QLatin1Char('/'), 1);
    QString current;
    // current is the group that the lines belong to. A header line changes it and is never tested
    // as a key, and the first matching key wins.
    for (const QByteArray& raw : ini.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else if (current == group && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    // An invalid QVariant tells an absent key from an empty one; the tests ask for this with
    // isValid().
    return {};
}

class TConfigTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        // testDevice() fills the whole record, so the model and board names must be set after it.
        // The import tests depend on the model being M1.
        m_dev = testDevice();
        std::strcpy(m_dev.model, "M1");
        std::strcpy(m_dev.board, "B1");
    }
    std::unique_ptr<TConfig> open(const QString& path = QStringLiteral("/dvr/Q7-M1.conf"))
    {
        // The config gets the address of the fixture's device. Saving at once puts a file in /dvr
        // even for a test that never applies a change.
        auto c = std::make_unique<TConfig>(path, &m_dev);
        c->save(-1);
        return c;
    }
    QVariant fileValue(const QString& key, const QString& path = QStringLiteral("/dvr/Q7-M1.conf")) const
    {
        return iniValue(readFile(path), key);
    }
    // The pointer leads straight into the chosen copy, so writing through it changes that copy
    // without any apply() or save().
    DtformProp* dtform(TConfig& c, int live) { return props::section<IDX_PROP_DTFORM>(&c, live); }

    DeviceRecord m_dev;
};

TEST_F(TConfigTest, FirstStartWritesOwnerOnlyFiles)
{
    // A leftover working copy must not be taken over: the stored file has to show the device and
    // default values, not this text.
    writeFile("/tmp/Q7-M1.conf", "stale working copy");
    auto c = open();
    EXPECT_EQ(c->tmppath(), QStringLiteral("/tmp/Q7-M1.conf"));
    EXPECT_EQ(fileValue("DEVICES/model").toString(), QStringLiteral("M1"));
    EXPECT_EQ(fileValue("DTFORM/date").toInt(), 0);
    EXPECT_EQ(modeOf(rootPath("/dvr/Q7-M1.conf")), kOwnerOnly);
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
    EXPECT_FALSE(QFile::exists(rootPath("/dvr/config.tmp")));
}

TEST_F(TConfigTest, ReadableOldFileBecomesOwnerOnly)
{
    writeFile("/dvr/Q7-M1.conf", "[DTFORM]\ndate=2\n");
    // The old file starts out readable by group and others. After opening and saving, both files
    // must be closed to them, with the stored date carried over.
    QFile::setPermissions(rootPath("/dvr/Q7-M1.conf"), kOwnerOnly | QFile::ReadGroup | QFile::ReadOther);
    auto c = open();
    EXPECT_EQ(dtform(*c, 1)->date, 2);
    EXPECT_EQ(modeOf(rootPath("/tmp/Q7-M1.conf")), kOwnerOnly);
    EXPECT_EQ(modeOf(rootPath("/dvr/Q7-M1.conf")), kOwnerOnly);
}

TEST_F(TConfigTest, GetpropertyRange)
{
    auto c = open();
    // Valid indexes end at 33; one step outside on either side gives null.
    EXPECT_EQ(c->getproperty(-1, 1), nullptr);
    EXPECT_EQ(c->getproperty(34, 0), nullptr);
    EXPECT_NE(c->getproperty(IDX_PROP_AVCCAPS, 1), c->getproperty(IDX_PROP_AVCCAPS, 0));
    EXPECT_EQ(c->getmaxlength(0), 14);
    EXPECT_EQ(c->getmaxlength(3), 0);
}

TEST_F(TConfigTest, ApplySavesOnlyADifference)
{
    auto c = open();
    // a marker the save would drop: the file is rewritten only from the working copy
    writeFile("/dvr/Q7-M1.conf", readFile("/dvr/Q7-M1.conf") + "\n[MARK]\nx=1\n");

    // Both copies are equal, so apply() returns 0 and leaves the file alone, marker included.
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM), 0);
    EXPECT_TRUE(fileValue("MARK/x").isValid());

    dtform(*c, 0)->date = 2;
    DtformProp outEdit{}, outLive{};
    // The two out-parameters receive the copies as they were before the change: outLive is 0
    // although the live date is 2 right after the call.
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM, &outEdit, &outLive), 1);
    EXPECT_EQ(outEdit.date, 2);
    EXPECT_EQ(outLive.date, 0);
    EXPECT_EQ(dtform(*c, 1)->date, 2);
    EXPECT_EQ(fileValue("DTFORM/date").toInt(), 2);
    EXPECT_FALSE(fileValue("MARK/x").isValid());

    dtform(*c, 0)->time = 1; // copied, not saved
    // The last argument 0 turns the saving off. The return value 1 reports that the copies
    // differed, not that a file was written.
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM, nullptr, nullptr, 0), 1);
    EXPECT_EQ(dtform(*c, 1)->time, 1);
    EXPECT_EQ(fileValue("DTFORM/time").toInt(), 0);
}

TEST_F(TConfigTest, ApplyAndRevertIgnoreDeviceSections)
{
    auto c = open();
    for (int idx : {0, 31, 33, -1}) {
        // The pattern makes the edit copy differ, so a transfer in either direction would show in
        // the two checks after the loop. The index -1 has no memory of its own, so section 0 is
        // marked again for it.
        std::memset(c->getproperty(idx < 0 ? 0 : idx, 0), 0x5a, 4);
        EXPECT_EQ(c->apply(idx), 0) << idx;
        EXPECT_EQ(c->revert(idx), 0) << idx;
    }
    EXPECT_STREQ(static_cast<DeviceRecord*>(c->getproperty(0, 1))->model, "M1");
    EXPECT_NE(std::memcmp(c->getproperty(31, 1), c->getproperty(31, 0), 4), 0);
}

TEST_F(TConfigTest, RevertCopiesLiveBackWithoutSaving)
{
    auto c = open();
    dtform(*c, 0)->date = 1;
    DtformProp outEdit{}, outLive{};
    // As with apply(), the out-parameters show the state before the copying. The second call finds
    // no difference and returns 0.
    EXPECT_EQ(c->revert(IDX_PROP_DTFORM, &outEdit, &outLive), 1);
    EXPECT_EQ(outEdit.date, 1);
    EXPECT_EQ(outLive.date, 0);
    EXPECT_EQ(dtform(*c, 0)->date, 0);
    EXPECT_EQ(c->revert(IDX_PROP_DTFORM), 0);
}

TEST_F(TConfigTest, SaveAllEqualsSavingEverySection)
{
    auto a = open(QStringLiteral("/dvr/a.conf"));
    auto b = open(QStringLiteral("/dvr/b.conf"));
    // The changes go directly into the live copy, because save() takes its values from there and
    // no apply() runs here.
    for (auto* c : {a.get(), b.get()}) {
        dtform(*c, 1)->date = 2;
        props::section<IDX_PROP_SEARCHOPT>(c, 1)->mode = 3; // saved only by its own id
        // This name must not reach the file: DEVICES/model is still M1 after the save.
        std::strcpy(static_cast<DeviceRecord*>(c->getproperty(0, 1))->model, "CHANGED");
    }
    // Any negative id is meant to save all, so -5 is used instead of the usual -1.
    a->save(-5);
    for (int id = 1; id <= IDX_PROP_SMART; ++id)
        if (id != IDX_PROP_PRESET) b->save(id);
    // The files must match byte for byte, although one was written in a single save and the other
    // section by section.
    EXPECT_EQ(readFile("/dvr/a.conf"), readFile("/dvr/b.conf"));
    EXPECT_EQ(fileValue("DTFORM/date", "/dvr/a.conf").toInt(), 2);
    EXPECT_EQ(fileValue("SEARCHOPT/Mode", "/dvr/a.conf").toInt(), 0);
    EXPECT_EQ(fileValue("DEVICES/model", "/dvr/a.conf").toString(), QStringLiteral("M1"));
    a->save(IDX_PROP_SEARCHOPT);
    EXPECT_EQ(fileValue("SEARCHOPT/Mode", "/dvr/a.conf").toInt(), 3);
}

TEST_F(TConfigTest, FailedSaveLeavesTheOldFile)
{
    auto c = open();
    const QByteArray before = readFile("/dvr/Q7-M1.conf");
    QDir(rootPath("/dvr")).mkdir("config.tmp"); // the swap file cannot be written
    dtform(*c, 0)->date = 1;
    MsgCapture log;
    // The result is 1 because the live copy did take the edit; the failed save shows only in the
    // warning and in the unchanged file.
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM), 1);
    EXPECT_EQ(readFile("/dvr/Q7-M1.conf"), before);
    EXPECT_EQ(fileValue("DTFORM/date").toInt(), 0);
    ASSERT_EQ(log.warnings.size(), 1);
    EXPECT_TRUE(log.warnings[0].contains("config.tmp"));

    QDir(rootPath("/dvr")).rmdir("config.tmp");
    // The live copy still holds date 1 from the failed apply(), so a plain save is enough to bring
    // it to the file.
    c->save(IDX_PROP_DTFORM);
    EXPECT_EQ(fileValue("DTFORM/date").toInt(), 1);
}

TEST_F(TConfigTest, FailedWorkingCopyWriteDoesNotStopLaterSaves)
{
    auto c = open();
    const QByteArray before = readFile("/dvr/Q7-M1.conf");
    const QString tmp = rootPath("/tmp/Q7-M1.conf");
    QFile::remove(tmp);
    QDir().mkdir(tmp); // the working copy cannot be written
    dtform(*c, 0)->date = 1;
    MsgCapture log;
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM), 1);
    EXPECT_EQ(readFile("/dvr/Q7-M1.conf"), before);
    ASSERT_EQ(log.warnings.size(), 1);

    QDir().rmdir(tmp);
    // The working copy is put back with the old text, so date 1 can reach the file only from the
    // live copy.
    writeFile("/tmp/Q7-M1.conf", before);
    dtform(*c, 0)->time = 1;
    // Only the time was edited since the failure, yet the date is saved with it, because the whole
    // live section is written. The warning count stays at 1, so this save succeeded.
    EXPECT_EQ(c->apply(IDX_PROP_DTFORM), 1);
    EXPECT_EQ(log.warnings.size(), 1);
    EXPECT_EQ(fileValue("DTFORM/date").toInt(), 1);
    EXPECT_EQ(fileValue("DTFORM/time").toInt(), 1);
    EXPECT_EQ(fileValue("DEVICES/model").toString(), QStringLiteral("M1"));
}

TEST_F(TConfigTest, SetdefaultResetsTheEditCopyOnly)
{
    auto c = open();
    dtform(*c, 1)->date = 2;
    // Both copies get 2, so that a reset of one can be told from a reset of both.
    dtform(*c, 0)->date = 2;
    c->setdefault(IDX_PROP_DTFORM);
    EXPECT_EQ(dtform(*c, 0)->date, 0);
    EXPECT_EQ(dtform(*c, 1)->date, 2);
}

TEST_F(TConfigTest, ReloadEmptyPathCopiesAllButEncoderCaps)
{
    auto c = open();
    dtform(*c, 1)->date = 1;
    // The bytes 7, 8 and 9 mark three live sections. The first two must arrive in the edit copy; 9
    // must not, since the encoder capabilities there stay as they were.
    std::memset(c->getproperty(IDX_PROP_PTZDRV, 1), 7, 4);
    std::memset(c->getproperty(IDX_PROP_TIMEZONE, 1), 8, 4);
    std::memset(c->getproperty(IDX_PROP_AVCCAPS, 1), 9, 4);
    auto* editDev = static_cast<DeviceRecord*>(c->getproperty(0, 0));
    // The device record is part of the copying too: this 1 has to be replaced by 1021.
    editDev->version = 1;
    EXPECT_EQ(c->reload(QString()), 0);
    EXPECT_EQ(dtform(*c, 0)->date, 1);
    EXPECT_EQ(*static_cast<uint8_t*>(c->getproperty(IDX_PROP_PTZDRV, 0)), 7);
    EXPECT_EQ(*static_cast<uint8_t*>(c->getproperty(IDX_PROP_TIMEZONE, 0)), 8);
    EXPECT_NE(*static_cast<uint8_t*>(c->getproperty(IDX_PROP_AVCCAPS, 0)), 9);
    EXPECT_EQ(editDev->version, 1021);
}

TEST_F(TConfigTest, ImportOfThisDeviceWithAnotherOem)
{
    auto c = open();
    // Model and camera count match this device, so the file is accepted although its oem differs.
    // The oem is taken over, but version 900 is not. The import lands in the edit copy only, so
    // the live date stays 0 until it is applied.
    writeFile("/backup/in.conf", "[DEVICES]\nmodel=M1\nvideos=16\noem=ZZ\nversion=900\n[DTFORM]\ndate=2\ntime=1\n");
    EXPECT_EQ(c->reload(QStringLiteral("/backup/in.conf")), 0);
    EXPECT_EQ(dtform(*c, 0)->date, 2);
    EXPECT_EQ(dtform(*c, 1)->date, 0);
    auto* dev = static_cast<DeviceRecord*>(c->getproperty(0, 0));
    EXPECT_STREQ(dev->oem, "ZZ");
    EXPECT_EQ(dev->version, 1021);
}

struct ForeignCase {
    const char* name;
    const char* devices;
};
// gtest finds this function by the argument type when it prints a parameter; without it the output
// would be the raw bytes of the struct, pointers included.
void PrintTo(const ForeignCase& c, std::ostream* os)
{
    *os << c.name;
}

class TConfigForeignTest : public TConfigTest, public testing::WithParamInterface<ForeignCase>
{
};

TEST_P(TConfigForeignTest, RefusedBeforeAnySectionIsRead)
{
    auto c = open();
    // The groups behind DEVICES hold values that would change the record if they were read, such
    // as date 2 and record type 3.
    writeFile("/backup/in.conf",
              QByteArray("[DEVICES]\n") + GetParam().devices + "\n[DTFORM]\ndate=2\n[RECORD]\ndata00=03 01\n");
    SettingsRecord before;
    // Section 0 lies at the start of the record, so its address serves to copy and later compare
    // the whole edit copy.
    std::memcpy(&before, c->getproperty(0, 0), sizeof before);
    MsgCapture log;
    EXPECT_EQ(c->reload(QStringLiteral("/backup/in.conf")), -1);
    EXPECT_EQ(std::memcmp(&before, c->getproperty(0, 0), sizeof before), 0);
    ASSERT_EQ(log.debug.size(), 1); // the warning alone: no section trace, nothing read
    EXPECT_TRUE(log.debug[0].startsWith("TConfig::reload WARNING!! szmodel:"));
}

// The model and the camera count must both match. M10 begins with M1 and is still refused, so the
// names are compared in full.
const ForeignCase kForeign[] = {
    {"OtherModel", "model=M2\nvideos=16"},
    {"OtherCameraCount", "model=M1\nvideos=64"},
    {"NoDevicesKeys", "x=1"}, // "None", 20 cameras
    {"ModelPrefix", "model=M10\nvideos=16"},
};
INSTANTIATE_TEST_SUITE_P(Foreign, TConfigForeignTest, testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TConfigTest, ForeignTraceNamesTheFile)
{
    auto c = open();
    writeFile("/backup/in.conf", "[DEVICES]\nmodel=OTHER\nvideos=4\n");
    MsgCapture log;
    c->reload(QStringLiteral("/backup/in.conf"));
    ASSERT_EQ(log.debug.size(), 1);
    EXPECT_EQ(log.debug[0].trimmed(), QStringLiteral("TConfig::reload WARNING!! szmodel:OTHER videos:4"));
}

TEST_F(TConfigTest, TimeAndDateFollowDtform)
{
    auto c = open();
    // Date formats 0, 1 and 2 put the year, the month and the day first. Date 7 and time 2 are no
    // known formats and give the same text as 0.
    struct {
        int date, time;
        const char* dateText;
        const char* timeText;
    } const rows[] = {
        {0, 0, "2013/04/07", "13:05:09"},
        {1, 1, "04/07/2013", "PM 01:05:09"},
        {2, 0, "07/04/2013", "13:05:09"},
        {7, 2, "2013/04/07", "13:05:09"},
    };
    for (const auto& r : rows) {
        dtform(*c, 1)->date = r.date;
        dtform(*c, 1)->time = r.time;
        EXPECT_EQ(c->datetext(2013, 4, 7), QString(r.dateText)) << r.date;
        EXPECT_EQ(c->timetext(13, 5, 9), QString(r.timeText)) << r.time;
    }
    // In the 12-hour form the marker comes first: 13 became PM 01 above, and 9 stays 09 with AM.
    dtform(*c, 1)->time = 1;
    EXPECT_EQ(c->timetext(9, 0, 0), QStringLiteral("AM 09:00:00"));
}

class DeviceRecordTest : public DvrFixture, public testing::WithParamInterface<int>
{
};

TEST_P(DeviceRecordTest, BuiltFromTheBoard)
{
    // The board must be switched before anything asks for its capabilities, since both fetchCaps()
    // and makeDeviceRecord() read them.
    ASSERT_TRUE(dalsim::setCameras(GetParam()));
    BoardCaps board{};
    EncoderCaps enc{};
    fetchCaps(&board, &enc, nullptr);
    DeviceRecord d;
    // A fill other than zero exposes a field that makeDeviceRecord() leaves alone; on a cleared
    // record the empty tzone would pass unnoticed.
    std::memset(&d, 0x7f, sizeof d);
    // Cleared after the test's own fetchCaps(), so the journal lists just the calls of
    // makeDeviceRecord(), which must be these two in this order.
    dalsim::clearJournal();
    MsgCapture log;
    makeDeviceRecord(&d);
    EXPECT_EQ(dalsim::journalNames("Dal"), (std::vector<std::string>{"DalGetCaps", "DalVoutGetCaps"}));
    EXPECT_EQ(d.videos, GetParam());
    EXPECT_EQ(QByteArray(d.model), QByteArray("SIM-") + QByteArray::number(GetParam()));
    EXPECT_STREQ(d.board, board.board);
    EXPECT_STREQ(d.tzone, "");
    EXPECT_STREQ(d.oem, "Q7");
    EXPECT_EQ(d.ntsc, enc.vin_yres[0] == 480 ? 1 : 0);
    EXPECT_EQ(d.version, 1021);
    EXPECT_EQ(d.boardWord1, board.word1);
    EXPECT_EQ(d.boardWord2, board.word2);
    EXPECT_EQ(d.boardWord3, board.relays);
    EXPECT_EQ(d.videos, board.videos);
    EXPECT_EQ(d.audios, board.audios);
    // A board without sensors or alarms still counts as having one of each. Three more outputs are
    // added to the alarms, so no alarms gives 1 + 3 = 4.
    EXPECT_EQ(d.sensors, std::max(board.sensors, 1));
    EXPECT_EQ(d.alarmouts, std::max(board.alarms, 1) + 3);
    EXPECT_EQ(d.txtin, 1);
    EXPECT_EQ(d.uarts, 1);
    EXPECT_EQ(d.storage, board.storage);
    EXPECT_EQ(d.users, 8);
    // The recording budget is the highest rate of the first recording resolution, and netframes is
    // taken likewise from the network list.
    EXPECT_EQ(d.frames, enc.rridx[0].max_fps);
    EXPECT_EQ(d.netframes, enc.nridx[0].max_fps);
    EXPECT_EQ(d.videoout, 3);
    ASSERT_EQ(log.debug.size(), 1);
    // The message shows the alarm count before the three extra outputs are added.
    EXPECT_EQ(log.debug[0], QString::asprintf("================ device num sens:%d alarm:%d =====================",
                                              std::max(board.sensors, 1), std::max(board.alarms, 1)));
}
INSTANTIATE_TEST_SUITE_P(Boards, DeviceRecordTest, testing::Values(4, 8, 16, 20));

// Recording load on the simulated board: frame rates 30, 15, 7.5, 5, 2, 1; resolution weights 1, 0.5, 0.25.
struct LoadCase {
    const char* name;
    // -1 asks for the sum over the cameras, any other value for the load of that one camera.
    int cam;
    std::vector<std::array<int, 6>> rows; // camera, type, continuous res and fps index, event res and fps index
    const char* text;
};
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordLoadTest : public TConfigTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(RecordLoadTest, TextOfTheLoad)
{
    auto c = open();
    // Cleared entries have type 0 and weigh nothing, so only the cameras named in rows add to the
    // load.
    RecordEntry entries[kRecordCameras]{};
    for (const auto& r : GetParam().rows) {
        RecordEntry& e = entries[r[0]];
        e.recType = uint8_t(r[1]);
        e.contRes = uint8_t(r[2]);
        e.contFps = uint8_t(r[3]);
        e.evtRes = uint8_t(r[4]);
        e.evtFps = uint8_t(r[5]);
    }
    EXPECT_EQ(c->getrecordloadtext(entries, GetParam().cam), QString(GetParam().text));
}

// A load is frame rate times resolution weight. Type 1 takes the continuous pair, type 2 the event
// pair, and type 3 the larger of both: 1 x 1 against 15 x 0.5 gives 7.5. An unknown rate index
// counts as 30 and an unknown resolution as weight 1, so 7 with rate index 1 gives 15. The text
// keeps one decimal and cuts the rest. In the last case camera 16 is not on this 16-camera board,
// which leaves the 5 of camera 15.
const LoadCase kLoads[] = {
    {"NothingRecorded", -1, {}, "0"},
    {"FourAtFullRate", -1, {{0, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0}, {3, 1, 0, 0, 0, 0}}, "120"},
    {"TruncatedNotRounded", -1, {{0, 1, 2, 2, 0, 0}}, "1.8"}, // 1.875
    {"BelowOneFrame", -1, {{0, 2, 0, 0, 2, 5}}, "0.2"},       // 0.25
    {"ContinuousAndEventTakeTheLarger", -1, {{0, 3, 0, 5, 1, 1}}, "7.5"},
    {"FrameRateOutsideTheListIsTheFirst", -1, {{0, 1, 0, 59, 0, 0}}, "30"},
    {"ResolutionOutsideTheListCountsFull", -1, {{0, 1, 7, 1, 0, 0}}, "15"},
    {"OneCamera", 1, {{0, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}}, "15"},
    {"CamerasBeyondTheBoardDoNotCount", -1, {{15, 1, 0, 3, 0, 0}, {16, 1, 0, 0, 0, 0}}, "5"},
};
INSTANTIATE_TEST_SUITE_P(Load, RecordLoadTest, testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TConfigTest, DisabledCameraCountsOnlyInTheTableLoad)
{
    auto c = open();
    RecordEntry entries[kRecordCameras]{};
    entries[0] = RecordEntry{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    entries[1] = entries[0];
    // The flag is set in the edit copy, and getrecordload() below already leaves camera 1 out: 30
    // instead of 60.
    props::section<IDX_PROP_CAM>(c.get(), 0)->cam[1].disableOn = 1;
    EXPECT_DOUBLE_EQ(c->getrecordload(entries, -1), 30.0);
    const auto* cams = props::section<IDX_PROP_CAM>(c.get(), 0);
    EXPECT_DOUBLE_EQ(TConfig::tableload(entries, 2, cams), 30.0);
    // Without a camera section no camera is taken as disabled, so both entries count. A camera
    // count of 0 gives no load at all.
    EXPECT_DOUBLE_EQ(TConfig::tableload(entries, 2, nullptr), 60.0);
    EXPECT_DOUBLE_EQ(TConfig::tableload(entries, 0, nullptr), 0.0);
}

TEST_F(TConfigTest, BudgetTruncatesTheLoadAndRefusesNoNumber)
{
    struct Case {
        double load;
        bool within;
    };
    // The load is cut to a whole number before it is compared, so 120.99 fits into 120 and 121
    // does not. Values that no 32-bit int can hold are refused before that step: not-a-number,
    // both infinities and 3e9. That is why minus infinity fails although it is below the budget.
    const Case cases[] = {{120.0, true},         {120.5, true},     {120.99, true},     {121.0, false}, {0.0, true},
                          {std::nan(""), false}, {HUGE_VAL, false}, {-HUGE_VAL, false}, {3e9, false}};
    for (const Case& k : cases) EXPECT_EQ(TConfig::withinBudget(k.load, 120), k.within) << k.load;
}

} // namespace
