#pragma once

// The session and callback records the search pane reads through the connector's exports.

#include "connector/channelcodec.h"
#include "velnor/velnor.h"
#include "win/records.h"
#include "win/types.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// One recorder channel, filled from the "ServerList" answer (also a cell of the thumbnail search). Its decoder,
// scaler and picture description are in `codec`, which a frame queue bound to the channel shares.
struct ChannelRecord {
    std::shared_ptr<ChannelCodec> codec = std::make_shared<ChannelCodec>();
    int32_t productId = 0;
    int32_t sessionId = 0; // the engine's session of the channel
    int32_t key = 0;
    int32_t channel = 0; // 0-based
    char16_t text[MAX_PATH] = {};
    bool decodeEnabled = true;
};

struct AudioChannelRecord {
    std::shared_ptr<ChannelCodec> codec = std::make_shared<ChannelCodec>(); // the audio decoder
    void* buffer = nullptr;                                                 // never filled
    int32_t productId = 0;
    int32_t sessionId = 0;
    int32_t key = 0;
    int32_t channel = 0;
};

struct SessionInfo {
    int32_t index = 0;
    int32_t id = 0;
    char16_t address[MAX_PATH] = {};
    uint16_t port = 0;
    char16_t userId[MAX_PATH] = {};
    char16_t password[MAX_PATH] = {}; // never logged, never written to a file
    std::vector<ChannelRecord> channels;
    std::vector<AudioChannelRecord> audioChannels;
    std::atomic<int32_t> state{0}; // 0 connected, 2 logged in, 3 server list read, 4 engine status 4
    std::atomic<int32_t> channelCount{0};
};

using ConnectorResponseProc = void (*)(int32_t code, const char16_t* requestName, const char16_t* result,
                                       const char16_t* xml, int32_t value, void* context);
using ConnectorEventProc = void (*)(int32_t sessionId, int32_t channel, const void* event, void* context);
using ConnectorVideoProc = void (*)(int32_t sessionId, int32_t channel, const char16_t* channelInfo,
                                    const Tessaro::VideoFrameHeader* header, const BITMAPINFOHEADER* bitmap,
                                    const void* picture, void* context);
using ConnectorPictureProc = void (*)(int32_t sessionId, int32_t channel, const char16_t* channelInfo, uint32_t timeLow,
                                      uint32_t timeHigh, const BITMAPINFOHEADER* bitmap, const void* picture,
                                      void* context);
using ConnectorReservedProc = void (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
using ConnectorNotifyProc = void (*)(int32_t sessionId, const char16_t* text1, const char16_t* text2,
                                     const char16_t* text3, void* context);

struct ConnectorCallbacks {
    int32_t key = -1;
    void* context = nullptr;
    ConnectorResponseProc response = nullptr;
    ConnectorEventProc event = nullptr;
    ConnectorVideoProc video = nullptr;
    ConnectorPictureProc picture = nullptr;
    ConnectorReservedProc reserved = nullptr;
    ConnectorNotifyProc notify = nullptr;
    int32_t extra = 0;
};
