#pragma once

// The maker's codec library "Brantle.dll" (Brantle.so here): its five entry points, bound by name. The argument
// blocks of the decode calls belong to the connectors' frame handling.

extern "C" {
struct VideoDecodeParams;
struct AudioDecodeParams;
struct VideoEncodeParams;
using BrantleHandle = void*;
// a new decoder, null on failure
using BrantleCreateFn = BrantleHandle (*)();
using BrantleDeleteFn = void (*)(BrantleHandle handle);
// 0 on success
using BrantleDecodeVideoFn = int (*)(BrantleHandle handle, VideoDecodeParams* params);
using BrantleDecodeAudioFn = int (*)(BrantleHandle handle, AudioDecodeParams* params);
using BrantleEncodeVideoFn = int (*)(BrantleHandle handle, VideoEncodeParams* params);
}

constexpr const char16_t* kBrantleLibrary = u"Brantle.dll";
