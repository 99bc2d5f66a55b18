/*
 * Turns the host's plain calls into work on the one application object, with null strings taken as
 * empty. Create() gives the server type to the application and the pane before the window is made,
 * and both connect exports share one routine, Connect() passing 0 for checkUser.
 */
#include "display/live/liveexports.h"

#include "display/live/clivedisplayapp.h"

#include <QWidget>

namespace
{
std::u16string text(const char16_t* s)
{
    return s ? std::u16string(s) : std::u16string();
}

BOOL keepAndConnect(const char16_t* address, int port, const char16_t* userId, const char16_t* password, int checkUser)
{
    CLiveDisplayApp& app = liveDisplayApp();
    app.m_address = text(address);
    app.m_port = port;
    app.m_userId = text(userId);
    app.setPassword(password);
    app.m_checkUser = checkUser;
    // connect() takes no arguments and reads the stored values, so they are all set before it.
    return app.connect() ? TRUE : FALSE;
}
} // namespace

QWidget* Create(QWidget* parent, int serverType)
{
    CLiveDisplayApp& app = liveDisplayApp();
    app.m_serverType = serverType;
    app.m_pane.setServerType(serverType);
    return app.m_pane.create(parent);
}

BOOL Connect(const char16_t* address, int port, const char16_t* userId, const char16_t* password)
{
    return keepAndConnect(address, port, userId, password, 0);
}

BOOL Connect2(const char16_t* address, int port, const char16_t* userId, const char16_t* password, int checkUser)
{
    return keepAndConnect(address, port, userId, password, checkUser);
}

void Disconnect()
{
    liveDisplayApp().disconnect();
}
