#include "dvr/tptztourth.h"

TPtztourth::TPtztourth(QObject* parent) : QThread(parent) {}

TPtztourth::~TPtztourth()
{
    stopTour();
}

void TPtztourth::resetTour(int ch)
{
    QMutexLocker lock(&m_lock);
    for (int i = 0; i < 20; ++i)
        if (ch < 0 || ch == i) m_tour[i].running = 0;
}

void TPtztourth::stopTour()
{
    m_run = 0;
    requestInterruption();
    wait();
}

int TPtztourth::hasTour()
{
    QMutexLocker lock(&m_lock);
    for (const Tour& t : m_tour)
        if (t.running) return 1;
    return 0;
}

void TPtztourth::run()
{
    m_run = 1;
    while (m_run && !isInterruptionRequested()) QThread::msleep(100);
}
