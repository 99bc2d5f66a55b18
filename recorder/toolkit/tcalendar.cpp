/*
 * Shows one month as a grid and lets a day be picked by mouse, arrow keys or jog keys. setMonth
 * fills m_days and empties m_marks, both indexed by cell, so marks must be set after it; m_date
 * holds the picked day and m_cursor the rectangle last selected. init must run before input
 * arrives, since it makes the buttons and the pop-up. Clicks on days end in selectCell, and keys
 * go through keyAction to a handler. With m_selectOn set, arrow keys stop only on marked days, and
 * the month buttons ask the owner to step instead of changing the month.
 */
#include "toolkit/tcalendar.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendarpop.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{
// the texts of the weekdays' heads, Sunday first
const int kWeekdayText[7] = {91, 92, 93, 94, 93, 95, 91};
} // namespace

TCalendar::TCalendar(QWidget* parent, int, const QSize& size) : QWidget(parent, Qt::SubWindow)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // each paint fills the whole calendar
    resize(size);
    // Seven columns by eight rows: title, weekday heads and six weeks. At least 1 pixel each, as
    // cellAt and cursorCell divide by them.
    m_cellWidth = std::max(1, size.width() / 7);
    m_cellHeight = std::max(1, size.height() / 8);
    m_date = QDate::currentDate();
    setMonth(m_date.year(), m_date.month());
}

TCalendar::~TCalendar()
{
    delete m_pop;
}

void TCalendar::init()
{
    createButtons();
    setToday();
}

void TCalendar::createButtons()
{
    const QSize b = TRes::size(21);
    const int W = width();
    const int y = std::max(0, (m_cellHeight - b.height()) / 2);
    // The buttons do not own their icons, so m_icons keeps them. Without resources the icon is
    // null and the button paints itself in the plain style.
    for (int i = 0; i < 2; ++i) m_icons[i].reset(g_obj.res ? TRes::makeIcon(g_obj.res->pixmap(21 + i), 4, 0) : nullptr);
    m_btnPrev = new TButton(this, m_icons[0].get(), QString(), 0, Qt::black, 4);
    m_btnNext = new TButton(this, m_icons[1].get(), QString(), 1, Qt::black, 4);
    m_btnPrev->setGeometry(1, y, b.width(), b.height());
    m_btnNext->setGeometry(W - b.width() - 1, y, b.width(), b.height());
    m_btnPrev->show();
    m_btnNext->show();
    m_pop = new TCalendarPop(this, QSize(W, m_cellHeight));
    m_pop->hide();
    connect(m_btnPrev, &TButton::sg_clicked, this, &TCalendar::sl_btnclicked);
    connect(m_btnNext, &TButton::sg_clicked, this, &TCalendar::sl_btnclicked);
    connect(m_pop, &TCalendarPop::sg_clicked, this, &TCalendar::sl_clicked);
}

void TCalendar::setMonth(int year, int month)
{
    // Both tables are emptied first, so an invalid year or month leaves a blank grid with m_date
    // unchanged.
    std::memset(m_days, 0, sizeof(m_days));
    std::memset(m_marks, 0, sizeof(m_marks));
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    const int length = first.daysInMonth();
    // a kept day the new month does not have becomes its last day
    const int keep = std::min(std::max(1, m_date.isValid() ? m_date.day() : 1), length);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday in column 0. A month
    // starting on Wednesday has start 3: day 1 goes to cell 3 and day 31 to cell 33.
    const int start = first.dayOfWeek() % 7;
    for (int d = 1; d <= length; ++d) m_days[start + d - 1] = static_cast<unsigned char>(d);
    m_date = QDate(year, month, keep);
}

void TCalendar::setToday()
{
    std::memset(m_marks, 0, sizeof(m_marks));
    m_date = QDate::currentDate();
}

void TCalendar::setDay(int day)
{
    const QDate d(m_date.year(), m_date.month(), day);
    if (d.isValid()) m_date = d;
}

int TCalendar::cellOf(int day) const
{
    // Empty cells hold 0, so day 0 must be turned away or it would match one of them.
    for (int i = 0; i < Cells; ++i)
        if (day > 0 && m_days[i] == day) return i;
    return -1;
}

void TCalendar::setDayMark(int day, int mark)
{
    const int i = cellOf(day);
    // Kept within one byte: 256 would otherwise wrap to 0 and read as unmarked. A mark of 1
    // colours the day; above 1 the day is red and opens the pop-up.
    if (i >= 0) m_marks[i] = static_cast<unsigned char>(std::max(0, std::min(mark, 255)));
}

void TCalendar::clearMarks()
{
    std::memset(m_marks, 0, sizeof(m_marks));
}

QRect TCalendar::cellRect(int i) const
{
    // The two rows above the weeks are skipped. With cells of 40 by 30, cell 10 is column 3 of
    // week 1 and starts at (120, 90).
    return QRect(i % 7 * m_cellWidth, (i / 7 + 2) * m_cellHeight, m_cellWidth, m_cellHeight);
}

int TCalendar::cursorCell() const
{
    if (!m_cursor.isValid()) return -1;
    // Undoes cellRect; the division drops the 2-pixel inset of placeCursor. With cells of 40 by
    // 30, a cursor at (122, 92) gives (92 / 30 - 2) * 7 + 122 / 40 = 10.
    return (m_cursor.top() / m_cellHeight - 2) * 7 + m_cursor.left() / m_cellWidth;
}

void TCalendar::selectDay(int day)
{
    const int i = cellOf(day);
    if (i < 0) return;
    selectCell(i);
    if (m_cursor.isValid()) {
        m_chosenMonth = m_date.month();
        m_chosenRect = m_cursor;
    }
}

void TCalendar::selectCell(int i)
{
    if (!isDay(i)) return;
    setFocus(Qt::OtherFocusReason);
    m_date = QDate(m_date.year(), m_date.month(), m_days[i]);
    placeCursor(i);
}

void TCalendar::placeCursor(int i)
{
    const QRect old = m_cursor;
    m_cursor = cellRect(i).adjusted(2, 2, -2, -2);
    if (old.isValid()) update(old.adjusted(-1, -1, 1, 1));
    update(m_cursor.adjusted(-1, -1, 1, 1));
}

void TCalendar::clearCursor()
{
    if (!m_cursor.isValid()) return;
    const QRect old = m_cursor;
    m_cursor = QRect();
    update(old.adjusted(-1, -1, 1, 1));
}

void TCalendar::refresh()
{
    if (!isVisible()) return;
    update();
    // Runs pending events so the change shows at once; slots may run inside this call and change
    // the calendar.
    QCoreApplication::processEvents();
}

void TCalendar::sl_btnclicked(int id, int)
{
    if (id != 0 && id != 1) return;
    if (m_selectOn) {
        emit sg_state(id == 0 ? Step_PrevMonth : Step_NextMonth);
        return;
    }
    // January goes back to December of the year before, December on to January of the next
    const QDate shown(m_date.year(), m_date.month(), 1);
    const QDate to = shown.addMonths(id == 0 ? -1 : 1);
    setMonth(to.year(), to.month());
    update();
    // setMonth has emptied the marks by now, so a receiver that shows marks must set them again.
    emit sg_changeMonth(m_date);
}

void TCalendar::sl_clicked(int value)
{
    qDebug("TCalendar::sl_clicked.. idx:%d\n", value);
    emit sg_dayindex(value);
}

int TCalendar::cellAt(const QPoint& p) const
{
    if (p.x() < 0 || p.y() < 2 * m_cellHeight) return -1;
    const int col = p.x() / m_cellWidth;
    // Pixels left over by the division fall past the last column: at width 283 a cell is 40 wide
    // and x = 281 gives column 7.
    if (col > 6) return -1;
    const int i = (p.y() - 2 * m_cellHeight) / m_cellHeight * 7 + col;
    return i < Cells ? i : -1;
}

void TCalendar::mousePressEvent(QMouseEvent*)
{
    m_active = 1;
}

void TCalendar::mouseReleaseEvent(QMouseEvent* e)
{
    setFocus(Qt::OtherFocusReason);
    const int i = cellAt(e->pos());
    if (i < 0) return;
    if (!isDay(i)) {
        clearCursor();
        return;
    }
    if (m_selectOn && m_marks[i] == 0) return;
    selectCell(i);
}

void TCalendar::openPop(int cell)
{
    m_pop->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, (cell / 7 + 2) * m_cellHeight));
    m_pop->setCount(m_marks[cell]);
    m_pop->open();
}

void TCalendar::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int i = cellAt(e->pos());
    if (!isDay(i)) return;
    if (m_selectOn) {
        if (m_marks[i] > 1) {
            openPop(i);
            return;
        }
        // The release before the double click skipped an unmarked day, so the date is set here;
        // without m_selectOn that release has already done it.
        setDay(m_days[i]);
    }
    emit sg_dblclicked(m_date);
}

void TCalendar::enterEvent(QEvent*)
{
    // The delayed slots are not cancelled; on a quick leave and return each runs in turn and the
    // last one decides.
    QTimer::singleShot(200, this, &TCalendar::sl_timeoutEnter);
}

void TCalendar::leaveEvent(QEvent*)
{
    QTimer::singleShot(200, this, &TCalendar::sl_timeoutLeave);
}

void TCalendar::hideEvent(QHideEvent*)
{
    QTimer::singleShot(200, this, &TCalendar::sl_timeoutLeave);
}

void TCalendar::sl_timeoutEnter()
{
    m_active = 1;
    setFocus(Qt::OtherFocusReason);
}

void TCalendar::sl_timeoutLeave()
{
    m_active = 0;
    clearFocus();
    update();
}

void TCalendar::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    // On an inactive calendar Enter only wakes it, restoring the cursor and the button that
    // keyEscape left in m_focusBtn.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_active) {
        m_active = 1;
        const int i = cellOf(m_date.day());
        if (i >= 0) placeCursor(i);
        if (m_focusBtn) m_focusBtn->setFocus(Qt::OtherFocusReason);
        return;
    }
    keyAction(key);
}

int TCalendar::firstDayCell() const
{
    for (int i = 0; i < Cells; ++i)
        if (m_days[i]) return i;
    return -1;
}

int TCalendar::lastDayCell() const
{
    for (int i = Cells - 1; i >= 0; --i)
        if (m_days[i]) return i;
    return -1;
}

int TCalendar::moveFocus(int cell, int key)
{
    setFocus(Qt::OtherFocusReason);
    const int col = cell % 7, row = cell / 7;
    int n = -1;
    switch (key) {
    case Qt::Key_Left:
        if (m_selectOn) {
            // Among marked days, Left and Right stay within the week, while Up and Down search on
            // through further weeks. From cell 17 Up tries 13 down to 0 and Down tries 21 onwards.
            for (int c = col - 1; c >= 0 && n < 0; --c)
                if (isMarked(row * 7 + c)) n = row * 7 + c;
        } else if (isDay(cell - 1)) {
            n = cell - 1;
        }
        break;
    case Qt::Key_Right:
        if (m_selectOn) {
            for (int c = col + 1; c < 7 && n < 0; ++c)
                if (isMarked(row * 7 + c)) n = row * 7 + c;
        } else if (isDay(cell + 1)) {
            n = cell + 1;
        }
        break;
    case Qt::Key_Up:
        qDebug("TCalendar.. m_selectOn:%d\n", m_selectOn);
        if (m_selectOn) {
            for (int i = row * 7 - 1; i >= 0 && n < 0; --i)
                if (isMarked(i)) n = i;
        } else if (isDay(cell - 7)) {
            n = cell - 7;
        }
        break;
    case Qt::Key_Down:
        if (m_selectOn) {
            for (int i = (row + 1) * 7; i < Cells && n < 0; ++i)
                if (isMarked(i)) n = i;
        } else if (isDay(cell + 7)) {
            n = cell + 7;
        }
        break;
    case JOG_LEFT_KEY:
        // The jog keys ignore marks and wrap round at the ends of the month; the callers see the
        // wrap by comparing the result with the starting cell.
        n = isDay(cell - 1) ? cell - 1 : lastDayCell();
        break;
    case JOG_RIGHT_KEY:
        n = isDay(cell + 1) ? cell + 1 : firstDayCell();
        break;
    default:
        break;
    }
    qDebug("====================== moveFocus : nidx:%d (%d, %d) ====================", n, n % 7, n / 7);
    return n;
}

void TCalendar::focusButton(TButton* b)
{
    // keyAction goes by m_focusBtn and not by Qt's focus, so the two are set together.
    b->setFocus(Qt::OtherFocusReason);
    m_focusBtn = b;
}

void TCalendar::leaveButtons()
{
    m_focusBtn = nullptr;
    m_btnPrev->clearFocus();
    m_btnNext->clearFocus();
    m_zone = 1;
}

int TCalendar::keyAction(int key)
{
    if (m_pop && m_pop->isVisible() && m_pop->keyAction(key)) return 1;
    if (!m_active) return 0;
    struct Row {
        int key;
        void (TCalendar::*handler)(const KeyCall&);
    };
    static const Row kRows[] = {
        {Qt::Key_Return, &TCalendar::keyEnter},    {Qt::Key_Enter, &TCalendar::keyEnter},
        {Qt::Key_Escape, &TCalendar::keyEscape},   {JOG_RIGHT_KEY, &TCalendar::keyJogRight},
        {JOG_LEFT_KEY, &TCalendar::keyJogLeft},    {Qt::Key_Left, &TCalendar::keyLeftRight},
        {Qt::Key_Right, &TCalendar::keyLeftRight}, {Qt::Key_Up, &TCalendar::keyUpDown},
        {Qt::Key_Down, &TCalendar::keyUpDown},
    };
    const KeyCall k{key, m_focusBtn == m_btnPrev ? 0 : m_focusBtn == m_btnNext ? 1 : -1, cursorCell()};
    for (const Row& r : kRows)
        if (r.key == key) {
            (this->*r.handler)(k);
            break;
        }
    // the calendar takes every key while it is active
    return 1;
}

void TCalendar::selectFromButton(int cell)
{
    m_focusBtn = nullptr;
    selectCell(cell);
}

void TCalendar::keyEnter(const KeyCall& k)
{
    if (k.focused < 0) {
        const int c = cellOf(m_date.day());
        if (c >= 0 && m_marks[c] > 1)
            openPop(c);
        else
            emit sg_dblclicked(m_date);
    } else {
        TDefWnd::postSpace(m_focusBtn, true);
        TDefWnd::postSpace(m_focusBtn, false);
    }
}

void TCalendar::keyEscape(const KeyCall&)
{
    clearCursor();
    // From here keyAction turns keys down, and the calendar takes the focus below so that the next
    // Enter reaches keyPressEvent and wakes it.
    m_active = 0;
    m_btnPrev->clearFocus();
    m_btnNext->clearFocus();
    update();
    setFocus(Qt::OtherFocusReason);
}

void TCalendar::keyJogRight(const KeyCall& k)
{
    // The order is m_btnPrev, m_btnNext, first day to last day, then m_btnPrev again. In a month
    // filling cells 3 to 33 the step from 33 wraps to 3, and 3 < 33 leads to the button.
    if (k.focused == 0) {
        focusButton(m_btnNext);
    } else if (k.focused == 1) {
        selectFromButton(firstDayCell());
    } else if (k.cur < 0) {
        focusButton(m_btnPrev);
    } else {
        const int n = moveFocus(k.cur, JOG_RIGHT_KEY);
        qDebug("JOG_RIGHT_KEY.. ridx:%d ridx2:%d\n", k.cur, n);
        if (n >= k.cur)
            selectCell(n);
        else
            focusButton(m_btnPrev);
    }
}

void TCalendar::keyJogLeft(const KeyCall& k)
{
    if (k.focused == 0) {
        selectFromButton(lastDayCell());
    } else if (k.focused == 1) {
        focusButton(m_btnPrev);
    } else if (k.cur < 0) {
        focusButton(m_btnPrev);
    } else {
        const int n = moveFocus(k.cur, JOG_LEFT_KEY);
        qDebug("JOG_LEFT_KEY.. ridx:%d ridx2:%d\n", k.cur, n);
        if (n >= 0 && n <= k.cur)
            selectCell(n);
        else
            focusButton(m_btnNext);
    }
}

void TCalendar::keyLeftRight(const KeyCall& k)
{
    if (k.focused < 0) {
        if (k.cur >= 0) {
            const int n = moveFocus(k.cur, k.key);
            if (n >= 0) selectCell(n);
        }
        m_zone = 1;
    } else {
        focusButton(k.focused == 0 ? m_btnNext : m_btnPrev);
        m_zone = 2;
    }
    update();
}

void TCalendar::downFromButtons()
{
    // Down from cell 0 gives cell 7, a day in any month, since day 1 is at cell 6 at the latest
    // and a month has 28 days or more. With m_selectOn it is the first marked cell from 7 on, and
    // if there is none m_focusBtn stays.
    const int n = moveFocus(0, Qt::Key_Down);
    if (n < 0) return;
    selectCell(n);
    leaveButtons();
}

void TCalendar::keyUpDown(const KeyCall& k)
{
    if (k.focused < 0) {
        const int n = k.cur >= 0 ? moveFocus(k.cur, k.key) : -1;
        if (n >= 0) {
            selectCell(n);
            if (k.key == Qt::Key_Down) leaveButtons();
        } else {
            focusButton(m_btnPrev);
            m_zone = 2;
            update();
        }
    } else if (k.key == Qt::Key_Down) {
        downFromButtons();
    } else if (m_zone == 2) {
        // m_zone is 2 after the arrows led to a button; Up then goes back into the days just as
        // Down does.
        downFromButtons();
        m_zone = 1;
    } else {
        setFocus(Qt::OtherFocusReason);
        const int n = moveFocus(41, Qt::Key_Up);
        if (n >= 0) selectFromButton(n);
    }
}

void TCalendar::paintEvent(QPaintEvent*)
{
    TPaintKey key;
    // Whatever drawCalendar comes to read belongs in the key, or an old picture stays on screen.
    // Theme colours and weekday texts are in it so that a change of either repaints.
    key.add(m_date.toJulianDay()).add(m_cellWidth).add(m_cellHeight).add(m_selectOn).add(m_chosenRect);
    key.add(m_chosenMonth).add(m_active).add(m_zone).add(hasFocus()).add(m_days).add(m_marks);
    for (int id = 33; id <= 37; ++id) key.add(TRes::themeColor(id, Qt::gray));
    for (int id : kWeekdayText) key.add(TString::uiText(id));
    m_paintCache.paint(this, key, [this](QPainter& p) { drawCalendar(p); });
}

void TCalendar::drawCalendar(QPainter& p)
{
    const int W = width(), H = height();
    const int cw = m_cellWidth, ch = m_cellHeight;
    p.fillRect(rect(), TRes::themeColor(33, Qt::gray));
    p.fillRect(QRect(QPoint(0, 0), QPoint(W - 1, ch - 1)), TRes::themeColor(35, Qt::gray));
    p.setPen(TRes::themeColor(33, Qt::gray));
    p.drawText(QRect(0, 0, W, ch), Qt::AlignCenter, QString::asprintf("%04d / %02d", m_date.year(), m_date.month()));

    p.fillRect(QRect(QPoint(0, ch + 2), QPoint(W - 1, 2 * ch - 1)), TRes::themeColor(36, Qt::gray));
    for (int c = 0; c < 7; ++c) {
        p.setPen(c == 0 ? sundayHeaderColor() : TRes::themeColor(33, Qt::gray));
        p.drawText(QRect(c * cw, ch + 2, cw, ch - 2), Qt::AlignCenter, TString::uiText(kWeekdayText[c]));
    }

    if (m_selectOn && m_chosenRect.isValid() && m_chosenMonth == m_date.month()) {
        p.setPen(QPen(TRes::themeColor(35, Qt::gray), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_chosenRect);
    }
    // This is the cell of m_date, not of the current date. It carries the frame; m_cursor itself
    // is not drawn.
    const int today = cellOf(m_date.day());
    for (int i = 0; i < Cells; ++i) {
        if (!m_days[i]) continue;
        const int mark = m_marks[i];
        QColor c = mark > 1     ? QColor(255, 0, 0)
                   : mark == 1  ? TRes::themeColor(37, Qt::gray)
                   : i % 7 == 0 ? sundayColor()
                                : TRes::themeColor(34, Qt::gray);
        p.setPen(c);
        p.drawText(cellRect(i), Qt::AlignCenter, QString::number(m_days[i]));
        if (i == today && m_active && m_zone == 1) {
            p.setPen(QPen(TRes::themeColor(37, Qt::gray), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cellRect(i).adjusted(4, 4, -4, -4));
        }
    }
    // Drawn last so the bands do not cover it, and inset by 1 since the 2-pixel pen straddles the
    // line.
    p.setPen(QPen(hasFocus() || m_active ? TRes::themeColor(37, Qt::gray) : TRes::themeColor(35, Qt::gray), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(1, 1), QPoint(W - 2, H - 2)));
}
