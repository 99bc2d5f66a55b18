// Our stand-in for the maker's scaler library: IYUV (planar 4:2:0) to YUY2 (packed 4:2:2) at the same size.
#include "maker/kescale.h"

#include <cstddef>
#include <vector>

// Interleaves three planes into one packed buffer that belongs to the handle. KescaleScale checks
// the mode and both descriptors first, then fills the buffer and returns its address and stride
// through the target. A refused call returns -1 and leaves the target and the previous picture
// untouched.
#define KESCALE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
constexpr uint32_t fourcc(char a, char b, char c, char d)
{
    // The step through uint8_t keeps a negative char from setting the higher bytes.
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}
constexpr uint32_t kIYUV = fourcc('I', 'Y', 'U', 'V');
constexpr uint32_t kYUY2 = fourcc('Y', 'U', 'Y', '2');

struct Scaler {
    std::vector<uint8_t> out;
};
} // namespace

KESCALE_EXPORT KescaleHandle KescaleCreate()
{
    return new Scaler;
}

KESCALE_EXPORT void KescaleDelete(KescaleHandle handle)
{
    delete static_cast<Scaler*>(handle);
}

KESCALE_EXPORT int KescaleScale(KescaleHandle handle, const ScaleDesc* src, ScaleDesc* dst, int32_t mode)
{
    if (!handle || !src || !dst || mode != 2 || src->fourcc != kIYUV || dst->fourcc != kYUY2) return -1;
    const int w = src->width, h = src->height;
    // The width must be even because four output bytes cover two pixels.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192 || (w & 1) || !src->plane[0] || !src->plane[1] || !src->plane[2] ||
        src->stride[0] < w || src->stride[1] < w / 2 || src->stride[2] < w / 2)
        return -1;
    auto& s = *static_cast<Scaler*>(handle);
    s.out.resize(size_t(w) * h * 2);
    for (int y = 0; y < h; ++y) {
        const uint8_t* yr = src->plane[0] + size_t(y) * src->stride[0];
        // Rows 0 and 1 both read chroma row 0. An odd height needs a rounded-up count of chroma
        // rows: height 3 reads rows 0 and 1.
        const uint8_t* ur = src->plane[1] + size_t(y / 2) * src->stride[1];
        const uint8_t* vr = src->plane[2] + size_t(y / 2) * src->stride[2];
        uint8_t* o = s.out.data() + size_t(y) * w * 2;
        for (int x = 0; x < w; x += 2, o += 4) {
            o[0] = yr[x];
            o[1] = ur[x / 2];
            o[2] = yr[x + 1];
            o[3] = vr[x / 2];
        }
    }
    dst->width = w;
    dst->height = h;
    dst->plane[0] = s.out.data();
    dst->stride[0] = w * 2;
    return 0;
}
