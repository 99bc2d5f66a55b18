#pragma once

// The command record the panes fill and the connectors turn into requests.

#include "win/records.h"

#include <cstddef>
#include <cstdint>

enum VQCommandType : int32_t {
    VQ_LatestRecordDate = 2,
    VQ_LatestEventDate = 3,
    VQ_RecordDate = 4,
    VQ_RecordTime = 5,
    VQ_EventDate = 6,
    VQ_EventTime = 7,
    VQ_Open = 8,
    VQ_Goto = 9,
    VQ_Still = 10,
    VQ_Play = 11,
    VQ_Speed = 12,
    VQ_Pause = 13,
    VQ_Step = 14,
    VQ_Mute = 16,
    VQ_ThumbnailStop = 19,
    VQ_ThumbnailPlay = 20,
    VQ_Close = 21,
    // the live connector's stream switches
    VQ_LiveVideo = 22,
    VQ_LiveAudio = 23,
    VQ_LiveEvent = 24,
    VQ_LiveEventLatest = 25,
};

struct VQCommand {
    int32_t type;
    uint32_t channelMask; // bit n: channel n
    uint8_t reserved1[16];
    SYSTEMTIME endTime;
    SYSTEMTIME startTime; // its first bytes carry the argument of the types without a time
    int32_t option;
    uint8_t reserved2[4];
};
static_assert(sizeof(VQCommand) == 64, "VQCommand");
static_assert(offsetof(VQCommand, endTime) == 24 && offsetof(VQCommand, startTime) == 40 &&
                  offsetof(VQCommand, option) == 56,
              "VQCommand layout");
