/*
 * Passes log lines, wide or narrow, to one shared logger built on first use, under a fixed source
 * name.
 */
#include "KZRemoteBackup/kzlog.h"

#include "binders/hookedlog.h"

namespace
{
HookedLog& logger()
{
    static HookedLog log;
    return log;
}
} // namespace

void setKzLogHook(KzLogHook hook)
{
    logger().setHook(hook);
}

void kzLog(int level, const QString& line)
{
    logger().write(u"KZRemoteModule", level, line);
}

void kzLogA(int level, const QByteArray& line)
{
    logger().writeA("KZRemoteModule", level, line);
}
