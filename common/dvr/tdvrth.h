#pragma once

#include <QString>
#include <QThread>

// Runs one long job of the bridge at a time (event-log export, configuration export, firmware upgrade) on its own
// thread; a child of the bridge, which it reaches through its parent.
class TDvrTh : public QThread
{
    Q_OBJECT
public:
    enum { ModeSaveLog = 2, ModeExportConf = 3, ModeUpgrade = 4, ModeNone = 5 };

    explicit TDvrTh(QObject* parent);
    ~TDvrTh() override;

    void readyForrun(int mode, const QString& name);
    int mode() const { return m_mode; }

protected:
    void run() override;

private:
    int m_mode = ModeNone;
    QString m_name;
    int m_fwrValid = 0;
};
