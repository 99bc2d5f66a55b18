#pragma once

// The remote setup dialog: an empty 800 x 600 window whose whole area Vessk's setup pages draw into. It logs in,
// hands its window over, connects, and closes when the library reports the end of the session. Lives on the window
// thread; notifications come on the library's thread and are posted here.

#include "KZRemoteBackup/ckzremotebackupapp.h"
#include "KZRemoteBackup/cremoteaccesslibrary.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>

namespace wnd
{
class WidgetWindow;
}

class CKZRemoteSetupDlg : public QDialog
{
public:
    // makes the setup handle and registers the notifications (before the dialog opens)
    CKZRemoteSetupDlg(const CRemoteAccessLibrary& lib, const RemoteBackupArgs& args, QWidget* parent = nullptr);
    ~CKZRemoteSetupDlg() override;

    void setShownHook(std::function<void()> hook) { m_shownHook = std::move(hook); }
    // log in, hand the window over, connect; runs when the dialog first shows
    void connectSession();
    bool connecting() const { return m_connecting.load() != 0; }
    // a notification as if it came from the library (the window thread)
    void onNotify(int type, int value);

protected:
    void showEvent(QShowEvent* e) override;

private:
    static int notifyFromLibrary(void* context, int type, int value);

    const CRemoteAccessLibrary& m_lib;
    RemoteBackupArgs m_args;
    VESSK_HANDLE m_handle = nullptr;
    std::atomic<long> m_connecting{0};
    std::unique_ptr<wnd::WidgetWindow> m_window;
    std::function<void()> m_shownHook;
    bool m_shown = false;
};
