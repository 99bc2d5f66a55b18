/*
 * Lends out the search window's private members by reference, so that a test can both read and
 * overwrite them in place. searchState() wraps a window in a small peer object. The peer keeps
 * just a reference to that window and copies nothing, so a value written through it is at once the
 * window's own, with no accessor, repaint or request in between.
 */
#pragma once

#include "search/tsearchwnd.h"

// Test access to the search window's state and controls; product code goes through TSearchWnd's accessors and its
// requests and replies.
class TSearchWndPeer
{
public:
    explicit TSearchWndPeer(TSearchWnd& w) : m_w(w) {}

    // state
    int& type() { return m_w.m_type; }
    int& timeDbLoaded() { return m_w.m_timeDbLoaded; }
    int& evtDbLoaded() { return m_w.m_evtDbLoaded; }
    int& ch() { return m_w.m_ch; }
    int& interval() { return m_w.m_interval; }
    int& evtType() { return m_w.m_evtType; }
    // The pointer can be replaced through this, but the data it points to stays read-only.
    const void*& dayData() { return m_w.m_dayData; }
    int& keptDayIdx() { return m_w.m_keptDayIdx; }
    int& keptDay() { return m_w.m_keptDay; }
    int& page() { return m_w.m_page; }
    int& pageCount() { return m_w.m_pageCount; }
    int& readDay() { return m_w.m_readDay; }
    int& position() { return m_w.m_position; }
    // Returned as a reference to the whole array, so sizeof still gives 64 and the bound is not
    // lost to a plain char pointer.
    char (&szdb())[64] { return m_w.m_szdb; }
    int& running() { return m_w.m_running; }
    int& reqId() { return m_w.m_reqId; }
    int& keepDate() { return m_w.m_keepDate; }
    QDate& keptDate() { return m_w.m_keptDate; }
    int& overlaySkip() { return m_w.m_overlaySkip; }
    double& rate() { return m_w.m_rate; }
    QString& pbTime() { return m_w.m_pbTime; }
    QString& rateText() { return m_w.m_rateText; }
    QStringList& itemTexts() { return m_w.m_itemTexts; }

    // controls
    TCombo* (&combo())[TSearchWnd::Cb_Count] { return m_w.m_combo; }
    // A reference to the pointer itself: assigning to it changes which control the window holds
    // and does not delete the previous one.
    TEdit*& edit() { return m_w.m_edit; }
    TTime*& gotoTime() { return m_w.m_gotoTime; }
    TButton* (&btn())[TSearchWnd::Btn_Count] { return m_w.m_btn; }
    TCalendar*& calendar() { return m_w.m_calendar; }
    TLineGraph*& lineGraph() { return m_w.m_lineGraph; }
    TListView*& listView() { return m_w.m_listView; }
    TPosView*& posView() { return m_w.m_posView; }
    TSearchOpt*& opt() { return m_w.m_opt; }
    TDatasetTh*& dataset() { return m_w.m_dataset; }
    KeymapEntry (&keymap())[TSearchWnd::KeymapSize] { return m_w.m_keymap; }
    QRect (&label())[TSearchWnd::Labels] { return m_w.m_label; }
    QRect& pbTimeRect() { return m_w.m_pbTimeRect; }
    QRect& rateRect() { return m_w.m_rateRect; }
    QImage& backBuf() { return m_w.m_backBuf; }
    bool& backStale() { return m_w.m_backStale; }

private:
    // The window must outlive the peer and each reference taken from it.
    TSearchWnd& m_w;
};

// Returning a temporary is fine: the references it hands out lead into the window, not into the
// peer, so they stay valid after the full expression ends.
inline TSearchWndPeer searchState(TSearchWnd& w)
{
    return TSearchWndPeer(w);
}
