#include "app/tconfig.h"

#include "app/caps.h"

#include <algorithm>

namespace
{

double ratedLoad(const EncoderCaps& enc, int res, double fps)
{
    return res >= 0 && res < enc.num_rridx && res < 8 ? fps * enc.rridx[res].ratio : fps;
}

double fpsAt(const EncoderCaps& enc, int fidx)
{
    const int count = std::min(int(enc.num_fidx), 60);
    return fidx >= 0 && fidx < count ? enc.fidx2fps[fidx] : enc.fidx2fps[0];
}

} // namespace

double TConfig::loadfactor(int res, double fps)
{
    return ratedLoad(encoderCaps(), res, fps);
}

int TConfig::tableload(const RecordEntry* entries, int count)
{
    const EncoderCaps enc = encoderCaps();
    if (count <= 0) return 0;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        const RecordEntry& e = entries[i];
        double cont = 0, evt = 0;
        if (e.recType == 1 || e.recType == 3) cont = ratedLoad(enc, e.contRes, fpsAt(enc, e.contFps));
        if (e.recType == 2 || e.recType == 3) evt = ratedLoad(enc, e.evtRes, fpsAt(enc, e.evtFps));
        total += std::max(cont, evt);
    }
    return int(total);
}
