#pragma once

// Setup page 27: e-mail on events. Edits the EMAIL section of the edit copy in place (switches, server, port,
// account, password, sender, receiver, interval), opens the Event Set dialog for the event flags and asks for a test
// mail with the values not yet applied. Texts come from the shared on-screen keyboards; the password is never shown
// in clear nor logged. GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

#include <memory>

class TEdit;
class TSetupEmailEvt;

class TSetupEmail : public TSetupPage
{
    Q_OBJECT
public:
    enum Btn { BtnOn, BtnAuth, BtnSsl, BtnTest, BtnEvent, BtnDefault, BtnApply, BtnMenu, Buttons };
    enum Edit { EdTo, EdFrom, EdServer, EdPort, EdId, EdPw, Edits };

    TSetupEmail(QWidget* frame, int id, const QSize& size);
    ~TSetupEmail() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void closeDialogs() override;

    // Fills the controls from the EMAIL section; everything but E-mail On and the common buttons follows `on`.
    void loadCtrls();

    TButton* button(int id) const { return id >= 0 && id < Buttons ? m_btn[id] : nullptr; }
    TEdit* edit(int id) const { return id >= 0 && id < Edits ? m_edits[id] : nullptr; }
    TCombo* durationCombo() const { return m_combo; }
    TSetupEmailEvt* eventDialog() const { return m_evt.get(); }
    int m_edit = -1; // the edit whose keyboard was opened last

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_edclicked(int id);
    void sl_reply(int idx, QString text);

protected:
    void build() override;
    void load() override { loadCtrls(); }
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    TButton* m_btn[Buttons] = {};
    TEdit* m_edits[Edits] = {};
    TCombo* m_combo = nullptr;
    std::unique_ptr<TSetupEmailEvt> m_evt;
    QWidget* m_enterTarget = nullptr;
};
