// waveOut over an audio sink: ALSA ("default") when a sound device opens, else a null sink.
#include "win/waveout.h"

#include "win/clock.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

// The object behind the handle; it owns its sink, and waveOutClose destroys both.
struct HWAVEOUT__ {
    std::unique_ptr<win::AudioSink> sink;
};

namespace
{

std::mutex g_factoryLock; // guards g_factory
win::AudioSinkFactory g_factory;

// Swallows ALSA's error messages, which the library otherwise prints to stderr.
void alsaQuiet(const char*, int, const char*, int, const char*, ...) {}

DWORD loadFlags(const WAVEHDR* h)
{
    // Acquire pairs with the release in markDone: a caller that sees WHDR_DONE also sees what the
    // playing thread wrote before it.
    return __atomic_load_n(&h->dwFlags, __ATOMIC_ACQUIRE);
}

// Plays through ALSA on a thread of its own, in slices so that a reset never waits for a whole buffer.
class AlsaSink : public win::AudioSink
{
public:
    ~AlsaSink() override
    {
        // Order matters: reset hands back the outstanding headers, m_stop ends the thread, and the
        // device is closed only after the join because the thread uses it.
        reset();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
        if (m_pcm) snd_pcm_close(m_pcm);
    }

    bool open(const WAVEFORMATEX& f) override
    {
        snd_pcm_format_t format;
        switch (f.wBitsPerSample) {
        case 8:
            format = SND_PCM_FORMAT_U8;
            break;
        case 16:
            format = SND_PCM_FORMAT_S16_LE;
            break;
        default:
            return false;
        }
        if (f.wFormatTag != WAVE_FORMAT_PCM || f.nChannels < 1 || f.nBlockAlign == 0) return false;
        snd_lib_error_set_handler(alsaQuiet);
        // Opening in non-blocking mode makes a busy device fail at once instead of waiting.
        // Blocking mode is then restored, so that writes in run pace themselves to the device.
        if (snd_pcm_open(&m_pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0 ||
            snd_pcm_nonblock(m_pcm, 0) < 0) {
            if (m_pcm) snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            return false;
        }
        // Allows resampling by ALSA and asks for a latency of 200000 microseconds, that is 0.2 s.
        if (snd_pcm_set_params(m_pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, f.nChannels, f.nSamplesPerSec, 1, 200000) <
            0) {
            snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            return false;
        }
        // Set before the thread starts, since run divides by it.
        m_blockAlign = f.nBlockAlign;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void play(WAVEHDR* h) override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Just the pointer is queued, so the header and its data must stay alive until
            // WHDR_DONE is set.
            m_queue.push_back(h);
        }
        m_wake.notify_all();
    }

    void reset() override
    {
        // Waiting headers are finished here, while the one being played is left to the thread. The
        // wait releases m_lock so that run can notice m_cut; when nothing is playing it returns at
        // once. On return no header is held by the sink, unless another thread queues one.
        std::unique_lock<std::mutex> lock(m_lock);
        for (WAVEHDR* h : m_queue) markDone(h);
        m_queue.clear();
        m_cut = true;
        m_idle.wait(lock, [this] { return !m_busy; });
        m_cut = false;
    }

private:
    // m_lock is held except around the ALSA calls, so play and reset can take it while a slice is
    // being written.
    void run()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            WAVEHDR* h = m_queue.front();
            m_queue.pop_front();
            m_busy = h;
            size_t done = 0;
            // Counts whole frames: 4410 bytes at 4 per frame give 1102, played as slices of 1024
            // and 78, and the last 2 bytes are left out.
            const size_t total = h->dwBufferLength / m_blockAlign;
            while (done < total && !m_cut && !m_stop) {
                const size_t slice = std::min<size_t>(total - done, 1024);
                const char* data = h->lpData + done * m_blockAlign;
                lock.unlock();
                snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, data, slice);
                // A successful recovery, for instance after an underrun, becomes 0 frames written,
                // so the loop tries the same slice again. A failed one ends this buffer.
                if (n < 0) n = snd_pcm_recover(m_pcm, int(n), 1) < 0 ? -1 : 0;
                lock.lock();
                if (n < 0) break;
                done += size_t(n);
            }
            // Drop discards audio the device has already buffered, and prepare makes it ready for
            // the next write. m_busy is still set, so reset doesn't return before this is over.
            if (m_cut) {
                lock.unlock();
                snd_pcm_drop(m_pcm);
                snd_pcm_prepare(m_pcm);
                lock.lock();
            }
            // Marked before m_busy is cleared, so the header is already done when a waiting reset
            // wakes.
            markDone(h);
            m_busy = nullptr;
            m_idle.notify_all();
        }
    }

    snd_pcm_t* m_pcm = nullptr;
    size_t m_blockAlign = 1;
    std::mutex m_lock; // guards the queue and the flags below
    std::condition_variable m_wake, m_idle;
    std::deque<WAVEHDR*> m_queue;
    // The header taken off the queue and now being played, or null when idle.
    WAVEHDR* m_busy = nullptr;
    bool m_cut = false;
    bool m_stop = false;
    std::thread m_thread;
};

// Finishes each header inside play, so callers that wait for WHDR_DONE keep running, though not at
// the pace of real playback.
class NullSink : public win::AudioSink
{
public:
    bool open(const WAVEFORMATEX&) override { return true; }
    void play(WAVEHDR* h) override { markDone(h); }
    void reset() override {}
    bool silent() const override { return true; }
};

std::unique_ptr<win::AudioSink> openSink(const WAVEFORMATEX& format)
{
    // The factory is copied under the lock but called outside it, so it may itself call
    // setAudioSinkFactory without deadlock.
    win::AudioSinkFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryLock);
        factory = g_factory;
    }
    if (factory) {
        std::unique_ptr<win::AudioSink> sink = factory();
        // An installed factory is final: if it fails, opening fails too, with no fallback to ALSA
        // or the null sink.
        if (!sink || !sink->open(format)) return nullptr;
        return sink;
    }
    auto alsa = std::make_unique<AlsaSink>();
    if (alsa->open(format)) return alsa;
    static std::atomic<bool> said{false};
    // The atomic exchange lets one caller print this, even when several threads open devices
    // together.
    if (!said.exchange(true)) std::fprintf(stderr, "waveOut: no sound device opens; audio is not heard\n");
    return std::make_unique<NullSink>();
}

} // namespace

namespace win
{

AudioSink::~AudioSink() = default;

void AudioSink::markDone(WAVEHDR* h)
{
    // The queue flag is cleared before the done flag is set, so a reader never sees a finished
    // header as still queued.
    __atomic_fetch_and(&h->dwFlags, ~WHDR_INQUEUE, __ATOMIC_ACQ_REL);
    __atomic_fetch_or(&h->dwFlags, WHDR_DONE, __ATOMIC_ACQ_REL);
}

struct ClockAudioSink::State {
    struct Item {
        WAVEHDR* header;
        uint64_t endNs;
    };
    mutable std::mutex lock; // guards everything below
    std::deque<Item> items;
    WAVEFORMATEX format{};
    // When the most recently queued header will finish; the next one starts no earlier.
    uint64_t lastEnd = 0;
};

ClockAudioSink::ClockAudioSink() : m_state(std::make_unique<State>()) {}
ClockAudioSink::~ClockAudioSink() = default;

bool ClockAudioSink::open(const WAVEFORMATEX& format)
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    m_state->format = format;
    // Refuses a zero byte rate, by which play divides.
    return format.nAvgBytesPerSec > 0;
}

void ClockAudioSink::play(WAVEHDR* h)
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    const uint64_t now = win::clock().monotonicNs();
    // Buffers play back to back: with now at 5 s and the last end at 5.2 s, this one starts at 5.2
    // s. After a gap it starts now.
    const uint64_t start = std::max(now, m_state->lastEnd);
    // 176400 bytes at 176400 bytes per second give 1000000000 ns. The product of a 32-bit length
    // and that factor fits in 64 bits.
    const uint64_t length = uint64_t(h->dwBufferLength) * 1000000000u / m_state->format.nAvgBytesPerSec;
    m_state->lastEnd = start + length;
    m_state->items.push_back({h, m_state->lastEnd});
}

void ClockAudioSink::reset()
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    for (const State::Item& i : m_state->items) markDone(i.header);
    m_state->items.clear();
    // Without this, the next buffer would wait for the end of audio that was discarded.
    m_state->lastEnd = 0;
}

// Time passing completes nothing by itself; headers are finished when this or reset is called. End
// times never decrease along the queue, so checking the front is enough.
void ClockAudioSink::update()
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    const uint64_t now = win::clock().monotonicNs();
    while (!m_state->items.empty() && m_state->items.front().endNs <= now) {
        markDone(m_state->items.front().header);
        m_state->items.pop_front();
    }
}

WAVEFORMATEX ClockAudioSink::format() const
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    return m_state->format;
}

int ClockAudioSink::queued() const
{
    std::lock_guard<std::mutex> lock(m_state->lock);
    return int(m_state->items.size());
}

void setAudioSinkFactory(AudioSinkFactory factory)
{
    std::lock_guard<std::mutex> lock(g_factoryLock);
    // Affects later opens, not devices already open. An empty factory brings back the ALSA path.
    g_factory = std::move(factory);
}

bool waveOutIsSilent(HWAVEOUT device)
{
    return device && device->sink->silent();
}

DWORD waveHeaderFlags(const WAVEHDR* header)
{
    return header ? loadFlags(header) : 0;
}

} // namespace win

// No callback is made on completion; callers learn of it from the header flags.
MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR, DWORD_PTR, DWORD)
{
    if (!device || !format) return MMSYSERR_INVALPARAM;
    *device = nullptr;
    if (deviceId != WAVE_MAPPER) return MMSYSERR_BADDEVICEID;
    // Zero alignment or byte rate is refused up front because sinks divide by them.
    if (format->wFormatTag != WAVE_FORMAT_PCM || format->nBlockAlign == 0 || format->nAvgBytesPerSec == 0)
        return WAVERR_BADFORMAT;
    std::unique_ptr<win::AudioSink> sink = openSink(*format);
    if (!sink) return MMSYSERR_ERROR;
    *device = new HWAVEOUT__{std::move(sink)};
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* h, UINT size)
{
    if (!device) return MMSYSERR_INVALHANDLE;
    if (!h || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    __atomic_fetch_or(&h->dwFlags, WHDR_PREPARED, __ATOMIC_ACQ_REL);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* h, UINT size)
{
    if (!device) return MMSYSERR_INVALHANDLE;
    if (!h || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    // A queued header is still referenced by the sink, so it can't be released yet.
    if (loadFlags(h) & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    __atomic_fetch_and(&h->dwFlags, ~WHDR_PREPARED, __ATOMIC_ACQ_REL);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* h, UINT size)
{
    if (!device) return MMSYSERR_INVALHANDLE;
    if (!h || size < sizeof(WAVEHDR) || !h->lpData) return MMSYSERR_INVALPARAM;
    const DWORD flags = loadFlags(h);
    if (!(flags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
    if (flags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    // The flags must change before play: the sink may finish the header before play returns, and
    // setting WHDR_INQUEUE afterwards would leave it looking queued forever.
    __atomic_fetch_and(&h->dwFlags, ~WHDR_DONE, __ATOMIC_ACQ_REL);
    __atomic_fetch_or(&h->dwFlags, WHDR_INQUEUE, __ATOMIC_ACQ_REL);
    device->sink->play(h);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT device)
{
    if (!device) return MMSYSERR_INVALHANDLE;
    device->sink->reset();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device)
{
    if (!device) return MMSYSERR_INVALHANDLE;
    // Finishes outstanding headers before the sink is destroyed, so no caller is left waiting for
    // them.
    device->sink->reset();
    delete device;
    return MMSYSERR_NOERROR;
}
