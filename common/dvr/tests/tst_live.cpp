// Layouts, visibility, the OSD pictures, the spot output and the camera pushes, read back from the simulated layer.
#include "dvr/tdvrapi.h"
#include "dvrfixture.h"

#include "app/gobj.h"
#include "app/props_camera.h"
#include "app/props_display.h"
#include "app/props_system.h"
#include "app/tconfig.h"
#include "sandbox.h"

#include "libdal/dalsim.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

using Chain = std::vector<int>;

// The first n entries of a chain; the rest must be empty.
Chain head(const Chain& chain, size_t n)
{
    // Each unexpected entry fails with its own cell number, and the function still returns, so the
    // caller's comparison is reported too.
    for (size_t i = n; i < chain.size(); ++i) EXPECT_EQ(chain[i], -1) << "cell " << i;
    // The minimum keeps the range inside a chain shorter than n; the result is then too short and
    // the comparison in the caller fails.
    return Chain(chain.begin(), chain.begin() + std::min(n, chain.size()));
}

// Counts from the last clearJournal(), so a test clears the journal right before the step it wants
// to measure.
size_t countCalls(const std::string& fn)
{
    return dalsim::journalNames(fn).size();
}

// Sets up a recorder of 16 cameras and 8 users on the simulated device layer. Tests change a
// setting or the bridge's state, call the bridge, and then read from dalsim what reached the
// device.
class LiveTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        dalsim::setCameras(16);
        dev.videos = 16;
        dev.users = 8;
        // The configuration is made from the device record before the bridge is fetched, so the
        // bridge meets the camera and user counts set above.
        cfg = &config(dev);
        api = &bridge();
        // Fills the output capabilities in the bridge's state, which the layout and alpha tests
        // read or change.
        TDVRAPI::getCaps(nullptr, nullptr, &bridgeState(*api).caps().vout);
        // Fixed pixel sizes keep the drawn names and text lines independent of the platform's
        // default font size.
        bridgeState(*api).live().fontOsd.setPixelSize(14);
        bridgeState(*api).live().fontText.setPixelSize(12);
        // Drops the calls made during set-up, so that tests can count from zero.
        dalsim::clearJournal();
    }
    // live is 1 for the settings in force and 0 for the edit copy. The cast is unchecked: T has to
    // be the type that belongs to idx. The reference goes into the configuration, so writing
    // through it changes the setting itself.
    template <typename T> T& prop(int idx, int live) { return *static_cast<T*>(cfg->getproperty(idx, live)); }
    // Writes both copies, so the count is the same whichever of them the code under test reads.
    void setVideos(int n)
    {
        prop<DeviceRecord>(IDX_PROP_DEVICES, 1).videos = n;
        prop<DeviceRecord>(IDX_PROP_DEVICES, 0).videos = n;
    }

    DeviceRecord dev{};
    TConfig* cfg = nullptr;
    TDVRAPI* api = nullptr;
};

// ---- Layout pages ----

struct PageCase {
    const char* name;
    int videos;
    int lay; // simulated codes: 1 single, 2 quad, 3 one big and five small, 8 sixteen cells
    // The page asked for, which may lie past the last one.
    int page;
    int pages;
    // The expected camera of each cell, with -1 for an empty one. Its length is also the number of
    // cells that may be filled, as head() wants the rest empty.
    Chain shown;
};

// Quad page p starts at camera 4p, so page 2 starts at 8. In layout 3 the big cell keeps camera 0
// and only the five small ones turn: page 1 starts them at 1 + 5 = 6, and the 15 other cameras
// give three pages. Eight cameras start over in sixteen cells, yet a single camera is not repeated
// in the small cells of layout 3.
const PageCase kPages[] = {
    {"Quad16Page2", 16, 2, 2, 4, {8, 9, 10, 11}},
    {"Quad16Page3", 16, 2, 3, 4, {12, 13, 14, 15}},
    {"BigAndFivePage1", 16, 3, 1, 3, {0, 6, 7, 8, 9, 10}},
    {"BigAndFivePage2", 16, 3, 2, 3, {0, 11, 12, 13, 14, 15}},
    {"EightIn16CellsRepeat", 8, 8, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}},
    {"SingleCellPage5", 16, 1, 5, 16, {5}},
    {"NoCameraLeftForSmallCells", 1, 3, 0, 1, {0, -1, -1, -1, -1, -1}},
    {"PageBeyondTheLastShowsPage0", 16, 2, 4, 4, {0, 1, 2, 3}},
};

class PageTest : public LiveTest, public testing::WithParamInterface<PageCase>
{
};

TEST_P(PageTest, ShowsThePageOnTheMainOutput)
{
    const PageCase& c = GetParam();
    setVideos(c.videos);
    EXPECT_EQ(api->numLayoutSwitch(c.lay), c.pages);
    api->dispLayout(c.lay, c.page);
    const dalsim::Output out = dalsim::output(0);
    EXPECT_EQ(out.layout, c.lay);
    EXPECT_EQ(head(out.chain, c.shown.size()), c.shown);
    EXPECT_EQ(bridgeState(*api).live().layout, c.lay);
    // A page past the last is stored as 0 as well, so the state agrees with the picture.
    EXPECT_EQ(bridgeState(*api).live().sw, c.page < c.pages ? c.page : 0);
    // the bridge's cells describe what the output shows
    const auto cells = dalsim::cells(0);
    // Has to hold before the loop, which uses the same index on both lists.
    ASSERT_EQ(bridgeState(*api).live().vidwnd.count, int(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(bridgeState(*api).live().vidwnd.cell[i].ch, cells[i].channel);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, FindSplitSwGivesThePageOfACamera)
{
    // Four cameras a page: 13 / 4 = 3.
    EXPECT_EQ(api->findSplitSw(2, 13), 3);
    // Camera 0 is in the big cell on all the pages, so the first page is given.
    EXPECT_EQ(api->findSplitSw(3, 0), 0);  // big cell
    EXPECT_EQ(api->findSplitSw(3, 11), 2); // (11 - 1) / 5
    // A camera that does not exist gives page 0.
    EXPECT_EQ(api->findSplitSw(2, -1), 0);
    EXPECT_EQ(api->findSplitSw(8, 15), 0);
}

TEST_F(LiveTest, DispLayoutWithTheCurrentLayoutAndPageDoesNothing)
{
    api->dispLayout(2, 1);
    dalsim::clearJournal();
    api->dispLayout(2, 1);
    // A layout of -1 means the current one, so this asks for the same view again and must not
    // reach the device.
    api->dispLayout(-1, 1);
    EXPECT_EQ(countCalls("DalVoutSetLayout"), 0u);
    api->dispLayout(-1, 2); // keeps the layout
    EXPECT_EQ(dalsim::output(0).layout, 2);
    // Quad page 2 starts at camera 2 * 4 = 8.
    EXPECT_EQ(head(dalsim::output(0).chain, 4), (Chain{8, 9, 10, 11}));
}

// A page request during playback. wantPage is the page the bridge ends up with, which depends on
// both the search mode and the layout.
struct PlaybackPageCase {
    const char* name;
    int searchMode;
    int lay, page;
    int wantPage;
};

// Mode 3 allows pages 0 to 11, and only in the single layout. With 16 cameras that layout has 16
// pages in live view, so the limit seen at page 12 comes from playback. Mode 4 keeps the page in
// the single layout only, and mode 0 keeps it in the quad layout too.
const PlaybackPageCase kPlaybackPages[] = {
    {"ThumbnailPage11Stays", 3, 1, 11, 11},         {"ThumbnailPage12ShowsPage0", 3, 1, 12, 0},
    {"ThumbnailOtherLayoutShowsPage0", 3, 2, 2, 0}, {"PanoramaSingleKeepsPage", 4, 1, 7, 7},
    {"PanoramaOtherLayoutShowsPage0", 4, 2, 3, 0},  {"TimeSearchKeepsPage", 0, 2, 3, 3},
};

class PlaybackPageTest : public LiveTest, public testing::WithParamInterface<PlaybackPageCase>
{
};

TEST_P(PlaybackPageTest, PlaybackModesLimitThePage)
{
    const PlaybackPageCase& c = GetParam();
    bridgeState(*api).play().mode = 1;
    bridgeState(*api).search().searchMode = c.searchMode;
    // Starts from a layout that no row uses. The second call is then a real change and is not
    // skipped as a repeat of the current view.
    api->dispLayout(8, 0);
    api->dispLayout(c.lay, c.page);
    EXPECT_EQ(bridgeState(*api).live().sw, c.wantPage);
    EXPECT_EQ(dalsim::output(0).layout, c.lay);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaybackPageTest, testing::ValuesIn(kPlaybackPages),
                         [](const testing::TestParamInfo<PlaybackPageCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, FindCellAndLayoutAt)
{
    setVideos(1);
    // With one camera only the big cell is filled, which makes a cell without a camera available
    // for the points below.
    api->dispLayout(3, 0); // 1280 x 720: big cell 852 x 480 at 0,0; small cells 426 x 240
    struct {
        int x, y, ch;
    } const points[] = {
        {0, 0, 0}, {851, 479, 0}, {852, 0, -1}, /* an empty cell */ {-1, 0, -1}, {1280, 0, -1}, {0, 720, -1},
    };
    // The points lie on the edges: 851, 479 is the last pixel of the big cell and 852 the first
    // column of a small one. Width and height themselves are already outside, and outside gives -1
    // just as an empty cell does.
    for (const auto& p : points) EXPECT_EQ(api->findCell(p.x, p.y), p.ch) << p.x << "," << p.y;
    setVideos(16);
    api->dispLayout(2, 1);
    // Quad page 1 shows cameras 4 to 7 in cells of 640 x 360, so x = 639 still belongs to the
    // first cell and x = 640 to the second.
    EXPECT_EQ(api->findCell(639, 359), 4);
    EXPECT_EQ(api->findCell(640, 359), 5);
    EXPECT_EQ(api->findCell(1279, 719), 7);

    const int count = bridgeState(*api).caps().vout.layout_count;
    // Entry 1 of the code table is read below, so the table needs at least two entries.
    ASSERT_GT(count, 1);
    // An index outside the table, on either side, falls back to layout 1, the single cell.
    EXPECT_EQ(api->layoutAt(-1), 1);
    EXPECT_EQ(api->layoutAt(count), 1);
    EXPECT_EQ(api->layoutAt(1), bridgeState(*api).caps().vout.layout_codes[1]);
}

TEST_F(LiveTest, SingleCellAndPictureInPictureReturnToTheLayout)
{
    api->dispLayout(2, 1);
    api->showFullCell(6);
    EXPECT_EQ(dalsim::output(0).layout, 1);
    EXPECT_EQ(head(dalsim::output(0).chain, 1), Chain{6});
    // The output shows one cell, but the bridge still remembers the quad layout, which is what
    // endFullCell() goes back to.
    EXPECT_EQ(bridgeState(*api).live().layout, 2);
    EXPECT_EQ(bridgeState(*api).live().singleCh, 6);
    EXPECT_EQ(bridgeState(*api).live().vidwnd.count, 1);

    api->startPip(100, 50, 3, 0);
    dalsim::Output out = dalsim::output(0);
    EXPECT_EQ(out.viewKind, DAL_VIEW_LIVE_PIP);
    EXPECT_EQ(out.viewX, 100);
    EXPECT_EQ(out.viewY, 50);
    EXPECT_EQ(head(out.chain, 1), Chain{3});
    EXPECT_EQ(bridgeState(*api).live().singleCh, 6); // kept from the first single-cell view

    api->endFullCell();
    out = dalsim::output(0);
    EXPECT_EQ(out.viewKind, DAL_VIEW_FULL);
    EXPECT_EQ(out.layout, 2);
    // The page comes back with the layout: cameras 4 to 7 are quad page 1, as before the
    // single-cell view.
    EXPECT_EQ(head(out.chain, 4), (Chain{4, 5, 6, 7}));
    EXPECT_EQ(bridgeState(*api).live().singleCh, -1);

    // a camera from outside that does not exist changes nothing
    dalsim::clearJournal();
    api->showFullCell(16);
    api->zoomCell(-1);
    api->startPip(0, 0, 99, 0);
    EXPECT_EQ(countCalls("DalVout"), 0u);
}

TEST_F(LiveTest, ShowAllCellsDrawsTheNamesAndSendsThemToTheSpotOutput)
{
    // Set directly in the state without a call to the device, so the layout found on the output
    // below was sent by showAllCells().
    bridgeState(*api).live().layout = 8;
    std::strcpy(prop<CameraProp>(IDX_PROP_CAM, 1).cam[2].name, "Door");
    api->showAllCells();
    Chain all(16);
    for (int i = 0; i < 16; ++i) all[size_t(i)] = i;
    EXPECT_EQ(head(dalsim::output(0).chain, 16), all);
    EXPECT_EQ(bridgeState(*api).live().vidwnd.count, 16);
    const QImage* name = api->namePicture(2);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->size(), QSize(200, 20));
    // The last column is not left blank: the background of the title spans the full width of the
    // picture.
    EXPECT_NE(name->pixel(name->width() - 1, 0), 0u);
    bool text = false;
    // Looks for the colour of the text pen in the first 60 columns, where a short name like "Door"
    // has to start.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) text |= name->pixel(x, y) == 0xFFF0F0F0u;
    EXPECT_TRUE(text);
    // The spot picture has 120 x 20 pixels of two bytes each: 4800 bytes.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dalsim::camera(i).spotName.size(), 4800u) << i;
    EXPECT_TRUE(dalsim::camera(16).spotName.empty());
}

TEST_F(LiveTest, OsdItemsFollowTheirCells)
{
    QImage pic(10, 10, QImage::Format_ARGB32);
    for (int i = 0; i < 16; ++i) {
        CamStatus& cs = bridgeState(*api).live().camStatus[i];
        // All the items start at position 0, 0, so the places checked below can only come from
        // dispLayout().
        for (OsdItem& it : cs.item) it = {&pic, 20, 20, 0, 0, 1, i};
        cs.nameWidth = 50;
    }
    api->dispLayout(2, 1); // quad cells of 640 x 360, cameras 4-7
    const CamStatus& c5 = bridgeState(*api).live().camStatus[5];
    EXPECT_EQ(c5.cellCh, 5);
    // Camera 5 is in the upper right quad cell, whose corner is 640, 0. The title sits 8 to the
    // right and 4 down from it. The other items share a row 20 lower, 20 apart, in the order 1, 4,
    // 3, 6, 5, and item 7 takes the same place as item 1.
    EXPECT_EQ(QPoint(c5.item[0].x, c5.item[0].y), QPoint(648, 4));
    // The title's width comes from nameWidth, not from the width the item had before.
    EXPECT_EQ(c5.item[0].w, 50);
    EXPECT_EQ(QPoint(c5.item[7].x, c5.item[7].y), QPoint(648, 24));
    EXPECT_EQ(QPoint(c5.item[1].x, c5.item[1].y), QPoint(648, 24));
    EXPECT_EQ(QPoint(c5.item[4].x, c5.item[4].y), QPoint(668, 24));
    EXPECT_EQ(QPoint(c5.item[3].x, c5.item[3].y), QPoint(688, 24));
    EXPECT_EQ(QPoint(c5.item[6].x, c5.item[6].y), QPoint(708, 24));
    EXPECT_EQ(QPoint(c5.item[5].x, c5.item[5].y), QPoint(728, 24));
    EXPECT_EQ(c5.item[0].visible, 1);                            // the title shows in its new cell
    EXPECT_EQ(bridgeState(*api).live().camStatus[0].cellCh, -1); // not on this page
    // Without a cell the title is switched off, although the item was set up with a picture.
    EXPECT_EQ(bridgeState(*api).live().camStatus[0].item[0].visible, 0);
}

TEST_F(LiveTest, ZoomReachesTheMainOutput)
{
    api->zoom(2, -1, -1);
    dalsim::Zoom z = dalsim::output(0).zoom;
    EXPECT_TRUE(z.on);
    // Factor 2 halves the 1280 x 720 picture to 640 x 360, and -1 centres it: (1280 - 640) / 2 =
    // 320 and (720 - 360) / 2 = 180.
    EXPECT_EQ(QRect(z.x, z.y, z.w, z.h), QRect(320, 180, 640, 360));
    api->zoom(2, 100, 0);
    z = dalsim::output(0).zoom;
    // 100 moves the window all the way right, to 1280 - 640 = 640, and 0 keeps it at the top.
    EXPECT_EQ(QRect(z.x, z.y, z.w, z.h), QRect(640, 0, 640, 360));
    api->zoom(1, -1, -1);
    // Factor 1 turns the zoom off instead of sending a window of full size.
    EXPECT_FALSE(dalsim::output(0).zoom.on);
    const auto calls = dalsim::journal();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args.substr(0, 3), "0, "); // the main output, not an address
}

// ---- Rights and visibility ----

struct RightsCase {
    const char* name;
    const char* user;
    uint32_t hidden;       // hiddenCamMask(0)
    uint32_t hiddenOff;    // hiddenCamMask(1)
    uint32_t covertExcept; // covertCamMask(1)
    // The covert cameras this user may not see, so it is 0 for the administrator.
    uint32_t isHidden;     // isHidden over cameras 0..15
    // Expected userRight(0) to userRight(4).
    int rights[5];
    // Has a default, so only the rows about uncounted slots need to give it.
    int users = 8; // user slots the device record counts
};

// Bit n stands for camera n, and kAll covers the 16 cameras of the board. The single bits match
// the cameras that RightsTest::SetUp makes covert, switched off or without signal.
const uint32_t kAll = 0xFFFF, kCovert = 1u << 5, kOff = 1u << 6, kLost = 1u << 7, kCam3 = 1u << 3;

// isHidden() also counts covert, switched-off and lost cameras, even for the administrator, so its
// column is wider than the masks. "carol" sits in slot 3: with 2 slots counted she is treated as
// unknown, with 4 she is found. The administrator keeps all rights even with no slots counted.
const RightsCase kRights[] = {
    {"Admin", "admin", 0, kOff, 0, kCovert | kOff | kLost, {1, 1, 1, 1, 1}},
    {"UserWithCamera3Off", "bob", kCam3, kCam3 | kOff, kCovert, kCam3 | kCovert | kOff | kLost, {0, 1, 0, 1, 0}},
    {"UnknownUserSeesNothing", "mallory", kAll, kAll, kCovert, kAll, {0, 0, 0, 0, 0}},
    {"EmptyIdIsUnknown", "", kAll, kAll, kCovert, kAll, {0, 0, 0, 0, 0}},
    {"UserInASlotTheDeviceDoesNotCount", "carol", kAll, kAll, kCovert, kAll, {0, 0, 0, 0, 0}, 2},
    {"UserInACountedSlot", "carol", 0, kOff, kCovert, kCovert | kOff | kLost, {1, 1, 1, 1, 1}, 4},
    {"AdminWithNoUsersCounted", "admin", 0, kOff, 0, kCovert | kOff | kLost, {1, 1, 1, 1, 1}, 0},
};

class RightsTest : public LiveTest, public testing::WithParamInterface<RightsCase>
{
protected:
    void SetUp() override
    {
        LiveTest::SetUp();
        UserEntry& bob = prop<UserProp>(IDX_PROP_USER, 1).users[1];
        std::strcpy(bob.name, "bob");
        // Only search and ptz are given, which are rights 1 and 3 in the expected row of "bob".
        bob.search = bob.ptz = 1;
        std::fill(std::begin(bob.camlocal), std::end(bob.camlocal), 1);
        bob.camlocal[3] = 0;
        UserEntry& carol = prop<UserProp>(IDX_PROP_USER, 1).users[3];
        std::strcpy(carol.name, "carol");
        carol.setup = carol.search = carol.backup = carol.ptz = carol.network = 1;
        std::fill(std::begin(carol.camlocal), std::end(carol.camlocal), 1);
        CameraProp& cams = prop<CameraProp>(IDX_PROP_CAM, 1);
        cams.cam[5].covertOn = 1;
        cams.cam[6].disableOn = 1;
        // covertCamMask(0) must still be the bit of camera 5 alone, so a flag past the 16 cameras
        // must not get into a mask.
        cams.cam[17].covertOn = 1; // beyond the cameras of the board
        bridgeState(*api).live().camStatus[7].vloss = 1;
    }
};

TEST_P(RightsTest, MasksAndRights)
{
    const RightsCase& c = GetParam();
    // Set for each row, as the count decides whether the slot of a user is looked at.
    prop<DeviceRecord>(IDX_PROP_DEVICES, 1).users = c.users;
    api->setLoginUser(c.user);
    EXPECT_EQ(api->hiddenCamMask(0), c.hidden);
    EXPECT_EQ(api->hiddenCamMask(1), c.hiddenOff);
    EXPECT_EQ(api->covertCamMask(1), c.covertExcept);
    EXPECT_EQ(api->covertCamMask(0), kCovert);
    // Collects the answers per camera into one mask, so that a failure shows all 16 at once.
    uint32_t hidden = 0;
    for (int ch = 0; ch < 16; ++ch)
        if (api->isHidden(ch)) hidden |= 1u << ch;
    EXPECT_EQ(hidden, c.isHidden);
    // A camera number out of range counts as not hidden, the opposite of what an unknown user gets
    // for a real camera.
    EXPECT_EQ(api->isHidden(16), 0);
    EXPECT_EQ(api->isHidden(-1), 0);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(api->userRight(n), c.rights[n]) << "right " << n;
    EXPECT_EQ(api->userRight(5), 0);
}

INSTANTIATE_TEST_SUITE_P(Users, RightsTest, testing::ValuesIn(kRights),
                         [](const testing::TestParamInfo<RightsCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, LoginIdIsCutToItsField)
{
    api->setLoginUser("a-very-long-user-name");
    // The name has 21 characters; 15 are kept and stay terminated, otherwise strlen() would run
    // on.
    EXPECT_EQ(std::strlen(bridgeState(*api).loginUser()), 15u);
}

// ---- Alpha plane ----

struct AlphaOsdCase {
    const char* name;
    // The level passed by the caller. A negative one asks for the "alpha" setting instead.
    int alpha;
    int support;
    int osdAlpha; // "alpha" of the edit copy
    int level;    // level the device gets
};

// The device gets 7 minus the chosen value: 2 becomes 5, a setting of 6 becomes 1 and one of 3
// becomes 4. The caller's own level counts only if the output supports it.
const AlphaOsdCase kAlphaOsd[] = {
    {"OwnLevelWithSupport", 2, 1, 6, 5},
    {"OwnLevelWithoutSupportTakesTheSetting", 2, 0, 6, 1},
    {"NegativeTakesTheSetting", -1, 1, 3, 4},
};

class AlphaOsdTest : public LiveTest, public testing::WithParamInterface<AlphaOsdCase>
{
};

TEST_P(AlphaOsdTest, LevelsReachTheAlphaPlane)
{
    const AlphaOsdCase& c = GetParam();
    bridgeState(*api).caps().vout.alpha = c.support;
    // alphaFillOsd() takes the setting from the edit copy, so a level being edited shows before it
    // is saved.
    prop<OsdProp>(IDX_PROP_OSD, 0).alpha = c.osdAlpha;
    EXPECT_EQ(api->alphaFillOsd(10, 20, 30, 40, c.alpha), 0);
    const dalsim::AlphaMap map = dalsim::alphaMap();
    EXPECT_EQ(map.at(10, 20), c.level);
    // The rectangle starts at 10, 20 and measures 30 x 40, so 39, 59 is its last pixel. The next
    // column and the next row keep the level 7.
    EXPECT_EQ(map.at(39, 59), c.level);
    EXPECT_EQ(map.at(40, 20), 7);
    EXPECT_EQ(map.at(10, 60), 7);
    const auto rects = dalsim::alphaRects();
    // One fill must reach the device as a single rectangle, not in pieces.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(QRect(rects[0].x, rects[0].y, rects[0].w, rects[0].h), QRect(10, 20, 30, 40));
    EXPECT_EQ(rects[0].level, c.level);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlphaOsdTest, testing::ValuesIn(kAlphaOsd),
                         [](const testing::TestParamInfo<AlphaOsdCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, AlphaCopyFailsAndCopiesNothing)
{
    QImage pic(4, 4, QImage::Format_ARGB32);
    // The picture and the size are valid, so -1 is the answer even to a proper request.
    EXPECT_EQ(api->alphaCopy(&pic, 0, 0, 0, 0, 4, 4), -1);
    EXPECT_EQ(countCalls("DalVout"), 0u);
}

// ---- Text-input lines ----

struct TextInCase {
    const char* name;
    int pos;
    // The area really painted, which may be smaller than the text area. Its size is 0 if nothing
    // is drawn.
    QRect drawn;
    // The test only asks whether this list is empty; the rows themselves are worked out from the
    // line index.
    std::vector<int> rows; // row of each shown line (lines 3-6, of 3 to 6 characters)
    bool right;
};

// area at 100, 50 of 10 columns and 4 rows
const TextInCase kTextIn[] = {
    {"UpperLeft", 0, QRect(100, 50, 84, 80), {1, 2, 3, 4}, false},
    {"BottomLeft", 1, QRect(100, 50, 84, 80), {1, 2, 3, 4}, false},
    {"UpperRight", 2, QRect(148, 50, 84, 80), {1, 2, 3, 4}, true},
    {"BottomRight", 3, QRect(148, 50, 84, 80), {1, 2, 3, 4}, true},
    {"OtherValueDrawsNothing", 7, QRect(100, 50, 0, 0), {}, false},
};

// A character takes 12 x 16 pixels here. The longest shown line has 6 characters and 4 lines are
// shown, and the painted box has one more of each: 12 * 7 = 84 and 16 * 5 = 80. On the right it
// starts 10 - 6 = 4 columns later, at 100 + 48 = 148.
class TextInTest : public LiveTest, public testing::WithParamInterface<TextInCase>
{
};

TEST_P(TextInTest, ShowsTheLastLinesThatFit)
{
    const TextInCase& c = GetParam();
    prop<PosProp>(IDX_PROP_POS, 1).overlaypos = c.pos;
    QImage pic(400, 200, QImage::Format_ARGB32);
    // A colour used by neither the text nor its background, so an untouched pixel can be
    // recognised.
    pic.fill(0xFF336699u);
    TextOverlay ov{};
    ov.picture = &pic;
    TextArea& a = ov.area[2];
    a.areaX = 100;
    a.areaY = 50;
    a.areaW = 130;
    a.areaH = 70;
    a.cols = 10;
    a.rows = 4;
    // Six lines for four rows: the first two drop out. The shown lines have 3 to 6 characters, so
    // each row can be told by its length.
    api->drawTextIn(2, "1\n22\n333\n4444\n55555\n666666\n", &ov);
    EXPECT_EQ(QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH), c.drawn);
    EXPECT_EQ(pic.pixel(99, 50), 0xFF336699u); // outside the area untouched
    // lit columns of each character row: its glyphs sit just above the row's baseline
    auto litColumns = [&](int row) {
        // Start values for a row without lit pixels: hi stays -1, which is what the case that
        // draws nothing checks.
        int lo = 1000, hi = -1;
        // Row 1 is scanned from y = 54 to 66. Black counts as the text background and the fill
        // colour as untouched; the rest is taken as a glyph.
        for (int y = 50 + 16 * (row - 1) + 4; y <= 50 + 16 * row; ++y)
            for (int x = 100; x < 230; ++x)
                if (pic.pixel(x, y) != 0xFF000000u && pic.pixel(x, y) != 0xFF336699u) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::make_pair(lo, hi);
    };
    for (size_t j = 0; j < 4; ++j) {
        const auto lit = litColumns(int(j) + 1);
        if (c.rows.empty()) {
            EXPECT_EQ(lit.second, -1);
            continue;
        }
        const int chars = int(j) + 3; // lines 3-6 are shown
        // Each line is aligned to the right by itself: 3 characters start at column 10 - 3 = 7,
        // which is x = 184.
        const int firstCol = c.right ? 10 - chars : 0;
        // The first lit pixel has to be in the cell of the first character and the last one in
        // that of the last character. For the three characters on the left these are x = 100 to
        // 111 and 124 to 135.
        EXPECT_GE(lit.first, 100 + 12 * firstCol) << "line " << j;
        EXPECT_LT(lit.first, 100 + 12 * firstCol + 12) << "line " << j;
        EXPECT_GE(lit.second, 100 + 12 * (firstCol + chars - 1)) << "line " << j;
        EXPECT_LT(lit.second, 100 + 12 * (firstCol + chars)) << "line " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TextInTest, testing::ValuesIn(kTextIn),
                         [](const testing::TestParamInfo<TextInCase>& i) { return std::string(i.param.name); });

TEST_F(LiveTest, TextInBottomModeMovesFewLinesDown)
{
    prop<PosProp>(IDX_PROP_POS, 1).overlaypos = 3;
    QImage pic(400, 200, QImage::Format_ARGB32);
    TextOverlay ov{};
    ov.picture = &pic;
    ov.area[0] = {0, 1, 0, 0, 0, 0, 10, 4, 130, 70, 20, 30};
    api->drawTextIn(0, "abcdefghijklmnop", &ov); // one line longer than the columns
    const TextArea& a = ov.area[0];
    // The 16 characters are cut to 10 columns, so the box is 12 * 11 = 132 wide and 16 * 2 = 32
    // high. One line in four rows moves down by three rows, 3 * 16 = 48.
    EXPECT_EQ(QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH), QRect(20, 30 + 48, 132, 32));
    api->drawTextIn(25, "x", &ov); // no such channel
}

// ---- Spot output ----

class SpotTest : public LiveTest
{
protected:
    // Writes the live spot settings and has the bridge take them over. The order must fit into the
    // orders field. Unused places are -1, and the journal is cleared at the end, so that only the
    // later ticks are counted.
    void setSpot(int mode, int dwell, std::initializer_list<int> order)
    {
        SpotProp& s = prop<SpotProp>(IDX_PROP_SPOT, 1);
        s.mode = mode;
        s.dwell = dwell;
        std::fill(std::begin(s.orders), std::end(s.orders), -1);
        std::copy(order.begin(), order.end(), s.orders);
        api->spotSetdevice();
        dalsim::clearJournal();
    }
};

TEST_F(SpotTest, QuadGroupsAlternateEveryDwell)
{
    setSpot(1, 1, {0, 1, 2, 3, 4, -1});
    // The sequence ends at the first -1, so five cameras make a full group and one with a single
    // camera.
    EXPECT_EQ(bridgeState(*api).live().spotNum, 5);
    // The sequence stands on cameras 0 to 3 after the set-up, so the first change goes on to
    // camera 4 alone, and the next wraps back.
    const Chain first{4, -1, -1, -1}, second{0, 1, 2, 3};
    for (int round = 0; round < 4; ++round) {
        api->nextSpot();
        // A dwell of 1 lets one tick pass without a change; the second tick switches.
        EXPECT_EQ(countCalls("DalVoutSetLayout"), 0u) << "round " << round;
        api->nextSpot();
        const dalsim::Output spot = dalsim::output(2);
        EXPECT_EQ(spot.layout, 2);
        EXPECT_EQ(head(spot.chain, 4), round % 2 ? second : first) << "round " << round;
        dalsim::clearJournal();
    }
    EXPECT_EQ(dalsim::output(0).layout, 0); // the main output is not touched
}

TEST_F(SpotTest, FullStepsOneCameraAndRunSpotStepsAtOnce)
{
    setSpot(0, 0, {3, 7});
    api->runSpot();
    // The step goes on from the first entry, so the second camera of the order appears. With a
    // dwell of 0 the next tick already changes again and wraps to camera 3.
    EXPECT_EQ(head(dalsim::output(2).chain, 1), Chain{7});
    EXPECT_EQ(dalsim::output(2).layout, 1);
    api->nextSpot();
    EXPECT_EQ(head(dalsim::output(2).chain, 1), Chain{3});
}

TEST_F(SpotTest, EmptySequenceSendsAnEmptyLayoutEveryTickPastTheDwell)
{
    setSpot(1, 1, {});
    api->nextSpot();
    EXPECT_EQ(countCalls("DalVoutSetLayout"), 0u);
    for (int i = 0; i < 3; ++i) api->nextSpot();
    // Without cameras the dwell does not start over: once it has passed, the three ticks send
    // three times.
    EXPECT_EQ(countCalls("DalVoutSetLayout"), 3u);
    // With a count of 0, head() checks that all the cells are empty.
    EXPECT_EQ(head(dalsim::output(2).chain, 0), Chain{});
}

TEST_F(SpotTest, SequenceStopsAtTheCameraCount)
{
    setVideos(4);
    setSpot(0, 0, {0, 1, 2, 3, 0, 1});
    // Six entries are given, but the sequence takes no more entries than there are cameras.
    EXPECT_EQ(bridgeState(*api).live().spotNum, 4);
}

TEST_F(SpotTest, PopupShowsOneCamera)
{
    api->popupSpot(9);
    EXPECT_EQ(dalsim::output(2).layout, 1);
    EXPECT_EQ(head(dalsim::output(2).chain, 1), Chain{9});
    dalsim::clearJournal();
    // 16 is one past the last camera; both bad numbers leave the picture of camera 9 as it is.
    api->popupSpot(16);
    api->popupSpot(-1);
    EXPECT_EQ(countCalls("DalVoutSetLayout"), 0u);
}

// ---- Camera pushes ----

TEST_F(LiveTest, CameraNamesAndFlagsReachTheDevice)
{
    CameraProp& cams = prop<CameraProp>(IDX_PROP_CAM, 1);
    std::strcpy(cams.cam[1].name, "Gate \xc3\xa9");
    cams.cam[2].disableOn = 1;
    cams.cam[3].covertOn = 1;
    // The copy has to stop at the size of the field by itself. 63 characters arrive, which leaves
    // room for the terminator.
    std::memset(cams.cam[4].name, 'x', sizeof cams.cam[4].name); // no terminator in the field
    api->camSetdevice(0);
    EXPECT_EQ(dalsim::camera(1).name, "Gate \xc3\xa9");
    EXPECT_EQ(dalsim::camera(4).name, std::string(63, 'x'));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dalsim::camera(i).off, i == 2 ? 1 : 0) << i;
        EXPECT_EQ(dalsim::camera(i).covert, i == 3 ? 1 : 0) << i;
    }
    // -1 shows that the device got no call for a camera past the sixteenth.
    EXPECT_EQ(dalsim::camera(16).off, -1);
    EXPECT_TRUE(dalsim::camera(1).spotName.empty()); // no redraw asked
    // The argument 1 also redraws the names for the spot output, which the call with 0 above left
    // out.
    api->camSetdevice(1);
    EXPECT_EQ(dalsim::camera(1).spotName.size(), 4800u);
}

TEST_F(LiveTest, SpotNamePictureIsYuyv)
{
    QImage& pic = bridgeState(*api).live().namePic[0];
    pic = QImage(100, 20, QImage::Format_ARGB32); // narrower than the spot picture
    // Black without any colour counts as transparent, so the pixels not set below come out as 0,
    // 0.
    pic.fill(0xFF000000u);
    pic.setPixel(0, 0, 0xFFFF0000u);   // red, even column: Cb
    pic.setPixel(1, 0, 0xFFFF0000u);   // red, odd column: Cr
    pic.setPixel(2, 0, 0xFFF0F0F0u);   // text pen
    pic.setPixel(3, 0, 0xFF101010u);   // outline
    pic.setPixel(4, 0, 0xFF010101u);   // shadow: transparent
    pic.setPixel(5, 0, 0x80000000u);   // colourless: transparent
    pic.setPixel(99, 19, 0xFFFFFFFFu); // last column and row of the picture
    api->spotOsd(0);
    const std::vector<uint8_t> y = dalsim::camera(0).spotName;
    ASSERT_EQ(y.size(), 4800u);
    const std::vector<uint8_t> row0(y.begin(), y.begin() + 12);
    // Two bytes a pixel: luma, then Cb in even and Cr in odd columns. Red gives 76, 85 and 76,
    // 255; the text pen 240, 128; the outline 16, 128. The shadow and the colourless pixel both
    // become 0, 0.
    EXPECT_EQ(row0, (std::vector<uint8_t>{76, 85, 76, 255, 240, 128, 16, 128, 0, 0, 0, 0}));
    // A row has 120 * 2 = 240 bytes, so row 19, column 99 is at 4560 + 198 = 4758.
    EXPECT_EQ(y[19 * 240 + 99 * 2], 255);
    EXPECT_EQ(y[19 * 240 + 99 * 2 + 1], 128);
    // The name picture ends at column 99; the rest of the spot row is filled with transparent
    // pixels.
    for (int col = 100; col < 120; ++col) EXPECT_EQ(y[19 * 240 + col * 2], 0) << col;
    // the command carries a full address, not a cut one
    EXPECT_NE(dalsim::lastCmdText().find("src_buf:0x"), std::string::npos);
    dalsim::clearJournal();
    api->spotOsd(16);
    EXPECT_EQ(countCalls("DalCmd"), 0u);
}

TEST_F(LiveTest, ColourValuesReachTheDevice)
{
    ColorProp& live = prop<ColorProp>(IDX_PROP_COLOR, 1);
    ColorProp& edit = prop<ColorProp>(IDX_PROP_COLOR, 0);
    for (int i = 0; i < 20; ++i) {
        // Each camera and each value gets its own number, and the edit copy quite different ones.
        // A swapped camera, value or copy is then seen in the result.
        live.entry[i] = {uint8_t(10 + i), uint8_t(20 + i), uint8_t(30 + i), uint8_t(40 + i)};
        edit.entry[i] = {90, 91, 92, 93};
    }
    // -1 means all the cameras and 1 the live copy.
    api->colorSetdevice(-1, 1);
    for (int i = 0; i < 16; ++i) {
        const dalsim::Camera c = dalsim::camera(i);
        EXPECT_EQ(std::vector<int>({c.brightness, c.contrast, c.saturation, c.hue}),
                  std::vector<int>({10 + i, 20 + i, 30 + i, 40 + i}))
            << i;
    }
    EXPECT_EQ(dalsim::camera(16).brightness, -1);
    const auto calls = dalsim::journal();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[1].args, "0, 3, 20"); // contrast second

    api->colorSetdevice(2, 0);
    EXPECT_EQ(dalsim::camera(2).hue, 93);
    // Only camera 2 was sent from the edit copy; its neighbour still has 40 + 3 from the live one.
    EXPECT_EQ(dalsim::camera(3).hue, 43);

    // The second argument chooses the value: as checked here, 40 is contrast, 41 saturation and 42
    // hue. It goes straight to the device with the number given, without a change to the settings
    // first.
    api->colorcontrol(-1, 41, 77);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dalsim::camera(i).saturation, 77);
    api->colorcontrol(5, 42, 11);
    EXPECT_EQ(dalsim::camera(5).hue, 11);
    api->colorcontrol(5, 40, 12);
    EXPECT_EQ(dalsim::camera(5).contrast, 12);
    dalsim::clearJournal();
    // 43 is no colour value, and 16 and 20 are no cameras; each of the three calls ends before the
    // device.
    api->colorcontrol(-1, 43, 1);
    api->colorcontrol(16, 39, 1);
    api->colorSetdevice(20, 1);
    EXPECT_EQ(countCalls("DalVinSetColor"), 0u);
}

TEST_F(LiveTest, MotionGridAndSensitivityReachTheDevice)
{
    MotionProp& live = prop<MotionProp>(IDX_PROP_MOTION, 1);
    MotionProp& edit = prop<MotionProp>(IDX_PROP_MOTION, 0);
    for (int i = 0; i < 20; ++i) {
        live.cam[i].sens = i % 3;
        for (int r = 0; r < 18; ++r) live.cam[i].mask[r] = uint32_t(i * 100 + r);
        edit.cam[i] = live.cam[i];
        // The edit copy differs in the sensitivity and the first mask row only, which is enough to
        // tell which copy was sent.
        edit.cam[i].sens = 2;
        edit.cam[i].mask[0] = 0xABCDu;
    }
    api->motionSetdevice(1);
    for (int i = 0; i < 16; ++i) {
        const dalsim::Camera c = dalsim::camera(i);
        // The device counts the other way round: it gets 2 minus the setting.
        EXPECT_EQ(c.mdSensitivity, 2 - i % 3) << i; // Low 2, Mid 1, High 0
        EXPECT_TRUE(c.mdAreaSet);
        // The last of the 18 rows shows that the whole grid was passed on.
        EXPECT_EQ(c.mdArea[17], uint32_t(i * 100 + 17));
    }
    api->motionSens(4); // sensitivity only: the area stays
    // The live setting of camera 4 is 4 % 3 = 1, which gave 1 on the device. The 0 now comes from
    // the edit copy's 2.
    EXPECT_EQ(dalsim::camera(4).mdSensitivity, 0);
    EXPECT_EQ(dalsim::camera(4).mdArea[0], 400u);
    api->motionArea(4);
    EXPECT_EQ(dalsim::camera(4).mdArea[0], 0xABCDu);
    // Camera 5 still has its live area, 5 * 100, until the call with -1 sends the edit copy for
    // all cameras.
    EXPECT_EQ(dalsim::camera(5).mdArea[0], 500u);
    api->motionArea(-1);
    EXPECT_EQ(dalsim::camera(5).mdArea[0], 0xABCDu);
    dalsim::clearJournal();
    api->motionArea(16);
    api->motionSens(99);
    EXPECT_EQ(countCalls("DalVinSetMd"), 0u);
}

TEST_F(LiveTest, MotionTraceFollowsOneCamera)
{
    // Filled with a pattern, so that the zero checked below shows that starting a trace clears the
    // old data.
    std::memset(&bridgeState(*api).live().motionTrace, 0x5a, sizeof bridgeState(*api).live().motionTrace);
    api->motionTrace(3);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dalsim::camera(i).mdTrace, i == 3 ? 1 : 0) << i;
    EXPECT_EQ(bridgeState(*api).live().motionTrace.raw[0], 0);
    // -1 follows no camera, so the trace of camera 3 is turned off.
    api->motionTrace(-1);
    EXPECT_EQ(dalsim::camera(3).mdTrace, 0);
    dalsim::clearJournal();
    api->motionTrace(16);
    EXPECT_EQ(countCalls("DalVinSetMdTrace"), 0u);
}

TEST_F(LiveTest, PrivacyRectangleIsTheBoxOfTheMaskedCells)
{
    PrivacyProp& live = prop<PrivacyProp>(IDX_PROP_PRIVATE, 1);
    std::memset(&live, 0, sizeof live);
    // an L drawn upside down: column 5 from row 2 down to row 5, and row 5 from column 1 to 5
    for (int r = 2; r <= 5; ++r) live.mask[1][r] = 1u << 5;
    // Bits 1 to 5. Together with the column above, the masked cells span columns 1 to 5 and rows 2
    // to 5, though the box also holds cells that are not masked.
    live.mask[1][5] = 0x3Eu;
    live.mask[2][14] = 1u << 21; // last row and column of the grid in use
    live.mask[2][15] = 1u << 0;  // a row beyond the grid on a 480-line system
    live.mask[3][0] = 1u << 22;  // a column beyond the grid
    api->setPrivacy(-1, 1);
    const dalsim::Privacy p1 = dalsim::camera(1).privacy;
    EXPECT_TRUE(p1.on);
    // The device takes fractions of the picture, on a grid of 22 columns and 15 rows: the start
    // 1/22 and 2/15, the size 5/22 and 4/15, with both end cells counted.
    EXPECT_DOUBLE_EQ(p1.sx, 1.0 / 22);
    EXPECT_DOUBLE_EQ(p1.cx, 5.0 / 22);
    EXPECT_DOUBLE_EQ(p1.sy, 2.0 / 15);
    EXPECT_DOUBLE_EQ(p1.cy, 4.0 / 15);
    const dalsim::Privacy p2 = dalsim::camera(2).privacy;
    // One cell in the far corner. If row 15 counted too, its bit 0 would pull the start to column
    // 0 and widen the box to the full row.
    EXPECT_DOUBLE_EQ(p2.sx, 21.0 / 22);
    EXPECT_DOUBLE_EQ(p2.sy, 14.0 / 15);
    EXPECT_DOUBLE_EQ(p2.cx, 1.0 / 22);
    EXPECT_DOUBLE_EQ(p2.cy, 1.0 / 15);
    // The only bit of camera 3 lies outside the 22 columns, so it counts as an empty mask.
    EXPECT_FALSE(dalsim::camera(3).privacy.on);

    // clearing the mask clears the zone on the device
    std::memset(&live, 0, sizeof live);
    dalsim::clearJournal();
    api->setPrivacy(1, 1);
    EXPECT_FALSE(dalsim::camera(1).privacy.on);
    std::vector<dalsim::Call> calls = dalsim::journal();
    // Keeps only the privacy calls, so that the count below is not disturbed by others.
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [](const dalsim::Call& c) { return c.fn != "DalVinSetPrivacy"; }),
        calls.end());
    ASSERT_EQ(calls.size(), 1u);
    // An empty mask is still sent, as camera 1 with zeros. Skipping it would leave the old
    // rectangle on the device.
    EXPECT_EQ(calls[0].args, "1, 0, 0, 0, 0, 0");
    dalsim::clearJournal();
    api->setPrivacy(16, 1);
    EXPECT_EQ(countCalls("DalVinSetPrivacy"), 0u);
}

TEST_F(LiveTest, PrivacyPreviewTakesTheEditCopy)
{
    // The two copies disagree about one cell, so the on or off state of the zone shows which one
    // was used.
    prop<PrivacyProp>(IDX_PROP_PRIVATE, 0).mask[0][0] = 1u;
    prop<PrivacyProp>(IDX_PROP_PRIVATE, 1).mask[0][0] = 0u;
    api->setPrivacy(0, 0);
    EXPECT_TRUE(dalsim::camera(0).privacy.on);
    api->setPrivacy(0, 1);
    EXPECT_FALSE(dalsim::camera(0).privacy.on);
}

} // namespace
