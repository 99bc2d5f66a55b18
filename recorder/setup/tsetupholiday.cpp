/*
 * Keeps three views of the same dates in step: the day flags of the section, the marks on the
 * calendar and the lines of the list. load() rebuilds marks and list from the flags, while Add,
 * Delete, Delete All and a double click change all three. Apart from Delete All, these work on the
 * date selected in the calendar and reach its flag through flag(). Marks are set for one month at
 * a time, so a month change sets them again from the section.
 */
#include "setup/tsetupholiday.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/props_record.h"
#include "app/tproperty.h"
#include "app/tstring.h"
#include "dvr/setupacts.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tlistview.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstring>

namespace
{

void postKey(QWidget* w, QEvent::Type type, int key)
{
    // postEvent() takes ownership of the event, and the widget gets it later from the event loop,
    // not inside the key handler.
    if (w) QCoreApplication::postEvent(w, new QKeyEvent(type, key, Qt::NoModifier));
}

} // namespace

TSetupHoliday::TSetupHoliday(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

QString TSetupHoliday::holidayText(int month, int day)
{
    return QString::asprintf("%02d - %02d", month, day);
}

void TSetupHoliday::build()
{
    const QSize calSize(TRes::metric(77), TRes::metric(78));
    m_calendar = new TCalendar(this, 0, calSize);
    m_calendar->init();
    m_calendar->move(TRes::metric(75), TRes::metric(76));
    m_list = new TListView(this, 0, calSize, 1, 0);
    m_list->init();
    m_list->move(TRes::metric(79), TRes::metric(76));

    const QSize b = TRes::size(19);
    const int y = TRes::metric(80);
    auto plain = [&](int text, int id, int x, int row) {
        auto* btn = new TButton(this, nullptr, TString::uiText(text), id, QColor(255, 255, 255), -1);
        btn->setGeometry(x, y + row * (b.height() + 8), b.width(), b.height());
        return btn;
    };
    m_btnAdd = plain(126, BtnAdd, m_calendar->x(), 0);
    m_btnDelete = plain(102, BtnDelete, m_calendar->x() + calSize.width() - b.width(), 0);
    m_btnDeleteAll = plain(127, BtnDeleteAll, m_calendar->x(), 1);

    const int cal = addCtl(m_calendar, Kind_Other);
    const int list = addCtl(m_list, Kind_Other);
    const int add = addCtl(m_btnAdd, Kind_Button);
    const int del = addCtl(m_btnDelete, Kind_Button);
    const int all = addCtl(m_btnDeleteAll, Kind_Button);
    // After the control itself come its right, left, down and up neighbours: from the calendar,
    // right leads to the list and down to Add.
    link(cal, list, To_OwnPage, add, To_Category);
    link(list, To_OwnPage, cal, add, To_Category);
    link(add, del, To_OwnPage, all, cal);
    link(del, list, add, all, cal);
    link(all, list, add, To_Apply, del);
    m_pageButtonLeft = list;
    m_fallback = m_calendar;
}

void TSetupHoliday::adjustKeymap()
{
    // Up from Apply and Default lands on Delete All, the lowest of the page's own buttons.
    for (KeymapEntry& e : m_keymap)
        if (e.widget == m_btnApply || e.widget == m_btnDefault) e.up = m_btnDeleteAll;
}

void TSetupHoliday::connectTo()
{
    TSetupPage::connectTo();
    connectOwn(m_calendar, &TCalendar::sg_changeMonth, this, &TSetupHoliday::sl_changeMonth);
    connectOwn(m_calendar, &TCalendar::sg_dblclicked, this, &TSetupHoliday::sl_dblclicked);
}

uint8_t* TSetupHoliday::flag()
{
    HolidayProp* h = props::section<IDX_PROP_HOLIDAY>(0);
    const QDate d = m_calendar->date();
    if (!h || !d.isValid()) return nullptr;
    // Months count from 0 but days from 1: 25 December is day[11][25]. Callers must test for null,
    // which stands for no section or no valid date.
    return &h->day[d.month() - 1][d.day()];
}

void TSetupHoliday::markMonth()
{
    const HolidayProp* h = props::section<IDX_PROP_HOLIDAY>(0);
    const QDate d = m_calendar->date();
    if (!h || !d.isValid()) return;
    // Sets marks without clearing old ones, which is why load() calls clearMarks() first.
    for (int day = 0; day < kHolidayDays; ++day)
        if (h->day[d.month() - 1][day]) m_calendar->setDayMark(day, 1);
}

void TSetupHoliday::load()
{
    const HolidayProp* h = props::section<IDX_PROP_HOLIDAY>(0);
    if (!h) return;
    // The calendar must stand on today before markMonth() runs, as that marks the month of the
    // selected date.
    m_calendar->setToday();
    m_calendar->setMonth(m_calendar->date().year(), m_calendar->date().month());
    m_calendar->clearMarks();
    markMonth();
    m_list->clear();
    // Counted for the number of pages, which is rounded up: 11 dates at 10 lines a page would give
    // (11 + 9) / 10 = 2.
    int count = 0;
    for (int m = 0; m < kHolidayMonths; ++m)
        for (int day = 0; day < kHolidayDays; ++day)
            if (h->day[m][day]) {
                m_list->addItem(holidayText(m + 1, day));
                ++count;
            }
    // with no holidays the paging of an earlier showing goes too
    m_list->setAllPages(count > 0 ? (count + m_list->maxLine() - 1) / m_list->maxLine() : 0);
    m_calendar->refresh();
    m_list->refresh();
}

void TSetupHoliday::setMark(bool on)
{
    // Relies on a valid selected date; the callers return early when there is none.
    m_calendar->setDayMark(m_calendar->date().day(), on ? 1 : 0);
    m_calendar->refresh();
}

void TSetupHoliday::sl_btnclicked(int id, int state)
{
    const QDate d = m_calendar->date();
    switch (id) {
    case BtnAdd:
        if (!d.isValid()) return;
        setMark(true);
        m_list->addItem(holidayText(d.month(), d.day())); // a date listed already is not added twice
        m_list->refresh();
        if (uint8_t* f = flag()) *f = 1;
        return;
    case BtnDelete:
        if (!d.isValid()) return;
        setMark(false);
        m_list->removeItem(holidayText(d.month(), d.day()));
        m_list->refresh();
        if (uint8_t* f = flag()) *f = 0;
        return;
    case BtnDeleteAll:
        m_calendar->clearMarks();
        m_calendar->refresh();
        m_list->clear();
        m_list->setAllPages(0);
        m_list->refresh();
        // The whole section is zeroed, so months not on show lose their dates too.
        if (HolidayProp* h = props::section<IDX_PROP_HOLIDAY>(0)) std::memset(h, 0, sizeof *h);
        return;
    default:
        // Default (the section reset, then load()), Apply and Menu
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

void TSetupHoliday::sl_changeMonth(QDate)
{
    markMonth();
    m_calendar->refresh();
}

void TSetupHoliday::sl_dblclicked(QDate)
{
    // the calendar's selected date, not the argument
    const QDate d = m_calendar->date();
    if (!d.isValid()) return;
    setMark(true);
    // The list decides: a result of 1 means the date was listed and is now gone, so the mark set
    // just above is taken back and the flag becomes 0. Any other result leaves the mark on and
    // sets the flag to 1.
    const bool removed = m_list->toggleItem(holidayText(d.month(), d.day())) == 1;
    if (removed) setMark(false);
    if (uint8_t* f = flag()) *f = removed ? 0 : 1;
    m_list->refresh();
}

void TSetupHoliday::retranslate()
{
    m_btnAdd->setCaption(TString::uiText(126));
    m_btnDelete->setCaption(TString::uiText(102));
    m_btnDeleteAll->setCaption(TString::uiText(127));
}

void TSetupHoliday::evtKeydown(int key)
{
    // The calendar and the list see the key first; a key that either takes is finished here, and
    // the handling below gets the rest.
    if (m_calendar->keyAction(key) || m_list->keyAction(key)) return;
    if (key == Qt::Key_Escape) {
        emit sg_action(Act_Cancel, 0, 0);
        return;
    }
    if (key == Qt::Key_Enter) {
        m_focus = keymapFocus(m_keymap.data(), int(m_keymap.size()));
        // the calendar and the list take Enter themselves, the buttons a Space
        if (m_focus == m_calendar || m_focus == m_list)
            postKey(m_focus, QEvent::KeyPress, Qt::Key_Enter);
        else
            postSpace(m_focus, true);
        return;
    }
    keymapKeydown(key, m_keymap.data(), int(m_keymap.size()), m_calendar);
}

void TSetupHoliday::evtKeyup(int key)
{
    if (key != Qt::Key_Enter) return;
    // m_focus still holds the widget found at the press, so the release goes to the same one.
    if (m_focus == m_calendar || m_focus == m_list)
        postKey(m_focus, QEvent::KeyRelease, Qt::Key_Enter);
    else
        postSpace(m_focus, false);
}
