/*
 * Loads the connector library through the Windows-style loader, looks its entries up by name and
 * calls some of them before any Init. Connect, SendVQCommand and SetPowerSearch must then answer 0
 * and GetSession null, while Term still answers 1. The network library is watched through a handle
 * of its own, so its start count can be read both while the connector is loaded and after it is
 * freed.
 */
#include "connector/sessioninfo.h"
#include "connector/vqcommand.h"
#include "pcsandbox.h"
#include "win/loader.h"

#include <dlfcn.h>

namespace
{

class SearchLinkExports : public PcSandbox
{
};

} // namespace

TEST_F(SearchLinkExports, TheFileExportsItsEntriesAndRefusesWorkBeforeInit)
{
    ASSERT_TRUE(installFromPc("Oxwyn.Search.Link.so"));
    ASSERT_TRUE(installFromPc("Kiocp.so"));
    HMODULE module = LoadLibraryW(modulePath("Oxwyn.Search.Link.so").c_str());
    ASSERT_NE(module, nullptr);
    for (const char* name : {"VQConnector_Init", "VQConnector_Term", "VQConnector_ForceTerm", "VQConnector_Connect",
                             "VQConnector_DisConnect", "VQConnector_SetCallBack", "VQConnector_SetDisplay",
                             "VQConnector_GetSession", "VQConnector_GetChInfo", "VQConnector_SendVQCommand",
                             "VQConnector_SetPanorama", "VQConnector_SetPowerSearch", "VQConnector_InitVideoQueue"})
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(module, "VQConnector_SetVideoDecodeFlag"), nullptr);

    // the network library is started with the file (found beside it) and ended with it
    using KiocpCount = int (*)();
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so a non-null
    // result proves that loading the connector brought it in. The handle also holds a reference,
    // which keeps count callable after FreeLibrary.
    void* kiocp = dlopen(QString(moduleFolder() + "/Kiocp.so").toUtf8().constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(kiocp, nullptr);
    auto count = reinterpret_cast<KiocpCount>(dlsym(kiocp, "KiocpSimInitCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1);

    auto connect = reinterpret_cast<int32_t (*)(const char16_t*, int32_t, const char16_t*, const char16_t*)>(
        GetProcAddress(module, "VQConnector_Connect"));
    auto term = reinterpret_cast<int32_t (*)()>(GetProcAddress(module, "VQConnector_Term"));
    auto getSession = reinterpret_cast<const SessionInfo* (*)()>(GetProcAddress(module, "VQConnector_GetSession"));
    auto send = reinterpret_cast<uint8_t (*)(const VQCommand*)>(GetProcAddress(module, "VQConnector_SendVQCommand"));
    auto power = reinterpret_cast<int32_t (*)(int32_t)>(GetProcAddress(module, "VQConnector_SetPowerSearch"));
    EXPECT_EQ(connect(u"127.0.0.1", 1, u"u", u"p"), 0);
    EXPECT_EQ(getSession(), nullptr);
    VQCommand cmd{};
    cmd.type = VQ_RecordDate;
    EXPECT_EQ(send(&cmd), 0);
    EXPECT_EQ(power(1), 0);
    EXPECT_EQ(term(), 1);

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(count(), 0);
    dlclose(kiocp);
}
