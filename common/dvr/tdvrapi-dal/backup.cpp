// Backup media and the backup engine: device requests of the windows, the backup jobs and the backup callback.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "app/tstring.h"

#include <QMetaObject>
#include <QTimer>

#include <cstring>
#include <mutex>
#include <string>

namespace
{

// More date records than any disk holds: a larger count from the device layer is cut to it.
const int kMaxBackupDates = 65536;

// The NUL-terminated text of a fixed byte field.
template <size_t N> std::string fieldText(const char (&field)[N])
{
    // The length is bounded by the field, so a text that fills it without a closing NUL is not
    // read past its end.
    return std::string(field, strnlen(field, N));
}

// Ready for a scan: a USB device, or an optical drive with a disc in it.
int deviceReady(const BackupDevReport& r)
{
    return r.dev[1].type == 2 || (r.dev[0].type == 1 && r.dev[0].capacity > 0) ? 1 : 0;
}

// The backup codes that only pass one notification on, with the job's end or the device layer's range where they
// bring one. val1 kInfo passes the callback's number; the text is a text id (0 none), after the copy's size twice
// (head) and with the layer's status text as the title (status) where the row says so.
constexpr int kInfo = -0x7fff;
// A row replaces a case of runBackup's switch: takeRange stores the range that came with the
// callback, ends clears the busy flag, and sig to rs become the notification's code and three
// values.
struct BackupRow {
    int type;
    const char* trace; // null: no trace
    bool takeRange, ends;
    int sig, val1, val2, rs;
    bool status, head;
    int text;
};
// Disc-image failure and the two burning results end the job but report through
// SIG_BACKUP_PROGRESS, not SIG_BACKUP_END; the two failures carry their own callback code in val2
// so a receiver can tell them from ordinary progress.
const BackupRow kBackupRows[] = {
    {CBT_BACKUP_ESTI_STOPPED, "CBT_BACKUP_ESTI_STOPPED..", true, true, SIG_BACKUP_END, BackupEnd_EstimateStopped, 0, 1,
     false, false, 240},
    {CBT_BACKUP_ESTI_END, "CBT_BACKUP_ESTI_END.. ", true, true, SIG_BACKUP_END, 0, 0, 1, false, false, 0},
    {CBT_BACKUP_COPY_START, "CBT_BACKUP_COPY_START..", false, false, SIG_BACKUP_PROGRESS, 0, 0, 0, false, false, 190},
    {CBT_BACKUP_COPY_FAILED, "CBT_BACKUP_COPY_FAILED..", false, true, SIG_BACKUP_END, BackupEnd_CopyFailed, 0, 0, false,
     false, 204},
    {CBT_BACKUP_COPY_FAILED_NODATA, "CBT_BACKUP_COPY_FAILED_NODATA..", false, true, SIG_BACKUP_END, BackupEnd_NoData, 0,
     0, false, false, 236},
    {CBT_BACKUP_COPY_STOPPED, "CBT_BACKUP_COPY_STOPPED..", false, true, SIG_BACKUP_END, BackupEnd_CopyStopped, 0, 0,
     false, false, 240},
    {CBT_BACKUP_MKISO_START, "CBT_BACKUP_MKISO_START..", false, false, SIG_BACKUP_PROGRESS, 0, 0, 0, true, true, 345},
    {CBT_BACKUP_MKISO_PROG, "CBT_BACKUP_MKISO_PROG..", false, false, SIG_BACKUP_PROGRESS, kInfo, 0, 0, true, true, 345},
    {CBT_BACKUP_MKISO_FAILED, nullptr, false, true, SIG_BACKUP_PROGRESS, 0, CBT_BACKUP_MKISO_FAILED, 0, true, true,
     346},
    {CBT_BACKUP_BURNING_START, "CBT_BACKUP_BURNING_START..", false, false, SIG_BACKUP_PROGRESS, 0, 0, 0, true, true,
     347},
    {CBT_BACKUP_BURNING_PROG, "CBT_BACKUP_BURNING_PROG..", false, false, SIG_BACKUP_PROGRESS, kInfo, 0, 0, true, true,
     347},
    {CBT_BACKUP_BURNING_SUCCESS, "CBT_BACKUP_BURNING_SUCCESS..", false, true, SIG_BACKUP_PROGRESS, 100, 0, 0, true,
     true, 348},
    {CBT_BACKUP_BURNING_FAILED, "CBT_BACKUP_BURNING_FAILED..", false, true, SIG_BACKUP_PROGRESS, 0,
     CBT_BACKUP_BURNING_FAILED, 0, true, true, 349},
    {CBT_BACKUP_BURNING_FIXATE, "CBT_BACKUP_BURNING_FIXATE..", false, false, SIG_BACKUP_PROGRESS, 100, 0, 0, true, true,
     350},
};

// Null means the code needs handling of its own, and runBackup goes on to its switch.
const BackupRow* backupRow(int type)
{
    for (const BackupRow& r : kBackupRows)
        if (r.type == type) return &r;
    return nullptr;
}

} // namespace

int TDVRAPI::isBackupBusy(int kind)
{
    // Only kind 0 asks about the backup; other kinds are answered as not busy.
    if (kind != 0) return 0;
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    return m_backup.busy;
}

// The result does not come back from this call. runBackup receives it as CBT_BACKUP_SCAN_BD and
// sends SIG_BD_DETECT with the window and action ids stored here, so they must be in place before
// the scan starts.
int TDVRAPI::detectExtSd(int win, int act)
{
    dvrTrace("TDVRAPI::detectExtSd.. win_id:%d act_id:%d", win, act);
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        m_backup.winId = win;
        m_backup.actId = act;
    }
    // Called with the lock released, because the backup callback takes the same non-recursive
    // mutex.
    DalBackupScanBd();
    return 0;
}

int TDVRAPI::selectExtSd(int win, int act, unsigned bd)
{
    dvrTrace("TDVRAPI::selectExtSd.. bd_id:%d", int(bd));
    // Just two devices are known, 0 and 1. Larger ids become 1, and so does a -1 passed as
    // unsigned.
    const int id = bd > 1 ? 1 : int(bd);
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        m_backup.actId = act;
        m_backup.bdId = id;
        m_backup.winId = win;
    }
    return DalBackupSetBd(id);
}

// Whatever was mounted is first unmounted and its database closed, then the device is selected.
// With mount 0 it stays selected but unmounted.
int TDVRAPI::mountExtSd(int win, int act, int mount, unsigned bd)
{
    dvrTrace("TDVRAPI::mountExtSd.. win_id:%d act_id:%d mount:%d bd_id:%d", win, act, mount, int(bd));
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        m_backup.actId = act;
        m_backup.winId = win;
    }
    DalBackupUmount();
    DalBackupCloseDb();
    DalBackupSetBd(int(bd));
    if (mount) DalBackupMount();
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    m_backup.bdId = bd > 1 ? 1 : int(bd);
    return 0;
}

void TDVRAPI::umountExtSd()
{
    dvrTrace("TDVRAPI::umountExtSd");
    DalBackupUmount();
    DalBackupCloseDb();
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    // Without its medium no job can go on, so the busy flag is dropped here as well.
    m_backup.busy = 0;
}

// The masks are stored so that a later setBackupFilter with the same values does nothing. The
// dates are not ready on return by this call's own doing: they are stored when CBT_BACKUP_OPEN_DB
// arrives.
int TDVRAPI::openBackupDb(unsigned camOff, unsigned audOff)
{
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        m_backup.camOff = camOff;
        m_backup.audOff = int32_t(audOff);
    }
    dvrTrace("TDVRAPI::openBackupDb.. camoff:%08x audoff:%08x", camOff, audOff);
    return DalBackupOpenDb(camOff, audOff) >= 0 ? 1 : 0;
}

void TDVRAPI::freeBackupDates()
{
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        // A fresh vector is assigned instead of clearing in place; copies handed out by backup()
        // keep their own data.
        m_backup.dates = QVector<BackupDate>();
    }
    m_search.importedDb = 0;
}

void TDVRAPI::setBackupFilter(unsigned camOff, int audOff)
{
    dvrTrace("TDVRAPI::setBackupFilter.. camoff:%08x audoff:%d", camOff, audOff);
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        // Unchanged masks return before the device layer is asked to filter again.
        if (m_backup.camOff == camOff && m_backup.audOff == audOff) return;
        m_backup.camOff = camOff;
        m_backup.audOff = audOff;
    }
    DalBackupSetFilter(camOff, uint32_t(audOff));
}

int TDVRAPI::setBackupType(int type)
{
    dvrTrace("TDVRAPI::setBackupType.. type:%d", type);
    return DalBackupSetType(type);
}

int TDVRAPI::estimateBackup(const BackupRange* range)
{
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        // Set before the request, since the callback that ends the estimate clears the flag and
        // may run before this call returns. A refused request takes it back below.
        m_backup.busy = 1;
    }
    if (DalBackupEstiRange(range) >= 0) return 1;
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    m_backup.busy = 0;
    return 0;
}

int TDVRAPI::startBackup(const BackupRange* range)
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    const auto* addr = dvrprops::section<IDX_PROP_NETADDR>(1);
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    // The temporary string lives until the end of the full statement, so the pointer is valid
    // during the call but not after it.
    DalBackupSetDvrInfo(addr ? fieldText(addr->name).c_str() : "");
    // Bounded by the number of name entries, as the loop indexes cam with it.
    const int count = dev ? qBound(0, int(dev->videos), int(kCameraEntries)) : 0;
    for (int n = 0; n < count; ++n) DalBackupSetCamName(n, cams ? fieldText(cams->cam[n].name).c_str() : "");
    if (DalBackupStart(range) < 0) return 0;
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    m_backup.busy = 1;
    return 1;
}

int TDVRAPI::stopBackup()
{
    const int r = DalBackupStop();
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    // The flag is cleared whatever the device layer returned; the caller gets that result
    // unchanged.
    m_backup.busy = 0;
    return r;
}

// All four values are copied under one lock and so belong together. Copying the date list is
// cheap, because QVector shares its data until one side changes it.
TDVRAPI::BackupView TDVRAPI::backup() const
{
    std::lock_guard<std::mutex> lock(m_backup.lock.mutex);
    return {m_backup.dates, m_backup.range, m_backup.report, m_backup.bdId};
}

int bridge::copyPercent(int done, int total)
{
    // The product is taken in 64 bits, as done * 100 overflows an int from 21474837 MB on. 30 of
    // 120 gives 25, and a total of 0, as before any CBT_BACKUP_COPY_SIZE, gives 0 instead of a
    // division by zero.
    return total > 0 ? int(int64_t(done) * 100 / total) : 0;
}

// A static function can be given to the device layer as a plain callback; ctx carries the object
// whose member does the work, and a null ctx is ignored.
int TDVRAPI::CbBackup(void* ctx, int type, int info, const BackupRange* range, const char* status)
{
    dvrTrace("======== CbBackup : %llx %d %s========", static_cast<unsigned long long>(quintptr(ctx)), type,
             status ? status : "");
    if (ctx) static_cast<TDVRAPI*>(ctx)->runBackup(type, info, range, status);
    dvrTrace("======== CbBackup end ========");
    return 0;
}

int TDVRAPI::CbTestBackup(void* ctx, int type, int info, const BackupRange* range, const char* status)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runTestBackup(type, info, range, status);
    return 0;
}

void TDVRAPI::runTestBackup(int type, int, const BackupRange*, const char*)
{
    if (type != CBT_BACKUP_SCAN_BD) return;
    BackupDevReport report{};
    DalBackupGetBd(&report);
    int win, act;
    {
        std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
        m_backup.report = report;
        win = m_backup.winId;
        act = m_backup.actId;
    }
    emit sg_dvrNotify(SIG_BD_DETECT, win, act, deviceReady(report), QString(), QString());
}

// Each callback first refreshes the device report, then is served either by its row in kBackupRows
// or by the switch. State is read and changed under the lock, and the lock is released before a
// notification goes out.
void TDVRAPI::runBackup(int type, int info, const BackupRange* range, const char* status)
{
    const QString s = QString::fromUtf8(status ? status : "");
    dvrTrace("TDVRAPI::runBackup.. type:%d info:%08x status:%s", type, unsigned(info), qUtf8Printable(s));

    BackupDevReport report{};
    // Fetched into a local before locking, so the device layer is not called with the mutex held.
    DalBackupGetBd(&report);
    std::unique_lock<std::mutex> lock(m_backup.lock.mutex);
    m_backup.report = report;
    // Both ids are copied here because the notifications below are sent after the unlock, when
    // another request may already have replaced them.
    const int win = m_backup.winId;
    const int act = m_backup.actId;

    if (const BackupRow* row = backupRow(type)) {
        if (row->trace) dvrTrace("%s", row->trace);
        // the range the device layer worked out replaces the stored one; without one the stored one stays
        if (row->takeRange && range) m_backup.range = *range;
        if (row->ends) m_backup.busy = 0;
        // the head of the disc-image and burning texts shows the copy's size twice
        const QString head =
            row->head ? QString::asprintf("[%d MB/%d MB] ", m_backup.copyTotal, m_backup.copyTotal) : QString();
        // A slot connected directly runs inside emit; if it called backup() or isBackupBusy() with
        // the lock still held, the thread would block on its own mutex.
        lock.unlock();
        // With a copyTotal of 700 a row with a head gives "[700 MB/700 MB] " followed by the text
        // of its id.
        const QString text = row->text ? head + TString::uiText(row->text) : head;
        emit sg_dvrNotify(row->sig, row->val1 == kInfo ? info : row->val1, row->val2, row->rs,
                          row->status ? s : QString(), text);
        return;
    }

    switch (type) {
    case CBT_BACKUP_OPEN_DB:
        dvrTrace("CBT_BACKUP_OPEN_DB!!");
        lock.unlock();
        // The dates are stored before the notification so that its receiver finds the new list in
        // backup(). storeBackupDates locks for itself, hence the unlock above.
        storeBackupDates();
        emit sg_dvrNotify(SIG_BD_DB, win, act, info, QString(), QString());
        break;
    case CBT_BACKUP_SCAN_BD:
        dvrTrace("CBT_BACKUP_SCAN_BD..");
        lock.unlock();
        emit sg_dvrNotify(SIG_BD_DETECT, win, act, deviceReady(report), QString(), QString());
        break;
    case CBT_BACKUP_SET_BD:
        dvrTrace("CBT_BACKUP_SET_BD.. bd_id:%d", info);
        lock.unlock();
        emit sg_dvrNotify(SIG_BD_INFO, win, act, info, QString(), QString());
        break;
    case CBT_BACKUP_INFO_BD:
        dvrTrace("CBT_BACKUP_INFO_BD.. bd_id:%d", info);
        lock.unlock();
        // The same notification as for CBT_BACKUP_SET_BD, but with -1 as the action, since it does
        // not answer a stored request.
        emit sg_dvrNotify(SIG_BD_INFO, win, -1, info, QString(), QString());
        break;
    case CBT_BACKUP_MOUNT:
        dvrTrace("CBT_BACKUP_MOUNT!!");
        lock.unlock();
        emit sg_dvrNotify(SIG_BD_MOUNT, win, act, info, QString(), QString());
        break;
    case CBT_BACKUP_NO_SPACE:
        lock.unlock();
        backupNoSpace();
        break;
    case CBT_BACKUP_ESTI_START:
        dvrTrace("CBT_BACKUP_ESTI_START..");
        break;
    case CBT_BACKUP_ESTI_PROG:
        dvrTrace("CBT_BACKUP_ESTI_PROG.. space:%d", info);
        lock.unlock();
        // The last value, 1, marks progress of an estimate, as in the estimate rows of the table;
        // progress of a copy sends 0.
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, 0, 0, 1, QString(), QString::asprintf("[0 MB/%d MB]", info));
        break;
    case CBT_BACKUP_COPY_SIZE:
        dvrTrace("CBT_BACKUP_COPY_SIZE.. t_space:%d", info);
        // Kept for the codes that follow: copy progress is measured against it, and the disc-image
        // and burning texts show it. The lock is released when the function returns.
        m_backup.copyTotal = info;
        break;
    case CBT_BACKUP_COPY_PROG:
    case CBT_BACKUP_COPY_SUCCESS: {
        const bool success = type == CBT_BACKUP_COPY_SUCCESS;
        dvrTrace(success ? "CBT_BACKUP_COPY_SUCCESS.. space:%d" : "CBT_BACKUP_COPY_PROG.. space:%d", info);
        const int done = info, total = m_backup.copyTotal;
        lock.unlock();
        const QString text = QString::asprintf(success ? "[%d MB/%d MB] " : "[%d MB/%d MB]", done, total);
        // Success reports a fixed 100, so the bar ends full even when the copied size falls short
        // of the announced total.
        emit sg_dvrNotify(SIG_BACKUP_PROGRESS, success ? 100 : bridge::copyPercent(done, total), 0, 0, QString(), text);
        break;
    }
    case CBT_BACKUP_COPY_CHANGED: {
        if (range) m_backup.range = *range;
        dvrTrace("CBT_BACKUP_COPY_CHANGED..");
        // Taken from the stored range, which is the new one if the callback brought one. The
        // division is decimal: a size of 2500000000 shows as 2500 MB.
        const unsigned long long mb = m_backup.range.size / 1000000u;
        lock.unlock();
        emit sg_dvrNotify(SIG_BACKUP_END, BackupEnd_RangeChanged, 0, 0, s,
                          QString::asprintf("[0 MB/%llu MB] ", mb) + TString::uiText(238));
        break;
    }
    case CBT_BACKUP_COPY_END:
        dvrTrace("CBT_BACKUP_COPY_END..");
        m_backup.busy = 0;
        lock.unlock();
        // The pop-up is hidden before the end is announced, so a message shown in answer to the
        // end is not hidden by this signal.
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, QString(), s);
        emit sg_dvrNotify(SIG_BACKUP_END, 0, 0, 0, QString(), s);
        break;
    default:
        break;
    }
}

// The list is built in a local vector without the lock and then swapped in whole, so readers see
// either the old list or the finished new one.
void TDVRAPI::storeBackupDates()
{
    // A count of zero or less skips the filling, and the stored list becomes empty.
    const int count = qMin(DalBackupNumDate(), kMaxBackupDates);
    QVector<BackupDate> dates;
    if (count > 0) {
        dates.resize(count);
        // Zeroed first, so a record the device layer does not fill holds zeros and not leftover
        // memory.
        std::memset(dates.data(), 0, size_t(count) * sizeof(BackupDate));
        for (int i = 0; i < count; ++i) DalBackupGetDateInfo(i, &dates[i]);
        dvrTrace("openBackupDb.. num_date:%d", count);
    }
    std::lock_guard<std::mutex> lock(m_backup.lock.mutex);
    m_backup.dates = dates;
}

void TDVRAPI::backupNoSpace()
{
    const QString title = TString::uiText(11), text = TString::uiText(237);
    emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, title, text);
    // the hide and the end follow a moment later, timed on the GUI thread rather than by sleeping here
    QMetaObject::invokeMethod(
        this,
        [this, title, text] {
            // The delay is 3 milliseconds. A timer needs the event loop of the thread it is
            // started on, which a callback thread need not have, so the queued call moves this to
            // the object's thread. The texts are captured by value because this function has
            // returned by then.
            QTimer::singleShot(3, this, [this, title, text] {
                emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, title, text);
                emit sg_dvrNotify(SIG_BACKUP_END, BackupEnd_NoSpace, 0, 0, title, text);
            });
        },
        Qt::QueuedConnection);
}
