#include "connector/engineexit.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace
{
// never destroyed: owners may forget themselves from their own static destructors after these would have gone
std::mutex& ownersLock()
{
    static auto* m = new std::mutex;
    return *m;
}
std::map<void*, oxwyn::EngineEnder>& owners()
{
    static auto* m = new std::map<void*, oxwyn::EngineEnder>;
    return *m;
}

void endAll()
{
    std::map<void*, oxwyn::EngineEnder> left;
    {
        std::lock_guard<std::mutex> l(ownersLock());
        left.swap(owners());
    }
    for (auto& [owner, end] : left) end(owner);
}
} // namespace

namespace oxwyn
{

void watchEngineAtExit(void* owner, EngineEnder end)
{
    {
        std::lock_guard<std::mutex> l(ownersLock());
        owners()[owner] = end;
    }
    // registered after the engine library's own exit steps, so it runs before them
    std::atexit(endAll);
}

void forgetEngineAtExit(void* owner)
{
    std::lock_guard<std::mutex> l(ownersLock());
    owners().erase(owner);
}

} // namespace oxwyn
