/*
 * Pins down the option lists of TConfig: the texts from getdata, and the conversions between a
 * list index and a stored value in getvaluefromindex and getindexfromvalue. Two tables drive
 * parameterised tests, one for the ends of a list and one mainly for indexes outside it. getdata
 * is static and finds the manager through g_obj.config, so the lists built from driver names, time
 * zones or the camera count depend on what the fixture set up. A value that is not in its list
 * gives index 0 rather than an error, while a kind without the requested conversion ends the
 * process.
 */
#include "app/tconfig.h"

#include "root/dvrpath.h"
#include "app/gobj.h"
#include "app/props.h"
#include "app/optionlists.h"
#include "dvrfixture.h"
#include "app/tstring.h"

#include <QCoreApplication>
#include <QTranslator>

#include <climits>
#include <cstring>
#include <memory>

namespace
{

// A 16-camera recorder with 4 audio inputs, its manager and text table in the application object table.
class OptionListTest : public DvrFixture
{
protected:
    // The counts are changed before config() gets the record, because list lengths follow from
    // them: 4 audio inputs give the 5 entries of AudioOut4Inputs, "All Off" and one for each
    // input.
    void SetUp() override
    {
        DvrFixture::SetUp();
        DeviceRecord dev = testDevice();
        dev.audios = 4;
        dev.sensors = 16;
        m_config = &config(dev, QStringLiteral("/dvr/Q7SIM-16.conf"));
        texts();
    }

    // Not owned by the test: it is the address of the object that config() returns by reference.
    TConfig* m_config = nullptr;
};

// With hasValues false the two values are unused zeros and getvaluefromindex is not called. For
// some of these kinds, such as IDX_DATA_REC_TYPE and IDX_DATA_FPS, that call would abort.
struct ListCase {
    const char* name;
    int kind;
    int count;
    const char* first;
    const char* last;
    bool hasValues;
    int firstValue;
    int lastValue;
};

// Values need not follow the index: Quality runs downwards, so index 0 ("Super") is stored as 3
// and index 3 ("Low") as 0. Where a list opens with an off or all entry, that entry may be -1,
// which shifts the rest: DvrId has 101 entries for -1 to 99.
const ListCase kLists[] = {
    {"DateFormat", IDX_DATA_DTFORM_DATE, 3, "YYYY/MM/DD", "DD/MM/YYYY", false, 0, 0},
    {"TimeFormat", IDX_DATA_DTFORM_TIME, 2, "24 HR", "12 HR(AM/PM)", false, 0, 0},
    {"DisplayDevice", IDX_DATA_DISPLAY_DEVICE, 2, "Composite", "VGA", true, 0, 1},
    {"OsdAlpha", IDX_DATA_OSD_ALPHA, 5, "3", "7", false, 0, 0},
    {"DisplayRes", IDX_DATA_DISPLAY_RES, 3, "1280X720", "1280X1024", false, 0, 0},
    {"SeqDwell", IDX_DATA_SEQ_DWELL, 5, "1 sec", "5 sec", true, 1, 5},
    {"SpotMode", IDX_DATA_SPOT_MODE, 2, "Full", "Quad", false, 0, 0},
    {"SpotChannel16Cameras", IDX_DATA_SPOT_CH, 17, "X", "16", false, 0, 0},
    {"RecType", IDX_DATA_REC_TYPE, 4, "None", "C/E", false, 0, 0},
    {"RecRes", IDX_DATA_REC_RES, 3, "704x480", "352x240", true, 0, 2},
    {"NetRes", IDX_DATA_NET_RES, 2, "352x240", "176x120", true, 0, 1},
    {"Fps", IDX_DATA_FPS, 6, "30.0", "1.0", false, 0, 0},
    {"Quality", IDX_DATA_QUALITY, 4, "Super", "Low", true, 3, 0},
    {"RecDuration", IDX_DATA_REC_DUR, 60, "0 sec", "59 sec", false, 0, 0},
    {"PreAlarm", IDX_DATA_REC_PREALARM, 5, "0 sec", "4 sec", false, 0, 0},
    {"RecGroup", IDX_DATA_REC_GROUP, 4, "A", "D", true, 0, 3},
    {"AudioOut4Inputs", IDX_DATA_AUDIO_OUT, 5, "All Off", "CH 4", true, -1, 3},
    {"TimeCheck", IDX_DATA_DT_CHECK, 6, "None", "1 Week", true, 0, 604800},
    {"AutoLock", IDX_DATA_AUTOLOCK, 11, "Off", "10 Min", true, -1, 600},
    {"AlarmDuration", IDX_DATA_ALARM_DUR, 11, "5 sec", "60 sec", true, 5, 60},
    {"PtzAddress", IDX_DATA_PTZ_ADDR, 256, "0", "255", false, 0, 0},
    {"SensorType", IDX_DATA_SENSOR_TYPE, 2, "N.O", "N.C", false, 0, 0},
    {"Baud", IDX_DATA_BAUD, 6, "2400", "115200", false, 0, 0},
    {"MotionSensitivity", IDX_DATA_MOTION_SENS, 3, "Low", "High", true, 2, 0},
    {"DvrId", IDX_DATA_DVRID, 101, "All", "99", true, -1, 99},
    {"NetType", IDX_DATA_NET_TYPE, 1, "Ethernet", "Ethernet", false, 0, 0},
    {"DdnsType", IDX_DATA_DDNS_TYPE, 4, "None", "NO-IP", false, 0, 0},
    {"DdnsInterval", IDX_DATA_DDNS_DUR, 9, "5 min", "1 Day", true, 300, 86400},
    {"EmailInterval", IDX_DATA_EMAIL_DUR, 4, "10 sec", "5 min", true, 10, 300},
    {"AutoDelete", IDX_DATA_AUTODELETE, 13, "Off", "3 Month", true, 0, 7776000},
    {"SmartDay", IDX_DATA_SMART_DAY, 7, "Sunday", "Saturday", false, 0, 0},
    {"SmartErrors", IDX_DATA_SMART_ERRCNT, 7, "2 Errors", "20 Errors", true, 2, 20},
    {"SmartTime", IDX_DATA_SMART_TIME, 6, "30 min", "24 Hour", true, 1800, 86400},
    {"SmartHeat", IDX_DATA_SMART_HEAT, 13, "10\u00b0C (50\u00b0F)", "70\u00b0C (158\u00b0F)", true, 10, 70},
    {"AlarmAction", IDX_DATA_ALARM_ACTION, 3, "Off", "Relay", false, 0, 0},
    {"SearchMode", IDX_DATA_SEARCHOPT_MODE, 5, "Time", "Panorama", false, 0, 0},
    {"SearchType", IDX_DATA_SEARCHOPT_TYPE, 6, "All", "VideoLoss", false, 0, 0},
    {"SearchInterval", IDX_DATA_SEARCHOPT_DUR, 5, "10 min", "2 Hour", true, 600, 7200},
    {"FrameStep", IDX_DATA_FRAME_STEP, 5, "All Frames", "10 sec", false, 0, 0},
    {"PtzDwellWithoutBlank", IDX_DATA_PTZ_DWELL, 5, "2sec", "6sec", true, 2, 6},
    {"BackupDevice", IDX_DATA_BACKUP_DEV, 2, "USB", "CD/DVD", false, 0, 0},
    {"InfoBar", IDX_DATA_INFOBAR, 3, "Auto hide", "Hide always", false, 0, 0},
    {"BackupType", IDX_DATA_BACKUP_TYPE, 2, "exe", "avi", false, 0, 0},
    {"HddDisplay", IDX_DATA_HDD_DISP, 2, "Percent", "Oldest Date", false, 0, 0},
    {"PosChannel", IDX_DATA_POS_CHANNEL, 21, "Off", "20", false, 0, 0},
    {"PosMoreLines", IDX_DATA_POS_MORELINES, 5, "0", "4", false, 0, 0},
    {"PosOverlayPos", IDX_DATA_POS_OVERLAYPOS, 4, "Upper Left", "Bottom Right", false, 0, 0},
    {"PosOverlayTime", IDX_DATA_POS_OVERLAYTIME, 12, "10 sec", "120 sec", true, 10, 120},
};

class OptionListKindTest : public OptionListTest, public testing::WithParamInterface<ListCase>
{
};

TEST_P(OptionListKindTest, FirstAndLastEntry)
{
    const ListCase& c = GetParam();
    const QStringList list = TConfig::getdata(c.kind);
    // This has to stop the test on a mismatch, since first() and last() must not be called on an
    // empty list.
    ASSERT_EQ(list.size(), c.count);
    // The SmartHeat texts hold a degree sign, so the expected bytes are decoded as UTF-8.
    EXPECT_EQ(list.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(list.last(), QString::fromUtf8(c.last));
    if (c.hasValues) {
        EXPECT_EQ(m_config->getvaluefromindex(c.kind, 0), c.firstValue);
        EXPECT_EQ(m_config->getvaluefromindex(c.kind, c.count - 1), c.lastValue);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OptionListKindTest, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

// For a kind with stored values, an index outside the list gives the first entry's value: alarm
// duration gives 5 for both 11 and -1. Quality differs, as index 7 gives 0, the value of its last
// entry.
struct ValueCase {
    const char* name;
    int kind;
    int vidx;
    int value;
};

// Indexes outside a list may come from a file or a peer: they give a value, never a fault.
const ValueCase kValues[] = {
    {"AutoLockBelowOne", IDX_DATA_AUTOLOCK, -5, -1},
    {"AlarmDurationPastEnd", IDX_DATA_ALARM_DUR, 11, 5},
    {"AlarmDurationNegative", IDX_DATA_ALARM_DUR, -1, 5},
    {"DdnsIntervalPastEnd", IDX_DATA_DDNS_DUR, 99, 300},
    {"QualityPastEnd", IDX_DATA_QUALITY, 7, 0},
    {"QualityMed", IDX_DATA_QUALITY, 2, 1},
    {"DisplayDevicePastEnd", IDX_DATA_DISPLAY_DEVICE, 5, 0},
    {"PtzDwellHuge", IDX_DATA_PTZ_DWELL, INT_MAX, 2},
    {"AutoDeleteNegative", IDX_DATA_AUTODELETE, INT_MIN, 0},
    // computed kinds wrap instead of overflowing
    {"SeqDwellHuge", IDX_DATA_SEQ_DWELL, INT_MAX, INT_MIN},
    {"AutoLockHuge", IDX_DATA_AUTOLOCK, INT_MAX, int(unsigned(INT_MAX) * 60u)},
    {"DvrIdLowest", IDX_DATA_DVRID, INT_MIN, INT_MAX},
    {"PosOverlayTimeHuge", IDX_DATA_POS_OVERLAYTIME, INT_MAX, int(0x80000000u * 10u)},
};

class OptionValueTest : public OptionListTest, public testing::WithParamInterface<ValueCase>
{
};

TEST_P(OptionValueTest, Value)
{
    // The computed kinds follow a formula even past the end of the list, with the result wrapped
    // to 32 bits. AutoLock is index * 60, so INT_MAX gives -60, and any index below 1 gives -1.
    // PosOverlayTime is (index + 1) * 10, so INT_MAX gives 0.
    EXPECT_EQ(m_config->getvaluefromindex(GetParam().kind, GetParam().vidx), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Indexes, OptionValueTest, testing::ValuesIn(kValues),
                         [](const testing::TestParamInfo<ValueCase>& i) { return std::string(i.param.name); });

TEST_F(OptionListTest, IndexFromNumericValue)
{
    // An unknown number gives 0, the same result as a match on the first entry, so a caller cannot
    // tell 1234 from the first baud rate.
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_BAUD, 9600), 2);
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_BAUD, 1234), 0);
    // The list starts at -1 for "All Off", so input value 3 sits at index 4. Value 4 would be a
    // fifth input, which this recorder lacks, and falls back to 0.
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_AUDIO_OUT, 3), 4);
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_AUDIO_OUT, 4), 0);
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_SMART_HEAT, 70), 12);
}

TEST_F(OptionListTest, FrameRateByIndex)
{
    EXPECT_DOUBLE_EQ(m_config->fpsFromIndex(2), 7.5);
    // The list has six rates, so 6 is one past its end; like -1 it gives the first rate, 30.0.
    EXPECT_DOUBLE_EQ(m_config->fpsFromIndex(6), 30.0);
    EXPECT_DOUBLE_EQ(m_config->fpsFromIndex(-1), 30.0);
}

TEST_F(OptionListTest, PtzDrivers)
{
    // The driver names are read from copy 0, the edit copy, whereas the time zones in the next
    // test come from copy 1.
    auto* drv = props::section<IDX_PROP_PTZDRV>(m_config, 0);
    drv->cnt = 3;
    std::strcpy(drv->driver[0], "NONE-DRV");
    std::strcpy(drv->driver[1], "PELCO-D");
    std::strcpy(drv->driver[2], "PELCO-P");
    // The stored name "NONE-DRV" is shown as "None", but the lookups below go by the stored name,
    // not by the shown text.
    EXPECT_EQ(TConfig::getdata(IDX_DATA_PTZ_DRIVER), QStringList({"None", "PELCO-D", "PELCO-P"}));
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, "NONE-DRV"), 0);
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, "PELCO-P"), 2);
    // The comparison is case-sensitive, so this spelling is unknown and gives 0.
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, "pelco-p"), 0);
    EXPECT_STREQ(m_config->driverFromIndex(1), "PELCO-D");
    // Index 3 equals cnt and is therefore past the last driver, which gives the "NONE-DRV" name.
    EXPECT_STREQ(m_config->driverFromIndex(3), "NONE-DRV");
    drv->cnt = 500; // a count beyond the table reads only the table
    EXPECT_EQ(TConfig::getdata(IDX_DATA_PTZ_DRIVER).size(), kPtzDrivers);
}

TEST_F(OptionListTest, TimeZonesComeFromTheLiveCopy)
{
    auto* tz = props::section<IDX_PROP_TIMEZONE>(m_config, 1);
    tz->cnt = 2;
    std::strcpy(tz->zone[0].local, "GMT+09:00 Seoul");
    std::strcpy(tz->zone[1].local, "GMT+01:00 Paris");
    EXPECT_EQ(TConfig::getdata(IDX_DATA_TIMEZONE), QStringList({"GMT+09:00 Seoul", "GMT+01:00 Paris"}));
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_TIMEZONE, "GMT+01:00 Paris"), 1);
    // A zone missing from the list gives 0, which here is the Seoul entry.
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_TIMEZONE, "GMT+02:00 Cairo"), 0);
}

TEST_F(OptionListTest, ListsOfTheManagerAreEmptyWithoutOne)
{
    // Without a manager there is no section to read and no camera count. The spot list still keeps
    // its fixed "X" entry, where 16 cameras give 17 entries.
    g_obj.config = nullptr;
    EXPECT_TRUE(TConfig::getdata(IDX_DATA_PTZ_DRIVER).isEmpty());
    EXPECT_TRUE(TConfig::getdata(IDX_DATA_TIMEZONE).isEmpty());
    EXPECT_EQ(TConfig::getdata(IDX_DATA_SPOT_CH), QStringList({"X"}));
}

// Translates two texts of the table, as another language would.
class SpanishTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null QString tells Qt that this translator has no text, and Qt then falls back to the
        // source text. That is how "DynDNS" and the resolutions stay as they are.
        if (qstrcmp(context, "TString") != 0) return QString();
        if (qstrcmp(source, "None") == 0) return QStringLiteral("Ninguno");
        if (qstrcmp(source, "sec") == 0) return QStringLiteral("seg");
        return QString();
    }
    // No translation file is loaded, so the base class would report an empty translator, for which
    // installTranslator returns false and sends no language change event.
    bool isEmpty() const override { return false; }
};

TEST_F(OptionListTest, TextsFollowTheLanguage)
{
    SpanishTexts spanish;
    QCoreApplication::installTranslator(&spanish);
    // Everything that depends on Spanish is fetched while the translator is installed and compared
    // after its removal, so a failed check cannot leave the language switched for later tests.
    const QStringList ddns = TConfig::getdata(IDX_DATA_DDNS_TYPE);
    const QStringList dwell = TConfig::getdata(IDX_DATA_PTZ_DWELL);
    const QStringList res = TConfig::getdata(IDX_DATA_DISPLAY_RES);
    const int english = m_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, "None");
    const int dyndns = m_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, "DynDNS");
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_EQ(ddns, QStringList({"Ninguno", "Q7 DDNS", "DynDNS", "NO-IP"}));
    // Only the unit goes through translation; the number is put in front of it without a space.
    EXPECT_EQ(dwell.first(), "2seg");
    EXPECT_EQ(res.first(), "1280X720");
    EXPECT_EQ(english, 0); // not found in the current language
    EXPECT_EQ(dyndns, 2);
    // With the translator gone "Ninguno" matches no entry and gives the fallback 0, while "NO-IP"
    // is found at its own index 3.
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, "Ninguno"), 0);
    EXPECT_EQ(m_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, "NO-IP"), 3);
}

using OptionListDeathTest = OptionListTest;

TEST_F(OptionListDeathTest, KindsOutsideTheTableAreFatal)
{
    // The threadsafe style runs the test program again for each death check instead of continuing
    // in a bare fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The kind numbers have gaps, so 4 and 52 are refused just like the negative one. The expected
    // text is a pattern searched for in the error output, so it may leave out the end of the
    // message.
    EXPECT_DEATH(TConfig::getdata(4), "TConfig::getdata idx:4");
    EXPECT_DEATH(TConfig::getdata(52), "TConfig::getdata idx:52");
    EXPECT_DEATH(TConfig::getdata(-1), "TConfig::getdata idx:-1");
    // This kind has a list of texts but no stored values, so even an index inside the list is
    // fatal.
    EXPECT_DEATH(m_config->getvaluefromindex(IDX_DATA_REC_TYPE, 1), "TConfig::getvaluefromindex idx:9 vidx:1");
    // frame rates and driver names have typed accessors; an int cannot carry them
    EXPECT_DEATH(m_config->getvaluefromindex(IDX_DATA_FPS, 0), "TConfig::getvaluefromindex idx:12 vidx:0");
    EXPECT_DEATH(m_config->getvaluefromindex(IDX_DATA_PTZ_DRIVER, 0), "TConfig::getvaluefromindex idx:41");
    // Lookup depends on the type of the argument: auto lock has no lookup by number, DDNS type is
    // found by text only, and baud by number only. The wrong overload aborts instead of returning
    // 0.
    EXPECT_DEATH(m_config->getindexfromvalue(IDX_DATA_AUTOLOCK, 60), "TConfig::getindexfromvalue idx:19");
    EXPECT_DEATH(m_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, 1), "TConfig::getindexfromvalue idx:27");
    EXPECT_DEATH(m_config->getindexfromvalue(IDX_DATA_BAUD, "9600"), "TConfig::getindexfromvalue idx:23");
}

} // namespace
