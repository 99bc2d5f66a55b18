#pragma once

#include <QSize>
#include <QWidget>

// The main window: full screen, window id 14. Owns the run's ending flags, which main reads after the event loop.
// GUI thread.
class TMain : public QWidget
{
    Q_OBJECT
public:
    TMain(QWidget* parent, int id, const QSize& size);
    ~TMain() override;

    int m_id = 0;
    int m_exitUpgrade = 0;  // start the firmware installer at the end
    int m_exitPowerOff = 0; // wait for the power to go, without clean-up

public slots:
    // Stops the device layer and ends the application's event loop.
    void sl_shutdown();
    // Starts the device layer: its options and capabilities, then every settings section pushed to it.
    void sl_initDvr();

protected:
    // The first show starts the device layer 500 ms later.
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};
