#pragma once

// The maker's codec library "Brantle.dll" (Brantle.so here): its five entry points, bound by name, and their
// parameter blocks. The blocks carry real pointers, so they are wider than 48 and 36 bytes on 64 bits.

#include <cstdint>

struct WAVEFORMATEX;

extern "C" {

// "YUY2" and "IYUV" as FOURCC values (first letter in the lowest byte)
constexpr uint32_t kFourccYUY2 = 0x32595559;
constexpr uint32_t kFourccIYUV = 0x56555949;
// codec codes the stand-in decodes
constexpr int32_t kBrantleJpeg = 0x47504A4D; // "MJPG": baseline JPEG pictures of the recorder's network service
constexpr int32_t kBrantleALaw = 6;          // G.711 A-law audio (WAVE_FORMAT_ALAW)
constexpr int32_t kBrantleMuLaw = 7;         // G.711 mu-law audio (WAVE_FORMAT_MULAW)

// in: compress, width, height, length, data, format (set to "YUY2"); the rest 0 on entry.
// out: width and height of the decoded picture, its format, and the picture (owned by the decoder, valid until its
// next call or its deletion; null when no picture came out).
struct VideoDecodeParams {
    int32_t compress;
    int32_t width;
    int32_t height;
    int32_t length;
    const void* data;
    uint32_t format;
    int32_t reserved1[3];
    const void* picture;
    int32_t reserved2[2];
};

// in: the five values of the audio header (format code, rate, channels, bits, length) and the data.
// out (0 on entry): the PCM format, the PCM data and its length in bytes (owned by the decoder, valid until its
// next call or its deletion).
struct AudioDecodeParams {
    int32_t format;
    int32_t rate;
    int32_t channels;
    int32_t bits;
    int32_t length;
    const void* data;
    const WAVEFORMATEX* outFormat;
    const void* pcm;
    uint32_t pcmLength;
};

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
