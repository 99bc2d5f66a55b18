// Writes PNG pictures of the on-screen windows and controls in their states into a folder, offscreen, for review.
// Usage: screengallery <output folder>
#include "gallery.h"

#include "app/gobj.h"
#include "app/tstring.h"
#include "toolkit/tres.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include <cstdio>

// One line per module: first the screens a user reaches, from the walk, then the toolkit's control sheets.
const ScreenModule kWalkModules[] = {walkScreens,     setupScreens,        boardtestScreens, networkScreens,
                                     netSetupScreens, setupDisplayScreens, recordScreens,    zoneScreens,
                                     linksScreens,    systemScreens,       storageScreens,   dtUserScreens};
// The PC tools' windows, drawn in the application's own style as the PC programs show them.
const ScreenModule kPcModules[] = {remoteSetupScreens};
const ScreenModule kSheetModules[] = {skinScreens, toolkitScreens, keyboardScreens, listScreens, pcScreens,
                                      kzRemoteBackupScreens, searchPaneScreens};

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

    Gallery gallery(out);
    // the PC live pane first, over a simulated recorder of its own (before the walks have used the device layer)
    livePaneScreens(gallery);
    for (ScreenModule module : kPcModules) module(gallery);
    for (ScreenModule module : kWalkModules) module(gallery);

    // the sheets draw with the program's fonts and its own font choice (the English interface)
    const QDir fonts(QStringLiteral(DVR_FONT_DIR));
    for (const QString& f : fonts.entryList(QDir::Files)) QFontDatabase::addApplicationFont(fonts.filePath(f));
    g_obj.string = new TString;
    g_obj.string->setLanguage(QStringLiteral("English"), QString());
    g_obj.res = new TRes;
    g_obj.res->load(QStringLiteral(DVR_SKIN_PNG));
    QApplication::setStyle(g_obj.res->style());

    for (ScreenModule module : kSheetModules) module(gallery);
    for (const QString& path : gallery.written()) printf("%s\n", qPrintable(path));
    QApplication::setStyle(QStringLiteral("Windows"));
    delete g_obj.res;
    delete g_obj.string;
    g_obj.res = nullptr;
    g_obj.string = nullptr;
    return gallery.missed().isEmpty() ? 0 : 1;
}
