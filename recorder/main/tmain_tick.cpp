// The device's one-second tick (watchdog, liveness, pointer, information bar, pop-ups, spot, sequence,
// auto-logout, clock, storage) and the routing of device keys to the window that takes them.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "dvr/dvrprops.h"
#include "dvr/bridgecalls.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>

namespace
{

bool infoAuto()
{
    const auto* ib = dvrprops::section<IDX_PROP_INFO>(1);
    return ib && ib->autoHide;
}

void postKey(QWidget* to, QEvent::Type t, int key)
{
    QCoreApplication::postEvent(to, new QKeyEvent(t, key, Qt::NoModifier, QString(), false, 1));
}

} // namespace

void TMain::reloadAutoOut()
{
    const auto* users = dvrprops::section<IDX_PROP_USER>(1);
    m_autoOut = users && g_obj.config ? g_obj.config->getvaluefromindex(19, users->autolock) : 0;
}

namespace
{

// The combo box whose list is open, if the open pop-up is one.
QComboBox* openList()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
}

} // namespace

QWidget* TMain::keyWindow(int* windowId) const
{
    int id = -1;
    QWidget* target = nullptr;
    // the window that holds an open list takes the list's keys
    if (const QComboBox* list = openList())
        for (int i = 0; i <= Wnd_Audio && !target; ++i)
            if (m_wnd[i] && m_wnd[i]->isVisible() && m_wnd[i]->isAncestorOf(list)) {
                target = m_wnd[i];
                id = i;
            }
    QWidget* active = QApplication::activeWindow();
    for (int i = 0; i <= Wnd_Audio && active && !target; ++i)
        if (m_wnd[i] && m_wnd[i] == active && active->isVisible()) {
            target = active;
            id = i;
        }
    if (windowId) *windowId = id;
    return target;
}

void TMain::routeKey(int state, int key)
{
    if (key == Qt::Key_F29) key = (!m_loggedIn || anyWndVisible()) ? Qt::Key_Escape : Qt::Key_F23;
    const bool press = state == 1 || state == 4;
    if (press) serviceKey(key);

    QWidget* menuTarget = nullptr;
    if (m_menu) {
        QMenu* open = (m_setupMenu && m_setupMenu->isVisible()) ? m_setupMenu : m_menu->isVisible() ? m_menu : nullptr;
        if (open) {
            qDebug("========== key menu:%d %d ===============\n", state, key);
            if (key == JOG_LEFT_KEY) key = Qt::Key_Up;
            if (key == JOG_RIGHT_KEY) key = Qt::Key_Down;
            if (press) {
                postKey(open, QEvent::KeyPress, key);
                return;
            }
            menuTarget = open;
        }
    }

    int targetId = -1;
    QWidget* target = keyWindow(&targetId);
    if (!target && menuTarget) target = menuTarget;
    for (int id = 0; id <= Wnd_Audio && !target; ++id)
        if (m_wnd[id] && m_wnd[id]->isVisible()) {
            target = m_wnd[id];
            targetId = id;
        }

    if (target && targetId != Wnd_Info) {
        qDebug("========== key event: %d to:%p main:%p==============\n", key, static_cast<void*>(target),
               static_cast<void*>(this));
        if (press)
            postKey(target, QEvent::KeyPress, key);
        else if (state == 2)
            postKey(target, QEvent::KeyRelease, key);
        qDebug("========== key event: %d to:%p ==============\n", key, static_cast<void*>(target));
        if (m_autoOut > 0) reloadAutoOut();
        return;
    }
    if (press)
        evtKeydown(key);
    else
        evtKeyup(key);
}

bool TMain::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (!m_ready) return TDefWnd::eventFilter(watched, e);
    // an open list takes the keyboard's keys the way it takes the board's (routeKey): Qt's own handling of them,
    // which begins with this, would act on the list before the window has seen the key
    if (type == QEvent::ShortcutOverride && openList()) return true;
    if (type == QEvent::Wheel && e->spontaneous()) return wheelJog(static_cast<QWheelEvent*>(e));
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return TDefWnd::eventFilter(watched, e);
    // posted keys (routeKey's own, a window's) and keys sent by the code pass; only the keyboard's are routed
    if (!e->spontaneous() || !watched->isWidgetType()) return TDefWnd::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool press = type == QEvent::KeyPress;
    const int state = press ? (k->isAutoRepeat() ? 4 : 1) : 2;
    const bool repeatRelease = !press && k->isAutoRepeat();
    // a desktop key that stands for a board key comes back as the board's
    if (!repeatRelease && bridge::desktopKey(k->key(), int(k->modifiers()), state)) return true;
    const bool list = openList() != nullptr;
    // a menu's own loop takes its keys as the device's are posted to it
    if (QApplication::activePopupWidget() && !list) return TDefWnd::eventFilter(watched, e);
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled) && !k->text().isEmpty() && k->text().at(0).isPrint())
        return TDefWnd::eventFilter(watched, e);
    if (repeatRelease) return true;
    // a window that takes typed text (the keyboards) sees the key with its text first, and its release with it
    if (press) {
        m_typedKey = 0;
        if (auto* w = qobject_cast<TDefWnd*>(keyWindow(nullptr)); w && !list && w->typedKey(*k)) {
            m_typedKey = k->key();
            return true;
        }
    } else if (m_typedKey && k->key() == m_typedKey) {
        m_typedKey = 0;
        return true;
    }
    // the keyboard's main Return is the board's ENTER
    routeKey(state, k->key() == Qt::Key_Return ? Qt::Key_Enter : k->key());
    return true;
}

bool TMain::wheelJog(QWheelEvent* e)
{
    // a notch of a wheel is 120; finer wheels add up to one
    m_wheel += e->angleDelta().y();
    while (m_wheelJog && std::abs(m_wheel) >= 120) {
        // down the wheel is forward, as down a list
        m_wheelJog = bridge::desktopJog(m_wheel < 0 ? 1 : -1);
        m_wheel += m_wheel < 0 ? 120 : -120;
    }
    if (!m_wheelJog) m_wheel = 0;
    return m_wheelJog;
}

void TMain::remoteId(int id, int sel)
{
    if (g_api.isPlayback()) return;
    m_idCount = 5;
    if (info()) info()->updateId(1, id, sel);
    if (infoAuto() && !isInfoVisible()) showInfoBar(1, 1);
}

void TMain::tick()
{
    g_api.clearWdt();
    const QTime now = QTime::currentTime();
    const int s = now.hour() * 3600 + now.minute() * 60 + now.second();
    if (s % 30 == 5) TDVRAPI::checkDead();

    // pointer: parked after a minute without movement, else held on the output picture
    QPoint p = mapFromGlobal(QCursor::pos());
    if (p == m_mousePos) {
        if (m_idleTicks++ > 60) {
            QCursor::setPos(mapToGlobal(QPoint(width() - 1, height() - 1)));
            p = mapFromGlobal(QCursor::pos());
        }
    } else {
        qDebug("MOUSE MOVE.. x:%d y:%d\n", p.x(), p.y());
        if (m_autoOut > 0) {
            reloadAutoOut();
        } else {
            const QSize out = TDVRAPI::outputSize(1);
            const int w = out.width(), h = out.height();
            const int cx = p.x() >= w ? w : p.x();
            const int cy = p.y() >= h ? h : p.y();
            qDebug("MOUSE MOVE cx:%d cy:%d w:%d h:%d\n", cx, cy, w, h);
            if (cx != p.x() || cy != p.y()) QCursor::setPos(mapToGlobal(QPoint(cx, cy)));
        }
        m_idleTicks = 0;
    }
    m_mousePos = p;

    if (infoAuto()) {
        if (m_infoRect.contains(p) || p.y() >= TRes::size(14).height()) {
            if (!isInfoVisible()) QTimer::singleShot(1, this, &TMain::sl_showInfo);
        } else if (m_idCount <= 0 && isInfoVisible()) {
            showInfoBar(0, 0);
        }
    }

    popupTick();
    spotPopupTick();
    if (m_spotCh < 0) g_api.nextSpot();

    // a sequence that ends for want of a camera ends the tick too
    if (m_seqOn) {
        seqTick();
        if (!m_seqOn) return;
    }

    if (m_loggedIn && m_autoOut > 0) {
        --m_autoOut;
        if (m_autoOut <= 30 && m_wnd[Wnd_Backup] && m_wnd[Wnd_Backup]->isVisible() && g_api.isBackupBusy(0))
            reloadAutoOut();
        if (m_autoOut <= 0) {
            logout(LOG_AUTO_OUT);
            if (auto* msg = static_cast<TDefWnd*>(m_wnd[Wnd_Msg]); msg && msg->isVisible()) msg->hideWnd();
            for (int id : {Wnd_Backup, Wnd_Search, Wnd_Setup, Wnd_Login, Wnd_Ptz, Wnd_Zoom, Wnd_Split, Wnd_Audio}) {
                auto* w = static_cast<TDefWnd*>(m_wnd[id]);
                if (!w || !w->isVisible()) continue;
                if (id == Wnd_Setup)
                    wnd<TSetupWnd>(Wnd_Setup)->sl_btnclicked(2, 0);
                else if (id == Wnd_Search)
                    wnd<TSearchWnd>(Wnd_Search)->sl_btnclicked(5, 0);
                else if (id == Wnd_Backup)
                    wnd<TBackupWnd>(Wnd_Backup)->sl_btnclicked(TBackupWnd::Act_Exit, 0);
                else
                    w->hideWnd();
            }
        }
    }

    if (g_api.isPlayback()) return;
    if (info()) info()->updateClock();
    if (m_idCount > 0 && --m_idCount == 0 && info()) info()->updateId(0, -1, -1);
    auto* setup = wnd<TSetupWnd>(Wnd_Setup);
    if (setup && setup->isVisible()) setup->setDtTime(0, QString());
    if (m_strgTick++ % 60 == 0) {
        g_api.checkStorage();
        TDVRAPI::StorageView storage = g_api.storage();
        StrgInfo& st = storage.strgInfo;
        if (info()) info()->updateStrg(st.type, st.status, &storage.oldest, st.usage);
        if (setup && setup->isVisible()) setup->reply(66, 0, &st);
        m_strgTick = 1;
    }
}
