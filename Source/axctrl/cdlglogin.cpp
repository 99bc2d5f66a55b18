/*
 * Builds a fixed-size log-in dialog in code and moves user id and password between two public
 * members and two line edits. exec() copies the members into the edits before the dialog runs;
 * accept() copies the edits back and then closes with Accepted. On Cancel nothing is copied back,
 * so the members still hold what the caller put there.
 */
#include "axctrl/cdlglogin.h"

#include "axctrl/axctrlids.h"
#include "axctrl/axstrings.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace
{
// dialog units of the dialog's font (8 point): 1 x unit = 1.5 px, 1 y unit = 1.625 px at 96 dpi
QRect du(int x, int y, int w, int h)
{
    // Multiplying before dividing keeps the fraction until the end, where integer division cuts it
    // off: the dialog's 182 x 74 units give 273 x 120 pixels (74 * 13 / 8 = 120.25).
    return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8);
}
} // namespace

CDlgLogin::CDlgLogin(QWidget* parent) : QDialog(parent)
{
    using namespace oxwyn;
    // The user edit below carries the same name; a findChild() from the dialog searches only its
    // descendants, so it yields the edit.
    setObjectName(QStringLiteral("201"));
    setModal(true);
    setFixedSize(du(0, 0, 182, 74).size());
    setWindowTitle(loadString(IDS_LOGIN_CAPTION));
    // the white brush: background and static texts
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setGeometry(du(12, 13, 21, 20));

    auto* userLabel = new QLabel(loadString(IDS_LOGIN_ID), this);
    userLabel->setObjectName(QStringLiteral("203"));
    userLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    userLabel->setGeometry(du(38, 10, 52, 8));
    auto* passwordLabel = new QLabel(loadString(IDS_LOGIN_PASSWORD), this);
    passwordLabel->setObjectName(QStringLiteral("204"));
    passwordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    passwordLabel->setGeometry(du(38, 25, 52, 8));

    m_userEdit = new QLineEdit(this);
    m_userEdit->setObjectName(QStringLiteral("201"));
    m_userEdit->setGeometry(du(96, 7, 79, 14));
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("202"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setGeometry(du(96, 23, 79, 14));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du(7, 44, 168, 2));

    auto* ok = new QPushButton(loadString(IDS_LOGIN_OK), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    ok->setGeometry(du(36, 53, 47, 14));
    auto* cancel = new QPushButton(loadString(IDS_LOGIN_CANCEL), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(du(94, 53, 50, 14));
    connect(ok, &QPushButton::clicked, this, &CDlgLogin::accept);
    connect(cancel, &QPushButton::clicked, this, &CDlgLogin::reject);
}

CDlgLogin::~CDlgLogin()
{
    m_password.fill(QLatin1Char('\0'));
}

int CDlgLogin::exec()
{
    m_userEdit->setText(m_userId);
    m_passwordEdit->setText(m_password);
    m_userEdit->setFocus(Qt::OtherFocusReason);
    const int result = QDialog::exec();
    // the edit keeps no copy of the password once the dialog is closed
    m_passwordEdit->clear();
    return result;
}

void CDlgLogin::accept()
{
    // Both members must be set before QDialog::accept() ends the modal loop, because exec() clears
    // the password edit on its way out.
    m_userId = m_userEdit->text();
    m_password = m_passwordEdit->text();
    QDialog::accept();
}
