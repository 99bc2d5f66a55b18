// The search database on the simulated recording store, each beside its floor (one prepared statement, one pass):
// a day's time line, picking a day, the month's day index, and the store's one-second tick; and seeding a month of
// history.
#include "dvr/tdvrapi.h"
#include "dvrpeer.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/tconfig.h"
#include "root/dvrpath.h"

#include "libdal/dalsim.h"

#include "ratio.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace
{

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

// A root with a board of `cameras` whose store holds 2013-05-20 recorded in every minute by every camera (every
// seventh minute as an event) and 200 event items, the 30 days before it seeded, and a bridge with its search open
// on that month and day.
struct Day {
    explicit Day(int cameras)
    {
        qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
        for (const char* d : {"dvr", "tmp"}) QDir(dir.path()).mkpath(d);
        dalsim::reset();
        dalsim::setCameras(cameras);
        dalsim::setClock(noonOf(2013, 5, 20));
        dalsim::seedHistory(30);
        makeDeviceRecord(&device);
        config = std::make_unique<TConfig>(QStringLiteral("/dvr/bench.conf"), &device);
        g_obj.config = config.get();
        dayId = dalsim::storeDayId(2013, 5, 20);
        const uint32_t all = cameras >= 32 ? ~0u : (1u << cameras) - 1;
        for (int m = 0; m < 1440; ++m) dalsim::storeAddMinutes(dayId, m, all, m % 7 == 0);
        for (int i = 0; i < 200; ++i) dalsim::storeAddItem(dayId, 64 + i % cameras, i * 431 % 86400, 10);
        api.init();
        api.setMode(1);
        SearchReq req{};
        req.year = 2013;
        req.month = 5;
        req.itemsPerPage = 40;
        api.loadDb(&req);
        api.loadMonth();
        api.loadDay(20, 0, 0, 1);
        sqlite3_open_v2(QFile::encodeName(dvrPath(QStringLiteral("/data0/data.db6"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
    }
    ~Day()
    {
        sqlite3_close(db);
        api.closeDb();
        g_obj.config = nullptr;
        dalsim::reset();
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
    // The floor of a day's time line: one prepared query of its rows straight into the masks.
    void readTimeLine(sqlite3_stmt* st, DayIndex& d)
    {
        std::memset(&d, 0, sizeof d);
        sqlite3_bind_int(st, 1, dayId);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int h = sqlite3_column_int(st, 0), ch = sqlite3_column_int(st, 1);
            d.normalMin[h][ch] = uint64_t(sqlite3_column_int64(st, 2));
            d.eventMin[h][ch] = uint64_t(sqlite3_column_int64(st, 3));
            if (d.normalMin[h][ch]) d.normalHour[ch] |= uint64_t(1) << h;
            if (d.eventMin[h][ch]) d.eventHour[ch] |= uint64_t(1) << h;
        }
        sqlite3_reset(st);
    }
    QTemporaryDir dir;
    DeviceRecord device{};
    std::unique_ptr<TConfig> config;
    TDVRAPI api;
    int dayId = -1;
    sqlite3* db = nullptr;
};

const char kTimeLine[] = "SELECT hour, ch, normal, event FROM rei WHERE day_id = ?1";

// A day's time line through the bridge (the hours, then the minutes of each hour held).
void BM_TimeLine(benchmark::State& state)
{
    Day day(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(day.api.loadDayIndex());
    dalsim::clearJournal();
}
BENCHMARK(BM_TimeLine)->Name("time_line_16cams/ours")->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeLine)->Name("time_line_20cams/ours")->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_TimeLineFloor(benchmark::State& state)
{
    Day day(int(state.range(0)));
    sqlite3_stmt* st = day.prepare(kTimeLine);
    DayIndex d{};
    for (auto _ : state) {
        day.readTimeLine(st, d);
        benchmark::DoNotOptimize(d);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_TimeLineFloor)->Name("time_line_16cams/floor")->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeLineFloor)->Name("time_line_20cams/floor")->Arg(20)->Unit(benchmark::kMicrosecond);

// Picking a day on the calendar: its date record and item count, then its time line.
void BM_DayPick(benchmark::State& state)
{
    Day day(20);
    for (auto _ : state) benchmark::DoNotOptimize(day.api.loadDay(20, 0, 0, 1));
    dalsim::clearJournal();
}
BENCHMARK(BM_DayPick)->Name("day_pick_20cams/ours")->Unit(benchmark::kMicrosecond);

void BM_DayPickFloor(benchmark::State& state)
{
    Day day(20);
    sqlite3_stmt* count = day.prepare("SELECT count(*) FROM items WHERE day_id = ?1");
    sqlite3_stmt* st = day.prepare(kTimeLine);
    DayIndex d{};
    for (auto _ : state) {
        sqlite3_bind_int(count, 1, day.dayId);
        if (sqlite3_step(count) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
        sqlite3_reset(count);
        day.readTimeLine(st, d);
        benchmark::DoNotOptimize(d);
    }
    sqlite3_finalize(st);
    sqlite3_finalize(count);
}
BENCHMARK(BM_DayPickFloor)->Name("day_pick_20cams/floor")->Unit(benchmark::kMicrosecond);

// The calendar's month: which months the store holds and how many records each day of this one has.
void BM_MonthIndex(benchmark::State& state)
{
    Day day(16);
    for (auto _ : state) {
        benchmark::DoNotOptimize(day.api.monthIndex(2013, 5));
        benchmark::DoNotOptimize(day.api.loadMonth());
    }
    dalsim::clearJournal();
}
BENCHMARK(BM_MonthIndex)->Name("month_index_16cams/ours")->Unit(benchmark::kMicrosecond);

void BM_MonthIndexFloor(benchmark::State& state)
{
    Day day(16);
    sqlite3_stmt* st = day.prepare("SELECT id, year, month, day FROM days ORDER BY year, month, day, id");
    MonthIndex m{};
    for (auto _ : state) {
        std::memset(&m, 0, sizeof m);
        int months = 0, last = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int y = sqlite3_column_int(st, 1), mo = sqlite3_column_int(st, 2), d = sqlite3_column_int(st, 3);
            if (y * 100 + mo != last) ++months;
            last = y * 100 + mo;
            if (y == 2013 && mo == 5 && d >= 1 && d <= 31) ++m.count[d];
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(months);
        benchmark::DoNotOptimize(m);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_MonthIndexFloor)->Name("month_index_16cams/floor")->Unit(benchmark::kMicrosecond);

// One second of recording into the store, as the idle recorder does every second.
void BM_Tick(benchmark::State& state)
{
    Day day(20);
    int64_t t = noonOf(2013, 5, 20);
    for (auto _ : state) {
        dalsim::setClock(++t);
        dalsim::storeTick();
    }
}
BENCHMARK(BM_Tick)->Name("store_tick_20cams/ours")->Unit(benchmark::kMicrosecond);

// The floor: the same writes (each camera's minute and its open recording item) through statements prepared once,
// in one transaction, on a copy of the store that only its own connection has open, set as the store sets its own.
void BM_TickFloor(benchmark::State& state)
{
    Day day(20);
    const QByteArray copy = QFile::encodeName(dvrPath(QStringLiteral("/data0/floor.db6")));
    sqlite3_exec(day.db, ("VACUUM INTO '" + copy.toStdString() + "'").c_str(), nullptr, nullptr, nullptr);
    sqlite3* db = nullptr;
    sqlite3_open_v2(copy.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=256",
                            "PRAGMA journal_size_limit=1048576"})
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_stmt *up = nullptr, *ext = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO rei(day_id, hour, ch, normal, event) VALUES(?1, ?2, ?3, ?4, ?5)"
                       " ON CONFLICT(day_id, hour, ch) DO UPDATE SET normal = normal | excluded.normal,"
                       " event = event | excluded.event",
                       -1, &up, nullptr);
    sqlite3_prepare_v2(db, "UPDATE items SET duration = ?1 WHERE id = ?2", -1, &ext, nullptr);
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int cam = 0; cam < 20; ++cam) {
            sqlite3_bind_int(up, 1, day.dayId);
            sqlite3_bind_int(up, 2, 12);
            sqlite3_bind_int(up, 3, cam);
            sqlite3_bind_int64(up, 4, int64_t(1) << (n % 60));
            sqlite3_bind_int64(up, 5, 0);
            sqlite3_step(up);
            sqlite3_reset(up);
            sqlite3_bind_int64(ext, 1, n);
            sqlite3_bind_int64(ext, 2, cam + 1);
            sqlite3_step(ext);
            sqlite3_reset(ext);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(up);
    sqlite3_finalize(ext);
    sqlite3_close(db);
}
BENCHMARK(BM_TickFloor)->Name("store_tick_20cams/floor")->Unit(benchmark::kMicrosecond);

// Thirty days of 20 cameras into a fresh store.
void BM_SeedHistory30Days(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        qputenv("DVR_ROOT", QFile::encodeName(dir->path()));
        dalsim::reset();
        dalsim::setCameras(20);
        dalsim::setClock(noonOf(2013, 7, 15));
        state.ResumeTiming();
        benchmark::DoNotOptimize(dalsim::seedHistory(30));
        state.PauseTiming();
        dalsim::reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SeedHistory30Days)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false"); // the bridge's trace
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
