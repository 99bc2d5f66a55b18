// The PC suite end to end: the recorder on the simulated device (8 cameras, 30 days of history, the network service)
// as a process of its own; the web-page control found through the registry file, shown and scripted by the page
// (the host's own code, and the oxwyn-host program), with the real display libraries, connectors, engines, codec and
// renderer in a module folder.
#include "pagehost.h"
#include "pagescript.h"
#include "pcsandbox.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"
#include "win/profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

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
        writeFile(m_dvrRoot + QStringLiteral("/dvr/dalsim.ini"), "cameras=8\nhistory=30\nnet=on\nnet_port=0\n");
        writeFile(m_dvrRoot + QStringLiteral("/dvr/board_ok.txt"), "");
        QProcess user;
        user.setProcessEnvironment(recorderEnvironment());
        user.start(QStringLiteral(DVR_PCUSER), {QLatin1String(kUser)});
        ASSERT_TRUE(user.waitForFinished(20000));
        ASSERT_EQ(user.exitCode(), 0) << user.readAllStandardError().constData();

        m_recorder.setProcessEnvironment(recorderEnvironment());
        // the recorder's own trace goes to a file of the case
        m_recorder.setStandardOutputFile(m_root.path() + QStringLiteral("/recorder.log"));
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

        // the PC files beside the control (the process's one dvrwin.so stays where it is)
        const QDir pc(QStringLiteral(DVR_PC_DIR));
        for (const QFileInfo& fi : pc.entryInfoList(QDir::Files)) {
            if (fi.fileName() == QLatin1String("dvrwin.so")) continue;
            ASSERT_TRUE(installFromPc(fi.fileName())) << qPrintable(fi.fileName());
        }
        ASSERT_TRUE(QFile::link(pc.filePath(QStringLiteral("res")), moduleFolder() + QStringLiteral("/res")));

        // a modal dialog is noted and closed, so that none blocks the case
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                const auto* box = qobject_cast<QMessageBox*>(d);
                m_dialogs << d->windowTitle() + (box ? QLatin1Char('|') + box->text() : QString());
                d->reject();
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
    // the pane's visible displays: the renderer's windows
    static std::vector<QWidget*> shownDisplays(QWidget* pane)
    {
        std::vector<QWidget*> out;
        if (!pane) return out;
        for (QWidget* w : pane->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() == pane && wnd::hwndOf(w) && w->width() > 100) out.push_back(w);
        return out;
    }

    QString m_dvrRoot;
    QString m_savedCurrent;
    int m_port = 0;
    QProcess m_recorder;
    std::unique_ptr<PageHost> m_host;
    QTimer m_closer;
    QStringList m_dialogs; // the modal dialogs that showed: title, and a message box's text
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
    const QByteArray screens = qgetenv("DVR_SCREENS_DIR");
    if (!screens.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(screens));
        EXPECT_TRUE(control()->grab().save(QString::fromLocal8Bit(screens) + QStringLiteral("/pc_live.png")));
    }
    // the control's end takes every thread of the panes and connectors with it
    m_host->releaseControl();
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() <= threadsBefore; }, 5000))
        << threadCount() << " threads, " << threadsBefore << " before";
}

TEST_F(PcEndToEnd, TheSearchButtonSwitchesToTheSearchPane)
{
    if (!livePaneBuilt()) GTEST_SKIP() << "the live pane is a stand-in";
    if (!QFile::exists(QStringLiteral(DVR_PC_DIR "/Oxwyn.Search.Display.so")))
        GTEST_SKIP() << "the search display library is not built";
    QWidget* live = openLive();
    ASSERT_NE(live, nullptr);
    char16_t text[128] = {};
    const std::u16string strings = modulePath(QStringLiteral("Oxwyn.String.ini"));
    GetPrivateProfileStringW(u"LIVE_MAIN_STRING", u"LIVE_MAIN_SEARCH", u"", text, 128, strings.c_str());
    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : live->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->toolTip() == QString::fromStdU16String(text)) button = b;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return searchPane(live) && searchPane(live)->isVisible(); }, 10000));
    EXPECT_FALSE(live->isVisible());
    QWidget* search = searchPane(live);
    EXPECT_EQ(search->size(), control()->size().expandedTo(QSize(1000, 720)));
    // and back to the live pane, whose pictures come again
    SendMessageW(m_host->controlWindow(), UM_CHANGE_PANE, 1, 0);
    EXPECT_TRUE(live->isVisible());
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(m_dialogs.isEmpty()) << qPrintable(m_dialogs.join(QLatin1Char('/')));
}

TEST_F(PcEndToEnd, AWrongPasswordAsksForTheLoginAndTermEndsEverything)
{
    ASSERT_EQ(registerControlFile(QStringLiteral("Oxwyn.so"), true), S_OK);
    const QString file = m_root.path() + QStringLiteral("/page.txt");
    writeFile(file, script(QStringLiteral("wrong")).toUtf8());
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess host;
    host.setProcessEnvironment(childEnvironment(QProcessEnvironment::systemEnvironment()));
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(moduleFolder() + QStringLiteral("/oxwyn-host"),
               {QStringLiteral("--file"), file, QStringLiteral("--report"), QStringLiteral("--answer-dialogs")});
    ASSERT_TRUE(host.waitForStarted(5000));
    QByteArray out;
    const auto saw = [&](const char* line) {
        return QTest::qWaitFor(
                   [&] {
                       out += host.readAllStandardOutput();
                       return out.contains(line) || host.state() == QProcess::NotRunning;
                   },
                   20000) &&
               out.contains(line);
    };
    ASSERT_TRUE(saw("script done")) << out.constData();
    if (livePaneBuilt()) {
        // the live pane refuses the login and asks the control for a new one
        EXPECT_TRUE(saw("dialog 201 Login")) << out.constData();
    }

    QElapsedTimer clock;
    clock.start();
    host.terminate();
    m_recorder.terminate();
    ASSERT_TRUE(host.waitForFinished(5000));
    ASSERT_TRUE(m_recorder.waitForFinished(std::max<qint64>(1, 5000 - clock.elapsed())));
    EXPECT_LT(clock.elapsed(), 5000);
    out += host.readAllStandardOutput();
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_TRUE(out.contains("ended, threads 1\n")) << out.constData();
    EXPECT_EQ(m_recorder.exitStatus(), QProcess::NormalExit);
}
