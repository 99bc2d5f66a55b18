// The search window step after step as a user takes it: another day after today, a time on its time line, a
// backup then its import, the modes' lists, and the speed the information bar shows.
#include "walk.h"
#include "mainpeer.h"
#include "searchpeer.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tinfo.h"
#include "main/tmain.h"
#include "search/tbackupwnd.h"
#include "search/tsearchwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcalendar.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tlinegraph.h"
#include "toolkit/tlistview.h"
#include "toolkit/tmsgwnd.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace
{

const int kRounds = 2400;

TSearchWnd* searchWnd(Walk& w)
{
    return w.read<TSearchWnd*>([&] { return static_cast<TSearchWnd*>(mainState(w.main()).wnd()[Wnd_Search]); });
}

TMsgWnd* msgWnd(Walk& w)
{
    return w.read<TMsgWnd*>([&] { return static_cast<TMsgWnd*>(mainState(w.main()).wnd()[Wnd_Msg]); });
}

// The message window's lines while it shows, else none.
QStringList message(Walk& w)
{
    TMsgWnd* m = msgWnd(w);
    return w.read<QStringList>([&] { return m->isVisible() ? m->m_lines : QStringList(); });
}

// SEARCH from the live screen, logged in; the window once today's time line has filled.
TSearchWnd* openSearch(Walk& w)
{
    w.logInByKeys();
    w.key(QStringLiteral("SEARCH"));
    w.waitNotice();
    TSearchWnd* s = searchWnd(w);
    EXPECT_TRUE(w.waitFor([&] { return s->isVisible() && g_api.isPlayback(); }, kRounds));
    w.waitNotice();
    return s;
}

// From the mode list up to the calendar, then by its keys to the day before the one it shows, which is chosen:
// Enter takes the calendar's keys, Left goes back a day, Enter loads it, Escape gives the keys back. The day before
// the first of a month is the last of the month before, which its month button brings.
void pickDayBefore(Walk& w, TSearchWnd* s)
{
    w.key(QStringLiteral("UP"));
    if (QDate::currentDate().day() == 1) {
        const QPoint prev = w.read<QPoint>([&] {
            return searchState(*s).calendar()->m_btnPrev->mapToGlobal(
                searchState(*s).calendar()->m_btnPrev->rect().center());
        });
        w.click(prev);
        w.waitNotice();
        // from the month button to the month's last day
        w.key(QStringLiteral("ENTER"));
        w.jog(-1);
        w.jog(-1);
    } else {
        w.keys(QStringLiteral("ENTER LEFT"));
    }
    w.key(QStringLiteral("ENTER"));
    w.waitNotice();
    w.key(QStringLiteral("EXIT"));
}

// From the calendar left to the time line, Enter into its key mode, and the cursor `hours` hours on from 0:00.
void timeLineAt(Walk& w, int hours)
{
    w.keys(QStringLiteral("LEFT ENTER"));
    for (int h = 0; h < hours; ++h) w.key(QStringLiteral("RIGHT"));
}

// Today and the day before (10:00 to 11:00 on every camera), nothing else: a day earlier than the one search opens.
QDate recordTwoDays()
{
    recordLastHalfHour();
    const QDate before = QDate::currentDate().addDays(-1);
    const int day = dalsim::storeDayId(before.year(), before.month(), before.day());
    for (int m = 600; m < 660; ++m) dalsim::storeAddMinutes(day, m, 0xffff, false);
    return before;
}

Walk::Options noHistory()
{
    Walk::Options o;
    o.history = 0;
    return o;
}

// Search opens on today; the user picks the day before on the calendar, steps its time line to 10:00 and plays:
// that day plays from 10:00. A time past its last recording plays nothing and says so.
TEST(WalkSearch, PlaysAnotherDayFromTheTimeChosen)
{
    Walk walk(noHistory());
    walk.run([](Walk& w) {
        const QDate before = recordTwoDays();
        TSearchWnd* s = openSearch(w);
        const int today = w.read<int>([] { return g_api.decCurDateId(); });
        pickDayBefore(w, s);
        EXPECT_EQ(w.read<QDate>([&] { return searchState(*s).calendar()->date(); }), before);
        ASSERT_TRUE(w.waitFor([&] { return searchState(*s).lineGraph()->cell(0, 630) != 0; }, kRounds))
            << "its time line";
        timeLineAt(w, 10);
        w.key(QStringLiteral("ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return g_api.decCurDateId() != today; }, kRounds)) << "today still plays";
        EXPECT_TRUE(w.waitFor([&] { return searchState(*s).pbTime().startsWith(QStringLiteral("10:0")); }, kRounds))
            << searchState(*s).pbTime().toStdString();
        EXPECT_EQ(w.read<QString>([&] { return searchState(*s).rateText(); }), QStringLiteral("X 1"));
        EXPECT_GE(dalsim::decPosition(), 36000);
        EXPECT_TRUE(message(w).isEmpty());

        // on to 23:00, past the day's recordings: refused, told, and what played goes on as it was
        const int playing = w.read<int>([] { return g_api.decCurDateId(); });
        w.key(QStringLiteral("STILL"));
        for (int h = 10; h < 23; ++h) w.key(QStringLiteral("RIGHT"));
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.waitFor([&] { return !message(w).isEmpty(); }, kRounds));
        EXPECT_EQ(message(w), QStringList{TString::uiText(236)});
        EXPECT_EQ(w.read<int>([] { return g_api.decCurDateId(); }), playing);
        EXPECT_EQ(w.read<QString>([&] { return searchState(*s).rateText(); }), TString::uiText(111));
        w.key(QStringLiteral("ENTER"));
        w.key(QStringLiteral("EXIT"));
    });
    EXPECT_TRUE(walk.ok());
}

// The first number of a text ("[11 MB/11 MB] ", "11/8000 MB", "[0 MB/ 11MB]" after its "0 MB/"), -1 for none.
int firstNumber(QString text, const QString& after = QString())
{
    if (!after.isEmpty()) text = text.mid(text.indexOf(after) + after.size());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The last ten minutes backed up to the stick by keys, then, from the search window, Import finds that file on
// the stick and opens it; a backup asked for then is refused, since the stick's database is in use. The backup
// window gives the copy's size one way: the estimate, the copy's end and the stick's use agree.
TEST(WalkSearch, ImportsTheBackupJustMade)
{
    Walk walk(noHistory());
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.key(QStringLiteral("BACKUP"));
        auto* b = w.read<TBackupWnd*>([&] { return static_cast<TBackupWnd*>(mainState(w.main()).wnd()[Wnd_Backup]); });
        ASSERT_TRUE(w.waitFor([&] { return b->isVisible() && b->m_numDate > 0; }, kRounds));
        w.waitNotice();
        // from Exit up to All On, left to Estimation; then down to Start
        w.keys(QStringLiteral("UP LEFT ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return b->m_running == 0 && b->m_status.contains(QStringLiteral("MB")); }, kRounds))
            << qPrintable(w.read<QString>([&] { return b->m_status; })) << " " << qPrintable(w.focusedName());
        const QString estimate = w.read<QString>([&] { return b->m_status; });
        w.keys(QStringLiteral("DOWN ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return b->m_running == 0 && b->m_percent == 100; }, kRounds));
        dalsim::waitBackupIdle();
        w.settle();
        const QString copied = w.read<QString>([&] { return b->m_status; });
        const QString stick = w.read<QString>([&] { return b->m_devLine->text(); });
        const int mb = firstNumber(estimate, QStringLiteral("0 MB/"));
        EXPECT_GT(mb, 0) << qPrintable(estimate);
        EXPECT_EQ(copied, QString::asprintf("[%d MB/%d MB] ", mb, mb));
        EXPECT_EQ(firstNumber(stick), mb) << qPrintable(stick);
        w.key(QStringLiteral("EXIT"));
        w.waitNotice();

        TSearchWnd* s = openSearch(w);
        // from the mode list down to Refresh, Backup, right to Import
        w.keys(QStringLiteral("DOWN DOWN RIGHT ENTER"));
        auto* file = w.read<TFileWnd*>([] { return static_cast<TFileWnd*>(g_obj.fileWnd); });
        ASSERT_TRUE(w.waitFor([&] { return file->isVisible() && !file->m_list->m_items.isEmpty(); }, kRounds));
        const QStringList names = w.read<QStringList>([&] { return file->m_list->m_items; });
        ASSERT_EQ(names.size(), 1);
        EXPECT_TRUE(names[0].endsWith(QStringLiteral(".exe"))) << qPrintable(names[0]);
        // the first name, out of the list, down to OK
        w.keys(QStringLiteral("ENTER ENTER EXIT DOWN ENTER"));
        w.waitNotice();
        ASSERT_TRUE(w.waitFor([&] { return !file->isVisible() && g_api.searchDb().imported; }, kRounds));
        EXPECT_EQ(w.read<QString>([&] { return QString::fromLatin1(searchState(*s).szdb()); }),
                  QStringLiteral("/backup/") + names[0]);
        EXPECT_TRUE(w.waitFor([&] { return searchState(*s).calendar()->date() == QDate::currentDate(); }, kRounds));
        w.waitNotice();

        // Backup, left of Import (or, with nothing focused, below Refresh under the mode list): the stick is in use
        QWidget* backup =
            w.read<QWidget*>([&] { return static_cast<QWidget*>(searchState(*s).btn()[TSearchWnd::Btn_Backup]); });
        w.key(QStringLiteral("LEFT"));
        if (w.focused() != backup) w.keys(QStringLiteral("DOWN DOWN"));
        ASSERT_EQ(w.focused(), backup) << qPrintable(w.focusedName());
        w.key(QStringLiteral("ENTER"));
        EXPECT_TRUE(w.waitFor([&] { return !message(w).isEmpty(); }, kRounds));
        EXPECT_EQ(message(w), QStringList{TString::uiText(342)});
        EXPECT_FALSE(w.read<bool>([&] { return b->isVisible(); }));
        w.key(QStringLiteral("ENTER"));
        w.key(QStringLiteral("EXIT"));
    });
    EXPECT_TRUE(walk.ok());
}

// The time line's zoom buttons and its cursor time sit in its bottom row, as its size lays them out.
TEST(WalkSearch, TimeLineKeepsItsButtonsInItsBottomRow)
{
    Walk walk(noHistory());
    walk.run([](Walk& w) {
        recordLastHalfHour();
        TSearchWnd* s = openSearch(w);
        w.gui([&] {
            TLineGraph* g = searchState(*s).lineGraph();
            const int W = g->width(), H = g->height(), w0 = g->m_buttons[0]->width();
            const struct {
                int id, x;
            } at[] = {{0, 2}, {1, w0 + 2}, {4, W - 2 - 2 * w0}, {5, W - 2 - w0}};
            for (const auto& b : at) {
                EXPECT_EQ(g->m_buttons[b.id]->pos(), QPoint(b.x, H - 20)) << b.id;
                EXPECT_GE(g->m_buttons[b.id]->y(), g->m_top + g->m_rows * g->m_rowHeight) << b.id;
            }
            EXPECT_EQ(g->m_btnRow, QRect(QPoint(0, H - 20), QPoint(W - 1, H - 1)));
            // the cursor time between the buttons: "00:00:00" on the row's colour
            const QImage shown = g->grab().toImage();
            const QRgb row = shown.pixel(W / 2, H - 2);
            int text = 0;
            for (int y = H - 19; y < H - 1; ++y)
                for (int x = W / 2 - 40; x < W / 2 + 40; ++x) text += shown.pixel(x, y) != row;
            EXPECT_GT(text, 30);
        });
        w.key(QStringLiteral("EXIT"));
    });
    EXPECT_TRUE(walk.ok());
}

// An instant replay from the menu plays at normal speed, and the information bar says so.
TEST(WalkSearch, InstantReplayFromTheMenuShowsItsSpeed)
{
    Walk walk(noHistory());
    walk.run([](Walk& w) {
        recordLastHalfHour();
        w.logInByKeys();
        w.waitNotice();
        // Setup, Split, Audio Out, Instance Replay
        w.keys(QStringLiteral("MENU DOWN DOWN DOWN ENTER"));
        ASSERT_TRUE(w.waitFor([] { return g_api.isPlayback() != 0; }, kRounds));
        EXPECT_EQ(w.read<QString>([&] { return w.main().info()->text(TInfo::FRate); }), QStringLiteral("X 1"));
    });
    EXPECT_TRUE(walk.ok());
}

// Event search lists the day's events; a text search that finds none says "No Data" and lists nothing of them.
TEST(WalkSearch, TextSearchWithoutDataKeepsNoEventLines)
{
    Walk walk(noHistory());
    walk.run([](Walk& w) {
        recordLastHalfHour(10);
        const QDateTime now = QDateTime::currentDateTime();
        const int day = dalsim::storeDayId(now.date().year(), now.date().month(), now.date().day());
        const int secs = std::max(0, now.time().msecsSinceStartOfDay() / 1000 - 300);
        for (int ch = 0; ch < 3; ++ch) dalsim::storeAddItem(day, 3 * 32 + ch, secs, 30, std::string(), 0, 0);
        TSearchWnd* s = openSearch(w);
        // the mode list (which has the focus): Event, then POS
        w.keys(QStringLiteral("ENTER DOWN ENTER"));
        ASSERT_TRUE(w.waitFor(
            [&] { return searchState(*s).type() == 1 && !searchState(*s).listView()->m_items.isEmpty(); }, kRounds));
        w.waitNotice();
        w.keys(QStringLiteral("ENTER DOWN ENTER"));
        ASSERT_TRUE(w.waitFor([&] { return searchState(*s).type() == 2 && !message(w).isEmpty(); }, kRounds));
        EXPECT_EQ(message(w), QStringList{TString::uiText(236)});
        EXPECT_TRUE(w.read<QStringList>([&] { return searchState(*s).listView()->m_items; }).isEmpty());
        w.key(QStringLiteral("ENTER"));
        w.key(QStringLiteral("EXIT"));
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
