#pragma once

#include <QRect>

// The key rectangles of the two on-screen keyboards in window coordinates, shared by the skin generator (which
// draws the key faces into the keyboard backgrounds) and by the keyboards (which lay their keys over them).
namespace skin
{

// Keys in each row of the full keyboard.
constexpr int kKeyboardRowKeys[4] = {14, 13, 12, 11};

inline QRect keyboardKey(int row, int col)
{
    switch (row) {
    case 0:
        return QRect(13 + 26 * col, 76, 22, 26);
    case 1:
        return QRect(25 + 26 * col, 104, 24, 26);
    case 2:
        return col == 0 ? QRect(25, 132, 37, 26) : QRect(65 + 26 * (col - 1), 132, 22, 26);
    default:
        return col == 0 ? QRect(25, 160, 50, 26) : QRect(77 + 26 * (col - 1), 160, 24, 26);
    }
}

// The numeric keypad: four rows of three keys, the middle column a little narrower.
inline QRect numboardKey(int row, int col)
{
    return QRect(13 + 67 * col + col % 2, 78 + 31 * row, 58 - 2 * (col % 2), 25);
}

} // namespace skin
