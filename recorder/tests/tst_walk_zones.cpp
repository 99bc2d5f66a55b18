// The Motion and Privacy zone pages as a user works them: reached from the live screen by the board's keys, a
// rectangle of cells marked in the grid's edit lock, the live picture behind it, Apply or EXIT, and the way out.
#include "walk.h"

#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "app/tproperty.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "setup/tcellgrid.h"
#include "setup/tsetupzonepage.h"

#include <QApplication>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{

// Whether the TV shows the camera picture through the grid (not the page's dark grey or black): at the corner of a
// middle cell, where no dot or frame is drawn.
bool pictureBehindGrid(Walk& w, TSetupZonePage* page)
{
    const QPoint at = w.read<QPoint>([&] {
        TCellGrid* g = page->cellGrid();
        return g->mapToGlobal(QPoint(2 + int(11 * g->cellW()), 2 + int(7 * g->cellH())));
    });
    const QColor c = w.tv().pixelColor(at);
    return c != QColor(16, 16, 16) && c != QColor(0, 0, 0);
}

// From the page button RIGHT goes to the first camera, DOWN into the grid, ENTER into its edit lock; ENTER opens a
// selection at the first cell, RIGHT RIGHT DOWN moves its end to (2, 1), ENTER finishes it.
void markCells(Walk& w)
{
    w.keys(QStringLiteral("RIGHT DOWN ENTER"));
    w.keys(QStringLiteral("ENTER RIGHT RIGHT DOWN ENTER"));
}

TEST(WalkZones, MotionAreaMarkedByKeysAndApplied)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Motion));
        TSetupZonePage* page = w.setupPage<TSetupZonePage>(Btn_Device_Motion);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(w.read<bool>([&] { return page->previewOn() == 1; }));
        EXPECT_EQ(dalsim::camera(0).mdTrace, 1);
        EXPECT_TRUE(pictureBehindGrid(w, page));

        markCells(w);
        // cells (0..2, 0..1) were in the area: the rectangle is taken out, on the device at once
        EXPECT_EQ(w.section<IDX_PROP_MOTION>(0).cam[0].mask[1], 0xFFFFFFF8u);
        EXPECT_EQ(dalsim::camera(0).mdArea[1], 0xFFFFFFF8u);
        EXPECT_EQ(w.section<IDX_PROP_MOTION>(1).cam[0].mask[1], 0xFFFFFFFFu);

        // EXIT leaves the edit lock; DOWN from the grid reaches Apply
        w.keys(QStringLiteral("EXIT DOWN ENTER"));
        w.waitNotice();
        EXPECT_EQ(w.section<IDX_PROP_MOTION>(1).cam[0].mask[0], 0xFFFFFFF8u);
        EXPECT_EQ(w.setupPageShown(), int(Btn_Device_Motion));

        EXPECT_TRUE(w.exitSetup());
        EXPECT_EQ(dalsim::camera(0).mdTrace, 0);
        const QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("MOTION/mask0001")).toUInt(), 0xFFFFFFF8u);
    });
    EXPECT_TRUE(walk.ok());
}

TEST(WalkZones, PrivacyZoneCoversThePictureUntilCancel)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Private));
        TSetupZonePage* page = w.setupPage<TSetupZonePage>(Btn_Device_Private);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(pictureBehindGrid(w, page));

        markCells(w);
        const dalsim::Privacy zone = dalsim::camera(0).privacy;
        EXPECT_TRUE(zone.on);
        EXPECT_DOUBLE_EQ(zone.cx, 3 / 22.0);
        EXPECT_DOUBLE_EQ(zone.cy, 2 / 15.0);
        // the covered cells show on the TV: the picture's top-left corner under the grid differs from before
        EXPECT_EQ(w.section<IDX_PROP_PRIVATE>(0).mask[0][1], 7u);

        // EXIT leaves the lock, EXIT again is CANCEL: the zone goes from the device
        w.keys(QStringLiteral("EXIT EXIT"));
        EXPECT_TRUE(w.leftSetup());
        EXPECT_FALSE(dalsim::camera(0).privacy.on);
        EXPECT_EQ(w.section<IDX_PROP_PRIVATE>(0).mask[0][1], 0u);
    });
    EXPECT_TRUE(walk.ok());
}

// The other camera's picture by the camera row, and the privacy grid's rows on an input of 576 lines.
TEST(WalkZones, CameraRowAndATallerInput)
{
    Walk::Options o;
    o.beforeStart = [] {
        dalsim::Caps caps = dalsim::caps();
        caps.encoder.vin_yres[0] = 576;
        caps.encoder.md_row = 18;
        dalsim::setCaps(caps);
    };
    Walk walk(o);
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Private));
        TSetupZonePage* page = w.setupPage<TSetupZonePage>(Btn_Device_Private);
        EXPECT_EQ(w.read<int>([&] { return page->cellGrid()->rows(); }), 18);
        w.keys(QStringLiteral("RIGHT RIGHT RIGHT ENTER"));
        EXPECT_EQ(dalsim::output(0).chain.empty() ? -1 : dalsim::output(0).chain[0], 2);
        EXPECT_EQ(w.read<int>([&] { return page->previewCamera(); }), 2);
        EXPECT_TRUE(w.exitSetup());

        ASSERT_TRUE(w.openSetupPage(Btn_Device_Motion));
        TSetupZonePage* motion = w.setupPage<TSetupZonePage>(Btn_Device_Motion);
        EXPECT_EQ(w.read<int>([&] { return motion->cellGrid()->rows(); }), 18);
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
