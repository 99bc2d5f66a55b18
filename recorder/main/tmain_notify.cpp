// The device notification dispatcher: OSD repaints, pop-ups, playback, storage and status, the setup frame's
// answers, S.M.A.R.T. warnings, backup media, remote setup and the network firmware upgrade. Keys and the tick are
// routed in tmain_tick.cpp.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tsetupth.h"
#include "main/tinfo.h"
#include "toolkit/tmsgwnd.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{

int liveVideos()
{
    // The clamp lets callers use the count as a loop limit over arrays sized for kDvrCameras.
    return qBound(0, dvrprops::videos(1), int(kDvrCameras));
}

// The descriptor of the chosen backup device.
BackupDevInfo chosenBackupDevice()
{
    const TDVRAPI::BackupView b = g_api.backup();
    // Only device 1 selects the second descriptor; every other value falls back to the first.
    return b.report.dev[b.device == 1 ? 1 : 0];
}

bool visible(QWidget* w)
{
    return w && w->isVisible();
}

QString heatLine(int disk, int temperature, int limit)
{
    // The degree sign is joined as a QChar, outside the format strings. Disk 1 at 62 with a limit
    // of 60 ends in "(HDD1 62°C/60°C)".
    const QChar deg(0xB0);
    return TString::uiText(251) + QStringLiteral("! ") + QString::asprintf("(HDD%d %d", disk, temperature) + deg +
           QString::asprintf("C/%d", limit) + deg + QStringLiteral("C)");
}

QString errorLine(int disk, int errors, int tests)
{
    return TString::uiText(230) + QStringLiteral("! ") +
           QString::asprintf("(HDD%d  %d Errors / %d Test)", disk, errors, tests);
}

void logOverheat(int disk, int temperature, int limit)
{
    char buf[256];
    // The log line uses an apostrophe in place of the degree sign, so the buffer holds plain
    // ASCII.
    std::snprintf(buf, sizeof buf, "(HDD%d %d'C/%d'C)", disk, temperature, limit);
    g_api.writeLog(LOG_HDD_OVERHEAT, nullptr, buf);
}

} // namespace

void TMain::stopPlayback()
{
    // The test makes this harmless to call in live view, where endPlayback() would close the
    // database and stop the decoder for nothing.
    if (g_api.isPlayback()) endPlayback();
}

void TMain::endPlayback()
{
    g_api.setMode(0);
    if (info()) info()->setMode(0);
    g_api.closeDb();
    g_api.decStop();
    // The search window is reset even while hidden, so it does not show a running playback when it
    // opens next.
    if (auto* s = wnd<TSearchWnd>(Wnd_Search)) s->resetRunning();
}

void TMain::closeToolWindows(bool forUpgrade)
{
    // The loop relies on the window ids from Wnd_Msg to Wnd_Zoom being consecutive. A window id
    // added outside that range is not closed here.
    for (int id = Wnd_Msg; id <= Wnd_Zoom; ++id) {
        QWidget* w = m_wnd[id];
        if (!visible(w)) continue;
        if (id == Wnd_Setup) {
            // Setup is left through its own Cancel button in both cases, so its edits are dropped
            // by its own code and not just hidden.
            wnd<TSetupWnd>(Wnd_Setup)->sl_btnclicked(Btn_Cancel, 0);
        } else if (forUpgrade) {
            // The status window stays open during an upgrade. The backup media is unmounted before
            // its window disappears.
            if (id == Wnd_Status) continue;
            if (id == Wnd_Backup) g_api.umountExtSd();
            w->setVisible(false);
        } else if (id == Wnd_Search) {
            // Outside an upgrade, a running backup keeps the search and backup windows open.
            if (!g_api.isBackupBusy(0)) wnd<TSearchWnd>(Wnd_Search)->sl_btnclicked(5, 0);
        } else if (id == Wnd_Backup) {
            if (!g_api.isBackupBusy(0)) wnd<TBackupWnd>(Wnd_Backup)->sl_btnclicked(TBackupWnd::Act_Exit, 0);
        } else {
            w->setVisible(false);
        }
    }
}

void TMain::whenApplyIdle(const std::function<void()>& work)
{
    // Work also waits when the queue is not empty, even if the thread has just stopped. Otherwise
    // a new request could overtake older ones.
    if (m_setupth && (m_setupth->isRunning() || !m_afterApply.empty())) {
        m_afterApply.push_back(work);
        return;
    }
    work();
}

void TMain::sl_applyEnded()
{
    if (m_afterApply.empty() || !m_setupth) return;
    // finished() comes just before the thread's end
    m_setupth->wait();
    // One piece of work may start the apply thread again. The loop then stops, and the rest waits
    // for the next end of the thread.
    while (!m_afterApply.empty() && !m_setupth->isRunning()) {
        // The work is copied and removed before it runs, because it may call whenApplyIdle() and
        // append to the same vector.
        const std::function<void()> work = m_afterApply.front();
        m_afterApply.erase(m_afterApply.begin());
        work();
    }
}

void TMain::startupSmartCheck()
{
    const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
    if (!smart || !smart->on || !g_obj.config) return;
    // The property holds an index; the configuration table turns it into the limit in degrees.
    const int heatLimit = g_obj.config->getvaluefromindex(35, smart->heat);
    const SmartInfo info = g_api.storage().smartInfo;
    QStringList heat, errors;
    // Disks are numbered from 1 in texts and logs but from 0 in the arrays, hence d and i.
    for (int d = 1; d <= kDvrDisks; ++d) {
        const int i = d - 1;
        if (!info.valid[i]) continue;
        if (info.temperature[i] > heatLimit) {
            heat << heatLine(d, info.temperature[i], heatLimit);
            logOverheat(d, info.temperature[i], heatLimit);
        }
        if (dvrprops::smartErrorsOver(*smart, info.errors[i])) errors << errorLine(d, info.errors[i], info.tests[i]);
    }
    // Only one kind of warning is shown, and heat goes first. Error lines appear when no disk is
    // too hot.
    const QStringList& lines = heat.isEmpty() ? errors : heat;
    if (!lines.isEmpty()) showWarning(lines);
}

void TMain::smartMessage(int type, int mask)
{
    const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
    if (!smart || !smart->on || !g_obj.config) return;
    const SmartInfo info = g_api.storage().smartInfo;
    const int limit = g_obj.config->getvaluefromindex(35, smart->heat);
    QStringList lines;
    for (int d = 1; d <= kDvrDisks; ++d) {
        const int i = d - 1;
        if (type == SIG_ENC_SMART_ERR) {
            // Bit 0 of the mask stands for disk 1: a mask of 5 reports disks 1 and 3. The cast
            // keeps the shift free of the sign.
            if (!((unsigned(mask) >> i) & 1u)) continue;
            lines << errorLine(d, info.errors[i], info.tests[i]);
            char buf[256];
            std::snprintf(buf, sizeof buf, "HDD %d (%d/%d)", d, info.errors[i], info.tests[i]);
            g_api.writeLog(LOG_SMART_ERROR, nullptr, buf);
        } else if (info.valid[i] && limit < info.temperature[i]) {
            lines << heatLine(d, info.temperature[i], limit);
            logOverheat(d, info.temperature[i], limit);
        }
    }
    auto* msg = wnd<TMsgWnd>(Wnd_Msg);
    // The log entries were written in the loop, so they exist even when no window is shown.
    if (lines.isEmpty() || !msg) return;
    // An open message gets the new lines in place. A closed one is opened only while setup is not
    // visible.
    if (msg->isVisible()) {
        msg->setLines(lines);
        return;
    }
    if (!visible(m_wnd[Wnd_Setup])) showWarning(lines);
}

void TMain::bdReply(int type, int val1, int val2, int result)
{
    struct Row {
        int type, wnd, act, title, failText;
    };
    // A reply is matched by its kind, the window that asked and the action it asked for. The last
    // two columns are text ids, for the title and for the failure.
    static const Row kRows[] = {
        {SIG_BD_DETECT, Wnd_Backup, TBackupWnd::Act_DetectExtSd, 11, 194},
        {SIG_BD_DETECT, Wnd_Search, TSearchWnd::Act_DetectUsb, 291, 194},
        {SIG_BD_DETECT, Wnd_Setup, Act_DetectExtSd, 291, 194},
        {SIG_BD_MOUNT, Wnd_Backup, TBackupWnd::Act_MountExtSd, 11, 295},
        {SIG_BD_MOUNT, Wnd_Search, TSearchWnd::Act_MountUsb, 292, 204},
        {SIG_BD_MOUNT, Wnd_Setup, Act_OpenExtSd, 292, 204},
    };
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (r.type == type && r.wnd == val1 && r.act == val2) row = &r;
    // A reply that fits no row is dropped without a message.
    if (!row) return;
    const QString title = TString::uiText(row->title);
    if (!result) {
        // The failure text stays for three seconds. After it, search and setup get no reply at
        // all.
        emit sg_ctrlStatus(SIG_STATUS_TEXT, title, TString::uiText(row->failText));
        QTimer::singleShot(3000, this, &TMain::sl_hideStatus);
        // the backup window's controls follow the failure too
        if (row->wnd != Wnd_Backup) return;
    }
    switch (row->wnd) {
    case Wnd_Backup: {
        BackupDevReport report = g_api.backup().report;
        auto* w = wnd<TBackupWnd>(Wnd_Backup);
        if (!w) return;
        // The window is given the address of a local copy, which is valid only during the call.
        if (type == SIG_BD_DETECT)
            w->detectExtSd(&report);
        else
            w->mountExtSd(&report);
        return;
    }
    case Wnd_Search:
        if (auto* w = wnd<TSearchWnd>(Wnd_Search)) w->reply(val2, nullptr);
        break;
    default:
        if (auto* w = wnd<TSetupWnd>(Wnd_Setup)) {
            // the USB-device record that the system pages read
            BackupDevInfo usb = g_api.backup().report.dev[1];
            // As above, the pointer refers to a local record and must not be kept by the receiver.
            w->reply(val2, 0, &usb);
        }
        break;
    }
    // Only a mount for search or setup gets here; the backup case has already returned.
    if (type == SIG_BD_MOUNT) emit sg_ctrlStatus(SIG_STATUS_HIDE, title, TString::uiText(110));
}

void TMain::sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm)
{
    // OSD repaints are dropped until the window is ready, while every other notice is handled from
    // the start.
    if (!m_ready && type == SIG_OSD_UPDATE) return;
    if (const NoteHandler handler = noteHandler(type)) (this->*handler)(DvrNote{type, val1, val2, rs_type, str, strm});
}

TMain::NoteHandler TMain::noteHandler(int type)
{
    struct Row {
        int type;
        NoteHandler handler;
    };
    // A new kind of notice needs a row here. Types without a row yield null, and sl_fromDvr()
    // ignores them.
    static const Row kRows[] = {
        {SIG_KEY, &TMain::noteKey},
        {SIG_KEY_RMC, &TMain::noteKey},
        {SIG_IO_EVENT6, &TMain::noteRemoteId},
        {SIG_IO_MOVE, &TMain::noteTick},
        {SIG_OSD_UPDATE, &TMain::noteOsd},
        {SIG_OSD_POS_UPDATE, &TMain::noteOsdRect},
        {SIG_DEC_INFO, &TMain::noteDecInfo},
        {SIG_CELL_UPDATE, &TMain::noteCell},
        {SIG_IO_SENSOR, &TMain::noteEvent},
        {SIG_VIN_MOTION, &TMain::noteEvent},
        {SIG_POS_TEXTIN, &TMain::noteEvent},
        {SIG_VIN_VL, &TMain::noteVideoLoss},
        {SIG_IO_PANIC, &TMain::notePanic},
        {SIG_DEC_INFO_DATE, &TMain::noteDecDate},
        {SIG_DEC_INFO_TIME, &TMain::noteDecTime},
        {SIG_DEC_INFO_RATE, &TMain::noteDecRate},
        {SIG_ENC_EVENT2, &TMain::noteDiskEvent},
        {SIG_SD_INFO, &TMain::noteDiskInfo},
        {SIG_NET_CABLE, &TMain::noteCable},
        {SIG_VIN_MDTRACE, &TMain::noteMotionTrace},
        {SIG_POS_USB, &TMain::notePosUsb},
        {SIG_NET_ADDR, &TMain::noteNetAddr},
        {SIG_NET_UPNP, &TMain::noteNetState},
        {SIG_NET_DDNS, &TMain::noteNetState},
        {SIG_STATUS_SHOW, &TMain::noteStatus},
        {SIG_STATUS_HIDE, &TMain::noteStatus},
        {SIG_STATUS_TEXT, &TMain::noteStatus},
        {SIG_STATUS_HIDE_LATER, &TMain::noteStatus},
        {SIG_EMAIL_RESULT, &TMain::noteEmail},
        {SIG_NTP_TIMECHANGE, &TMain::noteTimeChange},
        {SIG_NTP_TESTCHANGE, &TMain::noteTimeChange},
        {SIG_ENC_SMART_ERR, &TMain::noteSmart},
        {SIG_ENC_SMART_TEMP, &TMain::noteSmart},
        {SIG_BD_CHANGED, &TMain::noteBackupDevice},
        {SIG_BACKUP_PROGRESS, &TMain::noteBackupProgress},
        {SIG_BACKUP_END, &TMain::noteBackupEnd},
        {SIG_BD_DB, &TMain::noteBackupDb},
        {SIG_BD_INFO, &TMain::noteBackupInfo},
        {SIG_BD_DETECT, &TMain::noteBackupMedia},
        {SIG_BD_MOUNT, &TMain::noteBackupMedia},
        {SIG_NET_SETUP, &TMain::noteRemoteSetup},
        {SIG_NET_RS_SET, &TMain::noteRemoteLive},
        {SIG_NET_RS_TEST, &TMain::noteRemoteTest},
        {SIG_FU_START, &TMain::noteUpgradeStart},
        {SIG_FU_END, &TMain::noteUpgradeEnd},
        {SIG_FU_FAILED, &TMain::noteUpgradeFailed},
        {SIG_SHUTDOWN, &TMain::noteShutdown},
    };
    for (const Row& r : kRows)
        if (r.type == type) return r.handler;
    return nullptr;
}

QWidget* TMain::noteTarget() const
{
    QWidget* search = m_wnd[Wnd_Search];
    // A visible search window receives the repaints instead of the main window. The cast is needed
    // because the method is const but returns a widget that callers update.
    return visible(search) ? search : const_cast<TMain*>(this);
}

TSetupWnd* TMain::shownSetup() const
{
    auto* setup = static_cast<TSetupWnd*>(m_wnd[Wnd_Setup]);
    // Callers treat a hidden setup window like a missing one, so it gets no replies.
    return visible(setup) ? setup : nullptr;
}

void TMain::noteKey(const DvrNote& n)
{
    routeKey(n.val1, n.val2);
}

void TMain::noteRemoteId(const DvrNote& n)
{
    remoteId(n.val1, n.val2);
}

void TMain::noteTick(const DvrNote&)
{
    tick();
}

void TMain::noteOsd(const DvrNote& n)
{
    QWidget* target = noteTarget();
    // The positions are taken once as a copy, so the whole method works on one state.
    const TDVRAPI::OsdRects r = g_api.osdRects();
    const int videos = liveVideos();
    // The item is cleared at double height: a rectangle 16 high is updated over 32.
    auto tall = [](QRect q) { return QRect(q.x(), q.y(), q.width(), 2 * q.height()); };
    if (n.val1 < 0) {
        // every camera's items may have moved since the notice was sent: the old places clear too
        target->update();
        for (int ch = 0; ch < videos; ++ch)
            qDebug("============== update osd[%d]:show=%d ch:%d ===============", ch, n.val2, r.pos[ch]);
    } else {
        for (int ch = 0; ch < videos; ++ch) {
            // val1 is compared with the position in pos[], not with the camera number. The first
            // camera at that position is repainted.
            if (r.pos[ch] != n.val1) continue;
            target->update(tall(r.rect[ch][0]));
            break;
        }
    }
    // update() only queues a paint, so the events are processed here to show it at once. Other
    // pending events can run too, so nothing after this line may rely on earlier state.
    QCoreApplication::processEvents();
}

void TMain::noteOsdRect(const DvrNote& n)
{
    // Each value packs two 16-bit numbers, the first in the upper half: 0x00640032 gives x 100 and
    // y 50. Unsigned shifts keep large values from turning negative.
    const unsigned a = unsigned(n.val1), b = unsigned(n.val2);
    const QRect rc(int(a >> 16), int(a & 0xffff), int(b >> 16), int(b & 0xffff));
    qDebug("SIG_OSD_POS_UPDATE.. x:%d y:%d w:%d h:%d\n", rc.x(), rc.y(), rc.width(), rc.height());
    noteTarget()->update(rc);
}

void TMain::noteDecInfo(const DvrNote& n)
{
    QWidget* target = noteTarget();
    const TDVRAPI::OsdRects r = g_api.osdRects();
    const int videos = liveVideos();
    if (n.val1 < 0) {
        for (int ch = 0; ch < videos; ++ch)
            if (r.pos[ch] >= 0) target->update(r.rect[ch][7]);
    } else {
        int found = -1;
        for (int ch = 0; ch < videos; ++ch)
            if (r.pos[ch] == n.val1) found = ch;
        // With no camera at the given position nothing is updated.
        if (found >= 0) target->update(r.rect[found][7]);
    }
    QCoreApplication::processEvents();
}

void TMain::noteCell(const DvrNote& n)
{
    // Here val1 is the camera index itself, so it is checked against the array. repaint() draws at
    // once and on the main window, whatever is in front.
    if (n.val1 >= 0 && n.val1 < kDvrCameras) repaint(g_api.osdRects().rect[n.val1][1]);
}

void TMain::noteEvent(const DvrNote& n)
{
    if (n.type == SIG_POS_TEXTIN) qDebug("mainwnd==>SIG_POS_TEXTIN.. val1:%d val2:%d\n", n.val1, n.val2);
    // The target is chosen before the pop-ups are fired, so they do not influence which window is
    // repainted.
    QWidget* target = noteTarget();
    firePopup(n.type, n.val1, n.val2);
    fireSpotPopup(n.type, n.val1, n.val2);
    const int element = n.type == SIG_IO_SENSOR ? 3 : n.type == SIG_VIN_MOTION ? 4 : 5;
    // The pop-ups run for any val1; the range check protects only the array access.
    if (n.val1 >= 0 && n.val1 < kDvrCameras) target->update(g_api.osdRects().rect[n.val1][element]);
}

void TMain::noteVideoLoss(const DvrNote& n)
{
    firePopup(n.type, n.val1, n.val2);
    fireSpotPopup(n.type, n.val1, n.val2);
}

void TMain::notePanic(const DvrNote& n)
{
    qDebug("SIG_IO_PANIC.. panic:%d\n", n.val1);
    g_api.runPanic(n.val1);
    if (info()) info()->updatePanic(n.val1);
}

void TMain::noteDecDate(const DvrNote&)
{
    const TDVRAPI::DecPosition p = g_api.decPosition();
    if (info()) info()->updateDate(p.year, p.month, p.day);
}

void TMain::noteDecTime(const DvrNote&)
{
    const TDVRAPI::DecPosition p = g_api.decPosition();
    // The fraction is cut off and the seconds of the day are split: 45296 gives 12:34:56.
    const int s = int(p.seconds);
    const int h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
    // The time goes to the search window while it is visible, otherwise to the bar, never to both.
    if (visible(m_wnd[Wnd_Search]))
        wnd<TSearchWnd>(Wnd_Search)->updatePbTime(p.year, p.month, p.day, h, m, sec);
    else if (info())
        info()->updateDateTime(p.year, p.month, p.day, h, m, sec);
}

void TMain::noteDecRate(const DvrNote&)
{
    const double rate = g_api.decPosition().rate;
    std::printf("SIG_DEC_INFO_RATE.. rate:%.3f\n", rate);
    if (info()) info()->updateRate(rate);
    // Unlike the time, the rate also reaches a hidden search window.
    if (auto* s = wnd<TSearchWnd>(Wnd_Search)) s->updateRate(rate);
}

void TMain::noteDiskEvent(const DvrNote& n)
{
    if (!info()) return;
    const TDVRAPI::StorageView st = g_api.storage();
    info()->updateStrg(st.strgInfo.type, n.val2 != 0, &st.oldest, st.strgInfo.usage);
}

void TMain::noteDiskInfo(const DvrNote&)
{
    qDebug("SIG_SD_INFO.. \n");
    TSetupWnd* setup = shownSetup();
    // The storage is checked before the view is copied, so setup and the bar both show the new
    // state.
    g_api.checkStorage();
    TDVRAPI::StorageView st = g_api.storage();
    StrgInfo& s = st.strgInfo;
    if (setup) setup->reply(Act_InfoStrg, 0, &s);
    if (info()) info()->updateStrg(s.type, s.status, &st.oldest, s.usage);
}

void TMain::noteCable(const DvrNote& n)
{
    if (info()) info()->setNetState(n.val1 != 0);
}

void TMain::noteMotionTrace(const DvrNote&)
{
    TSetupWnd* setup = shownSetup();
    // The trace is fetched only when the setup window is there to take it.
    if (!setup) return;
    MotionTraceInfo trace = g_api.motionTraceInfo();
    setup->reply(Act_InfoMotion, 0, &trace);
}

void TMain::notePosUsb(const DvrNote&)
{
    qDebug("SIG_POS_USB.. \n");
    TSetupWnd* setup = shownSetup();
    if (!setup) return;
    // The scan comes first, because the copy below must hold its result.
    g_api.posScan();
    PosInfo pos = g_api.input().posInfo;
    setup->reply(Act_InfoPos, 0, &pos);
}

void TMain::noteNetAddr(const DvrNote&)
{
    TSetupWnd* setup = shownSetup();
    if (!setup) return;
    DhcpInfo dhcp = g_api.net().dhcpInfo;
    setup->reply(Act_InfoDhcp, 0, &dhcp);
    // The status window is closed three seconds later, and only when setup was there to take the
    // address.
    reqStatusHideIn(3000);
}

void TMain::noteNetState(const DvrNote& n)
{
    if (n.type == SIG_NET_DDNS) qDebug("SIG_NET_DDNS.. \n");
    // The note is const, while the reply takes a pointer to a text that it may change, so a copy
    // is passed.
    QString text = n.strm;
    if (TSetupWnd* setup = shownSetup()) setup->reply(n.type == SIG_NET_UPNP ? Act_InfoUpnp : Act_InfoDdns, 0, &text);
}

void TMain::noteStatus(const DvrNote& n)
{
    switch (n.type) {
    case SIG_STATUS_SHOW:
        emit sg_ctrlStatus(SIG_STATUS_SHOW, n.str, n.strm);
        qDebug("========= show status msg ================\n");
        break;
    case SIG_STATUS_HIDE:
        // A request to hide is also delayed by three seconds, so the last text can be read.
        reqStatusHideIn(3000);
        qDebug("========= hide status msg ================\n");
        break;
    case SIG_STATUS_TEXT:
        emit sg_ctrlStatus(SIG_STATUS_TEXT, n.str, n.strm);
        break;
    default:
        reqStatusHideIn(3000);
        break;
    }
}

void TMain::noteEmail(const DvrNote& n)
{
    // The result is recognised by comparing it with text 110 in the current language. Any other
    // result is not logged.
    if (n.strm == TString::uiText(110)) g_api.writeLog(LOG_EMAIL_SEND, strToUtf8Buf(n.strm).constData(), nullptr);
}

void TMain::noteTimeChange(const DvrNote& n)
{
    TSetupWnd* setup = shownSetup();
    // val1 is an absolute time in epoch seconds, and setTime() receives the difference. A time 100
    // seconds ahead of the clock gives 100, one behind gives a negative number. The subtraction is
    // done in 64 bits before narrowing.
    const int diff = int(qint64(n.val1) - QDateTime::currentSecsSinceEpoch());
    qDebug("SIG_NTP_TIMECHANGE.. diff:%d\n", diff);
    // The encoder is stopped while the clock jumps and started again afterwards, so this order
    // must stay.
    g_api.encStop();
    g_api.setTime(diff);
    g_api.startEncoder();
    if (setup) setup->setDtTime(n.val1, QString());
    g_api.writeLog(LOG_NTP_TIMECHANGE, nullptr, nullptr);
}

void TMain::noteSmart(const DvrNote& n)
{
    smartMessage(n.type, n.val1);
}

void TMain::noteBackupDevice(const DvrNote& n)
{
    // A hidden backup window is not told about the change.
    if (visible(m_wnd[Wnd_Backup])) wnd<TBackupWnd>(Wnd_Backup)->deviceChanged(n.val1);
}

void TMain::noteBackupProgress(const DvrNote& n)
{
    qDebug("SIG_BACKUP_PROGRESS.. rs_type:%d\n", n.rsType);
    if (auto* b = wnd<TBackupWnd>(Wnd_Backup)) b->setStatus(n.val1, n.strm);
}

void TMain::noteBackupEnd(const DvrNote& n)
{
    qDebug("SIG_BACKUP_END.. rs_type:%d\n", n.rsType);
    auto* b = wnd<TBackupWnd>(Wnd_Backup);
    if (!b) return;
    // These ends belong to the estimate or to a changed range, so the window gets the list of
    // dates and not the result of a copy.
    if (n.rsType != 0 || n.val1 == BackupEnd_RangeChanged) {
        QVector<BackupDate> dates = g_api.backup().dates;
        b->estiBackupEnd(&dates);
    } else {
        BackupDevInfo dev = chosenBackupDevice();
        // a finished copy keeps its last progress (its end text is the file's name); the others show why they ended
        b->runBackupEnd(n.val1 == 0 ? QString() : n.strm, &dev);
    }
}

void TMain::noteBackupDb(const DvrNote&)
{
    reqStatusHideIn(100);
    // A date id of -1 stays in place for live view, where no playback position exists.
    int dateId = -1, secs = 0;
    if (g_api.isPlayback()) {
        dateId = g_api.decCurDateId();
        secs = int(g_api.decPosition().seconds);
    } else {
        // In live view the range starts ten minutes ago. Adding a day before the modulo keeps it
        // positive: at 00:05:00 the result is 86100, which is 23:55:00.
        secs = (QTime::currentTime().msecsSinceStartOfDay() / 1000 - 600 + 86400) % 86400;
    }
    auto* b = wnd<TBackupWnd>(Wnd_Backup);
    if (!b) return;
    // The range is set before the dates are delivered. Its last argument, 600, is the same ten
    // minutes in seconds.
    b->setRange(dateId, secs / 3600, (secs % 3600) / 60, secs % 60, 600);
    QVector<BackupDate> dates = g_api.backup().dates;
    b->infoBackupDb(&dates);
}

void TMain::noteBackupInfo(const DvrNote& n)
{
    qDebug("SIG_BD_INFO.. win:%d act:%d, %d\n", n.val1, n.val2, int(TBackupWnd::Act_SelectExtSd));
    auto* b = wnd<TBackupWnd>(Wnd_Backup);
    if (n.val1 == Wnd_Backup) {
        // Only the answer to a device selection hides the status window; other answers just
        // refresh the progress.
        if (n.val2 == TBackupWnd::Act_SelectExtSd) emit sg_ctrlStatus(SIG_STATUS_HIDE, QString(), QString());
        BackupDevInfo dev = chosenBackupDevice();
        if (b) b->updateProgress(&dev);
    }
    // no request asked: the layer reports a stick or a disc put in or taken out (rs_type 1 the USB port, 0 the drive)
    if (n.val2 == -1 && visible(b)) {
        const BackupDevReport report = g_api.backup().report;
        const bool present =
            n.rsType == 1 ? report.dev[1].type == 2 : report.dev[0].type == 1 && report.dev[0].capacity > 0;
        b->deviceChanged(present ? 1 : 0);
    }
}

void TMain::noteBackupMedia(const DvrNote& n)
{
    if (n.type == SIG_BD_DETECT)
        qDebug("SIG_BD_DETECT!!\n");
    else
        qDebug("SIG_BD_MOUNT!! mount:%d\n", n.rsType);
    bdReply(n.type, n.val1, n.val2, n.rsType);
}

void TMain::noteRemoteSetup(const DvrNote& n)
{
    // The setup window is looked up before playback stops, and its Cancel follows afterwards.
    TSetupWnd* setup = shownSetup();
    const int rsType = n.rsType;
    stopPlayback();
    qDebug("SIG_NET_SETUP!! rs_type:%d\n", rsType);
    // the local edits are cancelled; the peer's request runs after the cancel's apply run
    if (setup) setup->sl_btnclicked(Btn_Cancel, 0);
    if (rsType == Btn_Ok || rsType == Btn_Display_Osd) osdLanguageCheck(2);
    emit sg_ctrlStatus(SIG_STATUS_SHOW, TString::uiText(277), TString::uiText(190));
    // The type is captured by value, because the work may run long after this notice has gone.
    whenApplyIdle([this, rsType] { startSetupth(rsType, 0, 0); });
}

void TMain::noteRemoteLive(const DvrNote& n)
{
    const int rsType = n.rsType, val1 = n.val1, val2 = n.val2;
    qDebug("SIG_NET_RS_SET.. rs_type:%d val1:%d val2:%d\n", rsType, val1, val2);
    // A live change neither stops playback nor closes windows. It only waits its turn behind a
    // running apply.
    whenApplyIdle([this, rsType, val1, val2] { runSetupLive(rsType, val1, val2); });
}

void TMain::noteRemoteTest(const DvrNote& n)
{
    const int rsType = n.rsType, val1 = n.val1, val2 = n.val2;
    qDebug("SIG_NET_RS_TEST.. rs_type:%d val1:%d val2:%d\n", rsType, val1, val2);
    stopPlayback();
    // Closing the windows may cancel an open setup, so the test is queued after this and not
    // before.
    closeToolWindows(false);
    whenApplyIdle([this, rsType, val1, val2] { runSetupTest(rsType, val1, val2); });
}

void TMain::noteUpgradeStart(const DvrNote&)
{
    qDebug("SIG_FU_START!!\n");
    // Playback and the tool windows end before the encoder stops. noteUpgradeEnd() with val1 0 and
    // noteUpgradeFailed() start the encoder again.
    stopPlayback();
    closeToolWindows(true);
    g_api.encStop();
}

void TMain::noteUpgradeEnd(const DvrNote& n)
{
    // With val1 0 nothing is installed; only the encoder stopped by noteUpgradeStart() is brought
    // back.
    if (n.val1 == 0) {
        g_api.startEncoder();
        return;
    }
    char version[256] = "0.0.0.0";
    // The size limits the copy to the buffer, which holds a valid default version until then.
    strToUtf8(version, n.strm, sizeof version);
    qDebug("SIG_FU_END!! fwr_ver:%s\n", version);
    readyUpgradeImage("/dvr/upgradeImage.raw", version);
    g_api.writeLog(LOG_NET_UPGRADE, nullptr, nullptr);
    // The image is prepared and the log entry written before the shutdown is requested, and the
    // flag must be set by then.
    m_exitUpgrade = 1;
    shutdownLater();
}

void TMain::noteUpgradeFailed(const DvrNote&)
{
    // Recording resumes at once, while the status text stays for another three seconds.
    g_api.startEncoder();
    reqStatusHideIn(3000);
}

void TMain::noteShutdown(const DvrNote&)
{
    // The same flag as after a finished upgrade is set, so both ways out go through
    // shutdownLater() in the same state.
    m_exitUpgrade = 1;
    shutdownLater();
}
