#pragma once

// Setup page 25: the watch, search, setup and web ports of section NETPORT, each checked against its range and the
// others before it is stored, the UPnP registration switch, the UPnP test on the edited ports and the device's UPnP
// state. GUI thread.

#include "setup/tsetupnetpage.h"

class QLabel;
class TButton;
struct NetPortProp;

class TSetupPort : public TSetupNetPage
{
    Q_OBJECT
public:
    enum Edit { EdWatch, EdSearch, EdSetup, EdWeb, Edits };
    enum Button { BtnUpnp = 0, BtnTest = 4 };

    TSetupPort(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void answer(int type, void* data) override;

    // Reply 60: the device's UPnP state, shown while UPnP is on. Null is ignored.
    void showUpnp(const QString* text);
    void loadCtrls();
    // Whether `port` may be stored in the field of edit `edit` beside the section's other ports.
    static bool portAllowed(const NetPortProp& p, int edit, int port);

    TButton* m_upnp = nullptr;
    TButton* m_test = nullptr;
    QLabel* m_status = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_edclicked(int id) override;
    void sl_reply(int id, QString str) override;

protected:
    void build() override;
    void load() override { loadCtrls(); }
    void retranslate() override;
    int defaultId() const override { return 1; }
};
