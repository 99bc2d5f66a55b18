#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>
#include <cstdint>

// Steps the pan-tilt-zoom preset tours of the cameras about once a second on its own thread; a child of the bridge.
class TPtztourth : public QThread
{
    Q_OBJECT
public:
    struct Tour {
        int32_t driver;
        int32_t running;
        int32_t tourOn;
        int32_t addr;
        int32_t dwell;
        int32_t presets[32];
        int32_t index;
        int32_t countdown;
    };

    explicit TPtztourth(QObject* parent);
    ~TPtztourth() override;

    void resetTour(int ch);
    void stopTour();
    int hasTour();

protected:
    void run() override;

private:
    QMutex m_lock; // guards m_tour
    Tour m_tour[20]{};
    std::atomic<int> m_run{0};
};
