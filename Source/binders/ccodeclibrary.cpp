/*
 * Loads the codec library from the folder of the file this code is linked into, fills the table of
 * its entry points and takes both back on unload. The constructor and the load step share bind,
 * the destructor and the unload step share unbind. A set m_module makes a second bind do nothing,
 * and a null one a second unbind.
 */
#include "binders/ccodeclibrary.h"
#include "win/loader.h"

namespace
{
// an address inside the file this binder is linked into
void anchor() {}
} // namespace

CCodecLibrary::CCodecLibrary(CLogLibrary& log, const char16_t* source) : m_log(log), m_source(source)
{
    bind();
    oxwyn::addModuleStep(this);
}

CCodecLibrary::~CCodecLibrary()
{
    // Leaves the list first, so no later walk over the steps reaches a destroyed binder.
    oxwyn::removeModuleStep(this);
    unbind();
}

void CCodecLibrary::bind()
{
    if (m_module) return;
    m_module = win::loadBeside(reinterpret_cast<const void*>(&anchor), kBrantleLibrary);
    if (!m_module) {
        // The flag survives unbind, so a file loaded again without the library does not repeat the
        // line.
        if (!m_missingLogged) Log(m_log, m_source, LOG_ERROR, u"Brantle.dll LoadLibrary failed (%d)", GetLastError());
        m_missingLogged = true;
    }
    win::bindProcs(m_module,
                   {win::procEntry("BrantleCreate", BrantleCreate), win::procEntry("BrantleDelete", BrantleDelete),
                    win::procEntry("BrantleDecodeVideo", BrantleDecodeVideo),
                    win::procEntry("BrantleDecodeAudio", BrantleDecodeAudio),
                    win::procEntry("BrantleEncodeVideo", BrantleEncodeVideo)});
}

void CCodecLibrary::unbind()
{
    if (!m_module) return;
    FreeLibrary(m_module);
    m_module = nullptr;
    // The entries point into the freed library; null lets callers see that there is no codec.
    BrantleCreate = nullptr;
    BrantleDelete = nullptr;
    BrantleDecodeVideo = nullptr;
    BrantleDecodeAudio = nullptr;
    BrantleEncodeVideo = nullptr;
}

void CCodecLibrary::moduleLoad()
{
    bind();
}

void CCodecLibrary::moduleUnload()
{
    unbind();
}
