#pragma once

// The frame queue of one playback channel: frames copied from the engine, waiting for the channel's thread.

#include "connector/channelcodec.h"
#include "connector/sessioninfo.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

constexpr int kFrameQueues = 20;         // channels 0-19 have a queue and may have a thread
constexpr size_t kMaxBufferCount = 90;   // more than this: skip from the next key frame
constexpr size_t kFullBufferCount = 900; // more than this: drop every non-key frame
constexpr int32_t kShowFrame = 2;        // frame flag: hand the picture to the pane

struct FrameItem {
    Tessaro::VideoFrameHeader header{};
    int32_t flags = 0;
    std::vector<uint8_t> data;
    bool keyFrame() const { return header.keyFrame != 0; }
};

// What a queue is bound to: the session, the channel record's decoding state (by handle) and what the pane
// needs to be told about it.
struct QueueBinding {
    bool bound = false;
    int32_t sessionId = -1;
    std::shared_ptr<ChannelCodec> codec;
    std::u16string info;
    bool hasCallbacks = false;
    ConnectorCallbacks callbacks;
};

class FrameQueue
{
public:
    FrameQueue() = default;
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    void push(std::unique_ptr<FrameItem> item)
    {
        {
            std::lock_guard<std::mutex> l(lock);
            items.push_back(std::move(item));
        }
        wake.notify_one();
    }
    std::unique_ptr<FrameItem> popLocked()
    {
        if (items.empty()) return nullptr;
        std::unique_ptr<FrameItem> item = std::move(items.front());
        items.pop_front();
        return item;
    }
    size_t size() const
    {
        std::lock_guard<std::mutex> l(lock);
        return items.size();
    }
    // frees every item and resets the skip state and the last shown time
    void clear()
    {
        std::lock_guard<std::mutex> l(lock);
        clearLocked();
    }
    void clearLocked()
    {
        items.clear();
        skipping = false;
        lastShown = {};
    }
    // clear and forget the binding
    void unbind()
    {
        std::lock_guard<std::mutex> l(lock);
        clearLocked();
        binding = {};
    }
    void setLastShown(const SYSTEMTIME& t)
    {
        std::lock_guard<std::mutex> l(lock);
        lastShown = t;
    }
    SYSTEMTIME shown() const
    {
        std::lock_guard<std::mutex> l(lock);
        return lastShown;
    }
    bool skippingNow() const
    {
        std::lock_guard<std::mutex> l(lock);
        return skipping;
    }
    // wakes the queue's thread; the lock is taken first so a thread about to wait cannot miss it
    void notify()
    {
        {
            std::lock_guard<std::mutex> l(lock);
        }
        wake.notify_all();
    }

    mutable std::mutex lock; // guards everything below but syncBusy
    std::condition_variable wake;
    std::deque<std::unique_ptr<FrameItem>> items;
    QueueBinding binding;
    SYSTEMTIME lastShown{};
    bool skipping = false;
    std::atomic<int32_t> syncBusy{0};
};
