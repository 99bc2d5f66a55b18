/*
 * Binds the steps of the start-up to the real device bridge, toolkit and windows: recorderMain
 * passes a ProgramSteps to runRecorder, which works through them. The steps share the window
 * members, so a create step has to come before the show, exec, init and flag steps that
 * dereference its window. One SignalQuit member serves both the main window and the test window,
 * ending the first through sl_shutdown and the second through reject.
 */
#include "main/recordermain.h"

#include "app/appmain.h"
#include "main/signalquit.h"
#include "toolkit/tbackgrnd.h"
#include "dvr/tdvrapi.h"
#include "main/tmain.h"
#include "toolkit/tres.h"
#include "toolkit/tstyle.h"
#include "main/ttestwnd.h"

#include <QApplication>

namespace
{

// Start-up steps on the device bridge and the real windows.
class ProgramSteps : public StartupSteps
{
public:
    int daemonize(int argc, char** argv) override { return TDVRAPI::daemonize(argc, argv); }
    void initProcess() override { TDVRAPI::initProcess(); }
    std::unique_ptr<QApplication> createApplication(int& argc, char** argv) override
    {
        // QApplication keeps a reference to argc, so the caller's own variable must arrive here,
        // not a copy.
        return std::make_unique<QApplication>(argc, argv);
    }
    TRes* createRes() override { return new TRes; }
    void loadRes(TRes* res, const QString& path) override { res->load(path); }
    void applyStyle(TRes* res) override { QApplication::setStyle(res->style()); }
    void setScreenSize(TRes* res, const QSize& size) override { res->setScreenSize(size); }
    void deleteRes(TRes* res) override { delete res; }
    void initVideoType() override { TDVRAPI::initVideoType(); }

    void createMainWindow(const QSize& size) override
    {
        m_main = std::make_unique<TMain>(nullptr, 14, size);
        m_quit = std::make_unique<SignalQuit>([this] { m_main->sl_shutdown(); });
    }
    void showMainWindow() override { m_main->show(); }
    int exec() override { return QApplication::exec(); }
    int upgradeFlag() override { return m_main->m_exitUpgrade; }
    int powerOffFlag() override { return m_main->m_exitPowerOff; }
    void destroyMainWindow() override
    {
        // The handler's callback dereferences m_main, so the handler goes before the window.
        m_quit.reset();
        m_main.reset();
    }
    void sleepForever() override
    {
        // Does not return; the sleep keeps the loop from spinning.
        for (;;) TDVRAPI::msleep(1);
    }

    QWidget* createBackground() override { return new TBackgrnd(nullptr, 0, QSize(1280, 720)); }
    void alphaFill(int x, int y, int w, int h, int alpha) override { g_api.alphaFill(x, y, w, h, alpha); }
    QWidget* createTestWnd() override
    {
        m_test = new TTestWnd(nullptr, 0, QSize(496, 456));
        m_quit = std::make_unique<SignalQuit>([this] { m_test->reject(); });
        return m_test;
    }
    void initTestWnd(int argc, char** argv) override { m_test->init(argc, argv); }
    int execTestWnd() override { return m_test->exec(); }

private:
    std::unique_ptr<TMain> m_main;
    // Declared after m_main, so that it is also destroyed first when steps goes out of scope.
    std::unique_ptr<SignalQuit> m_quit;
    TTestWnd* m_test = nullptr; // lives until the process ends
};

} // namespace

int recorderMain(int argc, char** argv)
{
    ProgramSteps steps;
    return runRecorder(argc, argv, steps);
}
