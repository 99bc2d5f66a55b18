#pragma once

#include "win/clock.h"
#include "win/records.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

// Gives every PC test case a module folder of its own (the folder of the control, where the PC files, their ini
// files and the maker's stand-ins live), a HOME with its data and runtime folders in a temporary folder, and makes
// the test program count as living in that module folder, so the loader and the launcher take files from there.
class PcSandbox : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString moduleFolder() const;
    // the full path of a file of the module folder, as the PC code names it
    std::u16string modulePath(const QString& name) const;
    // copies a file of the PC output folder ("Pendrel.so") into the module folder, under another name if given
    bool installFromPc(const QString& name, const QString& as = QString()) const;
    // copies any file into the module folder under the given name, keeping its permissions
    bool installFile(const QString& source, const QString& as) const;
    void writeModuleFile(const QString& name, const QByteArray& data) const;
    QByteArray readModuleFile(const QString& name) const;
    QString homePath() const;
    // runs this thread's messages (posted ones included) until `done` holds; false when the time is up first
    static bool until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

    QTemporaryDir m_root;

private:
    QByteArray m_savedEnv[4];
    bool m_hadEnv[4] = {};
};

// a wall time of its fields (the day of the week left 0)
inline SYSTEMTIME st(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(y);
    t.wMonth = static_cast<WORD>(mo);
    t.wDay = static_cast<WORD>(d);
    t.wHour = static_cast<WORD>(h);
    t.wMinute = static_cast<WORD>(mi);
    t.wSecond = static_cast<WORD>(s);
    t.wMilliseconds = static_cast<WORD>(ms);
    return t;
}

// A clock that moves only when told: install it with win::setClock for deterministic meters and play clocks.
class ManualClock : public win::Clock
{
public:
    uint64_t monotonicNs() const override { return m_ns.load(); }
    int64_t utcMs() const override { return m_utcMs.load(); }
    void advanceMs(int64_t ms)
    {
        m_ns += static_cast<uint64_t>(ms) * 1000000u;
        m_utcMs += ms;
    }

private:
    std::atomic<uint64_t> m_ns{1000000000u};
    std::atomic<int64_t> m_utcMs{1700000000000};
};
