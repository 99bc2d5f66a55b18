// Keys, jog and shuttle, the remote control, sensors, video inputs and text-input lines: the I/O, video-input and
// text-input callbacks of the device layer, and the text-input overlay with its display times.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "libdal/dal.h"

#include "app/tlog.h"

#include <QPainter>

#include <cstring>

namespace
{

// Key values that runIo sends as SIG_KEY when the jog turns outside playback: 14 for a val2 of 0
// or less, 15 for a positive one.
enum { JOG_LEFT_KEY = 14, JOG_RIGHT_KEY = 15 };

// Packs two characters under the fixed upper half 0x4B52, so kr('1', '0') is 0x4B523130 and kr(0,
// '5') is 0x4B520035. The uint8_t casts keep a negative char from spreading its sign into the
// upper bits.
constexpr uint32_t kr(char a, char b)
{
    return 0x4B520000u | uint32_t(uint8_t(a)) << 8 | uint8_t(b);
}

struct KeyEntry {
    uint32_t code;
    int key;
    const char* name;
};

// Device key codes and the Qt keys they become; name is what the board test shows for the key.
const KeyEntry kKeys[] = {
    {kr(0, '0'), Qt::Key_0, "0"},
    {kr(0, '1'), Qt::Key_1, "1"},
    {kr(0, '2'), Qt::Key_2, "2"},
    {kr(0, '3'), Qt::Key_3, "3"},
    {kr(0, '4'), Qt::Key_4, "4"},
    {kr(0, '5'), Qt::Key_5, "5"},
    {kr(0, '6'), Qt::Key_6, "6"},
    {kr(0, '7'), Qt::Key_7, "7"},
    {kr(0, '8'), Qt::Key_8, "8"},
    {kr(0, '9'), Qt::Key_9, "9"},
    {kr('E', 'S'), Qt::Key_Escape, "EXIT"},
    {kr('E', 'N'), Qt::Key_Enter, "ENTER"},
    {kr('P', 'A'), Qt::Key_Pause, "STILL"},
    {kr('L', 'E'), Qt::Key_Left, "LEFT"},
    {kr('U', 'P'), Qt::Key_Up, "UP"},
    {kr('R', 'I'), Qt::Key_Right, "RIGHT"},
    {kr('D', 'O'), Qt::Key_Down, "DOWN"},
    {kr('C', '1'), Qt::Key_F1, "CH11"},
    {kr('C', '2'), Qt::Key_F2, "CH12"},
    {kr('C', '3'), Qt::Key_F3, "CH13"},
    {kr('C', '4'), Qt::Key_F4, "CH14"},
    {kr('C', '5'), Qt::Key_F5, "CH15"},
    {kr('C', '6'), Qt::Key_F6, "CH16"},
    {kr('C', '7'), Qt::Key_F7, "CH17"},
    {kr('C', '8'), Qt::Key_F8, "CH18"},
    {kr('P', 'N'), Qt::Key_F9, ""}, // the panic key
    {kr('C', '0'), Qt::Key_F10, "CH10"},
    {kr('C', '9'), Qt::Key_F11, "CH19"},
    {kr('C', 'A'), Qt::Key_F12, "CH20"},
    {kr('D', 'I'), Qt::Key_F18, "DISPLAY"},
    {kr('B', 'A'), Qt::Key_F20, "BACKUP"},
    {kr('P', 'T'), Qt::Key_F21, "PTZ"},
    {kr('I', 'N'), Qt::Key_F22, "INFO"},
    {kr('L', 'O'), Qt::Key_F23, "LOCK"},
    {kr('F', 'B'), Qt::Key_F24, "FB"},
    {kr('P', 'B'), Qt::Key_F25, "PB"},
    {kr('F', 'F'), Qt::Key_F26, "FF"},
    {kr('S', 'B'), Qt::Key_F27, "SB"},
    {kr('S', 'F'), Qt::Key_F28, "SF"},
    {0x4B4B4C54u, Qt::Key_F29, "LOCK/EXIT"},
    {kr('1', '0'), Qt::Key_F30, "10P"},
    {kr('S', 'L'), Qt::Key_F31, "Slow"},
    {kr('E', 'J'), Qt::Key_F32, "Eject"},
    {kr('S', 'W'), Qt::Key_F34, "SEQ"},
    {kr('M', 'E'), Qt::Key_Menu, "MENU"},
    {kr('S', 'T'), Qt::Key_Stop, "STOP"},
    {kr('S', 'E'), Qt::Key_Search, "SEARCH"},
    {kr('P', 'F'), Qt::Key_Play, "PLAY"},
    {kr('Z', 'O'), Qt::Key_Zoom, "ZOOM"},
};
// Adding or dropping a row stops the build until this count is changed with it.
static_assert(sizeof kKeys / sizeof kKeys[0] == 49);

// runIo compares these two raw codes before translation, because they take part in the shuttle
// hold during playback.
const uint32_t kKey10P = kr('1', '0');
const uint32_t kKeyRight = kr('R', 'I');

// Shuttle position -7..7 during playback to playback rate; 0 is a frame step.
const double kShuttleRates[15] = {-64, -32, -16, -8, -4, -2, -1, 0, 1, 2, 4, 8, 16, 32, 64};

} // namespace

// Searches the table from the top. A code without a row comes back unchanged, so callers pass an
// unlisted device code on as if it were a Qt key.
int TDVRAPI::keyCode(int code)
{
    for (const KeyEntry& k : kKeys)
        if (k.code == uint32_t(code)) return k.key;
    return code;
}

// The reverse search, from Qt key to name. F35 and LaunchMedia have no row and are answered first.
// An unlisted key gives a null string, while F9 has a row whose name is empty, so a caller testing
// for emptiness can't tell the two apart.
QString TDVRAPI::keyName(int key)
{
    if (key == Qt::Key_F35) return QStringLiteral("STATUS");
    if (key == Qt::Key_LaunchMedia) return QStringLiteral("AUDIO");
    for (const KeyEntry& k : kKeys)
        if (k.key == key) return QString::fromLatin1(k.name);
    return QString();
}

// The device layer answers 0 for success, which becomes true here and in desktopJog.
bool bridge::desktopKey(int key, int modifiers, int state)
{
    return DalIoDesktopKey(key, modifiers, state) == 0;
}

bool bridge::desktopJog(int direction)
{
    return DalIoDesktopJog(direction) == 0;
}

// A static entry that gets the object back from ctx. An event without an object is dropped, and
// the answer is 0 in either case, so the result of runIo doesn't reach the caller. The three
// callbacks below work the same way.
int TDVRAPI::CbIo(void* ctx, int type, int val1, int val2)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runIo(type, val1, val2);
    return 0;
}

int TDVRAPI::CbTestIo(void* ctx, int type, int val1, int val2)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runTestIo(type, val1, val2);
    return 0;
}

int TDVRAPI::CbVin(void* ctx, int type, int val1, int val2, void* data)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runVin(type, val1, val2, data);
    return 0;
}

int TDVRAPI::CbPos(void* ctx, int type, int val1, int val2, const char* text)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runPos(type, val1, val2, text);
    return 0;
}

int TDVRAPI::runIo(int type, int val1, int val2)
{
    switch (type) {
    case CBT_IO_KEY: {
        m_input.fromRmc = 0;
        // During playback either key arms the hold, which makes the shuttle case ignore new
        // positions until the shuttle is back at 0. If the shuttle is already off centre, the key
        // itself is swallowed and no SIG_KEY goes out.
        if ((uint32_t(val2) == kKey10P || uint32_t(val2) == kKeyRight) && m_play.playing) {
            m_input.shuttleHold = 1;
            if (m_input.shuttle != 0) return 0;
        }
        int key = keyCode(val2);
        // The FB key leaves here as F17. runTestIo doesn't make this change and reports it as F24.
        if (key == Qt::Key_F24) key = Qt::Key_F17;
        if (key == Qt::Key_Enter) dvrTrace("Qt::Key_Enter == ch : [%d]\n", val1);
        notify(SIG_KEY, val1, key);
        // Only a val1 of 1 toggles the panic state, so other events of the same key don't flip it
        // back. The plain key notification has already gone out by then.
        if (val1 == 1 && key == Qt::Key_F9) {
            const int on = m_panicOn ? 0 : 1;
            m_panicOn = on;
            writeLog(on ? LOG_PANIC_START : LOG_PANIC_STOP, nullptr, nullptr);
            notify(SIG_IO_PANIC, on, 0);
        }
        break;
    }
    case CBT_IO_JOG:
        // Without playback a jog turn becomes a key event; with it, each event is one decoder
        // step, 0 for a val2 of 0 or less and 1 otherwise.
        if (!m_play.playing)
            notify(SIG_KEY, 1, val2 <= 0 ? JOG_LEFT_KEY : JOG_RIGHT_KEY);
        else
            decStep(val2 <= 0 ? 0 : 1);
        break;
    case CBT_IO_SHUTTLE:
        // Stored before any branch, since the key case tests the current position when 10P or
        // RIGHT arrives.
        m_input.shuttle = val2;
        if (!m_play.playing) {
            // Remembers which end has already sent its key, so one turn of the shuttle sends one
            // key. Positions 1 to 3 do nothing, and after 4 a further 5 or a direct jump to -4 is
            // ignored until 0 clears the memory.
            int& last = m_input.shuttleKey;
            if (val2 == 4 && last == 0) {
                last = 4;
                notify(SIG_KEY, 1, Qt::Key_Enter);
            } else if (val2 == -4 && last == 0) {
                last = -4;
                notify(SIG_KEY, 1, Qt::Key_Escape);
            } else if (val2 == 0 && last == 4) {
                // Back at the centre, Enter gets a second notification with val1 2. Escape, sent
                // from the other end, gets none.
                last = 0;
                notify(SIG_KEY, 2, Qt::Key_Enter);
            } else if (val2 == 0 && last == -4) {
                last = 0;
            }
        } else if (m_input.shuttleHold) {
            // Reaching the centre only ends the hold. It causes no frame step, and the next
            // movement sets a rate again.
            if (val2 == 0) m_input.shuttleHold = 0;
        } else if (val2 == 0) {
            // Letting go of the shuttle steps one frame in the direction playback was running,
            // judged by the sign of the rate before the step.
            decStep(m_play.rate > 0.0 ? 1 : 0);
        } else if (val2 >= -7 && val2 <= 7) {
            // The offset 7 turns the position into an index: -7 reads entry 0, rate -64, and 3
            // reads entry 10, rate 4. Positions beyond 7 either way are ignored, which keeps the
            // index inside the 15 entries.
            decRate(kShuttleRates[val2 + 7]);
        }
        break;
    case CBT_IO_RMC:
        // Marks the last key as coming from the remote control; the CBT_IO_KEY case sets it back
        // to 0. Both do so before they notify.
        m_input.fromRmc = 1;
        notify(SIG_KEY_RMC, val1, keyCode(val2));
        break;
    case CBT_IO_SENSOR:
        dvrTrace("CBT_IO_SENSOR.. ch:%d data:%d\n", val1, val2);
        notify(SIG_IO_SENSOR, val1, val2);
        fireAlarmout(SIG_IO_SENSOR, val1, val2);
        break;
    case CBT_IO_EVENT6:
        notify(SIG_IO_EVENT6, val1, val2);
        break;
    case CBT_IO_TICK:
        notify(SIG_IO_MOVE, val1, val2);
        freeAlarmout();
        break;
    default:
        break;
    }
    return 0;
}

// Passes events on as signals and does nothing else: no panic toggle, no alarm output, no decoder
// control. Jog and shuttle events end in the default case.
int TDVRAPI::runTestIo(int type, int val1, int val2)
{
    switch (type) {
    case CBT_IO_KEY:
        notify(SIG_KEY, val1, keyCode(val2));
        break;
    case CBT_IO_RMC:
        notify(SIG_KEY_RMC, val1, keyCode(val2));
        break;
    case CBT_IO_SENSOR:
        notify(SIG_IO_SENSOR, val1, val2);
        break;
    case CBT_IO_TICK:
        notify(SIG_IO_MOVE, val1, val2);
        break;
    default:
        break;
    }
    return 0;
}

int TDVRAPI::runVin(int type, int val1, int val2, void* data)
{
    switch (type) {
    case CBT_VIN_VL:
        notify(SIG_VIN_VL, val1, val2);
        fireAlarmout(SIG_VIN_VL, val1, val2);
        break;
    case CBT_VIN_MOTION:
        notify(SIG_VIN_MOTION, val1, val2);
        fireAlarmout(SIG_VIN_MOTION, val1, val2);
        break;
    case CBT_VIN_MDTRACE:
        // Without data the old trace stays and no notification goes out.
        if (!data) break;
        {
            // The inner block ends the lock before the notification is sent. The copy takes the
            // full size of motionTrace, so data must point to at least that many bytes.
            PicLocker lock(m_picLock);
            std::memcpy(&m_live.motionTrace, data, sizeof m_live.motionTrace);
        }
        // the windows read the bridge's copy through motionTraceInfo(), never the device's buffer
        notify(SIG_VIN_MDTRACE, val1, 0);
        break;
    default:
        break;
    }
    return 0;
}

// Returns a copy made under the same lock runVin writes with, so a reader can't get half of one
// trace and half of the next.
MotionTraceInfo TDVRAPI::motionTraceInfo()
{
    PicLocker lock(m_picLock);
    return m_live.motionTrace;
}

int TDVRAPI::runPos(int type, int ch, int value, const char* text)
{
    // This test and the choice of signal below depend on the numeric order of the CBT_POS values:
    // whatever lies in the range and is neither TEXTIN nor USB is reported as TEXTIN2.
    if (type < CBT_POS_TEXTIN || type > CBT_POS_USB) return 0;
    if (type == CBT_POS_USB) {
        dvrTrace("CBT_POS_USB\n");
        emit sg_dvrNotify(SIG_POS_USB, 0, 0, 0, QString(), QString());
        return 0;
    }
    dvrTrace("CBT_POS_TEXTIN.. ch:%d value:%d\n", ch, value);
    notify(type == CBT_POS_TEXTIN ? SIG_POS_TEXTIN : SIG_POS_TEXTIN2, ch, value, 0, text);
    // the line's own channel raises the alarm, not always channel 0
    fireAlarmout(SIG_POS_TEXTIN, ch, value);

    // Only the overlay depends on these conditions. The notification and the alarm above have
    // already gone out, even with the OSD off or during playback.
    if (!m_live.sowOsdOn || m_live.osdLock || m_play.mode != 0 || !text) return 0;
    // the overlay keeps 20 channels; a line for another channel, or a camera the board lacks, changes nothing
    if (ch < 0 || ch >= kDvrCameras || ch >= dvrprops::videos(1)) return 0;

    PicLocker lock(m_picLock);
    TextOverlay& ov = m_live.textOverlay;
    TextArea& area = ov.area[ch];
    // A nonzero value makes the area visible and measures it again. CBT_POS_TEXTIN also blanks the
    // old area, and must do so before textAreaRect replaces the coordinates that the blanking
    // uses. With value 0 the text is drawn into the area as last measured.
    if (value != 0) {
        if (type == CBT_POS_TEXTIN) {
            clearTextArea(ch, &ov);
            notifyRepaint(QRect(area.areaX, area.areaY, area.areaW, area.areaH));
        }
        area.shown = 1;
        textAreaRect(ch);
    }
    // drawTextIn overwrites the drawn rectangle, so the old one is copied first and the repaint
    // gets both.
    const TextArea before = area;
    drawTextIn(ch, text, &ov);
    m_live.textLine[ch] = QByteArray(text);
    notifyTextRepaint(before, area);
    // Each drawn text restarts the channel's display time.
    ov.countdown[ch] = dvrprops::textOverlayTicks();
    return 0;
}

// Takes one tick off each running display time and hides the text whose time has just reached 0.
void TDVRAPI::textInCountdown()
{
    const int videos = dvrprops::cameras(1);
    PicLocker lock(m_picLock);
    TextOverlay& ov = m_live.textOverlay;
    // a paused playback (decoder rate 0.0) holds the lines
    const bool running = m_play.mode == 0 || decPosition().rate != 0.0;
    for (int ch = 0; ch < videos; ++ch) {
        if (ov.countdown[ch] <= 0) continue;
        if (running) --ov.countdown[ch];
        if (ov.countdown[ch] != 0 || !ov.area[ch].shown || !m_live.sowOsdOn || m_live.osdLock) continue;
        // Value 0 with empty text reports the end of the display.
        emit sg_dvrNotify(SIG_POS_TEXTIN, ch, 0, 0, QString(), QString());
        TextArea& area = ov.area[ch];
        area.shown = 0;
        m_live.textLine[ch].clear();
        if (area.valid && area.areaW > 0) notifyRepaint(QRect(area.areaX, area.areaY, area.areaW, area.areaH));
    }
}

// Measures the text area from the first shown cell that holds the channel. A 720 by 480 cell at 0,
// 0 gives an area at 8, 40 of 706 by 430 pixels with 58 columns and 26 rows.
void TDVRAPI::textAreaRect(int ch)
{
    if (ch < 0 || ch >= kDvrCameras) return;
    PicLocker lock(m_picLock);
    TextArea& a = m_live.textOverlay.area[ch];
    // Cleared first, so a channel that is in no shown cell ends up invalid although its old
    // coordinates remain.
    a.valid = 0;
    const int count = qMin<int>(m_live.vidwnd.count, kDvrCells);
    for (int i = 0; i < count; ++i) {
        const VidCell& c = m_live.vidwnd.cell[i];
        if (!c.show || c.ch != ch) continue;
        a.areaX = c.x + 8;
        a.areaY = c.y + 40;
        a.areaW = c.w - 14;
        a.areaH = c.h - 50;
        a.cols = (c.w - 16) / 12;
        a.rows = (c.h - 54) / 16;
        a.valid = 1;
        return;
    }
}

void TDVRAPI::clearTextArea(int ch, TextOverlay* ov)
{
    if (!ov || ch < 0 || ch >= kDvrCameras) return;
    PicLocker lock(m_picLock);
    if (!ov->picture || ov->picture->isNull()) return;
    const TextArea& a = ov->area[ch];
    QPainter p(ov->picture);
    // Source mode writes the opaque black as it is, alpha included, instead of blending it with
    // what is there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(a.areaX, a.areaY, a.areaW, a.areaH), QColor::fromRgba(0xFF000000));
}
