#pragma once

#include "display/displayres.h"
#include "display/live/caxpanelive.h"

#include <QString>

#include <atomic>
#include <string>

// The live display library's state: where its files are, the last connection values, and its one pane. Built when
// the library loads; window thread.
class CLiveDisplayApp : public DisplayAppFiles
{
public:
    // start-up: folders and ini files from the library's folder, the save folder
    void InitInstance(const std::u16string& moduleFolder);
    void ExitInstance();

    // the connect routine of both connect exports: 1 connected, 0 not
    int connect();
    void disconnect();

    std::u16string m_logoPath, m_configFolder, m_logFolder, m_tempFolder, m_saveFolder;
    int m_serverType = 2;
    std::u16string m_address, m_userId;
    int m_port = 0;
    int m_checkUser = 0;
    std::atomic<bool> m_connected{false}; // cleared by the connector's answers too
    UINT m_mouseMoveMessage = 0;          // "UWM_MOUSEMOVE_USER_MSG"
    CAxPaneLive m_pane;

    // the password, only while a connection needs it
    void setPassword(const char16_t* password);
    const std::u16string& password() const { return m_password; }
    void forgetPassword();

private:
    std::u16string m_password;
};

// the library's one application object
CLiveDisplayApp& liveDisplayApp();
// the load and unload steps of the library (static initialisation and the loader's unload hook)
void liveDisplayLoad(const std::u16string& moduleFolder);
void liveDisplayUnload();
