// Remote-setup packets through the bridge's own handler into the edit copy, then applied, saved and read back as
// the next start reads the file: that read must write the same file again (every value an image brings is held to
// the ranges the file is read with). Same input form as fuzz_netpack_parse: two bytes choose the command.
#include "app/gobj.h"
#include "app/tconfig.h"
#include "dvr/tdvrapi-dal/netpack.h"
#include "dvr/tdvrapi.h"
#include "root/dvrpath.h"

#include "fuzzroot.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

const QString kConf = QStringLiteral("/dvr/Q7-FIX.conf");

QByteArray readConf()
{
    QFile f(dvrPath(kConf));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzroot::start(argc, argv);
    static DeviceRecord device{};
    std::strcpy(device.model, "FIX");
    std::strcpy(device.oem, "Q7");
    device.version = 1021;
    device.videos = 16;
    device.audios = 4;
    device.sensors = 16;
    device.alarmouts = 5;
    device.users = 8;
    device.frames = 480;
    g_obj.config = new TConfig(kConf, &device);
    g_obj.config->save(-1);
    g_api.init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 8192) return 0;
    // the packet as the network delivers it: a head (two bytes, the command, the payload's length), the payload
    const int command = 0x5f0 + (netpack::readBe16(data) % 0x40);
    std::vector<uint8_t> packet(8 + size - 2);
    packet[2] = uint8_t(command >> 8);
    packet[3] = uint8_t(command);
    const uint32_t length = uint32_t(size - 2);
    for (int i = 0; i < 4; ++i) packet[4 + size_t(i)] = uint8_t(length >> (24 - 8 * i));
    std::memcpy(packet.data() + 8, data + 2, size - 2);
    NetReply reply{};
    g_api.runNet(CBT_NET_PACKET, packet.data(), &reply, int(packet.size()));
    if (reply.len > sizeof reply.buf) std::abort();

    // OK on the setup: every section of the edit copy over the live one, then the whole file saved
    bool changed = false;
    for (int idx = 1; idx <= IDX_PROP_SEARCHOPT; ++idx)
        changed = g_obj.config->apply(idx, nullptr, nullptr, 0) || changed;
    if (!changed) return 0;
    g_obj.config->save(-1);
    const QByteArray saved = readConf();
    // the next start reads the file and writes it again unchanged
    TProperty next(dvrPath(kConf), nullptr);
    next.write(-1);
    if (readConf() != saved) std::abort();
    return 0;
}
