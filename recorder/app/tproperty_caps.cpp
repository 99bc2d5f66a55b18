// Pan-tilt-zoom driver, time-zone and encoder capability sections.
#include "app/tproperty.h"

#include "app/caps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Table lengths come from the struct, so they follow a change of its arrays. kResEntries is taken
// from rridx but also bounds nridx, and kVinRes is taken from vin_xres but also bounds vin_yres;
// the paired arrays must not be shorter.
constexpr int kResEntries = int(sizeof(EncoderCaps::rridx) / sizeof(ResEntry));
constexpr int kFrameRates = int(sizeof(EncoderCaps::fidx2fps) / sizeof(double));
constexpr int kVinRes = int(sizeof(EncoderCaps::vin_xres) / sizeof(int32_t));

} // namespace

// Compares the stored copy with the encoder's present answer byte by byte, and overwrites it only
// on a difference. True tells the caller that the copy changed. The compare relies on AvcCapsProp
// starting with the same layout as EncoderCaps.
bool refreshAvcCaps(AvcCapsProp& caps)
{
    const EncoderCaps enc = encoderCaps();
    if (std::memcmp(&enc, &caps, sizeof enc) == 0) return false;
    caps = enc;
    return true;
}

void TProperty::ptzdrvWrite()
{
    const PtzDrvProp& d = m_data.ptzdrv;
    beginSection("PTZDRV");
    // The count is stored as it stands while the loop is held to the table; ptzdrvRead bounds the
    // count again when it loads it.
    setValue(QStringLiteral("cnt"), d.cnt);
    for (int k = 0; k < bounded(d.cnt, kPtzDrivers); ++k) setText(indexedKey("driver", k), d.driver[k]);
    endGroup();
}

void TProperty::ptzdrvRead()
{
    PtzDrvProp& d = m_data.ptzdrv;
    beginGroup(QStringLiteral("PTZDRV"));
    // Bounded before it is kept, so the loop below and later users of cnt stay inside the table. A
    // missing key gives an empty list; names past cnt keep what they held.
    d.cnt = bounded(getInt("cnt", 0), kPtzDrivers);
    for (int k = 0; k < d.cnt; ++k) getText(indexedKey("driver", k), d.driver[k], sizeof d.driver[k], "");
    endGroup();
}

void TProperty::timezoneWrite()
{
    const TimeZoneProp& t = m_data.timezone;
    beginSection("TIMEZONE");
    setValue(QStringLiteral("cnt"), t.cnt);
    // Each zone is a pair of keys with the same number, its text and its daylight flag, and
    // timezoneRead relies on that pairing.
    for (int k = 0; k < bounded(t.cnt, kTimeZones); ++k) {
        setText(indexedKey("local", k), t.zone[k].local);
        setValue(indexedKey("dst", k), t.zone[k].dst);
    }
    endGroup();
}

void TProperty::timezoneRead()
{
    TimeZoneProp& t = m_data.timezone;
    beginGroup(QStringLiteral("TIMEZONE"));
    // Works as in ptzdrvRead: the count decides how many pairs are read, and without it no zone is
    // touched.
    t.cnt = bounded(getInt("cnt", 0), kTimeZones);
    for (int k = 0; k < t.cnt; ++k) {
        getText(indexedKey("local", k), t.zone[k].local, sizeof t.zone[k].local, "");
        t.zone[k].dst = getBool(indexedKey("dst", k), false) ? 1 : 0;
    }
    endGroup();
}

namespace
{

// Sizes, rates and counts the device reports; a file's value beyond them is not the device's.
constexpr int kMaxCapsValue = 0xFFFF;

// Turns infinity, NaN, negative numbers and values above 65535 into 0, and text that is not a
// number also gives 0. A ratio such as 1.5 passes unchanged.
double capsDouble(const QVariant& v)
{
    const double d = v.toDouble();
    return std::isfinite(d) && d >= 0 && d <= kMaxCapsValue ? d : 0.0;
}

// Shared by both resolution tables, which differ in their prefix: entry 2 of "rridx" gives
// "rridx2.xres" and so on. readRes must use the same suffixes.
void writeRes(TProperty* t, const char* prefix, const ResEntry& r, int k)
{
    t->setValue(TProperty::indexedKey(prefix, k, ".xres"), r.xres);
    t->setValue(TProperty::indexedKey(prefix, k, ".yres"), r.yres);
    t->setValue(TProperty::indexedKey(prefix, k, ".max_fps"), r.max_fps);
    t->setValue(TProperty::indexedKey(prefix, k, ".max_fps_per_chip"), r.max_fps_per_chip);
    t->setValue(TProperty::indexedKey(prefix, k, ".ratio"), r.ratio);
}

void readRes(TProperty* t, const char* prefix, ResEntry& r, int k)
{
    // The first 0 is the fallback and the next two numbers are the accepted range.
    r.xres = t->getInt(TProperty::indexedKey(prefix, k, ".xres"), 0, 0, kMaxCapsValue);
    r.yres = t->getInt(TProperty::indexedKey(prefix, k, ".yres"), 0, 0, kMaxCapsValue);
    r.max_fps = t->getInt(TProperty::indexedKey(prefix, k, ".max_fps"), 0, 0, kMaxCapsValue);
    r.max_fps_per_chip = t->getInt(TProperty::indexedKey(prefix, k, ".max_fps_per_chip"), 0, 0, kMaxCapsValue);
    r.ratio = capsDouble(t->value(TProperty::indexedKey(prefix, k, ".ratio"), 0.0));
}

} // namespace

void TProperty::avccapsWrite()
{
    const AvcCapsProp& c = m_data.avccaps;
    auto setInt = [this](const QString& key, int v) { setValue(key, v); };
    auto setDouble = [this](const QString& key, double v) { setValue(key, v); };
    beginSection("AvcCaps");
    setInt("num_chip", c.num_chip);
    setInt("num_cam_per_chip", c.num_cam_per_chip);
    setInt("num_rridx", c.num_rridx);
    // The count is stored before its table and limits it; the reader needs the count to know how
    // many entries to ask for.
    for (int k = 0; k < bounded(c.num_rridx, kResEntries); ++k) writeRes(this, "rridx", c.rridx[k], k);
    setInt("num_nridx", c.num_nridx);
    for (int k = 0; k < bounded(c.num_nridx, kResEntries); ++k) writeRes(this, "nridx", c.nridx[k], k);
    setInt("num_fidx", c.num_fidx);
    for (int k = 0; k < bounded(c.num_fidx, kFrameRates); ++k) setDouble(indexedKey("fidx2fps", k), c.fidx2fps[k]);
    setInt("ref_fps", c.ref_fps);
    setInt("num_vin_res", c.num_vin_res);
    // One count serves both axes, so width k and height k belong to the same input resolution.
    for (int k = 0; k < bounded(c.num_vin_res, kVinRes); ++k) {
        setInt(indexedKey("vin_xres", k), c.vin_xres[k]);
        setInt(indexedKey("vin_yres", k), c.vin_yres[k]);
    }
    setInt("md_row", c.md_row);
    setInt("md_col", c.md_col);
    setInt("num_privacy", c.num_privacy);
    setDouble("privacy_cx", c.privacy_cx);
    setDouble("privacy_cy", c.privacy_cy);
    endGroup();
}

void TProperty::avccapsRead()
{
    AvcCapsProp& c = m_data.avccaps;
    auto getDouble = [this](const QString& key) { return capsDouble(value(key, 0.0)); };
    auto getCaps = [this](const QString& key) { return getInt(key, 0, 0, kMaxCapsValue); };
    // Clears the record first, so table entries past the counts read below are 0 instead of
    // leftovers from an earlier load.
    std::memset(&c, 0, sizeof c);
    beginGroup(QStringLiteral("AvcCaps"));
    c.num_chip = getCaps("num_chip");
    c.num_cam_per_chip = getCaps("num_cam_per_chip");
    // Counts that size a table are held to that table's length, because they drive the loops that
    // write into it. Plain values go through getCaps, with the wider limit of 65535.
    c.num_rridx = bounded(getInt("num_rridx", 0), kResEntries);
    for (int k = 0; k < c.num_rridx; ++k) readRes(this, "rridx", c.rridx[k], k);
    c.num_nridx = bounded(getInt("num_nridx", 0), kResEntries);
    for (int k = 0; k < c.num_nridx; ++k) readRes(this, "nridx", c.nridx[k], k);
    c.num_fidx = bounded(getInt("num_fidx", 0), kFrameRates);
    for (int k = 0; k < c.num_fidx; ++k) c.fidx2fps[k] = getDouble(indexedKey("fidx2fps", k));
    c.ref_fps = getCaps("ref_fps");
    c.num_vin_res = bounded(getInt("num_vin_res", 0), kVinRes);
    for (int k = 0; k < c.num_vin_res; ++k) {
        c.vin_xres[k] = getCaps(indexedKey("vin_xres", k));
        c.vin_yres[k] = getCaps(indexedKey("vin_yres", k));
    }
    // The motion defaults take their grid from encoderCaps(), not from these two fields.
    c.md_row = getCaps("md_row");
    c.md_col = getCaps("md_col");
    c.num_privacy = getCaps("num_privacy");
    c.privacy_cx = getDouble("privacy_cx");
    c.privacy_cy = getDouble("privacy_cy");
    endGroup();
}
