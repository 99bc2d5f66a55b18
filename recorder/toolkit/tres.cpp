/*
 * Hands out pictures cut from one skin image, colours sampled from it, and sizes and metrics from
 * fixed tables. load() comes first; pixmap() then cuts a picture on first use and keeps it by id,
 * so the same pointer comes back until the next load(). Pictures asked for through laterPixmap()
 * wait in m_later, and icons built from them in m_laterIcons, until ready() or pixmap() has their
 * pixels decoded. The static helpers that need the object find it through g_obj.res and allow for
 * it being null.
 */
#include "toolkit/tres.h"

#include "app/gobj.h"
#include "dvr/bridgecalls.h"
#include "dvr/tdvrapi.h"
#include "skin/skinpalette.h"
#include "toolkit/skinatlas.h"
#include "toolkit/tskinimage.h"
#include "toolkit/tstyle.h"

#include <QApplication>
#include <QPainter>
#include <QtEndian>

namespace
{

const int kMetric[] = {
    30,  63,  484, 370, 250, 55,  12,  192, 24,  40,  190, 256, 15,  15,  5,   27,  27,  489, 370, 100, 73,  118,
    534, 63,  100, 25,  5,   110, 60,  15,  42,  640, 430, 20,  15,  90,  0,   160, 92,  300, 30,  15,  42,  640,
    430, 67,  15,  42,  640, 430, 538, 64,  96,  25,  17,  300, 437, 35,  35,  15,  100, 530, 25,  35,  11,  3,
    15,  67,  640, 405, 40,  10,  5,   24,  65,  60,  50,  250, 250, 360, 312, 534, 100, 12,  67,  350, 430, 15,
    42,  640, 406, 4,   24,  250, 60,  192, 40,  190, 282, 15,  4,   200, 25,  50,  200, 265, 26,  656, 24,  24,
    60,  120, 6,   2,   280, 50,  4,   0,   20,  45,  23,  20,  11,  106, 30,  78,  4,   10,  20,  630, 460, 10,
    70,  100, 9,   40,  504, 200, 50,  20,  150, 25,  10,  40,  630, 300, 10,  24,  16,  500, 4,   1,   30,  44,
    12,  0,   8,   32,  104, 95,  490, 205, 140, 46,  24,  140, 256, 22,  2,   24,  162, 102, 202, 306, 102, 22,
    20,  12,  2,   40,  64,  195, 0,   0,   0,   5,   15,  10,  505, 6,   4,   402, 16,  569, 100, 560, 22,  212,
    212, 10,  10,  140, 10,  22,  300, 220, 60,  125, 130, 70,  100, 190, 160, 50,  36,  192, 24,  20,  110, 402,
    357, 540, 5,   54,  23,  8,   0,   10,  627, 30,  107, 65};

// The array takes its length from its values, while metric() checks an id only against Metrics; a
// dropped value would otherwise let it read past the end.
static_assert(sizeof kMetric / sizeof kMetric[0] == TRes::Metrics, "one value per metric id");

// A run of ids, both ends included, that share one size: {72, 80, 72, 72} makes ids 72 to 80 each
// 72 x 72. Runs need not be in ascending order.
struct SizeEntry {
    int first, last, w, h;
};

// Windows by window id, then images by image id; -1 x -1 marks the output resolution.
const SizeEntry kSizes[] = {
    {0, 0, 640, 32},      {1, 1, 488, 140},     {2, 2, 386, 238},     {3, 3, 218, 250},       {4, 4, 380, 300},
    {5, 5, 620, 440},     {6, 6, -1, -1},       {7, 7, 800, 600},     {8, 8, 320, 140},       {9, 9, 488, 108},
    {10, 11, -1, -1},     {14, 14, -1, -1},     {17, 17, 680, 525},   {18, 18, 380, 331},     {19, 19, 85, 25},
    {21, 22, 12, 20},     {23, 23, 640, 32},    {25, 37, 20, 20},     {148, 152, 20, 20},     {38, 45, 15, 17},
    {46, 55, 160, 60},    {57, 58, 240, 30},    {60, 61, 800, 600},   {62, 62, 680, 525},     {65, 66, 90, 25},
    {84, 85, 90, 25},     {68, 71, 16, 16},     {129, 140, 16, 16},   {72, 80, 72, 72},       {81, 81, 800, 440},
    {86, 86, 488, 140},   {89, 89, 488, 108},   {92, 92, 320, 140},   {95, 95, 386, 238},     {98, 98, 218, 250},
    {101, 101, 144, 312}, {104, 104, 130, 24},  {106, 109, 24, 24},   {110, 119, 44, 24},     {120, 120, 643, 250},
    {123, 123, 380, 300}, {126, 126, 440, 200}, {141, 141, 620, 440}, {144, 144, 1920, 1080}, {145, 145, 1004, 32},
    {147, 147, 398, 32},  {155, 172, 34, 21},   {180, 180, 600, 449}, {181, 184, 23, 23},
};

// Scans the table from the top, so the first run holding the id wins. Ids in a gap, such as 12 or
// 56, give null, which hasSize() reports as false.
const SizeEntry* findSize(int id)
{
    for (const SizeEntry& e : kSizes)
        if (id >= e.first && id <= e.last) return &e;
    return nullptr;
}

// The bridge draws the OSD icons from the program's image resources (g_obj slot 9); installed when the program
// loads, before main runs.
QImage bridgeSkinImage(int id)
{
    // g_obj.res is read on each call, so the function can be installed before the resources exist;
    // until then it answers with a null image.
    return g_obj.res ? g_obj.res->pixmap(id)->toImage() : QImage();
}
[[maybe_unused]] const bool g_skinImagesInstalled = (bridge::installSkinImages(&bridgeSkinImage), true);

// Columns x .. x + w - 1 of a pixmap as a pixmap that shares its pixels.
QPixmap frameOf(const QPixmap& strip, int x, int w)
{
    // The flag keeps the pixmap on the image's own pixels. A converted copy would not show what is
    // decoded into the strip later.
    return QPixmap::fromImage(TSkinImage::subView(strip.toImage(), QRect(x, 0, w, strip.height())),
                              Qt::NoFormatConversion);
}

} // namespace

TRes::TRes()
{
    m_blank = QPixmap(1, 1);
    m_blank.fill(Qt::transparent);
}

TRes::~TRes()
{
    for (QPixmap* p : m_pixmaps) delete p;
    // The application deletes the style set on it, so only a style it does not use is deleted
    // here. The QPointer reads null if the style has already gone.
    if (m_style && QApplication::style() != m_style) delete m_style;
}

// An image that cannot be opened still gives 1: m_skin stays null, pictures come out null and the
// colours come from skin::kColor. An empty path changes nothing.
int TRes::load(const QString& path)
{
    if (path.isEmpty()) return 0;
    std::vector<QRect> pictures;
    for (int id = FirstImage; id <= LastImage; ++id) pictures.push_back(atlasRect(id));
    m_skin = std::make_unique<TSkinImage>();
    if (!m_skin->open(path, pictures)) m_skin.reset();
    // Pointers given out before a second load end here, so holders must ask again. The waiting
    // lists refer to the old pictures and are emptied with them.
    for (int id = FirstImage; id <= LastImage; ++id) {
        delete m_pixmaps[id];
        m_pixmaps[id] = nullptr;
    }
    m_later.clear();
    m_laterIcons.clear();
    // Must be set before the colours are sampled: until then pixmap() gives the 1 x 1 blank, and
    // each swatch would be too small to read.
    m_loaded = true;
    const QSize size = m_skin ? m_skin->size() : QSize();
    const QImage::Format format = m_skin ? m_skin->format() : QImage::Format_Invalid;
    qDebug("i_w:%d i_h:%d format:%d\n", size.width(), size.height(), int(format));
    // no skin pixel may be exactly white
    if (format == QImage::Format_RGB32) {
        qDebug("Format_RGB32\n");
        qDebug("cnt:%d\n", m_skin->replaceWhite());
    } else if (format == QImage::Format_RGB16) {
        qDebug("Format_RGB16\n");
        m_skin->replaceWhite();
        qDebug("black_cnt:%d\n", 0);
    }

    for (int c = 0; c < Colors - 1; ++c) {
        // Pixel (10, 10) exists only in a swatch of at least 11 x 11; a smaller or null one takes
        // the fallback. Ids 0 to 37 are sampled, and 38 is fixed below.
        const QImage swImg = pixmap(skin::kSwatchOfColor[c])->toImage();
        if (swImg.width() > 10 && swImg.height() > 10)
            m_colors[c] = QColor(QColor(swImg.pixel(10, 10)).rgb());
        else // a missing skin still gets the theme's own colours
            m_colors[c] = QColor(QRgb(0xFF000000u | skin::kColor[c]));
    }
    m_colors[38] = QColor(250, 250, 250, 255);

    if (!m_style) m_style = new TStyle;
    return 1;
}

QPixmap* TRes::pixmap(int id)
{
    if (id < FirstImage || id > LastImage || !m_loaded) return &m_blank;
    if (!m_pixmaps[id]) {
        // a skin that did not load gives null pictures
        m_pixmaps[id] =
            m_skin ? new QPixmap(QPixmap::fromImage(m_skin->view(atlasRect(id)), Qt::NoFormatConversion)) : new QPixmap;
    } else if (!m_later.isEmpty() && m_later.contains(m_pixmaps[id])) {
        // The caller may read the pixels at once, so a waiting picture is decoded now, behind the
        // same pointer laterPixmap() gave out.
        decodeLater(id);
    }
    return m_pixmaps[id];
}

// Gives a picture of the right size whose pixels are still pending and notes its address in
// m_later. Without a skin, or when the region is already decoded, there is nothing to postpone and
// pixmap() does the work.
QPixmap* TRes::laterPixmap(int id)
{
    if (id < FirstImage || id > LastImage || !m_loaded || !m_skin) return pixmap(id);
    // asked for before, decoded or not
    if (m_pixmaps[id]) return m_pixmaps[id];
    if (m_skin->decoded(atlasRect(id))) return pixmap(id);
    // already in its own format: decoding fills its pixels in place
    m_pixmaps[id] = new QPixmap(QPixmap::fromImage(m_skin->pendingView(atlasRect(id)), Qt::NoFormatConversion));
    m_later.insert(m_pixmaps[id], id);
    return m_pixmaps[id];
}

void TRes::decodeLater(int id)
{
    m_later.remove(m_pixmaps[id]);
    // whoever holds the picture, or a frame of it, sees it decoded
    m_skin->decode(atlasRect(id));
}

void TRes::ready(const QPixmap* pixmap)
{
    TRes* res = g_obj.res;
    if (!res || !pixmap || res->m_later.isEmpty()) return;
    // The lookup is by address, so a pixmap that did not come from laterPixmap(), or is already
    // decoded, is not found and nothing happens.
    const auto it = res->m_later.constFind(pixmap);
    if (it != res->m_later.constEnd()) res->decodeLater(it.value());
}

void TRes::ready(const QIcon* icon)
{
    TRes* res = g_obj.res;
    if (!res || !icon || res->m_laterIcons.isEmpty()) return;
    // take() drops the entry, so later draws of the icon cost only a failed lookup. An icon may
    // list several pictures; those decoded meanwhile have left m_later and are passed over.
    const QVector<int> ids = res->m_laterIcons.take(icon);
    for (int id : ids) ready(res->m_pixmaps[id]);
}

qint64 TRes::decodedBytes() const
{
    return m_skin ? m_skin->decodedBytes() : 0;
}

QColor TRes::color(int id) const
{
    if (id < 0 || id >= Colors) return QColor(0, 0, 0, 255);
    return m_colors[id];
}

QColor TRes::themeColor(int id, const QColor& missing)
{
    return g_obj.res ? g_obj.res->color(id) : missing;
}

bool TRes::hasSize(int id)
{
    return findSize(id) != nullptr;
}

QSize TRes::size(int id)
{
    const SizeEntry* e = findSize(id);
    // qFatal() ends the program, so a caller unsure of an id asks hasSize() first.
    if (!e) qFatal("id:%d\n", id);
    if (e->w < 0) return TDVRAPI::outputSize(1);
    return QSize(e->w, e->h);
}

int TRes::metric(int id)
{
    if (id < 0 || id >= Metrics) return 0;
    return kMetric[id];
}

QIcon* TRes::makeIcon(QPixmap* pixmap, int frames, int on)
{
    auto* icon = new QIcon;
    addIcon(icon, pixmap, frames, on);
    return icon;
}

void TRes::addIcon(QIcon* icon, QPixmap* pixmap, int frames, int on)
{
    if (!icon || !pixmap) return;
    // made of a picture still to be decoded: the icon decodes it when it is first drawn
    if (TRes* res = g_obj.res; res && !res->m_later.isEmpty()) {
        const auto it = res->m_later.constFind(pixmap);
        if (it != res->m_later.constEnd()) res->m_laterIcons[icon].append(it.value());
    }
    const QIcon::State state = on ? QIcon::On : QIcon::Off;
    if (frames < 2) {
        icon->addPixmap(*pixmap, QIcon::Normal, state);
        return;
    }
    // Any count from 2 up is cut as four equal frames: a strip 96 wide gives frames at 0, 24, 48
    // and 72 for normal, active, selected and disabled.
    const int fw = pixmap->width() / 4;
    const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
    for (int f = 0; f < 4; ++f) icon->addPixmap(frameOf(*pixmap, f * fw, fw), modes[f], state);
}

QIcon* TRes::makeCheckIcon(int on, int off)
{
    TRes* res = g_obj.res;
    QPixmap* checked = res ? res->pixmap(on) : nullptr;
    if (!checked) return nullptr;
    QIcon* icon = makeIcon(checked, frames(on), 1);
    // Both pictures go into one icon as its On and Off states, so the button's checked state picks
    // the one drawn.
    addIcon(icon, res->pixmap(off), frames(off), 0);
    return icon;
}

void TRes::drawPanel(QPainter* painter, const QRect& rect, int separator, int titleBand)
{
    const int w = rect.width(), h = rect.height();
    painter->save();
    painter->translate(rect.topLeft());
    painter->fillRect(QRect(0, 0, w, h), color(33));
    // The 12-pixel pen is centred on the edge, so about 6 pixels of the frame lie inside rect.
    QPen pen(color(35), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(0, 0, w, 0);
    painter->drawLine(0, h, w, h);
    painter->drawRoundedRect(QRect(0, 0, w, h), 8, 8);
    if (separator) {
        pen.setWidth(4);
        painter->setPen(pen);
        // Image 19 is 25 high, so a panel 300 high has its separator at 300 - 16 - 25 = 259.
        const int y = h - 16 - size(19).height();
        painter->drawLine(0, y, w, y);
    }
    if (titleBand) painter->fillRect(QRect(QPoint(0, 0), QPoint(w - 1, 31)), color(35));
    painter->restore();
}

QRect TRes::atlasRect(int id)
{
    if (id < FirstImage || id > LastImage) return QRect();
    // Each entry is 8 bytes, four big-endian 16-bit numbers for x, y, width and height; id 21
    // starts at byte 16.
    const uchar* e = skin::kAtlas + (id - FirstImage) * 8;
    return QRect(qFromBigEndian<qint16>(e), qFromBigEndian<qint16>(e + 2), qFromBigEndian<qint16>(e + 4),
                 qFromBigEndian<qint16>(e + 6));
}

int TRes::frames(int id)
{
    // Zero frames for an unknown id makes addIcon() take the pixmap whole, as it does for one
    // frame.
    if (id < FirstImage || id > LastImage) return 0;
    return skin::kFrames[id - FirstImage];
}
