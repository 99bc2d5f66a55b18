// The search window's flow: the search run, opening the database, months and days, event pages, the time line's
// answers, the search text, import, options, backup, exit and play.
#include "search/tsearchwnd.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/props.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "search/tdatasetth.h"
#include "search/tsearchopt.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tposview.h"
#include "toolkit/tres.h"
#include "toolkit/ttime.h"
#include "toolkit/tvkeyboard.h"

#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{

// Settings in force, as opposed to the copy at index 0 that the options panel edits; const because
// the search only reads them.
const SearchOptProp* liveOpt()
{
    return props::section<IDX_PROP_SEARCHOPT>(1);
}

// Turns the interval combo's index into seconds through the config table, or gives 7200 while
// there is no config.
int intervalSeconds(int index)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_SEARCHOPT_DUR, index) : 7200;
}

} // namespace

TSearchWnd::TSearchWnd(QWidget* parent, int id, const QSize& size) : TDefWnd(parent, id, size)
{
    // each paint covers the window with its back picture
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TSearchWnd::~TSearchWnd() = default;

void TSearchWnd::init(QPixmap*)
{
    // The controls are created once; a repeated init only lays them out again and resets the
    // search. resetSearch comes last because it uses the controls without checking them.
    if (!m_calendar) createCtrl();
    resizeCtrl();
    placeCtrl(m_type);
    evtLanguage();
    setKeymap();
    resetSearch();
}

bool TSearchWnd::playing() const
{
    return g_api.isPlayback() != 0;
}

void TSearchWnd::stopPlayback()
{
    if (playing()) g_api.decStop();
}

// ---- showing and hiding ----

void TSearchWnd::evtShow()
{
    if (!playing()) m_pbTime.clear();
    connect(this, qOverload<int, void*>(&TSearchWnd::sg_reply), this, qOverload<int, void*>(&TSearchWnd::sl_reply),
            Qt::UniqueConnection);
    connect(m_dataset, &QThread::finished, this, &TSearchWnd::sl_datasetThEnd, Qt::UniqueConnection);
    send(Act_PipOn);
    // The reset and the first load run only while m_running is 0. Otherwise the window comes back
    // with the mode, day and list it had.
    const bool fresh = m_running == 0;
    if (fresh) {
        m_type = -1;
        m_overlaySkip = 1;
        resetSearch();
        g_api.setThumbnail(m_ch, intervalSeconds(m_interval));
        placeCtrl(m_type);
        setKeymap();
        // resetSearch has just cleared the loaded flags, so this request goes out without force.
        dbload(0, 0);
    }
    if (m_opt) {
        const QSize screen = screenSize();
        m_opt->move((screen.width() - m_opt->width()) / 2, (screen.height() - m_opt->height()) / 2);
    }
    if (!focusedCtrl() && m_combo[Cb_Mode]) m_combo[Cb_Mode]->setFocus(Qt::OtherFocusReason);
    if (fresh) g_api.setMode(1);
    QTimer::singleShot(20, this, &TSearchWnd::sl_timeoutMsg);
    m_running = 1;
}

void TSearchWnd::evtHide()
{
    send(Act_PipOff);
    // The options panel is a window of its own and has to be hidden explicitly.
    if (m_opt && m_opt->isVisible()) m_opt->hideWnd();
}

void TSearchWnd::connectTo()
{
    for (TButton* b : m_btn)
        if (b) connect(b, &TButton::sg_clicked, this, &TSearchWnd::sl_btnclicked, Qt::UniqueConnection);
    for (TCombo* c : m_combo)
        connect(c, &TCombo::sg_changeIndex, this, &TSearchWnd::sl_changeIndex, Qt::UniqueConnection);
    connect(m_edit, &TEdit::sg_clicked, this, &TSearchWnd::sl_edclicked, Qt::UniqueConnection);
    connect(m_calendar, &TCalendar::sg_dblclicked, this, &TSearchWnd::sl_dblclicked, Qt::UniqueConnection);
    connect(m_calendar, &TCalendar::sg_state, this, &TSearchWnd::sl_state, Qt::UniqueConnection);
    connect(m_calendar, &TCalendar::sg_dayindex, this, &TSearchWnd::sl_dayindex, Qt::UniqueConnection);
    connect(m_listView, &TListView::sg_notify, this, &TSearchWnd::sl_fromlist, Qt::UniqueConnection);
    connect(m_listView, &TListView::sg_clicked, this, &TSearchWnd::sl_clickedList, Qt::UniqueConnection);
    connect(m_lineGraph, &TLineGraph::sg_request, this, &TSearchWnd::sl_fromlinegraph, Qt::UniqueConnection);
    connect(m_opt, &TSearchOpt::sg_request, this, &TSearchWnd::sl_fromOpt, Qt::UniqueConnection);
    if (auto* file = qobject_cast<TFileWnd*>(g_obj.fileWnd))
        connect(file, &TFileWnd::sg_reply, this, &TSearchWnd::sl_fromFile, Qt::UniqueConnection);
}

void TSearchWnd::disconnectFrom()
{
    for (TButton* b : m_btn)
        if (b) disconnect(b, &TButton::sg_clicked, this, &TSearchWnd::sl_btnclicked);
    for (TCombo* c : m_combo) disconnect(c, &TCombo::sg_changeIndex, this, &TSearchWnd::sl_changeIndex);
    // Null for signal and slot drops every connection from that control to this window, whichever
    // ones connectTo made.
    disconnect(m_edit, nullptr, this, nullptr);
    disconnect(m_calendar, nullptr, this, nullptr);
    disconnect(m_listView, nullptr, this, nullptr);
    disconnect(m_lineGraph, nullptr, this, nullptr);
    disconnect(m_opt, nullptr, this, nullptr);
    disconnect(m_dataset, &QThread::finished, this, &TSearchWnd::sl_datasetThEnd);
    disconnect(this, qOverload<int, void*>(&TSearchWnd::sg_reply), this, qOverload<int, void*>(&TSearchWnd::sl_reply));
    if (auto* file = qobject_cast<TFileWnd*>(g_obj.fileWnd)) disconnect(file, nullptr, this, nullptr);
    // The keyboard and message window are shared and get connected on demand, not in connectTo, so
    // a request left open is cut off here.
    if (auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard)) disconnect(kb, nullptr, this, nullptr);
    if (m_msgConnected) {
        if (auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd)) disconnect(msg, nullptr, this, nullptr);
        m_msgConnected = false;
    }
    // With no request open, sl_reply discards a keyboard answer.
    m_reqId = -1;
}

// ---- the search run ----

void TSearchWnd::resetSearch()
{
    const SearchOptProp* s = liveOpt();
    const int mode = s ? std::clamp(s->mode, 0, 4) : 0;
    m_timeDbLoaded = m_evtDbLoaded = 0;
    m_readDay = 1;
    // -1 stands for the last page, the same value sl_fromlist uses for Notify_Last.
    m_page = -1;
    m_pageCount = 0;
    m_keptDayIdx = -1;
    m_position = 0;
    m_evtType = s ? std::clamp(s->type, 0, 5) : 0;
    m_ch = s ? std::max(0, s->channel) : 0;
    m_interval = s ? std::clamp(s->interval, 0, 4) : 4;
    std::memset(m_szdb, 0, sizeof m_szdb);
    m_itemTexts.clear();
    {
        // Unblocked, setting the index could run sl_changeIndex, which would start a forced load
        // in the middle of the reset.
        const QSignalBlocker quiet(m_combo[Cb_Mode]);
        m_combo[Cb_Mode]->setCurrentIndex(mode);
    }
    m_calendar->setToday();
    m_calendar->clearMarks();
    m_calendar->setMarkMode(1);
    m_lineGraph->reset();
    m_listView->reset();
    m_posView->clear();
    setType(mode);
    // the stored channel is a camera (0 = camera 1); the event list's entry 0 is "All"
    const int chEntry = (mode <= 2) ? m_ch + 1 : m_ch;
    for (int i : {Cb_Event, Cb_Channel, Cb_Interval}) {
        const QSignalBlocker quiet(m_combo[i]);
        const int v = i == Cb_Event ? m_evtType : i == Cb_Channel ? chEntry : m_interval;
        // A value beyond the list selects the last entry, and an empty list gets -1.
        m_combo[i]->setCurrentIndex(std::min(v, m_combo[i]->count() - 1));
    }
    // From here m_ch is a list entry in modes 0 to 2 and a camera index in modes 3 and 4. Stored
    // channel 2 becomes entry 3 in mode 1, which dbload turns back into channels[2].
    if (mode <= 2) m_ch = chEntry;
    if (mode >= 3) m_lineGraph->setRows(1, m_ch);
}

void TSearchWnd::fillSearchText(SearchReq& req) const
{
    // cut on a whole character
    strToUtf8(req.text, m_edit->text(), int(sizeof req.text));
}

// Requests the month index of a database; the answer comes back through sl_reply to replyLoadDb,
// which then picks a day. Event modes (1 and 2) and the other modes have separate loaded flags, so
// without force a database already asked for is not asked for again. A nonzero keepDate stays on
// the calendar's present date; zero moves to the latest day with recordings.
void TSearchWnd::dbload(int force, int keepDate)
{
    m_keptDate = m_calendar->date();
    m_keepDate = keepDate;
    m_readDay = 1;
    SearchReq req;
    // Fields that the current mode doesn't fill go out as 0.
    std::memset(&req, 0, sizeof req);
    int code = Act_LoadDbTime;
    if (m_type == 1 || m_type == 2) {
        if (m_evtDbLoaded && !force) return;
        m_evtDbLoaded = 1;
        code = Act_LoadDbEvt;
        // Text search fixes the event type at 4 and sends the text instead of a channel choice.
        if (m_type == 2) {
            req.evtType = 4;
            fillSearchText(req);
        } else {
            req.evtType = m_evtType;
            // m_ch 0 is "All" and sets each channel; m_ch 3 sets channels[2] alone.
            for (int c = 0; c < kSearchChannels; ++c) req.channels[c] = (m_ch == 0 || c == m_ch - 1) ? 1 : 0;
        }
    } else {
        if (m_timeDbLoaded && !force) return;
        m_timeDbLoaded = 1;
    }
    send(Act_StatusOn);
    const QDate d = m_calendar->date();
    req.mode = std::max(0, m_type);
    req.itemsPerPage = LinesPerPage;
    req.year = d.year();
    req.month = d.month();
    req.day = d.day();
    req.chkday = 1;
    std::memcpy(req.dbPath, m_szdb, sizeof req.dbPath);
    // Keeps the path terminated even if the copied bytes fill the field.
    req.dbPath[sizeof req.dbPath - 1] = 0;
    qDebug("dbload..  type:%d m_szdb:%s m_ch:%d\n", code, m_szdb, m_ch);
    g_api.setThumbnail(m_ch, -1);
    // Set before the request leaves, so sl_today refuses to load a day until the answer clears it.
    m_dbPending = true;
    sendReq(code, req);
}

// Requests one day, or one page of its events. Year and month come from the calendar but the day
// from the argument, and dayidx is -1 unless the user chose an index through sl_dayindex.
void TSearchWnd::sl_today(int day, int dayidx)
{
    qDebug("TSearchWnd::sl_today.. day;%d dayidx:%d\n", day, dayidx);
    // a day asked for while a database is being loaded (the mode changed meanwhile) would be looked for in none: the
    // database's answer loads its day
    if (m_dbPending) {
        qDebug("sl_today.. the database is still loading\n");
        return;
    }
    SearchReq req;
    std::memset(&req, 0, sizeof req);
    req.mode = std::max(0, m_type);
    if (m_type == 1) {
        req.evtType = m_evtType;
    } else if (m_type == 2) {
        req.evtType = 4;
        fillSearchText(req);
    }
    const QDate d = m_calendar->date();
    req.itemsPerPage = LinesPerPage;
    req.year = d.year();
    req.month = d.month();
    req.day = day;
    req.dayIdx = dayidx;
    req.page = m_page;
    // 1 for a newly chosen day, 0 when sl_fromlist merely turns a page of the same day.
    req.chkday = m_readDay;
    std::memcpy(req.dbPath, m_szdb, sizeof req.dbPath);
    req.dbPath[sizeof req.dbPath - 1] = 0;
    g_api.setThumbnail(m_ch, -1);
    sendReq((m_type == 1 || m_type == 2) ? Act_LoadDataEvt : Act_LoadDataTime, req);
    m_keepDate = 0;
}

void TSearchWnd::sl_timeout()
{
    // a window closed meanwhile (exit, log-out, upgrade) loads no day and leaves the status box alone
    if (!isVisible()) return;
    // The day is read when the timer fires, not when it was started, so a second pick made within
    // the delay wins.
    sl_today(m_keptDay, m_keptDayIdx);
}

void TSearchWnd::sl_timeoutMsg()
{
    if (!isVisible()) return;
    send(Act_StatusOff);
}

void TSearchWnd::sl_aboutUsb()
{
    send(Act_MountUsb);
}

// ---- answers ----

void TSearchWnd::sl_reply(int type, void* param)
{
    switch (type) {
    case Reply_Db:
        replyLoadDb(static_cast<const MonthIndex*>(param));
        break;
    case Reply_Day:
        replyLoadData(param);
        break;
    case Reply_Month:
        replyLoadMonth(static_cast<const MonthIndex*>(param));
        break;
    case Act_DetectUsb:
        // Import goes in steps: the detect answer leads, half a second later, to the mount
        // request, whose answer opens the file window below.
        QTimer::singleShot(500, this, &TSearchWnd::sl_aboutUsb);
        break;
    case Act_MountUsb:
        if (auto* file = qobject_cast<TFileWnd*>(g_obj.fileWnd)) {
            file->setTitle(TString::uiText(31));
            // importPath puts the same folder in front of the chosen name, so the two must stay
            // alike.
            file->setPath(QStringLiteral("/backup"), QStringLiteral("*.exe"));
            file->centerOn(this);
            file->show();
        }
        break;
    default:
        break;
    }
}

// The title is a text number while the lines are finished strings. The user's answer reaches this
// window only if sg_request was connected beforehand, as sl_timeoutOverlap does.
void TSearchWnd::showMessage(int title, const QStringList& lines, int buttons)
{
    auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd);
    if (!msg) return;
    msg->setTitle(TString::uiText(title));
    msg->setLines(lines);
    msg->setButtons(buttons);
    msg->centerOn(this);
    msg->show();
}

void TSearchWnd::showNoData()
{
    showMessage(9, QStringList{TString::uiText(236)}, 1);
}

void TSearchWnd::showNoDay()
{
    // nothing of the day shown before stays: the window shows no day
    m_lineGraph->clearCells();
    m_lineGraph->refresh();
    m_listView->clear();
    m_listView->renewalSliderPuck(0);
    m_listView->refresh();
    m_posView->clear();
    m_posView->refresh();
    m_itemTexts.clear();
    // Also disables paging, since sl_fromlist returns when there are no pages.
    m_pageCount = 0;
    send(Act_StatusOff);
    showNoData();
}

// Adds marks but removes none, so the callers clear the old month's marks first.
void TSearchWnd::showMonth(const MonthIndex& month)
{
    m_calendar->setMonth(month.year, month.month);
    for (int d = 0; d < 32; ++d)
        if (month.count[d]) m_calendar->setDayMark(d, month.count[d]);
}

// Marks the month, selects a day and schedules its loading. The delayed slots read m_keptDay and
// m_keptDayIdx, so both are set before a timer starts.
void TSearchWnd::replyLoadDb(const MonthIndex* month)
{
    qDebug("Act_ReplyLoadDb.. param:%08x\n", unsigned(reinterpret_cast<uintptr_t>(month)));
    m_dbPending = false;
    if (!month) {
        m_calendar->clearMarks();
        m_calendar->refresh();
        showNoDay();
        return;
    }
    m_calendar->clearMarks();
    showMonth(*month);
    int day = 0, mark = 0;
    if (m_keepDate && m_keptDate.isValid()) {
        day = m_keptDate.day();
        // The clamp keeps the index inside the 32 entries of count.
        mark = month->count[std::clamp(day, 0, 31)];
    } else {
        // Searches backwards for the latest recorded day: with counts on the 3rd and the 17th, it
        // picks the 17th.
        for (int d = 31; d >= 1; --d)
            if (month->count[d]) {
                day = d;
                mark = month->count[d];
                break;
            }
    }
    m_calendar->refresh();
    m_keepDate = 0;
    // Reached when the month has no recordings and no date was kept; no day is selected or loaded.
    if (day <= 0) {
        send(Act_StatusOff);
        return;
    }
    m_keptDay = day;
    m_keptDayIdx = -1;
    m_calendar->setDay(day);
    m_calendar->selectDay(day);
    m_calendar->refresh();
    // A count of 1 loads the day directly, while 2 or more puts a question to the user first. A
    // count of 0 can only come from a kept date, because the backward search stops at nonzero
    // days.
    if (mark == 1) {
        QTimer::singleShot(1000, this, &TSearchWnd::sl_timeout);
    } else if (mark >= 2) {
        QTimer::singleShot(700, this, &TSearchWnd::sl_timeoutOverlap);
    } else {
        // a date without recordings has nothing to load
        showNoDay();
    }
}

void TSearchWnd::sl_timeoutOverlap()
{
    if (!isVisible()) return;
    auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd);
    if (!msg) return;
    // Connected just for this question; sl_fromMsg disconnects again, so answers to other messages
    // don't start a load.
    connect(msg, &TMsgWnd::sg_request, this, &TSearchWnd::sl_fromMsg, Qt::UniqueConnection);
    m_msgConnected = true;
    showMessage(9, QStringList{TString::uiText(362), TString::uiText(363) + QStringLiteral("?")}, 3);
}

void TSearchWnd::sl_fromMsg(int id)
{
    if (auto* msg = qobject_cast<TMsgWnd*>(g_obj.msgWnd)) disconnect(msg, &TMsgWnd::sg_request, this, nullptr);
    m_msgConnected = false;
    // OK loads the day kept by replyLoadDb. Other answers leave it unloaded, so the status box has
    // to be closed here.
    if (id == TMsgWnd::Answer_Ok)
        QTimer::singleShot(500, this, &TSearchWnd::sl_timeout);
    else
        send(Act_StatusOff);
}

void TSearchWnd::replyLoadData(const void* data)
{
    qDebug("Act_ReplyLoadData.. param:%08x\n", unsigned(reinterpret_cast<uintptr_t>(data)));
    m_dbPending = false;
    if (!data) {
        showNoDay();
        return;
    }
    m_dayData = data;
    // In event modes the data is a page of items and is listed at once. Otherwise it is a day
    // index handed to the dataset thread: if fillDay returns true, the status box stays until
    // sl_datasetThEnd, and if it returns false, it is closed here.
    if (m_type == 1 || m_type == 2) {
        listEventPage(*static_cast<const SearchItemPage*>(data));
    } else if (!m_dataset->fillDay(m_lineGraph, static_cast<const DayIndex*>(data), m_type, m_ch,
                                   dvrprops::videos(1))) {
        send(Act_StatusOff);
    }
    // the answer is valid only during this call
    m_dayData = nullptr;
}

// Fills the list with one page of events. Row i of the list, its line value and m_itemTexts[i]
// belong to the same event, which sl_clickedList relies on to find the text.
void TSearchWnd::listEventPage(const SearchItemPage& page)
{
    qDebug("Act_ReplyDay.. Event.. page:%d cntpage:%d\n", page.page, page.pages);
    // The request may have asked for page -1, so the actual number is taken from the answer.
    setPage(page.page);
    m_pageCount = std::max(0, int(page.pages));
    m_listView->renewalSliderPuck(m_pageCount);
    m_listView->clear();
    m_posView->clear();
    m_posView->refresh();
    m_itemTexts.clear();
    // Limits the count to the size of the item and text arrays.
    const int count = std::clamp(int(page.count), 0, int(kItemsPerPageMax));
    for (int i = 0; i < count; ++i) {
        const SearchItem& it = page.items[i];
        uint32_t word = 0;
        std::memcpy(&word, &it, 4);
        // An event shorter than a second is listed as 00:01; 75 seconds reads 01:15.
        const int d = std::max(1, int(it.duration));
        // The seconds sit above bit 0: a second2 of 91 gives 45.
        const int sec = (it.second2 >> 1) & 0x7f;
        // Numbering runs on across pages, which count from 0: with 10 lines per page, the third
        // row of page 2 would be 10 * 2 + 1 + 2 = 23.
        QString line = QString::asprintf("%04d %02d:%02d:%02d (%02d:%02d) ", LinesPerPage * page.page + 1 + i, it.hour,
                                         it.minute, sec, d / 60, d % 60);
        line += g_api.eventItemText(&it);
        // qstrnlen stops at kItemTextSize, so a text that fills its slot without a terminator
        // isn't read past the end.
        const QString text = QString::fromUtf8(page.texts[i], int(qstrnlen(page.texts[i], kItemTextSize)));
        if (m_type == 2) {
            // The list gets the text on one line, with tabs for line feeds; m_itemTexts keeps the
            // line feeds for sl_clickedList to split on.
            QString flat = text;
            flat.replace(QLatin1Char('\n'), QLatin1Char('\t'));
            line += QStringLiteral("     ") + flat;
        }
        m_itemTexts << text;
        m_listView->addItem(line);
        // The second of the day, used later as the play position: 01:02:05 becomes 3725.
        m_listView->setLineValue(i, it.hour * 3600 + it.minute * 60 + sec);
    }
    m_listView->refresh();
    m_listView->moveSliderPuck(std::max(0, int(page.page)));
    send(Act_StatusOff);
}

// Changing the month swaps the calendar's marks and requests no day, so the list or time line
// keeps what it shows until the user picks one.
void TSearchWnd::replyLoadMonth(const MonthIndex* month)
{
    qDebug("Act_ReplyLoadMonth.. param:%08x\n", unsigned(reinterpret_cast<uintptr_t>(month)));
    if (!month) {
        send(Act_StatusOff);
        showNoData();
        return;
    }
    m_calendar->clearMarks();
    showMonth(*month);
    m_calendar->refresh();
}

// Runs when the dataset thread has finished and closes the status box that replyLoadData left
// open.
void TSearchWnd::sl_datasetThEnd()
{
    send(Act_StatusOff);
    m_calendar->clearFocus();
}

// ---- the calendar, the list and the time line ----

void TSearchWnd::sl_dblclicked(QDate date)
{
    m_keptDay = date.day();
    m_keptDayIdx = -1;
    m_readDay = 1;
    m_page = -1;
    m_calendar->selectDay(date.day());
    m_calendar->refresh();
    send(Act_StatusOn);
    QTimer::singleShot(100, this, &TSearchWnd::sl_timeout);
}

void TSearchWnd::sl_dayindex(int idx)
{
    m_keptDay = m_calendar->date().day();
    m_keptDayIdx = idx;
    m_readDay = 1;
    m_page = -1;
    send(Act_StatusOn);
    QTimer::singleShot(100, this, &TSearchWnd::sl_timeout);
}

void TSearchWnd::sl_state(int dir)
{
    send(dir == TCalendar::Step_NextMonth ? Act_NextMonth : Act_PrevMonth);
}

void TSearchWnd::sl_fromlist(int action, int val)
{
    // The page count comes from the last event page listed; with none there is nothing to turn.
    if (m_pageCount <= 0) return;
    // An m_page of -1 counts as page 0 here. Prev and Next wrap around: with 5 pages, Prev on page
    // 0 goes to 4 and Next on page 4 goes to 0.
    const int cur = std::max(0, m_page);
    switch (action) {
    case TListView::Notify_First:
        m_page = 0;
        break;
    case TListView::Notify_Prev:
        m_page = cur == 0 ? m_pageCount - 1 : cur - 1;
        break;
    case TListView::Notify_Next:
        m_page = cur >= m_pageCount - 1 ? 0 : cur + 1;
        break;
    case TListView::Notify_Last:
        m_page = -1;
        break;
    case TListView::Notify_Page:
        m_page = std::clamp(val, 0, m_pageCount - 1);
        break;
    default:
        return;
    }
    // Same day, other page, so the request goes out with chkday 0.
    m_readDay = 0;
    QTimer::singleShot(100, this, &TSearchWnd::sl_timeout);
}

void TSearchWnd::sl_clickedList(int val)
{
    // A negative value carries no time to play from.
    if (val < 0) return;
    qDebug("TSearchWnd::sl_clickedList val:%d\n", val);
    m_position = val;
    // in text search the chosen line's text, a line per line feed
    if (m_type == 2) {
        m_posView->clear();
        // The signal brings the event's time and not its row, so the row is found again by its
        // line value.
        for (int i = 0; i < m_itemTexts.size(); ++i)
            if (m_listView->lineValue(i) == val) {
                for (const QString& l : m_itemTexts[i].split(QLatin1Char('\n'))) m_posView->addLine(l);
                break;
            }
        m_posView->refresh();
    }
    send(Act_CtrlPlay, val);
}

void TSearchWnd::sl_fromlinegraph(int type, int tm)
{
    qDebug("TSearchWnd::sl_fromlinegraph.. type:%d tm:%d\n", type, tm);
    // Moving the cursor sets the position and the time field, and jumps only if playback is
    // already running; Req_Play asks for playback from that time.
    if (type == TLineGraph::Req_Cursor) {
        m_position = tm;
        m_gotoTime->setTime(QTime(0, 0).addSecs(tm));
        if (playing()) send(Act_CtrlJump, tm);
    } else if (type == TLineGraph::Req_Play) {
        m_position = tm;
        send(Act_CtrlPlay, tm);
    }
}

void TSearchWnd::sl_changeIndex(int id, int idx)
{
    qDebug("TSearchWnd::sl_changeIndex.. id:%d idx:%d\n", id, idx);
    switch (id) {
    case Cb_Mode:
        if (idx < 0) return;
        // Layout and type change before dbload, which chooses the request by m_type. The load is
        // forced because the new mode's database may already count as loaded, and it keeps the
        // date.
        placeCtrl(idx);
        setType(idx);
        dbload(1, 1);
        setKeymap();
        m_combo[Cb_Mode]->setFocus(Qt::OtherFocusReason);
        break;
    case Cb_Event:
        m_evtType = std::max(0, idx);
        dbload(1, 1);
        break;
    case Cb_Channel:
        // Picking the channel already in use must not reload the database or stop playback.
        if (idx < 0 || idx == m_ch) return;
        m_ch = idx;
        qDebug("Cb_Channel.. m_ch:%d\n", m_ch);
        if (m_type >= 3) m_lineGraph->setRows(1, m_ch);
        dbload(1, 1);
        stopPlayback();
        break;
    case Cb_Interval:
        if (idx < 0) return;
        m_interval = idx;
        // The interval affects the thumbnails alone, so no database is reloaded.
        g_api.setThumbnail(m_ch, intervalSeconds(idx));
        stopPlayback();
        break;
    default:
        break;
    }
}

// ---- search text, import, options ----

void TSearchWnd::sl_edclicked(int id)
{
    if (id != 0) return;
    auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard);
    if (!kb) return;
    // Marks the search text as the open request; sl_reply accepts an answer only while this is 0.
    m_reqId = 0;
    connect(kb, &TVKeyboard::sg_reply, this, qOverload<int, QString>(&TSearchWnd::sl_reply), Qt::UniqueConnection);
    kb->setTitle(TString::uiText(376));
    kb->setMaxLength(64);
    kb->setText(m_edit->text());
    kb->setPasswordMode(0);
    kb->centerOn(this);
    kb->show();
}

void TSearchWnd::sl_reply(int id, QString str)
{
    qDebug("TSearchWnd::sl_reply.. id:%d m_reqId:%d\n", id, m_reqId);
    // one entry per connection
    if (auto* kb = qobject_cast<TVKeyboard*>(g_obj.keyboard))
        disconnect(kb, &TVKeyboard::sg_reply, this, qOverload<int, QString>(&TSearchWnd::sl_reply));
    // The request is used up before the checks, so a second answer finds -1 and is ignored.
    const int req = m_reqId;
    m_reqId = -1;
    if (req != 0 || id != 0) return;
    // the text the request can carry, cut on a whole character
    char cut[64];
    // The edit field gets the cut text rather than the typed one, so what is shown matches what is
    // searched for.
    strToUtf8(cut, str, int(sizeof cut));
    const QString text = QString::fromUtf8(cut);
    // Unchanged text would only repeat the same search.
    if (text == m_edit->text()) return;
    m_edit->setText(text);
    dbload(1, 1);
}

// Builds the database path for a chosen file, or returns an empty array if the name is refused.
// Separators, "." and ".." are refused so that the result names an entry directly in the backup
// folder.
QByteArray TSearchWnd::importPath(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QByteArray();
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QByteArray();
    const QByteArray path = "/backup/" + name.toUtf8();
    // The folder prefix takes 8 bytes, leaving 55 for the name, counted in UTF-8 bytes and not in
    // characters.
    if (path.size() > 63) return QByteArray();
    return path;
}

void TSearchWnd::sl_fromFile(QString name)
{
    if (name.isEmpty()) return;
    const QByteArray path = importPath(name);
    if (path.isEmpty()) {
        showMessage(31, QStringList{TString::uiText(204)}, 1);
        return;
    }
    // The copy below brings no terminator; the zeros written here supply it and wipe the rest of a
    // longer earlier path.
    std::memset(m_szdb, 0, sizeof m_szdb);
    std::memcpy(m_szdb, path.constData(), size_t(path.size()));
    // Forced because another database may already be loaded; date 0 opens the new one on its
    // latest recorded day.
    dbload(1, 0);
}

// Settles the edits made in the options panel: OK applies and saves them before Act_SearchOpt is
// sent, and any other answer reverts the edit copy, so the next opening doesn't show the dropped
// choices.
void TSearchWnd::sl_fromOpt(int code)
{
    if (!g_obj.config) return;
    if (code == TSearchOpt::Reply_Ok) {
        g_obj.config->apply(IDX_PROP_SEARCHOPT, nullptr, nullptr, 1);
        g_obj.config->save(IDX_PROP_SEARCHOPT);
        send(Act_SearchOpt);
    } else {
        g_obj.config->revert(IDX_PROP_SEARCHOPT);
    }
}
