#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdint>

// Steps the pan-tilt-zoom preset tours of the cameras about once a second on its own thread; a child of the bridge.
// The tour records are shared with the GUI and settings-apply threads under one lock.
class TPtztourth : public QThread
{
    Q_OBJECT
public:
    enum { Cameras = 20, ListSize = 32 };

    struct Tour {
        int32_t driver; // driver index; 0 or less: no tour
        int32_t running;
        int32_t tourOn;
        int32_t addr;
        int32_t dwell;             // seconds (passes) per preset
        int32_t presets[ListSize]; // preset numbers 1..32 in tour order, 0 after the last
        int32_t index;             // entry due
        int32_t countdown;
    };

    explicit TPtztourth(QObject* parent);
    ~TPtztourth() override;

    // Rebuilds the record of camera ch, or of every camera when ch < 0, from the live PRESET and PTZ sections.
    void loadTour(int ch);
    // 1 when some camera can tour: a driver, its tour flag and a preset list that is not empty.
    int hasTour();
    void armTour(int ch);
    void resetTour(int ch);
    // Starts the loop unless it runs.
    void startTour();
    // Ends the loop and stops every camera's tour; returns once the thread has ended.
    void stopTour();
    // One pass over the cameras: counts each touring camera's dwell down and sends the preset that is due.
    void pass(int videos);
    Tour tour(int ch);
    // Time between passes (1000 ms).
    void setPassInterval(int ms) { m_passMs = ms; }

protected:
    void run() override;

private:
    // the cameras a step covers: ch alone when it is one, else all of the board's
    bool cameraRange(int ch, int* from, int* to) const;
    static int dwellOf(int durIdx);
    // ends the loop and waits for the thread
    void endLoop();
    // The device calls of a tour (common/dvr/tdvrapi-dal/ptztour.cpp): the driver of a name (0 or less: none), a
    // camera's address and speeds, and going to preset index (0-based).
    static int findDriver(const char* name);
    static void setAddr(int addr, int driver, int baud, int panSpeed, int tiltSpeed);
    static void gotoPreset(int addr, int index);

    // standard lock types, which ThreadSanitizer can see
    std::mutex m_lock; // guards m_tour
    Tour m_tour[Cameras]{};
    std::mutex m_runLock;           // guards the wait between passes with m_run
    std::condition_variable m_wake; // stopTour wakes the loop
    std::atomic<int> m_run{0};
    std::atomic<int> m_passMs{1000};
};
