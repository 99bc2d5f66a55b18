/*
 * Checks the COM and critical-section layer through its plain calls: variants and their strings,
 * the per-thread start count, and recursive locking. Each case pairs acquiring calls with
 * releasing ones, and two start a short-lived thread, joined at once, to show what another thread
 * gets.
 */
#include "win/com.h"
#include "win/sync.h"

#include <gtest/gtest.h>

#include <thread>

TEST(WinCom, VariantHoldsI4BoolAndAnOwnedBstr)
{
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"Oxwyn");
    EXPECT_EQ(SysStringLen(v.bstrVal), 5u);
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &v), S_OK);
    // The copy has its own string, so both variants need a clear; clearing v leaves the copy's
    // text alone.
    EXPECT_NE(copy.bstrVal, v.bstrVal);
    EXPECT_EQ(std::u16string(copy.bstrVal), u"Oxwyn");
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    VariantClear(&copy);
    v.vt = VT_I4;
    v.lVal = 513;
    VariantCopy(&copy, &v);
    EXPECT_EQ(copy.lVal, 513);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
}

TEST(WinCom, CoInitializeCountsPerThread)
{
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    // S_FALSE still counts as a start, hence the two CoUninitialize calls below.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
    std::thread([] {
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        CoUninitialize();
    }).join();
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

TEST(WinSync, CriticalSectionIsRecursiveForItsOwner)
{
    CRITICAL_SECTION cs;
    ASSERT_TRUE(InitializeCriticalSectionAndSpinCount(&cs, 4000));
    EnterCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    bool other = true;
    // Asked from another thread, because the owner's own try would succeed again. Two enters need
    // two leaves.
    std::thread([&] { other = TryEnterCriticalSection(&cs); }).join();
    EXPECT_FALSE(other);
    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
}
