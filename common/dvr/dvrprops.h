#pragma once

#include "dvr/dvrrecords.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/tconfig.h"

// Settings fields the bridge reads (live != 0: the live copy, else the edit copy); 0 before the manager exists.
namespace dvrprops
{

using props::section;

inline int osdAlpha(int live)
{
    const auto* s = section<IDX_PROP_OSD>(live);
    return s ? s->alpha : 0;
}
inline int osdOn(int live)
{
    const auto* s = section<IDX_PROP_OSD>(live);
    return s ? s->osdOn : 0;
}
inline int displayRes(int live)
{
    const auto* s = section<IDX_PROP_DISPLAY>(live);
    return s ? s->res : 0;
}
inline int displayRatio(int live)
{
    const auto* s = section<IDX_PROP_DISPLAY>(live);
    return s ? s->ratio : 0;
}
inline int searchDeinterlace(int live)
{
    const auto* s = section<IDX_PROP_SEARCHOPT>(live);
    return s ? s->deinterlace : 0;
}
inline int cameraDisabled(int live, int cam)
{
    const auto* s = section<IDX_PROP_CAM>(live);
    return s && cam >= 0 && cam < kCameraEntries ? s->cam[cam].disableOn : 0;
}
inline int videos(int live)
{
    const auto* s = section<IDX_PROP_DEVICES>(live);
    return s ? s->videos : 0;
}
// The firmware version word as text: 1021 is "1.0.2.1", 12345 "12.3.4.5".
inline QString versionText(int v)
{
    return QString::asprintf("%d.%d.%d.%d", v / 1000, (v % 1000) / 100, (v % 100) / 10, v % 10);
}
// Ticks a text-input line stays on the live view.
inline int textOverlayTicks()
{
    const auto* s = section<IDX_PROP_POS>(1);
    return s ? g_obj.config->getvaluefromindex(IDX_DATA_POS_OVERLAYTIME, s->overlaytime) : 10;
}
// The camera count bounded by the bridge's per-camera tables.
inline int cameras(int live)
{
    return qBound(0, videos(live), int(kDvrCameras));
}

// The S.M.A.R.T. error limit: "errorcnt" is an index into list 33 (2, 4 ... 20 errors), not a count.
inline int smartErrorLimit(const SmartProp& s)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_SMART_ERRCNT, s.errorcnt) : 2;
}
// A disk warns when its error count reaches the limit.
inline bool smartErrorsOver(const SmartProp& s, int errors)
{
    return errors >= smartErrorLimit(s);
}

} // namespace dvrprops
