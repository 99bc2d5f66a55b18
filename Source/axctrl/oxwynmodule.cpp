/*
 * Registers, creates and counts the module's COM objects. Static factories add themselves to one
 * list as they are built; the exports that register, unregister and hand out class objects walk
 * that list. A factory's CreateInstance makes a reference-counted object that wraps the control or
 * stands for the property page. Live objects, factory references and LockServer calls share one
 * counter, and DllCanUnloadNow answers S_OK when it is zero.
 */
#include "axctrl/oxwynmodule.h"

#include "axctrl/axctrlids.h"
#include "axctrl/axstrings.h"
#include "axctrl/coxwynctrl.h"
#include "axctrl/coxwynproppage.h"
#include "axctrl/ctrllog.h"
#include "axctrl/dispatchtable.h"
#include "axctrl/oxwynexports.h"
#include "binders/moduleruntime.h"
#include "win/loader.h"
#include "win/registry.h"
#include "win/wtext.h"

#include <QPointer>

#include <algorithm>
#include <atomic>

namespace oxwyn
{
namespace
{

// Each lockModule(true) needs one matching lockModule(false). A missing one keeps the module
// loaded, and one too many lets it unload while objects still live.
std::atomic<long> g_locks{0};

// The local static is built at the first call, so a static factory's constructor can use it
// whatever the order of initialization. It is also destroyed after the factories, whose
// destructors still erase themselves from it.
std::vector<COleObjectFactory*>& factoryList()
{
    static std::vector<COleObjectFactory*> list;
    return list;
}

// Does nothing; its address lies in this module, so controlModulePath finds this module's folder
// and not the host program's.
void anchor() {}

std::u16string clsidKey(const CLSID& clsid)
{
    return u"CLSID\\" + win::guidText(clsid);
}

// {00020420-0000-0000-C000-000000000046}: the dispatch interfaces' standard marshaller
constexpr CLSID kDispatchProxy = {0x00020420, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::u16string typeLibKey()
{
    return u"TypeLib\\" + win::guidText(LIBID_OxwynLib);
}

std::u16string typeLibVersionKey()
{
    return typeLibKey() + u"\\1.0";
}

// A module object's count of references over its interfaces: it deletes itself at the last Release.
template <typename... Interfaces> class CountedObject : public Interfaces...
{
public:
    // Virtual because Release deletes through this base, while the derived destructors delete the
    // control and drop the module lock.
    virtual ~CountedObject() = default;
    // One override serves the interfaces listed as bases, so references taken through IDispatch
    // and through IInPlaceControl share a count.
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        // Kept in a local because m_refs no longer exists once the object has deleted itself.
        const ULONG left = --m_refs;
        if (left == 0) delete this;
        return left;
    }

private:
    // Starts at 1: that reference belongs to the maker, here CreateInstance, which gives it up
    // after QueryInterface.
    std::atomic<ULONG> m_refs{1};
};

// The control object: its dispatch interface over the control's table, its in-place window.
class COxwynCtrlObject final : public CountedObject<IDispatch, IInPlaceControl>
{
public:
    COxwynCtrlObject() : m_ctrl(new COxwynCtrl) { lockModule(true); }
    ~COxwynCtrlObject()
    {
        // The pointer is null when the control has already gone, and deleting null does nothing.
        // The lock is dropped last, so the module counts as in use until the control is destroyed.
        delete m_ctrl.data();
        lockModule(false);
    }

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        // IUnknown and the control's own dispatch id give the same IDispatch pointer, so callers
        // that compare IUnknown pointers see one identity.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DOxwyn)
            *object = static_cast<IDispatch*>(this);
        else if (iid == IID_IInPlaceControl)
            *object = static_cast<IInPlaceControl*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    HRESULT GetIDsOfNames(const char16_t* name, DISPID* id) override
    {
        if (!name || !id) return E_POINTER;
        *id = dispidOf(QString::fromStdU16String(name));
        return *id == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override
    {
        // This object can outlive the control as long as references remain; calls that need the
        // control then answer E_UNEXPECTED.
        if (!m_ctrl) return E_UNEXPECTED;
        return invokeDispatch(m_ctrl, id, flags, params, result);
    }

    HRESULT InPlaceActivate(HWND container, const RECT* rect, HWND* window) override
    {
        if (!m_ctrl) return E_UNEXPECTED;
        // The RECT holds edges while QRect takes a size: left 10, top 20, right 650, bottom 500
        // gives 640 by 480 at (10, 20).
        const QRect r = rect ? QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top)
                             : QRect(0, 0, 1024, 768);
        HWND hwnd = m_ctrl->createWindow(container, r);
        // Written on failure too, as null, so the caller is not left with an old handle.
        if (window) *window = hwnd;
        return hwnd ? S_OK : E_FAIL;
    }
    HRESULT InPlaceDeactivate() override
    {
        // Destroys the control itself, not only its window. The QPointer then reads null, so a
        // later InPlaceActivate on this object answers E_UNEXPECTED and a second deactivation does
        // nothing.
        delete m_ctrl.data();
        return S_OK;
    }
    HRESULT ShowPropertyPages() override
    {
        if (!m_ctrl) return E_UNEXPECTED;
        showPropertyFrame(m_ctrl);
        return S_OK;
    }

private:
    QPointer<COxwynCtrl> m_ctrl;
};

// The property page object: the host asks it for its page.
class COxwynPropPageObject final : public CountedObject<IUnknown>
{
public:
    COxwynPropPageObject() { lockModule(true); }
    ~COxwynPropPageObject() { lockModule(false); }
    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        *object = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
};

void writeServer(win::Registry& r, const std::u16string& key)
{
    r.setValue(key + u"\\InprocServer32", u"", controlModulePath());
    r.setValue(key + u"\\InprocServer32", u"ThreadingModel", u"Apartment");
}

class COxwynCtrlFactory final : public COleObjectFactory
{
public:
    COxwynCtrlFactory() : COleObjectFactory(CLSID_OxwynCtrl) {}

    bool updateRegistry(bool registering, win::Registry& r) override
    {
        const std::u16string key = clsidKey(CLSID_OxwynCtrl);
        const std::u16string progId = kCtrlProgId;
        if (!registering) {
            // Removing whole trees covers the subkeys written below. The keys under Component
            // Categories lie outside both trees and remain.
            r.removeTree(key);
            r.removeTree(progId);
            return true;
        }
        const std::u16string name = loadString(IDS_OXWYN).toStdU16String();
        r.setValue(key, u"", name);
        r.setValue(key + u"\\ProgID", u"", progId);
        writeServer(r, key);
        r.setValue(key + u"\\ToolboxBitmap32", u"", controlModulePath() + u", 1");
        r.setValue(key + u"\\MiscStatus", u"", u"0");
        r.setValue(key + u"\\MiscStatus\\1", u"", QString::number(kMiscStatus).toStdU16String());
        r.setValue(key + u"\\TypeLib", u"", win::guidText(LIBID_OxwynLib));
        r.setValue(key + u"\\Version", u"", u"1.0");
        r.createKey(key + u"\\Control");
        r.createKey(key + u"\\Programmable");
        r.setValue(progId, u"", name);
        r.setValue(progId + u"\\CLSID", u"", win::guidText(CLSID_OxwynCtrl));
        // the categories the page needs; the descriptions are the system's standard texts
        const struct {
            GUID id;
            const char16_t* description;
        } categories[] = {{CATID_SafeForScripting, u"Controls that are safely scriptable"},
                          {CATID_SafeForInitializing, u"Controls safely initializable from persistent data"}};
        for (const auto& c : categories) {
            const std::u16string cat = u"Component Categories\\" + win::guidText(c.id);
            // The cut at 127 characters leaves both of these descriptions whole.
            r.setValue(cat, u"409", std::u16string(c.description).substr(0, 127));
            r.createKey(key + u"\\Implemented Categories\\" + win::guidText(c.id));
        }
        return true;
    }

protected:
    // The object inherits two interfaces; the cast picks the IDispatch base, the same pointer
    // QueryInterface answers for IUnknown.
    IUnknown* createObject() override { return static_cast<IDispatch*>(new COxwynCtrlObject); }
};

class COxwynPropPageFactory final : public COleObjectFactory
{
public:
    COxwynPropPageFactory() : COleObjectFactory(CLSID_OxwynPropPage) {}

    bool updateRegistry(bool registering, win::Registry& r) override
    {
        const std::u16string key = clsidKey(CLSID_OxwynPropPage);
        if (!registering) {
            r.removeTree(key);
            return true;
        }
        r.setValue(key, u"", loadString(IDS_OXWYN_PPG).toStdU16String());
        writeServer(r, key);
        return true;
    }

protected:
    IUnknown* createObject() override { return new COxwynPropPageObject; }
};

// The module's application object: COM for the loading thread from load to unload.
class COxwynApp : public ModuleStep
{
public:
    COxwynApp()
    {
        // Called directly, so that COM is entered for the loading thread before the factories
        // below are built.
        moduleLoad();
        addModuleStep(this);
    }
    void moduleLoad() override { CoInitialize(nullptr); }
    void moduleUnload() override { CoUninitialize(); }
};

// These three are built in the order written, so the control's factory comes before the property
// page's in the list, and its records are written first.
COxwynApp g_app;
COxwynCtrlFactory g_ctrlFactory;
COxwynPropPageFactory g_propPageFactory;

} // namespace

COleObjectFactory::COleObjectFactory(const CLSID& clsid) : m_clsid(clsid)
{
    factoryList().push_back(this);
}

COleObjectFactory::~COleObjectFactory()
{
    auto& list = factoryList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

HRESULT COleObjectFactory::QueryInterface(const IID& iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

// The factory keeps no count: a reference is one module lock. The returned 2, like the 1 from
// Release, is a fixed number that is not zero, since the static object is not deleted by releasing
// it.
ULONG COleObjectFactory::AddRef()
{
    lockModule(true);
    return 2;
}

ULONG COleObjectFactory::Release()
{
    lockModule(false);
    return 1;
}

HRESULT COleObjectFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    IUnknown* made = createObject();
    if (!made) return E_OUTOFMEMORY;
    // The new object has one reference and a successful QueryInterface adds a second, so Release
    // leaves one for the caller. If the interface is refused, Release takes the count from 1 to 0
    // and the object deletes itself.
    const HRESULT hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
}

HRESULT COleObjectFactory::LockServer(BOOL lock)
{
    lockModule(lock != FALSE);
    return S_OK;
}

const std::vector<COleObjectFactory*>& factories()
{
    return factoryList();
}

std::u16string controlModulePath()
{
    return win::joinPath(win::moduleFolderOf(reinterpret_cast<const void*>(&anchor)), u"Oxwyn.so");
}

bool registerTypeLib(win::Registry& r)
{
    const std::u16string lib = win::guidText(LIBID_OxwynLib);
    const std::u16string version = typeLibVersionKey();
    r.setValue(version, u"", u"OxwynLib");
    r.setValue(version + u"\\0\\linux", u"", controlModulePath());
    r.setValue(version + u"\\FLAGS", u"", u"0");
    r.setValue(version + u"\\HELPDIR", u"", u"");
    const struct {
        IID id;
        const char16_t* name;
    } interfaces[] = {{DIID_DOxwyn, u"_DOxwyn"}, {DIID_DOxwynEvents, u"_DOxwynEvents"}};
    // unregisterTypeLib removes these two keys by name, so an interface added here needs a removal
    // there.
    for (const auto& i : interfaces) {
        const std::u16string key = u"Interface\\" + win::guidText(i.id);
        r.setValue(key, u"", i.name);
        r.setValue(key + u"\\ProxyStubClsid32", u"", win::guidText(kDispatchProxy));
        r.setValue(key + u"\\TypeLib", u"", lib);
        r.setValue(key + u"\\TypeLib", u"Version", u"1.0");
    }
    return true;
}

bool unregisterTypeLib(win::Registry& r)
{
    // Nothing has been changed at this point. DllUnregisterServer stops on the false, so a second
    // unregistration in a row returns SELFREG_E_TYPELIB without reaching the classes.
    if (!r.hasKey(typeLibVersionKey())) return false;
    r.removeTree(typeLibVersionKey());
    // the library's key goes with its last version
    bool otherVersion = false;
    // The closing backslash limits the match to subkeys: the library's own key does not count,
    // while a 2.0 below it would, and would keep that key in place.
    const QString prefix = QString::fromStdU16String(typeLibKey()) + QLatin1Char('\\');
    for (const std::u16string& k : r.keys())
        otherVersion = otherVersion || QString::fromStdU16String(k).startsWith(prefix, Qt::CaseInsensitive);
    if (!otherVersion) r.removeTree(typeLibKey());
    r.removeTree(u"Interface\\" + win::guidText(DIID_DOxwyn));
    r.removeTree(u"Interface\\" + win::guidText(DIID_DOxwynEvents));
    return true;
}

void lockModule(bool lock)
{
    if (lock)
        ++g_locks;
    else
        --g_locks;
}

long moduleLocks()
{
    return g_locks.load();
}

} // namespace oxwyn

using namespace oxwyn;

HRESULT DllRegisterServer()
{
    win::Registry registry;
    // The type library and each class are edits of their own. The first failure returns at once,
    // and nothing here undoes the edits before it.
    if (!registry.edit([](win::Registry& r) { return registerTypeLib(r); })) {
        ctrlLog(2, QStringLiteral("The type library cannot be registered."));
        return SELFREG_E_TYPELIB;
    }
    for (COleObjectFactory* f : factories()) {
        if (!registry.edit([f](win::Registry& r) { return f->updateRegistry(true, r); })) {
            ctrlLog(2, QStringLiteral("A class cannot be registered."));
            return SELFREG_E_CLASS;
        }
    }
    return S_OK;
}

HRESULT DllUnregisterServer()
{
    win::Registry registry;
    if (!registry.edit([](win::Registry& r) { return unregisterTypeLib(r); })) return SELFREG_E_TYPELIB;
    for (COleObjectFactory* f : factories())
        if (!registry.edit([f](win::Registry& r) { return f->updateRegistry(false, r); })) return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!clsid || !iid) return E_INVALIDARG;
    // QueryInterface takes the caller's reference and with it a module lock, so DllCanUnloadNow
    // answers S_FALSE until the factory is released.
    for (COleObjectFactory* f : factories())
        if (f->clsid() == *clsid) return f->QueryInterface(*iid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT DllCanUnloadNow()
{
    return moduleLocks() == 0 ? S_OK : S_FALSE;
}
