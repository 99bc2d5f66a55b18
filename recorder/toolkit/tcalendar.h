#pragma once

#include "toolkit/tpaintcache.h"

#include <QDate>
#include <QRect>
#include <QWidget>

#include <memory>

class QIcon;
class TButton;
class TCalendarPop;

// One month as 6 weeks x 7 days under a title with two month buttons. Days carry marks; in mark mode only marked
// days can be chosen and a day with several entries opens a TCalendarPop to pick one. The owner forwards front
// keys to keyAction. GUI thread.
class TCalendar : public QWidget
{
    Q_OBJECT
public:
    // What sg_state asks.
    enum Step { Step_PrevMonth = -1, Step_NextMonth = 1 };

    enum { Cells = 42 };

    TCalendar(QWidget* parent, int id, const QSize& size);

    // Sundays' blue in shades that read on a TV: light on the dark day panel, dark on the light weekday band.
    static QColor sundayColor() { return QColor(0x8C, 0x8C, 0xFF); }
    static QColor sundayHeaderColor() { return QColor(0x10, 0x10, 0x60); }
    ~TCalendar() override;

    void init();
    void createButtons();
    // Shows the month; a kept day beyond its length becomes its last day.
    void setMonth(int year, int month);
    void setToday();
    QDate date() const { return m_date; }
    void setDay(int day);
    void setMarkMode(int on) { m_selectOn = on; }
    void setDayMark(int day, int mark);
    void clearDayMark(int day) { setDayMark(day, 0); }
    void clearMarks();
    void selectDay(int day);
    void refresh();
    // 0 when the key was not used.
    int keyAction(int key);

    // Cell of a day shown, -1 when it is not.
    int cellOf(int day) const;
    QRect cellRect(int i) const;
    // The cell of the cursor, -1 without one.
    int cursorCell() const;

    QDate m_date;
    unsigned char m_days[Cells] = {};
    unsigned char m_marks[Cells] = {};
    int m_selectOn = 0;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    QRect m_cursor;
    int m_chosenMonth = -1;
    QRect m_chosenRect;
    TButton* m_btnPrev = nullptr;
    TButton* m_btnNext = nullptr;
    TCalendarPop* m_pop = nullptr;
    TButton* m_focusBtn = nullptr;
    int m_active = 0;
    int m_zone = 1;
    TPaintCache m_paintCache;

signals:
    void sg_changeMonth(QDate date);
    void sg_dblclicked(QDate date);
    // Mark mode: a month button asks the owner to move the month.
    void sg_state(int step);
    void sg_dayindex(int index);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_clicked(int value);
    void sl_timeoutEnter();
    void sl_timeoutLeave();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent*) override {}
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // the whole control, as each paint shows it
    void drawCalendar(QPainter& p);
    bool isDay(int i) const { return i >= 0 && i < Cells && m_days[i] != 0; }
    bool isMarked(int i) const { return isDay(i) && m_marks[i] > 0; }
    int firstDayCell() const;
    int lastDayCell() const;
    int moveFocus(int cell, int key);
    void selectCell(int i);
    // Moves the cursor box to cell i and repaints both places.
    void placeCursor(int i);
    void clearCursor();
    void focusButton(TButton* b);
    // Takes the focus off the month buttons: the cursor is back in the days.
    void leaveButtons();
    void openPop(int cell);
    // keyAction's handlers, one per key or pair of keys, found through its table. `focused` is the month button
    // that holds the focus (0 previous, 1 next, -1 none), `cur` the cursor's cell (-1 none).
    struct KeyCall {
        int key;
        int focused;
        int cur;
    };
    void keyEnter(const KeyCall& k);
    void keyEscape(const KeyCall& k);
    void keyJogRight(const KeyCall& k);
    void keyJogLeft(const KeyCall& k);
    void keyLeftRight(const KeyCall& k);
    void keyUpDown(const KeyCall& k);
    // From a month button to a day cell.
    void selectFromButton(int cell);
    // From the month buttons down to the first day row.
    void downFromButtons();
    int cellAt(const QPoint& p) const;

    std::unique_ptr<QIcon> m_icons[2];
};
