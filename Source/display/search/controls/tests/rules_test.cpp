/*
 * Tests the parameter reader and the pane rules as plain functions, with no widget or sandbox.
 * Reader tests make several lookups on one object, because the position it keeps is what they
 * check. Speed tests run a table through a step and the clamp together.
 */
#include "display/search/controls/namedparams.h"
#include "display/search/controls/panerules.h"

#include <gtest/gtest.h>

namespace
{

TEST(NamedParams, KeysAreReadForwardOnly)
{
    NamedParams p(u"year=2012;month=8;day=27;");
    EXPECT_EQ(p.number(QStringLiteral("year")), 2012);
    EXPECT_EQ(p.number(QStringLiteral("month")), 8);
    EXPECT_EQ(p.number(QStringLiteral("day")), 27);

    // month before year: the year is found, the month lookup starts after it and finds nothing
    NamedParams q(u"month=8;year=2012;day=27;");
    EXPECT_EQ(q.number(QStringLiteral("year")), 2012);
    EXPECT_EQ(q.number(QStringLiteral("month")), 0);
    // The failed month lookup has read to the end, so day is not found either, though the text
    // holds it.
    EXPECT_EQ(q.number(QStringLiteral("day")), 0);
}

TEST(NamedParams, KeysCompareWithCaseAndMissingTextsAreEmpty)
{
    NamedParams p(u"Scale=hour;scale=Hour;");
    // "Scale" and its value are passed over like any other tokens.
    EXPECT_EQ(p.value(QStringLiteral("scale")), QStringLiteral("Hour"));
    EXPECT_TRUE(NamedParams(nullptr).value(QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(NamedParams(u"").value(QStringLiteral("x")).isEmpty());
    // A key at the end has no token after it; the value is empty and reads as 0.
    NamedParams r(u"rate=");
    EXPECT_EQ(r.number(QStringLiteral("rate")), 0);
}

TEST(NamedParams, DivisionTextWithABar)
{
    // The first token is skipped unread, so "x|9" and "division=16;" both give the number behind
    // it.
    NamedParams p(u"x|9", u"=|;");
    p.next();
    EXPECT_EQ(NamedParams::toNumber(p.next()), 9);
    NamedParams q(u"division=16;", u"=|;");
    q.next();
    EXPECT_EQ(NamedParams::toNumber(q.next()), 16);
}

TEST(NamedParams, NumbersAsTheCConversionReadsThem)
{
    EXPECT_EQ(NamedParams::toNumber(QStringLiteral(" 12abc")), 12);
    EXPECT_EQ(NamedParams::toNumber(QStringLiteral("-3")), -3);
    EXPECT_EQ(NamedParams::toNumber(QStringLiteral("abc")), 0);
    // Eleven digits exceed the 32-bit range; the result must stay at the maximum instead of
    // wrapping.
    EXPECT_EQ(NamedParams::toNumber(QStringLiteral("99999999999")), INT32_MAX);
}

// One step: its direction, the speed before it, the division, and the speed left after step and
// clamp.
struct SpeedCase {
    const char* name;
    bool faster;
    double from;
    int division;
    double expected;
};

class SpeedLadder : public testing::TestWithParam<SpeedCase>
{
};

TEST_P(SpeedLadder, NextSpeedAfterTheClamp)
{
    const SpeedCase& c = GetParam();
    const double next = c.faster ? panerules::faster(c.from) : panerules::slower(c.from);
    EXPECT_DOUBLE_EQ(panerules::clampSpeed(next, c.division), c.expected);
}

// The slower step gives 0 from 0.5 and -0.4 from 0.1, and both end at 0.1. At division 20 the
// faster step from 5 gives 8, which the clamp brings back to 5.
const SpeedCase kSpeedCases[] = {
    {"FasterFromHalf", true, 0.5, 4, 1},    {"FasterFromTenth", true, 0.1, 4, 0.5},
    {"SlowerFromHalf", false, 0.5, 4, 0.1}, {"SlowerFromTenth", false, 0.1, 4, 0.1},
    {"FasterFrom5", true, 5, 4, 8},         {"FasterFrom5AtDivision20", true, 5, 20, 5},
    {"FasterFrom8", true, 8, 4, 10},        {"FasterFrom10", true, 10, 4, 10},
    {"SlowerFrom10", false, 10, 4, 8},      {"SlowerFrom8", false, 8, 4, 5},
    {"SlowerFrom1", false, 1, 4, 0.5},      {"FasterFrom1", true, 1, 4, 2},
};
INSTANTIATE_TEST_SUITE_P(Steps, SpeedLadder, testing::ValuesIn(kSpeedCases),
                         [](const testing::TestParamInfo<SpeedCase>& i) { return std::string(i.param.name); });

TEST(PaneRules, ModeCycleByServerType)
{
    int m = 255;
    std::vector<int> type1, type2;
    // Each result is fed back as the next mode, so the list is the walk itself. Type 1 takes four
    // steps to return to 255, type 2 takes three.
    for (int i = 0; i < 4; ++i) type1.push_back(m = panerules::nextMode(m, 1));
    m = 255;
    for (int i = 0; i < 3; ++i) type2.push_back(m = panerules::nextMode(m, 2));
    EXPECT_EQ(type1, (std::vector<int>{254, 1, 2, 255}));
    EXPECT_EQ(type2, (std::vector<int>{254, 1, 255}));
}

TEST(PaneRules, ResolutionClassAndPages)
{
    EXPECT_EQ(panerules::resolutionClass(1920, 1080), 6);
    EXPECT_EQ(panerules::resolutionClass(1280, 960), 5);
    EXPECT_EQ(panerules::resolutionClass(1280, 720), 4);
    EXPECT_EQ(panerules::resolutionClass(704, 480), 3);
    // Below 480 rows the width decides: 352 gives 1 and 640 gives 2.
    EXPECT_EQ(panerules::resolutionClass(352, 240), 1);
    EXPECT_EQ(panerules::resolutionClass(640, 240), 2);
    EXPECT_EQ(panerules::pageMask(4, 4, 16), 0xf0u);
    // Division 2 shows one cell, so only bit 5 is set; division 3 shows four, bits 0 to 3.
    EXPECT_EQ(panerules::pageMask(2, 5, 16), 0x20u);
    EXPECT_EQ(panerules::pageMask(3, 0, 16), 0xfu);
    EXPECT_EQ(panerules::pageMask(9, 9, 16), 0xfe00u); // cut at the limit
    EXPECT_EQ(panerules::thumbnailCells(1), 0x3fu);
}

} // namespace
