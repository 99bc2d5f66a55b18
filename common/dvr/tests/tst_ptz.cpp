// Pan-tilt-zoom commands, address pushes, preset clearing and the preset tours, read back from the simulated layer.
#include "dvr/tdvrapi.h"
#include "dvr/tptztourth.h"

#include "app/props_alarm.h"
#include "app/tconfig.h"
#include "dvrfixture.h"

#include "libdal/dalsim.h"

#include <cstring>

namespace
{

using Cmd = dalsim::PtzCommand;

// substr(6) drops the "DalPtz" in front of each name, and a negative arg is left out:
// "Preset(7,25,6) " against "Cmd(7,4) ". Each entry ends in a space, which the expected texts must
// have too.
std::string show(const std::vector<Cmd>& cmds)
{
    std::string out;
    for (const Cmd& c : cmds)
        out += c.fn.substr(6) + "(" + std::to_string(c.addr) + "," + std::to_string(c.cmd) +
               (c.arg >= 0 ? "," + std::to_string(c.arg) : "") + ") ";
    return out;
}

// Go-to presets received (0-based device presets), in order.
std::vector<int> gotos()
{
    std::vector<int> out;
    for (const Cmd& c : dalsim::ptzCommands())
        if (c.fn == "DalPtzPreset" && c.cmd == DAL_PTZ_PRESET_GOTO) out.push_back(c.arg);
    return out;
}

class PtzTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        config();
        api = &bridge();
        // In milliseconds, so that tests which run the tour thread do not wait for real dwell
        // times.
        api->tourThread()->setPassInterval(5);
    }
    // Camera cam on driver `driver` at address addr, in both copies.
    void setCamera(int cam, const char* driver, int addr, int baud = 2, int pan = 3, int tilt = 4)
    {
        // Fills the live and the edit copy alike, so a difference between them exists only where a
        // test makes one.
        for (int live : {0, 1}) {
            PtzCameraEntry& p = ptz(live).cam[cam];
            std::snprintf(p.driver, sizeof p.driver, "%s", driver);
            p.addr = addr;
            p.baud = baud;
            preset(live).cam[cam].speedpan = uint8_t(pan);
            preset(live).cam[cam].speedtilt = uint8_t(tilt);
        }
    }
    // A tour in the live copy: dwell index, sequence, presets switched on.
    void setTour(int cam, int durIdx, std::vector<int> seq, std::vector<int> on, bool tourOn = true)
    {
        PresetCameraEntry& e = preset(1).cam[cam];
        e.tourOn = tourOn;
        e.dur = uint8_t(durIdx);
        // Zero ends a sequence that is shorter than the array, so entries of an earlier tour must
        // not be left behind.
        std::memset(e.seq, 0, sizeof e.seq);
        for (size_t i = 0; i < seq.size(); ++i) e.seq[i] = int16_t(seq[i]);
        for (auto& p : e.preset) p.on = 0;
        // Callers count presets from 1, the array from 0.
        for (int p : on) e.preset[p - 1].on = 1;
    }
    PtzProp& ptz(int live) { return *static_cast<PtzProp*>(config().getproperty(IDX_PROP_PTZ, live)); }
    PresetProp& preset(int live) { return *static_cast<PresetProp*>(config().getproperty(IDX_PROP_PRESET, live)); }

    TDVRAPI* api = nullptr;
};

// ---- Commands of the PTZ window ----

struct ControlCase {
    const char* name;
    int cam, cmd, arg, speed;
    const char* expected; // commands received; "" none
    int driver;           // the address entry's driver afterwards, -1 untouched
    // 0 leaves the speed and baud unchecked.
    int panSpeed;
};

// Held with speed 5, the address gets 5; released, it gets the stored speed back, 3 + 1 = 4. Going
// to preset 0 also restores it, while preset 6 sends no address entry, so the driver stays -1.
const ControlCase kControls[] = {
    {"ZoomHeldSpeedZeroSendsNoSpeeds", 1, 4, 1, 0, "Cmd(7,4) ", -1, 0},
    {"PanHeldWithTheWindowsSpeed", 1, 0, 1, 5, "Cmd(7,0) ", 1, 5},
    {"ReleaseResendsStoredSpeeds", 1, 0, 0, 5, "Stop(7,0) ", 1, 4},
    {"GoToPresetZeroResendsStoredSpeeds", 1, 10, 0, 0, "Preset(7,25,0) ", 1, 4},
    {"GoToPreset", 1, 10, 6, 0, "Preset(7,25,6) ", -1, 0},
    {"StorePreset", 1, 11, 6, 0, "Preset(7,23,6) ", -1, 0},
    {"ClearPreset", 1, 12, 6, 0, "Preset(7,24,6) ", -1, 0},
    {"UnknownCommand", 1, 13, 6, 0, "", -1, 0},
    {"CameraBeyondTheBoard", 16, 0, 1, 0, "", -1, 0},
    {"CameraBeyondTheEntries", 20, 0, 1, 0, "", -1, 0},
    {"NegativeCamera", -1, 0, 1, 0, "", -1, 0},
    {"DriverIndexZeroStillSends", 2, 0, 1, 5, "Cmd(9,0) ", 0, 5},
    {"MissingDriverStillSends", 3, 3, 0, 0, "Stop(11,3) ", -1, 0},
};

class ControlTest : public PtzTest, public testing::WithParamInterface<ControlCase>
{
};

TEST_P(ControlTest, SendsTheCommandAndTheSpeedsItNeeds)
{
    const ControlCase& c = GetParam();
    setCamera(1, "PELCO-D", 7, 2, 3 /* pan 3 + 1 */, 5);
    setCamera(2, "NONE", 9);
    // A driver the device does not know stops the address push but not the command, as its table
    // row expects.
    setCamera(3, "NO-SUCH", 11);
    api->ptzControl(c.cam, c.cmd, c.arg, c.speed);
    EXPECT_EQ(show(dalsim::ptzCommands()), c.expected);
    const dalsim::PtzAddress a = dalsim::ptzAddress(c.cam == 2 ? 9 : c.cam == 3 ? 11 : 7);
    EXPECT_EQ(a.driver, c.driver);
    if (c.driver >= 0 && c.panSpeed) {
        EXPECT_EQ(a.panSpeed, c.panSpeed);
        EXPECT_EQ(a.baud, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlTest, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Address pushes and preset clearing ----

TEST_F(PtzTest, SetdevicePushesNoneAsDriverZeroAndSkipsUnknownDrivers)
{
    setCamera(0, "PELCO-P", 3, 1, 0, 6);
    setCamera(1, "NONE", 4);
    setCamera(2, "NO-SUCH", 5);
    api->ptzSetdevice(-1, 1);
    EXPECT_EQ(dalsim::ptzAddress(3).driver, 2);
    // Stored speeds count from 0 and the device's from 1: pan 0 arrives as 1, tilt 6 as 7.
    EXPECT_EQ(dalsim::ptzAddress(3).panSpeed, 1);
    EXPECT_EQ(dalsim::ptzAddress(3).tiltSpeed, 7);
    EXPECT_EQ(dalsim::ptzLink(0), 3);
    // driver index 0 is a driver the device found: pushed; only a driver not found is skipped
    EXPECT_EQ(dalsim::ptzAddress(4).driver, 0);
    EXPECT_EQ(dalsim::ptzLink(1), 4);
    EXPECT_EQ(dalsim::ptzLink(2), -1);
    // no driver chosen: the device's driver 0, pushed before the named ones, so a shared address keeps its driver
    EXPECT_EQ(dalsim::ptzAddress(0).driver, 0);
    EXPECT_EQ(dalsim::ptzLink(7), 0);
    // Shares address 3 with camera 0 but names no driver. In a push of all cameras camera 0 comes
    // later, so driver 2 stays in place.
    setCamera(6, "", 3);
    api->ptzSetdevice(-1, 1);
    EXPECT_EQ(dalsim::ptzAddress(3).driver, 2);
    EXPECT_EQ(dalsim::ptzLink(6), 3);
    api->ptzSetdevice(6, 1);
    EXPECT_EQ(dalsim::ptzAddress(3).driver, 0); // one camera set to none detaches its address

    // the edit copy, one camera
    ptz(0).cam[5] = ptz(1).cam[0];
    // Only the edit copy has address 8, so the link below proves that the second argument 0 picked
    // that copy.
    ptz(0).cam[5].addr = 8;
    api->ptzSetdevice(5, 0);
    EXPECT_EQ(dalsim::ptzLink(5), 8);
    // Emptied first, so that any call found below can only come from the camera number out of
    // range.
    dalsim::clearJournal();
    api->ptzSetdevice(20, 1);
    EXPECT_TRUE(dalsim::journalNames("DalPtz").empty());
}

TEST_F(PtzTest, PresetSwitchedOffIsClearedOnTheCamera)
{
    setCamera(3, "PELCO-D", 11);
    preset(1).cam[3].preset[4].on = 1;
    preset(1).cam[3].preset[6].on = 1;
    // Clearing goes by the difference of the copies: on in the live one and off here. Preset 6 is
    // on in both and is left alone.
    preset(0).cam[3].preset[4].on = 0; // switched off in the dialog
    preset(0).cam[3].preset[6].on = 1;
    preset(0).cam[3].preset[9].on = 1; // switched on: nothing to clear
    api->presetSetdevice(3);
    EXPECT_EQ(show(dalsim::ptzCommands()), "Preset(11,24,4) ");
    dalsim::clearPtzCommands();
    // -1 does not mean all cameras here, as it does for ptzSetdevice; it is ignored like the
    // numbers beyond the board.
    for (int ch : {-1, 16, 20}) api->presetSetdevice(ch);
    EXPECT_TRUE(dalsim::ptzCommands().empty());
}

// ---- Tours ----

TEST_F(PtzTest, TourVisitsItsPresetsForTheirDwell)
{
    setCamera(0, "PELCO-D", 1);
    setTour(0, 1 /* 3 s */, {2, 5, 9}, {2, 5, 9});
    TPtztourth* th = api->tourThread();
    th->loadTour(0);
    EXPECT_EQ(th->tour(0).running, 0);
    // Loading only fills the list; the tour moves once it is armed.
    th->armTour(0);
    // Passes are made by hand, without the thread, so the count is exact: go-tos fall on passes 1,
    // 4, 7 and 10, the last one back at the first preset.
    for (int i = 0; i < 10; ++i) th->pass(16);
    // device presets count from 0, one go-to every 3 passes
    EXPECT_EQ(gotos(), std::vector<int>({1, 4, 8, 1}));
}

TEST_F(PtzTest, TourListKeepsOnlySwitchedOnPresets)
{
    setCamera(0, "PELCO-D", 1);
    // 5 is not switched on, and 40 and -3 are no presets at all, so the list closes up to 2, 9 and
    // then 0 as its end.
    setTour(0, 0, {2, 5, 9, 40, -3}, {2, 9});
    api->tourThread()->loadTour(0);
    const TPtztourth::Tour t = api->tourThread()->tour(0);
    EXPECT_EQ(t.presets[0], 2);
    EXPECT_EQ(t.presets[1], 9);
    EXPECT_EQ(t.presets[2], 0);
    EXPECT_EQ(t.dwell, 2);
    EXPECT_EQ(t.countdown, 2);
}

TEST_F(PtzTest, FullSequenceWrapsToTheFirst)
{
    setCamera(0, "PELCO-D", 1);
    std::vector<int> all;
    for (int p = 1; p <= 32; ++p) all.push_back(p);
    setTour(0, 0, all, all);
    api->tourThread()->loadTour(0);
    api->tourThread()->armTour(0);
    // Two passes for each of 33 go-tos. With all 32 places used there is no zero to end the list,
    // so the wrap has to come from its length.
    for (int i = 0; i < 2 * 33; ++i) api->tourThread()->pass(16);
    const std::vector<int> g = gotos();
    ASSERT_EQ(g.size(), 33u);
    EXPECT_EQ(g[31], 31);
    EXPECT_EQ(g[32], 0);
}

TEST_F(PtzTest, HasTourTakesEachCameraOnItsOwn)
{
    setCamera(0, "PELCO-D", 1);
    setCamera(1, "PELCO-D", 2);
    setCamera(2, "NONE", 3);
    // Camera 0 has only the preset and camera 1 only the sequence. Together they would look like a
    // tour, but each camera has to meet every condition itself.
    setTour(0, 0, {}, {4});  // a preset on, no sequence
    setTour(1, 0, {4}, {});  // a sequence, no preset on
    setTour(2, 0, {4}, {4}); // no driver
    api->tourThread()->loadTour(-1);
    EXPECT_EQ(api->tourThread()->hasTour(), 0);
    EXPECT_EQ(api->startPtzTour(-1), 0);
    EXPECT_FALSE(api->tourThread()->isRunning());
    setTour(1, 0, {4}, {4}, false); // tour flag off
    api->tourThread()->loadTour(-1);
    EXPECT_EQ(api->tourThread()->hasTour(), 0);
    setTour(1, 0, {4}, {4});
    api->tourThread()->loadTour(-1);
    EXPECT_EQ(api->tourThread()->hasTour(), 1);
}

TEST_F(PtzTest, ResetStopsOneCameraOrTheWholeLoopAtOnce)
{
    setCamera(0, "PELCO-D", 1);
    setCamera(3, "PELCO-D", 4);
    setTour(0, 0, {2, 5, 9}, {2, 5, 9});
    setTour(3, 0, {7}, {7});
    // a pass a day: only a prompt stop lets the test finish
    api->tourThread()->setPassInterval(24 * 3600 * 1000);
    EXPECT_EQ(api->startPtzTour(-1), 1);
    ASSERT_TRUE(dalsim::waitPtzCommands(2, 5000));
    // Both cameras move in the first pass, without waiting out a dwell: presets 2 and 7 go out as
    // 1 and 6.
    EXPECT_EQ(show(dalsim::ptzCommands()), "Preset(1,25,1) Preset(4,25,6) ");

    EXPECT_EQ(api->resetPtzTour(3), 1);
    EXPECT_EQ(api->tourThread()->tour(3).running, 0);
    EXPECT_EQ(api->tourThread()->tour(0).running, 1);
    EXPECT_TRUE(api->tourThread()->isRunning());

    EXPECT_EQ(api->resetPtzTour(-1), 1);
    EXPECT_FALSE(api->tourThread()->isRunning());
    EXPECT_EQ(api->tourThread()->tour(0).running, 0);
    // Returns 0 this time, as nothing is left to stop.
    EXPECT_EQ(api->resetPtzTour(-1), 0);
}

TEST_F(PtzTest, SetdeviceStartsTheTourThread)
{
    setCamera(0, "PELCO-D", 1);
    setTour(0, 0, {3, 4}, {3, 4});
    // Pushing the live settings is enough to load the tours and start the thread; startPtzTour is
    // not called.
    api->ptzSetdevice(-1, 1);
    ASSERT_TRUE(api->tourThread()->isRunning());
    // dwell 2: go-to 2, 3, 2 over five passes
    ASSERT_TRUE(dalsim::waitPtzCommands(3, 5000));
    std::vector<int> g = gotos();
    // The thread goes on while the list is read and may have added more go-tos, so only the first
    // three are compared.
    g.resize(3);
    EXPECT_EQ(g, std::vector<int>({2, 3, 2}));
    api->resetPtzTour(-1);
}

TEST_F(PtzTest, SingleCellViewResumesThePausedTour)
{
    setCamera(2, "PELCO-D", 3);
    setTour(2, 0, {1}, {1});
    api->tourThread()->setPassInterval(60 * 1000);
    api->tourThread()->loadTour(-1);
    api->showFullCell(2);
    // Stops the tour of the camera shown alone. Leaving that view has to arm it again and get the
    // thread running, without a call to startPtzTour.
    api->resetPtzTour(2); // the PTZ window opens on it
    EXPECT_EQ(api->tourThread()->tour(2).running, 0);
    api->endFullCell();
    EXPECT_EQ(api->tourThread()->tour(2).running, 1);
    EXPECT_TRUE(api->tourThread()->isRunning());
    api->resetPtzTour(-1);
}

} // namespace
