#pragma once

// The least forms of the windows that the main window creates but whose own behaviour comes later: the search
// and backup windows. Each has its constructor, its signals, its size, show and hide, and the calls the main
// window makes on it; each is replaced by its own module. GUI thread.

#include "setup/tsetupwnd.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"
#include "toolkit/tfilewnd.h"

#include <QRect>
#include <QString>

// A plain framed panel with a title, so that a stand-in shown on the screen reads as what it is.
class TStandinWnd : public TDefWnd
{
    Q_OBJECT
public:
    TStandinWnd(QWidget* parent, int id, const QSize& size, const QString& title);
    void evtPaint(QPaintEvent* e) override;
    // Escape, the Menu key and a right click leave the window as its own exit button does.
    void evtKeydown(int key) override;
    virtual void leave() = 0;

    QString m_title;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class TSearchWnd : public TStandinWnd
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
    TSearchWnd(QWidget* parent, int id, const QSize& size);
    void leave() override { sl_btnclicked(5, 0); }

    void reply(int type, void* param) { emit sg_reply(type, param); }
    void resetRunning() { m_running = 0; }
    QRect videoRect() const { return rect(); }
    void updatePbTime(int, int, int, int, int, int) {}
    void updateRate(double rate) { m_rate = rate; }

    int m_running = 0;
    double m_rate = 0.0; // last rate handed over

signals:
    void sg_request(int type, void* param);
    void sg_reply(int type, void* param);

public slots:
    void sl_btnclicked(int id, int state);
};

class TBackupWnd : public TStandinWnd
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
    TBackupWnd(QWidget* parent, int id, const QSize& size);
    void leave() override { sl_btnclicked(Act_Exit, 0); }

    void setCamOff(int mask) { m_camOff = mask; }
    void setRange(int, int, int, int, int) {}
    void detectExtSd(void*) {}
    void mountExtSd(void*) {}
    void deviceChanged(int) {}
    void infoBackupDb(void*) {}
    void setStatus(int, const QString&) {}
    void updateProgress(void*) {}
    void runBackupEnd(const QString&, void*) {}
    void estiBackupEnd(void*) {}

    int m_camOff = 0;

signals:
    void sg_request(int type, void* param1, void* param2);

public slots:
    void sl_btnclicked(int id, int state);
};
