/*
 * Pins down exact results for text conversion, number formatting and fitted drawing. The
 * conversion tests fill small fixed buffers or compare returned byte arrays, looking at where text
 * is cut and what follows it. Tests that depend on the local encoding swap the process-wide locale
 * codec inside a fixture. The drawing test renders the same text through drawTextFit and through a
 * plain painter, then compares the two images for equality.
 */
#include "app/textconv.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// "가" and "나": three bytes each in UTF-8
const char kGa[] = "\xea\xb0\x80";
const char kNa[] = "\xeb\x82\x98";

// One byte per character, so n is also the UTF-8 length; the letters differ within a run of 26, so
// a cut in the wrong place shows up.
QByteArray ascii(int n)
{
    QByteArray s;
    for (int i = 0; i < n; ++i) s += char('a' + i % 26);
    return s;
}

struct FieldCase {
    // Becomes part of the gtest test name, so it must be unique within its table and hold only
    // letters, digits or underscores.
    const char* name;
    QByteArray utf8; // the text, as UTF-8
    // When set, utf8 is ignored and a null QString is passed.
    bool nullText;
    int size;
    QByteArray stored; // the bytes before the first NUL
};

class StrToUtf8Test : public testing::TestWithParam<FieldCase>
{
};

TEST_P(StrToUtf8Test, FillsField)
{
    const FieldCase& c = GetParam();
    char field[64];
    // The 0x5a fill makes untouched bytes recognisable. Case sizes must stay below 64, because the
    // byte just after the field is checked too.
    std::memset(field, 0x5a, sizeof field);
    const QString text = c.nullText ? QString() : QString::fromUtf8(c.utf8);
    EXPECT_EQ(strToUtf8(field, text, c.size), 0);
    // With size 0 there is no room even for a NUL, so the first byte must stay untouched.
    if (c.size == 0) {
        EXPECT_EQ(field[0], 0x5a);
        return;
    }
    EXPECT_EQ(QByteArray(field, c.stored.size()), c.stored);
    // The whole remainder of the field must be NUL, not just one terminator.
    for (int i = c.stored.size(); i < c.size; ++i) ASSERT_EQ(field[i], 0) << i;
    EXPECT_EQ(field[c.size], 0x5a); // nothing past the field
}

// Size 20 leaves 19 bytes for text. ascii(17) plus a three-byte character needs 20, so the
// character is dropped whole; ascii(16) plus the same character is exactly 19 and stays. In
// HangulOnly, 7 usable bytes hold two characters (6 bytes) and the third is dropped.
const FieldCase kFieldCases[] = {
    {"Short", "abc", false, 20, "abc"},
    {"Ascii40Into20", ascii(40), false, 20, ascii(19)},
    {"ExactFit", ascii(19), false, 20, ascii(19)},
    {"NullString", {}, true, 20, ""},
    {"SizeOne", "abc", false, 1, ""},
    {"SizeZero", "abc", false, 0, ""},
    {"HangulAcrossEnd", ascii(17) + kGa, false, 20, ascii(17)},
    {"HangulFits", ascii(16) + kGa, false, 20, ascii(16) + kGa},
    {"HangulOnly", QByteArray(kGa) + kNa + kGa, false, 8, QByteArray(kGa) + kNa},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrToUtf8Test, testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextConv, Utf8BufCutsAt255)
{
    // The limit is 255 bytes of text: 254 + 3 = 257 drops the last character, while 252 + 3 = 255
    // keeps it.
    EXPECT_EQ(strToUtf8Buf(QString::fromLatin1(ascii(300))), ascii(255));
    EXPECT_EQ(strToUtf8Buf(QString::fromUtf8(ascii(254) + kGa)), ascii(254));
    EXPECT_EQ(strToUtf8Buf(QString::fromUtf8(ascii(252) + kGa)), ascii(252) + kGa);
    EXPECT_EQ(strToUtf8Buf(QString()), QByteArray());
}

TEST(TextConv, FromUtf8)
{
    EXPECT_EQ(strFromUtf8((QByteArray(kGa) + kNa).constData()), QString::fromUtf8("가나"));
    EXPECT_TRUE(strFromUtf8(nullptr).isEmpty());
    EXPECT_TRUE(strFromLocal(nullptr).isEmpty());
}

// The locale codec is set per case and put back.
class LocalCodecTest : public testing::Test
{
protected:
    void SetUp() override { m_saved = QTextCodec::codecForLocale(); }
    // TearDown runs even after a failed ASSERT, so a codec set by one test cannot reach the next.
    void TearDown() override { QTextCodec::setCodecForLocale(m_saved); }
    QTextCodec* m_saved = nullptr;
};

TEST_F(LocalCodecTest, EucKrLocale)
{
    QTextCodec* euc = QTextCodec::codecForName("EUC-KR");
    // Setting a null codec would bring back the default one, and the checks below would then run
    // in another encoding.
    ASSERT_TRUE(euc);
    QTextCodec::setCodecForLocale(euc);
    const char eucGaNa[] = "\xb0\xa1\xb3\xaa";

    char field[8];
    strToLocal(field, QString::fromUtf8("가나"), sizeof field);
    EXPECT_STREQ(field, eucGaNa);
    EXPECT_EQ(strToLocalBuf(QString::fromUtf8("가나")), QByteArray(eucGaNa));
    EXPECT_EQ(strFromLocal(eucGaNa), QString::fromUtf8("가나"));

    char utf8[8];
    localToUtf8(utf8, eucGaNa, sizeof utf8);
    EXPECT_EQ(QByteArray(utf8), QByteArray(kGa) + kNa + QByteArray()); // 6 bytes + NUL fit in 8
    // Size 6 leaves 5 bytes beside the NUL, and the two characters need 6.
    localToUtf8(utf8, eucGaNa, 6);
    EXPECT_EQ(QByteArray(utf8), QByteArray(kGa)); // "나" would not fit whole

    char recoded[8];
    localRecode(recoded, eucGaNa, sizeof recoded);
    EXPECT_STREQ(recoded, eucGaNa);
}

TEST_F(LocalCodecTest, Utf8LocaleCutsWholeCharacters)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    char field[20];
    // 17 + 3 bytes would fill all 20 and leave no place for the NUL.
    strToLocal(field, QString::fromUtf8(ascii(17) + kGa), sizeof field);
    EXPECT_EQ(QByteArray(field), ascii(17));
    localRecode(field, (ascii(17) + kGa).constData(), sizeof field);
    EXPECT_EQ(QByteArray(field), ascii(17));
}

struct FixedCase {
    const char* name;
    int decimals;
    double value;
    const char* text;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FormatFixedTest, Formats)
{
    EXPECT_EQ(formatFixed(GetParam().decimals, GetParam().value), QString::fromLatin1(GetParam().text));
}

// Digits past the limit are cut, not rounded: 29.97 with one decimal gives 29.9. A whole value
// loses its point and zeros, but 2.5 with two decimals keeps the zero as 2.50. The sign must
// survive a whole part of 0, as in -0.5 and -0.07.
const FixedCase kFixedCases[] = {
    {"Truncates", 1, 29.97, "29.9"},
    {"WholeDropsPoint", 1, 30.0, "30"},
    {"Twelve", 1, 12.0, "12"},
    {"MinusHalf", 1, -0.5, "-0.5"},
    {"MinusOneHalf", 1, -1.5, "-1.5"},
    {"MinusWhole", 1, -12.0, "-12"},
    {"TwoDecimals", 2, 1.05, "1.05"},
    {"TrailingZero", 2, 2.5, "2.50"},
    {"LeadingZero", 2, 0.07, "0.07"},
    {"NoDecimals", 0, 3.7, "3"},
    {"Zero", 1, 0.0, "0"},
    {"MinusSmall", 2, -0.07, "-0.07"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatFixedTest, testing::ValuesIn(kFixedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every attribute set: a painter fills what a font leaves open from the application font, which the language
// switch of other tests changes (bold, word spacing), while QFontMetrics of the bare font does not.
QFont testFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the resolution of the device, so widths measured without
    // a painter match the image.
    f.setPixelSize(14);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setFixedPitch(false);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    f.setStretch(QFont::Unstretched);
    f.setKerning(true);
    f.setStyleStrategy(QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferDefaultHinting);
    f.setCapitalization(QFont::MixedCase);
    f.setUnderline(false);
    f.setStrikeOut(false);
    f.setOverline(false);
    return f;
}

// Draws with the painter's font at the given stretch (100: unchanged), or through drawTextFit.
QImage draw(const QRect& rect, const QString& text, int stretch, bool fit)
{
    QImage img(300, 30, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = testFont();
    // The stretch argument counts only for plain drawing; with fit set it is ignored.
    if (!fit && stretch != 100) f.setStretch(stretch);
    p.setFont(f);
    if (fit) {
        const QFont before = p.font();
        drawTextFit(&p, rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        EXPECT_TRUE(p.font() == before); // the painter's font comes back
    } else {
        p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return img;
}

TEST(DrawTextFit, SqueezesOnlyWhatDoesNotFit)
{
    const QString text = QStringLiteral("Network Cable Disconnected");
    const int w = QFontMetrics(testFont()).horizontalAdvance(text);
    // The narrow case needs text wider than its 100 pixels, or nothing would be squeezed.
    ASSERT_GT(w, 100);

    const QRect wide(0, 0, w + 10, 30);
    EXPECT_EQ(draw(wide, text, 100, true), draw(wide, text, 100, false));

    // Text exactly as wide as the rectangle still counts as fitting.
    const QRect exact(0, 0, w, 30);
    EXPECT_EQ(draw(exact, text, 100, true), draw(exact, text, 100, false));

    const QRect narrow(0, 0, 100, 30);
    const QImage fitted = draw(narrow, text, 0, true);
    // The expected stretch is rectangle width * 100 / text width in integer division; a width of
    // 180 would give 55.
    EXPECT_EQ(fitted, draw(narrow, text, 100 * 100 / w, false));
    // Guards against a font that ignores stretch, where the comparison above would pass without
    // any squeezing.
    EXPECT_NE(fitted, draw(narrow, text, 100, false));

    // Empty text has width 0, which the stretch formula above could not divide by.
    const QRect none(0, 0, 100, 30);
    EXPECT_EQ(draw(none, QString(), 100, true), draw(none, QString(), 100, false));
}

} // namespace
