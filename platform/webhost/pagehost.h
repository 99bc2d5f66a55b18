#pragma once

#include "webhost/pagescript.h"
#include "win/ole.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

namespace wnd
{
class WidgetWindow;
}

// The page: a window of the message layer that finds a control by its ProgID in the user's registry file, loads its
// file (only from this program's own folder), makes the control through the file's class factory, shows it inside
// itself and runs the page's script on it through its dispatch interface. WM_QUIT posted to the page (the control's
// end of process) ends the page. Window thread.
class PageHost : public QObject
{
    Q_OBJECT
public:
    PageHost();
    ~PageHost() override;

    // finds progId's class and file in the registry and makes the control; false with the reason
    bool createControl(const QString& progId, QString* error);
    // shows the page and the control's window inside it at size
    bool activate(const QSize& size, QString* error);
    // runs the statements in order; false with the reason at the first that fails
    bool run(const std::vector<PageStatement>& script, QString* error);
    // one statement; the result of a get or a call in *result when given
    HRESULT call(const PageStatement& statement, QVariant* result = nullptr);
    // the control's window goes and its file is freed
    void releaseControl();

    QWidget* page() { return m_page.get(); }
    HWND pageWindow() const;
    HWND controlWindow() const { return m_controlWindow; }
    IDispatch* dispatch() const { return m_dispatch; }
    IInPlaceControl* control() const { return m_control; }

signals:
    // WM_QUIT reached the page
    void quitRequested();

private:
    LRESULT pageProc(UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<QWidget> m_page;
    std::unique_ptr<wnd::WidgetWindow> m_pageWindow;
    HMODULE m_module = nullptr;
    IDispatch* m_dispatch = nullptr;
    IInPlaceControl* m_control = nullptr;
    HWND m_controlWindow = nullptr;
};

// Loads the control file named by fileName beside this program and runs its DllRegisterServer (register) or
// DllUnregisterServer; the export's result, or E_FAIL when the file or the export is missing.
HRESULT registerControlFile(const QString& fileName, bool registering);

// "{CD72A6B6-...}" to a GUID; false when the text is not one
bool parseGuid(const QString& text, GUID* guid);
