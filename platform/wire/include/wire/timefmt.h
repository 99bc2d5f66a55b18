// Times and day data as the XML answers carry them: the recorder's local wall-clock time (no zone shift) as
// FILETIME stamps, "YYYY-MM-DD hh:mm:ss" texts and astronomical Julian dates, and base64 of little-endian doubles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wire
{

// A broken-down wall-clock time.
struct WallTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, msec = 0;
};

// A date of the calendar the times use: years 1601-9999, months 1-12, days of the month.
bool validDate(int year, int month, int day);
// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back. Defined for any values; a date that is not
// valid gives the days of where it would fall.
int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(int64_t days, int& year, int& month, int& day);
// Milliseconds since 1970-01-01 00:00 of a wall time read as if it were UTC, and back.
int64_t wallMs(const WallTime& t);
WallTime wallFromMs(int64_t ms);

uint64_t fileTimeFromWallMs(int64_t ms);
int64_t wallMsFromFileTime(uint64_t ft);
double julianFromWallMs(int64_t ms);
int64_t wallMsFromJulian(double jd);

// "%04d-%02d-%02d %02d:%02d:%02d" and, with msec, ".%03d".
std::string timeText(const WallTime& t, bool msec = false);
std::string dateText(const WallTime& t); // "%04d-%02d-%02d"
// Reads "YYYY-MM-DD[ hh:mm:ss[.mmm]]"; false for anything else or a field out of range.
bool parseTimeText(const std::string& s, WallTime& out);

std::string base64(const uint8_t* p, size_t n);
std::vector<uint8_t> unbase64(const std::string& s);
// The session text of "julian" day data, and back.
std::string julianBlob(const std::vector<double>& dates);
std::vector<double> julianValues(const std::string& blob);

} // namespace wire
