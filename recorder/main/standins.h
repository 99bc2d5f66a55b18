#pragma once

// The least form of a window that the main window creates but whose own behaviour comes later: the backup
// window. It has its constructor, its signals, its size, show and hide, and the calls the main window makes on
// it; it is replaced by its own module. GUI thread.

#include "search/tsearchwnd.h"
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
