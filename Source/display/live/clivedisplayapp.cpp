/*
 * Holds the live library's single application object and its life: built on first use, given its
 * folders and library settings at load, and destroyed at unload. The exports store the connection
 * values in it, connect() hands them to the pane's connector, and m_connected keeps the outcome
 * until disconnect() or a connector answer clears it. A failed connect and every disconnect wipe
 * the password, so it must be set again before the next attempt.
 */
#include "display/live/clivedisplayapp.h"

#include "display/displaylog.h"
#include "display/displayres.h"
#include "win/messages.h"
#include "win/wtext.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

namespace
{
std::unique_ptr<CLiveDisplayApp> g_app;

QString q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}
} // namespace

CLiveDisplayApp& liveDisplayApp()
{
    if (!g_app) g_app = std::make_unique<CLiveDisplayApp>();
    return *g_app;
}

void liveDisplayLoad(const std::u16string& moduleFolder)
{
    setDisplayLogSource(u"Oxwyn.Live.Display");
    CLiveDisplayApp& app = liveDisplayApp();
    app.m_mouseMoveMessage = RegisterWindowMessageW(u"UWM_MOUSEMOVE_USER_MSG");
    app.InitInstance(moduleFolder);
}

void liveDisplayUnload()
{
    // After the reset, another liveDisplayApp() call would build a new object without the folders
    // InitInstance() sets.
    if (!g_app) return;
    g_app->ExitInstance();
    g_app.reset();
}

void CLiveDisplayApp::InitInstance(const std::u16string& moduleFolder)
{
    displayLog(0, QStringLiteral("Current Directory = %1").arg(QDir::currentPath()));
    // Comes before the paths below, which are all built from m_moduleFolder.
    setModuleFolder(moduleFolder);
    displayLog(0, QStringLiteral("Module Directory = %1").arg(q(m_moduleFolder)));
    m_configFolder = win::joinPath(m_moduleFolder, u"Config");
    m_logFolder = win::joinPath(m_moduleFolder, u"Log");
    m_tempFolder = win::joinPath(m_moduleFolder, u"Temp");
    m_logoPath = win::joinPath(m_moduleFolder, u"ciLogo.gif");
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty()) QDir().mkpath(desktop);
    m_saveFolder = desktop.toStdU16String();
    displayLog(0, QStringLiteral("Save Directory = %1").arg(desktop));

    DisplayLibrary& lib = publish();
    lib.group = u"Live";
    lib.resourceFolder = u"res/Oxwyn.Live.Display";
    lib.ptzButtons = true;
    lib.statusOverlay = true;
}

void CLiveDisplayApp::ExitInstance()
{
    forgetPassword();
}

void CLiveDisplayApp::setPassword(const char16_t* password)
{
    forgetPassword();
    m_password = password ? password : u"";
}

void CLiveDisplayApp::forgetPassword()
{
    // The characters are overwritten first, since clear() alone need not erase them from the
    // buffer.
    std::fill(m_password.begin(), m_password.end(), u'\0');
    m_password.clear();
}

int CLiveDisplayApp::connect()
{
    if (m_connected) return 1;
    if (m_pane.hasConnector() && !m_pane.ending() &&
        m_pane.connector().Connect(m_address.c_str(), m_port, m_userId.c_str(), m_password.c_str()) != 0) {
        displayLog(0, QStringLiteral("Oxwyn.Live Server(%1) Connect Success.").arg(q(m_address)));
        m_connected = true;
        return 1;
    }
    displayLog(
        2,
        QStringLiteral("Oxwyn.Live Server(%1::%2, %3) Connect Failed.").arg(q(m_address)).arg(m_port).arg(q(m_userId)));
    forgetPassword();
    return 0;
}

void CLiveDisplayApp::disconnect()
{
    // a terminated connector is not called again
    if (m_pane.hasConnector() && !m_pane.ending()) {
        m_pane.connector().DisConnect();
    }
    // The pane's streams and the flag are reset even when there is no connector to call.
    m_pane.streamsEnded();
    m_connected = false;
    forgetPassword();
}
