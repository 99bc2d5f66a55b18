// The PC suite's live pane as a user sees it: the real display library, connector, engine and renderer from the PC
// output folder, connected to the simulated recorder's network service, in 4, 9 and 16 cells, then with a paused
// channel and the pan-tilt-zoom preset dialog open.
#include "gallery.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <functional>
#include <vector>

namespace
{

using CreateProc = QWidget* (*)(QWidget*, int);
using Connect2Proc = BOOL (*)(const char16_t*, int, const char16_t*, const char16_t*, int);
using DisconnectProc = void (*)();
using DrawCountProc = int (*)(HWND);

// Runs the event loop until done() holds and gives false once more than ms milliseconds have
// passed without it. The condition is tested before the clock, so one that already holds succeeds
// at once. Paint events and timers of this thread get their turn inside the loop, which a plain
// sleep would not give them.
bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Tells the video cells from the pane's other children by what they have in common: a direct
// child, visible, with a window handle, wider than 60 pixels and not a push button. The result
// keeps the order of the pane's child list, and the channel picked by index further down depends
// on that.
std::vector<QWidget*> shownCells(QWidget* pane)
{
    std::vector<QWidget*> out;
    for (QWidget* w : pane->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && wnd::hwndOf(w) && w->width() > 60 && !qobject_cast<QPushButton*>(w)) out.push_back(w);
    return out;
}

// Searches at any depth, unlike shownCells, and takes the first visible button with exactly this
// tool tip. Gives null when there is none, and the callers then leave out the click.
QPushButton* buttonWithTip(QWidget* pane, const QString& tip)
{
    for (QPushButton* b : pane->findChildren<QPushButton*>())
        if (b->toolTip() == tip && b->isVisible()) return b;
    return nullptr;
}

} // namespace

void livePaneScreens(Gallery& g)
{
    const QString pc = QStringLiteral(DVR_PC_DIR);
    QTemporaryDir root;
    // Kept so that the end of the function can put the caller's setting back.
    const QByteArray oldRoot = qgetenv("DVR_ROOT");
    const QString oldCurrent = QDir::currentPath();
    for (const char* dir : {"dvr", "tmp", "backup", "var/volatile"}) QDir(root.path()).mkpath(dir);
    qputenv("DVR_ROOT", QFile::encodeName(root.path()));
    QFile ini(root.path() + QStringLiteral("/dvr/dalsim.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return;
    // Port 0 names no fixed port; the one in use is read back with dalsim::netPort() when the pane
    // connects.
    ini.write("cameras=16\nnet=on\nnet_port=0\n");
    ini.close();
    dalsim::reset();
    dalsim::setTickInterval(3600 * 1000);
    if (DalInit() != 0) return;
    DalSetUserInfo(0, "admin", "1234", 31, 0xFFFF, 0xFFFF);
    // The pane logs in as this user, so the name and password must stay equal to those passed to
    // connect2.
    DalSetUserInfo(1, "TECH", "1234", 31, 0xFFFF, 0xFFFF);
    DalSetAppInfo("SIM-16", 0x02010503);
    if (DalStart() == 0) {
        // the control's folder is the PC folder, and it is the current folder
        win::setProgramFolder(pc.toStdU16String());
        HMODULE lib = LoadLibraryW((pc + QStringLiteral("/Oxwyn.Live.Display.dll")).toStdU16String().c_str());
        HMODULE renderer = LoadLibraryW((pc + QStringLiteral("/Skelvra_VS2010.dll")).toStdU16String().c_str());
        auto create = reinterpret_cast<CreateProc>(GetProcAddress(lib, "Create"));
        auto connect2 = reinterpret_cast<Connect2Proc>(GetProcAddress(lib, "Connect2"));
        auto disconnect = reinterpret_cast<DisconnectProc>(GetProcAddress(lib, "Disconnect"));
        auto drawCount = reinterpret_cast<DrawCountProc>(GetProcAddress(renderer, "SkelvraSim_DrawCount"));
        // after loading: the program's own path may be relative to the folder it started in
        QDir::setCurrent(pc);
        QWidget host;
        host.setWindowTitle(QStringLiteral("Oxwyn Live"));
        host.resize(1024, 768);
        wnd::WidgetWindow hostWindow(&host);
        hostWindow.create();
        host.show();
        // The pane is made only when the entry points used to connect and to count draws were
        // found; a null pane skips all the pictures.
        QWidget* pane = create && connect2 && drawCount ? create(&host, 2) : nullptr;
        if (pane && connect2(u"127.0.0.1", dalsim::netPort(), u"TECH", u"1234", 1)) {
            // A layout counts as ready when exactly this many cells are shown and each has been
            // drawn at least 10 times. The cells are looked up again on each pass because a layout
            // change alters which ones are visible. After 20 seconds the wait fails and that
            // picture is skipped.
            auto drawn = [&](size_t cells) {
                return waitFor([&] {
                    const std::vector<QWidget*> shown = shownCells(pane);
                    if (shown.size() != cells) return false;
                    for (QWidget* c : shown)
                        if (drawCount(wnd::hwndOf(c)) < 10) return false;
                    return true;
                });
            };
            if (drawn(4)) g.shot(QStringLiteral("livepane_4cells"), &host);
            const struct {
                const char* tip;
                size_t cells;
                const char* name;
            } layouts[] = {{"9 screens", 9, "livepane_9cells"}, {"16 screens", 16, "livepane_16cells"}};
            for (const auto& l : layouts) {
                // The button and cell searches accept only visible widgets, and a child is visible
                // only while its host is.
                host.show();
                if (QPushButton* b = buttonWithTip(pane, QString::fromLatin1(l.tip)))
                    QTest::mouseClick(b, Qt::LeftButton);
                if (drawn(l.cells)) g.shot(QString::fromLatin1(l.name), &host);
            }
            // channel 6 paused, the preset dialog open beside the buttons
            host.show();
            const std::vector<QWidget*> cells = shownCells(pane);
            // Index 5 is the sixth cell, so at least six must be shown.
            if (cells.size() > 5) QTest::mouseClick(cells[5], Qt::LeftButton, {}, QPoint(20, 20));
            if (QPushButton* b = buttonWithTip(pane, QStringLiteral("Pause"))) QTest::mouseClick(b, Qt::LeftButton);
            if (QPushButton* b = buttonWithTip(pane, QStringLiteral("Preset"))) QTest::mouseClick(b, Qt::LeftButton);
            settle(10);
            QDialog* preset = pane->findChild<QDialog*>(QStringLiteral("12005"));
            // Grabbing the host leaves out the dialog, which is a window of its own, so its
            // picture is painted in below.
            QImage shot = host.grab().toImage();
            if (preset && preset->isVisible()) {
                // With the host 1024 wide, the dialog's left edge lands at 1024 - 330 = 694 in
                // host coordinates.
                preset->move(host.mapToGlobal(QPoint(host.width() - 330, 236)));
                settle(3);
                QPainter p(&shot);
                const QPoint at = host.mapFromGlobal(preset->mapToGlobal(QPoint(0, 0)));
                p.drawImage(at, preset->grab().toImage());
                p.setPen(QColor(0x2F, 0x7B, 0xD0));
                // The frame lies just outside the dialog: for one 300 wide at x 694, the lines
                // fall on 693 and 994, while the dialog covers 694 to 993.
                p.drawRect(QRect(at, preset->size()).adjusted(-1, -1, 0, 0));
            }
            g.save(QStringLiteral("livepane_paused_preset"), shot);
            if (preset) preset->hide();
            disconnect();
        }
        if (lib) FreeLibrary(lib); // the pane and its connector end here
        if (renderer) FreeLibrary(renderer);
        hostWindow.destroy();
        win::setProgramFolder(std::u16string());
        QDir::setCurrent(oldCurrent);
    }
    DalStop();
    DalExit();
    dalsim::reset();
    // An unset variable and an empty one both read as empty here, and both end up unset.
    if (oldRoot.isEmpty())
        qunsetenv("DVR_ROOT");
    else
        qputenv("DVR_ROOT", oldRoot);
}
