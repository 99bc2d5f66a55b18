#pragma once

// Setup page 32: the eight user slots of section USER (slot 0 the administrator) — login ID, password, five rights,
// the cameras each user may view (edited in the camera rights dialog) — and the auto-lock time. IDs come from the
// on-screen keyboard and must differ; a password change asks the administrator's old password (or the master
// password), the new one and its confirmation, in password echo. No password is shown in clear or logged. GUI thread.

#include "setup/tsetuppage.h"

#include <QString>

#include <memory>

class TEdit;
class TSetupUserCam;
struct UserEntry;
struct UserProp;

class TSetupUser : public TSetupPage
{
    Q_OBJECT
public:
    enum Btn {
        BtnAdmin = 0, // 0-7 the user slots
        BtnPassword = 8,
        BtnSetup = 9, // 9-13 the rights
        BtnNetwork = 13,
        BtnCamera = 14,
        BtnDefault = 15,
        BtnApply = 16,
        BtnMenu = 17,
        Buttons = 18
    };
    enum { EditId = 0, EditPassword = 9 };
    static constexpr int Slots = 8;

    TSetupUser(QWidget* frame, int id, const QSize& size);
    ~TSetupUser() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void closeDialogs() override;

    // Shows the selected slot: its ID and rights, the Lock combo, and which controls may be used.
    void setCtrl();
    // The slots the device has (its user count, at most 8).
    static int slotCount();

    TButton* button(int id) const { return id >= 0 && id < Buttons ? m_btn[id] : nullptr; }
    TEdit* idEdit() const { return m_idEdit; }
    TCombo* lockCombo() const { return m_lock; }
    TSetupUserCam* cameraDialog() const { return m_cam.get(); }

    int m_selch = 0;
    int m_edit = -1;  // what the keyboard is open for: 0 the ID, 9 the password dialogue
    int m_pwStep = 0; // 0 old password, 1 new, 2 confirmation
    char m_newPw[16] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_edclicked(int id);
    void sl_reply(int idx, QString text);

protected:
    void build() override;
    void load() override { setCtrl(); }
    void retranslate() override;
    void adjustKeymap() override;
    int defaultId() const override { return BtnDefault; }

private:
    static UserProp* section();
    void selectSlot(int slot);
    void changeId(const QString& text);
    void passwordStep(const QString& text);
    void openPasswordKeyboard(int title);
    void endPassword();

    TButton* m_btn[Buttons] = {};
    TEdit* m_idEdit = nullptr;
    TCombo* m_lock = nullptr;
    std::unique_ptr<QIcon> m_iconUser;
    std::unique_ptr<TSetupUserCam> m_cam;
    QWidget* m_enterTarget = nullptr;
    int m_firstUserCtl = 0;
};
