// Event log entries with their e-mail line, event e-mail lines and the GUI-thread stage of the device notifications.
#include "dvr/tdvrapi.h"

#include "app/optionlists.h"
#include "app/tconfig.h"
#include "app/tlog.h"
#include "dvrfixture.h"
#include "root/dvrpath.h"

#include "libdal/dalsim.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cstring>
#include <thread>

namespace
{

// Tests feed a log write or a notification in by direct call, mostly writeLog or sl_fromDvr, then
// look at three outputs: the journal of the simulated layer for mail and pictures, the live camera
// state for flags and icons, and a spy on sg_dvrNotify for what the windows hear. The settings are
// changed in place, so a test sets each mail flag it depends on.
class EventTest : public DvrFixture
{
protected:
    void SetUp() override
    {
        DvrFixture::SetUp();
        config();
        texts();
        bridge();
        email().on = 1;
        live<OsdProp>(IDX_PROP_OSD).osdOn = 1;
        // four cells on the output showing cameras 0 to 3
        VidWnd& w = bridgeState(bridge()).live().vidwnd;
        w.count = 4;
        // A 2 by 2 grid of 640x360 cells in camera order: camera 3 gets x = 640 and y = 360, the
        // numbers the video loss case expects in its repaint.
        for (int i = 0; i < 4; ++i) w.cell[i] = {1, i, (i % 2) * 640, (i / 2) * 360, 640, 360};
    }

    // The cast is unchecked, so S must be the type that belongs to idx. The reference leads to the
    // stored property itself, and a write through it takes effect without a separate save.
    template <typename S> S& live(int idx) { return *static_cast<S*>(config().getproperty(idx, 1)); }
    EmailProp& email() { return live<EmailProp>(IDX_PROP_EMAIL); }

    // The e-mail texts handed to the layer, the leading date and time of a line cut off.
    std::vector<std::string> mailTexts()
    {
        static const QRegularExpression stamp(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2} "));
        std::vector<std::string> out;
        for (const dalsim::Call& c : dalsim::journal())
            if (c.fn == "DalNeseAddEmailText") {
                // Drops the first and the last character, the delimiters around the journaled
                // text, so the entry must be at least two characters long.
                QString t = QString::fromStdString(c.args.substr(1, c.args.size() - 2));
                out.push_back(t.remove(stamp).toStdString());
            }
        return out;
    }
    std::vector<std::string> pictures()
    {
        // The arguments stay as raw text: a picture of camera 0 reads "0", the same number as val1
        // of its notification.
        std::vector<std::string> out;
        for (const dalsim::Call& c : dalsim::journal())
            if (c.fn == "DalNeseAddEmailImage") out.push_back(c.args);
        return out;
    }
};

TEST_F(EventTest, LogEntriesWithTheirMailLine)
{
    struct Case {
        const char* name;
        int on, syslog;
        unsigned code;
        const char* text;
        // Left empty when no mail may be sent.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"mail line", 1, 1, LOG_SYSTEM_START, nullptr, {"System Start"}},
        {"login names the user", 1, 1, LOG_LOGIN, "alice", {"Log-In[alice] alice"}},
        {"no system-log flag", 1, 0, LOG_SYSTEM_START, nullptr, {}},
        {"mail off", 0, 1, LOG_SYSTEM_START, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dalsim::clearJournal();
        email().on = uint8_t(c.on);
        email().syslogOn = uint8_t(c.syslog);
        // The journal is cleared for each case but the log keeps growing, so only the difference
        // counts.
        const int before = bridge().log()->count();
        bridge().writeLog(c.code, c.text, nullptr);
        EXPECT_EQ(bridge().log()->count(), before + 1); // written whatever the mail settings
        EXPECT_EQ(mailTexts(), c.lines);
    }
}

// Three threads write at once: each line tells of the record its own call wrote.
TEST_F(EventTest, ConcurrentWritersEachMailTheirOwnRecord)
{
    email().syslogOn = 1;
    const int perThread = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([this, t] {
            const QByteArray user = "user" + QByteArray::number(t);
            for (int i = 0; i < perThread; ++i) bridge().writeLog(LOG_LOGIN, user.constData(), nullptr);
        });
    // All writers must be done before the journal is read; then 3 threads with 40 writes each give
    // exactly 120 lines.
    for (std::thread& t : threads) t.join();
    const std::vector<std::string> lines = mailTexts();
    ASSERT_EQ(lines.size(), size_t(3 * perThread));
    for (const std::string& l : lines) {
        const QString s = QString::fromStdString(l);
        // A login line names its user twice, as in "Log-In[user1] user1". The last word must match
        // the name in the brackets; a line put together from the records of two threads would show
        // two different names.
        const QString user = s.section(QLatin1Char(' '), -1);
        EXPECT_TRUE(s.contains(QLatin1Char('[') + user + QLatin1Char(']'))) << l;
    }
}

// A write that fails leaves the older record as the last one; the line still tells of the new event.
TEST_F(EventTest, FailedLogWriteStillMailsTheNewEvent)
{
    email().syslogOn = 1;
    bridge().writeLog(LOG_LOGIN, "alice", nullptr);
    // The log has to be closed before its file is replaced by a folder, or the open file would go
    // on taking records. Alice's record is the older one that a line built from the last record
    // would wrongly report.
    bridge().log()->close();
    const QString file = rootPath("/dvr/SYSTEM.log");
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // no file can be opened there now
    dalsim::clearJournal();
    bridge().writeLog(LOG_LOGOUT, "bob", nullptr);
    EXPECT_EQ(mailTexts(), std::vector<std::string>{"Log-Out[bob]"});
}

// Each notification: the flag it sets, the icon it shows, its mail line and picture, and whether the windows hear
// of it.
TEST_F(EventTest, NotificationsSetFlagsIconsMailAndPassOn)
{
    struct Case {
        const char* name;
        int type, val1, val2;
        const char* text;
        size_t group; // offset of the flag group in EmailProp, its byte val1 set
        bool image;
        // Null when the notification belongs to no camera flag, as with the disk errors.
        int32_t CamStatus::*flag;
        int item; // icon item, -1 none
        std::vector<std::string> lines;
        std::vector<std::string> pics;
        bool passed;
    };
    // The text of a POS line is mailed when the line ends, between two rulers of 48 equals signs;
    // while it runs, only the ON line goes out.
    const std::string sep(48, '=');
    const Case cases[] = {
        {"sensor on",
         SIG_IO_SENSOR,
         0,
         1,
         nullptr,
         offsetof(EmailProp, sensor),
         true,
         &CamStatus::sensor,
         3,
         {"Sensor[CH 01] : ON"},
         {"0"},
         true},
        {"motion off, no pictures",
         SIG_VIN_MOTION,
         2,
         0,
         nullptr,
         offsetof(EmailProp, motion),
         false,
         &CamStatus::motion,
         4,
         {"Motion[CH 03] : OFF"},
         {},
         true},
        {"video loss has no picture",
         SIG_VIN_VL,
         3,
         1,
         nullptr,
         offsetof(EmailProp, vloss),
         true,
         &CamStatus::vloss,
         -1,
         {"VideoLoss[CH 04] : ON"},
         {},
         true},
        {"text line ends",
         SIG_POS_TEXTIN,
         1,
         0,
         "BEEF 2.50",
         offsetof(EmailProp, txtin),
         true,
         &CamStatus::txtin,
         5,
         {"POS[CH 02] : OFF", sep, "BEEF 2.50", sep},
         {"1"},
         true},
        {"text line runs",
         SIG_POS_TEXTIN,
         1,
         1,
         "BEEF 2.50",
         offsetof(EmailProp, txtin),
         false,
         &CamStatus::txtin,
         5,
         {"POS[CH 02] : ON"},
         {},
         true},
        {"recording", SIG_CELL_UPDATE, 2, 1, nullptr, 0, false, &CamStatus::rec, 1, {}, {}, true},
        {"event recording", SIG_CELL_UPDATE, 2, 2, nullptr, 0, false, &CamStatus::evt, 2, {}, {}, true},
        {"disk errors, one line per disk",
         SIG_ENC_SMART_ERR,
         0x5,
         0,
         nullptr,
         offsetof(EmailProp, smartOn),
         true,
         nullptr,
         -1,
         {"S.M.A.R.T. : HDD1 error", "S.M.A.R.T. : HDD3 error"},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dalsim::clearJournal();
        // Zeroes the bytes from sensor up to but not including reserved4, so a flag set there by
        // the case before cannot send mail in this one. This relies on the order of the members in
        // EmailProp.
        std::memset(email().sensor, 0, offsetof(EmailProp, reserved4) - offsetof(EmailProp, sensor));
        email().imageOn = c.image;
        // For the camera and sensor groups val1 is the index: motion with val1 2 sets the third
        // byte. For the disk errors val1 is a bit mask, 0x5 being bits 0 and 2 for HDD1 and HDD3,
        // and smartOn is a single byte, so the index is 0. Group 0 means that no mail flag
        // applies.
        if (c.group) reinterpret_cast<uint8_t*>(&email())[c.group + (c.type == SIG_ENC_SMART_ERR ? 0 : c.val1)] = 1;
        QSignalSpy spy(&bridge(), &TDVRAPI::sg_dvrNotify);
        // Called directly on the test's own thread, so the results can be checked as soon as it
        // returns, with no event loop run.
        bridge().sl_fromDvr(c.type, c.val1, c.val2, 0, c.text ? QByteArray(c.text) : QByteArray());
        const CamStatus& st = bridgeState(bridge()).live().camStatus[c.val1 & 0xf];
        // camera 1 is on the screen: its icon follows its flag
        const int on = c.val2 != 0;
        // Flags and icons hold 0 or 1 whatever the size of val2: event recording arrives with val2
        // 2 and its flag still reads 1.
        if (c.flag) {
            EXPECT_EQ(st.*c.flag, on);
        }
        if (c.item >= 0) {
            EXPECT_EQ(st.item[c.item].visible, on);
        }
        EXPECT_EQ(mailTexts(), c.lines);
        EXPECT_EQ(pictures(), c.pics);
        // Must stop here when empty, as last() needs an element. The notification itself comes
        // last, after any repaint it causes.
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(spy.last()[0].toInt(), c.type);
        if (c.type == SIG_VIN_VL) {
            // the cell of camera 3 is repainted first
            ASSERT_EQ(spy.size(), 2);
            EXPECT_EQ(spy[0][0].toInt(), SIG_OSD_POS_UPDATE);
            // Two 16-bit halves in one int, 640 << 16 | 360 = 41943400. Position and size of this
            // cell happen to be the same pair, so both arguments are equal.
            EXPECT_EQ(spy[0][1].toInt(), 640 << 16 | 360);
            EXPECT_EQ(spy[0][2].toInt(), 640 << 16 | 360);
        }
    }
}

TEST_F(EventTest, FlagOffOrInputOutOfRangeSendsNothing)
{
    email().imageOn = 1;
    // Sensor 1 is on while sensor 0 reports, which shows that the flag is looked up by input and
    // not for the group as a whole.
    email().sensor[1] = 1;
    bridge().sl_fromDvr(SIG_IO_SENSOR, 0, 1, 0); // flag of sensor 0 clear
    bridge().writeEmailLog(SIG_IO_SENSOR, 20, 1, nullptr);
    EXPECT_TRUE(mailTexts().empty());
    EXPECT_TRUE(pictures().empty());
}

TEST_F(EventTest, OverheatingOnlyAboveTheLimit)
{
    email().smartOn = 1;
    // The property holds a list index, not degrees; the test converts it and so works with
    // whatever limit is set.
    const int limit = config().getvaluefromindex(IDX_DATA_SMART_HEAT, live<SmartProp>(IDX_PROP_SMART).heat);
    SmartInfo& s = bridgeState(bridge()).storage().smartInfo;
    s.valid[0] = s.valid[1] = 1;
    s.temperature[0] = limit; // equal: no line
    s.temperature[1] = limit + 1;
    // One notification covers the valid disks together: val1 is 0, yet the line is about index 1,
    // shown as HDD2. With a limit of 60 it would read "Overheating : HDD2 (61'C/60'C)".
    bridge().sl_fromDvr(SIG_ENC_SMART_TEMP, 0, 0, 0);
    EXPECT_EQ(mailTexts(),
              std::vector<std::string>{
                  QStringLiteral("Overheating : HDD2 (%1'C/%2'C)").arg(limit + 1).arg(limit).toStdString()});
}

TEST_F(EventTest, OsdOffAndLockHoldBackOnlyWhatTheySay)
{
    live<OsdProp>(IDX_PROP_OSD).osdOn = 0;
    bridgeState(bridge()).live().sowOsdOn = 0;
    QSignalSpy spy(&bridge(), &TDVRAPI::sg_dvrNotify);
    bridge().sl_fromDvr(SIG_IO_SENSOR, 1, 1, 0);
    EXPECT_EQ(bridgeState(bridge()).live().camStatus[1].sensor, 1); // the flag changes, its icon does not
    EXPECT_EQ(bridgeState(bridge()).live().camStatus[1].item[3].visible, 0);
    EXPECT_TRUE(spy.isEmpty());

    bridgeState(bridge()).live().sowOsdOn = 1;
    // The lock is tried with sowOsdOn back at 1, so that it alone can hold the motion back. The
    // spy is still empty from the first half, hence the total of two below.
    bridge().setOsdLock(1);
    bridge().sl_fromDvr(SIG_VIN_MOTION, 1, 1, 0);
    bridge().sl_fromDvr(SIG_VIN_VL, 1, 1, 0);
    ASSERT_EQ(spy.size(), 2); // the video loss and its repaint only
    EXPECT_EQ(spy.last()[0].toInt(), SIG_VIN_VL);
}

TEST_F(EventTest, DiskMountedRestartsRecordingOnlyForKinds18And19)
{
    startLayer();
    DalEncrSetCb(TDVRAPI::CbEncCfg, TDVRAPI::CbEncNotify, &bridge());
    for (int kind : {CBT_ENC_SD_MOUNT, CBT_ENC_SD_RESTART, CBT_ENC_SD_RESTART2}) {
        SCOPED_TRACE(kind);
        // Recording is stopped before each kind, otherwise a restart by the kind before would
        // still show as running.
        DalEncrStop();
        dalsim::clearJournal();
        QSignalSpy spy(&bridge(), &TDVRAPI::sg_dvrNotify);
        ASSERT_TRUE(dalsim::fireEncNotify(kind, 0, 0, nullptr));
        // The callback only hands the notification over; it is worked off in the event loop, so
        // nothing can be checked before this.
        QCoreApplication::processEvents();
        std::vector<int> types;
        for (const QList<QVariant>& n : spy) types.push_back(n[0].toInt());
        // The disk information is the last thing the windows hear, after the status box has been
        // hidden exactly once.
        EXPECT_EQ(types.back(), SIG_SD_INFO);
        EXPECT_EQ(std::count(types.begin(), types.end(), SIG_STATUS_HIDE), 1);
        EXPECT_EQ(dalsim::journalNames("Db6CheckSd").size(), 1u);
        EXPECT_EQ(dalsim::recording(), kind != CBT_ENC_SD_MOUNT);
    }
    DalStop();
}

} // namespace
