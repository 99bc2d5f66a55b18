/*
 * Checks the "File Export" tool at two levels. The earlier cases call the parser, the folder
 * choice, the record writer and the dialog directly in the test process. The last case starts the
 * real program, watches its named lock, and ends it with SIGTERM. Files are written below the
 * folders that the fixture supplies, so the expected paths are built from those.
 */
#include "vantrel/vantrel.h"

#include "pcsandbox.h"
#include "win/launcher.h"
#include "win/namedlock.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

namespace
{

class Vantrel : public PcSandbox
{
protected:
    // Has to match the folder that destinationFolder() falls back to for an empty path, or the
    // checks on it would look in the wrong place.
    QString saveFolder() const { return homePath() + QStringLiteral("/Desktop/DVRSave"); }
};

TEST_F(Vantrel, ReadsTheKeysOfItsCommandLine)
{
    // "/other=x" has an unknown key and "stray" has no leading slash; both must be passed over
    // without disturbing the other fields.
    const vantrel::Request r = vantrel::parseArguments(
        {QStringLiteral("/path="), QStringLiteral("/tch=16"), QStringLiteral("/ch=3"), QStringLiteral("/st=1346061907"),
         QStringLiteral("/et=-1"), QStringLiteral("/ps=true"), QStringLiteral("/other=x"), QStringLiteral("stray")});
    EXPECT_TRUE(r.path.isEmpty());
    EXPECT_EQ(r.channelCount, 16);
    EXPECT_EQ(r.channel, 3);
    EXPECT_EQ(r.start, 1346061907);
    EXPECT_EQ(r.end, -1);
    EXPECT_TRUE(r.ps);
    EXPECT_EQ(vantrel::channelText(r), QStringLiteral("CH 04"));
    // values past 32 bits wrap as the starter's "%d" does
    EXPECT_EQ(vantrel::parseArguments({QStringLiteral("/st=4294967295")}).start, -1);
}

TEST_F(Vantrel, OkWritesTheRecordIntoTheSaveFolder)
{
    vantrel::Request r;
    r.channelCount = 16;
    r.channel = 5;
    // Built from local time, as the label is, so the expected text holds in whatever time zone the
    // test runs.
    r.start = QDateTime(QDate(2012, 8, 27), QTime(10, 0)).toSecsSinceEpoch();
    r.end = QDateTime(QDate(2012, 8, 27), QTime(11, 30)).toSecsSinceEpoch();
    vantrel::FileExportDialog dialog(r);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("File Export"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("channel"))->text(), QStringLiteral("CH 06"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("range"))->text(),
              QStringLiteral("2012-08-27 10:00:00 ~ 2012-08-27 11:30:00"));
    dialog.show();
    // The click runs accept() before it returns, so the written path can be read straight after
    // it.
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_FALSE(dialog.writtenFile().isEmpty());
    EXPECT_EQ(QFileInfo(dialog.writtenFile()).absolutePath(), saveFolder());
    QFile f(dialog.writtenFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The record counts channels from 1: channel 5 of the request is written as 6.
    EXPECT_TRUE(text.contains(QStringLiteral("channel=6\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("channels=16\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("start=%1\n").arg(r.start)));
}

TEST_F(Vantrel, WritesOnlyIntoAnExistingFolderItIsGiven)
{
    vantrel::Request r;
    r.path = moduleFolder();
    EXPECT_EQ(vantrel::destinationFolder(r), moduleFolder());
    r.path = moduleFolder() + QStringLiteral("/missing");
    EXPECT_TRUE(vantrel::destinationFolder(r).isEmpty());
    r.path = QStringLiteral("relative");
    EXPECT_TRUE(vantrel::destinationFolder(r).isEmpty());
    EXPECT_TRUE(vantrel::writeRecord(r, QString()).isEmpty());
    // A bad given path must not fall back to the save folder, which would have been created on the
    // way.
    EXPECT_FALSE(QDir(saveFolder()).exists());
}

TEST_F(Vantrel, TheProgramReportsReadyAndHoldsTheFileExportLock)
{
    ASSERT_TRUE(installFile(QStringLiteral(VANTREL_PROGRAM), QStringLiteral("Search.Vantrel")));
    // The lock must be free beforehand, or finding it held later would prove nothing about the
    // started program.
    EXPECT_FALSE(win::NamedLock::isHeld(u"File Export"));
    win::LaunchOptions options;
    options.readyTimeoutMs = 10000;
    ASSERT_EQ(win::launchTool(modulePath(QStringLiteral("Search.Vantrel.exe")),
                              {u"/path=", u"/tch=4", u"/ch=0", u"/st=0", u"/et=0", u"/ps=true"}, options),
              win::LaunchResult::Ready);
    EXPECT_TRUE(win::NamedLock::isHeld(u"File Export"));
    // a second start finds the first one's dialog and ends
    EXPECT_EQ(win::launchTool(modulePath(QStringLiteral("Search.Vantrel.exe")), {}, options), win::LaunchResult::Ready);

    // end the program this case started, by its id from the lock it holds
    QLockFile probe(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                    QStringLiteral("/dvr-lock-File_Export.lock"));
    qint64 pid = 0;
    QString host, app;
    ASSERT_TRUE(probe.getLockInfo(&pid, &host, &app));
    // Zero or a negative id would make kill() signal a whole group of processes.
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    // Waits at most 500 times 20 ms, about 10 seconds, for the program to leave its event loop and
    // drop the lock.
    for (int i = 0; i < 500 && win::NamedLock::isHeld(u"File Export"); ++i) QTest::qWait(20);
    EXPECT_FALSE(win::NamedLock::isHeld(u"File Export"));
}

} // namespace
