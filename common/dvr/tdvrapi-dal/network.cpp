// Network services, accounts and the clock: the pushes of the network settings, the service tests and their
// callback, the status queries, the web server's account file.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/netpack.h"
#include "dvr/tdvrapi-dal/boardtest.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "app/gobj.h"
#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "app/tstring.h"
#include "root/dvrpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Turns settings sections into the records of the device layer and carries its answers back. The
// *Setdevice methods push the live copy (1), while the tests and the bandwidth figure work on the
// edit copy (0). A test begins with beginTest, which sets m_jobs.nTest, and normally ends when the
// layer calls CbNese: runNese then reports the result and clears the flags. CbNet does the same
// for network events and hands setup packets to runNetpack. Query results are kept in m_net under
// its mutex, for the info answers sent to a PC.
const char kWebAccount[] = "/var/volatile/web_account.txt";

// Text ids for TString::uiText; the values must agree with the text table used there.
enum {
    TXT_SETUP = 2,
    TXT_SUCCESS = 110,
    TXT_UPGRADE = 167,
    TXT_PLEASE_WAIT = 190,
    TXT_FAILED = 204,
    TXT_STOP_BY_USER = 240,
    TXT_BUSY = 278,
    TXT_INVALID = 279,
    TXT_LOGIN_FAILED = 290,
    TXT_DDNS_TEST = 311,
    TXT_UPNP_TEST = 312,
    TXT_EMAIL_TEST = 318,
    TXT_NTP_SYNC = 335,
};

// The text of a fixed field, which need not be terminated.
template <size_t N> QByteArray field(const char (&f)[N])
{
    return QByteArray(f, int(strnlen(f, N)));
}

// Copies at most N - 1 bytes over a zeroed field, so the result is terminated and holds no remains
// of an older text. A longer text is cut.
template <size_t N> void put(char (&dst)[N], const QByteArray& text)
{
    std::memset(dst, 0, N);
    std::memcpy(dst, text.constData(), std::min<size_t>(size_t(text.size()), N - 1));
}

// Translates a stored option index into its real value, or 0 when no configuration is loaded.
int optionValue(int kind, int vidx)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(kind, vidx) : 0;
}

// The clamp keeps loops over per-camera arrays within kDvrCameras, whatever count the section
// holds.
int videoCount(int live)
{
    return std::clamp(dvrprops::videos(live), 0, int(kDvrCameras));
}

void readQuad(const QByteArray& text, uint8_t* out)
{
    int a = 0, b = 0, c = 0, d = 0;
    std::sscanf(text.constData(), "%d.%d.%d.%d", &a, &b, &c, &d);
    out[0] = uint8_t(a), out[1] = uint8_t(b), out[2] = uint8_t(c), out[3] = uint8_t(d);
}

QByteArray quadText(const uint8_t* q)
{
    return QByteArray::number(q[0]) + '.' + QByteArray::number(q[1]) + '.' + QByteArray::number(q[2]) + '.' +
           QByteArray::number(q[3]);
}

// The sender's display name comes from the address section, which is why both sections are needed,
// and from the same copy.
EmailCfg emailRecord(const EmailProp& e, const NetAddrProp& addr)
{
    EmailCfg r{};
    r.interval = optionValue(IDX_DATA_EMAIL_DUR, e.dur);
    put(r.server, field(e.server));
    r.port = e.port;
    put(r.name, field(addr.name));
    put(r.from, field(e.from));
    r.auth_on = e.authOn;
    r.ssl_on = e.sslOn;
    put(r.id, field(e.id));
    put(r.pw, field(e.pw));
    put(r.to, field(e.to));
    return r;
}

// The DDNS record of a section; false for a service type outside the list. `state` is the kind 8 state word, or
// -1 to leave it out.
bool ddnsRecord(const DdnsProp& d, int state, DdnsCfg* r)
{
    *r = DdnsCfg{};
    const QByteArray type = field(d.type);
    // Default for all service types; the "DDNS" branch replaces it with a fixed value.
    r->interval = optionValue(IDX_DATA_DDNS_DUR, d.dur);
    if (type == "Q7 DDNS") {
        r->kind = 1;
        put(r->text_a, DVR_MAKER_DDNS_HOST);
        r->port = 4000;
    } else if (type == "DynDNS") {
        // Which text field holds what depends on the kind. The domain goes to text_b here but to
        // text_a for "NO-IP", so the assignments cannot be shared between the branches.
        r->kind = 2;
        put(r->text_b, field(d.domain));
        put(r->text_c, field(d.id));
        put(r->text_d, field(d.pw));
    } else if (type == "NO-IP") {
        r->kind = 7;
        put(r->text_a, field(d.domain));
        put(r->text_b, field(d.id));
        put(r->text_c, field(d.pw));
    } else if (type == "DDNS") {
        r->kind = 8;
        put(r->text_a, field(d.serverip));
        r->port = d.serverport;
        r->interval = 240;
        // testDdns passes -1, which leaves the state word at 0.
        if (state >= 0) r->state = state;
    } else if (type == "VARDEK") {
        r->kind = 9;
        const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
        const int v = dev ? dev->version : 0;
        put(r->text_b, QByteArray::number(v / 1000) + '.' + QByteArray::number(v % 1000 / 100) + '.' +
                           QByteArray::number(v % 100 / 10) + '.' + QByteArray::number(v % 10));
    } else {
        // The record then has nothing but the interval, so callers must not send it.
        return false;
    }
    return true;
}

// The network streams of every camera: the NETCONTROL section of `ctrlLive`, the camera count and switches of
// the edit copy, the frame-rate bound of `enc`.
void streamRecord(int ctrlLive, const EncoderCaps& enc, EncnCamCfg* cams)
{
    // Clears the whole array first: cameras beyond the configured count, or all of them when the
    // section is missing, are thus reported as off.
    std::memset(cams, 0, sizeof(EncnCamCfg) * DAL_MAX_CAMERAS);
    const auto* ctrl = dvrprops::section<IDX_PROP_NETCTRL>(ctrlLive);
    if (!ctrl) return;
    const int videos = videoCount(0);
    for (int i = 0; i < videos; ++i) {
        const NetStreamEntry& e = ctrl->entry[i];
        // A stream is on only if its own switch is set and the camera is not disabled.
        cams[i].on = int16_t(ctrl->on[i] && !dvrprops::cameraDisabled(0, i));
        cams[i].res = int16_t(optionValue(IDX_DATA_NET_RES, e.res));
        cams[i].quality = int16_t(optionValue(IDX_DATA_QUALITY, e.quality));
        // A frame-rate index the encoder does not offer falls back to index 1. With num_fidx 5,
        // index 4 is kept and 5 becomes 1.
        cams[i].fidx = int16_t(e.fps < enc.num_fidx ? e.fps : 1);
    }
}

// A user id or password the web server's line format can carry: no line break or other control character.
bool webSafe(const QByteArray& text)
{
    // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
    // negative and be taken for control characters.
    for (char c : text)
        if (uchar(c) < 0x20 || uchar(c) == 0x7f) return false;
    return true;
}

} // namespace

// Sends the configured user slots to the layer, one call for each slot, with empty slots sent as
// blanks.
void TDVRAPI::userSetdevice()
{
    const auto* user = dvrprops::section<IDX_PROP_USER>(1);
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    if (!user || !dev) return;
    // At most 8 slots are read, whatever count the device section gives.
    const int users = std::clamp(dev->users, 0, 8);
    const int videos = videoCount(1);
    for (int i = 0; i < users; ++i) {
        const UserEntry& u = user->users[i];
        // a slot without a password set holds no account yet
        const QByteArray id = passwordUnset(u) ? QByteArray() : field(u.name);
        if (id.isEmpty()) {
            // An empty slot is written as well, so that an account removed from the settings does
            // not remain in the layer.
            DalSetUserInfo(i, "", "", 0, 0, 0);
            continue;
        }
        // One bit for each right: a user with setup and backup gets 1 + 4 = 5.
        const int rights =
            (u.setup ? 1 : 0) | (u.search ? 2 : 0) | (u.backup ? 4 : 0) | (u.ptz ? 8 : 0) | (u.network ? 16 : 0);
        uint32_t local = 0, net = 0;
        for (int c = 0; c < videos; ++c) {
            // Bit c stands for camera c, separately for local and network viewing. Access to
            // cameras 0 and 2 gives 5.
            if (u.camlocal[c]) local |= 1u << c;
            if (u.camnet[c]) net |= 1u << c;
        }
        DalSetUserInfo(i, id.constData(), field(u.password).constData(), rights, local, net);
    }
}

void TDVRAPI::netuserSetdevice()
{
    // the network users reach the device with userSetdevice; nothing is pushed here
}

int TDVRAPI::login(const char* id)
{
    return DalLogin(id ? id : "");
}

// The two arguments only decide whether to push: when both are 0 nothing happens, otherwise all
// four ports are sent.
void TDVRAPI::portSetdevice(int a, int b)
{
    if (!a && !b) return;
    const auto* port = dvrprops::section<IDX_PROP_NETPORT>(1);
    if (!port) return;
    const int r = DalNetSetPort(port->watch, port->search, port->setup, port->web);
    dvrTrace("DalNetSetPort => %d\n", r);
}

void TDVRAPI::addrSetdevice()
{
    const auto* addr = dvrprops::section<IDX_PROP_NETADDR>(1);
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    if (!addr || !dev) return;
    NetAddr rec{};
    rec.dhcp = addr->dhcp;
    readQuad(field(addr->ip), rec.ip);
    readQuad(field(addr->mask), rec.mask);
    readQuad(field(addr->gate), rec.gateway);
    readQuad(field(addr->dns), rec.dns);
    // An argument that starts with -skipnetwork keeps the current interface settings. The device
    // name and version are still sent below.
    int skip = 0;
    const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("-skipnetwork"))) {
            dvrTrace("skip network!!\n");
            skip = 1;
        }
    dvrTrace("addrSetdevice.. skipnetwork:%d\n", skip);
    if (!skip) DalNetSetEth0(&rec);
    DalSetAppInfo(field(addr->name).constData(), bridge::appVersion(dev->version));
}

// Returns 1 only when mail is switched on, both sections exist and the layer accepts the record.
// Switched-off mail therefore looks the same to the caller as a refused record.
int TDVRAPI::emailSetdevice(int live)
{
    // Anything above 0 selects the live copy; testEmail passes 0 to use values that are still
    // being edited.
    const int copy = live > 0 ? 1 : 0;
    const auto* email = dvrprops::section<IDX_PROP_EMAIL>(copy);
    const auto* addr = dvrprops::section<IDX_PROP_NETADDR>(copy);
    if (!email || !addr || !email->on) return 0;
    const EmailCfg rec = emailRecord(*email, *addr);
    const int r = DalNeseSetEmail(&rec);
    dvrTrace("DalNeseSetEmail => %d\n", r);
    // The layer reports success as 0, which is turned into 1 here.
    return r == 0 ? 1 : 0;
}

void TDVRAPI::encnSetdevice()
{
    EncnCamCfg cams[DAL_MAX_CAMERAS];
    // Uses the encoder limits kept in m_caps, while netBwKbps asks the layer for them anew.
    streamRecord(1, m_caps.enc, cams);
    DalEncnSetCfg(cams);
}

void TDVRAPI::ddnsSetdevice()
{
    const auto* ddns = dvrprops::section<IDX_PROP_DDNS>(1);
    if (!ddns) return;
    dvrTrace("[ddnsSetdevice] sztype:%s\n", field(ddns->type).constData());
    const auto* sched = dvrprops::section<IDX_PROP_SCHEDULE>(1);
    // Panic recording takes precedence over the schedule: 8 for panic, 4 for an active schedule, 1
    // otherwise. Only the "DDNS" type carries this word.
    const int state = m_panicOn ? 8 : (sched && sched->on ? 4 : 1);
    DdnsCfg rec;
    if (!ddnsRecord(*ddns, state, &rec)) return;
    const int r = DalNeseSetDdns(&rec);
    dvrTrace("DalNeseSetDdns => %d\n", r);
}

// Returns 1 only if the ports were handed over and the layer did not answer with a negative value.
// With on at 0 the call ends after the trace.
int TDVRAPI::upnpSet(int on, int live)
{
    const auto* port = dvrprops::section<IDX_PROP_NETPORT>(live ? 1 : 0);
    if (!port) return 0;
    dvrTrace("upnpSet.. f:%d watch:%d search:%d setup:%d web:%d\n", on, port->watch, port->search, port->setup,
             port->web);
    if (!on) return 0;
    const UpnpPorts ports{port->watch, port->search, port->setup, port->web};
    return DalNeseSetUpnp(&ports) >= 0 ? 1 : 0;
}

// Finds the stored time zone by its display name in the layer's list, then sets the NTP server. An
// unknown name leaves the zone alone, but NTP is still handled.
void TDVRAPI::dtSetdevice()
{
    const auto* dt = dvrprops::section<IDX_PROP_DT>(1);
    if (!dt) return;
    const QByteArray tz = field(dt->tz);
    TzCaps zones{};
    DalSysGetCaps(&zones);
    // Limits the loop to the size of the zones array, whatever count the layer fills in.
    const int count = std::clamp(zones.count, 0, int(DAL_MAX_TIMEZONES));
    for (int i = 0; i < count; ++i) {
        const char* name = DalSysTzName(zones.zones[i].name);
        if (name && tz == name) {
            const int r = DalSysSetTz(&zones.zones[i], dt->dst);
            dvrTrace("DalSysGetTzByDisp => %d\n", r);
            // Must follow DalSysSetTz, since it is the new zone that has to be picked up.
            bridge::reloadTimeZone();
            break;
        }
    }
    const QByteArray server = field(dt->server);
    // Option index 0 or an empty server name means that no NTP settings are sent.
    if (dt->check >= 1 && !server.isEmpty())
        DalNeseSetNtp(server.constData(), optionValue(IDX_DATA_DT_CHECK, dt->check));
}

bool TDVRAPI::checkMasterPwd(const char* text)
{
    char master[128] = {};
    DalGetMasterPwd(master);
    // Forces an end to the text for strcmp, even if the layer filled the whole buffer.
    master[sizeof master - 1] = '\0';
    // A null text never matches.
    const bool same = text && std::strcmp(text, master) == 0;
    std::memset(master, 0, sizeof master);
    return same;
}

// Calculates the bandwidth from the edit copy, so changes not yet applied already count in the
// figure.
double TDVRAPI::netBwKbps()
{
    EncoderCaps enc{};
    DalGetCaps(nullptr, &enc, nullptr);
    EncnCamCfg cams[DAL_MAX_CAMERAS];
    streamRecord(0, enc, cams);
    const int kbps = DalEncnGetBwKbps(cams);
    dvrTrace("netBwKbps.. %.1f kbps:%d\n", double(kbps), kbps);
    return float(kbps);
}

// Refreshes m_net.dhcpInfo, which the DHCP info answer sends, and returns the layer's own result.
int TDVRAPI::checkIp()
{
    QMutexLocker lock(&m_net.lock.mutex);
    NetAddr addr{};
    const int r = DalNetGetEth0(&addr);
    DhcpInfo& d = m_net.dhcpInfo;
    put(d.addr, quadText(addr.ip));
    put(d.mask, quadText(addr.mask));
    put(d.gateway, quadText(addr.gateway));
    dvrTrace("========== checkIp ret:%d addr:%s =============", r, d.addr);
    return r;
}

// Rebuilds m_net.netStatus from scratch. If the layer fails, the record holds the MAC address
// alone and the layer's code is returned.
int TDVRAPI::getClientInfo()
{
    QMutexLocker lock(&m_net.lock.mutex);
    NetStatusInfo& s = m_net.netStatus;
    // Without this reset, texts of clients that have since left would stay behind the new, shorter
    // list.
    s = NetStatusInfo{};
    qstrncpy(s.mac, bridge::boardMac().constData(), sizeof s.mac);
    NetClientList list{};
    const int r = DalNetGetClientInfo(&list);
    if (r != 0) return r;
    for (int i = 0; i < 3; ++i) s.counts[i] = list.counts[i];
    // the record holds 50 client texts, whatever count the layer reports
    const int clients = std::clamp(list.count, 0, int(DAL_MAX_CLIENTS));
    s.clients = clients;
    for (int k = 0; k < clients; ++k) {
        const NetClient& c = list.clients[k];
        const char* kind = c.kind == 1 ? "(Watch)" : c.kind == 2 ? "(Search)" : c.kind == 3 ? "(Setup)" : "(Else)";
        put(s.client[k], quadText(c.ip) + kind);
    }
    return 0;
}

// Writes id, password and camera mask of 8 user slots as "name = value" lines. Nothing is written
// when the user or camera section is missing.
void TDVRAPI::writeWebAccount()
{
    const auto* user = dvrprops::section<IDX_PROP_USER>(1);
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    if (!user || !cams) return;
    const int videos = videoCount(1);
    QByteArray text = "usrss = 8\n";
    for (int u = 0; u < 8; ++u) {
        const UserEntry& e = user->users[u];
        QByteArray id = field(e.name);
        // a slot without a name holds no account, whatever password it kept
        const QByteArray pw = id.isEmpty() ? QByteArray() : field(e.password);
        // One line break inside a name or password would start a new line of the file, so such a
        // slot is left out completely and the others are still written.
        if (!webSafe(id) || !webSafe(pw)) {
            dvrTrace("writeWebAccount.. slot %d refused\n", u);
            continue;
        }
        // nor one without a password set yet
        if (passwordUnset(e)) id.clear();
        // The mask stays 0 without an id or the network right. Otherwise bit c is set if the user
        // may see camera c and it is neither disabled nor covert: cameras 0 and 3 give 9.
        uint32_t mask = 0;
        for (int c = 0; !id.isEmpty() && e.network && c < videos; ++c)
            if (!cams->cam[c].disableOn && !cams->cam[c].covertOn && e.camnet[c]) mask |= 1u << c;
        const QByteArray n = QByteArray::number(u);
        text += "id" + n + " = " + id + "\n";
        text += "pwd" + n + " = " + pw + "\n";
        text += "camera" + n + " = " + QByteArray::number(mask) + "\n";
    }
    const QString path = dvrPath(QString::fromLatin1(kWebAccount));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader finds
    // either the old file or the complete new one.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    // Access is narrowed to the owner before the passwords are written, not after.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(text);
    // A failed commit leaves the previous account file as it was.
    if (!f.commit()) return;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Shifts the clock by diff seconds relative to the layer's current time. Differences of -1, 0 and
// 1 are ignored, so rounding to whole seconds does not set the clock again and again.
void TDVRAPI::setTime(int diff)
{
    dvrTrace("TDVRAPI::setTime diff:%d\n", diff);
    if (diff > -2 && diff < 2) return;
    DalSysSetTime(DalSysGetTime() + qint64(diff));
}

qint64 TDVRAPI::clockSeconds() const
{
    return qint64(DalSysGetTime());
}

// Picks the seconds out of a line shaped like "Www Mmm dd 10:20:37 ... seconds", here 37. A line
// of another shape gives 0, the same value as a true second 0.
int bridge::parseRtcLine(const QByteArray& line)
{
    const QByteArray first = line.left(1000);
    if (!first.contains("seconds")) return 0;
    int sec = 0;
    // The starred fields are read but not stored or counted, so a full match returns 1.
    if (std::sscanf(first.constData(), "%*3s %*3s %*2d %*2d:%*2d:%2d", &sec) != 1) return 0;
    return sec;
}

// Runs hwclock and waits for it, so the calling thread can be held up for some seconds.
int TDVRAPI::rtcSeconds()
{
    QProcess p;
    p.start(QStringLiteral("hwclock"), {QStringLiteral("-r")}, QIODevice::ReadOnly);
    // Covers a program that did not start, hangs for more than 5 seconds or crashed. It is killed
    // and waited for, so that no process is left running, and the answer is 0.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished(1000);
        return 0;
    }
    const QByteArray out = p.readAllStandardOutput();
    // Only the first line is parsed; output without a line break is taken whole.
    const int nl = out.indexOf('\n');
    return bridge::parseRtcLine(nl < 0 ? out : out.left(nl));
}

// Appends at the end while Netpack::result takes from the front, so the PC gets the texts in
// order. Both sides hold resultsLock.
void TDVRAPI::queueTestResult(const QString& text)
{
    QMutexLocker lock(&m_jobs.resultsLock.mutex);
    m_jobs.testResults.append(text);
}

// Ends a test at once or with its result: status text, the peer's copy, the flags, the hide.
void TDVRAPI::endTest(TDVRAPI* api, const QString& title, const QString& text, bool keepForPeer)
{
    emit api->sg_dvrNotify(SIG_STATUS_TEXT, 0, 0, 0, title, text);
    // The text must be queued before nTestNet is cleared. Otherwise a poll in between would find
    // an empty queue and no running test, and the PC would take the test as finished without a
    // result.
    if (keepForPeer && api->m_jobs.nTestNet) api->queueTestResult(text);
    // From here on beginTest admits the next test.
    api->m_jobs.nTest = 0;
    api->m_jobs.nTestNet = 0;
    emit api->sg_dvrNotify(SIG_STATUS_HIDE, 2000, 0, 0, QString(), QString());
}

// The common start of a test: false (after "DVR Busy!!") when another one runs.
bool TDVRAPI::beginTest(TDVRAPI* api, const QString& title)
{
    if (api->m_jobs.nTest) {
        emit api->sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, title, TString::uiText(TXT_BUSY));
        return false;
    }
    // Stays set after the test method returns. It is cleared by endTest, or by a service update in
    // runNese.
    api->m_jobs.nTest = 1;
    emit api->sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, title, TString::uiText(TXT_PLEASE_WAIT));
    return true;
}

// Returns 0 only when another test is running. A return of 1 means the test was taken on, even if
// it has already ended with an error text.
int TDVRAPI::testEmail()
{
    dvrTrace("======== TDVRAPI::testEmail m_nTest:%d ============\n", m_jobs.nTest);
    const QString title = TString::uiText(TXT_EMAIL_TEST);
    if (!beginTest(this, title)) return 0;
    dvrTrace("======== TDVRAPI::testEmail emit sg_dvrNotify ============\n");
    // Sends the edited settings to the layer first. Its success also shows that both sections
    // exist, so the pointers fetched below can be used without another check.
    if (!emailSetdevice(0)) {
        endTest(this, title, TString::uiText(TXT_INVALID), true);
        return 1;
    }
    const auto* email = dvrprops::section<IDX_PROP_EMAIL>(0);
    const auto* addr = dvrprops::section<IDX_PROP_NETADDR>(0);
    const EmailCfg rec = emailRecord(*email, *addr);
    const int r = DalNeseTestEmail(&rec);
    dvrTrace("DalNeseTestEmail => %d\n", r < 0 ? 1 : 0);
    // Only an immediate failure ends the test here. Otherwise it stays open until
    // CBT_NESE_EMAIL_OK or CBT_NESE_EMAIL_FAIL arrives.
    if (r < 0) endTest(this, title, TString::uiText(TXT_FAILED), true);
    return 1;
}

// Starts the query against the server of the edit copy. The end comes through the CBT_NESE_NTP_OK
// or CBT_NESE_NTP_FAIL callback.
int TDVRAPI::syncNtp()
{
    dvrTrace("======== TDVRAPI::syncNtp m_nTest:%d ============\n", m_jobs.nTest);
    if (!beginTest(this, TString::uiText(TXT_NTP_SYNC))) return 0;
    const auto* dt = dvrprops::section<IDX_PROP_DT>(0);
    // The temporary made by field lives until the end of this statement, so the pointer is valid
    // during the call but not after it.
    DalNeseTestNtp(dt ? field(dt->server).constData() : "");
    return 1;
}

int TDVRAPI::testUpnp()
{
    dvrTrace("======== TDVRAPI::testUpnp  m_nTest:%d ============\n", m_jobs.nTest);
    const QString title = TString::uiText(TXT_UPNP_TEST);
    if (!beginTest(this, title)) return 0;
    dvrTrace("======== TDVRAPI::testUpnp emit sg_dvrNotify ============\n");
    const auto* port = dvrprops::section<IDX_PROP_NETPORT>(0);
    // Without a port section the test is sent with all ports 0.
    const UpnpPorts ports = port ? UpnpPorts{port->watch, port->search, port->setup, port->web} : UpnpPorts{};
    if (DalNeseTestUpnp(&ports) < 0) endTest(this, title, TString::uiText(TXT_FAILED), false);
    return 1;
}

int TDVRAPI::testDdns()
{
    dvrTrace("======== TDVRAPI::testDdns  m_nTest:%d ============\n", m_jobs.nTest);
    const QString title = TString::uiText(TXT_DDNS_TEST);
    if (!beginTest(this, title)) return 0;
    dvrTrace("======== TDVRAPI::testDdns emit sg_dvrNotify ============\n");
    const auto* ddns = dvrprops::section<IDX_PROP_DDNS>(0);
    DdnsCfg rec;
    // A missing section or a service type unknown to ddnsRecord ends the test at once, before the
    // layer is asked.
    if (!ddns || !ddnsRecord(*ddns, -1, &rec)) {
        endTest(this, title, TString::uiText(TXT_FAILED), false);
        return 1;
    }
    dvrTrace("DalNeseSetDdns => %d\n", 0);
    if (DalNeseTestDdns(&rec) < 0) endTest(this, title, TString::uiText(TXT_FAILED), false);
    return 1;
}

// Receives the results of the network services. The *_OK and *_FAIL types close a test through
// endTest, while the update types report a change of a running service.
int TDVRAPI::runNese(int type, const void* info, const char* state)
{
    dvrTrace("TDVRAPI::runNese.. type:%d info:%08x state:%s\n", type, unsigned(quintptr(info)), state ? state : "");
    const QString message = state ? QString::fromUtf8(state) : QString();
    auto serverTime = [&](int code) {
        if (!info) return;
        // info is read as a 32-bit time through memcpy, which sets no demands on its alignment.
        int32_t t32;
        std::memcpy(&t32, info, sizeof t32);
        const qint64 t = t32;
        // Deviations of up to 3 seconds are not reported: a server time 3 seconds ahead is
        // ignored, one 4 seconds ahead is passed on.
        if (std::llabs(t - DalSysGetTime()) > 3) notify(code, int(t32), 4);
    };
    // An update also closes an open test and hands its text to a waiting PC, but without the
    // status text and hide notifications of endTest.
    auto serviceUpdate = [&](int sig, int val1, const QString& text) {
        emit sg_dvrNotify(sig, val1, 0, 0, TString::uiText(TXT_SETUP), text);
        if (m_jobs.nTestNet) queueTestResult(text);
        m_jobs.nTest = 0;
        m_jobs.nTestNet = 0;
    };
    QString text;
    switch (type) {
    case CBT_NESE_NTP_UPDATE:
        serverTime(SIG_NTP_TIMECHANGE);
        break;
    case CBT_NESE_NTP_OK:
        // The time difference is reported before the test is closed, and also when it turns out
        // too small to notify.
        serverTime(SIG_NTP_TESTCHANGE);
        endTest(this, TString::uiText(TXT_NTP_SYNC), TString::uiText(TXT_SUCCESS), true);
        break;
    case CBT_NESE_NTP_FAIL:
        endTest(this, TString::uiText(TXT_NTP_SYNC), TString::uiText(TXT_FAILED), true);
        break;
    case CBT_NESE_DDNS_UPDATE:
    case CBT_NESE_DDNS_UPDATE2:
        dvrTrace("CBT_NESE_DDNS_UPDATEXxx\n");
        // Refreshes the stored DDNS result and supplies the text that is shown and queued.
        checkDdns(text);
        serviceUpdate(SIG_NET_DDNS, 0, text);
        break;
    case CBT_NESE_DDNS_OK:
    case CBT_NESE_DDNS_FAIL:
        checkDdns(text);
        emit sg_dvrNotify(SIG_NET_DDNS, 0, 0, 0, TString::uiText(TXT_DDNS_TEST), text);
        endTest(this, TString::uiText(TXT_DDNS_TEST), text, true);
        break;
    // Only passes on the progress text; the test flags stay set until an OK or FAIL type follows.
    case CBT_NESE_EMAIL_STATE:
        emit sg_dvrNotify(SIG_EMAIL_RESULT, 0, 0, 0, QString(), message);
        break;
    case CBT_NESE_EMAIL_OK:
    case CBT_NESE_EMAIL_FAIL:
        endTest(this, TString::uiText(TXT_EMAIL_TEST),
                TString::uiText(type == CBT_NESE_EMAIL_OK ? TXT_SUCCESS : TXT_FAILED), true);
        break;
    case CBT_NESE_UPNP_UPDATE:
    case CBT_NESE_UPNP_UPDATE2:
        checkUpnp(text);
        serviceUpdate(SIG_NET_UPNP, 1, text);
        break;
    case CBT_NESE_UPNP_OK:
    case CBT_NESE_UPNP_FAIL:
        checkUpnp(text);
        emit sg_dvrNotify(SIG_NET_UPNP, 1, 0, 0, TString::uiText(TXT_UPNP_TEST), text);
        endTest(this, TString::uiText(TXT_UPNP_TEST), text, true);
        break;
    default:
        break;
    }
    return 0;
}

// Handles the events of the network layer. a, b and c change their meaning with kind: c is a
// version, a byte count, a link state or a packed address.
int TDVRAPI::runNet(int kind, void* a, void* b, int c)
{
    dvrTrace("runNet.. type:%04x \n", kind);
    switch (kind) {
    case CBT_NET_SET: {
        dvrTrace("============= runNetpack net set ============");
        // After an address change the stored address is read again first, then the port mapping
        // and DDNS are renewed from the live settings, and the window is told last.
        checkIp();
        const auto* port = dvrprops::section<IDX_PROP_NETPORT>(1);
        upnpSet(port ? port->upnp : 0, 1);
        ddnsSetdevice();
        emit sg_dvrNotify(SIG_NET_ADDR, 0, 0, 0, QString(), QString());
        return 0;
    }
    case CBT_NET_FU_START: {
        dvrTrace("CBT_NET_FU_START.. data:%d\n", c);
        if (c != 0) {
            char answer[128] = {};
            DalCmd("gigabit-enabled", answer, sizeof answer);
            answer[sizeof answer - 1] = '\0';
            // a gigabit board takes no firmware older than 1.0.2.0
            if (std::strstr(answer, "yes") && c <= 1019) {
                dvrTrace("not supported version!!\n");
                emit sg_dvrNotify(SIG_STATUS_SHOW, 0, 0, 0, TString::uiText(TXT_UPGRADE),
                                  QStringLiteral("Under version 1.0.2.0 not permitted!!"));
                emit sg_dvrNotify(SIG_STATUS_HIDE, 3000, 0, 0, QString(), QString());
                // A negative return refuses the upgrade, and netFustart is not called.
                return -1;
            }
        }
        dvrTrace("CBT_NET_FU_START.. --1--\n");
        return netFustart();
    }
    case CBT_NET_FU_END:
        return netFuend(static_cast<const char*>(a), c);
    case CBT_NET_FU_STOP:
        emit sg_dvrNotify(SIG_STATUS_TEXT, 0, 0, 0, TString::uiText(TXT_UPGRADE), TString::uiText(TXT_STOP_BY_USER));
        emit sg_dvrNotify(SIG_FU_FAILED, 0, 0, 0, QString(), QString());
        return 0;
    case CBT_NET_PACKET: {
        // c is the number of bytes the layer delivered; a head that claims more is not read
        if (!a || !b || c < 8) return 0;
        const auto* p = static_cast<const uchar*>(a);
        const int cmd = netpack::readBe16(p + 2);
        const quint32 length = netpack::readBe32(p + 4);
        auto* reply = static_cast<NetReply*>(b);
        // c is at least 8 here, so the difference is not negative. With 20 bytes delivered a
        // claimed length of 12 passes and 13 is refused; the comparison is unsigned, so a huge
        // claim cannot appear negative.
        if (length > quint32(c - 8)) {
            dvrTrace("runNet.. packet %04x claims %u bytes, %d delivered\n", cmd, length, c - 8);
            reply->len = 0;
            return 0;
        }
        return runNetpack(cmd, int(length), p + 8, reply);
    }
    case CBT_NET_LINK:
        emit sg_dvrNotify(SIG_NET_CABLE, c != 0, 0, 0, QString(), QString());
        writeLog(c ? LOG_CABLE_CONNECTED : LOG_CABLE_DISCONNECTED, nullptr, nullptr);
        return 0;
    case CBT_NET_LOGIN_FAIL: {
        // the user id as the PC gave it, and "LogIn failed" with the PC's address
        const QByteArray user = QByteArray(a ? static_cast<const char*>(a) : "").left(19);
        // The address is packed into c with its first part in the lowest byte: 0x04030201 is
        // logged as 1.2.3.4. The masks also remove the sign bits when the top byte is 0x80 or
        // more.
        const QByteArray what = (TString::uiText(TXT_LOGIN_FAILED) + QStringLiteral(" %1.%2.%3.%4")
                                                                        .arg(c & 0xff)
                                                                        .arg(c >> 8 & 0xff)
                                                                        .arg(c >> 16 & 0xff)
                                                                        .arg(c >> 24 & 0xff))
                                    .toUtf8();
        writeLog(LOG_NET_CONNECT, user.constData(), what.constData());
        return 0;
    }
    default:
        return 0;
    }
}

// Static entry point for the layer's service callback. ctx has to be the TDVRAPI object; a null
// ctx is only traced.
int TDVRAPI::CbNese(void* ctx, int type, const void* info, const char* state)
{
    dvrTrace("======== CbNese : %x %d %s========\n", unsigned(quintptr(ctx)), type, state ? state : "");
    if (ctx) static_cast<TDVRAPI*>(ctx)->runNese(type, info, state);
    return 0;
}

// Like CbNese, but the result of runNet goes back to the layer, which is how a refused upgrade
// reaches it. Without an object the answer is 0.
int TDVRAPI::CbNet(void* ctx, int type, const void* data, void* reply, int value)
{
    dvrTrace("======== CbNet start: %x %d ========\n", unsigned(quintptr(ctx)), type);
    const int r = ctx ? static_cast<TDVRAPI*>(ctx)->runNet(type, const_cast<void*>(data), reply, value) : 0;
    dvrTrace("======== CbNet end ========\n");
    return r;
}
