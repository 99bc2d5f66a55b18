#pragma once

// The backup dialog: logs in to the recorder through Vessk, lets the user pick channels, a day, a time range and a
// drive, estimates the size and writes the range into a file in the drive's root, with progress, cancel and errors.
// Lives on the window thread; Vessk's notifications come on its own thread and are posted here.

#include "KZRemoteBackup/ckzremotebackupapp.h"
#include "KZRemoteBackup/cremoteaccesslibrary.h"
#include "KZRemoteBackup/drives.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimeEdit;
namespace win
{
class NamedLock;
}

class CKZRemoteBackupDlg : public QDialog
{
public:
    // Control ids; each control's object name is "ctl<id>".
    enum Id {
        IdDriveLabel = 1007,
        IdDrives = 1010,
        IdSpace = 1001,
        IdSizeLabel = 1013,
        IdSize = 1012,
        IdEstimation = 7417,
        IdTimeLabel = 1008,
        IdDate = 7413,
        IdFrom = 7414,
        IdTo = 7415,
        IdChannels = 1009,
        IdFirstChannel = 7376,
        IdSelectAll = 7416,
        IdStatus = 7411,
        IdPercent = 7418,
        IdProgress = 7409,
        IdFileType = 1014,
        IdBackup = 7410,
        IdOpen = 101,
        IdOk = 1,
    };
    static constexpr int kChannelBoxes = 32;
    static constexpr int kShownBoxes = 20; // boxes 21 to 32 are never shown
    static constexpr int kMsgDisconnect = 1125;

    // The questions and messages the dialog shows; tests answer them.
    struct Hooks {
        // OK/Cancel question: true for OK
        std::function<bool(QWidget* parent, const QString& text)> ask;
        // information (false) or error (true) message with the caption "File Export"
        std::function<void(QWidget* parent, const QString& text, bool error)> tell;
        // opens a folder in the file manager
        std::function<void(const QString& folder)> openFolder;
    };

    CKZRemoteBackupDlg(const CRemoteAccessLibrary& lib, const RemoteBackupArgs& args, const QString& textIni,
                       QWidget* parent = nullptr);
    ~CKZRemoteBackupDlg() override;

    void setHooks(Hooks hooks);
    // runs once, when the dialog first shows (the program's ready line)
    void setShownHook(std::function<void()> hook) { m_shownHook = std::move(hook); }

    QWidget* control(int id) const;
    QCheckBox* channelBox(int index) const; // 0-based
    QString text(const char* key, const char* english) const;

    // what the tests and the gallery read
    bool running() const { return m_running; }
    int totalSteps() const { return m_totalSteps; }
    int64_t estimatedSize() const { return m_estimatedSize; }
    bool sizeChecked() const { return m_sizeChecked; }
    const std::vector<VesskDay>& days() const { return m_days; }

    // the buttons' actions (also what the keys and clicks run)
    void estimation();
    void backup();
    void pressOk();
    void selectAll();
    // a notification as if it came from the library (the window thread)
    void onNotify(int type, int value);

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    static int notifyFromLibrary(void* context, int type, int value);
    // the notifications, one each (value as the library gave it)
    void onConnected(int value);
    void onDisconnected(int value);
    void onJobStarted(int value);
    void onJobFinished(int value);
    void onDayList(int value);
    void onProgress(int value);
    void onEstimationStarted(int value);
    void onEstimationFinished(int value);
    void onSize(int value);
    void buildControls();
    void loadTexts();
    void fillDrives();
    void selectDrive(int index);
    void showSpace();
    void showSizeAndCheck();
    bool jobSetup();
    void enableAll(bool on);
    void showFailure();
    void backupError();
    void resetAfterJob();
    void startSession();
    void setPercent(int step);
    void deleteCreatedFile();

    const CRemoteAccessLibrary& m_lib;
    RemoteBackupArgs m_args;
    QString m_textIni;
    Hooks m_hooks;
    std::function<void()> m_shownHook;
    bool m_shown = false;
    std::unique_ptr<win::NamedLock> m_exportLock;

    VESSK_HANDLE m_handle = nullptr;
    std::vector<DriveInfo> m_drives;
    int m_selectedDrive = -1;
    QString m_driveRoot;
    std::vector<VesskDay> m_days;
    uint32_t m_channelMask = 1;
    int m_from = 0, m_to = 0;
    int m_totalSteps = 0;
    int m_currentStep = 0;
    int64_t m_estimatedSize = 0;
    bool m_sizeChecked = false;
    bool m_running = false;
    std::atomic<long> m_stopRequested{0};
    QString m_createdFile; // the file of the running backup, once the library has created it

    QComboBox* m_driveList = nullptr;
    QLabel* m_space = nullptr;
    QLineEdit* m_size = nullptr;
    QPushButton* m_estimation = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_fromEdit = nullptr;
    QTimeEdit* m_toEdit = nullptr;
    QGroupBox* m_channels = nullptr;
    std::vector<QCheckBox*> m_boxes;
    QPushButton* m_selectAll = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_percent = nullptr;
    QProgressBar* m_progress = nullptr;
    QComboBox* m_fileType = nullptr;
    QPushButton* m_backup = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_ok = nullptr;
};
