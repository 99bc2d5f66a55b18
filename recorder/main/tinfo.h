#pragma once

#include "toolkit/tdefwnd.h"

#include <QDateTime>
#include <QIcon>
#include <QRect>
#include <QString>

#include <memory>

class TButton;

// Button ids of the information bar.
enum {
    Info_Date,
    Info_Time,
    Info_Split,
    Info_Seq,
    Info_Hdd,
    Info_Lock,
    Info_Sched,
    Info_Net,
    Info_Audio,
    Info_FastRew,
    Info_Rew,
    Info_SlowRew,
    Info_Pause,
    Info_SlowFwd,
    Info_Play,
    Info_FastFwd,
    Info_Stop,
    Info_Count
};

// The information bar (window id 0) along the bottom of the live and playback screen: indicator and playback
// buttons, date, time, storage, audio, rate and remote-id texts. Owns its buttons and their icons. GUI thread.
class TInfo : public TDefWnd
{
    Q_OBJECT
public:
    enum Field { FDate, FTime, FStrg, FAudio, FRate, FId, FieldCount };

    TInfo(QWidget* parent, int id, const QSize& size);
    ~TInfo() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    bool evtFilter(QEvent*) override { return true; }

    void setMode(int mode);
    bool isLive() const { return m_mode == 0; }
    void setSeqState(bool on);
    void setLockState(bool on);
    void setNetState(bool on);
    void updateAudio(int ch);
    void updateStrg(const char* sztype, int fFull, const QDateTime* oldest, double percent);
    void updateRate(double rate);
    void updatePanic(int panic);
    void updateId(int en, int id, int sel);
    void updateClock();
    void updateDate(int y, int m, int d);
    void updateDateTime(int y, int m, int d, int h, int mi, int s);

    // The rate text of a playback rate.
    static QString rateText(double rate);
    // The storage text of a storage state.
    static QString strgText(const QString& type, int fFull, const QDateTime* oldest, double percent, int hdddisp);

    TButton* button(int id) const { return id >= 0 && id < Info_Count ? m_btn[id] : nullptr; }
    QString text(Field f) const { return m_text[f]; }

    int m_mode = 0;
    int m_en = 0;
    int m_panic = 0;

signals:
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);

private:
    void createCtrl();
    void arrange();
    void buildNavRow();
    void setText(Field f, const QString& text, bool now);

    TButton* m_btn[Info_Count] = {};
    std::unique_ptr<QIcon> m_icons[Info_Count];
    QWidget* m_nav[10] = {};
    QRect m_rect[FieldCount];
    QString m_text[FieldCount];
};
