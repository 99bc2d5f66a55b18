// The digital zoom screen and the main window's side of its requests.
#include "main/tzoomwnd.h"

#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "main/tptzwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace
{

// Each frame is drawn twice, a wide dark line under a narrow light one, so that it shows on any
// background.
const QColor kDark(16, 16, 16);
const QColor kLight(240, 240, 240);

} // namespace

TZoomWnd::TZoomWnd(QWidget* parent, int id, const QSize& size)
    : TDefWnd(parent, id, size), m_titleFont(cameraTitleFont())
{
}

TZoomWnd::~TZoomWnd() = default;

// The order matters: createCtrl makes the menu, the image and the rectangles that the other two
// calls use.
void TZoomWnd::init(QPixmap*)
{
    createCtrl();
    fillCamMenu();
    placeZoom(QPoint(0, 0));
}

void TZoomWnd::createCtrl()
{
    m_titleRect = QRect(32, 32, 180, 20);
    m_camMenu = new QMenu(this);
    // One icon serves both buttons and belongs to this window; without resources it stays null and
    // the buttons are made without one.
    if (g_obj.res) m_icon.reset(TRes::makeIcon(g_obj.res->pixmap(104), 4, 0));
    const QColor caption = g_obj.res ? g_obj.res->color(27) : QColor(Qt::white);
    for (int id = 0; id < 2; ++id) {
        m_btn[id] = new TButton(this, m_icon.get(), QString(), id, caption, 4);
        m_btn[id]->resize(TRes::size(104));
    }
    m_navImage = QImage(NavW, NavH, QImage::Format_RGB32);
    layoutCtrl();
    for (TButton* b : m_btn) b->hide();
}

// Buttons bottom-left, the navigator top-right, the rectangle back in the middle of it.
void TZoomWnd::layoutCtrl()
{
    const QSize b = TRes::size(104);
    // Counts up from the bottom edge. With a height of 1080 and buttons 40 high, the first is at
    // 980 and the second at 1024, ending at 1064, 16 pixels above the edge.
    const int camY = height() - 20 - 2 * b.height();
    m_btn[0]->move(16, camY);
    m_btn[1]->move(16, camY + b.height() + 4);
    m_navRect = QRect(width() - 176, 32, NavW, NavH);
    m_zoomRect = QRect(m_navRect.x() + NavW / 4, m_navRect.y() + NavH / 4, NavW / 2, NavH / 2);
}

void TZoomWnd::fillCamMenu()
{
    m_camMenu->clear();
    // only the cameras that the user may see
    const int videos = std::clamp(dvrprops::videos(1), 0, int(kCameraEntries));
    for (int ch = 0; ch < videos; ++ch) {
        if (g_api.isHidden(ch)) continue;
        QAction* a = m_camMenu->addAction(TString::uiText(71) + QString::asprintf("%d", ch + 1));
        // The entry carries the channel counted from 0 while its caption counts from 1. Hidden
        // cameras leave gaps, so an entry's position in the menu cannot stand for its channel.
        a->setData(ch);
    }
}

void TZoomWnd::connectTo()
{
    // Unique connections let connectTo run again without a click or menu report arriving twice.
    for (TButton* b : m_btn) connect(b, &TButton::sg_clicked, this, &TZoomWnd::sl_btnclicked, Qt::UniqueConnection);
    connect(this, &TDefWnd::sg_showed, this, &TZoomWnd::sl_showed, Qt::UniqueConnection);
    connect(m_camMenu, &QMenu::aboutToShow, this, &TZoomWnd::sl_mCamshowtm, Qt::UniqueConnection);
    connect(m_camMenu, &QMenu::aboutToHide, this, &TZoomWnd::sl_mCamhide, Qt::UniqueConnection);
}

void TZoomWnd::disconnectFrom()
{
    for (TButton* b : m_btn) disconnect(b, &TButton::sg_clicked, this, &TZoomWnd::sl_btnclicked);
    disconnect(this, &TDefWnd::sg_showed, this, &TZoomWnd::sl_showed);
    disconnect(m_camMenu, &QMenu::aboutToShow, this, &TZoomWnd::sl_mCamshowtm);
    disconnect(m_camMenu, &QMenu::aboutToHide, this, &TZoomWnd::sl_mCamhide);
}

void TZoomWnd::evtShow()
{
    m_drawing = 0;
    // Refreshes the captions and also refills the camera menu, so a change in which cameras are
    // hidden takes effect at each showing.
    evtLanguage();
    placeZoom(QPoint(0, 0));
    sl_timeout();
}

void TZoomWnd::evtHide()
{
    m_drawing = 0;
    update(m_navRect);
    for (TButton* b : m_btn) b->hide();
}

void TZoomWnd::evtResize()
{
    // A resize can arrive before init has made the controls; the menu pointer tells whether they
    // exist.
    if (!m_camMenu) return;
    layoutCtrl();
    for (TButton* b : m_btn) b->show();
}

void TZoomWnd::evtLanguage()
{
    if (m_btn[0]) m_btn[0]->setCaption(TString::uiText(71) + QStringLiteral("[0]"));
    if (m_btn[1]) m_btn[1]->setCaption(TString::uiText(32) + QStringLiteral("[Exit]"));
    if (m_camMenu) fillCamMenu();
}

void TZoomWnd::sl_timeout()
{
    // The main window prepares the camera's cell on this request, before drawing is switched on
    // and the buttons appear.
    emit sg_request(Req_Start, m_camera, -1, -1);
    m_drawing = 1;
    for (TButton* b : m_btn) b->show();
    update();
}

void TZoomWnd::sl_showed(int id, int bshow, QRegion)
{
    emit sg_request(bshow ? Req_MenuShown : Req_MenuHidden, id, -1, -1);
}

// Takes the wanted centre of the zoom rectangle in window coordinates; a null point means the
// middle. The result is clamped to the navigator, drawn into its image and, while the window is
// visible, sent on as percentages.
void TZoomWnd::placeZoom(QPoint p)
{
    m_navImage.fill(QColor(0, 0, 0));
    const int tw = m_navRect.width(), th = m_navRect.height();
    const int tx = m_navRect.x(), ty = m_navRect.y();
    const int zw = m_zoomRect.width(), zh = m_zoomRect.height();
    const int maxX = tw - zw, maxY = th - zh;
    int ox = maxX / 2, oy = maxY / 2;
    if (!p.isNull()) {
        // Turns the centre into the rectangle's top-left corner relative to the navigator, which
        // is the coordinate system of the image.
        ox = p.x() - tx - zw / 2;
        oy = p.y() - ty - zh / 2;
    }
    ox = std::min(std::max(ox, 0), maxX);
    oy = std::min(std::max(oy, 0), maxY);
    {
        // The painter lives in its own block, so it has finished with the image before the image
        // is painted and copied below.
        QPainter g(&m_navImage);
        auto frame = [&](QPoint from, QPoint to) {
            g.setPen(QPen(kDark, 4));
            g.drawRect(QRect(from, to));
            g.setPen(QPen(kLight, 2));
            g.drawRect(QRect(from, to));
        };
        frame(QPoint(2, 2), QPoint(tw - 3, th - 3));
        frame(QPoint(ox + 1, oy + 1), QPoint(ox + zw - 2, oy + zh - 2));
    }
    m_zoomRect.moveTo(tx + ox, ty + oy);
    // While hidden, as during init, only the image and the rectangle are brought up to date and no
    // request goes out.
    if (!isVisible()) return;
    repaint(m_navRect);
    g_api.alphaCopy(&m_navImage, tx, ty, -1, -1, -1, -1);
    // Turns the offset into 0 to 100 per cent of its travel. For a navigator 160 wide, zw and maxX
    // are both 80: offset 0 gives -40 * 100 / 80 + 50 = 0, 40 gives 50 and 80 gives 100. This
    // relies on the rectangle being half the navigator's size.
    const int px = maxX > 0 ? (ox - zw / 2) * 100 / maxX + 50 : 50;
    const int py = maxY > 0 ? (oy - zh / 2) * 100 / maxY + 50 : 50;
    emit sg_request(Req_Move, px, py, -1);
}

void TZoomWnd::mousePressEvent(QMouseEvent* e)
{
    // A drag starts only inside the navigator with the left button alone. The stored point then
    // marks it as running, and a null point means no drag.
    if (e->buttons() != Qt::LeftButton || !m_navRect.contains(e->pos())) return;
    m_drag = e->pos();
    placeZoom(m_drag);
}

void TZoomWnd::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton || m_drag.isNull()) return;
    // The pointer may leave the navigator during a drag; placeZoom holds the rectangle at the
    // edge.
    placeZoom(e->pos());
}

void TZoomWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = QPoint(0, 0);
}

void TZoomWnd::evtKeydown(int key)
{
    if (m_camMenu && m_camMenu->isVisible()) {
        // An open menu gets the key in place of the zoom rectangle. The event is on the heap
        // because the queue takes ownership of it.
        QCoreApplication::postEvent(m_camMenu,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1));
        return;
    }
    QRect r = m_zoomRect;
    switch (key) {
    case Qt::Key_Left:
        r.moveLeft(std::max(r.left() - 10, m_navRect.left()));
        break;
    case Qt::Key_Up:
        r.moveTop(std::max(r.top() - 10, m_navRect.top()));
        break;
    case Qt::Key_Right:
        // The right edge is limited first and the width then taken off, so the last step may be
        // shorter than 10 pixels. Four pixels from the edge, the rectangle moves by 4.
        r.moveLeft(std::min(r.left() + r.width() + 10, m_navRect.left() + m_navRect.width()) - r.width());
        break;
    case Qt::Key_Down:
        r.moveTop(std::min(r.top() + r.height() + 10, m_navRect.top() + m_navRect.height()) - r.height());
        break;
    case Qt::Key_0:
        sl_btnclicked(0, 0);
        return;
    case Qt::Key_Escape:
        sl_btnclicked(1, 0);
        return;
    default:
        return;
    }
    // the true centre: QRect::center of an even width lies half a pixel left of it
    placeZoom(QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2));
}

void TZoomWnd::sl_btnclicked(int id, int)
{
    if (id == 0)
        runCamMenu();
    else if (id == 1)
        leave();
}

void TZoomWnd::leave()
{
    hideWnd();
    // Lets the pending hide and paint events run before the main window leaves zoom mode on the
    // request below.
    QCoreApplication::processEvents();
    emit sg_request(Req_Leave, 0, -1, -1);
}

void TZoomWnd::runCamMenu()
{
    // exec blocks until the menu closes and returns null when nothing was chosen, in which case
    // camera and zoom stay as they are.
    QAction* a = m_camMenu->exec(m_btn[0]->mapToGlobal(QPoint(0, 0)));
    if (!a) return;
    m_camera = a->data().toInt();
    update(m_titleRect);
    // A new camera starts from the middle, so the rectangle is put back before the camera request
    // goes out.
    placeZoom(QPoint(0, 0));
    emit sg_request(Req_Camera, m_camera, -1, -1);
}

void TZoomWnd::sl_mCamshowtm()
{
    // aboutToShow comes before the menu is on the screen, so placing it waits for the event loop.
    QTimer::singleShot(1, this, &TZoomWnd::sl_mCamshow);
}

void TZoomWnd::sl_mCamshow()
{
    // The menu may have been closed again during the delay.
    if (!m_camMenu->isVisible()) return;
    const QPoint b = m_btn[0]->mapToGlobal(QPoint(0, 0));
    // Sets the menu above the camera button with a small gap: a button at 980 and a menu 200 high
    // give 779.
    m_camMenu->move(b.x(), b.y() - m_camMenu->height() - 1);
    for (QAction* a : m_camMenu->actions())
        if (a->data().toInt() == m_camera) m_camMenu->setActiveAction(a);
    // the menu's report goes to this window's own handler, never to the main window's region of window id 0
    sl_showed(0, 1, QRegion(m_camMenu->geometry()));
}

void TZoomWnd::sl_mCamhide()
{
    sl_showed(0, 0, QRegion(m_camMenu->geometry()));
}

void TZoomWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Until sl_timeout sets the flag, and again after hiding, the window is plain black without
    // title or navigator.
    if (!m_drawing) return;
    p.setFont(m_titleFont);
    drawOutlined(&p, m_titleRect, Qt::AlignLeft | Qt::AlignVCenter, cameraTitle(m_camera));
    p.drawImage(m_navRect.topLeft(), m_navImage);
}

// ---- The main window's side ----

void TMain::sl_fromZoom(int type, int val1, int val2, int)
{
    qDebug("======== sl_fromZoom(%d, %d) ========\n", type, val1);
    auto* zoom = wnd<TZoomWnd>(Wnd_Zoom);
    // Leaving must work even without the zoom window, since it restores the live screen; the other
    // requests are dropped then.
    if (!zoom && type != TZoomWnd::Req_Leave) return;
    switch (type) {
    case TZoomWnd::Req_Camera:
        g_api.showFullCell(val1);
        g_api.zoom(2, -1, -1);
        break;
    case TZoomWnd::Req_Leave:
        // Undoes the zoom in order: first the zoom itself, then the full cell, then the on-screen
        // display and the sound.
        g_api.zoom(1, -1, -1);
        g_api.endFullCell();
        g_api.setOsdLock(0);
        g_api.setOsdOn(m_osdOn);
        applyAudio(1, 0);
        break;
    case TZoomWnd::Req_Start:
        g_api.zoomCell(val1);
        g_api.zoom(2, -1, -1);
        sl_showed(Wnd_Zoom, 0, QRegion(rect()));
        break;
    case TZoomWnd::Req_MenuShown:
    case TZoomWnd::Req_MenuHidden:
        // The geometry is read from the menu itself, because the request carries only numbers.
        sl_showed(Wnd_Zoom, type == TZoomWnd::Req_MenuShown ? 1 : 0, QRegion(zoom->camMenu()->geometry()));
        break;
    case TZoomWnd::Req_Move:
        qDebug("======== sl_fromZoom action (%d, %d) ========\n", val1, val2);
        // Here the two values are the percentages worked out by placeZoom.
        g_api.zoom(2, val1, val2);
        break;
    default:
        break;
    }
}
