/*
 * Plays PCM packets through waveOut by copying each into the next slot of the buffer ring. Open
 * restarts the ring, Write queues a slot and then moves on, and Close takes the buffers back
 * before the device goes.
 */
#include "connector/waveoutplayer.h"

#include <atomic>
#include <cstring>

namespace
{
std::atomic<bool> g_silentSaid{false};
} // namespace

WaveOutPlayer::WaveOutPlayer() : m_buffers(new char[size_t(kBuffers) * kBufferSize]) {}

WaveOutPlayer::~WaveOutPlayer()
{
    Close();
}

bool WaveOutPlayer::Open(const WAVEFORMATEX* format)
{
    if (m_device) return false;
    m_position = 0;
    std::memset(m_headers, 0, sizeof m_headers);
    return waveOutOpen(&m_device, WAVE_MAPPER, format, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR;
}

void WaveOutPlayer::Write(const void* pcm, uint32_t length)
{
    // writing to a closed player does nothing
    if (!m_device || !pcm) return;
    WAVEHDR& h = m_headers[m_position];
    // Flags of 0 mean a slot not used since Open; a used slot is free again once WHDR_DONE is set.
    const DWORD flags = win::waveHeaderFlags(&h);
    if (flags != 0 && !(flags & WHDR_DONE)) return; // still playing: this packet is dropped
    // a packet larger than a buffer is cut to it
    if (length > kBufferSize) length = kBufferSize;
    char* buffer = m_buffers.get() + size_t(m_position) * kBufferSize;
    std::memcpy(buffer, pcm, length);
    waveOutUnprepareHeader(m_device, &h, sizeof(WAVEHDR));
    h.lpData = buffer;
    h.dwBufferLength = length;
    waveOutPrepareHeader(m_device, &h, sizeof(WAVEHDR));
    waveOutWrite(m_device, &h, sizeof(WAVEHDR));
    m_position = (m_position + 1) % kBuffers;
}

void WaveOutPlayer::Close()
{
    if (!m_device) return;
    // The reset must come first: it hands back the queued buffers, and unpreparing or closing is
    // refused while buffers still play.
    waveOutReset(m_device);
    for (WAVEHDR& h : m_headers) waveOutUnprepareHeader(m_device, &h, sizeof(WAVEHDR));
    waveOutClose(m_device);
    m_device = nullptr;
}

bool WaveOutPlayer::Reopen(const WAVEFORMATEX* format)
{
    Close();
    Open(format);
    return isSilent() && !g_silentSaid.exchange(true);
}
