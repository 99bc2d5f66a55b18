#pragma once

#include "main/tmain.h"

// Test access to the main window's private fields, by the groups of its header. The window's own tests, the walk
// and the screen gallery set up and read them directly; product code goes through TMain's accessors.
class TMainPeer
{
public:
    explicit TMainPeer(TMain& w) : m_w(w) {}

    // windows and screen
    QMenu*& menu() { return m_w.m_menu; }
    QMenu*& setupMenu() { return m_w.m_setupMenu; }
    QWidget* (&wnd())[Wnd_Count] { return m_w.m_wnd; }
    bool& laterWnd() { return m_w.m_laterWnd; }
    QRect& pipRect() { return m_w.m_pipRect; }
    QRegion (&rgn())[Wnd_Count] { return m_w.m_rgn; }
    TVideoMix*& mix() { return m_w.m_mix; }
    QPoint& menuPos() { return m_w.m_menuPos; }
    QPoint& mousePos() { return m_w.m_mousePos; }
    QRect& infoRect() { return m_w.m_infoRect; }
    int& ready() { return m_w.m_ready; }
    int& osdOn() { return m_w.m_osdOn; }

    // sequence, pop-ups and audio
    int& seqOn() { return m_w.m_seqOn; }
    int& seqCount() { return m_w.m_seqCount; }
    int& nMainSeqDur() { return m_w.m_nMainSeqDur; }
    int& popupCount() { return m_w.m_popupCount; }
    int& popupCh() { return m_w.m_popupCh; }
    int& spotCount() { return m_w.m_spotCount; }
    int& spotCh() { return m_w.m_spotCh; }
    int& audioCh() { return m_w.m_audioCh; }

    // keys
    QString& svcDigits() { return m_w.m_svcDigits; }
    QTime& chKeyTime() { return m_w.m_chKeyTime; }
    int& nChKey() { return m_w.m_nChKey; }
    int& pendingKey() { return m_w.m_pendingKey; }
    int& idCount() { return m_w.m_idCount; }
    int& typedKey() { return m_w.m_typedKey; }
    int& wheel() { return m_w.m_wheel; }
    bool& wheelJog() { return m_w.m_wheelJog; }

    // log-in
    int& loginUser() { return m_w.m_loginUser; }
    int& loginSel() { return m_w.m_loginSel; }
    int& loggedIn() { return m_w.m_loggedIn; }
    int& autoOut() { return m_w.m_autoOut; }
    int& idleTicks() { return m_w.m_idleTicks; }
    QString& pendingMenu() { return m_w.m_pendingMenu; }
    int& pendingData() { return m_w.m_pendingData; }

    // settings apply
    TSetupth*& setupth() { return m_w.m_setupth; }
    QList<TMain::SetupRequest>& setupQueue() { return m_w.m_setupQueue; }
    std::vector<std::function<void()>>& afterApply() { return m_w.m_afterApply; }
    int& strgTick() { return m_w.m_strgTick; }

    // the run's ending
    int& exitUpgrade() { return m_w.m_exitUpgrade; }
    int& exitPowerOff() { return m_w.m_exitPowerOff; }

private:
    TMain& m_w;
};

inline TMainPeer mainState(TMain& w)
{
    return TMainPeer(w);
}
