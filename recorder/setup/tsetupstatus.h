#pragma once

// Setup page 29: the network state as the device reports it — the MAC address, the watch, search and setup
// connection counts and the connected clients — asked for on each showing and by Refresh. Edits no settings.
// GUI thread.

#include "setup/tsetupnetpage.h"

class QLabel;
class TButton;
class TCombo;
struct NetStatusInfo;

class TSetupStatus : public TSetupNetPage
{
    Q_OBJECT
public:
    enum { BtnRefresh = 0, MaxClients = 50 };

    TSetupStatus(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void answer(int type, void* data) override;

    // Reply 64, also while the page is hidden: the labels and the list from the record. Null is ignored.
    void initSet(const NetStatusInfo* info);

    QLabel* m_mac = nullptr;
    TCombo* m_list = nullptr;
    QLabel* m_counts[3] = {};
    TButton* m_refresh = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_edclicked(int) override {}
    void sl_reply(int, QString) override {}

protected:
    void build() override;
    void load() override {}
    void retranslate() override;
    void adjustKeymap() override;
};
