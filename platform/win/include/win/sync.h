#pragma once

// Critical sections as the Parts use them: recursive for their owning thread; the spin count is kept but not used.

#include "win/types.h"

struct CRITICAL_SECTION {
    void* impl = nullptr; // the lock, made by the initialise call
    DWORD spinCount = 0;
};

// FALSE (GetLastError set) when the lock could not be made
WIN_EXPORT BOOL InitializeCriticalSectionAndSpinCount(CRITICAL_SECTION* cs, DWORD spinCount);
WIN_EXPORT void EnterCriticalSection(CRITICAL_SECTION* cs);
WIN_EXPORT BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs);
WIN_EXPORT void LeaveCriticalSection(CRITICAL_SECTION* cs);
WIN_EXPORT void DeleteCriticalSection(CRITICAL_SECTION* cs);
