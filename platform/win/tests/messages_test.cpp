/*
 * Exercises posted and sent messages between windows, both on one thread and across threads. A
 * target wraps a lambda, and a helper thread owns a window and serves it from a Qt event loop, so
 * a test can post or send from outside and see where the handler ran. Tests without that helper
 * create their window on the test thread, where posted messages wait until the test peeks at them
 * or processes events. Targets and captured variables are declared before the windows that use
 * them, because handlers reach them by reference.
 */
#include "win/messages.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using Handler = std::function<LRESULT(UINT, WPARAM, LPARAM)>;

// Forwards each message to a function, so a test can state its window's behaviour in place.
class FnTarget : public MessageTarget
{
public:
    explicit FnTarget(Handler h) : m_handler(std::move(h)) {}
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_handler(message, wParam, lParam);
    }

private:
    Handler m_handler;
};

// A window on a thread of its own with a running Qt event loop. Only the layer's own hand-offs and the standard
// library's are used between the threads, so ThreadSanitizer sees every ordering.
class ThreadWindow : public QThread
{
public:
    explicit ThreadWindow(Handler h)
        : m_target([this, h = std::move(h)](UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
              // WM_QUIT is kept from the test's handler and ends the loop from inside the window's
              // own thread.
              if (m != WM_QUIT) return h(m, wp, lp);
              quit();
              return 0;
          })
    {
        // The future is taken before the thread starts. Waiting on it means that the handle and
        // thread id are set when the constructor returns, so the getters need no lock.
        std::future<void> created = m_created.get_future();
        start();
        created.wait();
    }
    ~ThreadWindow() override
    {
        // the thread ends its own loop, so no other thread wakes it through Qt's unseen hand-off
        PostMessageW(m_hwnd, WM_QUIT, 0, 0);
        // The members must outlive run(), which still uses the target and the handle until it has
        // destroyed the window.
        wait();
        // orders the window's end (under the layer's lock) before the target goes
        EXPECT_FALSE(IsWindow(m_hwnd));
    }
    HWND hwnd() const { return m_hwnd; }
    std::thread::id threadId() const { return m_threadId; }

protected:
    void run() override
    {
        // Created here and not in the constructor, because a window belongs to the thread that
        // creates it.
        m_hwnd = CreateMessageWindow(&m_target);
        m_threadId = std::this_thread::get_id();
        // Comes after both fields are written: this is what publishes them to the waiting
        // constructor.
        m_created.set_value();
        exec();
        // Runs on the creating thread, once the loop has ended.
        DestroyWindow(m_hwnd);
    }

private:
    FnTarget m_target;
    std::promise<void> m_created;
    HWND m_hwnd = nullptr;
    std::thread::id m_threadId;
};

constexpr UINT kGo = WM_USER + 1;
constexpr UINT kPing = WM_USER + 2;
constexpr UINT kPong = WM_USER + 3;

bool ready(std::future<LRESULT>& f)
{
    // Bounds the wait, so a lost message or a deadlock shows as a failed check.
    return f.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
}

} // namespace

TEST(WinMessages, PostAndSendRunOnTheWindowsThread)
{
    // Declared before the window, so these are destroyed after its thread has ended.
    std::promise<std::thread::id> posted;
    std::atomic<int> sends{0};
    std::thread::id sendThread;
    ThreadWindow w([&](UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == kGo) posted.set_value(std::this_thread::get_id());
        if (m == kPing) {
            ++sends;
            // A plain variable is enough: it is written before the answer is returned and read
            // only after SendMessageW has come back.
            sendThread = std::this_thread::get_id();
            return static_cast<LRESULT>(wp) + lp;
        }
        return 0;
    });
    ASSERT_TRUE(PostMessageW(w.hwnd(), kGo, 0, 0));
    auto f = posted.get_future();
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(f.get(), w.threadId());
    EXPECT_EQ(SendMessageW(w.hwnd(), kPing, 40, 2), 42);
    EXPECT_EQ(sendThread, w.threadId());
    EXPECT_EQ(sends.load(), 1);
}

// Each window sends to the other from inside a message, and each answer sends back again: with both waiting at
// once, each runs the other's send while it waits.
TEST(WinMessages, TwoThreadsSendingToEachOtherDoNotDeadlock)
{
    HWND a = nullptr, b = nullptr;
    std::promise<LRESULT> doneA, doneB;
    // Takes pointers because the handles are still null here; they are filled in once both windows
    // exist, before the first message is posted.
    auto handler = [&](HWND* other, std::promise<LRESULT>* done) {
        return [&, other, done](UINT m, WPARAM, LPARAM) -> LRESULT {
            // A's kGo sends kPing to B; B, before answering, sends kPong to A, which is still
            // waiting in its own send. A answers 5, B returns 10 + 5 = 15, and A's promise gets
            // 15. The same runs from B at the same time.
            if (m == kGo) done->set_value(SendMessageW(*other, kPing, 0, 0));
            if (m == kPing) return 10 + SendMessageW(*other, kPong, 0, 0);
            if (m == kPong) return 5;
            return 0;
        };
    };
    ThreadWindow wa(handler(&b, &doneA));
    ThreadWindow wb(handler(&a, &doneB));
    a = wa.hwnd();
    b = wb.hwnd();
    for (int round = 0; round < 20; ++round) {
        // A promise can be fulfilled only once, so each round needs new ones, in place before the
        // posts.
        doneA = std::promise<LRESULT>();
        doneB = std::promise<LRESULT>();
        auto fa = doneA.get_future();
        auto fb = doneB.get_future();
        PostMessageW(a, kGo, 0, 0);
        PostMessageW(b, kGo, 0, 0);
        ASSERT_TRUE(ready(fa)) << "round " << round;
        ASSERT_TRUE(ready(fb)) << "round " << round;
        EXPECT_EQ(fa.get(), 15);
        EXPECT_EQ(fb.get(), 15);
    }
}

TEST(WinMessages, SendFromAThreadWithoutWindows)
{
    ThreadWindow w([](UINT m, WPARAM, LPARAM lp) -> LRESULT { return m == kPing ? lp * 2 : 0; });
    std::vector<std::thread> senders;
    std::atomic<int> right{0};
    for (int i = 0; i < 4; ++i)
        senders.emplace_back([&, i] {
            // The senders use separate ranges (0–49, 100–149 and so on), so an answer handed to
            // the wrong sender would not match. 4 × 50 gives the 200 expected below.
            for (int n = 0; n < 50; ++n)
                if (SendMessageW(w.hwnd(), kPing, 0, i * 100 + n) == 2 * (i * 100 + n)) ++right;
        });
    for (auto& t : senders) t.join();
    EXPECT_EQ(right.load(), 200);
}

TEST(WinMessages, PeekRemovesARangeOfPostedMessages)
{
    std::vector<UINT> ran;
    FnTarget target([&](UINT m, WPARAM, LPARAM) -> LRESULT {
        ran.push_back(m);
        return 0;
    });
    HWND hwnd = CreateMessageWindow(&target);
    PostMessageW(hwnd, WM_USER + 1, 0, 0);
    PostMessageW(hwnd, WM_APP + 1, 0, 0);
    PostMessageW(hwnd, 0x7FFF, 0, 0);
    MSG msg{};
    // PM_NOREMOVE leaves the message queued, so the removing loop still counts it.
    EXPECT_TRUE(PeekMessageW(&msg, hwnd, WM_USER, 0x7FFF, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    int removed = 0;
    while (PeekMessageW(&msg, hwnd, WM_USER, 0x7FFF, PM_REMOVE)) ++removed;
    // Both ends of the range are included: WM_USER + 1 and 0x7FFF go, while WM_APP + 1 (0x8001)
    // lies above it and is left for the event loop.
    EXPECT_EQ(removed, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<UINT>{WM_APP + 1});
    DestroyWindow(hwnd);
}

TEST(WinMessages, DestroyedWindowTakesNothing)
{
    int ran = 0;
    FnTarget target([&](UINT, WPARAM, LPARAM) -> LRESULT { return ++ran; });
    HWND hwnd = CreateMessageWindow(&target, nullptr, u"Gone");
    EXPECT_EQ(FindWindowByTitleW(u"Gone"), hwnd);
    // Still queued when the window is destroyed, so it must be dropped and not reach the target.
    PostMessageW(hwnd, kGo, 0, 0);
    ASSERT_TRUE(DestroyWindow(hwnd));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(PostMessageW(hwnd, kGo, 0, 0));
    // A send to a dead window returns 0 at once; the handler would have returned at least 1.
    EXPECT_EQ(SendMessageW(hwnd, kGo, 0, 0), 0);
    EXPECT_EQ(FindWindowByTitleW(u"Gone"), nullptr);
}

TEST(WinMessages, ParentAndSameThreadSend)
{
    FnTarget parentTarget([](UINT m, WPARAM, LPARAM) -> LRESULT { return m == kPing ? 7 : 0; });
    HWND parent = CreateMessageWindow(&parentTarget);
    FnTarget childTarget([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    HWND child = CreateMessageWindow(&childTarget, parent);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_TRUE(IsWindowThread(child));
    // No event loop is running here, so a send to a window of the same thread has to be answered
    // without one.
    EXPECT_EQ(SendMessageW(GetParent(child), kPing, 0, 0), 7);
    DestroyWindow(child);
    DestroyWindow(parent);
}

TEST(WinMessages, RegisteredMessagesAreSharedByName)
{
    const UINT a = RegisterWindowMessageW(u"UWM_MOUSEMOVE_USER_MSG");
    // Registered messages get numbers from 0xC000 to 0xFFFF, clear of the WM_USER and WM_APP
    // ranges.
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    // Names are compared without regard to case.
    EXPECT_EQ(RegisterWindowMessageW(u"uwm_mousemove_user_msg"), a);
    EXPECT_NE(RegisterWindowMessageW(u"Another"), a);
    // Zero means failure; an empty name gets no number.
    EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
}
