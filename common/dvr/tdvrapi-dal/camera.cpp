// Per-camera picture settings to the device: names, off and covert flags, the spot output's name pictures,
// colour, motion detection and privacy zones.
#include "dvr/tdvrapi.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/setupacts.h"
#include "dvr/dvrtrace.h"

#include "app/optionlists.h"
#include "app/props_camera.h"
#include "app/props_display.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// Carries camera settings from the property sections to the device, camera by camera.
// selectCameras turns a call's camera number into a range, and a missing section or camera ends
// the call before the device is touched. The argument of dvrprops::section picks one of two copies
// of the settings, so callers decide which copy reaches the device. Name pictures take a longer
// path: camSetdevice draws the names, then spotOsd converts the pictures in m_live.namePic under
// m_picLock and sends them. A pixel takes two bytes, hence a pitch of 240 bytes for 120 columns.
const int kSpotW = 120, kSpotH = 20, kSpotPitch = kSpotW * 2;

// The cameras a call selects: every camera for a negative ch, else ch when it exists; [first, end).
bool selectCameras(int ch, int count, int& first, int& end)
{
    // With 16 cameras, -1 gives [0, 16), 3 gives [3, 4) and 16 gives false, leaving first and end
    // as they were.
    if (ch < 0) {
        first = 0;
        end = count;
        return true;
    }
    if (ch >= count) return false;
    first = ch;
    end = ch + 1;
    return true;
}

// The value the device takes for a motion sensitivity index (Low 2, Mid 1, High 0).
int sensValue(int idx)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_MOTION_SENS, idx) : 0;
}

// One pixel of a name picture in YUYV: (Y << 8) | chroma, Cb on even columns and Cr on odd ones; 0 transparent.
uint16_t yuyvPixel(QRgb px, int col)
{
    const uint32_t rgb = px & 0xFFFFFFu;
    // Zero is the transparent value, so black and the near-black 0x010101 both vanish, whatever
    // their alpha.
    if (px == 0xFF010101u || px == 0xFF000000u || rgb == 0 || rgb == 0x010101u) return 0;
    const int r = qRed(px), g = qGreen(px), b = qBlue(px);
    // The weights are fractions of 65536 and 32768 rounds the result. Pure red gives Y = 76.
    const int y = std::min((19595 * r + 38469 * g + 7471 * b + 32768) >> 16, 255);
    const int c = col % 2 == 0 ? ((32768 * b - 11058 * r - 21704 * g + 32768) >> 16) + 128
                               : ((32768 * r - 27439 * g - 5330 * b + 32768) >> 16) + 128;
    // The clamp is needed at full colour: pure red gives 85 on an even column but 256 on an odd
    // one, which must become 255. The two pixels are 0x4C55 and 0x4CFF.
    return uint16_t((y << 8) | std::clamp(c, 0, 255));
}

} // namespace

void TDVRAPI::camSetdevice(int redraw)
{
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    const int videos = dvrprops::cameras(1);
    if (!cams) return;
    // The names are drawn before spotOsd runs, since it sends the name pictures as they are at
    // that moment.
    if (redraw) {
        for (int i = 0; i < videos; ++i) drawCameraName(i, &cams->cam[i]);
        spotOsd(-1);
    }
    for (int i = 0; i < videos; ++i) {
        char name[sizeof cams->cam[i].name];
        // The local copy is always terminated, even when the stored name fills its field; such a
        // name loses its last byte.
        qstrncpy(name, cams->cam[i].name, sizeof name);
        DalSetCamName(i, name);
        DalVinSetCamOff(i, cams->cam[i].disableOn);
        DalVoutSetCovert(i, cams->cam[i].covertOn);
    }
}

void TDVRAPI::spotOsd(int ch)
{
    int first = 0, end = 0;
    if (!selectCameras(ch, dvrprops::cameras(1), first, end)) return;
    for (int cam = first; cam < end; ++cam) {
        // Starts all zero for each camera, so the area a smaller name picture does not reach stays
        // transparent and nothing carries over from the camera before.
        uint8_t pic[kSpotPitch * kSpotH] = {};
        {
            // src refers to the shared image itself, so the lock must last through the conversion.
            // It is released before the device call.
            PicLocker lock(m_picLock);
            const QImage& src = m_live.namePic[cam];
            // An empty image has width and height 0, so a wholly transparent picture is sent for
            // it.
            const int w = std::min(src.width(), kSpotW), h = std::min(src.height(), kSpotH);
            for (int row = 0; row < h; ++row) {
                // Reading the line as QRgb requires name pictures with 32 bits per pixel.
                const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(row));
                for (int col = 0; col < w; ++col) {
                    const uint16_t v = yuyvPixel(line[col], col);
                    // Luma goes first, then chroma, independent of the processor's byte order.
                    pic[row * kSpotPitch + col * 2] = uint8_t(v >> 8);
                    pic[row * kSpotPitch + col * 2 + 1] = uint8_t(v);
                }
            }
        }
        // the picture travels by its full address; the device copies it during the call
        char text[128];
        std::snprintf(text, sizeof text, "ch:%d src_buf:%p src_w:%d src_h:%d src_pitch:%d", cam,
                      static_cast<void*>(pic), kSpotW, kSpotH, kSpotPitch);
        DalCmd("spot_osd", text, int(std::strlen(text)));
    }
}

void TDVRAPI::colorSetdevice(int ch, int orig)
{
    dvrTrace("colorSetdevice ch:%d orig:%d\n", ch, orig);
    const auto* color = dvrprops::section<IDX_PROP_COLOR>(orig ? 1 : 0);
    int first = 0, end = 0;
    if (!color || !selectCameras(ch, dvrprops::cameras(1), first, end)) return;
    for (int cam = first; cam < end; ++cam) {
        const ColorEntry& e = color->entry[cam];
        DalVinSetColor(cam, DAL_COLOR_BRIGHTNESS, e.brightness);
        DalVinSetColor(cam, DAL_COLOR_CONTRAST, e.contrast);
        DalVinSetColor(cam, DAL_COLOR_SATURATION, e.saturation);
        DalVinSetColor(cam, DAL_COLOR_HUE, e.hue);
    }
}

// Sends the value straight to the device and stores nothing, so a later colorSetdevice puts the
// values of the property section back.
void TDVRAPI::colorcontrol(int ch, int action, int value)
{
    dvrTrace("colorcontrol ch:%d color:%d value:%d\n", ch, action, value);
    int code;
    switch (action) {
    case Act_ColorBright:
        code = DAL_COLOR_BRIGHTNESS;
        break;
    case Act_ColorContrast:
        code = DAL_COLOR_CONTRAST;
        break;
    case Act_ColorSat:
        code = DAL_COLOR_SATURATION;
        break;
    case Act_ColorHue:
        code = DAL_COLOR_HUE;
        break;
    default:
        // An action that is no colour control ends here, so code is set whenever it is used below.
        return;
    }
    int first = 0, end = 0;
    if (!selectCameras(ch, dvrprops::cameras(1), first, end)) return;
    for (int cam = first; cam < end; ++cam) DalVinSetColor(cam, code, value);
}

namespace
{

// Sensitivity and, with masks, the area of the selected cameras from one copy of the MOTION section.
void pushMotion(int ch, int live, bool masks)
{
    const auto* motion = dvrprops::section<IDX_PROP_MOTION>(live);
    int first = 0, end = 0;
    if (!motion || !selectCameras(ch, dvrprops::cameras(1), first, end)) return;
    for (int cam = first; cam < end; ++cam) {
        const MotionCamera& m = motion->cam[cam];
        // The sensitivity goes along in both cases, so motionArea sends it again too; only
        // motionSens passes null in place of the area.
        DalVinSetMd(cam, sensValue(m.sens), masks ? m.mask : nullptr);
    }
}

} // namespace

void TDVRAPI::motionSetdevice(int copy)
{
    pushMotion(-1, copy, true);
}

void TDVRAPI::motionArea(int ch)
{
    pushMotion(ch, 0, true);
}

void TDVRAPI::motionSens(int ch)
{
    pushMotion(ch, 0, false);
}

void TDVRAPI::motionTrace(int ch)
{
    const int videos = dvrprops::cameras(1);
    // A camera number past the end changes nothing. A negative one passes, matches no camera below
    // and so switches the trace off everywhere.
    if (ch >= videos) return;
    // The old trace result is cleared before the switch, so it is not taken for one of the newly
    // chosen camera.
    m_live.motionTrace = MotionTraceInfo{};
    for (int cam = 0; cam < videos; ++cam) DalVinSetMdTrace(cam, cam == ch ? 1 : 0);
}

void TDVRAPI::setPrivacy(int ch, int copy)
{
    const auto* priv = dvrprops::section<IDX_PROP_PRIVATE>(copy);
    int first = 0, end = 0;
    if (!priv || !selectCameras(ch, dvrprops::cameras(ch < 0 ? 0 : 1), first, end)) return;
    EncoderCaps enc{};
    getCaps(nullptr, &enc, nullptr);
    // The grid height follows the first input's vertical resolution. The same number bounds the
    // loop and divides the fractions below, so both must use this value.
    const int rows = enc.vin_yres[0] == 480 ? kPrivacyRowsNtsc : kMaskRows;
    const uint32_t used = (1u << kPrivacyColumns) - 1u;
    for (int cam = first; cam < end; ++cam) {
        // the bounding box of every masked cell
        int top = -1, bottom = -1, left = kPrivacyColumns, right = -1;
        for (int r = 0; r < rows; ++r) {
            const uint32_t bits = priv->mask[cam][r] & used;
            // Besides skipping empty rows, this keeps zero away from the bit counts below, whose
            // result is undefined for it.
            if (!bits) continue;
            if (top < 0) top = r;
            bottom = r;
            // Bit 0 is the leftmost column. For bits 0b0110, ctz gives left = 1 and clz gives 29,
            // so right = 2.
            left = std::min(left, __builtin_ctz(bits));
            right = std::max(right, 31 - __builtin_clz(bits));
        }
        double dsx = 0, dsy = 0, dcx = 0, dcy = 0;
        // The device gets one rectangle as fractions of the picture, so unmasked cells inside the
        // box are covered too. The + 1 counts the last column and row: columns 1 to 2 of a grid of
        // 10 would give start 0.1 and width 0.2.
        if (top >= 0) {
            dsx = double(left) / kPrivacyColumns;
            dcx = double(right - left + 1) / kPrivacyColumns;
            dsy = double(top) / rows;
            dcy = double(bottom - top + 1) / rows;
        }
        dvrTrace("setPrivacy.. ch:%d dsx:%.1f dsy:%.1f dcx:%.1f dcy:%.1f\n", cam, dsx, dsy, dcx, dcy);
        // an empty mask sends the zero rectangle, which clears the zone
        DalVinSetPrivacy(cam, 0, dsx, dsy, dcx, dcy);
    }
}
