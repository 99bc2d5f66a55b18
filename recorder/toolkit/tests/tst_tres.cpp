/*
 * Exercises TRes, which cuts one skin PNG into pictures, colours and a style and also answers
 * window sizes and metrics. Some sandbox cases load a skin they write themselves, a path with no
 * file behind it or nothing at all, while others load the real skin named by DVR_SKIN_PNG. The
 * atlas and metric cases call static functions and need no loaded object. Two cases reach the code
 * under test through g_obj, so they point it at a local object and set it back to null before that
 * object dies.
 */
#include "skin/skinpalette.h"
#include "toolkit/tres.h"
#include "toolkit/tstyle.h"

#include "app/gobj.h"
#include "dvr/bridgecalls.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "sandbox.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

class TResTest : public SandboxTest
{
};

} // namespace

TEST_F(TResTest, EmptyPathLoadsNothing)
{
    // An empty path makes load return 0, while a path to a missing file returns 1 and still yields
    // a style. Colour 0 is then an invalid QColor, not the black that a bad id gives.
    TRes res;
    EXPECT_EQ(res.load(QString()), 0);
    EXPECT_EQ(res.style(), nullptr);
    EXPECT_FALSE(res.color(0).isValid());
    EXPECT_EQ(res.screenSize(), QSize(-1, -1));
}

TEST_F(TResTest, PureWhiteBecomesNearWhiteInEveryPicture)
{
    // At 400 x 100 the image covers the whole rectangle of picture 19, which is 340 x 25 at the
    // origin, so each pixel cut out for it started as pure white.
    QImage white(400, 100, QImage::Format_RGB32);
    white.fill(0xFFFFFFFF);
    const QString path = rootPath("/dvr/white.png");
    ASSERT_TRUE(white.save(path));
    TRes res;
    EXPECT_EQ(res.load(path), 1);
    ASSERT_NE(res.style(), nullptr);
    const QImage button = res.pixmap(19)->toImage();
    ASSERT_EQ(button.size(), QSize(340, 25));
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x) ASSERT_EQ(button.pixel(x, y), 0xFFF0F0F0u) << x << "," << y;
    // the swatch of colour 0 lies in the picture: it is near-white too
    EXPECT_EQ(res.color(0), QColor(0xF0, 0xF0, 0xF0));
    // 250 differs from the 240 that white turns into, so this colour does not follow the pixels of
    // the loaded picture.
    EXPECT_EQ(res.color(38), QColor(250, 250, 250, 255));
}

TEST_F(TResTest, MissingSkinStillMakesTheStyleAndTheThemeColours)
{
    TRes res;
    EXPECT_EQ(res.load(rootPath("/dvr/none.png")), 1);
    EXPECT_NE(res.style(), nullptr);
    // The pointer itself is valid even without a skin; it is the pixmap behind it that is null.
    EXPECT_TRUE(res.pixmap(19)->isNull());
    // QColor::rgb() reports full alpha, so the same alpha is put on the table value before
    // comparing.
    EXPECT_EQ(res.color(37).rgb(), 0xFF000000u | skin::kColor[37]);
}

TEST_F(TResTest, OutputSizedWindowsFollowTheDisplayResolution)
{
    DeviceRecord dev{};
    dev.videos = 16;
    TConfig cfg(QStringLiteral("/dvr/t.conf"), &dev);
    // TRes::size is static, so the display setting reaches it through this global pointer.
    g_obj.config = &cfg;
    auto* display = props::section<IDX_PROP_DISPLAY>(&cfg, 1);
    struct Case {
        int res;
        QSize size;
    };
    // the simulated output offers 1280 x 720, 1024 x 768 and 1280 x 1024
    const Case cases[] = {{0, {1280, 720}}, {2, {1280, 1024}}, {1, {1024, 768}}};
    // The setting changes between rounds without TRes being told, so a size remembered from an
    // earlier round would fail: res 2 must give 1280 x 1024 straight after res 0 gave 1280 x 720.
    for (const Case& c : cases) {
        display->res = c.res;
        for (int id : {6, 10, 11, 14}) EXPECT_EQ(TRes::size(id), c.size) << id << " res " << c.res;
        EXPECT_EQ(TRes::size(7), QSize(800, 600));
    }
    g_obj.config = nullptr;
}

TEST_F(TResTest, BadIdsGiveTheBlankPixmapAndBlack)
{
    TRes res;
    // Picture ids run from 19 to 184, so 18 and 185 are the nearest bad ones. They share one 1 x 1
    // pixmap, compared by address, and it exists even though nothing was loaded.
    QPixmap* blank = res.pixmap(18);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank, res.pixmap(185));
    EXPECT_EQ(blank, res.pixmap(-1));
    EXPECT_EQ(blank->size(), QSize(1, 1));
    EXPECT_EQ(res.color(39), QColor(0, 0, 0, 255));
    EXPECT_EQ(res.color(-1), QColor(0, 0, 0, 255));
}

TEST(TResSkin, RealSkinHoldsEveryImageAndTheThemeColours)
{
    TRes res;
    ASSERT_EQ(res.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    for (int id = 19; id <= 184; ++id) {
        const QRect a = TRes::atlasRect(id);
        // The pixmap holds the whole strip with all its frames, so it is compared with the full
        // atlas rectangle and not with the size of one frame.
        EXPECT_EQ(res.pixmap(id)->size(), a.size()) << id;
        ASSERT_TRUE(TRes::frames(id) == 1 || TRes::frames(id) == 4) << id;
        // a picture of the skin, never empty: some pixel is drawn
        const QImage img = res.pixmap(id)->toImage();
        bool drawn = false;
        for (int y = 0; y < img.height() && !drawn; ++y)
            for (int x = 0; x < img.width() && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << id;
    }
    // The theme table covers ids 0 to 37. Id 38 is valid too but has a fixed value, checked in the
    // near-white case.
    for (int c = 0; c < 38; ++c) EXPECT_EQ(res.color(c).rgb(), 0xFF000000u | skin::kColor[c]) << c;
}

// The device bridge sits below this library and draws the OSD icons through the source the toolkit installs.
TEST(TResSkin, BridgeTakesPicturesFromInstalledSource)
{
    TRes res;
    ASSERT_EQ(res.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    g_obj.res = &res;
    const QImage pic = bridge::skinImage(129);
    // The picture source looks at g_obj.res on each call: clearing it stops the pictures although
    // res is still alive.
    g_obj.res = nullptr;
    EXPECT_FALSE(pic.isNull());
    EXPECT_EQ(pic, res.pixmap(129)->toImage());
    EXPECT_TRUE(bridge::skinImage(129).isNull()); // no image resources: no picture
}

TEST(TResAtlas, FixedRowsSizesAndFramesAgree)
{
    struct Row {
        int id;
        QRect rect;
    };
    const Row fixed[] = {{19, {0, 0, 340, 25}},        {20, {365, 0, 20, 20}},    {23, {0, 45, 640, 32}},
                         {60, {0, 4222, 3200, 600}},   {73, {72, 1495, 288, 72}}, {86, {0, 2007, 488, 140}},
                         {144, {0, 4891, 1920, 1080}}, {181, {500, 2412, 92, 23}}};
    for (const Row& r : fixed) EXPECT_EQ(TRes::atlasRect(r.id), r.rect) << r.id;
    for (int id = 19; id <= 184; ++id) {
        const QRect a = TRes::atlasRect(id);
        // size() ends the process for an id without an entry, so hasSize has to be asked first.
        if (!TRes::hasSize(id)) continue;
        if (id == 6 || id == 10 || id == 11 || id == 14) continue;
        // The atlas rectangle spans all frames but size() is that of one: a strip 92 wide with
        // four frames must give 23.
        EXPECT_EQ(QSize(a.width() / TRes::frames(id), a.height()), TRes::size(id)) << id;
        // Integer division hides leftover columns: 90 / 4 gives 22 and drops 2, which the size
        // check alone would let pass.
        EXPECT_EQ(a.width() % TRes::frames(id), 0) << id;
    }
    // no two pictures overlap
    for (int a = 19; a <= 184; ++a)
        for (int b = a + 1; b <= 184; ++b)
            EXPECT_FALSE(TRes::atlasRect(a).intersects(TRes::atlasRect(b))) << a << " " << b;
    // the swatch images have no size entry, except those of the style palette
    EXPECT_FALSE(TRes::hasSize(20));
    EXPECT_FALSE(TRes::hasSize(153));
    EXPECT_TRUE(TRes::hasSize(152));
    // Ids 7 and 18 lie below the first picture, yet they have sizes: a size entry does not imply a
    // picture.
    EXPECT_EQ(TRes::size(7), QSize(800, 600));
    EXPECT_EQ(TRes::size(18), QSize(380, 331));
}

TEST(TResAtlasDeath, SizeOfAnIdWithoutEntryIsFatal)
{
    // This style runs the death test in a freshly started process instead of a bare fork, which
    // matters when threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must die and its error output must contain this text.
    EXPECT_DEATH(TRes::size(12), "id:12");
    EXPECT_DEATH(TRes::size(185), "id:185");
}

TEST(TResMetric, TiesHold)
{
    auto m = [](int id) { return TRes::metric(id); };
    struct Tie {
        int id, value;
    };
    // Ties pin relations, not numbers: whoever changes m(41) must change 46, 66 and 87 with it.
    const Tie ties[] = {{22, m(0) + m(2) + 20},
                        {81, m(0) + m(2) + 20},
                        {23, m(1)},
                        {37, m(31) / 4},
                        {38, m(30) + 50},
                        {46, m(41)},
                        {66, m(41)},
                        {87, m(41)},
                        {47, m(42)},
                        {88, m(42)},
                        {48, m(43)},
                        {68, m(43)},
                        {89, m(43)},
                        {49, m(44)},
                        {67, m(42) + 25},
                        {69, m(44) - 25},
                        {73, m(8)},
                        {92, m(8)},
                        {79, m(75) + m(77) + 50},
                        {80, m(76) + m(78) + 12},
                        {84, m(45)},
                        {90, m(44) - 24},
                        {93, m(4)},
                        {95, m(7)},
                        {96, m(9)},
                        {97, m(10)}};
    for (const Tie& t : ties) EXPECT_EQ(m(t.id), t.value) << t.id;
    // With the first tie this fixes m(0) + m(2) at 514, and m(81) at 534 as well.
    EXPECT_EQ(m(22), 534);
    EXPECT_EQ(m(36), 0);
    EXPECT_EQ(m(232), 0);
    EXPECT_EQ(m(231), 65);
    EXPECT_EQ(m(153), 44);
}

TEST(TResIcon, FramesAreCutIntoTheFourModes)
{
    struct Case {
        int width, frames, frameWidth;
    };
    // 92 splits evenly into four frames of 23; 90 gives frames of 22 and leaves 2 columns unused;
    // one frame takes the full width.
    const Case cases[] = {{92, 4, 23}, {90, 4, 22}, {90, 1, 90}};
    for (const Case& c : cases) {
        QImage img(c.width, 23, QImage::Format_ARGB32);
        // Red stores the column, so a frame's first pixel tells where it was cut: frame 2 of width
        // 22 must show 44.
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < 23; ++y) img.setPixel(x, y, qRgb(x, 0, 0));
        QPixmap pm = QPixmap::fromImage(img);
        std::unique_ptr<QIcon> icon(TRes::makeIcon(&pm, c.frames, 0));
        EXPECT_EQ(icon->actualSize(QSize(500, 500)), QSize(c.frameWidth, 23)) << c.width;
        if (c.frames == 4) {
            // The order is that of the frames in the strip, from left to right.
            const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
            // The address check below relies on toImage sharing the pixmap's pixels. At 4 bytes a
            // pixel, frame 1 of width 23 starts 92 bytes in.
            const QImage strip = pm.toImage();
            for (int f = 0; f < 4; ++f) {
                const QImage frame = icon->pixmap(QSize(c.frameWidth, 23), modes[f], QIcon::Off).toImage();
                EXPECT_EQ(qRed(frame.pixel(0, 0)), f * c.frameWidth) << c.width << " frame " << f;
                // the strip's own pixels, not a copy
                EXPECT_EQ(frame.constBits(), strip.constBits() + f * c.frameWidth * 4) << c.width << " frame " << f;
            }
        }
        // On and Off live side by side
        TRes::addIcon(icon.get(), &pm, c.frames, 1);
        // A null icon must be accepted without a crash.
        TRes::addIcon(nullptr, &pm, c.frames, 1);
        EXPECT_FALSE(icon->pixmap(QSize(c.frameWidth, 23), QIcon::Normal, QIcon::On).isNull());
    }
}

TEST(TResPanel, DrawsTheBoardTestFrame)
{
    TRes res;
    res.load(QStringLiteral(DVR_SKIN_PNG));
    QImage img(200, 100, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before drawing.
    img.fill(Qt::black);
    QPainter p(&img);
    res.drawPanel(&p, img.rect(), 1, 1);
    p.end();
    // Row 45 lies between the title band and the separator at 100 - 41 = 59, so it shows the
    // panel's ground.
    EXPECT_EQ(QColor(img.pixel(100, 45)), res.color(33));
    EXPECT_EQ(QColor(img.pixel(100, 20)), res.color(35));       // title band
    EXPECT_EQ(QColor(img.pixel(100, 100 - 41)), res.color(35)); // separator at h - 41
    EXPECT_EQ(QColor(img.pixel(2, 60)), res.color(35));         // frame
}
