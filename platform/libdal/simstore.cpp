/*
 * Keeps the index of the simulated recordings in an SQLite file: the days, a bit per recorded
 * minute of each camera and hour, and a list of recording segments and events. The Store writes it
 * through one connection, opened at first need and guarded by m_mutex, while readers go through
 * openFile() with connections of their own. Each tick marks one second for the cameras in a single
 * transaction, using the event windows and panic state that event() and setPanic() leave in
 * memory. Failed writes may queue a notice or put a new file in place, and the next tick hands the
 * notices to its caller.
 */
#include "libdal/simstore.h"

#include "libdal/dalsim.h"
#include "libdal/simini.h"
#include "libdal/simstorage.h"

#include "root/dvrpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace dal
{

namespace
{

// A rei row holds one camera's hour, with bits 0 to 59 for the minutes in each of its two masks.
// The date index on days is not unique, so a date may have several rows, as addDay() allows. IF
// NOT EXISTS lets every creating open run this on a filled store.
const char kSchema[] = "CREATE TABLE IF NOT EXISTS days(id INTEGER PRIMARY KEY, year INT, month INT, day INT);"
                       "CREATE INDEX IF NOT EXISTS days_date ON days(year, month, day, id);"
                       "CREATE TABLE IF NOT EXISTS rei(day_id INT, hour INT, ch INT, normal INT, event INT,"
                       " PRIMARY KEY(day_id, hour, ch)) WITHOUT ROWID;"
                       "CREATE TABLE IF NOT EXISTS items(id INTEGER PRIMARY KEY, day_id INT, type INT, secs INT,"
                       " duration INT, res INT, fidx INT, text BLOB);"
                       "CREATE INDEX IF NOT EXISTS items_day ON items(day_id, secs, id);";

// Adds minute bits (?4 normal, ?5 event) to an hour of a camera.
const char kAddMinute[] = "INSERT INTO rei(day_id, hour, ch, normal, event) VALUES(?1, ?2, ?3, ?4, ?5)"
                          " ON CONFLICT(day_id, hour, ch) DO UPDATE SET normal = normal | excluded.normal,"
                          " event = event | excluded.event";

// An item; a text left unbound is NULL.
const char kAddItem[] = "INSERT INTO items(day_id, type, secs, duration, res, fidx, text)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";

// Seconds an event keeps its camera in event recording.
const int kEventSecs = 10;

// A recording segment goes on while its camera recorded within this many seconds.
const int kSegmentGap = 60;

// Advances the caller's state and returns a mixed value. The same start gives the same sequence,
// which makes the seeded history repeatable.
uint64_t splitmix(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

struct tm localOf(time_t t)
{
    struct tm tmv {
    };
    localtime_r(&t, &tmv);
    return tmv;
}

} // namespace

// The code is stored before the connection goes, so error() can still tell the caller why the open
// failed.
bool Db::fail(int rc)
{
    m_error = rc;
    close();
    return false;
}

// Leaves either a checked, usable connection or a closed one with its error kept. With create set,
// the folder, the file and the tables are made as needed; without it nothing is created, and a
// file that refuses writing is opened for reading.
bool Db::open(const std::string& hostPath, bool create, int busyMs)
{
    close();
    m_error = SQLITE_OK;
    if (create) QDir().mkpath(QFileInfo(QString::fromStdString(hostPath)).absolutePath());
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(hostPath.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; it has to be closed before
        // m_db is filled again. If the second attempt fails too, the first error is the one
        // reported.
        close();
        // media that cannot be written still read
        if (create || sqlite3_open_v2(hostPath.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return fail(rc);
    }
    // Codes now carry detail in their upper bits, so comparisons with a primary code must first
    // mask with 0xff.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyMs);
    if (create) {
        // the write-ahead log is folded back every 256 pages and cut back to 1 MB, so that the ticks do not grow it
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=256",
                                "PRAGMA journal_size_limit=1048576", kSchema}) {
            rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
    }
    // a file that is no store, or a store without the columns read, is refused here rather than at a read
    for (const char* probe : {"SELECT count(*) FROM days", "SELECT id, year, month, day FROM days LIMIT 1",
                              "SELECT day_id, hour, ch, normal, event FROM rei LIMIT 1",
                              "SELECT id, day_id, type, secs, duration, res, fidx, text FROM items LIMIT 1"}) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(m_db, probe, -1, &st, nullptr);
        // An empty table answers SQLITE_DONE, which passes as well as a row does. Stepping matters
        // because some damage shows up only when pages are read.
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    }
    return true;
}

// For filling a file fast: without a rollback journal or syncing, a crash during writing can leave
// it corrupt, and a failed transaction cannot be rolled back.
bool Db::createPlain(const std::string& hostPath)
{
    close();
    if (sqlite3_open_v2(hostPath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !(exec("PRAGMA journal_mode=OFF") && exec("PRAGMA synchronous=OFF") && exec(kSchema))) {
        close();
        return false;
    }
    return true;
}

void Db::close()
{
    // The kept statements are finalized first, since sqlite3_close_v2 would otherwise hold the
    // connection open behind them.
    for (auto& [sql, kept] : m_kept) sqlite3_finalize(kept.st);
    m_kept.clear();
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Db::exec(const char* sql)
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Makes a statement for this object alone. If preparing fails, the statement stays null: binds do
// nothing and step() returns an error, so callers can check the step alone.
Stmt::Stmt(sqlite3* db, const char* sql)
{
    if (db && sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_st);
        m_st = nullptr;
    }
}

// Reuses the statement kept in the Db for this SQL, which saves parsing it at every tick. The busy
// flag stops two live objects from sharing one statement, where the inner one would reset the
// outer one's rows.
Stmt::Stmt(Db& db, const char* sql)
{
    if (!db.m_db) return;
    Db::Kept& kept = db.m_kept[sql];
    // the same text still in use further up: a statement of its own
    if (kept.busy) {
        if (sqlite3_prepare_v2(db.m_db, sql, -1, &m_st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_st);
            m_st = nullptr;
        }
        return;
    }
    // On failure nothing is marked busy and no statement is kept, so the next use tries to prepare
    // it again.
    if (!kept.st && sqlite3_prepare_v3(db.m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept.st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(kept.st);
        kept.st = nullptr;
        return;
    }
    kept.busy = true;
    m_st = kept.st;
    m_kept = &kept;
}

Stmt::~Stmt()
{
    if (!m_kept) {
        sqlite3_finalize(m_st);
        return;
    }
    // A kept statement goes back unfinished business-free: the reset ends its read or write, and
    // clearing the bindings keeps old values out of parameters that the next user leaves unbound.
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
    m_kept->busy = false;
}

Stmt& Stmt::bind(int i, int64_t v)
{
    if (m_st) sqlite3_bind_int64(m_st, i, v);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be passed. An empty
// string is stored as a blob of length zero, not as NULL.
Stmt& Stmt::bind(int i, const std::string& blob)
{
    if (m_st) sqlite3_bind_blob(m_st, i, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
    return *this;
}

int Stmt::step()
{
    return m_st ? sqlite3_step(m_st) : SQLITE_MISUSE;
}

// Needed between rows when one statement is used in a loop, because SQLite refuses new bindings on
// a statement that has been stepped and not reset.
void Stmt::reset()
{
    if (!m_st) return;
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
}

int64_t Stmt::col(int i) const
{
    return m_st ? sqlite3_column_int64(m_st, i) : 0;
}

std::string Stmt::blob(int i) const
{
    if (!m_st) return std::string();
    // The pointer is valid only until the next step or reset, hence the copy. NULL and a
    // zero-length blob both come back as an empty string.
    const void* p = sqlite3_column_blob(m_st, i);
    const int n = sqlite3_column_bytes(m_st, i);
    return p && n > 0 ? std::string(static_cast<const char*>(p), size_t(n)) : std::string();
}

std::string hostPath(const char* productPath)
{
    return QFile::encodeName(dvrPath(QString::fromUtf8(productPath ? productPath : ""))).toStdString();
}

Store& Store::instance()
{
    static Store store;
    return store;
}

// Days, segments and event windows follow the simulated clock, not the system's.
time_t Store::now()
{
    return time_t(dalsim::clock());
}

// The caller holds m_mutex. A file that is busy is tried again at the next call, a damaged one is
// replaced at once, and after a failed replacement m_broken blocks further attempts until reset().
bool Store::openLocked()
{
    if (m_db.get()) return true;
    if (m_broken) return false;
    const std::string path = hostPath(productPath());
    // the tick never waits for another writer
    if (m_db.open(path, true, 0)) return true;
    if (damaged(m_db.error(), path))
        rebuildLocked();
    else
        heldLocked(m_db.error());
    return m_db.get() != nullptr;
}

void Store::heldLocked(int rc)
{
    // The low byte is the primary code: 517, a busy snapshot, masks to 5, SQLITE_BUSY. m_held
    // limits this to one notice per hold, until a tick commits again.
    const int primary = rc & 0xff;
    if (m_held || (primary != SQLITE_BUSY && primary != SQLITE_LOCKED)) return;
    m_held = true;
    noticeLocked(CBT_ENC_DB_CHECK, "Database held by another process: nothing is recorded");
}

void Store::noticeLocked(int type, const std::string& msg)
{
    std::fprintf(stderr, "dalstore: %s\n", msg.c_str());
    // Queued instead of reported here, because m_mutex is held; tick() passes the list on.
    m_notices.push_back({type, msg});
}

// True means that the file will be moved aside, so errors that can pass by themselves must not be
// counted here.
bool Store::damaged(int rc, const std::string& path)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: // tables or columns missing or of another shape
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
        return true;
    case SQLITE_CANTOPEN: {
        // a folder or some other thing in its place
        const QFileInfo info(QString::fromStdString(path));
        return info.exists() && !info.isFile();
    }
    default: // busy, locked, full, an I/O error: tried again at the next tick
        return false;
    }
}

void Store::rebuildLocked()
{
    m_db.close();
    // The segment ids belong to the old file; in the new one they could match other items.
    clearSegmentsLocked();
    const QString path = QString::fromStdString(hostPath(productPath()));
    // Takes the first free name: ".damaged", then ".damaged1", ".damaged2". The link test catches
    // a dangling link, which exists() reports as absent. A free name matters because rename()
    // replaces an existing file without asking.
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".damaged%1").arg(n);
    noticeLocked(CBT_ENC_DB_CHECK, "Damaged database kept as " + QFileInfo(aside).fileName().toStdString());
    bool ok = ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    // the journal files belong to the damaged file
    for (const char* side : {"-wal", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(side)))
            ::rename(QFile::encodeName(path + QLatin1String(side)).constData(),
                     QFile::encodeName(aside + QLatin1String(side)).constData());
    QFile::remove(path + QStringLiteral("-shm"));
    // If the rename failed, the damaged file is still in place and is not opened again.
    ok = ok && m_db.open(path.toStdString(), true, 0);
    m_broken = !ok;
    noticeLocked(CBT_ENC_DB_REBUILD, ok ? "New database" : "Failed");
}

// Stricter than damaged(): a plain SQLITE_ERROR from a write does not cost the whole file.
// SQLITE_DONE passes through without effect, so callers may hand over any result.
void Store::checkLocked(int rc)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) rebuildLocked();
    heldLocked(rc);
}

void Store::clearSegmentsLocked()
{
    std::fill(std::begin(m_segItem), std::end(m_segItem), int64_t(0));
    std::fill(std::begin(m_segStart), std::end(m_segStart), time_t(0));
    std::fill(std::begin(m_segLast), std::end(m_segLast), time_t(0));
}

// Returns the id of a date, adding the row when it is missing, or -1 on failure. With fresh set it
// adds a row without looking. Where a date has several rows, a lookup takes the newest.
int Store::dayIdLocked(int year, int month, int day, bool fresh)
{
    if (!openLocked()) return -1;
    if (!fresh) {
        Stmt q(m_db, "SELECT id FROM days WHERE year=?1 AND month=?2 AND day=?3 ORDER BY id DESC LIMIT 1");
        q.bind(1, year).bind(2, month).bind(3, day);
        if (q.step() == SQLITE_ROW) return int(q.col(0));
    }
    Stmt ins(m_db, "INSERT INTO days(year, month, day) VALUES(?1, ?2, ?3)");
    ins.bind(1, year).bind(2, month).bind(3, day);
    if (ins.step() != SQLITE_DONE) return -1;
    changed();
    return int(sqlite3_last_insert_rowid(m_db.get()));
}

int Store::dayId(int year, int month, int day)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return dayIdLocked(year, month, day, false);
}

int Store::addDay(int year, int month, int day)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return dayIdLocked(year, month, day, true);
}

// The minute counts from midnight and bit n of the mask stands for camera n. Minute 754 falls in
// hour 12, bit 34. The bits are merged into the row, so marking a minute twice changes nothing.
// Cameras written before a failure keep their minute.
bool Store::addMinutes(int dayId, int minute, uint32_t mask, bool event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!openLocked() || minute < 0 || minute >= 1440) return false;
    Stmt up(m_db, kAddMinute);
    const int64_t bit = int64_t(1) << (minute % 60);
    for (int ch = 0; ch < kStoreChannels; ++ch) {
        if (!(mask & (1u << ch))) continue;
        up.reset();
        up.bind(1, dayId).bind(2, minute / 60).bind(3, ch).bind(4, event ? 0 : bit).bind(5, event ? bit : 0);
        const bool ok = up.step() == SQLITE_DONE;
        changed();
        if (!ok) return false;
    }
    return true;
}

int64_t Store::addItem(int dayId, int type, int secs, int duration, int res, int fidx, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!openLocked()) return -1;
    Stmt ins(m_db, kAddItem);
    ins.bind(1, dayId).bind(2, type).bind(3, secs).bind(4, duration).bind(5, res).bind(6, fidx).bind(7, text);
    if (ins.step() != SQLITE_DONE) return -1;
    changed();
    return sqlite3_last_insert_rowid(m_db.get());
}

// Reads the clock value once for both the date and the time of day, so that they cannot fall on
// different sides of midnight. The day is -1 when it could not be found or added.
Store::Moment Store::momentLocked(time_t t)
{
    const struct tm tmv = localOf(t);
    return {t, tmv, dayIdLocked(tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, false)};
}

// Marks the second of a camera: its minute, and its recording segment (item) when asked.
int Store::markLocked(const Moment& m, int camera, bool event, bool item)
{
    const time_t t = m.t;
    const struct tm& tmv = m.local;
    const int day = m.day;
    if (day < 0) return SQLITE_ERROR;
    const int minute = tmv.tm_hour * 60 + tmv.tm_min;
    const int secs = minute * 60 + tmv.tm_sec;
    const int64_t bit = int64_t(1) << tmv.tm_min;
    Stmt up(m_db, kAddMinute);
    up.bind(1, day).bind(2, tmv.tm_hour).bind(3, camera).bind(4, event ? 0 : bit).bind(5, event ? bit : 0);
    int rc = up.step();
    if (rc != SQLITE_DONE) return rc;
    if (!item) return SQLITE_DONE;
    // A segment is extended only within one local day, since an item belongs to a single day, and
    // not when the clock has gone back. Started at 10:00:00 and last marked at 10:05:00, it
    // becomes 331 seconds long at 10:05:30, both ends counted; a mark at 10:06:01 would be 61
    // seconds late and begin a new item.
    const struct tm startTm = localOf(m_segStart[camera]);
    const bool sameDay = startTm.tm_yday == tmv.tm_yday && startTm.tm_year == tmv.tm_year;
    if (m_segItem[camera] && sameDay && t >= m_segLast[camera] && t - m_segLast[camera] <= kSegmentGap) {
        Stmt ext(m_db, "UPDATE items SET duration = ?1 WHERE id = ?2");
        ext.bind(1, int64_t(t - m_segStart[camera] + 1)).bind(2, m_segItem[camera]);
        rc = ext.step();
        if (rc != SQLITE_DONE) return rc;
    } else {
        // The text stays unbound and so NULL. The camera is added to kItemRecord, so the type
        // alone tells whose segment it is.
        Stmt ins(m_db, kAddItem);
        ins.bind(1, day).bind(2, kItemRecord + camera).bind(3, secs).bind(4, 1).bind(5, camera % 3).bind(6, 0);
        rc = ins.step();
        if (rc != SQLITE_DONE) return rc;
        m_segItem[camera] = sqlite3_last_insert_rowid(m_db.get());
        m_segStart[camera] = t;
    }
    m_segLast[camera] = t;
    return SQLITE_DONE;
}

// Called with a null plan, every camera records continuously outside events. A plan must have
// kStoreChannels entries; it is copied even when nothing is recorded, because event() consults it
// between ticks. Waiting notices are returned in either case.
std::vector<Store::Notice> Store::tick(bool recording, int cameras, const EncCamCfg* plan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_havePlan = plan != nullptr;
    if (plan) std::copy(plan, plan + kStoreChannels, m_plan);
    if (recording && openLocked()) {
        const time_t t = now();
        if (!m_db.exec("BEGIN")) {
            heldLocked(sqlite3_extended_errcode(m_db.get()));
        } else {
            // one date lookup for every camera of the tick
            const Moment m = momentLocked(t);
            // The day row may be added inside this transaction, so a rollback takes it away
            // together with the marks.
            int failed = m.day < 0 ? sqlite3_extended_errcode(m_db.get()) : SQLITE_DONE;
            for (int cam = 0; failed == SQLITE_DONE && cam < std::min<int>(cameras, kStoreChannels); ++cam) {
                // The end is exclusive: an event at second 100 lasting 10 covers 100 to 109. If
                // the plan has event recording off, the camera falls back to its continuous
                // setting, unless panic is on.
                const bool eventTime = m_panic || t < m_eventUntil[cam];
                const EncCamCfg* c = m_havePlan ? &m_plan[cam] : nullptr;
                // what the recorder asked for now: event recording while an event lasts, else continuous
                if (eventTime && (!c || c->event_on || m_panic))
                    failed = markLocked(m, cam, true, true);
                else if (!c || c->cont_on)
                    failed = markLocked(m, cam, false, true);
            }
            if (failed == SQLITE_DONE && !m_db.exec("COMMIT")) failed = sqlite3_extended_errcode(m_db.get());
            if (failed != SQLITE_DONE) {
                // this second is lost; the segments start again with the next one
                m_db.exec("ROLLBACK");
                // Items added in this transaction are gone after the rollback. Extending one would
                // update no row yet still report success, and the recording would be missing from
                // the list. The rollback itself comes before checkLocked(), which may close the
                // connection.
                clearSegmentsLocked();
                checkLocked(failed);
            } else if (m_held) {
                m_held = false;
                noticeLocked(CBT_ENC_DB_CHECK, "Database free again: recording");
            }
        }
    }
    changed();
    std::vector<Notice> out;
    out.swap(m_notices);
    return out;
}

// The type is stored as passed; the camera selects the plan entry and the event window. A null
// text is stored as an empty one. Bad camera numbers and an unavailable store are ignored.
void Store::event(int type, int camera, const char* text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (camera < 0 || camera >= kStoreChannels || !openLocked()) return;
    const Moment m = momentLocked(now());
    if (m.day < 0) return;
    const int secs = m.local.tm_hour * 3600 + m.local.tm_min * 60 + m.local.tm_sec;
    Stmt ins(m_db, kAddItem);
    ins.bind(1, m.day).bind(2, type).bind(3, secs).bind(4, kEventSecs).bind(5, 0).bind(6, 0);
    ins.bind(7, text ? std::string(text) : std::string());
    const int rc = ins.step();
    if (rc != SQLITE_DONE) {
        checkLocked(rc);
        return;
    }
    const EncCamCfg* c = m_havePlan ? &m_plan[camera] : nullptr;
    // An event_duration of zero or less, or no plan at all, gives the default of 10 seconds. The
    // listed item keeps the default length either way. A new event sets the end anew from its own
    // time.
    m_eventUntil[camera] = m.t + (c && c->event_duration > 0 ? c->event_duration : kEventSecs);
    // the event is listed; its minute is recorded only when the camera records events
    if (!c || c->event_on || m_panic) checkLocked(markLocked(m, camera, true, false));
    changed();
}

// Marks the current minute at once instead of waiting for the next tick, but leaves the segments
// to tick(). Switching off just drops the flag, and minutes already marked stay.
void Store::setPanic(bool on, int cameras)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_panic = on;
    if (!on || !openLocked()) return;
    const Moment m = momentLocked(now());
    for (int cam = 0; cam < std::min<int>(cameras, kStoreChannels); ++cam) markLocked(m, cam, true, false);
    changed();
}

// Fills the days before today, oldest first, and returns how many were added. Dates that already
// have a row are skipped, so a second run does not double the history.
int Store::seed(int days, int cameras)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (days <= 0) return 0;
    if (!openLocked()) return -1;
    cameras = std::min<int>(cameras, kStoreChannels);
    const struct tm today = localOf(now());
    Stmt has(m_db, "SELECT 1 FROM days WHERE year=?1 AND month=?2 AND day=?3");
    Stmt rei(m_db, "INSERT OR REPLACE INTO rei(day_id, hour, ch, normal, event) VALUES(?1, ?2, ?3, ?4, ?5)");
    Stmt item(m_db, kAddItem);
    if (!has.ok() || !rei.ok() || !item.ok()) return -1;
    m_db.exec("BEGIN");
    int filled = 0;
    for (int back = days; back >= 1; --back) {
        struct tm d = today;
        // mktime() brings the day back into range: the first of March less 2 is day -1, which
        // becomes 27 February outside leap years.
        d.tm_mday -= back;
        d.tm_hour = 12; // away from daylight-saving edges
        d.tm_isdst = -1;
        mktime(&d);
        const int y = d.tm_year + 1900, m = d.tm_mon + 1, dd = d.tm_mday;
        has.reset();
        has.bind(1, y).bind(2, m).bind(3, dd);
        if (has.step() == SQLITE_ROW) continue;
        const int day = dayIdLocked(y, m, dd, true);
        if (day < 0) break;
        for (int cam = 0; cam < cameras; ++cam) {
            // The start value depends on the date and the camera alone, so a day looks the same
            // however many days or cameras are seeded.
            uint64_t rng = uint64_t(y) * 10000 + m * 100 + dd + uint64_t(cam) * 1000003;
            uint64_t normal[24] = {}, event[24] = {};
            // event-only cameras record nothing between events
            const bool continuous = cam % 5 != 4;
            bool on[1440];
            std::fill(on, on + 1440, continuous);
            // Up to three whole hours are cleared; the same hour may be drawn twice.
            for (int gaps = int(splitmix(rng) % 4); gaps > 0; --gaps) {
                const int h = int(splitmix(rng) % 24);
                std::fill(on + h * 60, on + h * 60 + 60, false);
            }
            for (int i = 0; i < 1440; ++i)
                if (on[i]) normal[i / 60] |= uint64_t(1) << (i % 60);
            for (int n = int(splitmix(rng) % 5); n > 0; --n) {
                static const int kinds[] = {kItemSensor, kItemMotion, kItemVideoLoss, kItemText};
                const int kind = kinds[splitmix(rng) % 4];
                const int secs = int(splitmix(rng) % 86400);
                const int dur = 5 + int(splitmix(rng) % 115);
                // Both end minutes are marked, and an event running past midnight is cut at minute
                // 1439. One at second 3590 lasting 20 marks minutes 59 and 60: bit 59 of hour 0
                // and bit 0 of hour 1.
                for (int s = secs / 60; s <= std::min(1439, (secs + dur) / 60); ++s)
                    event[s / 60] |= uint64_t(1) << (s % 60);
                std::string text;
                if (kind == kItemText) {
                    const int qty = 1 + int(splitmix(rng) % 9), price = 100 + int(splitmix(rng) % 9900);
                    // The price is in hundredths, and its last two digits are written one by one
                    // to keep a leading zero: 1205 becomes 12.05.
                    text = "ITEM " + std::to_string(cam * 100 + qty) + "  QTY " + std::to_string(qty) + "  PRICE " +
                           std::to_string(price / 100) + "." + std::to_string(price % 100 / 10) +
                           std::to_string(price % 10);
                }
                item.reset();
                item.bind(1, day).bind(2, kind + cam).bind(3, secs).bind(4, dur).bind(5, 0).bind(6, 0).bind(7, text);
                item.step();
            }
            for (int h = 0; h < 24; ++h) {
                // An hour without recording gets no row.
                if (!normal[h] && !event[h]) continue;
                rei.reset();
                rei.bind(1, day).bind(2, h).bind(3, cam).bind(4, int64_t(normal[h])).bind(5, int64_t(event[h]));
                rei.step();
            }
            // one recording item per run of recorded minutes
            for (int i = 0; i < 1440;) {
                if (!on[i]) {
                    ++i;
                    continue;
                }
                // With hour 9 cleared, minutes 0 to 539 give an item at second 0 of 32400 seconds,
                // and 600 to 1439 one at second 36000 of 50400. An event-only camera has no such
                // run.
                int j = i;
                while (j < 1440 && on[j]) ++j;
                item.reset();
                item.bind(1, day).bind(2, kItemRecord + cam).bind(3, i * 60).bind(4, (j - i) * 60);
                item.bind(5, cam % 3).bind(6, (cam + dd) % 6).bind(7, std::string());
                item.step();
                i = j;
            }
        }
        ++filled;
    }
    m_db.exec("COMMIT");
    changed();
    return filled;
}

int Store::historyFromFile()
{
    return SimIni().number(QString(), QStringLiteral("history"), 0, 1, 366);
}

// Opens the caller's own connection without taking m_mutex and never creates a file, so a missing
// store is reported as false.
bool Store::openFile(Db& db)
{
    const std::string path = hostPath(productPath());
    return QFileInfo::exists(QString::fromStdString(path)) && db.open(path, false);
}

// Drops the connection and the state in memory; the file stays and is opened again at the next
// use. Clearing m_broken allows new attempts after a failed replacement.
void Store::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_db.close();
    changed();
    m_panic = false;
    std::fill(std::begin(m_eventUntil), std::end(m_eventUntil), time_t(0));
    clearSegmentsLocked();
    m_havePlan = false;
    m_broken = false;
    m_held = false;
    m_notices.clear();
}

} // namespace dal
