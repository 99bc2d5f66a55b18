// The simulated encoder's recording into the store: what the recorder's encoder configuration asks for, a damaged
// store kept aside and replaced, and a store held by another process, all on the layer's own tick.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "simfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace
{

using namespace std::chrono_literals;

// What the layer asked and told: encoder configuration requests, encoder notices, ticks.
struct Recorder {
    std::mutex mutex;
    std::condition_variable cv;
    EncCamCfg answer[DAL_MAX_CAMERAS] = {};
    bool answers = false; // the configuration callback is registered
    std::vector<struct tm> asked;
    std::vector<std::pair<int, std::string>> notices;
    int ticks = 0;

    template <typename P> bool waitFor(P done, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, limit, [&] { return done(); });
    }
};

int onCfg(void* ctx, const struct tm* now, EncCamCfg* answer)
{
    auto* r = static_cast<Recorder*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    std::memcpy(answer, r->answer, sizeof r->answer);
    r->asked.push_back(*now);
    r->cv.notify_all();
    return 0;
}

int onNotify(void* ctx, int type, int, int, const char* msg)
{
    // the cameras' recording states come with every start of recording; these tests look at the store's notices
    if (type == CBT_ENC_REC_STATE) return 0;
    auto* r = static_cast<Recorder*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->notices.emplace_back(type, msg ? msg : "");
    r->cv.notify_all();
    return 0;
}

int onIo(void* ctx, int type, int, int)
{
    auto* r = static_cast<Recorder*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    if (type == CBT_IO_TICK) ++r->ticks;
    r->cv.notify_all();
    return 0;
}

time_t at(int y, int m, int d, int hh, int mm, int ss = 0)
{
    struct tm t {
    };
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = hh;
    t.tm_min = mm;
    t.tm_sec = ss;
    t.tm_isdst = -1;
    return mktime(&t);
}

class EncoderStoreTest : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        dalsim::setClock(at(2013, 7, 15, 12, 0));
        dalsim::setCameras(4);
    }
    void TearDown() override
    {
        DalStop();
        SimTest::TearDown();
    }

    // Starts the layer with its tick every few milliseconds and recording on; cfg registers the configuration.
    void startRecording(bool cfg)
    {
        DalInit();
        DalEncrSetCb(cfg ? onCfg : nullptr, onNotify, &rec);
        DalIoSetCb(onIo, &rec);
        dalsim::setTickInterval(5);
        DalStart();
        DalEncrStart();
    }
    bool ticks(int n, std::chrono::milliseconds limit = 10s)
    {
        int from = 0;
        {
            std::lock_guard<std::mutex> lock(rec.mutex);
            from = rec.ticks;
        }
        return rec.waitFor([&] { return rec.ticks >= from + n; }, limit);
    }
    // Normal and event minute masks of hour `hour` of 2013-07-15 (or the date given) in the disk's store.
    void minutes(int hour, uint64_t* normal, uint64_t* event, int y = 2013, int m = 7, int d = 15)
    {
        std::memset(normal, 0, sizeof(uint64_t) * DB6_CHANNELS);
        std::memset(event, 0, sizeof(uint64_t) * DB6_CHANNELS);
        const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
        ASSERT_GT(dbf, 0);
        Db6fNumMonth(dbf, 0, 0);
        const SearchDate want{y, m, d, 0, 0};
        const int idx = Db6fDateIdxInSameDate(dbf, &want, 0);
        if (idx >= 0) Db6fReadReiHour(dbf, idx, hour, normal, event);
        Db6fClose(dbf);
    }
    std::string storePath() const { return QFile::encodeName(rootPath("/data0/data.db6")).toStdString(); }

    Recorder rec;
};

// ---- What the recorder asks for ----

TEST_F(EncoderStoreTest, TheEncoderRecordsWhatTheRecorderAnswers)
{
    rec.answer[0].cont_on = 1;  // continuous
    rec.answer[1].event_on = 1; // events only
    rec.answer[3].cont_on = 1;  // both, no event
    rec.answer[3].event_on = 1;
    startRecording(true);
    ASSERT_TRUE(ticks(3));
    dalsim::motion(1, 1);
    dalsim::motion(2, 1); // camera 2 records nothing: listed, not recorded
    ASSERT_TRUE(ticks(3));
    DalEncrStop();
    DalStop();
    {
        std::lock_guard<std::mutex> lock(rec.mutex);
        ASSERT_FALSE(rec.asked.empty());
        EXPECT_EQ(rec.asked[0].tm_hour, 12); // the device clock's local time
        EXPECT_EQ(rec.asked[0].tm_mday, 15);
        EXPECT_EQ(rec.asked.size(), 1u); // once for the minute the clock stands in
    }
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    minutes(12, normal, event);
    EXPECT_EQ(normal[0], 1u);
    EXPECT_EQ(event[0], 0u);
    EXPECT_EQ(normal[1], 0u);
    EXPECT_EQ(event[1], 1u);
    EXPECT_EQ(normal[2] | event[2], 0u);
    EXPECT_EQ(normal[3], 1u);
    EXPECT_EQ(event[3], 0u);
}

TEST_F(EncoderStoreTest, WithoutAConfigurationEveryCameraRecords)
{
    startRecording(false);
    ASSERT_TRUE(ticks(3));
    DalEncrStop();
    DalStop();
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    minutes(12, normal, event);
    for (int cam = 0; cam < 4; ++cam) EXPECT_EQ(normal[cam], 1u) << cam;
    EXPECT_EQ(normal[4], 0u);
}

// A second of live recording lands on its own minute of the local day, whatever the zone.
struct LiveMinuteCase {
    const char* name;
    int y, m, d, hh, mm, ss;
};

const LiveMinuteCase kLiveMinutes[] = {
    {"StartOfAMinute", 2013, 7, 15, 12, 0, 0},
    {"HalfAMinute", 2013, 7, 15, 12, 0, 30},
    {"LastSecondOfAMinute", 2013, 7, 15, 12, 0, 59},
    {"JustAfterMidnight", 2013, 7, 15, 0, 0, 40},
    {"LateEvening", 2013, 7, 15, 23, 30, 10},
    {"LastSecondOfTheDay", 2013, 7, 15, 23, 59, 59},
    {"DaylightSavingStartsThatNight", 2013, 3, 10, 12, 0, 45},
    {"DaylightSavingEndsThatNight", 2013, 11, 3, 23, 0, 5},
};

class LiveMinuteTest : public EncoderStoreTest, public testing::WithParamInterface<LiveMinuteCase>
{
};

TEST_P(LiveMinuteTest, RecordsTheMinuteOfTheLocalDay)
{
    const LiveMinuteCase& c = GetParam();
    dalsim::setClock(at(c.y, c.m, c.d, c.hh, c.mm, c.ss));
    startRecording(false);
    ASSERT_TRUE(ticks(2));
    DalEncrStop();
    DalStop();
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    minutes(c.hh, normal, event, c.y, c.m, c.d);
    EXPECT_EQ(normal[0], uint64_t(1) << c.mm);
    // nothing on the hours around it
    for (int h : {c.hh - 1, c.hh + 1}) {
        if (h < 0 || h > 23) continue;
        minutes(h, normal, event, c.y, c.m, c.d);
        EXPECT_EQ(normal[0], 0u) << "hour " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, LiveMinuteTest, testing::ValuesIn(kLiveMinutes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A damaged store ----

void sql(const std::string& path, const char* text)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, text, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    void (*make)(const std::string& path);
};

const DamageCase kDamages[] = {
    {"Truncated",
     [](const std::string& path) {
         ASSERT_GT(dalsim::seedHistory(60), 0);
         dalsim::reset(); // closes the store: everything is in the file
         QFile f(QString::fromStdString(path));
         ASSERT_GT(f.size(), 65536);
         ASSERT_TRUE(f.resize(f.size() / 3));
     }},
    {"RandomBytes",
     [](const std::string& path) {
         QByteArray junk(8192, 0);
         for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) & 0xff);
         QFile f(QString::fromStdString(path));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(junk);
     }},
    {"WrongTables",
     [](const std::string& path) { sql(path, "CREATE TABLE days(x TEXT); INSERT INTO days VALUES(1);"); }},
    {"MissingColumns",
     [](const std::string& path) {
         sql(path, "CREATE TABLE days(id INTEGER PRIMARY KEY, year INT, month INT, day INT);"
                   "CREATE TABLE rei(day_id INT, hour INT, ch INT, normal INT);");
     }},
    {"FolderInItsPlace",
     [](const std::string& path) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path) + "/inside")); }},
};

class DamagedStoreTest : public EncoderStoreTest, public testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedStoreTest, IsKeptAsideAndANewStoreRecords)
{
    ASSERT_TRUE(QDir().mkpath(rootPath("/data0")));
    GetParam().make(storePath());
    dalsim::setClock(at(2013, 7, 15, 12, 0));
    dalsim::setCameras(4);
    const bool folder = QFileInfo(rootPath("/data0/data.db6")).isDir();
    startRecording(false);
    ASSERT_TRUE(rec.waitFor([&] { return rec.notices.size() >= 2; })) << "no notice of the check and rebuild";
    ASSERT_TRUE(ticks(3));
    DalEncrStop();
    DalStop();
    {
        std::lock_guard<std::mutex> lock(rec.mutex);
        ASSERT_EQ(rec.notices.size(), 2u);
        EXPECT_EQ(rec.notices[0].first, CBT_ENC_DB_CHECK);
        EXPECT_EQ(rec.notices[0].second, "Damaged database kept as data.db6.damaged");
        EXPECT_EQ(rec.notices[1].first, CBT_ENC_DB_REBUILD);
        EXPECT_EQ(rec.notices[1].second, "New database");
    }
    // the damaged one stays beside for whoever wants to look at it
    const QFileInfo kept(rootPath("/data0/data.db6.damaged"));
    EXPECT_TRUE(kept.exists());
    EXPECT_EQ(kept.isDir(), folder);
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    minutes(12, normal, event);
    for (int cam = 0; cam < 4; ++cam) EXPECT_EQ(normal[cam], 1u) << cam;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// ... and it is said, once, as the damaged ones are, and once more when it records again.
TEST_F(EncoderStoreTest, AStoreHeldByAnotherProcessNeitherStallsTheTickNorIsReplaced)
{
    ASSERT_EQ(dalsim::storeDayId(2013, 7, 15), 1); // the store exists, in its own format
    dalsim::reset();                               // and is closed, as at a start
    dalsim::setClock(at(2013, 7, 15, 12, 0));
    dalsim::setCameras(4);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE days SET day = day;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    startRecording(false);
    // SQLite's own busy wait would hold each of these ticks for two seconds
    EXPECT_TRUE(ticks(3, 1500ms)) << "the tick waited for the database";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(ticks(3));
    DalEncrStop();
    DalStop();
    {
        std::lock_guard<std::mutex> lock(rec.mutex);
        ASSERT_EQ(rec.notices.size(), 2u);
        EXPECT_EQ(rec.notices[0].first, CBT_ENC_DB_CHECK);
        EXPECT_EQ(rec.notices[0].second, "Database held by another process: nothing is recorded");
        EXPECT_EQ(rec.notices[1].first, CBT_ENC_DB_CHECK);
        EXPECT_EQ(rec.notices[1].second, "Database free again: recording");
    }
    EXPECT_FALSE(QFileInfo::exists(rootPath("/data0/data.db6.damaged")));
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    minutes(12, normal, event);
    EXPECT_EQ(normal[0], 1u); // recorded once the other let go
}

} // namespace
