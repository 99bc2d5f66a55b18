/*
 * Shows a network status record in read-only labels and a client list. Refresh emits the request,
 * and answer() passes the matching reply to initSet(), which overwrites what was shown. As nothing
 * is edited, init() removes the Default and Apply controls and adjustKeymap() redirects the keys
 * that led to them.
 */
#include "setup/tsetupstatus.h"

#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QLabel>

#include <algorithm>

using namespace netform;

TSetupStatus::TSetupStatus(QWidget* frame, int id, const QSize& size) : TSetupNetPage(frame, id, size) {}

void TSetupStatus::build()
{
    m_mac = makeLabel(this, controlRect(1), true);
    addCaption(captionRect(1), 159);
    m_list = new TCombo(this, 0);
    m_list->setGeometry(controlRect(2));
    addCaption(captionRect(2), 152);
    const int captions[3] = {329, 330, 331};
    for (int i = 0; i < 3; ++i) {
        m_counts[i] = makeLabel(this, controlRect(3 + i, 120), true);
        addCaption(captionRect(3 + i), captions[i]);
    }
    const QSize b = TRes::size(19);
    m_refresh = new TButton(this, m_iconBtn.get(), TString::uiText(29), BtnRefresh, TRes::themeColor(0), 4);
    m_refresh->setGeometry(QRect(QPoint(CtlX, controlRect(6).y()), b));
    addCtl(m_list, Kind_Combo);
    addCtl(m_refresh, Kind_Button);
    m_fallback = m_list;
    m_jogFallback = m_refresh;
}

// The base must run first: the lines below need its two buttons and the page's own controls in
// place. Cutting the control list to 2 leaves just the client list (0) and Refresh (1), which are
// then linked to each other and to the category.
void TSetupStatus::init(QPixmap* background)
{
    TSetupNetPage::init(background);
    // no settings: no Default and no Apply
    m_btnDefault->hide();
    m_btnApply->hide();
    m_ctls.resize(2);
    link(0, To_OwnPage, To_OwnPage, 1, To_Category);
    link(1, To_OwnPage, To_OwnPage, To_Category, 0);
}

void TSetupStatus::adjustKeymap()
{
    // the frame's OK and CANCEL lead to Refresh instead of the missing Apply and Default
    for (KeymapEntry& e : m_keymap) {
        if (e.right == m_btnApply || e.right == m_btnDefault) e.right = m_refresh;
        if (e.left == m_btnApply || e.left == m_btnDefault) e.left = m_refresh;
    }
}

void TSetupStatus::retranslate()
{
    m_refresh->setCaption(TString::uiText(29));
}

void TSetupStatus::answer(int type, void* data)
{
    if (type == Act_InfoNet) initSet(static_cast<const NetStatusInfo*>(data));
}

void TSetupStatus::initSet(const NetStatusInfo* info)
{
    if (!info) return;
    m_mac->setText(fieldText(info->mac));
    for (int i = 0; i < 3; ++i) m_counts[i]->setText(QString::number(info->counts[i]));
    // Emptied first, so that a repeated reply replaces the clients and does not append to them.
    m_list->clear();
    // at most the record's 50 texts, whatever the count says
    const int n = std::clamp(int(info->clients), 0, int(MaxClients));
    for (int i = 0; i < n; ++i) m_list->addItem(fieldText(info->client[i]));
}

// Does not fall back to the base, so ids other than Refresh and Menu do nothing. The menu button
// may be absent, hence the null test.
void TSetupStatus::sl_btnclicked(int id, int)
{
    if (id == BtnRefresh)
        emit sg_action(Act_InfoNet, 0, 0);
    else if (m_btnMenu && id == m_btnMenu->m_id)
        hideWnd();
}
