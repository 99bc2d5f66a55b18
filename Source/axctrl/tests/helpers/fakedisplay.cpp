// A display library for the control's tests: "Oxwyn.Live.Display" (FAKE_NO_CONNECT2: without "Connect2") or, with
// FAKE_SEARCH, "Oxwyn.Search.Display". Its pane is a plain widget with a window of the message layer.
#include "fakejournal.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"

#include <QFile>
#include <QPointer>
#include <QString>

#include <memory>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// Only its address matters: the loader finds this library's own folder from it, wherever the tests
// have put the copy.
void anchor() {}

QString folder()
{
    return QString::fromStdU16String(win::moduleFolderOf(reinterpret_cast<const void*>(&anchor)));
}

#ifdef FAKE_SEARCH
const char* const kName = "search";
#else
const char* const kName = "live";
#endif

// Opens and closes the file on each call, so nothing stays buffered here and lines from several
// libraries land in call order. A file that cannot be opened drops the line without an error.
// Create with server type 2 in the live build writes "live Create 2".
void note(const QString& line)
{
    QFile f(folder() + QLatin1Char('/') + QLatin1String(kFakeJournal));
    if (!f.open(QIODevice::Append)) return;
    f.write(QLatin1String(kName).latin1());
    f.write(" ");
    f.write(line.toUtf8());
    f.write("\n");
}

// A null argument shows as "(null)", so the journal tells it from an empty text.
QString text(const char16_t* s)
{
    return s ? QString::fromStdU16String(s) : QStringLiteral("(null)");
}

// The parent widget owns the pane and may delete it first; the pointer then turns null by itself.
QPointer<QWidget> g_pane;
std::unique_ptr<wnd::WidgetWindow> g_window;

QWidget* makePane(QWidget* parent)
{
    // Create has written its line by now, so a failed creation still shows in the journal.
    if (QFile::exists(folder() + QLatin1Char('/') + QLatin1String(kFakeFailCreate))) return nullptr;
    auto* pane = new QWidget(parent);
    g_pane = pane;
    g_window = std::make_unique<wnd::WidgetWindow>(pane, [](UINT m, WPARAM wp, LPARAM) {
        // Lower numbers are ordinary window messages and would swamp the journal. Message 1025
        // with wParam 3 gives "live message 1025 3".
        if (m >= WM_USER) note(QStringLiteral("message %1 %2").arg(m).arg(wp));
        return LRESULT(0);
    });
    g_window->create(wnd::hwndOf(parent));
    pane->show();
    return pane;
}

} // namespace

FAKE_EXPORT void DvrModuleUnload()
{
    note(QStringLiteral("unload"));
    // The window goes before the widget it was built on. If the parent has already deleted the
    // pane, the next line deletes null, which does nothing.
    g_window.reset();
    delete g_pane.data();
}

#ifdef FAKE_SEARCH

FAKE_EXPORT QWidget* Create(QWidget* parent, int serverType, const char16_t* address, int port, const char16_t* userId,
                            const char16_t* password)
{
    // User id and password go in through one arg call, so a "%5" inside the user id is not
    // replaced by the password.
    note(QStringLiteral("Create %1 %2 %3 %4 %5")
             .arg(serverType)
             .arg(text(address))
             .arg(port)
             .arg(text(userId), text(password)));
    return makePane(parent);
}

#else

namespace
{
// A null user id compares as "(null)" and is therefore accepted.
BOOL answer(const char16_t* user)
{
    return text(user) == QString::fromStdU16String(kFakeRefusedUser) ? FALSE : TRUE;
}
} // namespace

FAKE_EXPORT QWidget* Create(QWidget* parent, int serverType)
{
    note(QStringLiteral("Create %1").arg(serverType));
    return makePane(parent);
}

FAKE_EXPORT BOOL Connect(const char16_t* address, int port, const char16_t* userId, const char16_t* password)
{
    note(QStringLiteral("Connect %1 %2 %3 %4").arg(text(address)).arg(port).arg(text(userId), text(password)));
    return answer(userId);
}

#ifndef FAKE_NO_CONNECT2
FAKE_EXPORT BOOL Connect2(const char16_t* address, int port, const char16_t* userId, const char16_t* password,
                          int checkUser)
{
    note(QStringLiteral("Connect2 %1 %2 %3 %4 %5")
             .arg(text(address))
             .arg(port)
             .arg(text(userId), text(password))
             .arg(checkUser));
    return answer(userId);
}
#endif

FAKE_EXPORT void Disconnect()
{
    note(QStringLiteral("Disconnect"));
}

#endif
