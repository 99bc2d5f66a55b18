// The simulated disks (internal): what the layer's reset and the backup side need of them.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

namespace dal
{

// Forgets the disks (read again from the settings file at the next use) and drops pending disk jobs.
void resetStorage();

// A byte count of the settings file: a number with an optional K, M, G or T (powers of 1000); -1 when unreadable.
int64_t parseBytes(const QVariant& value);

// Host path of the layer's settings file "/dvr/dalsim.ini".
QString settingsFile();

} // namespace dal
