#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class TMain;

// The settings-apply thread: copies the edit copy of the settings over the live one for one page, for the whole
// setup (OK) or back (CANCEL), saves what differed and pushes it to the device; also imports a configuration file
// and sets the factory defaults into the edit copy. One request per start; the main window queues the others.
// The run holds the bridge's settings lock throughout. Every step that touches a window, the main window's members
// or the settings copies runs on the GUI thread, the thread waiting for it: the GUI thread keeps reading the
// settings while a run goes on, so the copies change only where it runs. The device pushes run on the thread.
class TSetupth : public QThread
{
    Q_OBJECT
public:
    enum { Sections = 34 };

    explicit TSetupth(TMain* parent);
    ~TSetupth() override;

    // Stores the request; the caller starts the thread afterwards. GUI thread, never while a run is going.
    void setFlag(int flag, const QString& val1, int val2, const QString& text);
    // 1 when a section that the encoder must be stopped for is marked changed.
    static int encChanged(const int* changed);
    // Makes the main window redo the setup previews from the edit copy.
    void reapplyLive();
    // Ends a run that waits for the GUI thread without running its step; the destructor uses it.
    void abandon();
    // The program's ending, on the GUI thread once its event loop has returned: a run under way goes on to its end,
    // its GUI steps run here, so that its request is saved whole (one not begun is not saved at all).
    void finish();
    // After the thread has ended: orders everything the run did before what the caller does next (our own lock,
    // which ThreadSanitizer sees, unlike QThread::wait).
    void endSync();

    // The request of the last run (a page id, 1 OK, 2 CANCEL, 78 import, 79 defaults).
    int flag() const { return m_flag; }
    // The last run changed the network address section.
    bool addrChanged() const { return m_addrChanged != 0; }

protected:
    void run() override;

private:
    // Runs f on the GUI thread and waits for it.
    void onGui(const std::function<void()>& f);
    int applySection(int idx, int save = 1);
    void applyPage(int flag);
    void applyAll(bool ok);
    // The thread's own steps after a section's push: the output and the windows' layout, the main window's OSD
    // flag, the clock of an OK, the log-in of a changed user list.
    void pushDisplay();
    void osdStep();
    void timeStep();
    void userStep();
    void removedUserCheck();
    void resetTimeDiff();
    void importConf();
    void setDefaults();
    // After a whole new edit copy: the previews, the output resolution res and the screen follow it.
    void restart(int res);
    template <typename T> T& newer(int idx) { return *reinterpret_cast<T*>(m_new[idx].data()); }
    template <typename T> T& older(int idx) { return *reinterpret_cast<T*>(m_old[idx].data()); }

    // The table of the pages' sections and how each reaches the device (tsetupth.cpp).
    struct SectionRow;
    static const SectionRow kSections[];
    static const SectionRow* rowOf(int idx);

    // Tests reach the fields through testsupport/setupthpeer.h.
    friend class TSetupthPeer;

    int m_flag = 0;
    QString m_val1; // the file name of an import
    int m_val2 = 0;
    QString m_text;
    std::atomic<int> m_addrChanged{0};
    // the wait before a run starts
    int m_startDelayMs = 500;
    TMain* m_main;
    QObject* m_gui; // lives in the GUI thread: the target of the GUI steps
    QByteArray m_new[Sections];
    QByteArray m_old[Sections];
    std::mutex m_guiLock;
    std::condition_variable m_guiDone;
    // a GUI step was posted: finish() runs it (guarded by m_guiLock)
    std::condition_variable m_guiPosted;
    bool m_posted = false;
    std::atomic<bool> m_abandon{false};
    // the run's OK (not CANCEL) and whether it set the clock, for the steps of applyAll
    bool m_ok = false;
    bool m_timeSet = false;
};
