/*
 * Runs one remote setup session inside a dialog. The constructor gets a session handle and
 * registers a callback; the first show centres the dialog, then logs in, gives the library a
 * native window to draw into and connects, each step running only if the one before returned 0.
 * Notifications go the other way: a static callback queues them to the dialog's thread, where they
 * are logged and a disconnect closes the dialog.
 */
#include "KZRemoteBackup/ckzremotesetupdlg.h"

#include "KZRemoteBackup/kzlog.h"
#include "skelvra/widgetwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

CKZRemoteSetupDlg::CKZRemoteSetupDlg(const CRemoteAccessLibrary& lib, const RemoteBackupArgs& args, QWidget* parent)
    : QDialog(parent), m_lib(lib), m_args(args)
{
    setWindowTitle(QStringLiteral("Remote Setup"));
    setFixedSize(800, 600); // the client area; the frame comes on top
    m_handle = m_lib.vessk_setup_new(0);
    m_lib.vessk_set_cb(m_handle, &CKZRemoteSetupDlg::notifyFromLibrary, this);
}

CKZRemoteSetupDlg::~CKZRemoteSetupDlg()
{
    // the library's thread ends here: no notification arrives after this
    if (m_handle) m_lib.vessk_setup_delete(m_handle);
    // The handle was given this window's hwnd, so the window goes only after the handle.
    m_window.reset();
}

int CKZRemoteSetupDlg::notifyFromLibrary(void* context, int type, int value)
{
    auto* dlg = static_cast<CKZRemoteSetupDlg*>(context);
    // Queued, so the library's thread returns at once and onNotify runs in the event loop of the
    // dialog's thread. With the dialog as context object, Qt drops the calls still pending when it
    // is destroyed.
    QMetaObject::invokeMethod(
        dlg, [dlg, type, value] { dlg->onNotify(type, value); }, Qt::QueuedConnection);
    return 0;
}

void CKZRemoteSetupDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends further show events after a hide, and the session must not be connected again by
    // them.
    if (m_shown) return;
    m_shown = true;
    if (QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    if (m_shownHook) m_shownHook();
    connectSession();
}

void CKZRemoteSetupDlg::connectSession()
{
    m_connecting = 1;
    const QByteArray ip = m_args.ip.toUtf8(), user = m_args.user.toUtf8();
    QByteArray password = m_args.passwd.toUtf8();
    const int rc = m_lib.vessk_set_login(m_handle, ip.constData(), m_args.port, user.constData(), password.constData());
    // Wipes the UTF-8 copy right after the call that needs it, ahead of the early returns below.
    password.fill('\0');
    if (rc != 0) {
        kzLog(2, QStringLiteral("RemoteSetup - Login failed. (%1, ip:%2, port=%3, id=%4)")
                     .arg(rc)
                     .arg(m_args.ip)
                     .arg(m_args.port)
                     .arg(m_args.user));
        return;
    }
    if (!m_window) {
        m_window = std::make_unique<wnd::WidgetWindow>(this);
        m_window->create(nullptr, u"Remote Setup");
    }
    const int w = m_lib.vessk_setup_set_wnd(m_handle, m_window->hwnd(), -1, -1, -1, -1);
    if (w != 0) {
        kzLog(2, QStringLiteral("RemoteSetup - SetWnd failed. (%1)").arg(w));
        return;
    }
    const int c = m_lib.vessk_setup_connect(m_handle);
    if (c != 0)
        kzLog(0, QStringLiteral("RemoteSetup Connect fail. (%1)").arg(c));
    else
        kzLog(0, QStringLiteral("RemoteSetup Connect success."));
}

void CKZRemoteSetupDlg::onNotify(int type, int value)
{
    switch (type) {
    case VESSK_NOTIFY_CONNECTED:
        kzLog(0, QStringLiteral("SetupNotify - Connect (%1)").arg(value));
        break;
    case VESSK_NOTIFY_DISCONNECTED:
        if (value != 0) {
            char buffer[1000] = {};
            // Passing 999 for 1000 zeroed bytes keeps a final 0 byte, so the text still ends when
            // it fills the limit.
            const int n = m_lib.vessk_get_reason(m_handle, buffer, 999);
            QByteArray line("SetupNotify - Exit : ");
            line += QByteArray(buffer);
            line += " (" + QByteArray::number(n) + ")";
            kzLogA(2, line);
        } else {
            kzLog(0, QStringLiteral("RemoteSetup disconnected."));
        }
        accept();
        break;
    case VESSK_NOTIFY_SETUP_LOAD:
        kzLog(0, QStringLiteral("SetupNotify - SetupLoad (%1)").arg(value));
        break;
    default:
        kzLog(0, QStringLiteral("SetupNotify - type:%1, value:%2").arg(type).arg(value));
        break;
    }
}
