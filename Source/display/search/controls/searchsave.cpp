/*
 * Turns display numbers, picture times and search settings into file names, folders and argument
 * lists. Only makeFolder changes anything on disk; the other functions just compute a value. A
 * time moved by thumbnailPictureTime can go straight into pictureName, and commandLineTime gives
 * the start and end numbers in the form both argument builders take.
 */
#include "display/search/controls/searchsave.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace searchsave
{

namespace
{
// The value is joined without quotes or escapes, so a path with spaces stays one list element.
std::u16string arg(const char* key, const QString& value)
{
    return (QLatin1String(key) + value).toStdU16String();
}
} // namespace

QString pictureName(int selectedDisplay, const SYSTEMTIME& t)
{
    return QString::asprintf("%02d_%04d-%02d-%02d_%02d-%02d-%02d", selectedDisplay + 1, t.wYear, t.wMonth, t.wDay,
                             t.wHour, t.wMinute, t.wSecond);
}

QString proposedPath(const QString& folder, int selectedDisplay, const SYSTEMTIME& time)
{
    return folder + QLatin1Char('/') + pictureName(selectedDisplay, time) + QStringLiteral(".jpg");
}

// Works on its own copy of the time; fields that the level does not choose stay as they were,
// seconds included.
SYSTEMTIME thumbnailPictureTime(SYSTEMTIME t, const ThumbnailPlace& place)
{
    switch (place.level) {
    case 0:
        t.wHour = static_cast<WORD>(place.selection);
        break;
    case 1:
        t.wHour = static_cast<WORD>(place.hour);
        // Only the tens of the minute change: 47 with selection 3 gives 7 + 30 = 37.
        t.wMinute = static_cast<WORD>(t.wMinute % 10 + 10 * place.selection);
        break;
    case 2:
        t.wHour = static_cast<WORD>(place.hour);
        // place.minute already holds the tens, so 30 with selection 4 gives 34.
        t.wMinute = static_cast<WORD>(place.minute + place.selection);
        break;
    default:
        break;
    }
    return t;
}

QString saveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/DVRSave");
}

QString areaPicturePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Convas.jpg");
}

bool makeFolder(const QString& path)
{
    if (path.isEmpty()) return false;
    // The folder is looked up afterwards as well, so a path that names a plain file gives false.
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

int32_t commandLineTime(const SYSTEMTIME& t)
{
    const QDate d(t.wYear, t.wMonth, t.wDay);
    // An all-zero SYSTEMTIME has no valid date and ends here.
    if (!d.isValid()) return 0;
    // The remainders keep QTime valid; hour 24 becomes hour 0 of the same day.
    const QDateTime local(d, QTime(t.wHour % 24, t.wMinute % 60, t.wSecond % 60), Qt::LocalTime);
    // Only the low 32 bits are kept, so a count of 2147483648 comes out as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(local.toSecsSinceEpoch() & 0xffffffff));
}

std::vector<std::u16string> vantrelArgs(const std::u16string& path, int channelCount, int channel, int32_t start,
                                        int32_t end)
{
    return {arg("/path=", QString::fromStdU16String(path)),
            arg("/tch=", QString::number(channelCount)),
            arg("/ch=", QString::number(channel)),
            arg("/st=", QString::number(start)),
            arg("/et=", QString::number(end)),
            u"/ps=true"};
}

std::vector<std::u16string> backupArgs(const std::u16string& address, int port, const std::u16string& userId,
                                       int channelCount, int32_t start, int32_t end)
{
    const QString a = QString::fromStdU16String(address);
    return {arg("/name=", a),
            arg("/ip=", a),
            arg("/port=", QString::number(port)),
            arg("/user=", QString::fromStdU16String(userId)),
            arg("/tch=", QString::number(channelCount)),
            arg("/st=", QString::number(start)),
            arg("/et=", QString::number(end))};
}

} // namespace searchsave
