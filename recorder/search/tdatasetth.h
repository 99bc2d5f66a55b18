#pragma once

#include "toolkit/tlinefiller.h"

// The search window's time-line thread: picks the rows of a day index by search type and lets the toolkit's
// filler turn them into cells off the GUI thread (the filler copies the index, so the answer may go away at once).
// finished() reaches the window on the GUI thread. Created once by the search window.
class TDatasetTh : public TLineFiller
{
    Q_OBJECT
public:
    explicit TDatasetTh(QObject* parent) : TLineFiller(parent) {}

    // Type 0: one row per channel below `videos`; types 3 and 4: row 0 = channel `ch`; any other type, or no
    // index, leaves the cells alone and starts nothing. Returns true when a fill started. GUI thread.
    bool fillDay(TLineGraph* target, const DayIndex* index, int type, int ch, int videos);
};
