/*
 * Shows a strip of layout buttons followed by a row of numbered camera boxes, and turns a choice
 * into sg_request: a layout code with -1, or -1 with a zero-based camera. One index, m_current,
 * runs over both: values below layoutCount() are buttons, the rest boxes. init() has to make the
 * buttons before connectTo() and evtShow() can act on them, as both skip empty slots. No split is
 * changed here; setSplit() only makes the strip follow a code given from outside.
 */
#include "main/tsplitwnd.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/taudiownd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

// (On, Off) images of the layout buttons.
const int kImages[TSplitWnd::Buttons][2] = {{156, 155}, {174, 173}, {158, 157}, {176, 175}, {160, 159}, {162, 161},
                                            {164, 163}, {178, 177}, {166, 165}, {168, 167}, {170, 169}, {172, 171}};
// Split code of each button, for lighting the current layout.
const int kCodes[TSplitWnd::Buttons] = {1, 2, 3, 4, 7, 8, 6, 9, 13, 14, 15, 12};

} // namespace

TSplitWnd::TSplitWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    setFocusPolicy(Qt::StrongFocus);
    if (g_obj.res) m_background = g_obj.res->laterPixmap(145);
    // Kept within Boxes, because m_videos bounds each loop over m_camRect.
    m_videos = std::clamp(dvrprops::videos(1), 0, int(Boxes));
    for (int k = 0; k < m_videos; ++k)
        m_camRect[k] = QRect(TRes::metric(149) + k * (TRes::metric(150) + 20), (size.height() - 20) / 2, 20, 20);
}

TSplitWnd::~TSplitWnd() = default;

// The device's count is cut to the number of buttons, so an index below the result fits
// m_layoutBtn.
int TSplitWnd::layoutCount()
{
    return std::clamp(int(g_api.voutCaps().layout_count), 0, int(Buttons));
}

// Code 7 gives button 4; a code without a button, such as 5, gives -1.
int TSplitWnd::buttonOf(int code)
{
    for (int k = 0; k < Buttons; ++k)
        if (kCodes[k] == code) return k;
    return -1;
}

void TSplitWnd::init(QPixmap*)
{
    const QSize s = TRes::size(155);
    for (int k = 0; k < Buttons; ++k) {
        if (g_obj.res) {
            m_icons[k].reset(TRes::makeIcon(g_obj.res->pixmap(kImages[k][0]), 4, 1));
            TRes::addIcon(m_icons[k].get(), g_obj.res->pixmap(kImages[k][1]), 4, 0);
        }
        auto* b = new TButton(this, m_icons[k].get(), QString(), k, Qt::black, 1);
        b->resize(s);
        b->move(TRes::metric(148) + k * 38, 6);
        // Hidden until evtShow() asks how many layouts the device offers.
        b->hide();
        m_layoutBtn[k] = b;
    }
}

void TSplitWnd::light(int button)
{
    for (TButton* b : m_layoutBtn)
        if (b) b->setState(2);
    if (button >= 0 && button < Buttons && m_layoutBtn[button]) m_layoutBtn[button]->setState(1);
}

// An unknown code leaves all buttons unlit, yet m_current falls back to 0 so that the arrow keys
// start from a real position.
void TSplitWnd::setSplit(int code)
{
    const int k = buttonOf(code);
    light(k);
    m_current = k < 0 ? 0 : k;
}

void TSplitWnd::sl_btnclicked(int id, int)
{
    if (id < 0 || id >= Buttons || !m_layoutBtn[id]) return;
    m_current = id;
    update();
    emit sg_request(g_api.layoutAt(id), -1);
    light(id);
}

void TSplitWnd::connectTo()
{
    // UniqueConnection keeps a repeated call from doubling the requests of one click.
    for (TButton* b : m_layoutBtn)
        if (b) connect(b, &TButton::sg_clicked, this, &TSplitWnd::sl_btnclicked, Qt::UniqueConnection);
}

void TSplitWnd::disconnectFrom()
{
    for (TButton* b : m_layoutBtn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TSplitWnd::sl_btnclicked);
}

void TSplitWnd::evtShow()
{
    const int L = layoutCount();
    const bool all20 = dvrprops::videos(1) == 20;
    for (int k = 0; k < Buttons; ++k) {
        TButton* b = m_layoutBtn[k];
        if (!b) continue;
        b->setVisible(k < L);
        if (all20) continue;
        // Playback disables buttons 4 and 5 (codes 7 and 8); the next show outside playback
        // enables them again.
        if (!g_api.isPlayback())
            b->setEnabled(true);
        else if (k == 4 || k == 5)
            b->setEnabled(false);
    }
    setFocus(Qt::OtherFocusReason);
    centrePointerOn(this);
}

void TSplitWnd::evtKeydown(int key)
{
    const int L = layoutCount();
    const int N = L + m_videos;
    qDebug("TSplitWnd::evtKeydown.. before px:%d\n", m_current);
    if (key == Qt::Key_Escape) {
        hideWnd();
        return;
    }
    int p = m_current;
    int split = -1, num = -1;
    switch (key) {
    case Qt::Key_Left:
    case JOG_LEFT_KEY:
        // Wraps over buttons and boxes together: with 9 layouts and 16 cameras N is 25, so Left
        // from 0 lands on 24, camera 15.
        p = m_current - 1 < 0 ? N - 1 : m_current - 1;
        break;
    case Qt::Key_Right:
    case JOG_RIGHT_KEY:
        p = m_current + 1 >= N ? 0 : m_current + 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (p < L)
            split = g_api.layoutAt(p);
        else
            num = p - L;
        break;
    default:
        break;
    }
    qDebug("TSplitWnd::evtKeydown.. after px:%d\n", p);
    const int before = m_current;
    m_current = p;
    // On a move from a button to a box the window takes the focus back, so no button keeps it
    // while a box is marked.
    if (p >= 0 && p < L && p < Buttons && m_layoutBtn[p])
        m_layoutBtn[p]->setFocus(Qt::OtherFocusReason);
    else if (before < L)
        setFocus(Qt::OtherFocusReason);
    update();
    // Lets the queued repaint show the new mark before the request goes out; split and num are
    // already fixed in locals.
    QCoreApplication::processEvents();
    if (key != Qt::Key_Enter || N <= 0) return;
    emit sg_request(split, num);
    if (p < L) light(p);
}

void TSplitWnd::mousePressEvent(QMouseEvent* e)
{
    for (int k = 0; k < m_videos; ++k) {
        if (!m_camRect[k].isValid() || !m_camRect[k].contains(e->pos())) continue;
        m_current = layoutCount() + k;
        update();
        QCoreApplication::processEvents();
        // Zero-based, unlike the drawn number: the box showing 3 sends 2.
        emit sg_request(-1, k);
        return;
    }
}

void TSplitWnd::evtPaint(QPaintEvent*)
{
    QPainter p(this);
    if (m_background) p.drawPixmap(0, 0, *m_background);
    const QColor num = g_obj.res ? g_obj.res->color(32) : QColor(Qt::white);
    const QColor mark = g_obj.res ? g_obj.res->color(37) : QColor(Qt::yellow);
    p.setPen(QPen(num, 2));
    for (int k = 0; k < m_videos; ++k) p.drawText(m_camRect[k], Qt::AlignCenter, QString::asprintf("%d", k + 1));
    const int L = layoutCount();
    // With 9 layouts, m_current 11 frames box 2; a value below 9 is a button and frames nothing.
    if (m_current >= L && m_current - L < m_videos) {
        p.setPen(QPen(mark, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_camRect[m_current - L]);
    }
}
