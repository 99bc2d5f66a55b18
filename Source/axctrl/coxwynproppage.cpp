/*
 * Shows a page with a fixed text inside a modal frame with one tab. The page holds no data, so OK
 * and Cancel differ only in the result the frame returns.
 */
#include "axctrl/coxwynproppage.h"

#include "axctrl/axctrlids.h"
#include "axctrl/axstrings.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

// The height is 62 * 1.625 = 100.75, rounded up to 101.
COxwynPropPage::COxwynPropPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("200"));
    // 250 x 62 dialog units
    setFixedSize(375, 101);
    auto* text = new QLabel(tr("The Oxwyn Control is set by its web page."), this);
    text->setWordWrap(true);
    text->setGeometry(10, 10, 355, 40);
}

QString COxwynPropPage::caption() const
{
    return oxwyn::loadString(oxwyn::IDS_OXWYN_PPG_CAPTION);
}

int showPropertyFrame(QWidget* parent)
{
    QDialog frame(parent);
    frame.setWindowTitle(oxwyn::loadString(oxwyn::IDS_OXWYN) + QLatin1Char(' ') + QObject::tr("Properties"));
    auto* layout = new QVBoxLayout(&frame);
    auto* tabs = new QTabWidget(&frame);
    // Created without a parent; addTab() hands it to the tab widget, so it is destroyed with the
    // frame on the stack.
    auto* page = new COxwynPropPage;
    tabs->addTab(page, page->caption());
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &frame);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &frame, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &frame, &QDialog::reject);
    layout->addWidget(buttons);
    return frame.exec();
}
