#pragma once

// The search connector's entry points the pane binds by name from "Oxwyn.Search.Link.dll" beside the library, in
// slot order; a slot stays null when the library lacks the name. Owned by the pane.

#include "connector/sessioninfo.h"
#include "connector/vqcommand.h"
#include "win/types.h"

#include <string>

struct CSearchConnectorLibrary {
    using InitProc = int32_t (*)(HWND parent, void* pane, int32_t engineMode, int32_t maxSession, int32_t maxThread,
                                 int32_t maxTTL, int32_t maxMTU, int32_t maxRecvBuff, int32_t maxSendBuff,
                                 int32_t videoBuffering, uint8_t enableVideoSync, uint8_t throwAwayBuffer,
                                 int32_t playbackNotBuffering);
    using TermProc = int32_t (*)();
    using ConnectProc = int32_t (*)(const char16_t* address, int32_t port, const char16_t* userId,
                                    const char16_t* password);
    using SetCallBackProc = void (*)(ConnectorResponseProc, ConnectorEventProc, ConnectorVideoProc,
                                     ConnectorPictureProc, ConnectorReservedProc, ConnectorNotifyProc, int32_t extra,
                                     void* context);
    using VoidProc = void (*)();
    using GetSessionProc = const SessionInfo* (*)();
    using GetChInfoProc = int32_t (*)(int16_t* channelOut, int32_t productId, int32_t sessionId, int32_t key,
                                      int32_t fromThumbnail);
    using SetVideoDecodeFlagProc = void (*)(int32_t);
    using SendVQCommandProc = uint8_t (*)(const VQCommand* command);
    using SetPanoramaProc = int32_t (*)(int32_t on, int32_t channel, int32_t mode, int32_t base, int32_t option);
    using SetPowerSearchProc = int32_t (*)(int32_t on);

    InitProc Init = nullptr;                             // 0
    TermProc Term = nullptr;                             // 1
    TermProc ForceTerm = nullptr;                        // 2
    ConnectProc Connect = nullptr;                       // 3
    TermProc DisConnect = nullptr;                       // 4
    SetCallBackProc SetCallBack = nullptr;               // 5
    VoidProc SetDisplay = nullptr;                       // 6
    GetSessionProc GetSession = nullptr;                 // 7
    GetChInfoProc GetChInfo = nullptr;                   // 8
    SetVideoDecodeFlagProc SetVideoDecodeFlag = nullptr; // 9 (the connector has none)
    SendVQCommandProc SendVQCommand = nullptr;           // 10
    SetPanoramaProc SetPanorama = nullptr;               // 11
    SetPowerSearchProc SetPowerSearch = nullptr;         // 12
    VoidProc InitVideoQueue = nullptr;                   // 13
    HMODULE module = nullptr;
    bool bound = false; // a binding was made (even one that failed)

    // loads the library by full path from folder and fills the slots; false when it is missing
    bool bind(const std::u16string& folder);
    // FreeLibrary and every slot null
    void release();
};
