#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for the settings files.

// The largest settings file read: a whole file of 20 cameras is about a tenth of it.
constexpr qint64 kMaxSettingsFileBytes = 4 << 20;

// The bytes of a regular file of at most kMaxSettingsFileBytes, opened without following a link and without
// blocking; empty when it is missing, cannot be read, is anything else (a link, a FIFO, a device) or is larger.
QByteArray readWhole(const QString& fileName);
// Writes all of data to fd, retrying short and interrupted writes; false on an error (errno tells which).
bool writeAll(int fd, const QByteArray& data);
