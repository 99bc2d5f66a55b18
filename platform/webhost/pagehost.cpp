/*
 * Hosts one control in a Qt widget: the registry file leads from ProgID to class ID to library,
 * whose class factory makes the object. Two references to that object are kept, one for calling it
 * by name from script and one for showing it in the page's window. The calls go createControl(),
 * activate(), run(), releaseControl(), and a null m_dispatch means there is no control to call. A
 * WM_QUIT sent to the page window travels the other way and comes out as the quitRequested signal.
 */
#include "webhost/pagehost.h"

#include "skelvra/widgetwindow.h"
#include "win/loader.h"
#include "win/registry.h"
#include "win/wtext.h"

#include <QRegularExpression>
#include <QResizeEvent>

namespace
{

// the exports of a control file
using GetClassObjectFn = HRESULT (*)(const CLSID*, const IID*, void**);
using RegisterFn = HRESULT (*)();

// The cast to unsigned keeps failure codes, which are negative, at eight plain digits: E_FAIL
// gives 0x80004005.
QString hex(HRESULT hr)
{
    return QStringLiteral("0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}

// keeps the control's window the size of the page
class PageWidget : public QWidget
{
public:
    // Not owned; null until activate() succeeds and again from the start of releaseControl(), and
    // resizes in between are the only ones passed on.
    HWND control = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (control) wnd::move(control, 0, 0, event->size().width(), event->size().height());
    }
};

} // namespace

// Needs the braces and the dashes; spaces around the text are dropped. On a mismatch, empty text
// included, guid is left untouched.
bool parseGuid(const QString& text, GUID* guid)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\{([0-9A-Fa-f]{8})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{4})-([0-9A-Fa-f]{12})\\}$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch()) return false;
    guid->Data1 = m.captured(1).toUInt(nullptr, 16);
    guid->Data2 = static_cast<WORD>(m.captured(2).toUInt(nullptr, 16));
    guid->Data3 = static_cast<WORD>(m.captured(3).toUInt(nullptr, 16));
    // The last two groups join into 16 digits, two for each byte of Data4: "C000" and
    // "000000000046" give 0xC0 first and 0x46 last.
    const QString rest = m.captured(4) + m.captured(5);
    for (int i = 0; i < 8; ++i) guid->Data4[i] = static_cast<BYTE>(rest.mid(i * 2, 2).toUInt(nullptr, 16));
    return true;
}

HRESULT registerControlFile(const QString& fileName, bool registering)
{
    // The function's own address tells which module it lives in, so the file is looked for in that
    // module's folder and not in the current directory.
    const std::u16string path = win::joinPath(win::moduleFolderOf(reinterpret_cast<const void*>(&registerControlFile)),
                                              fileName.toStdU16String());
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module) return E_FAIL;
    auto fn =
        reinterpret_cast<RegisterFn>(GetProcAddress(module, registering ? "DllRegisterServer" : "DllUnregisterServer"));
    // A missing export counts as E_FAIL. The call must finish before FreeLibrary(), as its code
    // lies in the library.
    const HRESULT hr = fn ? fn() : E_FAIL;
    FreeLibrary(module);
    return hr;
}

PageHost::PageHost() : m_page(std::make_unique<PageWidget>())
{
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setWindowTitle(QStringLiteral("Oxwyn"));
    // The callback holds this, so the window must not outlive the host.
    m_pageWindow = std::make_unique<wnd::WidgetWindow>(
        m_page.get(), [this](UINT m, WPARAM wp, LPARAM lp) { return pageProc(m, wp, lp); });
    m_pageWindow->create(nullptr, u"Oxwyn");
}

PageHost::~PageHost()
{
    // The control goes first because its window was made inside the page's; then the window
    // wrapper goes, while the widget it points to still exists.
    releaseControl();
    m_pageWindow.reset();
}

HWND PageHost::pageWindow() const
{
    return m_pageWindow->hwnd();
}

LRESULT PageHost::pageProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_QUIT) emit quitRequested();
    return 0;
}

bool PageHost::createControl(const QString& progId, QString* error)
{
    // Stores the reason if the caller wants one and returns false, so each check can leave in one
    // statement.
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (m_dispatch) return fail(QStringLiteral("the page has a control already"));
    win::Registry registry;
    if (!registry.load()) return fail(QStringLiteral("the registry file cannot be read"));
    const std::u16string id = progId.toStdU16String();
    // Two lookups: the ProgID's CLSID key gives the class ID text, and that text names the key
    // holding the library. An absent ProgID yields an empty string, which parseGuid() refuses.
    const QString clsidText = QString::fromStdU16String(registry.value(id + u"\\CLSID", u""));
    GUID clsid{};
    if (!parseGuid(clsidText, &clsid)) return fail(QStringLiteral("%1 is not registered").arg(progId));
    const std::u16string file = registry.value(u"CLSID\\" + clsidText.toStdU16String() + u"\\InprocServer32", u"");
    if (file.empty()) return fail(QStringLiteral("%1 has no file").arg(clsidText));
    // the loader takes the file only from this program's own folder
    m_module = LoadLibraryW(file.c_str());
    if (!m_module) return fail(QStringLiteral("%1 cannot be loaded").arg(QString::fromStdU16String(file)));
    auto getClassObject = reinterpret_cast<GetClassObjectFn>(GetProcAddress(m_module, "DllGetClassObject"));
    if (!getClassObject) return fail(QStringLiteral("the control file has no class factory"));
    IClassFactory* factory = nullptr;
    HRESULT hr = getClassObject(&clsid, &IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr) || !factory) return fail(QStringLiteral("no class factory: %1").arg(hex(hr)));
    hr = factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&m_dispatch));
    // The factory is needed for one object only and is released whether or not that was made.
    factory->Release();
    if (FAILED(hr) || !m_dispatch) return fail(QStringLiteral("the control cannot be made: %1").arg(hex(hr)));
    // A second counted reference to the same object, so both pointers need their own Release().
    hr = m_dispatch->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&m_control));
    if (FAILED(hr)) return fail(QStringLiteral("the control cannot be shown in a page: %1").arg(hex(hr)));
    return true;
}

bool PageHost::activate(const QSize& size, QString* error)
{
    if (!m_control) {
        if (error) *error = QStringLiteral("no control");
        return false;
    }
    // The page gets its size and is shown before the control is told its rectangle, which covers
    // the whole page from 0,0.
    m_page->resize(size);
    m_page->show();
    const RECT rect{0, 0, size.width(), size.height()};
    const HRESULT hr = m_control->InPlaceActivate(pageWindow(), &rect, &m_controlWindow);
    if (FAILED(hr)) {
        if (error) *error = QStringLiteral("the control's window cannot be made: %1").arg(hex(hr));
        return false;
    }
    // Set only after success, so the resize events above found no control to move.
    static_cast<PageWidget*>(m_page.get())->control = m_controlWindow;
    return true;
}

// Turns the name into a DISPID, packs the arguments as VARIANTs and invokes. If there is no
// control or the name is unknown it returns early and leaves result alone.
HRESULT PageHost::call(const PageStatement& statement, QVariant* result)
{
    if (!m_dispatch) return E_UNEXPECTED;
    DISPID id = DISPID_UNKNOWN;
    const std::u16string name = statement.name.toStdU16String();
    HRESULT hr = m_dispatch->GetIDsOfNames(name.c_str(), &id);
    if (FAILED(hr)) return hr;
    std::vector<VARIANT> args(statement.args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        VariantInit(&args[i]);
        const QVariant& v = statement.args[i];
        if (v.userType() == QMetaType::QString) {
            const QString s = v.toString();
            args[i].vt = VT_BSTR;
            // The length is passed along, so a null character inside the text is kept. The
            // VariantClear() loop below frees the string.
            args[i].bstrVal =
                SysAllocStringLen(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<UINT>(s.size()));
        } else if (v.userType() == QMetaType::Bool) {
            args[i].vt = VT_BOOL;
            args[i].boolVal = v.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        } else {
            // Everything that is neither string nor bool goes as a 32-bit integer; an empty
            // QVariant becomes 0.
            args[i].vt = VT_I4;
            args[i].lVal = v.toInt();
        }
    }
    DISPPARAMS params{args.data(), static_cast<UINT>(args.size())};
    VARIANT ret;
    VariantInit(&ret);
    // The | binds before the ?:, so an assignment sends only the put flag, and other statements
    // send method and get together (1 | 2 = 3) to reach either kind of member.
    hr = m_dispatch->Invoke(id, statement.put ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params,
                            &ret);
    if (result) {
        // The text is copied out before VariantClear() frees it. A type not listed, such as an
        // empty return, gives an invalid QVariant.
        if (ret.vt == VT_BSTR)
            *result = QString::fromUtf16(ret.bstrVal, static_cast<int>(SysStringLen(ret.bstrVal)));
        else if (ret.vt == VT_BOOL)
            *result = ret.boolVal != VARIANT_FALSE;
        else if (ret.vt == VT_I4)
            *result = static_cast<int>(ret.lVal);
        else
            *result = QVariant();
    }
    VariantClear(&ret);
    for (VARIANT& a : args) VariantClear(&a);
    return hr;
}

// Stops at the first failing statement and names its line; the ones before it have taken effect. A
// control that is gone after a statement counts as success.
bool PageHost::run(const std::vector<PageStatement>& script, QString* error)
{
    for (const PageStatement& s : script) {
        const HRESULT hr = call(s);
        if (FAILED(hr)) {
            if (error) *error = QStringLiteral("line %1: %2 failed: %3").arg(s.line).arg(s.name, hex(hr));
            return false;
        }
        // a statement may have ended the page (its dialogs run the event loop)
        if (!m_dispatch) return true;
    }
    return true;
}

// May be called repeatedly, as main() and the destructor both do: each pointer is checked and then
// cleared. The widget forgets the window first, so a resize during shutdown cannot reach it.
void PageHost::releaseControl()
{
    static_cast<PageWidget*>(m_page.get())->control = nullptr;
    if (m_control) {
        m_control->InPlaceDeactivate();
        m_control->Release();
        m_control = nullptr;
    }
    if (m_dispatch) {
        m_dispatch->Release();
        m_dispatch = nullptr;
    }
    m_controlWindow = nullptr;
    // Last, because the code behind both interface pointers lies in this library and their
    // Release() calls need it loaded.
    if (m_module) {
        FreeLibrary(m_module);
        m_module = nullptr;
    }
}
