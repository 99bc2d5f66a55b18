/*
 * Builds the library's single application object on first use, sets its folders and display
 * options at load and destroys it at unload. Load has to run first, because a bare
 * searchDisplayApp() call creates the object without InitInstance.
 */
#include "display/search/csearchdisplayapp.h"

#include "display/displaylog.h"
#include "display/displayres.h"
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
    // Tests the pointer itself, since searchDisplayApp() would build an object just to unload it.
    // ExitInstance needs the pane alive, so it precedes the reset.
    if (!g_app) return;
    g_app->ExitInstance();
    g_app.reset();
}

void CSearchDisplayApp::InitInstance(const std::u16string& moduleFolder)
{
    setModuleFolder(moduleFolder);
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty()) QDir().mkpath(desktop);
    m_saveFolder = win::joinPath(desktop.toStdU16String(), u"DVRSave");
    displayLog(0, QStringLiteral("Save Dir = %1").arg(QString::fromStdU16String(m_saveFolder)));

    DisplayLibrary& lib = publish();
    lib.group = u"Search";
    lib.resourceFolder = u"res/Oxwyn.Search.Display";
    lib.ptzButtons = false;
    lib.statusOverlay = false;
}

void CSearchDisplayApp::ExitInstance()
{
    m_pane.forgetPassword();
}
