#pragma once

// Setup page 11: the weekly recording timetable (seven days and the holiday row, ten-minute cells naming record
// group A-D or none) on the schedule grid, its two switches, the group to paint with and the status of every
// camera in the group under the pointer. Section SCHEDULE. GUI thread.

#include "setup/tsetuppage.h"

#include <QStringList>

class TButton;
class TScheduler;

class TSetupSchedule : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnNone = 0, BtnGroupD = 4, BtnScheduleOn = 5, BtnHolidayOn = 6, BtnDefault = 7, BtnApply = 8 };

    TSetupSchedule(QWidget* frame, int id, const QSize& size);

    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void connectTo() override;

    // The status text of one camera's entry in a group table ("None", "C/D1/30", "E/CIF/7.5", "C.E/2CIF/15").
    static QString statusText(int recType, int contRes, int contFps, int evtRes, int evtFps);
    // Rows of the status table: every camera, four to a row.
    int statusRows() const { return (m_cameras + 3) / 4; }

    TScheduler* m_grid = nullptr;
    TButton* m_group[5] = {};
    TButton* m_scheduleOn = nullptr;
    TButton* m_holidayOn = nullptr;
    QStringList m_status;
    int m_cameras = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeValue(int kind, int value, char** cells);

protected:
    void build() override;
    void load() override;
    void adjustKeymap() override;
    int defaultId() const override { return BtnDefault; }

private:
    void fillStatus(int group);
    QRect statusRect() const;
};
