#pragma once

#include <cstdint>

// The search pane's small rules that need no pane: the speed ladder, the search mode cycle, the picture's
// resolution class and the cells of a page or a thumbnail level.
namespace panerules
{

// the slower and faster buttons' next speed (SetSpeed clamps it afterwards)
double slower(double speed);
double faster(double speed);
// SetSpeed's clamp: at most 10, 0 and below become 0.1, at division 20 or more at most 5
double clampSpeed(double speed, int division);
// 255 -> 254 -> 1 -> (server type 2: 255, else 2) -> 255
int nextMode(int mode, int serverType);
// 6 for 1080 rows and more, 5 for 960, 4 for 720, 3 for 480, else 1 below 640 columns, 2 otherwise
int resolutionClass(int width, int height);
// the channels a page of division shows from first: first alone for 2, four for 3, else division channels
uint32_t pageMask(int division, int first, int limit);
int lastCell(int division, int first);
// thumbnail cells of a level: 24, 6 or 10 bits
uint32_t thumbnailCells(int level);

} // namespace panerules
