/*
 * Switches the monitor's resolution at once and keeps it only if the user confirms. changeRes
 * stores the new index, signals Act_VgaReso and opens a question with a timer; any answer but OK,
 * the time-out and closeDialogs all end in revert. m_asking marks the open question and makes a
 * late answer or time-out do nothing, while m_ask is 0 for list moves made by the program, which
 * must not ask. The other rows are stored through the functions in kRows.
 */
#include "setup/tsetupdisp.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"

#include <QTimer>

namespace
{

const DisplayProp& disp(const void* s)
{
    return *static_cast<const DisplayProp*>(s);
}
DisplayProp& disp(void* s)
{
    return *static_cast<DisplayProp*>(s);
}

const FormRow kRows[] = {
    // the resolution is stored by the page's own handling (question and revert)
    {FormRow::Combo, 313, IDX_DATA_DISPLAY_RES, nullptr, IDX_PROP_DISPLAY, [](const void* s) { return disp(s).res; },
     [](void*, int) {}, 0},
    {FormRow::Combo, 255, IDX_DATA_SEQ_DWELL, nullptr, IDX_PROP_DISPLAY, [](const void* s) { return disp(s).seqdur; },
     [](void* s, int v) { disp(s).seqdur = v; }, 0},
    {FormRow::Check, 371, -1, nullptr, IDX_PROP_DISPLAY, [](const void* s) { return disp(s).ratio != 0 ? 1 : 0; },
     [](void* s, int v) { disp(s).ratio = v ? 1 : 0; }, 0},
};

TMsgWnd* msgWnd()
{
    return static_cast<TMsgWnd*>(g_obj.msgWnd);
}

} // namespace

TSetupDisp::TSetupDisp(QWidget* frame, int id, const QSize& size)
    : TSetupPage(frame, id, size), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // the time-out belongs to the page, shown or not
    connect(m_timer, &QTimer::timeout, this, &TSetupDisp::sl_checkReso);
}

void TSetupDisp::build()
{
    // The table's order has to match enum Row, because m_rowCtls is indexed with RowRes and
    // RowRatio.
    for (const FormRow& r : kRows) addRow(r);
    m_fallback = m_rowCtls[RowRes];
    m_jogFallback = m_rowCtls[RowRatio];
}

TCombo* TSetupDisp::combo(int row) const
{
    return qobject_cast<TCombo*>(m_rowCtls[size_t(row)]);
}

void TSetupDisp::load()
{
    // a list moved by the program switches without asking
    if (const auto* s = props::section<IDX_PROP_DISPLAY>(0))
        if (combo(RowRes)->currentIndex() != s->res) m_ask = 0;
    TSetupPage::load();
}

void TSetupDisp::evtShow()
{
    TSetupPage::evtShow();
    // Set after the base has shown the page, so the user's first choice asks even if a flag
    // cleared by load was not used up.
    m_ask = 1;
}

void TSetupDisp::adjustKeymap()
{
    // Default goes up to the 4:3 toggle like Apply
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnDefault) e.up = m_rowCtls[RowRatio];
}

void TSetupDisp::sl_changeIndex(int id, int index)
{
    if (id == combo(RowRes)->m_id)
        changeRes(index);
    else
        TSetupPage::sl_changeIndex(id, index);
}

void TSetupDisp::changeRes(int index)
{
    auto* s = props::section<IDX_PROP_DISPLAY>(0);
    if (!s || index < 0) return;
    // Must be read before the section is overwritten. Going from index 2 to 4 leaves 2 here and 4
    // in the section, and a refusal puts 2 back.
    m_prevRes = s->res;
    s->res = index;
    emit sg_action(Act_VgaReso, index, 0);
    if (m_ask) {
        m_question = TString::uiText(235) + QStringLiteral("?");
        // Set before the question opens, since sl_fromMsg drops an answer that arrives while this
        // is false.
        m_asking = true;
        ask(3, m_question, [this](int answer) { sl_fromMsg(answer); });
        // Cancel starts with the focus, so keeping the new resolution by key takes a deliberate
        // move to OK.
        if (TMsgWnd* msg = msgWnd(); msg && msg->m_btnCancel) {
            msg->m_focus = msg->m_btnCancel;
            msg->m_btnCancel->setFocus(Qt::OtherFocusReason);
        }
        m_timer->start(kConfirmMs);
    }
    m_ask = 1;
}

void TSetupDisp::sl_fromMsg(int answer)
{
    if (!m_asking) return;
    m_asking = false;
    m_timer->stop();
    if (answer != TMsgWnd::Answer_Ok) revert();
}

void TSetupDisp::sl_checkReso()
{
    if (!m_asking) return;
    dropQuestion();
    revert();
}

void TSetupDisp::dropQuestion()
{
    m_asking = false;
    m_timer->stop();
    // Cut before the window is hidden, so that closing it cannot come back as an answer.
    disconnect(m_askConn);
    TMsgWnd* msg = msgWnd();
    // another window's question that replaced this one stays
    if (msg && msg->isVisible() && msg->m_text == m_question) msg->hideWnd();
}

void TSetupDisp::revert()
{
    auto* s = props::section<IDX_PROP_DISPLAY>(0);
    // m_prevRes is -1 until the first change, when there is nothing to go back to.
    if (!s || m_prevRes < 0) return;
    s->res = m_prevRes;
    emit sg_action(Act_VgaReso, m_prevRes, 0);
    // Moving the list can re-enter changeRes. With the flag at 0 that opens no second question,
    // and as the section already holds the old index, m_prevRes stays the same.
    m_ask = 0;
    combo(RowRes)->setCurrentIndex(s->res);
    m_ask = 1;
}

void TSetupDisp::closeDialogs()
{
    // an unconfirmed resolution is never left behind: nobody could confirm it any more
    if (m_asking) {
        dropQuestion();
        revert();
    }
}
