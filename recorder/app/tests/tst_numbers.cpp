/*
 * Holds the static text helpers of TProperty to the C library and Qt: the expected results come
 * mainly from sscanf, asprintf and QString::number, run on the same input. Nothing here needs a
 * settings file or a TProperty object.
 */
#include "app/tproperty.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

// The numbers of a settings line read and written as sscanf and printf would: the file's bytes stay the same.
struct ScanCase {
    const char* name;
    const char* text;
};

class ScanNumbersTest : public testing::TestWithParam<ScanCase>
{
};

} // namespace

TEST_P(ScanNumbersTest, ReadsAsSscanfDoes)
{
    const char* text = GetParam().text;
    for (int width : {2, 3}) {
        // The -7 marks fields that no conversion reached, so comparing all six also proves that
        // scanNumbers leaves the rest of the array alone.
        int want[6] = {-7, -7, -7, -7, -7, -7}, got[6] = {-7, -7, -7, -7, -7, -7};
        const int n = width == 2 ? std::sscanf(text, "%2d %2d %2d %2d %2d %2d", &want[0], &want[1], &want[2], &want[3],
                                               &want[4], &want[5])
                                 : std::sscanf(text, "%3d %3d %3d %3d %3d %3d", &want[0], &want[1], &want[2], &want[3],
                                               &want[4], &want[5]);
        const int read = TProperty::scanNumbers(text, got, 6, width);
        // sscanf returns EOF, a negative number, when the text ends before the first conversion,
        // as in Empty and OnlySpaces; scanNumbers returns 0 there.
        EXPECT_EQ(read, n < 0 ? 0 : n) << width;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], want[i]) << width << " field " << i;
    }
}

// A field ends at the width even inside a number: "123 4567" gives 12, 3, 45, 67 at width 2 and
// 123, 456, 7 at width 3. A sign uses up width too, so "-34" at width 2 splits into -3 and 4.
const ScanCase kScanCases[] = {
    {"Plain", "01 00 12 03 04 05"}, {"NoSpaces", "010012"}, {"LongNumbersSplit", "123 4567"},
    {"Signs", "-1 +2 -34 5"},       {"SignAlone", "- 3"},   {"LeadingAndMixedSpaces", "  \t07\n 08   9"},
    {"StopsAtALetter", "01 0x 02"}, {"Short", "5"},         {"Empty", ""},
    {"OnlySpaces", "   "},
};

INSTANTIATE_TEST_SUITE_P(Texts, ScanNumbersTest, testing::ValuesIn(kScanCases),
                         [](const testing::TestParamInfo<ScanCase>& i) { return std::string(i.param.name); });

TEST(NumbersText, WritesAsPrintfDoes)
{
    const int values[] = {0, 5, 9, 10, 42, 99, 100, 255, 1000, -1, -9, -10, -123, 65535};
    for (int v : values) {
        const int pair[2] = {v, 3};
        EXPECT_EQ(TProperty::numbersText(pair, 2), QString::asprintf("%02d %02d", v, 3)) << v;
    }
    EXPECT_EQ(TProperty::numbersText(values, 0), QString());
}

TEST(DigitsText, WritesEachValueAsNumberDoes)
{
    const uint8_t values[] = {0, 4, 9, 10, 99, 100, 255, 1};
    QString expected;
    // No separator is put between the values, so this array gives "04910991002551".
    for (uint8_t v : values) expected += QString::number(v);
    EXPECT_EQ(TProperty::digitsText(values, 8), expected);
    EXPECT_EQ(TProperty::digitsText(values, 0), QString());
}

TEST(IndexedKey, NamesWithoutPadding)
{
    EXPECT_EQ(TProperty::indexedKey("driver", 0), QStringLiteral("driver0"));
    EXPECT_EQ(TProperty::indexedKey("s[", 12, "].ta_start"), QStringLiteral("s[12].ta_start"));
    EXPECT_EQ(TProperty::indexedKey("res", -3, ".xres"), QString::asprintf("%s%d.xres", "res", -3));
}
