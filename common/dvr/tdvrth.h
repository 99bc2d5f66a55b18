#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class QIODevice;
class TDVRAPI;

// Runs one long job of the bridge at a time (event-log export, configuration export, firmware upgrade) on its own
// thread; a child of the bridge, which it reaches through its parent.
class TDvrTh : public QThread
{
    Q_OBJECT
public:
    enum { ModeSaveLog = 2, ModeExportConf = 3, ModeUpgrade = 4, ModeNone = 5 };

    explicit TDvrTh(QObject* parent);
    ~TDvrTh() override;

    // GUI thread. Prepares the next job; refused (false, nothing changed) while a job runs.
    bool readyForrun(int mode, const QString& name);
    int mode() const { return m_mode; }
    // Ends the job for the program's ending: asks it to stop (a firmware install is abandoned before its new set is
    // complete and finished after), cuts its last hold short and waits for it; the thread can take a job again
    // afterwards. GUI thread.
    void stop();
    // How long the job's last status text stays before the job ends (3000 ms).
    void setHoldTime(int ms) { m_holdMs = ms; }

    // A user-typed export name or a name found on the medium: a plain file name ("/", NUL, "." and ".." refused).
    static bool plainName(const QString& name);

protected:
    void run() override;

private:
    TDVRAPI* api() const;
    void status(int textId);
    void status(const QString& text);
    // Releases the backup medium when asked and holds the last status text; a stop of the thread cuts the hold
    // short.
    void endJob(bool releaseMedium);
    // The export's target under "/backup", or empty when the name is refused or the target is taken (the failure
    // text is then shown).
    QString exportTarget();
    void exportConf();
    void saveLog();
    // Writes the lines of the log file at productPath into out; false on a failed read or write.
    bool writeLogLines(const QString& productPath, QIODevice* out);
    void upgrade();
    // Copies, checks and unpacks under temporary names, then puts the new set in place with the version last; the
    // failure text id or 0. A stop asked before the new set is complete leaves the installed set as it was.
    int installFirmware();
    // Copies a regular file of the medium and flushes the copy; false (stopped, refused or short) otherwise.
    bool copyFromMedium(const QString& from, const QString& to);
    // Unpacks "./upgrade" of the firmware into folder and flushes it; false without a plain installer there.
    bool unpackInstaller(const QString& firmware, const QString& folder);
    // Sets the bridge's upgrade flag; restarts the encoder when nothing was installed.
    void finishUpgrade(bool installed);

    std::atomic<int> m_mode{ModeNone};
    QString m_name;
    std::atomic<int> m_holdMs{3000};
    // standard types, which ThreadSanitizer can see
    std::mutex m_holdLock;          // guards m_stop for the hold's wait
    std::condition_variable m_wake; // the destructor ends the hold
    bool m_stop = false;
};
