// The PTZ page: every box change pushed at once, the stored driver names and None, the direction pad with its
// releases, Default, keys, and the round trip from a hand-written file to the saved one.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_caps.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupptz.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tptzbtn.h"

#include <QSettings>
#include <QTest>

#include <cstring>

namespace
{

// Runs the PTZ page inside the setup frame against the simulated device. A test fills the edit
// copy, opens the page, works its boxes, pad or keys, then compares the queued requests, the
// stored entries and the simulator's state. Reading the requests also empties the queue, so each
// check covers only what happened since the last one.
class SetupPtzTest : public SetupFixture
{
protected:
    // The driver table is written to both copies after the base set-up and before a test opens the
    // page, so the box indexes are fixed: 1 is PELCO-D, 2 is PELCO-P.
    void SetUp() override
    {
        SetupFixture::SetUp();
        // the drivers the device reported at start: index 0 is its own "no driver"
        for (int copy : {0, 1}) {
            auto& d = prop<PtzDrvProp>(IDX_PROP_PTZDRV, copy);
            // The count includes the "NONE" entry at index 0.
            d.cnt = 3;
            std::strcpy(d.driver[0], "NONE");
            std::strcpy(d.driver[1], "PELCO-D");
            std::strcpy(d.driver[2], "PELCO-P");
        }
    }
    TSetupPtz* ptz() { return page<TSetupPtz>(Btn_Device_Ptz); }
    PtzProp& eptz() { return edit<PtzProp>(IDX_PROP_PTZ); }
    TCombo* box(int b) { return ptz()->m_boxes[b]; }
    // The middle of a pad triangle.
    QPoint padPoint(int dir)
    {
        // Indexed by the pad's direction values, in the order up, down, left, right; each point
        // lies 22 pixels from the centre (36, 36).
        static const QPoint points[4] = {{36, 14}, {36, 58}, {14, 36}, {58, 36}};
        return points[dir];
    }
    void pressPad(int dir) { QTest::mousePress(ptz()->m_pad, Qt::LeftButton, Qt::NoModifier, padPoint(dir)); }
    void releasePad(int dir) { QTest::mouseRelease(ptz()->m_pad, Qt::LeftButton, Qt::NoModifier, padPoint(dir)); }
    // Drops the requests that opening the page queued, so a test sees only those it causes.
    void openPtz()
    {
        openPage(Btn_Device_Ptz);
        takeRequests();
    }
};

TEST_F(SetupPtzTest, PadDirectionsSendPressAndRelease)
{
    struct Case {
        const char* name;
        int dir, code;
    };
    const Case cases[] = {{"Up", TPtzbtn::Up, 52},
                          {"Down", TPtzbtn::Down, 53},
                          {"Left", TPtzbtn::Left, 54},
                          {"Right", TPtzbtn::Right, 55}};
    openPtz();
    ptz()->cameraButton(2)->click();
    takeRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressPad(c.dir);
        releasePad(c.dir);
        // The numbers are the direction's code, the selected camera, and 1 for the press or 0 for
        // the release.
        EXPECT_EQ(takeRequests(), (std::vector<Req>{{c.code, 2, 1}, {c.code, 2, 0}}));
    }
}

TEST_F(SetupPtzTest, ADirectionHeldIsReleasedOnACameraChangeAndOnHide)
{
    openPtz();
    pressPad(TPtzbtn::Left);
    ptz()->cameraButton(3)->click();
    // The release must come before the picture moves and must name camera 0, which got the press;
    // sent to camera 3 it would leave camera 0 without its stop.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{54, 0, 1}, {54, 0, 0}, {Act_PipCell, 3, 0}}));
    pressPad(TPtzbtn::Right);
    clickMenu(Btn_Device_Camera);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{55, 3, 1}, {55, 3, 0}, {Act_PipEnd, 0, 0}}));
    // a release after the page is gone sends nothing more
    releasePad(TPtzbtn::Right);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SetupPtzTest, AnUnknownDriverShowsNoneAndStaysStored)
{
    std::strcpy(eptz().cam[0].driver, "PELCO-D");
    std::strcpy(eptz().cam[1].driver, "ACME-9");
    openPtz();
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 1);
    ptz()->cameraButton(1)->click();
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 0);
    // Index 0 is only what the box shows. If loading a camera wrote the box back, the unknown name
    // would be lost just by looking at it.
    EXPECT_STREQ(eptz().cam[1].driver, "ACME-9");
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PipCell, 1, 0}})); // showing a camera pushes nothing
    ptz()->cameraButton(0)->click();
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 1);
    EXPECT_STREQ(eptz().cam[0].driver, "PELCO-D");
}

TEST_F(SetupPtzTest, EachBoxPushesTheCameraAndNoneDetachesIt)
{
    eptz().cam[0].addr = 5;
    std::strcpy(eptz().cam[0].driver, "PELCO-P");
    openPtz();
    box(TSetupPtz::Box_Driver)->setCurrentIndex(1);
    EXPECT_STREQ(eptz().cam[0].driver, "PELCO-D");
    EXPECT_EQ(dalsim::ptzAddress(5).driver, 1);
    EXPECT_EQ(dalsim::ptzLink(0), 5);
    box(TSetupPtz::Box_Driver)->setCurrentIndex(0);
    // None is stored as an empty name, not as the table's "NONE", while the device gets driver 0.
    EXPECT_EQ(eptz().cam[0].driver[0], 0);
    EXPECT_EQ(dalsim::ptzAddress(5).driver, 0);
    // The address goes first, so the baud rate that follows lands on address 9 and not on 5.
    box(TSetupPtz::Box_Address)->setCurrentIndex(9);
    box(TSetupPtz::Box_Baud)->setCurrentIndex(4);
    EXPECT_EQ(eptz().cam[0].addr, 9);
    EXPECT_EQ(eptz().cam[0].baud, 4);
    EXPECT_EQ(dalsim::ptzAddress(9).baud, 4);
    // One request for each change, its last number the index just chosen: driver 1, driver 0,
    // address 9, baud 4.
    EXPECT_EQ(takeRequests(),
              (std::vector<Req>{{Act_PtzSet, 0, 1}, {Act_PtzSet, 0, 0}, {Act_PtzSet, 0, 9}, {Act_PtzSet, 0, 4}}));
    // the live copy is untouched until Apply
    EXPECT_EQ(live<PtzProp>(IDX_PROP_PTZ).cam[0].addr, 0);
}

TEST_F(SetupPtzTest, DefaultSendsOnePushForAllCameras)
{
    for (PtzCameraEntry& e : eptz().cam) {
        std::strcpy(e.driver, "PELCO-P");
        e.addr = 3;
        e.baud = 5;
    }
    openPtz();
    ptz()->cameraButton(2)->click();
    takeRequests();
    pageState(*ptz()).btnDefault()->click();
    // Camera -1 stands for all cameras, so one request replaces a push for each.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Act_PtzSet, -1, 0}}));
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 0);
    EXPECT_EQ(box(TSetupPtz::Box_Address)->currentIndex(), 0);
    EXPECT_EQ(box(TSetupPtz::Box_Baud)->currentIndex(), 1);
    // Camera 7 was never selected, which shows that Default reaches beyond the camera on the page.
    EXPECT_EQ(eptz().cam[7].baud, 1);
}

TEST_F(SetupPtzTest, EnterOnThePadStartsItsKeyMode)
{
    openPtz();
    EXPECT_EQ(ptz()->keymap().size(), 41u);
    box(TSetupPtz::Box_Baud)->setFocus();
    key(Qt::Key_Down);
    ASSERT_TRUE(ptz()->m_pad->hasFocus());
    takeRequests();
    // the release of the Enter that started the key mode counts as a release of Up
    key(Qt::Key_Enter);
    EXPECT_TRUE(ptz()->m_pad->m_keyMode);
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{52, 0, 0}}));
    key(Qt::Key_Left);
    // In key mode an arrow drives the camera, key down as press and key up as release, and the
    // focus stays on the pad.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{54, 0, 1}, {54, 0, 0}}));
    EXPECT_TRUE(ptz()->m_pad->hasFocus());
    key(Qt::Key_Escape); // leaves the key mode only
    EXPECT_FALSE(ptz()->m_pad->m_keyMode);
    EXPECT_TRUE(frame()->isVisible());
    // With the key mode off, Up moves the focus again: one step to Baud, then three more to the
    // camera row.
    key(Qt::Key_Up);
    EXPECT_TRUE(box(TSetupPtz::Box_Baud)->hasFocus());
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    EXPECT_TRUE(ptz()->cameraButton(0)->hasFocus());
}

class SetupPtzFileTest : public SetupPtzTest
{
protected:
    QByteArray confText() const override
    {
        // Camera 0 has an address and a baud index out of range; camera 1 has valid numbers and a
        // word for no driver.
        return "[PTZ]\ndriver00=PELCO-P\naddr00=300\nbaud00=6\ndriver01=None\naddr01=7\nbaud01=2\n";
    }
};

TEST_F(SetupPtzFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    openPtz();
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 2);
    EXPECT_EQ(box(TSetupPtz::Box_Address)->currentIndex(), 0); // out of range: 0
    // The stored 6 also falls back to 0, not to the 1 that Default sets.
    EXPECT_EQ(box(TSetupPtz::Box_Baud)->currentIndex(), 0);
    ptz()->cameraButton(1)->click();
    EXPECT_EQ(box(TSetupPtz::Box_Driver)->currentIndex(), 0); // an older file's word for none
    EXPECT_EQ(box(TSetupPtz::Box_Address)->currentIndex(), 7);
    box(TSetupPtz::Box_Driver)->setCurrentIndex(1);
    box(TSetupPtz::Box_Address)->setCurrentIndex(12);

    // The box changes above were already pushed to the device, so the journal is emptied to leave
    // only the calls made from Apply on.
    dalsim::clearJournal();
    pageState(*ptz()).btnApply()->click();
    settle();
    waitRun();
    std::vector<std::string> sets;
    for (const dalsim::Call& c : dalsim::takeJournal())
        if (c.fn == "DalPtzSetAddr") sets.push_back(c.args);
    EXPECT_FALSE(sets.empty());
    EXPECT_EQ(dalsim::ptzAddress(12).driver, 1);
    // Camera 0's 300 was read as 0, so its PELCO-P is set at address 0.
    EXPECT_EQ(dalsim::ptzAddress(0).driver, 2);
    EXPECT_STREQ(live<PtzProp>(IDX_PROP_PTZ).cam[1].driver, "PELCO-D");
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    file.beginGroup("PTZ");
    EXPECT_EQ(file.value("driver01").toString(), "PELCO-D");
    EXPECT_EQ(file.value("addr01").toInt(), 12);
    // The save writes the corrected numbers, so 300 and 6 are gone from the file.
    EXPECT_EQ(file.value("addr00").toInt(), 0);
    EXPECT_EQ(file.value("baud00").toInt(), 0);
    EXPECT_EQ(file.value("driver00").toString(), "PELCO-P");
}

} // namespace
