// The simulated device layer's outputs and cameras: split layouts per output, view windows, zoom, the alpha plane
// of the main output, covert flags, camera names, colour, motion, privacy and the spot output's name pictures.
#include "libdal/simlive.h"

#include "libdal/dal.h"
#include "libdal/dalcore.h"
#include "libdal/dalsim.h"
#include "wire/layouts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace
{

using dal::core;

using Layout = wire::SplitLayout;

// Null for a code that is not in the layout table, so callers must test the result.
const Layout* findLayout(int code)
{
    return wire::splitLayout(code);
}

const int kSpotW = 120, kSpotH = 20, kSpotPitch = 240;
const size_t kMaxAlphaRects = 1024;

// One output as last set. A chain entry of -1 marks an empty cell, and the size is looked up from
// `res` on each call, so it cannot go stale.
struct OutputState {
    int layout = 0;
    int32_t chain[DAL_MAX_CELLS];
    int viewKind = DAL_VIEW_FULL;
    int viewX = -1, viewY = -1;
    int res = 0; // until the recorder sets one
    dalsim::Zoom zoom;
    OutputState() { std::fill(std::begin(chain), std::end(chain), -1); }
    int width() const
    {
        int w = 0, h = 0;
        dal::outputRes(res, &w, &h);
        return w;
    }
    int height() const
    {
        int w = 0, h = 0;
        dal::outputRes(res, &w, &h);
        return h;
    }
};

// Does no clipping: the rectangle must lie inside the plane. DalVoutSetAlpha() cuts rectangles to
// fit before storing them, and a change of size empties the list.
void paint(std::vector<uint8_t>& level, int width, const dalsim::AlphaRect& r)
{
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(level.begin() + y * width + r.x, r.w, uint8_t(r.level));
}

struct LiveSim {
    OutputState out[dalsim::kOutputs];
    // The alpha plane of output 0: its rectangles painted in order over the base, which is all 7 until a rectangle
    // drops off the list and is painted into it. A whole plane (a byte a pixel) is kept only then.
    std::vector<dalsim::AlphaRect> alphaRects;
    int alphaWidth = 0, alphaHeight = 0;
    std::vector<uint8_t> alphaBase;
    dalsim::Camera cam[DAL_MAX_CAMERAS];
    LiveSim() { clearAlpha(); }
    // Takes the plane's size from output 0, so it has to run after a new resolution has been
    // stored there.
    void clearAlpha()
    {
        alphaRects.clear();
        alphaBase.clear();
        alphaWidth = out[0].width();
        alphaHeight = out[0].height();
    }
    std::vector<uint8_t> plainBase() const { return std::vector<uint8_t>(size_t(alphaWidth) * alphaHeight, 7); }
    dalsim::AlphaMap alpha() const
    {
        // Built afresh on each call: the base first, then the rectangles from oldest to newest, so
        // the latest one wins where they overlap.
        dalsim::AlphaMap m;
        m.width = alphaWidth;
        m.height = alphaHeight;
        m.level = alphaBase.empty() ? plainBase() : alphaBase;
        for (const dalsim::AlphaRect& r : alphaRects) paint(m.level, m.width, r);
        return m;
    }
};

std::mutex g_lock; // guards g_live
LiveSim g_live;

// The mutex is not recursive, so `f` must not call a function that takes it again. Results are
// returned as copies.
template <typename F> auto withLive(F&& f)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return f(g_live);
}

bool validOut(int out)
{
    return out >= 0 && out < dalsim::kOutputs;
}

bool validCam(int cam)
{
    return cam >= 0 && cam < DAL_MAX_CAMERAS;
}

// Reads DAL_MAX_CELLS entries, however many cells the layout has.
std::string chainText(const int32_t* chain)
{
    if (!chain) return "null";
    std::string t = "[";
    for (int i = 0; i < DAL_MAX_CELLS; ++i) t += (i ? " " : "") + std::to_string(chain[i]);
    return t + "]";
}

// Cells of `lay` on an output of w x h pixels showing `chain`.
int layoutCells(const Layout& l, const int32_t* chain, int w, int h, LayoutCell* cells)
{
    // Large cells come first, then the free squares row by row, and the n-th cell shows chain[n].
    // A 3 by 3 grid on 1920x1080 has squares of 640x360; with one big cell of span 2 at the top
    // left, that cell is 1280x720 and five small ones follow, so the result is 6.
    const int cw = w / l.cols, ch = h / l.rows;
    // Marks the squares taken by big cells. Its size limits a layout to 5 columns and 5 rows.
    bool used[5][5] = {};
    int n = 0;
    auto put = [&](int col, int row, int span) {
        // Without `cells` the function just counts. With it, no more than DAL_MAX_CELLS entries
        // are written, so the array must have that much room.
        if (cells && n < DAL_MAX_CELLS)
            cells[n] = {chain[n] >= 0 ? 1 : 0, chain[n], col * cw, row * ch, span * cw, span * ch};
        for (int r = row; r < row + span; ++r)
            for (int c = col; c < col + span; ++c) used[r][c] = true;
        ++n;
    };
    // The second cell lies over the first instead of beside it. On 1920x1080 it is 512x288 at
    // (1216, 108).
    if (l.inset) {
        put(0, 0, 1);
        if (cells && n < DAL_MAX_CELLS)
            cells[n] = {chain[n] >= 0 ? 1 : 0, chain[n], w * 19 / 30, h / 10, w * 4 / 15, h * 4 / 15};
        return n + 1;
    }
    for (int b = 0; b < l.big; ++b) put(l.bigAt[b][0], l.bigAt[b][1], l.span);
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.cols; ++c)
            if (!used[r][c]) put(c, r, 1);
    return n;
}

// Cells of an output as it shows them: in the playback picture-in-picture view the whole split is scaled down by
// the view's left edge and a margin as wide as its top, placed at (viewX, viewY).
int outputCells(const OutputState& o, LayoutCell* cells)
{
    const Layout* l = findLayout(o.layout);
    if (!l) return 0;
    // The last test keeps the scaled width above zero. A position that fails these tests shows the
    // split at full size.
    const bool pip = o.viewKind == DAL_VIEW_PLAY_PIP && o.viewX >= 0 && o.viewY >= 0 && o.viewX + o.viewY < o.width();
    if (!pip) return layoutCells(*l, o.chain, o.width(), o.height(), cells);
    // On 1920x1080 with the view at (1200, 120) the width is 600, which leaves a right margin of
    // 120, and the height is 1080 * 600 / 1920, cut to 337.
    const int w = o.width() - o.viewX - o.viewY;
    const int h = int(int64_t(o.height()) * w / o.width());
    const int n = layoutCells(*l, o.chain, w, h, cells);
    if (cells)
        for (int k = 0; k < n && k < DAL_MAX_CELLS; ++k) {
            cells[k].x += o.viewX;
            cells[k].y += o.viewY;
        }
    return n;
}

// True when `b` lies wholly within `a`; shared edges count as covered.
bool covers(const dalsim::AlphaRect& a, const dalsim::AlphaRect& b)
{
    return a.x <= b.x && a.y <= b.y && a.x + a.w >= b.x + b.w && a.y + a.h >= b.y + b.h;
}

} // namespace

namespace dal
{

// Returns how many codes were written, which is at most `max`, and not how many layouts exist.
int boardLayouts(int cameras, int* codes, int max)
{
    int n = 0;
    for (const Layout& l : wire::offeredLayouts(cameras))
        if (n < max) codes[n++] = l.code;
    return n;
}

int spotOsdCommand(const char* text)
{
    int cam = -1, w = 0, h = 0, pitch = 0;
    void* buf = nullptr;
    // All five fields must be read, in this order and spelling, or the command is refused.
    if (!text || std::sscanf(text, "ch:%d src_buf:%p src_w:%d src_h:%d src_pitch:%d", &cam, &buf, &w, &h, &pitch) != 5)
        return -1;
    if (!validCam(cam) || !buf || w != kSpotW || h != kSpotH || pitch != kSpotPitch) return -1;
    // the caller's buffer lives only during this call
    const auto* p = static_cast<const uint8_t*>(buf);
    // The pitch counts bytes here, so 240 * 20 = 4800 bytes are read and the buffer must hold
    // them.
    std::vector<uint8_t> copy(p, p + size_t(kSpotPitch) * kSpotH);
    withLive([&](LiveSim& s) { s.cam[cam].spotName = std::move(copy); });
    return 0;
}

void resetLive()
{
    withLive([](LiveSim& s) { s = LiveSim(); });
}

} // namespace dal

extern "C" {

int DalVoutNumCell(int lay)
{
    core().record("DalVoutNumCell", dal::args(lay));
    const Layout* l = findLayout(lay);
    return l ? l->cells : 0;
}

int DalVoutNumBigCell(int lay)
{
    core().record("DalVoutNumBigCell", dal::args(lay));
    const Layout* l = findLayout(lay);
    return l ? l->big : 0;
}

int DalVoutSetLayout(int out, int lay, const int32_t* chain)
{
    // The chain is read for the record before it is checked, so a pointer that is not null must
    // lead to DAL_MAX_CELLS values.
    core().record("DalVoutSetLayout", dal::args(out, lay) + ", " + chainText(chain));
    if (!findLayout(lay) || !validOut(out) || !chain) return -1;
    withLive([&](LiveSim& s) {
        s.out[out].layout = lay;
        std::memcpy(s.out[out].chain, chain, sizeof s.out[out].chain);
    });
    return 0;
}

int DalVoutGetLayoutInfo(int out, int reserved, int32_t* count, LayoutCell* cells)
{
    core().record("DalVoutGetLayoutInfo",
                  dal::args(out, reserved, static_cast<const void*>(count), static_cast<const void*>(cells)));
    // An invalid output is answered from a default OutputState and not with an error; the call
    // returns 0 either way.
    const OutputState o = withLive([&](const LiveSim& s) { return validOut(out) ? s.out[out] : OutputState(); });
    const int n = outputCells(o, cells);
    if (count) *count = n;
    return 0;
}

int DalVoutSetVgaRes(int out, int res)
{
    core().record("DalVoutSetVgaRes", dal::args(out, res));
    if (!validOut(out) || res < 0 || res >= dal::outputResCount()) return -1;
    withLive([&](LiveSim& s) {
        // Setting the resolution already in use must not wipe the alpha plane.
        if (s.out[out].res == res) return;
        s.out[out].res = res;
        // a new size starts a fresh alpha plane
        if (out == 0) s.clearAlpha();
    });
    return 0;
}

int DalVoutSetViw(int out, int kind, int x, int y)
{
    core().record("DalVoutSetViw", dal::args(out, kind, x, y));
    if (!validOut(out)) return -1;
    withLive([&](LiveSim& s) {
        // The position is stored unchecked; outputCells() decides whether it can be used.
        s.out[out].viewKind = kind;
        s.out[out].viewX = x;
        s.out[out].viewY = y;
    });
    return 0;
}

int DalVoutZoom(int out, int factor, int x, int y, double fact, double xr, double yr)
{
    core().record("DalVoutZoom", dal::args(out, factor, x, y, fact, xr, yr));
    if (!validOut(out)) return -1;
    withLive([&](LiveSim& s) {
        OutputState& o = s.out[out];
        dalsim::Zoom z;
        // A factor of 1.0 or less, or a centre outside 0 to 1, stores a default Zoom in place of
        // the previous one.
        if (fact > 1.0 && xr >= 0.0 && yr >= 0.0 && xr <= 1.0 && yr <= 1.0) {
            const int W = o.width(), H = o.height();
            z.on = true;
            z.factor = factor;
            z.xr = xr;
            z.yr = yr;
            z.w = int(W / fact);
            z.h = int(H / fact);
            // Centres the window on the point, then pushes it back inside the picture. At 1920
            // wide and factor 2 the window is 960 wide: xr 0.25 gives x = 480 - 480 = 0, while xr
            // 0.9 gives 1248, clamped to 960.
            z.x = std::clamp(int(xr * W) - z.w / 2, 0, W - z.w);
            z.y = std::clamp(int(yr * H) - z.h / 2, 0, H - z.h);
        }
        o.zoom = z;
    });
    return 0;
}

int DalVoutSetAlpha(int x, int y, int w, int h, int level)
{
    core().record("DalVoutSetAlpha", dal::args(x, y, w, h, level));
    if (level < 0 || level > 7) return -1;
    withLive([&](LiveSim& s) {
        // Cuts the rectangle to the plane: x = -10 with w = 50 leaves columns 0 to 39. When
        // nothing is left the call changes nothing and still returns 0.
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + std::max(w, 0), s.alphaWidth), y1 = std::min(y + std::max(h, 0), s.alphaHeight);
        if (x0 >= x1 || y0 >= y1) return;
        const dalsim::AlphaRect rect{x0, y0, x1 - x0, y1 - y0, level};
        auto& list = s.alphaRects;
        // a rectangle painted over whole leaves nothing of an earlier one
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const dalsim::AlphaRect& r) { return covers(rect, r); }),
            list.end());
        // Bounds the list at 1024. The oldest rectangle is painted into the base before it goes,
        // and as it was the first to be painted anyway, the picture stays the same.
        if (list.size() == kMaxAlphaRects) {
            if (s.alphaBase.empty()) s.alphaBase = s.plainBase();
            paint(s.alphaBase, s.alphaWidth, list.front());
            list.erase(list.begin());
        }
        list.push_back(rect);
    });
    return 0;
}

int DalVoutSetCovert(int cam, int on)
{
    core().record("DalVoutSetCovert", dal::args(cam, on));
    if (!validCam(cam)) return -1;
    withLive([&](LiveSim& s) { s.cam[cam].covert = on; });
    return 0;
}

int DalSetCamName(int cam, const char* name)
{
    core().record("DalSetCamName", dal::args(cam, name));
    if (!validCam(cam) || !name) return -1;
    // At most 64 bytes are taken, so a longer name is cut and a terminator is needed only within
    // that length.
    const std::string n(name, strnlen(name, 64));
    withLive([&](LiveSim& s) { s.cam[cam].name = n; });
    return 0;
}

int DalVinSetCamOff(int cam, int off)
{
    core().record("DalVinSetCamOff", dal::args(cam, off));
    if (!validCam(cam)) return -1;
    withLive([&](LiveSim& s) { s.cam[cam].off = off; });
    return 0;
}

int DalVinSetColor(int cam, int control, int value)
{
    core().record("DalVinSetColor", dal::args(cam, control, value));
    if (!validCam(cam)) return -1;
    // The lambda's result becomes the call's result: an unknown control gives -1 and changes
    // nothing.
    return withLive([&](LiveSim& s) {
        dalsim::Camera& c = s.cam[cam];
        switch (control) {
        case DAL_COLOR_BRIGHTNESS:
            c.brightness = value;
            return 0;
        case DAL_COLOR_SATURATION:
            c.saturation = value;
            return 0;
        case DAL_COLOR_HUE:
            c.hue = value;
            return 0;
        case DAL_COLOR_CONTRAST:
            c.contrast = value;
            return 0;
        default:
            return -1;
        }
    });
}

int DalVinSetMd(int cam, int sensitivity, const uint32_t* masks)
{
    core().record("DalVinSetMd", dal::args(cam, sensitivity, static_cast<const void*>(masks)));
    if (!validCam(cam)) return -1;
    withLive([&](LiveSim& s) {
        dalsim::Camera& c = s.cam[cam];
        c.mdSensitivity = sensitivity;
        // Null masks update the sensitivity and keep the area set earlier.
        if (masks) {
            std::memcpy(c.mdArea, masks, sizeof c.mdArea);
            c.mdAreaSet = true;
        }
    });
    return 0;
}

int DalVinSetMdTrace(int cam, int on)
{
    core().record("DalVinSetMdTrace", dal::args(cam, on));
    if (!validCam(cam)) return -1;
    withLive([&](LiveSim& s) { s.cam[cam].mdTrace = on; });
    // Called after the flag is stored and the lock released, so it can look the flag up through
    // camera() without deadlock.
    dal::traceSwitched();
    return 0;
}

int DalVinSetPrivacy(int cam, int zone, double sx, double sy, double cx, double cy)
{
    core().record("DalVinSetPrivacy", dal::args(cam, zone, sx, sy, cx, cy));
    if (!validCam(cam) || zone != 0) return -1;
    withLive([&](LiveSim& s) {
        dalsim::Privacy p;
        // Both extents must be above zero; otherwise a default Privacy replaces the zone set
        // before.
        if (cx > 0.0 && cy > 0.0) p = {true, sx, sy, cx, cy};
        s.cam[cam].privacy = p;
    });
    return 0;
}

} // extern "C"

namespace dalsim
{

Output output(int out)
{
    Output r;
    if (!validOut(out)) return r;
    // Copies the output under the lock and works from the copy, so the values belong to one
    // moment.
    const OutputState o = withLive([&](const LiveSim& s) { return s.out[out]; });
    r.layout = o.layout;
    r.chain.assign(std::begin(o.chain), std::end(o.chain));
    r.viewKind = o.viewKind;
    r.viewX = o.viewX;
    r.viewY = o.viewY;
    r.width = o.width();
    r.height = o.height();
    r.zoom = o.zoom;
    return r;
}

std::vector<LayoutCell> cells(int out)
{
    if (!validOut(out)) return {};
    const OutputState o = withLive([&](const LiveSim& s) { return s.out[out]; });
    // Sized for the most cells outputCells() can write, then cut to the number it reports; an
    // unknown layout gives an empty list.
    std::vector<LayoutCell> v(DAL_MAX_CELLS);
    v.resize(size_t(outputCells(o, v.data())));
    return v;
}

std::vector<AlphaRect> alphaRects()
{
    // Rectangles already painted into the base are missing here; alphaMap() shows their effect as
    // well.
    return withLive([](const LiveSim& s) { return s.alphaRects; });
}

AlphaMap alphaMap()
{
    return withLive([](const LiveSim& s) { return s.alpha(); });
}

Camera camera(int cam)
{
    if (!validCam(cam)) return Camera();
    return withLive([&](const LiveSim& s) { return s.cam[cam]; });
}

} // namespace dalsim
