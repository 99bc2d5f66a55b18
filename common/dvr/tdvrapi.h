#pragma once

#include "dvr/dvrrecords.h"
#include "dvr/dvrsig.h"

#include "libdal/dal.h"

#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>

class QWidget;
class TDvrTh;
class TPtztourth;
class TLog;
struct RecordEntry;

// The device bridge: the one object through which the program calls the device layer and receives its callbacks.
// Lives in the GUI thread; operations are also called from the settings-apply, worker and callback threads.
class TDVRAPI : public QObject
{
    Q_OBJECT
public:
    TDVRAPI();
    explicit TDVRAPI(QObject* parent);
    ~TDVRAPI() override;

    void init();
    void setSendTo(QWidget* w) { m_sendTo = w; }
    void setOsdLock(int on) { m_osdLock = on; }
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
    int alphaCopyDevice(const QImage* picture, int x, int y, int sx, int sy, int w, int h);
    int alphaFill(int x, int y, int w, int h, int alpha);
    int setAlpha(int x, int y, int w, int h, int level);

    // Process, watchdog and device stop.
    static int daemonize(int argc, char** argv);
    // True when any argument, the program name included, contains "-daemon".
    static bool wantsDaemon(int argc, char** argv);
    static int initProcess();
    static void msleep(int ms);
    // Fixed command texts only; anything with outside text goes through runProgram.
    static int runCommand(const char* command);
    static int runProgram(const QString& program, const QStringList& args);
    int enableWdt(int on);
    int setWdttime(int seconds);
    void clearWdt();
    void dvrfinish();
    int serviceReset(int kind, int unused = 0);
    int formatStorage(int disk, int flag);
    int resetPtzTour(int ch);
    void freeBackupDates();
    void runBuzzer(int on);

    TDvrTh* worker() const { return m_dvrTh; }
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
    QWidget* m_sendTo = nullptr;
    int m_mode = 0;
    int m_searchMode = 0;
    int m_sowOsdOn = 0;
    int m_osdLock = 0;
    char m_loginUser[16] = {};
    int m_wdtOn = 0;
    std::atomic<int> m_panicOn{0};
    int m_fromRmc = 0;
    int m_playing = 0;
    double m_rate = 0.0;
    int m_shuttle = 0;
    int m_shuttleHold = 0;
    int m_thumbCount = 0;
    int m_thumbDur = 0;
    int m_deint = 0;
    int m_savedLayout = 0;
    int m_savedPage = 0;
    int m_numLayout = 0;
    BoardCaps m_boardCaps{};
    EncoderCaps m_encCaps{};
    VoutCaps m_voutCaps{};
    VoutCaps* m_vout = &m_voutCaps;
    DecInfoBlock m_decInfo{};
    VidWnd m_vidwnd{};
    CamStatus m_camStatus[kDvrCameras]{};
    TextOverlay m_textOverlay{};
    QFont m_fontOsd;
    QFont m_fontText;
    int m_fUpgrade = 0;
    int m_nTest = 0;
    int m_nTestNet = 0;
    QStringList m_testResults;
    int m_backupBusy = 0;
    int m_backupEstBusy = 0;
    DhcpInfo m_dhcpInfo{};
    NetStatusInfo m_netStatus{};
    StrgInfo m_strgInfo{};
    SmartInfo m_smartInfo{};
    DiskCheck m_diskCheck{};
    MotionTraceInfo m_motionTrace{};
    QByteArray m_backupDates;
    int m_backupDateCount = 0;
    int m_importedDb = 0;

private:
    void clearState();
    void closeLog();

    TDvrTh* m_dvrTh = nullptr;
    TPtztourth* m_tourTh = nullptr;
    TLog* m_log = nullptr;
};

extern TDVRAPI g_api;
