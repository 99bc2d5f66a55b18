/*
 * Carries Windows-style posted and sent messages over the Qt event loop. A post stores the message
 * with its window and posts an event to the window's pump, which runs one stored message in the
 * window's thread. A send from another thread goes into the target thread's queue and blocks until
 * windowProc has answered; meanwhile the sender serves sends to its own windows, so two threads
 * sending to each other do not deadlock. The registry mutex is taken before a queue mutex where
 * both are needed, and windowProc is called with neither held.
 */
#include "win/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

struct ThreadQueue;

// one SendMessageW waiting for its window's thread
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false; // guarded by sender->mutex
    // Shared, so the queue whose mutex and condition complete() uses lives as long as the message.
    std::shared_ptr<ThreadQueue> sender;
};

// The sends waiting for one thread's windows; the thread's own sends wait on the same condition.
struct ThreadQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<SentMessage>> incoming; // guarded by mutex
};

std::shared_ptr<ThreadQueue> threadQueue()
{
    // Windows and sent messages hold this queue too, so it can outlast its thread.
    thread_local std::shared_ptr<ThreadQueue> queue = std::make_shared<ThreadQueue>();
    return queue;
}

const QEvent::Type kPostedEvent = static_cast<QEvent::Type>(QEvent::User + 0x4D1);
const QEvent::Type kSentEvent = static_cast<QEvent::Type>(QEvent::User + 0x4D2);

std::mutex& registryMutex();
void runSent(const std::shared_ptr<SentMessage>& sent);
void drainSent(const std::shared_ptr<ThreadQueue>& queue);
void runOnePosted(HWND hwnd);

// Lives in the window's thread and turns the layer's events into windowProc calls there.
class WindowPump : public QObject
{
public:
    explicit WindowPump(HWND hwnd) : m_hwnd(hwnd) {}
    // The events carry no message; they only say that something is waiting. A posted event runs at
    // most one message, while a sent event empties the whole queue, so a later sent event may find
    // nothing to do.
    bool event(QEvent* e) override
    {
        QEvent::Type type;
        {
            // our events are made under the registry's lock; taking it here orders that for ThreadSanitizer too
            std::lock_guard<std::mutex> lock(registryMutex());
            type = e->type();
        }
        if (type == kPostedEvent) {
            runOnePosted(m_hwnd);
            return true;
        }
        if (type == kSentEvent) {
            drainSent(threadQueue());
            return true;
        }
        return QObject::event(e);
    }

private:
    HWND m_hwnd;
};

// Apart from posted, which the registry mutex guards, the fields are filled in before the window
// enters the registry and stay unchanged, so whoever holds the shared pointer may read them
// without the lock.
struct Window {
    MessageTarget* target = nullptr;
    HWND parent = nullptr;
    std::u16string title;
    std::thread::id thread;
    std::shared_ptr<ThreadQueue> queue;
    WindowPump* pump = nullptr;
    std::deque<MSG> posted;
};

// All windows of the process by handle; handles are numbers never reused, so a stale handle finds nothing.
struct Registry {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<Window>> windows; // guarded by mutex
    uintptr_t next = 0x10;                                // guarded by mutex
    // Keyed by the case-folded name; entries are not removed, which RegisterWindowMessageW relies
    // on for its numbering.
    std::map<QString, UINT> registered;                   // guarded by mutex
};

Registry& registry()
{
    static Registry* r = new Registry; // never destroyed: windows may outlive static destruction order
    return *r;
}

std::mutex& registryMutex()
{
    return registry().mutex;
}

// The caller must hold the registry mutex. The returned pointer keeps the Window record alive
// after the lock is released, but not its target, which is a plain pointer.
std::shared_ptr<Window> findLocked(HWND hwnd)
{
    auto& r = registry();
    auto it = r.windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == r.windows.end() ? nullptr : it->second;
}

// Takes the registry mutex itself, so code that already holds it must use findLocked instead.
std::shared_ptr<Window> find(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    return findLocked(hwnd);
}

void complete(const std::shared_ptr<SentMessage>& sent, LRESULT result)
{
    // Result and flag change under the mutex the sender waits with, so it cannot see done without
    // the result.
    std::lock_guard<std::mutex> lock(sent->sender->mutex);
    sent->result = result;
    sent->done = true;
    sent->sender->wake.notify_all();
}

void runSent(const std::shared_ptr<SentMessage>& sent)
{
    // Looked up afresh, because the window may have gone since the message was queued. The message
    // is completed with 0 in that case too, or its sender would wait forever.
    const std::shared_ptr<Window> w = find(sent->hwnd);
    LRESULT result = 0;
    if (w && w->thread == std::this_thread::get_id())
        result = w->target->windowProc(sent->message, sent->wParam, sent->lParam);
    complete(sent, result);
}

// Takes one message at a time and releases the lock before running it, so a handler may itself
// send or drain; a nested drain simply goes on with the next in order.
void drainSent(const std::shared_ptr<ThreadQueue>& queue)
{
    for (;;) {
        std::shared_ptr<SentMessage> sent;
        {
            std::lock_guard<std::mutex> lock(queue->mutex);
            if (queue->incoming.empty()) return;
            sent = queue->incoming.front();
            queue->incoming.pop_front();
        }
        runSent(sent);
    }
}

void runOnePosted(HWND hwnd)
{
    MSG msg{};
    std::shared_ptr<Window> w;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        w = findLocked(hwnd);
        // a message taken out by PeekMessageW leaves its event with nothing to run
        if (!w || w->posted.empty()) return;
        msg = w->posted.front();
        w->posted.pop_front();
    }
    // Runs after the lock is released, because the handler may post, send or look up windows, all
    // of which take the registry mutex.
    w->target->windowProc(msg.message, msg.wParam, msg.lParam);
}

bool inRange(UINT message, UINT first, UINT last)
{
    // Two zeros mean no filter. Otherwise both ends count: first and last both 0x400 match only
    // message 0x400.
    if (first == 0 && last == 0) return true;
    return message >= first && message <= last;
}

} // namespace

// The calling thread becomes the window's thread: the pump is created here, so Qt delivers its
// events here, and posted messages run only while this thread processes Qt events.
HWND CreateMessageWindow(MessageTarget* target, HWND parent, const char16_t* title)
{
    if (!target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto w = std::make_shared<Window>();
    w->target = target;
    w->parent = parent;
    w->title = title ? std::u16string(title) : std::u16string();
    w->thread = std::this_thread::get_id();
    w->queue = threadQueue();
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const uintptr_t id = r.next;
    // Handles run 0x10, 0x14, 0x18 and so on.
    r.next += 4;
    HWND hwnd = reinterpret_cast<HWND>(id);
    w->pump = new WindowPump(hwnd);
    r.windows[id] = w;
    return hwnd;
}

// The order matters. The window first leaves the registry, so no new message can reach it; then
// sends already queued are answered with 0; last the pump goes, and its pending Qt events with it.
// Only the window's own thread may do this.
BOOL DestroyWindow(HWND hwnd)
{
    std::shared_ptr<Window> w;
    {
        auto& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        w = findLocked(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (w->thread != std::this_thread::get_id()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        r.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
    }
    // senders queued the message before the window left the registry: answer them now
    std::vector<std::shared_ptr<SentMessage>> orphans;
    {
        // The queue is shared by all windows of this thread, so only entries for this handle are
        // taken out. They are completed after the lock is released, because complete() locks the
        // sender's queue, and two threads doing this to each other could otherwise deadlock.
        std::lock_guard<std::mutex> lock(w->queue->mutex);
        auto& in = w->queue->incoming;
        for (auto it = in.begin(); it != in.end();) {
            if ((*it)->hwnd == hwnd) {
                orphans.push_back(*it);
                it = in.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& sent : orphans) complete(sent, 0);
    delete w->pump;
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return find(hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd)
{
    const auto w = find(hwnd);
    return w ? w->parent : nullptr;
}

MessageTarget* GetWindowTarget(HWND hwnd)
{
    const auto w = find(hwnd);
    return w ? w->target : nullptr;
}

bool IsWindowThread(HWND hwnd)
{
    const auto w = find(hwnd);
    return w && w->thread == std::this_thread::get_id();
}

HWND FindWindowByTitleW(const char16_t* title)
{
    if (!title) return nullptr;
    const std::u16string wanted(title);
    std::lock_guard<std::mutex> lock(registry().mutex);
    // Walks the handles in rising order, so of several windows with the same title the oldest is
    // returned.
    for (const auto& [id, w] : registry().windows)
        if (w->title == wanted) return reinterpret_cast<HWND>(id);
    return nullptr;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Held until the event is posted, so message and event are added as a pair and in the same
    // order for every posting thread.
    std::lock_guard<std::mutex> lock(registry().mutex);
    const auto w = findLocked(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    w->posted.push_back(MSG{hwnd, message, wParam, lParam, 0, POINT{0, 0}});
    // the pump is deleted only after the window left the registry, under this lock
    QCoreApplication::postEvent(w->pump, new QEvent(kPostedEvent));
    return TRUE;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto mine = threadQueue();
    auto sent = std::make_shared<SentMessage>();
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        const auto w = findLocked(hwnd);
        if (!w) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        // Sends to the same thread are not queued: that thread would be waiting for itself.
        if (w->thread != std::this_thread::get_id()) {
            *sent = SentMessage{hwnd, message, wParam, lParam, 0, false, mine};
            {
                std::lock_guard<std::mutex> qlock(w->queue->mutex);
                w->queue->incoming.push_back(sent);
                // Reaches the target thread if it is blocked in a send of its own, where it does
                // not process Qt events.
                w->queue->wake.notify_all();
            }
            // wakes the window's thread when it sits in its event loop rather than in a send of its own
            QCoreApplication::postEvent(w->pump, new QEvent(kSentEvent));
        } else {
            // A null pointer marks the same-thread case, which is run below once the registry lock
            // is gone.
            sent.reset();
        }
    }
    if (!sent) {
        MessageTarget* target = GetWindowTarget(hwnd);
        return target ? target->windowProc(message, wParam, lParam) : 0;
    }
    // wait for the answer, running what other threads send to this thread's windows meanwhile
    for (;;) {
        std::shared_ptr<SentMessage> incoming;
        {
            std::unique_lock<std::mutex> lock(mine->mutex);
            // The condition signals both an answer and new incoming work. If A and B send to each
            // other, each wakes for the other's message, runs it and thereby releases the other.
            mine->wake.wait(lock, [&] { return sent->done || !mine->incoming.empty(); });
            // The answer goes first; messages still in the queue are run later through their own
            // Qt events.
            if (sent->done) return sent->result;
            incoming = mine->incoming.front();
            mine->incoming.pop_front();
        }
        runSent(incoming);
    }
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove)
{
    // Sent messages are run before any posted one is looked at, so a thread that only polls here
    // still answers its senders.
    drainSent(threadQueue());
    std::lock_guard<std::mutex> lock(registry().mutex);
    const auto self = std::this_thread::get_id();
    for (auto& [id, w] : registry().windows) {
        if (w->thread != self) continue;
        // A null hwnd accepts every window of this thread; they are searched by handle, each from
        // its oldest message.
        if (hwnd && reinterpret_cast<uintptr_t>(hwnd) != id) continue;
        for (auto it = w->posted.begin(); it != w->posted.end(); ++it) {
            if (!inRange(it->message, first, last)) continue;
            if (msg) *msg = *it;
            // The message's Qt event stays behind. With A and B posted and A taken here, the first
            // event runs B and the second finds nothing. Without PM_REMOVE the message stays and
            // its event will still run it.
            if (remove & PM_REMOVE) w->posted.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

UINT RegisterWindowMessageW(const char16_t* name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Names that differ only in case get the same number.
    const QString key = QString::fromUtf16(name).toCaseFolded();
    auto& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.registered.find(key);
    if (it != r.registered.end()) return it->second;
    // The count of names gives the next free number: 0xC000 for the first, 0xC001 for the second.
    // After 0xFFFF, the 16384th name, new names get 0 while known ones still get their number.
    const UINT id = 0xC000 + static_cast<UINT>(r.registered.size());
    if (id > 0xFFFF) return 0;
    r.registered.emplace(key, id);
    return id;
}
