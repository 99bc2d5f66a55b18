// The factory board test: the reduced device start with its own callbacks, the test network, the small test
// operations of the board-test dialog and the marker file that ends the test.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/boardtest.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "root/dvrpath.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace
{

// Brings the board up for factory testing and serves the small operations of the test dialog.
// dvrTestInit initialises the device layer, applies the display, name and camera settings,
// registers the test callbacks before DalStart, and then sets up the network, whose script may
// still be running when it returns. The static callbacks get the TDVRAPI object back through ctx;
// they answer with fixed encoder settings or pass events on through sg_dvrNotify. setBoardOk
// closes the test: it writes the marker first and starts the watchdog after it.
const char kBoardOk[] = "/dvr/board_ok.txt";
const char kFpgaImage[] = "/dvr/fpga.bin";
const char kNetworkStart[] = "/etc/init.d/networking";
// how long the network start may take, and how long the interface gets after it before its address is read
const int kNetworkStartLimitMs = 30000;
const int kNetworkSettleMs = 3000;

// The boards whose alarm test switches output 0 alone.
bool ownAlarmTest(const char* board)
{
    // The whole name must match, so each variant needs its own entry: "BOARD_TYPE_KM7Q" does not
    // cover "BOARD_TYPE_KM7QA".
    for (const char* b : {"BOARD_TYPE_KM7Q", "BOARD_TYPE_KM7QA", "BOARD_TYPE_KM7QM"})
        if (!std::strcmp(board, b)) return true;
    return false;
}

QByteArray deviceBoard()
{
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    // qstrnlen stops at the end of the field, so a name that fills it without a terminator is not
    // read past. A missing section gives an empty array, which ownAlarmTest can still compare as
    // an empty string.
    return dev ? QByteArray(dev->board, int(qstrnlen(dev->board, sizeof dev->board))) : QByteArray();
}

bool readQuad(const char* text, uint8_t* out)
{
    unsigned a, b, c, d;
    // Nothing is written to out until all four numbers have passed, so a caller can try a second
    // text on the same field after a failure.
    if (std::sscanf(text, "%u.%u.%u.%u", &a, &b, &c, &d) != 4 || a > 255 || b > 255 || c > 255 || d > 255) return false;
    out[0] = uint8_t(a), out[1] = uint8_t(b), out[2] = uint8_t(c), out[3] = uint8_t(d);
    return true;
}

} // namespace

uint32_t bridge::appVersion(int v)
{
    const unsigned u = unsigned(v);
    // For 1021: 1021 / 1000 = 1, 21 / 100 = 0, 21 / 10 = 2 and 1021 % 10 = 1, giving 0x01000201.
    // The thousands are not reduced to one digit, so 12034 starts with byte 12.
    return (u / 1000) << 24 | (u % 1000 / 100) << 16 | (u % 100 / 10) << 8 | u % 10;
}

QByteArray bridge::boardMac()
{
    NetAddr addr{};
    DalNetGetEth0(&addr);
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", addr.mac[0], addr.mac[1], addr.mac[2], addr.mac[3],
                             addr.mac[4], addr.mac[5])
        .toLatin1();
}

bool bridge::wantsFixedAddress(int argc, char** argv)
{
    // wantsDaemon looks at the program name too; moving the array on by one keeps a program path
    // containing "-daemon" from counting.
    return argc > 1 && wantsDaemon(argc - 1, argv + 1);
}

void bridge::testAddress(NetAddr* rec)
{
    rec->dhcp = 0;
    readQuad("192.168.251.100", rec->ip);
    readQuad("255.255.0.0", rec->mask);
    readQuad("192.168.0.1", rec->gateway);
    if (!readQuad(DVR_TEST_DNS, rec->dns)) readQuad("8.8.8.8", rec->dns);
}

int TDVRAPI::dvrTestInit(int argc, char** argv)
{
    DalSetOem("VARDEK");
    const int fixed = bridge::wantsFixedAddress(argc, argv) ? 1 : 0;

    const int r = DalInit();
    getCaps(&m_caps.board, &m_caps.enc, &m_caps.vout);
    const QByteArray board(m_caps.board.board, int(qstrnlen(m_caps.board.board, sizeof m_caps.board.board)));
    if (board.contains("Zorb") && m_caps.board.videos == 20) {
        // An image path already set at start is kept; the default fills in only for an empty one.
        if (!m_start.fpga[0]) qstrncpy(m_start.fpga, kFpgaImage, sizeof m_start.fpga);
        QByteArray file = QFile::encodeName(dvrPath(QString::fromLocal8Bit(m_start.fpga)));
        DalCmd("fpgaconf", file.data(), 0);
    }
    DalVoutSetVgaRes(0, 0);
    DalVoutSetViw(0, DAL_VIEW_FULL, -1, -1);
    spotSetdevice();
    dtSetdevice();
    // Depends on getCaps above having filled m_caps.vout.
    m_live.numLayout = m_caps.vout.layout_count;
    dvrTrace("dvrTestInit.. m_numLayout:%d\n", m_live.numLayout);
    initOsd();
    camSetdevice(1);

    // The callbacks go in before DalStart, so that events raised from the start onwards find their
    // handlers.
    DalIoSetCb(&TDVRAPI::CbTestIo, this);
    DalEncrSetCb(&TDVRAPI::CbTestEncCfg, &TDVRAPI::CbTestEncNotify, this);
    DalNetSetCb(&TDVRAPI::CbTestNet, this);
    DalBackupSetCb(&TDVRAPI::CbTestBackup, this);

    DalIoSetRmc(-1, 128);
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    // Without a devices section there are no sensors to set and the loop does not run.
    const int sensors = dev ? dev->sensors : 0;
    for (int s = 0; s < sensors; ++s) DalIoSetSensor(s, 1, 0);

    DalStart();
    testNetwork(fixed);
    DalEncrMountSd();
    strgSetdevice();

    // sg_fromDvr reaches sl_fromDvr through the one connection that init made

    const QByteArray mac = bridge::boardMac();
    {
        // The MAC was read before the block, so the lock covers only the copy into the shared
        // status and no device call.
        QMutexLocker lock(&m_net.lock.mutex);
        qstrncpy(m_net.netStatus.mac, mac.constData(), sizeof m_net.netStatus.mac);
    }
    dvrTrace("dvrTestInit.. szmac:%s\n", mac.constData());
    const auto* net = dvrprops::section<IDX_PROP_NETADDR>(1);
    const QByteArray name = net ? QByteArray(net->name, int(qstrnlen(net->name, sizeof net->name))) : QByteArray();
    DalSetAppInfo(name.constData(), bridge::appVersion(dev ? dev->version : 0));
    // The result is that of DalInit alone; the steps after it run whatever it returned.
    return r;
}

void TDVRAPI::testNetwork(int fixed)
{
    NetAddr rec{};
    // The current record is read first because testAddress replaces only the address fields; the
    // MAC must go back to DalNetSetEth0 unchanged.
    DalNetGetEth0(&rec);
    bridge::testAddress(&rec);
    const auto* port = dvrprops::section<IDX_PROP_NETPORT>(1);
    if (port) DalNetSetPort(port->watch, port->search, port->setup, port->web);
    // Only this path sends the test address to the device. The other one leaves the address to the
    // network script and reads it afterwards.
    if (fixed) {
        DalNetSetEth0(&rec);
        return;
    }

    const QString program = dvrPath(QLatin1String(kNetworkStart));
    auto readAgain = [this] {
        checkIp();
        emit sg_dvrNotify(SIG_NET_ADDR, 0, 0, 0, QString(), QString());
    };
    // dvrPath returns the path unchanged only when no other root is in force.
    if (program != QLatin1String(kNetworkStart)) {
        // a sandbox root: the host's network is not ours to start
        dvrTrace("testNetwork.. %s start skipped in a sandbox\n", kNetworkStart);
        readAgain();
        return;
    }
    auto* p = new QProcess(this);
    // The timer is a child of the process object, so deleting p also ends the limit and it cannot
    // fire on a dead process.
    auto* limit = new QTimer(p);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, p, [p] {
        dvrTrace("testNetwork.. %s start did not end\n", kNetworkStart);
        // Killing the process makes it emit finished, so the cleanup and the new address read
        // below also happen after a timeout.
        p->kill();
    });
    connect(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, p, readAgain](int code, QProcess::ExitStatus) {
                dvrTrace("testNetwork.. %s start => %d\n", kNetworkStart, code);
                p->deleteLater();
                // The wait starts when the script has ended, not when it began. With this as
                // context, the call is dropped if the object is destroyed first.
                QTimer::singleShot(kNetworkSettleMs, this, readAgain);
            });
    connect(p, &QProcess::errorOccurred, this, [p](QProcess::ProcessError e) {
        // A failed start is the one error after which finished does not come, so p is deleted
        // here. Other errors, such as a crash, are left to the finished handler, which avoids
        // handling them twice.
        if (e != QProcess::FailedToStart) return;
        dvrTrace("testNetwork.. %s did not start\n", kNetworkStart);
        p->deleteLater();
    });
    limit->start(kNetworkStartLimitMs);
    p->start(program, {QStringLiteral("start")});
}

int dvrTestrunNet(void* ctx, int type, int pkt, int nr)
{
    dvrTrace("dvrTestrunNet.. type:%d pkt:%x, nr:%x", type, unsigned(pkt), unsigned(nr));
    auto* api = static_cast<TDVRAPI*>(ctx);
    if (api && type == CBT_NET_SET) {
        api->checkIp();
        emit api->sg_dvrNotify(SIG_NET_ADDR, 0, 0, 0, QString(), QString());
    }
    // The result is -1 for every type, handled or not, and CbTestNet hands it on unchanged.
    return -1;
}

int TDVRAPI::CbTestNet(void* ctx, int type, const void*, void*, int value)
{
    return dvrTestrunNet(ctx, type, value, 0);
}

int TDVRAPI::CbTestEncCfg(void* ctx, const struct tm*, EncCamCfg* answer)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runTestEncCfg(answer);
    return 0;
}

int TDVRAPI::CbTestEncNotify(void* ctx, int type, int val1, int val2, const char* msg)
{
    if (ctx) static_cast<TDVRAPI*>(ctx)->runTestEncNotify(type, val1, val2, msg);
    return 0;
}

int TDVRAPI::runTestEncCfg(EncCamCfg* answer)
{
    if (!answer) return 0;
    // The answer is an array of DAL_MAX_CAMERAS records. Clearing all of them leaves cont_on at 0
    // for the channels beyond the device's videos.
    std::memset(answer, 0, sizeof(EncCamCfg) * DAL_MAX_CAMERAS);
    const int videos = std::min(dvrprops::videos(1), int(DAL_MAX_CAMERAS));
    for (int c = 0; c < videos; ++c) {
        answer[c].cont_on = 1;
        answer[c].cont_res = 0;
        answer[c].cont_quality = 3;
        answer[c].cont_fidx = 0;
    }
    return 0;
}

int TDVRAPI::runTestEncNotify(int type, int, int, const char* msg)
{
    switch (type) {
    case CBT_ENC_SD_MOUNT:
        m_jobs.testMounts = m_jobs.testMounts + 1;
        emit sg_dvrNotify(SIG_SD_INFO, 0, 0, 0, QString(), QString());
        break;
    case CBT_ENC_SD_RESTART: {
        // a record of this thread's own; the GUI thread owns the bridge's disk-check record
        DiskCheck check{};
        // The call is made for its effect; the filled record is dropped at the end of the case.
        Db6CheckSd(&check);
        break;
    }
    case CBT_ENC_FORMAT:
    case CBT_ENC_HDD_CHECK:
    case CBT_ENC_DB_CHECK:
    case CBT_ENC_DB_REBUILD:
        emit sg_dvrNotify(SIG_STORAGE_JOB, 0, 0, 0, QString::fromUtf8(msg ? msg : ""), QString());
        break;
    default:
        break;
    }
    return 0;
}

int TDVRAPI::setBoardOk(int ok)
{
    const QString path = dvrPath(QLatin1String(kBoardOk));
    // A marker that was not there counts as removed; -1 means that it still exists after the
    // attempt.
    if (!ok) return QFile::remove(path) || !QFile::exists(path) ? 0 : -1;
    int written = 0;
    // Each pass truncates the file and writes it anew. One pass that reaches the disk is enough
    // for the result 0.
    for (int i = 0; i < 5; ++i) {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite | QIODevice::Truncate)) continue;
        // the marker must survive the watchdog's reset: on the disk, and not writable by others
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
        // Three bytes are "ok" and its terminating zero. flush hands Qt's buffer to the system and
        // fsync brings it to the disk, so they must run in this order.
        if (f.write("ok", 3) == 3 && f.flush() && ::fsync(f.handle()) == 0) ++written;
        f.close();
    }
    msleep(1);
    // The watchdog starts even when no write succeeded; the caller learns of that only from the
    // result.
    DalIoSetWdt(1, 3);
    dvrTrace("================ Test watch dog start ==============");
    return written ? 0 : -1;
}

QString TDVRAPI::testAlarmOut(int step)
{
    if (ownAlarmTest(deviceBoard().constData())) {
        // Step 0 switches the output on and any other step switches it off; the returned text is
        // "1" or "0".
        const int v = step == 0 ? 1 : 0;
        DalIoRunAlarm(0, v);
        return QString::number(v);
    }
    const int v = step == 0 ? 0xFFFF : 0;
    DalIoRunAlarm(-1, v);
    // The text is binary, one digit per output: sixteen ones for 0xFFFF, a single "0" when off.
    return QString::number(v, 2);
}

int TDVRAPI::testLed(int on)
{
    return DalIoTestLed(on);
}

int TDVRAPI::testEncStart()
{
    return DalEncrStart();
}

int TDVRAPI::testEncStop()
{
    return DalEncrStop();
}

void bridge::testTable(int videos, int32_t* table)
{
    for (int i = 0; i < DAL_MAX_CELLS; ++i) table[i] = i < videos ? i : -1;
}

int TDVRAPI::testLayout(int layout)
{
    int32_t table[DAL_MAX_CELLS];
    // With the full cell count no entry becomes -1, so every cell gets a channel even beyond the
    // device's videos.
    bridge::testTable(DAL_MAX_CELLS, table);
    return DalVoutSetLayout(0, layout, table);
}

int TDVRAPI::testOutputs()
{
    int32_t table[DAL_MAX_CELLS];
    bridge::testTable(dvrprops::videos(1), table);
    DalVoutGetCaps(&m_caps.vout);
    // The count comes from the device, so it is held to the size of layout_codes before it serves
    // as an index.
    const int count = std::clamp(m_caps.vout.layout_count, 0, int(std::size(m_caps.vout.layout_codes)));
    // The last listed layout is shown: a count of 5 takes layout_codes[4], a count of 0 falls back
    // to layout 0.
    const int r = DalVoutSetLayout(0, count > 0 ? m_caps.vout.layout_codes[count - 1] : 0, table);
    testLed(0);
    audioSetdevice();
    encnSetdevice();
    return r;
}

int TDVRAPI::setEthAddr(const QString& mac, int, int)
{
    char buf[128] = {};
    // Text longer than 127 bytes is cut, and the buffer stays terminated.
    qstrncpy(buf, mac.toUtf8().constData(), sizeof buf);
    // The length passed is the whole buffer, not the text; the bytes after the text are zero.
    DalCmd("set-ethaddr", buf, sizeof buf);
    return 0;
}
