/*
 * Converts wall-clock times between calendar fields, milliseconds since 1970, file times and
 * Julian dates, and to and from text. Milliseconds are the common form: the calendar, file time
 * and Julian functions each convert to or from them. No time zone is applied anywhere. The base64
 * functions at the end carry lists of Julian dates as text, 8 bytes per date.
 */
#include "wire/timefmt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace wire
{

namespace
{

constexpr int64_t kDayMs = 86400000;
constexpr uint64_t kFileTimeEpoch = 116444736000000000ull; // 1601 to 1970 in 100 ns
constexpr double kJulianEpoch = 2440587.5;                 // 1970-01-01 00:00

int64_t floorDiv(int64_t a, int64_t b)
{
    // C++ division truncates toward zero; this rounds down. -1 / 1000 gives 0, minus 1 for the
    // mixed signs and remainder, so -1.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

int daysIn(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

bool validDate(int year, int month, int day)
{
    // daysIn indexes its table by month, so the month test has to come first.
    return year >= 1601 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month);
}

int64_t daysFromCivil(int year, int month, int day)
{
    // Years are counted from March, which puts the leap day last. January and February belong to
    // the year before.
    const int64_t y = int64_t(year) - (month <= 2);
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Day of the March-based year from 0: 1 March gives 0, 1 April (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (int64_t(month) + (month > 2 ? -3 : 9)) + 2) / 5 + int64_t(day) - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. That date has era 4 and
    // doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so the division does not run into the next year. The last
    // day of an era, 146096, becomes 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // mp 0 to 9 are March to December; 10 and 11 are January and February, for which the next line
    // adds the year back.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

int64_t wallMs(const WallTime& t)
{
    return daysFromCivil(t.year, t.month, t.day) * kDayMs + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL +
           t.msec;
}

WallTime wallFromMs(int64_t ms)
{
    WallTime t;
    // Rounding down keeps rest non-negative before 1970: -1 ms is day -1 with rest 86399999, so
    // 1969-12-31 23:59:59.999.
    const int64_t days = floorDiv(ms, kDayMs);
    int64_t rest = ms - days * kDayMs;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rest / 3600000);
    rest %= 3600000;
    t.minute = int(rest / 60000);
    rest %= 60000;
    t.second = int(rest / 1000);
    t.msec = int(rest % 1000);
    return t;
}

uint64_t fileTimeFromWallMs(int64_t ms)
{
    // Before 1970 the product is negative; the unsigned sum wraps and still comes out right for
    // times since 1601.
    return kFileTimeEpoch + uint64_t(ms * 10000);
}

int64_t wallMsFromFileTime(uint64_t ft)
{
    return (int64_t(ft) - int64_t(kFileTimeEpoch)) / 10000;
}

double julianFromWallMs(int64_t ms)
{
    return kJulianEpoch + double(ms) / double(kDayMs);
}

int64_t wallMsFromJulian(double jd)
{
    // A double near 2.4 million days has steps of about 40 microseconds, so truncating could land
    // a millisecond low; rounding restores it.
    return int64_t(std::llround((jd - kJulianEpoch) * double(kDayMs)));
}

std::string timeText(const WallTime& t, bool msec)
{
    char buf[48];
    if (msec)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second, t.msec);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
    return buf;
}

std::string dateText(const WallTime& t)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

// Accepts a date, optionally followed by a time and then by milliseconds. out is written only on
// success.
bool parseTimeText(const std::string& s, WallTime& out)
{
    WallTime t;
    t.hour = t.minute = t.second = t.msec = 0;
    int used = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &used) != 3) return false;
    const char* rest = s.c_str() + used;
    if (*rest) {
        int n2 = 0;
        // %n is not counted in the result, so 3 means all three numbers were read, and n2 tells
        // where the text goes on.
        if (std::sscanf(rest, " %2d:%2d:%2d%n", &t.hour, &t.minute, &t.second, &n2) != 3) return false;
        rest += n2;
        if (*rest == '.') {
            int n3 = 0;
            if (std::sscanf(rest, ".%3d%n", &t.msec, &n3) != 1) return false;
            rest += n3;
        }
        if (*rest) return false;
    }
    if (!validDate(t.year, t.month, t.day)) return false;
    // %d also accepts a minus sign, so the lower bounds are needed.
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59 || t.msec < 0)
        return false;
    out = t;
    return true;
}

std::string base64(const uint8_t* p, size_t n)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    for (size_t i = 0; i < n; i += 3) {
        // Missing bytes count as zero: a lone 0x4D gives 0x4D0000, and so TQ==.
        const uint32_t v =
            uint32_t(p[i]) << 16 | (i + 1 < n ? uint32_t(p[i + 1]) << 8 : 0) | (i + 2 < n ? p[i + 2] : 0);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += i + 1 < n ? kAlphabet[v >> 6 & 63] : '=';
        out += i + 2 < n ? kAlphabet[v & 63] : '=';
    }
    return out;
}

std::vector<uint8_t> unbase64(const std::string& s)
{
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    for (const char c : s) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            continue; // padding and white space
        acc = acc << 6 | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Older bits above the byte are cut by the cast. Fewer than 8 bits left at the end are
            // dropped: TQ== holds 12 bits and gives one byte.
            out.push_back(uint8_t(acc >> bits));
        }
    }
    return out;
}

std::string julianBlob(const std::vector<double>& dates)
{
    std::vector<uint8_t> bytes(dates.size() * 8);
    for (size_t i = 0; i < dates.size(); ++i) {
        uint64_t bits;
        std::memcpy(&bits, &dates[i], 8);
        // Stored low byte first whatever the host order; julianValues reverses this.
        for (int b = 0; b < 8; ++b) bytes[i * 8 + size_t(b)] = uint8_t(bits >> (8 * b));
    }
    return base64(bytes.data(), bytes.size());
}

std::vector<double> julianValues(const std::string& blob)
{
    const std::vector<uint8_t> bytes = unbase64(blob);
    // Bytes after the last full group of 8 are ignored.
    std::vector<double> out(bytes.size() / 8);
    for (size_t i = 0; i < out.size(); ++i) {
        uint64_t bits = 0;
        for (int b = 7; b >= 0; --b) bits = bits << 8 | bytes[i * 8 + size_t(b)];
        std::memcpy(&out[i], &bits, 8);
    }
    return out;
}

} // namespace wire
