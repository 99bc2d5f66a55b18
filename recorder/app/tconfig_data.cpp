/*
 * Builds the option lists for the setup pages and converts between an entry's position in a list
 * and the value it stands for. One constant table holds a row for a kind, saying where its entries
 * come from and which rule applies in each direction. The public methods find the row first and
 * end the program when the kind has no row or no rule for that direction. Entry texts are built
 * anew on each call, from the text table, the device capabilities or the settings. An unusable
 * index or an unknown value is not an error: it falls back as the row's rule says.
 */
#include "app/tconfig.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/tstring.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

// The text-table ids that the lists show, named by their English source text.
enum TextId : int {
    // The numbers are keys into the text table, so changing one shows a different text. The order
    // of the names here has no effect.
    TxRecord = 5,
    TxTime = 26,
    TxEvent = 27,
    TxYyyyMmDd = 34,
    TxMmDdYyyy = 35,
    TxDdMmYyyy = 36,
    Tx12Hr = 37,
    Tx24Hr = 38,
    TxHour = 39,
    TxDay = 40,
    TxWeek = 41,
    TxMonth = 42,
    TxNone = 43,
    TxLow = 44,
    TxMid = 45,
    TxHigh = 46,
    TxSec = 47,
    TxMinCap = 48, // "Min"
    TxMin = 49,    // "min"
    TxOff = 50,
    TxAll = 52,
    TxSunday = 53,
    TxMonday = 54,
    TxTuesday = 55,
    TxWednesday = 56,
    TxThursday = 57,
    TxFriday = 58,
    TxSaturday = 59,
    TxErrors = 61,
    TxBuzzer = 62,
    TxRelay = 64,
    TxSensor = 96,
    TxMotion = 97,
    TxVideoLoss = 98,
    TxCdDvd = 105,
    TxUsb = 106,
    TxExe = 107,
    TxAvi = 108,
    TxContinuously = 116,
    TxCe = 120,
    TxSuper = 121,
    TxHighQuality = 122,
    TxMed = 123,
    TxLowQuality = 124,
    TxAllOff = 134,
    TxEthernet = 142,
    TxCh = 171,
    TxAutoHide = 359,
    TxShowAlways = 360,
    TxHideAlways = 361,
    TxFull = 368,
    TxQuad = 369,
    TxPos = 376,
    TxThumbnail = 377,
    TxPanorama = 378,
    TxAllFrames = 383,
    TxUpperLeft = 390,
    TxBottomLeft = 391,
    TxUpperRight = 392,
    TxBottomRight = 393,
    TxPercent = 398,
    TxOldestDate = 399,
};

// One piece of a list's entries: a text of the table, fixed texts, numbers each with a unit text, or a printf range.
struct Piece {
    // The builder functions below fill these fields by position, so a field added or moved here
    // has to be matched in each of them.
    enum Type { Text, Plain, Units, Range } type;
    std::vector<const char*> items; // Plain: the texts; Units: the numbers
    int text = -1;                  // Text: the id; Units and Range: the unit text, -1 for none
    // Set where the number text already ends in a blank, as "2 " for the error counts, or where
    // the unit is to follow directly, as for the pan-tilt-zoom dwell.
    bool glued = false;             // Units: no blank between number and unit
    const char* format = nullptr;   // Range
    // Both ends belong to the range. The defaults describe an empty one, since 0 is already above
    // -1.
    int from = 0, to = -1, step = 1;
};

// Stores only the id. The text is fetched when the entries are built, so a language change shows
// on the next call and the constant table can be set up without the text table.
Piece text(int id)
{
    return {Piece::Text, {}, id};
}
Piece plain(std::vector<const char*> items)
{
    return {Piece::Plain, std::move(items)};
}
// The numbers are kept as texts and are for show only. What an entry means in seconds or counts
// comes from the row's values, which must be kept in step by hand.
Piece units(std::vector<const char*> numbers, int unit, bool glued = false)
{
    return {Piece::Units, std::move(numbers), unit, glued};
}
// The format takes exactly one int. The unit is appended with nothing between, so a format that
// needs a blank carries it itself: "%d " with 5 gives "5 " and then the unit.
Piece range(const char* format, int from, int to, int step = 1, int unit = -1)
{
    return {Piece::Range, {}, unit, false, format, from, to, step};
}

// How TConfig::getvaluefromindex turns entry i into a value.
enum class Value {
    Fatal,        // rejected: callers keep the entry index itself
    Typed,        // not a number: fpsFromIndex or driverFromIndex give it
    Table,        // the row's values; an index outside them gives the first
    Index,        // i
    IndexPlusOne, // i + 1
    IndexLessOne, // i - 1: the first entry ("All", "All Off") is -1
    Minutes,      // -1 below entry 1, else i * 60 seconds
    Tens,         // (i + 1) * 10 seconds
    Quality,      // 3 - i for entries 0..2, else 0
};

// How TConfig::getindexfromvalue finds the entry of a value; an absent value finds entry 0.
enum class Lookup {
    // Looking up a value of such a kind ends the program. Number and IndexLessOne belong to the
    // int overload, Text and Driver to the string overload; using the wrong overload also ends it.
    Fatal,
    Number,       // position in the row's values
    IndexLessOne, // value + 1 inside the list
    Text,         // position among the entries in the current language
    Driver,       // position among the stored driver names (bytes)
};

// One option list: its kind, its entries (fixed pieces, or computed from the board or the settings on each call),
// its values and how a value finds its entry.
struct OptionList {
    int kind;
    std::vector<Piece> entries;
    // When set, it is used and the fixed entries are ignored. It takes no argument, so it reads
    // the settings through g_obj.config and not through a particular TConfig.
    QStringList (*computed)() = nullptr;
    Value value = Value::Fatal;
    // Runs parallel to the entries, so a piece added above needs its value at the same position.
    // In the auto-delete row, Off, six days and four weeks take positions 0 to 10, so "2 months"
    // is position 11 and gives 5184000 seconds, which is 60 days.
    std::vector<int> values = {};
    Lookup lookup = Lookup::Fatal;
    bool traceValue = false; // getvaluefromindex prints the value it gives
};

// A byte text of a fixed field, NUL-terminated or not.
QString fieldText(const char* field, size_t size)
{
    // The length is bounded by the field size because a text that fills its field has no
    // terminator to stop at.
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

// The edit copy's device record, or null while there is no configuration object. The lists that
// count devices then shrink to their fixed first entry.
const DeviceRecord* editDevices()
{
    if (!g_obj.config) return nullptr;
    return props::section<IDX_PROP_DEVICES>(0);
}

// The member pointer lets video and audio counts share one rule: a missing record counts as 0, and
// a stored number outside 0..20 is pulled to the nearer end.
int deviceCount(int DeviceRecord::*field)
{
    const DeviceRecord* d = editDevices();
    return d ? std::clamp(int(d->*field), 0, 20) : 0;
}

// Takes the configuration as a parameter so that the member functions read their own object, while
// the list function, which has none, passes the global one.
const PtzDrvProp* ptzDrivers(TConfig* config)
{
    return props::section<IDX_PROP_PTZDRV>(config, 0);
}

// The stored count may exceed the array, so it is capped at kPtzDrivers; callers index the driver
// array up to this result.
int driverCount(const PtzDrvProp* p)
{
    return p ? std::min(int(p->cnt), int(kPtzDrivers)) : 0;
}

QStringList displayResolutions()
{
    // Zeroed first, so that the count is 0 and the list empty if the fetch leaves the record
    // untouched.
    VoutCaps vout{};
    fetchCaps(nullptr, nullptr, &vout);
    QStringList out;
    const int n = std::clamp(int(vout.res2_count), 0, 10);
    for (int i = 0; i < n; ++i) out << QString::asprintf("%dX%d", vout.res2_w[i], vout.res2_h[i]);
    return out;
}

// Recording and network streams have separate resolution tables in the capabilities. Entries keep
// the table's order, so a list position is also the index into that table, which is what
// Value::Index relies on.
QStringList encoderResolutions(bool recording)
{
    const EncoderCaps enc = encoderCaps();
    const ResEntry* res = recording ? enc.rridx : enc.nridx;
    const int n = std::clamp(int(recording ? enc.num_rridx : enc.num_nridx), 0, 8);
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString::asprintf("%dx%d", res[i].xres, res[i].yres);
    return out;
}

QStringList frameRates()
{
    const EncoderCaps enc = encoderCaps();
    const int n = std::clamp(int(enc.num_fidx), 0, 60);
    QStringList out;
    // One decimal is for show only: a rate of 29.97 reads "30.0". The exact rate has to come from
    // fpsFromIndex, not from parsing this text.
    for (int i = 0; i < n; ++i) out << QString::asprintf("%.1f", enc.fidx2fps[i]);
    return out;
}

QStringList spotChannels()
{
    // The leading "X" takes position 0, so that position n is channel n.
    QStringList out{QStringLiteral("X")};
    for (int i = 1; i <= deviceCount(&DeviceRecord::videos); ++i) out << QString::asprintf("%d", i);
    return out;
}

QStringList audioOutputs()
{
    // "All Off" comes first and has the value -1, so channel 1 at position 1 has the value 0. Both
    // conversion rules for this kind depend on that shift by one.
    QStringList out{TString::uiText(TxAllOff)};
    const QString ch = TString::uiText(TxCh);
    for (int i = 1; i <= deviceCount(&DeviceRecord::audios); ++i) out << ch + QString::asprintf(" %d", i);
    return out;
}

QStringList heatLimits()
{
    QStringList out;
    const QChar degree(0x00B0);
    // Gives 13 entries, one for each value in the row. The Fahrenheit figure is exact in integers
    // because c is a multiple of 5: 15 gives 15 * 9 / 5 + 32 = 59.
    for (int c = 10; c <= 70; c += 5)
        out << QString::asprintf("%d", c) + degree + QStringLiteral("C (") + QString::number(c * 9 / 5 + 32) + degree +
                   QStringLiteral("F)");
    return out;
}

// Entry 0 shows the translated "None" in place of the stored driver name, so these texts cannot be
// used to look up a driver; that is why the kind has its own lookup.
QStringList ptzDriverNames()
{
    const PtzDrvProp* p = ptzDrivers(g_obj.config);
    const int n = driverCount(p);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << (i == 0 ? TString::uiText(TxNone) : fieldText(p->driver[i], sizeof p->driver[i]));
    return out;
}

QStringList timeZoneNames()
{
    // Reads the live copy, unlike the driver and device lists, so pending edits do not change the
    // zones offered.
    const TimeZoneProp* t = props::section<IDX_PROP_TIMEZONE>(1);
    const int n = t ? std::min(int(t->cnt), int(kTimeZones)) : 0;
    QStringList out;
    for (int i = 0; i < n; ++i) out << fieldText(t->zone[i].local, sizeof t->zone[i].local);
    return out;
}

// Every kind, one row each. Kinds 4 and 29 have none.
const OptionList kOptionLists[] = {
    {IDX_DATA_DTFORM_DATE, {text(TxYyyyMmDd), text(TxMmDdYyyy), text(TxDdMmYyyy)}},
    {IDX_DATA_DTFORM_TIME, {text(Tx24Hr), text(Tx12Hr)}},
    {IDX_DATA_DISPLAY_DEVICE, {plain({"Composite", "VGA"})}, nullptr, Value::Table, {0, 1}},
    {IDX_DATA_OSD_ALPHA, {plain({"3", "4", "5", "6", "7"})}},
    {IDX_DATA_DISPLAY_RES, {}, displayResolutions},
    {IDX_DATA_SEQ_DWELL, {units({"1", "2", "3", "4", "5"}, TxSec)}, nullptr, Value::IndexPlusOne},
    {IDX_DATA_SPOT_MODE, {text(TxFull), text(TxQuad)}},
    {IDX_DATA_SPOT_CH, {}, spotChannels},
    {IDX_DATA_REC_TYPE, {text(TxNone), text(TxContinuously), text(TxEvent), text(TxCe)}},
    {IDX_DATA_REC_RES, {}, [] { return encoderResolutions(true); }, Value::Index},
    {IDX_DATA_NET_RES, {}, [] { return encoderResolutions(false); }, Value::Index},
    {IDX_DATA_FPS, {}, frameRates, Value::Typed},
    {IDX_DATA_QUALITY, {text(TxSuper), text(TxHighQuality), text(TxMed), text(TxLowQuality)}, nullptr, Value::Quality},
    {IDX_DATA_REC_DUR, {range("%d ", 0, 59, 1, TxSec)}},
    {IDX_DATA_REC_PREALARM, {range("%d ", 0, 4, 1, TxSec)}},
    {IDX_DATA_REC_GROUP, {plain({"A", "B", "C", "D"})}, nullptr, Value::Table, {0, 1, 2, 3}},
    {IDX_DATA_AUDIO_OUT, {}, audioOutputs, Value::IndexLessOne, {}, Lookup::IndexLessOne},
    {IDX_DATA_DT_CHECK,
     {text(TxNone), units({"12"}, TxHour), units({"1", "2", "3"}, TxDay), units({"1"}, TxWeek)},
     nullptr,
     Value::Table,
     {0, 43200, 86400, 172800, 259200, 604800},
     Lookup::Number},
    {IDX_DATA_AUTOLOCK, {text(TxOff), range("%d ", 1, 10, 1, TxMinCap)}, nullptr, Value::Minutes},
    {IDX_DATA_ALARM_DUR,
     {units({"5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "60"}, TxSec)},
     nullptr,
     Value::Table,
     {5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60}},
    {IDX_DATA_PTZ_ADDR, {range("%d", 0, 255)}},
    {IDX_DATA_SENSOR_TYPE, {plain({"N.O", "N.C"})}},
    {IDX_DATA_BAUD,
     {plain({"2400", "4800", "9600", "19200", "38400", "115200"})},
     nullptr,
     Value::Fatal,
     {2400, 4800, 9600, 19200, 38400, 115200},
     Lookup::Number},
    {IDX_DATA_MOTION_SENS, {text(TxLow), text(TxMid), text(TxHigh)}, nullptr, Value::Table, {2, 1, 0}, Lookup::Number},
    {IDX_DATA_DVRID, {text(TxAll), range("%02d", 0, 99)}, nullptr, Value::IndexLessOne},
    {IDX_DATA_NET_TYPE, {text(TxEthernet)}},
    {IDX_DATA_DDNS_TYPE,
     {text(TxNone), plain({"Q7 DDNS", "DynDNS", "NO-IP"})},
     nullptr,
     Value::Fatal,
     {},
     Lookup::Text},
    {IDX_DATA_DDNS_DUR,
     {units({"5", "10", "30"}, TxMin), units({"1", "2", "3", "6", "12"}, TxHour), units({"1"}, TxDay)},
     nullptr,
     Value::Table,
     {300, 600, 1800, 3600, 7200, 10800, 21600, 43200, 86400},
     Lookup::Number},
    {IDX_DATA_EMAIL_DUR,
     {units({"10", "30"}, TxSec), units({"1", "5"}, TxMin)},
     nullptr,
     Value::Table,
     {10, 30, 60, 300},
     Lookup::Number},
    {IDX_DATA_AUTODELETE,
     {text(TxOff), units({"1", "2", "3", "4", "5", "6"}, TxDay), units({"1", "2", "3", "4"}, TxWeek),
      units({"2", "3"}, TxMonth)},
     nullptr,
     Value::Table,
     {0, 86400, 172800, 259200, 345600, 432000, 518400, 604800, 1209600, 1814400, 2419200, 5184000, 7776000},
     Lookup::Number},
    {IDX_DATA_SMART_DAY,
     {text(TxSunday), text(TxMonday), text(TxTuesday), text(TxWednesday), text(TxThursday), text(TxFriday),
      text(TxSaturday)}},
    {IDX_DATA_SMART_ERRCNT,
     {units({"2 ", "4 ", "6 ", "8 ", "10 ", "15 ", "20 "}, TxErrors, true)},
     nullptr,
     Value::Table,
     {2, 4, 6, 8, 10, 15, 20},
     Lookup::Number},
    {IDX_DATA_SMART_TIME,
     {units({"30"}, TxMin), units({"1", "2", "6", "12", "24"}, TxHour)},
     nullptr,
     Value::Table,
     {1800, 3600, 7200, 21600, 43200, 86400},
     Lookup::Number},
    {IDX_DATA_SMART_HEAT,
     {},
     heatLimits,
     Value::Table,
     {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70},
     Lookup::Number},
    {IDX_DATA_ALARM_ACTION, {text(TxOff), text(TxBuzzer), text(TxRelay)}},
    {IDX_DATA_SEARCHOPT_MODE, {text(TxTime), text(TxEvent), text(TxPos), text(TxThumbnail), text(TxPanorama)}},
    {IDX_DATA_SEARCHOPT_TYPE,
     {text(TxAll), text(TxRecord), text(TxSensor), text(TxMotion), text(TxPos), text(TxVideoLoss)}},
    {IDX_DATA_SEARCHOPT_DUR,
     {units({"10", "20", "30"}, TxMin), units({"1", "2"}, TxHour)},
     nullptr,
     Value::Table,
     {600, 1200, 1800, 3600, 7200},
     Lookup::Fatal,
     true},
    {IDX_DATA_FRAME_STEP, {text(TxAllFrames), units({"1", "2", "5", "10"}, TxSec)}},
    {IDX_DATA_PTZ_DRIVER, {}, ptzDriverNames, Value::Typed, {}, Lookup::Driver},
    {IDX_DATA_PTZ_DWELL,
     {units({"2", "3", "4", "5", "6"}, TxSec, true)},
     nullptr,
     Value::Table,
     {2, 3, 4, 5, 6},
     Lookup::Number},
    {IDX_DATA_TIMEZONE, {}, timeZoneNames, Value::Fatal, {}, Lookup::Text},
    {IDX_DATA_BACKUP_DEV, {text(TxUsb), text(TxCdDvd)}},
    {IDX_DATA_INFOBAR, {text(TxAutoHide), text(TxShowAlways), text(TxHideAlways)}},
    {IDX_DATA_BACKUP_TYPE, {text(TxExe), text(TxAvi)}},
    {IDX_DATA_HDD_DISP, {text(TxPercent), text(TxOldestDate)}},
    {IDX_DATA_POS_CHANNEL, {text(TxOff), range("%d", 1, 20)}},
    {IDX_DATA_POS_MORELINES, {range("%d", 0, 4)}},
    {IDX_DATA_POS_OVERLAYPOS, {text(TxUpperLeft), text(TxBottomLeft), text(TxUpperRight), text(TxBottomRight)}},
    {IDX_DATA_POS_OVERLAYTIME, {range("%d ", 10, 120, 10, TxSec)}, nullptr, Value::Tens},
};

// Null means the kind has no row. The public callers treat that as a programming error and stop.
const OptionList* optionList(int kind)
{
    for (const OptionList& list : kOptionLists)
        if (list.kind == kind) return &list;
    return nullptr;
}

QStringList entriesOf(const OptionList& list)
{
    if (list.computed) return list.computed();
    QStringList out;
    for (const Piece& p : list.entries) {
        // In a Text piece the id is the entry itself, so it must not also be fetched as a unit.
        const QString unit = p.text >= 0 && p.type != Piece::Text ? TString::uiText(p.text) : QString();
        switch (p.type) {
        case Piece::Text:
            out << TString::uiText(p.text);
            break;
        case Piece::Plain:
            for (const char* s : p.items) out << QString::fromLatin1(s);
            break;
        case Piece::Units:
            for (const char* n : p.items)
                out << QString::fromLatin1(n) + (p.glued ? QString() : QStringLiteral(" ")) + unit;
            break;
        case Piece::Range:
            // The end is included: 10 to 120 in steps of 10 gives 12 entries. A step of 0 would
            // never finish.
            for (int n = p.from; n <= p.to; n += p.step) out << QString::asprintf(p.format, n) + unit;
            break;
        }
    }
    return out;
}

// Shared by both lookup overloads; the int one passes its number in the shape of a pointer so that
// one message format serves both. The abort keeps the promise never to return.
[[noreturn]] void rejectIndexKind(int kind, const void* value)
{
    qFatal("TConfig::getindexfromvalue idx:%d param:%p\n", kind, value);
    std::abort();
}

} // namespace

// Entries come in the order of their positions, so a position picked here can be handed to
// getvaluefromindex for the kinds that have a value rule.
QStringList TConfig::getdata(int kind)
{
    if (const OptionList* list = optionList(kind)) return entriesOf(*list);
    qFatal("TConfig::getdata idx:%d\n", kind);
    std::abort();
}

// The two directions are set separately in a row. Baud rates, for example, have values for the
// lookup but Value::Fatal here, so asking for one by index ends the program.
int TConfig::getvaluefromindex(int kind, int vidx)
{
    const OptionList* list = optionList(kind);
    // frame rates and driver names are not numbers: fpsFromIndex and driverFromIndex give them
    if (!list || list->value == Value::Fatal || list->value == Value::Typed) {
        qFatal("TConfig::getvaluefromindex idx:%d vidx:%d\n", kind, vidx);
        std::abort();
    }
    // computed in unsigned arithmetic: an index from a file or a peer wraps instead of overflowing
    const unsigned u = unsigned(vidx);
    int value = 0;
    switch (list->value) {
    case Value::Index:
        value = vidx;
        break;
    case Value::IndexPlusOne:
        value = int(u + 1u);
        break;
    case Value::IndexLessOne:
        value = int(u - 1u);
        break;
    case Value::Minutes:
        // Entry 0 is Off and gives -1, as does a negative index; entry 5 gives 300 seconds.
        value = vidx < 1 ? -1 : int(u * 60u);
        break;
    case Value::Tens:
        // Matches the range from 10 to 120: entry 0 gives 10 and entry 11 gives 120.
        value = int((u + 1u) * 10u);
        break;
    case Value::Quality:
        // The scale runs against the list: Super at 0 gives 3, the third entry gives 1. The last
        // entry and an index outside the list both give 0.
        value = vidx >= 0 && vidx <= 2 ? 3 - vidx : 0;
        break;
    // Only Table rows get here, the others being handled or rejected above. Such a row must have
    // at least one value, because the fallback reads values[0].
    default:
        // an index outside the list takes the first entry: indexes may come from a file or a peer
        value = vidx >= 0 && vidx < int(list->values.size()) ? list->values[size_t(vidx)] : list->values[0];
        break;
    }
    // The message names one kind outright, so the flag fits only that kind's row.
    if (list->traceValue) qDebug("IDX_DATA_SEARCHOPT_DUR.. vidx:%d ret:%d\n", vidx, value);
    return value;
}

double TConfig::fpsFromIndex(int vidx)
{
    return frameRateAt(encoderCaps(), vidx);
}

// The result points into this object's edit copy and is not a separate string, so it follows later
// edits of that section. An index outside the stored drivers gives driver 0.
const char* TConfig::driverFromIndex(int vidx)
{
    const PtzDrvProp* p = ptzDrivers(this);
    return p->driver[vidx >= 0 && vidx < driverCount(p) ? vidx : 0];
}

// The result is 0 both for the first entry and for a value that is not in the list, so a caller
// cannot tell the two apart.
int TConfig::getindexfromvalue(int kind, int value)
{
    const OptionList* list = optionList(kind);
    if (!list || (list->lookup != Lookup::Number && list->lookup != Lookup::IndexLessOne))
        rejectIndexKind(kind, reinterpret_cast<const void*>(intptr_t(value)));
    if (list->lookup == Lookup::IndexLessOne) {
        // Counted on each call because the number of audio outputs comes from the device record.
        // With 4 outputs there are 5 entries: -1 gives 0, 3 gives 4, and 4 is out of range and
        // gives 0. Testing the range first also keeps value + 1 from overflowing.
        const int count = int(entriesOf(*list).size());
        return value >= -1 && value < count - 1 ? value + 1 : 0;
    }
    const auto it = std::find(list->values.begin(), list->values.end(), value);
    // Motion sensitivity is stored in reverse as 2, 1, 0, so the value 2 finds entry 0 (Low) and
    // the value 0 finds entry 2 (High).
    return it == list->values.end() ? 0 : int(it - list->values.begin());
}

int TConfig::getindexfromvalue(int kind, const char* value)
{
    const OptionList* list = optionList(kind);
    // The kind is checked before the null test, so a wrong kind stops the program even with a null
    // value.
    if (!list || (list->lookup != Lookup::Text && list->lookup != Lookup::Driver)) rejectIndexKind(kind, value);
    if (!value) return 0;
    if (list->lookup == Lookup::Driver) {
        const PtzDrvProp* p = ptzDrivers(this);
        const QByteArray wanted(value);
        // Compares whole stored names byte by byte, without decoding and independent of the
        // language. The bound on the length covers a name that fills its field.
        for (int i = 0; i < driverCount(p); ++i)
            if (QByteArray(p->driver[i], int(strnlen(p->driver[i], sizeof p->driver[i]))) == wanted) return i;
        return 0;
    }
    // The match is exact and made against the entries as shown now, so a text saved under another
    // language may not be found and then gives entry 0.
    const int i = entriesOf(*list).indexOf(QString::fromUtf8(value));
    return i < 0 ? 0 : i;
}
