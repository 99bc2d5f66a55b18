// The recording load of a settings table, in the unit of the device record's `frames`.
#include "app/tconfig.h"

#include "app/caps.h"
#include "app/props_camera.h"

#include <algorithm>
#include <cmath>

namespace
{

// Load of one stream: its frame rate weighted by its resolution.
double streamLoad(const EncoderCaps& enc, int res, int fidx)
{
    return frameRateAt(enc, fidx) * resolutionWeight(enc, res);
}

} // namespace

double TConfig::loadfactor(int res, double fps)
{
    return fps * resolutionWeight(encoderCaps(), res);
}

double TConfig::tableload(const RecordEntry* entries, int count, const CameraProp* cameras)
{
    if (count <= 0 || !entries) return 0.0;
    const EncoderCaps enc = encoderCaps();
    return sumRecorded(
        entries, std::min(count, int(kRecordCameras)), [&](int i) { return !cameras || !cameras->cam[i].disableOn; },
        [&](int res, int fidx, int) { return streamLoad(enc, res, fidx); });
}

bool TConfig::withinBudget(double load, int frames)
{
    // a rate list from the device may hold anything: no number is no pass
    if (!std::isfinite(load)) return false;
    if (load >= 2147483648.0) return false;
    if (load <= -2147483648.0) return true;
    return int(load) <= frames;
}

double TConfig::getrecordload(const RecordEntry* entries, int cam)
{
    const int videos = m_live->m_data.devices.videos;
    if (videos < 1) return 0.0;
    const CameraProp& cameras = m_edit->m_data.camera;
    const EncoderCaps enc = encoderCaps();
    // the table holds one entry a camera, at most kRecordCameras
    return sumRecorded(
        entries, std::min(videos, int(kRecordCameras)),
        [&](int i) { return (cam < 0 || cam == i) && !cameras.cam[i].disableOn; },
        [&](int res, int fidx, int) { return streamLoad(enc, res, fidx); });
}
