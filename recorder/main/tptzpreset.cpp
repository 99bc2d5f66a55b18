/*
 * Draws a numeric keypad with four action buttons and turns what is entered into preset requests
 * for a camera. Mouse presses and digit keys both emit sg_keynotify, whose slot appends the digit
 * to the label; the label text is the only store of the chosen number. The buttons read it back,
 * edit the preset record where there is one, and emit sg_request with a zero-based index. Setting
 * a preset takes two steps, since the request goes out only when the on-screen keyboard replies
 * with a name. Digits and replies arrive only between connectTo and disconnectFrom.
 */
#include "main/tptzpreset.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <cstring>

namespace
{

// Preset n (1-based) of camera cam in the edit copy; null outside the record.
PresetEntry* editPreset(int cam, int n)
{
    if (!g_obj.config || cam < 0 || cam >= kPresetCameraEntries || n < 1 || n > kPresets) return nullptr;
    auto* p = props::section<IDX_PROP_PRESET>(0);
    // The pointer leads into the section itself, so callers that write through it change the edit
    // copy in place. Preset 1 is slot 0.
    return p ? &p->cam[cam].preset[n - 1] : nullptr;
}

} // namespace

TPtzpreset::TPtzpreset(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, Qt sends move events only while a button is held, and the frame could not
    // follow a hovering pointer.
    setMouseTracking(true);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(101);
    init(nullptr);
}

TPtzpreset::~TPtzpreset() = default;

void TPtzpreset::init(QPixmap*)
{
    m_pressed = nullptr;
    m_fresh = 0;
    m_camera = 0;
    createCtrl();
    evtLanguage();
}

void TPtzpreset::createCtrl()
{
    m_label = new QLabel(this);
    m_label->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(9, 43, 126, 24);
    m_label->show();

    QPixmap* face = g_obj.res ? g_obj.res->pixmap(104) : nullptr;
    // One icon serves all the buttons and m_icon owns it; they are given only the raw pointer.
    m_icon.reset(face ? TRes::makeIcon(face, 4, 0) : nullptr);
    const QSize b = TRes::size(104);
    // captions come from evtLanguage
    for (int i = 0; i < Btn_Count; ++i) {
        m_btn[i] = new TButton(this, m_icon.get(), QString(), i, TRes::themeColor(27), 4);
        m_btn[i]->resize(b);
        m_btn[i]->move(7, 200 + i * (b.height() + 2));
        m_btn[i]->show();
    }

    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyCols; ++c) m_keys[r][c] = VKeyEntry();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < KeyCols; ++c) {
            VKeyEntry& k = m_keys[r][c];
            k.x = 9 + 44 * c;
            k.y = 79 + 31 * r;
            k.w = 38;
            k.h = 24;
            // Keys count up from the top left: row 1, column 2 gives 1 * 3 + 2 + 1 = 6, placed at
            // x = 97, y = 110.
            k.code = r * 3 + c + 1;
            std::snprintf(k.caption, sizeof k.caption, "%d", k.code);
        }
    VKeyEntry& zero = m_keys[3][0];
    zero.x = 9;
    zero.y = 172;
    // As wide as three keys with their gaps: 2 * 44 + 38 = 126.
    zero.w = 126;
    zero.h = 24;
    zero.code = 0;
    std::snprintf(zero.caption, sizeof zero.caption, "%d", 0);
}

QString TPtzpreset::number() const
{
    return m_label ? m_label->text() : QString();
}

// Unique connections make a repeated call harmless; a second link to sl_keynotify would enter each
// digit twice.
void TPtzpreset::connectTo()
{
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TPtzpreset::sl_btnclicked, Qt::UniqueConnection);
    connect(this, &TPtzpreset::sg_keynotify, this, &TPtzpreset::sl_keynotify, Qt::UniqueConnection);
    if (auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard))
        connect(kbd, &TVKeyboard::sg_reply, this, &TPtzpreset::sl_reply, Qt::UniqueConnection);
}

void TPtzpreset::disconnectFrom()
{
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TPtzpreset::sl_btnclicked);
    disconnect(this, &TPtzpreset::sg_keynotify, this, &TPtzpreset::sl_keynotify);
    if (auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard))
        disconnect(kbd, &TVKeyboard::sg_reply, this, &TPtzpreset::sl_reply);
}

void TPtzpreset::evtShow()
{
    evtLanguage();
}

// Emptying the label also makes sl_reply ignore a name that comes in after the window is hidden.
void TPtzpreset::evtHide()
{
    if (m_label) m_label->clear();
    m_fresh = 0;
}

void TPtzpreset::evtLanguage()
{
    // The order must follow the button ids, and the bracketed key names must agree with the switch
    // in evtKeydown.
    const QString caption[Btn_Count] = {
        TString::uiText(239) + QStringLiteral("[Enter]"),
        TString::uiText(160) + QStringLiteral("[Menu]"),
        TString::uiText(197) + QStringLiteral("[Stop]"),
        TString::uiText(32) + QStringLiteral("[Exit]"),
    };
    for (int i = 0; i < Btn_Count; ++i)
        if (m_btn[i]) m_btn[i]->setCaption(caption[i]);
}

void TPtzpreset::sl_keynotify(int state, int code)
{
    if (state == Released) {
        m_pressed = nullptr;
        return;
    }
    if (!m_label) return;
    // A button has already used the number shown, so this digit starts a new one instead of
    // extending it.
    if (m_fresh) {
        m_fresh = 0;
        m_label->clear();
    }
    const QString t = m_label->text();
    if (t.length() > 3) return;
    const QString t2 = t + QString::number(code);
    // A digit that would pass 255 is dropped and the label stays: "25" takes 5 to become 255, but
    // refuses 6.
    if (t2.toInt() <= 255) m_label->setText(t2);
}

// Gives a key from the keyboard the same frame and signal as a mouse press; a negative code only
// removes the frame.
void TPtzpreset::pressKey(int code)
{
    if (code < 0) {
        m_pressed = nullptr;
        m_frame = QRect();
        update();
        return;
    }
    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyCols; ++c) {
            const VKeyEntry& k = m_keys[r][c];
            if (k.code != code) continue;
            m_pressed = &k;
            m_frame = k.rect();
            emit sg_keynotify(Pressed, code);
            break;
        }
    update();
}

void TPtzpreset::evtKeydown(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        pressKey(key - Qt::Key_0);
        return;
    }
    int action = -1;
    switch (key) {
    case Qt::Key_Enter:
        action = Btn_Run;
        break;
    case Qt::Key_Menu:
        action = Btn_Set;
        break;
    case Qt::Key_Stop:
        action = Btn_Clear;
        break;
    case Qt::Key_Escape:
        action = Btn_Exit;
        break;
    default:
        return;
    }
    pressKey(-1);
    sl_btnclicked(action, 0);
}

void TPtzpreset::sl_btnclicked(int id, int)
{
    if (id == Btn_Exit) {
        hideWnd();
        return;
    }
    if (id < Btn_Run || id > Btn_Clear) return;
    const QString t = number();
    if (t.isEmpty()) return;
    // The number stays visible after the action, and sl_reply still needs it, so it is only marked
    // for replacement by the next digit.
    m_fresh = 1;
    const int n = t.toInt();
    if (n <= 0) {
        warnRange();
        return;
    }
    switch (id) {
    case Btn_Run:
        emit sg_request(Op_Run, n - 1);
        break;
    case Btn_Set: {
        auto* kbd = qobject_cast<TVKeyboard*>(g_obj.keyboard);
        if (!kbd) break;
        kbd->setTitle(TString::uiText(262));
        kbd->setMaxLength(31);
        const PresetEntry* p = editPreset(m_camera, n);
        if (!p) break; // numbers above 32 are not recorded: no name to ask for
        // The length is bounded by the field, so a name that fills it without a terminating zero
        // is not read past its end.
        kbd->setText(QString::fromUtf8(p->name, int(qstrnlen(p->name, sizeof p->name))));
        kbd->setPasswordMode(0);
        kbd->show();
        break;
    }
    case Btn_Clear:
        if (PresetEntry* p = editPreset(m_camera, n)) {
            p->on = 0;
            std::memset(p->name, 0, sizeof p->name);
        }
        // Sent even when the number has no record, so the request does not depend on the edit
        // copy.
        emit sg_request(Op_Clear, n - 1);
        break;
    default:
        break;
    }
}

// The label is cleared even if there is no message window, so the refused number does not linger.
void TPtzpreset::warnRange()
{
    if (auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd)) {
        msg->setButtons(1);
        msg->setTitle(TString::uiText(205));
        msg->setText(TString::uiText(250));
        msg->show();
    }
    if (m_label) m_label->clear();
}

// The number is read from the label again, not remembered from the button press, so the label must
// not change while the keyboard is open.
void TPtzpreset::sl_reply(int idx, QString strtxt)
{
    const QString t = number();
    if (t.isEmpty() || idx != 0) return;
    const int n = t.toInt();
    if (PresetEntry* p = editPreset(m_camera, n)) {
        p->on = 1;
        strToUtf8(p->name, strtxt, int(sizeof p->name));
    }
    if (n > 0) emit sg_request(Op_Set, n - 1);
}

const VKeyEntry* TPtzpreset::keyAt(const QPoint& p) const
{
    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyCols; ++c)
            if (m_keys[r][c].rect().contains(p)) return &m_keys[r][c];
    return nullptr;
}

// The frame's pen is 2 pixels wide and reaches one pixel outside the key; repainting the bare
// rectangle would leave traces of it.
void TPtzpreset::repaintGrown(const QRect& r)
{
    update(r.adjusted(-1, -1, 1, 1));
}

void TPtzpreset::mousePressEvent(QMouseEvent* e)
{
    // buttons() holds every button that is down, so a left press with another button held is
    // ignored.
    if (e->buttons() != Qt::LeftButton) return;
    if (const VKeyEntry* k = keyAt(e->pos())) {
        m_pressed = k;
        repaintGrown(k->rect());
        emit sg_keynotify(Pressed, k->code);
    }
}

void TPtzpreset::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_pressed) return;
    const VKeyEntry* k = m_pressed;
    repaintGrown(k->rect());
    emit sg_keynotify(Released, k->code);
    // sl_keynotify clears this too, but only while connected.
    m_pressed = nullptr;
}

void TPtzpreset::mouseMoveEvent(QMouseEvent* e)
{
    const VKeyEntry* k = keyAt(e->pos());
    const QRect r = k ? k->rect() : QRect();
    // Moving within one key, or between keys, changes nothing and costs no repaint.
    if (r == m_frame) return;
    if (m_frame.isValid()) repaintGrown(m_frame);
    m_frame = r;
    if (m_frame.isValid()) repaintGrown(m_frame);
}

void TPtzpreset::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    p.setPen(TRes::themeColor(25));
    p.drawText(QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter, TString::uiText(201));
    p.setPen(TRes::themeColor(26));
    for (int r = 0; r < KeyRows; ++r)
        for (int c = 0; c < KeyCols; ++c) {
            const VKeyEntry& k = m_keys[r][c];
            // The bottom row has only the zero key; the rest of its entries stay empty.
            if (k.empty()) break;
            p.drawText(k.rect(), Qt::AlignCenter, QString::fromLatin1(k.caption));
        }
    if (m_frame.isValid()) {
        p.setPen(QPen(TRes::themeColor(37), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_frame);
    }
}
