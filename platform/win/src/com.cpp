/*
 * Provides counted 16-bit strings, variants that may own one, and a per-thread count of COM
 * initialisations, all without a COM runtime. A BSTR points just past a 4-byte length in its
 * malloc block, so allocating, measuring and freeing must agree on that offset. The variant calls
 * build on the string calls to free or duplicate the text they hold.
 */
#include "win/com.h"

#include <cstdlib>
#include <cstring>

namespace
{
thread_local int t_comInits = 0;
} // namespace

BSTR SysAllocStringLen(const char16_t* text, UINT length)
{
    // the length in bytes, then the text and its NUL
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + (static_cast<size_t>(length) + 1) * 2));
    if (!block) return nullptr;
    // The prefix counts bytes without the NUL: for "ab" it is 4, in a block of 4 + 3 * 2 = 10
    // bytes.
    const uint32_t bytes = length * 2;
    std::memcpy(block, &bytes, sizeof bytes);
    auto* s = reinterpret_cast<char16_t*>(block + sizeof(uint32_t));
    if (text && length)
        std::memcpy(s, text, static_cast<size_t>(length) * 2);
    else if (length)
        std::memset(s, 0, static_cast<size_t>(length) * 2);
    s[length] = 0;
    return s;
}

BSTR SysAllocString(const char16_t* text)
{
    if (!text) return nullptr;
    UINT n = 0;
    while (text[n]) ++n;
    return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR bstr)
{
    // The block begins 4 bytes before the text, so only pointers made by the allocators above may
    // come here.
    if (bstr) std::free(reinterpret_cast<char*>(bstr) - sizeof(uint32_t));
}

UINT SysStringLen(BSTR bstr)
{
    if (!bstr) return 0;
    uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<char*>(bstr) - sizeof(uint32_t), sizeof bytes);
    return bytes / 2;
}

void VariantInit(VARIANT* v)
{
    if (!v) return;
    std::memset(v, 0, sizeof *v);
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_INVALIDARG;
    if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dst, const VARIANT* src)
{
    if (!dst || !src) return E_INVALIDARG;
    if (dst == src) return S_OK;
    VariantClear(dst);
    *dst = *src;
    // The plain copy shares src's string pointer; a text gets a block of its own, or clearing both
    // variants would free it twice. The stored length is used, so embedded NULs survive.
    if (src->vt == VT_BSTR && src->bstrVal) {
        dst->bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        if (!dst->bstrVal) {
            VariantInit(dst);
            return E_OUTOFMEMORY;
        }
    }
    return S_OK;
}

HRESULT CoInitialize(void* reserved)
{
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(void*, DWORD)
{
    // Only the first call on a thread gives S_OK; nested ones give S_FALSE, which still passes
    // SUCCEEDED.
    return t_comInits++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (t_comInits > 0) --t_comInits;
}
