#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

// The file-export tool's stand-in: it reads what the search pane asks for (channel, channel count, time range,
// destination folder), shows it in a dialog titled "File Export" and, on OK, writes a record of the request into
// the destination. It has no recorder address or login, so it exports no video. Window thread.
namespace vantrel
{

struct Request {
    QString path;         // "/path=": the destination folder; empty: the save folder
    int channelCount = 0; // "/tch="
    int channel = 0;      // "/ch=", 0-based
    qint64 start = 0;     // "/st=", "/et=": seconds since 1970, read as signed 32-bit values
    qint64 end = 0;
    bool ps = false; // "/ps=true"
};

// one "/key=value" an argument; unknown keys are skipped, a value may be empty
Request parseArguments(const QStringList& args);
// where the record goes: the given folder when it is an existing folder, else (empty path) the save folder
// "DVRSave" below the desktop, created when missing; empty when there is no such folder
QString destinationFolder(const Request& request);
// writes the record into folder; its full path, or empty when it could not be written
QString writeRecord(const Request& request, const QString& folder);
// "CH %02d" and "yyyy-MM-dd hh:mm:ss ~ yyyy-MM-dd hh:mm:ss" in local time
QString channelText(const Request& request);
QString rangeText(const Request& request);

class FileExportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FileExportDialog(const Request& request, QWidget* parent = nullptr);
    // the record written by OK (empty before, or when it failed)
    QString writtenFile() const { return m_written; }

    void accept() override;

private:
    Request m_request;
    QString m_written;
};

} // namespace vantrel
