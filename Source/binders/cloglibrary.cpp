/*
 * Connects a file's log calls to the log library and drops them when it is not there. Binding
 * resolves the entries and initialises the library; unbinding runs the reverse, and m_module keeps
 * either from happening twice in a row. The log calls only read the stored entries.
 */
#include "binders/cloglibrary.h"
#include "win/loader.h"

#include <cstdarg>

namespace
{
// an address inside the file this binder is linked into
void anchor() {}
} // namespace

CLogLibrary::CLogLibrary()
{
    bind();
    oxwyn::addModuleStep(this);
}

CLogLibrary::~CLogLibrary()
{
    oxwyn::removeModuleStep(this);
    unbind();
}

void CLogLibrary::bind()
{
    if (m_module) return;
    m_module = win::loadBeside(reinterpret_cast<const void*>(&anchor), kPendrelLibrary);
    win::bindProcs(m_module,
                   {win::procEntry("_PendrelA", m_pendrelA), win::procEntry("_PendrelW", m_pendrelW),
                    win::procEntry("_PendrelExA", m_pendrelExA), win::procEntry("_PendrelExW", m_pendrelExW),
                    win::procEntry("_PendrelInit", m_pendrelInit), win::procEntry("_PendrelTerm", m_pendrelTerm)});
    // Runs per binder, not per process: two binders in one file initialise twice and later
    // terminate twice, so the calls stay paired.
    if (m_pendrelInit) m_pendrelInit();
}

void CLogLibrary::unbind()
{
    if (!m_module) return;
    // Terminate lies inside the library, so it has to run before the library is freed.
    if (m_pendrelTerm) m_pendrelTerm();
    FreeLibrary(m_module);
    m_module = nullptr;
    m_pendrelA = nullptr;
    m_pendrelW = nullptr;
    m_pendrelExA = nullptr;
    m_pendrelExW = nullptr;
    m_pendrelInit = nullptr;
    m_pendrelTerm = nullptr;
}

void CLogLibrary::moduleLoad()
{
    bind();
}

void CLogLibrary::moduleUnload()
{
    unbind();
}

void CLogLibrary::logExW(const char16_t* source, int level, int code, const char16_t* format, ...)
{
    // Null when the library or this entry is missing; the line is then dropped. The entry takes a
    // va_list, so the arguments are passed on unformatted.
    const PendrelExWFn fn = m_pendrelExW;
    if (!fn) return;
    va_list args;
    va_start(args, format);
    fn(source, level, code, format, args);
    va_end(args);
}

void CLogLibrary::logExA(const char* source, int level, int code, const char* format, ...)
{
    const PendrelExAFn fn = m_pendrelExA;
    if (!fn) return;
    va_list args;
    va_start(args, format);
    fn(source, level, code, format, args);
    va_end(args);
}
