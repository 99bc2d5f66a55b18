#pragma once

#include "gobj.h"
#include "tconfig.h"

#include <cstdint>
#include <cstring>

// Fields of the settings sections the bridge reads, by their place in the section (live != 0: the live copy).
namespace dvrprops
{

inline int field(int idx, int live, int offset)
{
    if (!g_obj.config) return 0;
    const auto* base = static_cast<const uint8_t*>(g_obj.config->getproperty(idx, live));
    if (!base) return 0;
    int32_t v;
    std::memcpy(&v, base + offset, sizeof v);
    return v;
}

inline int osdAlpha(int live)
{
    return field(IDX_PROP_OSD, live, 32);
}
inline int osdOn(int live)
{
    return field(IDX_PROP_OSD, live, 36);
}
inline int displayRes(int live)
{
    return field(IDX_PROP_DISPLAY, live, 4);
}
inline int displayRatio(int live)
{
    return field(IDX_PROP_DISPLAY, live, 12);
}
inline int searchDeinterlace(int live)
{
    return field(IDX_PROP_SEARCHOPT, live, 16);
}
inline int cameraDisabled(int live, int cam)
{
    return field(IDX_PROP_CAM, live, cam * 72 + 64);
}

inline int videos(int live)
{
    if (!g_obj.config) return 0;
    const auto* dev = static_cast<const DeviceRecord*>(g_obj.config->getproperty(IDX_PROP_DEVICES, live));
    return dev ? dev->videos : 0;
}

} // namespace dvrprops
