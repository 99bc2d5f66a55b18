#include "KZRemoteBackup/kzlog.h"

#include "binders/cloglibrary.h"

#include <QMutex>

namespace
{
// made on first use, so that static start-up may log
CLogLibrary& logBinder()
{
    static CLogLibrary binder;
    return binder;
}
QMutex g_hookLock; // guards g_hook
KzLogHook g_hook = nullptr;
} // namespace

void setKzLogHook(KzLogHook hook)
{
    QMutexLocker lock(&g_hookLock);
    g_hook = hook;
}

void kzLog(int level, const QString& line)
{
    const std::u16string text = line.toStdU16String();
    Log(logBinder(), u"KZRemoteModule", level, u"%s", text.c_str());
    QMutexLocker lock(&g_hookLock);
    if (g_hook) g_hook(level, line);
}

void kzLogA(int level, const QByteArray& line)
{
    LogA(logBinder(), "KZRemoteModule", level, "%s", line.constData());
    QMutexLocker lock(&g_hookLock);
    if (g_hook) g_hook(level, QString::fromUtf8(line));
}
