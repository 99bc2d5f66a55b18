// The Date/Time page: the pending clock correction from the editors and what Apply does with it on the layer's
// clock, the zone combo and its daylight-saving button, the server keyboard, Default, the keys with the editors'
// lock, and the round trip from a hand-written file through the page and Apply to the saved file.
#include "setupfixture.h"
#include "setuppagepeer.h"

#include "app/props_caps.h"
#include "app/props_system.h"
#include "dvr/setupacts.h"
#include "root/dvrpath.h"
#include "setup/tsetupdt.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/tdate.h"
#include "toolkit/tedit.h"
#include "toolkit/tmsgwnd.h"
#include "toolkit/ttime.h"
#include "toolkit/tvkeyboard.h"

#include <QSettings>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

namespace
{

// The template takes the size from the array itself, so the bound always fits the field. Clearing
// it first and copying at most N - 1 bytes leaves a closing zero, and no rest of an older, longer
// text.
template <size_t N> void setField(char (&f)[N], const char* text)
{
    std::memset(f, 0, N);
    std::strncpy(f, text, N - 1);
}

// Noon on a weekday, local time: away from midnight in every zone the tests run in.
qint64 noon()
{
    return QDateTime(QDate(2026, 3, 10), QTime(12, 0, 0)).toSecsSinceEpoch();
}

// The tests set the simulated clock to noon and edit the page's date and time. The page turns such
// an edit into a correction in seconds, d().diff, which Apply hands to the device once and then
// resets. Zone, server and check interval take the usual way through the edit copy. Settings a
// test wants shown, such as zones() or d().tz, must be written before openDt(), because the page
// loads them on opening.
class SetupDtTest : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // The tests compare times to the second, so the clock needs a known start before the page
        // opens.
        dalsim::setClock(noon());
    }
    TSetupDt* dt() { return page<TSetupDt>(Btn_System_Dt); }
    DateTimeProp& d() { return edit<DateTimeProp>(IDX_PROP_DT); }
    void openDt()
    {
        openPage(Btn_System_Dt);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(dt()->isVisible());
    }
    // The zone table of both copies: names "Zone 0", "Zone 1", ... with daylight saving on the even ones.
    void zones(int cnt)
    {
        for (int live : {0, 1}) {
            auto& t = prop<TimeZoneProp>(IDX_PROP_TIMEZONE, live);
            t = {};
            // The count is stored as given, even above the table's size, while the loop fills no
            // more than kTimeZones rows. This lets a test load a count that is too large.
            t.cnt = cnt;
            for (int i = 0; i < std::min(cnt, int(kTimeZones)); ++i) {
                t.zone[i].dst = i % 2 == 0;
                setField(t.zone[i].local, QStringLiteral("Zone %1").arg(i).toLatin1().constData());
            }
        }
    }
    // QTime wraps at midnight, and starting from noon keeps the small edits within the day.
    void editTime(int seconds) { dt()->m_time->setTime(dt()->m_time->time().addSecs(seconds)); }
    void editDays(int days) { dt()->m_date->setDate(dt()->m_date->date().addDays(days)); }
    int setTimes() { return int(dalsim::journalNames("DalSysSetTime").size()); }
};

TEST_F(SetupDtTest, AppliedTimeEditMovesTheClockOnce)
{
    openDt();
    editTime(90);
    EXPECT_EQ(d().diff, 90);
    // Both logs are emptied so that what follows comes from Apply alone.
    takeRequests();
    dalsim::clearJournal();
    pageState(*dt()).btnApply()->click();
    settle();
    // The request carries the correction as its first value.
    EXPECT_EQ(takeRequests(), (std::vector<Req>{{Btn_System_Dt, 90, 0}}));
    waitRun();
    EXPECT_EQ(dalsim::clock(), noon() + 90);
    EXPECT_EQ(setTimes(), 1);
    // the hand-over field is back to 0 in both copies, and the editors run with the new clock
    EXPECT_EQ(d().diff, 0);
    EXPECT_EQ(live<DateTimeProp>(IDX_PROP_DT).diff, 0);
    EXPECT_EQ(dt()->m_time->time(), QTime(12, 1, 30));

    // With the correction back at 0 a second Apply must not set the clock. If the 90 seconds had
    // stayed, they would be added again.
    pageState(*dt()).btnApply()->click();
    settle();
    waitRun();
    EXPECT_EQ(setTimes(), 1);
    EXPECT_EQ(dalsim::clock(), noon() + 90);
}

// steps runs on the opened page, and diff is the correction in seconds that must be pending
// afterwards.
struct DiffCase {
    const char* name;
    std::function<void(SetupDtTest*)> steps;
    int diff;
};

// The steps are lambdas outside the class and cannot reach the protected helpers. The using lines
// make those public here, which is also why each lambda casts its pointer to DtDiff.
class DtDiff : public SetupDtTest, public testing::WithParamInterface<DiffCase>
{
public:
    using SetupDtTest::editDays;
    using SetupDtTest::editTime;
    using SetupDtTest::frame;
};

TEST_P(DtDiff, PendingCorrection)
{
    openDt();
    GetParam().steps(this);
    EXPECT_EQ(d().diff, GetParam().diff);
    // the page's own parts are 64-bit; Apply sends them bounded as the field
    EXPECT_EQ(std::clamp<qint64>(dt()->m_timeDiff + dt()->m_dateDiff, INT32_MIN, INT32_MAX), GetParam().diff);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, DtDiff,
    testing::Values(DiffCase{"DayThenTime",
                             [](SetupDtTest* t) {
                                 // One day is 86400 seconds; with the 30 taken off, 86370 remain.
                                 // The next case makes the same edits in the other order and must
                                 // reach the same sum.
                                 static_cast<DtDiff*>(t)->editDays(1);
                                 static_cast<DtDiff*>(t)->editTime(-30);
                             },
                             86370},
                    DiffCase{"TimeThenDay",
                             [](SetupDtTest* t) {
                                 static_cast<DtDiff*>(t)->editTime(-30);
                                 static_cast<DtDiff*>(t)->editDays(1);
                             },
                             86370},
                    // each part is measured from the clock, not added to its earlier value
                    DiffCase{"TimeEditedTwice",
                             [](SetupDtTest* t) {
                                 // The second edit starts from the 12:01:00 on display and gives
                                 // 12:02:00, 120 seconds from the clock. Adding up the two
                                 // measured parts would wrongly give 60 + 120 = 180.
                                 static_cast<DtDiff*>(t)->editTime(60);
                                 static_cast<DtDiff*>(t)->editTime(60);
                             },
                             120},
                    // a tick keeps the edit on top of the running clock
                    DiffCase{"TickKeepsTheEdit",
                             [](SetupDtTest* t) {
                                 static_cast<DtDiff*>(t)->editTime(90);
                                 // A first argument of 0 is the ordinary tick; any other value
                                 // stands for a changed time.
                                 static_cast<DtDiff*>(t)->frame()->setDtTime(0, QString());
                             },
                             90},
                    // an NTP time change drops it
                    DiffCase{"TimeChangeDropsTheEdit",
                             [](SetupDtTest* t) {
                                 static_cast<DtDiff*>(t)->editTime(90);
                                 static_cast<DtDiff*>(t)->frame()->setDtTime(int(noon() + 5), QString());
                             },
                             0},
                    // a text that is no date and time shows the clock instead
                    DiffCase{"BadTextShowsTheClock",
                             [](SetupDtTest* t) {
                                 // Neither 31 February nor 25:61 exists, so the editors fall back
                                 // to noon and the following edit of 10 seconds is measured from
                                 // there.
                                 static_cast<DtDiff*>(t)->frame()->setDtTime(1, QStringLiteral("2026/02/31 25:61:00"));
                                 static_cast<DtDiff*>(t)->editTime(10);
                             },
                             10},
                    // the largest date is far more than 32 bits of seconds away: the field is filled at its bound
                    DiffCase{"FarDateStaysInTheField",
                             [](SetupDtTest* t) { static_cast<DtDiff*>(t)->editDays(4000 * 365); }, INT32_MAX}),
    [](const testing::TestParamInfo<DiffCase>& i) { return std::string(i.param.name); });

TEST_F(SetupDtTest, BadTextShowsTheRecordersClock)
{
    openDt();
    frame()->setDtTime(1, QStringLiteral("2026/02/31 25:61:00"));
    EXPECT_EQ(dt()->m_date->date(), QDate(2026, 3, 10));
    EXPECT_EQ(dt()->m_time->time(), QTime(12, 0, 0));
    // A valid text is shown as it stands, even though it is far from the recorder's clock.
    frame()->setDtTime(1, QStringLiteral("2027/01/02 03:04:05"));
    EXPECT_EQ(dt()->m_date->date(), QDate(2027, 1, 2));
    EXPECT_EQ(dt()->m_time->time(), QTime(3, 4, 5));
}

// cnt is the count stored in the zone table and tz the name stored in the settings. entries
// differs from cnt only where the count exceeds the table.
struct ZoneCase {
    const char* name;
    int cnt;
    const char* tz;
    int index;       // shown
    bool dstEnabled; // the button
    int entries;     // in the combo
};

class DtZone : public SetupDtTest, public testing::WithParamInterface<ZoneCase>
{
};

TEST_P(DtZone, ShowsTheZoneAndItsDaylightSaving)
{
    const ZoneCase& c = GetParam();
    zones(c.cnt);
    setField(d().tz, c.tz);
    // The flag is on in every case, so the button must show as checked even where the zone has no
    // daylight saving and it is disabled.
    d().dst = 1;
    openDt();
    EXPECT_EQ(dt()->m_zone->count(), c.entries);
    EXPECT_EQ(dt()->m_zone->currentIndex(), c.index);
    EXPECT_EQ(dt()->m_dst->isEnabled(), c.dstEnabled);
    EXPECT_TRUE(dt()->m_dst->isChecked());
    // loading writes nothing
    EXPECT_STREQ(d().tz, c.tz);
}

// The zones with an even number have daylight saving, so 2, 64 and the fallback 0 enable the
// button and 3 does not. A count of 70 gives 65 entries, of which "Zone 64" is the last.
INSTANTIATE_TEST_SUITE_P(Zones, DtZone,
                         testing::Values(ZoneCase{"WithDst", 4, "Zone 2", 2, true, 4},
                                         ZoneCase{"WithoutDst", 4, "Zone 3", 3, false, 4},
                                         ZoneCase{"UnknownShowsTheFirst", 4, "Mars/Base", 0, true, 4},
                                         ZoneCase{"CountAboveTheTable", 70, "Zone 64", 64, true, 65}),
                         [](const testing::TestParamInfo<ZoneCase>& i) { return std::string(i.param.name); });

TEST_F(SetupDtTest, ChoosingAZoneWritesItsNameAndKeepsDst)
{
    zones(4);
    setField(d().tz, "Zone 0");
    d().dst = 1;
    openDt();
    dt()->m_zone->setCurrentIndex(1);
    EXPECT_STREQ(d().tz, "Zone 1");
    // Zone 1 has no daylight saving. The button is disabled but the stored flag stays 1, which is
    // why Zone 2 shows it checked again further down.
    EXPECT_FALSE(dt()->m_dst->isEnabled());
    EXPECT_EQ(d().dst, 1);
    dt()->m_zone->setCurrentIndex(2);
    EXPECT_STREQ(d().tz, "Zone 2");
    EXPECT_TRUE(dt()->m_dst->isEnabled());
    EXPECT_TRUE(dt()->m_dst->isChecked());
    dt()->m_dst->click();
    EXPECT_EQ(d().dst, 0);
    dt()->m_check->setCurrentIndex(5);
    EXPECT_EQ(d().check, 5);
}

// ok tells whether the keyboard is accepted or cancelled, stored is the server name expected
// afterwards, and refused whether a message must appear.
struct ServerCase {
    const char* name;
    QString typed;
    bool ok;
    const char* stored;
    bool refused;
};

class DtServer : public SetupDtTest, public testing::WithParamInterface<ServerCase>
{
};

TEST_P(DtServer, KeyboardAnswer)
{
    const ServerCase& c = GetParam();
    setField(d().server, "old.example");
    openDt();
    dt()->sl_edclicked(0);
    settle();
    auto* kb = static_cast<TVKeyboard*>(g_obj.keyboard);
    ASSERT_TRUE(kb->isVisible());
    // The keyboard opens with the stored name, so the user edits it instead of typing it anew.
    EXPECT_EQ(kb->m_edit->text(), "old.example");
    answerKeyboard(c.typed, c.ok);
    EXPECT_STREQ(d().server, c.stored);
    EXPECT_EQ(dt()->m_server->text(), QString::fromUtf8(c.stored));
    EXPECT_EQ(msg()->isVisible(), c.refused);
}

// A control character and a text that is too long are handled differently: the first is refused as
// a whole with a message, the second is shortened and stored without one.
INSTANTIATE_TEST_SUITE_P(
    Typed, DtServer,
    testing::Values(ServerCase{"Accepted", "time.example", true, "time.example", false},
                    ServerCase{"Cancelled", "time.example", false, "old.example", false},
                    ServerCase{"ControlCharacter", "a\nb", true, "old.example", true},
                    // 62 ASCII bytes and a two-byte letter: the letter does not fit whole and is dropped
                    ServerCase{"CutOnAWholeCharacter", QString(62, 'a') + QChar(0xe9), true,
                               "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}),
    [](const testing::TestParamInfo<ServerCase>& i) { return std::string(i.param.name); });

TEST_F(SetupDtTest, DefaultRestoresTheDevicesZoneAndDropsTheEdit)
{
    // Every field gets a value other than its default, so that each check below shows a real
    // change.
    setField(d().tz, "Mars/Base");
    setField(d().server, "old.example");
    d().dst = 1;
    d().check = 3;
    openDt();
    editTime(300);
    ASSERT_EQ(d().diff, 300);
    pageState(*dt()).btnDefault()->click();
    settle();
    // The zone has no fixed default; it comes from the device record.
    EXPECT_EQ(QByteArray(d().tz), QByteArray(prop<DeviceRecord>(IDX_PROP_DEVICES, 0).tzone));
    EXPECT_STREQ(d().server, "pool.ntp.org");
    EXPECT_EQ(d().dst, 0);
    EXPECT_EQ(d().check, 0);
    EXPECT_EQ(d().diff, 0);
    // The page's own two parts have to be cleared along with the field, since their sum is what
    // the field is set from.
    EXPECT_EQ(dt()->m_timeDiff + dt()->m_dateDiff, 0);
    EXPECT_EQ(dt()->m_time->time(), QTime(12, 0, 0));
}

TEST_F(SetupDtTest, SyncAsksForTheServerNotYetApplied)
{
    openDt();
    takeRequests();
    dt()->m_sync->click();
    settle();
    // The sync request goes out alone; in particular the page's Apply request is not sent with it.
    EXPECT_EQ(takeCodes(), std::vector<int>{Act_SyncNtp});
}

TEST_F(SetupDtTest, KeysWalkTheColumnAndEditTheTimeUnderItsLock)
{
    zones(4);
    setField(d().tz, "Zone 0");
    openDt();
    dt()->m_zone->setFocus();
    // Zone 0 has daylight saving, so its button is enabled while the keys walk down from the zone
    // to the time editor.
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    ASSERT_TRUE(dt()->m_time->hasFocus());
    // Enter locks the editor; Up then steps its hour instead of moving the focus
    key(Qt::Key_Enter);
    ASSERT_EQ(dt()->m_time->m_lock, 1);
    key(Qt::Key_Up);
    EXPECT_TRUE(dt()->m_time->hasFocus());
    // One step of the hour is 3600 seconds, so the key edit feeds the same correction as the other
    // edits.
    EXPECT_EQ(d().diff, 3600);
    // Escape unlocks first; the next Escape leaves setup as CANCEL does
    key(Qt::Key_Escape);
    EXPECT_EQ(dt()->m_time->m_lock, 0);
    EXPECT_TRUE(frame()->isVisible());
    // With the lock released, Down moves the focus again instead of changing the time.
    key(Qt::Key_Down);
    EXPECT_TRUE(dt()->m_server->hasFocus());
    key(Qt::Key_Enter);
    EXPECT_TRUE(g_obj.keyboard->isVisible());
    // The keyboard has to be closed first, so that the next Escape reaches the page.
    answerKeyboard(QString(), false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(frame()->isVisible());
    waitRun();
}

// ---- round trip ----

class SetupDtFileTest : public SetupDtTest
{
protected:
    // The file selects Seoul, which has no daylight saving, with dst=0. The test moves to Paris,
    // which has it, so both the button's state and the stored flag have to change.
    QByteArray confText() const override
    {
        return "[DATETIME]\ntz=GMT+09:00 Seoul\nserver=ntp.example\ndst=0\ncheck=2\ndiff=0\n"
               "[TIMEZONE]\ncnt=3\nlocal0=GMT-05:00 Eastern Time\ndst0=1\nlocal1=GMT+09:00 Seoul\ndst1=0\n"
               "local2=GMT+01:00 Paris\ndst2=1\n";
    }
};

TEST_F(SetupDtFileTest, RoundTripFromFileThroughThePageToTheLayerAndTheSavedFile)
{
    openDt();
    EXPECT_EQ(dt()->m_zone->currentText(), "GMT+09:00 Seoul");
    EXPECT_FALSE(dt()->m_dst->isEnabled());
    EXPECT_EQ(dt()->m_server->text(), "ntp.example");
    EXPECT_EQ(dt()->m_check->currentIndex(), 2);

    // The entry is looked up by its name, so the test does not depend on the order of the list;
    // findText gives -1 for a missing one.
    const int paris = dt()->m_zone->findText("GMT+01:00 Paris");
    ASSERT_GE(paris, 0);
    dt()->m_zone->setCurrentIndex(paris);
    // A click on a disabled button would do nothing, so the test stops here if the zone did not
    // enable it.
    ASSERT_TRUE(dt()->m_dst->isEnabled());
    dt()->m_dst->click();
    dt()->m_check->setCurrentIndex(1);
    dt()->sl_edclicked(0);
    settle();
    answerKeyboard("time.example");
    editTime(90);
    dalsim::clearJournal();
    pageState(*dt()).btnApply()->click();
    settle();
    waitRun();

    EXPECT_EQ(dalsim::clock(), noon() + 90);
    const auto tz = dalsim::journalNames("DalSysSetTz");
    // The zone and its daylight-saving flag both changed, yet the device is set only once.
    EXPECT_EQ(tz.size(), 1u);
    bool ntp = false;
    for (const dalsim::Call& c : dalsim::journal())
        if (c.fn == "DalNeseSetNtp") ntp = c.args == "\"time.example\", 43200";
    EXPECT_TRUE(ntp);
    QSettings file(dvrPath("/dvr/t.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("DATETIME/tz").toString(), "GMT+01:00 Paris");
    EXPECT_EQ(file.value("DATETIME/dst").toInt(), 1);
    EXPECT_EQ(file.value("DATETIME/check").toInt(), 1);
    EXPECT_EQ(file.value("DATETIME/server").toString(), "time.example");
    // The correction is used up by moving the clock. A value left in the file would shift the
    // clock again later.
    EXPECT_EQ(file.value("DATETIME/diff").toInt(), 0);
}

} // namespace
