#pragma once

// The maker's logging library "Pendrel.dll" (Pendrel.so here): its six entry points, bound by name. Every call
// may come from any thread. A line is written per call: local time, source, level (and the code of the extended
// calls), then the text formatted from format and args. Formats are always the caller's own constants.

#include <cstdarg>

extern "C" {
using PendrelAFn = void (*)(const char* source, int level, const char* format, va_list args);
using PendrelWFn = void (*)(const char16_t* source, int level, const char16_t* format, va_list args);
using PendrelExAFn = void (*)(const char* source, int level, int code, const char* format, va_list args);
using PendrelExWFn = void (*)(const char16_t* source, int level, int code, const char16_t* format, va_list args);
// Each init wants its term; lines are written between the first init and the last term. Init returns 1.
using PendrelInitFn = int (*)();
using PendrelTermFn = void (*)();
}

constexpr const char16_t* kPendrelLibrary = u"Pendrel.dll";
