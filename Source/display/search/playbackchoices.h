#pragma once

#include "win/records.h"

#include <cstdint>

// What the user chose for playback: the layout (division and its page, the selected display, the fit of one cell),
// the sound, the speed and its key-frame mode, the thumbnail search and the repeat range. The pane commands keep them
// under a lock of their own and change them on the window thread (the key-frame mode also as the pane's speed
// requests decide it, on any thread); the pane reads a copy of them, taken under that lock.
struct PlaybackChoices {
    int division = 1;
    int previousDivision = 1;
    uint16_t firstChannel = 0;
    uint16_t selectedDisplay = 0;
    bool fitToCell = false;    // division 1: the picture fills the cell instead of its own size
    uint32_t openMask = 0;     // the displays shown when the division last changed
    int16_t audioChannel = -1; // -1: no sound
    double speed = 1.0;
    bool keyFrameOnly = false;
    bool thumbnailMode = false;
    int thumbnailLevel = 0; // 0 hours, 1 the ten-minute blocks of an hour, 2 the minutes of a block
    int thumbnailHour = 0, thumbnailMinute = 0, thumbnailSelection = 0;
    bool durationRepeat = false;
    SYSTEMTIME repeatStart{}, repeatEnd{};
};
