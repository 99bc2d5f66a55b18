#pragma once

// Setup page 31: the time zone, daylight saving, the NTP server and its interval of section DATETIME, and the
// recorder's clock in a date and a time editor. What the user changes in the editors becomes a pending correction in
// seconds (`diff`) that Apply hands to the settings-apply thread, which moves the device clock. Sync asks for an NTP
// synchronisation with the server not yet applied. GUI thread.

#include "setup/tsetuppage.h"

#include <QDateTime>
#include <QString>

class QDate;
class QTime;
class TDate;
class TEdit;
class TTime;
struct DateTimeProp;

class TSetupDt : public TSetupPage
{
    Q_OBJECT
public:
    enum Btn { BtnDst, BtnSync, BtnDefault, BtnApply, BtnMenu };

    TSetupDt(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // Shows the recorder's clock (or the "yyyy/MM/dd hh:mm:ss" text), shifted by the pending edit; a non-zero
    // `reset` drops the pending edit.
    void setTime(int reset, const QString& text);
    void loadCtrls();

    TCombo* m_zone = nullptr;
    TCombo* m_check = nullptr;
    TButton* m_dst = nullptr;
    TButton* m_sync = nullptr;
    TDate* m_date = nullptr;
    TTime* m_time = nullptr;
    TEdit* m_server = nullptr;
    int m_edit = -1;
    // the parts of the pending correction from the time and the date editor, in seconds
    qint64 m_timeDiff = 0;
    qint64 m_dateDiff = 0;
    // the recorder's wall clock at the last setTime (kept as UTC: no zone arithmetic on it)
    QDateTime m_refTime;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_edclicked(int id);
    void sl_reply(int idx, QString text);
    void sl_dateChanged(const QDate& date);
    void sl_timeChanged(const QTime& time);

protected:
    void build() override;
    void load() override { loadCtrls(); }
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    static DateTimeProp* section();
    // The wall clock of the recorder now.
    static QDateTime clockNow();
    // Enables the daylight-saving button by zone `index` of the edit copy's zone table.
    void enableDst(int index);
    void storeDiff();
    void connectEditors(bool on);
    QWidget* m_enterTarget = nullptr;
};
