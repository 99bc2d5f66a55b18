// The simulated disks: targets, sizes, use, temperatures and S.M.A.R.T. health from the settings file; format and
// check run as jobs on the layer's thread and report through the encoder notification callback.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simini.h"
#include "libdal/simjobs.h"
#include "libdal/simstorage.h"
#include "libdal/simstore.h"

#include "root/dvrpath.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

using dal::core;

// A default DiskSim has loaded false, so assigning a fresh one over g_disks makes the next access
// read the settings file again.
struct DiskSim {
    bool loaded = false;
    dalsim::Disk disks[DAL_MAX_DISKS];
    bool mirror = false;
    bool failSdInfo = false;
    int autoDelete = 0;
};

std::mutex g_diskLock; // guards g_disks
DiskSim g_disks;

// The runner is built at the first call, so no other static initializer can meet it unbuilt.
dal::StepRunner& jobs()
{
    static dal::StepRunner runner;
    return runner;
}

// The caller holds g_diskLock. The settings are read once and kept, so a later edit of the file
// shows only after resetStorage(). A slot whose section has none of the listed keys keeps its
// default; when no slot has a section, slot 0 gets a ready-made hard disk.
void loadLocked()
{
    if (g_disks.loaded) return;
    g_disks = DiskSim();
    g_disks.loaded = true;
    const dal::SimIni ini;
    bool any = false;
    for (int i = 0; i < DAL_MAX_DISKS; ++i) {
        const QString group = QStringLiteral("disk%1").arg(i);
        if (!ini.hasAny(group, {"type", "model", "size", "used", "temperature", "health", "tests", "errors",
                                "formatted", "dirty"}))
            continue;
        any = true;
        dalsim::Disk& d = g_disks.disks[i];
        const auto value = [&](const char* key, const QVariant& fallback = QVariant()) {
            return ini.value(group, QLatin1String(key), fallback);
        };
        const QString type = value("type", QStringLiteral("none")).toString();
        // Any other text, a misspelt one too, gives 0: a slot without a disk.
        d.type = type == QLatin1String("hdd") ? 1 : type == QLatin1String("cd") ? 2 : 0;
        d.model = value("model").toString().toStdString();
        // parseBytes() answers -1 for text it cannot read; the lower bound turns that into 0, so
        // totals never go down.
        d.size = std::max<int64_t>(0, dal::parseBytes(value("size", 0)));
        d.used = std::max<int64_t>(0, dal::parseBytes(value("used", 0)));
        d.temperature = ini.number(group, QStringLiteral("temperature"), 35, -40, 200);
        d.healthy = value("health", QStringLiteral("good")).toString() != QLatin1String("bad");
        d.tests = ini.number(group, QStringLiteral("tests"), 0, 0, 1000000);
        d.errors = ini.number(group, QStringLiteral("errors"), 0, 0, 1000000);
        // A hard disk counts as formatted unless the file says otherwise; the other types start
        // unformatted.
        d.formatted = value("formatted", d.type == 1).toBool();
        d.dirty = value("dirty", false).toBool();
    }
    if (!any) {
        dalsim::Disk& d = g_disks.disks[0];
        d.type = 1;
        d.model = "SIM-HDD 1TB";
        d.size = 1000000000000LL;
        d.temperature = 35;
        d.formatted = true;
        // the days of recordings the store is given (`history`) fill the disk, a fiftieth of it a day
        const int64_t days = ini.number(QString(), QStringLiteral("history"), 0, 0, 366);
        // With the size above, a fiftieth is 20 GB: a history of 10 gives 200 GB used, and from 50
        // days on the disk is simply full.
        d.used = std::min(d.size, days * (d.size / 50));
    }
    g_disks.mirror = ini.value(QStringLiteral("storage"), QStringLiteral("mirror"), false).toBool();
}

// Runs f on the loaded state under g_diskLock. The mutex is not recursive, so f must not call
// withDisks() or anything built on it. The plain auto return type yields a copy, so no reference
// into g_disks outlives the lock.
template <typename F> auto withDisks(F&& f)
{
    std::lock_guard<std::mutex> lock(g_diskLock);
    loadLocked();
    return f(g_disks);
}

// Works on its own copy of the callbacks and is called with g_diskLock released, so a handler may
// query the disks from inside the notification.
void encNotify(int type, int val1, int val2, const char* msg)
{
    const dal::Callbacks cb = core().callbacks();
    if (cb.encNotify.fn) cb.encNotify.fn(cb.encNotify.ctx, type, val1, val2, msg);
}

// A disk job: progress texts of each disk in turn, then the change, then the disks mount again.
struct DiskJob {
    int code;                 // CBT_ENC_FORMAT or CBT_ENC_HDD_CHECK
    const char* label;        // "Format" or "Check"
    std::vector<int> targets; // the hard disks it works on
    std::function<void(DiskSim&)> apply;
    size_t next = 0; // progress step: slot index * 5 + quarter
};

// Each run of the lambda does one step and returns true while more remain. The shared pointer it
// holds keeps the job alive after the function that posted it has returned.
void postDiskJob(std::shared_ptr<DiskJob> job)
{
    jobs().post([job]() -> bool {
        const size_t total = job->targets.size() * 5;
        if (job->next < total) {
            // With targets {0, 2} and next at 7, this picks slot 2, and the percentage is 2 * 25,
            // so the text reads "HDD3 50%". No text says 100: the mount notification marks the
            // end.
            const int slot = job->targets[job->next / 5];
            const int percent = int(job->next % 5) * 25;
            ++job->next;
            // The text lives on this step's stack, so a handler that wants it later has to copy
            // it.
            char msg[64];
            std::snprintf(msg, sizeof msg, "%s HDD%d %d%%", job->label, slot + 1, percent);
            encNotify(job->code, 0, 0, msg);
            return true;
        }
        // The change and the mirror flag are handled under one lock, so the mount notification
        // reports the state this job has just left. With no targets, the first step already comes
        // here.
        const bool mirror = withDisks([&](DiskSim& s) {
            job->apply(s);
            return s.mirror;
        });
        encNotify(CBT_ENC_SD_MOUNT, mirror ? 1 : 0, 0, "");
        encNotify(CBT_ENC_SD_RESTART, 0, 0, "");
        return false;
    });
}

// A negative value selects every hard disk; a slot number selects that slot, or nothing when it
// holds no hard disk.
std::vector<int> hardDisks(int only)
{
    return withDisks([&](DiskSim& s) {
        std::vector<int> out;
        for (int i = 0; i < DAL_MAX_DISKS; ++i)
            if (s.disks[i].type == 1 && (only < 0 || only == i)) out.push_back(i);
        return out;
    });
}

} // namespace

namespace dal
{

QString settingsFile()
{
    return dvrPath(QStringLiteral("/dvr/dalsim.ini"));
}

// Reads sizes such as "1.5 TB": the B goes first, then T sets the unit to 1e12, and 1.5 remains to
// be multiplied. Units are decimal, not powers of 1024. Empty or unreadable text, a negative value
// or one above the limit gives -1.
int64_t parseBytes(const QVariant& value)
{
    QString t = value.toString().trimmed().toUpper();
    if (t.endsWith(QLatin1Char('B'))) t.chop(1);
    double unit = 1;
    if (!t.isEmpty()) {
        const QChar last = t.back();
        const double units[] = {1e3, 1e6, 1e9, 1e12};
        // A digit in last place is not found and gives -1, so the unit stays 1 and no character is
        // cut off.
        const int idx = QStringLiteral("KMGT").indexOf(last);
        if (idx >= 0) {
            unit = units[idx];
            t.chop(1);
        }
    }
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok) * unit;
    // past a petabyte is no size of this layer's (and 9e18 would not fit the result)
    return ok && v >= 0 && v <= 1e15 ? int64_t(v) : -1;
}

void resetStorage()
{
    // The jobs go first, so that a queued format does not change the fresh disks. This comes
    // before the lock because the last step of a job takes g_diskLock itself.
    jobs().clear();
    std::lock_guard<std::mutex> lock(g_diskLock);
    g_disks = DiskSim();
}

} // namespace dal

extern "C" {

// Either pointer may be null; a list needs room for DAL_MAX_DISKS entries. Usage covers formatted
// hard disks together: 200 GB used on a 1 TB disk gives 20.0, and an unformatted second disk does
// not alter that. A simulated failure returns before either output is written.
int DalEncrGetSdInfo(SdInfo* list, double* usage)
{
    core().record(__func__, dal::args(list, usage));
    return withDisks([&](DiskSim& s) {
        if (s.failSdInfo) return -1;
        int64_t used = 0, size = 0;
        for (int i = 0; i < DAL_MAX_DISKS; ++i) {
            const dalsim::Disk& d = s.disks[i];
            if (d.type == 1 && d.formatted) {
                used += d.used;
                size += d.size;
            }
            if (!list) continue;
            SdInfo& e = list[i];
            std::memset(&e, 0, sizeof e);
            e.type = d.type;
            e.health = d.type == 1 && d.healthy ? 1 : 0;
            std::snprintf(e.model, sizeof e.model, "%s", d.model.c_str());
            if (d.type != 1) continue;
            e.raw_bytes = d.size;
            e.used_bytes = d.formatted ? d.used : 0;
            e.db_bytes = d.formatted ? d.size : 0;
        }
        if (usage) *usage = size > 0 ? double(used) * 100.0 / double(size) : 0.0;
        return 0;
    });
}

// The disk field names the first formatted hard disk, or -1 when there is none. A dirty disk is
// still present (status 1) but not good until a check or a format clears the flag.
int Db6CheckSd(DiskCheck* check)
{
    core().record(__func__, dal::args(check));
    if (!check) return 0;
    std::memset(check, 0, sizeof *check);
    withDisks([&](DiskSim& s) {
        check->disk = -1;
        check->mirror = s.mirror ? 1 : 0;
        for (int i = 0; i < DAL_MAX_DISKS; ++i) {
            const dalsim::Disk& d = s.disks[i];
            if (d.type != 1) continue;
            check->disks[i].status = 1;
            check->disks[i].good = d.healthy && !d.dirty ? 1 : 0;
            check->has_db[i] = d.formatted ? 1 : 0;
            if (d.formatted && check->disk < 0) check->disk = i;
        }
    });
    return 0;
}

int DalEncrGetSmart(SmartEntry* list, int flag)
{
    core().record(__func__, dal::args(list, flag));
    if (!list) return 0;
    withDisks([&](DiskSim& s) {
        for (int i = 0; i < DAL_MAX_DISKS; ++i) {
            const dalsim::Disk& d = s.disks[i];
            list[i] = SmartEntry{};
            if (d.type != 1) continue;
            list[i].tests = d.tests;
            list[i].errors = d.errors;
            list[i].temperature = d.temperature;
        }
    });
    return 0;
}

// Finds the earliest day that has at least one recorded minute; a day with items but no minute
// bits does not count. It reads through its own connection, and gives zeros when the store cannot
// be opened or holds no such day.
int DalEncrGetRecInfo(int* year, int* month, int* day)
{
    core().record(__func__, dal::args(year, month, day));
    int v[3] = {0, 0, 0};
    dal::Db db;
    if (dal::Store::openFile(db)) {
        dal::Stmt q(db.get(), "SELECT year, month, day FROM days d WHERE EXISTS (SELECT 1 FROM rei r WHERE"
                              " r.day_id = d.id AND (r.normal | r.event) != 0) ORDER BY year, month, day LIMIT 1");
        if (q.step() == SQLITE_ROW)
            for (int i = 0; i < 3; ++i) v[i] = int(q.col(i));
    }
    if (year) *year = v[0];
    if (month) *month = v[1];
    if (day) *day = v[2];
    return 0;
}

int DalEncrSetAd(int seconds)
{
    core().record(__func__, dal::args(seconds));
    withDisks([&](DiskSim& s) { s.autoDelete = seconds; });
    return 0;
}

int DalEncrSetSmart(int on, int day, int seconds)
{
    return dal::recorded(__func__, on, day, seconds);
}

// Returns before the work is done: 0 means that the job was queued, and its progress and end come
// as notifications. Slot numbers format one disk; -1 and -2 both take all hard disks, and only
// then does flag set or clear mirroring.
int DalEncrFormatSd(int disk, int flag)
{
    core().record(__func__, dal::args(disk, flag));
    if (disk < -2 || disk >= DAL_MAX_DISKS) return -1;
    auto job = std::make_shared<DiskJob>();
    job->code = CBT_ENC_FORMAT;
    job->label = "Format";
    job->targets = hardDisks(disk >= 0 ? disk : -1);
    // The lambda gets its own copy of the list. Holding the job pointer instead would make the job
    // own itself and never be freed.
    const std::vector<int> targets = job->targets;
    job->apply = [targets, disk, flag](DiskSim& s) {
        for (int i : targets) {
            s.disks[i].formatted = true;
            s.disks[i].used = 0;
            s.disks[i].dirty = false;
        }
        if (disk < 0) s.mirror = flag != 0;
    };
    postDiskJob(job);
    return 0;
}

int DalEncrFsckSd(void)
{
    core().record(__func__, "");
    auto job = std::make_shared<DiskJob>();
    job->code = CBT_ENC_HDD_CHECK;
    job->label = "Check";
    job->targets = hardDisks(-1);
    // Works on the disks as they are when the job ends, not on the targets, which serve the
    // progress texts.
    job->apply = [](DiskSim& s) {
        for (dalsim::Disk& d : s.disks)
            if (d.type == 1) d.dirty = false;
    };
    postDiskJob(job);
    return 0;
}
}

namespace dalsim
{

// Returns a copy, so changes need setDisk(); a slot out of range gives a default Disk.
Disk disk(int slot)
{
    if (slot < 0 || slot >= DAL_MAX_DISKS) return Disk();
    return withDisks([&](DiskSim& s) { return s.disks[slot]; });
}

void setDisk(int slot, const Disk& d)
{
    if (slot < 0 || slot >= DAL_MAX_DISKS) return;
    withDisks([&](DiskSim& s) { s.disks[slot] = d; });
}

bool mirror()
{
    return withDisks([](DiskSim& s) { return s.mirror; });
}

void failSdInfo(bool fail)
{
    withDisks([&](DiskSim& s) { s.failSdInfo = fail; });
}

int autoDelete()
{
    return withDisks([](DiskSim& s) { return s.autoDelete; });
}

// A format or check returns before its change is applied, so a caller that wants to see the result
// in disk() or mirror() waits here first.
void waitDiskJobs()
{
    jobs().waitIdle();
}

} // namespace dalsim
