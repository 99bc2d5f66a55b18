#include "display/displaylog.h"

#include "display/binders/cloglibrary.h"

#include <QMutex>

namespace
{
// the display classes' own log binder, one per library they are built into; made on first use, so that the
// library's start-up can log from static initialisation
CLogLibrary& logBinder()
{
    static CLogLibrary binder;
    return binder;
}
const char16_t* g_source = u"Oxwyn.Live.Display";
QMutex g_hookLock; // guards g_hook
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
    const std::u16string text = line.toStdU16String();
    Log(logBinder(), g_source, level, u"%s", text.c_str());
    QMutexLocker lock(&g_hookLock);
    if (g_hook) g_hook(level, line);
}
