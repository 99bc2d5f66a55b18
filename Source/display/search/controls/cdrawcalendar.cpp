/*
 * Shows one month as a Qt widget: 42 day cells under a title band with two arrows, in colours and
 * a font size read from an ini file. The day numbers and the cell rectangles are built separately
 * and share one index, row * 7 + column, which painting and hit testing both use. The month on
 * view and the selected day are separate dates, and the arrows move only the first. Pointer moves
 * choose a hovered item, and releasing the left button on it acts and emits a named event with
 * year, month and day. Day marks belong to day numbers, not dates, so they outlast a month change
 * until they are set anew or cleared.
 */
#include "display/search/controls/cdrawcalendar.h"

#include "display/displayres.h"
#include "paint/fills.h"
#include "skelvra/fontfaces.h"
#include "win/clock.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace
{

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekdays[7] = {"S", "M", "T", "W", "T", "F", "S"};

QColor col(COLORREF c)
{
    return fromColorRef(c);
}

// Turns a character cell into a Qt font. A cell of 7 by 14 gives 14 * 4 / 5 = 11 pixels and a
// stretch of 7 * 200 / 14 = 100, the normal width. The upper bound 4000 is the largest stretch Qt
// accepts.
QFont makeFont(const char* face, int width, int height, bool bold)
{
    QFont f(pcfont::installedFace(QString::fromLatin1(face)));
    // the height is the character cell's, leading included; the em is about four fifths of it
    f.setPixelSize(qMax(1, height * 4 / 5));
    f.setBold(bold);
    // a character width of half the height is the face's own proportion; others stretch it
    if (width > 0 && height > 0) f.setStretch(qBound(1, width * 200 / height, 4000));
    return f;
}

// Draws the top and left edges in one colour and the bottom and right in the other; swapping the
// two makes the frame look sunken.
void frame3d(QPainter& p, const QRect& r, bool raised)
{
    const QColor light = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
    fills::line(p, r.left(), r.top(), r.right(), r.top(), light);
    fills::line(p, r.left(), r.top(), r.left(), r.bottom(), light);
    fills::line(p, r.left(), r.bottom(), r.right(), r.bottom(), dark);
    fills::line(p, r.right(), r.top(), r.right(), r.bottom(), dark);
}

} // namespace

CDrawCalendar::CDrawCalendar(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and hovering would not work.
    setMouseTracking(true);
    const QDate today = QDateTime::fromMSecsSinceEpoch(win::clock().utcMs()).date();
    m_shown = today;
    m_selected = today;
    buildGrid(today.year(), today.month(), m_grid);
    loadStyle({});
}

void CDrawCalendar::loadStyle(const std::u16string& ini)
{
    const char16_t* sec = u"COLOR";
    m_regular = iniColour(ini, sec, QStringLiteral("cal_reg"), 255, 255, 255);
    m_neighbour = iniColour(ini, sec, QStringLiteral("cal_blr"), 128, 128, 128);
    m_marked = iniColour(ini, sec, QStringLiteral("cal_mrk"), 255, 255, 0);
    m_selectedColour = iniColour(ini, sec, QStringLiteral("cal_sel"), 0, 0, 255);
    m_saturday = iniColour(ini, sec, QStringLiteral("cal_sat"), 255, 255, 255);
    m_sunday = iniColour(ini, sec, QStringLiteral("cal_sun"), 0, 0, 255);
    m_background = iniColour(ini, sec, QStringLiteral("cal_bck"), 0, 0, 0);
    m_title = iniColour(ini, sec, QStringLiteral("cal_title"), 0, 0, 0);
    m_titleText = iniColour(ini, sec, QStringLiteral("cal_title_Text"), 0, 0, 0);
    // Fonts and layout are both derived from this size, so it is bounded first and the two calls
    // below must follow it.
    m_fontSize = qBound(1, iniInt(ini, sec, u"search_calander_font_size", 7), 100);
    makeFonts();
    layout();
    update();
}

// Each font is a cell twice as high as wide. For size 7 the days get 7 by 14, the title 11 by 22
// (1.7 * 7 cut to 11) and the weekday letters 8 by 16.
void CDrawCalendar::makeFonts()
{
    const int s = m_fontSize;
    m_dayFont = makeFont("MS Sans Serif", s, 2 * s, false);
    m_dayBoldFont = makeFont("MS Sans Serif", s, 2 * s, true);
    const int tw = static_cast<int>(1.7 * s);
    m_titleFont = makeFont("Arial", tw, 2 * tw, true);
    const int ww = static_cast<int>(1.2 * s);
    m_weekFont = makeFont("Arial", ww, 2 * ww, true);
}

// Fills the grid with the month's days and those of its neighbours, which are shifted by 40 to
// tell them apart: the previous month is stored as day - 40, the next as day + 40. March 2024
// starts on a Friday, so lead is 5 and the row begins with 29 - 5 + 1 - 40 = -15, meaning 25
// February. A refused year or month leaves the grid untouched.
bool CDrawCalendar::buildGrid(int year, int month, Grid& grid)
{
    if (year < 1900 || month < 1 || month > 12) return false;
    const QDate first(year, month, 1);
    const int n = first.daysInMonth();
    const int p = first.addMonths(-1).daysInMonth();
    const int w = first.dayOfWeek() % 7; // 0 Sunday
    // A month starting on Sunday gets a full row of the previous month, so at least one earlier
    // day always shows. Even then 7 + 31 = 38 days fit the 42 cells.
    const int lead = w == 0 ? 7 : w;
    size_t i = 0;
    for (int k = lead; k > 0; --k) grid[i++] = static_cast<int8_t>(p - k + 1 - 40);
    for (int d = 1; d <= n; ++d) grid[i++] = static_cast<int8_t>(d);
    for (int d = 1; i < grid.size(); ++d) grid[i++] = static_cast<int8_t>(d + 40);
    return true;
}

bool CDrawCalendar::setDate(const QDate& date)
{
    // Built in a local grid first, so a refused date changes nothing. No event is emitted for a
    // date set this way.
    Grid g{};
    if (!date.isValid() || !buildGrid(date.year(), date.month(), g)) return false;
    m_shown = date;
    m_selected = date;
    m_grid = g;
    update();
    return true;
}

// Computes the cells from widget size and font size, so it runs after a change of either. With
// size 7 and width 200 a column is 17 wide with gaps of 4, and the grid spans 28 to 171. At height
// 150 the last row runs from 130 to 144 and the one above from 114 to 128; spare height ends up
// above the grid.
void CDrawCalendar::layout()
{
    const int s = m_fontSize;
    const int a = static_cast<int>(2.5 * s);
    const int g = a / 4;
    const int w = width(), h = height();
    m_gridLeft = (w - 7 * a - 6 * g) / 2;
    m_gridRight = m_gridLeft + 7 * a + 6 * g;
    // rows from the bottom up; right and bottom are exclusive here, as the layout is counted
    int bottom = h - s + 1;
    int top = h - 3 * s + 1;
    for (int row = 5; row >= 0; --row) {
        for (int c = 0; c < 7; ++c) {
            const int left = m_gridLeft + c * (a + g);
            m_cells[static_cast<size_t>(row * 7 + c)] = QRect(left, top, a, bottom - top);
        }
        bottom = top - 2 * s / 5;
        top = bottom - 2 * s;
    }
    m_gridTop = m_cells[0].top();
    // the arrows sit in the 20-pixel title band over the first and the last column
    const int aw = static_cast<int>(2.5 * s);
    m_left = QRect(m_gridLeft, 3, aw, 14);
    m_right = QRect(m_gridRight - aw, 3, aw, 14);
}

QString CDrawCalendar::title() const
{
    // An invalid date has month 0, which would index before the start of kMonths.
    const int month = qBound(1, m_shown.month(), 12);
    return QStringLiteral("%1 %2").arg(m_shown.year()).arg(QLatin1String(kMonths[month - 1]));
}

QFont CDrawCalendar::titleFont() const
{
    // the stand-in for the title face runs wider than it; narrowed, the title stays clear of the arrows
    QFont f = m_titleFont;
    // The title is centred in a rectangle starting at x = 10, so its middle is 10 right of the
    // widget's. The room is twice the shorter distance to an arrow, less 3 pixels of clearance.
    const int centre = 10 + width() / 2;
    const int room = 2 * qMin(centre - m_left.right() - 3, m_right.left() - 3 - centre);
    const QString text = title();
    int stretch = f.stretch() > 0 ? f.stretch() : 100;
    // Narrows in proportion and measures again, because the real advance need not follow the
    // stretch exactly. An advance of 120 in a room of 90 takes 100 to 75. Each pass loses at least
    // 1, so the loop ends, at the latest when the stretch is 50 or less.
    for (int advance = QFontMetrics(f).horizontalAdvance(text); room > 0 && advance > room && stretch > 50;
         advance = QFontMetrics(f).horizontalAdvance(text)) {
        stretch = qMin(stretch - 1, stretch * room / advance);
        f.setStretch(stretch);
    }
    return f;
}

QRect CDrawCalendar::titleRect() const
{
    // Uses the same font, rectangle and alignment as paintEvent, so the three have to change
    // together.
    return QFontMetrics(titleFont()).boundingRect(QRect(10, 0, width(), 20), Qt::AlignCenter, title());
}

void CDrawCalendar::resizeEvent(QResizeEvent*)
{
    layout();
}

// Bit 0 stands for day 1, so a mask of 5 marks days 1 and 3. Without clearFirst the new marks are
// added to the old ones; bit 31 is ignored.
void CDrawCalendar::setDayMarks(uint32_t mask, bool clearFirst)
{
    if (clearFirst) {
        m_marks.fill(false);
        update();
    }
    for (int d = 1; d <= 31; ++d)
        if (mask & (1u << (d - 1))) m_marks[static_cast<size_t>(d)] = true;
    update();
    if (parentWidget()) parentWidget()->update(geometry());
}

void CDrawCalendar::clearDayMarks()
{
    m_marks.fill(false);
    update();
}

// Switching picking off disables the arrows as well as the days, and drops a hover frame that
// would otherwise stay on screen.
void CDrawCalendar::setDatePicking(bool allowed)
{
    m_picking = allowed;
    if (!allowed && !m_hover.isNull()) {
        m_hover = QRect();
        m_hoverItem = None;
        update();
    }
}

// Returns a cell index, an arrow item or None. Only marked days of the shown month can be hit.
int CDrawCalendar::hitTest(const QPoint& pt) const
{
    if (!m_picking) return None;
    for (int i = 0; i < 42; ++i) {
        if (!m_cells[static_cast<size_t>(i)].contains(pt)) continue;
        const int d = m_grid[static_cast<size_t>(i)];
        // The range test has to come first: neighbour days hold values such as -15 or 41, which
        // are no index into m_marks.
        return d >= 1 && d <= 31 && m_marks[static_cast<size_t>(d)] ? i : int(None);
    }
    if (m_left.contains(pt)) return PrevMonth;
    if (m_right.contains(pt)) return NextMonth;
    return None;
}

// The frame is 3 pixels wider and 1 higher on each side than its item. None must not be passed, as
// it would be used as a cell index.
QRect CDrawCalendar::itemRect(int item) const
{
    QRect r = item == PrevMonth ? m_left : item == NextMonth ? m_right : m_cells[static_cast<size_t>(item)];
    return r.adjusted(-3, -1, 3, 1);
}

void CDrawCalendar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    if (!m_hover.isNull() && !m_hover.contains(pt)) {
        update(m_hover.adjusted(-1, -1, 1, 1));
        m_hover = QRect();
        m_hoverItem = None;
    }
    const int item = hitTest(pt);
    if (item != None && item != m_hoverItem) {
        m_hoverItem = item;
        m_hover = itemRect(item);
        // Relies on both arrow items having values of 42 or more, beyond the last cell index.
        m_hoverOnDay = item < 42;
        update();
    }
}

void CDrawCalendar::leaveEvent(QEvent*)
{
    if (m_hover.isNull()) return;
    m_hover = QRect();
    m_hoverItem = None;
    update();
}

// Only repaints, so that the hover frame shows as pressed; the action waits for the release.
void CDrawCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_hover.isNull() && m_hover.contains(event->pos()))
        update(m_hover.adjusted(-1, -1, 1, 1));
}

void CDrawCalendar::moveMonth(int delta)
{
    // Counting from day 1 keeps the step independent of the day's number. The selected date stays
    // as it is.
    const QDate target = QDate(m_shown.year(), m_shown.month(), 1).addMonths(delta);
    Grid g{};
    // Going back from January 1900 is refused here, with no change and no event.
    if (!buildGrid(target.year(), target.month(), g)) return;
    m_shown = target;
    m_grid = g;
    update();
    // The day in this event is the fixed number 2, not a day that was picked.
    emit sg_namedEvent(QStringLiteral("OnChangeCalendar"),
                       QStringLiteral("year=%1;month=%2;day=%3;").arg(m_shown.year()).arg(m_shown.month()).arg(2));
}

void CDrawCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_hover.isNull() || !m_hover.contains(event->pos())) return;
    // Tested again because the hover frame is larger than the item: a release on its margin does
    // nothing.
    const int item = hitTest(event->pos());
    if (item == None) return;
    if (item == PrevMonth || item == NextMonth) {
        moveMonth(item == PrevMonth ? -1 : 1);
    } else {
        // hitTest lets only marked days through, so d is between 1 and 31 here and makes a valid
        // date.
        const int d = m_grid[static_cast<size_t>(item)];
        m_selected = QDate(m_shown.year(), m_shown.month(), d);
        update();
        emit sg_namedEvent(QStringLiteral("OnChangeDate"), QStringLiteral("year=%1;month=%2;day=%3;")
                                                               .arg(m_selected.year())
                                                               .arg(m_selected.month())
                                                               .arg(m_selected.day()));
    }
    // the grid may have changed under the pointer
    m_hoverItem = hitTest(event->pos());
    // Directly connected slots have already run and may have changed the marks, so the hover is
    // taken from a fresh hit test.
    m_hover = m_hoverItem == None ? QRect() : itemRect(m_hoverItem);
    m_hoverOnDay = m_hoverItem != None && m_hoverItem < 42;
    update();
}

void CDrawCalendar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), col(m_background));
    p.fillRect(QRect(0, 0, width(), 20), col(m_title));

    const bool selectedShown =
        m_selected.year() == m_shown.year() && m_selected.month() == m_shown.month() && m_selected.isValid();
    for (int i = 0; i < 42; ++i) {
        const QRect r = m_cells[static_cast<size_t>(i)];
        const int d = m_grid[static_cast<size_t>(i)];
        const int column = i % 7;
        p.fillRect(r, col(m_background));
        QColor c;
        QFont f = m_dayFont;
        int shown = d;
        if (d < 1 || d > 31) {
            // Undoes the shift made by buildGrid: -15 becomes 25 and 43 becomes 3.
            shown = d < 1 ? d + 40 : d - 40;
            c = col(m_neighbour);
        } else {
            c = col(column == 0 ? m_sunday : column == 6 ? m_saturday : m_regular);
            if (m_marks[static_cast<size_t>(d)]) {
                c = col(m_marked);
                f = m_dayBoldFont;
            }
            // Comes last so that the selection colour wins over the mark, which wins over the
            // weekday colour.
            if (selectedShown && d == m_selected.day()) {
                c = col(m_selectedColour);
                f = m_dayBoldFont;
            }
        }
        p.setFont(f);
        p.setPen(c);
        const QString text = QString::number(shown);
        p.drawText(r, Qt::AlignCenter, text);
        // The frame of the selected day is left out while another or the same day is hovered, so
        // only one day is framed. Neighbour days never match, as their stored values lie outside 1
        // to 31.
        if (selectedShown && d == m_selected.day() && !(m_hoverOnDay && !m_hover.isNull())) {
            QRect t = p.fontMetrics().boundingRect(r, Qt::AlignCenter, text).adjusted(-1, -1, 1, 1);
            frame3d(p, t, false);
        }
    }

    p.setFont(titleFont());
    p.setPen(col(m_titleText));
    p.drawText(QRect(10, 0, width(), 20), Qt::AlignCenter, title());

    p.setFont(m_weekFont);
    const int weekBottom = m_gridTop - 2;
    // The letters stand above the grid but never reach into the 20-pixel title band. With size 7
    // and a grid top of 50, weekBottom is 48 and weekTop is 48 - 16 - 2 = 30.
    const int weekTop = qMax(20, weekBottom - 2 * static_cast<int>(1.2 * m_fontSize) - 2);
    for (int c = 0; c < 7; ++c) {
        QRect r = m_cells[static_cast<size_t>(c)];
        r.setTop(weekTop);
        r.setBottom(weekBottom - 2);
        p.setPen(col(c == 0 ? m_sunday : c == 6 ? m_saturday : m_regular));
        p.drawText(r, Qt::AlignCenter, QLatin1String(kWeekdays[c]));
    }
    // m_gridRight is exclusive, so the last pixel of the line is one less.
    fills::line(p, m_gridLeft, weekBottom, m_gridRight - 1, weekBottom, col(m_regular));

    p.setRenderHint(QPainter::Antialiasing, true);
    for (const QRect* r : {&m_left, &m_right}) {
        const bool left = r == &m_left;
        const QPointF c = QRectF(*r).center();
        const qreal hw = qMin(r->width(), r->height()) / 3.0;
        QPainterPath tri;
        tri.moveTo(c.x() + (left ? hw : -hw), c.y() - hw);
        tri.lineTo(c.x() + (left ? -hw : hw), c.y());
        tri.lineTo(c.x() + (left ? hw : -hw), c.y() + hw);
        tri.closeSubpath();
        p.fillPath(tri, col(m_titleText));
    }
    // Switched off again so that the straight frame lines stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    frame3d(p, m_left, true);
    frame3d(p, m_right, true);

    // Sunken while the left button is down, which is why press and release both ask for a repaint.
    if (!m_hover.isNull()) frame3d(p, m_hover, !(QGuiApplication::mouseButtons() & Qt::LeftButton));
}
