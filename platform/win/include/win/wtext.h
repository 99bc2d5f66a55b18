#pragma once

// 16-bit texts of the PC suite: the Parts' wchar_t buffers are char16_t buffers (wchar_t is 4 bytes here). Copies
// into fixed buffers refuse what does not fit rather than cutting it; "%s\\%s" and ".\\" paths are joined with "/".

#include "win/types.h"

#include <cstdarg>
#include <string>

namespace win
{

// length of a NUL-terminated 16-bit text (0 for null)
WIN_EXPORT size_t wlen(const char16_t* s);
// copies src into dst[capacity] with its NUL; false (dst left empty) when it does not fit
WIN_EXPORT bool wcopy(char16_t* dst, size_t capacity, const char16_t* src);
WIN_EXPORT bool wcopy(char16_t* dst, size_t capacity, const std::u16string& src);

WIN_EXPORT std::string toUtf8(const char16_t* s);
WIN_EXPORT std::string toUtf8(const std::u16string& s);
WIN_EXPORT std::u16string fromUtf8(const std::string& s);

// printf-style formatting of a 16-bit format. Conversions as printf's, with these for texts: %s and %ls take a
// char16_t* (the wide calls' %s), %hs and %S a char*, %c a char16_t (passed as int); a null text prints "(null)".
WIN_EXPORT std::u16string wvformat(const char16_t* format, va_list args);
WIN_EXPORT std::u16string wformat(const char16_t* format, ...);
// the same for an 8-bit format (vsnprintf into a string of any length)
WIN_EXPORT std::string vformat(const char* format, va_list args);
WIN_EXPORT std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A Windows path or path pattern turned into ours: every "\\" becomes "/" (".\\x" stays relative to the current
// folder). Used wherever the Parts build "%s\\%s" texts.
WIN_EXPORT std::u16string toNativePath(const char16_t* path);
WIN_EXPORT std::u16string toNativePath(const std::u16string& path);
// folder + "/" + name
WIN_EXPORT std::u16string joinPath(const std::u16string& folder, const std::u16string& name);

} // namespace win
