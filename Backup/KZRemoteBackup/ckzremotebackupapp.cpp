/*
 * Starts the program: it takes the instance lock, turns the command line into one argument record,
 * binds the access library and runs one of two dialogs to its end. The order matters. The lock
 * comes before any parsing, the start time is settled before the end time that derives from it,
 * and the dialog lives wholly between the library's load and unload.
 */
#include "KZRemoteBackup/ckzremotebackupapp.h"

#include "KZRemoteBackup/ckzremotebackupdlg.h"
#include "KZRemoteBackup/ckzremotesetupdlg.h"
#include "KZRemoteBackup/cremoteaccesslibrary.h"
#include "KZRemoteBackup/kzlog.h"
#include "binders/cloglibrary.h"
#include "win/launcher.h"
#include "win/loader.h"
#include "win/namedlock.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <cstdio>

namespace
{

// the leading decimal number of a value, as atoi reads it; 0 when there is none
int64_t leadingNumber(const QString& v)
{
    const QByteArray b = v.trimmed().toLatin1();
    size_t i = 0;
    bool negative = false;
    if (i < size_t(b.size()) && (b[int(i)] == '-' || b[int(i)] == '+')) negative = b[int(i++)] == '-';
    int64_t n = 0;
    for (; i < size_t(b.size()) && b[int(i)] >= '0' && b[int(i)] <= '9'; ++i) {
        n = n * 10 + (b[int(i)] - '0');
        // Stopping at the first value above 32 bits keeps n far from overflow however many digits
        // follow; callers then narrow the result to int32_t.
        if (n > 0xFFFFFFFFLL) break;
    }
    return negative ? -n : n;
}

} // namespace

RemoteBackupArgs parseCommandLine(const QStringList& args)
{
    RemoteBackupArgs a;
    // the line's text cut at every "/", "=" and blank, empty tokens left out, taken as key and value pairs
    const QStringList tokens =
        args.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("[/= \\t]")), Qt::SkipEmptyParts);
    // Steps by pairs, so "/name=Front /port=8000" gives name, Front, port, 8000 and is read in two
    // rounds. The i + 1 bound leaves a last key without a value unread.
    for (int i = 0; i + 1 < tokens.size(); i += 2) {
        const QString& key = tokens[i];
        const QString& value = tokens[i + 1];
        if (key == QLatin1String("name"))
            a.name = value;
        else if (key == QLatin1String("ip"))
            a.ip = value;
        else if (key == QLatin1String("port"))
            a.port = int(int32_t(leadingNumber(value)));
        else if (key == QLatin1String("user"))
            a.user = value;
        else if (key == QLatin1String("tch"))
            a.tch = int(int32_t(leadingNumber(value)));
        else if (key == QLatin1String("st"))
            a.st = int64_t(int32_t(leadingNumber(value)));
        else if (key == QLatin1String("et"))
            a.et = int64_t(int32_t(leadingNumber(value)));
        else if (key == QLatin1String("setup"))
            a.setup = true;
        else
            kzLog(0, QStringLiteral("Unknown key skipped: %1").arg(key.left(32)));
    }
    return a;
}

// Must run after parsing, because 0 stands for "not given". A start of 10:30 on 5 March with no
// end gives an end of 23:59:59 on 5 March, not today.
void applyTimeDefaults(RemoteBackupArgs& a, const QDateTime& now)
{
    if (a.st == 0) a.st = QDateTime(now.date(), QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
    if (a.et == 0) {
        const QDate d = QDateTime::fromSecsSinceEpoch(a.st, Qt::LocalTime).date();
        a.et = d.year() < 1900 ? 0 : QDateTime(d, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
    }
}

QString textIniPath(const QString& programFolder)
{
    // cleanPath drops a trailing slash first; without that, path() on "C:/App/Bin/" would give the
    // folder itself instead of "C:/App".
    const QString above = QFileInfo(QDir::cleanPath(programFolder)).path();
    return QDir(above).filePath(QStringLiteral("playback.string.ini"));
}

int CKZRemoteBackupApp::run(const QStringList& arguments)
{
    win::NamedLock instance(u"KZ_Remote_Mutex");
    // A second start brings the first one forward and counts as a success, before any password is
    // read.
    if (!instance.acquired()) {
        instance.activateHolder();
        return 0;
    }
    RemoteBackupArgs args = parseCommandLine(arguments);
    applyTimeDefaults(args, QDateTime::currentDateTime());
    args.passwd = QString::fromStdU16String(win::readLaunchSecret());

    char16_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // Taken from the executable's own path, so the library and the ini are found whatever the
    // current directory is.
    const QString folder = QFileInfo(QString::fromStdU16String(self)).absolutePath();
    const QString iniPath = textIniPath(folder);

    CRemoteAccessLibrary lib;
    const std::vector<std::string> missing =
        lib.load(QDir(folder).filePath(QStringLiteral("Vessk.dll")).toStdU16String());
    if (!missing.empty()) {
        QStringList names;
        for (const std::string& n : missing) names << QString::fromStdString(n);
        const QString why = QStringLiteral("The remote access library Vessk is missing or incomplete: %1")
                                .arg(names.join(QStringLiteral(", ")));
        kzLog(2, why);
        std::fprintf(stderr, "KZRemoteBackup: %s\n", why.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("KZRemoteBackup"), why);
        return 1;
    }

    // the dialog brought forward when the program is started again, ready once shown
    auto run = [&instance](auto& dlg) {
        instance.onActivate([&dlg] {
            dlg.showNormal();
            dlg.raise();
            dlg.activateWindow();
        });
        dlg.setShownHook([] { win::announceReady(); });
        return dlg.exec();
    };
    int rc = 0;
    if (args.setup) {
        CKZRemoteSetupDlg dlg(lib, args);
        rc = run(dlg);
    } else {
        CKZRemoteBackupDlg dlg(lib, args, iniPath);
        rc = run(dlg);
    }
    instance.onActivate(nullptr);
    // Both dialog scopes have closed by now; the backup dialog's destructor still calls into the
    // library, so unloading earlier would break it.
    lib.unload();
    // Accepted is 1, the same number as the missing-library exit code above, so both normal dialog
    // results are mapped to 0.
    return rc == QDialog::Accepted || rc == QDialog::Rejected ? 0 : rc;
}
