/*
 * Fills a table of function pointers from a library opened at run time, and empties it again. load
 * drops what was bound before, opens the library and hands pairs of name and slot to a binder,
 * whose result is passed on to the caller. unload frees the module and resets every member, so one
 * object can be loaded repeatedly. Pointers copied out of the table must not be called after
 * unload.
 */
#include "KZRemoteBackup/cremoteaccesslibrary.h"

#include "win/loader.h"
#include "win/wtext.h"

std::vector<std::string> CRemoteAccessLibrary::load(const std::u16string& libraryPath)
{
    // Otherwise a second load would overwrite the first module's handle, which could then no
    // longer be freed.
    unload();
    module = LoadLibraryW(libraryPath.c_str());
    // The result is the whole path in UTF-8. All slots are null here, as unload has just reset
    // them.
    if (!module) return {win::toUtf8(libraryPath)};
    // Nothing here frees the module when names are missing, and the struct has no destructor to do
    // it; that is left to unload.
    return win::bindProcs(module, {
                                      win::procEntry("vessk_set_login", vessk_set_login),
                                      win::procEntry("vessk_set_cb", vessk_set_cb),
                                      win::procEntry("vessk_connected", vessk_connected),
                                      win::procEntry("vessk_get_reason", vessk_get_reason),
                                      win::procEntry("vessk_backup_new", vessk_backup_new),
                                      win::procEntry("vessk_backup_delete", vessk_backup_delete),
                                      win::procEntry("vessk_backup_connect", vessk_backup_connect),
                                      win::procEntry("vessk_backup_disconnect", vessk_backup_disconnect),
                                      win::procEntry("vessk_backup_esti", vessk_backup_esti),
                                      win::procEntry("vessk_backup_start", vessk_backup_start),
                                      win::procEntry("vessk_backup_stop", vessk_backup_stop),
                                      win::procEntry("vessk_backup_get_name", vessk_backup_get_name),
                                      win::procEntry("vessk_backup_get_time", vessk_backup_get_time),
                                      win::procEntry("vessk_backup_get_range", vessk_backup_get_range),
                                      win::procEntry("vessk_backup_set_to", vessk_backup_set_to),
                                      win::procEntry("vessk_backup_set_from", vessk_backup_set_from),
                                      win::procEntry("vessk_backup_set_cam", vessk_backup_set_cam),
                                      win::procEntry("vessk_backup_set_name", vessk_backup_set_name),
                                      win::procEntry("vessk_setup_new", vessk_setup_new),
                                      win::procEntry("vessk_setup_delete", vessk_setup_delete),
                                      win::procEntry("vessk_setup_connect", vessk_setup_connect),
                                      win::procEntry("vessk_setup_disconnect", vessk_setup_disconnect),
                                      win::procEntry("vessk_setup_set_wnd", vessk_setup_set_wnd),
                                  });
}

void CRemoteAccessLibrary::unload()
{
    // Must come before the reset, which clears the handle.
    if (module) FreeLibrary(module);
    *this = CRemoteAccessLibrary();
}
