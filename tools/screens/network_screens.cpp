// The network setup pages as the walk reaches them from the live screen: the address page with a DHCP lease, its
// name keyboard, a static address with the keypad in IP mode and a refused entry, a PPPoE section; the port page
// with UPnP on and a result, a refused port and UPnP off; the DDNS page for each service form, its list and its
// keyboard; the status page with three clients and its list open.
#include "gallery.h"

#include "walk.h"
#include "mainpeer.h"

#include "app/gobj.h"
#include "app/props_network.h"
#include "app/tstring.h"
#include "app/tproperty.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetupport.h"
#include "setup/tsetupstatus.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tvkeypad.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace
{

void addressScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        // the lease the network's DHCP server gave
        NetAddr lease = dalsim::address();
        const uint8_t ip[4] = {192, 168, 1, 57}, mask[4] = {255, 255, 255, 0}, gate[4] = {192, 168, 1, 1};
        std::memcpy(lease.ip, ip, 4);
        std::memcpy(lease.mask, mask, 4);
        std::memcpy(lease.gateway, gate, 4);
        lease.dhcp = 1;
        dalsim::changeAddress(lease);
        w.enterSetupPage(Btn_Network_Addr);
        g.save(QStringLiteral("setup_net_address_dhcp"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_net_address_name_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        // DHCP off: the lease becomes the static address, typed on the keypad in IP mode
        w.keys(QStringLiteral("DOWN DOWN ENTER DOWN"));
        g.save(QStringLiteral("setup_net_address_static"), w.tv());
        w.key(QStringLiteral("ENTER"));
        w.keypadEntry(QStringLiteral("999.1.1.1"), 15, false);
        g.save(QStringLiteral("setup_net_address_ip_keypad"), w.tv());
        w.pressPadOk();
        g.save(QStringLiteral("setup_net_address_ip_invalid"), w.tv());
        w.keys(QStringLiteral("ENTER EXIT"));
        w.exitSetup();
        // a PPPoE section, as an imported configuration brings it
        w.gui([] {
            auto* a = props::section<IDX_PROP_NETADDR>(0);
            a->type = NetType_Pppoe;
            std::strcpy(a->pppid, "shop@isp");
            std::strcpy(a->ppppw, "secret");
        });
        w.enterSetupPage(Btn_Network_Addr);
        g.save(QStringLiteral("setup_net_address_pppoe"), w.tv());
        w.exitSetup();
    });
}

void portScreens(Gallery& g)
{
    Walk::Options o;
    o.settings = {{QStringLiteral("NETPORT/upnp"), QStringLiteral("1")}};
    Walk walk(o);
    walk.run([&](Walk& w) {
        w.enterSetupPage(Btn_Network_Port);
        auto* port = w.setupPage<TSetupPort>(Btn_Network_Port);
        // the test, down the column: its result replaces "Please wait..."; the focus is back on the button
        w.keyUntil(QStringLiteral("DOWN"), focusOn(port->m_test), 8);
        w.key(QStringLiteral("ENTER"));
        dalsim::waitServiceAnswers();
        w.waitNotice();
        shoot(g, w, QStringLiteral("setup_net_port_upnp_result"), [&] {
            const QString status = port->m_status->text();
            return QApplication::focusWidget() == port->m_test && !status.isEmpty() &&
                   status != TString::uiText(190);
        });
        w.key(QStringLiteral("UP"));
        w.key(QStringLiteral("ENTER"));
        shoot(g, w, QStringLiteral("setup_net_port_upnp_off"),
              [&] { return QApplication::focusWidget() == port->m_upnp && !port->m_test->isEnabled(); });
        // up to Watch, its keypad: 80 is no server port
        w.keyUntil(QStringLiteral("UP"), focusOn(port->m_edits[TSetupPort::EdWatch]), 4);
        w.key(QStringLiteral("ENTER"));
        w.keypadEntry(QStringLiteral("80"), 4, false);
        shoot(g, w, QStringLiteral("setup_net_port_keypad"), [&] { return w.openPad() != nullptr; });
        w.pressPadOk();
        shoot(g, w, QStringLiteral("setup_net_port_out_of_range"), [] { return g_obj.msgWnd->isVisible(); });
        w.key(QStringLiteral("ENTER"));
        w.exitSetup();
    });
}

void ddnsScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        w.enterSetupPage(Btn_Network_Ddns);
        g.save(QStringLiteral("setup_net_ddns_none"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_net_ddns_type_list"), w.tv());
        w.keys(QStringLiteral("DOWN ENTER"));
        g.save(QStringLiteral("setup_net_ddns_maker"), w.tv());
        w.keys(QStringLiteral("ENTER DOWN ENTER DOWN"));
        g.save(QStringLiteral("setup_net_ddns_dyndns"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_net_ddns_domain_keyboard"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });
    // the server form comes only from a loaded configuration
    Walk::Options o;
    o.settings = {{QStringLiteral("NETDDNS/type"), QStringLiteral("DDNS")},
                  {QStringLiteral("NETDDNS/serverip"), QStringLiteral("203.0.113.5")},
                  {QStringLiteral("NETDDNS/serverport"), QStringLiteral("4100")}};
    Walk server(o);
    server.run([&](Walk& w) {
        w.enterSetupPage(Btn_Network_Ddns);
        g.save(QStringLiteral("setup_net_ddns_server_form"), w.tv());
        w.exitSetup();
    });
}

void statusScreens(Gallery& g)
{
    Walk walk;
    walk.run([&](Walk& w) {
        NetClient a{}, b{}, c{};
        a.kind = 1, a.ip[0] = 192, a.ip[1] = 168, a.ip[2] = 0, a.ip[3] = 21;
        b.kind = 1, b.ip[0] = 192, b.ip[1] = 168, b.ip[2] = 0, b.ip[3] = 34;
        c.kind = 3, c.ip[0] = 10, c.ip[1] = 0, c.ip[2] = 0, c.ip[3] = 2;
        dalsim::setClients(3, {a, b, c});
        w.enterSetupPage(Btn_Network_Status);
        w.waitFor([&] {
            auto* st = static_cast<TSetupStatus*>(
                static_cast<TSetupWnd*>(mainState(w.main()).wnd()[Wnd_Setup])->page(Btn_Network_Status));
            return st->m_list->count() == 3;
        });
        g.save(QStringLiteral("setup_net_status_clients"), w.tv());
        w.key(QStringLiteral("ENTER"));
        g.save(QStringLiteral("setup_net_status_list_open"), w.tv());
        w.key(QStringLiteral("EXIT"));
        w.exitSetup();
    });
}

} // namespace

void networkScreens(Gallery& g)
{
    addressScreens(g);
    portScreens(g);
    ddnsScreens(g);
    statusScreens(g);
}
