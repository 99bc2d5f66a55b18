#pragma once

// The theme colours of the skin, shared by the skin generator (which paints them into the swatches) and by the
// image resources (which fall back on them when the skin image is missing).
namespace skin
{

// Colour id -> swatch image id (0 for the fixed colour 38).
constexpr int kSwatchOfColor[39] = {20,  24,  56,  59,  63,  64,  121, 122, 67,  148, 149, 82,  83,
                                    87,  88,  90,  91,  93,  94,  96,  97,  99,  100, 142, 143, 102,
                                    103, 105, 124, 125, 127, 128, 146, 148, 149, 150, 151, 152, 0};

// Colour id -> 0xRRGGBB.
constexpr unsigned kColor[39] = {
    0xE8ECF1, // 0 caption of the common push buttons
    0xE8ECF1, // 1 information bar text
    0xDDE3EA, // 2 setup category captions
    0xC9D2DC, // 3 setup page-button captions
    0xC9D2DC, // 4 setup page captions
    0xAEB9C6, // 5 setup page labels
    0xE8ECF1, // 6 dialog captions
    0xAEB9C6, // 7 dialog labels
    0xE8ECF1, // 8 camera and tab button captions
    0x1B2029, // 9 = 33
    0xE8ECF1, // 10 = 34
    0xF2F4F7, // 11 backup title
    0xAEB9C6, // 12 backup labels
    0xF2F4F7, // 13 message title
    0xD5DCE4, // 14 message text
    0xF2F4F7, // 15 status title
    0xD5DCE4, // 16 status text
    0xF2F4F7, // 17 log-in title
    0xD5DCE4, // 18 log-in user
    0xF2F4F7, // 19 keyboard title
    0xE8ECF1, // 20 keyboard keys
    0xF2F4F7, // 21 keypad title
    0xE8ECF1, // 22 keypad keys
    0xF2F4F7, // 23 PTZ set-up title
    0x9AA7B6, // 24 PTZ set-up frame and labels
    0xF2F4F7, // 25 preset keypad title
    0xE8ECF1, // 26 preset keypad keys
    0xE8ECF1, // 27 command button captions
    0xF2F4F7, // 28 panel title
    0x9AA7B6, // 29 panel frame and labels
    0xF2F4F7, // 30 upgrade panel title
    0xD5DCE4, // 31 upgrade panel text
    0xE8ECF1, // 32 split selector numbers
    0x1B2029, // 33 ground
    0xE8ECF1, // 34 text
    0x7E8DA1, // 35 outline, highlight, bands
    0x637082, // 36 disabled ground
    0xF5A524, // 37 focus
    0xFAFAFA, // 38 fixed
};

} // namespace skin
