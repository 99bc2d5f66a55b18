// Playback control: the decoder's start, stop, rate, step and position, its modes, the view windows, and the
// switch of the output between live video and playback.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include <QTime>

#include <algorithm>
#include <cstring>

namespace
{

// Runs the playback decoder through the Dal calls and keeps in m_play what was last asked of it,
// so that step, rate and position requests do nothing while playing is 0. A start at a chosen time
// takes its day, path and mode from m_search, so a database must be open and a day loaded first. A
// negative hour asks for an instant replay close to the present and needs no loaded day. setMode
// switches the output between live video and playback and redraws the camera names, but neither
// starts nor stops the decoder.
enum { kModeThumb = 3, kModePanorama = 4 };

int localSecondsOfDay()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

// Seconds an instant replay goes back.
const int kReplayBack = 5;

} // namespace

int TDVRAPI::decCurDateId()
{
    return DalDecCurDateId();
}

void TDVRAPI::decStop()
{
    if (m_play.playing) DalDecStop();
    m_play.playing = 0;
    m_play.rate = 0.0;
}

// m_play.mode and the camera names stay as they were; going back to live with those updated takes
// setMode(0).
void TDVRAPI::decStopLive()
{
    decStop();
    DalVoutSetLive(1);
}

void TDVRAPI::decStep(int dir)
{
    if (!m_play.playing) return;
    // A negative dir steps the way playback runs: a rate of 1.0 or 0.0 gives 1, a rate of -2.0
    // gives 0.
    if (dir < 0) dir = m_play.rate >= 0.0 ? 1 : 0;
    DalDecStep(dir ? 1 : 0);
}

void TDVRAPI::decRate(double rate)
{
    dvrTrace("TDVRAPI::decRate:%.1f", rate);
    if (!m_play.playing) return;
    // Kept because decStep reads the sign of the rate.
    m_play.rate = rate;
    DalDecRate(rate);
}

int TDVRAPI::decPos(int secs)
{
    if (!m_play.playing) return -1;
    return DalDecPos(m_search.dayId, double(secs));
}

void TDVRAPI::decSetDeint(int value)
{
    m_play.deint = value;
    DalDecSetDeint(value);
}

int TDVRAPI::decStart(int hour, int min, int sec, double rate)
{
    dvrTrace("decStart.. hour:%d min:%d sec:%d rate:%.1f curdayid:%d", hour, min, sec, rate, m_search.dayId);
    const uint32_t camMask = hiddenCamMask(0) | covertCamMask(1);
    int pos, day, attempts;
    if (hour >= 0) {
        pos = hour * 3600 + min * 60 + sec;
        day = m_search.dayId;
        attempts = 1;
    } else {
        // At 10:00:00 this is 36000 - 5 = 35995; the three attempts below then ask for 35995,
        // 35994 and 35993 until one is accepted.
        pos = (m_play.secondsOfDay ? m_play.secondsOfDay() : localSecondsOfDay()) - kReplayBack;
        day = -1;
        attempts = 3;
        // A replay runs in normal mode whatever search was open, so the switch below must come
        // after this.
        m_search.searchMode = 0;
    }
    decSetDeint(dvrprops::searchDeinterlace(1));
    switch (m_search.searchMode) {
    case kModeThumb:
        DalDecSetMode(DAL_DEC_MODE_THUMBNAIL);
        DalDecSetThumbnail(m_play.thumbCount, m_play.thumbCh, m_play.thumbDur);
        break;
    case kModePanorama:
        DalDecSetMode(DAL_DEC_MODE_PANORAMA);
        DalDecSetPanorama(m_play.thumbCh);
        break;
    default:
        DalDecSetMode(DAL_DEC_MODE_NORMAL);
        break;
    }
    int r = -1;
    for (int i = 0; i < attempts; ++i) {
        std::memset(&m_play.decInfo, 0, sizeof m_play.decInfo);
        // a replay in the first seconds of the day starts at its beginning
        r = DalDecStart(m_search.dbPath, day, camMask, double(std::max(0, pos - i)), rate);
        if (r >= 0) break;
    }
    m_input.shuttleHold = 0;
    if (r >= 0) {
        // A positive result ends the attempts and is returned, but just 0 counts as playing.
        m_play.playing = r == 0 ? 1 : 0;
        m_play.rate = rate;
    } else {
        m_play.playing = 0;
    }
    return r;
}

int TDVRAPI::testDecStart()
{
    DalVoutSetLive(0);
    decStart(-1, -1, -1, 1.0);
    return 0;
}

// A negative ch or a dur below 1 keeps the stored value, so either can be changed alone. The
// running decoder is not told; decStart passes the values on.
void TDVRAPI::setThumbnail(int ch, int dur)
{
    dvrTrace("setThumbnail.. ch:%d dur:%d", ch, dur);
    if (ch >= 0) m_play.thumbCh = ch;
    if (dur >= 1) m_play.thumbDur = dur;
}

int TDVRAPI::setViw()
{
    return DalVoutSetViw(0, DAL_VIEW_FULL, -1, -1);
}

// The caller's x and y count just for output widths other than 1680 and 1920, which have fixed
// places.
int TDVRAPI::startPbPip(int x, int y)
{
    dvrTrace("TDVRAPI::startPbPip..");
    const int width = outputSize(1).width();
    if (width == 1680) return DalVoutSetViw(0, DAL_VIEW_PLAY_PIP, 212, 4);
    if (width == 1920) return DalVoutSetViw(0, DAL_VIEW_PLAY_PIP, 216, 4);
    return DalVoutSetViw(0, DAL_VIEW_PLAY_PIP, x, y);
}

void TDVRAPI::setMode(int f)
{
    dvrTrace("======= TDVRAPI::setMode f:%d m_searchMode:%d ==============\n", f, m_search.searchMode);
    const int videos = std::min(dvrprops::videos(1), int(kDvrCameras));
    // m_play.mode still holds the mode being left, so the info pictures are blanked when coming
    // from playback, not from live.
    if (m_play.mode != 0) {
        PicLocker lock(m_picLock);
        for (int i = 0; i < videos; ++i) infoPicture(i)->fill(0xff000000);
    }
    updateOsdIcons(0);
    if (f == 1 && videos != 20 && (m_live.layout == 7 || m_live.layout == 8)) dispLayout(6, 0);
    m_play.mode = f;
    DalVoutSetLive(f == 0 ? 1 : 0);
    clearTextOverlays(videos);

    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    auto nameOf = [&](int ch) {
        // The length is bounded by the array because a name that fills it has no closing zero. A
        // channel out of range gets an empty name.
        return cams && ch >= 0 && ch < kCameraEntries
                   ? QString::fromUtf8(cams->cam[ch].name, int(qstrnlen(cams->cam[ch].name, sizeof cams->cam[ch].name)))
                   : QString();
    };
    // Must precede the loop. In playback, thumbnails show no names and a panorama shows the name
    // of thumbCh on every picture.
    if (f == 0) m_search.searchMode = 0;
    for (int i = 0; i < videos; ++i) {
        if (f != 0 && m_search.searchMode == kModeThumb) {
            drawOutlinedText(i, QString(), namePicture(i));
            drawInfoText(i, QString());
        } else if (f != 0 && m_search.searchMode == kModePanorama) {
            drawOutlinedText(i, nameOf(m_play.thumbCh), namePicture(i));
            drawInfoText(i, QString());
        } else {
            drawOutlinedText(i, nameOf(i), namePicture(i));
        }
    }
    mkLayoutOsd();
    updateOsdIcons(m_live.sowOsdOn);
}

// Point-of-sale overlays shown now are emptied and repainted.
void TDVRAPI::clearTextOverlays(int videos)
{
    PicLocker lock(m_picLock);
    TextOverlay& ov = m_live.textOverlay;
    for (int ch = 0; ch < videos; ++ch) {
        TextArea& a = ov.area[ch];
        if (!a.shown) continue;
        a.shown = 0;
        m_live.textLine[ch].clear();
        clearTextArea(ch, &ov);
        if (a.valid) notifyRepaint(QRect(a.areaX, a.areaY, a.areaW, a.areaH));
    }
}
