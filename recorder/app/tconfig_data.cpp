#include "app/tconfig.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tstring.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

QString tx(int id)
{
    if (g_obj.string) return g_obj.string->text(id);
    return QString::fromLatin1(TString::sourceText(id));
}

// Each number followed by the unit text, with a blank between unless glued.
QStringList withUnit(std::initializer_list<const char*> numbers, int unit, bool glued = false)
{
    QStringList out;
    const QString u = tx(unit);
    for (const char* n : numbers) out << QString::fromLatin1(n) + (glued ? QString() : QStringLiteral(" ")) + u;
    return out;
}

QStringList texts(std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids) out << tx(id);
    return out;
}

QStringList plain(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items) out << QString::fromLatin1(s);
    return out;
}

QStringList numbers(const char* format, int from, int to, int step = 1, int unit = -1)
{
    QStringList out;
    for (int n = from; n <= to; n += step) {
        QString s = QString::asprintf(format, n);
        if (unit >= 0) s += tx(unit);
        out << s;
    }
    return out;
}

// A byte text of a fixed field, NUL-terminated or not.
QString fieldText(const char* field, size_t size)
{
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

// Value lists of the kinds whose values are a fixed table.
struct ValueList {
    int kind;
    std::vector<int> values;
};

const ValueList kValues[] = {
    {IDX_DATA_DISPLAY_DEVICE, {0, 1}},
    {IDX_DATA_QUALITY, {3, 2, 1, 0}},
    {IDX_DATA_REC_GROUP, {0, 1, 2, 3}},
    {IDX_DATA_DT_CHECK, {0, 43200, 86400, 172800, 259200, 604800}},
    {IDX_DATA_ALARM_DUR, {5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60}},
    {IDX_DATA_BAUD, {2400, 4800, 9600, 19200, 38400, 115200}},
    {IDX_DATA_MOTION_SENS, {2, 1, 0}},
    {IDX_DATA_DDNS_DUR, {300, 600, 1800, 3600, 7200, 10800, 21600, 43200, 86400}},
    {IDX_DATA_EMAIL_DUR, {10, 30, 60, 300}},
    {IDX_DATA_AUTODELETE,
     {0, 86400, 172800, 259200, 345600, 432000, 518400, 604800, 1209600, 1814400, 2419200, 5184000, 7776000}},
    {IDX_DATA_SMART_ERRCNT, {2, 4, 6, 8, 10, 15, 20}},
    {IDX_DATA_SMART_TIME, {1800, 3600, 7200, 21600, 43200, 86400}},
    {IDX_DATA_SMART_HEAT, {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70}},
    {IDX_DATA_SEARCHOPT_DUR, {600, 1200, 1800, 3600, 7200}},
    {IDX_DATA_PTZ_DWELL, {2, 3, 4, 5, 6}},
};

const std::vector<int>* valueList(int kind)
{
    for (const ValueList& v : kValues)
        if (v.kind == kind) return &v.values;
    return nullptr;
}

// An index outside the list takes the first entry: indexes may come from a file or a peer.
int valueAt(const std::vector<int>& values, int vidx)
{
    return vidx >= 0 && vidx < int(values.size()) ? values[size_t(vidx)] : values[0];
}

const DeviceRecord* editDevices()
{
    if (!g_obj.config) return nullptr;
    return static_cast<const DeviceRecord*>(g_obj.config->getproperty(IDX_PROP_DEVICES, 0));
}

int deviceCount(int DeviceRecord::*field)
{
    const DeviceRecord* d = editDevices();
    return d ? std::clamp(int(d->*field), 0, 20) : 0;
}

bool rejectedValueKind(int kind)
{
    static const int rejected[] = {0,  1,  3,  4,  5,  7,  8,  9,  12, 14, 15, 21, 22, 23, 26, 27,
                                   29, 32, 36, 37, 38, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50};
    return kind < 0 || kind >= IDX_DATA_COUNT ||
           std::find(std::begin(rejected), std::end(rejected), kind) != std::end(rejected);
}

[[noreturn]] void rejectIndexKind(int kind, const void* value)
{
    qFatal("TConfig::getindexfromvalue idx:%d param:%p\n", kind, value);
    std::abort();
}

const PtzDrvProp* ptzDrivers(TConfig* config)
{
    return config ? static_cast<const PtzDrvProp*>(config->getproperty(IDX_PROP_PTZDRV, 0)) : nullptr;
}

int driverCount(const PtzDrvProp* p)
{
    return p ? std::min(int(p->cnt), int(kPtzDrivers)) : 0;
}

QStringList ptzDriverList()
{
    const PtzDrvProp* p = ptzDrivers(g_obj.config);
    const int n = driverCount(p);
    QStringList out;
    for (int i = 0; i < n; ++i) out << (i == 0 ? tx(43) : fieldText(p->driver[i], sizeof p->driver[i]));
    return out;
}

QStringList timeZoneList()
{
    const TimeZoneProp* t =
        g_obj.config ? static_cast<const TimeZoneProp*>(g_obj.config->getproperty(IDX_PROP_TIMEZONE, 1)) : nullptr;
    const int n = t ? std::min(int(t->cnt), int(kTimeZones)) : 0;
    QStringList out;
    for (int i = 0; i < n; ++i) out << fieldText(t->zone[i].local, sizeof t->zone[i].local);
    return out;
}

} // namespace

QStringList TConfig::getdata(int kind)
{
    switch (kind) {
    case IDX_DATA_DTFORM_DATE:
        return texts({34, 35, 36});
    case IDX_DATA_DTFORM_TIME:
        return texts({38, 37});
    case IDX_DATA_DISPLAY_DEVICE:
        return plain({"Composite", "VGA"});
    case IDX_DATA_OSD_ALPHA:
        return plain({"3", "4", "5", "6", "7"});
    case IDX_DATA_DISPLAY_RES: {
        VoutCaps vout{};
        fetchCaps(nullptr, nullptr, &vout);
        QStringList out;
        const int n = std::clamp(int(vout.res2_count), 0, 10);
        for (int i = 0; i < n; ++i) out << QString::asprintf("%dX%d", vout.res2_w[i], vout.res2_h[i]);
        return out;
    }
    case IDX_DATA_SEQ_DWELL:
        return withUnit({"1", "2", "3", "4", "5"}, 47);
    case IDX_DATA_SPOT_MODE:
        return texts({368, 369});
    case IDX_DATA_SPOT_CH:
        return QStringList{QStringLiteral("X")} + numbers("%d", 1, deviceCount(&DeviceRecord::videos));
    case IDX_DATA_REC_TYPE:
        return texts({43, 116, 27, 120});
    case IDX_DATA_REC_RES:
    case IDX_DATA_NET_RES: {
        EncoderCaps enc{};
        fetchCaps(nullptr, &enc, nullptr);
        const bool rec = kind == IDX_DATA_REC_RES;
        const ResEntry* res = rec ? enc.rridx : enc.nridx;
        const int n = std::clamp(int(rec ? enc.num_rridx : enc.num_nridx), 0, 8);
        QStringList out;
        for (int i = 0; i < n; ++i) out << QString::asprintf("%dx%d", res[i].xres, res[i].yres);
        return out;
    }
    case IDX_DATA_FPS: {
        EncoderCaps enc{};
        fetchCaps(nullptr, &enc, nullptr);
        const int n = std::clamp(int(enc.num_fidx), 0, 60);
        QStringList out;
        for (int i = 0; i < n; ++i) out << QString::asprintf("%.1f", enc.fidx2fps[i]);
        return out;
    }
    case IDX_DATA_QUALITY:
        return texts({121, 122, 123, 124});
    case IDX_DATA_REC_DUR:
        return numbers("%d ", 0, 59, 1, 47);
    case IDX_DATA_REC_PREALARM:
        return numbers("%d ", 0, 4, 1, 47);
    case IDX_DATA_REC_GROUP:
        return plain({"A", "B", "C", "D"});
    case IDX_DATA_AUDIO_OUT: {
        QStringList out{tx(134)};
        const QString ch = tx(171);
        for (int i = 1; i <= deviceCount(&DeviceRecord::audios); ++i) out << ch + QString::asprintf(" %d", i);
        return out;
    }
    case IDX_DATA_DT_CHECK:
        return QStringList{tx(43)} + withUnit({"12"}, 39) + withUnit({"1", "2", "3"}, 40) + withUnit({"1"}, 41);
    case IDX_DATA_AUTOLOCK:
        return QStringList{tx(50)} + numbers("%d ", 1, 10, 1, 48);
    case IDX_DATA_ALARM_DUR:
        return withUnit({"5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "60"}, 47);
    case IDX_DATA_PTZ_ADDR:
        return numbers("%d", 0, 255);
    case IDX_DATA_SENSOR_TYPE:
        return plain({"N.O", "N.C"});
    case IDX_DATA_BAUD:
        return plain({"2400", "4800", "9600", "19200", "38400", "115200"});
    case IDX_DATA_MOTION_SENS:
        return texts({44, 45, 46});
    case IDX_DATA_DVRID:
        return QStringList{tx(52)} + numbers("%02d", 0, 99);
    case IDX_DATA_NET_TYPE:
        return texts({142});
    case IDX_DATA_DDNS_TYPE:
        return QStringList{tx(43)} + plain({"Q7 DDNS", "DynDNS", "NO-IP"});
    case IDX_DATA_DDNS_DUR:
        return withUnit({"5", "10", "30"}, 49) + withUnit({"1", "2", "3", "6", "12"}, 39) + withUnit({"1"}, 40);
    case IDX_DATA_EMAIL_DUR:
        return withUnit({"10", "30"}, 47) + withUnit({"1", "5"}, 49);
    case IDX_DATA_AUTODELETE:
        return QStringList{tx(50)} + withUnit({"1", "2", "3", "4", "5", "6"}, 40) + withUnit({"1", "2", "3", "4"}, 41) +
               withUnit({"2", "3"}, 42);
    case IDX_DATA_SMART_DAY:
        return texts({53, 54, 55, 56, 57, 58, 59});
    case IDX_DATA_SMART_ERRCNT:
        return withUnit({"2 ", "4 ", "6 ", "8 ", "10 ", "15 ", "20 "}, 61, true);
    case IDX_DATA_SMART_TIME:
        return withUnit({"30"}, 49) + withUnit({"1", "2", "6", "12", "24"}, 39);
    case IDX_DATA_SMART_HEAT: {
        QStringList out;
        const QChar degree(0x00B0);
        for (int c = 10; c <= 70; c += 5)
            out << QString::asprintf("%d", c) + degree + QStringLiteral("C (") + QString::number(c * 9 / 5 + 32) +
                       degree + QStringLiteral("F)");
        return out;
    }
    case IDX_DATA_ALARM_ACTION:
        return texts({50, 62, 64});
    case IDX_DATA_SEARCHOPT_MODE:
        return texts({26, 27, 376, 377, 378});
    case IDX_DATA_SEARCHOPT_TYPE:
        return texts({52, 5, 96, 97, 376, 98});
    case IDX_DATA_SEARCHOPT_DUR:
        return withUnit({"10", "20", "30"}, 49) + withUnit({"1", "2"}, 39);
    case IDX_DATA_FRAME_STEP:
        return QStringList{tx(383)} + withUnit({"1", "2", "5", "10"}, 47);
    case IDX_DATA_PTZ_DRIVER:
        return ptzDriverList();
    case IDX_DATA_PTZ_DWELL:
        return withUnit({"2", "3", "4", "5", "6"}, 47, true);
    case IDX_DATA_TIMEZONE:
        return timeZoneList();
    case IDX_DATA_BACKUP_DEV:
        return texts({106, 105});
    case IDX_DATA_INFOBAR:
        return texts({359, 360, 361});
    case IDX_DATA_BACKUP_TYPE:
        return texts({107, 108});
    case IDX_DATA_HDD_DISP:
        return texts({398, 399});
    case IDX_DATA_POS_CHANNEL:
        return QStringList{tx(50)} + numbers("%d", 1, 20);
    case IDX_DATA_POS_MORELINES:
        return numbers("%d", 0, 4);
    case IDX_DATA_POS_OVERLAYPOS:
        return texts({390, 391, 392, 393});
    case IDX_DATA_POS_OVERLAYTIME:
        return numbers("%d ", 10, 120, 10, 47);
    default:
        break;
    }
    qFatal("TConfig::getdata idx:%d\n", kind);
    std::abort();
}

int TConfig::getvaluefromindex(int kind, int vidx)
{
    // frame rates and driver names are not numbers: fpsFromIndex and driverFromIndex give them
    if (rejectedValueKind(kind)) {
        qFatal("TConfig::getvaluefromindex idx:%d vidx:%d\n", kind, vidx);
        std::abort();
    }
    // computed in unsigned arithmetic: an index from a file or a peer wraps instead of overflowing
    const unsigned u = unsigned(vidx);
    switch (kind) {
    case IDX_DATA_SEQ_DWELL:
        return int(u + 1u);
    case IDX_DATA_REC_RES:
    case IDX_DATA_NET_RES:
        return vidx;
    case IDX_DATA_AUDIO_OUT:
    case IDX_DATA_DVRID:
        return int(u - 1u);
    case IDX_DATA_AUTOLOCK:
        return vidx < 1 ? -1 : int(u * 60u);
    case IDX_DATA_POS_OVERLAYTIME:
        return int((u + 1u) * 10u);
    case IDX_DATA_QUALITY:
        return vidx >= 0 && vidx <= 2 ? 3 - vidx : 0;
    default:
        break;
    }
    const int value = valueAt(*valueList(kind), vidx);
    if (kind == IDX_DATA_SEARCHOPT_DUR) qDebug("IDX_DATA_SEARCHOPT_DUR.. vidx:%d ret:%d\n", vidx, value);
    return value;
}

double TConfig::fpsFromIndex(int vidx)
{
    fetchCaps(nullptr, &m_enccaps, nullptr);
    return frameRateAt(m_enccaps, vidx);
}

const char* TConfig::driverFromIndex(int vidx)
{
    const PtzDrvProp* p = ptzDrivers(this);
    return p->driver[vidx >= 0 && vidx < driverCount(p) ? vidx : 0];
}

int TConfig::getindexfromvalue(int kind, int value)
{
    if (kind == IDX_DATA_AUDIO_OUT) {
        const int n = deviceCount(&DeviceRecord::audios);
        return value >= -1 && value < n ? value + 1 : 0;
    }
    static const int numeric[] = {IDX_DATA_DT_CHECK,   IDX_DATA_BAUD,       IDX_DATA_MOTION_SENS,  IDX_DATA_DDNS_DUR,
                                  IDX_DATA_EMAIL_DUR,  IDX_DATA_AUTODELETE, IDX_DATA_SMART_ERRCNT, IDX_DATA_SMART_TIME,
                                  IDX_DATA_SMART_HEAT, IDX_DATA_PTZ_DWELL};
    if (std::find(std::begin(numeric), std::end(numeric), kind) == std::end(numeric))
        rejectIndexKind(kind, reinterpret_cast<const void*>(intptr_t(value)));
    const std::vector<int>& values = *valueList(kind);
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? 0 : int(it - values.begin());
}

int TConfig::getindexfromvalue(int kind, const char* value)
{
    if (kind != IDX_DATA_DDNS_TYPE && kind != IDX_DATA_PTZ_DRIVER && kind != IDX_DATA_TIMEZONE)
        rejectIndexKind(kind, value);
    if (!value) return 0;
    if (kind == IDX_DATA_PTZ_DRIVER) {
        const PtzDrvProp* p = ptzDrivers(this);
        const QByteArray wanted(value);
        for (int i = 0; i < driverCount(p); ++i)
            if (QByteArray(p->driver[i], int(strnlen(p->driver[i], sizeof p->driver[i]))) == wanted) return i;
        return 0;
    }
    const int i = getdata(kind).indexOf(QString::fromUtf8(value));
    return i < 0 ? 0 : i;
}
