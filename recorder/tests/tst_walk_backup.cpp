// The backup window in the real program on a seeded history: the whole road from the key to the file on the stick,
// a stick pulled out while it is written, and one plugged in while the window shows no device.
#include "walk.h"
#include "mainpeer.h"

#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "main/tmain.h"
#include "search/tbackupwnd.h"
#include "toolkit/tbutton.h"
#include "toolkit/tcombo.h"
#include "toolkit/ttime.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Generous limits for a loaded machine: rounds of Walk::waitFor (25 ms each at least), and milliseconds.
const int kRounds = 4800;
const int kHeldMs = 120000;

// An old day before the whole seeded history, so it is the first of the date list: 10:00 to 10:10 on cameras 1-4.
const int kMinutes = 10;
const uint32_t kCameras = 0xF;

int seedOldDay()
{
    const int day = dalsim::storeDayId(2020, 1, 15);
    for (int m = 600; m < 600 + kMinutes; ++m) dalsim::storeAddMinutes(day, m, kCameras, false);
    return day;
}

TBackupWnd* backupWnd(Walk& w)
{
    return w.read<TBackupWnd*>([&] { return static_cast<TBackupWnd*>(mainState(w.main()).wnd()[Wnd_Backup]); });
}

// BACKUP from the live screen, logged in; the window once its scan has ended.
TBackupWnd* showBackup(Walk& w)
{
    w.logInByKeys();
    w.key(QStringLiteral("BACKUP"));
    TBackupWnd* b = backupWnd(w);
    EXPECT_TRUE(w.waitFor([&] { return b->isVisible() && !b->m_scanning; }, kRounds));
    return b;
}

bool datesShown(Walk& w, TBackupWnd* b)
{
    return w.waitFor([&] { return b->m_device == TBackupWnd::Dev_Usb && b->m_numDate > 1; }, kRounds);
}

// The old day, 10:00:00 to 10:10:00.
void chooseOldDay(Walk& w, TBackupWnd* b)
{
    w.gui([&] {
        b->m_combo[TBackupWnd::Cb_From]->setCurrentIndex(0);
        b->m_combo[TBackupWnd::Cb_To]->setCurrentIndex(0);
        b->m_fromTime->setTime(QTime(10, 0));
        b->m_toTime->setTime(QTime(10, 10));
    });
}

void press(Walk& w, TBackupWnd* b, int button)
{
    w.gui([&] { b->m_btn[button]->click(); });
}

bool jobEnded(Walk& w, TBackupWnd* b)
{
    return w.waitFor([&] { return b->m_running == 0; }, kRounds);
}

QStringList filesOnStick()
{
    return QDir(QString::fromStdString(dalsim::mediumDir("USB1"))).entryList(QDir::Files);
}

// Show, scan, mount, dates; an estimate for three of the four cameras and then the copy of the same range.
TEST(WalkBackup, CopiesTheChosenCamerasOfARangeToTheStick)
{
    Walk walk;
    walk.run([](Walk& w) {
        const int day = seedOldDay();
        dalsim::clearJournal();
        TBackupWnd* b = showBackup(w);
        ASSERT_TRUE(datesShown(w, b));
        const std::vector<std::string> scanned = dalsim::journalNames("DalBackup");
        for (const char* fn : {"DalBackupScanBd", "DalBackupMount", "DalBackupOpenDb"})
            EXPECT_NE(std::find(scanned.begin(), scanned.end(), fn), scanned.end()) << fn;
        EXPECT_EQ(w.read<int>([&] { return b->m_combo[TBackupWnd::Cb_From]->itemData(0).toInt(); }), day);

        chooseOldDay(w, b);
        w.gui([&] { b->m_btn[1]->click(); }); // camera 2 left out
        dalsim::takeJournal();
        press(w, b, TBackupWnd::Btn_Estimate);
        ASSERT_TRUE(jobEnded(w, b));
        const int64_t bytes = dalsim::backupSize(3 * kMinutes);
        EXPECT_EQ(int64_t(w.read<uint64_t>([] { return g_api.backup().range.size; })), bytes);
        EXPECT_EQ(w.read<QString>([&] { return b->m_status; }),
                  QString::asprintf("[0 MB/% lldMB]", static_cast<long long>(bytes / 1000000)));
        std::vector<dalsim::Call> calls = dalsim::takeJournal();
        const auto filter = std::find_if(calls.begin(), calls.end(),
                                         [](const dalsim::Call& c) { return c.fn == "DalBackupSetFilter"; });
        ASSERT_NE(filter, calls.end());
        EXPECT_EQ(filter->args, "2, 0");
        EXPECT_NE(std::find_if(filter, calls.end(), [](const dalsim::Call& c) { return c.fn == "DalBackupEstiRange"; }),
                  calls.end());

        press(w, b, TBackupWnd::Btn_Start);
        ASSERT_TRUE(jobEnded(w, b));
        dalsim::waitBackupIdle();
        // the end keeps the last progress: all of the estimated size copied, in whole MB as the estimate counts
        const int mb = int(bytes / 1000000);
        EXPECT_EQ(w.read<int>([&] { return b->m_percent; }), 100);
        EXPECT_TRUE(w.read<QString>([&] { return b->m_status; }).startsWith(QString::asprintf("[%d MB/%d MB]", mb, mb)))
            << qPrintable(w.read<QString>([&] { return b->m_status; }));
        EXPECT_EQ(filesOnStick(), QStringList{QStringLiteral("20200115_100000.exe")});
        // the file is a store of its own: the video of every camera-minute, and its index beside it
        const QFileInfo file(QString::fromStdString(dalsim::mediumDir("USB1")) +
                             QStringLiteral("/20200115_100000.exe"));
        const int64_t minute = dalsim::backupSize(2) - dalsim::backupSize(1);
        EXPECT_GE(file.size(), 3 * kMinutes * minute);
        EXPECT_LE(file.size(), bytes + bytes / 20);
    });
    EXPECT_TRUE(walk.ok());
}

// The stick goes away after the first minute was written: the copy ends with "Failed" and leaves no whole file.
TEST(WalkBackup, AStickPulledOutMidCopyEndsInFailure)
{
    Walk walk;
    walk.run([](Walk& w) {
        seedOldDay();
        TBackupWnd* b = showBackup(w);
        ASSERT_TRUE(datesShown(w, b));
        chooseOldDay(w, b);
        dalsim::holdBackup(3); // the start, the size, one minute written
        press(w, b, TBackupWnd::Btn_Start);
        ASSERT_TRUE(dalsim::waitBackupHeld(kHeldMs));
        EXPECT_EQ(w.read<int>([&] { return b->m_running; }), 1);
        ASSERT_TRUE(dalsim::plugMedium("USB1", false));
        // the removal has reached the window (its device line) before the copy goes on
        ASSERT_TRUE(w.waitFor([&] { return b->m_devLine->text() == QStringLiteral("0/0 MB"); }, kRounds));
        dalsim::releaseBackup();
        ASSERT_TRUE(jobEnded(w, b));
        dalsim::waitBackupIdle();
        EXPECT_EQ(w.read<QString>([&] { return b->m_status; }), TString::uiText(204));
        EXPECT_LT(w.read<int>([&] { return b->m_percent; }), 100);
        EXPECT_TRUE(w.read<bool>([&] { return b->m_btn[TBackupWnd::Btn_Exit]->isEnabled(); }));
        for (const QString& f : filesOnStick()) EXPECT_TRUE(f.endsWith(QStringLiteral(".part"))) << qPrintable(f);
    });
    EXPECT_TRUE(walk.ok());
}

// Shown with no stick, then one is plugged in: the window scans again, mounts it and lists the dates.
TEST(WalkBackup, AStickPluggedInWhileShownIsFound)
{
    Walk::Options o;
    o.deviceIni = QStringLiteral("[medium0]\nname=USB1\nkind=usb\ncapacity=8G\n"); // no optical drive
    Walk walk(o);
    walk.run([](Walk& w) {
        ASSERT_TRUE(dalsim::plugMedium("USB1", false));
        TBackupWnd* b = showBackup(w);
        EXPECT_EQ(w.read<int>([&] { return b->m_device; }), int(TBackupWnd::Dev_None));
        EXPECT_EQ(w.read<QString>([&] { return b->m_devLine->text(); }), TString::uiText(43));
        w.waitNotice();
        dalsim::clearJournal();
        ASSERT_TRUE(dalsim::plugMedium("USB1", true));
        ASSERT_TRUE(datesShown(w, b));
        EXPECT_TRUE(w.read<QString>([&] { return b->m_devLine->text(); }).endsWith(QStringLiteral("/8000 MB")));
        const std::vector<std::string> calls = dalsim::journalNames("DalBackup");
        EXPECT_NE(std::find(calls.begin(), calls.end(), "DalBackupScanBd"), calls.end());
        EXPECT_TRUE(w.read<bool>([&] { return b->m_combo[TBackupWnd::Cb_From]->isEnabled(); }));
    });
    EXPECT_TRUE(walk.ok());
}

} // namespace
