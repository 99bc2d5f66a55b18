// The simulated search database and decoder: Db6f* read the recording store, DalDec* play it from a thread.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simsearch.h"
#include "libdal/simstore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using dal::core;

struct DateRow {
    int id, year, month, day;
};

struct ItemRow {
    int type, secs, duration, res, fidx;
    std::string text;
};

// One open database: its connection, its filters and what the last reads left for the next ones.
struct Handle {
    dal::Db db;
    bool own = false;    // the store of the disk in use, written only by this layer
    uint32_t camOff = 0; // cameras left out
    bool typeFilter = false;
    EventFilter filter{};
    std::string textFilter;
    std::vector<DateRow> dates;     // by date, then record
    std::vector<int> months;        // of those dates, as year * 100 + month, oldest first
    int itemsOf = -1;               // date index the item list belongs to
    std::vector<ItemRow> items;     // the filtered items of that date
    std::vector<std::string> texts; // texts of the last Db6fReadItem; handle k + 1
    // the minute masks of the date record read last by Db6fReadReiDay, [hour][channel], while the file is unchanged
    int masksOf = -1; // its record id
    int64_t masksVersion = -1;
    uint64_t normalMin[24][DB6_CHANNELS] = {};
    uint64_t eventMin[24][DB6_CHANNELS] = {};
};

std::mutex g_dbLock; // guards g_handles and every handle
std::map<int, std::unique_ptr<Handle>> g_handles;
int g_nextHandle = 1;

Handle* handleOf(int dbf)
{
    const auto it = g_handles.find(dbf);
    return it == g_handles.end() ? nullptr : it->second.get();
}

bool within(int64_t v, int64_t lo, int64_t hi)
{
    return v >= lo && v <= hi;
}

// The date row of id, year, month, day at the statement, if this layer could have written it; a damaged or foreign
// store may hold anything. Each column is read once: every read takes the connection's lock.
bool readDate(const dal::Stmt& q, DateRow& row)
{
    const int64_t id = q.col(0), year = q.col(1), month = q.col(2), day = q.col(3);
    if (!within(id, 0, INT32_MAX) || !within(year, 1900, 9999) || !within(month, 1, 12) || !within(day, 1, 31))
        return false;
    row = {int(id), int(year), int(month), int(day)};
    return true;
}

bool loadDates(Handle* h)
{
    h->dates.clear();
    h->months.clear();
    dal::Stmt q(h->db, "SELECT id, year, month, day FROM days ORDER BY year, month, day, id");
    DateRow row{};
    while (q.step() == SQLITE_ROW) {
        if (!readDate(q, row)) continue;
        h->dates.push_back(row);
        if (h->months.empty() || h->months.back() != row.year * 100 + row.month)
            h->months.push_back(row.year * 100 + row.month);
    }
    return q.ok();
}

bool passes(const Handle* h, const ItemRow& it)
{
    const int kind = it.type / 32, ch = it.type % 32;
    if (kind < 9 && ch < 32 && ch < dal::kStoreChannels && (h->camOff & (1u << ch))) return false;
    if (h->typeFilter && (kind >= 9 || !h->filter.blocks[kind][ch])) return false;
    if (!h->textFilter.empty() && (kind != 4 || it.text.find(h->textFilter) == std::string::npos)) return false;
    return true;
}

// The filtered items of date index idx, cached until the filter or the date changes.
bool loadItems(Handle* h, int idx)
{
    if (idx < 0 || idx >= int(h->dates.size())) return false;
    if (h->itemsOf == idx) return true;
    h->items.clear();
    dal::Stmt q(h->db, "SELECT type, secs, duration, res, fidx, text FROM items WHERE day_id = ?1"
                       " ORDER BY secs, id");
    q.bind(1, h->dates[size_t(idx)].id);
    while (q.step() == SQLITE_ROW) {
        // an item type is one byte (kind * 32 + channel); rows out of range are skipped
        const int64_t type = q.col(0), secs = q.col(1), duration = q.col(2), res = q.col(3), fidx = q.col(4);
        if (!within(type, 0, 255) || !within(secs, 0, 86399) || !within(duration, 0, INT32_MAX) ||
            !within(res, 0, 255) || !within(fidx, 0, 255))
            continue;
        ItemRow it{int(type), int(secs), int(duration), int(res), int(fidx), q.blob(5)};
        if (passes(h, it)) h->items.push_back(std::move(it));
    }
    h->itemsOf = idx;
    return q.ok();
}

// Changes whenever the file may have changed: on the disk in use, with every write of its store (a counter, no
// look at the file); elsewhere whenever another connection commits to it.
int64_t dataVersion(Handle* h)
{
    if (h->own) return int64_t(dal::Store::instance().generation() & 0x7fffffffffffffffull);
    dal::Stmt q(h->db, "PRAGMA data_version");
    return q.step() == SQLITE_ROW ? q.col(0) : -1;
}

// Minute masks of a day, [hour][channel], from the store.
bool loadMasks(dal::Db& db, int dayId, uint32_t camOff, uint64_t (*normal)[DB6_CHANNELS],
               uint64_t (*event)[DB6_CHANNELS])
{
    std::memset(normal, 0, sizeof(uint64_t) * 24 * DB6_CHANNELS);
    std::memset(event, 0, sizeof(uint64_t) * 24 * DB6_CHANNELS);
    dal::Stmt q(db, "SELECT hour, ch, normal, event FROM rei WHERE day_id = ?1");
    q.bind(1, dayId);
    while (q.step() == SQLITE_ROW) {
        const int64_t hour = q.col(0), ch = q.col(1);
        if (!within(hour, 0, 23) || !within(ch, 0, DB6_CHANNELS - 1)) continue;
        if (camOff & (1u << ch)) continue;
        normal[hour][ch] = uint64_t(q.col(2));
        event[hour][ch] = uint64_t(q.col(3));
    }
    return q.ok();
}

// ---- The decoder ----

// Plays one date record: a position that moves by the rate once every tick interval, reported from its thread.
struct Decoder {
    std::mutex mutex; // guards everything below
    std::condition_variable wake;
    std::thread thread;
    std::thread::id threadId;
    unsigned gen = 0; // a thread runs while this is the one it started with
    bool playing = false;
    std::string host; // the database it plays, a host path
    uint32_t camMask = 0;
    int dayId = -1;
    int year = 0, month = 0, day = 0;
    double pos = 0.0, rate = 0.0;
    double first = 0.0, end = 0.0; // recorded span of the day, seconds
    bool reportRate = false, reportTime = false;
    uint32_t minuteChannels[1440] = {}; // cameras recorded in each minute
    int refuse = 0;                     // starts still to refuse (test control)

    // a program that ends while playing must not leave the thread running into the static destructors
    ~Decoder()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++gen;
            wake.notify_all();
        }
        if (thread.joinable()) thread.join();
    }
};

Decoder& dec()
{
    static Decoder d;
    return d;
}

void fillInfo(const Decoder& d, DecInfo* info)
{
    std::memset(info, 0, sizeof *info);
    info->year = d.year;
    info->month = d.month;
    info->day = d.day;
    info->time = d.pos;
    info->rate = d.playing ? d.rate : 0.0;
    const int minute = std::clamp(int(d.pos) / 60, 0, 1439);
    for (int ch = 0; ch < DB6_CHANNELS; ++ch) {
        if (!(d.minuteChannels[minute] & (1u << ch))) continue;
        DecChannelInfo& c = info->channels[ch];
        c.width = 704;
        c.height = 480;
        c.quality = 2;
        c.fps = 30.0;
        c.year = d.year;
        c.month = d.month;
        c.day = d.day;
        c.time = d.pos;
        info->chall_mask |= 1u << ch;
    }
}

void deliver(int type, const DecInfo* info)
{
    const dal::Callbacks cb = core().callbacks();
    if (cb.dec.fn) cb.dec.fn(cb.dec.ctx, type, info);
}

void decoderLoop(unsigned gen)
{
    Decoder& d = dec();
    auto info = std::make_unique<DecInfo>();
    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        d.wake.wait_for(lock, std::chrono::milliseconds(core().tickInterval()),
                        [&] { return d.gen != gen || d.reportRate || d.reportTime; });
        if (d.gen != gen) return;
        bool ended = false;
        if (!d.reportRate && !d.reportTime && d.rate != 0.0) {
            d.pos += d.rate;
            ended = d.pos >= d.end || d.pos < d.first;
            d.pos = std::clamp(d.pos, d.first, d.end);
            d.reportTime = true;
        }
        const bool rate = d.reportRate || ended, time = d.reportTime;
        d.reportRate = d.reportTime = false;
        if (ended) d.playing = false;
        fillInfo(d, info.get());
        lock.unlock();
        if (time) deliver(CBT_DEC_DATETIME, info.get());
        if (rate) deliver(CBT_DEC_RATE, info.get());
        lock.lock();
        if (ended || d.gen != gen) return; // the end of the recording stops playback
    }
}

// Ends the decoder thread; from the thread itself it only asks, and the next start or stop joins it.
void stopDecoder()
{
    Decoder& d = dec();
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        ++d.gen;
        d.playing = false;
        d.wake.notify_all();
        // from a callback of the thread itself: it ends when the callback returns
        if (std::this_thread::get_id() == d.threadId) {
            if (d.thread.joinable()) d.thread.detach();
            return;
        }
        t = std::move(d.thread);
    }
    if (t.joinable()) t.join();
}

// What a decoder needs of a date record to play it: its date and the cameras recorded in each minute.
struct DayPlan {
    DateRow row{-1, 0, 0, 0};
    uint32_t minuteChannels[1440] = {};
    double first = 0.0, end = 0.0; // the recorded span, seconds
};

// The date record `dayId` of the database at `host` (-1: the newest record of today) without the cameras of
// `camMask`; false when there is no such record or nothing of it was recorded.
bool readDay(const std::string& host, int dayId, uint32_t camMask, DayPlan& plan)
{
    dal::Db db;
    if (!QFileInfo(QString::fromStdString(host)).isFile() || !db.open(host, false)) return false;
    if (dayId >= 0) {
        dal::Stmt q(db.get(), "SELECT id, year, month, day FROM days WHERE id = ?1");
        q.bind(1, dayId);
        if (q.step() == SQLITE_ROW) readDate(q, plan.row);
    } else {
        const time_t now = dal::Store::instance().now();
        struct tm t {
        };
        localtime_r(&now, &t);
        dal::Stmt q(db.get(), "SELECT id FROM days WHERE year=?1 AND month=?2 AND day=?3 ORDER BY id DESC LIMIT 1");
        q.bind(1, t.tm_year + 1900).bind(2, t.tm_mon + 1).bind(3, t.tm_mday);
        if (q.step() == SQLITE_ROW) plan.row = {int(q.col(0)), t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
    }
    if (plan.row.id < 0) return false;
    uint64_t normal[24][DB6_CHANNELS], event[24][DB6_CHANNELS];
    if (!loadMasks(db, plan.row.id, camMask, normal, event)) return false;
    int firstMin = -1, lastMin = -1;
    for (int m = 0; m < 1440; ++m) {
        for (int ch = 0; ch < DB6_CHANNELS; ++ch)
            if ((normal[m / 60][ch] | event[m / 60][ch]) & (uint64_t(1) << (m % 60)))
                plan.minuteChannels[m] |= 1u << ch;
        if (plan.minuteChannels[m]) {
            if (firstMin < 0) firstMin = m;
            lastMin = m;
        }
    }
    if (firstMin < 0) return false;
    plan.first = firstMin * 60.0;
    plan.end = (lastMin + 1) * 60.0;
    return true;
}

// The decoder takes the date record of `plan` at `pos`; a position before its first recording plays from that.
void takeDay(Decoder& d, const DayPlan& plan, double pos)
{
    std::memcpy(d.minuteChannels, plan.minuteChannels, sizeof d.minuteChannels);
    d.first = plan.first;
    d.end = plan.end;
    d.pos = std::max(pos, d.first);
    d.dayId = plan.row.id;
    d.year = plan.row.year;
    d.month = plan.row.month;
    d.day = plan.row.day;
}

} // namespace

namespace dal
{

void decoderStop()
{
    stopDecoder();
}

void decoderReset()
{
    stopDecoder();
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.refuse = 0;
    d.dayId = -1;
    d.rate = d.pos = 0.0;
}

void searchReset()
{
    std::lock_guard<std::mutex> lock(g_dbLock);
    g_handles.clear();
}

} // namespace dal

extern "C" {

int Db6fOpen(const char* path, const char* base, int a, int b, int flag, uint32_t cam_mask)
{
    core().record("Db6fOpen", dal::args(path, base, a, b, flag, unsigned(cam_mask)));
    if (!path || !*path) return 0;
    const QString host = QString::fromStdString(dal::hostPath(path));
    // the disk in use always carries its database
    const QString ownPath = QString::fromStdString(dal::hostPath(dal::Store::productPath()));
    const bool own =
        QDir::cleanPath(QFileInfo(host).absoluteFilePath()) == QDir::cleanPath(QFileInfo(ownPath).absoluteFilePath());
    if (!own && !QFileInfo(host).isFile()) return 0;
    auto h = std::make_unique<Handle>();
    if (!h->db.open(host.toStdString(), own)) return 0;
    h->own = own;
    h->camOff = cam_mask;
    std::lock_guard<std::mutex> lock(g_dbLock);
    const int id = g_nextHandle++;
    g_handles[id] = std::move(h);
    return id;
}

int Db6fClose(int dbf)
{
    core().record("Db6fClose", dal::args(dbf));
    std::lock_guard<std::mutex> lock(g_dbLock);
    return g_handles.erase(dbf) ? 0 : -1;
}

int Db6fNumMonth(int dbf, int year, int month)
{
    core().record("Db6fNumMonth", dal::args(dbf, year, month));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || !loadDates(h)) return -1;
    h->itemsOf = -1;
    return int(h->months.size());
}

int Db6fMonthIdx(int dbf, int year, int month)
{
    core().record("Db6fMonthIdx", dal::args(dbf, year, month));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h) return -1;
    const std::vector<int>& months = h->months;
    const auto it = std::find(months.begin(), months.end(), year * 100 + month);
    return it == months.end() ? -1 : int(it - months.begin());
}

int Db6fReadMonth(int dbf, int idx, int n, MonthIndex* month)
{
    core().record("Db6fReadMonth", dal::args(dbf, idx, n, static_cast<const void*>(month)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || !month || idx < 0) return 0;
    const std::vector<int>& months = h->months;
    int read = 0;
    for (; read < n && idx + read < int(months.size()); ++read) {
        MonthIndex& m = month[read];
        std::memset(&m, 0, sizeof m);
        m.year = months[size_t(idx + read)] / 100;
        m.month = months[size_t(idx + read)] % 100;
        for (const DateRow& d : h->dates)
            if (d.year == m.year && d.month == m.month && d.day >= 1 && d.day <= 31) ++m.count[d.day];
    }
    return read;
}

int Db6fDateIdxInSameDate(int dbf, const SearchDate* date, int choice)
{
    core().record("Db6fDateIdxInSameDate", dal::args(dbf, static_cast<const void*>(date), choice));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || !date || choice < 0) return -1;
    int seen = 0;
    for (size_t i = 0; i < h->dates.size(); ++i) {
        const DateRow& d = h->dates[i];
        if (d.year == date->year && d.month == date->month && d.day == date->day && seen++ == choice) return int(i);
    }
    return -1;
}

int Db6fReadDate(int dbf, int idx, int n, SearchDate* date)
{
    core().record("Db6fReadDate", dal::args(dbf, idx, n, static_cast<const void*>(date)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || !date || idx < 0) return 0;
    int read = 0;
    for (; read < n && idx + read < int(h->dates.size()); ++read) {
        const DateRow& d = h->dates[size_t(idx + read)];
        if (!loadItems(h, idx + read)) break;
        date[read] = {d.year, d.month, d.day, int(h->items.size()), d.id};
    }
    return read;
}

int Db6fReadReiDay(int dbf, int idx, uint64_t* normal, uint64_t* event)
{
    core().record("Db6fReadReiDay",
                  dal::args(dbf, idx, static_cast<const void*>(normal), static_cast<const void*>(event)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || idx < 0 || idx >= int(h->dates.size())) return -1;
    if (normal) std::memset(normal, 0, sizeof(uint64_t) * DB6_CHANNELS);
    if (event) std::memset(event, 0, sizeof(uint64_t) * DB6_CHANNELS);
    // the hours of the day and, kept for the hour reads that follow, its minutes: one pass over its rows
    h->masksOf = -1;
    const int64_t version = dataVersion(h);
    if (!loadMasks(h->db, h->dates[size_t(idx)].id, h->camOff, h->normalMin, h->eventMin)) return -1;
    for (int hour = 0; hour < 24; ++hour)
        for (int ch = 0; ch < DB6_CHANNELS; ++ch) {
            if (normal && h->normalMin[hour][ch]) normal[ch] |= uint64_t(1) << hour;
            if (event && h->eventMin[hour][ch]) event[ch] |= uint64_t(1) << hour;
        }
    h->masksOf = h->dates[size_t(idx)].id;
    h->masksVersion = version;
    return 0;
}

int Db6fReadReiHour(int dbf, int idx, int hour, uint64_t* normal, uint64_t* event)
{
    core().record("Db6fReadReiHour",
                  dal::args(dbf, idx, hour, static_cast<const void*>(normal), static_cast<const void*>(event)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || idx < 0 || idx >= int(h->dates.size()) || hour < 0 || hour >= 24) return -1;
    // the day's masks read by Db6fReadReiDay, while no tick has written since
    if (h->masksOf == h->dates[size_t(idx)].id && h->masksVersion == dataVersion(h)) {
        if (normal) std::memcpy(normal, h->normalMin[hour], sizeof(uint64_t) * DB6_CHANNELS);
        if (event) std::memcpy(event, h->eventMin[hour], sizeof(uint64_t) * DB6_CHANNELS);
        return 0;
    }
    if (normal) std::memset(normal, 0, sizeof(uint64_t) * DB6_CHANNELS);
    if (event) std::memset(event, 0, sizeof(uint64_t) * DB6_CHANNELS);
    dal::Stmt q(h->db, "SELECT ch, normal, event FROM rei WHERE day_id = ?1 AND hour = ?2");
    q.bind(1, h->dates[size_t(idx)].id).bind(2, hour);
    while (q.step() == SQLITE_ROW) {
        const int64_t ch = q.col(0);
        if (!within(ch, 0, DB6_CHANNELS - 1)) continue;
        if (h->camOff & (1u << ch)) continue;
        if (normal) normal[ch] = uint64_t(q.col(1));
        if (event) event[ch] = uint64_t(q.col(2));
    }
    return q.ok() ? 0 : -1;
}

int Db6fReadItem(int dbf, int idx, int first, int n, void* work, SearchItem* items)
{
    core().record("Db6fReadItem",
                  dal::args(dbf, idx, first, n, static_cast<const void*>(work), static_cast<const void*>(items)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || !items || first < 0 || n < 1 || !loadItems(h, idx)) return 0;
    if (work) std::memset(work, 0, DB6_WORK_SIZE);
    h->texts.clear();
    int read = 0;
    for (; read < n && first + read < int(h->items.size()); ++read) {
        const ItemRow& it = h->items[size_t(first + read)];
        SearchItem& out = items[read];
        std::memset(&out, 0, sizeof out);
        out.type = uint8_t(it.type);
        out.hour = uint8_t(it.secs / 3600);
        out.minute = uint8_t(it.secs / 60 % 60);
        out.second2 = uint8_t(it.secs % 60 << 1);
        out.duration = it.duration;
        if (!it.text.empty()) {
            h->texts.push_back(it.text);
            out.text = int32_t(h->texts.size());
            out.text_len = int32_t(it.text.size());
        } else {
            out.rec.res = uint8_t(it.res);
            out.rec.fidx = uint8_t(it.fidx);
        }
    }
    return read;
}

const char* Db6fItemText(int dbf, int32_t text)
{
    core().record("Db6fItemText", dal::args(dbf, text));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h || text < 1 || text > int32_t(h->texts.size())) return nullptr;
    return h->texts[size_t(text - 1)].c_str();
}

int Db6fFilterType(int dbf, const EventFilter* filter)
{
    core().record("Db6fFilterType", dal::args(dbf, static_cast<const void*>(filter)));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h) return -1;
    h->typeFilter = filter != nullptr;
    if (filter) h->filter = *filter;
    h->itemsOf = -1;
    return 0;
}

int Db6fFilterTextin(int dbf, const char* text, int flag)
{
    // the text is a 64-byte field that need not be terminated
    const std::string t = text ? std::string(text, strnlen(text, 64)) : std::string();
    core().record("Db6fFilterTextin", dal::args(dbf, text ? t.c_str() : nullptr, flag));
    std::lock_guard<std::mutex> lock(g_dbLock);
    Handle* h = handleOf(dbf);
    if (!h) return -1;
    h->textFilter = t;
    h->itemsOf = -1;
    return 0;
}

int DalDecStart(const char* path, int day_id, uint32_t cam_mask, double pos, double rate)
{
    core().record("DalDecStart", dal::args(path, day_id, unsigned(cam_mask), pos, rate));
    stopDecoder();
    Decoder& d = dec();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (d.refuse > 0) {
            --d.refuse;
            return -1;
        }
    }
    if (!std::isfinite(pos) || !std::isfinite(rate) || pos < 0 || pos >= 86400) return -1;
    // no database open (an instant replay from the live view): the disk in use
    const std::string host = dal::hostPath(path && *path ? path : dal::Store::productPath());
    auto plan = std::make_unique<DayPlan>();
    // nothing recorded there: refused
    if (!readDay(host, day_id, cam_mask, *plan) || pos >= plan->end) return -1;
    std::lock_guard<std::mutex> lock(d.mutex);
    takeDay(d, *plan, pos);
    d.host = host;
    d.camMask = cam_mask;
    d.rate = rate;
    d.playing = true;
    d.reportTime = true;
    d.reportRate = false;
    d.thread = std::thread(decoderLoop, d.gen);
    d.threadId = d.thread.get_id();
    return 0;
}

int DalDecStop(void)
{
    core().record("DalDecStop", dal::args());
    stopDecoder();
    return 0;
}

int DalDecRate(double rate)
{
    core().record("DalDecRate", dal::args(rate));
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.playing || !std::isfinite(rate)) return -1;
    d.rate = rate;
    d.reportRate = true;
    d.wake.notify_all();
    return 0;
}

int DalDecStep(int forward)
{
    core().record("DalDecStep", dal::args(forward));
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.playing) return -1;
    // a step holds playback and moves one frame
    d.rate = 0.0;
    d.pos = std::clamp(d.pos + (forward ? 1.0 : -1.0) / 30.0, d.first, d.end);
    d.reportRate = d.reportTime = true;
    d.wake.notify_all();
    return 0;
}

int DalDecPos(int day_id, double secs)
{
    core().record("DalDecPos", dal::args(day_id, secs));
    Decoder& d = dec();
    std::unique_lock<std::mutex> lock(d.mutex);
    if (!d.playing || day_id < 0 || !std::isfinite(secs) || secs < 0 || secs >= 86400) return -1;
    if (day_id == d.dayId) {
        if (secs >= d.end) return -1;
        d.pos = std::max(secs, d.first);
    } else {
        // another date record of the same database: read without the lock, the thread plays on meanwhile
        const std::string host = d.host;
        const uint32_t camMask = d.camMask;
        const unsigned gen = d.gen;
        lock.unlock();
        auto plan = std::make_unique<DayPlan>();
        if (!readDay(host, day_id, camMask, *plan) || secs >= plan->end) return -1;
        lock.lock();
        // stopped or started anew meanwhile
        if (!d.playing || d.gen != gen) return -1;
        takeDay(d, *plan, secs);
    }
    d.reportTime = true;
    d.wake.notify_all();
    return 0;
}

int DalDecCurDateId(void)
{
    core().record("DalDecCurDateId", dal::args());
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.playing ? d.dayId : -1;
}

int DalDecSetDeint(int on)
{
    return dal::recorded(__func__, on);
}

int DalDecSetMode(int mode)
{
    return dal::recorded(__func__, mode);
}

int DalDecSetThumbnail(int count, int ch, int dur)
{
    return dal::recorded(__func__, count, ch, dur);
}

int DalDecSetPanorama(int ch)
{
    return dal::recorded(__func__, ch);
}

} // extern "C"

namespace dalsim
{

bool decPlaying()
{
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.playing;
}

double decPosition()
{
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.pos;
}

void refuseDecStarts(int n)
{
    Decoder& d = dec();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.refuse = std::max(0, n);
}

int seedHistory(int days)
{
    return dal::Store::instance().seed(days, core().cameras());
}

int storeDayId(int year, int month, int day)
{
    return dal::Store::instance().dayId(year, month, day);
}

int storeAddDay(int year, int month, int day)
{
    return dal::Store::instance().addDay(year, month, day);
}

bool storeAddMinutes(int dayId, int minute, uint32_t cameras, bool event)
{
    return dal::Store::instance().addMinutes(dayId, minute, cameras, event);
}

void storeTick()
{
    dal::Store::instance().tick(true, core().cameras());
}

bool storeAddItem(int dayId, int type, int secs, int duration, const std::string& text, int res, int fidx)
{
    return dal::Store::instance().addItem(dayId, type, secs, duration, res, fidx, text) > 0;
}

} // namespace dalsim
