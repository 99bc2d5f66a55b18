// Long jobs of the worker thread, their status texts, and the paged lists of a folder and of the event log.
#include "dvr/tdvrapi.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrth.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "app/textconv.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace
{

// Text numbers handed to TString::uiText for the status window.
enum {
    TXT_UPGRADE = 167,
    TXT_PLEASE_WAIT = 190,
    TXT_SYSLOG_EXPORT = 336,
    TXT_CONF_EXPORT = 337,
};

// The status title of a worker job, 0 for none.
int jobTitle(int mode)
{
    switch (mode) {
    case TDvrTh::ModeExportConf:
        return TXT_CONF_EXPORT;
    case TDvrTh::ModeUpgrade:
        return TXT_UPGRADE;
    case TDvrTh::ModeSaveLog:
        return TXT_SYSLOG_EXPORT;
    default:
        return 0;
    }
}

// Shows the job's title and starts it on the worker; -1 when another job runs.
int startJob(TDVRAPI* api, int mode, const char* name)
{
    TDvrTh* th = api->worker();
    // There is one worker, so a second job is refused with -1 rather than queued.
    if (!th || th->isRunning()) return -1;
    // Sent before start(), so the status window is announced ahead of any progress text from the
    // job.
    emit api->sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(jobTitle(mode)), TString::uiText(TXT_PLEASE_WAIT));
    if (!th->readyForrun(mode, QString::fromUtf8(name ? name : ""))) return -1;
    th->start();
    return 0;
}

// The part of a name after its last ".", empty when it has none.
QByteArray extension(const QByteArray& name)
{
    // "a.tar.gz" gives "gz", and a name ending in a dot gives an empty part, just like a name
    // without one.
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot + 1);
}

} // namespace

void TDVRAPI::finishJobs()
{
    if (m_dvrTh) m_dvrTh->stop();
}

int TDVRAPI::saveLog(const char* name)
{
    return startJob(this, TDvrTh::ModeSaveLog, name);
}

int TDVRAPI::exportConf(const char* name)
{
    dvrTrace("TDVRAPI::exportConf.. fname:%s\n", name ? name : "");
    return startJob(this, TDvrTh::ModeExportConf, name);
}

// The title comes from the worker's present mode. In a mode without a title the text is dropped
// completely, so it doesn't reach queueTestResult either.
void TDVRAPI::jobStatusText(const QString& text)
{
    const int title = jobTitle(m_dvrTh ? m_dvrTh->mode() : TDvrTh::ModeNone);
    if (!title) return;
    emit sg_dvrNotify(SIG_STATUS_TEXT, 0, 0, 0, TString::uiText(title), text);
    if (m_jobs.nTestNet) queueTestResult(text);
}

void TDVRAPI::fill_file(const QString& path, const QString& filter, int lines)
{
    PageCounts& pc = m_jobs.pageCounts;
    // Reset before the range check, so a refused line count leaves 0 pages and readDirFile then
    // refuses every page.
    pc = PageCounts{};
    if (lines < 1 || lines > 99) return;
    m_jobs.fileList.clear();
    // Drops the first byte of the filter, normally its star: "*.avi" becomes ".avi". The rest is
    // searched for anywhere in the name, not just at its end, and an empty rest matches every
    // name.
    const QByteArray match = strToUtf8Buf(filter).left(127).mid(1);
    dvrTrace("fill_file.. path:%s filter:%s, %s\n", path.toLatin1().constData(), strToUtf8Buf(filter).constData(),
             match.constData());
    // the folder's visible names, by extension and then by name
    QList<QByteArray> names;
    for (const QString& n : QDir(dvrPath(path)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        names.append(QFile::encodeName(n));
    // Compares bytes, so capitals come before small letters. Names without an extension come
    // first, and "b.avi" comes before "a.txt".
    std::sort(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
        const QByteArray ea = extension(a), eb = extension(b);
        return ea != eb ? ea < eb : a < b;
    });
    for (const QByteArray& n : names) {
        if (!n.contains(match)) continue;
        dvrTrace("fill_file.. #%s#\n", n.constData());
        m_jobs.fileList.append(QFile::decodeName(n));
    }
    pc.total = m_jobs.fileList.size();
    pc.lines = lines;
    // Rounds up: 21 names at 10 lines give (21 - 1 + 10) / 10 = 3 pages, and 20 names give 2.
    pc.pages = pc.total ? (pc.total - 1 + lines) / lines : 0;
}

void TDVRAPI::readDirFile(int page)
{
    const PageCounts& pc = m_jobs.pageCounts;
    LogPageInfo& info = m_jobs.pageInfo;
    // The page is marked as empty before the checks, so a refused request can't leave the previous
    // page looking valid.
    info.count = 0;
    info.page = -1;
    if (page < 0 || page >= pc.pages || pc.lines < 1) return;
    dvrTrace("readDirFile.. pages:%d num:%d page:%d totals:%d linesInPage:%d\n", pc.pages, pc.total % pc.lines, page,
             pc.total, pc.lines);
    const int from = page * pc.lines;
    // The end is cut to the list: with 21 names and 10 lines, page 2 runs from 20 to 21 and holds
    // one name.
    const int to = std::min<int>(from + std::min<int>(pc.lines, 100), m_jobs.fileList.size());
    for (int i = from; i < to; ++i) strToUtf8(info.text[i - from], m_jobs.fileList.at(i), sizeof info.text[0]);
    info.count = std::max(0, to - from);
    info.page = page;
}

void TDVRAPI::setLogPaging(int lines)
{
    PageCounts& pc = m_jobs.pageCounts;
    pc = PageCounts{};
    m_jobs.firstLogSlot = 0;
    if (lines < 1 || lines > 99 || !m_log) return;
    // Count and first slot are read under one lock, so they belong to the same state of the log.
    std::lock_guard<std::recursive_mutex> lock(*m_log->mutex());
    pc.lines = lines;
    pc.total = m_log->count();
    m_jobs.firstLogSlot = m_log->first();
    pc.pages = pc.total ? (pc.total + lines - 1) / lines : 0;
}

void TDVRAPI::logPageText(int page)
{
    const PageCounts& pc = m_jobs.pageCounts;
    LogPageInfo& info = m_jobs.pageInfo;
    info.count = 0;
    info.page = -1;
    if (page < 0 || page >= pc.pages || pc.lines < 1 || !m_log) return;
    int n = pc.lines;
    // The last page holds only the remainder: 23 records at 10 lines leave 3 on page 2. A
    // remainder of 0 means the last page is full, so n stays as it is.
    if (page >= pc.pages - 1 && pc.total % pc.lines > 0) n = pc.total % pc.lines;
    int k = 0;
    for (; k < n; ++k) {
        LogRecord rec{};
        // The log is a ring, so the slot number wraps at TLog::Slots. It counts from the first
        // slot noted by setLogPaging, which must run before this. A failed read ends the page, and
        // the count below covers just the lines filled so far.
        if (!m_log->read((page * pc.lines + m_jobs.firstLogSlot + k) % TLog::Slots, &rec)) break;
        const QString when = g_obj.config ? g_obj.config->datetext(rec.year, rec.month, rec.day) + QLatin1Char(' ') +
                                                g_obj.config->timetext(rec.hour, rec.minute, rec.second)
                                          : QString();
        strToUtf8(info.time[k], when, sizeof info.time[0]);
        strToUtf8(info.text[k], m_log->text(rec), sizeof info.text[0]);
    }
    info.count = k;
    info.page = page;
}

// Returns the user table index of the latest login record. 0 is also the answer when there is no
// log, no such record or no matching user, so it can't be told from slot 0.
int TDVRAPI::lastLoginUser()
{
    if (!m_log) return 0;
    std::lock_guard<std::recursive_mutex> lock(*m_log->mutex());
    const int n = m_log->count();
    if (n < 1) return 0;
    const int first = m_log->first();
    // Goes from the last record back to the first: with first slot 5 and 3 records it reads slots
    // 7, 6 and 5.
    for (int i = 0; i < n; ++i) {
        LogRecord rec{};
        if (!m_log->read((first + n - 1 - i) % TLog::Slots, &rec)) return 0;
        if (rec.type != LOG_LOGIN) continue;
        // strnlen bounds the length, because a text that fills the whole field may have no
        // terminating zero. The user names below are read the same way.
        const QByteArray id(rec.text, int(strnlen(rec.text, sizeof rec.text)));
        const auto* users = dvrprops::section<IDX_PROP_USER>(1);
        for (int u = 0; users && !id.isEmpty() && u < 8; ++u)
            if (id == QByteArray(users->users[u].name, int(strnlen(users->users[u].name, sizeof users->users[u].name))))
                return u;
        // The newest login record decides alone; older ones aren't tried when its user is no
        // longer in the table.
        return 0;
    }
    return 0;
}
