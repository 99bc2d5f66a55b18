// A PC file for the binders' tests: two source files' log binders and the codec table.
#include "binders/ccodeclibrary.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
CLogLibrary g_logMain;
CLogLibrary g_logPane;
CCodecLibrary g_codec(g_logMain, u"BinderTest");
} // namespace

EXPORT void BinderTest_Log()
{
    Log(g_logMain, u"BinderTest", LOG_INFO, u"main %d", 1);
    Log(g_logPane, u"BinderTest", LOG_DETAIL, u"pane %s", u"two");
}

EXPORT int BinderTest_Bound()
{
    return (g_logMain.isBound() ? 1 : 0) + (g_logPane.isBound() ? 2 : 0) + (g_codec.isBound() ? 4 : 0);
}
