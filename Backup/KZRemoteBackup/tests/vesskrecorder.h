#pragma once

// The real Vessk.so from the module folder against the simulated recorder; `args` log in as "admin" to it.

#include "KZRemoteBackup/ckzremotebackupapp.h"
#include "KZRemoteBackup/cremoteaccesslibrary.h"
#include "pcsandbox.h"
#include "simrecorder.h"

class VesskOnRecorder : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        ASSERT_TRUE(recorder.start(m_root.path()));
        ASSERT_TRUE(installFromPc(QStringLiteral("Vessk.so")));
        ASSERT_TRUE(installFromPc(QStringLiteral("Pendrel.so")));
        ASSERT_TRUE(lib.load(modulePath(QStringLiteral("Vessk.dll"))).empty());
        args.ip = QStringLiteral("127.0.0.1");
        args.port = recorder.port;
        args.user = QStringLiteral("admin");
        args.passwd = QStringLiteral("s3cret");
    }
    // after the dialogs that use the library are gone
    void TearDown() override
    {
        lib.unload();
        recorder.stop();
        PcSandbox::TearDown();
    }

    SimRecorder recorder;
    CRemoteAccessLibrary lib;
    RemoteBackupArgs args;
};
