// Screen regions of the windows and the alpha plane, the information bar's visibility, the painting of the live
// OSD pictures and the language change.
#include "main/tmain.h"

#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace
{

// The bridge's "live screen free" flag for its own OSD refresh is not in the bridge yet; the decisions that set it
// are kept here so that only this line changes once it is.
void setLiveFree(int) {}

} // namespace

void TMain::sl_showed(int id, int bshow, QRegion rgn)
{
    if (id < 0 || id >= Wnd_Count) return;
    QWidget* w = m_wnd[id];
    if (!w || w == this) return;
    const QRegion r = rgn.translated(w->pos());
    QRegion before;
    for (const QRegion& g : m_rgn) before += g;
    if (!bshow || id == Wnd_Ptz || id == Wnd_Zoom)
        m_rgn[id] -= r;
    else if (w->isVisible())
        m_rgn[id] += r;
    if (id == Wnd_MainMenu) m_rgn[Wnd_Info] = QRegion();
    QRegion after;
    for (const QRegion& g : m_rgn) after += g;
    const QRegion changed = before.xored(after);
    for (const QRect& rc : changed) {
        const int alpha = QRegion(rc).subtracted(after).isEmpty() ? -1 : 0;
        g_api.alphaFillOsd(rc.x(), rc.y(), rc.width(), rc.height(), alpha);
    }
    QCoreApplication::processEvents();
    sl_afterShow(id, bshow);
}

void TMain::sl_afterShow(int id, int bshow)
{
    if (id < 0 || id >= Wnd_Count) return;
    if (auto* setup = wnd<TSetupWnd>(Wnd_Setup)) setup->reply(50, 0, nullptr);
    QCoreApplication::processEvents();
    if (!(id == Wnd_Info && bshow == 0)) QTimer::singleShot(1000, this, &TMain::sl_showInfo);
}

void TMain::sl_showInfo()
{
    if (toolWndVisible()) {
        setLiveFree(0);
        if (!isInfoVisible()) return;
        setLiveFree(1);
        showInfoBar(0, 0);
        const bool keep = (m_wnd[Wnd_MainMenu] && m_wnd[Wnd_MainMenu]->isVisible()) ||
                          (m_wnd[Wnd_Status] && m_wnd[Wnd_Status]->isVisible());
        if (!keep) setLiveFree(0);
        return;
    }
    setLiveFree(1);
    if (isInfoVisible()) return;
    showInfoBar(1, 0);
}

void TMain::showInfoBar(int show, int force)
{
    if (m_exitPowerOff) return;
    TInfo* bar = info();
    if (!bar) return;
    const auto* ib = dvrprops::section<IDX_PROP_INFO>(1);
    const int on = ib ? ib->on : 0, autoHide = ib ? ib->autoHide : 0;
    if (show == 1 && (on || autoHide)) {
        applyAudio(1, 0);
        if (autoHide && !force && !m_infoRect.contains(m_mousePos) && m_mousePos.y() < TRes::size(14).height()) return;
        bar->setVisible(true);
        QCoreApplication::processEvents();
        return;
    }
    bar->hideWnd();
    QCoreApplication::processEvents();
}

bool TMain::isInfoVisible() const
{
    return m_wnd[Wnd_Info] && m_wnd[Wnd_Info]->isVisible();
}

bool TMain::toolWndVisible() const
{
    for (int id = 1; id < Wnd_Count; ++id)
        if (m_wnd[id] && m_wnd[id] != this && m_wnd[id]->isVisible()) return true;
    return false;
}

bool TMain::anyWndVisible() const
{
    return g_api.isPlayback() || toolWndVisible();
}

void TMain::sl_mMainshowtm()
{
    QCoreApplication::processEvents();
    QTimer::singleShot(1, this, &TMain::sl_mMainshow);
    // the menu opens with its first entry lit, so the keys start from somewhere visible
    QTimer::singleShot(0, this, [this] {
        // as the Down key does it: a sub-menu entry is lit without opening
        if (m_menu && m_menu->isVisible() && !m_menu->activeAction())
            QCoreApplication::postEvent(m_menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    });
}

void TMain::sl_mMainshow()
{
    if (m_menu) emit sg_showed(Wnd_MainMenu, 1, QRegion(0, 0, m_menu->width(), m_menu->height()));
}

void TMain::sl_mMainhide()
{
    if (m_menu) emit sg_showed(Wnd_MainMenu, 0, QRegion(0, 0, m_menu->width(), m_menu->height()));
}

void TMain::sl_mSetupshowtm()
{
    QCoreApplication::processEvents();
    QTimer::singleShot(1, this, &TMain::sl_mSetupshow);
}

void TMain::sl_mSetupshow()
{
    if (m_setupMenu) emit sg_showed(Wnd_SetupMenu, 1, QRegion(0, 0, m_setupMenu->width(), m_setupMenu->height()));
}

void TMain::sl_mSetuphide()
{
    if (m_setupMenu) emit sg_showed(Wnd_SetupMenu, 0, QRegion(0, 0, m_setupMenu->width(), m_setupMenu->height()));
}

void TMain::paintEvent(QPaintEvent* e)
{
    if (m_laterWnd) QTimer::singleShot(0, this, &TMain::createLaterWnd);
    QPainter p(this);
    if (!m_ready) {
        p.fillRect(e->rect(), QColor(16, 16, 16));
        return;
    }
    // where the device layer mixes the video in memory (the desktop run) the screen's mix shows it over this
    paintOsd(p, e->rect());
}

void TMain::paintOsd(QPainter& p, const QRect& area)
{
    p.fillRect(area, QColor(0, 0, 0));
    if ((m_wnd[Wnd_Setup] && m_wnd[Wnd_Setup]->isVisible()) || (m_wnd[Wnd_Search] && m_wnd[Wnd_Search]->isVisible()))
        return;
    g_api.drawOsd(&p, dvrprops::videos(1));
}

void TMain::evtLanguage()
{
    for (int id : {Wnd_Setup, Wnd_Search})
        if (m_wnd[id]) static_cast<TDefWnd*>(m_wnd[id])->evtLanguage();
    for (int id : {Wnd_Ptz, Wnd_Zoom, Wnd_Backup})
        if (m_wnd[id] && m_wnd[id]->isVisible()) static_cast<TDefWnd*>(m_wnd[id])->evtLanguage();
    updateStorageBar();
}

void TMain::updateStorageBar()
{
    if (!info()) return;
    const StrgInfo s = g_api.storage().strgInfo;
    info()->updateStrg(s.type, s.status, nullptr, s.usage);
}
