// The main output's picture in memory: the simulated cameras in the cells of the current layout, the on-screen
// layer blended over them through the alpha plane, as the recorder's output hardware mixes them. The desktop run
// (`compose=1` in the settings file) and the tests' look at the TV use it.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "libdal/simini.h"
#include "libdal/simstorage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{

struct Rgb {
    int r, g, b;
};

Rgb scaled(Rgb c, int pct)
{
    return {std::min(255, c.r * pct / 100), std::min(255, c.g * pct / 100), std::min(255, c.b * pct / 100)};
}

uint32_t pack(Rgb c)
{
    return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

Rgb unpack(uint32_t p)
{
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

Rgb mix(Rgb a, Rgb b, int wa, int total)
{
    return {(a.r * wa + b.r * (total - wa)) / total, (a.g * wa + b.g * (total - wa)) / total,
            (a.b * wa + b.b * (total - wa)) / total};
}

// Digits of 3 x 5 blocks, a row a byte (bit 2 the left block).
const uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// A camera's colour controls (DalVinSetColor, 1..100, 50 or never set = as it comes) as one linear map of RGB:
// saturation about the grey of the pixel, hue turned about the grey axis, contrast about the middle, then brightness.
struct ColourMap {
    bool plain = true;
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float offset = 0;

    explicit ColourMap(const dalsim::Camera& cam)
    {
        auto value = [](int v) { return v >= 1 && v <= 100 ? v : 50; };
        const int bright = value(cam.brightness), contrast = value(cam.contrast), sat = value(cam.saturation),
                  hue = value(cam.hue);
        plain = bright == 50 && contrast == 50 && sat == 50 && hue == 50;
        if (plain) return;
        const float luma[3] = {0.299f, 0.587f, 0.114f};
        const float fs = sat / 50.0f;
        float satM[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) satM[r][c] = (1 - fs) * luma[c] + (r == c ? fs : 0.0f);
        const float a = float((hue - 50) * 3.6 * 3.14159265358979 / 180.0);
        const float cs = std::cos(a), sn = std::sin(a), third = (1 - cs) / 3, root = sn * 0.57735027f;
        const float hueM[3][3] = {{cs + third, third - root, third + root},
                                  {third + root, cs + third, third - root},
                                  {third - root, third + root, cs + third}};
        const float fc = contrast / 50.0f;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                float v = 0;
                for (int k = 0; k < 3; ++k) v += hueM[r][k] * satM[k][c];
                m[r][c] = fc * v;
            }
        offset = 128 * (1 - fc) + (bright - 50) * 2.0f;
    }
    Rgb operator()(Rgb p) const
    {
        auto channel = [&](int r) {
            const float v = m[r][0] * p.r + m[r][1] * p.g + m[r][2] * p.b + offset;
            return std::clamp(int(v + 0.5f), 0, 255);
        };
        return {channel(0), channel(1), channel(2)};
    }
};

// One camera's test picture into its cell of the frame: sky, ground, two buildings and its number, in the colours
// its controls give.
void drawCamera(std::vector<uint32_t>& frame, int fw, int fh, const LayoutCell& c)
{
    static const Rgb kTints[] = {{64, 96, 84}, {104, 86, 66},  {62, 78, 112}, {98, 98, 82},
                                 {92, 68, 92}, {70, 100, 110}, {110, 80, 70}, {76, 92, 64}};
    const Rgb base = kTints[c.channel % 8];
    const int x0 = std::max(0, c.x), y0 = std::max(0, c.y);
    const int x1 = std::min(fw, c.x + c.w), y1 = std::min(fh, c.y + c.h);
    if (x0 >= x1 || y0 >= y1) return;
    const int horizon = c.y + c.h * 2 / 3;
    const int skyEnd = c.y + c.h * 65 / 100;
    // buildings: left lighter, right darker
    const int b1x = c.x + c.w / 6, b1w = c.w / 5, b1y = c.y + c.h / 3;
    const int b2x = c.x + c.w * 3 / 5, b2w = c.w / 4, b2y = c.y + c.h * 2 / 5;
    // the number: blocks of a size that fits the cell, centred
    const int digits = c.channel + 1 >= 10 ? 2 : 1;
    const int block = std::max(2, c.h / 28);
    const int numW = digits * 3 * block + (digits - 1) * block, numH = 5 * block;
    const int nx = c.x + (c.w - numW) / 2, ny = c.y + (c.h - numH) / 2;
    const int number[2] = {digits == 2 ? (c.channel + 1) / 10 : c.channel + 1, (c.channel + 1) % 10};
    const dalsim::Camera cam = dalsim::camera(c.channel);
    const ColourMap colour(cam);
    for (int y = y0; y < y1; ++y) {
        Rgb row;
        if (y >= horizon) {
            row = scaled(base, 66);
        } else {
            // lighter at the top, the tint from 65% of the height
            const int t = y >= skyEnd ? 1000 : (y - c.y) * 1000 / std::max(1, skyEnd - c.y);
            row = mix(base, scaled(base, 170), t, 1000);
        }
        uint32_t* line = frame.data() + size_t(y) * size_t(fw);
        for (int x = x0; x < x1; ++x) {
            Rgb p = row;
            if (y < horizon && x >= b1x && x < b1x + b1w && y >= b1y) p = scaled(base, 125);
            if (y < horizon && x >= b2x && x < b2x + b2w && y >= b2y) p = scaled(base, 83);
            if (x >= nx && x < nx + numW && y >= ny && y < ny + numH) {
                const int cx = (x - nx) / block, cy = (y - ny) / block;
                const int d = cx / 4, col = cx % 4;
                if (d < digits && col < 3 && (kDigits[number[d]][cy] >> (2 - col) & 1))
                    p = mix({255, 255, 255}, p, 70, 255);
            }
            if (!colour.plain) p = colour(p);
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) p = {0, 0, 0};
            line[x] = pack(p);
        }
    }
    // the camera's privacy zone, covered as the encoder covers it
    const dalsim::Privacy zone = cam.privacy;
    if (!zone.on) return;
    const int zx0 = std::max(x0, c.x + int(zone.sx * c.w)), zy0 = std::max(y0, c.y + int(zone.sy * c.h));
    const int zx1 = std::min(x1, c.x + int((zone.sx + zone.cx) * c.w));
    const int zy1 = std::min(y1, c.y + int((zone.sy + zone.cy) * c.h));
    for (int y = zy0; y < zy1; ++y) {
        uint32_t* line = frame.data() + size_t(y) * size_t(fw);
        for (int x = zx0; x < zx1; ++x) line[x] = pack(((x / 8 + y / 8) & 1) ? Rgb{104, 104, 108} : Rgb{92, 92, 96});
    }
}

// The cells the main output shows: the live picture-in-picture view (a setup page's preview) puts its one channel
// in its window; the playback one (the search window) is the split scaled into its view, as the cells say.
std::vector<LayoutCell> shownCells()
{
    std::vector<LayoutCell> shown = dalsim::cells(0);
    const dalsim::Output o = dalsim::output(0);
    const bool pip = o.viewKind == DAL_VIEW_LIVE_PIP;
    if (!pip || o.viewX < 0 || o.viewY < 0 || shown.empty()) return shown;
    LayoutCell c = shown.front();
    c.x = o.viewX;
    c.y = o.viewY;
    c.w = dalsim::kPipWidth;
    c.h = dalsim::kPipHeight;
    return {c};
}

bool composeWanted()
{
    // read once per settings file: every root of a run or a test has its own
    static std::mutex lock;
    static QString file;
    static bool wanted = false;
    std::lock_guard<std::mutex> guard(lock);
    const QString now = dal::settingsFile();
    if (now != file) {
        file = now;
        wanted = dal::SimIni().number(QString(), QStringLiteral("compose"), 0, 0, 1) == 1;
    }
    return wanted;
}

} // namespace

namespace dalsim
{

void composeScreen(uint32_t* argb, int width, int height, int stride)
{
    if (!argb || width <= 0 || height <= 0 || stride < width * 4) return;
    std::vector<uint32_t> video(size_t(width) * size_t(height), pack({8, 8, 8}));
    for (const LayoutCell& c : shownCells())
        if (c.show && c.channel >= 0) drawCamera(video, width, height, c);
    // the zoom shows its part of the picture over the whole output
    const Zoom z = output(0).zoom;
    if (z.on && z.w > 0 && z.h > 0) {
        const std::vector<uint32_t> whole = video;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int sx = std::min(width - 1, z.x + x * z.w / width),
                          sy = std::min(height - 1, z.y + y * z.h / height);
                video[size_t(y) * size_t(width) + size_t(x)] = whole[size_t(sy) * size_t(width) + size_t(sx)];
            }
    }
    const AlphaMap alpha = alphaMap();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(argb) + size_t(y) * size_t(stride));
        const uint32_t* v = video.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const uint32_t o = line[x];
            if ((o & 0xffffff) == 0) {
                line[x] = v[x];
                continue;
            }
            const int l = alpha.osdWeight(x, y);
            line[x] = pack(mix(unpack(o), unpack(v[x]), l, 7));
        }
    }
}

} // namespace dalsim

extern "C" {

int DalVoutCompose(uint32_t* argb, int width, int height, int stride)
{
    if (!composeWanted()) return -1;
    if (!argb) return 0;
    if (width <= 0 || height <= 0 || stride < width * 4) return -1;
    dalsim::composeScreen(argb, width, height, stride);
    return 0;
}

} // extern "C"
