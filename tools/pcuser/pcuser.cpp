// dvr-pcuser: adds a recorder user for the PC suite's desktop run to the settings of the sandbox root ($DVR_ROOT),
// through the recorder's own settings code: the name given (lower case), every right and every camera, the
// factory-default administrator password. A user of that name already there is given the same again.
//   dvr-pcuser NAME
#include "app/caps.h"
#include "app/props.h"
#include "app/tconfig.h"
#include "caps/devcaps.h"
#include "dvr/tdvrapi.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dvr-pcuser NAME\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]).toLower();
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9_.-]{1,15}$"));
    if (!valid.match(name).hasMatch()) {
        std::fprintf(stderr, "dvr-pcuser: a name is 1 to 15 letters, digits, '_', '.' or '-'\n");
        return 2;
    }
    installCapsFetch(&TDVRAPI::getCaps);
    DeviceRecord device;
    makeDeviceRecord(&device);
    std::strncpy(device.tzone, "GMT+09:00 Seoul", sizeof device.tzone - 1);
    const QString path = QString::asprintf("/dvr/%s-%s.conf", device.oem, device.model);
    TConfig config(path, &device);
    config.revert(IDX_PROP_USER);
    auto* users = props::section<IDX_PROP_USER>(&config, 0);
    const QByteArray id = name.toLatin1();
    const int entries = std::clamp(device.users, 1, 8);
    int found = -1;
    for (int i = 1; i < entries && found < 0; ++i)
        if (id == QByteArray(users->users[i].name, int(strnlen(users->users[i].name, sizeof users->users[i].name))))
            found = i;
    for (int i = 1; i < entries && found < 0; ++i)
        if (!users->users[i].name[0]) found = i;
    if (found < 0 || id == "admin") {
        std::fprintf(stderr, "dvr-pcuser: no free user found for %s\n", id.constData());
        return 1;
    }
    UserEntry& u = users->users[found];
    u = {};
    std::memcpy(u.name, id.constData(), std::min<size_t>(id.size(), sizeof u.name - 1));
    std::strncpy(u.password, DVR_ADMIN_PASSWORD, sizeof u.password - 1);
    u.setup = u.search = u.backup = u.ptz = u.network = 1;
    std::fill(std::begin(u.camlocal), std::end(u.camlocal), 1);
    std::fill(std::begin(u.camnet), std::end(u.camnet), 1);
    config.apply(IDX_PROP_USER);
    config.save(-1);
    std::printf("dvr-pcuser: user %s in slot %d of %s\n", id.constData(), found, qPrintable(path));
    return 0;
}
