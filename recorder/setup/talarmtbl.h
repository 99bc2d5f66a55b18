#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>

// The table of check cells with which the Audio and Alarm pages link inputs (columns) to outputs (rows): a header row
// of column numbers, four cells of row titles, a click toggle, and an edit mode in which the recorder's keys move a
// cursor and toggle (the page offers each key to isLock first). Drawn through its own image; a toggle or cursor move
// repaints only the old and new focus rectangles. Knows nothing of settings. GUI thread.
class TAlarmtbl : public QWidget
{
    Q_OBJECT
public:
    enum { MaxRows = 23, MaxCols = 20, HeaderCols = 4 };

    explicit TAlarmtbl(QWidget* parent);
    ~TAlarmtbl() override;

    void setCellSize(int w, int h);
    // Sets the data area, clamped to 1..23 rows and 1..20 columns, and clears every cell.
    void setTableSize(int rows, int cols);
    // The edit-mode key handler: 0 when not in edit mode (the page goes on with the key), else 1 (the key is used).
    int isLock(int key);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int cellWidth() const { return m_cellW; }
    int cellHeight() const { return m_cellH; }
    bool editing() const { return m_edit != 0; }
    // The edit-mode cursor as (column, row) of the data area.
    QPoint cursor() const { return QPoint(m_curCol, m_curRow); }
    // The framed cell in pixels; empty when none.
    QRect focusRect() const { return m_focusRect; }
    // The pixel rectangle of data cell (row, col).
    QRect cellRect(int row, int col) const;

    // Cell values, row-major: 0 clear, non-zero set. The page writes them directly, then calls update().
    quint8 m_cells[MaxRows][MaxCols] = {};
    QStringList m_titles;

signals:
    // Cell (row, col) was toggled and now holds val (0 or 1).
    void sg_request(int row, int col, int val);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Frames `r` (empty: none), repainting the old and the new frame grown by one pixel.
    void setFocusRect(const QRect& r);
    void followCursor();
    void toggle(int row, int col);
    void leaveEdit();
    // Renders the part `r` of the table into the image.
    void render(const QRect& r);

    std::unique_ptr<QImage> m_image;
    int m_headerCols = HeaderCols;
    int m_cellW = 100;
    int m_cellH = 100;
    int m_rows = 1;
    int m_cols = 1;
    int m_edit = 0;
    int m_focusCol = 0; // focus cell in grid cells (header column and row included); 0 = none
    int m_focusRow = 0;
    QRect m_focusRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    int m_curCol = 0;
    int m_curRow = 0;
};
