#pragma once

// The search connector object: the session and callback tables behind the exports, the command builders, the
// engine binding and the engine's delegate. One per library. Its hidden window is a message-layer window on the
// thread that called init; the delegate runs on the engine's threads.

#include "connector/sessioninfo.h"
#include "connector/vqcommand.h"
#include "velnor.h"
#include "win/messages.h"
#include "win/types.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CLogLibrary;

struct ConnectorInitArgs {
    HWND parent = nullptr;
    void* pane = nullptr;
    int32_t engineMode = 2;
    int32_t maxSession = 0, maxThread = 0, maxTTL = 0, maxMTU = 0, maxRecvBuff = 0, maxSendBuff = 0;
    int32_t videoBuffering = 0;
    uint8_t enableVideoSync = 1;
    uint8_t throwAwayBuffer = 1;
    int32_t playbackNotBuffering = 0;
};

class CTessaroPlayBack : public Tessaro::Playback::IConnectorDelegate, public MessageTarget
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
    bool throwAwayBuffer() const { return m_throwAwayBuffer; }
    bool powerSearch() const { return m_powerSearch; }
    bool enableDecode() const { return m_enableDecode; }
    uint32_t showCellMask() const { return m_showCell; }
    bool playSync() const { return m_playSync; }
    bool thumbnailMode() const { return m_thumbnailMode; }
    bool channelDecodeEnabled(int32_t channel) const;
    int channelThreadsStarted() const { return m_channelThreads; }

private:
    SessionInfo* findByIndex(int32_t index);
    SessionInfo* findById(int32_t id);
    const SessionInfo* findById(int32_t id) const;
    bool lookupCallbacks(int32_t sessionId, ConnectorCallbacks& out) const;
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
    bool buildThumbnailPlay(const VQCommand& cmd, SessionInfo& s, Pending& out);
    Tessaro::Result request(const char16_t* name, const std::u16string& xml);
    void commonTerm(UINT message, WPARAM wParam, LPARAM lParam, bool post);
    void releaseSessionDecoders();

    // frame-code seams
    void setEnableDecode(bool on);
    void setShowCell(uint32_t mask) { m_showCell = mask; }
    void startChannelThreads(int32_t count) { m_channelThreads = count; }
    void stopChannelThreads() { m_channelThreads = 0; }
    void releaseThumbnailLists() { m_thumbChannels.clear(); }

    CLogLibrary* m_log;
    HWND m_hwnd = nullptr;
    HWND m_parent = nullptr;
    HMODULE m_engineModule = nullptr;
    Tessaro::Playback::IConnectorEngine* m_engine = nullptr;
    Tessaro::Playback::IConnectorEngine* m_testEngine = nullptr;
    std::u16string m_engineFile;
    bool m_engineTerminated = false;

    int32_t m_engineMode = 2;
    mutable std::recursive_mutex m_sessionLock; // sessions, their channel records and the callback table
    std::map<int32_t, SessionInfo> m_sessions;
    int32_t m_sessionCounter = 0;
    std::vector<ConnectorCallbacks*> m_callbacks;

    std::atomic<bool> m_playbackNotBuffering{false};
    std::atomic<bool> m_enableVideoSync{true};
    std::atomic<bool> m_throwAwayBuffer{true};
    std::atomic<bool> m_powerSearch{false};
    std::atomic<bool> m_enableDecode{false};
    std::atomic<uint32_t> m_showCell{0};
    std::atomic<bool> m_playSync{false};
    std::atomic<bool> m_thumbnailMode{false};
    std::atomic<int> m_channelThreads{0};
    std::vector<ChannelRecord> m_thumbChannels; // the thumbnail search's cells (frame code)
    struct AudioTarget {
        int32_t session = -1, product = 0, engineSession = 0, key = 0;
    } m_audioChannel;
};
