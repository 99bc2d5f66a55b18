/*
 * Joins the time line control to its two scroll bars and keeps place, zoom level and scroll
 * positions in step. A level or row change goes to the control first, and the bars are then set
 * from the control's state with m_setting raised, so that their valueChanged signals do not scroll
 * it back. When the user moves a bar, the slots pass the position on to the control. Bar positions
 * count from 1, while the control's rows and seconds count from 0.
 */
#include "display/search/controls/ctimelinepanel.h"

#include "display/search/controls/ctimelinectrl.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace
{
constexpr int kBar = 16;
}

CTimelinePanel::CTimelinePanel(QWidget* pane) : QObject(pane)
{
    // The control and bars are children of the pane, so the pane deletes them and their geometry
    // is in its coordinates.
    m_ctrl = new CTimelineCtrl(pane);
    m_ctrl->setObjectName(QStringLiteral("timeline"));
    m_hbar = new QScrollBar(Qt::Horizontal, pane);
    m_hbar->setObjectName(QStringLiteral("timelineHScroll"));
    m_vbar = new QScrollBar(Qt::Vertical, pane);
    m_vbar->setObjectName(QStringLiteral("timelineVScroll"));
    m_hbar->hide();
    m_vbar->hide();
    connect(m_hbar, &QScrollBar::valueChanged, this, &CTimelinePanel::onHorizontal);
    connect(m_vbar, &QScrollBar::valueChanged, this, &CTimelinePanel::onVertical);
}

void CTimelinePanel::place(int x, int y, int width, int height)
{
    m_place = QRect(x, y, std::max(0, width), std::max(0, height));
    relayout();
}

void CTimelinePanel::relayout()
{
    const bool scrolled = m_ctrl->level() != CTimelineCtrl::Day;
    const int h = std::max(0, m_place.height() - (scrolled ? kBar : 0));
    m_ctrl->setGeometry(m_place.x(), m_place.y(), m_place.width(), h);
    m_hbar->setGeometry(m_place.x(), m_place.y() + h, m_place.width(), kBar);
    // The vertical bar stands to the right of the given width, so the pane has to leave 16 pixels
    // there.
    m_vbar->setGeometry(m_place.x() + m_place.width(), m_place.y(), kBar, h);
}

void CTimelinePanel::applyLevel(int level, bool followCursor)
{
    applyLevel(level, followCursor, Thumbnail());
}

void CTimelinePanel::applyLevel(int level, bool followCursor, const Thumbnail& thumbnail)
{
    level = std::max(0, std::min(level, 2));
    // Sent before m_lastLevel changes, so a directly connected slot should use the argument rather
    // than lastAppliedLevel().
    if (level != m_lastLevel) emit sg_levelApplied(level);
    m_lastLevel = level;
    if (level == CTimelineCtrl::Day) {
        m_hbar->hide();
        m_ctrl->setLevel(level, -1, -1, false);
        relayout();
        return;
    }
    int left = m_ctrl->leftSecond();
    if (thumbnail.on) {
        left = thumbnail.hour * 3600 + (level == CTimelineCtrl::TenMinutes ? thumbnail.minute * 60 : 0);
        m_hbar->hide();
    } else {
        if (m_shown) m_hbar->show();
        const int cursor = m_ctrl->cursorSecond();
        // A cursor at 37500 (10:25) gives a left edge of 36000 at level Hour and 37200 at ten
        // minutes. Without a cursor the control's present edge stays.
        if (followCursor && cursor >= 0)
            left = level == CTimelineCtrl::Hour ? cursor / 3600 * 3600 : cursor / 600 * 600;
    }
    m_ctrl->setLeftSecond(left, false, level);
    m_ctrl->setLevel(level, -1, -1, false);
    // Must follow setLevel, because relayout reads the control's level to decide whether to leave
    // room for the horizontal bar.
    relayout();
    const int max = level == CTimelineCtrl::Hour ? 24 : 144;
    const int unit = level == CTimelineCtrl::Hour ? 3600 : 600;
    // setRange can also move the value and signal it, so the guard covers the range as well as
    // setValue.
    m_setting = true;
    m_hbar->setRange(1, max);
    m_hbar->setPageStep(1);
    m_hbar->setSingleStep(1);
    // A left edge of 37200 at ten minutes gives 62 + 1 = 63 of 144; onHorizontal reverses this.
    m_hbar->setValue(m_ctrl->leftSecond() / unit + 1);
    m_setting = false;
}

void CTimelinePanel::onHorizontal(int position)
{
    if (m_setting) return;
    const int level = m_ctrl->level();
    if (level == CTimelineCtrl::Day) return;
    const int unit = level == CTimelineCtrl::Hour ? 3600 : 600;
    m_ctrl->setLeftSecond((position - 1) * unit, true, level);
}

void CTimelinePanel::onVertical(int position)
{
    if (m_setting) return;
    m_ctrl->setFirstRow(position - 1);
}

void CTimelinePanel::updateVerticalBar(int maxDivision)
{
    m_maxDivision = maxDivision;
    const int rows = m_ctrl->visibleRows();
    m_setting = true;
    if (rows < maxDivision) {
        // The last position puts the last row at the bottom: 16 divisions with 8 rows give 1..9,
        // and 9 means first row 8.
        m_vbar->setRange(1, maxDivision - rows + 1);
        m_vbar->setPageStep(rows);
        m_vbar->setValue(m_ctrl->firstRow() + 1);
        if (m_shown) m_vbar->show();
    } else {
        m_vbar->hide();
    }
    m_setting = false;
}

void CTimelinePanel::showRows(int firstRow, int rows, int maxDivision)
{
    m_ctrl->setFirstRow(firstRow);
    if (rows > 0) m_ctrl->setVisibleRows(rows, true);
    updateVerticalBar(maxDivision);
}

void CTimelinePanel::setRowCount(int rows, int maxDivision)
{
    if (rows == 4 || rows == 8 || rows == 16 || rows == 32) m_ctrl->setVisibleRows(rows, true);
    updateVerticalBar(maxDivision);
}

void CTimelinePanel::setFirstRow(int row)
{
    m_ctrl->setFirstRow(row);
    // Reuses the division count from the last updateVerticalBar, as the caller gives none here.
    updateVerticalBar(m_maxDivision);
}

void CTimelinePanel::setShown(bool shown, int maxDivision)
{
    // Stored first, because updateVerticalBar shows its bar only while m_shown is set.
    m_shown = shown;
    m_ctrl->setVisible(shown);
    if (!shown) {
        m_hbar->hide();
        m_vbar->hide();
        return;
    }
    updateVerticalBar(maxDivision);
    m_hbar->setVisible(m_ctrl->level() != CTimelineCtrl::Day);
}
