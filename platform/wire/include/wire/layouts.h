// The recorder's split layouts by their codes, as the recorder and the PC's remote setup both know them (the layout
// of the live view travels as its code).
#pragma once

#include <vector>

namespace wire
{

// A split layout on a grid of cols x rows: `big` cells of span x span grid cells at their grid positions (column,
// row) first, then the remaining grid cells in row order. A picture-in-picture layout (`inset`) is the whole
// picture with a small cell over its upper right part.
struct SplitLayout {
    int code;
    int cells;
    int big;
    int cols, rows;
    int span;
    int bigAt[2][2];
    bool inset = false;
};

// Every layout, in the order the recorder lists them (its split selector's buttons).
const std::vector<SplitLayout>& splitLayouts();
// The layout of a code, null for none.
const SplitLayout* splitLayout(int code);
// The layouts a recorder of `cameras` lists: in order, up to the first that shows them all.
std::vector<SplitLayout> offeredLayouts(int cameras);

} // namespace wire
