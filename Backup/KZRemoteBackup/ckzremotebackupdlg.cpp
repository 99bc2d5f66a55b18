/*
 * Runs a backup session as a loop between buttons and library notifications. The constructor
 * builds the controls and then starts login and connection; from there each notification is queued
 * to the window thread and dispatched by onNotify to its handler. Estimation and backup both pass
 * through jobSetup, which needs the day list that an earlier notification filled. The running
 * flag, the stop flag, the step total and the created file's path link the button actions to the
 * handlers that finish them, and resetAfterJob brings the dialog back to idle.
 */
#include "KZRemoteBackup/ckzremotebackupdlg.h"

#include "KZRemoteBackup/kzlog.h"
#include "win/namedlock.h"
#include "win/profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const char kSection[] = "FILEEXPORT";

// Gives the second of the day, the unit jobSetup hands to the library: 13:05:09 becomes 46800 +
// 300 + 9 = 47109.
int secondsOf(const QTime& t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

// Cancel is the question's default button, so pressing Enter without reading does not confirm a
// cancel or a deletion.
CKZRemoteBackupDlg::Hooks defaultHooks()
{
    CKZRemoteBackupDlg::Hooks h;
    h.ask = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, QStringLiteral("File Export"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Ok;
    };
    h.tell = [](QWidget* parent, const QString& text, bool error) {
        if (error)
            QMessageBox::critical(parent, QStringLiteral("File Export"), text);
        else
            QMessageBox::information(parent, QStringLiteral("File Export"), text);
    };
    h.openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    return h;
}

} // namespace

// Keeps a reference to the library object, which must therefore outlive the dialog. The session
// starts last, because its replies act on controls, texts and flags that have to be in place by
// then.
CKZRemoteBackupDlg::CKZRemoteBackupDlg(const CRemoteAccessLibrary& lib, const RemoteBackupArgs& args,
                                       const QString& textIni, QWidget* parent)
    : QDialog(parent), m_lib(lib), m_args(args), m_textIni(textIni), m_hooks(defaultHooks())
{
    // the search pane's export check finds the tool by this lock while the dialog is open
    m_exportLock = std::make_unique<win::NamedLock>(u"File Export");
    m_handle = m_lib.vessk_backup_new(0, 2);
    buildControls();

    // opening: channel boxes, pickers, progress, drives
    for (int i = 0; i < kChannelBoxes; ++i) {
        // With 16 channels boxes 0 to 15 show; with 32 only the first 20 do.
        m_boxes[size_t(i)]->setVisible(i < std::min(m_args.tch, kShownBoxes));
        // The mask starts as 1, so only the first channel is ticked at opening. The shift binds
        // tighter than the &, which picks out bit i.
        m_boxes[size_t(i)]->setChecked(m_channelMask >> i & 1u);
    }
    const QDateTime start = QDateTime::fromSecsSinceEpoch(m_args.st, Qt::LocalTime);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(m_args.et, Qt::LocalTime);
    m_date->setDate(start.date());
    m_fromEdit->setTime(start.time());
    m_toEdit->setTime(end.time());
    m_progress->setRange(0, 0);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    fillDrives();

    loadTexts();
    m_running = false;
    m_stopRequested = 0;
    enableAll(true);
    startSession();
}

// Calls already queued for this dialog are dropped by Qt when the object is destroyed, so they
// cannot reach a dead window.
CKZRemoteBackupDlg::~CKZRemoteBackupDlg()
{
    // stops the library's thread before the window goes: no notification arrives after this
    if (m_handle) m_lib.vessk_backup_delete(m_handle);
}

// Replaces only the hooks that are set. The defaults stay for the others, which is why callers use
// m_hooks without testing for empty functions.
void CKZRemoteBackupDlg::setHooks(Hooks hooks)
{
    if (hooks.ask) m_hooks.ask = std::move(hooks.ask);
    if (hooks.tell) m_hooks.tell = std::move(hooks.tell);
    if (hooks.openFolder) m_hooks.openFolder = std::move(hooks.openFolder);
}

// Finds a control by the object name that buildControls gave it, and returns null for an id no
// control carries.
QWidget* CKZRemoteBackupDlg::control(int id) const
{
    return findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
}

// Also returns boxes that are hidden; an index outside 0 to 31 gives null.
QCheckBox* CKZRemoteBackupDlg::channelBox(int index) const
{
    return index >= 0 && index < kChannelBoxes ? m_boxes[size_t(index)] : nullptr;
}

// Looks the key up in the text ini and falls back to the English text when the file or the key is
// missing. In both paths the two characters "\n" become a real line break, since an ini value
// cannot span lines. A text longer than 1023 characters is cut to fit the buffer.
QString CKZRemoteBackupDlg::text(const char* key, const char* english) const
{
    if (m_textIni.isEmpty()) return QString::fromUtf8(english).replace(QLatin1String("\\n"), QLatin1String("\n"));
    char16_t buffer[1024] = {};
    const std::u16string section = QString::fromLatin1(kSection).toStdU16String();
    const std::u16string k = QString::fromLatin1(key).toStdU16String();
    const std::u16string def = QString::fromUtf8(english).toStdU16String();
    const std::u16string file = m_textIni.toStdU16String();
    GetPrivateProfileStringW(section.c_str(), k.c_str(), def.c_str(), buffer, 1024, file.c_str());
    return QString::fromStdU16String(buffer).replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// Creates the controls, lays them out and connects them, leaving most captions empty for
// loadTexts. The object names set here are what control() searches for, so a new control needs one
// to be reachable by id.
void CKZRemoteBackupDlg::buildControls()
{
    const auto named = [](QWidget* w, int id) {
        w->setObjectName(QStringLiteral("ctl%1").arg(id));
        return w;
    };
    auto* driveLabel = new QLabel(this);
    named(driveLabel, IdDriveLabel);
    m_driveList = new QComboBox(this);
    named(m_driveList, IdDrives);
    m_space = new QLabel(this);
    named(m_space, IdSpace);
    auto* sizeLabel = new QLabel(this);
    named(sizeLabel, IdSizeLabel);
    m_size = new QLineEdit(this);
    m_size->setReadOnly(true);
    // Click focus lets the user select and copy the size, while Tab passes the read-only field by.
    m_size->setFocusPolicy(Qt::ClickFocus);
    named(m_size, IdSize);
    m_estimation = new QPushButton(this);
    named(m_estimation, IdEstimation);
    auto* timeLabel = new QLabel(this);
    named(timeLabel, IdTimeLabel);
    m_date = new QDateEdit(this);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    named(m_date, IdDate);
    m_fromEdit = new QTimeEdit(this);
    m_fromEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    named(m_fromEdit, IdFrom);
    m_toEdit = new QTimeEdit(this);
    m_toEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    named(m_toEdit, IdTo);
    m_channels = new QGroupBox(this);
    named(m_channels, IdChannels);
    auto* boxGrid = new QGridLayout(m_channels);
    for (int i = 0; i < kChannelBoxes; ++i) {
        auto* b = new QCheckBox(QStringLiteral("CH %1").arg(i + 1), m_channels);
        named(b, IdFirstChannel + i);
        m_boxes.push_back(b);
        // Five boxes to a row, so index 7 lands in row 1, column 2. The boxes past the twentieth
        // exist but stay out of the grid and hidden.
        if (i < kShownBoxes) boxGrid->addWidget(b, i / 5, i % 5);
        b->setVisible(false);
    }
    m_selectAll = new QPushButton(this);
    m_selectAll->setCheckable(true);
    named(m_selectAll, IdSelectAll);
    // The 20 boxes fill rows 0 to 3, so the button takes the last two columns of row 4.
    boxGrid->addWidget(m_selectAll, 4, 3, 1, 2);
    m_status = new QLabel(this);
    named(m_status, IdStatus);
    m_percent = new QLabel(this);
    named(m_percent, IdPercent);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    named(m_progress, IdProgress);
    m_fileType = new QComboBox(this);
    named(m_fileType, IdFileType);
    m_backup = new QPushButton(this);
    m_backup->setDefault(true);
    named(m_backup, IdBackup);
    m_open = new QPushButton(QStringLiteral("&Open"), this);
    named(m_open, IdOpen);
    m_ok = new QPushButton(this);
    // Without this, Enter would press this button when it has the focus, instead of the default
    // backup button.
    m_ok->setAutoDefault(false);
    named(m_ok, IdOk);

    auto* top = new QVBoxLayout(this);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(driveLabel);
    driveRow->addWidget(m_driveList, 1);
    top->addLayout(driveRow);
    top->addWidget(m_space);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_size, 1);
    sizeRow->addWidget(m_estimation);
    top->addLayout(sizeRow);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_date);
    timeRow->addWidget(m_fromEdit);
    timeRow->addWidget(new QLabel(QStringLiteral("~"), this));
    timeRow->addWidget(m_toEdit);
    top->addLayout(timeRow);
    top->addWidget(m_channels);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_percent);
    top->addLayout(statusRow);
    top->addWidget(m_progress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fileType, 1);
    buttons->addWidget(m_backup);
    buttons->addWidget(m_open);
    buttons->addWidget(m_ok);
    top->addLayout(buttons);

    connect(m_estimation, &QPushButton::clicked, this, [this] { estimation(); });
    connect(m_backup, &QPushButton::clicked, this, [this] { backup(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(m_selectAll, &QPushButton::clicked, this, [this] { selectAll(); });
    connect(m_open, &QPushButton::clicked, this, [this] {
        // The root is empty until a drive has been selected, and then there is no folder to open.
        if (!m_driveRoot.isEmpty()) m_hooks.openFolder(m_driveRoot);
    });
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // fillDrives has to call selectDrive itself.
    connect(m_driveList, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { selectDrive(i); });
    connect(m_fileType, QOverload<int>::of(&QComboBox::activated), this, [this](int) { showSizeAndCheck(); });
}

// The three captions without a member pointer are reached by id and set through the "text"
// property. Clearing the file type list first keeps a repeated call from adding its entry twice.
void CKZRemoteBackupDlg::loadTexts()
{
    setWindowTitle(text("IDS_FILEEXPORT_TITLE", "File Export"));
    control(IdDriveLabel)->setProperty("text", text("IDS_FE_SAVEFOLDER", "Backup Drive"));
    control(IdSizeLabel)->setProperty("text", text("IDS_FE_CAPACITY_DISPLAY", "Selected Size:"));
    m_estimation->setText(text("IDS_FE_BTN_ESTIMATION", "Estimation"));
    control(IdTimeLabel)->setProperty("text", text("IDS_FE_EXPORTTIME", "Export Time"));
    m_channels->setTitle(text("IDS_FE_SELECT_CHANNEL", "Select Channels"));
    m_selectAll->setText(text("IDS_FE_SELECT_ALL", "Select All"));
    m_status->setText(text("IDS_FE_READY", "Ready"));
    m_fileType->clear();
    m_fileType->addItem(text("IDS_FE_FILETYPE_EXE", "executable(*.exe) file"));
    m_fileType->setCurrentIndex(0);
    m_backup->setText(text("IDS_FE_BACKUP", "&Backup"));
    m_ok->setText(text("IDS_FE_OK", "OK"));
}

// The combo box and m_drives are filled in the same order, so an index into one is valid for the
// other. With no drives the selection stays -1 and the root stays empty.
void CKZRemoteBackupDlg::fillDrives()
{
    m_drives = currentDrives();
    m_driveList->clear();
    for (const DriveInfo& d : m_drives) {
        kzLog(6, QStringLiteral("Drive = %1, DriveType=%2").arg(d.root).arg(3));
        m_driveList->addItem(QStringLiteral(" %1 ").arg(d.root));
    }
    if (!m_drives.empty()) {
        m_driveList->setCurrentIndex(0);
        selectDrive(0);
    }
}

// Ignores an index outside the list. The size check runs again because an estimate that fitted the
// previous drive may not fit this one.
void CKZRemoteBackupDlg::selectDrive(int index)
{
    if (index < 0 || size_t(index) >= m_drives.size()) return;
    m_selectedDrive = index;
    m_driveRoot = m_drives[size_t(index)].root;
    showSpace();
    showSizeAndCheck();
}

void CKZRemoteBackupDlg::showSpace()
{
    if (m_selectedDrive < 0) return;
    const DriveInfo& d = m_drives[size_t(m_selectedDrive)];
    m_space->setText(spaceText(d.freeBytes, d.totalBytes));
}

// An estimate of 0 means none is known yet and passes. Otherwise the free space must be strictly
// larger: an estimate equal to it is refused, and so is any estimate while no drive is selected,
// as free then counts as 0.
void CKZRemoteBackupDlg::showSizeAndCheck()
{
    m_size->setText(sizeText(m_estimatedSize));
    const int64_t free = m_selectedDrive >= 0 ? m_drives[size_t(m_selectedDrive)].freeBytes : 0;
    if (m_estimatedSize != 0 && m_estimatedSize >= free) {
        m_hooks.tell(this,
                     text("IDS_FE_MSG_INVALID_SIZE",
                          "Not enough disk capacity.\\nPlease check if the disk has sufficient storage space."),
                     true);
        m_sizeChecked = false;
        return;
    }
    m_sizeChecked = true;
}

// Leaves out m_ok on purpose of use: it has to stay clickable while the rest is disabled, as it is
// the way to cancel a job or close the dialog.
void CKZRemoteBackupDlg::enableAll(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_driveList, m_date, m_fromEdit, m_toEdit, m_estimation,
                                                      m_selectAll, m_backup, m_fileType, m_open})
        w->setEnabled(on);
    for (int i = 0; i < std::min(m_args.tch, kChannelBoxes); ++i) m_boxes[size_t(i)]->setEnabled(on);
}

// Registers the callback before logging in, so that no notification of the connection is missed.
// The controls are then disabled until onConnected enables them; after a failed login or connect
// call they stay disabled and the dialog can only be closed.
void CKZRemoteBackupDlg::startSession()
{
    m_lib.vessk_set_cb(m_handle, &CKZRemoteBackupDlg::notifyFromLibrary, this);
    enableAll(false);
    const QByteArray ip = m_args.ip.toUtf8(), user = m_args.user.toUtf8();
    QByteArray password = m_args.passwd.toUtf8();
    const int rc = m_lib.vessk_set_login(m_handle, ip.constData(), m_args.port, user.constData(), password.constData());
    // Overwrites the temporary UTF-8 copy. It has to wait for the login call to return, because
    // that call reads the same bytes through constData().
    password.fill('\0');
    if (rc != 0) {
        m_status->setText(QStringLiteral("RemoteBackup login failed."));
        kzLog(0, QStringLiteral("RemoteBackup login failed. (%1)").arg(rc));
        return;
    }
    m_status->setText(QStringLiteral("RemoteBackup login."));
    const int c = m_lib.vessk_backup_connect(m_handle);
    if (c != 0) {
        m_status->setText(QStringLiteral("RemoteBackup Connect failed."));
        kzLog(0, QStringLiteral("RemoteBackup Connect failed. (%1)").arg(c));
    }
}

// Qt widgets may be touched only from the window thread, so this posts the values and returns at
// once. The context is the dialog pointer given in startSession. The queueing also means a handler
// does not run inside the library call that caused it, which estimation and backup rely on.
int CKZRemoteBackupDlg::notifyFromLibrary(void* context, int type, int value)
{
    auto* dlg = static_cast<CKZRemoteBackupDlg*>(context);
    QMetaObject::invokeMethod(
        dlg, [dlg, type, value] { dlg->onNotify(type, value); }, Qt::QueuedConnection);
    return 0;
}

// Shows the library's own reason, or keeps the current status when it gives none. Passing 999 for
// a zeroed buffer of 1000 leaves room for the terminator. Only the backup button is enabled again,
// so callers that need the rest call enableAll themselves.
void CKZRemoteBackupDlg::showFailure()
{
    char buffer[1000] = {};
    m_lib.vessk_get_reason(m_handle, buffer, 999);
    const QString why = QString::fromUtf8(buffer);
    if (!why.isEmpty()) m_status->setText(why);
    m_backup->setEnabled(true);
}

void CKZRemoteBackupDlg::setPercent(int step)
{
    // The product is taken in 64 bits so that a large step cannot overflow. Step 37 of 150 gives
    // 3700 / 150 = 24, rounded down; an unknown total gives 0.
    const int pct = m_totalSteps > 0 ? std::clamp(int(int64_t(step) * 100 / m_totalSteps), 0, 100) : 0;
    m_percent->setText(QStringLiteral("( %1 / 100 )").arg(pct));
}

void CKZRemoteBackupDlg::onNotify(int type, int value)
{
    // one handler per notification of the backup session
    static const struct {
        int type;
        void (CKZRemoteBackupDlg::*handle)(int value);
    } rows[] = {
        {VESSK_NOTIFY_CONNECTED, &CKZRemoteBackupDlg::onConnected},
        {VESSK_NOTIFY_DISCONNECTED, &CKZRemoteBackupDlg::onDisconnected},
        {VESSK_NOTIFY_JOB_STARTED, &CKZRemoteBackupDlg::onJobStarted},
        {VESSK_NOTIFY_JOB_FINISHED, &CKZRemoteBackupDlg::onJobFinished},
        {VESSK_NOTIFY_DAY_LIST, &CKZRemoteBackupDlg::onDayList},
        {VESSK_NOTIFY_PROGRESS, &CKZRemoteBackupDlg::onProgress},
        {VESSK_NOTIFY_ESTI_STARTED, &CKZRemoteBackupDlg::onEstimationStarted},
        {VESSK_NOTIFY_ESTI_FINISHED, &CKZRemoteBackupDlg::onEstimationFinished},
        {VESSK_NOTIFY_SIZE, &CKZRemoteBackupDlg::onSize},
    };
    for (const auto& row : rows)
        if (row.type == type) return (this->*row.handle)(value);
}

// Ends the wait begun in startSession. The controls are enabled after a failure too, and the
// general failure text replaces the reason in the status line.
void CKZRemoteBackupDlg::onConnected(int value)
{
    if (value == 0) {
        m_status->setText(text("IDS_FE_CONNECT", "DVR connected."));
    } else {
        showFailure();
        m_status->setText(text("IDS_FE_CONNECT_FAIL", "DVR connect failed."));
    }
    enableAll(true);
}

void CKZRemoteBackupDlg::onDisconnected(int value)
{
    // A set stop flag means the user asked to leave: pressOk requested this disconnect and left
    // the closing of the dialog to this handler.
    if (m_stopRequested.load()) {
        accept();
        return;
    }
    if (value != 0) {
        showFailure();
        return;
    }
    m_status->setText(text("IDS_FE_DISCONNECT", "DVR disconnected."));
    enableAll(false);
    m_running = false;
}

// A value of zero or more is the job's step total, which onProgress needs before it can show
// anything; a negative value is a failure.
void CKZRemoteBackupDlg::onJobStarted(int value)
{
    if (value < 0) {
        showFailure();
        return;
    }
    m_totalSteps = value;
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    m_progress->setRange(0, std::max(value, 1));
    m_progress->setValue(0);
    m_ok->setText(text("IDS_FE_CANCEL", "Cancel"));
}

// Sorts the end of a job into cancelled, failed and complete. The stop flag is tested first, so a
// cancelled job is handled as such whatever value it ends with.
void CKZRemoteBackupDlg::onJobFinished(int value)
{
    if (m_stopRequested.load()) {
        char buffer[MAX_PATH + 1] = {};
        m_lib.vessk_backup_get_name(m_handle, buffer, MAX_PATH);
        const QString name = QString::fromUtf8(buffer);
        // The file is deleted only when the user agrees and the library's name for it matches the
        // path recorded at the start, so that no other file is removed.
        if (m_hooks.ask(this, text("IDS_FE_MSG_SAVEFILE_DELETE", "Do you want to delete backup file ?")) &&
            !m_createdFile.isEmpty() && name == m_createdFile)
            deleteCreatedFile();
        m_status->setText(text("IDS_FE_BACKUPCANCEL", "Backup Canceled."));
        resetAfterJob();
    } else if (value < 0) {
        showFailure();
        // a partly written file is of no use
        deleteCreatedFile();
        resetAfterJob();
    } else {
        // onProgress shows one step less than it is given, so the bar and the percentage are
        // brought to their full values here.
        m_progress->setValue(m_progress->maximum());
        m_currentStep = m_totalSteps;
        setPercent(m_totalSteps);
        const QString done = text("IDS_FE_COMPLETE", "Backup Complete !!!");
        m_status->setText(done);
        m_hooks.tell(this, done, false);
        resetAfterJob();
    }
    // After a complete backup this only forgets the path; the file itself stays on the drive.
    m_createdFile.clear();
}

// The value is the number of entries to fetch. The old list goes first, and with a value of 0 it
// stays empty, which makes jobSetup refuse every date.
void CKZRemoteBackupDlg::onDayList(int value)
{
    m_days.clear();
    for (int i = 0; i < value; ++i) {
        VesskDay d{};
        if (m_lib.vessk_backup_get_time(m_handle, i, &d) == 0) m_days.push_back(d);
    }
}

void CKZRemoteBackupDlg::onProgress(int value)
{
    if (value < 0) {
        showFailure();
        return;
    }
    if (m_totalSteps > 0) {
        // The value names the step in progress, so one less is finished: a first report of 1 shows
        // 0 percent. Reports that come before the total is known are skipped.
        m_currentStep = value - 1;
        m_progress->setValue(std::clamp(m_currentStep, 0, m_progress->maximum()));
        setPercent(m_currentStep);
    }
}

// On failure the controls that estimation disabled are given back here; on success they wait for
// onEstimationFinished.
void CKZRemoteBackupDlg::onEstimationStarted(int value)
{
    if (value < 0) {
        enableAll(true);
        showFailure();
        return;
    }
    m_status->setText(QStringLiteral("Start Estimation !"));
    m_totalSteps = value;
}

void CKZRemoteBackupDlg::onEstimationFinished(int value)
{
    enableAll(true);
    if (value != 0) {
        showFailure();
        return;
    }
    // Starts at 0, so if the call leaves it untouched the result counts as "no estimate" and
    // raises no capacity warning.
    double bytes = 0;
    m_lib.vessk_backup_get_range(m_handle, 0, 0, 0, 0, &bytes);
    m_estimatedSize = int64_t(bytes);
    showSizeAndCheck();
}

// Changes only the text shown. The capacity check keeps using m_estimatedSize, which is set when
// the estimation finishes.
void CKZRemoteBackupDlg::onSize(int value)
{
    m_size->setText(QStringLiteral("%1 MB").arg(value));
}

// Collects the choices and hands them to the library, returning true only when every setter has
// accepted its value. It refuses without a message when no channel is ticked, both times are equal
// or the date is not in the day list; a failed setter is logged.
bool CKZRemoteBackupDlg::jobSetup()
{
    uint32_t mask = 0;
    for (int i = 0; i < std::min(m_args.tch, kShownBoxes); ++i)
        if (m_boxes[size_t(i)]->isChecked()) mask |= 1u << i;
    m_channelMask = mask;
    const QDate date = m_date->date();
    m_from = secondsOf(m_fromEdit->time());
    m_to = secondsOf(m_toEdit->time());
    if (mask == 0 || m_from == m_to) return false;
    const auto it = std::find_if(m_days.begin(), m_days.end(), [&](const VesskDay& d) {
        return d.year == date.year() && d.month == date.month() && d.day == date.day();
    });
    if (it == m_days.end()) return false;
    // The library takes the day as a position in its list and not as a date, so the third entry is
    // passed as 2.
    const int index = int(it - m_days.begin());
    int rc = m_lib.vessk_backup_set_cam(m_handle, mask);
    if (rc != 0) {
        kzLog(2, QStringLiteral("vessk_backup_set_cam failed. (%1)").arg(rc));
        return false;
    }
    rc = m_lib.vessk_backup_set_from(m_handle, index, m_from);
    if (rc != 0) {
        kzLog(2, QStringLiteral("vessk_backup_set_from failed. (%1)").arg(rc));
        return false;
    }
    rc = m_lib.vessk_backup_set_to(m_handle, index, m_to);
    if (rc != 0) {
        kzLog(2, QStringLiteral("vessk_backup_set_to failed. (%1)").arg(rc));
        return false;
    }
    kzLog(6, QStringLiteral("Backup channels 0x%1, %2 %3 to %4")
                 .arg(mask, 0, 16)
                 .arg(date.toString(Qt::ISODate), m_fromEdit->time().toString(Qt::ISODate),
                      m_toEdit->time().toString(Qt::ISODate)));
    return true;
}

// Disabling the controls after the call is in order: the notifications are queued, so
// onEstimationFinished cannot enable them before this line has run.
void CKZRemoteBackupDlg::estimation()
{
    if (!jobSetup()) return;
    m_lib.vessk_backup_esti(m_handle);
    enableAll(false);
}

// Sets the job and the file name, then starts the library and marks the dialog as running.
// Progress and the result arrive later through the notification handlers.
void CKZRemoteBackupDlg::backup()
{
    if (!jobSetup()) return;
    const QDate d = m_date->date();
    const QTime t = m_fromEdit->time();
    const QString name =
        QString::asprintf("%d%02d%02d%02d%02d%02d.exe", d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    const QString path = QDir(m_driveRoot).filePath(name);
    const QByteArray native = path.toUtf8();
    int rc = m_lib.vessk_backup_set_name(m_handle, native.constData());
    if (rc != 0) {
        kzLog(0, QStringLiteral("vessk_backup_set_name Failed. (%1)").arg(rc));
        backupError();
        return;
    }
    rc = m_lib.vessk_backup_start(m_handle);
    if (rc != 0) {
        kzLog(0, QStringLiteral("vessk_backup_start Failed. (%1)").arg(rc));
        backupError();
        return;
    }
    // Recorded only once the start has succeeded, so a refused start leaves no path that a later
    // cleanup could delete.
    m_createdFile = path;
    m_running = true;
    enableAll(false);
    m_progress->setValue(0);
    // Clears the total of an earlier job or estimation. onJobStarted is queued and runs after
    // this, so its new total is not lost.
    m_totalSteps = 0;
    m_percent->setText(QStringLiteral("( 0 / 100 )"));
    m_status->setText(text("IDS_FE_WRITE", "Disk Writting..."));
}

// The status text survives the reset, because resetAfterJob leaves m_status alone.
void CKZRemoteBackupDlg::backupError()
{
    m_status->setText(text("IDS_FE_BACKUPERROR", "Backup Error !!!"));
    resetAfterJob();
}

// Returns the flags, counters and buttons to idle after any outcome. Clearing the stop flag
// matters most: left set, it would make the next job's end look like a cancel.
void CKZRemoteBackupDlg::resetAfterJob()
{
    m_totalSteps = 0;
    m_currentStep = 0;
    m_running = false;
    m_stopRequested = 0;
    enableAll(true);
    m_percent->clear();
    m_progress->setValue(0);
    m_ok->setText(text("IDS_FE_OK", "OK"));
    m_ok->setEnabled(true);
    // the drive's space after the write
    const int selected = m_selectedDrive;
    // Updates only the selected entry, matched by its root, so that the combo box indexes stay
    // valid. A drive that is no longer listed keeps its last known figures.
    const std::vector<DriveInfo> now = currentDrives();
    if (selected >= 0 && size_t(selected) < m_drives.size())
        for (const DriveInfo& d : now)
            if (d.root == m_drives[size_t(selected)].root) m_drives[size_t(selected)] = d;
    showSpace();
}

// Clearing the path makes a second call do nothing.
void CKZRemoteBackupDlg::deleteCreatedFile()
{
    if (!m_createdFile.isEmpty()) QFile::remove(m_createdFile);
    m_createdFile.clear();
}

// Has three outcomes: a running backup is cancelled after a question, an open connection is closed
// first, and otherwise the dialog ends at once. The stop flag is set up front because
// onJobFinished and onDisconnected read it to tell a requested end from an unexpected one.
void CKZRemoteBackupDlg::pressOk()
{
    m_stopRequested = 1;
    if (m_running) {
        if (m_hooks.ask(this, text("IDS_FE_MSG_SAVE_CANCEL", "Saving...Are you sure to cancel?"))) {
            m_lib.vessk_backup_stop(m_handle);
            // The dialog stays open and the stop flag stays set, so onJobFinished can offer to
            // delete the file and then reset. A further press meanwhile goes on to the connection
            // check instead of asking again.
            m_running = false;
        } else {
            // the backup goes on and ends as a backup, not as a cancel
            m_stopRequested = 0;
        }
        return;
    }
    if (m_lib.vessk_connected(m_handle)) {
        // Queued so that the button's handler returns before the disconnect runs. The dialog does
        // not close here but in onDisconnected.
        QMetaObject::invokeMethod(
            this, [this] { m_lib.vessk_backup_disconnect(m_handle); }, Qt::QueuedConnection);
        return;
    }
    accept();
}

// Applies the button's checked state to the channels in use. isVisibleTo asks whether a box would
// show with the dialog, so this works before the dialog is on screen too.
void CKZRemoteBackupDlg::selectAll()
{
    const bool on = m_selectAll->isChecked();
    for (int i = 0; i < std::min(m_args.tch, kShownBoxes); ++i) {
        QCheckBox* b = m_boxes[size_t(i)];
        if (b->isVisibleTo(this) && b->isEnabled()) b->setChecked(on);
    }
    // The caption names what the next press will do.
    m_selectAll->setText(on ? text("IDS_FE_SELECT_NONE", "Unselect All") : text("IDS_FE_SELECT_ALL", "Select All"));
}

// Later show events, such as a restore after minimizing, do not run the hook again. The flag is
// set before the call, so a show event raised by the hook itself cannot repeat it.
void CKZRemoteBackupDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_shown) return;
    m_shown = true;
    if (m_shownHook) m_shownHook();
}

// The base class's reject is not called, so Escape cannot end the dialog during a backup without
// the cancel question.
void CKZRemoteBackupDlg::reject()
{
    // Escape and the window's close button act as button 1
    pressOk();
}
