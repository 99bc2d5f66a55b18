#pragma once

// The maker's scaler library "Kescale.dll" (Kescale.so here): converts engine-decoded IYUV pictures to YUY2.

#include <cstdint>

extern "C" {

// A picture: FOURCC, size, then three plane pointers and three strides (bytes per row). The source is "IYUV" with
// the picture's planes; the target is "YUY2" with zeros, and the scaler returns the converted picture (owned by
// the scaler, valid until its next call or deletion) in plane[0] with its stride in stride[0].
struct ScaleDesc {
    uint32_t fourcc;
    int32_t width;
    int32_t height;
    const uint8_t* plane[3];
    int32_t stride[3];
};

using KescaleHandle = void*;
using KescaleCreateFn = KescaleHandle (*)();
using KescaleDeleteFn = void (*)(KescaleHandle handle);
// mode 2: colour conversion at the same size; 0 on success
using KescaleScaleFn = int (*)(KescaleHandle handle, const ScaleDesc* source, ScaleDesc* target, int32_t mode);
}

constexpr const char16_t* kKescaleLibrary = u"Kescale.dll";
