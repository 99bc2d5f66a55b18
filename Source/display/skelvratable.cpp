/*
 * Fills the renderer table at run time by loading the library and resolving each entry point by
 * name, and empties it again on release. bind starts with release, so a table can be bound
 * repeatedly. The pointers lead into the loaded library and are usable only until release.
 */
#include "display/skelvratable.h"

#include "display/displaylog.h"
#include "win/loader.h"
#include "win/wtext.h"

bool SkelvraTable::bind(const std::u16string& moduleFolder)
{
    release();
    const std::u16string path = win::joinPath(moduleFolder, u"Skelvra_VS2010.dll");
    module = LoadLibraryW(path.c_str());
    const std::vector<std::string> missing =
        win::bindProcs(module, {win::procEntry("Skelvra_Init", Init),
                                win::procEntry("Skelvra_Term", Term),
                                win::procEntry("Skelvra_Create", Create),
                                win::procEntry("Skelvra_Destroy", Destroy),
                                win::procEntry("Skelvra_Draw", Draw),
                                win::procEntry("Skelvra_DrawAsPossible", DrawAsPossible),
                                win::procEntry("Skelvra_AddFont", AddFont),
                                win::procEntry("Skelvra_SetBackgroundImage", SetBackgroundImage),
                                win::procEntry("Skelvra_ModifyStyle", ModifyStyle),
                                win::procEntry("Skelvra_GetStyle", GetStyle),
                                win::procEntry("Skelvra_AddToGroup", AddToGroup),
                                win::procEntry("Skelvra_RemoveFromGroup", RemoveFromGroup),
                                win::procEntry("Skelvra_Select", Select),
                                win::procEntry("Skelvra_IsSelected", IsSelected),
                                win::procEntry("Skelvra_SetBorderColor", SetBorderColor),
                                win::procEntry("Skelvra_Clear", Clear),
                                win::procEntry("Skelvra_GetImageBuffer", GetImageBuffer),
                                win::procEntry("Skelvra_UpdateStatus", UpdateStatus),
                                win::procEntry("Skelvra_UpdateText", UpdateText),
                                win::procEntry("Skelvra_SaveImage", SaveImage),
                                win::procEntry("Skelvra_PrintImage", PrintImage),
                                win::procEntry("Skelvra_SetToolMode", SetToolMode),
                                win::procEntry("Skelvra_GetToolMode", GetToolMode)});
    // Each missing name is logged, so one run shows them all. When bind returns false, the library
    // handle and the entries that were found stay in the table until release.
    for (const std::string& name : missing)
        displayLog(2, QStringLiteral("Skelvra entry point %1 not found.").arg(QString::fromStdString(name)));
    return module && missing.empty();
}

void SkelvraTable::release()
{
    // A table filled from the linked renderer has no module, so only the reset applies. The reset
    // is needed because the old pointers would lead into an unloaded library; it also makes a
    // second release harmless.
    if (module) FreeLibrary(module);
    *this = SkelvraTable{};
}

// Tests the 23 pointers and not module, so a table filled by bindLinkedSkelvra counts as complete
// too.
bool SkelvraTable::complete() const
{
    return Init && Term && Create && Destroy && Draw && DrawAsPossible && AddFont && SetBackgroundImage &&
           ModifyStyle && GetStyle && AddToGroup && RemoveFromGroup && Select && IsSelected && SetBorderColor &&
           Clear && GetImageBuffer && UpdateStatus && UpdateText && SaveImage && PrintImage && SetToolMode &&
           GetToolMode;
}
