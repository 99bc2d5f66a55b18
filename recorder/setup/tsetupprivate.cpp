/*
 * Keeps one rectangular privacy zone per camera as rows of column bits in the PRIVATE section. A
 * drag on the grid arrives in sl_fromGrid(), is cut to the device's limit and replaces the
 * camera's masks; the side buttons clear, copy or reset them. Each of these changes is written to
 * the section first and then announced with Act_PrivacyArea, with the camera number for one camera
 * or -1 for all. The mask edits go through shownMasks() and do nothing when it returns null.
 */
#include "setup/tsetupprivate.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/props.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "dvr/setupacts.h"
#include "setup/tprivategrid.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <algorithm>
#include <cmath>

namespace
{

PrivacyProp* privacySection()
{
    return props::section<IDX_PROP_PRIVATE>(0);
}

} // namespace

TSetupPrivate::TSetupPrivate(QWidget* frame, int id, const QSize& size) : TSetupZonePage(frame, id, size) {}

void TSetupPrivate::build()
{
    // Computed before the camera row exists: its buttons take the next CameraButtons indexes, so
    // the grid added after them gets this one. addCameraRow() needs the number in advance.
    const int gridCtl = int(m_ctls.size()) + CameraButtons;
    addCameraRow(gridCtl);

    addGrid(new TPrivateGrid(this));

    const int y = TRes::metric(23);
    m_btnAllOff = addSideButton(BtnAllOff, 134, y);
    m_btnApplyAll = addSideButton(BtnApplyAll, 125, y + TRes::metric(25) + 32);
    const int allOff = addCtl(m_btnAllOff, Kind_Button);
    const int applyAll = addCtl(m_btnApplyAll, Kind_Button);
    const int cam0 = m_firstCamCtl;
    link(gridCtl, allOff, To_OwnPage, To_Apply, cam0);
    link(allOff, To_OwnPage, gridCtl, applyAll, cam0);
    link(applyAll, To_OwnPage, gridCtl, To_Apply, allOff);
}

TPrivateGrid* TSetupPrivate::grid() const
{
    // The cast holds because build() gives addGrid() a TPrivateGrid.
    return static_cast<TPrivateGrid*>(m_grid);
}

// The pointer leads into the section itself, so callers that write through it change the stored
// zone without a further step.
uint32_t* TSetupPrivate::shownMasks()
{
    PrivacyProp* p = privacySection();
    return p && cameraShown() ? p->mask[m_camera] : nullptr;
}

void TSetupPrivate::loadCamera()
{
    // Forgets a drag begun on the previous camera, so that its start point cannot become a corner
    // of a zone on this one.
    m_dragStart = m_dragEnd = QPoint(-1, -1);
    m_grid->reset();
    if (const uint32_t* masks = shownMasks()) grid()->setMask(masks);
    if (isVisible()) m_grid->update();
}

void TSetupPrivate::startPreview()
{
    emit sg_action(Act_PipStart, m_camera, 0);
}

void TSetupPrivate::endPreview()
{
    emit sg_action(Act_PipEnd, 0, 0);
}

void TSetupPrivate::cameraChanged(int cam)
{
    loadCamera();
    emit sg_action(Act_PipCell, cam, 0);
}

void TSetupPrivate::sl_btnclicked(int id, int state)
{
    if (commonClick(id, state)) return;
    PrivacyProp* p = privacySection();
    switch (id) {
    case BtnAllOff:
        if (uint32_t* masks = shownMasks()) {
            std::fill(masks, masks + kMaskRows, 0u);
            emit sg_action(Act_PrivacyArea, m_camera, 0);
            grid()->setMask(masks);
            m_grid->update();
        }
        break;
    case BtnApplyAll:
        if (const uint32_t* masks = shownMasks()) {
            const int videos = std::min(videoCount(), int(kCameraEntries));
            // The loop also writes the shown camera's own row. Copying from a separate buffer
            // keeps source and target from being the same memory, which std::copy does not allow.
            uint32_t shown[kMaskRows];
            std::copy(masks, masks + kMaskRows, shown);
            for (int c = 0; c < videos; ++c) std::copy(shown, shown + kMaskRows, p->mask[c]);
            emit sg_action(Act_PrivacyArea, -1, 0);
        }
        break;
    case BtnDefault:
        // the device drops every zone at once
        g_obj.config->setdefault(IDX_PROP_PRIVATE);
        emit sg_action(Act_PrivacyArea, -1, 0);
        loadCamera();
        break;
    default:
        break;
    }
}

// Example: a picture 1920 wide on 20 columns has cells of 96 pixels, and a share of 0.5 allows 960
// pixels, or 10 cells. A drag over columns 3 to 15 covers 13 cells, 1248 pixels, so the right edge
// moves to 3 + 10 - 1 = 12. Rows are cut in the same way.
bool TSetupPrivate::cutToLargestZone(int x0, int y0, int x1, int y1, int cols, int rows, QRect& cells)
{
    const EncoderCaps enc = encoderCaps();
    const int W = enc.vin_xres[0], H = enc.vin_yres[0];
    const int cw = cols > 0 ? W / cols : 0, ch = rows > 0 ? H / rows : 0;
    const int largestW = int(std::trunc(W * enc.privacy_cx)), largestH = int(std::trunc(H * enc.privacy_cy));
    // Sorting the corners lets the drag run in any direction. The left and top edges then stay
    // fixed, and only b and d are moved by the cut.
    const int a = std::min(x0, x1), c = std::min(y0, y1);
    int b = std::max(x0, x1), d = std::max(y0, y1);
    // a cell of no pixels (a picture narrower than the grid) cannot be measured: the selection stays whole
    if (cw > 0 && (b - a + 1) * cw > largestW) {
        if (largestW / cw < 1) return false;
        b = a + largestW / cw - 1;
    }
    if (ch > 0 && (d - c + 1) * ch > largestH) {
        if (largestH / ch < 1) return false;
        d = c + largestH / ch - 1;
    }
    cells = QRect(QPoint(a, c), QPoint(b, d));
    return true;
}

void TSetupPrivate::sl_fromGrid(int kind, int x, int y)
{
    // the old zone stays until the selection is finished (2): a dropped one leaves it as it was
    QPoint start;
    if (!selectionEnd(kind, x, y, 2, start)) return;
    uint32_t* masks = shownMasks();
    if (!masks) return;
    QRect cells;
    if (!cutToLargestZone(start.x(), start.y(), x, y, m_grid->cols(), m_grid->rows(), cells)) return;
    // The zone is a rectangle, so each of its rows has the same column bits. Clearing all rows
    // first removes the old zone, since a camera keeps just one.
    const uint32_t bits = columnBits(cells.left(), cells.right());
    std::fill(masks, masks + kMaskRows, 0u);
    for (int row = cells.top(); row <= cells.bottom(); ++row) masks[row] = bits;
    emit sg_action(Act_PrivacyArea, m_camera, 0);
    grid()->setMask(masks);
}
