#pragma once

// The search pane's time forms: the connector's packed date and time words, the calendar-second comparisons of the
// play state, the day data of the answers (base64 of little-endian Julian dates) and one period of a channel.

#include "win/records.h"

#include <cstdint>
#include <string>
#include <vector>

// A date word and a time word. Date: year bits 0-10, month 11-14, day 15-19. Time: hour bits 0-4, minute 5-10,
// second 11-16, milliseconds 17-26. Other bits are kept by packing and ignored by unpacking.
struct PackedTime {
    uint32_t date = 0;
    uint32_t time = 0;
};

void packTime(const SYSTEMTIME& st, PackedTime& out);
SYSTEMTIME unpackTime(const PackedTime& in);
// only the date word (year, month, day) of st
void packDate(const SYSTEMTIME& st, uint32_t& date);
SYSTEMTIME unpackDate(uint32_t date);

// seconds since 1970 of the wall time; 0 for a year below 1900
int64_t calendarSeconds(const SYSTEMTIME& t);
// t moved by seconds, as a wall time (milliseconds kept)
SYSTEMTIME addSeconds(const SYSTEMTIME& t, int64_t seconds);
// the date of day at hour:minute:second.msec
SYSTEMTIME atTime(const SYSTEMTIME& day, int hour, int minute, int second, int msec = 0);
bool sameTime(const SYSTEMTIME& a, const SYSTEMTIME& b); // every field but the day of week
SYSTEMTIME fromFileTime(uint64_t fileTime);

// The session text of day data: base64 as the recorder writes it. Characters outside the alphabet are skipped and
// a last group shorter than four characters gives the bytes it holds.
std::vector<uint8_t> decodeBase64(const std::string& text);
// the decoded length the answer would report: the bytes less the trailing zero bytes
size_t reportedLength(const std::vector<uint8_t>& bytes);
// the Julian date at index i of the decoded data; false when it lies past the data
bool julianAt(const std::vector<uint8_t>& bytes, size_t i, double& out);
// an astronomical Julian date as a wall time (rounded to the millisecond); all zero outside years 1601-9999
SYSTEMTIME fromJulian(double jd);
// the astronomical Julian date of a wall time
double toJulian(const SYSTEMTIME& t);

// One recorded or event period of a channel on the pane's day.
struct PlaySpan {
    PackedTime start;
    PackedTime end;
    PackedTime cursor;
    uint32_t flags = 0; // channel in bits 0-4, bits 6-12 set when made

    int channel() const { return static_cast<int>(flags & 31); }
};
constexpr uint32_t kSpanFlags = 0x1FC0;
PlaySpan makeSpan(const SYSTEMTIME& start, const SYSTEMTIME& end, int channel);
