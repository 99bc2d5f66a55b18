#include "tconfig.h"

#include "dvrpath.h"

#include <QFile>

TConfig::TConfig(const QString& path, const DeviceRecord* device) : m_path(path)
{
    m_tmppath = QStringLiteral("/tmp/") + path.section(QLatin1Char('/'), -1);
    QFile::remove(dvrPath(m_tmppath));
    QFile::copy(dvrPath(m_path), dvrPath(m_tmppath));
    m_live = new TProperty(dvrPath(m_tmppath), device);
    m_edit = new TProperty(QString(), device);
}

TConfig::~TConfig()
{
    delete m_live;
    delete m_edit;
}

void* TConfig::getproperty(int idx, int live)
{
    return (live ? m_live : m_edit)->section(idx);
}
