#pragma once

// The binding of the remote access library "Vessk.dll": its 23 entry points by name, in slot order, and the library
// handle. Loaded by full path from the program's own folder; every entry is checked at load, so the dialogs never
// call a missing one. Tests fill the table with their own functions.

#include "maker/vessk.h"
#include "win/types.h"

#include <string>
#include <vector>

struct CRemoteAccessLibrary {
    VesskSetLoginFn vessk_set_login = nullptr;
    VesskSetCbFn vessk_set_cb = nullptr;
    VesskConnectedFn vessk_connected = nullptr;
    VesskGetReasonFn vessk_get_reason = nullptr;
    VesskBackupNewFn vessk_backup_new = nullptr;
    VesskBackupDeleteFn vessk_backup_delete = nullptr;
    VesskBackupConnectFn vessk_backup_connect = nullptr;
    VesskBackupDisconnectFn vessk_backup_disconnect = nullptr;
    VesskBackupEstiFn vessk_backup_esti = nullptr;
    VesskBackupStartFn vessk_backup_start = nullptr;
    VesskBackupStopFn vessk_backup_stop = nullptr;
    VesskBackupGetNameFn vessk_backup_get_name = nullptr;
    VesskBackupGetTimeFn vessk_backup_get_time = nullptr;
    VesskBackupGetRangeFn vessk_backup_get_range = nullptr;
    VesskBackupSetToFn vessk_backup_set_to = nullptr;
    VesskBackupSetFromFn vessk_backup_set_from = nullptr;
    VesskBackupSetCamFn vessk_backup_set_cam = nullptr;
    VesskBackupSetNameFn vessk_backup_set_name = nullptr;
    VesskSetupNewFn vessk_setup_new = nullptr;
    VesskSetupDeleteFn vessk_setup_delete = nullptr;
    VesskSetupConnectFn vessk_setup_connect = nullptr;
    VesskSetupDisconnectFn vessk_setup_disconnect = nullptr;
    VesskSetupSetWndFn vessk_setup_set_wnd = nullptr;
    HMODULE module = nullptr;

    // Loads libraryPath (a full path, "X.dll" naming "X.so") and binds every entry; returns the missing names (the
    // library's own name alone when it did not load), empty when all are there. Missing slots stay null.
    std::vector<std::string> load(const std::u16string& libraryPath);
    void unload();
};
