// Playback control.
#include "dvr/tdvrapi.h"

#include "dvr/dvrtrace.h"

int TDVRAPI::decStep(int dir)
{
    if (!m_play.playing) return 0;
    if (dir < 0) dir = m_play.rate >= 0.0 ? 1 : 0;
    return DalDecStep(dir ? 1 : 0);
}

int TDVRAPI::decRate(double rate)
{
    dvrTrace("TDVRAPI::decRate:%.1f", rate);
    if (!m_play.playing) return 0;
    m_play.rate = rate;
    return DalDecRate(rate);
}
