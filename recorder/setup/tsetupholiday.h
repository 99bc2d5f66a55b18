#pragma once

// Setup page 12: the holidays (month and day, every year) on a month calendar with the holidays marked and a paged
// list of them; Add, Delete, Delete All and a double click that toggles a day. Section HOLIDAY. GUI thread.

#include "setup/tsetuppage.h"

#include <QDate>

class TButton;
class TCalendar;
class TListView;

class TSetupHoliday : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnAdd = 0, BtnDelete = 1, BtnDeleteAll = 2, BtnDefault = 3, BtnApply = 4 };

    TSetupHoliday(QWidget* frame, int id, const QSize& size);

    void connectTo() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // The list text of a date ("%02d - %02d", month and day).
    static QString holidayText(int month, int day);

    TCalendar* m_calendar = nullptr;
    TListView* m_list = nullptr;
    TButton* m_btnAdd = nullptr;
    TButton* m_btnDelete = nullptr;
    TButton* m_btnDeleteAll = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeMonth(QDate date);
    void sl_dblclicked(QDate date);

protected:
    void build() override;
    void load() override;
    void adjustKeymap() override;
    void retranslate() override;
    int defaultId() const override { return BtnDefault; }

private:
    // The flag of the calendar's selected date, null when there is no section.
    uint8_t* flag();
    void markMonth();
    void setMark(bool on);
};
