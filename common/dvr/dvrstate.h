#pragma once

#include "dvr/dvrrecords.h"
#include "libdal/dal.h"

#include <QByteArray>
#include <QFont>
#include <QRecursiveMutex>
#include <QStringList>

#include <atomic>

// The device bridge's state, one struct per family of operations. Each family's defaults are here and nowhere
// else: the bridge resets a family by assigning a fresh one. A family that threads share names its lock beside it.

// A lock kept beside the state it guards. Resetting a family assigns a fresh struct; the lock is not copied, so a
// reset (done while nothing holds it) leaves it as it is.
struct FamilyLock {
    FamilyLock() = default;
    FamilyLock(const FamilyLock&) {}
    FamilyLock& operator=(const FamilyLock&) { return *this; }
    mutable QRecursiveMutex mutex;
};

// An int that one thread sets while others read it; a copy takes its value.
class SharedInt
{
public:
    SharedInt(int v = 0) : m_v(v) {}
    SharedInt(const SharedInt& o) : m_v(o.m_v.load()) {}
    SharedInt& operator=(const SharedInt& o)
    {
        m_v.store(o.m_v.load());
        return *this;
    }
    SharedInt& operator=(int v)
    {
        m_v.store(v);
        return *this;
    }
    operator int() const { return m_v.load(); }

private:
    std::atomic<int> m_v;
};

// Start-up options of the command line (GUI thread, coreInit).
struct StartState {
    char dsp[32] = {};  // value after "--dsp"; kept, not used further
    char fpga[32] = {}; // value after "--fpga"; the default image on a board that needs one and got none
};

// Capability records of the board, read once at start-up.
struct CapsState {
    BoardCaps board{};
    EncoderCaps enc{};
    VoutCaps vout{};
};

// Layouts, cells and the OSD of the live view (GUI thread).
struct LiveState {
    // set on the GUI thread, read by the callback threads
    SharedInt sowOsdOn = 1;
    SharedInt osdLock = 0;
    int savedLayout = -1;
    int savedPage = -1;
    int numLayout = 0;
    VidWnd vidwnd{};
    CamStatus camStatus[kDvrCameras]{};
    TextOverlay textOverlay{};
    // the overlay's picture, each channel's line on it, and the state icons of the cells (TDVRAPI::m_picLock)
    QImage textPicture;
    QByteArray textLine[kDvrCameras];
    QImage icons[6];
    MotionTraceInfo motionTrace{};
    QFont fontOsd;
    QFont fontText;
    // layout and page on the main output
    int layout = 1;
    int sw = 0;
    // camera of a single-cell view whose preset tour is paused, -1 none
    int singleCh = -1;
    // spot sequence: slots in use, group shown last, ticks since the last step
    int spotNum = 0;
    int spotIdx = 0;
    int spotTicks = 0;
    // per camera: its name label and its information line (200 x 20, drawn under TDVRAPI::m_picLock)
    QImage namePic[kDvrCameras];
    QImage infoPic[kDvrCameras];
};

// Keys, jog and shuttle, sensors and alarm outputs, as the device's callbacks report them.
struct InputState {
    int fromRmc = 0;
    int shuttle = 0;
    int shuttleHold = 0;
    // last shuttle position seen outside playback (4, -4 or 0)
    int shuttleKey = 0;
    // seconds left for each alarm output and, after them, the buzzer; above 0 = on (TDVRAPI::m_alarmLock)
    int32_t alarmCount[kDvrAlarmCounts]{};
    // text-input port states of the last scan, sent whole to the POS page and to remote peers
    PosInfo posInfo{};
};

// The search database of the recording store.
struct SearchState {
    int searchMode = 0;
    int importedDb = 0;
};

// The output mode and the decoder.
struct PlaybackState {
    int mode = 0;
    int playing = 0;
    double rate = 0.0;
    int thumbCount = 12;
    int thumbDur = 3600;
    int deint = 0;
    DecInfoBlock decInfo{};
};

// Backup media and the copy in progress.
struct BackupState {
    int busy = 0;
    int estBusy = 0;
    QByteArray dates;
    int dateCount = 0;
};

// Network services and their status. The records are refreshed by the GUI, network and network-service threads.
struct NetState {
    DhcpInfo dhcpInfo{};
    NetStatusInfo netStatus{};
    DdnsResult ddnsResult{};
    UpnpResult upnpResult{};
    PosInfo posInfo{};
    FamilyLock lock; // guards the five records: a refresh and the read that follows it are one step
};

// Disks and S.M.A.R.T.
struct StorageState {
    StrgInfo strgInfo{};
    SmartInfo smartInfo{};
    DiskCheck diskCheck{};
};

// Long jobs of the worker threads, firmware upgrade and the board test.
struct JobState {
    int fUpgrade = 0;
    int nTest = 0;    // a network-service test runs
    int nTestNet = 0; // it was started by a remote-setup peer
    QStringList testResults;
    FamilyLock resultsLock; // guards testResults (job status, network-service and network threads)
};
