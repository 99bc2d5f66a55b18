// The encoder's configuration requests and notifications, the decoder's playback reports, and the on-screen
// state of the live cells.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "app/tstring.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstring>

namespace
{

// Byte offsets in the decoder block.
enum { kDecDate = 0, kDecTime = 16, kDecRate = 24, kDecChannels = 32, kDecChannelSize = 2048, kDecChannelTime = 40 };

// Without a configuration the index itself is returned, so callers must still range-check the
// result, as runEncCfg does for the record group.
int optionValue(int kind, int idx)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(kind, idx) : idx;
}

// e.time holds seconds since midnight and its fraction is cut off: 3725.9 becomes 3725, which
// prints as 01:02:05.
QString dateTimeText(const DecChannelInfo& e)
{
    const int secs = int(e.time);
    return QString::asprintf("%04d/%02d/%02d %02d:%02d:%02d", e.year, e.month, e.day, secs / 3600, secs / 60 % 60,
                             secs % 60);
}

// set once when the program loads, read by whichever thread draws the OSD
std::atomic<bridge::SkinImageSource> g_skinImages{nullptr};

} // namespace

void bridge::installSkinImages(SkinImageSource source)
{
    g_skinImages.store(source);
}

// The pointer is loaded once into a local, so the null test and the call use the same source even
// if another thread installs a new one in between. With no source installed the result is a null
// image.
QImage bridge::skinImage(int id)
{
    const bridge::SkinImageSource source = g_skinImages.load();
    return source ? source(id) : QImage();
}

// Plain C-style entry point: ctx carries the TDVRAPI object the call is forwarded to. The caller
// gets 0 whatever runEncCfg does, and a null ctx leaves answer untouched.
int TDVRAPI::CbEncCfg(void* ctx, const struct tm* now, EncCamCfg* answer)
{
    dvrTrace("======== CbEncCfg start: %p ========\n", ctx);
    if (ctx) static_cast<TDVRAPI*>(ctx)->runEncCfg(now, answer);
    dvrTrace("======== CbEncCfg end ========\n");
    return 0;
}

int TDVRAPI::CbEncNotify(void* ctx, int type, int val1, int val2, const char* msg)
{
    dvrTrace("======== CbEncNotify start: %p %d %d %d ========\n", ctx, type, val1, val2);
    if (ctx) static_cast<TDVRAPI*>(ctx)->runEncNotify(type, val1, val2, msg);
    dvrTrace("======== CbEncNotify end ========\n");
    return 0;
}

int TDVRAPI::CbDecInfo(void* ctx, int type, const DecInfo* info)
{
    dvrTrace("======== CbDecInfo start: %p ========\n", ctx);
    if (ctx) static_cast<TDVRAPI*>(ctx)->runDecInfo(type, info);
    dvrTrace("======== CbDecInfo end ========\n");
    return 0;
}

// Answers what each camera should record at the time in now. answer must have room for
// DAL_MAX_CAMERAS entries. They are zeroed first, so each early return below means "record
// nothing" rather than an error.
int TDVRAPI::runEncCfg(const struct tm* now, EncCamCfg* answer)
{
    if (!answer) return 0;
    std::memset(answer, 0, sizeof(EncCamCfg) * DAL_MAX_CAMERAS);
    const int videos = dvrprops::cameras(1);
    // Panic recording is decided before the schedule and the record settings are looked at, so
    // neither of them can turn it off. Event recording stays zero here because continuous
    // recording is on for every configured camera.
    if (m_panicOn) {
        for (int c = 0; c < videos; ++c) {
            answer[c].audio = 1;
            answer[c].cont_on = 1;
            answer[c].cont_res = 0;
            answer[c].cont_quality = 3;
            answer[c].cont_fidx = 0;
        }
        return 0;
    }

    const RecordEntry* entries = nullptr;
    const auto* sched = dvrprops::section<IDX_PROP_SCHEDULE>(1);
    if (sched && sched->on) {
        // the time comes from the device: out of range it records nothing rather than reading past a table
        if (!now || now->tm_wday < 0 || now->tm_wday > 6 || now->tm_hour < 0 || now->tm_hour > 23 || now->tm_min < 0 ||
            now->tm_min > 59)
            return 0;
        int row = now->tm_wday;
        const auto* holiday = dvrprops::section<IDX_PROP_HOLIDAY>(1);
        // Rows 0 to 6 of the schedule are the weekdays as tm_wday counts them, and row 7 is the
        // holiday row. Month and day are checked here because the test above covers only weekday,
        // hour and minute; out of range, the weekday row stays in use.
        if (sched->holiydayOn && holiday && now->tm_mon >= 0 && now->tm_mon < kHolidayMonths && now->tm_mday >= 0 &&
            now->tm_mday < kHolidayDays && holiday->day[now->tm_mon][now->tm_mday])
            row = 7;
        // Each row is cut into ten-minute cells, 144 a day: 13:47 gives 13 * 6 + 47 / 10 = 82.
        const int cell = sched->cells[row][now->tm_hour * 6 + now->tm_min / 10];
        // a cell past group D ("no recording") records nothing; the option list would read it as group A
        if (cell > 3) return 0;
        const int group = optionValue(IDX_DATA_REC_GROUP, cell);
        const auto* groups = dvrprops::section<IDX_PROP_GROUP>(1);
        if (group < 0 || group > 3 || !groups) return 0;
        entries = groups->group[group];
    } else {
        // With the schedule off, one set of entries applies at all hours, and now is not needed,
        // so it may be null.
        const auto* rec = dvrprops::section<IDX_PROP_RECORD>(1);
        if (!rec) return 0;
        entries = rec->entry;
    }

    const auto* event = dvrprops::section<IDX_PROP_EVENT>(1);
    const int fidx = m_caps.enc.num_fidx;
    for (int c = 0; c < videos; ++c) {
        const RecordEntry& e = entries[c];
        EncCamCfg& a = answer[c];
        a.audio = e.audioOn;
        // recType 1 is continuous only, 2 is event only and 3 is both; any other value leaves both
        // switches off.
        a.cont_on = e.recType == 1 || e.recType == 3;
        a.cont_res = optionValue(IDX_DATA_REC_RES, e.contRes);
        a.cont_quality = optionValue(IDX_DATA_QUALITY, e.contQuality);
        // A stored rate index the encoder does not offer falls back to 0: with num_fidx 5, index 4
        // is kept and index 7 becomes 0.
        a.cont_fidx = e.contFps < fidx ? e.contFps : 0;
        a.event_on = e.recType == 2 || e.recType == 3;
        a.event_res = optionValue(IDX_DATA_REC_RES, e.evtRes);
        a.event_quality = optionValue(IDX_DATA_QUALITY, e.evtQuality);
        a.event_duration = e.evtDuration;
        a.prealarm = e.preAlarm;
        a.event_fidx = e.evtFps < fidx ? e.evtFps : 0;
        // Row c is the camera being recorded, and column j is the source that triggers it and
        // becomes bit j. State 1 sets sensor, 2 motion, 4 text input, and 3 all three: state 3 at
        // j = 2 puts 0x4 into each mask. Without an event section the masks stay zero.
        for (int j = 0; event && j < kEventCameras; ++j) {
            const int state = event->cell[c][j];
            if (state == 1 || state == 3) a.sensor_mask |= 1u << j;
            if (state == 2 || state == 3) a.motion_mask |= 1u << j;
            if (state == 3 || state == 4) a.textin_mask |= 1u << j;
        }
        dvrTrace("runEncCfg.. i:%d event_sen_mask:%08x event_md_mask:%08x event_ti_mask:%08x\n", c, a.sensor_mask,
                 a.motion_mask, a.textin_mask);
    }
    return 0;
}

// Turns encoder notifications into signals for the rest of the program. An unknown type is
// ignored, msg may be null, and the result is 0 in all cases.
int TDVRAPI::runEncNotify(int type, int val1, int val2, const char* msg)
{
    dvrTrace("runEncNotify.. type:%d ch:%d data:%d msg:%s\n", type, val1, val2, msg ? msg : "");
    switch (type) {
    case CBT_ENC_REC_STATE:
        notify(SIG_CELL_UPDATE, val1, val2);
        break;
    case CBT_ENC_EVENT2:
        notify(SIG_ENC_EVENT2, val1, val2);
        break;
    case CBT_ENC_SD_MOUNT:
        dvrTrace("======== CBT_ENC_SD_MOUND mirror:%d data:%d ===============", val1, val2);
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, QString(), QString());
        emit sg_fromDvr(SIG_SD_MOUNT, val1, 0, 0);
        emit sg_dvrNotify(SIG_SD_INFO, 0, 0, 0, QString(), QString());
        break;
    case CBT_ENC_SD_RESTART:
    case CBT_ENC_SD_RESTART2:
        // The type is passed on unchanged, so a receiver can tell the two restart notifications
        // apart.
        emit sg_fromDvr(type, 0, 0, 0);
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, QString(), QString());
        break;
    case CBT_ENC_FORMAT:
        storageJobText(2233, msg);
        clearWdt();
        break;
    case CBT_ENC_HDD_CHECK:
        storageJobText(2230, msg);
        // processEvents serves the calling thread's own queue. It is skipped on the object's own
        // thread, where it would run other handlers in the middle of this one.
        if (QThread::currentThread() != thread()) QCoreApplication::processEvents();
        break;
    case CBT_ENC_DB_CHECK:
        storageJobText(2232, msg);
        clearWdt();
        break;
    case CBT_ENC_DB_REBUILD:
        storageJobText(2231, msg);
        clearWdt();
        break;
    case CBT_ENC_SMART_ERR: {
        const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
        const SmartInfo info = checkSmart();
        uint32_t mask = 0;
        // Bit i stands for disk i, so errors on disks 0 and 2 give mask 5. A disk counts only if
        // monitoring is on and its reading is valid; with no bit set, neither the notification nor
        // the alarm output follows.
        for (int i = 0; smart && i < kDvrDisks; ++i)
            if (smart->on && info.valid[i] && dvrprops::smartErrorsOver(*smart, info.errors[i])) mask |= 1u << i;
        if (!mask) break;
        notify(SIG_ENC_SMART_ERR, int(mask), 0);
        fireAlarmout(SIG_ENC_SMART_ERR, 0, 0);
        break;
    }
    case CBT_ENC_SMART_TEMP: {
        const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
        const int limit = smart ? optionValue(IDX_DATA_SMART_HEAT, smart->heat) : 0;
        const SmartInfo info = checkSmart();
        int errs = 0;
        // Only a temperature strictly above the limit counts: at a limit of 60, a disk at 60
        // passes and one at 61 is reported. The notification carries no disk number, just the fact
        // that at least one is too hot.
        for (int i = 0; smart && i < kDvrDisks; ++i)
            if (smart->on && info.valid[i] && info.temperature[i] > limit) ++errs;
        dvrTrace("CBT_ENC_SMART_TEMP.. errs:%d\n", errs);
        if (!errs) break;
        notify(SIG_ENC_SMART_TEMP, 0, 0);
        fireAlarmout(SIG_ENC_SMART_TEMP, 0, 0);
        break;
    }
    default:
        break;
    }
    return 0;
}

// Shows the progress text of a storage job under a title picked by kind. An unknown kind gives an
// empty title and a null msg an empty text, but the status signal is still sent.
void TDVRAPI::storageJobText(int kind, const char* msg)
{
    int id = 0;
    switch (kind) {
    case 2230:
        id = 289;
        break;
    case 2231:
        id = 338;
        break;
    case 2232:
        id = 339;
        break;
    case 2233:
        id = 256;
        break;
    default:
        break;
    }
    const QString title = id ? TString::uiText(id) : QString();
    clearWdt();
    emit sg_dvrNotify(SIG_STATUS_TEXT, 0, 0, 0, title, QString::fromUtf8(msg ? msg : ""));
}

// Returns a copy made under the lock, so the caller can read it at leisure while the decoder goes
// on reporting.
DecInfoBlock TDVRAPI::decInfo()
{
    PicLocker lock(m_picLock);
    return m_play.decInfo;
}

// Reads date, time and rate under one lock, so they belong to the same moment. runDecTextIn calls
// this while already holding m_picLock, so that lock has to allow nested locking by one thread.
TDVRAPI::DecPosition TDVRAPI::decPosition()
{
    const uint8_t* block = m_play.decInfo.raw;
    DecPosition pos;
    int32_t ymd[3] = {};
    PicLocker lock(m_picLock);
    std::memcpy(ymd, block + kDecDate, sizeof ymd);
    std::memcpy(&pos.seconds, block + kDecTime, sizeof pos.seconds);
    std::memcpy(&pos.rate, block + kDecRate, sizeof pos.rate);
    pos.year = ymd[0];
    pos.month = ymd[1];
    pos.day = ymd[2];
    return pos;
}

// type is a channel number, a fixed code, or CBT_DEC_TEXTIN_CH plus a channel: CBT_DEC_TEXTIN_CH +
// 3 is a text line for channel 3. The fixed codes are tested ahead of the open-ended last range,
// so keep the order of the branches.
int TDVRAPI::runDecInfo(int type, const DecInfo* info)
{
    if (!info) return 0;
    uint8_t* block = m_play.decInfo.raw;
    const int videos = dvrprops::cameras(1);

    if (type == CBT_DEC_RATE) {
        {
            PicLocker lock(m_picLock);
            std::memcpy(block + kDecRate, &info->rate, sizeof info->rate);
        }
        notify(SIG_DEC_INFO_RATE, 0, 0);
    } else if (type == CBT_DEC_CHALL) {
        dvrTrace("CBT_DEC_CHALL chinfo:%08x\n", info->chall_mask);
        notify(SIG_DEC_INFO, -1, int(info->chall_mask));
    } else if (type >= 0 && type < CBT_DEC_TEXTIN_CH) {
        if (type >= videos) return 0;
        const DecChannelInfo& e = info->channels[type];
        {
            PicLocker lock(m_picLock);
            // Entries lie back to back after the 32-byte head: channel 2 starts at 32 + 2 * 2048 =
            // 4128. The copy takes kDecChannelSize bytes from the structure, so its layout and the
            // offsets at the top of this file must change together.
            std::memcpy(block + kDecChannels + type * kDecChannelSize, &e, kDecChannelSize);
        }
        // In search modes 3 and 4 the information line shows each channel's date and time, drawn
        // by runDecDateTime; drawing here would overwrite it.
        if (m_search.searchMode > 2) return 0;
        drawInfoText(type, decInfoText(type, e));
    } else if (type == CBT_DEC_DATETIME) {
        runDecDateTime(info);
    } else if (type >= CBT_DEC_TEXTIN_CH) {
        runDecTextIn(type - CBT_DEC_TEXTIN_CH, info);
    }
    return 0;
}

// Builds the line from size, frame rate, a quality letter (0 L, 1 M, 2 H, anything else S) and an
// A when there is audio, else a blank.
QString TDVRAPI::decInfoText(int ch, const DecChannelInfo& e)
{
    if (e.width > 0 && e.height > 0) {
        const char q = e.quality == 0 ? 'L' : e.quality == 1 ? 'M' : e.quality == 2 ? 'H' : 'S';
        return QString::asprintf("%dx%d %s %c %c", e.width, e.height, qPrintable(formatFixed(1, e.fps)), q,
                                 e.audio ? 'A' : ' ');
    }
    // no picture: "No Data", or nothing at all for a camera the user may not watch
    const auto* users = dvrprops::section<IDX_PROP_USER>(1);
    // Looks up the logged-in user by name to read the right to watch this channel. If no entry
    // matches, or ch is out of range, the "No Data" text below is used.
    for (int u = 0; users && ch >= 0 && ch < kDvrCameras && u < 8; ++u) {
        const UserEntry& user = users->users[u];
        if (qstrncmp(user.name, m_loginUser, sizeof user.name) != 0) continue;
        if (!user.camlocal[ch]) return QString();
        break;
    }
    return TString::uiText(66);
}

// Stores the common date and time and announces only what changed. Search modes 3 and 4 also
// refresh the information line of each channel shown.
void TDVRAPI::runDecDateTime(const DecInfo* info)
{
    uint8_t* block = m_play.decInfo.raw;
    bool dateChanged = false, timeChanged = false;
    {
        PicLocker lock(m_picLock);
        // The 12 bytes are year, month and day, three 32-bit values lying together, which
        // decPosition reads back in the same order.
        if (std::memcmp(block + kDecDate, &info->year, 12) != 0) {
            std::memcpy(block + kDecDate, &info->year, 12);
            dateChanged = true;
        }
        double old = 0;
        std::memcpy(&old, block + kDecTime, sizeof old);
        // Only a new whole second counts: going from 10.2 to 10.9 changes nothing and the block
        // keeps 10.2, while 11.0 is stored and announced.
        if (std::floor(old) != std::floor(info->time)) {
            std::memcpy(block + kDecTime, &info->time, sizeof info->time);
            timeChanged = true;
        }
    }
    // the date and time of channel k into the block and its information line; false when keepSame and the time is
    // the one already there
    auto showChannelTime = [&](int k, bool keepSame) {
        const DecChannelInfo& e = info->channels[k];
        int width = 0;
        {
            PicLocker lock(m_picLock);
            uint8_t* entry = block + kDecChannels + k * kDecChannelSize;
            double old = 0;
            std::memcpy(&old, entry + kDecChannelTime, sizeof old);
            if (keepSame && old == e.time) return false;
            std::memcpy(entry + offsetof(DecChannelInfo, year), &e.year, 12);
            std::memcpy(entry + kDecChannelTime, &e.time, sizeof e.time);
            // The width is read from the block, not from this report, so it is the one stored by
            // the channel's last full report in runDecInfo. A channel without a picture gets an
            // empty line.
            std::memcpy(&width, entry, sizeof width);
        }
        drawInfoText(k, width > 0 ? dateTimeText(e) : QString());
        return true;
    };
    if (dateChanged) notify(SIG_DEC_INFO_DATE, 0, 0);
    if (timeChanged) {
        notify(SIG_DEC_INFO_TIME, 0, 0);
        if (m_search.searchMode == 3) {
            const int count = qBound(0, m_play.thumbCount, int(DAL_MAX_CAMERAS));
            // All lines are redrawn first, then a single notification with channel -1 covers them,
            // instead of one for each thumbnail.
            for (int k = 0; k < count; ++k) showChannelTime(k, false);
            notify(SIG_DEC_INFO, -1, 0);
        }
    }
    if (m_search.searchMode == 4) {
        const int cells = qBound(0, numLayoutCam(m_live.layout), int(DAL_MAX_CAMERAS));
        for (int k = 0; k < cells; ++k) {
            // Here each channel has its own time, so one that has not moved is neither redrawn nor
            // announced.
            if (!showChannelTime(k, true)) continue;
            const DecChannelInfo& e = info->channels[k];
            dvrTrace("OSD.. k:%d pos:%d\n", k, int(e.time));
            notify(SIG_DEC_INFO, k, 0);
        }
    }
}

void TDVRAPI::runDecTextIn(int ch, const DecInfo* info)
{
    // the block has 32 entries: a line for a channel past them is dropped
    if (ch < 0 || ch >= DAL_MAX_CAMERAS) return;
    const DecChannelInfo& e = info->channels[ch];
    // The length is bounded by the array size, so a text that fills it without a terminating zero
    // is still read correctly.
    const QByteArray line(e.textin, int(qstrnlen(e.textin, sizeof e.textin)));
    PicLocker lock(m_picLock);
    uint8_t* entry = m_play.decInfo.raw + kDecChannels + ch * kDecChannelSize;
    // The text goes into the block before the display checks below, so decInfo() returns the
    // latest line even when nothing is drawn.
    std::memcpy(entry + offsetof(DecChannelInfo, textin), e.textin, sizeof e.textin);
    dvrTrace("CBT_DEC_TEXTIN_CH%02d m_sowOsdOn:%d m_osdLock:%d\n", ch, int(m_live.sowOsdOn), int(m_live.osdLock));
    if (!m_live.sowOsdOn || m_live.osdLock) return;
    // Search mode 2 draws the text in any case. Modes 0 and 1 need the pos option to be set, and
    // higher modes draw none.
    if (m_search.searchMode != 2) {
        const auto* opt = dvrprops::section<IDX_PROP_SEARCHOPT>(0);
        if (!opt || !opt->pos || m_search.searchMode > 1) return;
    }
    if (ch >= dvrprops::cameras(1)) return;

    TextOverlay& ov = m_live.textOverlay;
    TextArea& area = ov.area[ch];
    if (!line.isEmpty()) {
        area.shown = 1;
        textAreaRect(ch);
    }
    // Copied before drawTextIn can change the area, because the repaint at the end needs both the
    // old and the new state.
    const TextArea before = area;
    drawTextIn(ch, line.constData(), &ov);
    m_live.textLine[ch] = line;
    if (!line.isEmpty()) {
        ov.countdown[ch] = 0; // the recording ends the line
    } else if (decPosition().rate != 0.0) {
        // An empty line while playback is moving does not hide the area at once but starts its
        // countdown. At rate 0 the branch below hides it immediately.
        ov.countdown[ch] = dvrprops::textOverlayTicks();
    } else if (area.shown && area.valid) {
        emit sg_dvrNotify(SIG_POS_TEXTIN, ch, 0, 0, QString(), QString());
        area.shown = 0;
        m_live.textLine[ch].clear();
    }
    notifyTextRepaint(before, area);
}

// The picture is redrawn even while the OSD is off or locked, so it is current when shown again;
// only the notification is held back.
void TDVRAPI::sl_decInfo(int ch, QString text)
{
    drawInfoText(ch, text);
    if (m_live.sowOsdOn && !m_live.osdLock) notify(SIG_DEC_INFO, ch, 0);
}

// Sets which OSD items show for the cameras now in a cell; cameras without a cell keep their
// previous flags. The flags change even while the OSD is locked, and only the update signal waits.
void TDVRAPI::updateOsdIcons(int on)
{
    const int videos = dvrprops::cameras(1);
    {
        PicLocker lock(m_picLock);
        const int count = qMin<int>(m_live.vidwnd.count, kDvrCells);
        for (int i = 0; i < count; ++i) {
            const int cam = m_live.vidwnd.cell[i].ch;
            if (cam < 0 || cam >= videos) continue;
            CamStatus& st = m_live.camStatus[cam];
            // In play mode 1 a disabled camera still shows its items; in the other modes it is
            // treated as if the OSD were off.
            const int v = on && (m_play.mode == 1 || !dvrprops::cameraDisabled(1, cam));
            st.item[0].visible = v;
            if (m_play.mode != 0) {
                st.item[7].visible = v;
                for (int k = 1; k <= 4; ++k) st.item[k].visible = 0;
            } else if (!v) {
                for (int k = 1; k <= 5; ++k) st.item[k].visible = 0;
                st.item[7].visible = 0;
            } else {
                // In live mode, play mode 0, each icon follows the camera's own state flag, and
                // item 7, the information line, is hidden.
                st.item[1].visible = st.rec != 0;
                st.item[2].visible = st.evt != 0;
                st.item[3].visible = st.sensor != 0;
                st.item[4].visible = st.motion != 0;
                st.item[5].visible = st.txtin != 0;
                st.item[7].visible = 0;
            }
        }
    }
    if (!m_live.osdLock) notify(SIG_OSD_UPDATE, -1, on);
}

// A negative value means "use the configured setting"; 0 or a positive value overrides it without
// changing the configuration.
void TDVRAPI::setOsdOn(int on)
{
    if (on < 0) on = dvrprops::osdOn(1);
    m_live.sowOsdOn = on;
    updateOsdIcons(on);
}

// Builds the OSD items, fonts and text overlay from scratch and puts the live view back to its
// starting state.
void TDVRAPI::initOsd()
{
    const int videos = dvrprops::cameras(1);
    {
        PicLocker lock(m_picLock);
        // items 1..6: recording, event, sensor, motion, text input, and one that stays hidden
        const int ids[6] = {129, 131, 133, 135, 137, 139};
        for (int i = 0; i < 6; ++i) m_live.icons[i] = bridge::skinImage(ids[i]);
        const int iconH = m_live.icons[0].height();
        for (int c = 0; c < videos; ++c) {
            CamStatus& st = m_live.camStatus[c];
            QImage* title = namePicture(c);
            QImage* info = infoPicture(c);
            // The items hold pointers to the pictures, not copies, so a picture redrawn in place
            // shows up without rebuilding its item.
            st.item[0] = OsdItem{title, 200, 20, 0, 0, 0, c};
            for (int k = 1; k <= 6; ++k)
                st.item[k] = OsdItem{&m_live.icons[k - 1], m_live.icons[k - 1].width(), iconH, 0, 0, 0, c};
            st.item[7] = OsdItem{info, 200, 20, 0, 0, 0, c};
        }
        m_play.mode = 0;
        m_live.layout = layoutAt(m_caps.vout.layout_count - 1);
        m_live.sw = 0;
        for (QFont* f : {&m_live.fontOsd, &m_live.fontText}) {
            *f = QFont();
            f->setPixelSize(14);
            f->setWeight(QFont::Normal);
            f->setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
            f->setWordSpacing(3.0);
        }
        // The reset must come before the picture and size are set below, as it would wipe them.
        // The pointer refers to the member itself, so it stays valid when the image is created
        // later.
        m_live.textOverlay = TextOverlay{};
        // made on the first text line (textPicture): a recorder without text input never holds it
        m_live.textPicture = QImage();
        m_live.textOverlay.picture = &m_live.textPicture;
        m_live.textOverlay.width = 1920;
        m_live.textOverlay.height = 1080;
        for (QByteArray& l : m_live.textLine) l.clear();
    }
    dvrTrace("=================== initOsd: videos:%d layout:%d sw:%d ==========\n", videos, m_live.layout, m_live.sw);
    showAllCells();
    // This comes last because it works on the items built above and the cells in m_live.vidwnd.
    updateOsdIcons(dvrprops::osdOn(1));
}
