/*
 * Keeps an event log in a file made of a header and a ring of records of equal size. open checks
 * or creates the file and loads the header into m_hdr; log_write stores a record at slot w_idx,
 * moves the index on and rewrites the header; count and first turn the header into the range of
 * slots a reader passes to read. They share m_hdr and m_fd under m_mutex, which is recursive
 * because log_write calls open, and first calls count, with the lock held.
 */
#include "app/tlog.h"

#include "root/dvrpath.h"
#include "app/textconv.h"
#include "app/tstring.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const int kPathMax = 255;

// Byte order of the file: everything that meets the file passes through these four.
void encodeHeader(const LogHeader& h, uchar* out)
{
    // Clears the reserved bytes too, so they go to the file as zeros.
    std::memset(out, 0, sizeof(LogHeader));
    qToBigEndian<uint32_t>(h.mag, out);
    qToBigEndian<uint32_t>(h.ow, out + 4);
    qToBigEndian<uint32_t>(h.w_idx, out + 8);
}

LogHeader decodeHeader(const uchar* in)
{
    LogHeader h = {};
    h.mag = qFromBigEndian<uint32_t>(in);
    h.ow = qFromBigEndian<uint32_t>(in + 4);
    h.w_idx = qFromBigEndian<uint32_t>(in + 8);
    return h;
}

void encodeRecord(const LogRecord& r, uchar* out)
{
    // The order here is the order in the file, two bytes each. The eight fields end at 16, text
    // takes 20 bytes up to 36, and contents takes 40 up to 76, the record size.
    const uint16_t fields[] = {r.year, r.month, r.day, r.hour, r.minute, r.second, r.type, r.reserved};
    for (int i = 0; i < 8; ++i) qToBigEndian<uint16_t>(fields[i], out + 2 * i);
    std::memcpy(out + 16, r.text, sizeof r.text);
    std::memcpy(out + 36, r.contents, sizeof r.contents);
}

LogRecord decodeRecord(const uchar* in)
{
    LogRecord r = {};
    uint16_t* fields[] = {&r.year, &r.month, &r.day, &r.hour, &r.minute, &r.second, &r.type, &r.reserved};
    for (int i = 0; i < 8; ++i) *fields[i] = qFromBigEndian<uint16_t>(in + 2 * i);
    std::memcpy(r.text, in + 16, sizeof r.text);
    std::memcpy(r.contents, in + 36, sizeof r.contents);
    // The file may hold a field filled to its last byte; ending both here lets readers treat them
    // as C strings.
    r.text[sizeof r.text - 1] = 0;
    r.contents[sizeof r.contents - 1] = 0;
    return r;
}

LogHeader freshHeader()
{
    LogHeader h = {};
    h.mag = TLog::Magic;
    return h;
}

// Copies a UTF-8 text into a field, cut before a character that does not fit whole.
void copyText(char* field, int size, const char* src)
{
    if (!src) return;
    // qstrnlen reads at most size bytes, so a long src is not scanned to its end. Passing size and
    // not size - 1 lets the cut see that there is more: 25 bytes for the 20-byte text count as 20
    // and are cut to 19 or fewer. No NUL is written, so the field must already be zeroed.
    const int len = utf8PrefixLength(src, int(qstrnlen(src, size)), size - 1);
    std::memcpy(field, src, len);
}

// Qt formats a message before it filters it: lines are formatted only when someone reads them.
bool tracing()
{
    return QLoggingCategory::defaultCategory()->isDebugEnabled();
}

// The local time of now from one clock read. localtime_r keeps the time zone it loaded; tzset once a minute picks
// up a zone given by TZ (the recorder names its zone file there and reloads it when it changes the zone).
struct tm localNow()
{
    static std::atomic<time_t> s_zoneLoaded{0};
    const time_t now = ::time(nullptr);
    // When several threads find the minute over, the exchange lets one of them through to tzset.
    time_t last = s_zoneLoaded.load(std::memory_order_relaxed);
    // a clock set backwards reloads it too
    if ((now - last >= 60 || now < last) && s_zoneLoaded.compare_exchange_strong(last, now)) ::tzset();
    struct tm t = {};
    ::localtime_r(&now, &t);
    return t;
}

struct CodeName {
    unsigned code;
    int id;
};

// Maps event codes to TString ids. The codes have gaps, so they are searched for and not computed;
// a code without an entry shows no name.
const CodeName kCodeNames[] = {
    {LOG_SYSTEM_START, 207},    {LOG_SYSTEM_SHUTDOWN, 208},    {LOG_SYSTEM_UPGRADE, 209}, {LOG_ABNORMAL_RESET, 210},
    {LOG_PANIC_START, 211},     {LOG_PANIC_STOP, 212},         {LOG_LOGIN, 213},          {LOG_LOGOUT, 214},
    {LOG_AUTO_OUT, 215},        {LOG_SETUP_START, 216},        {LOG_SETUP_STOP, 217},     {LOG_SEARCH_START, 218},
    {LOG_SEARCH_STOP, 219},     {LOG_BACKUP_START, 220},       {LOG_BACKUP_STOP, 221},    {LOG_PTZ_START, 222},
    {LOG_PTZ_STOP, 223},        {LOG_NET_CONNECT, 224},        {LOG_NET_UPGRADE, 225},    {LOG_EMAIL_SEND, 226},
    {LOG_CABLE_CONNECTED, 227}, {LOG_CABLE_DISCONNECTED, 228}, {LOG_NTP_TIMECHANGE, 229}, {LOG_SMART_ERROR, 230},
    {LOG_HDD_OVERHEAT, 231},
};

} // namespace

TLog::TLog(const char* path)
{
    open(path);
}

TLog::~TLog()
{
    close();
}

void TLog::open(const char* path)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // log_write passes m_path's own bytes, so they are copied before m_path is assigned.
    const QByteArray kept = QByteArray(path ? path : "").left(kPathMax); // path may be m_path itself
    m_path = kept;
    m_hdr = {};
    if (m_fd >= 0) { // never leak the previous descriptor
        ::close(m_fd);
        m_fd = -1;
    }
    const QByteArray file = QFile::encodeName(dvrPath(QFile::decodeName(m_path)));

    // never through a link, nor into anything but a plain file (a device or a pipe would block or mislead)
    m_fd = ::open(file.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st = {};
    // An opened file is judged through its descriptor. If opening failed although the name exists,
    // as for a link or a directory, lstat looks at the name itself. A plain file that merely
    // cannot be opened is not moved aside.
    const bool notPlain = m_fd >= 0 ? ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)
                                    : errno != ENOENT && ::lstat(file.constData(), &st) == 0 && !S_ISREG(st.st_mode);
    if (notPlain) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        // moved aside, untouched, and a fresh log started in its place
        const QByteArray aside = file + ".bad";
        qWarning("TLog: %s is not a plain file; it is moved to %s and a new log is started", file.constData(),
                 aside.constData());
        if (std::rename(file.constData(), aside.constData()) != 0) {
            qWarning("TLog: cannot move %s: %s", file.constData(), strerror(errno));
            // The log stays closed with m_path kept, so the next log_write tries again.
            return;
        }
    }
    if (m_fd >= 0) {
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        // Zeroed, so that a short read decodes to zeros where bytes are missing.
        uchar buf[sizeof(LogHeader)] = {};
        const ssize_t got = ::pread(m_fd, buf, sizeof buf, 0);
        m_hdr = decodeHeader(buf);
        bool bad = false;
        if (got < ssize_t(sizeof buf)) {
            qDebug("TLog::TLog read hdr error!!");
            bad = true;
        }
        if (m_hdr.mag != Magic) {
            qDebug("TLog::TLog mag:%08x Error!!!!", m_hdr.mag);
            bad = true;
        }
        // An index equal to Slots passes, because log_write wraps it before use.
        if (m_hdr.w_idx > Slots) {
            qDebug("TLog::TLog w_idx:%d Error!!", int(m_hdr.w_idx));
            bad = true;
        }
        if (m_hdr.ow > 1) {
            qDebug("TLog::TLog ow:%d Error!!", int(m_hdr.ow));
            bad = true;
        }
        if (bad) {
            // Only the header is replaced. The old records stay in their slots until overwritten,
            // but count() no longer offers them.
            m_hdr = freshHeader();
            writeHeader();
        }
        return;
    }

    // O_EXCL creates the file only if the name is still free, so nothing that appeared in the
    // meantime is opened or overwritten.
    m_fd = ::open(file.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0) {
        qDebug("TLog::TLog open failed!! err:%s", strerror(errno));
        return;
    }
    m_hdr = freshHeader();
    writeHeader();
}

void TLog::log_write(unsigned type, const char* text, const char* contents)
{
    // The zeroing also ends the two texts, since copyText writes no NUL.
    LogRecord rec = {};
    const struct tm now = localNow();
    rec.year = uint16_t(now.tm_year + 1900);
    rec.month = uint16_t(now.tm_mon + 1);
    rec.day = uint16_t(now.tm_mday);
    rec.hour = uint16_t(now.tm_hour);
    rec.minute = uint16_t(now.tm_min);
    rec.second = uint16_t(std::min(now.tm_sec, 59)); // a leap second shows as :59, as QTime has it
    rec.type = uint16_t(type);
    copyText(rec.text, sizeof rec.text, text);
    copyText(rec.contents, sizeof rec.contents, contents);
    if (contents && tracing()) qDebug("TLog::log_write.. contents:%s", rec.contents);

    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // reopened under the lock, so two writers that find the file closed open it once
    if (m_fd < 0) open(m_path.constData());
    if (m_fd < 0) return;

    // Kept so that a failed write gives the slot back and the next record uses it again.
    const LogHeader saved = m_hdr;
    // Only an index loaded from the file can be 5000 here, as the increment below wraps at once.
    if (m_hdr.w_idx >= Slots) {
        m_hdr.ow = 0;
        m_hdr.w_idx = 0;
        writeHeader();
    }
    uchar buf[RecordSize];
    encodeRecord(rec, buf);
    // The header is as long as one record, hence the + 1: slot 0 starts at byte 76 and slot 4999
    // at 380000.
    const ssize_t ret = ::pwrite(m_fd, buf, sizeof buf, off_t(m_hdr.w_idx + 1) * RecordSize);
    if (ret != ssize_t(sizeof buf)) {
        qDebug("TLog::log_write PWRITE Error!! ret:%d", int(ret));
        m_hdr = saved;
        return;
    }
    // After slot 4999 the index becomes 5000, goes back to 0 and ow is set, so the next record
    // replaces the oldest.
    if (++m_hdr.w_idx >= Slots) {
        m_hdr.w_idx = 0;
        m_hdr.ow = 1;
    }
    // Written after the record: if the process stops between the two, the header still names this
    // slot as the next one and does not count a record that may be incomplete.
    writeHeader();
    m_last = rec;
}

int TLog::read(int slot, LogRecord* rec)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0 || !rec) return 0;
    uchar buf[RecordSize] = {};
    const off_t offset = (off_t(slot) + 1) * RecordSize;
    // A slot past the end of the file gives a short read and so ends as 0 below.
    const ssize_t got = offset >= 0 ? ::pread(m_fd, buf, sizeof buf, offset) : -1;
    if (got != ssize_t(sizeof buf)) {
        *rec = {};
        return 0;
    }
    *rec = decodeRecord(buf);
    return 1;
}

int TLog::count()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0) return 0;
    // A wrapped ring is full, but the 250 oldest slots are held back, so the records offered are
    // not the next to be overwritten.
    if (m_hdr.ow == 1) return Viewable;
    return int(qMin<uint32_t>(m_hdr.w_idx, Viewable));
}

int TLog::first()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd < 0) return 0;
    // With w_idx 100 after a wrap this is 5100 - 4750 = 350, and a reader takes slots 350 to 4999
    // and then 0 to 99. Unwrapped with w_idx 4800 it is 50; with 10 it is 0.
    return int(m_hdr.w_idx + m_hdr.ow * Slots) - count();
}

LogRecord TLog::lastrecord()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A copy of the last record this object stored successfully, all zero before the first; a
    // record whose write failed is not kept here.
    return m_last;
}

void TLog::close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_fd >= 0) ::close(m_fd);
    // m_path is kept, so a later log_write can reopen the file.
    m_fd = -1;
}

QString TLog::text(const LogRecord& rec) const
{
    QString s;
    for (const CodeName& c : kCodeNames) {
        if (c.code == rec.type) {
            s = TString::uiText(c.id);
            break;
        }
    }
    // The lengths are bounded by the field sizes, as a record passed in by a caller need not end
    // its texts with a NUL.
    const QString contents = QString::fromUtf8(rec.contents, int(qstrnlen(rec.contents, sizeof rec.contents)));
    const QString text = QString::fromUtf8(rec.text, int(qstrnlen(rec.text, sizeof rec.text)));
    // Contents "a" and text "b" give the event name followed by " a[b]"; an empty part is left out
    // together with its blank or brackets.
    if (!contents.isEmpty()) s += QLatin1Char(' ') + contents;
    if (!text.isEmpty()) s += QLatin1Char('[') + text + QLatin1Char(']');
    return s;
}

// Needs m_fd open and m_mutex held. The fsync flushes the whole file, so it also brings the record
// written just before to the disk.
bool TLog::writeHeader()
{
    uchar buf[sizeof(LogHeader)];
    encodeHeader(m_hdr, buf);
    const bool ok = ::pwrite(m_fd, buf, sizeof buf, 0) == ssize_t(sizeof buf);
    ::fsync(m_fd);
    return ok;
}
