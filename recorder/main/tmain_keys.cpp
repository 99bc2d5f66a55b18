// Keys of the live screen: channel keys and the channel entry, menu shortcuts, the sequence, the playback keys
// and rates, playback from the search window, and the service code.
#include "main/tmain.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/dvrprops.h"
#include "dvr/tdvrapi.h"
#include "main/windows.h"
#include "main/tinfo.h"

#include <QMenu>

#ifndef DVR_SERVICE_CODE
#error "DVR_SERVICE_CODE is set by the build"
#endif

void TMain::showLayoutPage(int lay, int page)
{
    // a channel key never brings a camera hidden from the user to the screen
    if (lay == 1 && page < dvrprops::videos(1) && g_api.isWithheld(page)) return;
    g_api.dispLayout(lay, page);
    applyAudio(1, 0);
}

// Joins two key presses into a camera number, counted from 1. F30 enters 10 and waits, and a digit
// that follows within the time is added: F30 then 3 gives 13 and shows page 12. A digit alone is
// shown at once, so 3 gives page 2.
void TMain::channelEntry(int d)
{
    // Whole seconds since the last ten, cut down, so 5.9 s still counts as 5. The 6 for an unset
    // time forces a new entry, as does a negative gap when the clock passes midnight.
    const int e = m_chKeyTime.isValid() ? m_chKeyTime.msecsTo(QTime::currentTime()) / 1000 : 6;
    if (e > 5 || e < 0) {
        m_nChKey = d;
    } else {
        // Midnight is a valid time but normally far in the past, so the next digit starts a new
        // entry instead of adding to this one.
        m_chKeyTime.setHMS(0, 0, 0, 0);
        m_nChKey += d;
    }
    // The 0 key alone means camera 10.
    if (m_nChKey == 0) m_nChKey = 10;
    if (d == 10) m_chKeyTime = QTime::currentTime();
    // A number above the camera count is dropped, so the next key starts from 0.
    if (m_nChKey > dvrprops::videos(1)) {
        m_nChKey = 0;
        return;
    }
    // A first ten waits for its second digit. A 10 made with the 0 key has d equal to 0 and goes
    // on to be shown.
    if (d == 10 && m_nChKey == 10) return;
    showLayoutPage(1, m_nChKey - 1);
    m_nChKey = 0;
}

// Without the needed log-in, the key is parked as a pending menu action with the key code as its
// data, and nothing plays yet. Otherwise the -1 leaves runDecKey to take the action from the key
// alone.
void TMain::playbackKey(int key)
{
    if (needLogin(QStringLiteral("Instance Replay"))) {
        m_pendingMenu = QStringLiteral("STR_KEY_PLAY");
        m_pendingData = key;
        showLogin(true);
        return;
    }
    runDecKey(key, -1);
}

void TMain::evtKeydown(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        channelEntry(key - Qt::Key_0);
        return;
    }
    // runMenu finds an entry by its text, so the shortcuts look the text up by id rather than hold
    // a string of their own.
    auto menu = [&](int textId, int data, bool hideBar) {
        if (hideBar) showInfoBar(0, 0);
        runMenu(TString::uiText(textId), data);
    };
    switch (key) {
    case Qt::Key_F30:
        channelEntry(10);
        m_chKeyTime = QTime::currentTime();
        break;
    case Qt::Key_F10:
        showLayoutPage(1, 9);
        break;
    // These keys skip the channel entry and go straight to a page: F1 gives page 10 and F8 page
    // 17, between F10's 9 and the 18 and 19 of F11 and F12.
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
        showLayoutPage(1, 10 + (key - Qt::Key_F1));
        break;
    case Qt::Key_F11:
        showLayoutPage(1, 18);
        break;
    case Qt::Key_F12:
        showLayoutPage(1, 19);
        break;
    case Qt::Key_F18:
        menu(10, 0, true);
        break;
    case Qt::Key_F20:
        menu(11, 0, true);
        break;
    case Qt::Key_F21:
        if (!g_api.isPlayback()) menu(13, 0, true);
        break;
    case Qt::Key_F22:
        menu(15, 0, false);
        break;
    case Qt::Key_F23:
        menu(17, 0, false);
        break;
    case Qt::Key_Search:
        menu(9, 0, true);
        break;
    case Qt::Key_Zoom: {
        const TDVRAPI::View view = g_api.liveViews().live;
        // Cells per page times the page gives the first camera of the page: four cells on page 2
        // give 8, counted from 0.
        menu(20, g_api.numLayoutCam(view.layout) * view.page, true);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const TDVRAPI::View view = g_api.liveViews().live;
        // Only in the single-camera layout is the page number also the camera index.
        if (view.layout == 1) menu(20, view.page, true);
        break;
    }
    case Qt::Key_Menu:
        showInfoBar(0, 0);
        buildMenu();
        if (m_menu) {
            m_menuPos = QPoint(32, 32);
            // exec blocks until the menu closes and returns null when nothing was picked. The
            // entry's whatsThis holds the action name and its data the argument.
            if (QAction* a = m_menu->exec(mapToGlobal(m_menuPos))) runMenu(a->whatsThis(), a->data().toInt());
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_F34:
    case Qt::Key_Down:
        seqLayout(1);
        break;
    case Qt::Key_Left:
        if (g_api.isPlayback()) g_api.decStep(0);
        break;
    case Qt::Key_Right:
        if (g_api.isPlayback()) g_api.decStep(1);
        break;
    case Qt::Key_F24:
    case Qt::Key_F25:
    case Qt::Key_F26:
    case Qt::Key_F27:
    case Qt::Key_F28:
    case Qt::Key_Pause:
    case Qt::Key_Stop:
    case Qt::Key_Play:
        playbackKey(key);
        break;
    case Qt::Key_F17: {
        const double r = g_api.playback().rate;
        // One key steps through the rewind speeds: the first press gives -1, then -2, -4 and so on
        // to -64, from where F25 returns it to -1.
        playbackKey(g_api.isPlayback() && r > -64 && r <= -1 ? Qt::Key_F24 : Qt::Key_F25);
        break;
    }
    case Qt::Key_F31:
        // Slow motion keeps the direction of the running playback; with none running it goes
        // forward.
        playbackKey(g_api.isPlayback() && g_api.playback().rate < 0 ? Qt::Key_F27 : Qt::Key_F28);
        break;
    default:
        break;
    }
}

// Takes either a key or an Info_ code. A known key replaces type; any other key, such as the
// information bar's -1, leaves the caller's type in force, and a type outside the playback range
// ends the call.
void TMain::runDecKey(int key, int type)
{
    double rate = g_api.playback().rate;
    switch (key) {
    case Qt::Key_F24:
        type = Info_FastRew;
        break;
    case Qt::Key_F25:
        type = Info_Rew;
        break;
    case Qt::Key_F27:
        type = Info_SlowRew;
        break;
    case Qt::Key_Pause:
        type = Info_Pause;
        break;
    case Qt::Key_F28:
        type = Info_SlowFwd;
        break;
    case Qt::Key_Play:
        type = Info_Play;
        break;
    case Qt::Key_F26:
        type = Info_FastFwd;
        break;
    case Qt::Key_Stop:
        type = Info_Stop;
        break;
    default:
        break;
    }
    if (type < Info_FastRew || type > Info_Stop) return;
    if (type == Info_Stop) {
        endPlayback();
        return;
    }
    switch (type) {
    case Info_FastRew:
        rate *= 2;
        // Doubling gives -2, -4 and on to -64; the next, -128, wraps to -2. Coming from forward
        // play, 1 doubles to 2, which is above -2 and so also becomes -2.
        if (rate > -2 || rate < -64) rate = -2;
        break;
    case Info_Rew:
        rate = -1;
        break;
    case Info_SlowRew:
        rate = slowRate(rate, -1);
        break;
    case Info_Pause:
        rate = 0;
        break;
    case Info_SlowFwd:
        rate = slowRate(rate, 1);
        break;
    case Info_Play:
        rate = 1;
        break;
    case Info_FastFwd:
        rate = fastRate(rate, 1);
        break;
    default:
        break;
    }
    // Pause goes through decStep, not a rate of 0; the 0 set above is still needed as the start
    // rate when no playback runs.
    if (type == Info_Pause)
        g_api.decStep(-1);
    else
        g_api.decRate(rate);
    // No time was chosen here, so hour, minute and second are all -1, unlike the start in
    // runSearchPb.
    if (!g_api.isPlayback()) {
        if (info()) info()->setMode(1);
        g_api.setMode(1);
        g_api.decStart(-1, -1, -1, rate);
    }
    // the bar shows the speed asked for at once: the decoder reports a rate only when it changes one
    if (info()) info()->updateRate(type == Info_Pause ? 0.0 : rate);
}

bool TMain::runSearchPb(int secs, int mode, double rate)
{
    int r = 0;
    if (g_api.isPlayback()) {
        // With another mode the position stays and r remains 0, so only the rate below changes.
        if (mode == 0) r = g_api.decPos(secs);
    } else {
        // A sequence left on would go on switching pages under the playback.
        stopSeq();
        // Splits the seconds of the day: 3725 gives 1 h, 2 min, 5 s.
        r = g_api.decStart(secs / 3600, (secs % 3600) / 60, secs % 60, rate);
    }
    // what plays stays as it was: no speed is shown for a picture that does not come
    if (r < 0) return false;
    // A rate outside -64 to 64 leaves the current rate alone, and the call still succeeds.
    if (rate >= -64 && rate <= 64) {
        g_api.decRate(rate);
        if (auto* s = wnd<TSearchWnd>(Wnd_Search)) s->updateRate(rate);
    }
    return true;
}

void TMain::serviceKey(int key)
{
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        m_svcDigits.clear();
        return;
    }
    m_svcDigits += QChar('0' + (key - Qt::Key_0));
    // The match may lie anywhere in the collected digits, so digits typed before it do no harm. It
    // is tested before the length limit below, which empties the string at the seventh digit.
    if (m_svcDigits.contains(QLatin1String(DVR_SERVICE_CODE))) {
        g_api.serviceReset(4, 1);
        m_svcDigits.clear();
        // Both copies of the section are set before the save and the display change, so neither
        // brings the former value back.
        for (int live : {1, 0}) {
            auto* d = props::section<IDX_PROP_DISPLAY>(live);
            if (d) d->res = 0;
        }
        if (g_obj.config) g_obj.config->save(IDX_PROP_DISPLAY);
        changeDisplay(1);
    }
    if (m_svcDigits.size() > 6) m_svcDigits.clear();
}
