#pragma once

// One overlay text as the displays hand it to the renderer: 564 bytes, an array of them contiguous.

#include "win/types.h"

#include <cstddef>

constexpr int kTextRecordChars = 260;

struct TextRecord {
    int32_t fontId;   // from Skelvra_AddFont; 0 = the renderer's default font
    int32_t position; // 0 top left, 2 top right, 5 centre, 8 bottom left, 10 bottom right
    int32_t enable;   // 0 hides the text
    uint32_t colour;  // ARGB
    uint32_t shadow;  // ARGB of the shadow behind the text
    uint8_t reserved[16];
    char16_t text[kTextRecordChars + 1]; // NUL-terminated
    uint16_t reserved2;
    int32_t length; // characters in text
};
static_assert(sizeof(TextRecord) == 564);
static_assert(offsetof(TextRecord, text) == 36);
static_assert(offsetof(TextRecord, length) == 560);
