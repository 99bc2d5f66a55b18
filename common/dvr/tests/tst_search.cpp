// The search database reader and playback control, on the simulated layer's recording store.
#include "dvr/tdvrapi.h"
#include "dvrfixture.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "sandbox.h"

#include "libdal/dalsim.h"

#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// Picks the journal entries whose name equals fn exactly, in the order the calls were made. The
// result is a copy, so a test can keep it after clearing the journal; no match gives an empty
// vector.
std::vector<dalsim::Call> callsOf(const std::string& fn)
{
    std::vector<dalsim::Call> out;
    for (const dalsim::Call& c : dalsim::journal())
        if (c.fn == fn) out.push_back(c);
    return out;
}

// Value initialisation leaves the channel flags, the filter text and dbPath zeroed, so a test
// fills in only what it is about. Forty items per page is the figure the paging test counts with.
SearchReq request(int mode, int evtType, int year, int month)
{
    SearchReq r{};
    r.mode = mode;
    r.evtType = evtType;
    r.year = year;
    r.month = month;
    r.itemsPerPage = 40;
    return r;
}

// Every test body starts with the layer running and the bridge in mode 1. Tests of the switch
// itself therefore go to mode 0 first or call setMode(1) a second time. The bridge's results are
// mostly checked through bridgeState, the calls it makes through the simulated layer's journal.
class SearchTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        startLayer();
        makeDeviceRecord(&dev);
        cfg = &config(dev);
        api = &bridge();
        api->setMode(1); // as the search window does when it is shown
    }

    // Months 2013-01 to 2013-05; 2013-05-10 holds three date records, 2013-05-20 forty-five items.
    void fillStore()
    {
        // Asking for the id of a day is enough to create its month. ASSERT_GT needs a function
        // returning void, and on failure it leaves only fillStore, not the calling test.
        for (int m = 1; m <= 4; ++m) ASSERT_GT(dalsim::storeDayId(2013, m, 1), 0);
        for (int i = 0; i < 3; ++i) {
            // Adding the same date three times makes three separate date records. Each gets one
            // minute of its own, 10:00, 10:01 or 10:02 (600 + i), so a loaded day index shows
            // which record it came from.
            records.push_back(dalsim::storeAddDay(2013, 5, 10));
            dalsim::storeAddMinutes(records.back(), 600 + i, 0xffff, false);
        }
        day20 = dalsim::storeDayId(2013, 5, 20);
        // Item i has type 64 + i % 16 and starts i seconds after 01:00:00. With forty to a page
        // the 45 items leave five for the second page, and each type comes back every sixteen
        // items.
        for (int i = 0; i < 45; ++i) dalsim::storeAddItem(day20, 64 + i % 16, 3600 + i, 10);
    }

    // Points into the configuration itself, not at a copy, so a test that writes through it
    // changes what the bridge finds there.
    CameraProp* cameras() { return props::section<IDX_PROP_CAM>(cfg, 1); }

    DeviceRecord dev{};
    TConfig* cfg = nullptr;
    TDVRAPI* api = nullptr;
    // Ids of the date records of 2013-05-10 in the order they were added; ChoiceCase::record is an
    // index into this list.
    std::vector<int> records;
    int day20 = -1;
};

// One request and the filter expected from it. The block is not simply evtType - 1: types 1, 2 and
// 3 go to blocks 0, 1 and 2, but type 4 goes to block 4 and type 5 to block 3. Type 0 and types
// above five select all blocks.
struct FilterCase {
    const char* name;
    int mode;
    int evtType;
    int block;        // the one block that gets the flags, -1 all blocks
    bool flagsAsSent; // the request's channel flags, else all ones
    // Names of the expected filter calls in journal order, joined by single spaces.
    const char* filterCalls;
};

// The request's channel flags count in event mode only. The time and text mode rows expect ones in
// the selected blocks, whatever channels the request carries.
const FilterCase kFilters[] = {
    {"PosInEventMode", 1, 4, 4, true, "Db6fFilterType"},
    {"VideoLossInEventMode", 1, 5, 3, true, "Db6fFilterType"},
    {"RecordInEventMode", 1, 1, 0, true, "Db6fFilterType"},
    {"SensorInTextMode", 2, 2, 1, false, "Db6fFilterType Db6fFilterTextin"},
    {"AllInEventMode", 1, 0, -1, true, "Db6fFilterType"},
    {"AboveFiveInEventMode", 1, 9, -1, true, "Db6fFilterType"},
    {"AllInTimeMode", 0, 0, -1, false, ""},
    {"MotionInTimeMode", 0, 3, 2, false, ""},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// message; without it the struct would appear as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class FilterTest : public SearchTest, public testing::WithParamInterface<FilterCase>
{
};

TEST_P(FilterTest, BlocksOfTheRequest)
{
    const FilterCase& c = GetParam();
    fillStore();
    SearchReq req = request(c.mode, c.evtType, 2013, 5);
    // Channels 0, 2, 3, 7 and 19 are on. The uneven pattern, with the last of the twenty set,
    // makes a shifted or shortened copy show up in the comparison.
    const uint8_t flags[20] = {1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // In text mode the channels stay zero, so the ones expected in the block cannot have come from
    // the request. The time mode rows do send the flags and still expect ones, which shows that
    // they are ignored there.
    if (c.mode == 2)
        qstrncpy(req.text, "PRICE", sizeof req.text);
    else
        std::memcpy(req.channels, flags, sizeof flags);
    // Storing the test data must not count, so the journal is emptied right before the call under
    // test.
    dalsim::clearJournal();
    ASSERT_EQ(api->loadDb(&req), 1);

    // Starts as all zeros and is later compared as a whole, so a flag in a block that was not
    // selected fails the test just as a missing one does.
    EventFilter want{};
    if (c.block < 0 && !c.flagsAsSent) {
        std::memset(&want, 1, sizeof want);
    } else {
        // A block of -1 lets all nine blocks through; otherwise the loop fills the one that
        // matches. PosInEventMode, for example, copies the twenty flags into block 4 and leaves
        // the other eight at zero.
        for (int b = 0; b < 9; ++b) {
            if (c.block >= 0 && b != c.block) continue;
            if (c.flagsAsSent)
                std::memcpy(want.blocks[b], flags, sizeof flags);
            else
                std::memset(want.blocks[b], 1, 20);
        }
    }
    EXPECT_EQ(std::memcmp(&bridgeState(*api).search().filter, &want, sizeof want), 0);
    std::string calls;
    // journalNames selects by the start of the name, so both the type and the text call are
    // collected. Comparing the joined string checks their order too.
    for (const std::string& n : dalsim::journalNames("Db6fFilter")) calls += (calls.empty() ? "" : " ") + n;
    EXPECT_EQ(calls, c.filterCalls);
    if (c.mode == 2) {
        // The text must go to the handle that loadDb has just opened. at(0) throws if the call was
        // never made, which fails the test instead of reading past the end.
        EXPECT_EQ(callsOf("Db6fFilterTextin").at(0).args,
                  std::to_string(bridgeState(*api).search().dbf) + ", \"PRICE\", -1");
    }
}

// The row's name becomes the last part of the test's name, so names must be unique in the table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Search, FilterTest, testing::ValuesIn(kFilters),
                         [](const testing::TestParamInfo<FilterCase>& i) { return std::string(i.param.name); });

// The cursor is a zero-based index into the months the database holds, oldest first. With January
// to May stored, a request for July falls back to index 4, which is May.
TEST_F(SearchTest, MissingMonthShowsTheNewestAndTheCursorStopsAtBothEnds)
{
    fillStore();
    const SearchReq req = request(0, 0, 2013, 7);
    ASSERT_EQ(api->loadDb(&req), 1);
    EXPECT_EQ(bridgeState(*api).search().numMonths, 5);
    EXPECT_EQ(bridgeState(*api).search().monthCursor, 4);
    ASSERT_EQ(api->loadMonth(), 1);
    EXPECT_EQ(bridgeState(*api).search().monthIdx.year, 2013);
    EXPECT_EQ(bridgeState(*api).search().monthIdx.month, 5);
    // count is indexed by day of the month and holds date records, not items: the 10th has three,
    // while the 20th has one in spite of its forty-five items.
    EXPECT_EQ(bridgeState(*api).search().monthIdx.count[10], 3);
    EXPECT_EQ(bridgeState(*api).search().monthIdx.count[20], 1);

    // A move past either end returns 0 and leaves the cursor where it was, so the month shown
    // stays valid.
    EXPECT_EQ(api->moveMonth(1), 0);
    EXPECT_EQ(bridgeState(*api).search().monthCursor, 4);
    // Each step back also loads the month, without a separate loadMonth: cursor 3 shows April, and
    // so on down to cursor 0, January.
    for (int i = 3; i >= 0; --i) {
        EXPECT_EQ(api->moveMonth(-1), 1);
        EXPECT_EQ(bridgeState(*api).search().monthIdx.month, i + 1);
    }
    EXPECT_EQ(api->moveMonth(-1), 0);
    EXPECT_EQ(bridgeState(*api).search().monthCursor, 0);

    // an existing month is found as it is
    const SearchReq feb = request(0, 0, 2013, 2);
    ASSERT_EQ(api->loadDb(&feb), 1);
    EXPECT_EQ(bridgeState(*api).search().monthCursor, 1);
}

// Covers two ways to end up without data: a database that opens but has no months, and an imported
// path that cannot be opened. In the second case dbf is 0, and every later reader has to stop at
// that.
TEST_F(SearchTest, EmptyOrMissingDatabaseLoadsNothing)
{
    SearchReq req = request(0, 0, 2013, 5);
    EXPECT_EQ(api->loadDb(&req), 0); // the disk's database holds no month yet
    EXPECT_EQ(bridgeState(*api).search().monthCursor, -1);
    qstrncpy(req.dbPath, "/backup/none/data.db6", sizeof req.dbPath);
    EXPECT_EQ(api->loadDb(&req), 0);
    EXPECT_EQ(bridgeState(*api).search().importedDb, 1); // set whatever the handle
    EXPECT_EQ(bridgeState(*api).search().dbf, 0);
    // closeDb must clear the import mark even though no handle was ever opened.
    api->closeDb();
    EXPECT_EQ(bridgeState(*api).search().importedDb, 0);
    // without a database nothing reaches the device layer
    dalsim::clearJournal();
    // monthIndex answers -1 here because 0 is a valid index; the others return 0 for nothing
    // loaded.
    EXPECT_EQ(api->loadMonth(), 0);
    EXPECT_EQ(api->moveMonth(1), 0);
    EXPECT_EQ(api->monthIndex(2013, 5), -1);
    EXPECT_EQ(api->loadday(), 0);
    EXPECT_EQ(api->loadDayevent(), 0);
    EXPECT_EQ(api->loadDayIndex(), 0);
    EXPECT_TRUE(dalsim::journalNames("Db6f").empty());
}

// The path begins with /backup/ but resolves to /data0/data.db6. The store is filled first, so the
// 0 cannot come from an empty database, and the journal shows that the refusal comes before any
// open.
TEST_F(SearchTest, ImportedPathThatClimbsOutIsRefused)
{
    fillStore();
    SearchReq req = request(0, 0, 2013, 5);
    qstrncpy(req.dbPath, "/backup/../data0/data.db6", sizeof req.dbPath);
    dalsim::clearJournal();
    EXPECT_EQ(api->loadDb(&req), 0);
    EXPECT_TRUE(callsOf("Db6fOpen").empty());
}

// dayIdx counts from 1 when positive, 0 means the first record and a negative value the last. On a
// day with three records 2 gives records[1], -1 gives records[2], and 4 is beyond the end.
struct ChoiceCase {
    const char* name;
    int dayIdx;
    int record; // expected record, -1 refused
};

const ChoiceCase kChoices[] = {
    {"ZeroFirst", 0, 0}, {"NegativeLast", -1, 2}, {"TwoSecond", 2, 1}, {"ThreeThird", 3, 2}, {"FourRefused", 4, -1},
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChoiceTest : public SearchTest, public testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(ChoiceTest, DateRecordOfTheDay)
{
    fillStore();
    const SearchReq req = request(0, 0, 2013, 5);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    const ChoiceCase& c = GetParam();
    // The arguments are the day of the month, the choice of record, the page and a flag for
    // starting on the last page. Page and flag matter for item lists only; in time mode success is
    // simply 1.
    const int r = api->loadDay(10, c.dayIdx, 0, 1);
    if (c.record < 0) {
        EXPECT_EQ(r, 0);
        return;
    }
    ASSERT_EQ(r, 1);
    EXPECT_EQ(bridgeState(*api).search().dayId, records[size_t(c.record)]);
    // the day index of that record: its one minute, 10:00 + record
    const DayIndex& d = bridgeState(*api).search().dayIndex;
    // Hours are a bit mask per camera, minutes a bit mask per hour and camera. Record 2 holds
    // minute 602, which is 10:02, so bit 10 is set in the hour mask and bit 2 in normalMin[10].
    EXPECT_EQ(d.normalHour[0], uint64_t(1) << 10);
    EXPECT_EQ(d.normalMin[10][15], uint64_t(1) << c.record);
    EXPECT_EQ(d.normalMin[10][16], 0u); // outside the board's 16 cameras
    EXPECT_EQ(d.eventHour[0], 0u);
}

INSTANTIATE_TEST_SUITE_P(Search, ChoiceTest, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<ChoiceCase>& i) { return std::string(i.param.name); });

// One recorded minute of a camera and where the day's time line shows it.
struct TimeLineCase {
    const char* name;
    int minute; // of the day
    int camera;
    bool event;
};

// The rows reach the first and last minute of the day and put three cases into hour 23, so a
// reader that stops one hour early fails. Minute 1380 is 23:00 and 1439 is 23:59.
const TimeLineCase kTimeLine[] = {
    {"Midnight", 0, 0, false},
    {"Noon", 720, 4, false},
    {"FirstMinuteOfHour23", 1380, 15, false},
    {"LastMinuteOfTheDay", 1439, 2, false},
    {"EventInHour23", 1400, 9, true},
};

class TimeLineTest : public SearchTest, public testing::WithParamInterface<TimeLineCase>
{
};

TEST_P(TimeLineTest, EveryHourOfTheDayIsRead)
{
    const TimeLineCase& c = GetParam();
    const int day = dalsim::storeDayId(2013, 5, 20);
    ASSERT_TRUE(dalsim::storeAddMinutes(day, c.minute, 1u << c.camera, c.event));
    const SearchReq req = request(0, 0, 2013, 5);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    ASSERT_EQ(api->loadDay(20, 0, 0, 1), 1);
    const DayIndex& d = bridgeState(*api).search().dayIndex;
    // Minute 1400 gives hour 23 and bit 20, that is 23:20.
    const int hour = c.minute / 60;
    const uint64_t bit = uint64_t(1) << (c.minute % 60);
    // The hour mask is compared for equality, so a second hour marked by mistake fails as well.
    EXPECT_EQ(c.event ? d.eventHour[c.camera] : d.normalHour[c.camera], uint64_t(1) << hour);
    EXPECT_EQ(c.event ? d.eventMin[hour][c.camera] : d.normalMin[hour][c.camera], bit);
    // Event minutes and normal minutes are kept apart: a minute stored as one kind must not show
    // up in the other map.
    EXPECT_EQ(c.event ? d.normalMin[hour][c.camera] : d.eventMin[hour][c.camera], 0u);
}

INSTANTIATE_TEST_SUITE_P(Search, TimeLineTest, testing::ValuesIn(kTimeLine),
                         [](const testing::TestParamInfo<TimeLineCase>& i) { return std::string(i.param.name); });

TEST_F(SearchTest, FortyFiveItemsMakeTwoPagesAndTheLastShowsFirst)
{
    fillStore();
    SearchReq req = request(1, 0, 2013, 5);
    std::memset(req.channels, 1, sizeof req.channels);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    // In event mode loadDay returns the number of items on the loaded page. The final 1 overrides
    // the page argument 0 and selects the last page, index 1, which holds items 40 to 44.
    EXPECT_EQ(api->loadDay(20, 0, 0, 1), 5);
    EXPECT_EQ(bridgeState(*api).search().pages, 2);
    EXPECT_EQ(bridgeState(*api).search().items.page, 1);
    EXPECT_EQ(bridgeState(*api).search().items.count, 5);
    // The first item of the second page is number 40, whose type is 64 + 8 = 72.
    EXPECT_EQ(bridgeState(*api).search().items.items[0].type, 64 + 40 % 16);
    EXPECT_EQ(api->loadDay(20, 0, 7, 0), 5); // clamped to the last page
    EXPECT_EQ(bridgeState(*api).search().page, 1);
    EXPECT_EQ(api->loadDay(20, 0, 0, 0), 40);
    // Item 0 was stored at second 3600, which is 01:00:00. The second sits above the lowest bit of
    // second2, hence the shift.
    const SearchItem& first = bridgeState(*api).search().items.items[0];
    EXPECT_EQ(first.hour, 1);
    EXPECT_EQ(first.minute, 0);
    EXPECT_EQ(first.second2 >> 1, 0);

    // more items asked than a page holds: still at most forty
    req.itemsPerPage = 100;
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    EXPECT_EQ(api->loadDay(20, 0, 0, 1), 5);
    EXPECT_EQ(bridgeState(*api).search().pages, 2);
    // The journal has not been cleared in this test, so this covers the reads of both page sizes:
    // the capacity passed on stays 40 even when the request asks for 100.
    for (const dalsim::Call& c : callsOf("Db6fReadItem"))
        EXPECT_NE(c.args.find(", 40, {...}"), std::string::npos) << c.args;

    // a filter that keeps only camera 3's motion
    std::memset(req.channels, 0, sizeof req.channels);
    // Event type 3 selects the motion block, and channel 3 in it leaves type 64 + 3 = 67. loadDb
    // has to run again because the filter is set up there.
    req.channels[3] = 1;
    req.evtType = 3;
    req.itemsPerPage = 40;
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    EXPECT_EQ(api->loadDay(20, 0, 0, 1), 3); // items 3, 19, 35
    EXPECT_EQ(bridgeState(*api).search().pages, 1);
}

// A page keeps at most 1999 bytes of each text plus the terminating zero. The cut must not split a
// UTF-8 character, so a text of multi-byte characters may end up shorter than that.
TEST_F(SearchTest, ItemTextsAreCutOnACharacterBoundary)
{
    const int day = dalsim::storeDayId(2013, 5, 20);
    const std::string ascii(3000, 'x');
    // Two single bytes come before the three-byte characters. After 665 of those the text is 2 +
    // 1995 = 1997 bytes long, and one more would need 2000, so the last two bytes of room stay
    // unused.
    std::string korean = "ab";
    while (korean.size() < 3000) korean += "\xed\x95\x9c"; // U+D55C, three bytes
    dalsim::storeAddItem(day, 128 + 2, 100, 5, ascii);
    dalsim::storeAddItem(day, 128 + 3, 200, 5, korean);
    dalsim::storeAddItem(day, 128 + 4, 300, 5, "short");
    SearchReq req = request(2, 0, 2013, 5);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    ASSERT_EQ(api->loadDay(20, 0, 0, 1), 3);
    const SearchItemPage& p = bridgeState(*api).search().items;
    EXPECT_EQ(std::strlen(p.texts[0]), 1999u);
    EXPECT_EQ(std::strlen(p.texts[1]), 1997u); // 2 + 665 whole characters
    EXPECT_EQ(std::string(p.texts[1], 5), "ab\xed\x95\x9c");
    EXPECT_STREQ(p.texts[2], "short");
    // text_len keeps the length of the stored text, not of the shortened copy, so it must not be
    // used as the size of texts[0].
    EXPECT_EQ(p.items[0].text_len, 3000);
    EXPECT_EQ(api->eventItemText(&p.items[1]), "POS4");

    // the text filter keeps the items that contain it
    qstrncpy(req.text, "short", sizeof req.text);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    ASSERT_EQ(api->loadDay(20, 0, 0, 1), 1);
    EXPECT_STREQ(bridgeState(*api).search().items.texts[0], "short");
}

struct TextCase {
    const char* name;
    SearchItem item;
    const char* text;
};

// Sets only the fields the text is made from and leaves the others zero; the values are narrowed
// to one byte each.
SearchItem recItem(int type, int res, int fidx)
{
    SearchItem it{};
    it.type = uint8_t(type);
    it.rec.res = uint8_t(res);
    it.rec.fidx = uint8_t(fidx);
    return it;
}

// The simulated board: resolutions 704x480, 704x240, 352x240; rates 30, 15, 7.5, 5, 2, 1.
const TextCase kTexts[] = {
    {"Recording", recItem(0, 2, 2), "Recording Cam1 352x240 7.5 fps"},
    {"ResolutionBeyondTheList", recItem(5, 9, 1), "Recording Cam6 704x480 15.0 fps"},
    {"RateBeyondTheList", recItem(31, 1, 60), "Recording Cam32 704x240 30.0 fps"},
    {"Sensor", recItem(32, 0, 0), "Sensor1"},
    {"Motion", recItem(64 + 15, 0, 0), "Motion16"},
    {"VideoLoss", recItem(127, 0, 0), "VideoLoss32"},
    {"Pos", recItem(128, 0, 0), "POS1"},
    {"UnknownKind", recItem(200, 0, 0), ""},
    {"LastUnknown", recItem(160, 0, 0), ""},
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ItemTextTest : public SearchTest, public testing::WithParamInterface<TextCase>
{
};

TEST_P(ItemTextTest, TextOfTheKind)
{
    // The number shown is one more than the type's offset in its group of 32: 79 is 64 + 15 and
    // gives Motion16, 127 is 96 + 31 and gives VideoLoss32. A resolution or rate index beyond the
    // board's list falls back to the first entry, so resolution 9 reads 704x480 and rate 60 reads
    // 30.0 fps.
    EXPECT_EQ(api->eventItemText(&GetParam().item), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Search, ItemTextTest, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// The recorder's own database is opened by a path built from the disk number; an imported one gets
// null and -1, -1 in the next three arguments. The fifth argument is 0 in modes 1 and 2 and 1 in
// the other modes listed, and the last is nonzero in modes 3 and 4 only.
TEST_F(SearchTest, OpenArgumentsByMode)
{
    bridgeState(*api).storage().diskCheck.disk = 0;
    api->setThumbnail(2, -1);
    struct {
        int mode;
        const char* path;
        const char* args;
    } const cases[] = {
        {0, "", "\"/data0/data.db6\", \"/\", 0, 0, 1, 0"},
        {1, "", "\"/data0/data.db6\", \"/\", 0, 0, 0, 0"},
        {2, "", "\"/data0/data.db6\", \"/\", 0, 0, 0, 0"},
        {3, "", "\"/data0/data.db6\", \"\", -1, -1, 1, 4294967291"},
        {4, "", "\"/data0/data.db6\", \"\", -1, -1, 1, 4294967291"},
        {0, "/backup/x.db6", "\"/backup/x.db6\", null, -1, -1, 1, 0"},
        {1, "/backup/x.db6", "\"/backup/x.db6\", null, -1, -1, 0, 0"},
        {4, "/backup/x.db6", "\"/backup/x.db6\", null, -1, -1, 1, 4294967291"},
        {5, "/backup/x.db6", "\"/backup/x.db6\", null, -1, -1, 1, 0"},
    };
    for (const auto& c : cases) {
        dalsim::clearJournal();
        // Each row starts without the database of the row before. The result of openDb is not
        // looked at, since the subject is what gets passed down.
        api->closeDb();
        api->openDb(c.mode, c.path);
        ASSERT_EQ(callsOf("Db6fOpen").size(), 1u);
        EXPECT_EQ(callsOf("Db6fOpen")[0].args, c.args) << c.mode << " " << c.path;
        EXPECT_EQ(bridgeState(*api).search().searchMode, c.mode);
    }
    // no disk in use: the negative number goes into the path and the open fails
    api->closeDb();
    bridgeState(*api).storage().diskCheck.disk = -1;
    // A null path means the recorder's own database, like an empty one. dbPath keeps the path that
    // was tried even though the open failed.
    EXPECT_FALSE(api->openDb(0, nullptr));
    EXPECT_STREQ(bridgeState(*api).search().dbPath, "/data-1/data.db6");
}

// ---- Playback ----

int tenOClock()
{
    // Ten hours of 3600 seconds. It replaces the bridge's own clock through play().secondsOfDay,
    // so that the replay times are fixed.
    return 36000;
}
int justAfterMidnight()
{
    // Less than the five seconds a replay first goes back, so the subtraction would fall below
    // zero.
    return 3;
}

// A set bit in the mask withholds that camera. The admin gets 0 although camera 2 is covert; the
// guest gets 12, bit 2 for the covert camera and bit 3 for the one without permission; an unknown
// user gets 65535, all sixteen cameras.
TEST_F(SearchTest, CameraMaskOfAStart)
{
    const int day = dalsim::storeDayId(2013, 5, 20);
    // Records 13:00 to 13:09, so that the start at 13:05:09, second 46800 + 309 = 47109, lies
    // inside a recording.
    for (int m = 780; m < 790; ++m) dalsim::storeAddMinutes(day, m, 0xffff, false);
    // decStart takes the day and the path from the search state. Setting them by hand spares the
    // test the whole load sequence.
    bridgeState(*api).search().dayId = day;
    qstrncpy(bridgeState(*api).search().dbPath, "/data0/data.db6", sizeof bridgeState(*api).search().dbPath);
    cameras()->cam[2].covertOn = 1;
    auto* users = props::section<IDX_PROP_USER>(cfg, 1);
    // The guest is a copy of the first user, so only the name and the permission for camera 3
    // differ.
    users->users[1] = users->users[0];
    qstrncpy(users->users[1].name, "guest", sizeof users->users[1].name);
    users->users[1].camlocal[3] = 0;
    struct {
        const char* user;
        const char* mask;
    } const cases[] = {{"admin", "0"}, {"guest", "12"}, {"nobody", "65535"}};
    for (const auto& c : cases) {
        api->setLoginUser(c.user);
        dalsim::clearJournal();
        api->decStart(13, 5, 9, 1.0);
        ASSERT_EQ(callsOf("DalDecStart").size(), 1u);
        EXPECT_EQ(callsOf("DalDecStart")[0].args,
                  "\"/data0/data.db6\", " + std::to_string(day) + ", " + c.mask + ", 47109, 1")
            << c.user;
        api->decStop();
    }
}

// With -1 for the time, decStart counts back from the current second of the day: 5 seconds, then
// 6, then 7, until the decoder accepts. From 36000 that makes 35995, 35994 and 35993, and after
// the third refusal it returns -1.
TEST_F(SearchTest, InstantReplayTriesThreeSecondsBack)
{
    bridgeState(*api).play().secondsOfDay = tenOClock;
    // Mode and rate start with values the replay would not choose, so the checks below can tell a
    // reset from something left untouched.
    bridgeState(*api).search().searchMode = 1;
    bridgeState(*api).play().rate = 2.0;
    dalsim::refuseDecStarts(3);
    dalsim::clearJournal();
    EXPECT_EQ(api->decStart(-1, -1, -1, 1.0), -1);
    const auto starts = callsOf("DalDecStart");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NE(starts[0].args.find(", -1, 0, 35995, 1"), std::string::npos) << starts[0].args;
    EXPECT_NE(starts[1].args.find(", -1, 0, 35994, 1"), std::string::npos);
    EXPECT_NE(starts[2].args.find(", -1, 0, 35993, 1"), std::string::npos);
    EXPECT_EQ(bridgeState(*api).search().searchMode, 0);
    EXPECT_EQ(callsOf("DalDecSetMode").at(0).args, "0");
    EXPECT_EQ(api->isPlayback(), 0);
    EXPECT_EQ(bridgeState(*api).play().rate, 2.0); // a failed start keeps the old rate

    // the second attempt plays
    dalsim::refuseDecStarts(1);
    // The second attempt starts at 09:59:54, so minute 599, which is 09:59, has to be recorded on
    // the day the layer's clock shows.
    dalsim::setClock(localTime(2013, 5, 20, 10, 0, 0));
    dalsim::storeAddMinutes(dalsim::storeDayId(2013, 5, 20), 599, 1, false);
    dalsim::clearJournal();
    EXPECT_EQ(api->decStart(-1, -1, -1, 1.0), 0);
    EXPECT_EQ(callsOf("DalDecStart").size(), 2u);
    EXPECT_EQ(api->isPlayback(), 1);
    EXPECT_EQ(bridgeState(*api).play().rate, 1.0);
    api->decStop();

    // in the first seconds of the day the replay starts at 00:00:00
    bridgeState(*api).play().secondsOfDay = justAfterMidnight;
    dalsim::refuseDecStarts(3);
    dalsim::clearJournal();
    api->decStart(-1, -1, -1, 1.0);
    // Three seconds after midnight all three attempts would be negative, and each is held at 0
    // instead of reaching into the day before.
    for (const dalsim::Call& c : callsOf("DalDecStart"))
        EXPECT_NE(c.args.find(", -1, 0, 0, 1"), std::string::npos) << c.args;
}

// The decoder must know its mode and the thumbnail or panorama settings before it starts, so the
// order of the calls is compared as well as their presence.
TEST_F(SearchTest, ThumbnailAndPanoramaModesGoFirst)
{
    struct {
        int mode;
        std::vector<std::string> calls;
    } const cases[] = {
        {3, {"DalDecSetMode 1", "DalDecSetThumbnail 12, 5, 1800", "DalDecStart"}},
        {4, {"DalDecSetMode 2", "DalDecSetPanorama 5", "DalDecStart"}},
        {0, {"DalDecSetMode 0", "DalDecStart"}},
    };
    api->setThumbnail(5, 1800);
    api->setThumbnail(-1, 0); // changes nothing
    for (const auto& c : cases) {
        bridgeState(*api).search().searchMode = c.mode;
        dalsim::clearJournal();
        api->decStart(1, 0, 0, 1.0);
        std::vector<std::string> seen;
        // Keeps the setters with their arguments and the start by name alone. The deinterlace call
        // is left out because it does not depend on the search mode.
        for (const dalsim::Call& call : dalsim::journal())
            if (call.fn.rfind("DalDecSet", 0) == 0 && call.fn != "DalDecSetDeint")
                seen.push_back(call.fn + " " + call.args);
            else if (call.fn == "DalDecStart")
                seen.push_back(call.fn);
        EXPECT_EQ(seen, c.calls) << c.mode;
    }
}

// The controls check the playing state themselves: decPos answers -1, and decRate does not even
// store the rate, which would otherwise be left over for the next playback.
TEST_F(SearchTest, WithoutPlaybackNothingReachesTheDecoder)
{
    dalsim::clearJournal();
    EXPECT_EQ(api->decPos(3600), -1);
    api->decRate(4.0);
    api->decStep(1);
    api->decStop();
    EXPECT_EQ(bridgeState(*api).play().rate, 0.0);
    EXPECT_TRUE(dalsim::journalNames("DalDec").empty());
    api->decSetDeint(1); // always sent
    EXPECT_EQ(dalsim::journalNames("DalDec"), std::vector<std::string>{"DalDecSetDeint"});
}

// A direction of -1 means to go on the way playback was going: backwards for a negative rate,
// forwards for zero or more. Any other value decides for itself, 0 backwards and nonzero forwards,
// so 5 steps forwards even at rate -2. The rate itself must survive the step.
TEST_F(SearchTest, StepDirectionFollowsTheRate)
{
    struct {
        double rate;
        int dir;
        const char* step;
    } const cases[] = {{-2.0, -1, "0"}, {0.0, -1, "1"}, {1.0, -1, "1"}, {-2.0, 5, "1"}, {4.0, 0, "0"}};
    bridgeState(*api).play().playing = 1; // the decoder's own answer is not what is checked here
    for (const auto& c : cases) {
        bridgeState(*api).play().rate = c.rate;
        dalsim::clearJournal();
        api->decStep(c.dir);
        ASSERT_EQ(callsOf("DalDecStep").size(), 1u);
        EXPECT_EQ(callsOf("DalDecStep")[0].args, c.step) << c.rate << " " << c.dir;
        EXPECT_EQ(bridgeState(*api).play().rate, c.rate);
    }
    bridgeState(*api).play().playing = 0;
}

TEST_F(SearchTest, PlaybackPictureInPictureByOutputWidth)
{
    auto* display = props::section<IDX_PROP_DISPLAY>(cfg, 1);
    display->res = 2; // 1280 wide on the simulated board
    dalsim::clearJournal();
    api->startPbPip(300, 120);
    api->setViw();
    // The journal keeps the order, so entry 0 belongs to startPbPip with its position and entry 1
    // to setViw, which passes -1, -1 in place of one.
    EXPECT_EQ(callsOf("DalVoutSetViw").at(0).args, "0, 3, 300, 120");
    EXPECT_EQ(callsOf("DalVoutSetViw").at(1).args, "0, 1, -1, -1");
}

// Entering mode 1 turns the live output off and brings layout 7 down to 6; going back to mode 0
// turns it on again and resets the search mode.
TEST_F(SearchTest, OutputModeSwitch)
{
    auto* devices = props::section<IDX_PROP_DEVICES>(cfg, 1);
    api->dispLayout(7, 0);
    dalsim::clearJournal();
    api->setMode(1);
    EXPECT_EQ(bridgeState(*api).live().layout, 6);
    EXPECT_EQ(callsOf("DalVoutSetLive").at(0).args, "0");
    EXPECT_NE(api->playback().mode, 0);
    bridgeState(*api).search().searchMode = 3;
    api->setMode(0);
    EXPECT_EQ(bridgeState(*api).search().searchMode, 0);
    EXPECT_EQ(api->playback().mode, 0);
    EXPECT_EQ(callsOf("DalVoutSetLive").at(1).args, "1");

    // The number of cameras is changed in the configuration after the layer has started, and the
    // next switch must already go by it.
    devices->videos = 20;
    api->dispLayout(8, 0);
    api->setMode(1);
    EXPECT_EQ(bridgeState(*api).live().layout, 8); // a 20-camera board keeps its layout
}

TEST_F(SearchTest, OutputModeSwitchEmptiesShownTextOverlays)
{
    // The fixture has left the bridge in mode 1, so it goes back to live first; otherwise the
    // switch below would not be a change.
    api->setMode(0);
    // A reference into the live state, so the checks after the switch see what the bridge did to
    // this area.
    TextArea& a = bridgeState(*api).live().textOverlay.area[2];
    a.shown = 1;
    a.valid = 1;
    a.areaX = 10, a.areaY = 20, a.areaW = 100, a.areaH = 50;
    bridgeState(*api).live().textLine[2] = "TOTAL 9.99";
    bridgeState(*api).live().textOverlay.area[3].shown = 1; // shown but its area never set: no repaint
    QSignalSpy spy(api, &TDVRAPI::sg_dvrNotify);
    api->setMode(1);
    EXPECT_EQ(a.shown, 0);
    EXPECT_TRUE(bridgeState(*api).live().textLine[2].isEmpty());
    EXPECT_EQ(bridgeState(*api).live().textOverlay.area[3].shown, 0);
    int repaints = 0;
    for (const auto& args : spy) {
        // The signal carries other notifications too, so only the overlay updates are counted.
        // Position and size are packed two to a number, the first in the upper 16 bits: x 10 and y
        // 20 give 655380.
        if (args.at(0).toInt() != SIG_OSD_POS_UPDATE) continue;
        ++repaints;
        EXPECT_EQ(args.at(1).toInt(), 10 * 65536 + 20);
        EXPECT_EQ(args.at(2).toInt(), 100 * 65536 + 50);
    }
    EXPECT_EQ(repaints, 1);
}

// ---- From the encoder's ticks to playback ----

struct Ticks {
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
};

// The context is the Ticks object registered with DalIoSetCb. Waiters are woken for every type but
// only ticks are counted, which is why the wait has to test the count again.
int onIo(void* ctx, int type, int, int)
{
    auto* t = static_cast<Ticks*>(ctx);
    std::lock_guard<std::mutex> lock(t->mutex);
    if (type == CBT_IO_TICK) ++t->count;
    t->cv.notify_all();
    return 0;
}

struct DecReports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<double> times;
    std::vector<double> rates;
};

// The type says which field of info is meant. The value is copied under the lock, so the test
// thread can read the lists while it holds the mutex.
int onDecInfo(void* ctx, int type, const DecInfo* info)
{
    auto* r = static_cast<DecReports*>(ctx);
    std::lock_guard<std::mutex> lock(r->mutex);
    if (type == CBT_DEC_DATETIME) r->times.push_back(info->time);
    if (type == CBT_DEC_RATE) r->rates.push_back(info->rate);
    r->cv.notify_all();
    return 0;
}

TEST_F(SearchTest, RecordedMinuteAndMotionAreFoundAndPlayed)
{
    // The clock, the tick interval and the callback are set while the layer is stopped, so the
    // first tick already sees them.
    DalStop();
    dalsim::setClock(localTime(2013, 7, 15, 10, 0, 0));
    dalsim::setTickInterval(5);
    Ticks ticks;
    DalIoSetCb(onIo, &ticks);
    DalStart();
    DalEncrStart();
    bridgeState(*api).storage().diskCheck.disk = 0;
    // Returns false after ten seconds, so an encoder that never ticks fails the test instead of
    // hanging it.
    auto waitTicks = [&](int n) {
        std::unique_lock<std::mutex> lock(ticks.mutex);
        return ticks.cv.wait_for(lock, 10s, [&] { return ticks.count >= n; });
    };
    ASSERT_TRUE(waitTicks(3));
    // Motion on camera 3 is reported after the third tick, and recording goes on until the sixth,
    // so the event lies within a running recording.
    MotionTrace trace{};
    dalsim::fireVin(CBT_VIN_MOTION, 3, 1, &trace);
    ASSERT_TRUE(waitTicks(6));
    DalEncrStop();
    // ticks is a local variable, so the layer has to drop its pointer before the test ends.
    DalIoSetCb(nullptr, nullptr);

    SearchReq req = request(0, 0, 2013, 7);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    EXPECT_EQ(bridgeState(*api).search().monthIdx.count[15], 1);
    ASSERT_EQ(api->loadDay(15, 0, 0, 1), 1);
    const DayIndex& d = bridgeState(*api).search().dayIndex;
    // Only minute 0 of hour 10 is tested, as how far the recording runs beyond it depends on the
    // ticks.
    for (int cam = 0; cam < 16; ++cam) EXPECT_EQ(d.normalMin[10][cam] & 1u, 1u) << cam;
    EXPECT_EQ(d.eventHour[3], uint64_t(1) << 10);
    EXPECT_EQ(d.eventMin[10][3], 1u);
    EXPECT_EQ(d.eventMin[10][4], 0u);
    // Kept because the database is loaded again below; playback must then refer to this same date
    // record.
    const int day = bridgeState(*api).search().dayId;

    req = request(1, 3, 2013, 7);
    std::memset(req.channels, 1, sizeof req.channels);
    ASSERT_EQ(api->loadDb(&req), 1);
    ASSERT_EQ(api->loadMonth(), 1);
    ASSERT_EQ(api->loadDay(15, 0, 0, 1), 1);
    const SearchItem& motion = bridgeState(*api).search().items.items[0];
    EXPECT_EQ(motion.type, 64 + 3);
    EXPECT_EQ(motion.hour, 10);
    EXPECT_EQ(motion.minute, 0);
    EXPECT_EQ(api->eventItemText(&motion), "Motion4");

    DecReports reports;
    DalDecSetCb(onDecInfo, &reports);
    ASSERT_EQ(api->decStart(10, 0, 0, 4.0), 0);
    EXPECT_EQ(api->decCurDateId(), day);
    // wait_for gives the mutex up while it waits and holds it again when it returns, so the lists
    // cannot change between the wait and the checks.
    std::unique_lock<std::mutex> lock(reports.mutex);
    ASSERT_TRUE(reports.cv.wait_for(lock, 10s, [&] { return reports.times.size() >= 3; }));
    EXPECT_EQ(reports.times[0], 36000.0);
    // At rate 4 the reported time moves on four seconds per report, from 36000 to 36004, and ends
    // at 36060, which is 10:01:00.
    EXPECT_EQ(reports.times[1], 36004.0);
    // the recording ends with the minute: the decoder reports the rate 0 and stops
    ASSERT_TRUE(reports.cv.wait_for(lock, 10s, [&] { return !reports.rates.empty(); }));
    EXPECT_EQ(reports.rates.back(), 0.0);
    EXPECT_EQ(reports.times.back(), 36060.0);
    // onDecInfo takes the same mutex, so it is released before decStop; a report arriving
    // meanwhile would otherwise block on it.
    lock.unlock();
    EXPECT_FALSE(dalsim::decPlaying());
    api->decStop();
    DalDecSetCb(nullptr, nullptr);
}

} // namespace
