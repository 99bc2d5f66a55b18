// The start-up read of the configuration file, and the text written back from it: what the writer makes of any
// file must read back to the same text.
#include "app/initext.h"
#include "app/tconfig.h"

#include "fuzzroot.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzroot::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzroot::put("/dvr/Q7-FIX.conf", data, size);
    // without a device record the counts come from the file itself
    {
        TConfig config(QStringLiteral("/dvr/Q7-FIX.conf"), nullptr);
    }
    IniText ini;
    ini.parse(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    const QByteArray once = ini.text();
    IniText back;
    back.parse(once);
    if (back.text() != once) {
        std::fprintf(stderr, "written text does not read back:\n%s\n---\n%s\n", once.constData(),
                     back.text().constData());
        std::abort();
    }
    return 0;
}
