/*
 * Tests the save names, thumbnail times, folder creation and tool arguments, with home and module
 * folders taken from the sandbox. Names and argument lists are compared with literal results,
 * while the folder test looks at the disk before and after the call.
 */
#include "display/search/controls/searchsave.h"

#include "pcsandbox.h"

#include <QDateTime>
#include <QDir>

namespace
{

class SearchSave : public PcSandbox
{
};

TEST_F(SearchSave, PictureNameIsTheDisplayAndThePictureTime)
{
    // The display is zero-based, so 3 appears as 04.
    EXPECT_EQ(searchsave::pictureName(3, st(2012, 8, 27, 10, 5, 7)), QStringLiteral("04_2012-08-27_10-05-07"));
    EXPECT_EQ(searchsave::proposedPath(QStringLiteral("/x/DVRSave"), 0, st(2012, 1, 2, 3, 4, 5)),
              QStringLiteral("/x/DVRSave/01_2012-01-02_03-04-05.jpg"));
    EXPECT_EQ(searchsave::saveFolder(), homePath() + QStringLiteral("/Desktop/DVRSave"));
    EXPECT_EQ(searchsave::areaPicturePath(), homePath() + QStringLiteral("/Documents/Convas.jpg"));
}

// A thumbnail position with the hour and minute it must lead to.
struct ThumbCase {
    const char* name;
    searchsave::ThumbnailPlace place;
    int hour, minute;
};

class ThumbnailTime : public testing::TestWithParam<ThumbCase>
{
};

TEST_P(ThumbnailTime, MovesTheLastPictureToTheSelection)
{
    // Each case starts from 09:47:12 on the 27th; the day and the seconds must survive.
    const SYSTEMTIME t = searchsave::thumbnailPictureTime(st(2012, 8, 27, 9, 47, 12), GetParam().place);
    EXPECT_EQ(t.wHour, GetParam().hour);
    EXPECT_EQ(t.wMinute, GetParam().minute);
    EXPECT_EQ(t.wSecond, 12);
    EXPECT_EQ(t.wDay, 27);
}

// Level 0 replaces the hour and keeps minute 47, level 1 keeps the 7 of 47 and adds 30, level 2
// takes 30 + 4 and drops the old minute.
const ThumbCase kThumbCases[] = {
    {"Level0HourIsTheSelection", {0, 0, 0, 15}, 15, 47},
    {"Level1TensFromTheSelection", {1, 14, 0, 3}, 14, 37},
    {"Level2MinuteFromTheBlock", {2, 14, 30, 4}, 14, 34},
};
INSTANTIATE_TEST_SUITE_P(Levels, ThumbnailTime, testing::ValuesIn(kThumbCases),
                         [](const testing::TestParamInfo<ThumbCase>& i) { return std::string(i.param.name); });

TEST_F(SearchSave, MakeFolderCreatesMissingParents)
{
    const QString deep = homePath() + QStringLiteral("/Desktop/DVRSave");
    // Desktop must be missing at first, or the test would not show that parents are created.
    ASSERT_FALSE(QDir(homePath() + QStringLiteral("/Desktop")).exists());
    EXPECT_TRUE(searchsave::makeFolder(deep));
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_TRUE(searchsave::makeFolder(deep + QLatin1Char('/'))); // present already
    // A plain file is no folder, so the call must fail although the path exists.
    writeModuleFile(QStringLiteral("plain"), "x");
    EXPECT_FALSE(searchsave::makeFolder(moduleFolder() + QStringLiteral("/plain")));
    EXPECT_FALSE(searchsave::makeFolder(QString()));
}

TEST_F(SearchSave, CommandLineTimesAreLocalSecondsSince1970)
{
    const SYSTEMTIME t = st(2012, 8, 27, 10, 5, 7);
    // Both sides convert from local time, so the test does not depend on the machine's time zone.
    EXPECT_EQ(searchsave::commandLineTime(t), QDateTime(QDate(2012, 8, 27), QTime(10, 5, 7)).toSecsSinceEpoch());
    EXPECT_EQ(searchsave::commandLineTime(SYSTEMTIME{}), 0);
}

TEST_F(SearchSave, ToolArgumentListsCarryNoPassword)
{
    // An empty path still yields its "/path=" element, which keeps the list's length and order.
    EXPECT_EQ(searchsave::vantrelArgs(u"", 16, 3, 100, 200),
              (std::vector<std::u16string>{u"/path=", u"/tch=16", u"/ch=3", u"/st=100", u"/et=200", u"/ps=true"}));
    EXPECT_EQ(searchsave::backupArgs(u"127.0.0.1", 9000, u"admin", 16, -5, 200),
              (std::vector<std::u16string>{u"/name=127.0.0.1", u"/ip=127.0.0.1", u"/port=9000", u"/user=admin",
                                           u"/tch=16", u"/st=-5", u"/et=200"}));
}

} // namespace
