#pragma once

// The fixed records that the PC suite's interfaces pass: records without pointers keep their Windows sizes (asserted);
// records with pointers are pointer-sized (both ends are ours, nothing stores or sends them).

#include "win/types.h"

#include <ctime>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

// 100-nanosecond intervals since 1601-01-01 00:00:00, in two halves.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
static_assert(sizeof(FILETIME) == 8);

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
static_assert(sizeof(LARGE_INTEGER) == 8);

struct POINT {
    LONG x;
    LONG y;
};
static_assert(sizeof(POINT) == 8);

struct SIZE {
    LONG cx;
    LONG cy;
};
static_assert(sizeof(SIZE) == 8);

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
static_assert(sizeof(RECT) == 16);

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// four-character codes of BITMAPINFOHEADER::biCompression
constexpr DWORD makeFourCC(char a, char b, char c, char d)
{
    return static_cast<DWORD>(static_cast<BYTE>(a)) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 8) |
           (static_cast<DWORD>(static_cast<BYTE>(c)) << 16) | (static_cast<DWORD>(static_cast<BYTE>(d)) << 24);
}
constexpr DWORD BI_RGB = 0;
constexpr DWORD FOURCC_YUY2 = makeFourCC('Y', 'U', 'Y', '2');
constexpr DWORD FOURCC_IYUV = makeFourCC('I', 'Y', 'U', 'V');

#pragma pack(push, 1)
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18);
constexpr WORD WAVE_FORMAT_PCM = 1;

// One buffer queued to the audio output (pointer-sized fields).
struct WAVEHDR {
    char* lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
constexpr DWORD WHDR_DONE = 0x01;
constexpr DWORD WHDR_PREPARED = 0x02;
constexpr DWORD WHDR_INQUEUE = 0x10;

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
static_assert(sizeof(GUID) == 16);
using IID = GUID;
using CLSID = GUID;
constexpr bool IsEqualGUID(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
constexpr bool operator==(const GUID& a, const GUID& b)
{
    return IsEqualGUID(a, b);
}
constexpr bool operator!=(const GUID& a, const GUID& b)
{
    return !IsEqualGUID(a, b);
}

constexpr int LF_FACESIZE = 32;
struct LOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92);
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// Conversions between the time records. FILETIME counts from 1601 in UTC; SYSTEMTIME is the broken-down form. Each
// returns FALSE for an impossible value.
WIN_EXPORT BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st);
WIN_EXPORT BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft);

namespace win
{
constexpr ULONGLONG kFileTimeUnixEpoch = 116444736000000000ull; // 1970-01-01 in FILETIME units
constexpr ULONGLONG kFileTimePerSecond = 10000000ull;

constexpr ULONGLONG fileTimeValue(const FILETIME& ft)
{
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}
constexpr FILETIME makeFileTime(ULONGLONG v)
{
    return FILETIME{static_cast<DWORD>(v & 0xffffffffu), static_cast<DWORD>(v >> 32)};
}
// seconds since 1970 (UTC) of a FILETIME and back; times before 1970 are negative
WIN_EXPORT int64_t fileTimeToUnix(const FILETIME& ft);
WIN_EXPORT FILETIME unixToFileTime(int64_t seconds);
// a local SYSTEMTIME to seconds since 1970 (mktime; 0 for a year below 1900) and back
WIN_EXPORT int64_t localSystemTimeToUnix(const SYSTEMTIME& st);
WIN_EXPORT SYSTEMTIME unixToLocalSystemTime(int64_t seconds);
// true when year, month and day are all non-zero
constexpr bool isTimeSet(const SYSTEMTIME& st)
{
    return st.wYear != 0 && st.wMonth != 0 && st.wDay != 0;
}
} // namespace win
