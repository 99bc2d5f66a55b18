// The PC suite end to end: the recorder on the simulated device (8 cameras, 30 days of history, the network service)
// as a process of its own; the web-page control found through the registry file, shown and scripted by the page
// (the host's own code, and the oxwyn-host program), with the real display libraries, connectors, engines, codec and
// renderer in a module folder.
#include "KZRemoteBackup/ckzremotebackupapp.h"
#include "KZRemoteBackup/ckzremotebackupdlg.h"
#include "KZRemoteBackup/cremoteaccesslibrary.h"
#include "KZRemoteBackup/drives.h"
#include "display/cbuttonctrl.h"
#include "display/search/controls/cdrawcalendar.h"
#include "display/search/controls/ctimelinectrl.h"
#include "webhost/pagehost.h"
#include "webhost/pagescript.h"
#include "panedisplays.h"
#include "pcsandbox.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"
#include "win/namedlock.h"
#include "win/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

namespace
{

// the recorder's user that the test's page logs in as (every right, the factory-default password)
constexpr const char* kUser = "tech";

// whether the live display library is the live pane (its stand-in connects nobody)
constexpr bool livePaneBuilt()
{
#ifdef PC_LIVE_PANE
    return true;
#else
    return false;
#endif
}

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// offscreen; a sanitizer build reports only the programs' own leaks, not those of Qt's platform plugin
QProcessEnvironment childEnvironment(QProcessEnvironment env)
{
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" DVR_LSAN_SUPP));
    return env;
}

class PcEndToEnd : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        m_savedCurrent = QDir::currentPath();
        m_dvrRoot = m_root.path() + QStringLiteral("/dvr-root");
        for (const char* dir : {"dvr", "tmp", "media", "var/volatile"}) ASSERT_TRUE(QDir(m_dvrRoot).mkpath(dir));
        QFile::link(QStringLiteral("media"), m_dvrRoot + QStringLiteral("/backup"));
        writeFile(m_dvrRoot + QStringLiteral("/dvr/dalsim.ini"),
                  QByteArray("cameras=") + QByteArray::number(m_cameras) + "\nhistory=30\nnet=on\nnet_port=0\n");
        writeFile(m_dvrRoot + QStringLiteral("/dvr/board_ok.txt"), "");
        QProcess user;
        user.setProcessEnvironment(recorderEnvironment());
        user.start(QStringLiteral(DVR_PCUSER), {QLatin1String(kUser)});
        ASSERT_TRUE(user.waitForFinished(20000));
        ASSERT_EQ(user.exitCode(), 0) << user.readAllStandardError().constData();

        startRecorder();
        if (HasFatalFailure()) return;

        // the PC files beside the control (the process's one dvrwin.so stays where it is)
        const QDir pc(QStringLiteral(DVR_PC_DIR));
        for (const QFileInfo& fi : pc.entryInfoList(QDir::Files)) {
            if (fi.fileName() == QLatin1String("dvrwin.so")) continue;
            ASSERT_TRUE(installFromPc(fi.fileName())) << qPrintable(fi.fileName());
        }
        ASSERT_TRUE(QFile::link(pc.filePath(QStringLiteral("res")), moduleFolder() + QStringLiteral("/res")));

        // a modal dialog is noted and closed, so that none blocks the case; the log-in dialog is answered with
        // m_loginPassword when there is one
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                const auto* box = qobject_cast<QMessageBox*>(d);
                m_dialogs << d->windowTitle() + (box ? QLatin1Char('|') + box->text() : QString());
                auto* password = d->findChild<QLineEdit*>(QStringLiteral("202"));
                auto* ok = d->findChild<QPushButton*>(QStringLiteral("IDOK"));
                if (password && ok && !m_loginPassword.isEmpty()) {
                    password->setText(m_loginPassword);
                    ok->click();
                } else {
                    d->reject();
                }
            }
        });
        m_closer.start(20);
    }
    void TearDown() override
    {
        // the suite's own log explains a failure
        if (HasFailure()) {
            QFile log(homePath() + QStringLiteral("/.local/share/Pendrel/Pendrel.log"));
            if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().right(6000).constData());
        }
        m_closer.stop();
        m_host.reset();
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.terminate();
            if (!m_recorder.waitForFinished(10000)) m_recorder.kill();
            m_recorder.waitForFinished(2000);
        }
        QDir::setCurrent(m_savedCurrent);
        PcSandbox::TearDown();
    }

    // the recorder on the simulated device, on the port it had before when it had one
    void startRecorder()
    {
        m_recorder.setProcessEnvironment(recorderEnvironment());
        // the recorder's own trace goes to a file of the case
        m_recorder.setStandardOutputFile(m_root.path() + QStringLiteral("/recorder.log"), QIODevice::Append);
        m_recorder.setStandardErrorFile(m_root.path() + QStringLiteral("/recorder.log"), QIODevice::Append);
        m_recorder.start(QStringLiteral(DVR_RECORDER), QStringList());
        ASSERT_TRUE(m_recorder.waitForStarted(5000));
        const QString portFile = m_dvrRoot + QStringLiteral("/dvr/dalsim.port");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo(portFile).size() > 0 || m_recorder.state() == QProcess::NotRunning; }, 30000));
        QFile f(portFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        m_port = f.readAll().trimmed().toInt();
        ASSERT_GT(m_port, 0);
    }
    // the recorder ended and started again on the same port, with what it recorded
    void restartRecorder()
    {
        m_recorder.terminate();
        ASSERT_TRUE(m_recorder.waitForFinished(10000));
        writeFile(m_dvrRoot + QStringLiteral("/dvr/dalsim.ini"), QByteArray("cameras=") +
                                                                      QByteArray::number(m_cameras) +
                                                                      "\nhistory=30\nnet=on\nnet_port=" +
                                                                      QByteArray::number(m_port) + "\n");
        const int port = m_port;
        startRecorder();
        ASSERT_EQ(m_port, port);
    }

    QProcessEnvironment recorderEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DVR_ROOT"), m_dvrRoot);
        return childEnvironment(env);
    }
    static void writeFile(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QString script(const QString& password) const
    {
        return QStringLiteral("ServerType=\"Embedded\"\nSetServerInfo2(\"127.0.0.1\", %1, %1, \"%2\", \"%3\", 1)\n"
                              "ConnectServer()\n")
            .arg(m_port)
            .arg(QLatin1String(kUser), password);
    }
    // the control inside the page, found through the registry file, with the page's script run
    void openPage(const QString& password)
    {
        ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
        m_host = std::make_unique<PageHost>();
        QString error;
        ASSERT_TRUE(m_host->createControl(QStringLiteral("OXWYN.OxwynCtrl.1"), &error)) << qPrintable(error);
        ASSERT_TRUE(m_host->activate(QSize(1024, 768), &error)) << qPrintable(error);
        std::vector<PageStatement> statements;
        ASSERT_TRUE(parsePageScript(script(password), &statements, &error)) << qPrintable(error);
        ASSERT_TRUE(m_host->run(statements, &error)) << qPrintable(error);
    }
    QWidget* control() const { return wnd::widgetOf(m_host->controlWindow()); }
    // the control as it shows, for the gallery, when $DVR_SCREENS_DIR names a folder
    void saveScreen(const char* name) const
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("DVR_SCREENS_DIR"));
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        EXPECT_TRUE(control()->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }
    // the page logged in as the test's user, the live pane showing pictures on at least four displays
    QWidget* openLive()
    {
        openPage(QStringLiteral(DVR_ADMIN_PASSWORD));
        if (HasFatalFailure()) return nullptr;
        QWidget* live = pane("14000");
        EXPECT_NE(live, nullptr);
        EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
        if (!live || !QTest::qWaitFor([&] { return shownDisplays(live).size() >= 4; }, 20000)) {
            ADD_FAILURE() << "no four displays";
            return nullptr;
        }
        return live;
    }
    QWidget* pane(const char* id) const
    {
        return control() ? control()->findChild<QWidget*>(QLatin1String(id), Qt::FindDirectChildrenOnly) : nullptr;
    }
    // the control's other pane
    QWidget* searchPane(QWidget* live) const
    {
        for (QWidget* w : control()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != live) return w;
        return nullptr;
    }

    int m_cameras = 8;
    QString m_loginPassword;
    QString m_dvrRoot;
    QString m_savedCurrent;
    int m_port = 0;
    QProcess m_recorder;
    std::unique_ptr<PageHost> m_host;
    QTimer m_closer;
    QStringList m_dialogs; // the modal dialogs that showed: title, and a message box's text
};

// ---- the panes' own controls and the tools they start ----

// the search pane's buttons (their control ids)
constexpr int kSearchReverse = 15102;
constexpr int kSearchPause = 15103;
constexpr int kSearchPlay = 15104;
constexpr int kSearchSave = 15301;
constexpr int kSearchDivision16 = 15016;
// the live pane's log-in and log-out button
constexpr int kLiveLogInOut = 15999;

// A pane's control of a class of the display library. The library keeps its classes to itself: the control is found
// by its object and class name and read through this program's copy of the same code.
template <class T> T* paneControl(QWidget* pane, const char* objectName, const char* className)
{
    QWidget* w = pane ? pane->findChild<QWidget*>(QLatin1String(objectName)) : nullptr;
    return w && w->inherits(className) ? static_cast<T*>(w) : nullptr;
}

CButtonCtrl* paneButton(QWidget* pane, int id)
{
    for (QAbstractButton* b : pane->findChildren<QAbstractButton*>())
        if (b->inherits("CButtonCtrl") && static_cast<CButtonCtrl*>(b)->id() == id) return static_cast<CButtonCtrl*>(b);
    return nullptr;
}

// the children of this process that run program (the tools its panes started), by id
std::vector<pid_t> toolProcesses(const QString& program)
{
    std::vector<pid_t> out;
    const QByteArray self = QByteArray::number(::getpid());
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const pid_t pid = name.toInt(&isNumber);
        if (!isNumber) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ..."
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[1] != self) continue;
        if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == program) out.push_back(pid);
    }
    return out;
}

QStringList commandLineOf(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QByteArray& a : f.readAll().split('\0')) out << QString::fromUtf8(a);
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

// The tools started during a case are ended (by their ids) when it leaves.
class ToolsEnd
{
public:
    explicit ToolsEnd(QString program) : m_program(std::move(program)) {}
    ~ToolsEnd() { endAll(); }
    bool endAll() const
    {
        for (pid_t pid : toolProcesses(m_program)) ::kill(pid, SIGTERM);
        return QTest::qWaitFor([&] { return toolProcesses(m_program).empty(); }, 20000);
    }

private:
    QString m_program;
};

// The program oxwyn-host as the page, offscreen, saying what it sees on its standard output.
class HostProgram
{
public:
    HostProgram(const QString& program, const QStringList& args)
    {
        m_process.setProcessEnvironment(childEnvironment(QProcessEnvironment::systemEnvironment()));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, QStringList{QStringLiteral("--report")} + args);
    }
    ~HostProgram()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    QProcess& process() { return m_process; }
    // waits for a line of its report (or its end)
    bool saw(const char* line)
    {
        return QTest::qWaitFor(
                   [&] {
                       m_out += m_process.readAllStandardOutput();
                       return m_out.contains(line) || m_process.state() == QProcess::NotRunning;
                   },
                   20000) &&
               m_out.contains(line);
    }
    const QByteArray& out()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }

private:
    QProcess m_process;
    QByteArray m_out;
};

} // namespace

TEST_F(PcEndToEnd, LivePicturesMoveOnTheFirstFourDisplays)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    const int threadsBefore = threadCount();
    QWidget* live = openLive();
    ASSERT_NE(live, nullptr);
    const std::vector<QWidget*> cells = shownDisplays(live);
    for (int i = 0; i < 4; ++i) {
        const QImage before = cells[i]->grab().toImage();
        EXPECT_TRUE(QTest::qWaitFor([&] { return cells[i]->grab().toImage() != before; }, 10000))
            << "display " << i << " moves";
    }
    saveScreen("pc_live.png");
    // the control's end takes every thread of the panes and connectors with it
    m_host->releaseControl();
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() <= threadsBefore; }, 5000))
        << threadCount() << " threads, " << threadsBefore << " before";
}

namespace
{

// The page, logged in, with the live pane's buttons and the search pane behind its search button.
class PcPanesEndToEnd : public PcEndToEnd
{
protected:
    // the suite's log, which the tools the panes start write too
    QByteArray suiteLog() const
    {
        QFile log(homePath() + QStringLiteral("/.local/share/Pendrel/Pendrel.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
    // the live pane's visible button whose tool tip is the string of key
    QAbstractButton* liveButton(QWidget* live, const char16_t* key) const
    {
        char16_t text[128] = {};
        const std::u16string strings = modulePath(QStringLiteral("Oxwyn.String.ini"));
        GetPrivateProfileStringW(u"LIVE_MAIN_STRING", key, u"", text, 128, strings.c_str());
        const QString tip = QString::fromStdU16String(text);
        if (tip.isEmpty()) return nullptr;
        for (QAbstractButton* b : live->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->toolTip() == tip) return b;
        return nullptr;
    }
    // the live pane (kept in *livePane when asked), then the search pane shown through its search button
    QWidget* openSearch(QWidget** livePane = nullptr)
    {
        QWidget* live = openLive();
        if (livePane) *livePane = live;
        if (!live) return nullptr;
        QAbstractButton* button = liveButton(live, u"LIVE_MAIN_SEARCH");
        if (!button) {
            ADD_FAILURE() << "no search button";
            return nullptr;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return searchPane(live) && searchPane(live)->isVisible(); }, 20000)) {
            ADD_FAILURE() << "the search pane does not show";
            return nullptr;
        }
        return searchPane(live);
    }
    // the search pane plays forward from its play button (a click while the pane is busy is taken again)
    bool play(QWidget* search)
    {
        CButtonCtrl* playButton = paneButton(search, kSearchPlay);
        CButtonCtrl* pause = paneButton(search, kSearchPause);
        if (!playButton || !pause) return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (playButton->buttonEnabled()) QTest::mouseClick(playButton, Qt::LeftButton);
            if (QTest::qWaitFor([&] { return pause->buttonEnabled(); }, 3000)) return true;
        }
        return false;
    }
    static bool searchBuilt() { return QFile::exists(QStringLiteral(DVR_PC_DIR "/Oxwyn.Search.Display.so")); }
    // the search pane's buttons of a play, clicked while it is not busy, until the other button shows the state
    bool click(QWidget* search, int id, int thenEnabled)
    {
        CButtonCtrl* button = paneButton(search, id);
        CButtonCtrl* then = paneButton(search, thenEnabled);
        if (!button || !then) return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (button->buttonEnabled()) QTest::mouseClick(button, Qt::LeftButton);
            if (QTest::qWaitFor([&] { return then->buttonEnabled() && !button->buttonEnabled(); }, 3000)) return true;
        }
        return false;
    }
    // the time line's cursor moves on (forward) or back
    static bool cursorMoves(CTimelineCtrl* timeline, bool forward)
    {
        if (!QTest::qWaitFor([&] { return timeline->cursorSecond() >= 0; }, 30000)) return false;
        const int from = timeline->cursorSecond();
        return QTest::qWaitFor(
            [&] { return forward ? timeline->cursorSecond() >= from + 2 : timeline->cursorSecond() <= from - 2; },
            30000);
    }
    // a day of the calendar's month picked with the mouse
    static void pickDay(CDrawCalendar* calendar, int day)
    {
        for (int i = 0; i < 42; ++i) {
            if (calendar->grid()[size_t(i)] != day) continue;
            const QPoint at = calendar->cellRect(i).center();
            QTest::mouseMove(calendar, at);
            QTest::mousePress(calendar, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(calendar, Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
    }
    static CDrawCalendar* calendarOf(QWidget* search)
    {
        return paneControl<CDrawCalendar>(search, "calendar", "CDrawCalendar");
    }
    static CTimelineCtrl* timelineOf(QWidget* search)
    {
        return paneControl<CTimelineCtrl>(search, "timeline", "CTimelineCtrl");
    }
    // a cell's picture changes
    static bool pictureMoves(QWidget* cell)
    {
        const QImage before = cell->grab().toImage();
        return QTest::qWaitFor([&] { return cell->grab().toImage() != before; }, 20000);
    }
    // every cell's picture changes
    static bool allMove(const std::vector<QWidget*>& cells)
    {
        std::vector<QImage> before;
        for (QWidget* c : cells) before.push_back(c->grab().toImage());
        bool all = true;
        for (size_t i = 0; i < cells.size(); ++i)
            if (!QTest::qWaitFor([&] { return cells[i]->grab().toImage() != before[i]; }, 20000)) {
                ADD_FAILURE() << "cell " << i << " (" << qPrintable(cells[i]->objectName()) << ") stands still";
                all = false;
            }
        return all;
    }
    bool sawDialog(const char* text) const
    {
        for (const QString& d : m_dialogs)
            if (d.contains(QLatin1String(text))) return true;
        return false;
    }
};

// The same with a recorder of sixteen cameras.
class PcSixteenEndToEnd : public PcPanesEndToEnd
{
protected:
    PcSixteenEndToEnd() { m_cameras = 16; }
};

} // namespace

TEST_F(PcPanesEndToEnd, TheSearchButtonSwitchesToTheSearchPane)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    QWidget* live = nullptr;
    QWidget* search = openSearch(&live);
    ASSERT_NE(live, nullptr);
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(live->isVisible());
    EXPECT_EQ(search->size(), control()->size().expandedTo(QSize(1000, 720)));
    // and back to the live pane, whose pictures come again
    SendMessageW(m_host->controlWindow(), UM_CHANGE_PANE, 1, 0);
    EXPECT_TRUE(live->isVisible());
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcPanesEndToEnd, TheSearchPaneMarksTheCalendarShowsTheSpansAndPlays)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    QWidget* search = openSearch();
    ASSERT_NE(search, nullptr);
    auto* calendar = calendarOf(search);
    auto* timeline = timelineOf(search);
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(timeline, nullptr);

    // the month of the latest recorded day is marked: the recorder holds the 30 days before today
    const auto markedDays = [&] {
        int n = 0;
        for (int d = 1; d <= 31; ++d) n += calendar->isMarked(d);
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return markedDays() > 0; }, 40000));
    const QDate today = QDate::currentDate();
    const QDate month = calendar->shownMonth();
    for (QDate d(month.year(), month.month(), 1); d.month() == month.month(); d = d.addDays(1))
        EXPECT_TRUE(d < today.addDays(-30) || d >= today || calendar->isMarked(d.day())) << qPrintable(d.toString());

    // the day's spans on the time line
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 30000));

    // play: the time line's cursor and the pictures move
    ASSERT_TRUE(play(search));
    EXPECT_TRUE(cursorMoves(timeline, true));
    const std::vector<QWidget*> cells = shownDisplays(search);
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(pictureMoves(cells[0]));
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcPanesEndToEnd, ADayPickedAfterReversePlayShowsItsRecordings)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    QWidget* search = openSearch();
    ASSERT_NE(search, nullptr);
    auto* calendar = calendarOf(search);
    auto* timeline = timelineOf(search);
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    // forward, paused, backward from there, paused
    ASSERT_TRUE(play(search));
    ASSERT_TRUE(cursorMoves(timeline, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->cursorSecond() >= 4; }, 30000));
    ASSERT_TRUE(click(search, kSearchPause, kSearchPlay));
    ASSERT_TRUE(click(search, kSearchReverse, kSearchPlay));
    ASSERT_TRUE(cursorMoves(timeline, false));
    ASSERT_TRUE(click(search, kSearchPause, kSearchPlay));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->datePicking(); }, 10000));
    // another recorded day of the month, picked on the calendar
    int day = 0;
    for (int d = 1; d <= 31 && !day; ++d)
        if (calendar->isMarked(d) && d != calendar->selectedDay().day()) day = d;
    ASSERT_NE(day, 0) << "one recorded day in the month";
    m_dialogs.clear();
    pickDay(calendar, day);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->selectedDay().day() == day; }, 5000));
    // its recordings show and play, without a word of "no recording"
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    ASSERT_TRUE(play(search));
    EXPECT_TRUE(cursorMoves(timeline, true));
    EXPECT_FALSE(sawDialog("Not recording file.")) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcPanesEndToEnd, AfterTheRecorderRestartsBothPanesWorkAgain)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    QWidget* live = nullptr;
    QWidget* search = openSearch(&live);
    ASSERT_NE(search, nullptr);
    auto* timeline = timelineOf(search);
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    SendMessageW(m_host->controlWindow(), UM_CHANGE_PANE, 1, 0);
    ASSERT_TRUE(live->isVisible());

    // the recorder goes and comes back: both panes say so
    ASSERT_NO_FATAL_FAILURE(restartRecorder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sawDialog("Server diconnected."); }, 30000))
        << qPrintable(m_dialogs.join(QLatin1Char('/')));
    // logged in again from the live pane's button, the live pictures come again
    m_loginPassword = QStringLiteral(DVR_ADMIN_PASSWORD);
    CButtonCtrl* logIn = paneButton(live, kLiveLogInOut);
    ASSERT_NE(logIn, nullptr);
    QTest::mouseClick(logIn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sawDialog("Login"); }, 20000));
    std::vector<QWidget*> cells;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (cells = shownDisplays(live)).size() >= 4; }, 20000));
    EXPECT_TRUE(allMove(cells));
    // and the search pane, shown again, marks, shows and plays the recordings again
    m_dialogs.clear();
    QAbstractButton* toSearch = liveButton(live, u"LIVE_MAIN_SEARCH");
    ASSERT_NE(toSearch, nullptr);
    QTest::mouseClick(toSearch, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->isVisible(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    ASSERT_TRUE(play(search));
    EXPECT_TRUE(cursorMoves(timeline, true));
    const std::vector<QWidget*> played = shownDisplays(search);
    ASSERT_FALSE(played.empty());
    EXPECT_TRUE(pictureMoves(played[0]));
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcSixteenEndToEnd, TheSecondPageOfNineShowsEveryCellMoving)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    QWidget* live = openLive();
    ASSERT_NE(live, nullptr);
    QAbstractButton* nine = liveButton(live, u"LIVE_DIVISION_9");
    ASSERT_NE(nine, nullptr);
    QTest::mouseClick(nine, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownDisplays(live).size() == 9; }, 20000));
    const std::vector<QWidget*> first = shownDisplays(live);
    // the same button again: the next page, channels 10 to 16 and then 1 and 2 again (two cells of the first page)
    QTest::mouseClick(nine, Qt::LeftButton);
    std::vector<QWidget*> cells;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cells = shownDisplays(live);
            const auto again = std::count_if(cells.begin(), cells.end(), [&](QWidget* c) {
                return std::find(first.begin(), first.end(), c) != first.end();
            });
            return cells.size() == 9 && again == 2;
        },
        20000));
    EXPECT_TRUE(allMove(cells));
    saveScreen("pc_live_9_page2.png");
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcSixteenEndToEnd, TheSixteenCellsOfTheSearchPanePlay)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    QWidget* search = openSearch();
    ASSERT_NE(search, nullptr);
    auto* timeline = timelineOf(search);
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    CButtonCtrl* sixteen = paneButton(search, kSearchDivision16);
    ASSERT_NE(sixteen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sixteen->isVisible() && sixteen->buttonEnabled(); }, 20000));
    // a click while the pane is busy is made again
    std::vector<QWidget*> cells;
    for (int i = 0; i < 10 && cells.size() != 16; ++i) {
        QTest::mouseClick(sixteen, Qt::LeftButton);
        if (QTest::qWaitFor([&] { return (cells = shownDisplays(search)).size() == 16; }, 3000)) break;
    }
    ASSERT_EQ(cells.size(), 16u);
    ASSERT_TRUE(play(search));
    ASSERT_TRUE(cursorMoves(timeline, true));
    EXPECT_TRUE(pictureMoves(cells[0]));
    saveScreen("pc_search_16.png");
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcPanesEndToEnd, TheLivePanesSetupOpensTheRemoteSetupToolConnected)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    const QString tool = moduleFolder() + QStringLiteral("/KZRemoteBackup");
    ASSERT_TRUE(QFile::exists(tool));
    const ToolsEnd end(tool);
    QWidget* live = openLive();
    ASSERT_NE(live, nullptr);
    // the test's user is the one the pane offers the remote setup to
    QAbstractButton* setup = liveButton(live, u"LIVE_MAIN_SETUP");
    ASSERT_NE(setup, nullptr);
    QTest::mouseClick(setup, Qt::LeftButton);
    std::vector<pid_t> tools;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(tools = toolProcesses(tool)).empty(); }, 20000));
    ASSERT_EQ(tools.size(), 1u);
    // the password goes through the tool's standard input only
    EXPECT_EQ(commandLineOf(tools[0]),
              (QStringList{tool, QStringLiteral("/ip=127.0.0.1"), QStringLiteral("/port=%1").arg(m_port),
                           QStringLiteral("/user=") + QLatin1String(kUser), QStringLiteral("/setup=true")}));
    // logged in with it, the tool's setup window is connected to the recorder and has its pages
    const auto logged = [&](const char* line) {
        return QTest::qWaitFor([&] { return suiteLog().contains(line); }, 30000);
    };
    EXPECT_TRUE(logged("SetupNotify - Connect (0)")) << suiteLog().right(3000).constData();
    EXPECT_TRUE(logged("SetupNotify - SetupLoad")) << suiteLog().right(3000).constData();
    EXPECT_TRUE(end.endAll());
}

TEST_F(PcPanesEndToEnd, TheSearchPanesSaveBacksUpTheRepeatRange)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!searchBuilt()) GTEST_SKIP() << "the search display library is not built";
    const QString tool = moduleFolder() + QStringLiteral("/KZRemoteBackup");
    ASSERT_TRUE(QFile::exists(tool));
    const ToolsEnd end(tool);
    QWidget* search = openSearch();
    ASSERT_NE(search, nullptr);
    auto* timeline = timelineOf(search);
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->barCount() > 0; }, 40000));
    ASSERT_TRUE(play(search));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->cursorSecond() >= 0; }, 30000));

    CButtonCtrl* save = paneButton(search, kSearchSave);
    ASSERT_NE(save, nullptr);
    // a repeat range dragged with the right button around the play cursor pauses the play; save then starts the
    // backup tool for the range (a drag or click while the pane is busy is made again)
    std::vector<pid_t> tools;
    for (int i = 0; i < 5 && tools.empty(); ++i) {
        const int x = std::clamp(timeline->secondToX(timeline->cursorSecond()), 0, timeline->width() - 6);
        const int y = timeline->rowTop(0) + 1;
        QTest::mousePress(timeline, Qt::RightButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(timeline, Qt::RightButton, Qt::NoModifier, QPoint(x + 5, y));
        if (!QTest::qWaitFor([&] { return save->buttonEnabled(); }, 5000)) continue;
        QTest::mouseClick(save, Qt::LeftButton);
        if (QTest::qWaitFor([&] { return !(tools = toolProcesses(tool)).empty(); }, 5000)) break;
    }
    ASSERT_GE(timeline->repeatStartSecond(), 0);
    ASSERT_GT(timeline->repeatEndSecond(), timeline->repeatStartSecond());
    ASSERT_EQ(tools.size(), 1u);
    const auto epoch = [](const SYSTEMTIME& t) {
        return QDateTime(QDate(t.wYear, t.wMonth, t.wDay), QTime(t.wHour, t.wMinute, t.wSecond), Qt::LocalTime)
            .toSecsSinceEpoch();
    };
    const qint64 st = epoch(timeline->secondsToTime(timeline->repeatStartSecond()));
    const qint64 et = epoch(timeline->secondsToTime(timeline->repeatEndSecond()));
    const QStringList line = commandLineOf(tools[0]);
    EXPECT_EQ(line, (QStringList{tool, QStringLiteral("/name=127.0.0.1"), QStringLiteral("/ip=127.0.0.1"),
                                 QStringLiteral("/port=%1").arg(m_port),
                                 QStringLiteral("/user=") + QLatin1String(kUser), QStringLiteral("/tch=8"),
                                 QStringLiteral("/st=%1").arg(st), QStringLiteral("/et=%1").arg(et)}));
    // its backup dialog is open (it holds the file export's lock from then on)
    EXPECT_TRUE(QTest::qWaitFor([] { return win::NamedLock::isHeld(u"File Export"); }, 30000));
    EXPECT_FALSE(suiteLog().contains("RemoteBackup login failed")) << suiteLog().right(3000).constData();
    ASSERT_TRUE(end.endAll());

    // the same command line, with the password, backs the range up: the tool's dialog in this process
    RemoteBackupArgs args = parseCommandLine(line.mid(1));
    args.passwd = QStringLiteral(DVR_ADMIN_PASSWORD);
    const QString drive = m_root.path() + QStringLiteral("/drive");
    ASSERT_TRUE(QDir().mkpath(drive));
    setDriveLister([&] { return std::vector<DriveInfo>{{drive, 600ll << 20, 900ll << 20}}; });
    CRemoteAccessLibrary lib;
    ASSERT_TRUE(lib.load(modulePath(QStringLiteral("Vessk.dll"))).empty());
    QStringList told;
    {
        CKZRemoteBackupDlg dlg(lib, args, QString());
        CKZRemoteBackupDlg::Hooks hooks;
        hooks.ask = [](QWidget*, const QString&) { return true; };
        hooks.tell = [&](QWidget*, const QString& text, bool) { told << text; };
        dlg.setHooks(hooks);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.days().empty(); }, 30000));
        for (int i = 0; i < 8; ++i) dlg.channelBox(i)->setChecked(true);
        dlg.backup();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 30000));
    }
    lib.unload();
    setDriveLister(nullptr);
    EXPECT_EQ(told, QStringList{QStringLiteral("Backup Complete !!!")});
    const QString file =
        drive + QDateTime::fromSecsSinceEpoch(st).toString(QStringLiteral("/yyyyMMddhhmmss")) + QStringLiteral(".exe");
    EXPECT_GT(QFileInfo(file).size(), 0) << qPrintable(QDir(drive).entryList().join(QLatin1Char(' ')));
}

TEST_F(PcEndToEnd, AWrongPasswordAsksForTheLoginAndTermEndsEverything)
{
    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
    const QString file = m_root.path() + QStringLiteral("/page.txt");
    writeFile(file, script(QStringLiteral("wrong")).toUtf8());
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    HostProgram host(moduleFolder() + QStringLiteral("/oxwyn-host"),
                     {QStringLiteral("--file"), file, QStringLiteral("--answer-dialogs")});
    ASSERT_TRUE(host.process().waitForStarted(5000));
    ASSERT_TRUE(host.saw("script done")) << host.out().constData();
    if (livePaneBuilt()) {
        // the live pane refuses the login and asks the control for a new one
        EXPECT_TRUE(host.saw("dialog 201 Login")) << host.out().constData();
    }

    QElapsedTimer clock;
    clock.start();
    host.process().terminate();
    m_recorder.terminate();
    ASSERT_TRUE(host.process().waitForFinished(5000));
    ASSERT_TRUE(m_recorder.waitForFinished(std::max<qint64>(1, 5000 - clock.elapsed())));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(host.process().exitCode(), 0);
    EXPECT_TRUE(host.out().contains("ended, threads 1\n")) << host.out().constData();
    EXPECT_EQ(m_recorder.exitStatus(), QProcess::NormalExit);
}

// make pc-run's page: no user in the script, so the log-in dialog asks; one TERM while it asks ends the page
TEST_F(PcEndToEnd, TermWhileTheLoginDialogAsksEndsThePage)
{
    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
    HostProgram host(moduleFolder() + QStringLiteral("/oxwyn-host"),
                     {QStringLiteral("--script"), QStringLiteral("ServerType=\"Embedded\""), QStringLiteral("--script"),
                      QStringLiteral("SetServerInfo2(\"127.0.0.1\", %1, %1, \"\", \"\", 1)").arg(m_port),
                      QStringLiteral("--script"), QStringLiteral("ConnectServer()")});
    ASSERT_TRUE(host.process().waitForStarted(5000));
    ASSERT_TRUE(host.saw("dialog 201 Login")) << host.out().constData();
    host.process().terminate();
    ASSERT_TRUE(host.process().waitForFinished(5000)) << host.out().constData();
    EXPECT_EQ(host.process().exitCode(), 0);
    EXPECT_TRUE(host.out().contains("ended, threads 1\n")) << host.out().constData();
}
