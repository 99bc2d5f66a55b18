#pragma once

#include "win/types.h"

#include <QDate>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

// The search pane's month calendar: one month as 6 x 7 days, Sunday first; days with recordings are marked and only
// they can be picked; the arrows move a month (across year ends). A pick is raised as the named event "OnChangeDate",
// a month change as "OnChangeCalendar" (sg_namedEvent). Window thread.
class CDrawCalendar : public QWidget
{
    Q_OBJECT
public:
    // previous-month day d is stored as d - 40, day d of the month as d, next-month day d as d + 40
    using Grid = std::array<int8_t, 42>;
    enum Item { None = -1, PrevMonth = 42, NextMonth = 43 }; // 0-41: a cell

    explicit CDrawCalendar(QWidget* parent = nullptr);

    // colours and fonts from the display ini (section COLOR); then the layout for the current size
    void loadStyle(const std::u16string& displayIni);
    // clearFirst: all marks off (and a redraw) before bit d - 1 of mask marks day d
    void setDayMarks(uint32_t mask, bool clearFirst);
    void clearDayMarks();
    bool isMarked(int day) const { return day >= 1 && day <= 31 && m_marks[day]; }
    // off while the pane plays and while the file-export tool starts
    void setDatePicking(bool allowed);
    bool datePicking() const { return m_picking; }

    // the month on display (its first day after navigation) and the day last picked
    QDate shownMonth() const { return m_shown; }
    QDate selectedDay() const { return m_selected; }
    // shows the month holding date and makes date the selected day; false for a year before 1900
    bool setDate(const QDate& date);

    const Grid& grid() const { return m_grid; }
    // the 42 days of a month, Sunday first; false (grid untouched) for a year before 1900 or a month outside 1-12
    static bool buildGrid(int year, int month, Grid& grid);

    QRect cellRect(int i) const { return m_cells[static_cast<size_t>(i)]; }
    QRect leftArrowRect() const { return m_left; }
    QRect rightArrowRect() const { return m_right; }
    QRect hoverRect() const { return m_hover; }
    // "2026 Dec": the year and the month's abbreviation; its font and where it is drawn
    QString title() const;
    QFont titleFont() const;
    QRect titleRect() const;
    int fontSize() const { return m_fontSize; }
    // the item a point hits: a marked day of the shown month, an arrow, or None (always None while picking is off)
    int hitTest(const QPoint& pt) const;

signals:
    void sg_namedEvent(const QString& name, const QString& parameters);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void layout();
    void makeFonts();
    QRect itemRect(int item) const;
    void moveMonth(int delta);

    QDate m_shown, m_selected;
    Grid m_grid{};
    std::array<bool, 32> m_marks{};
    bool m_picking = true;
    QRect m_hover;
    bool m_hoverOnDay = false;
    int m_hoverItem = None;
    std::array<QRect, 42> m_cells{};
    QRect m_left, m_right;
    int m_gridLeft = 0, m_gridRight = 0, m_gridTop = 0;
    int m_fontSize = 7;
    COLORREF m_regular = 0, m_neighbour = 0, m_marked = 0, m_selectedColour = 0, m_saturday = 0, m_sunday = 0,
             m_background = 0, m_title = 0, m_titleText = 0;
    QFont m_dayFont, m_dayBoldFont, m_titleFont, m_weekFont;
};
