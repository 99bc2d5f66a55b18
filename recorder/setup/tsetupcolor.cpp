/*
 * Lets the user tune one camera's picture with four sliders, each move going both into the
 * settings section and out as an action. The button handlers change whole entries and then send a
 * single action that carries no levels, so the section has to be written before the signal.
 * m_previewOn follows show and hide and decides whether evtPaint() fills the preview area black or
 * grey.
 */
#include "setup/tsetupcolor.h"

#include "app/props.h"
#include "app/props_display.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr int kLabels[TSetupColor::Sliders] = {175, 176, 177, 178};
// The right column: a label over each slider, then the two camera buttons.
constexpr int ColX = 470, ColW = 200, LabelH = 22, SliderH = 26, ColStep = 56, PlainBtnH = 28;

// Treats the entry as an array of bytes, so the slider number k picks the field. k must be 0 to 3,
// and the first four bytes of ColorEntry must stay in slider order.
uint8_t& byteOf(ColorEntry& e, int k)
{
    return reinterpret_cast<uint8_t*>(&e)[k];
}

} // namespace

TSetupColor::TSetupColor(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupColor::build()
{
    addCameraRow();
    const int top = m_nextRowY;
    // the live picture under the camera row on the left
    m_previewArea = QRect(30, top, 400, 300);
    // Index the first slider will get. The links below count on the four sliders being added one
    // after another: with first = 3 they are 3 to 6, camDef is 7 and all is 8.
    const int first = int(m_ctls.size());
    for (int i = 0; i < Sliders; ++i) {
        m_labelRects[i] = QRect(ColX, top + i * ColStep, ColW, LabelH);
        auto* s = new TSlider(this, i);
        s->setRange(1, 100);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setGeometry(ColX, top + i * ColStep + LabelH, ColW, SliderH);
        m_sliders[i] = s;
        addCtl(s, Kind_Slider);
    }
    // Each 56-pixel step holds a 22-pixel label, a 26-pixel slider and 8 pixels of gap, so the
    // buttons start at top + 232 and top + 268.
    const int y = top + Sliders * ColStep + 8;
    m_camDefault = new TButton(this, nullptr, TString::uiText(88), BtnCamDefault, Qt::white, 4);
    m_applyAll = new TButton(this, nullptr, TString::uiText(125), BtnApplyAll, Qt::white, 4);
    m_camDefault->setGeometry(ColX, y, ColW, PlainBtnH);
    m_applyAll->setGeometry(ColX, y + PlainBtnH + 8, ColW, PlainBtnH);
    const int camDef = addCtl(m_camDefault, Kind_Button);
    const int all = addCtl(m_applyAll, Kind_Button);
    for (int i = 0; i < Sliders; ++i)
        link(first + i, To_OwnPage, To_OwnPage, i + 1 < Sliders ? first + i + 1 : camDef,
             i > 0 ? first + i - 1 : m_firstCamCtl);
    link(camDef, To_OwnPage, To_OwnPage, all, first + Sliders - 1);
    link(all, To_OwnPage, To_OwnPage, To_Apply, camDef);
}

void TSetupColor::adjustKeymap()
{
    // Apply and Default go up to Apply All
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnApply || e.widget == m_btnDefault) e.up = m_applyAll;
}

void TSetupColor::load()
{
    auto* s = props::section<IDX_PROP_COLOR>(0);
    if (!s || m_camera >= videoCount()) return;
    // The sliders run from 1 to 100, so a stored 0 shows as 1 and 255 as 100.
    for (int k = 0; k < Sliders; ++k) m_sliders[k]->setValue(std::clamp(int(byteOf(s->entry[m_camera], k)), 1, 100));
}

void TSetupColor::evtShow()
{
    // The flag stays false while the base loads the page and sends its show action; only then is
    // it set and the area repainted. The repainted rectangle is the one evtPaint() fills, 403 x
    // 303 for the 400 x 300 area.
    m_previewOn = false;
    TSetupPage::evtShow(); // load, key map, 80
    m_previewOn = true;
    update(m_previewArea.adjusted(-1, -1, 2, 2));
}

void TSetupColor::evtHide()
{
    // Cleared before the base sends its hide action, so a repaint from here on fills the area
    // grey.
    m_previewOn = false;
    update(m_previewArea.adjusted(-1, -1, 2, 2));
    TSetupPage::evtHide(); // 81
}

void TSetupColor::sl_valueChanged(int id, int value)
{
    auto* s = props::section<IDX_PROP_COLOR>(0);
    if (!s || id < 0 || id >= Sliders || m_camera >= videoCount()) return;
    byteOf(s->entry[m_camera], id) = uint8_t(value);
    // The four level actions must be numbered consecutively in slider order: id 2 sends
    // Act_ColorBright + 2 with the camera and the new value.
    emit sg_action(Act_ColorBright + id, m_camera, value);
}

void TSetupColor::sl_btnclicked(int id, int state)
{
    auto* s = props::section<IDX_PROP_COLOR>(0);
    const int videos = videoCount();
    if (id == BtnCamDefault) {
        if (s && m_camera < videos) s->entry[m_camera] = ColorEntry{50, 50, 50, 50};
        // The sliders are refilled from the reset entry before the camera's new levels are
        // announced.
        load();
        emit sg_action(Act_ColorAll, m_camera, 0);
        return;
    }
    if (id == BtnApplyAll) {
        if (s && m_camera < videos)
            for (int c = 0; c < videos; ++c) s->entry[c] = s->entry[m_camera];
        // A camera of -1 stands for all cameras, where the single-camera default above sends
        // m_camera.
        emit sg_action(Act_ColorAll, -1, 0);
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupColor::afterDefault()
{
    emit sg_action(Act_ColorAll, -1, 0);
}

void TSetupColor::retranslate()
{
    m_camDefault->setCaption(TString::uiText(88));
    m_applyAll->setCaption(TString::uiText(125));
}

void TSetupColor::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    QPen frame(TRes::themeColor(5));
    // Half of the 4-pixel pen falls outside the rectangle it draws, hence the inset of 2.
    frame.setWidth(4);
    p.setPen(frame);
    p.drawRect(rect().adjusted(2, 2, -3, -3));
    p.setPen(TRes::themeColor(5));
    for (int i = 0; i < Sliders; ++i)
        p.drawText(m_labelRects[i], Qt::AlignLeft | Qt::AlignVCenter, TString::uiText(kLabels[i]));
    // opaque black lets the live picture through; grey while it is not asked for
    p.fillRect(m_previewArea.adjusted(-1, -1, 2, 2), m_previewOn ? QColor(0, 0, 0) : QColor(16, 16, 16));
}
