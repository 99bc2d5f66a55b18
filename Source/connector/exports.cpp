// Oxwyn.Search.Link: the exports, the application object and the one connector object.

#include "connector/connectorapp.h"
#include "connector/ctessaroplayback.h"

// Exposes the search connector as plain C functions, so a host can look them up by unmangled name.
// Apart from one entry with an empty body, each function asks conn() for the connector held by
// g_app and forwards its arguments in the same order, keeping no state of its own. Without a
// connector nothing is forwarded and a fixed value goes back: 1 from the two ending calls, 0 or
// null from the others that return something.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

using CSearchConnectorApp = ConnectorApp<CTessaroPlayBack>;

CSearchConnectorApp g_app(u"Oxwyn.Search.Link");

// Null is a possible answer, so callers test it before use.
CTessaroPlayBack* conn()
{
    return g_app.connector();
}

} // namespace

EXPORT int32_t VQConnector_Init(HWND parent, void* pane, int32_t engineMode, int32_t maxSession, int32_t maxThread,
                                int32_t maxTTL, int32_t maxMTU, int32_t maxRecvBuff, int32_t maxSendBuff,
                                int32_t videoBuffering, uint8_t enableVideoSync, uint8_t throwAwayBuffer,
                                int32_t playbackNotBuffering)
{
    if (!conn()) return 0;
    // The inner braces fill the EngineInitArgs base, the last three values the fields
    // ConnectorInitArgs adds. Matching is by position, so reordering fields in either struct
    // changes what the caller's numbers mean.
    return conn()->init(ConnectorInitArgs{
        {parent, pane, engineMode, maxSession, maxThread, maxTTL, maxMTU, maxRecvBuff, maxSendBuff, videoBuffering},
        enableVideoSync,
        throwAwayBuffer,
        playbackNotBuffering});
}

EXPORT int32_t VQConnector_Term()
{
    return conn() ? conn()->term() : 1;
}

EXPORT int32_t VQConnector_ForceTerm()
{
    return conn() ? conn()->forceTerm() : 1;
}

EXPORT int32_t VQConnector_Connect(const char16_t* address, int32_t port, const char16_t* userId,
                                   const char16_t* password)
{
    return conn() ? conn()->connect(address, port, userId, password) : 0;
}

EXPORT int32_t VQConnector_DisConnect()
{
    // The 0 is the session index; callers of this export cannot pick another.
    return conn() ? conn()->disconnect(0) : 0;
}

EXPORT void VQConnector_SetCallBack(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                                    ConnectorPictureProc picture, ConnectorReservedProc reserved,
                                    ConnectorNotifyProc notify, int32_t extra, void* context)
{
    if (conn()) conn()->setCallBack(response, event, video, picture, reserved, notify, extra, context);
}

EXPORT void VQConnector_SetDisplay() {}

EXPORT const SessionInfo* VQConnector_GetSession()
{
    return conn() ? conn()->getSession() : nullptr;
}

EXPORT int32_t VQConnector_GetChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId, int32_t key,
                                     int32_t fromPanorama)
{
    return conn() ? conn()->getChInfo(channelOut, productId, sessionId, key, fromPanorama) : 0;
}

EXPORT uint8_t VQConnector_SendVQCommand(const VQCommand* cmd)
{
    // && binds tighter than ?:, so a null connector gives 0 without the call, and the bool answer
    // becomes exactly 1 or 0.
    return conn() && conn()->sendVQCommand(cmd) ? 1 : 0;
}

EXPORT int32_t VQConnector_SetPanorama(int32_t on, int32_t channel, int32_t mode, int32_t base, int32_t option)
{
    return conn() ? conn()->setPanorama(on, channel, mode, base, option) : 0;
}

EXPORT int32_t VQConnector_SetPowerSearch(int32_t on)
{
    return conn() ? conn()->setPowerSearch(on) : 0;
}

EXPORT void VQConnector_InitVideoQueue()
{
    if (conn()) conn()->initVideoQueue();
}
