#include "axctrl/ctrllog.h"

#include "axctrl/axctrlids.h"
#include "binders/cloglibrary.h"

#include <QMutex>

namespace
{
// made on first use, so that the file's start-up can log from static initialisation
CLogLibrary& logBinder()
{
    static CLogLibrary binder;
    return binder;
}
QMutex g_hookLock; // guards g_hook
CtrlLogHook g_hook = nullptr;
} // namespace

void setCtrlLogHook(CtrlLogHook hook)
{
    QMutexLocker lock(&g_hookLock);
    g_hook = hook;
}

void ctrlLog(int level, const QString& line)
{
    const std::u16string text = line.toStdU16String();
    Log(logBinder(), oxwyn::kLogSource, level, u"%s", text.c_str());
    QMutexLocker lock(&g_hookLock);
    if (g_hook) g_hook(level, line);
}
