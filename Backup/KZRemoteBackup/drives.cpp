/*
 * Finds the folders a backup can be written to and formats byte counts for display. listDrives
 * starts with the home folder and adds the mounted volumes that pass its filters; currentDrives
 * uses it unless a replacement was set, which is kept in one static for the whole program. The
 * texts count in binary units, so 1 MB is 2^20 bytes.
 */
#include "KZRemoteBackup/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace
{

constexpr int64_t kMB = int64_t(1) << 20;
constexpr int64_t kGB = int64_t(1) << 30;
constexpr int64_t kTB = int64_t(1) << 40;

DriveLister& lister()
{
    static DriveLister l;
    return l;
}

bool systemFolder(const QString& root)
{
    // Matches the folder itself and what lies beneath it: with the added slash, /dev/shm is caught
    // by /dev but /devices is not.
    for (const char* p : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib", "/etc"})
        if (root == QLatin1String(p) || root.startsWith(QLatin1String(p) + QLatin1Char('/'))) return true;
    return false;
}

} // namespace

std::vector<DriveInfo> listDrives()
{
    // the user's own folder first: the first drive offered is the one chosen when the dialog opens
    const QString home = QDir::homePath();
    const QStorageInfo homeVolume(home);
    std::vector<DriveInfo> drives{{home, homeVolume.bytesAvailable(), homeVolume.bytesTotal()}};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QByteArray fs = s.fileSystemType();
        if (!s.isValid() || !s.isReady() || s.isReadOnly() || fs == "iso9660" || fs == "udf" || fs == "squashfs")
            continue;
        const QString root = s.rootPath();
        // A home folder that is its own mount point is already the first entry and would be listed
        // twice.
        if (root == home || systemFolder(root) || !QFileInfo(root).isWritable()) continue;
        drives.push_back({root, s.bytesAvailable(), s.bytesTotal()});
    }
    return drives;
}

void setDriveLister(DriveLister l)
{
    lister() = std::move(l);
}

std::vector<DriveInfo> currentDrives()
{
    return lister() ? lister()() : listDrives();
}

QString spaceText(int64_t f, int64_t t)
{
    const auto gb = [](int64_t v) { return QString::asprintf("%.02f", double(v) / double(kGB)); };
    const auto tb = [](int64_t v) { return QString::asprintf("%.02f", double(v) / double(kTB)); };
    const auto mb = [](int64_t v) { return QString::number(v / kMB); };
    // Tested from large to small: 512 GB free of 2 TB fails here and gets GB against TB from the
    // next line.
    if (f >= kTB) return QStringLiteral("(Free: %1 TB / Total: %2 TB)").arg(tb(f), tb(t));
    if (t >= kTB) return QStringLiteral("(Free: %1 GB / Total: %2 TB)").arg(gb(f), tb(t));
    if (f >= kGB && t >= kGB) return QStringLiteral("(Free: %1 GB / Total: %2 GB)").arg(gb(f), gb(t));
    if (t >= kGB) return QStringLiteral("(Free: %1 MB / Total: %2 GB)").arg(mb(f), gb(t));
    return QStringLiteral("(Free: %1 MB / Total: %2 MB)").arg(mb(f), mb(t));
}

QString sizeText(int64_t bytes)
{
    if (bytes >= kTB) return QString::asprintf(" %.02f TB", double(bytes) / double(kTB));
    if (bytes >= kGB) return QString::asprintf(" %.02f GB", double(bytes) / double(kGB));
    // The division rounds down, so 1048575 bytes give 0 MB. Sizes from 1 GB up have returned
    // above, so at most 1023 reaches the int.
    return QString::asprintf(" %d MB", int(bytes / kMB));
}
