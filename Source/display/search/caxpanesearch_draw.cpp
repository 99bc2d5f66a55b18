// The pane's play requests, what the recorder's play actions change, and the drawing of frames and pictures.
#include "display/search/caxpanesearch.h"

#include "display/cbuttonctrl.h"
#include "display/cdisplayskelvra.h"
#include "display/displaylog.h"
#include "display/displayres.h"
#include "display/search/controls/panerules.h"
#include "win/clock.h"

#include <QMessageBox>

#include <cstring>

namespace
{

using Lock = std::lock_guard<std::recursive_mutex>;

// An id without a text gives an empty string rather than null, so messageBox can convert the
// result without a check.
const char* stringOf(int id)
{
    switch (id) {
    case 12027:
        return "Server diconnected.";
    case 12028:
        return "DVR";
    case 12030:
        return "Not recording file.";
    default:
        return "";
    }
}

// Counts a thread inside the displays; refuses once the end of process took them.
class DisplayUse
{
public:
    DisplayUse(std::atomic<int>& inside, const std::atomic<bool>& gone) : m_inside(inside)
    {
        // The count goes up before the flag is read. endProcess works the other way round, setting
        // the flag and then waiting for the count to reach zero, so a thread that still reads
        // false here is waited for.
        ++m_inside;
        m_ok = !gone.load();
    }
    // The count drops even for a refused entry, because the constructor raised it before it knew
    // the answer.
    ~DisplayUse() { --m_inside; }
    explicit operator bool() const { return m_ok; }

private:
    std::atomic<int>& m_inside;
    bool m_ok = false;
};

} // namespace

// When m_messageBoxHook is set it replaces the box and runs on the caller's thread. Otherwise the
// box goes through runOnWindow, with the texts captured by value so that the lambda needs none of
// this call's locals.
void CAxPaneSearch::messageBox(int textId, int captionId)
{
    const QString text = QString::fromLatin1(stringOf(textId));
    const QString caption = QString::fromLatin1(stringOf(captionId));
    if (m_messageBoxHook) {
        m_messageBoxHook(text, caption);
        return;
    }
    runOnWindow([this, text, caption] { QMessageBox::critical(m_widget, caption, text); });
}

// Turns a control into one queued VQCommand. allChannels takes m_channelMask; a negative channel
// takes mask, or the visible channels when mask is 0; a channel from 0 to 31 takes its own bit, so
// channel 3 gives mask 8. A higher channel leaves the mask at 0 and nothing is queued.
void CAxPaneSearch::queueControl(int channel, int type, bool allChannels, uint32_t mask)
{
    uint32_t m = 0;
    if (allChannels)
        m = m_channelMask;
    else if (channel < 0)
        m = mask != 0 ? mask : m_visibleMask.load();
    else if (channel < 32)
        m = 1u << channel;
    if (m == 0) return;
    bool forwardStep = true;
    bool muteOn = true;
    // Types 15, 17 and 18 are rewritten before queueing: 15 becomes VQ_Step with the forward flag
    // off, 17 becomes VQ_Mute with the flag on, and 18 VQ_Mute with the flag off.
    if (type == 15) {
        type = VQ_Step;
        forwardStep = false;
    } else if (type == 18) {
        type = VQ_Mute;
        muteOn = false;
    } else if (type == 17) {
        type = VQ_Mute;
    }
    VQCommand c{};
    c.type = type;
    c.channelMask = m;
    // The request's argument travels in the bytes of startTime: a flag in the first byte, or the
    // eight bytes of a double for the speed. The other bytes stay zero from the initialisation of
    // c.
    uint8_t* arg = reinterpret_cast<uint8_t*>(&c.startTime);
    switch (type) {
    case VQ_Play:
        arg[0] = m_play.forward() ? 1 : 0;
        c.option = 1;
        break;
    case VQ_Speed: {
        bool keyOnly = choices().keyFrameOnly;
        // Without the automatic mode the choice is worked out again and stored here, so after a
        // change of picture size it is enough to queue VQ_Speed. In automatic mode the stored
        // choice is sent as it stands.
        if (!m_autoKeyFrameByCpu) {
            keyFrameDecision(keyOnly);
            setKeyFrameOnly(keyOnly);
        }
        const double speed = choices().speed;
        std::memcpy(arg, &speed, sizeof speed);
        c.option = keyOnly ? 0 : 1;
        break;
    }
    case VQ_Pause:
    case VQ_Close:
        // This tests the caller's mask, not m: the flag is 0 when the caller passed a mask and 1
        // when the channels were found without one.
        arg[0] = mask == 0 ? 1 : 0;
        break;
    case VQ_Step:
        arg[0] = forwardStep ? 1 : 0;
        c.option = 10;
        break;
    case VQ_Mute:
        arg[0] = muteOn ? 1 : 0;
        break;
    default:
        break;
    }
    queueRequest(c);
}

// The decision comes back through keyFrameOnly; the return value reports the EnableKeyFramePlay
// setting, which queueControl and drawImage do not use. Division and picture class select a frame
// limit in the ini file, and a speed above that limit asks for key frames.
bool CAxPaneSearch::keyFrameDecision(bool& keyFrameOnly)
{
    const PlaybackChoices choice = choices();
    int division = choice.division;
    int cls = 0;
    if (choice.thumbnailMode) {
        division = choice.thumbnailLevel == 1 ? 6 : choice.thumbnailLevel == 2 ? 12 : 25;
        cls = channelState(currentChannel()).resolutionClass;
    } else {
        const uint32_t visible = m_visibleMask.load();
        // The highest class among the visible channels decides for them together: classes 1, 4 and
        // 2 give 4, which looks up the 720P key.
        for (int ch = 0; ch < kPlayChannels; ++ch)
            if (visible & (1u << ch)) cls = std::max(cls, channelState(ch).resolutionClass);
    }
    const char16_t* key = cls >= 6 ? u"1080I" : cls >= 4 ? u"720P" : cls >= 2 ? u"D1" : u"CIF";
    const std::u16string section = QString::asprintf("DIVISION_%02d_REALFRAME", division).toStdU16String();
    const std::u16string& config = displayLibrary().configIni;
    const int frames = iniInt(config, section.c_str(), key, 1);
    // The comparison is strict. With a limit of 4, speed 4 still plays full frames and speed 8
    // turns to key frames.
    keyFrameOnly = choice.speed > frames;
    displayLog(
        0, QStringLiteral("keyframeOnly value = %1").arg(keyFrameOnly ? QStringLiteral("on") : QStringLiteral("off")));
    return iniInt(config, u"SPEED", u"EnableKeyFramePlay", 0) != 0;
}

void CAxPaneSearch::setPlayState(int state)
{
    m_play.setState(state);
    // The state is stored at once and the buttons follow through runOnWindow, using the state of
    // this call rather than whatever m_play holds by then.
    runOnWindow([this, state] { enableButtons(state); });
}

void CAxPaneSearch::enableButtons(int state)
{
    bool prev = false, reverse = false, pause = false, play = false, next = false;
    switch (state) {
    case PlayIdle:
        play = next = true;
        break;
    case PlayBackward:
        pause = play = true;
        break;
    case PlayForward:
        reverse = pause = true;
        break;
    case 1:
    case 3:
    case 4:
    case 6:
        prev = reverse = play = next = true;
        break;
    // An unlisted state leaves the five transport buttons off.
    default:
        break;
    }
    auto enable = [this](int id, bool on) {
        if (CButtonCtrl* b = button(id)) b->setButtonEnabled(on);
    };
    enable(kIdPrevFrame, prev);
    enable(kIdReverse, reverse);
    enable(kIdPause, pause);
    enable(kIdPlay, play);
    enable(kIdNextFrame, next);
    const bool playing = state == PlayForward || state == PlayBackward;
    // Print and save need a standing picture, so idle, which has none, is excluded along with
    // playing.
    const bool still = state != PlayIdle && !playing;
    enable(kIdPrint, still);
    if (!choices().thumbnailMode) enable(kIdPanorama, !playing);
    enable(kIdPowerSearch, !playing);
    if (state != PlayIdle) enable(kIdTimeSearch, !playing);
    enable(kIdSave, still);
}

// An index outside the displays, such as -1, clears them all. The index addresses m_displays
// directly and does not go through displayForChannel.
void CAxPaneSearch::clearDisplays(int index)
{
    DisplayUse use(m_picturesInside, m_displaysGone);
    if (!use) return;
    if (index >= 0 && index < displayCount()) {
        m_displays[static_cast<size_t>(index)]->ClearTexts();
        return;
    }
    for (auto& d : m_displays) d->ClearTexts();
}

// The pane changes state here, when the action arrives, not when the request is queued. A
// navigation therefore runs in two steps: gotoTime queues VQ_Goto, and the "goto" action then
// queues the play, still or step that m_play.action() holds.
void CAxPaneSearch::onPlayAction(uint32_t mask, const std::u16string& action)
{
    if (m_playActionSpy) m_playActionSpy(mask, action);
    const uint32_t visible = m_visibleMask.load();
    if (action == u"goto") {
        startTimer(kTimerClock, 100);
        if (choices().thumbnailMode) {
            clearDisplays(-1);
            setCommandsEnabled(true, true);
            if (pendingOpen()) {
                runOnWindow([this] { LayoutDisplays(m_visibleMask.load()); });
                setPendingOpen(false);
            }
            // Passing the goto's own mask plays just the channels that moved; a mask of 0 would
            // fall back to the visible ones.
            queueControl(-1, VQ_Play, false, mask);
            return;
        }
        setCommandsEnabled(true, true);
        // channels the recorder did not go to show nothing of the old position
        if (mask != visible) {
            for (int ch = 0; ch < 32; ++ch)
                if ((visible & (1u << ch)) && !(mask & (1u << ch))) clearDisplays(ch);
        }
        switch (m_play.action()) {
        case PlayAction::Still:
            queueControl(-1, VQ_Still, false, 0);
            break;
        case PlayAction::Play:
            queueControl(-1, VQ_Play, false, 0);
            break;
        case PlayAction::StepBackward:
            queueControl(-1, 15, false, 0);
            break;
        case PlayAction::StepForward:
            queueControl(-1, VQ_Step, false, 0);
            break;
        default:
            displayLog(2, QStringLiteral("Not defined play action!"));
            break;
        }
        // gotoTime turned drawing off so that late pictures of the old position are dropped. It
        // comes back on once the recorder has moved.
        setDrawEnabled(true);
    } else if (action == u"play") {
        if (pendingOpen()) {
            runOnWindow([this] { LayoutDisplays(m_visibleMask.load()); });
            setPendingOpen(false);
        }
        // setPlayTime left the tick at 0, which holds onClockTimer still. Setting it here starts
        // the clock with the recorder's play, not with the request.
        m_play.setClockTick(GetTickCount());
        setPlayState(m_play.forward() ? PlayForward : PlayBackward);
    } else if (action == u"still") {
        if (!choices().thumbnailMode && pendingOpen()) runOnWindow([this] { LayoutDisplays(m_visibleMask.load()); });
        setPlayState(PlayPaused);
    } else if (action == u"speed") {
        if (drawEnabled()) {
            // The clock is moved to the lead picture before the speed changes. Otherwise the time
            // already elapsed would be multiplied by the new speed: 10 s played at speed 1 would
            // become 40 s at speed 4. The tick must follow setPlayTime, which zeroes it.
            setPlayTime(leadPictureTime());
            m_play.setClockTick(GetTickCount());
        }
        m_play.setClockSpeed(choices().speed);
    } else if (action == u"pause") {
        if (m_play.takePauseClearsDisplays()) {
            const int n = std::min(m_maxDivision, 32);
            for (int ch = 0; ch < n; ++ch)
                if (mask & (1u << ch)) clearDisplays(ch);
        } else {
            stopTimer(kTimerClock);
            setPlayState(PlayPaused);
        }
    } else if (action == u"step") {
        setPlayState(m_play.action() == PlayAction::StepForward ? PlaySteppedForward : PlayStepped);
    } else if (action == u"close") {
        clearDisplays(-1);
    }
}

// Both ends count as inside, compared in calendar seconds. The spans must be in order of start,
// since the first one starting after t ends the search: with 10:00-10:10 and 10:20-10:30, 10:10 is
// inside and 10:15 is refused at the second span.
bool CAxPaneSearch::isInSpan(const SYSTEMTIME& t, int channel)
{
    if (channel < 0 || channel >= loopBound()) return false;
    Lock lock(m_timeLock);
    const int64_t s = calendarSeconds(t);
    for (const PlaySpan& sp : m_channelSpans[channel]) {
        if (calendarSeconds(unpackTime(sp.start)) > s) return false;
        if (calendarSeconds(unpackTime(sp.end)) >= s) return true;
    }
    return false;
}

void CAxPaneSearch::drawPlayTime(const SYSTEMTIME& t)
{
    const int second = t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
    const int state = m_play.state();
    runOnWindow([this, t, second, state] {
        // The cursor takes the second of the day, so 01:02:03 is 3723. It moves even when the year
        // check below keeps the text unchanged.
        if (m_timeline) m_timeline->setCursor(second, state);
        if (t.wYear < 1900) return;
        const QRect before = playTimeRect();
        m_playTimeText = QString::asprintf("%02d:%02d:%02d", t.wHour, t.wMinute, t.wSecond);
        // only the text's place, not the whole pane
        if (m_timeDisplay.m_enabled && m_widget) m_widget->update(before.united(playTimeRect()));
    });
}

void CAxPaneSearch::onDaySpansReady()
{
    clearDisplays(-1);
    const SessionInfo* session = m_session;
    // New spans make the running position stale, so playing channels are paused, with the same
    // flag of 1 that queueControl sends for a pause without a mask.
    if (session && session->state.load() != 0 && m_play.playing() && m_channelMask != 0) {
        VQCommand c{};
        c.type = VQ_Pause;
        c.channelMask = m_channelMask;
        reinterpret_cast<uint8_t*>(&c.startTime)[0] = 1;
        queueRequest(c);
    }
}

void CAxPaneSearch::onVideo(int32_t channel, const char16_t* channelInfo, const Tessaro::VideoFrameHeader* header,
                            const BITMAPINFOHEADER* bitmap, const void* picture)
{
    if (!header || !bitmap) return;
    if (m_closing.load()) return;
    // The high half is widened before the shift; shifting a 32-bit value by 32 would be undefined.
    const uint64_t ft = static_cast<uint64_t>(header->time.high) << 32 | header->time.low;
    drawImage(channel, fromFileTime(ft), bitmap, picture, header, channelInfo);
}

void CAxPaneSearch::onPicture(int32_t channel, const char16_t* channelInfo, uint32_t timeLow, uint32_t timeHigh,
                              const BITMAPINFOHEADER* bitmap, const void* picture)
{
    if (!bitmap || m_closing.load()) return;
    const uint64_t ft = static_cast<uint64_t>(timeHigh) << 32 | timeLow;
    // Without a header, drawImage skips the frame time, the rate meter and the time-code drawing.
    drawImage(channel, fromFileTime(ft), bitmap, picture, nullptr, channelInfo);
}

void CAxPaneSearch::drawImage(int channel, const SYSTEMTIME& time, const BITMAPINFOHEADER* bitmap, const void* picture,
                              const Tessaro::VideoFrameHeader* header, const char16_t* channelInfo)
{
    // Held until return, so endProcess cannot empty m_displays while d is in use below.
    DisplayUse use(m_picturesInside, m_displaysGone);
    if (!use) return;
    if (!commandsEnabled() || !drawEnabled()) return;
    if (channel < 0) return;
    const PlaybackChoices choice = choices();
    if (choice.thumbnailMode) {
        if (channel >= displayCount()) return;
        Lock lock(m_timeLock);
        m_thumbnailPictureTime = time;
    } else {
        // only 20 channels have play state
        if (channel >= kPlayChannels) return;
        ChannelPlayState rec = channelState(channel);
        // inSpan is kept by findNextPlayTime and updateChannelInfo; a picture for a channel that
        // they place outside its spans is dropped.
        if (!rec.inSpan) return;
        const bool lead = channel == m_leadChannel.load();
        {
            Lock lock(m_timeLock);
            if (lead) m_leadPictureTime = time;
            if (header) m_channels[channel].lastFrameTime = time;
        }
        m_lastPictureTick = GetTickCount();
        const int state = m_play.state();
        // The play clock does not advance while stepping, so the lead channel's pictures move the
        // play time instead.
        if (state == PlayStepped || state == PlaySteppedForward) {
            if (!isInSpan(time, channel)) return;
            if (lead) {
                setPlayTime(time);
                drawPlayTime(time);
            }
        }
        // A bitmap height is negative for top-down rows, hence the absolute value. A new size can
        // change the resolution class and with it the frame limit, so above speed 1 the key-frame
        // choice is checked again and VQ_Speed is resent if it differs.
        if (bitmap->biWidth != rec.width || std::abs(bitmap->biHeight) != rec.height) {
            const int w = bitmap->biWidth, h = std::abs(bitmap->biHeight);
            setChannelFormat(channel, panerules::resolutionClass(w, h), w, h);
            if (choice.speed > 1) {
                bool keyOnly = false;
                bool resend = false;
                if (m_autoKeyFrameByCpu) {
                    resend = choice.keyFrameOnly;
                    setKeyFrameOnly(false);
                } else {
                    keyFrameDecision(keyOnly);
                    resend = keyOnly != choice.keyFrameOnly;
                }
                if (resend) queueControl(-1, VQ_Speed, true, 0);
            }
        }
        if (header) m_meters[channel].Tick();
    }
    if (choice.durationRepeat) {
        // Past the end of the repeat range, in the direction of play, playback jumps to the
        // opposite end and this picture is not drawn. A picture in the very second of the end
        // still is. The last argument makes play resume after the goto.
        if (m_play.forward() && calendarSeconds(time) > calendarSeconds(choice.repeatEnd)) {
            gotoTime(choice.repeatStart, true, true);
            return;
        }
        if (!m_play.forward() && calendarSeconds(time) < calendarSeconds(choice.repeatStart)) {
            gotoTime(choice.repeatEnd, true, true);
            return;
        }
    }
    IDisplay* d = displayForChannel(channel);
    if (!d) return;
    if (serverType() == 2) {
        d->DrawWithDate(bitmap, picture, time, channelInfo);
    } else if (header && m_displayVideoHeaderTime) {
        // Rates exist for the first kPlayChannels channels; a thumbnail beyond them passes -1. The
        // times are packed low word first, so 14:05 gives 0x0005000E.
        const float rate = channel < kPlayChannels ? static_cast<float>(m_meters[channel].rate()) : -1.0f;
        d->DrawWithTimeCode(bitmap, picture, 0, 0, static_cast<uint32_t>(MAKELPARAM(time.wHour, time.wMinute)),
                            static_cast<uint32_t>(MAKELPARAM(time.wSecond, time.wMilliseconds)), header->value1,
                            header->value2, rate);
    } else {
        d->Draw(bitmap, picture, -1.0f);
    }
}
