#pragma once

// What the Motion and Privacy zone pages share: the camera row over a cell grid that covers the live picture of the
// shown camera, the preview flag the grid paints by, the key pipeline that offers every key to the grid's edit lock
// first, the frame around the picture and Apply, Default and the hidden Menu under it. GUI thread.

#include "setup/tsetuppage.h"

#include <QPoint>

#include <cstdint>
#include <utility>
#include <vector>

class TCellGrid;

class TSetupZonePage : public TSetupPage
{
    Q_OBJECT
public:
    TSetupZonePage(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtShow() override;
    // The preview ends with the page.
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;

    TCellGrid* cellGrid() const { return m_grid; }
    int previewOn() const { return m_preview; }
    // Whether the shown camera is below the video count.
    bool cameraShown() const;

    // The camera buttons, the side buttons and Default, Apply, Menu by id.
    TButton* button(int id) const;
    // The camera buttons and Default, Apply, Menu by id; null for the page's own ids.
    TButton* commonButton(int id) const;

public slots:
    // A report of the grid: kind, column, row.
    virtual void sl_fromGrid(int kind, int x, int y) = 0;
    // Switches the live picture on (flag 0) or off (flag 1).
    void sl_timeout();

protected:
    // The grid as the control after the camera row, over the preview rectangle; returns its key-map index.
    int addGrid(TCellGrid* grid);
    // The shown camera's section values into the controls and the grid.
    virtual void loadCamera() = 0;
    void load() override { loadCamera(); }
    // A key the page's own pop-up takes before the grid (the Motion page's list).
    virtual bool popupKey(int) { return false; }
    // What the page paints over the background and the frame.
    virtual void paintSide(QPainter&) {}
    // The Menu button: the grid is hidden, then the page.
    void closeByMenu();
    // A camera button, Apply or Menu clicked: handled here (true); the page's own ids and Default are the page's.
    bool commonClick(int id, int state);
    // The page's requests that start and end the live picture (and what goes with it).
    virtual void startPreview() = 0;
    virtual void endPreview() = 0;
    // A plain button of the side column at height `y`, its caption text `text` (again after a language change).
    TButton* addSideButton(int id, int text, int y);
    // A grid report read as a selection: outside the grid nothing; a press (kind 0) keeps its cell as the start;
    // the report `endKind` ends the selection at (x, y): true, with its first cell in `start` (the end's own where
    // no press came before).
    bool selectionEnd(int kind, int x, int y, int endKind, QPoint& start);
    // The bits of columns `left` to `right` of a mask row.
    static uint32_t columnBits(int left, int right);
    void retranslate() override;

    TCellGrid* m_grid = nullptr;
    int m_preview = 0;
    QPoint m_dragStart{-1, -1};
    QPoint m_dragEnd{-1, -1};

private:
    std::vector<std::pair<TButton*, int>> m_sideButtons;
};
