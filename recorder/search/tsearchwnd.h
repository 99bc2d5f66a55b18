#pragma once

#include "dvr/dvrsearch.h"
#include "toolkit/tdefwnd.h"

#include <QDate>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class QMouseEvent;
class TButton;
class TCalendar;
class TCombo;
class TDatasetTh;
class TEdit;
class TLineGraph;
class TListView;
class TPosView;
class TSearchOpt;
class TTime;

// The search and playback window (window id 6, the output's size): opens the search database (the recorder's or
// one imported from USB), shows its months on the calendar, a day as a time line or a paged event list, and starts
// and steers playback, shown in the window's video area. Every database and playback step is a request to the
// main window (sg_request), answered through reply, always with a copy the window reads during the call.
// GUI thread; the time line is filled by TDatasetTh.
class TSearchWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum {
        Act_LoadDataTime = 45,
        Act_LoadDataEvt,
        Act_LoadDbTime,
        Act_LoadDbEvt,
        Act_NextMonth,
        Act_PrevMonth,
        Act_Backup,
        Act_SearchOpt,
        Act_ToPlay,
        Act_Exit,
        Act_CtrlJump,
        Act_CtrlFastRew,
        Act_CtrlSlowRew,
        Act_CtrlPause,
        Act_CtrlRew,
        Act_CtrlPlay,
        Act_CtrlSlowFwd,
        Act_CtrlFastFwd,
        // answers: the month index of a database just loaded, a day's index or items, the month index moved to
        Reply_Db = 63,
        Reply_Day = 64,
        Reply_Month = 65,
        Act_StatusOn = 66,
        Act_StatusOff,
        Act_DetectUsb,
        Act_MountUsb,
        Act_Split,
        Act_Channel,
        Act_PipOn,
        Act_PipOff,
    };
    enum { Cb_Mode, Cb_Event, Cb_Channel, Cb_Interval, Cb_Count };
    enum {
        Btn_Goto,
        Btn_Refresh,
        Btn_Option,
        Btn_Backup,
        Btn_Import,
        Btn_Exit,
        Btn_Play,
        Btn_Ch0 = 7,
        Btn_Split0 = 27,
        Btn_Pb0 = 39,
        Btn_Count = 45,
    };
    enum { LinesPerPage = 6, KeymapSize = 55, Labels = 10 };

    TSearchWnd(QWidget* parent, int id, const QSize& size);
    ~TSearchWnd() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Called by the main window.
    void reply(int type, void* param) { emit sg_reply(type, param); }
    void resetRunning() { m_running = 0; }
    QRect videoRect() const;
    void updatePbTime(int year, int month, int day, int hour, int minute, int second);
    void updateRate(double rate);
    // "No Data" over the window: nothing to play where it was asked.
    void showNoData();

    void createCtrl();
    void setType(int type);
    void placeCtrl(int type);
    void setKeymap();
    void resizeCtrl();
    void resetSearch();
    void dbload(int force, int keepDate);
    void setPage(int page) { m_page = page; }
    // The import path for a chosen file name: "/backup/<name>", or empty when the name is not a plain file name
    // or the path would not fit the 63 bytes of the database path.
    static QByteArray importPath(const QString& name);
    // The speed text of a playback rate.
    static QString rateText(double rate);

signals:
    void sg_request(int type, void* param);
    void sg_reply(int type, void* param);

public slots:
    void sl_btnclicked(int id, int val);
    void sl_changeIndex(int id, int idx);
    void sl_edclicked(int id);
    void sl_dblclicked(QDate date);
    void sl_state(int dir);
    void sl_dayindex(int idx);
    void sl_fromlist(int action, int val);
    void sl_clickedList(int val);
    void sl_fromlinegraph(int type, int tm);
    void sl_fromOpt(int code);
    void sl_fromFile(QString name);
    void sl_reply(int id, QString str);
    void sl_reply(int type, void* param);
    void sl_fromMsg(int id);
    void sl_datasetThEnd();
    void sl_timeout();
    void sl_timeoutOverlap();
    void sl_timeoutMsg();
    void sl_aboutUsb();
    void sl_today(int day, int dayidx);
    void sl_init() { init(nullptr); }
    void sl_changeMonth(QDate) {}
    void sl_fromBackup(int, void*, void*) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void send(int type, intptr_t value = 0) { emit sg_request(type, reinterpret_cast<void*>(value)); }
    void sendReq(int type, const SearchReq& req) { emit sg_request(type, const_cast<SearchReq*>(&req)); }
    // "No Data" for an answer without a day: the day shown before is cleared.
    void showNoDay();
    void showMessage(int title, const QStringList& lines, int buttons);
    void replyLoadDb(const MonthIndex* month);
    void replyLoadData(const void* data);
    void replyLoadMonth(const MonthIndex* month);
    void showMonth(const MonthIndex& month);
    void listEventPage(const SearchItemPage& page);
    void fillChannelList(bool withAll);
    void fillSearchText(SearchReq& req) const;
    bool playing() const;
    void stopPlayback();
    QWidget* focusedCtrl() const;
    int videos() const;
    QSize screenSize() const;
    void setTypeVisible(int type);
    void paintBack();

    // Tests reach the fields through testsupport/searchpeer.h.
    friend class TSearchWndPeer;

    // state
    int m_type = -1;
    int m_timeDbLoaded = 0;
    // a database load was asked for and nothing answered since: a day is loaded once it is, from its answer
    bool m_dbPending = false;
    int m_evtDbLoaded = 0;
    int m_ch = 0;
    int m_interval = 0;
    int m_evtType = 0;
    const void* m_dayData = nullptr; // set during an answer 64 only
    int m_keptDayIdx = -1;
    int m_keptDay = 1;
    int m_page = -1;
    int m_pageCount = 0;
    int m_readDay = 1;
    int m_position = 0;
    char m_szdb[64] = {};
    int m_running = 0;
    int m_reqId = -1;
    int m_keepDate = 0;
    QDate m_keptDate;
    int m_overlaySkip = 0;
    double m_rate = 0.0; // last rate handed over
    QString m_pbTime;
    QString m_rateText;
    QStringList m_itemTexts; // the text of each item of the event page shown (text search)

    // controls
    TCombo* m_combo[Cb_Count] = {};
    TEdit* m_edit = nullptr;
    TTime* m_gotoTime = nullptr;
    TButton* m_btn[Btn_Count] = {};
    TCalendar* m_calendar = nullptr;
    TLineGraph* m_lineGraph = nullptr;
    TListView* m_listView = nullptr;
    TPosView* m_posView = nullptr;
    TSearchOpt* m_opt = nullptr;
    TDatasetTh* m_dataset = nullptr;
    KeymapEntry m_keymap[KeymapSize];
    QRect m_label[Labels];
    QRect m_pbTimeRect;
    QRect m_rateRect;
    // the background, painted when the window first paints after a resize (1920 x 1080: 8 MB the start need not hold)
    QImage m_backBuf;
    bool m_backStale = true;

    std::unique_ptr<QIcon> m_iconPush;
    std::unique_ptr<QIcon> m_iconSplit[12];
    std::unique_ptr<QIcon> m_iconPb[6];
    bool m_msgConnected = false;
};
