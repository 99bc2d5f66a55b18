/*
 * Packs and unpacks recorded pictures, reads the recorded days out of an XML answer, and holds a
 * backup stream to its request. A chunk counts as taken only after the count, decode, camera and
 * time checks have passed in that order.
 */
#include "wire/backup.h"

#include "wire/codec.h"

#include <pugixml.hpp>

#include <limits>

namespace wire
{

std::vector<uint8_t> encode(const BackupChunk& c)
{
    return Writer().u32(kBackupChunkMagic).i32(c.camera).u64(c.time).blob(c.picture).take();
}

bool decode(const std::vector<uint8_t>& body, BackupChunk& c)
{
    Reader r(body);
    // No check per field: reads past the end give zeros, and done() at the end catches short and
    // overlong bodies alike. The fields of c are overwritten even when the result is false.
    const uint32_t magic = r.u32();
    c.camera = r.i32();
    c.time = r.u64();
    c.picture = r.blob();
    return r.done() && magic == kBackupChunkMagic;
}

std::vector<WallTime> backupDays(const std::string& xml)
{
    std::vector<WallTime> out;
    pugi::xml_document doc;
    if (xml.empty() || !doc.load_string(xml.c_str())) return out;
    for (const pugi::xml_node d : doc.child("BackupDays").children("Day")) {
        WallTime t;
        // A missing attribute reads as 0, which validDate turns down.
        t.year = d.attribute("year").as_int();
        t.month = d.attribute("month").as_int();
        t.day = d.attribute("day").as_int();
        if (validDate(t.year, t.month, t.day)) out.push_back(t);
    }
    return out;
}

BackupStream::BackupStream(uint32_t cameras, int64_t fromMs, int64_t toMs, uint32_t announced)
    : m_cameras(cameras), m_from(fromMs), m_to(toMs), m_announced(announced)
{
}

bool BackupStream::take(const std::vector<uint8_t>& body, BackupChunk& out, std::string* why)
{
    const auto refuse = [&](const char* text) {
        m_refused = true;
        if (why) *why = text;
        return false;
    };
    if (m_refused) return refuse("the stream was refused before");
    if (m_taken >= m_announced) return refuse("more pictures than announced");
    if (!decode(body, out)) return refuse("an unreadable chunk");
    // The bounds come first because shifting by a negative count or by 32 and more is undefined.
    // Camera 3 tests bit 8 of the mask.
    if (out.camera < 0 || out.camera >= 32 || !(m_cameras & (1u << out.camera))) return refuse("a camera not asked for");
    if (out.time > uint64_t(std::numeric_limits<int64_t>::max())) return refuse("a picture outside the range");
    const int64_t at = wallMsFromFileTime(out.time);
    if (at < m_from || at > m_to) return refuse("a picture outside the range");
    ++m_taken;
    return true;
}

} // namespace wire
