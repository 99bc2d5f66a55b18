/*
 * Each camera's tour is a record that loadTour fills from the settings, armTour sets going and
 * resetTour halts. The thread walks the records in pass, then sleeps on m_wake until the interval
 * is over or endLoop clears m_run. loadTour leaves a tour halted, so armTour has to follow it
 * before a preset is sent. m_lock covers the records and m_runLock the stop flag, and no method
 * holds both at once.
 */
#include "dvr/tptztourth.h"

#include "dvr/dvrprops.h"
#include "dvr/dvrtrace.h"

#include "app/optionlists.h"
#include "app/props_alarm.h"

#include <algorithm>
#include <chrono>
#include <cstring>

TPtztourth::TPtztourth(QObject* parent) : QThread(parent) {}

TPtztourth::~TPtztourth()
{
    // the settings may be gone by now: only the loop is ended
    endLoop();
}

bool TPtztourth::cameraRange(int ch, int* from, int* to) const
{
    const int videos = std::min<int>(dvrprops::videos(1), Cameras);
    if (ch >= 0) {
        if (ch >= videos) return false;
        *from = ch;
        *to = ch + 1;
    } else {
        *from = 0;
        *to = videos;
    }
    return true;
}

int TPtztourth::dwellOf(int durIdx)
{
    return g_obj.config ? g_obj.config->getvaluefromindex(IDX_DATA_PTZ_DWELL, durIdx) : 0;
}

void TPtztourth::loadTour(int ch)
{
    const auto* preset = dvrprops::section<IDX_PROP_PRESET>(1);
    const auto* ptz = dvrprops::section<IDX_PROP_PTZ>(1);
    std::lock_guard<std::mutex> lock(m_lock);
    // Cleared before the sections are checked, so a camera whose settings cannot be read is left
    // with driver 0 and no tour.
    if (ch < 0)
        std::memset(m_tour, 0, sizeof m_tour);
    else if (ch < Cameras)
        std::memset(&m_tour[ch], 0, sizeof m_tour[ch]);
    int from = 0, to = 0;
    if (!preset || !ptz || !cameraRange(ch, &from, &to)) return;
    for (int c = from; c < to; ++c) {
        Tour& t = m_tour[c];
        const PtzCameraEntry& p = ptz->cam[c];
        const PresetCameraEntry& e = preset->cam[c];
        // The name may fill its field with no terminating zero, so its length is bounded by the
        // field.
        const QByteArray driver(p.driver, int(strnlen(p.driver, sizeof p.driver)));
        t.driver = findDriver(driver.constData());
        if (t.driver <= 0) continue;
        setAddr(p.addr, t.driver, p.baud, e.speedpan + 1, e.speedtilt + 1);
        t.dwell = dwellOf(e.dur);
        t.running = 0;
        t.tourOn = e.tourOn;
        t.addr = p.addr;
        t.index = 0;
        t.countdown = t.dwell;
        int n = 0;
        // Unset and switched-off entries are dropped and the rest close up: 4, 0, 9 with both
        // presets on becomes 4, 9, and the cleared zero after them ends the list.
        for (int16_t s : e.seq)
            if (s > 0 && s <= kPresets && e.preset[s - 1].on) t.presets[n++] = s;
    }
}

int TPtztourth::hasTour()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const Tour& t : m_tour)
        if (t.driver > 0 && t.tourOn && t.presets[0] > 0) return 1;
    return 0;
}

void TPtztourth::armTour(int ch)
{
    const auto* preset = dvrprops::section<IDX_PROP_PRESET>(1);
    int from = 0, to = 0;
    if (!preset || !cameraRange(ch, &from, &to)) return;
    std::lock_guard<std::mutex> lock(m_lock);
    for (int c = from; c < to; ++c) {
        Tour& t = m_tour[c];
        if (t.driver <= 0) continue;
        t.dwell = t.countdown = dwellOf(preset->cam[c].dur);
        t.index = 0;
        t.running = t.tourOn ? 1 : 0;
    }
}

void TPtztourth::resetTour(int ch)
{
    const auto* preset = dvrprops::section<IDX_PROP_PRESET>(1);
    int from = 0, to = 0;
    if (!cameraRange(ch, &from, &to)) return;
    std::lock_guard<std::mutex> lock(m_lock);
    for (int c = from; c < to; ++c) {
        Tour& t = m_tour[c];
        if (preset) t.dwell = t.countdown = dwellOf(preset->cam[c].dur);
        t.index = 0;
        t.running = 0;
    }
}

void TPtztourth::startTour()
{
    if (isRunning()) return;
    {
        std::lock_guard<std::mutex> lock(m_runLock);
        // Set before start(), or run() could find 0 and leave at once.
        m_run = 1;
    }
    start();
}

void TPtztourth::endLoop()
{
    {
        // Changing the flag under the lock keeps the wake from falling between the loop's check
        // and its sleep.
        std::lock_guard<std::mutex> lock(m_runLock);
        m_run = 0;
        m_wake.notify_all();
    }
    if (QThread::currentThread() != this) wait();
}

void TPtztourth::stopTour()
{
    endLoop();
    resetTour(-1);
}

TPtztourth::Tour TPtztourth::tour(int ch)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return ch >= 0 && ch < Cameras ? m_tour[ch] : Tour{};
}

void TPtztourth::pass(int videos)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (int c = 0; c < std::min<int>(videos, Cameras); ++c) {
        Tour& t = m_tour[c];
        if (!t.running || !t.tourOn) continue;
        int p = 0;
        // A preset is sent only on the first pass of its dwell: with a dwell of 3 the countdown
        // goes 3, 2, 1, and the third pass moves on to the next entry. A dwell of 0 sends one on
        // each pass.
        if (t.countdown == t.dwell && t.index >= 0 && t.index < ListSize) {
            p = t.presets[t.index];
            if (p > 0) gotoPreset(t.addr, p - 1);
        }
        if (--t.countdown <= 0) {
            ++t.index;
            t.countdown = t.dwell;
            if (t.index >= ListSize || t.presets[t.index] <= 0) t.index = 0;
        }
        dvrTrace("=======ptz thread run[%d]=%d==========", c, p);
    }
}

void TPtztourth::run()
{
    const int videos = dvrprops::videos(1);
    std::unique_lock<std::mutex> lock(m_runLock);
    while (m_run) {
        // Released so endLoop can clear the flag during a pass.
        lock.unlock();
        pass(videos);
        lock.lock();
        // a stop wakes the wait at once
        m_wake.wait_for(lock, std::chrono::milliseconds(m_passMs.load()), [this] { return !m_run; });
    }
    dvrTrace("TPtztourth::run exit\n");
}
