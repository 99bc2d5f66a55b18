// KZRemoteBackup: the remote backup tool (backup dialog, or remote setup with "/setup=").
#include "KZRemoteBackup/ckzremotebackupapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return CKZRemoteBackupApp().run(QCoreApplication::arguments().mid(1));
}
