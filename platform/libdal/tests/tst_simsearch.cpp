// The simulated recording store and decoder, through the device layer's own calls.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "simfixture.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include <sqlite3.h>

namespace
{

using namespace std::chrono_literals;

// Local noon of a calendar date, month counted from 1.
time_t noonOf(int y, int m, int d)
{
    struct tm t {
    };
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = 12;
    // -1 lets mktime find out about daylight saving itself. Left at 0, a July noon would come out
    // as 13:00 in a zone on summer time.
    t.tm_isdst = -1;
    return mktime(&t);
}

class StoreTest : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        // An hour between ticks, so that the store holds what a test puts there and not what a
        // tick adds meanwhile.
        dalsim::setTickInterval(3600 * 1000);
        dalsim::setClock(noonOf(2013, 7, 15));
    }

    // Every minute mask and item of every date record of the disk's database, as one text.
    static std::string dump()
    {
        std::string out;
        const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
        const int months = Db6fNumMonth(dbf, 0, 0);
        for (int m = 0; m < months; ++m) {
            MonthIndex mi{};
            Db6fReadMonth(dbf, m, 1, &mi);
            // count is indexed by day of month from 1 and says how many date records that date
            // has; k goes through them.
            for (int day = 1; day <= 31; ++day)
                for (int k = 0; k < mi.count[day]; ++k) {
                    const SearchDate want{mi.year, mi.month, day, 0, 0};
                    const int idx = Db6fDateIdxInSameDate(dbf, &want, k);
                    uint64_t n[20], e[20];
                    Db6fReadReiDay(dbf, idx, n, e);
                    out += std::to_string(mi.month) + "/" + std::to_string(day) + ":";
                    for (int h = 0; h < 24; ++h) {
                        Db6fReadReiHour(dbf, idx, h, n, e);
                        // Folds both masks of a channel into one number: normal 1 and event 1 give
                        // 1 ^ 2 = 3. The text is for comparing two dumps, not for reading back.
                        for (int ch = 0; ch < 20; ++ch) out += std::to_string(n[ch] ^ (e[ch] << 1)) + ",";
                    }
                    SearchItem items[40];
                    // Items come in pages of 40 and a short page ends the loop. Exactly 80 items
                    // take a third call, which returns none.
                    for (int first = 0;; first += 40) {
                        const int got = Db6fReadItem(dbf, idx, first, 40, nullptr, items);
                        for (int i = 0; i < got; ++i)
                            out += std::to_string(items[i].type) + "@" + std::to_string(items[i].hour) + ":" +
                                   std::to_string(items[i].minute) + "+" + std::to_string(items[i].duration) + ";";
                        if (got < 40) break;
                    }
                }
        }
        Db6fClose(dbf);
        return out;
    }
};

// Seeding must depend on the clock and the day count alone: a second run adds nothing, and an
// emptied disk seeded again gives the same dump.
TEST_F(StoreTest, SeededHistoryIsTheSameEveryTimeAndFilledOnce)
{
    ASSERT_EQ(dalsim::seedHistory(30), 30);
    const std::string first = dump();
    EXPECT_EQ(dalsim::seedHistory(30), 0); // those dates hold records already
    EXPECT_EQ(dump(), first);
    // the days before today: 2013-06-15 to 2013-07-14
    const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    // 16 days of June and 14 of July make the 30, so two months are counted even though July is
    // named. July is then month index 1.
    EXPECT_EQ(Db6fNumMonth(dbf, 2013, 7), 2);
    MonthIndex july{};
    ASSERT_EQ(Db6fReadMonth(dbf, 1, 1, &july), 1);
    EXPECT_EQ(july.count[14], 1);
    EXPECT_EQ(july.count[15], 0);
    Db6fClose(dbf);

    // The layer lets go of its open store before the folder under it is removed. The clock is set
    // again afterwards because the seeded days count back from it.
    dalsim::reset();
    ASSERT_TRUE(m_root.remove());
    ASSERT_TRUE(QDir().mkpath(m_root.path() + "/dvr"));
    dalsim::setClock(noonOf(2013, 7, 15));
    ASSERT_EQ(dalsim::seedHistory(30), 30);
    EXPECT_EQ(dump(), first);
}

TEST_F(StoreTest, HistoryOfTheSettingsFileIsSeededAtStart)
{
    // Has to be written before the layer starts, which is when history= is read. With the clock at
    // 15 July, three days are the 12th to the 14th, all in one month.
    writeFile("/dvr/dalsim.ini", "cameras=4\nhistory=3\n");
    DalInit();
    DalStart();
    const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    MonthIndex july{};
    ASSERT_EQ(Db6fNumMonth(dbf, 2013, 7), 1);
    ASSERT_EQ(Db6fReadMonth(dbf, 0, 1, &july), 1);
    EXPECT_EQ(july.count[12] + july.count[13] + july.count[14], 3);
    Db6fClose(dbf);
}

// A store from a stick may hold any number: dates and items out of range are skipped, never computed with (the
// build's UndefinedBehaviorSanitizer aborts on an overflow or a negative shift).
TEST_F(StoreTest, RowsOutOfRangeAreSkipped)
{
    // SQLite needs the real path under the test's root, while Db6fOpen below takes the device's
    // path to the same file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(rootPath("/backup/stick.db6")).constData(), &db), SQLITE_OK);
    // Only the first row of each table is valid. The large numbers are 2^32 plus a plausible
    // value, so cutting them to 32 bits would let them pass: 4294967312 becomes day 16, 4294967306
    // hour 10, 4294967328 type 32. Others lie just outside a range, such as second 86400 of a day
    // or hour -1.
    const char* sql =
        "CREATE TABLE days(id INTEGER PRIMARY KEY, year INT, month INT, day INT);"
        "CREATE TABLE rei(day_id INT, hour INT, ch INT, normal INT, event INT, PRIMARY KEY(day_id, hour, ch))"
        " WITHOUT ROWID;"
        "CREATE TABLE items(id INTEGER PRIMARY KEY, day_id INT, type INT, secs INT, duration INT, res INT, fidx INT,"
        " text BLOB);"
        "INSERT INTO days VALUES(1, 2013, 7, 15), (2, 2147483647, 12, 1), (3, -2147483648, 1, 1), (4, 2013, 13, 1),"
        " (5, 2013, 7, 4294967312), (4294967297, 2013, 7, 16);"
        "INSERT INTO rei VALUES(1, 10, 0, 1, 0), (1, 4294967306, 1, 1, 0), (1, -1, 2, 1, 0), (1, 10, -1, 1, 0);"
        "INSERT INTO items(day_id, type, secs, duration, res, fidx) VALUES(1, 32, 36000, 60, 0, 0),"
        " (1, -1, 36000, 60, 0, 0), (1, -2147483648, 36000, 60, 0, 0), (1, 4294967328, 36000, 60, 0, 0),"
        " (1, 32, -5, 60, 0, 0), (1, 32, 86400, 60, 0, 0), (1, 32, 36000, -1, 0, 0), (1, 32, 36000, 60, 256, 0);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    const int dbf = Db6fOpen("/backup/stick.db6", nullptr, -1, -1, 0, 0);
    ASSERT_GT(dbf, 0);
    EventFilter all{};
    // Sets every block, so that an item missing below was dropped for its range and not by the
    // filter.
    std::memset(all.blocks, 1, sizeof all.blocks);
    ASSERT_EQ(Db6fFilterType(dbf, &all), 0);
    ASSERT_EQ(Db6fNumMonth(dbf, 0, 0), 1);
    MonthIndex mi{};
    ASSERT_EQ(Db6fReadMonth(dbf, 0, 1, &mi), 1);
    EXPECT_EQ(mi.year * 100 + mi.month, 201307);
    SearchDate dates[8]{};
    // The month count cannot show the two bad rows that also say July 2013; the number of dates
    // does.
    ASSERT_EQ(Db6fReadDate(dbf, 0, 8, dates), 1);
    SearchItem items[8]{};
    ASSERT_EQ(Db6fReadItem(dbf, 0, 0, 8, nullptr, items), 1);
    EXPECT_EQ(items[0].type, 32);
    EXPECT_EQ(items[0].hour, 10);
    uint64_t normal[DB6_CHANNELS], event[DB6_CHANNELS];
    ASSERT_EQ(Db6fReadReiDay(dbf, 0, normal, event), 0);
    // A day's mask has one bit per hour, so the row of hour 10 sets bit 10. Channels 1 and 2 had
    // only rows with impossible hours.
    EXPECT_EQ(normal[0], uint64_t(1) << 10);
    EXPECT_EQ(normal[1] | normal[2], 0u);
    Db6fClose(dbf);
}

TEST_F(StoreTest, OpenRefusesWhatIsNoStore)
{
    writeFile("/backup/junk.db6", QByteArray(4096, 'x'));
    EXPECT_EQ(Db6fOpen("/backup/junk.db6", nullptr, -1, -1, 0, 0), 0);
    EXPECT_EQ(Db6fOpen("/backup/missing.db6", nullptr, -1, -1, 0, 0), 0);
    EXPECT_EQ(Db6fOpen(nullptr, nullptr, -1, -1, 0, 0), 0);
    EXPECT_GT(Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0), 0); // the disk's own is made
}

// What onDec has received, shared with the waiting test under the mutex. Entry i of seen and entry
// i of days belong to the same report.
struct Reports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<int, double>> seen; // type, time or rate
    std::vector<int> days;                    // the day of month of each report

    // n counts from the first report on, not from this call. After ten seconds it gives up with
    // false, so a lost report fails the test instead of hanging it.
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, 10s, [&] { return seen.size() >= n; });
    }
    // Until the last report is the time `secs` of day `day`.
    bool waitTime(int day, double secs)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, 10s, [&] {
            // Comparing doubles exactly works because the tests wait for whole seconds, reported
            // back unchanged.
            return !seen.empty() && seen.back() == std::make_pair(int(CBT_DEC_DATETIME), secs) && days.back() == day;
        });
    }
};

int onDec(void* ctx, int type, const DecInfo* info)
{
    auto* r = static_cast<Reports*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->seen.emplace_back(type, type == CBT_DEC_RATE ? info->rate : info->time);
    r->days.push_back(info->day);
    r->cv.notify_all();
    return 0;
}

TEST_F(StoreTest, DecoderPausesStepsMovesAndStops)
{
    const int day = dalsim::storeDayId(2013, 7, 15);
    // Minutes 600 to 659 are 10:00 up to 11:00, seconds 36000 to 39599, for camera 2 alone. Hiding
    // bit 2 therefore leaves nothing to play.
    for (int m = 600; m < 660; ++m) dalsim::storeAddMinutes(day, m, 1u << 2, false);
    Reports r;
    DalDecSetCb(onDec, &r);
    EXPECT_EQ(DalDecStart("/data0/data.db6", day, 0, 50000, 1.0), -1);       // nothing recorded there
    EXPECT_EQ(DalDecStart("/data0/data.db6", day, 1u << 2, 36000, 1.0), -1); // its one camera hidden
    EXPECT_EQ(DalDecStart("/data0/data.db6", day + 1, 0, 36000, 1.0), -1);   // no such day
    ASSERT_EQ(DalDecStart("/data0/data.db6", day, 0, 36000, 0.0), 0);        // held at the start
    ASSERT_TRUE(r.waitFor(1));
    EXPECT_EQ(DalDecCurDateId(), day);
    EXPECT_EQ(DalDecStep(1), 0);
    // The step brings two reports, the last a rate of 0: the decoder is held again, one frame of
    // 1/30 second further on.
    ASSERT_TRUE(r.waitFor(3));
    EXPECT_NEAR(dalsim::decPosition(), 36000 + 1 / 30.0, 1e-9);
    EXPECT_EQ(DalDecPos(day, 39000), 0);
    ASSERT_TRUE(r.waitFor(4));
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        EXPECT_EQ(r.seen[0], std::make_pair(CBT_DEC_DATETIME, 36000.0));
        EXPECT_EQ(r.seen[2], std::make_pair(CBT_DEC_RATE, 0.0));
        EXPECT_EQ(r.seen[3], std::make_pair(CBT_DEC_DATETIME, 39000.0));
    }
    // 39600 is 11:00:00, the first second past the last recorded minute.
    EXPECT_EQ(DalDecPos(day, 39600), -1); // after the recording
    DalDecStop();
    // Read without the lock, which relies on no report arriving once DalDecStop has returned. The
    // refused DalDecRate must not add one either.
    const size_t after = r.seen.size();
    EXPECT_FALSE(dalsim::decPlaying());
    EXPECT_EQ(DalDecCurDateId(), -1);
    EXPECT_EQ(DalDecRate(2.0), -1);
    EXPECT_EQ(r.seen.size(), after);
    // The reports live on this test's stack, so the callback has to go before they do.
    DalDecSetCb(nullptr, nullptr);
}

// A decoder plays any date record of its database it is moved to, from the position asked or, before the record's
// first recording, from that; a move it refuses leaves it where it was.
TEST_F(StoreTest, DecoderMovesToAnotherDay)
{
    const int today = dalsim::storeDayId(2013, 7, 15), before = dalsim::storeDayId(2013, 7, 10);
    for (int m = 600; m < 660; ++m) dalsim::storeAddMinutes(today, m, 1u << 2, false);
    for (int m = 660; m < 720; ++m) dalsim::storeAddMinutes(before, m, 1u << 0, true);
    Reports r;
    DalDecSetCb(onDec, &r);
    // Second 0 lies before the recording and is moved forward to its start; a start after the
    // recording is refused instead.
    ASSERT_EQ(DalDecStart("/data0/data.db6", today, 0, 0, 0.0), 0);
    ASSERT_TRUE(r.waitFor(1));
    EXPECT_NEAR(dalsim::decPosition(), 36000, 1e-9); // the day's first recording

    struct Case {
        const char* name;
        int day;
        double secs;
        int result;
        int playsDay;
        double at;
    };
    // The rows run in order on one decoder, so a refused move expects the day and position the row
    // before it left. 43200 is 12:00:00, just past the other day's recording, and the sum of both
    // ids plus one is larger than either.
    const Case cases[] = {
        {"AnotherDayAtItsRecording", before, 40000, 0, before, 40000},
        {"AnotherDayBeforeItsRecording", today, 30000, 0, today, 36000},
        {"PastTheLastRecording", before, 43200, -1, today, 36000},
        {"NoSuchDay", before + today + 1, 40000, -1, today, 36000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DalDecPos(c.day, c.secs), c.result);
        EXPECT_EQ(DalDecCurDateId(), c.playsDay);
        EXPECT_NEAR(dalsim::decPosition(), c.at, 1e-9);
    }
    // the move is reported with the new day
    ASSERT_EQ(DalDecPos(before, 40000), 0);
    // Waits for the content of the last report instead of a number of reports. The 10 is the day
    // of the month, not the date id that DalDecPos takes.
    EXPECT_TRUE(r.waitTime(10, 40000));
    DalDecStop();
    DalDecSetCb(nullptr, nullptr);
}

} // namespace
