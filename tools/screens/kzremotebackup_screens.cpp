// The remote backup tool's backup dialog before, during and after a backup, over a Vessk of the gallery's own.
#include "gallery.h"

#include "KZRemoteBackup/ckzremotebackupdlg.h"

#include <QCheckBox>
#include <QDateTime>
#include <QStyle>
#include <QStyleFactory>

#include <cstring>
#include <memory>

namespace
{

// The number of days also stands in the bounds check of vessk_backup_get_time and in the
// VESSK_NOTIFY_DAY_LIST call; change all three together.
const VesskDay kDays[] = {{2026, 12, 10, {}}, {2026, 12, 11, {}}};

// Fills the function table with local functions that answer at once, without a network. They raise
// no notifications, so kzRemoteBackupScreens sends those to the dialog itself.
CRemoteAccessLibrary galleryVessk()
{
    CRemoteAccessLibrary t;
    t.vessk_set_login = [](VESSK_HANDLE, const char*, int, const char*, const char*) { return 0; };
    t.vessk_set_cb = [](VESSK_HANDLE, VesskCallback, void*) { return 0; };
    t.vessk_connected = [](VESSK_HANDLE) { return 1; };
    t.vessk_get_reason = [](VESSK_HANDLE, char* b, int) {
        b[0] = 0;
        return 0;
    };
    // Only a non-null marker: none of the functions here follows the handle.
    t.vessk_backup_new = [](int, int) { return reinterpret_cast<VESSK_HANDLE>(0x1000); };
    t.vessk_backup_delete = [](VESSK_HANDLE) {};
    t.vessk_backup_connect = [](VESSK_HANDLE) { return 0; };
    t.vessk_backup_disconnect = [](VESSK_HANDLE) {};
    t.vessk_backup_esti = [](VESSK_HANDLE) { return 0; };
    t.vessk_backup_start = [](VESSK_HANDLE) { return 0; };
    t.vessk_backup_stop = [](VESSK_HANDLE) { return 0; };
    t.vessk_backup_get_name = [](VESSK_HANDLE, char* b, int) {
        b[0] = 0;
        return 0;
    };
    t.vessk_backup_get_time = [](VESSK_HANDLE, int i, VesskDay* d) {
        if (i < 0 || i >= 2) return -1;
        *d = kDays[i];
        return 0;
    };
    t.vessk_backup_get_range = [](VESSK_HANDLE, int, int, int, int, double* b) {
        *b = 184.0 * 1048576.0;
        return 0;
    };
    t.vessk_backup_set_to = [](VESSK_HANDLE, int, int) { return 0; };
    t.vessk_backup_set_from = [](VESSK_HANDLE, int, int) { return 0; };
    t.vessk_backup_set_cam = [](VESSK_HANDLE, uint32_t) { return 0; };
    t.vessk_backup_set_name = [](VESSK_HANDLE, const char*) { return 0; };
    return t;
}

// QWidget::setStyle does not reach child widgets, so each existing one is set as well. The widgets
// do not take ownership: the style must outlive them.
void styleAll(QWidget* w, QStyle* style)
{
    w->setStyle(style);
    for (QWidget* c : w->findChildren<QWidget*>()) c->setStyle(style);
}

} // namespace

// Takes one dialog through a whole backup by calling its steps and sending the notifications that
// would follow each. The order matters, as every shot shows the state built up so far.
void kzRemoteBackupScreens(Gallery& g)
{
    const constexpr int64_t kMB = int64_t(1) << 20;
    setDriveLister([] {
        return std::vector<DriveInfo>{{QStringLiteral("/media/usb0"), 14600 * kMB, 15200 * kMB},
                                      {QStringLiteral("/home/user"), 61 * 1024 * kMB, 240 * 1024 * kMB}};
    });
    // Declared before the dialog and therefore destroyed after it, as styleAll requires.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    const CRemoteAccessLibrary lib = galleryVessk();
    RemoteBackupArgs args;
    args.ip = QStringLiteral("192.168.0.20");
    args.port = 5000;
    args.user = QStringLiteral("admin");
    args.tch = 16;
    args.st = QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0)).toSecsSinceEpoch();
    args.et = QDateTime(QDate(2026, 12, 10), QTime(10, 30, 0)).toSecsSinceEpoch();

    CKZRemoteBackupDlg dlg(lib, args, QString());
    CKZRemoteBackupDlg::Hooks h;
    // Answers yes to every question, and the next hook drops messages, so no box waits for a user.
    h.ask = [](QWidget*, const QString&) { return true; };
    h.tell = [](QWidget*, const QString&, bool) {};
    dlg.setHooks(h);
    styleAll(&dlg, style.get());
    dlg.onNotify(VESSK_NOTIFY_CONNECTED, 0);
    dlg.onNotify(VESSK_NOTIFY_DAY_LIST, 2);
    for (int i : {0, 1, 2, 3, 6}) dlg.channelBox(i)->setChecked(true);
    g.shot(QStringLiteral("kzremotebackup_connected"), &dlg);
    dlg.estimation();
    dlg.onNotify(VESSK_NOTIFY_ESTI_STARTED, 1);
    dlg.onNotify(VESSK_NOTIFY_ESTI_FINISHED, 0);
    g.shot(QStringLiteral("kzremotebackup_before"), &dlg);
    dlg.backup();
    dlg.onNotify(VESSK_NOTIFY_JOB_STARTED, 450);
    // 181 of the 450 announced at the start, about 40 percent.
    dlg.onNotify(VESSK_NOTIFY_PROGRESS, 181);
    g.shot(QStringLiteral("kzremotebackup_during"), &dlg);
    dlg.onNotify(VESSK_NOTIFY_PROGRESS, 451);
    dlg.onNotify(VESSK_NOTIFY_JOB_FINISHED, 450);
    g.shot(QStringLiteral("kzremotebackup_after"), &dlg);
    dlg.hide();
    // The lister is set globally; left in place, its two made-up drives would show up in later
    // modules.
    setDriveLister(nullptr);
}
