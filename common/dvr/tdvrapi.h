#pragma once

#include "dvr/dvrrecords.h"
#include "dvr/dvrsig.h"
#include "dvr/dvrstate.h"

#include "libdal/dalrecords.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

class QImage;
class QPainter;
class QRect;
class QWidget;
class TDvrTh;
class TPtztourth;
class TLog;
struct CameraEntry;
struct RecordEntry;

// The device bridge: the one object through which the program calls the device layer and receives its callbacks.
// Lives in the GUI thread; operations are also called from the settings-apply, worker and callback threads.
class TDVRAPI : public QObject
{
    Q_OBJECT
public:
    explicit TDVRAPI(QObject* parent = nullptr);
    ~TDVRAPI() override;

    void init();
    void setSendTo(QWidget* w) { m_sendTo = w; }
    void setOsdLock(int on) { m_live.osdLock = on; }
    int cellOfChannel(int ch) const;
    // Any thread. For the text-input codes `line` is the text the device gave; it travels as a copy.
    void notify(int type, int val1, int val2, int p = 0, const char* line = nullptr);

    // Capabilities and recording control.
    static int getCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout);
    static double estimateStreamRate(int ref_fps, int res, int quality, double fps);
    static double estimateRecordRate(const RecordEntry* entries);
    static QSize outputSize(int copy);
    void setVgaRes(int res);
    static int initVideoType();
    void startEncoder();
    int encStop();
    int encRefresh();
    int runPanic(int panic);
    static void checkDead();
    int numLayoutBigCam(int layout);
    int alphaFill(int x, int y, int w, int h, int alpha);
    int setAlpha(int x, int y, int w, int h, int level);

    // Process, watchdog and device stop.
    static int daemonize(int argc, char** argv);
    static int initProcess();
    static void msleep(int ms);
    int enableWdt(int on);
    int setWdttime(int seconds);
    void clearWdt();
    void dvrfinish();
    int serviceReset(int kind, int unused = 0);
    int resetPtzTour(int ch);
    void runBuzzer(int on);

    // Channel visibility, user rights, layouts, OSD pictures and the spot output (GUI thread unless said).
    void setLoginUser(const char* id);
    int userRight(int n);
    uint32_t covertCamMask(int exceptAdmin);
    uint32_t hiddenCamMask(int withDisabled);
    int isHidden(int ch);
    // Kept from the logged-in user (rights, disabled or covert); lost video does not count.
    bool isWithheld(int ch);
    int numLayoutCam(int lay);
    int needLayoutSwitch(int lay);
    int numLayoutSwitch(int lay);
    int findSplitSw(int lay, int ch);
    void makeChain(int lay, int page, int32_t* chain);
    int layoutAt(int n);
    int findCell(int x, int y);
    void dispLayout(int lay, int page);
    void showFullCell(int ch);
    void endFullCell();
    void zoomCell(int ch);
    void startPip(int sx, int sy, int ch, int fmot);
    void showAllCells();
    void zoom(int factor, int x, int y);
    void mkLayoutOsd();
    // Any thread: pictures are drawn under m_picLock.
    void drawOutlinedText(int ch, const QString& text, QImage* picture);
    void drawInfoText(int ch, const QString& text);
    void drawTextIn(int ch, const char* text, TextOverlay* ov);
    int alphaFillOsd(int x, int y, int w, int h, int alpha);
    int alphaCopy(const QImage* picture, int x, int y, int sx, int sy, int w, int h);
    void spotSetdevice();
    void runSpot();
    void nextSpot();
    void popupSpot(int ch);
    // Name picture of camera ch (200 x 20), made on first use.
    QImage* namePicture(int ch);
    QImage* infoPicture(int ch);

    // Pushes settings section idx of copy (1 the live copy) to the device: the one push of each section, which the
    // settings-apply thread calls for every section of a page that changed. 1 when the section has a push, 0 when
    // the device does not follow it. The settings-apply and network threads, under the settings lock.
    int pushSection(int idx, int copy = 1);

    // Cameras, colour, motion and privacy to the device (GUI and settings-apply threads).
    void camSetdevice(int redraw);
    void spotOsd(int ch);
    void colorSetdevice(int ch, int orig);
    void colorcontrol(int ch, int action, int value);
    void motionSetdevice(int copy);
    void motionArea(int ch);
    void motionSens(int ch);
    void motionTrace(int ch);
    void setPrivacy(int ch, int copy);
    // Keys, front panel, remote control, sensors, text input, encoder and decoder callbacks, the OSD state, alarm
    // outputs, buzzer and audio. The run* handlers and Cb* trampolines run on the device layer's callback threads.
    static int CbIo(void* ctx, int type, int val1, int val2);
    static int CbTestIo(void* ctx, int type, int val1, int val2);
    static int CbVin(void* ctx, int type, int val1, int val2, void* data);
    static int CbPos(void* ctx, int type, int val1, int val2, const char* text);
    static int CbEncCfg(void* ctx, const struct tm* now, EncCamCfg* answer);
    static int CbEncNotify(void* ctx, int type, int val1, int val2, const char* msg);
    static int CbDecInfo(void* ctx, int type, const DecInfo* info);
    int runIo(int type, int val1, int val2);
    int runTestIo(int type, int val1, int val2);
    int runVin(int type, int val1, int val2, void* data);
    int runPos(int type, int ch, int value, const char* text);
    int runEncCfg(const struct tm* now, EncCamCfg* answer);
    int runEncNotify(int type, int val1, int val2, const char* msg);
    int runDecInfo(int type, const DecInfo* info);
    // Information line of a playback channel: size, frame rate, quality and audio, or "No Data".
    QString decInfoText(int ch, const DecChannelInfo& e);
    static int keyCode(int code);
    static QString keyName(int key);
    void textAreaRect(int ch);
    void clearTextArea(int ch, TextOverlay* ov);
    // One tick of the text-input display times (I/O thread, before SIG_IO_MOVE goes out).
    void textInCountdown();
    void storageJobText(int kind, const char* msg);
    void updateOsdIcons(int on);
    void setOsdOn(int on);
    void initOsd();
    void fireAlarmout(int sig, int ch, int level);
    void freeAlarmout();
    void sensorSetdevice();
    void ctrlSetdevice();
    void audioSetdevice();
    int setAout(int ch);
    int testAout(int ch);
    int posScan();
    int posSetdevice();
    // The motion trace last reported, copied under the OSD lock.
    MotionTraceInfo motionTraceInfo();
    // The decoder block, copied under the OSD lock.
    DecInfoBlock decInfo();
    // The playback position the decoder callback last wrote (date, seconds of the day, rate), under the OSD lock.
    struct DecPosition {
        int year = 0, month = 0, day = 0;
        double seconds = 0.0, rate = 0.0;
    };
    DecPosition decPosition();

    // Event log.
    void writeLog(unsigned type, const char* text, const char* contents);

    // Search database reader and the output mode (GUI thread).
    int loadDb(const SearchReq* req);
    int monthIndex(int year, int month);
    int loadMonth();
    int moveMonth(int dir);
    int loadDay(int day, int dayIdx, int page, int chkday);
    int loadday();
    int loadDayevent();
    int loadDayIndex();
    void closeDb();
    QString eventItemText(const SearchItem* item);
    bool openDb(int mode, const char* path);
    void setMode(int f);
    void clearTextOverlays(int videos);

    // Playback control (GUI thread; decStep and decRate also on the I/O callback thread).
    int isPlayback() const { return m_play.playing; }
    int decCurDateId();
    void decStop();
    void decStopLive();
    void decStep(int dir);
    void decRate(double rate);
    int decPos(int secs);
    void decSetDeint(int value);
    int decStart(int hour, int min, int sec, double rate);
    int testDecStart();
    void setThumbnail(int ch, int dur);
    int setViw();
    int startPbPip(int x, int y);

    // Network services, accounts, clock, status texts and remote-setup packets.
    void userSetdevice();
    void netuserSetdevice();
    int login(const char* id);
    void portSetdevice(int a, int b);
    void addrSetdevice();
    int emailSetdevice(int live);
    void encnSetdevice();
    void ddnsSetdevice();
    int upnpSet(int on, int live);
    void dtSetdevice();
    bool checkMasterPwd(const char* text);
    double netBwKbps();
    int checkIp();
    int getClientInfo();
    void writeWebAccount();
    void setTime(int diff);
    // The device clock in seconds since 1970: the time setTime moves.
    qint64 clockSeconds() const;
    int rtcSeconds();
    int testEmail();
    int syncNtp();
    int testUpnp();
    int testDdns();
    int checkDdns(QString& text);
    int checkUpnp(QString& text);
    QString diskStatusText();
    QString scanBd();
    // Queues a text for the remote-setup peer while its test runs. Any thread.
    void queueTestResult(const QString& text);
    int runNese(int type, const void* info, const char* state);
    int runNet(int kind, void* a, void* b, int c);
    int runNetpack(int cmd, int len, const uchar* data, NetReply* nr);
    // Device-layer callbacks of the network services and the network; the context is the bridge.
    static int CbNese(void* ctx, int type, const void* info, const char* state);
    static int CbNet(void* ctx, int type, const void* data, void* reply, int value);

    // Device start-up (GUI thread, once each, in this order with setSendTo between).
    int coreInit();
    // The same with the given command line, the program name first.
    int coreInit(const QStringList& args);
    int dvrinit();
    static int getVctl(QString& mac, int& numVin, int& ntsc);
    // Event e-mail lines of the GUI-thread stage of the device notifications.
    void writeEmailLog(int type, int val1, int val2, const char* text);

    // Long jobs of the worker thread and the paged lists (GUI thread). A job returns 0 when started, -1 when
    // refused (another job runs, or the name is not a plain file name).
    int saveLog(const char* name);
    int exportConf(const char* name);
    // Any thread: one status text of the running job.
    void jobStatusText(const QString& text);
    void fill_file(const QString& path, const QString& filter, int lines);
    void readDirFile(int page);
    void setLogPaging(int lines);
    void logPageText(int page);
    int lastLoginUser();

    // Pan-tilt-zoom control, presets and tours (GUI and settings-apply threads).
    int ptzControl(int cam, int cmd, int arg, int speed);
    void ptzSetdevice(int ch, int copy);
    void presetSetdevice(int ch);
    int startPtzTour(int ch);
    void resumePtzTour(int ch);

    // Firmware upgrade from the backup medium and over the network.
    static void fwrVersion(const char* name, char* out, int size);
    int upgradeExtSd(const char* fname);
    int netFustart();
    // Network thread: the end of a network upgrade, text "fname:%s size:%d ver:%s".
    int netFuend(const char* text, int valid);

    // Backup media and the backup engine (GUI thread; umountExtSd also on the worker thread).
    int isBackupBusy(int kind);
    int detectExtSd(int win, int act);
    int selectExtSd(int win, int act, unsigned bd);
    int mountExtSd(int win, int act, int mount, unsigned bd);
    void umountExtSd();
    int openBackupDb(unsigned camOff, unsigned audOff);
    void freeBackupDates();
    void setBackupFilter(unsigned camOff, int audOff);
    int setBackupType(int type);
    int estimateBackup(const BackupRange* range);
    int startBackup(const BackupRange* range);
    int stopBackup();
    // A copy for readers on any thread, under the backup lock: the date list, the last range of the device layer,
    // the device report, and the device chosen (0 the disc, 1 the USB device).
    struct BackupView {
        QVector<BackupDate> dates;
        BackupRange range{};
        BackupDevReport report{};
        int device = 0;
    };
    BackupView backup() const;
    // Backup callback handlers (the device layer's backup thread) and their trampolines; the context is the bridge.
    void runBackup(int type, int info, const BackupRange* range, const char* status);
    void runTestBackup(int type, int info, const BackupRange* range, const char* status);
    static int CbBackup(void* ctx, int type, int info, const BackupRange* range, const char* status);
    static int CbTestBackup(void* ctx, int type, int info, const BackupRange* range, const char* status);

    // Disks and S.M.A.R.T. (GUI thread; checkSmart also on the encoder callback thread, the pushes also on
    // TSetupth).
    void checkStorage();
    void fsckStorage();
    int formatStorage(int disk, int flag);
    void strgSetdevice();
    void smartSetdevice();
    // Rebuilds the S.M.A.R.T. summary from the disk list of the last checkStorage and returns it.
    SmartInfo checkSmart();
    // A copy for readers on any thread, under the storage lock: the disk check, the S.M.A.R.T. summary and midnight
    // of the oldest recording's date.
    struct StorageView {
        StrgInfo strgInfo{};
        SmartInfo smartInfo{};
        QDateTime oldest;
    };
    StorageView storage() const;

    // Factory board test (GUI thread; the run*/Cb* handlers on the device layer's callback threads).
    int dvrTestInit(int argc, char** argv);
    void testNetwork(int fixed);
    // Writes the factory marker and arms a 3-second watchdog (ok != 0), or removes the marker. 0 when done.
    int setBoardOk(int ok);
    QString testAlarmOut(int step);
    int testLed(int on);
    int testEncStart();
    int testEncStop();
    int testLayout(int layout);
    int testOutputs();
    int setEthAddr(const QString& mac, int vin = 0, int ntsc = 0);
    static int CbTestNet(void* ctx, int type, const void* data, void* reply, int value);
    static int CbTestEncCfg(void* ctx, const struct tm* now, EncCamCfg* answer);
    static int CbTestEncNotify(void* ctx, int type, int val1, int val2, const char* msg);
    int runTestEncCfg(EncCamCfg* answer);
    int runTestEncNotify(int type, int val1, int val2, const char* msg);

    TDvrTh* worker() const { return m_dvrTh; }
    // Ends the job and tour threads and waits for them. GUI thread; before the settings, the texts or the device
    // layer they use are torn down (the bridge itself outlives the device layer's own statics).
    void stopThreads();
    TPtztourth* tourThread() const { return m_tourTh; }
    TLog* log() const { return m_log; }

signals:
    void sg_dvrNotify(int type, int val1, int val2, int rs_type = 0, QString str = QString(), QString strm = QString());
    void sg_fromDvr(int type, int val1, int val2, int p, QByteArray line = QByteArray());
    void sg_decInfo(int ch, QString text);

public slots:
    void sl_fromDvr(int type, int val1, int val2, int p, QByteArray line = QByteArray());
    void sl_thFinished();
    void sl_decInfo(int ch, QString text);

public:
    // Copies of the bridge's state for the windows, one snapshot per family, taken under its lock where it has one:
    // no caller holds a pointer into the bridge after a call returns. A new reader adds a field to its family's
    // snapshot, not a public member; a large record gets a reader of its own.
    // The view on the main output (layout and page), and the one a pop-up or a full-cell view goes back to.
    struct View {
        int layout = 1;
        int page = 0;
    };
    struct LiveViews {
        View live;
        View saved;
    };
    LiveViews liveViews() const { return {{m_live.layout, m_live.sw}, {m_live.savedLayout, m_live.savedPage}}; }
    void saveView(const View& v)
    {
        m_live.savedLayout = v.layout;
        m_live.savedPage = v.page;
    }
    // Where each camera's OSD items (1..8) stand and which cell shows it (-1 none), copied under m_picLock.
    struct OsdRects {
        int pos[kDvrCameras];
        QRect rect[kDvrCameras][8];
    };
    OsdRects osdRects();
    // Paints the cells' OSD items and the text overlay of the first `videos` cameras, under m_picLock: the
    // pictures stay the bridge's. GUI thread (the painter's).
    void drawOsd(QPainter* p, int videos);
    VoutCaps voutCaps() const { return m_caps.vout; }
    // The input family: 1 while the last key came from the remote control, the text-input ports of the last scan
    // (posScan).
    struct InputView {
        int fromRemote = 0;
        PosInfo posInfo{};
    };
    InputView input() const { return {m_input.fromRmc, m_input.posInfo}; }
    // The network records, under their lock: the address, the network status with its clients.
    struct NetView {
        DhcpInfo dhcpInfo{};
        NetStatusInfo netStatus{};
    };
    NetView net() const;
    // The output mode (0 live), the decoder's rate and the deinterlace setting last given to it (isPlayback: whether
    // the decoder plays).
    struct PlaybackView {
        int mode = 0;
        double rate = 0.0;
        int deint = 0;
    };
    PlaybackView playback() const { return {m_play.mode, m_play.rate, m_play.deint}; }
    // The open search database: its mode, whether it came from a path of the request, and its last month answer.
    struct SearchDbView {
        int mode = 0;
        bool imported = false;
        MonthIndex month{};
    };
    SearchDbView searchDb() const { return {m_search.searchMode, m_search.importedDb != 0, m_search.monthIdx}; }
    // Its last day and list answers, large: copied only where one is answered.
    DayIndex dayIndex() const { return m_search.dayIndex; }
    SearchItemPage searchItems() const { return m_search.items; }
    // The long jobs: the paging of the folder listing or the event log, 1 once a firmware upgrade has begun, and
    // the disk mounts the board test's encoder handler has seen.
    struct JobsView {
        PageCounts pageCounts{};
        int upgradeStarted = 0;
        int testMounts = 0;
    };
    JobsView jobs() const { return {m_jobs.pageCounts, m_jobs.fUpgrade, m_jobs.testMounts}; }
    // The page last read, large: copied only where it is answered.
    LogPageInfo pageInfo() const { return m_jobs.pageInfo; }
    // The program's ending: the long job ends first, so a firmware it installed is known. GUI thread.
    void finishJobs();
    // Holds the settings lock (see m_settingsLock) for as long as the lock lives.
    std::unique_lock<std::mutex> lockSettings() { return std::unique_lock<std::mutex>(m_settingsLock); }

    using PicLocker = std::unique_lock<std::recursive_mutex>;

private:
    // The bridge's own tests and the fixtures reach the families directly (testsupport/dvrpeer.h).
    friend class TDvrApiPeer;
    // the bridge's worker thread marks the end of a firmware upgrade
    friend class TDvrTh;

    QWidget* m_sendTo = nullptr;
    char m_loginUser[16] = {};
    int m_wdtOn = 0;
    // read by the I/O callback thread
    std::atomic<int> m_panicOn{0};
    StartState m_start;
    CapsState m_caps;
    LiveState m_live;
    // guards drawing into the pictures of m_live and the OSD state the callback threads share with the GUI thread
    // (camera status and items, the text overlay, the motion trace, the decoder block). Standard mutexes, so that
    // ThreadSanitizer sees them.
    std::recursive_mutex m_picLock;
    // guards m_input.alarmCount (I/O, video-input, encoder and text-input threads, and the settings pushes)
    std::mutex m_alarmLock;
    // The settings lock: the settings-apply thread and the network thread's remote setup each hold it for the whole
    // of one request, while they change the settings copies and push them, so that the two never interleave.
    std::mutex m_settingsLock;
    InputState m_input;
    SearchState m_search;
    PlaybackState m_play;
    BackupState m_backup;
    NetState m_net;
    StorageState m_storage;
    JobState m_jobs;

    // The start of a network-service test (false, after "DVR Busy!!", when another runs) and its end.
    static bool beginTest(TDVRAPI* api, const QString& title);
    static void endTest(TDVRAPI* api, const QString& title, const QString& text, bool keepForPeer);
    // The commands of a remote-setup packet, one step each (tdvrapi-dal/netpack.cpp).
    struct Netpack;
    // Steps of runBackup: the date list of a backup database read again, the no-space message and the job's end.
    void storeBackupDates();
    void backupNoSpace();
    // A disk mount the encoder reported: the disk check read again and, after a restart, the recording started.
    void diskMounted(int type);
    void runDecDateTime(const DecInfo* info);
    void runDecTextIn(int ch, const DecInfo* info);

    // What a remote-setup packet asks of the live view: a camera's privacy, motion area or motion trace pushed from
    // the edit copy, the layout on the output, and showing one.
    void remoteCameraPush(int act, int cam);
    void remoteLayout(int* layout, int* page);
    void remoteShowLayout(int layout, int page);

    // The main output in layout lay at page, and the cells' OSD placed for it.
    void showLayout(int lay, int page);
    // The output's cells into m_live.vidwnd (under m_picLock); the device layer's result.
    int readLayoutCells();
    // Name label of camera ch and its width; an empty label without an entry.
    void drawCameraName(int ch, const CameraEntry* entry);
    // Asks the windows to repaint rectangle r of the OSD.
    void notifyRepaint(const QRect& r);
    // The same for what a text-input area covered before and after a redraw.
    void notifyTextRepaint(const TextArea& before, const TextArea& after);

    // Steps of dvrinit.
    void unpackRemoteSetup();
    void storePtzDrivers();
    void storeTimeZones();
    void storeMacAddress();
    void storeMotionGrid(const EncoderCaps& enc);
    void clearState();
    void closeLog();

    TDvrTh* m_dvrTh = nullptr;
    TPtztourth* m_tourTh = nullptr;
    TLog* m_log = nullptr;
};

extern TDVRAPI g_api;

// The board test's network callback handler (through TDVRAPI::CbTestNet); always -1.
int dvrTestrunNet(void* ctx, int type, int pkt, int nr);
