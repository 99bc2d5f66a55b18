// The simulated recording store (internal): per camera and minute what was recorded, the event items and the date
// records, in one SQLite database per disk ("/data%d/data.db6" under the root prefix).
#pragma once

#include "libdal/dal.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace dal
{

// Kinds of list items by the first type code of their range.
enum ItemKind { kItemRecord = 0, kItemSensor = 32, kItemMotion = 64, kItemVideoLoss = 96, kItemText = 128 };

enum { kStoreChannels = 20 };

// An open SQLite connection; closes itself. It keeps the statements it has prepared (see Stmt) until it closes.
class Db
{
public:
    Db() = default;
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db() { close(); }

    // Opens an existing file (create: makes it and its schema), waiting up to busyMs for another writer. False on
    // failure, with the SQLite result in error().
    bool open(const std::string& hostPath, bool create, int busyMs = 2000);
    int error() const { return m_error; }
    // Makes a new store file without a journal (a copy written once, removed when it fails). False on failure.
    bool createPlain(const std::string& hostPath);
    void close();
    sqlite3* get() const { return m_db; }
    bool exec(const char* sql);

private:
    friend class Stmt;
    struct Kept {
        sqlite3_stmt* st = nullptr;
        bool busy = false; // lent to a Stmt now
    };
    bool fail(int rc);

    sqlite3* m_db = nullptr;
    int m_error = SQLITE_OK;
    std::unordered_map<std::string, Kept> m_kept; // by SQL text
};

// A prepared statement with bound parameters. Made from a Db it is prepared once per open connection and lent:
// at the end of its scope it is reset (its read ends) and goes back; made from a bare connection it finalises itself.
class Stmt
{
public:
    Stmt(Db& db, const char* sql);
    Stmt(sqlite3* db, const char* sql);
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt();

    bool ok() const { return m_st != nullptr; }
    Stmt& bind(int i, int64_t v);
    Stmt& bind(int i, const std::string& blob);
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, else an error.
    int step();
    void reset();
    int64_t col(int i) const;
    std::string blob(int i) const;

private:
    sqlite3_stmt* m_st = nullptr;
    Db::Kept* m_kept = nullptr;
};

// The host path of a product path ("/data0/data.db6" -> "$DVR_ROOT/data0/data.db6").
std::string hostPath(const char* productPath);

// The writer of the disk's store: the encoder's ticks, the events, the seeded history. Any thread; one lock.
class Store
{
public:
    static Store& instance();

    // Product path of the store of disk 0, the disk in use.
    static const char* productPath() { return "/data0/data.db6"; }

    // The device clock, at which the store records.
    static time_t now();

    // A notice for the encoder-notification callback, delivered by the caller outside the store's lock.
    struct Notice {
        int type;
        std::string msg;
    };

    // One tick of the layer: while recording adds this second's minute for each camera that `plan` (the encoder
    // configuration the recorder answered, DAL_MAX_CAMERAS records; null: every camera records continuously) has
    // recording now. Never waits for the database: a store another process holds is skipped this tick (and said
    // once, and once more when it records again); a damaged one is kept aside under another name and a new one
    // started. Returns the notices to deliver; each is also written to the standard error.
    std::vector<Notice> tick(bool recording, int cameras, const EncCamCfg* plan = nullptr);
    // An event of a camera or input while recording: an item, and event recording of that camera.
    void event(int type, int camera, const char* text);
    void setPanic(bool on, int cameras);

    // Date record of a date, made when missing; -1 on failure.
    int dayId(int year, int month, int day);
    // A further date record of a date (as after the clock was set back); -1 on failure.
    int addDay(int year, int month, int day);
    // Marks minute (0-1439) of a date record for the cameras of mask.
    bool addMinutes(int dayId, int minute, uint32_t mask, bool event);
    // An item of a date record; the row id, -1 on failure.
    int64_t addItem(int dayId, int type, int secs, int duration, int res, int fidx, const std::string& text);
    // Fills the `days` days before today's date deterministically; dates that hold a record are skipped.
    // Returns the number of days filled, -1 on failure.
    int seed(int days, int cameras);

    // Days of history the settings file asks for ("/dvr/dalsim.ini", `history=N`, 0-366), 0 without.
    static int historyFromFile();
    // Opens the store's file in a connection of its own, for reading; false when there is none.
    static bool openFile(Db& db);

    // Forgets the panic, the open segments, the plan and the connection (the file stays).
    void reset();

    // Moves on after every write of the store: a reader that kept what it read may keep it while this stays.
    uint64_t generation() const { return m_generation.load(std::memory_order_acquire); }

private:
    bool openLocked();
    // A database result that says the file is no usable store (rather than busy or short of room).
    static bool damaged(int rc, const std::string& path);
    // Keeps the damaged file aside, starts a new store and queues the notices.
    void rebuildLocked();
    // Notes the result of a write: a damaged store is rebuilt, one another process holds is said.
    void checkLocked(int rc);
    // Says, once, that another process holds the store, when `rc` is its busy or locked result.
    void heldLocked(int rc);
    void noticeLocked(int type, const std::string& msg);
    void clearSegmentsLocked();
    int dayIdLocked(int year, int month, int day, bool fresh);
    // A second of the device clock, its local time and its date record (-1 when that failed).
    struct Moment {
        time_t t;
        struct tm local;
        int day;
    };
    Moment momentLocked(time_t t);
    // The result of the last statement that did not succeed, SQLITE_DONE when all did.
    int markLocked(const Moment& m, int camera, bool event, bool item);
    void changed() { m_generation.fetch_add(1, std::memory_order_release); }

    std::atomic<uint64_t> m_generation{0};
    std::mutex m_mutex; // guards everything below
    Db m_db;
    bool m_panic = false;
    time_t m_eventUntil[kStoreChannels] = {};
    int64_t m_segItem[kStoreChannels] = {}; // recording item open per camera, 0 none
    time_t m_segStart[kStoreChannels] = {};
    time_t m_segLast[kStoreChannels] = {};
    bool m_havePlan = false; // the recorder answered the encoder configuration
    EncCamCfg m_plan[kStoreChannels] = {};
    bool m_broken = false; // a rebuild failed: no store until the next reset
    bool m_held = false;   // another process holds the store: said, until a tick records again
    std::vector<Notice> m_notices;
};

} // namespace dal
