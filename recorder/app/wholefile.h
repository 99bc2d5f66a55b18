#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for the settings files.

// The file's bytes, or empty when it is missing or cannot be read.
QByteArray readWhole(const QString& fileName);
// Writes all of data to fd, retrying short and interrupted writes; false on an error (errno tells which).
bool writeAll(int fd, const QByteArray& data);
