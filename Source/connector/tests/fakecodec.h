/*
 * A single process-wide instance stands behind plain static functions, whose signatures have no
 * room for a test object. entries() hands these functions to a connector; its calls raise the
 * counters under the lock, and the case reads them with count() or blocks in waitFor(). The state
 * outlives a case, so reset() has to run before the next one.
 */
#pragma once

// A codec and scaler a case controls: counts what it is asked, fails where told, and wakes waiting cases.

#include "connector/channelcodec.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

struct FakeCodec {
    static FakeCodec& get()
    {
        static FakeCodec c;
        return c;
    }
    void reset()
    {
        std::lock_guard<std::mutex> l(lock);
        creates = deletes = videoDecodes = audioDecodes = 0;
        failCreate = false;
    }
    // Takes the counter by reference so that it is read once the lock is held; by value it would
    // be read unguarded before the call.
    int count(const int& value)
    {
        std::lock_guard<std::mutex> l(lock);
        return value;
    }
    // Only the two decode functions signal the condition, so a change of creates or deletes does
    // not itself wake a waiter.
    bool waitFor(const int& value, int atLeast, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> l(lock);
        return changed.wait_for(l, timeout, [&] { return value >= atLeast; });
    }

    static void* create()
    {
        FakeCodec& c = get();
        std::lock_guard<std::mutex> l(c.lock);
        if (c.failCreate) return nullptr;
        ++c.creates;
        // The handle is an int of value 0, which decodeAudio uses to pick a slot in formats.
        return new int(0);
    }
    static void destroy(void* h)
    {
        FakeCodec& c = get();
        std::lock_guard<std::mutex> l(c.lock);
        ++c.deletes;
        delete static_cast<int*>(h);
    }
    // a frame whose compress code is kBad fails; others give a picture of the header's size
    static int decodeVideo(void*, VideoDecodeParams* p)
    {
        FakeCodec& c = get();
        std::lock_guard<std::mutex> l(c.lock);
        // Counted before the failure check, so failed attempts are included.
        ++c.videoDecodes;
        c.changed.notify_all();
        if (p->compress == kBad) return -1;
        p->format = FOURCC_YUY2;
        p->picture = c.picture;
        return 0;
    }
    // G.711-sized: two PCM bytes per data byte, at the header's rate
    static int decodeAudio(void* h, AudioDecodeParams* p)
    {
        FakeCodec& c = get();
        std::lock_guard<std::mutex> l(c.lock);
        ++c.audioDecodes;
        c.changed.notify_all();
        WAVEFORMATEX& f = c.formats[*static_cast<int*>(h) % 4];
        f = {};
        f.wFormatTag = WAVE_FORMAT_PCM;
        f.nChannels = 1;
        f.nSamplesPerSec = DWORD(p->rate);
        f.wBitsPerSample = 16;
        f.nBlockAlign = 2;
        f.nAvgBytesPerSec = DWORD(p->rate) * 2;
        p->outFormat = &f;
        p->pcm = c.pcm;
        // A length of 800 gives 1600 bytes. pcm holds 80000, so a packet may be at most 40000
        // bytes long.
        p->pcmLength = uint32_t(p->length) * 2;
        return 0;
    }
    static int scale(void*, const ScaleDesc* src, ScaleDesc* dst, int32_t mode)
    {
        if (mode != 2 || src->fourcc != FOURCC_IYUV) return -1;
        dst->plane[0] = get().picture;
        return 0;
    }
    static void* scalerCreate() { return new int(1); }
    static void scalerDelete(void* h) { delete static_cast<int*>(h); }

    static CodecEntries entries()
    {
        CodecEntries e;
        e.create = &create;
        e.destroy = &destroy;
        e.decodeVideo = &decodeVideo;
        e.decodeAudio = &decodeAudio;
        e.scalerCreate = &scalerCreate;
        e.scalerDelete = &scalerDelete;
        e.scale = &scale;
        return e;
    }

    static constexpr int32_t kBad = 0x0BAD;
    std::mutex lock; // guards everything below
    std::condition_variable changed;
    int creates = 0, deletes = 0, videoDecodes = 0, audioDecodes = 0;
    bool failCreate = false;
    uint8_t picture[64] = {};
    uint8_t pcm[80000] = {};
    WAVEFORMATEX formats[4] = {};
};
