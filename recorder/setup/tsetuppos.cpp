/*
 * Shows and edits the POS section for one text input at a time. m_input picks the entry that
 * load(), word() and sl_changeIndex() work on, while the overlay's place and time are stored once
 * for the section. Box changes are written at once; a word goes through sl_edclicked(), which
 * notes the field in m_word and opens the keyboard, and is stored by sl_reply(). Part of the key
 * links depends on m_input too, so choosing another input also relinks the controls and rebuilds
 * the key map.
 */
#include "setup/tsetuppos.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "libdal/dalrecords.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QIcon>
#include <QPainter>

namespace
{

// Key-map indexes: the input buttons, then the column (boxes and words in drawn order), then Apply and Default.
enum {
    CtlInput0 = 0,
    CtlChannel = TSetupPos::Inputs,
    CtlBaud,
    CtlStart,
    CtlEnd,
    CtlIgnore1,
    CtlIgnore4 = CtlIgnore1 + 3,
    CtlLines,
    CtlOverlayPos,
    CtlOverlayTime,
    CtlApply,
    CtlDefault,
};

// Indexed by the Box enum, so both must keep the same order; retranslate() fills box i from entry
// i.
const int kBoxList[TSetupPos::Boxes] = {IDX_DATA_POS_CHANNEL, IDX_DATA_BAUD, IDX_DATA_POS_MORELINES,
                                        IDX_DATA_POS_OVERLAYPOS, IDX_DATA_POS_OVERLAYTIME};
// the labels in column order; the ignore words share the first one's
const int kLabelText[] = {381, 139, 384, 385, 386, 0, 0, 0, 387, 389, 388};
// Keyboard titles by word: start, end, then one shared title for the four ignore words.
const int kWordTitle[TSetupPos::Words] = {384, 385, 386, 386, 386, 386};

PosProp* posSection()
{
    return props::section<IDX_PROP_POS>(0);
}

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

TVKeyboard* keyboard()
{
    return qobject_cast<TVKeyboard*>(g_obj.keyboard);
}

} // namespace

TSetupPos::TSetupPos(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TSetupPos::~TSetupPos() = default;

QString TSetupPos::usbCaption(int n, int state)
{
    // Any state but zero gives (O): for n = 2, state 1 ends the caption in "2(O)" and state 0 in
    // "2(X)".
    return TString::uiText(106) + QString::asprintf(state ? "%d(O)" : "%d(X)", n);
}

void TSetupPos::build()
{
    m_input = 0;
    m_iconTab.reset(new QIcon);
    TRes::addIcon(m_iconTab.get(), picture(85), 4, 1);
    TRes::addIcon(m_iconTab.get(), picture(84), 4, 0);
    for (int n = 0; n < Inputs; ++n) {
        // Button n carries n as its id, which is how sl_btnclicked() tells an input from Apply and
        // Default. State 1 marks the selected input and 2 the others.
        auto* b = new TButton(this, m_iconTab.get(), QString(), n, TRes::themeColor(8), 1);
        b->resize(TRes::size(85));
        b->move(TRes::metric(33) + n * TRes::metric(35), TRes::metric(34) + n * TRes::metric(36));
        b->setState(n == m_input ? 1 : 2);
        m_inputs[n] = b;
    }
    for (int i = 0; i < Boxes; ++i) m_boxes[i] = new TCombo(this, i);
    for (int i = 0; i < Words; ++i) {
        m_words[i] = new TEdit(this, i, 1);
        m_words[i]->setReadOnly(true);
    }

    // one column: channel, baud, start, end, ignore 1-4, added lines, overlay position, overlay time
    QWidget* column[] = {m_boxes[Box_Channel],
                         m_boxes[Box_Baud],
                         m_words[0],
                         m_words[1],
                         m_words[2],
                         m_words[3],
                         m_words[4],
                         m_words[5],
                         m_boxes[Box_Lines],
                         m_boxes[Box_OverlayPos],
                         m_boxes[Box_OverlayTime]};
    const int x = TRes::metric(4), w = TRes::metric(7), h = TRes::metric(8);
    int y = TRes::metric(5);
    for (int i = 0; i < int(std::size(column)); ++i) {
        if (i > 0) {
            // Rows 5 to 7 are ignore words 2 to 4. They follow the row above by 2 pixels only, so
            // that the four words form one block under the label of the first; the other rows get
            // the normal gap, and the overlay boxes start 30 pixels further down.
            const bool nextIgnore = i >= 5 && i <= 7;
            y += nextIgnore ? h + 2 : h + TRes::metric(6);
            if (column[i] == m_boxes[Box_OverlayPos]) y += 30;
        }
        column[i]->setGeometry(x, y, w, h);
        m_labels.push_back(QRect(TRes::metric(9), y, TRes::metric(10), h));
    }

    for (TButton* b : m_inputs) addCtl(b, Kind_Button);
    // The column is added in drawn order after the inputs, which gives the controls the indexes of
    // the enum above.
    for (QWidget* c : column) addCtl(c, qobject_cast<TCombo*>(c) ? Kind_Combo : Kind_Edit);
    m_fallback = m_boxes[Box_Channel];
    retranslate();
}

// The base call comes first because the lines after it use the Apply and Default buttons. Their
// ids become 5 and 6, just above the 0 to 4 that sl_btnclicked() takes as inputs.
void TSetupPos::init(QPixmap* background)
{
    TSetupPage::init(background);
    // this page numbers Apply before Default
    m_btnApply->m_id = Inputs;
    m_btnDefault->m_id = Inputs + 1;
    relink();
}

// The targets given to link() are right, left, down and up, in that order. This has to run again
// whenever m_input changes, because the way up from the channel box leads to the selected input.
void TSetupPos::relink()
{
    for (int n = 0; n < Inputs; ++n)
        link(CtlInput0 + n, n + 1 < Inputs ? CtlInput0 + n + 1 : To_OwnPage, n > 0 ? CtlInput0 + n - 1 : To_OwnPage,
             CtlChannel, To_Category);
    for (int c = CtlChannel; c <= CtlOverlayTime; ++c) {
        // Going up from the added lines jumps over ignore words 4 to 2 to the first one, while
        // going down visits each of them. With input 3 selected, up from the channel box leads to
        // control 3.
        const int up = c == CtlChannel ? CtlInput0 + m_input : c == CtlLines ? CtlIgnore1 : c - 1;
        link(c, To_OwnPage, To_OwnPage, c == CtlOverlayTime ? To_Apply : c + 1, up);
    }
    link(CtlApply, To_Default, To_Ok, To_Category, CtlOverlayTime);
    link(CtlDefault, To_Ok, To_Apply, To_Category, CtlOverlayTime);
}

void TSetupPos::retranslate()
{
    for (int i = 0; i < Boxes; ++i) {
        m_boxes[i]->clear();
        m_boxes[i]->addItems(TConfig::getdata(kBoxList[i]));
    }
    m_inputs[0]->setCaption(TString::uiText(401));
    // The captions are made from the port states kept in m_ports, so a change of language does not
    // lose what answer() reported.
    for (int n = 1; n < Inputs; ++n) m_inputs[n]->setCaption(usbCaption(n, m_ports[n]));
}

void TSetupPos::connectTo()
{
    TSetupPage::connectTo();
    for (TEdit* e : m_words) connectOwn(e, &TEdit::sg_clicked, this, &TSetupPos::sl_edclicked);
    connectOwn(keyboard(), &TVKeyboard::sg_reply, this, &TSetupPos::sl_reply);
}

// Gives the place inside the section where a word of the selected input is stored, so writing
// through it changes the section directly. Null when the section is absent or either index is out
// of range; sl_reply() relies on that to drop a reply while m_word is -1.
char* TSetupPos::word(int id)
{
    PosProp* p = posSection();
    if (!p || m_input < 0 || m_input >= Inputs || id < 0 || id >= Words) return nullptr;
    PosInput& s = p->s[m_input];
    char* const words[Words] = {s.ta_start, s.ta_end, s.ignore, s.ignore2, s.ignore3, s.ignore4};
    return words[id];
}

void TSetupPos::load()
{
    const PosProp* p = posSection();
    if (!p) return;
    const PosInput& s = p->s[m_input];
    // A stored value outside the list shows as the nearest entry: with four entries, 9 selects
    // index 3 and -1 selects index 0.
    auto set = [this](int box, int v) { m_boxes[box]->setCurrentIndex(qBound(0, v, m_boxes[box]->count() - 1)); };
    set(Box_Channel, s.channel);
    set(Box_Baud, s.baudrate);
    set(Box_Lines, s.morelines);
    set(Box_OverlayPos, p->overlaypos);
    set(Box_OverlayTime, p->overlaytime);
    for (int i = 0; i < Words; ++i) {
        const char* w = word(i);
        // The length is bounded by the size of the array, so a word that fills it without a
        // terminating zero is not read past its end.
        m_words[i]->setText(QString::fromUtf8(w, int(qstrnlen(w, sizeof s.ta_start))));
    }
}

void TSetupPos::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < Inputs) {
        // The old button is reset while m_input still names it. Then the order matters again:
        // load() and relink() need the new m_input, and the key map is built from the new links.
        m_inputs[m_input]->setState(2);
        m_inputs[id]->setState(1);
        m_input = id;
        load();
        relink();
        buildKeymap();
        update();
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupPos::sl_changeIndex(int id, int index)
{
    qDebug("TSetupPos::sl_changeIndex.. id:%d idx:%d", id, index);
    PosProp* p = posSection();
    // A Qt combo without a selection has index -1, for example after clear(); that must not be
    // stored as a setting.
    if (!p || m_input < 0 || m_input >= Inputs || index < 0) return;
    PosInput& s = p->s[m_input];
    switch (id) {
    case Box_Channel:
        s.channel = index;
        break;
    case Box_Baud:
        s.baudrate = index;
        break;
    case Box_Lines:
        s.morelines = index;
        break;
    case Box_OverlayPos:
        p->overlaypos = index;
        break;
    case Box_OverlayTime:
        p->overlaytime = index;
        break;
    default:
        break;
    }
}

void TSetupPos::sl_edclicked(int id)
{
    qDebug("============ TSetupPos::sl_edclicked(%d) ===========", id);
    TVKeyboard* kb = keyboard();
    if (!kb || !word(id)) return;
    m_word = id;
    // 31 characters leave one byte for the terminating zero in the 32 that sl_reply() fills. Text
    // outside ASCII takes more than one byte per character and may still be cut there.
    kb->setMaxLength(31);
    kb->setTitle(TString::uiText(kWordTitle[id]));
    kb->setText(m_words[id]->text());
    kb->setPasswordMode(0);
    kb->centerOn(frame() ? static_cast<QWidget*>(frame()) : this);
    kb->show();
}

void TSetupPos::sl_reply(int id, QString text)
{
    // The field is taken and reset before any check, so a cancelled or refused reply also ends the
    // edit, and a later reply without a new click finds no field.
    const int field = m_word;
    m_word = -1;
    char* w = word(field);
    if (id != 0 || !w) return;
    if (refuseText(text)) return;
    // whole characters only: a long word is cut before the character that does not fit
    strToUtf8(w, text, 32);
    // The text is read back from the stored bytes, so the edit shows the word as it was kept,
    // including a cut.
    m_words[field]->setText(QString::fromUtf8(w, int(qstrnlen(w, 32))));
}

void TSetupPos::answer(int type, void* data)
{
    if (type != Act_InfoPos || !data) return;
    const auto* info = static_cast<const PosInfo*>(data);
    m_ports[0] = info->serial;
    for (int n = 1; n < Inputs; ++n) {
        // Entry 0 of usb belongs to button 1, because input 0 is the serial port. The serial state
        // is kept, but its caption does not show it.
        m_ports[n] = info->usb[n - 1];
        m_inputs[n]->setCaption(usbCaption(n, m_ports[n]));
    }
}

void TSetupPos::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(QPen(TRes::themeColor(35), 4));
    p.drawRect(QRect(TRes::metric(29), TRes::metric(30), TRes::metric(31), TRes::metric(32) - 120));
    p.setPen(TRes::themeColor(5));
    // Label i belongs to row i of the column. A text number of 0 leaves the row without a label,
    // as for ignore words 2 to 4.
    for (size_t i = 0; i < m_labels.size() && i < std::size(kLabelText); ++i)
        if (kLabelText[i]) p.drawText(m_labels[i], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kLabelText[i]));
}

void TSetupPos::evtKeydown(int key)
{
    qDebug("============ TSetupPos::evtKeydown(%d) ===========", key);
    // An open list takes the key first; otherwise Escape would leave the page instead of reaching
    // the list.
    for (TCombo* c : m_boxes)
        if (c->popupKey(key)) return;
    const int count = int(m_keymap.size());
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case Qt::Key_Enter: {
        m_focus = keymapFocus(m_keymap.data(), count);
        // Enter on a word opens the keyboard directly. Other controls get a pressed space key,
        // which evtKeyup() releases when Enter is let go.
        for (int i = 0; i < Words; ++i)
            if (m_focus == m_words[i]) {
                sl_edclicked(i);
                return;
            }
        postSpace(m_focus, true);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        keymapKeydown(key, m_keymap.data(), count, m_boxes[Box_Channel]);
        // onto the serial button from above or below is onto the selected input
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_focus == m_inputs[0] && m_input != 0) {
            m_focus = m_inputs[m_input];
            m_focus->setFocus(Qt::OtherFocusReason);
        }
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        keymapKeydown(key, m_keymap.data(), count, m_inputs[0]);
        return;
    default:
        return;
    }
}

void TSetupPos::evtKeyup(int key)
{
    if (key == Qt::Key_Enter) postSpace(m_focus, false);
}
