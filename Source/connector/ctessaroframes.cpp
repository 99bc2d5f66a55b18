// The search connector's frame code: frame queues, channel threads, the sync watch, the thumbnail search and the
// video, picture and audio paths of the engine's delegate.
#include "connector/ctessaroplayback.h"

#include "binders/cloglibrary.h"
#include "connector/connectorlog.h"
#include "win/clock.h"
#include "win/wtext.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <unistd.h>

using namespace Tessaro;
using namespace std::chrono_literals;

namespace
{
constexpr const char16_t* kSource = u"Oxwyn.Search.Link";
// Serves both as the least gap between two pictures handed over and as the pause of a channel
// thread that handed over nothing.
constexpr auto kThreadPace = 2ms;
constexpr int64_t kSyncPeriodMs = 30000;
// A gap of 3 seconds already counts as a lag; 2 seconds does not.
constexpr int64_t kSyncLagSeconds = 3;

SYSTEMTIME toSystemTime(const FileTime& t)
{
    const FILETIME ft{t.low, t.high};
    // Starts zeroed, so a conversion that fails without writing leaves a zero date, which
    // secondsOf reports as -1.
    SYSTEMTIME st{};
    FileTimeToSystemTime(&ft, &st);
    return st;
}

// Whole seconds of a local time, or -1 when year, month or day is zero. The sync round takes -1 as
// "nothing shown yet" and leaves that channel out of its comparison.
int64_t secondsOf(const SYSTEMTIME& st)
{
    if (st.wYear == 0 || st.wMonth == 0 || st.wDay == 0) return -1;
    return win::localSystemTimeToUnix(st);
}

} // namespace

// What a frame needs from its channel record, copied by findTarget under the table lock. Decoding
// then goes on without that lock, and the shared handle keeps the codec alive even if the record
// is removed meanwhile.
struct CTessaroPlayBack::Target {
    std::shared_ptr<ChannelCodec> codec;
    int32_t channel = 0;
    int32_t engineSession = 0;
    bool decodeEnabled = true;
    std::u16string info;
};

// ---- switches ----

void CTessaroPlayBack::setEnableDecode(bool on)
{
    // Turning this off makes OnVideo, OnPicture and OnAudio return early, and a channel thread
    // that finds frames waiting throws them away instead of decoding them.
    m_enableDecode = on;
    CLOG(LOG_NOTICE, u"SetEnableDecode = %s (%d)", on ? u"true" : u"false", int(GetTickCount()));
}

void CTessaroPlayBack::setShowCell(uint32_t mask)
{
    // Bit c stands for channel c: 0x5 means channels 0 and 2. syncRound compares and trims just
    // the channels in this mask.
    m_showCell = mask;
    CLOG(LOG_NOTICE, u"SetShowCell = %d (%d)", int(mask), int(GetTickCount()));
}

bool CTessaroPlayBack::channelThreadRunning(int channel) const
{
    // The range is tested first because the number comes from a channel record and may lie beyond
    // the queues. OnVideo drops a buffered frame when this is false, as no thread would take it
    // out of the queue.
    return channel >= 0 && channel < kFrameQueues && m_threads[channel].running;
}

std::vector<ChannelRecord> CTessaroPlayBack::thumbnailCells() const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    // The result is a copy, but each copied record still shares its codec with the original.
    return m_thumbChannels;
}

// ---- threads ----

bool CTessaroPlayBack::startChannelThreads(int32_t count)
{
    // A count out of range changes nothing. Otherwise threads already running are left alone, so a
    // second call with a larger count only adds the missing ones.
    if (count > kFrameQueues || count < 0) return false;
    std::lock_guard<std::mutex> lock(m_threadLock);
    for (int c = 0; c < count; ++c) {
        ChannelThread& t = m_threads[c];
        if (t.running) continue;
        // An ended thread that was not joined still has to be joined: assigning to a joinable
        // std::thread ends the program.
        if (t.thread.joinable()) t.thread.join();
        {
            std::lock_guard<std::mutex> l(t.lock);
            // The last stop left this set. Without the reset each waitChannelEvent would return at
            // once and the thread would spin instead of pausing.
            t.signalled = false;
        }
        // Set before the thread starts, because its loop tests it first and would otherwise end
        // immediately.
        t.running = true;
        try {
            t.thread = std::thread([this, c] { channelThread(c); });
        } catch (const std::system_error&) {
            t.running = false;
            // One thread that cannot be made does not stop the others from starting;
            // channelThreadRunning stays false for it.
            continue;
        }
    }
    // The sync watch is considered only at the first start, also when video sync is off at that
    // moment or its thread cannot be made.
    if (m_firstStart) {
        m_firstStart = false;
        if (m_enableVideoSync) {
            {
                std::lock_guard<std::mutex> l(m_watchLock);
                m_watchSignalled = false;
            }
            m_watchRunning = true;
            try {
                m_watch = std::thread([this] { syncWatch(); });
            } catch (const std::system_error&) {
                m_watchRunning = false;
            }
        }
    }
    m_channelThreads = count;
    return true;
}

// Stops the channel threads and the sync watch and waits for them.
void CTessaroPlayBack::stopChannelThreads()
{
    // Held through the joins, so a start cannot slip in between. Must not be called from a channel
    // thread or from a callback running on one, which would wait for itself, nor with a lock held
    // that those threads need.
    std::lock_guard<std::mutex> lock(m_threadLock);
    // All threads are told to stop before the first is joined, so they wind down together. The
    // flag is cleared before the wake-ups, or a woken thread would find itself still running and
    // go back to sleep.
    for (int c = 0; c < kFrameQueues; ++c) {
        ChannelThread& t = m_threads[c];
        t.running = false;
        {
            std::lock_guard<std::mutex> l(t.lock);
            t.signalled = true;
        }
        t.event.notify_all();
        m_queues[c].notify();
    }
    for (ChannelThread& t : m_threads)
        if (t.thread.joinable()) t.thread.join();
    m_watchRunning = false;
    {
        std::lock_guard<std::mutex> l(m_watchLock);
        m_watchSignalled = true;
    }
    m_watchEvent.notify_all();
    if (m_watch.joinable()) m_watch.join();
    m_channelThreads = 0;
}

// A pause that a stop can cut short: true when stopped, false when the time ran out. The signal
// stays set, so further waits return at once until the next start clears it.
bool CTessaroPlayBack::waitChannelEvent(int channel, std::chrono::microseconds ms)
{
    ChannelThread& t = m_threads[channel];
    std::unique_lock<std::mutex> l(t.lock);
    return t.event.wait_for(l, ms, [&] { return t.signalled; });
}

// Takes frames from the queue of channel `c`, decodes them and hands the pictures to the bound
// video callback until it is stopped. In thumbnail mode the callback gets the undecoded frame data
// instead. The queue's lock covers only the choice and removal of a frame, never decoding or the
// callback, so the engine can go on adding frames meanwhile.
void CTessaroPlayBack::channelThread(int c)
{
    ChannelThread& self = m_threads[c];
    FrameQueue& q = m_queues[c];
    // Starts at the clock's epoch, so the first picture is not held back.
    std::chrono::steady_clock::time_point lastHanded{};
    // said by the thread itself: only it knows its id
    CLOG(LOG_INFO, u"%02dCH Thread ID : %d", c + 1, int(::gettid()));
    while (self.running) {
        std::unique_ptr<FrameItem> item;
        QueueBinding bound;
        // read before the queue's lock: the table lock is taken before a queue's elsewhere
        const bool channelOn = !m_thumbnailMode || channelDecodeEnabled(c);
        {
            std::unique_lock<std::mutex> l(q.lock);
            if (!q.binding.bound || q.items.empty()) {
                // waits for a frame (or the stop) in place of polling every 2 ms
                q.wake.wait(l, [&] { return !self.running || (q.binding.bound && !q.items.empty()); });
                continue;
            }
            if (q.syncBusy.load()) {
                // Released before the pause, because the sync round needs this lock to trim the
                // queue.
                l.unlock();
                waitChannelEvent(c, kThreadPace);
                continue;
            }
            if (!m_enableDecode || !channelOn) {
                q.clearLocked();
                continue;
            }
            item = q.popLocked();
            if (!item) continue;
            // A copy, so the queue may be unbound or bound anew while this frame is decoded; its
            // codec handle keeps the decoder alive until then.
            bound = q.binding;
        }
        const SYSTEMTIME shownTime = toSystemTime(item->header.time);
        bool handed = false;
        {
            ChannelCodec& codec = *bound.codec;
            std::lock_guard<std::mutex> cl(codec.lock);
            // A decoder is created only on a key frame, since the frames between key frames build
            // on earlier ones. After a start or a format change, frames are dropped until the next
            // key frame arrives.
            if (codec.decoder && codec.formatDiffers(item->header)) codec.deleteDecoder();
            if (!codec.decoder && item->keyFrame() && codec.createDecoder(m_codecs)) codec.rememberFormat(item->header);
            if (codec.decoder) {
                // Concerns only the hand-over. A frame without the show flag is still decoded,
                // because later frames may depend on it.
                const bool show = (item->flags & kShowFrame) && bound.hasCallbacks && bound.callbacks.video;
                if (m_thumbnailMode) {
                    q.setLastShown(shownTime);
                    if (show)
                        bound.callbacks.video(bound.sessionId, c, bound.info.c_str(), &item->header, &codec.bitmapInfo,
                                              item->data.data(), bound.callbacks.context);
                } else if (m_enableDecode) {
                    const void* picture = nullptr;
                    int32_t w = 0, h = 0;
                    uint32_t format = 0;
                    if (codec.decodeVideo(m_codecs, item->header, item->data.data(), picture, w, h, format)) {
                        codec.fillBitmapInfo(w, h, format);
                        if (picture && show && m_playSync && !m_powerSearch) {
                            // paces hand-overs at least 2 ms apart; a frame later than that is not held back
                            const auto since = std::chrono::steady_clock::now() - lastHanded;
                            // A picture ready 0.5 ms after the last one waits the remaining 1.5
                            // ms; one ready after 3 ms goes out at once.
                            if (since < kThreadPace)
                                waitChannelEvent(
                                    c, std::chrono::duration_cast<std::chrono::microseconds>(kThreadPace - since));
                            lastHanded = std::chrono::steady_clock::now();
                            // Called with the codec locked, since the picture belongs to the
                            // decoder and the next decode may overwrite it. The callback must not
                            // lead to this same codec's lock, which is not recursive.
                            bound.callbacks.video(bound.sessionId, c, bound.info.c_str(), &item->header,
                                                  &codec.bitmapInfo, picture, bound.callbacks.context);
                            q.setLastShown(shownTime);
                            handed = true;
                        }
                    }
                }
            }
        }
        item.reset();
        // After a hand-over the loop goes straight on, as the gap before the next picture sets the
        // pace. Without one it pauses here so that it does not race through the queue.
        if (!handed) waitChannelEvent(c, kThreadPace);
    }
    CLOG(LOG_INFO, u"%02dCH Video Thread End", c + 1);
}

// True once more than `after` rounds are done, false on timeout. A caller passes the count it has
// already seen: with 0 it returns after the first round, or at once if that is over.
bool CTessaroPlayBack::waitSyncRounds(int after, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> l(m_watchLock);
    return m_roundDone.wait_for(l, timeout, [&] { return m_syncRounds > after; });
}

// Finds the newest and oldest times last shown among the visible channels and, when they lie too
// far apart, drops waiting frames of those that lag. With channels at seconds 100 and 104 the gap
// is 4, so leading non-key frames from seconds 101 to 103 are dropped and one from 104 is kept.
void CTessaroPlayBack::syncRound()
{
    // Read once, because the channels marked busy must be the ones released at the end. A mask
    // changed in between could leave a queue busy and its thread pausing for good.
    const uint32_t mask = m_showCell;
    int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (int c = 0; c < kFrameQueues; ++c) {
        if (!(mask & (1u << c))) continue;
        FrameQueue& q = m_queues[c];
        q.syncBusy.exchange(1);
        const int64_t s = secondsOf(q.shown());
        if (s >= 0) {
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        q.syncBusy.exchange(0);
    }
    // The test for INT64_MAX comes before the subtraction: with no time found, hi - lo would
    // overflow. A single channel with a time gives a gap of 0 and also ends here.
    if (m_powerSearch || lo == INT64_MAX || hi - lo < kSyncLagSeconds) return;
    // Marks all shown channels before trimming the first, so that none moves on while the others
    // are being brought level.
    for (int c = 0; c < kFrameQueues; ++c)
        if (mask & (1u << c)) m_queues[c].syncBusy.exchange(1);
    for (int c = 0; c < kFrameQueues; ++c) {
        if (!(mask & (1u << c))) continue;
        FrameQueue& q = m_queues[c];
        std::lock_guard<std::mutex> l(q.lock);
        while (!q.items.empty()) {
            const FrameItem& oldest = *q.items.front();
            // A key frame ends the trimming even when it is behind, since decoding can begin
            // afresh from it.
            if (oldest.keyFrame()) break;
            const int64_t s = secondsOf(toSystemTime(oldest.header.time));
            if (s >= hi) break;
            q.items.pop_front();
        }
    }
    for (int c = 0; c < kFrameQueues; ++c)
        if (mask & (1u << c)) m_queues[c].syncBusy.exchange(0);
}

// Keeps the shown channels within 3 seconds of each other, once every 30 s of the clock.
void CTessaroPlayBack::syncWatch()
{
    CLOG(LOG_INFO, u"Watch Video Sync Thread ID %d", int(::gettid()));
    while (m_watchRunning) {
        // The first round runs as soon as the thread starts. It runs outside m_watchLock, so
        // neither a stop nor waitSyncRounds is blocked by the queue locks it takes.
        syncRound();
        std::unique_lock<std::mutex> l(m_watchLock);
        ++m_syncRounds;
        m_roundDone.notify_all();
        // Counted from the end of the round: 30000 ms times 1000000 gives the 30 seconds in
        // nanoseconds.
        const uint64_t deadline = win::clock().monotonicNs() + uint64_t(kSyncPeriodMs) * 1000000u;
        while (m_watchRunning && !m_watchSignalled) {
            const uint64_t now = win::clock().monotonicNs();
            if (now >= deadline) break;
            // the clock may be a test's: look again at least every 100 ms
            const auto left = std::chrono::milliseconds((deadline - now) / 1000000u + 1);
            m_watchEvent.wait_for(l, std::min<std::chrono::milliseconds>(left, 100ms));
        }
    }
    CLOG(LOG_INFO, u"Video Sync Watch Thread End");
}

// Unbinds the queues of the started channels, so the next frame of each binds its queue again with
// fresh callbacks and text. stopChannelThreads sets the count to 0, after which this does nothing;
// call it before the stop.
void CTessaroPlayBack::initVideoQueue()
{
    const int count = m_channelThreads;
    for (int c = 0; c < count && c < kFrameQueues; ++c) m_queues[c].unbind();
}

// ---- the thumbnail search ----

int32_t CTessaroPlayBack::setPanorama(int32_t on, int32_t channel, int32_t mode, int32_t base, int32_t)
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const SessionInfo* s = findById(0);
        if (!s || s->state == 0) return 0;
    }
    // Keeps new frames out while queues and cells change. Nothing in this function turns decoding
    // on again.
    setEnableDecode(false);
    // Only the low byte of `on` and the low 16 bits of `channel` count here: `on` 0x100 means off,
    // and `channel` 0xFFFF reads as -1, which also ends the search.
    if ((on & 0xFF) == 0 || int16_t(channel) < 0) {
        for (FrameQueue& q : m_queues) q.unbind();
        uint32_t mask = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
            // Collects one bit per cell, so cells 0 to 23 give 0x00FFFFFF. The range test keeps
            // the shift within 32 bits. The cells themselves stay in the list until
            // releaseThumbnailLists.
            for (const ChannelRecord& cell : m_thumbChannels)
                if (cell.channel >= 0 && cell.channel < 32) mask |= 1u << cell.channel;
        }
        if (mask) {
            VQCommand cmd{};
            cmd.type = VQ_Close;
            cmd.channelMask = mask;
            sendVQCommand(&cmd);
        }
        m_thumbActive = false;
        return 1;
    }
    // A base is stored only when coming from the same or a lower mode. Going back from mode 2 to
    // mode 1 therefore keeps the earlier m_hourBase.
    const int32_t previous = m_thumbModeIndex;
    switch (mode) {
    case 0:
        m_thumbCount = 24;
        break;
    case 1:
        m_thumbCount = 24;
        if (previous == 0 || previous == 1) m_hourBase = base;
        break;
    case 2:
        m_thumbCount = 24;
        // Stored in steps of ten: a base of 3 becomes 30.
        if (previous >= 0 && previous <= 2) m_minuteBase = base * 10;
        break;
    default:
        break;
    }
    m_thumbModeIndex = mode;
    // A search already running needs only the new mode and bases stored above; its cells are not
    // added a second time.
    if (m_thumbActive) return 1;

    for (FrameQueue& q : m_queues) q.clear();
    CLOG(LOG_INFO, u"Thumbnail Search Start (%d)", channel);
    int32_t count = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const SessionInfo* s = findById(0);
        count = s ? s->channelCount.load() : 0;
    }
    VQCommand pause{};
    pause.type = VQ_Pause;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. A count of 4 gives 0xF,
    // and 0 gives an empty mask.
    pause.channelMask = count >= 32 ? 0xFFFFFFFFu : ((1u << count) - 1u);
    sendVQCommand(&pause);
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const SessionInfo* s = findById(0);
        const ChannelRecord* source = s ? oxwyn::findChannel(s->channels, channel) : nullptr;
        if (!source) return 1;
        for (int32_t i = 0; i < m_thumbCount; ++i) {
            ChannelRecord cell;
            cell.productId = source->productId;
            cell.sessionId = source->sessionId;
            // Keys start at 1 while channel numbers start at 0: the first cell has key 1 and
            // channel 0. The cells share the source's product and session, so findTarget can tell
            // them apart only by this key.
            cell.key = i + 1;
            cell.channel = i;
            m_thumbChannels.push_back(cell);
            AudioChannelRecord a;
            a.productId = source->productId;
            a.sessionId = source->sessionId;
            a.key = i + 1;
            a.channel = i;
            m_thumbAudio.push_back(a);
        }
    }
    if (!m_playbackNotBuffering) startChannelThreads(m_thumbCount);
    m_thumbActive = (on & 0xFF) != 0;
    VQCommand open{};
    open.type = VQ_Open;
    open.channelMask = m_thumbCount >= 32 ? 0xFFFFFFFFu : ((1u << m_thumbCount) - 1u);
    const int32_t stream = 1;
    // The stream number is written over the first four bytes of the start time; copying the bytes
    // avoids accessing that field through another type.
    std::memcpy(&open.startTime, &stream, sizeof stream);
    sendVQCommand(&open);
    return 1;
}

// Gathers handles rather than pointers, so the codecs outlive the records. The caller holds the
// table lock when the lists are shared.
void CTessaroPlayBack::collectCodecs(const std::vector<ChannelRecord>& channels,
                                     const std::vector<AudioChannelRecord>& audio, CodecList& out)
{
    for (const ChannelRecord& c : channels) out.push_back(c.codec);
    for (const AudioChannelRecord& a : audio) out.push_back(a.codec);
}

// Empties the lists under the table lock but releases the codecs after it. OnPicture takes the
// table lock while it holds a codec's, so locking them here in the opposite order could deadlock.
void CTessaroPlayBack::releaseThumbnailLists()
{
    CodecList codecs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        collectCodecs(m_thumbChannels, m_thumbAudio, codecs);
        m_thumbChannels.clear();
        m_thumbAudio.clear();
    }
    releaseCodecs(codecs);
}

// ---- video ----

bool CTessaroPlayBack::findTarget(int32_t sessionId, int32_t product, int32_t engineSession, int32_t key, bool thumbs,
                                  Target& out) const
{
    std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
    const std::vector<ChannelRecord>* list = &m_thumbChannels;
    if (!thumbs) {
        const SessionInfo* s = findById(sessionId);
        if (!s || s->state == 0) return false;
        list = &s->channels;
    }
    for (const ChannelRecord& r : *list)
        if (r.productId == product && r.sessionId == engineSession && r.key == key) {
            out.codec = r.codec;
            out.channel = r.channel;
            out.engineSession = r.sessionId;
            out.decodeEnabled = r.decodeEnabled;
            out.info = r.text;
            return true;
        }
    return false;
}

// Looks up the frame's record and picks one of three ways: a queue, an immediate decode, or the
// undecoded hand-over for thumbnails. The result is 1 on every path, so a dropped frame is not
// reported to the engine.
Result CTessaroPlayBack::OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                                 const VideoFrameHeader* header, const void* data)
{
    if (!m_enableDecode || !channelKeys || !keyAndFlags || !header) return 1;
    // A length of 0 is accepted without data; a negative length, or a positive one without data,
    // is dropped.
    if (header->length < 0 || (header->length > 0 && !data)) return 1;
    const int32_t product = (*channelKeys)[0], engineSession = (*channelKeys)[1];
    const int32_t key = (*keyAndFlags)[0], flags = (*keyAndFlags)[1];
    ConnectorCallbacks cb;
    const bool hasCb = lookupCallbacks(sessionId, cb);
    Target t;
    // A running thumbnail search takes all frames: they are matched against its cells and no
    // longer against the session's channels.
    if (m_thumbActive) {
        if (!findTarget(sessionId, product, engineSession, key, true, t)) return 1;
        videoQueue(sessionId, t, *header, data, flags, hasCb ? &cb : nullptr);
        return 1;
    }
    if (!findTarget(sessionId, product, engineSession, key, false, t)) return 1;
    if (m_thumbnailMode && !t.decodeEnabled) return 1;
    // A power search in thumbnail mode is not handed over undecoded but goes on to the ordinary
    // paths below.
    if (m_thumbnailMode && !m_powerSearch)
        videoDirectThumbnail(sessionId, t, *header, data, hasCb ? &cb : nullptr);
    else if (m_playbackNotBuffering)
        videoAtOnce(sessionId, t, *header, data, flags, hasCb ? &cb : nullptr);
    else if (channelThreadRunning(t.channel))
        videoQueue(sessionId, t, *header, data, flags, hasCb ? &cb : nullptr);
    return 1;
}

// Hands over the frame as received. The decoder runs just for the first frame after it is made, to
// learn the picture's size and format for bitmapInfo; its picture is not used.
void CTessaroPlayBack::videoDirectThumbnail(int32_t sessionId, const Target& t, const VideoFrameHeader& h,
                                            const void* data, const ConnectorCallbacks* cb)
{
    ChannelCodec& codec = *t.codec;
    std::lock_guard<std::mutex> l(codec.lock);
    if (codec.decoder && codec.formatDiffers(h)) codec.deleteDecoder();
    if (!codec.decoder) {
        CLOG(LOG_DETAIL, u"OnVideo(%02dCH) :: compress=%d, width=%d, height=%d", t.engineSession, h.compress,
             int(h.width), int(h.height));
        if (!codec.createDecoder(m_codecs)) return;
        const void* picture = nullptr;
        int32_t w = 0, hh = 0;
        uint32_t format = 0;
        if (codec.decodeVideo(m_codecs, h, data, picture, w, hh, format)) {
            codec.fillBitmapInfo(w, hh, format);
            // Remembered only when the decode worked. After a failure the old values stay, and a
            // frame that differs from them gets a new decoder and another attempt.
            codec.rememberFormat(h);
        }
    }
    if (cb && cb->video) cb->video(sessionId, t.channel, t.info.c_str(), &h, &codec.bitmapInfo, data, cb->context);
}

// Decodes and hands over on the calling thread, without a queue. Each frame is decoded, also one
// without the show flag, to keep the decoder's state in step with the stream.
void CTessaroPlayBack::videoAtOnce(int32_t sessionId, const Target& t, const VideoFrameHeader& h, const void* data,
                                   int32_t flags, const ConnectorCallbacks* cb)
{
    ChannelCodec& codec = *t.codec;
    std::lock_guard<std::mutex> l(codec.lock);
    const void* picture = nullptr;
    if (!codec.decodeFrame(m_codecs, h, data, picture)) return;
    if (picture && (flags & kShowFrame) && cb && cb->video)
        cb->video(sessionId, t.channel, t.info.c_str(), &h, &codec.bitmapInfo, picture, cb->context);
}

// Decides whether a frame enters a crowded queue; the caller holds the queue's lock. Above
// kMaxBufferCount a key frame is kept but starts skipping, which drops what follows up to the next
// key frame. For K1 a b K2 c this keeps K1 and K2 and drops a and b; c is then judged by the count
// alone.
bool CTessaroPlayBack::keepFrame(FrameQueue& q, size_t count, int channel, const VideoFrameHeader& h)
{
    const bool key = h.keyFrame != 0;
    if (q.skipping) {
        if (!key) return false;
        // The key frame that ends the skipping is accepted whatever the count, so two key frames
        // in a row do not both start a skip.
        q.skipping = false;
        return true;
    }
    if (count > kMaxBufferCount && key) {
        q.skipping = true;
        const SYSTEMTIME t = toSystemTime(h.time);
        CLOG(LOG_DETAIL,
             u"OnVideo::SkipFrame(MAX_BUFFERCOUNT)  (%02dCH, buff=%05d) = %04d-%02d-%02d %02d:%02d:%02d.%03d (%d,%d)",
             channel + 1, int(count), t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds,
             h.value1, int(h.value2));
        return true;
    }
    // Drops just this frame without starting a skip; a key frame is never refused for the count.
    if (count > kFullBufferCount && !key) {
        const SYSTEMTIME t = toSystemTime(h.time);
        CLOG(LOG_DETAIL,
             u"OnVideo::SkipFrame(FULL_BUFFERCOUNT) (%02dCH, buff=%05d) = %04d-%02d-%02d %02d:%02d:%02d.%03d (%d,%d)",
             channel + 1, int(count), t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds,
             h.value1, int(h.value2));
        return false;
    }
    return true;
}

void CTessaroPlayBack::videoQueue(int32_t sessionId, const Target& t, const VideoFrameHeader& h, const void* data,
                                  int32_t flags, const ConnectorCallbacks* cb)
{
    // the thumbnail grid's cells 20-23 have no queue: their frames are dropped
    if (t.channel < 0 || t.channel >= kFrameQueues) return;
    FrameQueue& q = m_queues[t.channel];
    // The data is copied because it is decoded later on another thread, after this call has
    // returned. The copy is made before the lock is taken, so the channel thread is not held up by
    // it.
    auto item = std::make_unique<FrameItem>();
    item->header = h;
    item->flags = flags;
    if (h.length > 0)
        item->data.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + h.length);
    {
        std::lock_guard<std::mutex> l(q.lock);
        // The first frame fixes the session, codec, text and callbacks of the queue. Callbacks
        // registered later are picked up only after an unbind and the frame that follows it.
        if (!q.binding.bound) {
            q.binding.bound = true;
            q.binding.sessionId = sessionId;
            q.binding.codec = t.codec;
            q.binding.info = t.info;
            q.binding.hasCallbacks = cb != nullptr;
            if (cb) q.binding.callbacks = *cb;
        }
        const size_t count = q.items.size();
        const bool applySkip = m_throwAwayBuffer && (m_thumbActive || !m_thumbnailMode);
        if (applySkip && !keepFrame(q, count, t.channel, h)) return;
        q.items.push_back(std::move(item));
    }
    // Notified after the lock is released, so the woken thread can take it at once.
    q.wake.notify_one();
}

// ---- pictures ----

Result CTessaroPlayBack::OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t* key,
                                   const PictureDescriptor* picture)
{
    if (!m_enableDecode || m_thumbActive || !channelKeys || !key || !picture) return kOk;
    Target t;
    if (!findTarget(sessionId, (*channelKeys)[0], (*channelKeys)[1], *key, false, t)) return kOk;
    ChannelCodec& codec = *t.codec;
    // Held until the callback returns, because the picture belongs to the scaler. lookupCallbacks
    // takes the table lock inside it, so no code may lock a codec while it holds the table lock.
    std::lock_guard<std::mutex> l(codec.lock);
    const void* scaled = codec.scalePicture(m_codecs, *picture);
    if (!scaled) return kOk;
    ConnectorCallbacks cb;
    if (lookupCallbacks(sessionId, cb) && cb.picture)
        cb.picture(sessionId, t.channel, t.info.c_str(), picture->time.low, picture->time.high, &codec.bitmapInfo,
                   scaled, cb.context);
    return kOk;
}

// ---- audio ----

Result CTessaroPlayBack::OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                                 const AudioFrameHeader* header, const void* data)
{
    if (!m_enableDecode || !channelKeys || !keyAndFlags || !header) return kOk;
    if (header->length < 0 || (header->length > 0 && !data)) return kOk;
    const int32_t product = (*channelKeys)[0], engineSession = (*channelKeys)[1];
    const int32_t key = (*keyAndFlags)[0], flags = (*keyAndFlags)[1];
    const bool thumbs = m_thumbnailMode;
    std::shared_ptr<ChannelCodec> codec;
    AudioTarget current;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sessionLock);
        const SessionInfo* s = findById(sessionId);
        if (!s) return kOk;
        current = m_audioChannel;
        for (const AudioChannelRecord& a : s->audioChannels) {
            if (a.productId != product || a.sessionId != engineSession || a.key != key) continue;
            // Outside thumbnail mode the packet's record must also be the selected one: with key 2
            // selected, a packet for key 3 finds no codec and is dropped below.
            if (!thumbs &&
                (a.productId != current.product || a.sessionId != current.engineSession || a.key != current.key))
                continue;
            codec = a.codec;
            break;
        }
    }
    if (!thumbs && current.engineSession != engineSession)
        CLOG(LOG_ERROR, u"currentAudioSessionId = %d, sessionId = %d Audio On", current.engineSession, engineSession);
    if (!codec) return kOk;
    std::lock_guard<std::mutex> l(codec->lock);
    AudioDecodeParams p;
    if (!codec->decodeAudio(m_codecs, *header, data, p)) return kOk;
    if (thumbs) return kOk;
    // The player is reopened only when another codec starts to play, with the format its first
    // packet gave. Packets of the same codec go on into the open player.
    if (m_playing != codec) {
        CLOG(LOG_DETAIL, u"Audio CH = %d On", current.engineSession);
        m_playing = codec;
        if (m_player.Reopen(p.outFormat)) CLOG(LOG_NOTICE, u"No sound device: audio is played to nothing");
    }
    // Without the show flag the packet is still decoded, which keeps the decoder in step, but
    // stays silent.
    if (flags & kShowFrame) m_player.Write(p.pcm, p.pcmLength);
    return kOk;
}
