// The desktop run as `make run` shows it (the layer mixes the video in memory, `compose=1`): the desktop window
// shows the camera under every window as the TV does; the split selector's buttons give the layouts they picture;
// a changed recording section reaches the encoder when setup closes by OK.
#include "walk.h"
#include "dvrpeer.h"
#include "mainpeer.h"

#include "app/props_record.h"
#include "app/tproperty.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "main/tsplitwnd.h"
#include "search/tsearchwnd.h"
#include "setup/tsetupcolor.h"
#include "setup/tsetupholiday.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"

#include <QDate>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <mutex>
#include <string>

namespace
{

const int kRounds = 2400;

Walk::Options desktopRun()
{
    Walk::Options o;
    o.history = 0;
    o.deviceIni = QStringLiteral("compose=1\n");
    return o;
}

// Pixels of two pictures of one size whose colours differ by more than a rounding.
int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::max(
                     {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 2;
        }
    return n;
}

// The desktop window shows what the TV shows (a few pixels may be a second apart: a clock, a caret).
bool desktopIsTheTv(Walk& w)
{
    return w.waitFor([&] { return differing(w.desktop(), w.tv()) < 200; }, 40);
}

struct ToolCase {
    const char* name;
    std::function<void(Walk&)> open;
    // a point of the screen where the window lets the video show
    std::function<QPoint(Walk&)> video;
};

void PrintTo(const ToolCase& c, std::ostream* os)
{
    *os << c.name;
}

QPoint screenMiddle(Walk& w)
{
    const QSize out = w.output();
    return QPoint(out.width() / 2, out.height() / 2);
}

const ToolCase kToolCases[] = {
    {"Zoom",
     [](Walk& w) {
         w.key(QStringLiteral("ZOOM"));
         ASSERT_TRUE(w.waitFor([&] { return mainState(w.main()).wnd()[Wnd_Zoom]->isVisible(); }));
     },
     screenMiddle},
    {"Ptz",
     [](Walk& w) {
         w.logInByKeys();
         w.key(QStringLiteral("PTZ"));
         ASSERT_TRUE(w.waitFor([&] { return mainState(w.main()).wnd()[Wnd_Ptz]->isVisible(); }));
     },
     screenMiddle},
    {"Search",
     [](Walk& w) {
         w.logInByKeys();
         w.key(QStringLiteral("SEARCH"));
         ASSERT_TRUE(w.waitFor([&] { return mainState(w.main()).wnd()[Wnd_Search]->isVisible() && g_api.isPlayback(); },
                               kRounds));
     },
     [](Walk& w) {
         // inside the first cell of the playback the layer put in the window's video area
         const std::vector<LayoutCell> cells = dalsim::cells(0);
         const QPoint at =
             cells.empty() ? QPoint(-1, -1) : QPoint(cells[0].x + cells[0].w / 2, cells[0].y + cells[0].h * 3 / 4);
         const QRect area = w.read<QRect>([&] {
             auto* s = static_cast<TSearchWnd*>(mainState(w.main()).wnd()[Wnd_Search]);
             return QRect(s->mapToGlobal(s->videoRect().topLeft()), s->videoRect().size());
         });
         EXPECT_TRUE(area.contains(at));
         return at;
     }},
    {"ColorPage", [](Walk& w) { ASSERT_TRUE(w.openSetupPage(Btn_Display_Color)); },
     [](Walk& w) { return w.read<QPoint>([&] { return w.setupFrame()->previewRect().center(); }); }},
};

class WalkDesktopTools : public testing::TestWithParam<ToolCase>
{
};

// Each full-screen tool, the search window's playback area and a preview page: the desktop window shows the camera
// where the window leaves the video to show, as the TV does.
TEST_P(WalkDesktopTools, DesktopWindowShowsTheCameraUnderTheWindow)
{
    const ToolCase& c = GetParam();
    Walk walk(desktopRun());
    walk.run([&](Walk& w) {
        recordLastHalfHour();
        c.open(w);
        w.waitNotice();
        w.settle();
        const QPoint at = c.video(w);
        ASSERT_TRUE(QRect(QPoint(0, 0), w.output()).contains(at));
        ASSERT_TRUE(desktopIsTheTv(w));
        const QRgb shown = w.desktop().pixel(at);
        EXPECT_NE(shown & 0xffffff, 0u) << "black where the camera shows";
        EXPECT_EQ(shown, w.tv().pixel(at));
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Windows, WalkDesktopTools, testing::ValuesIn(kToolCases),
                         [](const testing::TestParamInfo<ToolCase>& i) { return std::string(i.param.name); });

// The Color page's preview brightens on the desktop window as the brightness slider moves up by keys.
TEST(WalkDesktop, ColorPagePreviewFollowsTheBrightness)
{
    Walk walk(desktopRun());
    walk.run([](Walk& w) {
        recordLastHalfHour();
        ASSERT_TRUE(w.openSetupPage(Btn_Display_Color));
        // the preview's rectangle is on the screen's coordinates
        const QPoint at = w.read<QPoint>([&] { return w.setupFrame()->previewRect().center(); });
        ASSERT_TRUE(desktopIsTheTv(w));
        const QRgb before = w.desktop().pixel(at);
        // into the camera row, down to the brightness slider, its edit lock, twenty steps up
        w.keys(QStringLiteral("RIGHT DOWN ENTER"));
        for (int i = 0; i < 20; ++i) w.key(QStringLiteral("RIGHT"));
        w.key(QStringLiteral("ENTER"));
        EXPECT_EQ(dalsim::camera(0).brightness, 70);
        ASSERT_TRUE(desktopIsTheTv(w));
        const QRgb after = w.desktop().pixel(at);
        EXPECT_GT(qGray(after), qGray(before) + 10);
        // up to the camera row, out of setup: the colour in force comes back
        w.key(QStringLiteral("UP"));
        EXPECT_TRUE(w.exitSetup());
    });
    EXPECT_TRUE(walk.ok());
}

// The live screen's cameras lie under their titles on the desktop window.
TEST(WalkDesktop, LiveScreenShowsTheCamerasUnderItsTitles)
{
    Walk walk(desktopRun());
    walk.run([](Walk& w) {
        w.keys(QStringLiteral("3 DISPLAY RIGHT ENTER EXIT")); // four cells
        ASSERT_TRUE(desktopIsTheTv(w));
        const QImage shown = w.desktop();
        int cells = 0, first = -1;
        for (const LayoutCell& c : dalsim::cells(0)) {
            if (!c.show || c.channel < 0) continue;
            ++cells;
            if (first < 0) first = c.channel;
            EXPECT_NE(shown.pixel(c.x + c.w / 2, c.y + c.h * 3 / 4) & 0xffffff, 0u)
                << "camera " << c.channel + 1 << " is black";
        }
        EXPECT_EQ(cells, 4);
        // the titles stay on top of the video
        ASSERT_GE(first, 0);
        w.gui([&] {
            std::lock_guard<std::recursive_mutex> lock(bridgeState(g_api).picLock());
            const OsdItem& title = bridgeState(g_api).live().camStatus[first].item[0];
            ASSERT_TRUE(title.visible);
            QImage video(shown.size(), QImage::Format_ARGB32);
            video.fill(Qt::black);
            dalsim::composeScreen(reinterpret_cast<uint32_t*>(video.bits()), video.width(), video.height(),
                                  int(video.bytesPerLine()));
            const QRect r(title.x, title.y, title.w, title.h);
            EXPECT_NE(shown.copy(r), video.copy(r));
        });
    });
    EXPECT_TRUE(walk.ok());
}

// What each selector button pictures: the cells of its layout (the skin's pictures).
const int kPicturedCells[] = {1, 4, 6, 8, 13, 16, 10, 20};

class WalkSplitButtons : public testing::TestWithParam<int>
{
};

// On every board the split selector's buttons, walked to by the arrows, give the layout they picture and light
// themselves as the current one.
TEST_P(WalkSplitButtons, EachButtonGivesTheLayoutItPictures)
{
    Walk::Options o;
    o.cameras = GetParam();
    o.history = 0;
    Walk walk(o);
    walk.run([](Walk& w) {
        auto* split = w.read<TSplitWnd*>([&] { return static_cast<TSplitWnd*>(mainState(w.main()).wnd()[Wnd_Split]); });
        const int count = w.read<int>([] { return TSplitWnd::layoutCount(); });
        ASSERT_GE(count, 2);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            // camera 1 alone (the first button's layout), the selector, k buttons to the right, Enter
            w.keys(QStringLiteral("1 DISPLAY"));
            ASSERT_TRUE(w.waitFor([&] { return split->isVisible(); }));
            for (int i = 0; i < k; ++i) w.key(QStringLiteral("RIGHT"));
            w.key(QStringLiteral("ENTER"));
            const std::vector<LayoutCell> cells = dalsim::cells(0);
            EXPECT_EQ(int(cells.size()), kPicturedCells[k]);
            EXPECT_EQ(w.read<int>([&] { return split->m_layoutBtn[k]->state(); }), 1);
            if (w.read<bool>([&] { return split->isVisible(); })) w.key(QStringLiteral("EXIT"));
        }
    });
    EXPECT_TRUE(walk.ok());
}

INSTANTIATE_TEST_SUITE_P(Boards, WalkSplitButtons, testing::Values(4, 8, 16, 20),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Cameras"; });

// Today made a holiday on the Holiday page, then setup closed by OK: the encoder is stopped, learns the new
// holidays, and records again.
TEST(WalkSetupOk, HolidayAddedAndClosedByOkReachesTheEncoder)
{
    Walk walk;
    walk.run([](Walk& w) {
        ASSERT_TRUE(w.openSetupPage(Btn_Record_Holiday));
        auto* h = w.setupPage<TSetupHoliday>(Btn_Record_Holiday);
        ASSERT_TRUE(h);
        const QDate day = w.read<QDate>([&] { return h->m_calendar->date(); });
        // Add, down to Apply, left to the frame's OK
        w.keys(QStringLiteral("RIGHT DOWN ENTER DOWN DOWN LEFT"));
        ASSERT_EQ(w.focused(), w.read<QWidget*>([&] { return static_cast<QWidget*>(w.setupFrame()->button(Btn_Ok)); }));
        dalsim::clearJournal();
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.leftSetup());
        EXPECT_TRUE(w.waitFor([&] { return w.section<IDX_PROP_HOLIDAY>().day[day.month() - 1][day.day()] == 1; }));
        const std::vector<std::string> calls = dalsim::journalNames("DalEncr");
        const auto stop = std::find(calls.begin(), calls.end(), "DalEncrStop");
        ASSERT_NE(stop, calls.end());
        const auto refresh = std::find(stop, calls.end(), "DalEncrRefresh");
        ASSERT_NE(refresh, calls.end()) << "the new holidays never reached the encoder";
        EXPECT_NE(std::find(refresh, calls.end(), "DalEncrStart"), calls.end());
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
