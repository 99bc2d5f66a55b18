// The remote setup window that Vessk draws into the remote backup tool's 800 x 600 dialog: its Layout, Colour,
// Information and Configuration pages, filled as a 16-camera recorder answers them.
#include "gallery.h"

#include "conftext.h"
#include "setuprecords.h"
#include "setupwindow.h"

#include "app/tproperty.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstring>

namespace
{

// The settings file of a fresh 16-camera recorder, with a few cameras named and one colour changed.
QByteArray recorderConfiguration()
{
    // Value-initialised so that the fields not set below are zero; the two strings are copied in
    // with their terminators.
    DeviceRecord d{};
    std::strcpy(d.model, "SIM-16");
    std::strcpy(d.oem, "Q7");
    d.version = 1021;
    d.videos = 16;
    d.audios = 4;
    d.users = 8;
    d.frames = 480;
    // The directory lasts until the return, so the property file's path stays valid while it is
    // used; only the text leaves the function.
    QTemporaryDir dir;
    TProperty p(dir.filePath(QStringLiteral("Q7-SIM-16.conf")), &d);
    p.write(-1);
    vessk::ConfText conf;
    conf.parse(p.fileText());
    const char* names[] = {"Entrance", "Lobby", "Car park", "Loading bay", "Office", "Stairs", "Warehouse", "Gate"};
    // The keys count from zero with two digits: "Entrance" goes to name00 and "Gate" to name07.
    // Names from name08 on stay as the fresh settings have them.
    for (int i = 0; i < 8; ++i)
        conf.set(QStringLiteral("CAMERA"), QStringLiteral("name%1").arg(i, 2, 10, QLatin1Char('0')),
                 QLatin1String(names[i]));
    // Index 03 matches the 3 passed to the colour page below, so that picture is taken on the
    // changed entry.
    conf.set(QStringLiteral("COLOR"), QStringLiteral("data03"), QStringLiteral("62 55 48 50"));
    return conf.text();
}

} // namespace

void remoteSetupScreens(Gallery& g)
{
    // The dialog is on the stack and is the parent of the layout and the window, so both are
    // deleted with it.
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Remote Setup"));
    dialog.resize(800, 600);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* w = new vessk::SetupWindow(nullptr, QStringLiteral("admin@192.168.0.20:9000"), &dialog);
    layout->addWidget(w);
    w->setEnd([](int) {});
    w->showLayoutState({2, 1});
    w->showConfiguration(recorderConfiguration());

    vessk::NetStatus net;
    // The counts agree with the client list below: two Watch, one Search and one Setup make its
    // four entries.
    net.mac = QStringLiteral("00:1A:2B:3C:4D:5E");
    net.live = 2;
    net.search = 1;
    net.setup = 1;
    net.clients = QStringList{QStringLiteral("192.168.0.31(Watch)"), QStringLiteral("192.168.0.44(Watch)"),
                              QStringLiteral("192.168.0.31(Search)"), QStringLiteral("192.168.0.20(Setup)")};
    w->showNetStatus(net);
    vessk::StorageStatus strg;
    strg.usage = 37.4;
    strg.type = QStringLiteral("Recording");
    // Gigabytes times 1024. The totals are the sums over the disks: 1398 + 0 used, 1863 + 1863 =
    // 3726 in all; the DVD drive adds nothing.
    strg.usedMb = 1398 * 1024;
    strg.totalMb = 3726 * 1024;
    strg.disks = {{QStringLiteral("Recording"), 1398 * 1024, 1863 * 1024},
                  {QStringLiteral("Recording"), 0, 1863 * 1024},
                  {QStringLiteral("DVD-RW (HL-DT-ST GH24NSD1)"), 0, 0}};
    w->showStorage(strg);

    g.shot(QStringLiteral("pc_remote_setup_layout"), &dialog, [&] { w->openPage(QStringLiteral("layout")); });
    g.shot(QStringLiteral("pc_remote_setup_colour"), &dialog, [&] { w->openPage(QStringLiteral("colour"), 3); });
    g.shot(QStringLiteral("pc_remote_setup_information"), &dialog, [&] { w->openPage(QStringLiteral("info")); });
    g.shot(QStringLiteral("pc_remote_setup_configuration"), &dialog, [&] {
        w->openPage(QStringLiteral("config"));
        // Looked up by object name after the page is opened; if the list or an exact "USER" entry
        // is not found, the selection stays as it is.
        if (auto* groups = dialog.findChild<QListWidget*>(QStringLiteral("configGroups"))) {
            const auto found = groups->findItems(QStringLiteral("USER"), Qt::MatchExactly);
            if (!found.isEmpty()) groups->setCurrentItem(found.first());
        }
    });
}
