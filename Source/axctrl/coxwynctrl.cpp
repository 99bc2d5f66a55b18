/*
 * Hosts a live and a search pane, each made by a library loaded at run time, and passes them the
 * connection data the page has set. createWindow() has to come first: it finds the module folder
 * from which the library paths are built. Setting the server type then loads the live library, and
 * ConnectServer() uses it; the search library waits until a pane message first asks for it. Both
 * panes share the stored server data, the log-in and one size, which resizeEvent() keeps current.
 */
#include "axctrl/coxwynctrl.h"

#include "axctrl/axctrlids.h"
#include "axctrl/axstrings.h"
#include "axctrl/cdlglogin.h"
#include "axctrl/ctrllog.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"
#include "win/profile.h"
#include "win/wtext.h"

#include <QDir>
#include <QMessageBox>
#include <QResizeEvent>

#include <algorithm>

namespace
{

// The Win32 show/hide message; showEvent() and hideEvent() feed it to windowProc(), which posts it
// on to the container.
constexpr UINT WM_SHOWWINDOW = 0x0018;

// the display libraries' exports, as the control binds them by name
using LiveCreateFn = QWidget* (*)(QWidget* parent, int serverType);
using LiveConnectFn = BOOL (*)(const char16_t* address, int port, const char16_t* userId, const char16_t* password);
using LiveConnect2Fn = BOOL (*)(const char16_t* address, int port, const char16_t* userId, const char16_t* password,
                                int checkUser);
using LiveDisconnectFn = void (*)();
using SearchCreateFn = QWidget* (*)(QWidget* parent, int serverType, const char16_t* address, int port,
                                    const char16_t* userId, const char16_t* password);

constexpr const char16_t* kLiveLibrary = u"Oxwyn.Live.Display.dll";
constexpr const char16_t* kSearchLibrary = u"Oxwyn.Search.Display.dll";

// an address inside this file, for its folder
void anchor() {}

// Callers keep the result in a named local, since the c_str() they pass on is valid only while
// that string lives.
std::u16string w(const QString& s)
{
    return s.toStdU16String();
}

// the text before the first ':' (the whole text when there is none)
QString hostPart(const QString& ip)
{
    // "host:8000" gives "host"; a text without a colon comes back unchanged.
    const int colon = ip.indexOf(QLatin1Char(':'));
    return colon < 0 ? ip : ip.left(colon);
}

// Loads the library by full path and binds every entry; a library lacking one is logged, freed and not used.
HMODULE loadAndBind(const QString& path, const std::vector<win::ProcEntry>& entries)
{
    const std::u16string file = w(path);
    HMODULE module = LoadLibraryW(file.c_str());
    if (!module) {
        ctrlLog(2, QStringLiteral("%1 load Failed.").arg(path));
        return nullptr;
    }
    // The entries refer to the fields of the caller's binding, so this call fills them and returns
    // the names it could not find.
    const std::vector<std::string> missing = win::bindProcs(module, entries);
    if (!missing.empty()) {
        for (const std::string& name : missing)
            ctrlLog(2, QStringLiteral("%1 has no export %2.").arg(path, QString::fromStdString(name)));
        ctrlLog(2, QStringLiteral("%1 load Failed.").arg(path));
        // Addresses taken from a module are invalid once it is freed, so the entries are bound
        // against a null module first.
        win::bindProcs(nullptr, entries);
        FreeLibrary(module);
        return nullptr;
    }
    return module;
}

} // namespace

// Filled as a whole by loadLive(), so a non-null module means that all four exports were found and
// can be called.
struct COxwynCtrl::LiveBinding {
    HMODULE module = nullptr;
    LiveCreateFn create = nullptr;
    LiveConnectFn connect = nullptr;
    LiveConnect2Fn connect2 = nullptr;
    LiveDisconnectFn disconnect = nullptr;
};

struct COxwynCtrl::SearchBinding {
    HMODULE module = nullptr;
    SearchCreateFn create = nullptr;
};

// Both bindings exist from here on, empty until a library loads, so other methods test only the
// module and not the pointer to the binding.
COxwynCtrl::COxwynCtrl(QWidget* parent)
    : QWidget(parent), m_live(std::make_unique<LiveBinding>()), m_search(std::make_unique<SearchBinding>())
{
    setObjectName(QStringLiteral("Oxwyn"));
}

// The panes go before the window that contains them, and the window goes while the members its
// message handler reaches through this are still alive.
COxwynCtrl::~COxwynCtrl()
{
    freeLibraries();
    m_window.reset();
}

void COxwynCtrl::freeLibraries()
{
    // live first; each library's unload steps take its pane with them
    if (m_live->module) FreeLibrary(m_live->module);
    *m_live = LiveBinding{};
    // The QPointer turns null when the unload has already destroyed the pane, and deleting null
    // does nothing; a pane that is still there is deleted here.
    delete m_livePane.data();
    if (m_search->module) FreeLibrary(m_search->module);
    *m_search = SearchBinding{};
    delete m_searchPane.data();
}

HWND COxwynCtrl::createWindow(HWND container, const QRect& rect)
{
    // A second call returns the existing handle and ignores both arguments.
    if (m_window) return m_window->hwnd();
    m_container = container;
    if (QWidget* host = wnd::widgetOf(container)) setParent(host);
    m_window = std::make_unique<wnd::WidgetWindow>(
        this, [this](UINT m, WPARAM wp, LPARAM lp) { return windowProc(m, wp, lp); });
    m_window->create(container);

    m_moduleFolder = QString::fromStdU16String(win::moduleFolderOf(reinterpret_cast<const void*>(&anchor)));
    ctrlLog(0, QStringLiteral("Module Directory = %1").arg(m_moduleFolder));
    // the display libraries read ".\Oxwyn.Config.ini"
    if (!QDir::setCurrent(m_moduleFolder)) ctrlLog(2, QStringLiteral("%1 cannot be made current.").arg(m_moduleFolder));
    // A non-empty path also tells setServerType() that the ini file can be written.
    m_configIni = m_moduleFolder + QStringLiteral("/Oxwyn.Config.ini");
    m_imageIni = m_moduleFolder + QStringLiteral("/Oxwyn.Image.ini");
    const std::u16string image = w(m_imageIni);
    // A missing file or key gives 1024 x 768. The numbers are only a first size: resizeEvent()
    // replaces them with the control's real size, raised to its minimum.
    m_width = static_cast<int>(GetPrivateProfileIntW(u"SEARCH_MAIN_POSITION", u"SEARCH_MAIN_CX", 1024, image.c_str()));
    m_height = static_cast<int>(GetPrivateProfileIntW(u"SEARCH_MAIN_POSITION", u"SEARCH_MAIN_CY", 768, image.c_str()));
    // without a rectangle the control takes the image ini's size
    setGeometry(rect.isEmpty() ? QRect(0, 0, m_width, m_height) : rect);
    show();
    return m_window->hwnd();
}

HWND COxwynCtrl::hwnd() const
{
    return m_window ? m_window->hwnd() : nullptr;
}

bool COxwynCtrl::liveLoaded() const
{
    return m_live->module != nullptr;
}

// Stores the text as given, without the cut at ':' that SetServerInfo2() makes. Like the other
// setters it does not touch a running connection; the value counts at the next connect or when a
// search pane is created.
void COxwynCtrl::setServerIp(const QString& ip)
{
    m_serverIp = ip;
    m_modified = true;
}

void COxwynCtrl::setServerPort(int port)
{
    m_serverPort = port;
    m_modified = true;
}

void COxwynCtrl::setServerPlaybackPort(int port)
{
    m_serverPlaybackPort = port;
    m_modified = true;
}

void COxwynCtrl::setUserId(const QString& user)
{
    m_userId = user;
    m_modified = true;
}

void COxwynCtrl::setUserPassword(const QString& password)
{
    m_userPassword = password;
    m_modified = true;
}

void COxwynCtrl::setMaxChannel(int value)
{
    m_maxChannel = value;
    m_modified = true;
}

void COxwynCtrl::setDivision(int value)
{
    m_division = value;
    m_modified = true;
}

void COxwynCtrl::setEnableRemoteSetup(int value)
{
    m_enableRemoteSetup = value;
    m_modified = true;
}

// The value is dropped: version() stays empty and only the modified flag changes.
void COxwynCtrl::setVersion(const QString&)
{
    m_modified = true;
}

QString COxwynCtrl::serverTypeText() const
{
    return m_serverType == 2 ? QStringLiteral("Embedded") : QStringLiteral("HDDVR");
}

void COxwynCtrl::setServerType(const QString& type)
{
    // The comparison is exact and every other text means 1, so "embedded" in lower case is stored
    // as 1 and reads back as "HDDVR".
    m_serverType = type == QLatin1String("Embedded") ? 2 : 1;
    if (!m_configIni.isEmpty()) {
        // Written before loadLive(), so that the ini file already holds the new type when the
        // library is loaded.
        const std::u16string ini = w(m_configIni);
        const std::u16string value = w(QString::number(m_serverType));
        WritePrivateProfileStringW(u"SERVER", u"ServerType", value.c_str(), ini.c_str());
    }
    ctrlLog(0, QStringLiteral("ServerType=%1, ini=%2").arg(m_serverType).arg(m_configIni));
    // the live library takes one Create per load: a second setting keeps the pane it made
    if (!m_live->module) loadLive();
}

void COxwynCtrl::loadLive()
{
    const QString path = m_moduleFolder + QLatin1Char('/') + QString::fromStdU16String(kLiveLibrary);
    // Bound into a local first; a failed load returns below and leaves m_live empty, so the next
    // setServerType() tries again.
    LiveBinding b;
    b.module = loadAndBind(path, {win::procEntry("Create", b.create), win::procEntry("Connect", b.connect),
                                  win::procEntry("Connect2", b.connect2), win::procEntry("Disconnect", b.disconnect)});
    if (!b.module) return;
    *m_live = b;
    // The module already counts as loaded here. If Create gives no pane, liveLoaded() is still
    // true and a later setServerType() does not repeat the call.
    QWidget* pane = m_live->create(this, m_serverType);
    if (!pane) {
        ctrlLog(2, QStringLiteral("%1 Display Create Failed.").arg(path));
        return;
    }
    m_livePane = pane;
    placePane(pane);
    ctrlLog(0, QStringLiteral("%1 load success.").arg(path));
    m_modified = true;
}

bool COxwynCtrl::loadSearch()
{
    const QString path = m_moduleFolder + QLatin1Char('/') + QString::fromStdU16String(kSearchLibrary);
    // The module stays loaded between calls, so a retry after a failed Create, or after the pane
    // was destroyed, only calls Create again.
    if (!m_search->module) {
        SearchBinding b;
        b.module = loadAndBind(path, {win::procEntry("Create", b.create)});
        if (!b.module) return false;
        *m_search = b;
    }
    // The search pane receives the server data once, at creation, and with the playback port
    // instead of the live port.
    const std::u16string ip = w(m_serverIp), user = w(m_userId), password = w(m_userPassword);
    QWidget* pane =
        m_search->create(this, m_serverType, ip.c_str(), m_serverPlaybackPort, user.c_str(), password.c_str());
    if (!pane) {
        ctrlLog(2, QStringLiteral("%1 Display Create Failed.").arg(path));
        return false;
    }
    m_searchPane = pane;
    placePane(pane);
    ctrlLog(0, QStringLiteral("%1 load success.").arg(path));
    return true;
}

void COxwynCtrl::placePane(QWidget* pane)
{
    // Uses the stored size, not the control's own, so a pane can be larger than the control and is
    // then clipped by it.
    pane->setGeometry(0, 0, m_width, m_height);
    pane->update();
}

void COxwynCtrl::SetServerInfo(const QString& ip, int port, int playbackport, const QString& user,
                               const QString& passwd)
{
    // Passing 0 also resets a remote setup value that was set earlier.
    SetServerInfo2(ip, port, playbackport, user, passwd, 0);
}

void COxwynCtrl::SetServerInfo2(const QString& ip, int port, int playbackport, const QString& user,
                                const QString& passwd, int enableRemoteSetup)
{
    // Only the host part is kept, as the port arrives separately; blanks around the password are
    // removed too.
    m_serverIp = hostPart(ip);
    m_serverPort = port;
    m_serverPlaybackPort = playbackport;
    m_userId = user;
    m_userPassword = passwd.trimmed();
    m_enableRemoteSetup = enableRemoteSetup;
}

void COxwynCtrl::ConnectServer()
{
    if (!m_live->module) return;
    // The dialog appears only while no user id is stored. Cancel ends the call without connecting;
    // after OK the entered data is kept, so a later call connects without asking.
    if (m_userId.isEmpty() && !askLogin(QString())) return;
    connectLive();
}

void COxwynCtrl::connectLive()
{
    // Needs a loaded live library, which both callers check. Type 2 goes through connect2 because
    // only that export takes the remote setup value.
    const std::u16string ip = w(m_serverIp), user = w(m_userId), password = w(m_userPassword);
    const BOOL ok = m_serverType == 2 ? m_live->connect2(ip.c_str(), m_serverPort, user.c_str(), password.c_str(),
                                                         m_enableRemoteSetup)
                                      : m_live->connect(ip.c_str(), m_serverPort, user.c_str(), password.c_str());
    if (ok) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Connection"), oxwyn::loadString(oxwyn::IDS_CONNECT_FAILED),
                    QMessageBox::Ok, ownerWindow());
    box.setObjectName(QStringLiteral("ConnectFailed"));
    // Emitted before exec(), which does not return until the box is closed; a listener could not
    // reach the box afterwards.
    emit dialogOpening(&box);
    box.exec();
}

void COxwynCtrl::Disconnect()
{
    if (m_live->module) m_live->disconnect();
}

bool COxwynCtrl::askLogin(const QString& userId)
{
    // A new dialog each time, so the password edit starts empty. On Cancel the stored user and
    // password stay as they were.
    CDlgLogin dlg(ownerWindow());
    dlg.m_userId = userId;
    emit dialogOpening(&dlg);
    if (dlg.exec() != QDialog::Accepted) return false;
    m_userId = dlg.m_userId;
    m_userPassword = dlg.m_password;
    dlg.m_password.fill(QLatin1Char('\0'));
    return true;
}

QWidget* COxwynCtrl::ownerWindow() const
{
    // Falls back to the Qt parent when the container's handle belongs to no widget.
    if (QWidget* owner = wnd::widgetOf(m_container)) return owner;
    return parentWidget();
}

bool COxwynCtrl::trusElevate(QVariant& ret)
{
    // not a system that elevates
    ret = false;
    return true;
}

bool COxwynCtrl::trusNeedElevate(QVariant& ret)
{
    // Two results leave here: false through ret, which the dispatch code writes back into the
    // caller's VARIANT, and true as the return value.
    ret = false;
    return true;
}

void COxwynCtrl::AboutBox()
{
    QMessageBox box(QMessageBox::Information, tr("About Oxwyn"),
                    oxwyn::loadString(oxwyn::IDS_OXWYN) + QStringLiteral("\nVersion 1.0"), QMessageBox::Ok,
                    ownerWindow());
    box.setObjectName(QStringLiteral("AboutBox"));
    emit dialogOpening(&box);
    box.exec();
}

LRESULT COxwynCtrl::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UM_CHANGE_PANE:
        if (wParam == 1) {
            // The other pane is hidden first so that the two are never shown together by this
            // switch.
            if (m_searchPane) m_searchPane->hide();
            if (m_livePane) {
                m_livePane->show();
                SendMessageW(wnd::hwndOf(m_livePane), UM_CHANGE_PANE, 2, 0);
            }
        } else if (wParam == 4) {
            if (m_livePane) m_livePane->hide();
            if (m_searchPane) {
                // An existing search pane gets lParam before it becomes visible. Without one,
                // loadSearch() creates it; if that fails, the live pane hidden above is shown
                // again and the sender gets E_FAIL.
                SendMessageW(wnd::hwndOf(m_searchPane), UM_CHANGE_PANE, 4, lParam);
                m_searchPane->show();
            } else if (!loadSearch()) {
                // no search pane: the live pane stays, or nothing could be shown
                if (m_livePane) m_livePane->show();
                return E_FAIL;
            } else {
                m_searchPane->show();
            }
        } else if (wParam == 7) {
            // lParam is null or points to a null-terminated UTF-16 user id, which prefills the
            // dialog. This path asks even when a user id is already stored.
            const auto* text = reinterpret_cast<const char16_t*>(lParam);
            const QString user = text ? QString::fromStdU16String(text) : QString();
            if (m_live->module && askLogin(user)) connectLive();
        }
        return 0;
    case UM_COMMON_TERM:
        // Posted, not sent, so the pane's own call returns before the container handles the
        // message.
        PostMessageW(m_container, WM_QUIT, 0, 0);
        return 0;
    case WM_SHOWWINDOW:
        PostMessageW(m_container, WM_SHOWWINDOW, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

void COxwynCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The minimum applies to each side by itself: a control of 1280 x 600 gives panes of 1280 x
    // 720.
    m_width = std::max(event->size().width(), 1000);
    m_height = std::max(event->size().height(), 720);
    if (m_livePane) placePane(m_livePane);
    if (m_searchPane) placePane(m_searchPane);
}

void COxwynCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can arrive before createWindow() has made the window; there is no container to
    // tell then.
    if (m_window) windowProc(WM_SHOWWINDOW, TRUE, 0);
}

void COxwynCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_window) windowProc(WM_SHOWWINDOW, FALSE, 0);
}
