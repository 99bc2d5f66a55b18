/*
 * Checks the helpers that carry dates into the search pane: packing a SYSTEMTIME into two words,
 * turning Julian days into civil time, decoding base64 date lists and building play spans. The
 * tests share no state and need no pane or window. Expected values are written as literal bit
 * positions and dates, so a change of the packed layout fails here even if packing and unpacking
 * still agree with each other.
 */
#include "display/search/panetime.h"
#include "wire/timefmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(PackedTimeTest, PacksEveryFieldIntoItsBitsAndKeepsTheOthers)
{
    // SYSTEMTIME puts the day of the week before the day, so 4 is Thursday and 29 is the day of
    // the month.
    const SYSTEMTIME t{2024, 2, 4, 29, 13, 5, 9, 250};
    PackedTime p;
    packTime(t, p);
    EXPECT_EQ(p.date & 0x7FF, 2024u);
    EXPECT_EQ(p.date >> 11 & 0xF, 2u);
    EXPECT_EQ(p.date >> 15 & 0x1F, 29u);
    EXPECT_EQ(p.date >> 20, 0u);
    EXPECT_EQ(p.time & 0x1F, 13u);
    EXPECT_EQ(p.time >> 5 & 0x3F, 5u);
    EXPECT_EQ(p.time >> 11 & 0x3F, 9u);
    EXPECT_EQ(p.time >> 17 & 0x3FF, 250u);
    EXPECT_EQ(p.time >> 27, 0u);

    const SYSTEMTIME back = unpackTime(p);
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 2);
    EXPECT_EQ(back.wDay, 29);
    EXPECT_EQ(back.wHour, 13);
    EXPECT_EQ(back.wMinute, 5);
    EXPECT_EQ(back.wSecond, 9);
    EXPECT_EQ(back.wMilliseconds, 250);
    // The packed form has no field for the day of the week, so 4 goes in and 0 comes back.
    EXPECT_EQ(back.wDayOfWeek, 0);

    // bits outside the fields stay as they were and are ignored when unpacking
    PackedTime high{0xFFF00000u, 0xF8000000u};
    packTime(t, high);
    EXPECT_EQ(high.date >> 20, 0xFFFu);
    EXPECT_EQ(high.time >> 27, 0x1Fu);
    EXPECT_EQ(unpackTime(high).wYear, 2024);
    EXPECT_EQ(unpackTime(high).wMilliseconds, 250);
}

TEST(JulianTest, ConvertsToTheCivilDateAndTime)
{
    // Julian days begin at noon, so a whole number gives 12:00 and a fraction of .5 gives
    // midnight.
    const SYSTEMTIME t = fromJulian(2451545.0);
    EXPECT_EQ(t.wYear, 2000);
    EXPECT_EQ(t.wMonth, 1);
    EXPECT_EQ(t.wDay, 1);
    EXPECT_EQ(t.wHour, 12);
    EXPECT_EQ(t.wMinute, 0);
    EXPECT_EQ(t.wSecond, 0);
    EXPECT_EQ(t.wMilliseconds, 0);
    // a leap day, to the millisecond
    const SYSTEMTIME leap = fromJulian(2460369.5 + (13 * 3600 + 5 * 60 + 9.25) / 86400.0);
    EXPECT_EQ(leap.wMonth, 2);
    EXPECT_EQ(leap.wDay, 29);
    EXPECT_EQ(leap.wHour, 13);
    EXPECT_EQ(leap.wSecond, 9);
    EXPECT_EQ(leap.wMilliseconds, 250);
    // not a date: nothing
    for (double bad : {0.0, -1e300, 1e300, std::nan("")}) EXPECT_EQ(fromJulian(bad).wYear, 0) << bad;
}

TEST(Base64Test, DecodesGroupsAndNeverReadsPastTheData)
{
    std::vector<uint8_t> zero = decodeBase64("AAAA");
    EXPECT_EQ(zero, std::vector<uint8_t>(3, 0));
    EXPECT_EQ(reportedLength(zero), 0u);
    EXPECT_EQ(decodeBase64("TWFu"), (std::vector<uint8_t>{'M', 'a', 'n'}));
    // a short last group gives the bytes it holds
    EXPECT_EQ(decodeBase64("TWE"), (std::vector<uint8_t>{'M', 'a'}));
    EXPECT_TRUE(decodeBase64("").empty());

    // two dates in the data, a count of five asks for more: only the two are read
    const std::string blob = wire::julianBlob({2451545.0, 2451546.5});
    const std::vector<uint8_t> bytes = decodeBase64(blob);
    double jd = 0;
    EXPECT_TRUE(julianAt(bytes, 0, jd));
    EXPECT_EQ(jd, 2451545.0);
    EXPECT_TRUE(julianAt(bytes, 1, jd));
    EXPECT_EQ(jd, 2451546.5);
    // Index 2 is the first one past the data, and index 4 is the last one a count of five would
    // ask for.
    EXPECT_FALSE(julianAt(bytes, 2, jd));
    EXPECT_FALSE(julianAt(bytes, 4, jd));
}

TEST(PlaySpanTest, MadeWithCursorAtStartAndTheChannelInItsFlags)
{
    const PlaySpan s = makeSpan({2024, 1, 0, 2, 10, 0, 0, 0}, {2024, 1, 0, 2, 11, 0, 0, 0}, 7);
    // Bits 6 to 12 are set beside the channel, so channel() must mask them off: 0x1FC7 gives 7.
    EXPECT_EQ(s.flags, 7u | 0x1FC0u);
    EXPECT_EQ(s.channel(), 7);
    EXPECT_EQ(s.cursor.date, s.start.date);
    EXPECT_EQ(s.cursor.time, s.start.time);
}
