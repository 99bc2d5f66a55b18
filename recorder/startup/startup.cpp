#include "startup/startup.h"

#include "app/caps.h"
#include "app/gobj.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "main/tsetupth.h"
#include "main/ttestwnd.h"
#include "root/dvrpath.h"
#include "startup/signalquit.h"
#include "toolkit/tbackgrnd.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

StartupSeams::StartupSeams()
    : daemonize(&TDVRAPI::daemonize), runMainLoop([](TMain&) { return QApplication::exec(); }),
      runBoardTest([](TTestWnd& dialog) { return dialog.exec(); }), waitForPowerOff(&SignalQuit::wait)
{
}

Ending decideEnding(int upgrade, int poweroff)
{
    if (upgrade) return Ending::Upgrade;
    return poweroff ? Ending::PowerOff : Ending::CleanUp;
}

bool startFirmwareInstaller()
{
    return QProcess::startDetached(
        dvrPath(QStringLiteral("/dvr/upgrade")),
        {dvrPath(QStringLiteral("/dvr/fwr")), QStringLiteral("skip_crc_check"), QStringLiteral("reboot")});
}

int runRecorder(int argc, char** argv, const StartupSeams& seams)
{
    if (seams.daemonize(argc, argv) < 0) return 0;
    TDVRAPI::initProcess();
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);

    // The font database is filled before the fonts come in: a font added to an empty database is read again when the
    // database fills, and reading the large CJK faces is most of what adding fonts costs.
    {
        const QFontDatabase filled;
    }
    for (const char* font : {":/tahomabd.ttf", ":/H2GTRE.TTF", ":/simhei.ttf", ":/mspgothic.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(font));
    // the font folder, for window systems whose font database does not read it
    const QDir folder(dvrPath(QStringLiteral("/dvr")));
    for (const QString& f : folder.entryList(
             {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(folder.filePath(f));

    g_obj.string = new TString;
    g_obj.res = new TRes;
    g_obj.res->load(QCoreApplication::applicationDirPath() + QStringLiteral("/img_res.png"));
    QApplication::setStyle(g_obj.res->style());
    TDVRAPI::initVideoType();

    DeviceRecord device;
    makeDeviceRecord(&device); // tzone comes back empty
    std::strncpy(device.tzone, "GMT+09:00 Seoul", sizeof device.tzone - 1);
    const QString path = QString::asprintf("/dvr/%s-%s.conf", device.oem, device.model);

    g_obj.config = new TConfig(path, &device);
    g_obj.config->save(-1);

    if (!QFile::exists(dvrPath(QStringLiteral("/dvr/board_ok.txt")))) {
        g_obj.backgrnd = new TBackgrnd(nullptr, 0, QSize(1280, 720));
        g_obj.backgrnd->move(0, 0);
        g_obj.backgrnd->show();
        g_api.alphaFill(0, 0, 1280, 720, 0);
        auto* dialog = new TTestWnd(nullptr, 0, QSize(496, 456)); // lives until the process ends
        g_obj.testWnd = dialog;
        g_obj.testWnd->move(392, 132);
        auto quit = std::make_unique<SignalQuit>([dialog] { dialog->reject(); });
        dialog->init(argc, argv);
        seams.runBoardTest(*dialog);
        quit.reset();
        app.reset();
        return 0;
    }

    const auto* osd = props::section<IDX_PROP_OSD>(1);
    g_obj.string->setLanguage(QString::fromUtf8(osd->lang, int(strnlen(osd->lang, sizeof osd->lang))), QString());

    VoutCaps vout;
    std::memset(&vout, 0, sizeof vout);
    TDVRAPI::getCaps(nullptr, nullptr, &vout);
    // the last entry of the output sizes; an empty table leaves the screen size unset
    const int last = std::min(vout.res2_count, int(std::size(vout.res2_w))) - 1;
    const QSize screen = last >= 0 ? QSize(vout.res2_w[last], vout.res2_h[last]) : QSize(-1, -1);
    qDebug("screen size cx:%d cy:%d\n", screen.width(), screen.height());
    g_obj.res->setScreenSize(screen);

    auto main = std::make_unique<TMain>(nullptr, 14, screen, TMain::Build::AfterFirstPaint);
    auto quit = std::make_unique<SignalQuit>([&main] { main->sl_shutdown(); });
    main->show();
    const int result = seams.runMainLoop(*main);
    // The apply, job and tour threads read the settings, the texts and the bridge: they end before any of these
    // is torn down, and before the ending reads the upgrade flag the job sets. A settings request under way is
    // finished, so that it is saved whole.
    if (main->setupth()) main->setupth()->finish();
    g_api.stopThreads();

    // a firmware accepted by the bridge (from the medium or the network) is installed whatever the window noted;
    // an install still under way when the loop ended is finished or abandoned first
    g_api.finishJobs();
    const Ending ending = decideEnding(main->exitUpgrade() || g_api.jobs().upgradeStarted, main->exitPowerOff());
    if (ending == Ending::PowerOff) {
        seams.waitForPowerOff();
        return result;
    }
    if (ending == Ending::Upgrade) {
        qDebug("main.. upgrade!!\n");
        if (!startFirmwareInstaller()) qWarning("main: the firmware installer did not start");
    }
    delete g_obj.string;
    g_obj.string = nullptr;
    delete g_obj.res;
    g_obj.res = nullptr;
    delete g_obj.config;
    g_obj.config = nullptr;
    quit.reset();
    main.reset();
    app.reset();
    return result;
}
