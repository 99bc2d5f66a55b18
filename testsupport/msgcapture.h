#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects Qt's debug and warning output while it lives (one at a time, GUI thread).
class MsgCapture
{
public:
    MsgCapture()
    {
        s_self = this;
        m_prev = qInstallMessageHandler(&MsgCapture::handle);
    }
    ~MsgCapture()
    {
        qInstallMessageHandler(m_prev);
        s_self = nullptr;
    }

    QStringList debug;
    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        (type == QtDebugMsg || type == QtInfoMsg ? s_self->debug : s_self->warnings).append(msg);
    }
    inline static MsgCapture* s_self = nullptr;
    QtMessageHandler m_prev = nullptr;
};
