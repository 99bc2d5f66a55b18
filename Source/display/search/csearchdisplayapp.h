#pragma once

#include "display/displayres.h"
#include "display/search/caxpanesearch.h"

#include <string>

// The search display library's state: where its files are, and its one pane (which keeps the login values). Built
// when the library loads; window thread.
class CSearchDisplayApp : public DisplayAppFiles
{
public:
    // start-up: ini files from the library's folder and the save folder below the desktop
    void InitInstance(const std::u16string& moduleFolder);
    void ExitInstance();

    std::u16string m_saveFolder; // "DVRSave" below the desktop, made when first saved into
    int m_serverType = 2;
    CAxPaneSearch m_pane;
};

// the library's one application object
CSearchDisplayApp& searchDisplayApp();
// the load and unload steps of the library
void searchDisplayLoad(const std::u16string& moduleFolder);
void searchDisplayUnload();
