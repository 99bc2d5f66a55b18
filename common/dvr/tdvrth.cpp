/*
 * Carries out long jobs on a background thread, among them the exports of the event log and the
 * settings to the backup medium. readyForrun stores mode and name while the thread is idle, and
 * run branches on the mode. Both exports let exportTarget vet the destination, write through a
 * QSaveFile so that only a commit changes the target, report through the bridge, and finish in
 * endJob. stop shares m_stop and m_wake with endJob's hold to cut it short.
 */
#include "dvr/tdvrth.h"

#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <chrono>
#include <mutex>

namespace
{

enum { TXT_SUCCESS = 110, TXT_FAILED = 204, TXT_SAME_FILE = 232 };

// A text cut to 63 bytes of UTF-8, as a 64-byte field holds it.
QByteArray field63(const QString& text)
{
    char buf[64];
    strToUtf8(buf, text, sizeof buf);
    return QByteArray(buf);
}

} // namespace

TDvrTh::TDvrTh(QObject* parent) : QThread(parent) {}

TDvrTh::~TDvrTh()
{
    stop();
}

void TDvrTh::stop()
{
    requestInterruption();
    {
        std::lock_guard<std::mutex> lock(m_holdLock);
        m_stop = true;
        m_wake.notify_all();
    }
    // Waits without m_holdLock: endJob needs that lock to leave its hold, so keeping it here would
    // deadlock.
    wait();
    // The flag is cleared only once the thread has ended; left set, it would make the next job
    // skip its hold.
    std::lock_guard<std::mutex> lock(m_holdLock);
    m_stop = false;
}

TDVRAPI* TDvrTh::api() const
{
    return qobject_cast<TDVRAPI*>(parent());
}

// Only stores the job; starting the thread is left to the caller. The thread still counts as
// running during endJob's hold, so a new job is refused until that is over.
bool TDvrTh::readyForrun(int mode, const QString& name)
{
    dvrTrace("TDvrTh::readyForrun.. mode:%d \n", mode);
    if (isRunning()) {
        dvrTrace("TDvrTh::readyForrun.. a job runs, mode:%d refused\n", mode);
        return false;
    }
    m_mode = mode;
    m_name = name;
    return true;
}

bool TDvrTh::plainName(const QString& name)
{
    // ".." is refused as a path part, not as text: "my..conf" is a plain name
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void TDvrTh::run()
{
    dvrTrace("TDvrTh::run.. m_mode:%d\n", int(m_mode));
    switch (m_mode) {
    case ModeExportConf:
        exportConf();
        break;
    case ModeUpgrade:
        upgrade();
        break;
    case ModeSaveLog:
        saveLog();
        break;
    default:
        break;
    }
}

void TDvrTh::status(int textId)
{
    status(TString::uiText(textId));
}

void TDvrTh::status(const QString& text)
{
    if (TDVRAPI* a = api()) a->jobStatusText(text);
}

void TDvrTh::endJob(bool releaseMedium)
{
    if (releaseMedium && api()) api()->umountExtSd();
    std::unique_lock<std::mutex> lock(m_holdLock);
    // The predicate is tested before sleeping, so a stop that came earlier ends the job without
    // any hold.
    m_wake.wait_for(lock, std::chrono::milliseconds(m_holdMs.load()), [this] { return m_stop; });
}

QString TDvrTh::exportTarget()
{
    if (!plainName(m_name)) {
        dvrTrace("TDvrTh.. export name refused\n");
        status(TXT_FAILED);
        return QString();
    }
    const QString target = QStringLiteral("/backup/") + m_name;
    const QFileInfo fi(dvrPath(target));
    // only a plain file inside the medium: a link there, dangling or not, would be written through
    if (fi.isSymLink() || (fi.exists() && !fi.isFile())) {
        dvrTrace("TDvrTh.. export target is not a plain file\n");
        status(TXT_FAILED);
        return QString();
    }
    dvrTrace("fname:%s st_size:%d\n", target.toUtf8().constData(), fi.exists() ? int(fi.size()) : 0);
    // An empty file may be replaced; one with content is kept, and the failure and same-file texts
    // are shown together.
    if (fi.exists() && fi.size() > 0) {
        status(TString::uiText(TXT_FAILED) + QStringLiteral("! ") + TString::uiText(TXT_SAME_FILE));
        return QString();
    }
    return target;
}

void TDvrTh::exportConf()
{
    dvrTrace("========== TDvrTh::exportConf ============\n");
    const QString target = exportTarget();
    if (!target.isEmpty()) {
        bool ok = false;
        if (g_obj.config) {
            QFile src(dvrPath(g_obj.config->tmppath()));
            QSaveFile out(dvrPath(target));
            if (src.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
                // the settings stay readable by the recorder's own user only
                out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                // no password leaves the recorder on a stick
                const QByteArray data = TConfig::withoutPasswords(src.readAll());
                // The commit comes last: after a read error or a short write it is skipped, and
                // the uncommitted QSaveFile leaves the target as it was.
                ok = src.error() == QFileDevice::NoError && out.write(data) == data.size() && out.commit();
            }
        }
        status(ok ? TXT_SUCCESS : TXT_FAILED);
    }
    // Reached after a refusal too. The files were closed at the end of the inner block, before the
    // medium is unmounted.
    endJob(true);
}

void TDvrTh::saveLog()
{
    dvrTrace("========== TDvrTh::saveLog ============\n");
    const QString target = exportTarget();
    if (!target.isEmpty()) {
        bool ok = false;
        TLog* log = api() ? api()->log() : nullptr;
        // a snapshot of the log under its lock, in a file of the job's own
        QTemporaryFile copy(dvrPath(QStringLiteral("/tmp/syslog-XXXXXX")));
        if (log && copy.open()) {
            // Held just for the raw copy; the formatting below reads the copy, so work on the
            // medium does not block the log.
            std::lock_guard<std::recursive_mutex> lock(*log->mutex());
            QFile src(dvrPath(QString::fromLatin1(TLog::kSystemLog)));
            ok = src.open(QIODevice::ReadOnly);
            while (ok && !src.atEnd()) {
                const QByteArray chunk = src.read(64 * 1024);
                ok = src.error() == QFileDevice::NoError && copy.write(chunk) == chunk.size();
            }
            // writeLogLines opens the copy by name, so buffered bytes must reach the file first.
            ok = ok && copy.flush();
        }
        if (ok) {
            QSaveFile out(dvrPath(target));
            const QString productCopy = QStringLiteral("/tmp/") + QFileInfo(copy.fileName()).fileName();
            ok = out.open(QIODevice::WriteOnly) && writeLogLines(productCopy, &out);
            // an event log without records leaves the target unwritten
            if (ok && out.size() > 0)
                ok = out.commit();
            else
                out.cancelWriting();
        }
        status(ok ? TXT_SUCCESS : TXT_FAILED);
    }
    endJob(true);
}

bool TDvrTh::writeLogLines(const QString& productPath, QIODevice* out)
{
    if (!g_obj.config) return false;
    TLog copy(productPath.toUtf8().constData());
    const int n = copy.count();
    const int first = copy.first();
    for (int k = 0; k < n; ++k) {
        LogRecord rec{};
        // The slots form a ring: with first = Slots - 2, the records come from Slots - 2, Slots -
        // 1, 0, 1 and so on.
        if (!copy.read((first + k) % TLog::Slots, &rec)) return false;
        const QString when = g_obj.config->datetext(rec.year, rec.month, rec.day) + QLatin1Char(' ') +
                             g_obj.config->timetext(rec.hour, rec.minute, rec.second);
        const QByteArray line = QByteArray::number(k + 1).rightJustified(5, '0') + ":[" + field63(when) + "] " +
                                field63(copy.text(rec)) + "\r\n";
        if (out->write(line) != line.size()) return false;
        // With n = 250 the texts are 0%(1/250), 40%(101/250) and 80%(201/250). The loop body runs
        // only for n above 0, so the division is defined.
        if (k % 100 == 0) status(QString::asprintf("%d%%(%d/%d)", (k + 1) * 100 / n, k + 1, n));
    }
    return true;
}
