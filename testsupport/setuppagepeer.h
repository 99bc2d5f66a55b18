#pragma once

#include "setup/tsetuppage.h"

// Test access to a setup page's controls, rows and camera state (the fields its page classes share); product code
// goes through TSetupPage's accessors.
class TSetupPagePeer
{
public:
    explicit TSetupPagePeer(TSetupPage& p) : m_p(p) {}

    std::vector<TSetupPage::Ctl>& ctls() { return m_p.m_ctls; }
    std::vector<FormRow>& rows() { return m_p.m_rows; }
    std::vector<QWidget*>& rowCtls() { return m_p.m_rowCtls; }
    std::vector<QRect>& captionRects() { return m_p.m_captionRects; }
    TButton*& btnDefault() { return m_p.m_btnDefault; }
    TButton*& btnApply() { return m_p.m_btnApply; }
    TButton*& btnMenu() { return m_p.m_btnMenu; }
    QWidget*& fallback() { return m_p.m_fallback; }
    QWidget*& jogFallback() { return m_p.m_jogFallback; }
    int& camera() { return m_p.m_camera; }
    QRect& previewArea() { return m_p.m_previewArea; }
    int& pageButtonLeft() { return m_p.m_pageButtonLeft; }
    std::vector<TButton*>& camButtons() { return m_p.m_camButtons; }
    int& firstCamCtl() { return m_p.m_firstCamCtl; }

private:
    TSetupPage& m_p;
};

inline TSetupPagePeer pageState(TSetupPage& p)
{
    return TSetupPagePeer(p);
}
