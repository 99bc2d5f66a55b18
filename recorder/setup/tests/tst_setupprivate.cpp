// The Privacy zone page on the real frame: the preview sequences, zones cut to the device's largest zone, dropped
// selections, All Off / Apply All / Default, and the round trip from a hand-written file through the page and Apply
// to the device and the saved file.
#include "setupfixture.h"

#include "app/props_camera.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tprivategrid.h"
#include "setup/tsetupprivate.h"
#include "toolkit/tbutton.h"

#include <QSettings>

#include <functional>

namespace
{

class SetupPrivateTest : public SetupFixture
{
public:
    using SetupFixture::clickMenu;
    using Req = SetupFixture::Req;
    TSetupPrivate* priv() { return page<TSetupPrivate>(Btn_Device_Private); }
    TPrivateGrid* grid() { return priv()->grid(); }
    PrivacyProp& epriv() { return edit<PrivacyProp>(IDX_PROP_PRIVATE); }
    void open() { openShown(Btn_Device_Private); }
    std::vector<Req> zoneRequests()
    {
        return takeRequestsIf([](int code) { return code == Act_PrivacyArea || isPreviewCode(code); });
    }
    // A finished selection as the grid reports it.
    void select(QPoint from, QPoint to)
    {
        emit grid()->sg_request(0, from.x(), from.y());
        emit grid()->sg_request(2, to.x(), to.y());
        settle();
    }
    void click(int id) { clickButton(priv(), id); }
    // The camera's masks as the rectangle they hold (an empty one for none, a null one for another shape).
    QRect zoneOf(int cam)
    {
        QRect r;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 32; ++x)
                if (epriv().mask[cam][y] >> x & 1u) r |= QRect(x, y, 1, 1);
        return r;
    }
};

// ---- the preview sequences ----

using SequenceCase = RequestSequence<SetupPrivateTest>;

using PrivateSequence = SequenceTest<SetupPrivateTest>;

TEST_P(PrivateSequence, SendsInOrder)
{
    runRow();
}

const SequenceCase kSequences[] = {
    {"LeavingAndComingBack",
     [](SetupPrivateTest& t) {
         t.clickMenu(Btn_Device_Camera);
         t.clickMenu(Btn_Device_Private);
     },
     {{Act_PipEnd, 0, 0}, {Act_PipStart, 0, 0}}},
    {"CameraChangeReaimsOnly", [](SetupPrivateTest& t) { t.click(5); }, {{Act_PipCell, 5, 0}}},
    {"PressKeepsTheOldZoneUntilTheEnd", [](SetupPrivateTest& t) { emit t.grid()->sg_request(0, 1, 1); }, {}},
    {"FinishedSelectionPushesTheCamera",
     [](SetupPrivateTest& t) {
         t.select({1, 1}, {2, 2});
     },
     {{Act_PrivacyArea, 0, 0}}},
    {"AllOff", [](SetupPrivateTest& t) { t.click(TSetupPrivate::BtnAllOff); }, {{Act_PrivacyArea, 0, 0}}},
    {"ApplyAll", [](SetupPrivateTest& t) { t.click(TSetupPrivate::BtnApplyAll); }, {{Act_PrivacyArea, -1, 0}}},
    {"Default", [](SetupPrivateTest& t) { t.click(TSetupPrivate::BtnDefault); }, {{Act_PrivacyArea, -1, 0}}},
    {"OutsideTheGridIsNoCell",
     [](SetupPrivateTest& t) {
         t.select({0, 0}, {22, 15});
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Private, PrivateSequence, testing::ValuesIn(kSequences), RowName());

// ---- the largest zone ----

struct CutCase {
    const char* name;
    QPoint from, to;
    QRect zone;
};

// the simulated input: 720 x 480 in 22 x 15 cells of 32 x 32 pixels; the largest zone half of each: 11 x 7 cells
const CutCase kCuts[] = {
    {"FitsAsItIs", {3, 3}, {5, 4}, QRect(QPoint(3, 3), QPoint(5, 4))},
    {"FromTopLeft", {2, 1}, {20, 13}, QRect(QPoint(2, 1), QPoint(12, 7))},
    {"FromBottomRight", {20, 13}, {2, 1}, QRect(QPoint(2, 1), QPoint(12, 7))},
    {"FromTopRight", {20, 1}, {2, 13}, QRect(QPoint(2, 1), QPoint(12, 7))},
    {"FromBottomLeft", {2, 13}, {20, 1}, QRect(QPoint(2, 1), QPoint(12, 7))},
    {"WideOnly", {0, 14}, {21, 14}, QRect(QPoint(0, 14), QPoint(10, 14))},
};

class PrivateCut : public SetupPrivateTest, public testing::WithParamInterface<CutCase>
{
};

TEST_P(PrivateCut, KeepsTheLeftAndTopEdges)
{
    const CutCase& c = GetParam();
    epriv().mask[0][9] = 0xFFu; // an older zone: replaced
    open();
    select(c.from, c.to);
    EXPECT_EQ(zoneOf(0), c.zone);
    const dalsim::Privacy p = dalsim::camera(0).privacy;
    EXPECT_TRUE(p.on);
    EXPECT_DOUBLE_EQ(p.sx, c.zone.left() / 22.0);
    EXPECT_DOUBLE_EQ(p.sy, c.zone.top() / 15.0);
    EXPECT_DOUBLE_EQ(p.cx, c.zone.width() / 22.0);
    EXPECT_DOUBLE_EQ(p.cy, c.zone.height() / 15.0);
}

INSTANTIATE_TEST_SUITE_P(Private, PrivateCut, testing::ValuesIn(kCuts), RowName());

TEST_F(SetupPrivateTest, ADroppedSelectionKeepsTheZone)
{
    open();
    select({4, 4}, {6, 5});
    const dalsim::Privacy before = dalsim::camera(0).privacy;
    ASSERT_TRUE(before.on);
    zoneRequests();
    // by keys: down into the grid, Enter for the lock, Enter opens a selection, Escape drops it
    priv()->button(0)->setFocus();
    keys({Qt::Key_Down, Qt::Key_Enter});
    ASSERT_TRUE(grid()->locked());
    keys({Qt::Key_Enter, Qt::Key_Right, Qt::Key_Escape});
    EXPECT_TRUE(grid()->locked());
    EXPECT_FALSE(grid()->selecting());
    EXPECT_TRUE(zoneRequests().empty());
    EXPECT_EQ(zoneOf(0), QRect(QPoint(4, 4), QPoint(6, 5)));
    const dalsim::Privacy after = dalsim::camera(0).privacy;
    EXPECT_TRUE(after.on);
    EXPECT_DOUBLE_EQ(after.sx, before.sx);
    EXPECT_DOUBLE_EQ(after.cy, before.cy);
}

TEST_F(SetupPrivateTest, AKeySelectionIsCutByThePage)
{
    open();
    zoneRequests();
    priv()->button(0)->setFocus();
    keys({Qt::Key_Down, Qt::Key_Enter, Qt::Key_Enter});
    for (int i = 0; i < 15; ++i) key(Qt::Key_Right);
    key(Qt::Key_Enter);
    EXPECT_EQ(zoneOf(0), QRect(QPoint(0, 0), QPoint(10, 0)));
    EXPECT_EQ(zoneRequests(), (std::vector<Req>{{Act_PrivacyArea, 0, 0}}));
}

TEST_F(SetupPrivateTest, AllOffApplyAllAndDefault)
{
    open();
    click(3);
    select({1, 1}, {2, 3});
    click(TSetupPrivate::BtnApplyAll);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(zoneOf(c), QRect(QPoint(1, 1), QPoint(2, 3))) << c;
    EXPECT_TRUE(dalsim::camera(15).privacy.on);
    click(TSetupPrivate::BtnAllOff);
    EXPECT_TRUE(zoneOf(3).isEmpty());
    EXPECT_FALSE(dalsim::camera(3).privacy.on);
    EXPECT_TRUE(dalsim::camera(4).privacy.on);
    click(TSetupPrivate::BtnDefault);
    for (int c = 0; c < 20; ++c) EXPECT_TRUE(zoneOf(c).isEmpty()) << c;
    EXPECT_FALSE(dalsim::camera(4).privacy.on);
}

// ---- the cut against other encoders ----

struct LargestCase {
    const char* name;
    int width, height;
    double cx, cy;
    bool fits;
    QRect zone; // of the selection (0, 0) to (21, 14)
};

const LargestCase kLargest[] = {
    {"Half", 720, 480, 0.5, 0.5, true, QRect(QPoint(0, 0), QPoint(10, 6))},
    {"Whole", 720, 576, 1.0, 1.0, true, QRect(QPoint(0, 0), QPoint(21, 14))},
    // less than a cell wide: nothing fits and the old zone stays
    {"SmallerThanACell", 720, 480, 0.01, 0.5, false, QRect()},
    // a picture narrower than the grid has cells of no pixels: the selection stays whole
    {"NarrowerThanTheGrid", 10, 480, 0.5, 0.5, true, QRect(QPoint(0, 0), QPoint(21, 6))},
};

class PrivateLargest : public SetupPrivateTest, public testing::WithParamInterface<LargestCase>
{
};

TEST_P(PrivateLargest, CutsByTheEncodersZone)
{
    const LargestCase& c = GetParam();
    dalsim::Caps caps = dalsim::caps();
    caps.encoder.vin_xres[0] = c.width;
    caps.encoder.vin_yres[0] = c.height;
    caps.encoder.privacy_cx = c.cx;
    caps.encoder.privacy_cy = c.cy;
    ASSERT_TRUE(dalsim::setCaps(caps));
    QRect zone;
    EXPECT_EQ(TSetupPrivate::cutToLargestZone(21, 14, 0, 0, 22, 15, zone), c.fits);
    if (c.fits) {
        EXPECT_EQ(zone, c.zone);
    }
    // on the page: a refused selection keeps the old zone
    epriv().mask[0][2] = 0x6u;
    open();
    select({21, 14}, {0, 0});
    EXPECT_EQ(zoneOf(0), c.fits ? c.zone : QRect(QPoint(1, 2), QPoint(2, 2)));
}

INSTANTIATE_TEST_SUITE_P(Private, PrivateLargest, testing::ValuesIn(kLargest), RowName());

// ---- the round trip ----

class SetupPrivateFileTest : public SetupPrivateTest
{
protected:
    QByteArray confText() const override
    {
        // camera 1 holds an L: row 2 columns 3-8, rows 3-6 columns 3-4
        return "[PRIVATE]\nmask0004=96\nmask0005=96\nmask0102=504\nmask0103=24\nmask0104=24\nmask0105=24\n"
               "mask0106=24\n";
    }
};

TEST_F(SetupPrivateFileTest, RoundTripFromFileThroughThePageToTheSavedFile)
{
    EXPECT_EQ(grid()->rows(), 15);
    open();
    EXPECT_EQ(zoneOf(0), QRect(QPoint(5, 4), QPoint(6, 5)));
    // a mouse drag from (1, 1) to (3, 2) replaces it
    dragCells(grid(), {1, 1}, {3, 2});
    EXPECT_EQ(zoneOf(0), QRect(QPoint(1, 1), QPoint(3, 2)));
    EXPECT_EQ(dalsim::journalNames("DalVinSetPrivacy").size(), 1u);

    dalsim::clearJournal();
    click(TSetupPrivate::BtnApply);
    waitRun();
    // the apply pushes every camera from the live copy: the L gives the device one rectangle
    EXPECT_EQ(dalsim::journalNames("DalVinSetPrivacy").size(), 16u);
    const dalsim::Privacy l = dalsim::camera(1).privacy;
    EXPECT_TRUE(l.on);
    EXPECT_DOUBLE_EQ(l.sx, 3 / 22.0);
    EXPECT_DOUBLE_EQ(l.sy, 2 / 15.0);
    EXPECT_DOUBLE_EQ(l.cx, 6 / 22.0);
    EXPECT_DOUBLE_EQ(l.cy, 5 / 15.0);
    EXPECT_DOUBLE_EQ(dalsim::camera(0).privacy.sx, 1 / 22.0);
    EXPECT_EQ(live<PrivacyProp>(IDX_PROP_PRIVATE).mask[0][1], 0xEu);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("PRIVATE/mask0001").toUInt(), 14u);
    EXPECT_EQ(file.value("PRIVATE/mask0002").toUInt(), 14u);
    EXPECT_EQ(file.value("PRIVATE/mask0004").toUInt(), 0u);
    EXPECT_EQ(file.value("PRIVATE/mask0102").toUInt(), 504u);
    EXPECT_EQ(fileKeys("PRIVATE").size(), 360);
}

} // namespace
