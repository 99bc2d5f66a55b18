/*
 * Checks a lock known by name: one holder at a time, release when the holder object ends, and a
 * call by which a refused starter reaches the holder. The sandbox fixture is used as it is, under
 * another name.
 */
#include "win/namedlock.h"
#include "pcsandbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>

using NamedLockTest = PcSandbox;

TEST_F(NamedLockTest, SecondHolderIsRefusedUntilTheFirstEnds)
{
    EXPECT_FALSE(win::NamedLock::isHeld(u"KZ_Remote_Mutex"));
    {
        win::NamedLock first(u"KZ_Remote_Mutex");
        ASSERT_TRUE(first.acquired());
        EXPECT_TRUE(win::NamedLock::isHeld(u"KZ_Remote_Mutex"));
        // Refused even within the same process and thread, so the lock is not recursive. A
        // different name is independent.
        win::NamedLock second(u"KZ_Remote_Mutex");
        EXPECT_FALSE(second.acquired());
        win::NamedLock other(u"File Export");
        EXPECT_TRUE(other.acquired());
    }
    EXPECT_FALSE(win::NamedLock::isHeld(u"KZ_Remote_Mutex"));
    win::NamedLock third(u"KZ_Remote_Mutex");
    EXPECT_TRUE(third.acquired());
}

TEST_F(NamedLockTest, ALaterStartAsksTheHolderToComeForward)
{
    win::NamedLock holder(u"KZ_Remote_Mutex");
    ASSERT_TRUE(holder.acquired());
    std::atomic<int> activations{0};
    QEventLoop loop;
    holder.onActivate([&] {
        ++activations;
        loop.quit();
    });
    std::atomic<bool> answered{false};
    // the asking side blocks, so it runs on another thread while this one serves
    QThread* asker = QThread::create([&] {
        win::NamedLock later(u"KZ_Remote_Mutex");
        if (!later.acquired()) answered = later.activateHolder(5000);
    });
    asker->start();
    // Ends the loop if no request arrives; the count below then fails instead of the test hanging.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // A QThread must have finished before it is deleted, and the wait also settles the answer.
    asker->wait();
    delete asker;
    EXPECT_EQ(activations.load(), 1);
    EXPECT_TRUE(answered.load());
}
