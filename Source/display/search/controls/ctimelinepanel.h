#pragma once

#include <QObject>
#include <QRect>

class CTimelineCtrl;
class QScrollBar;
class QWidget;

// The pane's side of the time line: the control with its horizontal (hour or ten-minute) and vertical (channel
// rows) scroll bars, their placement, applying a zoom level and scrolling. Window thread.
class CTimelinePanel : public QObject
{
    Q_OBJECT
public:
    // the thumbnail search's place at levels 1 and 2: bars hidden, left edge at the thumbnail hour and minute
    struct Thumbnail {
        bool on = false;
        int hour = 0;
        int minute = 0;
    };

    explicit CTimelinePanel(QWidget* pane);

    CTimelineCtrl* ctrl() const { return m_ctrl; }
    QScrollBar* horizontalBar() const { return m_hbar; }
    QScrollBar* verticalBar() const { return m_vbar; }

    // the control's place; at levels 1 and 2 its height is 16 less and the horizontal bar lies under it
    void place(int x, int y, int width, int height);
    // following the cursor moves the left edge to the cursor's hour (or ten minutes)
    void applyLevel(int level, bool followCursor);
    void applyLevel(int level, bool followCursor, const Thumbnail& thumbnail);
    int lastAppliedLevel() const { return m_lastLevel; }
    // the rows a page shows (LayoutDisplays); maxDivision sizes the vertical bar
    void showRows(int firstRow, int rows, int maxDivision);
    // "OnTimelineChannelCount": only 4, 8, 16 or 32 rows take effect
    void setRowCount(int rows, int maxDivision);
    void setFirstRow(int row);
    // "OnTimelineShow": the control, the vertical bar when rows are hidden, the horizontal bar at levels 1 and 2
    void setShown(bool shown, int maxDivision);

signals:
    // a new level was applied (the pane repaints its zoom buttons)
    void sg_levelApplied(int level);

private:
    void relayout();
    void updateVerticalBar(int maxDivision);
    void onHorizontal(int position);
    void onVertical(int position);

    CTimelineCtrl* m_ctrl = nullptr;
    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;
    QRect m_place;
    int m_lastLevel = 0;
    int m_maxDivision = 16;
    bool m_shown = true;
    bool m_setting = false;
};
