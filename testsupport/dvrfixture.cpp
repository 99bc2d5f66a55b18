/*
 * Builds and takes down what one case uses of the program: sandbox files, settings, the g_obj
 * slots, the simulated layer and a bridge. The accessors make their object on the first call and
 * return that same one afterwards, so the arguments of later config() calls have no effect. SetUp
 * and TearDown both reset the simulation, which keeps state from crossing between cases.
 */
#include "dvrfixture.h"

#include "app/gobj.h"
#include "app/tconfig.h"
#include "app/tstring.h"
#include "dvr/tdvrapi.h"
#include "libdal/dalsim.h"
#include "root/dvrpath.h"

#include <QSettings>

#include <cstring>

// Defined here because the header only forward-declares the classes its unique_ptr members delete.
DvrFixture::DvrFixture() = default;
DvrFixture::~DvrFixture() = default;

void DvrFixture::SetUp()
{
    SandboxTest::SetUp();
    dalsim::reset();
}

void DvrFixture::TearDown()
{
    // The bridge goes first, while the settings and texts in g_obj still exist.
    m_bridge.reset();
    // a case may have put objects of its own in the slots
    g_obj.config = nullptr;
    g_obj.string = nullptr;
    m_config.reset();
    m_texts.reset();
    dalsim::reset();
    SandboxTest::TearDown();
}

DeviceRecord DvrFixture::testDevice(int videos)
{
    DeviceRecord d{};
    std::strcpy(d.model, "SIM-16");
    std::strcpy(d.oem, "Q7");
    d.version = 1021;
    d.videos = videos;
    d.frames = 480;
    return d;
}

std::unique_ptr<TProperty> DvrFixture::loadSettings(const QByteArray& ini, const QString& productPath)
{
    writeFile(productPath, ini);
    return std::make_unique<TProperty>(dvrPath(productPath), nullptr);
}

QStringList DvrFixture::fileKeys(const QString& group, const QString& productPath) const
{
    QSettings f(dvrPath(productPath), QSettings::IniFormat);
    f.beginGroup(group);
    QStringList keys = f.childKeys();
    keys.sort();
    return keys;
}

TConfig& DvrFixture::config(const DeviceRecord& device, const QString& productPath)
{
    if (!m_config) {
        m_config = std::make_unique<TConfig>(productPath, &device);
        g_obj.config = m_config.get();
    }
    return *m_config;
}

TString& DvrFixture::texts()
{
    if (!m_texts) {
        m_texts = std::make_unique<TString>();
        g_obj.string = m_texts.get();
    }
    return *m_texts;
}

void DvrFixture::startLayer()
{
    dalsim::setTickInterval(3600 * 1000);
    DalInit();
    DalStart();
}

TDVRAPI& DvrFixture::bridge()
{
    if (!m_bridge) {
        m_bridge = std::make_unique<TDVRAPI>(nullptr);
        m_bridge->init();
        // Drops what init() journalled, so a case sees its own entries; later calls leave the
        // journal alone.
        dalsim::clearJournal();
    }
    return *m_bridge;
}
