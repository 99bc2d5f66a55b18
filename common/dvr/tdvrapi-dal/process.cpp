// Process set-up, commands, watchdog, device stop and the service actions.
#include "dvr/tdvrapi.h"

#include "dvr/bridgecalls.h"
#include "libdal/dal.h"

#include "dvr/dvrtrace.h"
#include "dvr/tptztourth.h"
#include "dvr/tdvrapi-dal/bridgetexts.h"

#include "root/dvrpath.h"
#include "app/gobj.h"
#include "app/tconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

namespace
{

// Removes a product file; refuses anything that would resolve outside the sandbox root. 0 like "rm -f".
int removeProductFile(const QString& productPath)
{
    const QString path = dvrPath(productPath);
    const QString root = qEnvironmentVariable("DVR_ROOT");
    if (!root.isEmpty()) {
        const QString base = QDir::cleanPath(root) + QLatin1Char('/');
        if (!QDir::cleanPath(path).startsWith(base)) return 1;
    }
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return 0;
    return QFile::remove(path) ? 0 : 1;
}

} // namespace

bool bridge::wantsDaemon(int argc, char** argv)
{
    for (int i = 0; i < argc && argv[i]; ++i)
        if (std::strstr(argv[i], "-daemon")) return true;
    return false;
}

int TDVRAPI::daemonize(int argc, char** argv)
{
    if (!bridge::wantsDaemon(argc, argv)) return 0;

    umask(0);
    struct rlimit rl {
    };
    if (getrlimit(RLIMIT_NOFILE, &rl) < 0) std::fprintf(stderr, "error getlimit\n");
    const pid_t pid = fork();
    if (pid < 0)
        std::fprintf(stderr, "error fork\n");
    else if (pid != 0)
        return -1;

    setsid();
    struct sigaction sa {
    };
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    if (sigaction(SIGHUP, &sa, nullptr) < 0) std::fprintf(stderr, "can't ignore SIGHUP\n");
    if (chdir("/") < 0) std::fprintf(stderr, "can't change directory \n");

    const rlim_t max = rl.rlim_max == RLIM_INFINITY ? 1024 : rl.rlim_max;
    for (rlim_t fd = 0; fd < max; ++fd) close(int(fd));
    const int fd0 = open("/dev/null", O_RDWR);
    const int fd1 = dup(0);
    const int fd2 = dup(0);
    openlog(argv[0], 0, LOG_DAEMON);
    if (fd0 != 0 || fd1 != 1 || fd2 != 2) {
        syslog(LOG_ERR, "unexpected file descriptors %d %d %d", fd0, fd1, fd2);
        std::exit(1);
    }
    closelog();
    return 0;
}

namespace
{

// The zone file that local time comes from when TZ names none.
const char kZoneFile[] = ":/etc/localtime";
// TZ was unset and is ours to reload.
std::atomic<bool> g_ownZone{false};

} // namespace

int TDVRAPI::initProcess()
{
    // with TZ unset, every local-time conversion asks whether the zone file changed; named, it is read once
    const char* tz = std::getenv("TZ");
    if (!tz) {
        ::setenv("TZ", kZoneFile, 1);
        g_ownZone = true;
    } else if (std::strcmp(tz, kZoneFile) != 0) {
        g_ownZone = false;
    }
    ::tzset();
    openlog("DVRD", 0, LOG_DAEMON);
    syslog(LOG_DEBUG, "DVR start!!\n");
    qputenv("QT_QPA_FONTDIR", QFile::encodeName(dvrPath(QStringLiteral("/dvr"))));
    bridge::settleFirmware();
    // only the recorder itself has the mouse device; desktops and test roots never get the link
    if (DVR_LINK_MOUSE && qEnvironmentVariableIsEmpty("DVR_ROOT")) {
        QDir().mkpath(QStringLiteral("/dev/input"));
        QFile::link(QStringLiteral("/dev/mice"), QStringLiteral("/dev/input/mice"));
    }
    return 0;
}

void bridge::reloadTimeZone()
{
    if (!g_ownZone) return;
    // without TZ the zone file is read anew; named again, the zone just read stays
    ::unsetenv("TZ");
    ::tzset();
    ::setenv("TZ", kZoneFile, 1);
    ::tzset();
}

void TDVRAPI::msleep(int ms)
{
    QThread::usleep(static_cast<unsigned long>(ms) * 1000);
}

int TDVRAPI::enableWdt(int on)
{
    db6_printf(0, __FILE__, __LINE__, "enableWdt f:%d\n", on);
    return m_wdtOn ? DalIoSetWdt(on, -1) : 0;
}

int TDVRAPI::setWdttime(int seconds)
{
    db6_printf(0, __FILE__, __LINE__, "setWdttime d:%d\n", seconds);
    return m_wdtOn ? DalIoSetWdt(1, seconds) : 0;
}

void TDVRAPI::clearWdt()
{
    if (m_wdtOn) DalIoClearWdt(0);
}

void TDVRAPI::dvrfinish()
{
    db6_printf(0, __FILE__, __LINE__, "dvrfinish.. m_fUpgrade:%d\n", m_jobs.fUpgrade);
    if (!m_jobs.fUpgrade) enableWdt(0);
    resetPtzTour(-1);
    freeBackupDates();
    runBuzzer(0);
    DalDecStop();
    DalEncrStop();
    DalStop();
    DalExit();
}

int TDVRAPI::resetPtzTour(int ch)
{
    if (!m_tourTh) return 0;
    m_tourTh->resetTour(ch);
    const int running = m_tourTh->isRunning() ? 1 : 0;
    if (running && ch < 0) m_tourTh->stopTour();
    return running;
}

void TDVRAPI::runBuzzer(int on)
{
    DalIoRunBuzzer(on);
}

int TDVRAPI::serviceReset(int kind, int)
{
    switch (kind) {
    case 0:
        return removeProductFile(QStringLiteral("/dvr/board_ok.txt"));
    case 1:
        return g_obj.config ? removeProductFile(g_obj.config->path()) : 0;
    case 2:
        closeLog();
        return removeProductFile(QStringLiteral("/dvr/SYSTEM.log"));
    case 3:
        return formatStorage(-1, 0);
    case 4:
        return DalVoutSetVgaRes(0, 0);
    default:
        return 0;
    }
}
