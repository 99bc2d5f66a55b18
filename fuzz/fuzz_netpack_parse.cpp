// Remote-setup packets as the network delivers them: the command, the payload and its checks, and the byte order
// of the section images they carry.
#include "dvr/tdvrapi-dal/netpack.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // the first two bytes choose the command, within the remote-setup range most of the time
    const int command = 0x5f0 + (netpack::readBe16(data) % 0x40);
    const netpack::Request r = netpack::parse(command, data + 2, size - 2);
    if (!r.ok) return 0;
    if (r.body) {
        if (r.body < data + 2 || r.body + r.bodySize > data + size) std::abort(); // the body lies in the payload
        if (r.bodySize != netpack::imageSize(r.image)) std::abort();
        std::vector<uint8_t> image(r.body, r.body + r.bodySize);
        netpack::toHost(r.image, image.data(), image.size());
        netpack::toWire(r.image, image.data(), image.size());
        // the two conversions undo each other
        if (std::memcmp(image.data(), r.body, r.bodySize) != 0) std::abort();
    }
    (void)netpack::insideFolder(r.path, "/tmp/rsupload");
    return 0;
}
