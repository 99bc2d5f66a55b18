// The outside network library the connectors start and end: only KiocpInit and KiocpTerm, which keep a count.
#include "kiocpsim.h"

#include <atomic>

namespace
{
std::atomic<int> g_inits{0};
}

extern "C" __attribute__((visibility("default"))) int KiocpInit(void)
{
    ++g_inits;
    return 0;
}

extern "C" __attribute__((visibility("default"))) void KiocpTerm(void)
{
    if (g_inits > 0) --g_inits;
}

extern "C" __attribute__((visibility("default"))) int KiocpSimInitCount(void)
{
    return g_inits;
}
