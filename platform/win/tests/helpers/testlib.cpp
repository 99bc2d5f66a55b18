// A library for the loader's tests: one entry point and counters of its unload and load steps.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
int g_unloads = 0;
int g_loads = 0;
} // namespace

EXPORT int WinTest_Answer()
{
    return 42;
}
EXPORT void WinTest_Counts(int* unloads, int* loads)
{
    *unloads = g_unloads;
    *loads = g_loads;
}
EXPORT void DvrModuleUnload()
{
    ++g_unloads;
}
EXPORT void DvrModuleLoad()
{
    ++g_loads;
}
