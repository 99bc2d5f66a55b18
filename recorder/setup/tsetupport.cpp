/*
 * Edits the four ports and the UPnP switch of the NETPORT section in place. loadCtrls() copies the
 * section into the controls; a click on an edit notes it in m_edit and opens the keypad, and
 * sl_reply() checks the typed number and writes it to the section field of that edit. The UPnP
 * answer comes in through answer() and is shown only while the stored switch is on.
 */
#include "setup/tsetupport.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QLabel>

using namespace netform;

namespace
{

NetPortProp* section()
{
    return props::section<IDX_PROP_NETPORT>(0);
}

bool serverPort(int n)
{
    return n >= 8000 && n <= 9999;
}

} // namespace

TSetupPort::TSetupPort(QWidget* frame, int id, const QSize& size) : TSetupNetPage(frame, id, size) {}

void TSetupPort::build()
{
    m_iconCheck.reset(TRes::makeCheckIcon());
    const int captions[Edits] = {148, 9, 2, 149};
    // Edit e sits in row e + 1, so the ports take rows 1 to 4, the UPnP switch row 5 and the test
    // button row 6.
    for (int e = 0; e < Edits; ++e) {
        addEdit(e, e + 1, 3, CtlW);
        addCaption(captionRect(e + 1), captions[e]);
        addFixedCaption(QRect(HintX, captionRect(e + 1).y(), HintW, RowHeight),
                        e == EdWeb ? QStringLiteral("(80,8000-9999)") : QStringLiteral("(8000-9999)"), nullptr,
                        Qt::AlignLeft);
    }
    m_upnp = makeCheck(this, m_iconCheck.get(), BtnUpnp, 5);
    addFixedCaption(captionRect(5), QStringLiteral("uPNP"));
    m_test = new TButton(this, nullptr, TString::uiText(372), BtnTest, Qt::white, -1);
    m_test->setGeometry(controlRect(6, 160));
    m_status = makeLabel(this, controlRect(StatusRow, WideW), false);
    addCaption(captionRect(StatusRow), 79);

    for (int e = 0; e < Edits; ++e) addCtl(m_edits[size_t(e)], Kind_Edit);
    addCtl(m_upnp, Kind_Button);
    addCtl(m_test, Kind_Button);
    m_fallback = m_edits[EdWatch];
    m_jogFallback = m_upnp;
}

void TSetupPort::init(QPixmap* background)
{
    TSetupNetPage::init(background);
    linkColumn(6, To_Apply, 5);
}

void TSetupPort::retranslate()
{
    m_test->setCaption(TString::uiText(372));
}

void TSetupPort::loadCtrls()
{
    const NetPortProp* p = section();
    if (!p) return;
    // Same order as the Edit enum, because the loop uses one index for the value and for its edit.
    const uint16_t ports[Edits] = {p->watch, p->search, p->setup, p->web};
    for (int e = 0; e < Edits; ++e) m_edits[size_t(e)]->setText(QString::number(ports[e]));
    m_upnp->setChecked(p->upnp != 0);
    m_test->setEnabled(p->upnp != 0);
    if (!p->upnp) m_status->clear();
}

void TSetupPort::answer(int type, void* data)
{
    if (type == Act_InfoUpnp) showUpnp(static_cast<const QString*>(data));
}

void TSetupPort::showUpnp(const QString* text)
{
    const NetPortProp* p = section();
    if (!text) return;
    if (p && p->upnp)
        m_status->setText(*text);
    else
        m_status->clear();
}

// With web stored as 80, a watch port of 8080 passes and 7999 fails its range. With watch stored
// as 8000, web may be 80 but not 8000.
bool TSetupPort::portAllowed(const NetPortProp& p, int edit, int n)
{
    switch (edit) {
    case EdWatch:
    case EdSearch:
    case EdSetup:
        return serverPort(n) && n != p.web;
    case EdWeb:
        return (n == 80 || serverPort(n)) && n != p.watch && n != p.search && n != p.setup;
    default:
        return false;
    }
}

void TSetupPort::sl_btnclicked(int id, int state)
{
    NetPortProp* p = section();
    if (!p) return;
    if (id == BtnUpnp) {
        // The switch is stored first because loadCtrls() reads it back from the section to enable
        // or disable the test button.
        p->upnp = m_upnp->isChecked() ? 1 : 0;
        loadCtrls();
    } else if (id == BtnTest) {
        m_status->setText(TString::uiText(190));
        emit sg_action(Act_TestUpnp, 0, 0);
    } else if (m_btnApply && id == m_btnApply->m_id) {
        m_status->clear();
        TSetupNetPage::sl_btnclicked(id, state);
    } else {
        TSetupNetPage::sl_btnclicked(id, state);
    }
}

void TSetupPort::sl_edclicked(int id)
{
    if (id < 0 || id >= Edits) return;
    m_edit = id;
    openKeypad(frame(), 273, m_edits[size_t(id)]->text(), false);
}

void TSetupPort::sl_reply(int id, QString str)
{
    NetPortProp* p = section();
    if (m_edit < 0 || m_edit >= Edits || id != 0 || !p) return;
    bool ok = false;
    // An empty reply, one with other characters than a number, or one too large for int leaves ok
    // false and is refused with the same warning as a forbidden port.
    const int n = str.trimmed().toInt(&ok);
    if (!ok || !portAllowed(*p, m_edit, n)) {
        warn(this, 250);
        return;
    }
    // The pointers must follow the Edit enum, since m_edit picks the field. The narrowing to 16
    // bits loses nothing: portAllowed() lets through at most 9999.
    uint16_t* fields[Edits] = {&p->watch, &p->search, &p->setup, &p->web};
    *fields[m_edit] = uint16_t(n);
    m_edits[size_t(m_edit)]->setText(str);
}
