/*
 * Fills key-map entries in place so that the arrow keys can walk a grid of buttons and the pair
 * beneath it; nothing is allocated here.
 */
#include "setup/gridkeymap.h"

#include "setup/tsetuppage.h"
#include "toolkit/tbutton.h"

namespace gridkeymap
{

void grid(KeymapEntry* map, TButton* const* cells, int rows, int cols, QWidget* above, QWidget* below)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            KeymapEntry& k = map[cols * r + c];
            k.id = Kind_Button;
            k.widget = cells[cols * r + c];
            // The modulo keeps the step inside the row: with cols 4, Right from column 3 gives
            // column 0. Left adds cols first, so column 0 gives 3.
            k.right = cells[cols * r + (c + 1) % cols];
            k.left = cells[cols * r + (c + cols - 1) % cols];
            k.down = r + 1 < rows ? cells[cols * (r + 1) + c] : below;
            k.up = r > 0 ? cells[cols * (r - 1) + c] : above;
        }
}

void okCancel(KeymapEntry& okEntry, KeymapEntry& cancelEntry, TButton* ok, TButton* cancel, QWidget* up, QWidget* down)
{
    for (KeymapEntry* k : {&okEntry, &cancelEntry}) {
        const bool isOk = k == &okEntry;
        k->id = Kind_Button;
        k->widget = isOk ? ok : cancel;
        k->right = k->left = isOk ? cancel : ok;
        k->up = up;
        k->down = down;
    }
}

} // namespace gridkeymap
