/*
 * Maps a search type to the first channel and row count that the inherited filler reads, and
 * refuses types or channels it cannot map.
 */
#include "search/tdatasetth.h"

#include <algorithm>

bool TDatasetTh::fillDay(TLineGraph* target, const DayIndex* index, int type, int ch, int videos)
{
    if (!target || !index) return false;
    switch (type) {
    case 0:
        // A count outside the range is clamped, so the index is not read past its channels.
        fill(target, *index, 0, std::clamp(videos, 0, int(kSearchChannels)));
        return true;
    case 3:
    case 4:
        if (ch < 0 || ch >= kSearchChannels) return false;
        fill(target, *index, ch, 1);
        return true;
    default:
        return false;
    }
}
