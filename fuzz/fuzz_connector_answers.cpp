// Answers of the recorder as the PC reads them: the server list (stored as channel records, then the open and mute
// requests built over them) and the Control answer as the search connector reads them, and the same bytes as the
// day list of a backup, from any bytes.
#include "connector/ctessaroplayback.h"
#include "nullengine.h"
#include "wire/backup.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // every day kept is a date of the calendar: its day number and milliseconds never overflow
    for (const wire::WallTime& d : wire::backupDays(std::string(reinterpret_cast<const char*>(data), size)))
        if (!wire::validDate(d.year, d.month, d.day)) std::abort();

    // two UTF-16 texts cut at the first NUL pair: the server list, then the Control answer
    std::u16string text(reinterpret_cast<const char16_t*>(data), size / 2);
    const size_t cut = text.find(u'\0');
    const std::u16string list = text.substr(0, cut);
    const std::u16string control = cut == std::u16string::npos ? std::u16string() : text.substr(cut + 1);

    NullEngine engine;
    CTessaroPlayBack conn;
    conn.setTestEngine(&engine);
    ConnectorInitArgs args;
    args.playbackNotBuffering = 1;
    if (!conn.bindEngine(args)) return 0;
    conn.connect(u"127.0.0.1", 1, u"u", u"p");
    conn.OnResponse(0, u"Login", 1, u"Success", u"", 0);
    conn.parseServerList(list.c_str(), 0);
    conn.parseControlAnswer(control.c_str(), 0);
    conn.parseControlAnswer(list.c_str(), 0);
    return 0;
}
