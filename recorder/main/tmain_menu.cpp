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
    // The stored field is compared as UTF-8 bytes padded with zeros: a typed "abc" matches only a
    // field holding those three bytes followed by thirteen zeros.
    const QByteArray t = typed.toUtf8();
    // A text of 16 bytes or more can never match. It only marks the difference instead of
    // returning, so the loop below still makes its 16 rounds.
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
    // The cast is unchecked, so the slot handed in must hold a TMsgWnd or null. Null passes
    // through, and the callers test for it.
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
    // The "what's this" text is the key that runMenu() looks up, not a help text. Without an own
    // one the entry is found by its visible text.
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
    // Mode 0 gets the live menu. In other modes the playback menu is built and the Wnd_SetupMenu
    // slot stays null.
    if (g_api.playback().mode == 0) {
        m_setupMenu = m_menu->addMenu(TString::uiText(2));
        connect(m_setupMenu, &QMenu::aboutToShow, this, &TMain::sl_mSetupshowtm);
        connect(m_setupMenu, &QMenu::aboutToHide, this, &TMain::sl_mSetuphide);
        // All five setup pages carry the text 2 as their key, so they share one row of the handler
        // table. Only their data differs and becomes the start page: the entry with text 5 passes
        // 8 to setStartMenu().
        const QString setup = TString::uiText(2);
        for (const auto& e : {std::pair{3, 3}, {5, 8}, {6, 14}, {7, 23}, {8, 30}})
            addEntry(m_setupMenu, e.first, e.second, setup);
        for (int id : {10, 131, 12, 9, 11, 13}) addEntry(m_menu, id, 0);
        // The data -1 tells the zoom handler to take the camera under the click, while 0 or more
        // would name a camera directly.
        addEntry(m_menu, 20, -1);
        addEntry(m_menu, 14, 0);
        QAction* osd = addEntry(m_menu, 15, 0);
        osd->setCheckable(true);
        osd->setChecked(m_osdOn != 0);
        // The log-in entry has no handler. Its row only asks for the log-in, which runMenu() does
        // before it looks at the handler.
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
    deint->setChecked(g_api.playback().deint != 0);
    addEntry(m_menu, 32, 0);
}

void TMain::mousePressEvent(QMouseEvent* e)
{
    // A press of any button closes these two windows, so this comes before the test for the right
    // button.
    for (int id : {Wnd_Split, Wnd_Audio})
        if (auto* w = static_cast<TDefWnd*>(m_wnd[id]); w && w->isVisible()) w->hideWnd();
    if (e->button() != Qt::RightButton || !m_menu) return;
    if (toolWndVisible()) return;
    showInfoBar(0, 0);
    buildMenu();
    QPoint p = QCursor::pos();
    // The x position is rounded down to an even number: 101 becomes 100.
    p.setX(2 * (p.x() / 2));
    const QSize s = m_menu->sizeHint();
    const QSize screen = TRes::size(14);
    QPoint at = p;
    // Twice the menu's width is kept free on the right, but only one height below. On a screen
    // 1920 wide, a menu of 200 opened at 1700 moves to 1520.
    if (p.x() + 2 * s.width() > screen.width()) at.setX(screen.width() - 2 * s.width());
    if (p.y() + s.height() > screen.height()) at.setY(screen.height() - s.height());
    // exec() blocks until the menu closes and returns null when nothing was chosen.
    if (QAction* a = m_menu->exec(at)) {
        // The click point is kept, not the shifted menu corner, because cameraAtMenu() looks for
        // the cell that was clicked.
        m_menuPos = p;
        runMenu(a->whatsThis(), a->data().toInt());
    }
}

// The context menu's entries, one handler each; an entry's handler returns false when it refused to run.
struct TMain::MenuActs {
    using Fn = bool (*)(TMain& m, int data);
    struct Row {
        int text;   // the entry's text id
        bool login; // asks for the log-in first
        int right;  // the user right it needs, -1 none
        Fn fn;      // null: nothing to run (the log-in entry itself)
    };
    static const Row* find(const QString& action);

    static void open(TMain& m, int id, bool centred)
    {
        QWidget* w = m.m_wnd[id];
        // The click point is dropped here, so a handler that needs the camera under it must ask
        // before it calls open().
        m.m_menuPos = QPoint(0, 0);
        m.stopSeq();
        if (!w) return;
        if (centred) m.moveCenter(w, 1);
        w->setVisible(true);
    }
    static int cameraAtMenu(const TMain& m)
    {
        // A null point means that no click is kept, and (50, 50) is used in its place. With no
        // cell found there, camera 0 is taken.
        const QPoint at = m.m_menuPos.isNull() ? QPoint(50, 50) : m.m_menuPos;
        const int c = g_api.findCell(at.x(), at.y());
        return c < 0 ? 0 : c;
    }
    static void fullScreenTool(TMain& m)
    {
        g_api.updateOsdIcons(0);
        g_api.setOsdLock(1);
        m.muteAudio();
    }

    static bool setup(TMain& m, int data)
    {
        g_api.writeLog(LOG_SETUP_START, nullptr, nullptr);
        if (auto* w = m.wnd<TSetupWnd>(Wnd_Setup)) w->setStartMenu(data);
        fullScreenTool(m);
        m.showInfoBar(0, 0);
        open(m, Wnd_Setup, true);
        return true;
    }
    static bool search(TMain& m, int)
    {
        // Opening the search during playback writes no log entry.
        if (!g_api.isPlayback()) g_api.writeLog(LOG_SEARCH_START, nullptr, nullptr);
        open(m, Wnd_Search, true);
        return true;
    }
    static bool split(TMain& m, int)
    {
        if (auto* w = m.wnd<TSplitWnd>(Wnd_Split)) w->setSplit(g_api.liveViews().live.layout);
        open(m, Wnd_Split, false);
        return true;
    }
    static bool audio(TMain& m, int)
    {
        if (auto* w = m.wnd<TAudioWnd>(Wnd_Audio)) w->setCurrent(m.m_audioCh + 1);
        open(m, Wnd_Audio, false);
        return true;
    }
    static bool backup(TMain& m, int)
    {
        // The refusal comes before the log entry and the pause, so a refused backup leaves no
        // trace in either.
        if (g_api.searchDb().imported) {
            m.showWarning(TString::uiText(342));
            return false;
        }
        g_api.writeLog(LOG_BACKUP_START, nullptr, nullptr);
        if (g_api.isPlayback()) {
            // Playback is brought to rate 0 before the backup window opens, and the bar is set by
            // hand to show the same.
            g_api.decRate(0.0);
            if (m.info()) m.info()->updateRate(0.0);
        }
        open(m, Wnd_Backup, true);
        return true;
    }
    static bool playback(TMain& m, int)
    {
        m.stopSeq();
        if (m.info()) m.info()->setMode(1);
        g_api.setMode(1);
        g_api.decStart(-1, -1, -1, 1.0);
        // the decoder reports a rate only when it changes one: the bar shows what plays now
        if (m.info()) m.info()->updateRate(g_api.isPlayback() ? 1.0 : 0.0);
        return true;
    }
    static bool ptz(TMain& m, int)
    {
        g_api.writeLog(LOG_PTZ_START, nullptr, nullptr);
        if (auto* w = m.wnd<TPtzWnd>(Wnd_Ptz)) {
            // The camera is read while the click point still exists; open() below clears it.
            w->setCamera(cameraAtMenu(m));
            w->setRemote(g_api.input().fromRemote);
        }
        fullScreenTool(m);
        open(m, Wnd_Ptz, true);
        return true;
    }
    static bool zoom(TMain& m, int data)
    {
        const int c = data >= 0 ? data : cameraAtMenu(m);
        if (auto* w = m.wnd<TZoomWnd>(Wnd_Zoom)) w->setCamera(c);
        if (auto* w = m.wnd<TPtzWnd>(Wnd_Ptz)) w->setRemote(g_api.input().fromRemote);
        fullScreenTool(m);
        open(m, Wnd_Zoom, true);
        return true;
    }
    static bool sequence(TMain& m, int)
    {
        if (m.m_seqOn)
            m.stopSeq();
        else
            m.seqLayout(100);
        return true;
    }
    static bool osd(TMain& m, int)
    {
        m.m_osdOn = !m.m_osdOn;
        g_api.setOsdOn(m.m_osdOn);
        return true;
    }
    static bool lock(TMain& m, int)
    {
        m.logout(LOG_LOGOUT);
        return true;
    }
    static bool deinterlace(TMain&, int)
    {
        g_api.decSetDeint(!g_api.playback().deint);
        return true;
    }
    static bool stop(TMain& m, int)
    {
        m.runDecKey(Qt::Key_Stop, 0);
        return true;
    }
};

const TMain::MenuActs::Row* TMain::MenuActs::find(const QString& action)
{
    // Rows hold text ids, a log-in flag and a right. A right of -1 skips the rights check, and a
    // null handler is allowed.
    static const Row kRows[] = {
        {2, true, 0, &setup},       {9, true, 1, &search},    {10, false, -1, &split}, {131, false, -1, &audio},
        {11, true, 2, &backup},     {12, true, 1, &playback}, {13, true, 3, &ptz},     {20, false, -1, &zoom},
        {14, false, -1, &sequence}, {15, false, -1, &osd},    {17, false, -1, &lock},  {22, false, -1, &deinterlace},
        {32, false, -1, &stop},     {19, true, -1, nullptr},
    };
    for (const Row& r : kRows)
        if (action == TString::uiText(r.text)) return &r;
    return nullptr;
}

bool TMain::needLogin(const QString& action) const
{
    if (m_loggedIn) return false;
    const MenuActs::Row* row = MenuActs::find(action);
    return row && row->login;
}

void TMain::runMenu(const QString& action, int data)
{
    const MenuActs::Row* row = MenuActs::find(action);
    if (!m_loggedIn && row && row->login) {
        // The action waits here until sl_fromPwdVK() accepts a password and calls runMenu() again.
        // The click point is left alone, so a resumed PTZ entry still finds its camera.
        m_pendingMenu = action;
        m_pendingData = data;
        showLogin(true);
        return;
    }
    // An action that gets this far replaces any kept one, which must not run at a later log-in.
    m_pendingMenu = QString();
    if (!row) return;
    if (row->right >= 0 && !g_api.userRight(row->right)) {
        showWarning(TString::uiText(296));
        return;
    }
    // A handler that returns false keeps the click point; after success, or with no handler, it is
    // cleared.
    if (!row->fn || row->fn(*this, data)) m_menuPos = QPoint(0, 0);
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
    // This replaces the auto-lock value that sl_fromPwdVK() sets at log-in.
    m_autoOut = -1;
    if (info()) info()->setLockState(true);
    // m_loginUser outlives the log-out: it names the user in the log here and is preselected by
    // the next showLogin().
    g_api.writeLog(logCode, TLogin::userId(m_loginUser).toUtf8().constData(), nullptr);
    g_api.login("");
}

void TMain::sl_fromLogin(int, int loginIdx)
{
    // The choice is only a candidate. It becomes m_loginUser once the password has been accepted.
    m_loginSel = loginIdx;
    auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kb) return;
    kb->setTitle(TString::uiText(261));
    // Fifteen characters leave room for the closing zero in the 16-byte password field.
    kb->setMaxLength(15);
    kb->setText(QString());
    kb->setPasswordMode(1);
    // The keyboard is a shared object, so the connection is made for one reply and removed in
    // sl_fromPwdVK(). The unique type prevents a second call when the entry is opened twice.
    connect(kb, &TVKeyboard::sg_reply, this, &TMain::sl_fromPwdVK, Qt::UniqueConnection);
    moveCenter(kb, 1);
    kb->show();
}

void TMain::sl_fromPwdVK(int idx, QString str)
{
    // The disconnect comes before every return, or a reply meant for another user of the keyboard
    // would arrive here as a password.
    if (auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard))
        disconnect(kb, &TVKeyboard::sg_reply, this, &TMain::sl_fromPwdVK);
    // A nonzero index ends the entry with nobody logged in.
    if (idx != 0) return;
    bool ok = false;
    const UserProp* users = dvrprops::section<IDX_PROP_USER>(1);
    // a slot whose password was never set takes none, not even the master password
    if (users && m_loginSel >= 0 && m_loginSel <= 7 && !passwordUnset(users->users[m_loginSel])) {
        ok = samePassword(str, users->users[m_loginSel].password);
        if (!ok) ok = g_api.checkMasterPwd(str.left(19).toUtf8().constData());
    }
    if (!ok) {
        // nothing of the typed text goes anywhere: only the warning is shown
        showWarning(TString::uiText(290));
        // The kept action is not cleared here, so a second, correct try still resumes it.
        return;
    }
    m_loggedIn = 1;
    m_loginUser = m_loginSel;
    const QByteArray id = TLogin::userId(m_loginUser).toUtf8();
    g_api.setLoginUser(id.constData());
    g_api.login(id.constData());
    g_api.camSetdevice(0);
    g_api.writeLog(LOG_LOGIN, id.constData(), nullptr);
    // users cannot be null at this point, because ok becomes true only inside the block that
    // tested it.
    m_autoOut = g_obj.config ? g_obj.config->getvaluefromindex(19, users->autolock) : 0;
    if (info()) info()->setLockState(false);

    // the kept work runs once
    const QString pending = m_pendingMenu;
    const int data = m_pendingData;
    const int key = m_pendingKey;
    // The kept values are copied and cleared before the work starts, since runMenu() writes the
    // same members.
    m_pendingMenu = QString();
    m_pendingKey = 0;
    // This string is a fixed marker and not a menu text. With it the data is a key code for
    // runDecKey().
    if (pending == QLatin1String("STR_KEY_PLAY"))
        runDecKey(data, -1);
    else if (!pending.isEmpty())
        runMenu(pending, data);
    else if (key >= 0)
        sl_fromInfobar(key);
}
