// Channel visibility and user rights, split layouts and their pages, the OSD pictures of the live cells, the alpha
// plane and the spot output.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "libdal/dal.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_system.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace
{

// Size of a name or info label. drawCameraName also caps the measured name width at kPicW.
const int kPicW = 200, kPicH = 20;
const int kSpotOut = 2;
const uint32_t kBlack = 0xFF000000u, kOutline = 0xFF101010u, kTextPen = 0xFFF0F0F0u;
// The character grid of the text overlay. textAreaRect divides by the same 12 and 16 to get
// columns and rows, so both places must change together.
const int kCharW = 12, kCharH = 16;

// The logged-in user's record of the live USER section, null when the id is not in the table. Slot 0 is always the
// administrator, so it is searched even when the device record counts no users.
const UserEntry* findUser(const char* id)
{
    const auto* users = dvrprops::section<IDX_PROP_USER>(1);
    const auto* dev = dvrprops::section<IDX_PROP_DEVICES>(1);
    if (!users || !dev) return nullptr;
    const int n = std::clamp(dev->users, 1, 8);
    for (int i = 0; i < n; ++i) {
        const UserEntry& u = users->users[i];
        // A record with an empty name never matches, so an empty login id finds nobody instead of
        // the first unused slot.
        if (qstrncmp(u.name, id, sizeof u.name) == 0 && u.name[0]) return &u;
    }
    return nullptr;
}

// -1 marks a cell without a camera.
void fillChain(int32_t* chain)
{
    std::fill_n(chain, kDvrCells, -1);
}

// Draws text with a dark outline: the outline pen at every offset of 0..2 but (1, 1), then the text pen at (1, 1).
template <typename Draw> void outlined(QPainter& p, Draw&& draw)
{
    p.setPen(QColor::fromRgba(kOutline));
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            if (dx != 1 || dy != 1) draw(dx, dy);
    p.setPen(QColor::fromRgba(kTextPen));
    // Drawn last, so the text lies on top of its outline.
    draw(1, 1);
}

} // namespace

// Cuts an id that is too long and still terminates it. A null id is stored as empty, which matches
// no user and so carries no rights.
void TDVRAPI::setLoginUser(const char* id)
{
    qstrncpy(m_loginUser, id ? id : "", sizeof m_loginUser);
}

// Looks the user up on each call, so a changed right applies at once. An unknown user or right
// number gives 0.
int TDVRAPI::userRight(int n)
{
    const UserEntry* u = findUser(m_loginUser);
    if (!u) return 0;
    switch (n) {
    case 0:
        return u->setup;
    case 1:
        return u->search;
    case 2:
        return u->backup;
    case 3:
        return u->ptz;
    case 4:
        return u->network;
    default:
        return 0;
    }
}

// Bit i stands for camera i. With exceptAdmin set, the login "admin" gets an empty mask and so
// sees covert cameras too.
uint32_t TDVRAPI::covertCamMask(int exceptAdmin)
{
    if (exceptAdmin && qstrcmp(m_loginUser, "admin") == 0) return 0;
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    if (!cams) return 0;
    const int videos = dvrprops::cameras(1);
    uint32_t mask = 0;
    for (int i = 0; i < videos; ++i)
        if (cams->cam[i].covertOn) mask |= 1u << i;
    return mask;
}

uint32_t TDVRAPI::hiddenCamMask(int withDisabled)
{
    const int videos = dvrprops::cameras(1);
    // Shifting a 32-bit value by 32 is undefined, so 32 or more cameras take the full mask
    // directly. 4 cameras give 0xF.
    const uint32_t all = videos ? (videos >= 32 ? ~0u : (1u << videos) - 1u) : 0u;
    uint32_t mask = 0;
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    if (withDisabled && cams)
        for (int i = 0; i < videos; ++i)
            if (cams->cam[i].disableOn) mask |= 1u << i;
    const UserEntry* u = findUser(m_loginUser);
    // an id that is not in the table sees nothing
    if (!u) return all;
    // A zero camlocal entry hides the camera from this user.
    for (int i = 0; i < videos; ++i)
        if (!u->camlocal[i]) mask |= 1u << i;
    return mask;
}

// Unlike isWithheld, this also counts a camera without a video signal as hidden. A channel outside
// the table counts as not hidden.
int TDVRAPI::isHidden(int ch)
{
    if (ch < 0 || ch >= dvrprops::cameras(1)) return 0;
    return m_live.camStatus[ch].vloss || isWithheld(ch);
}

bool TDVRAPI::isWithheld(int ch)
{
    if (ch < 0 || ch >= 32) return false;
    // Passing 0 to covertCamMask means covert cameras are withheld from the administrator as well.
    // The range check above keeps the shift below 32.
    return ((hiddenCamMask(1) | covertCamMask(0)) >> ch) & 1u;
}

int TDVRAPI::numLayoutCam(int lay)
{
    int num = DalVoutNumCell(lay);
    // A layout for which the device layer reports no cells counts as one cell.
    if (num < 1) num = 1;
    dvrTrace("numLayoutCam.. lay:%d num:%d\n", lay, num);
    return num;
}

int TDVRAPI::needLayoutSwitch(int lay)
{
    return dvrprops::videos(1) > numLayoutCam(lay) ? 1 : 0;
}

// The number of pages. Big cells keep their cameras on each page and only the small cells turn
// over: 16 cameras in a layout with 1 big and 5 small cells need (16 - 1 + 5 - 1) / 5 = 3 pages.
int TDVRAPI::numLayoutSwitch(int lay)
{
    const int cells = numLayoutCam(lay);
    const int big = numLayoutBigCam(lay);
    const int small = cells - big;
    const int videos = dvrprops::videos(1);
    dvrTrace("numLayoutSwitch.. num:%d num_cell:%d num_big_cell:%d\n", videos, cells, big);
    if (small < 1) return 1;
    // a layout whose big cells take every camera still has its one page
    return std::max(1, (videos - 1 + small - big) / small);
}

// The page on which a camera appears, by the same rule as numLayoutSwitch: with 1 big and 5 small
// cells, camera 7 is on page (7 - 1) / 5 = 1. A camera in a big cell is on every page, so page 0
// is the answer.
int TDVRAPI::findSplitSw(int lay, int ch)
{
    const int big = numLayoutBigCam(lay);
    const int small = numLayoutCam(lay) - big;
    dvrTrace("findSplitSw.. nLayout:%d ch:%d num_small_cell:%d num_big_cell:%d\n", lay, ch, small, big);
    if (ch < 0 || ch < big || small < 1) return 0;
    return (ch - big) / small;
}

void TDVRAPI::makeChain(int lay, int page, int32_t* chain)
{
    const int videos = std::clamp(dvrprops::videos(1), 0, int(kDvrCells));
    const int cells = numLayoutCam(lay);
    const int big = std::min(numLayoutBigCam(lay), int(kDvrCells));
    const int small = cells - big;
    // Only the first entries, one per camera, are reset here. The caller must pass kDvrCells
    // entries and fill the rest itself, as showLayout does with fillChain.
    std::fill_n(chain, videos, -1);
    // big cells show the first cameras, as far as there are any
    for (int i = 0; i < std::min(big, videos); ++i) chain[i] = i;
    // with no camera left for the small cells they stay empty
    const int rest = videos - big;
    // The modulo wraps the last page round to the first small camera. With 8 cameras, 1 big and 5
    // small cells, page 1 shows cameras 6, 7, 1, 2 and 3. It also keeps rest at 0 from becoming a
    // division by zero.
    if (rest > 0)
        for (int k = 0; k < small && big + k < kDvrCells; ++k)
            chain[big + k] =
                int32_t((unsigned(k) + unsigned(small) * unsigned(std::max(page, 0))) % unsigned(rest)) + big;
    for (int i = 0; i < videos; ++i) dvrTrace("========== make chain chain[%d] = %d ============", i, chain[i]);
}

// Falls back to layout 1 when n is outside the device's list.
int TDVRAPI::layoutAt(int n)
{
    const int count = std::min<int>(m_caps.vout.layout_count, 25);
    if (n < 0 || n >= count) return 1;
    return m_caps.vout.layout_codes[n];
}

int TDVRAPI::findCell(int x, int y)
{
    const int count = std::clamp<int>(m_live.vidwnd.count, 0, kDvrCells);
    for (int i = 0; i < count; ++i) {
        const VidCell& c = m_live.vidwnd.cell[i];
        // Both edges belong to the cell: one at x 0 with width 360 covers 0 to 359. The first cell
        // hit decides, and one without a camera gives -1.
        if (x >= c.x && x <= c.x + c.w - 1 && y >= c.y && y <= c.y + c.h - 1) return c.ch >= 0 ? c.ch : -1;
    }
    return -1;
}

void TDVRAPI::dispLayout(int lay, int page)
{
    dvrTrace("dispLayout.. m_mode:%d lay:%d sw:%d\n", m_play.mode, lay, page);
    // A negative lay or page means keep the present one, but a page of -1 differs from the stored
    // page and so gets past this test. endFullCell relies on that to have the split drawn again.
    if ((lay < 0 || lay == m_live.layout) && page == m_live.sw) return;
    if (m_play.mode != 0) {
        // Playback limits the page: search mode 3 keeps it just in layout 1 up to page 11, mode 4
        // just in layout 1. Otherwise page 0 is used.
        if (m_search.searchMode == 3) {
            if (!(lay == 1 && page <= 11)) page = 0;
        } else if (m_search.searchMode == 4) {
            if (lay != 1) page = 0;
        }
        // Asked again because the page may just have become 0, which can be what is already on
        // screen.
        if (lay == m_live.layout && page == m_live.sw) return;
    }
    if (lay < 0) lay = m_live.layout;
    // The marks are switched off before the cells move; showLayout switches them on again at the
    // new places.
    updateOsdIcons(0);
    const int pages = numLayoutSwitch(lay);
    dvrTrace("============ %d = numLayoutSwitch (%d) ===========\n", pages, lay);
    if (page < 0) page = m_live.sw;
    // A page number that the new layout doesn't have starts over at 0, for example when going to a
    // layout with more cells.
    if (page >= pages) page = 0;
    showLayout(lay, page);
    m_live.layout = lay;
    m_live.sw = page;
}

// The order matters: the device gets the layout first, then mkLayoutOsd reads the resulting cells
// back from it. m_live.layout and m_live.sw stay untouched, so the single-camera views can use
// this and still return to the split.
void TDVRAPI::showLayout(int lay, int page)
{
    int32_t chain[kDvrCells];
    fillChain(chain);
    makeChain(lay, page, chain);
    DalVoutSetLayout(0, lay, chain);
    mkLayoutOsd();
    // the cells' titles and marks show again in their new places
    updateOsdIcons(m_live.sowOsdOn);
}

void TDVRAPI::showFullCell(int ch)
{
    if (ch < 0 || ch >= dvrprops::videos(1)) return;
    showLayout(1, ch);
    // The camera that was alone on screen until now gets its PTZ tour back before its number is
    // overwritten.
    if (m_live.singleCh >= 0) resumePtzTour(m_live.singleCh);
    m_live.singleCh = ch;
}

void TDVRAPI::endFullCell()
{
    DalVoutSetViw(0, DAL_VIEW_FULL, -1, -1);
    // Goes back to the stored layout and page, which the single view left alone.
    dispLayout(-1, -1);
    if (m_live.singleCh >= 0) resumePtzTour(m_live.singleCh);
    m_live.singleCh = -1;
}

void TDVRAPI::zoomCell(int ch)
{
    if (ch < 0 || ch >= dvrprops::videos(1)) return;
    // Keeps a camera that is already in single view; only a start from the split records the new
    // one.
    if (m_live.singleCh < 0) m_live.singleCh = ch;
    DalVoutSetViw(0, DAL_VIEW_FULL, -1, -1);
    showLayout(1, ch);
}

void TDVRAPI::startPip(int sx, int sy, int ch, int fmot)
{
    if (ch < 0 || ch >= dvrprops::videos(1)) return;
    if (m_live.singleCh < 0) m_live.singleCh = ch;
    dvrTrace("startPip sx:%d sy:%d ch:%d fmot:%d\n", sx, sy, ch, fmot);
    // The view is chosen before the layout, and it differs between live and playback. fmot is only
    // traced.
    DalVoutSetViw(0, m_play.mode == 0 ? DAL_VIEW_LIVE_PIP : DAL_VIEW_PLAY_PIP, sx, sy);
    showLayout(1, ch);
}

// Puts camera i in cell i whatever the page, then redraws the names and blanks the info labels.
void TDVRAPI::showAllCells()
{
    const int videos = dvrprops::cameras(1);
    int32_t chain[kDvrCells];
    fillChain(chain);
    for (int i = 0; i < videos; ++i) chain[i] = i;
    DalVoutSetLayout(0, m_live.layout, chain);
    mkLayoutOsd();
    updateOsdIcons(m_live.sowOsdOn);
    const auto* cams = dvrprops::section<IDX_PROP_CAM>(1);
    for (int i = 0; i < videos; ++i) {
        drawCameraName(i, cams ? &cams->cam[i] : nullptr);
        // Taken anew for each camera, so other threads can get at the pictures in between.
        PicLocker lock(m_picLock);
        infoPicture(i)->fill(kBlack);
    }
    spotOsd(-1);
}

void TDVRAPI::drawCameraName(int ch, const CameraEntry* entry)
{
    const QString name =
        entry ? QString::fromUtf8(entry->name, int(qstrnlen(entry->name, sizeof entry->name))) : QString();
    drawOutlinedText(ch, name, namePicture(ch));
    // The 3 extra pixels leave room for the outline, which shifts the text by up to 2. mkLayoutOsd
    // uses this width for the label.
    m_live.camStatus[ch].nameWidth = std::min(QFontMetrics(m_live.fontOsd).horizontalAdvance(name) + 3, kPicW);
}

void TDVRAPI::zoom(int factor, int x, int y)
{
    // x and y are percentages, so 25 becomes 0.25, and a negative value means the middle. For a
    // factor of 1 or less both fractions are sent as -1.
    const double xr = x >= 0 ? x / 100.0 : 0.5;
    const double yr = y >= 0 ? y / 100.0 : 0.5;
    if (factor > 1)
        DalVoutZoom(0, factor, x, y, double(factor), xr, yr);
    else
        DalVoutZoom(0, factor, x, y, double(factor), -1.0, -1.0);
}

int TDVRAPI::readLayoutCells()
{
    PicLocker lock(m_picLock); // the callback threads read the cells
    int32_t count = 0;
    LayoutCell cells[DAL_MAX_CELLS] = {};
    const int r = DalVoutGetLayoutInfo(0, 0, &count, cells);
    // Keeps the count within the cell array whatever the device reports. It starts at 0, so a call
    // that writes nothing leaves no cells.
    count = std::clamp<int32_t>(count, 0, kDvrCells);
    m_live.vidwnd.count = count;
    for (int k = 0; k < count; ++k)
        m_live.vidwnd.cell[k] = {cells[k].show, cells[k].channel, cells[k].x, cells[k].y, cells[k].w, cells[k].h};
    return r;
}

// Asks with a null picture of no size, so nothing is composed; a 0 from the device layer means it
// can compose.
bool bridge::outputComposes()
{
    return DalVoutCompose(nullptr, 0, 0, 0) == 0;
}

bool bridge::composeOutput(QImage& osd)
{
    // The pixels are passed on as 32-bit words, so other formats are refused. The length of a line
    // goes along because it needn't equal the width.
    if (osd.format() != QImage::Format_ARGB32 && osd.format() != QImage::Format_RGB32) return false;
    return DalVoutCompose(reinterpret_cast<uint32_t*>(osd.bits()), osd.width(), osd.height(),
                          int(osd.bytesPerLine())) == 0;
}

// Lays out the OSD items of each camera for the cells the device reports. The lock is held
// throughout and taken again inside readLayoutCells, so it must allow nesting in one thread.
void TDVRAPI::mkLayoutOsd()
{
    // the cells and the camera items are read by the callback threads
    PicLocker lock(m_picLock);
    const int r = readLayoutCells();
    const int count = m_live.vidwnd.count;
    dvrTrace("=========== %d = DalVoutGetLayoutInfo  ==============\n", r);
    const int videos = dvrprops::cameras(1);
    for (int i = 0; i < std::min(videos, int(count)); ++i)
        dvrTrace("======== vidwnd[%d] : ch:%d show:%d =============", i, m_live.vidwnd.cell[i].ch,
                 m_live.vidwnd.cell[i].show);
    for (int i = 0; i < videos; ++i) {
        CamStatus& cs = m_live.camStatus[i];
        dvrTrace("== i:%d name:%p info:%p\n", i, static_cast<void*>(cs.item[0].picture),
                 static_cast<void*>(cs.item[7].picture));
        // the OSD items are made at the OSD start-up
        if (!cs.item[0].picture) return;
        // All cameras are reset before any is placed, so one that is in no cell keeps cellCh -1
        // and its items stay invisible.
        cs.cellCh = -1;
        for (OsdItem& it : cs.item) it.visible = 0;
    }
    const int W = m_live.camStatus[0].item[1].w;
    const int H = m_live.camStatus[0].item[0].h;
    dvrTrace("============= mkLayoutOsd => wid:%d hi:%d ==========\n", W, H);
    for (int k = 0; k < count; ++k) {
        const VidCell& c = m_live.vidwnd.cell[k];
        dvrTrace("=========== m_vidwnd[%d] : %x .show:%d .cam:%d x:%d y:%d w:%d h:%d ===========\n", k, unsigned(k),
                 c.show, c.ch, c.x, c.y, c.w, c.h);
        if (!c.show || c.ch < 0 || c.ch >= videos) continue;
        CamStatus& cs = m_live.camStatus[c.ch];
        cs.cellCh = c.ch;
        // The label stays 8 pixels inside the cell on both sides and isn't wider than the measured
        // name.
        const int labelW = std::min(c.w - 16, cs.nameWidth);
        auto place = [&](int item, int x, int y) {
            cs.item[item].x = x;
            cs.item[item].y = y;
        };
        // Item 0 takes the top line and the others the line below. Items 7, 1 and 2 share one
        // place; 4, 3, 6 and 5 follow in steps of W, so in a cell at x 0 with W 20 they start at
        // 28, 48, 68 and 88.
        place(0, c.x + 8, c.y + 4);
        cs.item[0].w = labelW;
        place(7, c.x + 8, c.y + H + 4);
        cs.item[7].w = labelW;
        place(1, c.x + 8, c.y + H + 4);
        place(2, c.x + 8, c.y + H + 4);
        place(4, c.x + 8 + W, c.y + H + 4);
        place(3, c.x + 8 + 2 * W, c.y + H + 4);
        place(6, c.x + 8 + 3 * W, c.y + H + 4);
        place(5, c.x + 8 + 4 * W, c.y + H + 4);
    }
}

namespace
{

// A camera's label picture, made black on first use.
QImage* labelPicture(QImage& p)
{
    if (p.isNull()) {
        p = QImage(kPicW, kPicH, QImage::Format_ARGB32);
        p.fill(kBlack);
    }
    return &p;
}

} // namespace

// The lock covers only the creation of the picture. The pointer leads into m_live, so a caller
// that draws must take the lock again, as drawOutlinedText does.
QImage* TDVRAPI::namePicture(int ch)
{
    if (ch < 0 || ch >= kDvrCameras) return nullptr;
    PicLocker lock(m_picLock);
    return labelPicture(m_live.namePic[ch]);
}

QImage* TDVRAPI::infoPicture(int ch)
{
    if (ch < 0 || ch >= kDvrCameras) return nullptr;
    PicLocker lock(m_picLock);
    return labelPicture(m_live.infoPic[ch]);
}

void TDVRAPI::drawOutlinedText(int ch, const QString& text, QImage* picture)
{
    Q_UNUSED(ch)
    if (!picture || picture->isNull()) return;
    PicLocker lock(m_picLock);
    picture->fill(kBlack);
    QPainter p(picture);
    p.setFont(m_live.fontOsd);
    const QRect r = picture->rect();
    outlined(p, [&](int dx, int dy) { p.drawText(r.translated(dx, dy), Qt::AlignLeft | Qt::AlignTop, text); });
}

void TDVRAPI::drawInfoText(int ch, const QString& text)
{
    drawOutlinedText(ch, text, infoPicture(ch));
}

// Draws the last lines that fit into the channel's area and records the rectangle they took. It
// needs the area from textAreaRect beforehand.
void TDVRAPI::drawTextIn(int ch, const char* text, TextOverlay* ov)
{
    if (!ov || ch < 0 || ch >= kDvrCameras || !ov->picture) return;
    TextArea& a = ov->area[ch];
    QStringList lines = QString::fromUtf8(text ? text : "").split(QLatin1Char('\n'));
    // A closing line break leaves an empty last piece: "A\nB\n" splits into three, and this brings
    // it back to two lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const int rows = std::max(a.rows, 0), cols = std::max(a.cols, 0);
    const int shown = std::min(int(lines.size()), rows);
    // Drops lines from the top when there are too many, so the newest stay.
    lines = lines.mid(lines.size() - shown);
    const auto* pos = dvrprops::section<IDX_PROP_POS>(1);
    const int mode = pos ? pos->overlaypos : 0;
    // Modes 0 and 2 start at the top, 1 and 3 end at the bottom; 2 and 3 are aligned to the right.
    const bool bottom = mode == 1 || mode == 3, right = mode == 2 || mode == 3;

    PicLocker lock(m_picLock);
    // the overlay's picture, black, on its first text
    if (ov->picture->isNull()) {
        *ov->picture = QImage(ov->width, ov->height, QImage::Format_RGB32);
        ov->picture->fill(QColor::fromRgba(kBlack));
    }
    if (ov->picture->isNull()) return;
    QPainter p(ov->picture);
    p.fillRect(QRect(a.areaX, a.areaY, a.areaW, a.areaH), QColor::fromRgba(kBlack));
    p.setFont(m_live.fontText);
    // An empty rectangle is recorded first, so leaving early doesn't keep the size of the previous
    // text.
    a.drawnX = a.areaX;
    a.drawnY = a.areaY;
    a.drawnW = 0;
    a.drawnH = 0;
    if (mode < 0 || mode > 3) return;
    int widest = 0, firstCol = cols;
    for (int j = 0; j < shown; ++j) {
        const QString& line = lines[j];
        const int n = std::min(int(line.size()), cols);
        // A line that is too long keeps its end when aligned to the right, and its start
        // otherwise.
        const QString part = right ? line.right(n) : line.left(n);
        // Rows count from 1 because drawText takes the baseline, not the top. With 10 rows and 3
        // lines, the bottom modes use rows 8 to 10 and the others 1 to 3.
        const int row = bottom ? rows + 1 - shown + j : j + 1;
        const int col0 = right ? cols - n : 0;
        widest = std::max(widest, n);
        if (n) firstCol = std::min(firstCol, col0);
        for (int c = 0; c < n; ++c) {
            // Each character is placed by itself on the grid, so columns line up even if the
            // font's widths differ.
            const QPoint at(a.areaX + kCharW * (col0 + c), a.areaY + kCharH * row);
            const QString ch1 = part.mid(c, 1);
            outlined(p, [&](int dx, int dy) { p.drawText(at + QPoint(dx, dy), ch1); });
        }
    }
    // One character more in each direction makes room for the outline and for parts below the
    // baseline.
    a.drawnW = widest * kCharW + kCharW;
    a.drawnH = shown * kCharH + kCharH;
    if (bottom) a.drawnY = a.areaY + kCharH * (rows - shown);
    if (right) a.drawnX = a.areaX + kCharW * (firstCol < cols ? firstCol : 0);
}

int TDVRAPI::alphaFillOsd(int x, int y, int w, int h, int alpha)
{
    // A negative alpha, or a device without alpha support, gets the configured OSD value instead.
    if (alpha >= 0 && m_caps.vout.alpha) return alphaFill(x, y, w, h, alpha);
    return alphaFill(x, y, w, h, dvrprops::osdAlpha(0));
}

int TDVRAPI::alphaCopy(const QImage*, int x, int y, int sx, int sy, int w, int h)
{
    // the device layer has no copy into the alpha plane
    dvrTrace("alphaCopy x:%d y:%d sx:%d sy:%d w:%d h:%d: not available\n", x, y, sx, sy, w, h);
    return -1;
}

void TDVRAPI::spotSetdevice()
{
    const auto* spot = dvrprops::section<IDX_PROP_SPOT>(1);
    const int max = std::min(dvrprops::videos(1), int(kSpotSlots));
    m_live.spotIdx = 0;
    m_live.spotNum = 0;
    // The sequence ends at the first negative slot, so 3, 0, 5, -1 counts as three, whatever
    // follows.
    if (spot)
        while (m_live.spotNum < max && spot->orders[m_live.spotNum] >= 0) ++m_live.spotNum;
    dvrTrace("spotSetdevice.. m_spotIdx:%d m_spotNum:%d\n", m_live.spotIdx, m_live.spotNum);
}

namespace
{

// One step of the spot sequence: the next group of slots to the spot output.
void spotStep(LiveState& live)
{
    const auto* spot = dvrprops::section<IDX_PROP_SPOT>(1);
    const bool quad = spot && spot->mode == 1;
    const int group = quad ? 4 : 1, code = quad ? 2 : 1;
    int32_t chain[kDvrCells];
    fillChain(chain);
    // With no sequence the output still gets a layout, one with all its cells empty.
    if (live.spotNum < 1 || !spot) {
        DalVoutSetLayout(kSpotOut, code, chain);
        return;
    }
    int idx = live.spotIdx + 1;
    // The number of groups is rounded up: 6 slots in groups of 4 give 2, so the index goes 0, 1,
    // 0.
    if (idx < 0 || idx >= (live.spotNum - 1 + group) / group) idx = 0;
    live.spotIdx = idx;
    for (int k = 0; k < group; ++k) {
        const int slot = group * idx + k;
        // A last group that isn't full leaves its remaining cells at -1.
        if (slot >= kSpotSlots || spot->orders[slot] < 0) break;
        chain[k] = spot->orders[slot];
    }
    DalVoutSetLayout(kSpotOut, code, chain);
    live.spotTicks = 0;
}

} // namespace

void TDVRAPI::runSpot()
{
    dvrTrace("runSpot.. m_spotIdx:%d m_spotNum:%d\n", m_live.spotIdx, m_live.spotNum);
    ++m_live.spotTicks;
    // Steps at once, without waiting for the dwell time.
    spotStep(m_live);
}

void TDVRAPI::nextSpot()
{
    const auto* spot = dvrprops::section<IDX_PROP_SPOT>(1);
    const int dwell = spot ? spot->dwell : 0;
    // With a dwell of 5 the sixth call after a step makes the next one, as spotStep sets the ticks
    // back to 0.
    if (++m_live.spotTicks >= dwell + 1) spotStep(m_live);
}

// Shows one camera on the spot output without touching the index or the ticks, so the sequence
// carries on from its old place at the next step.
void TDVRAPI::popupSpot(int ch)
{
    dvrTrace("popupSpot.. ch:%d\n", ch);
    if (ch < 0 || ch >= dvrprops::videos(1)) return;
    int32_t chain[kDvrCells];
    fillChain(chain);
    chain[0] = ch;
    DalVoutSetLayout(kSpotOut, 1, chain);
}
