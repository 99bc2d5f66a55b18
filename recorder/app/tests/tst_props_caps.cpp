#include "app/tproperty.h"

#include "root/dvrpath.h"
#include "dvrfixture.h"

#include <QSettings>

#include <cstring>
#include <memory>

namespace
{

class CapsSections : public DvrFixture
{
protected:
    std::unique_ptr<TProperty> load(const QByteArray& ini) { return loadSettings(ini); }
};

QByteArray numbered(const char* fmt, int count, const char* value)
{
    QByteArray s;
    for (int k = 0; k < count; ++k) s += QString::asprintf(fmt, k).toLatin1() + "=" + value + "\n";
    return s;
}

// A count read from the file is bounded by its table; keys past the table are never read.
struct CountCase {
    const char* name;
    QByteArray ini;
    int (*count)(const TProperty&);
    int expected;
    QByteArray (*last)(const TProperty&); // the last entry in use
    QByteArray expectedLast;
};

const CountCase kCounts[] = {
    {"PtzDrv25", "[PTZDRV]\ncnt=25\n" + numbered("driver%d", 25, "drv"),
     [](const TProperty& p) { return int(p.m_data.ptzdrv.cnt); }, 20,
     [](const TProperty& p) { return QByteArray(p.m_data.ptzdrv.driver[19]); }, "drv"},
    {"PtzDrvNegative", "[PTZDRV]\ncnt=-4\ndriver0=drv\n", [](const TProperty& p) { return int(p.m_data.ptzdrv.cnt); },
     0, [](const TProperty& p) { return QByteArray(p.m_data.ptzdrv.driver[0]); }, ""},
    {"TimeZone70", "[TIMEZONE]\ncnt=70\n" + numbered("local%d", 70, "zone") + numbered("dst%d", 70, "1"),
     [](const TProperty& p) { return int(p.m_data.timezone.cnt); }, 65,
     [](const TProperty& p) {
         return QByteArray(p.m_data.timezone.zone[64].local) + QByteArray::number(p.m_data.timezone.zone[64].dst);
     },
     "zone1"},
    {"Rridx9", "[AvcCaps]\nnum_rridx=9\n" + numbered("rridx%d.yres", 9, "480"),
     [](const TProperty& p) { return int(p.m_data.avccaps.num_rridx); }, 8,
     [](const TProperty& p) { return QByteArray::number(p.m_data.avccaps.rridx[7].yres); }, "480"},
    {"Nridx12", "[AvcCaps]\nnum_nridx=12\n" + numbered("nridx%d.yres", 12, "240"),
     [](const TProperty& p) { return int(p.m_data.avccaps.num_nridx); }, 8,
     [](const TProperty& p) { return QByteArray::number(p.m_data.avccaps.nridx[7].yres); }, "240"},
    {"Fidx61", "[AvcCaps]\nnum_fidx=61\n" + numbered("fidx2fps%d", 61, "7.5"),
     [](const TProperty& p) { return int(p.m_data.avccaps.num_fidx); }, 60,
     [](const TProperty& p) { return QByteArray::number(p.m_data.avccaps.fidx2fps[59]); }, "7.5"},
    {"VinRes5", "[AvcCaps]\nnum_vin_res=5\n" + numbered("vin_xres%d", 5, "720") + numbered("vin_yres%d", 5, "480"),
     [](const TProperty& p) { return int(p.m_data.avccaps.num_vin_res); }, 4,
     [](const TProperty& p) { return QByteArray::number(p.m_data.avccaps.vin_yres[3]); }, "480"},
};

class CapsCounts : public CapsSections, public testing::WithParamInterface<CountCase>
{
};

TEST_P(CapsCounts, BoundedByTheTable)
{
    const CountCase& c = GetParam();
    auto p = load(c.ini);
    EXPECT_EQ(c.count(*p), c.expected);
    EXPECT_EQ(c.last(*p), c.expectedLast);
    // an entry past a table would land in these bytes, which have no key
    EXPECT_EQ(p->m_data.avccaps.pad1, 0);
    EXPECT_EQ(p->m_data.avccaps.pad2, 0);
}

INSTANTIATE_TEST_SUITE_P(Caps, CapsCounts, testing::ValuesIn(kCounts),
                         [](const testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

TEST_F(CapsSections, TimeZoneEntries)
{
    writeFile("/dvr/t.conf", "[TIMEZONE]\ncnt=2\nlocal0=GMT+09:00 Seoul\ndst0=true\n");
    {
        QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
        f.setValue("TIMEZONE/local1", QString(50, 'z'));
    }
    TProperty p(dvrPath("/dvr/t.conf"), nullptr);
    const TimeZoneProp& t = p.m_data.timezone;
    EXPECT_EQ(t.cnt, 2);
    EXPECT_STREQ(t.zone[0].local, "GMT+09:00 Seoul");
    EXPECT_EQ(t.zone[0].dst, 1);
    EXPECT_EQ(QByteArray(t.zone[1].local), QByteArray(43, 'z'));
    EXPECT_EQ(t.zone[1].dst, 0); // missing dst
}

TEST_F(CapsSections, FrameRatesReadUpToTheirCount)
{
    auto p = load("[AvcCaps]\nnum_fidx=3\nfidx2fps0=30\nfidx2fps1=15\nfidx2fps2=7.5\nfidx2fps3=5\n");
    const EncoderCaps& e = p->m_data.avccaps;
    EXPECT_EQ(e.num_fidx, 3);
    EXPECT_EQ(e.fidx2fps[2], 7.5);
    EXPECT_EQ(e.fidx2fps[3], 0.0);
}

TEST_F(CapsSections, MissingGroupsGiveEmptyLists)
{
    auto p = load("");
    EXPECT_EQ(p->m_data.ptzdrv.cnt, 0);
    EXPECT_EQ(p->m_data.timezone.cnt, 0);
    const EncoderCaps zero{};
    EXPECT_EQ(std::memcmp(&p->m_data.avccaps, &zero, sizeof zero), 0);
}

TEST_F(CapsSections, AvcCapsRoundTripZeroesBytesWithoutKey)
{
    auto p = load("");
    EncoderCaps& e = p->m_data.avccaps;
    EXPECT_TRUE(refreshAvcCaps(e));
    EXPECT_FALSE(refreshAvcCaps(e));
    e.rridx[0].ratio = 1.0 / 3; // not exactly printable in few digits
    e.privacy_cx = 0.1;
    const EncoderCaps device = e;
    std::memset(e.reserved1, 0xA5, sizeof e.reserved1);
    e.pad1 = e.pad2 = e.pad3 = -1;
    p->write(IDX_PROP_AVCCAPS);

    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(std::memcmp(&back.m_data.avccaps, &device, sizeof device), 0);
    EXPECT_EQ(back.m_data.avccaps.num_rridx, device.num_rridx);
    EXPECT_EQ(back.m_data.avccaps.rridx[0].ratio, 1.0 / 3);
}

TEST_F(CapsSections, DriversAndZonesRoundTrip)
{
    auto p = load("");
    PtzDrvProp& d = p->m_data.ptzdrv;
    d.cnt = 2;
    std::strcpy(d.driver[0], "Pelco-D");
    std::strcpy(d.driver[1], "Pelco-P");
    std::strcpy(d.driver[2], "unused");
    p->write(IDX_PROP_PTZDRV);
    QSettings f(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    f.beginGroup("PTZDRV");
    EXPECT_EQ(f.childKeys().size(), 3);
    TProperty back(dvrPath("/dvr/t.conf"), nullptr);
    EXPECT_EQ(back.m_data.ptzdrv.cnt, 2);
    EXPECT_STREQ(back.m_data.ptzdrv.driver[1], "Pelco-P");
}

// An imported file is outside input: every count huge, every table still within its record.
TEST_F(CapsSections, ImportedFileWithHugeCountsStaysInsideTheRecord)
{
    const QByteArray huge = "2147483647";
    QByteArray ini = "[DEVICES]\n";
    for (const char* k : {"videos", "audios", "sensors", "alarmouts"}) ini += QByteArray(k) + "=" + huge + "\n";
    ini += "[PTZDRV]\ncnt=" + huge + "\n[TIMEZONE]\ncnt=" + huge + "\n[AvcCaps]\n";
    for (const char* k : {"num_rridx", "num_nridx", "num_fidx", "num_vin_res"})
        ini += QByteArray(k) + "=" + huge + "\n";
    ini += "[ALARM]\nsensortype00=" + QByteArray(40, '1') + "\n[AUDIO]\nin19=7\nin07=19\n";
    auto p = load(ini);
    EXPECT_EQ(p->m_data.ptzdrv.cnt, 20);
    EXPECT_EQ(p->m_data.timezone.cnt, 65);
    EXPECT_EQ(p->m_data.avccaps.num_rridx, 8);
    EXPECT_EQ(p->m_data.avccaps.num_vin_res, 4);
    EXPECT_EQ(p->m_data.audio.in[19], 7);
    EXPECT_EQ(p->m_data.alarm.sensortype[19], 1);

    // read each section again with the bytes behind it marked: none may change
    for (int id : {12, 13, 14, 15, 16, 17, 18, 20, 31, 32, 33}) {
        uint8_t* behind = static_cast<uint8_t*>(p->section(id)) + TProperty::sectionSize(id);
        const int n = 256; // each of these sections has at least that much of the record behind it
        std::memset(behind, 0x5A, n);
        p->read(id);
        for (int i = 0; i < n; ++i) ASSERT_EQ(behind[i], 0x5A) << "section " << id << " byte " << i;
    }
    for (int id : {-1, 17, 31, 32, 33}) p->write(id);
    for (int id : {12, 13, 14, 15, 16, 17, 18, 19, 20}) p->setdefault(id);
}

} // namespace
