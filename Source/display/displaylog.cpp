#include "display/displaylog.h"

#include <QMutex>

namespace
{
const char16_t* g_source = u"Oxwyn.Live.Display";
QMutex g_hookLock;
DisplayLogHook g_hook = nullptr;
} // namespace

void setDisplayLogSource(const char16_t* source)
{
    g_source = source;
}

const char16_t* displayLogSource()
{
    return g_source;
}

void setDisplayLogHook(DisplayLogHook hook)
{
    QMutexLocker lock(&g_hookLock);
    g_hook = hook;
}

void displayLog(int level, const QString& line)
{
    QMutexLocker lock(&g_hookLock);
    if (g_hook) g_hook(level, line);
}
