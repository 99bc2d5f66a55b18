/*
 * Keeps one last-error code per thread and converts between FILETIME ticks, SYSTEMTIME fields and
 * Unix seconds. FileTimeToSystemTime and SystemTimeToFileTime go through a day count relative to
 * 1970, using the day number of 1601-01-01 as the offset between the two epochs. The local-time
 * pair at the end relies on mktime and localtime_r instead, so its results depend on the time zone
 * of the process.
 */
#include "win/records.h"

namespace
{

thread_local DWORD t_lastError = ERROR_SUCCESS;

// days since 1970-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's civil-date algorithms)
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // January and February count as the end of the previous year, which puts a leap day last in
    // its year.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives era -1 and leaves yoe = 399, never a
    // negative value.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within a year that starts in March: March 1 gives 0 + 1 - 1 = 0, February 29 gives 337 +
    // 29 - 1 = 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March = 0, so mp 10 is January (10 - 9 = 1) and belongs to the next
    // calendar year, which the line below adds.
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

bool isLeap(unsigned y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned daysInMonth(unsigned y, unsigned m)
{
    static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so callers must have verified 1 to 12.
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

} // namespace

DWORD GetLastError()
{
    return t_lastError;
}
void SetLastError(DWORD code)
{
    t_lastError = code;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st)
{
    if (!ft || !st) return FALSE;
    const ULONGLONG v = win::fileTimeValue(*ft);
    // Values with the top bit set are rejected; the limit also keeps the year within a WORD.
    if (v >= 0x8000000000000000ull) return FALSE;
    // A tick is 100 ns, so 10000 make a millisecond; any finer remainder is dropped.
    const ULONGLONG totalMs = v / 10000;
    // days since 1970 (1601 lies before it)
    const int64_t days = static_cast<int64_t>(totalMs / 86400000ull) + daysFromCivil(1601, 1, 1);
    const ULONGLONG msOfDay = totalMs % 86400000ull;
    int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(m);
    st->wDay = static_cast<WORD>(d);
    // 1970-01-01 was a Thursday
    st->wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 4) % 7);
    st->wHour = static_cast<WORD>(msOfDay / 3600000);
    st->wMinute = static_cast<WORD>(msOfDay / 60000 % 60);
    st->wSecond = static_cast<WORD>(msOfDay / 1000 % 60);
    st->wMilliseconds = static_cast<WORD>(msOfDay % 1000);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft)
{
    if (!st || !ft) return FALSE;
    // The month test must stay ahead of daysInMonth, which relies on it through short-circuit
    // evaluation. wDayOfWeek is not consulted.
    if (st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
        st->wDay > daysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59 ||
        st->wMilliseconds > 999)
        return FALSE;
    // The year check makes this zero or more, so the unsigned cast below keeps the value.
    const int64_t days = daysFromCivil(st->wYear, st->wMonth, st->wDay) - daysFromCivil(1601, 1, 1);
    const ULONGLONG ms = static_cast<ULONGLONG>(days) * 86400000ull + st->wHour * 3600000ull + st->wMinute * 60000ull +
                         st->wSecond * 1000ull + st->wMilliseconds;
    *ft = win::makeFileTime(ms * 10000);
    return TRUE;
}

namespace win
{

int64_t fileTimeToUnix(const FILETIME& ft)
{
    return (static_cast<int64_t>(fileTimeValue(ft)) - static_cast<int64_t>(kFileTimeUnixEpoch)) /
           static_cast<int64_t>(kFileTimePerSecond);
}

FILETIME unixToFileTime(int64_t seconds)
{
    // The sum is signed, so negative seconds move back from the 1970 offset before the cast.
    return makeFileTime(static_cast<ULONGLONG>(seconds * static_cast<int64_t>(kFileTimePerSecond) +
                                               static_cast<int64_t>(kFileTimeUnixEpoch)));
}

int64_t localSystemTimeToUnix(const SYSTEMTIME& st)
{
    // Zero is also the result for 1970 itself, so callers can't tell the two apart.
    if (st.wYear < 1900) return 0;
    struct tm t {
    };
    t.tm_year = st.wYear - 1900;
    t.tm_mon = st.wMonth - 1;
    t.tm_mday = st.wDay;
    t.tm_hour = st.wHour;
    t.tm_min = st.wMinute;
    t.tm_sec = st.wSecond;
    // A negative value makes mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}

SYSTEMTIME unixToLocalSystemTime(int64_t seconds)
{
    SYSTEMTIME st{};
    const time_t t = static_cast<time_t>(seconds);
    struct tm local {
    };
    // A failed conversion returns all fields zero, which localSystemTimeToUnix turns into 0.
    if (!localtime_r(&t, &local)) return st;
    st.wYear = static_cast<WORD>(local.tm_year + 1900);
    st.wMonth = static_cast<WORD>(local.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    st.wDay = static_cast<WORD>(local.tm_mday);
    st.wHour = static_cast<WORD>(local.tm_hour);
    st.wMinute = static_cast<WORD>(local.tm_min);
    st.wSecond = static_cast<WORD>(local.tm_sec);
    return st;
}

} // namespace win
