#pragma once

#include "dvrpeer.h"
#include "sandbox.h"

#include "app/tproperty.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TConfig;
class TDVRAPI;
class TString;

// The program's world for one test case, each piece made on first use: a sandbox root, the simulated device layer
// back at its state at load, a settings record read from a hand-written file, a configuration manager and the text
// table in g_obj, and a device bridge of the case's own. Everything is undone when the case ends. GUI thread.
class DvrFixture : public SandboxTest
{
protected:
    DvrFixture();
    ~DvrFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A recorder of `videos` cameras as the tests describe it ("Q7", "SIM-16", 480 frames).
    static DeviceRecord testDevice(int videos = 16);

    // A settings record read from `ini`, written first to the product path.
    std::unique_ptr<TProperty> loadSettings(const QByteArray& ini,
                                            const QString& productPath = QStringLiteral("/dvr/t.conf"));
    // The keys of one group of a settings file, sorted.
    QStringList fileKeys(const QString& group, const QString& productPath = QStringLiteral("/dvr/t.conf")) const;

    // The case's configuration manager, in g_obj slot 2; made from `device` on the first call.
    TConfig& config(const DeviceRecord& device = testDevice(),
                    const QString& productPath = QStringLiteral("/dvr/t.conf"));
    // The text table, in g_obj slot 0.
    TString& texts();
    // Starts the simulated layer (DalInit, DalStart) with no tick during the case.
    void startLayer();
    // A device bridge of the case's own, prepared (TDVRAPI::init); the journal is cleared after it.
    TDVRAPI& bridge();

private:
    std::unique_ptr<TConfig> m_config;
    std::unique_ptr<TString> m_texts;
    std::unique_ptr<TDVRAPI> m_bridge;
};
