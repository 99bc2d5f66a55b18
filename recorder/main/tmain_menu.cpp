// The context menu, the user rights of its actions, the log-in with its password entry and the resumed action.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tzoomwnd.h"
#include "main/taudiownd.h"
#include "main/tinfo.h"
#include "main/tptzwnd.h"
#include "main/tlogin.h"
#include "main/tsplitwnd.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tvkeyboard.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

#include <cstring>

namespace
{

// Compares a typed password with a stored 16-byte field in a time that depends on neither.
bool samePassword(const QString& typed, const char (&stored)[16])
{
    const QByteArray t = typed.toUtf8();
    unsigned diff = t.size() >= int(sizeof stored) ? 1u : 0u;
    for (int i = 0; i < int(sizeof stored); ++i) {
        const unsigned char a = i < t.size() ? uchar(t[i]) : 0;
        diff |= unsigned(a ^ uchar(stored[i]));
    }
    return diff == 0;
}

// The message window with one button and the warning title.
TMsgWnd* warningBox(QWidget* w)
{
    auto* msg = static_cast<TMsgWnd*>(w);
    if (msg) {
        msg->setButtons(1);
        msg->setTitle(TString::uiText(205));
    }
    return msg;
}

QAction* addEntry(QMenu* menu, int textId, int data, const QString& whatsThis = QString())
{
    QAction* a = menu->addAction(TString::uiText(textId));
    a->setWhatsThis(whatsThis.isNull() ? TString::uiText(textId) : whatsThis);
    a->setData(data);
    return a;
}

} // namespace

void TMain::buildMenu()
{
    if (!m_menu) return;
    if (m_setupMenu) m_setupMenu->clear();
    m_setupMenu = nullptr;
    m_menu->clear();
    m_wnd[Wnd_SetupMenu] = nullptr;
    if (g_api.isLiveMode()) {
        m_setupMenu = m_menu->addMenu(TString::uiText(2));
        connect(m_setupMenu, &QMenu::aboutToShow, this, &TMain::sl_mSetupshowtm);
        connect(m_setupMenu, &QMenu::aboutToHide, this, &TMain::sl_mSetuphide);
        const QString setup = TString::uiText(2);
        for (const auto& e : {std::pair{3, 3}, {5, 8}, {6, 14}, {7, 23}, {8, 30}})
            addEntry(m_setupMenu, e.first, e.second, setup);
        for (int id : {10, 131, 12, 9, 11, 13}) addEntry(m_menu, id, 0);
        addEntry(m_menu, 20, -1);
        addEntry(m_menu, 14, 0);
        QAction* osd = addEntry(m_menu, 15, 0);
        osd->setCheckable(true);
        osd->setChecked(m_osdOn != 0);
        addEntry(m_menu, m_loggedIn ? 17 : 19, 0);
        m_wnd[Wnd_SetupMenu] = m_setupMenu;
        return;
    }
    for (int id : {9, 10, 131, 11}) addEntry(m_menu, id, 0);
    addEntry(m_menu, 20, -1);
    addEntry(m_menu, 14, 0);
    addEntry(m_menu, 15, 0);
    QAction* deint = addEntry(m_menu, 22, 0);
    deint->setCheckable(true);
    deint->setChecked(g_api.deinterlace() != 0);
    addEntry(m_menu, 32, 0);
}

void TMain::mousePressEvent(QMouseEvent* e)
{
    for (int id : {Wnd_Split, Wnd_Audio})
        if (auto* w = static_cast<TDefWnd*>(m_wnd[id]); w && w->isVisible()) w->hideWnd();
    if (e->button() != Qt::RightButton || !m_menu) return;
    if (toolWndVisible()) return;
    showInfoBar(0, 0);
    buildMenu();
    QPoint p = QCursor::pos();
    p.setX(2 * (p.x() / 2));
    const QSize s = m_menu->sizeHint();
    const QSize screen = TRes::size(14);
    QPoint at = p;
    if (p.x() + 2 * s.width() > screen.width()) at.setX(screen.width() - 2 * s.width());
    if (p.y() + s.height() > screen.height()) at.setY(screen.height() - s.height());
    if (QAction* a = m_menu->exec(at)) {
        m_menuPos = p;
        runMenu(a->whatsThis(), a->data().toInt());
    }
}

bool TMain::needLogin(const QString& action) const
{
    if (m_loggedIn) return false;
    for (int id : {2, 9, 11, 12, 13, 19})
        if (action == TString::uiText(id)) return true;
    return false;
}

void TMain::runMenu(const QString& action, int data)
{
    if (needLogin(action)) {
        m_pendingMenu = action;
        m_pendingData = data;
        showLogin(true);
        return;
    }
    m_pendingMenu = QString();

    auto refused = [&](int right) {
        if (g_api.userRight(right)) return false;
        showWarning(TString::uiText(296));
        return true;
    };
    auto open = [&](int id, bool centred) {
        QWidget* w = m_wnd[id];
        m_menuPos = QPoint(0, 0);
        stopSeq();
        if (!w) return;
        if (centred) moveCenter(w, 1);
        w->setVisible(true);
    };
    auto cameraAtMenu = [&]() {
        const QPoint at = m_menuPos.isNull() ? QPoint(50, 50) : m_menuPos;
        const int c = g_api.findCell(at.x(), at.y());
        return c < 0 ? 0 : c;
    };
    auto fullScreenTool = [&]() {
        g_api.updateOsdIcons(0);
        g_api.setOsdLock(1);
        muteAudio();
    };
    auto is = [&](int id) { return action == TString::uiText(id); };

    if (is(2)) {
        if (refused(0)) return;
        g_api.writeLog(LOG_SETUP_START, nullptr, nullptr);
        if (auto* w = wnd<TSetupWnd>(Wnd_Setup)) w->setStartMenu(data);
        g_api.updateOsdIcons(0);
        g_api.setOsdLock(1);
        muteAudio();
        showInfoBar(0, 0);
        open(Wnd_Setup, true);
        return;
    }
    if (is(9)) {
        if (refused(1)) return;
        if (!g_api.isPlayback()) g_api.writeLog(LOG_SEARCH_START, nullptr, nullptr);
        open(Wnd_Search, true);
        return;
    }
    if (is(10)) {
        if (auto* w = wnd<TSplitWnd>(Wnd_Split)) w->setSplit(g_api.liveView().layout);
        open(Wnd_Split, false);
        return;
    }
    if (is(131)) {
        if (auto* w = wnd<TAudioWnd>(Wnd_Audio)) w->setCurrent(m_audioCh + 1);
        open(Wnd_Audio, false);
        return;
    }
    if (is(11)) {
        if (refused(2)) return;
        if (g_api.importedDb()) {
            showWarning(TString::uiText(342));
            return;
        }
        g_api.writeLog(LOG_BACKUP_START, nullptr, nullptr);
        if (g_api.isPlayback()) {
            g_api.decRate(0.0);
            if (info()) info()->updateRate(0.0);
        }
        open(Wnd_Backup, true);
        return;
    }
    if (is(12)) {
        if (refused(1)) return;
        stopSeq();
        if (info()) info()->setMode(1);
        g_api.setMode(1);
        g_api.decStart(-1, -1, -1, 1.0);
        // the decoder reports a rate only when it changes one: the bar shows what plays now
        if (info()) info()->updateRate(g_api.isPlayback() ? 1.0 : 0.0);
        m_menuPos = QPoint(0, 0);
        return;
    }
    if (is(13)) {
        if (refused(3)) return;
        g_api.writeLog(LOG_PTZ_START, nullptr, nullptr);
        if (auto* w = wnd<TPtzWnd>(Wnd_Ptz)) {
            w->setCamera(cameraAtMenu());
            w->setRemote(g_api.fromRemote());
        }
        fullScreenTool();
        open(Wnd_Ptz, true);
        return;
    }
    if (is(20)) {
        const int c = data >= 0 ? data : cameraAtMenu();
        if (auto* w = wnd<TZoomWnd>(Wnd_Zoom)) w->setCamera(c);
        if (auto* w = wnd<TPtzWnd>(Wnd_Ptz)) w->setRemote(g_api.fromRemote());
        fullScreenTool();
        open(Wnd_Zoom, true);
        return;
    }
    if (is(14)) {
        if (m_seqOn)
            stopSeq();
        else
            seqLayout(100);
    } else if (is(15)) {
        m_osdOn = !m_osdOn;
        g_api.setOsdOn(m_osdOn);
    } else if (is(17)) {
        logout(LOG_LOGOUT);
    } else if (is(22)) {
        g_api.decSetDeint(!g_api.deinterlace());
    } else if (is(32)) {
        runDecKey(Qt::Key_Stop, 0);
    } else if (!is(19)) {
        return;
    }
    m_menuPos = QPoint(0, 0);
}

void TMain::showWarning(const QString& text)
{
    if (auto* msg = warningBox(m_wnd[Wnd_Msg])) {
        msg->setText(text);
        moveCenter(msg, 1);
        msg->show();
    }
}

void TMain::showWarning(const QStringList& lines)
{
    if (auto* msg = warningBox(m_wnd[Wnd_Msg])) {
        msg->setLines(lines);
        moveCenter(msg, 1);
        msg->show();
    }
}

void TMain::showLogin(bool centred)
{
    auto* l = wnd<TLogin>(Wnd_Login);
    if (!l) return;
    l->setUser(m_loginUser);
    if (centred) moveCenter(l, 1);
    l->show();
}

void TMain::logout(unsigned logCode)
{
    m_loggedIn = 0;
    m_autoOut = -1;
    if (info()) info()->setLockState(true);
    g_api.writeLog(logCode, TLogin::userId(m_loginUser).toUtf8().constData(), nullptr);
    g_api.login("");
}

void TMain::sl_fromLogin(int, int loginIdx)
{
    m_loginSel = loginIdx;
    auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kb) return;
    kb->setTitle(TString::uiText(261));
    kb->setMaxLength(15);
    kb->setText(QString());
    kb->setPasswordMode(1);
    connect(kb, &TVKeyboard::sg_reply, this, &TMain::sl_fromPwdVK, Qt::UniqueConnection);
    moveCenter(kb, 1);
    kb->show();
}

void TMain::sl_fromPwdVK(int idx, QString str)
{
    if (auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard))
        disconnect(kb, &TVKeyboard::sg_reply, this, &TMain::sl_fromPwdVK);
    if (idx != 0) return;
    bool ok = false;
    const UserProp* users = dvrprops::section<UserProp>(IDX_PROP_USER, 1);
    // a slot whose password was never set takes none, not even the master password
    if (users && m_loginSel >= 0 && m_loginSel <= 7 && !passwordUnset(users->users[m_loginSel])) {
        ok = samePassword(str, users->users[m_loginSel].password);
        if (!ok) ok = g_api.checkMasterPwd(str.left(19).toUtf8().constData());
    }
    if (!ok) {
        // nothing of the typed text goes anywhere: only the warning is shown
        showWarning(TString::uiText(290));
        return;
    }
    m_loggedIn = 1;
    m_loginUser = m_loginSel;
    const QByteArray id = TLogin::userId(m_loginUser).toUtf8();
    g_api.setLoginUser(id.constData());
    g_api.login(id.constData());
    g_api.camSetdevice(0);
    g_api.writeLog(LOG_LOGIN, id.constData(), nullptr);
    m_autoOut = g_obj.config ? g_obj.config->getvaluefromindex(19, users->autolock) : 0;
    if (info()) info()->setLockState(false);

    // the kept work runs once
    const QString pending = m_pendingMenu;
    const int data = m_pendingData;
    const int key = m_pendingKey;
    m_pendingMenu = QString();
    m_pendingKey = 0;
    if (pending == QLatin1String("STR_KEY_PLAY"))
        runDecKey(data, -1);
    else if (!pending.isEmpty())
        runMenu(pending, data);
    else if (key >= 0)
        sl_fromInfobar(key);
}
