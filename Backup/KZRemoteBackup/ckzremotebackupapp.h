#pragma once

// The remote backup tool's start: the single-instance rule, the command line, the defaults, the password from
// standard input, the text ini's place, the binding of Vessk and the choice between the backup and the remote setup
// dialog. Runs on the main thread.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

// The program-wide values the command line sets.
struct RemoteBackupArgs {
    QString name;
    QString ip = QStringLiteral("localhost");
    int port = 0;
    QString user;
    QString passwd; // from standard input only
    int tch = 0;
    int64_t st = 0; // seconds since 1970-01-01 00:00:00
    int64_t et = 0;
    bool setup = false;
};

// Reads the arguments after the program name as one text, cut into tokens at every "/", "=" and blank and taken as
// key and value pairs (values hold none of those). Unknown keys are logged and skipped with their value; a key
// without a value ends the parsing, keeping what came before.
RemoteBackupArgs parseCommandLine(const QStringList& args);
// st 0: today 00:00:00 local; et 0: the local date of st at 23:59:59 (0 before 1900).
void applyTimeDefaults(RemoteBackupArgs& a, const QDateTime& now);
// "playback.string.ini" in the folder above the program's own folder.
QString textIniPath(const QString& programFolder);

class CKZRemoteBackupApp
{
public:
    // The whole start; the result is the program's exit code.
    int run(const QStringList& arguments);
};
