#pragma once

// The six waveOut calls the connectors' audio player uses, over an audio sink: ALSA's "default" device for
// WAVE_MAPPER on a desktop; where no sound device opens, a null sink that marks every buffer done at once (said once
// on the standard error). Tests install a sink of their own, such as the clock sink below. A header's flags are
// written by the sink's thread: read them with waveHeaderFlags.

#include "win/records.h"

#include <functional>
#include <memory>

struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;
using MMRESULT = UINT;

constexpr UINT WAVE_MAPPER = UINT(-1);
constexpr DWORD CALLBACK_NULL = 0;
constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;

WIN_EXPORT MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                                DWORD_PTR instance, DWORD flags);
WIN_EXPORT MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
WIN_EXPORT MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size);
WIN_EXPORT MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size);
WIN_EXPORT MMRESULT waveOutReset(HWAVEOUT device);
WIN_EXPORT MMRESULT waveOutClose(HWAVEOUT device);

namespace win
{

// Where queued buffers go. play() queues a header (flags PREPARED|INQUEUE); the sink marks it done
// (markDone) when it has played it. reset() marks every queued header done and returns only when the sink no
// longer reads any of them.
class WIN_EXPORT AudioSink
{
public:
    virtual ~AudioSink();
    virtual bool open(const WAVEFORMATEX& format) = 0;
    virtual void play(WAVEHDR* header) = 0;
    virtual void reset() = 0;
    // true: nothing is heard (the null sink)
    virtual bool silent() const { return false; }
    static void markDone(WAVEHDR* header);
};

// A sink that plays in the injectable clock's time: each buffer ends its length's worth of time after the previous
// one (or now); update() marks done those whose end has passed.
class WIN_EXPORT ClockAudioSink : public AudioSink
{
public:
    ClockAudioSink();
    ~ClockAudioSink() override;
    bool open(const WAVEFORMATEX& format) override;
    void play(WAVEHDR* header) override;
    void reset() override;
    void update();
    WAVEFORMATEX format() const;
    int queued() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The sinks later waveOutOpen calls use: a factory returning a new sink (not opened); empty puts the default back
// (ALSA, else the null sink).
using AudioSinkFactory = std::function<std::unique_ptr<AudioSink>()>;
WIN_EXPORT void setAudioSinkFactory(AudioSinkFactory factory);
// true when the device plays to nothing
WIN_EXPORT bool waveOutIsSilent(HWAVEOUT device);
// a header's flags, as the sink thread last wrote them
WIN_EXPORT DWORD waveHeaderFlags(const WAVEHDR* header);

} // namespace win
