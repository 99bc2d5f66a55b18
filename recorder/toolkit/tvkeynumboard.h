#pragma once

#include "toolkit/tvkeypad.h"

#include <QString>

// The numeric on-screen keypad (window id 3, g_obj slot 5) for numbers and IPv4 addresses: twelve keys, an IP mode
// that adds the dots itself, and an OK that refuses a malformed entry with the message window. Borrowed like the
// full keyboard; answers once with sg_reply. Application-modal. GUI thread.
class TVKeyNumboard : public TVKeyPad
{
    Q_OBJECT
public:
    enum { Cols = 3 };

    TVKeyNumboard(QWidget* parent, int id, const QSize& size);

    void createKeys();
    void setIpMode(int on) { m_ipMode = on ? 1 : 0; }
    // Whether OK accepts the text: a base-10 integer, or in IP mode four parts of 0..255.
    static bool validEntry(const QString& text, int ipMode);

    void evtPaint(QPaintEvent* e) override;

    VKeyEntry m_keys[Rows][Cols];
    int m_ipMode = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_keynotify(int state, int code) override;

protected:
    const VKeyEntry& keyAt(int row, int col) const override { return m_keys[row][col]; }
    int keyColumns() const override { return Cols; }
    QPoint digitFocus(int digit) const override;
};
