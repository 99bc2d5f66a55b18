/*
 * Works out the pane's next speed, mode and cell sets from the arguments alone, keeping no state
 * between calls. The speed steps may leave the valid range, so their result has to pass through
 * the clamp.
 */
#include "display/search/controls/panerules.h"

#include <algorithm>

namespace panerules
{

double slower(double speed)
{
    // 0.5 gives 0 here, which clampSpeed turns into 0.1.
    if (speed <= 1) return speed - 0.5;
    if (speed > 8) return 8;
    if (speed > 5) return 5;
    return speed - 1;
}

double faster(double speed)
{
    // 0.1 can be compared exactly because clampSpeed writes the same literal.
    if (speed < 1) return speed == 0.1 ? 0.5 : 1;
    if (speed >= 8) return 10;
    if (speed >= 5) return 8;
    return speed + 1;
}

double clampSpeed(double speed, int division)
{
    if (speed <= 0) speed = 0.1;
    if (speed > 10) speed = 10;
    if (division >= 20 && speed > 5) speed = 5;
    return speed;
}

int nextMode(int mode, int serverType)
{
    switch (mode) {
    case 255:
        return 254;
    case 254:
        return 1;
    case 1:
        return serverType == 2 ? 255 : 2;
    default:
        return 255;
    }
}

int resolutionClass(int width, int height)
{
    if (height >= 1080) return 6;
    if (height >= 960) return 5;
    if (height >= 720) return 4;
    if (height >= 480) return 3;
    return width < 640 ? 1 : 2;
}

int lastCell(int division, int first)
{
    if (division == 2) return first;
    if (division == 3) return first + 3;
    return first + division - 1;
}

uint32_t pageMask(int division, int first, int limit)
{
    uint32_t mask = 0;
    const int last = lastCell(division, first);
    // A shift by 32 or more is undefined for a 32-bit value, so i stops at 31 whatever the limit.
    // Division 9 from cell 9 with limit 16 sets bits 9 to 15.
    for (int i = std::max(0, first); i <= last && i < limit && i < 32; ++i) mask |= 1u << i;
    return mask;
}

uint32_t thumbnailCells(int level)
{
    switch (level) {
    case 0:
        return (1u << 24) - 1;
    case 1:
        return (1u << 6) - 1;
    default:
        return (1u << 10) - 1;
    }
}

} // namespace panerules
