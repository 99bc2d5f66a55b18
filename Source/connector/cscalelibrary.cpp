/*
 * Keeps the scaler's entries bound while the file is loaded and packs them with the codec's into
 * one CodecEntries. The constructor binds before it registers as a module step, so a moduleLoad
 * that follows finds the module set and does nothing; after an unload it binds again.
 */
#include "connector/cscalelibrary.h"

#include "win/loader.h"

namespace
{
void anchor() {}
} // namespace

CScaleLibrary::CScaleLibrary()
{
    bind();
    oxwyn::addModuleStep(this);
}

CScaleLibrary::~CScaleLibrary()
{
    oxwyn::removeModuleStep(this);
    unbind();
}

void CScaleLibrary::bind()
{
    if (m_module) return;
    m_module = win::loadBeside(reinterpret_cast<const void*>(&anchor), kKescaleLibrary);
    win::bindProcs(m_module,
                   {win::procEntry("KescaleCreate", KescaleCreate), win::procEntry("KescaleDelete", KescaleDelete),
                    win::procEntry("KescaleScale", KescaleScale)});
}

void CScaleLibrary::unbind()
{
    if (m_module) FreeLibrary(m_module);
    m_module = nullptr;
    KescaleCreate = nullptr;
    KescaleDelete = nullptr;
    KescaleScale = nullptr;
}

// Copies the pointers as they are now, nulls included. A copy taken before unbind() does not
// follow it and has to be made again after a new bind.
CodecEntries codecEntries(const CCodecLibrary& codec, const CScaleLibrary& scale)
{
    CodecEntries e;
    e.create = codec.BrantleCreate;
    e.destroy = codec.BrantleDelete;
    e.decodeVideo = codec.BrantleDecodeVideo;
    e.decodeAudio = codec.BrantleDecodeAudio;
    e.scalerCreate = scale.KescaleCreate;
    e.scalerDelete = scale.KescaleDelete;
    e.scale = scale.KescaleScale;
    return e;
}
