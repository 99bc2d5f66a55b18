// The simulated backup media: USB sticks and an optical writer from the settings file. Scan, select, mount, the
// backup view of the recording store, estimate and copy run as jobs on the layer's thread and report through the
// backup callback; a copy writes the chosen cameras and time range of the store into the medium as a file.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simbackup.h"
#include "libdal/simini.h"
#include "libdal/simjobs.h"
#include "libdal/simstorage.h"
#include "libdal/simstore.h"

#include "root/dvrpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

using dal::core;

// A backup file is a recording store of its own (the tables of the disk's store, so search opens it as it opens a
// disk) with what was backed up, the names of the recorder and its cameras, and the video of every camera-minute.
const char kBackupSchema[] = "CREATE TABLE backup(version INT, type INT, cam_off INT, aud_off INT, from_time TEXT,"
                             " to_time TEXT, dvr_name BLOB);"
                             "CREATE TABLE cameras(ch INTEGER PRIMARY KEY, name BLOB);"
                             "CREATE TABLE video(day_id INT, secs INT, ch INT, data BLOB);";

// Bytes a backup file holds beyond its camera-minutes, as the estimate counts them.
const int64_t kHeadBytes = 4096;

// Room a medium keeps free beyond a backup.
const int64_t kSpareBytes = 50000000;

// The state the DalBackup calls share with the jobs, held under g_lock. An estimate or copy takes
// its own snapshot of the dates, filter, names and sizes when it is accepted, so later setters do
// not change it; what it still looks up here is the stop request and whether its medium is
// present.
struct BackupSim {
    bool loaded = false;
    std::vector<dalsim::Medium> media;
    int64_t minuteBytes = 65536;
    // Device number as DalBackupSetBd gives it: 0 the optical writer, 1 the stick.
    int selected = 1;
    bool mounted = false;
    bool dbOpen = false;
    // BackupRange::from_idx and to_idx are positions in this list, so a range means nothing
    // without the list it was made from.
    std::vector<BackupDate> dates;
    uint32_t camOff = 0;
    uint32_t audOff = 0;
    int type = 0;
    std::string dvrName;
    std::string camNames[DAL_MAX_CAMERAS];
    int job = 0; // id of the estimate or copy that runs, 0 none
    // Belongs to the job named above; acceptJob clears it, so a stop asked of one job does not hit
    // the next.
    bool stop = false;
};

std::mutex g_lock; // guards g_bk
BackupSim g_bk;

dal::StepRunner& jobs()
{
    static dal::StepRunner runner;
    return runner;
}

// Does not check the name itself: names from the settings file have passed plainName, which keeps
// the path inside /media.
QString folderOf(const std::string& name)
{
    return dvrPath(QStringLiteral("/media/") + QString::fromStdString(name));
}

// The mount point: a link to the mounted medium's folder, else an empty folder. A folder that holds files of its
// own (a root prepared by hand) is left as it is, mounted or not.
QString mountPoint()
{
    return dvrPath(QStringLiteral("/backup"));
}

// Removes the link, not what it points to, and puts an empty folder in its place so that the mount
// point still exists. Takes no lock; the callers hold g_lock.
void unmountFolder()
{
    const QString at = mountPoint();
    if (!QFileInfo(at).isSymLink()) return;
    QFile::remove(at);
    QDir().mkpath(at);
}

// Makes the mount point show the medium's folder. The link test comes first because isDir follows
// links: a link left from an earlier mount would otherwise be taken for a real folder.
bool mountFolder(const std::string& name)
{
    const QString at = mountPoint(), folder = folderOf(name);
    if (!QDir().mkpath(folder)) return false;
    const QFileInfo point(at);
    if (point.isSymLink()) {
        QFile::remove(at);
    } else if (point.isDir()) {
        // Hidden and system entries count as content. Such a folder is reported as mounted though
        // no link is made; the copy does not mind, as it writes to the medium's own folder and not
        // through this path.
        if (!QDir(at).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) return true;
        QDir().rmdir(at);
    } else if (point.exists()) {
        return false;
    }
    // The link is relative, for example media/USB1, so it holds as long as the two folders keep
    // their places to each other.
    return QFile::link(QDir(point.path()).relativeFilePath(folder), at);
}

// Refuses a name that would leave the media folder or name that folder itself.
bool plainName(const QString& n)
{
    return !n.isEmpty() && !n.contains(QLatin1Char('/')) && n != QLatin1String(".") && n != QLatin1String("..");
}

// Needs g_lock held. Does its work once, at the first withBackup after the start or after
// resetBackup.
void loadLocked()
{
    if (g_bk.loaded) return;
    // The assignment also clears the loaded flag, so the flag has to be set after it.
    g_bk = BackupSim();
    g_bk.loaded = true;
    const dal::SimIni ini;
    for (int i = 0; i < 16; ++i) {
        const QString group = QStringLiteral("medium%1").arg(i);
        // Numbers may have gaps: medium0 and medium3 alone give two media, in that order.
        if (!ini.hasAny(group, {"name", "kind", "capacity"})) continue;
        const QString name = ini.value(group, QStringLiteral("name")).toString();
        dalsim::Medium m;
        m.name = name.toStdString();
        // Anything but "optical", a missing kind included, makes a stick.
        m.kind = ini.value(group, QStringLiteral("kind")).toString() == QLatin1String("optical") ? 1 : 2;
        // An unreadable capacity comes back as -1 and counts as 0. A stick with capacity 0 is
        // still plugged in, while an optical writer with capacity 0 is listed with no disc in it.
        m.capacity = std::max<int64_t>(0, dal::parseBytes(ini.value(group, QStringLiteral("capacity"), 0)));
        m.present = m.kind == 2 || m.capacity > 0;
        if (plainName(name)) g_bk.media.push_back(m);
    }
    // The defaults also apply when groups exist but none has a usable name.
    if (g_bk.media.empty()) {
        g_bk.media.push_back({"USB1", 2, 8000000000LL, true});
        g_bk.media.push_back({"DVD", 1, 0, false});
    }
    // Without the setting the text 64K is parsed, which gives 64000 bytes because K is a power of
    // 1000. The 65536 of the struct stays when the value is unreadable, zero or above the limit
    // below.
    const int64_t minute =
        dal::parseBytes(ini.value(QStringLiteral("backup"), QStringLiteral("minute"), QStringLiteral("64K")));
    // a camera-minute is read from the store as one value: at most 64 MB
    if (minute > 0 && minute <= 64000000) g_bk.minuteBytes = minute;
    for (const dalsim::Medium& m : g_bk.media)
        if (m.present) QDir().mkpath(folderOf(m.name));
    // nothing is mounted when the device starts
    unmountFolder();
}

// Runs f on the loaded state under g_lock and returns its result by value. The mutex is not
// recursive: f must not call withBackup again, nor acceptJob, mediumThere or a JobId method.
// Callbacks are made after it returns, so that they may call the DalBackup functions.
template <typename F> auto withBackup(F&& f)
{
    std::lock_guard<std::mutex> lock(g_lock);
    loadLocked();
    return f(g_bk);
}

// The medium shown as device 0 (the first optical writer) or 1 (the first stick plugged in); null when none.
const dalsim::Medium* deviceMedium(const BackupSim& s, int dev)
{
    // The optical writer is returned even without a disc, so callers look at present as well. The
    // pointer goes into s.media and is good only while the lock is held.
    for (const dalsim::Medium& m : s.media)
        if (dev == 0 ? m.kind == 1 : (m.kind == 2 && m.present)) return &m;
    return nullptr;
}

// Walks the folder at each call, subfolders and hidden files included, so files put there by hand
// and unfinished .part files count as used space.
int64_t folderBytes(const std::string& name)
{
    int64_t n = 0;
    QDirIterator it(folderOf(name), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        n += it.fileInfo().size();
    }
    return n;
}

// Call it without g_lock, since the receiver may call back into this layer. The callback set is
// copied first and used from the copy. The status text and the range live only as long as the
// call.
void backupCall(int type, int info, const BackupRange* range = nullptr, const std::string& status = std::string())
{
    const dal::Callbacks cb = core().callbacks();
    if (cb.backup.fn) cb.backup.fn(cb.backup.ctx, type, info, range, status.c_str());
}

// No blocks means size 0, not a bare header. With 64000 bytes a minute, 100 blocks give 4096 +
// 6400000 = 6404096 bytes, which mbOf reports as 6.
int64_t sizeOf(int64_t blocks, int64_t minuteBytes)
{
    return blocks > 0 ? kHeadBytes + blocks * minuteBytes : 0;
}

// Sizes are reported in whole MB of 1,000,000 bytes, truncated, as the backup window shows them.
int mbOf(int64_t bytes)
{
    return int(bytes / 1000000);
}

// A camera-minute of the store that a range takes.
struct Block {
    int date; // index in the date list
    int sec;  // second of the day the minute starts
    int ch;
    // Orders by date, then time, then camera. The write phase of a copy relies on this: the
    // cameras of one minute must stand next to each other to be written in one step.
    bool operator<(const Block& o) const
    {
        return date != o.date ? date < o.date : sec != o.sec ? sec < o.sec : ch < o.ch;
    }
};

// The part of the day that date `idx` of the list has in the range, in seconds [start, end); false outside it.
bool spanOfDate(const std::vector<BackupDate>& dates, const BackupRange& r, int idx, double* start, double* end)
{
    // The first date starts at from_time, the last ends at to_time and dates between are whole.
    // From date 1 at 82800 to date 3 at 3600 gives [82800, 86400), [0, 86400) and [0, 3600). A
    // range outside the list, or with from after to, gives no span at all.
    const int n = int(dates.size());
    const int from = r.from_idx, to = r.to_idx;
    if (idx < 0 || idx >= n || from < 0 || to >= n || from > to || idx < from || idx > to) return false;
    *start = idx == from ? r.from_time : 0.0;
    *end = idx == to ? r.to_time : 86400.0;
    return true;
}

// The minutes of an hour that the span touches, a bit each: a minute partly inside counts.
uint64_t minutesOfHour(int hour, double start, double end)
{
    // Bit m stands for minute m, as in the hour rows of the store. For hour 10 and the span 36030
    // to 36120, minute 0 (36000 to 36060) and minute 1 (36060 to 36120) are touched and minute 2
    // starts at the end, so the result is 3.
    uint64_t bits = 0;
    for (int m = 0; m < 60; ++m) {
        const int sec = hour * 3600 + m * 60;
        if (sec + 60 > start && sec < end) bits |= uint64_t(1) << m;
    }
    return bits;
}

// The blocks of date `idx` of the list that lie in the range, for the cameras not excluded.
void blocksOfDate(dal::Db& db, const std::vector<BackupDate>& dates, const BackupRange& r, uint32_t camOff, int idx,
                  std::vector<Block>* out)
{
    double start = 0, end = 0;
    if (!spanOfDate(dates, r, idx, &start, &end)) return;
    // Normal and event minutes are merged, so a minute recorded both ways is one block and is
    // counted once.
    dal::Stmt q(db.get(), "SELECT hour, ch, normal | event FROM rei WHERE day_id = ?1");
    q.bind(1, dates[size_t(idx)].date_id);
    while (q.step() == SQLITE_ROW) {
        // a damaged store may hold any number: rows out of range are skipped
        if (q.col(0) < 0 || q.col(0) > 23 || q.col(1) < 0 || q.col(1) > 31) continue;
        const int hour = int(q.col(0)), ch = int(q.col(1));
        // A set bit excludes the camera. The shift relies on the row check above, which keeps ch
        // within 0 to 31.
        if (camOff & (1u << ch)) continue;
        const uint64_t bits = uint64_t(q.col(2)) & minutesOfHour(hour, start, end);
        // Bit 5 of hour 10 becomes a block at second 36300.
        for (int m = 0; m < 60; ++m)
            if ((bits >> m) & 1) out->push_back({idx, hour * 3600 + m * 60, ch});
    }
}

// The ids of an estimate or a copy: a job ends once, whether it finishes or the layer drops it.
struct JobId {
    int id = 0;
    explicit JobId(int i) : id(i) {}
    // Ending twice does no harm, and because end compares ids, an old job destroyed late does not
    // clear a newer one. It takes g_lock, so the last reference to a job must not go while that
    // lock is held. A copy of a JobId would end the job when the copy is destroyed.
    ~JobId() { end(); }
    void end()
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (g_bk.job == id) g_bk.job = 0;
    }
    bool stopAsked()
    {
        std::lock_guard<std::mutex> lock(g_lock);
        return g_bk.job == id && g_bk.stop;
    }
};

// Claims the single job slot shared by estimates and copies and returns the new id, or 0 when a
// job runs, the backup view is not open, or a stick is needed and not mounted.
int acceptJob(bool needMount)
{
    return withBackup([&](BackupSim& s) {
        // a disc is burnt from an image, not mounted: only a stick has to be
        if (s.job || !s.dbOpen || (needMount && s.selected != 0 && !s.mounted)) return 0;
        // Counts on across resets, so an id from before a reset is not given out again. Guarded by
        // the lock that withBackup holds.
        static int next = 0;
        s.job = ++next;
        s.stop = false;
        return s.job;
    });
}

// ---- Estimate ----

struct Estimate {
    JobId id;
    BackupRange range{};
    std::vector<BackupDate> dates;
    uint32_t camOff = 0;
    int64_t minuteBytes = 0;
    // Stays open from step to step and closes with the job.
    dal::Db db;
    int next = -1; // date in work, -1 before the start
    int64_t blocks = 0;
    explicit Estimate(int i) : id(i) {}
};

// One step of an estimate; true asks for another. A range over dates 0 to 2 takes five steps: the
// start, one for each date, and the end. Without an open store the date steps are left out and the
// end reports size 0.
bool estimateStep(Estimate& e)
{
    if (e.next < 0) {
        dal::Store::openFile(e.db);
        e.next = e.range.from_idx;
        backupCall(CBT_BACKUP_ESTI_START, 0);
        return true;
    }
    BackupRange out = e.range;
    if (e.id.stopAsked()) {
        // A stopped estimate still reports the size counted so far.
        out.size = uint64_t(sizeOf(e.blocks, e.minuteBytes));
        // The slot is freed before the callback, so that the receiver can start the next job from
        // inside it. The other endings keep the same order.
        e.id.end();
        backupCall(CBT_BACKUP_ESTI_STOPPED, 0, &out);
        return false;
    }
    if (e.db.get() && e.next >= 0 && e.next <= e.range.to_idx) {
        std::vector<Block> blocks;
        blocksOfDate(e.db, e.dates, e.range, e.camOff, e.next, &blocks);
        e.blocks += int64_t(blocks.size());
        ++e.next;
        // The value is the running total in MB, not the share of this date.
        backupCall(CBT_BACKUP_ESTI_PROG, mbOf(sizeOf(e.blocks, e.minuteBytes)));
        return true;
    }
    out.size = uint64_t(sizeOf(e.blocks, e.minuteBytes));
    e.id.end();
    backupCall(CBT_BACKUP_ESTI_END, 0, &out);
    return false;
}

// ---- Copy ----

struct Copy {
    // A stick goes Start, Size, Write, Done. The optical writer goes on from Write to Image, Burn
    // and Fixate before Done. Size and Write can also end the job early.
    enum Phase { Start, Size, Write, Image, Burn, Fixate, Done };
    JobId id;
    BackupRange range{};
    std::vector<BackupDate> dates;
    int type = 0; // 0 exe, 1 avi
    uint32_t camOff = 0;
    uint32_t audOff = 0;
    std::string dvrName;
    std::string camNames[DAL_MAX_CAMERAS];
    int64_t minuteBytes = 0;
    // As it was when the job was accepted. Its present flag can be out of date, so mediumThere
    // asks the shared state again.
    dalsim::Medium medium;
    bool optical = false;
    std::vector<Block> blocks;
    size_t next = 0;
    int64_t total = 0;
    int64_t written = 0;
    // Starts at -1 so that the first progress is reported even when it is 0 MB.
    int lastMb = -1;
    int percent = 0;
    // The file carries this name until the copy is complete; the rename to the final name is the
    // last step, so a file without .part is a finished backup.
    QString part;
    QString final;
    dal::Db out; // the backup file while it is written
    Phase phase = Start;
    explicit Copy(int i) : id(i) {}
};

// Looks the medium up by name. A job that was accepted without a medium has an empty name, which
// matches none, as empty names are not loaded.
bool mediumThere(const Copy& c)
{
    return withBackup([&](BackupSim& s) {
        for (const dalsim::Medium& m : s.media)
            if (m.name == c.medium.name) return m.present;
        return false;
    });
}

// Named after the start of the range: 2024-03-05 at second 34210 gives 20240305_093010.exe, and
// _1, _2 and so on are added while the name is taken. Needs a valid from_idx, which holds once the
// copy has found blocks.
QString fileName(const Copy& c)
{
    const BackupDate& d = c.dates[size_t(c.range.from_idx)];
    const int sec = int(c.range.from_time);
    const QString base =
        QString::asprintf("%04d%02d%02d_%02d%02d%02d", d.year, d.month, d.day, sec / 3600, sec / 60 % 60, sec % 60);
    const QString ext = c.type == 1 ? QStringLiteral(".avi") : QStringLiteral(".exe");
    const QDir dir(folderOf(c.medium.name));
    QString name = base + ext;
    for (int n = 1; QFileInfo::exists(dir.filePath(name)); ++n) name = base + QStringLiteral("_%1").arg(n) + ext;
    return dir.filePath(name);
}

// Removes what a copy cut short by a power cut or a kill left on the medium: files named as this layer's copies
// with ".part" after them. Nothing else of the medium is touched.
void removeLeftovers(const QString& folder)
{
    // Follows the names fileName builds plus .part, for example 20240305_093010_1.avi.part. The
    // two must be changed together.
    static const QRegularExpression own(QStringLiteral("^\\d{8}_\\d{6}(_\\d+)?\\.(exe|avi)\\.part$"));
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden | QDir::System))
        if (own.match(name).hasMatch()) dir.remove(name);
}

// Ends a copy that failed: a stopped copy leaves nothing behind; a medium that went away keeps what it had.
bool fail(Copy& c, int code, bool removePart)
{
    // The database is closed before its file is removed. The result is always false, so a step can
    // end the job by returning this call.
    c.out.close();
    if (removePart && !c.part.isEmpty()) QFile::remove(c.part);
    c.id.end();
    backupCall(code, 0);
    return false;
}

// The recording of the range from the store into the backup file: dates, minutes, items and what was backed up.
bool writeIndex(Copy& c)
{
    dal::Db db;
    if (!dal::Store::openFile(db)) return false;
    dal::Db& out = c.out;
    // The whole index is one transaction. When a later statement fails the function just returns,
    // and the caller closes the database and deletes the file.
    if (!out.exec("BEGIN")) return false;
    dal::Stmt head(out.get(), "INSERT INTO backup VALUES(1, ?1, ?2, ?3, ?4, ?5, ?6)");
    // A time of 86400, the end of a day, is written as 24:00:00 of that date, not as the next day.
    const auto stamp = [&](int idx, double t) {
        const BackupDate& d = c.dates[size_t(idx)];
        const int sec = int(t);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, sec / 3600,
                      sec / 60 % 60, sec % 60);
        return std::string(text);
    };
    head.bind(1, c.type).bind(2, int64_t(c.camOff)).bind(3, int64_t(c.audOff));
    head.bind(4, stamp(c.range.from_idx, c.range.from_time)).bind(5, stamp(c.range.to_idx, c.range.to_time));
    head.bind(6, c.dvrName);
    if (head.step() != SQLITE_DONE) return false;
    dal::Stmt cam(out.get(), "INSERT INTO cameras VALUES(?1, ?2)");
    for (int i = 0; i < DAL_MAX_CAMERAS; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped until it is reset, so
        // each reuse starts with a reset.
        cam.reset();
        cam.bind(1, i).bind(2, c.camNames[i]);
        if (cam.step() != SQLITE_DONE) return false;
    }
    dal::Stmt day(out.get(), "INSERT INTO days(id, year, month, day) VALUES(?1, ?2, ?3, ?4)");
    dal::Stmt rei(out.get(), "INSERT INTO rei(day_id, hour, ch, normal, event) VALUES(?1, ?2, ?3, ?4, ?5)");
    dal::Stmt item(out.get(), "INSERT INTO items(day_id, type, secs, duration, res, fidx, text)"
                              " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (int idx = c.range.from_idx; idx >= 0 && idx <= c.range.to_idx; ++idx) {
        double start = 0, end = 0;
        if (!spanOfDate(c.dates, c.range, idx, &start, &end)) continue;
        const BackupDate& d = c.dates[size_t(idx)];
        day.reset();
        // The date keeps its id from the store; the minutes, items and video rows refer to it by
        // that same id.
        day.bind(1, d.date_id).bind(2, d.year).bind(3, d.month).bind(4, d.day);
        if (day.step() != SQLITE_DONE) return false;
        dal::Stmt q(db.get(), "SELECT hour, ch, normal, event FROM rei WHERE day_id = ?1");
        q.bind(1, d.date_id);
        while (q.step() == SQLITE_ROW) {
            const int hour = int(q.col(0)), ch = int(q.col(1));
            if (hour < 0 || hour > 23 || ch < 0 || ch >= 32 || (c.camOff & (1u << ch))) continue;
            // Normal and event minutes stay apart here, unlike in blocksOfDate, but are cut with
            // the same mask, so the index lists the minutes that get video.
            const uint64_t in = minutesOfHour(hour, start, end);
            const uint64_t normal = uint64_t(q.col(2)) & in, event = uint64_t(q.col(3)) & in;
            if (!normal && !event) continue;
            rei.reset();
            rei.bind(1, d.date_id).bind(2, hour).bind(3, ch).bind(4, int64_t(normal)).bind(5, int64_t(event));
            if (rei.step() != SQLITE_DONE) return false;
        }
        dal::Stmt qi(db.get(), "SELECT type, secs, duration, res, fidx, text FROM items WHERE day_id = ?1");
        qi.bind(1, d.date_id);
        while (qi.step() == SQLITE_ROW) {
            const int64_t type = qi.col(0), secs = qi.col(1), duration = qi.col(2);
            // A type holds kind and channel together: 69 is kind 2, motion, on channel 5. Types
            // below 288 are dropped when the bit of their channel is set in the filter; higher
            // ones are kept whatever the filter.
            const int64_t ch = type % 32, kind = type / 32;
            if (type < 0 || (kind < 9 && (c.camOff & (1u << ch)))) continue;
            int64_t from = secs, length = duration;
            if (kind == dal::kItemRecord / 32) {
                // a recording is cut to the range
                const int64_t stop = std::min<int64_t>(secs + std::max<int64_t>(duration, 1), int64_t(end));
                // A recording from 3500 lasting 300 seconds, in a range of 3600 to 7200, becomes
                // 3600 with length 200. A duration of 0 counts as one second, and a recording with
                // nothing left in the range is dropped.
                from = std::max<int64_t>(secs, int64_t(start));
                length = stop - from;
                if (length <= 0) continue;
            } else if (secs < start || secs >= end) {
                continue;
            }
            item.reset();
            item.bind(1, d.date_id).bind(2, type).bind(3, from).bind(4, length).bind(5, qi.col(3)).bind(6, qi.col(4));
            item.bind(7, qi.blob(5));
            if (item.step() != SQLITE_DONE) return false;
        }
    }
    return out.exec("COMMIT");
}

// The video of one camera-minute.
bool writeBlock(Copy& c, dal::Stmt& video, const Block& b)
{
    video.reset();
    // The data is a run of zero bytes of the configured length, so the file grows by what the
    // estimate counts for a camera-minute.
    video.bind(1, c.dates[size_t(b.date)].date_id).bind(2, b.sec).bind(3, b.ch).bind(4, c.minuteBytes);
    return video.step() == SQLITE_DONE;
}

// One step of a copy; true asks for another. A stop is looked at before each step, in the burning
// phases too, and removes the unfinished file.
bool copyStep(Copy& c)
{
    if (c.id.stopAsked()) return fail(c, CBT_BACKUP_COPY_STOPPED, true);
    // The file name without its folder, empty until the Size phase has chosen one.
    const std::string status = QFileInfo(c.final).fileName().toStdString();
    switch (c.phase) {
    case Copy::Start: {
        dal::Db db;
        // Without a store there are no blocks, and the next step ends the job with no data.
        if (dal::Store::openFile(db))
            for (int i = c.range.from_idx; i >= 0 && i <= c.range.to_idx; ++i)
                blocksOfDate(db, c.dates, c.range, c.camOff, i, &c.blocks);
        std::sort(c.blocks.begin(), c.blocks.end());
        c.total = sizeOf(int64_t(c.blocks.size()), c.minuteBytes);
        c.phase = Copy::Size;
        backupCall(CBT_BACKUP_COPY_START, 0);
        return true;
    }
    case Copy::Size: {
        // The size is reported before the checks, so the receiver also sees it when the copy is
        // then refused.
        backupCall(CBT_BACKUP_COPY_SIZE, mbOf(c.total));
        if (c.blocks.empty()) return fail(c, CBT_BACKUP_COPY_FAILED_NODATA, false);
        if (!mediumThere(c)) return fail(c, CBT_BACKUP_COPY_FAILED, false);
        // Must come before the space check, so that the bytes of old leftovers count as free.
        removeLeftovers(folderOf(c.medium.name));
        // With 8000000000 bytes of capacity and 7900000000 in use, 100000000 are free, and the
        // largest backup that passes is 50000000.
        if (c.total + kSpareBytes > c.medium.capacity - folderBytes(c.medium.name)) {
            c.id.end();
            backupCall(CBT_BACKUP_NO_SPACE, 0);
            return false;
        }
        c.final = fileName(c);
        c.part = c.final + QStringLiteral(".part");
        QFile::remove(c.part);
        if (!c.out.createPlain(QFile::encodeName(c.part).toStdString()) || !c.out.exec(kBackupSchema) || !writeIndex(c))
            return fail(c, CBT_BACKUP_COPY_FAILED, true);
        // Counts the header as sizeOf does, so written equals total after the last block.
        c.written = kHeadBytes;
        c.phase = Copy::Write;
        return true;
    }
    case Copy::Write: {
        // With the medium gone the .part file is left there; removeLeftovers clears it at the next
        // copy to that medium.
        if (!mediumThere(c)) return fail(c, CBT_BACKUP_COPY_FAILED, false);
        // one minute of the range, every camera of it, a step
        const Block first = c.blocks[c.next];
        {
            dal::Stmt video(c.out.get(), "INSERT INTO video(day_id, secs, ch, data) VALUES(?1, ?2, ?3, zeroblob(?4))");
            c.out.exec("BEGIN");
            while (c.next < c.blocks.size() && c.blocks[c.next].date == first.date &&
                   c.blocks[c.next].sec == first.sec) {
                if (!writeBlock(c, video, c.blocks[c.next])) return fail(c, CBT_BACKUP_COPY_FAILED, true);
                c.written += c.minuteBytes;
                ++c.next;
            }
            if (!c.out.exec("COMMIT")) return fail(c, CBT_BACKUP_COPY_FAILED, true);
        }
        if (c.next < c.blocks.size()) {
            const int mb = mbOf(c.written);
            // Reported when the whole MB value changes. With four cameras at 64000 bytes a step
            // adds 256000, so about one step in four reports.
            if (mb != c.lastMb) backupCall(CBT_BACKUP_COPY_PROG, mb);
            c.lastMb = mb;
            return true;
        }
        // The database has to be closed before its file is renamed.
        c.out.close();
        backupCall(CBT_BACKUP_COPY_SUCCESS, mbOf(c.total));
        if (c.optical) {
            // The file keeps its .part name through the image and burning phases; Fixate gives it
            // the final name.
            c.phase = Copy::Image;
            c.percent = 0;
            backupCall(CBT_BACKUP_MKISO_START, 0, nullptr, status);
            return true;
        }
        c.phase = Copy::Done;
        if (!QFile::rename(c.part, c.final)) return fail(c, CBT_BACKUP_COPY_FAILED, true);
        c.id.end();
        backupCall(CBT_BACKUP_COPY_END, 0, nullptr, status);
        return false;
    }
    case Copy::Image:
        // No image is made: the percentage alone moves, 50 and 100, then burning begins. Burning
        // likewise takes four steps of 25.
        c.percent += 50;
        backupCall(CBT_BACKUP_MKISO_PROG, c.percent, nullptr, status);
        if (c.percent >= 100) {
            c.phase = Copy::Burn;
            c.percent = 0;
            backupCall(CBT_BACKUP_BURNING_START, 0, nullptr, status);
        }
        return true;
    case Copy::Burn:
        if (!mediumThere(c)) return fail(c, CBT_BACKUP_BURNING_FAILED, false);
        c.percent += 25;
        backupCall(CBT_BACKUP_BURNING_PROG, c.percent, nullptr, status);
        if (c.percent >= 100) {
            c.phase = Copy::Fixate;
            backupCall(CBT_BACKUP_BURNING_FIXATE, 0, nullptr, status);
        }
        return true;
    case Copy::Fixate:
        // A medium pulled out here, or a failed rename, ends the burn as failed and leaves the
        // .part file.
        if (!mediumThere(c) || !QFile::rename(c.part, c.final)) return fail(c, CBT_BACKUP_BURNING_FAILED, false);
        c.phase = Copy::Done;
        c.id.end();
        backupCall(CBT_BACKUP_BURNING_SUCCESS, 0, nullptr, status);
        backupCall(CBT_BACKUP_COPY_END, 0, nullptr, status);
        return false;
    case Copy::Done:
        break;
    }
    return false;
}

} // namespace

namespace dal
{

void resetBackup()
{
    // Before taking g_lock: a dropped job destroys its JobId, which takes that lock itself, so the
    // other order would deadlock.
    jobs().clear();
    std::lock_guard<std::mutex> lock(g_lock);
    g_bk = BackupSim();
}

} // namespace dal

extern "C" {

int DalBackupScanBd(void)
{
    core().record(__func__, "");
    jobs().post([] {
        // The empty call makes sure the settings are loaded before the scan is reported.
        withBackup([](BackupSim&) {});
        backupCall(CBT_BACKUP_SCAN_BD, 0);
        return false;
    });
    return 0;
}

int DalBackupGetBd(BackupDevReport* report)
{
    core().record(__func__, dal::args(report));
    if (!report) return 0;
    // A device that does not exist is left all zero in the report.
    std::memset(report, 0, sizeof *report);
    withBackup([&](BackupSim& s) {
        for (int dev = 0; dev < 2; ++dev) {
            const dalsim::Medium* m = deviceMedium(s, dev);
            if (!m) continue;
            BackupDevInfo& d = report->dev[dev];
            std::snprintf(reinterpret_cast<char*>(d.data), sizeof d.data, "%s", m->name.c_str());
            d.type = dev == 0 ? 1 : 2;
            d.mounted = s.mounted && s.selected == dev ? 1 : 0;
            // A writer without a disc, or a slot with nothing in it, shows no capacity and no use;
            // the writer still shows its name and type.
            d.capacity = m->present ? m->capacity : 0;
            d.used = m->present ? folderBytes(m->name) : 0;
        }
    });
    return 0;
}

int DalBackupSetBd(int dev)
{
    core().record(__func__, dal::args(dev));
    const int id = dev > 0 ? 1 : 0;
    jobs().post([id] {
        withBackup([&](BackupSim& s) {
            // Choosing the other device unmounts the current one; choosing the same device again
            // keeps the mount.
            if (s.selected != id && s.mounted) {
                s.mounted = false;
                unmountFolder();
            }
            s.selected = id;
        });
        backupCall(CBT_BACKUP_SET_BD, id);
        return false;
    });
    return 0;
}

int DalBackupMount(void)
{
    core().record(__func__, "");
    jobs().post([] {
        const bool ok = withBackup([](BackupSim& s) {
            // a disc is burnt from an image: only a stick shows at the mount point
            const dalsim::Medium* m = deviceMedium(s, s.selected);
            s.mounted = m && m->present && (s.selected == 1 ? mountFolder(m->name) : QDir().mkpath(folderOf(m->name)));
            return s.mounted;
        });
        // the mount result as the bridge passes it on: 1 mounted, 0 failed
        backupCall(CBT_BACKUP_MOUNT, ok ? 1 : 0);
        return false;
    });
    return 0;
}

// Takes effect at once, without a job or a callback. A running copy goes on, as it writes to the
// medium's folder and not to the mount point.
int DalBackupUmount(void)
{
    core().record(__func__, "");
    withBackup([](BackupSim& s) {
        s.mounted = false;
        unmountFolder();
    });
    return 0;
}

int DalBackupOpenDb(uint32_t cam_off, uint32_t audio_off)
{
    core().record(__func__, dal::args(cam_off, audio_off));
    // The filter is stored at once for later estimates and copies, while the list of dates is
    // built by the job from the value captured here.
    withBackup([&](BackupSim& s) {
        s.camOff = cam_off;
        s.audOff = audio_off;
    });
    jobs().post([cam_off] {
        std::vector<BackupDate> dates;
        dal::Db db;
        const bool ok = dal::Store::openFile(db);
        if (ok) {
            // Lists a date when at least one camera that is not switched off has a recorded minute
            // in it: a cam_off of 5 leaves cameras 0 and 2 out. Several records of the same date
            // come in the order of their ids.
            dal::Stmt q(db.get(), "SELECT id, year, month, day FROM days d WHERE EXISTS (SELECT 1 FROM rei r WHERE"
                                  " r.day_id = d.id AND (r.normal | r.event) != 0 AND r.ch < 32 AND"
                                  " ((?1 >> r.ch) & 1) = 0) ORDER BY year, month, day, id");
            q.bind(1, int64_t(cam_off));
            while (q.step() == SQLITE_ROW) {
                if (q.col(1) < 1900 || q.col(1) > 9999 || q.col(2) < 1 || q.col(2) > 12 || q.col(3) < 1 ||
                    q.col(3) > 31)
                    continue; // a damaged store's row
                BackupDate d{};
                d.date_id = int32_t(q.col(0));
                d.year = int32_t(q.col(1));
                d.month = int32_t(q.col(2));
                d.day = int32_t(q.col(3));
                dates.push_back(d);
            }
        }
        withBackup([&](BackupSim& s) {
            s.dates = dates;
            // Set even when the store could not be opened. The callback then reports -1, the list
            // is empty, and a copy is accepted but ends with no data.
            s.dbOpen = true;
        });
        backupCall(CBT_BACKUP_OPEN_DB, ok ? 0 : -1);
        return false;
    });
    return 0;
}

int DalBackupCloseDb(void)
{
    core().record(__func__, "");
    withBackup([](BackupSim& s) {
        s.dbOpen = false;
        // A running estimate or copy is not affected, as it holds its own copy of the list.
        s.dates.clear();
    });
    return 0;
}

int DalBackupNumDate(void)
{
    core().record(__func__, "");
    return withBackup([](BackupSim& s) { return int(s.dates.size()); });
}

int DalBackupGetDateInfo(int idx, BackupDate* date)
{
    core().record(__func__, dal::args(idx, date));
    return withBackup([&](BackupSim& s) {
        if (idx < 0 || size_t(idx) >= s.dates.size()) return -1;
        // A null date is allowed and just asks whether the index exists.
        if (date) *date = s.dates[size_t(idx)];
        return 0;
    });
}

// Applies to the next estimate or copy. The list of dates is not built again, so it still follows
// the filter given to DalBackupOpenDb.
int DalBackupSetFilter(uint32_t cam_off, uint32_t audio_off)
{
    core().record(__func__, dal::args(cam_off, audio_off));
    withBackup([&](BackupSim& s) {
        s.camOff = cam_off;
        s.audOff = audio_off;
    });
    return 0;
}

int DalBackupSetType(int type)
{
    core().record(__func__, dal::args(type));
    withBackup([&](BackupSim& s) { s.type = type == 1 ? 1 : 0; });
    return 0;
}

int DalBackupSetDvrInfo(const char* name)
{
    core().record(__func__, dal::args(name));
    // A null name becomes an empty one; a std::string must not be made from a null pointer.
    withBackup([&](BackupSim& s) { s.dvrName = name ? name : ""; });
    return 0;
}

int DalBackupSetCamName(int cam, const char* name)
{
    core().record(__func__, dal::args(cam, name));
    if (cam < 0 || cam >= DAL_MAX_CAMERAS) return -1;
    withBackup([&](BackupSim& s) { s.camNames[cam] = name ? name : ""; });
    return 0;
}

int DalBackupEstiRange(const BackupRange* range)
{
    core().record(__func__, dal::args(range));
    if (!range) return -1;
    const int id = acceptJob(false);
    if (!id) return -1;
    // Shared, so that copies of the posted function refer to one job and its JobId ends once.
    auto e = std::make_shared<Estimate>(id);
    e->range = *range;
    withBackup([&](BackupSim& s) {
        e->dates = s.dates;
        e->camOff = s.camOff;
        e->minuteBytes = s.minuteBytes;
    });
    jobs().post([e] { return estimateStep(*e); });
    return 0;
}

int DalBackupStart(const BackupRange* range)
{
    core().record(__func__, dal::args(range));
    if (!range) return -1;
    const int id = acceptJob(true);
    if (!id) return -1;
    auto c = std::make_shared<Copy>(id);
    c->range = *range;
    withBackup([&](BackupSim& s) {
        c->dates = s.dates;
        c->minuteBytes = s.minuteBytes;
        const dalsim::Medium* m = deviceMedium(s, s.selected);
        if (m) c->medium = *m;
        c->optical = s.selected == 0;
        c->type = s.type;
        c->camOff = s.camOff;
        c->audOff = s.audOff;
        c->dvrName = s.dvrName;
        for (int i = 0; i < DAL_MAX_CAMERAS; ++i) c->camNames[i] = s.camNames[i];
    });
    const int n = int(c->dates.size());
    // A bad range is not refused here: with 0 to -1 the loop over the dates does not run, and the
    // caller hears of it through the no-data callback.
    if (n == 0 || range->from_idx < 0 || range->to_idx >= n || range->from_idx > range->to_idx) {
        c->range.from_idx = 0;
        c->range.to_idx = -1; // nothing to copy: the job ends with no data
    }
    jobs().post([c] { return copyStep(*c); }, true);
    return 0;
}

int DalBackupStop(void)
{
    core().record(__func__, "");
    withBackup([](BackupSim& s) {
        // Just leaves a request. The job sees it at its next step and reports the stop by
        // callback; without a job the call does nothing.
        if (s.job) s.stop = true;
    });
    return 0;
}
}

namespace dalsim
{

std::vector<Medium> media()
{
    return withBackup([](BackupSim& s) { return s.media; });
}

std::string mediumDir(const std::string& name)
{
    return QFile::encodeName(folderOf(name)).toStdString();
}

bool plugMedium(const std::string& name, bool present)
{
    int dev = -1;
    withBackup([&](BackupSim& s) {
        for (Medium& m : s.media) {
            if (m.name != name) continue;
            m.present = present;
            dev = m.kind == 1 ? 0 : 1;
            if (present) QDir().mkpath(folderOf(m.name));
            if (!present && s.selected == dev && s.mounted) {
                s.mounted = false;
                unmountFolder();
            }
        }
    });
    if (dev < 0) return false;
    // Sent after the lock is released, on the event thread and not in the caller's context. It is
    // sent even when the medium already was in the state asked for.
    core().runOnEventThread([dev] { backupCall(CBT_BACKUP_INFO_BD, dev); });
    return true;
}

// Uses the formula and the minute size of the estimate, so the result can be compared with the
// reported sizes.
int64_t backupSize(int64_t cameraMinutes)
{
    const int64_t minute = withBackup([](BackupSim& s) { return s.minuteBytes; });
    return sizeOf(cameraMinutes, minute);
}

void holdBackup(int steps)
{
    jobs().holdAfter(steps);
}

bool waitBackupHeld(int timeoutMs)
{
    return jobs().waitHeld(timeoutMs);
}

void releaseBackup()
{
    jobs().release();
}

void waitBackupIdle()
{
    jobs().waitIdle();
}

} // namespace dalsim
