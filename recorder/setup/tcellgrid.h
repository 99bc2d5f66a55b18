#pragma once

// The cell grid that lies over a preview page's live picture: cell geometry in doubles, a selection by mouse drag or
// by keys in an edit lock with a cell cursor, the selection frame, painting by the page's preview flag, focus and
// hide handling, and the alpha image handed to the device bridge. The motion and privacy grids differ in what they
// draw and in what a finished selection does. GUI thread.

#include <QImage>
#include <QRect>
#include <QWidget>

class TCellGrid : public QWidget
{
    Q_OBJECT
public:
    enum { MaxCols = 32, MaxRows = 18 };

    // cols and rows are fixed for the grid's life (bounded to 1..32 and 1..18).
    TCellGrid(QWidget* parent, int cols, int rows);

    int cols() const { return m_cols; }
    int rows() const { return m_rows; }
    double cellW() const { return m_cellW; }
    double cellH() const { return m_cellH; }
    // The cell under a widget position; may lie outside the grid.
    QPoint cellAt(QPoint pos) const;
    // The pixel rectangle, in image coordinates, of the cells from (c0, r0) to (c1, r1) in any order.
    QRect cellFrame(int c0, int r0, int c1, int r1) const;
    bool inside(int col, int row) const { return col >= 0 && col < m_cols && row >= 0 && row < m_rows; }

    // The page's preview flag (1 while the live picture runs): the grid draws only while it is set. Not owned.
    void setPreviewFlag(const int* flag) { m_preview = flag; }
    bool previewOn() const { return m_preview && *m_preview; }

    // The edit-lock key handler the page offers every key to: 0 when the lock is off, else the key is used (1).
    int isLock(int key);
    // No selection, no edit lock, nothing drawn as selected.
    virtual void reset();
    // Hands the image to the device bridge's alpha plane at the grid's screen position.
    void updateAlpha();

    bool locked() const { return m_lock; }
    bool selecting() const { return m_selecting; }
    QPoint keyStart() const { return QPoint(m_sx, m_sy); }
    QPoint keyEnd() const { return QPoint(m_ex, m_ey); }
    const QImage& image() const { return m_image; }

signals:
    // kind 0 the start cell of a selection; the end cell of a finished one (kind 1 motion, 2 privacy).
    void sg_request(int kind, int col, int row);

protected:
    // Redraws the image (dots or frame) from the cells and the selection.
    virtual void mkImage() = 0;
    // A finished selection from (x0, y0) to the end cell (x1, y1).
    virtual void finishSelection(int x0, int y0, int x1, int y1) = 0;
    // Limits a drag end around the drag start (the privacy grid's largest zone); the motion grid takes any cell.
    virtual QPoint limitDrag(QPoint end) const { return end; }
    // The opacity the grid paints with while the preview runs.
    virtual double paintOpacity() const { return 1.0; }
    // After a resize has set the cell size and the images.
    virtual void resized() {}
    // The grid takes the keyboard focus on Enter delivered to it.
    virtual bool focusOnEnter() const { return false; }
    // After a mouse release that finished a selection: the drag cells.
    virtual void afterRelease();

    void redraw();
    void setFrameFromKeys();

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    const int m_cols;
    const int m_rows;
    double m_cellW = 1.0;
    double m_cellH = 1.0;
    QImage m_image; // what the grid shows, drawn at (1, 1)
    QImage m_alpha; // opaque black: the alpha plane's picture
    const int* m_preview = nullptr;
    bool m_lock = false;
    bool m_selecting = false;
    int m_sx = 0, m_sy = 0, m_ex = 0, m_ey = 0;    // key cursor: start and end cells
    QPoint m_dragStart{0, 0}, m_dragEnd{0, 0};     // mouse drag cells
    QRect m_rcFocus{QPoint(0, 0), QPoint(-1, -1)}; // selection frame in image pixels; empty = none
};
