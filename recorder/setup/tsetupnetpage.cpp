/*
 * Gives the network pages their shared handling of edits, captions and keys. A derived page
 * registers its edits and captions and calls linkColumn() once its controls exist. A click on an
 * edit, or Enter while it has the focus, reaches the page's sl_edclicked(), and the keyboard's
 * answer comes back through sl_reply(); both connections are made in connectTo().
 */
#include "setup/tsetupnetpage.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/netform.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeypad.h"

#include <QPainter>

TSetupNetPage::TSetupNetPage(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupNetPage::init(QPixmap* background)
{
    m_edit = -1;
    TSetupPage::init(background);
}

TEdit* TSetupNetPage::addEdit(int id, int row, int mode, int width)
{
    TEdit* e = netform::makeEdit(this, id, row, mode, width);
    // Ids may come in any order: adding id 3 first makes four slots, with 0 to 2 null until they
    // are filled, so code that walks m_edits has to expect null.
    if (int(m_edits.size()) <= id) m_edits.resize(size_t(id) + 1, nullptr);
    m_edits[size_t(id)] = e;
    return e;
}

// Keeps the text id instead of the text, so each paint looks it up again and follows a language
// change.
void TSetupNetPage::addCaption(const QRect& rect, int text, QWidget* owner, Qt::Alignment align)
{
    m_captions.push_back(Caption{rect, text, QString(), owner, align});
}

void TSetupNetPage::addFixedCaption(const QRect& rect, const QString& text, QWidget* owner, Qt::Alignment align)
{
    m_captions.push_back(Caption{rect, -1, text, owner, align});
}

// Controls 0 to n-1 must be the column itself: with n = 3, Down runs 0, 1, 2, lastDown. Apply and
// Default are searched for by pointer, so they must already be in m_ctls when this is called.
void TSetupNetPage::linkColumn(int n, int lastDown, int applyUp)
{
    for (int i = 0; i < n; ++i)
        link(i, To_OwnPage, To_OwnPage, i + 1 < n ? i + 1 : lastDown, i == 0 ? To_Category : i - 1);
    int apply = -1, def = -1;
    for (int c = 0; c < int(m_ctls.size()); ++c) {
        if (m_ctls[size_t(c)].w == m_btnApply) apply = c;
        if (m_ctls[size_t(c)].w == m_btnDefault) def = c;
    }
    link(apply, To_Default, To_Ok, To_Category, applyUp);
    link(def, To_Ok, To_Apply, To_Category, applyUp);
}

void TSetupNetPage::connectTo()
{
    TSetupPage::connectTo();
    for (TEdit* e : m_edits) connectOwn(e, &TEdit::sg_clicked, this, &TSetupNetPage::sl_edclicked);
    // only the shown page hears the keyboards
    for (QWidget* w : {g_obj.keyboard, g_obj.numboard})
        connectOwn(static_cast<TVKeyPad*>(w), &TVKeyPad::sg_reply, this, &TSetupNetPage::sl_reply);
}

void TSetupNetPage::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    p.setPen(TRes::themeColor(5));
    for (const Caption& c : m_captions) {
        if (c.owner && c.owner->isHidden()) continue;
        const QString text = c.text >= 0 ? TString::uiText(c.text) : c.fixed;
        p.drawText(c.rect, int(c.align | Qt::AlignVCenter), text);
    }
}

void TSetupNetPage::evtKeydown(int key)
{
    qDebug("============ %s::evtKeydown(%d) ===========", metaObject()->className(), key);
    // An open list takes the key before the page does.
    for (TCombo* c : findChildren<TCombo*>())
        if (c->popupKey(key)) return;
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case Qt::Key_Enter: {
        // An edit is opened directly through its id; any other control gets a posted space
        // instead, which works it like the space bar.
        m_focus = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        for (TEdit* e : m_edits)
            if (e && e == m_focus) {
                sl_edclicked(e->m_id);
                return;
            }
        postSpace(m_focus, true);
        return;
    }
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_focus = keymapNext(key, m_keymap.data(), int(m_keymap.size()));
        // When there is no fallback either, the focus stays where it is.
        if (!m_focus) m_focus = m_jogFallback;
        if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
        return;
    default:
        keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_fallback);
        return;
    }
}
