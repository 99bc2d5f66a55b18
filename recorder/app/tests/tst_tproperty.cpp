/*
 * Checks how TProperty carries settings between an INI file and the records in m_data. Constructed
 * with a null record, it fills the device record from the file; constructed with a DeviceRecord,
 * it stores that record in the file and keeps it in memory. The cases then call read, write and
 * setdefault with a section index or -1, and compare m_data, the object's own keys and the file as
 * opened again by a separate reader. Paths go through dvrPath, so the files live under the root
 * prefix.
 */
#include "app/tproperty.h"

#include "app/initext.h"
#include "app/wholefile.h"
#include "root/dvrpath.h"
#include "msgcapture.h"
#include "sandbox.h"

#include <QSettings>

#include <cstring>

namespace
{

class TPropertyTest : public SandboxTest
{
};

TEST_F(TPropertyTest, MissingDevicesKeysTakeTheirFallbacks)
{
    // The stored ntsc=0 must come back as 0: a present zero is a value, not a missing key.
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

    // p is still alive here, so these checks do not depend on its destructor to store the record.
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
    // fromLatin1 turns each of the 33 bytes into one character, so the setting carries byte values
    // and not a single Hangul character.
    w.setValue("DEVICES/model", QString::fromLatin1(text));
    // w stays open, so its change has to be flushed before TProperty opens the same path.
    w.sync();
    TProperty p(dvrPath("/dvr/c.conf"), nullptr);
    // A cut at 31 bytes would end inside the last character, so that character is dropped whole
    // and 30 letters remain.
    EXPECT_EQ(QByteArray(p.m_data.devices.model), QByteArray(30, 'a'));
}

TEST_F(TPropertyTest, SectionTable)
{
    EXPECT_EQ(TProperty::sectionSize(IDX_PROP_PRESET), 23120);
    EXPECT_EQ(TProperty::sectionSize(IDX_PROP_AVCCAPS), 992);
    // An index without a section gives size 0, and section() gives null for -1, so callers can
    // test for both.
    EXPECT_EQ(TProperty::sectionSize(34), 0);
    EXPECT_STREQ(TProperty::groupName(IDX_PROP_AVCCAPS), "AvcCaps");
    TProperty p(QString(), nullptr);
    EXPECT_EQ(p.section(-1), nullptr);
    // section() returns the address inside m_data and not a copy, so a write through it changes
    // the object's record.
    EXPECT_EQ(p.section(IDX_PROP_DEVICES), &p.m_data.devices);
}

TEST_F(TPropertyTest, ReadTracesEverySectionWhateverItReads)
{
    writeFile("/dvr/d.conf", "[DTFORM]\ndate=2\n[DEVICES]\nvideos=4\n");
    TProperty p(dvrPath("/dvr/d.conf"), nullptr);
    // Both fields now differ from the file (2 and 4), so the read below shows which section it
    // really loads.
    p.m_data.dtform.date = 0;
    p.m_data.devices.videos = 9;
    // Capture starts after the constructor, so the count below holds the messages of this one
    // read.
    MsgCapture log;
    p.read(IDX_PROP_DTFORM);
    EXPECT_EQ(p.m_data.dtform.date, 2);
    EXPECT_EQ(p.m_data.devices.videos, 9);
    // One section is read but 31 are traced; videos staying 9 shows that a traced section need not
    // have been loaded. The check is an ASSERT because the indexing below needs the full list.
    ASSERT_EQ(log.debug.size(), 31);
    EXPECT_EQ(log.debug.first(), QStringLiteral("==== proper IDX_PROP_DEVICES ======\n"));
    EXPECT_EQ(log.debug[1], QStringLiteral("==== proper IDX_PROP_DTFORM ======\n"));
    EXPECT_EQ(log.debug[22], QStringLiteral("==== proper IDX_PROP_DDNS ======\n"));
    EXPECT_EQ(log.debug.last(), QStringLiteral("==== proper IDX_PROP_POS ======\n"));
}

TEST_F(TPropertyTest, WriteAllLeavesTheSectionsWrittenOnlyById)
{
    writeFile("/dvr/e.conf", "[DEVICES]\nvideos=4\n[SEARCHOPT]\nMode=3\n[AvcCaps]\nx=1\n");
    TProperty p(dvrPath("/dvr/e.conf"), nullptr);
    p.m_data.devices.videos = 8;
    p.m_data.searchopt.mode = 1;
    p.m_data.dtform.date = 2;
    // DTFORM reaches the file as 2, while the 8 and the 1 set in memory for DEVICES and SEARCHOPT
    // do not: the file keeps 4 and 3. The AvcCaps key survives as well.
    p.write(-1);
    QSettings file(dvrPath("/dvr/e.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("DEVICES/videos").toInt(), 4);
    EXPECT_EQ(file.value("SEARCHOPT/Mode").toInt(), 3);
    EXPECT_EQ(file.value("AvcCaps/x").toInt(), 1);
    EXPECT_EQ(file.value("DTFORM/date").toInt(), 2);
}

TEST_F(TPropertyTest, EverySaveWritesWhatChangedSinceTheLast)
{
    DeviceRecord dev{};
    dev.videos = 16;
    dev.audios = 4;
    TProperty p(dvrPath("/dvr/s.conf"), &dev);
    // A first full save sets the baseline, so each later save has to notice what changed after it.
    p.write(-1);
    // the file as saved, read afresh (QSettings may keep an earlier read of a file of the same size and time)
    const auto saved = [&](const char* key) {
        p.write(-1);
        IniText file;
        file.parse(readWhole(dvrPath("/dvr/s.conf")));
        const QVariant* v = file.find(QString(), QLatin1String(key));
        return v ? *v : QVariant();
    };
    EXPECT_EQ(saved("AUDIO/in03").toInt(), 3);

    // a section whose keys follow the device record
    p.m_data.devices.audios = 1;
    // AUDIO itself was not touched. Lowering audios from 4 to 1 must still make the save drop
    // in03, so stale keys are removed as well as new ones added.
    EXPECT_FALSE(saved("AUDIO/in03").isValid());
    p.m_data.dtform.date = 2;
    EXPECT_EQ(saved("DTFORM/date").toInt(), 2);

    // the text changed outside the sections' routines
    p.remove(QStringLiteral("DTFORM/date"));
    // The key was removed from the settings but m_data still holds 2, so the save has to put it
    // back. The 7 set directly below is overwritten by 2 in the same way: m_data wins over the
    // keys.
    EXPECT_EQ(saved("DTFORM/date").toInt(), 2);
    p.beginGroup(QStringLiteral("DTFORM"));
    p.setValue(QStringLiteral("date"), 7);
    p.endGroup();
    EXPECT_EQ(saved("DTFORM/date").toInt(), 2);
}

TEST_F(TPropertyTest, SetdefaultZeroWritesDevicesAndResetsNothing)
{
    DeviceRecord dev{};
    std::strcpy(dev.model, "M3");
    TProperty p(QString(), &dev);
    p.m_data.dtform.date = 2;
    // With its keys gone, the model can come back only from the record in memory.
    p.remove(QStringLiteral("DEVICES"));
    p.setdefault(0);
    EXPECT_EQ(p.m_data.dtform.date, 2);
    EXPECT_EQ(p.value("DEVICES/model").toString(), QStringLiteral("M3"));
    // Neither 0 nor 31 touches DTFORM; -1 below does reset it.
    p.setdefault(31);
    EXPECT_EQ(p.m_data.dtform.date, 2);
    p.setdefault(-1);
    EXPECT_EQ(p.m_data.dtform.date, 0);
}

TEST_F(TPropertyTest, UnconvertibleNumberTakesTheFallback)
{
    writeFile("/dvr/f.conf", "[DEVICES]\nvideos=abc\nframes=60\n");
    TProperty p(dvrPath("/dvr/f.conf"), nullptr);
    // The bad number costs only its own key: frames, which comes after it, is still read as 60.
    EXPECT_EQ(p.m_data.devices.videos, 20);
    EXPECT_EQ(p.m_data.devices.frames, 60);
}

TEST_F(TPropertyTest, AFieldWithoutItsNulIsWrittenWithoutTheNextField)
{
    DeviceRecord dev{};
    // This fills all 32 bytes, including the one normally kept for the NUL.
    std::memset(dev.model, 'm', sizeof dev.model); // a full field, as a peer may send it
    std::strcpy(dev.board, "B");
    TProperty p(dvrPath("/tmp/u.conf"), &dev);
    QSettings file(dvrPath("/tmp/u.conf"), QSettings::IniFormat);
    // Exactly 32 letters: the writer has to stop at the field's size, as a plain C string read
    // would run on into what follows model.
    EXPECT_EQ(file.value("DEVICES/model").toString(), QString(32, 'm'));
}

} // namespace
