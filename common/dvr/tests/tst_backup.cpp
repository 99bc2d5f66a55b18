// The backup engine against the simulated backup media and recording store: device requests, the callback's
// notifications, and whole backups to a stick and a disc.
#include "dvr/tdvrapi.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "dvrfixture.h"
#include "msgcapture.h"

#include "app/tconfig.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <cstring>
#include <ctime>

namespace
{

// One emission of sg_dvrNotify, with the fields in the order of the signal's arguments. The thread
// is the one the handler ran on, so a test can prove that a notification reached the GUI thread.
struct Note {
    int type, v1, v2, rs;
    QString str, strm;
    QThread* thread;
};

// Made before any thread of the layer runs: mktime sets the time zone up, which the layer's thread reads.
const time_t kNoon = localTime(2013, 5, 20, 12, 0, 0);

// The section order is not the device number: the tests reach the stick as device 1 and the writer
// as device 0. A recorded camera-minute weighs 100000 bytes, so sizes can be worked out by hand.
const QByteArray kMedia = "[medium0]\nname=STICK\nkind=usb\ncapacity=8G\n"
                          "[medium1]\nname=WRITER\nkind=optical\ncapacity=4.7G\n"
                          "[backup]\nminute=100K\n";

// A recorder of four cameras on the simulated layer, its backup callback registered; notifications are taken on
// the GUI thread as the windows take them.
class BackupTest : public DvrFixture
{
protected:
    // The media file and the configuration must be in place before startLayer. The lambda is
    // connected with receiver as its context, so a notification emitted on the layer's thread is
    // queued and runs on the thread that built the fixture.
    void SetUp() override
    {
        DvrFixture::SetUp();
        writeFile(QStringLiteral("/dvr/dalsim.ini"), kMedia);
        DeviceRecord dev = testDevice(4);
        dev.storage = 4;
        config(dev);
        dalsim::setCameras(4);
        startLayer();
        api = &bridge();
        DalBackupSetCb(TDVRAPI::CbBackup, api);
        QObject::connect(api, &TDVRAPI::sg_dvrNotify, &receiver,
                         [this](int type, int v1, int v2, int rs, QString str, QString strm) {
                             notes.push_back({type, v1, v2, rs, str, strm, QThread::currentThread()});
                         });
    }
    // A test that fails between holdBackup and releaseBackup leaves the engine held, so the hold
    // is released before the layer is stopped.
    void TearDown() override
    {
        dalsim::releaseBackup();
        DalStop();
        DvrFixture::TearDown();
    }

    // Returns a copy in arrival order: element 0 is the first notification of the type, and the
    // result stays valid while further ones arrive.
    std::vector<Note> of(int type) const
    {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (n.type == type) out.push_back(n);
        return out;
    }
    // Waits for the first notification of a type (after `after` of them were seen).
    Note waitFor(int type, size_t after = 0)
    {
        // qWaitFor runs the event loop, which is what delivers the queued notifications; sleeping
        // here would never see one. The limit is ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return of(type).size() > after; }, 10000)) << "no notification " << type;
        const auto n = of(type);
        // On a timeout the returned note has type -1 and zero values, so callers need no range
        // check. With after = 1 the second notification of the type is returned.
        return n.size() > after ? n[after] : Note{-1, 0, 0, 0, {}, {}, nullptr};
    }
    // Fires a backup callback on the layer's thread and lets its queued notifications arrive.
    void fire(int type, int info, const BackupRange* range = nullptr, const char* status = "")
    {
        // This assertion returns only from fire(), not from the calling test. The callback has run
        // when fireBackup returns, but its notifications still wait in the event queue.
        ASSERT_TRUE(dalsim::fireBackup(type, info, range, status));
        QCoreApplication::processEvents();
    }

    // Four cameras record 10:00 to 11:00 of 2013-05-20 and once at 11:01; the days before hold a seeded history.
    void seedStore()
    {
        // Noon lies after the last recorded minute, 11:01. The three seeded days come before the
        // 20th in the date list.
        dalsim::setClock(kNoon);
        ASSERT_GT(dalsim::seedHistory(3), 0);
        const int day = dalsim::storeDayId(2013, 5, 20);
        // Minutes count from midnight: 600 to 659 are 10:00 to 10:59, and 661 is 11:01. The mask
        // 0xF has one bit for each of the four cameras, and the last argument marks an event
        // recording.
        for (int m = 600; m < 660; ++m) ASSERT_TRUE(dalsim::storeAddMinutes(day, m, 0xF, false));
        ASSERT_TRUE(dalsim::storeAddMinutes(day, 661, 0xF, true));
    }
    // Mounts device bd and opens the backup view keeping cameras 0 and 1; returns the date list's index of the day.
    int openForBackup(unsigned bd)
    {
        // The third argument asks for a mount; with 0 the device is only selected. Each step waits
        // for its answer before the next request is made.
        api->mountExtSd(5, 28, 1, bd);
        EXPECT_EQ(waitFor(SIG_BD_MOUNT).rs, 1);
        // A set bit in the mask leaves a camera out, so ~0x3 keeps only cameras 0 and 1. The
        // return value 1 says the request was taken; the outcome comes later in rs, where 0 is
        // success.
        EXPECT_EQ(api->openBackupDb(~0x3u, 0), 1);
        EXPECT_EQ(waitFor(SIG_BD_DB).rs, 0);
        const QVector<BackupDate> dates = api->backup().dates;
        for (int i = 0; i < dates.size(); ++i)
            if (dates[i].year == 2013 && dates[i].month == 5 && dates[i].day == 20) return i;
        // ADD_FAILURE marks the test as failed but does not stop it, so a caller that uses the
        // index further has to check for -1.
        ADD_FAILURE() << "2013-05-20 is not in the date list";
        return -1;
    }
    static BackupRange hourOf(int idx)
    {
        // The indexes point into the published date list and the times are seconds of the day:
        // 36000 is 10 x 3600 and 39600 is 11 x 3600. The end is open, so minute 11:00 is not part
        // of the range.
        BackupRange r{};
        r.from_idx = r.to_idx = idx;
        r.from_time = 36000;
        r.to_time = 39600;
        return r;
    }
    // Reads the folder behind the simulated medium directly, so it also works after the medium was
    // unplugged.
    QStringList filesOn(const char* medium) const
    {
        return QDir(QString::fromStdString(dalsim::mediumDir(medium))).entryList(QDir::Files);
    }

    TDVRAPI* api = nullptr;
    QObject receiver;
    // Filled and read on the GUI thread alone, because the connection queues to receiver; that is
    // why no lock guards it.
    std::vector<Note> notes;
};

// ---- Notifications of the callback ----

TEST_F(BackupTest, CopyPercentWithNoTotalAndWithAThird)
{
    // The two size codes send no notification of their own, they only set the total, so five calls
    // give three progress notes. With total 0 the percentage is 0 instead of a division by zero;
    // with total 3, 1 x 100 / 3 is cut to 33.
    fire(CBT_BACKUP_COPY_SIZE, 0);
    fire(CBT_BACKUP_COPY_PROG, 1);
    fire(CBT_BACKUP_COPY_SIZE, 3);
    fire(CBT_BACKUP_COPY_PROG, 1);
    fire(CBT_BACKUP_COPY_SUCCESS, 3);
    const auto p = of(SIG_BACKUP_PROGRESS);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].v1, 0);
    EXPECT_EQ(p[0].strm, "[1 MB/0 MB]");
    EXPECT_EQ(p[1].v1, 33);
    EXPECT_EQ(p[1].strm, "[1 MB/3 MB]");
    EXPECT_EQ(p[2].v1, 100);
    EXPECT_EQ(p[2].strm, "[3 MB/3 MB] ");
}

// The counts are megabytes. 30000000 x 100 is 3000000000, above the largest int of 2147483647, so
// the product needs a wider type than the arguments have.
struct PercentCase {
    const char* name;
    int done, total, percent;
};

const PercentCase kPercents[] = {
    {"NoTotal", 5, 0, 0},
    {"AThird", 1, 3, 33},
    {"TwoTerabytesDone", 2000000, 2000000, 100},
    {"HalfOfSixtyTerabytes", 30000000, 60000000, 50}, // done x 100 is past 32 bits
    {"LargestCounts", 2147483647, 2147483647, 100},
};

class CopyPercentTest : public testing::TestWithParam<PercentCase>
{
};

TEST_P(CopyPercentTest, DoneOfTotalWithoutOverflow)
{
    EXPECT_EQ(bridge::copyPercent(GetParam().done, GetParam().total), GetParam().percent);
}

// The case names become part of the test names, where googletest accepts only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, CopyPercentTest, testing::ValuesIn(kPercents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, SilentCodesOnlyRefreshTheReport)
{
    // The journal is cleared for each code, so each one is shown to ask for the device report
    // exactly once and to do nothing else on the layer.
    for (int code : {0x10, 0x25, 0x52, 0x65}) {
        dalsim::clearJournal();
        fire(code, 7);
        EXPECT_EQ(dalsim::journalNames("DalBackup"), std::vector<std::string>{"DalBackupGetBd"}) << code;
    }
    EXPECT_TRUE(notes.empty());
    // without a context nothing happens at all
    dalsim::clearJournal();
    EXPECT_EQ(TDVRAPI::CbBackup(nullptr, CBT_BACKUP_COPY_END, 0, nullptr, "x"), 0);
    EXPECT_TRUE(dalsim::journal().empty());
}

TEST_F(BackupTest, TimeChangedShowsTheNewSizeAndKeepsTheJobBusy)
{
    // Busy is set by hand, without a job, so the checks below show which codes clear it: the
    // changed time leaves it at 1, the end of an estimate resets it.
    bridgeState(*api).backup().busy = 1;
    BackupRange r{};
    // The size is in bytes and shown in units of 1000000, which gives 2500 MB. It is past 31 bits,
    // so a signed 32-bit step on the way would spoil it.
    r.size = 2500000000ull;
    fire(CBT_BACKUP_COPY_CHANGED, 0, &r, "changed");
    const auto end = of(SIG_BACKUP_END);
    ASSERT_EQ(end.size(), 1u);
    // In an end notification v1 carries the result. The tests here meet 0 for done, 39 for no
    // space, 68 for failed, 70 for stopped by the user and 71 for a changed time.
    EXPECT_EQ(end[0].v1, 71);
    EXPECT_EQ(end[0].rs, 0);
    EXPECT_EQ(end[0].str, "changed");
    EXPECT_EQ(end[0].strm, "[0 MB/2500 MB] Time Changed");
    EXPECT_EQ(api->backup().range.size, 2500000000ull);
    EXPECT_EQ(api->isBackupBusy(0), 1);
    EXPECT_EQ(api->isBackupBusy(1), 0);
    // a range code without a range keeps the stored one
    fire(CBT_BACKUP_ESTI_END, 0, nullptr);
    EXPECT_EQ(api->backup().range.size, 2500000000ull);
    EXPECT_EQ(api->isBackupBusy(0), 0);
}

TEST_F(BackupTest, DiscStepsShowTheCopySizeTwice)
{
    // A burning step reports a percentage but no megabytes, so both figures of its text come from
    // this last copy size.
    fire(CBT_BACKUP_COPY_SIZE, 700);
    fire(CBT_BACKUP_BURNING_PROG, 40, nullptr, "disc");
    fire(CBT_BACKUP_BURNING_FAILED, 0, nullptr, "disc");
    const auto p = of(SIG_BACKUP_PROGRESS);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].v1, 40);
    EXPECT_EQ(p[0].str, "disc");
    EXPECT_EQ(p[0].strm, "[700 MB/700 MB] Burning");
    EXPECT_EQ(p[1].v2, 99);
    EXPECT_EQ(p[1].strm, "[700 MB/700 MB] Burning Failed");
}

TEST_F(BackupTest, NoSpaceHidesAndEndsLaterOnTheGuiThread)
{
    bridgeState(*api).backup().busy = 1;
    // Called directly and not through fire(), which would run the event loop. waitFor then
    // collects the whole sequence: show, hide and end, in that order.
    ASSERT_TRUE(dalsim::fireBackup(CBT_BACKUP_NO_SPACE, 0, nullptr, ""));
    // the callback returned at once: the hide and the end are still to come
    const Note end = waitFor(SIG_BACKUP_END);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].type, SIG_STATUS_SHOW);
    EXPECT_EQ(notes[0].str, "Backup");
    EXPECT_EQ(notes[0].strm, "No Space (More Than 50MB)");
    EXPECT_EQ(notes[1].type, SIG_STATUS_HIDE);
    EXPECT_EQ(end.v1, 39);
    EXPECT_EQ(end.thread, QThread::currentThread());
    // The delayed end does not clear the busy flag that was set above.
    EXPECT_EQ(api->isBackupBusy(0), 1);
}

// ---- Device requests through the simulated media ----

struct ReadyCase {
    const char* name;
    bool stick;
    bool disc;
    int ready;
};
const ReadyCase kReady[] = {
    {"NothingIn", false, false, 0},
    {"DiscOnly", false, true, 1},
    {"StickOnly", true, false, 1},
    {"Both", true, true, 1},
};

class ScanTest : public BackupTest, public testing::WithParamInterface<ReadyCase>
{
};

TEST_P(ScanTest, ReadyWithAStickOrADisc)
{
    const ReadyCase& c = GetParam();
    ASSERT_TRUE(dalsim::plugMedium("STICK", c.stick));
    ASSERT_TRUE(dalsim::plugMedium("WRITER", c.disc));
    // Drops what the plugging has already reported, so the checks concern the scan.
    notes.clear();
    EXPECT_EQ(api->detectExtSd(5, 27), 0);
    const Note n = waitFor(SIG_BD_DETECT);
    EXPECT_EQ(n.v1, 5);
    EXPECT_EQ(n.v2, 27);
    EXPECT_EQ(n.rs, c.ready);
    const BackupDevReport r = api->backup().report;
    EXPECT_EQ(r.dev[0].type, 1); // the writer is there, with or without a disc
    // An empty writer is still listed with type 1 but has no capacity; only a disc gives it one.
    // An absent stick instead turns its type from 2 to 0.
    EXPECT_EQ(r.dev[0].capacity > 0, c.disc);
    EXPECT_EQ(r.dev[1].type, c.stick ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Media, ScanTest, testing::ValuesIn(kReady),
                         [](const testing::TestParamInfo<ReadyCase>& i) { return std::string(i.param.name); });

TEST_F(BackupTest, SelectClampsTheDeviceAndAnswersWithIt)
{
    // There are two devices, 0 and 1, so 7 is clamped to 1. The clamped number goes to the layer,
    // is kept as bdId and comes back in rs, which here is a device number and not a success flag.
    EXPECT_EQ(api->selectExtSd(5, 29, 7), 0);
    const Note n = waitFor(SIG_BD_INFO);
    std::vector<std::string> sent;
    for (const auto& c : dalsim::journal())
        if (c.fn == "DalBackupSetBd") sent.push_back(c.args);
    EXPECT_EQ(sent, std::vector<std::string>{"1"});
    EXPECT_EQ(bridgeState(*api).backup().bdId, 1);
    EXPECT_EQ(n.v1, 5);
    EXPECT_EQ(n.v2, 29);
    EXPECT_EQ(n.rs, 1);
}

TEST_F(BackupTest, MountWithoutAStickFails)
{
    dalsim::plugMedium("STICK", false);
    dalsim::clearJournal();
    api->mountExtSd(5, 28, 1, 1);
    EXPECT_EQ(waitFor(SIG_BD_MOUNT).rs, 0);
    // The order matters: the previous medium is unmounted and its database closed before another
    // device is selected. The failed mount is still followed by fresh device reports.
    EXPECT_EQ(dalsim::journalNames("DalBackup"),
              (std::vector<std::string>{"DalBackupUmount", "DalBackupCloseDb", "DalBackupSetBd", "DalBackupMount",
                                        "DalBackupGetBd", "DalBackupGetBd"}));
}

TEST_F(BackupTest, AnEmptyStoreGivesNoDates)
{
    ASSERT_GT(dalsim::storeDayId(2013, 5, 20), 0); // a date record without any recording
    MsgCapture msgs;
    // A mask of 0 leaves no camera out, so the empty list comes from the store and not from the
    // filter.
    EXPECT_EQ(api->openBackupDb(0, 0), 1);
    const Note n = waitFor(SIG_BD_DB);
    dalsim::waitBackupIdle(); // the callback's last trace is written before the capture is read
    EXPECT_EQ(n.rs, 0);
    EXPECT_TRUE(api->backup().dates.isEmpty());
    EXPECT_TRUE(msgs.debug.filter(QStringLiteral("openBackupDb.. num_date")).isEmpty());
}

TEST_F(BackupTest, AReaderKeepsItsDateListWhenTheDevicePublishesANewOne)
{
    seedStore();
    api->openBackupDb(0, 0);
    waitFor(SIG_BD_DB);
    // QVector shares its data until one side changes it, so this copy keeps the four old dates
    // whatever the bridge publishes or frees afterwards.
    const QVector<BackupDate> held = api->backup().dates;
    ASSERT_EQ(held.size(), 4); // three seeded days and the hour of the 20th
    api->openBackupDb(~0x3u, 0);
    ASSERT_TRUE(dalsim::storeAddMinutes(dalsim::storeAddDay(2013, 5, 21), 1, 1, false));
    api->openBackupDb(0, 0);
    // Three openings give three notifications, and the third is the one that belongs to the store
    // with the added day; hence two are skipped.
    waitFor(SIG_BD_DB, 2);
    EXPECT_EQ(api->backup().dates.size(), 5);
    EXPECT_EQ(held.size(), 4);
    EXPECT_EQ(held[3].day, 20);
    api->freeBackupDates();
    EXPECT_TRUE(api->backup().dates.isEmpty());
    EXPECT_EQ(held[3].day, 20);
}

TEST_F(BackupTest, TheSameFilterIsSentOnce)
{
    // Opening stores the pair 0, 0, so the first call below repeats it and is dropped. 0, 1 is new
    // and sent, its repetition is dropped, and 4, 1 is sent again because the mask changed.
    api->openBackupDb(0, 0);
    api->setBackupFilter(0, 0);
    api->setBackupFilter(0, 1);
    api->setBackupFilter(0, 1);
    api->setBackupFilter(0x4, 1);
    const auto calls = dalsim::journal();
    std::vector<std::string> sent;
    for (const auto& c : calls)
        if (c.fn == "DalBackupSetFilter") sent.push_back(c.args);
    EXPECT_EQ(sent, (std::vector<std::string>{"0, 1", "4, 1"}));
}

TEST_F(BackupTest, RefusedJobsLeaveTheEngineIdle)
{
    BackupRange r{};
    // A refused request answers 0 at once and must not leave busy set, or the next job would find
    // the engine occupied.
    EXPECT_EQ(api->estimateBackup(&r), 0); // no backup view open
    EXPECT_EQ(api->startBackup(&r), 0);
    EXPECT_EQ(api->isBackupBusy(0), 0);
    EXPECT_TRUE(of(SIG_BACKUP_END).empty());
}

// ---- Whole backups ----

TEST_F(BackupTest, TwoCamerasForAnHourToAStick)
{
    seedStore();
    const int idx = openForBackup(1);
    ASSERT_GE(idx, 0);
    const BackupRange range = hourOf(idx);
    // Two cameras for 60 minutes are 120 camera-minutes. At 100000 bytes each, plus 4096, this
    // makes 12004096 bytes.
    const int64_t expected = dalsim::backupSize(2 * 60);

    api->setBackupFilter(~0x3u, 0); // the pair of the view: not sent again
    EXPECT_TRUE(dalsim::journalNames("DalBackupSetFilter").empty());
    ASSERT_EQ(api->estimateBackup(&range), 1);
    const Note est = waitFor(SIG_BACKUP_END);
    // rs tells the two kinds of end apart: 1 for an estimate, 0 for a finished copy. The estimated
    // size is not in the notification but in the stored range.
    EXPECT_EQ(est.rs, 1);
    EXPECT_EQ(est.v1, 0);
    EXPECT_EQ(int64_t(api->backup().range.size), expected);

    ASSERT_EQ(api->startBackup(&range), 1);
    EXPECT_EQ(api->isBackupBusy(0), 1);
    // The estimate already produced one end notification, so the copy's end is the second.
    const Note end = waitFor(SIG_BACKUP_END, 1);
    EXPECT_EQ(end.v1, 0);
    EXPECT_EQ(end.rs, 0);
    EXPECT_EQ(end.strm, "20130520_100000.exe");
    EXPECT_EQ(api->isBackupBusy(0), 0);
    EXPECT_EQ(of(SIG_BACKUP_PROGRESS).back().v1, 100);
    EXPECT_EQ(filesOn("STICK"), QStringList{"20130520_100000.exe"});
    const QString file = QString::fromStdString(dalsim::mediumDir("STICK")) + "/20130520_100000.exe";
    EXPECT_EQ(expected, 4096 + 120 * 100000);
    // the video of every camera-minute, and the index beside it
    EXPECT_GE(QFileInfo(file).size(), 120 * 100000);
    // The index adds to the video, so the size is checked between bounds: at least 12000000 bytes
    // and at most five percent above the estimate.
    EXPECT_LE(QFileInfo(file).size(), expected + expected / 20);

    // search opens the file on the mounted stick as it opens a disk: the two cameras, the hour, nothing else
    const int dbf = Db6fOpen("/backup/20130520_100000.exe", nullptr, -1, -1, 1, 0);
    ASSERT_GT(dbf, 0);
    EXPECT_EQ(Db6fNumMonth(dbf, 2013, 5), 1);
    SearchDate date{};
    date.year = 2013;
    date.month = 5;
    date.day = 20;
    const int dateIdx = Db6fDateIdxInSameDate(dbf, &date, 0);
    ASSERT_GE(dateIdx, 0);
    uint64_t normal[DB6_CHANNELS] = {}, event[DB6_CHANNELS] = {};
    ASSERT_EQ(Db6fReadReiDay(dbf, dateIdx, normal, event), 0);
    // The day mask has one bit per hour, so bit 10 alone means that only 10:00 to 11:00 holds
    // recordings.
    EXPECT_EQ(normal[0], uint64_t(1) << 10);
    EXPECT_EQ(normal[1], uint64_t(1) << 10);
    EXPECT_EQ(normal[2], 0u); // left out of the backup
    EXPECT_EQ(event[0], 0u);  // 11:01 is outside the range
    ASSERT_EQ(Db6fReadReiHour(dbf, dateIdx, 10, normal, event), 0);
    // The hour mask has one bit per minute; shifting 64 set bits right by 4 leaves 60, a full hour
    // without a gap.
    EXPECT_EQ(normal[1], ~uint64_t(0) >> 4);
    EXPECT_EQ(Db6fClose(dbf), 0);
}

// Camera-minutes an estimate counts: every minute the range touches, of the two cameras kept.
struct EstimateCase {
    const char* name;
    int from, to; // seconds of 2013-05-20
    int64_t minutes;
};

// 36030 to 36090 touches the minutes 10:00 and 10:01, which for two cameras counts 4. 39600 to
// 39720 covers 11:00 and 11:01, but only 11:01 was recorded, so it counts 2. A range without
// recordings still ends as a successful estimate.
const EstimateCase kEstimates[] = {
    {"WholeHour", 36000, 39600, 120},
    {"HalfMinutesAtBothEnds", 36030, 36090, 4},
    {"InsideOneMinute", 36010, 36020, 2},
    {"EndOnAMinuteIsOpen", 36000, 36060, 2},
    {"TheEventMinuteAfterTheHour", 39600, 39720, 2},
    {"NothingRecorded", 43200, 43800, 0},
};

class EstimateTest : public BackupTest, public testing::WithParamInterface<EstimateCase>
{
};

TEST_P(EstimateTest, CountsEveryMinuteTheRangeTouches)
{
    const EstimateCase& c = GetParam();
    seedStore();
    // Only the date index of the hour is used; both times are replaced by those of the case.
    BackupRange range = hourOf(openForBackup(1));
    range.from_time = c.from;
    range.to_time = c.to;
    ASSERT_EQ(api->estimateBackup(&range), 1);
    EXPECT_EQ(waitFor(SIG_BACKUP_END).rs, 1);
    EXPECT_EQ(int64_t(api->backup().range.size), dalsim::backupSize(c.minutes));
}

INSTANTIATE_TEST_SUITE_P(Cases, EstimateTest, testing::ValuesIn(kEstimates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, APulledStickEndsInFailureWithoutACompleteFile)
{
    seedStore();
    const BackupRange range = hourOf(openForBackup(1));
    dalsim::holdBackup(5); // the start, the size, three minutes written
    ASSERT_EQ(api->startBackup(&range), 1);
    // The stick may only be pulled once the engine stands at the hold, otherwise the copy could be
    // finished or not yet begun.
    ASSERT_TRUE(dalsim::waitBackupHeld(10000));
    ASSERT_TRUE(dalsim::plugMedium("STICK", false));
    dalsim::releaseBackup();
    const Note end = waitFor(SIG_BACKUP_END);
    EXPECT_EQ(end.v1, 68);
    EXPECT_EQ(end.strm, "Failed");
    EXPECT_EQ(api->isBackupBusy(0), 0);
    bool pulled = false;
    // The pull is also announced on its own, as a device notification with v2 at -1, apart from
    // the failed end of the job.
    for (const Note& n : of(SIG_BD_INFO)) pulled = pulled || (n.v2 == -1 && n.rs == 1);
    EXPECT_TRUE(pulled);
    // what was written stays a part file: nothing passes for a whole backup
    const QStringList files = filesOn("STICK");
    EXPECT_FALSE(files.contains(QStringLiteral("20130520_100000.exe")));
    for (const QString& f : files) EXPECT_TRUE(f.endsWith(QStringLiteral(".part"))) << f.toStdString();
}

// A copy cut short by a power cut leaves its part file; the next copy to the medium removes it, and only it.
TEST_F(BackupTest, TheNextCopyRemovesTheLeftoverOfACutOne)
{
    seedStore();
    const BackupRange range = hourOf(openForBackup(1));
    const QString dir = QString::fromStdString(dalsim::mediumDir("STICK"));
    // The first two carry the date and time stamp of a backup name and are removed. The other two
    // end in .part as well but lack the stamp, so they must survive.
    for (const char* name :
         {"/20130520_090000.exe.part", "/20130520_090000_2.avi.part", "/notes.part", "/a.exe.part"}) {
        QFile f(dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_EQ(api->startBackup(&range), 1);
    EXPECT_EQ(waitFor(SIG_BACKUP_END).v1, 0);
    QStringList files = filesOn("STICK");
    files.sort();
    EXPECT_EQ(files, QStringList({"20130520_100000.exe", "a.exe.part", "notes.part"}));
}

TEST_F(BackupTest, AStoppedCopyLeavesNothing)
{
    seedStore();
    const BackupRange range = hourOf(openForBackup(1));
    dalsim::holdBackup(3);
    ASSERT_EQ(api->startBackup(&range), 1);
    ASSERT_TRUE(dalsim::waitBackupHeld(10000));
    // The stop returns while the engine is still held and clears busy at once; the end
    // notification with 70 comes only after the release. Unlike a pulled stick, a stopped copy
    // leaves no part file behind.
    EXPECT_EQ(api->stopBackup(), 0);
    EXPECT_EQ(api->isBackupBusy(0), 0);
    dalsim::releaseBackup();
    const Note end = waitFor(SIG_BACKUP_END);
    EXPECT_EQ(end.v1, 70);
    EXPECT_EQ(end.strm, "Stop By User");
    EXPECT_TRUE(filesOn("STICK").isEmpty());
}

TEST_F(BackupTest, ARangeThatDoesNotFitEndsWithNoSpace)
{
    writeFile(QStringLiteral("/dvr/dalsim.ini"),
              "[medium0]\nname=STICK\nkind=usb\ncapacity=60M\n[backup]\nminute=100K\n");
    // The media file was rewritten after SetUp had started the layer, so the layer is reset and
    // started again to take the smaller stick, and the callback is registered anew.
    dalsim::reset();
    startLayer();
    DalBackupSetCb(TDVRAPI::CbBackup, api);
    seedStore();
    const BackupRange range = hourOf(openForBackup(1)); // 12 MB and 50 MB to spare do not fit in 60 MB
    ASSERT_EQ(api->startBackup(&range), 1);
    EXPECT_EQ(waitFor(SIG_BACKUP_END).v1, 39);
    EXPECT_TRUE(filesOn("STICK").isEmpty());
}

TEST_F(BackupTest, ADiscIsImagedBurntAndFixated)
{
    seedStore();
    const BackupRange range = hourOf(openForBackup(0));
    // Type 1 yields an .avi file; without this call the backup is an .exe, as the other tests
    // show.
    api->setBackupType(1);
    ASSERT_EQ(api->startBackup(&range), 1);
    const Note end = waitFor(SIG_BACKUP_END);
    EXPECT_EQ(end.v1, 0);
    std::vector<QString> steps;
    // Plain copy progress comes with an empty str and is left out, so the list holds only the disc
    // steps: imaging, burning, fixating and success. 12004096 bytes are shown as 12 MB.
    for (const Note& n : of(SIG_BACKUP_PROGRESS))
        if (!n.str.isEmpty()) steps.push_back(QString::number(n.v1) + " " + n.strm);
    EXPECT_EQ(steps, (std::vector<QString>{"0 [12 MB/12 MB] Make ISO Image", "50 [12 MB/12 MB] Make ISO Image",
                                           "100 [12 MB/12 MB] Make ISO Image", "0 [12 MB/12 MB] Burning",
                                           "25 [12 MB/12 MB] Burning", "50 [12 MB/12 MB] Burning",
                                           "75 [12 MB/12 MB] Burning", "100 [12 MB/12 MB] Burning",
                                           "100 [12 MB/12 MB] Fixating", "100 [12 MB/12 MB] Burning Success"}));
    EXPECT_EQ(filesOn("WRITER"), QStringList{"20130520_100000.avi"});
}

TEST_F(BackupTest, AnOpticalDriveIsWrittenWithoutAMount)
{
    seedStore();
    api->mountExtSd(5, 28, 0, 0); // select the writer, no mount: a disc is burnt, not mounted
    // A selection is answered by SIG_BD_INFO, not by SIG_BD_MOUNT, which is why openForBackup
    // cannot serve here.
    waitFor(SIG_BD_INFO);
    ASSERT_EQ(api->openBackupDb(~0x3u, 0), 1);
    ASSERT_EQ(waitFor(SIG_BD_DB).rs, 0);
    int idx = -1;
    const QVector<BackupDate> dates = api->backup().dates;
    for (int i = 0; i < dates.size(); ++i)
        if (dates[i].year == 2013 && dates[i].month == 5 && dates[i].day == 20) idx = i;
    ASSERT_GE(idx, 0);
    const BackupRange range = hourOf(idx);
    ASSERT_EQ(api->startBackup(&range), 1);
    const Note end = waitFor(SIG_BACKUP_END);
    EXPECT_EQ(end.v1, 0);
    EXPECT_EQ(filesOn("WRITER"), QStringList{"20130520_100000.exe"});
}

} // namespace
