#include "display/displaylog.h"

#include "binders/hookedlog.h"

namespace
{
// the display classes' own log, one per library they are built into
HookedLog& logger()
{
    static HookedLog log;
    return log;
}
const char16_t* g_source = u"Oxwyn.Live.Display";
} // namespace

void setDisplayLogSource(const char16_t* source)
{
    g_source = source;
}

void setDisplayLogHook(DisplayLogHook hook)
{
    logger().setHook(hook);
}

void displayLog(int level, const QString& line)
{
    logger().write(g_source, level, line);
}
