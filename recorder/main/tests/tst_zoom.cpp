// The zoom window's navigator, keys and camera menu, and the main window's side of its requests.
#include "mainfixture.h"
#include "mainpeer.h"

#include "main/tzoomwnd.h"
#include "toolkit/tbutton.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace
{

// Fixture for the zoom window on its own. SetUp() builds a parentless 1024 x 768 window whose
// sg_request is not connected to the main window, so the tests watch requests with a QSignalSpy
// and send input straight to the widget.
class ZoomTest : public MainFixture
{
protected:
    void SetUp() override
    {
        MainFixture::SetUp();
        m_zoom = std::make_unique<TZoomWnd>(nullptr, Wnd_Zoom, QSize(1024, 768));
        m_zoom->init(nullptr);
        // With this attribute show() makes the widget visible as far as Qt is concerned, so
        // isVisible() and the show handling work, but nothing is mapped on the screen.
        m_zoom->setAttribute(Qt::WA_DontShowOnScreen);
        m_zoom->setCamera(3);
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what it set up, as it was made after
        // it.
        m_zoom.reset();
        MainFixture::TearDown();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // Qt reports no causing button for a move; the buttons held during it travel in the
        // separate state argument.
        QMouseEvent e(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_zoom.get(), &e);
    }
    // The last centre request (type 7), or (-1, -1) when none came.
    static QPoint lastCentre(const QSignalSpy& spy)
    {
        // Searched from the end, because one action may emit several requests and requests of
        // other types may follow the centre.
        for (int i = spy.count() - 1; i >= 0; --i)
            if (spy[i][0].toInt() == 7) return QPoint(spy[i][1].toInt(), spy[i][2].toInt());
        return QPoint(-1, -1);
    }
    static int countOf(const QSignalSpy& spy, int type)
    {
        return int(
            std::count_if(spy.begin(), spy.end(), [type](const QList<QVariant>& a) { return a[0].toInt() == type; }));
    }

    std::unique_ptr<TZoomWnd> m_zoom;
};

TEST_F(ZoomTest, GeometryFollowsTheWindowSize)
{
    EXPECT_EQ(m_zoom->navRect(), QRect(1024 - 176, 32, 160, 120));
    // The frame is half the navigator in both directions and starts in its middle: (160 - 80) / 2
    // = 40 to the right and 32 + (120 - 60) / 2 = 62 down.
    EXPECT_EQ(m_zoom->zoomRect(), QRect(1024 - 176 + 40, 62, 80, 60));
    EXPECT_EQ(m_zoom->button(0)->pos(), QPoint(16, 768 - 20 - 48));
    EXPECT_EQ(m_zoom->button(1)->pos(), QPoint(16, 768 - 20 - 48 + 28));
    m_zoom->show();
    m_zoom->resize(1280, 720);
    EXPECT_EQ(m_zoom->navRect().topLeft(), QPoint(1280 - 176, 32));
    // The button hangs from the bottom edge: 768 - 68 = 700 before the resize, 720 - 68 = 652
    // after it.
    EXPECT_EQ(m_zoom->button(0)->pos(), QPoint(16, 720 - 68));
}

TEST_F(ZoomTest, ShowingCentresThenAsksForTheCamera)
{
    QSignalSpy req(m_zoom.get(), &TZoomWnd::sg_request);
    m_zoom->show();
    ASSERT_GE(req.count(), 2);
    // The order matters here: the centre request (7) has to come before the request for the camera
    // (2).
    EXPECT_EQ(req[0], (QList<QVariant>{7, 50, 50, -1}));
    EXPECT_EQ(req[1], (QList<QVariant>{2, 3, -1, -1}));
    EXPECT_TRUE(m_zoom->button(0)->isVisible());
}

TEST_F(ZoomTest, DragGivesEdgePercentagesAndStaysInTheNavigator)
{
    m_zoom->show();
    const QRect nav = m_zoom->navRect();
    // Worked out by hand, because QRect::center() is one pixel short for even sizes: with a width
    // of 160 it gives left + 79, not left + 80.
    const QPoint mid(nav.left() + 80, nav.top() + 60);
    QSignalSpy req(m_zoom.get(), &TZoomWnd::sg_request);
    struct Case {
        QPoint to;
        QPoint want;
    };
    // The pointer is the middle of the 80 x 60 frame, and the percentage is the frame's offset
    // over its free travel of 80 x 60. In the last case 60 - 40 = 20 of 80 and 45 - 30 = 15 of 60
    // both make 25. Pointers outside the navigator are expected to clamp to 0 or 100.
    const Case cases[] = {
        {mid, {50, 50}},
        {QPoint(nav.left() - 300, nav.top() - 300), {0, 0}},
        {QPoint(nav.right() + 300, nav.bottom() + 300), {100, 100}},
        {QPoint(nav.left() - 1, nav.bottom() + 1), {0, 100}},
        {QPoint(nav.left() + 40 + 20, nav.top() + 30 + 15), {25, 25}},
    };
    mouse(QEvent::MouseButtonPress, mid, Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
        mouse(QEvent::MouseMove, c.to, Qt::LeftButton);
        EXPECT_EQ(lastCentre(req), c.want);
        EXPECT_TRUE(nav.contains(m_zoom->zoomRect()));
    }
    mouse(QEvent::MouseButtonRelease, nav.center(), Qt::NoButton);

    // no drag after the release, and none from a press outside the navigator
    req.clear();
    // The left button is reported as held, yet the release has ended the drag, so the held state
    // alone must not move the frame.
    mouse(QEvent::MouseMove, nav.center(), Qt::LeftButton);
    mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    mouse(QEvent::MouseMove, nav.center(), Qt::LeftButton);
    EXPECT_EQ(req.count(), 0);
    // a press with another button held as well starts nothing
    mouse(QEvent::MouseButtonPress, nav.center(), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(req.count(), 0);
}

TEST_F(ZoomTest, ArrowsMoveTenPixelsAndStopAtTheEdge)
{
    m_zoom->show();
    const QRect nav = m_zoom->navRect();
    // 4 pixels from the left edge
    m_zoom->placeZoom(QPoint(nav.left() + 4 + 40, nav.top() + 30 + 30));
    // placeZoom() takes the wanted middle of the frame, so 4 + 40 puts its left edge at 4 and 30 +
    // 30 puts its top at 30.
    ASSERT_EQ(m_zoom->zoomRect().left(), nav.left() + 4);
    QSignalSpy req(m_zoom.get(), &TZoomWnd::sg_request);
    m_zoom->evtKeydown(Qt::Key_Left);
    // A full step from 4 would end at -6; the frame stops at 0 instead.
    EXPECT_EQ(m_zoom->zoomRect().left(), nav.left());
    EXPECT_EQ(lastCentre(req).x(), 0);
    m_zoom->evtKeydown(Qt::Key_Right);
    EXPECT_EQ(m_zoom->zoomRect().left(), nav.left() + 10);
    // From 10, ten steps would reach 110, but the travel ends at 160 - 80 = 80, so the last three
    // must change nothing.
    for (int i = 0; i < 10; ++i) m_zoom->evtKeydown(Qt::Key_Right);
    EXPECT_EQ(m_zoom->zoomRect().left() + m_zoom->zoomRect().width(), nav.left() + nav.width());
    EXPECT_EQ(lastCentre(req).x(), 100);
    m_zoom->evtKeydown(Qt::Key_Down);
    EXPECT_EQ(m_zoom->zoomRect().top(), nav.top() + 40);
    // The top stands at 40, so four steps reach the edge and the fifth checks that it holds.
    for (int i = 0; i < 5; ++i) m_zoom->evtKeydown(Qt::Key_Up);
    EXPECT_EQ(m_zoom->zoomRect().top(), nav.top());
    EXPECT_EQ(lastCentre(req).y(), 0);
}

TEST_F(ZoomTest, KeyZeroOpensTheCameraMenuAndGoesToItWhileOpen)
{
    hideCamera(2);
    m_zoom->show();
    QMenu* menu = m_zoom->camMenu();
    // the user may not see camera 3
    EXPECT_EQ(menu->actions().size(), 15);
    for (QAction* a : menu->actions()) EXPECT_NE(a->data().toInt(), 2);

    QSignalSpy req(m_zoom.get(), &TZoomWnd::sg_request);
    bool opened = false;
    // The key press below returns when the menu has closed, so whatever happens while it is open
    // has to come from a timer. That also keeps the captured local alive for the lambda.
    QTimer::singleShot(50, m_zoom.get(), [&] {
        opened = menu->isVisible();
        m_zoom->evtKeydown(Qt::Key_0);      // to the menu, not a second menu
        m_zoom->evtKeydown(Qt::Key_Escape); // closes the menu, not the window
    });
    QTimer::singleShot(5000, menu, &QMenu::close); // never hangs
    m_zoom->evtKeydown(Qt::Key_0);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(m_zoom->isVisible());
    EXPECT_EQ(countOf(req, 1), 0);
    EXPECT_EQ(countOf(req, 0), 0); // nothing chosen
    EXPECT_EQ(countOf(req, 6), 1);

    // Escape outside the menu leaves the window: hidden first, then request 1
    req.clear();
    m_zoom->evtKeydown(Qt::Key_Escape);
    EXPECT_FALSE(m_zoom->isVisible());
    ASSERT_GE(req.count(), 1);
    EXPECT_EQ(req.last(), (QList<QVariant>{1, 0, -1, -1}));
}

TEST_F(ZoomTest, ChoosingACameraRecentresAndAsksForIt)
{
    m_zoom->show();
    QMenu* menu = m_zoom->camMenu();
    QSignalSpy req(m_zoom.get(), &TZoomWnd::sg_request);
    QTimer::singleShot(50, menu, [menu] {
        // No camera is hidden in this test, so the entry at position 7 stands for camera 7.
        menu->setActiveAction(menu->actions().at(7));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTimer::singleShot(5000, menu, &QMenu::close);
    m_zoom->placeZoom(QPoint(0, 1)); // off centre
    // Drops the centre request caused by the line above, leaving those of the choice itself.
    req.clear();
    m_zoom->sl_btnclicked(0, 0);
    EXPECT_EQ(m_zoom->camera(), 7);
    ASSERT_GE(req.count(), 2);
    EXPECT_EQ(req[req.count() - 2], (QList<QVariant>{7, 50, 50, -1}));
    EXPECT_EQ(req.last(), (QList<QVariant>{0, 7, -1, -1}));
}

TEST_F(ZoomTest, MainWindowDrivesTheDeviceZoom)
{
    dalsim::clearJournal();
    m_main->sl_fromZoom(2, 4, -1, -1);
    EXPECT_EQ(firstCell(), 4);
    EXPECT_TRUE(dalsim::output(0).zoom.on);
    EXPECT_EQ(dalsim::output(0).zoom.factor, 2);

    m_main->sl_fromZoom(7, 0, 100, -1);
    // Percentages from the window become ratios at the device: 0 gives 0.0 and 100 gives 1.0.
    EXPECT_DOUBLE_EQ(dalsim::output(0).zoom.xr, 0.0);
    EXPECT_DOUBLE_EQ(dalsim::output(0).zoom.yr, 1.0);

    dalsim::clearJournal();
    // None of these types may reach the device, which the journal shows by staying empty after the
    // clear.
    for (int type : {3, 4, 8, -1}) m_main->sl_fromZoom(type, 1, 1, -1);
    EXPECT_TRUE(dalsim::journal().empty());

    // leaving works even without a zoom window
    QWidget* kept = mainState(*m_main).wnd()[Wnd_Zoom];
    mainState(*m_main).wnd()[Wnd_Zoom] = nullptr;
    // Set beforehand so that the check for 0 at the end proves that leaving releases the lock.
    g_api.setOsdLock(1);
    m_main->sl_fromZoom(1, 0, -1, -1);
    // Put back because the main window's destructor deletes the windows it finds in its table.
    mainState(*m_main).wnd()[Wnd_Zoom] = kept;
    EXPECT_FALSE(dalsim::output(0).zoom.on);
    EXPECT_EQ(int(bridgeState(g_api).live().osdLock), 0);
}

} // namespace
