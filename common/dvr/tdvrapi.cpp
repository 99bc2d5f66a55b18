/*
 * Defines the global recorder bridge, resets its state, owns its worker threads and carries device
 * reports to the windows. Reports enter through notify: some go straight out as sg_dvrNotify,
 * while those that touch camera state or the log travel as sg_fromDvr to sl_fromDvr. That slot
 * updates the state under m_picLock, writes the log after unlocking and then emits sg_dvrNotify
 * itself. init makes the connection between the two, so before it runs such reports reach no slot.
 */
#include "dvr/tdvrapi.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrth.h"
#include "dvr/tptztourth.h"

#include "app/tlog.h"
#include "caps/devcaps.h"

#include <QCoreApplication>
#include <QRect>
#include <QThread>

// Constructed before main and so before the Qt application object exists. Threads and the log are
// therefore left to init and should not move into the constructor.
TDVRAPI g_api;

// The settings library reads the capability records through the bridge; installed when the program loads, before
// main runs, so that every reader of start-up finds it.
[[maybe_unused]] static const bool g_capsFetchInstalled = (installCapsFetch(&TDVRAPI::getCaps), true);

TDVRAPI::TDVRAPI(QObject* parent) : QObject(parent) {}

// The log needs no delete here: it is a child of this object, and QObject deletes its children.
TDVRAPI::~TDVRAPI()
{
    // the job and tour threads call back into the bridge: they end while it is still whole
    delete m_dvrTh;
    delete m_tourTh;
}

// The thread objects are kept, so a later init finds them and makes no new ones.
void TDVRAPI::stopThreads()
{
    if (m_dvrTh) m_dvrTh->stop();
    if (m_tourTh) m_tourTh->stopTour();
}

void TDVRAPI::clearState()
{
    m_sendTo = nullptr;
    m_wdtOn = 1;
    m_start = StartState{};
    m_caps = CapsState{};
    m_live = LiveState{};
    m_input = InputState{};
    m_search = SearchState{};
    m_play = PlaybackState{};
    // Must come after the reset above it, which would otherwise wipe the value.
    m_play.deint = dvrprops::searchDeinterlace(1);
    m_backup = BackupState{};
    m_net = NetState{};
    m_storage = StorageState{};
    m_jobs = JobState{};
    m_panicOn = 0;
}

// Can be called again: state and login name are reset, while the threads and the log are created
// once and kept.
void TDVRAPI::init()
{
    clearState();
    if (!m_dvrTh) {
        m_dvrTh = new TDvrTh(this);
        connect(m_dvrTh, &QThread::finished, this, &TDVRAPI::sl_thFinished);
    }
    if (!m_tourTh) m_tourTh = new TPtztourth(this);
    if (!m_log) {
        m_log = new TLog(TLog::kSystemLog);
        m_log->setParent(this);
    }
    qstrncpy(m_loginUser, "admin", sizeof m_loginUser);
    // The unique flag keeps a repeated init from handling each report twice. The connection is
    // otherwise automatic, so a report emitted in another thread is queued to the thread of this
    // object.
    connect(this, &TDVRAPI::sg_fromDvr, this, &TDVRAPI::sl_fromDvr, Qt::UniqueConnection);
}

int TDVRAPI::cellOfChannel(int ch) const
{
    // The count is capped at the array size. The first matching cell wins, and -1 means the
    // channel is not on screen.
    const int count = qMin<int>(m_live.vidwnd.count, kDvrCells);
    for (int i = 0; i < count; ++i)
        if (m_live.vidwnd.cell[i].ch == ch) return i;
    return -1;
}

// Types not listed are dropped. Only the first group and the sg_fromDvr group pass p on; the
// others send 0 in its place.
void TDVRAPI::notify(int type, int val1, int val2, int p, const char* line)
{
    switch (type) {
    case SIG_OSD_UPDATE:
    case SIG_OSD_POS_UPDATE:
    case SIG_NET_SETUP:
    case SIG_NET_RS_SET:
    case SIG_NET_RS_TEST:
        emit sg_dvrNotify(type, val1, val2, p, QString(), QString());
        break;
    case SIG_IO_MOVE:
        textInCountdown();
        emit sg_dvrNotify(type, val1, val2, 0, QString(), QString());
        break;
    case SIG_IO_PANIC:
    case SIG_KEY:
    case SIG_KEY_RMC:
    case SIG_IO_EVENT6:
    case SIG_VIN_MDTRACE:
    case SIG_DEC_INFO:
    case SIG_DEC_INFO_DATE:
    case SIG_DEC_INFO_TIME:
    case SIG_DEC_INFO_RATE:
    case SIG_ENC_EVENT2:
    case SIG_NTP_TIMECHANGE:
    case SIG_NTP_TESTCHANGE:
    case SIG_SHUTDOWN:
        emit sg_dvrNotify(type, val1, val2, 0, QString(), QString());
        break;
    case SIG_IO_SENSOR:
    case SIG_VIN_MOTION:
    case SIG_VIN_VL:
    case SIG_ENC_SMART_ERR:
    case SIG_ENC_SMART_TEMP:
    case SIG_POS_TEXTIN:
    case SIG_POS_TEXTIN2:
    case SIG_CELL_UPDATE:
        // the device's line buffer lives only during the callback: the line travels as a copy
        emit sg_fromDvr(type, val1, val2, p, line ? QByteArray(line) : QByteArray());
        // let a Qt worker thread run its own pending events; never re-enter the GUI event loop from here
        if (QThread::currentThread() != thread()) QCoreApplication::processEvents();
        break;
    default:
        break;
    }
}

void TDVRAPI::notifyRepaint(const QRect& r)
{
    // Each pair is packed into one int: x 10 and y 20 give 10 * 65536 + 20 = 655380. The low part
    // has to stay within 0 to 65535, or it spills into the high part.
    notify(SIG_OSD_POS_UPDATE, r.x() * 65536 + r.y(), r.width() * 65536 + r.height());
}

void TDVRAPI::notifyTextRepaint(const TextArea& before, const TextArea& after)
{
    // The | operator gives the bounding rectangle, so one repaint erases the old text and shows
    // the new. An area of zero width and height adds nothing.
    notifyRepaint(QRect(before.drawnX, before.drawnY, before.drawnW, before.drawnH) |
                  QRect(after.drawnX, after.drawnY, after.drawnW, after.drawnH));
}

void TDVRAPI::sl_fromDvr(int type, int val1, int val2, int p, QByteArray line)
{
    // val1 is looked up as a channel before the type is known, so cam must guard its use as an
    // array index.
    const int cell = cellOfChannel(val1);
    const bool cam = val1 >= 0 && val1 < kDvrCameras;
    // When this is false the state flags below are still stored; only the visibility of the icons
    // is left alone.
    const bool items = cam && m_play.mode == 0 && cell >= 0 && cell < dvrprops::videos(1) && dvrprops::osdOn(1);
    const bool osdShown = m_live.sowOsdOn && !m_live.osdLock;
    // the callback threads read the camera state (sensor set-up, OSD icons) and draw the pictures under this lock
    PicLocker lock(m_picLock);
    // Filled under the lock and used after it is released, when the live cell may already have
    // changed.
    VidCell repaint{};
    auto showItem = [&](int item, int flag) {
        // A disabled camera hides the icon whatever the flag says.
        if (items) m_live.camStatus[val1].item[item].visible = flag && !dvrprops::cameraDisabled(1, val1);
    };
    switch (type) {
    case SIG_VIN_VL:
        if (cam) m_live.camStatus[val1].vloss = val2 != 0;
        dvrTrace("SIG_VIN_VL.. ch:%d\n", val1);
        if (cell >= 0) repaint = m_live.vidwnd.cell[cell];
        break;
    case SIG_IO_SENSOR:
        dvrTrace("SIG_IO_SENSOR!! val1:%d val2:%d\n", val1, val2);
        if (cam) m_live.camStatus[val1].sensor = val2 != 0;
        if (cam) showItem(3, m_live.camStatus[val1].sensor);
        break;
    case SIG_VIN_MOTION:
        if (cam) m_live.camStatus[val1].motion = val2 != 0;
        if (cam) showItem(4, m_live.camStatus[val1].motion);
        break;
    case SIG_POS_TEXTIN:
        if (cam) m_live.camStatus[val1].txtin = val2 != 0;
        dvrTrace("SIG_POS_TEXTIN.. val1:%d f_txtin:%d val3:%08x\n", val1, cam ? m_live.camStatus[val1].txtin : 0, p);
        if (cam) showItem(5, m_live.camStatus[val1].txtin);
        break;
    case SIG_CELL_UPDATE:
        if (cam) {
            // A val2 of 1 sets rec and 2 sets evt, so the two are never both on; another value
            // clears both.
            m_live.camStatus[val1].rec = val2 == 1;
            m_live.camStatus[val1].evt = val2 == 2;
            showItem(1, m_live.camStatus[val1].rec);
            showItem(2, m_live.camStatus[val1].evt);
        }
        break;
    case SIG_SD_MOUNT:
    case SIG_SD_MOUNT2:
    case SIG_SD_MOUNT3:
        diskMounted(type);
        // From here on the three mount reports count as one type, which is what the windows
        // receive.
        type = SIG_SD_INFO;
        break;
    default:
        break;
    }
    // Released before the log and the signals, since a directly connected receiver runs inside the
    // emit and may need the same lock.
    lock.unlock();
    switch (type) {
    case SIG_IO_SENSOR:
    case SIG_VIN_MOTION:
    case SIG_VIN_VL:
    case SIG_ENC_SMART_ERR:
    case SIG_ENC_SMART_TEMP:
        writeEmailLog(type, val1, val2, nullptr);
        break;
    case SIG_POS_TEXTIN:
        // notify sends a null array for a missing line and a non-null one for an empty line; this
        // keeps the two apart.
        writeEmailLog(type, val1, val2, line.isNull() ? nullptr : line.constData());
        break;
    default:
        break;
    }
    if (type == SIG_VIN_VL && cell >= 0) notifyRepaint(QRect(repaint.x, repaint.y, repaint.w, repaint.h));
    // sensor, motion and recording state reach the windows only while the live OSD is on and not locked
    const bool heldBack = type == SIG_IO_SENSOR || type == SIG_VIN_MOTION || type == SIG_CELL_UPDATE;
    // State and log are already up to date here; only the signal is withheld.
    if (heldBack && !osdShown) return;
    emit sg_dvrNotify(type, val1, val2, 0, QString(), QString());
}

void TDVRAPI::sl_thFinished()
{
    // The mode of the finished thread tells which job ended. The two test fields are cleared after
    // the switch, whatever the job was.
    switch (m_dvrTh ? m_dvrTh->mode() : TDvrTh::ModeNone) {
    case TDvrTh::ModeSaveLog:
    case TDvrTh::ModeExportConf:
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, QString(), QString());
        break;
    case TDvrTh::ModeUpgrade:
        // Only with this flag set is the watchdog turned on and the shutdown announced; otherwise
        // the status window is just hidden.
        if (m_jobs.fUpgrade) {
            enableWdt(1);
            setWdttime(30);
            notify(SIG_SHUTDOWN, 0, 0, 0);
        }
        emit sg_dvrNotify(SIG_STATUS_HIDE, 0, 0, 0, QString(), QString());
        break;
    default:
        break;
    }
    m_jobs.nTest = 0;
    m_jobs.nTestNet = 0;
}

void TDVRAPI::closeLog()
{
    // Before init there is no log to close. The object itself stays.
    if (m_log) m_log->close();
}
