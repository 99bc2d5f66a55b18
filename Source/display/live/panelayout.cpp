/*
 * Computes the live grid from plain numbers: cellsPerRow() and rows() give the cell counts,
 * cellRect() turns a position into pixels, and nextPageStart() picks the channel a page begins
 * with.
 */
#include "display/live/panelayout.h"

namespace livelayout
{

int cellsPerRow(int d)
{
    switch (d) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 6:
    case 9:
        return 3;
    case 8:
    case 16:
        return 4;
    case 20:
    case 25:
        return 5;
    case 32:
        return 6;
    default:
        return 1;
    }
}

int rows(int d)
{
    return d == 20 ? 4 : cellsPerRow(d);
}

int lastChannel(int d, int s)
{
    if (d == 2) return s;
    if (d == 3) return s + 3;
    return s + d - 1;
}

QRect cellRect(int d, int k, const QRect& area, bool fullScreen20)
{
    const int n = cellsPerRow(d);
    // Integer division leaves any remainder uncovered at the right and bottom: 1000 wide in 3
    // columns gives 333 each.
    const int cw = area.width() / n;
    const int ch = area.height() / rows(d);
    int row = k / n, col = k % n, span = 1;
    if (d == 6 || d == 8) {
        if (k == 0) {
            row = 0;
            col = 0;
            span = n - 1;
        } else if (k < n) {
            // For 6 cells, 1 and 2 go down the right column and 3 to 5 along the bottom row.
            row = k - 1;
            col = n - 1;
        } else {
            row = n - 1;
            col = k - n;
        }
    } else if (d == 20 && fullScreen20) {
        if (k < 4) {
            row = k;
            col = 0;
        } else {
            row = (k - 4) / 4;
            col = 1 + (k - 4) % 4;
        }
    }
    return QRect(area.x() + col * cw, area.y() + row * ch, cw * span, ch * span);
}

int maxDivisionFor(int channelCount)
{
    for (int d : {1, 4, 9, 16, 20, 25, 32})
        if (d >= channelCount) return d;
    return 32;
}

int nextPageStart(int requested, int division, int firstChannel, int currentChannel, int channelCount)
{
    const int d = requested;
    int s;
    // Asking for the same division again pages on; another division opens the page holding the
    // current channel, so 4 with channel 6 starts at 4.
    if (d == division)
        s = firstChannel + ((d == 6 || d == 8) ? 1 : d);
    else if (d != 6 && d != 8)
        s = d * (currentChannel / d);
    else
        s = currentChannel;
    // Starting at 11 keeps nine cells filled with 20 channels (11 to 19).
    if (d == 9 && s == 18) s = 11;
    if (d == 16 && s == 16) s = 4;
    if (s >= channelCount) s = 0;
    return s;
}

int sizeClass(int width, int height)
{
    if (height >= 1080) return 6;
    if (height >= 960) return 5;
    if (height >= 720) return 4;
    if (height >= 480) return 3;
    return width >= 640 ? 2 : 1;
}

} // namespace livelayout
