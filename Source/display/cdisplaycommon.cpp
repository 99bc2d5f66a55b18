/*
 * Keeps the state a display shares with its sink and source and announces changes as named events.
 * Visibility and suppression are separate flags: Suppress leaves m_visible alone, so Resume can
 * tell whether to fire Show.
 */
#include "display/cdisplaycommon.h"

#include <algorithm>

CDisplayCommon::CDisplayCommon() : m_sink(this), m_source(this) {}

CDisplayCommon::~CDisplayCommon()
{
    m_source.Term();
    m_sink.Term();
}

void CDisplayCommon::GetInterface(int kind, void** out)
{
    if (!out) return;
    switch (kind) {
    case kKindDisplay:
        *out = static_cast<IDisplay*>(this);
        break;
    case kKindSink:
        *out = static_cast<IEventSink*>(&m_sink);
        break;
    case kKindSource:
        *out = static_cast<IEventSource*>(&m_source);
        break;
    default:
        *out = nullptr;
        break;
    }
}

void CDisplayCommon::SetName(const char16_t* name)
{
    int n = 0;
    // At most 50 units are copied into the 51 of m_name, which leaves room for the terminator; a
    // null name gives an empty one.
    if (name)
        for (; n < 50 && name[n]; ++n) m_name[n] = name[n];
    m_name[n] = 0;
}

void CDisplayCommon::Show()
{
    // Returns before m_visible changes, so a Show while suppressed is not remembered in that
    // field.
    if (m_suppressed) return;
    m_visible = true;
    fire(u"Show");
}

void CDisplayCommon::Hide()
{
    m_visible = false;
    fire(u"Hide");
}

void CDisplayCommon::Resume()
{
    m_suppressed = false;
    // IsVisible is virtual: a derived display may answer from its window instead of m_visible.
    if (IsVisible()) fire(u"Show");
}

void CDisplayCommon::Suppress()
{
    m_suppressed = true;
    fire(u"Hide");
}

void CDisplayCommon::fire(const char16_t* name, std::vector<int32_t> params)
{
    DisplayEventArgs args;
    args.senderKind = kKindDisplay;
    args.sender = this;
    for (int32_t v : params) {
        VARIANT var;
        VariantInit(&var);
        var.vt = VT_I4;
        var.lVal = v;
        args.params.push_back(var);
    }
    m_source.Fire(name, &args);
    for (VARIANT& var : args.params) VariantClear(&var);
}
