// Writes PNG pictures of the on-screen windows and controls in their states into a folder, offscreen, for review.
// Usage: screengallery <output folder>
#include "gallery.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

// One line per module.
const ScreenModule kModules[] = {
    skinScreens,      toolkitScreens, keyboardScreens, mainScreens, listScreens,
    boardtestScreens, loginScreens,   ptzScreens,      zoomScreens,
    pcScreens,
};

// The windows trace their steps with qDebug; the gallery prints only what it wrote and real warnings.
static void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtDebugMsg) return;
    fprintf(stderr, "%s\n", qPrintable(msg));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietDebug);
    Q_INIT_RESOURCE(recorder_lang);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    g_obj.string = new TString;
    g_obj.res = new TRes;
    g_obj.res->load(QStringLiteral(DVR_SKIN_PNG));
    QApplication::setStyle(g_obj.res->style());

    Gallery gallery(out);
    for (ScreenModule module : kModules) module(gallery);
    for (const QString& path : gallery.written()) printf("%s\n", qPrintable(path));
    QApplication::setStyle(QStringLiteral("Windows"));
    delete g_obj.res;
    delete g_obj.string;
    g_obj.res = nullptr;
    g_obj.string = nullptr;
    return 0;
}
