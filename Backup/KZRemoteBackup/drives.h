#pragma once

// The drives a backup may go to, and the texts of their space and of a size.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct DriveInfo {
    QString root; // the folder the backup file goes into
    int64_t freeBytes = 0;
    int64_t totalBytes = 0;
};

// The user's home folder, then the mounted file systems whose root the user may write (read-only, optical and system
// ones left out).
std::vector<DriveInfo> listDrives();
// Replaces listDrives for the dialogs (tests); null restores it.
using DriveLister = std::function<std::vector<DriveInfo>()>;
void setDriveLister(DriveLister lister);
std::vector<DriveInfo> currentDrives();

// "(Free: ... / Total: ...)" in MB, GB or TB.
QString spaceText(int64_t freeBytes, int64_t totalBytes);
// " %.02f TB", " %.02f GB" or " %d MB".
QString sizeText(int64_t bytes);
