// The simulated side of the factory board test: the test LED, the OEM code and application information, and the
// board's MAC address that the factory sets.
#include "libdal/dal.h"

#include "libdal/dalcore.h"
#include "libdal/simtest.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace
{

std::mutex g_lock; // guards the three below
// Stays at -1 until DalIoTestLed is first called and returns to it in resetTest, so a test can
// tell "never switched" from "switched off", which is 0.
int g_led = -1;
std::string g_oem;
dalsim::AppInfo g_app;

using dal::core;

} // namespace

namespace dal
{

std::string boardMacText()
{
    // The address is copied out inside withDevice, so the formatting below works on a private
    // copy.
    const NetAddr a = core().withDevice([](const DeviceState& s) { return s.addr; });
    char text[32];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", a.mac[0], a.mac[1], a.mac[2], a.mac[3], a.mac[4],
                  a.mac[5]);
    return text;
}

int setBoardMac(const char* text)
{
    // Six pairs and five colons make 17 characters. With the length settled here, the loop can
    // index the text without further bounds checks.
    if (!text || std::strlen(text) != 17) return -1;
    uint8_t mac[6];
    for (int i = 0; i < 6; ++i) {
        const char* p = text + i * 3;
        // Byte i starts at 3 * i. The last one starts at 15 and is followed by the terminator, not
        // a colon, so it is left out of this test.
        if (i < 5 && p[2] != ':') return -1;
        unsigned v = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = p[k];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return -1;
            // For "4B" this gives 4, then 4 * 16 + 11 = 75.
            v = v * 16 + unsigned(d);
        }
        mac[i] = uint8_t(v);
    }
    // The device is written only after all six bytes have parsed, so a refused text leaves the old
    // address in place.
    core().withDevice([&](DeviceState& s) { std::memcpy(s.addr.mac, mac, sizeof mac); });
    return 0;
}

void resetTest()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_led = -1;
    g_oem.clear();
    g_app = dalsim::AppInfo();
}

} // namespace dal

namespace dalsim
{

int ledState()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_led;
}

std::string oem()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_oem;
}

AppInfo appInfo()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_app;
}

} // namespace dalsim

extern "C" {

int DalSetOem(const char* oem)
{
    core().record("DalSetOem", dal::args(oem));
    std::lock_guard<std::mutex> lock(g_lock);
    // A null pointer is stored as empty text, because a std::string cannot be assigned from null.
    g_oem = oem ? oem : "";
    return 0;
}

int DalSetAppInfo(const char* name, uint32_t version)
{
    core().record("DalSetAppInfo", dal::args(name, version));
    std::lock_guard<std::mutex> lock(g_lock);
    g_app.name = name ? name : "";
    g_app.version = version;
    return 0;
}

int DalIoTestLed(int on)
{
    core().record("DalIoTestLed", dal::args(on));
    std::lock_guard<std::mutex> lock(g_lock);
    g_led = on ? 1 : 0;
    return 0;
}

} // extern "C"
