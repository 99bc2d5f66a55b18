#pragma once

#include "dvr/dvrrecords.h"
#include "dvr/dvrsearch.h"
#include "dvr/jobrecords.h"
#include "libdal/dalrecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <mutex>

// The device bridge's state, one struct per family of operations. Each family's defaults are here and nowhere
// else: the bridge resets a family by assigning a fresh one. A family that threads share names its lock beside it.

// A value that two threads read and write without a lock; a copy takes a snapshot, so the family stays resettable.
template <typename T> class SharedValue
{
public:
    SharedValue(T v = T()) : m_v(v) {}
    SharedValue(const SharedValue& o) : m_v(o.load()) {}
    SharedValue& operator=(const SharedValue& o)
    {
        m_v.store(o.load());
        return *this;
    }
    SharedValue& operator=(T v)
    {
        m_v.store(v);
        return *this;
    }
    T load() const { return m_v.load(); }
    operator T() const { return load(); }

private:
    std::atomic<T> m_v;
};
// An int that one thread sets while others read it.
using SharedInt = SharedValue<int>;

// A lock kept beside the state it guards. Resetting a family assigns a fresh struct; the lock is not copied, so a
// reset (done while nothing holds it) leaves it as it is.
template <typename Mutex> struct FamilyLockOf {
    FamilyLockOf() = default;
    FamilyLockOf(const FamilyLockOf&) {}
    FamilyLockOf& operator=(const FamilyLockOf&) { return *this; }
    mutable Mutex mutex;
};
using FamilyLock = FamilyLockOf<QRecursiveMutex>;
// The same with a standard mutex, which ThreadSanitizer sees; not recursive.
using StdFamilyLock = FamilyLockOf<std::mutex>;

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

// The search database of the recording store (GUI thread). The search window's thread reads dayIndex between a
// day's answer and the next request.
struct SearchState {
    int searchMode = 0; // 0 time, 1 event, 2 text, 3 thumbnail, 4 panorama
    int importedDb = 0; // opened from a path of the request
    int dbf = 0;        // handle, 0 = none open
    char dbPath[100] = {};
    int itemsPerPage = 1;
    EventFilter filter{};
    MonthIndex monthIdx{};
    DayIndex dayIndex{};
    SearchItemPage items{};
    int year = 0;
    int month = 0;
    int monthCursor = -1;
    int numMonths = 0;
    int day = 0;
    int dateIdx = -1;
    int dayId = -1;
    int itemCount = 0;
    int pages = 0;
    int page = 0;
};

// The output mode and the decoder. playing and rate are also read and written by the I/O callback thread.
struct PlaybackState {
    int mode = 0;
    SharedValue<int> playing{0};
    SharedValue<double> rate{0.0};
    int thumbCh = 0;
    int thumbCount = 12;
    int thumbDur = 3600;
    int deint = 0;
    // seconds of the local day now; a test sets its own clock
    int (*secondsOfDay)() = nullptr;
    DecInfoBlock decInfo{};
};

// Backup media and the copy in progress. Written by the backup callback thread and the GUI thread (the worker
// thread unmounts); readers take a copy through TDVRAPI::backup.
struct BackupState {
    uint32_t camOff = 0; // bit n excludes camera n
    int32_t audOff = 0;
    QVector<BackupDate> dates; // replaced whole, never changed in place: a reader's copy stays valid
    BackupRange range{};       // the last range the device layer returned
    BackupDevReport report{};
    int bdId = 0;
    int winId = 0;
    int actId = 0;
    int busy = 0;
    int copyTotal = 0;  // MB
    StdFamilyLock lock; // guards every member above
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

// Disks and S.M.A.R.T. The disk-check record is the GUI thread's; the rest is also read or rebuilt on the encoder
// callback thread (checkSmart), so readers take a copy through TDVRAPI::storage.
struct StorageState {
    StrgInfo strgInfo{};
    SmartInfo smartInfo{};
    DiskCheck diskCheck{};
    SdInfo sdList[DAL_MAX_DISKS]{}; // the disk list of the last good DalEncrGetSdInfo
    QDateTime oldest;               // midnight of the oldest recording's date
    StdFamilyLock lock;             // guards strgInfo, smartInfo, sdList and oldest
};

// Long jobs of the worker threads, firmware upgrade and the board test.
struct JobState {
    int fUpgrade = 0;
    int nTest = 0;    // a network-service test runs
    int nTestNet = 0; // it was started by a remote-setup peer
    QStringList testResults;
    FamilyLock resultsLock;   // guards testResults (job status, network-service and network threads)
    SharedInt testMounts = 0; // disk mounts seen by the board test (encoder thread; read on the GUI thread)
    // paging of the folder listing and the event-log pages (GUI thread)
    PageCounts pageCounts{};
    LogPageInfo pageInfo{0, {}, {}, -1};
    int firstLogSlot = 0;
    QStringList fileList;
};
