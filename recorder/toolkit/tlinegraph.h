#pragma once

#include "toolkit/tpaintcache.h"

#include <QByteArray>
#include <QRect>
#include <QWidget>

class TButton;

// The 24-hour time bar of the search window: one row per shown channel, each minute coloured by what was
// recorded (0 nothing, 1 normal, above 1 event), a time cursor, and zoom windows of 4 and 2 hours panned by the
// buttons under the bar. Reports the cursor time with sg_request. Cells come from a worker through setCells, a
// queued call (see TLineFiller); everything else is GUI thread.
class TLineGraph : public QWidget
{
    Q_OBJECT
public:
    // What sg_request reports: the cursor was placed with the mouse; the time was chosen for playback.
    enum Request { Req_Cursor = 0, Req_Play = 1 };

    enum { MaxRows = 20, Minutes = 1440 };

    TLineGraph(QWidget* parent, int rows, int id, QSize size);

    void init();
    void createButtons();
    void placeButtons();
    void resizeGraph(const QSize& size);
    void setRows(int rows, int firstChannel);
    void reset();
    void clearCells();
    void setCell(int row, int minute, int value);
    int cell(int row, int minute) const;
    void refresh();
    // The front keys in key mode or while the cursor is active; 0 otherwise (the key was not used).
    int keyAction(int key);

    // Seconds of the day at the cursor.
    int pos2time() const;
    // x of an offset in seconds from the window start.
    int time2pos(int offset) const;
    int span() const;
    int barWidth() const { return 24 * m_hourWidth; }

    int m_rows = 1;
    int m_firstChannel = 0;
    int m_barX = 0;
    int m_hourWidth = 1;
    int m_rowHeight = 1;
    int m_top = 20;
    int m_bottom = 20;
    int m_zoom = 0;
    int m_start = 0;
    int m_end = 86400;
    int m_cursorX = 0;
    int m_cursorActive = 0;
    int m_keyMode = 0;
    TButton* m_buttons[6] = {};
    unsigned char m_cells[MaxRows][Minutes] = {};
    QRect m_btnRow;
    TPaintCache m_paintCache;

signals:
    void sg_request(int type, int seconds);

public slots:
    void sl_btnclicked(int id, int state);
    // Takes a block of rows x 1440 cells (row-major, at most 20 rows) and repaints: the hand-over of a filling
    // worker, called queued on the GUI thread.
    void setCells(const QByteArray& cells);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent*) override {}
    void paintEvent(QPaintEvent* e) override;

private:
    // the whole control, as each paint shows it
    void drawGraph(QPainter& p);
    void layout(const QSize& size);
    void normalise();
    void stepCursor(int direction);
    bool inBar(int x) const { return m_barX <= x && x < m_barX + barWidth(); }
    int focusedButton() const;
    // Focuses the first button after `from` in the direction of step (+1 or -1), if any.
    void focusNextButton(int from, int step);
};
