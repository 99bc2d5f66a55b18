#include "dvr/dvrtrace.h"

#include <QString>
#include <QtGlobal>

#include <cstdarg>

void dvrTrace(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    QByteArray line = QString::vasprintf(fmt, ap).toUtf8();
    va_end(ap);
    if (line.endsWith('\n')) line.chop(1);
    qDebug("%s", line.constData());
}
