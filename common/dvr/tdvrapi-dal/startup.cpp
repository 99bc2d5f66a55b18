// Device start-up: the command-line options, the layer's start, the FPGA image, and every settings section pushed
// in a fixed order with the watchdog kept alive between.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/boardtest.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>
#include <cstring>

namespace
{

const char kFpgaImage[] = "/dvr/fpga.bin";
const char kRemoteSetupLib[] = "/dvr/kolvi.dll.tgz";

void saveSection(int idx)
{
    if (g_obj.config) g_obj.config->save(idx);
}

// Copies at most size - 1 bytes of text and a NUL.
template <size_t N> void copyField(char (&field)[N], const QByteArray& text)
{
    qstrncpy(field, text.constData(), N);
}

// Only a board named with "Zorb" and 20 video inputs loads an FPGA image.
bool needsFpga(const BoardCaps& board)
{
    const QByteArray name(board.board, int(qstrnlen(board.board, sizeof board.board)));
    return name.contains("Zorb") && board.videos == 20;
}

} // namespace

int TDVRAPI::coreInit()
{
    return coreInit(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList());
}

int TDVRAPI::coreInit(const QStringList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasNext = i + 1 < args.size();
        dvrTrace("coreInit.. argv[%d]:%s\n", i, qPrintable(a));
        dvrTrace("coreInit.. test --dsp\n");
        if (a.startsWith(QLatin1String("--dsp")) && hasNext) copyField(m_start.dsp, args.at(i + 1).toLocal8Bit());
        dvrTrace("coreInit.. test --fpga\n");
        if (a.startsWith(QLatin1String("--fpga")) && hasNext) copyField(m_start.fpga, args.at(i + 1).toLocal8Bit());
        dvrTrace("coreInit.. test -disablewdt\n");
        if (a.startsWith(QLatin1String("-disablewdt"))) m_wdtOn = 0;
    }

    const int r = DalInit();
    dvrTrace("DalInit => %d\n", r);
    if (r < 0) qWarning("coreInit: DalInit failed (%d); the start goes on", r);

    getCaps(&m_caps.board, &m_caps.enc, &m_caps.vout);
    if (needsFpga(m_caps.board)) {
        if (!m_start.fpga[0]) copyField(m_start.fpga, kFpgaImage);
        QByteArray file = QFile::encodeName(dvrPath(QString::fromLocal8Bit(m_start.fpga)));
        DalCmd("fpgaconf", file.data(), 0);
    }
    setVgaRes(-1);
    spotSetdevice();
    m_live.numLayout = m_caps.vout.layout_count;
    dtSetdevice();
    return r;
}

int TDVRAPI::dvrinit()
{
    enableWdt(1);
    setWdttime(120);
    m_live.sowOsdOn = dvrprops::osdOn(1);
    // hidden again by the encoder's disk-mount report
    emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(289), TString::uiText(190));

    DalIoSetCb(CbIo, this);
    DalEncrSetCb(CbEncCfg, CbEncNotify, this);
    DalDecSetCb(CbDecInfo, this);
    DalNetSetCb(CbNet, this);
    DalBackupSetCb(CbBackup, this);
    DalNeseSetCb(CbNese, this);
    DalVinSetCb(CbVin, this);
    DalPosSetCb(CbPos, this);

    unpackRemoteSetup();
    camSetdevice(0);
    const int started = DalStart();
    if (started < 0) qWarning("dvrinit: DalStart failed (%d); the start goes on", started);

    userSetdevice();
    setPrivacy(-1, 1);
    sensorSetdevice();
    clearWdt();
    ptzSetdevice(-1, 1);
    clearWdt();
    ctrlSetdevice();
    clearWdt();

    readLayoutCells();
    initOsd();
    DalEncrMountSd();
    colorSetdevice(-1, 1);
    addrSetdevice();
    clearWdt();
    netuserSetdevice();
    clearWdt();
    emailSetdevice(1);
    portSetdevice(1, 1);
    strgSetdevice();
    startEncoder();
    clearWdt();

    storePtzDrivers();
    storeTimeZones();
    EncoderCaps enc{};
    DalGetCaps(nullptr, &enc, nullptr);
    if (auto* caps = props::section<IDX_PROP_AVCCAPS>(1); caps && std::memcmp(caps, &enc, sizeof enc) != 0) {
        *caps = enc;
        saveSection(IDX_PROP_AVCCAPS);
    }

    writeWebAccount();
    setWdttime(30);
    audioSetdevice();
    storeMacAddress();
    connect(this, &TDVRAPI::sg_decInfo, this, &TDVRAPI::sl_decInfo, Qt::UniqueConnection);
    storeMotionGrid(enc);
    motionSetdevice(1);
    encnSetdevice();
    smartSetdevice();
    posSetdevice();
    return 0;
}

int TDVRAPI::getVctl(QString& mac, int& numVin, int& ntsc)
{
    BoardCaps board{};
    EncoderCaps enc{};
    getCaps(&board, &enc, nullptr);
    numVin = board.videos;
    ntsc = enc.vin_yres[0] == 480 ? 1 : 0;
    char buf[128] = {};
    DalCmd("get-ethaddr", buf, sizeof buf);
    buf[sizeof buf - 1] = '\0';
    mac = QString::fromLatin1(buf);
    dvrTrace("TDVRAPI::getVctl.. num_vin:%d\n", numVin);
    return 1;
}

// The remote-setup library for PC clients, unpacked into "/tmp"; nothing when the archive is absent.
void TDVRAPI::unpackRemoteSetup()
{
    const QString archive = dvrPath(QLatin1String(kRemoteSetupLib));
    if (!QFile::exists(archive)) return;
    QProcess tar;
    tar.setWorkingDirectory(dvrPath(QStringLiteral("/tmp")));
    tar.setProcessChannelMode(QProcess::MergedChannels);
    tar.start(QStringLiteral("tar"), {QStringLiteral("-zxvf"), archive});
    if (!tar.waitForFinished(30000)) tar.kill();
    tar.waitForFinished(1000);
    dvrTrace("unpack %s => %d\n", kRemoteSetupLib, tar.exitCode());
}

// The layer's PTZ driver list into section 31 when the count differs; an equal count keeps the names.
void TDVRAPI::storePtzDrivers()
{
    PtzCaps list{};
    DalPtzGetCaps(&list);
    auto* drv = props::section<IDX_PROP_PTZDRV>(1);
    const int count = std::clamp<int32_t>(list.count, 0, kPtzDrivers);
    if (!drv || drv->cnt == count) return;
    drv->cnt = count;
    for (int i = 0; i < count; ++i)
        copyField(drv->driver[i], QByteArray(list.drivers[i].name, int(qstrnlen(list.drivers[i].name, 32))));
    saveSection(IDX_PROP_PTZDRV);
}

// The layer's time zones into section 32 when the count differs; an equal count keeps the section.
void TDVRAPI::storeTimeZones()
{
    TzCaps list{};
    DalSysGetCaps(&list);
    auto* tz = props::section<IDX_PROP_TIMEZONE>(1);
    const int count = std::clamp<int32_t>(list.count, 0, kTimeZones);
    if (!tz || tz->cnt == count) return;
    tz->cnt = count;
    for (int i = 0; i < count; ++i) {
        tz->zone[i].dst = list.zones[i].dst;
        const char* name = DalSysTzName(list.zones[i].name);
        copyField(tz->zone[i].local, QByteArray(name ? name : ""));
    }
    saveSection(IDX_PROP_TIMEZONE);
}

// The interface's MAC address as text, into the network status record and the DDNS section (saved every start).
void TDVRAPI::storeMacAddress()
{
    const QByteArray mac = bridge::boardMac();
    {
        QMutexLocker lock(&m_net.lock.mutex);
        copyField(m_net.netStatus.mac, mac);
    }
    if (auto* ddns = props::section<IDX_PROP_DDNS>(1)) copyField(ddns->mac, mac);
    saveSection(IDX_PROP_DDNS);
}

// The motion grid the encoder reports, into both copies of the MOTION section so that the file keeps it.
void TDVRAPI::storeMotionGrid(const EncoderCaps& enc)
{
    auto* edit = props::section<IDX_PROP_MOTION>(0);
    auto* live = props::section<IDX_PROP_MOTION>(1);
    if (!edit || !live || (edit->md_row == enc.md_row && edit->md_col == enc.md_col)) return;
    edit->md_row = live->md_row = enc.md_row;
    edit->md_col = live->md_col = enc.md_col;
    saveSection(IDX_PROP_MOTION);
}
