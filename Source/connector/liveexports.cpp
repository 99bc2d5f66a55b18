// Oxwyn.Live.Link: the exports, the application object and the one live connector object.

#include "connector/connectorapp.h"
#include "connector/ctessarolive.h"

// Exposes the live connector as plain C functions with unmangled names. Each function fetches the
// object through conn() on every call and passes its arguments on, so the work and the session
// state stay in CTessaroLive. With no connector the call is skipped, and the functions that return
// a value then give 0 or null, except the ending call, which gives 1.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

using CLiveConnectorApp = ConnectorApp<CTessaroLive>;

CLiveConnectorApp g_app(u"Oxwyn.Live.Link");

CTessaroLive* conn()
{
    return g_app.connector();
}

} // namespace

EXPORT int32_t VQLiveConnector_Init(HWND parent, void* pane, int32_t engineMode, int32_t maxSession, int32_t maxThread,
                                    int32_t maxTTL, int32_t maxMTU, int32_t maxRecvBuff, int32_t maxSendBuff,
                                    int32_t videoBuffering)
{
    if (!conn()) return 0;
    // The values are matched by position, so their order here has to follow the struct's fields.
    return conn()->init(LiveConnectorInitArgs{
        {parent, pane, engineMode, maxSession, maxThread, maxTTL, maxMTU, maxRecvBuff, maxSendBuff, videoBuffering}});
}

EXPORT int32_t VQLiveConnector_Term()
{
    // The caller gets 1 whether or not there was a connector to end, so the answer carries no
    // information about term().
    if (conn()) conn()->term();
    return 1;
}

EXPORT int32_t VQLiveConnector_Connect(const char16_t* address, int32_t port, const char16_t* userId,
                                       const char16_t* password)
{
    return conn() ? conn()->connect(address, port, userId, password) : 0;
}

EXPORT int32_t VQLiveConnector_DisConnect()
{
    // Only index 0 can be disconnected from here, as the export takes no index.
    return conn() ? conn()->disconnect(0) : 0;
}

EXPORT void VQLiveConnector_SetCallBack(ConnectorResponseProc response, ConnectorEventProc event,
                                        ConnectorVideoProc video, ConnectorPictureProc picture,
                                        ConnectorReservedProc reserved, void* context)
{
    if (conn()) conn()->setCallBack(response, event, video, picture, reserved, context);
}

EXPORT const LiveSessionInfo* VQLiveConnector_GetSession()
{
    return conn() ? conn()->getSession() : nullptr;
}

EXPORT int32_t VQLiveConnector_GetChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId)
{
    return conn() ? conn()->getChInfo(channelOut, productId, sessionId) : 0;
}

EXPORT int32_t VQLiveConnector_SendVQCommand(const VQCommand* cmd)
{
    // The connector's int32_t answer goes back unchanged, whereas the search export of the same
    // kind reduces its answer to 1 or 0.
    return conn() ? conn()->sendVQCommand(cmd) : 0;
}

EXPORT int32_t VQLiveConnector_SendPtzAction(int32_t channel, int32_t code, int32_t action, int32_t speed)
{
    return conn() ? conn()->sendPtzAction(channel, code, action, speed) : 0;
}

EXPORT int32_t VQLiveConnector_SendTransCoderConfig(int32_t index, int32_t mode, const TranscoderConfig* configs)
{
    return conn() ? conn()->sendTransCoderConfig(index, mode, configs) : 0;
}

EXPORT void VQLiveConnector_Reboot()
{
    // Nothing is returned, so a caller cannot tell a forwarded request from one dropped for want
    // of a connector.
    if (conn()) conn()->reboot();
}
