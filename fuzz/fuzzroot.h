// Shared set-up of the fuzz targets: a private root for the product's fixed paths, quiet Qt messages, and no
// fsync (the targets check parsing, not the disk).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int fsync(int)
{
    return 0;
}

namespace fuzzroot
{

inline void start(int* argc, char*** argv)
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/dvr-fuzz-XXXXXX"));
    qputenv("DVR_ROOT", QFile::encodeName(root.path()));
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* d : {"dvr", "tmp", "backup"}) QDir(root.path()).mkpath(QLatin1String(d));
    static QCoreApplication app(*argc, *argv);
}

inline QString host(const char* productPath)
{
    return qEnvironmentVariable("DVR_ROOT") + QLatin1String(productPath);
}

inline void put(const char* productPath, const uint8_t* data, size_t size)
{
    QFile f(host(productPath));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace fuzzroot
