// The Display, Spot and Color pages of the Display category and the Camera and Control pages of the Device
// category, each reached from the live screen by the board's keys, worked by keys and left.
#include "walk.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/tconfig.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetupcamera.h"
#include "setup/tsetupcolor.h"
#include "setup/tsetupdisp.h"
#include "setup/tsetupspot.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tcombo.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/tslider.h"
#include "toolkit/tvkeyboard.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace
{

bool questionShown(Walk& w)
{
    return w.read<bool>([] { return g_obj.msgWnd && g_obj.msgWnd->isVisible(); });
}

// A new resolution by the list's keys shows on the output at once; ENTER on the question's CANCEL (its focus)
// takes it back; EXIT leaves setup with the live resolution.
TEST(WalkSetupDisplay, ResolutionIsTakenBackByCancel)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Disp));
        const int width = dalsim::output(0).width;
        w.keys(QStringLiteral("RIGHT ENTER DOWN ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return g_obj.msgWnd && g_obj.msgWnd->isVisible(); }));
        EXPECT_EQ(w.section<IDX_PROP_DISPLAY>(0).res, 1);
        EXPECT_NE(dalsim::output(0).width, width);
        w.key(QStringLiteral("ENTER"));
        EXPECT_FALSE(questionShown(w));
        EXPECT_EQ(w.section<IDX_PROP_DISPLAY>(0).res, 0);
        EXPECT_EQ(dalsim::output(0).width, width);
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// Slot 3 set to "X" by keys disables the later slots; EXIT (CANCEL) brings the live sequence back.
TEST(WalkSetupDisplay, SpotSlotEmptiedByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Spot));
        TSetupSpot* spot = w.setupPage<TSetupSpot>(Btn_Display_Spot);
        w.keys(QStringLiteral("RIGHT DOWN DOWN RIGHT RIGHT RIGHT"));
        EXPECT_EQ(w.focused(), static_cast<QWidget*>(spot->slot(3)));
        w.keys(QStringLiteral("ENTER UP UP UP UP ENTER"));
        EXPECT_EQ(w.section<IDX_PROP_SPOT>(0).orders[3], -1);
        EXPECT_FALSE(w.read<bool>([&] { return spot->slot(4)->isEnabled(); }));
        // RIGHT from slot 3 passes the disabled slots and wraps to slot 0
        w.key(QStringLiteral("RIGHT"));
        EXPECT_EQ(w.focused(), static_cast<QWidget*>(spot->slot(0)));
        EXPECT_TRUE(w.exitSetup());
        EXPECT_EQ(w.section<IDX_PROP_SPOT>(0).orders[3], 3);
    });
    EXPECT_TRUE(walk.ok());
}

// Camera 3 chosen by keys, its brightness moved on the locked slider and seen by the device at once; EXIT from the
// camera row brings the live colour back.
TEST(WalkSetupDisplay, ColorSliderMovesTheCameraLive)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Color));
        TSetupColor* color = w.setupPage<TSetupColor>(Btn_Display_Color);
        w.keys(QStringLiteral("RIGHT RIGHT RIGHT RIGHT ENTER"));
        EXPECT_EQ(w.read<int>([&] { return color->previewCamera(); }), 3);
        w.keys(QStringLiteral("DOWN ENTER RIGHT RIGHT RIGHT ENTER"));
        EXPECT_EQ(w.focused(), static_cast<QWidget*>(color->slider(0)));
        EXPECT_EQ(dalsim::camera(3).brightness, 53);
        EXPECT_EQ(w.section<IDX_PROP_COLOR>(0).entry[3].brightness, 53);
        // EXIT on a slider only ends its edit lock: up to the camera row first
        w.keys(QStringLiteral("UP EXIT"));
        EXPECT_TRUE(w.leftSetup());
        EXPECT_EQ(dalsim::camera(3).brightness, 50);
    });
    EXPECT_TRUE(walk.ok());
}

// The name keyboard opens by ENTER on the name and closes by EXIT without a change; Disable set by keys and
// applied reaches the device.
TEST(WalkSetupDevice, CameraDisabledByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Camera));
        TSetupCamera* cam = w.setupPage<TSetupCamera>(Btn_Device_Camera);
        w.keys(QStringLiteral("RIGHT DOWN"));
        EXPECT_EQ(w.focused(), static_cast<QWidget*>(cam->nameEdit()));
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.waitFor([] { return g_obj.keyboard && g_obj.keyboard->isVisible(); }));
        w.key(QStringLiteral("EXIT"));
        EXPECT_FALSE(w.read<bool>([] { return g_obj.keyboard->isVisible(); }));
        EXPECT_EQ(std::string(w.section<IDX_PROP_CAM>(0).cam[0].name), "CH 1");
        w.keys(QStringLiteral("DOWN ENTER DOWN DOWN ENTER"));
        w.waitNotice();
        EXPECT_EQ(w.section<IDX_PROP_CAM>(1).cam[0].disableOn, 1);
        EXPECT_EQ(dalsim::camera(0).off, 1);
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// The key buzzer switched off by keys and applied; the device hears it.
TEST(WalkSetupDevice, ControlBuzzerOffByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Ctrl));
        w.keys(QStringLiteral("RIGHT DOWN ENTER DOWN ENTER"));
        w.waitNotice();
        EXPECT_EQ(w.section<IDX_PROP_CONTROL>(1).keybuzzer, 0);
        EXPECT_EQ(dalsim::ioOutputs().keyBuzzer, 0);
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
