/*
 * Turns button ids, pane messages and time line notices into changes of layout, sound, speed and
 * thumbnail level, and into the requests queued on the pane for them. OnCommand and OnMessage sort
 * the input and call the step methods, or go through OnNamedEvent so that a button and the host
 * take the same path for play, pause and mode changes. The steps share m_choices and call one
 * another: ChangeDivision can select a channel, mute the sound and lower the speed. Their inner
 * order therefore matters, as a step reads what the one before it stored.
 */
#include "display/search/cpanecommands.h"

#include "display/cbuttonctrl.h"
#include "display/displaylog.h"
#include "display/idisplay.h"
#include "display/search/caxpanesearch.h"
#include "display/search/controls/cdrawcalendar.h"
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"
#include "display/search/controls/panerules.h"
#include "display/search/panecalendar.h"
#include "display/search/panetimeline.h"
#include "win/clock.h"

#include <QComboBox>
#include <QWidget>

#include <cstring>

std::unique_ptr<IPaneCommands> makePaneCommands(CAxPaneSearch& pane)
{
    return std::make_unique<CPaneCommands>(pane);
}

CPaneCommands::CPaneCommands(CAxPaneSearch& pane) : m_pane(pane) {}

// Returns a snapshot: a write that follows does not show in it. The mutex is not recursive, so
// calling this from inside a change() callback would deadlock.
PlaybackChoices CPaneCommands::choices() const
{
    std::lock_guard<std::mutex> lock(m_choicesLock);
    return m_choices;
}

void CPaneCommands::SetKeyFrameOnly(bool on)
{
    change([on](PlaybackChoices& c) { c.keyFrameOnly = on; });
}

bool CPaneCommands::guard() const
{
    // Only the busy value 1 blocks a command; other values let it pass.
    return m_pane.commandBusy() != 1 && m_pane.commandsEnabled();
}

CTimelinePanel* CPaneCommands::timelinePanel() const
{
    // The cast gives null both for a missing time line and for one of another type, so callers
    // test the result.
    auto* t = dynamic_cast<CSearchTimeline*>(m_pane.timeline());
    return t ? t->panel() : nullptr;
}

// The argument travels in the first byte of startTime and the rest of the struct stays zero. Only
// its low 8 bits survive, which is enough for the 0 and 1 passed here.
void CPaneCommands::request(int type, uint32_t mask, int arg, int option)
{
    VQCommand c{};
    c.type = type;
    c.channelMask = mask;
    reinterpret_cast<uint8_t*>(&c.startTime)[0] = static_cast<uint8_t>(arg);
    c.option = option;
    m_pane.queueRequest(c);
}

// The speed's eight raw bytes lie over the first half of the 16-byte startTime, so the reader of a
// VQ_Speed request must copy them back as a double and not read a date. An empty mask queues
// nothing.
void CPaneCommands::sendSpeedRequest(uint32_t mask, double speed)
{
    if (mask == 0) return;
    VQCommand c{};
    c.type = VQ_Speed;
    c.channelMask = mask;
    std::memcpy(&c.startTime, &speed, sizeof speed);
    // The sense is inverted: key frames only is option 0, all frames is option 1.
    c.option = choices().keyFrameOnly ? 0 : 1;
    m_pane.queueRequest(c);
}

// ---- division, channel, sound, speed ----

bool CPaneCommands::SelectChannel(int channel)
{
    // False tells OnCommand and the double click not to go on to the single view.
    if (!m_pane.commandsEnabled() || m_choices.thumbnailMode) return false;
    const int current = m_pane.currentChannel();
    // Selecting the current channel again still gives it the sound, and the result then depends on
    // the layout: channel 2 in division 4 gives true, channel 5 in division 1 gives false.
    if (channel == current) {
        SetAudioChannel(channel, false);
        return !((channel < 4 && m_choices.division == 2) || (channel >= 4 && m_choices.division == 1));
    }
    // The old channel's button is released and can be pressed again; the new one is held down and
    // disabled. A button the pane lacks is passed over.
    if (CButtonCtrl* b = m_pane.button(kIdChannelFirst + current)) {
        b->setToggled(false);
        b->setButtonEnabled(true);
    }
    if (CButtonCtrl* b = m_pane.button(kIdChannelFirst + channel)) {
        b->setToggled(true);
        b->setButtonEnabled(false);
    }
    m_pane.invalidateChannelButtons(current, channel);
    m_pane.setCurrentChannel(channel);
    SetAudioChannel(channel, false);
    // A changed key-frame mode must be sent along with the speed. refreshKeyFrameOnly() is true
    // only for a change, so an unchanged mode queues nothing.
    if (m_choices.speed > 1 && refreshKeyFrameOnly()) m_pane.queueControl(-1, VQ_Speed, true, m_pane.channelMask());
    return true;
}

// Shows a page of channels beginning at start, or lets the method choose the page when start is
// negative. With keep set, an unchanged layout is still laid out again and no seek is made. In
// thumbnail mode division is a cell count, and the stored division and first channel stay
// untouched, which lets SetThumbnailLevel restore them on leaving.
void CPaneCommands::ChangeDivision(int division, int start, bool keep)
{
    if (!m_pane.commandsEnabled() || division <= 0) return;
    // Judged as 16 bits, so 65535 counts as -1.
    const bool chooses = static_cast<int16_t>(start) < 0;
    auto enableDivisionButtons = [this](bool on) {
        for (int d : {1, 2, 3, 4, 9, 16, 20, 25, 32})
            if (CButtonCtrl* b = m_pane.button(kIdDivisionBase + d)) b->setButtonEnabled(on);
    };
    if (division == 1 || chooses) enableDivisionButtons(false);
    // Taken before the visible mask changes: the end of this method compares the two to see
    // whether a new channel comes into view.
    const uint32_t shown = m_pane.shownMask();
    change([shown](PlaybackChoices& c) { c.openMask = shown; });

    int first = 0, last = 0;
    if (m_choices.thumbnailMode) {
        first = 0;
        last = division == 6 ? 5 : division == 12 ? 11 : 24;
    } else {
        // The same division again steps to the next page, and the selection goes with it: division
        // 4 at channel 4 moves to 8, or back to 0 when there are 8 channels. Another division
        // opens the page that holds the current channel: channel 6 in division 4 gives 4 * (6 / 4)
        // = 4.
        if (chooses) {
            if (division == m_choices.division)
                start = m_choices.firstChannel + division;
            else
                start = division * (m_pane.currentChannel() / division);
            if (start >= m_pane.channelCount()) start = 0;
            if (division == m_choices.division) SelectChannel(start);
        }
        // Reached for example with division 16 and 16 channels, where the next page wraps to the
        // present one. The buttons turned off above must come back on here.
        if (!keep && division == m_choices.division && start == m_choices.firstChannel) {
            enableDivisionButtons(true);
            return;
        }
        if (CButtonCtrl* b = m_pane.button(kIdDivisionBase + m_choices.division)) b->setToggled(false);
        if (CButtonCtrl* b = m_pane.button(kIdDivisionBase + division)) b->setToggled(true);
        first = start;
        last = panerules::lastCell(division, start);
    }

    m_pane.setDrawEnabled(false);
    m_pane.setPendingOpen(true);
    const int limit = m_choices.thumbnailMode ? std::min(m_pane.displayCount(), 25) : m_pane.maxDivision();
    uint32_t visible = 0;
    // The limit is exclusive and last is inclusive: cells 4 to 7 give the mask 0xF0. The bound of
    // 32 keeps the shift inside the mask.
    for (int i = std::max(0, first); i < limit && i <= last && i < 32; ++i) visible |= 1u << i;
    m_pane.setVisibleMask(visible);

    if (!m_choices.thumbnailMode) {
        change([first](PlaybackChoices& c) { c.firstChannel = static_cast<uint16_t>(first); });
        // The selected display must lie on the page shown: display 2 moves to 4 when cells 4 to 7
        // appear.
        if (m_choices.selectedDisplay < first || m_choices.selectedDisplay > last) SelectDisplay(first);
        // The old division is kept for the double click that leaves the single view.
        if (division != m_choices.division) {
            change([division](PlaybackChoices& c) {
                c.previousDivision = c.division;
                c.division = division;
            });
        }
        const int audio = m_choices.audioChannel;
        // A channel that left the page must not go on sounding; -1 mutes it and picks no other.
        if (audio >= 0 && !(visible & (1u << audio))) SetAudioChannel(-1, true);
    }

    // Needs the new division stored above, since SetSpeed reads it. SetSpeed queues its own speed
    // request, hence the else: speed 8 on a change to division 25 drops to 5 and is sent once.
    if (m_choices.speed > 1) {
        if (!m_pane.autoKeyFrameByCpu() && m_choices.division >= 20 && m_choices.speed > 5) {
            SetSpeed(5);
        } else if (refreshKeyFrameOnly()) {
            sendSpeedRequest(m_pane.channelMask(), m_choices.speed);
        }
    }
    // SetThumbnailLevel goes on from here with its own requests.
    if (m_choices.thumbnailMode) return;

    // If each wanted channel was already shown, a new arrangement is enough: mask 0x2 out of 0xF
    // needs no seek, while 0xF0 out of 0x0F does. The seeks below start from the lead picture's
    // time and differ only in the last argument, true while playing.
    if ((visible & m_choices.openMask) == visible) {
        m_pane.anyChannelInSpan();
        m_pane.LayoutDisplays(visible);
        m_pane.setPendingOpen(false);
    } else if (!keep && m_pane.play().playing() && win::isTimeSet(m_pane.playTime())) {
        m_pane.gotoTime(m_pane.leadPictureTime(), true, true);
        return;
    } else if (!keep && m_pane.play().state() != PlayIdle) {
        m_pane.gotoTime(m_pane.leadPictureTime(), true, false);
        return;
    } else {
        m_pane.LayoutDisplays(visible);
    }
    m_pane.setDrawEnabled(true);
}

// With the automatic choice by CPU on, the mode comes out as off here. Otherwise
// keyFrameDecision() gets the present mode and may alter it in place.
bool CPaneCommands::refreshKeyFrameOnly()
{
    const bool was = choices().keyFrameOnly;
    bool keyOnly = false;
    if (!m_pane.autoKeyFrameByCpu()) {
        keyOnly = was;
        m_pane.keyFrameDecision(keyOnly);
    }
    if (keyOnly == was) return false;
    SetKeyFrameOnly(keyOnly);
    return true;
}

void CPaneCommands::SelectDisplay(int index)
{
    // Gets the new and the old index, so it must run before the choice is overwritten.
    m_pane.frameDisplay(index, m_choices.selectedDisplay);
    change([index](PlaybackChoices& c) { c.selectedDisplay = static_cast<uint16_t>(index); });
}

void CPaneCommands::ResetChoices()
{
    // Must come before the reset, as the button's id is built from the old division.
    if (CButtonCtrl* b = m_pane.button(kIdDivisionBase + m_choices.division)) b->setToggled(false);
    // Fields not named here keep their values, among them fitToCell and the repeat times.
    change([](PlaybackChoices& c) {
        c.division = c.previousDivision = 1;
        c.firstChannel = c.selectedDisplay = 0;
        c.audioChannel = -1;
        c.openMask = 0;
        c.thumbnailMode = false;
        c.thumbnailLevel = 0;
        c.speed = 1.0;
        c.keyFrameOnly = false;
        c.durationRepeat = false;
    });
    for (int id : {kIdSpeedLeft, kIdSpeedRight})
        if (CButtonCtrl* b = m_pane.button(id)) b->setButtonEnabled(true);
    m_pane.invalidateSpeed();
}

// Keeps at most one channel sounding by muting the old one before the new one is opened: from 2 to
// 5 it queues mask 0x4 with 1, then mask 0x20 with 0. A negative channel or silent stops after the
// mute. At a speed other than 1 it does nothing at all.
void CPaneCommands::SetAudioChannel(int channel, bool silent)
{
    if (m_choices.thumbnailMode || m_choices.speed != 1 || channel == m_choices.audioChannel) return;
    if (m_choices.audioChannel >= 0) {
        request(VQ_Mute, 1u << m_choices.audioChannel, 1);
        change([](PlaybackChoices& c) { c.audioChannel = -1; });
    }
    if (static_cast<int16_t>(channel) < 0 || silent) return;
    request(VQ_Mute, 1u << channel, 0);
    change([channel](PlaybackChoices& c) { c.audioChannel = static_cast<int16_t>(channel); });
}

void CPaneCommands::SetSpeed(double x)
{
    CButtonCtrl* slower = m_pane.button(kIdSpeedLeft);
    CButtonCtrl* faster = m_pane.button(kIdSpeedRight);
    // The range is 0.1 to 10, and the buttons go off at its ends: 0 becomes 0.1 with slower off,
    // 12 becomes 10 with faster off. From division 20 up the speed is then held to 5.
    if (x <= 0) x = 0.1;
    if (x > 10) x = 10;
    if (slower) slower->setButtonEnabled(x > 0.1);
    if (faster) faster->setButtonEnabled(x < 10);
    if (m_choices.division >= 20 && x > 5) x = 5;
    // Stored before the sound step at the end, because SetAudioChannel acts only when the stored
    // speed is 1.
    change([x](PlaybackChoices& c) { c.speed = x; });
    if (m_pane.autoKeyFrameByCpu() && x <= 1) SetKeyFrameOnly(false);
    if (m_pane.channelMask() != 0) {
        // The mode has to be settled before the request below, which reads it for its option.
        if (!m_pane.autoKeyFrameByCpu()) {
            bool decision = choices().keyFrameOnly;
            m_pane.keyFrameDecision(decision);
            SetKeyFrameOnly(decision);
        }
        sendSpeedRequest(m_pane.channelMask(), x);
    }
    m_pane.invalidateSpeed();
    // Queued directly, since SetAudioChannel would return at once at this speed.
    if (m_choices.audioChannel >= 0 && x != 1) {
        request(VQ_Mute, 1u << m_choices.audioChannel, 1);
        change([](PlaybackChoices& c) { c.audioChannel = -1; });
    }
    if (x == 1) SetAudioChannel(m_pane.currentChannel(), false);
}

// ---- thumbnail search ----

void CPaneCommands::setButtonsForThumbnail()
{
    // Reads the new thumbnail mode, so the mode must be switched before the call. When the buttons
    // come back, those of the current channel and division stay disabled, as they are already
    // chosen.
    const bool off = !m_choices.thumbnailMode;
    if (CButtonCtrl* b = m_pane.button(kIdModeChange)) b->setButtonEnabled(off);
    for (int n = 0; n < 20; ++n)
        if (CButtonCtrl* b = m_pane.button(kIdChannelFirst + n))
            b->setButtonEnabled(off && n != m_pane.currentChannel());
    for (int d : {1, 2, 3, 4, 9, 16, 20, 25, 32})
        if (CButtonCtrl* b = m_pane.button(kIdDivisionBase + d)) b->setButtonEnabled(off && d != m_choices.division);
    for (int id : {kIdHour, kIdMinute, kIdSecond})
        if (CButtonCtrl* b = m_pane.button(id)) b->setButtonEnabled(off);
}

void CPaneCommands::SetThumbnailLevel(int level, bool on, int index)
{
    // Going deeper needs a cell that stands for a time: level 0 has 25 cells but 24 hours, so cell
    // 24 is refused, and level 1 has six cells of ten minutes, 0 to 5. Going up or staying is not
    // checked.
    if (level > m_choices.thumbnailLevel) {
        if ((level == 1 && index > 23) || (level == 2 && index > 5)) return;
    }
    if (on) {
        static const int kCells[3] = {25, 6, 12};
        const int l = std::max(0, std::min(level, 2));
        ChangeDivision(kCells[l], 0, false);
        applyLevel(l, false);
    } else {
        // The stored layout equals the one asked for, so without keep ChangeDivision would return
        // early and the thumbnail cells would stay.
        ChangeDivision(m_choices.division, m_choices.firstChannel, true);
        applyLevel(0, true);
    }
    // Stored only now, because the check at the top compares with the old level.
    change([level](PlaybackChoices& c) { c.thumbnailLevel = level; });
    bool decision = choices().keyFrameOnly;
    m_pane.keyFrameDecision(decision);
    m_pane.setDrawEnabled(false);
    const auto setPanorama = m_pane.connector().SetPanorama;
    // An absent entry, a result of 0 or a closing pane ends the step before any request is queued.
    // closing() is tested after the call, so a close that began during it is seen.
    if (!setPanorama || setPanorama(on ? 1 : 0, m_pane.currentChannel(), level, index, decision ? 1 : 0) == 0 ||
        m_pane.closing())
        return;
    if (on) {
        m_pane.play().setAction(PlayAction::Play);
        // One request covers the cells of the level, with the pane's current date and time as its
        // start.
        VQCommand c{};
        c.type = VQ_Goto;
        c.channelMask = panerules::thumbnailCells(level);
        const PackedTime now = m_pane.currentDateTime();
        const SYSTEMTIME t = unpackTime(now);
        c.startTime = t;
        m_pane.queueRequest(c);
        m_pane.setPlayState(PlayForward);
        return;
    }
    // Back in the normal view, a changed key-frame decision is stored first and then sent with the
    // speed.
    if (decision != choices().keyFrameOnly) {
        SetKeyFrameOnly(decision);
        m_pane.queueControl(-1, VQ_Speed, true, m_pane.channelMask());
    }
    m_pane.setDrawEnabled(true);
    if (m_pane.visibleMask() != 0) request(VQ_Still, m_pane.visibleMask());
    m_pane.setPlayState(PlayPaused);
}

// ---- time line ----

void CPaneCommands::applyLevel(int level, bool followCursor)
{
    CTimelinePanel* panel = timelinePanel();
    if (!panel) return;
    CTimelinePanel::Thumbnail thumb;
    thumb.on = m_choices.thumbnailMode;
    thumb.hour = m_choices.thumbnailHour;
    thumb.minute = m_choices.thumbnailMinute;
    // Read before the call, so that the hour, minute and second buttons are repainted only if the
    // panel really took another level.
    const int last = panel->lastAppliedLevel();
    panel->applyLevel(level, followCursor, thumb);
    if (last != panel->lastAppliedLevel())
        for (int id : {kIdHour, kIdMinute, kIdSecond})
            if (CButtonCtrl* b = m_pane.button(id)) b->update();
}

void CPaneCommands::clearRepeat()
{
    // Negative ends mean no range, which is how RepeatChanged tests them. The flag is cleared even
    // without a panel.
    if (CTimelinePanel* panel = timelinePanel()) panel->ctrl()->setRepeat(-1, -1);
    change([](PlaybackChoices& c) { c.durationRepeat = false; });
}

void CPaneCommands::onTimeline(WPARAM code, LPARAM value)
{
    if (m_pane.commandBusy() == 1 || !m_pane.commandsEnabled() || m_choices.thumbnailMode) return;
    CTimelinePanel* panel = timelinePanel();
    if (!panel) return;
    CTimelineCtrl* tl = panel->ctrl();
    switch (code) {
    case CTimelineCtrl::GotoSecond: {
        const SYSTEMTIME t = tl->secondsToTime(static_cast<int>(value));
        // A jump by hand ends the repeat.
        if (m_choices.durationRepeat) clearRepeat();
        m_pane.gotoTime(t, true, true);
        break;
    }
    case CTimelineCtrl::LevelChanged:
        applyLevel(static_cast<int>(value), false);
        break;
    case CTimelineCtrl::RepeatChanged:
        if (tl->repeatStartSecond() >= 0 && tl->repeatEndSecond() >= 0) {
            const SYSTEMTIME start = tl->secondsToTime(tl->repeatStartSecond());
            const SYSTEMTIME end = tl->secondsToTime(tl->repeatEndSecond());
            // The flag and both ends are written under one lock, so that no copy holds a new start
            // with an old end.
            change([&](PlaybackChoices& c) {
                c.durationRepeat = true;
                c.repeatStart = start;
                c.repeatEnd = end;
            });
            if (m_pane.play().playing()) OnNamedEvent(u"OnPause", nullptr);
        } else {
            change([](PlaybackChoices& c) { c.durationRepeat = false; });
        }
        break;
    case CTimelineCtrl::CursorLeftView:
        applyLevel(tl->level(), true);
        break;
    default:
        break;
    }
}

// ---- buttons ----

void CPaneCommands::OnCommand(int id)
{
    if (id >= kIdChannelFirst && id < kIdChannelFirst + 32) {
        const int n = id - kIdChannelFirst;
        // A channel button leads to the single view of that channel, unless SelectChannel
        // declines.
        if (SelectChannel(n)) ChangeDivision(1, n, false);
        return;
    }
    switch (id) {
    case kIdPrevFrame:
        if (guard()) OnNamedEvent(u"OnSkipFrameBackward", nullptr);
        return;
    case kIdNextFrame:
        if (guard()) OnNamedEvent(u"OnSkipFrameForward", nullptr);
        return;
    case kIdPause:
        if (guard()) OnNamedEvent(u"OnPause", nullptr);
        return;
    case kIdReverse:
    case kIdPlay: {
        if (!guard()) return;
        const bool forward = id == kIdPlay;
        if (!m_choices.thumbnailMode) {
            OnNamedEvent(forward ? u"OnPlay" : u"OnReversePlay", nullptr);
            return;
        }
        // Asks for the level's cells rather than the visible mask, with 1 for forward and 0 for
        // reverse.
        request(VQ_Play, panerules::thumbnailCells(m_choices.thumbnailLevel), forward ? 1 : 0, 1);
        m_pane.play().setForward(forward);
        m_pane.play().setAction(PlayAction::Play);
        return;
    }
    case kIdModeChange: {
        if (!guard() || m_choices.thumbnailMode) return;
        const int next = panerules::nextMode(m_pane.searchMode(), m_pane.serverType());
        const std::u16string params = QStringLiteral("mode=%1").arg(next).toStdU16String();
        OnNamedEvent(u"OnChangeMode", params.c_str());
        return;
    }
    case kIdSave:
        save();
        return;
    case kIdPrint:
        print();
        return;
    case kIdPowerSearch:
        fileExport();
        return;
    case kIdAreaSnapshot:
        areaSnapshot();
        return;
    case kIdPanorama: {
        if (!guard()) return;
        m_pane.clearDisplays(-1);
        // Entering starts at level 0 with hour and minute cleared; leaving keeps the level. The
        // flip comes first because the buttons and the level step below read it. As the level
        // passed equals the stored one, the current channel is not checked as a cell index.
        change([](PlaybackChoices& c) {
            c.thumbnailMode = !c.thumbnailMode;
            if (c.thumbnailMode) c.thumbnailLevel = c.thumbnailHour = c.thumbnailMinute = 0;
        });
        if (CButtonCtrl* b = m_pane.button(kIdPanorama)) b->setToggled(m_choices.thumbnailMode);
        setButtonsForThumbnail();
        SetThumbnailLevel(m_choices.thumbnailLevel, m_choices.thumbnailMode, m_pane.currentChannel());
        return;
    }
    case kIdSpeedLeft:
        if (guard()) SetSpeed(panerules::slower(m_choices.speed));
        return;
    case kIdSpeedRight:
        if (guard()) SetSpeed(panerules::faster(m_choices.speed));
        return;
    case kIdHour:
    case kIdMinute:
    case kIdSecond:
        // Relies on the three ids being consecutive: hour, minute and second give levels 0, 1 and
        // 2.
        applyLevel(id - kIdHour, true);
        return;
    case kIdTimeSearch: {
        if (!guard()) return;
        const SYSTEMTIME day = m_pane.currentDay();
        auto item = [this](int listId) {
            QComboBox* list = m_pane.timeList(listId);
            // A list without a selection has index -1 and counts as 0; otherwise the index is
            // itself the hour, minute or second.
            return list ? std::max(0, list->currentIndex()) : 0;
        };
        const SYSTEMTIME t = atTime(day, item(kIdSelectHour), item(kIdSelectMinute), item(kIdSelectSecond), 0);
        if (m_choices.durationRepeat) clearRepeat();
        m_pane.gotoTime(t, true, true);
        return;
    }
    case kIdExit:
    case 1: {
        // The pause is queued before the parent hears of the change, since SendMessageW returns
        // only when the parent has handled it.
        if (m_pane.channelMask() != 0) request(VQ_Pause, m_pane.channelMask(), 1);
        if (HWND parent = GetParent(m_pane.hwnd())) SendMessageW(parent, UM_CHANGE_PANE, 1, 0);
        return;
    }
    default:
        break;
    }
    // The -1 lets ChangeDivision choose the page, so pressing the same division again pages on.
    if (id > kIdDivisionBase && id <= kIdDivisionBase + 32 && !m_choices.thumbnailMode)
        ChangeDivision(id - kIdDivisionBase, -1, false);
}

// ---- window messages ----

bool CPaneCommands::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case UM_CHANGE_PANE:
        if (wParam == 4) {
            const int64_t elapsed = (win::clock().utcMs() - m_pane.lastDayQueryMs()) / 1000;
            // Whole minutes count: 179 seconds give 2 and do nothing, 180 give 3 and post the
            // message, which is handled after this one returns.
            if (elapsed / 60 >= 3) PostMessageW(m_pane.hwnd(), UM_DISPLAY_READY, 0, 0);
        }
        return true;
    case UM_SEARCH_TIMELINE:
        onTimeline(wParam, lParam);
        return true;
    case UM_PANE_ACTION:
        switch (wParam) {
        case kActShowDate: {
            if (ICalendar* c = m_pane.calendar()) c->clearDayMarks();
            ChangeDivision(4, 0, false);
            SelectChannel(m_pane.currentChannel());
            const SYSTEMTIME d = m_pane.currentDay();
            const std::u16string params =
                QStringLiteral("year=%1;month=%2;day=%3;").arg(d.wYear).arg(d.wMonth).arg(d.wDay).toStdU16String();
            // The month's requests are queued before the day's; the date event also disables the
            // window.
            OnNamedEvent(u"OnChangeCalendar", params.c_str());
            OnNamedEvent(u"OnChangeDate", params.c_str());
            return true;
        }
        case kActMarkDays:
            if (ICalendar* c = m_pane.calendar()) c->setDayMarks(static_cast<uint32_t>(lParam), false);
            return true;
        case kActDoubleClick: {
            const int i = static_cast<int>(lParam);
            // In the single view a double click goes back to the division before it, on the page
            // that holds the current channel.
            if (m_choices.division == 1)
                ChangeDivision(m_choices.previousDivision, -1, false);
            else if (SelectChannel(i))
                ChangeDivision(1, i, false);
            return true;
        }
        case kActRightClick:
            if (m_choices.division == 1) {
                change([](PlaybackChoices& c) { c.fitToCell = !c.fitToCell; });
                // Division and channel can both be unchanged here, so keep is needed to get past
                // the early return and apply the new fit.
                ChangeDivision(1, m_pane.currentChannel(), true);
            }
            return true;
        default:
            return false;
        }
    case UM_SEARCH_THUMBNAIL: {
        if (!m_choices.thumbnailMode) return true;
        const int i = static_cast<int>(lParam);
        const int level = m_choices.thumbnailLevel;
        // A cell opens the next level: cell 13 of level 0 stores hour 13, then cell 4 of level 1
        // stores minute 40. They are stored before the level step because applyLevel hands them to
        // the panel. Code 2 goes one level up, and 3 only notes the selection.
        if (wParam == 1 && level < 2) {
            if (level == 0) change([i](PlaybackChoices& c) { c.thumbnailHour = i; });
            if (level == 1) change([i](PlaybackChoices& c) { c.thumbnailMinute = 10 * i; });
            SetThumbnailLevel(level + 1, true, i);
        } else if (wParam == 2 && level > 0) {
            SetThumbnailLevel(level - 1, true, i);
        } else if (wParam == 3) {
            change([i](PlaybackChoices& c) { c.thumbnailSelection = i; });
        }
        return true;
    }
    default:
        return false;
    }
}
