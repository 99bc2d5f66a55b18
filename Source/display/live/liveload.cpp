// The library's load and unload steps: at load (and at a load after the loader ran the unload hook), then from the
// loader's unload hook.
#include "display/live/clivedisplayapp.h"
#include "win/loader.h"

namespace
{
void load()
{
    liveDisplayLoad(win::moduleFolderOf(reinterpret_cast<const void*>(&load)));
}

struct LoadAtStart {
    LoadAtStart() { load(); }
} g_loadAtStart;
} // namespace

extern "C" __attribute__((visibility("default"))) void DvrModuleLoad()
{
    load();
}

extern "C" __attribute__((visibility("default"))) void DvrModuleUnload()
{
    liveDisplayUnload();
}
