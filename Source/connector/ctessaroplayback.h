#pragma once

// The search connector object: the session and callback tables behind the exports, the command builders, the
// engine binding and the engine's delegate. One per library. Its hidden window is a message-layer window on the
// thread that called init; the delegate runs on the engine's threads.

#include "connector/channelcodec.h"
#include "connector/connectortables.h"
#include "connector/framequeue.h"
#include "connector/sessioninfo.h"
#include "connector/waveoutplayer.h"
#include "connector/vqcommand.h"
#include "velnor/velnor.h"
#include "win/messages.h"
#include "win/types.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CLogLibrary;

struct ConnectorInitArgs : EngineInitArgs {
    uint8_t enableVideoSync = 1;
    uint8_t throwAwayBuffer = 1;
    int32_t playbackNotBuffering = 0;
};

class CTessaroPlayBack : public Tessaro::Playback::IConnectorDelegate,
                         public MessageTarget,
                         private ConnectorTables<SessionInfo>
{
public:
    explicit CTessaroPlayBack(CLogLibrary* log = nullptr);
    ~CTessaroPlayBack() override;
    CTessaroPlayBack(const CTessaroPlayBack&) = delete;
    CTessaroPlayBack& operator=(const CTessaroPlayBack&) = delete;

    // the exports
    int32_t init(const ConnectorInitArgs& args);
    int32_t term();
    int32_t forceTerm();
    int32_t connect(const char16_t* address, int32_t port, const char16_t* userId, const char16_t* password);
    int32_t disconnect(int32_t index = 0);
    void setCallBack(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                     ConnectorPictureProc picture, ConnectorReservedProc reserved, ConnectorNotifyProc notify,
                     int32_t extra, void* context);
    const SessionInfo* getSession() const;
    int32_t getChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId, int32_t key,
                      int32_t fromPanorama) const;
    bool sendVQCommand(const VQCommand* cmd);
    int32_t setPowerSearch(int32_t on);
    int32_t setPanorama(int32_t on, int32_t channel, int32_t mode, int32_t base, int32_t option);
    void initVideoQueue();

    // the decoding entry points (the file binds Brantle and Kescale; tests give their own)
    void setCodecEntries(const CodecEntries& entries) { m_codecs = entries; }

    // the engine binding
    static const char16_t* engineFile(int32_t mode);
    static const Tessaro::Iid& engineIid(int32_t mode);
    std::u16string initXml(const ConnectorInitArgs& args) const;
    bool bindEngine(const ConnectorInitArgs& args);
    // Tests: the engine init uses in place of loading a file (not owned); the mode it was asked for is kept.
    void setTestEngine(Tessaro::Playback::IConnectorEngine* engine) { m_testEngine = engine; }
    std::u16string loadedEngineFile() const { return m_engineFile; }

    // answer parsing (outside input)
    void parseServerList(const char16_t* xml, int32_t sessionId);
    void parseControlAnswer(const char16_t* xml, int32_t sessionId);

    // the delegate
    Tessaro::Result QueryInterface(const Tessaro::Iid* iid, void** out) override;
    Tessaro::Result OnStatus(int32_t sessionId, int32_t status) override;
    Tessaro::Result OnResponse(int32_t sessionId, const char16_t* requestName, int32_t sequence, const char16_t* result,
                               const char16_t* xml, int32_t value) override;
    Tessaro::Result OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t* key,
                              const Tessaro::PictureDescriptor* picture) override;
    Tessaro::Result OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                            const Tessaro::VideoFrameHeader* header, const void* data) override;
    Tessaro::Result OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                            const Tessaro::AudioFrameHeader* header, const void* data) override;
    Tessaro::Result OnNotify(int32_t sessionId, const char16_t* text1, const char16_t* text2,
                             const char16_t* text3) override;
    Tessaro::Result OnExtra(int32_t, int32_t, int32_t, int32_t) override { return Tessaro::kOk; }

    // the window
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND window() const { return m_hwnd; }

    // state read by the frame code and the tests
    int32_t engineMode() const { return m_engineMode; }
    bool playbackNotBuffering() const { return m_playbackNotBuffering; }
    bool enableVideoSync() const { return m_enableVideoSync; }
    bool powerSearch() const { return m_powerSearch; }
    bool enableDecode() const { return m_enableDecode; }
    uint32_t showCellMask() const { return m_showCell; }
    bool playSync() const { return m_playSync; }
    bool thumbnailMode() const { return m_thumbnailMode; }
    bool channelDecodeEnabled(int32_t channel) const;
    int channelThreadsStarted() const { return m_channelThreads; }
    bool channelThreadRunning(int channel) const;
    bool syncWatchRunning() const { return m_watchRunning; }
    bool thumbnailSearchActive() const { return m_thumbActive; }
    std::vector<ChannelRecord> thumbnailCells() const;
    FrameQueue& frameQueue(int channel) { return m_queues[channel]; }
    // waits (real time) until the sync watch has finished more than `after` rounds
    bool waitSyncRounds(int after, std::chrono::milliseconds timeout);
    WaveOutPlayer& player() { return m_player; }

    // the frame code's switches and threads
    void setEnableDecode(bool on);
    void setShowCell(uint32_t mask);
    bool startChannelThreads(int32_t count);
    void stopChannelThreads();

private:
    SessionInfo* findByIndex(int32_t index);
    void respond(int32_t sessionId, int32_t code, const char16_t* name, const char16_t* result, const char16_t* xml,
                 int32_t value);

    // a built request, sent after the tables' lock is released
    struct Pending {
        enum Rule { NonNegative, NotFail, Ignore };
        const char16_t* name = nullptr; // null: answered without a request
        std::u16string xml;
        Rule rule = Ignore;
    };
    bool buildRequest(const VQCommand& cmd, Pending& out);
    bool buildDateRequest(const VQCommand& cmd, const SessionInfo& s, Pending& out);
    bool buildLatestRequest(const VQCommand& cmd, const SessionInfo& s, Pending& out);
    bool buildControl(const VQCommand& cmd, SessionInfo& s, Pending& out);
    struct ControlPass;
    struct ControlRow;
    static const ControlRow* controlRow(int32_t type);
    bool buildThumbnailPlay(const VQCommand& cmd, SessionInfo& s, Pending& out);
    Tessaro::Result request(const char16_t* name, const std::u16string& xml);
    void commonTerm(UINT message, WPARAM wParam, LPARAM lParam, bool post);
    // ends and deletes a loaded engine (at process exit, before its library's own exit steps)
    void endEngine();
    static void endEngineAtExit(void* self) { static_cast<CTessaroPlayBack*>(self)->endEngine(); }
    void releaseSessionDecoders();

    // the frame code
    struct Target; // a channel record found for a frame
    bool findTarget(int32_t sessionId, int32_t product, int32_t engineSession, int32_t key, bool thumbs,
                    Target& out) const;
    void videoDirectThumbnail(int32_t sessionId, const Target& t, const Tessaro::VideoFrameHeader& h, const void* data,
                              const ConnectorCallbacks* cb);
    void videoAtOnce(int32_t sessionId, const Target& t, const Tessaro::VideoFrameHeader& h, const void* data,
                     int32_t flags, const ConnectorCallbacks* cb);
    void videoQueue(int32_t sessionId, const Target& t, const Tessaro::VideoFrameHeader& h, const void* data,
                    int32_t flags, const ConnectorCallbacks* cb);
    bool keepFrame(FrameQueue& q, size_t count, int channel, const Tessaro::VideoFrameHeader& h);
    void channelThread(int channel);
    void syncWatch();
    void syncRound();
    bool waitChannelEvent(int channel, std::chrono::microseconds ms);
    void releaseThumbnailLists();
    static void collectCodecs(const std::vector<ChannelRecord>& channels, const std::vector<AudioChannelRecord>& audio,
                              CodecList& out);

    CLogLibrary* m_log;
    HWND m_hwnd = nullptr;
    HWND m_parent = nullptr;
    HMODULE m_engineModule = nullptr;
    Tessaro::Playback::IConnectorEngine* m_engine = nullptr;
    Tessaro::Playback::IConnectorEngine* m_testEngine = nullptr;
    std::u16string m_engineFile;
    bool m_engineTerminated = false;

    int32_t m_engineMode = 2;
    int32_t m_sessionCounter = 0;

    std::atomic<bool> m_playbackNotBuffering{false};
    std::atomic<bool> m_enableVideoSync{true};
    std::atomic<bool> m_throwAwayBuffer{true};
    std::atomic<bool> m_powerSearch{false};
    std::atomic<bool> m_enableDecode{true};
    std::atomic<uint32_t> m_showCell{15};
    std::atomic<bool> m_playSync{true};
    std::atomic<bool> m_thumbnailMode{false};

    // channel threads and the sync watch
    struct ChannelThread {
        std::thread thread;
        std::atomic<bool> running{false};
        std::mutex lock; // guards signalled
        std::condition_variable event;
        bool signalled = false;
    };
    std::mutex m_threadLock; // guards starting and stopping the threads below
    ChannelThread m_threads[kFrameQueues];
    std::atomic<int> m_channelThreads{0};
    bool m_firstStart = true;
    std::thread m_watch;
    std::atomic<bool> m_watchRunning{false};
    std::mutex m_watchLock; // guards m_watchSignalled
    std::condition_variable m_watchEvent;
    bool m_watchSignalled = false;
    std::atomic<int> m_syncRounds{0};
    std::condition_variable m_roundDone;
    FrameQueue m_queues[kFrameQueues];
    CodecEntries m_codecs;

    // the thumbnail search (its lists under m_sessionLock)
    std::atomic<bool> m_thumbActive{false};
    int32_t m_thumbCount = 24;
    int32_t m_thumbModeIndex = 0;
    int32_t m_hourBase = 0;
    int32_t m_minuteBase = 0;
    std::vector<ChannelRecord> m_thumbChannels;
    std::vector<AudioChannelRecord> m_thumbAudio;

    // audio: the channel chosen by the last mute "off", and the record the player was opened for
    struct AudioTarget {
        int32_t session = -1, product = -1, engineSession = -1, key = -1;
    } m_audioChannel;
    std::shared_ptr<ChannelCodec> m_playing;
    WaveOutPlayer m_player;
};
