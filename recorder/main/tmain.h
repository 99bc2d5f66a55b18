#pragma once

#include "toolkit/tdefwnd.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <vector>

class QMenu;
class QWheelEvent;
class QPainter;
class TInfo;
class TSetupWnd;
struct UserProp;
class TSetupth;
class TVideoMix;

// Window ids of the main window's table.
enum {
    Wnd_Info,
    Wnd_Msg,
    Wnd_VKeyboard,
    Wnd_VKeyNumboard,
    Wnd_File,
    Wnd_Backup,
    Wnd_Search,
    Wnd_Setup,
    Wnd_Login,
    Wnd_Status,
    Wnd_Ptz,
    Wnd_Zoom,
    Wnd_Split,
    Wnd_Audio,
    Wnd_Main,
    Wnd_MainMenu,
    Wnd_SetupMenu,
    Wnd_Count = 19
};

// The main window: full screen, window id 14, over the device's video. Owns the tool windows of its table, the
// menus and the settings-apply thread object; keeps the screen regions the windows cover, the live layout
// choices, pop-ups, audio and keys; owns the run's ending flags, which main reads after the event loop. GUI thread.
class TMain : public TDefWnd
{
    Q_OBJECT
public:
    // When the windows the first screen does not show (file chooser, setup, search, backup, PTZ, zoom and log-in)
    // are made: at once, or right after the first paint, so that the live screen shows sooner. Asking for one of
    // them (wnd) or the start of the device makes them at once.
    enum class Build { Now, AfterFirstPaint };

    TMain(QWidget* parent, int id, const QSize& size, Build build = Build::Now);
    ~TMain() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override {}
    void evtResize() override {}
    void evtPaint(QPaintEvent*) override {}
    void evtKeyup(int) override {}
    void evtKeydown(int key) override;
    void evtLanguage() override;
    bool evtFilter(QEvent*) override { return true; }

    void createWnd();
    // Makes the windows left for after the first paint; does nothing once they are made.
    void createLaterWnd();
    void buildMenu();
    void runMenu(const QString& action, int data);
    bool needLogin(const QString& action) const;
    void shutdownLater();
    void changeDisplay(int copy);
    void moveCenter(QWidget* w, int copy);
    void setStatusText(const QString& text, const QString& title);

    // Screen regions and the information bar.
    void showInfoBar(int show, int force);
    bool isInfoVisible() const;
    bool anyWndVisible() const;

    // Live layouts, sequence, pop-ups and audio.
    void setSplit(int split, int num);
    void seqLayout(int);
    void stopSeq();
    void seqTick();
    void firePopup(int type, int ch, int state);
    void fireSpotPopup(int type, int ch, int state);
    void popupTick();
    void spotPopupTick();
    bool popupAllowed() const;
    void setAudio(int ch);
    void applyAudio(int copy, int reload);
    void muteAudio();

    // Keys and playback.
    void runDecKey(int key, int type);
    // Plays from `secs` of the day the search shows (mode 0 moves a running playback there); false when the
    // decoder refused the start or the move, which then changes no rate.
    bool runSearchPb(int secs, int mode, double rate);
    void serviceKey(int key);

    // Writes the upgrade panel picture for the firmware installer.
    void readyUpgradeImage(const char* path, const char* version);

    // Device notifications, the tick, device keys and the log-in (menu, notify and tick modules).
    void routeKey(int state, int key);
    // The tool window that takes a key now (id in *windowId, -1 none): the one holding an open list, else the
    // active one; null when neither is shown.
    QWidget* keyWindow(int* windowId) const;
    // Keys of a USB keyboard take the way of the board's keys (routeKey), but for text typed into an entry line, a
    // window that takes typed text first, and the desktop keys that stand for board keys; the desktop wheel is the
    // jog dial where the device layer takes it.
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool wheelJog(QWheelEvent* e);
    void remoteId(int id, int sel);
    void tick();
    void reloadAutoOut();
    void stopPlayback();
    void closeToolWindows(bool forUpgrade);
    void smartMessage(int type, int mask);
    void bdReply(int type, int val1, int val2, int result);
    // Runs work at once when the settings-apply thread is idle, otherwise right after its run ends.
    void whenApplyIdle(const std::function<void()>& work);
    // The log-out of the menu's Lock and of the auto-logout.
    void logout(unsigned logCode);
    // Setup requests and the settings-apply thread.
    int runSetupLive(int type, int val1, int val2);
    int runSetupTest(int type, int val1, int val2);
    // The steps the settings-apply thread runs on the GUI thread after a push: the OSD flag of the live copy, the
    // live audio channel (kept even when setAudio refuses it), and the log-out of a logged-in user whose record the
    // new user list `now` emptied (`before` names them in the log).
    void osdChanged(int on);
    void audioChanged(int ch);
    void logoutRemovedUser(const UserProp& now, const UserProp& before);
    int loginUser() const { return m_loginUser; }
    // The settings-apply thread object, null before createWnd.
    TSetupth* setupth() const { return m_setupth; }
    // The run's ending, read by main after the event loop: a firmware upgrade is to be installed, or the power
    // switched off.
    int exitUpgrade() const { return m_exitUpgrade; }
    int exitPowerOff() const { return m_exitPowerOff; }
    // Switches the texts to the edit copy's OSD language when it differs from the one in force; local (1) also
    // refreshes the storage text at the next tick and lets the windows re-translate at once, remote (2) does not.
    void osdLanguageCheck(int local);
    // Starts a request of the settings-apply thread (a page id, 1 OK, 2 CANCEL, 78 import of the file `name`, 79
    // defaults), or queues it behind the run that is going. langCheck: 0 none, else osdLanguageCheck's argument,
    // made when the run starts.
    void startSetupth(int flag, int val1, int val2, const QString& name = QString(), int langCheck = 0);
    // Playback rates of the search window's fast and slow keys, from the current rate; dir 1 forward, -1 back.
    static double fastRate(double current, int dir);
    static double slowRate(double current, int dir);

    TInfo* info() const;
    template <typename T> T* wnd(int id)
    {
        if (!m_wnd[id] && m_laterWnd) createLaterWnd();
        return static_cast<T*>(m_wnd[id]);
    }

signals:
    void sg_init();
    void sg_shutdown();
    void sg_afterShow(int id, int bshow);
    void sg_ctrlStatus(int f, QString strt, QString strm);

public slots:
    void sl_initDvr();
    void sl_shutdown();
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_afterShow(int id, int bshow);
    void sl_mMainshowtm();
    void sl_mMainshow();
    void sl_mMainhide();
    void sl_mSetupshowtm();
    void sl_mSetupshow();
    void sl_mSetuphide();
    void sl_fromLogin(int type, int loginIdx);
    void sl_fromInfobar(int type);
    void sl_fromSetup(int type, int val1, int val2);
    // The setup requests that carry a file name or path (log and configuration export, import, upgrade).
    void sl_fromSetupText(int type, QString text, int val2);
    void sl_fromSearch(int type, void* param);
    void sl_fromBackup(int type, void* param1, void* param2);
    void sl_fromPtz(int type, int val, int val2);
    void sl_fromZoom(int type, int val1, int val2, int val3);
    void sl_fromDvr(int type, int val1, int val2, int rs_type = 0, QString str = QString(), QString strm = QString());
    void sl_ctrlStatus(int f, QString strt, QString strm);
    void sl_fromFile(int type, int val1, QString stPath, QString stFilter);
    void sl_setupThEnd();
    void sl_hideStatus();
    void sl_fromPwdVK(int idx, QString str);
    void sl_showInfo();
    void sl_timeoutAudiosave();
    void sl_applyEnded();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The on-screen layer of the live screen: black where the video shows, the cameras' titles and marks.
    void paintOsd(QPainter& p, const QRect& area);
    void moveEvent(QMoveEvent* e) override;

private:
    // A settings-apply request waiting for the running one (m_setupQueue).
    struct SetupRequest {
        int flag;
        int val1;
        int val2;
        QString name;
        int langCheck;
    };
    // A device notification as sl_fromDvr received it. sl_fromDvr routes each code through the table of
    // noteHandler to one handler below (tmain_notify.cpp): a new code is a row there and, if needed, a handler here.
    struct DvrNote {
        int type, val1, val2, rsType;
        QString str, strm;
    };
    using NoteHandler = void (TMain::*)(const DvrNote&);
    static NoteHandler noteHandler(int type);
    // The search window when it is shown, else the main window: where OSD repaints go.
    QWidget* noteTarget() const;
    // The setup frame when it is shown, else null.
    TSetupWnd* shownSetup() const;
    void noteKey(const DvrNote& n);
    void noteRemoteId(const DvrNote& n);
    void noteTick(const DvrNote& n);
    void noteOsd(const DvrNote& n);
    void noteOsdRect(const DvrNote& n);
    void noteDecInfo(const DvrNote& n);
    void noteCell(const DvrNote& n);
    void noteEvent(const DvrNote& n);
    void noteVideoLoss(const DvrNote& n);
    void notePanic(const DvrNote& n);
    void noteDecDate(const DvrNote& n);
    void noteDecTime(const DvrNote& n);
    void noteDecRate(const DvrNote& n);
    void noteDiskEvent(const DvrNote& n);
    void noteDiskInfo(const DvrNote& n);
    void noteCable(const DvrNote& n);
    void noteMotionTrace(const DvrNote& n);
    void notePosUsb(const DvrNote& n);
    void noteNetAddr(const DvrNote& n);
    void noteNetState(const DvrNote& n);
    void noteStatus(const DvrNote& n);
    void noteEmail(const DvrNote& n);
    void noteTimeChange(const DvrNote& n);
    void noteSmart(const DvrNote& n);
    void noteBackupDevice(const DvrNote& n);
    void noteBackupProgress(const DvrNote& n);
    void noteBackupEnd(const DvrNote& n);
    void noteBackupDb(const DvrNote& n);
    void noteBackupInfo(const DvrNote& n);
    void noteBackupMedia(const DvrNote& n);
    void noteRemoteSetup(const DvrNote& n);
    void noteRemoteLive(const DvrNote& n);
    void noteRemoteTest(const DvrNote& n);
    void noteUpgradeStart(const DvrNote& n);
    void noteUpgradeEnd(const DvrNote& n);
    void noteUpgradeFailed(const DvrNote& n);
    void noteShutdown(const DvrNote& n);

    // The handlers of the setup frame's and the search window's requests, one per code, each found through a table
    // (tmain_setup.cpp, tmain_search.cpp): a new request is a row and a handler there.
    struct SetupActs;
    struct SearchActs;
    // The context menu's entries (runMenu, needLogin): a row each with its log-in, its right and its handler
    // (tmain_menu.cpp).
    struct MenuActs;

    // Any window of the table other than the main window is shown.
    bool toolWndVisible() const;
    // The message window with one button and the warning title, over one text or several lines.
    void showWarning(const QString& text);
    void showWarning(const QStringList& lines);
    void showLogin(bool centred);
    void endPlayback();
    void startupSmartCheck();
    void channelEntry(int d);
    void playbackKey(int key);
    void showLayoutPage(int lay, int page);
    void updateStorageBar();
    void setupRequest(int type, int val1, int val2, const QString& text);
    void beginSetupth(const SetupRequest& r);
    void setupShutdown();
    void setupUpgrade(const QString& path);
    // The status pop-up of the request handlers, by text ids.
    void reqStatusShow(int title, int text);
    void reqStatusText(int title, int text);
    void reqStatusHideIn(int ms);

    // Tests reach the fields below through testsupport/mainpeer.h.
    friend class TMainPeer;

    // Windows and screen (tmain.cpp, tmain_screen.cpp): the menus, the tool windows of the table and the regions
    // they cover, the picture-in-picture area, the information bar, the output's stacking and the pointer.
    QMenu* m_menu = nullptr;
    QMenu* m_setupMenu = nullptr;
    QWidget* m_wnd[Wnd_Count] = {};
    // the windows of Build::AfterFirstPaint are still to be made
    bool m_laterWnd = false;
    QRect m_pipRect{0, 0, -1, -1};
    QRegion m_rgn[Wnd_Count];
    // the screen as the output shows it: the windows' stacking, and where the layer mixes the video, the picture
    TVideoMix* m_mix = nullptr;
    QPoint m_menuPos{0, 0};
    QPoint m_mousePos{0, 0};
    QRect m_infoRect{0, 0, -1, -1};
    int m_ready = 0;
    int m_osdOn = 0;

    // Sequence, pop-ups and audio (tmain_live.cpp).
    int m_seqOn = 0;
    int m_seqCount = 0;
    int m_nMainSeqDur = 1;
    int m_popupCount = 0;
    int m_popupCh = -1;
    int m_spotCount = 0;
    int m_spotCh = -1;
    int m_audioCh = -1;

    // Keys (tmain_keys.cpp; the keyboard, the wheel and the remote id in tmain_tick.cpp).
    QString m_svcDigits;
    QTime m_chKeyTime;
    int m_nChKey = 0;
    int m_pendingKey = 0;
    int m_idCount = 0;
    int m_typedKey = 0;     // the keyboard key a window took as typed, until its release
    int m_wheel = 0;        // wheel turn not yet a whole notch
    bool m_wheelJog = true; // the device layer takes the wheel as the jog

    // Log-in (tmain_menu.cpp; the auto-logout in tmain_tick.cpp): the user, the menu action waiting for it.
    int m_loginUser = 0;
    int m_loginSel = 0;
    int m_loggedIn = 0;
    int m_autoOut = 0;
    int m_idleTicks = 0;
    QString m_pendingMenu;
    int m_pendingData = 0;

    // Settings apply (tmain_setup.cpp): the thread object, the requests waiting for the running one, the work
    // waiting for its run to end (remote setup after a local CANCEL), the storage text's refresh at the tick.
    TSetupth* m_setupth = nullptr;
    QList<SetupRequest> m_setupQueue;
    std::vector<std::function<void()>> m_afterApply;
    int m_strgTick = 0;

    // The run's ending (exitUpgrade, exitPowerOff).
    int m_exitUpgrade = 0;
    int m_exitPowerOff = 0;
};
