// Live layouts and pages, the page sequence, the single-cell view, event pop-ups on the main and spot outputs,
// the audio output and the information bar's buttons.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/taudiownd.h"
#include "main/tsplitwnd.h"
#include "main/tinfo.h"

#include <QMouseEvent>

namespace
{

using dvrprops::section;

// Without the device section there are no audio channels: setAudio then accepts only -1 and
// applyAudio mutes.
int audios()
{
    const auto* d = section<IDX_PROP_DEVICES>(1);
    return d ? d->audios : 0;
}

// The pop-up flag of an event in an alarm-output record; -1 for a type that raises no pop-up.
int popupFlag(const AlarmOutputEntry& rec, int type, int ch)
{
    switch (type) {
    case SIG_IO_SENSOR:
        return rec.sensorOn[ch];
    case SIG_VIN_MOTION:
        return rec.motionOn[ch];
    case SIG_VIN_VL:
        return rec.vlossOn[ch];
    case SIG_POS_TEXTIN:
        return rec.txtinOn[0];
    default:
        return -1;
    }
}

// The pop-up settings share the alarm-output table, in the last two rows of the count: with
// alarmouts 6, row 4 serves the main output and row 5 the spot output. Null when the row falls
// outside the table or a section is missing.
const AlarmOutputEntry* popupRecord(int spot)
{
    const auto* alarm = section<IDX_PROP_ALARM>(1);
    const auto* dev = section<IDX_PROP_DEVICES>(1);
    if (!alarm || !dev) return nullptr;
    const int row = dev->alarmouts - (spot ? 1 : 2);
    return row >= 0 && row < kAlarmRows ? &alarm->out[row] : nullptr;
}

// Steps 1 to 4 of a pop-up: the seconds it lasts, or -1 when it does not start (or end).
int popupCount(int type, int ch, int state, int spot, int running)
{
    if (ch < 0 || ch >= dvrprops::videos(1) || ch >= 20) return -1;
    const AlarmOutputEntry* rec = popupRecord(spot);
    if (!rec) return -1;
    const int flag = popupFlag(*rec, type, ch);
    if (flag < 0) return -1;
    // 365 days in seconds: while the event lasts the pop-up practically does not time out. The
    // event's end replaces this with the configured duration, and is ignored when no pop-up is
    // running.
    int count = 31536000;
    if (!state) {
        if (!running) return -1;
        count = g_obj.config->getvaluefromindex(20, rec->dur);
    }
    if (!flag) return -1;
    return count;
}

} // namespace

// A negative split keeps the layout and lets findSplitSw turn num into a page. Choosing the
// current layout again with a negative num moves to the next page, wrapping to 0 after the last. A
// manual choice also ends the sequence, which would otherwise move on from it.
void TMain::setSplit(int split, int num)
{
    stopSeq();
    int page = num;
    const TDVRAPI::View view = g_api.liveViews().live;
    if (split < 0) page = g_api.findSplitSw(view.layout, num);
    if (split == view.layout && num < 0) {
        page = view.page + 1;
        if (page >= g_api.numLayoutSwitch(split)) page = 0;
    }
    g_api.dispLayout(split, page);
    applyAudio(1, 0);
}

// Toggles the sequence; the argument is unused. A layout with a single page has nothing to step
// through, so the call does nothing there.
void TMain::seqLayout(int)
{
    const int lay = g_api.liveViews().live.layout;
    if (!g_api.needLayoutSwitch(lay) || g_api.numLayoutSwitch(lay) <= 1) return;
    if (m_seqOn) {
        stopSeq();
        return;
    }
    // Counting from 0 gives the page now on screen its full duration before the first switch.
    m_seqCount = 0;
    m_seqOn = 1;
    const auto* disp = section<IDX_PROP_DISPLAY>(1);
    m_nMainSeqDur = g_obj.config && disp ? g_obj.config->getvaluefromindex(6, disp->seqdur) : 1;
    if (info()) info()->setSeqState(true);
}

void TMain::stopSeq()
{
    m_seqOn = 0;
    if (info()) info()->setSeqState(false);
}

void TMain::seqTick()
{
    if (!m_seqOn) return;
    ++m_seqCount;
    qDebug("Sequence.. cnt:%d dur:%d\n", m_seqCount, m_nMainSeqDur);
    // With a duration of 3 the first two ticks return here and the third switches the page.
    if (m_seqCount < m_nMainSeqDur) return;
    m_seqCount = 0;
    const TDVRAPI::View view = g_api.liveViews().live;
    const int lay = view.layout;
    const int pages = g_api.numLayoutSwitch(lay);
    int page = view.page + 1;
    if (page < 0) page = pages - 1;
    if (page >= pages) page = 0;
    if (lay == 1) {
        // the next camera that is neither hidden nor without video; none left ends the sequence
        const int n = dvrprops::videos(1);
        int found = -1;
        // Searches from the next camera to the last, then from 0. With four cameras, 2 on screen
        // and 3 hidden, it finds 0. The second loop also reaches the current camera, so a sole
        // visible one is simply shown again.
        for (int c = page; c < n && found < 0; ++c)
            if (!g_api.isHidden(c)) found = c;
        for (int c = 0; c < n && found < 0; ++c)
            if (!g_api.isHidden(c)) found = c;
        if (found < 0) {
            stopSeq();
            return;
        }
        page = found;
    }
    g_api.dispLayout(-1, page);
}

void TMain::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) return;
    if (toolWndVisible()) return;
    stopSeq();
    const TDVRAPI::View live = g_api.liveViews().live;
    if (live.layout != 1) {
        const int ch = g_api.findCell(e->pos().x(), e->pos().y());
        if (ch >= 0 && !g_api.isWithheld(ch)) {
            // The view must be saved before the switch, as the next double click returns to it.
            g_api.saveView(live);
            g_api.dispLayout(1, ch);
        }
    } else {
        TDVRAPI::View saved = g_api.liveViews().saved;
        // A saved single-camera view, or none, would leave the user stuck in the single view, so
        // the last layout in the device's list at page 0 takes its place.
        if (saved.layout == 1 || saved.layout < 0) {
            saved = {g_api.layoutAt(g_api.voutCaps().layout_count - 1), 0};
            g_api.saveView(saved);
        }
        g_api.dispLayout(saved.layout, saved.page);
    }
    applyAudio(1, 0);
}

// Reads m_wnd directly: wnd() would build the postponed windows just to learn that they are not
// shown.
bool TMain::popupAllowed() const
{
    if (g_api.isPlayback()) return false;
    for (int id : {Wnd_Setup, Wnd_Ptz, Wnd_Zoom})
        if (m_wnd[id] && m_wnd[id]->isVisible()) return false;
    return true;
}

void TMain::firePopup(int type, int ch, int state)
{
    if (ch < 0 || ch >= dvrprops::videos(1) || !popupAllowed() || g_api.isWithheld(ch)) return;
    const int count = popupCount(type, ch, state, 0, m_popupCh >= 0);
    if (count < 0) return;
    const TDVRAPI::View live = g_api.liveViews().live;
    // Only the first pop-up saves the view. One arriving while another is up would save the
    // pop-up's own single view, and popupTick could no longer restore the user's layout.
    if (m_popupCh < 0) g_api.saveView(live);
    m_popupCount = count;
    m_popupCh = ch;
    // The camera is already alone on screen, so only the count and channel set above are renewed.
    if (live.layout == 1 && live.page == ch) return;
    g_api.dispLayout(1, ch);
    applyAudio(1, 0);
}

// Leaves the main screen alone, so it neither asks popupAllowed nor saves a view.
void TMain::fireSpotPopup(int type, int ch, int state)
{
    if (g_api.isWithheld(ch)) return;
    const int count = popupCount(type, ch, state, 1, m_spotCh >= 0);
    if (count < 0) return;
    g_api.popupSpot(ch);
    m_spotCount = count;
    m_spotCh = ch;
}

void TMain::popupTick()
{
    if (m_popupCh < 0 || m_popupCh >= dvrprops::videos(1)) return;
    // Playback or one of those windows has taken the screen: the pop-up is forgotten without
    // restoring the saved view, which would switch the layout under it.
    if (!popupAllowed()) {
        m_popupCount = 0;
        m_popupCh = -1;
        return;
    }
    // A count of 3 returns on two ticks and restores the view on the third; a count of 0 restores
    // it at once.
    if (m_popupCount > 0 && m_popupCount-- > 1) return;
    const TDVRAPI::View saved = g_api.liveViews().saved;
    g_api.dispLayout(saved.layout, saved.page);
    applyAudio(1, 0);
    m_popupCh = -1;
}

// Counts as popupTick does, but at the end only clears the channel, so that the next event counts
// as a first one.
void TMain::spotPopupTick()
{
    if (m_spotCh < 0) return;
    if (m_spotCount > 0 && m_spotCount-- > 1) return;
    m_spotCh = -1;
}

// -1 is a valid choice and means no sound. A channel out of range changes nothing, so the former
// one goes on.
void TMain::setAudio(int ch)
{
    if (ch < -1 || ch >= audios()) return;
    m_audioCh = ch;
    g_api.setAout(ch);
    if (info()) info()->updateAudio(ch);
}

// m_audioCh keeps the user's choice while ch is what sounds now. In the single view the sound
// follows the camera: with four channels, camera 2 plays channel 2 and camera 6 is silent. Because
// the choice itself is not overwritten, going back to a split brings it back. A choice of -1 stays
// silent in every layout.
void TMain::applyAudio(int copy, int reload)
{
    const int n = audios();
    int ch = m_audioCh;
    const TDVRAPI::View view = g_api.liveViews().live;
    const int sw = view.page;
    if (ch >= 0 && ch < n) {
        if (view.layout == 1)
            ch = sw < n ? sw : -1;
        else if (sw >= n)
            ch = -1;
    } else {
        ch = -1;
    }
    // A reload takes the configured channel in place of the one worked out above and makes it the
    // new choice.
    if (reload && g_obj.config) {
        const auto* audio = props::section<IDX_PROP_AUDIO>(copy);
        ch = g_obj.config->getvaluefromindex(17, audio ? audio->out : 0);
        m_audioCh = ch;
    }
    if (ch >= n) ch = -1;
    g_api.setAout(ch);
    if (info()) info()->updateAudio(ch);
    // The window's entries are shifted by one, so silence (-1) is entry 0.
    if (auto* a = wnd<TAudioWnd>(Wnd_Audio)) a->setCurrent(ch + 1);
}

// Leaves m_audioCh untouched, so a later applyAudio restores the sound.
void TMain::muteAudio()
{
    g_api.setAout(-1);
}

void TMain::sl_timeoutAudiosave()
{
    if (g_obj.config) g_obj.config->apply(IDX_PROP_AUDIO);
}

void TMain::sl_fromInfobar(int type)
{
    switch (type) {
    case Info_Split:
        if (info()) info()->setVisible(false);
        if (auto* s = wnd<TSplitWnd>(Wnd_Split)) {
            s->setSplit(g_api.liveViews().live.layout);
            s->show();
        }
        break;
    case Info_Seq:
        seqLayout(1);
        break;
    case Info_Audio:
        if (info()) info()->hideWnd();
        if (auto* a = wnd<TAudioWnd>(Wnd_Audio)) {
            a->setCurrent(m_audioCh + 1);
            a->show();
        }
        break;
    default:
        if (type < Info_FastRew || type > Info_Stop) break;
        // The code is kept in m_pendingKey while the log-in window is up. Once logged in, key -1
        // matches no key in runDecKey, so type alone decides.
        if (!m_loggedIn) {
            m_pendingKey = type;
            showLogin(false);
        } else {
            runDecKey(-1, type);
            m_pendingKey = 0;
        }
        break;
    }
}
