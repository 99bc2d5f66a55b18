// Alarm outputs and the buzzer driven by events, sensor set-up, front-panel control, audio routing and the
// text-input ports.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"

#include <cstring>

namespace
{

// Hold time of an output while its event is still active: a year of ticks.
const int kHoldActive = 31536000;

// Reads one integer setting of the DEVICES section through a member pointer. A missing section
// reads as 0, which leaves the callers with no relay outputs and no sensors to handle.
int deviceField(int DeviceRecord::*field)
{
    const auto* d = dvrprops::section<IDX_PROP_DEVICES>(1);
    return d ? d->*field : 0;
}

// Rows of the ALARM section that are relay outputs; the buzzer's row follows them.
int outputRows()
{
    // The upper bound keeps the buzzer's row, which sits at the returned index, inside alarmCount.
    // If alarmouts is 7 and the array has room, the relays are rows 0 to 3 and the buzzer is row
    // 4; 3 or less leaves row 0 to the buzzer alone.
    return qBound(0, deviceField(&DeviceRecord::alarmouts) - 3, kDvrAlarmCounts - 1);
}

int holdTime(const AlarmOutputEntry& row)
{
    // The row stores an option index, not a duration; the option list turns it into the count that
    // freeAlarmout takes down by one per call.
    return g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_ALARM_DUR, row.dur) : 5;
}

} // namespace

// Works in two steps: first it picks the rows the event drives and their hold times from the
// settings, then, under m_alarmLock, it switches on what is off and reloads the counts.
// freeAlarmout ends what is started here.
void TDVRAPI::fireAlarmout(int sig, int ch, int level)
{
    const auto* alarm = dvrprops::section<IDX_PROP_ALARM>(1);
    const auto* smart = dvrprops::section<IDX_PROP_SMART>(1);
    if (!alarm || ch < 0) return;
    // every channel, sensor numbers included, is checked against the camera count and the 20 trigger columns
    if (ch >= dvrprops::videos(1) || ch >= kSensorEntries) return;

    const int n = outputRows();
    int on[kDvrAlarmCounts] = {};
    int hold[kDvrAlarmCounts] = {};
    switch (sig) {
    case SIG_IO_SENSOR:
    case SIG_VIN_MOTION:
    case SIG_VIN_VL:
    case SIG_POS_TEXTIN:
        // The loop includes row n, so the buzzer is linked to events in the same way as the
        // relays.
        for (int i = 0; i <= n; ++i) {
            const AlarmOutputEntry& row = alarm->out[i];
            const uint8_t* links = sig == SIG_IO_SENSOR    ? row.sensorOn
                                   : sig == SIG_VIN_MOTION ? row.motionOn
                                   : sig == SIG_VIN_VL     ? row.vlossOn
                                                           : row.txtinOn;
            on[i] = links[ch];
            // An active event holds its output practically without end. The same event with level
            // 0 overwrites that with the row's own time, so a hold time of 10 switches the output
            // off at the tenth freeAlarmout call afterwards.
            if (on[i]) hold[i] = level ? kHoldActive : holdTime(row);
        }
        break;
    case SIG_ENC_SMART_ERR:
    case SIG_ENC_SMART_TEMP: {
        // Without the settings section the index is -1 and the range check below returns; an index
        // equal to n selects the buzzer.
        const int s = smart ? smart->alarm : -1;
        dvrTrace("CBT_ENC_SMART_TEMP.. sidx:%d\n", s);
        if (s < 0 || s > n) return;
        on[s] = 1;
        hold[s] = holdTime(alarm->out[s]);
        break;
    }
    default:
        return;
    }

    // The lock spans both the count and the device call, so a freeAlarmout on another thread
    // cannot switch an output off between the two.
    std::lock_guard<std::mutex> lock(m_alarmLock);
    int32_t* count = m_input.alarmCount;
    if (on[n]) {
        if (count[n] <= 0) DalIoRunBuzzer(1);
        count[n] = hold[n];
    }
    for (int i = 0; i < n; ++i) {
        if (!on[i]) continue;
        if (count[i] <= 0) {
            // The first argument selects the output by bit and the second gives its new state:
            // output 2 is switched on with 4, 4 and off with 4, 0.
            DalIoRunAlarm(1 << i, 1 << i);
            dvrTrace("=============== fireAlarmout ch:%d find ch:%d ===============", ch, i);
        }
        count[i] = hold[i];
    }
}

// One tick of the hold times. The device is called only on the step from 1 to 0; a count already
// at 0 stays there, so the off command is not repeated.
void TDVRAPI::freeAlarmout()
{
    const int n = outputRows();
    std::lock_guard<std::mutex> lock(m_alarmLock);
    int32_t* count = m_input.alarmCount;
    if (count[n] > 0 && --count[n] == 0) DalIoRunBuzzer(0);
    for (int i = 0; i < n; ++i) {
        if (count[i] > 0 && --count[i] == 0) {
            DalIoRunAlarm(1 << i, 0);
            dvrTrace("=============== freeAlarmout find ch:%d ===============", i);
        }
    }
}

void TDVRAPI::sensorSetdevice()
{
    const auto* alarm = dvrprops::section<IDX_PROP_ALARM>(1);
    const int sensors = qBound(0, deviceField(&DeviceRecord::sensors), int(kSensorEntries));
    const int videos = dvrprops::cameras(1);
    int r = 0;
    // Type 1 passes 0 as the last argument; other types, or a missing ALARM section, pass 1.
    for (int s = 0; s < sensors; ++s) r = DalIoSetSensor(s, 1, alarm && alarm->sensortype[s] == 1 ? 0 : 1);
    dvrTrace("DalIoSetSensor => %d\n", r);

    {
        // This lock must end with its block: fireAlarmout below takes the same mutex, which is not
        // recursive.
        std::lock_guard<std::mutex> lock(m_alarmLock);
        DalIoRunBuzzer(0);
        // -1 has every bit set, so all relays go off in one call.
        DalIoRunAlarm(-1, 0);
        // an output whose hold time still runs goes on again, or it would stay silent until its count ran out
        const int n = outputRows();
        if (m_input.alarmCount[n] > 0) DalIoRunBuzzer(1);
        for (int i = 0; i < n; ++i)
            if (m_input.alarmCount[i] > 0) DalIoRunAlarm(1 << i, 1 << i);
    }

    // raise again the events that are still active
    CamStatus status[kDvrCameras];
    {
        // The states are copied so that m_picLock is no longer held when fireAlarmout takes
        // m_alarmLock.
        PicLocker lock(m_picLock);
        std::memcpy(status, m_live.camStatus, sizeof status);
    }
    for (int s = 0; s < sensors; ++s)
        if (status[s].sensor) fireAlarmout(SIG_IO_SENSOR, s, status[s].sensor);
    for (int c = 0; c < videos; ++c) {
        if (status[c].motion) fireAlarmout(SIG_VIN_MOTION, c, status[c].motion);
        if (status[c].vloss) fireAlarmout(SIG_VIN_VL, c, status[c].vloss);
    }
}

void TDVRAPI::ctrlSetdevice()
{
    const auto* ctrl = dvrprops::section<IDX_PROP_CONTROL>(1);
    const int id = ctrl && g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_DVRID, ctrl->dvrid) : -1;
    DalIoSetRmc(id, 128);
    const int r = DalIoSetBuzzer(ctrl ? ctrl->keybuzzer : 0);
    dvrTrace("DalIoSetRmcId => %d, id:%d\n", r, id);
}

void TDVRAPI::audioSetdevice()
{
    const auto* audio = dvrprops::section<IDX_PROP_AUDIO>(1);
    const int out = audio && g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_AUDIO_OUT, audio->out) : -1;
    const int r = DalAoutSet(out);
    dvrTrace("DalAoutSet => %d, aout:%d\n", r, out);
    int32_t links[DAL_MAX_CAMERAS];
    // Cameras beyond the settings' entries, or all of them when the section is missing, are linked
    // to the input of their own number.
    for (int c = 0; c < DAL_MAX_CAMERAS; ++c) links[c] = c < kAudioEntries && audio ? audio->in[c] : c;
    DalAinLink(links);
}

int TDVRAPI::setAout(int ch)
{
    return DalAoutSet(ch);
}

int TDVRAPI::testAout(int ch)
{
    return DalAoutSet(ch);
}

int TDVRAPI::posScan()
{
    return DalPosScan(&m_input.posInfo);
}

int TDVRAPI::posSetdevice()
{
    // Starts zeroed, so a missing POS section still sends the device a defined, blank set-up.
    PosCfg cfg{};
    const auto* pos = dvrprops::section<IDX_PROP_POS>(1);
    if (pos) {
        // Copies at most 31 characters and always terminates the result.
        auto copy = [](char* to, const char* from) { qstrncpy(to, from, 32); };
        for (int i = 0; i < kPosInputs; ++i) {
            const PosInput& in = pos->s[i];
            PosInputCfg& out = cfg.inputs[i];
            out.baud = in.baudrate;
            // The setting counts channels from 1, the device layer from 0: 1 becomes 0, and 0
            // becomes -1.
            out.channel = in.channel - 1;
            copy(out.start, in.ta_start);
            copy(out.end, in.ta_end);
            copy(out.ignore[0], in.ignore);
            copy(out.ignore[1], in.ignore2);
            copy(out.ignore[2], in.ignore3);
            copy(out.ignore[3], in.ignore4);
            out.morelines = in.morelines;
        }
    }
    return DalPosSet(&cfg);
}
