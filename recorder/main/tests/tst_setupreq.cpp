// The setup frame's requests that the main window answers itself: device calls, replies to the frame, the preview
// area, the shutdown and the refusals.
#include "mainfixture.h"
#include "mainpeer.h"
#include "setuppagepeer.h"
#include "setupthpeer.h"

#include "app/tlog.h"
#include "app/tstring.h"
#include "main/windows.h"
#include "main/tsetupth.h"
#include "dvr/setupacts.h"
#include "dvr/tdvrth.h"
#include "setup/tsetuppage.h"
#include "root/dvrpath.h"
#include "toolkit/tstatuswnd.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class SetupRequestTest : public MainFixture
{
protected:
    TSetupWnd* setup() const { return m_main->wnd<TSetupWnd>(Wnd_Setup); }
    TStatusWnd* status() const { return m_main->wnd<TStatusWnd>(Wnd_Status); }
    static bool called(const char* fn)
    {
        const auto names = dalsim::journalNames();
        return std::find(names.begin(), names.end(), std::string(fn)) != names.end();
    }
};

struct CodeCase {
    int type, val1, val2;
    const char* call; // a device call it makes; null for none
    bool replies;     // the frame gets an answer of the same code
};

const CodeCase kCodes[] = {
    {37, 5, 0, nullptr, false},
    {38, -1, 0, "DalVinSetColor", false},
    {40, 2, 60, "DalVinSetColor", false},
    {43, 1, 0, "DalVoutSetVgaRes", false},
    {44, 3, 0, "DalVinSetPrivacy", false},
    {45, 0, 0, "DalAoutSet", false},
    {49, 2, 0, "DalVinSetMdTrace", false},
    {51, 0, 0, "DalPtzSetAddr", false},
    {53, 0, 1, "DalPtzCmd", false},
    {57, 0, 0, "DalPosScan", true},
    {58, 0, 0, "DalNetGetEth0", true},
    {60, 0, 0, "DalNeseGetUpnpResult", true},
    {62, 0, 0, "DalNeseGetDdnsResult", true},
    {64, 0, 0, "DalNetGetClientInfo", true},
    {66, 0, 0, "DalEncrGetSdInfo", true},
    {67, 0, 0, "DalEncrFormatSd", false},
    {68, 0, 0, "DalEncrFsckSd", false},
    {69, 0, 0, nullptr, true},
    {70, 10, 0, nullptr, true},
    {72, 0, 0, nullptr, true},
    {74, 0, 0, "DalBackupScanBd", false},
    {82, 3, 0, "DalVoutSetLayout", false},
    {86, 0, 0, "DalEncrFormatSd", false},
    // nothing: categories, codes without an entry, out of range
    {3, 0, 0, nullptr, false},
    {48, 0, 0, nullptr, false},
    {56, 0, 0, nullptr, false},
    {87, 0, 0, nullptr, false},
    {-1, 0, 0, nullptr, false},
};

TEST_F(SetupRequestTest, CodesReachTheirDeviceCallsAndAnswers)
{
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(c.type);
        QSignalSpy replies(setup(), &TSetupWnd::sg_reply);
        dalsim::clearJournal();
        emit setup()->sg_request(c.type, c.val1, c.val2);
        if (c.call) {
            EXPECT_TRUE(called(c.call));
        } else if (c.type != 37 && c.type != 69 && c.type != 70 && c.type != 72) {
            EXPECT_TRUE(dalsim::journal().empty());
        }
        // (50, the motion grid's redraw, follows any change of the screen regions)
        const int answers = int(std::count_if(replies.begin(), replies.end(),
                                              [&](const QList<QVariant>& a) { return a[0].toInt() == c.type; }));
        EXPECT_EQ(answers, c.replies ? 1 : 0);
        // none of these starts the settings-apply thread
        EXPECT_FALSE(m_main->setupth()->isRunning());
    }
}

TEST_F(SetupRequestTest, NetworkTestsAreAnsweredByTheTestHelperOnly)
{
    for (int type : {59, 61, 63, 65}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(m_main->runSetupTest(type, 0, 0), 1);
    }
    EXPECT_EQ(m_main->runSetupTest(60, 0, 0), 0);
    EXPECT_EQ(m_main->runSetupLive(44, 0, 0), 0);
    EXPECT_EQ(m_main->runSetupLive(55, 0, 0), 1);
}

TEST_F(SetupRequestTest, PreviewAreaIsOpenedAndCoveredAgain)
{
    m_main->show();
    setup()->show();
    const QRect frame(setup()->pos(), setup()->size());
    // the frame reports itself shown after 1 ms
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainState(*m_main).rgn()[Wnd_Setup].contains(frame.center()); }, 5000));
    // the Color page shows the live picture in its preview area
    TSetupPage* color = setup()->page(Btn_Display_Color);
    pageState(*color).previewArea() = QRect(color->mapFrom(setup(), QPoint(200, 150)), QSize(320, 240));
    setup()->sl_btnclicked(Btn_Display_Color, 0);
    ASSERT_TRUE(color->isVisible());
    const QRect preview(setup()->mapToGlobal(QPoint(200, 150)), QSize(320, 240));
    EXPECT_EQ(setup()->previewRect(), preview);

    dalsim::clearJournal();
    emit setup()->sg_request(80, 4, 0);
    EXPECT_EQ(mainState(*m_main).pipRect(), preview);
    EXPECT_TRUE(called("DalVoutSetLayout"));
    const QRect inMain(m_main->mapFromGlobal(preview.topLeft()), preview.size());
    EXPECT_FALSE(mainState(*m_main).rgn()[Wnd_Setup].intersects(inMain));
    EXPECT_TRUE(mainState(*m_main).rgn()[Wnd_Setup].contains(frame.topLeft()));

    emit setup()->sg_request(81, 0, 0);
    EXPECT_EQ(mainState(*m_main).pipRect(), QRect(0, 0, -1, -1));
    EXPECT_EQ(mainState(*m_main).rgn()[Wnd_Setup], QRegion(frame));
    m_main->hide();
}

TEST_F(SetupRequestTest, ShutdownShowsTheTwoLinesAndMarksPowerOff)
{
    emit setup()->sg_request(0, 0, 0);
    EXPECT_EQ(m_main->exitPowerOff(), 1);
    ASSERT_TRUE(status()->isVisible());
    EXPECT_EQ(status()->m_title, g_obj.string->text(25));
    EXPECT_EQ(status()->m_lines, (QStringList{g_obj.string->text(340), g_obj.string->text(341)}));
}

TEST_F(SetupRequestTest, ImportWithoutANameShowsNoData)
{
    emit setup()->sg_requestText(78, QString(), 0);
    EXPECT_FALSE(m_main->setupth()->isRunning());
    ASSERT_TRUE(status()->isVisible());
    EXPECT_EQ(status()->m_text, g_obj.string->text(236));
}

TEST_F(SetupRequestTest, OkAndCancelEndTheSetupBeforeTheRun)
{
    setupthState(*m_main->setupth()).startDelayMs() = 1;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        g_api.setOsdLock(1);
        QSignalSpy ended(m_main->setupth(), &QThread::finished);
        emit setup()->sg_request(type, 0, 0);
        // before the thread runs: the log record, the backup device and the OSD lock
        EXPECT_EQ(g_api.log()->lastrecord().type, 0x3001);
        EXPECT_EQ(int(bridgeState(g_api).live().osdLock), 0);
        ASSERT_TRUE(ended.count() > 0 || ended.wait(10000));
        m_main->setupth()->wait();
    }
}

TEST_F(SetupRequestTest, UpgradeWritesThePanelAndStartsTheJob)
{
    TDvrTh* job = g_api.worker();
    ASSERT_NE(job, nullptr);
    job->setHoldTime(0);
    QSignalSpy ended(job, &QThread::finished);
    emit setup()->sg_requestText(76, QStringLiteral("fw#2.1.0.7.fwr"), 0);
    EXPECT_EQ(mainState(*m_main).autoOut(), -1);
    EXPECT_TRUE(QFile::exists(dvrPath(QStringLiteral("/dvr/upgradeImage.raw"))));
    // the job (no such file on the medium) reads the settings and the device layer the fixture takes down after
    // the case: it has to end first
    ASSERT_TRUE(ended.count() > 0 || ended.wait(30000));
    QCoreApplication::processEvents();
    // an empty path starts nothing
    mainState(*m_main).autoOut() = 5;
    emit setup()->sg_requestText(76, QString(), 0);
    EXPECT_EQ(mainState(*m_main).autoOut(), 5);
}

} // namespace
