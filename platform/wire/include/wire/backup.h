// The backup service's data as the PC reads it: the recorded days of a BackupDays answer, and the chunks of a
// BackupRange stream, each one recorded picture: u32 "BKP1", i32 camera, u64 FILETIME of the picture, then the JPEG
// picture as a blob (codec.h).
#pragma once

#include "wire/timefmt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wire
{

constexpr uint32_t kBackupChunkMagic = 0x31504B42; // "BKP1"

struct BackupChunk {
    int32_t camera = 0;
    uint64_t time = 0;
    std::vector<uint8_t> picture;
};
std::vector<uint8_t> encode(const BackupChunk& c);
bool decode(const std::vector<uint8_t>& body, BackupChunk& c);

// The days a BackupDays answer lists (Day elements with year, month and day), in its order; a day that is no date
// of the calendar the times use (years 1601-9999) is left out.
std::vector<WallTime> backupDays(const std::string& xml);

// A backup stream held to what was asked for and announced: chunks of the chosen cameras, of pictures inside the
// range (both ends in), and no more of them than the announced count.
class BackupStream
{
public:
    BackupStream(uint32_t cameras, int64_t fromMs, int64_t toMs, uint32_t announced);
    // The next chunk; false with a reason for one that does not decode, is of another camera or minute, or comes
    // after the announced count. Once refused, the stream stays refused.
    bool take(const std::vector<uint8_t>& body, BackupChunk& out, std::string* why);
    uint32_t taken() const { return m_taken; }

private:
    uint32_t m_cameras;
    int64_t m_from, m_to;
    uint32_t m_announced;
    uint32_t m_taken = 0;
    bool m_refused = false;
};

} // namespace wire
