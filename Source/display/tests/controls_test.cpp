/*
 * Checks the buttons, the picture control, the print dialog and the time overlay, mostly by what
 * they post or paint. Buttons sit on the fixture's parent window, which records the messages it
 * receives; a test sets fields or clicks with QTest, runs the event loop and then reads that
 * record, because a posted message has not arrived yet when the click returns. Two parameterized
 * suites push tables of ids and of button states through one test body each. The picture tests
 * load a hand-built GIF or a PNG from memory and ask for frames, delays and the state of the
 * animation thread.
 */
#include "display/cbuttonctrl.h"
#include "display/cpictureex.h"
#include "display/cprintdlg.h"
#include "display/cstatusbutton.h"
#include "display/ctimedisplay.h"
#include "displayfixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

namespace
{

class ControlsTest : public DisplayFixture
{
protected:
    // runs the posted messages of the window's thread
    void runPosted()
    {
        // Handling one posted message can queue another, so the loop runs a few times. It does not
        // wait for later arrivals.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QPixmap strip(int frames)
    {
        QPixmap p(frames * 10, 8);
        QPainter painter(&p);
        // Red rises by 20 per frame, which stays within 255 for up to 13 frames; the widest strip
        // used here, 12 frames, ends at 220.
        for (int i = 0; i < frames; ++i) painter.fillRect(i * 10, 0, 10, 8, QColor(i * 20, 0, 0));
        return p;
    }
};

struct PtzCase {
    const char* name;
    int id;
    // Messages that one click must leave: 2 for press and release, 0 for an id that does not post.
    size_t posts;
};

class PtzButtonTest : public ControlsTest, public testing::WithParamInterface<PtzCase>
{
};

TEST_P(PtzButtonTest, PostsPressAndReleaseOnlyForThePtzIds)
{
    CButtonCtrl button(m_parent.widget(), m_parent.hwnd(), GetParam().id);
    button.setStrip(strip(7));
    QTest::mouseClick(&button, Qt::LeftButton);
    runPosted();
    const auto posted = m_parent.messages(UM_PTZ_BUTTON);
    ASSERT_EQ(posted.size(), GetParam().posts);
    // Ids without posts leave an empty list, so there is nothing to index. The lParam tells the
    // two messages apart: 0 for the press, -1 for the release.
    if (posted.size() == 2) {
        EXPECT_EQ(posted[0].wParam, static_cast<WPARAM>(GetParam().id));
        EXPECT_EQ(posted[0].lParam, 0);
        EXPECT_EQ(posted[1].lParam, -1);
    }
    EXPECT_TRUE(m_parent.messages(UM_BUTTON_EVENT).empty());
}

// 15306 and 15313 lie right beside ids that do post, so a comparison that is off by one at either
// end fails here.
const PtzCase kPtzCases[] = {
    {"TiltUp", 15307, 2}, {"ZoomTele", 15312, 2}, {"PresetButton", 15306, 0}, {"LiveButton", 15313, 0}};
// The name goes into the test's name, so it must be unique within the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ids, PtzButtonTest, testing::ValuesIn(kPtzCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, ButtonEventsWhenAsked)
{
    CButtonCtrl button(m_parent.widget(), m_parent.hwnd(), 15301);
    button.setStrip(strip(7));
    button.m_reportLeft = true;
    button.m_reportRight = true;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::RightButton);
    runPosted();
    std::vector<LPARAM> codes;
    for (const auto& m : m_parent.messages(UM_BUTTON_EVENT)) codes.push_back(m.lParam);
    // The codes come in click order: 0x10000 and 1 from the left button, then 2 and 3 from the
    // right.
    EXPECT_EQ(codes, (std::vector<LPARAM>{0x10000, 1, 2, 3}));
    // the search library has no pan-tilt-zoom posts
    displayLibrary().ptzButtons = false;
    // Id 15307 posts twice in the parameterized test; with ptzButtons off the same click must
    // leave nothing.
    CButtonCtrl tilt(m_parent.widget(), m_parent.hwnd(), 15307);
    QTest::mouseClick(&tilt, Qt::LeftButton);
    runPosted();
    EXPECT_TRUE(m_parent.messages(UM_PTZ_BUTTON).empty());
}

TEST_F(ControlsTest, ButtonFramesFollowItsState)
{
    CButtonCtrl button(m_parent.widget(), m_parent.hwnd(), 15301);
    button.setStrip(strip(7));
    // A strip 70 pixels wide, split into 7 frames, gives a button 10 wide.
    EXPECT_EQ(button.size(), QSize(10, 8));
    EXPECT_EQ(button.currentFrame(), 0);
    button.setToggled(true);
    // Being toggled moves the frame up by 3: idle 0 becomes 3, and hover 2 becomes 5 further down.
    EXPECT_EQ(button.currentFrame(), 3);
    button.setDown(true);
    EXPECT_EQ(button.currentFrame(), 4);
    button.setDown(false);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.currentFrame(), 5);
    button.setToggled(false);
    EXPECT_EQ(button.currentFrame(), 2);
    button.setButtonEnabled(false);
    // No leave event was sent, so the button is still hovered; disabled has to win over that.
    EXPECT_EQ(button.currentFrame(), 6);
    button.SetToolTipText(nullptr);
    button.SetToolTipText(u"Save");
    EXPECT_EQ(button.toolTip(), QStringLiteral("Save"));
}

// The table rows fill these fields by position, so a new field or another order changes the
// meaning of each row.
struct StateCase {
    const char* name;
    bool selected, active, lock4, lock5;
    int level1, level2;
    int state;
};

class StatusButtonTest : public ControlsTest, public testing::WithParamInterface<StateCase>
{
};

TEST_P(StatusButtonTest, UpdateStateTakesTheFirstRuleThatHolds)
{
    const StateCase& c = GetParam();
    CStatusButton b(m_parent.widget(), m_parent.hwnd(), 14001);
    b.m_selected = c.selected;
    b.m_active = c.active;
    b.m_lock4 = c.lock4;
    b.m_lock5 = c.lock5;
    b.m_level1 = c.level1;
    b.m_level2 = c.level2;
    // The state is derived from the six fields at this call, so they are all set before it.
    b.UpdateState();
    EXPECT_EQ(b.state(), c.state);
}

// Rows with several inputs set show the ranking. The Level1 row is active too and still gives 2,
// lock4 gives 4 with selection and both levels on, and lock5 beats lock4. The last row shows that
// a level of 2 counts as no level at all.
const StateCase kStateCases[] = {
    {"Idle", false, false, false, false, 0, 0, 0},
    {"Active", false, true, false, false, 0, 0, 1},
    {"Level1", false, true, false, false, 1, 0, 2},
    {"Level2AndSelected", true, false, false, false, 0, 1, 3},
    {"Lock4OverSelected", true, true, true, false, 1, 1, 4},
    {"Lock5OverAll", true, true, true, true, 1, 1, 5},
    {"LevelTwoCountsNot", false, false, false, false, 2, 2, 0},
};
INSTANTIATE_TEST_SUITE_P(Rules, StatusButtonTest, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, StatusButtonPostsItsStateOnRelease)
{
    CStatusButton b(m_parent.widget(), m_parent.hwnd(), 14003);
    b.setStrip(strip(12));
    EXPECT_EQ(b.size(), QSize(10, 8));
    // This value comes back as the wParam of the 0x0591 message.
    b.m_postValue = 2;
    b.m_active = true;
    b.UpdateState();
    QTest::mouseClick(&b, Qt::LeftButton);
    runPosted();
    auto posted = m_parent.messages(0x0591);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 2u);
    EXPECT_TRUE(b.m_selected);
    // locked to 4: no post, the selection stays
    b.m_lock4 = true;
    b.UpdateState();
    QTest::mouseClick(&b, Qt::LeftButton);
    runPosted();
    // The parent's record still holds the first post, so a count that stays at 1 means the locked
    // click added none.
    EXPECT_EQ(m_parent.messages(0x0591).size(), 1u);
    EXPECT_TRUE(b.m_selected);
}

// ---- the picture control ----

// A GIF of 1 x 1 frames with the given delays (hundredths) and disposals.
QByteArray gif(const std::vector<std::pair<int, int>>& frames)
{
    QByteArray d("GIF89a");
    d.append("\x01\x00\x01\x00", 4);
    d.append("\x80\x00\x00", 3);             // global table of 2 colours
    d.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    for (const auto& [delay, disposal] : frames) {
        d.append("\x21\xF9\x04", 3);
        // The disposal starts at bit 2 of its byte, so 2 is stored as 8.
        d.append(static_cast<char>(disposal << 2));
        // The delay is written low byte first: 300 would become 0x2C, 0x01.
        d.append(static_cast<char>(delay & 0xFF));
        d.append(static_cast<char>(delay >> 8));
        d.append("\x00\x00", 2);
        d.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        d.append("\x02\x02\x44\x01\x00", 5);
    }
    d.append('\x3B');
    return d;
}

TEST_F(ControlsTest, GifDelaysAndDisposalsAreRead)
{
    QSize screen;
    const auto frames = CPictureEx::parseGif(gif({{3, 0}, {5, 2}, {0, 3}}), &screen);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(screen, QSize(1, 1));
    EXPECT_EQ(frames[0].delay, 3);
    EXPECT_EQ(frames[1].delay, 5);
    EXPECT_EQ(frames[1].disposal, 2);
    EXPECT_EQ(frames[2].disposal, 3);
    // The parser keeps the raw delay of 3, and the adjustment happens only here: 5 hundredths
    // become 50 ms, while 3 and 0 are both stretched to 100 ms.
    EXPECT_EQ(CPictureEx::frameWaitMs(3), 100);
    EXPECT_EQ(CPictureEx::frameWaitMs(5), 50);
    EXPECT_EQ(CPictureEx::frameWaitMs(0), 100);
}

TEST_F(ControlsTest, GifWalkStopsAtABrokenBlock)
{
    // The header and colour table take 19 bytes and the block before the image 8, so the first
    // descriptor starts at 27 and a cut at 30 leaves three bytes of it.
    QByteArray d = gif({{3, 0}, {5, 0}});
    // cut inside the first image descriptor: no frame
    EXPECT_TRUE(CPictureEx::parseGif(d.left(30), nullptr).empty());
    EXPECT_TRUE(CPictureEx::parseGif(QByteArray("GIF90a........"), nullptr).empty());
    CPictureEx picture;
    EXPECT_FALSE(picture.LoadFromMemory(QByteArray("GIF89a")));
    EXPECT_FALSE(picture.LoadFromMemory(QByteArray("not a picture")));
    EXPECT_FALSE(picture.Load(QStringLiteral("/nonexistent/ciLogo.gif")));
}

TEST_F(ControlsTest, OneFrameShowsWithoutAThread)
{
    CPictureEx picture(m_parent.widget());
    ASSERT_TRUE(picture.LoadFromMemory(gif({{3, 0}})));
    ASSERT_TRUE(picture.ShowPicture());
    // A single frame is painted by ShowPicture itself, so the canvas can be checked at once.
    EXPECT_FALSE(picture.animating());
    EXPECT_EQ(picture.pictureSize(), QSize(1, 1));
    EXPECT_EQ(picture.canvas().pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(ControlsTest, FramesAnimateOnAThreadThatStopJoins)
{
    CPictureEx picture(m_parent.widget());
    ASSERT_TRUE(picture.LoadFromMemory(gif({{3, 0}, {3, 0}})));
    ASSERT_EQ(picture.frameCount(), 2);
    ASSERT_TRUE(picture.ShowPicture());
    EXPECT_TRUE(picture.animating());
    picture.Stop();
    // Checked with no wait in between: the thread must have ended by the time Stop returns.
    EXPECT_FALSE(picture.animating());
    picture.Unload();
    EXPECT_EQ(picture.frameCount(), 0);
}

TEST_F(ControlsTest, OtherPicturesAreStill)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    CPictureEx picture;
    ASSERT_TRUE(picture.LoadFromMemory(png));
    // The control takes the picture's size on loading, before ShowPicture is called.
    EXPECT_EQ(picture.size(), QSize(4, 3));
    ASSERT_TRUE(picture.ShowPicture());
    EXPECT_FALSE(picture.animating());
}

TEST_F(ControlsTest, PrintDialogChoosesTheSize)
{
    CPrintDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(dlg.printSize(), 0);
    // The radios and printSize() have to agree both ways: checking a radio changes the size, and
    // setPrintSize is read back below.
    dlg.radio(2)->setChecked(true);
    EXPECT_EQ(dlg.printSize(), 2);
    dlg.setPrintSize(1);
    EXPECT_EQ(dlg.printSize(), 1);
    EXPECT_EQ(dlg.radio(1)->text(), QStringLiteral("&Half size"));
}

TEST_F(ControlsTest, TimeDisplayDrawsOnlyWhenEnabled)
{
    CTimeDisplay clock;
    clock.setFonts(QStringLiteral("LCD"), 20, 18, 14);
    EXPECT_TRUE(clock.m_dateFont.bold());
    clock.m_dateColour = RGB(255, 255, 255);
    clock.m_datePos = QPoint(2, 2);
    clock.m_timePos = QPoint(2, 30);
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::black);
    clock.m_enabled = false;
    {
        // The inner block ends the painter before the image is copied.
        QPainter p(&img);
        clock.DrawDateTime(p, QStringLiteral("2012.08.27"), QStringLiteral("10:47:05"));
    }
    QImage blank = img.copy();
    clock.m_enabled = true;
    {
        QPainter p(&img);
        clock.DrawDateTime(p, QStringLiteral("2012.08.27"), QStringLiteral("10:47:05"));
    }
    EXPECT_NE(img, blank);
}

} // namespace
