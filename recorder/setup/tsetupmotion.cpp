/*
 * Edits each camera's motion sensitivity and cell mask directly in the motion section and emits an
 * action after an edit so the device can follow it. loadCamera() copies the shown camera's record
 * into the combo and the grid. The combo, grid and side-button slots go the other way: they fetch
 * the record through shownCamera(), change it, then emit Act_MotionSens or Act_MotionArea with the
 * camera number, or -1 once Apply All has written several cameras. Answers from the device come in
 * through answer() and end at the grid.
 */
#include "setup/tsetupmotion.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/tmotiongrid.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tres.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

MotionProp* motionSection()
{
    return props::section<IDX_PROP_MOTION>(0);
}

} // namespace

TSetupMotion::TSetupMotion(QWidget* frame, int id, const QSize& size) : TSetupZonePage(frame, id, size)
{
    // The caption takes the first slot of the side column; build() puts the combo one height and
    // one gap below it from the same metrics, so change both together.
    m_labelRect = QRect(TRes::metric(22), TRes::metric(23), TRes::metric(24), TRes::metric(25));
}

void TSetupMotion::build()
{
    // the camera row goes down to the grid, which follows it in the key map
    const int gridCtl = int(m_ctls.size()) + CameraButtons;
    addCameraRow(gridCtl);

    // The grid must be added straight after the camera row: gridCtl was worked out beforehand as
    // the index it gets here, and the links below rely on it.
    addGrid(new TMotionGrid(this));

    const int x = TRes::metric(22), w = TRes::metric(24), h = TRes::metric(25), gap = TRes::metric(83);
    int y = TRes::metric(23) + h + gap;
    m_combo = new TCombo(this, 0);
    m_combo->addItems(TConfig::getdata(IDX_DATA_MOTION_SENS));
    m_combo->setGeometry(x, y, w, h);
    const int comboCtl = addCtl(m_combo, Kind_Combo);

    y += h + 2 * gap;
    m_btnAllOn = addSideButton(BtnAllOn, 133, y);
    y += h + gap;
    m_btnAllOff = addSideButton(BtnAllOff, 134, y);
    y += h + 2 * gap;
    m_btnApplyAll = addSideButton(BtnApplyAll, 125, y);
    const int allOn = addCtl(m_btnAllOn, Kind_Button);
    const int allOff = addCtl(m_btnAllOff, Kind_Button);
    const int applyAll = addCtl(m_btnApplyAll, Kind_Button);
    const int cam0 = m_firstCamCtl;
    // The targets are Right, Left, Down, Up: the grid lies left of the side column, so Right
    // enters that column at the combo and Left from any control in it returns to the grid.
    link(gridCtl, comboCtl, To_OwnPage, To_Apply, cam0);
    link(comboCtl, To_OwnPage, gridCtl, allOn, cam0);
    link(allOn, To_OwnPage, gridCtl, allOff, comboCtl);
    link(allOff, To_OwnPage, gridCtl, applyAll, allOn);
    link(applyAll, To_OwnPage, gridCtl, To_Apply, allOff);
}

TMotionGrid* TSetupMotion::grid() const
{
    return static_cast<TMotionGrid*>(m_grid);
}

// Points into the section itself, so writing through the result is the edit; it is also null when
// the section is missing.
MotionCamera* TSetupMotion::shownCamera()
{
    MotionProp* m = motionSection();
    return m && cameraShown() ? &m->cam[m_camera] : nullptr;
}

void TSetupMotion::loadCamera()
{
    // Forgets a drag begun on the previous camera, so that it cannot be completed on this one.
    m_dragStart = m_dragEnd = QPoint(-1, -1);
    MotionCamera* cam = shownCamera();
    if (!cam) return;
    // while the page is shown this passes through the change handling: 47 for the camera
    m_combo->setCurrentIndex(std::clamp(int(cam->sens), 0, m_combo->count() - 1));
    grid()->reset();
    grid()->setMask(cam->mask);
    if (isVisible()) m_grid->update();
}

void TSetupMotion::showMasks()
{
    if (MotionCamera* cam = shownCamera()) grid()->setMask(cam->mask);
    m_grid->update();
}

void TSetupMotion::startPreview()
{
    emit sg_action(Act_PipStart, m_camera, 1);
    emit sg_action(Act_MotionTrace, m_camera, 1);
}

// Undoes startPreview() in reverse order, the trace before the picture.
void TSetupMotion::endPreview()
{
    emit sg_action(Act_MotionTrace, -1, 0);
    emit sg_action(Act_PipEnd, 0, 0);
}

// The record is loaded first, then the running preview is moved to the new camera with Act_PipCell
// instead of being started again.
void TSetupMotion::cameraChanged(int cam)
{
    loadCamera();
    emit sg_action(Act_PipCell, cam, 0);
    emit sg_action(Act_MotionTrace, cam, 1);
}

void TSetupMotion::sl_btnclicked(int id, int state)
{
    if (commonClick(id, state)) return;
    MotionProp* m = motionSection();
    switch (id) {
    case BtnAllOn:
    case BtnAllOff:
        if (MotionCamera* cam = shownCamera()) {
            std::fill(std::begin(cam->mask), std::end(cam->mask), id == BtnAllOn ? 0xFFFFFFFFu : 0u);
            emit sg_action(Act_MotionArea, m_camera, 0);
            showMasks();
        }
        break;
    case BtnApplyAll:
        if (MotionCamera* cam = shownCamera()) {
            // Taken by value because the loop also writes the slot that cam points to. m needs no
            // check here, as shownCamera() gives a record only when the section exists.
            const MotionCamera shown = *cam;
            // Bounded by the array size as well, so a larger video count cannot write past cam.
            const int videos = std::min(videoCount(), int(kCameraEntries));
            for (int c = 0; c < videos; ++c) m->cam[c] = shown;
            emit sg_action(Act_MotionArea, -1, 0);
            emit sg_action(Act_MotionSens, -1, 0);
        }
        break;
    case BtnDefault:
        // the device keeps the previous area until Apply, OK or the next edit
        g_obj.config->setdefault(IDX_PROP_MOTION);
        loadCamera();
        break;
    default:
        break;
    }
}

void TSetupMotion::sl_changeIndex(int id, int index)
{
    if (id != 0) return;
    MotionCamera* cam = shownCamera();
    // A negative index means that no entry is selected; the stored sensitivity then stays.
    if (!cam || index < 0) return;
    cam->sens = index;
    emit sg_action(Act_MotionSens, m_camera, 0);
}

void TSetupMotion::sl_fromGrid(int kind, int x, int y)
{
    QPoint start;
    if (!selectionEnd(kind, x, y, 1, start)) return;
    MotionCamera* cam = shownCamera();
    if (!cam) return;
    // Sorting the corners makes the drag direction irrelevant: from (5,2) to (3,4) gives columns 3
    // to 5 and rows 2 to 4, and the cell at column 5, row 4 decides. If it is set, the whole block
    // is cleared, otherwise the whole block is set.
    const int left = std::min(start.x(), x), right = std::max(start.x(), x);
    const int top = std::min(start.y(), y), bottom = std::max(start.y(), y);
    // the grid's rule: the bottom-right cell, read before the change, decides
    const bool in = (cam->mask[bottom] >> right) & 1u;
    const uint32_t bits = columnBits(left, right);
    for (int r = top; r <= bottom; ++r) cam->mask[r] = in ? cam->mask[r] & ~bits : cam->mask[r] | bits;
    emit sg_action(Act_MotionArea, m_camera, y);
}

void TSetupMotion::updateTrace(int val, const MotionTraceInfo* rec)
{
    if (val == 0) grid()->setTrace(rec);
}

void TSetupMotion::redrawLater()
{
    if (isVisible()) QTimer::singleShot(1000, this, &TSetupMotion::sl_timeoutUpdate);
}

void TSetupMotion::sl_timeoutUpdate()
{
    // Checked again because the page may have been hidden during the second since redrawLater()
    // started the timer.
    if (isVisible()) m_grid->updateAlpha();
}

// data is read only for Act_InfoMotion and must then point to a MotionTraceInfo; other types are
// ignored.
void TSetupMotion::answer(int type, void* data)
{
    if (type == Act_InfoMotion)
        updateTrace(0, static_cast<const MotionTraceInfo*>(data));
    else if (type == Act_MotionRedraw)
        redrawLater();
}

bool TSetupMotion::popupKey(int key)
{
    return m_combo->popupKey(key);
}

void TSetupMotion::paintSide(QPainter& p)
{
    p.setPen(TRes::themeColor(5));
    p.drawText(m_labelRect, Qt::AlignHCenter | Qt::AlignBottom, TString::uiText(174));
}

void TSetupMotion::retranslate()
{
    // the texts in place: emptying the list would pass an index change through while the page is shown
    const QStringList texts = TConfig::getdata(IDX_DATA_MOTION_SENS);
    for (int i = 0; i < m_combo->count() && i < texts.size(); ++i) m_combo->setItemText(i, texts[i]);
    TSetupZonePage::retranslate();
}
