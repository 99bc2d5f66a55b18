// The host bridge: the named events and the month, day and mode-change requests they queue.
#include "display/search/cpanecommands.h"

#include "display/search/caxpanesearch.h"
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"
#include "display/search/controls/namedparams.h"

#include <QString>

namespace
{

// the day of a "year", "month", "day" parameter text
SYSTEMTIME dayOf(NamedParams& p)
{
    // The time of day stays zero; requestDay sets its own day limits anyway.
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(p.number(QStringLiteral("year")));
    t.wMonth = static_cast<WORD>(p.number(QStringLiteral("month")));
    t.wDay = static_cast<WORD>(p.number(QStringLiteral("day")));
    return t;
}

} // namespace

// Asks for one whole day on the pane's channels, from 00:00:00 to 23:59:59. Any time of day in the
// argument is dropped, so the pane's current day can be passed as it is.
void CPaneCommands::requestDay(int type, const SYSTEMTIME& day, int option)
{
    VQCommand c{};
    c.type = type;
    c.channelMask = m_pane.channelMask();
    c.startTime = day;
    c.startTime.wHour = c.startTime.wMinute = c.startTime.wSecond = c.startTime.wMilliseconds = 0;
    c.endTime = day;
    c.endTime.wHour = 23;
    c.endTime.wMinute = 59;
    c.endTime.wSecond = 59;
    c.endTime.wMilliseconds = 0;
    c.option = option;
    m_pane.queueRequest(c);
}

// Modes 255 and 254 ask for record dates, and modes 1 and 2 for event dates with the mode as
// option. Mode 255 on server type 1 adds both event kinds, three requests in all. Another mode
// queues nothing.
void CPaneCommands::monthRequests(const SYSTEMTIME& day)
{
    const int mode = m_pane.searchMode();
    if (mode == 255 || mode == 254) {
        requestDay(VQ_RecordDate, day, 0);
        if (mode == 255 && m_pane.serverType() == 1) {
            requestDay(VQ_EventDate, day, 1);
            requestDay(VQ_EventDate, day, 2);
        }
    } else if (mode == 1 || mode == 2) {
        requestDay(VQ_EventDate, day, mode);
    }
}

// The same split as monthRequests, but for the times within the day. In mode 255 server type 2 is
// asked for event kind 1 only, the others for 1 and 2.
void CPaneCommands::dayRequests(const SYSTEMTIME& day)
{
    const int mode = m_pane.searchMode();
    if (mode == 255 || mode == 254) {
        requestDay(VQ_RecordTime, day, 0);
        if (mode == 255) {
            requestDay(VQ_EventTime, day, 1);
            if (m_pane.serverType() != 2) requestDay(VQ_EventTime, day, 2);
        }
    } else if (mode == 1 || mode == 2) {
        requestDay(VQ_EventTime, day, mode);
    }
}

// Takes the mode as a parameter because onChangeMode has only just pushed the change, so the
// pane's own mode may still be the old one. Server type 2 gets no date requests here, only times.
void CPaneCommands::modeRequests(int mode, const SYSTEMTIME& day)
{
    const int type = m_pane.serverType();
    // Server type 1 gets six requests: record date, record time, and a date and time pair for each
    // event kind. Type 2 gets two, record time and event time of kind 1.
    if (mode == 255) {
        if (type == 1) requestDay(VQ_RecordDate, day, 0);
        requestDay(VQ_RecordTime, day, 255);
        if (type == 2) {
            requestDay(VQ_EventTime, day, 1);
            return;
        }
        for (int kind : {1, 2}) {
            requestDay(VQ_EventDate, day, kind);
            requestDay(VQ_EventTime, day, kind);
        }
    } else if (mode == 254) {
        if (type != 2) requestDay(VQ_RecordDate, day, 0);
        requestDay(VQ_RecordTime, day, 0);
    } else if (mode == 1 || mode == 2) {
        if (type != 2) requestDay(VQ_EventDate, day, mode);
        requestDay(VQ_EventTime, day, mode);
    }
}

// Steps one picture, or seeks first when the last action was not a step. After play, the first
// press seeks to the clock base and stores the step action; the second finds that action and sends
// VQ_Step.
void CPaneCommands::skipFrame(bool forward)
{
    const PlayAction action = forward ? PlayAction::StepForward : PlayAction::StepBackward;
    const int arg = forward ? 1 : 0;
    const uint32_t visible = m_pane.visibleMask();
    CPanePlay& play = m_pane.play();
    if (m_choices.thumbnailMode) {
        play.setAction(action);
        play.setForward(forward);
        if (visible != 0) request(VQ_Step, visible, arg, 10);
        return;
    }
    if (!win::isTimeSet(m_pane.playTime())) return;
    // Read before the new action is stored at the end, or each press would look like a repeated
    // step.
    const PlayAction last = play.action();
    // At the end of the segment there is no picture left to step to, so it seeks to the pane's
    // next time whatever the last action was.
    if (sameTime(m_pane.leadPictureTime(), m_pane.segmentEnd()))
        m_pane.gotoTime(m_pane.nextTime(), true, true);
    else if (last == PlayAction::StepBackward || last == PlayAction::StepForward) {
        if (visible != 0) request(VQ_Step, visible, arg, 10);
    } else
        m_pane.gotoTime(m_pane.clockBaseOf(), true, true);
    play.setAction(action);
    play.setForward(forward);
}

// Finds the handler by name, ignoring case, and gives it a fresh parameter reader. A null or
// unknown name does nothing. The pane's own calls for play, pause and steps pass null params, so
// NamedParams has to accept null. A new event needs a row here and a handler.
void CPaneCommands::OnNamedEvent(const char16_t* nameText, const char16_t* params)
{
    struct Row {
        const char* name;
        void (CPaneCommands::*handler)(NamedParams& p);
        // Rows that name no delimiters use this default; OnChangeDivision also splits at the bar.
        const char16_t* delimiters = u"=;";
    };
    static const Row rows[] = {
        {"OnReady", &CPaneCommands::onReady},
        {"OnExit", &CPaneCommands::onExit},
        {"OnTimelinePosition", &CPaneCommands::onTimelinePosition},
        {"OnTimelineScale", &CPaneCommands::onTimelineScale},
        {"OnTimelineChannelCount", &CPaneCommands::onTimelineChannelCount},
        {"OnTimelineStartChannel", &CPaneCommands::onTimelineStartChannel},
        {"OnTimelineStartTime", &CPaneCommands::onTimelineStartTime},
        {"OnTimelineShow", &CPaneCommands::onTimelineShow},
        {"OnChangeCalendar", &CPaneCommands::onChangeCalendar},
        {"OnChangeDate", &CPaneCommands::onChangeDate},
        {"OnChangeChannel", &CPaneCommands::onChangeChannel},
        {"OnChangeMode", &CPaneCommands::onChangeMode},
        {"OnChangeDivision", &CPaneCommands::onChangeDivision, u"=|;"},
        {"OnSelectedTime", &CPaneCommands::onSelectedTime},
        {"OnPlay", &CPaneCommands::onPlay},
        {"OnReversePlay", &CPaneCommands::onReversePlay},
        {"OnPause", &CPaneCommands::onPause},
        {"OnStop", &CPaneCommands::onStop},
        {"OnSkipFrameForward", &CPaneCommands::onSkipFrameForward},
        {"OnSkipFrameBackward", &CPaneCommands::onSkipFrameBackward},
        {"OnCallDurationRepeat", &CPaneCommands::onCallDurationRepeat},
        {"OnCallImageSave", &CPaneCommands::onCallImageSave},
        {"OnCallImagePrint", &CPaneCommands::onCallImagePrint},
        {"OnChangeSpeed", &CPaneCommands::onChangeSpeed},
    };
    if (!nameText) return;
    const QString name = QString::fromUtf16(nameText);
    for (const Row& row : rows) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0) continue;
        NamedParams p(params, row.delimiters);
        (this->*row.handler)(p);
        return;
    }
}

void CPaneCommands::onReady(NamedParams&)
{
    // Set before the message, which windowProc handles within this call.
    m_pane.setHostReady();
    m_pane.windowProc(UM_DISPLAY_READY, 0, 0);
}

void CPaneCommands::onExit(NamedParams&)
{
    m_pane.setClosing(true);
    // The timer is started before the termination, which runs inside the next call.
    m_pane.startTimer(kTimerForceExit, 10000);
    m_pane.windowProc(UM_COMMON_TERM, 0, 0);
}

void CPaneCommands::onTimelinePosition(NamedParams& p)
{
    const int x = p.number(QStringLiteral("x"));
    const int y = p.number(QStringLiteral("y"));
    const int w = p.number(QStringLiteral("width"));
    const int h = p.number(QStringLiteral("height"));
    if (CTimelinePanel* panel = timelinePanel()) panel->place(x, y, w, h);
}

void CPaneCommands::onTimelineScale(NamedParams& p)
{
    const QString scale = p.value(QStringLiteral("scale"));
    // An unknown word gives -1 and leaves the zoom alone.
    const int level = scale == QLatin1String("hour")     ? 0
                      : scale == QLatin1String("minute") ? 1
                      : scale == QLatin1String("second") ? 2
                                                         : -1;
    if (level >= 0) applyLevel(level, true);
}

void CPaneCommands::onTimelineChannelCount(NamedParams& p)
{
    const int count = p.number(QStringLiteral("count"));
    CTimelinePanel* panel = timelinePanel();
    if (panel && (count == 4 || count == 8 || count == 16 || count == 32))
        panel->setRowCount(count, m_pane.maxDivision());
}

void CPaneCommands::onTimelineStartChannel(NamedParams& p)
{
    if (CTimelinePanel* panel = timelinePanel()) panel->setFirstRow(p.number(QStringLiteral("channel")));
}

void CPaneCommands::onTimelineStartTime(NamedParams& p)
{
    const int h = p.number(QStringLiteral("hour"));
    const int m = p.number(QStringLiteral("minute"));
    const int s = p.number(QStringLiteral("second"));
    if (CTimelinePanel* panel = timelinePanel())
        panel->ctrl()->setLeftSecond(h * 3600 + m * 60 + s, true, panel->ctrl()->level());
}

void CPaneCommands::onTimelineShow(NamedParams& p)
{
    if (CTimelinePanel* panel = timelinePanel())
        panel->setShown(p.value(QStringLiteral("show")) == QLatin1String("true"), m_pane.maxDivision());
}

void CPaneCommands::onChangeCalendar(NamedParams& p)
{
    monthRequests(dayOf(p));
}

void CPaneCommands::onChangeDate(NamedParams& p)
{
    const SYSTEMTIME day = dayOf(p);
    // Called first so that the pause stands in the queue ahead of the day requests. The window is
    // disabled before they are queued, and this handler does not enable it again.
    pauseIfPlaying();
    m_pane.enableWindow(false);
    dayRequests(day);
}

void CPaneCommands::onChangeChannel(NamedParams& p)
{
    const int ch = p.number(QStringLiteral("channel"));
    // The channel is cut to 16 bits, so -1 travels as 65535.
    m_pane.pushCommand(WorkCommand::make(CmdChangeChannel, ch & 0xffff));
}

void CPaneCommands::onChangeMode(NamedParams& p)
{
    const int mode = p.number(QStringLiteral("mode"));
    pauseIfPlaying();
    // Only pushes the change; the requests below therefore get the new mode directly.
    m_pane.pushCommand(WorkCommand::make(CmdChangeMode, mode));
    modeRequests(mode, m_pane.currentDay());
}

void CPaneCommands::onChangeDivision(NamedParams& p)
{
    // Reads by position: the first piece, the name, is dropped and the second is the number, so
    // division=4 gives 4.
    p.next();
    m_pane.pushCommand(WorkCommand::make(CmdChangeDivision, NamedParams::toNumber(p.next())));
}

void CPaneCommands::onSelectedTime(NamedParams& p)
{
    const int position = p.number(QStringLiteral("position"));
    const SpanList spans = m_pane.spans(m_pane.currentChannel());
    // a position outside the list names no span
    if (position < 0 || static_cast<size_t>(position) >= spans.size()) return;
    if (m_choices.durationRepeat) {
        // Clears the range on the time line first, so that the RepeatChanged step finds no valid
        // ends and leaves the repeat off.
        clearRepeat();
        onTimeline(CTimelineCtrl::RepeatChanged, 0);
    }
    m_pane.gotoTime(unpackTime(spans[static_cast<size_t>(position)].start), true, true);
}

void CPaneCommands::onPlay(NamedParams&)
{
    playFromLead(true);
}

void CPaneCommands::onReversePlay(NamedParams&)
{
    playFromLead(false);
}

// Plays by seeking to the clock base, or in thumbnail mode by one VQ_Play request for the visible
// cells.
void CPaneCommands::playFromLead(bool forward)
{
    CPanePlay& play = m_pane.play();
    if (!forward) {
        play.setForward(false);
        play.setAction(PlayAction::Play);
    }
    if (m_choices.thumbnailMode) {
        if (forward) {
            play.setForward(true);
            play.setAction(PlayAction::Play);
        }
        const uint32_t visible = m_pane.visibleMask();
        if (visible != 0) request(VQ_Play, visible, forward ? 1 : 0, 1);
        return;
    }
    // The order differs by direction. Forward stores the lead picture's time, if set, and then
    // reads the clock base. Reverse reads the base first and, when it is unset, returns without
    // touching the play time.
    if (forward) {
        const SYSTEMTIME l = m_pane.leadPictureTime();
        if (win::isTimeSet(l)) m_pane.setPlayTime(l);
        const SYSTEMTIME t = m_pane.clockBaseOf();
        play.setForward(true);
        m_pane.gotoTime(t, true, true);
    } else {
        const SYSTEMTIME t = m_pane.clockBaseOf();
        if (!win::isTimeSet(t)) return;
        m_pane.setPlayTime(m_pane.leadPictureTime());
        m_pane.gotoTime(t, true, true);
    }
}

void CPaneCommands::onPause(NamedParams&)
{
    m_pane.setDrawEnabled(false);
    // Keeps the place of the picture on screen. skipFrame does nothing while the play time is
    // unset.
    m_pane.setPlayTime(m_pane.leadPictureTime());
    const uint32_t visible = m_pane.visibleMask();
    if (visible != 0) request(VQ_Pause, visible, 1);
    m_pane.play().setPauseClearsDisplays(false);
}

void CPaneCommands::onStop(NamedParams&)
{
    SYSTEMTIME found{};
    const uint32_t visible = m_pane.visibleMask();
    // Queues the same request as a pause, but only if the pane finds a first play time, and leaves
    // drawing and the stored play time alone. The time found is not used.
    if (m_pane.firstPlayTime(SYSTEMTIME{}, found) && visible != 0) request(VQ_Pause, visible, 1);
}

void CPaneCommands::onSkipFrameForward(NamedParams&)
{
    skipFrame(true);
}

void CPaneCommands::onSkipFrameBackward(NamedParams&)
{
    skipFrame(false);
}

void CPaneCommands::onCallDurationRepeat(NamedParams& p)
{
    const bool run = p.value(QStringLiteral("run")) == QLatin1String("true");
    // Any value but "true" ends the repeat. The range is the one last stored from the time line,
    // and the seek goes to its start.
    change([run](PlaybackChoices& c) { c.durationRepeat = run; });
    if (m_choices.durationRepeat) m_pane.gotoTime(m_choices.repeatStart, true, true);
}

void CPaneCommands::onCallImageSave(NamedParams&)
{
    save();
}

void CPaneCommands::onCallImagePrint(NamedParams&)
{
    print();
}

void CPaneCommands::onChangeSpeed(NamedParams& p)
{
    const int rate = p.number(QStringLiteral("rate"));
    // The rate is a whole number, and one below 1 is ignored; slower speeds come through SetSpeed.
    if (rate >= 1) {
        change([rate](PlaybackChoices& c) { c.speed = rate; });
        m_pane.queueControl(-1, VQ_Speed, true, m_pane.channelMask());
    }
}

// Callers run this before they queue their own requests. With no visible channel nothing is
// queued.
void CPaneCommands::pauseIfPlaying()
{
    const uint32_t visible = m_pane.visibleMask();
    if (m_pane.play().playing() && visible != 0) request(VQ_Pause, visible, 1);
}
