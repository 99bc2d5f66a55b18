/*
 * Runs the recorder from detaching to shutdown. runRecorder fills g_obj step by step, since later
 * steps read what earlier ones put there, and leaves work above this library to the StartupSteps
 * it is given. It then takes one of two roads, the board test or the main window, and after the
 * main event loop decideEnding picks between sleeping, upgrading and plain clean-up.
 */
#include "app/appmain.h"

#include "app/caps.h"
#include "root/dvrpath.h"
#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <iterator>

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

int runRecorder(int argc, char** argv, StartupSteps& steps)
{
    if (steps.daemonize(argc, argv) < 0) return 0;
    steps.initProcess();
    std::unique_ptr<QApplication> app = steps.createApplication(argc, argv);

    // Loaded after the application object exists, as the font database needs it; a font that fails
    // to load does not stop the start.
    for (const char* font : {":/tahomabd.ttf", ":/H2GTRE.TTF", ":/simhei.ttf", ":/mspgothic.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(font));

    g_obj.string = new TString;
    g_obj.res = steps.createRes();
    steps.loadRes(g_obj.res, QCoreApplication::applicationDirPath() + QStringLiteral("/img_res.png"));
    steps.applyStyle(g_obj.res);
    steps.initVideoType();

    DeviceRecord device;
    makeDeviceRecord(&device);
    std::memset(device.tzone, 0, sizeof device.tzone);
    // strncpy adds no terminator when the text fills the count, so the last byte, already zero, is
    // left out of it.
    std::strncpy(device.tzone, "GMT+09:00 Seoul", sizeof device.tzone - 1);
    const QString path = QString::asprintf("/dvr/%s-%s.conf", device.oem, device.model);

    g_obj.config = new TConfig(path, &device);
    g_obj.config->save(-1);

    if (!QFile::exists(dvrPath(QStringLiteral("/dvr/board_ok.txt")))) {
        g_obj.backgrnd = steps.createBackground();
        g_obj.backgrnd->move(0, 0);
        g_obj.backgrnd->show();
        steps.alphaFill(0, 0, 1280, 720, 0);
        g_obj.testWnd = steps.createTestWnd();
        g_obj.testWnd->move(392, 132);
        steps.initTestWnd(argc, argv);
        steps.execTestWnd();
        app.reset();
        return 0;
    }

    const auto* osd = static_cast<const OsdProp*>(g_obj.config->getproperty(IDX_PROP_OSD, 1));
    // The language text may fill its whole field without a terminator, so strnlen bounds the read.
    g_obj.string->setLanguage(QString::fromUtf8(osd->lang, int(strnlen(osd->lang, sizeof osd->lang))), QString());

    VoutCaps vout;
    std::memset(&vout, 0, sizeof vout);
    fetchCaps(nullptr, nullptr, &vout);
    // the last entry of the output sizes; an empty table leaves the screen size unset
    const int last = std::min(vout.res2_count, int(std::size(vout.res2_w))) - 1;
    // With res2_count 3 the size at index 2 is taken; a count above the table's length is cut to
    // the table.
    const QSize screen = last >= 0 ? QSize(vout.res2_w[last], vout.res2_h[last]) : QSize(-1, -1);
    qDebug("screen size cx:%d cy:%d\n", screen.width(), screen.height());
    steps.setScreenSize(g_obj.res, screen);

    steps.createMainWindow(screen);
    steps.showMainWindow();
    const int result = steps.exec();

    const Ending ending = decideEnding(steps.upgradeFlag(), steps.powerOffFlag());
    if (ending == Ending::PowerOff) {
        steps.sleepForever();
        return result;
    }
    if (ending == Ending::Upgrade) {
        qDebug("main.. upgrade!!\n");
        if (!startFirmwareInstaller()) qWarning("main: the firmware installer did not start");
    }
    // The application object goes last, after the main window, because Qt widgets must not outlive
    // it. An upgrade comes through here too, as the detached installer runs on by itself.
    delete g_obj.string;
    g_obj.string = nullptr;
    if (g_obj.res) steps.deleteRes(g_obj.res);
    g_obj.res = nullptr;
    delete g_obj.config;
    g_obj.config = nullptr;
    steps.destroyMainWindow();
    app.reset();
    return result;
}
