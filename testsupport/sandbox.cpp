/*
 * Points DVR_ROOT at a temporary folder for one case and reads and writes files below it by
 * product path.
 */
#include "sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void SandboxTest::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    qputenv("DVR_ROOT", QFile::encodeName(m_root.path()));
    for (const char* dir : {"dvr", "tmp", "backup", "var/volatile"}) QDir(m_root.path()).mkpath(dir);
}

void SandboxTest::TearDown()
{
    qunsetenv("DVR_ROOT");
}

QString SandboxTest::rootPath(const QString& productPath) const
{
    return m_root.path() + productPath;
}

void SandboxTest::writeFile(const QString& productPath, const QByteArray& data) const
{
    // Creates missing parent folders, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(rootPath(productPath)).path());
    QFile f(rootPath(productPath));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray SandboxTest::readFile(const QString& productPath) const
{
    QFile f(rootPath(productPath));
    // A file that cannot be opened reads as empty.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

time_t localTime(int y, int mo, int d, int h, int mi, int s)
{
    struct tm t {
    };
    // struct tm counts years from 1900 and months from 0: December 2026 becomes 126 and 11.
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return mktime(&t);
}
