/*
 * Runs the pan-tilt-zoom window: button presses, mouse drags and keys all become sg_request
 * emissions that carry a code, the current camera and a value. Movement goes through sl_btnpressed
 * and sl_btnreleased, which record the held buttons in m_held so that evtHide can stop whatever is
 * still running. The camera menu, set-up dialog and preset keypad report opening and closing to
 * sl_showed, and while one is open evtKeydown and evtKeyup hand keys on to it. init has to run
 * before the window is shown or connected, since it creates the buttons and pop-ups the other
 * methods use.
 */
#include "main/tptzwnd.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/tptzpreset.h"
#include "main/tptzsetup.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace
{

QIcon iconOf(int image, int frames)
{
    if (!g_obj.res) return QIcon();
    // makeIcon hands over a heap object; the copy returned shares its data, and the unique_ptr
    // frees the original.
    std::unique_ptr<QIcon> icon(TRes::makeIcon(g_obj.res->pixmap(image), frames, 0));
    return *icon;
}

// Requests of the hold buttons 0..9: started, stopped.
const int kPressCode[TPtzWnd::Holds] = {17, 19, 21, 23, 30, 28, 32, 34, 36, 38};
// Both tables are indexed by button id, and each stop code is the start code plus one: button 4
// sends 30 when pressed and 31 when released. A new hold button needs an entry in both.
const int kReleaseCode[TPtzWnd::Holds] = {18, 20, 22, 24, 31, 29, 33, 35, 37, 39};

// Images of the lens buttons 4..9: front-panel set, remote set.
const int kFrontImages[6] = {116, 111, 113, 115, 117, 119};
// Same order as kFrontImages; setRemote switches between the two sets.
const int kRemoteImages[6] = {110, 111, 112, 114, 116, 118};

// The camera's pan speed (1..) in the live copy (live != 0) or the edit copy; 1 outside the section.
int panSpeed(int cam, int live)
{
    // The record stores the speed from 0, as the index of the set-up dialog's list, so a stored 6
    // gives 7.
    const auto* p = dvrprops::section<IDX_PROP_PRESET>(live);
    if (!p || cam < 0 || cam >= kPresetCameraEntries) return 1;
    return p->cam[cam].speedpan + 1;
}

void postKey(QWidget* to, bool press, int key)
{
    // postEvent takes ownership of the event, so it must come from the heap. It is delivered later
    // from the event loop, not during this call.
    QCoreApplication::postEvent(
        to, new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1));
}

} // namespace

QFont cameraTitleFont()
{
    QFont f = QApplication::font();
    f.setPixelSize(14);
    f.setWeight(50);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    f.setWordSpacing(3.0);
    return f;
}

QString cameraTitle(int cam)
{
    // Reads the edit copy. The length is bounded by the array, as a name may fill it without a
    // closing zero.
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(0);
    if (!cams || cam < 0 || cam >= kCameraEntries) return QString();
    const char* name = cams->cam[cam].name;
    return QString::fromUtf8(name, int(qstrnlen(name, sizeof cams->cam[cam].name)));
}

void drawOutlined(QPainter* p, const QRect& r, int flags, const QString& text)
{
    // Draws the text in dark at the eight offsets around (1, 1), then in light at (1, 1) itself.
    // The light copy has to come last to stay on top, and the text ends up one pixel right of and
    // below the given rectangle.
    p->setPen(QColor(16, 16, 16));
    for (int dx = 0; dx <= 2; ++dx)
        for (int dy = 0; dy <= 2; ++dy)
            if (dx != 1 || dy != 1) p->drawText(r.translated(dx, dy), flags, text);
    p->setPen(QColor(240, 240, 240));
    p->drawText(r.translated(1, 1), flags, text);
}

TPtzWnd::TPtzWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size), m_titleFont(cameraTitleFont())
{
}

TPtzWnd::~TPtzWnd()
{
    // The set-up dialog is created without a parent, so Qt does not delete it with this window;
    // the keypad is a child and goes with it.
    delete m_setup;
}

void TPtzWnd::init(QPixmap*)
{
    // createCtrl comes first because evtLanguage sets captions on the buttons and fills the menu
    // it creates.
    m_camera = 0;
    createCtrl();
    evtLanguage();
}

void TPtzWnd::createCtrl()
{
    m_camMenu = new QMenu(this);

    // The buttons are given the address of this member and of the icon arrays below, so those
    // icons are members rather than locals.
    m_cmdIcon = iconOf(104, 4);
    // captions come from evtLanguage
    for (int id : {Btn_Camera, Btn_Setup, Btn_Exit, Btn_Preset}) {
        m_btn[id] = new TButton(this, &m_cmdIcon, QString(), id, TRes::themeColor(27), 4);
        m_btn[id]->resize(TRes::size(104));
    }

    for (int i = 0; i < 6; ++i) {
        m_frontIcons[i] = iconOf(kFrontImages[i], 1);
        m_remoteIcons[i] = iconOf(kRemoteImages[i], 1);
    }
    for (int id = Btn_ZoomL; id <= Btn_IrisR; ++id) {
        m_btn[id] = new TButton(this, &m_frontIcons[id - Btn_ZoomL], QString(), id, TRes::themeColor(27), 6);
        m_btn[id]->resize(TRes::size(110));
    }
    // The direction ids serve directly as array index and image offset, so they have to start at 0
    // and follow the order of the images from 106 on.
    for (int d = Btn_Up; d <= Btn_Right; ++d) {
        m_arrowIcons[d] = iconOf(106 + d, 1);
        m_btn[d] = new TButton(this, &m_arrowIcons[d], QString(), d, TRes::themeColor(27), 6);
        m_btn[d]->resize(TRes::size(106));
    }
    // Positions are set before placePopups, which reads the preset button's y.
    layoutCtrl();

    m_setup = new TPtzsetup(nullptr, Popup_Setup, TRes::size(141));
    m_setup->init(nullptr);
    m_preset = new TPtzpreset(this, Popup_Preset, TRes::size(101));
    placePopups();

    // Nothing is visible after init; sl_timeout shows the buttons when the window opens.
    hideButtons();
}

// The set-up dialog in the middle of the output, the keypad below the preset button; both hidden.
void TPtzWnd::placePopups()
{
    const QSize screen = TRes::size(14);
    m_setup->move((screen.width() - m_setup->width()) / 2, (screen.height() - m_setup->height()) / 2);
    m_setup->hideWnd();
    // The keypad ends 32 pixels short of the right edge: with an output 1024 wide and a keypad of
    // 144 it starts at 848. Its top takes the preset button's y.
    m_preset->move(screen.width() - 32 - m_preset->width(), m_btn[Btn_Preset]->y());
    m_preset->hideWnd();
}

void TPtzWnd::layoutCtrl()
{
    const int W = width(), H = height();
    const QSize cmd = TRes::size(104), lens = TRes::size(110), arrow = TRes::size(106);
    // Three buttons with two gaps of 4 end 16 pixels above the bottom edge; the 8 in the sum is
    // those two gaps. The lens rows below use the same sum.
    const int camY = H - 16 - 8 - 3 * cmd.height();
    m_btn[Btn_Camera]->move(32, camY);
    m_btn[Btn_Setup]->move(32, camY + cmd.height() + 4);
    m_btn[Btn_Exit]->move(32, camY + 2 * (cmd.height() + 4));
    m_btn[Btn_Preset]->move(W - 32 - cmd.width(), 32);

    // Two columns of lens buttons with a 60-pixel gap between them, the right one ending 32 pixels
    // from the edge. The gap holds the row's label, which evtPaint draws.
    const int lensL = W - 32 - 60 - 2 * lens.width(), lensR = lensL + lens.width() + 60;
    const int lensY = H - 16 - 8 - 3 * lens.height();
    for (int row = 0; row < 3; ++row) {
        const int y = lensY + row * (lens.height() + 4);
        // Left and right buttons of a row have neighbouring ids, so each row moves on by two.
        m_btn[Btn_ZoomL + 2 * row]->move(lensL, y);
        m_btn[Btn_ZoomR + 2 * row]->move(lensR, y);
        m_labelRect[row] = QRect(lensL + lens.width(), y, 60, lens.height());
    }
    // All four arrows share one spot for now; placeArrows spreads them before they are shown.
    for (int d = Btn_Up; d <= Btn_Right; ++d)
        m_btn[d]->move(W - 32 - 60 - 2 * arrow.width(), H - 24 - 3 * arrow.height());

    const QPoint cam = m_btn[Btn_Camera]->pos(), lens4 = m_btn[Btn_ZoomL]->pos(), pre = m_btn[Btn_Preset]->pos();
    // The area where a press puts the arrows around the pointer: the window less a 64-pixel border
    // and less the three button groups with a 64-pixel margin. It depends on the button positions,
    // so it has to be computed after they are set.
    m_dragRgn = QRegion(QRect(QPoint(64, 64), QPoint(W - 65, H - 65)));
    m_dragRgn -= QRegion(QRect(QPoint(0, cam.y() - 64), QPoint(cam.x() + cmd.width() - 1 + 64, H - 1)));
    m_dragRgn -= QRegion(QRect(QPoint(lens4.x() - 64, cam.y() - 64), QPoint(W - 1, H - 1)));
    m_dragRgn -= QRegion(QRect(QPoint(pre.x() - 64, 0), QPoint(W - 1, pre.y() + cmd.height() - 1 + 64)));
}

void TPtzWnd::fillCamMenu()
{
    if (!m_camMenu) return;
    m_camMenu->clear();
    // The menu is rebuilt from scratch. The loop stops at 32 because the masks have 32 bits, and a
    // larger shift would be undefined.
    const int videos = dvrprops::videos(0);
    // cameras the user may not view are not offered
    const uint32_t hidden = g_api.hiddenCamMask(1) | g_api.covertCamMask(0);
    for (int i = 0; i < videos && i < 32; ++i) {
        if ((hidden >> i) & 1u) continue;
        // The caption counts from 1 while the data holds the index from 0, which is what
        // chooseCamera expects. With a mask of 5 the entries for cameras 1 and 3 are left out and
        // the list starts at 2.
        QAction* a = m_camMenu->addAction(TString::uiText(71) + QString::asprintf("%d", i + 1));
        a->setData(i);
    }
}

void TPtzWnd::setRemote(int flag)
{
    // Zero and negative flags select the front panel. The flag also decides in cameraKey which
    // keys drive the lens.
    m_remote = flag > 0 ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        TButton* b = m_btn[Btn_ZoomL + i];
        // The present state is passed back unchanged, so only the icon set is switched.
        if (b) b->setState(b->state(), m_remote ? &m_remoteIcons[i] : &m_frontIcons[i]);
    }
}

QRect TPtzWnd::popupRect(int id) const
{
    switch (id) {
    case Popup_Menu:
        return m_camMenu ? m_camMenu->geometry() : QRect();
    case Popup_Setup:
        return m_setup ? m_setup->geometry() : QRect();
    case Popup_Preset:
        return m_preset ? m_preset->geometry() : QRect();
    default:
        return QRect();
    }
}

void TPtzWnd::connectTo()
{
    // Command buttons act on a click, while the hold buttons below act on press and release, so
    // that a movement lasts as long as the button is down.
    for (int id = Btn_Preset; id <= Btn_Exit; ++id)
        connect(m_btn[id], &TButton::sg_clicked, this, &TPtzWnd::sl_btnclicked, Qt::UniqueConnection);
    for (int id = 0; id < Holds; ++id) {
        connect(m_btn[id], &TButton::sg_pressed, this, &TPtzWnd::sl_btnpressed, Qt::UniqueConnection);
        connect(m_btn[id], &TButton::sg_released, this, &TPtzWnd::sl_btnreleased, Qt::UniqueConnection);
    }
    // The window listens to its own signal because the camera menu's opening and closing are sent
    // through it; sl_showed drops the reports about the window itself.
    connect(this, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed, Qt::UniqueConnection);
    connect(m_camMenu, &QMenu::aboutToShow, this, &TPtzWnd::sl_mCamshowtm, Qt::UniqueConnection);
    connect(m_camMenu, &QMenu::aboutToHide, this, &TPtzWnd::sl_mCamhide, Qt::UniqueConnection);
    connect(m_setup, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed, Qt::UniqueConnection);
    connect(m_setup, &TPtzsetup::sg_request, this, &TPtzWnd::sl_fromSet, Qt::UniqueConnection);
    connect(m_preset, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed, Qt::UniqueConnection);
    connect(m_preset, &TPtzpreset::sg_request, this, &TPtzWnd::sl_fromPreset, Qt::UniqueConnection);
}

void TPtzWnd::disconnectFrom()
{
    // Mirrors connectTo; a connection added there needs its counterpart here.
    for (int id = Btn_Preset; id <= Btn_Exit; ++id)
        disconnect(m_btn[id], &TButton::sg_clicked, this, &TPtzWnd::sl_btnclicked);
    for (int id = 0; id < Holds; ++id) {
        disconnect(m_btn[id], &TButton::sg_pressed, this, &TPtzWnd::sl_btnpressed);
        disconnect(m_btn[id], &TButton::sg_released, this, &TPtzWnd::sl_btnreleased);
    }
    disconnect(this, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed);
    disconnect(m_camMenu, &QMenu::aboutToShow, this, &TPtzWnd::sl_mCamshowtm);
    disconnect(m_camMenu, &QMenu::aboutToHide, this, &TPtzWnd::sl_mCamhide);
    disconnect(m_setup, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed);
    disconnect(m_setup, &TPtzsetup::sg_request, this, &TPtzWnd::sl_fromSet);
    disconnect(m_preset, &TDefWnd::sg_showed, this, &TPtzWnd::sl_showed);
    disconnect(m_preset, &TPtzpreset::sg_request, this, &TPtzWnd::sl_fromPreset);
}

// ---- Buttons and requests ----

void TPtzWnd::sl_btnclicked(int id, int)
{
    switch (id) {
    case Btn_Preset:
        // The camera is set before showing, so that the pop-up opens with the right one. The same
        // goes for the set-up dialog below.
        m_preset->setCamera(m_camera);
        m_preset->show();
        break;
    case Btn_Camera:
        runCamMenu();
        break;
    case Btn_Setup:
        m_setup->setCamera(m_camera);
        m_setup->show();
        break;
    case Btn_Exit:
        hideWnd();
        // Pending events are handled first, so the hiding can take effect before the receiver acts
        // on the exit request.
        QCoreApplication::processEvents();
        emit sg_request(Ptz_Exit, m_camera, 0);
        break;
    default:
        break;
    }
}

void TPtzWnd::sl_btnpressed(int id)
{
    if (id < 0 || id >= Holds) return;
    // The bit stays set until the release; evtHide uses it to stop what is still held. The speed
    // goes out with the four directions, while lens buttons send 0.
    m_held |= 1u << id;
    emit sg_request(kPressCode[id], m_camera, id <= Btn_Right ? m_speed : 0);
}

void TPtzWnd::sl_btnreleased(int id)
{
    if (id < 0 || id >= Holds) return;
    // The stop request is sent even if the bit was not set, so a release without a recorded press
    // still reaches the receiver.
    m_held &= ~(1u << id);
    emit sg_request(kReleaseCode[id], m_camera, 0);
}

void TPtzWnd::sl_timeout()
{
    // Shows the lens and command buttons, but not the arrows, whose ids lie below Btn_ZoomL.
    // evtPaint draws the title and labels only once m_drawing is set, so that comes before update.
    emit sg_request(Ptz_Show, m_camera, 0);
    m_drawing = 1;
    for (int id = Btn_ZoomL; id <= Btn_Exit; ++id) m_btn[id]->show();
    update();
}

void TPtzWnd::sl_fromPreset(int op, int n)
{
    if (op < 0 || op > 2) return;
    // Relies on the three preset requests having consecutive codes in the keypad's order of run,
    // set and clear.
    emit sg_request(Ptz_PresetRun + op, m_camera, n);
}

void TPtzWnd::sl_fromSet(int code)
{
    // 22 is the dialog's Btn_Ok; the 23 sent by Cancel needs no request, as the dialog has
    // reverted the section itself.
    if (code != 22) return;
    emit sg_request(Ptz_SetupOk, m_camera, 0);
    // the main window has committed the section when the emission returns
    m_speed = panSpeed(m_camera, 1);
}

// ---- Camera menu ----

void TPtzWnd::runCamMenu()
{
    // exec runs its own event loop until the menu closes, and returns null when nothing was
    // chosen; the camera then stays as it is.
    const QAction* a = m_camMenu->exec(mapToGlobal(m_btn[Btn_Camera]->pos()));
    if (a) chooseCamera(a->data().toInt());
}

void TPtzWnd::chooseCamera(int cam)
{
    const int previous = m_camera;
    m_camera = cam;
    update(m_titleRect);
    // The previous camera goes along as the value, since m_camera already holds the new one.
    emit sg_request(Ptz_Camera, m_camera, previous);
}

void TPtzWnd::sl_mCamshowtm()
{
    // aboutToShow comes before the menu is on screen, so the move waits for the event loop that
    // exec runs.
    QTimer::singleShot(1, this, &TPtzWnd::sl_mCamshow);
}

void TPtzWnd::sl_mCamshow()
{
    const QPoint b = mapToGlobal(m_btn[Btn_Camera]->pos());
    // Places the menu above the button with one free pixel row: for a button at y 600 and a menu
    // 200 high, the menu covers 399 to 598.
    m_camMenu->move(b.x(), b.y() - m_camMenu->height() - 1);
    // the current camera's entry is the active one (the list may leave cameras out)
    for (QAction* a : m_camMenu->actions())
        if (a->data().toInt() == m_camera) m_camMenu->setActiveAction(a);
    emit sg_showed(Popup_Menu, 1, QRegion(m_camMenu->geometry()));
}

void TPtzWnd::sl_mCamhide()
{
    emit sg_showed(Popup_Menu, 0, QRegion(m_camMenu->geometry()));
}

// ---- Pop-ups ----

void TPtzWnd::sl_showed(int id, int bshow, QRegion)
{
    if (id == m_id) return;
    // For the keypad, the command buttons are hidden before its opening is reported and come back
    // after its closing is reported.
    if (bshow) {
        if (id == Popup_Preset) showCmdButtons(0);
        emit sg_request(Ptz_PopupShown, id, 0);
        return;
    }
    emit sg_request(Ptz_PopupHidden, id, 0);
    if (id == Popup_Preset) showCmdButtons(1);
    if (id == Popup_Setup || id == Popup_Preset) update();
}

void TPtzWnd::showCmdButtons(int show)
{
    for (int id : {Btn_Camera, Btn_Setup, Btn_Exit}) {
        TButton* b = m_btn[id];
        if (show) {
            b->show();
            continue;
        }
        // The button's rectangle is filled while the button is still shown, and only then is it
        // hidden. The preset button is not part of this group.
        g_api.alphaFill(b->x(), b->y(), b->width(), b->height(), -1);
        b->hide();
    }
}

void TPtzWnd::hideButtons()
{
    for (TButton* b : m_btn)
        if (b) b->hide();
}

QWidget* TPtzWnd::openPopup() const
{
    // Later tests override earlier ones, so with several open the keypad wins, then the set-up
    // dialog, then the menu.
    QWidget* open = nullptr;
    if (m_camMenu && m_camMenu->isVisible()) open = m_camMenu;
    if (m_setup && m_setup->isVisible()) open = m_setup;
    if (m_preset && m_preset->isVisible()) open = m_preset;
    return open;
}

// ---- Arrows and the drag ----

void TPtzWnd::placeArrows(QPoint c, bool show)
{
    // A null point, (0, 0), stands for the window's centre. The arrows form a cross with one arrow
    // size free on each side of the centre: with 40-pixel arrows around (300, 200), Up covers y
    // 120 to 159 and Down y 240 to 279.
    if (c.isNull()) c = QPoint(width() / 2, height() / 2);
    const int w = m_btn[Btn_Up]->width(), h = m_btn[Btn_Up]->height();
    m_btn[Btn_Up]->move(c.x() - w / 2, c.y() - 2 * h);
    m_btn[Btn_Down]->move(c.x() - w / 2, c.y() + h);
    m_btn[Btn_Left]->move(c.x() - 2 * w, c.y() - h / 2);
    m_btn[Btn_Right]->move(c.x() + w, c.y() - h / 2);
    if (show)
        for (int d = Btn_Up; d <= Btn_Right; ++d) m_btn[d]->show();
}

void TPtzWnd::showArrow(int d)
{
    if (d < Btn_Up || d > Btn_Right) return;
    // Keys have no pointer position, so the arrow appears in its place around the centre.
    placeArrows(QPoint(0, 0), false);
    m_btn[d]->show();
}

void TPtzWnd::hideArrows()
{
    for (int d = Btn_Up; d <= Btn_Right; ++d) m_btn[d]->hide();
}

int TPtzWnd::dragDirection(const QPoint& p)
{
    const int dx = p.x() - m_dragPt.x(), dy = p.y() - m_dragPt.y();
    // Up to 5 pixels on both axes count as no direction, and the arrows stay as they are. Beyond
    // that the longer axis decides and an exact diagonal goes to up or down: (30, -20) is right,
    // (10, 10) is down.
    if (std::abs(dx) <= 5 && std::abs(dy) <= 5) return -1;
    int d;
    if (dx > 0) {
        if (dy > 0)
            d = dx > dy ? Btn_Right : Btn_Down;
        else
            d = dx > -dy ? Btn_Right : Btn_Up;
    } else {
        if (dy > 0)
            d = dy >= -dx ? Btn_Down : Btn_Left;
        else
            d = -dx <= -dy ? Btn_Up : Btn_Left;
    }
    m_btn[d]->show();
    // m_dragDir still holds the previous direction here, so the other arrows are hidden only when
    // the direction changes.
    if (d != m_dragDir)
        for (int o = Btn_Up; o <= Btn_Right; ++o)
            if (o != d) m_btn[o]->hide();
    return d;
}

int TPtzWnd::dragSpeed(const QPoint& p) const
{
    // Scales the distance dragged against the room between the starting point and the window edge
    // in that direction. Dragging up from y 350 to 200 gives 145 * 7 / 350, which is 2 after the
    // division rounds down; results below 1 become 1.
    const int px = p.x() == 0 ? 1 : p.x(), py = p.y() == 0 ? 1 : p.y();
    const int sx = m_dragPt.x(), sy = m_dragPt.y();
    int moved = 0, room = 0;
    switch (m_dragDir) {
    case Btn_Up:
        moved = std::abs(sy - py - 5);
        room = sy;
        break;
    case Btn_Down:
        moved = std::abs(sy - py - 5);
        room = height() - sy;
        break;
    case Btn_Left:
        moved = std::abs(sx - px - 5);
        room = sx;
        break;
    case Btn_Right:
        moved = std::abs(sx - px - 5);
        room = width() - sx;
        break;
    default:
        return 1;
    }
    // a drag from the very edge has no room toward it: the lowest speed
    if (room <= 0) return 1;
    const int speed = moved * 7 / room;
    return speed < 1 ? 1 : speed;
}

void TPtzWnd::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->pos();
    if (m_dragRgn.contains(p)) {
        // Close to or beyond the open keypad's left edge the press is dropped before m_dragPt is
        // set, so no drag begins.
        if (m_preset->isVisible() && p.x() >= m_preset->x() - 60) return;
        placeArrows(p, true);
    } else {
        placeArrows(QPoint(width() / 2, height() / 2), true);
    }
    // Also set when the arrows went to the centre, so a drag can start outside the region too. A
    // null point means that no drag is running.
    m_dragPt = p;
}

void TPtzWnd::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton || m_dragPt.isNull()) return;
    const int d = dragDirection(e->pos());
    // the camera never keeps moving one way while the pointer asks for another (or for none)
    if (d != m_dragDir && m_dragDir >= Btn_Up && m_dragDir <= Btn_Right) sl_btnreleased(m_dragDir);
    // Set only after the old direction was stopped, and before dragSpeed, which picks its axis
    // from it. Each further move sends the start request again with the new speed.
    m_dragDir = d;
    if (d < Btn_Up) return;
    m_speed = dragSpeed(e->pos());
    sl_btnpressed(d);
}

void TPtzWnd::mouseReleaseEvent(QMouseEvent*)
{
    if (m_dragPt.isNull()) return;
    // Ends the drag first, so later moves are ignored until the next press.
    m_dragPt = QPoint(0, 0);
    hideArrows();
    if (m_dragDir >= Btn_Up && m_dragDir <= Btn_Right) sl_btnreleased(m_dragDir);
    m_dragDir = -1;
    // The drag left its own speed in m_speed; the configured one is needed again for the arrow
    // keys.
    m_speed = panSpeed(m_camera, 0);
}

// ---- Keys ----

bool TPtzWnd::cameraKey(int key, bool press)
{
    // Returns true for a camera key even when it sends nothing, so the caller does not pass it on.
    // With m_remote at 0 only the arrow keys start a movement here; the lens keys then send at
    // most a stop on release.
    const bool remote = m_remote != 0;
    auto hold = [&](int id) {
        if (press)
            sl_btnpressed(id);
        else
            sl_btnreleased(id);
    };
    auto arrow = [&](int d) {
        if (press) {
            showArrow(d);
            sl_btnpressed(d);
        } else {
            hideArrows();
            sl_btnreleased(d);
        }
    };
    switch (key) {
    case Qt::Key_Up:
        arrow(Btn_Up);
        return true;
    case Qt::Key_Down:
        arrow(Btn_Down);
        return true;
    case Qt::Key_Left:
        arrow(Btn_Left);
        return true;
    case Qt::Key_Right:
        arrow(Btn_Right);
        return true;
    case Qt::Key_F25:
    case Qt::Key_F27:
    case Qt::Key_F28:
    case Qt::Key_F24:
        if (remote) hold(key == Qt::Key_F25 ? 4 : key == Qt::Key_F27 ? 6 : key == Qt::Key_F28 ? 7 : 8);
        return true;
    case Qt::Key_Play:
        if (remote || !press) hold(5);
        return true;
    case Qt::Key_F26:
        if (remote)
            hold(9);
        else if (!press)
            sl_btnreleased(6);
        return true;
    case Qt::Key_F17:
    case Qt::Key_F31:
    case Qt::Key_Pause:
    case Qt::Key_Stop:
        // These keys serve the front panel alone, and only their release sends a request: the stop
        // for button 4, 7, 8 or 9.
        if (!press && !remote)
            sl_btnreleased(key == Qt::Key_F17 ? 4 : key == Qt::Key_F31 ? 7 : key == Qt::Key_Pause ? 8 : 9);
        return true;
    default:
        return false;
    }
}

void TPtzWnd::evtKeydown(int key)
{
    qDebug("============ TPtzWnd::evtKeydown(%d) ===========\n", key);
    QWidget* popup = openPopup();
    // The menu and the set-up dialog take all keys, so the arrows move through them and not the
    // camera. With the keypad open the camera keys still drive the camera, and the rest go to the
    // keypad.
    if (popup && popup != m_preset) {
        postKey(popup, true, key);
        return;
    }
    if (popup) {
        if (!cameraKey(key, true)) postKey(popup, true, key);
        return;
    }
    if (cameraKey(key, true)) return;
    switch (key) {
    // The shortcuts match the key names that evtLanguage puts in the captions.
    case Qt::Key_Enter:
        sl_btnclicked(Btn_Preset, 0);
        break;
    case Qt::Key_0:
        sl_btnclicked(Btn_Camera, 0);
        break;
    case Qt::Key_Menu:
        sl_btnclicked(Btn_Setup, 0);
        break;
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Exit, 0);
        break;
    default:
        break;
    }
}

void TPtzWnd::evtKeyup(int key)
{
    // Same routing as in evtKeydown, except that without a pop-up other keys do nothing on
    // release.
    QWidget* popup = openPopup();
    if (popup && popup != m_preset) {
        postKey(popup, false, key);
        return;
    }
    if (cameraKey(key, false)) return;
    if (popup) postKey(popup, false, key);
}

// ---- Show, hide, size, paint ----

void TPtzWnd::evtShow()
{
    qDebug("===== TPtzWnd::evtShow() ======\n");
    // Clears what an earlier showing may have left and takes the speed from the edit copy before
    // the first request goes out.
    m_dragDir = -1;
    m_drawing = 0;
    m_speed = panSpeed(m_camera, 0);
    evtLanguage();
    sl_timeout();
}

void TPtzWnd::evtHide()
{
    // a drag or a held key must not leave the camera moving
    m_dragPt = QPoint(0, 0);
    // Only the direction is dropped here; a dragged direction also has its bit in m_held, so the
    // loop below sends its stop.
    m_dragDir = -1;
    for (int id = 0; id < Holds; ++id)
        if (m_held & (1u << id)) sl_btnreleased(id);
    // Closing counts as Cancel, so unsaved changes in the dialog are reverted.
    if (m_setup && m_setup->isVisible()) m_setup->sl_btnclicked(TPtzsetup::Btn_Cancel, 0);
    // isHidden asks for the keypad's own state; isVisible of a child widget is also false once its
    // parent is hidden.
    if (m_preset && !m_preset->isHidden()) m_preset->sl_btnclicked(TPtzpreset::Btn_Exit, 0);
    m_drawing = 0;
    update(QRegion(m_titleRect) + m_labelRect[0] + m_labelRect[1] + m_labelRect[2]);
    hideButtons();
}

void TPtzWnd::evtResize()
{
    qDebug("============ TPtzWnd::evtResize ============== \n");
    // Without the menu createCtrl has not run yet, and there are no buttons to place.
    if (!m_camMenu) return;
    layoutCtrl();
    // The order counts: layoutCtrl must come before placePopups, which reads the preset button's
    // new position and also hides both pop-ups.
    for (int id = Btn_ZoomL; id <= Btn_Exit; ++id) m_btn[id]->show();
    hideArrows();
    placePopups();
}

void TPtzWnd::evtLanguage()
{
    m_btn[Btn_Camera]->setCaption(TString::uiText(71) + QStringLiteral("[0]"));
    m_btn[Btn_Setup]->setCaption(TString::uiText(2) + QStringLiteral("[Menu]"));
    m_btn[Btn_Exit]->setCaption(TString::uiText(32) + QStringLiteral("[Exit]"));
    m_btn[Btn_Preset]->setCaption(TString::uiText(201) + QStringLiteral("[Enter]"));
    // The menu entries contain translated text, so the list is built anew.
    fillCamMenu();
    if (isVisible()) update();
    if (m_preset && m_preset->isVisible()) m_preset->evtLanguage();
}

void TPtzWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(geometry(), Qt::black);
    // Until sl_timeout sets m_drawing, and again after evtHide clears it, only the black
    // background is painted.
    if (!m_drawing) return;
    p.setFont(m_titleFont);
    drawOutlined(&p, m_titleRect, Qt::AlignLeft | Qt::AlignVCenter, cameraTitle(m_camera));
    // Text ids in the order of the three lens rows that layoutCtrl placed.
    const int labels[3] = {20, 202, 203};
    for (int row = 0; row < 3; ++row) drawOutlined(&p, m_labelRect[row], Qt::AlignCenter, TString::uiText(labels[row]));
}
