/*
 * Turns the command line into a Request, shows it in a dialog and saves it as a small text file.
 * The dialog keeps its own copy of the Request; on OK it passes the result of destinationFolder()
 * straight to writeRecord(). An empty string means failure all along that path, so one check in
 * accept() covers both a bad folder and a failed write.
 */
#include "vantrel/vantrel.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace vantrel
{

namespace
{
QString timeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
} // namespace

Request parseArguments(const QStringList& args)
{
    Request r;
    for (const QString& a : args) {
        if (!a.startsWith(QLatin1Char('/'))) continue;
        const int eq = a.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // Only the first '=' splits, so a value may hold more of them. For "/ch=3", eq is 3, the
        // key is the two characters "ch" and the value is "3".
        const QString key = a.mid(1, eq - 1);
        const QString value = a.mid(eq + 1);
        // A repeated key overwrites the earlier value, and a number that cannot be read becomes 0.
        // The times are read as 64 bits first and then narrowed, so 4294967295 becomes -1 instead
        // of failing to convert.
        if (key == QLatin1String("path"))
            r.path = value;
        else if (key == QLatin1String("tch"))
            r.channelCount = value.toInt();
        else if (key == QLatin1String("ch"))
            r.channel = value.toInt();
        else if (key == QLatin1String("st"))
            r.start = static_cast<qint32>(value.toLongLong());
        else if (key == QLatin1String("et"))
            r.end = static_cast<qint32>(value.toLongLong());
        else if (key == QLatin1String("ps"))
            r.ps = value == QLatin1String("true");
    }
    return r;
}

QString destinationFolder(const Request& request)
{
    // A given path is never created, and a relative one is refused; neither case falls back to the
    // save folder.
    if (!request.path.isEmpty()) {
        const QFileInfo fi(request.path);
        return fi.isAbsolute() && fi.isDir() ? fi.absoluteFilePath() : QString();
    }
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/DVRSave");
    return QDir().mkpath(folder) ? folder : QString();
}

QString channelText(const Request& request)
{
    return QString::asprintf("CH %02d", request.channel + 1);
}

QString rangeText(const Request& request)
{
    return timeText(request.start) + QStringLiteral(" ~ ") + timeText(request.end);
}

QString writeRecord(const Request& request, const QString& folder)
{
    if (folder.isEmpty()) return {};
    // Channel 5 starting at 2012-08-27 10:00:00 local time gives
    // "FileExport_CH06_20120827_100000.txt". The end time is not in the name, so a request with
    // the same channel and start replaces the earlier record.
    const QString name = QString::asprintf("FileExport_CH%02d_", request.channel + 1) +
                         QDateTime::fromSecsSinceEpoch(request.start).toString(QStringLiteral("yyyyMMdd_hhmmss")) +
                         QStringLiteral(".txt");
    const QString path = QDir(folder).filePath(name);
    // The text goes to a temporary file that replaces the target only in commit(). A failed write
    // makes commit() return false, which is why the result of write() needs no check of its own.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return {};
    const QString text = QStringLiteral("channel=%1\nchannels=%2\nstart=%3\nend=%4\nrange=%5\n")
                             .arg(request.channel + 1)
                             .arg(request.channelCount)
                             .arg(request.start)
                             .arg(request.end)
                             .arg(rangeText(request));
    f.write(text.toUtf8());
    return f.commit() ? path : QString();
}

FileExportDialog::FileExportDialog(const Request& request, QWidget* parent) : QDialog(parent), m_request(request)
{
    setWindowTitle(QStringLiteral("File Export"));
    auto* layout = new QVBoxLayout(this);
    auto* channel = new QLabel(channelText(request), this);
    channel->setObjectName(QStringLiteral("channel"));
    auto* range = new QLabel(rangeText(request), this);
    range->setObjectName(QStringLiteral("range"));
    auto* note = new QLabel(QStringLiteral("No recorder connection: a record of the request is saved."), this);
    layout->addWidget(channel);
    layout->addWidget(range);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so this connection reaches the override below, which writes the record
    // before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void FileExportDialog::accept()
{
    // On failure the dialog stays open, so the user can try OK again or cancel; QDialog::accept()
    // runs only once a record exists.
    m_written = writeRecord(m_request, destinationFolder(m_request));
    if (m_written.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("The export folder cannot be written."));
        return;
    }
    QDialog::accept();
}

} // namespace vantrel
