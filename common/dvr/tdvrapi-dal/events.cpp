// The event log writer.
#include "dvr/tdvrapi.h"

#include "app/tlog.h"

#include <QMutexLocker>

void TDVRAPI::writeLog(unsigned type, const char* text, const char* contents)
{
    if (!m_log) return;
    QMutexLocker lock(m_log->mutex());
    m_log->log_write(type, text, contents);
}
