/*
 * Passes the host's login values to the pane before its window is made, because making the window
 * already connects with them. Null texts are caught first, since building a std::u16string from
 * null is undefined.
 */
#include "display/search/searchexports.h"

#include "display/search/csearchdisplayapp.h"

#include <QWidget>

namespace
{
std::u16string text(const char16_t* s)
{
    return s ? std::u16string(s) : std::u16string();
}
} // namespace

QWidget* Create(QWidget* parent, int serverType, const char16_t* address, int port, const char16_t* userId,
                const char16_t* password)
{
    CSearchDisplayApp& app = searchDisplayApp();
    app.m_serverType = serverType;
    SearchLogin login;
    login.serverType = serverType;
    login.address = text(address);
    login.port = port;
    login.userId = text(userId);
    login.password = text(password);
    app.m_pane.setLogin(std::move(login));
    return app.m_pane.create(parent);
}
