// The setup frame's requests: page applies, OK and CANCEL through the settings-apply thread, live previews,
// network tests, queries answered to the frame, the configuration and firmware files, and the shutdown.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/props_network.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "main/tsetupth.h"
#include "toolkit/tstatuswnd.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstring>

// The arguments are text numbers looked up at the time of the call, so the pop-up uses the
// language set at that moment.
void TMain::reqStatusShow(int title, int text)
{
    emit sg_ctrlStatus(SIG_STATUS_SHOW, TString::uiText(title), TString::uiText(text));
}

void TMain::reqStatusText(int title, int text)
{
    emit sg_ctrlStatus(SIG_STATUS_TEXT, TString::uiText(title), TString::uiText(text));
}

// Returns at once and hides the pop-up later from the event loop. Each call starts its own timer;
// a later call does not extend an earlier one.
void TMain::reqStatusHideIn(int ms)
{
    QTimer::singleShot(ms, this, &TMain::sl_hideStatus);
}

void TMain::sl_fromSetup(int type, int val1, int val2)
{
    setupRequest(type, val1, val2, QString());
}

// The text form of a request has no first value, so 0 takes its place; both slots then share
// setupRequest.
void TMain::sl_fromSetupText(int type, QString text, int val2)
{
    setupRequest(type, 0, val2, text);
}

// One request of the setup frame, as its handler gets it.
struct SetupReq {
    int type, val1, val2;
    // Refers to the caller's string, so it may be used only while the handler runs.
    const QString& text;
    // Not tested by the handlers, because setupRequest returns early when the frame does not
    // exist.
    TSetupWnd* setup;
    // answers carry copies, valid while the frame takes them
    template <typename Record> void answer(Record record) const { setup->reply(type, 0, &record); }
};

// The handlers of the setup frame's requests other than the applies, the previews and the network tests: one per
// action code, found through the table of `find`. A new request is a row there and a handler here.
struct TMain::SetupActs {
    using Fn = void (*)(TMain& m, const SetupReq& r);
    static Fn find(int type);

    static void shutdown(TMain& m, const SetupReq&) { m.setupShutdown(); }
    static void privacyArea(TMain&, const SetupReq& r) { g_api.setPrivacy(r.val1, 0); }
    static void motionArea(TMain&, const SetupReq& r) { g_api.motionArea(r.val1); }
    static void motionSens(TMain&, const SetupReq& r) { g_api.motionSens(r.val1); }
    static void motionTrace(TMain&, const SetupReq& r) { g_api.motionTrace(r.val1); }
    static void infoPos(TMain&, const SetupReq& r)
    {
        g_api.posScan();
        // the scan fills the bridge's own record; the network's copy changes only on a peer's request
        r.answer(g_api.input().posInfo);
    }
    static void infoDhcp(TMain&, const SetupReq& r)
    {
        qDebug("========== from setup : Act_InfoDhcp ===========");
        // The check comes first because the answer is read from the record the bridge holds.
        g_api.checkIp();
        r.answer(g_api.net().dhcpInfo);
    }
    static void infoUpnp(TMain&, const SetupReq& r)
    {
        qDebug("=================== sl_fromStup : request upnp state ==================");
        QString state;
        g_api.checkUpnp(state);
        r.answer(state);
        qDebug("=================== sl_fromStup : reply upnp state ==================");
    }
    static void infoDdns(TMain&, const SetupReq& r)
    {
        QString state;
        g_api.checkDdns(state);
        r.answer(state);
    }
    static void infoNet(TMain&, const SetupReq& r)
    {
        g_api.getClientInfo();
        r.answer(g_api.net().netStatus);
    }
    static void infoStrg(TMain&, const SetupReq& r)
    {
        qDebug("TSetupWnd::Act_InfoStrg\n");
        g_api.checkStorage();
        r.answer(g_api.storage().strgInfo);
    }
    static void strgFormat(TMain&, const SetupReq& r) { g_api.formatStorage(r.val1, r.val2); }
    static void strgCheck(TMain&, const SetupReq&) { g_api.fsckStorage(); }
    static void infoSmart(TMain& m, const SetupReq& r)
    {
        // The pop-up goes up before the check and is taken down one second after the answer.
        m.reqStatusShow(2, 190);
        r.answer(g_api.checkSmart());
        m.reqStatusHideIn(1000);
    }
    // Serves both the first opening and the refresh of the log; the frame can tell them apart
    // because the answer repeats the code that came in.
    static void logPaging(TMain&, const SetupReq& r)
    {
        g_api.setLogPaging(r.val1);
        r.answer(g_api.jobs().pageCounts);
    }
    static void logPage(TMain&, const SetupReq& r)
    {
        g_api.logPageText(r.val1);
        r.answer(g_api.pageInfo());
    }
    // The temporary UTF-8 copy lives until the end of this statement, so its pointer must not be
    // kept after the call.
    static void logExport(TMain&, const SetupReq& r) { g_api.saveLog(r.text.toUtf8().constData()); }
    static void detectExtSd(TMain& m, const SetupReq&)
    {
        m.reqStatusShow(291, 190);
        g_api.detectExtSd(Wnd_Setup, Act_DetectExtSd);
    }
    static void openExtSd(TMain& m, const SetupReq&)
    {
        m.reqStatusText(292, 190);
        g_api.mountExtSd(Wnd_Setup, Act_OpenExtSd, 1, 1);
    }
    static void confUpgrade(TMain& m, const SetupReq& r) { m.setupUpgrade(r.text); }
    static void confExport(TMain&, const SetupReq& r) { g_api.exportConf(r.text.toUtf8().constData()); }
    static void confImport(TMain& m, const SetupReq& r)
    {
        // Without a file name no run is started; the pop-up shows a message for three seconds
        // instead.
        if (r.text.isEmpty()) {
            m.reqStatusShow(293, 236);
            m.reqStatusHideIn(3000);
        } else {
            m.reqStatusShow(293, 190);
            m.startSetupth(Act_ConfImport, r.val1, r.val2, r.text);
        }
    }
    static void confDefault(TMain& m, const SetupReq& r)
    {
        m.reqStatusShow(294, 190);
        m.startSetupth(Act_ConfDefault, r.val1, r.val2);
    }
    static void pipStart(TMain& m, const SetupReq& r)
    {
        // The rectangle is in global coordinates. It is mapped to the frame's own below because
        // sl_showed adds the window position again: with the frame at 100, 50, a preview at 300,
        // 200 is passed as 200, 150.
        const QRect rc = r.setup->previewRect();
        g_api.startPip(rc.x(), rc.y(), r.val1, r.val2);
        m.m_pipRect = rc;
        // Showing with 0 cuts the rectangle out of the frame's region, and the part no other
        // window covers gets alpha 0.
        m.sl_showed(Wnd_Setup, 0, QRegion(QRect(r.setup->mapFromGlobal(rc.topLeft()), rc.size())));
    }
    static void pipEnd(TMain& m, const SetupReq& r)
    {
        // The rectangle saved by pipStart is used, so exactly the area that was cut out is given
        // back.
        const QRect rc = m.m_pipRect;
        m.sl_showed(Wnd_Setup, 1, QRegion(QRect(r.setup->mapFromGlobal(rc.topLeft()), rc.size())));
        // A size of -1 makes the rectangle invalid. This has to follow the sl_showed call, which
        // still needs the old area.
        m.m_pipRect = QRect(0, 0, -1, -1);
        g_api.endFullCell();
    }
    static void pipCell(TMain&, const SetupReq& r) { g_api.showFullCell(r.val1); }
};

TMain::SetupActs::Fn TMain::SetupActs::find(int type)
{
    struct Row {
        int type;
        Fn fn;
    };
    static const Row kRows[] = {
        {Act_Shutdown, &shutdown},       {Act_PrivacyArea, &privacyArea}, {Act_MotionArea, &motionArea},
        {Act_MotionSens, &motionSens},   {Act_MotionTrace, &motionTrace}, {Act_InfoPos, &infoPos},
        {Act_InfoDhcp, &infoDhcp},       {Act_InfoUpnp, &infoUpnp},       {Act_InfoDdns, &infoDdns},
        {Act_InfoNet, &infoNet},         {Act_InfoStrg, &infoStrg},       {Act_StrgFormat, &strgFormat},
        {Act_StrgCheck, &strgCheck},     {Act_InfoSmart, &infoSmart},     {Act_LogInit, &logPaging},
        {Act_LogRefresh, &logPaging},    {Act_LogPage, &logPage},         {Act_LogExport, &logExport},
        {Act_DetectExtSd, &detectExtSd}, {Act_OpenExtSd, &openExtSd},     {Act_ConfUpgrade, &confUpgrade},
        {Act_ConfExport, &confExport},   {Act_ConfImport, &confImport},   {Act_ConfDefault, &confDefault},
        {Act_PipStart, &pipStart},       {Act_PipEnd, &pipEnd},           {Act_PipCell, &pipCell},
    };
    for (const Row& r : kRows)
        if (r.type == type) return r.fn;
    // the category ids and the codes that travel the other way
    return nullptr;
}

// Tries the live previews and the network tests first, then the page applies with OK and CANCEL,
// the service resets and finally the handler table. The first group that knows the code ends the
// search.
void TMain::setupRequest(int type, int val1, int val2, const QString& text)
{
    qDebug("======== TMain::sl_fromSetup (%d, %d, %d) ========\n", type, val1, val2);
    auto* setup = wnd<TSetupWnd>(Wnd_Setup);
    if (!setup) return;
    // These two come before the range check, so their codes do not depend on it.
    if (runSetupLive(type, val1, val2) || runSetupTest(type, val1, val2)) return;
    if (type < Act_Shutdown || type > Act_ServiceLast) return;

    if (type == Act_Ok || type == Act_Cancel || isSetupPage(type)) {
        // Only OK and CANCEL end the set-up session, so only they write the stop entry, unmount
        // the external storage and release the OSD lock. Applying a single page leaves all that as
        // it is.
        if (type == Act_Ok || type == Act_Cancel) {
            g_api.writeLog(LOG_SETUP_STOP, nullptr, nullptr);
            g_api.umountExtSd();
            g_api.setOsdLock(0);
        }
        reqStatusShow(2, 190);
        // The language is checked only for OK and the OSD page; CANCEL and the other pages pass 0.
        startSetupth(type, val1, val2, QString(), type == Act_Ok || type == Btn_Display_Osd ? 1 : 0);
        return;
    }
    if (type >= Act_ServiceFirst && type <= Act_ServiceLast) {
        // The codes run in sequence, so the first one resets service 0, the next service 1.
        g_api.serviceReset(type - Act_ServiceFirst, 1);
        return;
    }
    if (const SetupActs::Fn fn = SetupActs::find(type)) fn(*this, SetupReq{type, val1, val2, text, setup});
}

void TMain::setupShutdown()
{
    // Set before anything else: from now on showInfoBar returns without touching the bar.
    m_exitPowerOff = 1;
    if (auto* st = wnd<TStatusWnd>(Wnd_Status)) {
        st->setTitle(TString::uiText(25));
        st->setLines({TString::uiText(340), TString::uiText(341)});
        moveCenter(st, 1);
        st->show();
    }
    // The half second lets the event loop paint the message before the shutdown starts.
    QTimer::singleShot(500, this, &TMain::sl_shutdown);
}

void TMain::setupUpgrade(const QString& path)
{
    if (path.isEmpty()) return;
    m_autoOut = -1;
    reqStatusShow(167, 190);
    // The preset text is what gets used if the version call leaves the buffer untouched.
    char version[256] = "0.0.0.0";
    const QByteArray name = path.toUtf8();
    TDVRAPI::fwrVersion(name.constData(), version, int(sizeof version));
    qDebug("Act_ConfUpgrade.. fwr_ver:%s\n", version);
    // The image is prepared with the version before the upgrade begins.
    readyUpgradeImage("/dvr/upgradeImage.raw", version);
    g_api.upgradeExtSd(name.constData());
}

// Compares the OSD language of the edited copy with that of the live one and switches the texts
// when they differ. It has to run before the settings are applied, since afterwards both copies
// would agree and the change would go unnoticed.
void TMain::osdLanguageCheck(int local)
{
    const auto* edit = dvrprops::section<IDX_PROP_OSD>(0);
    const auto* live = dvrprops::section<IDX_PROP_OSD>(1);
    if (!edit || !live || !g_obj.string) return;
    const QString now = QString::fromUtf8(edit->lang, int(qstrnlen(edit->lang, sizeof edit->lang)));
    const QString before = QString::fromUtf8(live->lang, int(qstrnlen(live->lang, sizeof live->lang)));
    if (now == before) return;
    g_obj.string->setLanguage(now, before);
    if (local == 1) {
        m_strgTick = 0;
        QCoreApplication::processEvents();
    }
}

// Starts the run at once if the thread is idle, otherwise puts the request at the end of the
// queue, from which sl_setupThEnd takes it.
void TMain::startSetupth(int flag, int val1, int val2, const QString& name, int langCheck)
{
    const SetupRequest r{flag, val1, val2, name, langCheck};
    // a request never changes the fields of a run that is going: it waits for it
    if (m_setupth->isRunning() || !m_setupQueue.isEmpty()) {
        m_setupQueue.append(r);
        return;
    }
    beginSetupth(r);
}

void TMain::beginSetupth(const SetupRequest& r)
{
    if (r.langCheck) osdLanguageCheck(r.langCheck);
    // The pop-up was put up before the language check, so its text is sent again in the language
    // now set.
    if (r.langCheck == 1) reqStatusText(2, 190);
    // The thread must have left its run completely before its fields are changed and it is started
    // again; for an idle thread this returns at once.
    m_setupth->wait();
    m_setupth->setFlag(r.flag, r.name, r.val2, QString());
    m_setupth->start(QThread::InheritPriority);
}

// Finishes one run on the GUI side and begins the next waiting one. The flag is read and used
// before that, because beginSetupth overwrites it.
void TMain::sl_setupThEnd()
{
    m_setupth->wait();
    m_setupth->endSync();
    const int flag = m_setupth->flag();
    const auto* addr = dvrprops::section<IDX_PROP_NETADDR>(1);
    // True only when the address page was applied, DHCP is on in the live copy and the address
    // really changed.
    const bool waitDhcp = flag == Btn_Network_Addr && addr && addr->dhcp && m_setupth->addrChanged();
    if (flag == Btn_System_Dt) {
        qDebug("TMain::sl_setupThEnd.. Btn_System_Dt\n");
        auto* setup = wnd<TSetupWnd>(Wnd_Setup);
        if (setup && setup->isVisible()) setup->setDtTime(0, QString());
    }
    updateStorageBar();
    if (auto* setup = wnd<TSetupWnd>(Wnd_Setup)) setup->setupRunEnded();
    if (!m_setupQueue.isEmpty()) {
        // the next request's run keeps the status pop-up up
        beginSetupth(m_setupQueue.takeFirst());
        return;
    }
    // with DHCP the address result hides the pop-up
    if (!waitDhcp) reqStatusHideIn(2000);
}

// Returns 1 when the code was a preview and has been dealt with, 0 to let setupRequest go on
// looking.
int TMain::runSetupLive(int type, int val1, int val2)
{
    switch (type) {
    case Act_OsdAlpha: {
        // Joining the regions first gives rectangles that do not overlap, so an area shared by two
        // windows is filled once.
        QRegion all;
        for (const QRegion& r : m_rgn) all += r;
        int i = 0;
        for (const QRect& rc : all) {
            g_api.alphaFillOsd(rc.x(), rc.y(), rc.width(), rc.height(), val1);
            qDebug("[%02d] : %03d %03d %03d %03d alpha:%d", i++, rc.x(), rc.y(), rc.width(), rc.height(), val1);
        }
        return 1;
    }
    case Act_ColorAll:
        g_api.colorSetdevice(val1, 0);
        return 1;
    case Act_ColorBright:
    case Act_ColorContrast:
    case Act_ColorSat:
    case Act_ColorHue:
        // The four colour codes share this call; the type tells the bridge which one is meant.
        g_api.colorcontrol(val1, type, val2);
        return 1;
    case Act_VgaReso:
        g_api.setVgaRes(val1);
        changeDisplay(0);
        update();
        return 1;
    case Act_AudioSet:
        if (val1 == 0)
            muteAudio();
        else
            applyAudio(0, 1);
        return 1;
    case Act_PtzSet:
        g_api.ptzSetdevice(val1, 0);
        return 1;
    case Act_PtzMove:
    case Act_PtzMove + 1:
    case Act_PtzMove + 2:
    case Act_PtzMoveLast: {
        // The same order of commands as in the pan-tilt-zoom window: the third move code, for
        // example, becomes command 0.
        static const int command[] = {2, 3, 0, 1};
        g_api.ptzControl(val1, command[type - Act_PtzMove], val2, 0);
        return 1;
    }
    default:
        return 0;
    }
}

// Returns 1 for any test code, also when the test could not start, so the request is not looked up
// further.
int TMain::runSetupTest(int type, int, int)
{
    int started = 0;
    switch (type) {
    case Act_TestUpnp:
        started = g_api.testUpnp();
        break;
    case Act_TestDdns:
        started = g_api.testDdns();
        break;
    case Act_TestEmail:
        started = g_api.testEmail();
        break;
    case Act_SyncNtp:
        started = g_api.syncNtp();
        break;
    default:
        return 0;
    }
    // "DVR Busy!!" stays up for a while
    if (started == 0) reqStatusHideIn(3000);
    return 1;
}

void TMain::osdChanged(int on)
{
    // Kept because leaving the pan-tilt-zoom window hands this value back to the bridge.
    m_osdOn = on;
}

void TMain::audioChanged(int ch)
{
    m_audioCh = ch;
    setAudio(ch);
}

// Acts only when the slot of the logged-in user has lost its name in the new settings; changes to
// other users have no effect here.
void TMain::logoutRemovedUser(const UserProp& now, const UserProp& before)
{
    const int u = m_loginUser;
    // The index is checked against the eight slots before it is used to read the table.
    if (u < 0 || u >= 8 || now.users[u].name[0] != '\0') return;
    m_autoOut = -1;
    m_loggedIn = 0;
    if (info()) info()->setLockState(true);
    // The name comes from the old settings, since the new ones no longer hold it, and must be
    // taken before the login fields are reset. Its length is bounded by the array.
    const QByteArray id(before.users[u].name, int(qstrnlen(before.users[u].name, sizeof before.users[u].name)));
    g_api.writeLog(LOG_AUTO_OUT, id.constData(), nullptr);
    m_loginUser = 0;
    m_loginSel = 0;
    g_api.login("");
}
