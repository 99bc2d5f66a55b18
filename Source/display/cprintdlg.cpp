/*
 * Asks for one of three print sizes with radio buttons and hands the choice over as an index: 0
 * original, 1 half, 2 stretched to the page. Nothing is printed here; the caller may preset the
 * choice with setPrintSize and reads it with printSize.
 */
#include "display/cprintdlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPrintDlg::CPrintDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print"));
    setObjectName(QStringLiteral("12004"));
    auto* group = new QGroupBox(QStringLiteral("Print Size"), this);
    auto* inner = new QVBoxLayout(group);
    // The position in this array is the value printSize returns, so texts and ids must stay in the
    // same order.
    const char* texts[3] = {"&Original size", "&Half size", "&Stretch to page"};
    const int ids[3] = {7002, 7005, 7006};
    for (int i = 0; i < 3; ++i) {
        m_radios[i] = new QRadioButton(QString::fromLatin1(texts[i]), group);
        m_radios[i]->setObjectName(QString::number(ids[i]));
        inner->addWidget(m_radios[i]);
    }
    // Buttons with the same parent exclude each other, so with one checked from the start there is
    // a choice.
    m_radios[0]->setChecked(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Can&cel"), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

int CPrintDlg::printSize() const
{
    for (int i = 0; i < 3; ++i)
        if (m_radios[i]->isChecked()) return i;
    return 0;
}

void CPrintDlg::setPrintSize(int size)
{
    // A size outside 0 to 2 leaves the present choice as it is.
    if (size >= 0 && size < 3) m_radios[size]->setChecked(true);
}
