// Remote-setup packets of a PC: capability, information and result answers, uploaded settings into the edit copy,
// and the notifications through which the main window applies, previews and tests them. Network thread.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/dvrtrace.h"
#include "dvr/tdvrapi-dal/netpack.h"

#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/textconv.h"
#include "root/dvrpath.h"

#include <QFile>

#include <cstring>

using namespace netpack;

namespace
{

// Carries out one remote-setup request per call. runNetpack empties the reply, lets parse decode
// the payload, takes m_settingsLock and calls the step that Netpack::find returns for the command.
// Steps that bring settings write them through storeSection into the edit copy before they notify,
// so whoever handles the notification finds the new values there. Steps that answer fill nr->buf
// in big-endian order and set nr->len, and a length left at 0 means no answer. A test spans
// several requests: test arms it, and later result requests fetch the texts queued in m_jobs.
static_assert(sizeof(ColorProp) == 80 && sizeof(PrivacyProp) == 1440 && sizeof(AudioProp) == 84);
// The sizes must equal those in the layout tables of netpackparse.cpp, because storeSection copies
// a wire image straight over the struct. A changed struct stops the build here instead of shifting
// fields on the wire.
static_assert(sizeof(MotionProp) == 1528 && sizeof(PtzProp) == 800 && sizeof(NetPortProp) == 12);
static_assert(sizeof(DdnsProp) == 320 && sizeof(EmailProp) == 472 && sizeof(DateTimeProp) == 140);
// Section ids are pinned as well as sizes: runImage and testImage pair each image with one of
// these ids.
static_assert(IDX_PROP_COLOR == 6 && IDX_PROP_PRIVATE == 13 && IDX_PROP_AUDIO == 14 && IDX_PROP_MOTION == 15);
static_assert(IDX_PROP_PTZ == 18 && IDX_PROP_NETPORT == 22 && IDX_PROP_EMAIL == 23 && IDX_PROP_DDNS == 25);
static_assert(IDX_PROP_DT == 26);

// Replaces a section of the edit copy with an image from the wire.
void storeSection(int idx, Image image, const uint8_t* body, size_t size)
{
    // A missing section or a size that differs from the section's own drops the image without a
    // trace. A colour image, for example, must be exactly 80 bytes.
    void* dst = props::sectionBytes(idx, 0);
    if (!dst || size != size_t(TProperty::sectionSize(idx))) return;
    // The byte order is converted in a private copy, since body points into the received packet
    // and is read-only.
    QByteArray host(reinterpret_cast<const char*>(body), int(size));
    toHost(image, reinterpret_cast<uint8_t*>(host.data()), size);
    std::memcpy(dst, host.constData(), size);
    // the image is taken as it comes, then held to the ranges the settings file is read with
    g_obj.config->mend(idx);
}

// Exclusive upper bound for a camera number taken from a packet. With 4 videos in the edit copy, 0
// to 3 pass and 4 is refused; a negative count becomes 0 and refuses them all.
int editVideos()
{
    return std::clamp(dvrprops::videos(0), 0, int(kDvrCameras));
}

// Appends a record to the reply in wire order.
template <typename Record> void reply(NetReply* nr, const Record& rec, Image image)
{
    // The first 4 bytes of the buffer hold the request kind, which info writes beforehand, so the
    // record has to fit in what remains.
    static_assert(sizeof(Record) + 4 <= DAL_NET_REPLY_SIZE);
    std::memcpy(nr->buf + 4, &rec, sizeof rec);
    // Conversion runs on the copy in the buffer, so the bridge's own record stays in host order.
    toWire(image, nr->buf + 4, sizeof rec);
    // The length covers the kind as well: a 32-byte position record gives 36.
    nr->len = 4 + sizeof rec;
}

} // namespace

// The commands of a remote-setup packet, one step each; runNetpack finds the step through the table of `find`.
struct TDVRAPI::Netpack {
    using Fn = void (*)(TDVRAPI& api, const Request& r, NetReply* nr);
    // Returns nullptr for a command without a row.
    static Fn find(int command);

    // Answers with one line of text naming the files a PC can fetch. Without a device section both
    // name parts are empty and the conf entry reads "/tmp/-.conf".
    static void caps(TDVRAPI&, const Request&, NetReply* nr)
    {
        const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
        // oem and model are fixed fields that may fill their whole array without a NUL, hence
        // strnlen.
        const QByteArray oem = dev ? QByteArray(dev->oem, int(strnlen(dev->oem, sizeof dev->oem))) : QByteArray();
        const QByteArray model =
            dev ? QByteArray(dev->model, int(strnlen(dev->model, sizeof dev->model))) : QByteArray();
        const QByteArray text =
            "dll:/tmp/kolvi.dll conf:/tmp/" + oem + '-' + model + ".conf img:/dvr/img_res.png log:/dvr/SYSTEM.log";
        // One byte is kept back for the NUL, which is counted in the reply length.
        const int n = std::min(text.size(), DAL_NET_REPLY_SIZE - 1);
        std::memcpy(nr->buf, text.constData(), size_t(n));
        nr->buf[n] = 0;
        nr->len = uint32_t(n + 1);
    }
    // Serves both APP_OK and APP_APPLY. The file is loaded into the settings first, then the
    // window is notified, and the upload is deleted last because reload still needs it.
    static void apply(TDVRAPI& api, const Request& r, NetReply*)
    {
        const std::string uploads = DalNetUploadDir() ? DalNetUploadDir() : "";
        // Only a file below the upload folder is loaded or removed. An empty folder name makes
        // insideFolder return false, so without an upload folder nothing is touched.
        const bool inside = insideFolder(r.path, uploads);
        if (!inside) dvrTrace("runNetpack.. upload outside %s refused\n", uploads.c_str());
        if (inside && g_obj.config) g_obj.config->reload(QString::fromStdString(r.path));
        // The last argument tells the outcomes apart: 1 for OK, the type sent by the PC for APPLY,
        // and 2 from cancel.
        api.notify(SIG_NET_SETUP, 0, 0, r.command == DNPC_RS_APP_OK ? 1 : int(r.kind));
        if (inside) QFile::remove(dvrPath(QString::fromStdString(r.path)));
    }
    static void cancel(TDVRAPI& api, const Request&, NetReply*) { api.notify(SIG_NET_SETUP, 0, 0, 2); }
    // Previews one change in the edit copy. Depending on the action the new value is in val1 and
    // val2 or in a whole section image; the notification at the end goes out for each action, even
    // one whose camera number was refused.
    static void run(TDVRAPI& api, const Request& r, NetReply*)
    {
        const int act = int(r.kind);
        dvrTrace("DNPC_RS_APP_RUN.. act_type:%d arg_val1:%d arg_val2:%d\n", act, r.val1, r.val2);
        // val1 is a camera number only for some actions, so the result is tested in those branches
        // and not up front. For the OSD action val1 is the alpha value.
        const bool camOk = r.val1 >= 0 && r.val1 < editVideos();
        if (act == Act_OsdAlpha) {
            auto* osd = props::section<IDX_PROP_OSD>(0);
            if (osd) {
                osd->alpha = r.val1;
                // mend runs after the raw value is stored and brings it back into the permitted
                // range.
                g_obj.config->mend(IDX_PROP_OSD);
            }
        } else if (act >= Act_ColorBright && act <= Act_ColorHue) {
            auto* color = props::section<IDX_PROP_COLOR>(0);
            if (color && camOk) {
                // The colour actions are consecutive and in the order of the bytes of an entry, so
                // the difference selects the byte: Act_ColorBright + 2 with val1 3 writes byte 2
                // of camera 3. Reordering either the enum or the entry breaks this.
                reinterpret_cast<uint8_t*>(&color->entry[r.val1])[act - Act_ColorBright] = uint8_t(r.val2);
                g_obj.config->mend(IDX_PROP_COLOR);
            }
        } else if (act == Act_PrivacyArea || act == Act_MotionArea || act == Act_MotionSens) {
            if (camOk) {
                // The image replaces the section for all cameras, but only the camera in val1 is
                // pushed to the device. The store comes first because the push is meant to use the
                // edited values.
                storeSection(r.section, r.image, r.body, r.bodySize);
                api.remoteCameraPush(act, r.val1);
            }
        } else if (act == Act_MotionTrace) {
            if (camOk) api.remoteCameraPush(act, r.val1);
        } else if (r.section >= 0) {
            storeSection(r.section, r.image, r.body, r.bodySize);
        }
        api.notify(SIG_NET_RS_SET, r.val1, r.val2, act);
    }
    static void info(TDVRAPI& api, const Request& r, NetReply* nr)
    {
        // The kind is echoed first so that the PC can match the answer. An unknown kind gets just
        // these 4 bytes.
        writeBe32(nr->buf, r.kind);
        nr->len = 4;
        QMutexLocker lock(&api.m_net.lock.mutex); // the refresh and the copy are one step
        QString text;
        switch (r.kind) {
        case Act_InfoMotion:
            reply(nr, api.m_live.motionTrace, Image::MotionTrace);
            break;
        case Act_InfoPos:
            DalPosScan(&api.m_net.posInfo);
            reply(nr, api.m_net.posInfo, Image::PosInfo);
            break;
        case Act_InfoDhcp:
            // checkIp and getClientInfo lock this same mutex again, so it has to be one that the
            // owning thread may lock twice.
            api.checkIp();
            reply(nr, api.m_net.dhcpInfo, Image::None);
            break;
        case Act_InfoUpnp:
            // Only the refreshed m_net record is sent; the display text that the check hands back
            // is not used here.
            api.checkUpnp(text);
            reply(nr, api.m_net.upnpResult, Image::UpnpResult);
            break;
        case Act_InfoDdns:
            api.checkDdns(text);
            reply(nr, api.m_net.ddnsResult, Image::DdnsResult);
            break;
        case Act_InfoNet:
            api.getClientInfo();
            reply(nr, api.m_net.netStatus, Image::NetStatus);
            break;
        case Act_InfoStrg:
            reply(nr, api.storage().strgInfo, Image::StrgInfo);
            break;
        case Act_InfoSmart:
            reply(nr, api.storage().smartInfo, Image::SmartInfo);
            break;
        default:
            break;
        }
    }
    static void test(TDVRAPI& api, const Request& r, NetReply* nr)
    {
        nr->len = 4;
        // A running test, local or remote, is not disturbed: the answer is 0 and its queue and
        // settings stay as they are. An answer of 1 means the request was accepted.
        if (api.m_jobs.nTest) {
            writeBe32(nr->buf, 0);
            return;
        }
        if (r.section >= 0) storeSection(r.section, r.image, r.body, r.bodySize);
        writeBe32(nr->buf, 1);
        // Set before the notification, so that a test which ends at once still queues its text for
        // the PC. nTest itself is set by beginTest.
        api.m_jobs.nTestNet = 1;
        {
            QMutexLocker lock(&api.m_jobs.resultsLock.mutex);
            // Leftover texts of an earlier test would otherwise be returned as the first result of
            // this one.
            api.m_jobs.testResults.clear();
        }
        api.notify(SIG_NET_RS_TEST, r.val1, r.val2, int(r.kind));
    }
    // Polled by the PC, one text per call. An empty queue gives length 1 with an empty string
    // while the test runs, and length 0 once it is over.
    static void result(TDVRAPI& api, const Request&, NetReply* nr)
    {
        QMutexLocker lock(&api.m_jobs.resultsLock.mutex);
        if (!api.m_jobs.testResults.isEmpty()) {
            // the oldest queued text, cut to whole characters
            QByteArray text = api.m_jobs.testResults.takeFirst().toUtf8();
            text.truncate(utf8PrefixLength(text.constData(), text.size(), DAL_NET_REPLY_SIZE - 1));
            std::memcpy(nr->buf, text.constData(), size_t(text.size()));
            nr->buf[text.size()] = 0;
            nr->len = uint32_t(text.size() + 1);
        } else {
            nr->buf[0] = 0;
            nr->len = api.m_jobs.nTestNet ? 1 : 0;
        }
        dvrTrace("DNPC_RS_APP_RESULT.. m_nTestNet:%d len:%u buf:%s\n", int(api.m_jobs.nTestNet), nr->len,
                 nr->len ? reinterpret_cast<const char*>(nr->buf) : "");
    }
    static void userMin(TDVRAPI& api, const Request&, NetReply* nr)
    {
        int layout = 0, page = 0;
        api.remoteLayout(&layout, &page);
        writeBe32(nr->buf, uint32_t(layout));
        writeBe32(nr->buf + 4, uint32_t(page));
        nr->len = 8;
    }
    static void userSet(TDVRAPI& api, const Request& r, NetReply*) { api.remoteShowLayout(r.val1, r.val2); }
};

// Linear search over the table. A new command needs a row here and a case in parse, since parse
// rejects what it does not know before this is reached.
TDVRAPI::Netpack::Fn TDVRAPI::Netpack::find(int command)
{
    struct Row {
        int command;
        Fn fn;
    };
    static const Row kRows[] = {
        {DNPC_RS_CAPS, &caps},         {DNPC_RS_APP_OK, &apply},      {DNPC_RS_APP_APPLY, &apply},
        {DNPC_RS_APP_CANCEL, &cancel}, {DNPC_RS_APP_RUN, &run},       {DNPC_RS_APP_INFO, &info},
        {DNPC_RS_APP_TEST, &test},     {DNPC_RS_APP_RESULT, &result}, {DNPC_RS_USER_MIN, &userMin},
        {DNPC_RS_USER_SET, &userSet},
    };
    for (const Row& r : kRows)
        if (r.command == command) return r.fn;
    return nullptr;
}

int TDVRAPI::runNetpack(int cmd, int len, const uchar* data, NetReply* nr)
{
    dvrTrace("runNetpack.. cmd:%04x len:%d\n", cmd, len);
    if (!nr) return 0;
    // Cleared before any exit below, so an ignored packet leaves an empty reply and not the
    // content of an earlier one.
    nr->len = 0;
    // A negative length counts as 0. The decoded request may point into data, which therefore has
    // to stay valid until the step returns.
    const Request r = parse(cmd, data, len > 0 ? size_t(len) : 0);
    if (!r.ok) return 0;
    // one remote-setup request at a time with the settings-apply thread
    std::lock_guard<std::mutex> settings(m_settingsLock);
    if (const Netpack::Fn fn = Netpack::find(r.command)) fn(*this, r, nr);
    return 0;
}

// Pushes one camera's edited privacy or motion settings, or starts its motion trace.
void TDVRAPI::remoteCameraPush(int act, int cam)
{
    switch (act) {
    case Act_PrivacyArea:
        setPrivacy(cam, 0);
        break;
    case Act_MotionArea:
    case Act_MotionSens:
        motionArea(cam);
        break;
    case Act_MotionTrace:
        motionTrace(cam);
        break;
    default:
        break;
    }
}

void TDVRAPI::remoteLayout(int* layout, int* page)
{
    *layout = m_live.layout;
    *page = m_live.sw;
}

// Target of USER_SET: val1 arrives as layout and val2 as page, the same pair that remoteLayout
// reports for USER_MIN.
void TDVRAPI::remoteShowLayout(int layout, int page)
{
    dispLayout(layout, page);
}
