/*
 * Fills, stores and loads the on-screen, output, date format, info bar, spot, colour and search
 * settings held in m_data. Each section has three steps: one sets defaults, one writes the fields
 * under their keys, and one reads them back. Every read first calls its own defaults, so a missing
 * key leaves a usable value, and then limits most numbers to a range. The spot and colour sections
 * go by the video count in the device record, which must be filled beforehand. Loading the output
 * settings also asks the board how many resolutions it offers.
 */
#include "app/tproperty.h"

#include "app/caps.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

void TProperty::osdDefaults()
{
    OsdProp& s = m_data.osd;
    std::memset(&s, 0, sizeof s);
    // The copy is unchecked, so lang must have room for 8 bytes, the ending null included.
    std::strcpy(s.lang, "English");
    s.alpha = 7;
    s.osdOn = 1;
    s.deintOn = 1;
    s.hdddisp = 0;
}

void TProperty::osdWrite()
{
    const OsdProp& s = m_data.osd;
    beginSection("OSD");
    setText("lang", s.lang);
    setValue(QStringLiteral("alpha"), s.alpha);
    setValue(QStringLiteral("osdOn"), s.osdOn);
    setValue(QStringLiteral("deintOn"), s.deintOn);
    setValue(QStringLiteral("hdddisp"), s.hdddisp);
    endGroup();
}

void TProperty::osdRead()
{
    osdDefaults();
    OsdProp& s = m_data.osd;
    beginGroup(QStringLiteral("OSD"));
    getText("lang", s.lang, sizeof s.lang);
    // Read here without a range; the limits are applied after the group is closed.
    s.alpha = getInt("alpha", s.alpha);
    s.osdOn = getBool("osdOn", s.osdOn);
    s.deintOn = getBool("deintOn", s.deintOn);
    s.hdddisp = getInt("hdddisp", s.hdddisp);
    endGroup();
    // Accepts 1 to 7. A stored 0 or 8 reads as 7, the same as the default.
    if (s.alpha < 1 || s.alpha > 7) s.alpha = 7;
    if (s.hdddisp != 0 && s.hdddisp != 1) s.hdddisp = 0;
}

// Asks fetchCaps for the output part alone and passes null for the other two. The result is at
// least 1, so index 0, the fallback in displayRead, is within the count even if the board reports
// an empty list.
int outputResolutionCount()
{
    VoutCaps vout{};
    // without the board's list the three resolutions every board has
    if (fetchCaps(nullptr, nullptr, &vout) != 0) return 3;
    return std::clamp(int(vout.res2_count), 1, 10);
}

void TProperty::displayDefaults()
{
    // The values go by position, so reordering the members of DisplayProp would change the
    // defaults without an error.
    m_data.display = DisplayProp{1, 0, 1, 0};
}

void TProperty::displayWrite()
{
    const DisplayProp& s = m_data.display;
    beginSection("DISPLAY");
    setValue(QStringLiteral("device"), s.device);
    setValue(QStringLiteral("res"), s.res);
    setValue(QStringLiteral("seqdur"), s.seqdur);
    setValue(QStringLiteral("ratio"), s.ratio);
    endGroup();
}

void TProperty::displayRead()
{
    // Must run before the reads, which take the current fields as fallbacks.
    displayDefaults();
    DisplayProp& s = m_data.display;
    beginGroup(QStringLiteral("DISPLAY"));
    s.device = getBool("device", s.device);
    s.res = getInt("res", s.res);
    s.seqdur = getInt("seqdur", s.seqdur);
    s.ratio = getInt("ratio", s.ratio, 0, 1);
    endGroup();
    // an index the board's output list does not have reads as the first resolution
    if (s.res < 0 || s.res >= outputResolutionCount()) s.res = 0;
    // A missing key keeps the default 1, but a stored value outside 0 to 4 becomes 0. The unsigned
    // compare catches negative numbers too.
    if (uint32_t(s.seqdur) > 4) s.seqdur = 0;
}

void TProperty::dtformDefaults()
{
    m_data.dtform = DtformProp{0, 0};
}

void TProperty::dtformWrite()
{
    beginSection("DTFORM");
    setValue(QStringLiteral("date"), m_data.dtform.date);
    setValue(QStringLiteral("time"), m_data.dtform.time);
    endGroup();
}

void TProperty::dtformRead()
{
    dtformDefaults();
    DtformProp& s = m_data.dtform;
    beginGroup(QStringLiteral("DTFORM"));
    // Three date forms and two time forms are accepted; the fallback for both is 0.
    s.date = getInt("date", s.date, 0, 2);
    s.time = getInt("time", s.time, 0, 1);
    endGroup();
}

void TProperty::infoDefaults()
{
    // The trailing pair is zeroed here but has no key: infoWrite and infoRead handle the first two
    // members.
    m_data.info = InfoProp{1, 0, {0, 0}};
}

void TProperty::infoWrite()
{
    beginSection("INFOBAR");
    setValue(QStringLiteral("on"), m_data.info.on);
    // The field cannot share the key's name, since auto is a C++ keyword. infoRead must use the
    // same key.
    setValue(QStringLiteral("auto"), m_data.info.autoHide);
    endGroup();
}

void TProperty::infoRead()
{
    infoDefaults();
    InfoProp& s = m_data.info;
    beginGroup(QStringLiteral("INFOBAR"));
    s.on = getBool("on", s.on);
    s.autoHide = getBool("auto", s.autoHide);
    endGroup();
}

void TProperty::spotDefaults()
{
    SpotProp& s = m_data.spot;
    s.mode = 1;
    s.dwell = 1;
    // Slot i shows camera i, counted from 0. All slots are filled, so those at and above the video
    // count, which spotRead skips, still hold a defined value.
    for (int i = 0; i < kSpotSlots; ++i) s.orders[i] = i;
}

void TProperty::spotWrite()
{
    const SpotProp& s = m_data.spot;
    const int n = TProperty::bounded(m_data.devices.videos, kSpotSlots);
    beginSection("SPOT");
    setValue(QStringLiteral("mode"), s.mode);
    setValue(QStringLiteral("dwell"), s.dwell);
    for (int i = 0; i < n; ++i) setValue(keyName("orders", i), s.orders[i]);
    endGroup();
}

void TProperty::spotRead()
{
    spotDefaults();
    SpotProp& s = m_data.spot;
    // Also sets the highest camera accepted below: with 4 videos, orders from -1 to 3 are kept and
    // a stored 7 reads as -1.
    const int n = TProperty::bounded(m_data.devices.videos, kSpotSlots);
    beginGroup(QStringLiteral("SPOT"));
    s.mode = getInt("mode", s.mode, 0, 1);
    s.dwell = getInt("dwell", s.dwell, 0, 4);
    // -1 ends the sequence; a camera the board does not have reads as an empty slot
    for (int i = 0; i < n; ++i) s.orders[i] = getInt(keyName("orders", i), s.orders[i], -1, n - 1, -1);
    endGroup();
}

void TProperty::colorDefaults()
{
    for (ColorEntry& e : m_data.color.entry) e = ColorEntry{50, 50, 50, 50};
}

void TProperty::colorWrite()
{
    const int n = TProperty::bounded(m_data.devices.videos, kColorCameras);
    beginSection("COLOR");
    for (int i = 0; i < n; ++i) {
        const ColorEntry& e = m_data.color.entry[i];
        // The four numbers share one key, so their order is the format: colorRead assigns them by
        // position and must match.
        const int v[4] = {e.brightness, e.contrast, e.saturation, e.hue};
        setValue(keyName("data", i), numbersText(v, 4));
    }
    endGroup();
}

void TProperty::colorRead()
{
    colorDefaults();
    const int n = TProperty::bounded(m_data.devices.videos, kColorCameras);
    beginGroup(QStringLiteral("COLOR"));
    for (int i = 0; i < n; ++i) {
        // A missing key gives an empty text, which has fewer than four parts, so the camera is
        // skipped.
        const QStringList parts = value(keyName("data", i), QString()).toString().split(QLatin1Char(' '));
        if (parts.size() < 4) continue; // stays 50, 50, 50, 50
        uint8_t v[4];
        for (int k = 0; k < 4; ++k) {
            // Cut to 8 bits before the test: 0 and 101 become 50, while 300 becomes 44 and is
            // kept. A part that is not a number gives 0 and so also 50.
            v[k] = uint8_t(parts[k].toInt());
            if (v[k] < 1 || v[k] > 100) v[k] = 50;
        }
        m_data.color.entry[i] = ColorEntry{v[0], v[1], v[2], v[3]};
    }
    endGroup();
}

void TProperty::searchoptDefaults()
{
    m_data.searchopt = SearchOptProp{0, 0, 0, 4, 0, 1};
}

void TProperty::searchoptWrite()
{
    const SearchOptProp& s = m_data.searchopt;
    beginSection("SEARCHOPT");
    setValue(QStringLiteral("deinterlace"), s.deinterlace);
    setValue(QStringLiteral("pos"), s.pos);
    // From here on the keys start with a capital, unlike the first two; searchoptRead spells them
    // the same way.
    setValue(QStringLiteral("Mode"), s.mode);
    setValue(QStringLiteral("Type"), s.type);
    setValue(QStringLiteral("Channel"), s.channel);
    setValue(QStringLiteral("Interval"), s.interval);
    endGroup();
}

void TProperty::searchoptRead()
{
    searchoptDefaults();
    SearchOptProp& s = m_data.searchopt;
    beginGroup(QStringLiteral("SEARCHOPT"));
    s.deinterlace = getBool("deinterlace", s.deinterlace);
    s.pos = getBool("pos", s.pos);
    s.mode = getInt("Mode", s.mode, 0, 4);
    s.type = getInt("Type", s.type, 0, 5);
    // The channel counts from 0 and is limited by the size of the colour table, not by the
    // device's video count.
    s.channel = getInt("Channel", s.channel, 0, kColorCameras - 1);
    s.interval = getInt("Interval", s.interval, 0, 4);
    endGroup();
}
