// The search database on the simulated recording store: a full day's index through the bridge beside the same
// read done the literal way (every hour once per channel) and the floor (one query of the day's rows), and
// seeding a month of history.
#include "dvr/tdvrapi.h"
#include "dvrpeer.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/tconfig.h"
#include "root/dvrpath.h"

#include "libdal/dalsim.h"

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

// A root with a 20-camera board whose store holds 2013-05-20 recorded in every minute by every camera (every
// seventh minute as an event), and a bridge with its search open on it.
struct Day {
    Day()
    {
        qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
        for (const char* d : {"dvr", "tmp"}) QDir(dir.path()).mkpath(d);
        dalsim::reset();
        dalsim::setCameras(20);
        makeDeviceRecord(&device);
        config = std::make_unique<TConfig>(QStringLiteral("/dvr/bench.conf"), &device);
        g_obj.config = config.get();
        dayId = dalsim::storeDayId(2013, 5, 20);
        for (int m = 0; m < 1440; ++m) dalsim::storeAddMinutes(dayId, m, 0xfffff, m % 7 == 0);
        api.init();
        api.setMode(1);
        SearchReq req{};
        req.year = 2013;
        req.month = 5;
        req.itemsPerPage = 40;
        api.loadDb(&req);
        api.loadMonth();
        api.loadDay(20, 0, 0, 1);
    }
    ~Day()
    {
        api.closeDb();
        g_obj.config = nullptr;
        dalsim::reset();
    }
    QTemporaryDir dir;
    DeviceRecord device{};
    std::unique_ptr<TConfig> config;
    TDVRAPI api;
    int dayId = -1;
};

void BM_LoadDayIndex(benchmark::State& state)
{
    Day day;
    for (auto _ : state) benchmark::DoNotOptimize(day.api.loadDayIndex());
    dalsim::clearJournal();
}
BENCHMARK(BM_LoadDayIndex)->Unit(benchmark::kMicrosecond);

// The same day index read hour by hour once for every channel that holds the hour.
void BM_LoadDayIndexEveryChannel(benchmark::State& state)
{
    Day day;
    const SearchState& s = bridgeState(day.api).search();
    DayIndex d{};
    for (auto _ : state) {
        Db6fReadReiDay(s.dbf, s.dateIdx, d.normalHour, d.eventHour);
        for (int ch = 0; ch < kSearchChannels; ++ch)
            for (int h = 0; h < 24; ++h)
                if ((d.normalHour[ch] | d.eventHour[ch]) & (uint64_t(1) << h))
                    Db6fReadReiHour(s.dbf, s.dateIdx, h, d.normalMin[h], d.eventMin[h]);
        benchmark::DoNotOptimize(d);
        dalsim::clearJournal();
    }
}
BENCHMARK(BM_LoadDayIndexEveryChannel)->Unit(benchmark::kMicrosecond);

// The floor: one prepared query of the day's rows straight into the masks.
void BM_LoadDayIndexFloor(benchmark::State& state)
{
    Day day;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(dvrPath(QStringLiteral("/data0/data.db6"))).constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT hour, ch, normal, event FROM rei WHERE day_id = ?1", -1, &st, nullptr);
    DayIndex d{};
    for (auto _ : state) {
        std::memset(&d, 0, sizeof d);
        sqlite3_bind_int(st, 1, day.dayId);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int h = sqlite3_column_int(st, 0), ch = sqlite3_column_int(st, 1);
            d.normalMin[h][ch] = uint64_t(sqlite3_column_int64(st, 2));
            d.eventMin[h][ch] = uint64_t(sqlite3_column_int64(st, 3));
            if (d.normalMin[h][ch]) d.normalHour[ch] |= uint64_t(1) << h;
            if (d.eventMin[h][ch]) d.eventHour[ch] |= uint64_t(1) << h;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(d);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_LoadDayIndexFloor)->Unit(benchmark::kMicrosecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
