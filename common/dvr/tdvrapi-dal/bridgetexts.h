#pragma once

#include "libdal/dalrecords.h"

#include <QByteArray>
#include <QString>

// Texts and numbers the bridge reads or writes for its families, free of bridge state.
namespace bridge
{

// Process: true when any argument, the program name included, contains "-daemon".
bool wantsDaemon(int argc, char** argv);
// Storage: the disk line of a disk-check record.
QString diskText(const DiskCheck& check);
// Clock: seconds of the time in the first line of "hwclock -r", or 0 when the line holds none.
int parseRtcLine(const QByteArray& line);
// Backup: percent of a copy, done * 100 / total, 0 while the total is not known.
int copyPercent(int done, int total);

} // namespace bridge
