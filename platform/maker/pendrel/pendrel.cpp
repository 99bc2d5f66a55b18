// Our stand-in for the maker's logging library: one line per call in an owner-only file under the user's data
// folder.
#include "maker/pendrel.h"
#include "maker/pendrelsim.h"
#include "win/clock.h"
#include "win/wtext.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define PENDREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// Never destroyed: binders of other libraries call term from their own static destruction at exit.
struct State {
    std::mutex mutex;
    int inits = 0; // guarded by mutex
    int terms = 0; // guarded by mutex
    int lines = 0; // guarded by mutex
    int fd = -1;   // guarded by mutex
};

State& state()
{
    static State* s = new State;
    return *s;
}

std::string logPath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (data && *data == '/') {
        folder = data;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || *home != '/') return {};
        folder = std::string(home) + "/.local/share";
    }
    return folder + "/" + kPendrelLogFile;
}

// the folder and every missing folder above it, owner-only
void makeFolders(const std::string& folder)
{
    for (size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1))
        ::mkdir(folder.substr(0, at).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
}

// one line: no line breaks or other control characters from the text
std::string clean(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

void writeLine(const std::string& source, int level, const int* code, const std::string& text)
{
    SYSTEMTIME t{};
    GetLocalTime(&t);
    std::string line = win::format("%04d-%02d-%02d %02d:%02d:%02d.%03d [%s] %d ", t.wYear, t.wMonth, t.wDay, t.wHour,
                                   t.wMinute, t.wSecond, t.wMilliseconds, clean(source).c_str(), level);
    if (code) line += win::format("(%d) ", *code);
    line += clean(text) + "\n";
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.fd < 0) {
        const std::string path = logPath();
        if (path.empty()) return;
        makeFolders(path.substr(0, path.rfind('/')));
        s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (s.fd < 0) return;
        ::fchmod(s.fd, 0600);
    }
    if (::write(s.fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) ++s.lines;
}

} // namespace

PENDREL_EXPORT void _PendrelA(const char* source, int level, const char* format, va_list args)
{
    writeLine(source ? source : "", level, nullptr, win::vformat(format, args));
}

PENDREL_EXPORT void _PendrelW(const char16_t* source, int level, const char16_t* format, va_list args)
{
    writeLine(win::toUtf8(source), level, nullptr, win::toUtf8(win::wvformat(format, args)));
}

PENDREL_EXPORT void _PendrelExA(const char* source, int level, int code, const char* format, va_list args)
{
    writeLine(source ? source : "", level, &code, win::vformat(format, args));
}

PENDREL_EXPORT void _PendrelExW(const char16_t* source, int level, int code, const char16_t* format, va_list args)
{
    writeLine(win::toUtf8(source), level, &code, win::toUtf8(win::wvformat(format, args)));
}

PENDREL_EXPORT int _PendrelInit()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.inits;
    return 1;
}

PENDREL_EXPORT void _PendrelTerm()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.terms;
    // the last term closes the file; a later line opens it again
    if (s.terms >= s.inits && s.fd >= 0) {
        ::close(s.fd);
        s.fd = -1;
    }
}

PENDREL_EXPORT void PendrelSim_Counts(int* inits, int* terms, int* lines)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (inits) *inits = s.inits;
    if (terms) *terms = s.terms;
    if (lines) *lines = s.lines;
}
