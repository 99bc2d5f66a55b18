/*
 * Base for setup pages that lay a cell grid over a camera's live picture. The derived page adds
 * its grid and side buttons, after which init links the last two controls. Each showing loads the
 * camera, rebuilds the key map, shows the grid and starts the preview through sl_timeout, and
 * evtHide undoes the preview. m_preview is shared with the grid by pointer and also decides how
 * evtPaint fills the picture area.
 */
#include "setup/tsetupzonepage.h"

#include "app/props_camera.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "setup/tcellgrid.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

TSetupZonePage::TSetupZonePage(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size)
{
    m_previewArea = QRect(TRes::metric(0), TRes::metric(1), TRes::metric(2), TRes::metric(3));
}

int TSetupZonePage::addGrid(TCellGrid* grid)
{
    m_grid = grid;
    // The grid gets the address of the flag, not its value, so it needs no notice when sl_timeout
    // changes it.
    m_grid->setPreviewFlag(&m_preview);
    // one spare pixel round the picture
    m_grid->setGeometry(TRes::metric(0) - 1, TRes::metric(1) - 1, TRes::metric(2) + 2, TRes::metric(3) + 2);
    m_grid->hide();
    m_fallback = cameraButton(0);
    return addCtl(m_grid, Kind_Other);
}

void TSetupZonePage::init(QPixmap* background)
{
    TSetupPage::init(background);
    // Apply and Default go up to the last side button
    const int apply = int(m_ctls.size()) - 2, def = int(m_ctls.size()) - 1;
    link(apply, To_Default, To_Ok, To_Category, apply - 1);
    link(def, To_Ok, To_Apply, To_Category, apply - 1);
}

TButton* TSetupZonePage::addSideButton(int id, int text, int y)
{
    auto* b = new TButton(this, nullptr, TString::uiText(text), id, Qt::white, -1);
    b->setGeometry(TRes::metric(22), y, TRes::metric(24), TRes::metric(25));
    // The text id is kept beside the button, so retranslate can fetch the caption again.
    m_sideButtons.emplace_back(b, text);
    return b;
}

void TSetupZonePage::retranslate()
{
    for (const auto& [b, text] : m_sideButtons) b->setCaption(TString::uiText(text));
}

// Turns the grid's cell events into a selection. Kind 0 stores the start and returns false;
// endKind stores the end and returns true. A start at (3, 2) and an end at (7, 5) give start (3,
// 2) and m_dragEnd (7, 5). The corners are not sorted, so a drag to the upper left yields a start
// beyond the end.
bool TSetupZonePage::selectionEnd(int kind, int x, int y, int endKind, QPoint& start)
{
    // a cell outside the grid is no cell of the section
    if (!m_grid->inside(x, y)) return false;
    if (kind == 0) {
        m_dragStart = QPoint(x, y);
        return false;
    }
    if (kind != endKind) return false;
    m_dragEnd = QPoint(x, y);
    // Without a stored start the end cell serves as both corners, which selects one cell.
    start = m_dragStart.x() < 0 ? m_dragEnd : m_dragStart;
    return true;
}

// Bits left to right inclusive: 2 and 4 give 0x1C. With left greater than right the result is 0,
// so callers order the columns first; both must lie within 0 to 31.
uint32_t TSetupZonePage::columnBits(int left, int right)
{
    uint32_t bits = 0;
    for (int c = left; c <= right; ++c) bits |= 1u << c;
    return bits;
}

bool TSetupZonePage::cameraShown() const
{
    return m_camera >= 0 && m_camera < std::min(videoCount(), int(kCameraEntries));
}

void TSetupZonePage::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_grid, &TCellGrid::sg_request, this, &TSetupZonePage::sl_fromGrid);
    m_grid->updateAlpha();
}

void TSetupZonePage::evtShow()
{
    // Cleared first so that the sl_timeout call below takes the starting branch.
    m_preview = 0;
    const int videos = videoCount();
    for (int i = 0; i < int(m_camButtons.size()); ++i) {
        m_camButtons[size_t(i)]->setVisible(i < videos);
        m_camButtons[size_t(i)]->setState(i == m_camera ? 1 : 2);
    }
    loadCamera();
    buildKeymap();
    m_grid->show();
    sl_timeout();
}

void TSetupZonePage::evtHide()
{
    // Stopped first, as a later tick would start the preview again on a hidden page.
    m_showTimer->stop();
    m_preview = 0;
    update(m_previewArea);
    endPreview();
}

// Toggles the preview. The area turns black only after the start and is painted grey before the
// end; repaint draws at once, where update would wait for the event loop.
void TSetupZonePage::sl_timeout()
{
    if (m_preview == 0) {
        startPreview();
        m_preview = 1;
        repaint(m_previewArea);
    } else {
        m_preview = 0;
        repaint(m_previewArea);
        endPreview();
    }
}

TButton* TSetupZonePage::button(int id) const
{
    for (const auto& side : m_sideButtons)
        if (side.first->m_id == id) return side.first;
    return commonButton(id);
}

TButton* TSetupZonePage::commonButton(int id) const
{
    if (id == defaultId()) return m_btnDefault;
    if (id == defaultId() + 1) return m_btnApply;
    if (id == defaultId() + 2) return m_btnMenu;
    return cameraButton(id);
}

// Returns true if the click was dealt with. Default is not among the cases, so its id comes back
// false and the derived page has to handle it.
bool TSetupZonePage::commonClick(int id, int state)
{
    if (id < CameraButtons) {
        TSetupPage::sl_btnclicked(id, state);
        return true;
    }
    if (id == defaultId() + 1) {
        emit sg_action(m_id, 0, 0);
        return true;
    }
    if (id == defaultId() + 2) {
        closeByMenu();
        return true;
    }
    return false;
}

void TSetupZonePage::closeByMenu()
{
    m_grid->hide();
    hideWnd();
}

void TSetupZonePage::evtKeydown(int key)
{
    qDebug("============ %s::evtKeydown(%d) ===========", metaObject()->className(), key);
    // An open popup gets the key first, then a grid in its edit lock; only a key neither takes
    // moves the focus.
    if (popupKey(key)) return;
    if (m_grid->isLock(key)) return;
    KeymapEntry* map = m_keymap.data();
    const int count = int(m_keymap.size());
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_Cancel, 0, 0);
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_focus = keymapNext(key, map, count);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_focus = keymapFocus(map, count);
        // Enter puts the grid into its edit lock; any other control is pressed
        passEnter(m_grid, true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_focus = keymapMove(key, map, count);
        // Runs after the move, since it may correct the control the key map chose.
        focusSelectedCamera(key);
        break;
    default:
        return;
    }
    if (!m_focus) m_focus = cameraButton(0);
    if (m_focus) m_focus->setFocus(Qt::OtherFocusReason);
}

void TSetupZonePage::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    QPen pen(TRes::themeColor(35));
    pen.setWidth(4);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(TRes::metric(41), TRes::metric(42), TRes::metric(43), TRes::metric(44)));
    paintSide(p);
    // black lets the live picture through
    p.fillRect(m_previewArea, m_preview ? QColor(Qt::black) : QColor(16, 16, 16));
}
