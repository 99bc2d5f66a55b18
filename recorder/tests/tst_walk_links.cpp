// The link and port pages by keys from the real start-up: each is reached from the live screen, used, and left, and
// what it changed is read back from the device and the settings file.
#include "walk.h"
#include "mainpeer.h"

#include "app/gobj.h"
#include "app/props_alarm.h"
#include "app/props_camera.h"
#include "app/tconfig.h"
#include "dvr/setupacts.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "setup/tsetuppos.h"
#include "toolkit/tbutton.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace
{

TSetupPos* posPage(Walk& w)
{
    return w.setupPage<TSetupPos>(Btn_Device_Pos);
}

// Sensor In: the table's edit mode toggles the link of sensor 1 to output 1; Apply, then EXIT to the live screen.
TEST(WalkLinks, AlarmTableEditedByKeysAndApplied)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Alarm));
        const int before = w.section<IDX_PROP_ALARM>().out[0].sensorOn[0];
        w.keys(QStringLiteral("RIGHT RIGHT ENTER DOWN ENTER ENTER EXIT DOWN ENTER"));
        w.waitNotice();
        EXPECT_EQ(w.section<IDX_PROP_ALARM>().out[0].sensorOn[0], before ? 0 : 1);
        EXPECT_EQ(w.setupPageShown(), Btn_Device_Alarm);
        EXPECT_TRUE(w.exitSetup());
        QSettings file(w.settingsFile(), QSettings::IniFormat);
        EXPECT_TRUE(file.value(QStringLiteral("ALARM/sensorOn00")).toString().startsWith(before ? "0" : "1"));
    });
    EXPECT_TRUE(walk.ok());
}

// Channel 1 takes input 2 by a swap in the table; Apply links the device so.
TEST(WalkLinks, AudioSwapByKeysReachesTheDevice)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Audio));
        w.keys(QStringLiteral("RIGHT ENTER RIGHT ENTER EXIT DOWN DOWN ENTER"));
        w.waitNotice();
        const std::vector<int32_t> links = dalsim::audioLinks();
        ASSERT_GE(links.size(), 4u);
        EXPECT_EQ(std::vector<int32_t>(links.begin(), links.begin() + 4), (std::vector<int32_t>{1, 0, 2, 3}));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// A driver chosen from the list reaches the device at once; CANCEL takes it back, and no driver is the device's
// driver 0.
TEST(WalkLinks, PtzDriverPushedAtOnceAndTakenBackByCancel)
{
    Walk walk;
    walk.run([&](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Ptz));
        EXPECT_FALSE(
            w.read<bool>([&] { return mainState(w.main()).pipRect().isEmpty(); })); // the live picture in the page
        w.keys(QStringLiteral("RIGHT DOWN ENTER DOWN ENTER"));
        EXPECT_EQ(dalsim::ptzAddress(0).driver, 1);
        EXPECT_EQ(dalsim::ptzLink(0), 0);
        EXPECT_TRUE(w.exitSetup());
        EXPECT_EQ(dalsim::ptzAddress(0).driver, 0);
    });
    EXPECT_TRUE(walk.ok());
}

// The port query marks the USB inputs; the words of a USB input are its own.
TEST(WalkLinks, PosShowsThePortsAndSelectsAnInputByKeys)
{
    Walk walk;
    walk.run([&](Walk& w) {
        PosInfo ports{};
        ports.usb[1] = 1;
        dalsim::setPosPorts(ports);
        ASSERT_TRUE(w.openSetupPage(Btn_Device_Pos));
        ASSERT_TRUE(w.waitFor([&] { return posPage(w) && posPage(w)->m_ports[2] != 0; }));
        EXPECT_EQ(w.read<QString>([&] { return posPage(w)->m_inputs[2]->m_caption; }), QStringLiteral("USB2(O)"));
        w.keys(QStringLiteral("RIGHT RIGHT RIGHT ENTER"));
        EXPECT_EQ(w.read<int>([&] { return posPage(w)->m_input; }), 2);
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
