/*
 * Joins root and path with a slash, and cleanPath merges doubled ones.
 */
#include "root/dvrpath.h"

#include <QDir>

QString dvrPath(const QString& path)
{
    const QString root = qEnvironmentVariable("DVR_ROOT");
    if (root.isEmpty()) return path;
    return QDir::cleanPath(root + QLatin1Char('/') + path);
}
