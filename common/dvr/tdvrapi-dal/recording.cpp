// Capabilities, output resolution, video standard and recording control.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "caps/devcaps.h"
#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "root/dvrpath.h"
#include "app/props_record.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace
{

// Estimates recording rates, reports the output size and passes encoder, resolution and alpha
// requests to the device layer. Both estimates fetch the encoder's capabilities once per call and
// leave the formula to streamRate. initVideoType keeps the device's video standard and a marker
// file in step: an answer of "pal" creates the marker, "none" is settled by whether it exists, and
// other answers remove it.
const char kPalMarker[] = "/dvr/video-type-pal";

// Bytes per second of one stream, with the encoder's capabilities already read.
double streamRate(const EncoderCaps& enc, int ref_fps, int res, int quality, double fps)
{
    // the rate of quality 0..2 at the reference frame rate; any other quality takes the lowest
    static const double kBase[] = {2600000.0, 2300000.0, 2000000.0};
    if (ref_fps == 0) return 0.0;
    const double base = quality >= 0 && quality < 3 ? kBase[quality] : 1700000.0;
    // For quality 0 at 15 of 30 frames and res 0 this gives 2600000 * 15 / 30 * 1.2 = 1560000. The
    // reduced frame rate raises it to 2184000, and the final 0.125 turns bits into 273000 bytes,
    // before the resolution weight.
    double rate = base * fps / double(ref_fps) * 1.2;
    // Applied once, even when both conditions hold.
    if (res > 0 || fps < ref_fps) rate *= 1.4;
    return rate * resolutionWeight(enc, res) * 0.125;
}

} // namespace

// Callers pass null for the parts they don't need. vout goes to both calls, so what the second one
// writes stands.
int TDVRAPI::getCaps(BoardCaps* board, EncoderCaps* enc, VoutCaps* vout)
{
    DalGetCaps(board, enc, vout);
    DalVoutGetCaps(vout);
    return 0;
}

double TDVRAPI::estimateStreamRate(int ref_fps, int res, int quality, double fps)
{
    if (ref_fps == 0) return 0.0;
    EncoderCaps enc{};
    getCaps(nullptr, &enc, nullptr);
    return streamRate(enc, ref_fps, res, quality, fps);
}

// Disabled cameras add nothing to the sum, and the closing factor of 1.2 comes on top of the one
// inside streamRate. entries may be null, which gives 0.
double TDVRAPI::estimateRecordRate(const RecordEntry* entries)
{
    const int videos = std::min(dvrprops::videos(0), int(kRecordCameras));
    if (videos < 1 || !entries) return 0.0;
    EncoderCaps enc{};
    getCaps(nullptr, &enc, nullptr);
    const double sum = sumRecorded(
        entries, videos, [](int i) { return !dvrprops::cameraDisabled(0, i); },
        [&](int res, int fidx, int quality) {
            return streamRate(enc, enc.ref_fps, res, quality, frameRateAt(enc, fidx));
        });
    return sum * 1.2;
}

QSize TDVRAPI::outputSize(int copy)
{
    VoutCaps vout{};
    getCaps(nullptr, nullptr, &vout);
    const int res = dvrprops::displayRes(copy);
    // The index must fit the ten resolutions accepted here. The invalid size returned otherwise
    // has width -1, which makes startPbPip use its caller's position.
    if (res < 0 || res >= 10) return QSize();
    return QSize(vout.res2_w[res], vout.res2_h[res]);
}

void TDVRAPI::setVgaRes(int res)
{
    // A negative res stands for the resolution in the settings.
    if (res < 0) res = dvrprops::displayRes(1);
    DalVoutSetVgaRes(0, res);
    DalVoutSetViw(0, 1, -1, -1);
    char text[2] = {dvrprops::displayRatio(1) ? '1' : '0', '\0'};
    DalCmd("full-screen-4:3", text, 0);
}

int TDVRAPI::initVideoType()
{
    char vtype[12] = {};
    DalCmd("get-video-type", vtype, sizeof vtype);
    // The strstr calls below need a closing zero, whatever the device wrote.
    vtype[sizeof vtype - 1] = '\0';
    dvrTrace("initVideoType.. sz_vtype:%s\n", vtype);
    const QString marker = dvrPath(QString::fromLatin1(kPalMarker));
    char pal[4] = {'p', 'a', 'l', '\0'};
    if (std::strstr(vtype, "none")) {
        if (QFile::exists(marker)) DalCmd("video-type", pal, sizeof pal);
    } else if (std::strstr(vtype, "pal")) {
        DalCmd("video-type", pal, sizeof pal);
        if (!QFile::exists(marker)) {
            QFile f(marker);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("pal\n");
        }
    } else if (QFile::exists(marker)) {
        QFile::remove(marker);
    }
    return 0;
}

void TDVRAPI::startEncoder()
{
    // A negative disk number leaves the encoder unstarted, but the check below runs either way.
    if (m_storage.diskCheck.disk >= 0) {
        const int r = DalEncrStart();
        dvrTrace("DalEncrStart => %d\n", r);
    }
    Db6CheckSd(&m_storage.diskCheck);
}

int TDVRAPI::encStop()
{
    return DalEncrStop();
}

int TDVRAPI::encRefresh()
{
    return DalEncrRefresh();
}

int TDVRAPI::runPanic(int panic)
{
    dvrTrace("runPanic.. panic:%d\n", panic);
    DalEncrRefresh();
    return 0;
}

void TDVRAPI::checkDead()
{
    DalCheckDead();
}

int TDVRAPI::numLayoutBigCam(int layout)
{
    const int num = DalVoutNumBigCell(layout);
    dvrTrace("numLayoutBigCam.. lay:%d num:%d\n", layout, num);
    return num;
}

int TDVRAPI::alphaFill(int x, int y, int w, int h, int alpha)
{
    dvrTrace("alphaFill x:%d y:%d wid:%d hi:%d alpha:%d\n", x, y, w, h, alpha);
    // A negative alpha means level 0 where the output has alpha, and no change where it has none.
    if (alpha < 0) {
        if (!m_caps.vout.alpha) return 0;
        alpha = 0;
    }
    return setAlpha(x, y, w, h, alpha);
}

int TDVRAPI::setAlpha(int x, int y, int w, int h, int level)
{
    dvrTrace("AlphaFill!! dx:%d dy:%d w:%d h:%d level:%d, %d\n", x, y, w, h, level, 7 - level);
    // The device counts the other way round: level 0 is sent as 7 and level 7 as 0.
    DalVoutSetAlpha(x, y, w, h, 7 - level);
    return 0;
}
