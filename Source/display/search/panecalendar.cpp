/*
 * Creates the month calendar control as a child of the pane window, styles and places it from the
 * ini files, and passes its named events to the pane's command object. Day-mark and picking calls
 * go straight to the control and do nothing once the parent window has deleted it.
 */
#include "display/search/panecalendar.h"

#include "display/displayres.h"
#include "display/search/caxpanesearch.h"
#include "display/search/controls/cdrawcalendar.h"

#include <QWidget>

std::unique_ptr<ICalendar> makeCalendar(CAxPaneSearch& pane, QWidget* parent)
{
    return std::make_unique<CSearchCalendar>(pane, parent);
}

CSearchCalendar::CSearchCalendar(CAxPaneSearch& pane, QWidget* parent)
{
    const DisplayLibrary& lib = displayLibrary();
    m_calendar = new CDrawCalendar(parent);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->loadStyle(lib.displayIni);
    const char16_t* sec = u"SEARCH_MAIN_POSITION";
    // X counts from the right edge and Y from the bottom, as the pane places it on every size change
    const int w = parent ? parent->width() : 0, h = parent ? parent->height() : 0;
    // In a parent 1000 pixels wide, an X of 200 puts the left edge at 800.
    m_calendar->setGeometry(w - iniInt(lib.imageIni, sec, u"SEARCH_MAIN_CALANDER_X", 0),
                            h - iniInt(lib.imageIni, sec, u"SEARCH_MAIN_CALANDER_Y", 0),
                            iniInt(lib.imageIni, sec, u"SEARCH_MAIN_CALANDER_CX", 0),
                            iniInt(lib.imageIni, sec, u"SEARCH_MAIN_CALANDER_CY", 0));
    // The control is also the connection's context. The lambda holds the pane by reference, so the
    // pane must outlive the control.
    QObject::connect(m_calendar, &CDrawCalendar::sg_namedEvent, m_calendar,
                     [&pane](const QString& name, const QString& params) {
                         const std::u16string n = name.toStdU16String();
                         const std::u16string p = params.toStdU16String();
                         pane.commands().OnNamedEvent(n.c_str(), p.c_str());
                     });
    m_calendar->show();
}

CSearchCalendar::~CSearchCalendar()
{
    // Null if the parent already deleted the control, and deleting null does nothing.
    delete m_calendar.data();
}

QWidget* CSearchCalendar::widget()
{
    return m_calendar;
}

void CSearchCalendar::setDayMarks(uint32_t mask, bool replace)
{
    if (m_calendar) m_calendar->setDayMarks(mask, replace);
}

void CSearchCalendar::clearDayMarks()
{
    if (m_calendar) m_calendar->clearDayMarks();
}

void CSearchCalendar::setPickingAllowed(bool on)
{
    if (m_calendar) m_calendar->setDatePicking(on);
}
