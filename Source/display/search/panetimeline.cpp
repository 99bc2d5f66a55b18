/*
 * Hands the pane's time line calls to a CTimelinePanel's control, turning wall times into seconds
 * of the day on the way. The panel is held by a QPointer, which Qt sets to null when the widget is
 * destroyed, so a call that comes after that does nothing. Clicks travel the other way: the
 * control's signal becomes a message posted to the pane.
 */
#include "display/search/panetimeline.h"

#include "display/search/caxpanesearch.h"
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"

#include <QMetaObject>
#include <QScrollBar>
#include <QThread>
#include <QWidget>

std::unique_ptr<ITimeline> makeTimeline(CAxPaneSearch& pane, QWidget* parent)
{
    return std::make_unique<CSearchTimeline>(pane, parent);
}

namespace
{
// The date is not looked at and milliseconds are dropped: midnight gives 0 and 23:59:59.999 gives
// 86399.
int secondOfDay(const SYSTEMTIME& t)
{
    return t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
}
} // namespace

CSearchTimeline::CSearchTimeline(CAxPaneSearch& pane, QWidget* parent) : m_pane(pane)
{
    m_panel = new CTimelinePanel(parent);
    CTimelineCtrl* tl = m_panel->ctrl();
    // the control posts its clicks to the pane
    QObject::connect(tl, &CTimelineCtrl::sg_notify, tl, [&pane](int code, int value) {
        // Posted, not sent: the pane handles the click from its message loop after the signal has
        // returned. Without a pane window the click is dropped.
        if (pane.hwnd()) PostMessageW(pane.hwnd(), UM_SEARCH_TIMELINE, static_cast<WPARAM>(code), value);
    });
}

CSearchTimeline::~CSearchTimeline()
{
    // A deleted widget takes itself out of its parent's child list, so deleting the parts first
    // cannot lead to a second delete when the panel goes.
    if (m_panel) {
        delete m_panel->ctrl();
        delete m_panel->horizontalBar();
        delete m_panel->verticalBar();
        delete m_panel.data();
    }
}

QWidget* CSearchTimeline::widget()
{
    return m_panel ? m_panel->ctrl() : nullptr;
}

void CSearchTimeline::create(int serverType, bool repeatEnabled, int rowCount, int visibleRows)
{
    if (m_panel) m_panel->ctrl()->create(serverType, repeatEnabled, rowCount, visibleRows);
}

void CSearchTimeline::place(int x, int y, int width, int height)
{
    if (m_panel) m_panel->place(x, y, width, height);
}

void CSearchTimeline::addBar(const SYSTEMTIME& start, const SYSTEMTIME& end, int channel, int kind)
{
    // Kind 254 reaches the control as kind 0; other kinds pass unchanged.
    if (m_panel) m_panel->ctrl()->addBar(secondOfDay(start), secondOfDay(end), channel, kind == 254 ? 0 : kind);
}

void CSearchTimeline::clearBars()
{
    if (!m_panel) return;
    CTimelineCtrl* tl = m_panel->ctrl();
    // the answer thread empties the lists at once; the cursor and the repeat range change on the window thread
    if (QThread::currentThread() == tl->thread()) {
        tl->clearBars();
        return;
    }
    // The control is the context of the queued call below, so Qt runs it on the control's thread
    // and drops it if the control is destroyed first.
    tl->clearBarLists();
    QMetaObject::invokeMethod(
        tl,
        [tl] {
            tl->setCursor(-1, 0);
            tl->setRepeat(-1, -1);
        },
        Qt::QueuedConnection);
}

void CSearchTimeline::setDay(const SYSTEMTIME& day)
{
    if (m_panel) m_panel->ctrl()->setDay(day);
}

void CSearchTimeline::setSuspended(bool on)
{
    if (m_panel) m_panel->ctrl()->setSuspended(on);
}

void CSearchTimeline::repaint()
{
    if (m_panel) m_panel->ctrl()->markDirty();
}

void CSearchTimeline::setCursor(int second, int playState)
{
    if (m_panel) m_panel->ctrl()->setCursor(second, playState);
}

void CSearchTimeline::setMode(int mode)
{
    if (m_panel) m_panel->ctrl()->setMode(mode);
}

void CSearchTimeline::showRows(int firstChannel, int rows)
{
    if (m_panel) m_panel->showRows(firstChannel, rows, m_pane.maxDivision());
}

void CSearchTimeline::reset()
{
    if (m_panel) m_panel->ctrl()->reset();
}
