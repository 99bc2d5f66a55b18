#pragma once

// The log binder: one per source file of a PC file, built in static start-up. It loads "Pendrel.dll" from its own
// file's folder, resolves the six entry points by name and initialises the library once per binder; the file's
// unload steps terminate it and free it. Without the library (or an entry point) logging does nothing and nothing
// fails. Read-only after load; log calls come from any thread without a lock.
//
// Log levels: 0 information, 2 error, 3 notice (state changes, engine notifications), 6 detail. Formats are the
// caller's own constant texts (a literal is required), never outside text; wide "%s" takes a char16_t*.

#include "binders/moduleruntime.h"
#include "maker/pendrel.h"
#include "win/types.h"

#include <cstddef>

class CLogLibrary : public oxwyn::ModuleStep
{
public:
    CLogLibrary();
    ~CLogLibrary() override;
    CLogLibrary(const CLogLibrary&) = delete;
    CLogLibrary& operator=(const CLogLibrary&) = delete;

    bool isBound() const { return m_pendrelExW != nullptr; }

    // the calls behind Log, LogEx and LogA
    void logExW(const char16_t* source, int level, int code, const char16_t* format, ...);
    void logExA(const char* source, int level, int code, const char* format, ...) __attribute__((format(printf, 5, 6)));

    void moduleLoad() override;
    void moduleUnload() override;

private:
    void bind();
    void unbind();

    HMODULE m_module = nullptr;
    PendrelAFn m_pendrelA = nullptr;
    PendrelWFn m_pendrelW = nullptr;
    PendrelExAFn m_pendrelExA = nullptr;
    PendrelExWFn m_pendrelExW = nullptr;
    PendrelInitFn m_pendrelInit = nullptr;
    PendrelTermFn m_pendrelTerm = nullptr;
};

// A line at a level under the file's source name.
template <size_t N, typename... Args>
void Log(CLogLibrary& log, const char16_t* source, int level, const char16_t (&format)[N], Args... args)
{
    log.logExW(source, level, 0, format, args...);
}
// The same with an error code beside the line.
template <size_t N, typename... Args>
void LogEx(CLogLibrary& log, const char16_t* source, int level, int code, const char16_t (&format)[N], Args... args)
{
    log.logExW(source, level, code, format, args...);
}
// A line in narrow text.
template <size_t N, typename... Args>
void LogA(CLogLibrary& log, const char* source, int level, const char (&format)[N], Args... args)
{
    log.logExA(source, level, 0, format, args...);
}
// A buffer is never a format.
template <size_t N, typename... Args> void Log(CLogLibrary&, const char16_t*, int, char16_t (&)[N], Args...) = delete;
template <size_t N, typename... Args>
void LogEx(CLogLibrary&, const char16_t*, int, int, char16_t (&)[N], Args...) = delete;
template <size_t N, typename... Args> void LogA(CLogLibrary&, const char*, int, char (&)[N], Args...) = delete;

// The log levels.
constexpr int LOG_INFO = 0;
constexpr int LOG_ERROR = 2;
constexpr int LOG_NOTICE = 3;
constexpr int LOG_DETAIL = 6;
