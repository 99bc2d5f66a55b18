// Requests of the search and playback window, the backup window and the file chooser, turned into operations of
// the device bridge and answers to the windows. GUI thread.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "dvr/dvrfilelist.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tinfo.h"
#include "toolkit/tfilewnd.h"

#include <cstdint>
#include <cstring>

namespace
{

// Some requests send a plain integer in the pointer argument. Going through intptr_t keeps the
// cast valid where pointers are wider than int, and the low bits that remain hold small negative
// values such as -1 intact.
int intParam(void* param)
{
    return int(reinterpret_cast<intptr_t>(param));
}

// Filters out requests and month indexes whose date was not filled in: a year of 0 fails the test,
// so no load is tried with it.
bool plausibleYear(int year)
{
    return year >= 1 && year <= 3000;
}

// The month index of the open database as an answer (a copy, valid while the window takes it), or none.
void replyMonth(TSearchWnd* search, int code, bool loaded)
{
    // The copy has to outlive the reply call, which gets its address. A null answer stands for "no
    // month".
    MonthIndex month = g_api.searchDb().month;
    search->reply(code, loaded ? &month : nullptr);
}

// The rate the decoder last reported.
double reportedRate()
{
    const DecInfoBlock b = g_api.decInfo();
    double rate = 0.0;
    // The rate is a double at byte 24 of the raw block. Copying the bytes avoids reading it
    // through a pointer of the wrong type or alignment.
    std::memcpy(&rate, b.raw + 24, sizeof rate);
    return rate;
}

} // namespace

// Forward from 1 the rates are 2, 4, 8 up to 64; the next would be 128, so it returns to 2. Coming
// from -4, the doubled -8 is below 2 and also gives 2. Backward from 1 the doubled 2 is above -1,
// so it starts at -1, then -2, -4 down to -64 and back to -1. A rate of 0 gives 2 or -1.
double TMain::fastRate(double current, int dir)
{
    // doubles the rate; past the end (or from the other direction) it starts again at 2 or -1
    double rate = current * 2;
    if (dir > 0) {
        if (rate < 2 || rate > 64) rate = 2;
    } else if (rate > -1 || rate < -64) {
        rate = -1;
    }
    return rate;
}

double TMain::slowRate(double current, int dir)
{
    if (dir > 0) return current == 0.5 ? 0.25 : 0.5;
    return current == -0.5 ? -0.25 : -0.5;
}

// One request of the search window, as its handler gets it.
struct SearchCall {
    int type;
    // Holds either the address of a SearchReq or an integer packed into the pointer, depending on
    // the type. A handler must use the accessor that fits its request.
    void* param;
    // May be null when the window does not exist, so handlers test it before they answer.
    TSearchWnd* search;
    double rate; // the playback rate when the request came
    const SearchReq* req() const { return static_cast<const SearchReq*>(param); }
    int value() const { return intParam(param); }
};

// The handlers of the search window's requests, one per action code, found through the table of `find`. A new
// request is a row there and a handler here.
struct TMain::SearchActs {
    using Fn = void (*)(TMain& m, const SearchCall& c);
    static Fn find(int type);

    // Serves both the time and the event request. An implausible year only takes the status pop-up
    // down and sends no answer; a failed load is answered with a null record.
    static void loadDay(TMain& m, const SearchCall& c)
    {
        const SearchReq* req = c.req();
        qDebug("Act_LoadDataTime/Evt.. req:%08x\n", unsigned(reinterpret_cast<uintptr_t>(c.param)));
        if (req) qDebug("Act_LoadDataTime/Evt.. year:%d\n", req->year);
        if (!req || !plausibleYear(req->year)) {
            emit m.sg_ctrlStatus(SIG_STATUS_HIDE, QString(), QString());
            return;
        }
        if (!g_api.loadDay(req->day, req->dayIdx, req->page, req->chkday)) {
            if (c.search) c.search->reply(TSearchWnd::Reply_Day, nullptr);
        } else if (c.search) {
            // the answer carries a copy, valid while the window takes it
            const int mode = g_api.searchDb().mode;
            // Both kinds of record go out under the same Reply_Day code, so the type behind the
            // pointer follows from the database mode alone: an item page in modes 1 and 2, a day
            // index otherwise.
            if (mode == 1 || mode == 2) {
                SearchItemPage items = g_api.searchItems();
                c.search->reply(TSearchWnd::Reply_Day, &items);
            } else {
                DayIndex day = g_api.dayIndex();
                c.search->reply(TSearchWnd::Reply_Day, &day);
            }
        }
        // Reached after a failed load too. A playback that is already running is left alone.
        if (!g_api.isPlayback()) m.runSearchPb(0, 0, 0.0);
    }
    static void loadDb(TMain&, const SearchCall& c)
    {
        const SearchReq* req = c.req();
        if (!req || !plausibleYear(req->year)) return;
        // The path sits in a fixed array, so its length is bounded by the array size in case no
        // terminator is present.
        const QByteArray path(req->dbPath, int(qstrnlen(req->dbPath, sizeof req->dbPath)));
        qDebug("TSearchWnd::Act_LoadDbTime..  szdb:%s\n", path.constData());
        // For a database under /backup/ the open one is closed and the decoder stopped before
        // anything is loaded.
        if (path.contains("/backup/")) {
            qDebug("Close DB and dec\n");
            g_api.closeDb();
            g_api.decStop();
        }
        // A running playback is held at rate 0 during the load. It is stopped altogether when the
        // request's mode differs from the open database's, which has to be compared before loadDb
        // replaces that database.
        if (g_api.isPlayback()) {
            g_api.decRate(0.0);
            if (g_api.searchDb().mode != req->mode) g_api.decStop();
        }
        if (!g_api.loadDb(req)) {
            g_api.closeDb();
            if (c.search) c.search->reply(TSearchWnd::Reply_Db, nullptr);
        } else if (c.search) {
            // The database may open and its month still fail to load; the window then gets the
            // same null answer as for a failed open.
            replyMonth(c.search, TSearchWnd::Reply_Db, g_api.loadMonth());
        }
    }
    static void moveMonth(TMain&, const SearchCall& c)
    {
        // Without a window nobody could show the new month, so the database position is not moved
        // either.
        if (!c.search) return;
        if (g_api.moveMonth(c.type == TSearchWnd::Act_NextMonth ? 1 : -1)) {
            replyMonth(c.search, TSearchWnd::Reply_Month, true);
            return;
        }
        // at the end of the database: no month, then the current one again
        c.search->reply(TSearchWnd::Reply_Month, nullptr);
        // The index may hold no usable month at all; then the null answer sent above is the last
        // word.
        if (plausibleYear(g_api.searchDb().month.year))
            replyMonth(c.search, TSearchWnd::Reply_Month, g_api.loadMonth());
    }
    static void backup(TMain& m, const SearchCall& c)
    {
        // The user's right is tested first, then whether the database was imported. Either refusal
        // shows a warning and enables the search window again, which would otherwise stay locked
        // with no backup window to release it.
        if (!g_api.userRight(2)) {
            m.showWarning(QStringList{TString::uiText(296)});
            if (c.search) c.search->setEnabled(true);
        } else if (g_api.searchDb().imported) {
            m.showWarning(QStringList{TString::uiText(342)});
            // the window disabled itself for the backup window
            if (c.search) c.search->setEnabled(true);
        } else if (QWidget* backup = m.m_wnd[Wnd_Backup]) {
            // Playback is held at rate 0, not stopped, before the backup window opens.
            if (g_api.isPlayback()) g_api.decRate(0.0);
            m.moveCenter(backup, 1);
            backup->show();
        }
    }
    static void searchOpt(TMain&, const SearchCall&)
    {
        // Without a configuration object the decoder keeps its present deinterlace setting.
        if (g_obj.config) g_api.decSetDeint(props::section<IDX_PROP_SEARCHOPT>(1)->deinterlace);
    }
    static void toPlay(TMain& m, const SearchCall& c)
    {
        // The value is a time of day in seconds, split for decStart into hours, minutes and
        // seconds: 3725 becomes 1, 2 and 5.
        const int secs = c.value();
        qDebug("TSearchWnd::Act_ToPlay.. play:%d\n", secs);
        if (!g_api.isPlayback()) {
            m.stopSeq();
            const int r = g_api.decStart(secs / 3600, secs % 3600 / 60, secs % 60, 1.0);
            // A negative result from decStart puts the information bar in mode 0, any other result
            // in mode 1.
            if (m.info()) m.info()->setMode(r < 0 ? 0 : 1);
        } else if (m.info()) {
            // Playback is already running, so the requested time is not used. The bar is only
            // brought out of its live state and given the rate the decoder reports.
            if (m.info()->isLive()) m.info()->setMode(1);
            m.info()->updateRate(reportedRate());
        }
    }
    static void exit(TMain& m, const SearchCall& c)
    {
        g_api.closeDb();
        if (c.search) c.search->resetRunning();
        // The bar and the decoder are touched only if something is playing; the mode change and
        // the log entry below follow in either case.
        if (g_api.isPlayback()) {
            if (m.info()) m.info()->setMode(0);
            g_api.decStop();
        }
        g_api.setMode(0);
        g_api.writeLog(LOG_SEARCH_STOP, nullptr, nullptr);
    }
    // A playback move the user asked for; one the decoder refuses is told, as a day without recordings is.
    static void move(TMain& m, const SearchCall& c, int keep, double rate)
    {
        // The move runs whether or not the window exists; the window matters only for telling the
        // user about a refusal.
        if (!m.runSearchPb(c.value(), keep, rate) && c.search) c.search->showNoData();
    }
    static void jump(TMain& m, const SearchCall& c) { move(m, c, 0, -1000); }
    // The new rate is worked out from the one sampled when the request arrived, so repeated
    // presses step through -1, -2, -4 and so on.
    static void fastRew(TMain& m, const SearchCall& c) { move(m, c, 1, fastRate(c.rate, -1)); }
    static void slowRew(TMain& m, const SearchCall& c) { move(m, c, 1, slowRate(c.rate, -1)); }
    static void pause(TMain&, const SearchCall& c)
    {
        printf("TSearchWnd::Act_CtrlPause.. pb_rate:%.3f\n", c.rate);
        // The step follows the direction of playback: 1 for a positive or zero rate, 0 for a
        // negative one.
        g_api.decStep(c.rate >= 0 ? 1 : 0);
    }
    static void rew(TMain& m, const SearchCall& c) { move(m, c, 1, -1.0); }
    static void play(TMain& m, const SearchCall& c)
    {
        qDebug("TSearchWnd::Act_CtrlPlay\n");
        // A value of 0 or more is passed with keep 0, as a jump does; a negative one with keep 1,
        // as the rewind and speed changes do.
        move(m, c, c.value() >= 0 ? 0 : 1, 1.0);
    }
    static void slowFwd(TMain& m, const SearchCall& c) { move(m, c, 1, slowRate(c.rate, 1)); }
    static void fastFwd(TMain& m, const SearchCall& c) { move(m, c, 1, fastRate(c.rate, 1)); }
    static void statusOn(TMain& m, const SearchCall&) { m.reqStatusShow(9, 190); }
    static void statusOff(TMain& m, const SearchCall&) { emit m.sg_ctrlStatus(SIG_STATUS_HIDE, QString(), QString()); }
    static void detectUsb(TMain& m, const SearchCall&)
    {
        m.reqStatusShow(291, 190);
        g_api.detectExtSd(Wnd_Search, TSearchWnd::Act_DetectUsb);
    }
    static void mountUsb(TMain& m, const SearchCall&)
    {
        m.reqStatusText(292, 190);
        g_api.mountExtSd(Wnd_Search, TSearchWnd::Act_MountUsb, 1, 1);
    }
    // setSplit takes the split and the channel together; -1 fills the place of the one this
    // request does not set.
    static void split(TMain& m, const SearchCall& c) { m.setSplit(c.value(), -1); }
    static void channel(TMain& m, const SearchCall& c) { m.setSplit(-1, c.value()); }
    static void pipOn(TMain& m, const SearchCall& c)
    {
        // Without a window the rectangle is empty and its corner is 0, 0.
        const QRect r = c.search ? c.search->videoRect() : QRect();
        g_api.startPbPip(r.left(), r.top());
        m.m_pipRect = r;
        // The layout is applied again only in playback mode 1, here and when the picture is
        // switched off.
        if (g_api.playback().mode == 1) g_api.dispLayout(-1, -1);
    }
    static void pipOff(TMain&, const SearchCall&)
    {
        g_api.setViw();
        if (g_api.playback().mode == 1) g_api.dispLayout(-1, -1);
    }
};

// Looks the code up row by row. Related codes may share a handler, which then tells them apart by
// the type in the call, as moveMonth does.
TMain::SearchActs::Fn TMain::SearchActs::find(int type)
{
    struct Row {
        int type;
        Fn fn;
    };
    static const Row kRows[] = {
        {TSearchWnd::Act_LoadDataTime, &loadDay}, {TSearchWnd::Act_LoadDataEvt, &loadDay},
        {TSearchWnd::Act_LoadDbTime, &loadDb},    {TSearchWnd::Act_LoadDbEvt, &loadDb},
        {TSearchWnd::Act_NextMonth, &moveMonth},  {TSearchWnd::Act_PrevMonth, &moveMonth},
        {TSearchWnd::Act_Backup, &backup},        {TSearchWnd::Act_SearchOpt, &searchOpt},
        {TSearchWnd::Act_ToPlay, &toPlay},        {TSearchWnd::Act_Exit, &exit},
        {TSearchWnd::Act_CtrlJump, &jump},        {TSearchWnd::Act_CtrlFastRew, &fastRew},
        {TSearchWnd::Act_CtrlSlowRew, &slowRew},  {TSearchWnd::Act_CtrlPause, &pause},
        {TSearchWnd::Act_CtrlRew, &rew},          {TSearchWnd::Act_CtrlPlay, &play},
        {TSearchWnd::Act_CtrlSlowFwd, &slowFwd},  {TSearchWnd::Act_CtrlFastFwd, &fastFwd},
        {TSearchWnd::Act_StatusOn, &statusOn},    {TSearchWnd::Act_StatusOff, &statusOff},
        {TSearchWnd::Act_DetectUsb, &detectUsb},  {TSearchWnd::Act_MountUsb, &mountUsb},
        {TSearchWnd::Act_Split, &split},          {TSearchWnd::Act_Channel, &channel},
        {TSearchWnd::Act_PipOn, &pipOn},          {TSearchWnd::Act_PipOff, &pipOff},
    };
    for (const Row& r : kRows)
        if (r.type == type) return r.fn;
    // the answers travel the other way
    return nullptr;
}

// Checks the code, finds its handler and gives it a call record with the window and the playback
// rate of this moment. A code without a row is ignored.
void TMain::sl_fromSearch(int type, void* param)
{
    qDebug("======== sl_fromSearch(%d, %x) ========\n", type, unsigned(reinterpret_cast<uintptr_t>(param)));
    // The range relies on the order of the action codes: one declared outside these two ends is
    // dropped here even if it has a row in the table.
    if (type < TSearchWnd::Act_LoadDataTime || type > TSearchWnd::Act_PipOff) return;
    if (const SearchActs::Fn fn = SearchActs::find(type))
        fn(*this, SearchCall{type, param, wnd<TSearchWnd>(Wnd_Search), g_api.playback().rate});
}

void TMain::sl_fromBackup(int type, void* param1, void* param2)
{
    qDebug("======== sl_fromBackup(%d, %x, %x) ========\n", type, unsigned(reinterpret_cast<uintptr_t>(param1)),
           unsigned(reinterpret_cast<uintptr_t>(param2)));
    if (type < TBackupWnd::Act_Exit || type > TBackupWnd::Act_CamMask) return;
    auto* backup = wnd<TBackupWnd>(Wnd_Backup);
    // Both arguments are decoded up front, but for the estimate and start requests the first one
    // is an address, so v1 has no meaning there.
    const int v1 = intParam(param1), v2 = intParam(param2);
    enum { Backup = 11, Wait = 190, NoData = 236, NoSpace = 237 };

    switch (type) {
    case TBackupWnd::Act_Exit:
        g_api.writeLog(LOG_BACKUP_STOP, nullptr, nullptr);
        g_api.freeBackupDates();
        g_api.umountExtSd();
        // The search window was disabled while the backup window was open; it is released only if
        // it is still on screen.
        if (QWidget* s = m_wnd[Wnd_Search]; s && s->isVisible()) s->setEnabled(true);
        break;
    case TBackupWnd::Act_DetectExtSd:
        reqStatusShow(Backup, Wait);
        g_api.detectExtSd(Wnd_Backup, TBackupWnd::Act_DetectExtSd);
        break;
    case TBackupWnd::Act_MountExtSd:
        reqStatusText(Backup, Wait);
        qDebug("TBackupWnd::Act_MountExtSd.. mount:%d bd_id:%d\n", v1, v2);
        g_api.mountExtSd(Wnd_Backup, TBackupWnd::Act_MountExtSd, v1, unsigned(v2));
        // The device report is read straight after the mount call. A first device without capacity
        // is told to the user for three seconds; otherwise a running playback is held at rate 0.
        if (v2 == 0 && g_api.backup().report.dev[0].capacity <= 0) {
            reqStatusText(Backup, NoData);
            reqStatusHideIn(3000);
        } else if (g_api.isPlayback()) {
            g_api.decRate(0.0);
        }
        break;
    case TBackupWnd::Act_SelectExtSd:
        reqStatusShow(Backup, Wait);
        g_api.selectExtSd(Wnd_Backup, TBackupWnd::Act_SelectExtSd, unsigned(v2));
        break;
    case TBackupWnd::Act_OpenDb:
        reqStatusShow(Backup, Wait);
        // Only a failure is handled here; on success the pop-up is left as it is.
        if (!g_api.openBackupDb(unsigned(v1), unsigned(v2))) {
            reqStatusText(Backup, NoData);
            reqStatusHideIn(3000);
        }
        break;
    case TBackupWnd::Act_Filter:
        g_api.setBackupFilter(unsigned(v1), v2);
        break;
    case TBackupWnd::Act_Type:
        g_api.setBackupType(v1);
        break;
    case TBackupWnd::Act_Estimate:
    case TBackupWnd::Act_Start: {
        const auto* range = static_cast<const BackupRange*>(param1);
        const bool started = type == TBackupWnd::Act_Estimate ? g_api.estimateBackup(range) : g_api.startBackup(range);
        if (!started) {
            reqStatusShow(Backup, NoSpace);
            reqStatusHideIn(3000);
            // the window entered its running state before asking
            const TDVRAPI::BackupView b = g_api.backup();
            // The window gets a pointer into this local copy, valid only during the call.
            BackupDevReport report = b.report;
            // The report is picked from two entries: device 0 uses the first, any other device the
            // second.
            const int bd = b.device == 0 ? 0 : 1;
            if (backup) backup->runBackupEnd(QString(), &report.dev[bd]);
        }
        break;
    }
    case TBackupWnd::Act_Stop:
        g_api.stopBackup();
        break;
    case TBackupWnd::Act_CamMask:
        // a camera the user may not play back is not copied out either
        if (backup) backup->setCamOff(g_api.hiddenCamMask(0) | g_api.covertCamMask(1));
        break;
    default:
        break;
    }
}

void TMain::sl_fromFile(int type, int val1, QString stPath, QString stFilter)
{
    qDebug("======== sl_fromFile(%d, %d) ========\n", type, val1);
    auto* file = static_cast<TFileWnd*>(g_obj.fileWnd);
    // The size checks stop the build when one record of a pair grows alone. They cannot see fields
    // changing places, so a change of layout has to be made in both records.
    static_assert(sizeof(FileListInfo) == sizeof(PageCounts));
    static_assert(sizeof(FileListPage) == sizeof(LogPageInfo));
    switch (type) {
    case TFileWnd::Req_List: {
        // The listing is built before the counts are read, since the counts describe it. It runs
        // even without a file window.
        g_api.fill_file(stPath, stFilter, val1);
        const PageCounts pc = g_api.jobs().pageCounts;
        const FileListInfo info{pc.total, pc.pages, pc.lines};
        if (file) file->initListview(&info);
        break;
    }
    case TFileWnd::Req_Page: {
        g_api.readDirFile(val1);
        // the bridge keeps one page record for names and log lines; its names run on into the second half
        FileListPage page;
        const LogPageInfo lines = g_api.pageInfo();
        std::memcpy(&page, &lines, sizeof page);
        if (file) file->readListview(&page);
        break;
    }
    default:
        break;
    }
}
