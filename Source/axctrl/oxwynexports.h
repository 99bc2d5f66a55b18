#pragma once

// The control file's exports, bound by name by its host and its installer. Host's window thread.

#include "win/ole.h"

#if defined(__GNUC__)
#define OXWYN_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define OXWYN_EXPORT extern "C"
#endif

// Writes the type library's, the control's and the property page's records (and the control's categories) into
// the user's registry file: S_OK, 0x80040200 (type library) or 0x80040201 (a class).
OXWYN_EXPORT HRESULT DllRegisterServer();
// Removes them (the categories' descriptions stay): S_OK, 0x80040200 or 0x80040201.
OXWYN_EXPORT HRESULT DllUnregisterServer();
// The class factory of clsid as the interface iid (one reference), or CLASS_E_CLASSNOTAVAILABLE.
OXWYN_EXPORT HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid, void** object);
// S_OK when no object of the module lives and nothing locks it, else S_FALSE.
OXWYN_EXPORT HRESULT DllCanUnloadNow();

using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const CLSID*, const IID*, void**);
using DllCanUnloadNowFn = HRESULT (*)();
