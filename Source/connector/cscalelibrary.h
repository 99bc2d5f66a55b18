#pragma once

// The scaler binder: "Kescale" loaded from this file's own folder, its three entries bound by name; freed at the
// file's unload. A missing file leaves the entries null: pictures from the engine are then dropped.

#include "binders/ccodeclibrary.h"
#include "binders/moduleruntime.h"
#include "connector/channelcodec.h"
#include "maker/kescale.h"

class CScaleLibrary : public oxwyn::ModuleStep
{
public:
    CScaleLibrary();
    ~CScaleLibrary() override;
    CScaleLibrary(const CScaleLibrary&) = delete;
    CScaleLibrary& operator=(const CScaleLibrary&) = delete;

    void moduleLoad() override { bind(); }
    void moduleUnload() override { unbind(); }

    HMODULE m_module = nullptr;
    KescaleCreateFn KescaleCreate = nullptr;
    KescaleDeleteFn KescaleDelete = nullptr;
    KescaleScaleFn KescaleScale = nullptr;

private:
    void bind();
    void unbind();
};

// The entries a connector decodes through, from the file's two binders.
CodecEntries codecEntries(const CCodecLibrary& codec, const CScaleLibrary& scale);
