/*
 * Checks the time, colour and packed-coordinate helpers, then the memory layout of the fixed
 * records. Times are converted there and back, with the edges of the calendar tried separately.
 */
#include "win/records.h"

#include <gtest/gtest.h>

TEST(WinRecords, FileTimeRoundTripsThroughSystemTime)
{
    // The third field, the weekday, is given as 0 on purpose: it is ignored on the way in and
    // worked out from the date on the way back, giving 4.
    const SYSTEMTIME st{2024, 2, 0, 29, 13, 5, 9, 250};
    FILETIME ft{};
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 2);
    EXPECT_EQ(back.wDay, 29);
    EXPECT_EQ(back.wDayOfWeek, 4); // a Thursday
    EXPECT_EQ(back.wHour, 13);
    EXPECT_EQ(back.wMinute, 5);
    EXPECT_EQ(back.wSecond, 9);
    EXPECT_EQ(back.wMilliseconds, 250);
}

TEST(WinRecords, FileTimeEpochs)
{
    const FILETIME epoch = win::unixToFileTime(0);
    EXPECT_EQ(win::fileTimeValue(epoch), win::kFileTimeUnixEpoch);
    SYSTEMTIME st{};
    ASSERT_TRUE(FileTimeToSystemTime(&epoch, &st));
    EXPECT_EQ(st.wYear, 1970);
    EXPECT_EQ(st.wMonth, 1);
    EXPECT_EQ(st.wDay, 1);
    // File times count from the start of 1601, so zero is a valid time.
    const FILETIME zero{0, 0};
    ASSERT_TRUE(FileTimeToSystemTime(&zero, &st));
    EXPECT_EQ(st.wYear, 1601);
    EXPECT_EQ(win::fileTimeToUnix(win::unixToFileTime(1700000000)), 1700000000);
}

TEST(WinRecords, ImpossibleSystemTimeIsRefused)
{
    FILETIME ft{};
    // The day is 29, which is already impossible because February 2023 has 28 days.
    const SYSTEMTIME feb30{2023, 2, 0, 29, 0, 0, 0, 0};
    EXPECT_FALSE(SystemTimeToFileTime(&feb30, &ft));
    // One day before the earliest time a FILETIME can hold.
    const SYSTEMTIME early{1600, 12, 0, 31, 0, 0, 0, 0};
    EXPECT_FALSE(SystemTimeToFileTime(&early, &ft));
}

TEST(WinRecords, ColourAndLParamHalves)
{
    // Red sits in the lowest byte, so the hex digits read blue, green, red.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
    // -5 is stored as 0xFFFB and must be read back with its sign, not as 65531.
    const LPARAM l = MAKELPARAM(static_cast<WORD>(-5), 7);
    EXPECT_EQ(GET_X_LPARAM(l), -5);
    EXPECT_EQ(GET_Y_LPARAM(l), 7);
}

// The fields that the Parts read at fixed offsets.
TEST(WinRecords, FieldOffsetsOfTheFixedRecords)
{
    // Three two-byte fields come before wDay, hence 6.
    EXPECT_EQ(offsetof(SYSTEMTIME, wDay), 6u);
    EXPECT_EQ(offsetof(SYSTEMTIME, wMilliseconds), 14u);
    EXPECT_EQ(offsetof(BITMAPINFOHEADER, biBitCount), 14u);
    EXPECT_EQ(offsetof(BITMAPINFOHEADER, biSizeImage), 20u);
    EXPECT_EQ(offsetof(WAVEFORMATEX, nSamplesPerSec), 4u);
    EXPECT_EQ(offsetof(WAVEFORMATEX, nBlockAlign), 12u);
    EXPECT_EQ(offsetof(WAVEFORMATEX, cbSize), 16u);
    EXPECT_EQ(offsetof(LOGFONTW, lfWeight), 16u);
    // Five four-byte fields and eight single bytes come first: 20 + 8 = 28.
    EXPECT_EQ(offsetof(LOGFONTW, lfFaceName), 28u);
    EXPECT_EQ(offsetof(GUID, Data4), 8u);
    // The first letter is in the lowest byte: 0x59 is "Y", and 0x32 at the top is "2".
    EXPECT_EQ(FOURCC_YUY2, 0x32595559u);
}
