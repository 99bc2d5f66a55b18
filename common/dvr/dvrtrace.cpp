#include "dvr/dvrtrace.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstdarg>

void dvrTrace(const char* fmt, ...)
{
    // the trace is formatted only when it goes anywhere
    if (!QLoggingCategory::defaultCategory()->isDebugEnabled()) return;
    va_list ap;
    va_start(ap, fmt);
    QByteArray line = QString::vasprintf(fmt, ap).toUtf8();
    va_end(ap);
    if (line.endsWith('\n')) line.chop(1);
    qDebug("%s", line.constData());
}
