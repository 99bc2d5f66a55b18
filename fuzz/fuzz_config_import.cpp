// The settings import: a configuration file offered from a USB stick or a remote peer, read by TConfig::reload.
#include "app/tconfig.h"

#include "fuzzroot.h"

#include <cstring>

namespace
{

TConfig* g_config = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzroot::start(argc, argv);
    static DeviceRecord device{};
    std::strcpy(device.model, "FIX"); // the model and size of the seed files, so their sections are read
    std::strcpy(device.oem, "Q7");
    device.version = 1021;
    device.videos = 16;
    device.sensors = 16;
    device.alarmouts = 5;
    device.users = 8;
    g_config = new TConfig(QStringLiteral("/dvr/Q7-FIX.conf"), &device);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzroot::put("/backup/import.conf", data, size);
    g_config->reload(QStringLiteral("/backup/import.conf"));
    return 0;
}
