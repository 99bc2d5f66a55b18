#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Remote-setup packets: their checks and their byte order. Pure functions over bytes, no bridge state, so that a
// packet can be decoded (and fuzzed) on its own. Every integer of a packet and of its reply is big-endian on the
// wire; toHost/toWire below are the only place where that order is converted.
namespace netpack
{

enum Command {
    DNPC_RS_CAPS = 0x600,
    DNPC_RS_APP_OK = 0x610,
    DNPC_RS_APP_CANCEL = 0x611,
    DNPC_RS_APP_APPLY = 0x612,
    DNPC_RS_APP_RUN = 0x613,
    DNPC_RS_APP_INFO = 0x614,
    DNPC_RS_APP_TEST = 0x615,
    DNPC_RS_APP_RESULT = 0x616,
    DNPC_RS_USER_MIN = 0x620,
    DNPC_RS_USER_SET = 0x621,
};

// Records whose images cross the wire; each has its own list of integer fields.
enum class Image {
    None, // bytes only
    Color,
    Privacy,
    Audio,
    Motion,
    Ptz,
    NetPort,
    Ddns,
    Email,
    DateTime,
    MotionTrace,
    PosInfo,
    UpnpResult,
    DdnsResult,
    NetStatus,
    StrgInfo,
    SmartInfo,
};

// Byte size of an image (0 for None).
size_t imageSize(Image image);
// Converts the integer fields of an image in place: from the wire to host order, and back. `size` must be at least
// imageSize(image); texts and opaque bytes are left alone.
void toHost(Image image, uint8_t* bytes, size_t size);
void toWire(Image image, uint8_t* bytes, size_t size);

uint16_t readBe16(const uint8_t* p);
uint32_t readBe32(const uint8_t* p);
void writeBe32(uint8_t* p, uint32_t v);

// One decoded packet. `ok` is false for a packet that must be ignored (unknown command, payload shorter than its
// fixed part); then nothing else is meaningful.
struct Request {
    bool ok = false;
    int command = 0;
    uint32_t kind = 0;         // APP_APPLY and APP_INFO: rs_type; APP_RUN: act_type; APP_TEST: test type
    int32_t val1 = 0;          // APP_RUN and APP_TEST arguments; USER_SET layout
    int32_t val2 = 0;          // USER_SET page
    std::string path;          // APP_OK and APP_APPLY: the uploaded file, up to its first NUL within the payload
    Image image = Image::None; // APP_RUN and APP_TEST: the section image that follows at byte 12
    int section = -1;          // its settings section id, -1 when there is none
    const uint8_t* body = nullptr;
    size_t bodySize = 0; // exactly imageSize(image)
};

// Decodes one packet: command, the payload and its length (both as the layer delivered them).
Request parse(int command, const uint8_t* data, size_t length);

// Section image of an APP_RUN action or an APP_TEST type, and its settings section id (-1 when none).
Image runImage(uint32_t act, int* section);
Image testImage(uint32_t type, int* section);

// True when `path` names a file inside `folder` (both product paths): no "." or ".." component, no empty name.
bool insideFolder(const std::string& path, const std::string& folder);

} // namespace netpack
