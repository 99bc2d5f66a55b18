// The main window's life: construction, the window table, the timed start of the device layer, the re-layout for
// the output resolution, the status pop-up and the shutdown.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/taudiownd.h"
#include "main/tinfo.h"
#include "main/tsetupth.h"
#include "main/tzoomwnd.h"
#include "main/tlogin.h"
#include "main/tsplitwnd.h"
#include "main/tptzwnd.h"
#include "main/tvideomix.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tstatuswnd.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QTimer>

#include <cstring>

namespace
{

using props::section;

} // namespace

// Builds the windows needed from the start. The others are made here only with Build::Now;
// otherwise sl_initDvr() makes them later.
TMain::TMain(QWidget* parent, int id, const QSize& size, Build build) : TDefWnd(parent, id, size), m_laterWnd(true)
{
    g_api.init();
    m_loginUser = g_api.lastLoginUser();
    g_api.setLoginUser(TLogin::userId(m_loginUser).toUtf8().constData());
    init(nullptr);
    if (build == Build::Now) createLaterWnd();
    if (info()) info()->setLockState(m_loggedIn == 0);
    setBackgroundRole(QPalette::NoRole);
}

TMain::~TMain()
{
    // a run of the settings-apply thread that waits for this window ends without it
    if (m_setupth) m_setupth->abandon();
    // nothing is mixed from windows on their way out
    delete m_mix;
    m_mix = nullptr;
    if (m_menu) m_menu->clear();
    // Deletes the windows through the table, because many have no parent that would do it. The
    // main window's own slot is skipped.
    for (int id = 0; id <= Wnd_MainMenu; ++id) {
        if (id == Wnd_Main || !m_wnd[id]) continue;
        QWidget* w = m_wnd[id];
        // Cleared before the delete, so code that runs during the destruction finds no pointer to
        // a dying window.
        m_wnd[id] = nullptr;
        delete w;
    }
    m_menu = nullptr;
    m_setupMenu = nullptr;
    // the borrowed tool windows are gone with the table
    g_obj.keyboard = g_obj.numboard = g_obj.fileWnd = g_obj.msgWnd = nullptr;
}

TInfo* TMain::info() const
{
    return static_cast<TInfo*>(m_wnd[Wnd_Info]);
}

void TMain::init(QPixmap*)
{
    move(0, 0);
    m_mix = new TVideoMix(this);
    // Has to precede the connections below, which use the menu and the table entries as senders.
    createWnd();
    m_setupth = new TSetupth(this);
    // Installed on the application object, the filter sees events for all objects of the GUI
    // thread before they do, so it has to stay cheap.
    qApp->installEventFilter(this);

    connect(this, &TMain::sg_init, this, &TMain::sl_initDvr);
    connect(this, &TMain::sg_showed, this, &TMain::sl_showed);
    connect(this, &TMain::sg_afterShow, this, &TMain::sl_afterShow);
    connect(m_menu, &QMenu::aboutToShow, this, &TMain::sl_mMainshowtm);
    connect(m_menu, &QMenu::aboutToHide, this, &TMain::sl_mMainhide);
    connect(this, &TMain::sg_shutdown, this, &TMain::sl_shutdown);
    connect(&g_api, &TDVRAPI::sg_dvrNotify, this, &TMain::sl_fromDvr);
    // An automatic connection: emitted from another thread it is queued and the slot still runs in
    // the GUI thread, where the status window may be touched.
    connect(this, &TMain::sg_ctrlStatus, this, &TMain::sl_ctrlStatus);
    // The signal comes from the ending thread, so this slot runs through the event loop. The one
    // connected next is called after it.
    connect(m_setupth, &QThread::finished, this, &TMain::sl_setupThEnd);
    // remote setup waiting for a run of the settings-apply thread to end
    connect(m_setupth, &QThread::finished, this, &TMain::sl_applyEnded, Qt::QueuedConnection);
    connect(info(), &TInfo::sg_request, this, &TMain::sl_fromInfobar);
    connect(static_cast<TSplitWnd*>(m_wnd[Wnd_Split]), &TSplitWnd::sg_request, this, &TMain::setSplit);
    connect(static_cast<TAudioWnd*>(m_wnd[Wnd_Audio]), &TAudioWnd::sg_request, this, &TMain::setAudio);

    for (int id = 0; id < Wnd_Count; ++id) {
        m_rgn[id] = QRegion();
        // The limit keeps the cast valid, as the menu in the table is a QMenu and not a TDefWnd.
        // Windows made later are still null here and get this connection in createLaterWnd().
        if (id <= Wnd_Audio && m_wnd[id])
            connect(static_cast<TDefWnd*>(m_wnd[id]), &TDefWnd::sg_showed, this, &TMain::sl_showed);
    }
}

void TMain::createWnd()
{
    const int W = width(), H = height();

    m_menu = new QMenu(this);
    m_wnd[Wnd_MainMenu] = m_menu;
    buildMenu();

    // The explicit hide matters for children of the main window: Qt would otherwise show them
    // together with their parent.
    auto place = [&](int id, QWidget* w, QPoint at) {
        m_wnd[id] = w;
        w->move(at);
        w->setVisible(false);
    };
    auto centred = [&](QSize s) { return QPoint((W - s.width()) / 2, (H - s.height()) / 2); };
    auto bottom = [&](QSize s, int above) { return QPoint((W - s.width()) / 2, H - s.height() - above); };

    QSize s = TRes::size(23);
    auto* bar = new TInfo(this, Wnd_Info, s);
    bar->init(nullptr);
    place(Wnd_Info, bar, bottom(s, 16));

    s = TRes::size(2);
    // Without a parent this is a window of its own, placed in screen coordinates. They agree with
    // the main window's because init() has moved that to (0, 0).
    auto* keyboard = new TVKeyboard(nullptr, Wnd_VKeyboard, s);
    keyboard->createKeys();
    // Dividing by 4 and doubling rounds x down to an even number: a spare width of 226 gives 112,
    // not 113.
    place(Wnd_VKeyboard, keyboard, QPoint(2 * ((W - s.width()) / 4), (H - s.height()) / 2));
    g_obj.keyboard = keyboard;

    s = TRes::size(3);
    auto* numboard = new TVKeyNumboard(nullptr, Wnd_VKeyNumboard, s);
    numboard->createKeys();
    place(Wnd_VKeyNumboard, numboard, centred(s));
    g_obj.numboard = numboard;

    s = TRes::size(9);
    place(Wnd_Status, new TStatusWnd(nullptr, Wnd_Status, s), centred(s));

    s = TRes::size(1);
    auto* msg = new TMsgWnd(nullptr, Wnd_Msg, s);
    msg->init(nullptr);
    place(Wnd_Msg, msg, centred(s));
    g_obj.msgWnd = msg;

    s = TRes::size(145);
    const QPoint splitAt = bottom(s, 16);
    auto* split = new TSplitWnd(nullptr, Wnd_Split, s);
    split->init(nullptr);
    place(Wnd_Split, split, splitAt);

    s = TRes::size(147);
    // Shares the split window's y, so both open at the same height even when their own heights
    // differ.
    place(Wnd_Audio, new TAudioWnd(nullptr, Wnd_Audio, s), QPoint((W - s.width()) / 2, splitAt.y()));
}

void TMain::createLaterWnd()
{
    // Makes a second call do nothing, since both the constructor and sl_initDvr() may get here.
    if (!m_laterWnd) return;
    m_laterWnd = false;
    const int W = width(), H = height();
    const QPoint g = mapToGlobal(QPoint(0, 0));
    // each is made hidden at its place (from the size it is made with), its showing reported here
    auto made = [&](auto* w, auto where) {
        const QPoint at = where(w->size());
        w->init(nullptr);
        m_wnd[w->m_id] = w;
        w->move(at);
        w->setVisible(false);
        connect(w, &TDefWnd::sg_showed, this, &TMain::sl_showed);
        return w;
    };
    auto centred = [&](QSize s) { return QPoint((W - s.width()) / 2, (H - s.height()) / 2); };
    auto bottom = [&](QSize s) { return QPoint((W - s.width()) / 2, H - s.height()); };

    auto* file = made(new TFileWnd(nullptr, Wnd_File, TRes::size(4)), centred);
    g_obj.fileWnd = file;
    connect(file, &TFileWnd::sg_request, this, &TMain::sl_fromFile);

    // Placed with the main window's global origin added, unlike the others here; moveEvent() and
    // moveCenter() follow the same rule.
    auto* setup = made(new TSetupWnd(this, Wnd_Setup, TRes::size(60)), [&](QSize s) { return g + centred(s); });
    connect(setup, &TSetupWnd::sg_request, this, &TMain::sl_fromSetup);
    connect(setup, &TSetupWnd::sg_requestText, this, &TMain::sl_fromSetupText);

    auto* search = made(new TSearchWnd(this, Wnd_Search, TRes::size(6)), centred);
    connect(search, &TSearchWnd::sg_request, this, &TMain::sl_fromSearch);

    // the backup window's own description sizes it by its skin image (800 x 440)
    auto* backup = made(new TBackupWnd(this, Wnd_Backup, TRes::size(81)), centred);
    connect(backup, &TBackupWnd::sg_request, this, &TMain::sl_fromBackup);

    connect(made(new TPtzWnd(this, Wnd_Ptz, TRes::size(10)), bottom), &TPtzWnd::sg_request, this, &TMain::sl_fromPtz);
    connect(made(new TZoomWnd(this, Wnd_Zoom, TRes::size(11)), bottom), &TZoomWnd::sg_request, this,
            &TMain::sl_fromZoom);
    connect(made(new TLogin(this, Wnd_Login, TRes::size(8)), centred), &TLogin::sg_request, this, &TMain::sl_fromLogin);

    // setup, search and backup lie under the information bar, as when they were made before it
    backup->lower();
    search->lower();
    setup->lower();
}

void TMain::connectTo()
{
    // Returns at once; the device start runs from the event loop half a second later, when the
    // window has had time to appear.
    QTimer::singleShot(500, this, &TMain::sl_initDvr);
}

// Starts the device layer in a fixed order, with m_ready at 0 until the display is laid out. The
// missing windows come first, since changeDisplay() and the search window's reset work on them.
void TMain::sl_initDvr()
{
    createLaterWnd();
    m_ready = 0;
    g_api.coreInit();
    VoutCaps vout;
    std::memset(&vout, 0, sizeof vout);
    TDVRAPI::getCaps(nullptr, nullptr, &vout);
    // The capabilities were zeroed before the call, so if no second resolution is reported the
    // window's own size is used.
    const int cx = vout.res2_count > 0 ? vout.res2_w[0] : width();
    const int cy = vout.res2_count > 0 ? vout.res2_h[0] : height();
    g_api.alphaFill(0, 0, cx, cy, 7);

    auto* osd = section<IDX_PROP_OSD>(1);
    // The user's value is set aside while the start runs with 7, and goes back once the display,
    // storage check and log entry are done. An early return in between would lose it.
    const int keptAlpha = osd ? osd->alpha : 7;
    if (osd) osd->alpha = 7;
    const auto* audio = section<IDX_PROP_AUDIO>(1);
    // The setting counts from 1 with 0 for none: 1 becomes channel 0, and 0 becomes -1, as does a
    // missing section.
    m_audioCh = audio ? audio->out - 1 : -1;
    g_api.setSendTo(this);
    g_api.dvrinit();
    m_osdOn = osd ? osd->osdOn : 0;
    g_api.login(TLogin::userId(m_loginUser).toUtf8().constData());
    g_api.login("");
    changeDisplay(1);
    m_ready = 1;
    update();
    // Uses the size kept from the first fill, as changeDisplay() may have resized the window in
    // between.
    g_api.alphaFill(0, 0, cx, cy, -1);
    g_api.checkStorage();
    g_api.writeLog(LOG_SYSTEM_START, nullptr, nullptr);
    if (osd) osd->alpha = keptAlpha;
    g_api.checkSmart();
    startupSmartCheck();
    if (g_obj.config) g_obj.config->reload(QString());
    // Parks the pointer on the last pixel at the bottom right; coordinates end at width - 1 and
    // height - 1.
    QCursor::setPos(mapToGlobal(QPoint(width() - 1, height() - 1)));
    if (auto* s = wnd<TSearchWnd>(Wnd_Search)) s->resetRunning();
}

// Lays the windows out again for the output resolution of the given settings copy. The sequence
// and the current layout are stopped before anything moves, and the main window is resized before
// its children are placed.
void TMain::changeDisplay(int copy)
{
    stopSeq();
    g_api.dispLayout(-1, -1);
    const QSize out = TDVRAPI::outputSize(copy);
    const int W = out.width(), H = out.height();
    // the screen is the output picture: nothing may be placed beyond it
    if (out.isValid()) resize(out);
    const QSize bar = TRes::size(23);
    const auto* disp = section<IDX_PROP_DISPLAY>(1);
    // With the device setting on, the bar touches the bottom edge; otherwise it keeps 16 pixels
    // free. At a height of 1080 a bar 40 high stands at 1040 or 1024.
    const int y = disp && disp->device ? H - bar.height() : H - bar.height() - 16;
    if (auto* w = m_wnd[Wnd_Info]) w->move((W - bar.width()) / 2, y);
    if (auto* w = m_wnd[Wnd_Audio]) w->move((W - w->width()) / 2, y);
    // The extra 16 takes in the gap below the raised bar, so the area reaches down to the screen
    // edge.
    m_infoRect = QRect((W - bar.width()) / 2, y, bar.width(), bar.height() + 16);
    if (auto* w = m_wnd[Wnd_Split]) w->move((W - w->width()) / 2, y);
    // The checks allow for a call before createLaterWnd() has filled these entries.
    if (auto* w = m_wnd[Wnd_Setup]) moveCenter(w, copy);
    if (auto* w = m_wnd[Wnd_Ptz]) w->resize(TRes::size(10));
    if (auto* w = m_wnd[Wnd_Zoom]) w->resize(TRes::size(11));
    if (auto* w = m_wnd[Wnd_Search]) w->resize(TRes::size(6));
}

// Centres on the output picture rather than on the main window's current size. An 800 x 440 window
// on a 1280 x 720 output lands 240 right of and 140 below the global origin.
void TMain::moveCenter(QWidget* w, int copy)
{
    if (!w) return;
    const QSize out = TDVRAPI::outputSize(copy);
    const QPoint g = mapToGlobal(QPoint(0, 0));
    w->move(g + QPoint((out.width() - w->width()) / 2, (out.height() - w->height()) / 2));
}

// Keeps the setup window centred when the main window moves, as its position is global and would
// otherwise stay behind.
void TMain::moveEvent(QMoveEvent*)
{
    QWidget* w = m_wnd[Wnd_Setup];
    if (!w) return;
    const QPoint g = mapToGlobal(QPoint(0, 0));
    w->move(g + QPoint((width() - w->width()) / 2, (height() - w->height()) / 2));
}

void TMain::shutdownLater()
{
    QTimer::singleShot(500, this, &TMain::sl_shutdown);
}

void TMain::sl_shutdown()
{
    m_ready = 0;
    update();
    // Paints the not-ready state now, because the event loop gets no turn while dvrfinish() runs.
    QCoreApplication::processEvents();
    g_api.dvrfinish();
    QCursor::setPos(mapToGlobal(QPoint(width() - 1, height() - 1)));
    // Ends the event loop after control returns to it; the windows still exist at this point.
    QCoreApplication::quit();
}

void TMain::sl_ctrlStatus(int f, QString strt, QString strm)
{
    auto* st = wnd<TStatusWnd>(Wnd_Status);
    if (!st) return;
    switch (f) {
    case SIG_STATUS_SHOW:
        // An empty title keeps the one already shown, while the text is replaced even by an empty
        // one.
        if (!strt.isEmpty()) st->setTitle(strt);
        st->setText(strm);
        // Centred only when it is about to appear, so a repeated show request does not move a
        // visible window.
        if (!st->isVisible()) {
            moveCenter(st, 1);
            st->show();
        }
        break;
    case SIG_STATUS_HIDE:
        if (st->isVisible()) st->hideWnd();
        break;
    case SIG_STATUS_TEXT:
        // A text that arrives after the window was hidden is dropped and does not bring it back.
        if (!st->isVisible()) break;
        if (!strt.isEmpty()) st->setTitle(strt);
        st->setText(strm);
        QCoreApplication::processEvents();
        break;
    default:
        break;
    }
    // Lets the window repaint while a long job holds the GUI thread. Other pending events run here
    // too, so callers must expect slots to be entered in the middle of their work.
    QCoreApplication::processEvents();
}

void TMain::sl_hideStatus()
{
    // Sent as a signal rather than a direct call, so a hide queues behind status changes already
    // sent from the same worker thread.
    emit sg_ctrlStatus(SIG_STATUS_HIDE, QString(), QString());
}

void TMain::setStatusText(const QString& text, const QString& title)
{
    // The signal takes the title before the text, the reverse of this method's own parameters.
    emit sg_ctrlStatus(SIG_STATUS_TEXT, title, text);
}
