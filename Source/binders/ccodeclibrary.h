#pragma once

// The codec binder: the table of the five entry points of "Brantle.dll", loaded from its own file's folder at load
// and freed by the file's unload steps. Each PC file has one global table; the display libraries bind it and never
// call it, the connectors decode through it. Without the library every entry is null, which the callers take as a
// decoder that cannot be created; the missing library is logged once, through the file's log binder.

#include "binders/cloglibrary.h"
#include "maker/brantle.h"

class CCodecLibrary : public oxwyn::ModuleStep
{
public:
    // log and source: the file's log binder (built before this one) and source name
    CCodecLibrary(CLogLibrary& log, const char16_t* source);
    ~CCodecLibrary() override;
    CCodecLibrary(const CCodecLibrary&) = delete;
    CCodecLibrary& operator=(const CCodecLibrary&) = delete;

    bool isBound() const { return m_module != nullptr; }

    HMODULE m_module = nullptr;
    BrantleCreateFn BrantleCreate = nullptr;
    BrantleDeleteFn BrantleDelete = nullptr;
    BrantleDecodeVideoFn BrantleDecodeVideo = nullptr;
    BrantleDecodeAudioFn BrantleDecodeAudio = nullptr;
    BrantleEncodeVideoFn BrantleEncodeVideo = nullptr;

    void moduleLoad() override;
    void moduleUnload() override;

private:
    void bind();
    void unbind();

    CLogLibrary& m_log;
    const char16_t* m_source;
    bool m_missingLogged = false;
};
