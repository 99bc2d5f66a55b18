#include "tproperty.h"

#include "dvrpath.h"
#include "sandbox.h"

#include <QSettings>

#include <cstring>

class TPropertyTest : public SandboxTest
{
};

TEST_F(TPropertyTest, MissingDevicesKeysTakeTheirFallbacks)
{
    writeFile("/dvr/a.conf", "[DEVICES]\nntsc=0\nmodel=M1\n");
    TProperty p(dvrPath("/dvr/a.conf"), nullptr);
    const DeviceRecord& d = p.m_data.devices;
    EXPECT_STREQ(d.model, "M1");
    EXPECT_STREQ(d.board, "None");
    EXPECT_EQ(d.ntsc, 0);
    EXPECT_EQ(d.videos, 20);
    EXPECT_EQ(d.version, 1000);
    EXPECT_EQ(d.videoout, 3);
}

TEST_F(TPropertyTest, DeviceRecordIsWrittenAndReadBack)
{
    DeviceRecord dev{};
    std::strcpy(dev.model, "M2");
    std::strcpy(dev.oem, "Q7");
    dev.videos = 4;
    dev.boardWord1 = 77; // not stored, so lost on the way back
    TProperty p(dvrPath("/tmp/b.conf"), &dev);
    EXPECT_STREQ(p.m_data.devices.model, "M2");
    EXPECT_EQ(p.m_data.devices.videos, 4);
    EXPECT_EQ(p.m_data.devices.boardWord1, 77);

    QSettings file(dvrPath("/tmp/b.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("DEVICES/videos").toInt(), 4);
    EXPECT_FALSE(file.contains("DEVICES/boardWord1"));
}

TEST_F(TPropertyTest, LongTextIsCutAtAWholeCharacter)
{
    // 30 ASCII bytes then a 3-byte character: 33 bytes, the field keeps 31
    const QByteArray text = QByteArray(30, 'a') + "\xea\xb0\x80";
    writeFile("/dvr/c.conf", "[DEVICES]\nmodel=" + QString::fromLatin1(text).toLatin1() + "\n");
    QSettings w(dvrPath("/dvr/c.conf"), QSettings::IniFormat);
    w.setValue("DEVICES/model", QString::fromLatin1(text));
    w.sync();
    TProperty p(dvrPath("/dvr/c.conf"), nullptr);
    EXPECT_EQ(QByteArray(p.m_data.devices.model), QByteArray(30, 'a'));
}

TEST_F(TPropertyTest, SectionTable)
{
    EXPECT_EQ(TProperty::sectionSize(IDX_PROP_PRESET), 23120);
    EXPECT_EQ(TProperty::sectionSize(IDX_PROP_AVCCAPS), 992);
    EXPECT_EQ(TProperty::sectionSize(34), 0);
    EXPECT_STREQ(TProperty::groupName(IDX_PROP_AVCCAPS), "AvcCaps");
    TProperty p(QString(), nullptr);
    EXPECT_EQ(p.section(-1), nullptr);
    EXPECT_EQ(p.section(IDX_PROP_DEVICES), &p.m_data.devices);
}
