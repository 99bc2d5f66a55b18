/*
 * Edits the E-mail section in place, with its controls, key map and captions laid out from one
 * table of rows. Text is entered in two steps: sl_edclicked fills and opens a shared keyboard and
 * notes the edit in m_edit, then sl_reply stores the text in that field and shows it again. The
 * switch for the whole service reloads the page, because the other mail controls are enabled only
 * while it is on. The event dialog lives as long as the page keeps it and gets the keys first
 * while it shows.
 */
#include "setup/tsetupemail.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/tsetupemailevt.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"

#include <QIcon>
#include <QPainter>

namespace
{

// Row r starts at RowTop + r * RowStep, so the tenth row (r = 9) starts at 328 and ends at 356.
constexpr int RowTop = 22, RowStep = 34, RowHeight = 28, CaptionX = 20, CaptionW = 230, CtlX = 270, CtlW = 260;
constexpr int TextField = 64; // bytes of each text field, NUL included

// Rows top to bottom: caption text id and control (button or edit index).
struct RowDef {
    int caption;
    enum { Button, Edit, Combo } kind;
    // A Button or Edit value of TSetupEmail, depending on `kind`: it becomes the control's id and
    // its place in m_btn or m_edits. The list does not use it.
    int index;
};
// The order is the order on the screen and also the control numbers of the key map. Another row
// would shift the test and event buttons from 10 and 11, which build and init name by number.
constexpr RowDef kRowDefs[10] = {
    {317, RowDef::Button, TSetupEmail::BtnOn},  {352, RowDef::Edit, TSetupEmail::EdTo},
    {351, RowDef::Edit, TSetupEmail::EdFrom},   {316, RowDef::Edit, TSetupEmail::EdServer},
    {77, RowDef::Edit, TSetupEmail::EdPort},    {156, RowDef::Button, TSetupEmail::BtnAuth},
    {157, RowDef::Button, TSetupEmail::BtnSsl}, {158, RowDef::Edit, TSetupEmail::EdId},
    {151, RowDef::Edit, TSetupEmail::EdPw},     {136, RowDef::Combo, 0},
};

// The keyboard of each edit: title text id; the port takes the numeric keypad.
constexpr int kKeyboardTitle[TSetupEmail::Edits] = {271, 272, 270, 273, 274, 261};

EmailProp* email()
{
    return props::section<IDX_PROP_EMAIL>(0);
}

// The port is a number and has no text field, hence null; sl_reply deals with it before coming
// here.
char* textField(EmailProp& e, int edit)
{
    switch (edit) {
    case TSetupEmail::EdTo:
        return e.to;
    case TSetupEmail::EdFrom:
        return e.from;
    case TSetupEmail::EdServer:
        return e.server;
    case TSetupEmail::EdId:
        return e.id;
    case TSetupEmail::EdPw:
        return e.pw;
    default:
        return nullptr;
    }
}

QString fieldText(const char* f)
{
    // The length is bounded by the field, so one filled to its last byte without a NUL is not read
    // past its end. The QByteArray adds the NUL that the conversion needs.
    return strFromUtf8(QByteArray(f, int(qstrnlen(f, TextField))).constData());
}

} // namespace

TSetupEmail::TSetupEmail(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TSetupEmail::~TSetupEmail() = default;

void TSetupEmail::build()
{
    m_iconCheck.reset(TRes::makeCheckIcon());
    const int checkH = TRes::size(68).height() + 4;

    QWidget* rowCtl[10] = {};
    for (int r = 0; r < 10; ++r) {
        const RowDef& d = kRowDefs[r];
        const int y = RowTop + r * RowStep;
        m_captionRects.push_back(QRect(CaptionX, y, CaptionW, RowHeight));
        switch (d.kind) {
        case RowDef::Button: {
            auto* b = new TButton(this, m_iconCheck.get(), QString(), d.index, TRes::themeColor(0), 5);
            // Centres the box in its row; checkH already includes 4 pixels beyond the icon's
            // height.
            b->setGeometry(CtlX, y + (RowHeight - checkH) / 2, checkH + 4, checkH);
            m_btn[d.index] = b;
            rowCtl[r] = b;
            break;
        }
        case RowDef::Edit: {
            auto* e = new TEdit(this, d.index, 1);
            e->setGeometry(CtlX, y, CtlW, RowHeight);
            if (d.index == EdPw) e->setEditMode(1);
            m_edits[d.index] = e;
            rowCtl[r] = e;
            break;
        }
        case RowDef::Combo:
            m_combo = new TCombo(this, 0);
            m_combo->addItems(TConfig::getdata(IDX_DATA_EMAIL_DUR));
            m_combo->setGeometry(CtlX, y, CtlW, RowHeight);
            rowCtl[r] = m_combo;
            break;
        }
    }
    // the test and the event dialog below the rows, white captions without a skin face
    const int y = RowTop + 10 * RowStep + 4;
    m_btn[BtnTest] = new TButton(this, nullptr, TString::uiText(318), BtnTest, Qt::white, -1);
    m_btn[BtnEvent] = new TButton(this, nullptr, TString::uiText(319), BtnEvent, Qt::white, -1);
    m_btn[BtnTest]->setGeometry(CtlX, y, (CtlW - 10) / 2, RowHeight);
    m_btn[BtnEvent]->setGeometry(CtlX + (CtlW + 10) / 2, y, (CtlW - 10) / 2, RowHeight);

    // key map: the rows, the test, the event dialog (Apply and Default follow from the base)
    for (int r = 0; r < 10; ++r) {
        const int ctl = addCtl(rowCtl[r], kRowDefs[r].kind == RowDef::Edit    ? Kind_Edit
                                          : kRowDefs[r].kind == RowDef::Combo ? Kind_Combo
                                                                              : Kind_Button);
        // Down from the last row leads to control 10, the test button, which therefore has to be
        // added right after the rows.
        link(ctl, To_OwnPage, To_OwnPage, r + 1, r == 0 ? To_Category : r - 1);
    }
    const int test = addCtl(m_btn[BtnTest], Kind_Button);
    const int event = addCtl(m_btn[BtnEvent], Kind_Button);
    // Both go up to 9, the last row. The event button is the right end of its line, so Right stays
    // on it.
    link(test, event, To_OwnPage, To_Default, 9);
    link(event, To_Self, test, To_Apply, 9);
    m_fallback = m_btn[BtnOn];

    // the dialog has no parent: a window of its own, in the middle of the screen
    m_evt = TSetupDialog::make<TSetupEmailEvt>(TRes::size(120));
}

void TSetupEmail::init(QPixmap* background)
{
    m_edit = -1;
    TSetupPage::init(background);
    // The base makes these three; they are entered here so that m_btn can be indexed by every
    // button id. Before the base has been initialised their slots must not be used.
    m_btn[BtnDefault] = m_btnDefault;
    m_btn[BtnApply] = m_btnApply;
    m_btn[BtnMenu] = m_btnMenu;
    // Default sits under the test, Apply under the event dialog; both go up to them
    const int apply = int(m_ctls.size()) - 2, def = int(m_ctls.size()) - 1;
    // 11 is the event button and 10 the test, counted after the ten rows.
    link(apply, To_Default, To_Ok, To_Category, 11);
    link(def, To_Ok, To_Apply, To_Category, 10);
    evtLanguage();
}

void TSetupEmail::retranslate()
{
    // A language change may come before build, when there are no controls to relabel.
    if (!m_combo) return;
    const int idx = m_combo->currentIndex();
    // Refilling the list moves its index; unblocked, that could store a wrong interval through
    // sl_changeIndex.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    m_combo->addItems(TConfig::getdata(IDX_DATA_EMAIL_DUR));
    m_combo->setCurrentIndex(idx);
    m_btn[BtnTest]->setCaption(TString::uiText(318));
    m_btn[BtnEvent]->setCaption(TString::uiText(319));
}

void TSetupEmail::connectTo()
{
    TSetupPage::connectTo();
    for (TEdit* e : m_edits) connectOwn(e, &TEdit::sg_clicked, this, &TSetupEmail::sl_edclicked);
    // Both boards answer to one slot, and the reply does not tell which field it is for; m_edit
    // does.
    for (QWidget* w : {g_obj.keyboard, g_obj.numboard})
        connectOwn(qobject_cast<TVKeyPad*>(w), &TVKeyPad::sg_reply, this, &TSetupEmail::sl_reply);
}

void TSetupEmail::loadCtrls()
{
    const EmailProp* e = email();
    if (!e) return;
    m_btn[BtnOn]->setChecked(e->on);
    m_btn[BtnAuth]->setChecked(e->authOn);
    m_btn[BtnSsl]->setChecked(e->sslOn);
    m_edits[EdTo]->setText(fieldText(e->to));
    m_edits[EdFrom]->setText(fieldText(e->from));
    m_edits[EdServer]->setText(fieldText(e->server));
    m_edits[EdPort]->setText(QString::asprintf("%d", e->port));
    m_edits[EdId]->setText(fieldText(e->id));
    m_edits[EdPw]->setText(fieldText(e->pw));
    {
        const QSignalBlocker block(m_combo);
        // A stored index beyond the list shows the nearest entry: 9 with five entries shows the
        // last, 4. The section itself keeps the 9.
        m_combo->setCurrentIndex(qBound(0, int(e->dur), m_combo->count() - 1));
    }
    const bool on = e->on != 0;
    // BtnOn is left out, or the service could not be switched on again from here.
    for (int id : {BtnAuth, BtnSsl, BtnTest, BtnEvent}) m_btn[id]->setEnabled(on);
    for (TEdit* ed : m_edits) ed->setEnabled(on);
    m_combo->setEnabled(on);
}

void TSetupEmail::sl_btnclicked(int id, int state)
{
    EmailProp* e = email();
    if (!e) return;
    switch (id) {
    case BtnOn:
        // The new state is derived from the section, not from `state`, so the stored value
        // decides; the reload then enables or disables the other controls.
        e->on = e->on ? 0 : 1;
        loadCtrls();
        break;
    case BtnAuth:
        e->authOn = e->authOn ? 0 : 1;
        break;
    case BtnSsl:
        e->sslOn = e->sslOn ? 0 : 1;
        break;
    case BtnTest:
        emit sg_action(Act_TestEmail, 0, 0);
        break;
    case BtnEvent:
        m_evt->open(this); // over the page, clear of the menu buttons
        break;
    default:
        // Default (the section reset, reloaded), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupEmail::sl_changeIndex(int id, int index)
{
    if (id != 0) return;
    if (EmailProp* e = email()) e->dur = index;
}

void TSetupEmail::sl_edclicked(int id)
{
    if (id < 0 || id >= Edits) return;
    TVKeyPad* pad = nullptr;
    if (id == EdPort) {
        auto* nb = qobject_cast<TVKeyNumboard*>(g_obj.numboard);
        // Leaves before m_edit is set, so a missing board does not redirect a later reply to this
        // edit.
        if (!nb) return;
        nb->setTitle(TString::uiText(kKeyboardTitle[id]));
        nb->setText(m_edits[id]->text());
        nb->setIpMode(0);
        pad = nb;
    } else {
        auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard);
        if (!kb) return;
        kb->setTitle(TString::uiText(kKeyboardTitle[id]));
        kb->setText(m_edits[id]->text());
        // Leaves a byte of the field for the closing NUL.
        kb->setMaxLength(TextField - 1);
        kb->setPasswordMode(id == EdPw ? 1 : 0);
        pad = kb;
    }
    // Set before the board shows, as its reply is stored by this index.
    m_edit = id;
    pad->centerOn(frame());
    pad->show();
}

void TSetupEmail::sl_reply(int idx, QString text)
{
    // m_edit is -1 until an edit has been opened, and it indexes m_edits below, so a reply without
    // one is dropped.
    if (idx != 0 || m_edit < 0 || m_edit >= Edits) return;
    EmailProp* e = email();
    if (!e) return;
    if (m_edit == EdPort) {
        // not a number: 0
        e->port = text.trimmed().toInt(nullptr, 10);
        // Written from the stored number, so the edit shows what will be used: " 25 " becomes 25
        // and "abc" becomes 0.
        m_edits[EdPort]->setText(QString::asprintf("%d", e->port));
        return;
    }
    // a line break in an address or account would end up in a mail header
    if (m_edit != EdPw && refuseText(text)) return;
    // Not null here: the port has returned above and each other edit has a field.
    char* f = textField(*e, m_edit);
    strToUtf8(f, text, TextField);
    // Shows the text as stored, including any cut made to fit the field.
    m_edits[m_edit]->setText(fieldText(f));
}

void TSetupEmail::closeDialogs()
{
    // Takes the path of its CANCEL button, so edits not confirmed there are not kept when the page
    // goes away.
    if (m_evt) m_evt->cancelShown();
}

void TSetupEmail::evtKeydown(int key)
{
    // A key passed on must not be handled here too, or the focus of the page behind the dialog
    // would move with it.
    if (m_evt && m_evt->passKey(QEvent::KeyPress, key)) return;
    if (key == Qt::Key_Enter) {
        // Only the edits need their own handling of Enter; with the focus on another control the
        // key goes on to the base.
        QWidget* f = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        for (int i = 0; i < Edits; ++i)
            if (f && f == m_edits[i]) {
                // the keyboard opens at once; the release that follows goes to the edit
                m_focus = f;
                sl_edclicked(i);
                return;
            }
    }
    // the list's pop-up, Escape and the moves (the fallback is On)
    TSetupPage::evtKeydown(key);
}

void TSetupEmail::evtKeyup(int key)
{
    // The release takes the same way as the press, so a button in the dialog gets both halves of a
    // click.
    if (m_evt && m_evt->passKey(QEvent::KeyRelease, key)) return;
    keymapKeyup(key);
}

void TSetupEmail::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(5));
    // Nothing is drawn before build has filled the rectangles; after it each one pairs with the
    // table row of the same index.
    for (int r = 0; r < 10 && r < int(m_captionRects.size()); ++r)
        p.drawText(m_captionRects[r], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kRowDefs[r].caption));
}
