/*
 * Sends each control log line to one shared HookedLog, built on first use, under one source name.
 */
#include "axctrl/ctrllog.h"

#include "axctrl/axctrlids.h"
#include "binders/hookedlog.h"

namespace
{
HookedLog& logger()
{
    static HookedLog log;
    return log;
}
} // namespace

void setCtrlLogHook(CtrlLogHook hook)
{
    logger().setHook(hook);
}

void ctrlLog(int level, const QString& line)
{
    logger().write(oxwyn::kLogSource, level, line);
}
