/*
 * Turns mouse presses and front keys into direction signals, with one picture for each state of
 * the pad. The mouse finds its direction through hitTest. Keys need two steps: Enter in
 * keyPressEvent starts key mode, and from then on keyAction handles the keys passed to it until
 * Escape or Backspace. Both ways share m_state, which selects the picture, while m_keyDir
 * remembers the direction that keys act on.
 */
#include "toolkit/tptzbtn.h"

#include "app/gobj.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPtzbtn::TPtzbtn(QWidget* parent) : QWidget(parent, Qt::SubWindow)
{
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, moves would arrive only with a button held and hovering would highlight
    // nothing.
    setMouseTracking(true);
    // state 2d highlights direction d, 2d + 1 presses it, 8 is neutral
    const int images[9] = {73, 74, 75, 76, 77, 78, 79, 80, 72};
    for (int i = 0; i < 9; ++i) m_images[i] = g_obj.res ? g_obj.res->pixmap(images[i]) : nullptr;
    const QPoint c(36, 35);
    m_hit[Up] << QPoint(6, 6) << c << QPoint(65, 6);
    m_hit[Down] << QPoint(6, 65) << c << QPoint(65, 65);
    m_hit[Left] << QPoint(6, 6) << c << QPoint(6, 65);
    m_hit[Right] << QPoint(65, 6) << c << QPoint(65, 65);
}

// A point is inside a triangle unless its three cross products have mixed signs, so the winding of
// the corners does not matter. For (36, 20) against Up they are -450, -435 and -826, hence Up. The
// four triangles fill the square from 6 to 65; beyond it the result is -1.
int TPtzbtn::hitTest(const QPoint& p) const
{
    // edges and corners count as inside, so the shared centre belongs to Up, the first triangle tested
    auto cross = [](const QPoint& a, const QPoint& b, const QPoint& q) {
        return (b.x() - a.x()) * (q.y() - a.y()) - (b.y() - a.y()) * (q.x() - a.x());
    };
    for (int d = 0; d < 4; ++d) {
        const QPolygon& t = m_hit[d];
        const int c1 = cross(t[0], t[1], p), c2 = cross(t[1], t[2], p), c3 = cross(t[2], t[0], p);
        const bool neg = c1 < 0 || c2 < 0 || c3 < 0;
        const bool pos = c1 > 0 || c2 > 0 || c3 > 0;
        if (!(neg && pos)) return d;
    }
    return -1;
}

void TPtzbtn::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    // Left must be the only button held.
    if (e->buttons() != Qt::LeftButton) return;
    const int d = hitTest(e->pos());
    if (d < 0) return;
    m_state = 2 * d + 1;
    update();
    emit sg_keynotify(Pressed, d);
}

void TPtzbtn::mouseMoveEvent(QMouseEvent* e)
{
    const int d = hitTest(e->pos());
    if (d < 0 || m_state == 2 * d) return;
    m_state = 2 * d;
    update();
}

void TPtzbtn::mouseReleaseEvent(QMouseEvent*)
{
    if (m_state == Neutral) return;
    // Halving drops the pressed bit: states 4 and 5 both give direction 2. Neutral is ruled out
    // above because 8 / 2 is no direction.
    const int d = m_state / 2;
    emit sg_keynotify(Released, d);
    m_state = 2 * d;
    update();
}

void TPtzbtn::leaveEvent(QEvent* e)
{
    m_state = Neutral;
    update();
    QWidget::leaveEvent(e);
}

// Only the picture is reset; key mode survives the loss of focus, so keyAction goes on answering.
void TPtzbtn::focusOutEvent(QFocusEvent* e)
{
    m_state = Neutral;
    update();
    QWidget::focusOutEvent(e);
}

void TPtzbtn::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        m_keyDir = Up;
        m_keyMode = 1;
        update();
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        m_keyMode = 0;
        m_state = Neutral;
        update();
        break;
    default:
        break;
    }
}

// In key mode the result is 1 even for keys that do nothing here, so the caller sees them as used.
// A state other than 1 counts as a release.
int TPtzbtn::keyAction(int key, int state)
{
    if (!m_keyMode) return 0;
    const bool pressed = state == 1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        static const int dirOf[4] = {Left, Up, Right, Down}; // Qt's order: Left, Up, Right, Down
        m_keyDir = dirOf[key - Qt::Key_Left];
        m_state = 2 * m_keyDir + (pressed ? 1 : 0);
        emit sg_keynotify(pressed ? Pressed : Released, m_keyDir);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit sg_keynotify(pressed ? Pressed : Released, m_keyDir);
        break;
    // A jog step only turns the direction and shows it pressed, without a signal; Enter then sends
    // it. The tables are indexed by the old direction: from Left, index 2, a right step gives Up.
    case JOG_RIGHT_KEY:
    case JOG_LEFT_KEY: {
        if (!pressed) break;
        // clockwise: Up, Right, Down, Left
        static const int cw[4] = {Right, Left, Up, Down};
        static const int ccw[4] = {Left, Right, Down, Up};
        m_keyDir = key == JOG_RIGHT_KEY ? cw[m_keyDir] : ccw[m_keyDir];
        m_state = 2 * m_keyDir + 1;
        break;
    }
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // The press already ends key mode, so the release that follows gets 0.
        m_keyMode = 0;
        m_state = Neutral;
        break;
    default:
        break;
    }
    update();
    return 1;
}

void TPtzbtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (QPixmap* pm = m_images[m_state]) p.drawPixmap(0, 0, *pm);
    if (hasFocus() || m_keyMode) {
        p.setPen(QPen(g_obj.res ? g_obj.res->color(37) : QColor(Qt::yellow), 2));
        p.setBrush(Qt::NoBrush);
        // The inset of 1 keeps the pen of width 2 within the widget.
        p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
    }
}
