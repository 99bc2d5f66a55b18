// The simulated recording store and decoder, through the device layer's own calls.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "sandbox.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{

using namespace std::chrono_literals;

time_t noonOf(int y, int m, int d)
{
    struct tm t {
    };
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return mktime(&t);
}

class StoreTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        dalsim::reset();
        dalsim::setTickInterval(3600 * 1000);
        dalsim::setClock(noonOf(2013, 7, 15));
    }
    void TearDown() override
    {
        dalsim::reset();
        SandboxTest::TearDown();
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
            for (int day = 1; day <= 31; ++day)
                for (int k = 0; k < mi.count[day]; ++k) {
                    const SearchDate want{mi.year, mi.month, day, 0, 0};
                    const int idx = Db6fDateIdxInSameDate(dbf, &want, k);
                    uint64_t n[20], e[20];
                    Db6fReadReiDay(dbf, idx, n, e);
                    out += std::to_string(mi.month) + "/" + std::to_string(day) + ":";
                    for (int h = 0; h < 24; ++h) {
                        Db6fReadReiHour(dbf, idx, h, n, e);
                        for (int ch = 0; ch < 20; ++ch) out += std::to_string(n[ch] ^ (e[ch] << 1)) + ",";
                    }
                    SearchItem items[40];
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

TEST_F(StoreTest, SeededHistoryIsTheSameEveryTimeAndFilledOnce)
{
    ASSERT_EQ(dalsim::seedHistory(30), 30);
    const std::string first = dump();
    EXPECT_EQ(dalsim::seedHistory(30), 0); // those dates hold records already
    EXPECT_EQ(dump(), first);
    // the days before today: 2013-06-15 to 2013-07-14
    const int dbf = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    EXPECT_EQ(Db6fNumMonth(dbf, 2013, 7), 2);
    MonthIndex july{};
    ASSERT_EQ(Db6fReadMonth(dbf, 1, 1, &july), 1);
    EXPECT_EQ(july.count[14], 1);
    EXPECT_EQ(july.count[15], 0);
    Db6fClose(dbf);

    dalsim::reset();
    ASSERT_TRUE(m_root.remove());
    ASSERT_TRUE(QDir().mkpath(m_root.path() + "/dvr"));
    dalsim::setClock(noonOf(2013, 7, 15));
    ASSERT_EQ(dalsim::seedHistory(30), 30);
    EXPECT_EQ(dump(), first);
}

TEST_F(StoreTest, HistoryOfTheSettingsFileIsSeededAtStart)
{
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

TEST_F(StoreTest, OpenRefusesWhatIsNoStore)
{
    writeFile("/backup/junk.db6", QByteArray(4096, 'x'));
    EXPECT_EQ(Db6fOpen("/backup/junk.db6", nullptr, -1, -1, 0, 0), 0);
    EXPECT_EQ(Db6fOpen("/backup/missing.db6", nullptr, -1, -1, 0, 0), 0);
    EXPECT_EQ(Db6fOpen(nullptr, nullptr, -1, -1, 0, 0), 0);
    EXPECT_GT(Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0), 0); // the disk's own is made
}

struct Reports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<int, double>> seen; // type, time or rate

    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, 10s, [&] { return seen.size() >= n; });
    }
};

int onDec(void* ctx, int type, const DecInfo* info)
{
    auto* r = static_cast<Reports*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->seen.emplace_back(type, type == CBT_DEC_RATE ? info->rate : info->time);
    r->cv.notify_all();
    return 0;
}

TEST_F(StoreTest, DecoderPausesStepsMovesAndStops)
{
    const int day = dalsim::storeDayId(2013, 7, 15);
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
    EXPECT_EQ(DalDecPos(day, 20000), -1); // outside the recording
    DalDecStop();
    const size_t after = r.seen.size();
    EXPECT_FALSE(dalsim::decPlaying());
    EXPECT_EQ(DalDecCurDateId(), -1);
    EXPECT_EQ(DalDecRate(2.0), -1);
    EXPECT_EQ(r.seen.size(), after);
    DalDecSetCb(nullptr, nullptr);
}

} // namespace
