/*
 * Checks the 16-bit text helpers against literal results: formatting, bounded copies, path joining
 * and a UTF-8 round trip. The formatter cases sit in a table whose texts are computed while it is
 * built, and a wrong one is reported by its case name.
 */
#include "win/wtext.h"

#include <gtest/gtest.h>

namespace
{

struct FormatCase {
    const char* name;
    std::u16string expect;
    std::u16string got;
};

} // namespace

TEST(WinText, WideFormatterTakesSixteenBitTexts)
{
    // Typed, so that the formatter gets a null 16-bit text rather than a bare nullptr.
    const char16_t* null = nullptr;
    const FormatCase cases[] = {
        {"WideText", u"[Oxwyn.Live.Link] 3", win::wformat(u"[%s] %d", u"Oxwyn.Live.Link", 3)},
        {"LongWideText", u"a-b", win::wformat(u"%ls-%s", u"a", u"b")},
        {"NarrowText", u"x=Login", win::wformat(u"x=%hs", "Login")},
        {"Padding", u"  7|07|ab  |", win::wformat(u"%3d|%02d|%-4s|", 7, 7, u"ab")},
        {"Precision", u"ab 1.50", win::wformat(u"%.2s %.2f", u"abc", 1.5)},
        {"Hangul", u"\uD55C", win::wformat(u"%s", u"\uD55C")},
        {"NullText", u"(null)", win::wformat(u"%s", null)},
        {"Int64", u"-5 4294967296", win::wformat(u"%lld %I64d", -5LL, 4294967296LL)},
        {"Percent", u"100%", win::wformat(u"%d%%", 100)},
        {"Char", u"c", win::wformat(u"%c", u'c')},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
}

TEST(WinText, CopiesRefuseWhatDoesNotFit)
{
    // Filled with x so that a terminator found later was written by the copy.
    char16_t buf[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_TRUE(win::wcopy(buf, 4, u"abc"));
    EXPECT_EQ(std::u16string(buf), u"abc");
    // Four characters need five units with the terminator; the refusal leaves an empty text, not a
    // cut one.
    EXPECT_FALSE(win::wcopy(buf, 4, u"abcd"));
    EXPECT_EQ(buf[0], 0);
}

TEST(WinText, WindowsPathsJoinWithSlash)
{
    EXPECT_EQ(win::toNativePath(u".\\Oxwyn.Config.ini"), u"./Oxwyn.Config.ini");
    EXPECT_EQ(win::joinPath(u"/opt/pc", u"Pendrel.dll"), u"/opt/pc/Pendrel.dll");
    EXPECT_EQ(win::joinPath(u"/opt/pc/", u"x"), u"/opt/pc/x");
    EXPECT_EQ(win::toUtf8(win::fromUtf8("한글")), "한글");
}
