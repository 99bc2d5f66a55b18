#pragma once

// Setup page 26: the dynamic-DNS service of section NETDDNS (type text, domain, account, password, update period,
// and the server form's address and port), with the fields each service type uses, the maker's address built from
// the MAC, the DDNS test on the edited settings and the device's DDNS state. GUI thread.

#include "setup/tsetupnetpage.h"

#include <QByteArray>

class QLabel;
class TButton;
class TCombo;
struct DdnsProp;

class TSetupDdns : public TSetupNetPage
{
    Q_OBJECT
public:
    enum Edit { EdServerIp, EdServerPort, EdDomain, EdId, EdPw, Edits };
    enum Button { BtnTest = 0 };
    enum Combo { CbType = 0, CbDur = 1 };

    TSetupDdns(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void answer(int type, void* data) override;

    // Reply 62: the device's DDNS state, shown while a listed service other than none is chosen. Null is ignored.
    void showDdns(const QString* text);
    void loadCtrls();

    // The maker's address for a MAC text ("http://" + its last three groups + "." + domain), and the server form's
    // account (the six groups run together); empty when the MAC has fewer than six groups.
    static QByteArray makerAddress(const QByteArray& mac, const QByteArray& domain);
    static QByteArray macAccount(const QByteArray& mac);
    // The service domain of the maker and the fixed host name shown for the firm's service.
    static QByteArray makerDomain();
    static QByteArray firmHost();

    TCombo* m_type = nullptr;
    TCombo* m_dur = nullptr;
    TButton* m_test = nullptr;
    QLabel* m_status = nullptr;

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
    static DdnsProp* section();
    // Position of the section's type text in the type list; 0 when it is not there.
    int typeIndex() const;
};
