/*
 * Draws a day's bars per channel under a time scale and turns mouse clicks into zooming, seeking
 * and a repeat range. Bars collect in three lists of rows guarded by m_lock; the setters change
 * the view and raise m_dirty, and the next paint rebuilds a cached background from them before
 * laying the play cursor on top. Pixels and seconds convert through m_leftSecond, m_width and the
 * current level's seconds per view, and the width is 0 until the first resize. create has to come
 * before addBar, because it makes the rows that addBar fills.
 */
#include "display/search/controls/ctimelinectrl.h"

#include "display/displayres.h"
#include "paint/fills.h"
#include "skelvra/fontfaces.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace
{

const QColor kRecord(0, 114, 54);
const QColor kEvent1(158, 11, 5);
const QColor kEvent2(175, 215, 255);
const QColor kGrid(93, 93, 93);
const QColor kCursor(255, 0, 0);
const QColor kScaleBand(65, 65, 65);
const QColor kRows(0, 0, 0);
const QColor kScaleText(205, 205, 205);
const QColor kRepeat(128, 128, 128);

// If hi is below lo the result is lo: at width 0 a press is clamped to 0..-1 and gives 0.
int clampInt(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}

} // namespace

CTimelineCtrl::CTimelineCtrl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent covers the whole widget with the background pixmap, so Qt need not erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // 7 points in pixels: at 96 dpi 7 * 96 / 72 gives 9. The normal weight is added first because
    // the scale labels use cachedFont(0).
    const int dpi = screen() ? static_cast<int>(screen()->logicalDotsPerInchY()) : 96;
    addFont(QStringLiteral("Verdana"), 7 * dpi / 72, false, QFont::Normal);
    addFont(QStringLiteral("Verdana"), 7 * dpi / 72, false, QFont::Bold);
    setFont(cachedFont(0));
}

void CTimelineCtrl::create(int serverType, bool repeatEnabled, int rowCount, int visibleRows)
{
    // reset locks m_lock itself, so it must finish before the block below takes the same
    // non-recursive mutex.
    reset();
    m_serverType = serverType;
    m_repeatEnabled = repeatEnabled;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_rowCount = std::max(0, rowCount);
        m_record.assign(static_cast<size_t>(m_rowCount), {});
        m_event1.assign(static_cast<size_t>(m_rowCount), {});
        m_event2.assign(static_cast<size_t>(m_rowCount), {});
    }
    setVisibleRows(visibleRows, false);
    // setVisibleRows ignores a count of 0 or less; stored here, such a count makes the drawing
    // loops show no rows.
    m_visibleRows = visibleRows;
    m_dirty = true;
    update();
}

// Raises m_dirty but asks for no repaint, so a loader can add many bars and then show them with
// one markDirty.
void CTimelineCtrl::addBar(int start, int end, int channel, int kind)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // reset empties the lists but leaves m_rowCount as it was, so the list's own size is
        // checked too.
        if (channel < 0 || channel >= m_rowCount || static_cast<size_t>(channel) >= m_record.size()) return;
        Bars& bars = kind == 1 ? m_event1 : kind == 2 ? m_event2 : m_record;
        bars[static_cast<size_t>(channel)].emplace_back(start, end);
        m_cleared = false;
    }
    m_dirty = true;
}

int CTimelineCtrl::barCount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    size_t n = 0;
    for (const Bars* b : {&m_record, &m_event1, &m_event2})
        for (const auto& row : *b) n += row.size();
    return static_cast<int>(n);
}

void CTimelineCtrl::clearBarLists()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Only the bars go; the rows stay, so addBar can refill them without another create.
        for (Bars* b : {&m_record, &m_event1, &m_event2})
            for (auto& row : *b) row.clear();
        m_cleared = true;
    }
    m_dirty = true;
    requestRepaint();
}

// QWidget::update may run only in the window thread, so other threads queue the call there. With
// this as the context object, Qt drops the queued call if the control is destroyed first.
void CTimelineCtrl::requestRepaint()
{
    if (QThread::currentThread() == thread())
        update();
    else
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
}

void CTimelineCtrl::clearBars()
{
    clearBarLists();
    m_cursorSecond = -1;
    m_repeatStart = m_repeatEnd = -1;
    m_dirty = true;
    update();
}

void CTimelineCtrl::reset()
{
    clearBars();
    // Locked only now, because clearBars takes and releases the same mutex through clearBarLists.
    std::lock_guard<std::mutex> g(m_lock);
    m_record.clear();
    m_event1.clear();
    m_event2.clear();
}

// Splits the height into scale and rows, each row with one grid line above it. Height 200 with 8
// rows: row height 20, header 200 - 160 = 40, less 9 for the lines = 31; the rows then end at 31 +
// 8 * 21 = 199, leaving the last pixel line for the frame.
void CTimelineCtrl::setVisibleRows(int rows, bool redraw)
{
    if (rows <= 0) return;
    // Any other row count keeps the inset set before.
    if (rows == 4) m_barInset = 3;
    if (rows == 8) m_barInset = 2;
    if (rows == 16) m_barInset = 1;
    m_rowHeight = static_cast<int>(m_height * 0.8 / rows);
    m_headerHeight = m_height - rows * m_rowHeight;
    // A scale under 27 pixels takes one pixel from every row. Height 100 with 16 rows: rows of 5
    // leave 20, so they shrink to 4 and the header becomes 36, then 19 after the 17 lines.
    if (m_headerHeight < 27) {
        m_rowHeight -= 1;
        m_headerHeight = m_height - rows * m_rowHeight;
    }
    m_headerHeight -= rows + 1;
    m_barHeight = std::max(2, m_rowHeight - 2 * m_barInset);
    m_visibleRows = rows;
    if (redraw) {
        m_dirty = true;
        update();
    }
}

// Leaves m_leftSecond alone except at level Day, so callers zooming in set the left edge first
// with setLeftSecond.
void CTimelineCtrl::setLevel(int level, int secondsPerView, int units, bool notify)
{
    level = clampInt(level, Day, TenMinutes);
    m_level = level;
    if (level == Day) {
        m_secondsPerView[0] = 86400;
        m_unitsPerView[0] = 24;
        m_leftSecond = 0;
    } else {
        m_secondsPerView[level] = secondsPerView > 0 ? secondsPerView : (level == Hour ? 3600 : 600);
        m_unitsPerView[level] = static_cast<short>(units > 0 ? units : (level == Hour ? 6 : 10));
    }
    m_pixelsPerUnit = static_cast<float>(m_width) / m_unitsPerView[level];
    if (notify) emit sg_notify(LevelChanged, level);
    m_dirty = true;
    update();
}

void CTimelineCtrl::setLeftSecond(int second, bool redraw, int level)
{
    m_leftSecond = clampInt(second, 0, 86399);
    // Remembered so that a right click at ten minutes can return to this hour. The level argument
    // serves only this and does not change m_level.
    if (level == Hour) m_hourLeftSecond = m_leftSecond;
    if (redraw) {
        m_dirty = true;
        update();
    }
}

// The cursor is drawn over the cached background, so moving it needs a repaint but no rebuild;
// m_dirty stays untouched.
void CTimelineCtrl::setCursor(int second, int playState)
{
    m_cursorSecond = second;
    if (m_level != Day && playState == 5 && second >= 0) {
        // The view can reach past midnight when its left edge is late in the day, so its end is
        // capped at 86400.
        const int end = std::min(m_leftSecond + m_secondsPerView[m_level], 86400);
        if (second < m_leftSecond || second > end) emit sg_notify(CursorLeftView, 0);
    }
    update();
}

void CTimelineCtrl::setRepeat(int startSecond, int endSecond)
{
    m_repeatStart = startSecond;
    m_repeatEnd = endSecond;
    m_dirty = true;
    update();
}

void CTimelineCtrl::setMode(int mode)
{
    m_mode = mode;
    m_dirty = true;
    update();
}

void CTimelineCtrl::setDay(const SYSTEMTIME& day)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_day = day;
    }
    m_dirty = true;
    requestRepaint();
}

void CTimelineCtrl::setFirstRow(int row)
{
    m_firstRow = std::max(0, row);
    m_dirty = true;
    update();
}

void CTimelineCtrl::setSuspended(bool suspended)
{
    m_suspended = suspended;
    m_dirty = true;
    if (!suspended) requestRepaint();
}

void CTimelineCtrl::markDirty()
{
    m_dirty = true;
    requestRepaint();
}

SYSTEMTIME CTimelineCtrl::secondsToTime(int second) const
{
    SYSTEMTIME t{};
    {
        std::lock_guard<std::mutex> g(m_lock);
        t.wYear = m_day.wYear;
        t.wMonth = m_day.wMonth;
        t.wDay = m_day.wDay;
        t.wDayOfWeek = m_day.wDayOfWeek;
    }
    // 86400 is let through as the end of the day and gives 24:00:00, not 0:00 of the next day.
    second = clampInt(second, 0, 86400);
    t.wHour = static_cast<WORD>(second / 3600);
    t.wMinute = static_cast<WORD>((second / 60) % 60);
    t.wSecond = static_cast<WORD>(second % 60);
    return t;
}

// At level Day and width 1440 a pixel is 60 seconds, so x = 100 gives 6000, or 01:40:00. The
// product is 64 bits wide because x * 86400 overflows an int from x = 24856.
int CTimelineCtrl::xToSecond(int x) const
{
    if (m_width <= 0) return m_leftSecond;
    return static_cast<int>(static_cast<int64_t>(x) * m_secondsPerView[m_level] / m_width) + m_leftSecond;
}

int CTimelineCtrl::secondToX(int second) const
{
    const int64_t x = static_cast<int64_t>(second - m_leftSecond) * m_width / m_secondsPerView[m_level];
    // Seconds outside the view land on its nearer edge, which lets a repeat range that is partly
    // in view be filled up to the border.
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(x, m_width)));
}

QString CTimelineCtrl::tipAt(const QPoint& pt) const
{
    // Inverse of rowTop: with a header of 31 and rows of 20, y = 75 gives 43 / 21 = 2, shown as
    // CH:03 when the first row is 0.
    const int row = m_rowHeight > 0 ? (pt.y() - m_headerHeight - 1) / (m_rowHeight + 1) : 0;
    const SYSTEMTIME t = xToTime(clampInt(pt.x(), 0, m_width));
    return QString::asprintf("CH:%02d TIME:%02d:%02d:%02d", m_firstRow + std::max(0, row) + 1, t.wHour, t.wMinute,
                             t.wSecond);
}

// The cache is keyed by the face asked for, not the family found, so a substituted face is found
// again on the next call.
int CTimelineCtrl::addFont(const QString& face, int height, bool italic, int weight)
{
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        const CachedFont& c = m_fonts[i];
        if (c.face.compare(face, Qt::CaseInsensitive) == 0 && c.height == height && c.italic == italic &&
            c.weight == weight)
            return static_cast<int>(i);
    }
    // the face's installed family, with the wanted height, italic and weight
    QString family = pcfont::installedFace(face);
    const QStringList families = QFontDatabase().families();
    if (!families.contains(family, Qt::CaseInsensitive) && !families.isEmpty()) family = families.first();
    QFont f(family);
    f.setPixelSize(std::max(1, height));
    f.setItalic(italic);
    f.setWeight(weight);
    m_fonts.push_back({face, height, italic, weight, f});
    return static_cast<int>(m_fonts.size()) - 1;
}

QFont CTimelineCtrl::cachedFont(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_fonts.size()) return QFont();
    return m_fonts[static_cast<size_t>(index)].font;
}

void CTimelineCtrl::resizeEvent(QResizeEvent*)
{
    m_width = width();
    m_height = height();
    setVisibleRows(m_visibleRows, false);
    if (m_level == Day) {
        m_secondsPerView[0] = 86400;
        m_unitsPerView[0] = 24;
        m_leftSecond = 0;
    } else {
        // A resize puts the level's default span and units back, replacing values passed to
        // setLevel; the left edge stays.
        m_secondsPerView[m_level] = m_level == Hour ? 3600 : 600;
        m_unitsPerView[m_level] = static_cast<short>(m_level == Hour ? 6 : 10);
    }
    m_pixelsPerUnit = m_width > 0 ? static_cast<float>(m_width) / m_unitsPerView[m_level] : 0;
    m_dirty = true;
    update();
}

// The caller holds m_lock; locking here again would deadlock.
void CTimelineCtrl::drawBars(QPainter& p, const Bars& bars, const QColor& colour)
{
    const int view = m_secondsPerView[m_level];
    const int viewEnd = m_leftSecond + view;
    for (int shown = 0; shown < m_visibleRows; ++shown) {
        const int row = m_firstRow + shown;
        if (row >= m_rowCount || static_cast<size_t>(row) >= bars.size()) break;
        const int top = rowTop(shown) + m_barInset;
        for (const auto& bar : bars[static_cast<size_t>(row)]) {
            if (bar.first > viewEnd || bar.second < m_leftSecond) continue;
            const int64_t x1raw = static_cast<int64_t>(bar.first - m_leftSecond) * m_width / view;
            // Reached by a bar that starts exactly at viewEnd, or when the width is 0; later
            // starts were passed over above.
            if (x1raw >= m_width) break;
            const int x1 = static_cast<int>(std::max<int64_t>(0, x1raw));
            int x2 = static_cast<int>(
                std::max<int64_t>(0, static_cast<int64_t>(bar.second - m_leftSecond) * m_width / view));
            // A bar shorter than a pixel still shows: at 720 pixels a day, 3600 to 3630 maps to 30
            // and 30, widened to 30..31.
            if (x2 == x1) ++x2;
            x2 = std::min(x2, m_width);
            p.fillRect(QRect(x1, top, x2 - x1, m_barHeight), colour);
        }
    }
}

void CTimelineCtrl::rebuildBackground()
{
    // At least 1 x 1, since a painter cannot open on a null pixmap.
    const QSize size(std::max(1, m_width), std::max(1, m_height));
    if (m_background.size() != size) m_background = QPixmap(size);
    QPainter p(&m_background);
    p.fillRect(QRect(0, 0, m_width, m_headerHeight), kScaleBand);
    p.fillRect(QRect(0, m_headerHeight, m_width, m_height - m_headerHeight), kRows);
    if (m_repeatStart >= 0 && m_repeatEnd >= 0 && m_repeatStart != m_repeatEnd) {
        const int a = secondToX(std::min(m_repeatStart, m_repeatEnd));
        const int b = secondToX(std::max(m_repeatStart, m_repeatEnd));
        p.fillRect(QRect(a, m_headerHeight, b - a, m_height - m_headerHeight), kRepeat);
    }

    // the grid's lines are filled rectangles: a pen's stroke of them costs a hundred times more
    for (int r = 0; r < m_visibleRows; ++r) {
        const int y = m_headerHeight + r * (m_rowHeight + 1);
        fills::line(p, 0, y, m_width - 1, y, kGrid);
    }
    const int units = m_unitsPerView[m_level];
    p.setFont(cachedFont(0));
    const QFontMetrics fm(cachedFont(0));
    const int leftHour = m_leftSecond / 3600;
    // Start of the ten-minute block within the hour: a left edge of 37200 (10:20) gives 20, so
    // unit 3 is labelled 10:23.
    const int leftTens = (m_leftSecond / 60) % 60 / 10 * 10;
    for (int i = 1; i < units; ++i) {
        const int x = static_cast<int>(i * m_pixelsPerUnit);
        fills::line(p, x, 0, x, m_height - 1, kGrid);
        QString label;
        if (m_level == Day && i % 5 == 0) label = QString::asprintf("%02d:00", i);
        if (m_level == Hour) label = QString::asprintf("%02d:%02d", leftHour, (i % 6) * 10);
        if (m_level == TenMinutes) label = QString::asprintf("%02d:%02d", leftHour, i + leftTens);
        if (label.isEmpty() || m_headerHeight <= 0) continue;
        const int w = fm.horizontalAdvance(label) + 2;
        const QRect box(x - w / 2, std::max(0, (m_headerHeight - fm.height()) / 2), w, fm.height());
        // Clears the grid line behind the label so that it does not run through the digits.
        p.fillRect(box, kScaleBand);
        p.setPen(kScaleText);
        p.drawText(box, Qt::AlignCenter, label);
    }
    fills::frame(p, QRect(0, 0, m_width, m_height), kGrid);

    std::lock_guard<std::mutex> g(m_lock);
    // The scale and grid are already painted, so a suspended or cleared control shows an empty
    // time line.
    if (m_suspended || m_cleared) return;
    switch (m_mode) {
    case 1:
        drawBars(p, m_event1, kEvent1);
        break;
    case 2:
        drawBars(p, m_event2, kEvent2);
        break;
    case 254:
        drawBars(p, m_record, kRecord);
        break;
    case 255:
        // Later lists paint over earlier ones, so events stay visible on top of recordings.
        drawBars(p, m_record, kRecord);
        drawBars(p, m_event1, kEvent1);
        if (m_serverType != 2) drawBars(p, m_event2, kEvent2);
        break;
    default:
        break;
    }
}

void CTimelineCtrl::paintEvent(QPaintEvent*)
{
    // The flag is taken before the rebuild, so a change made by another thread meanwhile raises it
    // again and the next paint picks it up.
    if (m_dirty.exchange(false) || m_background.isNull()) rebuildBackground();
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
    const int view = m_secondsPerView[m_level];
    if (m_cursorSecond >= m_leftSecond && m_cursorSecond <= m_leftSecond + view) {
        const int x = static_cast<int>(static_cast<int64_t>(m_cursorSecond - m_leftSecond) * m_width / view);
        fills::line(p, x, m_headerHeight + 1, x, m_height - 1, kCursor);
    }
}

void CTimelineCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    if (event->button() == Qt::LeftButton) {
        // Over the rows a left click acts on release, as a seek; on the scale it zooms in here.
        if (overRows(pt.y()) || m_level == TenMinutes) return;
        // Stops at the last pixel: x = m_width would give the first second after the view.
        const int t = xToSecond(clampInt(pt.x(), 0, m_width - 1));
        const int hour = t / 3600;
        if (m_level == Day) {
            setLeftSecond(hour * 3600, false, Hour);
            setLevel(Hour, -1, -1, true);
        } else {
            // Rounds down to ten minutes: 37500 (10:25) gives 36000 + 1500 / 600 * 600 = 37200
            // (10:20).
            setLeftSecond(hour * 3600 + (t % 3600) / 600 * 600, false, TenMinutes);
            setLevel(TenMinutes, -1, -1, true);
        }
        return;
    }
    if (event->button() != Qt::RightButton || !m_repeatEnabled) return;
    if (overRows(pt.y())) {
        m_repeatStart = m_repeatEnd = xToSecond(clampInt(pt.x(), 0, m_width));
        m_repeatDrag = true;
        // Keeps the release coming here even when the drag ends outside the control;
        // mouseReleaseEvent then clamps x.
        grabMouse();
        return;
    }
    if (m_level == TenMinutes) {
        // Goes back to the hour last set for level Hour, not to the hour the ten-minute view now
        // shows.
        setLeftSecond(m_hourLeftSecond / 3600 * 3600, false, Hour);
        setLevel(Hour, -1, -1, true);
    } else if (m_level == Hour) {
        setLevel(Day, -1, -1, true);
    }
}

void CTimelineCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    if (event->button() == Qt::LeftButton) {
        if (!overRows(pt.y())) return;
        const int x = clampInt(pt.x(), 0, m_width);
        m_cursorSecond = xToSecond(x);
        update();
        emit sg_notify(GotoSecond, m_cursorSecond);
        return;
    }
    if (event->button() != Qt::RightButton || !m_repeatEnabled) return;
    releaseMouse();
    if (!m_repeatDrag) return;
    m_repeatDrag = false;
    m_repeatEnd = xToSecond(clampInt(pt.x(), 0, m_width));
    // A drag ending on the second it began on clears the range; one made leftwards is swapped so
    // that start comes before end.
    if (m_repeatEnd == m_repeatStart)
        m_repeatStart = m_repeatEnd = -1;
    else if (m_repeatEnd < m_repeatStart)
        std::swap(m_repeatStart, m_repeatEnd);
    m_dirty = true;
    update();
    emit sg_notify(RepeatChanged, 0);
}

void CTimelineCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->pos();
    const int zone = overRows(pt.y()) ? 2 : 1;
    if (zone != m_hoverZone) {
        m_hoverZone = zone;
        // Qualified because this class's own setCursor(int, int) hides the widget's.
        if (zone == 1)
            QWidget::setCursor(resourceCursor(13008));
        else
            unsetCursor();
    }
    if (zone == 2) setToolTip(tipAt(pt));
}
