/*
 * Drives renderer windows through their exported calls and messages and checks what they keep,
 * answer and paint. A fixture makes a parent and one 320 x 240 renderer window for a test; the
 * test draws generated pictures into it, lets the event loop run, then reads the result back from
 * a grab of the widget or from the top-level window's backing store. Expected pixels come from a
 * second, plain computation done here: a per-pixel BT.601 conversion, QPainter's smooth scaling
 * and texts drawn with QPainter. Drawing and painting are separate steps, so a test has to process
 * events before it looks at the screen.
 */
#include "skelvra/fontfaces.h"
#include "skelvra/skelvra.h"
#include "skelvra/skelvrasim.h"
#include "skelvra/textrecord.h"
#include "skelvra/widgetwindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QBackingStore>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

namespace
{

// Makes a flat picture by repeating one four-byte group, Y U Y V, which covers two pixels sharing
// their colour. The loop writes whole groups, so w * h must be even; an odd product would run two
// bytes past the end. An 8 x 4 picture takes 8 * 4 * 2 = 64 bytes, or 16 groups.
std::vector<uint8_t> yuy2(int w, int h, uint8_t y, uint8_t u, uint8_t v, BITMAPINFOHEADER* hd)
{
    *hd = BITMAPINFOHEADER{};
    hd->biSize = sizeof(BITMAPINFOHEADER);
    hd->biWidth = w;
    hd->biHeight = h;
    hd->biBitCount = 16;
    hd->biCompression = FOURCC_YUY2;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 2);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = y;
        px[i + 1] = u;
        px[i + 2] = y;
        px[i + 3] = v;
    }
    return px;
}

// Makes an enabled record with opaque white text and an opaque black shadow. The copy takes no
// terminator along, since the record starts zeroed, and `length` counts UTF-16 units, not bytes:
// "CAM 01" copies 12 bytes and sets 6. The text must fit the record's array, as nothing here cuts
// it.
TextRecord text(const char16_t* t, int position)
{
    TextRecord r{};
    r.position = position;
    r.enable = 1;
    r.colour = 0xFFFFFFFF;
    r.shadow = 0xFF000000;
    const size_t n = std::char_traits<char16_t>::length(t);
    std::memcpy(r.text, t, n * 2);
    r.length = static_cast<int32_t>(n);
    return r;
}

class SkelvraTest : public testing::Test
{
protected:
    // The window wrapper takes the address of the parent widget, so m_parent has to stay declared
    // before m_window: members are built in that order and destroyed in the reverse one. The
    // parent is larger than the 320 x 240 child, which leaves the child unclipped.
    SkelvraTest() : m_window(&m_parent) { m_parent.resize(400, 300); }
    void SetUp() override
    {
        m_parentHwnd = m_window.create();
        const RECT r{0, 0, 320, 240};
        m_hwnd = Skelvra_Create(m_parentHwnd, &r, 16, nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
    }
    // googletest runs this even when the assertion in SetUp failed; the handle is null then, which
    // Skelvra_Destroy answers with false.
    void TearDown() override { Skelvra_Destroy(m_hwnd); }
    // shows the window with a flat picture of luma `y` and no texts; the picture's header in `h`
    std::vector<uint8_t> showFlat(uint8_t y, BITMAPINFOHEADER* h)
    {
        m_parent.show();
        SkelvraSim_Widget(m_hwnd)->show();
        std::vector<uint8_t> px = yuy2(16, 8, y, 128, 128, h);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // helper has to return the pixels.
        EXPECT_TRUE(Skelvra_Draw(m_hwnd, h, px.data(), nullptr, 0, 0));
        return px;
    }
    // Paints the widget afresh into a picture of its own, so the result doesn't depend on what
    // covers the window on the screen. The events are processed first to let a queued repaint or
    // resize take effect, in several rounds because handling one event can post another.
    QImage grab()
    {
        QWidget* w = SkelvraSim_Widget(m_hwnd);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return w->grab().toImage();
    }

    QWidget m_parent;
    wnd::WidgetWindow m_window;
    HWND m_parentHwnd = nullptr;
    HWND m_hwnd = nullptr;
};

TEST_F(SkelvraTest, TheWindowIsAChildOfItsParent)
{
    QWidget* w = SkelvraSim_Widget(m_hwnd);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &m_parent);
    // The RECT given at creation holds edges while QRect takes a width and a height; they read the
    // same here because the left and top edges are 0.
    EXPECT_EQ(w->geometry(), QRect(0, 0, 320, 240));
    EXPECT_EQ(wnd::widgetOf(m_hwnd), w);
    EXPECT_FALSE(Skelvra_Destroy(nullptr));
    EXPECT_FALSE(Skelvra_Draw(nullptr, nullptr, nullptr, nullptr, 0, 0));
}

// The size argument works both ways: it brings in the room of the buffer and takes out the bytes
// the kept picture needs. With a null buffer the call is a plain query, so a caller asks first,
// allocates, then asks again with the buffer.
TEST_F(SkelvraTest, ImageBufferCopiesAtMostTheRoomGiven)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 100, 128, 128, &h);
    int size = 0;
    EXPECT_FALSE(Skelvra_GetImageBuffer(m_hwnd, &size, nullptr, nullptr)); // nothing kept yet
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, px.data(), nullptr, 0, 0));
    BITMAPINFOHEADER got{};
    ASSERT_TRUE(Skelvra_GetImageBuffer(m_hwnd, &size, nullptr, &got));
    EXPECT_EQ(size, 64);
    EXPECT_EQ(got.biWidth, 8);
    std::vector<uint8_t> buf(size);
    int room = size;
    ASSERT_TRUE(Skelvra_GetImageBuffer(m_hwnd, &room, buf.data(), &got));
    EXPECT_EQ(buf, px);
    // the picture grows: the old room is refused and nothing is written
    BITMAPINFOHEADER big;
    const auto bigger = yuy2(16, 8, 50, 128, 128, &big);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &big, bigger.data(), nullptr, 0, 0));
    // Four bytes more than the room stated, filled with a marker so that a write would show. The
    // room passed in is the old 64 bytes, while the new picture needs 16 * 8 * 2 = 256, which the
    // refused call still reports.
    std::vector<uint8_t> small(size + 4, 0xCD);
    room = size;
    EXPECT_FALSE(Skelvra_GetImageBuffer(m_hwnd, &room, small.data(), &got));
    EXPECT_EQ(room, 256);
    EXPECT_EQ(small[0], 0xCD);
    // cleared: no picture
    ASSERT_TRUE(Skelvra_Clear(m_hwnd, 15, 1));
    EXPECT_FALSE(Skelvra_GetImageBuffer(m_hwnd, &room, nullptr, nullptr));
}

TEST_F(SkelvraTest, PicturesAreConvertedAndScaled)
{
    m_parent.show();
    QWidget* w = SkelvraSim_Widget(m_hwnd);
    w->show();
    BITMAPINFOHEADER h;
    // a red-ish YUY2 picture: Y 82, U 90, V 240
    const auto px = yuy2(16, 8, 82, 90, 240, &h);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, px.data(), nullptr, 0, 0));
    // By the BT.601 formula in testPicture, Y 82, U 90, V 240 gives red (19668 + 45808 + 128) >> 8
    // = 256, clamped to 255, green 1 and blue 0. The limits leave room for rounding in another
    // conversion.
    const QColor c = grab().pixelColor(160, 120);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 40);
    EXPECT_LT(c.blue(), 40);
    // a bottom-up 24-bit picture: the first row in memory is the bottom
    BITMAPINFOHEADER rgb{};
    rgb.biWidth = 2;
    rgb.biHeight = 8;
    rgb.biBitCount = 24;
    rgb.biCompression = BI_RGB;
    std::vector<uint8_t> bgr(8 * 8, 0); // rows of 8 bytes (6 and the padding)
    // Byte 0 of a pixel is blue and byte 1 green. Memory rows 0 to 3 are the lower half of the
    // picture because a positive height means bottom-up.
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 2; ++x) bgr[row * 8 + x * 3 + (row < 4 ? 0 : 1)] = 255; // bottom half blue
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &rgb, bgr.data(), nullptr, 0, 0));
    const QImage img = grab();
    // Eight picture rows over 240 window rows make 30 each: y 220 falls in the last picture row,
    // which is memory row 0 and blue, and y 20 in the first, which is memory row 7 and green. A
    // picture taken as top-down would swap the two.
    EXPECT_GT(img.pixelColor(160, 220).blue(), 200);
    EXPECT_GT(img.pixelColor(160, 20).green(), 200);
    // an unknown format is refused
    BITMAPINFOHEADER odd = h;
    odd.biCompression = makeFourCC('N', 'V', '1', '2');
    EXPECT_FALSE(Skelvra_Draw(m_hwnd, &odd, px.data(), nullptr, 0, 0));
}

// A picture with smooth ramps, colour bars and a sharp diagonal, as YUY2 (or 24-bit bottom-up BGR), and the RGB a
// plain BT.601 conversion makes of it, pixel by pixel.
struct TestPicture {
    BITMAPINFOHEADER header{};
    std::vector<uint8_t> bytes;
    QImage rgb;
};

// Needed before qRgb, which keeps just the low eight bits of a channel: an unclamped 256 would
// turn into 0.
int clampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Builds the encoded bytes and the expected RGB side by side, so the reference doesn't pass
// through the renderer's own conversion. For YUY2 the width must be even, since the inner loop
// fills two pixels at a time.
TestPicture testPicture(int w, int h, bool yuv)
{
    TestPicture t;
    t.rgb = QImage(w, h, QImage::Format_RGB32);
    t.header.biSize = sizeof(BITMAPINFOHEADER);
    t.header.biWidth = w;
    t.header.biHeight = h;
    t.header.biPlanes = 1;
    if (yuv) {
        t.header.biBitCount = 16;
        t.header.biCompression = FOURCC_YUY2;
        t.bytes.resize(static_cast<size_t>(w) * h * 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += 2) {
                uint8_t* p = &t.bytes[(static_cast<size_t>(y) * w + x) * 2];
                // Past the diagonal the luma is a flat 200; before it, it climbs from 30 to at
                // most 179. That step gives the scaling a sharp edge to handle.
                const int luma = x + y > w ? 200 : 30 + (x * 150 / w);
                p[0] = static_cast<uint8_t>(luma);
                p[2] = static_cast<uint8_t>(luma + 4);
                // U runs down the picture from 64 to at most 191. V below changes between 170 and
                // 90 every 44 pixels; 44 is even, so a bar's edge falls between two pixel pairs.
                p[1] = static_cast<uint8_t>(64 + (y * 128 / h));
                p[3] = static_cast<uint8_t>(x / 44 % 2 ? 90 : 170);
                for (int k = 0; k < 2; ++k) {
                    // BT.601 limited range in fixed point with eight fraction bits: 298 / 256 is
                    // the luma gain of about 1.164, and the 128 added in each channel rounds
                    // before the shift. Both pixels of the pair have their own luma and share U
                    // and V.
                    const int c = 298 * (p[k * 2] - 16), u = p[1] - 128, v = p[3] - 128;
                    t.rgb.setPixel(x + k, y,
                                   qRgb(clampByte((c + 409 * v + 128) >> 8),
                                        clampByte((c - 100 * u - 208 * v + 128) >> 8),
                                        clampByte((c + 516 * u + 128) >> 8)));
                }
            }
        return t;
    }
    t.header.biBitCount = 24;
    t.header.biCompression = BI_RGB;
    // Rows of a BI_RGB picture are padded to a multiple of four bytes: a width of 2 gives 6 bytes,
    // stored as 8, while 352 gives 1056 and needs no padding.
    const int stride = (w * 3 + 3) / 4 * 4;
    t.bytes.resize(static_cast<size_t>(stride) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = qRgb(x * 255 / w, x + y > w ? 240 : y * 255 / h, x / 40 % 2 ? 60 : 200);
            t.rgb.setPixel(x, y, c);
            // Picture row 0 goes to the last row in memory, matching the positive height in the
            // header.
            uint8_t* p = &t.bytes[static_cast<size_t>(h - 1 - y) * stride + x * 3]; // bottom-up
            p[0] = static_cast<uint8_t>(qBlue(c));
            p[1] = static_cast<uint8_t>(qGreen(c));
            p[2] = static_cast<uint8_t>(qRed(c));
        }
    return t;
}

// One conversion and scaling to compare: `yuv` picks YUY2 over 24-bit BGR, and `name` ends up in
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct ScaleCase {
    const char* name;
    bool yuv;
    QSize picture, window;
};

class SkelvraScaleTest : public SkelvraTest, public testing::WithParamInterface<ScaleCase>
{
};

// The window shows the picture as a smooth scaling of its plain conversion would: each channel within a few levels
// (the edges of the bars and the diagonal are where two bilinear filters part most).
TEST_P(SkelvraScaleTest, AConvertedAndScaledPictureMatchesTheReference)
{
    const ScaleCase& c = GetParam();
    QWidget* w = SkelvraSim_Widget(m_hwnd);
    // The parent grows with the case, since the larger window of 704 x 480 wouldn't fit the
    // fixture's 400 x 300.
    m_parent.resize(c.window + QSize(20, 20));
    w->setGeometry(QRect(QPoint(0, 0), c.window));
    m_parent.show();
    w->show();
    const TestPicture t = testPicture(c.picture.width(), c.picture.height(), c.yuv);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &t.header, t.bytes.data(), nullptr, 0, 0));
    const QImage shown = grab().convertToFormat(QImage::Format_RGB32);
    // Checked before the comparison, which reads both images at the same coordinates and would run
    // outside a smaller one.
    ASSERT_EQ(shown.size(), c.window);
    QImage reference(c.window, QImage::Format_RGB32);
    {
        QPainter p(&reference);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(reference.rect(), t.rgb);
    }
    // inside the window's one-pixel frame
    double sum = 0;
    // `count` goes up three times a pixel, once per channel. `far` counts the channels more than
    // 12 levels off.
    int count = 0, worst = 0, far = 0;
    for (int y = 1; y < c.window.height() - 1; ++y)
        for (int x = 1; x < c.window.width() - 1; ++x) {
            const QRgb a = shown.pixel(x, y), b = reference.pixel(x, y);
            for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                sum += std::abs(d);
                ++count;
                worst = std::max(worst, std::abs(d));
                far += std::abs(d) > 12;
            }
        }
    // The mean catches a shift in colour or position over the whole picture, while the second
    // limit allows a few strong differences at edges. In a 250 x 170 window there are 248 * 168 *
    // 3 = 124992 channels, so fewer than 1249 may be far off.
    EXPECT_LT(sum / count, 2.0) << "worst " << worst;
    EXPECT_LT(far, count / 100) << "worst " << worst;
    // Without scaling no filter is involved, so the conversions may differ by rounding alone and
    // even the worst channel must be close.
    if (c.picture == c.window) {
        EXPECT_LE(worst, 3);
    }
}

// The cases cover shrinking, enlarging, no scaling, an odd window size from a format that stores
// pixels in pairs, and bottom-up rows.
const ScaleCase kScaleCases[] = {
    {"Yuy2Down", true, {352, 240}, {250, 170}},           {"Yuy2Up", true, {352, 240}, {704, 480}},
    {"Yuy2SameSize", true, {352, 240}, {352, 240}},       {"Yuy2OddWidth", true, {176, 120}, {101, 77}},
    {"Rgb24BottomUpDown", false, {352, 240}, {200, 150}},
};
INSTANTIATE_TEST_SUITE_P(Pictures, SkelvraScaleTest, testing::ValuesIn(kScaleCases),
                         [](const testing::TestParamInfo<ScaleCase>& i) { return std::string(i.param.name); });

TEST_F(SkelvraTest, ThePictureIsScaledAgainWhenTheWindowChanges)
{
    QWidget* w = SkelvraSim_Widget(m_hwnd);
    m_parent.show();
    w->show();
    const TestPicture t = testPicture(352, 240, true);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &t.header, t.bytes.data(), nullptr, 0, 0));
    // Has the picture painted at the first size, so the resize that follows must replace a result
    // already scaled to 320 x 240. No second draw is made: the smaller picture has to come from
    // the kept bytes.
    grab();
    w->resize(160, 100);
    const QImage small = grab();
    ASSERT_EQ(small.size(), QSize(160, 100));
    // the picture fills the smaller window: its bottom right is the diagonal's bright side, not the frame's ground
    EXPECT_GT(qGray(small.pixel(150, 90)), 150);
    // Pixel (150, 90) of 160 x 100 lies near (331, 217) of the picture, beyond x + y = 352 and so
    // at luma 200. Pixel (10, 10) lies near (23, 25), at the dark start of the ramp.
    EXPECT_LT(qGray(small.pixel(10, 10)), 110);
}

// What the window system shows of a window: its part of the top-level window's backing store.
QImage onScreen(QWidget* w)
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The cast succeeds only when the backing store paints into a QImage. Otherwise the null image
    // returned below fails the caller's size check.
    auto* store = dynamic_cast<QImage*>(w->window()->backingStore()->paintDevice());
    if (!store) return QImage();
    return store->copy(QRect(w->mapTo(w->window(), QPoint()), w->size())).convertToFormat(QImage::Format_RGB32);
}

// A new picture is converted straight into the screen when its window is painted whole; painted again without a new
// picture, or partly covered, it comes from the kept cell. The screen shows the same either way.
TEST_F(SkelvraTest, TheScreenShowsThePictureHoweverItIsPainted)
{
    QWidget* w = SkelvraSim_Widget(m_hwnd);
    w->setGeometry(10, 20, 250, 170);
    m_parent.show();
    w->show();
    TextRecord texts[5] = {text(u"2012.08.27 10:47:05", 0), text(u"", 2), text(u"", 5), text(u"CAM 01", 8),
                           text(u"(30 FPS)", 10)};
    const TestPicture first = testPicture(352, 240, true);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &first.header, first.bytes.data(), texts, 5, 0x01));
    // Read before grab() paints the same picture again, so that the window's own paint is the
    // first one this picture gets.
    const QImage direct = onScreen(w);
    const QImage fromCell = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(direct.size(), QSize(250, 170));
    EXPECT_EQ(direct, fromCell);
    // an expose of the same picture
    w->update();
    EXPECT_EQ(onScreen(w), fromCell);
    // a sibling over its top left corner: the rest is the next picture, the corner is the sibling's
    QWidget cover(&m_parent);
    // In the parent's coordinates. The renderer window starts at (10, 20), so its columns 0 to 49
    // and rows 0 to 39 are hidden; the area compared below starts at (60, 60) and stays clear of
    // the cover, while its pixel (5, 5) lies under it.
    cover.setGeometry(0, 0, 60, 60);
    // A plain child widget doesn't fill its background by itself; without this the corner wouldn't
    // turn magenta.
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::magenta));
    cover.show();
    cover.raise();
    const TestPicture next = testPicture(176, 120, true);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &next.header, next.bytes.data(), texts, 5, 0));
    const QImage covered = onScreen(w);
    const QImage nextFromCell = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Makes sure the second picture really replaced the first, so that the comparison after it
    // isn't made on the old one.
    EXPECT_NE(nextFromCell, fromCell);
    EXPECT_EQ(covered.copy(60, 60, 190, 110), nextFromCell.copy(60, 60, 190, 110));
    EXPECT_EQ(covered.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST_F(SkelvraTest, TextsAndStatusAreKeptPerWindow)
{
    TextRecord texts[5] = {text(u" 2012.08.27 10:47:05", 0), text(u"", 2), text(u"", 5), text(u"CAM 01", 8),
                           text(u"(30 FPS)", 10)};
    BITMAPINFOHEADER h;
    const auto px = yuy2(8, 4, 100, 128, 128, &h);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, px.data(), texts, 5, 0x05));
    // The index is the record's place in the array, not its `position`: record 3 has position 8.
    EXPECT_EQ(SkelvraSim_Text(m_hwnd, 3), u"CAM 01");
    EXPECT_EQ(SkelvraSim_Status(m_hwnd), 0x05u);
    // null texts keep the last ones
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, px.data(), nullptr, 0, 0x01));
    EXPECT_EQ(SkelvraSim_Text(m_hwnd, 4), u"(30 FPS)");
    EXPECT_EQ(SkelvraSim_DrawCount(m_hwnd), 2);
    // another window knows nothing of them
    const HWND other = Skelvra_Create(m_parentHwnd, nullptr, 16, nullptr, nullptr);
    EXPECT_EQ(SkelvraSim_Text(other, 4), u"");
    EXPECT_EQ(SkelvraSim_DrawCount(other), 0);
    Skelvra_Destroy(other);
    // a text longer than its record is cut at its end
    TextRecord bad = text(u"x", 0);
    // The length claims more than the record holds, and the unit just past the usable text is not
    // zero, so no terminator stops a reader there. The zeros after the "x" don't shorten the
    // result either: the length, cut to kTextRecordChars, decides.
    bad.length = 5000;
    bad.text[kTextRecordChars] = u'y';
    ASSERT_TRUE(Skelvra_UpdateText(m_hwnd, &bad, 1));
    EXPECT_EQ(SkelvraSim_Text(m_hwnd, 0).size(), static_cast<size_t>(kTextRecordChars));
}

TEST_F(SkelvraTest, TextsAndMarksArePaintedOverThePicture)
{
    BITMAPINFOHEADER h;
    // Luma 16 with neutral colour is black in limited range, so a bright pixel counted below must
    // come from a text or a mark.
    const auto black = showFlat(16, &h);
    const QImage plain = grab();
    TextRecord texts[5] = {text(u"2012.08.27 10:47:05", 0), text(u"", 2), text(u"", 5), text(u"", 8),
                           text(u"(30 FPS)", 10)};
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, black.data(), texts, 5, 0x01));
    const QImage marked = grab();
    // Counts nearly white pixels. The black shadow adds nothing, and a minimum count avoids
    // depending on exact glyph shapes.
    auto whiteIn = [](const QImage& img, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) > 200;
        return n;
    };
    EXPECT_EQ(whiteIn(plain, QRect(0, 0, 160, 30)), 0);
    EXPECT_GT(whiteIn(marked, QRect(0, 0, 160, 30)), 20);             // the date, top left
    EXPECT_GT(whiteIn(marked, QRect(200, 200, 120, 40)), 20);         // the rate, bottom right
    EXPECT_NE(marked.copy(0, 20, 80, 40), plain.copy(0, 20, 80, 40)); // the indicator dot
    // disabled texts are not drawn
    texts[0].enable = 0;
    texts[4].enable = 0;
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, black.data(), texts, 5, 0));
    EXPECT_EQ(whiteIn(grab(), QRect(0, 0, 160, 30)), 0);
}

TEST_F(SkelvraTest, TextsShowWholeAndChangedOnesLeaveNothingBehind)
{
    BITMAPINFOHEADER h;
    const auto grey = showFlat(90, &h);
    const QImage plain = grab().convertToFormat(QImage::Format_RGB32);
    // the date in the default font at the top left, an italic text (glyphs past their advance) at the bottom right
    const int italic = Skelvra_AddFont(u"", 12, 400, 1);
    TextRecord texts[5] = {text(u"2012.08.27 10:47:05", 0), text(u"", 2), text(u"", 5), text(u"", 8),
                           text(u"fff WWW", 10)};
    // Set after the record is built, as text() leaves the font id at 0, the default font that the
    // date keeps.
    texts[4].fontId = italic;
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, grey.data(), texts, 5, 0));
    const QImage shown = grab().convertToFormat(QImage::Format_RGB32);
    // the same texts drawn straight over the picture, as the renderer lays them out in a 320 x 240 window
    QImage expected = plain;
    {
        QPainter p(&expected);
        // The texts are aligned inside the window less 4 pixels at the sides and 3 at top and
        // bottom. The default font follows the window's height, 240 / 18 = 13 pixels and bold,
        // while the added font keeps its own 12.
        const QRect box = QRect(0, 0, 320, 240).adjusted(4, 3, -4, -3);
        QFont date(pcfont::installedFace(QString()));
        date.setPixelSize(240 / 18);
        date.setBold(true);
        QFont slanted(pcfont::installedFace(QString()));
        slanted.setPixelSize(12);
        slanted.setItalic(true);
        for (const auto& [font, align, t] : {std::tuple(date, Qt::AlignTop | Qt::AlignLeft, "2012.08.27 10:47:05"),
                                             std::tuple(slanted, Qt::AlignBottom | Qt::AlignRight, "fff WWW")}) {
            p.setFont(font);
            p.setPen(Qt::black);
            // The shadow goes first, one pixel right and down, so that the white text covers it
            // where they overlap.
            p.drawText(box.translated(1, 1), align, QString::fromLatin1(t));
            p.setPen(Qt::white);
            p.drawText(box, align, QString::fromLatin1(t));
        }
    }
    // Guards against a reference on which no text was drawn; a window without texts would then
    // pass.
    ASSERT_NE(expected, plain);
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = shown.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    // the texts are laid over the picture from pictures of their own: a rounding apart, no pixel missing
    EXPECT_LE(worst, 2);
    // shorter texts in their place: nothing of the longer ones is left, as in a window that never had them
    TextRecord fewer[5] = {text(u"1", 0), text(u"", 2), text(u"", 5), text(u"", 8), text(u"W", 10)};
    fewer[4].fontId = italic;
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, grey.data(), fewer, 5, 0));
    const QImage after = grab();
    const RECT r{0, 0, 320, 240};
    // Same size as the first window, because the default font and the layout depend on it. The
    // first window has shown the longer texts and this one hasn't, so exact equality proves
    // nothing of them stayed.
    const HWND fresh = Skelvra_Create(m_parentHwnd, &r, 16, nullptr, nullptr);
    SkelvraSim_Widget(fresh)->show();
    ASSERT_TRUE(Skelvra_Draw(fresh, &h, grey.data(), fewer, 5, 0));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(after, SkelvraSim_Widget(fresh)->grab().toImage());
    // TearDown destroys the fixture's window alone, so a window made within a test is destroyed
    // there.
    Skelvra_Destroy(fresh);
}

TEST_F(SkelvraTest, DrawsFromManyThreads)
{
    BITMAPINFOHEADER h;
    const auto px = yuy2(32, 16, 100, 128, 128, &h);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // The picture and header are shared and just read, and outlive the threads through the
            // join. The joining thread runs no events meanwhile, so a draw that waited for the
            // window thread would hang here.
            for (int i = 0; i < 25; ++i) Skelvra_Draw(m_hwnd, &h, px.data(), nullptr, 0, 0);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(SkelvraSim_DrawCount(m_hwnd), 100);
    // Runs the repaint left queued by the draws, now on the window's thread.
    grab();
}

TEST_F(SkelvraTest, SelectSaveAndPrintByMessage)
{
    EXPECT_EQ(SendMessageW(m_hwnd, UM_DISPLAY_SELECT, 0, 1), 1);
    EXPECT_TRUE(Skelvra_IsSelected(m_hwnd));
    // These answers are the defaults a new SkelvraState starts with: wheelPtz 4 and wheelEnable 1.
    EXPECT_EQ(SendMessageW(m_hwnd, SKV_WHEEL_PTZ, 0, 0), 4);
    EXPECT_EQ(SendMessageW(m_hwnd, SKV_WHEEL_ENABLE, 0, 0), 1);

    QTemporaryDir dir;
    // The message carries a bare pointer, so the string has to stay alive during the call;
    // SendMessageW returns after the message is handled.
    const std::u16string path = (dir.path() + QStringLiteral("/snap.jpg")).toStdU16String();
    EXPECT_EQ(SendMessageW(m_hwnd, UM_DISPLAY_SAVE, 0, reinterpret_cast<LPARAM>(path.c_str())), 0);
    BITMAPINFOHEADER h;
    const auto px = yuy2(16, 8, 100, 128, 128, &h);
    ASSERT_TRUE(Skelvra_Draw(m_hwnd, &h, px.data(), nullptr, 0, 0));
    EXPECT_EQ(SendMessageW(m_hwnd, UM_DISPLAY_SAVE, 1, reinterpret_cast<LPARAM>(path.c_str())), 1);
    const QImage saved(QString::fromStdU16String(path));
    // The file has the size of the kept picture, 16 x 8, not that of the 320 x 240 window.
    EXPECT_EQ(saved.size(), QSize(16, 8));
    // no default printer here: printing answers 0
    EXPECT_EQ(SendMessageW(m_hwnd, UM_DISPLAY_PRINT, 0x10000, reinterpret_cast<LPARAM>(u"Live_Channel_01")), 0);
}

// Records each message in the vector passed as context at creation. Returning 1 claims the button
// press for the hook; 0 leaves a message to the renderer.
LRESULT countingHook(HookMessage* msg)
{
    auto* seen = static_cast<std::vector<UINT>*>(msg->context);
    seen->push_back(msg->message);
    return msg->message == WM_LBUTTONDOWN ? 1 : 0;
}

TEST_F(SkelvraTest, TheHookSeesMouseKeysAndMessagesFirst)
{
    std::vector<UINT> seen;
    const HWND hooked = Skelvra_Create(m_parentHwnd, nullptr, 16, &countingHook, &seen);
    QWidget* w = SkelvraSim_Widget(hooked);
    // Created without a rectangle, so it gets a size here that holds the click at (10, 10).
    w->resize(100, 100);
    m_parent.show();
    w->show();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(w, Qt::Key_Up);
    SendMessageW(hooked, UM_DISPLAY_SELECT, 0, 1);
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_LBUTTONDOWN), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_LBUTTONUP), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 0x0100u), seen.end()); // key down
    // The send is synchronous and comes last, so its message must be the newest one recorded.
    EXPECT_EQ(seen.back(), UM_DISPLAY_SELECT);
    EXPECT_TRUE(Skelvra_IsSelected(hooked)); // the hook left it to the renderer
    // Destroyed while `seen` still exists, since the hook writes into it through the context
    // pointer.
    Skelvra_Destroy(hooked);
}

// The expected names need DejaVu Sans, DSEG7 Classic and Noto Sans installed. Matching ignores
// case, as "arial" shows, and an installed face keeps its own name.
TEST(SkelvraFonts, FacesMapToInstalledOnes)
{
    EXPECT_EQ(pcfont::installedFace(QStringLiteral("LCD")), QStringLiteral("DSEG7 Classic"));
    for (const char* face : {"MS Sans Serif", "Arial", "Verdana", "System", "MS Shell Dlg"})
        EXPECT_EQ(pcfont::installedFace(QString::fromLatin1(face)), QStringLiteral("DejaVu Sans")) << face;
    EXPECT_EQ(pcfont::installedFace(QStringLiteral("arial")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(pcfont::installedFace(QStringLiteral("Noto Sans")), QStringLiteral("Noto Sans"));
    const int a = Skelvra_AddFont(u"Arial", 12, 700, 0);
    EXPECT_GT(a, 0);
    // Adding the same font again gives the id it already has, so repeated calls don't use up new
    // ones.
    EXPECT_EQ(Skelvra_AddFont(u"Arial", 12, 700, 0), a);
    EXPECT_NE(Skelvra_AddFont(u"LCD", 12, 400, 0), a);
}

TEST(SkelvraInit, InitAndTermCount)
{
    // The count is compared with its value at the start rather than with 0, so the test doesn't
    // depend on calls made earlier in the process.
    const int before = SkelvraSim_InitCount();
    Skelvra_Init();
    EXPECT_EQ(SkelvraSim_InitCount(), before + 1);
    Skelvra_Term();
    EXPECT_EQ(SkelvraSim_InitCount(), before);
}

} // namespace
