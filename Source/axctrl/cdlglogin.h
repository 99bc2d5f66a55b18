#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The modal log-in dialog: user id and password (the password edit shows no clear text). The caller fills the user
// id before exec() and reads both after Accepted. Window thread.
class CDlgLogin : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgLogin(QWidget* parent = nullptr);
    ~CDlgLogin() override;

    int exec() override;

    QString m_userId;
    QString m_password;

    QLineEdit* userEdit() const { return m_userEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }

public slots:
    void accept() override;

private:
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
};
