// Firmware upgrade: the version of a firmware file name, the upgrade from the backup medium on the worker thread,
// and the start and end of an upgrade sent over the network.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/netpack.h"
#include "dvr/tdvrth.h"

#include "app/tlog.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstring>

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

} // namespace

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
        // nothing half-installed is left to the start-up's installer
        QFile::remove(dvrPath(QStringLiteral("/dvr/fwr_ver")));
    }
    finishUpgrade(failure == 0);
    endJob(false);
}

int TDvrTh::installFirmware()
{
    const QString tmp = dvrPath(QStringLiteral("/dvr/fwr.tmp"));
    const QString fwr = dvrPath(QStringLiteral("/dvr/fwr"));
    const QString installer = dvrPath(QStringLiteral("/dvr/upgrade"));

    status(TXT_COPY_FILES);
    QFile::remove(tmp);
    if (!QFile::copy(dvrPath(m_name), tmp)) {
        dvrTrace("TDvrTh::upgrade.. copy failed\n");
        return TXT_FAILED;
    }

    // the copy is what gets installed, so the copy is what is checked
    status(TXT_CHECKING);
    int valid = 0;
    DalCheckValidFwr(QFile::encodeName(tmp).constData(), &valid);
    if (!valid) return TXT_MISMATCH;

    char version[256] = "0.0.0.0";
    TDVRAPI::fwrVersion(QFileInfo(m_name).fileName().toUtf8().constData(), version, sizeof version);
    dvrTrace("TDvrTh::upgrade.. fwr_ver:%s\n", version);
    QSaveFile ver(dvrPath(QStringLiteral("/dvr/fwr_ver")));
    if (!ver.open(QIODevice::WriteOnly) || ver.write(QByteArray(version) + '\n') < 0 || !ver.commit())
        return TXT_FAILED;

    QFile::remove(fwr);
    if (!QFile::rename(tmp, fwr)) return TXT_FAILED;

    QFile::remove(installer);
    QProcess tar;
    tar.setProcessChannelMode(QProcess::MergedChannels);
    tar.start(QStringLiteral("tar"), {QStringLiteral("-zxf"), fwr, QStringLiteral("-C"),
                                      dvrPath(QStringLiteral("/dvr")), QStringLiteral("./upgrade")});
    const bool unpacked = tar.waitForFinished(kUnpackMs) && tar.exitStatus() == QProcess::NormalExit &&
                          tar.exitCode() == 0 && QFileInfo(installer).isFile();
    if (!unpacked) {
        if (tar.state() != QProcess::NotRunning) {
            tar.kill();
            tar.waitForFinished();
        }
        dvrTrace("TDvrTh::upgrade.. unpack failed: %s\n", tar.readAll().constData());
        QFile::remove(installer);
        return TXT_FAILED;
    }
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
