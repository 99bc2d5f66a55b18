/*
 * Edits the network address section in place: a choice in the type list, the DHCP button or a
 * reply from the keypad or keyboard writes straight to the section, and the fields are then
 * refreshed. The Ethernet address, mask and gateway fields have two sources, showStatic() for
 * stored values and initSet() for the address the device reports, and m_leased records which one
 * they hold. loadCtrls() fills the rest and switches between the Ethernet and PPPoE fields. An
 * edit runs from sl_edclicked(), which remembers the field, to sl_reply(), which stores the text.
 */
#include "setup/tsetupaddr.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "dvr/dvrrecords.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QSignalBlocker>

using namespace netform;

TSetupAddr::TSetupAddr(QWidget* frame, int id, const QSize& size) : TSetupNetPage(frame, id, size) {}

NetAddrProp* TSetupAddr::section()
{
    return props::section<IDX_PROP_NETADDR>(0);
}

void TSetupAddr::build()
{
    m_iconCheck.reset(TRes::makeCheckIcon());
    addEdit(EdName, 1, 3, CtlW);
    m_type = new TCombo(this, 0);
    m_type->setGeometry(controlRect(2));
    m_dhcp = makeCheck(this, m_iconCheck.get(), BtnDhcp, 3);
    // the Ethernet set, rows 4-7
    addEdit(EdIp, 4, 2, CtlW);
    addEdit(EdMask, 5, 2, CtlW);
    addEdit(EdGate, 6, 2, CtlW);
    addEdit(EdDns, 7, 2, CtlW);
    // the PPPoE set, rows 3-6 in the Ethernet set's place
    addEdit(EdPppId, 3, 3, CtlW);
    addEdit(EdPppPw, 4, 1, CtlW);
    addEdit(EdPppIp, 5, 2, CtlW);
    addEdit(EdPppDns, 6, 2, CtlW);
    // The PPPoE address is display only: initSet() fills it from the device's reply, and it has no
    // place in the section.
    m_edits[EdPppIp]->setEnabled(false);

    addCaption(captionRect(1), 304);
    addCaption(captionRect(2), 137);
    addCaption(captionRect(3), 141, m_dhcp);
    addCaption(captionRect(4), 144, m_edits[EdIp]);
    addCaption(captionRect(5), 145, m_edits[EdMask]);
    addCaption(captionRect(6), 146, m_edits[EdGate]);
    addCaption(captionRect(7), 147, m_edits[EdDns]);
    addCaption(captionRect(3), 172, m_edits[EdPppId]);
    addCaption(captionRect(4), 151, m_edits[EdPppPw]);
    addCaption(captionRect(5), 144, m_edits[EdPppIp]);
    addCaption(captionRect(6), 147, m_edits[EdPppDns]);

    // the key map's column: the PPPoE fields are not in it
    addCtl(m_edits[EdName], Kind_Edit);
    addCtl(m_type, Kind_Combo);
    addCtl(m_dhcp, Kind_Button);
    for (int e : {EdIp, EdMask, EdGate, EdDns}) addCtl(m_edits[size_t(e)], Kind_Edit);
    m_fallback = m_edits[EdName];
    m_jogFallback = m_dhcp;
    retranslate();
}

void TSetupAddr::init(QPixmap* background)
{
    TSetupNetPage::init(background);
    // Seven is the number of addCtl() calls in build(), so a control added to or taken from that
    // list changes this count too.
    linkColumn(7, To_Apply, 6);
}

void TSetupAddr::retranslate()
{
    // Signals are held back so that refilling the list is not taken for a user's choice, which
    // sl_changeIndex() would store as the type.
    const QSignalBlocker block(m_type);
    m_type->clear();
    m_type->addItems(TConfig::getdata(IDX_DATA_NET_TYPE));
    const NetAddrProp* a = section();
    m_type->setCurrentIndex(a && a->type >= 0 && a->type < m_type->count() ? a->type : -1);
}

// Clearing m_leased matters as much as the texts: otherwise switching DHCP off later would copy
// these fields into the section as if they were a lease.
void TSetupAddr::showStatic()
{
    const NetAddrProp* a = section();
    if (!a) return;
    m_edits[EdIp]->setText(fieldText(a->ip));
    m_edits[EdMask]->setText(fieldText(a->mask));
    m_edits[EdGate]->setText(fieldText(a->gate));
    m_leased = false;
}

void TSetupAddr::evtShow()
{
    if (const NetAddrProp* a = section()) {
        // A static address is known at once. With DHCP or PPPoE the device is asked instead, and
        // the fields are filled when the reply reaches answer().
        if (a->type == NetType_Ethernet && !a->dhcp)
            showStatic();
        else if (a->type == NetType_Ethernet || a->type == NetType_Pppoe)
            emit sg_action(Act_InfoDhcp, 0, 0);
    }
    TSetupNetPage::evtShow();
}

// Leaves the texts of the Ethernet address, mask and gateway and of the PPPoE address alone, since
// these may hold a reply. Callers that want the stored static values call showStatic() afterwards.
// A type that is neither Ethernet nor PPPoE keeps the fields shown before.
void TSetupAddr::loadCtrls()
{
    const NetAddrProp* a = section();
    if (!a) return;
    m_edits[EdName]->setText(fieldText(a->name));
    {
        const QSignalBlocker block(m_type);
        m_type->setCurrentIndex(a->type >= 0 && a->type < m_type->count() ? a->type : -1);
    }
    if (a->type == NetType_Ethernet) {
        m_dhcp->setChecked(a->dhcp != 0);
        m_edits[EdDns]->setText(fieldText(a->dns));
    } else if (a->type == NetType_Pppoe) {
        m_edits[EdPppId]->setText(fieldText(a->pppid));
        m_edits[EdPppPw]->setText(fieldText(a->ppppw));
        m_edits[EdPppDns]->setText(fieldText(a->dns));
    }
    update();
    const bool pppoe = a->type == NetType_Pppoe;
    if (a->type == NetType_Ethernet || pppoe) {
        m_dhcp->setVisible(!pppoe);
        for (int e : {EdIp, EdMask, EdGate, EdDns}) m_edits[size_t(e)]->setVisible(!pppoe);
        for (int e : {EdPppId, EdPppPw, EdPppIp, EdPppDns}) m_edits[size_t(e)]->setVisible(pppoe);
    }
    if (pppoe) m_edits[EdPppIp]->setEnabled(false);
    if (a->type == NetType_Ethernet) {
        // Under DHCP these three come from the network and cannot be typed; the DNS server stays
        // editable either way.
        for (int e : {EdIp, EdMask, EdGate}) m_edits[size_t(e)]->setEnabled(a->dhcp == 0);
        m_edits[EdDns]->setEnabled(true);
    }
}

void TSetupAddr::answer(int type, void* data)
{
    if (type == Act_InfoDhcp) initSet(static_cast<const DhcpInfo*>(data));
}

// The type and DHCP flag are read again here because the user may have changed them since the
// request. A reply that arrives after a switch to a static address changes nothing.
void TSetupAddr::initSet(const DhcpInfo* info)
{
    const NetAddrProp* a = section();
    if (!info || !a) return;
    const QString addr = fieldText(info->addr);
    if (a->type == NetType_Ethernet && a->dhcp) {
        const QString mask = fieldText(info->mask), gate = fieldText(info->gateway);
        m_edits[EdIp]->setText(addr);
        m_edits[EdMask]->setText(mask);
        m_edits[EdGate]->setText(gate);
        // A lease counts only when all three parts are dotted addresses, so an incomplete reply
        // can be shown but never becomes the static address.
        m_leased = isDotted(addr) && isDotted(mask) && isDotted(gate);
    } else if (a->type == NetType_Pppoe) {
        m_edits[EdPppIp]->setText(addr);
    }
}

void TSetupAddr::sl_btnclicked(int id, int state)
{
    NetAddrProp* a = section();
    if (id == BtnDhcp) {
        if (!a) return;
        a->dhcp = a->dhcp ? 0 : 1;
        // Safe to run before the lease is copied below, because loadCtrls() does not touch the
        // three fields that hold it.
        loadCtrls();
        if (a->dhcp) return;
        // the leased address becomes the static one; without a lease the stored values stay and are shown
        if (m_leased) {
            setField(a->ip, m_edits[EdIp]->text());
            setField(a->mask, m_edits[EdMask]->text());
            setField(a->gate, m_edits[EdGate]->text());
        }
        // Has to follow the copying, as it rewrites the fields from the section and drops the
        // lease mark.
        showStatic();
        return;
    }
    TSetupNetPage::sl_btnclicked(id, state);
}

void TSetupAddr::sl_changeIndex(int id, int index)
{
    NetAddrProp* a = section();
    if (id != 0 || index < 0 || !a) return;
    // The list position is stored as the type itself, so the order of the option list has to match
    // the NetType values.
    a->type = int16_t(index);
    loadCtrls();
    if (a->type == NetType_Ethernet && !a->dhcp) showStatic();
    buildKeymap();
}

void TSetupAddr::sl_edclicked(int id)
{
    if (id < 0 || id >= Edits) return;
    // The reply carries no field number, so the field is remembered here for sl_reply().
    m_edit = id;
    QWidget* over = frame();
    const QString text = m_edits[size_t(id)]->text();
    switch (id) {
    case EdName:
        openKeyboard(over, 263, text, 31, false);
        break;
    case EdIp:
        openKeypad(over, 264, text, true);
        break;
    case EdMask:
        openKeypad(over, 265, text, true);
        break;
    case EdGate:
        openKeypad(over, 266, text, true);
        break;
    case EdDns:
    case EdPppDns:
        openKeypad(over, 267, text, true);
        break;
    case EdPppId:
        openKeyboard(over, 268, text, 63, false);
        break;
    case EdPppPw:
        // the stored password is never handed to the keyboard's line
        openKeyboard(over, 261, QString(), 63, true);
        break;
    default:
        break;
    }
}

void TSetupAddr::sl_reply(int id, QString str)
{
    NetAddrProp* a = section();
    if (m_edit < 0 || id != 0 || !a) return;
    switch (m_edit) {
    case EdName:
    case EdPppId:
    case EdPppPw:
        // Refused text leaves both the field and the section as they were.
        if (refuseText(str)) return;
        break;
    default:
        break;
    }
    char* field = nullptr;
    int size = 0;
    switch (m_edit) {
    case EdName:
        // The size is taken while the member is still an array; through the char pointer sizeof
        // would give the size of a pointer. Both DNS fields lead to the same stored member.
        field = a->name, size = int(sizeof a->name);
        break;
    case EdIp:
        field = a->ip, size = int(sizeof a->ip);
        break;
    case EdMask:
        field = a->mask, size = int(sizeof a->mask);
        break;
    case EdGate:
        field = a->gate, size = int(sizeof a->gate);
        break;
    case EdDns:
    case EdPppDns:
        field = a->dns, size = int(sizeof a->dns);
        break;
    case EdPppId:
        field = a->pppid, size = int(sizeof a->pppid);
        break;
    case EdPppPw:
        field = a->ppppw, size = int(sizeof a->ppppw);
        break;
    default:
        loadCtrls();
        return;
    }
    m_edits[size_t(m_edit)]->setText(str);
    setFieldBytes(field, size, str);
    // a typed address is the static one now
    if (m_edit >= EdIp && m_edit <= EdGate) m_leased = false;
}
