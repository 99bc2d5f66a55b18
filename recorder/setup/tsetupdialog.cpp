/*
 * Gives a derived dialog its OK and CANCEL pair, its opening and closing, and an undo by bytes.
 * The derived class edits its section in place, so keepRestore has to copy the section before the
 * first edit; finish(false) then writes those bytes back and hides the window. cancelShown enters
 * the same sl_btnclicked as a click, so a close from outside undoes the edits by the same path.
 */
#include "setup/tsetupdialog.h"

#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

TSetupDialog::TSetupDialog(QWidget* parent, int id, const QSize& size, int buttons)
    : TDefWnd(parent, id, size), m_btn(size_t(buttons), nullptr)
{
    setWindowModality(Qt::ApplicationModal);
}

// Defined here, where QIcon is a complete type, because the unique_ptr members need that to delete
// their icons.
TSetupDialog::~TSetupDialog() = default;

void TSetupDialog::placeMiddle()
{
    const QSize screen = TRes::size(14);
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    hide();
}

void TSetupDialog::createOkCancel(int bottom)
{
    const QSize b = TRes::size(19);
    const int y = height() - b.height() - bottom;
    // With five buttons OK is id 3 and CANCEL id 4; the slots before them are left to the derived
    // class.
    for (int id : {okId(), cancelId()}) {
        m_btn[size_t(id)] = new TButton(this, m_iconBtn.get(), QString(), id, TRes::themeColor(0), 4);
        m_btn[size_t(id)]->resize(b);
    }
    m_btn[size_t(okId())]->move(width() / 2 - b.width() - 10, y);
    m_btn[size_t(cancelId())]->move(width() / 2 + 10, y);
}

void TSetupDialog::connectTo()
{
    // Slots with no button yet are null and skipped. The unique connection keeps a repeated call
    // from delivering each click twice.
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TSetupDialog::sl_btnclicked, Qt::UniqueConnection);
}

void TSetupDialog::disconnectFrom()
{
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TSetupDialog::sl_btnclicked);
}

void TSetupDialog::evtLanguage()
{
    if (TButton* ok = button(okId())) ok->setCaption(TString::uiText(23));
    if (TButton* cancel = button(cancelId())) cancel->setCaption(TString::uiText(24));
    update();
}

void TSetupDialog::open(QWidget* over)
{
    centerOn(over);
    show();
    raise();
    activateWindow();
}

void TSetupDialog::cancelShown()
{
    if (isVisible()) sl_btnclicked(cancelId(), 0);
}

bool TSetupDialog::passKey(QEvent::Type type, int key)
{
    if (!isVisible()) return false;
    // The event queue takes ownership of the event and deletes it; the dialog handles the key only
    // after this call has returned.
    QCoreApplication::postEvent(this, new QKeyEvent(type, key, Qt::NoModifier, QString(), false, 1));
    return true;
}

void TSetupDialog::keepRestore(const void* section, int size)
{
    m_restore = section ? QByteArray(static_cast<const char*>(section), size) : QByteArray();
}

void TSetupDialog::finish(bool ok, void* section)
{
    // The size comes from the copy, so `section` must be the one given to keepRestore.
    if (!ok && !m_restore.isEmpty()) std::memcpy(section, m_restore.constData(), size_t(m_restore.size()));
    m_restore.clear();
    hideWnd();
}

void TSetupDialog::paintBackground(QPainter& p)
{
    if (m_background && m_background->width() > 1)
        p.drawPixmap(0, 0, *m_background);
    else
        p.fillRect(rect(), TRes::themeColor(33));
}
