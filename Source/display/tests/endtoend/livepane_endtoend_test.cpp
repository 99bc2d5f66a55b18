// The live pane as the web-page control uses it: the real library, connector, engine, codec and renderer loaded
// from the module folder, against the simulated recorder's network service (net=on).
#include "live/liveexports.h"
#include "panedisplays.h"
#include "pcsandbox.h"
#include "simrecorder.h"
#include "skelvra/widgetwindow.h"
#include "win/loader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace
{

// the control's window: a widget window that records what the pane sends it
class HostWindow
{
public:
    // The widget is declared before the window, so m_window gets the address of a finished widget
    // and is destroyed before it. The handler notes the first parameter of UM_CHANGE_PANE and
    // answers 0 to whatever arrives.
    HostWindow()
        : m_window(&m_widget, [this](UINT m, WPARAM w, LPARAM) {
              if (m == UM_CHANGE_PANE) changePane.push_back(static_cast<int>(w));
              return LRESULT(0);
          })
    {
        m_widget.resize(1024, 768);
        m_window.create();
        m_widget.show();
    }
    QWidget* widget() { return &m_widget; }
    std::vector<int> changePane;

private:
    QWidget m_widget;
    wnd::WidgetWindow m_window;
};

using DrawCountProc = int (*)(HWND);

// A failed ASSERT in SetUp ends it early, yet TearDown still runs. The handles therefore start as
// null and TearDown tests them before freeing.
class LivePaneEndToEnd : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        ASSERT_TRUE(recorder.start(m_root.path()));
        port = recorder.port;
        // Installed under their .so names, while the loads below ask for .dll names; the loader
        // has to match the two.
        for (const char* f :
             {"Oxwyn.Live.Display.so", "Oxwyn.Live.Link.so", "Velnor.Live.so", "Velnor.Live.Q7C.Quomb.so", "Brantle.so",
              "Kescale.so", "Skelvra_VS2010.so", "Oxwyn.Image.q7c.ini", "Oxwyn.Image.ini", "Oxwyn.String.ini",
              "Oxwyn.Display.ini", "Oxwyn.Config.ini", "ciLogo.gif"})
            ASSERT_TRUE(installFromPc(QString::fromLatin1(f))) << f;
        ASSERT_TRUE(QFile::link(QStringLiteral(DVR_PC_DIR "/res"), moduleFolder() + QStringLiteral("/res")));
        library = LoadLibraryW(modulePath(QStringLiteral("Oxwyn.Live.Display.dll")).c_str());
        ASSERT_NE(library, nullptr);
        create = reinterpret_cast<LiveCreateProc>(GetProcAddress(library, "Create"));
        connect = reinterpret_cast<LiveConnectProc>(GetProcAddress(library, "Connect"));
        disconnect = reinterpret_cast<LiveDisconnectProc>(GetProcAddress(library, "Disconnect"));
        ASSERT_TRUE(create && connect && disconnect);
        // Loaded from the same path for its SkelvraSim_DrawCount export, which tells how many
        // pictures were drawn to a given window.
        renderer = LoadLibraryW(modulePath(QStringLiteral("Skelvra_VS2010.dll")).c_str());
        drawCount = reinterpret_cast<DrawCountProc>(GetProcAddress(renderer, "SkelvraSim_DrawCount"));
        ASSERT_NE(drawCount, nullptr);
        // the control makes its folder the current one (after loading: the program's own path may be relative)
        m_savedCurrent = QDir::currentPath();
        QDir::setCurrent(moduleFolder());
    }
    void TearDown() override
    {
        // The library goes while the host, the parent given to its pane, still exists. The
        // recorder stops after both, and the current folder is set back before the sandbox is torn
        // down.
        if (library) FreeLibrary(library);
        if (renderer) FreeLibrary(renderer);
        host.reset();
        recorder.stop();
        QDir::setCurrent(m_savedCurrent);
        PcSandbox::TearDown();
    }

    SimRecorder recorder;
    int port = 0;
    HMODULE library = nullptr, renderer = nullptr;
    LiveCreateProc create = nullptr;
    LiveConnectProc connect = nullptr;
    LiveDisconnectProc disconnect = nullptr;
    DrawCountProc drawCount = nullptr;
    std::unique_ptr<HostWindow> host = std::make_unique<HostWindow>();

private:
    QString m_savedCurrent;
};

} // namespace

TEST_F(LivePaneEndToEnd, ConnectsLogsInAndShowsMovingPicturesInFourCells)
{
    QWidget* pane = create(host->widget(), 2);
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(connect(u"127.0.0.1", port, u"admin", u"s3cret"), TRUE);
    // The list of cells is read once below, so the wait for four shown cells must come first.
    ASSERT_TRUE(until([&] { return shownDisplays(pane).size() == 4; }));
    const std::vector<QWidget*> cells = shownDisplays(pane);
    // Each of the four cells must reach three draws; one cell at 2 keeps the wait going even if
    // the others are far ahead.
    ASSERT_TRUE(until([&] {
        for (QWidget* c : cells)
            if (drawCount(wnd::hwndOf(c)) < 3) return false;
        return true;
    }));
    // the pictures move: a later look at a cell differs
    const QImage before = cells[0]->grab().toImage();
    ASSERT_TRUE(until([&] { return cells[0]->grab().toImage() != before; }));
    // sixteen cells: every camera's pictures come
    QPushButton* sixteen = nullptr;
    // The button is known by its tooltip alone. With no match the pointer stays null and the
    // assert stops the test before the click.
    for (QPushButton* b : pane->findChildren<QPushButton*>())
        if (b->toolTip() == QStringLiteral("16 screens")) sixteen = b;
    ASSERT_NE(sixteen, nullptr);
    QTest::mouseClick(sixteen, Qt::LeftButton);
    ASSERT_TRUE(until([&] { return shownDisplays(pane).size() == 16; }));
    const std::vector<QWidget*> all = shownDisplays(pane);
    // The result is kept instead of asserted at once, so that after a timeout the loop below can
    // still name the cells that have fewer than two draws.
    const bool allDrawn = until([&] {
        for (QWidget* c : all)
            if (drawCount(wnd::hwndOf(c)) < 2) return false;
        return true;
    });
    for (QWidget* c : all) EXPECT_GE(drawCount(wnd::hwndOf(c)), 2) << c->objectName().toStdString();
    EXPECT_TRUE(allDrawn);
    disconnect();
}

TEST_F(LivePaneEndToEnd, AWrongPasswordShowsTheRefusal)
{
    QStringList boxes;
    QTimer closer;
    // A modal box runs its own event loop, which holds up the code that opened it. The timer fires
    // inside that loop, notes the title and text and closes the box. It starts before connect,
    // since the box may open during that call.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(20);
    QWidget* pane = create(host->widget(), 2);
    ASSERT_NE(pane, nullptr);
    // The return value is not checked: the refusal is read from the box and from the message to
    // the host.
    connect(u"127.0.0.1", port, u"admin", u"wrong");
    ASSERT_TRUE(until([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("DVR|Login failed.")});
    ASSERT_TRUE(until([&] { return !host->changePane.empty(); }));
    // Comparing whole lists also fails on a repeat: a second message would give {7, 7}.
    EXPECT_EQ(host->changePane, std::vector<int>{7});
    EXPECT_TRUE(shownDisplays(pane).empty());
}
