// The library's load and unload steps: at load in static start-up, then as one of the file's module steps (the
// loader's unload hook, and its load hook when the library is loaded again).
#include "binders/ccodeclibrary.h"
#include "binders/moduleruntime.h"
#include "display/live/clivedisplayapp.h"
#include "win/loader.h"

namespace
{

class LiveDisplayStep : public oxwyn::ModuleStep
{
public:
    LiveDisplayStep()
    {
        moduleLoad();
        oxwyn::addModuleStep(this);
    }
    void moduleLoad() override { liveDisplayLoad(win::moduleFolderOf(reinterpret_cast<const void*>(&anchor))); }
    void moduleUnload() override { liveDisplayUnload(); }

private:
    static void anchor() {}
};

// in the order of the library's static start-up: its log binder, the application object with the pane (no window
// yet) and the registered message, the codec binder (bound, never called here)
CLogLibrary g_log;
LiveDisplayStep g_step;
CCodecLibrary g_codec(g_log, u"Oxwyn.Live.Display");

} // namespace
