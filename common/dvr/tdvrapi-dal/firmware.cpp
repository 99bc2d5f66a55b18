// Firmware upgrade: the version of a firmware file name, the upgrade from the backup medium on the worker thread,
// and the start and end of an upgrade sent over the network.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "libdal/dal.h"

#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/netpack.h"
#include "dvr/tdvrth.h"

#include "app/tlog.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

enum {
    TXT_UPGRADE = 167,
    TXT_FAILED = 204,
    TXT_COPY_FILES = 244,
    TXT_CHECKING = 245,
    TXT_MISMATCH = 246,
    TXT_CHECKSUM_OK = 247,
    TXT_DOWNLOADING = 248,
};

// Unpacking the installer may take this long before it counts as failed.
const int kUnpackMs = 120 * 1000;

// Largest firmware file taken from the medium.
const qint64 kMaxFirmware = qint64(4) << 30;

// Flushes a file or folder to the disk through the device layer; false when it could not.
bool syncPath(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    return DalCmd("sync", name.data(), name.size() + 1) == 0;
}

// The installed firmware set and the temporary names a new one is prepared under.
struct FirmwarePaths {
    QString dir = dvrPath(QStringLiteral("/dvr"));
    QString fwr = dvrPath(QStringLiteral("/dvr/fwr"));
    QString installer = dvrPath(QStringLiteral("/dvr/upgrade"));
    QString ver = dvrPath(QStringLiteral("/dvr/fwr_ver"));
    QString tmp = dvrPath(QStringLiteral("/dvr/fwr.tmp"));
    QString unpack = dvrPath(QStringLiteral("/dvr/upgrade.tmp"));
    QString unpacked = dvrPath(QStringLiteral("/dvr/upgrade.tmp/upgrade"));
    QString verTmp = dvrPath(QStringLiteral("/dvr/fwr_ver.tmp"));
};

bool removeAll(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return !info.exists() && !info.isSymLink() ? true : QFile::remove(path);
}

void dropTemps(const FirmwarePaths& p)
{
    removeAll(p.tmp);
    removeAll(p.unpack);
    removeAll(p.verTmp);
}

bool moveInto(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool bridge::settleFirmware()
{
    const FirmwarePaths p;
    const bool committed = QFileInfo(p.verTmp).isFile() && !QFileInfo(p.verTmp).isSymLink();
    if (!committed) {
        // cut before the new set was complete: the installed set is untouched
        const bool had = QFileInfo::exists(p.tmp) || QFileInfo::exists(p.unpack) || QFileInfo(p.verTmp).isSymLink();
        dropTemps(p);
        return !had || syncPath(p.dir);
    }
    // the new set was complete: what is not yet in place goes in, the version last
    bool ok = true;
    if (QFileInfo::exists(p.tmp)) ok = moveInto(p.tmp, p.fwr);
    if (QFileInfo::exists(p.unpacked)) ok = moveInto(p.unpacked, p.installer) && ok;
    ok = ok && syncPath(p.dir);
    ok = ok && moveInto(p.verTmp, p.ver);
    ok = ok && syncPath(p.dir);
    if (ok) removeAll(p.unpack);
    return ok;
}

bool TDvrTh::copyFromMedium(const QString& from, const QString& to)
{
    // only a plain file of the medium: no link, no device, no pipe that would block the read
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {
    };
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFirmware) {
        ::close(in);
        return false;
    }
    QFile src;
    QFile dst(to);
    bool ok = src.open(in, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) &&
              dst.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!src.isOpen()) ::close(in);
    std::vector<char> buf(1 << 20);
    while (ok && !isInterruptionRequested()) {
        const qint64 n = src.read(buf.data(), qint64(buf.size()));
        if (n == 0) break;
        ok = n > 0 && dst.write(buf.data(), n) == n;
    }
    ok = ok && !isInterruptionRequested() && dst.flush() && dst.size() == st.st_size;
    dst.close();
    return ok && syncPath(to);
}

bool TDvrTh::unpackInstaller(const QString& firmware, const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    QProcess tar;
    tar.setProcessChannelMode(QProcess::MergedChannels);
    tar.start(QStringLiteral("tar"), {QStringLiteral("-zxf"), firmware, QStringLiteral("-C"), folder,
                                      QStringLiteral("--no-same-owner"), QStringLiteral("./upgrade")});
    const bool ran = tar.waitForFinished(kUnpackMs) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
    if (tar.state() != QProcess::NotRunning) {
        tar.kill();
        tar.waitForFinished();
    }
    const QFileInfo installer(folder + QStringLiteral("/upgrade"));
    // a link or a folder named "upgrade" is no installer
    if (!ran || !installer.isFile() || installer.isSymLink()) {
        dvrTrace("TDvrTh::upgrade.. unpack failed: %s\n", tar.readAll().constData());
        return false;
    }
    return syncPath(installer.filePath()) && syncPath(folder);
}

void TDVRAPI::fwrVersion(const char* name, char* out, int size)
{
    if (!name || !*name || !out || size < 1) return;
    const char* hash = std::strrchr(name, '#');
    if (!hash) return;
    char buf[100];
    std::snprintf(buf, sizeof buf, "%s", hash + 1);
    if (char* ext = std::strstr(buf, ".fwr")) *ext = '\0';
    std::snprintf(out, size_t(size), "%s", buf);
}

int TDVRAPI::upgradeExtSd(const char* fname)
{
    const QString name = QString::fromUtf8(fname ? fname : "");
    const QString path = QStringLiteral("/backup/") + name;
    dvrTrace("TDVRAPI::upgradeExtSd.. fname:%s\n", path.toUtf8().constData());
    if (!m_dvrTh || m_dvrTh->isRunning()) return -1;
    // a name found on the medium stays inside it
    if (!TDvrTh::plainName(name)) {
        emit sg_dvrNotify(SIG_STATUS_TEXT, 0, 0, 0, TString::uiText(TXT_UPGRADE), TString::uiText(TXT_FAILED));
        return -1;
    }
    QFile::remove(dvrPath(QStringLiteral("/dvr/fwr_ver")));
    if (!m_dvrTh->readyForrun(TDvrTh::ModeUpgrade, path)) return -1;
    m_dvrTh->start();
    return 0;
}

int TDVRAPI::netFustart()
{
    emit sg_dvrNotify(SIG_FU_START, 0, 0, 0, QString(), QString());
    emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(TXT_UPGRADE), TString::uiText(TXT_DOWNLOADING));
    db6_printf(0, __FILE__, __LINE__, "netFustart.. --1--\n");
    return 0;
}

int TDVRAPI::netFuend(const char* text, int valid)
{
    dvrTrace("netFuend!! szfustart:%s valid:%d\n", text ? text : "", valid);
    static const QRegularExpression pattern(QStringLiteral("^fname:(\\S*) size:(-?\\d+) ver:(\\S*)"));
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(text ? text : ""));
    const QString path = m.hasMatch() ? m.captured(1).left(63) : QString();
    const QString version = m.hasMatch() ? m.captured(3).left(63) : QString();
    if (path.isEmpty() || !valid) {
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, path, version);
        emit sg_dvrNotify(SIG_FU_END, 0, 0, 0, path, version);
        // the peer names the file: only one inside the upload folder is removed
        const char* uploads = DalNetUploadDir();
        if (uploads && netpack::insideFolder(path.toStdString(), uploads)) QFile::remove(dvrPath(path));
        return 0;
    }
    emit sg_dvrNotify(SIG_FU_END, 1, 0, 0, path, version);
    m_jobs.fUpgrade = 1;
    return 0;
}

void TDvrTh::upgrade()
{
    dvrTrace("========== TDvrTh::upgradeExtSd ============\n");
    TDVRAPI* a = api();
    if (!a) return;
    a->encStop();
    if (a->log()) a->log()->log_write(LOG_SYSTEM_UPGRADE, nullptr, nullptr);
    const int failure = installFirmware();
    if (failure) {
        status(failure);
        if (failure == TXT_MISMATCH && a->log())
            a->log()->log_write(LOG_NET_UPGRADE, nullptr, TString::uiText(TXT_MISMATCH).toUtf8().constData());
    }
    finishUpgrade(failure == 0);
    endJob(false);
}

int TDvrTh::installFirmware()
{
    const FirmwarePaths p;
    // what an earlier run left under temporary names goes; the installed set stays as it is
    bridge::settleFirmware();

    status(TXT_COPY_FILES);
    if (!copyFromMedium(dvrPath(m_name), p.tmp)) {
        dvrTrace("TDvrTh::upgrade.. copy failed\n");
        dropTemps(p);
        return TXT_FAILED;
    }

    // the copy is what gets installed, so the copy is what is checked
    status(TXT_CHECKING);
    int valid = 0;
    DalCheckValidFwr(QFile::encodeName(p.tmp).constData(), &valid);
    if (!valid) {
        dropTemps(p);
        return TXT_MISMATCH;
    }

    // the installer comes out of the copy before anything installed is touched
    if (isInterruptionRequested() || !unpackInstaller(p.tmp, p.unpack)) {
        dropTemps(p);
        return TXT_FAILED;
    }

    char version[256] = "0.0.0.0";
    TDVRAPI::fwrVersion(QFileInfo(m_name).fileName().toUtf8().constData(), version, sizeof version);
    dvrTrace("TDvrTh::upgrade.. fwr_ver:%s\n", version);
    // the version waits under a temporary name: once it is there, the new set is complete and goes in
    QSaveFile ver(p.verTmp);
    if (isInterruptionRequested() || !ver.open(QIODevice::WriteOnly) || ver.write(QByteArray(version) + '\n') < 0 ||
        !ver.commit() || !syncPath(p.dir)) {
        dropTemps(p);
        return TXT_FAILED;
    }
    if (!bridge::settleFirmware()) return TXT_FAILED;
    status(TXT_CHECKSUM_OK);
    return 0;
}

void TDvrTh::finishUpgrade(bool installed)
{
    TDVRAPI* a = api();
    if (!a) return;
    if (installed) {
        a->m_jobs.fUpgrade = 1;
    } else {
        a->m_jobs.fUpgrade = 0;
        a->startEncoder();
    }
}
