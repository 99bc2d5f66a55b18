#pragma once

// The object interfaces a control and its container share, without a COM runtime: abstract classes in slot order,
// their ids as constants, reference counted by the caller. A dispatch call passes its arguments in call order (the
// first argument first); an argument a method takes as VARIANT* is written in place. Objects live on the thread
// that created them (apartment model): call them there only.

#include "win/com.h"

using DISPID = LONG;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_ABOUTBOX = -552;

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;

constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);

struct DISPPARAMS {
    VARIANT* rgvarg; // cArgs arguments, first argument first
    UINT cArgs;
};

// {00000000-0000-0000-C000-000000000046}
constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00000001-0000-0000-C000-000000000046}
constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00020400-0000-0000-C000-000000000046}
constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// the suite's own in-place control interface {5B0C5E61-2D3A-4C8E-9E4B-7A1D0F3C6B21}
constexpr IID IID_IInPlaceControl = {0x5B0C5E61, 0x2D3A, 0x4C8E, {0x9E, 0x4B, 0x7A, 0x1D, 0x0F, 0x3C, 0x6B, 0x21}};

class IUnknown
{
public:
    // S_OK and a counted reference in *object, or E_NOINTERFACE and null
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    // the object deletes itself when the count reaches 0
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown
{
public:
    // a new object with one reference (outer must be null: no aggregation)
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
    // keeps the module loaded while locked
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

class IDispatch : public IUnknown
{
public:
    // the dispatch id of a member name (case-insensitive), DISP_E_UNKNOWNNAME when there is none
    virtual HRESULT GetIDsOfNames(const char16_t* name, DISPID* id) = 0;
    // a property get or put, or a method call; result may be null; the caller clears *result
    virtual HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;

protected:
    ~IDispatch() = default;
};

// A control shown inside its container's window.
class IInPlaceControl : public IUnknown
{
public:
    // creates the control's window as a child of the container's window (a window of the message layer whose widget
    // the control takes as its parent) at rect; *window gets the control's own window
    virtual HRESULT InPlaceActivate(HWND container, const RECT* rect, HWND* window) = 0;
    // destroys the control's window
    virtual HRESULT InPlaceDeactivate() = 0;
    // the "Properties" verb: shows the control's property pages modally
    virtual HRESULT ShowPropertyPages() = 0;

protected:
    ~IInPlaceControl() = default;
};
