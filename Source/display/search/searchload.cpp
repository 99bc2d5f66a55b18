// The library's load and unload steps: at load in static start-up, then as one of the file's module steps (the
// loader's unload hook, and its load hook when the library is loaded again).
#include "binders/ccodeclibrary.h"
#include "binders/moduleruntime.h"
#include "display/search/csearchdisplayapp.h"
#include "win/loader.h"

namespace
{

class SearchDisplayStep : public oxwyn::ModuleStep
{
public:
    SearchDisplayStep()
    {
        moduleLoad();
        oxwyn::addModuleStep(this);
    }
    void moduleLoad() override { searchDisplayLoad(win::moduleFolderOf(reinterpret_cast<const void*>(&anchor))); }
    void moduleUnload() override { searchDisplayUnload(); }

private:
    static void anchor() {}
};

// in the order of the library's static start-up: its log binder, the application object with the pane (no window
// yet), the codec binder (bound, never called here)
CLogLibrary g_log;
SearchDisplayStep g_step;
CCodecLibrary g_codec(g_log, u"Oxwyn.Search.Display");

} // namespace
