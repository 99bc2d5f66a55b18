#pragma once

// Setup page 24: the DVR name and the network address of section NETADDR — Ethernet (DHCP or static address, mask,
// gateway, DNS server) or PPPoE (account, password, the address obtained) — with the interface's current address
// asked for while DHCP or PPPoE gives it. GUI thread.

#include "setup/tsetupnetpage.h"

struct DhcpInfo;
struct NetAddrProp;
class TButton;
class TCombo;

class TSetupAddr : public TSetupNetPage
{
    Q_OBJECT
public:
    enum Edit { EdName, EdIp, EdMask, EdGate, EdDns, EdPppId, EdPppPw, EdPppIp, EdPppDns, Edits };
    enum Button { BtnDhcp = 0 };

    TSetupAddr(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void evtShow() override;
    void answer(int type, void* data) override;

    // Reply 58: the interface's current address, shown while DHCP or PPPoE gives it. Null is ignored.
    void initSet(const DhcpInfo* info);
    void loadCtrls();

    TCombo* m_type = nullptr;
    TButton* m_dhcp = nullptr;
    // the address fields hold a reply's dotted address, not the stored static one
    bool m_leased = false;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_edclicked(int id) override;
    void sl_reply(int id, QString str) override;

protected:
    void build() override;
    void load() override { loadCtrls(); }
    void retranslate() override;
    int defaultId() const override { return 1; }

private:
    static NetAddrProp* section();
    void showStatic();
};
