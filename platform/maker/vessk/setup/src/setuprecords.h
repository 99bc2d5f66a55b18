// What the setup pages read out of the recorder's replies: the split layouts of its live view, the network status
// and the storage records of its information answers (big-endian on the wire). Pure functions.
#pragma once

#include "wire/layouts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace vessk
{

// Remote-setup commands and the codes the pages send with them.
enum SetupCommand : uint16_t {
    CmdCaps = 0x600,
    CmdAppOk = 0x610,
    CmdAppCancel = 0x611,
    CmdAppRun = 0x613,
    CmdAppInfo = 0x614,
    CmdLayoutGet = 0x620,
    CmdLayoutSet = 0x621,
};
enum SetupCode : uint32_t {
    RunColorBright = 39, // then contrast 40, saturation 41, hue 42
    InfoNet = 64,
    InfoStorage = 66,
};

// The split layouts of the live view that a window can draw (no picture-in-picture), in the recorder's order.
using wire::SplitLayout;
const std::vector<SplitLayout>& splitLayouts();
const SplitLayout* splitLayout(int code);
// The layouts a recorder of `cameras` offers: in order, up to the first that shows them all.
std::vector<SplitLayout> offeredLayouts(int cameras);
// Pages of a layout for that many cameras (the recorder starts again at page 0 beyond them).
int layoutPages(const SplitLayout& l, int cameras);
// Cell rectangles of a layout in grid units (column, row, width, height), big cells first.
struct GridCell {
    int col, row, span;
};
std::vector<GridCell> layoutCells(const SplitLayout& l);

// The answer to `DNPC_RS_USER_MIN`: layout code and page.
struct LayoutState {
    int layout = 0;
    int page = 0;
};
bool readLayout(const std::vector<uint8_t>& reply, LayoutState& out);

struct NetStatus {
    QString mac;
    int live = 0, search = 0, setup = 0; // clients by kind
    QStringList clients;                 // "address(kind)"
};
// The reply to APP_INFO 64 (the rs_type, then 3280 bytes); false when short or of another type.
bool readNetStatus(const std::vector<uint8_t>& reply, NetStatus& out);

struct StorageDisk {
    QString text;
    int usedMb = 0, totalMb = 0;
};
struct StorageStatus {
    double usage = 0; // percent
    QString type;
    int usedMb = 0, totalMb = 0;
    bool mirror = false;
    int status = 0;
    std::vector<StorageDisk> disks; // the slots that say something
};
// The reply to APP_INFO 66 (the rs_type, then 1248 bytes).
bool readStorage(const std::vector<uint8_t>& reply, StorageStatus& out);

} // namespace vessk
