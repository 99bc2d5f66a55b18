#pragma once

// The least forms of the windows that the main window creates but whose own behaviour comes later: the backup
// and setup windows. Each has its constructor, its signals, its size, show and hide, and the calls the main
// window makes on it; each is replaced by its own module. GUI thread.

#include "search/tsearchwnd.h"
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

    QString m_title;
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

class TSetupWnd : public TStandinWnd
{
    Q_OBJECT
public:
    TSetupWnd(QWidget* parent, int id, const QSize& size);

    void setStartMenu(int category) { m_startMenu = category; }
    void reply(int type, int val, void* data) { emit sg_reply(type, val, data); }
    QRect previewRect() const { return m_previewRect; }
    void setDtTime(int, const QString&) {}

    int m_startMenu = 3;
    QRect m_previewRect{0, 0, -1, -1}; // the live-picture area of a preview page, screen coordinates

signals:
    void sg_request(int type, int val1, int val2);
    // the requests that carry a file name or path
    void sg_requestText(int type, QString text, int val2);
    void sg_reply(int type, int val, void* data);

public slots:
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_btnclicked(int id, int state);
};
