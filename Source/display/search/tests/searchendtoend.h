#pragma once

// The search pane against the simulated recorder's network service (net=on) through the real connector, engine,
// codec and scaler loaded from the module folder; the pane is set to log in as "admin" on its first create.

#include "searchfixture.h"
#include "simrecorder.h"

#include <cstdio>

class SearchEndToEndFixture : public SearchFixture
{
public:
    // `moreIni`: further lines of the recorder's settings file
    explicit SearchEndToEndFixture(const QByteArray& moreIni = QByteArray()) : m_moreIni(moreIni) {}

    void SetUp() override
    {
        SearchFixture::SetUp();
        ASSERT_TRUE(recorder.start(m_root.path(), m_moreIni));
        for (const char* f :
             {"Oxwyn.Search.Link.so", "Velnor.Playback.so", "Kiocp.so", "Brantle.so", "Kescale.so", "Pendrel.so"})
            ASSERT_TRUE(installFromPc(QString::fromLatin1(f))) << f;

        pane->connector() = CSearchConnectorLibrary{}; // the real one, from the module folder
        SearchLogin login;
        login.serverType = 1;
        login.address = u"127.0.0.1";
        login.port = recorder.port;
        login.userId = u"admin";
        login.password = u"s3cret";
        pane->setLogin(login);
        pane->setHostReady();
    }
    void TearDown() override
    {
        if (HasFailure())
            for (auto& [level, line] : LogLines::lines()) std::fprintf(stderr, "%d %s\n", level, qPrintable(line));
        pane.reset();
        recorder.stop();
        SearchFixture::TearDown();
    }

    SimRecorder recorder;

private:
    QByteArray m_moreIni;
};
