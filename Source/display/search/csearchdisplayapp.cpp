#include "display/search/csearchdisplayapp.h"

#include "display/displaylog.h"
#include "display/displayres.h"
#include "win/profile.h"
#include "win/wtext.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
std::unique_ptr<CSearchDisplayApp> g_app;
} // namespace

CSearchDisplayApp& searchDisplayApp()
{
    if (!g_app) g_app = std::make_unique<CSearchDisplayApp>();
    return *g_app;
}

void searchDisplayLoad(const std::u16string& moduleFolder)
{
    setDisplayLogSource(u"Oxwyn.Search.Display");
    searchDisplayApp().InitInstance(moduleFolder);
}

void searchDisplayUnload()
{
    if (!g_app) return;
    g_app->ExitInstance();
    g_app.reset();
}

void CSearchDisplayApp::InitInstance(const std::u16string& moduleFolder)
{
    m_moduleFolder = moduleFolder;
    m_configIni = win::joinPath(m_moduleFolder, u"Oxwyn.Config.ini");
    m_displayIni = win::joinPath(m_moduleFolder, u"Oxwyn.Display.ini");
    m_stringIni = win::joinPath(m_moduleFolder, u"Oxwyn.String.ini");
    const int serverType = static_cast<int>(GetPrivateProfileIntW(u"SERVER", u"ServerType", 2, m_configIni.c_str()));
    m_imageIni = win::joinPath(m_moduleFolder, serverType == 2 ? u"Oxwyn.Image.q7c.ini" : u"Oxwyn.Image.ini");
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty()) QDir().mkpath(desktop);
    m_saveFolder = win::joinPath(desktop.toStdU16String(), u"DVRSave");
    displayLog(0, QStringLiteral("Save Dir = %1").arg(QString::fromStdU16String(m_saveFolder)));

    DisplayLibrary& lib = displayLibrary();
    lib.moduleFolder = m_moduleFolder;
    lib.configIni = m_configIni;
    lib.displayIni = m_displayIni;
    lib.stringIni = m_stringIni;
    lib.imageIni = m_imageIni;
    lib.group = u"Search";
    lib.resourceFolder = u"res/Oxwyn.Search.Display";
    lib.ptzButtons = false;
    lib.statusOverlay = false;
}

void CSearchDisplayApp::ExitInstance()
{
    m_pane.forgetPassword();
}
