#pragma once

// The live connector object: the session and callback tables behind the VQLiveConnector exports, the live engine
// binding and its delegate, live requests, PTZ, transcoder settings, reboot, and decoding of video and pictures on
// the engine's own threads. Its hidden window is a message-layer window on the thread that called init.

#include "connector/channelcodec.h"
#include "connector/connectortables.h"
#include "connector/sessioninfo.h"
#include "connector/vqcommand.h"
#include "connector/waveoutplayer.h"
#include "velnor/velnor.h"
#include "win/messages.h"
#include "win/types.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CLogLibrary;

struct LiveSessionInfo {
    int32_t id = 0;
    char16_t address[MAX_PATH] = {};
    uint16_t port = 0;
    char16_t userId[MAX_PATH] = {};
    char16_t password[MAX_PATH] = {}; // never logged, never written to a file
    std::atomic<int32_t> state{0};    // 0 new or disconnected, 2 logged in, 3 server list read, 4 engine status 4
    std::atomic<int32_t> channelCount{0};
    std::atomic<uint32_t> version{0}; // a.b.c.d with a in the lowest byte
    std::vector<ChannelRecord> channels;
    std::vector<AudioChannelRecord> audioChannels;
};

// One channel's transcoder settings; the flag of the first record must be non-zero for anything to be sent.
struct TranscoderConfig {
    uint32_t bps;
    uint16_t resolution; // 0-5: 0x0, 176x120, 352x240, 704x480, 1280x720, 1920x1080
    uint16_t quality;
    uint16_t fps;
    uint16_t gop;
    uint8_t flag;
    uint8_t reserved[3];
};
static_assert(sizeof(TranscoderConfig) == 16, "TranscoderConfig");

struct LiveConnectorInitArgs : EngineInitArgs {
};

class CTessaroLive : public Tessaro::Live::IConnectorDelegate,
                     public MessageTarget,
                     private ConnectorTables<LiveSessionInfo>
{
public:
    explicit CTessaroLive(CLogLibrary* log = nullptr);
    ~CTessaroLive() override;
    CTessaroLive(const CTessaroLive&) = delete;
    CTessaroLive& operator=(const CTessaroLive&) = delete;

    // the exports
    int32_t init(const LiveConnectorInitArgs& args);
    int32_t term();
    int32_t connect(const char16_t* address, int32_t port, const char16_t* userId, const char16_t* password);
    int32_t disconnect(int32_t id = 0);
    void setCallBack(ConnectorResponseProc response, ConnectorEventProc event, ConnectorVideoProc video,
                     ConnectorPictureProc picture, ConnectorReservedProc reserved, void* context);
    const LiveSessionInfo* getSession() const;
    int32_t getChInfo(int16_t* channelOut, int32_t productId, int32_t sessionId) const;
    int32_t sendVQCommand(const VQCommand* cmd);
    int32_t sendPtzAction(int32_t channel, int32_t code, int32_t action, int32_t speed);
    int32_t sendTransCoderConfig(int32_t index, int32_t mode, const TranscoderConfig* configs);
    void reboot();

    // the engine binding
    static const char16_t* engineFile(int32_t mode);
    static const Tessaro::Iid& engineIid(int32_t mode);
    std::u16string initXml(const LiveConnectorInitArgs& args) const;
    bool bindEngine(const LiveConnectorInitArgs& args);
    void setTestEngine(Tessaro::Live::IConnectorEngine* engine) { m_testEngine = engine; }
    void setCodecEntries(const CodecEntries& entries) { m_codecs = entries; }

    void doServerList(const char16_t* xml, int32_t sessionId);

    // the delegate
    Tessaro::Result QueryInterface(const Tessaro::Iid* iid, void** out) override;
    Tessaro::Result OnStatus(int32_t sessionId, int32_t status) override;
    Tessaro::Result OnResponse(int32_t sessionId, const char16_t* requestName, int32_t sequence, const char16_t* result,
                               const char16_t* xml) override;
    Tessaro::Result OnEvent(int32_t sessionId, const int32_t (*channelKeys)[2],
                            const Tessaro::LiveEventRecord* event) override;
    Tessaro::Result OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2],
                              const Tessaro::PictureDescriptor* picture) override;
    Tessaro::Result OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const Tessaro::VideoFrameHeader* header,
                            const void* data) override;
    Tessaro::Result OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const Tessaro::AudioFrameHeader* header,
                            const void* data) override;

    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND window() const { return m_hwnd; }

    int32_t setupPort() const { return m_setupPort; }
    bool terminated() const { return m_terminated; }
    int32_t engineMode() const { return m_engineMode; }
    // the current audio channel (product id, engine session id), -1 when none
    std::pair<int32_t, int32_t> currentAudio() const;
    WaveOutPlayer& player() { return m_player; }

private:
    // The records a frame of (product, engine session) goes to, with their codecs; none for an unknown session.
    struct Hit {
        std::shared_ptr<ChannelCodec> codec;
        int32_t channel;
        std::u16string info;
    };
    std::vector<Hit> channelHits(int32_t sessionId, const int32_t (*channelKeys)[2]) const;
    void respond(int32_t sessionId, int32_t code, const char16_t* name, const char16_t* result, const char16_t* xml);
    // under the table lock: empties the records and adds their codecs to `out`, released after the lock
    void takeDecoders(LiveSessionInfo& s, CodecList& out);
    void releaseAllDecoders();
    Tessaro::Result request(const char16_t* name, const char16_t* xml);
    // ends and deletes a loaded engine (at process exit, before its library's own exit steps)
    void endEngine();
    static void endEngineAtExit(void* self) { static_cast<CTessaroLive*>(self)->endEngine(); }

    CLogLibrary* m_log;
    HWND m_hwnd = nullptr;
    HWND m_parent = nullptr;
    HMODULE m_engineModule = nullptr;
    Tessaro::Live::IConnectorEngine* m_engine = nullptr;
    Tessaro::Live::IConnectorEngine* m_testEngine = nullptr;
    int32_t m_engineMode = 2;
    std::atomic<bool> m_terminated{false};
    bool m_engineTerminated = false;

    // the tables' lock also guards the current audio channel
    std::atomic<int32_t> m_setupPort{8000};
    int32_t m_audioProduct = -1;
    int32_t m_audioSession = -1;

    CodecEntries m_codecs;
    std::mutex m_audioLock;                  // guards the two below
    std::shared_ptr<ChannelCodec> m_playing; // the audio record the player was opened for
    WaveOutPlayer m_player;
};
