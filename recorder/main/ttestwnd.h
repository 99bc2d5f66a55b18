#pragma once

#include "toolkit/tdefdlg.h"

#include <QEvent>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class TButton;
class TCombo;
class TEdit;
class TVKeyboard;

// The factory board-test dialog, shown instead of the main window while the factory marker is missing: 19 test
// rows filled from the device bridge, its notifications, a per-second tick and the row buttons. GUI thread.
class TTestWnd : public TDefDlg
{
    Q_OBJECT
public:
    enum {
        Row_Camera,
        Row_Ip,
        Row_Gateway,
        Row_Mac,
        Row_DateTime,
        Row_VideoFormat,
        Row_Hdd,
        Row_UsbOdd,
        Row_Audio,
        Row_EncDec,
        Row_SensorOut,
        Row_SensorIn,
        Row_Rs485,
        Row_Rtc,
        Row_Led,
        Row_Key,
        Row_Watchdog,
        Row_Format,
        Row_Initialize,
        Rows
    };

    TTestWnd(QWidget* parent, int id, const QSize& size);
    ~TTestWnd() override;

    // Sets the dialog up, prepares the device bridge and starts the device layer in test mode.
    void init(int argc, char** argv);
    using TDefDlg::init;

    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    void createCtrl();
    void buildFocusGrid();
    void tick();
    void updateClock();
    void updateSensor(int ch, int val);
    QString rowText(int row) const;
    // The RTC row's verdict on two readings of the clock's seconds: it ran when they moved on by more than one,
    // across the turn of a minute too.
    static bool rtcRan(int taken, int now);

    TButton* m_btn[Rows] = {};
    QLabel* m_label[Rows] = {};
    TCombo* m_cbVin = nullptr;  // id 0: channel count
    TCombo* m_cbNtsc = nullptr; // id 1: video standard
    TEdit* m_edMac = nullptr;   // id 0
    TVKeyboard* m_keyboard = nullptr;

    int m_audioCh = 0;
    int m_led = 0;
    int m_encdecRunning = 0;
    int m_alarmOut = 0;
    QWidget* m_grid[Rows * 2] = {};
    int m_vin = 20;
    int m_ntsc = 1;
    QString m_mac;
    int m_sensor[16] = {};
    int m_testsRunning = 0;
    int m_rtcCount = 0;
    int m_rtcTaken = 0;
    // the hardware clock's seconds; a test puts its own clock here
    std::function<int()> m_rtcSeconds;

signals:
    void sg_ctrlStatus(int f, QString strt, QString strm);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_edclicked(int id);
    void sl_changeIndex(int id, int idx);
    void sl_reply(int id, QString str);
    void sl_timeout();
    void sl_timeoutDec();
    void sl_encdecStop();
    void sl_timeoutWdt();
    void sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm);
    void sl_ctrlStatus(int f, QString strt, QString strm);
    void sl_timeoutAlpha();

private:
    void setRow(int row, const QString& text);
    void showNetwork();
    // The sensor inputs' states, one digit each.
    QString sensorText() const;
    // Those three into the members and the row controls (20 channels and NTSC when the board gives none); the
    // channel-count combo's index.
    int takeVctl();
    void postKey(QWidget* to, QEvent::Type type, int key);
};
