/*
 * Converts SYSTEMTIME to and from the packed, file-time and Julian-day forms, and does calendar
 * arithmetic on it. Conversions that can leave the valid years pass through fromWall, which
 * answers with an all-zero time. The packed form carries no weekday, so unpacked times have
 * weekday 0.
 */
#include "display/search/panetime.h"

#include "wire/timefmt.h"

#include <cmath>
#include <cstring>

namespace
{

constexpr uint32_t kDateMask = 0x000FFFFFu; // bits 0-19
constexpr uint32_t kTimeMask = 0x07FFFFFFu; // bits 0-26

wire::WallTime wall(const SYSTEMTIME& t)
{
    wire::WallTime w;
    w.year = t.wYear;
    w.month = t.wMonth;
    w.day = t.wDay;
    w.hour = t.wHour;
    w.minute = t.wMinute;
    w.second = t.wSecond;
    w.msec = t.wMilliseconds;
    return w;
}

SYSTEMTIME fromWall(const wire::WallTime& w)
{
    SYSTEMTIME t{};
    if (w.year < 1601 || w.year > 9999) return t;
    t.wYear = static_cast<WORD>(w.year);
    t.wMonth = static_cast<WORD>(w.month);
    t.wDay = static_cast<WORD>(w.day);
    t.wHour = static_cast<WORD>(w.hour);
    t.wMinute = static_cast<WORD>(w.minute);
    t.wSecond = static_cast<WORD>(w.second);
    t.wMilliseconds = static_cast<WORD>(w.msec);
    // Day 0 gives 11 % 7 = 4, a Thursday, which fits a count from 1970-01-01. Adding 11 rather
    // than 4 keeps the sum positive for earlier days, where % 7 can reach -6.
    t.wDayOfWeek = static_cast<WORD>((wire::daysFromCivil(w.year, w.month, w.day) % 7 + 11) % 7);
    return t;
}

} // namespace

void packDate(const SYSTEMTIME& st, uint32_t& date)
{
    // Year in bits 0-10, month in 11-14, day in 15-19: 2024-03-15 packs to 0x79FE8. The year sits
    // lowest, so raw packed values do not sort by date. Bits 20-31 of the target are kept.
    const uint32_t v = (st.wYear & 0x7FFu) | (st.wMonth & 0xFu) << 11 | (st.wDay & 0x1Fu) << 15;
    date = (date & ~kDateMask) | v;
}

void packTime(const SYSTEMTIME& st, PackedTime& out)
{
    packDate(st, out.date);
    // Hour, minute, second and millisecond from the lowest bit up: 12:34:56.789 packs to
    // 0x62BC44C. Bits 27-31 of the target are kept.
    const uint32_t v =
        (st.wHour & 0x1Fu) | (st.wMinute & 0x3Fu) << 5 | (st.wSecond & 0x3Fu) << 11 | (st.wMilliseconds & 0x3FFu) << 17;
    out.time = (out.time & ~kTimeMask) | v;
}

SYSTEMTIME unpackDate(uint32_t date)
{
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(date & 0x7FF);
    t.wMonth = static_cast<WORD>(date >> 11 & 0xF);
    t.wDay = static_cast<WORD>(date >> 15 & 0x1F);
    return t;
}

SYSTEMTIME unpackTime(const PackedTime& in)
{
    SYSTEMTIME t = unpackDate(in.date);
    t.wHour = static_cast<WORD>(in.time & 0x1F);
    t.wMinute = static_cast<WORD>(in.time >> 5 & 0x3F);
    t.wSecond = static_cast<WORD>(in.time >> 11 & 0x3F);
    t.wMilliseconds = static_cast<WORD>(in.time >> 17 & 0x3FF);
    return t;
}

// Milliseconds are dropped, and 0 is returned for a year before 1900 or a bad month.
int64_t calendarSeconds(const SYSTEMTIME& t)
{
    if (t.wYear < 1900 || t.wMonth < 1 || t.wMonth > 12) return 0;
    return wire::daysFromCivil(t.wYear, t.wMonth, t.wDay) * 86400 + t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
}

// Carries across days: 23:59:50 plus 20 seconds is 00:00:10 on the next day. A time with a bad
// month comes back unchanged.
SYSTEMTIME addSeconds(const SYSTEMTIME& t, int64_t seconds)
{
    if (t.wMonth < 1 || t.wMonth > 12) return t;
    return fromWall(wire::wallFromMs(wire::wallMs(wall(t)) + seconds * 1000));
}

// Nothing is carried over, so the parts must already be in range.
SYSTEMTIME atTime(const SYSTEMTIME& day, int hour, int minute, int second, int msec)
{
    SYSTEMTIME t{};
    t.wYear = day.wYear;
    t.wMonth = day.wMonth;
    t.wDay = day.wDay;
    t.wDayOfWeek = day.wDayOfWeek;
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    t.wMilliseconds = static_cast<WORD>(msec);
    return t;
}

// The weekday is left out, so an unpacked time still equals its source.
bool sameTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond && a.wMilliseconds == b.wMilliseconds;
}

SYSTEMTIME fromFileTime(uint64_t fileTime)
{
    // beyond year 9999 (and before 1601) nothing is a valid time
    if (fileTime > 2650467743999999999ull) return SYSTEMTIME{};
    return fromWall(wire::wallFromMs(wire::wallMsFromFileTime(fileTime)));
}

std::vector<uint8_t> decodeBase64(const std::string& text)
{
    return wire::unbase64(text);
}

size_t reportedLength(const std::vector<uint8_t>& bytes)
{
    // Only trailing zeros are dropped: 1, 0, 2, 0, 0 counts as 3, and all zeros as 0.
    size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == 0) --n;
    return n;
}

bool julianAt(const std::vector<uint8_t>& bytes, size_t i, double& out)
{
    if (i >= bytes.size() / 8) return false;
    uint64_t bits = 0;
    // Assembles a little-endian double whatever the host's byte order. The index counts whole
    // doubles, so 20 bytes hold only 0 and 1.
    for (int b = 7; b >= 0; --b) bits = bits << 8 | bytes[i * 8 + static_cast<size_t>(b)];
    std::memcpy(&out, &bits, 8);
    return true;
}

SYSTEMTIME fromJulian(double jd)
{
    // 2305813.5 is 1601-01-01, 5373484.5 is 10000-01-01
    if (!std::isfinite(jd) || jd < 2305813.5 || jd >= 5373484.5) return SYSTEMTIME{};
    return fromWall(wire::wallFromMs(wire::wallMsFromJulian(jd)));
}

double toJulian(const SYSTEMTIME& t)
{
    return wire::julianFromWallMs(wire::wallMs(wall(t)));
}

PlaySpan makeSpan(const SYSTEMTIME& start, const SYSTEMTIME& end, int channel)
{
    PlaySpan s;
    packTime(start, s.start);
    packTime(end, s.end);
    s.cursor = s.start;
    // Only the low five bits of the channel are kept, so 33 would be stored as 1.
    s.flags = (static_cast<uint32_t>(channel) & 31) | kSpanFlags;
    return s;
}
