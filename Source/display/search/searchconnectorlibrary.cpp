/*
 * Loads the search connector from a folder and fills a table of function pointers by name, through
 * which the pane then calls it. Releasing the table puts it back to its newly made state, ready
 * for another bind.
 */
#include "display/search/searchconnectorlibrary.h"

#include "win/loader.h"
#include "win/wtext.h"

bool CSearchConnectorLibrary::bind(const std::u16string& folder)
{
    bound = true;
    module = LoadLibraryW(win::joinPath(folder, u"Oxwyn.Search.Link.dll").c_str());
    if (!module) return false;
    win::bindProcs(
        module,
        {win::procEntry("VQConnector_Init", Init), win::procEntry("VQConnector_Term", Term),
         win::procEntry("VQConnector_ForceTerm", ForceTerm), win::procEntry("VQConnector_Connect", Connect),
         win::procEntry("VQConnector_DisConnect", DisConnect), win::procEntry("VQConnector_SetCallBack", SetCallBack),
         win::procEntry("VQConnector_SetDisplay", SetDisplay), win::procEntry("VQConnector_GetSession", GetSession),
         win::procEntry("VQConnector_GetChInfo", GetChInfo),
         win::procEntry("VQConnector_SetVideoDecodeFlag", SetVideoDecodeFlag),
         win::procEntry("VQConnector_SendVQCommand", SendVQCommand),
         win::procEntry("VQConnector_SetPanorama", SetPanorama),
         win::procEntry("VQConnector_SetPowerSearch", SetPowerSearch),
         win::procEntry("VQConnector_InitVideoQueue", InitVideoQueue)});
    // True tells only that the library was loaded; a slot can still be null, so callers test the
    // slot they use.
    return true;
}

void CSearchConnectorLibrary::release()
{
    // Freed before the assignment wipes module. A second release then finds null and frees
    // nothing.
    if (module) FreeLibrary(module);
    *this = CSearchConnectorLibrary{};
}
