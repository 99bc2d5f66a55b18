/*
 * Edits up to eight login records directly in the USER section, so a toggled right, a new ID or a
 * confirmed password lands there at once. m_selch names the slot being edited; selectSlot()
 * changes it and setCtrl() refreshes the column from the section. Text comes from the shared
 * on-screen keyboard: the opener sets m_edit first, and sl_reply() uses it to route the answer to
 * changeId() or passwordStep(). The password dialogue keeps its place in m_pwStep and the new
 * password in m_newPw until endPassword() clears both.
 */
#include "setup/tsetupuser.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "setup/netform.h"
#include "setup/tsetupusercam.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>

#include <cstring>

using namespace netform;

namespace
{

constexpr int ColumnGap = 18, UserRowStep = 36;
// Text numbers of the nine row captions, top to bottom. The order must match the rows made in
// build(), since evtPaint() pairs them by index alone.
constexpr int kCaptions[9] = {172, 151, 2, 9, 11, 13, 7, 71, 17};
constexpr int kField = 16; // bytes of an ID or a password, NUL included

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// The text as the section stores it: UTF-8 cut on a whole character to 15 bytes, NUL-filled.
void cut(char (&out)[kField], const QString& text)
{
    setFieldBytes(out, kField, text);
}

// Two 16-byte fields compared in a time that depends on neither.
bool sameField(const char* a, const char* b)
{
    // Differences are gathered with OR and the loop has no early exit: 'a' against 'b' leaves 3 in
    // diff, and no later byte can clear it. All 16 bytes count, so both fields must be NUL-filled
    // after the text, as cut() leaves them.
    unsigned diff = 0;
    for (int i = 0; i < kField; ++i) diff |= unsigned(uchar(a[i]) ^ uchar(b[i]));
    return diff == 0;
}

void wipe(char (&f)[kField])
{
    // The volatile pointer keeps the compiler from dropping these writes as dead stores when the
    // buffer isn't read again.
    volatile char* p = f;
    for (int i = 0; i < kField; ++i) p[i] = 0;
}

// Returns a reference, so callers can flip the stored flag through it. Ids 9 to 12 have their own
// cases and anything else yields the network flag, so pass rights buttons (9 to 13) and nothing
// else.
uint8_t& right(UserEntry& e, int button)
{
    switch (button) {
    case TSetupUser::BtnSetup:
        return e.setup;
    case TSetupUser::BtnSetup + 1:
        return e.search;
    case TSetupUser::BtnSetup + 2:
        return e.backup;
    case TSetupUser::BtnSetup + 3:
        return e.ptz;
    default:
        return e.network;
    }
}

} // namespace

TSetupUser::TSetupUser(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

// Defined here because the header only forward-declares TSetupUserCam, and unique_ptr needs the
// complete type to delete it.
TSetupUser::~TSetupUser() = default;

UserProp* TSetupUser::section()
{
    return props::section<IDX_PROP_USER>(0);
}

// The result is at least 1, so the administrator's slot exists even without a device record: a
// count of 0 gives 1, and 12 gives 8.
int TSetupUser::slotCount()
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(0);
    return dev ? qBound(1, int(dev->users), int(Slots)) : 1;
}

// Creates all eight user buttons whatever the device's count; evtShow() hides the surplus.
// Captions are left to retranslate().
void TSetupUser::build()
{
    // the user row along the top: "admin" wide, then "1" to "7"
    m_iconUser.reset(new QIcon);
    TRes::addIcon(m_iconUser.get(), picture(85), 4, 1);
    TRes::addIcon(m_iconUser.get(), picture(84), 4, 0);
    const QSize face = TRes::size(85);
    const int narrow = TRes::metric(16), x0 = TRes::metric(12), y0 = TRes::metric(13);
    for (int i = 0; i < Slots; ++i) {
        auto* b = new TButton(this, m_iconUser.get(), QString(), i, TRes::themeColor(8), 1);
        // The first button has the full face width and the others are narrow, two pixels apart.
        // With a face of 80, narrow 30 and x0 12, the first ends at 92, button 1 starts at 94 and
        // button 2 at 126.
        if (i == 0)
            b->setGeometry(x0, y0, face.width(), face.height());
        else
            b->setGeometry((narrow + 2) * i + (face.width() - narrow) + x0, y0, narrow, face.height());
        b->setState(i == m_selch ? 1 : 2);
        m_btn[i] = b;
        // Remembers the index of the first user button. The links below add 0 to 7 to it, so the
        // eight must be registered one after another.
        m_firstUserCtl = i == 0 ? addCtl(b, Kind_Button) : m_firstUserCtl;
        if (i > 0) addCtl(b, Kind_Button);
    }

    // the column: ID, Password, the five rights, Camera, Lock
    const int top = y0 + face.height() + ColumnGap + 6;
    m_iconCheck.reset(TRes::makeCheckIcon());
    std::vector<QWidget*> column;
    for (int r = 0; r < 9; ++r) {
        const int y = top + r * UserRowStep;
        m_captionRects.push_back(QRect(CaptionX, y, CaptionW, RowHeight));
        QWidget* w = nullptr;
        if (r == 0) {
            m_idEdit = new TEdit(this, EditId, 1);
            m_idEdit->setGeometry(CtlX, y, CtlW, RowHeight);
            w = m_idEdit;
        } else if (r == 1 || r == 7) {
            const int id = r == 1 ? BtnPassword : BtnCamera;
            m_btn[id] = new TButton(this, nullptr, TString::uiText(2), id, Qt::white, -1);
            m_btn[id]->setGeometry(CtlX, y, CtlW / 2, RowHeight);
            w = m_btn[id];
        } else if (r == 8) {
            m_lock = new TCombo(this, 0);
            m_lock->addItems(TConfig::getdata(IDX_DATA_AUTOLOCK));
            m_lock->setGeometry(CtlX, y, CtlW, RowHeight);
            w = m_lock;
        } else {
            // Rows 2 to 6 become ids 9 to 13, the range that right() and setCtrl() work with.
            const int id = BtnSetup + r - 2;
            const int h = TRes::size(68).height() + 4;
            m_btn[id] = new TButton(this, m_iconCheck.get(), QString(), id, TRes::themeColor(0), 5);
            m_btn[id]->setGeometry(CtlX, y + (RowHeight - h) / 2, h + 4, h);
            w = m_btn[id];
        }
        column.push_back(w);
    }
    // The column is registered in a loop of its own, after the user row, so neighbouring rows have
    // neighbouring indices and c - 1 and c + 1 are the rows above and below. The ends differ: Lock
    // leads down to Apply, and ID leads up to the user row.
    const int first = int(m_ctls.size());
    for (int r = 0; r < 9; ++r) {
        const int kind = r == 0 ? Kind_Edit : r == 8 ? Kind_Combo : Kind_Button;
        const int c = addCtl(column[size_t(r)], kind);
        link(c, To_OwnPage, To_OwnPage, r < 8 ? c + 1 : To_Apply, r == 0 ? m_firstUserCtl : c - 1);
    }
    for (int i = 0; i < Slots; ++i) {
        const int c = m_firstUserCtl + i;
        link(c, i + 1 < Slots ? c + 1 : To_OwnPage, i > 0 ? c - 1 : To_OwnPage, first, To_Category);
    }
    m_fallback = m_btn[0];

    // the camera rights dialog: a window of its own, in the middle of the screen
    m_cam = TSetupDialog::make<TSetupUserCam>(TRes::size(120));
}

void TSetupUser::init(QPixmap* background)
{
    // Reset before the base init, because build() reads m_selch to mark the selected user button.
    m_selch = 0;
    m_edit = -1;
    TSetupPage::init(background);
    m_btn[BtnDefault] = m_btnDefault;
    m_btn[BtnApply] = m_btnApply;
    m_btn[BtnMenu] = m_btnMenu;
    // Relies on Apply and Default being the last two controls registered, in that order, with Lock
    // just before them. A control added after them would shift these links to the wrong widgets.
    const int apply = int(m_ctls.size()) - 2, def = int(m_ctls.size()) - 1;
    const int lock = apply - 1;
    link(apply, To_Default, To_Ok, To_Category, lock);
    link(def, To_Ok, To_Apply, To_Category, lock);
    evtLanguage();
}

void TSetupUser::retranslate()
{
    m_btn[0]->setCaption(QStringLiteral("admin"));
    for (int i = 1; i < Slots; ++i) m_btn[i]->setCaption(QString::number(i));
    m_btn[BtnPassword]->setCaption(TString::uiText(2));
    m_btn[BtnCamera]->setCaption(TString::uiText(2));
    const int idx = m_lock->currentIndex();
    // Clearing and refilling the combo moves its current index; with signals on, sl_changeIndex()
    // could take that for a choice and overwrite the stored auto-lock value.
    const QSignalBlocker block(m_lock);
    m_lock->clear();
    m_lock->addItems(TConfig::getdata(IDX_DATA_AUTOLOCK));
    m_lock->setCurrentIndex(idx);
}

// build() links the ID edit up to the first user button, which is right only while slot 0 is
// selected. selectSlot() rebuilds the keymap on a visible page so that this entry follows the
// selection.
void TSetupUser::adjustKeymap()
{
    // Up from the ID edit goes back to the selected user
    for (KeymapEntry& k : m_keymap)
        if (k.widget == m_idEdit) k.up = m_btn[m_selch];
}

void TSetupUser::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_idEdit, &TEdit::sg_clicked, this, &TSetupUser::sl_edclicked);
    connectOwn(qobject_cast<TVKeyPad*>(g_obj.keyboard), &TVKeyPad::sg_reply, this, &TSetupUser::sl_reply);
}

void TSetupUser::evtShow()
{
    // The device's user count is read again at each showing. If the selected slot is no longer
    // within it, the selection falls back to slot 0, which slotCount() guarantees to exist.
    const int count = slotCount();
    if (m_selch >= count) selectSlot(0);
    for (int i = 0; i < Slots; ++i) {
        m_btn[i]->setVisible(i < count);
        m_btn[i]->setState(i == m_selch ? 1 : 2);
    }
    TSetupPage::evtShow();
}

// An empty name marks a free slot, and this method writes as well as shows: a free slot's rights
// and camera flags are zeroed in the section, so a user named there later starts with none.
void TSetupUser::setCtrl()
{
    UserProp* u = section();
    if (!u || m_selch < 0 || m_selch >= Slots) return;
    {
        // Showing the stored value must not come back through sl_changeIndex() as an edit.
        const QSignalBlocker block(m_lock);
        m_lock->setCurrentIndex(qBound(0, int(u->autolock), m_lock->count() - 1));
    }
    UserEntry& e = u->users[m_selch];
    m_idEdit->setText(fieldText(e.name));
    const bool empty = e.name[0] == '\0';
    if (empty) {
        e.setup = e.search = e.backup = e.ptz = e.network = 0;
        std::memset(e.camlocal, 0, sizeof e.camlocal);
        std::memset(e.camnet, 0, sizeof e.camnet);
    }
    for (int id = BtnSetup; id <= BtnNetwork; ++id) m_btn[id]->setChecked(right(e, id) != 0);
    const bool other = m_selch > 0;
    // Three cases follow: the administrator can change just the password, a free slot just the ID,
    // and a named user everything. The last loop runs to BtnCamera, so it covers the Camera button
    // along with the rights.
    m_idEdit->setEnabled(other);
    m_btn[BtnPassword]->setEnabled(!other || !empty);
    for (int id = BtnSetup; id <= BtnCamera; ++id) m_btn[id]->setEnabled(other && !empty);
}

void TSetupUser::selectSlot(int slot)
{
    if (slot < 0 || slot >= slotCount()) return;
    // The old button is released before the new one is marked, so choosing the current slot again
    // still leaves it marked. setCtrl() then enables or disables controls before the keymap is
    // rebuilt.
    m_btn[m_selch]->setState(2);
    m_selch = slot;
    m_btn[slot]->setState(1);
    setCtrl();
    if (isVisible()) buildKeymap();
}

void TSetupUser::sl_btnclicked(int id, int state)
{
    UserProp* u = section();
    if (!u) return;
    if (id >= 0 && id < Slots) {
        selectSlot(id);
        return;
    }
    UserEntry& e = u->users[m_selch];
    switch (id) {
    case BtnPassword:
        if (m_selch > 0 && e.name[0] == '\0') return;
        // m_edit and m_pwStep are set before the keyboard opens, as the reply is interpreted by
        // them. The administrator starts with the old password; other users go straight to the new
        // one.
        m_edit = EditPassword;
        m_pwStep = m_selch == 0 ? 0 : 1;
        openPasswordKeyboard(m_pwStep == 0 ? 257 : 258);
        break;
    case BtnSetup:
    case BtnSetup + 1:
    case BtnSetup + 2:
    case BtnSetup + 3:
    case BtnNetwork:
        // the administrator's and an empty slot's rights stay as they are
        if (m_selch == 0 || e.name[0] == '\0') {
            // Puts the button back to the stored flag, undoing whatever the click did to its look.
            m_btn[id]->setChecked(right(e, id) != 0);
            return;
        }
        right(e, id) = right(e, id) ? 0 : 1;
        m_btn[id]->setChecked(right(e, id) != 0);
        break;
    case BtnCamera: {
        const QString who = m_selch == 0 ? QStringLiteral("admin")
                                         : TString::uiText(153) + QStringLiteral(" ") + QString::number(m_selch);
        m_cam->setTitle(who + QStringLiteral(" ") + TString::uiText(334));
        // The user must be set before open(), because the dialog loads that user's flags when it
        // is shown.
        m_cam->setUser(m_selch);
        m_cam->open(this); // over the page, clear of the menu buttons
        break;
    }
    default:
        // Default (the section reset, reloaded), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupUser::sl_changeIndex(int id, int index)
{
    // Id 0 is the Lock combo. A negative index means no selection and leaves the stored value
    // alone.
    UserProp* u = section();
    if (id == 0 && u && index >= 0) u->autolock = index;
}

void TSetupUser::sl_edclicked(int id)
{
    if (id != EditId || m_selch == 0) return;
    m_edit = EditId;
    openKeyboard(frame(), 268, m_idEdit->text(), kField - 1, false);
}

// A nonzero idx means the keyboard was cancelled. That ends the password dialogue at any step,
// while for an ID it simply changes nothing.
void TSetupUser::sl_reply(int idx, QString text)
{
    if (m_edit == EditPassword) {
        if (idx != 0)
            endPassword();
        else
            passwordStep(text);
        return;
    }
    if (m_edit == EditId && idx == 0) changeId(text);
}

void TSetupUser::changeId(const QString& text)
{
    UserProp* u = section();
    if (!u || m_selch <= 0 || m_selch >= Slots) return;
    UserEntry& e = u->users[m_selch];
    if (refuseText(text)) return;
    char id[kField];
    // Cut first, so the duplicate check compares what would be stored. Fifteen two-byte characters
    // take 30 bytes; 7 of them, 14 bytes, are kept.
    cut(id, text);
    // An empty ID frees the slot and skips the check, since it would match any other free slot.
    // The loop covers all eight slots, including those beyond the device's count, and the
    // comparison is case-sensitive.
    if (id[0] != '\0')
        for (int i = 0; i < Slots; ++i)
            if (i != m_selch && std::strncmp(id, u->users[i].name, kField) == 0) {
                m_idEdit->setText(fieldText(e.name));
                warn(frame(), 233);
                return;
            }
    // Noted before the copy overwrites the name. The controls need refreshing only when the slot
    // turns from free to used or back; setCtrl() also clears the rights of a slot just freed.
    const bool wasEmpty = e.name[0] == '\0';
    std::memcpy(e.name, id, kField);
    m_idEdit->setText(fieldText(e.name));
    if (wasEmpty != (id[0] == '\0')) setCtrl();
}

void TSetupUser::openPasswordKeyboard(int title)
{
    openKeyboard(frame(), title, QString(), kField - 1, true);
}

// Handles one keyboard reply per call. Each accepted step advances m_pwStep before opening the
// keyboard again, and each way out wipes the typed copy.
void TSetupUser::passwordStep(const QString& text)
{
    UserProp* u = section();
    if (!u || m_selch < 0 || m_selch >= Slots) {
        endPassword();
        return;
    }
    char typed[kField];
    cut(typed, text);
    switch (m_pwStep) {
    case 0: {
        // the administrator's password, or the device's master password as at log-in
        QByteArray bytes = text.toUtf8();
        // The stored password is compared in its cut, NUL-filled form, whereas the master check
        // gets the full text and runs only if the first comparison fails.
        const bool ok = sameField(typed, u->users[0].password) || g_api.checkMasterPwd(bytes.constData());
        bytes.fill('\0');
        wipe(typed);
        if (!ok) {
            endPassword();
            warn(frame(), 206);
            return;
        }
        m_pwStep = 1;
        openPasswordKeyboard(258);
        return;
    }
    case 1: {
        bool control = false;
        for (QChar c : text) control |= c.category() == QChar::Other_Control;
        // the administrator keeps a password: after an empty one anyone could open setup
        if (control || (m_selch == 0 && typed[0] == '\0')) {
            wipe(typed);
            endPassword();
            if (auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd)) {
                msg->setButtons(1);
                msg->setTitle(TString::uiText(205));
                msg->setText(TString::uiText(252) + QStringLiteral("!!"));
                msg->centerOn(frame());
                msg->show();
            }
            return;
        }
        // Held in the member because the confirmation arrives in a later call, when typed no
        // longer exists.
        std::memcpy(m_newPw, typed, kField);
        wipe(typed);
        m_pwStep = 2;
        openPasswordKeyboard(259);
        return;
    }
    default: {
        // The section's password changes only here, after both entries match. The result is kept
        // in same because endPassword() wipes m_newPw before the warning is shown.
        const bool same = sameField(typed, m_newPw);
        if (same) std::memcpy(u->users[m_selch].password, m_newPw, kField);
        wipe(typed);
        endPassword();
        if (!same) warn(frame(), 206);
        return;
    }
    }
}

// May be called at any time, even with no dialogue running. m_edit is cleared only if it belongs
// to the password, so an open ID entry keeps its reply.
void TSetupUser::endPassword()
{
    wipe(m_newPw);
    m_pwStep = 0;
    if (m_edit == EditPassword) m_edit = -1;
}

void TSetupUser::evtHide()
{
    // Leaving the page halfway drops the dialogue; with m_edit at -1, a late keyboard reply is
    // ignored.
    endPassword();
    TSetupPage::evtHide();
}

void TSetupUser::closeDialogs()
{
    if (m_cam) m_cam->cancelShown();
}

void TSetupUser::evtKeydown(int key)
{
    // The camera dialog gets the key first, then an open Lock list, and the page last, so Escape
    // closes the innermost thing before it can cancel the page.
    if (m_cam && m_cam->passKey(QEvent::KeyPress, key)) return;
    if (m_lock->popupKey(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    if (key == Qt::Key_Enter) {
        // The pressed widget is remembered so that the release in evtKeyup() reaches the same one
        // even if the focus has moved. The ID edit opens the keyboard on the press, and its target
        // is cleared so the release has nothing to act on.
        m_enterTarget = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        m_focus = m_enterTarget;
        if (m_enterTarget && m_enterTarget == m_idEdit) {
            sl_edclicked(EditId);
            m_enterTarget = nullptr;
        } else {
            postSpace(m_enterTarget, true);
        }
        return;
    }
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_btn[0]);
    // Up or Down onto the first user lands on the selected one
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_focus == m_btn[0] && m_selch != 0 && usable(m_btn[m_selch])) {
        // With user 3 selected, coming down into the row lands on 3 instead of the first button.
        // Left and Right are not redirected, so the first button can still be reached from its
        // neighbour.
        m_focus = m_btn[m_selch];
        m_focus->setFocus(Qt::OtherFocusReason);
    }
}

void TSetupUser::evtKeyup(int key)
{
    if (m_cam && m_cam->passKey(QEvent::KeyRelease, key)) return;
    if (key != Qt::Key_Enter) return;
    postSpace(m_enterTarget, false);
    m_enterTarget = nullptr;
}

void TSetupUser::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    if (m_captionRects.size() >= 9) {
        // the settings column in its frame
        const QRect column = m_captionRects.front().united(m_captionRects.back()).adjusted(-10, -10, CtlW + 50, 10);
        p.setPen(QPen(TRes::themeColor(35), 4));
        p.setBrush(Qt::NoBrush);
        // The added width is the gap between captions and controls, which puts the right edge 50
        // pixels beyond the controls' right side.
        p.drawRect(column.left(), column.top(), column.width() + CtlX - CaptionX - CaptionW, column.height());
    }
    p.setPen(TRes::themeColor(5));
    for (int r = 0; r < 9 && r < int(m_captionRects.size()); ++r)
        p.drawText(m_captionRects[size_t(r)], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kCaptions[r]));
}
