// The network engines' binary interface, as the connectors bind it: `Tessaro::IObject`, the playback and live
// `IConnectorEngine` and `IConnectorDelegate` (slots in order), their interface ids, and the records the engines
// hand to a delegate. Texts are UTF-16 (`char16_t`, the 16-bit wide text of the PC suite). Every pointer a delegate
// receives is valid only during the call.
//
// Libraries: "Velnor.Playback.so", "Velnor.Playback.Q7C.Quomb.so", "Velnor.Live.so", "Velnor.Live.Q7C.Quomb.so",
// each exporting "Tessaro_CreateInstance" and "Tessaro_QueryInterface" (QueryInterfaceFn): asked with the library's
// engine id, it returns a new engine object. An engine calls its delegate from one I/O thread per connection:
// `OnStatus` 1 when the TCP connection fails, 0 when the recorder closes it, 4 after a successful "Login" answer,
// then 5 (time to ask for the "ServerList").
#pragma once

#include <cstdint>

namespace Tessaro
{

using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kFail = int32_t(0x80004005u);        // E_FAIL
constexpr Result kNoInterface = int32_t(0x80004002u); // E_NOINTERFACE
constexpr Result kInvalidArg = int32_t(0x80070057u);  // E_INVALIDARG

struct Iid {
    uint32_t data1;
    uint16_t data2, data3;
    uint8_t data4[8];
};
inline bool operator==(const Iid& a, const Iid& b)
{
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.data4[i] != b.data4[i]) return false;
    return true;
}

// {6AD2C1A1-CF21-42F8-838A-6EB23D8CDA0F}
constexpr Iid kIidObject = {0x6AD2C1A1, 0xCF21, 0x42F8, {0x83, 0x8A, 0x6E, 0xB2, 0x3D, 0x8C, 0xDA, 0x0F}};

// Slot 0 the destructor, slot 1 QueryInterface.
class IObject
{
public:
    virtual ~IObject() = default;
    virtual Result QueryInterface(const Iid* iid, void** out) = 0;
};

// 100-ns intervals since 1601-01-01 of the recorder's local wall-clock time (no zone shift).
struct FileTime {
    uint32_t low;
    uint32_t high;
};

struct VideoFrameHeader {
    FileTime time;    // presentation time
    int32_t compress; // codec code: kCompressJpeg for the recorder's pictures
    uint16_t width;
    uint16_t height;
    int32_t value1; // frame counter of the channel
    uint16_t value2;
    uint16_t keyFrame; // non-zero for a key frame (every JPEG picture is one)
    int32_t length;    // bytes of compressed data
    uint32_t reserved;
};
static_assert(sizeof(VideoFrameHeader) == 32, "VideoFrameHeader");

constexpr int32_t kCompressJpeg = 0x47504A4D; // "MJPG"

struct AudioFrameHeader {
    FileTime time;
    int32_t format; // the five values at 8-23 go to the audio decoder unchanged
    int32_t rate;
    uint16_t channels;
    uint16_t bits;
    int32_t length; // bytes of compressed data
};
static_assert(sizeof(AudioFrameHeader) == 24, "AudioFrameHeader");

// An engine-decoded picture: three IYUV planes (Y, U, V) as pointers into the engine's buffer, valid during the
// call, and their strides. The recorder's engines send compressed pictures only.
struct PictureDescriptor {
    FileTime time;
    uint32_t reserved;
    uint16_t width;
    uint16_t height;
    const uint8_t* plane[3];
    int32_t stride[3];
};

struct LiveEventRecord {
    FileTime time;
    uint16_t type;   // 0 video loss, 1 motion, 2 sensor
    uint16_t status; // 1 on, 0 off
    int32_t channel; // camera, 0-based
};
static_assert(sizeof(LiveEventRecord) == 16, "LiveEventRecord");

namespace Playback
{

// {B2A48CC3-52A8-4068-994A-40F2B257763B}
constexpr Iid kIidDelegate = {0xB2A48CC3, 0x52A8, 0x4068, {0x99, 0x4A, 0x40, 0xF2, 0xB2, 0x57, 0x76, 0x3B}};
// {690739BF-0FDD-4DB7-9B47-C603AB7A902D}: "Velnor.Playback"
constexpr Iid kIidEngine = {0x690739BF, 0x0FDD, 0x4DB7, {0x9B, 0x47, 0xC6, 0x03, 0xAB, 0x7A, 0x90, 0x2D}};
// {7E4A3834-4D56-4A75-BF0F-65FFA5AAEADA}: "Velnor.Playback.Q7C.Quomb"
constexpr Iid kIidEngineQ7C = {0x7E4A3834, 0x4D56, 0x4A75, {0xBF, 0x0F, 0x65, 0xFF, 0xA5, 0xAA, 0xEA, 0xDA}};

class IConnectorDelegate : public IObject
{
public:
    virtual Result OnStatus(int32_t sessionId, int32_t status) = 0;
    // `sequence` is the request's number on the wire (the connectors do not read it)
    virtual Result OnResponse(int32_t sessionId, const char16_t* requestName, int32_t sequence, const char16_t* result,
                              const char16_t* xml, int32_t value) = 0;
    virtual Result OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t* key,
                             const PictureDescriptor* picture) = 0;
    virtual Result OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                           const VideoFrameHeader* header, const void* data) = 0;
    virtual Result OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const int32_t (*keyAndFlags)[2],
                           const AudioFrameHeader* header, const void* data) = 0;
    virtual Result OnNotify(int32_t sessionId, const char16_t* text1, const char16_t* text2, const char16_t* text3) = 0;
    virtual Result OnExtra(int32_t a, int32_t b, int32_t c, int32_t d) = 0;
};

class IConnectorEngine : public IObject
{
public:
    virtual int32_t Version() = 0; // slot 2, not called by the connectors
    virtual Result Initialize(const char16_t* initXml, IConnectorDelegate* delegate) = 0;
    virtual Result Terminate() = 0;
    // 0: accepted; the outcome comes through OnStatus
    virtual Result Connect(int32_t sessionId, const char16_t* address, int32_t port, const char16_t* userId,
                           const char16_t* password) = 0;
    virtual Result Disconnect(int32_t sessionId) = 0;
    // 0: sent; kFail when the session is not logged in
    virtual Result Request(int32_t sessionId, const char16_t* requestName, const char16_t* xml, int32_t reserved) = 0;
};

} // namespace Playback

namespace Live
{

// {48FDDB8F-537E-4198-8282-D2134BEBFBD5}
constexpr Iid kIidDelegate = {0x48FDDB8F, 0x537E, 0x4198, {0x82, 0x82, 0xD2, 0x13, 0x4B, 0xEB, 0xFB, 0xD5}};
// {51FDBB75-1842-4698-8513-E12497EBC49F}: "Velnor.Live"
constexpr Iid kIidEngine = {0x51FDBB75, 0x1842, 0x4698, {0x85, 0x13, 0xE1, 0x24, 0x97, 0xEB, 0xC4, 0x9F}};
// {BE55978D-EF8A-4F49-8B2C-EA1B100FED63}: "Velnor.Live.Q7C.Quomb"
constexpr Iid kIidEngineQ7C = {0xBE55978D, 0xEF8A, 0x4F49, {0x8B, 0x2C, 0xEA, 0x1B, 0x10, 0x0F, 0xED, 0x63}};

class IConnectorDelegate : public IObject
{
public:
    virtual Result OnStatus(int32_t sessionId, int32_t status) = 0;
    virtual Result OnResponse(int32_t sessionId, const char16_t* requestName, int32_t sequence, const char16_t* result,
                              const char16_t* xml) = 0;
    virtual Result OnEvent(int32_t sessionId, const int32_t (*channelKeys)[2], const LiveEventRecord* event) = 0;
    virtual Result OnPicture(int32_t sessionId, const int32_t (*channelKeys)[2], const PictureDescriptor* picture) = 0;
    virtual Result OnVideo(int32_t sessionId, const int32_t (*channelKeys)[2], const VideoFrameHeader* header,
                           const void* data) = 0;
    virtual Result OnAudio(int32_t sessionId, const int32_t (*channelKeys)[2], const AudioFrameHeader* header,
                           const void* data) = 0;
};

class IConnectorEngine : public IObject
{
public:
    virtual int32_t Version() = 0;
    virtual Result Initialize(const char16_t* initXml, IConnectorDelegate* delegate) = 0;
    virtual Result Terminate() = 0;
    virtual Result Connect(int32_t sessionId, const char16_t* address, int32_t port, const char16_t* userId,
                           const char16_t* password) = 0;
    virtual Result Disconnect(int32_t sessionId) = 0;
    // 0: sent; `xml` may be null
    virtual Result Request(int32_t sessionId, const char16_t* requestName, const char16_t* xml) = 0;
};

} // namespace Live

// "Tessaro_QueryInterface" and "Tessaro_CreateInstance": the engine for the library's id into *out.
using QueryInterfaceFn = Result (*)(const Iid* iid, void** out);

} // namespace Tessaro
