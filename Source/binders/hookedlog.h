#pragma once

// A library's log call over a log binder of its own, each line also handed to a hook the tests set. Any thread;
// never fails. Keep one in a function's static, made on first use, so that the library's static start-up can log.

#include "binders/cloglibrary.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <string>

class HookedLog
{
public:
    using Hook = void (*)(int level, const QString& line);

    void setHook(Hook hook)
    {
        QMutexLocker lock(&m_hookLock);
        m_hook = hook;
    }
    void write(const char16_t* source, int level, const QString& line)
    {
        const std::u16string text = line.toStdU16String();
        Log(m_binder, source, level, u"%s", text.c_str());
        QMutexLocker lock(&m_hookLock);
        if (m_hook) m_hook(level, line);
    }
    // the narrow-text call of the binder
    void writeA(const char* source, int level, const QByteArray& line)
    {
        LogA(m_binder, source, level, "%s", line.constData());
        QMutexLocker lock(&m_hookLock);
        if (m_hook) m_hook(level, QString::fromUtf8(line));
    }

private:
    CLogLibrary m_binder;
    QMutex m_hookLock; // guards m_hook
    Hook m_hook = nullptr;
};
