#pragma once

// What the suite keeps of COM: no runtime. Interfaces are abstract classes in their slot order with their ids as
// GUID constants; CoInitialize and its kin only count per thread; a VARIANT holds I4, BOOL or BSTR (a UTF-16 text
// with its length before it).

#include "win/records.h"

using BSTR = char16_t*;
using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
    };
};

// A new BSTR copy of text (null gives null); freed with SysFreeString.
WIN_EXPORT BSTR SysAllocString(const char16_t* text);
WIN_EXPORT BSTR SysAllocStringLen(const char16_t* text, UINT length);
WIN_EXPORT void SysFreeString(BSTR bstr);
WIN_EXPORT UINT SysStringLen(BSTR bstr);

WIN_EXPORT void VariantInit(VARIANT* v);
// frees a BSTR held and leaves VT_EMPTY
WIN_EXPORT HRESULT VariantClear(VARIANT* v);
WIN_EXPORT HRESULT VariantCopy(VARIANT* dst, const VARIANT* src);

constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr DWORD COINIT_MULTITHREADED = 0x0;
// S_OK the first time on a thread, S_FALSE after; each call wants its CoUninitialize
WIN_EXPORT HRESULT CoInitialize(void* reserved);
WIN_EXPORT HRESULT CoInitializeEx(void* reserved, DWORD flags);
WIN_EXPORT void CoUninitialize();
