/*
 * Edits one camera at a time: controls are filled from that camera's entry in the settings
 * section, and changes are written straight back into it, while the video standard is only shown.
 * build() places the controls and links them for the arrow keys, and load() fills them for
 * m_camera. A name makes a round trip: sl_edclicked() hands it to the shared on-screen keyboard,
 * whose answer returns to sl_reply(). Code that indexes the entry first checks the section pointer
 * and m_camera against videoCount().
 */
#include "setup/tsetupcamera.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tedit.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace
{

// Text ids in the order of m_labelRects: signal, name, disable, covert. build() and evtPaint()
// both rely on this order.
constexpr int kLabels[4] = {173, 128, 129, 130};
constexpr int CaptionX = 20, CaptionW = 230, CtlX = 270, CtlW = 260, RowH = 28, RowStep = 44;

// The cast is unchecked: g_obj.keyboard must hold a TVKeyboard or null, and null stays null for
// the caller to test.
TVKeyboard* keyboard()
{
    return static_cast<TVKeyboard*>(g_obj.keyboard);
}

} // namespace

TSetupCamera::TSetupCamera(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

TSetupCamera::~TSetupCamera() = default;

void TSetupCamera::build()
{
    addCameraRow();
    // Read after addCameraRow(), so the four rows start below the camera row: at y, y + 44, y + 88
    // and y + 132.
    int y = m_nextRowY;
    for (QRect& r : m_labelRects) {
        r = QRect(CaptionX, y, CaptionW, RowH);
        y += RowStep;
    }
    m_signal = new QLabel(this);
    m_signal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_signal->setAlignment(Qt::AlignCenter);
    m_signal->setGeometry(CtlX, m_labelRects[0].y(), 120, RowH);
    QPalette pal = m_signal->palette();
    pal.setColor(QPalette::WindowText, TRes::themeColor(5));
    m_signal->setPalette(pal);

    m_name = new TEdit(this, 0, 1);
    m_name->setReadOnly(true);
    m_name->setGeometry(CtlX, m_labelRects[1].y(), CtlW, RowH);

    m_iconBox.reset(TRes::makeCheckIcon());
    // Each box is 4 pixels higher than the check icon and centred on its 28-pixel row: a 16-pixel
    // icon gives h = 20 and an offset of 4.
    const int h = TRes::size(68).height() + 4;
    m_disable = new TButton(this, m_iconBox.get(), QString(), BtnDisable, TRes::themeColor(0), 5);
    m_covert = new TButton(this, m_iconBox.get(), QString(), BtnCovert, TRes::themeColor(0), 5);
    m_disable->setGeometry(CtlX, m_labelRects[2].y() + (RowH - h) / 2, h + 4, h);
    m_covert->setGeometry(CtlX, m_labelRects[3].y() + (RowH - h) / 2, h + 4, h);

    const int name = addCtl(m_name, Kind_Edit);
    const int dis = addCtl(m_disable, Kind_Button);
    const int cov = addCtl(m_covert, Kind_Button);
    // The last two arguments are the controls reached by down and up. The chain runs camera row,
    // name, disable, covert, Apply.
    link(name, To_OwnPage, To_OwnPage, dis, m_firstCamCtl);
    link(dis, To_OwnPage, To_OwnPage, cov, name);
    link(cov, To_OwnPage, To_OwnPage, To_Apply, dis);
}

void TSetupCamera::adjustKeymap()
{
    // The way back up from the bottom buttons, matching covert's link down to Apply in build().
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnApply || e.widget == m_btnDefault) e.up = m_covert;
}

void TSetupCamera::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_name, &TEdit::sg_clicked, this, &TSetupCamera::sl_edclicked);
    connectOwn(keyboard(), &TVKeyPad::sg_reply, this, &TSetupCamera::sl_reply);
}

void TSetupCamera::load()
{
    const auto* dev = props::section<IDX_PROP_DEVICES>(0);
    // With no device record the label falls back to PAL.
    m_signal->setText(dev && dev->ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL"));
    const auto* s = props::section<IDX_PROP_CAM>(0);
    if (!s || m_camera >= videoCount()) return;
    const CameraEntry& c = s->cam[m_camera];
    // A stored name may fill its field without a terminating NUL, so the length is bounded first,
    // and the QByteArray copy supplies the NUL that constData() needs.
    m_name->setText(strFromUtf8(QByteArray(c.name, int(qstrnlen(c.name, sizeof c.name))).constData()));
    m_disable->setChecked(c.disableOn != 0);
    m_covert->setChecked(c.covertOn != 0);
}

void TSetupCamera::sl_btnclicked(int id, int state)
{
    if (id == BtnDisable || id == BtnCovert) {
        auto* s = props::section<IDX_PROP_CAM>(0);
        if (!s || m_camera >= videoCount()) return;
        int32_t& flag = id == BtnDisable ? s->cam[m_camera].disableOn : s->cam[m_camera].covertOn;
        // The stored flag is flipped and `state` is not consulted, so any non-zero value becomes 0
        // and 0 becomes 1.
        flag = flag ? 0 : 1;
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupCamera::sl_edclicked(int id)
{
    TVKeyboard* kb = keyboard();
    if (id != 0 || !kb) return;
    // Marks the keyboard as opened from here; until then m_kbOwner is -1 and sl_reply() drops what
    // the shared keyboard sends.
    m_kbOwner = 0;
    kb->setTitle(TString::uiText(262));
    kb->setText(m_name->text());
    kb->setMaxLength(g_obj.config ? g_obj.config->getmaxlength(0) : 14);
    kb->setPasswordMode(0);
    kb->centerOn(parentWidget() ? parentWidget() : this);
    kb->show();
}

void TSetupCamera::sl_reply(int idx, QString text)
{
    if (m_kbOwner != 0 || idx != 0 || m_camera >= videoCount()) return;
    // a name with a control character is refused; the old one stays
    if (refuseText(text)) return;
    auto* s = props::section<IDX_PROP_CAM>(0);
    if (!s) return;
    // at most 63 bytes, never inside a character
    strToUtf8(s->cam[m_camera].name, text, int(sizeof s->cam[m_camera].name));
    // Shown from the stored bytes, not from `text`, so a shortened name is seen as it was kept: 22
    // three-byte characters need 66 bytes, and 21 of them (63) remain.
    m_name->setText(strFromUtf8(s->cam[m_camera].name));
}

void TSetupCamera::evtKeydown(int key)
{
    if (key == Qt::Key_Enter && m_name->hasFocus()) {
        m_focus = m_name;
        sl_edclicked(0);
        return;
    }
    TSetupPage::evtKeydown(key);
}

void TSetupCamera::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    p.setPen(TRes::themeColor(5));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    for (int i = 0; i < 4; ++i)
        p.drawText(m_labelRects[i], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(kLabels[i]));
}
