#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

// Gives every test case a fresh root for the product's fixed paths ($DVR_ROOT), with its dvr/ and tmp/ folders.
class SandboxTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The host path of a product path inside this case's root.
    QString rootPath(const QString& productPath) const;
    void writeFile(const QString& productPath, const QByteArray& data) const;
    QByteArray readFile(const QString& productPath) const;

    QTemporaryDir m_root;
};

// The time_t of a local date and time (the host's time zone, daylight saving worked out).
time_t localTime(int y, int mo, int d, int h, int mi, int s);
