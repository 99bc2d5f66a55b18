/*
 * Tests reading and writing of ini files through the private-profile calls, on files placed in the
 * sandbox's module folder. Two tables drive most of it: one asks for a key as text and as a
 * number, the other makes one change and compares the whole file afterwards. Both start from the
 * same sample text. The single tests then cover file creation and permissions, relative paths,
 * UTF-16 files, short buffers and overlong paths.
 */
#include "win/profile.h"
#include "pcsandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace
{

// Gives the "no file" rows a readable name in the table.
constexpr const char* kMissing = nullptr;

// The uneven spacing, quotes and comments are deliberate test input. The write table repeats this
// text in its expected results, so a change here must be made there too.
const char kConfig[] = "; written by hand\n"
                       "[SERVER]\n"
                       "ServerType=1\n"
                       "HomePage = \"http://example\" \n"
                       "\n"
                       "[Embedded Option]\n"
                       "# a comment line\n"
                       "Limit= 0x1F\n"
                       "Neg=-3\n"
                       "Word=abc\n"
                       "Empty=\n";

// Each row is read twice, as text and as a number, with a separate default and expected result for
// each.
struct ReadCase {
    const char* name;
    const char* file; // null: no file
    const char16_t* section;
    const char16_t* key;
    const char16_t* defaultText;
    const char16_t* expectText;
    int defaultInt;
    int expectInt;
};

// The integer default applies only when the key is absent. A key that is present but not numeric
// gives 0: HomePage has default 5 and yields 0. Hex is understood, so 0x1F yields 31. The default
// text also loses its trailing blank, as "dflt " becomes "dflt".
const ReadCase kReads[] = {
    {"MissingFileGivesDefault", kMissing, u"SERVER", u"ServerType", u"dflt", u"dflt", 2, 2},
    {"MissingSectionGivesDefault", kConfig, u"OPTION", u"ServerType", u"dflt", u"dflt", 9, 9},
    {"MissingKeyGivesDefault", kConfig, u"SERVER", u"Nothing", u"dflt ", u"dflt", 9, 9},
    {"NullDefaultIsEmpty", kConfig, u"SERVER", u"Nothing", nullptr, u"", 0, 0},
    {"SectionAndKeyIgnoreCase", kConfig, u"server", u"SERVERTYPE", u"", u"1", 0, 1},
    {"BlanksAndQuotesDropped", kConfig, u"SERVER", u"HomePage", u"", u"http://example", 5, 0},
    {"SectionWithBlank", kConfig, u"embedded option", u"Neg", u"", u"-3", 0, -3},
    {"HexNumber", kConfig, u"Embedded Option", u"Limit", u"", u"0x1F", 0, 31},
    {"NotANumberIsZero", kConfig, u"Embedded Option", u"Word", u"", u"abc", 7, 0},
    {"EmptyValueIsNotMissing", kConfig, u"Embedded Option", u"Empty", u"dflt", u"", 7, 0},
    {"CommentIsNoKey", kConfig, u"Embedded Option", u"# a comment line", u"dflt", u"dflt", 7, 7},
};

class ProfileRead : public PcSandbox, public testing::WithParamInterface<ReadCase>
{
};

} // namespace

TEST_P(ProfileRead, Reads)
{
    const ReadCase& c = GetParam();
    // A null file leaves the path pointing at nothing, which is the missing-file case.
    if (c.file) writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), c.file);
    const std::u16string path = modulePath(QStringLiteral("Oxwyn.Config.ini"));
    char16_t buf[260];
    const DWORD n = GetPrivateProfileStringW(c.section, c.key, c.defaultText, buf, 260, path.c_str());
    EXPECT_EQ(std::u16string(buf), std::u16string(c.expectText));
    // The returned count leaves out the terminating null.
    EXPECT_EQ(n, std::u16string(c.expectText).size());
    // The call returns an unsigned value; the cast turns it back, so that -3 compares as -3.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(c.section, c.key, c.defaultInt, path.c_str())), c.expectInt);
}

// The row names become test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Win, ProfileRead, testing::ValuesIn(kReads),
                         [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

namespace
{

// A null value removes the key; a null key removes the whole section.
struct WriteCase {
    const char* name;
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
    const char* expect;
};

// Names match without regard to case, but the file's own spelling stays: writing SERVERTYPE
// changes the ServerType line. A new key goes before the blank line that closes its section.
// Removing a section takes that blank line along but leaves the comment above the header.
const WriteCase kWrites[] = {
    {"ReplaceKeepsCommentsAndKeySpelling", u"server", u"SERVERTYPE", u"2",
     "; written by hand\n[SERVER]\nServerType=2\nHomePage = \"http://example\" \n\n[Embedded Option]\n"
     "# a comment line\nLimit= 0x1F\nNeg=-3\nWord=abc\nEmpty=\n"},
    {"NewKeyAfterTheSectionsLastLine", u"SERVER", u"Port", u"9000",
     "; written by hand\n[SERVER]\nServerType=1\nHomePage = \"http://example\" \nPort=9000\n\n[Embedded Option]\n"
     "# a comment line\nLimit= 0x1F\nNeg=-3\nWord=abc\nEmpty=\n"},
    {"NewSectionAtTheEnd", u"LOG", u"Level", u"6",
     "; written by hand\n[SERVER]\nServerType=1\nHomePage = \"http://example\" \n\n[Embedded Option]\n"
     "# a comment line\nLimit= 0x1F\nNeg=-3\nWord=abc\nEmpty=\n[LOG]\nLevel=6\n"},
    {"NullValueRemovesTheKey", u"Embedded Option", u"neg", nullptr,
     "; written by hand\n[SERVER]\nServerType=1\nHomePage = \"http://example\" \n\n[Embedded Option]\n"
     "# a comment line\nLimit= 0x1F\nWord=abc\nEmpty=\n"},
    {"NullKeyRemovesTheSection", u"SERVER", nullptr, nullptr,
     "; written by hand\n[Embedded Option]\n# a comment line\nLimit= 0x1F\nNeg=-3\nWord=abc\nEmpty=\n"},
};

class ProfileWrite : public PcSandbox, public testing::WithParamInterface<WriteCase>
{
};

} // namespace

TEST_P(ProfileWrite, WritesOnlyItsLine)
{
    const WriteCase& c = GetParam();
    writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), kConfig);
    const std::u16string path = modulePath(QStringLiteral("Oxwyn.Config.ini"));
    ASSERT_TRUE(WritePrivateProfileStringW(c.section, c.key, c.value, path.c_str()));
    // Comparing the full text shows that comments, spacing and other sections came through
    // untouched.
    EXPECT_EQ(readModuleFile(QStringLiteral("Oxwyn.Config.ini")).toStdString(), std::string(c.expect));
    // Qt reports the rights of the owner and of the current user separately; here they are the
    // same person, so both pairs appear. Group and others must have none, even though the file
    // existed before the write.
    EXPECT_EQ(QFileInfo(QString::fromStdU16String(path)).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

INSTANTIATE_TEST_SUITE_P(Win, ProfileWrite, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& i) { return std::string(i.param.name); });

using Profile = PcSandbox;

TEST_F(Profile, WriteCreatesAnOwnerOnlyFileThatReadsBack)
{
    const std::u16string path = modulePath(QStringLiteral("new.ini"));
    ASSERT_TRUE(WritePrivateProfileStringW(u"SERVER", u"ServerType", u"2", path.c_str()));
    EXPECT_EQ(GetPrivateProfileIntW(u"SERVER", u"ServerType", 0, path.c_str()), 2u);
    // A new file starts directly with the section header: no byte order mark, no blank line, and
    // plain "\n" line ends.
    EXPECT_EQ(readModuleFile(QStringLiteral("new.ini")), QByteArray("[SERVER]\nServerType=2\n"));
    const auto perms = QFileInfo(QString::fromStdU16String(path)).permissions();
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(Profile, RelativePathStartsAtTheCurrentFolder)
{
    writeModuleFile(QStringLiteral("Oxwyn.Config.ini"), "[LOG]\nLevel=4\n");
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(moduleFolder()));
    // The leading ".\\" is resolved against the current folder, with the backslash taken as a
    // separator.
    const UINT level = GetPrivateProfileIntW(u"LOG", u"Level", 0, u".\\Oxwyn.Config.ini");
    // Restored before the check, so that a failure can't leave later tests in this folder.
    QDir::setCurrent(old);
    EXPECT_EQ(level, 4u);
}

TEST_F(Profile, Utf16FileIsReadAndKeptUtf16)
{
    // Begins with a byte order mark and uses Windows line ends; the Korean name can't be held in
    // single bytes.
    const std::u16string text = u"\xFEFF[STR]\r\nName=\uD55C\uAE00\r\n";
    QByteArray data;
    for (char16_t c : text) {
        // Low byte first: 0xFEFF becomes FF FE, the little-endian mark.
        data.append(static_cast<char>(c & 0xff));
        data.append(static_cast<char>(c >> 8));
    }
    writeModuleFile(QStringLiteral("s.ini"), data);
    const std::u16string path = modulePath(QStringLiteral("s.ini"));
    char16_t buf[16];
    GetPrivateProfileStringW(u"STR", u"Name", u"", buf, 16, path.c_str());
    EXPECT_EQ(std::u16string(buf), u"\uD55C\uAE00");
    ASSERT_TRUE(WritePrivateProfileStringW(u"STR", u"Other", u"x", path.c_str()));
    // The length is given because the fourth byte is a null, the high half of "[". It shows that
    // the text after the mark is still two bytes wide.
    EXPECT_TRUE(readModuleFile(QStringLiteral("s.ini")).startsWith(QByteArray("\xFF\xFE[\0", 4)));
    GetPrivateProfileStringW(u"str", u"name", u"", buf, 16, path.c_str());
    EXPECT_EQ(std::u16string(buf), u"\uD55C\uAE00");
}

TEST_F(Profile, ShortBufferCutsAndListsEndWithTwoNuls)
{
    writeModuleFile(QStringLiteral("a.ini"), "[A]\nk1=hello\nk2=x\n[B]\n");
    const std::u16string path = modulePath(QStringLiteral("a.ini"));
    char16_t buf[8];
    // A buffer of 4 holds three characters and the null, so "hello" is cut to "hel" and 3 is
    // returned.
    EXPECT_EQ(GetPrivateProfileStringW(u"A", u"k1", u"", buf, 4, path.c_str()), 3u);
    EXPECT_EQ(std::u16string(buf), u"hel");
    // A null key lists the section's keys, each followed by a null: "k1" and "k2" take 3 + 3 = 6.
    // The extra null that ends the list is not counted.
    EXPECT_EQ(GetPrivateProfileStringW(u"A", nullptr, u"", buf, 8, path.c_str()), 6u);
    // Built with an explicit length, since the text has nulls inside it.
    EXPECT_EQ(std::u16string(buf, 7), std::u16string(u"k1\0k2\0\0", 7));
    // A null section lists the section names, including B, which has no keys: 2 + 2 = 4.
    EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, u"", buf, 8, path.c_str()), 4u);
    EXPECT_EQ(std::u16string(buf, 5), std::u16string(u"A\0B\0\0", 5));
}

TEST_F(Profile, OverlongPathIsRefusedNotCut)
{
    const std::u16string longPath = modulePath(QString(300, QLatin1Char('x')));
    EXPECT_FALSE(WritePrivateProfileStringW(u"A", u"k", u"v", longPath.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);
    // A read with such a path falls back to the default.
    EXPECT_EQ(GetPrivateProfileIntW(u"A", u"k", 5, longPath.c_str()), 5u);
    // No file under a shortened name may appear either.
    EXPECT_TRUE(QDir(moduleFolder()).entryList(QDir::Files).isEmpty());
}
