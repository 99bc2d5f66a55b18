#pragma once

#include "libdal/dalrecords.h"
#include "toolkit/tdefwnd.h"

#include <QString>
#include <QVector>

#include <memory>

class QIcon;
class QLabel;
class TButton;
class TCombo;
class TTime;

// The backup window: copies a time range of chosen cameras to a USB stick or a disc, or estimates its size. Every
// device step is a request to the main window (sg_request, 26-36); the answers come back as calls of the operations
// below. Window id 5, application-modal, created once. GUI thread.
class TBackupWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum {
        Act_Exit = 26,
        Act_DetectExtSd,
        Act_MountExtSd,
        Act_SelectExtSd,
        Act_OpenDb,
        Act_Filter,
        Act_Type,
        Act_Estimate,
        Act_Start,
        Act_Stop,
        Act_CamMask,
    };
    // buttons 0-19 camera boxes, 20 audio box
    enum { Btn_Audio = 20, Btn_Estimate, Btn_AllOn, Btn_AllOff, Btn_Start, Btn_Stop, Btn_Exit, Btn_Count };
    enum { Cb_Device, Cb_Type, Cb_From, Cb_To, Cb_Count };
    enum { Dev_Usb, Dev_Disc, Dev_None };
    enum { Cameras = 20, KeymapSize = 6 + Cameras + 7 };

    TBackupWnd(QWidget* parent, int id, const QSize& size);
    ~TBackupWnd() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    // Answers of the main window.
    void setCamOff(uint32_t mask) { m_camOff = mask; }
    void setRange(int dateId, int hours, int minutes, int seconds, int length);
    void detectExtSd(const BackupDevReport* report);
    void mountExtSd(const BackupDevReport* report);
    void infoBackupDb(const QVector<BackupDate>* dates);
    void updateProgress(const BackupDevInfo* dev);
    void setStatus(int percent, const QString& text);
    void runBackupEnd(const QString& text, const BackupDevInfo* dev);
    void estiBackupEnd(const QVector<BackupDate>* dates);
    // A backup device was plugged in (state non-zero) or removed while the window is shown.
    void deviceChanged(int state);
    void setCtrlStart();

    // The controls and state, read by the tests.
    TButton* m_btn[Btn_Count] = {};
    TCombo* m_combo[Cb_Count] = {};
    TTime* m_fromTime = nullptr;
    TTime* m_toTime = nullptr;
    QLabel* m_devLine = nullptr;
    int m_device = Dev_None;
    int m_type = 0;
    int m_numDate = 0;
    BackupDevInfo m_bd{};
    BackupDevReport m_report{};
    int m_rangeDate = -1;
    int m_rangeTime[3] = {0, 0, 0};
    int m_rangeDur = 600;
    BackupRange m_range{};
    int m_percent = 0;
    QString m_status;
    int m_running = 0;
    bool m_scanning = false;
    uint32_t m_camOff = 0;

signals:
    void sg_request(int type, void* param1, void* param2);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_changeIndex(int id, int index);
    void sl_init() {}

private:
    void createCtrl();
    void setKeymap();
    void setCtrl();
    void writeDevLine();
    void startJob(int request);
    void send(int type, intptr_t p1 = 0, intptr_t p2 = 0);
    void setStatusText(const QString& text);
    QRect statusRect() const;
    int videos() const;

    KeymapEntry m_keymap[KeymapSize];
    QWidget* m_jobButton = nullptr; // the button that started the running job
    std::unique_ptr<QIcon> m_iconPush;
    std::unique_ptr<QIcon> m_iconCheck;
};
