#include "app/tproperty.h"

#include "libdal/dal.h"
#include "root/dvrpath.h"
#include "dvrfixture.h"

#include <QSettings>

#include <cstring>
#include <vector>
#include <memory>

namespace
{

class CameraSections : public DvrFixture
{
protected:
    std::unique_ptr<TProperty> load(const QByteArray& ini) { return loadSettings(ini); }
    // Sets raw values in the file, each text one character a byte, as the product stores them.
    void setRaw(const QString& key, const QByteArray& bytes)
    {
        QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
        f.setValue(key, QString::fromLatin1(bytes));
    }
    QStringList keys(const QString& group) { return fileKeys(group); }
};

TEST_F(CameraSections, MissingGroupGivesChannelNames)
{
    auto p = load("[DEVICES]\nvideos=4\n");
    const CameraProp& c = p->m_data.camera;
    EXPECT_STREQ(c.cam[0].name, "CH 1");
    EXPECT_STREQ(c.cam[3].name, "CH 4");
    EXPECT_STREQ(c.cam[19].name, "CH 20"); // not stored, but never left undefined
    EXPECT_EQ(c.cam[0].disableOn, 0);

    p->write(IDX_PROP_CAM);
    EXPECT_EQ(keys("CAMERA").size(), 12); // three keys for each of the 4 cameras
    EXPECT_TRUE(keys("CAMERA").contains("covertOn03"));
}

TEST_F(CameraSections, LongNameIsCutWithoutSplittingACharacter)
{
    // 62 ASCII bytes, then 3-byte characters: 70 bytes in all; 63 would end inside the first of them
    const QByteArray name = QByteArray(62, 'n') + "\xec\xb9\xb4\xeb\xa9\x94\x32\x33";
    ASSERT_EQ(name.size(), 70);
    writeFile("/dvr/t.conf", "[DEVICES]\nvideos=2\n");
    setRaw("CAMERA/name01", name);
    auto p = std::make_unique<TProperty>(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(QByteArray(p->m_data.camera.cam[1].name), QByteArray(62, 'n'));
}

TEST_F(CameraSections, Utf8NameAndFlagsComeBackUnchanged)
{
    auto p = load("[DEVICES]\nvideos=2\n");
    const QByteArray name = "\xec\xb9\xb4\xeb\xa9\x94\xeb\x9d\xbc \xc3\xa9";
    std::strcpy(p->m_data.camera.cam[1].name, name.constData());
    p->m_data.camera.cam[1].covertOn = 1;
    p->write(IDX_PROP_CAM);

    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(QByteArray(back.m_data.camera.cam[1].name), name);
    EXPECT_EQ(back.m_data.camera.cam[1].covertOn, 1);
    EXPECT_EQ(back.m_data.camera.cam[1].disableOn, 0);
}

TEST_F(CameraSections, PrivacyMasks)
{
    auto p = load("[PRIVATE]\nmask0000=4194303\nmask0101=abc\nmask0217=-1\n");
    EXPECT_EQ(p->m_data.privacy.mask[0][0], 0x3FFFFFu);
    EXPECT_EQ(p->m_data.privacy.mask[1][1], 0u);
    EXPECT_EQ(p->m_data.privacy.mask[2][17], 0u);

    // a full mask: every cell of every camera, all 32 bits
    for (auto& cam : p->m_data.privacy.mask)
        for (uint32_t& m : cam) m = 0xFFFFFFFFu;
    p->write(IDX_PROP_PRIVATE);
    QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(f.value("PRIVATE/mask1917").toString(), "4294967295");
    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(std::memcmp(&back.m_data.privacy, &p->m_data.privacy, sizeof(PrivacyProp)), 0);
}

TEST_F(CameraSections, AudioWithFourInputs)
{
    // links are read as a permutation of the four inputs, so that no bad link reaches the device or spreads by
    // the page's swaps; `out` is 0 (all off) or one of the four channels
    struct Case {
        const char* name;
        QByteArray keys;
        std::vector<int> in;
        int out;
    };
    const Case cases[] = {
        {"Permutation", "in00=3\nin01=2\nin02=1\nin03=0\nout=4\n", {3, 2, 1, 0}, 4},
        {"OutOfRangeIsTheOwnInput", "in00=19\nin01=18\nin02=-1\nin03=7\nout=3\n", {0, 1, 2, 3}, 3},
        {"DuplicateTakesAnUnusedInput", "in00=2\nin01=2\nin02=2\nin03=3\nout=0\n", {2, 1, 0, 3}, 0},
        {"OwnInputTakenByABadLink", "in00=7\nin01=0\nin02=0\nout=5\n", {0, 1, 2, 3}, 1},
        {"OutBelowZero", "out=-1\n", {0, 1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = load("[DEVICES]\naudios=4\n[AUDIO]\n" + c.keys + "in04=9\n");
        const AudioProp& a = p->m_data.audio;
        EXPECT_EQ(std::vector<int>(a.in, a.in + 4), c.in);
        for (int i = 4; i < 20; ++i) EXPECT_EQ(a.in[i], i) << i;
        EXPECT_EQ(a.out, c.out);
        p->write(IDX_PROP_AUDIO);
        EXPECT_EQ(keys("AUDIO"), QStringList({"in00", "in01", "in02", "in03", "out"}));
    }
}

TEST_F(CameraSections, MotionGridFromTheCapabilityRecord)
{
    auto p = load("[MOTION]\nmd_col=8\nsens03=0\nmask0302=15\n");
    EncoderCaps enc;
    DalGetCaps(nullptr, &enc, nullptr);
    const MotionProp& m = p->m_data.motion;
    EXPECT_EQ(m.md_row, enc.md_row);
    EXPECT_EQ(m.md_col, 8);
    EXPECT_EQ(m.cam[3].sens, 0);
    EXPECT_EQ(m.cam[4].sens, 2);
    EXPECT_EQ(m.cam[3].mask[2], 15u);
    EXPECT_EQ(m.cam[19].mask[17], 0xFFFFFFFFu);

    // the section image peers receive is the same record
    const auto* image = static_cast<const MotionProp*>(p->section(IDX_PROP_MOTION));
    EXPECT_EQ(image->cam[3].sens, 0);
    EXPECT_EQ(image->cam[3].mask[2], 15u);
}

struct MotionSizeCase {
    const char* name;
    const char* ini;
    int row, col, sens; // -1: the capability's value
};

const MotionSizeCase kMotionSizes[] = {
    {"InRangeKept", "md_row=9\nmd_col=30\nsens00=1\n", 9, 30, 1},
    {"RowsBeyondTheMasks", "md_row=40\nmd_col=0\n", -1, -1, 2},
    {"ZeroAndNegative", "md_row=0\nmd_col=-3\nsens00=-1\n", -1, -1, 2},
    {"ColumnsBeyondAMask", "md_row=18\nmd_col=33\nsens00=3\n", 18, -1, 2},
    {"NotANumber", "md_row=x\nmd_col=12\n", -1, 12, 2},
};

class MotionSize : public CameraSections, public testing::WithParamInterface<MotionSizeCase>
{
};

TEST_P(MotionSize, OutsideTheMasksReadsAsTheCapability)
{
    const MotionSizeCase& c = GetParam();
    auto p = load(QByteArray("[MOTION]\n") + c.ini);
    EncoderCaps enc;
    DalGetCaps(nullptr, &enc, nullptr);
    const MotionProp& m = p->m_data.motion;
    EXPECT_EQ(m.md_row, c.row < 0 ? enc.md_row : c.row);
    EXPECT_EQ(m.md_col, c.col < 0 ? enc.md_col : c.col);
    EXPECT_EQ(m.cam[0].sens, c.sens);
}

INSTANTIATE_TEST_SUITE_P(File, MotionSize, testing::ValuesIn(kMotionSizes),
                         [](const testing::TestParamInfo<MotionSizeCase>& i) { return std::string(i.param.name); });

TEST_F(CameraSections, PrivacyRowsFollowTheVideoHeight)
{
    EncoderCaps enc;
    DalGetCaps(nullptr, &enc, nullptr);
    EXPECT_EQ(privacyRowsInUse(), enc.vin_yres[0] == 480 ? 15 : 18);
}

TEST_F(CameraSections, OlderPosFormWins)
{
    auto p = load("[POS]\nchannel=3\nbaudrate=2\nta_start=BEGIN\ns[1].channel=9\ns[0].ta_end=X\noverlaytime=1\n");
    const PosProp& pos = p->m_data.pos;
    EXPECT_EQ(pos.s[0].channel, 3);
    EXPECT_EQ(pos.s[0].baudrate, 2);
    EXPECT_STREQ(pos.s[0].ta_start, "BEGIN");
    EXPECT_STREQ(pos.s[0].ta_end, "");
    EXPECT_EQ(pos.s[1].channel, 2);
    EXPECT_EQ(pos.s[4].channel, 5);
    EXPECT_EQ(pos.overlaytime, 1);

    // the next write stores the current form
    p->write(IDX_PROP_POS);
    EXPECT_FALSE(keys("POS").contains("channel"));
    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(back.m_data.pos.s[0].channel, 3);
    EXPECT_STREQ(back.m_data.pos.s[0].ta_start, "BEGIN");
}

TEST_F(CameraSections, CurrentPosForm)
{
    writeFile("/dvr/t.conf", "[POS]\ns[2].ta_end=END\ns[2].morelines=4\n");
    setRaw("POS/s[3].ignore4", QByteArray(40, 'i'));
    TProperty p(dvrPath("/dvr/t.conf"), nullptr);
    const PosProp& pos = p.m_data.pos;
    EXPECT_STREQ(pos.s[2].ta_end, "END");
    EXPECT_EQ(pos.s[2].morelines, 4);
    EXPECT_EQ(pos.s[2].channel, 3);
    EXPECT_EQ(QByteArray(pos.s[3].ignore4), QByteArray(31, 'i'));
    EXPECT_EQ(pos.overlaypos, 0);
    EXPECT_EQ(pos.overlaytime, 5);
}

} // namespace
