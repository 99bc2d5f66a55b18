// The PC tests' wait: it runs the thread's messages and sleeps between them instead of spinning.
#include "pcsandbox.h"
#include "win/messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <time.h>

namespace
{

// Processor time used by the calling thread alone; time spent asleep does not count, which is how
// spinning is told from waiting.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Counts one chosen message and ignores others, so stray traffic can't satisfy the wait.
class Receiver : public MessageTarget
{
public:
    LRESULT windowProc(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_USER + 7) ++received;
        return 0;
    }
    std::atomic<int> received{0};
};

class PcSandboxWait : public PcSandbox
{
};

TEST_F(PcSandboxWait, RunsPostedMessagesAndSleepsBetweenThem)
{
    Receiver r;
    const HWND hwnd = CreateMessageWindow(&r, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // The delay lets the wait begin first, so the message has to be noticed during it.
    std::thread poster([hwnd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        PostMessageW(hwnd, WM_USER + 7, 0, 0);
    });
    EXPECT_TRUE(until([&] { return r.received.load() == 1; }, std::chrono::seconds(10)));
    poster.join();

    // a condition another thread sets without a message: seen, and waited for without burning the thread
    std::atomic<bool> set{false};
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        set = true;
    });
    // Both clocks start before the wait, on the thread that waits.
    const double cpu = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(until([&] { return set.load(); }, std::chrono::seconds(10)));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    setter.join();
    // With a wait of about 0.4 s, less than about 0.2 s may be processor time; a spinning loop
    // would use nearly all of it.
    EXPECT_LT(threadCpuSeconds() - cpu, wall / 2);
    DestroyWindow(hwnd);
}

TEST_F(PcSandboxWait, GivesUpAtItsLimit)
{
    const auto start = std::chrono::steady_clock::now();
    // The condition can't come true, so only the limit ends the wait, and it must not end early.
    EXPECT_FALSE(until([] { return false; }, std::chrono::milliseconds(150)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

} // namespace
