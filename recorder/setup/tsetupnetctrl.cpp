/*
 * Edits the network stream settings of one selected camera at a time and keeps the encoder groups
 * within their capacity. showCamera() copies the entry at m_cam into the controls; the two slots
 * write changes straight back to the section and ask for a repaint, and evtPaint() works the loads
 * out anew from the section. The load is built from rateAt() and weightAt() in groupLoad(), and
 * overBudget() compares it with capacity() to gate Apply, Menu and checkFps(). An edit that goes
 * over capacity is still stored; it is only held back from being applied or left.
 */
#include "setup/tsetupnetctrl.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/props_network.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "caps/devcaps.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"

#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{

constexpr int CamY = 18, CamH = 26, CamX = 20, Cam0W = 74, CamW = 28, CamStep = 30;
// Row i starts at RowTop + i * RowStep: On is row 0, the lists are rows 1 to 3, Total 4, Bandwidth
// 5 and Apply All 6, so the quality list stands at 78 + 3 * 42 = 204.
constexpr int RowTop = 78, RowStep = 42, RowHeight = 28, CaptionX = 40, CaptionW = 200, CtlX = 260, CtlW = 240;

NetCtrlProp* netctrl()
{
    return props::section<IDX_PROP_NETCTRL>(0);
}

// A missing section or a camera number out of range counts as not disabled.
bool cameraDisabled(int cam)
{
    const auto* s = props::section<IDX_PROP_CAM>(0);
    return s && cam >= 0 && cam < kCameraEntries && s->cam[cam].disableOn != 0;
}

QPixmap* picture(int id)
{
    return g_obj.res ? g_obj.res->pixmap(id) : nullptr;
}

// A four-frame skin picture stretched to one frame of w x h.
void addScaled(QIcon* icon, int id, int w, int h, int on)
{
    QPixmap* p = picture(id);
    // A picture narrower than four pixels cannot hold four frames.
    if (!p || p->width() < 4) return;
    // The whole strip is scaled at once, so each frame comes out w wide: for the wide camera
    // button 4 * 74 = 296 by 26 pixels.
    QPixmap scaled = p->scaled(w * 4, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    TRes::addIcon(icon, &scaled, 4, on);
}

// Rate of frame-rate index f: past the list it counts as index 1 where the list has one, else as index 0; an empty
// list counts nothing.
double rateAt(const EncoderCaps& enc, int f)
{
    // The count is limited to the array size, so a larger num_fidx cannot lead to a read past
    // fidx2fps.
    const int n = std::clamp(int(enc.num_fidx), 0, int(std::size(enc.fidx2fps)));
    if (n == 0) return 0.0;
    if (f >= n) f = n >= 2 ? 1 : 0;
    return enc.fidx2fps[f];
}

// Weight of network resolution r: past the list it weighs as entry 0; an empty list counts nothing.
double weightAt(const EncoderCaps& enc, int r)
{
    const int n = std::clamp(int(enc.num_nridx), 0, int(std::size(enc.nridx)));
    if (n == 0) return 0.0;
    return enc.nridx[r < n ? r : 0].ratio;
}

// Without groups nothing can be over capacity and the total text is empty.
int groupCount(const EncoderCaps& enc)
{
    return std::clamp(int(enc.num_chip), 0, int(TSetupNetCtrl::Cameras));
}

// The capacity is that of resolution entry 0. With an empty resolution list it is 0, but
// weightAt() then gives 0 too, so the load is not above it and Apply stays possible.
double capacity(const EncoderCaps& enc)
{
    return enc.num_nridx > 0 ? double(enc.nridx[0].max_fps_per_chip) : 0.0;
}

} // namespace

TSetupNetCtrl::TSetupNetCtrl(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

// Defined here, where QIcon is a complete type, as the unique_ptr members need for deleting their
// icons.
TSetupNetCtrl::~TSetupNetCtrl() = default;

// Limited to the number of camera buttons, since the result bounds loops over m_btn; 0 when there
// is no device section.
int TSetupNetCtrl::cameraCount()
{
    const auto* dev = props::section<IDX_PROP_DEVICES>(0);
    return dev ? std::clamp(int(dev->videos), 0, int(Cameras)) : 0;
}

void TSetupNetCtrl::build()
{
    // camera buttons: "Camera1" wide, then the numbers
    m_iconCam.reset(new QIcon);
    auto* iconNarrow = new QIcon;
    addScaled(m_iconCam.get(), 85, Cam0W, CamH, 1);
    addScaled(m_iconCam.get(), 84, Cam0W, CamH, 0);
    addScaled(iconNarrow, 85, CamW, CamH, 1);
    addScaled(iconNarrow, 84, CamW, CamH, 0);
    m_iconNarrow.reset(iconNarrow);
    for (int c = 0; c < Cameras; ++c) {
        const QString text = c == 0 ? TString::uiText(71) + QStringLiteral("1") : QString::number(c + 1);
        auto* b = new TButton(this, c == 0 ? m_iconCam.get() : m_iconNarrow.get(), text, c, TRes::themeColor(8), 1);
        // Button 0 is 74 wide at x 20; the narrow ones start at 20 + 74 + 2 = 96 and follow every
        // 30 pixels, so the last one, index 19, stands at 636.
        b->setGeometry(c == 0 ? CamX : CamX + Cam0W + 2 + (c - 1) * CamStep, CamY, c == 0 ? Cam0W : CamW, CamH);
        // State 1 marks the selected camera and 2 the others; evtKeydown() finds the selected
        // button by this state.
        b->setState(c == 0 ? 1 : 2);
        m_btn[c] = b;
    }

    m_iconCheck.reset(TRes::makeCheckIcon());
    const int checkH = TRes::size(68).height() + 4;
    m_btn[BtnOn] = new TButton(this, m_iconCheck.get(), QString(), BtnOn, TRes::themeColor(0), 5);
    m_btn[BtnOn]->setGeometry(CtlX, RowTop + (RowHeight - checkH) / 2, checkH + 4, checkH);
    for (int i = 0; i < 3; ++i) {
        m_combo[i] = new TCombo(this, i);
        m_combo[i]->setGeometry(CtlX, RowTop + (i + 1) * RowStep, CtlW, RowHeight);
    }
    refillCombos();
    for (int i = 0; i < 6; ++i) m_captionRect[i] = QRect(CaptionX, RowTop + i * RowStep, CaptionW, RowHeight);
    m_totalRect = QRect(CtlX, RowTop + 4 * RowStep, 400, RowHeight);
    m_bandRect = QRect(CtlX, RowTop + 5 * RowStep, CtlW, RowHeight);
    // Encloses the On row and the three lists, from y 64 to 242; the Total row begins below it at
    // 246.
    m_settingsFrame = QRect(CaptionX - 16, RowTop - 14, CtlX + CtlW + 32 - CaptionX, 4 * RowStep + 10);
    m_btn[BtnApplyAll] = new TButton(this, nullptr, TString::uiText(125), BtnApplyAll, Qt::white, -1);
    m_btn[BtnApplyAll]->setGeometry(CtlX, RowTop + 6 * RowStep, 140, RowHeight);

    // key map: the camera buttons, On, the three lists, Apply All (Apply and Default follow from the base)
    for (int c = 0; c < Cameras; ++c) {
        // The links use camera numbers as control indices, which holds only while these buttons
        // are the first controls added. On then gets index 20, which is the Down target Cameras.
        const int ctl = addCtl(m_btn[c], Kind_Button);
        link(ctl, c + 1 < Cameras ? c + 1 : To_OwnPage, c > 0 ? c - 1 : To_OwnPage, Cameras, To_Category);
    }
    const int on = addCtl(m_btn[BtnOn], Kind_Button);
    link(on, To_OwnPage, To_OwnPage, on + 1, 0);
    for (int i = 0; i < 3; ++i) {
        const int ctl = addCtl(m_combo[i], Kind_Combo);
        // The neighbours are found by index alone, so On, the lists and Apply All must be added in
        // this order without anything between them; Down from the last list reaches Apply All that
        // way.
        link(ctl, To_OwnPage, To_OwnPage, ctl + 1, ctl - 1);
    }
    const int all = addCtl(m_btn[BtnApplyAll], Kind_Button);
    link(all, To_OwnPage, To_OwnPage, To_Apply, all - 1);
    m_fallback = m_btn[0];
}

void TSetupNetCtrl::init(QPixmap* background)
{
    m_cam = 0;
    TSetupPage::init(background);
    m_btn[BtnDefault] = m_btnDefault;
    m_btn[BtnApply] = m_btnApply;
    m_btn[BtnMenu] = m_btnMenu;
    // Relies on Apply and Default being the last two controls, in that order. apply - 1 is then
    // Apply All, where Up leads from both.
    const int apply = int(m_ctls.size()) - 2, def = int(m_ctls.size()) - 1;
    link(apply, To_Default, To_Ok, To_Category, apply - 1);
    link(def, To_Ok, To_Apply, To_Category, apply - 1);
    evtLanguage();
}

// Signals are blocked because emptying and refilling a list changes its index, and
// sl_changeIndex() would write that change into the selected camera's entry. The old index is put
// back afterwards.
void TSetupNetCtrl::refillCombos()
{
    const int lists[3] = {IDX_DATA_NET_RES, IDX_DATA_FPS, IDX_DATA_QUALITY};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(m_combo[i]);
        const int idx = m_combo[i]->currentIndex();
        m_combo[i]->clear();
        m_combo[i]->addItems(TConfig::getdata(lists[i]));
        m_combo[i]->setCurrentIndex(idx);
    }
}

// Of the three lists only the quality texts are rebuilt here; evtShow() refills all of them.
// Blocked for the same reason as in refillCombos().
void TSetupNetCtrl::retranslate()
{
    m_btn[0]->setCaption(TString::uiText(71) + QStringLiteral("1"));
    const QSignalBlocker block(m_combo[2]);
    const int idx = m_combo[2]->currentIndex();
    m_combo[2]->clear();
    m_combo[2]->addItems(TConfig::getdata(IDX_DATA_QUALITY));
    m_combo[2]->setCurrentIndex(idx);
    m_btn[BtnApplyAll]->setCaption(TString::uiText(125));
}

void TSetupNetCtrl::evtShow()
{
    // the lists follow the encoder record as it is now
    refillCombos();
    TSetupPage::evtShow();
}

void TSetupNetCtrl::showCamera()
{
    const int count = cameraCount();
    if (m_cam < 0 || m_cam >= count) m_cam = 0;
    for (int c = 0; c < Cameras; ++c) {
        m_btn[c]->setVisible(c < count);
        m_btn[c]->setState(c == m_cam ? 1 : 2);
    }
    const NetCtrlProp* n = netctrl();
    // With no cameras at all the fallback to camera 0 is still out of range, so the controls are
    // left as they are.
    if (!n || m_cam >= count) return;
    const bool disabled = cameraDisabled(m_cam);
    const NetStreamEntry& e = n->entry[m_cam];
    m_btn[BtnOn]->setChecked(n->on[m_cam] != 0);
    m_btn[BtnOn]->setEnabled(!disabled);
    const int values[3] = {e.res, e.fps, e.quality};
    for (int i = 0; i < 3; ++i) {
        // Showing a camera must not count as an edit, so the index change is kept from
        // sl_changeIndex().
        const QSignalBlocker block(m_combo[i]);
        // an index past the list (a copied section) shows no entry and stays as it is
        m_combo[i]->setCurrentIndex(values[i] < m_combo[i]->count() ? values[i] : -1);
        // The lists can be used only while the stream is on and the camera is enabled; a disabled
        // camera still shows its stored values.
        m_combo[i]->setEnabled(n->on[m_cam] != 0 && !disabled);
    }
    if (isVisible()) update();
}

void TSetupNetCtrl::sl_changeIndex(int id, int index)
{
    NetCtrlProp* n = netctrl();
    // A negative index is a list showing no entry; the stored value, possibly one past the list,
    // is kept.
    if (!n || index < 0 || m_cam >= cameraCount()) return;
    NetStreamEntry& e = n->entry[m_cam];
    switch (id) {
    case 0:
        e.res = uint8_t(index);
        break;
    case 1:
        e.fps = uint8_t(index);
        break;
    case 2:
        e.quality = uint8_t(index);
        break;
    default:
        return;
    }
    // The repaint is what refreshes the Total row and its colour.
    update();
}

void TSetupNetCtrl::sl_btnclicked(int id, int state)
{
    NetCtrlProp* n = netctrl();
    if (!n) return;
    const int count = cameraCount();
    // Ids below Cameras are camera numbers; the other buttons start at 20.
    if (id >= 0 && id < Cameras) {
        if (id >= count) return;
        m_btn[m_cam]->setState(2);
        m_cam = id;
        m_btn[m_cam]->setState(1);
        showCamera();
        return;
    }
    switch (id) {
    case BtnOn:
        if (m_cam < count) n->on[m_cam] = m_btn[BtnOn]->isChecked() ? 1 : 0;
        // Called again so that the lists are enabled or disabled to match the new On state.
        showCamera();
        break;
    case BtnApplyAll:
        if (m_cam >= count) break;
        for (int c = 0; c < count; ++c) {
            // The source is left out, as memcpy must not copy an object onto itself. Disabled
            // cameras do receive the settings, although groupLoad() does not count them.
            if (c == m_cam) continue;
            n->on[c] = n->on[m_cam];
            std::memcpy(&n->entry[c], &n->entry[m_cam], sizeof n->entry[c]);
        }
        update();
        break;
    case BtnApply:
        if (overBudget())
            warn();
        else
            emit sg_action(m_id, 0, 0);
        break;
    case BtnMenu:
        if (overBudget())
            warn();
        else
            hideWnd();
        break;
    default:
        // Default: the section reset, then showCamera through load()
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

// Sums rate times weight over the streams that are on and whose camera is not disabled. Group g
// covers cameras g * per up to (g + 1) * per - 1: with 4 cameras per chip, group 1 is cameras 4 to
// 7. Two streams there at 30 frames, weighing 1.0 and 0.25, give 30 + 7.5 = 37.5.
double TSetupNetCtrl::groupLoad(const EncoderCaps& enc, int g)
{
    const NetCtrlProp* n = netctrl();
    if (!n) return 0.0;
    const int count = cameraCount();
    const int per = int(enc.num_cam_per_chip);
    double load = 0.0;
    for (int c = 0; c < count; ++c) {
        if (!n->on[c] || cameraDisabled(c)) continue;
        if (g >= 0 && !(g * per <= c && c < (g + 1) * per)) continue;
        load += rateAt(enc, n->entry[c].fps) * weightAt(enc, n->entry[c].res);
    }
    return load;
}

double TSetupNetCtrl::groupLoad(int g) const
{
    return groupLoad(encoderCaps(), g);
}

int TSetupNetCtrl::overBudget() const
{
    // Read once, so that every group is measured against the same record. A load equal to the
    // capacity still passes.
    const EncoderCaps enc = encoderCaps();
    const double cap = capacity(enc);
    int over = 0;
    for (int g = 0; g < groupCount(enc); ++g)
        if (groupLoad(enc, g) > cap) over = 1;
    return over;
}

QString TSetupNetCtrl::totalText() const
{
    const EncoderCaps enc = encoderCaps();
    const int groups = groupCount(enc);
    if (groups == 0) return QString();
    QStringList loads;
    for (int g = 0; g < groups; ++g) loads << formatFixed(1, groupLoad(enc, g));
    return loads.join(QLatin1Char('/')) + QStringLiteral(" (") + formatFixed(1, capacity(enc)) + QLatin1Char(')');
}

// Asked for anew, and logged, at every paint, because evtPaint() draws bandwidthText().
double TSetupNetCtrl::totalNetBwKbps() const
{
    const double total = g_api.netBwKbps();
    qDebug("totalNetBwKbps.. total_band:%.1f\n", total);
    return total;
}

QString TSetupNetCtrl::bandwidthText() const
{
    return formatFixed(1, totalNetBwKbps()) + QStringLiteral(" Kbps");
}

void TSetupNetCtrl::warn()
{
    auto* msg = static_cast<TMsgWnd*>(g_obj.msgWnd);
    // Without a message window the click is still refused, only without a text.
    if (!msg) return;
    // the capacity that refused the click
    const EncoderCaps enc = encoderCaps();
    msg->setButtons(1);
    msg->setTitle(TString::uiText(205));
    // The fraction is cut off, so a capacity of 120.5 is shown as 120.
    msg->setText(TString::uiText(243) + QString::asprintf(" %d", int(capacity(enc))));
    msg->centerOn(frame() ? static_cast<QWidget*>(frame()) : this);
    msg->show();
}

int TSetupNetCtrl::checkFps()
{
    if (!overBudget()) return 0;
    warn();
    return 1;
}

void TSetupNetCtrl::evtKeydown(int key)
{
    // An open list gets the key first; otherwise the arrows would move the focus on the page
    // beneath it.
    for (TCombo* c : m_combo)
        if (c->popupKey(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    // The key map knows only camera button 0 as the way up from On, so a move that lands there is
    // redirected to the selected camera: with index 6 selected, Up from On focuses button 6. A
    // move without a target is treated the same way.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        QWidget* to = keymapMove(key, m_keymap.data(), int(m_keymap.size()));
        if (!to) to = m_btn[0];
        // into the camera row at the selected camera
        if (to == m_btn[0])
            for (int c = 0; c < Cameras; ++c)
                if (m_btn[c]->state() == 1) {
                    to = m_btn[c];
                    break;
                }
        m_focus = to;
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_btn[0]);
}

void TSetupNetCtrl::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    QPen frame(TRes::themeColor(35));
    frame.setWidth(4);
    p.setPen(frame);
    p.drawRect(m_settingsFrame);

    const QColor caption = TRes::themeColor(5);
    p.setPen(caption);
    const int texts[6] = {51, 117, 118, 119, 99, 370};
    for (int i = 0; i < 6; ++i)
        p.drawText(m_captionRect[i], Qt::AlignRight | Qt::AlignVCenter, TString::uiText(texts[i]));
    // Total turns red by the same test that refuses Apply, so colour and refusal agree.
    p.setPen(overBudget() ? QColor(255, 0, 0) : caption);
    p.drawText(m_totalRect, Qt::AlignLeft | Qt::AlignVCenter, totalText());
    p.setPen(caption);
    // in the column of the values, where Total's stands
    p.drawText(m_bandRect, Qt::AlignLeft | Qt::AlignVCenter, bandwidthText());
}
