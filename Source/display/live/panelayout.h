#pragma once

// The live pane's layout arithmetic: cells of a division, where a cell goes, which channel a page starts with, and
// the size class of a picture. Pure functions; any thread.

#include <QRect>

namespace livelayout
{

// cells per row: 1-2 → 1, 3-4 → 2, 6 and 9 → 3, 8 and 16 → 4, 20 and 25 → 5, 32 → 6
int cellsPerRow(int division);
// rows of a division: the cells per row, except 4 for 20
int rows(int division);
// the last channel of a page of that division starting at start
int lastChannel(int division, int start);
// the rectangle of position k (0-based on the page) in area; for 6 and 8 cell 0 spans (n - 1) x (n - 1) cells.
// fullScreen20: the full-screen form of 20 cells (four down column 0, the rest in columns 1 to 4)
QRect cellRect(int division, int k, const QRect& area, bool fullScreen20 = false);
// the smallest of 1, 4, 9, 16, 20, 25, 32 that holds channelCount (32 above)
int maxDivisionFor(int channelCount);
// the start of the "next" page for the requested division
int nextPageStart(int requested, int division, int firstChannel, int currentChannel, int channelCount);
// 6 for 1080 lines and more, 5 for 960, 4 for 720, 3 for 480, else 2 from 640 wide, else 1
int sizeClass(int width, int height);

} // namespace livelayout
