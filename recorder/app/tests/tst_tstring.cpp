/*
 * Checks TString, which finds interface texts by id, shows them through a translation loaded from
 * the resources and sets the application font to suit the language. Table-driven cases cover the
 * source texts, the English rewordings, the language list and the bundled files; the later ones
 * switch languages and look at the font, the wording and the drawn pixels. setLanguage takes the
 * new name and the previous one, and the previous name decides which translator is taken off.
 * Translators and the font belong to the whole application, so a QApplication must exist and a
 * case must not leave its own state behind.
 */
#include "app/tstring.h"

#include "app/gobj.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{

// Hangul syllables and jamo, or CJK ideographs and kana.
const QRegularExpression kHangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}\\x{3130}-\\x{318F}]"));
// Chinese, Taiwanese and Japanese texts can all match this, so a match shows the kind of script
// but not which translation is in use.
const QRegularExpression kCjk(QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3040}-\\x{30FF}]"));

// Every test leaves no translator of its own installed: the objects are destroyed at the end of each case.
class TStringTest : public testing::Test
{
protected:
    TString m_str;
};

// name becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct TStringTextCase {
    const char* name;
    int id;
    const char* text; // null: a null string
};

// testing::Test already comes in through TStringTest, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class TStringTextTest : public TStringTest, public testing::WithParamInterface<TStringTextCase>
{
};

TEST_P(TStringTextTest, SourceTextWithoutTranslator)
{
    const TStringTextCase& c = GetParam();
    const QString s = m_str.text(c.id);
    // A null string is required where there is no text; an empty but non-null one would fail.
    if (c.text)
        EXPECT_EQ(s, QString::fromUtf8(c.text));
    else
        EXPECT_TRUE(s.isNull()) << s.toStdString();
}

// Ids 0 and 410 are the ends of the table, with 411 and -1 just outside, and 170 is a gap within
// it. "Low" stands under both 44 and 124: repeated texts keep their own ids, since merging them
// would shift the ids after them. 207 and 231 are the ends of the range TLog uses for event names.
const TStringTextCase kTextCases[] = {
    {"First", 0, "Menu"},
    {"EmptyId170", 170, nullptr},
    {"Last", 410, "Key Buzzer"},
    {"PastTheEnd", 411, nullptr},
    {"Negative", -1, nullptr},
    {"TwoBlanksAroundColon", 188, "All Storage Informations  :  S.M.A.R.T.(Error/Test) & Temperature"},
    {"LowFirst", 44, "Low"},
    {"LowSecond", 124, "Low"},
    {"ModeSecond", 379, "Mode"},
    {"LogStart", 207, "System Start"},
    {"LogLast", 231, "HDD Overheating"},
};

INSTANTIATE_TEST_SUITE_P(Ids, TStringTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TStringOverrideCase {
    int id;
    const char* source;
    const char* shown;
};

// A Qt translation is looked up by its source text, so the odd wording in the second column is a
// key. Correcting it in the source table alone would lose the match and show the corrected source
// instead of the translation.
const TStringOverrideCase kEnglishOverrides[] = {
    {283, "Failded!! Invalid Configuration File!!", "Failed!! Invalid Configuration File!!"},
    {296, "You do not have permission", "No permission"},
    {340, "You may now safely unplug the power", "Now you may unplug the power safely"},
    {342, "Be in use device, do not backup", "Device is using, cannot Backup"},
    {355, "Did not have enough HDD space", "Not enough HDD space"},
    {357, "To use this function must be formatted, continue", "Need to format, continue"},
    {363, "The latest data load, continue", "The latest data will be loaded, continue"},
};

TEST_F(TStringTest, EnglishTranslatesItsSevenTexts)
{
    m_str.setLanguage("English", "");
    for (const TStringOverrideCase& c : kEnglishOverrides) {
        // sourceText ignores the language, so it still gives the original wording while English is
        // active.
        EXPECT_STREQ(TString::sourceText(c.id), c.source) << c.id;
        EXPECT_EQ(m_str.text(c.id), QString::fromLatin1(c.shown)) << c.id;
    }
    EXPECT_EQ(m_str.text(0), "Menu");

    // This translator is loaded but not installed, so it answers from lang_eng.qm alone. An empty
    // answer means the file has no entry; counting over all ids shows that nothing beyond the
    // seven is reworded.
    QTranslator eng;
    ASSERT_TRUE(eng.load(":/lang_eng.qm"));
    int translated = 0;
    for (int id = 0; id < TString::TextCount; ++id)
        if (TString::sourceText(id) && !eng.translate("TString", TString::sourceText(id)).isEmpty()) ++translated;
    EXPECT_EQ(translated, 7);
}

// The shared lookup goes through the program's table once it exists, and gives the source text before.
TEST_F(TStringTest, UiTextUsesTheProgramTableOnceItExists)
{
    m_str.setLanguage("English", "");
    // English is already active in m_str, yet the source text is expected, because g_obj.string
    // does not point to it.
    EXPECT_EQ(TString::uiText(296), QString::fromUtf8(TString::sourceText(296)));
    EXPECT_TRUE(TString::uiText(170).isNull());
    g_obj.string = &m_str;
    EXPECT_EQ(TString::uiText(296), QStringLiteral("No permission"));
    // m_str dies with this case, so the shared pointer must not outlive it. The checks above are
    // EXPECTs, which carry on after a failure and so still reach this line.
    g_obj.string = nullptr;
}

TEST_F(TStringTest, LanguageTable)
{
    // A language's index is its place in this list, which is not fully alphabetical: Turkey is 13,
    // before Thai. Lookup by name is case-sensitive, and an unknown name gives -1.
    const QStringList expected = {"Chinese",   "Deutsch",  "English", "Espanol",  "French",     "Hebrew",
                                  "Italian",   "Japanese", "Korean",  "Polish",   "Portuguese", "Russian",
                                  "Taiwanese", "Turkey",   "Thai",    "Hungarian"};
    EXPECT_EQ(m_str.languageList(), expected);
    EXPECT_EQ(m_str.indexOfLanguage("Turkey"), 13);
    EXPECT_EQ(m_str.indexOfLanguage("Korean"), 8);
    EXPECT_EQ(m_str.indexOfLanguage("korean"), -1);
    EXPECT_EQ(m_str.indexOfLanguage(""), -1);
    EXPECT_EQ(m_str.languageName(15), "Hungarian");
    EXPECT_TRUE(m_str.languageName(16).isEmpty());
    EXPECT_TRUE(m_str.languageName(-1).isEmpty());
}

// The bundle holds the 16 translations of the language table and nothing else; each one loads.
TEST(TStringBundle, HoldsExactlyTheTranslations)
{
    TString str;
    // The listing is sorted by name, so one comparison finds both a missing and an extra file at
    // the top of the resource tree.
    const QStringList files = QDir(":/").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              QStringList({"lang_chn.qm", "lang_deu.qm", "lang_eng.qm", "lang_esp.qm", "lang_fra.qm", "lang_heb.qm",
                           "lang_hun.qm", "lang_ita.qm", "lang_jpn.qm", "lang_kor.qm", "lang_pol.qm", "lang_por.qm",
                           "lang_rus.qm", "lang_tai.qm", "lang_tpe.qm", "lang_tuk.qm"}));
    for (const QString& f : files) {
        QTranslator t;
        EXPECT_TRUE(t.load(":/" + f)) << f.toStdString();
        // A file may load and still hold no messages, so this is checked separately.
        EXPECT_FALSE(t.isEmpty()) << f.toStdString();
    }
}

struct TStringSwitchStep {
    const char* name;
    const char* previous;
    const char* family;
    const char* resource;             // the translation that must be installed
    const QRegularExpression* script; // its texts' script, or null for English
};

// One run through the languages, checking the installed translation and the font after each switch.
TEST_F(TStringTest, SwitchesTranslatorAndFont)
{
    // Each step names the one before it as previous, so that its translator is removed. Chinese
    // and Taiwanese share a font family, so there only the texts show that the switch took place.
    // The run ends in English again to show that its wording comes back after other languages.
    const TStringSwitchStep steps[] = {
        {"English", "", "Tahoma", "lang_eng.qm", nullptr},
        {"Korean", "English", "Dotum", "lang_kor.qm", &kHangul},
        {"Chinese", "Korean", "SimHei", "lang_chn.qm", &kCjk},
        {"Taiwanese", "Chinese", "SimHei", "lang_tpe.qm", &kCjk},
        {"English", "Taiwanese", "Tahoma", "lang_eng.qm", nullptr},
    };
    for (const TStringSwitchStep& s : steps) {
        SCOPED_TRACE(s.name);
        m_str.setLanguage(s.name, s.previous);
        const QFont f = QApplication::font();
        EXPECT_EQ(f.family(), s.family);
        EXPECT_EQ(f.pixelSize(), 12);
        EXPECT_EQ(f.weight(), 75);
        EXPECT_TRUE(f.fixedPitch());
        // Letter spacing is a percentage by default; as an absolute value, 0.0 adds no pixels.
        EXPECT_EQ(f.letterSpacingType(), QFont::AbsoluteSpacing);
        EXPECT_EQ(f.letterSpacing(), 0.0);
        EXPECT_EQ(f.wordSpacing(), 1.0);

        const bool english = !s.script;
        // the previous translator is gone: only English shows its own wording of id 296
        EXPECT_EQ(m_str.text(296) == "No permission", english);
        if (english) {
            EXPECT_EQ(m_str.text(0), "Menu");
        } else {
            EXPECT_NE(m_str.text(0), "Menu");
            EXPECT_TRUE(m_str.text(0).contains(*s.script)) << m_str.text(0).toStdString();
        }
        // A second copy, not installed, gives the expected wording straight from the resource.
        // Where it has no entry for "Menu", as in English, the source text is expected.
        QTranslator own;
        ASSERT_TRUE(own.load(QStringLiteral(":/") + s.resource));
        const QString menu = own.translate("TString", "Menu");
        EXPECT_EQ(m_str.text(0), menu.isEmpty() ? QStringLiteral("Menu") : menu);
    }
}

class TStringUnknownTest : public TStringTest, public testing::WithParamInterface<const char*>
{
};

// "korean" and "ENGLISH" differ from known names only in case and still count as unknown. Id 296
// is the telling one, since it would change if the English translation had been installed.
TEST_P(TStringUnknownTest, GivesSourceTextsAndTahoma)
{
    m_str.setLanguage(GetParam(), "");
    EXPECT_EQ(QApplication::font().family(), "Tahoma");
    EXPECT_EQ(m_str.text(0), "Menu");
    EXPECT_EQ(m_str.text(296), "You do not have permission");
}

INSTANTIATE_TEST_SUITE_P(Names, TStringUnknownTest, testing::Values("", "korean", "ENGLISH", "Klingon"),
                         [](const auto& info) {
                             const std::string s = info.param;
                             // An empty parameter would give an empty test name, which gtest does
                             // not accept.
                             return s.empty() ? std::string("Empty") : s;
                         });

TEST_F(TStringTest, UnknownNameKeepsPreviousTranslatorUnlessRemoved)
{
    m_str.setLanguage("English", "");
    m_str.setLanguage("Klingon", "");
    // The unknown name brings no translator of its own and no previous language was named, so
    // English stays installed. Naming it as previous in the next call takes it off.
    EXPECT_EQ(m_str.text(296), "No permission");
    m_str.setLanguage("Klingon", "English");
    EXPECT_EQ(m_str.text(296), "You do not have permission");
}

// Draws the text in a label that is never shown, with the font setLanguage has set. The fixed size
// makes the pictures comparable, and QImage, unlike QPixmap, can be compared pixel by pixel.
QImage grabText(const QString& text)
{
    QLabel label(text);
    label.setFont(QApplication::font());
    label.resize(200, 40);
    return label.grab().toImage();
}

struct TStringScriptCase {
    const char* language;
    const char* first;
    const char* second;
};

class TStringRenderTest : public TStringTest, public testing::WithParamInterface<TStringScriptCase>
{
};

// With the language's font family (not installed here), the fallback font draws the script: two different
// characters give different pictures, and neither is the missing-glyph box.
TEST_P(TStringRenderTest, DrawsTheScriptNotBoxes)
{
    m_str.setLanguage(GetParam().language, "");
    const QImage first = grabText(QString::fromUtf8(GetParam().first));
    const QImage second = grabText(QString::fromUtf8(GetParam().second));
    // U+10FFFD is a private-use character for which fonts normally have no glyph, so this is the
    // picture of the box. Two of them match the two-character samples.
    const QImage missing = grabText(QString::fromUcs4(U"\U0010FFFD\U0010FFFD"));
    const QImage blank = grabText(QString());
    EXPECT_NE(first, blank);
    EXPECT_NE(first, second);
    EXPECT_NE(first, missing);
    EXPECT_NE(second, missing);
}

// The two texts are compared only within their own case, so Taiwanese and Japanese may share one.
const TStringScriptCase kScripts[] = {
    {"Korean", "메뉴", "설정"},
    {"Chinese", "菜单", "设置"},
    {"Taiwanese", "選單", "設定"},
    {"Japanese", "メニ", "設定"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, TStringRenderTest, testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
