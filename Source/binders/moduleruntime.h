#pragma once

// The load and unload steps of one PC file (shared library or program). Each file that links the binders has its
// own list; the loader calls the file's exported "DvrModuleUnload" when its last reference is freed (steps in
// reverse order) and "DvrModuleLoad" when it is loaded again (steps in order). Register from static start-up.

namespace oxwyn
{

class ModuleStep
{
public:
    virtual ~ModuleStep() = default;
    virtual void moduleLoad() = 0;
    virtual void moduleUnload() = 0;
};

void addModuleStep(ModuleStep* step);
void removeModuleStep(ModuleStep* step);

} // namespace oxwyn
