/*
 * Decodes the recorder's binary setup replies into plain structures and works out the cells and
 * page counts of split-screen layouts. The read functions check a reply's size, and the two status
 * readers also its leading type word, before they touch `out`, so a false result leaves it as it
 * was. Texts sit in fixed-size fields and numbers are big-endian.
 */
#include "setuprecords.h"

#include "wire/setup.h"

#include <algorithm>
#include <cstring>

namespace vessk
{
namespace
{

// the text of a fixed field: up to its first NUL, UTF-8
QString fieldText(const std::vector<uint8_t>& r, size_t at, size_t size)
{
    if (at + size > r.size()) return QString();
    const char* p = reinterpret_cast<const char*>(r.data() + at);
    // A field filled to its last byte has no NUL; strnlen then stops at the field's end.
    return QString::fromUtf8(p, int(strnlen(p, size)));
}

int32_t be32(const std::vector<uint8_t>& r, size_t at)
{
    return at + 4 <= r.size() ? int32_t(wire::setup::getBe32(r.data() + at)) : 0;
}

bool infoOf(const std::vector<uint8_t>& r, uint32_t type, size_t size)
{
    uint32_t got = 0;
    // The type word takes the first 4 bytes, hence `base` in the readers below.
    return r.size() >= 4 + size && wire::setup::replyU32(r, 0, got) && got == type;
}

} // namespace

const std::vector<SplitLayout>& splitLayouts()
{
    static const std::vector<SplitLayout> kSplits = [] {
        std::vector<SplitLayout> v;
        for (const SplitLayout& l : wire::splitLayouts())
            if (!l.inset) v.push_back(l);
        return v;
    }();
    return kSplits;
}

const SplitLayout* splitLayout(int code)
{
    // The code of an inset layout gives null, just like one the wire does not find.
    const SplitLayout* l = wire::splitLayout(code);
    return l && !l->inset ? l : nullptr;
}

std::vector<SplitLayout> offeredLayouts(int cameras)
{
    return wire::offeredLayouts(cameras);
}

int layoutPages(const SplitLayout& l, int cameras)
{
    const int small = l.cells - l.big;
    if (small < 1) return 1;
    // The big cells count once, not per page; the remaining cameras are divided over the small
    // cells, rounded up. With 8 cells, 1 of them big, and 16 cameras: (15 + 7 - 1) / 7 = 3 pages.
    return std::max(1, (cameras - 1 + small - l.big) / small);
}

std::vector<GridCell> layoutCells(const SplitLayout& l)
{
    // Big cells come first, then the free single cells row by row. On a 4x4 grid with a span of 3
    // at 0,0 and 8 cells, the big one is followed by three at the right and four below.
    std::vector<GridCell> out;
    std::vector<bool> taken(size_t(l.cols * l.rows), false);
    for (int b = 0; b < l.big && b < 2; ++b) {
        const int c = l.bigAt[b][0], r = l.bigAt[b][1];
        out.push_back({c, r, l.span});
        for (int y = r; y < r + l.span && y < l.rows; ++y)
            for (int x = c; x < c + l.span && x < l.cols; ++x) taken[size_t(y * l.cols + x)] = true;
    }
    for (int y = 0; y < l.rows; ++y)
        for (int x = 0; x < l.cols; ++x)
            if (!taken[size_t(y * l.cols + x)] && int(out.size()) < l.cells) out.push_back({x, y, 1});
    return out;
}

bool readLayout(const std::vector<uint8_t>& reply, LayoutState& out)
{
    if (reply.size() < 8) return false;
    out.layout = be32(reply, 0);
    out.page = be32(reply, 4);
    return true;
}

bool readNetStatus(const std::vector<uint8_t>& reply, NetStatus& out)
{
    constexpr size_t kSize = 3280;
    if (!infoOf(reply, InfoNet, kSize)) return false;
    constexpr size_t base = 4;
    out = NetStatus{};
    out.mac = fieldText(reply, base, 64);
    out.live = be32(reply, base + 64);
    out.search = be32(reply, base + 68);
    out.setup = be32(reply, base + 72);
    // The count comes from the reply; 50 fields of 64 bytes after the first 80 make exactly the
    // 3280 checked above.
    const int n = std::clamp(be32(reply, base + 76), 0, 50);
    for (int k = 0; k < n; ++k) out.clients << fieldText(reply, base + 80 + size_t(k) * 64, 64);
    return true;
}

bool readStorage(const std::vector<uint8_t>& reply, StorageStatus& out)
{
    constexpr size_t kSize = 1248, kDisks = 16, kDisk = 72;
    if (!infoOf(reply, InfoStorage, kSize)) return false;
    constexpr size_t base = 4;
    out = StorageStatus{};
    uint64_t bits = 0;
    // The first byte becomes the highest on any host; the pattern is then copied as it is, not
    // converted as a number.
    for (size_t i = 0; i < 8; ++i) bits = bits << 8 | reply[base + i];
    std::memcpy(&out.usage, &bits, sizeof out.usage);
    for (size_t d = 0; d < kDisks; ++d) {
        const size_t at = base + 8 + d * kDisk;
        StorageDisk disk{fieldText(reply, at, 64), be32(reply, at + 64), be32(reply, at + 68)};
        // Slots without text are skipped, so an index into `disks` need not be the slot number.
        if (!disk.text.isEmpty()) out.disks.push_back(disk);
    }
    const size_t tail = base + 8 + kDisks * kDisk;
    out.type = fieldText(reply, tail, 64);
    out.usedMb = be32(reply, tail + 64);
    out.totalMb = be32(reply, tail + 68);
    out.mirror = be32(reply, tail + 76) != 0;
    out.status = be32(reply, tail + 80);
    return true;
}

} // namespace vessk
