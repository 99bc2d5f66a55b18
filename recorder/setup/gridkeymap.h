#pragma once

// Key maps of the setup dialogs' check grids (the E-mail events, the user's camera rights): rows of check buttons
// whose Right and Left wrap within the row, and the OK / CANCEL pair under them. GUI thread.

#include "toolkit/tdefwnd.h"

class QWidget;
class TButton;

namespace gridkeymap
{

// Entries map[0 .. rows * cols - 1] for `cells`, row by row: Right and Left wrap within the row, Down and Up go to
// the same column of the next and the previous row; below the last row is `below`, above the first `above`.
void grid(KeymapEntry* map, TButton* const* cells, int rows, int cols, QWidget* above, QWidget* below);
// OK and CANCEL: each the other's Right and Left, both with Up `up` and Down `down`.
void okCancel(KeymapEntry& okEntry, KeymapEntry& cancelEntry, TButton* ok, TButton* cancel, QWidget* up, QWidget* down);

} // namespace gridkeymap
