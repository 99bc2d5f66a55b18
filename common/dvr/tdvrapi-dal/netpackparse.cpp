// Remote-setup packet checks and byte order; no bridge state (see netpack.h).
#include "dvr/tdvrapi-dal/netpack.h"

#include "app/tproperty.h"
#include "dvr/setupacts.h"

#include <cstring>
#include <vector>

namespace netpack
{

namespace
{

// A run of `count` integers of `width` bytes from `offset`, `stride` bytes apart.
struct Field {
    // Byte position of the first integer, counted from the start of the image.
    uint32_t offset;
    // Size of one integer; the tables use 2, 4 and 8.
    uint8_t width;
    uint32_t count;
    // Distance between the starts of neighbouring integers. It equals width for a packed run and
    // the record size when the integer repeats inside an array of records.
    uint32_t stride;
};

struct Layout {
    // Full image size, including texts and bytes that no field names. It is also the smallest
    // buffer that swapFields will convert.
    size_t size;
    std::vector<Field> fields;
};

// The single description of the wire images, used for both the size check in parse and the byte
// order. The tables are function statics, so the returned reference stays valid.
const Layout& layoutOf(Image image)
{
    static const Layout kNone{0, {}};
    // No integer fields, so nothing is swapped, but the size still counts for the length check.
    static const Layout kColor{80, {}};
    static const Layout kPrivacy{1440, {{0, 4, 360, 4}}};
    static const Layout kAudio{84, {{0, 4, 21, 4}}};
    static const Layout kMotion{1528, {{0, 4, 382, 4}}};
    // Two integers in each of 20 records of 40 bytes. The first run sits at 32, 72 and so on up to
    // 792, the second at 36 up to 796, which ends exactly at 800.
    static const Layout kPtz{800, {{32, 4, 20, 40}, {36, 4, 20, 40}}};
    // Four 16-bit ports at 0, 2, 4 and 6, then one 32-bit value at 8.
    static const Layout kNetPort{12, {{0, 2, 4, 2}, {8, 4, 1, 4}}};
    static const Layout kDdns{320, {{16, 4, 1, 4}, {120, 4, 1, 4}}};
    static const Layout kEmail{472, {{324, 4, 2, 4}}};
    static const Layout kDateTime{140, {{128, 4, 3, 4}}};
    static const Layout kMotionTrace{72, {{0, 4, 18, 4}}};
    static const Layout kPosInfo{32, {{0, 4, 5, 4}}};
    static const Layout kUpnp{316, {{0, 4, 15, 4}}};
    static const Layout kDdnsResult{548, {{0, 4, 7, 4}}};
    static const Layout kNetStatus{3280, {{64, 4, 4, 4}}};
    // One 64-bit value at 0, then two integers in each of 16 records of 72 bytes: the last pair is
    // at 1152 and 1156. Six more integers from 1224 end the image at 1248.
    static const Layout kStrg{1248, {{0, 8, 1, 8}, {72, 4, 16, 72}, {76, 4, 16, 72}, {1224, 4, 6, 4}}};
    static const Layout kSmart{256, {{0, 4, 64, 4}}};
    switch (image) {
    case Image::None:
        return kNone;
    case Image::Color:
        return kColor;
    case Image::Privacy:
        return kPrivacy;
    case Image::Audio:
        return kAudio;
    case Image::Motion:
        return kMotion;
    case Image::Ptz:
        return kPtz;
    case Image::NetPort:
        return kNetPort;
    case Image::Ddns:
        return kDdns;
    case Image::Email:
        return kEmail;
    case Image::DateTime:
        return kDateTime;
    case Image::MotionTrace:
        return kMotionTrace;
    case Image::PosInfo:
        return kPosInfo;
    case Image::UpnpResult:
        return kUpnp;
    case Image::DdnsResult:
        return kDdnsResult;
    case Image::NetStatus:
        return kNetStatus;
    case Image::StrgInfo:
        return kStrg;
    case Image::SmartInfo:
        return kSmart;
    }
    // Reached only for a value outside the enum; it is treated as an image without content.
    return kNone;
}

// Looks at the first byte in memory of the 16-bit value 1: it is 0 on a big-endian host and 1 on a
// little-endian one.
bool hostIsBigEndian()
{
    const uint16_t one = 1;
    uint8_t first;
    std::memcpy(&first, &one, 1);
    return first == 0;
}

// Big-endian and host order differ only by the order of the bytes: one reversal serves both directions.
void swapFields(Image image, uint8_t* bytes, size_t size)
{
    const Layout& l = layoutOf(image);
    // A null or short buffer is left entirely unconverted, so no field is ever swapped past the
    // end. On a big-endian host the wire order is already right.
    if (!bytes || size < l.size || hostIsBigEndian()) return;
    for (const Field& f : l.fields)
        for (uint32_t i = 0; i < f.count; ++i) {
            uint8_t* p = bytes + f.offset + size_t(i) * f.stride;
            // Swaps from both ends towards the middle, for any width: 12 34 56 78 becomes 78 56 34
            // 12.
            for (int a = 0, b = f.width - 1; a < b; ++a, --b) std::swap(p[a], p[b]);
        }
}

} // namespace

size_t imageSize(Image image)
{
    return layoutOf(image).size;
}

void toHost(Image image, uint8_t* bytes, size_t size)
{
    swapFields(image, bytes, size);
}

// Same reversal as toHost; the two names only record the direction. Calling either one twice on
// the same bytes undoes the conversion.
void toWire(Image image, uint8_t* bytes, size_t size)
{
    swapFields(image, bytes, size);
}

// Needs 2 readable bytes: 06 13 gives 0x0613.
uint16_t readBe16(const uint8_t* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

// The caller guarantees 4 readable bytes. Each byte is widened to unsigned before the shift,
// because a top byte of 0x80 or more would not fit a signed int.
uint32_t readBe32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void writeBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Actions that carry their value in val1 and val2, and unknown ones, give Image::None with section
// -1, which parse reads as no image expected. section may be null.
Image runImage(uint32_t act, int* section)
{
    int sec = -1;
    Image image = Image::None;
    switch (act) {
    case Act_ColorAll:
        image = Image::Color, sec = IDX_PROP_COLOR;
        break;
    case Act_PrivacyArea:
        image = Image::Privacy, sec = IDX_PROP_PRIVATE;
        break;
    case Act_AudioSet:
        image = Image::Audio, sec = IDX_PROP_AUDIO;
        break;
    // Area and sensitivity share one section, so either action sends the complete motion image.
    case Act_MotionArea:
    case Act_MotionSens:
        image = Image::Motion, sec = IDX_PROP_MOTION;
        break;
    case Act_PtzSet:
        image = Image::Ptz, sec = IDX_PROP_PTZ;
        break;
    default:
        break;
    }
    if (section) *section = sec;
    return image;
}

// Counterpart of runImage for APP_TEST: the image holds the settings to be tested. An unknown type
// yields None and -1 and is not rejected here.
Image testImage(uint32_t type, int* section)
{
    int sec = -1;
    Image image = Image::None;
    switch (type) {
    case Act_TestUpnp:
        image = Image::NetPort, sec = IDX_PROP_NETPORT;
        break;
    case Act_TestDdns:
        image = Image::Ddns, sec = IDX_PROP_DDNS;
        break;
    case Act_TestEmail:
        image = Image::Email, sec = IDX_PROP_EMAIL;
        break;
    case Act_SyncNtp:
        image = Image::DateTime, sec = IDX_PROP_DT;
        break;
    default:
        break;
    }
    if (section) *section = sec;
    return image;
}

namespace
{

// The text of the payload from `from` up to its first NUL (or its end).
std::string textAt(const uint8_t* data, size_t length, size_t from)
{
    // An APP_APPLY of exactly 4 bytes ends up here and gets an empty path, which insideFolder
    // later refuses.
    if (from >= length) return std::string();
    const char* s = reinterpret_cast<const char*>(data + from);
    // The search stops at the end of the payload, so a text without a NUL is taken up to that end.
    const void* nul = std::memchr(s, 0, length - from);
    return std::string(s, nul ? static_cast<const char*>(nul) - s : length - from);
}

} // namespace

// Each case checks the length before it reads, and sets ok last, so a packet that is too short
// leaves with ok false. Extra bytes after the expected part are ignored.
Request parse(int command, const uint8_t* data, size_t length)
{
    Request r;
    r.command = command;
    // With the length forced to 0, the length checks below also cover a null pointer.
    if (!data) length = 0;
    switch (command) {
    case DNPC_RS_CAPS:
    case DNPC_RS_APP_CANCEL:
    case DNPC_RS_APP_RESULT:
    case DNPC_RS_USER_MIN:
        r.ok = true;
        break;
    case DNPC_RS_APP_OK:
        if (length == 0) break;
        r.path = textAt(data, length, 0);
        r.ok = true;
        break;
    case DNPC_RS_APP_APPLY:
        if (length < 4) break;
        r.kind = readBe32(data);
        r.path = textAt(data, length, 4);
        r.ok = true;
        break;
    case DNPC_RS_APP_INFO:
        if (length < 4) break;
        r.kind = readBe32(data);
        r.ok = true;
        break;
    case DNPC_RS_APP_RUN:
    case DNPC_RS_APP_TEST: {
        if (length < 12) break;
        r.kind = readBe32(data);
        r.val1 = int32_t(readBe32(data + 4));
        r.val2 = int32_t(readBe32(data + 8));
        r.image = command == DNPC_RS_APP_RUN ? runImage(r.kind, &r.section) : testImage(r.kind, &r.section);
        r.bodySize = imageSize(r.image);
        // The subtraction cannot wrap, as at least 12 bytes are present here. An 80-byte colour
        // image thus needs a payload of 92 bytes or more.
        if (length - 12 < r.bodySize) break;
        // Points into the caller's buffer without a copy, so the request must not outlive it.
        r.body = r.bodySize ? data + 12 : nullptr;
        r.ok = true;
        break;
    }
    case DNPC_RS_USER_SET:
        if (length < 8) break;
        r.val1 = int32_t(readBe32(data));
        r.val2 = int32_t(readBe32(data + 4));
        r.ok = true;
        break;
    default:
        break;
    }
    return r;
}

// Compares the path component by component as text. With folder "/up/", the path "/up/a/b" passes,
// while "/up/../b", "/up//b" and "/up/a/" do not.
bool insideFolder(const std::string& path, const std::string& folder)
{
    std::string base = folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // The path needs room for the slash and at least one character of a name, so the folder itself
    // does not qualify.
    if (base.empty() || path.size() <= base.size() + 1) return false;
    // The slash test keeps out siblings that share the prefix: for "/up", the path "/updates/x"
    // has 'd' where the slash belongs.
    if (path.compare(0, base.size(), base) != 0 || path[base.size()] != '/') return false;
    size_t start = base.size() + 1;
    for (;;) {
        const size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty part comes from a double or a trailing slash.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

} // namespace netpack
