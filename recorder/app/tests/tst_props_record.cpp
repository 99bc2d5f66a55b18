/*
 * Checks the recording, group, schedule, holiday and event sections: how their texts parse, which
 * values fall back, when a table that asks for too many frames is reset, and what is written.
 * load() puts a DEVICES group with chosen counts ahead of the groups under test and returns the
 * record read from /dvr/r.conf. The camera and sensor counts limit what is used of each section,
 * and the frame count is the budget that a table's load is measured against. fields() flattens an
 * entry so that a test can compare it with a plain list.
 */
#include "app/tproperty.h"

#include "root/dvrpath.h"
#include "dvrfixture.h"

#include <QSettings>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

// The simulated board: 3 recording resolutions (weights 1, 0.5, 0.25) and 6 frame rates (30 first).
class RecordSectionsTest : public DvrFixture
{
protected:
    // Four cameras weigh 120 frames at most, so the default of 1000 keeps the budget check out of
    // tests that don't ask for it. audios is fixed at 1, which is why only camera 0 has sound on
    // by default.
    std::unique_ptr<TProperty> load(const QByteArray& groups, int videos = 4, int frames = 1000, int sensors = 4)
    {
        return loadSettings("[DEVICES]\nvideos=" + QByteArray::number(videos) + "\naudios=1\nsensors=" +
                                QByteArray::number(sensors) + "\nframes=" + QByteArray::number(frames) + "\n" + groups,
                            "/dvr/r.conf");
    }
};

// Fields in memory order: type, audio, cont res, fps, quality, event res, fps, quality, duration, pre-alarm.
std::vector<int> fields(const RecordEntry& e)
{
    return {e.recType, e.audioOn, e.contRes,    e.contFps,     e.contQuality,
            e.evtRes,  e.evtFps,  e.evtQuality, e.evtDuration, e.preAlarm};
}

// text is the raw INI value; expected follows the order of fields(), which differs from the order
// of the numbers in the text.
struct EntryCase {
    const char* name;
    const char* text;
    std::vector<int> expected;
};

// In the text the ten numbers are type, audio, continuous res, quality, fps, event res, quality,
// fps, pre-alarm, duration. A number takes at most two characters and a blank ends it early: "123
// 00" gives 12, 3 and 00, so type 12 is out of range and becomes 0, and 3 lands in audio. Audio
// has no range check, so -1 is kept as the byte 255. Missing numbers take defaults, such as
// duration 10, while a duration of 60 becomes 0.
const EntryCase kEntries[] = {
    {"Example", "01 00 02 03 01 02 03 01 02 30", {1, 0, 2, 1, 3, 2, 1, 3, 30, 2}},
    {"NoBlanks", "01000203010203010230", {1, 0, 2, 1, 3, 2, 1, 3, 30, 2}},
    {"TwoNumbers", "02 00", {2, 0, 0, 0, 0, 0, 0, 0, 10, 0}},
    {"Empty", "", {1, 1, 0, 0, 0, 0, 0, 0, 10, 0}},
    {"QualityFour", "01 01 00 04 00 00 04 00 00 10", {1, 1, 0, 0, 0, 0, 0, 0, 10, 0}},
    {"DurationSixty", "01 01 00 00 00 00 00 00 00 60", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"PreAlarmFive", "01 01 00 00 00 00 00 00 05 59", {1, 1, 0, 0, 0, 0, 0, 0, 59, 0}},
    {"FpsAtCount", "01 01 00 00 06 00 00 05 00 10", {1, 1, 0, 0, 0, 0, 5, 0, 10, 0}},
    {"ResAtCount", "01 01 03 00 00 02 00 00 00 10", {1, 1, 0, 0, 0, 2, 0, 0, 10, 0}},
    {"TypeFour", "04", {0, 1, 0, 0, 0, 0, 0, 0, 10, 0}},
    {"ThreeDigitsShift", "123 00", {0, 3, 0, 0, 0, 0, 0, 0, 10, 0}},
    {"Negative", "-1 -1", {0, 255, 0, 0, 0, 0, 0, 0, 10, 0}},
};

class RecordEntryTest : public RecordSectionsTest, public testing::WithParamInterface<EntryCase>
{
};

TEST_P(RecordEntryTest, RecordAndGroupRead)
{
    const QByteArray text = GetParam().text;
    // Group 3 has the same default type as RECORD, 1, so one expected list serves both, even for
    // the empty text.
    const auto p = load("[RECORD]\ndata00=" + text + "\n[GROUP]\ng03data00=" + text + "\n");
    EXPECT_EQ(fields(p->m_data.record.entry[0]), GetParam().expected);
    EXPECT_EQ(fields(p->m_data.group.group[3][0]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RecordEntryTest, testing::ValuesIn(kEntries),
                         [](const testing::TestParamInfo<EntryCase>& i) { return std::string(i.param.name); });

TEST_F(RecordSectionsTest, Defaults)
{
    DeviceRecord dev{};
    dev.videos = 16;
    dev.audios = 4;
    dev.sensors = 2;
    // Here the device is handed over directly instead of being read from a file, so the defaults
    // below belong to 16 cameras, 4 audio inputs and 2 sensors.
    TProperty p(QString(), &dev);
    p.setdefault(-1);
    const SettingsRecord& d = p.m_data;
    // With four audio inputs, cameras 0 to 3 start with sound on and the later ones without. Entry
    // 19 is above the video count and still gets a usable default.
    EXPECT_EQ(fields(d.record.entry[3]), std::vector<int>({1, 1, 0, 0, 0, 0, 0, 0, 10, 0}));
    EXPECT_EQ(fields(d.record.entry[4]), std::vector<int>({1, 0, 0, 0, 0, 0, 0, 0, 10, 0}));
    EXPECT_EQ(fields(d.record.entry[19]), std::vector<int>({1, 0, 0, 0, 0, 0, 0, 0, 10, 0}));
    // Each group starts with its own record type, and the last one has type 1 again.
    const int types[] = {1, 2, 3, 1};
    for (int g = 0; g < kRecordGroups; ++g)
        for (int i = 0; i < kRecordCameras; ++i) EXPECT_EQ(d.group.group[g][i].recType, types[g]) << g << " " << i;
    EXPECT_EQ(d.schedule.on, 0);
    EXPECT_EQ(d.schedule.holiydayOn, 1);
    for (const auto& row : d.schedule.cells)
        for (uint8_t c : row) EXPECT_EQ(c, 4);
    for (const auto& row : d.holiday.day)
        for (uint8_t c : row) EXPECT_EQ(c, 0);
    // Only a camera's own column is set, and only for the 16 existing cameras: 3 for cameras 0 and
    // 1, which have a sensor, and 2 for the others.
    for (int r = 0; r < kEventCameras; ++r)
        for (int i = 0; i < kEventCameras; ++i)
            EXPECT_EQ(d.event.cell[r][i], r != i || r >= 16 ? 0 : (i < 2 ? 3 : 2)) << r << " " << i;
}

TEST_F(RecordSectionsTest, EntriesAboveTheCamerasHoldDefaults)
{
    // Both recording texts would give type 0 if they were used; the defaults 1 and 2 found below
    // show that keys above the camera count are passed over.
    const auto p = load("[RECORD]\ndata10=00 00 02\n[GROUP]\ng01data10=00\n[EVENT]\nevts10=0000000000000\n");
    EXPECT_EQ(fields(p->m_data.record.entry[10]), std::vector<int>({1, 0, 0, 0, 0, 0, 0, 0, 10, 0}));
    EXPECT_EQ(p->m_data.group.group[1][10].recType, 2);
    EXPECT_EQ(p->m_data.group.group[0][10].recType, 1);
    EXPECT_EQ(p->m_data.event.cell[10][10], 0); // camera 10 does not exist on a 4-camera board
}

// Four cameras at 30 frames of the full resolution weigh 120.
const QByteArray kFullRate = "01 00 00 02 00 00 00 00 00 10";

TEST_F(RecordSectionsTest, RecordWithinCapacityIsKept)
{
    QByteArray groups = "[RECORD]\n";
    for (int i = 0; i < 4; ++i) groups += "data0" + QByteArray::number(i) + "=" + kFullRate + "\n";
    // A load equal to the budget is accepted: 4 x 30 is 120 against 120 frames. Quality 2 differs
    // from the default 0, so it shows that the entry is the one from the file.
    const auto p = load(groups, 4, 120);
    EXPECT_EQ(p->m_data.record.entry[3].contQuality, 2);
}

TEST_F(RecordSectionsTest, OverloadedRecordIsReset)
{
    QByteArray groups = "[RECORD]\n";
    for (int i = 0; i < 4; ++i) groups += "data0" + QByteArray::number(i) + "=" + kFullRate + "\n";
    // One frame less than the load of 120, and the whole table goes back to its defaults, not just
    // the camera that crosses the limit.
    const auto p = load(groups, 4, 119);
    for (int i = 0; i < kRecordCameras; ++i)
        EXPECT_EQ(fields(p->m_data.record.entry[i]), fields(recordEntryDefault(i, 1))) << i;
}

// Each GROUP table over the budget takes its own defaults; the tables within it stay as read.
TEST_F(RecordSectionsTest, OverloadedGroupTableResetsThatTableOnly)
{
    struct Case {
        const char* name;
        std::vector<int> over; // the groups whose four cameras record at full rate
        std::vector<int> reset;
    };
    // over and reset are equal in each row: a table that is too heavy must not take its neighbours
    // with it.
    const Case cases[] = {
        {"OnlyB", {1}, {1}},
        {"OnlyC", {2}, {2}},
        {"BAndD", {1, 3}, {1, 3}},
        {"None", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray groups = "[GROUP]\n";
        for (int g = 0; g < kRecordGroups; ++g)
            for (int i = 0; i < 4; ++i) {
                const bool over = std::find(c.over.begin(), c.over.end(), g) != c.over.end();
                // within the budget: nothing recorded, quality 2 marks the entry as read from the file
                groups += "g0" + QByteArray::number(g) + "data0" + QByteArray::number(i) + "=" +
                          (over ? kFullRate : QByteArray("00 00 00 02")) + "\n";
            }
        // The budget of 100 lies between the two loads: a table at full rate weighs 120, and one
        // whose entries have type 0 weighs nothing.
        const auto p = load(groups, 4, 100);
        const int types[] = {1, 2, 3, 1};
        for (int g = 0; g < kRecordGroups; ++g) {
            const bool reset = std::find(c.reset.begin(), c.reset.end(), g) != c.reset.end();
            // A kept table shows type 0 and quality 2, a reset one its group's type and quality 0,
            // so the two outcomes can't be confused.
            EXPECT_EQ(p->m_data.group.group[g][0].recType, reset ? types[g] : 0) << g;
            EXPECT_EQ(p->m_data.group.group[g][0].contQuality, reset ? 0 : 2) << g;
        }
    }
}

// A missing key takes its group's own record type, as Default gives it.
TEST_F(RecordSectionsTest, MissingGroupKeysTakeTheirGroupsType)
{
    // The only stored key is camera 1 of group 2. Camera 2 is inspected in each group, so its type
    // must come from the default; the stored entry has one number and takes its duration from
    // there too.
    const auto p = load("[GROUP]\ng02data01=02\n");
    const int types[] = {1, 2, 3, 1};
    for (int g = 0; g < kRecordGroups; ++g) EXPECT_EQ(p->m_data.group.group[g][2].recType, types[g]) << g;
    EXPECT_EQ(p->m_data.group.group[2][1].recType, 2);
    EXPECT_EQ(p->m_data.group.group[2][1].evtDuration, 10);
}

// Disabled cameras add nothing to the reading check, as on the pages: what the page accepted reads back.
TEST_F(RecordSectionsTest, DisabledCamerasDoNotCountInTheReadingCheck)
{
    QByteArray groups = "[RECORD]\n";
    for (int i = 0; i < 4; ++i) groups += "data0" + QByteArray::number(i) + "=" + kFullRate + "\n";
    groups += "[GROUP]\n";
    for (int i = 0; i < 4; ++i) groups += "g02data0" + QByteArray::number(i) + "=" + kFullRate + "\n";
    const QByteArray cam3 = "[CAMERA]\ndisableOn03=1\n";
    {
        // With camera 3 off, three cameras weigh 90 and just meet the budget of 90. The block also
        // destroys its records before load() writes the same path again.
        const auto p = load(groups + cam3, 4, 90);
        EXPECT_EQ(p->m_data.camera.cam[3].disableOn, 1);
        EXPECT_EQ(p->m_data.record.entry[0].contQuality, 2);
        EXPECT_EQ(p->m_data.group.group[2][0].contQuality, 2);
        EXPECT_EQ(p->m_data.group.group[2][0].recType, 1);
        // written and read again: unchanged
        p->write(-1);
        // This second reading takes the disable flag from the file as well. If it counted camera
        // 3, the load would be 120, both tables would be reset and the comparisons would fail.
        TProperty back(dvrPath("/dvr/r.conf"), nullptr);
        EXPECT_EQ(std::memcmp(&back.m_data.record, &p->m_data.record, sizeof p->m_data.record), 0);
        EXPECT_EQ(std::memcmp(&back.m_data.group, &p->m_data.group, sizeof p->m_data.group), 0);
    }
    // all four enabled weigh 120: both reset
    const auto p = load(groups, 4, 90);
    EXPECT_EQ(p->m_data.record.entry[0].contQuality, 0);
    // The file gave type 1, so 3, the default of group 2, proves the reset.
    EXPECT_EQ(p->m_data.group.group[2][0].recType, 3);
}

TEST_F(RecordSectionsTest, ScheduleRows)
{
    QByteArray row(100, '1');
    row[5] = '7';
    row[6] = 'x';
    // The bad characters 7 and x read as 0, not as the default 4. Cells behind the end of a short
    // row are 0 as well, whereas row 3, whose key is absent, is filled with 4.
    const auto p = load("[SCHEDULE]\non=1\nholiydayOn=0\ndata0=" + row + "\n");
    const ScheduleProp& s = p->m_data.schedule;
    EXPECT_EQ(s.on, 1);
    EXPECT_EQ(s.holiydayOn, 0);
    EXPECT_EQ(s.cells[0][0], 1);
    EXPECT_EQ(s.cells[0][5], 0);
    EXPECT_EQ(s.cells[0][6], 0);
    EXPECT_EQ(s.cells[0][99], 1);
    for (int c = 100; c < kScheduleCells; ++c) EXPECT_EQ(s.cells[0][c], 0) << c;
    for (int c = 0; c < kScheduleCells; ++c) EXPECT_EQ(s.cells[3][c], 4) << c;
}

TEST_F(RecordSectionsTest, HolidayRows)
{
    // Digits are placed by position, and days behind the end of the text are 0. A row holds 32
    // digits, so the last 8 of the 40 in data11 are not used.
    const auto p = load("[HOLIDAY]\ndata00=0190\ndata11=" + QByteArray(40, '1') + "\n");
    const HolidayProp& h = p->m_data.holiday;
    EXPECT_EQ(h.day[0][1], 1);
    EXPECT_EQ(h.day[0][2], 9); // not range checked
    EXPECT_EQ(h.day[0][4], 0);
    EXPECT_EQ(h.day[11][31], 1);
    EXPECT_EQ(h.day[5][10], 0);
}

TEST_F(RecordSectionsTest, EventCells)
{
    const auto p = load("[EVENT]\nevts01=1x5\nevts02=9944\n");
    const EventProp& e = p->m_data.event;
    EXPECT_EQ(e.cell[1][0], 1);
    EXPECT_EQ(e.cell[1][1], 3); // x is no digit: the default
    EXPECT_EQ(e.cell[1][2], 0); // 5 is above 4
    EXPECT_EQ(e.cell[1][3], 0); // missing: the default
    EXPECT_EQ(e.cell[2][0], 0);
    EXPECT_EQ(e.cell[2][1], 0);
    EXPECT_EQ(e.cell[2][2], 4);
    // evts00 is absent, so the row takes its default, which is 3 in the camera's own column
    // because camera 0 has a sensor.
    EXPECT_EQ(e.cell[0][0], 3);
}

TEST_F(RecordSectionsTest, EventColumnsWithoutSensorTakeMotionOnly)
{
    // With two sensors, columns 2 and 3 have none. There a stored 1 and a stored 4 both read as 2,
    // while column 1 keeps its 4.
    const auto p = load("[EVENT]\nevts00=0001\nevts01=4444\n", 4, 1000, 2);
    EXPECT_EQ(p->m_data.event.cell[0][3], 2);
    EXPECT_EQ(p->m_data.event.cell[1][1], 4);
    EXPECT_EQ(p->m_data.event.cell[1][2], 2);
    EXPECT_EQ(p->m_data.event.cell[2][2], 2); // default of a camera without sensor
}

TEST_F(RecordSectionsTest, WrittenSectionsReadBackUnchanged)
{
    // Sixteen cameras and sensors make index 15 valid, and 100000 frames keep the budget check
    // from resetting the changed tables when they are read back.
    auto p = load("", 16, 100000, 16);
    SettingsRecord& d = p->m_data;
    // The numbers follow the memory order of fields(). They include the highest accepted ones,
    // such as duration 59 and pre-alarm 4; one more would come back as 0.
    d.record.entry[15] = RecordEntry{3, 1, 2, 5, 1, 1, 4, 3, 59, 4};
    d.group.group[2][7] = RecordEntry{2, 0, 1, 1, 2, 2, 2, 2, 0, 3};
    d.schedule.on = 1;
    d.schedule.holiydayOn = 0;
    d.schedule.cells[7][143] = 2;
    d.holiday.day[11][31] = 1;
    d.event.cell[15][3] = 4;
    d.event.cell[0][15] = 1;
    p->write(-1);

    TProperty back(dvrPath("/dvr/r.conf"), nullptr);
    // The ids from RECORD to EVENT are taken as one run, so a section placed between them is
    // compared without a change here.
    for (int id = IDX_PROP_RECORD; id <= IDX_PROP_EVENT; ++id)
        EXPECT_EQ(std::memcmp(back.section(id), p->section(id), size_t(TProperty::sectionSize(id))), 0) << id;
}

TEST_F(RecordSectionsTest, CameraLoopsFollowTheDevice)
{
    auto p = load("", 4);
    p->write(-1);
    QSettings file(dvrPath("/dvr/r.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("RECORD/data03").toString(), "01 00 00 00 00 00 00 00 00 10");
    EXPECT_FALSE(file.contains("RECORD/data04"));
    EXPECT_TRUE(file.contains("GROUP/g03data03"));
    EXPECT_FALSE(file.contains("GROUP/g03data04"));
    EXPECT_EQ(file.value("EVENT/evts03").toString(), "0003");
    EXPECT_FALSE(file.contains("EVENT/evts04"));

    // The device now has 25 cameras, more than the tables hold, so the written keys end at data19
    // and an event row has 20 digits.
    auto wide = load("", 25, 100000, 25);
    wide->write(-1);
    QSettings file2(dvrPath("/dvr/r.conf"), QSettings::IniFormat);
    EXPECT_TRUE(file2.contains("RECORD/data19"));
    EXPECT_FALSE(file2.contains("RECORD/data20"));
    EXPECT_EQ(file2.value("EVENT/evts19").toString().size(), 20);
}

TEST_F(RecordSectionsTest, FileText)
{
    // old is a key that the section does not know; it must be gone after the write, which shows
    // that the group is replaced and not merged.
    auto p = load("[SCHEDULE]\nold=1\n", 2);
    p->m_data.holiday.day[0][1] = 1;
    p->write(-1);
    const QByteArray text = readFile("/dvr/r.conf");
    const QByteArray allOff(kScheduleCells, '4');
    // Each piece holds whole lines with their line ends, so the order of the keys is checked too,
    // as with holiydayOn before on. An event row has one digit for each of the two cameras,
    // although the device has four sensors.
    const QByteArray lines[] = {
        "[RECORD]\ndata00=01 01 00 00 00 00 00 00 00 10\ndata01=01 00 00 00 00 00 00 00 00 10\n",
        "[GROUP]\ng00data00=01 01 00 00 00 00 00 00 00 10\ng00data01=01 00 00 00 00 00 00 00 00 10\n"
        "g01data00=02 01 00 00 00 00 00 00 00 10\n", // group B's own type
        "[SCHEDULE]\ndata0=" + allOff + "\n",
        "data7=" + allOff + "\nholiydayOn=1\non=0\n",
        "[HOLIDAY]\ndata00=01" + QByteArray(30, '0') + "\n",
        "[EVENT]\nevts00=30\nevts01=03\n",
    };
    for (const QByteArray& line : lines)
        EXPECT_TRUE(text.contains(line)) << line.constData() << "\n--- in ---\n" << text.constData();
    EXPECT_FALSE(text.contains("old="));
}

} // namespace
