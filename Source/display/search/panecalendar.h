#pragma once

#include "display/search/panesseams.h"

#include <QPointer>

class CDrawCalendar;

// The pane's month calendar: a CDrawCalendar placed from the image ini, styled from the display ini, its picks
// raised on the pane's host bridge. Window thread.
class CSearchCalendar : public ICalendar
{
public:
    CSearchCalendar(CAxPaneSearch& pane, QWidget* parent);
    ~CSearchCalendar() override;

    QWidget* widget() override;
    void setDayMarks(uint32_t mask, bool replace) override;
    void clearDayMarks() override;
    void setPickingAllowed(bool on) override;

    CDrawCalendar* control() const { return m_calendar.data(); }

private:
    QPointer<CDrawCalendar> m_calendar; // a child of the pane window, which may delete it first
};
