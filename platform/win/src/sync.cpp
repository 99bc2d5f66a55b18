/*
 * Provides critical sections on top of a heap-allocated std::recursive_mutex held in impl. A
 * thread may therefore enter again while inside, and must leave as many times. Initialization has
 * to succeed before the first enter, and deletion must wait until no thread holds or wants the
 * lock.
 */
#include "win/sync.h"

#include <mutex>
#include <new>

namespace
{
std::recursive_mutex* lockOf(CRITICAL_SECTION* cs)
{
    return cs ? static_cast<std::recursive_mutex*>(cs->impl) : nullptr;
}
} // namespace

BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* cs, DWORD spinCount)
{
    if (!cs) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The nothrow form turns lack of memory into a null pointer, reported below through the
    // last-error code.
    cs->impl = new (std::nothrow) std::recursive_mutex;
    cs->spinCount = spinCount;
    if (!cs->impl) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

void EnterCriticalSection(CRITICAL_SECTION* cs)
{
    if (auto* m = lockOf(cs)) m->lock();
}

BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs)
{
    auto* m = lockOf(cs);
    return m && m->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(CRITICAL_SECTION* cs)
{
    if (auto* m = lockOf(cs)) m->unlock();
}

void DeleteCriticalSection(CRITICAL_SECTION* cs)
{
    if (!cs) return;
    delete lockOf(cs);
    // Clearing the pointer makes a second delete call harmless, as it then deletes null.
    cs->impl = nullptr;
}
