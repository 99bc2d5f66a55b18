/*
 * Rebuilds the mixed picture whenever a widget of the application changes. An event filter on the
 * application keeps the window order and starts a short timer; mix then grabs the windows in that
 * order, has the bridge add the video and keeps the result for paintEvent. m_composing is set
 * during the grab, because grabbing makes the windows paint and those paints would otherwise ask
 * for the next picture without end.
 */
#include "main/tvideomix.h"

#include "dvr/bridgecalls.h"
#include "main/tmain.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

TVideoMix::TVideoMix(TMain* main)
    : QWidget(main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                        Qt::NoDropShadowWindowHint),
      m_main(main), m_shows(bridge::outputComposes())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // a burst of repaints is mixed once
    m_later.setSingleShot(true);
    m_later.setInterval(10);
    connect(&m_later, &QTimer::timeout, this, &TVideoMix::mix);
    // Installed on the application, the filter sees the events of all its widgets, including
    // windows created later.
    qApp->installEventFilter(this);
}

TVideoMix::~TVideoMix()
{
    qApp->removeEventFilter(this);
}

QList<QWidget*> TVideoMix::stack() const
{
    QList<QWidget*> shown;
    // The guarded pointers turn null when a window is destroyed, so dead entries are skipped here
    // and removed at the next show or raise.
    for (const QPointer<QWidget>& w : m_order)
        if (w && w->isVisible()) shown << w.data();
    return shown;
}

QImage TVideoMix::layer(const QSize& size) const
{
    QImage osd(size, QImage::Format_ARGB32);
    osd.fill(Qt::black);
    QPainter p(&osd);
    const QPoint origin = m_main->mapToGlobal(QPoint(0, 0));
    drawWindow(p, m_main, origin);
    for (QWidget* w : stack()) drawWindow(p, w, origin);
    return osd;
}

void TVideoMix::drawWindow(QPainter& p, QWidget* w, const QPoint& origin)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0)) - origin;
    p.save();
    // The mask is in the window's own coordinates and is shifted to its place in the picture; save
    // and restore keep the clip from cutting the next window.
    if (!w->mask().isEmpty()) p.setClipRegion(w->mask().translated(at));
    p.drawPixmap(at, w->grab());
    p.restore();
}

bool TVideoMix::eventFilter(QObject* watched, QEvent* e)
{
    if (!watched->isWidgetType() || watched == this) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::ZOrderChange:
        // a window shown or raised lies on top, as the window system stacks it
        if (w->isWindow() && w != m_main && (e->type() == QEvent::Show || w->isVisible())) {
            // Removing the window before appending it keeps one entry per window, now on top.
            m_order.removeAll(w);
            m_order.removeAll(QPointer<QWidget>());
            m_order.append(w);
            // Deferred so that the raise comes after the other window has finished its own show or
            // raise.
            if (m_shows && isVisible()) QTimer::singleShot(0, this, [this] { raise(); });
        }
        if (w == m_main && e->type() == QEvent::Show) follow();
        mixLater();
        break;
    case QEvent::Hide:
        if (w == m_main) hide();
        mixLater();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (w == m_main) follow();
        if (w->isWindow()) mixLater();
        break;
    case QEvent::Paint:
        // the windows' own paints for the picture are not news
        if (!m_composing) mixLater();
        break;
    default:
        break;
    }
    return false;
}

bool TVideoMix::event(QEvent* e)
{
    // a window system that activates every window it shows: the keyboard goes back under this one
    if (e->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, &TVideoMix::handBack);
    return QWidget::event(e);
}

void TVideoMix::handBack()
{
    // The activation may have moved on before this deferred call runs. Popups and tooltips are
    // passed over, and the main window is the last resort.
    if (!isActiveWindow()) return;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        QWidget* w = it->data();
        if (w && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
            w->activateWindow();
            return;
        }
    }
    m_main->activateWindow();
}

void TVideoMix::follow()
{
    if (!m_shows || !m_main->isVisible()) return;
    setGeometry(QRect(m_main->mapToGlobal(QPoint(0, 0)), m_main->size()));
    if (!isVisible()) show();
    raise();
}

void TVideoMix::mixLater()
{
    // A running timer is not restarted, so steady repaints cannot keep pushing the mix back.
    if (m_shows && !m_composing && !m_later.isActive()) m_later.start();
}

void TVideoMix::mix()
{
    if (!m_main->isVisible()) return;
    m_composing = true;
    QImage picture = layer(m_main->size());
    m_composing = false;
    // On failure the previous picture stays on the screen.
    if (!bridge::composeOutput(picture)) return;
    m_picture = picture;
    update();
}

void TVideoMix::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(e->rect(), Qt::black);
    else
        p.drawImage(e->rect(), m_picture, e->rect());
}
