// The event log's open and read of "/dvr/SYSTEM.log": header check, ring positions, record texts.
#include "app/tlog.h"

#include "fuzzroot.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzroot::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzroot::put("/dvr/SYSTEM.log", data, size);
    TLog log(TLog::kSystemLog);
    const int count = log.count();
    const int first = log.first();
    // a page from each end, as the system-log page reads it
    for (int i = 0; i < count && i < 20; ++i) {
        LogRecord rec;
        if (log.read((first + i) % TLog::Slots, &rec)) (void)log.text(rec);
        if (log.read((first + count - 1 - i) % TLog::Slots, &rec)) (void)log.text(rec);
    }
    if (size % 7 == 0) log.log_write(LOG_LOGIN, "admin", nullptr); // a write after a broken header
    (void)log.lastrecord();
    return 0;
}
