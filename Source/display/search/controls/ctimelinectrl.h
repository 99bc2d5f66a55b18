#pragma once

#include "win/records.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

// The search pane's time line: one day as bars per channel (recorded periods, event periods of two kinds), an
// hour/minute scale at three zoom levels (day, hour, ten minutes), the play cursor and the repeat range chosen by a
// right-button drag. The user's clicks go to the pane as message 2227 (sg_notify, connected queued: the control
// posts). Window thread, except addBar, clearBarLists, setSuspended, setDay and markDirty, which the connector's
// answer thread may call while it loads a day.
class CTimelineCtrl : public QWidget
{
    Q_OBJECT
public:
    static constexpr unsigned kMessage = 2227; // 0x08B3, wParam a sub-code below
    enum Notify { GotoSecond = 2, LevelChanged = 3, RepeatChanged = 4, CursorLeftView = 5 };
    enum { Day = 0, Hour = 1, TenMinutes = 2 };

    explicit CTimelineCtrl(QWidget* parent = nullptr);

    void create(int serverType, bool repeatEnabled, int rowCount, int visibleRows);
    // (start, end) seconds of the day; kind 1 and 2 events, anything else a recording; any thread
    void addBar(int start, int end, int channel, int kind);
    // the bar lists emptied (any thread); clearBars also drops the cursor and the repeat range (window thread)
    void clearBarLists();
    void clearBars();
    void reset();
    void setVisibleRows(int rows, bool redraw);
    // secondsPerView and units -1: the level's defaults; level 0 always shows the whole day from 0:00
    void setLevel(int level, int secondsPerView, int units, bool notify);
    void setLeftSecond(int second, bool redraw, int level);
    // second -1: no cursor; playState 5 is playing forward
    void setCursor(int second, int playState);
    void setRepeat(int startSecond, int endSecond);
    void setMode(int mode);
    void setDay(const SYSTEMTIME& day);
    void setFirstRow(int row);
    void setSuspended(bool suspended);
    void markDirty();

    SYSTEMTIME secondsToTime(int second) const;
    SYSTEMTIME xToTime(int x) const { return secondsToTime(xToSecond(x)); }
    int xToSecond(int x) const;
    int secondToX(int second) const;

    int level() const { return m_level; }
    int leftSecond() const { return m_leftSecond; }
    int secondsPerView() const { return m_secondsPerView[m_level]; }
    int units() const { return m_unitsPerView[m_level]; }
    int cursorSecond() const { return m_cursorSecond; }
    int repeatStartSecond() const { return m_repeatStart; }
    int repeatEndSecond() const { return m_repeatEnd; }
    int visibleRows() const { return m_visibleRows; }
    int firstRow() const { return m_firstRow; }
    int rowHeight() const { return m_rowHeight; }
    int headerHeight() const { return m_headerHeight; }
    int barHeight() const { return m_barHeight; }
    int barInset() const { return m_barInset; }
    int mode() const { return m_mode; }
    // the bars held now, of every kind and channel
    int barCount() const;
    // top of a shown row (0 = firstRow), below its grid line
    int rowTop(int shownRow) const { return m_headerHeight + shownRow * (m_rowHeight + 1) + 1; }
    // the tool tip's text for a point over the rows
    QString tipAt(const QPoint& pt) const;

    // The font cache: a font of the same face, height, italic and weight is found, else made and appended.
    int addFont(const QString& face, int height, bool italic, int weight);
    QFont cachedFont(int index) const;
    int fontCount() const { return static_cast<int>(m_fonts.size()); }

signals:
    void sg_notify(int subCode, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    using Bars = std::vector<std::vector<std::pair<int, int>>>;
    void rebuildBackground();
    // a repaint from any thread
    void requestRepaint();
    void drawBars(QPainter& p, const Bars& bars, const QColor& colour);
    bool overRows(int y) const { return y >= m_headerHeight; }

    int m_serverType = 2;
    bool m_repeatEnabled = false;
    int m_rowCount = 20;
    int m_visibleRows = 8;
    int m_firstRow = 0;
    int m_mode = 255;
    // the bar lists, the cleared flag and the day, which the answer thread writes while the window thread paints
    mutable std::mutex m_lock;
    Bars m_record, m_event1, m_event2;
    bool m_cleared = false;
    SYSTEMTIME m_day{};
    int m_level = Day;
    int m_secondsPerView[3] = {86400, 3600, 600};
    short m_unitsPerView[3] = {24, 6, 10};
    int m_leftSecond = 0;
    int m_hourLeftSecond = 0;
    float m_pixelsPerUnit = 0;
    int m_width = 0, m_height = 0;
    int m_headerHeight = 0, m_rowHeight = 0, m_barHeight = 2, m_barInset = 2;
    int m_cursorSecond = -1;
    int m_repeatStart = -1, m_repeatEnd = -1;
    bool m_repeatDrag = false;
    std::atomic<bool> m_dirty{true};
    std::atomic<bool> m_suspended{false};
    int m_hoverZone = 0;
    struct CachedFont {
        QString face;
        int height;
        bool italic;
        int weight;
        QFont font;
    };
    std::vector<CachedFont> m_fonts;
    QPixmap m_background;
};
