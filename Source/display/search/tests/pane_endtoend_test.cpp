// The search pane with its own calendar, time line and commands against the simulated recorder (net=on, 30 days
// of history) through the real connector, engine, codec and scaler: the month's recorded days marked, the day's
// spans on the time line, play moving the clock and the pictures, a picture saved.
#include "display/idisplay.h"
#include "display/search/controls/cdrawcalendar.h"
#include "display/search/controls/ctimelinectrl.h"
#include "display/search/controls/ctimelinepanel.h"
#include "display/search/cpanecommands.h"
#include "display/search/panecalendar.h"
#include "display/search/panetimeline.h"
#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "sandbox.h"
#include "searchfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace
{

class PaneEndToEnd : public SearchFixture
{
public:
    void SetUp() override
    {
        SearchFixture::SetUp();
        // the pane's own parts, not the recording ones
        pane->setCommands(nullptr);
        commands = nullptr;
        pane->setCalendar(nullptr);
        calendar = nullptr;
        pane->setTimeline(nullptr);
        timeline = nullptr;
        pane->setCommands(makePaneCommands(*pane));

        const QString root = m_root.path() + QStringLiteral("/dvr-root");
        for (const char* dir : {"dvr", "tmp", "backup", "var/volatile"}) QDir(root).mkpath(dir);
        qputenv("DVR_ROOT", QFile::encodeName(root));
        QFile ini(root + QStringLiteral("/dvr/dalsim.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("cameras=16\nnet=on\nnet_port=0\nhistory=30\n");
        ini.close();
        dalsim::reset();
        dalsim::setTickInterval(3600 * 1000);
        dalsim::setClock(localTime(2026, 12, 17, 12, 0, 0));
        ASSERT_EQ(DalInit(), 0);
        DalSetUserInfo(0, "admin", "s3cret", 31, 0xFFFF, 0xFFFF);
        ASSERT_EQ(DalStart(), 0);
        ASSERT_GT(dalsim::netPort(), 0);
        for (const char* f :
             {"Oxwyn.Search.Link.so", "Velnor.Playback.so", "Kiocp.so", "Brantle.so", "Kescale.so", "Pendrel.so"})
            ASSERT_TRUE(installFromPc(QString::fromLatin1(f))) << f;

        pane->connector() = CSearchConnectorLibrary{}; // the real one, from the module folder
        pane->m_serverType = 1;
        pane->m_address = u"127.0.0.1";
        pane->m_port = dalsim::netPort();
        pane->m_userId = u"admin";
        pane->setPassword(u"s3cret");
        pane->m_hostReady = true;
    }
    void TearDown() override
    {
        if (HasFailure())
            for (auto& [level, line] : LogLines::lines()) std::fprintf(stderr, "%d %s\n", level, qPrintable(line));
        pane.reset();
        DalStop();
        DalExit();
        dalsim::reset();
        qunsetenv("DVR_ROOT");
        SearchFixture::TearDown();
    }
    CPaneCommands& cmd() { return dynamic_cast<CPaneCommands&>(pane->commands()); }
    CDrawCalendar* cal() { return dynamic_cast<CSearchCalendar*>(pane->calendar())->control(); }
    CTimelineCtrl* line() { return dynamic_cast<CSearchTimeline*>(pane->timeline())->panel()->ctrl(); }
    bool idle() { return pane->commandBusy() == 0 && pane->queue().size() == 0; }
    // idle through half a second of the window's messages: the answers' follow-ups have been queued and run
    bool settled(std::chrono::seconds limit = std::chrono::seconds(30))
    {
        using clock = std::chrono::steady_clock;
        clock::time_point since = clock::now();
        return until(
            [&] {
                if (!idle()) since = clock::now();
                return clock::now() - since >= std::chrono::milliseconds(500);
            },
            limit);
    }
    SYSTEMTIME lead()
    {
        std::lock_guard<std::recursive_mutex> lock(pane->timeLock());
        return pane->m_leadPictureTime;
    }
};

} // namespace

TEST_F(PaneEndToEnd, MarksTheMonthShowsTheDayPlaysAndSaves)
{
    ASSERT_NE(pane->create(m_parent.widget()), nullptr);
    pane->window()->resize(1024, 768);
    ASSERT_NE(pane->connector().module, nullptr);

    // start-up: the latest recorded day is shown, its month marked on the calendar
    ASSERT_TRUE(until([&] { return cal()->isMarked(16); }, std::chrono::seconds(40)));
    for (int d = 1; d <= 16; ++d) EXPECT_TRUE(cal()->isMarked(d)) << d;
    EXPECT_FALSE(cal()->isMarked(20));
    const SYSTEMTIME shown = pane->currentDay();
    EXPECT_EQ(shown.wMonth, 12);

    // the day's spans reach the time line
    int ch = -1;
    ASSERT_TRUE(until(
        [&] {
            for (int c = 0; c < 4 && ch < 0; ++c)
                if (!pane->spans(c).empty()) ch = c;
            return ch >= 0 && idle();
        },
        std::chrono::seconds(30)))
        << "no recorded channel on the first page";
    EXPECT_GT(line()->barCount(), 0);

    // play: the clock and the pictures move
    ASSERT_TRUE(settled());
    cmd().OnCommand(kIdPlay);
    ASSERT_TRUE(until([&] { return pane->m_playState.load() == PlayForward; }, std::chrono::seconds(30)));
    ASSERT_TRUE(until([&] { return isSet(lead()); }, std::chrono::seconds(30)));
    const int64_t first = calendarSeconds(lead());
    ASSERT_TRUE(until([&] { return calendarSeconds(lead()) >= first + 2; }, std::chrono::seconds(30)));
    EXPECT_GE(line()->cursorSecond(), 0);
    IDisplay* d = pane->displayForChannel(ch);
    ASSERT_NE(d, nullptr);
    BITMAPINFOHEADER h{};
    EXPECT_GT(d->GetImage(&h), 0);

    // a snapshot of the selected display
    pane->m_selectedDisplay = static_cast<uint16_t>(ch);
    const QString chosen = moduleFolder() + QStringLiteral("/picture.jpg");
    cmd().m_saveDialog = [&](const QString&) { return chosen; };
    cmd().OnCommand(kIdPause);
    ASSERT_TRUE(settled());
    cmd().OnCommand(kIdSave);
    EXPECT_TRUE(until([&] { return QFile::exists(chosen); }));
    EXPECT_FALSE(QImage(chosen).isNull());
}
