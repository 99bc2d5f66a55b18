// The simulated layer's outputs and cameras as the control API reads them back.
#include "libdal/dal.h"
#include "libdal/dalsim.h"

#include "simfixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{

using SimLiveTest = SimTest;

TEST_F(SimLiveTest, AlphaPlaneIsClippedAndLaterRectanglesCoverEarlierOnes)
{
    const dalsim::AlphaMap fresh = dalsim::alphaMap();
    ASSERT_EQ(fresh.width, 1280);
    ASSERT_EQ(fresh.height, 720);
    EXPECT_EQ(fresh.at(0, 0), 7);
    EXPECT_EQ(fresh.at(1280, 0), -1);

    EXPECT_EQ(DalVoutSetAlpha(-10, -10, 30, 20, 2), 0);
    EXPECT_EQ(DalVoutSetAlpha(1270, 700, 50, 50, 3), 0);
    EXPECT_EQ(DalVoutSetAlpha(100, 100, 0, 10, 1), 0); // empty
    EXPECT_LT(DalVoutSetAlpha(0, 0, 10, 10, 8), 0);    // no such level
    auto rects = dalsim::alphaRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(std::vector<int>({rects[0].x, rects[0].y, rects[0].w, rects[0].h, rects[0].level}),
              std::vector<int>({0, 0, 20, 10, 2}));
    EXPECT_EQ(std::vector<int>({rects[1].x, rects[1].y, rects[1].w, rects[1].h}),
              std::vector<int>({1270, 700, 10, 20}));
    const dalsim::AlphaMap m = dalsim::alphaMap();
    EXPECT_EQ(m.at(19, 9), 2);
    EXPECT_EQ(m.at(20, 9), 7);
    EXPECT_EQ(m.at(1279, 719), 3);

    // a rectangle over the first drops it from the list; the plane keeps the newest level
    DalVoutSetAlpha(0, 0, 100, 100, 5);
    rects = dalsim::alphaRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].level, 5);
    EXPECT_EQ(dalsim::alphaMap().at(0, 0), 5);

    // a new output size starts a fresh plane
    DalVoutSetVgaRes(0, 1);
    EXPECT_EQ(dalsim::alphaMap().width, 1024);
    EXPECT_EQ(dalsim::alphaMap().at(0, 0), 7);
    EXPECT_TRUE(dalsim::alphaRects().empty());
    EXPECT_EQ(dalsim::output(0).width, 1024);
}

TEST_F(SimLiveTest, AlphaPlaneKeepsRectanglesTheListNoLongerHolds)
{
    // more rectangles than the list keeps, none over another, then one over some of them
    const int n = 1100;
    for (int i = 0; i < n; ++i) DalVoutSetAlpha(i % 1000, i / 1000 * 2, 1, 2, i % 7);
    DalVoutSetAlpha(0, 0, 3, 1, 6);
    EXPECT_EQ(dalsim::alphaRects().size(), 1024u);
    const dalsim::AlphaMap m = dalsim::alphaMap();
    for (int i = 0; i < n; ++i) {
        const int x = i % 1000, y = i / 1000 * 2;
        EXPECT_EQ(m.at(x, y + 1), i % 7) << i;
        if (x >= 3 || y > 0) {
            EXPECT_EQ(m.at(x, y), i % 7) << i;
        }
    }
    EXPECT_EQ(m.at(2, 0), 6);
    EXPECT_EQ(m.at(1000, 0), 7);
}

TEST_F(SimLiveTest, EachOutputKeepsItsOwnLayout)
{
    int32_t chain[DAL_MAX_CELLS];
    std::fill(std::begin(chain), std::end(chain), -1);
    chain[0] = 4;
    ASSERT_EQ(DalVoutSetLayout(2, 1, chain), 0);
    EXPECT_EQ(dalsim::output(2).layout, 1);
    EXPECT_EQ(dalsim::output(2).chain[0], 4);
    EXPECT_EQ(dalsim::output(0).layout, 0);
    EXPECT_LT(DalVoutSetLayout(3, 1, chain), 0);
    EXPECT_LT(DalVoutSetLayout(0, 1, nullptr), 0);
    EXPECT_TRUE(dalsim::output(3).chain.empty());
    const auto cells = dalsim::cells(2);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].channel, 4);
    EXPECT_EQ(cells[0].w, 1280);
}

TEST_F(SimLiveTest, SpotNamePictureIsCopiedDuringTheCall)
{
    std::vector<uint8_t> pic(4800, 0);
    pic[0] = 200;
    pic[4799] = 9;
    char text[128];
    std::snprintf(text, sizeof text, "ch:%d src_buf:%p src_w:120 src_h:20 src_pitch:240", 3,
                  static_cast<void*>(pic.data()));
    ASSERT_EQ(DalCmd("spot_osd", text, int(std::strlen(text))), 0);
    pic.assign(4800, 1); // the caller's buffer is gone after the call
    const auto copy = dalsim::camera(3).spotName;
    ASSERT_EQ(copy.size(), 4800u);
    EXPECT_EQ(copy[0], 200);
    EXPECT_EQ(copy[4799], 9);

    const char* const bad[] = {
        "ch:3 src_buf:00000000 src_w:120 src_h:20 src_pitch:240", // no address
        "ch:40 src_buf:0x1 src_w:120 src_h:20 src_pitch:240",     // no such camera
        "ch:3 src_buf:0x1 src_w:200 src_h:20 src_pitch:400",      // not a spot picture
        "ch:3",
    };
    for (const char* b : bad) {
        std::snprintf(text, sizeof text, "%s", b);
        EXPECT_LT(DalCmd("spot_osd", text, int(std::strlen(text))), 0) << b;
    }
}

TEST_F(SimLiveTest, CameraValuesStartUnsetAndRefuseUnknownCameras)
{
    const dalsim::Camera c = dalsim::camera(0);
    EXPECT_EQ(c.brightness, -1);
    EXPECT_EQ(c.mdSensitivity, -1);
    EXPECT_FALSE(c.privacy.on);
    EXPECT_LT(DalVinSetColor(DAL_MAX_CAMERAS, 0, 1), 0);
    EXPECT_LT(DalVinSetColor(0, 9, 1), 0);
    EXPECT_LT(DalVinSetPrivacy(-1, 0, 0, 0, 0.5, 0.5), 0);
    EXPECT_EQ(DalVinSetPrivacy(0, 0, 0.25, 0.5, 0.5, 0.25), 0);
    EXPECT_TRUE(dalsim::camera(0).privacy.on);
    EXPECT_DOUBLE_EQ(dalsim::camera(0).privacy.cy, 0.25);
    dalsim::reset();
    EXPECT_FALSE(dalsim::camera(0).privacy.on);
}

} // namespace

TEST_F(SimLiveTest, OsdWeightOfTheLevelsTheBridgeSends)
{
    DalVoutSetAlpha(0, 0, 10, 10, 0);  // a window at the default OSD setting 7
    DalVoutSetAlpha(10, 0, 10, 10, 4); // setting 3
    const dalsim::AlphaMap m = dalsim::alphaMap();
    EXPECT_EQ(m.osdWeight(5, 5), 7);
    EXPECT_EQ(m.osdWeight(15, 5), 3);
    EXPECT_EQ(m.osdWeight(50, 50), 7); // uncovered: the OSD pictures show as drawn
    EXPECT_EQ(m.osdWeight(-1, 0), 7);
}

namespace
{

// ---- the picture-in-picture window, privacy zones on the video plane and the desktop run's own motion trace ----

uint32_t videoAt(int x, int y)
{
    // an on-screen layer of pure black shows the video everywhere
    std::vector<uint32_t> osd(1280 * 720, 0xFF000000u);
    dalsim::composeScreen(osd.data(), 1280, 720, 1280 * 4);
    return osd[size_t(y) * 1280 + size_t(x)];
}

TEST_F(SimLiveTest, PictureInPictureShowsTheChannelInItsWindowWithItsPrivacyZoneCovered)
{
    int32_t chain[DAL_MAX_CELLS];
    std::fill(std::begin(chain), std::end(chain), -1);
    chain[0] = 2;
    ASSERT_EQ(DalVoutSetLayout(0, 1, chain), 0);
    ASSERT_EQ(DalVoutSetViw(0, DAL_VIEW_LIVE_PIP, 100, 50), 0);
    // outside the window: the empty plane; the window's frame is the camera picture's black edge
    EXPECT_EQ(videoAt(90, 40), 0xFF080808u);
    EXPECT_EQ(videoAt(100, 50), 0xFF000000u);
    const uint32_t open = videoAt(100 + 5, 50 + 5);
    EXPECT_NE(open, 0xFF080808u);
    // the right half of the picture's top quarter covered
    ASSERT_EQ(DalVinSetPrivacy(2, 0, 0.5, 0.0, 0.5, 0.25), 0);
    const int inX = 100 + dalsim::kPipWidth * 3 / 4, inY = 50 + dalsim::kPipHeight / 8;
    const uint32_t covered = videoAt(inX, inY);
    EXPECT_EQ(covered & 0xFF, (covered >> 16 & 0xFF) + 4); // the cover's grey
    EXPECT_EQ(videoAt(100 + 5, 50 + 5), open);
    // the zero rectangle takes the cover away
    ASSERT_EQ(DalVinSetPrivacy(2, 0, 0, 0, 0, 0), 0);
    EXPECT_NE(videoAt(inX, inY), covered);
}

// A camera alone: the zoom shows the part of it around its centre over the whole output, and its colour controls
// change its picture (a brighter sky, a greyer one with no saturation).
TEST_F(SimLiveTest, OneCameraZoomedAndInItsColours)
{
    int32_t chain[DAL_MAX_CELLS];
    std::fill(std::begin(chain), std::end(chain), -1);
    chain[0] = 1;
    ASSERT_EQ(DalVoutSetLayout(0, 1, chain), 0);
    ASSERT_EQ(dalsim::output(0).width, 1280);
    const uint32_t quarter = videoAt(1280 / 4 + 1, 720 / 4 + 1), corner = videoAt(1, 1);
    ASSERT_EQ(DalVoutZoom(0, 2, 50, 50, 2.0, 0.5, 0.5), 0);
    EXPECT_EQ(videoAt(2, 2), quarter);
    EXPECT_NE(videoAt(2, 2), corner);
    ASSERT_EQ(DalVoutZoom(0, 1, -1, -1, 1.0, -1.0, -1.0), 0);
    EXPECT_EQ(videoAt(1, 1), corner);

    const auto grey = [](uint32_t p) {
        return (int(p >> 16 & 0xff) * 299 + int(p >> 8 & 0xff) * 587 + int(p & 0xff) * 114) / 1000;
    };
    const auto spread = [](uint32_t p) {
        const int r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
        return std::max({r, g, b}) - std::min({r, g, b});
    };
    const uint32_t sky = videoAt(640, 30);
    ASSERT_EQ(DalVinSetColor(1, DAL_COLOR_BRIGHTNESS, 80), 0);
    EXPECT_GT(grey(videoAt(640, 30)), grey(sky) + 40);
    ASSERT_EQ(DalVinSetColor(1, DAL_COLOR_BRIGHTNESS, 50), 0);
    EXPECT_EQ(videoAt(640, 30), sky);
    ASSERT_EQ(DalVinSetColor(1, DAL_COLOR_SATURATION, 1), 0);
    EXPECT_LT(spread(videoAt(640, 30)), spread(sky) / 4);
}

// The search window's playback view: the whole split scaled into the view at its corner, as the layout info says.
TEST_F(SimLiveTest, PlaybackViewScalesTheSplitIntoItsWindow)
{
    int32_t chain[DAL_MAX_CELLS];
    for (int k = 0; k < DAL_MAX_CELLS; ++k) chain[k] = k < 4 ? k : -1;
    ASSERT_EQ(DalVoutSetLayout(0, 2, chain), 0);
    ASSERT_EQ(DalVoutSetViw(0, DAL_VIEW_PLAY_PIP, 210, 10), 0);
    int32_t count = 0;
    LayoutCell cells[DAL_MAX_CELLS];
    ASSERT_EQ(DalVoutGetLayoutInfo(0, 0, &count, cells), 0);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(cells[0].x, 210);
    EXPECT_EQ(cells[0].y, 10);
    EXPECT_EQ(cells[3].x + cells[3].w, 210 + 1060);
    EXPECT_EQ(cells[3].y + cells[3].h, 10 + 596);
    // left of the view the plane is empty; inside it a camera
    EXPECT_EQ(videoAt(100, 300), 0xFF080808u);
    EXPECT_NE(videoAt(400, 200), 0xFF080808u);
    // the full view again fills the output
    ASSERT_EQ(DalVoutSetViw(0, DAL_VIEW_FULL, -1, -1), 0);
    ASSERT_EQ(DalVoutGetLayoutInfo(0, 0, &count, cells), 0);
    EXPECT_EQ(cells[0].x, 0);
    EXPECT_EQ(cells[3].x + cells[3].w, 1280);
}

struct TraceSeen {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<int, uint32_t>> traces; // camera, first row mask that is set
};
TraceSeen* g_traces = nullptr;

int onTrace(void*, int type, int val1, int, void* data)
{
    if (type != CBT_VIN_MDTRACE || !g_traces) return 0;
    const auto* t = static_cast<const MotionTrace*>(data);
    uint32_t any = 0;
    for (uint32_t r : t->rows) any |= r;
    std::lock_guard<std::mutex> lock(g_traces->mutex);
    g_traces->traces.emplace_back(val1, any);
    g_traces->cv.notify_all();
    return 0;
}

class SimTraceTest : public SimLiveTest
{
protected:
    void SetUp() override
    {
        SimLiveTest::SetUp();
        g_traces = &m_seen;
    }
    void TearDown() override
    {
        SimLiveTest::TearDown();
        g_traces = nullptr;
    }
    bool waitTraces(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_seen.mutex);
        return m_seen.cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_seen.traces.size() >= n; });
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(m_seen.mutex);
        return m_seen.traces.size();
    }
    TraceSeen m_seen;
};

TEST_F(SimTraceTest, TheDesktopRunTracesTheCameraWhoseTraceIsOn)
{
    writeFile("/dvr/dalsim.ini", "trace=1\n");
    DalVinSetCb(onTrace, nullptr);
    ASSERT_EQ(DalInit(), 0);
    ASSERT_EQ(DalStart(), 0);
    DalVinSetMdTrace(0, 0);
    DalVinSetMdTrace(3, 1);
    ASSERT_TRUE(waitTraces(2));
    {
        std::lock_guard<std::mutex> lock(m_seen.mutex);
        for (const auto& t : m_seen.traces) {
            EXPECT_EQ(t.first, 3);
            EXPECT_NE(t.second, 0u);
        }
    }
    // switched off: the thread has ended when the call returns, with what it fired delivered
    EXPECT_TRUE(dalsim::traceRunning());
    DalVinSetMdTrace(3, 0);
    EXPECT_FALSE(dalsim::traceRunning());
}

TEST_F(SimTraceTest, TestsFireTheirOwnTraces)
{
    DalVinSetCb(onTrace, nullptr);
    ASSERT_EQ(DalInit(), 0);
    ASSERT_EQ(DalStart(), 0);
    DalVinSetMdTrace(3, 1);
    EXPECT_FALSE(dalsim::traceRunning());
    EXPECT_EQ(count(), 0u);
}

TEST(SimTrace, MovingPatchStaysInTheGridAndMoves)
{
    for (const auto& size : {std::pair<int, int>{22, 15}, {32, 18}, {1, 1}, {40, 30}}) {
        const int cols = std::min(size.first, 32), rows = std::min(size.second, 18);
        const uint32_t inside = cols == 32 ? 0xFFFFFFFFu : (1u << cols) - 1;
        MotionTrace prev{};
        int moved = 0;
        for (int step = 0; step < 60; ++step) {
            const MotionTrace t = dalsim::movingTrace(step, size.first, size.second);
            int set = 0;
            for (int r = 0; r < 18; ++r) {
                EXPECT_EQ(t.rows[r] & ~inside, 0u) << cols << "x" << rows << " step " << step;
                if (r >= rows) {
                    EXPECT_EQ(t.rows[r], 0u);
                }
                set += __builtin_popcount(t.rows[r]);
            }
            EXPECT_GT(set, 0);
            moved += std::memcmp(&t, &prev, sizeof t) != 0;
            prev = t;
        }
        if (cols > 4) {
            EXPECT_GT(moved, 30);
        }
    }
}

} // namespace
