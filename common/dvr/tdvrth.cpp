#include "dvr/tdvrth.h"

#include "dvr/dvrtrace.h"

TDvrTh::TDvrTh(QObject* parent) : QThread(parent) {}

TDvrTh::~TDvrTh()
{
    wait();
}

void TDvrTh::readyForrun(int mode, const QString& name)
{
    dvrTrace("TDvrTh::readyForrun.. mode:%d \n", mode);
    quit();
    m_mode = mode;
    m_name = name;
}

void TDvrTh::run()
{
    dvrTrace("TDvrTh::run.. m_mode:%d\n", m_mode);
}
