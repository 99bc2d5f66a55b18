#pragma once

// The audio player of the connectors: one waveOut device fed from a ring of 30 buffers of 32000 bytes each,
// allocated once. Used from one engine thread at a time.

#include "win/records.h"
#include "win/waveout.h"

#include <cstdint>
#include <memory>

class WaveOutPlayer
{
public:
    static constexpr int kBuffers = 30;
    static constexpr uint32_t kBufferSize = 32000;

    WaveOutPlayer();
    ~WaveOutPlayer();
    WaveOutPlayer(const WaveOutPlayer&) = delete;
    WaveOutPlayer& operator=(const WaveOutPlayer&) = delete;

    // false when open already or the device does not open
    bool Open(const WAVEFORMATEX* format);
    // queues one packet (cut to a buffer's size); dropped while the next buffer still plays or the player is closed
    void Write(const void* pcm, uint32_t length);
    void Close();
    // Close, then Open for `format` (another channel plays); true only the first time in this file that the device
    // is missing, for the one line that says so
    bool Reopen(const WAVEFORMATEX* format);

    bool isOpen() const { return m_device != nullptr; }
    bool isSilent() const { return win::waveOutIsSilent(m_device); }
    int position() const { return m_position; }

private:
    HWAVEOUT m_device = nullptr;
    int m_position = 0;
    WAVEHDR m_headers[kBuffers]{};
    std::unique_ptr<char[]> m_buffers;
};
