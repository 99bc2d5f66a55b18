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
#include "searchendtoend.h"
#include "searchpanepeer.h"

#include <QFile>
#include <QImage>

namespace
{

class PaneEndToEnd : public SearchEndToEndFixture
{
public:
    PaneEndToEnd() : SearchEndToEndFixture("history=30\n") {}
    void SetUp() override
    {
        SearchEndToEndFixture::SetUp();
        if (HasFatalFailure()) return;
        // the pane's own parts, not the recording ones
        pane->setCommands(nullptr);
        commands = nullptr;
        pane->setCalendar(nullptr);
        calendar = nullptr;
        pane->setTimeline(nullptr);
        timeline = nullptr;
        pane->setCommands(makePaneCommands(*pane));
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
    SYSTEMTIME lead() { return pane->leadPictureTime(); }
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
    ASSERT_TRUE(until([&] { return pane->play().state() == PlayForward; }, std::chrono::seconds(30)));
    ASSERT_TRUE(until([&] { return win::isTimeSet(lead()); }, std::chrono::seconds(30)));
    const int64_t first = calendarSeconds(lead());
    ASSERT_TRUE(until([&] { return calendarSeconds(lead()) >= first + 2; }, std::chrono::seconds(30)));
    EXPECT_GE(line()->cursorSecond(), 0);
    IDisplay* d = pane->displayForChannel(ch);
    ASSERT_NE(d, nullptr);
    BITMAPINFOHEADER h{};
    EXPECT_GT(d->GetImage(&h), 0);

    // a snapshot of the selected display
    CPaneCommandsPeer(cmd()).choices().selectedDisplay = static_cast<uint16_t>(ch);
    const QString chosen = moduleFolder() + QStringLiteral("/picture.jpg");
    CPaneCommandsPeer(cmd()).saveDialog() = [&](const QString&) { return chosen; };
    cmd().OnCommand(kIdPause);
    ASSERT_TRUE(settled());
    cmd().OnCommand(kIdSave);
    EXPECT_TRUE(until([&] { return QFile::exists(chosen); }));
    EXPECT_FALSE(QImage(chosen).isNull());
}
