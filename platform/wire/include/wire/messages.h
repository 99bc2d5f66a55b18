// The bodies of the frames of frame.h. Every decode is total: false for a body that is short, long or otherwise
// malformed, which the receiver treats like a bad frame.
#pragma once

#include "wire/frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wire
{

// Services one port serves; the Hello frame names one.
extern const char kServiceLive[];     // "live"
extern const char kServicePlayback[]; // "playback"
extern const char kServiceSetup[];    // "setup"
extern const char kServiceBackup[];   // "backup"

// Result texts of answers.
extern const char kSuccess[];         // "Success"
extern const char kLoginFailed[];     // "LoginFailed": wrong user or password, or no network right
extern const char kNotSupported[];    // "NotSupported": live request beyond the user's rights or unknown
extern const char kUnknownProtocol[]; // "UnknownProtocol": playback request beyond the user's rights or unknown

struct Hello {
    std::string service;
    uint32_t version = kVersion;
};
struct Login {
    std::string user;
    std::string password;
};
struct Request {
    uint32_t seq = 0;
    std::string name;
    bool hasXml = false;
    std::string xml;
};
struct Answer {
    uint32_t seq = 0;
    std::string name;
    std::string result;
    std::string xml;
};
struct Notify {
    std::string text1, text2, text3;
};

// Which channel a media or event frame belongs to.
struct ChannelKey {
    int32_t product = 0;
    int32_t session = 0; // the channel's session id in the server list
    int32_t key = 0;
    uint32_t flags = 0;
};

// Compression codes of Video frames.
constexpr int32_t kCompressJpeg = 0x47504A4D; // "MJPG"

struct VideoHead {
    uint64_t time = 0; // FILETIME of the recorder's local wall clock
    int32_t compress = kCompressJpeg;
    uint16_t width = 0, height = 0;
    int32_t value1 = 0;
    uint16_t value2 = 0;
    uint16_t keyFrame = 1;
};
// Format codes of Audio frames.
constexpr int32_t kAudioMuLaw = 7; // G.711 mu-law

struct AudioHead {
    uint64_t time = 0;
    int32_t format = 0, rate = 0;
    uint16_t channels = 0, bits = 0;
};
struct Media {
    ChannelKey ch;
    VideoHead video; // Video frames
    AudioHead audio; // Audio frames
    std::vector<uint8_t> data;
};
struct Event {
    ChannelKey ch;
    uint64_t time = 0;
    uint16_t type = 0; // 0 video loss, 1 motion, 2 sensor
    uint16_t status = 0;
    int32_t channel = 0;
};
struct SetupPacket {
    uint32_t seq = 0;
    std::vector<uint8_t> packet; // as setup.h makes it
};
struct SetupReply {
    uint32_t seq = 0;
    std::vector<uint8_t> reply; // empty: the recorder sends no reply to that packet
};
struct FileGet {
    uint32_t seq = 0;
    std::string path;
};
struct FilePut {
    uint32_t seq = 0;
    std::string name;
    std::vector<uint8_t> content;
};
struct FileData {
    uint32_t seq = 0;
    std::string path;
    std::vector<uint8_t> content;
};
struct FileResult {
    uint32_t seq = 0;
    int32_t status = 0; // 0 done, else refused or failed
    std::string text;   // the stored product path of a put, or the reason
};
struct BackupData {
    uint32_t seq = 0;
    std::vector<uint8_t> chunk;
};

std::vector<uint8_t> encode(const Hello& m);
std::vector<uint8_t> encode(const Login& m);
std::vector<uint8_t> encode(const Request& m);
std::vector<uint8_t> encode(const Answer& m);
std::vector<uint8_t> encode(const Notify& m);
std::vector<uint8_t> encode(const Event& m);
std::vector<uint8_t> encode(const SetupPacket& m);
std::vector<uint8_t> encode(const SetupReply& m);
std::vector<uint8_t> encode(const FileGet& m);
std::vector<uint8_t> encode(const FilePut& m);
std::vector<uint8_t> encode(const FileData& m);
std::vector<uint8_t> encode(const FileResult& m);
std::vector<uint8_t> encode(const BackupData& m);
// Media bodies are sent in two parts so that a picture is never copied: this prefix, then the data.
std::vector<uint8_t> encodeVideoPrefix(const ChannelKey& ch, const VideoHead& h);
std::vector<uint8_t> encodeAudioPrefix(const ChannelKey& ch, const AudioHead& h);
std::vector<uint8_t> encodeVideo(const Media& m);

bool decode(const std::vector<uint8_t>& body, Hello& m);
bool decode(const std::vector<uint8_t>& body, Login& m);
bool decode(const std::vector<uint8_t>& body, Request& m);
bool decode(const std::vector<uint8_t>& body, Answer& m);
bool decode(const std::vector<uint8_t>& body, Notify& m);
bool decode(const std::vector<uint8_t>& body, Event& m);
bool decode(const std::vector<uint8_t>& body, SetupPacket& m);
bool decode(const std::vector<uint8_t>& body, SetupReply& m);
bool decode(const std::vector<uint8_t>& body, FileGet& m);
bool decode(const std::vector<uint8_t>& body, FilePut& m);
bool decode(const std::vector<uint8_t>& body, FileData& m);
bool decode(const std::vector<uint8_t>& body, FileResult& m);
bool decode(const std::vector<uint8_t>& body, BackupData& m);
// Media without copying the data: `data`/`size` point into `body`.
bool decodeVideo(const uint8_t* body, size_t bodySize, ChannelKey& ch, VideoHead& h, const uint8_t*& data,
                 size_t& size);
bool decodeAudio(const uint8_t* body, size_t bodySize, ChannelKey& ch, AudioHead& h, const uint8_t*& data,
                 size_t& size);
bool decodeVideo(const std::vector<uint8_t>& body, Media& m);

// Checks that a body of this type decodes; what the receiver of an unexpected frame calls before closing.
bool wellFormed(Type type, const std::vector<uint8_t>& body);

} // namespace wire
