// The Color page: a slider move sent at once and stored for the selected camera, camera changes with the live
// picture following, camera default, Apply All, Default, CANCEL bringing the live colours back, the key map, and the
// round trip from a hand-written file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_display.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupcolor.h"
#include "toolkit/tbutton.h"
#include "toolkit/tslider.h"

#include <QSettings>

namespace
{

// Slider moves on the colour page take effect in two places at once: the edit copy and the device,
// by way of a request. The live copy stays as it was until Apply, which is why CANCEL can bring
// the device back. Tests compare edit copy, live copy and device as vectors in slider order, and
// drain the requests before the step they check. The file variant starts from damaged colour
// records and follows them to the saved file.
class SetupColorTest : public SetupFixture
{
protected:
    TSetupColor* color() { return page<TSetupColor>(Btn_Display_Color); }
    ColorEntry& ecolor(int cam) { return edit<ColorProp>(IDX_PROP_COLOR).entry[cam]; }
    // Brightness, contrast, saturation, hue: the order of sliders 0 to 3. The device helper below
    // uses the same order, so the vectors compare directly.
    static std::vector<int> values(const ColorEntry& e) { return {e.brightness, e.contrast, e.saturation, e.hue}; }
    static std::vector<int> device(int cam)
    {
        const dalsim::Camera c = dalsim::camera(cam);
        return {c.brightness, c.contrast, c.saturation, c.hue};
    }
};

TEST_F(SetupColorTest, SliderMovesAreSentAtOnceAndStored)
{
    struct Case {
        int slider, value, code;
    };
    openPage(Btn_Display_Color);
    color()->cameraButton(3)->click();
    // Opening the page and choosing a camera send requests of their own; they are dropped so that
    // each slider move can be matched exactly.
    takeRequests();
    for (const Case& c : {Case{0, 70, Act_ColorBright}, Case{1, 20, Act_ColorContrast}, Case{2, 1, Act_ColorSat},
                          Case{3, 100, Act_ColorHue}}) {
        SCOPED_TRACE(c.slider);
        color()->slider(c.slider)->setValue(c.value);
        // One move gives exactly one request: the code of that colour, the camera and the new
        // value.
        EXPECT_EQ(takeRequests(), (std::vector<Req>{{c.code, 3, c.value}}));
    }
    EXPECT_EQ(values(ecolor(3)), (std::vector<int>{70, 20, 1, 100}));
    EXPECT_EQ(device(3), (std::vector<int>{70, 20, 1, 100}));
    // The live copy still holds 50 throughout although edit copy and device have moved; CANCEL
    // below restores from these values.
    EXPECT_EQ(values(live<ColorProp>(IDX_PROP_COLOR).entry[3]), (std::vector<int>{50, 50, 50, 50}));
    // CANCEL brings the live colours back on the device
    clickMenu(Btn_Cancel);
    waitRun();
    EXPECT_EQ(device(3), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(values(ecolor(3)), (std::vector<int>{50, 50, 50, 50}));
}

TEST_F(SetupColorTest, ACameraChangeSendsTheMovedSlidersThenThePicture)
{
    // Set before the page opens. Only contrast and hue differ from the 50 at which camera 0 leaves
    // the sliders, so the change to camera 5 sends just these two.
    ecolor(5) = ColorEntry{50, 30, 50, 90};
    openPage(Btn_Display_Color);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipStart, 0, 0}}));
    EXPECT_TRUE(color()->previewOn());
    color()->cameraButton(5)->click();
    // The order counts: the colours of camera 5 go out first, then the picture cell changes to it.
    EXPECT_EQ(takeRequests(),
              (std::vector<Req>{{Act_ColorContrast, 5, 30}, {Act_ColorHue, 5, 90}, {Act_PipCell, 5, 0}}));
    EXPECT_EQ(color()->cameraButton(5)->state(), 1);
    EXPECT_EQ(color()->cameraButton(0)->state(), 2);
    // the selected camera stays through hiding and showing
    clickMenu(Btn_Display_Osd);
    EXPECT_FALSE(color()->previewOn());
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipEnd, 0, 0}}));
    clickMenu(Btn_Display_Color);
    // The live picture starts again on camera 5, and no colour request is repeated.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipStart, 5, 0}}));
    EXPECT_EQ(color()->slider(3)->value(), 90);
}

TEST_F(SetupColorTest, CameraDefaultApplyAllAndDefault)
{
    openPage(Btn_Display_Color);
    color()->cameraButton(2)->click();
    color()->slider(0)->setValue(10);
    color()->slider(3)->setValue(80);
    takeRequests();
    color()->applyAll()->click();
    // Apply All sends a single request with camera -1 instead of one for each camera and slider.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_ColorAll, -1, 0}}));
    for (int c = 0; c < 16; ++c) EXPECT_EQ(values(ecolor(c)), (std::vector<int>{10, 50, 50, 80})) << c;
    // Camera 11 was never selected, so its device colours can only come from the request for all
    // cameras.
    EXPECT_EQ(device(11), (std::vector<int>{10, 50, 50, 80}));
    // records above the video count are left alone
    EXPECT_EQ(values(ecolor(17)), (std::vector<int>{50, 50, 50, 50}));

    // Camera 2 stands at 10, 50, 50, 80. Only sliders 0 and 3 have to move back to 50, hence two
    // single requests before the one for the whole camera.
    color()->camDefault()->click();
    EXPECT_EQ(takeRequests(),
              (std::vector<Req>{{Act_ColorBright, 2, 50}, {Act_ColorHue, 2, 50}, {Act_ColorAll, 2, 0}}));
    EXPECT_EQ(values(ecolor(2)), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(values(ecolor(3)), (std::vector<int>{10, 50, 50, 80}));

    pageState(*color()).btnDefault()->click();
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_ColorAll, -1, 0}}));
    EXPECT_EQ(values(ecolor(3)), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(device(3), (std::vector<int>{50, 50, 50, 50}));
}

TEST_F(SetupColorTest, KeyMapSkipsHiddenCamerasAndLandsOnTheSelectedOne)
{
    openPage(Btn_Display_Color);
    ASSERT_EQ(color()->keymap().size(), 39u);
    EXPECT_TRUE(color()->cameraButton(15)->isVisible());
    EXPECT_FALSE(color()->cameraButton(16)->isVisible());
    color()->cameraButton(4)->click();
    color()->cameraButton(15)->setFocus();
    // Button 15 is the last visible one with 16 videos; Right must pass the hidden buttons and
    // reach the menu.
    key(Qt::Key_Right);
    EXPECT_TRUE(frame()->button(Btn_Display_Color)->hasFocus());
    color()->slider(0)->setFocus();
    key(Qt::Key_Up);
    // Camera 15 had the focus last, but Up goes to the selected camera 4.
    EXPECT_TRUE(color()->cameraButton(4)->hasFocus());
    key(Qt::Key_Down);
    EXPECT_TRUE(color()->slider(0)->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(color()->camDefault()->hasFocus());
    keys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_TRUE(pageState(*color()).btnApply()->hasFocus());
    key(Qt::Key_Up);
    EXPECT_TRUE(color()->applyAll()->hasFocus());
    color()->setFocus();
    key(JOG_RIGHT_KEY);
    EXPECT_TRUE(color()->cameraButton(0)->hasFocus());
}

class SetupColorFileTest : public SetupColorTest
{
protected:
    // Camera 3 has a saturation of 101, above the range, and camera 4 has only three of its four
    // values.
    QByteArray confText() const override { return "[COLOR]\ndata03=70 20 101 05\ndata04=10 20 30\n"; }
};

TEST_F(SetupColorFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPage(Btn_Display_Color);
    color()->cameraButton(3)->click();
    EXPECT_EQ(color()->slider(0)->value(), 70);
    // Only the bad value falls back to 50; its neighbours 70 and 5 are kept.
    EXPECT_EQ(color()->slider(2)->value(), 50);
    EXPECT_EQ(color()->slider(3)->value(), 5);
    color()->cameraButton(4)->click();
    // A record with a value missing is dropped as a whole: brightness reads 50, not the 10 in the
    // file.
    EXPECT_EQ(color()->slider(0)->value(), 50);
    dalsim::clearJournal();
    color()->slider(1)->setValue(44);
    // Each colour call overwrites the flag, so the last one decides; it must name camera 4 and
    // carry the value 44.
    bool sent = false;
    for (const dalsim::Call& c : dalsim::takeJournal())
        if (c.fn == "DalVinSetColor") sent = c.args.rfind("4,", 0) == 0 && c.args.find("44") != std::string::npos;
    EXPECT_TRUE(sent);
    pageState(*color()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(live<ColorProp>(IDX_PROP_COLOR).entry[4].contrast, 44);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    // The saved record holds the corrected 50 in place of 101, and 5 is written with two digits as
    // 05.
    EXPECT_EQ(file.value("COLOR/data03").toString(), "70 20 50 05");
    EXPECT_EQ(file.value("COLOR/data04").toString(), "50 44 50 50");
    // One key for each of the 16 videos, although the file began with two.
    EXPECT_EQ(fileKeys("COLOR").size(), 16);
    EXPECT_EQ(device(4)[1], 44);
}

} // namespace
