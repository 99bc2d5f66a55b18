#pragma once

// The simulated recorder in this process with its network service on a free loopback port (net=on), 16 cameras,
// its clock at 2026-12-17 12:00 and the user "admin" / "s3cret" with every right; under its own root below a folder.

#include <QByteArray>
#include <QString>

struct SimRecorder {
    int port = 0;

    // `moreIni`: further lines of the device's settings file ("history=30\n"); false (with a test failure) when the
    // recorder did not start
    bool start(const QString& folder, const QByteArray& moreIni = QByteArray());
    void stop();
};
