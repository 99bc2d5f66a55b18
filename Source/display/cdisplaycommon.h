#pragma once

#include "display/ceventsink.h"
#include "display/ceventsource.h"
#include "display/idisplay.h"

// The common part of a display: kind and interface lookup, name, tag, suppression, and the display's event sink and
// source (both owned by it). Window, geometry, text and draw operations are the concrete display's.
class CDisplayCommon : public IDisplay
{
public:
    CDisplayCommon();
    ~CDisplayCommon() override;

    int GetType() override { return m_kind; }
    void GetInterface(int kind, void** out) override;
    void ClearTexts() override {}
    int GetTag() override { return m_tag; }
    const char16_t* GetName() override { return m_name; }
    void SetName(const char16_t* name) override;
    void Show() override;
    void Hide() override;
    bool IsVisible() override { return m_visible; }
    void Resume() override;
    void Suppress() override;
    bool IsSuppressed() override { return m_suppressed; }
    void Reserved21(int32_t, int32_t, int32_t) override {}
    bool Reserved24(int32_t) override { return false; }
    void SetStyleFlag(bool) override {}
    bool GetStyleFlag() override { return false; }
    void Reserved32(int32_t, int32_t) override {}
    void Reserved33(int32_t) override {}
    void SwapImage(CDisplaySkelvra*) override {}
    int GetImage(BITMAPINFOHEADER*) override { return 0; }
    bool CopyImage(void*) override { return false; }

    CEventSink& sink() { return m_sink; }
    CEventSource& source() { return m_source; }

protected:
    // fires a named event with the display as sender
    void fire(const char16_t* name, std::vector<int32_t> params = {});

    int32_t m_tag = 0;
    char16_t m_name[51]{};
    int32_t m_kind = kKindDisplay;
    CEventSink m_sink;
    CEventSource m_source;
    bool m_suppressed = false;
    bool m_visible = false;
};
