#include "app/tproperty.h"

#include "root/dvrpath.h"
#include "dvrfixture.h"

#include <QSettings>

#include <cstring>
#include <functional>
#include <memory>

namespace
{

class DisplaySectionsTest : public DvrFixture
{
protected:
    // A settings record read from a hand-written file whose DEVICES group has the given camera count.
    std::unique_ptr<TProperty> load(const QByteArray& groups, int videos = 16)
    {
        return loadSettings("[DEVICES]\nvideos=" + QByteArray::number(videos) + "\n" + groups, "/dvr/d.conf");
    }
};

TEST_F(DisplaySectionsTest, MissingGroupsGiveTheDefaults)
{
    const auto p = load("");
    const SettingsRecord& d = p->m_data;
    EXPECT_STREQ(d.osd.lang, "English");
    EXPECT_EQ(d.osd.alpha, 7);
    EXPECT_EQ(d.osd.osdOn, 1);
    EXPECT_EQ(d.osd.deintOn, 1);
    EXPECT_EQ(d.osd.hdddisp, 0);
    EXPECT_EQ(d.display.device, 1);
    EXPECT_EQ(d.display.res, 0);
    EXPECT_EQ(d.display.seqdur, 1);
    EXPECT_EQ(d.display.ratio, 0);
    EXPECT_EQ(d.dtform.date, 0);
    EXPECT_EQ(d.dtform.time, 0);
    EXPECT_EQ(d.info.on, 1);
    EXPECT_EQ(d.info.autoHide, 0);
    EXPECT_EQ(d.spot.mode, 1);
    EXPECT_EQ(d.spot.dwell, 1);
    for (int i = 0; i < kSpotSlots; ++i) EXPECT_EQ(d.spot.orders[i], i);
    for (const ColorEntry& e : d.color.entry) EXPECT_EQ(std::memcmp(&e, "\x32\x32\x32\x32", 4), 0);
    EXPECT_EQ(d.searchopt.mode, 0);
    EXPECT_EQ(d.searchopt.interval, 4);
    EXPECT_EQ(d.searchopt.deinterlace, 0);
    EXPECT_EQ(d.searchopt.pos, 1);
}

struct MendCase {
    const char* name;
    const char* groups;
    std::function<int(const SettingsRecord&)> field;
    int expected;
};

const MendCase kMends[] = {
    {"AlphaZero", "[OSD]\nalpha=0\n", [](const SettingsRecord& d) { return d.osd.alpha; }, 7},
    {"AlphaEight", "[OSD]\nalpha=8\n", [](const SettingsRecord& d) { return d.osd.alpha; }, 7},
    {"AlphaThree", "[OSD]\nalpha=3\n", [](const SettingsRecord& d) { return d.osd.alpha; }, 3},
    {"AlphaNotANumber", "[OSD]\nalpha=abc\n", [](const SettingsRecord& d) { return d.osd.alpha; }, 7},
    {"HddDispTwo", "[OSD]\nhdddisp=2\n", [](const SettingsRecord& d) { return d.osd.hdddisp; }, 0},
    {"HddDispNegative", "[OSD]\nhdddisp=-1\n", [](const SettingsRecord& d) { return d.osd.hdddisp; }, 0},
    {"OsdOnAsBoolean", "[OSD]\nosdOn=5\n", [](const SettingsRecord& d) { return d.osd.osdOn; }, 1},
    {"ResThree", "[DISPLAY]\nres=3\n", [](const SettingsRecord& d) { return d.display.res; }, 0},
    {"ResNegative", "[DISPLAY]\nres=-1\n", [](const SettingsRecord& d) { return d.display.res; }, 0},
    {"ResTwo", "[DISPLAY]\nres=2\n", [](const SettingsRecord& d) { return d.display.res; }, 2},
    {"SeqdurFive", "[DISPLAY]\nseqdur=5\n", [](const SettingsRecord& d) { return d.display.seqdur; }, 0},
    {"SeqdurFour", "[DISPLAY]\nseqdur=4\n", [](const SettingsRecord& d) { return d.display.seqdur; }, 4},
    {"InfoAutoAsBoolean", "[INFOBAR]\nauto=true\n", [](const SettingsRecord& d) { return d.info.autoHide; }, 1},
    {"DateOutOfRange", "[DTFORM]\ndate=9\n", [](const SettingsRecord& d) { return d.dtform.date; }, 0},
    {"SpotOrderEmptySlot", "[SPOT]\norders03=-1\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, -1},
    {"SpotOrderLastCamera", "[SPOT]\norders03=15\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, 15},
    {"SpotOrderBeyondCameras", "[SPOT]\norders03=16\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, -1},
    {"SpotOrderBeyondTable", "[SPOT]\norders03=25\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, -1},
    {"SpotOrderBelowEmpty", "[SPOT]\norders03=-2\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, -1},
    {"SpotOrderMissing", "[SPOT]\nmode=0\n", [](const SettingsRecord& d) { return d.spot.orders[3]; }, 3},
    {"SpotModeTwo", "[SPOT]\nmode=2\n", [](const SettingsRecord& d) { return d.spot.mode; }, 1},
    {"SpotDwellFive", "[SPOT]\ndwell=5\n", [](const SettingsRecord& d) { return d.spot.dwell; }, 1},
    {"SpotDwellNegative", "[SPOT]\ndwell=-1\n", [](const SettingsRecord& d) { return d.spot.dwell; }, 1},
    {"SearchInterval", "[SEARCHOPT]\nInterval=1\n", [](const SettingsRecord& d) { return d.searchopt.interval; }, 1},
};

class DisplayMendTest : public DisplaySectionsTest, public testing::WithParamInterface<MendCase>
{
};

TEST_P(DisplayMendTest, ReadsAs)
{
    const auto p = load(GetParam().groups);
    EXPECT_EQ(GetParam().field(p->m_data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, DisplayMendTest, testing::ValuesIn(kMends),
                         [](const testing::TestParamInfo<MendCase>& i) { return std::string(i.param.name); });

struct ColorCase {
    const char* name;
    const char* text;
    uint8_t expected[4];
};

const ColorCase kColors[] = {
    {"ThreeNumbers", "10 20 30", {50, 50, 50, 50}}, {"OutOfRange", "0 101 7 256", {50, 50, 7, 50}},
    {"FiveNumbers", "1 2 3 4 5", {1, 2, 3, 4}},     {"EmptyPart", "1  2 3", {1, 50, 2, 3}},
    {"Wraps", "257 356 100 1", {1, 100, 100, 1}},   {"Garbage", "a b c d", {50, 50, 50, 50}},
};

class ColorReadTest : public DisplaySectionsTest, public testing::WithParamInterface<ColorCase>
{
};

TEST_P(ColorReadTest, Camera1)
{
    const auto p = load(QByteArray("[COLOR]\ndata01=") + GetParam().text + "\n");
    const ColorEntry& e = p->m_data.color.entry[1];
    const uint8_t got[4] = {e.brightness, e.contrast, e.saturation, e.hue};
    EXPECT_EQ(std::memcmp(got, GetParam().expected, 4), 0)
        << int(got[0]) << " " << int(got[1]) << " " << int(got[2]) << " " << int(got[3]);
}

INSTANTIATE_TEST_SUITE_P(Texts, ColorReadTest, testing::ValuesIn(kColors),
                         [](const testing::TestParamInfo<ColorCase>& i) { return std::string(i.param.name); });

TEST_F(DisplaySectionsTest, LanguageNameIsCutTo31Bytes)
{
    const auto p = load("[OSD]\nlang=" + QByteArray(40, 'L') + "\n");
    EXPECT_EQ(QByteArray(p->m_data.osd.lang), QByteArray(31, 'L'));
}

TEST_F(DisplaySectionsTest, WrittenSectionsReadBackUnchanged)
{
    auto p = load("");
    SettingsRecord& d = p->m_data;
    std::strcpy(d.osd.lang, "Korean");
    d.osd.alpha = 4;
    d.osd.osdOn = 0;
    d.osd.hdddisp = 1;
    d.display = DisplayProp{0, 2, 3, 1};
    d.dtform = DtformProp{2, 1};
    d.info = InfoProp{0, 1, {0, 0}};
    d.spot.mode = 0;
    d.spot.dwell = 4;
    d.spot.orders[15] = -1;
    d.color.entry[15] = ColorEntry{1, 100, 7, 99};
    d.searchopt = SearchOptProp{3, 5, 15, 2, 1, 0};
    p->write(-1);
    p->write(IDX_PROP_SEARCHOPT);

    TProperty back(dvrPath("/dvr/d.conf"), nullptr);
    for (int id : {IDX_PROP_OSD, IDX_PROP_DISPLAY, IDX_PROP_DTFORM, IDX_PROP_INFO, IDX_PROP_SPOT, IDX_PROP_COLOR,
                   IDX_PROP_SEARCHOPT})
        EXPECT_EQ(std::memcmp(back.section(id), p->section(id), size_t(TProperty::sectionSize(id))), 0) << id;
}

TEST_F(DisplaySectionsTest, WriteAllLeavesSearchOptionsAlone)
{
    auto p = load("[SEARCHOPT]\nChannel=3\nextra=1\n");
    p->m_data.searchopt.channel = 9;
    p->write(-1);
    QSettings file(dvrPath("/dvr/d.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("SEARCHOPT/Channel").toInt(), 3);
    p->write(IDX_PROP_SEARCHOPT);
    file.sync();
    EXPECT_EQ(file.value("SEARCHOPT/Channel").toInt(), 9);
    EXPECT_FALSE(file.contains("SEARCHOPT/extra"));
}

TEST_F(DisplaySectionsTest, FourCamerasWriteAndReadFourCameras)
{
    auto p = load("[COLOR]\ndata05=1 1 1 1\n[SPOT]\norders05=0\n", 4);
    EXPECT_EQ(p->m_data.color.entry[5].brightness, 50);
    EXPECT_EQ(p->m_data.spot.orders[5], 5);
    for (ColorEntry& e : p->m_data.color.entry) e = ColorEntry{7, 8, 9, 10};
    p->write(-1);
    QSettings file(dvrPath("/dvr/d.conf"), QSettings::IniFormat);
    file.beginGroup("COLOR");
    EXPECT_EQ(file.childKeys(), QStringList({"data00", "data01", "data02", "data03"}));
    file.endGroup();
    file.beginGroup("SPOT");
    EXPECT_EQ(file.childKeys().size(), 2 + 4);
    EXPECT_FALSE(file.contains("orders04"));
}

TEST_F(DisplaySectionsTest, CameraLoopsStopAtTheTable)
{
    auto p = load("[COLOR]\ndata19=1 2 3 4\ndata20=1 2 3 4\n", 25);
    EXPECT_EQ(p->m_data.color.entry[19].hue, 4);
    p->write(-1);
    QSettings file(dvrPath("/dvr/d.conf"), QSettings::IniFormat);
    EXPECT_TRUE(file.contains("COLOR/data19"));
    EXPECT_FALSE(file.contains("COLOR/data20"));
    EXPECT_TRUE(file.contains("SPOT/orders19"));
    EXPECT_FALSE(file.contains("SPOT/orders20"));
}

TEST_F(DisplaySectionsTest, FileText)
{
    auto p = load("[OSD]\nold=1\n", 2);
    p->m_data.color.entry[1] = ColorEntry{7, 100, 50, 1};
    p->write(-1);
    p->write(IDX_PROP_SEARCHOPT);
    const QByteArray text = readFile("/dvr/d.conf");
    for (const char* line : {"[OSD]\nalpha=7\ndeintOn=1\nhdddisp=0\nlang=English\nosdOn=1\n",
                             "[COLOR]\ndata00=50 50 50 50\ndata01=07 100 50 01\n",
                             "[DISPLAY]\ndevice=1\nratio=0\nres=0\nseqdur=1\n", "[DTFORM]\ndate=0\ntime=0\n",
                             "[INFOBAR]\nauto=0\non=1\n", "[SPOT]\ndwell=1\nmode=1\norders00=0\norders01=1\n",
                             "[SEARCHOPT]\nChannel=0\nInterval=4\nMode=0\nType=0\ndeinterlace=0\npos=1\n"})
        EXPECT_TRUE(text.contains(line)) << line << "\n--- in ---\n" << text.constData();
    EXPECT_FALSE(text.contains("old="));
}

} // namespace
