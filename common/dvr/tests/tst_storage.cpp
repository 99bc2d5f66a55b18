// The storage summary, S.M.A.R.T., disk check and format, and the storage pushes against the simulated disks.
#include "dvr/tdvrapi.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "dvrfixture.h"

#include "app/optionlists.h"
#include "app/tconfig.h"

#include "libdal/dalsim.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace
{

// Decimal gigabytes, as disk sizes are sold, while the summary counts in units of 1048576 bytes.
const int64_t kGB = 1000000000LL;

// Builds a hard disk, type 1, that is healthy unless the test changes it. The 5 self-tests set
// here are checked again in the S.M.A.R.T. test.
dalsim::Disk hdd(int64_t size, int64_t used, bool formatted = true)
{
    dalsim::Disk d;
    d.type = 1;
    d.model = "SIM";
    d.size = size;
    d.used = used;
    d.formatted = formatted;
    d.temperature = 40;
    d.tests = 5;
    return d;
}

int mb(int64_t bytes)
{
    // Divides in 64 bits and narrows afterwards, dropping the fraction: 500 * kGB gives 476837.
    return int(bytes / 1048576);
}

// A recorder with four disk slots on the simulated layer.
class StorageTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        // Has to be written before startLayer, so that the layer comes up with slot 0 empty and
        // each test adds the disks it needs.
        writeFile(QStringLiteral("/dvr/dalsim.ini"), "[disk0]\ntype=none\n");
        DeviceRecord dev = testDevice(4);
        dev.storage = 4;
        config(dev);
        startLayer();
        api = &bridge();
    }
    void TearDown() override
    {
        DalStop();
        DvrFixture::TearDown();
    }

    // The disk-check record as the mount handling refreshes it, then the summary.
    StrgInfo summary()
    {
        Db6CheckSd(&bridgeState(*api).storage().diskCheck);
        api->checkStorage();
        // Returned by value, so a summary a test holds doesn't change when a later one is taken.
        return api->storage().strgInfo;
    }
    template <typename S> S& live(int idx) { return *static_cast<S*>(config().getproperty(idx, 1)); }

    TDVRAPI* api = nullptr;
};

TEST_F(StorageTest, MirroredDisksCountTheFirstOfThePairOnly)
{
    writeFile(QStringLiteral("/dvr/dalsim.ini"), "[storage]\nmirror=1\n"
                                                 "[disk0]\ntype=hdd\nsize=500G\nused=100G\n"
                                                 "[disk1]\ntype=hdd\nsize=500G\nused=100G\n");
    // The layer is already running with the file from SetUp; the reset makes it take its disks
    // from the new one.
    dalsim::reset();
    const StrgInfo s = summary();
    // Both disks report 100 of 500 GB, yet the totals hold those figures once. The second slot
    // still shows its own sizes below.
    EXPECT_EQ(s.usedMb, mb(100 * kGB));
    EXPECT_EQ(s.totalMb, mb(500 * kGB));
    EXPECT_STREQ(s.disk[1].text, "HDD");
    EXPECT_EQ(s.disk[1].totalMb, mb(500 * kGB));
    EXPECT_EQ(s.disk[1].usedMb, mb(100 * kGB));
    EXPECT_STREQ(s.type, "HDD");
    EXPECT_EQ(s.status, 0);
    // 100 of 500 GB. The truncated megabytes, 95367 of 476837, would give slightly less than 20,
    // so the percentage can't be their plain quotient.
    EXPECT_DOUBLE_EQ(s.usage, 20.0);
}

TEST_F(StorageTest, ANewDiskIsNotFormatAndAddsNothing)
{
    dalsim::setDisk(0, hdd(2000 * kGB, 0, false));
    const StrgInfo s = summary();
    EXPECT_STREQ(s.disk[0].text, "Not Format");
    // An unformatted disk shows its size in its own slot but stays out of the total, and the
    // status turns negative.
    EXPECT_EQ(s.disk[0].totalMb, mb(2000 * kGB));
    EXPECT_EQ(s.disk[0].usedMb, 0);
    EXPECT_EQ(s.totalMb, 0);
    EXPECT_STREQ(s.type, "Not Format");
    EXPECT_LT(s.status, 0);
}

TEST_F(StorageTest, NoDisksAtAll)
{
    const StrgInfo s = summary();
    EXPECT_STREQ(s.type, "No HDD");
    EXPECT_EQ(s.usedMb, 0);
    EXPECT_EQ(s.totalMb, 0);
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(s.disk[i].text, "No HDD");
}

TEST_F(StorageTest, ASlotThatLostItsDiskShowsNoSizes)
{
    dalsim::setDisk(1, hdd(500 * kGB, 10 * kGB));
    // Proves that the slot held sizes before, so the zeros further down show that they were
    // cleared.
    EXPECT_EQ(summary().disk[1].totalMb, mb(500 * kGB));
    dalsim::Disk cd;
    cd.type = 2;
    cd.model = "DVD-RW X";
    dalsim::setDisk(1, cd);
    const StrgInfo s = summary();
    EXPECT_STREQ(s.disk[1].text, "CD/DVD (DVD-RW X)");
    EXPECT_EQ(s.disk[1].totalMb, 0);
    EXPECT_EQ(s.disk[1].usedMb, 0);
}

TEST_F(StorageTest, AFailedReadKeepsThePreviousDiskList)
{
    dalsim::setDisk(0, hdd(500 * kGB, 10 * kGB));
    // Called to fill the bridge's disk list; the result itself isn't needed.
    summary();
    // The disk goes away and the read fails at the same time. If the failed read were used, the
    // slot would turn to "No HDD".
    dalsim::setDisk(0, dalsim::Disk());
    dalsim::failSdInfo(true);
    api->checkStorage();
    EXPECT_STREQ(api->storage().strgInfo.disk[0].text, "HDD");
    EXPECT_EQ(api->storage().strgInfo.totalMb, mb(500 * kGB));
    dalsim::failSdInfo(false);
    EXPECT_STREQ(summary().disk[0].text, "No HDD");
}

TEST_F(StorageTest, OldestRecordingIsMidnightOfItsDate)
{
    // Two recorded days: the earlier date must win, and the time of day is cut to 00:00.
    ASSERT_TRUE(dalsim::storeAddMinutes(dalsim::storeDayId(2013, 4, 2), 600, 1, false));
    ASSERT_TRUE(dalsim::storeAddMinutes(dalsim::storeDayId(2013, 5, 20), 600, 1, false));
    api->checkStorage();
    EXPECT_EQ(api->storage().oldest, QDateTime(QDate(2013, 4, 2), QTime(0, 0)));
}

TEST_F(StorageTest, SmartLeavesOutDisksInBadHealth)
{
    dalsim::Disk bad = hdd(500 * kGB, 0);
    bad.healthy = false;
    bad.errors = 9;
    dalsim::Disk good = hdd(500 * kGB, 0);
    good.errors = 2;
    good.temperature = 51;
    dalsim::setDisk(0, bad);
    dalsim::setDisk(1, good);
    summary();
    const SmartInfo s = api->checkSmart();
    // The bad disk has 9 errors, but its whole entry stays zero, so valid must be looked at before
    // the other fields.
    EXPECT_EQ(s.valid[0], 0);
    EXPECT_EQ(s.errors[0], 0);
    EXPECT_EQ(s.valid[1], 1);
    EXPECT_EQ(s.tests[1], 5);
    EXPECT_EQ(s.errors[1], 2);
    EXPECT_EQ(s.temperature[1], 51);
    // The returned record and the one the bridge keeps must agree byte for byte, padding included.
    EXPECT_EQ(std::memcmp(&s, &bridgeState(*api).storage().smartInfo, sizeof s), 0);
}

struct OverwriteCase {
    const char* name;
    int overwrite;
    int autodelete; // index of the option list
    const char* sent;
};
// The value sent is the choice in seconds: one day is 86400, and three months count as 90 days, 90
// x 86400 = 7776000. Never is sent as 0, whereas with overwrite off -1 is sent and the choice is
// ignored.
const OverwriteCase kOverwrite[] = {
    {"OnNever", 1, 0, "0"},
    {"OnOneDay", 1, 1, "86400"},
    {"OnThreeMonths", 1, 12, "7776000"},
    {"OffWhateverTheChoice", 0, 3, "-1"},
};

class OverwriteTest : public StorageTest, public testing::WithParamInterface<OverwriteCase>
{
};

TEST_P(OverwriteTest, AutoDeleteFollowsOverwrite)
{
    const OverwriteCase& c = GetParam();
    auto& st = live<StorageProp>(IDX_PROP_STORAGE);
    st.overwrite = c.overwrite;
    st.autodelete = c.autodelete;
    api->strgSetdevice();
    const auto calls = dalsim::journal();
    // A fatal check, since back() on an empty journal is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().fn, "DalEncrSetAd");
    EXPECT_EQ(calls.back().args, c.sent);
}

INSTANTIATE_TEST_SUITE_P(Storage, OverwriteTest, testing::ValuesIn(kOverwrite),
                         [](const testing::TestParamInfo<OverwriteCase>& i) { return std::string(i.param.name); });

TEST_F(StorageTest, SmartPushSendsTheTimeInSeconds)
{
    auto& sm = live<SmartProp>(IDX_PROP_SMART);
    sm.on = 1;
    sm.day = 3;
    // The setting counts hours and the layer takes seconds, so 1 goes out as 3600, while the day
    // passes through unchanged.
    sm.time = 1; // one hour
    api->smartSetdevice();
    EXPECT_EQ(dalsim::journal().back().fn, "DalEncrSetSmart");
    EXPECT_EQ(dalsim::journal().back().args, "1, 3, 3600");
}

TEST_F(StorageTest, FormatStopsRecordingAndFormatsEveryDiskWithTheMirrorChoice)
{
    dalsim::setDisk(0, hdd(500 * kGB, 0, false));
    dalsim::setDisk(1, hdd(500 * kGB, 0, false));
    // Recording has to run before the format for its stop to mean anything. Clearing the journal
    // next keeps this call out of the list compared below.
    DalEncrStart();
    dalsim::clearJournal();
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    // Here -2 stands for all disks and 1 asks for the mirror.
    EXPECT_EQ(api->formatStorage(-2, 1), 0);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), int(SIG_STATUS_SHOW));
    EXPECT_EQ(spy[0][4].toString(), "Format");
    EXPECT_EQ(spy[0][5].toString(), "Please wait...");
    // The order matters: recording stops and network clients are cut off before the disks are
    // wiped.
    EXPECT_EQ(dalsim::journalNames(),
              (std::vector<std::string>{"DalEncrStop", "DalNetDisconnectAll", "DalEncrFormatSd"}));
    EXPECT_FALSE(dalsim::recording());
    // The format runs as a background job after formatStorage has returned, so the disks can't be
    // looked at before this.
    dalsim::waitDiskJobs();
    EXPECT_TRUE(dalsim::disk(0).formatted);
    EXPECT_TRUE(dalsim::disk(1).formatted);
    EXPECT_TRUE(dalsim::mirror());
    const StrgInfo s = summary();
    EXPECT_EQ(s.mirror, 0); // written by the mount handling, not by the summary
    // Two disks of 500 GB give 500 and not 1000, because the new mirror makes them a pair that
    // counts once.
    EXPECT_EQ(s.totalMb, mb(500 * kGB));
    EXPECT_STREQ(s.type, "HDD");
}

TEST_F(StorageTest, CheckMakesADirtyDiskGoodAgain)
{
    dalsim::Disk d = hdd(500 * kGB, kGB);
    d.dirty = true;
    dalsim::setDisk(0, d);
    // The text is made from the stored record, not from the disk, so the record is refreshed here
    // and again after the check.
    Db6CheckSd(&bridgeState(*api).storage().diskCheck);
    EXPECT_EQ(bridge::diskText(bridgeState(*api).storage().diskCheck), "OK! (1:Bad )");
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    api->fsckStorage();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][4].toString(), "HDD Check");
    dalsim::waitDiskJobs();
    Db6CheckSd(&bridgeState(*api).storage().diskCheck);
    EXPECT_EQ(bridge::diskText(bridgeState(*api).storage().diskCheck), "OK! (1:Good )");
}

TEST_F(StorageTest, DiskStatusTextRefreshesTheDiskList)
{
    dalsim::setDisk(0, hdd(500 * kGB, kGB));
    api->checkStorage();
    EXPECT_EQ(summary().disk[0].totalMb, mb(500 * kGB));
    // The disk doubles in size behind the bridge's back, and no summary is asked for, so a new
    // size can come from diskStatusText alone.
    dalsim::setDisk(0, hdd(1000 * kGB, kGB));
    EXPECT_EQ(api->diskStatusText(), "OK! (1:Good )");
    EXPECT_EQ(api->storage().strgInfo.disk[0].totalMb, mb(1000 * kGB)); // not the list before the text
}

} // namespace
