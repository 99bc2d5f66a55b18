/*
 * Sets up dynamic DNS, with the stored service name deciding the shape of the form. Choosing a
 * service writes its name into the section and runs loadCtrls(), which fills the controls and then
 * shows, locks or empties them for that service; for some services it also writes values derived
 * from the MAC address back into the section. Text comes in through sl_edclicked(), which notes
 * the edit in m_edit, and sl_reply(), which stores the answer in the matching field. Test sends an
 * action whose reply ends up in the status line.
 */
#include "setup/tsetupddns.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"

#include <QLabel>
#include <QList>
#include <QSignalBlocker>

#include <cstring>

using namespace netform;

namespace
{

// The server form's row: address, then "Port" and the port, in the domain field's place.
constexpr int ServerIpW = 200, PortCaptionX = CtlX + ServerIpW, PortCaptionW = 60, ServerPortX = CtlX + 270,
              ServerPortW = WideW - 270;

// Copies up to the first NUL or `size` bytes, whichever comes first. The resulting QByteArray is
// NUL-terminated even when the field is not.
QByteArray bounded(const char* field, int size)
{
    return QByteArray(field, int(qstrnlen(field, uint(size))));
}

// Takes the size from the array type, so it works on the section's fields themselves and not on a
// pointer to one.
template <int N> QByteArray bounded(const char (&field)[N])
{
    return bounded(field, N);
}

} // namespace

TSetupDdns::TSetupDdns(QWidget* frame, int id, const QSize& size) : TSetupNetPage(frame, id, size) {}

QByteArray TSetupDdns::makerDomain()
{
    return QByteArrayLiteral(DVR_MAKER_DDNS_HOST);
}

QByteArray TSetupDdns::firmHost()
{
    return QByteArrayLiteral(DVR_FIRM_DDNS_HOST);
}

// Builds a host name from the last three MAC groups: groups 00, 11, 22, 33, 44 and 55 give the
// label 334455 in front of the domain. A MAC with fewer than six groups gives an empty result.
QByteArray TSetupDdns::makerAddress(const QByteArray& mac, const QByteArray& domain)
{
    const QList<QByteArray> g = mac.split(':');
    if (g.size() < 6) return QByteArray();
    return "http://" + g[3] + g[4] + g[5] + "." + domain;
}

// All six groups run together without colons, 001122334455 for the same example, or empty for a
// short MAC.
QByteArray TSetupDdns::macAccount(const QByteArray& mac)
{
    const QList<QByteArray> g = mac.split(':');
    if (g.size() < 6) return QByteArray();
    return g[0] + g[1] + g[2] + g[3] + g[4] + g[5];
}

DdnsProp* TSetupDdns::section()
{
    return props::section<IDX_PROP_DDNS>(0);
}

int TSetupDdns::typeIndex() const
{
    const DdnsProp* d = section();
    // A missing section or configuration counts as index 0, which loadCtrls() treats as no
    // service.
    if (!d || !g_obj.config) return 0;
    // the field may fill its 16 bytes without a NUL (a remote-setup image)
    const QByteArray type = bounded(d->type);
    return g_obj.config->getindexfromvalue(IDX_DATA_DDNS_TYPE, type.constData());
}

void TSetupDdns::build()
{
    m_type = new TCombo(this, CbType);
    m_type->setGeometry(controlRect(1));
    // Row 2 is used twice: by the server's address and port, and by the domain; loadCtrls() shows
    // one or the other. The port edit is moved right past the 200-pixel address and the 60-pixel
    // caption, and its width of WideW - 270 makes it end level with the domain edit.
    addEdit(EdServerIp, 2, 3, ServerIpW);
    addEdit(EdServerPort, 2, 3, ServerPortW)->move(ServerPortX, controlRect(2).y());
    addEdit(EdDomain, 2, 3, WideW);
    addEdit(EdId, 3, 3, CtlW);
    addEdit(EdPw, 4, 1, CtlW);
    m_dur = new TCombo(this, CbDur);
    m_dur->setGeometry(controlRect(5));
    m_test = new TButton(this, nullptr, TString::uiText(311), BtnTest, Qt::white, -1);
    m_test->setGeometry(controlRect(6, 160));
    m_status = makeLabel(this, controlRect(StatusRow, WideW), false);

    addCaption(captionRect(1), 309);
    addCaption(captionRect(2), 144, m_edits[EdServerIp]);
    addCaption(QRect(PortCaptionX, captionRect(2).y(), PortCaptionW, RowHeight), 77, m_edits[EdServerPort]);
    addCaption(captionRect(2), 150, m_edits[EdDomain]);
    addCaption(captionRect(3), 172);
    addCaption(captionRect(4), 310);
    addCaption(captionRect(5), 136);
    addCaption(captionRect(StatusRow), 79);

    addCtl(m_type, Kind_Combo);
    for (int e : {EdServerIp, EdServerPort, EdDomain, EdId, EdPw}) addCtl(m_edits[size_t(e)], Kind_Edit);
    addCtl(m_dur, Kind_Combo);
    addCtl(m_test, Kind_Button);
    m_fallback = m_type;
    m_jogFallback = m_test;
    // Fills both lists, so it has to come after the combos and the Test button are made.
    retranslate();
}

void TSetupDdns::init(QPixmap* background)
{
    TSetupNetPage::init(background);
    // Eight is the number of controls build() adds and 7 the index of the last one, Test. Adding
    // or removing a control changes both numbers.
    linkColumn(8, To_Apply, 7);
}

void TSetupDdns::retranslate()
{
    {
        // Clearing and refilling the list changes the selection. Without the block that could pass
        // for a choice by the user, and sl_changeIndex() would overwrite the stored type.
        const QSignalBlocker block(m_type);
        m_type->clear();
        m_type->addItems(TConfig::getdata(IDX_DATA_DDNS_TYPE));
        m_type->setCurrentIndex(typeIndex());
    }
    {
        const QSignalBlocker block(m_dur);
        // Saved before clear() drops it. On the first call the list is still empty, so nothing is
        // selected afterwards either.
        const int dur = m_dur->currentIndex();
        m_dur->clear();
        m_dur->addItems(TConfig::getdata(IDX_DATA_DDNS_DUR));
        m_dur->setCurrentIndex(dur);
    }
    m_test->setCaption(TString::uiText(311));
}

void TSetupDdns::loadCtrls()
{
    DdnsProp* d = section();
    if (!d) return;
    const int k = typeIndex();
    {
        const QSignalBlocker block(m_type);
        m_type->setCurrentIndex(k);
    }
    TEdit* const* e = m_edits.data();
    e[EdServerIp]->setText(fieldText(d->serverip));
    e[EdServerPort]->setText(QString::number(d->serverport));
    e[EdDomain]->setText(fieldText(d->domain));
    e[EdId]->setText(fieldText(d->id));
    e[EdPw]->setText(fieldText(d->pw));
    {
        const QSignalBlocker block(m_dur);
        // A stored interval outside the list shows as no selection; the field itself is left
        // alone.
        m_dur->setCurrentIndex(d->dur >= 0 && d->dur < m_dur->count() ? d->dur : -1);
    }
    // A general rule first: index 0 turns everything off, any other index turns it on. The
    // branches below then adjust this for the service, so they must come after it.
    for (int i = 0; i < Edits; ++i) e[i]->setEnabled(k != 0);
    m_dur->setEnabled(k != 0);
    m_test->setEnabled(k != 0);

    const QByteArray type = bounded(d->type);
    const QByteArray mac = bounded(d->mac);
    const bool serverForm = type == "DDNS";
    // the server form shows its address and port where the other forms show the domain
    e[EdServerIp]->setVisible(serverForm);
    e[EdServerPort]->setVisible(serverForm);
    e[EdDomain]->setVisible(!serverForm);
    // Locks the given edits. With `empty` set it also blanks them, but only on screen: the
    // section's fields keep their contents.
    auto disable = [&](std::initializer_list<int> ids, bool empty) {
        for (int i : ids) {
            e[i]->setEnabled(false);
            if (empty) e[i]->clear();
        }
    };
    if (type == "Q7 DDNS") {
        disable({EdServerIp, EdServerPort}, true);
        // The address is derived, not typed, so it is written into the section as well as shown,
        // and the edit stays locked.
        setField(d->domain, QString::fromUtf8(makerAddress(mac, makerDomain())));
        e[EdDomain]->setText(fieldText(d->domain));
        disable({EdDomain, EdId, EdPw}, false);
        m_dur->setEnabled(true);
    } else if (type == "DynDNS" || type == "NO-IP") {
        disable({EdServerIp, EdServerPort}, true);
        // A domain containing the maker's host can be left over from the form above, which writes
        // one. It is no host name at these services, so it is wiped from both the section and the
        // edit.
        if (bounded(d->domain).contains(makerDomain())) {
            std::memset(d->domain, 0, sizeof d->domain);
            e[EdDomain]->clear();
        }
        for (int i : {EdDomain, EdId, EdPw}) e[i]->setEnabled(true);
        // The interval can be chosen for NO-IP but is locked for DynDNS.
        m_dur->setEnabled(type == "NO-IP");
    } else if (serverForm) {
        disable({EdServerIp, EdServerPort}, false);
        disable({EdDomain, EdPw}, true);
        // The account is the MAC without its colons, stored as well as shown; like the server
        // address and port, it cannot be edited.
        setField(d->id, QString::fromUtf8(macAccount(mac)));
        e[EdId]->setText(fieldText(d->id));
        disable({EdId}, false);
        m_dur->setEnabled(false);
        m_test->setEnabled(false);
    } else if (type == "VARDEK") {
        disable({EdServerIp, EdServerPort}, false);
        // Shown only: unlike the first form, this one leaves d->domain as it was.
        e[EdDomain]->setText(QString::fromUtf8(firmHost()));
        disable({EdDomain}, false);
        disable({EdId, EdPw}, true);
        m_dur->setEnabled(true);
        m_test->setEnabled(true);
    } else {
        // Reached for index 0 and for a stored name that matches none of the forms above:
        // everything but the service list is locked.
        disable({EdServerIp, EdServerPort, EdDomain, EdId, EdPw}, false);
        m_dur->setEnabled(false);
        m_test->setEnabled(false);
    }
    if (k == 0) m_status->clear();
    update();
}

void TSetupDdns::answer(int type, void* data)
{
    if (type == Act_InfoDdns) showDdns(static_cast<const QString*>(data));
}

void TSetupDdns::showDdns(const QString* text)
{
    if (!text) return;
    // A reply may arrive after the user has switched the service off, in which case the line is
    // cleared instead.
    if (typeIndex() > 0)
        m_status->setText(*text);
    else
        m_status->clear();
}

void TSetupDdns::sl_btnclicked(int id, int state)
{
    if (id == BtnTest) {
        // Written before the action goes out, so a reply that comes back during the emit is not
        // overwritten by the waiting text.
        m_status->setText(TString::uiText(190));
        emit sg_action(Act_TestDdns, 0, 0);
    } else {
        TSetupNetPage::sl_btnclicked(id, state);
    }
}

void TSetupDdns::sl_changeIndex(int id, int index)
{
    DdnsProp* d = section();
    if (!d) return;
    if (id == CbDur) {
        // An index of -1, an emptied selection, leaves the stored interval unchanged.
        if (index >= 0) d->dur = index;
        return;
    }
    if (id != CbType) return;
    const QStringList types = TConfig::getdata(IDX_DATA_DDNS_TYPE);
    // The section stores the service's name, not its index, and loadCtrls() compares those names
    // literally. An index outside the list falls back to entry 0.
    setField(d->type, types.value(index >= 0 && index < types.size() ? index : 0));
    const QByteArray type = bounded(d->type);
    if (type == "DynDNS" || type == "NO-IP") {
        // These two services need an account of their own, so the previous service's password,
        // domain and id are wiped whole. This comes before loadCtrls(), which would otherwise show
        // the old values.
        std::memset(d->pw, 0, sizeof d->pw);
        std::memset(d->domain, 0, sizeof d->domain);
        std::memset(d->id, 0, sizeof d->id);
    }
    loadCtrls();
}

void TSetupDdns::sl_edclicked(int id)
{
    if (id < 0 || id >= Edits) return;
    // The reply does not say which edit it belongs to, so sl_reply() relies on this number.
    m_edit = id;
    const QString text = m_edits[size_t(id)]->text();
    switch (id) {
    case EdServerIp:
        openKeyboard(frame(), 264, text, 99, false);
        break;
    case EdServerPort:
        openKeypad(frame(), 273, text, false);
        break;
    case EdDomain:
        openKeyboard(frame(), 269, text, 99, false);
        break;
    case EdId:
        openKeyboard(frame(), 268, text, 31, false);
        break;
    case EdPw:
        openKeyboard(frame(), 261, text, 31, true);
        break;
    default:
        break;
    }
}

void TSetupDdns::sl_reply(int id, QString str)
{
    DdnsProp* d = section();
    if (m_edit < 0 || m_edit >= Edits || id != 0 || !d) return;
    // The port skips the text check because it is stored as a number.
    if (m_edit != EdServerPort && refuseText(str)) return;
    m_edits[size_t(m_edit)]->setText(str);
    switch (m_edit) {
    case EdServerIp:
        setField(d->serverip, str);
        break;
    case EdServerPort:
        // Surrounding blanks are ignored, and text that is empty or not a number gives 0: " 8080 "
        // becomes 8080, "80a" becomes 0.
        d->serverport = str.trimmed().toInt();
        break;
    case EdDomain:
        setField(d->domain, str);
        break;
    case EdId:
        setField(d->id, str);
        break;
    case EdPw:
        setField(d->pw, str);
        break;
    default:
        break;
    }
}
