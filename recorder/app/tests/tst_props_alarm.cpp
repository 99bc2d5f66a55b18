#include "app/tproperty.h"

#include "root/dvrpath.h"
#include "dvrfixture.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace
{

class AlarmSections : public DvrFixture
{
protected:
    std::unique_ptr<TProperty> load(const QByteArray& ini) { return loadSettings(ini); }
    QStringList keys(const QString& group) { return fileKeys(group); }
};

QByteArray devices(int videos, int sensors, int alarmouts)
{
    return QString::asprintf("[DEVICES]\nvideos=%d\nsensors=%d\nalarmouts=%d\n", videos, sensors, alarmouts).toLatin1();
}

struct NameCase {
    const char* name;
    int alarmouts;
    QStringList durKeys;
};

const NameCase kNames[] = {
    {"FourRelays",
     7,
     {"buzzer_dur04", "popup_dur05", "relay0_dur00", "relay1_dur01", "relay2_dur02", "relay3_dur03",
      "spotpopup_dur06"}},
    {"TwoRelays", 5, {"buzzer_dur02", "popup_dur03", "relay0_dur00", "relay1_dur01", "spotpopup_dur04"}},
    {"OneOutput", 1, {"buzzer_dur00"}},
};

class AlarmNames : public AlarmSections, public testing::WithParamInterface<NameCase>
{
};

TEST_P(AlarmNames, DurationKeysNameEachOutput)
{
    const NameCase& c = GetParam();
    auto p = load(devices(4, 2, c.alarmouts));
    for (int r = 0; r < kAlarmRows; ++r) p->m_data.alarm.out[r].dur = r;
    p->write(IDX_PROP_ALARM);
    QStringList dur;
    for (const QString& k : keys("ALARM"))
        if (k.contains("_dur")) dur << k;
    EXPECT_EQ(dur, c.durKeys);
    EXPECT_EQ(keys("ALARM").size(), 1 + 5 * c.durKeys.size()); // sensortype00, then five keys a row

    // and they are read back under the same names
    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    for (int r = 0; r < c.durKeys.size(); ++r) EXPECT_EQ(back.m_data.alarm.out[r].dur, r);
}

INSTANTIATE_TEST_SUITE_P(Alarm, AlarmNames, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase>& i) { return std::string(i.param.name); });

TEST_F(AlarmSections, MissingGroupThenDefaults)
{
    auto p = load(devices(4, 2, 7));
    const AlarmProp zero{};
    EXPECT_EQ(std::memcmp(&p->m_data.alarm, &zero, sizeof zero), 0);

    p->setdefault(IDX_PROP_ALARM);
    const AlarmProp& a = p->m_data.alarm;
    for (int r = 0; r < kAlarmRows; ++r)
        for (int n = 0; n < 20; ++n) {
            EXPECT_EQ(a.out[r].sensorOn[n], r == n && r < 2 ? 1 : 0) << r << " " << n;
            EXPECT_EQ(a.out[r].motionOn[n] | a.out[r].vlossOn[n] | a.out[r].txtinOn[n], 0);
        }
}

TEST_F(AlarmSections, FlagTexts)
{
    auto p = load(devices(4, 6, 7) + "[ALARM]\nsensortype00=0101\nsensorOn00=11\nmotionOn01=" + QByteArray(19, '0') +
                  "111111\nvlossOn02=1\n");
    const AlarmProp& a = p->m_data.alarm;
    const uint8_t types[6] = {0, 1, 0, 1, 0, 0};
    EXPECT_EQ(std::memcmp(a.sensortype, types, 6), 0);
    EXPECT_EQ(a.out[0].sensorOn[0], 1);
    EXPECT_EQ(a.out[0].sensorOn[1], 1);
    EXPECT_EQ(a.out[0].sensorOn[2], 0);
    EXPECT_EQ(a.out[1].motionOn[18], 0);
    EXPECT_EQ(a.out[1].motionOn[19], 1); // the 25-character text: only its first 20 count
    EXPECT_EQ(a.out[2].vlossOn[0], 1);
    EXPECT_EQ(a.out[2].vlossOn[1], 0);

    // inputs at and above the sensor count and rows at and above alarmouts keep what they held
    p->m_data.alarm.sensortype[7] = 1;
    p->m_data.alarm.out[7].dur = 9;
    p->read(IDX_PROP_ALARM);
    EXPECT_EQ(a.sensortype[7], 1);
    EXPECT_EQ(a.out[7].dur, 9);

    p->write(IDX_PROP_ALARM);
    QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(f.value("ALARM/sensortype00").toString(), "010100");
    EXPECT_EQ(f.value("ALARM/sensorOn00").toString(), "110000");
    EXPECT_EQ(f.value("ALARM/motionOn01").toString(), QString(19, '0') + "1");
}

// Out-of-range values from the file and the values of missing keys.
struct MendCase {
    const char* name;
    QByteArray ini;
    int (*field)(const TProperty&);
    int expected;
};

int presetDur(const TProperty& p)
{
    return p.m_data.preset.cam[1].dur;
}
int presetPan(const TProperty& p)
{
    return p.m_data.preset.cam[1].speedpan;
}
int presetSeq(const TProperty& p)
{
    return p.m_data.preset.cam[1].seq[5];
}
int ptzAddr(const TProperty& p)
{
    return p.m_data.ptz.cam[1].addr;
}
int ptzBaud(const TProperty& p)
{
    return p.m_data.ptz.cam[1].baud;
}
int dvrid(const TProperty& p)
{
    return p.m_data.control.dvrid;
}
int keybuzzer(const TProperty& p)
{
    return p.m_data.control.keybuzzer;
}

const MendCase kMends[] = {
    {"Dwell4", "[PRESET]\ndur01=4\n", presetDur, 4},
    {"Dwell5", "[PRESET]\ndur01=5\n", presetDur, 0},
    {"Dwell260", "[PRESET]\ndur01=260\n", presetDur, 4},
    {"Pan7", "[PRESET]\nspeedpan01=7\n", presetPan, 0},
    {"PanMinus1", "[PRESET]\nspeedpan01=-1\n", presetPan, 0},
    {"Pan6", "[PRESET]\nspeedpan01=6\n", presetPan, 6},
    {"Seq32", "[PRESET]\ndata01_seq05=32\n", presetSeq, 32},
    {"Seq33", "[PRESET]\ndata01_seq05=33\n", presetSeq, 0},
    {"SeqMinus1", "[PRESET]\ndata01_seq05=-1\n", presetSeq, 0},
    {"Addr255", "[PTZ]\naddr01=255\n", ptzAddr, 255},
    {"Addr256", "[PTZ]\naddr01=256\n", ptzAddr, 0},
    {"AddrMinus1", "[PTZ]\naddr01=-1\n", ptzAddr, 0},
    {"Baud6", "[PTZ]\nbaud01=6\n", ptzBaud, 0},
    {"BaudMissing", "[PTZ]\naddr01=3\n", ptzBaud, 1},
    {"BaudNotANumber", "[PTZ]\nbaud01=fast\n", ptzBaud, 0},
    {"Dvrid100", "[CONTROL]\ndvrid=100\n", dvrid, 100},
    {"Dvrid101", "[CONTROL]\ndvrid=101\n", dvrid, 0},
    {"DvridMissing", "[CONTROL]\nkeybuzzer=0\n", dvrid, 0},
    {"Keybuzzer5TakesTheDefault", "[CONTROL]\nkeybuzzer=5\n", keybuzzer, 1},
    {"KeybuzzerMissing", "[CONTROL]\ndvrid=3\n", keybuzzer, 1},
};

class Mends : public AlarmSections, public testing::WithParamInterface<MendCase>
{
};

TEST_P(Mends, ReadValue)
{
    auto p = load(devices(4, 1, 4) + GetParam().ini);
    EXPECT_EQ(GetParam().field(*p), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Alarm, Mends, testing::ValuesIn(kMends),
                         [](const testing::TestParamInfo<MendCase>& i) { return std::string(i.param.name); });

TEST_F(AlarmSections, PresetAndPtzOnlyForTheCameras)
{
    auto p = load(devices(4, 1, 4));
    PresetCameraEntry& e = p->m_data.preset.cam[3];
    e.tourOn = 1;
    e.seq[0] = 2;
    e.preset[1].on = 1;
    std::strcpy(e.preset[1].name, "Gate");
    p->m_data.preset.cam[4].preset[0].on = 1;
    std::strcpy(p->m_data.ptz.cam[3].driver, "Pelco-D");
    p->m_data.ptz.cam[3].addr = 12;

    p->write(-1); // PRESET is left out of the whole write
    EXPECT_TRUE(keys("PRESET").isEmpty());
    EXPECT_EQ(keys("PTZ").size(), 12);
    p->write(IDX_PROP_PRESET);
    EXPECT_EQ(keys("PRESET").size(), 4 * (4 + 3 * 32));
    EXPECT_TRUE(keys("PRESET").contains("data03_name31"));

    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(std::memcmp(&back.m_data.preset.cam[3], &e, sizeof e), 0);
    EXPECT_EQ(back.m_data.preset.cam[4].preset[0].on, 0); // neither written nor read
    EXPECT_STREQ(back.m_data.ptz.cam[3].driver, "Pelco-D");
    EXPECT_EQ(back.m_data.ptz.cam[3].addr, 12);
}

TEST_F(AlarmSections, LongPresetNameIsCut)
{
    writeFile("/dvr/t.conf", devices(2, 1, 4));
    {
        QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
        f.setValue("PRESET/data01_name07", QString(40, 'p'));
    }
    TProperty p(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(QByteArray(p.m_data.preset.cam[1].preset[7].name), QByteArray(31, 'p'));
}

} // namespace
