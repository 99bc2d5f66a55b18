#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QTimer;
class TButton;

// The weekly recording schedule: 8 rows (Sunday..Saturday, holiday) of 144 ten-minute cells holding a record
// group 0..3 or 4 for none. The owner's paint value is written into a cell, a rectangle, an hour column, a day row
// or the whole grid by mouse or keys (a second write of the same area cycles it); a 4-hour zoom edits single cells.
// Works on its own copy of the 1152-byte block and reports it with sg_changeValue. GUI thread.
class TScheduler : public QWidget
{
    Q_OBJECT
public:
    // What sg_changeValue reports: the value under the pointer or key cursor (-1: it left the grid); cells were
    // written, d points at the block.
    enum Change { Change_Hover = 0, Change_Cells = 1 };

    enum { Rows = 8, Cells = 144, Columns = 24, BlockSize = Rows * Cells };
    enum Mode { ModeNone, ModeHeader, ModeDays, ModeGrid, ModeCorner, ModeButtons };

    TScheduler(QWidget* parent, int id, const QSize& size);

    void init();
    void createButtons();
    void reset();
    void setData(const char* block);
    // The keys of the grid, offered by the owner; 0 while the grid is not active.
    int isLock(int key);
    // What the 100 ms poll does with the pointer at p (widget coordinates).
    void hoverAt(const QPoint& p);
    // The cells a grid column stands for: first and count.
    int columnFirstCell(int col) const;
    int columnCells() const { return m_zoom ? 1 : 6; }
    // The value a write puts into a cell.
    int writtenValue() const { return m_value == 0 ? 4 : m_value - 1; }

    unsigned char m_data[Rows][Cells] = {};
    int m_id = 0;
    int m_cellWidth = 6;
    int m_rowHeight = 1;
    int m_zoom = 0;
    int m_firstHour = 0;
    int m_secPerPixel = 600;
    int m_value = 0;
    int m_curValue = 0;
    int m_active = 0;
    int m_mode = ModeCorner;
    int m_prevMode = ModeCorner;
    int m_col = 0;
    int m_row = 0;
    int m_lock = 0;
    int m_col2 = 0;
    int m_row2 = 0;
    TButton* m_focusBtn = nullptr;
    TButton* m_buttons[4] = {};
    QRect m_gridRect;
    QRect m_headerRect;
    QRect m_dayRect;
    QRect m_cornerRect;
    QRect m_focusRect;
    QRect m_lastRect;
    QPoint m_mouseStart;
    QPoint m_mouseCur;
    QTimer* m_timer = nullptr;

signals:
    void sg_changeValue(int type, int value, char** d);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_timeout();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent*) override {}
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Writes the area of `mode` between cursor cell a and corner b (columns and rows), setting or cycling.
    void setdata(int mode, QPoint a, QPoint b);
    void written();
    void moveFocus(int mode, int col, int row);
    void setFocusBox(const QRect& box, int grow);
    QRect selectionBox(QPoint a, QPoint b) const;
    QRect cellBox(int col, int row) const;
    // The grid column and row under p (widget coordinates); the header and day boxes of a column and a row.
    QPoint gridCellAt(const QPoint& p) const;
    QRect headerBox(int col) const;
    QRect dayBox(int row) const;
    void escape();
    void reportCursorCell(int key);
    int buttonIndex() const;
    // Steps of isLock: the selection's far corner moved, Enter, and a move of the focus from each area.
    struct Move {
        bool up, down, left;
        int key;
    };
    void stretchSelection(int key);
    void enterKey(int key);
    void moveInHeader(const Move& mv);
    void moveInDays(const Move& mv);
    void moveInGrid(const Move& mv);
    void moveInCorner(const Move& mv);
    void moveInButtons(const Move& mv);

    char* m_block = reinterpret_cast<char*>(m_data);
};
