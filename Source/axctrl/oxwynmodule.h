#pragma once

// The control file's module: its class factories (the control's and the property page's, static objects that
// exist from load to unload), the objects they make, the registration records and the count of live objects and
// locks behind DllCanUnloadNow. Host's window thread (apartment model).

#include "win/ole.h"

#include <string>
#include <vector>

namespace win
{
class Registry;
}

namespace oxwyn
{

class COleObjectFactory : public IClassFactory
{
public:
    explicit COleObjectFactory(const CLSID& clsid);
    virtual ~COleObjectFactory();
    COleObjectFactory(const COleObjectFactory&) = delete;
    COleObjectFactory& operator=(const COleObjectFactory&) = delete;

    const CLSID& clsid() const { return m_clsid; }
    // writes (registering) or removes the class's records; false when they cannot be
    virtual bool updateRegistry(bool registering, win::Registry& registry) = 0;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    // the factories are static: references only count as locks of the module
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

protected:
    // a new object with one reference, null when it cannot be made
    virtual IUnknown* createObject() = 0;

private:
    CLSID m_clsid;
};

// every factory of the module, in the order they were built
const std::vector<COleObjectFactory*>& factories();

// the control file's full path, as the registry names it
std::u16string controlModulePath();

// the type library's records: written, or removed (false when it was not registered)
bool registerTypeLib(win::Registry& registry);
bool unregisterTypeLib(win::Registry& registry);

// live objects and locks of the module
void lockModule(bool lock);
long moduleLocks();

} // namespace oxwyn
