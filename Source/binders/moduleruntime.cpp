/*
 * Keeps the list of a file's load and unload steps and runs it when the loader calls the two
 * exported functions. Registering and removing change the list under a lock; the walks work on a
 * copy.
 */
#include "binders/moduleruntime.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace oxwyn
{

namespace
{

struct Steps {
    std::mutex mutex;
    std::vector<ModuleStep*> list; // guarded by mutex
};

// Made on first use, because static constructors in other source files may register before this
// file's own statics exist.
Steps& steps()
{
    static Steps s;
    return s;
}

// The copy lets steps run without the lock, so a step that adds or removes one does not deadlock.
std::vector<ModuleStep*> snapshot()
{
    std::lock_guard<std::mutex> lock(steps().mutex);
    return steps().list;
}

} // namespace

void addModuleStep(ModuleStep* step)
{
    std::lock_guard<std::mutex> lock(steps().mutex);
    steps().list.push_back(step);
}

void removeModuleStep(ModuleStep* step)
{
    std::lock_guard<std::mutex> lock(steps().mutex);
    auto& l = steps().list;
    l.erase(std::remove(l.begin(), l.end(), step), l.end());
}

} // namespace oxwyn

// Called by the loader, on the thread that freed or loaded the file.
extern "C" __attribute__((visibility("default"))) void DvrModuleUnload()
{
    auto list = oxwyn::snapshot();
    // With a log binder registered before a codec binder, the codec goes first and can still log.
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->moduleUnload();
}

extern "C" __attribute__((visibility("default"))) void DvrModuleLoad()
{
    for (oxwyn::ModuleStep* step : oxwyn::snapshot()) step->moduleLoad();
}
