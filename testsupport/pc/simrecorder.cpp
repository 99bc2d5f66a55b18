/*
 * Starts and stops the simulated recorder inside the test process. start() lays down the folders,
 * DVR_ROOT and the settings file before it initialises the layer, and stop() shuts the layer down
 * before it unsets DVR_ROOT.
 */
#include "simrecorder.h"

#include "libdal/dal.h"
#include "libdal/dalsim.h"
#include "sandbox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

bool SimRecorder::start(const QString& folder, const QByteArray& moreIni)
{
    const QString root = folder + QStringLiteral("/dvr-root");
    for (const char* dir : {"dvr", "tmp", "backup", "var/volatile"}) QDir(root).mkpath(dir);
    qputenv("DVR_ROOT", QFile::encodeName(root));
    QFile ini(root + QStringLiteral("/dvr/dalsim.ini"));
    if (!ini.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << qPrintable(ini.fileName());
        return false;
    }
    ini.write("cameras=16\nnet=on\nnet_port=0\n" + moreIni);
    ini.close();
    dalsim::reset();
    dalsim::setTickInterval(3600 * 1000);
    dalsim::setClock(localTime(2026, 12, 17, 12, 0, 0));
    // EXPECT records a failure without returning, so from here the port alone decides the result.
    EXPECT_EQ(DalInit(), 0);
    DalSetUserInfo(0, "admin", "s3cret", 31, 0xFFFF, 0xFFFF);
    EXPECT_EQ(DalStart(), 0);
    // Port 0 in the settings leaves the number open, so it is read after DalStart.
    port = dalsim::netPort();
    EXPECT_GT(port, 0);
    return port > 0;
}

void SimRecorder::stop()
{
    DalStop();
    DalExit();
    dalsim::reset();
    qunsetenv("DVR_ROOT");
}
